// The Windows machine that the tests see, under Wine and in the native layer alike.
#pragma once

#include <filesystem>
#include <string>

constexpr const char* profile_dir = "C:/users/zoë/";
constexpr const char* app_data_dir = "C:/users/zoë/AppData/Roaming/";

#ifdef _WIN32
constexpr const char* host_dir = "Z:" TEST_BIN_DIR "/";

inline std::filesystem::path on_disk(const std::string& path) {
    return std::u8string(path.begin(), path.end());
}
#else
constexpr const char* host_dir = "C:/host/";

// Where std::filesystem finds what a UTF-8 Windows path names.
std::filesystem::path on_disk(const std::string& path);
#endif
