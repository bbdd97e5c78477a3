/*
 * Builds the controls of the cellar operation window and lays them out.
 * costruisciControlliQ_G_PROD creates the columns, then hands each to the builders, which make one
 * or more frames, store the pointers in the shared ControlliQ_G_PROD and add the frames to their
 * column. Controls get object names with an index, such as Num_Doc_4, that match their place in
 * the arrays; code that finds controls by name, like applicaLayout, depends on them. Sizing comes
 * last, because it needs boxes from nearly all the builders. No signals are connected here.
 */
#include "cellar/windows/ControlliQ_G_PROD.h"

#include "core/CampoEvidenziato.h"
#include "core/ColonneElenco.h"
#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/RegoleUscita.h"
#include "core/SerbatoioVaso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Room of the descriptions found by the program, and lines shown by the lists.
constexpr int kCaratteriDescrizioneCantina = 20;
// An article's description, as long as the longer ones of a winery or an oil mill.
constexpr int kCaratteriDescrizioneArticolo = 33;
constexpr int kRigheMovimentiCantina = 6;
constexpr int kRigheNoteCantina = 5;
constexpr int kCaratteriArticoloCantina = 15;
// Width in digits of the quantity and price boxes; it sizes them and does not limit what can be
// typed.
constexpr int kCifreImportoCantina = 13;
constexpr int kCaratteriGruppoCantina = 3;
constexpr int kCaratteriUnitaCantina = 5;

// A description at least caratteri wide that takes the rest of its row.
void descrizioneElastica(QLabel& etichetta, int caratteri) {
    // The width is measured in the label's current font, so a font set later would not be taken
    // into account.
    etichetta.setMinimumWidth(etichetta.fontMetrics().averageCharWidth() * caratteri);
    // With the Ignored policy a long description is cut instead of widening the window.
    // rigaCampiCantina also recognises an elastic label by this policy, so this has to run before
    // the label is put in a row.
    etichetta.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// A row of a frame: its caption in the first column, its boxes side by side in the second; an
// elastic description takes the room the boxes leave.
void rigaCampiCantina(QGridLayout* g, int riga, QWidget* etichetta,
                      std::initializer_list<QWidget*> campi) {
    // The row has no parent yet; its boxes become children of the frame when addLayout hooks it
    // into the grid below.
    auto* fila = new QHBoxLayout;
    bool elastica = false;
    for (QWidget* campo : campi) {
        // An elastic box gets stretch 1 and the others 0, so the spare width goes to the
        // description alone; two elastic boxes in a row would share it equally.
        const bool allarga = campo->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
        fila->addWidget(campo, allarga ? 1 : 0);
        elastica = elastica || allarga;
    }
    // Without an elastic box the spare width is put after the last one, which keeps the boxes
    // together on the left. Added next to an elastic description, this stretch would take half of
    // its room.
    if (!elastica)
        fila->addStretch(1);
    g->addWidget(etichetta, riga, 0);
    g->addLayout(fila, riga, 1);
}

// A caption without a name of its own.
QLabel* didascalia(const char* testo) {
    // The label is created without a parent and is taken over by the frame whose layout receives
    // it. Having no object name, it cannot be reached by a lookup by name, so a caption that must
    // change at run time needs etichettaNominata instead.
    return new QLabel(QString::fromUtf8(testo));
}

// Common maker of the entry boxes, so that all of them get the same highlighting and a key filter
// suited to tipoCampo. A null hint leaves the box without a tooltip, and a length of 0 leaves
// typing unlimited here; a caller can still set a limit afterwards, as is done for Contr_11.
QLineEdit* casellaFiltrata(const QString& nomeOggetto, qint16 tipoCampo = TipoCampo::Testo,
                           const char* suggerimento = nullptr, int lunghezza = 0) {
    auto* c = new QLineEdit;
    c->setObjectName(nomeOggetto);
    if (suggerimento)
        c->setToolTip(QString::fromUtf8(suggerimento));
    if (lunghezza > 0)
        limitaDigitazione(c, lunghezza);
    CampoEvidenziato::installa(c);
    FiltroTasti::installa(c, tipoCampo);
    return c;
}

// Date boxes share one numbering across the frames: DT_0 and DT_1 in the header, 2 and 3 for the
// period, 4 for the certification, 5 and 6 for the register annotation, 7 to 9 for the DOP/IGP
// data. They get the highlighting but not the key filter of the text boxes.
CampoData* data(int indice) {
    auto* d = new CampoData;
    d->setObjectName(nomeConIndice("DT", indice));
    CampoEvidenziato::installa(d);
    return d;
}

// Titles come in as UTF-8 literals, so accented letters survive the conversion.
QGroupBox* cornice(const QString& nomeOggetto, const char* titolo) {
    auto* g = new QGroupBox(QString::fromUtf8(titolo));
    g->setObjectName(nomeOggetto);
    return g;
}

// The lot number of an article frame.
constexpr const char* kSuggerimentoLotto = "Numero del lotto di Carico (da riportare sul "
                                           "registro).Se attiva gestione Lotti <F6>=Lista "
                                           "<F8>=caricamento";

QFrame* linea(const char* nomeOggetto) {
    auto* l = new QFrame;
    l->setObjectName(QString::fromUtf8(nomeOggetto));
    l->setFrameShape(QFrame::HLine);
    return l;
}

void costruisciTestata(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    c.Frm_Car_Var = cornice(QStringLiteral("Frm_Car_Var"), "Scelta Tipo Operazione per Impresa: ");
    // A layout built on the frame makes the frame the parent of what is added to it. The controls
    // are created without a parent throughout and rely on this: one that is never added to a
    // layout would have no owner and would not be found from the window.
    auto* g = new QGridLayout(c.Frm_Car_Var);
    c.Label1 = etichettaNominata(QStringLiteral("Label1"), QStringLiteral("Tipo Op."));
    c.Cod_Doc = casellaFiltrata(QStringLiteral("Cod_Doc"), TipoCampo::Testo,
                                "Codice della Operazione che si intende Eseguire (<F6>=Lista Tipi "
                                "Documenti Ammessi)");
    c.Des_Op = etichettaNominata(QStringLiteral("Des_Op"));
    descrizioneElastica(*c.Des_Op, kCaratteriDescrizioneCantina);
    c.Des_Grp = etichettaNominata(QStringLiteral("Des_Grp"));
    // The group's code, whole in its widest characters.
    riservaTesti(*c.Des_Grp, {QString(kCaratteriGruppoCantina, u'M')});
    // Reads back the minimum that riservaTesti has just set, so the two calls cannot be swapped.
    c.Des_Grp->setFixedWidth(c.Des_Grp->minimumWidth());
    c.Label3 = etichettaNominata(QStringLiteral("Label3"), QStringLiteral("Dep."));
    c.Cod_Dep = casellaFiltrata(QStringLiteral("Cod_Dep"), TipoCampo::Testo,
                                "Codice del Deposito di lavoro (<F6>=Lista Depositi)");
    c.Des_Dep = etichettaNominata(QStringLiteral("Des_Dep"));
    descrizioneElastica(*c.Des_Dep, kCaratteriDescrizioneCantina);
    c.DT[0] = data(0);
    c.Ora_Reg = casellaFiltrata(QStringLiteral("Ora_Reg"), TipoCampo::DecimaleConVirgola,
                                "Ora della operazione nei formato hhmm", 5);
    c.Alf_Doc[0] = casellaFiltrata(nomeConIndice("Alf_Doc", 0));
    c.Num_Doc[0] =
        casellaFiltrata(nomeConIndice("Num_Doc", 0), TipoCampo::Testo, "Numero del documento", 15);
    c.DT[1] = data(1);
    c.Lb_CliFor = etichettaNominata(QStringLiteral("Lb_CliFor"), QStringLiteral("Cli/Fornit"));
    c.Cli_For[0] = casellaFiltrata(nomeConIndice("Cli_For", 0), TipoCampo::Testo,
                                   "Codice del Cliente/Fornitore qualora richiesto <F6>=Lista "
                                   "Clienti/Fornitori)");
    c.Des_Cli_For = etichettaNominata(QStringLiteral("Des_Cli_For"));
    adattaDescrizione(*c.Des_Cli_For, kCaratteriDescrizioneCantina);
    c.Cli_For[1] =
        casellaFiltrata(nomeConIndice("Cli_For", 1), TipoCampo::Testo,
                        "Codice del destinatario se diverso dal Cliente/Fornitorie (<F6>=Lista "
                        "Clienti/Fornitori)");
    c.Line1 = linea("Line1");
    c.Line3 = linea("Line3");

    // Des_Op is left out of this row and gets the next one, where it can use both columns.
    rigaCampiCantina(g, 0, c.Label1, {c.Cod_Doc, c.Des_Grp});
    // The operation's description under its code, across the frame.
    g->addWidget(c.Des_Op, 1, 0, 1, 2);
    rigaCampiCantina(g, 2, c.Label3, {c.Cod_Dep, c.Des_Dep});
    g->addWidget(c.Line1, 3, 0, 1, 2);
    rigaCampiCantina(g, 4, didascalia("Data Reg."), {c.DT[0], didascalia("Ora"), c.Ora_Reg});
    rigaCampiCantina(g, 5, didascalia("Num.Doc."),
                     {c.Alf_Doc[0], c.Num_Doc[0], didascalia("Del"), c.DT[1]});
    g->addWidget(c.Line3, 6, 0, 1, 2);
    rigaCampiCantina(g, 7, c.Lb_CliFor, {c.Cli_For[0], c.Des_Cli_For, c.Cli_For[1]});
    colonna->addWidget(c.Frm_Car_Var);
}

void costruisciPeriodo(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    c.Frm_Periodo = cornice(QStringLiteral("Frm_Periodo"), "Periodo operazioni in esame");
    auto* g = new QGridLayout(c.Frm_Periodo);
    c.Anno_Sel = casellaFiltrata(QStringLiteral("Anno_Sel"), TipoCampo::DecimaleConVirgola);
    c.DT[2] = data(2);
    c.DT[3] = data(3);
    c.Tp_Ditta = new QComboBox;
    c.Tp_Ditta->setObjectName(QStringLiteral("Tp_Ditta"));
    c.Tp_Ditta->setToolTip(
        QStringLiteral("Identifica il tipo di Impresa fra quelle previste per l'invio telematico"));
    // Each entry's position equals the number it starts with, for instance index 4 for "4 -
    // Sansificio". An entry inserted in the middle would break that match for the ones after it.
    c.Tp_Ditta->addItems(
        {QStringLiteral("0 - Tutte (Non Definito)"), QStringLiteral("1 - Frantoio"),
         QStringLiteral("2 - Confezionatore/Etichettatore"),
         QStringLiteral("3 - Commerciante/Detentore Olio Sfuso"), QStringLiteral("4 - Sansificio"),
         QStringLiteral("5 - Raffineria"), QStringLiteral("6 - Commerciante di Sansa"),
         QStringLiteral("7 - Commerciante di Olive")});
    g->addWidget(didascalia("Anno"), 0, 0);
    g->addWidget(c.Anno_Sel, 0, 1);
    g->addWidget(didascalia("Dal"), 0, 2);
    g->addWidget(c.DT[2], 0, 3);
    g->addWidget(didascalia("Al"), 0, 4);
    g->addWidget(c.DT[3], 0, 5);
    g->addWidget(c.Tp_Ditta, 1, 0, 1, 6);
    colonna->addWidget(c.Frm_Periodo);
}

void costruisciProdotti(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    const std::array<const char*, 3> titoli{"Carico ", "Scarico", "Altro"};
    // The three product frames are alike, and index i runs through the names of their controls:
    // frame 1 holds Cod_Art_1, Qta_1, Prezzo_1 and so on. Only the lot box and the extra unit
    // label depart from that.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        c.Frm_Car[k] = cornice(nomeConIndice("Frm_Car", i), titoli[k]);
        auto* g = new QGridLayout(c.Frm_Car[k]);
        c.Cod_Art[k] = casellaFiltrata(nomeConIndice("Cod_Art", i));
        c.Des_Art[k] = etichettaNominata(nomeConIndice("Des_Art", i));
        // Has to come before the row is built below, which gives the description its stretch from
        // the size policy set here.
        descrizioneElastica(*c.Des_Art[k], kCaratteriDescrizioneArticolo);
        c.Qta[k] = casellaFiltrata(nomeConIndice("Qta", i), TipoCampo::DecimaleConVirgola);
        c.Prezzo[k] = casellaFiltrata(nomeConIndice("Prezzo", i), TipoCampo::DecimaleConVirgola);
        c.Lb_Pz[k] = etichettaNominata(nomeConIndice("Lb_Pz", i), QStringLiteral("Pz un."));
        c.Lb_Lotto[k] =
            etichettaNominata(nomeConIndice("Lb_Lotto", i), QStringLiteral("Numero Lotto"));
        c.Lb_Um[k] = etichettaNominata(nomeConIndice("Lb_Um", i));
        adattaDescrizione(*c.Lb_Um[k], kCaratteriUnitaCantina);
        rigaCampiCantina(g, 0, didascalia("Articolo"), {c.Cod_Art[k], c.Des_Art[k]});
        rigaCampiCantina(g, 1, didascalia("Quantità"),
                         {c.Qta[k], c.Lb_Um[k], c.Lb_Pz[k], c.Prezzo[k]});
        // Lot numbers Num_Doc_2, _3 and, in the third frame, _5.
        const auto lotto = static_cast<size_t>(i < 2 ? i + 2 : 5);
        // The lot boxes skip index 4, which is the batch number made in costruisciInvecchiamento,
        // while 0 and 1 are the document and certification numbers. The third frame therefore
        // jumps from the 4 that i + 2 would give to 5.
        c.Num_Doc[lotto] = casellaFiltrata(nomeConIndice("Num_Doc", static_cast<int>(lotto)),
                                           TipoCampo::Testo, kSuggerimentoLotto, 20);
        if (i < 2) {
            rigaCampiCantina(g, 2, c.Lb_Lotto[k], {c.Num_Doc[lotto]});
        } else {
            // Lb_Um is numbered across frames: 0 to 2 stand by the quantities, 3 by this lot, 4 to
            // 6 by the vessel capacities and 7 to 9 by the vessel contents.
            c.Lb_Um[3] = etichettaNominata(nomeConIndice("Lb_Um", 3));
            rigaCampiCantina(g, 2, c.Lb_Lotto[k], {c.Num_Doc[lotto], c.Lb_Um[3]});
        }
        colonna->addWidget(c.Frm_Car[k]);
    }
    // The loop makes these boxes without a hint in all three frames; the third gets its own once
    // they exist.
    const QString sfrido = QStringLiteral("Codice del'articolo da scaricare come sfrido");
    c.Cod_Art[2]->setToolTip(sfrido);
    c.Qta[2]->setToolTip(sfrido);
    c.Prezzo[2]->setToolTip(sfrido);
}

void costruisciContenitori(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    const std::array<const char*, 3> titoli{"Contenitore per Operazioni di Carico",
                                            "Contenitore per Operazioni di Scarico",
                                            "Contenitore per Operazioni di Scarico 2"};
    // Column captions in fixed-pitch form, padded with blanks to line up with the list below.
    // Changing the width of a column in the movement lines means changing this text too.
    const QString intestazione = QStringLiteral("|Data      |Articolo     |s|Qta");
    const std::array<const char*, 3> suggerimentiMovimenti{
        "Fare un Click su un movimento per selezionare l'articolo da caricare",
        "Fare un Click su un movimento per selezionare l'articolo da Scaricare",
        "Un Click su un movimento per selezionare l'articolo da Scaricare"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        c.Frm_Rec[k] = cornice(nomeConIndice("Frm_Rec", i), titoli[k]);
        auto* g = new QGridLayout(c.Frm_Rec[k]);
        c.Lista_Rec[k] = new QComboBox;
        c.Lista_Rec[k]->setObjectName(nomeConIndice("Lista_Rec", i));
        c.Lista_Rec[k]->setToolTip(QStringLiteral("Fare un Click sul Recipiente Trattare"));
        c.Lista_Rec[k]->addItem(QString());
        // As wide as its frame, whatever the vessels' descriptions.
        c.Lista_Rec[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Its columns line up as the movements' below, and say what they cut.
        c.Lista_Rec[k]->setFont(caratterePassoFisso());
        suggerimentoDellaVoce(*c.Lista_Rec[k]);
        // The captions of slots 1 and 2 carry one more trailing blank than that of slot 0.
        c.Label8[k] = etichettaNominata(nomeConIndice("Label8", i),
                                        i == 0 ? intestazione : intestazione + QLatin1Char(' '));
        c.List_Mov[k] = new QListView;
        c.List_Mov[k]->setObjectName(nomeConIndice("List_Mov", i));
        c.List_Mov[k]->setToolTip(QString::fromUtf8(suggerimentiMovimenti[k]));
        c.List_Mov[k]->setFont(caratterePassoFisso());
        intestazioneLista(*c.Label8[k], *c.List_Mov[k]);
        // The list is for choosing lines, so a double click or a key must not open an editor on
        // them, whatever the model allows.
        c.List_Mov[k]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        mostraRighe(*c.List_Mov[k], kRigheMovimentiCantina);

        // The tank and the loss strip each supply their own cover through copertura(). The covers
        // are kept in Rec_Pie and Per_Pie for the drawing code but are not added to the grid,
        // where they would be laid out as separate cells instead of staying over their base.
        c.Rec_Vuo[k] = new SerbatoioVaso(i);
        c.Rec_Pie[k] = c.Rec_Vuo[k]->copertura();
        c.Per_Vuo[k] = new StrisciaPerdita(i);
        c.Per_Pie[k] = c.Per_Vuo[k]->copertura();

        // Capacity Capacita_0, _1, _5; content Capacita_2, _3, _4.
        const auto capacita = static_cast<size_t>(i == 2 ? 5 : i);
        // Slot 0 uses labels 0 and 2, slot 1 uses 1 and 3, slot 2 uses 5 and 4. Capacity cannot
        // simply follow i, because slot 2 would then take label 2, which already shows the content
        // of slot 0.
        const auto contenuto = static_cast<size_t>(i + 2);
        c.Capacita[capacita] = etichettaNominata(
            nomeConIndice("Capacita", static_cast<int>(capacita)), QStringLiteral("0"));
        c.Capacita[contenuto] = etichettaNominata(
            nomeConIndice("Capacita", static_cast<int>(contenuto)), QStringLiteral("0"));
        // Fixed pitch and right alignment keep the digits of the figures in place as the values
        // change.
        for (const size_t n : {capacita, contenuto}) {
            c.Capacita[n]->setFont(caratterePassoFisso());
            c.Capacita[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Each slot has two unit labels, one after the capacity and one after the content: slot 1,
        // for example, has Lb_Um_5 and Lb_Um_8.
        c.Lb_Um[k + 4] = etichettaNominata(nomeConIndice("Lb_Um", i + 4));
        c.Lb_Um[k + 7] = etichettaNominata(nomeConIndice("Lb_Um", i + 7));

        // The tank stands beside the list, its strip and its figures.
        g->addWidget(c.Lista_Rec[k], 0, 0, 1, 5);
        g->addWidget(c.Label8[k], 1, 0, 1, 4);
        g->addWidget(c.List_Mov[k], 2, 0, 1, 4);
        g->addWidget(c.Per_Vuo[k], 3, 0, 1, 4);
        g->addWidget(c.Capacita[capacita], 4, 0);
        g->addWidget(c.Lb_Um[k + 4], 4, 1);
        g->addWidget(c.Capacita[contenuto], 4, 2);
        g->addWidget(c.Lb_Um[k + 7], 4, 3);
        // The tank fills the fifth column from the caption row down to the figures, four rows in
        // all; the combo above it spans all five columns.
        g->addWidget(c.Rec_Vuo[k], 1, 4, 4, 1, Qt::AlignTop);
    }
    // The two unload vessels share one place: one of them is shown at a time.
    auto* scarichi = new QGridLayout;
    scarichi->setContentsMargins(0, 0, 0, 0);
    scarichi->addWidget(c.Frm_Rec[1], 0, 0);
    scarichi->addWidget(c.Frm_Rec[2], 0, 0);
    colonna->addWidget(c.Frm_Rec[0]);
    colonna->addLayout(scarichi);
    // Slots 1 and 2 lie in the same grid cell, so whoever shows one must hide the other or they
    // are drawn on top of each other. Starting with slot 2 hidden keeps that rule from the first
    // display.
    c.Frm_Rec[2]->setVisible(false);
}

void costruisciNote(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    c.Frm_Nt_cr = cornice(QStringLiteral("Frm_Nt_cr"), "Annotazioni su Operazioni di");
    auto* g = new QGridLayout(c.Frm_Nt_cr);
    // The first two notes belong to the load and the unload; Nota_2 is built with the DOP/IGP
    // data. All three use the same field type and the same length of 80.
    c.Nota[0] = casellaFiltrata(nomeConIndice("Nota", 0), TipoCampo::TestoSenzaBarra,
                                "Nota da generare sull'operazione di carico", 80);
    c.Nota[1] = casellaFiltrata(nomeConIndice("Nota", 1), TipoCampo::TestoSenzaBarra,
                                "Nota da generare sull'operazione di scarico", 80);
    g->addWidget(didascalia("Carico"), 0, 0);
    g->addWidget(c.Nota[0], 0, 1);
    g->addWidget(didascalia("Scarico"), 1, 0);
    g->addWidget(c.Nota[1], 1, 1);
    colonna->addWidget(c.Frm_Nt_cr);

    c.Frm_Note = cornice(QStringLiteral("Frm_Note"), "Riepilogo Operazioni Multiple");
    auto* v = new QVBoxLayout(c.Frm_Note);
    c.List_Note = new QListWidget;
    c.List_Note->setObjectName(QStringLiteral("List_Note"));
    c.List_Note->setFont(caratterePassoFisso());
    mostraRighe(*c.List_Note, kRigheNoteCantina);
    v->addWidget(c.List_Note);
    colonna->addWidget(c.Frm_Note);
}

void costruisciInvecchiamento(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    c.Frm_Inv = cornice(QStringLiteral("Frm_Inv"), "Periodo di invecchiamento/affinamento");
    auto* g = new QGridLayout(c.Frm_Inv);
    const std::array<const char*, 4> testi{"Inizio", "Sospensione", "Ripresa", "Fine"};
    const std::array<const char*, 4> suggerimenti{
        "Se attivo la procedura genera la scrittura di inizio Invecchiamento",
        "Se attivo la procedura genera la scrittura di sospensione del periodo di "
        "invecchiamento",
        "Se attivo la procedura genera la scrittura di ripresa dell' Invecchiamento",
        "Se attivo la procedura genera la scrittura di fine Invecchiamento"};
    // The four ageing steps fill one row in the order of testi, so index 0 is the start and 3 the
    // end. Texts and hints are paired by position and have to be changed together.
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        c.Ciclo_Inv[k] = new QCheckBox(QString::fromUtf8(testi[k]));
        c.Ciclo_Inv[k]->setObjectName(nomeConIndice("Ciclo_Inv", i));
        c.Ciclo_Inv[k]->setToolTip(QString::fromUtf8(suggerimenti[k]));
        g->addWidget(c.Ciclo_Inv[k], 0, i);
    }
    c.Inizio_Aff = new QCheckBox(QStringLiteral("Inizio affinamento"));
    c.Inizio_Aff->setObjectName(QStringLiteral("Inizio_Aff"));
    c.Inizio_Aff->setToolTip(
        QStringLiteral("Se attivo la procedura genera la scrittura di inizio affinamento"));
    c.Label26 = etichettaNominata(QStringLiteral("Label26"), QStringLiteral("Partita n.ro"));
    // This batch number belongs to the Num_Doc series although it stands in the ageing frame,
    // which is why the lot boxes leave index 4 free.
    c.Num_Doc[4] =
        casellaFiltrata(nomeConIndice("Num_Doc", 4), TipoCampo::Intero,
                        "Numero di Partita attribuito alla operazione  (<F6>=Lista partite in "
                        "essere sull'articolo)",
                        15);
    // The box starts disabled, unlike the check boxes around it, and nothing in the building
    // enables it again.
    c.Num_Doc[4]->setEnabled(false);
    g->addWidget(c.Inizio_Aff, 1, 0, 1, 2);
    g->addWidget(c.Label26, 1, 2);
    g->addWidget(c.Num_Doc[4], 1, 3);
    colonna->addWidget(c.Frm_Inv);
}

// Builds two frames for two places: the seal numbers join the right-hand column, while the larger
// register annotation goes into the area it shares with the DOP/IGP frame.
void costruisciContrassegni(ControlliQ_G_PROD& c, QVBoxLayout* colonna, QGridLayout* annotazioni) {
    // Seal numbers of a bottling.
    c.Frm_Imb = cornice(QStringLiteral("Frm_Imb"), "N.ro dei Contrassegni");
    auto* gi = new QGridLayout(c.Frm_Imb);
    // Contr is one series over three frames: 0 to 11 in the register annotation, 12 to 18 in the
    // DOP/IGP data, 20 to 22 here. No builder assigns index 19, so a loop over the whole array has
    // to allow for the gap.
    c.Contr[20] = casellaFiltrata(nomeConIndice("Contr", 20), TipoCampo::Testo);
    c.Contr[21] = casellaFiltrata(nomeConIndice("Contr", 21), TipoCampo::DecimaleConVirgola);
    c.Contr[22] = casellaFiltrata(nomeConIndice("Contr", 22), TipoCampo::DecimaleConVirgola);
    gi->addWidget(didascalia("N. Serie"), 0, 0);
    gi->addWidget(c.Contr[20], 0, 1);
    gi->addWidget(didascalia("Dal N."), 0, 2);
    gi->addWidget(c.Contr[21], 0, 3);
    gi->addWidget(didascalia("Al   N."), 0, 4);
    gi->addWidget(c.Contr[22], 0, 5);
    colonna->addWidget(c.Frm_Imb);

    // Bottling register annotation.
    c.Frm_Nt_Ri = cornice(QStringLiteral("Frm_Nt_Ri"), "Annotazione Carico/Scarico Contrassegni "
                                                       "su Registro di Imbottigliamento");
    auto* gr = new QGridLayout(c.Frm_Nt_Ri);
    c.Tp_Op = new QComboBox;
    c.Tp_Op->setObjectName(QStringLiteral("Tp_Op"));
    c.Tp_Op->addItems({QStringLiteral("Acquisto "), QStringLiteral("Carico"),
                       QStringLiteral("Scarico"), QStringLiteral("Vendita"),
                       QStringLiteral("Nota Libera")});
    c.Tp_Vino = new QComboBox;
    c.Tp_Vino->setObjectName(QStringLiteral("Tp_Vino"));
    c.Tp_Vino->setToolTip(QStringLiteral("Tipo di vino"));
    c.Tp_Vino->addItems({QStringLiteral("DOC "), QStringLiteral("DOCG"), QStringLiteral("ALTRO")});
    // Key filter of each box by its Contr index: 1, 2, 4 and 5 (from, to, total, capacity) take
    // numbers, the rest take text. Moving a box to another index means moving its entry here as
    // well.
    const std::array<qint16, 12> tipi{TipoCampo::Testo,
                                      TipoCampo::DecimaleConVirgola,
                                      TipoCampo::DecimaleConVirgola,
                                      TipoCampo::Testo,
                                      TipoCampo::DecimaleConVirgola,
                                      TipoCampo::DecimaleConVirgola,
                                      TipoCampo::Testo,
                                      TipoCampo::Testo,
                                      TipoCampo::Testo,
                                      TipoCampo::Testo,
                                      TipoCampo::Testo,
                                      TipoCampo::Testo};
    for (int n = 0; n < 12; ++n)
        c.Contr[static_cast<size_t>(n)] =
            casellaFiltrata(nomeConIndice("Contr", n), tipi[static_cast<size_t>(n)]);
    // The free note is limited to 256 characters directly on the box, since the loop creates all
    // twelve without a length.
    c.Contr[11]->setMaxLength(256);
    c.DT[5] = data(5);
    c.DT[6] = data(6);
    gr->addWidget(c.Tp_Op, 0, 0);
    gr->addWidget(c.Tp_Vino, 0, 1);
    gr->addWidget(didascalia("Tipo Operazione"), 1, 0);
    gr->addWidget(c.Contr[0], 1, 1);
    gr->addWidget(didascalia("Dal n.ro"), 1, 2);
    gr->addWidget(c.Contr[1], 1, 3);
    gr->addWidget(didascalia("Al n.ro"), 1, 4);
    gr->addWidget(c.Contr[2], 1, 5);
    gr->addWidget(didascalia("Serie"), 2, 0);
    gr->addWidget(c.Contr[3], 2, 1);
    gr->addWidget(didascalia("Totale"), 2, 2);
    gr->addWidget(c.Contr[4], 2, 3);
    gr->addWidget(didascalia("Capacità Btg"), 2, 4);
    gr->addWidget(c.Contr[5], 2, 5);
    gr->addWidget(didascalia("Tipo di Vino"), 3, 0);
    gr->addWidget(c.Contr[6], 3, 1);
    gr->addWidget(c.Contr[7], 3, 2, 1, 2);
    gr->addWidget(didascalia("N.ro Lotto "), 3, 4);
    gr->addWidget(c.Contr[8], 3, 5);
    gr->addWidget(didascalia("N.ro Verbale"), 4, 0);
    gr->addWidget(c.Contr[9], 4, 1);
    gr->addWidget(didascalia("del"), 4, 2);
    gr->addWidget(c.DT[5], 4, 3);
    gr->addWidget(didascalia("N.ro Giudizio"), 4, 4);
    gr->addWidget(c.Contr[10], 4, 5);
    gr->addWidget(didascalia("del"), 4, 6);
    gr->addWidget(c.DT[6], 4, 7);
    // The note runs under the whole grid, whose eight columns come from the row above it, the one
    // with two numbers and two dates.
    gr->addWidget(c.Contr[11], 5, 0, 1, 8);
    // Hidden explicitly, so that showing the window later does not bring the frame up with it.
    c.Frm_Nt_Ri->setVisible(false);
    annotazioni->addWidget(c.Frm_Nt_Ri, 0, 0);
}

// Builds the frame that takes the same cell as the register annotation. Both start hidden, and
// since they would overlap, at most one should be visible at a time.
void costruisciDop(ControlliQ_G_PROD& c, QGridLayout* annotazioni) {
    c.Frm_Dop = cornice(QStringLiteral("Frm_Dop"), "Notizie circuito DOP/IGP");
    auto* g = new QGridLayout(c.Frm_Dop);
    c.Nota[2] = casellaFiltrata(nomeConIndice("Nota", 2), TipoCampo::TestoSenzaBarra,
                                "Nota da generare sull'operazione ", 80);
    c.DT[7] = data(7);
    c.DT[8] = data(8);
    c.DT[9] = data(9);
    // Here the index is written beside the type, because the series starts at 12 and not at 0. The
    // two hours, the year and the capacity take numbers; the seal range and the certificate number
    // take text.
    const std::array<std::pair<int, qint16>, 7> campi{{{12, TipoCampo::DecimaleConVirgola},
                                                       {13, TipoCampo::DecimaleConVirgola},
                                                       {14, TipoCampo::Testo},
                                                       {15, TipoCampo::Testo},
                                                       {16, TipoCampo::Testo},
                                                       {17, TipoCampo::DecimaleConVirgola},
                                                       {18, TipoCampo::DecimaleConVirgola}}};
    for (const auto& [n, tipo] : campi)
        c.Contr[static_cast<size_t>(n)] = casellaFiltrata(nomeConIndice("Contr", n), tipo);
    g->addWidget(didascalia("Nota"), 0, 0);
    g->addWidget(c.Nota[2], 0, 1, 1, 5);
    g->addWidget(didascalia("Data Raccolta"), 1, 0);
    g->addWidget(c.DT[7], 1, 1);
    g->addWidget(didascalia("Ora"), 1, 2);
    g->addWidget(c.Contr[12], 1, 3);
    g->addWidget(didascalia("Data Molitura"), 2, 0);
    g->addWidget(c.DT[8], 2, 1);
    g->addWidget(didascalia("Ora"), 2, 2);
    g->addWidget(c.Contr[13], 2, 3);
    g->addWidget(didascalia("Serie Collarini dal"), 3, 0);
    g->addWidget(c.Contr[14], 3, 1);
    g->addWidget(didascalia("al"), 3, 2);
    g->addWidget(c.Contr[15], 3, 3);
    g->addWidget(didascalia("Data Certificato"), 4, 0);
    g->addWidget(c.DT[9], 4, 1);
    g->addWidget(didascalia("n.ro"), 4, 2);
    g->addWidget(c.Contr[16], 4, 3);
    g->addWidget(didascalia("Annata"), 5, 0);
    g->addWidget(c.Contr[17], 5, 1);
    g->addWidget(didascalia("Capacità"), 5, 2);
    g->addWidget(c.Contr[18], 5, 3);
    annotazioni->addWidget(c.Frm_Dop, 0, 0);

    // Closed until an article of protected origin opens it.
    for (int n = 12; n <= 18; ++n)
        impostaApertura(*c.Contr[static_cast<size_t>(n)], false);
    // The boxes are closed one by one rather than through the frame, so opening this data means
    // opening each of them again: seven Contr boxes, three dates and the note.
    for (int n = 7; n <= 9; ++n)
        impostaApertura(*c.DT[static_cast<size_t>(n)], false);
    impostaApertura(*c.Nota[2], false);
    c.Frm_Dop->setVisible(false);
}

void costruisciCertificazione(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    c.Frm_Appr = cornice(QStringLiteral("Frm_Appr"), "Estremi Certificazione");
    auto* g = new QGridLayout(c.Frm_Appr);
    c.Lb_Au_CCIAA = etichettaNominata(QStringLiteral("Lb_Au_CCIAA"), QStringLiteral("Numero"));
    c.Lb_Dt_CCIAA = etichettaNominata(QStringLiteral("Lb_Dt_CCIAA"), QStringLiteral("Del"));
    c.Alf_Doc[1] = casellaFiltrata(nomeConIndice("Alf_Doc", 1));
    c.Num_Doc[1] = casellaFiltrata(nomeConIndice("Num_Doc", 1), TipoCampo::Testo,
                                   "Numero della Autorizzazione qualora richiesta", 15);
    c.DT[4] = data(4);
    c.Line2 = linea("Line2");
    g->addWidget(c.Lb_Au_CCIAA, 0, 0);
    g->addWidget(c.Alf_Doc[1], 0, 1);
    g->addWidget(c.Num_Doc[1], 0, 2);
    g->addWidget(c.Lb_Dt_CCIAA, 0, 3);
    g->addWidget(c.DT[4], 0, 4);
    g->addWidget(c.Line2, 1, 0, 1, 5);
    // Disabling the frame blocks everything inside it, and enabling a single box has no effect
    // until the frame itself is enabled.
    c.Frm_Appr->setEnabled(false);
    colonna->addWidget(c.Frm_Appr);
}

void costruisciPulsanti(ControlliQ_G_PROD& c, QVBoxLayout* colonna) {
    // The buttons have a row of their own, added to the column after the stretch so that it stays
    // at the bottom.
    auto* riga = new QHBoxLayout;
    c.Cmd_Salva = pulsanteNonPredefinito("Cmd_Salva", "&Genera Movimenti",
                                         "Genera i movimenti di Carico/Scarico");
    c.Cmd_Par = pulsanteNonPredefinito("Cmd_Par", "&Parametri",
                                       "Consente di caricare/variare i parametri  della procedura");
    c.CmdExit =
        pulsanteNonPredefinito("CmdExit", "&Fine Lavoro", "Consente di abbandonare il programma");
    c.Help = pulsanteNonPredefinito("Help", "?", "Visualizza il manuale della procedura");
    // A button of one character leaves the room to the article descriptions.
    c.Help->setFixedWidth(c.Help->fontMetrics().horizontalAdvance(QStringLiteral(" ? ")) +
                          2 * c.Help->style()->pixelMetric(QStyle::PM_ButtonMargin));
    riga->addWidget(c.Cmd_Salva);
    riga->addWidget(c.Cmd_Par);
    riga->addWidget(c.Help);
    // The stretch sets the exit button apart at the right edge, away from the one that generates
    // the movements.
    riga->addStretch(1);
    riga->addWidget(c.CmdExit);
    colonna->addLayout(riga);
}

// Every code, number and date box as wide as its longest value; notes and descriptions take
// the rest of their row.
void dimensionaCaselleCantina(ControlliQ_G_PROD& c) {
    // Widths in characters, which say nothing about how much can be typed: Num_Doc_0 is sized for
    // 8 characters but created with a length of 15. The lot boxes, the notes, Contr_7 and Contr_11
    // are not in the table, so they follow the layout. A new box with a code or number of known
    // length belongs here.
    const std::pair<QLineEdit*, int> caselle[] = {
        {c.Cod_Doc, 10},   {c.Cod_Dep, 3},    {c.Ora_Reg, 5},     {c.Alf_Doc[0], 3},
        {c.Num_Doc[0], 8}, {c.Cli_For[0], 6}, {c.Cli_For[1], 6},  {c.Anno_Sel, 4},
        {c.Alf_Doc[1], 3}, {c.Num_Doc[1], 8}, {c.Num_Doc[4], 10}, {c.Contr[0], 11},
        {c.Contr[1], 8},   {c.Contr[2], 8},   {c.Contr[3], 5},    {c.Contr[4], 8},
        {c.Contr[5], 5},   {c.Contr[6], 5},   {c.Contr[8], 15},   {c.Contr[9], 10},
        {c.Contr[10], 10}, {c.Contr[12], 5},  {c.Contr[13], 5},   {c.Contr[14], 10},
        {c.Contr[15], 10}, {c.Contr[16], 10}, {c.Contr[17], 4},   {c.Contr[18], 8},
        {c.Contr[20], 5},  {c.Contr[21], 8},  {c.Contr[22], 8}};
    // The pointers are used without a test, so each box in the table must have been built by now.
    for (const auto& [casella, caratteri] : caselle)
        larghezzaInCaratteri(*casella, caratteri);
    // The size of Cod_Art also drives Qta and Prezzo, which costruisciProdotti fills in the same
    // loop; the three have to stay equally long.
    for (size_t i = 0; i < c.Cod_Art.size(); ++i) {
        larghezzaInCaratteri(*c.Cod_Art[i], kCaratteriArticoloCantina);
        // The box is made as wide as a text of thirteen zeros needs, so amounts of that many
        // digits fit whatever the font.
        for (QLineEdit* importo : {c.Qta[i], c.Prezzo[i]})
            importo->setFixedWidth(
                larghezzaPerTesto(*importo, QString(kCifreImportoCantina, u'0')));
    }
}

} // namespace

// Sets both roles because widgets paint their background from different ones: entry boxes use
// Base, labels and other plain widgets use Window. The automatic fill is needed for the latter,
// which otherwise let their parent show through. The rest of the palette is kept.
void coloraSfondo(QWidget* campo, const QColor& colore) {
    QPalette colori = campo->palette();
    colori.setColor(QPalette::Base, colore);
    colori.setColor(QPalette::Window, colore);
    campo->setPalette(colori);
    campo->setAutoFillBackground(true);
}

// Returns pointers to controls owned by the window through its layouts, so they are valid as long
// as finestra lives and must not be deleted through the result. The window should have no layout
// yet, since Qt refuses a second one.
ControlliQ_G_PROD costruisciControlliQ_G_PROD(QWidget* finestra) {
    ControlliQ_G_PROD c;
    // Header and products on the left; vessels in the middle; notes, seals and buttons on the
    // right; under the last two, the place of the seal annotation (wine) or of the DOP/IGP data
    // (oil), which the operation shows and hides.
    auto* principale = new QGridLayout(finestra);
    auto* sinistra = new QVBoxLayout;
    auto* centro = new QVBoxLayout;
    auto* destra = new QVBoxLayout;
    auto* annotazioni = new QGridLayout;
    // The left column spans both rows, while the annotation area takes the second row under the
    // middle and right columns. The columns are attached to the main grid before they are filled,
    // so each frame gets the window as parent as soon as it is added.
    principale->addLayout(sinistra, 0, 0, 2, 1);
    principale->addLayout(centro, 0, 1);
    principale->addLayout(destra, 0, 2);
    principale->addLayout(annotazioni, 1, 1, 1, 2);

    // Within a column the order of the calls is the order on screen, from top to bottom; moving a
    // call moves its frames.
    costruisciTestata(c, sinistra);
    costruisciPeriodo(c, sinistra);
    costruisciProdotti(c, sinistra);
    costruisciContenitori(c, centro);
    costruisciNote(c, destra);
    costruisciInvecchiamento(c, destra);
    costruisciContrassegni(c, destra, annotazioni);
    costruisciDop(c, annotazioni);
    costruisciCertificazione(c, destra);
    // The stretch keeps the frames at the top of each column when the window grows. On the right
    // it is added before the buttons, which pushes them to the foot of the column.
    sinistra->addStretch(1);
    centro->addStretch(1);
    destra->addStretch(1);
    costruisciPulsanti(c, destra);
    c.Ultima_riga = etichettaNominata(QStringLiteral("Ultima_riga"));
    // The company's text, along the whole foot of the window whatever its length.
    c.Ultima_riga->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    principale->addWidget(c.Ultima_riga, 2, 0, 1, 3);

    // Runs after all the builders because it reaches into boxes made by several of them.
    dimensionaCaselleCantina(c);
    // The load and unload notes start closed and the seal frame disabled; the DOP/IGP,
    // certification and batch controls were already closed where they were built.
    impostaApertura(*c.Nota[0], false);
    impostaApertura(*c.Nota[1], false);
    c.Frm_Imb->setEnabled(false);
    return c;
}
