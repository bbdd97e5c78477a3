#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QString>
#include <QVariant>

// The base row of a new article in MG_ARTBASE, on the company connection, inside the caller's
// posting when one is open. The failures of the writers called come back in Fallimenti, for the
// caller to show (riporta).

// What the base row of a new article takes from its caller; the other columns are fixed.
struct ArticoloBase {
    QString codice;
    QString tipoRiga = QStringLiteral("A");
    QString descrizione;
    QString um;
    QVariant iva; // invalid: Null, in both VAT columns
    QVariant contoRicavo;
};

// The row as given. Salta 1 and the failure in form forma when it is refused.
EsitoScrittura scriviArticoloBase(const ContestoHost& contesto, FormaRiporto forma,
                                  const ArticoloBase& articolo);

// "Non è stato possibile caricare in CA_UM l'unità di misura <" + um + ">".
QString unitaNonCaricata(const QString& um);

// A VAT code the host lacks is created as a placeholder (nuovaIvaDaDefinire, its failure in form
// forma), whose message and failures esito takes. False: the code could not be read (its
// failure kept in esito).
bool ivaCreataSeManca(const ContestoHost& contesto, const QString& codice, FormaRiporto forma,
                      EsitoScrittura& esito);

// The article on a unit the host must have: a unit missing from CA_UM is not created, Salta 1
// and the unitaNonCaricata message, nothing written. A VAT code the host lacks is created first
// (a refused creation leaves its text in Msg, and the article is written all the same). Null
// texts are written as "", the failures in the suite's own form.
EsitoScrittura nuovoArticoloSuUnitaEsistente(const ContestoHost& contesto, const QString& C_Iva,
                                             const QString& Cod_A, const QString& Un_M,
                                             const QString& Des_Art, const QString& Con_Pa);
