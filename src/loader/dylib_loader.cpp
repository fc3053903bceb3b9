#include "loader/dylib_loader.h"

#include "install/api_log.h"
#include "install/install_root.h"
#include "loader/current_dir_switch.h"
#include "loader/load_library.h"
#include "paths/file_system.h"
#include "paths/normalize.h"
#include "paths/process_folders.h"

#include <memory>
#include <mutex>

namespace vomar {
namespace {

// A relative folder would name another one once the current folder is switched.
std::string absolute_version_path() {
    std::string dir = resolve_version_path();
    const bool is_final = dir.empty() || dir.starts_with('/') || dir.compare(1, 2, ":/") == 0;
    return is_final ? dir : full_path(dir);
}

} // namespace

// Holds the loader's mutex, and records which thread does.
class dylib_loader::attempt_lock {
public:
    explicit attempt_lock(dylib_loader& loader)
        : lock(loader.mutex), holder(loader.loading_thread) {
        holder = GetCurrentThreadId();
    }
    ~attempt_lock() { holder = 0; }

private:
    std::scoped_lock<slim_mutex> lock;
    std::atomic<DWORD>& holder;
};

bool dylib_loader::attempt_load() {
    if (is_loading_thread()) {
        return false;
    }
    // The lock covers resolving and logging too: both may use paths that are relative to the
    // current folder, which another thread's attempt would switch.
    const attempt_lock lock(*this);
    if (loaded) {
        return true;
    }
    const std::string dir = absolute_version_path();
    if (dir.empty()) {
        write_api_log("#### ERROR: path version invalid! please check install.");
        return false;
    }

    std::string hollrune_error;
    std::string core_error;
    {
        const current_dir_switch inside_version_folder(dir);
        version_path = dir;
        // Kept for compatibility: what an earlier attempt loaded stays, whatever its folder.
        if (hollrune_module == nullptr) {
            hollrune_module = load_dylib(dir + library_file_name("hollrune-x64"), hollrune_error);
        }
        if (core_module == nullptr) {
            // Kept for compatibility: the first file is loaded but never called, and may fail.
            load_dylib(dir + library_file_name("vomar_enter"), core_error);
            core_module = load_dylib(dir + library_file_name("vomar_enter-x64"), core_error);
        }
    }

    if (hollrune_module == nullptr) {
        write_api_log(hollrune_error);
    }
    if (core_module == nullptr) {
        write_api_log(core_error);
    }
    loaded = hollrune_module != nullptr && core_module != nullptr;
    return loaded;
}

HMODULE dylib_loader::load_dylib(const std::string& path, std::string& error) {
    if (!is_file(path)) {
        error = "#### ERROR: dylib NOT exist! path=" + path;
        return nullptr;
    }
    HMODULE module = load_library_utf8(path);
    if (module == nullptr) {
        error = "#### ERROR: dylib load failed! path=" + path;
    }
    return module;
}

dylib_loader& create_dylib_loader() {
    auto loader = std::make_unique<dylib_loader>();
    dylib_loader* first = nullptr;
    return dylib_loader_ptr.compare_exchange_strong(first, loader.get()) ? *loader.release()
                                                                         : *first;
}

HMODULE loaded_hollrune_module() {
    dylib_loader& loader = dylib_loader_instance();
    return loader.ensure_loaded() ? loader.hollrune_module.load() : nullptr;
}

std::string_view current_version_path() {
    dylib_loader& loader = dylib_loader_instance();
    return loader.ensure_loaded() ? loader.version_path : std::string_view();
}

} // namespace vomar
