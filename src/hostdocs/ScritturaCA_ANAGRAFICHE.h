#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A new party: its row in CA_ANAGRAFICHE and its history row in CA_ANAGRAFICHE_STO, on the
// common archives, inside the caller's posting when one is open.

// The values of the two rows that come from the caller.
struct DatiAnagrafica {
    QString codice;
    qint32 numero = 0;
    QString nazione;
    QString ragioneSociale;
    QString codiceFiscale; // the five texts below are Null when empty
    QString partitaIva;
    QString contatto;
    QString telefono;
    QString fax;
    QString lingua;
    QString valuta;
    QVariant email; // party row only
    QString personaFisica;
    QString indirizzo;
    QString localita;
    QString cap;
    QString provincia;
    QDate data;
};

// Salta 0 when the party row was written (a refused history row leaves its failure and Salta
// 0), 1 when it was not. Every failure, in the import form, names INSERT_CA_ANAGRAFICHE and is
// left for the caller to show (riporta).
EsitoScrittura nuovaAnagrafica(const ContestoHost& contesto, const DatiAnagrafica& a);

// A party refused before it was written, given back as nuovaAnagrafica gives a refusal.
EsitoScrittura anagraficaRifiutata(const DbError& errore);
