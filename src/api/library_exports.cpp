// The exports that the library answers itself: memory, its version and the platform's paths.
#include "api/core_entry.h"
#include "api/host_heap.h"
#include "loader/dylib_loader.h"
#include "loader/exception_barrier.h"
#include "vomar_api.h"

using namespace vomar;

void* vo_api_malloc(int32_t size) {
    return size > 0 ? allocate_block(static_cast<std::size_t>(size)) : nullptr;
}

void vo_api_free(void* block) {
    release_block(block);
}

char* vo_api_version() {
    return copy_out(quor_lib_version());
}

const char* quor_lib_version() {
    return "3.1.250506201827";
}

char* vo_api_path_version() {
    std::string_view path;
    return copy_out(completes([&] { path = current_version_path(); }) ? path : "");
}

char* vo_api_path_data() {
    // Kept for compatibility: without a platform, two lookups are two load attempts.
    const core_entry<decltype(vo_api_path_data)> core_path{"vo_api_path_data"};
    const core_entry<decltype(vo_api_free)> core_free{"vo_api_free"};
    if (!core_path || !core_free) {
        return copy_out("");
    }
    char* path = core_path.call();
    char* copy = copy_out(path != nullptr ? path : "");
    core_free.call(path); // Kept for compatibility: the core gets a null back as well.
    return copy;
}

char* vo_api_path_os_libs() {
    return copy_out("");
}

void* vo_api_dylib_hollrune() {
    HMODULE module = nullptr;
    return completes([&] { module = loaded_hollrune_module(); }) ? module : nullptr;
}
