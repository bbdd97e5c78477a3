#pragma once

// What a register run decides to record and writes only at its end, in the one transaction
// that also stores the year totals and the progress row: the printed flags of the movement
// rows it printed in a final run, and the parties it marked sent. A read within the run asks
// here first, so a row marked or a party sent earlier in the run counts as such.
//
//   cambiamenti.segnaStampato(riga.chiave(), stato, 8);   // flags after the mark at 8
//   ... Transazione t(host.azienda); fallimento = cambiamenti.scrivi(host); t.conferma();

#include "hostdb/ContestoHost.h"
#include "oil/register/MovimentoOlio.h"
#include "platform/Fallimento.h"
#include "registers/StatoStampatoRegistri.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>

namespace Olio {

class CambiamentiRegistroOlio {
public:
    // The flags as the run now sees them, of which only `posizione` is this run's: the write sets
    // that one position on the flags as they stand in the database then.
    void segnaStampato(const ChiaveRigaMovimento& chiave, const StatoStampatoRegistri& stato,
                       int posizione);
    std::optional<StatoStampatoRegistri> statoStampato(const ChiaveRigaMovimento& chiave) const;
    // The party's sent flag (val_campo_libero9) as the run set it.
    void segnaInviato(const QString& codAnagra, qint16 stato);
    std::optional<qint16> statoInviato(const QString& codAnagra) const;

    const std::map<ChiaveRigaMovimento, StatoStampatoRegistri>& stampati() const {
        return stampati_;
    }
    const QHash<QString, qint16>& inviati() const { return inviati_; }
    bool vuoto() const { return stampati_.empty() && inviati_.isEmpty(); }
    void svuota();

    // Inside the caller's transaction: the rows through the marks writer, one UPDATE per party
    // (through the company connection while it is in one). A row's flags keep every position
    // but the marked one as they stand (Null or short flags count as "0"). The first failure,
    // unreported, for the caller to report after the rollback.
    std::optional<Fallimento> scrivi(const ContestoHost& contesto) const;

private:
    std::map<ChiaveRigaMovimento, StatoStampatoRegistri> stampati_;
    std::map<ChiaveRigaMovimento, int> posizioni_;
    QHash<QString, qint16> inviati_;
};

} // namespace Olio
