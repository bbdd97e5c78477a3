#include "exchange/web_ddt_import/MotoreImportWeb.h"

bool MotoreImportWeb::verificaOrigine(Dialoghi& dialoghi, const QString& titolo) {
    return Verifica_Esistenza_Files_Origine(stato_, dialoghi, titolo);
}

QString MotoreImportWeb::nomeLog() const {
    return nomeLogImportWeb(stato_.A_Data_DDT);
}

void MotoreImportWeb::esegui(const ContestoHost& host, FileLog& log,
                             const std::function<void(const QString&)>& pannello) {
    Esamina_FILE(host, stato_, log, pannello);
}

TestiFineImport MotoreImportWeb::testiFine() const {
    TestiFineImport t;
    t.fatto = QStringLiteral("Elaborazione terminata con successo; sono stati acquisiti n.<");
    return t;
}

ErroriImport MotoreImportWeb::errori(const FileLog& log, const QString&) const {
    if (stato_.Num_Errori == 0)
        return {};
    return {QStringLiteral("Controllare il file <") + log.percorso() +
            QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import.")};
}
