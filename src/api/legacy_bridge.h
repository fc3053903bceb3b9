// Bridges the two result conventions, in both directions. The caller's callback is parked under its
// ctx and the other side is given a trampoline, which passes the first answer on and drops the
// rest.
#pragma once

#include "api/callback_registry.h"
#include "api/core_entry.h"
#include "loader/load_error.h"
#include "vomar_api.h"

namespace vomar {

struct callback_pair {
    aux_callback aux; // An older core has no use for it.
    quor_callback callback;
};

// For a current host over an older core: from a record to five arguments.
extern constinit callback_registry<callback_pair> legacy_core_callbacks;
void legacy_core_trampoline(void* ctx, const vomar_result* result);

// For a legacy host: from five arguments to a record.
extern constinit callback_registry<vomar_callback> legacy_export_callbacks;
void legacy_export_trampoline(void* ctx, int32_t status, const char* code, const char* message,
                              const char* data);

void noop_aux_callback();

// Gives a legacy host the error result when its callback could not be parked.
void report_not_parked(void* ctx, vomar_callback callback);

// Calls the core's current entry point, or else its legacy one.
template <typename Export, typename... Opaque>
void forward_or_bridge(const char* symbol, const char* legacy_symbol, callback_pair host, void* ctx,
                       Opaque... opaque) {
    const core_entry<Export> current(symbol);
    if (current) {
        return current.call(ctx, opaque..., host.aux, host.callback);
    }
    if (current.out_of_memory) {
        return report_out_of_memory(ctx, host.callback);
    }
    // Kept for compatibility: without a platform, this second lookup is a second load attempt.
    const core_entry<void(void*, Opaque..., vomar_callback)> legacy(legacy_symbol);
    if (!legacy) {
        return legacy.report_missing(ctx, host.callback);
    }
    if (!legacy_core_callbacks.park(ctx, host)) {
        return report_out_of_memory(ctx, host.callback);
    }
    legacy.call(ctx, opaque..., legacy_core_trampoline);
}

// Serves a legacy export through its current counterpart.
template <typename Export, typename... Opaque>
void bridge_to(Export& current_export, vomar_callback callback, void* ctx, Opaque... opaque) {
    if (!legacy_export_callbacks.park(ctx, callback)) {
        return report_not_parked(ctx, callback);
    }
    current_export(ctx, opaque..., noop_aux_callback, legacy_export_trampoline);
}

} // namespace vomar
