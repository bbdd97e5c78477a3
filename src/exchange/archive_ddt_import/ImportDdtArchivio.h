#pragma once

// The run of the archive DDT import without its window: the source check and the engine that
// posts each selected DDT of the sales program's archive as a host DDT.
//
//   StatoImportArchivio stato; stato.Tx_Par_Tra = ...; stato.selezione = ...;
//   if (Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo)) {
//       FileLog log(cartellaTemp, nomeLogImportArchivio(stato.selezione.dataFinale));
//       Esamina_DATBOL(contesto, stato, log, pannello);
//   }

#include "core/RiprovaDisco.h"
#include "exchange/archive_ddt_import/ArchivioTalzo.h"
#include "hostdb/ContestoHost.h"
#include "platform/FileLog.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class Dialoghi;

struct StatoImportArchivio {
    // The parameter boxes as they stand on the screen, saved or not.
    std::array<QString, 22> Tx_Par_Tra{};
    ArchivioTalzo::Selezione selezione;
    int Num_DDT_Acquisiti = 0;
    int Num_Errori = 0; // the lines of the run log: DDT refused, discarded or loaded in part
};

// Files of the archive by number: 1 DATBOL, 2 MOVBOL, 3 CLIENT, 4 ARTICO, 5 CLIBRB.
QString Crea_Nome_File(const StatoImportArchivio& stato, int numeroFile);

// The archive folder, DATBOL and MOVBOL as they are (nothing is created): false after the
// message that tells what is missing, or when the user cancels the Retry/Cancel question of a
// device not ready or a protected disk.
bool Verifica_Esistenza_Files_Origine(const StatoImportArchivio& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda = {});

// "Imp_DTT_Tlc3_al_<yyyymmdd>.log", or "Imp_DDT_Tlc3.log" without an end date.
QString nomeLogImportArchivio(const QString& dataFinale);

// The number of a DDT as the messages write it ("123").
QString testoNumeroDdt(float numero);

// How the examination of DATBOL ended.
struct EsitoEsameDatbol {
    bool completato = true; // false when the user stopped it
};

// The engine: each selected head checked and posted in one transaction with its master data,
// rows, footer and counters; a refused DDT leaves nothing, and its failures are shown once it
// has rolled back. Raises the counters of stato and boxes 2 and 3 (the last DDT transferred).
EsitoEsameDatbol Esamina_DATBOL(const ContestoHost& contesto, StatoImportArchivio& stato,
                                FileLog& log, const std::function<void(const QString&)>& pannello);
