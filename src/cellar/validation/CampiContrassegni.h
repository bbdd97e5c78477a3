#pragma once

// Seal fields (Contr_n), the DOP/IGP frame and the date fields (DT_n) of the cellar operation
// window. Each rule takes field values and returns what the window changes
// (core/RegoleUscita.h).
//
//   regole.aggiungi(Contr_21, [&] {
//       return uscitaContr({21, Contr_21->text(), Contr_1->text(), Contr_2->text(),
//                           Qta_0->text()});
//   });
//   // F6 in Contr_14:
//   regole.applica(collariniF6(stato.Op_Olio_Corrente, stato.Ult_Collarino, Qta_0->text(),
//                              Qta_1->text()));

#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"

#include <QString>
#include <QStringList>
#include <QTime>
#include <QtGlobal>

#include <array>
#include <optional>

// --- Seal fields

// Key filter type of Contr(indice) (core/FiltriTasti.h): 1 for numbers, hours and the vintage,
// 0 for the texts.
qint16 tipoCampoContr(qint16 indice);

// Entering Contr(indice): the hours 12 and 13 go from "hh:mm" to "hhmm" for editing (an empty
// hour or "0000" takes the time adesso); the other fields keep their text.
QString entrataContr(qint16 indice, const QString& testo, const QTime& adesso);

struct CampiContr {
    qint16 indice = 0;
    QString testo; // Contr(indice)
    QString Contr_1;
    QString Contr_2;
    QString Qta_0;
};
// Leaving Contr(indice): the text trimmed; seals 1 and 2 give the total Contr_4, the hours 12
// and 13 become "hh:mm", a first state seal 21 above 0 proposes the last one Contr_22.
EsitoRegola uscitaContr(const CampiContr& campi);

// F6 in Contr_14: the collar series after the last collar of the operation's side (character 4
// of Op_Olio_Corrente "+" loads, "-" unloads) for the quantity of that side; nothing for any
// other sign.
EsitoRegola collariniF6(const QString& Op_Olio_Corrente, const std::array<qint64, 2>& Ult_Collarino,
                        const QString& Qta_0, const QString& Qta_1);

// --- DOP/IGP frame

struct CampiFrmDop {
    qint16 indice = 0; // product frame: 0 load, 1 unload
    QString Cod_Art;   // Cod_Art(indice)
    QString Cod_Art_1; // the unload article, for a packaged oil without certificate
    QString DT_0;
    QString Ora_Reg;
    QStringList Gruppi_Merce; // group (0) and subgroups: 1 bulk oil, 2 packaged oil, 3 olives
};
// Opens and fills the frame for the article: it only opens and fills, never closes or empties.
EsitoRegola Attiva_Frm_Dop(const ContestoHost& contesto, const CampiFrmDop& campi);

// Leaving Nota_2: its text, without special characters, goes to the load note Nota_0 when
// character 4 of Op_Olio_Corrente is "+", else to the unload note Nota_1.
EsitoRegola uscitaNotaDop(const QString& Nota_2, const QString& Op_Olio_Corrente);

// --- Date fields

struct CampiData {
    qint16 indice = 0;          // the box left
    std::array<QString, 10> DT; // DT_0 to DT_9, "dd/mm/yyyy"; an empty box "  /  /    "
};
struct UscitaData {
    EsitoRegola esito;
    // Set when a period box is left with both dates filled (yyyymmdd).
    std::optional<QString> Inizio_Periodo;
    std::optional<QString> Fine_Periodo;
};
// Leaving DT(indice): a two-digit year is written with four ("01/02/25" becomes "01/02/2025");
// DT_0 is copied into DT_1 and checked against the period; DT_2 and DT_3 set the period and
// check that it does not end before it starts.
UscitaData uscitaDT(const CampiData& campi);
