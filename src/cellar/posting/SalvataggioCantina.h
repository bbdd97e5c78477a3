#pragma once

// "&Genera Movimenti" of the cellar operation window, apart from the widget: the checks, the
// posting of the window's sector, the closing step with the document print, the summary, the
// completion message and, in the oil sector, the repeat question. The checks come as functions
// (the window wraps them: they show their messages, apply their corrections and give the stop
// flag); the dialogs are the context's. What the window must change comes back.
//
//   ControlliCantina controlli{
//       [&](DatiOperazioneCantina& op) { return Cmd_Ok_Comuni(...); },
//       [&](DatiOperazioneCantina& op) { return Cmd_OK_Vino(...); },
//       [&](DatiOperazioneCantina& op) { return Cmd_OK_Olio(...); }};
//   DatiOperazioneCantina op = datiOperazione();
//   const EsitoSalvataggioCantina esito =
//       Cmd_Salva_Click(contestoHost(contesto), contesto.finestre(), op, controlli, this);
//   for (const QString& riga : esito.Righe_List_Note) ui.List_Note->addItem(riga);
//   ui.Cmd_Salva->setEnabled(esito.Cmd_Salva_Abilitato); ...

#include "cellar/posting/RegistrazioneCantina.h"
#include "cellar/validation/DatiOperazioneCantina.h"
#include "hostdb/ContestoHost.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

class ApriFinestre;
class QWidget;

// The template document print window that the closing step opens.
inline const QString kFinestraStampaDocumento = QStringLiteral("FrmZqQXSTDO");

// A check of the click: the stop flag, 1 when it has told the user and placed the focus. It may
// write into the operation what the posting takes from it.
using ControlloCantina = std::function<qint16(DatiOperazioneCantina&)>;
struct ControlliCantina {
    ControlloCantina Cmd_Ok_Comuni;
    ControlloCantina Cmd_OK_Vino;
    ControlloCantina Cmd_OK_Olio;
};

// A vessel slot to refresh with Aggiorna_Contenitore.
struct ContenitoreDaAggiornare {
    int slot = 0;
    QString codice;
    double capacita = 0;
};

struct EsitoSalvataggioCantina {
    bool registrata = false;
    // Lines added to List_Note.
    QStringList Righe_List_Note;
    bool Cmd_Salva_Abilitato = true;
    // The control to focus ("Cod_Doc", "Cod_Art_0", ...); "" leaves the focus where the checks
    // put it.
    QString fuoco;
    // After a posting: the window's new values.
    qint32 Prg_Mov_Stampa = 0;
    QString Num_Doc_0;
    std::array<qint64, 2> Ult_Collarino{};
    // After a Yes to the repeat question.
    std::vector<ContenitoreDaAggiornare> contenitori;
};

// Characters 1-10 the document type, 11-20 the movement number right-aligned, 21-30 the
// document number, 31-33 the series: the preset of the document print.
QString Chiave_Documento_Stampa(const QString& tipoDocumento, qint32 movimento,
                                const QString& numero, const QString& serie);

// The summary line of a frame: "- Caricato  <0000000100> <LT> di <VINO1>".
QString rigaRiepilogo(bool carico, const QString& quantita, const QString& um,
                      const QString& articolo);

// The click: common checks, the checks and posting of the operation's sector (op.settore),
// then Fine_Operazione. A stop ends it with nothing changed; a failed posting shows its
// message after the reports and leaves the window as it was, Cmd_Salva enabled. op comes back
// with what the checks wrote and, after a posting, with the posted number and movement.
// finestre may be null: no print is offered.
EsitoSalvataggioCantina Cmd_Salva_Click(const ContestoHost& contesto, ApriFinestre* finestre,
                                        DatiOperazioneCantina& op,
                                        const ControlliCantina& controlli,
                                        QWidget* padre = nullptr);

// The closing step after a posting: the print (with Attiva_Stampa_Doc 1, a print linked to the
// header's type and the print window registered), the summary lines, the completion message
// or, in the oil sector for a type without the duplicate-number check outside "BLV" and
// "BLA", the repeat question.
EsitoSalvataggioCantina Fine_Operazione(const ContestoHost& contesto, ApriFinestre* finestre,
                                        const DatiOperazioneCantina& op, qint16 componenti,
                                        const QString& gruppoDocumento, QWidget* padre = nullptr);
