#pragma once

// The checks every cellar operation passes before the checks of its sector on "&Genera
// Movimenti": dates, time, document number, lots, counterpart and its payment code.
//
//   CampiControlliComuni c;  c.settore = settoreDi(contesto.tipoLavoro());
//   c.DT_0 = ui.DT_0->testoData();  ...  c.Obbligo_Lotto = stato.Obbligo_Lotto;
//   const EsitoControlliComuni e = Cmd_Ok_Comuni(contestoHost(contesto), c);
//   for (const QString& m : e.messaggi) dialoghi.informazione(m, windowTitle());
//   if (!e.fuoco.isEmpty()) findChild<QWidget*>(e.fuoco)->setFocus();
//   if (e.risultato == 1) return;   // nothing is posted

#include "cellar/validation/SettoreCantina.h"
#include "hostdb/ContestoHost.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

inline const QString kDataRegistrazioneObbligatoria =
    QStringLiteral("La Data di Registrazione è obbligatoria");
inline const QString kDataDocumentoObbligatoria =
    QStringLiteral("La Data del documento è obbligatoria");
inline const QString kDataDocumentoSuperiore =
    QStringLiteral("La Data del documento non può essere superiore alla data di registrazione");
inline const QString kDataFuoriEsercizio =
    QStringLiteral("La data non è compresa nell'esercizio selezionato. Impossibile proseguire");
inline const QString kOraObbligatoria =
    QStringLiteral("L'Ora della operazione non può essere nulla.");
inline const QString kNumeroDocumentoObbligatorio =
    QStringLiteral("Il numero documento della operazione non può essere nullo.");
inline const QString kLottoCaricoObbligatorio =
    QStringLiteral("Il numero del Lotto sul Carico è obbligatorio.");
inline const QString kLottoScaricoObbligatorio =
    QStringLiteral("Il numero del Lotto sullo Scarico è obbligatorio.");

// What the checks read of the window. Dates are the masked texts ("  /  /    " when empty).
struct CampiControlliComuni {
    SettoreCantina settore = SettoreCantina::Vino;
    QString DT_0; // registration date
    QString DT_1; // document date
    QString DT_2; // the period under review, start
    QString DT_3; // and end
    QString Ora_Reg;
    QString Num_Doc_0;                     // document number
    QString Num_Doc_2;                     // load lot
    QString Num_Doc_3;                     // unload lot
    std::array<qint16, 2> Obbligo_Lotto{}; // load and unload frames ask for a lot
    QString Cod_Doc;
    QString Cli_For_0;
    bool Cli_For_0_aperto = true; // the party box is enabled
};

struct EsitoControlliComuni {
    qint16 risultato = 0; // 1: a check stopped the operation
    // Information messages in order; a warning may come before the one that stops.
    QStringList messaggi;
    QString fuoco; // control that takes the focus, "" leaves it where it is
};

// Cmd_Ok_Comuni. The registration date is checked against the period again here (after the
// document date), since the period may change after the date box was left. Database errors
// are shown as they come back from the readers and the checks go on.
EsitoControlliComuni Cmd_Ok_Comuni(const ContestoHost& contesto, const CampiControlliComuni& campi);
