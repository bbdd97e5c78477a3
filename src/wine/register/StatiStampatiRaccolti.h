#pragma once

// The printed flags (des_campo_libero6) a register run has decided for movement rows. The run
// only collects them while it prints; a later pass reads the row as an earlier one left it,
// and the run stores them all in its one transaction at the end.
//
//   stati.applica(riga);                        // the row as the run sees it
//   stati.imposta(riga, QStringLiteral("100000000000000"));
//   ... Transazione t(azienda); stati.scrivi(azienda); t.conferma();

#include "platform/Db.h"
#include "wine/register/MovimentoRegistroCantina.h"

#include <QHash>
#include <QString>

#include <utility>

class StatiStampatiRaccolti {
public:
    using Chiave = std::pair<qint32, qint32>; // prg_movimento, prg_movimento_riga

    // Collects the flags and puts them in the row too.
    void imposta(RigaMovimentoRegistro& riga, const QString& testo);
    // Replaces the row's flags with those collected for it, when there are.
    void applica(RigaMovimentoRegistro& riga) const;
    const QHash<Chiave, QString>& raccolti() const { return raccolti_; }
    bool vuoto() const { return raccolti_.isEmpty(); }
    void svuota() { raccolti_.clear(); }

    // One UPDATE per row, bound; the caller holds the transaction.
    DbError scrivi(Db& azienda) const;

private:
    QHash<Chiave, QString> raccolti_;
};
