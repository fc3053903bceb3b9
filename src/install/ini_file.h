// A plain ini reader: "key = value", "[section]" and "; comment" lines, compared as bytes. There
// are no quotes, escapes or inline comments, and no line is an error.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vomar {

struct ini_entry {
    // Never null. Shared, so that a long name over many entries is not stored once for each.
    std::shared_ptr<const std::string> section;
    std::string key;
    std::string value;
};

std::string trim_ascii_space(std::string_view text);

// The next line without its LF or CR LF; "" at the end, and for a line cut short by a read error.
std::string read_line(std::FILE* stream);

// Every assignment in file order, duplicates included; none when the file cannot be opened.
std::vector<ini_entry> parse_ini_file(std::string_view path);

} // namespace vomar
