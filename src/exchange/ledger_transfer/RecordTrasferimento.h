#pragma once

// The records of the ledger transfer (clients and suppliers 304 characters, VAT movements 171,
// accounting movements 217, each ending with CR LF) and the line of the journal export, built
// field after field by Formatta_Campo from the rows the scan holds. A value that cannot be
// worked out is told with the field error report and written from an empty value.

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

class Dialoghi;

inline constexpr int kLunghezzaRecordCliFor = 304;
inline constexpr int kLunghezzaRecordIvamov = 171;
inline constexpr int kLunghezzaRecordMovim = 217;
// The position (from 1) of the counterpart flag in an accounting-movement record.
inline constexpr int kPosizioneContropartita = 125;

// A master row of CA_ANAGRAFICHE, nullopt when there is none.
using AnagraficaExport = std::optional<QSqlRecord>;

// "Si è verificato un errore sul campo  <n> della Sub <routine>.L'elaboraz.ne riprende ...".
void erroreCampoRecord(Dialoghi& dialoghi, const QString& routine, int campo, const QString& numero,
                       const QString& descrizione);

// Prepara_Record_CliFor: the record of a client or supplier from its master row.
QString Prepara_Record_CliFor(Dialoghi& dialoghi, const AnagraficaExport& anagrafica,
                              const QString& codCF, const QString& codSuDes);

// Prepara_Record_IVAMOV for a VAT row (CG_PRINOTAR_IVA). cauD and codIva come back as the
// record uses them: the VAT code without its deductibility suffix, the debit causal replaced
// when the suffix asks.
QString Prepara_Record_IVAMOV(Dialoghi& dialoghi, const AnagraficaExport& ditta, int partita,
                              QString& cauD, const QString& cauA, QString& codIva, int tpOpIva,
                              const QSqlRecord& rigaIva);

// Prepara_Record_MOVIM for a head (CG_PRINOTAT) and an account row (CG_PRINOTAR_CONT).
// soggetto: the master row of the row's host party, for the natural-person flag (nullopt
// inside: none found; no value: the row has no party).
QString Prepara_Record_MOVIM(Dialoghi& dialoghi, const AnagraficaExport& ditta,
                             const std::optional<AnagraficaExport>& soggetto, int partita,
                             const QString& codConto, const QString& codCF, const QString& codCau,
                             bool forzaCausale160, const QSqlRecord& testata,
                             const QSqlRecord& riga);

// Prepara_Record_MOVIM_OWKA: the journal line of a head and an account row, each field
// followed by the separator; no line end. soggetto: the master row of the row's party;
// descrizioneCausale: des_caucon of the row's causal (empty when missing).
QString Prepara_Record_MOVIM_OWKA(Dialoghi& dialoghi, const QString& separatore,
                                  const AnagraficaExport& soggetto,
                                  const QString& descrizioneCausale, const QSqlRecord& testata,
                                  const QSqlRecord& riga);

// The counterpart flag of an entry's accounting movements from its debit and credit rows:
// '1', '2', '3', or nothing.
std::optional<QChar> flagContropartita(int dare, int avere);
