/*
 * Writes the rows and the head of a consortium delivery note through the shared host writers. An
 * article row first has its article, unit and VAT code settled; a description row is emptied of
 * them. Both kinds then end in the same row writer, while the head is passed on unchanged.
 */
#include "exchange/consortium_ddt_import/ScrittureDdtConsorzio.h"

#include "hostdb/LettureImport.h"
#include "hostdocs/TestataMovimentoBase.h"

using RigheImportate::codiceIva;
using RigheImportate::completaArticolo;
using RigheImportate::creaArticolo;
using RigheImportate::kUnitaPredefinita;
using RigheImportate::letturaFallita;
using RigheImportate::scriviRigaImportata;

namespace ImportConsorzio {

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                                 const QString& ivaParametri, CacheLetture* cache) {
    EsitoScrittura esito;
    const bool rigaArticolo = dati.Cod_Art != QLatin1String("D");
    QString um;
    if (rigaArticolo) {
        um = kUnitaPredefinita;
        const auto presente = cache ? cache->Leggi_MG_ARTICOLI(dati.Cod_Art)
                                    : LettureImport::Leggi_MG_ARTICOLI(contesto, dati.Cod_Art);
        // A failed read stops here, so that it isn't taken for a missing article and creaArticolo
        // run by mistake.
        if (presente.errore())
            return {1, letturaFallita(QStringLiteral("MG_ARTICOLI")), presente.fallimento};
        const bool fatto = presente.trovato()
                               ? completaArticolo(contesto, cache, dati, um, esito)
                               : creaArticolo(contesto, dati, ivaParametri, false, esito);
        // The VAT code is looked at only once the article step has succeeded; either refusal
        // returns esito before the row is written.
        if (!fatto || !codiceIva(contesto, cache, dati, esito))
            return esito;
    } else {
        // dati belongs to the caller, who sees these emptied values after the call.
        dati.Cod_Art.clear();
        dati.Cod_Iva.clear();
        dati.Conto.clear();
        dati.Quantita = QStringLiteral("0");
        dati.Prezzo = QStringLiteral("0");
    }
    // An invalid QVariant, not an empty string, tells the writer that there is no article.
    const QVariant articolo = rigaArticolo ? QVariant(dati.Cod_Art) : QVariant();
    return scriviRigaImportata(contesto, cache, dati,
                               rigaArticolo ? QStringLiteral("A") : QStringLiteral("D"), articolo,
                               rigaArticolo ? QVariant(um) : QVariant(), QString(), esito);
}

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QString& Num_Ddt,
                                 const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                 const QString& Serie, const QString& Cod_Tipodoc, QString& Listino,
                                 qint32 Prg_Movimento, CacheLetture* cache) {
    return scriviTestataDdtCliente(contesto, Num_Ddt, Cod_Cliente, Data, Anno, Serie, Cod_Tipodoc,
                                   Listino, Prg_Movimento, cache);
}

} // namespace ImportConsorzio
