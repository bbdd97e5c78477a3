/*
 * Reads a terminal's file and posts its DDTs to the host, a whole transaction for each attempt.
 * kImportTerminale supplies the source checks, the run and the closing texts. Importa_Documenti
 * resolves the terminal first, because the series and gift codes come from its row, then takes the
 * documents in file order: type and group, values the host columns would refuse, customer,
 * duplicate, rows, posting. postaTerminale does the posting and returns an outcome, and the run
 * turns it into counts, log lines and questions. StatoAcquisizione carries the terminal's data,
 * the counters and the last DDT references across these steps.
 */
#include "exchange/terminals/AcquisizioneTerminale.h"

#include "core/DecimaleFisso.h"
#include "core/FileRecordExport.h"
#include "core/RiprovaDisco.h"
#include "exchange/VerificaOrigine.h"
#include "exchange/terminals/DocumentiTerminale.h"
#include "exchange/terminals/PreparazioneTerminale.h"
#include "exchange/terminals/ScrittureTerminale.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ColonneHost.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/DuplicatiDocumento.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "platform/Dialoghi.h"
#include "platform/FileIntero.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

using DocumentiTerminale::Documento;

// Names the routine in the failures built here and in the request handed to registraDocumento.
const QString kRoutineAcquisizione = QStringLiteral("Importa_Documenti");
const QString kTitoloConfermaTerminale = QStringLiteral("Conferma");
// The two follow-up questions have different reach: a no to this one ends the run and leaves the
// later documents untouched and uncounted, while a no to the rows question drops the current DDT
// and the run moves on to the next document.
const QString kProseguiDdtTerminale =
    QStringLiteral("Prosegui con la elaborazione del DDT successivo ?");
const QString kProseguiRigheTerminale =
    QStringLiteral("Prosegui con la elaborazione delle righe successive del documento ?");

// What a document takes from its customer, read once in the run.
struct ClienteTerminale {
    // The account and the two zone fields go into the document's head; speseIncasso goes into its
    // footer.
    QString conto;
    QString zona;
    QString sottozona;
    QString speseIncasso;
    std::vector<Fallimento> fallimenti; // the reads that failed, in order, for the run to show
};

// A suffix for the kind's number in the "not supported" texts, so it starts with a dash: kind 3
// reads "3-Fattura". A kind without a name here shows as the bare number.
QString nomeGenereTerminale(qint16 genere) {
    switch (genere) {
    case 3:
        return QStringLiteral("-Fattura");
    case 4:
        return QStringLiteral("-Corrispettivi");
    case 5:
        return QStringLiteral("-DDT di carico/integrazione");
    case 6:
        return QStringLiteral("-Scarico a sede");
    default:
        return QString();
    }
}

// 0, 1, 2 for the DDT of kind 1, 2 and the return DDT; -1 for a kind not taken.
int indiceGenereTerminale(qint16 genere) {
    // The result indexes tipiDocumento, and for 0 and 1 it also picks the series at 6 + index in
    // Dati_Terminale. Adding a kind therefore means checking both arrays, and the test for index 2
    // that leaves the return DDT without a series.
    switch (genere) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 9:
        return 2;
    default:
        return -1;
    }
}

// A number of the file as the host takes it; its text when it is none, which the insert
// refuses.
QVariant numeroPerHost(const QString& testo) {
    // Text that does not parse is passed on unchanged instead of becoming 0, so a bad number
    // cannot slip into the host as a valid value.
    const auto valore = DocumentiTerminale::decimale(testo);
    return valore ? QVariant(*valore) : QVariant(testo);
}

// An amount to the cent, negated when asked.
QVariant importoTerminale(const QString& testo, bool negato) {
    const auto c = DocumentiTerminale::centesimi(testo);
    if (!c)
        return QVariant(testo);
    // The sign is changed on whole cents, before the conversion to a number: 1250 cents negated
    // become -12.5.
    return Importo::daCentesimi(negato ? -*c : *c).numero();
}

// The document number the counters take: its leading whole number, 0 without one.
qint32 numeroContatori(const QString& numero) {
    qsizetype cifre = 0;
    // Stopping at nine digits keeps the value within qint32, since 999999999 fits and ten digits
    // might not. "123/A" gives 123, "A12" gives 0.
    while (cifre < numero.size() && cifre < 9 && numero.at(cifre).isDigit())
        ++cifre;
    return cifre == 0 ? 0 : numero.first(cifre).toInt();
}

// The values of a row as the host takes them: returned goods with a positive price have
// price, amount and goods value negated; a VAT code equal to one of the terminal's gift codes
// makes a gift row with amounts 0.
RigaTerminale rigaDaTerminale(const DocumentiTerminale::Riga& r,
                              const std::array<QString, 10>& datiTerminale) {
    RigaTerminale riga;
    riga.riga = r.numero;
    riga.articolo = r.articolo;
    riga.um = r.um;
    riga.descrizione = r.descrizione;
    // The quantity keeps the sign the file gives it, also for returned goods; the return shows in
    // price, amount and goods value.
    riga.quantita = numeroPerHost(r.quantita);
    riga.sconto1 = numeroPerHost(r.sconto1);
    riga.sconto2 = numeroPerHost(r.sconto2);
    riga.sconto3 = numeroPerHost(r.sconto3);
    riga.iva = r.iva;
    const auto prezzo = DocumentiTerminale::decimale(r.prezzo);
    // The price decides for all three values. A return whose price is zero, negative or unreadable
    // is passed on with the signs of the file, so a price that is already negative is not turned
    // positive: 5 becomes -5, and -5 stays -5.
    const bool reso = r.tipo == QLatin1String("RN") && prezzo && *prezzo > 0;
    riga.prezzo = prezzo ? QVariant(reso ? -*prezzo : *prezzo) : QVariant(r.prezzo);
    riga.importo = importoTerminale(r.importo, reso);
    riga.valoreMerce = importoTerminale(r.valoreMerce, reso);
    // Without this test a row with no VAT code would match an unused, empty gift slot and lose its
    // amounts.
    if (!r.iva.isEmpty()) {
        for (int i = 0; i < 6; ++i) {
            // The gift codes are the first six entries of Dati_Terminale; entries 6 to 9 hold the
            // series and the last numbers. The price and discounts of a gift row are left as they
            // were, and the zeros also replace an amount negated just above.
            if (datiTerminale[std::size_t(i)].trimmed() == r.iva) {
                riga.omaggio = r.iva;
                riga.importo = 0.0;
                riga.valoreMerce = 0.0;
                break;
            }
        }
    }
    return riga;
}

// The first value of the document's head, discount and totals that its host column would
// refuse, named by the file's line; "" when the columns take them all.
QString testataRifiutata(const Documento& d, const QString& file) {
    using ColonneHost::primoRifiutato;
    const QString numero = QStringLiteral("Numero documento");
    // The same value can go to several columns, so it is listed once for each of them. The groups
    // are split by file line, because the message has to name the line the value came from.
    QString rifiutata =
        primoRifiutato(file, d.riga,
                       {{numero, u"MG_MOVMAGT", u"des_num_doc", d.numero, d.numero},
                        {numero, u"MG_MOVMAGT", u"num_protocollo", d.numero, d.numero}});
    if (!rifiutata.isEmpty())
        return rifiutata;
    const QString cliente = QStringLiteral("Cliente");
    rifiutata = primoRifiutato(
        file, d.rigaTestata,
        {{cliente, u"MG_MOVMAGT", u"cod_clifor_c", d.cliente, d.cliente},
         {cliente, u"MG_MOVMAGT", u"cod_anagra_div", d.cliente, d.cliente},
         {cliente, u"VN_DOCUMENTO", u"cod_anagra_amm", d.cliente, d.cliente},
         {QStringLiteral("Listino"), u"MG_MOVMAGT", u"cod_listino", d.listino, d.listino},
         {QStringLiteral("Pagamento"), u"VN_DOCUMENTO", u"cod_pag", d.pagamento, d.pagamento}});
    if (!rifiutata.isEmpty())
        return rifiutata;
    // The document discount is reported at the line of the first row, so it is tested when the
    // document has rows.
    if (!d.righe.isEmpty()) {
        rifiutata = primoRifiutato(file, d.righe.first().riga,
                                   {{QStringLiteral("Sconto documento"), u"MG_MOVMAGT", u"prc_sco1",
                                     d.scontoDocumento, d.scontoDocumento}});
        if (!rifiutata.isEmpty())
            return rifiutata;
    }
    // A missing footer is no refusal here; it just leaves no totals to test.
    if (!d.piede)
        return QString();
    const DocumentiTerminale::Piede& p = *d.piede;
    const QString totale = QStringLiteral("Totale documento");
    return primoRifiutato(
        file, p.riga,
        {{QStringLiteral("Lordo merce"), u"VN_DOCUMENTO", u"val_lordo_merce", p.lordoMerce,
          p.lordoMerce},
         {QStringLiteral("Netto merce"), u"VN_DOCUMENTO", u"val_netto_merce", p.nettoMerce,
          p.nettoMerce},
         {QStringLiteral("Imponibile"), u"VN_DOCUMENTO", u"val_tot_imp", p.imponibile,
          p.imponibile},
         {QStringLiteral("Totale Iva"), u"VN_DOCUMENTO", u"val_tot_iva", p.iva, p.iva},
         {totale, u"VN_DOCUMENTO", u"val_tot_doc", p.totale, p.totale},
         {totale, u"VN_DOCUMENTO", u"val_tot_dapag", p.totale, p.totale}});
}

// The first value of a goods row that its host column would refuse, named by the file's line;
// "" when the columns take them all.
QString rigaRifiutata(const DocumentiTerminale::Riga& r, const QString& file) {
    const QString importo = QStringLiteral("Importo");
    const QString valore = QStringLiteral("Valore merce");
    // These are the texts as the file has them, before rigaDaTerminale negates amounts or zeroes
    // those of a gift, so a value can be refused here even if the posted row would have carried 0.
    return ColonneHost::primoRifiutato(
        file, r.riga,
        {{QStringLiteral("Articolo"), u"MG_MOVMAGR", u"cod_art", r.articolo, r.articolo},
         {QStringLiteral("Descrizione"), u"MG_MOVMAGR", u"des_articolo_riga", r.descrizione,
          r.descrizione},
         {QStringLiteral("Unità di misura"), u"MG_MOVMAGR", u"cod_um_doc", r.um, r.um},
         {QStringLiteral("Quantità"), u"MG_MOVMAGR", u"qta_merce", r.quantita, r.quantita},
         {QStringLiteral("Prezzo"), u"MG_MOVMAGR", u"prz_merce", r.prezzo, r.prezzo},
         {QStringLiteral("Sconto 1"), u"MG_MOVMAGR", u"prc_sconto1", r.sconto1, r.sconto1},
         {QStringLiteral("Sconto 2"), u"MG_MOVMAGR", u"prc_sconto2", r.sconto2, r.sconto2},
         {QStringLiteral("Sconto 3"), u"MG_MOVMAGR", u"prc_sconto3", r.sconto3, r.sconto3},
         {QStringLiteral("Codice Iva"), u"MG_MOVMAGR", u"cod_iva", r.iva, r.iva},
         // A gift row's code is its VAT code.
         {QStringLiteral("Codice Iva"), u"MG_MOVMAGR", u"cod_tipoomag", r.iva, r.iva},
         {importo, u"MG_MOVMAGR", u"val_importo_doc", r.importo, r.importo},
         {importo, u"MG_MOVMAGR", u"val_imp_provv", r.importo, r.importo},
         {valore, u"MG_MOVMAGR", u"val_merce_doc", r.valoreMerce, r.valoreMerce},
         {valore, u"MG_MOVMAGR", u"val_merce", r.valoreMerce, r.valoreMerce},
         {valore, u"MG_MOVMAGR", u"val_merce_nosp_doc", r.valoreMerce, r.valoreMerce}});
}

// The rows with a value their column would refuse: each one asked about, and left out when the
// user goes on (with its message), or the DDT refused with it.
struct RigheRifiutate {
    // Rows are known by their number in the file, the same key postaTerminale uses to skip them.
    QSet<qint16> escluse;
    QHash<qint16, QString> motivi;
    QString scartoDdt; // the message of the row the user stopped at; "" when none
};
// Runs before the transaction opens, so the user is not asked about these rows while the host is
// locked. Rows of a document are examined in file order and the first no ends the search; the rows
// already excluded then no longer matter, because the caller drops the whole DDT.
RigheRifiutate righeRifiutate(const Documento& d, const QString& file,
                              const std::function<bool(const QString&, const QString&)>& prosegui) {
    RigheRifiutate r;
    for (const auto& rigaFile : d.righe) {
        const QString valore = rigaRifiutata(rigaFile, file);
        if (valore.isEmpty())
            continue;
        if (!prosegui(valore, kProseguiRigheTerminale)) {
            r.scartoDdt = valore;
            break;
        }
        r.escluse.insert(rigaFile.numero);
        r.motivi.insert(rigaFile.numero, valore);
    }
    return r;
}

// What became of one posting, told once its transaction has ended.
struct EsitoTerminale {
    // The run reacts differently to each: Postato updates counters and references, Duplicato asks
    // about the next DDT, Scartato logs the reason and asks likewise, and RigaRifiutata offers
    // another attempt without that row.
    enum class Tipo { Postato, Duplicato, Scartato, RigaRifiutata };
    Tipo tipo = Tipo::Postato;
    qint16 riga = 0;          // RigaRifiutata: the row's number
    EsitoScrittura scritta{}; // the refused writer's failures, not yet shown
    QString motivo;           // Scartato, RigaRifiutata: why, for the run log
};

// The document as the run posts it.
struct DdtTerminale {
    // Not owned: it points into the list of documents read from the file, which must outlive this
    // object.
    const Documento* documento = nullptr;
    QString tipoDoc;
    QString gruppo;
    QString causale;
    QString serie;
    ClienteTerminale cliente;
};

// Used for the lookup before posting and for the one inside the transaction, so both search for
// the same document. Group, series and deposit "000" must stay equal to those given to
// registraDocumento, or a DDT already posted would not be found again.
DuplicatiDocumento::ChiaveDocumento chiaveTerminale(const DdtTerminale& ddt) {
    DuplicatiDocumento::ChiaveDocumento chiave;
    chiave.anno = qint16(ddt.documento->data.year());
    chiave.gruppo = ddt.gruppo;
    chiave.deposito = QStringLiteral("000");
    chiave.colonnaDeposito = DuplicatiDocumento::ColonnaDeposito::Numerazione;
    chiave.serie = ddt.serie;
    chiave.numero = ddt.documento->numero;
    return chiave;
}

// Leaves scritta empty; a caller with writer failures to pass on adds them to the result.
EsitoTerminale scartatoTerminale(const QString& motivo = QString()) {
    EsitoTerminale e;
    e.tipo = EsitoTerminale::Tipo::Scartato;
    e.motivo = motivo;
    return e;
}

// One DDT, whole in one transaction or not at all; the rows of escluse are left out.
EsitoTerminale postaTerminale(const ContestoHost& contesto, CacheLetture& cache,
                              const StatoAcquisizione& stato, const DdtTerminale& ddt,
                              const QSet<qint16>& escluse) {
    const Documento& d = *ddt.documento;
    EsitoTerminale esito;
    // Opened before the duplicate lookup and confirmed as the last step. A return before the
    // confirmation leaves nothing of the DDT posted, which is what lets the run try again with
    // fewer rows.
    Transazione transazione(contesto.azienda);
    if (!transazione.ok()) {
        // The failure goes two ways: reported to the user here, and returned as text for the run
        // log.
        riporta(contesto, Fallimento{kRoutineAcquisizione, transazione.errore()});
        return scartatoTerminale(Fallimento{kRoutineAcquisizione, transazione.errore()}.testo());
    }
    // Again under the lock: another workstation may have posted it meanwhile.
    const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto, chiaveTerminale(ddt));
    if (letto.errore())
        riporta(contesto, letto.fallimento);
    const qint16 doppio = letto.esito;
    // A failed lookup cannot rule out a duplicate, so the DDT is refused instead of being posted
    // on a guess.
    if (doppio == Esito::kErroreDb)
        return scartatoTerminale(letto.fallimento.testo());
    if (doppio == Esito::kTrovato) {
        esito.tipo = EsitoTerminale::Tipo::Duplicato;
        return esito;
    }

    TestataTerminale testata;
    testata.numero = d.numero;
    testata.data = d.data;
    testata.serie = ddt.serie;
    testata.cliente = d.cliente;
    testata.conto = ddt.cliente.conto;
    testata.gruppo = ddt.gruppo;
    testata.tipoDoc = ddt.tipoDoc;
    testata.causale = ddt.causale;
    testata.listino = d.listino;
    testata.zona = ddt.cliente.zona;
    testata.sottozona = ddt.cliente.sottozona;
    testata.sconto = numeroPerHost(d.scontoDocumento);

    // The request carries the writers as callbacks, which receive the movement's id from
    // registraDocumento. They capture locals by reference, so the request must not be kept beyond
    // this call.
    RichiestaRegistrazione r;
    r.routine = kRoutineAcquisizione;
    r.scriviTestata = [&](qint32 movimento, qint32) {
        return AcquisizioneTerminale::INSERT_MG_MOVMAGT(contesto, movimento, testata);
    };
    r.scriviRighe = [&](qint32 movimento, qint32) {
        EsitoScrittura scritte;
        for (const auto& rigaFile : d.righe) {
            // Rows left out keep their gap: with row 2 excluded, rows 1 and 3 are written with
            // their own numbers.
            if (escluse.contains(rigaFile.numero))
                continue;
            // The values are worked out afresh on each attempt; movement, causale, date and
            // account are added here because the file's row does not carry them.
            RigaTerminale riga = rigaDaTerminale(rigaFile, stato.Dati_Terminale);
            riga.movimento = movimento;
            riga.causale = ddt.causale;
            riga.data = d.data;
            // A failed read of the article's account does not stop the row. The failure is
            // gathered and travels with the final outcome, and the row goes to the insert without
            // that account.
            const auto conto = cache.Leggi_MG_ArtBase(rigaFile.articolo, 15);
            if (conto.errore())
                scritte.Fallimenti.push_back(conto.fallimento);
            if (conto.trovato())
                riga.conto = conto.valore.toString().trimmed();
            EsitoScrittura scritta = AcquisizioneTerminale::INSERT_MG_MOVMAGR(contesto, riga);
            // A non-zero Salta means the row was refused. The outcome is noted in esito, which the
            // lambda shares with the enclosing function, because the returned EsitoScrittura does
            // not say which row it was.
            if (scritta.Salta != 0) {
                esito.tipo = EsitoTerminale::Tipo::RigaRifiutata;
                esito.riga = rigaFile.numero;
                esito.motivo = scritta.Msg;
                // The failures gathered from earlier rows go in front, so the user sees them in
                // the order they happened.
                return scritta.anteponi(scritte.Fallimenti);
            }
            scritte.conFallimenti(scritta);
        }
        // The footer is written after the rows and needs d.piede to be set, since it is read here
        // without a test.
        AcquisizioneTerminale::PiedeTerminale piede;
        piede.movimento = movimento;
        piede.cliente = d.cliente;
        piede.data = d.data;
        piede.pagamento = d.pagamento;
        // Totals are taken with the sign they have in the file; the negation for returned goods
        // applies to rows.
        piede.lordoMerce = importoTerminale(d.piede->lordoMerce, false);
        piede.nettoMerce = importoTerminale(d.piede->nettoMerce, false);
        piede.imponibile = importoTerminale(d.piede->imponibile, false);
        piede.iva = importoTerminale(d.piede->iva, false);
        piede.totale = importoTerminale(d.piede->totale, false);
        piede.speseIncasso = ddt.cliente.speseIncasso;
        EsitoScrittura scritta = AcquisizioneTerminale::INSERT_VN_DOCUMENTO(contesto, piede);
        // A refused footer drops the whole DDT, as there is no row to leave out for another
        // attempt.
        if (scritta.Salta != 0) {
            esito.tipo = EsitoTerminale::Tipo::Scartato;
            esito.motivo = scritta.Msg;
        }
        // A footer written with a party it could not read still refuses the commit.
        return scritta.anteponi(scritte.Fallimenti);
    };
    // The counters take a whole number while the head keeps the full text: document "123/A" is
    // stored as such and counted as 123.
    r.numeroDocumento = numeroContatori(d.numero);
    r.documento.gruppo = ddt.gruppo;
    r.documento.data = d.data;
    r.documento.deposito = QStringLiteral("000");
    r.documento.serie = ddt.serie;
    r.aggiornamento.senzaSerieEsatta = true;

    const auto postato = registraDocumento(contesto, r);
    if (!postato.registrato()) {
        // The run shows the failures once the DDT has rolled back.
        EsitoTerminale scarto = esito;
        // When the rows writer refused, esito already holds the row or the footer's reason and is
        // kept. For other refusals the lambda has set nothing, and esito would still say Postato,
        // so a fresh Scartato is built.
        if (postato.rifiuto != DocumentoPostato::Rifiuto::Righe) {
            QString motivo; // the head's failure as the run log writes it
            if (postato.rifiuto == DocumentoPostato::Rifiuto::Testata &&
                !postato.esito.Fallimenti.empty()) {
                // Works on a copy, so that the change of form affects the log text and not the
                // failure the run shows later. The last failure in the list is the one taken as
                // the reason.
                Fallimento testata = postato.esito.Fallimenti.back();
                testata.forma = FormaRiporto::Import;
                motivo = testata.testo();
            }
            scarto = scartatoTerminale(motivo);
        }
        scarto.scritta = postato.esito;
        return scarto;
    }
    // A failure beside the posted DDT: shown after the rollback, it refuses the commit.
    riporta(contesto, postato.esito.Fallimenti);
    // The outcome counts as posted after a successful confirmation; a failure here turns it into a
    // refusal even though head, rows and footer were written.
    if (const DbError errore = transazione.conferma()) {
        riporta(contesto, Fallimento{kRoutineAcquisizione, errore});
        return scartatoTerminale(Fallimento{kRoutineAcquisizione, errore}.testo());
    }
    return esito;
}

// The customer's fields, a failed read taken as empty.
ClienteTerminale clienteTerminale(const ContestoHost& contesto, const QString& codice) {
    ClienteTerminale c;
    // Records a failure and still returns the value, so one failed read does not prevent the
    // others and the DDT can go on with the fields that were found.
    const auto valore = [&c](const Lettura<QString>& letto) {
        if (letto.errore())
            c.fallimenti.push_back(letto.fallimento);
        return letto.valore;
    };
    c.conto = valore(Leggi_CO_CLIFOR_PIACONT(contesto, codice, kCliente));
    c.zona = valore(Leggi_CO_CLIFOR(contesto, codice, 2, kCliente));
    c.sottozona = valore(Leggi_CO_CLIFOR(contesto, codice, 3, kCliente));
    c.speseIncasso = valore(Leggi_CO_CLIFOR(contesto, codice, 20, kCliente));
    return c;
}

// The terminal named by the file: its references and gift codes. false when the window does
// not list it (told); a failed read of its row comes back with true, the run going on.
Lettura<bool> terminaleDelFile(const ContestoHost& contesto, StatoAcquisizione& stato,
                               const QString& codice, Dialoghi& dialoghi, const QString& titolo) {
    // The list in the window is tested before the state is touched, so a file of an unknown
    // terminal leaves the previous terminal's data in place.
    if (codice.isEmpty() || !stato.terminali.contains(codice)) {
        dialoghi.informazione(QStringLiteral("il file si riferisce al terminale <") + codice +
                                  QStringLiteral("> non presente nella lista dei terminali. "
                                                 "Impossibile proseguire"),
                              titolo);
        return {Esito::kTrovato, false};
    }
    // Set before the row is read: the terminal counts as found because it is listed, even if the
    // read then fails.
    stato.Terminale = codice;
    stato.terminaleTrovato = true;
    ContestoSuite suite = contestoSuite(contesto);
    RecordTerminale t;
    const auto letto = Leggi_Leggi_XX_TAB_TERMINALI(suite, codice, t);
    if (letto.errore())
        return letto.fallitaCome<bool>(true);
    if (letto.trovato()) {
        stato.Dati_Terminale = t.lista1;
        // Two groups of three, one for each DDT series: last number, series, date.
        // Importa_Documenti compares entries 1 and 4 with the posted series and updates the number
        // and date beside the match.
        stato.Lb_DDT = {t.lista1[8], t.lista1[6], t.lista2[1],
                        t.lista1[9], t.lista1[7], t.lista2[2]};
    }
    return {Esito::kTrovato, true};
}

} // namespace

void Importa_Documenti(const ContestoHost& contesto, StatoAcquisizione& stato,
                       const QString& percorso, FileLog& log, Dialoghi& dialoghi,
                       const QString& titolo, const std::function<void(const QString&)>& pannello) {
    // The acquired count restarts with each run, while Doc_Scartati is just added to in this
    // function.
    stato.Doc_Acquisiti = 0;
    const FileIntero sorgente = FileIntero::leggi(percorso);
    if (sorgente.errore) {
        riporta(contesto, Fallimento{kRoutineAcquisizione, DbError::diFile(*sorgente.errore)});
        log.scrivi(sorgente.errore->riporto());
        return;
    }
    const auto file = DocumentiTerminale::leggi(sorgente.contenuto);
    // A file with neither a terminal nor documents ends the run without a message or a log line.
    if (file.terminale.isEmpty() && file.documenti.isEmpty())
        return;
    const auto terminale = terminaleDelFile(contesto, stato, file.terminale, dialoghi, titolo);
    // A failed read of the terminal's row is reported but does not end the run; that depends on
    // the value tested next.
    if (terminale.errore())
        riporta(contesto, terminale.fallimento);
    if (!terminale.valore) {
        // None of its documents is taken.
        stato.Doc_Scartati += int(file.documenti.size());
        log.scrivi(QStringLiteral("Il file <") + QDir::toNativeSeparators(percorso) +
                   QStringLiteral("> si riferisce al terminale <") + file.terminale +
                   QStringLiteral("> non presente nella lista dei terminali: nessun documento è "
                                  "stato acquisito."));
        return;
    }

    // One cache for the whole run, so the reads of document types and articles go through the same
    // object for all documents.
    CacheLetture cache(contesto);
    QHash<QString, ClienteTerminale> clienti;
    const auto prosegui = [&](const QString& testo, const QString& seguito) {
        return dialoghi.domanda(testo + kACapo + seguito, kTitoloConfermaTerminale);
    };
    const QString nomeFile = QDir::toNativeSeparators(percorso);
    for (const Documento& d : file.documenti) {
        // Dates as the suite writes them; the file's text when it is no date.
        const QString data = d.dataPerLog();
        // The last bracket is left open on purpose: the texts that use it go on with "> del file
        // <" or "> verrà scartato".
        const QString riferimento =
            QStringLiteral("n.<") + d.numero + QStringLiteral("> del <") + data;
        // Every document not posted: counted, and its line in the run log with the reason.
        const auto rifiutato = [&](const QString& documento, const QString& motivo,
                                   const QString& delFile = QString()) {
            ++stato.Doc_Scartati;
            log.scrivi(documento + QStringLiteral(" n.") + d.numero + QStringLiteral(" del ") +
                       data + delFile + QStringLiteral(" è stato scartato.") +
                       (motivo.isEmpty() ? QString() : u' ' + motivo));
        };
        const auto scartato = [&](const QString& motivo) {
            rifiutato(QStringLiteral("Il DDT"), motivo);
        };
        // Cancelled documents are handled before their type is looked at, so one of an unsupported
        // kind is logged as cancelled. The run goes on without a question.
        if (d.annullato) {
            dialoghi.informazione(QStringLiteral("il documento ") + riferimento +
                                      QStringLiteral("> è stato annullato. Verrà pertanto "
                                                     "scartato."),
                                  titolo);
            rifiutato(QStringLiteral("Il documento"),
                      QStringLiteral("Il documento è annullato sul terminale."));
            continue;
        }
        const int indice = indiceGenereTerminale(d.tipo);
        DdtTerminale ddt;
        ddt.documento = &d;
        // Starts as not found, so an unsupported kind takes the same path as a document type the
        // host does not have.
        Lettura<QString> gruppo{Esito::kNonTrovato, QString()};
        if (indice >= 0) {
            ddt.tipoDoc = stato.tipiDocumento[std::size_t(indice)].trimmed();
            const auto tipoDoc2 = cache.Leggi_MG_TIPODOC(6, ddt.tipoDoc);
            if (tipoDoc2.errore())
                riporta(cache.contesto(), tipoDoc2.fallimento);
            gruppo = tipoDoc2;
        }
        // A failed read is kept apart from a missing type: the log then gives the database failure
        // and does not call the type unsupported.
        if (gruppo.errore()) {
            scartato(gruppo.fallimento.testo());
            continue;
        }
        if (!gruppo.trovato()) {
            const QString genere = QString::number(d.tipo) + nomeGenereTerminale(d.tipo);
            dialoghi.informazione(QStringLiteral("il tipo documento n.<") + d.numero +
                                      QStringLiteral("> di tipo <") + genere +
                                      QStringLiteral("> non è supportato. Impossibile "
                                                     "Acquisirlo."),
                                  titolo);
            rifiutato(QStringLiteral("Il documento"), QStringLiteral("Il tipo documento <") +
                                                          genere +
                                                          QStringLiteral("> non è supportato."));
            continue;
        }
        ddt.gruppo = gruppo.valore;
        // Unlike the group, a failed read of the causale is reported and the DDT goes on with the
        // value that came back.
        const auto tipoDoc3 = cache.Leggi_MG_TIPODOC(2, ddt.tipoDoc);
        if (tipoDoc3.errore())
            riporta(cache.contesto(), tipoDoc3.fallimento);
        ddt.causale = tipoDoc3.valore;
        // A group can be found only with an index of 0 or more, so the subscript is 6 or 7 here;
        // index 2, the return DDT, has an empty series.
        ddt.serie =
            indice == 2 ? QString() : stato.Dati_Terminale[std::size_t(6 + indice)].trimmed();

        const QString scarto =
            QStringLiteral("Il DDT ") + riferimento + QStringLiteral("> verrà scartato.");
        // The checks on the file's own content come before the customer's reads and the duplicate
        // lookup, which a document refused here does not need.
        if (d.malformato()) {
            // What the file lacks: the file and the record are named where the user reads it.
            const QString motivo = d.motivoScarto();
            rifiutato(QStringLiteral("Il DDT"), motivo,
                      QStringLiteral(" del file <") + nomeFile + u'>');
            if (!prosegui(QStringLiteral("Il DDT ") + riferimento + QStringLiteral("> del file <") +
                              nomeFile + QStringLiteral("> verrà scartato. ") + motivo,
                          kProseguiDdtTerminale))
                return;
            continue;
        }
        if (const QString valore = testataRifiutata(d, nomeFile); !valore.isEmpty()) {
            scartato(valore);
            if (!prosegui(scarto + u' ' + valore, kProseguiDdtTerminale))
                return;
            continue;
        }
        const QString numeroSerie =
            d.numero + (ddt.serie.isEmpty() ? QString() : QStringLiteral("/") + ddt.serie);
        const QString doppione =
            QStringLiteral("Il DDT n.<") + numeroSerie + QStringLiteral("> del <") + data +
            QStringLiteral("> è già presente su q/ e quindi non verrà importato.");
        // Shared by the early lookup and the one under the lock, so a duplicate is logged and
        // asked about in the same way wherever it is found. The result false means the user wants
        // to stop the run.
        const auto doppio = [&] {
            scartato(QStringLiteral("Il DDT n.") + numeroSerie +
                     QStringLiteral(" è già presente su q/."));
            return prosegui(doppione, kProseguiDdtTerminale);
        };
        // Keyed by customer code and kept even when reads failed. A customer with several DDTs is
        // read once, and its failures are shown once instead of at every document.
        if (!clienti.contains(d.cliente)) {
            const ClienteTerminale cliente = clienteTerminale(contesto, d.cliente);
            riporta(contesto, cliente.fallimenti);
            clienti.insert(d.cliente, cliente);
        }
        ddt.cliente = clienti.value(d.cliente);

        // An early lookup outside the transaction, which spares the user questions about the rows
        // of a DDT that is already there. It does not replace the one in postaTerminale.
        const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto, chiaveTerminale(ddt));
        if (letto.errore())
            riporta(contesto, letto.fallimento);
        const qint16 presente = letto.esito;
        if (presente == Esito::kErroreDb) {
            scartato(letto.fallimento.testo());
            continue;
        }
        if (presente == Esito::kTrovato) {
            if (!doppio())
                return;
            continue;
        }
        const RigheRifiutate rifiutate = righeRifiutate(d, nomeFile, prosegui);
        if (!rifiutate.scartoDdt.isEmpty()) {
            scartato(rifiutate.scartoDdt);
            continue;
        }
        // A copy, because the set grows when the insert refuses further rows, while the reasons
        // stay those of the column check.
        QSet<qint16> escluse = rifiutate.escluse;
        const QHash<qint16, QString>& motiviEsclusione = rifiutate.motivi;
        if (pannello)
            pannello(QStringLiteral(" Esame DDT <") + d.numero + QStringLiteral("> - del ") +
                     d.testoData);

        // Each turn is a new attempt in its own transaction. If row 2 of three is refused and the
        // user goes on, the first attempt is rolled back and the second posts rows 1 and 3.
        // Another turn follows only after a row has joined escluse, so the number of rows limits
        // the attempts.
        for (;;) {
            const EsitoTerminale esito = postaTerminale(contesto, cache, stato, ddt, escluse);
            if (esito.tipo == EsitoTerminale::Tipo::Postato) {
                ++stato.Doc_Acquisiti;
                QList<qint16> saltate = escluse.values();
                // A QSet has no order; sorting gives the log its lines by row number.
                std::sort(saltate.begin(), saltate.end());
                for (const qint16 riga : saltate) {
                    // Rows excluded by the column check have a reason here. For one refused by the
                    // insert the lookup gives an empty text, and the line ends without it.
                    const QString motivo = motiviEsclusione.value(riga);
                    log.scrivi(QStringLiteral("Il DDT n.") + d.numero + QStringLiteral(" del ") +
                               data + QStringLiteral(" è stato acquisito senza la riga ") +
                               QString::number(riga) + QStringLiteral(", rifiutata da q/.") +
                               (motivo.isEmpty() ? QString() : u' ' + motivo));
                }
                // Keeps the references in step with what was posted: the DDT replaces the number
                // and date of the group with its series. If neither group has that series, both
                // stay as they are.
                if (stato.Lb_DDT[1] == ddt.serie) {
                    stato.Lb_DDT[0] = d.numero;
                    stato.Lb_DDT[2] = data;
                } else if (stato.Lb_DDT[4] == ddt.serie) {
                    stato.Lb_DDT[3] = d.numero;
                    stato.Lb_DDT[5] = data;
                }
                break;
            }
            if (esito.tipo == EsitoTerminale::Tipo::Duplicato) {
                if (!doppio())
                    return;
                break;
            }
            // By now postaTerminale has returned and its transaction is over, so the messages and
            // the question that follow do not hold it open.
            riporta(contesto, esito.scritta.Fallimenti);
            if (esito.tipo == EsitoTerminale::Tipo::RigaRifiutata) {
                if (prosegui(esito.scritta.Msg, kProseguiRigheTerminale)) {
                    escluse.insert(esito.riga);
                    continue;
                }
                // Stopping at a row gives up this DDT alone; the run goes on to the next document
                // without a second question.
                scartato(esito.motivo);
                break;
            }
            scartato(esito.motivo);
            if (!prosegui(scarto, kProseguiDdtTerminale))
                return;
            break;
        }
    }
}

QStringList fileDaAcquisire(DiscoRecord& disco, const QString& cartella, Dialoghi& dialoghi,
                            const QString& titolo) {
    if (cartella.isEmpty())
        return {};
    const QString nativa = cartellaNormalizzata(cartella);
    for (;;) {
        // Creating the folder doubles as the test that the disk can be reached. The loop repeats
        // only when the user chooses to retry a disk error; a missing path or another kind of
        // error ends with an empty list.
        const auto errore = disco.creaCartella(nativa);
        if (!errore)
            break;
        if (errore->tipo == ErroreFile::Tipo::PercorsoMancante) {
            dialoghi.messaggio(QStringLiteral("Il percorso indicato <") + cartella +
                                   QStringLiteral("> non è corretto o non esiste. Impossibile "
                                                  "continuare."),
                               titolo, Dialoghi::Icona::Informazione);
            return {};
        }
        if (errore->tipo != ErroreFile::Tipo::Altro) {
            if (riprovaSuDisco(*errore, dialoghi, titolo, AltroErroreDisco::RigaSuccessiva,
                               QStringLiteral("Inserire il disco per l'export nell' unità A")))
                continue;
            return {};
        }
        // The answer is ignored on purpose of the flow: an error of this kind is shown and not
        // tried again.
        riprovaSuDisco(*errore, dialoghi, titolo, AltroErroreDisco::RigaSuccessiva);
        return {};
    }
    // Bare file names sorted by name, without the folder; the run joins them to it again when it
    // opens the chosen file.
    return QDir(nativa).entryList(QDir::Files, QDir::Name);
}

const ImportDiStato<AcquisizioneDaCartella> kImportTerminale{
    .verificaOrigine =
        [](AcquisizioneDaCartella& a, Dialoghi& dialoghi, const QString& titolo) {
            // The value 1 refuses the start. The folder is checked before the file name, so the
            // user hears about a wrong folder first.
            if (Verifica_Esistenza_Files_Origine(*a.disco, a.cartella, dialoghi, titolo) == 1)
                return false;
            return verificaOrigine(
                {PassoOrigine::rifiuto(a.nomeFile.isEmpty(), kFileOrigineNonScelto)}, dialoghi,
                titolo);
        },
    .nomeLog = [](const AcquisizioneDaCartella&) { return kLogAcquisizione; },
    .esegui =
        [](const ContestoHost& host, AcquisizioneDaCartella& a, FileLog& log,
           const ImportDiStato<AcquisizioneDaCartella>::Pannello& pannello) {
            // The folder is normalised as in fileDaAcquisire, so the name picked from that list is
            // opened in the same place.
            Importa_Documenti(host, a.stato,
                              unisciPercorso(cartellaNormalizzata(a.cartella), a.nomeFile), log,
                              host.dialoghi, a.titolo, pannello);
        },
    .acquisiti = [](const AcquisizioneDaCartella& a) { return a.stato.Doc_Acquisiti; },
    .errori = [](const AcquisizioneDaCartella& a, const FileLog& log,
                 const QString&) -> ErroriImport {
        // No refused document means no closing notice about the log. With even one, the user is
        // pointed to the log's path, where the reasons were written.
        if (a.stato.Doc_Scartati == 0)
            return {};
        return {QStringLiteral("Controllare il file <") + log.percorso() +
                    QStringLiteral("> relativo ai Documenti che hanno presentato errori durante "
                                   "l'Import."),
                ErroriImport::Log::Chiuso};
    },
    .testiFine = {QStringLiteral("Elaborazione terminata con successo; sono stati acquisiti n.< "),
                  QStringLiteral("> Documenti"),
                  QStringLiteral("Non sono stati individuati Documenti da importare")},
};
