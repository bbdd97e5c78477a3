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
    if (!Leggi_MG_TIPODOC(contesto, 1, tipo).trovato())
        return mancante(QStringLiteral("Il Tipo Documento"), tipo, QStringLiteral("MG_TIPODOC"));
    if (LettureImport::Leggi_ID_CA_PIACON(contesto, gruppo.conto) != Esito::kTrovato)
        return mancante(QStringLiteral("Il Conto"), gruppo.conto, QStringLiteral("CA_PIACON"));
    if (!Leggi_CA_IVA(contesto, 0, gruppo.codiceIva, 1).trovato())
        return mancante(QStringLiteral("Il Codice Iva"), gruppo.codiceIva,
                        QStringLiteral("CA_IVA"));
    if (!Leggi_ID_PZ_LISTINI(contesto, gruppo.listino, 1).trovato())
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
