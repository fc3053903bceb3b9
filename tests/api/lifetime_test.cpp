// What the DLL does, and does not do, as it comes into a process and as the process ends.
#include "support/host.h"

#include <cstdlib>

#ifdef _WIN32
#include <tlhelp32.h>
#endif

namespace {

using lifetime = machine_test;

std::ptrdiff_t thread_count() {
#ifdef _WIN32
    const std::unique_ptr<void, decltype(&CloseHandle)> snapshot(
        CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0), CloseHandle);
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    std::ptrdiff_t count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &thread); more != FALSE;
         more = Thread32Next(snapshot.get(), &thread)) {
        count += thread.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    }
    return count;
#else
    return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
#endif
}

TEST_F(lifetime, loading_the_library_does_nothing) {
    install("current");
    const std::ptrdiff_t threads = thread_count();
    ASSERT_GT(threads, 0);
    EXPECT_THAT(printed_by([] { export_address("quor_init"); }), IsEmpty());
    EXPECT_EQ(thread_count(), threads);
    EXPECT_THAT(take_events(), IsEmpty());
    EXPECT_FALSE(exists(app_data_dir + "vomar"s));
}

void exit_with_a_request_open() {
    // Loaded before the library, the core is shut down after it.
    install("older");
    LoadLibraryW(wide(version_dir + core_file).c_str());
    API(vomar_init)
    (nullptr, "", "", "", [](void*, const vomar_result* result) {
        std::fputs(result->message, stderr);
        std::fflush(stderr);
    });
    static const word trampoline = take_events().back().arguments.back();
    on_unload([](std::string_view stand_in) {
        if (stand_in == "older") {
            const vomar_result result{0, "", "answered during exit", ""};
            reinterpret_cast<vomar_callback>(trampoline)(nullptr, &result);
        }
    });
    std::exit(0);
}

TEST_F(lifetime, an_answer_during_exit_still_reaches_the_host) {
    enter_folder("C:/"); // The child process wipes C:/work.
    EXPECT_EXIT(exit_with_a_request_open(), testing::ExitedWithCode(0), "answered during exit");
}

} // namespace
