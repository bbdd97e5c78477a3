#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// What the writers of the movement rows (MG_MOVMAGR) share. A writer builds the row from its
// base columns (rigaMovimento), sets the columns of its own on it and inserts it
// (scriviRigaMovimento). Each writer gives back the skip flag (Salta 0 the row was written, 1 it
// was not) and shows nothing: the failure of a refused insert comes back in Fallimenti, under
// INSERT_MG_MOVMAGR, for its caller to show once (riporta), after the transaction. A
// reader that fails gives back its failure, for the writer to put in its Fallimenti.

inline const QString kRoutineMovMagR = QStringLiteral("INSERT_MG_MOVMAGR");

// What every movement row gives; what a writer leaves out is Null.
struct BaseRigaMovimento {
    qint32 movimento = 0;
    qint16 riga = 0; // prg_movimento_riga and num_riga
    QString tipoRiga{};
    QVariant articolo{}; // Null: a row without article, prg_art Null too (else 1)
    QVariant deposito{};
    QVariant um{};
    QVariant descrizione{};
    QVariant quantita{};
    QVariant prezzo{};
    QVariant valore{}; // goods value and amount, the four columns alike
    QVariant iva{};
    QVariant contropartita{};
    QVariant causale{};
    QVariant dataDocumento{};
    QVariant dataMovimento{}; // also the date of the creation and change stamps
    QVariant attivita{};
    QVariant esercizio{};
    QVariant utente{};  // creator and modifier; Null for the suite's own postings
    QVariant numRiga{}; // num_riga when it differs from prg_movimento_riga
};

// The row with its base columns, the columns that only some rows fill Null or 0 and the fixed
// values; the caller sets the columns of its own on it.
RigaHost rigaMovimento(const BaseRigaMovimento& base);

// The row of an imported document: dated on it, activity "01", the year of the date unless the
// writer gives it.
RigaHost rigaImportata(BaseRigaMovimento base, const QDate& data, const QString& utente);

// Inserts the row; a failure comes back unshown, in the caller's form.
EsitoScrittura scriviRigaMovimento(const ContestoHost& contesto, const RigaHost& riga,
                                   FormaRiporto forma);

// An attribute of the article (a selector of Leggi_MG_ArtBase), through the cache when there is
// one: "" when missing (found all the same), errore() with the read's failure, unshown.
Lettura<QString> attributoArticolo(const ContestoHost& contesto, CacheLetture* cache,
                                   const QString& codice, qint16 selettore);

// The warehouse cause of a document type, as attributoArticolo reads.
Lettura<QString> causaleTipoDoc(const ContestoHost& contesto, CacheLetture* cache,
                                const QString& tipoDoc);

// Quantity times price (number texts with "." as decimal mark) to the cent; 0 when the price is
// 0.
double importoQuantitaPrezzo(const QString& quantita, const QString& prezzo);
