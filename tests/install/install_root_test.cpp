#include "install/install_root.h"

#include "support/machine.h"

using namespace vomar;

namespace {

using install_root = machine_test;

const std::string old_root_file = profile_dir + ".vomar_install"s;
const std::string ini_warning = "#### WARN: NO version on install root path.";
const std::string old_warning = "#### WARN: invalid install root path on old rool.";

TEST_F(install_root, the_old_root_is_the_first_word_of_its_file) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"D:\\apps\\été\r\n", "D:/apps/été/"},
        {"  \t\r\nD:/roots/x/ and\nmore", "D:/roots/x/"},
        {R"(D:\Program Files\x)", "D:/Program/"},
        {"\0\0E:/x\0F:/y"s, "E:/x/"},
        {"\177E:/x\177y", "E:/x/"},
        {R"(D:\x\\y\.\z\..)", "D:/x/y/"},
        {R"(roots\x\)", "roots/x/"},
        {".", ""},
        {"\uFEFFE:/x", "\uFEFFE:/x/"},
    };
    for (const auto& [file, root] : rows) {
        write_file(old_root_file, file);
        EXPECT_EQ(read_old_install_root(), root) << file;
    }
}

TEST_F(install_root, the_application_data_file_counts_only_when_the_profile_file_is_empty) {
    EXPECT_EQ(read_old_install_root(), "");
    write_file(app_data_dir + ".vomar_install"s, "F:/x");
    EXPECT_EQ(read_old_install_root(), "F:/x/");
    write_file(old_root_file, "");
    EXPECT_EQ(read_old_install_root(), "F:/x/");
    write_file(old_root_file, " \r\n");
    EXPECT_EQ(read_old_install_root(), "");
}

TEST_F(install_root, the_five_roots_are_tried_in_order_and_the_first_two_warn) {
    write_file(ini_file, R"(RootPathInstall=C:\opt\安装)");
    write_file(old_root_file, R"(C:\opt\old)");
    const std::vector<std::pair<std::string, texts>> rows = {
        {"C:/opt/安装/1.0/", {}},
        {"C:/opt/old/2.0/", {ini_warning}},
        {"C:/opt/iru-quor/3.0/", {ini_warning, old_warning}},
        {version_beside_host, {ini_warning, old_warning}},
        {"C:/work/5.0/", {ini_warning, old_warning}},
    };
    for (const auto& row : rows) {
        write_file(row.first + "vomar_enter.dll");
    }
    texts log;
    for (const auto& [version, warnings] : rows) {
        EXPECT_EQ(resolve_version_path(), version);
        log.insert(log.end(), warnings.begin(), warnings.end());
        EXPECT_EQ(logged(), log) << version;
        remove_path(version);
    }
    EXPECT_EQ(resolve_version_path(), "");
}

TEST_F(install_root, a_source_that_names_no_root_is_passed_over_in_silence) {
    write_file(ini_file, "RootPathInstall=");
    write_file(old_root_file, "  ");
    EXPECT_EQ(resolve_version_path(), "");
    EXPECT_FALSE(exists(log_file));
}

TEST_F(install_root, megabytes_of_nonsense_neither_stall_nor_hide_the_next_root) {
    write_file(default_root + "1.0/vomar_enter.dll");
    for (const std::string& unit : {"../"s, "a/"s, "\xFF\xC3"s, "a\0"s}) {
        const std::string junk = repeated(unit, 500'000);
        write_file(ini_file, "RootPathInstall=" + junk + "\nRootPathData=" + junk);
        write_file(old_root_file, junk);
        EXPECT_EQ(resolve_version_path(), default_root + "1.0/");
    }
}

} // namespace
