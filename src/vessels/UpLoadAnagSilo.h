#pragma once

// The upload run of the vessel master file ANAGSILO: the slot of the depot in export record
// "012", the folder and the empty file of the run, and each vessel's line with its run-log
// line.
//
//   const auto slot = slotDepositoUpLoad(parametri, "D01");       // nullopt: not configured
//   UpLoadAnagSilo u(suite, titolo, parametri, *slot, "31/12/2026");
//   if (!u.preparaFile(cartella, "D01", nome)) return;              // stop (reported)
//   s.inviaRecipiente = [&](auto& r, double saldo, int n) { return u.invia(r, saldo, n); };

#include "platform/ErroreFile.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"
#include "vessels/ListaRecipienti.h"
#include "vessels/RigaAnagSilo.h"

#include <QString>

#include <map>
#include <optional>

// "999": slot 0; otherwise the first slot whose depot is the code.
std::optional<int> slotDepositoUpLoad(const ParametriExportOlio& parametri,
                                      const QString& deposito);

class UpLoadAnagSilo {
public:
    UpLoadAnagSilo(ContestoSuite& contesto, QString titolo, ParametriExportOlio parametri, int slot,
                   QString dataSaldo);

    // Makes the folder and its depot subfolder and creates the file empty (asking before an
    // existing one is replaced). false: the run stops (the message has been shown).
    bool preparaFile(const QString& cartella, const QString& deposito, const QString& nomeFile);
    // Opens the run log beside the file (emptied). false after a reported failure.
    bool apriLog(const QString& nomeLog);
    // The vessel's line into the file and, with errors, its line into the run log.
    InvioRecipiente invia(const RecipienteDaInviare& r, double saldo, int numero);

    const QString& percorsoFile() const { return percorsoFile_; }
    const QString& percorsoLog() const { return percorsoLog_; }

private:
    std::optional<OrigineAnagSilo> origine(const QString& codice);

    bool riprova(const ErroreFile& errore);

    ContestoSuite& contesto_;
    QString titolo_;
    ParametriExportOlio parametri_;
    int slot_ = 0;
    QString dataSaldo_;
    QString percorsoFile_;
    QString percorsoLog_;
    std::map<QString, std::optional<OrigineAnagSilo>> origini_;
};
