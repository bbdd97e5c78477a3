#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A new customer or supplier: its row in CO_CLIFOR and its account row in CO_CLIFOR_PIACONT,
// on the company connection, inside the caller's posting when one is open.

// The values of the two rows that come from the caller; an invalid QVariant writes Null.
struct DatiCliFor {
    QString tipo;
    QString codice;
    QVariant iva;
    QString listino;
    QString pagamento;
    QVariant banca;
    QVariant agenzia;
    double sconto1 = 0;
    double sconto2 = 0;
    QVariant bancaAzienda;
    QVariant agente;
    QString riepilogoBolle;
    QString ultimiPrezzi;
    QVariant dichiarazione;
    QDate data;
    QString conto;
};

// Salta 0 when the customer row was written (a refused account row leaves its failure and
// Salta 0), 1 when it was not. Every failure, in the import form, names INSERT_CO_CLIFOR and
// is left for the caller to show (riporta).
EsitoScrittura nuovoCliFor(const ContestoHost& contesto, const DatiCliFor& c);

// A customer row refused before it was written, given back as nuovoCliFor gives a refusal.
EsitoScrittura cliForRifiutato(const DbError& errore);
