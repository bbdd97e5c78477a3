#include "exchange/price_list_import/MotoreImportListini.h"

bool MotoreImportListini::verificaOrigine(Dialoghi& dialoghi, const QString& titolo) {
    return Verifica_Esistenza_Files_Origine(stato_, dialoghi, titolo);
}

QString MotoreImportListini::nomeLog() const {
    return QStringLiteral("Import_Listini.log");
}

void MotoreImportListini::esegui(const ContestoHost& host, FileLog&,
                                 const std::function<void(const QString&)>& pannello) {
    Esamina_FILE(host, stato_, pannello, QDate::currentDate());
}

TestiFineImport MotoreImportListini::testiFine() const {
    return {QStringLiteral("Elaborazione terminata con successo; sono stati importati/aggiornati "
                           "n.< "),
            QStringLiteral("> Articoli"),
            QStringLiteral("Non ci sono stati articoli da importare/aggiornare")};
}

ErroriImport MotoreImportListini::errori(const FileLog&, const QString&) const {
    return {};
}
