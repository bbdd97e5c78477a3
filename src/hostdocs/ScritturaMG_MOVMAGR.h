#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"

#include <QDate>
#include <QString>

// The values of one movement row (MG_MOVMAGR). Salta is set by the writer: 0 the row was
// written, 1 it was not (after the error report). Tipo_Riga 1 is an article row; 2 and 3 a
// description row, for which Tipo_Riga comes back 0 and Quantita "0". Quantita comes back with
// "." as decimal separator.
struct Dati_Riga_Movimento {
    qint16 Salta = 0;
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

// A row of an interest charge: the reference form. An article row takes description, unit,
// VAT code and revenue account from the article (through the cache when one is given).
namespace InteressiMora {
void INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Movimento& dati,
                       CacheLetture* cache = nullptr);
} // namespace InteressiMora

// The values of a row of a consortium delivery note. Cod_Art "D" is a description row. The
// writer hands back the values it replaces (description, unit, VAT code, price, account), the
// skip flag and the message for the run log ("" when all went well).
struct Dati_Riga_Consorzio {
    qint16 Salta = 0;
    QString Msg;
    QString Cod_Art;
    QString Descrizione;
    QString Cod_Iva;
    QDate Data;
    qint16 Anno = 0;
    QString Quantita; // with "." as the import writes it
    QString Prezzo;
    QString Conto;
    QString Cod_Tipodoc;
    QString Listino;
    qint32 Prg_Movimento = 0;
    qint16 Num_Riga = 0;
};

// A row of a consortium delivery note: a missing article, unit row, base price or VAT code is
// created first (a new article with the import's VAT code ivaParametri); an existing article
// is priced with its base price in the list.
namespace ImportConsorzio {
void INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Consorzio& dati,
                       const QString& ivaParametri, CacheLetture* cache = nullptr);
} // namespace ImportConsorzio
