/*
 * Writes the rows and the head of a web DDT by passing this import's choices to the writing
 * functions shared with other documents. A row goes through the article, then the VAT code, then
 * the write; the first step that fails ends it, and its esito is returned.
 */
#include "exchange/web_ddt_import/ScrittureDdtWeb.h"

#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/TestataMovimentoBase.h"

using RigheImportate::codiceIva;
using RigheImportate::completaArticolo;
using RigheImportate::creaArticolo;
using RigheImportate::Dati_Riga_Importata;
using RigheImportate::kUnitaPredefinita;
using RigheImportate::letturaFallita;
using RigheImportate::scriviRigaImportata;
using ValoriHost::nulloSeVuoto;

namespace ImportWeb {

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Importata& dati,
                                 const QString& lotto, CacheLetture* cache) {
    EsitoScrittura esito;
    QString um = kUnitaPredefinita;
    // With a cache the article is looked up through it, without one directly on the host.
    const auto presente = cache ? cache->Leggi_MG_ARTICOLI(dati.Cod_Art)
                                : LettureImport::Leggi_MG_ARTICOLI(contesto, dati.Cod_Art);
    // A failed read must not pass for a missing article, or the code below would try to create one
    // that may exist.
    if (presente.errore())
        return {1, letturaFallita(QStringLiteral("MG_ARTICOLI")), presente.fallimento};
    // Only completaArticolo receives um, so a new article's row keeps the default unit.
    const bool fatto = presente.trovato() ? completaArticolo(contesto, cache, dati, um, esito)
                                          : creaArticolo(contesto, dati, dati.Cod_Iva, true, esito);
    // The short circuit matters: the VAT code is handled only once the article step has succeeded.
    if (!fatto || !codiceIva(contesto, cache, dati, esito))
        return esito;
    return scriviRigaImportata(contesto, cache, dati, QStringLiteral("A"), dati.Cod_Art,
                               nulloSeVuoto(um), QStringLiteral(" Lotto ") + lotto, esito);
}

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QString& Num_Ddt,
                                 const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                 const QString& Serie, const QString& Cod_Tipodoc, QString& Listino,
                                 qint32 Prg_Movimento, CacheLetture* cache) {
    return scriviTestataDdtCliente(contesto, Num_Ddt, Cod_Cliente, Data, Anno, Serie, Cod_Tipodoc,
                                   Listino, Prg_Movimento, cache);
}

} // namespace ImportWeb
