#pragma once

// The checks of the wine telematic parameters window, on values: each gives what the window
// shows (new texts, message, focus) when the user leaves a box or presses "&Ok".
//
//   const EsitoRegola e = uscitaClientePvMIPAAF(host, Tx_Par_Tra_1->text());
//   regole.applica(e);

#include "core/DateVuote.h"
#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"

#include <QString>

inline const QString kTitoloPvMIPAAF = QStringLiteral("Parametri per la Trasmissione dei Dati");

// Object names of the boxes (members of a control array carry their index).
QString nomeTxParTra(int indice);
QString nomeDtUi(int indice);
QString nomeCodDoc(int indice);
QString nomeDesDoc(int indice);
QString nomeGruppoM(int indice);

// Box indices of depot row r (1 to 6): depot, establishment and the three progressives.
inline constexpr int kRigheDepositi = 6;
inline int indiceDeposito(int riga) {
    return 10 * riga;
}
inline int indiceStabilimento(int riga) {
    return 10 * riga + 1;
}
// flusso 0 operations, 1 parties, 2 articles
inline int indiceProgressivo(int riga, int flusso) {
    return 10 * riga + 3 + flusso;
}
// Date box of row r and flow: Dt_Ui(r), Dt_Ui(6 + r), Dt_Ui(12 + r).
inline int indiceData(int riga, int flusso) {
    return 6 * flusso + riga;
}
inline constexpr int kCuaa = 0;
inline constexpr int kCasellaCliente = 1;
inline constexpr int kSeparatore = 2;
inline constexpr int kCartella = 9;

// Every box but the folder: trimmed and upper-cased.
QString testoTxParTra(int indice, const QString& testo);

// The customer for final consumers: a code whose leading number is above 0 zero-filled to
// six, then looked up as a q/ master record.
EsitoRegola uscitaClientePvMIPAAF(const ContestoHost& host, const QString& testo);
// Only ";" and "|" stay; anything else, an empty box too, is emptied and keeps the focus.
EsitoRegola uscitaSeparatorePvMIPAAF(const QString& testo);
// A depot typed must exist in MG_DEPOSITI.
EsitoRegola uscitaDepositoPvMIPAAF(const ContestoHost& host, int riga, const QString& testo);
// An establishment needs the depot of its row.
EsitoRegola uscitaStabilimentoPvMIPAAF(int riga, const QString& deposito, const QString& testo);
// Cod_Doc 0-5 a q/ document type, 6-11 a wine category; the label gets the description.
EsitoRegola uscitaCodDocPvMIPAAF(const ContestoHost& host, int indice, const QString& testo);
// The goods group must exist (the focus moves on); a subgroup needs the group and must exist
// in it.
EsitoRegola uscitaGruppoPvMIPAAF(const ContestoHost& host, int indice, const QString& gruppo,
                                 const QString& testo);
// A date box: the empty mask becomes "00/00/0000", a date is written "dd/mm/yyyy".
QString dataPvMIPAAF(const QString& testo);

// "&Ok" on the three boxes it needs; an empty message lets the window save.
EsitoRegola verificaOkPvMIPAAF(const QString& cuaa, const QString& cartella,
                               const QString& deposito1, const QString& stabilimento1);
