#pragma once

// Writes and removes the storage vessels of XX_TAB_RECIPIENTI and scrolls them by code.
//
//   DatiRecipiente d;  d.Cod_Rec = "V1";  d.Des_Rec = ...;
//   if (const DbError e = Scrive_XX_TAB_RECIPIENTI(azienda, esistente, d))
//       riportaScritturaRecipiente(contesto, d.Cod_Rec, e);  // and keep the fields
//   Delete_Su_XX_TAB_OLIO(azienda, "V1");
//   const auto dopo = recipienteVicino(contesto, "00", "V1", Verso::Successivo);

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

// The values of one vessel as the record frame gives them; texts as typed.
struct DatiRecipiente {
    QString Cod_Rec;
    QString Des_Rec;
    QString Ubi_Rec;
    QString Qta_Rec; // capacity text, decimal comma
    QString Tip_Rec; // already the code ("A", "01", "")
    QString Con_Rec; // "00", "01", ...
    QString For_Rec;
    QString Dat_Rec; // "dd/mm/yyyy" or the empty mask
    QString NDoc_Rec;
    QString Nota_Rec;
    QString Id_Cantina;
    QString Obs_Rec;   // "dd/mm/yyyy" or the empty mask
    QString Clib1_Rec; // kind and number, "0" when both empty
    QString Ori_Olio_Rec;
};

// Inserts (esistente false) or updates the row of the code with one statement; the update
// leaves the saved balance Clib2_Rec as stored. Empty supplier, references, note, cellar id
// and origin and the empty date mask are Null. The error unreported, nothing written; an
// update that finds the row removed meanwhile fails with DbError::Tipo::NessunaRiga.
DbError Scrive_XX_TAB_RECIPIENTI(Db& azienda, bool esistente, const DatiRecipiente& dati);
// The report of a failed Scrive_XX_TAB_RECIPIENTI: a vessel removed meanwhile says that no
// change was saved, any other failure is the error report naming "Scrive_XX_TAB_RECIPIENTI".
void riportaScritturaRecipiente(ContestoSuite& contesto, const QString& codice,
                                const DbError& errore);

inline const QString kRoutineCancellazione = QStringLiteral("Delete_Su_XX_TAB_OLIO");
// Removes the rows of the code, nothing else. The refusal unreported, for the caller to report
// with TestiSuite::riportaCancellazione naming kRoutineCancellazione.
DbError Delete_Su_XX_TAB_OLIO(Db& azienda, const QString& codice);

enum class Verso { Successivo, Precedente };
// The vessel of the sector next after (before) the code, in code order; not found when none.
// A failure comes back unreported, under "Cod_Rec_KeyDown".
Lettura<QString> recipienteVicino(ContestoSuite& contesto, const QString& settore,
                                  const QString& codice, Verso verso);
