#pragma once

// The operations-file record of a movement row of the oil register: its field list and
// operation code, its 49 fields from the row, its head, its article and origin, its lot, its
// vessels and parties, and the messages of the data that are missing. It shows nothing: the
// failures of its reads and fields come back with the record, in their order.
//
//   const auto r = Prepara_Riga_OPERREGI(stato, servizi, dati, riga, valori);
//   mostraFallimenti(servizi, r.fallimenti);
//   ... ask with r.domanda when A_Scelta is ticked, append r.riga, log r.Msg

#include "oil/register/FallimentiRigaOlio.h"
#include "oil/register/MovimentoOlio.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "oil/register/ValoriScansioneOlio.h"
#include "oil/telematic/DatiUploadOlio.h"

#include <QString>

namespace Olio {

inline constexpr int kCampiOperazione = 49;

struct ContenitoreOlio {
    QString identificativo; // the vessel code, or a tanker's plate
    QString nota;           // the small tanks or the tanker's owner
};

// The container of a vessel for field 12 or 13; the missing data appended to Msg.
ContenitoreOlio Leggi_Id_Contenitore(const DatiUploadOlio& dati, int campo, QString& Msg,
                                     const QString& recipiente);

struct RigaOperazioneOlio {
    QString riga;    // the record without CR LF, 877 characters
    QString Msg;     // the missing data in field order
    QString domanda; // the confirmation question of the record
    // Reads and fields that failed (the field then empty, or zeros for a number), in order.
    FallimentiRigaOlio fallimenti;
};

RigaOperazioneOlio Prepara_Riga_OPERREGI(const StatoRegistroOlio& stato,
                                         ServiziRegistroOlio& servizi, DatiUploadOlio& dati,
                                         const MovimentoOlio& riga,
                                         const ValoriScansioneOlio& valori);

} // namespace Olio
