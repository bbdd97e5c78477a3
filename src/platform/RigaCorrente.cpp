/*
 * Serves the columns of the current row from a Qt query, when query_ is set, or straight from an
 * SQLite statement. On the engine's side a decoded value is stamped with the row number, so
 * rigaSeguente drops them all with one increment and has to follow every step of the statement.
 * The typed readers ask the engine first and fall back on value. Texts outlive their row, which
 * lets repeated ones share a buffer and lets data skip parsing.
 */
#include "platform/RigaCorrente.h"

#include "platform/Db.h"

#include <QSqlQuery>

#include <sqlite3.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The stamps start at 0 and riga_ at 1, so no column passes for decoded at first. istruzione_ is
// declared before quante_, which is computed from it. The Uso is held by pointer and must outlive
// this object.
RigaCorrente::RigaCorrente(IstruzioniMotore::Uso& istruzione)
    : istruzione_(istruzione.istruzione()), quante_(sqlite3_column_count(istruzione_)),
      valori_(static_cast<size_t>(quante_)), rigaDelValore_(static_cast<size_t>(quante_), 0),
      ultimiTesti_(static_cast<size_t>(quante_)), ultimeDate_(static_cast<size_t>(quante_)),
      uso_(&istruzione) {}

QString RigaCorrente::testoDelMotore(int colonna) const {
    // The text is asked for before its length: the first call may convert the value to UTF-8, and
    // the second then counts the bytes of that form.
    const auto* byte = sqlite3_column_text(istruzione_, colonna);
    const int quanti = sqlite3_column_bytes(istruzione_, colonna);
    // Codes and dates come again row after row: the text of the row before, when the bytes
    // are the same ASCII characters, is handed out again without decoding or allocating.
    QString& ultimo = ultimiTesti_[static_cast<size_t>(colonna)];
    // The null test keeps a column's initial string from passing for an empty text already
    // decoded. Equal sizes are required because ASCII has one byte per character.
    if (!ultimo.isNull() && ultimo.size() == quanti) {
        const QChar* caratteri = ultimo.constData();
        int i = 0;
#if defined(__SSE2__)
        // Eight at a time: eight ASCII bytes, each the unit of its character.
        for (; i + 8 <= quanti; i += 8) {
            const __m128i otto = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(byte + i));
            const __m128i unita = _mm_unpacklo_epi8(otto, _mm_setzero_si128());
            const __m128i prima = _mm_loadu_si128(reinterpret_cast<const __m128i*>(caratteri + i));
            // The first mask has a bit for each byte of 0x80 or above; the second is 0xFFFF only
            // when all eight 16-bit units agree.
            if (_mm_movemask_epi8(otto) != 0 ||
                _mm_movemask_epi8(_mm_cmpeq_epi16(unita, prima)) != 0xFFFF)
                break;
        }
#endif
        // Takes the last bytes, fewer than eight, or finds the difference in the block that
        // stopped the loop above: 11 equal bytes are compared as 8 and then 3.
        while (i < quanti && byte[i] < 0x80 && byte[i] == caratteri[i].unicode())
            ++i;
        if (i == quanti)
            return ultimo;
    }
    ultimo = QString::fromUtf8(reinterpret_cast<const char*>(byte), quanti);
    return ultimo;
}

QVariant RigaCorrente::value(int colonna) const {
    if (query_ != nullptr)
        return query_->value(colonna);
    if (colonna < 0 || colonna >= quante_)
        return {};
    return decodificata(colonna);
}

bool RigaCorrente::isNull(int colonna) const {
    if (query_ != nullptr)
        return query_->isNull(colonna);
    return colonna < 0 || colonna >= quante_ ||
           sqlite3_column_type(istruzione_, colonna) == SQLITE_NULL;
}

int RigaCorrente::tipoNelMotore(int colonna) const {
    // SQLite's type codes start at 1, so 0 matches none of them and sends the callers to their
    // general path.
    if (query_ != nullptr || colonna < 0 || colonna >= quante_)
        return 0;
    return sqlite3_column_type(istruzione_, colonna);
}

bool RigaCorrente::testoNelMotore(int colonna, int tipo) const {
    // The type test comes first because it also guards the index: an out-of-range column has type
    // 0 and never reaches the vector.
    return tipo == SQLITE_TEXT && rigaDelValore_[static_cast<size_t>(colonna)] != riga_;
}

QString RigaCorrente::testoDelTipo(int colonna, int tipo) const {
    return testoNelMotore(colonna, tipo) ? testoDelMotore(colonna) : value(colonna).toString();
}

QString RigaCorrente::testo(int colonna) const {
    return testoDelTipo(colonna, tipoNelMotore(colonna));
}

std::optional<QString> RigaCorrente::testoONullo(int colonna) const {
    // The engine's row: one look at the type serves both questions.
    if (const int tipo = tipoNelMotore(colonna); tipo == SQLITE_NULL)
        return std::nullopt;
    else if (tipo != 0)
        return testoDelTipo(colonna, tipo);
    // Reached with type 0 only: a Qt query, or a column out of range, which isNull reports as
    // Null.
    if (isNull(colonna))
        return std::nullopt;
    return value(colonna).toString();
}

qint64 RigaCorrente::intero(int colonna) const {
    if (tipoNelMotore(colonna) == SQLITE_INTEGER)
        return sqlite3_column_int64(istruzione_, colonna);
    // Other types are converted by QVariant: the text "12" gives 12, a Null gives 0.
    return value(colonna).toLongLong();
}

std::optional<double> RigaCorrente::numeroONullo(int colonna) const {
    if (const int tipo = tipoNelMotore(colonna); tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT)
        return sqlite3_column_double(istruzione_, colonna);
    // A text column gets here too and is converted, so "2.5" gives 2.5.
    if (isNull(colonna))
        return std::nullopt;
    return value(colonna).toDouble();
}

QDate RigaCorrente::data(int colonna) const {
    if (!testoNelMotore(colonna, tipoNelMotore(colonna)))
        return Db::data(value(colonna));
    // A text handed out again by testoDelMotore is the one the date was read from.
    const QString testo = testoDelMotore(colonna);
    DataLetta& letta = ultimeDate_[static_cast<size_t>(colonna)];
    // Compares buffers, not characters. letta.testo keeps the old buffer alive, so a newly decoded
    // text cannot turn up at the same address and be mistaken for it.
    if (!letta.testo.isSharedWith(testo)) {
        letta.testo = testo;
        letta.data = Db::dataDelTesto(testo);
    }
    return letta.data;
}

const QVariant& RigaCorrente::decodificata(int colonna) const {
    const auto c = static_cast<size_t>(colonna);
    QVariant& valore = valori_[c];
    if (rigaDelValore_[c] == riga_)
        return valore;
    rigaDelValore_[c] = riga_;
    switch (sqlite3_column_type(istruzione_, colonna)) {
    case SQLITE_INTEGER:
        valore = static_cast<qlonglong>(sqlite3_column_int64(istruzione_, colonna));
        break;
    case SQLITE_FLOAT:
        valore = sqlite3_column_double(istruzione_, colonna);
        break;
    case SQLITE_NULL: {
        static const QVariant nullo{QMetaType::fromType<QString>()};
        valore = nullo;
        break;
    }
    case SQLITE_BLOB: {
        const auto* dati = static_cast<const char*>(sqlite3_column_blob(istruzione_, colonna));
        // The bytes are copied, since the engine's pointer does not outlast the next step.
        valore = QByteArray(dati, sqlite3_column_bytes(istruzione_, colonna));
        break;
    }
    // Text is the one type left.
    default:
        valore = testoDelMotore(colonna);
        break;
    }
    return valore;
}

QSqlRecord RigaCorrente::record() const {
    if (query_ != nullptr)
        return query_->record();
    // A copy, so the record kept by the Uso does not take on this row's values.
    QSqlRecord r = uso_->colonne();
    for (int c = 0; c < quante_; ++c)
        r.setValue(c, decodificata(c));
    return r;
}
