#include "registers/ControlliRegistro.h"

#include "core/ControlliFinestra.h"

#include <QPushButton>

GruppoOpzioni creaTipoStampa(QWidget& finestra, const QString& titolo, const QString& nome,
                             AvvisoOpzione avviso, std::function<void(int)> avvisa) {
    return creaGruppoOpzioni(finestra,
                             {titolo,
                              nome,
                              QStringLiteral("Tstampa"),
                              {{QStringLiteral("Prova"), {}},
                               {QStringLiteral("Definitiva"), {}},
                               {QStringLiteral("Verifica"), {}}},
                              0,
                              avviso},
                             std::move(avvisa));
}

QPushButton* pulsanteParametriRegistro() {
    return pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri"),
                    QStringLiteral("Consente di accedere alla tabella dei dei parametri per la "
                                   "gestione del Registro"));
}
