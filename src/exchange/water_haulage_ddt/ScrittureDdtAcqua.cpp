/*
 * Builds one host movement row from a gathered haulage row and inserts it. The common columns go
 * through rigaMovimento, the haulage columns are then set by name on the same RigaHost, and
 * scriviRigaMovimento writes it in a single insert whose outcome goes back to the caller
 * unchanged.
 */
#include "exchange/water_haulage_ddt/ScrittureDdtAcqua.h"

#include "core/DecimaleFisso.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"

using ValoriHost::nulloSeVuoto;

namespace TrasportoAcqua {

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTrasportoAcqua& dati) {
    // 7.5 hours at 40 give 300; a zero price skips the product and leaves the default Importo.
    const Importo valore =
        dati.Prezzo == 0 ? Importo() : Importo::daNumero(dati.Quantita * dati.Prezzo);
    // An invalid QDate becomes an empty QVariant, so the column gets Null instead of a meaningless
    // date.
    const auto data = [](const QDate& d) {
        return d.isValid() ? QVariant(d) : QVariant();
    };
    RigaHost riga = rigaMovimento({
        .movimento = dati.Prg_Movimento,
        .riga = dati.Prg_Movimento_Riga,
        .tipoRiga = QStringLiteral("A"),
        .articolo = dati.Cod_Art,
        .deposito = dati.Deposito,
        .um = dati.Um,
        .descrizione = dati.Descrizione,
        .quantita = dati.Quantita,
        .prezzo = dati.Prezzo,
        .valore = valore.numero(),
        .iva = dati.Iva,
        .contropartita = dati.Conto,
        .causale = dati.Cod_Caumag,
        .dataDocumento = data(dati.Dat_Doc),
        .dataMovimento = data(dati.Dat_Movimento),
        .attivita = dati.Attivita,
        .esercizio = dati.Esercizio,
        .utente = QVariant(),
        .numRiga = dati.Num_Riga,
    });
    // Only the four texts pass through nulloSeVuoto. DatiTrasporto brings its own Null, and the
    // three quantities are written even when they are 0.
    riga.imposta(QStringLiteral("des_campo_libero1"), dati.DatiTrasporto)
        .imposta(QStringLiteral("des_campo_libero3"), nulloSeVuoto(dati.DepositoScarico))
        .imposta(QStringLiteral("des_campo_libero4"), nulloSeVuoto(dati.ComuneDeposito))
        .imposta(QStringLiteral("des_campo_libero5"), nulloSeVuoto(dati.Targa))
        .imposta(QStringLiteral("des_campo_libero6"), nulloSeVuoto(dati.Autista))
        .imposta(QStringLiteral("qta_campo_libero14"), dati.Km)
        .imposta(QStringLiteral("qta_campo_libero15"), dati.OreMezzo)
        .imposta(QStringLiteral("qta_campo_libero16"), dati.Carburante);
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
}

} // namespace TrasportoAcqua
