#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/TestataMovimentoBase.h"

#include <QString>

// The values of one movement row. Tipo_Riga 1 is an article row; 2 and 3 a description row,
// for which Tipo_Riga comes back 0 and Quantita "0". Quantita comes back with "." as decimal
// separator.
struct Dati_Riga_Movimento {
    qint16 Tipo_Riga = 1;
    QString Cod_Tipodoc;
    QString Cod_Art;
    qint32 Prg_Movimento = 0;
    qint16 Num_Riga = 0;
    QString Data_Doc;    // "dd/mm/yyyy"
    QString Quantita;    // in the user's decimal form
    QString Descrizione; // the text of a description row
    QString Attivita;
    QString Deposito;
    QString Cod_Iva; // "" takes the article's sales VAT code
    QString Prezzo;  // in the user's decimal form; "" is 0
};

// The row and the head of an interest charge: the reference form. An article row takes
// description, unit, VAT code and revenue account from the article, the head the data of its
// document type (through the cache when one is given). The reads that fail leave their
// failures, in order, the row or head written all the same; a refused insert gives Salta 1 and
// its failure after them, unshown.
namespace InteressiMora {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Movimento& dati,
                                 CacheLetture* cache = nullptr);
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                                 CacheLetture* cache = nullptr);
} // namespace InteressiMora
