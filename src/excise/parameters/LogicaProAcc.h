#pragma once

// The values of the excise progress window, read from its boxes.
//
//   const auto esito = progressivoDaiCampi({iniziale, ultima, riga, pagina, data});
//   if (esito.progressivo) scriviProgressivoAccise(suite.azienda, *esito.progressivo);
//   else show esito.messaggio, focus to esito.campo

#include "suitedb/ProgressivoAccise.h"

#include <QString>

#include <optional>

inline const QString kTitoloProAcc = QStringLiteral("Progressivi Registro Carico Scarico Accise");
inline const QString kValoreNonAmmesso = QStringLiteral("Valore non ammesso.");

struct CampiProAcc {
    QString cauzioneIniziale; // Tx_Pr_Acc_2
    QString cauzioneUltima;   // Tx_Pr_Acc_3
    QString riga;             // Tx_Pr_Acc_4
    QString pagina;           // Tx_Pr_Acc_5
    QString data;             // Dt_Ult_St, "  /  /    " when empty
};

struct EsitoProAcc {
    std::optional<ProgressivoAccise> progressivo;
    QString campo;     // the refused box
    QString messaggio; // "Valore non ammesso." when refused
};

// Values read with the decimal comma; an empty box is 0, an empty date none. A value that is
// no number, a row or page that is not a whole number (a page above 32767) or a date that does
// not exist is refused.
EsitoProAcc progressivoDaiCampi(const CampiProAcc& campi);
