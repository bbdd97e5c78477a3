/*
 * Builds the controls that register windows have in common, with fixed object names and texts, and
 * leaves their placing to the caller.
 */
#include "registers/ControlliRegistro.h"

#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

GruppoOpzioni creaTipoStampa(QWidget& finestra, const QString& titolo, const QString& nome,
                             AvvisoOpzione avviso, std::function<void(int)> avvisa) {
    // The order of the entries fixes the mode numbers: Prova is 0, Definitiva 1, Verifica 2.
    // Reordering them would change what the windows receive.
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

// No click is connected here; the calling window has to do it.
QPushButton* pulsanteParametriRegistro() {
    return pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri"),
                    QStringLiteral("Consente di accedere alla tabella dei dei parametri per la "
                                   "gestione del Registro"));
}

// The frame is returned without a parent. Its layout makes the fields and labels its children, so
// placing or deleting cornice takes them along.
UltimaStampa creaUltimaStampa(const QString& titolo) {
    UltimaStampa u;
    u.cornice = new QGroupBox(titolo);
    auto* riga = new QHBoxLayout(u.cornice);
    u.pagina = new QLineEdit;
    u.pagina->setObjectName(QStringLiteral("Pag_Ult"));
    u.pagina->setToolTip(QStringLiteral(
        "N.ro dell'ultima pagina Stampata da cui partire per la num. del riepilogo"));
    u.data = etichettaNominata(QStringLiteral("Dt_Ult_St"));
    // The label starts without text, so room for the widest date is set aside now.
    riservaTesti(*u.data, {kDataPiuLarga});
    riga->addWidget(new QLabel(QStringLiteral("Ultima Pagina")));
    riga->addWidget(u.pagina);
    riga->addWidget(new QLabel(QStringLiteral("Data")));
    riga->addWidget(u.data);
    return u;
}
