#include "api/legacy_bridge.h"

namespace vomar {
namespace {

void give_record(vomar_callback callback, void* ctx, const vomar_result& result) {
    if (callback != nullptr) {
        callback(ctx, &result);
    }
}

} // namespace

constinit callback_registry<callback_pair> legacy_core_callbacks;
constinit callback_registry<vomar_callback> legacy_export_callbacks;

void legacy_core_trampoline(void* ctx, const vomar_result* result) {
    const quor_callback callback = legacy_core_callbacks.take(ctx).callback;
    if (callback == nullptr) {
        return;
    }
    if (result == nullptr) {
        return report_load_error(ctx, callback); // The host must not be left waiting.
    }
    callback(ctx, result->status, result->code, result->message, result->data);
}

void legacy_export_trampoline(void* ctx, int32_t status, const char* code, const char* message,
                              const char* data) {
    give_record(legacy_export_callbacks.take(ctx), ctx, {status, code, message, data});
}

void noop_aux_callback() {}

void report_not_parked(void* ctx, vomar_callback callback) {
    give_record(callback, ctx, error_result(out_of_memory_text));
}

} // namespace vomar
