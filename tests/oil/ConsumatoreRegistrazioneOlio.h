/*
 * Receives the rows of a register scan and keeps them in memory by kind of call. Register rows go
 * through the line builder and end in voci, summary and control rows leave their key in altre, and
 * export rows leave theirs in esportate. Nothing here empties these lists, so a consumer used for
 * two runs holds the rows of both. After the run, linee() flattens voci into the text to compare.
 */
#pragma once

// The consumer of a test run: builds each accepted row's register lines with the line builder,
// shows their failures as the print does and records the row's mark, printing nothing.

#include "oil/register/ConsumatoreRigheOlio.h"
#include "oil/register/LineaRegistroOlio.h"
#include "oil/register/RegistrazioniOlio.h"

#include <QStringList>

#include <vector>

class ConsumatoreRegistrazioneOlio final : public Olio::ConsumatoreRigheOlio {
public:
    struct Voce {
        Olio::ChiaveRigaMovimento chiave;
        Olio::RigheRegistroOlio righe;
    };

    void Prepara_Intestazione(Olio::StatoRegistroOlio&, Olio::ServiziRegistroOlio&) override {}
    void Stampa_Riga_Registro(Olio::StatoRegistroOlio& stato, Olio::ServiziRegistroOlio& servizi,
                              const Olio::MovimentoOlio& riga,
                              const Olio::ValoriScansioneOlio& valori) override {
        // Taken before the row is built, so it holds the text as the scan left it and not as this
        // row's processing may change it.
        pannelli << stato.pannello;
        auto righe = linea.Prepara_Riga_Olio(stato, servizi, riga, valori);
        // Failures are shown before righe is moved into voci, because a moved-from object can no
        // longer be relied on to hold them.
        Olio::mostraFallimenti(servizi, righe.fallimenti);
        // A summary-only run stores no lines, yet the row has been built and is still marked
        // below.
        if (!stato.Solo_Riepilogo)
            voci.push_back({riga.chiave(), std::move(righe)});
        Olio::Aggiorna_Stato_Stampato(stato, servizi, riga, valori.Riga_Scar);
    }
    void Elabora_X_Riep_Periodico_Mov(Olio::StatoRegistroOlio& stato, Olio::ServiziRegistroOlio&,
                                      const Olio::MovimentoOlio& riga,
                                      const Olio::ValoriScansioneOlio&) override {
        ++stato.PMovMag;
        altre.push_back(riga.chiave());
    }
    void Elabora_X_Stampa_Controllo(Olio::StatoRegistroOlio& stato, Olio::ServiziRegistroOlio&,
                                    const Olio::MovimentoOlio& riga,
                                    const Olio::ValoriScansioneOlio&) override {
        ++stato.PMovMag;
        altre.push_back(riga.chiave());
    }
    void Verifica_X_Caricamento_ANAGFCTO(Olio::StatoRegistroOlio&, Olio::ServiziRegistroOlio&,
                                         const Olio::MovimentoOlio&,
                                         Olio::ValoriScansioneOlio&) override {}
    qint16 Prepara_Riga_OPERREGI(Olio::StatoRegistroOlio&, Olio::ServiziRegistroOlio&,
                                 const Olio::MovimentoOlio& riga, const Olio::ValoriScansioneOlio&,
                                 QString& messaggio) override {
        // Clears text left by an earlier row, so that it cannot be taken for a message about this
        // one.
        messaggio.clear();
        esportate.push_back(riga.chiave());
        return 0;
    }
    // Unlike the two movement handlers above, this one leaves PMovMag alone and also records the
    // panel text.
    void Elabora_X_Riep_Periodico_Cli_For(Olio::StatoRegistroOlio& stato,
                                          Olio::ServiziRegistroOlio&,
                                          const Olio::MovimentoOlio& riga, qint16) override {
        pannelli << stato.pannello;
        altre.push_back(riga.chiave());
    }
    void Stampa_Riepilogo_Periodico_Cli_For(Olio::StatoRegistroOlio&, Olio::ServiziRegistroOlio&,
                                            const QString&, const QString&) override {}

    // The register lines in print order: each entry's first line, then its second when asked.
    QStringList linee() const {
        QStringList tutte;
        for (const Voce& v : voci) {
            tutte << v.righe.Riga1;
            // The second line counts only when Ok_R2 is exactly 1: two entries with Ok_R2 at 1 and
            // 0 give three lines.
            if (v.righe.Ok_R2 == 1)
                tutte << v.righe.Riga2;
        }
        return tutte;
    }

    Olio::LineaRegistroOlio linea;
    std::vector<Voce> voci;
    std::vector<Olio::ChiaveRigaMovimento> altre;
    std::vector<Olio::ChiaveRigaMovimento> esportate;
    // The status panel's text when each register row or per-party row reached it.
    QStringList pannelli;
};
