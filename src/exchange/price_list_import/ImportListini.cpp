/*
 * Turns a supplier's CSV file into postings on a host price list, one transaction per article
 * line. Esamina_FILE reads the whole file, cuts and checks each line, asks the user where needed,
 * then has INSERISCE_ARTICOLO_e_Prezzo write the article, its price and its barcode, in that
 * order. The lines share one read cache and one set of known codes; the codes a line writes stay
 * pending in that set until its transaction has committed. A refused line leaves the earlier
 * postings in place, and the user decides whether to go on.
 */
#include "exchange/price_list_import/ImportListini.h"

#include "core/FiltriTasti.h"
#include "exchange/VerificaOrigine.h"
#include "exchange/price_list_import/AnagraficheListini.h"
#include "exchange/price_list_import/PresentiListino.h"
#include "exchange/price_list_import/StruttureListino.h"
#include "hostdb/ArchiviComuniPrima.h"
#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ColonneHost.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ScritturaMG_ARTICOLI.h"
#include "hostdocs/ScritturaPZ_PREZZIBASE.h"
#include "platform/Cp1252.h"
#include "platform/Db.h"
#include "platform/Dialoghi.h"
#include "platform/FileIntero.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

namespace {

const QString kRoutineEsameListini = QStringLiteral("Esamina_FILE");
const QString kProseguiArticolo =
    QStringLiteral("Prosegui con la elaborazione dell'articolo successivo ?");

QString nonImportabileListino(const QString& codice, const QString& tabella) {
    return QStringLiteral("La Anagrafica dell'articolo <") + codice +
           QStringLiteral("> non è importabile in ") + tabella;
}

// The lines of the file, a lone CR also ending one; or the failure to read it.
Lettura<QStringList> righeListino(const QString& percorso) {
    const FileIntero file = FileIntero::leggi(percorso);
    if (file.errore)
        return Lettura<QStringList>::fallita(kRoutineEsameListini, DbError::diFile(*file.errore));
    QString testo = Cp1252::decode(file.contenuto);
    // CRLF must be folded before the lone CR. The other way round, "A\r\nB" would become "A\n\nB",
    // and the extra blank line would shift the header lines to skip and the line numbers shown in
    // messages.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    // One final line end closes the last line and does not start another: "A\nB\n" gives two
    // lines, not three.
    if (testo.endsWith(u'\n'))
        testo.chop(1);
    // Splitting an empty text would still give one empty line, so an empty file returns an empty
    // list here.
    if (testo.isEmpty())
        return {Esito::kTrovato, QStringList()};
    return {Esito::kTrovato, testo.split(u'\n')};
}

// The first value of the line its host column would refuse, as the message naming the file,
// line and field; "" when the columns take them all. The code is checked as cut and prefixed;
// the description, which its writers cut to their width, is not.
QString valoreRifiutatoListino(const StatoImportListini& stato, int riga,
                               const StruttureListino::ValoriRiga& valori,
                               const ArticoloListino& a) {
    QList<ColonneHost::CampoVerso> campi{
        {QStringLiteral("Cod.Art."), u"MG_ARTBASE", u"Cod_Art", valori.codice, a.codice},
        {QStringLiteral("Prezzo"), u"PZ_PREZZIBASE", u"Prz_Listino", valori.prezzo, a.prezzo}};
    // The unit is written only when an article is created, so without Ins_Articoli an unsuitable
    // unit does not hold up a price update.
    if (stato.Ins_Articoli)
        campi.append({QStringLiteral("Un.Mis."), u"MG_ARTBASE", u"cod_um", a.unita, a.unita});
    if (stato.Imp_BarCode && !a.barcode.isEmpty())
        campi.append(
            {QStringLiteral("BarCode"), u"MG_ARTICOLIALIAS", u"cod_agg", a.barcode, a.barcode});
    return ColonneHost::primoRifiutato(stato.file, riga, campi);
}

} // namespace

QString percorsoListino(const StatoImportListini& stato) {
    return unisciPercorso(stato.Tx_Par_Tra[4].trimmed(), stato.file);
}

bool Verifica_Esistenza_Files_Origine(const StatoImportListini& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda) {
    const QString percorso = percorsoListino(stato);
    // The type is compared on the last four characters in capitals, so "listino.csv" passes and
    // "listino.txt" does not.
    return verificaOrigine(
        {PassoOrigine::rifiuto(stato.file.isEmpty(), kFileOrigineNonScelto),
         PassoOrigine::rifiuto(stato.file.right(4).toUpper() != QLatin1String(".CSV"),
                               QStringLiteral("Il file non è di tipo <.CSV>")),
         PassoOrigine::file(percorso, fileOrigineMancante(percorso))},
        dialoghi, titolo, sonda);
}

// Runs in three steps that depend on each other: the article is found or created, then the price
// is written, then the barcode. It neither commits nor rolls back; the first refusal returns Salta
// 1 at once, and the caller must then leave the transaction unconfirmed, since rows of the earlier
// steps may already be written.
EsitoScrittura INSERISCE_ARTICOLO_e_Prezzo(const ContestoHost& contesto,
                                           const StatoImportListini& stato, ArticoloListino& a,
                                           CacheLetture* cache, PresentiListino* presenti) {
    using Presenza = PresentiListino::Presenza;
    EsitoScrittura esito;
    const auto fallito = [&](const QString& messaggio) {
        esito.Salta = 1;
        esito.Msg = messaggio;
        return esito;
    };
    // A read that failed stops the row; its failure goes before the writers' (it used to be
    // shown at the rollback, before them).
    const auto letturaFallita = [&](const Fallimento& fallimento, const QString& messaggio) {
        esito.anteponi(fallimento);
        return fallito(messaggio);
    };
    // Si and No spare a query on MG_ARTBASE. DaLeggere, also used when presenti is null, sends the
    // question to the database.
    const Presenza articolo = presenti ? presenti->articolo(a.codice) : Presenza::DaLeggere;
    bool esiste = articolo == Presenza::Si;
    if (articolo == Presenza::DaLeggere) {
        const auto letto =
            cache ? cache->Leggi_MG_ArtBase(a.codice, 0) : Leggi_MG_ArtBase(contesto, a.codice, 0);
        if (letto.errore())
            return letturaFallita(
                letto.fallimento,
                Fallimento::proprio(QStringLiteral("INSERISCE_ARTICOLO_e_Prezzo"),
                                    QStringLiteral("lettura non riuscita in MG_ARTBASE"),
                                    FormaRiporto::Import)
                    .testo());
        esiste = letto.trovato();
    }
    // The order of the three inserts matters: INSERT_MG_ARTBASE hands back the unit and the
    // description as it wrote them, and the two rows after it use those values. An empty unit, for
    // example, reaches MG_ARTBASEUM as "N.".
    if (stato.Ins_Articoli && !esiste) {
        const EsitoScrittura base = ImportListini::INSERT_MG_ARTBASE(
            contesto, stato.Tx_Par_Tra[6].trimmed(), a.codice, a.unita, a.descrizione, cache);
        // Joined before Salta is tested, so the writer's failures travel with the result on both
        // paths; the later writers are handled the same way.
        esito.conFallimenti(base);
        if (base.Salta != 0)
            return fallito(base.Msg + QStringLiteral("- ") +
                           nonImportabileListino(a.codice, QStringLiteral("MG_ARTBASE")));
        const EsitoScrittura variante =
            nuovaVarianteArticolo(contesto, FormaRiporto::Sistema, a.codice, a.descrizione);
        esito.conFallimenti(variante);
        if (variante.Salta != 0)
            return fallito(nonImportabileListino(a.codice, QStringLiteral("MG_ARTICOLI")));
        const EsitoScrittura unita =
            ImportListini::INSERT_MG_ARTBASEUM(contesto, a.codice, a.unita);
        esito.conFallimenti(unita);
        if (unita.Salta != 0)
            return fallito(nonImportabileListino(a.codice, QStringLiteral("MG_ARTBASEUM")));
        // Marked only once all three rows are in, and still pending until the caller's conferma.
        if (presenti)
            presenti->segnaArticolo(a.codice);
        esiste = true;
    }
    // A missing article that may not be created ends here with Salta 0 and trattato false: no
    // price or barcode is written for it, and Esamina_FILE does not count it.
    if (!esiste)
        return esito;
    // Set before the price and barcode are tried. A later refusal still keeps the article out of
    // the count, because Esamina_FILE looks at trattato only when Salta is 0.
    a.trattato = true;

    if (!a.prezzo.isEmpty()) {
        const auto listino = cache ? cache->Leggi_ID_PZ_LISTINI(a.listino, 1)
                                   : Leggi_ID_PZ_LISTINI(contesto, a.listino, 1);
        if (listino.errore())
            return letturaFallita(listino.fallimento,
                                  QStringLiteral("Il Prezzo dell'articolo <") + a.codice +
                                      QStringLiteral("> non è importabile in PZ_PREZZIBASE"));
        // When the list itself does not exist the price is passed over without a message; the
        // article stays treated and the barcode step still runs.
        if (listino.trovato()) {
            const double prezzo = a.prezzo.toDouble();
            // The lookup is by article code alone, so presenti must have been read for the same
            // list as a.listino. Esamina_FILE takes both from box 0.
            const Presenza presente = presenti ? presenti->prezzo(a.codice) : Presenza::DaLeggere;
            bool trovato = presente == Presenza::Si;
            if (presente == Presenza::DaLeggere) {
                const auto base = cache ? cache->Leggi_PZ_PREZZIBASE(a.codice, a.listino,
                                                                     QStringLiteral("000"), 0)
                                        : Leggi_PZ_PREZZIBASE(contesto, a.codice, a.listino,
                                                              QStringLiteral("000"), 0);
                if (base.errore())
                    return letturaFallita(
                        base.fallimento,
                        QStringLiteral("Il Prezzo dell'articolo <") + a.codice +
                            QStringLiteral("> non è importabile in PZ_PREZZIBASE"));
                trovato = base.trovato();
            }
            // A code repeated in the file meets both branches: its first line inserts the price if
            // there was none, and once that posting is confirmed in presenti the next line updates
            // it, so the last price stays.
            if (trovato) {
                const EsitoScrittura aggiornato =
                    ImportListini::AGGIORNA_PZ_PREZZIBASE(contesto, prezzo, a.codice, a.listino);
                esito.conFallimenti(aggiornato);
                if (aggiornato.Salta != 0)
                    return fallito(aggiornato.Msg);
            } else {
                const EsitoScrittura inserito =
                    nuovoPrezzoBase(contesto, prezzo, a.codice, a.listino);
                esito.conFallimenti(inserito);
                if (inserito.Salta != 0)
                    return fallito(QStringLiteral("Il Prezzo dell'articolo <") + a.codice +
                                   QStringLiteral("> non è importabile in PZ_PREZZIBASE"));
                if (presenti)
                    presenti->segnaPrezzo(a.codice);
            }
        }
    }

    if (stato.Imp_BarCode && !a.barcode.isEmpty()) {
        const QString noBarcode = QStringLiteral("Il codice Barcode <") + a.barcode +
                                  QStringLiteral("> dell'articolo <") + a.codice +
                                  QStringLiteral("> non è importabile in MG_ARTICOLIALIAS");
        const Presenza presente = presenti ? presenti->barcode(a.barcode) : Presenza::DaLeggere;
        // This start value counts only for Si and No; for DaLeggere the query below replaces it.
        qint16 alias = presente == Presenza::Si ? Esito::kTrovato : Esito::kNonTrovato;
        if (presente == Presenza::DaLeggere) {
            const auto letto = ImportListini::Leggi_ID_MG_ARTICOLIALIAS(contesto, a.barcode);
            if (letto.errore())
                return letturaFallita(letto.fallimento, noBarcode);
            alias = letto.esito;
        }
        if (alias == Esito::kErroreDb)
            return fallito(noBarcode);
        // The search is by barcode alone, so one already held as an alias of another article is
        // left where it is, with no message.
        if (alias == Esito::kNonTrovato) {
            const EsitoScrittura scritto =
                ImportListini::INSERT_MG_ARTICOLIALIAS(contesto, a.codice, a.barcode);
            esito.conFallimenti(scritto);
            if (scritto.Salta != 0)
                return fallito(noBarcode);
            if (presenti)
                presenti->segnaBarcode(a.barcode);
        }
    }
    return esito;
}

// Handles the lines one by one in file order. Whatever a line's outcome, the loop either goes on
// or breaks; it does not return, so the closing step on boxes 2 and 3 also runs after the user
// stops. Lines posted before a stop remain posted.
bool Esamina_FILE(const ContestoHost& contesto, StatoImportListini& stato,
                  const std::function<void(const QString&)>& pannello, const QDate& oggi) {
    stato.Num_Articoli = 0;
    const int numero = stato.Struttura_Sel;
    // A structure number out of range ends the run before the file is read, with zero articles and
    // a true result.
    if (numero < 0 || numero >= StruttureListino::kNumeroStrutture)
        return true;
    const auto righe = righeListino(percorsoListino(stato));
    if (righe.errore()) {
        riporta(contesto.dialoghi, righe.fallimento); // before any posting
        return false;
    }
    const auto& struttura = StruttureListino::struttura(numero);
    Dialoghi& dialoghi = contesto.dialoghi;
    CacheLetture cache(contesto);
    // The codes the host holds, read once; after a failed read each line reads its own, and
    // reports a failure of its own.
    auto letti = PresentiListino::leggi(contesto.azienda, stato.Tx_Par_Tra[0].trimmed(),
                                        stato.Imp_BarCode, kRoutineEsameListini);
    PresentiListino* presenti = letti.trovato() ? &letti.valore : nullptr;
    int contatore = 0;
    for (QString riga : righe.valore) {
        Elimina_Car_Speciali(riga);
        riga = riga.trimmed();
        ++contatore;
        if (contatore <= struttura.lineeSaltate)
            continue;
        const auto valori = StruttureListino::tagliaRiga(numero, riga);
        ArticoloListino a;
        a.codice = StruttureListino::codiceArticolo(valori.codice, stato.Tx_Par_Tra[8]);
        // A line that yields no article code is passed over without a question.
        if (a.codice.isEmpty())
            continue;
        a.descrizione = valori.descrizione;
        a.unita = valori.unita;
        a.barcode = valori.barcode;
        a.listino = stato.Tx_Par_Tra[0].trimmed();
        const auto prezzo = StruttureListino::prezzoItaliano(valori.prezzo);
        // A price that is not a number never reaches the writers. Yes gives up this line only; No
        // ends the run.
        if (!prezzo) {
            if (!dialoghi.domanda(QStringLiteral("La riga <") + QString::number(contatore) +
                                      QStringLiteral("> ha il prezzo <") + valori.prezzo +
                                      QStringLiteral("> che non è un numero.\n\r") +
                                      kProseguiArticolo,
                                  QStringLiteral("Conferma")))
                break;
            continue;
        }
        // The text in *prezzo is kept as well, for the zero test and the question below.
        a.prezzo = StruttureListino::prezzoConPunto(*prezzo);
        // Checked before the posting, so a value too wide or unsuitable for its column is told
        // with its line and field rather than as a failed insert.
        if (const QString rifiutato = valoreRifiutatoListino(stato, contatore, valori, a);
            !rifiutato.isEmpty()) {
            if (!dialoghi.domanda(rifiutato + QStringLiteral("\n\r") + kProseguiArticolo,
                                  QStringLiteral("Conferma")))
                break;
            continue;
        }
        // With Conferma_Art off, a price of "0" is asked about unless Anche_prezzo_0 is set, and a
        // price of "5" goes straight through. The question comes before the transaction opens, so
        // none is held while the user thinks.
        if (stato.Conferma_Art || (*prezzo == QLatin1String("0") && !stato.Anche_prezzo_0)) {
            const auto risposta = dialoghi.domandaSiNoAnnulla(
                QStringLiteral("Vuoi Importale l'articolo <") + a.codice + QStringLiteral("> - <") +
                    a.descrizione + QStringLiteral("> Prezzo <") + *prezzo + QStringLiteral("> ?"),
                QStringLiteral("Conferma"), Dialoghi::Icona::Domanda);
            if (risposta == Dialoghi::Risposta::No)
                continue;
            if (risposta == Dialoghi::Risposta::Annulla)
                break;
        }
        if (pannello)
            pannello(QStringLiteral(" Esame Articolo.<") + a.codice + QStringLiteral("> - <") +
                     a.descrizione + QStringLiteral(">. Attendere Prego"));

        // The body may be run more than once for the same line, so each run drops the pending
        // marks and opens a transaction of its own.
        const EsitoScrittura esito = ArchiviComuniPrima::registra<EsitoScrittura>(contesto, [&] {
            if (presenti)
                presenti->scarta(); // what a run refused before this one marked
            EsitoScrittura scritto;
            Transazione transazione(contesto.azienda);
            if (!transazione.ok())
                return scritturaNonRiuscita(FormaRiporto::Import,
                                            QStringLiteral("INSERISCE_ARTICOLO_e_Prezzo"),
                                            transazione.errore());
            scritto = INSERISCE_ARTICOLO_e_Prezzo(contesto, stato, a, &cache, presenti);
            // With Salta other than 0 the transaction goes out of scope without conferma, so a
            // half-written article is not kept.
            if (scritto.Salta == 0) {
                // A failed commit replaces the good result, so that the line is not taken as
                // written.
                if (const DbError errore = transazione.conferma())
                    scritto =
                        scritturaNonRiuscita(FormaRiporto::Import,
                                             QStringLiteral("INSERISCE_ARTICOLO_e_Prezzo"), errore);
            }
            return scritto;
        });
        // The marks follow the outcome of the transaction. If ART1 is created but its barcode is
        // refused, its rows are gone; keeping the mark would make a later ART1 line skip the
        // insert and try to price an article that is not there.
        if (presenti) {
            if (esito.Salta == 0)
                presenti->conferma();
            else
                presenti->scarta();
        }
        // Shown once the transaction is closed, and for written lines too.
        riporta(contesto, esito.Fallimenti);
        if (esito.Salta == 0) {
            // Counts lines, not distinct codes: an article listed twice and written twice adds 2.
            if (a.trattato)
                ++stato.Num_Articoli;
            continue;
        }
        if (!dialoghi.domanda(esito.Msg + QStringLiteral("\n\r") + kProseguiArticolo,
                              QStringLiteral("Conferma")))
            break;
    }
    // When nothing was treated, both boxes keep the values of the earlier import.
    if (stato.Num_Articoli >= 1) {
        stato.Tx_Par_Tra[2] = oggi.toString(QStringLiteral("dd/MM/yyyy"));
        stato.Tx_Par_Tra[3] = stato.file;
    }
    return true;
}
