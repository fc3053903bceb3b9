#pragma once

#include <exception>

namespace vomar {

// The one place where the library's own exceptions stop; false means that memory ran out.
// Host callbacks and core entry points are called outside it: what they throw is not ours to hide.
template <typename Work>
[[nodiscard]] bool completes(Work work) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vomar
