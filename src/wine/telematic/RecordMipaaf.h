#pragma once
// The records of the wine telematic files (MGMOVMAG, ANACLIFO, ARTICOLI, VASI_VINARI, VIGNE):
// the fields in order, each cleaned and trimmed, joined by the separator with none after the
// last. A value never adds a field or a line: control characters and the separator inside it
// become blanks.
//
//   RecordMipaaf r(u';');
//   r.campo(codice).campo(Formatta_Campo_Mipaaf(2, 7, 3, quantita));
//   r.campoComposto({varieta, QStringLiteral("100,00")}, u'[', u']');   // "[SANGIOVESE|100,00]"
//   uscita.aggiungi(FileMipaaf::Articoli, r.riga());

#include "core/RigaInCostruzione.h"
#include "platform/ErroreFile.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The MIPAAF category whose articles carry none of the wine attributes.
inline const QString kCategoriaMipaafSenzaAttributi = QStringLiteral("15");

// The field formatter of the register window: type 2 reads the value as a decimal number ("."
// or "," before the decimals; "" is 0) and writes it with "," and exactly numDecimali
// decimals, halves away from zero, never padded or cut; a value that is not a number gives
// "0". Any other type gives the value trimmed. cifreIntere adds no character.
QString Formatta_Campo_Mipaaf(qint16 tipoCampo, qint16 cifreIntere, qint16 numDecimali,
                              const QString& valore);

// The value with each control character (below 32, and 127) and each separator turned into a
// blank, then trimmed.
QString pulisciValoreMipaaf(const QString& valore, QChar separatore);

// One record being built.
class RecordMipaaf {
public:
    explicit RecordMipaaf(QChar separatore) : separatore_(separatore) {}
    // A field: the value cleaned and trimmed.
    RecordMipaaf& campo(const QString& valore);
    // A field made of parts joined by "|" (the loader's own form), each part cleaned, between
    // apertura and chiusura when given (QChar() for none). The "|" stay, whatever the separator.
    RecordMipaaf& campoComposto(const QStringList& parti, QChar apertura = QChar(),
                                QChar chiusura = QChar());
    // campoComposto(testo.split(u'|')), without the copies.
    RecordMipaaf& campoDiviso(QStringView testo);
    // The fields of another record, as written there: a block built once for many records.
    RecordMipaaf& campiDi(const RecordMipaaf& altro);
    // The fields joined by the separator, none after the last.
    QString riga() const { return riga_.testo(); }
    qsizetype campi() const { return campi_; }

private:
    // Starts the next field: the separator after the one before.
    void nuovoCampo();
    // The value cleaned and trimmed, appended to the line; "|" made blanks too when asked.
    void aggiungiPulito(QStringView valore, bool barreInSpazi);

    QChar separatore_;
    RigaInCostruzione riga_;
    qsizetype campi_ = 0;
};

// The five files of a run, by their number.
enum class FileMipaaf { Movimenti = 1, Anagrafiche = 2, Articoli = 3, Vasi = 4, Vigne = 5 };

// What the record builders need of the run's file set: appending a record and the run log.
class UscitaExportMipaaf {
public:
    virtual ~UscitaExportMipaaf() = default;
    // Appends the line (without its line end) to the file; the failure when it could not.
    virtual std::optional<ErroreFile> aggiungi(FileMipaaf file, const QString& riga) = 0;
    // Writes one warning line into the run log and sets Anomalie_Segnalate.
    virtual void segnala(const QString& riga) = 0;
};

// The message of a record that could not be appended, in the builders' form:
// "Si è verificato un errore sul campo <n> della Sub <routine>.L'elaboraz.ne riprende ...".
QString messaggioErroreCampoMipaaf(int numeroCampo, const QString& routine, int numeroErrore,
                                   const QString& descrizione);
