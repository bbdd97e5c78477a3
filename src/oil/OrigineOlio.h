#pragma once

// The oil origins (XX_TAB_ORIGINE): the check of a record before it is saved, and its writer,
// reader and deleter.
//
//   CampiOrigine c;  c.codice = "ITA01";  c.descrizione = "Extra vergine";  c.categoria = 2;
//   c.macroArea = 1;
//   if (const auto v = Verifica_Salva_Origine(c); v.valida)
//       Scrive_su_XX_TAB_OLIO(suite, 0, recordDa(c));

#include "core/DateVuote.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QStringList>

// The window's fields as the save takes them: list positions, 0 for the blank entry.
struct CampiOrigine {
    QString codice;
    QString descrizione;
    QString nota;
    QString dataObs; // "dd/mm/yyyy" or kMascheraDataVuota
    int macroArea = 0;
    int categoria = 0;
    int specifica = 0; // numeric value of the specific origin's code
    int lavorazione = 0;
    int bio = 0;
};

// One row of XX_TAB_ORIGINE as text.
struct RecordOrigineOlio {
    QString Cod_Ori;
    QString Des_Ori;
    QString Tp_Ori;
    QString Ex_Ori;
    QString Sp_Ori;
    QString Obs_Ori; // "dd/mm/yyyy" or kMascheraDataVuota
    QString Lib_Ori;
    QString Tp_Lav;
    QString Fl_Bio;
};

// Where the focus goes after a check: 1 code, 2 description, 3 category, 4 macro-area,
// 5 specific origin.
struct VerificaOrigine {
    bool valida = true;
    qint16 risultato = 1;
    QString messaggio;
};

// The first rule the fields break, in the window's order; a valid record gives result 1.
VerificaOrigine Verifica_Salva_Origine(const CampiOrigine& campi);

// The record the save writes: positions without leading zero.
RecordOrigineOlio recordDa(const CampiOrigine& campi);

// The numeric value of the code that starts a specific-origin list entry ("007 CY-Cipro"
// gives 7); 0 for the blank entry or a code that is not a number.
int valoreProvenienzaOlio(const QString& voce);

// One statement: mode 0 inserts, any other mode updates the row of Cod_Ori. A processing of
// "-1" is stored "0"; an empty note and the empty date mask store Null. The failure
// unreported, nothing stored, for the caller to report naming kRoutineScriveOrigine.
inline const QString kRoutineScriveOrigine = QStringLiteral("Scrive_su_XX_TAB_OLIO");
DbError Scrive_su_XX_TAB_OLIO(Db& azienda, qint16 modo, const RecordOrigineOlio& record);

// The row of codOri over record, each non-Null column trimmed, Obs_Ori as "dd/mm/yyyy"; a Null
// column leaves its field as passed. Esito 0 found, 1 no row (the record as passed), kErroreDb
// with the failure, unreported.
Lettura<RecordOrigineOlio> Leggi_Leggi_XX_TAB_OLIO(ContestoSuite& contesto, const QString& codOri,
                                                   RecordOrigineOlio record = {});

// Deletes the row of codOri; the refusal unreported, for riportaCancellazioneOrigine.
DbError Delete_Su_XX_TAB_ORIGINE(Db& azienda, const QString& codOri);
// The report of a refused deletion: a row still referred to gives the critical box "Il Record
// <...> non può essere cancellata ...", any other failure the report naming
// "Delete_su_XX_TAB_OLIO".
void riportaCancellazioneOrigine(ContestoSuite& contesto, const QString& codOri,
                                 const DbError& errore);

// Widens Tp_Ori and Ex_Ori to two characters when the table declares them narrower. The
// failure of a widening, under routine, unreported.
std::optional<Fallimento> allargaColonneOrigine(Db& db, const QString& routine);

// The window's texts of the lists, entry 0 blank.
const QStringList& listaCategorieOrigine();
const QStringList& listaLavorazioni();
const QStringList& listaTipiOlio();
// Entries 1 to 14 of the fixed macro-area list, entry 0 blank.
QStringList listaMacroAree();
