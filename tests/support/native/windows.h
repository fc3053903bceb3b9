// Just the Windows declarations that src/ and the tests use, so that both build natively under the
// sanitizers. Test support, not a port: see layer.h.
#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>

using BOOL = int;
using DWORD = std::uint32_t;
using HANDLE = void*;
using HMODULE = struct loaded_module*;
using FARPROC = void (*)();
using SRWLOCK = std::mutex;

constexpr BOOL FALSE = 0;
constexpr DWORD MAX_PATH = 260;
constexpr unsigned CP_UTF8 = 65001;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_APPEND_DATA = 4;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD LOAD_WITH_ALTERED_SEARCH_PATH = 8;
constexpr DWORD SEM_FAILCRITICALERRORS = 1;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    wchar_t cFileName[MAX_PATH];
};

int MultiByteToWideChar(unsigned page, DWORD flags, const char* text, int count, wchar_t* out,
                        int size);
int WideCharToMultiByte(unsigned page, DWORD flags, const wchar_t* text, int count, char* out,
                        int size, const char* replacement, BOOL* replaced);

HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, void* security, DWORD creation,
                   DWORD attributes, HANDLE model);
BOOL WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* written, void* overlapped);
BOOL CloseHandle(HANDLE file);

DWORD GetFileAttributesW(const wchar_t* path);
BOOL CreateDirectoryW(const wchar_t* path, void* security);
HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* entry);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry);
BOOL FindClose(HANDLE search);

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* out);
BOOL SetCurrentDirectoryW(const wchar_t* path);
DWORD GetFullPathNameW(const wchar_t* path, DWORD size, wchar_t* out, wchar_t** file_part);

HMODULE LoadLibraryW(const wchar_t* path);
HMODULE LoadLibraryExW(const wchar_t* path, HANDLE file, DWORD flags);
HMODULE GetModuleHandleW(const wchar_t* path);
DWORD GetModuleFileNameW(HMODULE module, wchar_t* out, DWORD size);
FARPROC GetProcAddress(HMODULE module, const char* name);

void AcquireSRWLockExclusive(SRWLOCK* lock);
void ReleaseSRWLockExclusive(SRWLOCK* lock);

DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();
DWORD GetThreadErrorMode();
BOOL SetThreadErrorMode(DWORD mode, DWORD* previous);

int localtime_s(std::tm* out, const std::time_t* time);
