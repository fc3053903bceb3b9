#include "support/host.h"
#include "support/native/layer.h"

#include <latch>
#include <thread>

namespace {

using loading_faults = machine_test;

TEST_F(loading_faults, a_current_folder_of_any_length_is_restored) {
    install("current");
    const std::string dir = "C:/work" + repeated("/0123456789", 30);
    make_folder(dir);
    enter_folder(dir);
    const std::wstring before = current_folder();
    on_event([](const event&) {
        EXPECT_EQ(current_folder(), LR"(C:\opt\iru-quor\1.0)");
        return 0;
    });
    EXPECT_NE(API(vo_api_dylib_hollrune)(), nullptr);
    EXPECT_EQ(current_folder(), before);
}

TEST_F(loading_faults, a_current_folder_that_cannot_be_read_is_not_left) {
    install("current");
    layer::should_fail = [](std::string_view call, const std::string&) {
        return call == "GetCurrentDirectoryW";
    };
    EXPECT_NE(API(vo_api_dylib_hollrune)(), nullptr);
    layer::should_fail = nullptr;
    EXPECT_EQ(current_folder(), LR"(C:\work)");
}

TEST_F(loading_faults, a_call_at_the_very_end_of_an_attempt_still_waits_for_it) {
    install("current");
    const auto hollrune = API(vo_api_dylib_hollrune);
    std::latch restoring(1);
    std::latch waiting(1);
    std::jthread latecomer([&] {
        restoring.wait();
        EXPECT_NE(hollrune(), nullptr);
        EXPECT_EQ(current_folder(), LR"(C:\work)");
    });
    const auto latecomer_id = latecomer.get_id();
    layer::should_fail = [&](std::string_view call, const std::string& argument) {
        if (std::this_thread::get_id() == latecomer_id) {
            if (!waiting.try_wait()) {
                EXPECT_EQ(call, "lock");
                waiting.count_down();
            }
        } else if (call == "SetCurrentDirectoryW" && argument == R"(C:\work)") {
            restoring.count_down();
            waiting.wait();
        }
        return false;
    };
    EXPECT_NE(hollrune(), nullptr);
}

TEST_F(loading_faults, once_loaded_a_forwarded_call_costs_one_lookup_and_nothing_else) {
    install("current");
    const auto init = API(quor_init);
    texts calls;
    layer::should_fail = [&](std::string_view call, const std::string&) {
        calls.emplace_back(call);
        return false;
    };
    init(nullptr, "", "", "", on_aux, on_result);
    EXPECT_THAT(calls, testing::IsSupersetOf({"lock", "new", "GetFileAttributesW"}));
    calls.clear();
    init(nullptr, "", "", "", on_aux, on_result);
    EXPECT_THAT(calls, ElementsAre("GetProcAddress"));
}

} // namespace
