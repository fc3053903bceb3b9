#include "paths/normalize.h"

#include <algorithm>
#include <cstring>

namespace vomar {
namespace {

// How much of `path` is left once its last segment, which has just ended, is resolved.
// Only a segment whose opening '/' stands at or after `floor` can be removed by a "..": never the
// first one, which may be a drive.
std::size_t resolved_length(std::string_view path, std::size_t floor) {
    if (path == "." || path.ends_with("/.")) {
        return path.size() - 1;
    }
    if (path.ends_with("/..")) {
        const std::string_view parent = path.substr(0, path.size() - 3);
        const std::size_t slash = parent.rfind('/');
        if (slash != std::string_view::npos && slash >= floor && !parent.ends_with("/..")) {
            return slash + 1;
        }
    }
    return path.size();
}

} // namespace

std::size_t normalize_path_chars(const char* input, std::size_t count, char* output) {
    if (input == nullptr) {
        return 0;
    }
    if (count == 0) {
        count = std::strlen(input);
    }

    std::size_t length = 0;
    std::size_t floor = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (input[i] != '/' && input[i] != '\\') {
            output[length++] = input[i];
            continue;
        }
        // Kept for compatibility: the two separators that open a share path collapse as well.
        const std::string_view so_far(output, length);
        if (so_far.ends_with('/') || (so_far.empty() && i > 0)) {
            continue;
        }
        if (const std::size_t kept = resolved_length(so_far, floor); kept < length) {
            std::fill(output + kept, output + length, '\0');
            length = kept;
            continue;
        }
        output[length++] = '/';
        // Kept for compatibility: the segment after a leading ".." stays, as in "../a/../b".
        if (so_far == ".." || so_far == "/..") {
            floor = length;
        }
    }
    return length;
}

std::string normalize_path(std::string_view path) {
    std::string normal(path);
    normal.resize(normalize_path_chars(normal.data(), normal.size(), normal.data()));
    normal.resize(std::strlen(normal.c_str()));
    return normal;
}

std::string normalize_dir_path(std::string_view path) {
    std::string dir = normalize_path(path);
    if (!dir.empty() && !dir.ends_with('/')) {
        dir += '/';
    }
    return dir;
}

std::string library_file_name(std::string_view base_name) {
    return std::string(base_name) + ".dll";
}

} // namespace vomar
