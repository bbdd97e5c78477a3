/*
 * Builds the text that names a row's article, or a fixed wording for other rows, and then its
 * head's document description.
 */
#include "oil/register/RigaPannelloOlio.h"

#include "hostdb/MovimentiDocumenti.h"

namespace Olio {

namespace {
constexpr qint16 kDescrizioneDocumento = 9;
}

QString Prepara_Riga_Pannello(const MovimentoOlio& riga) {
    const QString soggetto = riga.rigaArticolo() ? QStringLiteral(" Articolo <") + riga.codArt()
                                                 : QStringLiteral(" Esame Articolo <Commento");
    const QString documento = riga.valoreTestata(kDescrizioneDocumento).valore;
    // The ">" closes the "<" that both subjects open.
    return soggetto + QStringLiteral(">. Doc.n. ") + documento;
}

} // namespace Olio
