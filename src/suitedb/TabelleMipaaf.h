#pragma once

// The MIPAAF code tables of XX_TAB_MIPAAF: the table choice, the codes as stored, the masks of
// mandatory fields of the operation codes (table "001").
//
//   const QString codice = normalizzaCodiceMipaaf("002", "5");         // "05"
//   auto maschera = MascheraMipaaf::decodifica(desTab2);               // 32 + 32 flags
//   Scrive_su_XX_TAB_MIPAAF(azienda, 0, "001", "IMBO", des, maschera.codifica(), "+-");

#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ListeFisse.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// One entry of the table choice: its text, the length of its codes (0: no code can be typed)
// and the key filter of the code box.
struct TabellaMipaaf {
    const char* testo;
    qint16 lunghezzaCodice;
    qint16 tipoTasti; // field type of Controlla_Tasto: 0 any key, 1 digits
};

inline constexpr int kVociTabelleMipaaf = 21;
// Entry n stands for Cod_Tab n with three digits; entries 0 and 13 are empty.
const std::array<TabellaMipaaf, kVociTabelleMipaaf>& tabelleMipaaf();
QString codTabMipaaf(int voce);
inline const QString kTabellaOperazioni = QStringLiteral("001");
inline const QString kTabellaDopIgp = QStringLiteral("008");

// A typed code as the table stores it: trimmed, cleaned with Elimina_Car_Speciali, a code of
// one character of tables "002", "003" and "010" with "0" before it, a code of table "017"
// without a leading "PDO-".
QString normalizzaCodiceMipaaf(const QString& codTab, const QString& codice);

inline constexpr int kCampiMaschera = 32;
inline constexpr int kLunghezzaGruppoMaschera = 40;

// The mask of an operation code: field n (1 to 32) of the movement of the first and of the
// second character of the sign.
struct MascheraMipaaf {
    std::array<bool, kCampiMaschera> primo{};
    std::array<bool, kCampiMaschera> secondo{};

    // Des_Tab2 as stored; a shorter value reads as completed with "0".
    static MascheraMipaaf decodifica(const QString& desTab2);
    // The 80 characters: 32 flags, eight "0", 32 flags, eight "0".
    QString codifica() const;
};

// The default mask of an operation code, compared exactly with the codes of the list: the
// first group, and the second when the entry has one. nullopt for a code not in the list.
struct MascheraPredefinita {
    std::array<bool, kCampiMaschera> primo{};
    std::array<bool, kCampiMaschera> secondo{};
};
std::optional<MascheraPredefinita> mascheraPredefinita(const ListaMaschereMipaaf& elenco,
                                                       const QString& codice);

// A sign admitted for an operation code: "+", "-" or "+-".
bool segnoOperazioneValido(const QString& segno);

// The writer of the MIPAAF tables window: mode 0 inserts the row with the five values, any
// other mode updates Des_Tab1, Des_Tab2 and Segno_Opz of the keyed row. Des_Tab3, Fl1 and
// Fl2 are never written; the schema is never changed and nothing is retried. The error
// unreported, for the caller to report naming kRoutineScriveMipaaf.
DbError Scrive_su_XX_TAB_MIPAAF(Db& azienda, qint16 modo, const QString& codTab,
                                const QString& codice, const QString& desTab1,
                                const QString& desTab2, const QString& segnoOpz);

// Deletes the keyed row. The refusal unreported, for the caller to report with
// TestiSuite::riportaCancellazione naming kRoutineCancellaMipaaf.
inline const QString kRoutineCancellaMipaaf = QStringLiteral("Delete_Su_XX_TAB_MIPAAF");
DbError Delete_Su_XX_TAB_MIPAAF(Db& azienda, const QString& codTab, const QString& codice);
