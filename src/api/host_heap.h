// The blocks that the library hands to the host, which gives them back through vo_api_free.
#pragma once

#include <cstddef>
#include <string_view>

namespace vomar {

// A zero-filled block, or null after a few tries.
void* allocate_block(std::size_t size) noexcept;

void release_block(void* block) noexcept;

// `text` and a NUL in a new block; null without memory, and for 2^31 bytes or more.
char* copy_out(std::string_view text) noexcept;

} // namespace vomar
