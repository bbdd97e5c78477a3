/*
 * Fills the table of callbacks through which the general import run drives this import. The
 * callbacks share one StatoImportListini: the check and the engine read the user's choices from
 * it, and the final count is what Esamina_FILE left in Num_Articoli.
 */
#include "exchange/price_list_import/MotoreImportListini.h"

#include <QDate>

// The error callback returns an empty ErroriImport because the engine puts its refusals to the
// user line by line.
const ImportDiStato<StatoImportListini> kImportListini{
    .verificaOrigine =
        [](StatoImportListini& stato, Dialoghi& dialoghi, const QString& titolo) {
            return Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo);
        },
    .nomeLog = [](const StatoImportListini&) { return QStringLiteral("Import_Listini.log"); },
    .esegui =
        [](const ContestoHost& host, StatoImportListini& stato, FileLog&,
           const ImportDiStato<StatoImportListini>::Pannello& pannello) {
            Esamina_FILE(host, stato, pannello, QDate::currentDate());
        },
    .acquisiti = [](const StatoImportListini& stato) { return stato.Num_Articoli; },
    .errori = [](const StatoImportListini&, const FileLog&,
                 const QString&) { return ErroriImport{}; },
    .testiFine = {QStringLiteral("Elaborazione terminata con successo; sono stati "
                                 "importati/aggiornati n.< "),
                  QStringLiteral("> Articoli"),
                  QStringLiteral("Non ci sono stati articoli da importare/aggiornare")},
};
