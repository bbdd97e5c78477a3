#pragma once

#include "shell/Avvio.h"

class QWidget;

// The start-up's windows as the user sees them: Par_Conn and Sce_Azi shown modally.
class FinestreAvvioModali final : public FinestreAvvio {
public:
    explicit FinestreAvvioModali(QWidget* parent = nullptr) : parent_(parent) {}
    bool mostraParConn(StatoSuite& stato) override;
    bool mostraSceAzi(StatoSuite& stato) override;

private:
    QWidget* parent_;
};
