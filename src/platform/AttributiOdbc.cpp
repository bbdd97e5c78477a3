/*
 * Splits a text of key=value attributes separated by ";" into a list, for a connection string
 * whose main keys are written elsewhere. AttributiOdbc::leggi runs a Lettore over the text, which
 * reads a key, checks it, then reads its value, moving one shared position forward. The helpers
 * return an error text, empty when all is well; the first error ends the reading and no attributes
 * are handed over.
 */
#include "platform/AttributiOdbc.h"

#include <algorithm>
#include <array>

namespace {

// Keys of the driver manager and of the FreeTDS and Microsoft drivers that name the driver,
// the server, the database or the login, save the string, or that the connection needs as
// it writes them. Keys with blanks ("User ID") cannot be written at all.
constexpr std::array kRiservate = {
    "DRIVER",
    "DSN",
    "FILEDSN",
    "SAVEFILE",
    "SERVER",
    "SERVERNAME",
    "ADDRESS",
    "ADDR",
    "DATABASE",
    "UID",
    "PWD",
    "PASSWORD",
    "TRUSTED_CONNECTION",
    "AUTHENTICATION",
    "MARS_CONNECTION",
};

// isLetterOrNumber also accepts accented and non-Latin letters, so the limit of 128 keeps keys to
// ASCII.
bool carattereDiChiave(QChar c) {
    return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_';
}

QString tra(const QString& chiave) {
    return QStringLiteral("«") + chiave + QStringLiteral("»");
}

// Reads one text from its start, attribute by attribute.
class Lettore {
public:
    explicit Lettore(const QString& testo) : testo_(testo) {}

    AttributiOdbc::Lettura leggi(QList<AttributiOdbc::Attributo>& elenco) {
        while (true) {
            saltaSpazi();
            if (fine())
                return {};
            // Also consumes the separator at which a value stopped; empty attributes, as in
            // "A=1;;B=2;", are passed over.
            if (testo_[pos_] == u';') {
                ++pos_;
                continue;
            }
            // Must be new on each turn, because a value in braces is built by appending.
            AttributiOdbc::Attributo attributo;
            if (QString errore = chiave(attributo.chiave); !errore.isEmpty())
                return {{}, errore};
            // Case does not distinguish keys: "Encrypt" after "ENCRYPT" is a duplicate.
            for (const AttributiOdbc::Attributo& altro : elenco) {
                if (altro.chiave.compare(attributo.chiave, Qt::CaseInsensitive) == 0)
                    return {{},
                            QStringLiteral("l'attributo ") + tra(attributo.chiave) +
                                QStringLiteral(" è scritto due volte.")};
            }
            if (QString errore = valore(attributo); !errore.isEmpty())
                return {{}, errore};
            elenco.append(attributo);
        }
    }

private:
    bool fine() const { return pos_ >= testo_.size(); }
    void saltaSpazi() {
        while (!fine() && testo_[pos_].isSpace())
            ++pos_;
    }

    // Stops at ";" as well as "=", so in "A;B=1" the error names A instead of taking "A;B" as a
    // key. On success the position is just past the "=".
    QString chiave(QString& chiave) {
        const qsizetype inizio = pos_;
        while (!fine() && testo_[pos_] != u'=' && testo_[pos_] != u';')
            ++pos_;
        chiave = testo_.mid(inizio, pos_ - inizio).trimmed();
        if (fine() || testo_[pos_] != u'=')
            return QStringLiteral("l'attributo ") + tra(chiave) +
                   QStringLiteral(" non ha la forma chiave=valore.");
        ++pos_;
        if (chiave.isEmpty())
            return QStringLiteral("un attributo non ha la chiave prima di \"=\".");
        // The empty key has to be refused before this, since chiave[0] needs a character.
        if (!chiave[0].isLetter() ||
            !std::all_of(chiave.cbegin(), chiave.cend(), carattereDiChiave))
            return QStringLiteral("la chiave ") + tra(chiave) +
                   QStringLiteral(" ha caratteri che ODBC non ammette in una chiave.");
        if (AttributiOdbc::riservata(chiave))
            return QStringLiteral("l'attributo ") + tra(chiave) +
                   QStringLiteral(" è scritto dalla procedura e non si può cambiare.");
        return {};
    }

    // A plain value runs to the next ";" and may contain "=": "K=a=b" gives "a=b". It must not be
    // empty, whereas "{}" is accepted as an explicit empty value.
    QString valore(AttributiOdbc::Attributo& attributo) {
        saltaSpazi();
        if (!fine() && testo_[pos_] == u'{')
            return valoreTraGraffe(attributo);
        const qsizetype inizio = pos_;
        while (!fine() && testo_[pos_] != u';')
            ++pos_;
        attributo.valore = testo_.mid(inizio, pos_ - inizio).trimmed();
        if (attributo.valore.isEmpty())
            return QStringLiteral("l'attributo ") + tra(attributo.chiave) +
                   QStringLiteral(" non ha un valore.");
        return {};
    }

    // Within braces, blanks and ";" belong to the value and "}}" stands for one "}": "{a;b}}c}"
    // gives "a;b}c".
    QString valoreTraGraffe(AttributiOdbc::Attributo& attributo) {
        ++pos_;
        while (true) {
            if (fine())
                return QStringLiteral("la graffa aperta nel valore di ") + tra(attributo.chiave) +
                       QStringLiteral(" non è chiusa.");
            const QChar c = testo_[pos_++];
            if (c != u'}') {
                attributo.valore += c;
            } else if (!fine() && testo_[pos_] == u'}') {
                attributo.valore += c;
                ++pos_;
            } else {
                break;
            }
        }
        // Only blanks may separate the closing brace from ";" or the end, so "{a}b" is refused.
        // The ";" is left for leggi() to consume.
        saltaSpazi();
        if (!fine() && testo_[pos_] != u';')
            return QStringLiteral("dopo la graffa che chiude il valore di ") +
                   tra(attributo.chiave) + QStringLiteral(" manca il \";\".");
        return {};
    }

    // A reference, not a copy: the text must outlive the reader.
    const QString& testo_;
    // Tested with fine() before each character is read.
    qsizetype pos_ = 0;
};

} // namespace

AttributiOdbc::Lettura AttributiOdbc::leggi(const QString& testo) {
    Lettura lettura;
    // Filled apart from the result, so attributes read before an error never reach the caller.
    QList<Attributo> elenco;
    lettura = Lettore(testo).leggi(elenco);
    if (lettura.ok())
        lettura.attributi.elenco_ = std::move(elenco);
    return lettura;
}

bool AttributiOdbc::riservata(const QString& chiave) {
    return std::any_of(kRiservate.cbegin(), kRiservate.cend(), [&chiave](const char* riservata) {
        return chiave.compare(QLatin1String(riservata), Qt::CaseInsensitive) == 0;
    });
}
