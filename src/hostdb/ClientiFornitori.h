#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>

// Kinds of party.
inline const QString kCliente = QStringLiteral("C");
inline const QString kFornitore = QStringLiteral("F");

// One field of a customer or supplier (CO_CLIFOR), trimmed, by selector 1 to 24: 1 price list,
// 2 zone, 3 subzone, 4 bank, 5 branch, 6 account number, 7 own branch, 8 last-prices flag,
// 9 DDT-summary flag, 10 payment terms, 11 external code, 12 title, 13 and 14 free fields,
// 15 group, 16 obsolete (Esito 1 when dat_obsoleto is filled, value ""), 17 suspended due
// dates, 18 blocked, 19 VAT code, 20 expense charging, 21 IPA code, 22 split payment,
// 23 VAT-declaration type, 24 recipient identifier. Any other selector is an existence test.
Lettura<QString> Leggi_CO_CLIFOR(const ContestoHost& contesto, const QString& codice,
                                 qint16 selettore, const QString& tipo);

// A party's row of CO_CLIFOR read once, for the writers that take several of its fields: each
// campo() gives what Leggi_CO_CLIFOR gives for its selector. A failed read is not shown: each
// campo() then gives the failure, which the caller reports once.
class RigaCO_CLIFOR {
public:
    static RigaCO_CLIFOR leggi(const ContestoHost& contesto, const QString& codice,
                               const QString& tipo);
    Lettura<QString> campo(qint16 selettore) const;
    bool errore() const { return esito_ == Esito::kErroreDb; }
    const Fallimento& fallimento() const { return fallimento_; }

private:
    qint16 esito_ = Esito::kNonTrovato;
    QSqlRecord riga_;
    Fallimento fallimento_; // when errore()
};

// The ledger account of a party (CO_CLIFOR_PIACONT), as stored; Esito 1: no account row.
Lettura<QString> Leggi_CO_CLIFOR_PIACONT(const ContestoHost& contesto, const QString& codice,
                                         const QString& tipo);
