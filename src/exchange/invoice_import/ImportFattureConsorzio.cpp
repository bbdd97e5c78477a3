/*
 * Imports invoices and credit notes from a text file into the host database, one transaction per
 * document. Esamina_FATTURE takes each line starting with T as a head, filters it, tests its
 * values against the host columns and passes it to postaDocumento. That checks the head, makes
 * sure of the customer, looks for a duplicate and has PostaFattura write goods rows, footer, tax
 * rows, counterparts and instalments, in that order. Codes are translated in place through
 * CollegamentiFatture, which remembers its lookups for the run. Failures and log lines gather in
 * EsitoFattura and are reported after the transaction ends.
 */
#include "exchange/invoice_import/ImportFattureConsorzio.h"

#include "core/Formattazione.h"
#include "exchange/VerificaOrigine.h"
#include "exchange/invoice_import/AnagraficheFattureImportate.h"
#include "exchange/invoice_import/DatiFattureImportate.h"
#include "exchange/invoice_import/ScrittureFattureImportate.h"
#include "hostdb/ArchiviComuniPrima.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ColonneHost.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/DuplicatiDocumento.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "hostdocs/RiepilogoContropartite.h"
#include "hostdocs/ScrittureRigheVendita.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

#include <algorithm>
#include <tuple>

using FileFatture::RigaFile;

namespace FattureConsorzio {

namespace {

const QString kRoutineEsameFatture = QStringLiteral("Esamina_FATTURE");
const QString kSuccessivo =
    QStringLiteral("Prosegui con la elaborazione del Documento successivo ?");
const QString kSuccessivoMaiuscolo =
    QStringLiteral("Prosegui con la elaborazione del Documento Successivo ?");
// Goes with the answer of a check, warnings included, so it can stand in the log beside a document
// that was posted.
const QString kCaricataCheck = QStringLiteral(" è stata caricato parzialmente perchè ");
const QString kCaricatoScrittura = QStringLiteral(" è stato caricato parzialmente perchè ");
// Esamina_FATTURE searches the log lines for this exact text to learn whether the discard is
// already told. The same words are written out in piede() and postaDocumento, so the three must
// stay equal, or a discarded document would be logged twice.
const QString kScartato = QStringLiteral(" è stato scartato.");

bool vuotoFatture(const QString& testo) {
    return testo.trimmed().isEmpty();
}

// An amount or quantity of the file as the writers take it, without thousands points; a text
// that is no number goes as it is, and its writer refuses it.
QString numeroHost(const QString& testo) {
    return FileFatture::decimalePunto(testo).value_or(testo);
}

// A text field as the file has it; the value when the line gives none.
QString testoLetto(const QStringList& campi, int numero, const QString& valore) {
    // Field numbers count from 1 and list positions from 0, so field 12 is entry 11. A line with
    // too few fields gives an empty text here, because value() returns a default outside the list.
    const QString testo = campi.value(numero - 1);
    return testo.isEmpty() ? valore : testo;
}

// A number field as the file has it; the value when the line gives none (or zero, for which
// the reader computes or defaults the value).
QString comeLetto(const QStringList& campi, int numero, const QString& valore) {
    const QString testo = campi.value(numero - 1);
    // The test for zero is made on the number, after the text has been brought to its point form.
    // What is returned is still the spelling of the file, so a message quotes what the user can
    // find there.
    if (testo.isEmpty() || FileFatture::valorePunto(FileFatture::formaPunto(testo)) == 0.0)
        return valore;
    return testo;
}

// The first value of a goods or footer row its host column would refuse; "" when none.
QString rigaRifiutata(const QString& file, const RigaFile& letta,
                      const FileFatture::Riga_Fattura& r) {
    // Footer rows are shorter and laid out differently: 15 fields against 20, with the description
    // in field 11 instead of 12. Price and amount both come from field 12 of a footer, while a
    // goods row has them in 15 and 19.
    const bool piede = letta.testo.startsWith(FileFatture::kPiede);
    const QStringList f = FileFatture::campi(letta.testo, piede ? 15 : 20);
    const int prezzo = piede ? 12 : 15;
    const int importo = piede ? 12 : 19;
    const int descrizione = piede ? 11 : 12;
    // Each entry gives the label, the host table and column, the text as the file has it and the
    // value in the form the writers receive. A footer's quantity is quoted as the reader left it,
    // not from a field of the line.
    return ColonneHost::primoRifiutato(
        file, letta.numero,
        {{QStringLiteral("Articolo"), u"MG_MOVMAGR", u"Cod_Art", r.cod_art, r.cod_art},
         {QStringLiteral("Descrizione"), u"MG_MOVMAGR", u"Des_articolo_riga",
          testoLetto(f, descrizione, r.des_articolo_riga), r.des_articolo_riga},
         {QStringLiteral("Quantità"), u"MG_MOVMAGR", u"Qta_Merce",
          piede ? r.qta_merce : comeLetto(f, 14, r.qta_merce), numeroHost(r.qta_merce)},
         {QStringLiteral("Prezzo"), u"MG_MOVMAGR", u"Prz_Merce", comeLetto(f, prezzo, r.prz_merce),
          numeroHost(r.prz_merce)},
         {QStringLiteral("Importo"), u"MG_MOVMAGR", u"val_importo_doc",
          comeLetto(f, importo, r.val_importo_doc), numeroHost(r.val_importo_doc)}});
}

// The first value of the document (head, rows, VAT lines, instalments) its host column would
// refuse, as the message naming the file, line and field; "" when the columns take them all.
// A line its reader refuses is left to the posting, which refuses the document for it.
QString valoreRifiutatoFattura(const FileFatture::RigheDocumenti& righe, const RigaFile& testa,
                               const FileFatture::Testata_Fattura& t, const QString& chiave,
                               const QString& file) {
    // The head is split again only to quote the amounts as the file spells them; the values tested
    // are those already read into t. The tax total is quoted from t as well.
    const QStringList campiTesta = FileFatture::campi(testa.testo, 13);
    QString rifiutato = ColonneHost::primoRifiutato(
        file, testa.numero,
        {{QStringLiteral("Numero documento"), u"MG_MOVMAGT", u"Des_Num_Doc", t.des_num_doc,
          t.des_num_doc},
         // The number is also the protocol number.
         {QStringLiteral("Numero documento"), u"MG_MOVMAGT", u"num_protocollo", t.des_num_doc,
          t.des_num_doc},
         {QStringLiteral("Imponibile"), u"VN_DOCUMENTO", u"val_tot_imp",
          comeLetto(campiTesta, 12, t.val_tot_imp), t.val_tot_imp},
         {QStringLiteral("Totale documento"), u"VN_DOCUMENTO", u"val_tot_doc",
          comeLetto(campiTesta, 13, t.val_tot_doc), t.val_tot_doc},
         {QStringLiteral("Totale Iva"), u"VN_DOCUMENTO", u"val_tot_iva", t.val_tot_iva,
          t.val_tot_iva}});
    // The first refused value ends the search, in the order head, goods and footer rows, tax rows,
    // instalments. The user is therefore told of one value at a time.
    if (!rifiutato.isEmpty())
        return rifiutato;
    // These parameters stay at their defaults and no counterpart is passed, because r serves this
    // test only and is then dropped. The posting reads the same line again in righe() with the
    // real parameters.
    const FileFatture::ParametriLettura parametri;
    for (const RigaFile& letta :
         righe.righeDocumento(FileFatture::kCorpo, chiave, FileFatture::kPiede)) {
        FileFatture::Riga_Fattura r;
        // A "D" row is passed over because righe() writes nothing for it, so its values never
        // reach a host column.
        if (FileFatture::Scorpora_RFATTU(letta.testo, QString(), parametri, r) ||
            r.ind_tiporiga == QStringLiteral("D"))
            continue;
        rifiutato = rigaRifiutata(file, letta, r);
        if (!rifiutato.isEmpty())
            return rifiutato;
    }
    for (const RigaFile& letta : righe.righeDocumento(FileFatture::kImposta, chiave)) {
        FileFatture::Riga_Iva r;
        if (FileFatture::Scorpora_RIGHE_IVA(letta.testo, r))
            continue;
        const QStringList f = FileFatture::campi(letta.testo, 13);
        // The amounts are tested as numeroHost turns them, the same form iva() later gives the
        // writer. If one side changed its conversion, this test would no longer speak for what is
        // written.
        rifiutato = ColonneHost::primoRifiutato(
            file, letta.numero,
            {{QStringLiteral("Imponibile"), u"VN_DOCUMENTO_IVA", u"val_tot_imp",
              comeLetto(f, 11, r.val_tot_imp), numeroHost(r.val_tot_imp)},
             {QStringLiteral("Imposta"), u"VN_DOCUMENTO_IVA", u"val_tot_iva",
              comeLetto(f, 13, r.val_tot_iva), numeroHost(r.val_tot_iva)}});
        if (!rifiutato.isEmpty())
            return rifiutato;
    }
    for (const RigaFile& letta : righe.righeDocumento(FileFatture::kScadenze, chiave)) {
        FileFatture::Riga_Scadenza r;
        // The instalment reader also takes the head's date, so t must be filled before this loop,
        // just as d_.testata is when scadenze() reads the same lines.
        if (FileFatture::Scorpora_RIGHE_SCA(letta.testo, t.dat_doc, r))
            continue;
        const QStringList f = FileFatture::campi(letta.testo, 10);
        rifiutato = ColonneHost::primoRifiutato(
            file, letta.numero,
            {{QStringLiteral("Importo"), u"VN_DOCUMENTO_SCAD", u"val_scadenza",
              comeLetto(f, 10, r.val_scadenza), numeroHost(r.val_scadenza)}});
        if (!rifiutato.isEmpty())
            return rifiutato;
    }
    return QString();
}

// The values of the document being imported.
struct DocumentoFattura {
    FileFatture::Testata_Fattura testata;
    // Set by Scorpora_TFATTU and used to find the body, tax and instalment lines that belong to
    // this head.
    QString chiave;
    int rigaTesta = 0;
    QString Dt_Doc; // dd/mm/yyyy
    // The same day as Dt_Doc, which serves messages and the filter; this one goes to the writers
    // and gives the year of the duplicate search.
    QDate data;
    QString Tp_Doc;
    QString Cau_Con;
    QString serie;
    QString Cod_Reg_Iva;
    QString Contro_P;
    // -1 when the document type's field 11 reads "3", otherwise 0.
    qint16 Promo = 0;
    // The document number as an integer. A number text that toInt cannot convert gives 0.
    qint32 Prot = 0;
    QString Cod_Cli;
};

// What became of one document, told once its transaction has ended.
struct EsitoFattura {
    // Becomes true at one place only, after the commit has succeeded. Every other way out of
    // postaDocumento leaves it false.
    bool postato = false;
    QStringList log;                    // lines for the run log, in order
    QString domanda;                    // the question after the failure; empty: none
    std::vector<Fallimento> fallimenti; // those of the posting, shown once it has rolled back

    // Keeps the failures a writer left.
    void tieni(const EsitoScrittura& scritta) {
        fallimenti.insert(fallimenti.end(), scritta.Fallimenti.begin(), scritta.Fallimenti.end());
    }
};

// The answer of a check: "" acceptable, "*..." a warning, any other text a rejection.
Lettura<QString> risposta(QString testo) {
    // The result counts as found even when the text is a rejection. Callers must therefore test
    // errore() first and then the text: empty goes on, a leading "*" is logged and goes on,
    // anything else stops.
    return {Esito::kTrovato, std::move(testo)};
}

// Closes the bracket the caller opened before the number, so it only fits after a text ending in
// an opened document number.
QString numeroDel(const DocumentoFattura& d) {
    return QStringLiteral("> del <") + d.Dt_Doc + u'>';
}

// The parameter quali names the kind of rows that failed, such as "righe Iva" or "Scadenze". With
// an empty msg, as after a failed read, the text starts with ". ", which Esamina_FATTURE removes
// before logging it.
QString domandaRighe(const QString& msg, const QString& quali, const DocumentoFattura& d) {
    return msg + QStringLiteral(". Le ") + quali + QStringLiteral(" del Documento n.<") +
           d.testata.des_num_doc + numeroDel(d) + QStringLiteral(" Non sono State caricate.") +
           QStringLiteral("\n\r") + kSuccessivoMaiuscolo;
}

// The part before the line break doubles as the reason in the log, since Esamina_FATTURE cuts the
// question there. Keep the statement first and the request to go on after the break.
QString domandaQ1(const QString& msg, const DocumentoFattura& d) {
    return msg + QStringLiteral(". Il documento n.<") + d.testata.des_num_doc + numeroDel(d) +
           QStringLiteral(" verrà scartato.") + QStringLiteral("\n\r") + kSuccessivo;
}

// The series, when asked for, follows the number with no space: number 12 and series A read as
// 12A. The frase brings its own leading blank and msg is added as it is.
QString rigaLog(const DocumentoFattura& d, bool conSerie, const QString& frase,
                const QString& msg) {
    return QStringLiteral("Il Documento n.") + d.testata.des_num_doc +
           (conSerie ? d.testata.sig_serie_doc : QString()) + QStringLiteral(" del ") + d.Dt_Doc +
           frase + msg;
}

// The document's lines, the state and the tables one posting shares.
class PostaFattura {
public:
    // Most arguments are kept as references, so the document, the outcome, the lines and the panel
    // function must outlive the object. postaDocumento ensures this by holding it as a local
    // beside them.
    PostaFattura(CollegamentiFatture& collegamenti, CacheLetture& cache,
                 const StatoImportFatture& stato, const FileFatture::RigheDocumenti& righe,
                 DocumentoFattura& documento, EsitoFattura& esito,
                 const std::function<void(const QString&)>& pannello)
        : collegamenti_(collegamenti), contesto_(collegamenti.contesto()), cache_(cache),
          stato_(stato), righe_(righe), d_(documento), esito_(esito), pannello_(pannello) {}

    // Salta 1 after a failure whose question is in the esito; the failures of the writers and
    // reads, in order, unshown.
    EsitoScrittura scrivi(qint32 movimento);

private:
    // An empty panel function is allowed and shows nothing; calling it unchecked would throw.
    void mostra(const QString& testo) const {
        if (pannello_)
            pannello_(testo);
    }
    // Each of these steps returns false when the document must be given up, and by then has left
    // its question in esito_.domanda. A step that returns true may still have added warnings to
    // the log.
    bool righe(qint32 movimento);
    bool piede(qint32 movimento);
    bool iva(qint32 movimento);
    bool contropartite(qint32 movimento);
    bool scadenze(qint32 movimento);
    // Writes one counterpart row. It raises numero itself, so the caller's count runs on across
    // calls, and hands back in msg the reason of a refusal.
    bool contropartita(qint32 movimento, qint16& numero,
                       const ImportFatture::Contropartita_Fattura& c, QString& msg);

    CollegamentiFatture& collegamenti_;
    const ContestoHost& contesto_;
    CacheLetture& cache_;
    const StatoImportFatture& stato_;
    const FileFatture::RigheDocumenti& righe_;
    DocumentoFattura& d_;
    EsitoFattura& esito_;
    const std::function<void(const QString&)>& pannello_;
    // Filled by the goods row writer during righe() and read by contropartite(), so the first must
    // be complete before the second starts.
    Riepilogo_Contropartite riepilogo_;
    EsitoScrittura scritte_;
};

// The steps are joined with && so that the first failure keeps the later ones from running. Their
// order matters: the counterparts come from the summary built by the goods rows. That summary is
// not cleared here, so an object serves one document, and postaDocumento makes a new one for each
// posting.
EsitoScrittura PostaFattura::scrivi(qint32 movimento) {
    scritte_ = {};
    const bool scritte = righe(movimento) && piede(movimento) && iva(movimento) &&
                         contropartite(movimento) && scadenze(movimento);
    scritte_.Salta = scritte ? 0 : 1;
    return scritte_;
}

bool PostaFattura::righe(qint32 movimento) {
    const auto fallita = [this](const QString& msg) {
        esito_.domanda = domandaRighe(msg, QStringLiteral("righe"), d_);
        return false;
    };
    // A failed read has no text of its own for the user, so the message stays empty and the
    // technical failure travels in scritte_, to be shown after the rollback.
    const auto fallitaLettura = [&](const Fallimento& fallimento) {
        scritte_.Fallimenti.push_back(fallimento);
        return fallita(QString());
    };
    qint16 Prg_Riga = 0;
    // Goods rows and footer rows come back in one list and share one numbering, since the footer
    // kind is passed along with the body kind.
    const auto lette = righe_.righeDocumento(FileFatture::kCorpo, d_.chiave, FileFatture::kPiede);
    FileFatture::ParametriLettura parametri;
    parametri.ivaSpese = stato_.Tx_Par_Tra[26];
    ParametriRigheFattura parametriRighe;
    parametriRighe.deposito = d_.testata.cod_dep_mov;
    parametriRighe.scontiTestata = {d_.testata.prc_sco1, d_.testata.prc_sco2,
                                    d_.testata.prc_scopag};
    // Depends on Verifica_Esistenza_Files_Origine, which sets No_Cp to 1 once the source file has
    // passed its checks.
    parametriRighe.riepilogaContropartite = stato_.No_Cp == 1;
    for (const RigaFile& letta : lette) {
        FileFatture::Riga_Fattura r;
        // This reading passes the document's own counterpart and the configured tax code for
        // expenses, which the earlier column test left out. A line the reader refuses ends the
        // whole document, not just the row.
        if (const auto errato =
                FileFatture::Scorpora_RFATTU(letta.testo, d_.Contro_P, parametri, r)) {
            const QString msg = errato->messaggio(letta.numero);
            esito_.log.append(rigaLog(d_, false, kCaricatoScrittura, msg));
            return fallita(msg);
        }
        mostra(r.cod_art.isEmpty() ? QStringLiteral("Esame Riga <") + r.des_articolo_riga +
                                         QStringLiteral(">. Attendere Prego")
                                   : QStringLiteral("Esame Articolo ") + r.cod_art +
                                         QStringLiteral(">. Attendere Prego"));
        // Descriptive rows are skipped before the counter moves, so they leave no gap: rows of
        // type M, D, M are written as 1 and 2.
        if (r.ind_tiporiga == QStringLiteral("D"))
            continue;
        // May change r: the tax code and counterpart are replaced by host codes or by their
        // defaults. The row is therefore copied into riga only after this call.
        const auto controllo = CONTROLLA_RIGA_RFATTU(collegamenti_, stato_, r, d_.Contro_P);
        if (controllo.errore())
            return fallitaLettura(controllo.fallimento);
        if (!controllo.valore.isEmpty()) {
            esito_.log.append(rigaLog(d_, true, kCaricataCheck, controllo.valore));
            if (!controllo.valore.startsWith(u'*'))
                return fallita(controllo.valore);
        }
        // Counts only rows that passed the check, and the same number is used in the zero-value
        // warning and in the host row.
        ++Prg_Riga;
        // A row worth zero that has a tax code is only reported; it is still written. Such a line
        // raises the error count of the run even when the document is posted.
        if (FileFatture::valorePunto(r.val_importo_doc) == 0.0 && !r.cod_iva.isEmpty())
            esito_.log.append(QStringLiteral("La riga <") + QString::number(Prg_Riga) +
                              QStringLiteral("> del Documento n.") + d_.testata.des_num_doc +
                              d_.testata.sig_serie_doc + QStringLiteral(" del ") + d_.Dt_Doc +
                              QStringLiteral(" ha valore = a zero. Controllare."));
        RigaFattura riga;
        // A row without a date of its own takes the head's date.
        riga.data = r.dat_doc.isEmpty() ? d_.testata.dat_doc : r.dat_doc;
        riga.codiceArticolo = r.cod_art;
        riga.tipoRiga = r.ind_tiporiga;
        riga.um = r.cod_um_doc;
        riga.descrizione = r.des_articolo_riga;
        riga.quantita = numeroHost(r.qta_merce);
        riga.prezzo = numeroHost(r.prz_merce);
        // The row's own discounts are fixed at zero; those of the head reach the writer through
        // parametriRighe.
        riga.sconti = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0")};
        riga.importo = numeroHost(r.val_importo_doc);
        riga.codiceIva = r.cod_iva;
        riga.conto = r.cod_cpartita;
        riga.tipoOmaggio = r.cod_tipoomag;
        riga.prezziConIva = r.flg_prezzo_con_iva;
        const EsitoScrittura scritta =
            ImportFatture::INSERT_MG_MOVMAGR(contesto_, d_.Tp_Doc, movimento, Prg_Riga, d_.Promo,
                                             riga, parametriRighe, riepilogo_, &cache_);
        scritte_.conFallimenti(scritta);
        // For goods rows a message alone also counts as a refusal, even with Salta at 0. The other
        // writers called in this class are judged by Salta only.
        if (scritta.Salta != 0 || !scritta.Msg.isEmpty()) {
            esito_.log.append(rigaLog(d_, false, kCaricatoScrittura, scritta.Msg));
            return fallita(scritta.Msg);
        }
    }
    // Reached with no body lines, or when they are all of type D. Such a document is given up,
    // although its head has already been written in this transaction.
    if (Prg_Riga == 0) {
        const QString msg =
            rigaLog(d_, false, kCaricatoScrittura, QStringLiteral("privo di righe nel corpo"));
        esito_.log.append(msg);
        return fallita(msg);
    }
    return true;
}

bool PostaFattura::piede(qint32 movimento) {
    const FileFatture::Testata_Fattura& t = d_.testata;
    // The footer record is built from the head's totals, not from a sum of the rows just written.
    // The amounts for which the import supplies no value are set to the text "0" instead of being
    // left empty.
    ImportFatture::PiedeFattura p;
    p.movimento = movimento;
    p.tipoCliFor = kCliente;
    p.causale = d_.Cau_Con;
    p.promo = d_.Promo;
    p.data = d_.data;
    p.codiceIva = t.cod_iva;
    p.lingua = t.cod_lingua;
    p.pagamento = t.cod_pag;
    p.banca = t.cod_banca;
    p.agenzia = t.cod_agenzia;
    p.bancaAzienda = t.cod_agenzia_azi;
    p.lordoMerce = t.val_lordo_merce;
    p.nettoMerce = t.val_netto_merce;
    const QString zero = QStringLiteral("0");
    p.speseIncasso = p.speseTrasporto = p.speseAccessorie = p.resi = p.contrassegno = zero;
    p.omaggioImponibile = p.omaggioIva = p.acconto = p.provvigioni = p.abbuono = zero;
    p.imponibileProvvigioni = zero;
    p.totaleImponibile = t.val_tot_imp;
    p.totaleIva = t.val_tot_iva;
    p.totaleDocumento = t.val_tot_doc;
    p.totaleDaPagare = t.val_tot_dapag;
    // The customer code found by CONTROLLA_RIGA_TFATTU; the bank and agency above are those
    // INSERISCE_CLIENTE read from an existing customer.
    p.cliente = d_.Cod_Cli;
    const EsitoScrittura scritto = ImportFatture::INSERT_VN_DOCUMENTO(contesto_, p);
    scritte_.conFallimenti(scritto);
    if (scritto.Salta == 0)
        return true;
    // This refusal logs a discard, not a partial load, so Esamina_FATTURE adds no second line for
    // the document.
    esito_.log.append(rigaLog(d_, false, QStringLiteral(" è stato scartato."), QString()));
    esito_.domanda = QStringLiteral("Il Documento n.<") + t.des_num_doc + numeroDel(d_) +
                     QStringLiteral(" verrà scartato.\n\r") + kSuccessivoMaiuscolo;
    return false;
}

bool PostaFattura::iva(qint32 movimento) {
    const auto fallita = [this](const QString& msg) {
        esito_.domanda = domandaRighe(msg, QStringLiteral("righe Iva"), d_);
        return false;
    };
    const auto fallitaLettura = [&](const Fallimento& fallimento) {
        scritte_.Fallimenti.push_back(fallimento);
        return fallita(QString());
    };
    qint16 numero = 0;
    for (const RigaFile& letta : righe_.righeDocumento(FileFatture::kImposta, d_.chiave)) {
        FileFatture::Riga_Iva r;
        if (const auto errato = FileFatture::Scorpora_RIGHE_IVA(letta.testo, r)) {
            const QString msg = errato->messaggio(letta.numero);
            esito_.log.append(rigaLog(d_, false, kCaricatoScrittura, msg));
            return fallita(msg);
        }
        // A row with both amounts at zero is dropped without a log line or a number. With a zero
        // taxable amount and a tax of 5.00 it goes on, and CONTROLLA_RIGA_IVA rejects it.
        if (FileFatture::valorePunto(r.val_tot_imp) == 0.0 &&
            FileFatture::valorePunto(r.val_tot_iva) == 0.0)
            continue;
        const auto controllo = CONTROLLA_RIGA_IVA(collegamenti_, stato_, r);
        if (controllo.errore())
            return fallitaLettura(controllo.fallimento);
        if (!controllo.valore.isEmpty()) {
            esito_.log.append(rigaLog(d_, false, kCaricataCheck, controllo.valore));
            if (!controllo.valore.startsWith(u'*'))
                return fallita(controllo.valore);
        }
        ++numero;
        mostra(QStringLiteral("Esame Riga iva ") + QString::number(numero) +
               QStringLiteral(">. Attendere Prego"));
        ImportFatture::Riga_Iva_Fattura riga;
        riga.tipoOmaggio = r.cod_tipoomag;
        riga.codiceIva = r.cod_iva;
        riga.imponibile = numeroHost(r.val_tot_imp);
        riga.iva = numeroHost(r.val_tot_iva);
        // No expenses are split out on a tax row, so the taxable amount with expenses equals the
        // plain one.
        riga.speseAccessorie = riga.speseIncasso = riga.speseTrasporto = riga.totaleSpese =
            QStringLiteral("0");
        riga.imponibileConSpese = riga.imponibile;
        const EsitoScrittura scritta =
            ImportFatture::INSERT_VN_DOCUMENTO_IVA(contesto_, movimento, numero, riga);
        scritte_.conFallimenti(scritta);
        if (scritta.Salta != 0) {
            esito_.log.append(rigaLog(d_, false, kCaricatoScrittura, scritta.Msg));
            return fallita(scritta.Msg);
        }
    }
    return true;
}

bool PostaFattura::contropartita(qint32 movimento, qint16& numero,
                                 const ImportFatture::Contropartita_Fattura& c, QString& msg) {
    // The number is raised before the write, so the first row is 1. A refused row uses up its
    // number, which has no effect because the document is then rolled back.
    mostra(QStringLiteral("Esame contropartita ") + c.conto + QStringLiteral(">. Attendere Prego"));
    ++numero;
    const EsitoScrittura scritta =
        ImportFatture::INSERT_VN_DOCUMENTO_CONTR(contesto_, movimento, numero, c);
    scritte_.conFallimenti(scritta);
    if (scritta.Salta == 0)
        return true;
    msg = scritta.Msg;
    esito_.log.append(rigaLog(d_, false, kCaricatoScrittura, msg));
    return false;
}

bool PostaFattura::contropartite(qint32 movimento) {
    qint16 numero = 0;
    QString msg;
    const auto fallita = [this, &msg]() {
        esito_.domanda = domandaRighe(msg, QStringLiteral("Contropartite"), d_);
        return false;
    };
    // One row for each entry of the summary, with its total rounded to two decimals only here,
    // after the adding up. An entry without an account falls back on the document's own
    // counterpart.
    for (const auto& voce : riepilogo_.voci()) {
        ImportFatture::Contropartita_Fattura c;
        c.codiceIva = voce.codiceIva;
        c.conto = voce.conto.isEmpty() ? d_.Contro_P : voce.conto;
        c.importo = FileFatture::testoNumero(Arrotonda_Due_Decimali(voce.totale.numero()));
        if (!contropartita(movimento, numero, c, msg))
            return fallita();
    }
    // The tax gets a closing row of its own on the account in parameter 23, without a tax code,
    // and carries on the numbering: after two summary entries it is row 3. With no tax there is no
    // such row.
    const double totaleIva = FileFatture::valorePunto(d_.testata.val_tot_iva);
    if (totaleIva == 0.0)
        return true;
    ImportFatture::Contropartita_Fattura c;
    c.conto = stato_.Tx_Par_Tra[23].trimmed();
    c.importo = d_.testata.val_tot_iva;
    if (!contropartita(movimento, numero, c, msg))
        return fallita();
    return true;
}

bool PostaFattura::scadenze(qint32 movimento) {
    const auto fallita = [this](const QString& msg) {
        esito_.domanda = domandaRighe(msg, QStringLiteral("Scadenze"), d_);
        return false;
    };
    const auto fallitaLettura = [&](const Fallimento& fallimento) {
        scritte_.Fallimenti.push_back(fallimento);
        return fallita(QString());
    };
    qint16 numero = 0;
    for (const RigaFile& letta : righe_.righeDocumento(FileFatture::kScadenze, d_.chiave)) {
        FileFatture::Riga_Scadenza r;
        if (const auto errato =
                FileFatture::Scorpora_RIGHE_SCA(letta.testo, d_.testata.dat_doc, r)) {
            const QString msg = errato->messaggio(letta.numero);
            esito_.log.append(rigaLog(d_, false, kCaricatoScrittura, msg));
            return fallita(msg);
        }
        // Only a failed read can stop the instalment here, as CONTROLLA_RIGA_SCA never answers
        // with a text. It fills in the payment type and kind that the row below needs.
        if (const auto tipo = CONTROLLA_RIGA_SCA(collegamenti_, d_.testata.cod_pag, r);
            tipo.errore())
            return fallitaLettura(tipo.fallimento);
        ++numero;
        mostra(QStringLiteral("Esame Scadenza n. ") + QString::number(numero) +
               QStringLiteral(">. Attendere Prego"));
        ImportFatture::Riga_Scadenza_Fattura riga;
        // Expects the reader to have left the due date in year-first form; another form would give
        // an invalid date.
        riga.data = QDate::fromString(r.dat_scadenza, QStringLiteral("yyyy-MM-dd"));
        riga.tipoPagamento = r.cod_tipo_pag;
        riga.tipoScadenza = r.ind_tipo_scad;
        riga.importo = numeroHost(r.val_scadenza);
        const EsitoScrittura scritta =
            ImportFatture::INSERT_VN_DOCUMENTO_SCAD(contesto_, movimento, numero, riga);
        scritte_.conFallimenti(scritta);
        if (scritta.Salta != 0) {
            esito_.log.append(rigaLog(d_, false, kCaricatoScrittura, scritta.Msg));
            return fallita(scritta.Msg);
        }
    }
    return true;
}

// One document, whole in one transaction or not at all.
void postaDocumento(CollegamentiFatture& collegamenti, CacheLetture& cache,
                    const StatoImportFatture& stato, const FileFatture::RigheDocumenti& righe,
                    DocumentoFattura& d, EsitoFattura& esito,
                    const std::function<void(const QString&)>& pannello) {
    const ContestoHost& contesto = collegamenti.contesto();
    // A failure ends the document: it is shown after the rollback.
    const auto fallito = [&esito, &d](const Fallimento& fallimento) {
        // Used for failed reads and for a transaction that does not open. The question is asked by
        // Esamina_FATTURE later, so no dialog waits on the user while the transaction holds its
        // locks.
        esito.fallimenti.push_back(fallimento);
        esito.domanda = domandaQ1(QString(), d);
    };
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return fallito(Fallimento{kRoutineEsameFatture, transazione.errore()});
    // Also fills d.Cod_Cli and turns the head's codes into host codes. The customer, the duplicate
    // search and the movement head below all rely on this.
    const auto controllo =
        CONTROLLA_RIGA_TFATTU(collegamenti, stato, d.testata, d.Tp_Doc, d.Cod_Cli);
    if (controllo.errore())
        return fallito(controllo.fallimento);
    // A rejection leaves no log line here. Esamina_FATTURE notices that the discard is not logged
    // and writes it, with the question's statement as the reason.
    if (!controllo.valore.isEmpty() && !controllo.valore.startsWith(u'*')) {
        esito.domanda = domandaQ1(controllo.valore, d);
        return;
    }
    if (!controllo.valore.isEmpty())
        esito.log.append(rigaLog(d, true, kCaricataCheck, controllo.valore));
    // Runs inside the document's transaction, so a customer record added here disappears with the
    // document if a later step fails.
    const EsitoScrittura cliente = INSERISCE_CLIENTE(contesto, stato, d.testata, d.Cod_Cli);
    esito.tieni(cliente);
    if (cliente.Salta != 0) {
        esito.domanda = domandaQ1(cliente.Msg, d);
        return;
    }
    // The check above has already refused a type that is not found for this same field, so only a
    // failed read is left to handle.
    const auto gruppo = cache.Leggi_MG_TIPODOC(6, d.Tp_Doc);
    if (gruppo.errore())
        return fallito(gruppo.fallimento);
    DuplicatiDocumento::ChiaveDocumento chiave;
    // A number may return in another year, group, deposit or series, which is why all of them are
    // in the key. The deposit must already be the host code, or an earlier import of the same
    // document would not be found.
    chiave.anno = qint16(d.data.year());
    chiave.gruppo = gruppo.valore;
    chiave.deposito = d.testata.cod_dep_mov;
    chiave.serie = d.serie;
    chiave.numero = d.testata.des_num_doc;
    chiave.latoParte = kCliente;
    const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto, chiave);
    if (letto.errore())
        return fallito(letto.fallimento);
    // A document already present leaves the customer changes unconfirmed too, since this return
    // comes before the commit.
    if (letto.trovato()) {
        esito.domanda = QStringLiteral("Il Documento n.<") + d.testata.des_num_doc + d.serie +
                        QStringLiteral("> del <") + d.Dt_Doc +
                        QStringLiteral("> è già presente su q/ e quindi non verrà importato.") +
                        QStringLiteral("\n\r") + kSuccessivo;
        return;
    }

    TestataMovimentoFattura testa;
    // Filled only at this point because the steps above have replaced the file's codes: price list
    // and deposit with host codes, the account with the customer's own.
    testa.cliente = d.Cod_Cli;
    testa.conto = d.testata.cod_piacont_c;
    testa.gruppo = gruppo.valore;
    testa.tipoDoc = d.Tp_Doc;
    testa.registroIva = d.Cod_Reg_Iva;
    testa.causaleContabile = d.Cau_Con;
    testa.data = d.data;
    testa.numero = d.testata.des_num_doc;
    testa.serie = d.serie;
    testa.deposito = d.testata.cod_dep_mov;
    testa.listino = d.testata.cod_listino;
    testa.sconto1 = d.testata.prc_sco1;
    testa.sconto2 = d.testata.prc_sco2;
    testa.totaleDocumento = d.testata.val_tot_doc;
    testa.totaleImponibile = d.testata.val_tot_imp;

    // The callbacks below hold references to posta and testa, so both must stay alive until
    // registraDocumento has returned.
    PostaFattura posta(collegamenti, cache, stato, righe, d, esito, pannello);
    RichiestaRegistrazione r;
    r.routine = kRoutineEsameFatture;
    // The host's movement id is not known yet; registraDocumento passes it to this callback and to
    // the one for the rows, which ties the two together.
    r.scriviTestata = [&](qint32 movimento, qint32) {
        return ImportFatture::INSERT_MG_MOVMAGT(contesto, movimento, testa, &cache);
    };
    r.scriviRighe = [&posta](qint32 movimento, qint32) {
        return posta.scrivi(movimento);
    };
    r.numeroDocumento = d.Prot;
    r.documento.gruppo = gruppo.valore;
    r.documento.data = d.data;
    r.documento.deposito = d.testata.cod_dep_mov;
    r.documento.serie = d.serie;
    r.aggiornamento.serie = false;
    r.aggiornamento.registroIva = true;
    // A register text that is no number becomes 0.
    r.aggiornamento.numeroRegistro = qint16(d.Cod_Reg_Iva.trimmed().toInt());
    r.aggiornamento.tipoRegistro = QStringLiteral("V");
    r.aggiornamento.creaRegistroMancante = true;
    const auto postato = registraDocumento(contesto, r);
    esito.tieni(postato.esito);
    // Written rows are not yet a posted document. A failure collected on the way, even one from
    // the customer step with Salta at 0, prevents the commit.
    if (postato.registrato()) {
        // A failure on the way leaves nothing: the document rolls back as a refused commit.
        const DbError errore =
            esito.fallimenti.empty() ? transazione.conferma() : DbError::transazioneAnnullata();
        if (errore) {
            esito.fallimenti.push_back(Fallimento{kRoutineEsameFatture, errore});
        } else {
            esito.postato = true;
            return;
        }
    }
    // The general discard text is used when the head was refused or no step left a question, as
    // after a refused commit. A question set by the rows is kept, since it names the kind of rows
    // that failed.
    if (postato.rifiuto == DocumentoPostato::Rifiuto::Testata || esito.domanda.isEmpty()) {
        esito.log.append(rigaLog(d, false, QStringLiteral(" è stato scartato."), QString()));
        esito.domanda = QStringLiteral("Il Documento n.<") + d.testata.des_num_doc + numeroDel(d) +
                        QStringLiteral(" verrà scartato.\n\r") + kSuccessivoMaiuscolo;
    }
}

} // namespace

bool Verifica_Esistenza_Files_Origine(StatoImportFatture& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda) {
    // Cleared first, so a check that fails after an earlier good one does not leave the flag at 1.
    stato.No_Cp = 0;
    const QString cartella = stato.Tx_Par_Tra[4];
    const QString manca = cartellaOrigineMancante(cartella);
    const QString nomeFile = stato.Tx_Par_Tra[5].trimmed();
    const QString percorso = unisciPercorso(cartella.trimmed(), nomeFile);
    const QString fileManca = QStringLiteral("Il file <") + percorso +
                              QStringLiteral("> Non Esiste. Impossibile Proseguire");
    // The steps go from the folder to the name to the file. The name must be a valid part of a
    // path before the joined path is looked up, and an empty one has its own message.
    if (!verificaOrigine({PassoOrigine::rifiuto(vuotoFatture(cartella), manca),
                          PassoOrigine::cartella(cartella.trimmed(), manca),
                          PassoOrigine::rifiuto(vuotoFatture(stato.Tx_Par_Tra[5]),
                                                QStringLiteral("Occorre indicare in parametri il "
                                                               "nome del file da elaborare. "
                                                               "Impossibile Proseguire")),
                          PassoOrigine::rifiuto(!parteDiPercorsoValida(nomeFile), fileManca),
                          PassoOrigine::file(percorso, fileManca)},
                         dialoghi, titolo, sonda))
        return false;
    // Read by PostaFattura::righe() as the switch for summing up the counterparts.
    stato.No_Cp = 1;
    return true;
}

// Returns 0 to take the document and 1 to leave it out. Both ends of a range belong to it.
qint16 Filtra_Testate_Documenti(const SelezioneFatture& selezione, const QString& Fa_Dt,
                                const QString& Fa_Nr, const QString& Fa_Al) {
    // An empty start date switches off the whole date test, whatever the end date is. The dates
    // are compared as text, so the limits must have the same layout that dataRovesciata gives.
    if (!selezione.Da_Data_Fattura.isEmpty()) {
        const QString data = dataRovesciata(Fa_Dt);
        if (data < selezione.Da_Data_Fattura || data > selezione.A_Data_Fattura)
            return 1;
    }
    // Padding makes text order agree with number order: 42 becomes 000042 and so falls before
    // 000100. Of a longer number only the last six characters count, and the limits must be padded
    // the same way.
    const QString numero = (QStringLiteral("000000") + Fa_Nr.trimmed()).right(6);
    if (!selezione.N_Fat[0].isEmpty() &&
        (numero < selezione.N_Fat[0] || numero > selezione.N_Fat[1]))
        return 1;
    // The series test is left out only when both limits are empty. Series are compared as plain
    // text, with no padding.
    if (selezione.Alfa_Fat[0].isEmpty() && selezione.Alfa_Fat[1].isEmpty())
        return 0;
    if (Fa_Al < selezione.Alfa_Fat[0] || Fa_Al > selezione.Alfa_Fat[1])
        return 1;
    return 0;
}

// The date goes into the file name as it stands: "20190630" gives Imp_FAT_al_20190630.log. Without
// a date the name is fixed.
QString nomeLog(const QString& dataFinale) {
    if (dataFinale.isEmpty())
        return QStringLiteral("Imp_FAT.log");
    return QStringLiteral("Imp_FAT_al_") + dataFinale + QStringLiteral(".log");
}

// Gives the readable name of a link table family for the message of a missing link. An unknown
// letter gives an empty name, and the blanks at the end of some names appear in the message too.
QString nomeFamiglia(const QString& Tp_Tab) {
    static const QHash<QString, QString> nomi = {
        {QStringLiteral("C"), QStringLiteral("Piano dei Conti")},
        {QStringLiteral("P"), QStringLiteral("Pagamenti  ")},
        {QStringLiteral("V"), QStringLiteral("Valute  ")},
        {QStringLiteral("I"), QStringLiteral("Codici Iva ")},
        {QStringLiteral("L"), QStringLiteral("Listini  ")},
        {QStringLiteral("A"), QStringLiteral("Agenti  ")},
        {QStringLiteral("O"), QStringLiteral("Tipi Omaggio")},
        {QStringLiteral("D"), QStringLiteral("Depositi ")},
        {QStringLiteral("B"), QStringLiteral("Conti Finanziari Azienda ")},
        {QStringLiteral("G"), QStringLiteral("Lingue ")},
        {QStringLiteral("T"), QStringLiteral("Tipi Pagamento ")},
    };
    return nomi.value(Tp_Tab);
}

// Looks up the host code linked to a code of the file. Found and missing links are both
// remembered, so a table changed during the run is not read again for a code already asked.
Lettura<QString> CollegamentiFatture::Leggi_XX_TAB_IMPORT(const QString& Tipo,
                                                          const QString& Key_Rec) {
    // The zero character keeps family and code apart in the key. Case is kept here while the query
    // ignores it, so "ab" and "AB" are two entries that get the same answer.
    const QString chiave = Tipo + QChar(0) + senzaBlanchiFinali(Key_Rec);
    auto trovato = letti_.constFind(chiave);
    if (trovato == letti_.constEnd()) {
        // If several links exist for one code, the order makes the lowest host code win each time.
        // A failed read returns before anything is stored, so the next call tries again.
        const auto riga = contesto_.azienda.primaRiga(
            QStringLiteral(
                "SELECT Cod_Tab_Q FROM XX_TAB_IMPORT WHERE Tipo_Imp_Q = ? AND "
                "Tipo_Tab = ? AND UPPER(RTRIM(Cod_Tab_D)) = UPPER(?) ORDER BY Cod_Tab_Q"),
            {kTipoImport, Tipo, senzaBlanchiFinali(Key_Rec)});
        if (!riga.ok())
            return Lettura<QString>::fallita(QStringLiteral("Leggi_XX_TAB_IMPORT"), riga.errore);
        // Stays without a value when there is no link, which is how the memory tells a missing
        // link from one with an empty host code.
        std::optional<QString> valore;
        if (riga.valore)
            valore = Db::testo(riga.valore->value(0)).trimmed();
        trovato = letti_.insert(chiave, valore);
    }
    if (!*trovato)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, **trovato};
}

// Cod_su_D and Cod_su_Q may be the same variable, and most callers pass it twice. That works
// because the result is assigned after the lookup, and the message uses Cod_su_D only when nothing
// was assigned. On a failed read neither output changes.
Lettura<QString> CollegamentiFatture::Cerca_Campo_su_TAB_Q(const QString& Tp_Tab,
                                                           const QString& Cod_su_D,
                                                           QString& Cod_su_Q, QString& Msg) {
    const auto letto = Leggi_XX_TAB_IMPORT(Tp_Tab, Cod_su_D);
    if (letto.trovato())
        Cod_su_Q = letto.valore;
    else if (!letto.errore())
        Msg = QStringLiteral("Non esiste il record <") + Cod_su_D +
              QStringLiteral("> nella tabella di raccordo con <") + nomeFamiglia(Tp_Tab) +
              QStringLiteral(">");
    return letto;
}

// Checks the head and rewrites it with host codes. It must run once on a given head: a second run
// would look up codes that are already translated. The one possible warning concerns the summary
// account; every other text it returns is a rejection.
Lettura<QString> CONTROLLA_RIGA_TFATTU(CollegamentiFatture& collegamenti,
                                       const StatoImportFatture& stato,
                                       FileFatture::Testata_Fattura& t, const QString& Tp_Doc,
                                       QString& Cod_Cli) {
    const ContestoHost& contesto = collegamenti.contesto();
    Cod_Cli.clear();
    if (t.Tipo_Chiave != QStringLiteral("P") && t.Tipo_Chiave != QStringLiteral("C"))
        return risposta(QStringLiteral("Sulla Testata della Fattura non è indicato se si tratta di "
                                       "Partita Iva o Codice Fiscale "));
    // Tipo_Chiave decides whether the customer is searched by VAT number or by tax code; the other
    // of the two is not tried.
    const QString chiave = t.Tipo_Chiave == QStringLiteral("P") ? t.cod_piva : t.cod_cfisc;
    const auto parte =
        LettureImport::Leggi_CA_ANAGRAFICHE_SU_Q(contesto, chiave, t.Tipo_Chiave, 0, Cod_Cli);
    Cod_Cli = parte.valore;
    if (parte.errore())
        return parte.fallitaCome<QString>();
    if (!parte.trovato())
        return risposta(QStringLiteral("Non esiste su q/ il cliente con CF o PI <") + chiave +
                        QStringLiteral(">"));
    const auto tipo = collegamenti.cache().Leggi_MG_TIPODOC(6, Tp_Doc);
    if (tipo.errore())
        return tipo.fallitaCome<QString>();
    if (!tipo.trovato())
        return risposta(QStringLiteral("Il Tipo Documento <") + Tp_Doc +
                        QStringLiteral("> non esiste in MG_TIPODOC"));
    // Currency and language are set to "000" whatever the head held, and a customer added later
    // gets them as well.
    t.cod_valuta = t.cod_lingua = QStringLiteral("000");

    QString msg;
    const QString riepilogo = stato.Tx_Par_Tra[12].trimmed();
    if (riepilogo.isEmpty())
        return risposta(QStringLiteral("non esiste il Codice Conto Riepilogo su TFATTU.TXT"));
    // Starts as the configured code, so it keeps that value when no link exists. The missing link
    // then becomes a warning through the leading "*" and does not stop the document.
    QString conto = riepilogo;
    const auto c = collegamenti.Cerca_Campo_su_TAB_Q(QStringLiteral("C"), riepilogo, conto, msg);
    if (c.errore())
        return c;
    t.cod_piacont_c = conto;
    if (!c.trovato())
        msg = u'*' + msg;

    // A translation that must succeed; the rejection when it does not.
    const auto traduci = [&](const QString& famiglia, QString& codice) -> Lettura<QString> {
        QString rifiuto;
        // The same variable is passed as source and target, so the head's field itself is
        // translated. On a missing link it keeps the file's code.
        const auto e = collegamenti.Cerca_Campo_su_TAB_Q(famiglia, codice, codice, rifiuto);
        if (e.errore())
            return e;
        return risposta(e.trovato() ? QString() : rifiuto);
    };
    // True when the check must end, for a failed read or a rejection. It fits only the answers of
    // traduci, which carry no warnings.
    const auto passo = [](const Lettura<QString>& r) {
        return r.errore() || !r.valore.isEmpty();
    };

    // Ten zeros count as no account. In that case the value comes from the customer's record and
    // is used without translation.
    if (!vuotoFatture(t.cod_agenzia_azi) && t.cod_agenzia_azi != QStringLiteral("0000000000")) {
        const auto r = traduci(QStringLiteral("B"), t.cod_agenzia_azi);
        if (passo(r))
            return r;
    } else {
        const auto agenzia = Leggi_CO_CLIFOR(contesto, Cod_Cli, 7, kCliente);
        if (agenzia.errore())
            return agenzia.fallitaCome<QString>();
        t.cod_agenzia_azi = agenzia.valore;
    }
    if (vuotoFatture(t.cod_listino))
        return risposta(QStringLiteral("non esiste il Codice Listino su TFATTU.TXT"));
    if (const auto r = traduci(QStringLiteral("L"), t.cod_listino); passo(r))
        return r;
    // A link may point to a price list the host does not have, so the translated code is looked up
    // as well. The payment code below gets the same second test.
    const auto listino = Leggi_ID_PZ_LISTINI(contesto, t.cod_listino, 1);
    if (listino.errore())
        return listino.fallitaCome<QString>();
    if (!listino.trovato())
        return risposta(QStringLiteral("Il Listino <") + t.cod_listino +
                        QStringLiteral("> non esiste in PZ_LISTINI"));
    if (vuotoFatture(t.cod_pag))
        return risposta(QStringLiteral("non esiste il Codice Pagamento su TFATTU.TXT"));
    if (const auto r = traduci(QStringLiteral("P"), t.cod_pag); passo(r))
        return r;
    const auto pag = LettureImport::Leggi_CA_PAGAMT(contesto, t.cod_pag);
    if (pag.errore())
        return pag.fallitaCome<QString>();
    if (!pag.trovato())
        return risposta(QStringLiteral("Il Codice pagamento <") + t.cod_pag.trimmed() +
                        QStringLiteral("> non esiste in CO_PAGAMT"));
    if (vuotoFatture(t.cod_dep_mov))
        return risposta(QStringLiteral("Il Codice Deposito Merce Non è presente in ") +
                        stato.Tx_Par_Tra[8]);
    if (const auto r = traduci(QStringLiteral("D"), t.cod_dep_mov); passo(r))
        return r;
    // Emptied on purpose for the next step: INSERISCE_CLIENTE reads the bank and agency of an
    // existing customer only when cod_banca is empty.
    t.cod_banca.clear();
    t.cod_agenzia.clear();
    return risposta(msg);
}

// Checks one row and puts host codes into it. It accepts type D and returns early for it, though
// righe() drops such rows before calling.
Lettura<QString> CONTROLLA_RIGA_RFATTU(CollegamentiFatture& collegamenti,
                                       const StatoImportFatture& stato,
                                       FileFatture::Riga_Fattura& r, const QString& Contro_P) {
    const QString& tipo = r.ind_tiporiga;
    if (tipo != QStringLiteral("A") && tipo != QStringLiteral("M") && tipo != QStringLiteral("F") &&
        tipo != QStringLiteral("D"))
        return risposta(QStringLiteral("Il Tipo Riga <") + tipo +
                        QStringLiteral("> non è ammesso"));
    const bool descrittiva = tipo == QStringLiteral("D");
    if (!descrittiva && vuotoFatture(r.cod_um_doc))
        return risposta(QStringLiteral("L'Unità di Misura è Obbligatoria"));
    if (!descrittiva && FileFatture::valorePunto(r.qta_merce) == 0.0)
        return risposta(QStringLiteral("La Quantità sulla riga dell'articolo <") + r.cod_art +
                        QStringLiteral("> è obbligatoria"));
    QString msg;
    if (descrittiva)
        return risposta(msg);
    if (!vuotoFatture(r.cod_iva)) {
        const auto e =
            collegamenti.Cerca_Campo_su_TAB_Q(QStringLiteral("I"), r.cod_iva, r.cod_iva, msg);
        if (e.errore())
            return e;
        // A tax code without a link is replaced by the one in parameter 26 and only warned about.
        // An empty tax code is left empty and gives no warning.
        if (!e.trovato()) {
            r.cod_iva = stato.Tx_Par_Tra[26].trimmed();
            msg = u'*' + msg;
        }
    }
    QString conto = r.cod_cpartita.trimmed();
    // The row's own account comes first and the document's counterpart second; the row is rejected
    // only when both are blank.
    if (conto.isEmpty())
        conto = Contro_P;
    if (vuotoFatture(conto))
        return risposta(QStringLiteral("non esiste la contropartita dei ricavi sulla riga di ") +
                        stato.Tx_Par_Tra[9]);
    // Takes the message of a missing link and is then dropped, because the fallback to Contro_P is
    // meant to leave no warning.
    QString senzaLink;
    const auto e = collegamenti.Cerca_Campo_su_TAB_Q(QStringLiteral("C"), conto, conto, senzaLink);
    if (e.errore())
        return e;
    r.cod_cpartita = e.trovato() ? conto : Contro_P;
    return risposta(msg);
}

// Checks one tax row and translates its code. Unlike on a goods row, an empty code is a rejection
// here, while a code without a link still becomes the one in parameter 26 with a warning.
Lettura<QString> CONTROLLA_RIGA_IVA(CollegamentiFatture& collegamenti,
                                    const StatoImportFatture& stato, FileFatture::Riga_Iva& iva) {
    if (FileFatture::valorePunto(iva.val_tot_imp) == 0.0)
        return risposta(QStringLiteral("L'imponibile è obbligatorio sulla riga Iva."));
    if (vuotoFatture(iva.cod_iva))
        return risposta(QStringLiteral("Il codice Iva è obbligatorio sulla riga Iva."));
    QString msg;
    const auto e =
        collegamenti.Cerca_Campo_su_TAB_Q(QStringLiteral("I"), iva.cod_iva, iva.cod_iva, msg);
    if (e.errore())
        return e;
    if (e.trovato())
        return risposta(QString());
    iva.cod_iva = stato.Tx_Par_Tra[26].trimmed();
    return risposta(u'*' + msg);
}

// Gives the payment type of a payment code and, as second value, the kind of that type. The pair
// is remembered for the run, so the instalments of documents with the same payment share one pair
// of reads.
Lettura<std::pair<QString, QString>> CollegamentiFatture::tipoPagamento(const QString& pagamento) {
    using Tipi = std::pair<QString, QString>;
    auto trovato = pagamenti_.constFind(pagamento);
    if (trovato == pagamenti_.constEnd()) {
        const auto riga = LettureImport::Leggi_CA_PAGAMR(contesto_, pagamento, 1);
        if (riga.errore())
            return riga.fallitaCome<Tipi>();
        const QString& letto = riga.valore;
        QString kind;
        // Without a type there is no kind to read, so both stay empty. That pair is stored as well
        // and returned as found.
        if (!letto.isEmpty()) {
            const auto tipoLetto = LettureImport::Leggi_CA_PAGAM_TIPO(contesto_, letto);
            if (tipoLetto.errore())
                return tipoLetto.fallitaCome<Tipi>();
            kind = tipoLetto.valore;
        }
        trovato = pagamenti_.insert(pagamento, {letto, kind});
    }
    return {Esito::kTrovato, *trovato};
}

Lettura<QString> CONTROLLA_RIGA_SCA(CollegamentiFatture& collegamenti, const QString& pagamento,
                                    FileFatture::Riga_Scadenza& scadenza) {
    // Cleared first, so a failed read cannot leave types from the file or an earlier use in the
    // instalment.
    scadenza.cod_tipo_pag.clear();
    scadenza.ind_tipo_scad.clear();
    const auto tipi = collegamenti.tipoPagamento(pagamento.trimmed());
    if (tipi.errore())
        return tipi.fallitaCome<QString>();
    scadenza.cod_tipo_pag = tipi.valore.first;
    scadenza.ind_tipo_scad = tipi.valore.second;
    return risposta(QString());
}

// Makes sure the party has a customer record and puts the customer's bank, agency and account into
// the head. It needs the codes already translated by CONTROLLA_RIGA_TFATTU, because a new record
// is built from them.
EsitoScrittura INSERISCE_CLIENTE(const ContestoHost& contesto, const StatoImportFatture& stato,
                                 FileFatture::Testata_Fattura& t, const QString& Cod_Cli) {
    EsitoScrittura esito; // the failures of the customer written
    // Puts the failures gathered so far before the new one, so the user sees them in the order
    // they happened.
    const auto fallito = [&esito](const Fallimento& fallimento) {
        EsitoScrittura fallita(1);
        fallita.conFallimenti(esito).Fallimenti.push_back(fallimento);
        return fallita;
    };
    const auto lato = Leggi_CO_CLIFOR(contesto, Cod_Cli, 1, kCliente);
    if (lato.errore())
        return fallito(lato.fallimento);
    // The party itself is known at this point; what is missing is its record as a customer. The
    // new one takes price list, payment, discounts, account and date from this document's head.
    if (!lato.trovato()) {
        TestataFattura testa;
        testa.tipoCliFor = kCliente;
        testa.listino = t.cod_listino;
        testa.pagamento = t.cod_pag;
        testa.sconto1 = t.prc_sco1;
        testa.sconto2 = t.prc_sco2;
        testa.bancaAzienda = t.cod_agenzia_azi;
        testa.lingua = t.cod_lingua;
        testa.valuta = t.cod_valuta;
        testa.data = t.dat_doc;
        // A local copy is passed, so the head's account is not touched by the writer. It is
        // replaced further down by the one read back from the host.
        QString conto = t.cod_piacont_c;
        const EsitoScrittura scritta = ImportFatture::INSERT_CO_CLIFOR(
            contesto, testa, Cod_Cli, conto, stato.Tx_Par_Tra[12].trimmed());
        esito.conFallimenti(scritta);
        if (scritta.Salta != 0)
            return EsitoScrittura(1, QStringLiteral("La Anagrafica del Cliente <") + Cod_Cli +
                                         QStringLiteral("> non è importabile in CO_CLIFOR"))
                .conFallimenti(esito);
    } else if (t.cod_banca.isEmpty()) {
        const auto banca = Leggi_CO_CLIFOR(contesto, Cod_Cli, 4, kCliente);
        if (banca.errore())
            return fallito(banca.fallimento);
        t.cod_banca = banca.valore;
        t.cod_agenzia.clear();
        // The agency is read only together with a bank; without a bank it stays empty.
        if (!t.cod_banca.isEmpty()) {
            const auto agenzia = Leggi_CO_CLIFOR(contesto, Cod_Cli, 5, kCliente);
            if (agenzia.errore())
                return fallito(agenzia.fallimento);
            t.cod_agenzia = agenzia.valore;
        }
    }
    // Read for new and existing customers alike, after any insert. A customer without this account
    // cannot be posted, so the document is refused.
    const auto conto = Leggi_CO_CLIFOR_PIACONT(contesto, Cod_Cli, kCliente);
    if (conto.errore())
        return fallito(conto.fallimento);
    if (!conto.trovato())
        return EsitoScrittura(
                   1, QStringLiteral("Il Cliente <") + Cod_Cli +
                          QStringLiteral(
                              "> non ha il Sottoconto di appartenenza in CO_CLIFOR_PIACONT"))
            .conFallimenti(esito);
    t.cod_piacont_c = conto.valore;
    return esito;
}

// Returns false when the user declines to go on after a failure, true when the lines are finished.
// Documents posted before that stay, as each has its own transaction. Num_Errori is raised but not
// reset here.
EsitoEsameFatture Esamina_FATTURE(const ContestoHost& contesto, StatoImportFatture& stato,
                                  const QList<RigaFile>& righe, FileLog& log,
                                  const std::function<void(const QString&)>& pannello) {
    stato.Num_Doc_Acquisiti = 0;
    // Made once for the whole run, so links, document types and payments looked up for one
    // document serve the next ones too.
    CollegamentiFatture collegamenti(contesto);
    CacheLetture& cache = collegamenti.cache();
    FileFatture::ParametriLettura parametri;
    parametri.agenziaAzienda = stato.Tx_Par_Tra[11];
    parametri.serie01 = stato.Tx_Par_Tra[17];
    parametri.serie02 = stato.Tx_Par_Tra[20];
    parametri.ivaSpese = stato.Tx_Par_Tra[26];
    const QString serie01 = stato.Tx_Par_Tra[17].trimmed();
    const QString serie02 = stato.Tx_Par_Tra[20].trimmed();
    const FileFatture::RigheDocumenti documenti(righe);
    for (const RigaFile& riga : righe) {
        // The T must be the first character of the line. Body, tax and instalment lines are passed
        // over, because documenti hands them out later by the document's key.
        if (riga.testo.trimmed().isEmpty() || !riga.testo.startsWith(u'T'))
            continue;
        DocumentoFattura d;
        d.rigaTesta = riga.numero;
        QString testo = riga.testo;
        EsitoFattura esito;
        const auto errato = FileFatture::Scorpora_TFATTU(testo, parametri, d.testata, d.chiave);
        // Turns 2019-06-05 into 05/06/2019 by position. Like the values below, it is set before
        // the reading error is handled, since the question shown then names the document's number
        // and date.
        d.Dt_Doc = d.testata.dat_doc.isEmpty()
                       ? QString()
                       : d.testata.dat_doc.mid(8, 2) + u'/' + d.testata.dat_doc.mid(5, 2) + u'/' +
                             d.testata.dat_doc.left(4);
        d.data = QDate::fromString(d.testata.dat_doc, QStringLiteral("yyyy-MM-dd"));
        d.Prot = d.testata.des_num_doc.trimmed().toInt();
        // Anything not starting with F is handled as a credit note, which takes its document type
        // from parameter 14 and its accounting cause from 16 instead of 13 and 15.
        const bool fattura = d.testata.Tipo_Doc_File.startsWith(u'F');
        d.Tp_Doc = stato.Tx_Par_Tra[fattura ? 13 : 14].trimmed();
        d.Cau_Con = stato.Tx_Par_Tra[fattura ? 15 : 16].trimmed();
        const QString nessunaPartita = stato.Tx_Par_Tra[29].trimmed();
        // Invoices with the payment code of parameter 29 take the cause in parameter 28. The
        // comparison is with the file's own code, so it has to come before the head is translated.
        if (fattura && !nessunaPartita.isEmpty() && d.testata.cod_pag == nessunaPartita)
            d.Cau_Con = stato.Tx_Par_Tra[28].trimmed();
        d.serie = d.testata.sig_serie_doc.isEmpty() ? serie01 : d.testata.sig_serie_doc;
        // Written back so that the log, which reads the head, shows the default series as well.
        d.testata.sig_serie_doc = d.serie;
        // The second register and counterpart apply only to a series equal to the second one and
        // different from the first. A series that matches neither uses the first pair.
        const bool seconda = !d.serie.isEmpty() && d.serie != serie01 && d.serie == serie02;
        d.Cod_Reg_Iva = stato.Tx_Par_Tra[seconda ? 21 : 18].trimmed();
        d.Contro_P = stato.Tx_Par_Tra[seconda ? 22 : 19].trimmed();
        if (errato) {
            const QString msg = errato->messaggio(riga.numero);
            ++stato.Num_Errori;
            log.scrivi(msg);
            if (!contesto.dialoghi.domanda(domandaQ1(msg, d), QStringLiteral("Conferma")))
                return {false};
            continue;
        }
        // A failed read is shown at once and does not stop the document, which goes on with Promo
        // at 0.
        const auto promo = cache.Leggi_MG_TIPODOC(11, d.Tp_Doc);
        if (promo.errore())
            riporta(cache.contesto(), promo.fallimento);
        d.Promo = promo.trovato() && promo.valore == QStringLiteral("3") ? -1 : 0;
        if (pannello)
            pannello((fattura ? QStringLiteral(" Esame Fattura n.<")
                              : QStringLiteral(" Esame Nota Credito n.<")) +
                     d.testata.des_num_doc + u' ' + d.serie + QStringLiteral("> del <") + d.Dt_Doc +
                     QStringLiteral(">. Attendere Prego"));
        // A document outside the selection is skipped without a log line, a question or a change
        // to the counters.
        if (Filtra_Testate_Documenti(stato.selezione, d.Dt_Doc, d.testata.des_num_doc, d.serie) !=
            0)
            continue;
        // Runs before any transaction is opened, so a value too large for its column is reported
        // with its file line instead of surfacing as a failed write.
        if (const QString rifiutato = valoreRifiutatoFattura(documenti, riga, d.testata, d.chiave,
                                                             stato.Tx_Par_Tra[5].trimmed());
            !rifiutato.isEmpty()) {
            ++stato.Num_Errori;
            log.scrivi(rigaLog(d, false, kScartato, u' ' + rifiutato));
            // The question adds its own full stop.
            if (!contesto.dialoghi.domanda(domandaQ1(rifiutato.chopped(1), d),
                                           QStringLiteral("Conferma")))
                return {false};
            continue;
        }
        std::tie(d, esito) =
            ArchiviComuniPrima::registra<std::pair<DocumentoFattura, EsitoFattura>>(contesto, [&] {
                // Each run of the posting from the document and outcome as they stand now.
                std::pair postato{d, esito};
                postaDocumento(collegamenti, cache, stato, documenti, postato.first, postato.second,
                               pannello);
                return postato;
            });
        // Shown only now, when the posting and its rollback are over, so no message box keeps a
        // transaction open.
        riporta(contesto, esito.fallimenti);
        // Warnings count as errors too: an invoice posted with one warning raises both
        // Num_Doc_Acquisiti and Num_Errori by 1.
        for (const QString& linea : esito.log) {
            ++stato.Num_Errori;
            log.scrivi(linea);
        }
        if (esito.postato) {
            ++stato.Num_Doc_Acquisiti;
            const QString ultimo = dataRovesciata(stato.Tx_Par_Tra[2]);
            // Date and number of the last transferred invoice move together, and only for a later
            // date than the one kept. An older document posted afterwards does not set them back.
            if (stato.Tx_Par_Tra[2].trimmed().isEmpty() || dataRovesciata(d.Dt_Doc) > ultimo) {
                stato.Tx_Par_Tra[2] = d.Dt_Doc;
                stato.Tx_Par_Tra[3] = QString::number(d.Prot);
            }
            continue;
        }
        // A document not taken is in the log, with the statement of its question as the reason.
        const bool scartoNelLog =
            std::any_of(esito.log.cbegin(), esito.log.cend(),
                        [](const QString& linea) { return linea.contains(kScartato); });
        if (!scartoNelLog) {
            // Takes the statement before the line break and drops a leading ". ". From a failed
            // read, ". Il documento ... verrà scartato." is logged as "Il documento ... verrà
            // scartato.", without the request to continue.
            QString motivo = esito.domanda.section(QStringLiteral("\n\r"), 0, 0);
            if (motivo.startsWith(QStringLiteral(". ")))
                motivo.remove(0, 2);
            ++stato.Num_Errori;
            log.scrivi(rigaLog(d, false, kScartato, motivo.isEmpty() ? QString() : u' ' + motivo));
        }
        if (!esito.domanda.isEmpty() &&
            !contesto.dialoghi.domanda(esito.domanda, QStringLiteral("Conferma")))
            return {false};
    }
    return {true};
}

} // namespace FattureConsorzio
