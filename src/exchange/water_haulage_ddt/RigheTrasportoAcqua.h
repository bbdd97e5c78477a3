#pragma once

// The rules of the row fields of a water-haulage DDT, without widgets: the times, the hours
// and their time bands, the call-out flag and surcharge, the free-field layouts of a transport
// row and the list line of a movement row.

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <optional>

class Dialoghi;

// The twenty row fields R_DDT_0 .. R_DDT_19, in the window's texts.
inline constexpr int kCampiRigaAcqua = 20;
using CampiRigaAcqua = std::array<QString, kCampiRigaAcqua>;

namespace CampoAcqua {
inline constexpr int Articolo = 0;
inline constexpr int DataOperazione = 1;
inline constexpr int Ordine = 2;
inline constexpr int MetriCubi = 3;
inline constexpr int Chiamata = 4;
inline constexpr int OraCarico = 5;
inline constexpr int OraScarico = 6;
inline constexpr int Ore = 7;
inline constexpr int PrezzoOrario = 8;
inline constexpr int OreFeriali = 9; // the four time bands, 9 to 12
inline constexpr int Targa = 13;
inline constexpr int Autista = 14;
inline constexpr int DepositoScarico = 15;
inline constexpr int Comune = 16;
inline constexpr int Km = 17;
inline constexpr int OreMezzo = 18;
inline constexpr int Carburante = 19;
} // namespace CampoAcqua

namespace RigheAcqua {

// A field's text read as a decimal number with the decimal comma; nullopt when it is none.
std::optional<double> numero(const QString& testo);
// A number as the window shows it: decimal comma, fifteen significant digits, no trailing
// zeros ("2,5", "65", "-0,25").
QString testoNumero(double valore);

// A time field left: "8" gives "08:00", "830" "08:30", "1275" "13:00", "2500" and "" "00:00".
QString formattaOra(const QString& testo);
// The hour (characters 1-2) and minutes (4-5) of a time "hh:mm".
int oreDi(const QString& ora);
int minutiDi(const QString& ora);
// Unloading before the loading hour (hours only compared) becomes "00:00".
QString oraScaricoControllata(const QString& carico, const QString& scarico);
// The hours from loading to unloading, to two decimals, as the window shows them.
QString oreTrasporto(const QString& carico, const QString& scarico);

// The call-out flag left: capitals; "" and "N" give "NO", "S" gives "SI", anything else "NO".
QString flagChiamata(const QString& testo);

// The four band fields (9 to 12) for the hours of an article of the group: the band of the
// group takes the hours, the others "0"; a group outside 1 to 4 gives "0" in all four.
std::array<QString, 4> fasceOrarie(int gruppo, const QString& ore);

// The hourly price raised by the fixed call-out amount spread over the hours: (amount +
// hours × list price) / hours. nullopt (the price stays as it is) unless the flag is "SI", the
// amount is not empty, and hours above zero, list price and amount are numbers.
std::optional<QString> prezzoConChiamata(const QString& flag, const QString& importoFisso,
                                         const QString& ore, const QString& prezzoListino);

// des_campo_libero1 of a transport row: eight blocks of five characters joined by "|"
// (loading, unloading, cubic metres, the four bands, call-out flag).
QString datiTrasporto(const CampiRigaAcqua& campi);
// The same blocks back into their fields, without surrounding blanks.
void leggiDatiTrasporto(const QString& dati, CampiRigaAcqua& campi);
// des_articolo_riga: the date in ten characters, "-Rif.Vs.Ordine ", the order right-aligned
// in ten (its last ten characters).
QString descrizioneTrasporto(const QString& data, const QString& ordine);

// The values of a movement row that its list line shows.
struct ValoriLineaAcqua {
    QVariant numRiga;
    QVariant articolo;
    QVariant descrizione;
    QVariant quantita;
    QVariant prezzo;
    QVariant prgRiga;
};
// The 77-character line: row number, article, description, quantity (2 decimals) and price
// (6 decimals), blank when zero, and the row's progressive, each column followed by "|".
QString Prepara_Riga(const ValoriLineaAcqua& valori, Dialoghi& dialoghi);

// What Registra_Riga refuses in the fields, in its order: the message, or "" when the row
// can be written.
QString controllaCampi(const CampiRigaAcqua& campi);

} // namespace RigheAcqua
