#include "exchange/invoice_import/MotoreImportFatture.h"

#include "hostdb/ValoriHost.h"
#include "platform/FileIntero.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"

bool MotoreImportFatture::verificaOrigine(Dialoghi& dialoghi, const QString& titolo) {
    return FattureConsorzio::Verifica_Esistenza_Files_Origine(stato_, dialoghi, titolo);
}

QString MotoreImportFatture::nomeLog() const {
    return FattureConsorzio::nomeLog(stato_.selezione.A_Data_Fattura);
}

void MotoreImportFatture::esegui(const ContestoHost& host, FileLog& log,
                                 const std::function<void(const QString&)>& pannello) {
    const QString percorso =
        unisciPercorso(stato_.Tx_Par_Tra[4].trimmed(), stato_.Tx_Par_Tra[5].trimmed());
    const FileIntero file = FileIntero::leggi(percorso);
    QList<FileFatture::RigaFile> righe;
    if (file.errore) {
        riporta(host, Fallimento{QStringLiteral("Esamina_FATTURE"), DbError::diFile(*file.errore)});
    } else {
        righe = FileFatture::daByte(file.contenuto);
    }
    FattureConsorzio::Esamina_FATTURE(host, stato_, righe, log, pannello);
}

TestiFineImport MotoreImportFatture::testiFine() const {
    TestiFineImport t;
    t.unita = QStringLiteral("> Documenti");
    t.nessuno = QStringLiteral("Non sono stati individuati Documenti da importare");
    return t;
}

ErroriImport MotoreImportFatture::errori(const FileLog& log, const QString&) const {
    if (stato_.Num_Errori == 0)
        return {};
    return {QStringLiteral("Controllare il file <") + log.percorso() +
                QStringLiteral("> relativo ai Documenti che hanno presentato errori durante "
                               "l'elaborazione."),
            ErroriImport::Log::ApertoSenzaAvviso};
}
