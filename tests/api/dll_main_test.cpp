// What the DLL leaves in its host: after FreeLibrary, at exit, and in the C runtime they share.
#include "support/host.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>

namespace {

using dll_main = machine_test;

// Wine's GetProcessHandleCount always says 0, so this tries each value that a handle could have.
int open_handles() {
    int count = 0;
    for (word value = 4; value < 0x4000; value += 4) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE ? 1 : 0;
    }
    return count;
}

std::int64_t heap_bytes_in_use() {
    std::array<HANDLE, 64> heaps{};
    const DWORD count = GetProcessHeaps(heaps.size(), heaps.data());
    std::int64_t bytes = 0;
    for (DWORD i = 0; i < count; ++i) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps.at(i), &entry) != FALSE;) {
            bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
        }
    }
    return bytes;
}

constexpr int cycles = 600;

// Loads the library, runs `use` and unloads it: once to warm Windows up, then `cycles` times.
void expect_nothing_left_by(const std::function<void(HMODULE)>& use) {
    const std::wstring file = wide("Z:" LIBRARY_FILE);
    const auto run = [&](int times) {
        for (int i = 0; i < times && !testing::Test::HasFailure(); ++i) {
            HMODULE library = LoadLibraryW(file.c_str());
            ASSERT_NE(library, nullptr);
            use(library);
            FreeLibrary(library);
            ASSERT_EQ(GetModuleHandleW(L"vomar_api-x64.dll"), nullptr) << "it is still loaded";
        }
    };
    printed_by([&] { run(1); });
    const int handles = open_handles();
    const std::int64_t bytes = heap_bytes_in_use();
    ASSERT_GT(handles, 0);
    ASSERT_GT(bytes, 0);
    printed_by([&] { run(cycles); });
    EXPECT_EQ(open_handles(), handles);
    EXPECT_LT((heap_bytes_in_use() - bytes) / cycles, 1024);
}

void expect_answer(HMODULE library, const std::string& values) {
    auto* address = reinterpret_cast<void*>(GetProcAddress(library, "vomar_init"));
    reinterpret_cast<decltype(&vomar_init)>(address)(as_ctx(1), "", "", "", on_record);
    EXPECT_THAT(take_answers(), ElementsAre("1 record " + values));
}

TEST_F(dll_main, unloading_without_a_call_leaves_nothing) {
    expect_nothing_left_by([](HMODULE) {});
}

TEST_F(dll_main, unloading_after_a_logged_failure_leaves_nothing) {
    expect_nothing_left_by([](HMODULE library) { expect_answer(library, no_companion("")); });
    const std::size_t attempts = 2 * std::size_t{1 + cycles};
    EXPECT_EQ(logged(), texts(attempts, no_version_logged));
    EXPECT_TRUE(DeleteFileW(wide(log_file).c_str()));
}

TEST_F(dll_main, unloading_after_an_answered_request_leaves_only_the_platform) {
    install("older"); // The request passes through both registries.
    answer_inside_the_call();
    expect_nothing_left_by([](HMODULE library) {
        expect_answer(library, "-7|code|message|data");
        take_events();
    });
    EXPECT_NE(GetModuleHandleW(wide(core_file).c_str()), nullptr);
}

void log_a_failure() {
    EXPECT_EQ(API(vo_api_dylib_hollrune)(), nullptr);
}

void exit_with_the_log_open() {
    // Loaded before the library, this stand-in is shut down after it.
    install_file("marker", "C:/work/witness.dll");
    LoadLibraryW(L"C:\\work\\witness.dll");
    log_a_failure();
    static const wchar_t* const log = (new std::wstring(wide(log_file)))->c_str();
    on_unload([](std::string_view) {
        const bool in_use = DeleteFileW(log) == FALSE && GetLastError() == ERROR_SHARING_VIOLATION;
        std::fputs(in_use ? "the log is still open" : "the log was closed", stderr);
        std::fflush(stderr);
    });
    std::exit(0);
}

TEST_F(dll_main, process_exit_closes_nothing) {
    enter_folder("C:/"); // The child process wipes C:/work.
    EXPECT_EXIT(exit_with_the_log_open(), testing::ExitedWithCode(0), "the log is still open");
}

TEST_F(dll_main, a_host_that_closes_all_streams_gets_no_log_line_in_its_next_file) {
    log_a_failure();
    _fcloseall();
    std::FILE* own = std::fopen("own", "w");
    ASSERT_NE(own, nullptr);
    log_a_failure();
    std::fclose(own);
    EXPECT_EQ(read_file("own"), "");
    EXPECT_EQ(logged(), texts(2, no_version_logged));
}

TEST_F(dll_main, the_hosts_default_file_mode_does_not_change_the_line_ends) {
    _fmode = _O_BINARY;
    log_a_failure();
    EXPECT_THAT(read_file(log_file), testing::EndsWith(no_version_logged + "\r\n"));
}

} // namespace
