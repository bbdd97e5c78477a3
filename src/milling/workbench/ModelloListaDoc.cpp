/*
 * Serves rows straight from a list held by reference, so whoever changes that list must then call
 * ricarica() if rows were replaced, or aggiorna() if not.
 */
#include "milling/workbench/ModelloListaDoc.h"

QVariant ModelloListaDoc::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= righe_.size() || ruolo != Qt::DisplayRole)
        return {};
    return righe_[indice.row()].testo();
}

void ModelloListaDoc::ricarica() {
    beginResetModel();
    endResetModel();
}

void ModelloListaDoc::aggiorna() {
    if (!righe_.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(righe_.size()) - 1));
}
