#pragma once

// The frame of the orders windows that keep their parameters in a record of XX_PAR_EXPORT:
// the boxes 1 to ultimo with their leaving rule, the "Varia" check opening them, the save
// checked by the window's own control, and the opening read.

#include "core/FinestraCaricata.h"
#include "core/ParametriCondivisi.h"
#include "hostdocs/ParametriOrdini.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class FinestraParametriOrdini : public FinestraCaricata {
    Q_OBJECT
protected:
    struct Record {
        QString codice; // codRec of XX_PAR_EXPORT
        int ultimo = 0; // last box
        ControlloParametriOrdini (*controlla)(const VettoreParametri&) = nullptr;
    };

    FinestraParametriOrdini(const ContestoFinestra& contesto, const Definizione& definizione,
                            const Record& record, QWidget* parent);

    // Where the parameter boxes stand: box n, its label before it.
    struct Posto {
        int n = 0;
        int riga = 0;
        int colonna = 0;
        int larghezza = 1;
    };
    struct Disposizione {
        QString titoloScelta;    // the group of box 1
        QString versione;        // the label under box 1
        QString aiutoVaria;      // the help of the "Varia" check
        QString titoloParametri; // the group of the other boxes
        std::function<QString(int)> etichetta;
        QList<Posto> posti;
        int rigaSalva = 0; // "&Salva" stands at column 6 of this row
    };

    // Boxes 1 to ultimo: decimale tells the boxes taking a decimal number.
    void creaCaselle(const std::function<int(int)>& lunghezza,
                     const std::function<QString(int)>& suggerimento,
                     const std::function<bool(int)>& decimale);
    // Reads the record (inserting its defaults when missing) into the boxes, closed but box 1;
    // false when the window cannot open.
    bool leggiParametri(const VettoreParametri& predefinito, const QString& routine);
    QLineEdit* casella(int n) const { return caselle_.at(std::size_t(n)); }
    // The row of box 1 and the "Varia" check, then the group of the parameter boxes with the
    // save button, added to principale.
    void disponiParametri(QVBoxLayout* principale, const Disposizione& d);
    void Varia_Par_Click(bool attivo);
    void Cmd_Salva_Click();

    VettoreParametri letto_{}; // the record as the opening read it
    QGroupBox* frmPar_ = nullptr;
    QCheckBox* variaPar_ = nullptr;
    QPushButton* salva_ = nullptr;

private:
    Record record_;
    std::array<QLineEdit*, 11> caselle_{};
};
