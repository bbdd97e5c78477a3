/*
 * Handles the marking of olive loads in the list and keeps the count, the document numbers and the
 * total in step with the marks. A click goes through Controlla_Righe_Selezionate, which tests the
 * line against its row and the other marked lines before changing its mark; Cmd_Tutti_Click
 * extends the first marked line to the lines like it, and Cmd_Tutti_Conferma lets the user drop a
 * multiple selection. Calcola_Tot_Olive recounts from the marks each time and stores the count in
 * StatoMolitura, where the other steps read it. The EsitoSelezione returned tells the window what
 * to fill, clear and focus.
 */
#include "milling/workbench/SelezioneCarichi.h"

#include "hostdb/RigaCaricoOlive.h"
#include "hostdb/ValoriHost.h"
#include "milling/workbench/PulisciCampi.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QStringList>

namespace Molitura {

namespace {

const QString kGiaFatturata =
    QStringLiteral("La partita selezionata risulta già fatturata. Impossibile elaborarla di nuovo");
const QString kTipiDiversi = QStringLiteral(
    "Non è consentito selezionare pesate riferite a diverse Tipologie di <Documento di Carico>");
const QString kOliveDiverse =
    QStringLiteral("Non è consentito selezionare pesate riferite a diverse tipologie di <Olive>");
const QString kClientiDiversi =
    QStringLiteral("Non è consentito selezionare pesate riferite a clienti diversi");
const QString kNessunaRiga = QStringLiteral("Occorre selezionare almeno una riga");

bool senzaSansaAcqua(const QString& tipo) {
    static const QStringList tipi{QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("TG1"),
                                  QStringLiteral("TG2")};
    return tipi.contains(tipo);
}

QString fuocoDopoSelezione(qint16 variante) {
    return variante == 1 ? QStringLiteral("DT_5") : QStringLiteral("Molitura_0");
}

// Reads Totale_Righe, so it has to run after Calcola_Tot_Olive: the two controls are open while no
// load is counted and closed from the first one on.
void apriSecondoConteggio(const StatoMolitura& stato, PannelloMolitura& pannello) {
    const bool nessuno = stato.Totale_Righe == 0;
    pannello.Cmd_Par_aperto = nessuno;
    pannello.Molitura[11].aperto = nessuno;
}

} // namespace

// Field 11 is left alone, as is Kg_Olive; a caller that needs them emptied must do it itself.
void svuotaCampiCarico(PannelloMolitura& pannello) {
    pannello.Conferma_aperto = false;
    pannello.Cmd_Vendita_aperto = false;
    for (size_t i = 0; i <= 9; ++i)
        pannello.Molitura[i].testo.clear();
    pannello.Resa.clear();
    for (const size_t i : {26, 27, 28, 34, 37})
        pannello.Molitura[i].testo.clear();
}

double Calcola_Tot_Olive(const QList<RigaListaDoc>& righe, int indice, double kg, bool contata,
                         StatoMolitura& stato) {
    qint16 conteggio = 0;
    QStringList documenti;
    double totale = kg;
    for (int i = static_cast<int>(righe.size()) - 1; i >= 0; --i) {
        const RigaListaDoc& r = righe[i];
        if (i == indice) {
            if (contata) {
                ++conteggio;
                documenti << r.numeroDocumento();
            }
            continue;
        }
        if (!r.selezionata())
            continue;
        ++conteggio;
        documenti << r.numeroDocumento();
        totale += r.kg;
    }
    stato.Totale_Righe = conteggio;
    stato.Documenti_Selezionati = documenti.join(u'/');
    return totale;
}

EsitoSelezione Controlla_Righe_Selezionate(const ContestoHost& host, StatoMolitura& stato,
                                           PannelloMolitura& pannello, QList<RigaListaDoc>& righe,
                                           int indice, qint16 variante, const QString& titolo) {
    EsitoSelezione esito;
    if (indice < 0 || indice >= righe.size())
        return esito;
    RigaListaDoc& cliccata = righe[indice];
    // The row is read again at each click, because the load may have been processed or invoiced
    // since the list was filled. A row not found leaves both flags below false.
    const auto letta = Leggi_MG_MOVMAGR(host, cliccata.movimento, cliccata.riga);
    if (letta.errore())
        riporta(host, letta.fallimento);
    const bool elaborata =
        letta.trovato() && letta.valore.libero1 && !letta.valore.libero1->trimmed().isEmpty();
    // The invoiced flag is character 30, index 29; the length test keeps at() within the string.
    const bool fatturata = letta.trovato() && letta.valore.libero3 &&
                           letta.valore.libero3->size() >= 30 &&
                           letta.valore.libero3->at(29) == u'1';

    if (variante == 1 && fatturata) {
        host.dialoghi.informazione(kGiaFatturata, titolo);
        cliccata.segna(false);
        return esito;
    }
    if (variante == 0 && elaborata) {
        stato.Movimento_Sel = cliccata.movimento;
        stato.Riga_Movimento_Sel = cliccata.riga;
        esito.esito = 1;
        // A processed load is counted with 0 kg and its mark is left as it is. The returned total
        // is not used; the call is made for the count and document numbers it stores.
        Calcola_Tot_Olive(righe, indice, 0, true, stato);
        apriSecondoConteggio(stato, pannello);
        svuotaCampiCarico(pannello);
        esito.fuoco = QStringLiteral("ListaDoc");
        // The comparison by address leaves out the clicked line itself. The panel is filled with
        // this load only when no other line is marked, so it does not replace the data of a
        // selection in progress.
        const bool altreSegnate = std::any_of(righe.cbegin(), righe.cend(), [&](const auto& r) {
            return r.selezionata() && &r != &cliccata;
        });
        if (!altreSegnate) {
            esito.pannello = EsitoSelezione::Pannello::Riempi;
            esito.linea = cliccata.testo();
            esito.indice = indice;
        }
        return esito;
    }

    // A click flips the mark. When it is being removed kg is 0, so the total covers the remaining
    // lines.
    const bool seleziona = !cliccata.selezionata();
    const double kg = seleziona ? cliccata.kg : 0.0;
    if (seleziona) {
        // The new line must match every marked one in document type and olive article, and in
        // party too when Tipo_Conto is 2. The first mismatch returns before the mark or the
        // selected movement changes. Removing a mark needs no such test.
        for (int i = static_cast<int>(righe.size()) - 1; i >= 0; --i) {
            const RigaListaDoc& r = righe[i];
            if (i == indice || !r.selezionata())
                continue;
            QString rifiuto;
            if (r.tipoDocumento != cliccata.tipoDocumento)
                rifiuto = kTipiDiversi;
            else if (r.articolo != cliccata.articolo)
                rifiuto = kOliveDiverse;
            else if (r.cliente != cliccata.cliente && stato.Tipo_Conto == 2)
                rifiuto = kClientiDiversi;
            if (rifiuto.isEmpty())
                continue;
            host.dialoghi.informazione(rifiuto, titolo);
            esito.esito = 1;
            return esito;
        }
    }

    stato.Movimento_Sel = cliccata.movimento;
    stato.Riga_Movimento_Sel = cliccata.riga;
    // The mark is written before conTotale copies the line, so the copy carries the new state.
    cliccata.segna(seleziona);
    const double totale = Calcola_Tot_Olive(righe, indice, kg, seleziona, stato);
    apriSecondoConteggio(stato, pannello);
    // The sum is rebuilt from the marks, not reduced by subtraction, so an empty selection gives
    // exactly 0. Marked loads without kilograms also end here.
    if (totale == 0) {
        svuotaCampiCarico(pannello);
        esito.pannello = EsitoSelezione::Pannello::Svuota;
        esito.fuoco = QStringLiteral("ListaDoc");
    } else {
        esito.pannello = EsitoSelezione::Pannello::Riempi;
        esito.linea = cliccata.conTotale(totale);
        esito.indice = indice;
        // A negative total still fills the panel but does not ask for the calculations.
        esito.calcoli = totale > 0;
        esito.fuoco = fuocoDopoSelezione(variante);
    }
    esito.spegniSansaAcqua = senzaSansaAcqua(cliccata.tipoDocumento);
    return esito;
}

EsitoSelezione Cmd_Tutti_Click(const ContestoHost& host, StatoMolitura& stato,
                               QList<RigaListaDoc>& righe, qint16 variante, const QString& titolo) {
    EsitoSelezione esito;
    const auto prima = std::find_if(righe.cbegin(), righe.cend(),
                                    [](const RigaListaDoc& r) { return r.selezionata(); });
    if (prima == righe.cend()) {
        host.dialoghi.informazione(kNessunaRiga, titolo);
        esito.fuoco = QStringLiteral("ListaDoc");
        return esito;
    }
    // Index and copy are taken before the loop: non-const access can detach a shared QList, and
    // the iterator would then no longer point into righe.
    const int indice = static_cast<int>(prima - righe.cbegin());
    const RigaListaDoc modello = *prima;
    for (RigaListaDoc& r : righe) {
        // In deferred invoicing each line not yet closed qualifies, and marking a marked one again
        // changes nothing. Otherwise the line must be unmarked and without oil, so processed loads
        // are not drawn in.
        const bool candidata = variante == 1 ? !r.chiusa() : (!r.selezionata() && r.senzaOlio());
        if (candidata && r.articolo == modello.articolo &&
            r.tipoDocumento == modello.tipoDocumento &&
            (stato.Tipo_Conto != 2 || r.cliente == modello.cliente))
            r.segna(true);
    }
    // The model line is passed as counted with its own kilograms and the newly marked ones are
    // added: 100 as model with 200 and 300 like it give 600 and a count of 3.
    const double totale = Calcola_Tot_Olive(righe, indice, modello.kg, true, stato);
    esito.pannello = EsitoSelezione::Pannello::Riempi;
    esito.linea = righe[indice].conTotale(totale);
    esito.indice = indice;
    esito.calcoli = true;
    esito.fuoco = fuocoDopoSelezione(variante);
    return esito;
}

void Cmd_Tutti_Conferma(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                        QList<RigaListaDoc>& righe) {
    // Needs the count and document numbers left by Calcola_Tot_Olive. A single load is not asked
    // about.
    if (stato.Totale_Righe <= 1)
        return;
    const QString domanda = QStringLiteral("Sono state selezionate n.<") +
                            QString::number(stato.Totale_Righe) +
                            QStringLiteral("> Lavorazioni del Cliente, riferite ai documenti <") +
                            stato.Documenti_Selezionati + QStringLiteral(">. Confermi ? ");
    if (host.dialoghi.domandaSiNo(domanda, kTitoloSelezioneMultipla, Dialoghi::Icona::Nessuna))
        return;
    // On No every mark goes, including the one the user had set before extending the selection.
    for (RigaListaDoc& r : righe)
        r.segna(false);
    stato.Totale_Righe = 0;
    Pulisci_Campi_Movimento(stato, pannello);
}

} // namespace Molitura
