// Paths that Windows knows about the running process, in normal form. Each is "" when Windows has
// none or when it is longer than 259 characters.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

namespace vomar {

std::string current_dir_path();

// `path` as it resolves against the current folder right now.
std::string full_path(std::string_view path);

// The file of a loaded module; null stands for the host's executable.
std::string module_file_path(HMODULE module);

// The folder of the host's executable, not that of this library.
std::string exe_dir_path();

// A shell folder; both arguments are SHGetFolderPathW's.
std::string special_folder_path(int csidl, DWORD flags);

} // namespace vomar
