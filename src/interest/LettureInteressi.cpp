/*
 * Runs single-row lookups and one update on host data for instalments, documents, accounting
 * causes and payment codes. The instalment and document readers fetch a row with primaRiga and
 * copy its columns by position into a small struct, with dates and amounts turned into text; the
 * two code checks hand over to CausaliPagamenti. Nothing is kept between calls, so the caller has
 * to look at the outcome before using the value.
 */
#include "interest/LettureInteressi.h"

#include "hostdb/CausaliPagamenti.h"
#include "hostdb/ValoriHost.h"

namespace LettureInteressi {

// With modo other than 0, riga is ignored and chiave is an instalment key instead of a document
// key; both are plain integers, so a wrong modo still compiles.
Lettura<ScadenzaLetta> Leggi_CO_SCADENZE(const ContestoHost& contesto, qint16 modo, qint32 chiave,
                                         qint16 riga) {
    // The values are read below by position 0 to 4, so a change of column order here must be
    // repeated there.
    const QString colonne = QStringLiteral(
        "SELECT prg_documento, num_riga, dat_scadenza, val_da_pagare, des_campo_libero1 "
        "FROM CO_SCADENZE WHERE ");
    const auto letta =
        modo == 0
            ? contesto.azienda.primaRiga(
                  colonne + QStringLiteral("prg_documento = ? AND num_riga = ?"), {chiave, riga})
            : contesto.azienda.primaRiga(colonne + QStringLiteral("prg_scadenza = ?"), {chiave});
    // The failure is tested before the empty result, so that a database error is not taken for a
    // missing instalment.
    if (!letta.ok())
        return Lettura<ScadenzaLetta>::fallita(QStringLiteral("Leggi_CO_SCADENZE"), letta.errore);
    if (!letta.valore)
        return {Esito::kNonTrovato, {}};
    const QSqlRecord& r = *letta.valore;
    ScadenzaLetta s;
    s.prgDocumento = r.value(0).toInt();
    s.numRiga = static_cast<qint16>(r.value(1).toInt());
    s.dataScadenza = ValoriHost::testoData(r.value(2));
    s.importo = ValoriHost::testoItaliano(r.value(3));
    s.storico = ValoriHost::nullo(r.value(4)) ? QString() : r.value(4).toString();
    return {Esito::kTrovato, s};
}

Lettura<DocumentoLetto> Leggi_CO_DOCUMENTI(const ContestoHost& contesto, qint32 prgDocumento) {
    const auto letta = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Des_Num_Doc, sig_serie_doc, Dat_Doc, Cod_Pag FROM CO_DOCUMENTI "
                       "WHERE prg_documento = ?"),
        {prgDocumento});
    if (!letta.ok())
        return Lettura<DocumentoLetto>::fallita(QStringLiteral("Leggi_CO_DOCUMENTI"), letta.errore);
    if (!letta.valore)
        return {Esito::kNonTrovato, {}};
    const QSqlRecord& r = *letta.valore;
    DocumentoLetto d;
    d.numero = ValoriHost::nullo(r.value(0)) ? QString() : r.value(0).toString();
    d.serie = ValoriHost::nullo(r.value(1)) ? QString() : r.value(1).toString();
    d.data = ValoriHost::testoData(r.value(2));
    d.pagamento = ValoriHost::nullo(r.value(3)) ? QString() : r.value(3).toString();
    return {Esito::kTrovato, d};
}

Lettura<QString> Leggi_CA_CAUCON(const ContestoHost& contesto, const QString& codice) {
    return CausaliPagamenti::Leggi_CA_CAUCON(contesto, codice, QStringLiteral("STD"));
}

Lettura<QString> Leggi_CO_PAGAMENTI(const ContestoHost& contesto, const QString& codice) {
    return CausaliPagamenti::leggiPagamento(contesto, codice, QStringLiteral("Leggi_CO_PAGAMENTI"));
}

DbError AGGIORNA_CO_SCADENZE(Db& azienda, qint32 prgDocumento, qint16 numRiga,
                             const QString& storico) {
    // The column is overwritten whole: earlier history that must stay has to be part of storico
    // already.
    return azienda
        .esegui(QStringLiteral("UPDATE CO_SCADENZE SET des_campo_libero1 = ? "
                               "WHERE prg_documento = ? AND num_riga = ?"),
                {storico, prgDocumento, numRiga})
        .errore;
}

} // namespace LettureInteressi
