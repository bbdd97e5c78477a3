#pragma once

// A line built at its end: each part asks for room and is written there in place, with no
// resize of the line per part. The line is the text written so far.
//
//   RigaInCostruzione riga;
//   QChar* fuori = riga.spazio(3);  fuori[0] = u'a'; ...
//   const QString& fatta = riga.testo();
//   fuori = riempiCaratteri(fuori, 5, u' ');   // five blanks written at fuori

#include <QString>
#include <QStringView>

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Writes `quanti` times c from fuori on, eight at a time where it can; returns the end.
inline QChar* riempiCaratteri(QChar* fuori, qsizetype quanti, QChar c) {
#if defined(__SSE2__)
    const __m128i otto = _mm_set1_epi16(static_cast<short>(c.unicode()));
    for (; quanti >= 8; quanti -= 8, fuori += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(fuori), otto);
#endif
    return std::fill_n(fuori, quanti, c);
}

class RigaInCostruzione {
public:
    RigaInCostruzione() = default;
    explicit RigaInCostruzione(QString inizio)
        : testo_(std::move(inizio)), scritti_(testo_.size()) {}

    // Room for `caratteri` more characters at the end of the line, to be written there.
    QChar* spazio(qsizetype caratteri) {
        const qsizetype posizione = scritti_;
        scritti_ += caratteri;
        if (scritti_ > testo_.size()) {
            // The room the text holds first; a text shared with a copy grows from its length.
            const qsizetype voluti = 2 * scritti_ + 64;
            testo_.resize(testo_.isDetached() ? std::max(testo_.capacity(), voluti) : voluti);
        }
        return testo_.data() + posizione;
    }
    qsizetype size() const { return scritti_; }
    QStringView vista() const { return QStringView(testo_).first(scritti_); }
    // The line so far; the room beyond it is given back to the text.
    const QString& testo() const {
        if (testo_.size() != scritti_)
            testo_.truncate(scritti_);
        return testo_;
    }

private:
    // The line is the first scritti_ characters; the rest is room for the next parts.
    mutable QString testo_;
    qsizetype scritti_ = 0;
};
