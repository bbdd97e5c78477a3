#pragma once

// "Intestazioni Aggiuntive su Registri ": the extra heading line of nine registers and prints
// (record "017"), saved only by "&Ok".

#include "core/ContestoFinestra.h"
#include "suitedb/IntestazioniAggiuntive.h"

#include <QWidget>

#include <array>

class QLineEdit;
struct StatoSuite;

inline const QString kFinestraQx_OlInS = QStringLiteral("Qx_OlInS");

class Qx_OlInS final : public QWidget {
    Q_OBJECT
public:
    explicit Qx_OlInS(const ContestoFinestra& contesto, QWidget* parent = nullptr);

private:
    void costruisci();
    void CmdOK_Click();

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    IntestazioniAggiuntive letto_;
    std::array<QLineEdit*, kRigheIntestazione> intReg_{};
};
