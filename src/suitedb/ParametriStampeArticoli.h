#pragma once

#include "core/ParametriCondivisi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"

#include <QString>

// The options of the parametric article prints.
inline const QString kRecordStampeArticoli = QStringLiteral("007");

// Record "007" in named fields: campo_07 holds one option per position, thirty in all; an
// empty campo_07 counts as thirty "0" but for the group, which stays empty. A digit position
// that holds no digit reads 0.
struct ParametriStampeArticoli {
    bool campoVuoto = true;                      // campo_07 was empty when read
    bool stampaObsoleti = false;                 // 1
    bool escludiEsistenzaZero = false;           // 2
    bool quantitaInLitri = false;                // 3
    bool soloConCategoriaVino = false;           // 4
    int stampaPredefinita = 0;                   // 5: position in the list of prints, 0 the first
    bool saldiDaMovimenti = false;               // 6
    int decimaliQuantita = 0;                    // 7
    bool rigaSeparazione = false;                // 8
    bool stampaAScelta = false;                  // 9
    int decimaliPrezzi = 0;                      // 10
    bool annoPrecedente = false;                 // 11
    int larghezzaArticolo = 0;                   // 12-13, the leading number of the trimmed text
    bool ordinaPerDescrizione = false;           // 14
    QString gruppoPredefinito;                   // 15-17, trimmed
    QString posizioniLibere = QString(13, u'0'); // 18-30, kept as they stand

    // The article column of the wine formats window: 10 when the record gives none.
    int colonnaArticolo() const { return larghezzaArticolo > 0 ? larghezzaArticolo : 10; }

    // From campo_07 (element 6) as the reader leaves it.
    static ParametriStampeArticoli decodifica(const VettoreParametri& vettore);
    // The thirty characters of campo_07: numbers right-aligned with leading zeros (cut to
    // their positions), the group left-aligned and padded with blanks.
    QString campo07() const;
    // Writes campo_07 into element 6; the other elements are left alone.
    void codifica(VettoreParametri& vettore) const;
};

using LetturaParametriStampeArticoli = Lettura<ParametriStampeArticoli>;

// Reads record "007"; a missing record is not created.
LetturaParametriStampeArticoli leggiParametriStampeArticoli(ContestoSuite& contesto);
