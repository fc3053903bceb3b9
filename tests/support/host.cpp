#include "support/host.h"

#include <mutex>
#include <thread>
#include <utility>

namespace {

const std::thread::id test_thread = std::this_thread::get_id();

std::mutex notes_mutex;
std::vector<event> events;
texts answers;
std::function<word(const event&)> event_handler;
void (*unload_handler)(std::string_view) = nullptr;

void note_answer(void* ctx, const std::string& what) {
    const char* where = std::this_thread::get_id() == test_thread ? "" : " elsewhere";
    const std::scoped_lock lock(notes_mutex);
    answers.push_back(std::to_string(to_word(ctx)) + " " + what + where);
}

std::string values_of(const vomar_result& result) {
    return std::to_string(result.status) + "|" + result.code + "|" + result.message + "|" +
           result.data;
}

} // namespace

EXPORTED word stand_in_observer(const char* name, const word* arguments, std::size_t count) {
    if (constexpr std::string_view unload = "unload "; std::string_view(name).starts_with(unload)) {
        if (unload_handler != nullptr) {
            unload_handler(name + unload.size());
        }
        return 0;
    }
    const event happened{name, {arguments, arguments + count}};
    {
        const std::scoped_lock lock(notes_mutex);
        events.push_back(happened);
    }
    return event_handler ? event_handler(happened) : 0;
}

void* export_address(const char* name) {
    static HMODULE library = LoadLibraryW(wide("Z:" LIBRARY_FILE).c_str());
    const FARPROC address = library != nullptr ? GetProcAddress(library, name) : nullptr;
    if (address == nullptr) {
        throw std::runtime_error("cannot load the export "s + name);
    }
    return reinterpret_cast<void*>(address);
}

std::string owned(char* text) {
    std::string copy = text != nullptr ? text : "(null)";
    API(vo_api_free)(text);
    return copy;
}

void install(const std::string& core, const std::string& dir) {
    install_file("companion", dir + companion_file);
    install_file("marker", dir + marker_file);
    install_file(core, dir + core_file);
}

void install_file(const std::string& stand_in, const std::string& path) {
    const std::string library = read_file("Z:" TEST_BIN_DIR "/stand_in_" + stand_in + ".dll");
    ASSERT_FALSE(library.empty()) << stand_in;
    write_file(path, library);
}

void on_event(std::function<word(const event&)> handler) {
    event_handler = std::move(handler);
}

void on_unload(void (*handler)(std::string_view)) {
    unload_handler = handler;
}

std::vector<event> take_events() {
    const std::scoped_lock lock(notes_mutex);
    return std::exchange(events, {});
}

texts take_event_names() {
    texts names;
    for (const event& happened : take_events()) {
        names.push_back(happened.name);
    }
    return names;
}

void answer(const event& request, const std::string& data) {
    void* ctx = as_ctx(request.arguments.front());
    const word callback = request.arguments.back();
    const vomar_result result{-7, "code", "message", data.c_str()};
    if (request.name.starts_with("enter_")) {
        reinterpret_cast<vomar_callback>(callback)(ctx, &result);
    } else {
        reinterpret_cast<quor_callback>(callback)(ctx, result.status, result.code, result.message,
                                                  result.data);
    }
}

void answer_inside_the_call() {
    on_event([](const event& happened) {
        if (!happened.arguments.empty()) {
            answer(happened);
        }
        return 0;
    });
}

void on_result(void* ctx, int32_t status, const char* code, const char* message, const char* data) {
    note_answer(ctx, "result " + values_of({status, code, message, data}));
}

void on_record(void* ctx, const vomar_result* result) {
    note_answer(ctx, "record " + values_of(*result));
}

void on_text(void* ctx, const char* text) {
    note_answer(ctx, "text '"s + text + "'");
}

void on_status(void* ctx, int32_t code) {
    note_answer(ctx, "status " + std::to_string(code));
}

void on_task(void* ctx) {
    note_answer(ctx, "task");
}

void on_aux() {
    note_answer(nullptr, "aux");
}

texts take_answers() {
    const std::scoped_lock lock(notes_mutex);
    return std::exchange(answers, {});
}
