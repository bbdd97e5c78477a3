// "&Genera Movimenti": the operation handed to the posting and what comes back.

#include "cellar/posting/SalvataggioCantina.h"
#include "cellar/validation/ValidazioneOlio.h"
#include "cellar/validation/ValidazioneVino.h"
#include "cellar/windows/Q_G_PROD.h"
#include "core/FiltriTasti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// A null pointer reads as empty text, so slots of Contr without a box can be passed like the
// others.
QString testo(const QLineEdit* campo) {
    return campo ? campo->text() : QString();
}

// Writing only on a real difference matters because setText moves the cursor and clears the undo
// history and the modified flag, even for the same text.
void scrivi(QLineEdit* campo, const QString& valore) {
    if (campo && campo->text() != valore)
        campo->setText(valore);
}

} // namespace

// Takes a snapshot of the boxes and of the window state. The checks and the posting work on this
// copy, so a change they make reaches the window only through mostraCorrezioni or the result
// handled in Cmd_Salva_Click. A new input needed by the posting must be copied here as well.
DatiOperazioneCantina Q_G_PROD::datiOperazione() const {
    DatiOperazioneCantina op;
    op.settore = settore();
    TestataOperazioneCantina& t = op.testata;
    t.Cod_Doc = c_.Cod_Doc->text();
    t.Des_Op = c_.Des_Op->text();
    t.DT_0 = c_.DT[0]->testoData();
    t.DT_1 = c_.DT[1]->testoData();
    // If the user typed 12 and the box now shows 13, the number counts as proposed; if it shows 12
    // with spaces around it, it counts as typed. With nothing typed it is proposed whatever the
    // box holds.
    t.Num_Doc_0 = c_.Num_Doc[0]->text();
    // A number other than the one the user last typed is the window's proposal (the rules
    // that rewrite the box leave its modified flag cleared).
    t.Num_Doc_0_Proposto =
        numeroDigitato_.isEmpty() || c_.Num_Doc[0]->text().trimmed() != numeroDigitato_;
    t.Alf_Doc_0 = c_.Alf_Doc[0]->text();
    t.Ora_Reg = c_.Ora_Reg->text();
    t.Cod_Dep = c_.Cod_Dep->text();
    t.Cli_For_0 = c_.Cli_For[0]->text();
    t.Cli_For_1 = c_.Cli_For[1]->text();
    t.Anno_Sel = c_.Anno_Sel->text();

    for (size_t k = 0; k < 3; ++k) {
        TelaioArticolo& f = op.telai[k];
        f.Cod_Art = c_.Cod_Art[k]->text();
        f.Des_Art = c_.Des_Art[k]->text();
        f.Qta = c_.Qta[k]->text();
        f.Prezzo = c_.Prezzo[k]->text();
        f.Lb_Um = c_.Lb_Um[k]->text();
        f.Cod_Art_Abilitato = c_.Cod_Art[k]->isEnabled();

        SlotVaso& s = op.vasi[k];
        const int indice = c_.Lista_Rec[k]->currentIndex();
        // No selection (-1) is stored as 0, the same as the first entry, so later code can take an
        // index above 0 as a chosen vessel. The row lookup below uses the raw index, and without a
        // row the code and capacity keep their defaults.
        s.Lista_Rec.indice = std::max(0, indice);
        if (const RigaContenitore* vaso = contenitori_[k].riga(indice)) {
            s.Lista_Rec.codice = vaso->Cod_Rec;
            s.Lista_Rec.capacita = vaso->capacita;
        }
        s.Lista_Rec_Abilitata = c_.Lista_Rec[k]->isEnabled();
        s.Frm_Rec_Abilitato = c_.Frm_Rec[k]->isEnabled();
    }
    // The Num_Doc boxes feed different blocks: 0 the heading, 1 the certification, 2 and 3 the
    // lots of the first two frames, 4 the ageing data. Changing an index here moves a value to
    // another block.
    op.Num_Doc_2 = c_.Num_Doc[2]->text();
    op.Num_Doc_3 = c_.Num_Doc[3]->text();
    op.Nota_0 = c_.Nota[0]->text();
    op.Nota_1 = c_.Nota[1]->text();

    // Contr boxes are read through testo because a slot may be null. The other widgets are
    // dereferenced directly and must exist.
    op.contrassegni = {testo(c_.Contr[20]), testo(c_.Contr[21]), testo(c_.Contr[22])};
    AnnotazioneContrassegni& a = op.annotazione;
    a.Tp_Op = c_.Tp_Op->currentIndex();
    a.Tp_Vino = c_.Tp_Vino->currentText();
    a.Contr_0 = testo(c_.Contr[0]);
    a.Contr_1 = testo(c_.Contr[1]);
    a.Contr_2 = testo(c_.Contr[2]);
    a.Contr_3 = testo(c_.Contr[3]);
    a.Contr_4 = testo(c_.Contr[4]);
    a.Contr_5 = testo(c_.Contr[5]);
    a.Contr_6 = testo(c_.Contr[6]);
    a.Contr_7 = testo(c_.Contr[7]);
    a.Contr_8 = testo(c_.Contr[8]);
    a.Contr_9 = testo(c_.Contr[9]);
    a.DT_5 = c_.DT[5]->testoData();
    a.Contr_10 = testo(c_.Contr[10]);
    a.DT_6 = c_.DT[6]->testoData();
    a.Contr_11 = testo(c_.Contr[11]);
    op.certificazione = {c_.Num_Doc[1]->text(), c_.Alf_Doc[1]->text(), c_.DT[4]->testoData()};
    CircuitoDopIgp& d = op.dopIgp;
    d.DT_7 = c_.DT[7]->testoData();
    d.Contr_12 = testo(c_.Contr[12]);
    d.DT_8 = c_.DT[8]->testoData();
    d.Contr_13 = testo(c_.Contr[13]);
    d.Contr_14 = testo(c_.Contr[14]);
    d.Contr_15 = testo(c_.Contr[15]);
    d.Contr_16 = testo(c_.Contr[16]);
    d.Contr_17 = testo(c_.Contr[17]);
    d.DT_9 = c_.DT[9]->testoData();
    CicloInvecchiamento& inv = op.invecchiamento;
    for (size_t i = 0; i < 4; ++i)
        inv.Ciclo_Inv[i] = c_.Ciclo_Inv[i]->isChecked();
    inv.Inizio_Aff = c_.Inizio_Aff->isChecked();
    inv.Frm_Inv_Abilitato = c_.Frm_Inv->isEnabled();
    inv.Ciclo_Inv_0_Abilitato = c_.Ciclo_Inv[0]->isEnabled();
    inv.Num_Doc_4 = c_.Num_Doc[4]->text();

    StatoOperazioneCantina& s = op.stato;
    s.Ind_Operazione = stato_.Ind_Operazione;
    s.Lista_Parametri = stato_.Lista_Parametri;
    s.Obbligo_Botte = stato_.Obbligo_Botte;
    s.Scarico_Diba = stato_.Scarico_Diba;
    s.Attiva_Stampa_Doc = stato_.Attiva_Stampa_Doc;
    s.Vasi_Scelti = stato_.Vasi_Scelti;
    s.Gest_Lotti = stato_.Gest_Lotti;
    s.Obbligo_Lotto = stato_.Obbligo_Lotto;
    s.Righe_Annotazione = stato_.Righe_Annotazione;
    s.Num_Righe_Annotazione = stato_.Num_Righe_Annotazione;
    s.Prg_Mov_Stampa = stato_.Prg_Mov_Stampa;
    s.Op_Olio_Corrente = stato_.Op_Olio_Corrente;
    s.Gruppi_Merce = stato_.Gruppi_Merce;
    s.Cod_Attivita = stato_.Cod_Attivita;
    s.Cod_Cli_Deposito = stato_.Cod_Cli_Deposito;
    s.Ult_Collarino = stato_.Ult_Collarino;
    s.Codici_Nota_Obbligatoria = stato_.Codici_Nota_Obbligatoria;
    s.Codici_No_Dop = stato_.Codici_No_Dop;
    s.Codici_Vasi_Diversi = stato_.Codici_Vasi_Diversi;
    s.Codici_Vasi_Uguali = stato_.Codici_Vasi_Uguali;
    s.Tipo_Doc_Scarico_Cont = stato_.Tipo_Doc_Scarico_Cont;
    s.St_Dop_Igt = stato_.St_Dop_Igt;
    s.Stati_Prodotto = stato_.Stati_Prodotto;
    return op;
}

// Writes back just the fields listed here. Since each click takes a new snapshot from the window,
// a correction to any other field would be neither seen by the user nor kept for the next click,
// so a check that starts correcting another field needs a line here.
void Q_G_PROD::mostraCorrezioni(const DatiOperazioneCantina& op) {
    for (size_t k = 0; k < 3; ++k)
        scrivi(c_.Qta[k], op.telai[k].Qta);
    scrivi(c_.Contr[0], op.annotazione.Contr_0);
    scrivi(c_.Contr[6], op.annotazione.Contr_6);
    scrivi(c_.Nota[0], op.Nota_0);
    scrivi(c_.Nota[1], op.Nota_1);
    stato_.Righe_Annotazione = op.stato.Righe_Annotazione;
    stato_.Num_Righe_Annotazione = op.stato.Num_Righe_Annotazione;
}

// Looks the widget up by its object name among all descendants of the window. An empty or unknown
// name leaves the focus where it is.
void Q_G_PROD::vaiA(const QString& nomeControllo) {
    if (nomeControllo.isEmpty())
        return;
    if (auto* w = findChild<QWidget*>(nomeControllo))
        w->setFocus(Qt::OtherFocusReason);
}

// Runs one save: snapshot, checks and posting, then the results in the window. Everything up to
// the collected vessels happens under the guard; the vessel reread and the last focus move come
// after it, when focus rules work again. A refused posting returns early and leaves the vessels
// alone.
void Q_G_PROD::Cmd_Salva_Click() {
    std::vector<qint16> vasi;
    QString fuoco;
    {
        // No focus rule runs while the click shows its messages and modal windows.
        const auto guardia = regole_.guardia();
        // Gives the wine and oil checks the one callback shape the posting expects. valida is
        // captured by value because the inner lambda outlives this call.
        const auto controllo = [this](auto valida) {
            return [this, valida](DatiOperazioneCantina& op) -> qint16 {
                const EsitoValidazioneCantina e = valida(host(), op);
                // Corrections are shown before the stop is tested, so the user sees them even when
                // the check halts the posting.
                mostraCorrezioni(op);
                if (e.fermata())
                    vaiA(e.fuoco);
                return e.stop;
            };
        };
        // The common check ignores the snapshot and reads the boxes itself, while the other two
        // receive and may alter op.
        const ControlliCantina controlli{[this](DatiOperazioneCantina&) { return Cmd_Ok_Comuni(); },
                                         controllo(&::Cmd_OK_Vino), controllo(&::Cmd_OK_Olio)};
        DatiOperazioneCantina op = datiOperazione();
        const EsitoSalvataggioCantina esito =
            ::Cmd_Salva_Click(host(), &contesto_.finestre(), op, controlli, this);

        // The note lines and the button state apply to refused and recorded operations alike, so
        // they come before the test on registrata.
        for (const QString& riga : esito.Righe_List_Note)
            c_.List_Note->addItem(riga);
        c_.Cmd_Salva->setEnabled(esito.Cmd_Salva_Abilitato);
        if (!esito.registrata) {
            vaiA(esito.fuoco);
            return;
        }
        // The two values are kept in stato_ so that the next snapshot carries them into the
        // following posting.
        stato_.Prg_Mov_Stampa = esito.Prg_Mov_Stampa;
        stato_.Ult_Collarino = esito.Ult_Collarino;
        // An empty number leaves the box as it is. setText does not touch numeroDigitato_, so if
        // 12 was typed and 13 comes back, the next snapshot marks 13 as proposed.
        if (!esito.Num_Doc_0.isEmpty())
            c_.Num_Doc[0]->setText(esito.Num_Doc_0);
        // Only the first two vessel slots are reread. With list indexes 3, 0 and 5, slot 0 alone
        // is collected: slot 1 has no chosen vessel and slot 2 is not looked at.
        for (qint16 slot = 0; slot < 2; ++slot)
            if (op.vasi[static_cast<std::size_t>(slot)].Lista_Rec.indice > 0)
                vasi.push_back(slot);
        fuoco = esito.fuoco;
    }
    // The loading mark is off again: the chosen vessels reread their movements.
    for (const qint16 slot : vasi)
        Lista_Rec_Click(slot, true);
    // Comes after the rereads so that nothing they do to the focus has the last word.
    vaiA(fuoco);
}
