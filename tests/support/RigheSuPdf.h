#pragma once

// The lines a register printed on the recording printer, laid out again on the A4 sheet of the
// PDF printer, each in the orientation it was printed in, at the compressed size (7 points) of
// the font the printer window proposes: "Courier New" or "Liberation Mono", of the same widths.
// The empty columns a line may close with (blanks and their separator) carry nothing and are
// not laid out: the milling totals line runs three of them past the width of its register.

#include "core/ParametriStampante.h"
#include "platform/StampanteQt.h"
#include "platform/StampanteRegistrata.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

struct MisuraSuPdf {
    QString font;          // the family laid out; "" when the machine has neither
    qsizetype colonne = 0; // characters of the widest line
    QStringList tagliate;  // the lines that run past the printable width
};

inline MisuraSuPdf misuraSuPdf(const QList<StampanteRegistrata::Riga>& righe) {
    QTemporaryDir cartella;
    StampanteQt pdf([&] { return cartella.path(); }, {}, StampanteQt::Elenco::SoloPdf);
    MisuraSuPdf misura;
    const QString proposto = fontProposto(pdf.fonts());
    if (proposto != u"Courier New" && proposto != u"Liberation Mono")
        return misura;
    misura.font = proposto;
    pdf.impostaFont({proposto, 7});
    for (const StampanteRegistrata::Riga& riga : righe) {
        misura.colonne = std::max(misura.colonne, riga.testo.size());
        pdf.impostaOrientamento(riga.orientamento);
        static const QRegularExpression colonneVuoteFinali(QStringLiteral("(?: +[^\\s\\w])+$"));
        const QString scritta = QString(riga.testo).remove(colonneVuoteFinali);
        const double fine = riga.x + pdf.larghezzaTesto(scritta);
        if (fine > pdf.larghezzaPagina())
            misura.tagliate << QStringLiteral("%1 in su %2 in (%3): %4")
                                   .arg(fine)
                                   .arg(pdf.larghezzaPagina())
                                   .arg(riga.orientamento == Stampante::kOrizzontale
                                            ? QStringLiteral("orizzontale")
                                            : QStringLiteral("verticale"))
                                   .arg(riga.testo);
    }
    return misura;
}

// The reason a test of the page cannot run here.
inline const char* const kSenzaFontPassoFisso =
    "neither \"Courier New\" nor \"Liberation Mono\" is installed (scripts/dipendenze.sh "
    "installs fonts-liberation): the widths of the proposed font are unknown";
