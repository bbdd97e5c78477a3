#pragma once

// The excise register's own readers of parties and combined nomenclatures, with selectors of
// their own (not those of the common readers of the same name). The rows come from the run's
// cache; the decoders work on a row already read.
//
//   const auto accisa = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, cliente, 4, nCampo);
//   const auto codici = RegistroAccise::Leggi_CA_NOMEN_COMB(cache, nomenclatura, 2);

#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

class CacheLetture;

namespace RegistroAccise {

// The text of a column of a row, trimmed.
inline QString testoColonna(const QSqlRecord& riga, const char* colonna) {
    return riga.value(QString::fromLatin1(colonna)).toString().trimmed();
}

// Selectors: 1 name, 2 address, 3 nation, 4 the free field numbered nCampoCodAccisa (the excise
// code), 5 VAT number, 6 tax code, 7 kind of VAT declaration, 8 town, 9 postal code, 10 the
// verified-VAT flag as stored, 11 free field 3 (EORI code). Texts trimmed.
Lettura<QVariant> valoreAnagrafica(const std::optional<QSqlRecord>& riga, qint16 selettore,
                                   int nCampoCodAccisa);
Lettura<QVariant> Leggi_CA_ANAGRAFICHE(CacheLetture& cache, const QString& codice, qint16 selettore,
                                       int nCampoCodAccisa);

// Selector 1: the description in `primo`. Selector 2: characters 1-4 (CPA), 5-6 (TARIC) and
// 7-10 (CADD) of des_unimis_supp, as they stand.
struct ValoriNomenclatura {
    QString primo;
    QString secondo;
    QString terzo;
};
Lettura<ValoriNomenclatura> valoreNomenclatura(const std::optional<QSqlRecord>& riga,
                                               qint16 selettore);
Lettura<ValoriNomenclatura> Leggi_CA_NOMEN_COMB(CacheLetture& cache, const QString& codice,
                                                qint16 selettore);

} // namespace RegistroAccise
