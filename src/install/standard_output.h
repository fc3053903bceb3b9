#pragma once

#include <string_view>

namespace vomar {

// Prints `text` up to its first NUL and a line end, in one write, so that lines from several
// threads do not mix. A host without a standard output loses the line and nothing else.
void print_line(std::string_view text);

} // namespace vomar
