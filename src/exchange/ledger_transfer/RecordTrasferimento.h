#pragma once

// The records of the ledger transfer (clients and suppliers 304 characters, VAT movements 171,
// accounting movements 217, each ending with CR LF) and the line of the journal export, built
// field after field as Formatta_Campo formats them, from the rows the scan read once into
// typed values. A value that cannot be worked out is told with the field error report and
// written from an empty value. Each builder also takes the rows as records by column name (a
// missing column reads as Null), read into the same values.

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Dialoghi;
class RigaCorrente;

inline constexpr int kLunghezzaRecordCliFor = 304;
inline constexpr int kLunghezzaRecordIvamov = 171;
inline constexpr int kLunghezzaRecordMovim = 217;
// The position (from 1) of the counterpart flag in an accounting-movement record.
inline constexpr int kPosizioneContropartita = 125;

// A master row of CA_ANAGRAFICHE, nullopt when there is none.
using AnagraficaExport = std::optional<QSqlRecord>;

// A column's text, nullopt for Null.
using TestoColonna = std::optional<QString>;

// The columns of a CA_ANAGRAFICHE row the records use, as text.
struct SoggettoTrasferimento {
    TestoColonna codiceFiscale; // cod_cfisc
    TestoColonna partitaIva;    // cod_piva
    TestoColonna ragioneSociale;
    TestoColonna nazione; // Cod_naz
    TestoColonna indirizzo;
    TestoColonna localita;
    TestoColonna cap;
};
// The party or company of a record, nullopt when it has no master row.
using AnagraficaTrasferimento = std::optional<SoggettoTrasferimento>;
AnagraficaTrasferimento anagraficaTrasferimento(const AnagraficaExport& riga);

// The columns of a journal head (CG_PRINOTAT) the run and its records use.
struct TestataPrimaNota {
    qint64 prgPrinota = 0;
    bool trasferita = false; // flg_trasf_coge 1
    QString codCaucon;
    TestoColonna indClifor;
    QString codClifor;
    TestoColonna codRegIva;
    QString numRegistrazione; // as text
    QString datRegistrazione; // dd/mm/yyyy, "" when Null
    QString numEsercizio;     // as text
    TestoColonna numProtocollo;
    std::optional<QString> datDoc; // dd/mm/yyyy ("" when not a date), nullopt when Null
    QString desNumDoc;
    QString sigSerieDoc;

    // The columns in the order testataPrimaNota(riga, primaColonna) reads them.
    static const QStringList& colonne();
};
TestataPrimaNota testataPrimaNota(const QSqlRecord& riga);
TestataPrimaNota testataPrimaNota(const RigaCorrente& riga, int primaColonna);

// The columns of an account row (CG_PRINOTAR_CONT).
struct RigaContoPrimaNota {
    qint64 prgPrinota = 0;
    QString prgRiga; // prg_prinota_riga as text
    QString codPiacont;
    TestoColonna codCaucon;
    TestoColonna codClifor;
    TestoColonna indClifor;
    QString lato;       // Ind_Da_Av
    double importo = 0; // val_importo, 0 when Null

    static const QStringList& colonne();
};
RigaContoPrimaNota rigaContoPrimaNota(const QSqlRecord& riga);
RigaContoPrimaNota rigaContoPrimaNota(const RigaCorrente& riga, int primaColonna);

// The columns of a VAT row (CG_PRINOTAR_IVA).
struct RigaIvaPrimaNota {
    qint64 prgPrinota = 0;
    TestoColonna prgRiga;
    QString codIva;
    QString codCaucon;
    TestoColonna codRegIva;
    std::optional<double> imponibile;
    std::optional<double> iva;

    static const QStringList& colonne();
};
RigaIvaPrimaNota rigaIvaPrimaNota(const QSqlRecord& riga);
RigaIvaPrimaNota rigaIvaPrimaNota(const RigaCorrente& riga, int primaColonna);

// "Si è verificato un errore sul campo  <n> della Sub <routine>.L'elaboraz.ne riprende ...".
void erroreCampoRecord(Dialoghi& dialoghi, const QString& routine, int campo, const QString& numero,
                       const QString& descrizione);

// Prepara_Record_CliFor: the record of a client or supplier from its master row.
QString Prepara_Record_CliFor(Dialoghi& dialoghi, const AnagraficaTrasferimento& anagrafica,
                              const QString& codCF, const QString& codSuDes);
QString Prepara_Record_CliFor(Dialoghi& dialoghi, const AnagraficaExport& anagrafica,
                              const QString& codCF, const QString& codSuDes);

// Prepara_Record_IVAMOV for a VAT row (CG_PRINOTAR_IVA). cauD and codIva come back as the
// record uses them: the VAT code without its deductibility suffix, the debit causal replaced
// when the suffix asks.
QString Prepara_Record_IVAMOV(Dialoghi& dialoghi, const AnagraficaTrasferimento& ditta, int partita,
                              QString& cauD, const QString& cauA, QString& codIva, int tpOpIva,
                              const RigaIvaPrimaNota& rigaIva);
QString Prepara_Record_IVAMOV(Dialoghi& dialoghi, const AnagraficaExport& ditta, int partita,
                              QString& cauD, const QString& cauA, QString& codIva, int tpOpIva,
                              const QSqlRecord& rigaIva);

// Prepara_Record_MOVIM for a head (CG_PRINOTAT) and an account row (CG_PRINOTAR_CONT).
// soggetto: the master row of the row's host party, for the natural-person flag (nullopt
// inside: none found; no value: the row has no party).
QString Prepara_Record_MOVIM(Dialoghi& dialoghi, const AnagraficaTrasferimento& ditta,
                             const std::optional<AnagraficaTrasferimento>& soggetto, int partita,
                             const QString& codConto, const QString& codCF, const QString& codCau,
                             bool forzaCausale160, const TestataPrimaNota& testata,
                             const RigaContoPrimaNota& riga);
QString Prepara_Record_MOVIM(Dialoghi& dialoghi, const AnagraficaExport& ditta,
                             const std::optional<AnagraficaExport>& soggetto, int partita,
                             const QString& codConto, const QString& codCF, const QString& codCau,
                             bool forzaCausale160, const QSqlRecord& testata,
                             const QSqlRecord& riga);

// Prepara_Record_MOVIM_OWKA: the journal line of a head and an account row, each field
// followed by the separator; no line end. soggetto: the master row of the row's party;
// descrizioneCausale: des_caucon of the row's causal (empty when missing).
QString Prepara_Record_MOVIM_OWKA(Dialoghi& dialoghi, const QString& separatore,
                                  const AnagraficaTrasferimento& soggetto,
                                  const QString& descrizioneCausale,
                                  const TestataPrimaNota& testata, const RigaContoPrimaNota& riga);
QString Prepara_Record_MOVIM_OWKA(Dialoghi& dialoghi, const QString& separatore,
                                  const AnagraficaExport& soggetto,
                                  const QString& descrizioneCausale, const QSqlRecord& testata,
                                  const QSqlRecord& riga);

// The counterpart flag of an entry's accounting movements from its debit and credit rows:
// '1', '2', '3', or nothing.
std::optional<QChar> flagContropartita(int dare, int avere);
