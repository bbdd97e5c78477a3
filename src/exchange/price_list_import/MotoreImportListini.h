#pragma once

// The price-list import as the import run drives it: the file check, its log and the engine over
// the state the window read.

#include "exchange/CorsaImport.h"
#include "exchange/price_list_import/ImportListini.h"

class MotoreImportListini final : public MotoreImport {
public:
    explicit MotoreImportListini(StatoImportListini stato) : stato_(std::move(stato)) {}

    // The window completes the structure and the options once the file is there.
    StatoImportListini& stato() { return stato_; }

    bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) override;
    QString nomeLog() const override;
    // The articles of today's list; the engine logs nothing of its own.
    void esegui(const ContestoHost& host, FileLog& log,
                const std::function<void(const QString&)>& pannello) override;
    int acquisiti() const override { return stato_.Num_Articoli; }
    TestiFineImport testiFine() const override;
    ErroriImport errori(const FileLog& log, const QString& cartellaLog) const override;

private:
    StatoImportListini stato_;
};
