#include "hostdocs/ControlloParametri.h"

#include "hostdb/LettureImport.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

namespace {

QString mancante(const QString& cosa, const QString& codice, const QString& tabella) {
    return cosa + QStringLiteral(" <") + codice + QStringLiteral("> non esiste in ") + tabella;
}

QString controllaGruppo(const ContestoHost& contesto, const GruppoAddebito& gruppo) {
    const QString tipo = ValoriHost::taglia(gruppo.tipoDocumento);
    const auto tipoDoc = Leggi_MG_TIPODOC(contesto, 1, tipo);
    if (tipoDoc.errore())
        ValoriHost::riporta(contesto, tipoDoc.fallimento);
    if (!tipoDoc.trovato())
        return mancante(QStringLiteral("Il Tipo Documento"), tipo, QStringLiteral("MG_TIPODOC"));
    const auto conto = LettureImport::Leggi_ID_CA_PIACON(contesto, gruppo.conto);
    if (conto.errore())
        ValoriHost::riporta(contesto, conto.fallimento);
    if (!conto.trovato())
        return mancante(QStringLiteral("Il Conto"), gruppo.conto, QStringLiteral("CA_PIACON"));
    const auto iva = Leggi_CA_IVA(contesto, 0, gruppo.codiceIva, 1);
    if (iva.errore())
        ValoriHost::riporta(contesto, iva.fallimento);
    if (!iva.trovato())
        return mancante(QStringLiteral("Il Codice Iva"), gruppo.codiceIva,
                        QStringLiteral("CA_IVA"));
    const auto listino = Leggi_ID_PZ_LISTINI(contesto, gruppo.listino, 1);
    if (listino.errore())
        ValoriHost::riporta(contesto, listino.fallimento);
    if (!listino.trovato())
        return mancante(QStringLiteral("Il Listino"), gruppo.listino, QStringLiteral("PZ_LISTINI"));
    return QStringLiteral("");
}

} // namespace

QString Controlla_Parametri(const ContestoHost& contesto, const GruppoAddebito& contrassegni,
                            const GruppoAddebito& quote) {
    const QString messaggio = controllaGruppo(contesto, contrassegni);
    if (!messaggio.isEmpty())
        return messaggio;
    return controllaGruppo(contesto, quote);
}

QString Controlla_Parametri(const ContestoHost& contesto, const GruppoAddebito& gruppo) {
    return controllaGruppo(contesto, gruppo);
}
