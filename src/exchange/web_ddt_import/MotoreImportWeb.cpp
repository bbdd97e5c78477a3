/*
 * Binds the functions of the web DDT import into one constant table, through which a run can check
 * the source, name the log, post the DDT and read the outcome. The table holds no state: its
 * entries work on the StatoImportWeb passed in, so acquisiti and errori read the counters that
 * Esamina_FILE raised.
 */
#include "exchange/web_ddt_import/MotoreImportWeb.h"

const ImportDiStato<StatoImportWeb> kImportWeb{
    .verificaOrigine =
        [](StatoImportWeb& stato, Dialoghi& dialoghi, const QString& titolo) {
            return Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo);
        },
    .nomeLog = [](const StatoImportWeb& stato) { return nomeLogImportWeb(stato.A_Data_DDT); },
    .esegui =
        [](const ContestoHost& host, StatoImportWeb& stato, FileLog& log,
           const ImportDiStato<StatoImportWeb>::Pannello& pannello) {
            Esamina_FILE(host, stato, log, pannello);
        },
    .acquisiti = [](const StatoImportWeb& stato) { return stato.Num_DDT_Acquisiti; },
    .errori = [](const StatoImportWeb& stato, const FileLog& log, const QString&) -> ErroriImport {
        // The counter alone decides: with 0 errors the result stays empty, otherwise the text
        // points the user to the log's path.
        if (stato.Num_Errori == 0)
            return {};
        return {QStringLiteral("Controllare il file <") + log.percorso() +
                QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import.")};
    },
    .testiFine = {.fatto = QStringLiteral(
                      "Elaborazione terminata con successo; sono stati acquisiti n.<")},
};
