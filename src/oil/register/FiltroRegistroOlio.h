#pragma once

// The movement filter of the oil register (Filtra_Movimenti): keeps or skips a scan's row,
// classifies its article, finds its document type and oil operation, checks it against the
// register's rules and the oil master data, holds milling and bill-of-materials unloads for
// the loads that carry them, and reports what is wrong in the run log or in a warning box.
// One object per run: it remembers the year-totals rows it has seen and the
// bill-of-materials unloads it read.
//
//   FiltroRegistroOlio filtro;
//   if (filtro.Filtra_Movimenti(stato, servizi, riga, valori) == 0) ... hand the row on ...

#include "oil/register/AbbinamentoScarichiOlio.h"
#include "oil/register/FiltroRigheOlio.h"

#include <QSet>
#include <QString>

namespace Olio {

class FiltroRegistroOlio : public FiltroRigheOlio {
public:
    qint16 Filtra_Movimenti(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                            MovimentoOlio& riga, ValoriScansioneOlio& valori) override;
    void Aggiorna_Num_Operazione(StatoRegistroOlio& stato, const MovimentoOlio& riga) override;

private:
    // Steps 23 to 29, the register's own; true when the row is skipped.
    bool passiRegistro(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi, MovimentoOlio& riga,
                       ValoriScansioneOlio& valori, int statoStampato, const QString& segno,
                       const QString& letteraTipo, const QString& testoRiga);
    // Step 21: the zero row of XX_PRO_CATOLIO for a new origin, depot and year.
    void rigaTotaliAnno(ServiziRegistroOlio& servizi, const QString& origine,
                        const QString& deposito, qint16 esercizio);
    // A pending unload that will not be carried: logged as dropped, unmarked.
    static void scarta(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                       ValoriScansioneOlio& valori);

    QSet<QString> righeTotaliAnno_; // keys of XX_PRO_CATOLIO known to exist
    ScarichiDistintaOlio scarichiDistinta_;
};

} // namespace Olio
