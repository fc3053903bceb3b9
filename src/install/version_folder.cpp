#include "install/version_folder.h"

#include "paths/file_system.h"
#include "paths/normalize.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace vomar {
namespace {

// Kept for compatibility: this one file marks a version folder, though loading needs two others.
bool is_version_folder(const std::string& dir) {
    return is_file(dir + library_file_name("vomar_enter")) && is_version_ready(dir);
}

std::string_view folder_name(std::string_view dir) {
    dir.remove_suffix(1);
    return dir.substr(dir.rfind('/') + 1);
}

} // namespace

std::optional<version_entry> parse_version_name(std::string_view name) {
    version_entry entry{std::string(name), {}};
    std::string_view rest = name.substr(0, name.find_first_not_of("0123456789."));
    while (!rest.empty()) {
        const std::string_view digits = rest.substr(0, rest.find('.'));
        std::int64_t number = 0; // Stays 0 where there are no digits.
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (result.ec == std::errc::result_out_of_range) {
            return std::nullopt;
        }
        entry.numbers.push_back(number);
        rest.remove_prefix(std::min(digits.size() + 1, rest.size()));
    }
    return entry;
}

bool is_version_ready(const std::string& version_dir) {
    return !is_file(version_dir + ".version_updating");
}

std::string find_newest_version(std::string_view root) {
    std::vector<std::string> entries;
    list_dir_entries(1, normalize_dir_path(root), &entries);

    version_entry newest;
    for (const std::string& path : entries) {
        if (!path.ends_with('/') || !is_version_folder(path)) {
            continue;
        }
        // Of two equal versions, the one listed later wins.
        std::optional<version_entry> candidate = parse_version_name(folder_name(path));
        if (candidate && candidate->numbers >= newest.numbers) {
            newest = std::move(*candidate);
        }
    }
    return newest.name;
}

} // namespace vomar
