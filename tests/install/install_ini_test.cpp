#include "install/install_ini.h"

#include "install/ini_file.h"
#include "support/machine.h"

using namespace vomar;

namespace {

using install_ini = machine_test;

const std::string mark = "\xEF\xBB\xBF";

TEST_F(install_ini, gives_the_first_value_outside_a_named_section) {
    struct row {
        std::string file, install, data;
    };
    const std::vector<row> rows = {
        {"RootPathInstall = D:\\apps\\été\nRootPathData=E:\\data\\", "D:/apps/été/", "E:/data/"},
        {mark + "RootPathInstall=D:\\x\r\nRootPathData=E:\\d\r\n", "D:/x/", "E:/d/"},
        {"\n\r\n   \n\tRootPathInstall\v=\fD:\\x\t", "D:/x/", ""},
        {"RootPathData=E:\\d\n[a]\nRootPathInstall=D:\\x\n[ ] b\nRootPathInstall=D:\\y", "D:/y/",
         "E:/d/"},
        {"[paths\nRootPathInstall=D:\\x\n[\nRootPathData=E:\\d", "", "E:/d/"},
        {"RootPathInstall=\nRootPathInstall=D:\\x\nRootPathData=a\nRootPathData=b", "", "a/"},
        {"rootpathinstall=D:\\x\nRootPathData2=E:\\d", "", ""},
        {"  ; RootPathInstall=D:\\x\n#RootPathData=E:\\d", "", ""},
        {"RootPathInstall=D:\\x ; old\nRootPathData=E:\\a=b", "D:/x ; old/", "E:/a=b/"},
        {"; note\n" + mark + "RootPathInstall=D:\\x\n" + mark + "RootPathData=E:\\d", "D:/x/", ""},
        {" " + mark + "RootPathInstall=D:\\x", "", ""},
        {"RootPathData=E:\\d\rRootPathInstall=D:\\x\n", "", "E:/d\rRootPathInstall=D:/x/"},
        {"RootPathInstall=D:\\x\xC2\xA0\nRootPathData=E:\\d\0e"s, "D:/x\xC2\xA0/", "E:/d/"},
        {"\xFF\xFER\0o\0o\0t\0P\0a\0t\0h\0D\0a\0t\0a\0=\0x\0\n\0"s, "", ""},
    };
    for (const auto& [file, install, data] : rows) {
        write_file(ini_file, file);
        EXPECT_EQ(ini_root_path_install(), install) << file;
        EXPECT_EQ(ini_root_path_data(), data) << file;
    }
}

TEST_F(install_ini, every_lookup_prints_the_path_even_without_a_file) {
    const texts output = printed_by([] {
        EXPECT_EQ(ini_root_path_install(), "");
        EXPECT_EQ(ini_root_path_data(), "");
    });
    EXPECT_THAT(output, ElementsAre(ini_file, ini_file));
}

TEST_F(install_ini, the_parser_keeps_assignments_with_a_key_and_nothing_else) {
    write_file("test.ini", "a=1\n = x\n=\nother\n; c=2\n[ s ] d=3\n#b = \n#b=2\n");
    texts entries;
    for (const ini_entry& entry : parse_ini_file("test.ini")) {
        entries.push_back(*entry.section + "|" + entry.key + "|" + entry.value);
    }
    EXPECT_THAT(entries, ElementsAre("|a|1", "s|#b|", "s|#b|2"));
}

TEST_F(install_ini, a_long_section_name_is_not_stored_once_for_each_entry) {
    write_file("test.ini", "[" + repeated("s", 1000) + "]\na=1\nb=2\n");
    const std::vector<ini_entry> entries = parse_ini_file("test.ini");
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_TRUE(entries[0].section->data() == entries[1].section->data());
}

} // namespace
