#include "platform/RealiMbf.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

// The first 4 bytes as a single and the first 8 as a double: every bit pattern is a finite
// number, zero when the exponent byte is 0, with the sign of bit 7 of the byte before it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    if (dimensione >= 4) {
        const float s = RealiMbf::singolo(std::span<const std::uint8_t, 4>(dati, 4));
        if (!std::isfinite(s) || (dati[3] == 0 && s != 0.0f))
            std::abort();
        if (dati[3] != 0 && s != 0.0f && std::signbit(s) != bool(dati[2] & 0x80))
            std::abort();
    }
    if (dimensione >= 8) {
        const double d = RealiMbf::doppio(std::span<const std::uint8_t, 8>(dati, 8));
        if (!std::isfinite(d) || (dati[7] == 0) != (d == 0.0))
            std::abort();
        if (d != 0.0 && std::signbit(d) != bool(dati[6] & 0x80))
            std::abort();
        // The single of its top 4 bytes is the double cut to 24 bits of mantissa: below it
        // by less than one unit of the single's last place (exponent bytes from 3, where the
        // single is normal).
        const std::uint8_t alti[4] = {dati[4], dati[5], dati[6], dati[7]};
        const float s = RealiMbf::singolo(std::span<const std::uint8_t, 4>(alti, 4));
        if (dati[7] >= 3 && !(std::fabs(d - double(s)) < std::ldexp(std::fabs(d), -23)))
            std::abort();
        if (dati[7] >= 3 && std::fabs(double(s)) > std::fabs(d))
            std::abort();
    }
    return 0;
}
