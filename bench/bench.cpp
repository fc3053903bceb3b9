// Times the DLL against the bare Windows calls that it cannot avoid. Each measurement needs its own
// installation and process, which ./dev bench provides. Figures go to standard error, because the
// library prints to standard output.
#include <vomar_api.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <windows.h>

namespace {

template <typename Work>
double nanoseconds_each(int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        work();
    }
    const std::chrono::duration<double, std::nano> time = std::chrono::steady_clock::now() - start;
    return time.count() / repeats;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Takes the works in turn, so that whatever else the machine does weighs on all of them.
template <typename... Works>
std::array<double, sizeof...(Works)> medians(int repeats, Works... works) {
    constexpr int rounds = 201;
    std::array<std::vector<double>, sizeof...(Works)> times;
    for (int round = 0; round < rounds; ++round) {
        auto series = times.begin();
        ((series++)->push_back(nanoseconds_each(repeats, works)), ...);
    }
    return std::apply([](const auto&... series) { return std::array{median(series)...}; }, times);
}

void report(const char* what, std::array<double, 2> times) {
    const auto [library, bare] = times;
    std::fprintf(stderr, "%-46s %12.1f ns   bare %12.1f ns   %6.2fx\n", what, library, bare,
                 library / bare);
}

template <typename Function>
Function* symbol(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

HMODULE loaded_core() {
    return vo_api_dylib_hollrune() != nullptr ? GetModuleHandleW(L"vomar_enter-x64.dll") : nullptr;
}

bool forwarded_call() {
    HMODULE core = loaded_core();
    if (core == nullptr) {
        return false;
    }
    const auto forwarded = [] { quor_call(nullptr, "", "", "", "", nullptr); };
    const auto bare = [=] {
        symbol<decltype(quor_call)>(core, "quor_call")(nullptr, "", "", "", "", nullptr);
    };
    report("a forwarded call", medians(20'000, forwarded, bare));
    return true;
}

int count_ready_folders(const std::wstring& root) {
    int ready = 0;
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((root + L"*.*").c_str(), &entry);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &entry)) {
        if (entry.cFileName[0] != L'.') {
            const std::wstring dir = root + entry.cFileName;
            const DWORD core = GetFileAttributesW((dir + L"/vomar_enter.dll").c_str());
            const DWORD marker = GetFileAttributesW((dir + L"/.version_updating").c_str());
            ready += core != INVALID_FILE_ATTRIBUTES && marker == INVALID_FILE_ATTRIBUTES ? 1 : 0;
        }
    }
    FindClose(search);
    return ready;
}

// The DLL chooses only as part of a load attempt. Here every attempt fails for lack of the
// companion, and takes the current folder as its root. Taking away an attempt over a single folder
// leaves the choice, without the ini, the other roots, the folder switch and the log line.
bool version_choice() {
    const std::wstring many = L"C:/opt/many/";
    const std::wstring one = L"C:/opt/one/";
    if (count_ready_folders(many) != 300 || count_ready_folders(one) != 1) {
        return false;
    }
    bool loaded = false;
    const auto attempt_in = [&](const std::wstring& root) {
        return [&] {
            SetCurrentDirectoryW(root.c_str());
            loaded |= vo_api_dylib_hollrune() != nullptr;
        };
    };
    const auto bare_in = [](const std::wstring& root) {
        return [&] { count_ready_folders(root); };
    };
    const auto [attempt, attempt_one, bare, bare_one] =
        medians(1, attempt_in(many), attempt_in(one), bare_in(many), bare_in(one));
    report("choosing among 300 version folders", {attempt - attempt_one, bare - bare_one});
    report("  the whole load attempt (bare: listing alone)", {attempt, bare});
    return !loaded;
}

bool bridged_request() {
    using legacy_entry = decltype(vomar_init);
    auto* entry = symbol<legacy_entry>(loaded_core(), "enter_vomar_init");
    if (entry == nullptr) {
        return false;
    }
    std::vector<char> contexts(100'001);
    char* const ctx = &contexts[contexts.size() / 2];
    static bool answered = false;
    const vomar_callback on_answer = [](void*, const vomar_result*) { answered = true; };
    const auto bridged = [=] { vomar_init(ctx, "", "", "", on_answer); };
    const auto direct = [=] { entry(ctx, "", "", "", on_answer); };

    report("a request over an older core, no others open", medians(5'000, bridged, direct));
    answered = false;
    for (char& other : contexts) {
        if (&other != ctx) {
            vomar_init(&other, nullptr, "", "", on_answer); // The stand-in leaves this one open.
        }
    }
    if (answered) {
        return false;
    }
    report("  with 100,000 others open", medians(5'000, bridged, direct));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc == 2 ? argv[1] : "";
    if ((name == "forward" && forwarded_call()) || (name == "choice" && version_choice()) ||
        (name == "bridge" && bridged_request())) {
        return 0;
    }
    std::fputs("bench: not set up for this measurement; use ./dev bench\n", stderr);
    return 1;
}
