#include "loader/load_library.h"

#include "paths/text_conversion.h"

namespace vomar {

HMODULE load_library_utf8(std::string_view path, std::uint64_t* how) {
    const std::wstring wide = utf8_to_wide(path);
    HMODULE module = nullptr;
    std::uint64_t way = LOAD_WITH_ALTERED_SEARCH_PATH;
    if (!wide.empty()) {
        // Otherwise Windows reports a corrupt file in a dialog, and the host waits for the click.
        const DWORD host_error_mode = GetThreadErrorMode();
        SetThreadErrorMode(host_error_mode | SEM_FAILCRITICALERRORS, nullptr);

        module = LoadLibraryExW(wide.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (module == nullptr) {
            way = 0xFFFFFFFF;
            module = LoadLibraryW(wide.c_str());
        }
        if (module == nullptr) {
            way = 0;
            module = LoadLibraryExW(wide.c_str(), nullptr, 0);
        }
        SetThreadErrorMode(host_error_mode, nullptr);
    }
    if (how != nullptr) {
        *how = way;
    }
    return module;
}

} // namespace vomar
