#pragma once

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The values of one movement head (MG_MOVMAGT). Num_Doc and both totals are handed back: the
// number cut before its first "/" when a party is given, the totals with "." as decimal
// separator.
//
// The writers of the interest and milling heads give the insert's error unreported, for the
// posting to report under INSERT_MG_MOVMAGT (RichiestaRegistrazione::routineTestata); those of
// the import heads give Salta 0 when the head was written, 1 when its insert failed, with that
// report for the caller to show (riportaEsito).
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

// The columns of the load's head that the milling head takes over, read by the caller.
struct TestataOrigineMolitura {
    QString cod_attivita_cont;
    QString cod_dep_num;
    QString Cod_Area;
    QString cod_dep_mov;
    QString Cod_Valuta;
    QVariant prc_sco1;
    QVariant prc_sco2;
    QString Cod_Utente;
    QString cod_anagra_div;
};

// The head of an interest charge: the reference form. The document type's data is read
// through the cache when one is given.
namespace InteressiMora {
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          CacheLetture* cache = nullptr);
} // namespace InteressiMora

// The head of a milling document: activity, depots, area, currency, discounts, user and branch
// party from the load's head; dati.Ora is the milling time. Groups "BLV", "RFV", "FAV" and
// "BLA" are protocolled, "BLA" with a supplier; type "B3" keeps the next movement number in
// des_campo_libero1.
namespace Molitura {
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                          const TestataOrigineMolitura& origine, CacheLetture* cache = nullptr);
} // namespace Molitura

// The head of a consortium delivery note, the first 90 columns. An empty Listino takes the
// customer's price list and hands it back.
namespace ImportConsorzio {
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QString& Num_Ddt,
                                 const QString& Cod_Cliente, const QDate& Data, qint16 Anno,
                                 const QString& Serie, const QString& Cod_Tipodoc, QString& Listino,
                                 qint32 Prg_Movimento, CacheLetture* cache = nullptr);
} // namespace ImportConsorzio

// The values of an imported invoice that its movement head carries: a customer document of the
// sales VAT register. Numbers are texts with a point as decimal mark.
struct TestataMovimentoFattura {
    QString cliente;
    QString conto; // the customer's account
    QString gruppo;
    QString tipoDoc;
    QString registroIva; // a text that is no number counts as 0
    QString causaleContabile;
    QDate data;
    QString numero; // the document number, also the protocol number
    QString serie;
    QString deposito;
    QString listino;
    QString sconto1;
    QString sconto2;
    QString totaleDocumento;
    QString totaleImponibile;
};

// The head of an imported invoice, the first 94 columns; the totals only with an accounting
// cause.
namespace ImportFatture {
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataMovimentoFattura& testata,
                                 CacheLetture* cache = nullptr);
} // namespace ImportFatture

// The head of an archive DDT as its movement head takes it, with two of the import's
// parameters.
struct TestataDdtArchivio {
    QString numero; // the DDT number as text, also the protocol number
    QString cliente;
    QDate data;
    QString serie;
    QString tipoDoc;        // the import's document type
    QString deposito;       // the import's depot
    QString listinoRiserva; // the import's price list for a customer without one
    double sconto1 = 0;     // percentages
    double sconto2 = 0;
};

// The head of an archive DDT, the first 90 columns, with the customer's price list.
namespace ImportArchivio {
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataDdtArchivio& testata, CacheLetture* cache = nullptr);
} // namespace ImportArchivio

// The head of a cellar operation, the first 90 columns. Dates "dd/mm/yyyy"; the year and the
// document number are digits; a date or number that cannot be read fails the insert.
struct TestataCantina {
    qint32 Prg_Movimento = 0;
    QString Cod_Tipodoc;
    QString Cod_Caumag;
    QString Gruppo;           // "BLV" and "BLA" (delivery notes) with a party: ind_testata "1"
    QString Tipo_CliFor;      // "C", "F", or "" for a movement without counterpart
    QString Cod_CliFor;       // the party
    QString Cod_Destinatario; // in/out: "" becomes the party
    QString Conto;            // the party's account
    QString Anno;
    QString Nota; // des_campo_libero1, Null when ""
    // From the operation's header.
    QString Attivita;
    QString Data_Reg;
    QString Data_Doc;
    QString Num_Doc; // written as its whole number, 0 when ""
    QString Serie;
    QString Ora;
    QString Deposito;
    QString Cliente_Deposito; // not "": the depot's customer, ind_clifor_mov "C"
};

// The user code "uxem" goes in cod_utente only. The error comes back unreported: a movement
// number taken meanwhile is for the caller's numbering to try again (numeraMovimento), which
// reports any other error.
namespace Cantina {
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, TestataCantina& testata);
} // namespace Cantina

// The head of a DAA return: the DAA head as read, copied column by column where the return
// keeps it (a Null stays Null), under the return's number, date and cause. The user code is
// the DAA's; the creator and modifier stay Null. The error comes back unreported, as for the
// cellar head.
namespace RientroDaa {
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, const QSqlRecord& testataDaa,
                          qint32 Prg_Movimento, const QDate& dataRientro,
                          const QString& causaleRientri);
} // namespace RientroDaa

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

// The head of a returned DDT, 92 columns, from the order head (all columns of OR_ORDINIT):
// its customer, currency, agents, zones, expenses, discounts, notes, destination and user
// codes, dated on the DDT at "08:00". A Null num_anno, cmb_valuta_fisso, mlt_base_cambio or
// val_spese_doc of the order fails it. The error comes back unreported, for the posting to
// report under INSERT_MG_MOVMAGT (a movement number taken meanwhile is tried again).
namespace RitornoDdt {
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Prg_Movimento,
                          const QSqlRecord& testataOrdine, const DdtRitorno& ddt);
// The error of a Null the writers of the returned DDT cannot write.
DbError nulloNonAmmesso(const QString& colonna);
} // namespace RitornoDdt
// The head of a DDT acquired from a handheld terminal, as the run has read it: the customer's
// data read once for the document.
struct TestataTerminale {
    QString numero; // des_num_doc and num_protocollo, Null when ""
    QDate data;
    QString serie;
    QString cliente;
    QString conto; // the customer's account; "" when none, written as ""
    QString gruppo;
    QString tipoDoc;
    QString causale;
    QString listino; // Null when ""
    QString zona;
    QString sottozona;
    QVariant sconto; // the document discount, prc_sco1
};

// The first 90 columns, "000" as depots, area and currency, "uxem" in cod_utente. The error
// comes back unreported, for the posting to report under INSERT_MG_MOVMAGT.
namespace AcquisizioneTerminale {
DbError INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                          const TestataTerminale& testata);
} // namespace AcquisizioneTerminale

// The head of a web DDT is the consortium's: an empty Listino takes the customer's price list
// and hands it back.
namespace ImportWeb {
using ImportConsorzio::INSERT_MG_MOVMAGT;
} // namespace ImportWeb
