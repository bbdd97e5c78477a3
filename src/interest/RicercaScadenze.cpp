/*
 * Finds the instalments of one customer that can bear interest, either still open at a date or
 * collected within a period. ESAMINA_DOCUMENTI runs one joined query for the chosen kind and
 * filters its rows in code, with testataAmmessa judging the document and pagamentoEscluso the
 * payment code. Both kinds fill the same ScadenzaInteressi, but importo and dataIncasso come from
 * different columns. The result is either the whole list, possibly empty, or a failure.
 */
#include "interest/RicercaScadenze.h"

#include "core/FiltriTasti.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>
#include <QSqlQuery>

namespace {

const QString kRoutineEsamina = QStringLiteral("ESAMINA_DOCUMENTI");

// Unused entries are skipped, so an invoice without a payment code, read as "", is not excluded by
// an empty parameter.
bool pagamentoEscluso(const SelezioneScadenze& s, const QString& pagamento) {
    for (int k = 0; k < 4; ++k) {
        const QString& escluso = s.parametri.valori[ParametriInteressi::kPagamentiEsclusi + k];
        if (!escluso.isEmpty() && escluso == pagamento)
            return true;
    }
    return false;
}

QString testoDataScansione(const QVariant& valore) {
    return Db::data(valore).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Decides whether a document takes part, by its cause and, for open items, by its balance. The
// cause list admits rather than excludes: with all four causes empty, no document passes.
bool testataAmmessa(const SelezioneScadenze& s, const QString& causale, bool causaleNulla,
                    double valoreDocumento, double pagatoDocumento) {
    // Paid amounts carry the opposite sign, so the sum is what remains: 100 and -40 leave 60,
    // while 100 and -100 give 0 and the document counts as settled.
    if (s.tipoPartite == 0 && valoreDocumento + pagatoDocumento == 0)
        return false;
    if (causaleNulla)
        return false;
    // The four causes lie side by side in valori, so the first index is enough: 3 to 6 for open
    // items, 7 to 10 for collected ones.
    const int primo = s.tipoPartite == 0 ? ParametriInteressi::kCausaliApertura
                                         : ParametriInteressi::kCausaliChiusura;
    for (int k = 0; k < 4; ++k) {
        const QString& ammessa = s.parametri.valori[primo + k];
        if (!ammessa.isEmpty() && ammessa == causale)
            return true;
    }
    return false;
}

Lettura<QList<ScadenzaInteressi>> ESAMINA_DOCUMENTI(const ContestoHost& contesto,
                                                    const SelezioneScadenze& s) {
    QList<ScadenzaInteressi> righe;
    // For open items dal is the reference date and al is not used; for collected items the two
    // bound the period.
    const QDate dal = CampoData::dataDelTesto(s.dal);
    const QDate al = CampoData::dataDelTesto(s.al);
    if (s.tipoPartite == 0) {
        // 0 key, 1 date, 2 number, 3 series, 4 payment, 5 cause, 6 value, 7 paid, 8 row,
        // 9 due date, 10 to pay, 11 paid, 12 payment kind
        const DbError errore = contesto.azienda.scorriQuery(
            QStringLiteral(
                "SELECT d.prg_documento, d.Dat_Doc, d.Des_Num_Doc, d.sig_serie_doc, d.Cod_Pag, "
                "d.cod_caucon, d.val_documento, d.val_pagato, s.num_riga, s.dat_scadenza, "
                "s.val_da_pagare, s.val_pagato, s.cod_tipo_pag "
                "FROM CO_DOCUMENTI d JOIN CO_SCADENZE s ON s.prg_documento = d.prg_documento "
                "WHERE d.ind_clifor = ? AND d.cod_clifor = ? "
                "ORDER BY d.Dat_Doc, d.prg_documento, s.num_riga"),
            {QStringLiteral("C"), s.cliente}, [&](const RigaCorrente& q) {
                // Returning true goes on to the next row, so a rejected row is skipped without
                // ending the scan.
                if (!testataAmmessa(s, q.value(5).toString(), ValoriHost::nullo(q.value(5)),
                                    q.value(6).toDouble(), q.value(7).toDouble()))
                    return true;
                if (ValoriHost::nullo(q.value(12)) || pagamentoEscluso(s, q.value(4).toString()))
                    return true;
                const double daPagare = q.value(10).toDouble();
                // The line carries the remainder, not the full instalment: 500 to pay with -200
                // paid gives 300. Instalments with nothing left, or with an amount to pay of zero
                // or less, are dropped.
                const double aperto = daPagare + q.value(11).toDouble();
                if (ValoriHost::nullo(q.value(10)) || aperto == 0 || daPagare <= 0)
                    return true;
                const QDate scadenza = Db::data(q.value(9));
                const QDate dataDoc = Db::data(q.value(1));
                // An instalment due on the reference date itself is kept. If dal cannot be read as
                // a date, no row passes and the list is empty without an error.
                if (!scadenza.isValid() || !dataDoc.isValid() || !dal.isValid() || scadenza > dal)
                    return true;
                ScadenzaInteressi r;
                r.dataScadenza = testoDataScansione(q.value(9));
                r.importo = aperto;
                r.numeroFattura = ValoriHost::taglia(q.value(2).toString());
                if (!ValoriHost::nullo(q.value(3)))
                    r.numeroFattura += u'/' + ValoriHost::taglia(q.value(3).toString());
                r.dataFattura = testoDataScansione(q.value(1));
                r.prgDocumento = q.value(0).toInt();
                r.numRiga = static_cast<qint16>(q.value(8).toInt());
                // An open instalment has no collection yet, so the invoice date fills this field.
                r.dataIncasso = r.dataFattura;
                righe << r;
                return true;
            });
        // Rows gathered before the failure are dropped, so the caller never gets a partial list as
        // if it were complete.
        if (!errore.ok())
            return Lettura<QList<ScadenzaInteressi>>::fallita(kRoutineEsamina, errore);
        return {Esito::kTrovato, righe};
    }
    // The parameter is stored as text and converted once, before the scan; zero or less switches
    // the delay check off.
    const double ritardoMinimo = ConversioniNumeriche::numeroIniziale(
        s.parametri.valori[ParametriInteressi::kRitardoMinimo]);
    // 0 collecting date, 1 value date, 2 cause, 3 instalment key, 4 instalment document,
    // 5 row, 6 due date, 7 to pay, 8 number, 9 series, 10 invoice date, 11 payment,
    // 12 invoice key
    const DbError errore = contesto.azienda.scorriQuery(
        QStringLiteral(
            "SELECT c.Dat_Doc, c.Dat_valuta, c.cod_caucon, s.prg_scadenza, s.prg_documento, "
            "s.num_riga, s.dat_scadenza, s.val_da_pagare, o.Des_Num_Doc, o.sig_serie_doc, "
            "o.Dat_Doc, o.Cod_Pag, o.prg_documento "
            "FROM CO_DOCUMENTI c "
            "JOIN CO_PAGAMENTI p ON p.prg_documento_pag = c.prg_documento "
            "AND p.prg_pagamento_coll IS NULL "
            "LEFT JOIN CO_SCADENZE s ON s.prg_scadenza = p.prg_scadenza "
            "LEFT JOIN CO_DOCUMENTI o ON o.prg_documento = s.prg_documento "
            "WHERE c.ind_clifor = ? AND c.cod_clifor = ? "
            "ORDER BY c.Dat_Doc, c.prg_documento, p.prg_scadenza"),
        {QStringLiteral("C"), s.cliente}, [&](const RigaCorrente& q) {
            // The two zeros are placeholders: the balance is tested only for open items, and here
            // only the cause of the collecting document counts.
            if (!testataAmmessa(s, q.value(2).toString(), ValoriHost::nullo(q.value(2)), 0, 0))
                return true;
            // A payment whose instalment or invoice is missing gives no line.
            if (ValoriHost::nullo(q.value(3)) || ValoriHost::nullo(q.value(12)))
                return true;
            const QString pagamento =
                ValoriHost::nullo(q.value(11)) ? QString() : q.value(11).toString();
            if (pagamentoEscluso(s, pagamento))
                return true;
            const QDate incasso = Db::data(q.value(0));
            const QDate scadenza = Db::data(q.value(6));
            const QDate valuta = Db::data(q.value(1));
            const QDate dataFattura = Db::data(q.value(10));
            // All four dates must be valid because each is either compared below or copied into
            // the line.
            if (!incasso.isValid() || !scadenza.isValid() || !valuta.isValid() ||
                !dataFattura.isValid() || ValoriHost::nullo(q.value(7)))
                return true;
            // The period is tested on the date of the collecting document, both ends included,
            // while the line later carries the value date. An instalment can therefore show a
            // dataIncasso outside the period.
            if (!dal.isValid() || !al.isValid() || incasso < dal || incasso > al)
                return true;
            // Due on the 10th and collected on the 15th of the same month gives 5 days: dropped
            // with a minimum of 6, kept with a minimum of 5.
            if (ritardoMinimo > 0 && scadenza.daysTo(incasso) < ritardoMinimo)
                return true;
            ScadenzaInteressi r;
            r.dataScadenza = testoDataScansione(q.value(6));
            // This is val_da_pagare as it stands, whereas the open branch adds the paid amount to
            // it.
            r.importo = q.value(7).toDouble();
            const QString serie = ValoriHost::nullo(q.value(9)) ? QString() : q.value(9).toString();
            r.numeroFattura = ValoriHost::nullo(q.value(8)) ? QString() : q.value(8).toString();
            // The slash is added only with a series: number 12 gives "12", and with series A
            // "12/A".
            if (!serie.isEmpty())
                r.numeroFattura += u'/' + serie;
            r.dataFattura = testoDataScansione(q.value(10));
            r.prgDocumento = q.value(4).toInt();
            r.numRiga = static_cast<qint16>(q.value(5).toInt());
            r.dataIncasso = testoDataScansione(q.value(1));
            righe << r;
            return true;
        });
    if (!errore.ok())
        return Lettura<QList<ScadenzaInteressi>>::fallita(kRoutineEsamina, errore);
    return {Esito::kTrovato, righe};
}
