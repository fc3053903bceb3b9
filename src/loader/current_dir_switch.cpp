#include "loader/current_dir_switch.h"

#include "paths/text_conversion.h"

#include <windows.h>

namespace vomar {
namespace {

// Unlike current_dir_path, this keeps a share's name and has no limit on the length.
std::wstring exact_current_dir() {
    std::wstring dir(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(dir.size()), dir.data());
        const bool fits = length <= dir.size();
        dir.resize(length);
        if (fits) {
            return dir;
        }
    }
}

} // namespace

current_dir_switch::current_dir_switch(std::string_view dir) : host_dir(exact_current_dir()) {
    if (!host_dir.empty()) {
        SetCurrentDirectoryW(utf8_to_wide(dir).c_str());
    }
}

current_dir_switch::~current_dir_switch() {
    if (!host_dir.empty()) {
        SetCurrentDirectoryW(host_dir.c_str());
    }
}

} // namespace vomar
