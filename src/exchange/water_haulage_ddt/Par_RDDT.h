#pragma once

// "Parametri procedura rettifica DDT": record "014" of the water-haulage DDT window (document
// type, call-out article, fixed call-out amount), created empty when missing and saved whenever
// the dialog closes. Shown modally by FrmVARDDT.

#include "core/FinestraCaricata.h"
#include "lookup/RichiestaLista.h"

#include <array>

class QCloseEvent;
class QLineEdit;

inline const QString kFinestraPar_RDDT = QStringLiteral("Par_RDDT");

class Par_RDDT final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Par_RDDT(const ContestoFinestra& contesto, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    void CmdOK_Click();
    std::array<QString, 3> campi() const;

    VettoreParametri letto_{};
    bool recordPresente_ = false; // read or created at the opening
    bool salvato_ = false;
    std::array<QLineEdit*, 3> codDoc_{};
};
