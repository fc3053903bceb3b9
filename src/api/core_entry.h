#pragma once

#include "loader/dylib_loader.h"
#include "loader/exception_barrier.h"
#include "loader/load_error.h"
#include "loader/load_library.h"

namespace vomar {

// The frame of every forwarded call: load the platform if need be, then look one entry point up by
// name. Nothing is remembered between calls. Giving `decltype(an export)` as `Function` has the
// compiler check the forwarded arguments against the public header.
template <typename Function>
struct core_entry {
    explicit core_entry(const char* symbol) noexcept {
        out_of_memory = !completes(
            [&] { call = reinterpret_cast<Function*>(find_symbol(loaded_core_module(), symbol)); });
    }

    explicit operator bool() const { return call != nullptr; }

    // The fallback for a result callback.
    void report_missing(void* ctx, quor_callback callback) const {
        if (out_of_memory) {
            report_out_of_memory(ctx, callback);
        } else {
            report_load_error(ctx, callback);
        }
    }

    Function* call = nullptr;
    bool out_of_memory = false;
};

} // namespace vomar
