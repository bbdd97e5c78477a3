#pragma once

// The printed flags (des_campo_libero6) a register run has decided for movement rows. The run
// only collects them while it prints; a later pass reads the row as an earlier one left it,
// and the run stores them all in its one transaction at the end, through the marks writer.
//
//   stati.applica(riga);                        // the row as the run sees it
//   stati.azzera(riga);                         // Null flags read as fifteen "0"
//   stati.segna(riga, posInd);                  // printed in final form
//   ... Transazione t(azienda); stati.scrivi(azienda); t.conferma();

#include "platform/Db.h"
#include "registers/MarcheStampate.h"
#include "wine/register/MovimentoRegistroCantina.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

class StatiStampatiRaccolti {
public:
    using Chiave = std::pair<qint32, qint32>; // prg_movimento, prg_movimento_riga

    // Collects the flags and puts them in the row too: the whole text,
    void imposta(RigaMovimentoRegistro& riga, const QString& testo);
    // Null flags made fifteen "0",
    void azzera(RigaMovimentoRegistro& riga);
    // or one position set to "1" on the flags as they stand.
    void segna(RigaMovimentoRegistro& riga, int posizione);
    // Replaces the row's flags with those collected for it, when there are.
    void applica(RigaMovimentoRegistro& riga) const;
    // Every row's flags as collected, the zeroed ones too.
    QHash<Chiave, QString> raccolti() const;
    bool vuoto() const { return raccolti_.isEmpty() && azzerati_.isEmpty(); }
    void svuota() {
        raccolti_.clear();
        azzerati_.clear();
        marche_.svuota();
    }

    // The caller holds the transaction.
    DbError scrivi(Db& azienda) const;

private:
    QHash<Chiave, QString> raccolti_; // texts decided by the run; ahead of azzerati_
    QSet<Chiave> azzerati_;           // Null flags made fifteen "0": most rows, kept small
    MarcheStampate marche_;
    struct UltimoSegno {
        int posizione = 0;
        QString prima;
        bool primaNulla = false;
        QString dopo;
    };
    std::optional<UltimoSegno> ultimoSegno_;
};
