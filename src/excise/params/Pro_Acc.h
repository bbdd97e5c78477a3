#pragma once

// "Progressivi Registro Carico Scarico Accise": the excise register's progress row, opened
// modally by the parameters window. Every close stores the row, the close box included; a
// value that cannot be stored keeps the window open on its box.

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"

#include <QWidget>

#include <array>

class CampoData;
class QCloseEvent;
class QLineEdit;
class QShowEvent;
struct StatoSuite;

inline const QString kFinestraPro_Acc = QStringLiteral("Pro_Acc");

class Pro_Acc final : public QWidget {
    Q_OBJECT
public:
    explicit Pro_Acc(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // false when the row could not be read: the window closes as it is shown, storing nothing.
    bool caricata() const { return caricata_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci();
    void Form_Load();

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    bool caricata_ = false;

    std::array<QLineEdit*, 7> caselle_{};
    CampoData* dtUltSt_ = nullptr;
};
