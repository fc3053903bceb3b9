#include "support/host.h"

namespace {

using library_exports = machine_test;

TEST_F(library_exports, memory_and_versions_need_no_platform) {
    EXPECT_EQ(API(vo_api_malloc)(0), nullptr);
    EXPECT_EQ(API(vo_api_malloc)(-5), nullptr);
    API(vo_api_free)(nullptr);
    for (int round = 0; round < 2; ++round) {
        auto* block = static_cast<char*>(API(vo_api_malloc)(100));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(std::string(block, 100), std::string(100, '\0'));
        std::fill_n(block, 100, 'x');
        API(vo_api_free)(block);
    }

    EXPECT_EQ(owned(API(vo_api_version)()), "3.1.250506201827");
    EXPECT_STREQ(API(quor_lib_version)(), "3.1.250506201827");
    EXPECT_EQ(API(quor_lib_version)(), API(quor_lib_version)());
    EXPECT_EQ(owned(API(vo_api_path_os_libs)()), "");
    EXPECT_FALSE(exists(log_file));
}

TEST_F(library_exports, without_a_platform_each_lookup_is_an_attempt_and_gives_nothing) {
    EXPECT_EQ(owned(API(vo_api_path_version)()), "");
    EXPECT_EQ(API(vo_api_dylib_hollrune)(), nullptr);
    EXPECT_EQ(logged(), texts(2, no_version_logged));
    EXPECT_EQ(owned(API(vo_api_path_data)()), "");
    EXPECT_EQ(logged(), texts(4, no_version_logged));
}

TEST_F(library_exports, the_companion_is_not_handed_out_without_the_core) {
    install("current");
    remove_path(version_dir + core_file);
    EXPECT_EQ(API(vo_api_dylib_hollrune)(), nullptr);
    EXPECT_THAT(take_event_names(), ElementsAre("load companion", "load marker"));
}

TEST_F(library_exports, the_data_path_is_copied_before_the_core_gets_it_back) {
    install("current");
    std::string path = R"(D:\数据)";
    char* given = nullptr;
    std::vector<word> freed;
    on_event([&](const event& happened) {
        if (happened.name == "vo_api_free") {
            freed.push_back(happened.arguments[0]);
            std::fill_n(given, given != nullptr ? path.size() : 0, '#');
        }
        return to_word(given);
    });
    EXPECT_EQ(owned(API(vo_api_path_data)()), "");
    given = path.data();
    EXPECT_EQ(owned(API(vo_api_path_data)()), R"(D:\数据)");
    EXPECT_THAT(freed, ElementsAre(0, to_word(given)));
}

class path_exports : public machine_test, public testing::WithParamInterface<std::string> {};

TEST_P(path_exports, need_only_the_libraries_but_the_data_path_needs_two_entry_points) {
    install(GetParam());
    void* companion = API(vo_api_dylib_hollrune)();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion, GetModuleHandleW(wide(version_dir + companion_file).c_str()));
    take_events();

    EXPECT_EQ(owned(API(vo_api_path_version)()), version_dir);
    EXPECT_EQ(owned(API(vo_api_path_os_libs)()), "");
    EXPECT_EQ(owned(API(vo_api_path_data)()), "");
    const texts both = {"vo_api_path_data", "vo_api_free"};
    EXPECT_EQ(take_event_names(), GetParam() == "current" ? both : texts{});
}

INSTANTIATE_TEST_SUITE_P(core, path_exports, testing::Values("current", "older", "incomplete"),
                         [](const auto& test) { return test.param; });

} // namespace
