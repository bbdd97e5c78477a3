#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QList>
#include <QSqlRecord>
#include <QString>

#include <optional>

// The readers below give their failure back unreported, under their own routine name.

// One accounting year of the selected company (CA_ATTIVITA_CONT): returns the state by selector
// (1 ind_stato_eserc_cg, 2 ind_stato_eserc_mg; Esito 1 when Null) and fills the start and end
// dates "dd/mm/yyyy" ("" when Null) when the year exists; on a miss they keep the caller's
// content.
Lettura<QString> Leggi_CA_ATTIVITA_CONT(const ContestoHost& contesto, qint16 selettore,
                                        const QString& codiceAttivita, qint16 anno,
                                        QString& dataInizio, QString& dataFine);

// The latest accounting year of the selected company for the activity; the anno given when
// there is none (Esito 1).
Lettura<qint16> Leggi_Ult_ANNO_ATT(const ContestoHost& contesto, const QString& codiceAttivita,
                                   qint16 anno);

// True for a depot the suite may work on: type 0, or type 1 with flg_prop_merce 0.
bool depositoAmmesso(const QSqlRecord& riga);

// One field of an admitted depot (MG_DEPOSITI): 1 Des_Dep, 2 sig_serie_doc, 3 des_indir,
// 4 Cod_Cap, 5 des_loc, 6 sig_prov, 7 Cod_naz, 8 flg_gest_lotti, 9 ind_tipodep + flg_prop_merce
// + sig_fax. The valore given stays when the depot is missing or not admitted (Esito 1), when
// the column is Null and for an unknown selector.
Lettura<QString> Leggi_MG_DEPOSITI(const ContestoHost& contesto, qint16 selettore,
                                   const QString& codiceDeposito, QString valore = QString());

// A warehouse depot (MG_DEPOSITI of kind 0) as the depot lists show it.
struct DepositoMagazzino {
    QString codice;
    QString descrizione;
};
// The depots of kind 0 by code; a failure comes back under "Leggi_Lista_MG_DEPOSITI" with the
// depots read before it.
Lettura<QList<DepositoMagazzino>> depositiDiMagazzino(const ContestoHost& contesto);

// The base price of an article in a price list and depot (PZ_PREZZIBASE, prg_listino 1):
// 0 price ("0" when Null), 1 and 2 discounts, 3 price list code. No row: Esito 1 and "0" for
// the selectors 0 to 3; another selector reads nothing and gives Esito 0 and "".
Lettura<QString> Leggi_PZ_PREZZIBASE(const ContestoHost& contesto, const QString& codiceArticolo,
                                     const QString& codiceListino, const QString& codiceDeposito,
                                     qint16 selettore);

// The row and the decoding of the depot reader, apart, for the per-run cache.
Lettura<QSqlRecord> rigaMG_DEPOSITI(const ContestoHost& contesto, const QString& routine,
                                    const QString& codiceDeposito);
qint16 valoreMG_DEPOSITI(const std::optional<QSqlRecord>& riga, qint16 selettore, QString& valore);
