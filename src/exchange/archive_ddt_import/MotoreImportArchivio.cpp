#include "exchange/archive_ddt_import/MotoreImportArchivio.h"

bool MotoreImportArchivio::verificaOrigine(Dialoghi& dialoghi, const QString& titolo) {
    return Verifica_Esistenza_Files_Origine(stato_, dialoghi, titolo);
}

QString MotoreImportArchivio::nomeLog() const {
    return nomeLogImportArchivio(stato_.selezione.dataFinale);
}

void MotoreImportArchivio::esegui(const ContestoHost& host, FileLog& log,
                                  const std::function<void(const QString&)>& pannello) {
    Esamina_DATBOL(host, stato_, log, pannello);
}

ErroriImport MotoreImportArchivio::errori(const FileLog& log, const QString&) const {
    if (stato_.Num_Errori == 0)
        return {};
    return {QStringLiteral("Controllare il file <") + log.percorso() +
            QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import.")};
}
