#pragma once

// What the water-haulage DDT window reads and writes, without widgets: parameter record "014",
// the customer, the DDT's head and rows, the article of a row and the writing of a row.

#include "exchange/water_haulage_ddt/RigheTrasportoAcqua.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "lookup/RichiestaLista.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

inline const QString kRecordDdtAcqua = QStringLiteral("014");
// The depot the window works on: its document list, prices and rows.
inline const QString kDepositoDdtAcqua = QStringLiteral("000");

// Record "014" as the window reads it: campo_01 to campo_03 without surrounding blanks.
struct ParametriDdtAcqua {
    QString tipoDocumento;
    QString articoloChiamata;
    QString importoChiamata;
};

namespace DdtAcqua {

// Record "014" into an array of its own: Esito 0 found, 1 missing, kErroreDb with the failure
// for the caller to report.
Lettura<bool> leggiRecord(ContestoSuite& contesto, VettoreParametri& vettore);
ParametriDdtAcqua parametriDa(const VettoreParametri& vettore);

// The dialog's opening: the record read, or inserted empty once and read again; not found when
// it is still missing, or the failure.
Lettura<VettoreParametri> apriRecord(ContestoSuite& contesto);
// The refusal of "&Ok" on the three fields (type, article, amount): the message and the field
// that takes the focus, or an empty message.
struct RifiutoParametri {
    QString messaggio;
    int campo = -1;
};
RifiutoParametri controllaParametri(const std::array<QString, 3>& campi);
// The record written on closing: campo_01 to campo_03 the fields as they stand, campo_07 29
// times "0" then "1", campo_04 to campo_06 as read; campo_08 to campo_15 untouched.
DbError salvaRecord(Db& azienda, const VettoreParametri& letto,
                    const std::array<QString, 3>& campi);

// A customer code as typed and left: a text of digits padded with zeros to six ("12" gives
// "000012").
QString codiceCliente(const QString& testo);
// The customer chosen: its name for Lb_Cli and its price list; messaggio "" when accepted.
// mostraNome: the name found, shown even when the customer is then refused. A read that failed
// counts as empty, its failure told before the message.
struct ControlloCliente {
    QString nome;
    QString listino;
    QString messaggio;
    bool mostraNome = false;
    std::optional<Fallimento> fallimento;
};
ControlloCliente controllaCliente(const ContestoHost& contesto, const QString& codice);

// The document list request of the window (positions 1-20 of the filter).
RichiestaLista richiestaDocumenti(const QString& anno, const QString& tipoDocumento,
                                  const QString& cliente);
// The values of a chosen document line: number, series, date text, movement id.
struct DocumentoScelto {
    QString numero;
    QString serie;
    QString data;
    qint32 movimento = 0;
};
DocumentoScelto documentoDaLinea(const QString& linea);

// The held head of the chosen DDT: the columns the window and its writer read.
struct TestataDdtAcqua {
    qint32 Prg_Movimento = 0;
    QString cod_attivita_cont;
    QString cod_tipodoc;
    QString Cod_Caumag;
    QDate Dat_Doc;
    QDate dat_movimento;
    QVariant Num_Esercizio;
    QString cod_dep_mov;
};
// The head of activity "01", year, number, customer and (when not empty) series; the first
// row found; Esito 1 when there is none, kErroreDb with the failure.
Lettura<TestataDdtAcqua> Leggi_MG_MOVMAGT(const ContestoHost& contesto, const QString& anno,
                                          const QString& numero, const QString& serie,
                                          const QString& cliente);

// Why a head found is not listed: Nessuno when its rows can be listed; kErroreDb with the
// failure of the invoice lookup, unreported.
enum class RifiutoDdt { Nessuno, TipoDiverso, Fatturato };
Lettura<RifiutoDdt> controllaDdt(const ContestoHost& contesto, const TestataDdtAcqua& testata,
                                 const QString& tipoDocumento);
QString messaggioTipoDiverso(const QString& tipoDocumento);

// One row of the list: its numbers, its article and its line.
struct RigaDdtAcqua {
    QString codice; // prg_movimento_riga as text
    qint16 prgRiga = 0;
    qint16 numRiga = 0;
    QString articolo;
    QString linea;
};
// The rows of the movement in num_riga order, or the failure.
Lettura<QList<RigaDdtAcqua>> Leggi_MOV_MAGAZZINO(const ContestoHost& contesto, qint32 movimento);
// One row of the movement with its line; Esito 1 when it is gone, kErroreDb with the failure.
Lettura<RigaDdtAcqua> leggiRigaElenco(const ContestoHost& contesto, qint32 movimento,
                                      qint16 prgRiga);

// The fields of a row loaded from the host, with its Num_Riga; Esito 1 when the row is gone,
// kErroreDb with the failure.
struct RigaCaricata {
    qint16 numRiga = 0;
    CampiRigaAcqua campi;
};
Lettura<RigaCaricata> caricaRiga(const ContestoHost& contesto, qint32 movimento, qint16 prgRiga);

// The statistical group of an article as a whole number, 0 when missing or not a number; or
// the failure.
Lettura<int> gruppoArticolo(const ContestoHost& contesto, const QString& articolo);

// The article field left: the list price written into the hourly price and held, the group,
// and the refusal. A read that failed counts as missing; the failures, in the order of the reads,
// are told before the message.
struct ControlloArticolo {
    bool esiste = false;
    QString prezzoListino;
    int gruppo = 0;
    bool gruppoLetto = false; // the group was reached: the window holds it, also when refused
    QString messaggio;        // "" accepted
    std::vector<Fallimento> fallimenti;
};
ControlloArticolo controllaArticolo(const ContestoHost& contesto, const QString& articolo,
                                    const QString& listino, const QString& articoloChiamata);

// What a row is written with.
struct ContestoRigaAcqua {
    TestataDdtAcqua testata;
    QString listino;
    QString articoloChiamata;
};
// The rows written by one command, read back with their lines (a row that cannot be read back
// is left out, with the failure that stopped the reading); the failure when nothing was
// written (the transaction rolled back, or a value of the article could not be read first).
struct RigheScritte {
    qint16 prgRiga = 0; // the last row written
    qint16 numRiga = 0;
    QList<RigaDdtAcqua> righe;
    std::optional<Fallimento> rilettura;
};
// Rewrites the row (prgRiga, numRiga) from the fields: the old row deleted and the new one
// inserted in one transaction.
Lettura<RigheScritte> riscriviRiga(const ContestoHost& contesto, const ContestoRigaAcqua& riga,
                                   const CampiRigaAcqua& campi, qint16 prgRiga, qint16 numRiga);
// Adds the transport row, and the call-out row after it when conChiamata, in one transaction,
// each with the next numbers of the movement in the host.
Lettura<RigheScritte> aggiungiRighe(const ContestoHost& contesto, const ContestoRigaAcqua& riga,
                                    const CampiRigaAcqua& campi, bool conChiamata);

} // namespace DdtAcqua
