#pragma once

#include <cstddef>

// An int position as the index of a std::array.
inline std::size_t indiceArray(int i) {
    return static_cast<std::size_t>(i);
}
