#include "layer.h"

#include "support/disk.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

#include <dlfcn.h>
#include <share.h>
#include <shlobj.h>
#include <unistd.h>
#include <windows.h>

namespace fs = std::filesystem;

std::function<bool(std::string_view, const std::string&)> layer::should_fail;
std::optional<std::size_t> layer::read_error_after;
std::wstring layer::exe_name = L"C:\\host\\host.exe";

namespace {

bool fails(std::string_view call, const std::string& argument = {}) {
    return layer::should_fail && layer::should_fail(call, argument);
}

// A wchar_t holds a whole code point here. Ill-formed bytes become U+FFFD, as on Windows.
std::wstring widen(std::string_view text) {
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int ones = std::countl_one(lead);
        int missing = ones == 0 ? 0 : ones - 1;
        wchar_t point = lead & (0x7F >> ones);
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80 && ones <= 4; --missing) {
            point = point << 6 | (text[i++] & 0x3F);
        }
        wide += missing > 0 || ones == 1 || point > 0x10FFFF ? L'\uFFFD' : point;
    }
    return wide;
}

std::string narrow(std::wstring_view wide) {
    std::string text;
    for (const wchar_t point : wide) {
        int rest = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        text += static_cast<char>((rest == 0 ? 0 : 0xFF80 >> rest) | point >> 6 * rest);
        while (rest-- > 0) {
            text += static_cast<char>(0x80 | (point >> 6 * rest & 0x3F));
        }
    }
    return text;
}

template <typename Text>
int give_converted(const Text& text, typename Text::value_type* out, int size) {
    return static_cast<int>(size == 0 ? text.size() : text.copy(out, static_cast<unsigned>(size)));
}

// The length when the path fits; else the size that it needs, and nothing is written.
DWORD give_path(const std::string& path, wchar_t* out, DWORD size) {
    const std::wstring wide = widen(path);
    if (wide.size() >= size) {
        return static_cast<DWORD>(wide.size() + 1);
    }
    std::copy_n(wide.c_str(), wide.size() + 1, out);
    return static_cast<DWORD>(wide.size());
}

struct scratch_drives {
    scratch_drives() {
        if (mkdtemp(root.data()) == nullptr) {
            std::abort();
        }
        fs::create_directories(root + "/C:/scratch-drive");
        fs::create_directories(root + "/srv/share");
    }
    ~scratch_drives() { fs::remove_all(root); }

    std::string root = fs::temp_directory_path() / "vomar-test-XXXXXX";
} const drives;

std::mutex current_dir_mutex;
std::string current_dir = "C:\\";
thread_local DWORD error_mode = 0;

// The length of "C:" or of "\\srv\share" at the start of a full path.
std::size_t volume_length(const std::string& path) {
    return path[0] != '\\' ? 2 : std::min(path.find('\\', path.find('\\', 2) + 1), path.size());
}

std::string with_separator(std::string path, char separator) {
    std::ranges::replace(path, separator == '/' ? '\\' : '/', separator);
    return path;
}

// Makes a path full the way Windows does: by its text alone.
std::string resolve(std::string path) {
    path = with_separator(path, '\\');
    const bool has_drive = path.size() >= 2 && path[1] == ':';
    if (!path.starts_with("\\\\") && !(has_drive && path[2] == '\\')) {
        const std::scoped_lock lock(current_dir_mutex);
        path = path.starts_with('\\') ? current_dir.substr(0, volume_length(current_dir)) + path
                                      : current_dir + '\\' + path.substr(has_drive ? 2 : 0);
    }
    const std::size_t volume = volume_length(path);
    const fs::path rest = '/' + with_separator(path.substr(volume), '/');
    return path.substr(0, volume) + with_separator(rest.lexically_normal(), '\\');
}

// Where the call should look, or an empty path when it is to fail.
fs::path target(std::string_view call, const wchar_t* path) {
    const std::string text = narrow(path);
    return fails(call, text) || text.empty() ? fs::path() : on_disk(text);
}

DWORD attributes_of(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return error ? INVALID_FILE_ATTRIBUTES : is_directory(status) ? FILE_ATTRIBUTE_DIRECTORY : 0;
}

struct folder_search {
    fs::path folder;
    std::set<std::string> names{".", ".."};
};

std::FILE* failing_after(std::size_t good_bytes, std::FILE* file) {
    using state = std::pair<std::FILE*, std::size_t>;
    cookie_io_functions_t functions{};
    functions.read = [](void* cookie, char* out, std::size_t size) -> ssize_t {
        auto& [source, left] = *static_cast<state*>(cookie);
        if (left == 0) {
            errno = EIO;
            return -1;
        }
        const std::size_t count = std::fread(out, 1, std::min(size, left), source);
        left -= count;
        return static_cast<ssize_t>(count);
    };
    functions.close = [](void* cookie) {
        return std::fclose(std::unique_ptr<state>(static_cast<state*>(cookie))->first);
    };
    return fopencookie(new state(file, good_bytes), "r", functions);
}

HMODULE open_library(const fs::path& file, int flags = 0) {
    return file.empty() ? nullptr : static_cast<HMODULE>(dlopen(file.c_str(), RTLD_NOW | flags));
}

} // namespace

fs::path on_disk(const std::string& path) {
    const std::string full = with_separator(resolve(path), '/');
    return full.starts_with("Z:") ? full.substr(2) : drives.root + '/' + full;
}

int MultiByteToWideChar(unsigned, DWORD, const char* text, int count, wchar_t* out, int size) {
    return give_converted(widen({text, text + count}), out, size);
}

int WideCharToMultiByte(unsigned, DWORD, const wchar_t* text, int count, char* out, int size,
                        const char*, BOOL*) {
    return give_converted(narrow({text, text + count}), out, size);
}

std::FILE* _wfsopen(const wchar_t* path, const wchar_t* mode, int) {
    const fs::path file = target("_wfsopen", path);
    if (attributes_of(file) == FILE_ATTRIBUTE_DIRECTORY) {
        return nullptr;
    }
    std::FILE* stream = std::fopen(file.c_str(), narrow(mode).c_str());
    return stream != nullptr && layer::read_error_after
               ? failing_after(*layer::read_error_after, stream)
               : stream;
}

// Only ever for appending.
HANDLE CreateFileW(const wchar_t* path, DWORD, DWORD, void*, DWORD, DWORD, HANDLE) {
    std::FILE* file = std::fopen(target("CreateFileW", path).c_str(), "a");
    return file != nullptr ? file : INVALID_HANDLE_VALUE;
}

BOOL WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* written, void*) {
    if (fails("WriteFile", {static_cast<const char*>(bytes), count})) {
        return FALSE;
    }
    *written = static_cast<DWORD>(write(fileno(static_cast<std::FILE*>(file)), bytes, count));
    return *written == count;
}

BOOL CloseHandle(HANDLE file) {
    return std::fclose(static_cast<std::FILE*>(file)) == 0;
}

DWORD GetFileAttributesW(const wchar_t* path) {
    return attributes_of(target("GetFileAttributesW", path));
}

BOOL CreateDirectoryW(const wchar_t* path, void*) {
    std::error_code error;
    return fs::create_directory(target("CreateDirectoryW", path), error);
}

HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* entry) {
    const fs::path files = target("FindFirstFileW", pattern);
    const fs::path folder = files.parent_path();
    if (files.filename() != "*.*" || attributes_of(folder) != FILE_ATTRIBUTE_DIRECTORY) {
        return INVALID_HANDLE_VALUE;
    }
    auto* search = new folder_search{folder};
    for (const auto& file : fs::directory_iterator(folder)) {
        search->names.insert(file.path().filename());
    }
    FindNextFileW(search, entry);
    return search;
}

BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry) {
    auto& [folder, names] = *static_cast<folder_search*>(search);
    if (names.empty()) {
        return FALSE;
    }
    const std::string name = names.extract(names.begin()).value();
    entry->dwFileAttributes = attributes_of(folder / name);
    give_path(name, entry->cFileName, MAX_PATH);
    return true;
}

BOOL FindClose(HANDLE search) {
    delete static_cast<folder_search*>(search);
    return true;
}

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* out) {
    if (fails("GetCurrentDirectoryW")) {
        return 0;
    }
    const std::scoped_lock lock(current_dir_mutex);
    return give_path(current_dir, out, size);
}

BOOL SetCurrentDirectoryW(const wchar_t* path) {
    if (attributes_of(target("SetCurrentDirectoryW", path)) != FILE_ATTRIBUTE_DIRECTORY) {
        return FALSE;
    }
    std::string dir = resolve(narrow(path));
    if (dir.size() > 3 && dir.ends_with('\\')) {
        dir.pop_back();
    }
    const std::scoped_lock lock(current_dir_mutex);
    current_dir = dir;
    return true;
}

DWORD GetFullPathNameW(const wchar_t* path, DWORD size, wchar_t* out, wchar_t**) {
    return target("GetFullPathNameW", path).empty() ? 0
                                                    : give_path(resolve(narrow(path)), out, size);
}

std::int32_t SHGetFolderPathW(void*, int csidl, HANDLE, DWORD, wchar_t* out) {
    const std::string dir = csidl == CSIDL_PROFILE ? profile_dir : app_data_dir;
    if (fails("SHGetFolderPathW", dir)) {
        return -1;
    }
    give_path(with_separator(dir.substr(0, dir.size() - 1), '\\'), out, MAX_PATH);
    return 0;
}

HMODULE LoadLibraryW(const wchar_t* path) {
    return open_library(target("LoadLibraryW", path));
}

HMODULE LoadLibraryExW(const wchar_t* path, HANDLE, DWORD flags) {
    return open_library(target("LoadLibraryExW " + std::to_string(flags), path));
}

HMODULE GetModuleHandleW(const wchar_t* path) {
    return path == nullptr ? static_cast<HMODULE>(dlopen(nullptr, RTLD_NOW))
                           : open_library(on_disk(narrow(path)), RTLD_NOLOAD);
}

DWORD GetModuleFileNameW(HMODULE, wchar_t* out, DWORD size) {
    out[layer::exe_name.copy(out, size - 1)] = L'\0';
    return std::min(static_cast<DWORD>(layer::exe_name.size()), size);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    return fails("GetProcAddress", name) ? nullptr : reinterpret_cast<FARPROC>(dlsym(module, name));
}

void AcquireSRWLockExclusive(SRWLOCK* lock) {
    fails("lock"); // Only announced: this call has no way to fail.
    lock->lock();
}

void ReleaseSRWLockExclusive(SRWLOCK* lock) {
    lock->unlock();
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}

DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(gettid());
}

DWORD GetThreadErrorMode() {
    return error_mode;
}

BOOL SetThreadErrorMode(DWORD mode, DWORD*) {
    error_mode = mode;
    return true;
}

int localtime_s(std::tm* out, const std::time_t* time) {
    return localtime_r(time, out) == nullptr ? errno : 0;
}

// The native library, and nothing else, is linked so that these two take the runtime's place.
extern "C" {

void* __wrap__Znwm(std::size_t size) {
    return fails("new") ? throw std::bad_alloc() : ::operator new(size);
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
    return fails("calloc") ? nullptr : std::calloc(count, size);
}
}
