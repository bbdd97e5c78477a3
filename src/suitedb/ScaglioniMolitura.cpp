/*
 * Converts the milling charge's weight bands between fixed-position text and named fields;
 * decodifica and codifica must agree on every position.
 */
#include "suitedb/ScaglioniMolitura.h"

#include "core/CampiFissi.h"

namespace {

bool opzioneAttiva(const QString& testo, int posizione) {
    return leggiCampoFisso(testo, posizione, 1) == QLatin1String("1");
}

} // namespace

ScaglioniMolitura ScaglioniMolitura::decodifica(const QString& testo) {
    ScaglioniMolitura s;
    for (int n = 0; n < kScaglioni; ++n) {
        // Positions count from 1: the limits start at 1, 5, 9, 13 and the lists at 17, 20, 23, 26,
        // which leaves 29 and 30 for the options.
        s.limiti[static_cast<size_t>(n)] = leggiCampoFisso(testo, 4 * n + 1, 4);
        s.listini[static_cast<size_t>(n)] = leggiCampoFisso(testo, 3 * n + 17, 3);
    }
    s.prezzoForfettario = opzioneAttiva(testo, 29);
    s.prezzoScaglionato = opzioneAttiva(testo, 30);
    return s;
}

QString ScaglioniMolitura::codifica() const {
    QString testo;
    // Zeros go in front and the last four characters stay: "500" becomes "0500".
    for (const QString& limite : limiti)
        testo += (QStringLiteral("0000") + limite).right(4);
    for (const QString& listino : listini)
        testo += campoFisso(listino, 3);
    testo += prezzoForfettario ? QLatin1Char('1') : QLatin1Char('0');
    testo += prezzoScaglionato ? QLatin1Char('1') : QLatin1Char('0');
    return testo;
}

int ScaglioniMolitura::valoreLimite(const QString& limite) {
    int valore = 0;
    for (const QChar c : limite.trimmed()) {
        if (!c.isDigit())
            break;
        valore = valore * 10 + c.digitValue();
    }
    return valore;
}
