#pragma once

#include <cstdio>

constexpr int _SH_DENYNO = 0x40;

std::FILE* _wfsopen(const wchar_t* path, const wchar_t* mode, int sharing);
