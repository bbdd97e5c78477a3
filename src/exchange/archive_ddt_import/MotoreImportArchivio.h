#pragma once

// The archive DDT import as the import run drives it: the source check, the log and the engine
// over the state the window read.

#include "exchange/CorsaImport.h"
#include "exchange/archive_ddt_import/ImportDdtArchivio.h"

class MotoreImportArchivio final : public MotoreImport {
public:
    explicit MotoreImportArchivio(StatoImportArchivio stato) : stato_(std::move(stato)) {}

    const StatoImportArchivio& stato() const { return stato_; }

    bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) override;
    QString nomeLog() const override;
    void esegui(const ContestoHost& host, FileLog& log,
                const std::function<void(const QString&)>& pannello) override;
    int acquisiti() const override { return stato_.Num_DDT_Acquisiti; }
    ErroriImport errori(const FileLog& log, const QString& cartellaLog) const override;

private:
    StatoImportArchivio stato_;
};
