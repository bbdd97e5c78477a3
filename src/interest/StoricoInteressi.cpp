/*
 * Builds and reads back the fixed-width text that records the interest already charged on an
 * instalment. Entries have no separator and are cut by position, so the writer and the reader must
 * keep the same widths. The reading gives both a message for the user and the sum of the days.
 */
#include "interest/StoricoInteressi.h"

#include "core/Formattazione.h"
#include "interest/LettureInteressi.h"
#include "platform/ConversioniNumeriche.h"

namespace {

QString conZeriStorico(const QString& testo, int larghezza) {
    return (QString(larghezza, u'0') + senzaBlanchi(testo)).right(larghezza);
}

} // namespace

LetturaStorico leggiStoricoInteressi(const QString& storico) {
    LetturaStorico l;
    if (storico.isEmpty())
        return l;
    // The quotient is rounded, not truncated, so a text slightly short still counts its last
    // entry: 79 characters give 3.95, hence 4 entries.
    const double voci = ConversioniNumeriche::arrotondaPari(static_cast<double>(storico.size()) /
                                                            kLunghezzaVoceStorico);
    for (int i = 1; i <= static_cast<int>(voci); ++i) {
        // Positions count from 1, so entry 2 starts at character 21.
        const QString voce =
            parte(storico, (i - 1) * kLunghezzaVoceStorico + 1, kLunghezzaVoceStorico);
        // The heading comes with the first entry, so a text too short to make one, such as 5
        // characters, leaves testo empty.
        if (i == 1)
            l.testo = kTitoloStoricoInteressi + u'\n';
        l.testo += u' ' + QString::number(i) + QStringLiteral(" - Int.per gg:") +
                   conZeriStorico(parte(voce, 1, 4), 4) + QStringLiteral(" con Fatt.n.:") +
                   conZeriStorico(parte(voce, 5, 5), 5) + parte(voce, 10, 3) +
                   QStringLiteral(" del:") + parte(voce, 13, 2) + u'/' + parte(voce, 15, 2) + u'/' +
                   parte(voce, 17, 4) + u'\n';
        // Days add up over the entries: 30 and 15 give 45.
        l.giorni += static_cast<qint32>(ConversioniNumeriche::numeroIniziale(parte(voce, 1, 4)));
    }
    return l;
}

QString voceStoricoInteressi(const QString& giorni, const QString& numero, const QString& serie,
                             const QString& dataDocumento) {
    const auto destra = [](const QString& testo, int larghezza) {
        const QString t = senzaBlanchi(testo);
        return t.size() > larghezza ? t.right(larghezza) : t.rightJustified(larghezza, u' ');
    };
    const QString data = senzaBlanchi(dataDocumento);
    // Days 30, number 123, series A and 05/03/2024 give "  30  123A  05032024", 20 characters. The
    // date must be complete: an empty one would leave 12 and shift every entry added after it.
    return destra(giorni, 4) + destra(numero, 5) + serie.left(3).leftJustified(3, u' ') +
           data.left(2) + parte(data, 4, 2) + data.right(4);
}

Lettura<LetturaStorico> Controlla_Interessi_Precedenti(const ContestoHost& contesto,
                                                       qint32 prgDocumento, qint16 numRiga) {
    const auto letta = LettureInteressi::Leggi_CO_SCADENZE(contesto, 0, prgDocumento, numRiga);
    if (letta.errore())
        return letta.fallitaCome<LetturaStorico>();
    return {Esito::kTrovato,
            leggiStoricoInteressi(letta.trovato() ? letta.valore.storico : QString())};
}
