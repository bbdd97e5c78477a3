#pragma once

// What the cellar window shows when an article code is confirmed in a product frame, and the
// code of an article linked to another by a pattern.
//
//   RichiestaArticolo r;  r.riquadro = 0;  r.codice = "VINO1";  r.prezzo = ui.Prezzo_0;
//   r.Ind_Operazione = stato.Ind_Operazione;  r.dataRegistrazione = ui.DT_0;  ...
//   const ArticoloMostrato a = Visualizza_Articolo(contestoHost(contesto), settore, r);
//   if (a.fallimento) riporta(host, *a.fallimento);
//   if (!a.messaggio.isEmpty()) dialoghi.informazione(a.messaggio, caption);
//   if (a.Des_Art) ui.Des_Art_0 = *a.Des_Art;  ...     // a.ok == 1: the code is refused

#include "cellar/validation/SettoreCantina.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QtGlobal>

#include <optional>

inline const QString kArticoloInesistente = QStringLiteral("L'articolo digitato non esiste.");
inline const QString kArticoloSenzaFormato =
    QStringLiteral("Attenzione! L'articolo digitato non ha il formato.");

// The frame and the window values the article display reads.
struct RichiestaArticolo {
    qint16 riquadro = 0;       // 0 load, 1 unload, 2 the third frame
    QString codice;            // Cod_Art(k), trimmed
    QString prezzo;            // Prezzo(k) as it stands
    qint16 Ind_Operazione = 0; // the chosen operation
    QString Cod_Attivita;      // the accounting activity of the stock rows
    QString dataRegistrazione; // DT(0), "dd/mm/yyyy": the year of the stock rows
    QString Cod_Dep;           // the depot of the stock rows
    QString lottoScarico;      // Num_Doc(3), the unload lot
    QString rigaVasoScarico;   // the chosen line of Lista_Rec(1) ("" for none)
};

// What changes on the window: an empty optional leaves the control as it is.
struct ArticoloMostrato {
    qint16 ok = 0;     // 1: the article is refused (missing, or without a format)
    QString messaggio; // information to show, titled with the window's caption; "" none
    std::optional<QString> Des_Art;
    std::optional<double> Formato_Art;
    std::optional<QString> Lb_Um;
    std::optional<QString> Prezzo;   // Prezzo(k)
    std::optional<QString> Prezzo_0; // the load frame's price (oil, unload of operation 24)
    // The failed read, for the window to show first: of the article (the code is refused) or
    // of the stock row (no price is proposed).
    std::optional<Fallimento> fallimento;
};

// Visualizza_Articolo: description, format, unit and the proposed price of the article of a
// frame. Wine proposes a price in every frame and replaces the one typed; oil only in the
// load and unload frames and only over a price of "0".
ArticoloMostrato Visualizza_Articolo(const ContestoHost& contesto, SettoreCantina settore,
                                     const RichiestaArticolo& richiesta);

// The code of the article linked to a parent: the pattern with each "?" replaced by the
// parent's character in the same position (a blank past its end), trimmed; "" when the
// pattern is empty or all "?", or when no such article exists, or with the failure of the read.
Lettura<QString> Genera_Art_Collegato(const ContestoHost& contesto, const QString& modello,
                                      const QString& padre);
