#pragma once

#include "install/slim_mutex.h"
#include "loader/exception_barrier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace vomar {

// Holds a request's callback under its ctx until the answer comes. It needs no construction and is
// never destroyed, so an answer that arrives while the process exits still finds its entry.
template <typename Parked>
class callback_registry {
public:
    // False when memory ran out. Kept for compatibility: a second request with the same ctx
    // replaces the first, which is how a host retries one that was never answered.
    [[nodiscard]] bool park(void* ctx, Parked parked) noexcept {
        return completes([&] {
            const std::scoped_lock lock(mutex);
            if (entries == nullptr) {
                entries = std::make_unique<entry_map>().release();
            }
            entries->insert_or_assign(key_of(ctx), parked);
        });
    }

    // Removes and gives the entry; without one, the result holds null callbacks.
    Parked take(void* ctx) noexcept {
        const std::scoped_lock lock(mutex);
        if (entries == nullptr) {
            return {};
        }
        const auto entry = entries->extract(key_of(ctx));
        return entry ? entry.mapped() : Parked{};
    }

private:
    using entry_map = std::map<std::uint64_t, Parked>;

    static std::uint64_t key_of(void* ctx) { return reinterpret_cast<std::uintptr_t>(ctx); }

    slim_mutex mutex;
    entry_map* entries = nullptr;
};

} // namespace vomar
