// Where the platform is installed. Nothing is remembered: each call looks afresh.
#pragma once

#include <string>

namespace vomar {

// The newest usable version folder of the first install root that has one, or "".
// Relative when that root is.
std::string resolve_version_path();

// The folder named by the first word of ".vomar_install", or "".
std::string read_old_install_root();

} // namespace vomar
