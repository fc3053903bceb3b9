// Stands in for the platform's closed libraries. STAND_IN_NAME names the build, and the HAS_*
// switches choose its entry points. The signatures are spelled out here rather than taken from
// vomar_api.h, so that a mistake in the header cannot cancel itself out.
//
// With an observer, an entry point only tells it, and the test plays the platform's part.
// Without one (the demo, the benchmark), a request succeeds at once.
#include "stand_in/observer.h"

#include <array>

#include <windows.h>

namespace {

using ptr = const void*;
using i32 = std::int32_t;
using result_callback = void (*)(ptr, i32, const char*, const char*, const char*);

struct record {
    i32 status;
    const char *code, *message, *data;
};
using record_callback = void (*)(ptr, const record*);

auto* const observer = reinterpret_cast<observer_function*>(
    reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "stand_in_observer")));

template <typename... Arguments>
word tell(const char* event, Arguments... arguments) {
    const std::array<word, sizeof...(arguments)> words{to_word(arguments)...};
    return observer != nullptr ? observer(event, words.data(), words.size()) : 0;
}

const struct lifetime {
    lifetime() { tell("load " STAND_IN_NAME); }
    ~lifetime() { tell("unload " STAND_IN_NAME); }
} announcer;

template <typename... Arguments>
void request(const char* name, result_callback callback, ptr ctx, Arguments... arguments) {
    tell(name, ctx, arguments..., callback);
    if (observer == nullptr && callback != nullptr) {
        callback(ctx, 0, "OK", "answered by the stand-in", name);
    }
}

// A null first value leaves the request open.
template <typename... Arguments>
void request(const char* name, record_callback callback, ptr ctx, ptr first, Arguments... rest) {
    tell(name, ctx, first, rest..., callback);
    if (observer == nullptr && first != nullptr) {
        const record result{0, "OK", "answered by the stand-in", name};
        callback(ctx, &result);
    }
}

} // namespace

// clang-format off
#ifdef HAS_FEW
EXPORTED void quor_init(ptr x, ptr a, ptr b, ptr c, ptr aux, result_callback f) { request(__func__, f, x, a, b, c, aux); }
EXPORTED void quor_json_set_string(ptr x, ptr a, ptr b, ptr c, ptr f) { tell(__func__, x, a, b, c, f); }
EXPORTED word vo_api_path_data() { return tell(__func__); }
#endif

#ifdef HAS_REST
EXPORTED void quor_start_service(ptr x, ptr a, ptr b, ptr c, ptr aux, result_callback f) { request(__func__, f, x, a, b, c, aux); }
EXPORTED void quor_stop_service(ptr x, ptr a, ptr b, ptr c, ptr aux, result_callback f) { request(__func__, f, x, a, b, c, aux); }
EXPORTED void quor_stop_fenro(ptr x, ptr a, ptr b, ptr aux, result_callback f) { request(__func__, f, x, a, b, aux); }
EXPORTED void quor_get_meta_info(ptr x, ptr a, ptr b, ptr aux, result_callback f) { request(__func__, f, x, a, b, aux); }
EXPORTED void quor_call(ptr x, ptr a, ptr b, ptr c, ptr d, result_callback f) { request(__func__, f, x, a, b, c, d); }
EXPORTED void quor_json_get_string(ptr x, ptr a, ptr b, ptr f) { tell(__func__, x, a, b, f); }
EXPORTED void quor_json_set_json(ptr x, ptr a, ptr b, ptr c, ptr f) { tell(__func__, x, a, b, c, f); }
EXPORTED void quor_mivet_init_for_test(ptr x, ptr a, ptr b, ptr c, ptr f) { tell(__func__, x, a, b, c, f); }
EXPORTED void quor_thread_run_task(ptr x, ptr f) { tell(__func__, x, f); }
EXPORTED void quor_thread_await_sleep_for(i32 n) { tell(__func__, n); }
EXPORTED void quor_write_local_log(ptr a, ptr b, i32 n, ptr c, ptr d) { tell(__func__, a, b, n, c, d); }
EXPORTED void tarnex_get_biztid(ptr x, i32 n, ptr f) { tell(__func__, x, n, f); }
EXPORTED void tarnex_payment_sign(ptr x, i32 n, ptr a, ptr b, ptr f) { tell(__func__, x, n, a, b, f); }
EXPORTED void tarnex_report_transaction_data(ptr x, i32 n, ptr a, ptr f) { tell(__func__, x, n, a, f); }
EXPORTED void vo_api_free(ptr block) { tell(__func__, block); }
EXPORTED std::uint8_t vo_api_set_isv_lan(i32 n) { return tell(__func__, n) & 0xFF; }
EXPORTED std::uint8_t quor_is_on_quor_thread_env() { return tell(__func__) & 0xFF; }
#endif

#ifdef HAS_LEGACY
EXPORTED void enter_vomar_init(ptr x, ptr a, ptr b, ptr c, record_callback f) { request(__func__, f, x, a, b, c); }
EXPORTED void enter_vomar_start_service(ptr x, ptr a, ptr b, ptr c, record_callback f) { request(__func__, f, x, a, b, c); }
EXPORTED void enter_vomar_stop_fenro(ptr x, ptr a, ptr b, record_callback f) { request(__func__, f, x, a, b); }
EXPORTED void enter_vomar_get_meta_info(ptr x, ptr a, ptr b, record_callback f) { request(__func__, f, x, a, b); }
#endif
// clang-format on
