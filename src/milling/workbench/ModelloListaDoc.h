#pragma once

#include "milling/workbench/RigaListaDoc.h"

#include <QAbstractListModel>
#include <QList>

// The olive-load lines of the workbench as the list shows them: the text of each line.
class ModelloListaDoc final : public QAbstractListModel {
public:
    explicit ModelloListaDoc(const QList<RigaListaDoc>& righe, QObject* parent = nullptr)
        : QAbstractListModel(parent), righe_(righe) {}

    int rowCount(const QModelIndex& padre = {}) const override {
        return padre.isValid() ? 0 : static_cast<int>(righe_.size());
    }
    QVariant data(const QModelIndex& indice, int ruolo) const override;

    // The lines were replaced (a search).
    void ricarica();
    // Marks and columns of the lines changed in place.
    void aggiorna();

private:
    const QList<RigaListaDoc>& righe_;
};
