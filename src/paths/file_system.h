// Files and folders by UTF-8 path. Every path is normalised before use, and a failure is null, ""
// or false.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace vomar {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_stream = std::unique_ptr<std::FILE, file_closer>;

// Opens with an fopen mode, and denies other openers nothing.
file_stream open_file_utf8(std::string_view path, std::string_view mode);

// A handle, for the caller to close, whose every write goes to the end of the file. Creates a
// missing file, and lets others read and write it.
HANDLE open_for_append(std::string_view path);

// Every byte of the file, or "" unless all of it could be read.
std::string read_file_all(std::string_view path);

bool is_file(std::string_view path);
bool is_dir(std::string_view path);

// Appends the paths of the entries of `dir`, `depth` levels down, in the order Windows gives them.
// A folder ends in '/' and follows its own entries. False when `dir` could not be searched.
bool list_dir_entries(int depth, std::string_view dir, std::vector<std::string>* out);

// Creates the folder and its missing parents, and stops at the first level that cannot be had.
bool make_dirs(std::string_view path);

} // namespace vomar
