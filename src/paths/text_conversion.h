// UTF-16 exists only for the moment of a Windows call. Both conversions end their result at its
// first NUL, and give "" when Windows refuses the text.
#pragma once

#include <string>
#include <string_view>

namespace vomar {

std::wstring utf8_to_wide(std::string_view text);

std::string wide_to_multibyte(unsigned code_page, std::wstring_view text);

} // namespace vomar
