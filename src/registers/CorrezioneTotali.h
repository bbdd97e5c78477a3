#pragma once

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

// The yearly load/unload totals of a register, per key, depot and year: wine categories
// (XX_PRO_CATVINO), bottle formats (XX_PRO_FORMATI) and oil origins (XX_PRO_CATOLIO).
struct TabellaTotali {
    int opzione = 0; // register option of Ripri_St
    QString tabella;
    QString colonnaChiave;
    std::array<QString, 9> colonne; // box Tx_Pro(i) to column; "" when the box is not used
    QString lettore;
    QString scrittore;
};

// The table of register option 1, 2 or 8; nullptr for any other.
const TabellaTotali* tabellaTotali(int opzione);

// The texts of the nine boxes Tx_Pro(0) to Tx_Pro(8).
using ValoriTotali = std::array<QString, 9>;

// A stored value as the box shows it: comma decimals, no thousands separator, Null as "0".
QString testoTotale(const QVariant& valore);

// Reads the row of the key, depot and year into the boxes of the table: Esito kTrovato,
// kNonTrovato (no such row), or kErroreDb with the failure under the reader's name, unshown.
Lettura<bool> leggiTotali(ContestoSuite& contesto, const TabellaTotali& tabella,
                          const QString& chiave, const QString& deposito, qint16 esercizio,
                          ValoriTotali& valori);
// Rewrites the value columns of that row from the boxes; a blank box writes 0. A box that
// holds no number writes nothing: kErroreDb under the writer's name, as a refused write, both
// unshown. The value is whether a row was written.
Lettura<bool> scriviTotali(ContestoSuite& contesto, const TabellaTotali& tabella,
                           const QString& chiave, const QString& deposito, int esercizio,
                           const ValoriTotali& valori);

// The lookup of a key in the totals frame: the description shown beside it (wine categories
// and oil origins) and whether its totals were read. An oil origin missing from
// XX_TAB_ORIGINE counts as a key without totals. A failed read counts as not found; the
// failures in the order they happened, for the window to show.
struct ChiaveTotali {
    bool letta = false;
    QString descrizione;
    std::vector<Fallimento> fallimenti;
};
ChiaveTotali cercaChiaveTotali(ContestoSuite& contesto, int opzione, const QString& chiave,
                               const QString& deposito, qint16 esercizio, ValoriTotali& valori);
