/*
 * Reads and writes the fifteen-field parameter records of XX_PAR_REGLUTEM and XX_PAR_EXPORT, and
 * the print definitions of XX_PAR_STAMPE. For the first two tables the public routines choose a
 * TabellaParametri, and letturaParametri, scriviParametri and scriviCampiParametri do the work.
 * The readers treat a missing record as an ordinary outcome, whereas an update that touches no row
 * is turned into a failure. The opening routines for export records build on the same read,
 * creating first the missing table and then the missing record.
 */
#include "suitedb/RecordParametri.h"

#include "core/Formattazione.h"
#include "suitedb/CampiParametri.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

namespace {

// Ties a table to its place in the array, so the same helpers serve both layouts: campo_03 is
// element 2 for XX_PAR_REGLUTEM and element 3 for XX_PAR_EXPORT.
struct TabellaParametri {
    const char* nome;
    int primoElemento; // element of campo_01
};

const TabellaParametri kRegLutem{"XX_PAR_REGLUTEM", 0};
// With a base of 1 the fields take elements 1 to 15, so the array needs at least sixteen elements,
// and element 0 is neither filled nor written.
const TabellaParametri kExport{"XX_PAR_EXPORT", 1};

// The order is a contract: position i holds campo i + 1. scriviParametri relies on it to line up
// its values with the INSERT columns, and copiaValori to choose the element.
QStringList colonneCampi() {
    QStringList c;
    for (int n = 1; n <= 15; ++n)
        c << nomeCampoParametri(n);
    return c;
}

QString elencoCampi() {
    return colonneCampi().join(QStringLiteral(", "));
}

// Copies the non-Null values of the record into the array from `primo` on.
void copiaValori(const QSqlRecord& riga, const QStringList& colonne, VettoreParametri& vettore,
                 int primo) {
    for (int i = 0; i < colonne.size(); ++i) {
        const QVariant v = riga.value(colonne[i]);
        // An element whose column is Null keeps what the caller put there. That lets defaults
        // survive, but an array reused for a second record can mix the two.
        if (!v.isNull())
            vettore[primo + i] = senzaBlanchiFinali(v.toString());
    }
}

// The UPDATE of the assigned fields (valori: their values, in order) of record codRec; no such
// record is a failure.
DbError aggiornaRecordParametri(Db& azienda, const QString& nome, const QString& codRec,
                                const QStringList& assegnazioni, Parametri valori) {
    // The marker of the WHERE clause is the last in the statement, so the code goes after the
    // assigned values. The list is taken by value, so the caller's own is not changed.
    valori << codRec;
    const Risultato<int> r = azienda.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE cod_rec = ?")
                                                .arg(nome, assegnazioni.join(QStringLiteral(", "))),
                                            valori);
    // An UPDATE that matches nothing is no error to the database; only the row count reveals that
    // the record is missing.
    if (r.ok() && r.valore == 0)
        return TestiSuite::nessunRecord(nome, codRec);
    return r.errore;
}

// The record into the array: found, not found, or the failure under routine, unreported.
// bloccata: under the record's lock and its row's (see Leggi_XX_PAR_EXPORT_PerAggiornare).
Lettura<bool> letturaParametri(Db& azienda, const QString& routine, const TabellaParametri& tabella,
                               const QString& codRec, VettoreParametri& vettore,
                               bool bloccata = false) {
    const QString nome = QString::fromLatin1(tabella.nome);
    // The lock is on a name made of table and code, such as XX_PAR_EXPORT:ABC, so it can be taken
    // even when the record does not exist and there is no row to lock. If it fails, nothing is
    // read.
    if (bloccata)
        if (const DbError errore = azienda.bloccaRisorsa(nome + u':' + codRec))
            return Lettura<bool>::fallita(routine, errore, false);
    const auto r = azienda.primaRiga(
        QStringLiteral("SELECT cod_rec, %1 FROM %2 WHERE cod_rec = ?")
            .arg(elencoCampi(), bloccata ? azienda.dialetto().bloccoRiga(nome) : nome),
        {codRec});
    if (!r.ok())
        return Lettura<bool>::fallita(routine, r.errore, false);
    if (!r.valore)
        return {Esito::kNonTrovato, false};
    copiaValori(*r.valore, colonneCampi(), vettore, tabella.primoElemento);
    return {Esito::kTrovato, true};
}

// The missing table of a read of XX_PAR_EXPORT.
bool senzaTabella(const Lettura<bool>& letto) {
    // Looks at the kind of failure, so that another database error is not taken for a missing
    // table and does not set off its creation.
    return letto.errore() && letto.fallimento.errore.tipo == DbError::Tipo::TabellaMancante;
}

DbError scriviParametri(Db& azienda, const TabellaParametri& tabella, qint16 modo,
                        const QString& codRec, const VettoreParametri& vettore) {
    const QString nome = QString::fromLatin1(tabella.nome);
    Parametri valori;
    for (int n = 1; n <= 15; ++n)
        valori << QVariant(vettore[tabella.primoElemento + n - 1]);

    // Mode 0 puts the code in front, as cod_rec is the first column: sixteen values for sixteen
    // markers. Any other mode updates, and a missing record is then a failure, not a reason to
    // insert.
    if (modo == 0) {
        valori.prepend(codRec);
        return azienda
            .esegui(QStringLiteral("INSERT INTO %1 (cod_rec, %2) VALUES "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(nome, elencoCampi()),
                    valori)
            .errore;
    }
    QStringList assegnazioni;
    for (int n = 1; n <= 15; ++n)
        assegnazioni << nomeCampoParametri(n) + QStringLiteral(" = ?");
    return aggiornaRecordParametri(azienda, nome, codRec, assegnazioni, valori);
}

// The UPDATE of the named fields only, campo_NN from its element of the array; a field out of
// range writes nothing and is the failure.
DbError scriviCampiParametri(Db& azienda, const TabellaParametri& tabella, const QString& codRec,
                             const QList<int>& campi, const VettoreParametri& vettore) {
    const QString nome = QString::fromLatin1(tabella.nome);
    QStringList assegnazioni;
    Parametri valori;
    for (const int n : campi) {
        // The numbers are checked while the lists are being built, before any statement runs, so a
        // request for fields 3 and 16 writes neither.
        if (n < 1 || n > 15)
            return DbError::soloTesto(QStringLiteral("%1: campo_%2 inesistente")
                                          .arg(nome)
                                          .arg(n, 2, 10, QLatin1Char('0')));
        assegnazioni << nomeCampoParametri(n) + QStringLiteral(" = ?");
        valori << vettore[static_cast<size_t>(tabella.primoElemento + n - 1)];
    }
    // No fields means success without a statement, since an UPDATE with nothing after SET is not
    // valid SQL. Whether the record exists is not checked in this case.
    if (assegnazioni.isEmpty())
        return {};
    return aggiornaRecordParametri(azienda, nome, codRec, assegnazioni, valori);
}

} // namespace

Lettura<bool> Leggi_XX_PAR_REGLUTEM(ContestoSuite& contesto, const QString& codRec,
                                    VettoreParametri& vettore, QString& densitaOlio) {
    const Lettura<bool> r =
        letturaParametri(contesto.azienda, kRoutineLeggiRegLutem, kRegLutem, codRec, vettore);
    // The density is set for the oil record alone: decoded from the array when the record is
    // found, the default when it is missing. After a failure, or for another code, the caller's
    // value stays.
    if (!r.errore() && codRec == kRecordOlio)
        densitaOlio =
            r.trovato() ? ParametriOlio::decodifica(vettore).densita : kDensitaOlioPredefinita;
    return r;
}

// Gives the array only: unlike Leggi_XX_PAR_REGLUTEM it derives no density, even for the oil
// record.
Lettura<bool> Leggi_XX_PAR_REGLUTEM_InTransazione(Db& azienda, const QString& codRec,
                                                  VettoreParametri& vettore) {
    return letturaParametri(azienda, kRoutineLeggiRegLutem, kRegLutem, codRec, vettore);
}

Lettura<bool> Leggi_XX_PAR_EXPORT(ContestoSuite& contesto, const QString& codRec,
                                  VettoreParametri& vettore) {
    const Lettura<bool> r =
        letturaParametri(contesto.azienda, kRoutineLeggiExport, kExport, codRec, vettore);
    // A missing table becomes outcome 2 and its failure is dropped, so the caller can create the
    // table and read again, as apriRecordExport does. Other failures pass through unchanged.
    if (senzaTabella(r))
        return {2, false};
    return r;
}

// Here a missing table stays a failure; outcome 2 belongs to Leggi_XX_PAR_EXPORT.
Lettura<bool> Leggi_XX_PAR_EXPORT_InTransazione(Db& azienda, const QString& codRec,
                                                VettoreParametri& vettore) {
    return letturaParametri(azienda, kRoutineLeggiExport, kExport, codRec, vettore);
}

// The one reader here that asks letturaParametri for the locks, meant for a caller that goes on to
// change the record.
Lettura<bool> Leggi_XX_PAR_EXPORT_PerAggiornare(Db& azienda, const QString& codRec,
                                                VettoreParametri& vettore) {
    return letturaParametri(azienda, kRoutineLeggiExport, kExport, codRec, vettore, true);
}

Lettura<VettoreParametri> apriRecordParametriExport(ContestoSuite& contesto, const QString& codRec,
                                                    const VettoreParametri& predefiniti,
                                                    const QString& routine) {
    // The callback captures by reference, which holds because the called function runs it before
    // returning and does not keep it.
    return apriRecordParametriExportCon(
        contesto, codRec,
        [&codRec, &predefiniti](Db& azienda) {
            return Scrive_su_XX_PAR_EXPORT(azienda, 0, codRec, predefiniti);
        },
        routine);
}

// Removes up to two obstacles in a fixed order, the missing table and then the missing record,
// with one new read after each. A step that has no effect thus ends in a failure and not in a
// loop. Starting without the table, the reads can go: no table, no record, found.
Lettura<VettoreParametri>
apriRecordParametriExportCon(ContestoSuite& contesto, const QString& codRec,
                             const std::function<DbError(Db&)>& inserisciPredefinito,
                             const QString& routine) {
    VettoreParametri vettore{};
    const auto leggi = [&] {
        return letturaParametri(contesto.azienda, kRoutineLeggiExport, kExport, codRec, vettore);
    };
    Lettura<bool> letto = leggi();
    if (senzaTabella(letto)) {
        // The tables cannot be made: the first statement that failed says why.
        const CreazioneTabelle creazione = Crea_Tabelle_Import_Export(contesto);
        if (!creazione.fallimenti.empty())
            return Lettura<VettoreParametri>::fallita(creazione.fallimenti.front());
        letto = leggi();
    }
    if (letto.esito == Esito::kNonTrovato) {
        // A failed insert is reported under the write routine's name, not under the one passed by
        // the caller.
        if (const DbError errore = inserisciPredefinito(contesto.azienda))
            return Lettura<VettoreParametri>::fallita(kRoutineScriveExport, errore);
        letto = leggi();
    }
    // Still missing after both steps: the caller gets a "no record" failure under its own routine
    // name. This test must precede the general one below, which would return the raw missing-table
    // error instead.
    if (senzaTabella(letto) || letto.esito == Esito::kNonTrovato)
        return Lettura<VettoreParametri>::fallita(
            routine, TestiSuite::nessunRecord(QStringLiteral("XX_PAR_EXPORT"), codRec));
    if (letto.errore())
        return letto.fallitaCome<VettoreParametri>();
    return {Esito::kTrovato, vettore};
}

Lettura<bool> Leggi_XX_PAR_STAMPE(ContestoSuite& contesto, const QString& tipSta,
                                  const QString& desSta, VettoreParametri& vettore) {
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT tip_sta, des_sta, riga_campi, len_campi, riga_fil "
                       "FROM XX_PAR_STAMPE WHERE tip_sta = ? AND des_sta = ?"),
        {tipSta, desSta});
    if (!r.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_XX_PAR_STAMPE"), r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, false};
    // The array has another layout here: des_sta in element 0, riga_campi in 1, len_campi in 2,
    // riga_fil in 3. leggiDefinizioneStampa unpacks it in the same order, so the two change
    // together.
    copiaValori(*r.valore,
                {QStringLiteral("des_sta"), QStringLiteral("riga_campi"),
                 QStringLiteral("len_campi"), QStringLiteral("riga_fil")},
                vettore, 0);
    return {Esito::kTrovato, true};
}

DbError Scrive_su_XX_PAR_REGLUTEM(Db& azienda, qint16 modo, const QString& codRec,
                                  const VettoreParametri& vettore) {
    return scriviParametri(azienda, kRegLutem, modo, codRec, vettore);
}

DbError Scrive_su_XX_PAR_EXPORT(Db& azienda, qint16 modo, const QString& codRec,
                                const VettoreParametri& vettore) {
    return scriviParametri(azienda, kExport, modo, codRec, vettore);
}

DbError Crea_Rec_Vuoto_Su_XX_Par_RegLutem(Db& azienda, const QString& codRec) {
    return scriviParametri(azienda, kRegLutem, 0, codRec, VettoreParametri{});
}

DbError Scrive_Campo_su_XX_PAR_REGLUTEM(Db& azienda, const QString& codRec, int campo,
                                        const QString& valore) {
    VettoreParametri vettore{};
    // The test only keeps a wrong number from indexing the array. The number is still passed on,
    // so scriviCampiParametri returns its failure text. Field 3 goes to element 2, as the base of
    // this table is 0.
    if (campo >= 1 && campo <= 15)
        vettore[static_cast<size_t>(campo - 1)] = valore;
    return Scrive_Campi_su_XX_PAR_REGLUTEM(azienda, codRec, {campo}, vettore);
}

DbError Scrive_Campi_su_XX_PAR_REGLUTEM(Db& azienda, const QString& codRec, const QList<int>& campi,
                                        const VettoreParametri& vettore) {
    return scriviCampiParametri(azienda, kRegLutem, codRec, campi, vettore);
}

DbError Scrive_Campi_su_XX_PAR_EXPORT(Db& azienda, const QString& codRec, const QList<int>& campi,
                                      const VettoreParametri& vettore) {
    return scriviCampiParametri(azienda, kExport, codRec, campi, vettore);
}

DbError Inserisce_su_XX_PAR_REGLUTEM(Db& azienda, const QString& codRec,
                                     const VettoreParametri& vettore) {
    return scriviParametri(azienda, kRegLutem, 0, codRec, vettore);
}

// Tells whether a print type has at least one definition, whatever its name: one row is enough and
// its content is not used.
Lettura<bool> Leggi_su_XX_PAR_STAMPE_Gen(Db& azienda, const QString& tipSta) {
    const auto r = azienda.primaRiga(
        QStringLiteral("SELECT tip_sta FROM XX_PAR_STAMPE WHERE tip_sta = ?"), {tipSta});
    if (!r.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_su_XX_PAR_STAMPE_Gen"), r.errore,
                                      false);
    return r.valore ? Lettura<bool>{Esito::kTrovato, true}
                    : Lettura<bool>{Esito::kNonTrovato, false};
}

Lettura<QStringList> Leggi_Lista_XX_PAR_STAMPE(Db& azienda, const QString& tipSta) {
    QStringList nomi;
    const DbError errore = azienda.scorri(
        QStringLiteral("SELECT des_sta FROM XX_PAR_STAMPE WHERE tip_sta = ? ORDER BY des_sta"),
        {tipSta}, [&nomi](const QSqlRecord& riga) {
            nomi << senzaBlanchiFinali(riga.value(0).toString());
            return true;
        });
    if (errore)
        return Lettura<QStringList>::fallita(QStringLiteral("Leggi_Lista_XX_PAR_STAMPE"), errore);
    // A type without definitions gives an empty list and still kTrovato, so callers test the list
    // and not the outcome.
    return {Esito::kTrovato, std::move(nomi)};
}

DbError Scrive_su_XX_PAR_STAMPE(Db& azienda, qint16 modo, const QString& tipSta,
                                const DefinizioneStampa& definizione) {
    const QVariant rigaFil = definizione.riga_fil ? QVariant(*definizione.riga_fil) : QVariant();
    if (modo == 0)
        return azienda
            .esegui(QStringLiteral("INSERT INTO XX_PAR_STAMPE "
                                   "(tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {tipSta, definizione.des_sta.left(kLarghezzaNomeStampa), definizione.riga_campi,
                     definizione.len_campi, rigaFil})
            .errore;
    Risultato<int> r;
    // An absent riga_fil means two things: an insert stores Null, while an update leaves the
    // stored value alone. That is why there are two UPDATE statements.
    if (definizione.riga_fil)
        r = azienda.esegui(
            QStringLiteral("UPDATE XX_PAR_STAMPE SET riga_campi = ?, len_campi = ?, "
                           "riga_fil = ? WHERE tip_sta = ? AND des_sta = ?"),
            {definizione.riga_campi, definizione.len_campi, rigaFil, tipSta, definizione.des_sta});
    else
        r = azienda.esegui(
            QStringLiteral("UPDATE XX_PAR_STAMPE SET riga_campi = ?, len_campi = ? "
                           "WHERE tip_sta = ? AND des_sta = ?"),
            {definizione.riga_campi, definizione.len_campi, tipSta, definizione.des_sta});
    // The failure is put into the result itself, so both forms of the UPDATE leave through the
    // same return.
    if (r.ok() && r.valore == 0)
        r.errore = TestiSuite::nessunRecord(QStringLiteral("XX_PAR_STAMPE"), definizione.des_sta);
    return r.errore;
}

// Deleting a definition that does not exist counts as success: unlike the update, this ignores the
// row count.
DbError Elimina_da_XX_PAR_STAMPE(Db& azienda, const QString& tipSta, const QString& desSta) {
    return azienda
        .esegui(QStringLiteral("DELETE FROM XX_PAR_STAMPE WHERE tip_sta = ? AND des_sta = ?"),
                {tipSta, desSta})
        .errore;
}

Lettura<DefinizioneStampa> leggiDefinizioneStampa(ContestoSuite& contesto, const QString& tipSta,
                                                  const QString& desSta) {
    VettoreParametri vettore{};
    Lettura<DefinizioneStampa> lettura;
    const Lettura<bool> letta = Leggi_XX_PAR_STAMPE(contesto, tipSta, desSta, vettore);
    lettura.esito = letta.esito;
    lettura.fallimento = letta.fallimento;
    // The value is filled only when the row is found. riga_fil is then set even if its column was
    // Null, so writing this definition back with an update also writes that column.
    if (lettura.esito == Esito::kTrovato)
        lettura.valore = {vettore[0], vettore[1], vettore[2], vettore[3]};
    return lettura;
}
