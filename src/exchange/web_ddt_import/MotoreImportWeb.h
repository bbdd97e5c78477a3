#pragma once

// The web DDT import as the import run drives it: the source check, the log and the engine over
// the state the window read.

#include "exchange/CorsaImport.h"
#include "exchange/web_ddt_import/ImportDdtWeb.h"

class MotoreImportWeb final : public MotoreImport {
public:
    explicit MotoreImportWeb(StatoImportWeb stato) : stato_(std::move(stato)) {}

    const StatoImportWeb& stato() const { return stato_; }

    bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) override;
    QString nomeLog() const override;
    void esegui(const ContestoHost& host, FileLog& log,
                const std::function<void(const QString&)>& pannello) override;
    int acquisiti() const override { return stato_.Num_DDT_Acquisiti; }
    TestiFineImport testiFine() const override;
    ErroriImport errori(const FileLog& log, const QString& cartellaLog) const override;

private:
    StatoImportWeb stato_;
};
