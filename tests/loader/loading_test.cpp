#include "support/host.h"

namespace {

using loading = machine_test;

const std::string not_exist = "#### ERROR: dylib NOT exist! path=";
const std::string load_failed = "#### ERROR: dylib load failed! path=";

// One call, and so at most one load attempt. Gives what the callback got.
texts call() {
    API(quor_call)(as_ctx(1), "", "", "", "", on_result);
    return take_answers();
}

std::string loaded_from() {
    return owned(API(vo_api_path_version)());
}

TEST_F(loading, loads_three_files_in_order_from_inside_the_newest_folder_and_only_once) {
    write_file(ini_file, R"(RootPathInstall=C:\opt\支付)");
    install("older", "C:/opt/支付/1.9/");
    install("current", "C:/opt/支付/1.10/");
    on_event([](const event& happened) {
        const bool loading_now = happened.name.starts_with("load");
        EXPECT_EQ(current_folder(), loading_now ? LR"(C:\opt\支付\1.10)" : LR"(C:\work)");
        return 0;
    });
    EXPECT_THAT(call(), IsEmpty());
    EXPECT_THAT(take_event_names(),
                ElementsAre("load companion", "load marker", "load current", "quor_call"));

    install("older", "C:/opt/支付/2.0/");
    EXPECT_THAT(printed_by([] { EXPECT_EQ(loaded_from(), "C:/opt/支付/1.10/"); }), IsEmpty());
    EXPECT_THAT(take_events(), IsEmpty());
    EXPECT_FALSE(exists(log_file));
}

TEST_F(loading, each_failure_has_its_texts_and_each_repair_counts_at_once) {
    const std::string companion = version_dir + companion_file;
    const std::string core = version_dir + core_file;
    texts log;
    const auto expect_failure = [&](const std::string& values, const texts& lines) {
        EXPECT_THAT(call(), ElementsAre("1 result " + values));
        log.insert(log.end(), lines.begin(), lines.end());
        EXPECT_EQ(logged(), log);
        EXPECT_EQ(current_folder(), LR"(C:\work)");
    };
    expect_failure(no_companion(""), {no_version_logged});

    install_file("marker", version_dir + marker_file);
    make_folder(companion);
    expect_failure(no_companion(version_dir), {not_exist + companion, not_exist + core});

    remove_path(companion);
    write_file(companion, "corrupt");
    write_file(core, "corrupt");
    expect_failure(no_companion(version_dir), {load_failed + companion, load_failed + core});

    install_file("companion", companion);
    expect_failure(no_core(version_dir), {load_failed + core});

    write_file(version_dir + ".version_updating");
    expect_failure(no_core(version_dir), {no_version_logged});

    remove_path(version_dir + ".version_updating");
    install_file("current", core);
    EXPECT_THAT(call(), IsEmpty());
    EXPECT_THAT(take_event_names(),
                ElementsAre("load marker", "load companion", "load current", "quor_call"));
    EXPECT_EQ(logged(), log);
}

TEST_F(loading, the_first_core_file_need_not_load) {
    install("current");
    write_file(version_dir + marker_file, "corrupt");
    EXPECT_EQ(loaded_from(), version_dir);
    EXPECT_FALSE(exists(log_file));
}

TEST_F(loading, half_a_platform_is_not_handed_out_but_stays_for_the_next_attempt) {
    install("incomplete");
    remove_path(version_dir + companion_file);
    EXPECT_EQ(loaded_from(), "");
    API(quor_init_without_callback)(nullptr, "", "", "");
    EXPECT_THAT(take_event_names(), ElementsAre("load marker", "load incomplete"));

    const std::string newer = default_root + "2.0/";
    install("current", newer);
    EXPECT_THAT(call(), ElementsAre("1 result " + no_entry_point(newer)));
    EXPECT_THAT(take_event_names(), ElementsAre("load companion"));
}

TEST_F(loading, a_relative_root_is_made_absolute) {
    const std::string dir = "C:/work/platform/1.0/";
    install("current", dir);
    remove_path(dir + core_file);
    for (const char* root : {"platform", "../work/platform", "C:platform"}) {
        write_file(ini_file, "RootPathInstall="s + root);
        EXPECT_THAT(call(), ElementsAre("1 result " + no_core(dir))) << root;
    }
    EXPECT_EQ(logged(), texts(3, not_exist + dir + core_file));
    install_file("current", dir + core_file);
    EXPECT_EQ(loaded_from(), dir);
}

TEST_F(loading, an_absolute_root_stays_as_it_was_resolved) {
    install("current");
    write_file(ini_file, "RootPathInstall=C:/work/../opt/iru-quor/x/..");
    make_folder(default_root + "x");
    EXPECT_EQ(loaded_from(), "C:/opt/iru-quor/x/../1.0/");
}

TEST_F(loading, a_share_stays_the_current_folder) {
    install("current");
    enter_folder(R"(\\srv\share)");
    const std::wstring share = current_folder();
    EXPECT_EQ(loaded_from(), version_dir);
    EXPECT_EQ(current_folder(), share);
}

TEST_F(loading, error_dialogs_are_off_during_the_loads_and_only_then) {
    install("current");
    static constexpr DWORD host_mode = 0x8000;
    SetThreadErrorMode(host_mode, nullptr);
    on_event([](const event&) {
        EXPECT_EQ(GetThreadErrorMode(), host_mode | SEM_FAILCRITICALERRORS);
        return 0;
    });
    EXPECT_EQ(loaded_from(), version_dir);
    EXPECT_EQ(GetThreadErrorMode(), host_mode);
}

TEST_F(loading, a_call_from_a_library_that_is_loading_gets_its_fallback) {
    install("current");
    texts nested;
    on_event([&](const event& happened) {
        if (happened.name.starts_with("load")) {
            API(vomar_init)(as_ctx(2), "", "", "", on_record);
            nested.push_back(take_answers().at(0));
            EXPECT_EQ(API(vo_api_dylib_hollrune)(), nullptr);
        }
        return 0;
    });
    EXPECT_THAT(printed_by([] { EXPECT_THAT(call(), IsEmpty()); }), ElementsAre(ini_file));
    EXPECT_THAT(nested, ElementsAre("2 record " + no_companion(version_dir),
                                    "2 record " + no_core(version_dir),
                                    "2 record " + no_core(version_dir)));
    EXPECT_THAT(take_event_names(),
                ElementsAre("load companion", "load marker", "load current", "quor_call"));
}

TEST_F(loading, threads_that_race_for_the_first_call_share_one_attempt) {
    install("current");
    const auto path_version = API(vo_api_path_version);
    const texts output = printed_by([&] {
        run_together(16, [&](int) {
            EXPECT_EQ(owned(path_version()), version_dir);
            EXPECT_EQ(current_folder(), LR"(C:\work)");
        });
    });
    EXPECT_THAT(output, ElementsAre(ini_file));
    EXPECT_THAT(take_event_names(), ElementsAre("load companion", "load marker", "load current"));
}

TEST_F(loading, failing_attempts_on_many_threads_never_see_the_switched_folder) {
    const std::string dir = "C:/work/1.0/";
    install("current", dir);
    install("current", dir + "9.0/"); // Would be found from inside the version folder.
    remove_path(dir + core_file);
    const auto request = API(quor_call);
    run_together(8, [&](int) {
        for (int i = 0; i < 10; ++i) {
            request(as_ctx(1), "", "", "", "", on_result);
        }
    });
    EXPECT_EQ(take_answers(), texts(80, "1 result " + no_core(dir) + " elsewhere"));
    EXPECT_EQ(logged(), texts(80, not_exist + dir + core_file));
    EXPECT_EQ(current_folder(), LR"(C:\work)");
}

} // namespace
