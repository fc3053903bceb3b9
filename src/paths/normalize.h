// Inside the library a path is UTF-8 with '/' as its separator, a folder path ends in '/', and ""
// means "no path". These functions work on the text alone and never look at the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vomar {

// Writes the normal form of `input` to `output` and returns its length. A `count` of 0 means that
// `input` ends at its first NUL. `output` needs room for the input, and may be the input itself.
std::size_t normalize_path_chars(const char* input, std::size_t count, char* output);

// Unifies and collapses separators, drops "./" and resolves "name/../"; the result ends at its
// first NUL. A final "." or ".." stays, and so does a ".." that is left for Windows to resolve.
std::string normalize_path(std::string_view path);

// normalize_path, closed with '/' unless it is empty.
std::string normalize_dir_path(std::string_view path);

std::string library_file_name(std::string_view base_name);

} // namespace vomar
