#pragma once

// The search of the olive loads of a period for the milling workbench: the checks of the
// selections, one scan of the heads of the period joined to their rows, the head and row
// tests, and the list lines of the rows that pass.
//
//   SelezioniRicerca s{...};
//   const EsitoRicerca esito = Molitura::Ricerca_Pesate(host, stato, pannello, s, titolo, {});
//   if (esito.rifiuto) focus(esito.rifiuto->fuoco); else lista = esito.righe;

#include "hostdb/ContestoHost.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/RigaListaDoc.h"
#include "milling/workbench/StatoMolitura.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What the frame "Selezioni Principali" and the window hand to the search.
struct SelezioniRicerca {
    QString Data_Iniziale_Sel; // yyyymmdd; "" when the box holds no date
    QString Data_Finale_Sel;
    QString deposito;             // first three characters of the depot entry
    QString Cod_Tipodoc_Sel;      // "" for entry 0: any type of tipiSelettore
    QStringList tipiSelettore;    // the type codes of the selector's entries 1 onward
    QString serie;                // Tp_Doc_TA05, trimmed
    QString parte;                // Molitura(35)
    bool soloNonElaborati = true; // Doc_No_Elab
    qint16 variante = 0;          // 0 milling management, 1 deferred invoicing
    qint16 PosInd = 9;
};

struct RifiutoRicerca {
    QString messaggio;
    QString fuoco; // object name of the control to focus
};

struct EsitoRicerca {
    std::optional<RifiutoRicerca> rifiuto;
    QList<RigaListaDoc> righe;
    QString CodDepSel;
    QString Flg_Lotti_Deposito;
    // The scan's failures, in order, none shown: Ricerca_Pesate shows them once it ended.
    std::vector<Fallimento> fallimenti;
};

namespace Molitura {

inline const QString kPeriodoObbligatorio = QStringLiteral("Il Periodo di Ricerca e' obbligatorio");
inline const QString kPeriodoInvertito =
    QStringLiteral("La Data Finale deve essere maggiore della data Iniziale");
inline const QString kGruppoSociMancante =
    QStringLiteral("Il Gruppo Soci non è indicato in parametri. Impossibile Proseguire");
inline const QString kNessunDocumento =
    QStringLiteral("Non Ci Sono Documenti da trattare per il periodo selezionato");

// The scan alone, the selections already checked: the lines of the rows that pass, in the
// order of the heads' date and movement and of the rows' num_riga, and its failures. A Null
// printed-flags string of a row that reaches that test becomes fifteen "0" (one UPDATE of that
// row). avanzamento receives the progress text of each head that passes.
EsitoRicerca ESAMINA_DOCUMENTI(const ContestoHost& host, const StatoMolitura& stato,
                               const SelezioniRicerca& s,
                               const std::function<void(const QString&)>& avanzamento = {});

// The whole search: clears the panel and the selection, reloads the parameters, checks the
// selections (the refusal's message shown titled titolo), scans, shows the scan's failures
// and then "Non Ci Sono Documenti..." when no line results.
EsitoRicerca Ricerca_Pesate(const ContestoHost& host, StatoMolitura& stato,
                            PannelloMolitura& pannello, const SelezioniRicerca& s,
                            const QString& titolo,
                            const std::function<void(const QString&)>& avanzamento = {});

} // namespace Molitura
