// Every export that reaches an entry point of the core, against every kind of platform.
#include "support/host.h"

#include <optional>
#include <tuple>

namespace {

constexpr word wide_ctx = 0xFEDC'BA98'7654'3210;
constexpr word odd_boolean = 0xA5;

// An argument that no other position has and that fills its width. With `nulls`, the ctx and the
// callbacks are null.
template <typename T>
T sample(std::size_t& position, bool nulls) {
    ++position;
    if constexpr (std::is_same_v<T, int32_t>) {
        return -static_cast<int32_t>(position);
    } else if constexpr (std::is_same_v<T, const void*>) {
        return as_ctx(0x8888'0000'1111'0000 + position);
    } else {
        const std::tuple all{as_ctx(wide_ctx), &on_result, &on_record, &on_text,
                             &on_status,       &on_task,   &on_aux};
        return nulls ? nullptr : std::get<T>(all);
    }
}

struct call_made {
    std::vector<word> arguments;
    std::optional<word> result;
};

template <typename Result, typename... Arguments>
call_made call_with_samples(Result (*function)(Arguments...), [[maybe_unused]] bool nulls) {
    [[maybe_unused]] std::size_t position = 0;
    const std::tuple<Arguments...> arguments{sample<Arguments>(position, nulls)...};
    call_made made{
        std::apply([](auto... each) { return std::vector<word>{to_word(each)...}; }, arguments),
        {}};
    if constexpr (std::is_void_v<Result>) {
        std::apply(function, arguments);
    } else {
        made.result = std::apply(function, arguments);
    }
    return made;
}

struct row {
    std::string name;
    call_made (*call)(bool nulls);
    std::string fallback; // The callback's note; "result" and "record" get the error result.
    std::string symbol = name;
    std::string legacy_symbol = {};
};

#define EXPORT(name) #name, [](bool nulls) { return call_with_samples(API(name), nulls); }

const std::vector<row> rows = {
    {EXPORT(quor_init), "result", "quor_init", "enter_vomar_init"},
    {EXPORT(quor_start_service), "result", "quor_start_service", "enter_vomar_start_service"},
    {EXPORT(quor_stop_service), "result"},
    {EXPORT(quor_stop_fenro), "result", "quor_stop_fenro", "enter_vomar_stop_fenro"},
    {EXPORT(quor_get_meta_info), "result", "quor_get_meta_info", "enter_vomar_get_meta_info"},
    {EXPORT(quor_call), "result"},
    {EXPORT(quor_init_without_callback), "", "quor_init"},
    {EXPORT(quor_start_service_without_callback), "", "quor_start_service"},
    {EXPORT(quor_stop_service_without_callback), "", "quor_stop_service"},
    {EXPORT(vomar_init), "record", "quor_init", "enter_vomar_init"},
    {EXPORT(vomar_start_service), "record", "quor_start_service", "enter_vomar_start_service"},
    {EXPORT(vomar_stop_service), "record", "quor_stop_service"},
    {EXPORT(vomar_stop_fenro), "record", "quor_stop_fenro", "enter_vomar_stop_fenro"},
    {EXPORT(vomar_get_meta_info), "record", "quor_get_meta_info", "enter_vomar_get_meta_info"},
    {EXPORT(tarnex_get_biztid), "text ''"},
    {EXPORT(tarnex_payment_sign), "text ''"},
    {EXPORT(tarnex_report_transaction_data), "status -100"},
    {EXPORT(quor_json_get_string), "text ''"},
    {EXPORT(quor_json_set_string), "text ''"},
    {EXPORT(quor_json_set_json), "text ''"},
    {EXPORT(quor_mivet_init_for_test), "text ''"},
    {EXPORT(quor_thread_run_task), "task"},
    {EXPORT(quor_thread_await_sleep_for), ""},
    {EXPORT(quor_is_on_quor_thread_env), ""},
    {EXPORT(quor_write_local_log), ""},
    {EXPORT(vo_api_set_isv_lan), ""},
};

class forwarding : public machine_test, public testing::WithParamInterface<std::string> {
protected:
    const std::string core = GetParam();

    bool offers(const std::string& symbol) const {
        return (core == "current" && !symbol.empty()) ||
               (core == "older" && symbol.starts_with("enter_")) ||
               (core == "incomplete" &&
                (symbol == "quor_init" || symbol == "quor_json_set_string"));
    }

    static void expect_answer(const std::string& note, bool nulls) {
        EXPECT_EQ(take_answers(),
                  nulls || note.empty() ? texts{} : texts{std::to_string(wide_ctx) + " " + note});
    }

    void expect_fallback(const row& tested, bool nulls) const {
        const std::size_t lines_before = logged().size();
        EXPECT_EQ(tested.call(nulls).result.value_or(0), 0U);
        EXPECT_THAT(take_events(), IsEmpty());

        std::string note = tested.fallback;
        if (note == "result" || note == "record") {
            note += " " + (core == "none" ? no_companion("") : no_entry_point(version_dir));
        }
        expect_answer(note, nulls);

        const std::size_t lookups = tested.legacy_symbol.empty() ? 1 : 2;
        EXPECT_EQ(logged(), texts(core == "none" ? lines_before + lookups : 0, no_version_logged));
    }

    static void expect_forwarded(const row& tested, const std::string& symbol, bool nulls) {
        auto [expected, result] = tested.call(nulls);
        EXPECT_EQ(result.value_or(odd_boolean), odd_boolean);
        EXPECT_THAT(take_answers(), IsEmpty());
        const std::vector<event> events = take_events();
        ASSERT_EQ(events.size(), 1U);
        const auto& [name, received] = events[0];
        EXPECT_EQ(name, symbol);

        const bool legacy_host = tested.name.starts_with("vomar_");
        const bool legacy_core = symbol == tested.legacy_symbol;
        if (tested.name.ends_with("_without_callback")) {
            expected.insert(expected.end(), {0, 0});
        } else if (legacy_host || legacy_core) {
            // The library's own functions take the place of the host's.
            expected.resize(expected.size() - (legacy_host ? 1 : 2));
            expected.insert(expected.end(), received.end() - (legacy_core ? 1 : 2), received.end());
            if (!legacy_core) {
                reinterpret_cast<aux_callback>(received.end()[-2])();
            }
            answer(events[0]);
            expect_answer(tested.fallback + " -7|code|message|data", nulls);
        }
        EXPECT_EQ(received, expected);
    }
};

TEST_P(forwarding, every_export_is_served_or_falls_back) {
    if (core != "none") {
        install(core);
        ASSERT_NE(API(vo_api_dylib_hollrune)(), nullptr);
        take_events();
    }
    on_event([](const event&) { return odd_boolean; });
    for (const row& tested : rows) {
        for (const bool nulls : {false, true}) {
            SCOPED_TRACE(tested.name + (nulls ? " with nulls" : ""));
            if (offers(tested.symbol)) {
                expect_forwarded(tested, tested.symbol, nulls);
            } else if (offers(tested.legacy_symbol)) {
                expect_forwarded(tested, tested.legacy_symbol, nulls);
            } else {
                expect_fallback(tested, nulls);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(core, forwarding,
                         testing::Values("none", "current", "older", "incomplete"),
                         [](const auto& test) { return test.param; });

} // namespace
