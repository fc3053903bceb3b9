#include "loader/load_library.h"

#include "support/machine.h"
#include "support/native/layer.h"

using namespace vomar;

namespace {

TEST(load_library_utf8, tries_three_ways_in_order_and_says_which_it_ended_on) {
    const std::string library = "Z:" TEST_BIN_DIR "/stand_in_companion.dll";
    const texts ways = {"LoadLibraryExW 8", "LoadLibraryW", "LoadLibraryExW 0"};
    struct row {
        std::string path;
        std::size_t failing;
        int tried;
        std::uint64_t how;
        bool loads;
    };
    const std::vector<row> rows = {
        {"", 0, 0, 8, false},     {library, 0, 1, 8, true},  {library, 1, 2, 0xFFFFFFFF, true},
        {library, 2, 3, 0, true}, {library, 3, 3, 0, false},
    };
    for (const row& expected : rows) {
        texts calls;
        layer::should_fail = [&](std::string_view call, const std::string&) {
            if (call.starts_with("LoadLibrary")) {
                calls.emplace_back(call);
            }
            return calls.size() <= expected.failing;
        };
        std::uint64_t how = 99;
        EXPECT_EQ(load_library_utf8(expected.path, &how) != nullptr, expected.loads);
        EXPECT_EQ(how, expected.how);
        EXPECT_EQ(calls, texts(ways.begin(), ways.begin() + expected.tried));
    }
}

} // namespace
