#pragma once

// The marks a definitive print of the excise register leaves on the rows it printed: the
// register's positions 6 and 7 of the printed flags and, at a row's first printing, its
// register reference. The scan only collects them, with the rows whose Null flags it read as
// fifteen "0"; the run writes them in its final transaction, on the flags as they stand then (a
// mark set meanwhile by another window is kept). A trial or check print has only the Null
// flags to write.
//
//   MarcheRegistroAccise marche;
//   marche.Aggiorna_Stato_movimento(riga, stato, parametri);   // each printed row
//   Transazione t(db); ... if (auto e = marche.scrivi(db); !e.ok()) ...; t.conferma();

#include "excise/register/MovimentiRegistroAccise.h"
#include "excise/register/StatoRegistroAccise.h"
#include "platform/Db.h"
#include "suitedb/ParametriAccise.h"

#include <QString>

#include <vector>

// "0000" + year, last four; protocol number padded to ten; row number right-aligned in seven.
QString Rif_Registro_Accise(const ParametriAccise& parametri, std::int32_t riga);

// The flags with the mark of a printing: first printing "1" at position 6 ("11" at 6-7 for a
// DAA return), printed again or rectified "2" ("22"). A text shorter than 15 is padded with "0".
QString flagsMarcati(const QString& flags, bool primaStampa, bool rientro);

class MarcheRegistroAccise {
public:
    struct Marca {
        qint32 prg_movimento = 0;
        qint32 prg_movimento_riga = 0;
        bool primaStampa = false;
        bool rientro = false;
        QString rifRegistro; // written at a first printing only
    };
    struct Azzeramento {
        qint32 prg_movimento = 0;
        qint32 prg_movimento_riga = 0;
    };

    // A row whose Null flags the selection read as fifteen "0" (every kind of run).
    void flagsAzzerati(const RigaMovimentoAccise& riga);
    // A row printed by a definitive run: first printing when position 6 of its flags reads 0 and
    // the run is no rectification; the reference takes the row's register number.
    void Aggiorna_Stato_movimento(const RigaMovimentoAccise& riga, const StatoRegistroAccise& stato,
                                  const ParametriAccise& parametri);

    const std::vector<Marca>& marche() const { return marche_; }
    const std::vector<Azzeramento>& azzeramenti() const { return azzeramenti_; }
    bool vuote() const { return marche_.empty() && azzeramenti_.empty(); }

    // Inside the caller's transaction, through the marks writer: the Null flags set to fifteen
    // "0", then each mark set on the flags as they stand, with its reference at a first
    // printing. The first failure is returned, not reported.
    DbError scrivi(Db& azienda) const;

private:
    std::vector<Marca> marche_;
    std::vector<Azzeramento> azzeramenti_;
};
