#pragma once

// Header fields of the cellar operation window: document series and number, working year and
// period, ageing cycle, customer or supplier. Each rule takes the values of the fields it reads
// and returns what the window changes (core/RegoleUscita.h), plus the state values it sets.
//
//   regole.aggiungi(Alf_Doc_0, [&] {
//       return uscitaAlfDoc(contestoHost(contesto), {0, Alf_Doc_0->text(), Cod_Doc->text(),
//                                                    DT_0->testoData(), Cod_Dep->text(),
//                                                    stato.Cod_Attivita});
//   });
//   const auto anno = uscitaAnnoSel(contestoHost(contesto), Anno_Sel->text(), stato.Cod_Attivita);
//   regole.applica(anno.esito); if (anno.periodo) { stato.Inizio_Periodo = ...; }

#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// --- Document series and number

// Entering Alf_Doc(indice): an empty box of index 0 takes the series of the document type
// ("" when the type does not exist, or with the failure of the read); otherwise the text is kept.
Lettura<QString> entrataAlfDoc(const ContestoHost& contesto, qint16 indice, const QString& Alf_Doc,
                               const QString& Cod_Doc);

struct CampiAlfDoc {
    qint16 indice = 0;
    QString Alf_Doc;
    QString Cod_Doc;
    QString DT_0; // "dd/mm/yyyy": its year is the counter's
    QString Cod_Dep;
    QString Cod_Attivita;
};
// Leaving Alf_Doc(indice): the series trimmed and upper-case; for index 0 a series with "-" or
// "+" is emptied and Num_Doc_0 takes the proposed number (1 when the type does not exist, ""
// after a database error).
EsitoRegola uscitaAlfDoc(const ContestoHost& contesto, const CampiAlfDoc& campi);

// --- Working year and period

// Entering Anno_Sel: an empty box takes the year of oggi.
QString entrataAnnoSel(const QString& Anno_Sel, const QDate& oggi);

// The period boxes and their yyyymmdd values for a year read with result esito, stock state
// stato, start and end "dd/mm/yyyy". State "N" (found) starts the period one year earlier.
struct PeriodoEsercizio {
    QString DT_2;
    QString DT_3;
    QString Inizio_Periodo;
    QString Fine_Periodo;

    bool operator==(const PeriodoEsercizio&) const = default;
};
PeriodoEsercizio Imposta_Periodo_Esercizio(qint16 esito, const QString& stato,
                                           const QString& inizio, const QString& fine);

struct UscitaAnnoSel {
    EsitoRegola esito;
    // Set when the year exists: the state and the period (DT_2 and DT_3 are in esito too).
    std::optional<QString> Stato_Esercizio;
    std::optional<PeriodoEsercizio> periodo;
};
// Leaving Anno_Sel: a year of 2000 or later that the host holds sets the period; a missing one
// gives the year message; in both failing cases the focus goes back to Anno_Sel.
UscitaAnnoSel uscitaAnnoSel(const ContestoHost& contesto, const QString& Anno_Sel,
                            const QString& Cod_Attivita);

// --- Ageing cycle

// Click on Ciclo_Inv(indice); spunte are the four boxes after the click. Ticking clears the
// others (each cleared box empties and closes Num_Doc_4, as its own click would) and opens
// Num_Doc_4; clearing empties and closes it.
EsitoRegola clicCicloInv(qint16 indice, const std::array<bool, 4>& spunte);

// --- Customer or supplier

// The counterpart kind of a document type's warehouse cause: "C" for indicator "1", "F" for
// "2", "" otherwise (also for a missing type or cause, or with the failure of a read).
Lettura<QString> Tipo_Cli_For(const ContestoHost& contesto, const QString& Cod_Doc);

// Lookup kind of F6 in Cli_For: -4 customers when the cause's indicator is "1", else 4 (also
// with the failure of a read).
Lettura<qint16> tipoListaCliForF6(const ContestoHost& contesto, const QString& Cod_Doc);

// Opens the party lookup (kind -4 customers, 4 suppliers) with the text as code; the chosen
// code, "" when cancelled.
using ApriListaCliFor = std::function<QString(qint16 tipoLista, const QString& codice)>;

struct CampiCliFor {
    qint16 indice = 0; // 0 customer or supplier, 1 recipient
    QString Cli_For;
    QString Cod_Doc;
    bool olio = false;
    QString Op_Olio_Corrente;
    QStringList Gruppi_Merce; // group (0) and subgroups (1-4)
    bool Cod_Art_0_aperto = false;
};
struct UscitaCliFor {
    EsitoRegola esito;
    std::optional<QString> Tipo_Cli_For;    // set when the box was not empty
    std::optional<QString> Origine_Cli_For; // set when the party's origin was read
};
// Leaving Cli_For(indice): pads or looks the code up, shows the party's name, checks its
// account row for the counterpart kind and, for an olive operation, proposes the party's olive
// article in Cod_Art_0, whose leaving rule then runs as for a typed article. Index 0 copies the
// box into Cli_For_1 unless a check stopped.
UscitaCliFor uscitaCliFor(const ContestoHost& contesto, const CampiCliFor& campi,
                          const ApriListaCliFor& apriLista);

namespace Cantina {
// The window's party reader (CA_ANAGRAFICHE by cod_anagra): selector 1 the trimmed name (Esito 1
// when Null), 23 des_campo_libero3 untrimmed ("" when Null). Esito 1 with "" when the party is
// missing.
Lettura<QString> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                      qint16 selettore);
} // namespace Cantina
