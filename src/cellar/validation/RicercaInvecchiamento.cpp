/*
 * Folds the movement rows of one article and batch into a single string of forty characters. The
 * query delivers the rows newest first, and for each one the callback takes the event code from
 * the printed flags, lets slotDi turn it into an offset and overwrites ten characters there. The
 * callback's return value decides whether the scan goes on.
 */
#include "cellar/validation/RicercaInvecchiamento.h"

#include "hostdb/ValoriHost.h"
#include "registers/StatoStampatoRegistri.h"

namespace {

// The position of the ageing event in the printed flags.
constexpr int kPosizioneStato = 9;

// The slot of an event code; -1 for none (0, 5 start of refinement, ...).
int slotDi(QChar codice) {
    switch (codice.unicode()) {
    case u'1':
        return InvecchiamentoPartita::kInizio;
    case u'2':
        return InvecchiamentoPartita::kSospensione;
    case u'3':
        return InvecchiamentoPartita::kRipresa;
    case u'4':
        return InvecchiamentoPartita::kFine;
    default:
        return -1;
    }
}

} // namespace

Lettura<QString> Ricerca_Inizio_Invecchiamento(const ContestoHost& contesto,
                                               const QString& articolo, const QString& partita) {
    QString date(4 * InvecchiamentoPartita::kLunghezzaSlot, u'0');
    const double numero = ValoriHost::numeroIniziale(partita);
    if (numero == 0)
        return {Esito::kTrovato, date};
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT dat_movimento, des_campo_libero6 FROM MG_MOVMAGR "
                       "WHERE Cod_Art = ? AND qta_campo_libero16 = ? "
                       "ORDER BY dat_movimento DESC, prg_movimento DESC, prg_movimento_riga DESC"),
        {articolo, numero}, [&date](const QSqlRecord& riga) {
            const QChar codice =
                StatoStampatoRegistri::daCampo(riga.value(1)).carattere(kPosizioneStato);
            const int slot = slotDi(codice);
            if (slot < 0)
                return true;
            // Padding with truncation makes the text exactly ten characters, so replace() never
            // shifts the later slots; an empty date text becomes ten zeros.
            const QString data =
                ValoriHost::testoData(riga.value(0))
                    .leftJustified(InvecchiamentoPartita::kLunghezzaSlot, u'0', true);
            date.replace(slot, InvecchiamentoPartita::kLunghezzaSlot, data);
            // False at a start ends the scan and keeps an earlier ageing cycle out: with codes 4,
            // 1, 4 newest first, the second 4 is not read.
            return slot != InvecchiamentoPartita::kInizio;
        });
    if (errore)
        return Lettura<QString>::fallita(QStringLiteral("Ricerca_Inizio_Invecchiamento"), errore,
                                         QString(4 * InvecchiamentoPartita::kLunghezzaSlot, u'0'));
    return {Esito::kTrovato, date};
}
