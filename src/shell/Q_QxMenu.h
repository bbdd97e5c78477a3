#pragma once

#include "shell/Avvio.h"
#include "shell/MenuPrincipale.h"
#include "shell/RegistroFinestre.h"

#include <QMainWindow>

class QAction;
class QLabel;
struct ParametriCondivisi;
struct StatoSuite;

// The main window: its loading is the start-up, its menus open the function windows, its
// unloading ends the program.
class Q_QxMenu : public QMainWindow {
    Q_OBJECT
public:
    Q_QxMenu(StatoSuite& stato, ParametriCondivisi& parametri, FinestreAvvio& finestre,
             Avvio::ControlliAzienda controlli = {}, QWidget* parent = nullptr);

    // Start-up steps 1 to 12; Termina when the program must end before the window shows.
    Avvio::Esito avvia();
    void Scelta_Azienda();

    // A function window the menu can show; its items are enabled from now on.
    void registraFinestra(const QString& nome, FabbricaFinestra fabbrica);
    // What each area's registraFinestre... takes: registers and enables the items.
    RegistraFinestra registrazione();
    RegistroFinestre& finestre() { return finestre_; }
    // Enables the items whose window or routine the suite has, disables the others.
    void aggiornaVoci();

signals:
    // The program must end at once (a window of the start-up's road asked for it).
    void programmaTerminato();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void creaMenu();
    QAction* creaVoce(const MenuPrincipale::Voce& voce);
    void esegui(const MenuPrincipale::Voce& voce);
    void mostraTitoloPannello();
    void parametriConnessione();
    void intestaCampiLiberi();
    void uscita();

    StatoSuite& stato_;
    Avvio avvio_;
    RegistroFinestre finestre_;
    QLabel* pannello_;
};
