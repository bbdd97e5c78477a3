/*
 * Adapts the invoice import to the generic import run through one constant table of callbacks that
 * capture nothing. All they share travels in StatoImportFatture: the run step joins boxes 4 and 5
 * into a path, decodes that file and passes the lines to Esamina_FATTURE, and the later callbacks
 * read the counters it raised.
 */
#include "exchange/invoice_import/MotoreImportFatture.h"

#include "hostdb/ValoriHost.h"
#include "platform/FileIntero.h"
#include "platform/FileLog.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

// The included header declares this object extern; without that declaration a namespace-scope
// const would be private to this unit and fail to link elsewhere. Designated initializers must
// follow the order in which ImportDiStato declares its members.
const ImportDiStato<StatoImportFatture> kImportFatture{
    .verificaOrigine =
        [](StatoImportFatture& stato, Dialoghi& dialoghi, const QString& titolo) {
            return FattureConsorzio::Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo);
        },
    .nomeLog =
        [](const StatoImportFatture& stato) {
            return FattureConsorzio::nomeLog(stato.selezione.A_Data_Fattura);
        },
    .esegui =
        [](const ContestoHost& host, StatoImportFatture& stato, FileLog& log,
           const ImportDiStato<StatoImportFatture>::Pannello& pannello) {
            const QString percorso =
                unisciPercorso(stato.Tx_Par_Tra[4].trimmed(), stato.Tx_Par_Tra[5].trimmed());
            const FileIntero file = FileIntero::leggi(percorso);
            QList<FileFatture::RigaFile> righe;
            if (file.errore) {
                riporta(host, Fallimento{QStringLiteral("Esamina_FATTURE"),
                                         DbError::diFile(*file.errore)});
            } else {
                righe = FileFatture::daByte(file.contenuto);
            }
            // Reached after a failed read too, with righe still empty, so the run ends through the
            // same path as any other.
            FattureConsorzio::Esamina_FATTURE(host, stato, righe, log, pannello);
        },
    .acquisiti = [](const StatoImportFatture& stato) { return stato.Num_Doc_Acquisiti; },
    .errori = [](const StatoImportFatture& stato, const FileLog& log,
                 const QString&) -> ErroriImport {
        // Zero logged lines give an empty ErroriImport; from one upwards the text names the log by
        // its path.
        if (stato.Num_Errori == 0)
            return {};
        return {QStringLiteral("Controllare il file <") + log.percorso() +
                    QStringLiteral("> relativo ai Documenti che hanno presentato errori durante "
                                   "l'elaborazione."),
                ErroriImport::Log::ApertoSenzaAvviso};
    },
    .testiFine = {.unita = QStringLiteral("> Documenti"),
                  .nessuno = QStringLiteral("Non sono stati individuati Documenti da importare")},
};
