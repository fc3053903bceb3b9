// The library's only configuration: "iru-quor-install.ini" in the user's profile folder. Every
// lookup reads the file again, and gives a folder path or "".
#pragma once

#include <string>
#include <string_view>

namespace vomar {

// The first value of `key` outside any named section, even when that value is empty.
std::string read_install_ini_value(std::string_view key);

std::string ini_root_path_install();
std::string ini_root_path_data();

} // namespace vomar
