// Plays the host, which loads the built DLL, and the platform behind the stand-in libraries.
#pragma once

#include "stand_in/observer.h"
#include "support/machine.h"
#include "vomar_api.h"

#include <windows.h>

// An export of the DLL, with its type from the header: API(quor_call)(...). Loads the DLL.
#define API(name) reinterpret_cast<decltype(&(name))>(export_address(#name))
void* export_address(const char* name);

// The text that an export allocated, which this releases.
std::string owned(char* text);

inline void* as_ctx(word value) {
    return reinterpret_cast<void*>(value);
}

// ---- The platform ----

inline const std::string version_dir = default_root + "1.0/";
inline const std::string companion_file = "hollrune-x64.dll";
inline const std::string marker_file = "vomar_enter.dll";
inline const std::string core_file = "vomar_enter-x64.dll";

// Lays out a version folder with the core "current", "older" or "incomplete".
void install(const std::string& core, const std::string& dir = version_dir);
void install_file(const std::string& stand_in, const std::string& path);

// An entry point that was called, or "load NAME" from a stand-in's initialisation.
struct event {
    std::string name;
    std::vector<word> arguments;
};

// Runs `handler` inside each later event; its result is the entry point's.
void on_event(std::function<word(const event&)> handler);

// Runs `handler` as each stand-in is shut down at exit, when no test's data is left.
void on_unload(void (*handler)(std::string_view stand_in));

// Both give what has happened since either was last asked.
std::vector<event> take_events();
texts take_event_names();

// Answers a life-cycle request in its convention, with "-7|code|message|" and `data`.
void answer(const event& request, const std::string& data = "data");

// Has the platform answer each later request before its entry point returns.
void answer_inside_the_call();

// ---- The host's callbacks ----
// Each notes its call as "CTX KIND VALUES", followed by " elsewhere" off the test's own thread.

void on_result(void* ctx, int32_t status, const char* code, const char* message, const char* data);
void on_record(void* ctx, const vomar_result* result);
void on_text(void* ctx, const char* text);
void on_status(void* ctx, int32_t code);
void on_task(void* ctx);
void on_aux();

texts take_answers();

// The values of the error result.
inline std::string error_values(const std::string& message) {
    return "3|E69001|#### ERROR: [api] " + message + "|";
}
inline std::string no_companion(const std::string& dir) {
    return error_values("lib(hollrune) load failed. path = " + dir + companion_file);
}
inline std::string no_core(const std::string& dir) {
    return error_values("lib(vomar_enter) load failed. path = " + dir + core_file);
}
inline std::string no_entry_point(const std::string& dir) {
    return error_values("path = " + dir);
}

inline const std::string no_version_logged =
    "#### ERROR: path version invalid! please check install.";
