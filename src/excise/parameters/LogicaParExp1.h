#pragma once

// The checks of the excise parameters window, on values.
//
//   const EsitoRegola e = uscitaCasellaParExp1(28, Tx_Par_Tra_28->text(), esiste, "");
//   regole.applica(e);   // value put back, message, focus back, box 33 opened or closed

#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"

#include <QString>

#include <functional>

inline const QString kTitoloParExp1 = QStringLiteral("Parametri per la Trasmissione dei Dati");

// Numbers of the boxes Tx_Par_Tra_<n>.
namespace CasellaParExp1 {
inline constexpr int kPrimoDeposito = 7;
inline constexpr int kUltimoDeposito = 16;
inline constexpr int kPrimaSede = 17;
inline constexpr int kUltimaSede = 26;
inline constexpr int kCartella = 27;
inline constexpr int kCampoLiberoAccisa = 28;
inline constexpr int kCampoLiberoCausale = 29;
inline constexpr int kPercentuale = 30;
inline constexpr int kArrotondamento = 31;
inline constexpr int kCausaleRientri = 32;
inline constexpr int kCausaleScarico = 33;
inline constexpr int kTipoRegistro = 34;
inline constexpr int kUltimoInterchange = 35;
inline constexpr int kDataInoltro = 36;
inline constexpr int kCausaleDaa = 37;
inline constexpr int kUltima = 37;
} // namespace CasellaParExp1

// Object name of box n.
QString nomeCasellaParExp1(int casella);

// The text a box keeps when it is left: trimmed, in capitals (the folder box keeps its case
// where file names tell capitals apart).
QString testoNormalizzatoParExp1(int casella, const QString& testo);

// Leaving box `casella` holding `testo`: the normalised text back into the box, or the refusal
// (message, value put back, focus back); box 29 opens or closes box 33. depositoEsiste answers
// for a depot code; depositoSopra is the text of the depot box above a site box.
EsitoRegola uscitaCasellaParExp1(int casella, const QString& testo,
                                 const std::function<bool(const QString&)>& depositoEsiste,
                                 const QString& depositoSopra = QString());

// The window's depot reader: Esito 0 when MG_DEPOSITI holds the code (any kind of depot),
// 1 when not, kErroreDb with the failure.
Lettura<bool> Leggi_Id_MG_DEPOSITI(const ContestoHost& host, const QString& codice);

inline const QString kMessaggioCartellaMancante =
    QStringLiteral("Occorre impostare il percorso di destinazione dei file generati");
inline const QString kMessaggioParametriFondamentali =
    QStringLiteral("Attenzione non sono stati impostati uno o più parametri fondamentali per la "
                   "gestione della procedura");
