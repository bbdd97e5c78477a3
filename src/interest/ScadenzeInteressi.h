#pragma once

// The instalment list of the interest window: one record per instalment, drawn as the
// 111-character line of 13 columns, each followed by "|":
//
//   |S|Data Scad.|Importo   |Nr. Fatt. |Data Fatt.|GG.Int.|% Tasso|Totale Int|GG.tot.|doc
//   |rig|incasso   |gg   |
//
// The bars stand at 1, 3, 14, 25, 36, 47, 55, 63, 74, 82, 90, 94, 105 and 111. The amount keeps
// its value; the columns the calculation writes keep the texts it wrote.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtGlobal>

struct ScadenzaInteressi {
    QString segno = QStringLiteral("_"); // "X" once charged by a generated document
    QString dataScadenza;                // dd/mm/yyyy
    double importo = 0;
    QString numeroFattura;                      // number and series as listed
    QString dataFattura;                        // dd/mm/yyyy
    QString giorniCalcolati;                    // days charged now
    QString tasso = QStringLiteral("0,00");     // rate
    QString interesse = QStringLiteral("0,00"); // interest
    QString giorniTotali;                       // days already charged plus charged now
    qint32 prgDocumento = 0;
    qint16 numRiga = 0;
    QString dataIncasso; // dd/mm/yyyy: the collection date, or the invoice date for open items
    QString giorniDallaFattura = QStringLiteral("0");

    // The amount as its column shows it: two decimals with thousands points while they fit
    // ten characters, fewer decimals when not, ten "*" when the integer part does not fit.
    QString colonnaImporto() const;
    // The amount as a field shows it: the column's text trimmed when it holds the whole value,
    // else the amount written wide enough ("10.000.000,00").
    QString testoImporto() const;
    // The interest, days and rate columns read back as numbers.
    double valoreInteresse() const;
    bool caricata() const { return segno == QStringLiteral("X"); }
    // The state the search gives and the exclusion restores.
    void azzeraCalcolo();
};

// The 111-character line of an instalment.
QString lineaScadenza(const ScadenzaInteressi& scadenza);

// The list's records as ListaDoc shows them.
class ModelloScadenze final : public QAbstractListModel {
public:
    explicit ModelloScadenze(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    void imposta(QList<ScadenzaInteressi> righe);
    void svuota() { imposta({}); }
    int conteggio() const { return static_cast<int>(righe_.size()); }
    const ScadenzaInteressi& riga(int indice) const { return righe_.at(indice); }
    const QList<ScadenzaInteressi>& righe() const { return righe_; }
    QString linea(int indice) const { return lineaScadenza(righe_.at(indice)); }
    // Changes a record and redraws its line.
    template <typename Modifica> void modifica(int indice, Modifica&& cambia) {
        cambia(righe_[indice]);
        emit dataChanged(index(indice), index(indice));
    }

    int rowCount(const QModelIndex& padre = {}) const override {
        return padre.isValid() ? 0 : static_cast<int>(righe_.size());
    }
    QVariant data(const QModelIndex& indice, int ruolo) const override;

private:
    QList<ScadenzaInteressi> righe_;
};
