#include "exchange/consortium_ddt_import/MotoreImportConsorzio.h"

const ImportDiStato<StatoImportConsorzio> kImportConsorzio{
    .verificaOrigine =
        [](StatoImportConsorzio& stato, Dialoghi& dialoghi, const QString& titolo) {
            return Verifica_Esistenza_Files_Origine(stato, dialoghi, titolo);
        },
    .nomeLog =
        [](const StatoImportConsorzio& stato) {
            return nomeLogImportConsorzio(stato.selezione.dataFinale);
        },
    .esegui =
        [](const ContestoHost& host, StatoImportConsorzio& stato, FileLog& log,
           const ImportDiStato<StatoImportConsorzio>::Pannello& pannello) {
            Esamina_FILE(host, stato, log, pannello);
        },
    .acquisiti = [](const StatoImportConsorzio& stato) { return stato.Num_DDT_Acquisiti; },
    // The log, named as the settings give its folder, opened for the user.
    .errori = [](const StatoImportConsorzio& stato, const FileLog&,
                 const QString& cartellaLog) -> ErroriImport {
        if (stato.Num_Errori == 0)
            return {};
        const QString testoLog = cartellaLog + nomeLogImportConsorzio(stato.selezione.dataFinale);
        if (stato.erroriBloccanti)
            return {QStringLiteral("L'importazione non è Avvenuta. Controllare il file <") +
                        testoLog +
                        QStringLiteral("> relativo ai DDT che presentano errori bloccanti."),
                    ErroriImport::Log::Aperto};
        return {
            QStringLiteral("Controllare il file <") + testoLog +
                QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import."),
            ErroriImport::Log::Aperto};
    },
    // The checking pass found errors and nothing was written.
    .origineRifiutata = [](const StatoImportConsorzio& stato) { return stato.erroriBloccanti; },
};
