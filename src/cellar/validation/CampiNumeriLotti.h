#pragma once

// The number boxes Num_Doc_0..Num_Doc_5 (document and certification numbers, the load,
// unload and third-frame lots, the ageing batch), the notes Nota_0..Nota_2 and the time
// Ora_Reg of the cellar operation window, apart from the widget.
//
//   leaving Num_Doc_3:
//     const auto u = uscitaNumDoc(host, {3, Num_Doc_3->text(), Cod_Art_1->text(),
//                                        Qta_1->text(), stato.Gest_Lotti[1]},
//                                 [&](const QString& lotto) { ...Leggi_MG_CONARTLOTTI... });
//     regole.applica(u.esito);  if (u.mostraArticolo) Visualizza_Articolo of frame 1;
//   F8 in Num_Doc_2 (when tastiLotto(...)):
//     const auto f8 = lottoPerF8(host, Cod_Art_0->text(), Num_Doc_2->text());
//     if (f8.fallimento) riporta(host, *f8.fallimento);
//     Num_Doc_2->setText(f8.campo);
//     Num_Doc_2->setText(lottoDopoF8(f8.campo, Frm_Lot::mostra(..., f8.lotto)));
//   regole.aggiungi(Ora_Reg, [&] { return uscitaOraReg(Ora_Reg->text()); });
//   regole.aggiungi(Nota_2, [&] { return uscitaNota(2, Nota_2->text(), stato.Op_Olio_Corrente); });

#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "platform/Fallimento.h"

#include <QString>
#include <QTime>
#include <QtGlobal>

#include <functional>
#include <optional>

inline const QString kLottoInesistente = QStringLiteral("Il lotto indicato non esiste.");

// Key filter type (core/FiltriTasti.h) of Num_Doc(indice): digits only for the batch number
// (4), free text for the others. Ora_Reg takes positive decimals (TipoCampo::DecimaleConVirgola).
qint16 tipoCampoNumDoc(qint16 indice);

// --- Lots

// F6 and F8 act in the lot boxes 2 and 3 only when the frame has an article, its lot is both
// required and managed, and the box is enabled.
bool tastiLotto(qint16 indice, const QString& Cod_Art, qint16 Obbligo_Lotto, qint16 Gest_Lotti,
                bool abilitato);

struct PreparazioneF8 {
    QString campo; // the box before the dialog opens: emptied when its lot is unknown
    QString lotto; // the lot the dialog shows, "" for a new lot
    std::optional<Fallimento> fallimento; // the failed read of the lot, for the window to show
};
// F8 in a lot box: a lot that the article does not have is dropped and the dialog opens for a
// new one; an existing lot, or one that could not be read, is shown.
PreparazioneF8 lottoPerF8(const ContestoHost& contesto, const QString& Cod_Art,
                          const QString& testo);
// The box after the dialog: the lot it handed back, or the box as it was.
QString lottoDopoF8(const QString& campo, const QString& risposta);

// The stock of a lot of the frame's article in the header's depot: 0 without a stock row,
// nullopt when it could not be read (already reported).
using EsistenzaLotto = std::function<std::optional<double>(const QString& lotto)>;

struct CampiNumDoc {
    qint16 indice = 0;
    QString testo;
    QString Cod_Art;       // lot boxes: the article of the frame (indice - 2)
    QString Qta;           // lot boxes: the frame's quantity as typed
    qint16 Gest_Lotti = 0; // lot boxes: the frame's article manages lots
};
struct UscitaNumDoc {
    EsitoRegola esito;
    bool mostraArticolo = false; // show the frame's article again (Visualizza_Articolo)
};
// Leaving Num_Doc(indice): the text trimmed; a lot of a lot-managed article must exist for the
// article (else "Il lotto indicato non esiste.", the box emptied and refocused) and its stock
// after the frame's quantity (loaded on 2, unloaded on 3) is warned when negative.
UscitaNumDoc uscitaNumDoc(const ContestoHost& contesto, const CampiNumDoc& campi,
                          const EsistenzaLotto& esistenza);

// --- Notes

// Leaving Nota(indice): the text without special characters; the DOP/IGP note (2) is copied
// into the load note when character 4 of Op_Olio_Corrente is "+", else into the unload note.
EsitoRegola uscitaNota(qint16 indice, const QString& testo, const QString& Op_Olio_Corrente);

// --- Time

// Entering Ora_Reg: "hh:mm" becomes "hhmm"; an empty box or "0000" takes the time adesso.
QString entrataOraReg(const QString& Ora_Reg, const QTime& adesso = QTime::currentTime());
// Leaving Ora_Reg: "930" gives "09:30", "9" "09:00", "9,3" "09:30"; above 24:00 gives "01:00",
// minutes above 59 give 59.
EsitoRegola uscitaOraReg(const QString& Ora_Reg);
