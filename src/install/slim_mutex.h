#pragma once

#include <windows.h>

namespace vomar {

// A plain, non-recursive mutex for std::scoped_lock. MinGW's std::mutex needs code to run at load
// and at unload, and allocates on its first lock, which can fail. This one does none of that.
class slim_mutex {
public:
    constexpr slim_mutex() = default;
    slim_mutex(const slim_mutex&) = delete;
    slim_mutex& operator=(const slim_mutex&) = delete;

    void lock() noexcept { AcquireSRWLockExclusive(&state); }
    void unlock() noexcept { ReleaseSRWLockExclusive(&state); }

private:
    SRWLOCK state{};
};

} // namespace vomar
