/*
 * Reads single values for the cellar window from the party and depot records. Both readers turn a
 * missing record into an empty text, but the party reader also returns an outcome that tells
 * missing from failed.
 */
#include "cellar/LettureCantina.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace LettureCantina {

Lettura<QString> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                      qint16 selettore) {
    const QString vuoto = QStringLiteral("");
    const auto riga = rigaCA_ANAGRAFICHE(contesto, codice, kRagioneSociale);
    if (!riga.ok())
        return erroreLettura<QString>(contesto, QStringLiteral("Leggi_CA_ANAGRAFICHE"), riga.errore,
                                      vuoto);
    if (!riga.valore)
        return {Esito::kNonTrovato, vuoto};
    switch (selettore) {
    case kRagioneSociale: {
        const QVariant nome = riga.valore->value(QStringLiteral("des_ragsoc"));
        // A null name counts as not found, although the party exists; a null free field below
        // still counts as found.
        if (nullo(nome))
            return {Esito::kNonTrovato, vuoto};
        return {Esito::kTrovato, taglia(testoItaliano(nome))};
    }
    case kCampoLibero3:
        return {Esito::kTrovato,
                testoItaliano(riga.valore->value(QStringLiteral("des_campo_libero3")))};
    default:
        return {Esito::kTrovato, vuoto};
    }
}

} // namespace LettureCantina

QString Leggi_Cli_Deposito(const ContestoHost& contesto, SettoreCantina settore,
                           const QString& codiceDeposito) {
    if (settore != SettoreCantina::Vino)
        return {};
    QString tipoProprietaFax;
    if (Leggi_MG_DEPOSITI(contesto, 9, codiceDeposito, tipoProprietaFax) != Esito::kTrovato)
        return {};
    // The field packs two flags and a code: "10000123" passes the test and gives customer 000123,
    // while "11000123" gives an empty text.
    if (!tipoProprietaFax.startsWith(QStringLiteral("10")))
        return {};
    return taglia(tipoProprietaFax.mid(2));
}
