#pragma once

#include <windows.h>

constexpr int CSIDL_APPDATA = 0x1A;
constexpr int CSIDL_PROFILE = 0x28;
constexpr DWORD SHGFP_TYPE_CURRENT = 0;

std::int32_t SHGetFolderPathW(void* window, int csidl, HANDLE token, DWORD flags, wchar_t* out);
