#include "paths/process_folders.h"

#include "support/machine.h"

#include <shlobj.h>

using namespace vomar;

namespace {

using process_folders = machine_test;

TEST_F(process_folders, the_current_folder_ends_in_one_slash) {
    make_folder("C:/work/été");
    for (const auto& [folder, path] : {std::pair{R"(C:\)", "C:/"},
                                       {R"(C:\work\été)", "C:/work/été/"},
                                       {R"(\\srv\share)", "/srv/share/"}}) {
        enter_folder(folder);
        EXPECT_EQ(current_dir_path(), path);
    }
}

TEST_F(process_folders, a_full_path_has_at_most_259_characters) {
    EXPECT_EQ(full_path("../été/"), "C:/été/");
    EXPECT_EQ(full_path(repeated("x", 251)), "C:/work/" + repeated("x", 251));
    EXPECT_EQ(full_path(repeated("x", 252)), "");
}

TEST_F(process_folders, finds_the_executable_and_the_shell_folders) {
    EXPECT_EQ(exe_dir_path(), host_dir);
    EXPECT_THAT(module_file_path(nullptr), testing::EndsWith(".exe"));
    EXPECT_EQ(special_folder_path(CSIDL_PROFILE, 0), profile_dir);
    EXPECT_EQ(special_folder_path(CSIDL_APPDATA, 0), app_data_dir);
}

} // namespace
