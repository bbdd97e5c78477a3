#pragma once

// A frame of option buttons of which one is chosen: buttons named base_0, base_1, ... in one
// exclusive group owned by the window, laid out in a grid.
//
//   const GruppoOpzioni g = creaGruppoOpzioni(*this, {.titolo = QStringLiteral("Tipo stampa"),
//       .base = QStringLiteral("Tstampa"), .voci = {{QStringLiteral("Prova"), {}}, ...}},
//       [this](int i) { Tstampa_Click(i); });

#include <QString>

#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QRadioButton;
class QWidget;

struct VoceOpzione {
    QString didascalia{};
    QString suggerimento{};
};

enum class AvvisoOpzione {
    Scelta, // a button became checked, by the user or by the code
    Clic,   // the user clicked a button
};

struct DefinizioneGruppoOpzioni {
    QString titolo{};
    QString nome{}; // object name of the frame; "" leaves it unnamed
    QString base{}; // object names of the buttons: base_<index>
    std::vector<VoceOpzione> voci{};
    int colonne = 0; // buttons per row; 0 all on one row
    AvvisoOpzione avviso = AvvisoOpzione::Scelta;
};

struct GruppoOpzioni {
    QGroupBox* cornice = nullptr;
    QGridLayout* griglia = nullptr;
    QButtonGroup* gruppo = nullptr;
    std::vector<QRadioButton*> opzioni;
};

// avvisa receives the index of the button, as the definition's avviso says; none when empty.
GruppoOpzioni creaGruppoOpzioni(QWidget& finestra, const DefinizioneGruppoOpzioni& definizione,
                                std::function<void(int)> avvisa);

// The "Scelta Lavoro" frame of the table windows: "Caricamento/Variazione" and "Stampa"
// (Tp_Lav_0 and Tp_Lav_1), told when the user clicks one.
GruppoOpzioni creaSceltaLavoro(QWidget& finestra, std::function<void(int)> avvisa);
