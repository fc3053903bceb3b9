#include "support/machine.h"

#include <fstream>
#include <latch>
#include <regex>
#include <sstream>
#include <thread>
#include <utility>

#include <windows.h>

namespace fs = std::filesystem;

namespace {

texts lines_of(const std::string& text) {
    texts lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    }
    return lines;
}

} // namespace

void machine_test::SetUp() {
    static bool used = false;
    ASSERT_FALSE(std::exchange(used, true)) << "one test to a process: run the tests with CTest";
    ASSERT_TRUE(exists("C:/scratch-drive")) << "this drive C: is not the tests' to wipe";

    for (const std::string& path :
         {"C:/work"s, "C:/opt"s, version_beside_host, ini_file, profile_dir + ".vomar_install"s,
          app_data_dir + ".vomar_install"s, app_data_dir + "vomar"s}) {
        remove_path(path);
    }
    make_folder(app_data_dir);
    make_folder("C:/work");
    enter_folder("C:/work");
}

void make_folder(const std::string& path) {
    fs::create_directories(on_disk(path));
}

void write_file(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::absolute(on_disk(path)).parent_path());
    ASSERT_TRUE(std::ofstream(on_disk(path), std::ios::binary) << bytes) << path;
}

std::string read_file(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(on_disk(path), std::ios::binary).rdbuf();
    return bytes.str();
}

bool exists(const std::string& path) {
    return fs::exists(on_disk(path));
}

void remove_path(const std::string& path) {
    fs::remove_all(on_disk(path));
}

std::wstring current_folder() {
    std::vector<wchar_t> buffer(4096);
    return {buffer.data(), GetCurrentDirectoryW(4096, buffer.data())};
}

void enter_folder(const std::string& path) {
    ASSERT_TRUE(SetCurrentDirectoryW(wide(path).c_str())) << path;
}

std::wstring wide(const std::string& path) {
    std::wstring text(path.size(), L'\0');
    const int size = static_cast<int>(path.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), size, text.data(), size);
    return text.substr(0, static_cast<std::size_t>(length));
}

texts printed_by(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return lines_of(testing::internal::GetCapturedStdout());
}

texts logged(const std::string& file) {
    const std::regex prefix(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3}\]\[P\d+ T\d+\])");
    texts messages = lines_of(read_file(file));
    for (std::string& line : messages) {
        std::smatch match;
        line = std::regex_search(line, match, prefix) ? match.suffix() : "no prefix: " + line;
    }
    return messages;
}

void run_together(int count, const std::function<void(int)>& action) {
    std::latch start(count);
    std::vector<std::jthread> threads(static_cast<std::size_t>(count));
    int index = 0;
    for (std::jthread& thread : threads) {
        thread = std::jthread([&, number = index++] {
            start.arrive_and_wait();
            action(number);
        });
    }
}

std::string repeated(const std::string& text, std::size_t times) {
    std::string result;
    while (times-- > 0) {
        result += text;
    }
    return result;
}
