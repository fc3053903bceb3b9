// The exports that start, stop and call the platform's services.
#include "api/core_entry.h"
#include "api/legacy_bridge.h"
#include "vomar_api.h"

using namespace vomar;

void quor_init(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
               aux_callback aux, quor_callback callback) {
    forward_or_bridge<decltype(quor_init)>("quor_init", "enter_vomar_init", {aux, callback}, ctx,
                                           opaque1, opaque2, opaque3);
}

void quor_start_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                        aux_callback aux, quor_callback callback) {
    forward_or_bridge<decltype(quor_start_service)>("quor_start_service",
                                                    "enter_vomar_start_service", {aux, callback},
                                                    ctx, opaque1, opaque2, opaque3);
}

void quor_stop_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                       aux_callback aux, quor_callback callback) {
    if (const core_entry<decltype(quor_stop_service)> entry{"quor_stop_service"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, aux, callback);
    } else {
        entry.report_missing(ctx, callback);
    }
}

void quor_stop_fenro(void* ctx, const void* opaque1, const void* opaque2, aux_callback aux,
                     quor_callback callback) {
    forward_or_bridge<decltype(quor_stop_fenro)>("quor_stop_fenro", "enter_vomar_stop_fenro",
                                                 {aux, callback}, ctx, opaque1, opaque2);
}

void quor_get_meta_info(void* ctx, const void* opaque1, const void* opaque2, aux_callback aux,
                        quor_callback callback) {
    forward_or_bridge<decltype(quor_get_meta_info)>(
        "quor_get_meta_info", "enter_vomar_get_meta_info", {aux, callback}, ctx, opaque1, opaque2);
}

void quor_call(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
               const void* opaque4, quor_callback callback) {
    if (const core_entry<decltype(quor_call)> entry{"quor_call"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, opaque4, callback);
    } else {
        entry.report_missing(ctx, callback);
    }
}

// Kept for compatibility: these three never try an older core's entry points.

void quor_init_without_callback(void* ctx, const void* opaque1, const void* opaque2,
                                const void* opaque3) {
    if (const core_entry<decltype(quor_init)> entry{"quor_init"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, nullptr, nullptr);
    }
}

void quor_start_service_without_callback(void* ctx, const void* opaque1, const void* opaque2,
                                         const void* opaque3) {
    if (const core_entry<decltype(quor_start_service)> entry{"quor_start_service"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, nullptr, nullptr);
    }
}

void quor_stop_service_without_callback(void* ctx, const void* opaque1, const void* opaque2,
                                        const void* opaque3) {
    if (const core_entry<decltype(quor_stop_service)> entry{"quor_stop_service"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, nullptr, nullptr);
    }
}

void vomar_init(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                vomar_callback callback) {
    bridge_to(quor_init, callback, ctx, opaque1, opaque2, opaque3);
}

void vomar_start_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                         vomar_callback callback) {
    bridge_to(quor_start_service, callback, ctx, opaque1, opaque2, opaque3);
}

void vomar_stop_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                        vomar_callback callback) {
    bridge_to(quor_stop_service, callback, ctx, opaque1, opaque2, opaque3);
}

void vomar_stop_fenro(void* ctx, const void* opaque1, const void* opaque2,
                      vomar_callback callback) {
    bridge_to(quor_stop_fenro, callback, ctx, opaque1, opaque2);
}

void vomar_get_meta_info(void* ctx, const void* opaque1, const void* opaque2,
                         vomar_callback callback) {
    bridge_to(quor_get_meta_info, callback, ctx, opaque1, opaque2);
}
