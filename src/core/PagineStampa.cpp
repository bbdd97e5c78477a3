/*
 * Lays out a table print as lines sent one at a time to the device. apri fills the heading slots
 * and resets the counters, then scriviRiga counts down the rows left and calls intestazione when
 * none remain. On a text file the countdown only triggers the titles, once. Every line goes
 * through scrivi, which reports a device error and makes the callers stop with false.
 */
#include "core/PagineStampa.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

namespace {

// Rows of a page besides the heading lines and the margins.
constexpr int kRigheDiServizio = 4;
constexpr int kSlotFoglio = 2;
constexpr int kSlotTitoli = 6;
constexpr int kSlotRegola = 5;
constexpr int kSlotSottotitoli = 8;

} // namespace

// For a width of 132 this is 4 characters, 110 blanks and the 18 of kFoglio. Below 22 there are no
// blanks and the line is longer than the width.
QString PagineStampa::rigaFoglio(int larghezza) {
    return QStringLiteral("=== ") + QString(larghezza - 4 - kFoglio.size(), u' ') + kFoglio;
}

PagineStampa::Slot PagineStampa::slotTestata(const TestataTabella& t, bool file) {
    Slot slot;
    slot[kSlotRegola] = t.regola;
    slot[kSlotTitoli] = t.titoli;
    slot[kSlotSottotitoli] = t.sottotitoli;
    if (file)
        return slot;
    // At a width of 132 the text is padded or cut to 131 characters and the closing one takes the
    // last place. The second titles are left as given.
    if (!t.chiusura.isNull()) {
        const int corpo = t.larghezza - 1;
        slot[kSlotRegola] = t.regola.leftJustified(corpo, u'-', true) + t.chiusura;
        slot[kSlotTitoli] = t.titoli.leftJustified(corpo, u' ', true) + t.chiusura;
    }
    slot[1] = QString(t.larghezza, u'=');
    slot[kSlotFoglio] = rigaFoglio(t.larghezza);
    slot[3] = slot[1];
    slot[4] = t.titolo;
    return slot;
}

bool PagineStampa::apri(const TestataTabella& testata, qint16 dispositivo) {
    slot_ = slotTestata(testata, dispositivo == Dispositivo::File);
    routineIntestazione_ = testata.routineIntestazione;
    return apri(dispositivo, testata.nomeFile, static_cast<qint16>(testata.larghezza));
}

bool PagineStampa::apri(qint16 dispositivo, const QString& nomeFile, qint16 larghezza) {
    StatoDispositivo& d = stato_.dispositivo;
    d.Nome_File_Stampa = nomeFile;
    d.Dispositivo_Stampa = dispositivo;
    dispositivo_ = dispositivo;
    // With no rows left, the first scriviRiga writes the heading, or the titles on a text file.
    righeRestanti_ = 0;
    pagina_ = 0;
    primaPagina_ = false;
    return Init_Dispositivo(stato_, larghezza) != -1;
}

bool PagineStampa::scriviRiga(const QString& linea) {
    // On a text file nothing refills the counter, so it stays below zero and primaPagina_ alone
    // keeps the titles from being repeated.
    if (--righeRestanti_ < 0) {
        if (dispositivo_ == Dispositivo::File) {
            if (!primaPagina_) {
                primaPagina_ = true;
                if (!scrivi(slot_[kSlotTitoli]))
                    return false;
            }
        } else {
            if (!intestazione())
                return false;
            // intestazione() has just set the counter anew, so the line about to be written is
            // taken off again.
            --righeRestanti_;
        }
    }
    return scrivi(linea);
}

bool PagineStampa::chiudi() {
    return chiudi_dispositivo(stato_);
}

bool PagineStampa::intestazione() {
    ++pagina_;
    QString& foglio = slot_[kSlotFoglio];
    // The digits start 8 characters from the end, before " ===". They are overwritten in place at
    // each page: page 12 gives 0012 and page 10000 gives 0000. A slot shorter than 8 characters is
    // left as it is.
    const qsizetype posizione = foglio.size() - 8;
    if (posizione >= 0)
        foglio.replace(posizione, 4, QStringLiteral("%1").arg(pagina_ % 10000, 4, 10, QChar(u'0')));
    // Only the printer is asked for a new page, and not before the first heading; on the viewer
    // the headings simply follow the lines.
    if (dispositivo_ == Dispositivo::Stampa) {
        if (primaPagina_) {
            if (!scrivi(QString()))
                return false;
            if (const auto errore = stato_.stampante().nuovaPagina()) {
                riporta(stato_.dialoghi,
                        Fallimento{routineIntestazione_, DbError::diStampa(*errore)});
                return false;
            }
        } else {
            primaPagina_ = true;
        }
    }
    const ParametriStampante& p = stato_.parametri;
    for (int i = 0; i < p.Margine_Superiore; ++i)
        if (!scrivi(QString()))
            return false;
    int contate = 0;
    for (int i = 1; i <= kSlot; ++i) {
        if (slot_[static_cast<size_t>(i)].isEmpty())
            continue;
        if (!scrivi(slot_[static_cast<size_t>(i)]))
            return false;
        ++contate;
    }
    // The rule is written again below the titles, outside contate.
    if (!scrivi(slot_[kSlotRegola]))
        return false;
    const int lunghezza = p.Righe_Pagina > 0 ? p.Righe_Pagina : kRigheVerticalePredefinite;
    // With 60 rows, margins of 2 and 3 and 7 filled slots, 60 - 7 - 2 - 3 - 4 leaves 44 lines for
    // the page. A result of zero or less gives each line its own heading.
    righeRestanti_ =
        lunghezza - contate - p.Margine_Superiore - p.Margine_Inferiore - kRigheDiServizio;
    return true;
}

bool PagineStampa::scrivi(const QString& linea) {
    const auto errore = Scrive_Riga_Dispositivo(stato_, linea);
    if (!errore)
        return true;
    riporta(stato_.dialoghi, Fallimento{QStringLiteral("Stampa_Riga"), DbError::diStampa(*errore)});
    return false;
}
