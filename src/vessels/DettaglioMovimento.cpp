/*
 * Turns a line picked from the vessel content list back into the movement it came from and writes
 * that movement out as text. Visualizza_Movimento cuts the row and movement numbers from fixed
 * columns, reads the row and its document header, and adds descriptions from the lookup tables.
 * For an oil operation it may go round its loop a second time, for the neighbouring movement.
 * Failed reads are gathered in the result and not shown here, so the caller has to report them.
 */
#include "vessels/DettaglioMovimento.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

#include <QSqlRecord>

namespace {

const QString kACapoDettaglio = QStringLiteral("\r\n");

using ValoriHost::testoItaliano;

struct RigaDettaglio {
    QString Cod_Art, descrizione, unita, quantita, prezzo, valore, causale, recipiente;
    // The number decides whether the line is shown, the text is what gets shown.
    double partita = 0;
    QString partitaTesto;
};

struct TestataDettaglio {
    QString tipoDoc, documento, cliFor;
};

Lettura<RigaDettaglio> Legge_MG_MOVMAGR(const ContestoHost& c, qint32 movimento, qint16 riga) {
    // The columns are read below by position, so the order of the SELECT list and the indexes 0 to
    // 8 must change together.
    const auto r = c.azienda.primaRiga(
        QStringLiteral("SELECT Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, Prz_Merce, "
                       "val_merce_doc, Cod_Caumag, des_campo_libero4, qta_campo_libero16 FROM "
                       "MG_MOVMAGR WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
        {movimento, riga});
    if (!r.ok())
        return Lettura<RigaDettaglio>::fallita(QStringLiteral("Legge_MG_MOVMAGR"), r.errore);
    // A query that worked but found no row is a separate outcome from a failure; the caller stops
    // on both but records only the failure.
    if (!r.valore)
        return Esito::kNonTrovato;
    const QSqlRecord& v = *r.valore;
    RigaDettaglio d;
    d.Cod_Art = Db::testo(v.value(0));
    d.descrizione = Db::testo(v.value(1));
    d.unita = Db::testo(v.value(2));
    d.quantita = testoItaliano(v.value(3));
    d.prezzo = testoItaliano(v.value(4));
    d.valore = testoItaliano(v.value(5));
    d.causale = Db::testo(v.value(6));
    d.recipiente = Db::testo(v.value(7));
    d.partita = v.value(8).toDouble();
    d.partitaTesto = testoItaliano(v.value(8));
    return {Esito::kTrovato, d};
}

Lettura<TestataDettaglio> Leggi_MG_MOVMAGT_LOC(const ContestoHost& c, qint32 movimento) {
    TestataDettaglio t;
    const auto r = c.azienda.primaRiga(
        QStringLiteral("SELECT cod_tipodoc, Des_Num_Doc, sig_serie_doc, Dat_Doc, ora_movimento, "
                       "cod_clifor_c FROM MG_MOVMAGT WHERE prg_movimento = ?"),
        {movimento});
    if (!r.ok())
        return Lettura<TestataDettaglio>::fallita(QStringLiteral("Leggi_MG_MOVMAGT_LOC"), r.errore);
    if (!r.valore)
        return Esito::kNonTrovato;
    const QSqlRecord& v = *r.valore;
    t.tipoDoc = Db::testo(v.value(0));
    // Null columns leave out their piece together with its prefix. A full header reads like "n.
    // 12/A del ... ora 08:30".
    if (!v.value(1).isNull())
        t.documento += QStringLiteral("n. ") + Db::testo(v.value(1));
    if (!v.value(2).isNull())
        t.documento += u'/' + Db::testo(v.value(2));
    // The time is added only behind a date, never alone.
    if (!v.value(3).isNull()) {
        t.documento += QStringLiteral(" del ") + ValoriHost::testoData(v.value(3));
        if (!v.value(4).isNull())
            t.documento += QStringLiteral(" ora ") + Db::testo(v.value(4));
    }
    t.cliFor = Db::testo(v.value(5));
    return {Esito::kTrovato, t};
}

} // namespace

DettaglioMostrato Visualizza_Movimento(const ContestoHost& c, const QString& linea,
                                       const OpzioniDettaglio& o) {
    DettaglioMostrato dettaglio;
    // Three columns hold at most 999, so the cast cannot overflow. Text that is no number gives 0.
    const qint16 numeroRiga = static_cast<qint16>(linea.mid(55, 3).trimmed().toInt());
    const qint32 movimento = linea.mid(59, 8).trimmed().toInt();
    // Short lines end here as well: mid past the end gives an empty text, which converts to 0.
    if (movimento <= 0)
        return dettaglio;
    // The lot is taken from the list line, not from the database, so the linked movement shows the
    // same one. The column holds a lot only if the list was built with mostraLotti; otherwise it
    // repeats the movement number, so both options must agree.
    const QString lotto = linea.mid(46, 8).trimmed();
    QString& testo = dettaglio.testo;
    int scarto = 0;
    // Runs at most twice: scarto is 0 on the first pass and 1 or -1 on the second, which returns
    // at the check on scarto at the latest.
    for (;;) {
        const auto letta = Legge_MG_MOVMAGR(c, movimento + scarto, numeroRiga);
        if (letta.errore())
            dettaglio.fallimenti.push_back(letta.fallimento);
        // On the second pass this return keeps the first movement's text, with the heading of the
        // linked movement already added.
        if (!letta.trovato())
            return dettaglio;
        const RigaDettaglio* riga = &letta.valore;
        const auto testata = Leggi_MG_MOVMAGT_LOC(c, movimento + scarto);
        if (testata.errore())
            dettaglio.fallimenti.push_back(testata.fallimento);
        // The header is used without asking whether it was found; the row alone decides whether
        // there is a detail.
        const TestataDettaglio& t = testata.valore;
        const auto tipoDoc2 = Leggi_MG_TIPODOC(c, 1, t.tipoDoc);
        if (tipoDoc2.errore())
            dettaglio.fallimenti.push_back(tipoDoc2.fallimento);
        const QString descrizioneTipo = tipoDoc2.valore;
        testo += QStringLiteral("- Articolo      : ") + riga->Cod_Art + QStringLiteral(" - ") +
                 riga->descrizione + kACapoDettaglio;
        testo += QStringLiteral("- Causale     : ") + t.tipoDoc + QStringLiteral(" - ") +
                 descrizioneTipo + kACapoDettaglio;
        testo += QStringLiteral("- Documen.  : ") + t.documento + kACapoDettaglio;
        testo += QStringLiteral("- Quantità    : ") + riga->unita + u' ' + riga->quantita +
                 kACapoDettaglio;
        testo += QStringLiteral("- Prezzo Un. : ") + riga->prezzo + kACapoDettaglio;
        testo += QStringLiteral("- Valore Riga: ") + riga->valore + kACapoDettaglio;
        if (o.mostraLotti)
            testo += QStringLiteral("- Num. Lotto: ") + lotto + kACapoDettaglio;
        const auto tipoControparte = Leggi_CA_CAUMAG(c, riga->causale, 3);
        if (tipoControparte.errore())
            dettaglio.fallimenti.push_back(tipoControparte.fallimento);
        const QString controparte = Db::testo(tipoControparte.valore).trimmed();
        // The code from the causale chooses the label; with any other value neither the label nor
        // the name is written, and the name is not looked up.
        if (controparte == QLatin1String("1") || controparte == QLatin1String("2")) {
            testo += controparte == QLatin1String("1") ? QStringLiteral("- Cliente     : ")
                                                       : QStringLiteral("- Fornitore   : ");
            const auto nome = Leggi_CA_ANAGRAFICHE(c, t.cliFor, 1);
            if (nome.errore())
                dettaglio.fallimenti.push_back(nome.fallimento);
            testo += t.cliFor + QStringLiteral(" - ") + nome.valore.toString() + kACapoDettaglio;
        }
        if (!riga->recipiente.isEmpty())
            testo += QStringLiteral("- Recipiente : ") + riga->recipiente;
        if (riga->partita != 0)
            testo += QStringLiteral("- Partita  : ") + riga->partitaTesto;
        if (!o.olio || scarto != 0)
            return dettaglio;
        const auto tipoDoc3 = Leggi_MG_TIPODOC(c, 3, t.tipoDoc);
        if (tipoDoc3.errore())
            dettaglio.fallimenti.push_back(tipoDoc3.fallimento);
        const QString operazione = tipoDoc3.valore;
        // The test for an empty option matters: without it a movement whose document type is blank
        // would match an option that is not set.
        const bool scaricoContestuale = !o.Tipo_Doc_Scarico_Contestuale.isEmpty() &&
                                        t.tipoDoc.trimmed() == o.Tipo_Doc_Scarico_Contestuale;
        // Characters four and five of the operation text must be "+-" for a link to the previous
        // movement; the configured document type links without that mark.
        if (operazione.mid(3, 2) != QLatin1String("+-") && !scaricoContestuale)
            return dettaglio;
        // The linked movement is found by number alone: from 120 it is 121 for the configured
        // document type and 119 otherwise. The row number stays the same.
        scarto = scaricoContestuale ? 1 : -1;
        testo += kACapoDettaglio + QStringLiteral("*********Movimento Collegato**********") +
                 kACapoDettaglio;
    }
}
