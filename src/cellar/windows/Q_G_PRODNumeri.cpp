// Number, lot, note and time boxes of the cellar operation window; F8 opens the lot dialog.

#include "cellar/validation/CampiNumeriLotti.h"
#include "cellar/validation/ControlliComuni.h"
#include "cellar/validation/GiacenzeArticolo.h"
#include "cellar/windows/Frm_Lot.h"
#include "cellar/windows/Q_G_PROD.h"
#include "platform/RiportoFallimenti.h"

#include "core/FiltriTasti.h"
#include "hostdb/ValoriHost.h"
#include <QLineEdit>

// Registers the rules that run when the number, lot, note and time boxes are left, and serves the
// lot dialog and the checks common to both sectors. Each handler copies box texts and window state
// into a plain structure or arguments, lets a free function decide, then applies the answer to the
// widgets. Lot boxes 2 and 3 pair with article frames 0 and 1, so uscitaNumero and tastoF8
// subtract 2 from the box index. Whatever moves focus in the middle of a handler is done under
// regole_.guardia(), so leaving a box that way starts no rule.
void Q_G_PROD::collegaNumeri() {
    for (qint16 i = 0; i < static_cast<qint16>(c_.Num_Doc.size()); ++i)
        regole_.aggiungi(c_.Num_Doc[static_cast<size_t>(i)], [this, i] { return uscitaNumero(i); });
    // textEdited fires for the user's typing but not for setText, so numeroDigitato_ keeps the
    // last typed number even after code rewrites the box. datiOperazione compares the two.
    connect(c_.Num_Doc[0], &QLineEdit::textEdited, this,
            [this](const QString& testo) { numeroDigitato_ = testo.trimmed(); });
    for (qint16 i = 0; i < 2; ++i)
        regole_.aggiungi(c_.Nota[static_cast<size_t>(i)], [this, i] {
            return uscitaNota(i, c_.Nota[static_cast<size_t>(i)]->text(), stato_.Op_Olio_Corrente);
        });
    regole_.aggiungi(c_.Ora_Reg, [this] { return uscitaOraReg(c_.Ora_Reg->text()); });
    c_.Ora_Reg->installEventFilter(this);
}

EsitoRegola Q_G_PROD::uscitaNumero(qint16 indice) {
    CampiNumDoc campi;
    campi.indice = indice;
    campi.testo = c_.Num_Doc[static_cast<size_t>(indice)]->text();
    // For boxes below 2 the frame subtraction wraps to a huge value, so frame may index an array
    // only when lotto is true.
    const bool lotto = indice == 2 || indice == 3;
    const auto frame = static_cast<size_t>(indice - 2);
    if (lotto) {
        campi.Cod_Art = c_.Cod_Art[frame]->text();
        campi.Qta = c_.Qta[frame]->text();
        campi.Gest_Lotti = stato_.Gest_Lotti[frame];
    }
    const QString articolo = campi.Cod_Art.trimmed();
    const UscitaNumDoc u = uscitaNumDoc(
        host(), campi, [this, articolo](const QString& codice) -> std::optional<double> {
            // The rule gets three distinct answers: no value when the reading failed (already
            // reported here), 0 when no row exists for the lot, otherwise the stored quantity.
            const Lettura<QVariant> l =
                Leggi_MG_CONARTLOTTI(host(), articolo, c_.Cod_Dep->text(), codice);
            if (l.errore()) {
                riporta(host(), l.fallimento);
                return std::nullopt;
            }
            return l.trovato() ? l.valore.toDouble() : 0.0;
        });
    if (u.mostraArticolo && lotto)
        mostraArticolo(static_cast<qint16>(frame), c_.Cod_Art[frame]->text());
    return u.esito;
}

// The index must be at least 2: the article box and lot flags of the frame are read before
// tastiLotto decides whether the key does anything.
void Q_G_PROD::tastoF8(qint16 indice) {
    const auto frame = static_cast<size_t>(indice - 2);
    QLineEdit* box = c_.Num_Doc[static_cast<size_t>(indice)];
    if (!tastiLotto(indice, c_.Cod_Art[frame]->text(), stato_.Obbligo_Lotto[frame],
                    stato_.Gest_Lotti[frame], box->isEnabled()))
        return;
    const PreparazioneF8 f8 = lottoPerF8(host(), c_.Cod_Art[frame]->text(), box->text());
    if (f8.fallimento)
        riporta(host(), *f8.fallimento);
    box->setText(f8.campo);
    QString risposta;
    {
        // The dialog takes the focus from the lot box, which would otherwise start its leaving
        // rule on a half-finished value. The block ends the guard before the answer is written.
        const auto guardia = regole_.guardia();
        risposta = Frm_Lot::mostra(host(), c_.Cod_Art[frame]->text(), f8.lotto, apriLista_, this);
    }
    box->setText(lottoDopoF8(f8.campo, risposta));
}

qint16 Q_G_PROD::Cmd_Ok_Comuni() {
    CampiControlliComuni campi;
    campi.settore = settore();
    campi.DT_0 = c_.DT[0]->testoData();
    campi.DT_1 = c_.DT[1]->testoData();
    campi.DT_2 = c_.DT[2]->testoData();
    campi.DT_3 = c_.DT[3]->testoData();
    campi.Ora_Reg = c_.Ora_Reg->text();
    campi.Num_Doc_0 = c_.Num_Doc[0]->text();
    campi.Num_Doc_2 = c_.Num_Doc[2]->text();
    campi.Num_Doc_3 = c_.Num_Doc[3]->text();
    campi.Obbligo_Lotto = {stato_.Obbligo_Lotto[0], stato_.Obbligo_Lotto[1]};
    campi.Cod_Doc = c_.Cod_Doc->text();
    campi.Cli_For_0 = c_.Cli_For[0]->text();
    campi.Cli_For_0_aperto = c_.Cli_For[0]->isEnabled();
    // The leading :: is needed, since the member of the same name would hide the free function
    // that does the checking.
    const EsitoControlliComuni e = ::Cmd_Ok_Comuni(host(), campi);
    for (const QString& testo : e.messaggi)
        messaggio(testo);
    if (!e.fuoco.isEmpty()) {
        if (auto* w = findChild<QWidget*>(e.fuoco)) {
            const auto guardia = regole_.guardia();
            w->setFocus(Qt::OtherFocusReason);
        }
    }
    return e.risultato;
}
