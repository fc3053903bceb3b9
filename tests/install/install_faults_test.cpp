#include "install/api_log.h"
#include "install/install_ini.h"
#include "install/install_root.h"

#include "support/machine.h"
#include "support/native/layer.h"

using namespace vomar;

namespace {

using install_faults = machine_test;

TEST_F(install_faults, an_ini_line_cut_by_a_read_error_is_dropped) {
    const std::string readable = "RootPathData=E:/data\nRootPathInstall=D:/ap";
    write_file(ini_file, readable + "ps/platform\n");
    layer::read_error_after = readable.size();
    EXPECT_EQ(ini_root_path_data(), "E:/data/");
    EXPECT_EQ(ini_root_path_install(), "");
}

TEST_F(install_faults, without_shell_folders_the_current_folder_serves) {
    layer::should_fail = [](std::string_view call, const std::string&) {
        return call == "SHGetFolderPathW";
    };
    write_file("C:/work/iru-quor-install.ini", "RootPathInstall=D:/x");
    write_file("C:/work/.vomar_install", "E:/y");
    EXPECT_EQ(ini_root_path_install(), "D:/x/");
    EXPECT_EQ(read_old_install_root(), "E:/y/");
    write_api_log("here");
    EXPECT_THAT(logged("C:/work/vomar/log/vomar-api.vlog"), ElementsAre("here"));
}

TEST_F(install_faults, a_log_line_is_one_write_and_a_failed_one_loses_only_that_line) {
    int writes = 0;
    layer::should_fail = [&](std::string_view call, const std::string&) {
        return call == "WriteFile" && ++writes == 1;
    };
    const texts output = printed_by([] {
        write_api_log("lost");
        write_api_log("kept\nwhole");
    });
    EXPECT_THAT(output, ElementsAre("lost", ini_file, "kept", "whole"));
    EXPECT_THAT(logged(), ElementsAre("kept", "no prefix: whole"));
    EXPECT_EQ(writes, 2);
}

} // namespace
