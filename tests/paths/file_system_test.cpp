#include "paths/file_system.h"

#include "support/machine.h"

using namespace vomar;

namespace {

using file_system = machine_test;

TEST_F(file_system, reads_every_byte_whatever_the_size) {
    for (const std::size_t size : {0U, 1U, 255U, 256U, 257U, 512U, 70'000U}) {
        const std::string bytes = repeated("a\0\r\n\x1A\xFF"s, size).substr(0, size);
        write_file("C:/work/支付/été.bin", bytes);
        EXPECT_EQ(read_file_all(R"(C:\work\支付\été.bin)"), bytes) << size;
    }
}

TEST_F(file_system, what_is_no_file_does_not_open) {
    for (const char* path : {"", "./", "missing", "C:/work", "C:/work/no/such"}) {
        EXPECT_EQ(open_file_utf8(path, "rb"), nullptr) << path;
        EXPECT_EQ(read_file_all(path), "") << path;
    }
}

TEST_F(file_system, an_open_file_is_shared_with_readers_and_writers) {
    const file_stream first = open_file_utf8("shared", "a+");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(open_file_utf8("shared", "a+"), nullptr);
    EXPECT_NE(open_file_utf8("shared", "rb"), nullptr);
}

TEST_F(file_system, tells_files_from_folders) {
    write_file("été/.hidden");
    const std::vector<std::tuple<std::string, bool, bool>> rows = {
        {"été/.hidden", true, false}, {"été", false, true}, {R"(C:\work\été\)", false, true},
        {"missing", false, false},    {"", false, false},   {"./", false, false},
    };
    for (const auto& [path, file, dir] : rows) {
        EXPECT_EQ(is_file(path), file) << path;
        EXPECT_EQ(is_dir(path), dir) << path;
    }
}

TEST_F(file_system, lists_to_a_depth_with_a_folder_after_its_entries) {
    write_file("r/a");
    write_file("r/süb/deep/x.dll");
    const std::vector<std::pair<int, texts>> rows = {
        {1, {"earlier", "r/a", "r/süb/"}},
        {2, {"earlier", "r/a", "r/süb/deep/", "r/süb/"}},
        {-1, {"earlier", "r/a", "r/süb/deep/x.dll", "r/süb/deep/", "r/süb/"}},
    };
    for (const auto& [depth, expected] : rows) {
        texts entries = {"earlier"};
        EXPECT_TRUE(list_dir_entries(depth, R"(.\r)", &entries));
        EXPECT_EQ(entries, expected);
    }
}

TEST_F(file_system, lists_nothing_where_there_is_nothing_to_list) {
    write_file("file");
    make_folder("empty");
    texts entries;
    EXPECT_TRUE(list_dir_entries(1, "empty", &entries));
    EXPECT_FALSE(list_dir_entries(1, "C:/work", nullptr));
    EXPECT_FALSE(list_dir_entries(0, "C:/work", &entries));
    EXPECT_FALSE(list_dir_entries(1, "missing", &entries));
    EXPECT_FALSE(list_dir_entries(1, "file", &entries));
    EXPECT_THAT(entries, IsEmpty());
}

TEST_F(file_system, makes_every_missing_level_until_a_file_is_in_the_way) {
    EXPECT_TRUE(make_dirs(""));
    EXPECT_TRUE(make_dirs(R"(C:\work\été\b)"));
    EXPECT_TRUE(exists("C:/work/été/b"));
    EXPECT_TRUE(make_dirs("été/b/"));

    write_file("été/file");
    EXPECT_FALSE(make_dirs("été/file"));
    EXPECT_FALSE(make_dirs("été/file/below"));
}

TEST_F(file_system, absurdly_long_or_deep_paths_are_refused_outright) {
    EXPECT_FALSE(is_dir(repeated("../", 11'000)));
    EXPECT_FALSE(make_dirs("first/" + repeated("../", 130)));
    EXPECT_FALSE(exists("first"));
    EXPECT_TRUE(make_dirs("first/" + repeated("../", 129)));
}

} // namespace
