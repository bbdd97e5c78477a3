#pragma once

// The detail of the movement behind a line of the vessel content list, with the movement the
// same oil operation wrote next to it.
//
//   const DettaglioMostrato d = Visualizza_Movimento(contestoHost, linea, o);
//   riporta(contestoHost, d.fallimenti);
//   if (!d.testo.isEmpty()) dialoghi.informazione(d.testo, caption);

#include "hostdb/ContestoHost.h"

#include "platform/Fallimento.h"

#include <QList>
#include <QString>

struct OpzioniDettaglio {
    bool olio = false;
    bool mostraLotti = false;
    QString Tipo_Doc_Scarico_Contestuale;
};

struct DettaglioMostrato {
    QString testo;
    std::vector<Fallimento> fallimenti; // of the reads, in order, unreported; shown before the text
};

// The text of the detail, "" when the line names no movement (the previous balance, an empty
// list) or its row is missing. A read that fails leaves its part out.
DettaglioMostrato Visualizza_Movimento(const ContestoHost& contesto, const QString& linea,
                                       const OpzioniDettaglio& opzioni);
