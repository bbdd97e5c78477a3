#pragma once

#include <cstdint>
#include <span>

// Microsoft Binary Format reals, as the DOS-era programs wrote them, turned into IEEE 754.
// The bytes come in file order: mantissa from the lowest byte, then the byte whose high bit is
// the sign, then the exponent byte (0 means zero, whatever the other bytes hold).
namespace RealiMbf {

// 4 bytes to a single: exact, except exponent bytes 1 and 2, which round to the nearest
// subnormal single.
float singolo(std::span<const std::uint8_t, 4> byte);

// 8 bytes to a double: the nearest double of the 55-bit mantissa.
double doppio(std::span<const std::uint8_t, 8> byte);

} // namespace RealiMbf
