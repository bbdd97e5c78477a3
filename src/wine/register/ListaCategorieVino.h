#pragma once

// The wine categories whose totals the cellar register keeps, in the order of their totals:
// the categories by code, then (record "002" position 8) the codes of articles without one.
//
//   ListaCategorieVino lista;
//   auto fallimento = Leggi_Lista_XX_TAB_CATVINO(suite, parametri, riferimento, lista);
//   if (!fallimento && parametri.opzione(ParametriRegistroCantina::kCategUgualeCodArt))
//       fallimento = Leggi_CATEGORIE_DA_MG_ARTBASE(suite, parametri, riferimento, lista);
//   const int ind = lista.Cerca_CatVino(codice); // 1-based, 0 when absent

#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriRegistroCantina.h"

#include "platform/Fallimento.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class ListaCategorieVino {
public:
    // The position (from 1) of the code, compared exactly; 0 when it is not listed.
    int Cerca_CatVino(const QString& codice) const { return posizioni_.value(codice, 0); }
    int PCatVin() const { return static_cast<int>(codici_.size()); }
    const QStringList& Lista_Categorie() const { return codici_; }

    void svuota();
    // Adds the code at the end; false (nothing added) when it is already listed.
    bool aggiungi(const QString& codice);

private:
    QStringList codici_;
    QHash<QString, int> posizioni_;
};

// The reference date of obsolescence: the last final print ("dd/mm/yyyy") when there is one,
// else the period start; invalid when neither is a date.
QDate riferimentoObsolescenza(const QString& dtUltSt, const QString& tData);

// Empties the list and fills it with the categories of XX_TAB_CATVINO in code order, leaving
// out those obsolete on or before the reference date unless position 13 of "002" is set.
// The failure of the read, unreported.
std::optional<Fallimento> Leggi_Lista_XX_TAB_CATVINO(ContestoSuite& contesto,
                                                     const ParametriRegistroCantina& p,
                                                     const QDate& riferimento,
                                                     ListaCategorieVino& lista);

// Appends the first 15 characters of the code of each article without a wine category (Null),
// in code order: of the goods group of "002" when it has one, not obsolete before the
// reference date unless position 13 is set, and not yet listed. The failure of the read,
// unreported.
std::optional<Fallimento> Leggi_CATEGORIE_DA_MG_ARTBASE(ContestoSuite& contesto,
                                                        const ParametriRegistroCantina& p,
                                                        const QDate& riferimento,
                                                        ListaCategorieVino& lista);
