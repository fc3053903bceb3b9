#include "install/api_log.h"

#include "install/install_ini.h"
#include "install/slim_mutex.h"
#include "install/standard_output.h"
#include "paths/file_system.h"
#include "paths/process_folders.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <shlobj.h>
#include <windows.h>

namespace vomar {
namespace {

constinit slim_mutex api_log_mutex;

// Once open, it stays where it is until the library is unloaded. Not a stream: the host shares our
// C runtime, and can close that runtime's streams or change their default mode.
constinit HANDLE api_log_file = nullptr;

HANDLE open_api_log() {
    const std::string dir = data_root_path() + "vomar/log/";
    return make_dirs(dir) ? open_for_append(dir + "vomar-api.vlog") : nullptr;
}

std::string with_crlf(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        if (byte == '\n') {
            result += '\r';
        }
        result += byte;
    }
    return result;
}

} // namespace

std::string data_root_path() {
    std::string root = ini_root_path_data();
    root = root.empty() ? special_folder_path(CSIDL_APPDATA, SHGFP_TYPE_CURRENT) : root + "quor/";
    make_dirs(root);
    return root;
}

std::string log_line_prefix(std::chrono::system_clock::time_point time) {
    const long long milliseconds = time.time_since_epoch() / std::chrono::milliseconds(1);
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    localtime_s(&local, &seconds);

    std::array<char, 1024> prefix{};
    std::snprintf(prefix.data(), prefix.size(),
                  "[%04d-%02d-%02d %02d:%02d:%02d:%03lld][P%lld T%lld]", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  milliseconds % 1000, static_cast<long long>(GetCurrentProcessId()),
                  static_cast<long long>(GetCurrentThreadId()));
    return prefix.data();
}

void write_api_log(std::string_view message) {
    print_line(message);

    const std::scoped_lock lock(api_log_mutex);
    if (api_log_file == nullptr) {
        api_log_file = open_api_log();
    }
    if (api_log_file == nullptr) {
        return;
    }
    const std::string line =
        with_crlf(log_line_prefix(std::chrono::system_clock::now()).append(message) + '\n');
    DWORD written = 0;
    WriteFile(api_log_file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void close_api_log() noexcept {
    if (api_log_file != nullptr) {
        CloseHandle(api_log_file);
        api_log_file = nullptr;
    }
}

} // namespace vomar
