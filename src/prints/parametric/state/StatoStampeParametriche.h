#pragma once

// What the parametric print window holds as long as it is open: the chosen definition and its
// flags, the options of record "007" it applied, the period, and the state of one run, which
// the scans, the line builder and the totals share.

#include "core/DecimaleFisso.h"
#include "suitedb/DefinizioneStampa.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>

namespace StampeParametriche {

// The print's values, totals and commissions, at nine decimals.
using Decimale = DecimaleFisso<9>;

// The numeric columns are addressed by their field code, 41 to 98.
inline constexpr int kPrimoCodiceNumerico = 41;
inline constexpr int kUltimoCodiceNumerico = 98;

// One decimal per numeric field code.
class ValoriCodici {
public:
    Decimale& operator[](int codice) { return valori_.at(indice(codice)); }
    const Decimale& operator[](int codice) const { return valori_.at(indice(codice)); }
    void azzera() { valori_.fill(Decimale{}); }
    bool operator==(const ValoriCodici&) const = default;

private:
    static size_t indice(int codice) { return static_cast<size_t>(codice - kPrimoCodiceNumerico); }
    std::array<Decimale, kUltimoCodiceNumerico - kPrimoCodiceNumerico + 1> valori_{};
};

// The commission table: for k 1 to 20 rate (1,k), taxable (2,k) and commission (3,k); (2,0)
// and (3,0) the totals.
using TabellaProvvigioni = std::array<std::array<Decimale, 21>, 4>;

// Heading lines of a page, 1 to 10 (element 0 unused): 5 the column rules, 6 and 7 the
// column captions.
using RigheIntestazione = std::array<QString, 11>;
inline constexpr int kRigaRegole = 5;

// Where the line being built comes from.
inline constexpr qint16 kDaMovimenti = 1; // the movement scan
inline constexpr qint16 kDaOrdini = 2;    // the order-row scan

// Basis of the cost of goods sold (code 42).
inline constexpr qint16 kCostoNessuno = 0;
inline constexpr qint16 kCostoUltimoAcquisto = 1;
inline constexpr qint16 kCostoStandard = 2;
inline constexpr qint16 kCostoListino = 3;

struct StatoFrmZqQXSTAR {
    // The window.
    QChar Separatore_Campo = QChar(u'|');
    QString CodDepSel = QStringLiteral("000");
    qint16 Dec_Qta = 0;
    qint16 Dec_Prezzi = 0;
    qint16 Riga_Sep = 0;
    qint16 Carica_Stampe = 0;
    QString Lis_Ult_Costo;
    qint16 Ricavo_Perc_Margine = 0;
    // Period from TData and TDataF as yyyymmdd; "" while Saldi_Da_Mov is off.
    QString Data_Da;
    QString Data_A;

    // The chosen definition: its codes and widths, its five price lists, and what its codes
    // ask of the scans.
    QString Campi_Stampa;
    QString Lunghezze_Stampa;
    std::array<QString, kListiniStampa> Listini_Stampa{};
    qint16 Con_Dati_Mag = 0;
    qint16 Con_Dati_Ord = 0;
    qint16 Con_Assegnati = 0;
    qint16 Con_Val_Contratto = 0;
    qint16 Con_Costo_Venduto = 0;
    qint16 Base_Costo_Venduto = kCostoNessuno;
    QString Des_Costo_Venduto;
    // Set by the column captions.
    qint16 Con_Listini = 0;
    qint16 Lun_Sconti = 0;
    qint16 Lun_Ricarico = 0;

    // One run.
    qint16 Lav_Scelta = 0;
    qint32 PMovMag = 0;
    qint16 Primst = 0;
    qint16 Cr = 0;
    qint16 npag = 0;
    QString Art_Scartati;
    QString Ult_Art;
    qint16 Riga_Stampata = 0;
    qint16 Origine_Dati = 0;
    qint16 Totali_In_Corso = 0;
    QString Esistenza_Incoerente = QStringLiteral("0");
    ValoriCodici Valori;
    ValoriCodici Totali_Parziali;
    ValoriCodici Totali_Generali;
    TabellaProvvigioni Tabella_Provvigioni{};
    RigheIntestazione Intesta{};
};

// The reset of the run state at opening and after every run: counters, values, totals and
// commissions; the heading lines, the definition and the selections stay.
void Azzera_Variabili(StatoFrmZqQXSTAR& stato);

} // namespace StampeParametriche
