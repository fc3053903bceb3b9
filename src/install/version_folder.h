// An install root holds one folder for each version of the platform, named by dotted numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vomar {

struct version_entry {
    std::string name;
    std::vector<std::int64_t> numbers;
};

// Reads the numbers that `name` begins with: "2.0-beta" has (2, 0), "1..2" has (1, 0, 2) and
// "ver2" has none. Gives nothing when a number is too large to hold.
std::optional<version_entry> parse_version_name(std::string_view name);

// False while the folder is marked as being updated.
bool is_version_ready(const std::string& version_dir);

// The bare name of the newest usable version folder directly in `root`, or "".
std::string find_newest_version(std::string_view root);

} // namespace vomar
