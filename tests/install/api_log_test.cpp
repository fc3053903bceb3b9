#include "install/api_log.h"

#include "support/machine.h"

#include <ctime>

#include <windows.h>

using namespace vomar;

namespace {

using api_log = machine_test;

TEST(log_line_prefix, has_the_local_time_the_process_and_the_thread) {
    std::tm local{};
    local.tm_year = 125, local.tm_mon = 4, local.tm_mday = 6;
    local.tm_hour = 9, local.tm_min = 5, local.tm_sec = 3, local.tm_isdst = -1;
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(log_line_prefix(time + std::chrono::microseconds(42'999)),
              "[2025-05-06 09:05:03:042][P" + std::to_string(GetCurrentProcessId()) + " T" +
                  std::to_string(GetCurrentThreadId()) + "]");
}

TEST_F(api_log, appends_each_message_as_it_is_and_echoes_it) {
    write_file(log_file, "earlier\n");
    const texts output = printed_by([] {
        for (const std::string& message : {"100%s %n été"s, ""s, "a\0b"s, "c\nd"s}) {
            write_api_log(message);
        }
    });
    EXPECT_THAT(output, ElementsAre("100%s %n été", ini_file, "", "a", "c", "d"));
    EXPECT_THAT(logged(), ElementsAre("no prefix: earlier", "100%s %n été", "", "a\0b"s, "c",
                                      "no prefix: d"));
    EXPECT_THAT(read_file(log_file), testing::EndsWith("]c\r\nd\r\n"));
}

TEST_F(api_log, a_line_goes_to_the_end_of_what_another_writer_left) {
    write_api_log("replaced");
    const std::string theirs = repeated("longer than our line ", 10);
    write_file(log_file, theirs + "\n");
    write_api_log("ours");
    EXPECT_THAT(logged(), ElementsAre("no prefix: " + theirs, "ours"));
}

TEST_F(api_log, opens_under_the_data_root_of_the_ini_and_stays_there) {
    write_file(ini_file, R"(RootPathData=C:\work\数据)");
    write_api_log("first");
    write_file(ini_file, R"(RootPathData=C:\work\other)");
    write_api_log("second");
    EXPECT_THAT(logged("C:/work/数据/quor/vomar/log/vomar-api.vlog"),
                ElementsAre("first", "second"));
    EXPECT_FALSE(exists("C:/work/other"));
}

TEST_F(api_log, a_log_that_cannot_be_opened_is_tried_again) {
    write_file(app_data_dir + "vomar"s);
    EXPECT_THAT(printed_by([] { write_api_log("lost"); }), ElementsAre("lost", ini_file));
    remove_path(app_data_dir + "vomar"s);

    make_folder(log_file);
    EXPECT_THAT(printed_by([] { write_api_log("lost too"); }), ElementsAre("lost too", ini_file));
    remove_path(log_file);

    write_api_log("kept");
    EXPECT_THAT(logged(), ElementsAre("kept"));
}

TEST_F(api_log, many_writers_open_it_once_and_never_mix_their_lines) {
    constexpr int writers = 8;
    constexpr int lines_each = 50;
    const auto message_of = [](int writer) { return repeated(std::to_string(writer), 100); };
    const texts output = printed_by([&] {
        run_together(writers, [&](int writer) {
            for (int i = 0; i < lines_each; ++i) {
                write_api_log(message_of(writer));
            }
        });
    });
    const texts messages = logged();
    EXPECT_EQ(std::ranges::count(output, ini_file), 1);
    for (int writer = 0; writer < writers; ++writer) {
        EXPECT_EQ(std::ranges::count(output, message_of(writer)), lines_each);
        EXPECT_EQ(std::ranges::count(messages, message_of(writer)), lines_each);
    }
}

} // namespace
