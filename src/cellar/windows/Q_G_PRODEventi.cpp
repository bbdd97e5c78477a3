// Events of the cellar operation window: leaving rules, entering steps, F6 and the captions
// that open a lookup.

#include "cellar/layouts/LayoutArticolo.h"
#include "cellar/layouts/LayoutOperazione.h"
#include "cellar/layouts/PuliziaOperazione.h"
#include "cellar/validation/CampiCantina.h"
#include "cellar/validation/CampiContrassegni.h"
#include "cellar/validation/CampiNumeriLotti.h"
#include "cellar/validation/CampiTestata.h"
#include "cellar/validation/GiacenzeArticolo.h"
#include "cellar/windows/ApplicaLayout.h"
#include "cellar/windows/ClienteDeposito.h"
#include "cellar/windows/ListaOperazioni.h"
#include "cellar/windows/Q_G_PROD.h"
#include "cellar/windows/RicercheCantina.h"
#include "cellar/windows/VisualizzaArticolo.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/SerbatoioVaso.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include <array>
#include <optional>

namespace {

// Connects the boxes of the window to their rules and carries the outcomes back to the controls
// and to stato_. Leaving a box goes through regole_, whose handlers read the present texts, call a
// free function and return an EsitoRegola with values, openings, message and focus. Entering a
// box, F6, F8 and clicks on captions come through the event filter instead. The exits of document
// type and article also lay out the window, through applica. Entering steps, keys and caption
// clicks are ignored while stato_.In_Caricamento is not 0, and lookups hold a guard on it while
// their list is open.
QStringList lista(const std::array<QString, 5>& gruppi) {
    return {gruppi.begin(), gruppi.end()};
}

} // namespace

SettoreCantina Q_G_PROD::settore() const {
    return stato_.vino() ? SettoreCantina::Vino : SettoreCantina::Olio;
}

MostraLista Q_G_PROD::mostraLista() {
    // The guard lives until the list call returns, so focus moves and keys that reach the window
    // meanwhile are not taken as the user's entries. The returned function keeps this, so it must
    // not outlive the window.
    return [this](const RichiestaLista& richiesta) {
        const GuardiaCaricamento guardia(stato_.In_Caricamento);
        return apriLista_(richiesta, this);
    };
}

// A copy of the state and the box texts as they are at the call. A lookup works on this copy, so
// changes made to the window while its list is open do not reach it.
FinestraPerRicerche Q_G_PROD::perRicerche() const {
    FinestraPerRicerche f;
    f.settore = settore();
    for (size_t i = 0; i < 3; ++i)
        f.Cod_Art[i] = c_.Cod_Art[i]->text();
    f.Cod_Dep = c_.Cod_Dep->text();
    f.Obbligo_Lotto = stato_.Obbligo_Lotto;
    f.inizioSpuntato = c_.Ciclo_Inv[0]->isChecked();
    f.ripresaSpuntata = c_.Ciclo_Inv[2]->isChecked();
    f.Lista_Op_Escluse = stato_.Lista_Op_Escluse;
    f.Lista_Op_Ammesse = stato_.Lista_Op_Ammesse;
    f.Cod_Rec_Corrente = stato_.Cod_Rec_Corrente;
    f.Vettore_Parametri = stato_.Record_Operazioni;
    return f;
}

FinestraPerArticoli Q_G_PROD::perArticoli() const {
    FinestraPerArticoli f;
    f.settore = settore();
    f.Ind_Operazione = stato_.Ind_Operazione;
    f.Gruppi_Merce = stato_.Gruppi_Merce;
    f.Op_Olio_Corrente = stato_.Op_Olio_Corrente;
    f.Cod_Doc = c_.Cod_Doc->text();
    return f;
}

QString Q_G_PROD::Vis_F6(qint16 tipo, const QString& codice, qint16 vis) {
    // The :: picks the free function; without it the name would resolve to this method, which
    // takes three arguments. The price lines go over as a function, so they need not be read for
    // the other kinds of list.
    return ::Vis_F6(tipo, codice, vis, perRicerche(), mostraLista(), righePrezzi());
}

void Q_G_PROD::collegaEventi() {
    // Header.
    for (qint16 i = 0; i < 2; ++i) {
        regole_.aggiungi(c_.Alf_Doc[static_cast<size_t>(i)], [this, i] {
            return uscitaAlfDoc(host(),
                                {i, c_.Alf_Doc[static_cast<size_t>(i)]->text(), c_.Cod_Doc->text(),
                                 c_.DT[0]->testoData(), c_.Cod_Dep->text(), stato_.Cod_Attivita});
        });
        regole_.aggiungi(c_.Cli_For[static_cast<size_t>(i)],
                         [this, i] { return uscitaCliForFinestra(i); });
    }
    regole_.aggiungi(c_.Anno_Sel, [this] {
        const UscitaAnnoSel uscita =
            uscitaAnnoSel(host(), c_.Anno_Sel->text(), stato_.Cod_Attivita);
        // The rule returns only what it could establish: an absent fiscal year state or period
        // leaves the previous one in stato_. The period is also what perContenitori hands to the
        // vessel list.
        if (uscita.Stato_Esercizio)
            stato_.Stato_Esercizio = *uscita.Stato_Esercizio;
        if (uscita.periodo) {
            stato_.Inizio_Periodo = uscita.periodo->Inizio_Periodo;
            stato_.Fine_Periodo = uscita.periodo->Fine_Periodo;
        }
        return uscita.esito;
    });
    for (size_t i = 0; i < 4; ++i) {
        // clicked comes from the user and not from setChecked, so ticks changed by a layout do not
        // pass here; applica replays them.
        connect(c_.Ciclo_Inv[i], &QCheckBox::clicked, this, [this] {
            if (stato_.In_Caricamento != 0)
                return;
            // The box has already changed when clicked arrives, so the ticks are those after the
            // click. With box 0 ticked and the user ticking box 2, the rule gets index 2 and the
            // ticks true, false, true, false, and decides what becomes of the others.
            const auto* casella = qobject_cast<QCheckBox*>(sender());
            std::array<bool, 4> spunte{};
            qint16 indice = 0;
            for (size_t k = 0; k < 4; ++k) {
                spunte[k] = c_.Ciclo_Inv[k]->isChecked();
                if (c_.Ciclo_Inv[k] == casella)
                    indice = static_cast<qint16>(k);
            }
            regole_.applica(clicCicloInv(indice, spunte));
        });
    }

    // Seals, DOP/IGP note and dates.
    for (size_t n = 0; n < c_.Contr.size(); ++n) {
        // The array can hold empty places, which have no box to watch.
        if (!c_.Contr[n])
            continue;
        const auto indice = static_cast<qint16>(n);
        // Whatever box is left, the rule also gets boxes 1 and 2 and the load quantity, so it can
        // judge the number against them.
        regole_.aggiungi(c_.Contr[n], [this, indice] {
            return uscitaContr({indice, c_.Contr[static_cast<size_t>(indice)]->text(),
                                c_.Contr[1]->text(), c_.Contr[2]->text(), c_.Qta[0]->text()});
        });
    }
    regole_.aggiungi(c_.Nota[2],
                     [this] { return uscitaNotaDop(c_.Nota[2]->text(), stato_.Op_Olio_Corrente); });
    for (size_t n = 0; n < c_.DT.size(); ++n) {
        const auto indice = static_cast<qint16>(n);
        regole_.aggiungi(c_.DT[n], [this, indice] {
            // The rule gets the text of the whole set of dates, with the index of the one being
            // left, so it can compare them. Only a period bound that it returns replaces the one
            // in stato_.
            CampiData campi;
            campi.indice = indice;
            for (size_t k = 0; k < c_.DT.size(); ++k)
                campi.DT[k] = c_.DT[k]->testoData();
            const UscitaData uscita = uscitaDT(campi);
            if (uscita.Inizio_Periodo)
                stato_.Inizio_Periodo = *uscita.Inizio_Periodo;
            if (uscita.Fine_Periodo)
                stato_.Fine_Periodo = *uscita.Fine_Periodo;
            return uscita.esito;
        });
    }

    // Depot, document type, firm kind and articles.
    regole_.aggiungi(c_.Cod_Dep, [this] { return uscitaDeposito(); });
    regole_.aggiungi(c_.Cod_Doc, [this] { return uscitaTipoDocumento(); });
    regole_.aggiungi(c_.Tp_Ditta, [this] { return uscitaTipoImpresa(); });
    regole_.aggiungi(c_.Tp_Op, [this] { return uscitaTipoAnnotazione(); });
    for (qint16 i = 0; i < 3; ++i)
        regole_.aggiungi(c_.Cod_Art[static_cast<size_t>(i)],
                         [this, i] { return uscitaArticolo(i); });

    // Entering steps, F6 and the captions that open a lookup.
    for (QWidget* w : std::initializer_list<QWidget*>{
             c_.Alf_Doc[0],  c_.Alf_Doc[1], c_.Anno_Sel,   c_.Cod_Doc,     c_.Cod_Dep,
             c_.Cli_For[0],  c_.Cli_For[1], c_.Num_Doc[2], c_.Num_Doc[3],  c_.Num_Doc[4],
             c_.Cod_Art[0],  c_.Cod_Art[1], c_.Cod_Art[2], c_.Prezzo[0],   c_.Prezzo[1],
             c_.Prezzo[2],   c_.Contr[12],  c_.Contr[13],  c_.Contr[14],   c_.Label1,
             c_.Label3,      c_.Lb_CliFor,  c_.Label26,    c_.Lb_Lotto[0], c_.Lb_Lotto[1],
             c_.Lb_Lotto[2], c_.Lb_Pz[0],   c_.Lb_Pz[1],   c_.Lb_Pz[2],    c_.Frm_Car[0],
             c_.Frm_Car[1],  c_.Frm_Car[2]})
        w->installEventFilter(this);
}

bool Q_G_PROD::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    // Returning false lets the event go on to its widget; true ends it here.
    if (!w)
        return false;
    switch (evento->type()) {
    case QEvent::FocusIn: {
        // Focus events go on to the widget even after the entering step has run, since the box
        // still needs them for its cursor.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Back from a message, a list or another window: nothing was entered.
        if (stato_.In_Caricamento == 0 && motivo != Qt::ActiveWindowFocusReason &&
            motivo != Qt::PopupFocusReason)
            entrata(w);
        break;
    }
    case QEvent::KeyPress:
        // F8 has a meaning only on the two lot boxes; elsewhere the key goes on to the widget.
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F8 && stato_.In_Caricamento == 0 &&
            (w == c_.Num_Doc[2] || w == c_.Num_Doc[3])) {
            tastoF8(w == c_.Num_Doc[2] ? 2 : 3);
            return true;
        }
        // F6 is consumed on any watched widget, also where tastoF6 finds nothing to open.
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F6 && stato_.In_Caricamento == 0) {
            tastoF6(w);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Only labels and group boxes act as buttons. The release on a text box must pass, or the
        // box would lose its normal mouse handling.
        if (stato_.In_Caricamento == 0 &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w))) {
            clic(w);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Prepares the box being entered: at most one branch applies, and a widget without an entering
// step falls through with no effect.
void Q_G_PROD::entrata(QWidget* campo) {
    for (size_t i = 0; i < 2; ++i) {
        if (campo == c_.Alf_Doc[i]) {
            const Lettura<QString> serie = entrataAlfDoc(host(), static_cast<qint16>(i),
                                                         c_.Alf_Doc[i]->text(), c_.Cod_Doc->text());
            if (serie.errore())
                riporta(host(), serie.fallimento);
            c_.Alf_Doc[i]->setText(serie.valore);
            return;
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        if (campo == c_.Qta[i]) {
            entrataQta(static_cast<qint16>(i));
            return;
        }
    }
    if (campo == c_.Ora_Reg) {
        c_.Ora_Reg->setText(entrataOraReg(c_.Ora_Reg->text()));
        return;
    }
    if (campo == c_.Anno_Sel) {
        c_.Anno_Sel->setText(entrataAnnoSel(c_.Anno_Sel->text(), QDate::currentDate()));
    } else if (campo == c_.Contr[12] || campo == c_.Contr[13]) {
        auto* ora = static_cast<QLineEdit*>(campo);
        // The clock is read here and passed in, so the rule works out its text from its arguments
        // alone. The same holds for the date given to entrataAnnoSel.
        ora->setText(
            entrataContr(campo == c_.Contr[12] ? 12 : 13, ora->text(), QTime::currentTime()));
    } else if (campo == c_.Cod_Doc) {
        c_.Frm_Rec[1]->setVisible(true);
        c_.Frm_Rec[2]->setVisible(false);
    } else if (campo == c_.Cod_Art[0] || campo == c_.Cod_Art[1]) {
        const qint16 frame = campo == c_.Cod_Art[0] ? 0 : 1;
        const size_t altro = frame == 0 ? 1 : 0;
        // The rule names the frame to empty, if any, knowing whether the other article box is
        // open. Entering box 1 with box 0 open asks articoloDaSvuotare(1, true). Only the code is
        // cleared here, not the description or the unit.
        if (const auto svuota = articoloDaSvuotare(frame, c_.Cod_Art[altro]->isEnabled()))
            c_.Cod_Art[static_cast<size_t>(*svuota)]->clear();
    }
}

// The box takes whatever the lookup returns, so a lookup closed without a choice has to give back
// the text it received. The new text is judged by the leaving rule of the box, not here.
void Q_G_PROD::tastoF6(QWidget* campo) {
    if (campo == c_.Cod_Doc) {
        c_.Cod_Doc->setText(Vis_F6(tipoListaOperazioni(settore()), c_.Cod_Doc->text(), 0));
    } else if (campo == c_.Cod_Dep) {
        c_.Cod_Dep->setText(Vis_F6(ListeCantina::kDepositi, c_.Cod_Dep->text(), 0));
    } else if (campo == c_.Cli_For[0] || campo == c_.Cli_For[1]) {
        auto* box = static_cast<QLineEdit*>(campo);
        box->setText(Vis_F6(tipoListaCliFor(), box->text(), 0));
    } else if (campo == c_.Num_Doc[4]) {
        if (stato_.vino())
            c_.Num_Doc[4]->setText(Vis_F6(ListeCantina::kPartite, c_.Num_Doc[4]->text(), 0));
    } else if (campo == c_.Num_Doc[2] || campo == c_.Num_Doc[3]) {
        // The lot boxes are Num_Doc[2] and Num_Doc[3], for frames 0 and 1. Their list opens only
        // when the article's lot flag is exactly 1, which the article layout sets and an emptied
        // or refused article resets to 0.
        const qint16 frame = campo == c_.Num_Doc[2] ? 0 : 1;
        if (stato_.Obbligo_Lotto[static_cast<size_t>(frame)] == 1) {
            auto* box = static_cast<QLineEdit*>(campo);
            box->setText(Vis_F6(ListeCantina::kLotti, box->text(), frame));
        }
    } else if (campo == c_.Contr[14]) {
        // Only in the oil sector: the rule gets the last collar number kept in the state and the
        // load and unload quantities.
        if (!stato_.vino())
            regole_.applica(collariniF6(stato_.Op_Olio_Corrente, stato_.Ult_Collarino,
                                        c_.Qta[0]->text(), c_.Qta[1]->text()));
    } else {
        for (qint16 i = 0; i < 3; ++i) {
            const auto k = static_cast<size_t>(i);
            if (campo == c_.Cod_Art[k]) {
                sceltaArticolo(i);
            } else if (campo == c_.Prezzo[k]) {
                c_.Prezzo[k]->setText(Vis_F6(ListeCantina::kPrezzi, c_.Prezzo[k]->text(), i));
            }
        }
    }
}

void Q_G_PROD::clic(QWidget* etichetta) {
    // Set only by the branches that ran a lookup. The early returns leave the focus where it was.
    QLineEdit* destinazione = nullptr;
    if (etichetta == c_.Lb_Um[0] || etichetta == c_.Lb_Um[1]) {
        Lb_Um_Click(etichetta == c_.Lb_Um[0] ? 0 : 1);
        return;
    }
    if (etichetta == c_.Label1) {
        // The cleaning of the window is handed over as a function, so Label1_Click decides whether
        // and when it happens. The chosen code is written only after it has returned.
        c_.Cod_Doc->setText(Label1_Click(
            perRicerche(), [this] { Pulisci_Campi_Operazione(); }, mostraLista()));
        destinazione = c_.Cod_Doc;
    } else if (etichetta == c_.Label3) {
        // An empty code is passed here, while F6 on the same box passes its present text. The
        // party caption below passes the text as F6 does.
        c_.Cod_Dep->setText(Vis_F6(ListeCantina::kDepositi, QString(), 0));
        destinazione = c_.Cod_Dep;
    } else if (etichetta == c_.Lb_CliFor) {
        c_.Cli_For[0]->setText(Vis_F6(tipoListaCliFor(), c_.Cli_For[0]->text(), 0));
        destinazione = c_.Cli_For[0];
    } else if (etichetta == c_.Label26) {
        if (!c_.Num_Doc[4]->isEnabled())
            return;
        c_.Num_Doc[4]->setText(Vis_F6(ListeCantina::kPartite, QString(), 0));
        destinazione = c_.Num_Doc[4];
    } else {
        for (qint16 i = 0; i < 3; ++i) {
            const auto k = static_cast<size_t>(i);
            // The limit on i matters: for frame 2, k + 2 would be Num_Doc[4], the box of the
            // kPartite list, not a lot box.
            if (etichetta == c_.Lb_Lotto[k] && i < 2) {
                if (!Lb_Lotto_Apre(c_.Cod_Art[k]->text(), stato_.Obbligo_Lotto[k],
                                   stato_.Gest_Lotti[k], c_.Lb_Lotto[k]->isEnabled()))
                    return;
                c_.Num_Doc[k + 2]->setText(Vis_F6(ListeCantina::kLotti, QString(), i));
                destinazione = c_.Num_Doc[k + 2];
            } else if (etichetta == c_.Lb_Pz[k]) {
                // Without an article there are no prices to offer.
                if (c_.Cod_Art[k]->text().trimmed().isEmpty())
                    return;
                c_.Prezzo[k]->setText(Vis_F6(ListeCantina::kPrezzi, QString(), i));
                destinazione = c_.Prezzo[k];
            } else if (etichetta == c_.Frm_Car[k]) {
                if (!c_.Frm_Car[k]->isEnabled())
                    return;
                sceltaArticolo(i);
                destinazione = c_.Cod_Art[k];
            }
        }
    }
    // The focus reason is neither of the two that the event filter skips, so a watched box that
    // gains the focus here also gets its entering step, and its leaving rule will later check the
    // chosen text.
    if (destinazione)
        destinazione->setFocus(Qt::OtherFocusReason);
}

void Q_G_PROD::sceltaArticolo(qint16 frame) {
    const auto k = static_cast<size_t>(frame);
    // Without a choice both boxes stay as they are. With one, only code and description change
    // here; unit, price, lot flags and layout follow from uscitaArticolo when the box is left.
    if (const auto scelto =
            Vis_F6_Articolo(perArticoli(), frame, c_.Cod_Art[k]->text(), mostraLista())) {
        c_.Cod_Art[k]->setText(scelto->Cod_Art);
        c_.Des_Art[k]->setText(scelto->Des_Art);
    }
}

qint16 Q_G_PROD::tipoListaCliFor() const {
    // The kind depends on the document type now in the box, so it is read at each lookup. A
    // failure is shown and the value that came with it is still returned.
    const Lettura<qint16> tipo = tipoListaCliForF6(host(), c_.Cod_Doc->text());
    if (tipo.errore())
        riporta(host(), tipo.fallimento);
    return tipo.valore;
}

EsitoRegola Q_G_PROD::uscitaCliForFinestra(qint16 indice) {
    CampiCliFor campi;
    campi.indice = indice;
    campi.Cli_For = c_.Cli_For[static_cast<size_t>(indice)]->text();
    campi.Cod_Doc = c_.Cod_Doc->text();
    campi.olio = !stato_.vino();
    campi.Op_Olio_Corrente = stato_.Op_Olio_Corrente;
    campi.Gruppi_Merce = lista(stato_.Gruppi_Merce);
    campi.Cod_Art_0_aperto = c_.Cod_Art[0]->isEnabled();
    // The rule may open the party lookup by itself, through this function; it gets the kind from
    // the rule, not from tipoListaCliFor.
    const UscitaCliFor uscita =
        uscitaCliFor(host(), campi, [this](qint16 tipo, const QString& codice) {
            return Vis_F6(tipo, codice, 0);
        });
    // Kind and origin replace those in the state only when the rule returns them. The kind is used
    // later by the price lookup.
    if (uscita.Tipo_Cli_For)
        stato_.Tipo_Cli_For = *uscita.Tipo_Cli_For;
    if (uscita.Origine_Cli_For)
        stato_.Origine_Cli_For = *uscita.Origine_Cli_For;
    return uscita.esito;
}

EsitoRegola Q_G_PROD::uscitaDeposito() {
    const EsitoDeposito deposito = Cod_Dep_LostFocus(host(), c_.Cod_Dep->text());
    EsitoRegola esito;
    // Values are listed by control name and written by regole_ after the return. The description
    // is listed only when the rule gives one, so the one shown otherwise stays.
    esito.valori.insert(QStringLiteral("Cod_Dep"), deposito.Cod_Dep);
    if (deposito.Des_Dep)
        esito.valori.insert(QStringLiteral("Des_Dep"), *deposito.Des_Dep);
    esito.messaggio = deposito.messaggio;
    if (deposito.focusSulCampo)
        esito.fuoco = QStringLiteral("Cod_Dep");
    if (deposito.confermato)
        depositoConfermato(deposito.Cod_Dep);
    return esito;
}

EsitoRegola Q_G_PROD::uscitaTipoDocumento() {
    const EsitoTipoDocumento tipo =
        Cod_Doc_LostFocus(host(), c_.Cod_Doc->text(), false, [this](const QString& codice) {
            const VerificaDocumento verifica =
                Verifica_Input_Doc(settore(), stato_.Lista_Parametri, codice);
            if (verifica.Frm_Imb)
                c_.Frm_Imb->setEnabled(*verifica.Frm_Imb);
            if (verifica.Frm_Inv)
                c_.Frm_Inv->setEnabled(*verifica.Frm_Inv);
            return verifica.indice;
        });
    // Cleared before Personalizza_Form, so that what the new layout writes into the state comes
    // last.
    if (tipo.azzeraGestLotti) {
        stato_.Gest_Lotti[0] = 0;
        stato_.Gest_Lotti[1] = 0;
    }
    if (tipo.abilitaCmdSalva)
        c_.Cmd_Salva->setEnabled(true);
    EsitoRegola esito;
    esito.valori.insert(QStringLiteral("Cod_Doc"), tipo.Cod_Doc);
    if (tipo.Des_Op)
        esito.valori.insert(QStringLiteral("Des_Op"), *tipo.Des_Op);
    if (tipo.Des_Grp)
        esito.valori.insert(QStringLiteral("Des_Grp"), *tipo.Des_Grp);
    esito.messaggio = tipo.messaggio;
    if (tipo.focus == FocusTipoDocumento::Cod_Doc)
        esito.fuoco = QStringLiteral("Cod_Doc");
    else if (tipo.focus == FocusTipoDocumento::CmdExit)
        esito.fuoco = QStringLiteral("CmdExit");
    // Only a type that yields an operation index lays out the window again. The index is stored
    // first because Personalizza_Form reads it from the state.
    if (tipo.Ind_Operazione) {
        stato_.Ind_Operazione = *tipo.Ind_Operazione;
        // The code is written at once, though it is also among the returned values:
        // Personalizza_Form reads the box, and those values are applied only after this method
        // returns.
        c_.Cod_Doc->setText(tipo.Cod_Doc);
        Personalizza_Form(tipo.Des_Op.value_or(c_.Des_Op->text()));
    }
    return esito;
}

// Collects the inputs, lets the free function work out the layout, then applies it to the controls
// and last to the state. Nothing on the window changes until the whole layout is known.
void Q_G_PROD::Personalizza_Form(const QString& desOp) {
    DatiLayoutOperazione dati;
    dati.olio = !stato_.vino();
    dati.Ind_Operazione = stato_.Ind_Operazione;
    dati.codDoc = c_.Cod_Doc->text().trimmed();
    dati.desOp = desOp;
    dati.opOlioInVigore = stato_.Op_Olio_Corrente;
    if (dati.olio)
        dati.codiciCliFor2 = stato_.Codici_Cli_For2;
    const ContestoHost h = host();
    const DatiTipoDocLayout tipo = leggiDatiTipoDocLayout(h, dati.codDoc, dati.olio);
    riporta(h, tipo.fallimenti);
    dati.indControparte = tipo.indControparte;
    dati.configurazioneOlio = tipo.configurazioneOlio;
    const LayoutOperazione layout = ::Personalizza_Form(dati);
    applica(layout.layout);
    layout.stato.applica(stato_);
}

void Q_G_PROD::Pulisci_Campi_Operazione() {
    const PuliziaOperazione pulizia =
        ::Pulisci_Campi_Operazione(!stato_.vino(), stato_.Op_Olio_Corrente);
    applica(pulizia.layout);
    pulizia.stato.applica(stato_);
}

void Q_G_PROD::applica(const LayoutControlli& layout) {
    OpzioniApplicaLayout opzioni;
    // A bar of the layout that has to be reset is matched by address with its slot, and the gauge
    // of that slot is emptied: Rec_Pie[1] empties Rec_Vuo[1], Per_Pie[1] brings the loss of
    // Per_Vuo[1] to 0.
    opzioni.barraPiena = [this](QWidget& barra) {
        for (size_t i = 0; i < c_.Rec_Pie.size(); ++i) {
            if (&barra == c_.Rec_Pie[i])
                c_.Rec_Vuo[i]->svuota();
            else if (&barra == c_.Per_Pie[i])
                c_.Per_Vuo[i]->Visualizza_Perdita(0);
        }
    };
    // Must be read before applicaLayout, as the clicks are found by comparing the ticks before and
    // after.
    std::array<bool, 4> prima{};
    for (size_t k = 0; k < 4; ++k)
        prima[k] = c_.Ciclo_Inv[k]->isChecked();
    applicaLayout(*this, layout, opzioni);
    // A tick set or cleared by the layout counts as a click of its box, in the boxes' order (a
    // tick clears the others first): the last click decides whether the batch box is open.
    std::array<bool, 4> spunte{};
    for (size_t k = 0; k < 4; ++k)
        spunte[k] = c_.Ciclo_Inv[k]->isChecked();
    std::optional<qint16> ultimoClic;
    for (size_t k = 0; k < 4; ++k) {
        if (spunte[k] == prima[k])
            continue;
        // Ticks before: only box 3; after: only box 0. Box 0 counts as the click and clears the
        // remembered tick of box 3, which then shows no difference, so the last click is 0.
        // Without the clearing, box 3 would count too and the answer would be 3.
        if (spunte[k])
            prima.fill(false);
        prima[k] = spunte[k];
        ultimoClic = static_cast<qint16>(k);
    }
    // The rule runs once, with the final ticks. A layout that changes no tick does not run it.
    if (ultimoClic)
        regole_.applica(clicCicloInv(*ultimoClic, spunte));
}

EsitoRegola Q_G_PROD::uscitaArticolo(qint16 frame) {
    const auto k = static_cast<size_t>(frame);
    std::array<QString, 3> qta;
    for (size_t i = 0; i < 3; ++i)
        qta[i] = c_.Qta[i]->text();
    const EsitoUscitaArticolo uscita =
        Cod_Art_LostFocus(frame, c_.Cod_Art[k]->text(), qta, [this, frame](const QString& codice) {
            return mostraArticolo(frame, codice);
        });
    c_.Cod_Art[k]->setText(uscita.Cod_Art);
    EsitoRegola esito;
    switch (uscita.caso) {
    case UscitaArticolo::Vuoto:
        c_.Des_Art[k]->clear();
        c_.Lb_Um[k]->clear();
        stato_.Obbligo_Lotto[k] = 0;
        // Only frames 0 and 1 have a note of their own. Nota[2] is the DOP/IGP note, which must
        // not be emptied along with article 2.
        if (uscita.svuotaNota && frame < 2) {
            c_.Nota[k]->clear();
            impostaApertura(*c_.Nota[k], false);
        }
        break;
    case UscitaArticolo::Rifiutato:
        c_.Des_Art[k]->clear();
        c_.Lb_Um[k]->clear();
        // With the flag at 0, F6 on the lot box no longer opens the lots of the previous article.
        stato_.Obbligo_Lotto[k] = 0;
        esito.fuoco = nomeConIndice("Cod_Art", frame);
        break;
    // The order counts: articoloOlio reads the load quantity from its box, so the corrected
    // quantities are written first, and the layout for the article comes before the oil steps that
    // add to it.
    case UscitaArticolo::Mostrato:
        for (size_t i = 0; i < 3; ++i)
            c_.Qta[i]->setText(uscita.Qta[i]);
        layoutArticolo(frame, uscita.Cod_Art);
        if (!stato_.vino())
            articoloOlio(frame, uscita.Cod_Art);
        break;
    }
    return esito;
}

// Reads the article and shows it in its frame; true means accepted. It is also called when a
// movement with an article is clicked, so it must not rely on steps of uscitaArticolo. Only the
// parts the reading returns are written, and the rest keeps its text.
bool Q_G_PROD::mostraArticolo(qint16 frame, const QString& codice) {
    const auto k = static_cast<size_t>(frame);
    RichiestaArticolo richiesta;
    richiesta.riquadro = frame;
    richiesta.codice = codice;
    richiesta.prezzo = c_.Prezzo[k]->text();
    richiesta.Ind_Operazione = stato_.Ind_Operazione;
    richiesta.Cod_Attivita = stato_.Cod_Attivita;
    richiesta.dataRegistrazione = c_.DT[0]->testoData();
    richiesta.Cod_Dep = c_.Cod_Dep->text();
    richiesta.lottoScarico = c_.Num_Doc[3]->text();
    // The vessel is that of slot 1, the unload one, whatever frame is being shown. Without a
    // chosen row the request carries none.
    if (const RigaContenitore* vaso = contenitori_[1].riga(c_.Lista_Rec[1]->currentIndex()))
        richiesta.rigaVasoScarico = lineaContenitore(*vaso);
    const ArticoloMostrato articolo = Visualizza_Articolo(host(), settore(), richiesta);
    if (articolo.fallimento)
        riporta(host(), *articolo.fallimento);
    if (articolo.Des_Art)
        c_.Des_Art[k]->setText(*articolo.Des_Art);
    if (articolo.Formato_Art)
        stato_.Formato_Art[k] = *articolo.Formato_Art;
    if (articolo.Lb_Um)
        c_.Lb_Um[k]->setText(*articolo.Lb_Um);
    if (articolo.Prezzo)
        c_.Prezzo[k]->setText(*articolo.Prezzo);
    // This price belongs to frame 0 even when another frame is shown. It is written last, so for
    // frame 0 it prevails over the price above.
    if (articolo.Prezzo_0)
        c_.Prezzo[0]->setText(*articolo.Prezzo_0);
    if (!articolo.messaggio.isEmpty())
        messaggio(articolo.messaggio);
    return articolo.ok == 0;
}

// The lot flags make a round trip: they go in as they stand, the free function works out the new
// ones for the three frames, and they replace those in the state once the controls are laid out.
void Q_G_PROD::layoutArticolo(qint16 frame, const QString& codice) {
    const bool olio = !stato_.vino();
    StatoLayoutArticolo statoLayout;
    statoLayout.Gest_Lotti = stato_.Gest_Lotti;
    statoLayout.Obbligo_Lotto = stato_.Obbligo_Lotto;
    statoLayout.Tipo_Prodotto_Olio = stato_.Tipo_Prodotto_Olio;
    statoLayout.Ind_Operazione = stato_.Ind_Operazione;
    statoLayout.codDoc = c_.Cod_Doc->text();
    statoLayout.Op_Olio_Corrente = stato_.Op_Olio_Corrente;
    statoLayout.Gruppi_Merce = stato_.Gruppi_Merce;
    const ContestoHost h = host();
    const DatiArticoloLayout dati = leggiDatiArticoloLayout(h, codice, olio);
    riporta(h, dati.fallimenti);
    // An article without a lot gives no value, which the layout can tell from an empty lot. The
    // lambda holds h by reference and is used only within this method.
    const auto lotto = [&h](const QString& codice) -> std::optional<QString> {
        const Lettura<QString> l = lottoArticolo(h, codice);
        if (l.errore())
            riporta(h, l.fallimento);
        return l.trovato() ? std::optional<QString>(l.valore) : std::nullopt;
    };
    // Lots of both frames are read, whichever is being laid out. The article boxes must already
    // hold the confirmed code, which is why uscitaArticolo writes it before coming here.
    const LottiFrame lotti{c_.Num_Doc[2]->text(), c_.Num_Doc[3]->text(),
                           lotto(c_.Cod_Art[0]->text().trimmed()),
                           lotto(c_.Cod_Art[1]->text().trimmed())};
    const EsitoLayoutArticolo layout =
        Personalizza_Form_Da_articolo(stato_.settore, frame, codice, statoLayout, dati, lotti);
    for (const QString& testo : layout.messaggi)
        messaggio(testo);
    applica(layout.layout);
    stato_.Gest_Lotti = layout.Gest_Lotti;
    stato_.Obbligo_Lotto = layout.Obbligo_Lotto;
    stato_.Tipo_Prodotto_Olio = layout.Tipo_Prodotto_Olio;
}

void Q_G_PROD::articoloOlio(qint16 frame, const QString& codice) {
    const ContestoHost h = host();
    ArticoloOlio articolo;
    articolo.Cod_Art = codice;
    articolo.Cod_Doc = c_.Cod_Doc->text();
    articolo.Op_Olio_Corrente = stato_.Op_Olio_Corrente;
    articolo.Gruppi_Merce = stato_.Gruppi_Merce;
    // These are the data of the load frame even when frame is 1, because the proposed unload
    // quantity is worked out from the load. The format comes from mostraArticolo, and a density
    // that does not parse counts as 0.
    articolo.carico = {
        c_.Cod_Art[0]->text(),
        c_.Qta[0]->text(),
        stato_.Formato_Art[0],
        c_.Lb_Um[0]->text(),
        c_.Lb_Um[1]->text(),
        c_.Cod_Doc->text(),
        ConversioniNumeriche::numeroItaliano(contesto_.parametriCondivisi().Densita_Olio)
            .value_or(0)};
    const EsitoArticoloOlio esito = Cod_Art_LostFocus_Olio(h, frame, articolo);
    riporta(h, esito.fallimenti);
    if (esito.Qta_1)
        c_.Qta[1]->setText(*esito.Qta_1);
    // Runs the DOP/IGP rule at once rather than adding it to the result of the exit, so its
    // effects come before those of uscitaArticolo.
    if (esito.attivaFrmDop) {
        CampiFrmDop dop;
        dop.indice = frame;
        dop.Cod_Art = codice;
        dop.Cod_Art_1 = c_.Cod_Art[1]->text();
        dop.DT_0 = c_.DT[0]->testoData();
        dop.Ora_Reg = c_.Ora_Reg->text();
        dop.Gruppi_Merce = lista(stato_.Gruppi_Merce);
        regole_.applica(Attiva_Frm_Dop(h, dop));
    }
    // The slot goes back to row 0 and its frame is closed. Lista_Rec_Click does not run, since
    // setCurrentIndex does not emit activated.
    if (esito.vasoDaChiudere) {
        const auto vaso = static_cast<size_t>(*esito.vasoDaChiudere);
        c_.Lista_Rec[vaso]->setCurrentIndex(0);
        c_.Frm_Rec[vaso]->setEnabled(false);
    }
}

EsitoRegola Q_G_PROD::uscitaTipoImpresa() {
    EsitoRegola esito;
    // In the wine sector the firm kind has no effect: the result is empty and the state stays as
    // it is.
    if (stato_.vino())
        return esito;
    stato_.Tipo_Impresa = static_cast<qint16>(c_.Tp_Ditta->currentIndex());
    applica(didascaliaCambioTipoImpresa(c_.Tp_Ditta->currentText()));
    Carica_Lista_Parametri(1);
    return esito;
}

EsitoRegola Q_G_PROD::uscitaTipoAnnotazione() {
    const EsitoTp_Op annotazione = Tp_Op_LostFocus(c_.Tp_Op->currentIndex());
    EsitoRegola esito;
    esito.valori.insert(QStringLiteral("Contr_0"), annotazione.Contr_0);
    // Thirteen controls open or close together: these three and Contr_1 to Contr_10. Contr_0 is
    // left out, because it receives the value of the annotation and must be neither emptied nor
    // closed with the others.
    QStringList campi{QStringLiteral("Tp_Vino"), QStringLiteral("DT_5"), QStringLiteral("DT_6")};
    for (int n = 1; n <= 10; ++n) {
        campi << nomeConIndice("Contr", n);
        if (annotazione.svuotaContrassegni)
            esito.valori.insert(nomeConIndice("Contr", n), QString());
    }
    for (const QString& campo : campi)
        esito.aperti.insert(campo, annotazione.campiAbilitati);
    esito.fuoco = annotazione.focus;
    return esito;
}

void Q_G_PROD::depositoConfermato(const QString& deposito) {
    // The customer of the depot goes into the state first, then the vessels are read again. That
    // reading puts the three slots back on row 0, so vessels chosen before the confirmation have
    // to be chosen again.
    const Lettura<QString> cliente = Leggi_Cli_Deposito(host(), settore(), deposito);
    if (cliente.errore())
        riporta(host(), cliente.fallimento);
    stato_.Cod_Cli_Deposito = cliente.valore;
    Leggi_Lista_Contenitori();
}

RighePrezzi Q_G_PROD::righePrezzi() {
    // The body runs only when the price list asks for its lines, and reads the window at that
    // moment. vis is the frame, from 0 to 2, and is used as an index unchecked, so callers must
    // pass one of these.
    return [this](qint16 vis) {
        const auto k = static_cast<size_t>(vis);
        ArticoloPerPrezzi articolo;
        articolo.Cod_Art = c_.Cod_Art[k]->text();
        articolo.Cli_For = c_.Cli_For[0]->text();
        articolo.Tipo_Cli_For = stato_.Tipo_Cli_For;
        articolo.Cod_Dep = c_.Cod_Dep->text();
        articolo.DT_0 = c_.DT[0]->testoData();
        articolo.Cod_Attivita = stato_.Cod_Attivita;
        // The price line of the vessel's lot cost reads the chosen row, not the combo text.
        if (const RigaContenitore* vaso = contenitori_[k].riga(c_.Lista_Rec[k]->currentIndex()))
            articolo.lineaVaso = lineaContenitore(*vaso);
        // The capacity label of the slot: 0 and 1 for the first two, 5 for slot 2, as in the
        // vessel handlers.
        articolo.didascaliaCapacita = c_.Capacita[k == 2 ? 5 : k]->text();
        const ContestoHost h = host();
        // The reading of the stock record is passed in as a function. It holds h by reference, so
        // it is valid only during this call.
        const VociPrezzi voci = leggiVociPrezzi(
            h, articolo,
            [&h](qint16 selettore, const QString& attivita, int anno, const QString& deposito,
                 const QString& codice) {
                return Leggi_MG_CONART(h, selettore, attivita, anno, deposito, codice);
            });
        riporta(h, voci.fallimenti);
        return ::righePrezzi(voci);
    };
}
