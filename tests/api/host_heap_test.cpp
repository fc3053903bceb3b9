#include "api/host_heap.h"

#include <gtest/gtest.h>

namespace {

TEST(copy_out, refuses_a_text_whose_length_is_no_signed_32_bit_count) {
    // The length is a lie, so reading the text would crash.
    const volatile std::size_t too_long = std::size_t{1} << 31;
    EXPECT_EQ(vomar::copy_out({"", too_long}), nullptr);
}

} // namespace
