#pragma once

// What the oil register window reads and computes apart from its widgets: the parameter
// records unpacked into the run state, read once each, the column layouts, the additional
// heading line of the chosen print, the year check and the sort order setting.
//
//   const auto r009 = Olio::leggiRecordRegistroOlio(suite, densita, [&] { open Par_ROli; });
//   if (!r009) close the window;   // reported
//   const auto opzioni = Olio::Assegna_Valori_a_Form(*r009, stato);

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "oil/register/StatoRegistroOlio.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/RecordParametri.h"

#include <QString>

#include <functional>
#include <optional>

namespace Olio {

inline const QString kTitoloFrmZqRegOli =
    QStringLiteral("Registro di Carico Scarico degli Oli Vergini e Extra Vergini di Oliva");
// The name of the load in its error reports.
inline const QString kSubCaricamento = QStringLiteral("Form_Load_su Q_OLRECS");

// The check boxes that record "009" sets, in the order they take their values.
struct OpzioniRecordOlio {
    bool TuttiIDepositi = false;
    bool SommaPerCategoria = false;
    bool Stampa_Dop_Igt = false;

    bool operator==(const OpzioniRecordOlio&) const = default;
};

// Record "009" as the reader left it in the array: document types, goods groups, producer code
// (campo_06) and, when campo_07 is not blank, the two flags of the run state and the three
// boxes to set; nullopt leaves boxes and flags as they are. A flag that is not "1" reads "0".
std::optional<OpzioniRecordOlio> Assegna_Valori_a_Form(const VettoreParametri& record,
                                                       StatoRegistroOlio& stato);

// Record "012" into the run state: CUAA, operator kind, folder, depots, plants, send dates and
// progressives ("00000" form).
void Assegna_Valori_x_UpLoad(const ParametriExportOlio& parametri, StatoRegistroOlio& stato);

// Record "009", read once: a missing one is created empty and its parameters window shown
// (apriParametri), then read once more. Sets densitaOlio like the reader. kErroreDb with the
// failure, unreported: of the read, of the creation, or the record still missing (under the
// load's name).
Lettura<VettoreParametri> leggiRecordRegistroOlio(ContestoSuite& contesto, QString& densitaOlio,
                                                  const std::function<void()>& apriParametri);

// Record "013", read once: a missing one is created empty and read once more. Its campo_01
// trimmed (Tp_Doc_Scarico); the failure as above.
Lettura<QString> leggiTipoDocScarico(ContestoSuite& contesto);

// Export record "012", read once: a missing record or table opens its parameters window
// (apriParametri), which creates them, then it is read once more. The failure of the read, or
// the record still missing, for the caller to report.
Lettura<ParametriExportOlio>
leggiRecordExportRegistroOlio(ContestoSuite& contesto, const std::function<void()>& apriParametri);

// The five column layouts of the register family into Campi_Stampa and Lunghezze_Stampa.
void impostaTracciatiStampa(StatoRegistroOlio& stato);

// The additional heading line of a print (Sc_St 0, 1, 2; -1 none) from record "017":
// fields 7, 8, 9, and 1 with no print chosen. "" when the record or the field is missing; the
// failure for the caller to report.
Lettura<QString> intestazioneDellaStampa(ContestoSuite& contesto, qint16 scSt);

// The period of a control print ("Verifica"): 1 January of the year typed to the last final
// print, as the date fields show them; nullopt when there is no last final print.
struct PeriodoControllo {
    QString TData;
    QString TDataF;
};
std::optional<PeriodoControllo> periodoControllo(const QString& dataUltimaStampa,
                                                 const QString& annoSel);

// The message of a control print without a final print of the depot and year.
QString messaggioSenzaStampaDefinitiva(const QString& annoSel, const QString& voceDeposito);

// The setting "Tipo_Ordinamento": an empty or non-numeric value gives 0.
qint16 tipoOrdinamento(const QString& valore);

} // namespace Olio
