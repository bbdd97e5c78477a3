/*
 * Runs the excise register over a period: a movement passes two head filters, then its rows pass
 * the row filter and, if chosen, the user's question; a kept row is built, printed and handed to
 * the telematic files. The helpers created in Esamina_MG_MOVMAGT work on the same stato_, so the
 * order of calls carries data, such as the customer's country that the head filter leaves for the
 * row filter. A discard skips one head or row, while a stop or a database error ends the scan;
 * only the error leaves out the closing steps.
 */
#include "excise/register/ScansioneRegistroAccise.h"

#include "excise/telematic/EsportazioneRegistroAccise.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/DateInCifre.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

namespace {

QString giorno(const QDate& data) {
    return DateInCifre::aaaammgg(data);
}

// What the telematic files read of a printed row.
RigaRegistroAccise rigaPerIFile(const RigaMovimentoAccise& riga, const RigheRegistroAccise& righe) {
    RigaRegistroAccise r;
    r.dataMovimento = riga.dat_movimento;
    r.codiceArticolo = riga.articolo();
    // Stays optional, like colli, so the files can still tell Null from an empty text or 0; the
    // flags and the register reference lose that difference. Litres, pieces and format come from
    // the line just built, not from the movement row.
    r.causale = riga.Cod_Caumag;
    r.statoStampato = riga.des_campo_libero6.value_or(QString());
    r.rifRegistro = riga.des_campo_libero3.value_or(QString());
    r.quantitaMerce = riga.Qta_Merce;
    r.colli = riga.num_colli;
    r.litri = righe.quantita.litri;
    r.pezzi = righe.quantita.base;
    r.formato = righe.quantita.formato;
    return r;
}

} // namespace

ScansioneRegistroAccise::ScansioneRegistroAccise(
    CacheLetture& cache, AliquoteAccise& aliquote, const ParametriAccise& parametri,
    StatoRegistroAccise& stato, const SceltaRegistroAccise& scelta,
    const ListaCategorieAccise& categorie, Dialoghi& dialoghi,
    std::function<void(const QString&)> log, StampaRegistroAccise& stampa,
    RichiestaAccisaRientro chiediAccisaRientro)
    : cache_(cache), aliquote_(aliquote), parametri_(parametri), stato_(stato), scelta_(scelta),
      categorie_(categorie), dialoghi_(dialoghi), log_(std::move(log)), stampa_(stampa),
      chiediAccisaRientro_(std::move(chiediAccisaRientro)) {}

void ScansioneRegistroAccise::A_Scelta(qint16& giudizio, const TestaMovimentoAccise& testa,
                                       const RigaMovimentoAccise& riga) {
    // A failed read is only reported: the question is still asked, with whatever text came back.
    const auto movimento = Prepara_Riga_Movimento(cache_, stato_, testa, riga, 3);
    if (movimento.errore())
        riporta(cache_.contesto(), movimento.fallimento);
    switch (dialoghi_.domandaSiNoAnnulla(
        movimento.valore + QStringLiteral(" Vuoi includerlo nella Elaborazione? "),
        QStringLiteral("Selezione movimenti da trattare"), Dialoghi::Icona::Nessuna)) {
    case Dialoghi::Risposta::Annulla:
        giudizio = kFerma;
        break;
    case Dialoghi::Risposta::No:
        giudizio = kScarta;
        break;
    case Dialoghi::Risposta::Si:
        giudizio = kTieni;
        break;
    }
}

EsitoScansioneAccise ScansioneRegistroAccise::Esamina_MG_MOVMAGT() {
    // The reset comes before the helpers below are built. An empty UltimaData means that no day is
    // open yet, and Num_Opz at 0 that the opening balance is still to be printed.
    stato_.PMovMag = 0;
    stato_.Num_Opz = 0;
    stato_.Num_Rec = 0;
    stato_.N_Rec_F = 0;
    stato_.N_Rec_C = 0;
    stato_.UltimaData.clear();
    stato_.Sel_Sogg_Accisa = 5;

    EsportazioneRegistroAccise esporta(
        cache_, parametri_, stato_, dialoghi_,
        {scelta_.titolo, scelta_.interchange, giorno(scelta_.dal), scelta_.nomeDbAzienda}, log_);
    SelezioneRegistroAccise selezione(cache_, aliquote_, stato_, scelta_, categorie_, dialoghi_,
                                      log_);
    LineaRegistroAccise linea(cache_, stato_, scelta_, dialoghi_, chiediAccisaRientro_);
    EsitoScansioneAccise esito;

    const auto movimento = [&](const MovimentoAccise& m) {
        stato_.Totali_Operazione[2] = Importo();
        // A failed read is shown as it comes back; kErroreDb ends the scan.
        const auto giudizio = [&](const Lettura<qint16>& g) {
            if (g.errore())
                riporta(cache_.contesto(), g.fallimento);
            return g.valore;
        };
        // Filtra_Causale_Testata goes first because it fills the country fields of stato_ that
        // Filtra_Testata_Movimenti judges. A failed country read comes back as kTieni, so it is
        // shown and the head goes on.
        qint16 testata = giudizio(selezione.Filtra_Causale_Testata(m.testa));
        if (testata == kTieni)
            testata = giudizio(selezione.Filtra_Testata_Movimenti(m.testa));
        if (testata == Esito::kErroreDb) {
            esito.erroreDb = true;
            return false;
        }
        if (testata == kFerma) {
            esito.fermata = true;
            return false;
        }
        if (testata == kScarta)
            return true;
        int accettate = 0;
        // A copy, as m is const and Filtra_Movimenti may fill in Null flags.
        for (RigaMovimentoAccise riga : m.righe) {
            bool azzerata = false;
            qint16 giudizioRiga = giudizio(selezione.Filtra_Movimenti(m.testa, riga, azzerata));
            // Collected before the verdict is looked at, so the filled flags of a discarded row
            // are noted too.
            if (azzerata)
                esito.marche.flagsAzzerati(riga);
            // With Rettifica at 1, Filtra_Movimenti has already asked the user about the row, so
            // no second question follows.
            if (giudizioRiga == kTieni && scelta_.aScelta && stato_.Rettifica == 0)
                A_Scelta(giudizioRiga, m.testa, riga);
            if (giudizioRiga == kScarta)
                continue;
            if (giudizioRiga != kTieni) {
                esito.erroreDb = giudizioRiga == Esito::kErroreDb;
                esito.fermata = giudizioRiga == kFerma;
                esporta.interrompiMovimento();
                return false;
            }
            // The days are compared as texts. At the first kept row UltimaData is empty, so the
            // day is opened without a separator before it.
            if (giorno(riga.dat_movimento) > stato_.UltimaData) {
                if (!stato_.UltimaData.isEmpty())
                    stampa_.separatoreGiorno();
                esporta.cambioGiorno(riga.dat_movimento);
            }
            ++accettate;
            if (stampa_.mostraMovimentoInEsame())
                stampa_.movimentoInEsame(
                    Prepara_Riga_Movimento(cache_, stato_, m.testa, riga, 0).valore);
            // Counts kept rows, not rows read: if the first two are discarded, the third one
            // exports the head and has the customer's excise code checked.
            if (accettate == 1) {
                PartiMovimento parti;
                riporta(cache_.contesto(), esporta.primaRigaMovimento(m.testa, parti));
                if (esporta.codiceAccisaCliente(parti) == 1) {
                    esito.fermata = true;
                    esporta.interrompiMovimento();
                    return false;
                }
            }
            if (stato_.Num_Opz == 0)
                stampa_.saldoPrecedente(stato_.Cauzione_Ult_Stampa);
            // The failures of each step shown before what follows: the second may ask the duty
            // of a return.
            RigheRegistroAccise righe = linea.iniziaRiga(riga);
            riporta(cache_.contesto(), righe.fallimenti);
            righe = linea.Prepara_Riga_RAcc(m.testa, riga, std::move(righe));
            riporta(cache_.contesto(), righe.fallimenti);
            stampa_.rigaRegistro(righe);
            ++stato_.Pr_Righe;
            esporta.rigaStampata(m.testa, rigaPerIFile(riga, righe));
            if (scelta_.definitiva())
                esito.marche.Aggiorna_Stato_movimento(riga, stato_, parametri_);
        }
        esporta.fineMovimento();
        return true;
    };
    const DbError errore =
        scorriMovimentiAccise(cache_.contesto().azienda, scelta_.dal, scelta_.al, movimento);
    if (!errore.ok()) {
        riporta(cache_.contesto(), Fallimento{QStringLiteral("Esamina_MG_MOVMAGT"), errore});
        esito.erroreDb = true;
    }
    // A stop by the user or the selection does not return here: the rows already printed still get
    // their last separator and fineEsecuzione.
    if (esito.erroreDb) {
        esporta.chiudiFile();
        return esito;
    }

    if (!stato_.UltimaData.isEmpty()) {
        stampa_.separatoreGiorno();
        esporta.fineScansione();
    }
    esito.progressivoInterchange = esporta.fineEsecuzione(
        scelta_.nomeInterchange, scelta_.mmggInterchange,
        sitoInterchange(parametri_, scelta_.tuttiIDepositi, scelta_.codDepSel),
        scelta_.definitiva());
    return esito;
}
