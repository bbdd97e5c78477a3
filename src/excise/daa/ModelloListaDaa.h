#pragma once

// The rows of the DAA list: one document each, shown as its fixed-column line.

#include "excise/daa/DocumentoListaDaa.h"

#include <QAbstractListModel>

#include <vector>

class ModelloListaDaa final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    void imposta(std::vector<DocumentoListaDaa> documenti);
    void svuota() { imposta({}); }
    const DocumentoListaDaa& documento(int riga) const {
        return documenti_.at(static_cast<size_t>(riga));
    }
    // The processed mark on the row's line.
    void segnaElaborato(int riga);

private:
    std::vector<DocumentoListaDaa> documenti_;
};
