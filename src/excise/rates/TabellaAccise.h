#pragma once

// The rows of XX_TAB_ACCISE_2 as the rate window keeps them: the list line of a rate, the
// readers and writers by whole key, and the one-off copy of the older XX_TAB_ACCISE.
//
//   QList<RigaAccisa> righe;
//   leggiTabellaAccise(suite, righe);          // ordered by nation, wine type, start date
//   lista->addItem(lineaAccisa(righe[0]));     // "|004 |00|01/01/2009|GERMANIA ..."
//
// The rate in force at a date is another reader: Leggi_ID_XX_TAB_ACCISE of suitedb.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

struct RigaAccisa {
    QString codNaz;
    QString tpVino;
    QDate datDec;
    QString desNaz;
    double valAccisa = 0;
    double valIva = 0;
    QString note;

    bool operator==(const RigaAccisa&) const = default;
};

// The rate as the entry fields hold it: texts, the date "dd/mm/yyyy", numbers with the
// decimal comma.
struct TestiAccisa {
    QString codNaz;
    QString tpVino;
    QString datDec;
    QString desNaz;
    QString valAccisa;
    QString valIva;
    QString note;
};

// A number as the window shows it: the decimal comma, no thousands point ("1,5", "100").
QString testoValoreAccisa(double valore);
// The fixed-column line of the list and of the print: "|" nation (4) "|" type (2) "|" date
// "|" description (20) "|" duty (11) "|" VAT (5) "|" note trimmed, whole.
QString lineaAccisa(const RigaAccisa& riga);
// The key part of a line (characters 1-19).
QString chiaveLineaAccisa(const QString& linea);
// The entry fields' texts of a rate.
TestiAccisa testiAccisa(const RigaAccisa& riga);

// Every rate ordered by Cod_Naz, Tp_Vino, dat_dec, with one query. Esito 0, 1 when there is
// none, kErroreDb with the failure (the list empty).
Lettura<QList<RigaAccisa>> leggiTabellaAccise(ContestoSuite& contesto);
// The rate of the whole key: Esito 0 found, 1 not found, kErroreDb with the failure.
Lettura<RigaAccisa> leggiRigaAccisa(ContestoSuite& contesto, const QString& codNaz,
                                    const QString& tpVino, const QDate& datDec);

// Mode 0 inserts the rate, any other mode updates description, duty, VAT and note of its key.
// The failure unreported, nothing written: texts that are no values (a duty of "+", a date not
// in the calendar), database failures, and an insert of an existing key
// (DbError::Tipo::ChiaveDuplicata), which also sets modo to 99.
DbError Scrive_su_XX_TAB_ACCISE(Db& azienda, qint16& modo, const TestiAccisa& testi);
// The report of a failed Scrive_su_XX_TAB_ACCISE: an existing key shows "Il record già esiste
// Impossibile crearne uno nuovo.", any other failure the report naming
// "Scrive_su_XX_TAB_ACCISE".
void riportaScritturaAccisa(ContestoSuite& contesto, const DbError& errore);

// Deletes the rate of the key; the failure unreported, for the caller to report under
// "Cmd_Cancella".
DbError cancellaRigaAccisa(Db& azienda, const QString& codNaz, const QString& tpVino,
                           const QDate& datDec);

inline const QString kMessaggioRecordEsistente =
    QStringLiteral("Il record già esiste Impossibile crearne uno nuovo.");

struct EsitoMigrazioneAccise {
    qint16 esito = 0;                       // 1 when the old table had no rows
    std::optional<RigaAccisa> ultima;       // the last row read, for the entry fields
    QStringList giaPresenti;                // keys refused as already in the new table
    std::optional<Fallimento> fallimento{}; // not shown: the window shows it
};

// Copies every row of XX_TAB_ACCISE into XX_TAB_ACCISE_2 dated 01/01/2009 and drops the old
// table, in one transaction; nothing happens when it does not exist. A key already present is
// skipped and told after the commit; any other failure comes back, nothing is copied and the
// old table stays.
EsitoMigrazioneAccise Verifica_Tabella_Accise_Old(ContestoSuite& contesto);

// des_naz of a nation, read on the common archives; Esito 1 when missing ("").
Lettura<QString> Leggi_ID_CA_NAZIONI(const ContestoHost& host, const QString& codNaz);
