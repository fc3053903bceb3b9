// Binds the process to the platform's companion and core libraries, on first need and for good.
// A load attempt throws when memory runs out; every other failure is false, null or "".
#pragma once

#include "install/slim_mutex.h"

#include <atomic>
#include <string>
#include <string_view>

#include <windows.h>

namespace vomar {

struct load_error_sink;

class dylib_loader {
public:
    // True when both libraries are loaded. Until they are, each call makes a load attempt.
    bool ensure_loaded() { return loaded || attempt_load(); }

    // Gives the sink the state that the last attempt left, in words. Never starts an attempt.
    void report_error(load_error_sink sink);

private:
    class attempt_lock;

    bool attempt_load();
    static HMODULE load_dylib(const std::string& path, std::string& error);
    std::string error_text();

    // True inside a platform library's initialisation, where `mutex` is already this thread's.
    bool is_loading_thread() const { return loading_thread == GetCurrentThreadId(); }

    friend HMODULE loaded_core_module();
    friend HMODULE loaded_hollrune_module();
    friend std::string_view current_version_path();

    slim_mutex mutex; // Held for the whole of an attempt; guards `version_path` until `loaded`.
    std::atomic<HMODULE> hollrune_module = nullptr;
    std::atomic<HMODULE> core_module = nullptr;
    std::string version_path;
    std::atomic<DWORD> loading_thread = 0;
    // Both handles are set and the host has its current folder back. Nothing changes after that.
    std::atomic<bool> loaded = false;
};

inline constinit std::atomic<dylib_loader*> dylib_loader_ptr = nullptr;

// Sets dylib_loader_ptr. Threads that race here all get the first one's loader.
dylib_loader& create_dylib_loader();

// Created on first use and never destroyed.
inline dylib_loader& dylib_loader_instance() {
    dylib_loader* loader = dylib_loader_ptr;
    return loader != nullptr ? *loader : create_dylib_loader();
}

// Each runs ensure_loaded, and gives null or "" unless both libraries are loaded. What they give
// stays valid for the life of the process. The first is inline: every forwarded call runs it.
inline HMODULE loaded_core_module() {
    dylib_loader& loader = dylib_loader_instance();
    return loader.ensure_loaded() ? loader.core_module.load() : nullptr;
}
HMODULE loaded_hollrune_module();
std::string_view current_version_path();

} // namespace vomar
