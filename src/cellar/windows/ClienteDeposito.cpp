/*
 * Reads one text for the depot, checks its two-character prefix and returns what follows as the
 * customer code.
 */
#include "cellar/windows/ClienteDeposito.h"

#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"

namespace {

// Selector of the depot reader: ind_tipodep, flg_prop_merce and sig_fax in one text.
constexpr qint16 kTipoProprietaFax = 9;
const QString kContoTerzi = QStringLiteral("10");

} // namespace

Lettura<QString> Leggi_Cli_Deposito(const ContestoHost& contesto, SettoreCantina settore,
                                    const QString& codiceDeposito) {
    // Other sectors leave before the read, so no database failure can come from them.
    if (settore != SettoreCantina::Vino)
        return {};
    const auto letto = Leggi_MG_DEPOSITI(contesto, kTipoProprietaFax, codiceDeposito);
    if (letto.errore())
        return letto.fallitaCome<QString>();
    if (letto.esito != Esito::kTrovato)
        return {};
    const QString& tipoProprietaFax = letto.valore;
    if (!tipoProprietaFax.startsWith(kContoTerzi))
        return {};
    // The prefix is known to be there, so "10C045" gives "C045" and a bare "10" gives an empty
    // code.
    return {Esito::kTrovato, ValoriHost::taglia(tipoProprietaFax.mid(kContoTerzi.size()))};
}
