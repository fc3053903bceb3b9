#include "install/install_ini.h"

#include "install/ini_file.h"
#include "install/standard_output.h"
#include "paths/normalize.h"
#include "paths/process_folders.h"

#include <shlobj.h>

namespace vomar {

std::string read_install_ini_value(std::string_view key) {
    const std::string path =
        special_folder_path(CSIDL_PROFILE, SHGFP_TYPE_CURRENT) + "iru-quor-install.ini";
    print_line(path); // Kept for compatibility: on every lookup, file or no file.

    for (const ini_entry& entry : parse_ini_file(path)) {
        if (entry.section->empty() && entry.key == key) {
            return normalize_dir_path(entry.value);
        }
    }
    return {};
}

std::string ini_root_path_install() {
    return read_install_ini_value("RootPathInstall");
}

std::string ini_root_path_data() {
    return read_install_ini_value("RootPathData");
}

} // namespace vomar
