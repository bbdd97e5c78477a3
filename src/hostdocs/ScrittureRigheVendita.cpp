/*
 * Writes the rows that go with a sales document: two counterpart rows, one VAT row and one
 * instalment. Each table has a column list and a writer that fills a RigaHost and passes it to
 * scriviRigaVendita. INSERT_Righe_Documento_Vendita runs the writers in order, stopping at the
 * first row that is refused, and carries forward the failures gathered so far. A failed read of an
 * account or a VAT code is not a refusal: it is reported, but the rows are still written.
 */
#include "hostdocs/ScrittureRigheVendita.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ContatoriHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaHost.h"

using ValoriHost::nulloSeVuoto;

const QList<Colonna>& colonneCONTR() {
    // The dalProfilo columns are those that INSERT_VN_DOCUMENTO_CONTR sets, cod_tipoomag included,
    // which it sets to an empty value. A column added here with dalProfilo needs an imposta there.
    static const QList<Colonna> colonne{
        dalProfilo("prg_movimento", TipoColonna::Intero),
        dalProfilo("prg_riga_contr", TipoColonna::Intero),
        dalProfilo("cod_cpartita", TipoColonna::Testo),
        dalProfilo("cod_tipoomag", TipoColonna::Testo),
        dalProfilo("cod_iva", TipoColonna::Testo),
        colonnaTesto("cod_natura_iva"),
        dalProfilo("val_cpartita", TipoColonna::Decimale),
        fissa(QStringLiteral("dat_inizio_rari"), TipoColonna::Data),
        fissa(QStringLiteral("dat_fine_rari"), TipoColonna::Data),
        colonnaTesto("ind_ratris"),
    };
    return colonne;
}

const QList<Colonna>& colonneIVA() {
    // The charge columns come in two kinds: val_spese_doc and the stamp duties are a constant 0
    // here, while the others are declared for the writer, which sets them to 0 itself.
    static const QList<Colonna> colonne{
        dalProfilo("prg_movimento", TipoColonna::Intero),
        dalProfilo("prg_riga_iva", TipoColonna::Intero),
        dalProfilo("cod_tipoomag", TipoColonna::Testo),
        dalProfilo("cod_iva", TipoColonna::Testo),
        dalProfilo("val_netto_merce", TipoColonna::Decimale),
        dalProfilo("val_spese_acc", TipoColonna::Decimale),
        dalProfilo("val_spese_inc", TipoColonna::Decimale),
        dalProfilo("val_spese_tra", TipoColonna::Decimale),
        colonnaZero("val_spese_doc"),
        dalProfilo("val_spese", TipoColonna::Decimale),
        colonnaZero("val_bollo_ese"),
        colonnaZero("val_bollo_art15"),
        dalProfilo("val_tot_imp", TipoColonna::Decimale),
        dalProfilo("val_tot_imp_spese", TipoColonna::Decimale),
        dalProfilo("val_tot_iva", TipoColonna::Decimale),
        colonnaZero("val_esente_da_st"),
        fissa(QStringLiteral("prg_net"), TipoColonna::Intero),
        dalProfilo("val_tot_imp_azi", TipoColonna::Decimale),
    };
    return colonne;
}

const QList<Colonna>& colonneSCAD() {
    // The instalment amount appears in four dalProfilo columns, val_scadenza, val_scadenza_doc,
    // val_scadenzal and val_scadenza_docl, and the writer keeps them equal.
    static const QList<Colonna> colonne{
        dalProfilo("prg_movimento", TipoColonna::Intero),
        dalProfilo("prg_riga_scad", TipoColonna::Intero),
        dalProfilo("dat_scadenza", TipoColonna::Data),
        dalProfilo("ind_tipo_scad", TipoColonna::Testo),
        dalProfilo("cod_tipo_pag", TipoColonna::Testo),
        dalProfilo("val_scadenza", TipoColonna::Decimale),
        colonnaZero("val_bolli"),
        dalProfilo("val_scadenza_doc", TipoColonna::Decimale),
        colonnaZero("val_bolli_doc"),
        colonnaTesto("flg_sospesa", "0"),
        colonnaTesto("des_scadenza"),
        fissa(QStringLiteral("prg_documento_pag"), TipoColonna::Intero),
        fissa(QStringLiteral("prg_prinota_pag"), TipoColonna::Intero),
        fissa(QStringLiteral("flg_provvigioni"), TipoColonna::Intero, 1),
        dalProfilo("val_scadenzal", TipoColonna::Decimale),
        dalProfilo("val_scadenza_docl", TipoColonna::Decimale),
    };
    return colonne;
}

EsitoScrittura scriviRigaVendita(const ContestoHost& contesto, const RigaHost& riga,
                                 const QString& tabella, FormaRiporto forma) {
    // The routine name is derived from the table, so a refused VN_DOCUMENTO_IVA row is reported
    // under INSERT_VN_DOCUMENTO_IVA. Renaming a table in a writer changes that name too.
    return inserisciInAzienda(contesto, riga, tabella, forma, QStringLiteral("INSERT_") + tabella);
}

namespace {

// The revenue account of the row: the article's, or the default one with no article.
Lettura<QString> contoRicavo(const ContestoHost& contesto, const QString& articolo) {
    if (!articolo.isEmpty()) {
        const auto conto = Leggi_MG_ArtBase(contesto, articolo, 15);
        // The article read yields another value type, so the failure is carried over into a
        // Lettura of text.
        if (conto.errore())
            return conto.fallitaCome<QString>();
        // An article that is not found counts as found with an empty account: the caller sees no
        // error and writes the row with an empty account text.
        return {Esito::kTrovato,
                conto.trovato() ? senzaBlanchi(conto.valore.toString()) : QString()};
    }
    return Legge_CO_DEFPIAC(contesto, QStringLiteral("1C30"), QStringLiteral(""));
}

} // namespace

// Writes the row whether or not the account could be read. Salta and Msg come from the insert
// alone, so a failed account read with a written row leaves Salta at 0 and lets the caller go on
// to the next row.
EsitoScrittura INSERT_VN_DOCUMENTO_CONTR(const ContestoHost& contesto, qint16 riga,
                                         const QString& articolo, const QString& codiceIva,
                                         Importo importo, qint32 movimento) {
    const auto conto = contoRicavo(contesto, articolo);
    RigaHost contropartita(colonneCONTR());
    contropartita.imposta(QStringLiteral("prg_movimento"), movimento)
        .imposta(QStringLiteral("prg_riga_contr"), riga)
        .imposta(QStringLiteral("cod_cpartita"), conto.valore)
        .imposta(QStringLiteral("cod_tipoomag"), QVariant())
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(codiceIva))
        .imposta(QStringLiteral("val_cpartita"), importo.numero());
    const EsitoScrittura scritta =
        scriviRigaVendita(contesto, contropartita, QStringLiteral("VN_DOCUMENTO_CONTR"));
    if (!conto.errore())
        return scritta;
    // The account's failure goes first, the row's own after it.
    EsitoScrittura esito{scritta.Salta, scritta.Msg, conto.fallimento};
    // conFallimenti adds the insert's failures behind the account's, which keeps them in the order
    // in which they happened.
    return esito.conFallimenti(scritta);
}

EsitoScrittura INSERT_VN_DOCUMENTO_IVA(const ContestoHost& contesto, qint16 riga,
                                       const QString& codiceIva, Importo imponibile,
                                       Importo imposta, qint32 movimento) {
    RigaHost iva(colonneIVA());
    // The taxable amount goes to three columns, val_netto_merce, val_tot_imp and val_tot_imp_azi.
    // They can be equal because every charge is 0 in this row; giving a charge a value would mean
    // revisiting the totals as well.
    iva.imposta(QStringLiteral("prg_movimento"), movimento)
        .imposta(QStringLiteral("prg_riga_iva"), riga)
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(codiceIva))
        .imposta(QStringLiteral("cod_tipoomag"), QVariant())
        .imposta(QStringLiteral("val_netto_merce"), imponibile.numero())
        .imposta(QStringLiteral("val_spese_acc"), 0)
        .imposta(QStringLiteral("val_spese_inc"), 0)
        .imposta(QStringLiteral("val_spese_tra"), 0)
        .imposta(QStringLiteral("val_spese"), 0)
        .imposta(QStringLiteral("val_tot_imp_spese"), 0)
        .imposta(QStringLiteral("val_tot_imp"), imponibile.numero())
        .imposta(QStringLiteral("val_tot_iva"), imposta.numero())
        .imposta(QStringLiteral("val_tot_imp_azi"), imponibile.numero());
    return scriviRigaVendita(contesto, iva, QStringLiteral("VN_DOCUMENTO_IVA"));
}

EsitoScrittura INSERT_VN_DOCUMENTO_SCAD(const ContestoHost& contesto, qint16 riga,
                                        const QDate& scadenza, const QString& tipoPagamento,
                                        Importo importo, qint32 movimento) {
    RigaHost rata(colonneSCAD());
    // The one amount fills both the instalment and its document columns, so importo is the full
    // sum due on that date.
    rata.imposta(QStringLiteral("prg_movimento"), movimento)
        .imposta(QStringLiteral("prg_riga_scad"), riga)
        .imposta(QStringLiteral("dat_scadenza"), scadenza)
        .imposta(QStringLiteral("ind_tipo_scad"), QStringLiteral("0"))
        .imposta(QStringLiteral("cod_tipo_pag"), tipoPagamento)
        .imposta(QStringLiteral("val_scadenza"), importo.numero())
        .imposta(QStringLiteral("val_scadenza_doc"), importo.numero())
        .imposta(QStringLiteral("val_scadenzal"), importo.numero())
        .imposta(QStringLiteral("val_scadenza_docl"), importo.numero());
    return scriviRigaVendita(contesto, rata, QStringLiteral("VN_DOCUMENTO_SCAD"));
}

// For a total of 122 and a taxable amount of 100 it writes counterpart 1 with 100 on the article's
// account, counterpart 2 with 22 on the default account, a VAT row with 100 and 22, and one
// instalment of 122. The result has the Salta and Msg of the last row tried, with the failures of
// all rows tried so far. Rows written before a refusal are not undone here.
EsitoScrittura INSERT_Righe_Documento_Vendita(const ContestoHost& contesto,
                                              const Dati_Documento_Vendita& dati,
                                              const QString& articolo) {
    QString codiceIva = dati.Cod_Iva_Documento;
    std::optional<Fallimento> ivaNonLetta;
    // The article's VAT code is only a fallback for a document without one. It is cut to three
    // characters before senzaBlanchi, so "022XY" becomes "022".
    if (codiceIva.isEmpty()) {
        const auto ivaArticolo = Leggi_MG_ArtBase(contesto, articolo, 14);
        if (ivaArticolo.errore())
            ivaNonLetta = ivaArticolo.fallimento;
        codiceIva = senzaBlanchi(ivaArticolo.valore.toString().left(3));
    }
    const qint32 movimento = dati.Prg_Mov_Doc;
    // The same difference that impostaImporti computes for the document head, so head and rows
    // carry the same tax.
    const Importo imposta = dati.Totale_Documento - dati.Imponibile_Documento;
    EsitoScrittura esito = INSERT_VN_DOCUMENTO_CONTR(contesto, 1, articolo, codiceIva,
                                                     dati.Imponibile_Documento, movimento);
    // The VAT code's failure goes first: the rows are still written, with no code.
    if (ivaNonLetta)
        esito.anteponi(*ivaNonLetta);
    // A written row may leave a reader's failure: the next row's result keeps it first.
    const auto poi = [&esito](EsitoScrittura seguente) {
        // Replaces the whole result, Salta included, after putting the earlier failures in front.
        // That is why each step below can test esito.Salta alone: it always belongs to the row
        // just tried.
        esito = seguente.anteponi(esito.Fallimenti);
    };
    // The empty article sends contoRicavo to the default account, and the tax row carries no VAT
    // code. It is written even when the tax is 0.
    if (esito.Salta == 0)
        poi(INSERT_VN_DOCUMENTO_CONTR(contesto, 2, QString(), QString(), imposta, movimento));
    if (esito.Salta == 0)
        poi(INSERT_VN_DOCUMENTO_IVA(contesto, 1, codiceIva, dati.Imponibile_Documento, imposta,
                                    movimento));
    // A single instalment for the full total, tax included, due on the document date itself.
    if (esito.Salta == 0)
        poi(INSERT_VN_DOCUMENTO_SCAD(contesto, 1, dati.Dat_Documento, QStringLiteral("RD"),
                                     dati.Totale_Documento, movimento));
    return esito;
}
