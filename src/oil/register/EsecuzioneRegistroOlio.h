#pragma once

// The run of the oil register behind "&Ok": the checks and questions, the folders of the
// telematic parameters and, with "Genera i Files per Upload a SIAN " ticked, the two telematic
// files, the output device and the run log, the scan of the period with its register lines and
// file records, the category totals and the closing notes, and, after a final print whose
// output completed, one transaction that stores the marks of the printed rows, the parties
// sent, the year totals, the progress row and the files' send progressives. It works on the
// window's run state and hands back what the window must show; nothing is stored before that
// transaction, and a run that does not complete leaves no telematic file behind.
//
//   EsecuzioneRegistroOlio esecuzione(host, stampa, desktop, condivisi, stato);
//   const EsitoRegistroOlio esito = esecuzione.CmdOK(richiesta);
//   if (!esito.fuoco.isEmpty()) ...focus it...;  if (esito.progressivo) ...show it...

#include "hostdb/ContestoHost.h"
#include "oil/register/ProgressivoRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/ParametriOlio.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

#include <functional>
#include <optional>

class Desktop;
struct ParametriCondivisi;
struct StatoStampa;

namespace Olio {

// Every choice of the window that a run reads.
struct RichiestaRegistroOlio {
    QString titolo; // the window's caption, title of the run's messages

    // Print (Sc_St), processing kind (Tstampa) and output (dstampa: 0 printer, 1 viewer,
    // 2 file).
    qint16 Sc_St = kStampaRegistro;
    qint16 Tstampa = kElaborazioneProva;
    qint16 dstampa = 0;

    // Period and year as typed.
    QString TData; // "dd/mm/yyyy"
    QString TDataF;
    QString Anno_Sel;

    // Depots: the list as shown, the chosen entry, the all-depots options, and the window's
    // own current depot ("" lets the run take the chosen entry's code).
    QStringList Deposito_Sel;
    int Deposito_Sel_Scelto = -1;
    bool TuttiIDepositi = false;
    bool SommaPerCategoria = false;
    QString Deposito_Corrente;

    // Other selections.
    bool Solo_Riepilogo = false;
    bool Genera_File_UpLoad = false;
    bool A_Scelta = false;
    bool Stampa_Dop_Igt = false;
    bool Solo_Bio = false;
    bool Solo_Conv = false;
    int Origine_Sel = 0; // list index, 0 "Tutte"
    QString Origine_Sel_Testo;
    int Categ_Sel = 0; // list index, 0 "Tutte"
    QString Categ_Sel_Testo;
    QString Tp_Sel; // the chosen entry of the survey kind, "" none
    QString DT_Upload;
    QString Nota;
    // The telematic frame as the window set it: the depot's slot of export record "012" and the
    // names its two labels show. The send dates and progressives are the run state's copy of
    // the record (Dt_Invii, Prg_Invii), which a final print advances.
    qint16 Pos_Dep_UpLoad = 0;
    std::array<QString, 2> Nome_File_upload;
    QString Ult_Riga = QStringLiteral("0");
    QChar Sep_Campo = QChar(u'|');
    qint16 Tipo_Ordinamento = 0;

    // The window's copies of the records: "009", "013" (its document type of the milling
    // unloads), field 7 of "017" as the chosen print's heading line, export "012".
    ParametriOlio parametri;
    QString Tp_Doc_Scarico;
    QString Int_Agg;
    ParametriExportOlio parametriExport;

    // The progress shown.
    ProgressivoOlio progressivo;

    // The chosen depot entry as the list shows it, "" none.
    QString voceDeposito() const {
        return Deposito_Sel_Scelto >= 0 && Deposito_Sel_Scelto < Deposito_Sel.size()
                   ? Deposito_Sel.at(Deposito_Sel_Scelto)
                   : QString();
    }
};

// What the window must show after the run.
struct EsitoRegistroOlio {
    QString fuoco; // the control to focus, "" none
    // After a committed final print: the progress read again and the start it proposes.
    std::optional<ProgressivoOlio> progressivo;
    QString inizioProposto;  // "dd/mm/yyyy", with progressivo
    bool completata = false; // the run got to its end without a failure
};

class EsecuzioneRegistroOlio {
public:
    // stato is the window's run state; condivisi takes the oil density of record "009".
    EsecuzioneRegistroOlio(ContestoHost host, StatoStampa& stampa, Desktop& desktop,
                           ParametriCondivisi& condivisi, StatoRegistroOlio& stato)
        : host_(std::move(host)), stampa_(stampa), desktop_(desktop), condivisi_(condivisi),
          stato_(stato) {}

    // Shows the text of the movement row being handled.
    void mostraPannello(std::function<void(const QString&)> pannello) {
        pannello_ = std::move(pannello);
    }
    // Today, for the question on a period that reaches it (tests fix it).
    void oggi(std::function<QDate()> oggi) { oggi_ = std::move(oggi); }

    EsitoRegistroOlio CmdOK(const RichiestaRegistroOlio& richiesta);

private:
    ContestoHost host_;
    StatoStampa& stampa_;
    Desktop& desktop_;
    ParametriCondivisi& condivisi_;
    StatoRegistroOlio& stato_;
    std::function<void(const QString&)> pannello_;
    std::function<QDate()> oggi_;
};

} // namespace Olio
