/*
 * Marks the selected olive loads as resold on their rows and then tells the user which sales
 * document to issue. Cmd_Vendita_Click asks for confirmation, checks that there is a selection,
 * and writes the marked rows in one transaction. The list lines are unmarked and closed after the
 * commit, and every way out except a failure names the control to focus.
 */
#include "milling/workbench/RivenditaOlive.h"

#include "core/Formattazione.h"
#include "hostdb/RigaCaricoOlive.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/StatoStampatoRegistri.h"


namespace Molitura {

namespace {

constexpr int kPosizioneRivendita = 15;
const QString kRoutineVenditaOlive = QStringLiteral("Cmd_Vendita_Click");

const QString kAggiornaStato =
    QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento = ? AND "
                   "prg_movimento_riga = ?");

} // namespace

EsitoRivendita Cmd_Vendita_Click(const ContestoHost& host, const StatoMolitura& stato,
                                 const PannelloMolitura& pannello, QList<RigaListaDoc>& righe,
                                 bool rigaCorrente, const QString& titolo) {
    EsitoRivendita esito;
    if (!host.dialoghi.domandaSiNo(kDomandaRivendita, Dialoghi::kTitoloPredefinito,
                                   Dialoghi::Icona::Nessuna)) {
        esito.fuoco = QStringLiteral("Conferma");
        return esito;
    }
    // An empty selection count with no current line is taken as an empty list and sends the user
    // back to the search; with a current line the next test answers instead.
    if (stato.Totale_Righe == 0 && !rigaCorrente) {
        host.dialoghi.informazione(kListaVuota, titolo);
        esito.fuoco = QStringLiteral("Ricerca_Pesate");
        return esito;
    }
    const bool segnate =
        std::any_of(righe.cbegin(), righe.cend(), [](const auto& r) { return r.selezionata(); });
    // Both are needed: the movement last selected can still be set after its line has been
    // unmarked.
    if (stato.Movimento_Sel == 0 || !segnate) {
        host.dialoghi.informazione(kNessunDocumentoSelezionato, titolo);
        esito.fuoco = QStringLiteral("ListaDoc");
        return esito;
    }

    // Every marked row is written, or none: the failure is shown after the rollback.
    std::optional<Fallimento> fallimento;
    {
        // Leaving this block without conferma rolls back the rows already written, so a failure on
        // the third row also undoes the first two.
        Transazione transazione(host.azienda);
        fallimento = Fallimento::seErrore(kRoutineVenditaOlive, transazione.errore());
        for (int i = static_cast<int>(righe.size()) - 1; i >= 0 && !fallimento; --i) {
            const RigaListaDoc& riga = righe[i];
            if (!riga.selezionata())
                continue;
            const auto letta = Leggi_MG_MOVMAGR(host, riga.movimento, riga.riga);
            if (letta.errore()) {
                fallimento = letta.fallimento;
                break;
            }
            // A missing row stops the whole resale instead of being skipped, since the final
            // message speaks of the total of the selection.
            if (!letta.trovato()) {
                fallimento = Fallimento{kRoutineVenditaOlive,
                                        DbError::nessunaRiga(QStringLiteral("Riga ") +
                                                                 QString::number(riga.riga) +
                                                                 QStringLiteral(" del movimento ") +
                                                                 QString::number(riga.movimento) +
                                                                 QStringLiteral(" non trovata"),
                                                             QString::number(Esito::kNonTrovato))};
                break;
            }
            // The stored flags are read first and one position is changed, so the marks of the
            // registers survive: fifteen "0" become fourteen "0" and a final "1". A Null column
            // starts from an empty string.
            StatoStampatoRegistri flag(letta.valore.libero6.value_or(QString()));
            flag.imposta(kPosizioneRivendita, u'1');
            fallimento = Fallimento::seErrore(
                kRoutineVenditaOlive,
                host.azienda.esegui(kAggiornaStato, {flag.testo(), riga.movimento, riga.riga})
                    .errore);
        }
        if (!fallimento)
            fallimento = Fallimento::seErrore(kRoutineVenditaOlive, transazione.conferma());
    }
    // After a failure the lines keep their marks, so the same selection can be tried again.
    if (!riporta(host, fallimento))
        return esito;

    for (RigaListaDoc& riga : righe) {
        if (!riga.selezionata())
            continue;
        // The mark is removed and position 121 set, so chiusa() holds for these lines and
        // Cmd_Tutti_Click in deferred invoicing passes over them.
        riga.segna(false);
        riga.chiudi();
    }
    host.dialoghi.informazione(
        QStringLiteral("Emettere Documento di Vendita di Olive con codice <") +
            pannello.Molitura[11].testo + QStringLiteral("> per un totale di Kg. <") +
            pannello.Kg_Olive + QStringLiteral("> Non destinate alla molitura"),
        titolo);
    esito.rivendute = true;
    esito.fuoco = QStringLiteral("ListaDoc");
    return esito;
}

} // namespace Molitura
