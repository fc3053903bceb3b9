// The controls of the native Windows layer, for the faults that Wine will not produce.
// Each process has a drive C: of its own, a share \\srv\share, and the real file system as Z:.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace layer {

// Asked before each file, folder, shell and library call, with the call's name and its main
// argument; true makes the call fail. The library's own "new", "calloc" and "lock" pass here too.
extern std::function<bool(std::string_view call, const std::string& argument)> should_fail;

// Streams opened from now on end in a read error after this many bytes.
extern std::optional<std::size_t> read_error_after;

// What GetModuleFileNameW knows as the executable.
extern std::wstring exe_name;

} // namespace layer
