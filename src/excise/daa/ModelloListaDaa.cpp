/*
 * Serves the list from a vector of documents and builds a row's text when the view asks for it, so
 * marking a document means changing its field and signalling that one row to be redrawn.
 */
#include "excise/daa/ModelloListaDaa.h"

int ModelloListaDaa::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(documenti_.size());
}

QVariant ModelloListaDaa::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= rowCount() || ruolo != Qt::DisplayRole)
        return QVariant();
    return DocumentiDaa::Prepara_Riga(documento(indice.row()));
}

void ModelloListaDaa::imposta(std::vector<DocumentoListaDaa> documenti) {
    beginResetModel();
    documenti_ = std::move(documenti);
    endResetModel();
}

void ModelloListaDaa::segnaElaborato(int riga) {
    // at() throws on a row outside the list, before a signal goes out.
    documenti_.at(static_cast<size_t>(riga)).elaborato = true;
    const QModelIndex i = index(riga);
    emit dataChanged(i, i, {Qt::DisplayRole});
}
