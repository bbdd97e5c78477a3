/*
 * Prints the rate list by padding each line to the page width and handing the result, with its
 * headings, to StampaTabella. The headings follow the column widths of the list lines, so both
 * must change together.
 */
#include "excise/rates/StampaListaAccise.h"

#include "core/Dispositivo.h"
#include "core/StampaTabella.h"

namespace {

// Video leaves the switch and shares the final return, which also covers a value outside the enum.
qint16 dispositivoDi(OpzioneListaAccise opzione) {
    switch (opzione) {
    case OpzioneListaAccise::Stampa:
        return Dispositivo::Stampa;
    case OpzioneListaAccise::File:
        return Dispositivo::File;
    case OpzioneListaAccise::Video:
        break;
    }
    return Dispositivo::Video;
}

} // namespace

TestataTabella StampaListaAccise::testata(QChar separatore) {
    TestataTabella t;
    t.nomeFile = kNomeFile;
    t.larghezza = kLarghezza;
    t.titolo = QStringLiteral("Brogliaccio Codici Accise ");
    // The fixed columns take 59 characters, the dashes 72 and the last bar 1, which makes 132. The
    // captions reach the same width with 63, 68 and 1.
    t.regola = QStringLiteral("|----|--|----------|--------------------|-----------|-----|") +
               QString(72, u'-') + u'|';
    t.titoli = QStringLiteral("|Naz.|Tp|Decorrenza|Descrizione Paese   |Val. Accisa|C.Iva|note") +
               QString(68, u' ') + u'|';
    t.chiusura = separatore;
    t.routineIntestazione = QStringLiteral("Stampa_Intestazione_Lista");
    return t;
}

PagineStampa::Slot StampaListaAccise::intestazione(bool file, QChar separatore) {
    return PagineStampa::slotTestata(testata(separatore), file);
}

// A line of 64 characters gets 67 blanks and the bar; one of 140 loses its last 9.
QString StampaListaAccise::rigaStampata(const QString& linea) {
    return linea.leftJustified(kLarghezza - 1, u' ', true) + u'|';
}

bool StampaListaAccise::esegui(OpzioneListaAccise opzione, QChar separatore,
                               const QStringList& linee) {
    QStringList righe;
    for (const QString& linea : linee)
        if (!linea.trimmed().isEmpty())
            righe << rigaStampata(linea);
    return StampaTabella(stato_, testata(separatore)).esegui(dispositivoDi(opzione), righe) ==
           EsitoStampaTabella::Eseguita;
}
