#pragma once

// The records of the telematic files: fields each followed by (or joined by) the file's
// separator, lines written in Windows-1252 ended by CR LF. The caller gives, per file, the
// separator, the characters its values may not hold, the decimal mark of its numbers, and the
// fields' kinds and widths.
//
//   RecordTelematico r(u';');
//   r.campo(CampoTelematico::testo(cuaa, 16)).campo(CampoTelematico::numero(1000.5, 13, 3));
//   RecordTelematico w({u'|', false, QStringLiteral("|\r\n"), u','});   // "a|b|12,5"
//   FileTelematico f(percorso);          // kept for the whole run
//   if (auto e = f.crea()) ...;  if (auto e = f.aggiungi(r.riga())) ...   // ErroreFile

#include "core/RigaInCostruzione.h"
#include "platform/ErroreFile.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>

#include <functional>
#include <memory>
#include <optional>

namespace CampoTelematico {
// The value trimmed, left-aligned, blank-padded and cut to the width.
QString testo(const QString& valore, int larghezza);
// The value trimmed, right-aligned, zero-filled to the width (its last characters when longer).
QString codice(const QString& valore, int larghezza);
// A value not below 0 rounded to `decimali` decimals, written without separator, zero-filled
// to the width (its last digits when longer).
QString numero(double valore, int larghezza, int decimali);
// A decimal text ("12.5", "0,0005", "" for 0; "." or "," as decimal mark, no sign) rounded to
// `decimali` decimals on its digits, a half away from zero, written without separator and
// zero-filled to the width (its last digits when longer); nullopt when it is not such a text.
std::optional<QString> numeroDaTesto(const QString& valore, int larghezza, int decimali);
// Plain text of a number: `decimale` before the decimals, no grouping, a leading "-" when
// negative, at most 15 significant digits, never an exponent ("12.5", "0.00005", "-3").
QString testoNumero(double valore, QChar decimale);
} // namespace CampoTelematico

// A set of characters looked up by a bit each below 128, the others one by one.
class InsiemeCaratteri {
public:
    explicit InsiemeCaratteri(const QString& caratteri) {
        for (const QChar c : caratteri) {
            if (c.unicode() < 128)
                bassi_[c.unicode() >> 6] |= quint64{1} << (c.unicode() & 63);
            else
                alti_ += c;
        }
    }
    bool contiene(QChar c) const {
        const char16_t u = c.unicode();
        if (u < 128)
            return (bassi_[u >> 6] >> (u & 63) & 1) != 0;
        return !alti_.isEmpty() && alti_.contains(c);
    }
    // Copies the text to fuori with each character of the set made a blank; returns the end.
    QChar* copiaConBianchi(QStringView testo, QChar* fuori) const {
        for (const QChar c : testo)
            *fuori++ = contiene(c) ? QChar(u' ') : c;
        return fuori;
    }

private:
    quint64 bassi_[2] = {0, 0};
    QString alti_;
};

// How a file writes its records: the separator, after every field or only between fields, the
// characters of a value that would break the line for its reader (each becomes a blank), and
// the decimal mark of its numbers.
struct FormaRecordTelematico {
    QChar separatore;
    bool separatoreFinale = true;
    QString caratteriVietati;
    QChar decimale = u'.';

    // The value with every forbidden character made a blank.
    QString pulito(const QString& valore) const;
    bool vietato(QChar c) const {
        return std::find(caratteriVietati.cbegin(), caratteriVietati.cend(), c) !=
               caratteriVietati.cend();
    }
    // A number as the file writes it (CampoTelematico::testoNumero).
    QString numero(double valore) const { return CampoTelematico::testoNumero(valore, decimale); }
};

// One line: an optional fixed start, then the fields in order, each cleaned by the file's rule
// and followed by (or, without a final separator, joined by) the separator.
class RecordTelematico {
public:
    explicit RecordTelematico(QChar separatore)
        : forma_{separatore, true, {}, u'.'}, vietati_(forma_.caratteriVietati) {}
    explicit RecordTelematico(FormaRecordTelematico forma, QString inizio = {})
        : forma_(std::move(forma)), vietati_(forma_.caratteriVietati), riga_(std::move(inizio)) {}
    // The value with each forbidden character made a blank (forma().pulito(valore)).
    RecordTelematico& campo(const QString& valore) {
        const bool prima = !forma_.separatoreFinale && campi_ > 0;
        QChar* fuori =
            riga_.spazio((prima ? 1 : 0) + valore.size() + (forma_.separatoreFinale ? 1 : 0));
        if (prima)
            *fuori++ = forma_.separatore;
        fuori = vietati_.copiaConBianchi(valore, fuori);
        if (forma_.separatoreFinale)
            *fuori = forma_.separatore;
        ++campi_;
        return *this;
    }
    // How campoTagliato() fits a value to its width: not at all; as a text, cut to its first
    // characters and blank-padded on the right; as a code, cut to its last characters and
    // zero-filled on the left.
    enum class Adatta { No, Testo, Zeri };
    // campo(forma().pulito(valore).trimmed()), fitted to the width, without the copies.
    RecordTelematico& campoTagliato(QStringView valore, Adatta adatta = Adatta::No,
                                    int larghezza = 0);
    // quanti fields of one blank, as quanti campoTagliato({}, Adatta::Testo, 1) write them.
    RecordTelematico& campiDiUnBianco(int quanti);
    // The fields of another record of the same form and without a fixed start, as written
    // there: a block of fields built once for many lines.
    RecordTelematico& campiDi(const RecordTelematico& altro) {
        if (altro.campi_ == 0)
            return *this;
        const bool prima = !forma_.separatoreFinale && campi_ > 0;
        const QStringView campi = altro.riga_.vista();
        QChar* fuori = riga_.spazio((prima ? 1 : 0) + campi.size());
        if (prima)
            *fuori++ = forma_.separatore;
        std::copy(campi.begin(), campi.end(), fuori);
        campi_ += altro.campi_;
        return *this;
    }
    const FormaRecordTelematico& forma() const { return forma_; }
    const QString& riga() const { return riga_.testo(); }
    // The line so far as the next field will find it: with the separator before that field.
    QString inizio() const {
        return !forma_.separatoreFinale && campi_ > 0 ? riga() + forma_.separatore : riga();
    }
    // inizio().size(), without the copy.
    qsizetype lunghezzaInizio() const {
        return riga_.size() + (!forma_.separatoreFinale && campi_ > 0 ? 1 : 0);
    }

private:
    FormaRecordTelematico forma_;
    InsiemeCaratteri vietati_;
    RigaInCostruzione riga_;
    int campi_ = 0;
};

// The writer of a telematic or upload file of a run: lines in Windows-1252 ended by CR LF, each
// handed whole to the system as it comes (no buffer holds it back), or, after scriviABlocchi(),
// gathered and handed over a block at a time. The file is opened through apriFileUscita, never
// through a link, at its first write and stays open for the next ones until chiudi(),
// elimina(), another file or the writer's end: a run appends all its lines without opening the
// file again. A write that fails closes it and keeps the bytes the file did not take, which
// riprova() hands over again; the next line opens the file again without them.
class FileTelematico {
public:
    explicit FileTelematico(QString percorso = {});
    ~FileTelematico();
    FileTelematico(FileTelematico&& altro) noexcept;
    FileTelematico& operator=(FileTelematico&& altro) noexcept;

    const QString& percorso() const { return percorso_; }
    // Writes to the file percorso from the next line on; another open file is closed first.
    void usa(const QString& percorso);
    bool aperto() const { return file_ != nullptr; }
    // From here on lines are kept in memory and written a block at a time: a failure comes back
    // from the line that fills a block or from chiudi(), which such a run calls and checks.
    void scriviABlocchi() { blocchi_ = true; }

    // Creates the file empty (an existing one is emptied); the lines open it again.
    std::optional<ErroreFile> crea();
    // Appends one line and its CR LF.
    std::optional<ErroreFile> aggiungi(const QString& riga);
    // Appends the lines, each with its CR LF, in one write.
    std::optional<ErroreFile> aggiungiRighe(const QStringList& righe);
    // Appends the bytes as they are.
    std::optional<ErroreFile> aggiungiByte(const QByteArray& byte);
    // Writes the lines kept back and closes the file; the next line opens it again. The failure
    // of a write, here or kept from a change of file, is returned.
    std::optional<ErroreFile> chiudi();
    // Drops the lines kept back, closes and removes the file; a file that is not there is no
    // failure.
    std::optional<ErroreFile> elimina();
    // Opens the file now when it is not open (a run in blocks that wants an unusable file told
    // at its first line).
    std::optional<ErroreFile> apri();
    // After a failure and Retry: writes again the bytes the last failed write left, or opens
    // the file a failed apri() left closed. The file stays open.
    std::optional<ErroreFile> riprova();

    // For tests: while one lives, a write that would take a file named nome (its final name)
    // past limite bytes writes what fits and fails as a full disk does (EFBIG); with alLimite,
    // what fits reaches the system and alLimite is called first (a worker that kills itself
    // inside a write).
    class LimiteDiProva {
    public:
        LimiteDiProva(QString nome, qint64 limite, std::function<void()> alLimite = {});
        ~LimiteDiProva();
        LimiteDiProva(const LimiteDiProva&) = delete;
        LimiteDiProva& operator=(const LimiteDiProva&) = delete;

        QString nome;
        qint64 limite = 0;
        std::function<void()> alLimite;
    };

private:
    std::optional<ErroreFile> scrivi(const QByteArray& byte);
    std::optional<ErroreFile> scaricaBlocco();
    // Writes the kept lines once they fill a block.
    std::optional<ErroreFile> scaricaSePieno();

    QString percorso_;
    std::unique_ptr<QFile> file_;
    bool blocchi_ = false;
    QByteArray blocco_;
    std::optional<ErroreFile> erroreDifferito_; // of the block written at a change of file
    QByteArray respinto_;                       // what the last failed write left
};
