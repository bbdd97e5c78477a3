#pragma once

// The detail of the movement behind a line of the vessel content list, with the movement the
// same oil operation wrote next to it.
//
//   const QString d = Visualizza_Movimento(contestoHost, List_Mov->currentItem()->text(), o);
//   if (!d.isEmpty()) dialoghi.informazione(d, caption);

#include "hostdb/ContestoHost.h"

#include <QString>

struct OpzioniDettaglio {
    bool olio = false;
    bool mostraLotti = false;
    QString Tipo_Doc_Scarico_Contestuale;
};

// The text of the detail, "" when the line names no movement (the previous balance, an empty
// list) or its row is missing.
QString Visualizza_Movimento(const ContestoHost& contesto, const QString& linea,
                             const OpzioniDettaglio& opzioni);
