#include "install/ini_file.h"

#include "paths/file_system.h"

namespace vomar {

std::string trim_ascii_space(std::string_view text) {
    constexpr std::string_view white_space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(white_space);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(white_space) + 1 - first));
}

std::string read_line(std::FILE* stream) {
    if (stream == nullptr) {
        return {};
    }
    std::string line;
    int byte = 0;
    while ((byte = std::fgetc(stream)) != EOF && byte != '\n') {
        line += static_cast<char>(byte);
    }
    if (std::ferror(stream) != 0) {
        return {};
    }
    if (byte == '\n' && line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

std::vector<ini_entry> parse_ini_file(std::string_view path) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

    const file_stream file = open_file_utf8(path, "rb");
    if (!file) {
        return {};
    }
    std::vector<ini_entry> entries;
    auto section = std::make_shared<const std::string>();
    bool mark_may_come = true;
    while (std::feof(file.get()) == 0 && std::ferror(file.get()) == 0) {
        std::string line = read_line(file.get());
        // Kept for compatibility: the mark is removed once, from whichever line first has it.
        if (mark_may_come && line.starts_with(byte_order_mark)) {
            line.erase(0, byte_order_mark.size());
            mark_may_come = false;
        }
        line = trim_ascii_space(line);

        const std::string_view text = line;
        const std::size_t equals = text.find('=');
        if (text.starts_with('[')) {
            const std::string_view name = text.substr(0, text.find(']')).substr(1);
            section = std::make_shared<const std::string>(trim_ascii_space(name));
        } else if (!text.starts_with(';') && equals != std::string_view::npos && equals > 0) {
            entries.push_back({section, trim_ascii_space(text.substr(0, equals)),
                               trim_ascii_space(text.substr(equals + 1))});
        }
    }
    return entries;
}

} // namespace vomar
