#pragma once

#include "shell/Avvio.h"

#include <QMainWindow>

class QLabel;
struct StatoSuite;

// The main window: its loading is the start-up, its menus open the function windows, its
// unloading ends the program.
class Q_QxMenu : public QMainWindow {
    Q_OBJECT
public:
    Q_QxMenu(StatoSuite& stato, FinestreAvvio& finestre, Avvio::ControlliAzienda controlli = {},
             QWidget* parent = nullptr);

    // Start-up steps 1 to 12; Termina when the program must end before the window shows.
    Avvio::Esito avvia();
    void Scelta_Azienda();

signals:
    // The program must end at once (a window of the start-up's road asked for it).
    void programmaTerminato();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void creaMenu();
    void mostraTitoloPannello();
    void uscita();

    StatoSuite& stato_;
    Avvio avvio_;
    QLabel* pannello_;
};
