#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "platform/DbError.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

// A delivery note returned by the outside order program, as its movement head and rows take
// it: the number without leading zeros, the date, and the document type of the import with
// its warehouse cause and group.
struct DdtRitorno {
    QString numero;
    QDate data;
    QString tipoDoc;
    QString causale;
    QString gruppo;
    QString serie; // may be ""
};

namespace RitornoDdt {

// A row written, and the goods value it wrote in val_merce (0 on a description row).
struct RigaRitornoScritta {
    EsitoScrittura esito;
    double valoreMerce = 0;
};

// The rows of a delivery note returned by the outside order program, from its order head and
// the current order row (all columns of OR_ORDINIT and OR_ORDINIR, as they stand before this
// row is applied). tipoRiga "A" writes the article row of quantita, any other kind the
// description row "Da Impegno n. ...". A Null among the order row's columns that the article
// row reads (article, unit, description, quantity, price, discounts, commissions, VAT,
// account; the amounts when the DDT takes the whole remaining quantity) or in the head's
// num_anno fails it: no row, Salta 1 and its failure under INSERT_MG_MOVMAGR, unshown, as for
// a refused insert.
RigaRitornoScritta INSERT_MG_MOVMAGR(const ContestoHost& contesto, const QString& tipoRiga,
                                     qint32 Prg_Movimento, qint16 riga, const QDate& data,
                                     const QString& causale, double quantita,
                                     const QSqlRecord& testataOrdine, const QSqlRecord& rigaOrdine);
// "Da Impegno n. 123 del 15/03/2004 - (Vs.riferimento R45/B del 10/03/2004)".
QString descrizioneDaImpegno(const QSqlRecord& testataOrdine);

// The head of a returned DDT, 92 columns, from the order head (all columns of OR_ORDINIT):
// its customer, currency, agents, zones, expenses, discounts, notes, destination and user
// codes, dated on the DDT at "08:00". A Null num_anno, cmb_valuta_fisso, mlt_base_cambio or
// val_spese_doc of the order fails it: Salta 1 and its failure under INSERT_MG_MOVMAGT,
// unshown (a movement number taken meanwhile is tried again by the posting).
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Prg_Movimento,
                                 const QSqlRecord& testataOrdine, const DdtRitorno& ddt);
// The error of a Null the writers of the returned DDT cannot write.
DbError nulloNonAmmesso(const QString& colonna);

// The footer of a delivery note returned by the outside order program: the short form with
// every amount 0, the order head's payment, bank and agencies (each Null when empty), the
// customer's DDT-summary flag and the transport reason "C/vendita". The failure under
// INSERT_VN_DOCUMENTO, unreported; the customer's failed read is kept after those in
// fallimenti, the row written all the same.
std::optional<Fallimento> INSERT_VN_DOCUMENTO(const ContestoHost& contesto, qint32 movimento,
                                              const QString& cliente, const QDate& data,
                                              const QSqlRecord& testataOrdine,
                                              std::vector<Fallimento>& fallimenti);

} // namespace RitornoDdt
