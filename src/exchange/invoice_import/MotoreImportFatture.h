#pragma once

// The invoice import as the import run drives it: the source check, the log, the invoice file
// read and decoded into its lines, and the engine over them.

#include "exchange/CorsaImport.h"
#include "exchange/invoice_import/ImportFattureConsorzio.h"

class MotoreImportFatture final : public MotoreImport {
public:
    explicit MotoreImportFatture(StatoImportFatture stato) : stato_(std::move(stato)) {}

    const StatoImportFatture& stato() const { return stato_; }

    bool verificaOrigine(Dialoghi& dialoghi, const QString& titolo) override;
    QString nomeLog() const override;
    // A file that cannot be read is reported; the run then finds no document.
    void esegui(const ContestoHost& host, FileLog& log,
                const std::function<void(const QString&)>& pannello) override;
    int acquisiti() const override { return stato_.Num_Doc_Acquisiti; }
    TestiFineImport testiFine() const override;
    ErroriImport errori(const FileLog& log, const QString& cartellaLog) const override;

private:
    StatoImportFatture stato_;
};
