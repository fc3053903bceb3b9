#include "support/host.h"
#include "support/native/layer.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string out_of_memory = error_values("out of memory.");

// Runs `call` and then `check(ran_out)` in a new process for each allocation that the library makes
// in the call: once with that one failing, and once with all from there on failing.
void fail_each_allocation(const std::function<void()>& call,
                          const std::function<void(bool ran_out)>& check) {
    enum outcome { failed = 1, survived = 10, never_ran_out = 11 };
    const auto run_child = [&](int doomed, bool lasting) {
        SCOPED_TRACE("allocation " + std::to_string(doomed) + (lasting ? " and all after" : ""));
        int count = 0;
        layer::should_fail = [&](std::string_view name, const std::string&) {
            return name == "new" && (++count == doomed || (lasting && count > doomed));
        };
        printed_by(call);
        layer::should_fail = nullptr;
        EXPECT_EQ(current_folder(), LR"(C:\work)");
        check(count >= doomed);
        std::fflush(stdout);
        return testing::Test::HasFailure() ? failed : count >= doomed ? survived : never_ran_out;
    };
    for (const bool lasting : {false, true}) {
        int doomed = 0;
        int status = 0;
        do {
            ++doomed;
            std::fflush(stdout);
            const pid_t child = fork();
            if (child == 0) {
                _exit(run_child(doomed, lasting));
            }
            ASSERT_EQ(waitpid(child, &status, 0), child);
        } while (testing::ExitedWithCode(survived)(status));
        ASSERT_PRED1(testing::ExitedWithCode(never_ran_out), status) << "allocation " << doomed;
        EXPECT_GT(doomed, 1);
    }
}

class memory_runs_out : public machine_test, public testing::WithParamInterface<std::string> {};

TEST_P(memory_runs_out, a_request_is_answered_once_and_the_next_one_is_unharmed) {
    const bool served = GetParam() != "corrupt";
    install(served ? GetParam() : "current");
    if (!served) {
        write_file(version_dir + core_file, "corrupt");
    }
    answer_inside_the_call();
    const auto init = API(vomar_init);
    const std::string usual = served ? "-7|code|message|data" : no_core(version_dir);

    fail_each_allocation([&] { init(as_ctx(1), "", "", "", on_record); },
                         [&](bool ran_out) {
                             EXPECT_THAT(
                                 take_answers(),
                                 ElementsAre("1 record " + (ran_out ? out_of_memory : usual)));
                             printed_by([&] { init(as_ctx(2), "", "", "", on_record); });
                             if (served) {
                                 // Nothing may still be parked for the first request.
                                 event stray = take_events().back();
                                 stray.arguments[0] = 1;
                                 answer(stray);
                             }
                             EXPECT_THAT(take_answers(), ElementsAre("2 record " + usual));
                         });
}

INSTANTIATE_TEST_SUITE_P(core, memory_runs_out, testing::Values("current", "older", "corrupt"),
                         [](const auto& test) { return test.param; });

using memory_faults = machine_test;

TEST_F(memory_faults, the_other_kinds_of_export_give_their_usual_fallbacks) {
    API(vo_api_free)(nullptr);
    fail_each_allocation(
        [] {
            API(tarnex_get_biztid)(as_ctx(1), 0, on_text);
            EXPECT_EQ(owned(API(vo_api_path_version)()), "");
            EXPECT_EQ(API(vo_api_dylib_hollrune)(), nullptr);
        },
        [](bool) { EXPECT_THAT(take_answers(), ElementsAre("1 text ''")); });
}

TEST_F(memory_faults, a_block_for_the_host_is_tried_a_few_times_and_then_null) {
    install("current");
    int failures_left = 0;
    layer::should_fail = [&](std::string_view call, const std::string&) {
        return call == "calloc" && failures_left-- > 0;
    };
    failures_left = 1;
    EXPECT_EQ(owned(static_cast<char*>(API(vo_api_malloc)(1))), "");

    failures_left = 100;
    EXPECT_EQ(API(vo_api_malloc)(1), nullptr);
    EXPECT_EQ(API(vo_api_version)(), nullptr);
    EXPECT_EQ(API(vo_api_path_data)(), nullptr);
    EXPECT_EQ(take_event_names().back(), "vo_api_free");
}

} // namespace
