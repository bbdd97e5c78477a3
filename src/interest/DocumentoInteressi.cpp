#include "interest/DocumentoInteressi.h"

#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/DuplicatiDocumento.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RegistrazioneDocumento.h"
#include "hostdocs/ScritturaVN_DOCUMENTO.h"
#include "hostdocs/ScrittureRigheVendita.h"
#include "hostdocs/TotaleDocumento.h"
#include "interest/LettureInteressi.h"
#include "interest/ScrittureMovimentoInteressi.h"
#include "interest/StoricoInteressi.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordParametri.h"

#include <QDate>
#include <QHash>
#include <QPair>

#include <algorithm>

namespace {

const QString kFuocoNumeroInteressi = QStringLiteral("Cal_Int_8");
const QString kRoutineConfermaInteressi = QStringLiteral("Conferma_Click");
const QString kDepositoInteressi = QStringLiteral("000");
const QString kAttivitaInteressi = QStringLiteral("01");

MessaggioInteressi alNumero(const QString& testo) {
    return MessaggioInteressi{testo, QString(), kFuocoNumeroInteressi};
}

QString parolaTipo(bool proForma) {
    return proForma ? QStringLiteral("Pro-Forma") : QString();
}

// The values of a run, fixed by the checks.
struct DocumentoDaGenerare {
    QString tipoDoc;
    QString gruppo;
    QString articolo;
    QString serie;
    QString data; // dd/mm/yyyy
    QString cliente;
    QString ivaCliente;
    TotaleDocumento totale;
};

qint16 annoInteressi(const QString& data) {
    return static_cast<qint16>(senzaBlanchi(data).right(4).toInt());
}

// Whether the number is taken; the failure of the check, unreported.
Lettura<bool> numeroGiaPresente(const ContestoHost& contesto, const DocumentoDaGenerare& d,
                                const QString& numero) {
    DuplicatiDocumento::ChiaveDocumento chiave;
    chiave.attivita = kAttivitaInteressi;
    chiave.anno = annoInteressi(d.data);
    chiave.gruppo = d.gruppo;
    chiave.deposito = kDepositoInteressi;
    chiave.serie = d.serie;
    chiave.numero = numero;
    chiave.latoParte = kCliente;
    const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto, chiave);
    if (letto.errore())
        return letto.fallitaCome<bool>();
    return {Esito::kTrovato, letto.trovato()};
}

QString messaggioDuplicato(const QString& numero, const DocumentoDaGenerare& d) {
    return QStringLiteral("Il Documento n.<") + numero + d.serie + QStringLiteral("> del <") +
           d.data + QStringLiteral("> è già presente su q/.Impossibile Proseguire.");
}

QString messaggioStoricoPieno(const ScadenzaInteressi& s) {
    return QStringLiteral("La scadenza del ") + s.dataScadenza +
           QStringLiteral(" della fattura n. ") + senzaBlanchi(s.numeroFattura) +
           QStringLiteral(" ha già quattro addebiti di interessi nello storico: escluderla dal "
                          "calcolo o addebitarla su fattura pro-forma.Impossibile Proseguire.");
}

QString messaggioGiaAddebitata(const ScadenzaInteressi& s) {
    return QStringLiteral("La scadenza del ") + s.dataScadenza +
           QStringLiteral(" della fattura n. ") + senzaBlanchi(s.numeroFattura) +
           QStringLiteral(" ha già un addebito di interessi per gli stessi giorni: ripetere la "
                          "ricerca e ricalcolare la scadenza. Impossibile Proseguire.");
}

// The days of delay a line charges, gia + 1 to gia + ora: the window took gia off as already
// charged.
struct GiorniAddebito {
    qint64 gia = 0;
    qint64 ora = 0;

    // Whether a history charging days 1 to addebitati meets them.
    bool incontra(qint64 addebitati) const {
        return ora > 0 && gia + ora > 0 && addebitati > std::max<qint64>(gia, 0);
    }
};

GiorniAddebito giorniAddebito(const ScadenzaInteressi& s) {
    const qint64 ora = giorniDelCampo(s.giorniCalcolati);
    return {giorniDelCampo(s.giorniTotali) - ora, ora};
}

// The checks of step 6; nullopt when the document can be generated, or after a database error
// with its failure in fallimento.
std::optional<MessaggioInteressi> controllaDocumento(const ContestoHost& contesto,
                                                     const CampiInteressi& campi,
                                                     const ModelloScadenze& modello,
                                                     const QList<int>& righe, bool proForma,
                                                     bool numeroProposto, DocumentoDaGenerare& d,
                                                     std::optional<Fallimento>& fallimento) {
    const auto fallito = [&](const Fallimento& f) -> std::optional<MessaggioInteressi> {
        fallimento = f;
        return std::nullopt;
    };
    const auto& p = campi.parametri.valori;
    d.articolo = proForma && !p[ParametriInteressi::kArticoloProForma].isEmpty()
                     ? p[ParametriInteressi::kArticoloProForma]
                     : p[ParametriInteressi::kArticoloFattura];
    d.articolo = senzaBlanchi(d.articolo);
    d.tipoDoc = campi.Tipo_Doc_Interessi;
    d.serie = senzaBlanchi(campi.Cal_Int[9]);
    d.data = senzaBlanchi(campi.DT[1]);
    d.cliente = senzaBlanchi(campi.Cal_Int[0]);
    if (d.articolo.isEmpty())
        return alNumero(QStringLiteral("non è codificato l'articolo da utilizzare per la generare "
                                       "il documento. Impossibile proseguire."));
    const auto descrizione = Leggi_MG_ArtBase(contesto, d.articolo, 0);
    if (descrizione.errore())
        return fallito(descrizione.fallimento);
    if (!descrizione.trovato())
        return alNumero(QStringLiteral("L'articolo <") + d.articolo +
                        QStringLiteral("> non esiste nell'anagrafica articoli. Impossibile "
                                       "generare il documento"));
    const auto conto = Leggi_MG_ArtBase(contesto, d.articolo, 15);
    if (conto.errore())
        return fallito(conto.fallimento);
    if (senzaBlanchi(conto.valore.toString()).isEmpty())
        return alNumero(QStringLiteral("l'articolo <") + d.articolo +
                        QStringLiteral("> non ha la contropartita dei ricavi. Impossibile "
                                       "generare il documento"));
    const auto totale = Calcola_Totale_Documento(contesto, campi.Cal_Int[7], d.cliente, d.articolo);
    if (!totale.totale) {
        if (totale.fallimento)
            return fallito(*totale.fallimento);
        return alNumero(totale.errore + QStringLiteral(".Impossibile Proseguire."));
    }
    d.totale = *totale.totale;
    const auto gruppo = Leggi_MG_TIPODOC(contesto, 6, d.tipoDoc);
    if (gruppo.errore())
        return fallito(gruppo.fallimento);
    d.gruppo = gruppo.valore;
    static const QStringList ammessi{QStringLiteral("FAV"), QStringLiteral("FPV"),
                                     QStringLiteral("BLV"), QStringLiteral("RFV")};
    if (!ammessi.contains(d.gruppo))
        return alNumero(QStringLiteral("Il tipo documento n.<") + d.tipoDoc +
                        QStringLiteral("> non è ammesso.Impossibile Proseguire."));
    const QString numero = senzaBlanchi(campi.Cal_Int[8]);
    if (static_cast<qint64>(ConversioniNumeriche::numeroIniziale(numero)) == 0)
        return alNumero(
            QStringLiteral("Occorre indicare il numero del Documento sui Movimenti da Generare"));
    // A proposed number is checked under the numbering lock, once proposed again.
    if (!numeroProposto) {
        const auto presente = numeroGiaPresente(contesto, d, numero);
        if (presente.errore())
            return fallito(presente.fallimento);
        if (presente.valore)
            return alNumero(messaggioDuplicato(numero, d));
    }
    const auto pagamento = Leggi_CO_CLIFOR(contesto, d.cliente, 10, kCliente);
    if (pagamento.errore())
        return fallito(pagamento.fallimento);
    if (p[ParametriInteressi::kPagamentoDocumenti].isEmpty() && pagamento.valore.isEmpty())
        return alNumero(QStringLiteral("Attenzione il Cliente <") + d.cliente +
                        QStringLiteral("> non ha il codice di pagamento. Impossibile Proseguire."));
    const auto iva = Leggi_CO_CLIFOR(contesto, d.cliente, 19, kCliente);
    if (iva.errore())
        return fallito(iva.fallimento);
    d.ivaCliente = iva.valore;
    // A full history would record no further charge: the invoice is refused.
    if (!proForma) {
        for (const int indice : righe) {
            const ScadenzaInteressi& s = modello.riga(indice);
            const auto letta =
                LettureInteressi::Leggi_CO_SCADENZE(contesto, 0, s.prgDocumento, s.numRiga);
            if (letta.errore())
                return fallito(letta.fallimento);
            if (letta.valore.storico.size() >= kLunghezzaStoricoPieno)
                return alNumero(messaggioStoricoPieno(s));
        }
    }
    return std::nullopt;
}

// What a writer gave after those before it: its flag and message, and the failures of all of
// them in order.
EsitoScrittura seguito(const EsitoScrittura& prima, const EsitoScrittura& seguente) {
    return EsitoScrittura(seguente).anteponi(prima.Fallimenti);
}

// The article row and the two description rows of the line split into lavoro, numbered on from
// contatoreRighe, up to the first refused; the writers' failures in order, unreported.
EsitoScrittura scriviRigheScadenzaInteressi(const ContestoHost& contesto,
                                            const DocumentoDaGenerare& d,
                                            const CampiInteressi& lavoro, qint32 movimento,
                                            qint16& contatoreRighe) {
    const QString descrizioni[] = {
        QString(),
        QStringLiteral("- Scadenza del ") + lavoro.Cal_Int[10] + QStringLiteral(" di Euro ") +
            lavoro.Cal_Int[1] + QStringLiteral(" su fattura n. ") + lavoro.Cal_Int[11] +
            QStringLiteral(" del ") + lavoro.Cal_Int[12],
        QStringLiteral("- Numero giorni di ritardato pagamento al ") + lavoro.DT[2] +
            QStringLiteral(": ") + lavoro.Cal_Int[4] +
            QStringLiteral(". Tasso di Interesse applicato:") + lavoro.Cal_Int[5] + u'%'};
    EsitoScrittura esito;
    for (qint16 tipo = 1; tipo <= 3 && esito.Salta == 0; ++tipo) {
        Dati_Riga_Movimento riga;
        riga.Tipo_Riga = tipo;
        riga.Cod_Tipodoc = d.tipoDoc;
        riga.Cod_Art = tipo == 1 ? d.articolo : QString();
        riga.Prg_Movimento = movimento;
        riga.Num_Riga = ++contatoreRighe;
        riga.Data_Doc = d.data;
        riga.Quantita = QStringLiteral("1");
        riga.Descrizione = descrizioni[tipo - 1];
        riga.Attivita = kAttivitaInteressi;
        riga.Deposito = kDepositoInteressi;
        riga.Prezzo = tipo == 1 ? lavoro.Cal_Int[6] : QString();
        esito = seguito(esito, InteressiMora::INSERT_MG_MOVMAGR(contesto, riga));
    }
    return esito;
}

// The days appended by this run to each instalment's history, by document and row.
using GiorniAccodati = QHash<QPair<qint32, qint16>, qint64>;

// Appends voce to the history of the instalment, read again under its lock. Gives the failure,
// unreported; false with rifiuto set when the history is full or when, apart from this run's
// own entries, it charges any of the days the line calculated.
Lettura<bool> accodaStoricoInteressi(const ContestoHost& contesto, const ScadenzaInteressi& s,
                                     const QString& voce, GiorniAccodati& accodati,
                                     std::optional<MessaggioInteressi>& rifiuto) {
    const QString routine = QStringLiteral("AGGIORNA_CO_SCADENZE");
    if (const DbError e = contesto.azienda.bloccaRisorsa(
            QStringLiteral("CO_SCADENZE:%1:%2").arg(s.prgDocumento).arg(s.numRiga)))
        return Lettura<bool>::fallita(routine, e);
    const auto letta = LettureInteressi::Leggi_CO_SCADENZE(contesto, 0, s.prgDocumento, s.numRiga);
    if (letta.errore())
        return letta.fallitaCome<bool>();
    if (!letta.trovato())
        return {Esito::kTrovato, true};
    if (letta.valore.storico.size() >= kLunghezzaStoricoPieno) {
        rifiuto = alNumero(messaggioStoricoPieno(s));
        return {Esito::kTrovato, false};
    }
    const auto chiave = qMakePair(s.prgDocumento, s.numRiga);
    const qint64 prima = leggiStoricoInteressi(letta.valore.storico).giorni;
    if (giorniAddebito(s).incontra(prima - accodati.value(chiave))) {
        rifiuto = alNumero(messaggioGiaAddebitata(s));
        return {Esito::kTrovato, false};
    }
    accodati[chiave] += leggiStoricoInteressi(letta.valore.storico + voce).giorni - prima;
    if (const DbError e = LettureInteressi::AGGIORNA_CO_SCADENZE(
            contesto.azienda, s.prgDocumento, s.numRiga, letta.valore.storico + voce))
        return Lettura<bool>::fallita(routine, e);
    return {Esito::kTrovato, true};
}

// The footer with its revenue, VAT and due-date rows; the writers' failures in order, unreported.
EsitoScrittura scriviPiedeInteressi(const ContestoHost& contesto, const DocumentoDaGenerare& d,
                                    qint32 movimento, const QDate& dataDocumento,
                                    const QString& pagamento) {
    Dati_Documento_Vendita piede;
    piede.Prg_Mov_Doc = movimento;
    piede.Cod_Cliente = d.cliente;
    piede.Dat_Documento = dataDocumento;
    piede.Cod_Iva_Documento = d.ivaCliente;
    piede.Cod_Tipo_Documento = d.tipoDoc;
    piede.Totale_Documento = d.totale.Totale_Documento;
    piede.Imponibile_Documento = d.totale.Imponibile_Documento;
    piede.Cod_Pagamento = pagamento;
    const EsitoScrittura documento = INSERT_VN_DOCUMENTO(contesto, piede);
    if (documento.Salta != 0)
        return documento;
    return seguito(documento, INSERT_Righe_Documento_Vendita(contesto, piede, d.articolo));
}

// The last calculation date of record "016" moves forward to dataCalcolo, that field alone,
// read and written under the record's lock. Gives the failure of the lock, the read (under
// kRoutineLeggiRegLutem) or the write, unreported.
Lettura<bool> aggiornaUltimoCalcoloInteressi(const ContestoHost& contesto,
                                             const QString& dataCalcolo) {
    if (const DbError e =
            contesto.azienda.bloccaRisorsa(QStringLiteral("XX_PAR_REGLUTEM:") + kRecordInteressi))
        return Lettura<bool>::fallita(kRoutineScriveRegLutem, e);
    VettoreParametri vettore{};
    QString densita;
    auto suite = contestoSuite(contesto);
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordInteressi, vettore, densita);
    if (letto.errore())
        return letto.fallitaCome<bool>(false);
    QString memorizzata = senzaBlanchi(vettore[8]);
    if (memorizzata == QStringLiteral("/  /"))
        memorizzata.clear();
    if (!letto.trovato() || dataRovesciata(dataCalcolo) <= dataRovesciata(memorizzata))
        return {Esito::kTrovato, true};
    if (const DbError e =
            Scrive_Campo_su_XX_PAR_REGLUTEM(contesto.azienda, kRecordInteressi, 9, dataCalcolo))
        return Lettura<bool>::fallita(kRoutineScriveRegLutem, e);
    return {Esito::kTrovato, true};
}

// Inside the posting of movement and number: per charged line its rows and its history entry
// (not for a pro-forma), then the footer and, for open items, the last calculation date. Salta
// 1 with rifiuto set, or after a failure; the failures in order, unreported, the posting going
// on after a row written with one.
EsitoScrittura scriviRigheInteressi(const ContestoHost& contesto, const DocumentoDaGenerare& d,
                                    const CampiInteressi& campi, ModelloScadenze& modello,
                                    const QList<int>& righe, bool proForma,
                                    const DocumentoPostato& postato,
                                    std::optional<MessaggioInteressi>& rifiuto) {
    EsitoScrittura scritte;
    // A step that gave no value: the whole skipped, its failure (if any) after the others.
    const auto fermate = [&scritte](const Lettura<bool>& passo) {
        scritte.Salta = 1;
        if (passo.errore())
            scritte.Fallimenti.push_back(passo.fallimento);
        return scritte;
    };
    CampiInteressi lavoro = campi;
    qint16 contatoreRighe = 0;
    GiorniAccodati accodati;
    for (const int indice : righe) {
        QString nessuno;
        Scorpora_Riga(lavoro, modello, indice, 1, 0, nessuno);
        if (!scritte.accoda(scriviRigheScadenzaInteressi(contesto, d, lavoro, postato.movimento,
                                                         contatoreRighe)))
            return scritte;
        if (proForma)
            continue;
        const QString voce = voceStoricoInteressi(
            lavoro.Cal_Int[4], QString::number(postato.numeroDocumento), d.serie, d.data);
        const auto accodato =
            accodaStoricoInteressi(contesto, modello.riga(indice), voce, accodati, rifiuto);
        if (accodato.errore() || !accodato.valore)
            return fermate(accodato);
    }
    if (!scritte.accoda(
            scriviPiedeInteressi(contesto, d, postato.movimento, CampoData::dataDelTesto(d.data),
                                 campi.parametri.valori[ParametriInteressi::kPagamentoDocumenti])))
        return scritte;
    if (campi.Tipo_Partite != 0)
        return scritte;
    const auto aggiornato = aggiornaUltimoCalcoloInteressi(contesto, senzaBlanchi(campi.DT[2]));
    if (aggiornato.errore() || !aggiornato.valore)
        return fermate(aggiornato);
    return scritte;
}

// Inside the caller's transaction: the number proposed again under the counter's lock (the
// proposal taken anew when another workstation posted it, a typed number kept), its duplicate
// check, then the document. numero is the number posted, or tried; false with rifiuto set, or
// after a failure. The failures of the reads, the writers and the posting in fallimenti, in the
// order they happened, unreported: a head read or a row that failed beside what was written
// leaves the document written all the same.
bool registraInteressi(const ContestoHost& contesto, const DocumentoDaGenerare& d,
                       const CampiInteressi& campi, ModelloScadenze& modello,
                       const QList<int>& righe, const RichiestaDocumentoInteressi& richiesta,
                       qint32& numero, std::optional<MessaggioInteressi>& rifiuto,
                       std::vector<Fallimento>& fallimenti) {
    const QDate dataDocumento = CampoData::dataDelTesto(d.data);
    RichiestaProposta proposta{d.tipoDoc, dataDocumento, d.serie, kDepositoInteressi};
    proposta.registroIvaPerFavScv = true;
    proposta.creaSerieMancante = true;
    // Typed number or not, the proposal takes the counter's lock: the duplicate check and the
    // posting of a number run on one workstation at a time.
    const auto nuovo = proponiNumeroDocumento(contesto, proposta);
    if (nuovo.errore()) {
        fallimenti.push_back(nuovo.fallimento);
        return false;
    }
    if (richiesta.numeroProposto && nuovo.trovato())
        numero = std::max(numero, nuovo.valore);
    const auto presente = numeroGiaPresente(contesto, d, QString::number(numero));
    if (presente.errore()) {
        fallimenti.push_back(presente.fallimento);
        return false;
    }
    if (presente.valore) {
        rifiuto = alNumero(messaggioDuplicato(QString::number(numero), d));
        return false;
    }

    RichiestaRegistrazione r;
    r.routine = kRoutineConfermaInteressi;
    r.proposta = proposta;
    r.numeroDocumento = numero;
    r.numeroProposto = false;
    r.documento = {d.gruppo, dataDocumento, kDepositoInteressi, d.serie};
    if (numeratoSuRegistroIva(d.gruppo)) {
        r.aggiornamento.serie = false;
        r.aggiornamento.registroIva = true;
        r.aggiornamento.tipoRegistro = tipoRegistroIva(d.gruppo);
    } else {
        r.aggiornamento.creaSerieMancante = false;
    }
    r.scriviTestata = [&](qint32 movimento, qint32 numeroDoc) {
        Dati_Testata_Movimento t;
        t.Cod_Tipodoc = d.tipoDoc;
        t.Cod_CliFor = d.cliente;
        t.Prg_Movimento = movimento;
        t.Gruppo = d.gruppo;
        t.Data_Doc = d.data;
        t.Num_Doc = QString::number(numeroDoc);
        t.Serie = d.serie;
        t.Attivita = kAttivitaInteressi;
        t.Deposito = kDepositoInteressi;
        t.Area = QStringLiteral("000");
        t.Valuta = QStringLiteral("000");
        t.Utente = QStringLiteral("uxem");
        t.Ora = richiesta.oraDocumento;
        t.Totale_Doc = d.totale.Totale_Documento.testo();
        t.Totale_Imp = d.totale.Imponibile_Documento.testo();
        return InteressiMora::INSERT_MG_MOVMAGT(contesto, t);
    };
    r.scriviRighe = [&](qint32 movimento, qint32 numeroDoc) {
        DocumentoPostato documento;
        documento.movimento = movimento;
        documento.numeroDocumento = numeroDoc;
        return scriviRigheInteressi(contesto, d, campi, modello, righe, richiesta.proForma,
                                    documento, rifiuto);
    };
    const auto postato = registraDocumento(contesto, r);
    fallimenti = postato.esito.Fallimenti;
    if (!postato.registrato())
        return false;
    numero = postato.numeroDocumento;
    return true;
}
} // namespace

std::optional<MessaggioInteressi> verificaTotaleInteressi(const CampiInteressi& campi) {
    const double totale = ConversioniNumeriche::numeroItaliano(campi.Cal_Int[7]).value_or(0);
    if (totale == 0)
        return MessaggioInteressi{
            QStringLiteral(
                "Il totale degli interessi calcolato è uguale a <0>; Impossibile Proseguire."),
            kTitoloTotaleFattura, QStringLiteral("Conferma")};
    const auto minimo = ConversioniNumeriche::numeroItaliano(
        campi.parametri.valori[ParametriInteressi::kValoreMinimo]);
    if (minimo && Arrotonda_Due_Decimali(*minimo) <= Arrotonda_Due_Decimali(totale))
        return std::nullopt;
    MessaggioInteressi sotto{QStringLiteral("Il totale degli interessi è minore del valore "
                                            "minimo consentito; Impossibile Proseguire."),
                             kTitoloTotaleFattura, QStringLiteral("Conferma")};
    if (!minimo)
        sotto.errore =
            Fallimento{kRoutineConfermaInteressi, DbError::tipoNonCorrispondente()}.testo();
    return sotto;
}

QString domandaGenerazione(const CampiInteressi& campi, bool proForma) {
    return QStringLiteral("Confermi la generazione del documento ") +
           (proForma ? QStringLiteral("Pro-Forma ") : QString()) + QStringLiteral("n. <") +
           senzaBlanchi(campi.Cal_Int[8]) + senzaBlanchi(campi.Cal_Int[9]) +
           QStringLiteral("> del <") + senzaBlanchi(campi.DT[1]) + u'>';
}

QList<int> righeDaAddebitare(const ModelloScadenze& modello) {
    QList<int> righe;
    for (int i = 0; i < modello.conteggio(); ++i) {
        const ScadenzaInteressi& s = modello.riga(i);
        if (!s.caricata() && s.valoreInteresse() != 0)
            righe << i;
    }
    return righe;
}

EsitoDocumentoInteressi generaDocumentoInteressi(const ContestoHost& contesto,
                                                 CampiInteressi& campi, ModelloScadenze& modello,
                                                 const RichiestaDocumentoInteressi& richiesta) {
    EsitoDocumentoInteressi esito;
    const QList<int> righe = righeDaAddebitare(modello);
    if (righe.isEmpty())
        return esito;
    QString rifiuto;
    Scorpora_Riga(campi, modello, righe.first(), 1, 0, rifiuto);

    DocumentoDaGenerare d;
    std::optional<Fallimento> fallimento;
    if (auto messaggio = controllaDocumento(contesto, campi, modello, righe, richiesta.proForma,
                                            richiesta.numeroProposto, d, fallimento)) {
        esito.messaggio = std::move(messaggio);
        return esito;
    }
    if (fallimento) {
        riporta(contesto, *fallimento);
        return esito;
    }

    qint32 numero =
        static_cast<qint32>(ConversioniNumeriche::numeroIniziale(senzaBlanchi(campi.Cal_Int[8])));
    std::optional<MessaggioInteressi> rifiutoPosting;
    std::vector<Fallimento> fallimenti;
    bool registrato = false;
    {
        Transazione transazione(contesto.azienda);
        if (!transazione.ok()) {
            fallimenti.push_back({kRoutineConfermaInteressi, transazione.errore()});
        } else if (registraInteressi(contesto, d, campi, modello, righe, richiesta, numero,
                                     rifiutoPosting, fallimenti)) {
            // A failed read of the head, or a row or the footer written with a failure, leaves
            // nothing: the document rolls back as a refused commit.
            const DbError confermata =
                fallimenti.empty() ? transazione.conferma() : DbError::transazioneAnnullata();
            if (confermata)
                fallimenti.push_back({kRoutineConfermaInteressi, confermata});
            registrato = confermata.ok();
        }
    }
    // After the rollback, before the window's message, in the order they happened.
    riporta(contesto, fallimenti);
    if (!registrato) {
        esito.messaggio =
            rifiutoPosting ? *rifiutoPosting
                           : alNumero(QStringLiteral("Il documento n. ") + QString::number(numero) +
                                      QStringLiteral(" non è stato generato"));
        return esito;
    }
    for (const int indice : righe)
        modello.modifica(indice, [](ScadenzaInteressi& s) { s.segno = QStringLiteral("X"); });
    Pulisci_Campi_Input(campi);
    campi.Cal_Int[7] = QStringLiteral("0");
    campi.Cal_Int[8] = QString::number(numero);
    esito.generato = true;
    esito.numero = numero;
    esito.messaggio = MessaggioInteressi{
        QStringLiteral("E' stato caricato il documento ") + parolaTipo(richiesta.proForma) +
            QStringLiteral(" n. <") + QString::number(numero) + d.serie +
            QStringLiteral("> del <") + d.data + QStringLiteral(">."),
        kTitoloDocumentoCaricato, QStringLiteral("ListaDoc")};
    return esito;
}
