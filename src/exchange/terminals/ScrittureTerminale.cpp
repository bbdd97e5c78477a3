/*
 * Writes a document received from a terminal into the host's tables, with one function each for a
 * line, the header and the totals. Each one has a shared helper build a row from the common
 * values, then sets the columns particular to terminals and passes the row to the matching writer.
 * The movement number ties the three rows together, so callers must give the same one to each.
 */
#include "exchange/terminals/ScrittureTerminale.h"

#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/TestataMovimentoBase.h"

using ValoriHost::nulloSeVuoto;

namespace {

// The short form with the customer's charge flag in flg_spese_inc.
const QList<Colonna>& colonneFormaRidottaSpese() {
    // Built once, at the first call, and then shared. The loop changes a copy, so the list
    // returned by colonneFormaRidotta stays as it is for its other users, and the replaced column
    // keeps its position.
    static const QList<Colonna> colonne = [] {
        QList<Colonna> c = colonneFormaRidotta();
        for (Colonna& colonna : c)
            if (colonna.nome == QLatin1String("flg_spese_inc"))
                colonna = dalProfilo("flg_spese_inc", TipoColonna::Testo);
        return c;
    }();
    return colonne;
}

} // namespace

namespace AcquisizioneTerminale {

// Blank unit, VAT code, account and gift type are stored as null through nulloSeVuoto, while
// article, description and reason go in as received.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTerminale& r) {
    const BaseRigaMovimento base{
        .movimento = r.movimento,
        .riga = r.riga,
        .tipoRiga = QStringLiteral("A"),
        .articolo = r.articolo,
        .deposito = QStringLiteral("000"),
        .um = nulloSeVuoto(r.um),
        .descrizione = r.descrizione,
        .quantita = r.quantita,
        .prezzo = r.prezzo,
        .valore = r.valoreMerce,
        .iva = nulloSeVuoto(r.iva),
        .contropartita = nulloSeVuoto(r.conto),
        .causale = r.causale,
    };
    RigaHost scritta = rigaImportata(base, r.data, QStringLiteral("Uxem"));
    // The same amount fills val_importo_doc and val_imp_provv, whereas the goods value travels
    // separately in base. The year is written as text: a line from 2024 gives "2024".
    scritta.imposta(QStringLiteral("prg_art"), 1)
        .imposta(QStringLiteral("val_importo_doc"), r.importo)
        .imposta(QStringLiteral("val_imp_provv"), r.importo)
        .imposta(QStringLiteral("prc_sconto1"), r.sconto1)
        .imposta(QStringLiteral("prc_sconto2"), r.sconto2)
        .imposta(QStringLiteral("prc_sconto3"), r.sconto3)
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(r.omaggio))
        .imposta(QStringLiteral("num_esercizio"), QString::number(r.data.year()));
    return scriviRigaMovimento(contesto, scritta, FormaRiporto::Import);
}

// The movement number comes as its own argument, not inside testata. The customer is used twice,
// as the party of the document and in cod_anagra_div.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataTerminale& testata) {
    const BaseTestataMovimento base{
        .movimento = Mov,
        .anno = testata.data.year(),
        .gruppo = testata.gruppo,
        .depositoNumerazione = QStringLiteral("000"),
        .serie = testata.serie,
        .numero = nulloSeVuoto(testata.numero),
        .contoParte = testata.conto,
        .tipoDoc = testata.tipoDoc,
        .causale = testata.causale,
        .deposito = QStringLiteral("000"),
        .valuta = QStringLiteral("000"),
    };
    RigaHost riga = testataImportata(profiloTestataRidotta(), base, testata.cliente, testata.data);
    riga.imposta(QStringLiteral("cod_szona"), nulloSeVuoto(testata.sottozona))
        .imposta(QStringLiteral("cod_listino"), nulloSeVuoto(testata.listino))
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(testata.zona))
        .imposta(QStringLiteral("cod_anagra_div"), nulloSeVuoto(testata.cliente))
        .imposta(QStringLiteral("prc_sco1"), testata.sconto.isValid() ? testata.sconto : 0);
    return scriviTestataMovimento(contesto, riga);
}

EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeTerminale& piede) {
    ValoriFormaRidotta valori;
    valori.pagamento = piede.pagamento;
    valori.lingua = QStringLiteral("000");
    std::vector<Fallimento> fallimenti;
    // A failure while reading the party is collected in fallimenti and does not prevent the write.
    // The column list passed here lets flg_spese_inc take the value set below.
    RigaHost riga = rigaRidotta(contesto, piede.movimento, piede.cliente, piede.data, valori,
                                fallimenti, colonneFormaRidottaSpese());
    // These amounts are copied from piede without recalculation. The total goes to both
    // val_tot_doc and val_tot_dapag, so a document of 122 is recorded as 122 still to pay.
    riga.imposta(QStringLiteral("val_lordo_merce"), piede.lordoMerce)
        .imposta(QStringLiteral("val_netto_merce"), piede.nettoMerce)
        .imposta(QStringLiteral("val_tot_imp"), piede.imponibile)
        .imposta(QStringLiteral("val_tot_iva"), piede.iva)
        .imposta(QStringLiteral("val_tot_doc"), piede.totale)
        .imposta(QStringLiteral("val_tot_dapag"), piede.totale)
        .imposta(QStringLiteral("val_tot_doc_azi"), 0)
        .imposta(QStringLiteral("flg_spese_inc"), piede.speseIncasso.trimmed());
    // The party's failure (its values left empty) goes first, the row's own after it.
    EsitoScrittura esito = scriviDocumentoVendita(contesto, riga, FormaRiporto::Import);
    esito.anteponi(fallimenti);
    return esito;
}

} // namespace AcquisizioneTerminale
