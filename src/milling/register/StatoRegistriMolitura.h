#pragma once

// What the milling registers window keeps while it is open, and the steps of its opening that
// need no widget: the register of a print (Definisce_Registro), the register progress
// (Leggi_Progr_Registro) and the dates it proposes.

#include "milling/register/ParametriRegistriMolitura.h"
#include "suitedb/ContestoSuite.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace Molitura {

// The last final print of a register: row, page and date ("dd/mm/yyyy" or "").
struct ProgressivoRegistro {
    qint32 riga = 0;
    qint16 pagina = 0;
    QString data;
    bool operator==(const ProgressivoRegistro&) const = default;
};

struct StatoRegistriMolitura {
    // The window's print, from its opening record and its own print options only.
    qint16 stampa = 0;
    QString Codice_Registro;
    int PosInd = 0;
    QString Intestazione_Aggiuntiva;
    qint16 Anno_Esercizio = 0;
    QString Data_Inizio_Sel; // yyyymmdd
    QString Data_Fine_Sel;
    QString Deposito_Corrente;       // "999" for all depots
    ProgressivoRegistro progressivo; // Ultima_Riga_Stampata, Ultima_Pagina_Stampata, Dt_Ult_St
    ParametriRegistri parametri;
};

// The register code, printed-flag position and additional heading line of a print; print 5
// keeps the register code it had.
void Definisce_Registro(StatoRegistriMolitura& stato, ContestoSuite& suite, qint16 stampa);

// Reads the progress of the window's register, depot and year, creating it (row 0, page 0, no
// date) when missing. Outside verification mode it returns the first day to propose in TData
// (nullopt: leave TData as it is) and then takes Data_Inizio_Sel from the resulting TData.
// After a failed read or write the progress is empty and the failure comes back, unshown.
struct ProgressivoLetto {
    std::optional<Fallimento> fallimento; // for the caller to show
    std::optional<QString> TData;
};
ProgressivoLetto Leggi_Progr_Registro(StatoRegistriMolitura& stato, ContestoSuite& suite,
                                      bool verifica, const QString& TData, const QDate& oggi);

// An empty date box reads "" or the empty mask.
bool dataVuota(const QString& testo);

// The opening of the window without its widgets: register, year, progress, parameters and
// the proposed period. `depositoPredefinito` is the depot of the list's selected line. A step
// of the window's loading: each read's failure is shown where it happens, before the next
// read and before the parameter window a missing record opens.
struct EsitoAperturaRegistri {
    StatoRegistriMolitura stato;
    QString TData;
    QString TDataF;
};
EsitoAperturaRegistri apriRegistriMolitura(ContestoSuite& suite, QString& Densita_Olio,
                                           qint16 stampa, const QString& depositoPredefinito,
                                           const QDate& oggi,
                                           const std::function<void()>& mostraPAR_RMOL,
                                           const std::function<void()>& mostraPar_Riep);

} // namespace Molitura
