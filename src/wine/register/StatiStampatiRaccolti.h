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
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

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
    bool vuoto() const { return decisioni_.empty(); }
    void svuota() {
        decisioni_.clear();
        testi_.clear();
        posizioniTesti_.clear();
        ultime_.clear();
        indicizzate_ = 0;
        marche_.svuota();
    }

    // The caller holds the transaction.
    DbError scrivi(Db& azienda) const;

private:
    // What the run decided for a row, in the order it did: the flags it gave the row and
    // whether that was the zeroing of Null flags. The last decision of a row counts.
    // The flags are kept once each in testi_ (a run gives most rows the same few).
    struct Decisione {
        Chiave chiave;
        quint32 testo = 0; // in testi_
        bool azzerati = false;
    };
    void decidi(RigaMovimentoRegistro& riga, const QString& flags, bool azzerati);
    // The row's last decision; nullptr when none.
    const Decisione* ultima(const Chiave& chiave) const;

    std::vector<Decisione> decisioni_;
    QStringList testi_;
    QHash<QString, quint32> posizioniTesti_;
    // The last decision of each row, for the decisions up to indicizzate_: brought up to date
    // only when a row is looked up (a pass reads each row once: only a later pass looks).
    mutable QHash<Chiave, size_t> ultime_;
    mutable size_t indicizzate_ = 0;
    MarcheStampate marche_;
    struct UltimoSegno {
        int posizione = 0;
        QString prima;
        bool primaNulla = false;
        QString dopo;
    };
    std::optional<UltimoSegno> ultimoSegno_;
};
