/*
 * Builds the rows of an imported invoice (movement lines and head, sales document, revenue rows,
 * VAT lines, due dates) and hands them to the shared writers. The movement line does the most: it
 * checks its numbers, completes master data, settles the revenue account, adds the amount to the
 * caller's summary and then inserts. Outcomes travel in EsitoScrittura, where a nonzero Salta
 * rejects the row and failures that did not stop the work are kept for display. The summary and
 * the optional read cache belong to the caller and are shared from one line to the next.
 */
#include "exchange/invoice_import/ScrittureFattureImportate.h"

#include "core/Formattazione.h"
#include "exchange/ValoreNonValido.h"
#include "exchange/invoice_import/AnagraficheFattureImportate.h"
#include "exchange/invoice_import/DatiFattureImportate.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"
#include "hostdocs/RigheImportate.h"
#include "hostdocs/ScritturaCA_IVA.h"
#include "hostdocs/ScritturaCA_UM.h"
#include "hostdocs/ScritturaMG_ARTBASE.h"
#include "hostdocs/ScritturaMG_ARTBASEUM.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/ScrittureRigheVendita.h"
#include "hostdocs/TestataMovimentoBase.h"

#include <optional>

using RigheImportate::aggiungi;
using RigheImportate::anagraficaNonImportabile;
using RigheImportate::letturaFallita;
using RigheImportate::letturaIvaDellaRiga;
using RigheImportate::rifiutata;
using RigheImportate::tieniFallimenti;
using RigheImportate::unitaDellArticolo;
using ValoriHost::nulloSeVuoto;

namespace {

// The heads of an imported invoice: all but the last two columns.
const ProfiloTabella& profiloTestataFatture() {
    // Built on the first call and shared afterwards; the reference stays valid for the whole run.
    static const ProfiloTabella profilo =
        profiloTestate().senza({"ind_stato_evas", "prg_movimento_dest"});
    return profilo;
}

// A percentage of the head, 0 when empty; nullopt when it is no number.
std::optional<double> percentuale(const QString& testo) {
    if (testo.trimmed().isEmpty())
        return 0.0;
    bool ok = false;
    const double valore = testo.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(valore) : std::nullopt;
}

// The row amount less the head discounts; the second counts only with the first.
Importo nettoRiga(Importo importo, double sconto1, double sconto2, double sconto3) {
    // The first two percentages are applied in cascade, not added, and the third works on their
    // result. For 200 with 10, 5 and 2: 200 * 0.90 * 0.95 = 171, then 171 * 0.98 = 167.58. With 0,
    // 5 and 2 the 5 is ignored and the result is 196.
    Importo netto = importo;
    if (sconto1 != 0)
        netto = Importo::daNumero(netto.numero() * (1 - sconto1 / 100) * (1 - sconto2 / 100));
    if (sconto3 != 0)
        netto = Importo::daNumero(netto.numero() * (1 - sconto3 / 100));
    return netto;
}

// The master rows of an invoice's article line and its revenue account. False when the row
// must not be written (esito's message then says why); what the writers leave to show goes to
// esito.
bool anagraficaFattura(const ContestoHost& contesto, CacheLetture* cache, const RigaFattura& riga,
                       QString& conto, EsitoScrittura& esito) {
    // An alias, not a copy: each assignment to msg is already in esito when the caller builds its
    // rejection.
    QString& msg = esito.Msg;
    const QString& codice = riga.codiceArticolo;
    const QString& um = riga.um;
    // Without a cache the same read goes straight to the database; both paths give the same kind
    // of result.
    const auto presente = cache ? cache->Leggi_MG_ARTICOLI(codice)
                                : LettureImport::Leggi_MG_ARTICOLI(contesto, codice);
    // A failed read must not pass for an absent article, or the code below would try to create one
    // that may already exist.
    if (presente.errore()) {
        msg = letturaFallita(QStringLiteral("MG_ARTICOLI"));
        esito.anteponi(presente.fallimento);
        return false;
    }
    if (!presente.trovato()) {
        // A new article needs three rows, written in this order: base data, description, unit. The
        // first failure ends the sequence, and the message names the table that refused. Failures
        // that do not stop a step are still collected in esito by tieniFallimenti.
        const EsitoScrittura base = ImportFatture::INSERT_MG_ARTBASE(
            contesto,
            RigaArticoloFattura{codice, riga.tipoRiga, um, riga.descrizione, riga.codiceIva});
        if (!tieniFallimenti(esito, base)) {
            msg = base.Msg + QStringLiteral("- ") + anagraficaNonImportabile(codice, "MG_ARTBASE");
            return false;
        }
        if (!tieniFallimenti(
                esito, ImportFatture::INSERT_MG_ARTICOLI(contesto, codice, riga.descrizione))) {
            msg = anagraficaNonImportabile(codice, QStringLiteral("MG_ARTICOLI"));
            return false;
        }
        if (!tieniFallimenti(esito,
                             nuovaUnitaArticolo(contesto, FormaRiporto::Import, codice, um))) {
            msg = anagraficaNonImportabile(codice, QStringLiteral("MG_ARTBASEUM"));
            return false;
        }
        // For an article just created the account of the invoice line stands: conto is left as the
        // caller set it.
        return true;
    }
    // From here on the article exists, but the line may use a unit of measure that the host does
    // not know yet. The unit itself is completed first, then its link to the article.
    const auto unita = cache ? cache->Leggi_CA_UM(um) : LettureImport::Leggi_CA_UM(contesto, um);
    if (unita.errore()) {
        msg = letturaFallita(QStringLiteral("CA_UM"));
        esito.anteponi(unita.fallimento);
        return false;
    }
    if (!unita.trovato()) {
        const EsitoScrittura creata = nuovaUnitaMisura(contesto, um);
        if (!tieniFallimenti(esito, creata)) {
            msg = creata.Msg + unitaNonCaricata(um);
            return false;
        }
    }
    // An empty text means success here, so msg serves as both the result and the test.
    msg = unitaDellArticolo(contesto, cache, codice, um, FormaRiporto::Import, esito);
    if (!msg.isEmpty())
        return false;
    // The account held in the article's base data takes precedence over the one on the invoice
    // line. A blank one leaves conto alone, and a failed read rejects the line rather than booking
    // it on an account that could be wrong.
    const auto contoArticolo = attributoArticolo(contesto, cache, codice, 15);
    if (contoArticolo.errore()) {
        msg = letturaFallita(QStringLiteral("MG_ARTBASE"));
        esito.anteponi(contoArticolo.fallimento);
        return false;
    }
    if (!contoArticolo.valore.trimmed().isEmpty())
        conto = contoArticolo.valore.trimmed();
    return true;
}

// A register number as the invoice file gives it: 0 when it is no number.
qint64 numeroRegistro(const QString& testo) {
    // The text is read as a double and its fraction dropped, so "12.0" and "12.7" both give 12.
    bool ok = false;
    const double numero = testo.trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(numero) : 0;
}

// Unlike percentuale, this does not check that the text is a number: "" becomes the number 0 and "
// 10 " is passed on as the text "10".
QVariant percentualeTestata(const QString& testo) {
    return testo.trimmed().isEmpty() ? QVariant(0) : QVariant(testo.trimmed());
}

} // namespace

namespace ImportFatture {

// Works in a fixed order: convert the texts, complete the master data, read the document type's
// cause, complete the VAT code, add to the summary, insert the row. Each step can reject the line,
// and the later ones are then not reached. The account must be settled before the summary and the
// insert, since both use it.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& Cod_Doc, qint32 Mov,
                                 qint16 Prg_Riga, qint16 Promo, const RigaFattura& riga,
                                 const ParametriRigheFattura& parametri,
                                 Riepilogo_Contropartite& riepilogo, CacheLetture* cache) {
    // Gives a value refused here the same form as a failed insert, so the caller handles both
    // alike.
    const auto errore = [](const DbError& e) {
        return scritturaNonRiuscita(FormaRiporto::Import, kRoutineMovMagR, e);
    };
    // Amount, discounts and date are all checked before the first database access, so a line with
    // an unreadable value creates no article, unit or VAT code.
    const std::optional<Importo> importoRiga = Importo::daTesto(riga.importo);
    if (!importoRiga)
        return errore(valoreNonValido(QStringLiteral("importo"), riga.importo));
    std::array<double, 3> sconti{};
    for (std::size_t i = 0; i < sconti.size(); ++i) {
        const auto sconto = percentuale(parametri.scontiTestata.at(i));
        if (!sconto)
            return errore(valoreNonValido(QStringLiteral("sconto"), parametri.scontiTestata.at(i)));
        sconti.at(i) = *sconto;
    }
    // Only the goods value of the row uses this net amount; the document amount, the commission
    // base and the revenue summary take importoRiga.
    const Importo netto = nettoRiga(*importoRiga, sconti[0], sconti[1], sconti[2]);
    const QDate data = dataTestoImport(riga.data);
    if (!data.isValid())
        return errore(valoreNonValido(QStringLiteral("data"), riga.data));

    // Gathers messages and failures from all the steps below, so that what an early step left to
    // show survives a later rejection.
    EsitoScrittura esito;
    // The starting value from the invoice line; anagraficaFattura may replace it with the
    // article's own account.
    QString conto = riga.conto.trimmed();
    const bool rigaArticolo = riga.tipoRiga == QLatin1String("A");
    if (rigaArticolo && !anagraficaFattura(contesto, cache, riga, conto, esito))
        return rifiutata(esito, esito.Msg);

    // This read is needed for every kind of line, not just articles, because the cause goes into
    // the row; a failure therefore rejects the line.
    const auto causaleTipo = causaleTipoDoc(contesto, cache, Cod_Doc);
    if (causaleTipo.errore()) {
        EsitoScrittura rifiuto = rifiutata(esito, letturaFallita(QStringLiteral("MG_TIPODOC")));
        rifiuto.anteponi(causaleTipo.fallimento);
        return rifiuto;
    }

    // A line without a VAT code skips both lookup and creation, and its column is later written as
    // null.
    const QString iva = riga.codiceIva.trimmed();
    if (!iva.isEmpty()) {
        const auto letta = letturaIvaDellaRiga(contesto, iva, cache);
        if (letta.errore()) {
            EsitoScrittura rifiuto = rifiutata(esito, letturaFallita(QStringLiteral("CA_IVA")));
            rifiuto.anteponi(letta.fallimento);
            return rifiuto;
        }
        // A code already present yields an empty outcome, so the lines below treat "found" and
        // "created" in the same way.
        const EsitoScrittura creato =
            letta.trovato() ? EsitoScrittura()
                            : creaCodiceIvaDellaRiga(contesto, FormaRiporto::Import, iva);
        // The message is added before the test because it is wanted in both cases: as a note when
        // the code was created, as the reason when it was not.
        aggiungi(esito.Msg, creato.Msg);
        if (!tieniFallimenti(esito, creato))
            return rifiutata(esito, esito.Msg);
    }
    // With the flag off the summary is not touched at all. With it on, the amount before head
    // discounts is added under the VAT code and account, and a full summary rejects the line
    // before its row is written.
    if (parametri.riepilogaContropartite && !riepilogo.aggiungi(iva, conto, *importoRiga)) {
        const EsitoScrittura pieno =
            errore(DbError::proprio(QStringLiteral("Riepilogo delle contropartite pieno")));
        return rifiutata(esito, pieno.Msg).conFallimenti(pieno);
    }

    // Lines other than articles get a null article code even if the file gives one. Empty unit,
    // VAT code and account also become null instead of empty text.
    const BaseRigaMovimento base{
        .movimento = Mov,
        .riga = Prg_Riga,
        .tipoRiga = riga.tipoRiga,
        .articolo = rigaArticolo ? QVariant(riga.codiceArticolo) : QVariant(),
        .deposito = parametri.deposito,
        .um = nulloSeVuoto(riga.um),
        .descrizione = riga.descrizione,
        .quantita = riga.quantita,
        .prezzo = riga.prezzo,
        .valore = netto.numero(),
        .iva = nulloSeVuoto(iva),
        .contropartita = nulloSeVuoto(conto),
        .causale = causaleTipo.valore,
    };
    // The line's own four discounts are only stored as given; they take no part in the net value,
    // which comes from the head discounts alone. A line of 200 under a single head discount of 10
    // has 200 in val_importo_doc and a goods value of 180.
    RigaHost scritta = rigaImportata(base, data, QStringLiteral("uxem"));
    // The amount before the head discounts; the goods value after them.
    scritta.imposta(QStringLiteral("val_importo_doc"), importoRiga->numero())
        .imposta(QStringLiteral("val_imp_provv"), importoRiga->numero())
        .imposta(QStringLiteral("prc_sconto1"), riga.sconti[0])
        .imposta(QStringLiteral("prc_sconto2"), riga.sconti[1])
        .imposta(QStringLiteral("prc_sconto3"), riga.sconti[2])
        .imposta(QStringLiteral("prc_sconto4"), riga.sconti[3])
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(riga.tipoOmaggio))
        .imposta(QStringLiteral("flg_prezzo_con_iva"), riga.prezziConIva)
        .imposta(QStringLiteral("prg_promozione"), Promo);
    // A refused insert is joined to what esito already holds. On success esito is returned, which
    // may still carry messages from the master data steps.
    const EsitoScrittura scritto = scriviRigaMovimento(contesto, scritta, FormaRiporto::Import);
    if (scritto.Salta != 0)
        return rifiutata(esito, scritto.Msg).conFallimenti(scritto);
    return esito;
}

// Reads the cause of the document type and the customer's zones, then writes the head. Unlike the
// line above, a failed read does not stop it: the failures are collected and reported together
// with the outcome of the insert.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataMovimentoFattura& testata, CacheLetture* cache) {
    // The reads that fail leave their failures, in order; the head is written all the same.
    std::vector<Fallimento> fallimenti;
    // valoreTenuto hands back the value and puts a failed read into fallimenti, which keeps the
    // order in which the reads were made.
    const QString causale =
        valoreTenuto(colonnaTipoDoc(contesto, cache, 2, testata.tipoDoc), fallimenti);
    const RigaCO_CLIFOR cliente = RigaCO_CLIFOR::leggi(contesto, testata.cliente, kCliente);
    if (cliente.errore())
        fallimenti.push_back(cliente.fallimento());
    const QString zona = campoCliente(cliente, 2);
    const QString sottozona = campoCliente(cliente, 3);
    // Decides whether the two invoice totals are written: without an accounting cause both columns
    // get 0, whatever totals the file carried.
    const bool conCausale = !testata.causaleContabile.isEmpty();
    // The year comes from the document date, not from the day of the import; an invalid QDate
    // would give 0.
    const int anno = testata.data.year();

    // The one warehouse of the document fills two roles, the numbering of the document and the
    // movement itself.
    const BaseTestataMovimento base{
        .movimento = Mov,
        .anno = anno,
        .gruppo = testata.gruppo,
        .depositoNumerazione = testata.deposito,
        .serie = testata.serie,
        .numero = testata.numero,
        .contoParte = testata.conto,
        .tipoDoc = testata.tipoDoc,
        .causale = causale,
        .deposito = testata.deposito,
        .valuta = QStringLiteral("000"),
    };
    // The row starts from the reduced profile and the common values; the calls below then set the
    // columns particular to a sales invoice. Codes go through nulloSeVuoto, so an empty one is
    // stored as null.
    RigaHost riga = testataImportata(profiloTestataFatture(), base, testata.cliente, testata.data);
    riga.imposta(QStringLiteral("num_reg_iva"), numeroRegistro(testata.registroIva))
        .imposta(QStringLiteral("cod_reg_iva"), QStringLiteral("V"))
        .imposta(QStringLiteral("sig_serie_prot"), QVariant())
        .imposta(QStringLiteral("cod_szona"), nulloSeVuoto(sottozona))
        .imposta(QStringLiteral("cod_listino"), testata.listino)
        .imposta(QStringLiteral("prc_sco1"), percentualeTestata(testata.sconto1))
        .imposta(QStringLiteral("prc_sco2"), percentualeTestata(testata.sconto2))
        .imposta(QStringLiteral("cod_zona"), nulloSeVuoto(zona))
        .imposta(QStringLiteral("cod_caucon_fatt"), nulloSeVuoto(testata.causaleContabile))
        .imposta(QStringLiteral("val_tot_doc_fatt"),
                 conCausale ? QVariant(testata.totaleDocumento) : QVariant(0))
        .imposta(QStringLiteral("val_tot_imp_fatt"),
                 conCausale ? QVariant(testata.totaleImponibile) : QVariant(0));
    // The insert comes first and the read failures are then put in front of its own, so the user
    // sees them in the order they happened.
    EsitoScrittura esito = scriviTestataMovimento(contesto, riga);
    esito.anteponi(fallimenti);
    return esito;
}

// Takes the footer by non-const reference because a bank found on the party is written back into
// it, where the caller can use it afterwards. A failed read of the party does not prevent the
// insert.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, PiedeFattura& piede) {
    const RigaCO_CLIFOR parte = RigaCO_CLIFOR::leggi(contesto, piede.cliente, piede.tipoCliFor);
    const QString conto = parte.campo(6).valore;
    // For a nonzero promo the party's setting is not consulted and the flag is 0; otherwise it is
    // taken from field 9 of the party.
    const qint32 riepilogo = piede.promo != 0 ? 0 : numeroInizialeIntero(parte.campo(9).valore);
    // Bank and agency are replaced as a pair: when the bank is empty, an agency given by the file
    // is overwritten too, so that a bank is not combined with an agency from another source. When
    // the bank is given, both stay as they are.
    if (piede.banca.isEmpty()) {
        piede.banca = parte.campo(4).valore;
        piede.agenzia = parte.campo(5).valore;
    }
    // The parameter is taken by value, so the conversion leaves the texts in piede as the file
    // gave them: "1234,50" goes to the row as "1234.50" while piede keeps the comma.
    const auto numero = [](QString testo) {
        return Converte_Virgola_in_Punto(testo);
    };
    RigaHost riga(colonneFormaRidotta());
    // Several amounts fill two columns from one source: each of the three expenses also goes to
    // its "_st" column, and the document total also to val_tot_doc_azi. A change to one of a pair
    // normally concerns the other. Weight and quantity are written as 0, the number of packages as
    // null.
    riga.imposta(QStringLiteral("prg_movimento"), piede.movimento)
        .imposta(QStringLiteral("cod_caucon"), nulloSeVuoto(piede.causale))
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(piede.codiceIva))
        .imposta(QStringLiteral("cod_lingua"), QString(piede.lingua))
        .imposta(QStringLiteral("dat_comp_iva"), piede.data)
        .imposta(QStringLiteral("cod_pag"), QString(piede.pagamento))
        .imposta(QStringLiteral("dat_diversa_pag"), QVariant())
        .imposta(QStringLiteral("cod_banca"), nulloSeVuoto(piede.banca))
        .imposta(QStringLiteral("cod_agenzia"), nulloSeVuoto(piede.agenzia))
        .imposta(QStringLiteral("sig_ccbanc"), nulloSeVuoto(conto))
        .imposta(QStringLiteral("cod_agenzia_azi"), nulloSeVuoto(piede.bancaAzienda))
        .imposta(QStringLiteral("val_lordo_merce"), numero(piede.lordoMerce))
        .imposta(QStringLiteral("val_netto_merce"), numero(piede.nettoMerce))
        .imposta(QStringLiteral("val_spese_inc"), numero(piede.speseIncasso))
        .imposta(QStringLiteral("val_spese_inc_st"), numero(piede.speseIncasso))
        .imposta(QStringLiteral("val_spese_tra"), numero(piede.speseTrasporto))
        .imposta(QStringLiteral("val_spese_tra_st"), numero(piede.speseTrasporto))
        .imposta(QStringLiteral("val_spese_acc"), numero(piede.speseAccessorie))
        .imposta(QStringLiteral("val_spese_acc_st"), numero(piede.speseAccessorie))
        .imposta(QStringLiteral("val_reso"), numero(piede.resi))
        .imposta(QStringLiteral("val_contrassegno"), numero(piede.contrassegno))
        .imposta(QStringLiteral("val_omaggio_imp"), numero(piede.omaggioImponibile))
        .imposta(QStringLiteral("val_omaggio_iva"), numero(piede.omaggioIva))
        .imposta(QStringLiteral("val_acconto"), numero(piede.acconto))
        .imposta(QStringLiteral("val_tot_imp"), numero(piede.totaleImponibile))
        .imposta(QStringLiteral("val_tot_iva"), numero(piede.totaleIva))
        .imposta(QStringLiteral("val_tot_doc"), numero(piede.totaleDocumento))
        .imposta(QStringLiteral("val_tot_doc_azi"), numero(piede.totaleDocumento))
        .imposta(QStringLiteral("val_imp_provv"), numero(piede.imponibileProvvigioni))
        .imposta(QStringLiteral("val_provv"), numero(piede.provvigioni))
        .imposta(QStringLiteral("val_tot_dapag"), numero(piede.totaleDaPagare))
        .imposta(QStringLiteral("val_abbuono"), numero(piede.abbuono))
        .imposta(QStringLiteral("qta_peso_netto_kg"), 0)
        .imposta(QStringLiteral("qta_totale"), 0)
        .imposta(QStringLiteral("num_tot_colli"), QVariant())
        .imposta(QStringLiteral("cod_anagra_amm"), piede.cliente)
        .imposta(QStringLiteral("des_asp_beni_lib"), QVariant())
        .imposta(QStringLiteral("flg_riep_bolle"), riepilogo);
    // The insert runs even if the party could not be read.
    EsitoScrittura esito = scriviDocumentoVendita(contesto, riga, FormaRiporto::Import);
    // The party's failure (its values left empty) goes first, the row's own after it.
    if (parte.errore())
        esito.anteponi(parte.fallimento());
    return esito;
}

namespace {

// An amount of the file: the first "," (else ":") becomes the decimal point; a text that is
// no number fails the insert.
QString numero(QString testo) {
    return Converte_Virgola_in_Punto(testo);
}

} // namespace

// The row number comes from the caller, which must keep it distinct within the movement; nothing
// is counted here. The account is written as it is, while an empty gift type or VAT code becomes
// null.
EsitoScrittura INSERT_VN_DOCUMENTO_CONTR(const ContestoHost& contesto, qint32 movimento,
                                         qint16 riga, const Contropartita_Fattura& contropartita) {
    RigaHost r(colonneCONTR());
    r.imposta(QStringLiteral("prg_movimento"), movimento)
        .imposta(QStringLiteral("prg_riga_contr"), riga)
        .imposta(QStringLiteral("cod_cpartita"), QString(contropartita.conto))
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(contropartita.tipoOmaggio))
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(contropartita.codiceIva))
        .imposta(QStringLiteral("val_cpartita"), numero(contropartita.importo));
    return scriviRigaVendita(contesto, r, QStringLiteral("VN_DOCUMENTO_CONTR"),
                             FormaRiporto::Import);
}

// Computes no sums: both totals must arrive ready in iva, consistent with the single expenses.
// With a taxable of 100 and expenses of 2, 3 and 5, totaleSpese is 10 and goes to val_spese and
// val_tot_imp_spese; imponibileConSpese is 110 and goes to val_tot_imp and val_tot_imp_azi.
EsitoScrittura INSERT_VN_DOCUMENTO_IVA(const ContestoHost& contesto, qint32 movimento, qint16 riga,
                                       const Riga_Iva_Fattura& iva) {
    RigaHost r(colonneIVA());
    r.imposta(QStringLiteral("prg_movimento"), movimento)
        .imposta(QStringLiteral("prg_riga_iva"), riga)
        .imposta(QStringLiteral("cod_tipoomag"), nulloSeVuoto(iva.tipoOmaggio))
        .imposta(QStringLiteral("cod_iva"), nulloSeVuoto(iva.codiceIva))
        .imposta(QStringLiteral("val_netto_merce"), numero(iva.imponibile))
        .imposta(QStringLiteral("val_spese_acc"), numero(iva.speseAccessorie))
        .imposta(QStringLiteral("val_spese_inc"), numero(iva.speseIncasso))
        .imposta(QStringLiteral("val_spese_tra"), numero(iva.speseTrasporto))
        .imposta(QStringLiteral("val_spese"), numero(iva.totaleSpese))
        .imposta(QStringLiteral("val_tot_imp"), numero(iva.imponibileConSpese))
        .imposta(QStringLiteral("val_tot_imp_spese"), numero(iva.totaleSpese))
        .imposta(QStringLiteral("val_tot_iva"), numero(iva.iva))
        .imposta(QStringLiteral("val_tot_imp_azi"), numero(iva.imponibileConSpese));
    return scriviRigaVendita(contesto, r, QStringLiteral("VN_DOCUMENTO_IVA"), FormaRiporto::Import);
}

EsitoScrittura INSERT_VN_DOCUMENTO_SCAD(const ContestoHost& contesto, qint32 movimento, qint16 riga,
                                        const Riga_Scadenza_Fattura& scadenza) {
    // Converted once and used for all four amount columns, which therefore hold the same figure
    // for an imported due date.
    const QString importo = numero(scadenza.importo);
    RigaHost r(colonneSCAD());
    r.imposta(QStringLiteral("prg_movimento"), movimento)
        .imposta(QStringLiteral("prg_riga_scad"), riga)
        .imposta(QStringLiteral("dat_scadenza"), scadenza.data)
        .imposta(QStringLiteral("ind_tipo_scad"), scadenza.tipoScadenza)
        .imposta(QStringLiteral("cod_tipo_pag"), scadenza.tipoPagamento)
        .imposta(QStringLiteral("val_scadenza"), importo)
        .imposta(QStringLiteral("val_scadenza_doc"), importo)
        .imposta(QStringLiteral("val_scadenzal"), importo)
        .imposta(QStringLiteral("val_scadenza_docl"), importo);
    // The writer's outcome is returned unchanged, so the caller must look at Salta to learn
    // whether the due date was stored.
    return scriviRigaVendita(contesto, r, QStringLiteral("VN_DOCUMENTO_SCAD"),
                             FormaRiporto::Import);
}

} // namespace ImportFatture
