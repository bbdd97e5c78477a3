#pragma once

// The pairing of bulk unloads with the loads that carry them: the work record of an unload
// row, and the bulk row of the bill-of-materials unload that follows a packaging load.

#include "oil/register/MovimentoOlio.h"
#include "oil/register/RigaDiScarico.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"

#include <map>
#include <optional>
#include <vector>

namespace Olio {

// The work record of an unload row (riga with its head): origin columns of its article, the
// lot, the kind, the category row Ind_Cat, and the log text that reports it. A read that fails
// leaves its column empty and goes on; its failure is added to fallimenti, not shown.
RigaDiScarico Salva_Riga_di_Scarico(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    const MovimentoOlio& riga, const QString& tipoDoc,
                                    qint16 statoOlio, double quantita,
                                    std::vector<Fallimento>& fallimenti);

struct EsitoScaricoSfuso {
    qint16 Salta = 1; // 0 paired, 1 no bulk row in the movement
    std::optional<RigaDiScarico> riga;
    std::vector<Fallimento> fallimenti; // the reads that failed, in their order; not shown
};

// The first bulk-oil article row among the rows of the unload movement (in num_riga order),
// quantity in kilograms (litres by the density). Every further bulk row of the movement is
// logged as dropped ("****" and its text), Ok_Errori 1. Nothing is marked here.
EsitoScaricoSfuso Esamina_MG_MOVMAGR_X_Scarico_Sfuso(StatoRegistroOlio& stato,
                                                     ServiziRegistroOlio& servizi,
                                                     const std::vector<MovimentoOlio>& righe,
                                                     const QString& tipoDoc);

// The bill-of-materials unloads that may follow a packaging load of the period: the movements
// of a Tp_Doc_Diba type numbered right after a movement of the period, with their rows. Read
// with one join at the first request of a run, then answered from memory.
class ScarichiDistintaOlio {
public:
    struct Scarico {
        QString tipo; // cod_tipodoc, trimmed
        std::vector<MovimentoOlio> righe;
    };
    struct Risposta {
        const Scarico* scarico = nullptr; // nullptr: prg is no bill-of-materials unload
        bool ok = true;                   // false: the read failed
        // The read's failure, with the answer of the request that read (once per run).
        std::optional<Fallimento> fallimento;
    };

    Risposta scarico(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi, qint32 prg);

private:
    std::optional<Fallimento> carica(const StatoRegistroOlio& stato, ServiziRegistroOlio& servizi);

    std::optional<std::map<qint32, Scarico>> scarichi_;
    bool fallita_ = false;
};

// Logs a pending unload that no load takes ("****" and its text); Ok_Errori 1.
void Scarta_Riga_di_Scarico(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                            const RigaDiScarico& scarico);

} // namespace Olio
