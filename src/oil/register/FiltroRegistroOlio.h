#pragma once

// The movement filter of the oil register (Filtra_Movimenti): keeps or skips a scan's row,
// classifies its article, finds its document type and oil operation, checks it against the
// register's rules and the oil master data, holds milling and bill-of-materials unloads for
// the loads that carry them, and writes what is wrong in the run log or gives it back as a
// warning. Two steps: the selection and the article's master data, then the year-totals row
// and the register's own checks. One object per run: it remembers the year-totals rows it
// has seen, the bill-of-materials unloads it read and the row between its two steps.
//
//   FiltroRegistroOlio filtro;
//   if (Filtra_Riga(filtro, stato, servizi, riga, valori) == 0) ... hand the row on ...

#include "oil/register/AbbinamentoScarichiOlio.h"
#include "oil/register/FiltroRigheOlio.h"

#include <QSet>
#include <QString>

#include <optional>

namespace Olio {

class FiltroRegistroOlio : public FiltroRigheOlio {
public:
    EsitoFiltroOlio Filtra_Movimenti(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                     MovimentoOlio& riga, ValoriScansioneOlio& valori) override;
    EsitoFiltroOlio Prosegui_Filtro(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                    MovimentoOlio& riga, ValoriScansioneOlio& valori) override;
    void Aggiorna_Num_Operazione(StatoRegistroOlio& stato, const MovimentoOlio& riga) override;

private:
    // What the first step found of the row for the second.
    struct RigaInCorso {
        int stampato = 0;
        QString segno;
        QString lettera;
        QString origine;
    };

    // Steps 23 to 29, the register's own; true when the row is skipped.
    bool passiRegistro(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi, MovimentoOlio& riga,
                       ValoriScansioneOlio& valori, const QString& testoRiga,
                       EsitoFiltroOlio& esito);
    // Step 21: the zero row of XX_PRO_CATOLIO for a new origin, depot and year.
    std::optional<Fallimento> rigaTotaliAnno(ServiziRegistroOlio& servizi, const QString& origine,
                                             const QString& deposito, qint16 esercizio);
    // A pending unload that will not be carried: logged as dropped, unmarked.
    static void scarta(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                       ValoriScansioneOlio& valori);

    QSet<QString> righeTotaliAnno_; // keys of XX_PRO_CATOLIO known to exist
    ScarichiDistintaOlio scarichiDistinta_;
    RigaInCorso inCorso_;
};

} // namespace Olio
