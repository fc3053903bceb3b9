#include "paths/file_system.h"
#include "paths/process_folders.h"

#include "support/machine.h"
#include "support/native/layer.h"

using namespace vomar;

namespace {

using paths_faults = machine_test;

TEST_F(paths_faults, a_read_error_gives_no_part_of_the_file) {
    write_file("file", repeated("x", 1000));
    for (const std::size_t good_bytes : {0U, 512U, 600U}) {
        layer::read_error_after = good_bytes;
        EXPECT_EQ(read_file_all("file"), "") << good_bytes;
    }
}

TEST_F(paths_faults, a_level_that_somebody_else_just_made_counts_as_made) {
    layer::should_fail = [](std::string_view call, const std::string& path) {
        if (call == "CreateDirectoryW") {
            make_folder(path);
        }
        return false;
    };
    EXPECT_TRUE(make_dirs("C:/work/a/b"));
    EXPECT_TRUE(exists("C:/work/a/b"));
}

TEST_F(paths_faults, a_cut_or_missing_executable_name_gives_no_folder) {
    const std::string dir = "C:/" + repeated("d", 250) + "/";
    layer::exe_name = wide(dir + "h.exe");
    EXPECT_EQ(exe_dir_path(), dir);

    for (const std::string& name : {dir + "ho.exe", dir + "deeper/host.exe", ""s}) {
        layer::exe_name = wide(name);
        EXPECT_EQ(module_file_path(nullptr), "");
        EXPECT_EQ(exe_dir_path(), "");
    }
}

TEST_F(paths_faults, a_current_folder_that_does_not_fit_gives_no_path) {
    const std::string dir = "C:/work" + repeated("/0123456789", 30);
    make_folder(dir);
    enter_folder(dir);
    EXPECT_EQ(current_dir_path(), "");
}

} // namespace
