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
// document type (through the cache when one is given). The head's error comes back unreported,
// for the posting to report under INSERT_MG_MOVMAGT; the reads that fail are kept after those
// in fallimenti, the head written all the same.
namespace InteressiMora {
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Movimento& dati,
                                 CacheLetture* cache = nullptr);
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          std::vector<Fallimento>& fallimenti, CacheLetture* cache = nullptr);
} // namespace InteressiMora
