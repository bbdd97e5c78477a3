#pragma once

// The four re-invoicing modes and their records of XX_PAR_EXPORT ("020" to "023"): box N of the
// window is campo_N, but campo_05 holds boxes 5, 10, 11 and 12 at fixed positions and campo_10
// the flags of the group check box and of boxes 0 and 13.
//
//   ModoRifatturazione m = modoRifatturazione(apertura.Variante_Menu);
//   auto v = apriParametriRifatturazione(suite, m);            // default row when missing
//   CaselleRifatturazione c = caselleDaRecord(v.valore);

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "platform/DbError.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class Db;

namespace Rifatturazione {

inline const QString kTitoloRifatturazione =
    QStringLiteral("Creazione File Documenti da Esportare ");

struct ModoRifatturazione {
    int variante = 1; // 1 to 4
    QString codRec;
    QString descrizione; // campo_01 of the default row
};
// The mode of a menu variant; any value outside 1 to 4 is mode 1.
ModoRifatturazione modoRifatturazione(int variante);

// Calcola_Settimana: weeks begin on Sunday and 1 January lies in week 1 (1 to 54).
int Calcola_Settimana(const QDate& data);

// The boxes Tx_Par_Tra(0) to Tx_Par_Tra(13) and the check box Flg_Grp.
struct CaselleRifatturazione {
    std::array<QString, 14> box{};
    bool gruppo = false;
};

namespace CasellaRif {
inline constexpr int kFonteNegozio = 0;
inline constexpr int kDescrizione = 1;
inline constexpr int kCartella = 2;
inline constexpr int kNomeFile = 3;
inline constexpr int kCliente = 4;
inline constexpr int kFornitore = 5;
inline constexpr int kTipoDoc = 6;
inline constexpr int kPrefissoDdt = 7;
inline constexpr int kTracciato = 8;
inline constexpr int kProgressivo = 9;
inline constexpr int kFiliale = 10;
inline constexpr int kDeposito = 11;
inline constexpr int kListino = 12;
inline constexpr int kPersonalizzazione = 13;
} // namespace CasellaRif

// campo_10 as thirty characters, filled on the left with "0".
QString flagsRifatturazione(const QString& campo10);
// The boxes of a record as read (Null fields empty).
CaselleRifatturazione caselleDaRecord(const VettoreParametri& record);
// The record of a save: fields 1 to 10 from the boxes, campo_05 composed at its positions,
// campo_10 with its first three positions replaced (an empty box leaves its position) and the
// others as loaded; fields 11 to 15 as loaded.
VettoreParametri recordDaCaselle(const CaselleRifatturazione& c, const VettoreParametri& caricato);

// The mode's record as the window opens it: the tables and the default row created once each;
// the failure for the window to report when it still cannot be read.
Lettura<VettoreParametri> apriParametriRifatturazione(ContestoSuite& contesto,
                                                      const ModoRifatturazione& modo, bool& creato);
// A save: fields 1 to 10 of the record with one UPDATE. The failure unreported.
DbError salvaParametriRifatturazione(Db& azienda, const QString& codRec,
                                     const VettoreParametri& record);
// What a completed run stores: campo_09 alone. The failure unreported.
DbError registraProgressivoRifatturazione(Db& azienda, const QString& codRec,
                                          const QString& progressivo);

} // namespace Rifatturazione
