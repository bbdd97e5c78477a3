#pragma once

// The specific origins of oil (XX_TAB_ORIGINES): the built-in countries, the reader and writer
// of a row and the entries of the window's list.
//
//   const QStringList voci = Leggi_Lista_Spec_Olio(suite).valore; // "", "001 IT-Italia", ...
//   const int posizione = Cerca_Origine_Specifica("7", voci); // the entry of "007"

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>
#include <QStringList>

struct RecordProvenienzaOlio {
    QString Des_OriS;
    QString Fl1 = QStringLiteral("0");
    QString Fl2 = QStringLiteral("0");
    QString Fl3 = QStringLiteral("0");
};

inline constexpr int kOriginiSpecificheIncorporate = 23;

// Entry 1 to 23 of the built-in list ("001 IT-Italia"), "" for any other position.
QString Lista_Origini_Specifiche_Olio(int posizione);

// A code made three characters: the last three of "00" followed by it ("7" gives "007",
// "" gives "00").
QString codiceProvenienzaOlio(const QString& codice);

// The position of a code among the entries 1 on of the list (compared on their first three
// characters); 0 when none matches.
int Cerca_Origine_Specifica(const QString& codice, const QStringList& voci);

// The row of a code over record: the description as stored, each non-Null flag. Esito 0
// found, 1 no row (the record as passed), kErroreDb with the failure naming
// "Leggi_XX_TAB_ORIGINES", unreported.
Lettura<RecordProvenienzaOlio> Leggi_XX_TAB_ORIGINES(ContestoSuite& contesto, const QString& codice,
                                                     RecordProvenienzaOlio record = {});

// Mode 0 inserts, any other mode updates the row of the code. The failure unreported, for the
// caller to report naming kRoutineScriveProvenienza.
inline const QString kRoutineScriveProvenienza = QStringLiteral("Scrive_su_XX_TAB_ORIGINES");
DbError Scrive_su_XX_TAB_ORIGINES(Db& azienda, qint16 modo, const QString& codice,
                                  const RecordProvenienzaOlio& record);

// The window's list: entry 0 blank, then "<code> <description>" of every row in code order.
// A table without "001" first gets the 23 built-in rows (each one tried). kErroreDb with the
// first failure, unreported: of the first read, of a built-in row, or of the list (then the
// list is the blank entry only).
Lettura<QStringList> Leggi_Lista_Spec_Olio(ContestoSuite& contesto);
