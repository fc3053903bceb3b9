#include "install/standard_output.h"

#include <cstdio>
#include <string>

namespace vomar {

void print_line(std::string_view text) {
    const std::string line = std::string(text.substr(0, text.find('\0'))) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace vomar
