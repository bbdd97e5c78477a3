/*
 * Keeps a layout as a list with at most one cell per control, since a cell is appended only after
 * a search by name fails. The shorthands all go through that search, so repeated calls on one
 * control build up the same cell, and a later write replaces only the fields it sets. Two layouts
 * merge by the same rule, field by field.
 */
#include "cellar/layouts/LayoutControlli.h"

namespace {

template <typename T> void sovrapponiValore(std::optional<T>& valore, const std::optional<T>& poi) {
    if (poi)
        valore = poi;
}

} // namespace

void CellaLayout::sovrapponi(const CellaLayout& poi) {
    sovrapponiValore(abilitato, poi.abilitato);
    sovrapponiValore(visibile, poi.visibile);
    sovrapponiValore(testo, poi.testo);
    sovrapponiValore(spuntato, poi.spuntato);
    sovrapponiValore(colore, poi.colore);
    sovrapponiValore(voce, poi.voce);
    // The two flags have no unset state, so they are or-ed: once an earlier layout asks for the
    // action, a later one cannot withdraw it.
    svuotaRighe = svuotaRighe || poi.svuotaRighe;
    barraPiena = barraPiena || poi.barraPiena;
}

CellaLayout& LayoutControlli::operator[](const QString& controllo) {
    for (CellaLayout& cella : celle_)
        if (cella.controllo == controllo)
            return cella;
    // Appending keeps the cells in the order their controls were first named. It may also move the
    // list's storage, which is what ends the life of earlier references.
    CellaLayout nuova;
    nuova.controllo = controllo;
    celle_.append(nuova);
    return celle_.last();
}

const CellaLayout* LayoutControlli::trova(const QString& controllo) const {
    for (const CellaLayout& cella : celle_)
        if (cella.controllo == controllo)
            return &cella;
    return nullptr;
}

void LayoutControlli::unisci(const LayoutControlli& poi) {
    for (const CellaLayout& cella : poi.celle_)
        (*this)[cella.controllo].sovrapponi(cella);
}

CellaLayout& LayoutControlli::apri(const QString& controllo) {
    CellaLayout& cella = (*this)[controllo];
    cella.abilitato = true;
    return cella;
}

CellaLayout& LayoutControlli::chiudi(const QString& controllo) {
    CellaLayout& cella = (*this)[controllo];
    cella.abilitato = false;
    return cella;
}

CellaLayout& LayoutControlli::apriBianco(const QString& controllo) {
    CellaLayout& cella = apri(controllo);
    cella.colore = ColoreCampo::Bianco;
    return cella;
}

CellaLayout& LayoutControlli::chiudiGrigio(const QString& controllo) {
    CellaLayout& cella = chiudi(controllo);
    cella.colore = ColoreCampo::FacciaPulsante;
    return cella;
}

CellaLayout& LayoutControlli::testo(const QString& controllo, const QString& valore) {
    CellaLayout& cella = (*this)[controllo];
    cella.testo = valore;
    return cella;
}

CellaLayout& LayoutControlli::colore(const QString& controllo, ColoreCampo valore) {
    CellaLayout& cella = (*this)[controllo];
    cella.colore = valore;
    return cella;
}

QString nomeControllo(const char* nome, int indice) {
    return QString::fromLatin1(nome) + u'_' + QString::number(indice);
}
