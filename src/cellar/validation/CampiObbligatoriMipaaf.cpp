/*
 * Turns one row of a code table into two mandatory flags, by reading a digit mask at two places 40
 * characters apart.
 */
#include "cellar/validation/CampiObbligatoriMipaaf.h"

#include "suitedb/CategorieVino.h"

namespace {

const QString kTabellaCausali = QStringLiteral("001");
constexpr qint16 kDistanzaSecondoSegno = 40;

// The digit at the 1-based position, 0 for anything else.
qint16 cifra(const QString& maschera, qint16 posizione) {
    if (posizione < 1 || posizione > maschera.size())
        return 0;
    const int valore = maschera.at(posizione - 1).digitValue();
    return static_cast<qint16>(valore < 0 ? 0 : valore);
}

} // namespace

Lettura<std::array<qint16, 2>> Leggi_Campi_Obbligatori_Mipaaf(ContestoSuite& contesto,
                                                              const QString& codice, qint16 n) {
    QString descrizione;
    QString maschera;
    QString segno;
    const auto letta =
        Leggi_XX_TAB_MIPAAF(contesto, kTabellaCausali, codice, descrizione, maschera, segno);
    if (letta.errore())
        return letta.fallitaCome<std::array<qint16, 2>>({0, 0});
    // For n = 7 the digits at positions 7 and 47 are taken. A code without a row still gives
    // kTrovato with 0 and 0, since only a failed read counts as an error.
    return {Esito::kTrovato,
            {cifra(maschera, n), cifra(maschera, static_cast<qint16>(n + kDistanzaSecondoSegno))}};
}
