#include "paths/text_conversion.h"

#include "support/machine.h"

#include <windows.h>

using namespace vomar;

namespace {

TEST(text_conversion, converts_both_ways_up_to_the_first_nul) {
    EXPECT_EQ(utf8_to_wide("C:/été/支付/😀\0rest"s), L"C:/été/支付/😀");
    EXPECT_EQ(wide_to_multibyte(CP_UTF8, L"C:/été/支付/😀\0rest"s), "C:/été/支付/😀");
    EXPECT_EQ(utf8_to_wide(""), L"");
    EXPECT_EQ(wide_to_multibyte(CP_UTF8, L""), "");
}

TEST(text_conversion, an_ill_formed_byte_does_not_cost_the_rest) {
    EXPECT_EQ(utf8_to_wide("x\xFFy"), L"x\uFFFDy");
}

} // namespace
