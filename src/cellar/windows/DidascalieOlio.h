#pragma once

// The captions of the host's free fields that the oil operations use.
//
//   riporta(suite, Intesta_Campi_Liberi_Olio(contesto.stato()).fallimenti);
//   // once, when the window opens for oil

#include "platform/Fallimento.h"

#include <QList>
#include <QString>

#include <vector>

struct DidascaliaCampo;
struct StatoSuite;

// The thirteen caption rows of the oil operations, in the order they are written, for the
// company key "AZI_" + aziendaSel.
QList<DidascaliaCampo> didascalieOlio(const QString& aziendaSel);

// Writes each caption row of the selected company that TS_CAMPILIBERI lacks; a row that exists
// is left as it is, even with an empty caption. Gives the number of rows written and the
// failures of the reads and writes, in order, unshown; a row that fails is passed.
struct IntestazioneOlio {
    int scritte = 0;
    std::vector<Fallimento> fallimenti;
};
IntestazioneOlio Intesta_Campi_Liberi_Olio(StatoSuite& stato);
