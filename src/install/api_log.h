// The record of install warnings and load failures: "vomar/log/vomar-api.vlog" under the data root.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace vomar {

// The ini's RootPathData plus "quor/", else the roaming application-data folder, else "".
// Creates the folder if it can.
std::string data_root_path();

// "[local date and time][process and thread]" for the calling thread.
std::string log_line_prefix(std::chrono::system_clock::time_point time);

// Prints the message and appends it to the log. While the log cannot be opened the message is only
// printed, and the next call tries again.
void write_api_log(std::string_view message);

// For unloading only: it takes no lock, because no call may be running then.
void close_api_log() noexcept;

} // namespace vomar
