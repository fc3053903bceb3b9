#include "api/host_heap.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace vomar {

void* allocate_block(std::size_t size) noexcept {
    constexpr int tries = 3;
    void* block = nullptr;
    for (int i = 0; i < tries && block == nullptr; ++i) {
        block = std::calloc(size, 1);
    }
    return block;
}

void release_block(void* block) noexcept {
    std::free(block);
}

char* copy_out(std::string_view text) noexcept {
    if (!std::in_range<std::int32_t>(text.size())) {
        return nullptr;
    }
    auto* copy = static_cast<char*>(allocate_block(text.size() + 1));
    if (copy != nullptr) {
        text.copy(copy, text.size());
    }
    return copy;
}

} // namespace vomar
