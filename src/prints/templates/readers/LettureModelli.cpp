/*
 * Loads the records a document merge works from: heading, rows, sales data, article, texts and
 * party. Most queries build their SELECT from a column-name list, and copia then takes the row
 * through the same list, so the two must always name the same one. leggiTestata completes the
 * heading with side reads whose failures are collected without losing the heading. The document
 * type and the party come through CacheLetture, the rest straight from the company database.
 */
#include "prints/templates/readers/LettureModelli.h"

#include "hostdb/CacheLetture.h"

namespace LettureModelli {

// Text that reads as a 32-bit integer is bound as a number, so " 125 " gives 125. "12A" or
// 2147483648 does not convert and is replaced by the text value; callers run their query either
// way.
QVariant chiaveMovimentoModelli(const QString& prgMovimento) {
    bool ok = false;
    const qint32 numero = prgMovimento.trimmed().toInt(&ok);
    return ok ? QVariant(numero) : QVariant(QStringLiteral(""));
}

namespace {

// The size N comes from the array's type, so a column added to a name list enters the SELECT with
// no change here. The space is added between the columns and resto, which therefore starts
// directly with FROM.
template <typename R, std::size_t N>
QString selectModelli(const std::array<const char*, N>& nomi, const QString& resto) {
    return QStringLiteral("SELECT ") + ModelliDocumento::elencoColonne(nomi.data(), N) + u' ' +
           resto;
}

} // namespace

Lettura<DocumentoVendita> Leggi_VN_DOCUMENTO(const ContestoHost& contesto,
                                             const QString& prgMovimento) {
    const auto r = contesto.azienda.primaRiga(
        selectModelli<DocumentoVendita>(
            ColVendita::kNomi, QStringLiteral("FROM VN_DOCUMENTO WHERE prg_movimento = ?")),
        {chiaveMovimentoModelli(prgMovimento)});
    if (!r.ok())
        return Lettura<DocumentoVendita>::fallita(QStringLiteral("Leggi_VN_DOCUMENTO"), r.errore);
    // The outcome starts as not found and changes only when a row came back, so an absent sales
    // record is no failure.
    Lettura<DocumentoVendita> letto{Esito::kNonTrovato, {}};
    if (r.valore) {
        letto.esito = Esito::kTrovato;
        letto.valore.copia(*r.valore, ColVendita::kNomi);
    }
    return letto;
}

Lettura<Articolo> Leggi_MG_ARTBASE_OPEN(const ContestoHost& contesto,
                                        const QString& codiceArticolo) {
    const auto r = contesto.azienda.primaRiga(
        selectModelli<Articolo>(ColArticolo::kNomi,
                                QStringLiteral("FROM MG_ARTBASE WHERE cod_art = ?")),
        {codiceArticolo});
    if (!r.ok())
        return Lettura<Articolo>::fallita(QStringLiteral("Leggi_MG_ARTBASE_OPEN"), r.errore);
    Lettura<Articolo> letto{Esito::kNonTrovato, {}};
    if (r.valore) {
        letto.esito = Esito::kTrovato;
        letto.valore.copia(*r.valore, ColArticolo::kNomi);
    }
    return letto;
}

Lettura<QString> Leggi_MG_MOVMAGT_TESTI(const ContestoHost& contesto, const QString& codiceTesto) {
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT txt_testo FROM MG_MOVMAGT_TESTI WHERE cod_testo = ?"),
        {codiceTesto});
    // A failure and a missing text carry the same value, so callers must tell them apart by the
    // outcome.
    if (!r.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_MG_MOVMAGT_TESTI"), r.errore,
                                         QStringLiteral(""));
    if (!r.valore)
        return {Esito::kNonTrovato, QStringLiteral("")};
    return {Esito::kTrovato, ModelliDocumento::testoColonna(r.valore->value(0))};
}

Lettura<QList<Riga>> righeMovimento(const ContestoHost& contesto, const QString& prgMovimento) {
    const auto r = contesto.azienda.righe(
        selectModelli<Riga>(ColRiga::kNomi,
                            QStringLiteral("FROM MG_MOVMAGR WHERE prg_movimento = ? "
                                           "ORDER BY prg_movimento_riga")),
        {chiaveMovimentoModelli(prgMovimento)});
    // The failure is filed under Leggi_MG_MOVMAGR, not under this function's own name; look for
    // that name when tracing a reported error.
    if (!r.ok())
        return Lettura<QList<Riga>>::fallita(QStringLiteral("Leggi_MG_MOVMAGR"), r.errore);
    Lettura<QList<Riga>> lette{Esito::kNonTrovato, {}};
    lette.valore.reserve(r.valore.size());
    for (const QSqlRecord& record : r.valore) {
        Riga riga;
        riga.copia(record, ColRiga::kNomi);
        lette.valore.append(std::move(riga));
    }
    // A movement without rows comes back as not found with an empty list.
    if (!lette.valore.isEmpty())
        lette.esito = Esito::kTrovato;
    return lette;
}

// Only a failed read of MG_MOVMAGT fails the whole result. perse is appended to and never cleared
// here, so one list can gather the failures of several headings.
Lettura<Testata> leggiTestata(CacheLetture& cache, const QString& prgMovimento,
                              std::vector<Fallimento>& perse) {
    const ContestoHost& contesto = cache.contesto();
    const auto r = contesto.azienda.primaRiga(
        selectModelli<Testata>(ColTestata::kNomi,
                               QStringLiteral("FROM MG_MOVMAGT WHERE prg_movimento = ?")),
        {chiaveMovimentoModelli(prgMovimento)});
    if (!r.ok())
        return Lettura<Testata>::fallita(QStringLiteral("Leggi_MG_MOVMAGT"), r.errore);
    Lettura<Testata> letta{Esito::kNonTrovato, {}};
    // Without a heading none of the side reads below runs.
    if (!r.valore)
        return letta;
    letta.esito = Esito::kTrovato;
    Testata& t = letta.valore;
    t.copia(*r.valore, ColTestata::kNomi);
    // A Null code means there is no text to look for, so the query is skipped.
    if (!t.nullo(ColTestata::Cod_Testo)) {
        const auto testo = Leggi_MG_MOVMAGT_TESTI(
            contesto, ModelliDocumento::testoColonna(t[ColTestata::Cod_Testo]));
        // The two tests are separate because a third outcome exists: a text that is not found
        // records no failure and leaves testoDocumento untouched. The type and the sales record
        // follow the same pattern.
        if (testo.errore())
            perse.push_back(testo.fallimento);
        if (testo.trovato())
            t.testoDocumento = testo.valore;
    }
    if (!t.nullo(ColTestata::cod_tipodoc)) {
        const auto tipo =
            cache.Leggi_MG_TIPODOC(1, ModelliDocumento::testoColonna(t[ColTestata::cod_tipodoc]));
        if (tipo.errore())
            perse.push_back(tipo.fallimento);
        if (tipo.trovato())
            t.descrizioneTipo = tipo.valore;
    }
    // The key is the number held by the heading just read, so this must come after the copia
    // above.
    const auto vendita = Leggi_VN_DOCUMENTO(contesto, t.prgMovimento());
    if (vendita.errore())
        perse.push_back(vendita.fallimento);
    if (vendita.trovato())
        t.vendita = vendita.valore;
    return letta;
}

Lettura<Anagrafica> leggiAnagrafica(CacheLetture& cache, const QString& codice) {
    const auto r = cache.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), codice);
    // The failure is passed on under the party type, since the cache returns a raw row and this
    // function an Anagrafica.
    if (r.errore())
        return r.fallitaCome<Anagrafica>();
    Lettura<Anagrafica> letta{Esito::kNonTrovato, {}};
    if (r.trovato()) {
        letta.esito = Esito::kTrovato;
        letta.valore.copia(r.valore, ColAnagrafica::kNomi);
    }
    return letta;
}

} // namespace LettureModelli
