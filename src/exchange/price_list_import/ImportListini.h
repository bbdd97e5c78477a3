#pragma once

// The run of the price-list import without its window: the file check and the engine that
// writes each article of a supplier's CSV file into a host price list.
//
//   StatoImportListini stato; stato.Tx_Par_Tra = ...; stato.file = "LISTINO.CSV";
//   if (Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo))
//       Esamina_FILE(contesto, stato, pannello, QDate::currentDate());

#include "core/RiprovaDisco.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "platform/ErroreFile.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class CacheLetture;
class PresentiListino;
class Dialoghi;

struct StatoImportListini {
    // Boxes 0 to 8 as they stand on the screen (index = box).
    std::array<QString, 9> Tx_Par_Tra{};
    QString file; // the line chosen in Lista_File
    int Struttura_Sel = 0;
    bool Anche_prezzo_0 = false;
    bool Imp_BarCode = true;
    bool Conferma_Art = false;
    bool Ins_Articoli = true;
    qint32 Num_Articoli = 0;
};

// The file to import: the folder of box 4 and the chosen name.
QString percorsoListino(const StatoImportListini& stato);

// A file chosen, of type ".CSV" and there (nothing is created): false after the message that
// tells what is wrong, or when the user cancels the Retry/Cancel question of a device not
// ready.
bool Verifica_Esistenza_Files_Origine(const StatoImportListini& stato, Dialoghi& dialoghi,
                                      const QString& titolo, const SondaPercorso& sonda = {});

// One article of the list, inside the caller's transaction: created when missing and allowed,
// its price inserted or updated in the list, its barcode added as an alias when new. Salta 1
// and the message when something could not be written; a missing article not created is left
// untreated (nothing written, no message). The master data are read through the run's cache
// when one is given, and the codes the host holds through presenti when given (what the
// posting writes is marked there, for the caller to confirm once it has committed).
struct ArticoloListino {
    QString codice;
    QString descrizione;
    QString prezzo; // "." as decimal mark; "" for none
    QString listino;
    QString unita;
    QString barcode;
    bool trattato = false; // set when the article existed or was created
};
EsitoScrittura INSERISCE_ARTICOLO_e_Prezzo(const ContestoHost& contesto,
                                           const StatoImportListini& stato,
                                           ArticoloListino& articolo, CacheLetture* cache = nullptr,
                                           PresentiListino* presenti = nullptr);

// The engine: each line cut by the structure, asked about where the options say so, and
// written as one posting per article. Counts the articles written in Num_Articoli and, when at
// least one, puts the date (dd/mm/yyyy) into box 2 and the file into box 3. False when the file
// could not be read.
bool Esamina_FILE(const ContestoHost& contesto, StatoImportListini& stato,
                  const std::function<void(const QString&)>& pannello, const QDate& oggi);
