#pragma once

#include <cstdint>
#include <string_view>

#include <windows.h>

namespace vomar {

// Tries three ways to load a library, and gives null when none works. `how` receives the flags of
// the last way tried, with 0xFFFFFFFF standing for plain LoadLibraryW.
HMODULE load_library_utf8(std::string_view path, std::uint64_t* how = nullptr);

// Null for a null module or a missing symbol.
inline void* find_symbol(HMODULE module, const char* name) {
    return module == nullptr ? nullptr : reinterpret_cast<void*>(GetProcAddress(module, name));
}

} // namespace vomar
