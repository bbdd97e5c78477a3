#pragma once

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/DefinizioneStampa.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The oil parameters; its fields are read and written through ParametriOlio.
inline const QString kRecordOlio = QStringLiteral("009");

// Readers: Esito 0 found, 1 no such record (the array untouched), kErroreDb on a database
// error (the failure unreported, under kRoutineLeggiRegLutem). A Null column leaves its element
// alone; a value loses its trailing blanks only, so packed fields keep their positions. Reading
// record "009" also sets densitaOlio: the density of the record when found, else the default.
inline const QString kRoutineLeggiRegLutem = QStringLiteral("Leggi_XX_PAR_REGLUTEM");
Lettura<bool> Leggi_XX_PAR_REGLUTEM(ContestoSuite& contesto, const QString& codRec,
                                    VettoreParametri& vettore, QString& densitaOlio);

// The same read of XX_PAR_REGLUTEM inside a caller's transaction (record "009" sets no density
// here).
Lettura<bool> Leggi_XX_PAR_REGLUTEM_InTransazione(Db& azienda, const QString& codRec,
                                                  VettoreParametri& vettore);

// Reads record codRec of XX_PAR_REGLUTEM into an array of its own and decodes it into its
// named fields; a missing record is not created. The failure under kRoutineLeggiRegLutem,
// unreported.
template <class Parametri>
Lettura<Parametri> leggiRecordParametri(ContestoSuite& contesto, const QString& codRec) {
    VettoreParametri vettore{};
    const Lettura<bool> r = Leggi_XX_PAR_REGLUTEM_InTransazione(contesto.azienda, codRec, vettore);
    Lettura<Parametri> lettura{r.esito, {}, r.fallimento};
    if (lettura.trovato())
        lettura.valore = Parametri::decodifica(vettore);
    return lettura;
}

// Record codRec of XX_PAR_EXPORT into the array, the same Esito, and 2, silently, when the table
// does not exist (the caller creates it and reads again); valore tells the record was found. On
// kErroreDb the failure under kRoutineLeggiExport, unreported.
Lettura<bool> Leggi_XX_PAR_EXPORT(ContestoSuite& contesto, const QString& codRec,
                                  VettoreParametri& vettore);
// The same read of XX_PAR_EXPORT for a caller inside its transaction: found, no such record,
// or the failure under kRoutineLeggiExport (a missing table too), unreported, for the caller
// to report once the transaction has ended.
inline const QString kRoutineLeggiExport = QStringLiteral("Leggi_XX_PAR_EXPORT");
Lettura<bool> Leggi_XX_PAR_EXPORT_InTransazione(Db& azienda, const QString& codRec,
                                                VettoreParametri& vettore);
// The same read for a caller that stores the record again before its transaction ends (a
// run that stores its send progressive): inside the caller's Transazione it takes the
// record's lock (Db::bloccaRisorsa, "XX_PAR_EXPORT:" and the code) and reads its row under
// the row lock, both held until the transaction ends, so that another workstation's store
// cannot fall between the read and the store. Outside a transaction it fails.
Lettura<bool> Leggi_XX_PAR_EXPORT_PerAggiornare(Db& azienda, const QString& codRec,
                                                VettoreParametri& vettore);
// Record codRec of XX_PAR_EXPORT decoded when found, with the Esito of Leggi_XX_PAR_EXPORT
// and its failure unreported.
template <class Parametri>
Lettura<Parametri> leggiRecordExport(ContestoSuite& contesto, const QString& codRec) {
    VettoreParametri vettore{};
    const Lettura<bool> letta = Leggi_XX_PAR_EXPORT(contesto, codRec, vettore);
    Lettura<Parametri> lettura{letta.esito, {}, letta.fallimento};
    if (letta.trovato())
        lettura.valore = Parametri::decodifica(vettore);
    return lettura;
}
// A record of XX_PAR_EXPORT as a window opens it: the table created when missing, the missing
// record inserted with the defaults (element NN for campo_NN), then read again, each step
// tried once. The fields read (a Null one empty) when found; else the failure for the caller
// to report (a record still missing under routine, or the first statement of the tables'
// creation that failed).
Lettura<VettoreParametri> apriRecordParametriExport(ContestoSuite& contesto, const QString& codRec,
                                                    const VettoreParametri& predefiniti,
                                                    const QString& routine = kRoutineLeggiExport);
// The same, the missing record inserted by the caller's own statement (a record whose default
// row holds Null fields); the failure of the insert comes back from it unreported.
Lettura<VettoreParametri>
apriRecordParametriExportCon(ContestoSuite& contesto, const QString& codRec,
                             const std::function<DbError(Db&)>& inserisciPredefinito,
                             const QString& routine = kRoutineLeggiExport);
// A print layout: elements 0 des_sta, 1 riga_campi, 2 len_campi, 3 riga_fil. The failure for
// the caller to report.
Lettura<bool> Leggi_XX_PAR_STAMPE(ContestoSuite& contesto, const QString& tipSta,
                                  const QString& desSta, VettoreParametri& vettore);

// Writers: mode 0 inserts a record with the code, any other mode updates the record of the
// code. Values are stored as they stand (an empty element as an empty text, never Null). The
// failure unreported, for the caller to report under the writer's routine name: an existing
// code in insert mode, a missing one in update mode, a value longer than its column.
inline const QString kRoutineScriveRegLutem = QStringLiteral("Scrive_su_XX_PAR_REGLUTEM");
inline const QString kRoutineScriveExport = QStringLiteral("Scrive_su_XX_PAR_EXPORT");
inline const QString kRoutineCreaRecVuoto = QStringLiteral("Crea_Rec_Vuoto_Su_XX_Par_RegLutem");
DbError Scrive_su_XX_PAR_REGLUTEM(Db& azienda, qint16 modo, const QString& codRec,
                                  const VettoreParametri& vettore);
DbError Scrive_su_XX_PAR_EXPORT(Db& azienda, qint16 modo, const QString& codRec,
                                const VettoreParametri& vettore);
// An empty record of the code (reported under kRoutineCreaRecVuoto).
DbError Crea_Rec_Vuoto_Su_XX_Par_RegLutem(Db& azienda, const QString& codRec);
// One field of a record of XX_PAR_REGLUTEM (campo_01 to campo_15) with one UPDATE: the other
// fields stay as stored, whatever another window changed meanwhile. The failure unreported,
// for the caller to report under kRoutineScriveRegLutem: a missing record, a value longer than
// its column, a field out of range.
DbError Scrive_Campo_su_XX_PAR_REGLUTEM(Db& azienda, const QString& codRec, int campo,
                                        const QString& valore);
// Some fields of a record of XX_PAR_EXPORT with one UPDATE, campo_NN from element NN; the
// fields not named stay as stored. The failure unreported, for the caller to report under
// kRoutineScriveExport.
DbError Scrive_Campi_su_XX_PAR_EXPORT(Db& azienda, const QString& codRec, const QList<int>& campi,
                                      const VettoreParametri& vettore);
// A record of XX_PAR_REGLUTEM inserted with one statement, campo_01 to campo_15 from the array
// (an empty element as an empty text). The failure unreported: an existing code among them.
DbError Inserisce_su_XX_PAR_REGLUTEM(Db& azienda, const QString& codRec,
                                     const VettoreParametri& vettore);
// Some fields of a record of XX_PAR_REGLUTEM with one UPDATE, each from its element of the
// array (campo_NN from element NN-1); the fields not named stay as stored. The failure
// unreported, as above.
DbError Scrive_Campi_su_XX_PAR_REGLUTEM(Db& azienda, const QString& codRec, const QList<int>& campi,
                                        const VettoreParametri& vettore);

// The print definitions of XX_PAR_STAMPE beside Leggi_XX_PAR_STAMPE. These return their failure
// under their own name and show nothing.
// Whether the family has at least one definition: found (true) or not found (false).
Lettura<bool> Leggi_su_XX_PAR_STAMPE_Gen(Db& azienda, const QString& tipSta);
// The names of the family's definitions in des_sta order, without trailing blanks; none after
// a failure.
Lettura<QStringList> Leggi_Lista_XX_PAR_STAMPE(Db& azienda, const QString& tipSta);
// Mode 0 inserts the definition (the name cut to 60 characters, riga_fil Null when it has
// none); any other mode sets riga_campi, len_campi and, when the definition carries one,
// riga_fil of the stored row of the name, and fails when there is no such row. One statement.
DbError Scrive_su_XX_PAR_STAMPE(Db& azienda, qint16 modo, const QString& tipSta,
                                const DefinizioneStampa& definizione);
// Removes the definition of the family and name; none to remove is no failure.
DbError Elimina_da_XX_PAR_STAMPE(Db& azienda, const QString& tipSta, const QString& desSta);

// One definition read by Leggi_XX_PAR_STAMPE into an array of its own, so that the caller's
// parameters stay as they are; a Null riga_fil reads "". The Esito of Leggi_XX_PAR_STAMPE; the
// failure for the caller to report.
Lettura<DefinizioneStampa> leggiDefinizioneStampa(ContestoSuite& contesto, const QString& tipSta,
                                                  const QString& desSta);
