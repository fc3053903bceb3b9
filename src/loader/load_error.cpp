#include "loader/load_error.h"

#include "loader/dylib_loader.h"
#include "loader/exception_barrier.h"
#include "paths/normalize.h"

#include <mutex>

namespace vomar {

std::string dylib_loader::error_text() {
    std::string path;
    if (is_loading_thread()) {
        path = version_path;
    } else {
        const std::scoped_lock lock(mutex);
        path = version_path;
    }

    if (hollrune_module == nullptr) {
        return "#### ERROR: [api] lib(hollrune) load failed. path = " + path +
               library_file_name("hollrune-x64");
    }
    if (core_module == nullptr) {
        return "#### ERROR: [api] lib(vomar_enter) load failed. path = " + path +
               library_file_name("vomar_enter-x64");
    }
    return "#### ERROR: [api] path = " + path;
}

void dylib_loader::report_error(load_error_sink sink) {
    std::string message;
    const bool built = completes([&] { message = error_text(); });
    sink(built ? message.c_str() : out_of_memory_text);
}

void report_load_error(void* ctx, quor_callback callback) {
    if (callback == nullptr) {
        return;
    }
    dylib_loader* loader = nullptr;
    if (completes([&] { loader = &dylib_loader_instance(); })) {
        loader->report_error({callback, ctx});
    } else {
        report_out_of_memory(ctx, callback);
    }
}

void report_out_of_memory(void* ctx, quor_callback callback) {
    if (callback != nullptr) {
        load_error_sink{callback, ctx}(out_of_memory_text);
    }
}

} // namespace vomar
