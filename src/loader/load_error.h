// The error result, for a request that the core cannot serve. It goes to the callback alone, at
// once, on the calling thread, and is never logged.
#pragma once

#include "vomar_api.h"

namespace vomar {

constexpr const char* out_of_memory_text = "#### ERROR: [api] out of memory.";

constexpr vomar_result error_result(const char* message) {
    return {3, "E69001", message, ""};
}

struct load_error_sink {
    quor_callback callback; // Never null.
    void* ctx;

    void operator()(const char* message) const {
        const vomar_result result = error_result(message);
        callback(ctx, result.status, result.code, result.message, result.data);
    }
};

// Says which library did not load, and from where. Does nothing for a null callback.
void report_load_error(void* ctx, quor_callback callback);

// The same result with a static text, so that it needs no memory.
void report_out_of_memory(void* ctx, quor_callback callback);

} // namespace vomar
