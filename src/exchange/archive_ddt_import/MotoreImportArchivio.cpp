/*
 * Ties the archive import to the generic import run through one constant table of functions:
 * checking the source, naming the log, posting the DDT and reading the counters, each working on
 * the StatoImportArchivio it is handed.
 */
#include "exchange/archive_ddt_import/MotoreImportArchivio.h"

#include "platform/FileLog.h"

const ImportDiStato<StatoImportArchivio> kImportArchivio{
    .verificaOrigine =
        [](StatoImportArchivio& stato, Dialoghi& dialoghi, const QString& titolo) {
            return Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo);
        },
    .nomeLog =
        [](const StatoImportArchivio& stato) {
            return nomeLogImportArchivio(stato.selezione.dataFinale);
        },
    .esegui =
        [](const ContestoHost& host, StatoImportArchivio& stato, FileLog& log,
           const ImportDiStato<StatoImportArchivio>::Pannello& pannello) {
            Esamina_DATBOL(host, stato, log, pannello);
        },
    .acquisiti = [](const StatoImportArchivio& stato) { return stato.Num_DDT_Acquisiti; },
    .errori = [](const StatoImportArchivio& stato, const FileLog& log,
                 const QString&) -> ErroriImport {
        // Without errors the result is a default ErroriImport; otherwise its text leads the user
        // to the log by its path.
        if (stato.Num_Errori == 0)
            return {};
        return {QStringLiteral("Controllare il file <") + log.percorso() +
                QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import.")};
    },
};
