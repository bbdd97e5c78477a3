// Quantity boxes of the cellar operation window and the click on their unit labels.

#include "cellar/validation/GiacenzeArticolo.h"
#include "cellar/validation/QuantitaCantina.h"
#include "cellar/windows/ModelliContenitori.h"
#include "cellar/windows/Q_G_PROD.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Handles the three quantity boxes: entrataQta prepares a box with its stock tooltip, uscitaQta
// runs the quantity rule and spreads its results over the window, and Lb_Um_Click fills a quantity
// from the unit label. Both box handlers get the stock through esistenza, which reports a failed
// reading itself. The calculations sit in free functions that see only copied values, so the
// members here do the reading and writing of widgets. Only the labels of frames 0 and 1 get the
// event filter.
void Q_G_PROD::collegaQuantita() {
    for (qint16 i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        c_.Qta[k]->installEventFilter(this);
        regole_.aggiungi(c_.Qta[k], [this, i] { return uscitaQta(i); });
    }
    c_.Lb_Um[0]->installEventFilter(this);
    c_.Lb_Um[1]->installEventFilter(this);
}

Lettura<QVariant> Q_G_PROD::esistenza(qint16 frame) const {
    const QString articolo = c_.Cod_Art[static_cast<size_t>(frame)]->text().trimmed();
    // The last four characters of the first date are passed as the year; text that is not a number
    // there gives 0.
    const Lettura<QVariant> l =
        Leggi_MG_CONART(host(), kEsistenza, stato_.Cod_Attivita,
                        c_.DT[0]->testoData().right(4).toInt(), c_.Cod_Dep->text(), articolo);
    // The failure is reported once here and the reading is still returned, so callers must not
    // report it again.
    if (l.errore())
        riporta(host(), l.fallimento);
    return l;
}

void Q_G_PROD::entrataQta(qint16 frame) {
    const auto k = static_cast<size_t>(frame);
    // Stays empty when the frame has no article, which lets the tooltip differ from that of an
    // article whose stock is 0.
    std::optional<QString> giacenza;
    const QString articolo = c_.Cod_Art[k]->text().trimmed();
    if (!articolo.isEmpty()) {
        // Also for an article that reached its box without the box being left (a vessel
        // movement clicked).
        layoutArticolo(frame, articolo);
        giacenza = testoNumeroContenitore(esistenza(frame).valore.toDouble());
    }
    c_.Qta[k]->setToolTip(tooltipQta(giacenza));
    regole_.applica(::entrataQta(frame, stato_.Ind_Operazione));
}

EsitoRegola Q_G_PROD::uscitaQta(qint16 frame) {
    CampiQuantita campi;
    campi.settore = settore();
    campi.riquadro = frame;
    // All three frames are gathered, not just the one being left, because the rule may change
    // values in other frames too.
    for (size_t i = 0; i < 3; ++i) {
        campi.Cod_Art[i] = c_.Cod_Art[i]->text();
        campi.Qta[i] = c_.Qta[i]->text();
        campi.Lb_Um[i] = c_.Lb_Um[i]->text();
        const int linea = c_.Lista_Rec[i]->currentIndex();
        // With no row for the current index (a combo box without a selection gives -1) the vessel
        // entry keeps its defaults.
        if (const RigaContenitore* vaso = contenitori_[i].riga(linea))
            campi.vasi[i] = {linea, vaso->Cod_Rec, vaso->capacita};
    }
    campi.Ind_Operazione = stato_.Ind_Operazione;
    campi.Formato_Art = stato_.Formato_Art;
    campi.Calcola_Sfrido = stato_.Calcola_Sfrido;
    campi.Perc_Sfrido = stato_.Perc_Sfrido;
    campi.Contenuto_Calcolato = stato_.Contenuto_Calcolato;
    campi.Op_Olio_Corrente = stato_.Op_Olio_Corrente;
    campi.Cod_Doc = c_.Cod_Doc->text();
    campi.Densita_Olio =
        ConversioniNumeriche::numeroItaliano(contesto_.parametriCondivisi().Densita_Olio)
            .value_or(0);
    // A blank article leaves the stock unset and skips the database reading.
    if (!c_.Cod_Art[static_cast<size_t>(frame)]->text().trimmed().isEmpty())
        campi.esistenza = esistenza(frame).valore.toDouble();
    const EsitoQuantita e = Qta_LostFocus(campi);
    // The computed values go into the window first, because the article display and the vessel
    // drawing that follow belong to the new quantities.
    for (auto it = e.valori.cbegin(); it != e.valori.cend(); ++it)
        scriviValore(*this, it.key(), it.value());
    if (e.mostraArticolo2)
        mostraArticolo(2, c_.Cod_Art[2]->text());
    // These errors are shown at once, under the guard because a message box takes the focus. The
    // single e.messaggio goes back in the result for the rule's caller to handle.
    for (const QString& errore : e.errori) {
        const auto guardia = regole_.guardia();
        contesto_.stato().dialoghi.messaggio(errore, windowTitle(), Dialoghi::Icona::Critico);
    }
    if (e.botte)
        Visualizza_Botte(e.botte->slot, e.botte->variazione);
    EsitoRegola esito;
    esito.messaggio = e.messaggio;
    return esito;
}

void Q_G_PROD::Lb_Um_Click(qint16 frame) {
    const auto k = static_cast<size_t>(frame);
    // The vessel content for frame 0 is in Capacita[2] and for frame 1 in Capacita[3]. A blank or
    // unreadable text leaves contenuto empty, which is not the same as 0.
    const QString testo = c_.Capacita[k + 2]->text().trimmed();
    std::optional<double> contenuto;
    if (!testo.isEmpty())
        contenuto = ConversioniNumeriche::numeroItaliano(testo);
    if (const auto q = ::Lb_Um_Click(
            settore(), frame, stato_.Vis_in_Kg, c_.Lb_Um[k]->text(), contenuto,
            ConversioniNumeriche::numeroItaliano(contesto_.parametriCondivisi().Densita_Olio)
                .value_or(0)))
        c_.Qta[k]->setText(*q);
    // Focus goes to the quantity box even when the click produced no quantity, so the user can
    // type one.
    c_.Qta[k]->setFocus(Qt::OtherFocusReason);
}
