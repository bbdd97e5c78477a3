#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "hostdocs/RigaHost.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

// What the writers of the movement heads (MG_MOVMAGT) share. A writer builds the head from its
// base columns on a profile (testataMovimento), sets the columns of its own on it and inserts
// it. Salta 0 when the head was written, 1 when its insert failed, with that failure under
// INSERT_MG_MOVMAGT for the caller to show (riporta).

// Every column of the head: the base columns that every head gives, those that only some heads
// fill, fixed values. A profile of fewer columns takes some out (ProfiloTabella::senza).
ProfiloTabella profiloTestate();
// All the columns.
const ProfiloTabella& profiloTestataDocumento();
// The first 90 columns.
const ProfiloTabella& profiloTestataRidotta();

// What every movement head gives; what a writer leaves out is Null.
struct BaseTestataMovimento {
    qint32 movimento = 0;
    QVariant attivita{};
    QVariant anno{}; // num_esercizio and num_anno
    QVariant gruppo{};
    QVariant depositoNumerazione{};
    QString serie{};   // sig_serie_doc and sig_serie_prot, Null when ""
    QVariant numero{}; // des_num_doc and num_protocollo
    QVariant area{};
    QVariant dataDocumento{};
    QVariant dataMovimento{}; // also the dates of the currency
    QVariant ora{};
    QVariant tipoParte{}; // ind_clifor_c, Null without party
    QVariant parte{};
    QVariant contoParte{};
    QVariant destinatario{}; // cod_anagra_div
    QString testata{};       // ind_testata
    QVariant tipoDoc{};
    QVariant causale{};
    QVariant deposito{}; // cod_dep_mov
    QVariant valuta{};
    QVariant utente{};
};

// The head with its base columns; the caller sets the columns of its own on it.
RigaHost testataMovimento(const ProfiloTabella& profilo, const BaseTestataMovimento& base);

// The head of an imported customer document: dated on it at "00:00", activity "01", area
// "000", the customer as party and branch, user "uxem".
RigaHost testataImportata(const ProfiloTabella& profilo, BaseTestataMovimento base,
                          const QString& cliente, const QDate& data);

// Inserts the head; a failure comes back under INSERT_MG_MOVMAGT.
EsitoScrittura scriviTestataMovimento(const ContestoHost& contesto, const RigaHost& riga);

// The groups "BLV", "RFV" and "FAV", whose heads take the VAT register data of their type.
bool gruppoIva(const QString& gruppo);

// A column of the document type, through the cache when there is one; "" when missing or
// unreadable, with the read's failure (errore()) when unreadable.
Lettura<QString> colonnaTipoDoc(const ContestoHost& contesto, CacheLetture* cache, qint16 selettore,
                                const QString& codice);

// The account of the party; "" when missing or unreadable, as colonnaTipoDoc.
Lettura<QString> contoDellaParte(const ContestoHost& contesto, const QString& parte,
                                 const QString& tipo);

// A field of the customer's row, read once for the head's fields: "" when missing.
QString campoCliente(const RigaCO_CLIFOR& cliente, qint16 selettore);

// The customer's currency as the imports read it: "000" when missing or empty; with the
// cache, the failure of its row for the caller to report ("000" with it).
Lettura<QString> valutaCliente(const ContestoHost& contesto, CacheLetture* cache,
                               const QString& cliente);

// The values of one movement head of the full form. Num_Doc and both totals are handed back:
// the number cut before its first "/" when a party is given, the totals with "." as decimal
// separator.
struct Dati_Testata_Movimento {
    QString Cod_Tipodoc;
    QString Cod_CliFor; // "" for a document without party
    qint32 Prg_Movimento = 0;
    QString Gruppo;   // cod_gruppo_tipodoc of the document type
    QString Data_Doc; // "dd/mm/yyyy"
    QString Num_Doc;
    QString Serie;
    QString Attivita;
    QString Deposito;
    QString Area;
    QString Valuta;
    QString Utente;
    QString Ora;        // "hh:mm"
    QString Totale_Doc; // in the user's decimal form
    QString Totale_Imp;
};

// The head of the full form, a customer document (of its type's VAT register for the groups
// of gruppoIva); the document type's data is read through the cache when one is given. A value
// that cannot be read is left empty and its failure goes to fallimenti, in order, for the
// caller to carry up.
RigaHost testataDocumento(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          CacheLetture* cache, std::vector<Fallimento>& fallimenti);

// The head of a customer's DDT, the first 90 columns, depots "000": the customer's account,
// currency, zones and, when Listino is empty, price list, which it hands back. A value that
// cannot be read is left empty; Fallimenti holds the reads' failures, in order, for the caller
// to show whether the head was written or not, and after them a failed insert's (Salta 1, its
// text in Msg).
EsitoScrittura scriviTestataDdtCliente(const ContestoHost& contesto, const QString& Num_Ddt,
                                       const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                       const QString& Serie, const QString& Cod_Tipodoc,
                                       QString& Listino, qint32 Prg_Movimento,
                                       CacheLetture* cache = nullptr);
