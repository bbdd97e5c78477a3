#pragma once

// The handheld terminals of XX_TAB_TERMINALI as their window saves, removes and prints them,
// and the exchange record "009" of XX_PAR_EXPORT that both terminal windows open.

#include "core/ParametriCondivisi.h"
#include "core/StampaTabella.h"
#include "hostdb/Esito.h"
#include "platform/Db.h"
#include "platform/DbError.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class Dialoghi;
struct ContestoSuite;
struct StatoStampa;

// The exchange parameters; campo_NN at element NN.
inline const QString kRecordVexo = QStringLiteral("009");
// The row a company without record "009" gets: the description and empty texts.
VettoreParametri parametriVexoPredefiniti();
// Record "009" as a terminal window opens it: the table and the row made when missing, each
// tried once; the failure for the window to report when it still cannot be read.
Lettura<VettoreParametri> apriParametriVexo(ContestoSuite& contesto);
// What a terminal window needs to open: record "009" and then the terminal tables, created
// when missing. Opened only when both are there; the failures, in order, for the window.
struct AperturaVexo {
    VettoreParametri parametri{};
    bool aperta = false;
    std::vector<Fallimento> fallimenti;
};
AperturaVexo apriVexo(ContestoSuite& contesto);
// Fields 1 to 10 from the boxes, 11 to 15 as read; the failure returned.
DbError salvaParametriVexo(Db& azienda, const VettoreParametri& letti,
                           const std::array<QString, 11>& caselle);

// A terminal as the exchange window lists it in Ter_Sel.
struct TerminaleInLista {
    QString codice;
    QString nome; // nome_ven_ter
};
// The terminals by code; on a failure under routine, the rows read before it.
Lettura<QList<TerminaleInLista>> terminaliInLista(Db& azienda, const QString& routine);

// A terminal as its window holds it: texts as typed, the date boxes' texts ("  /  /    "
// empty).
struct DatiTerminale {
    QString cod_ter;
    QString cod_dep_ter;
    QString targa_ter;
    QString cod_ven_ter;
    QString nome_ven_ter;
    std::array<QString, 6> omaggi; // om_im_20, om_im_10, om_im_04, om_to_20, om_to_10, om_to_04
    QString alfa_1;
    QString alfa_2;
    QString nddt_1;
    QString nddt_2;
    QString dt_1;
    QString dt_2;
    QString new_cli_ter;
    QString obs_ter;
};

inline const QString kRoutineScriveTerminali = QStringLiteral("Scrive_su_TAB_TERMINALI");
inline const QString kRoutineCancellaTerminali = QStringLiteral("Delete_su_XX_TAB_TERMINALI");

// The check before a save: 0 the row may be written; 1 the code is empty; 2 another required
// field is empty. messaggio is the text to show.
struct ControlloTerminale {
    qint16 risultato = 0;
    QString messaggio;
};
ControlloTerminale controllaTerminale(const DatiTerminale& dati);

// Mode 0 inserts the row, any other mode updates the row of the code (cod_ter not written);
// one statement. Empty optional texts and empty date boxes go as Null, dates as dates; a date
// box holding no calendar date writes nothing and is the failure. alfa_3, nddt_3, dt_3,
// matricola_ter and nota_ter are left alone.
DbError Scrive_su_XX_TAB_TERMINALI(Db& azienda, qint16 modo, const DatiTerminale& dati);
// Removes the row of the code; the failure returned.
DbError Delete_Su_XX_TAB_TERMINALI(Db& azienda, const QString& codice);

// The last DDT of each type, stored on the terminal's row after an acquisition: numbers as
// texts, dates "dd/mm/yyyy"; an empty text, or a date that is none ("  /  /    "), is Null.
// The other columns stay; the failure returned.
DbError Scrive_Progr_su_TAB_TERMINALI(Db& azienda, const QString& terminale, const QString& numero1,
                                      const QString& numero2, const QString& data1,
                                      const QString& data2);

// The terminals print: codes between da and a (an empty box no bound), the obsolete ones only
// when asked, the title dated with the text of the print date box.
struct FiltroStampaTerminali {
    QString da;
    QString a;
    bool ancheObsoleti = false;
    QString dataStampa;
    QChar separatore = u'|';
};
TestataTabella testataStampaTerminali(const FiltroStampaTerminali& filtro);
// One printed line of a terminal: each column cut or padded to its width after the separator.
QString rigaStampaTerminale(const QString& codice, const QString& deposito, const QString& targa,
                            const QString& venditore, const QString& nome, QChar separatore);
EsitoStampaTabella stampaTerminali(StatoStampa& stampa, Db& azienda, Dialoghi& dialoghi,
                                   qint16 dispositivo, const FiltroStampaTerminali& filtro);
