// How a stand-in library tells the program that loaded it what happens to it. The program exports
// `stand_in_observer` if it wants to know; its result becomes the entry point's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#ifdef _WIN32
#define EXPORTED extern "C" __declspec(dllexport)
#else
#define EXPORTED extern "C" __attribute__((visibility("default")))
#endif

// Any argument or result: an address, or an integer widened with its sign.
using word = std::uint64_t;

using observer_function = word(const char* event, const word* arguments, std::size_t count);

template <typename T>
word to_word(T value) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<word>(value);
    } else {
        return static_cast<word>(value);
    }
}
