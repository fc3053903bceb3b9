#include "paths/normalize.h"

#include "support/machine.h"

using namespace vomar;

namespace {

using cases = std::vector<std::pair<std::string, std::string>>;

void expect_results(std::string (*function)(std::string_view), const cases& rows) {
    for (const auto& [input, result] : rows) {
        EXPECT_EQ(function(input), result) << "for " << input;
    }
}

// Where Windows would end up: "/" if the path is rooted, then the segments that remain.
texts destination(const std::string& path) {
    texts segments;
    if (path.starts_with('/')) {
        segments.emplace_back("/");
    }
    std::istringstream stream(path);
    for (std::string segment; std::getline(stream, segment, '/');) {
        if (segment == ".." && !segments.empty() && segments.back() != "..") {
            if (segments.back() != "/") {
                segments.pop_back();
            }
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
    }
    return segments;
}

TEST(normalize_path, unifies_separators_and_drops_dot_segments) {
    const cases rows = {
        {"", ""},
        {"abc", "abc"},
        {R"(\a)", "/a"},
        {R"(a\\/b)", "a/b"},
        {"a//b/", "a/b/"},
        {R"(\\srv\share\x)", "/srv/share/x"},
        {"./x", "x"},
        {".//x", "x"},
        {"a/./b", "a/b"},
        {"./", ""},
        {"/./", "/"},
        {".", "."},
        {"a/.", "a/."},
        {"a./b", "a./b"},
        {"a../b", "a../b"},
        {"a/.../b", "a/.../b"},
        {"a\0b"s, "a"},
        {"a\0/../b"s, "a"},
        {R"(C:\a\\b\.\c\..\d)", "C:/a/b/d"},
    };
    expect_results(normalize_path, rows);
}

TEST(normalize_path, resolves_a_parent_segment_or_leaves_it_to_windows) {
    const cases rows = {
        {"a/b/../c", "a/c"},         {R"(C:\x\..\y)", "C:/y"},  {"/a/../b", "/b"},
        {"a/b/../", "a/"},           {"./../x", "../x"},        {"../a/b/../c", "../a/c"},
        {"../../a/../b", "../../b"}, {"a/b/../../c", "a/../c"},
    };
    expect_results(normalize_path, rows);
    for (const char* kept : {"../x", "/../x", "../../x", "../a/../b", "/../a/../b", "a/b/..",
                             "a/../b", "C:/../y", "a/../../x", "../a/../../x", "../../../../x"}) {
        EXPECT_EQ(normalize_path(kept), kept);
    }
}

TEST(normalize_path, never_names_another_file) {
    texts paths = {""};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string path = paths[i];
        ASSERT_EQ(destination(normalize_path(path + "x")), destination(path + "x")) << path;
        if (std::ranges::count(path, '/') < 6) {
            for (const char* segment : {"/", "./", "../", "a/", "b../"}) {
                paths.push_back(path + segment);
            }
        }
    }
}

TEST(normalize_path_chars, measures_its_input_and_clears_what_it_removes) {
    std::string output(9, '#');
    EXPECT_EQ(normalize_path_chars(nullptr, 5, output.data()), 0U);
    EXPECT_EQ(normalize_path_chars("a/bc/../", 0, output.data()), 2U);
    EXPECT_EQ(output, "a/\0\0\0\0\0##"s);
}

TEST(normalize_dir_path, closes_what_is_not_empty) {
    expect_results(
        normalize_dir_path,
        {{"", ""}, {"./", ""}, {R"(C:\x)", "C:/x/"}, {"C:/x/", "C:/x/"}, {"a/b/..", "a/b/../"}});
}

} // namespace
