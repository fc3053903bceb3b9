#include "paths/file_system.h"

#include "paths/normalize.h"
#include "paths/text_conversion.h"

#include <algorithm>
#include <array>

#include <share.h>

namespace vomar {
namespace {

struct search_closer {
    void operator()(HANDLE search) const { FindClose(search); }
};
using folder_search = std::unique_ptr<void, search_closer>;

// Empty for a path longer than any that can exist, which the system may take minutes to resolve.
std::wstring windows_path(std::string_view path) {
    constexpr std::size_t longest_path = 32'767;
    std::wstring wide = utf8_to_wide(normalize_path(path));
    if (wide.size() > longest_path) {
        wide.clear();
    }
    return wide;
}

DWORD attributes_of(std::string_view path) {
    const std::wstring wide = windows_path(path);
    return wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
}

bool create_dir(std::string_view path) {
    const std::wstring wide = windows_path(path);
    return !wide.empty() && CreateDirectoryW(wide.c_str(), nullptr) != FALSE;
}

} // namespace

file_stream open_file_utf8(std::string_view path, std::string_view mode) {
    const std::wstring wide = windows_path(path);
    if (wide.empty()) {
        return nullptr;
    }
    return file_stream(_wfsopen(wide.c_str(), utf8_to_wide(mode).c_str(), _SH_DENYNO));
}

HANDLE open_for_append(std::string_view path) {
    const std::wstring wide = windows_path(path);
    if (wide.empty()) {
        return nullptr;
    }
    HANDLE file = CreateFileW(wide.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file != INVALID_HANDLE_VALUE ? file : nullptr;
}

std::string read_file_all(std::string_view path) {
    const file_stream file = open_file_utf8(path, "rb");
    if (!file) {
        return {};
    }
    std::string content;
    std::array<char, 256> chunk{};
    std::size_t count = 0;
    do {
        count = std::fread(chunk.data(), 1, chunk.size(), file.get());
        content.append(chunk.data(), count);
    } while (count == chunk.size());

    if (std::ferror(file.get()) != 0 || std::feof(file.get()) == 0) {
        return {};
    }
    return content;
}

bool is_file(std::string_view path) {
    const DWORD attributes = attributes_of(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool is_dir(std::string_view path) {
    const DWORD attributes = attributes_of(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// NOLINTNEXTLINE(misc-no-recursion): one level for each level of folders
bool list_dir_entries(int depth, std::string_view dir, std::vector<std::string>* out) {
    if (out == nullptr || depth == 0 || !is_dir(dir)) {
        return false;
    }
    const std::string base = normalize_dir_path(dir);
    WIN32_FIND_DATAW entry{};
    HANDLE handle = FindFirstFileW(utf8_to_wide(base + "*.*").c_str(), &entry);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const folder_search search(handle);
    do {
        const std::string name = wide_to_multibyte(CP_UTF8, entry.cFileName);
        if (name.empty() || name == "." || name == "..") {
            continue;
        }
        std::string path = base + name;
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            path += '/';
            list_dir_entries(depth < 0 ? depth : depth - 1, path, out);
        }
        out->push_back(normalize_path(path));
    } while (FindNextFileW(search.get(), &entry) != FALSE);
    return true;
}

bool make_dirs(std::string_view path) {
    const std::string dir = normalize_dir_path(path);
    // Each level is resolved from the start, so thousands of "../" would stall the host.
    // No path that fits MAX_PATH has more levels than this.
    if (std::count(dir.begin(), dir.end(), '/') > MAX_PATH / 2) {
        return false;
    }
    for (auto end = dir.find('/'); end != std::string::npos; end = dir.find('/', end + 1)) {
        const std::string_view level(dir.data(), end + 1);
        // The second look is for somebody else who created the level in the meantime.
        if (!is_dir(level) && !create_dir(level) && !is_dir(level)) {
            return false;
        }
    }
    return true;
}

} // namespace vomar
