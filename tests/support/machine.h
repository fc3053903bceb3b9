// A clean machine for each test, and ways to lay out and read files without the code under test.
#pragma once

#include "support/disk.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using texts = std::vector<std::string>;

inline const std::string ini_file = profile_dir + "iru-quor-install.ini"s;
inline const std::string log_file = app_data_dir + "vomar/log/vomar-api.vlog"s;
inline const std::string default_root = "C:/opt/iru-quor/";
inline const std::string version_beside_host = host_dir + "4.0/"s;

// Starts with no installation, no log, and the empty folder C:/work as the current one.
// State that lasts for a process is fresh as well: CTest gives each test its own.
class machine_test : public testing::Test {
protected:
    void SetUp() override;
};

// Both create the missing parents.
void make_folder(const std::string& path);
void write_file(const std::string& path, const std::string& bytes = "");

std::string read_file(const std::string& path);
bool exists(const std::string& path);
void remove_path(const std::string& path);

std::wstring wide(const std::string& path);

// The current folder as Windows words it.
std::wstring current_folder();
void enter_folder(const std::string& path);

// The lines that `action` writes to standard output.
texts printed_by(const std::function<void()>& action);

// The messages in a log file. A line without a well-formed prefix is marked as such.
texts logged(const std::string& file = log_file);

// Runs `action(0)` to `action(count - 1)`, each on its own thread, released at the same moment.
void run_together(int count, const std::function<void(int)>& action);

std::string repeated(const std::string& text, std::size_t times);
