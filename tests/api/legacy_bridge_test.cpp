// Both conventions, in all four pairings of host and core.
#include "support/host.h"

#include <set>
#include <thread>
#include <utility>

namespace {

struct pairing {
    bool legacy_host;
    std::string core;
};

std::function<void()> after_answer;

void on_result_and_more(void* ctx, int32_t status, const char* code, const char* message,
                        const char* data) {
    on_result(ctx, status, code, message, data);
    std::exchange(after_answer, [] {})();
}

void on_record_and_more(void* ctx, const vomar_result* result) {
    on_record(ctx, result);
    std::exchange(after_answer, [] {})();
}

class conventions : public machine_test, public testing::WithParamInterface<pairing> {
protected:
    const bool legacy_host = GetParam().legacy_host;
    // Otherwise the core holds the host's own callback, and the library has no say.
    const bool bridged = legacy_host || GetParam().core == "older";

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(machine_test::SetUp());
        install(GetParam().core);
        ASSERT_NE(API(vo_api_dylib_hollrune)(), nullptr);
    }

    // With `more`, the callback goes on to run `after_answer`.
    void request(word ctx, bool more = false) const {
        if (legacy_host) {
            API(vomar_init)(as_ctx(ctx), "", "", "", more ? on_record_and_more : on_record);
        } else {
            API(quor_init)(as_ctx(ctx), "", "", "", on_aux, more ? on_result_and_more : on_result);
        }
    }

    event open_request(word ctx, bool more = false) const {
        request(ctx, more);
        return take_events().back();
    }

    std::string note(word ctx, const std::string& data = "data") const {
        return std::to_string(ctx) + (legacy_host ? " record" : " result") + " -7|code|message|" +
               data;
    }
};

TEST_P(conventions, a_callback_that_runs_inside_the_call_may_ask_again_with_its_ctx) {
    answer_inside_the_call();
    after_answer = [&] { request(1); };
    request(1, true);
    EXPECT_THAT(take_answers(), ElementsAre(note(1), note(1)));
}

TEST_P(conventions, later_answers_from_another_thread_find_their_own_requests) {
    const word high = word{1} << 63;
    const event first = open_request(0);
    const event second = open_request(high);
    EXPECT_THAT(take_answers(), IsEmpty());
    std::thread([&] {
        answer(second, "b");
        answer(first, "a");
    }).join();
    EXPECT_THAT(take_answers(), ElementsAre(note(high, "b elsewhere"), note(0, "a elsewhere")));
}

TEST_P(conventions, the_bridge_drops_a_second_answer) {
    const event asked = open_request(1);
    answer(asked);
    answer(asked);
    EXPECT_EQ(take_answers(), texts(bridged ? 1 : 2, note(1)));
}

TEST_P(conventions, in_the_bridge_the_newest_request_for_a_ctx_wins) {
    bool newest_called = false;
    after_answer = [&] { newest_called = true; };
    const event first = open_request(1);
    request(1, true);
    answer(first);
    EXPECT_THAT(take_answers(), ElementsAre(note(1)));
    EXPECT_EQ(newest_called, bridged);
}

TEST_P(conventions, what_the_callback_throws_comes_out_of_the_call) {
    answer_inside_the_call();
    after_answer = [] { throw std::bad_alloc(); };
    EXPECT_THROW(request(1, true), std::bad_alloc);
    request(2);
    EXPECT_THAT(take_answers(), ElementsAre(note(1), note(2)));
}

TEST_P(conventions, many_threads_each_get_exactly_their_own_answers) {
    constexpr int threads = 8;
    constexpr word requests_each = 200;
    std::vector<std::vector<event>> open(threads);
    on_event([&](const event& asked) {
        open[asked.arguments[0] / requests_each].push_back(asked);
        return 0;
    });
    run_together(threads, [&](int thread) {
        for (word i = 0; i < requests_each; ++i) {
            request(to_word(thread) * requests_each + i);
        }
        for (const event& asked : open[to_word(thread)]) {
            answer(asked, std::to_string(asked.arguments[0]));
        }
    });
    const texts answers = take_answers();
    std::multiset<std::string> expected;
    for (word ctx = 0; ctx < threads * requests_each; ++ctx) {
        expected.insert(note(ctx, std::to_string(ctx) + " elsewhere"));
    }
    EXPECT_EQ(std::multiset(answers.begin(), answers.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(pairing, conventions,
                         testing::Values(pairing{false, "current"}, pairing{false, "older"},
                                         pairing{true, "current"}, pairing{true, "older"}),
                         [](const auto& test) {
                             return (test.param.legacy_host ? "legacy_host_" : "current_host_") +
                                    test.param.core + "_core";
                         });

using legacy_bridge = machine_test;

TEST_F(legacy_bridge, a_null_record_ends_the_request_with_the_error_result) {
    install("older");
    API(quor_init)(as_ctx(1), "", "", "", on_aux, on_result);
    API(vomar_init)(as_ctx(2), "", "", "", on_record);
    const auto trampoline = reinterpret_cast<vomar_callback>(take_events().back().arguments.back());
    for (const word ctx : {1U, 2U, 1U, 2U, 3U}) {
        trampoline(as_ctx(ctx), nullptr);
    }
    EXPECT_THAT(take_answers(), ElementsAre("1 result " + no_entry_point(version_dir),
                                            "2 record " + no_entry_point(version_dir)));
}

TEST_F(legacy_bridge, a_fallback_callback_may_call_again_or_throw) {
    after_answer = [] {
        API(vomar_init)(as_ctx(1), "", "", "", on_record);
        throw std::bad_alloc();
    };
    EXPECT_THROW(API(vomar_init)(as_ctx(1), "", "", "", on_record_and_more), std::bad_alloc);
    EXPECT_EQ(take_answers(), texts(2, "1 record " + no_companion("")));
}

} // namespace
