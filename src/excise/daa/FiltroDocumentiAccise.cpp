/*
 * Decides row by row which movement rows count in the excise document search, and finds the nation
 * of a document's party. The row test checks the values of the row itself first and reads the
 * article only for rows that pass. Nothing is shown to the user here: failed reads travel back in
 * the results for the caller to report.
 */
#include "excise/daa/FiltroDocumentiAccise.h"

#include "hostdb/CacheLetture.h"

namespace {

bool nullo(const QVariant& valore) {
    return !valore.isValid() || valore.isNull();
}

// The article of the row counts: a wine category, or the goods group asked for. A failed read
// does not count.
Lettura<bool> articoloConta(CacheLetture& cache, const ParametriRientroDaa& parametri,
                            const QString& articolo) {
    const auto categoria = cache.Leggi_MG_ArtBase(articolo, 1);
    if (categoria.errore())
        return categoria.fallitaCome<bool>(false);
    // A wine category settles it whatever Cat_Art and Grp_Mer say; the group is read only for
    // other articles, when both are set.
    if (categoria.trovato())
        return {Esito::kTrovato, true};
    if (!parametri.Cat_Art)
        return {Esito::kTrovato, false};
    if (parametri.Grp_Mer.isEmpty())
        return {Esito::kTrovato, true};
    const auto gruppo = cache.Leggi_MG_ArtBase(articolo, 7);
    if (gruppo.errore())
        return gruppo.fallitaCome<bool>(false);
    return {Esito::kTrovato, gruppo.trovato() && gruppo.valore.toString() == parametri.Grp_Mer};
}

} // namespace

namespace DocumentiDaa {

QString statoQuindici(const QVariant& stato) {
    if (nullo(stato))
        return kStatoAzzerato;
    // "01" becomes "010000000000000"; the fixed length of fifteen lets the row test pick a flag by
    // position without checking the length.
    return stato.toString().leftJustified(15, u'0', true);
}

EsitoRigaDocumento Filtra_Righe_Documenti(CacheLetture& cache, const ParametriRientroDaa& parametri,
                                          qint16 variante, const RigaDocumentoAccise& riga,
                                          qint16& contatore) {
    EsitoRigaDocumento esito;
    if (riga.tipoRiga != QLatin1String("A"))
        return esito;
    // Set ahead of the refusals below, so an article row refused later still asks for its Null
    // flags to be reset.
    esito.statoDaAzzerare = nullo(riga.stato);
    const QString stato = statoQuindici(riga.stato);
    if (variante == 0 && stato.at(ParametriRientroDaa::PosInd - 1) != u'0')
        return esito;
    if (parametri.Fl_No_Acc_Omaggi && !nullo(riga.tipoOmaggio))
        return esito;
    const auto conta = articoloConta(cache, parametri, riga.articolo);
    if (conta.errore())
        esito.fallimento = conta.fallimento;
    if (!conta.valore)
        return esito;
    ++contatore;
    esito.verdetto = 0;
    return esito;
}

NazioneParte Leggi_Codice_Nazione(CacheLetture& cache, const QString& codiceParte) {
    NazioneParte nazione;
    const QString parte = codiceParte.trimmed();
    if (parte.isEmpty())
        return nazione;
    const auto codice = cache.Leggi_CA_ANAGRAFICHE(parte, 3);
    if (codice.errore())
        nazione.fallimenti.push_back(codice.fallimento);
    // A failed or missing party leaves an empty code and the nation is still looked up with it, so
    // one call can return two failures.
    nazione.codice = codice.trovato() ? codice.valore.toString().trimmed() : QString();
    // Missing nation or Null columns: those fields stay empty.
    const auto dati = cache.Leggi_CA_NAZIONI(nazione.codice);
    if (dati.errore())
        nazione.fallimenti.push_back(dati.fallimento);
    nazione.iso = dati.valore.iso.trimmed();
    if (!dati.valore.area.trimmed().isEmpty())
        nazione.area = dati.valore.area.trimmed();
    return nazione;
}

} // namespace DocumentiDaa
