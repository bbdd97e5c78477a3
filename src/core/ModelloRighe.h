#pragma once

// A list model of records drawn as fixed-column lines, for the lists of a window (the articles
// found by a search). Riga has a codice; linea draws a record at a code width.
//
//   ModelloRighe<RigaArticoloVino> modello(lineaArticolo);
//   modello.imposta(righe, larghezza);
//   modello.modifica(3, [](RigaArticoloVino& r) { r.formato = "0,75"; });

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

template <typename Riga> class ModelloRighe final : public QAbstractListModel {
public:
    using Linea = QString (*)(const Riga& riga, int larghezza);

    explicit ModelloRighe(Linea linea, QObject* padre = nullptr)
        : QAbstractListModel(padre), linea_(linea) {}

    void imposta(QList<Riga> righe, int larghezza) {
        beginResetModel();
        righe_ = std::move(righe);
        larghezza_ = larghezza;
        endResetModel();
    }
    // Changes a record and redraws its line.
    template <typename Modifica> void modifica(int riga, Modifica&& cambia) {
        cambia(righe_[riga]);
        emit dataChanged(index(riga), index(riga));
    }
    // The row of a code, -1 when the list does not hold it.
    int rigaDi(const QString& codice) const {
        for (int i = 0; i < righe_.size(); ++i)
            if (righe_[i].codice == codice)
                return i;
        return -1;
    }
    const Riga& riga(int indice) const { return righe_.at(indice); }
    QString linea(int indice) const { return linea_(righe_.at(indice), larghezza_); }

    int rowCount(const QModelIndex& padre = {}) const override {
        return padre.isValid() ? 0 : static_cast<int>(righe_.size());
    }
    QVariant data(const QModelIndex& indice, int ruolo) const override {
        if (!indice.isValid() || ruolo != Qt::DisplayRole)
            return {};
        return linea(indice.row());
    }

private:
    Linea linea_;
    QList<Riga> righe_;
    int larghezza_ = 10;
};
