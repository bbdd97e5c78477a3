#include "exchange/consortium_ddt_import/MotoreImportConsorzio.h"

bool MotoreImportConsorzio::verificaOrigine(Dialoghi& dialoghi, const QString& titolo) {
    return Verifica_Esistenza_Files_Origine(stato_, dialoghi, titolo);
}

QString MotoreImportConsorzio::nomeLog() const {
    return nomeLogImportConsorzio(stato_.selezione.dataFinale);
}

void MotoreImportConsorzio::esegui(const ContestoHost& host, FileLog& log,
                                   const std::function<void(const QString&)>& pannello) {
    Esamina_FILE(host, stato_, log, pannello);
}

ErroriImport MotoreImportConsorzio::errori(const FileLog&, const QString& cartellaLog) const {
    if (stato_.Num_Errori == 0)
        return {};
    const QString testoLog = cartellaLog + nomeLog();
    if (stato_.erroriBloccanti)
        return {QStringLiteral("L'importazione non è Avvenuta. Controllare il file <") + testoLog +
                    QStringLiteral("> relativo ai DDT che presentano errori bloccanti."),
                ErroriImport::Log::Aperto};
    return {QStringLiteral("Controllare il file <") + testoLog +
                QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import."),
            ErroriImport::Log::Aperto};
}
