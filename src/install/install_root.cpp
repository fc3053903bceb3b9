#include "install/install_root.h"

#include "install/api_log.h"
#include "install/install_ini.h"
#include "install/version_folder.h"
#include "paths/file_system.h"
#include "paths/normalize.h"
#include "paths/process_folders.h"

#include <algorithm>
#include <array>

#include <shlobj.h>

namespace vomar {
namespace {

struct root_source {
    std::string (*read)();
    const char* warning; // Logged when the source names a root that holds no version.
};

std::string default_install_root() {
    return "C:/opt/iru-quor/";
}

// In the order they are tried. "rool" is kept for compatibility with whatever reads the log.
constexpr std::array<root_source, 5> root_sources{{
    {ini_root_path_install, "#### WARN: NO version on install root path."},
    {read_old_install_root, "#### WARN: invalid install root path on old rool."},
    {default_install_root, nullptr},
    {exe_dir_path, nullptr},
    {current_dir_path, nullptr},
}};

std::string read_old_root_file(int csidl) {
    return read_file_all(special_folder_path(csidl, SHGFP_TYPE_CURRENT) + ".vomar_install");
}

// Kept for compatibility: a blank ends the word, and a byte-order mark belongs to it.
bool is_word_byte(unsigned char byte) {
    return byte > 0x20 && byte != 0x7F;
}

} // namespace

std::string resolve_version_path() {
    for (const root_source& source : root_sources) {
        const std::string root = source.read();
        if (const std::string name = find_newest_version(root); !name.empty()) {
            return root + name + '/';
        }
        if (source.warning != nullptr && !root.empty()) {
            write_api_log(source.warning);
        }
    }
    return {};
}

std::string read_old_install_root() {
    std::string text = read_old_root_file(CSIDL_PROFILE);
    if (text.empty()) {
        text = read_old_root_file(CSIDL_APPDATA);
    }
    const auto first = std::find_if(text.begin(), text.end(), is_word_byte);
    const std::string word(first, std::find_if_not(first, text.end(), is_word_byte));
    // The '/' goes on first, so that a final "." or ".." is resolved too.
    return word.empty() ? word : normalize_path(word + '/');
}

} // namespace vomar
