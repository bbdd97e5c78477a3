/*
 * Reads the DDT heads of DATBOL, keeps those the selection takes and posts each as a host document
 * with its rows and footer. Esamina_DATBOL drives the loop: it tests date, number and column
 * values first, then hands the head and its row chain, already read, to postaDdt, which works in
 * one transaction. There the mandatory data come first, as they may create the customer, then the
 * duplicate check, then the writing. The outcome comes back as an EsitoDdt, and after that the
 * failures are shown, the log is written and the operator is asked.
 */
#include "exchange/archive_ddt_import/ImportDdtArchivio.h"

#include "exchange/ValoreNonValido.h"
#include "exchange/VerificaOrigine.h"
#include "exchange/archive_ddt_import/AnagraficheDdtArchivio.h"
#include "exchange/archive_ddt_import/DatiImportArchivio.h"
#include "exchange/archive_ddt_import/ScrittureDdtArchivio.h"
#include "hostdb/ArchiviComuniPrima.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ColonneHost.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/DuplicatiDocumento.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

#include <cmath>

namespace {

const QString kRoutineEsameDatbol = QStringLiteral("Esamina_DATBOL");
const QString kProseguiDdt = QStringLiteral("Prosegui con la elaborazione del DDT successivo ?");

// The values of the head being imported, formed once.
struct DdtInEsame {
    ArchivioTalzo::Testata testata;
    ArchivioTalzo::DateTestata date;
    QDate data;
    QString numero; // "123"
    // 0 when the number is not whole or does not fit 32 bits; such a head is discarded before the
    // posting.
    qint32 numeroIntero = 0;
    QString serie;   // trimmed
    QString cliente; // "000123"
};

// What became of one DDT, told once its transaction has ended.
struct EsitoDdt {
    // Postato is a committed DDT. Rifiutato is one turned down by the mandatory data or as a
    // duplicate, and the operator is asked whether to go on. Scartato is one stopped by its
    // values, a database error or the writing; the run goes on unless chiediDopoScarto is set.
    enum class Tipo { Postato, Rifiutato, Scartato };
    Tipo tipo = Tipo::Postato;
    QString domanda;   // Rifiutato: the statement of the question
    QString motivo;    // Rifiutato: why, for the run log
    QString messaggio; // Scartato: the writer's message after the log line
    // Set when the document's head was refused in the writing, the one discard that also asks
    // whether to go on.
    bool chiediDopoScarto = false;
    std::vector<Fallimento> fallimenti; // those of the posting, shown once it has rolled back
};

// The mandatory data of the head, inside its posting: the party and customer created when the
// host lacks them. Skipped with the reason in Msg when the DDT is refused, with an empty Msg
// after a database error; the failures of either in Fallimenti, in order. The price list, the party
// and the document type through the run's cache.
EsitoScrittura controlliCampiObbligatori(const ContestoHost& contesto, CacheLetture& cache,
                                         const StatoImportArchivio& stato, const DdtInEsame& ddt) {
    EsitoScrittura esito; // the failures of the master rows written so far
    // Both helpers return Salta 1 with the failures gathered so far. The message tells them apart,
    // since postaDdt takes an empty Msg as a database error and asks nothing.
    const auto rifiutato = [&esito](QString motivo) {
        return EsitoScrittura(1, std::move(motivo)).conFallimenti(esito);
    };
    const auto fallito = [&esito](const Fallimento& fallimento) {
        EsitoScrittura fallita(1);
        fallita.conFallimenti(esito).Fallimenti.push_back(fallimento);
        return fallita;
    };
    // Price list and payment are looked up before anything is written, so a head with an unknown
    // one creates no party.
    const QString listino = ArchivioTalzo::listinoTestata(ddt.testata);
    const auto letto = cache.Leggi_ID_PZ_LISTINI(listino, 1);
    if (letto.errore())
        return fallito(letto.fallimento);
    if (!letto.trovato())
        return rifiutato(QStringLiteral("Il Listino <") + listino +
                         QStringLiteral("> non esiste in PZ_LISTINI"));

    const QString pagamento = ArchivioTalzo::pagamentoTestata(ddt.testata);
    const auto pag = LettureImport::Leggi_CO_PAGAMT(contesto, pagamento);
    if (pag.errore())
        return fallito(pag.fallimento);
    if (!pag.trovato())
        return rifiutato(QStringLiteral("Il Codice pagamento <") + pagamento +
                         QStringLiteral("> non esiste in CO_PAGAMT"));

    ClienteDaArchivio dati;
    dati.fileClienti = Crea_Nome_File(stato, 3);
    dati.dataDdt = ddt.testata.dataDdt;
    dati.pagamento = ddt.testata.codPagamento;
    dati.listino = ddt.testata.listino;
    dati.sconto1 = ddt.testata.sconto1;
    dati.sconto2 = ddt.testata.sconto2;
    dati.nazione = stato.Tx_Par_Tra[8].trimmed();
    dati.sottocontoClienti = stato.Tx_Par_Tra[9].trimmed();

    const auto parte =
        cache.rigaCA_ANAGRAFICHE(QStringLiteral("Leggi_CA_ANAGRAFICHE"), ddt.cliente);
    if (parte.errore())
        return fallito(parte.fallimento);
    if (!parte.trovato()) {
        const EsitoScrittura scritta =
            ImportArchivio::INSERT_CA_ANAGRAFICHE(contesto, dati, ddt.cliente);
        esito.conFallimenti(scritta);
        if (scritta.Salta != 0)
            return rifiutato(QStringLiteral("La Anagrafica del Cliente <") + ddt.cliente +
                             QStringLiteral("> non è importabile in CA_ANAGRAFICHE"));
        // The party counter is read with 0 and written with 1, and it moves only upward. With the
        // counter at 120, a new party 123 raises it to 123; with the counter at 500 it stays as it
        // is.
        const auto contatore =
            LettureImport::Agg_CA_PROGNUM(contesto, 0, QStringLiteral("CA_ANAGRAFICHE"));
        if (contatore.errore())
            return fallito(contatore.fallimento);
        const qint32 codice = ddt.testata.codCliente;
        if (codice > contatore.valore) {
            const auto scritto = LettureImport::Agg_CA_PROGNUM(
                contesto, 1, QStringLiteral("CA_ANAGRAFICHE"), codice);
            if (scritto.errore())
                return fallito(scritto.fallimento);
        }
    }

    // Tested apart from the party, since one already in CA_ANAGRAFICHE may still have no customer
    // row.
    const auto cliente = Leggi_CO_CLIFOR(contesto, ddt.cliente, 1, kCliente);
    if (cliente.errore())
        return fallito(cliente.fallimento);
    if (!cliente.trovato()) {
        const EsitoScrittura scritta =
            ImportArchivio::INSERT_CO_CLIFOR(contesto, dati, ddt.cliente);
        esito.conFallimenti(scritta);
        if (scritta.Salta != 0)
            return rifiutato(QStringLiteral("La Anagrafica del Cliente <") + ddt.cliente +
                             QStringLiteral("> non è importabile in CO_CLIFOR"));
    }

    // A customer created just above goes through this test too: without an account the DDT is
    // refused, and the new rows go with its transaction.
    const auto conto = Leggi_CO_CLIFOR_PIACONT(contesto, ddt.cliente, kCliente);
    if (conto.errore())
        return fallito(conto.fallimento);
    if (!conto.trovato())
        return rifiutato(
            QStringLiteral("Il Cliente <") + ddt.cliente +
            QStringLiteral("> non ha il Sottoconto di appartenenza in CO_CLIFOR_PIACONT"));

    const QString tipo = stato.Tx_Par_Tra[6].trimmed();
    const auto tipoDoc = cache.Leggi_MG_TIPODOC(6, tipo);
    if (tipoDoc.errore())
        return fallito(tipoDoc.fallimento);
    if (!tipoDoc.trovato())
        return rifiutato(QStringLiteral("Il Tipo Documento <") + tipo +
                         QStringLiteral("> non esiste in MG_TIPODOC"));
    // Salta is 0 here, yet failures of the master rows may be inside; postaDdt keeps them and they
    // bar the commit.
    return esito;
}

// The texts go over as stored, untrimmed. The article field keeps all its 15 characters, not just
// the code that ArchivioTalzo::codiceArticolo cuts from it.
RigaArchivio rigaDaScrivere(const ArchivioTalzo::RigaCatena& r) {
    RigaArchivio riga;
    riga.codiceArticolo = r.riga.articolo;
    riga.descrizione = r.riga.descrizione;
    riga.um = r.riga.unitaMisura;
    riga.quantita = r.riga.quantita;
    riga.prezzo = r.riga.prezzo;
    riga.sconto1 = r.riga.sconto1;
    riga.sconto2 = r.riga.sconto2;
    riga.codiceIva = r.riga.codiceIva;
    riga.classeRicavo = r.riga.classeRicavo;
    riga.colli = r.dati.numColli;
    riga.testoA = r.dati.testoLibero1;
    riga.testoB = r.dati.testoLibero2;
    return riga;
}

// The refusal of a row chain, for the log.
QString catenaRifiutata(const ArchivioTalzo::CatenaRifiutata& r) {
    // Both texts begin with a blank because the log line they are appended to ends right at its
    // full stop.
    if (r.motivo == ArchivioTalzo::CatenaRifiutata::Motivo::Ciclo)
        return QStringLiteral(" La catena delle righe torna al record n. %1 di MOVBOL.")
            .arg(r.record);
    return QStringLiteral(" La catena delle righe indica il record n. %1, che non è in MOVBOL.")
        .arg(r.record);
}

EsitoDdt scartatoDdt(std::vector<Fallimento> fallimenti = {}) {
    EsitoDdt e;
    e.tipo = EsitoDdt::Tipo::Scartato;
    e.fallimenti = std::move(fallimenti);
    return e;
}

// The rows of a head as MOVBOL and CLIBRB hold them, read before its posting.
ArchivioTalzo::EsitoCatena righeDdt(const StatoImportArchivio& stato,
                                    const ArchivioTalzo::Testata& testata) {
    ArchivioTalzo::FileRecord movbol(Crea_Nome_File(stato, 2), ArchivioTalzo::kLunghezzaMovbol);
    ArchivioTalzo::FileRecord clibrb(Crea_Nome_File(stato, 5), ArchivioTalzo::kLunghezzaClibrb);
    return ArchivioTalzo::leggiRighe(testata.primaRiga, movbol, clibrb);
}

QString testoNumero(float numero) {
    return QString::number(double(numero), 'g', 7);
}
QString testoNumero(double numero) {
    return QString::number(numero, 'g', 15);
}

// The first value of the DDT that its host column would refuse, "" when the columns take them
// all: the head's (record recordTestata of DATBOL), then each row's in MOVBOL and CLIBRB. A
// chain that cannot be read is left to the posting, which tells it.
QString valoreRifiutatoArchivio(const StatoImportArchivio& stato, const DdtInEsame& ddt,
                                qint64 recordTestata, const ArchivioTalzo::EsitoCatena& catena) {
    using ColonneHost::CampoVerso;
    const auto numero = [](const QString& campo, QStringView tabella, QStringView colonna,
                           auto valore) {
        return CampoVerso{campo, tabella, colonna, testoNumero(valore), double(valore)};
    };
    const auto testo = [](const QString& campo, QStringView tabella, QStringView colonna,
                          const QString& valore) {
        return CampoVerso{campo, tabella, colonna, valore, valore};
    };
    const ArchivioTalzo::Testata& t = ddt.testata;
    QString rifiutato = ColonneHost::primoRifiutato(
        QFileInfo(Crea_Nome_File(stato, 1)).fileName(), int(recordTestata),
        {numero(QStringLiteral("Sconto 1"), u"MG_MOVMAGT", u"prc_sco1", t.sconto1),
         numero(QStringLiteral("Sconto 2"), u"MG_MOVMAGT", u"prc_sco2", t.sconto2),
         numero(QStringLiteral("Spese di trasporto"), u"VN_DOCUMENTO", u"val_spese_tra",
                t.speseTrasporto)});
    // The pointer is null when the chain holds a refusal or a file error, and then only the head
    // has been tested.
    const auto* righe = std::get_if<QList<ArchivioTalzo::RigaCatena>>(&catena);
    if (!rifiutato.isEmpty() || !righe)
        return rifiutato;
    const QString movbol = QFileInfo(Crea_Nome_File(stato, 2)).fileName();
    const QString clibrb = QFileInfo(Crea_Nome_File(stato, 5)).fileName();
    for (const ArchivioTalzo::RigaCatena& r : *righe) {
        const ArchivioTalzo::Riga& riga = r.riga;
        // As the row's writer forms them.
        const QString codice = ArchivioTalzo::codiceArticolo(riga);
        // The column receives the cleaned text, so the padding blanks of the record must not enter
        // the test.
        QString pulito = riga.descrizione.trimmed();
        const QString descrizione = Elimina_Car_Speciali_Tz(pulito);
        pulito = riga.unitaMisura.trimmed();
        const QString um = Elimina_Car_Speciali_Tz(pulito);
        // Article, description and unit are each tested against two tables, the document row and a
        // master table, since either column may refuse the text. The row value is computed here
        // because quantity and price can each fit while their product does not.
        QList<CampoVerso> campi{
            testo(QStringLiteral("Articolo"), u"MG_MOVMAGR", u"Cod_Art", codice),
            testo(QStringLiteral("Articolo"), u"MG_ARTBASE", u"Cod_Art", codice),
            testo(QStringLiteral("Descrizione"), u"MG_MOVMAGR", u"Des_articolo_riga", descrizione),
            testo(QStringLiteral("Descrizione"), u"MG_ARTBASE", u"Des_Articolo", descrizione),
            testo(QStringLiteral("Unità di misura"), u"MG_MOVMAGR", u"Cod_Um_Doc", um),
            testo(QStringLiteral("Unità di misura"), u"CA_UM", u"cod_um", um),
            numero(QStringLiteral("Quantità"), u"MG_MOVMAGR", u"Qta_Merce", riga.quantita),
            numero(QStringLiteral("Prezzo"), u"MG_MOVMAGR", u"Prz_Merce", riga.prezzo),
            numero(QStringLiteral("Sconto 1"), u"MG_MOVMAGR", u"prc_sconto1", riga.sconto1),
            numero(QStringLiteral("Sconto 2"), u"MG_MOVMAGR", u"prc_sconto2", riga.sconto2),
            numero(QStringLiteral("Valore della riga"), u"MG_MOVMAGR", u"val_merce",
                   ImportArchivio::valoreRiga(riga.quantita, riga.prezzo, riga.sconto1,
                                              riga.sconto2))};
        // A code of three digits is one of the archive's special codes, read in the host.
        if (const QString iva = QString::number(riga.codiceIva); iva.size() != 3) {
            campi.append(testo(QStringLiteral("Codice Iva"), u"MG_MOVMAGR", u"cod_iva", iva));
            campi.append(testo(QStringLiteral("Codice Iva"), u"CA_IVA", u"Cod_Iva", iva));
        }
        rifiutato = ColonneHost::primoRifiutato(movbol, r.record, campi);
        // Looked at only when the row's MOVBOL values pass, so one refusal is told at a time.
        if (rifiutato.isEmpty())
            rifiutato = ColonneHost::primoRifiutato(
                clibrb, r.record,
                {numero(QStringLiteral("Numero colli"), u"MG_MOVMAGR", u"num_colli",
                        r.dati.numColli),
                 testo(QStringLiteral("Testo libero 1"), u"MG_MOVMAGR", u"des_campo_libero5",
                       r.dati.testoLibero1.trimmed()),
                 testo(QStringLiteral("Testo libero 2"), u"MG_MOVMAGR", u"des_campo_libero4",
                       r.dati.testoLibero2.trimmed())});
        if (!rifiutato.isEmpty())
            return rifiutato;
    }
    return QString();
}

// One DDT, whole in one transaction or not at all, with the rows read before it.
EsitoDdt postaDdt(const ContestoHost& contesto, CacheLetture& cache,
                  const StatoImportArchivio& stato, const DdtInEsame& ddt,
                  const ArchivioTalzo::EsitoCatena& catena) {
    // Tipo starts as Postato, so each way out that is no success has to change it.
    EsitoDdt esito;
    const auto riporto = [&esito](const Fallimento& fallimento) {
        esito.fallimenti.push_back(fallimento);
    };
    const auto tieni = [&esito](const EsitoScrittura& scritta) {
        esito.fallimenti.insert(esito.fallimenti.end(), scritta.Fallimenti.begin(),
                                scritta.Fallimenti.end());
    };
    // Opened before the checks because they may already create the party and the customer; a
    // refusal or a duplicate must leave neither behind.
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return scartatoDdt({Fallimento{kRoutineEsameDatbol, transazione.errore()}});
    const EsitoScrittura controllo = controlliCampiObbligatori(contesto, cache, stato, ddt);
    esito.fallimenti = controllo.Fallimenti;
    if (controllo.Salta != 0 && controllo.Msg.isEmpty())
        return scartatoDdt(esito.fallimenti);
    if (controllo.Salta != 0) {
        esito.tipo = EsitoDdt::Tipo::Rifiutato;
        esito.motivo = controllo.Msg + u'.';
        esito.domanda = controllo.Msg + QStringLiteral(". il DDT n.<") + ddt.numero +
                        QStringLiteral("> del <") + ddt.date.italiana +
                        QStringLiteral("> verrà scartato.");
        return esito;
    }
    const QString tipo = stato.Tx_Par_Tra[6].trimmed();
    const QString deposito = stato.Tx_Par_Tra[7].trimmed();
    // The same read as in the checks, repeated for the group it gives as valore. A failure here
    // does not stop the posting at once, but it lands in fallimenti and so bars the commit.
    const auto tipoDoc2 = cache.Leggi_MG_TIPODOC(6, tipo);
    if (tipoDoc2.errore())
        riporto(tipoDoc2.fallimento);
    const QString gruppo = tipoDoc2.valore;

    DuplicatiDocumento::ChiaveDocumento chiave;
    chiave.anno = qint16(ddt.data.year());
    chiave.gruppo = gruppo;
    chiave.deposito = deposito;
    chiave.serie = ddt.serie;
    chiave.numero = ddt.numero;
    const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto, chiave);
    if (letto.errore()) {
        riporto(letto.fallimento);
        return scartatoDdt(esito.fallimenti);
    }
    const qint16 doppio = letto.esito;
    // Not found is the normal case. The test comes before the writers, so a DDT already in the
    // host, from this run or an earlier one, gets no second copy.
    if (doppio == Esito::kTrovato) {
        esito.tipo = EsitoDdt::Tipo::Rifiutato;
        esito.motivo = QStringLiteral("Il DDT è già presente su q/.");
        esito.domanda = QStringLiteral("Il DDT n.<") + ddt.numero + QStringLiteral("> del <") +
                        ddt.date.italiana +
                        QStringLiteral("> è già presente su q/ e quindi non verrà importato.");
        return esito;
    }

    TestataDdtArchivio testata;
    testata.numero = ddt.numero;
    testata.cliente = ddt.cliente;
    testata.data = ddt.data;
    testata.serie = ddt.serie;
    testata.tipoDoc = tipo;
    testata.deposito = deposito;
    testata.listinoRiserva = stato.Tx_Par_Tra[20].trimmed();
    testata.sconto1 = ddt.testata.sconto1;
    testata.sconto2 = ddt.testata.sconto2;

    ParametriRigheArchivio parametri;
    parametri.tipoDoc = tipo;
    parametri.deposito = deposito;
    // Index i takes box 10 + i, so contiRicavo[3] comes from Tx_Par_Tra[13].
    for (int i = 0; i < 10; ++i)
        parametri.contiRicavo[std::size_t(i)] = stato.Tx_Par_Tra[std::size_t(10 + i)].trimmed();
    parametri.dataDdt = ddt.testata.dataDdt;

    // The writers capture this function's locals by reference, so r must not be used after
    // postaDdt returns. The movement number they are given ties the head, the rows and the footer
    // together.
    RichiestaRegistrazione r;
    r.routine = kRoutineEsameDatbol;
    r.scriviTestata = [&](qint32 movimento, qint32) {
        return ImportArchivio::INSERT_MG_MOVMAGT(contesto, movimento, testata, &cache);
    };
    r.scriviRighe = [&](qint32 movimento, qint32) {
        // A chain that could not be read is told here and not earlier, so the mandatory data and
        // the duplicate check come first and the DDT is discarded the way a refused row discards
        // it.
        if (const auto* errore = std::get_if<ErroreFile>(&catena))
            return EsitoScrittura(1, QStringLiteral(" ") + errore->riporto());
        if (const auto* rifiuto = std::get_if<ArchivioTalzo::CatenaRifiutata>(&catena))
            return EsitoScrittura(1, catenaRifiutata(*rifiuto));
        EsitoScrittura scritte;
        // Rows are numbered from 1 in chain order. Rows "A" are not in the list, so they leave no
        // gap: of three rows with the second an "A", the others get 1 and 2.
        qint16 sequenza = 0;
        for (const auto& riga : std::get<QList<ArchivioTalzo::RigaCatena>>(catena)) {
            EsitoScrittura scritta = ImportArchivio::INSERT_MG_MOVMAGR(
                contesto, movimento, ++sequenza, rigaDaScrivere(riga), parametri, &cache);
            // A row written with a remark stops the DDT as a refused one does.
            if (!scritta.Msg.isEmpty() || scritta.Salta != 0) {
                scritta.Salta = 1;
                return scritta.anteponi(scritte.Fallimenti);
            }
            scritte.conFallimenti(scritta);
        }
        // Reached once all the rows have been accepted. For an empty list the loop writes nothing
        // and the footer follows at once.
        ImportArchivio::PiedeDdtArchivio piede;
        piede.movimento = movimento;
        piede.cliente = ddt.cliente;
        piede.data = ddt.data;
        piede.pagamento = ddt.testata.codPagamento;
        piede.speseTrasporto = Importo::daNumero(ddt.testata.speseTrasporto);
        piede.agenziaPredefinita = stato.Tx_Par_Tra[21];
        return ImportArchivio::INSERT_VN_DOCUMENTO(contesto, piede).anteponi(scritte.Fallimenti);
    };
    r.numeroDocumento = ddt.numeroIntero;
    r.documento.gruppo = gruppo;
    r.documento.data = ddt.data;
    r.documento.deposito = deposito;
    r.documento.serie = ddt.serie;
    r.aggiornamento.senzaSerieEsatta = true;

    const auto postato = registraDocumento(contesto, r);
    // Kept even when the document was registered, because the commit below depends on the list
    // being empty.
    tieni(postato.esito);
    if (postato.registrato()) {
        // A failure on the way leaves nothing: the DDT rolls back as a refused commit.
        const DbError errore =
            esito.fallimenti.empty() ? transazione.conferma() : DbError::transazioneAnnullata();
        if (errore) {
            riporto(Fallimento{kRoutineEsameDatbol, errore});
            return scartatoDdt(esito.fallimenti);
        }
        return esito;
    }
    // A refused head leaves the log line without a reason and asks whether to go on; a refusal
    // further on logs its message and the run continues unasked.
    const bool testataRifiutata = postato.rifiuto == DocumentoPostato::Rifiuto::Testata;
    esito.tipo = EsitoDdt::Tipo::Scartato;
    esito.messaggio = testataRifiutata ? QString() : postato.esito.Msg;
    esito.chiediDopoScarto = testataRifiutata;
    return esito;
}

} // namespace

// With folder "D:/dati/" and company "01", number 2 gives MOVBOL01 in D:/dati/AZ01. "AZ" is joined
// straight to the folder parameter, which must therefore end with its separator. A number outside
// 1 to 5 gives an empty path, which also keeps the index inside the table.
QString Crea_Nome_File(const StatoImportArchivio& stato, int numeroFile) {
    static const char* const nomi[] = {"DATBOL", "MOVBOL", "CLIENT", "ARTICO", "CLIBRB"};
    if (numeroFile < 1 || numeroFile > 5)
        return QString();
    const QString azienda = stato.Tx_Par_Tra[5].trimmed();
    return unisciPercorso(stato.Tx_Par_Tra[4].trimmed() + QStringLiteral("AZ") + azienda,
                          QString::fromLatin1(nomi[numeroFile - 1]) + azienda);
}

bool Verifica_Esistenza_Files_Origine(const StatoImportArchivio& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda) {
    const QString cartella = stato.Tx_Par_Tra[4].trimmed();
    const QString manca = cartellaOrigineMancante(cartella);
    // The company becomes part of the folder and file names, so it must be fit for a path. "AZ"
    // goes in front so that the name tested is the folder name really used.
    const bool aziendaValida =
        parteDiPercorsoValida(QStringLiteral("AZ") + stato.Tx_Par_Tra[5].trimmed());
    const QString datbol = Crea_Nome_File(stato, 1);
    const QString movbol = Crea_Nome_File(stato, 2);
    // An empty folder or an unusable company gives the same message as a missing folder. DATBOL
    // and MOVBOL are required up front, while CLIENT and CLIBRB are not tested here.
    return verificaOrigine({PassoOrigine::rifiuto(cartella.isEmpty() || !aziendaValida, manca),
                            PassoOrigine::cartella(cartella, manca),
                            PassoOrigine::file(datbol, fileOrigineMancante(datbol)),
                            PassoOrigine::file(movbol, fileOrigineMancante(movbol))},
                           dialoghi, titolo, sonda);
}

// The end date enters the name as given, so it must suit a file name; runs to different dates get
// logs of their own.
QString nomeLogImportArchivio(const QString& dataFinale) {
    if (dataFinale.isEmpty())
        return QStringLiteral("Imp_DDT_Tlc3.log");
    return QStringLiteral("Imp_DTT_Tlc3_al_") + dataFinale + QStringLiteral(".log");
}

// Whole numbers go through qint64 because seven digits would turn 12345678 into "1.234568e+07";
// the bound of 1e15 keeps that cast in range. A number such as 12.5 is not whole and prints as
// "12.5".
QString testoNumeroDdt(float numero) {
    const double valore = double(numero);
    if (valore == std::trunc(valore) && std::fabs(valore) < 1e15)
        return QString::number(qint64(valore));
    return QString::number(valore, 'g', 7);
}

// Returns {false} only when the operator declines to go on, and the DDT committed until then stay
// in the host. The count of acquired DDT restarts at 0, while Num_Errori adds to the value it
// comes in with.
EsitoEsameDatbol Esamina_DATBOL(const ContestoHost& contesto, StatoImportArchivio& stato,
                                FileLog& log, const std::function<void(const QString&)>& pannello) {
    stato.Num_DDT_Acquisiti = 0;
    const auto lette = ArchivioTalzo::leggiTestate(Crea_Nome_File(stato, 1));
    if (lette.errore) // before any posting; the whole heads read are examined
        riporta(contesto.dialoghi, Fallimento{kRoutineEsameDatbol, DbError::diFile(*lette.errore)});
    CacheLetture cache(contesto);
    for (qsizetype indice = 0; indice < lette.testate.size(); ++indice) {
        const ArchivioTalzo::Testata& testata = lette.testate[indice];
        DdtInEsame ddt;
        ddt.testata = testata;
        ddt.date = ArchivioTalzo::dateTestata(testata.dataDdt);
        ddt.data = dataDdtArchivio(testata.dataDdt);
        ddt.numero = testoNumeroDdt(testata.numDdt);
        const auto numeroIntero = ArchivioTalzo::numeroTestata(testata);
        ddt.numeroIntero = numeroIntero.value_or(0);
        ddt.serie = testata.serieDdt.trimmed();
        ddt.cliente = QString::number(testata.codCliente).rightJustified(6, u'0');
        // The panel is told of the heads the selection leaves out as well.
        if (pannello)
            pannello(QStringLiteral(" Esame DDT n.<") + ddt.numero + QStringLiteral("> del <") +
                     ddt.date.italiana + QStringLiteral(">. Attendere Prego"));
        if (!ArchivioTalzo::testataSelezionata(testata, stato.selezione))
            continue;

        EsitoDdt esito;
        // The tests run in this order before any transaction opens: the posting needs a valid date
        // for its year and a whole number for its document, and the row files are read only for a
        // head that has both.
        if (!ddt.data.isValid()) {
            esito.tipo = EsitoDdt::Tipo::Scartato;
            esito.messaggio =
                QStringLiteral(" ") +
                valoreNonValido(QStringLiteral("Data_DDT"), QString::number(testata.dataDdt))
                    .descrizione;
        } else if (!numeroIntero) {
            esito.tipo = EsitoDdt::Tipo::Scartato;
            esito.messaggio = QStringLiteral(" ") +
                              valoreNonValido(QStringLiteral("Num_DDT"), ddt.numero).descrizione;
        } else {
            const auto catena = righeDdt(stato, testata);
            // The heads are read from record 1 on.
            const QString rifiutato = valoreRifiutatoArchivio(stato, ddt, indice + 1, catena);
            if (!rifiutato.isEmpty()) {
                esito.tipo = EsitoDdt::Tipo::Scartato;
                esito.messaggio = u' ' + rifiutato;
            } else {
                esito = ArchiviComuniPrima::registra<EsitoDdt>(
                    contesto, [&] { return postaDdt(contesto, cache, stato, ddt, catena); });
            }
        }
        // Shown only now so that no dialog keeps a transaction open while it waits for the
        // operator; the questions below come after it for the same reason.
        riporta(contesto, esito.fallimenti);
        switch (esito.tipo) {
        case EsitoDdt::Tipo::Postato:
            ++stato.Num_DDT_Acquisiti;
            // The last imported date and number move together and only upward: with "120" kept,
            // DDT 118 changes nothing and DDT 125 replaces both. The comparison is numeric, since
            // as text "99" would come after "120", and it leaves the series out.
            if (ConversioniNumeriche::numeroIniziale(stato.Tx_Par_Tra[3]) <
                double(testata.numDdt)) {
                stato.Tx_Par_Tra[2] = ddt.date.italiana;
                stato.Tx_Par_Tra[3] = ddt.numero;
            }
            break;
        case EsitoDdt::Tipo::Rifiutato:
            ++stato.Num_Errori;
            log.scrivi(QStringLiteral("Il DDT n. ") + ddt.numero + QStringLiteral(" del ") +
                       ddt.date.italiana + QStringLiteral(" è stato scartato. ") + esito.motivo);
            if (!contesto.dialoghi.domanda(esito.domanda + QStringLiteral("\n\r") + kProseguiDdt,
                                           QStringLiteral("Conferma")))
                return {false};
            break;
        case EsitoDdt::Tipo::Scartato:
            ++stato.Num_Errori;
            log.scrivi(QStringLiteral("Il DDT n. ") + ddt.numero + QStringLiteral(" del ") +
                       ddt.date.italiana + QStringLiteral(" è stato scartato.") + esito.messaggio);
            // The flag is tested first, so the question appears only for a refused head; after
            // other discards the loop goes on by itself.
            if (esito.chiediDopoScarto &&
                !contesto.dialoghi.domanda(
                    QStringLiteral("Il DDT n.<") + ddt.numero + QStringLiteral("> del <") +
                        ddt.date.italiana + QStringLiteral("> verrà scartato.\n\r") + kProseguiDdt,
                    QStringLiteral("Conferma")))
                return {false};
            break;
        }
    }
    // Also reached when no head was found or selected: true means that the run was not broken off,
    // not that something was imported.
    return {true};
}
