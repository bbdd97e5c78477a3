#pragma once

// The run of the web DDT import without its window: the source check, the customer check and
// the engine that posts each DDT of the web program's file as a host DDT.
//
//   StatoImportWeb stato; stato.Tx_Par_Tra = ...; stato.file = "DDT.TXT";
//   if (Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo)) {
//       FileLog log(cartellaTemp, nomeLogImportWeb(stato.A_Data_DDT));
//       Esamina_FILE(contesto, stato, log, pannello);
//   }

#include "core/RiprovaDisco.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/ErroreFile.h"
#include "platform/FileLog.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class Dialoghi;

struct StatoImportWeb {
    // The parameter boxes 1 to 10 as they stand on the screen (index = box).
    std::array<QString, 11> Tx_Par_Tra{};
    QString file;        // the line chosen in Lista_File
    QString Da_Data_DDT; // yyyymmdd, "" for no period
    QString A_Data_DDT;
    std::array<QString, 2> N_DDT{}; // six digits, "" for no number range
    int Num_DDT_Acquisiti = 0;
    int Num_Errori = 0; // the lines of the run log
};

// The file to import: the folder of box 4 and the chosen name.
QString percorsoFileWeb(const StatoImportWeb& stato);

// A file chosen and there (nothing is created): false after the message that tells what is
// missing, or when the user cancels the Retry/Cancel question of a device not ready.
bool Verifica_Esistenza_Files_Origine(const StatoImportWeb& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda = {});

// "Imp_DTT_al_<yyyymmdd>.log", or "Imp_DDT.log" without an end date.
QString nomeLogImportWeb(const QString& dataFinale);

// The customer of a DDT by its VAT number: "" when it may be imported, else why not. cliente
// takes the party's code as soon as it is found. kErroreDb with the failure of a read.
Lettura<QString> CONTROLLA_ES_CLIENTE(const ContestoHost& contesto, const QString& partitaIva,
                                      QString& cliente);

// Whether a DDT of this date ("dd/mm/yyyy") and number is outside the selection; numero comes
// back left-filled to six digits.
bool Filtra_Testate_Documenti(const StatoImportWeb& stato, const QString& data, QString& numero);

// The engine: each DDT of the file checked and posted in one transaction with what its rows
// create; a refused DDT leaves nothing. Raises the counters of stato and boxes 2 and 3 (the last
// DDT imported). A step of the import run: it shows each DDT's failures once its transaction
// has ended, before the question that follows.
struct EsitoEsameWeb {
    bool completato = true; // false when the user stopped it or the file could not be read
};
EsitoEsameWeb Esamina_FILE(const ContestoHost& contesto, StatoImportWeb& stato, FileLog& log,
                           const std::function<void(const QString&)>& pannello);
