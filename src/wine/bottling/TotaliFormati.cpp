/*
 * Numbers the formats in the order they are met and sums bottles and litres per depot and format;
 * the numbering outlives a run, while the cells and litre totals are cleared by azzera.
 */
#include "wine/bottling/TotaliFormati.h"

int TotaliFormati::Cerca_Formato(const QString& codice) const {
    return posizioni_.value(codice, 0);
}

void TotaliFormati::Aggiuge_Formato_Alla_Lista(const QString& codice) {
    if (posizioni_.contains(codice))
        return;
    formati_ << codice;
    posizioni_.insert(codice, static_cast<int>(formati_.size()));
}

CelleFormato TotaliFormati::cella(const QString& deposito, const QString& formato) const {
    const auto trovata = celle_.find({deposito, formato});
    return trovata == celle_.end() ? CelleFormato{} : trovata->second;
}

void TotaliFormati::aggiungi(const QString& deposito, const QString& formato,
                             const CelleFormato& quantita) {
    // A zero quantity creates no cell, so celle() lists just what the run moved.
    if (quantita.zero())
        return;
    celle_[{deposito, formato}] += quantita;
}

void TotaliFormati::azzera() {
    celle_.clear();
    Tot_Litri = {};
}

void TotaliFormati::svuota() {
    azzera();
    formati_.clear();
    posizioni_.clear();
}
