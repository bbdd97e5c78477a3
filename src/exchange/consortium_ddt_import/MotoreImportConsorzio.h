#pragma once

// The consortium DDT import as the import run drives it: the source check, the log and the
// engine over the state the window read.

#include "exchange/CorsaImport.h"
#include "exchange/consortium_ddt_import/ImportDdtConsorzio.h"

class MotoreImportConsorzio final : public MotoreImport {
public:
    explicit MotoreImportConsorzio(StatoImportConsorzio stato) : stato_(std::move(stato)) {}

    const StatoImportConsorzio& stato() const { return stato_; }

    bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) override;
    QString nomeLog() const override;
    void esegui(const ContestoHost& host, FileLog& log,
                const std::function<void(const QString&)>& pannello) override;
    int acquisiti() const override { return stato_.Num_DDT_Acquisiti; }
    // The checking pass found errors and nothing was written.
    bool origineRifiutata() const override { return stato_.erroriBloccanti; }
    // The log, named as the settings give its folder, opened for the user.
    ErroriImport errori(const FileLog& log, const QString& cartellaLog) const override;

private:
    StatoImportConsorzio stato_;
};
