#pragma once

// Controls the register windows share.

#include "core/GruppoOpzioni.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// The frame of the modes of print: "Prova", "Definitiva", "Verifica" (Tstampa_0 to _2); avvisa
// receives the mode chosen.
GruppoOpzioni creaTipoStampa(QWidget& finestra, const QString& titolo, const QString& nome,
                             AvvisoOpzione avviso, std::function<void(int)> avvisa);

// "&Parametri" (Cmd_Par), which opens the register's parameter window.
QPushButton* pulsanteParametriRegistro();
