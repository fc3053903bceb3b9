#include "install/version_folder.h"

#include "paths/file_system.h"
#include "support/machine.h"

using namespace vomar;

namespace {

using version_folder = machine_test;

void add_versions(const std::string& root, const texts& names) {
    for (const std::string& name : names) {
        write_file(root + "/" + name + "/vomar_enter.dll");
    }
}

TEST(parse_version_name, reads_the_leading_dotted_numbers) {
    const std::vector<std::pair<std::string, std::vector<std::int64_t>>> rows = {
        {"1.2.3", {1, 2, 3}}, {"1..2", {1, 0, 2}}, {".5", {0, 5}},
        {"1.", {1}},          {"007.1", {7, 1}},   {"2.0-beta", {2, 0}},
        {"1.2a3.4", {1, 2}},  {"1.x", {1}},        {"ver2", {}},
        {"-1", {}},           {" 1", {}},          {"9223372036854775807", {INT64_MAX}},
    };
    for (const auto& [name, numbers] : rows) {
        const std::optional<version_entry> entry = parse_version_name(name);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->name, name);
        EXPECT_EQ(entry->numbers, numbers) << name;
    }
}

TEST_F(version_folder, the_greatest_number_list_wins) {
    const std::vector<std::pair<texts, std::string>> rows = {
        {{"1.2.3", "1.10"}, "1.10"},
        {{"1.2-x", "1.2.0", "1.2x"}, "1.2.0"},
        {{"9", "10"}, "10"},
        {{"ver2", "0"}, "0"},
        {{"版本"}, "版本"},
        {{"1.0", "9223372036854775808", "2.99999999999999999999", "2.0"}, "2.0"},
        {{"9223372036854775808"}, ""},
    };
    for (const auto& [names, newest] : rows) {
        remove_path("été");
        add_versions("été", names);
        EXPECT_EQ(find_newest_version(R"(C:\work\été)"), newest);
    }
}

TEST_F(version_folder, of_equal_versions_the_one_listed_later_wins) {
    add_versions("root", {"2.0", "2.0-beta", "02.0"});
    texts listed;
    ASSERT_TRUE(list_dir_entries(1, "root", &listed));
    EXPECT_EQ("root/" + find_newest_version("root") + "/", listed.back());
}

TEST_F(version_folder, needs_the_core_file_and_no_update_marker) {
    add_versions("root", {"1", "2", "3", "8/nested"});
    make_folder("root/2/.version_updating");
    write_file("root/3/.version_updating");
    make_folder("root/4/vomar_enter.dll");
    write_file("root/5/vomar_enter-x64.dll");
    write_file("root/9");
    EXPECT_EQ(find_newest_version("root"), "2");

    remove_path("root/3/.version_updating");
    EXPECT_EQ(find_newest_version("root"), "3");
}

TEST_F(version_folder, an_empty_or_missing_root_has_none) {
    add_versions("C:/work", {"1.0"});
    for (const char* root : {"", "./", "missing", "1.0/vomar_enter.dll"}) {
        EXPECT_EQ(find_newest_version(root), "") << root;
    }
}

TEST_F(version_folder, the_name_is_whole_when_the_root_ends_in_a_parent_segment) {
    make_folder("a/b");
    add_versions("a", {"1.0", "12.34.56"});
    EXPECT_EQ(find_newest_version("a/b/.."), "12.34.56");
}

} // namespace
