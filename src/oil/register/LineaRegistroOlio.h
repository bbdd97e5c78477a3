#pragma once

// The lines of one oil register entry (Prepara_Riga_Olio): the thirteen columns of the
// register layout, each formatted to its width and followed by Br, on a first and a second
// line. While it fills the quantity columns it adds the row's quantities to the running
// totals and shows the running balance of the row's origin in the row's depot. One object per
// run: the stored year balances it reads and the linked movements of the period are kept for
// the run. A step of a column whose read fails empties the column's first line, keeps the
// column's failure ("Si è verificato un errore sul campo ...") and the build goes on. It shows
// nothing: the entry's failures come back with its lines, in their order.
//
//   LineaRegistroOlio linea;
//   const RigheRegistroOlio righe = linea.Prepara_Riga_Olio(stato, servizi, riga, valori);
//   mostraFallimenti(servizi, righe.fallimenti);
//   stampa(righe.Riga1); if (righe.Ok_R2 == 1) stampa(righe.Riga2);

#include "oil/register/FallimentiRigaOlio.h"
#include "oil/register/MovimentiCollegatiOlio.h"
#include "oil/register/MovimentoOlio.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "oil/register/ValoriScansioneOlio.h"
#include "suitedb/ListeFisse.h"

#include <QString>

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace Olio {

// The register's layout (element 0 of Campi_Stampa and Lunghezze_Stampa).
inline const QString kCampiRegistroOlio = QStringLiteral("00010203040607080910110512");
inline const QString kLunghezzeRegistroOlio = QStringLiteral("06101010041010091010113945");

struct RigheRegistroOlio {
    QString Riga1;
    QString Riga2;
    QString Riga3; // built, never asked for
    qint16 Ok_R2 = 0;
    qint16 Ok_R3 = 0;
    FallimentiRigaOlio fallimenti; // the reads that failed, for the caller to show
};

// Appends the column as FormattaStringa(valore, tipo, ...) + separatore would, valore taking
// the result; an empty text of kind 0 or 1 is written as blanks without a conversion.
void accodaColonna(QString& riga, QString& valore, qint16 tipo, qint16 larghezza, qint16 decimali,
                   const QString& separatore, Dialoghi& dialoghi);
// Appends the number as accodaColonna does its text at fifteen significant digits
// (QString::number(numero, 'g', 15)) in kind 2.
void accodaQuantita(QString& riga, double numero, qint16 larghezza, qint16 decimali,
                    const QString& separatore, Dialoghi& dialoghi);

class LineaRegistroOlio {
public:
    // The entry of the current row with what the filter gave (kind, document type, oil
    // operation, pending unload and its note). Counts PMovMag for an article row (not for a
    // "(*)" one), sets Ind_Dep and adds to the running totals.
    RigheRegistroOlio Prepara_Riga_Olio(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi,
                                        const MovimentoOlio& riga,
                                        const ValoriScansioneOlio& valori);

    // The balance of a product kind and origin row at the depot column Ind_Dep: the stored
    // year balance (and the previous year's when Stato_Es_Mag is "N") plus the running totals;
    // the loads of the first upload-excluded type left out when conDoc is false. A year balance
    // that cannot be read counts 0, its failure added to fallimenti.
    double saldo(StatoRegistroOlio& stato, ServiziRegistroOlio& servizi, qint16 tipo, int riga,
                 FallimentiRigaOlio& fallimenti, bool conDoc = true);

private:
    // The layout of Campi_Stampa and Lunghezze_Stampa (element 0) read into codes and widths,
    // again only when it changes.
    struct Impaginazione {
        bool letta = false;
        QString campi;
        QString lunghezze;
        qsizetype separatore = 0; // the size of Br
        std::vector<std::pair<int, qint16>> colonne;
        qsizetype larghezzaRiga = 0;
    };
    const Impaginazione& impaginazione(const StatoRegistroOlio& stato);
    double saldoAnno(ServiziRegistroOlio& servizi, qint16 idCampo, const QString& origine,
                     const QString& deposito, qint16 esercizio, FallimentiRigaOlio& fallimenti);

    std::map<std::tuple<qint16, QString, QString, qint16>, double> saldiAnno_;
    Impaginazione impaginazione_;
    std::optional<ListaDescOlio> listaOrigini_;
    MovimentiCollegatiOlio collegati_;
};

} // namespace Olio
