#pragma once

// The "Parametri per la Stampa del Registro" frame of a register's parameter window: one
// sub-frame for each of the four layouts (one depot, all depots, summary, control print), one
// under the other, each with the box of its column codes and the box of their widths,
// Par_Stampa_0 to Par_Stampa_7.

#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class LayoutStampaRegistro {
public:
    static constexpr int kLayout = 4;
    static constexpr int kTesti = 2 * kLayout;
    using Testi = std::array<QString, kTesti>;

    // titoli: the captions of the four sub-frames.
    explicit LayoutStampaRegistro(const std::array<QString, kLayout>& titoli);

    QGroupBox* cornice() const { return cornice_; }
    // Codes and widths of each layout in turn: codes 0, widths 0, codes 1, ...
    Testi testi() const;
    void imposta(const Testi& testi);
    bool vuoto() const;
    // The frame and the button of the suggested layouts open while varia is ticked.
    void apertaDa(QCheckBox* varia, QPushButton* predefiniti);

private:
    QGroupBox* cornice_ = nullptr;
    std::array<QLineEdit*, kTesti> parStampa_{};
};
