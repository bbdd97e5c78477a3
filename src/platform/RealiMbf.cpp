#include "platform/RealiMbf.h"

#include <cmath>

namespace RealiMbf {

float singolo(std::span<const std::uint8_t, 4> byte) {
    const int esponente = byte[3];
    if (esponente == 0)
        return 0.0f;
    const std::uint32_t mantissa =
        0x800000u | (std::uint32_t(byte[2] & 0x7f) << 16) | (std::uint32_t(byte[1]) << 8) | byte[0];
    // value = 0.1m (binary) x 2^(e - 128): the 24-bit integer times 2^(e - 152), exact in a
    // double; the cast to float rounds only where the value falls below the normal singles.
    const double valore = std::ldexp(double(mantissa), esponente - 152);
    const float risultato = float(valore);
    return (byte[2] & 0x80) ? -risultato : risultato;
}

double doppio(std::span<const std::uint8_t, 8> byte) {
    const int esponente = byte[7];
    if (esponente == 0)
        return 0.0;
    std::uint64_t mantissa = byte[6] & 0x7f;
    for (int i = 5; i >= 0; --i)
        mantissa = (mantissa << 8) | byte[std::size_t(i)];
    mantissa |= std::uint64_t(1) << 55;
    // The 56-bit integer rounds to the nearest double; the scaling by 2^(e - 184) is exact.
    const double valore = std::ldexp(double(mantissa), esponente - 184);
    return (byte[6] & 0x80) ? -valore : valore;
}

} // namespace RealiMbf
