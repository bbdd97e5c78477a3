#pragma once

// Controls the register windows share.

#include "core/GruppoOpzioni.h"

#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The frame of the modes of print: "Prova", "Definitiva", "Verifica" (Tstampa_0 to _2); avvisa
// receives the mode chosen.
GruppoOpzioni creaTipoStampa(QWidget& finestra, const QString& titolo, const QString& nome,
                             AvvisoOpzione avviso, std::function<void(int)> avvisa);

// "&Parametri" (Cmd_Par), which opens the register's parameter window.
QPushButton* pulsanteParametriRegistro();

// The frame of the last final print of a register window: "Ultima Pagina" Pag_Ult and "Data"
// Dt_Ult_St on a row.
struct UltimaStampa {
    QGroupBox* cornice = nullptr;
    QLineEdit* pagina = nullptr;
    QLabel* data = nullptr;
};
UltimaStampa creaUltimaStampa(const QString& titolo);
