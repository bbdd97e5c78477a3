#pragma once

// The run of the consortium DDT import without its window: the source check and the engine
// that checks the whole file, then turns each selected DDT into a seal DDT and a fee DDT.
//
//   StatoImportConsorzio stato; stato.Tx_Par_Tra = ...; stato.selezione = ...;
//   if (Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo)) {
//       FileLog log(cartellaTemp, nomeLogImportConsorzio(stato.selezione.dataFinale));
//       Esamina_FILE(contesto, stato, log, pannello);
//   }

#include "core/RiprovaDisco.h"
#include "exchange/consortium_ddt_import/RigaConsorzio.h"
#include "hostdb/ContestoHost.h"
#include "platform/ErroreFile.h"
#include "platform/FileLog.h"

#include <QString>

#include <functional>
#include <optional>

class Dialoghi;

struct SelezioneConsorzio {
    QString dataIniziale; // yyyymmdd, "" when no period is asked
    QString dataFinale;
    QString numeroIniziale; // six digits, "" when no range is asked
    QString numeroFinale;
};

struct StatoImportConsorzio {
    // The parameter boxes as they stand on the screen, saved or not.
    Consorzio::BoxConsorzio Tx_Par_Tra{};
    SelezioneConsorzio selezione;
    int Num_DDT_Acquisiti = 0;
    int Num_Errori = 0; // the lines of the run log
    // The checking pass found errors: nothing was written.
    bool erroriBloccanti = false;
};

// The consortium file: the folder of box 4 and the name of box 5.
QString percorsoFileConsorzio(const StatoImportConsorzio& stato);

// The folder and the file as they are (nothing is created): false after the message that tells
// what is missing, or when the user cancels the Retry/Cancel question of a device not ready or
// a protected disk.
bool Verifica_Esistenza_Files_Origine(const StatoImportConsorzio& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda = {});

// "Imp_DTT_al_<yyyymmdd>.log", or "Imp_DDT.log" without an end date.
QString nomeLogImportConsorzio(const QString& dataFinale);

// The engine: the checking pass, then, when it logged no error, the seal pass and the fee pass.
// Each DDT of a pass is posted whole in one transaction. Raises the counters of stato and,
// in the fee pass, boxes 2 and 3. A step of the import run: it shows each DDT's failures once
// its transaction has ended, before the question that follows.
struct EsitoEsameConsorzio {
    qint16 esitoFiltro = 0; // the last selection result (0 kept, 1 passed over)
};
EsitoEsameConsorzio Esamina_FILE(const ContestoHost& contesto, StatoImportConsorzio& stato,
                                 FileLog& log, const std::function<void(const QString&)>& pannello);
