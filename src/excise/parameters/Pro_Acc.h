#pragma once

// "Progressivi Registro Carico Scarico Accise": the excise register's progress row, opened
// modally by the parameters window. Every close stores the row, the close box included; a
// value that cannot be stored keeps the window open on its box.

#include "registers/FinestraParametriRegistro.h"

#include <array>

class CampoData;
class QLineEdit;

inline const QString kFinestraPro_Acc = QStringLiteral("Pro_Acc");

// caricata() is false when the row could not be read: the window closes as it is shown, storing
// nothing.
class Pro_Acc final : public FinestraParametriRegistro {
    Q_OBJECT
public:
    explicit Pro_Acc(const ContestoFinestra& contesto, QWidget* parent = nullptr);

private:
    void costruisci() override;
    void Form_Load() override;
    bool salvaAllaChiusura() override;

    std::array<QLineEdit*, 7> caselle_{};
    CampoData* dtUltSt_ = nullptr;
};
