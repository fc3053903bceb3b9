#pragma once

#include <string>
#include <string_view>

namespace vomar {

// Makes a folder the process's current one for a scope, then restores the host's exactly.
// Does nothing when the host's folder cannot be read, as there would be no way back.
class current_dir_switch {
public:
    explicit current_dir_switch(std::string_view dir);
    ~current_dir_switch();
    current_dir_switch(const current_dir_switch&) = delete;
    current_dir_switch& operator=(const current_dir_switch&) = delete;

private:
    std::wstring host_dir;
};

} // namespace vomar
