#pragma once

// The consumer of a register run that writes the upload files: every row goes to the
// register's own consumer, and each article row of the files gives its subjects' records and
// its operation record. A record that cannot be written, or Cancel to the confirmation
// question, interrupts the run: both files are deleted and the run must record nothing.
//
//   FileUploadOlio file(dialoghi, titolo);
//   ConsumatoreUploadOlio upload(registro, file);
//   const auto esito = Esamina_x_DATA_ORA(stato, servizi, filtro, upload);
//   if (upload.interrotta()) ... end the run, nothing recorded

#include "oil/register/ConsumatoreRigheOlio.h"
#include "oil/telematic/DatiUploadOlio.h"
#include "oil/telematic/FileUploadOlio.h"

namespace Olio {

class ConsumatoreUploadOlio final : public ConsumatoreRigheOlio {
public:
    ConsumatoreUploadOlio(ConsumatoreRigheOlio& registro, FileUploadOlio& file)
        : registro_(registro), file_(file) {}

    bool interrotta() const { return interrotta_; }
    // After the scan: the records still kept written to both files. A file that cannot take
    // them interrupts the run as a record would. false: interrupted.
    bool completaFile(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi);

    void Prepara_Intestazione(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi) override {
        registro_.Prepara_Intestazione(stato, servizi);
    }
    void Stampa_Riga_Registro(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                              const MovimentoOlio& riga,
                              const ValoriScansioneOlio& valori) override {
        registro_.Stampa_Riga_Registro(stato, servizi, riga, valori);
    }
    void Elabora_X_Riep_Periodico_Mov(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                      const MovimentoOlio& riga,
                                      const ValoriScansioneOlio& valori) override {
        registro_.Elabora_X_Riep_Periodico_Mov(stato, servizi, riga, valori);
    }
    void Elabora_X_Stampa_Controllo(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    const MovimentoOlio& riga,
                                    const ValoriScansioneOlio& valori) override {
        registro_.Elabora_X_Stampa_Controllo(stato, servizi, riga, valori);
    }
    void Elabora_X_Riep_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                          const MovimentoOlio& riga, qint16 categoria) override {
        registro_.Elabora_X_Riep_Periodico_Cli_For(stato, servizi, riga, categoria);
    }
    void Stampa_Riepilogo_Periodico_Cli_For(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                            const QString& codice, const QString& tipo) override {
        registro_.Stampa_Riepilogo_Periodico_Cli_For(stato, servizi, codice, tipo);
    }
    void Azzera_Dati_Elaborazione(StatoRegistroOlio& stato) override {
        registro_.Azzera_Dati_Elaborazione(stato);
    }

    // The movement's customer or supplier and its other party, each once per run, when not
    // yet sent; never for a sale to the final consumer (S0).
    void Verifica_X_Caricamento_ANAGFCTO(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                         const MovimentoOlio& riga,
                                         ValoriScansioneOlio& valori) override;
    qint16 Prepara_Riga_OPERREGI(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                 const MovimentoOlio& riga, const ValoriScansioneOlio& valori,
                                 QString& messaggio) override;

private:
    bool datiPronti(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi);
    void soggetto(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi, const QString& codice,
                  ValoriScansioneOlio& valori);
    // The file could not take the record: reported, both files deleted.
    void interrompi(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                    const QString& routine, const ErroreFile& errore);

    ConsumatoreRigheOlio& registro_;
    FileUploadOlio& file_;
    DatiUploadOlio dati_;
    bool interrotta_ = false;
};

} // namespace Olio
