#include "platform/RealiMbf.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(RealiMbf, Singoli) {
    const struct {
        std::array<std::uint8_t, 4> byte;
        float atteso;
    } casi[] = {
        {{0x00, 0x00, 0x00, 0x81}, 1.0f},
        {{0x00, 0x00, 0x80, 0x81}, -1.0f},
        {{0x00, 0x00, 0x00, 0x80}, 0.5f},
        {{0x00, 0x00, 0x48, 0x84}, 12.5f},
        {{0xcd, 0xcc, 0x4c, 0x7d}, 0.1f},
        {{0x00, 0x00, 0x20, 0x83}, 5.0f},
        {{0xff, 0xff, 0x7f, 0xff}, 0x1.fffffep+126f},
    };
    for (const auto& c : casi)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(RealiMbf::singolo(c.byte)),
                  std::bit_cast<std::uint32_t>(c.atteso))
            << c.atteso;
}

TEST(RealiMbf, Doppi) {
    const struct {
        std::array<std::uint8_t, 8> byte;
        double atteso;
    } casi[] = {
        {{0, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0},
        {{0x9a, 0x99, 0x99, 0x99, 0x99, 0x99, 0x19, 0x7f}, 0.3},
        {{0x52, 0xb8, 0x1e, 0x85, 0xeb, 0x51, 0x1a, 0x8b}, 1234.56},
        {{0, 0, 0, 0, 0, 0, 0x80, 0x81}, -1.0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(RealiMbf::doppio(c.byte)),
                  std::bit_cast<std::uint64_t>(c.atteso))
            << c.atteso;
}

// The exponent byte 0 is zero whatever the mantissa and sign bytes hold.
TEST(RealiMbf, EsponenteZero) {
    const std::array<std::uint8_t, 4> s{0xff, 0xff, 0xff, 0x00};
    const std::array<std::uint8_t, 8> d{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
    EXPECT_EQ(std::bit_cast<std::uint32_t>(RealiMbf::singolo(s)), 0u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(RealiMbf::doppio(d)), 0u);
}

// Exponent bytes 1 and 2 fall below the normal singles: the nearest subnormal.
TEST(RealiMbf, SingoliSubnormali) {
    const std::array<std::uint8_t, 4> minimo{0, 0, 0, 0x02}; // 2^-127
    EXPECT_EQ(RealiMbf::singolo(minimo), std::ldexp(1.0f, -127));
    const std::array<std::uint8_t, 4> piuPiccolo{0, 0, 0, 0x01}; // 2^-128
    EXPECT_EQ(RealiMbf::singolo(piuPiccolo), std::ldexp(1.0f, -128));
    // 0.1m with all 23 bits set at exponent 1: (2^24 - 1) x 2^-151 rounds to 2^-127.
    const std::array<std::uint8_t, 4> arrotondato{0xff, 0xff, 0x7f, 0x01};
    EXPECT_EQ(RealiMbf::singolo(arrotondato), std::ldexp(1.0f, -127));
    EXPECT_LT(std::fabs(RealiMbf::singolo(arrotondato)), std::numeric_limits<float>::min());
}

// A 55-bit mantissa whose lowest bits fall between two doubles goes to the nearer.
TEST(RealiMbf, DoppioArrotondato) {
    // 1 + 2^-55 (last mantissa bit set): below the half step of 2^-52, back to 1.
    const std::array<std::uint8_t, 8> quasiUno{0x01, 0, 0, 0, 0, 0, 0x00, 0x81};
    EXPECT_EQ(RealiMbf::doppio(quasiUno), 1.0);
    // 1 + 6 x 2^-55: above the half step, to 1 + 2^-52.
    const std::array<std::uint8_t, 8> sopra{0x06, 0, 0, 0, 0, 0, 0x00, 0x81};
    EXPECT_EQ(RealiMbf::doppio(sopra), 1.0 + std::ldexp(1.0, -52));
}

} // namespace
