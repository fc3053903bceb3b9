#include "paths/process_folders.h"

#include "paths/normalize.h"
#include "paths/text_conversion.h"

#include <array>

#include <shlobj.h>

namespace vomar {
namespace {

// Always starts zeroed, so that a call that writes nothing leaves an empty text.
using path_buffer = std::array<wchar_t, MAX_PATH>;

std::string text_of(const path_buffer& buffer) {
    return wide_to_multibyte(CP_UTF8, {buffer.data(), buffer.size()});
}

// Windows answers 0 for a failure, and the buffer's size or more for a path that it had to cut.
bool is_whole(DWORD length) {
    return length != 0 && length < MAX_PATH;
}

std::string full_path_of(const wchar_t* path) {
    path_buffer full{};
    if (!is_whole(GetFullPathNameW(path, MAX_PATH, full.data(), nullptr))) {
        return {};
    }
    return normalize_path(text_of(full));
}

} // namespace

std::string current_dir_path() {
    path_buffer dir{};
    GetCurrentDirectoryW(MAX_PATH, dir.data());
    return normalize_path(normalize_dir_path(text_of(dir)));
}

std::string full_path(std::string_view path) {
    return full_path_of(utf8_to_wide(path).c_str());
}

std::string module_file_path(HMODULE module) {
    path_buffer name{};
    if (!is_whole(GetModuleFileNameW(module, name.data(), MAX_PATH))) {
        return {};
    }
    return full_path_of(name.data());
}

std::string exe_dir_path() {
    const std::string exe = module_file_path(nullptr);
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    return normalize_path({exe.data(), slash + 1});
}

std::string special_folder_path(int csidl, DWORD flags) {
    // The buffer decides, not the result: a call that fails but names the folder is good enough.
    path_buffer dir{};
    SHGetFolderPathW(nullptr, csidl, nullptr, flags, dir.data());
    return normalize_dir_path(text_of(dir));
}

} // namespace vomar
