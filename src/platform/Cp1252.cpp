#include "platform/Cp1252.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// 0x80..0x9F; 0 marks the five undefined bytes, read back as the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x0000, 0x017D, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178};

char16_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHigh[byte - 0x80];
        return mapped != 0 ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

char toByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == unit || (kHigh[i] == 0 && unit == char16_t(0x80 + i)))
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

namespace Cp1252 {

QString decode(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text.append(QChar(toUnicode(static_cast<unsigned char>(c))));
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray bytes;
    encodeAppend(text, bytes);
    return bytes;
}

void encodeAppend(const QString& text, QByteArray& bytes) {
    const qsizetype inizio = bytes.size();
    const qsizetype n = text.size();
    bytes.resize(inizio + n);
    char* fuori = bytes.data() + inizio;
    const auto* dentro = reinterpret_cast<const char16_t*>(text.constData());
    // Latin-1 is the same byte but for 0x80..0x9F and what lies above 0xFF: every unit is
    // narrowed as it comes, and only a text with a unit of 0x80 or more is looked at again.
    char16_t alti = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    __m128i tutti = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i otto = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dentro + i));
        tutti = _mm_or_si128(tutti, otto);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(fuori + i), _mm_packus_epi16(otto, otto));
    }
    const __m128i fuoriAscii = _mm_and_si128(tutti, _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(fuoriAscii, _mm_setzero_si128())) != 0xFFFF)
        alti = 0x80;
#endif
    for (; i < n; ++i) {
        alti |= dentro[i];
        fuori[i] = static_cast<char>(dentro[i]);
    }
    if ((alti & 0xFF80) == 0)
        return;
    for (i = 0; i < n; ++i)
        if (dentro[i] >= 0x80)
            fuori[i] = toByte(dentro[i]);
}

} // namespace Cp1252
