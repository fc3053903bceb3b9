/*
 * vomar_api-x64.dll: a host application's way in to the vomar service platform.
 *
 * Loading.   The first call that needs the platform finds the installation and loads it. During
 *            that attempt the process's current folder is the platform's version folder, and other
 *            threads' calls wait. A failed attempt is repeated by the next call.
 *
 * Fallbacks. When the platform is missing, or too old to know a call, the call gives the fallback
 *            named below. A fallback runs its callback once, on the calling thread, before the call
 *            returns. "The error result" is status 3, code "E69001", a message, and "" as data. The
 *            message names the library that did not load, or only the version folder when the
 *            platform lacks the call, or says that memory ran out.
 *
 * Threads.   Any thread may call any function, also from a callback. Outside a fallback, the
 *            platform chooses when and on which thread a callback runs: possibly before the call
 *            returns. Do not call from DllMain.
 *
 * Unloading. Never while a call is running or a request is open: the answer would crash the host.
 *            FreeLibrary closes the log, and the library may be loaded again. The platform's
 *            libraries stay loaded, and under 1 KiB of heap stays allocated for each load.
 *            At process exit the library closes and frees nothing.
 *
 * Callbacks. The library never calls a null one, but may pass it on to the platform as null. Texts
 *            and records given to a callback are valid only while it runs: copy what you keep.
 *
 * ctx.       Any value, null included; it comes back as the callback's first argument.
 *            USE A DISTINCT ctx FOR EACH OPEN REQUEST. Where the library bridges between the two
 *            result conventions, a request replaces an unanswered one with the same ctx, and the
 *            earlier callback is never called.
 *
 * opaque*.   The platform defines what these arguments mean. They reach it unread and unchanged.
 */
#ifndef VOMAR_API_H
#define VOMAR_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Callbacks ------------------------------------------------------------------------------- */

/* The result of a request. */
typedef void (*quor_callback)(void* ctx, int32_t status, const char* code, const char* message,
                              const char* data);

/* The same result in the legacy convention. */
typedef struct vomar_result {
    int32_t status;
    const char* code;
    const char* message;
    const char* data;
} vomar_result;

typedef void (*vomar_callback)(void* ctx, const vomar_result* result);

/* A function for the platform, which defines its real signature: cast yours to this type. The
 * library never calls it, and an older platform does not receive it. */
typedef void (*aux_callback)(void);

typedef void (*string_callback)(void* ctx, const char* text);
typedef void (*status_callback)(void* ctx, int32_t code);
typedef void (*task_function)(void* ctx);

/* An error here means a 32-bit target, or a #pragma pack in force around this header. */
typedef char vomar_result_layout_check[sizeof(vomar_result) == 32 &&
                                               offsetof(vomar_result, status) == 0 &&
                                               offsetof(vomar_result, code) == 8 &&
                                               offsetof(vomar_result, message) == 16 &&
                                               offsetof(vomar_result, data) == 24
                                           ? 1
                                           : -1];

/* ---- Service life cycle. Fallback: the error result. ----------------------------------------- */

/* Initialises the platform. Also served by an older platform. */
void quor_init(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
               aux_callback aux, quor_callback callback);

/* Starts a service. Also served by an older platform. */
void quor_start_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                        aux_callback aux, quor_callback callback);

/* Stops a service. Needs a current platform. */
void quor_stop_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                       aux_callback aux, quor_callback callback);

/* The platform's "stop fenro" request. Also served by an older platform. */
void quor_stop_fenro(void* ctx, const void* opaque1, const void* opaque2, aux_callback aux,
                     quor_callback callback);

/* Asks for meta information. Also served by an older platform. */
void quor_get_meta_info(void* ctx, const void* opaque1, const void* opaque2, aux_callback aux,
                        quor_callback callback);

/* Makes a generic call. Needs a current platform. */
void quor_call(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
               const void* opaque4, quor_callback callback);

/* ---- Life cycle without an answer. Needs a current platform. Fallback: nothing. -------------- */

/* quor_init with a null aux and a null callback. */
void quor_init_without_callback(void* ctx, const void* opaque1, const void* opaque2,
                                const void* opaque3);

/* quor_start_service with a null aux and a null callback. */
void quor_start_service_without_callback(void* ctx, const void* opaque1, const void* opaque2,
                                         const void* opaque3);

/* quor_stop_service with a null aux and a null callback. */
void quor_stop_service_without_callback(void* ctx, const void* opaque1, const void* opaque2,
                                        const void* opaque3);

/* ---- Life cycle in the legacy convention. Fallback: the error result, as a record. ----------- */

/* quor_init, answered at most once, with a record. */
void vomar_init(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                vomar_callback callback);

/* quor_start_service, answered at most once, with a record. */
void vomar_start_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                         vomar_callback callback);

/* quor_stop_service, answered at most once, with a record. */
void vomar_stop_service(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                        vomar_callback callback);

/* quor_stop_fenro, answered at most once, with a record. */
void vomar_stop_fenro(void* ctx, const void* opaque1, const void* opaque2, vomar_callback callback);

/* quor_get_meta_info, answered at most once, with a record. */
void vomar_get_meta_info(void* ctx, const void* opaque1, const void* opaque2,
                         vomar_callback callback);

/* ---- Device payment operations --------------------------------------------------------------- */

/* Asks for the "biztid". Fallback: the callback gets "". */
void tarnex_get_biztid(void* ctx, int32_t opaque, string_callback callback);

/* Signs a payment. Fallback: the callback gets "". */
void tarnex_payment_sign(void* ctx, int32_t opaque1, const void* opaque2, const void* opaque3,
                         string_callback callback);

/* Reports transaction data. Fallback: the callback gets -100. */
void tarnex_report_transaction_data(void* ctx, int32_t opaque1, const void* opaque2,
                                    status_callback callback);

/* ---- Platform utilities ---------------------------------------------------------------------- */

/* Reads a string from JSON. Fallback: the callback gets "". */
void quor_json_get_string(void* ctx, const void* opaque1, const void* opaque2,
                          string_callback callback);

/* Sets a string in JSON. Fallback: the callback gets "". */
void quor_json_set_string(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                          string_callback callback);

/* Sets a JSON value in JSON. Fallback: the callback gets "". */
void quor_json_set_json(void* ctx, const void* opaque1, const void* opaque2, const void* opaque3,
                        string_callback callback);

/* The platform's initialisation for tests. Fallback: the callback gets "". */
void quor_mivet_init_for_test(void* ctx, const void* opaque1, const void* opaque2,
                              const void* opaque3, string_callback callback);

/* Has the platform run a task. Fallback: the task runs at once, on the calling thread. */
void quor_thread_run_task(void* ctx, task_function task);

/* The platform's sleep. Fallback: returns at once. */
void quor_thread_await_sleep_for(int32_t opaque);

/* Whether the caller is on a thread of the platform. The result is the platform's own byte: true
 * is anything but 0. Fallback: 0. */
uint8_t quor_is_on_quor_thread_env(void);

/* Writes to the platform's log. Fallback: nothing is written anywhere. */
void quor_write_local_log(const void* opaque1, const void* opaque2, int32_t opaque3,
                          const void* opaque4, const void* opaque5);

/* Sets the platform's "isv lan". The result is the platform's own byte: true is anything but 0.
 * Fallback: 0. */
uint8_t vo_api_set_isv_lan(int32_t opaque);

/* ---- Memory, versions and paths -------------------------------------------------------------- */
/* A char* result is a new copy that the caller releases with vo_api_free, or null when no copy
 * could be made. Only the functions that name a fallback load the platform. */

/* A zero-filled block to release with vo_api_free; null for a size below 1 or without memory. */
void* vo_api_malloc(int32_t size);

/* Releases a block or a text of this library. Null is ignored. */
void vo_api_free(void* block);

/* The version of this library, not of the platform. */
char* vo_api_version(void);

/* The same version as a static text: never release it. */
const char* quor_lib_version(void);

/* The version folder of the attempt that completed the load: UTF-8, with '/' as the separator and
 * at the end. Fallback: "". */
char* vo_api_path_version(void);

/* The platform's data path, as the platform words it. Fallback: "". */
char* vo_api_path_data(void);

/* Always "". */
char* vo_api_path_os_libs(void);

/* The HMODULE of the platform's "hollrune-x64.dll". It stays the library's: never free it.
 * Fallback: null. */
void* vo_api_dylib_hollrune(void);

#ifdef __cplusplus
}
#endif

#endif /* VOMAR_API_H */
