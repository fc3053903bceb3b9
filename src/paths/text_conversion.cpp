#include "paths/text_conversion.h"

#include <utility>

#include <windows.h>

namespace vomar {
namespace {

// Calls `convert(text, count, buffer, size)` once to learn the size and once to fill the buffer.
template <typename Result, typename Text, typename Convert>
Result converted(Text text, Convert convert) {
    if (text.empty() || !std::in_range<int>(text.size())) {
        return {};
    }
    const int count = static_cast<int>(text.size());
    const int size = convert(text.data(), count, nullptr, 0);
    Result result(static_cast<std::size_t>(size), 0);
    convert(text.data(), count, result.data(), size);
    result.resize(Result::traits_type::length(result.c_str()));
    return result;
}

} // namespace

std::wstring utf8_to_wide(std::string_view text) {
    return converted<std::wstring>(text, [](const char* in, int count, wchar_t* out, int size) {
        return MultiByteToWideChar(CP_UTF8, 0, in, count, out, size);
    });
}

std::string wide_to_multibyte(unsigned code_page, std::wstring_view text) {
    return converted<std::string>(text, [=](const wchar_t* in, int count, char* out, int size) {
        return WideCharToMultiByte(code_page, 0, in, count, out, size, nullptr, nullptr);
    });
}

} // namespace vomar
