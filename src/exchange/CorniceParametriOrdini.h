#pragma once

// The frame of the orders windows that keep their parameters in a record of XX_PAR_EXPORT:
// the boxes 1 to the last with their leaving rule, the "Varia" check opening them, the save
// checked by the window's own control, and the opening read. A window holds it with the table
// of what is its own (record, boxes, check, layout):
//
//   Q_Xx::Q_Xx(const ContestoFinestra& c, QWidget* parent)
//       : FinestraCaricata(c, {.nome = kFinestraQ_Xx, .titolo = kTitoloQ_Xx}, parent),
//         cornice_(*this, contesto_, regole_, differenzeQ_Xx()) {
//       costruisciECarica();
//   }
//   void Q_Xx::costruisci() { cornice_.creaCaselle(); ... cornice_.disponi(principale); ... }
//   void Q_Xx::Form_Load() {
//       if (!cornice_.leggi(predefinitoXx(), "Form_Load_su Q_Xx")) { caricata_ = false; return; }
//   }

#include "core/ParametriCondivisi.h"
#include "exchange/ParametriOrdini.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class ContestoFinestra;
class QAbstractItemModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;
class QWidget;
class RegoleUscita;

class CorniceParametriOrdini {
public:
    struct Casella {
        int lunghezza = 0;
        QString etichetta;     // the label before it in the parameter group
        QString suggerimento;  // its tooltip
        bool decimale = false; // it takes a decimal number
    };
    // Where a parameter box stands: box n, its label before it.
    struct Posto {
        int n = 0;
        int riga = 0;
        int colonna = 0;
        int larghezza = 1;
    };
    // What is a window's own; the table outlives the frame.
    struct Differenze {
        QString record; // codRec of XX_PAR_EXPORT
        ControlloParametriOrdini (*controlla)(const VettoreParametri&) = nullptr;
        QList<Casella> caselle;  // boxes 1 to the last
        QString titoloScelta;    // the group of box 1
        QString versione;        // the label under box 1
        QString aiutoVaria;      // the help of the "Varia" check
        QString titoloParametri; // the group of the other boxes
        QList<Posto> posti;
        int rigaSalva = 0; // "&Salva" stands at column 6 of this row
    };

    // finestra, contesto and regole are the window's.
    CorniceParametriOrdini(QWidget& finestra, ContestoFinestra& contesto, RegoleUscita& regole,
                           const Differenze& differenze);
    CorniceParametriOrdini(const CorniceParametriOrdini&) = delete;
    CorniceParametriOrdini& operator=(const CorniceParametriOrdini&) = delete;

    // Boxes 1 to the last, with their key filter and leaving rule.
    void creaCaselle();
    // The row of box 1 and the "Varia" check, then the group of the parameter boxes with the
    // save button, added to principale.
    void disponi(QVBoxLayout* principale);
    // The list under what the window laid out: its heading, the list (fixed pitch, read only, a
    // click on a row to scelta), the window's own button before "Fine Lavoro", the panel and
    // the company line.
    struct Elenco {
        QString nomeIntestazione;
        QString intestazione;
        QString nomeLista;
        QString suggerimento{};
        QAbstractItemModel* modello = nullptr;
        std::function<void(int riga)> scelta;
        QPushButton* pulsante = nullptr;
    };
    struct BloccoElenco {
        QListView* lista = nullptr;
        QLabel* ultimaRiga = nullptr; // "Ultima_riga"
    };
    BloccoElenco disponiElenco(QVBoxLayout* principale, const Elenco& elenco, QLabel* pannello);
    // Reads the record (inserting its defaults when missing) into the boxes, closed but box 1;
    // false when the window cannot open.
    bool leggi(const VettoreParametri& predefinito, const QString& routine);
    QLineEdit* casella(int n) const { return caselle_.at(std::size_t(n)); }

private:
    int ultimo() const { return int(d_.caselle.size()); }
    void Varia_Par_Click(bool attivo);
    void Cmd_Salva_Click();

    QWidget& finestra_;
    ContestoFinestra& contesto_;
    RegoleUscita& regole_;
    const Differenze& d_;
    VettoreParametri letto_{}; // the record as the opening read it
    std::array<QLineEdit*, 11> caselle_{};
    QGroupBox* frmPar_ = nullptr;
    QCheckBox* variaPar_ = nullptr;
    QPushButton* salva_ = nullptr;
};
