// The payment and utility exports: each is one entry point of the core, and a fallback.
#include "api/core_entry.h"
#include "vomar_api.h"

using namespace vomar;

void tarnex_get_biztid(void* ctx, int32_t opaque, string_callback callback) {
    if (const core_entry<decltype(tarnex_get_biztid)> entry{"tarnex_get_biztid"}) {
        entry.call(ctx, opaque, callback);
    } else if (callback != nullptr) {
        callback(ctx, "");
    }
}

void tarnex_payment_sign(void* ctx, int32_t opaque1, const void* opaque2, const void* opaque3,
                         string_callback callback) {
    if (const core_entry<decltype(tarnex_payment_sign)> entry{"tarnex_payment_sign"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, callback);
    } else if (callback != nullptr) {
        callback(ctx, "");
    }
}

void tarnex_report_transaction_data(void* ctx, int32_t opaque1, const void* opaque2,
                                    status_callback callback) {
    if (const core_entry<decltype(tarnex_report_transaction_data)> entry{
            "tarnex_report_transaction_data"}) {
        entry.call(ctx, opaque1, opaque2, callback);
    } else if (callback != nullptr) {
        callback(ctx, -100);
    }
}

void quor_json_get_string(void* ctx, const void* opaque1, const void* opaque2,
                          string_callback callback) {
    if (const core_entry<decltype(quor_json_get_string)> entry{"quor_json_get_string"}) {
        entry.call(ctx, opaque1, opaque2, callback);
    } else if (callback != nullptr) {
        callback(ctx, "");
    }
}

void quor_json_set_string(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                          string_callback callback) {
    if (const core_entry<decltype(quor_json_set_string)> entry{"quor_json_set_string"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, callback);
    } else if (callback != nullptr) {
        callback(ctx, "");
    }
}

void quor_json_set_json(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                        string_callback callback) {
    if (const core_entry<decltype(quor_json_set_json)> entry{"quor_json_set_json"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, callback);
    } else if (callback != nullptr) {
        callback(ctx, "");
    }
}

void quor_mivet_init_for_test(void* ctx, const void* opaque1, const void* opaque2,
                              const void* opaque3, string_callback callback) {
    if (const core_entry<decltype(quor_mivet_init_for_test)> entry{"quor_mivet_init_for_test"}) {
        entry.call(ctx, opaque1, opaque2, opaque3, callback);
    } else if (callback != nullptr) {
        callback(ctx, "");
    }
}

void quor_thread_run_task(void* ctx, task_function task) {
    if (const core_entry<decltype(quor_thread_run_task)> entry{"quor_thread_run_task"}) {
        entry.call(ctx, task);
    } else if (task != nullptr) {
        task(ctx);
    }
}

void quor_thread_await_sleep_for(int32_t opaque) {
    if (const core_entry<decltype(quor_thread_await_sleep_for)> entry{
            "quor_thread_await_sleep_for"}) {
        entry.call(opaque);
    }
}

uint8_t quor_is_on_quor_thread_env() {
    const core_entry<decltype(quor_is_on_quor_thread_env)> entry{"quor_is_on_quor_thread_env"};
    return entry ? entry.call() : 0;
}

void quor_write_local_log(const void* opaque1, const void* opaque2, int32_t opaque3,
                          const void* opaque4, const void* opaque5) {
    if (const core_entry<decltype(quor_write_local_log)> entry{"quor_write_local_log"}) {
        entry.call(opaque1, opaque2, opaque3, opaque4, opaque5);
    }
}

uint8_t vo_api_set_isv_lan(int32_t opaque) {
    const core_entry<decltype(vo_api_set_isv_lan)> entry{"vo_api_set_isv_lan"};
    return entry ? entry.call(opaque) : 0;
}
