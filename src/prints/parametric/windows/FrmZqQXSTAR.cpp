/*
 * Builds the print window, fills it and keeps its widgets and stato_ in step as options and
 * definitions change. costruisci creates the widgets and connects their signals, which Form_Load
 * needs in place before it fills the lists. Rules that move several fields work on a
 * SelezioniStampa: leggiSelezioni takes it from the widgets and applicaSelezioni writes it back,
 * with aperture_ holding the last one applied. Leggi_Lista_STAMPE fills the definition list and
 * applies record 007, after which Attiva_Stampa_Scelta applies the chosen definition. The modal
 * windows opened here run under a guard of regole_.
 */
#include "prints/parametric/windows/FrmZqQXSTAR.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/readers/LettureStampeParametriche.h"
#include "prints/parametric/windows/CampiStampeParametriche.h"
#include "prints/parametric/windows/Par_STAR.h"
#include "prints/parametric/windows/Par_Stam.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriStampeArticoli.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

using StampeParametriche::SelezioniStampa;

namespace {

const QString kTitoloFrmZqQXSTAR =
    QStringLiteral("Stampe Parametriche da Articoli e Movimenti di Magazzino");
const QString kCaptionSelezioniArticoli = QStringLiteral("Selezioni sugli Articoli ");
const QString kNessunaStampa =
    QStringLiteral("Non esistono stampe impostate. Segue l'input dei Parametri di Stampa");

// The special operations of Lav_Sel, by their number.
const QStringList kOperazioniParticolari = {
    QStringLiteral("-Operazioni Particolari-"),
    QStringLiteral("<1>=Ricalcola prezzo unitario su movimenti con prezzo=0"),
    QStringLiteral("<2>=Val.mov.apertura, se a prezzo=0, con <listino_ult_costo> in Q_Lutem.ini"),
    QStringLiteral("<3>=Valorizza Fornitore su articolo se non esiste e mov.con Cau.010-Acquisto"),
    QStringLiteral("<4>=Salva <Ult.Costo Acq.> su <Costo Standard> se <Costo Standard>=0"),
    QStringLiteral("<5>=Salva <Ult.Costo Acq.> su <Costo Standard> se <Costo Standard>=>0"),
    QStringLiteral("<6>=Valorizza mov.di Saldo Iniziale, se a prezzo=0, con <Costo_Standard>"),
    QStringLiteral("<7>=Salva Prezzo del mov.con Causale 001-Saldo In. su <Ult.Costo Acq.> se =0"),
    QStringLiteral("<8>=Forza Obsolescenza su articoli selezionati in base alla esistenza"),
};
// Also the index of "<8>" in kOperazioniParticolari: the caption at index 0 makes each operation's
// index equal its number. An entry inserted before it would break the match.
constexpr int kOperazioneObsolescenza = 8;

// A check box is explicitly enabled, whatever its frame.
bool apertoInSe(const QWidget* w) {
    // isEnabled() is also false for a box whose frame is disabled, while WA_ForceDisabled tells
    // only of the widget itself. With isEnabled(), a reading made while Altre_Sel3 is closed would
    // record the exclusion boxes as closed, and applicaSelezioni would then close them in their
    // own right.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

QGroupBox* corniceStampeParametriche(const QString& nome, const QString& titolo = QString()) {
    auto* c = new QGroupBox(titolo);
    c->setObjectName(nome);
    return c;
}

} // namespace

// An empty apriLista is replaced by the window's own list opener. direzione_ receives pannello_,
// so pannello_ has to be initialised before it; that order follows the members' declaration in the
// class, not this list.
FrmZqQXSTAR::FrmZqQXSTAR(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraFrmZqQXSTAR, .titolo = kTitoloFrmZqQXSTAR},
                       parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      pannello_(etichettaNominata(QStringLiteral("pannello"))),
      direzione_(*this, suite_.stampa, In_Caricamento_, {.pannello = pannello_}) {
    // Stands in the body because the building of the window uses direzione_ and pannello_, which
    // must exist by then.
    costruisciECarica();
}

// Creates the frames first and connects the rules last, because the latter attach to fields the
// former create. The frames' own methods also store the member pointers that the rest of the class
// uses without a null check.
void FrmZqQXSTAR::costruisci() {
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(costruisciScelta());
    sinistra->addWidget(costruisciArticoli());
    sinistra->addWidget(costruisciAltreSelezioni());
    auto* destra = new QVBoxLayout;
    destra->addWidget(costruisciEsercizio());
    destra->addWidget(costruisciOperazioni());
    destra->addWidget(costruisciMovimenti());
    destra->addWidget(costruisciRiferimenti());
    auto* basso = new QHBoxLayout;
    basso->addWidget(direzione_.cornice());
    basso->addWidget(direzione_.corniceStampante());
    basso->addWidget(costruisciDataStampa());
    auto* colonne = new QHBoxLayout;
    colonne->addLayout(sinistra);
    colonne->addLayout(destra);
    // The frames and labels are created without a parent. Installing this layout on the window
    // makes the window their parent, and so their owner, once they are placed in it.
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(colonne);
    principale->addLayout(basso);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    principale->addWidget(ultimaRiga_);
    pannello_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    principale->addWidget(pannello_);

    forExcel_ = casellaSpunta(QStringLiteral("For_Excel"), QStringLiteral("Formato Excel"));
    // The box is placed in row 1 of the grid that direzione_ built for its own frame, across three
    // columns, so it depends on that frame keeping a QGridLayout.
    if (auto* griglia = qobject_cast<QGridLayout*>(direzione_.cornice()->layout()))
        griglia->addWidget(forExcel_, 1, 0, 1, 3);
    connect(forExcel_, &QCheckBox::toggled, this, &FrmZqQXSTAR::For_Excel_Click);
    for (int i = 0; i < 3; ++i) {
        // A change of choice makes two buttons emit toggled, the one left and the one taken. Only
        // the latter passes the test, so dstampa_Click runs once, with the new index; i is
        // captured by value because the loop goes on.
        connect(direzione_.opzione(i), &QAbstractButton::toggled, this, [this, i](bool scelta) {
            if (scelta)
                dstampa_Click(i);
        });
    }
    // The separator is written as a decimal character code, "124" for '|' or "9" for the tab, so
    // three digits are enough.
    direzione_.sepCampo()->setMaxLength(3);

    // The descriptions a lookup shows are cut rather than widen the window.
    for (QLabel* descrizione : {dGruppo_, dSgruppo_, dCatVino_, dCatOlio_})
        adattaDescrizione(*descrizione, 25);
    adattaDescrizione(*dFornitore_, 40);
    riservaSpazio(*lavSel_);
    riservaSpazio(*nRec_[4]);

    // From here on a value set by code runs the same handlers as one set by the user, unless a
    // QSignalBlocker stops it. This matters for Form_Load, which fills the widgets after these
    // connections.
    collegaLookup();
    collegaRegoleArticoli();
    collegaRegoleMovimenti();
    collegaRegoleComandi();
}

QGroupBox* FrmZqQXSTAR::costruisciScelta() {
    auto* cornice = corniceStampeParametriche(QStringLiteral("Frm_Scelta_Stampa"),
                                              QStringLiteral("Scelta della stampa"));
    auto* riga = new QHBoxLayout(cornice);
    stampaSel_ = new QComboBox;
    stampaSel_->setObjectName(QStringLiteral("Stampa_Sel"));
    connect(stampaSel_, &QComboBox::currentIndexChanged, this, &FrmZqQXSTAR::Stampa_Sel_Click);
    auto* creaStampa = pulsante(QStringLiteral("Crea_Stampa"), QStringLiteral("Crea/Varia Stampe"),
                                QStringLiteral("Consente di Modificare o Creare nuove stampe."));
    connect(creaStampa, &QPushButton::clicked, this, &FrmZqQXSTAR::Crea_Stampa_Click);
    riga->addWidget(stampaSel_, 1);
    riga->addWidget(creaStampa);
    return cornice;
}

QGroupBox* FrmZqQXSTAR::costruisciArticoli() {
    frmSelezioni_ =
        corniceStampeParametriche(QStringLiteral("Frm_Selezioni"), kCaptionSelezioniArticoli);
    // Two methods fill this one grid: costruisciCodiciArticolo takes rows 0 to 5 and
    // costruisciIntervalloArticoli rows 6 to 10. A row added to the first has to push down those
    // of the second.
    auto* g = new QGridLayout(frmSelezioni_);
    costruisciCodiciArticolo(*g);
    costruisciIntervalloArticoli(*g);
    return frmSelezioni_;
}

void FrmZqQXSTAR::costruisciCodiciArticolo(QGridLayout& g) {
    // The boxes made with this helper are given length 0 and get their width from the table at the
    // end of costruisciIntervalloArticoli, so a new one needs an entry there to be sized like the
    // others.
    const auto testo = [](const QString& nome, int lunghezza, qint16 tipo,
                          const QString& suggerimento) {
        return casellaTesto(nome, lunghezza, tipo, suggerimento, {nullptr, QString(), false});
    };
    label2_ = etichettaNominata(QStringLiteral("Label2"), QStringLiteral("Gruppo/Sottogr."));
    gruppo_ =
        testo(QStringLiteral("Gruppo"), 0, TipoCampo::Testo, QStringLiteral("F6=Lista Gruppi"));
    sGruppo_ = testo(QStringLiteral("S_Gruppo"), 0, TipoCampo::Testo,
                     QStringLiteral("F6=Lista Sotto Gruppi"));
    dGruppo_ = etichettaNominata(QStringLiteral("D_Gruppo"));
    dSgruppo_ = etichettaNominata(QStringLiteral("D_Sgruppo"));
    gruppoEscluso_ = casellaSpunta(
        QStringLiteral("Gruppo_Escluso"), QStringLiteral("Escludi dalla stampa"),
        QStringLiteral("Se attivo esclude dalla stampa tutti gli articoli appartenenti al gruppo "
                       "selezionato"));
    g.addWidget(label2_, 0, 0);
    g.addWidget(gruppo_, 0, 1);
    g.addWidget(dGruppo_, 0, 2);
    g.addWidget(gruppoEscluso_, 0, 3);
    g.addWidget(sGruppo_, 1, 1);
    g.addWidget(dSgruppo_, 1, 2);

    label3_ = etichettaNominata(QStringLiteral("Label3"), QStringLiteral("Cod. Fornitore"));
    fornitore_ = testo(QStringLiteral("Fornitore"), 0, -1,
                       QStringLiteral("Codice del fornitore abituale dei prodotti  (F6=Lista- "
                                      "Filtra anche per ragione sociale) "));
    dFornitore_ = etichettaNominata(QStringLiteral("D_Fornitore"));
    g.addWidget(label3_, 2, 0);
    g.addWidget(fornitore_, 2, 1);
    g.addWidget(dFornitore_, 2, 2, 1, 2);

    // Caption, code, its description and the box that limits the print to the articles having one.
    const auto rigaFiltroArticoli = [&g](int riga, QLabel* didascalia, QLineEdit* codice,
                                         QLabel* descrizione, QCheckBox* solo) {
        g.addWidget(didascalia, riga, 0);
        g.addWidget(codice, riga, 1);
        g.addWidget(descrizione, riga, 2);
        g.addWidget(solo, riga, 3);
    };
    lbCatVino_ = etichettaNominata(QStringLiteral("Lb_Cat_Vino"), QStringLiteral("Categoria Vino"));
    catVino_ = testo(QStringLiteral("Cat_Vino"), 0, TipoCampo::Testo,
                     QStringLiteral("Categoria Produzione su q/ -  F6=Lista "));
    dCatVino_ = etichettaNominata(QStringLiteral("D_Cat_Vino"));
    soloArtConCatVino_ = casellaSpunta(
        QStringLiteral("Solo_Art_Con_CatVino"), QStringLiteral("Solo Art. con Cat.vino"),
        QStringLiteral("Se attivo, limita la stampa ai soli articoli che hanno la Categoria Vino"));
    rigaFiltroArticoli(3, lbCatVino_, catVino_, dCatVino_, soloArtConCatVino_);

    lbOriOlio_ = etichettaNominata(QStringLiteral("Lb_Ori_Olio"), QStringLiteral("Origine Olio"));
    catOlio_ = testo(QStringLiteral("Cat_Olio"), 0, TipoCampo::Testo,
                     QStringLiteral("Codice dell'Origine dell'Olio"));
    dCatOlio_ = etichettaNominata(QStringLiteral("D_Cat_Olio"));
    soloArtConOrigine_ = casellaSpunta(
        QStringLiteral("Solo_Art_Con_Origine"), QStringLiteral("Solo Art. con Origine"),
        QStringLiteral("Se attivo, limita la stampa ai soli articoli che hanno l'Origine "));
    rigaFiltroArticoli(4, lbOriOlio_, catOlio_, dCatOlio_, soloArtConOrigine_);
    // One limit at a time: ticking one box clears the other.
    for (auto [casella, altra] : {std::pair{soloArtConCatVino_, soloArtConOrigine_},
                                  std::pair{soloArtConOrigine_, soloArtConCatVino_}})
        connect(casella, &QCheckBox::toggled, this, [altra](bool spuntata) {
            // Clearing the other box makes it emit toggled(false), which this test drops, so the
            // two handlers do not call each other in turn. Both boxes may be off together.
            if (spuntata)
                altra->setChecked(false);
        });

    auto* lbFormato = etichettaNominata(QStringLiteral("Lb_Formato"), QStringLiteral("Formato"));
    lbFormato->setToolTip(QStringLiteral("Dimensione Pezzatura su q/"));
    dimPezzatura_ = testo(QStringLiteral("Dim_Pezzatura"), 0, TipoCampo::DecimaleConVirgola,
                          QStringLiteral(" F6=Lista dei formati movimentati nell'esercizio e "
                                         "deposito selezionati. <1>=Sfuso>"));
    formatoEscluso_ = casellaSpunta(QStringLiteral("Formato_Escluso"), QStringLiteral("Escludi "),
                                    QStringLiteral("Se attivo esclude dalla stampa tutti gli "
                                                   "articoli appartenenti al  formato indicato a "
                                                   "fianco"));
    g.addWidget(lbFormato, 5, 0);
    g.addWidget(dimPezzatura_, 5, 1);
    g.addWidget(formatoEscluso_, 5, 2);
}

void FrmZqQXSTAR::costruisciIntervalloArticoli(QGridLayout& g) {
    const std::array<QString, 2> etichetteCodice{QStringLiteral("Da Cod.Articolo"),
                                                 QStringLiteral("A   Cod.Articolo")};
    const std::array<QString, 2> suggerimentiCodice{
        QStringLiteral("Codice Articolo Iniziale <F6>=Lista"),
        QStringLiteral("Codice Articolo Finale <F6>=Lista")};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        lbCod_[k] =
            etichettaNominata(nomeConIndice(QStringLiteral("Lb_Cod"), i), etichetteCodice[k]);
        nRec_[k] = casellaTesto(nomeConIndice(QStringLiteral("N_Rec"), i), 25, TipoCampo::Testo,
                                suggerimentiCodice[k], {pannello_, QString(), false});
        g.addWidget(lbCod_[k], 6 + i, 0);
        g.addWidget(nRec_[k], 6 + i, 1, 1, 2);
    }
    // Elements 2 and 3 differ from the code range in length, type and caption, hence no loop.
    // nRec_ is complete only after costruisciOperazioni, which creates element 4.
    nRec_[2] = casellaTesto(QStringLiteral("N_Rec_2"), 10, TipoCampo::DecimaleConVirgola,
                            QStringLiteral("Contropartita Ricavo presente sull'articolo"),
                            {pannello_, QString(), false});
    nRec_[3] = casellaTesto(QStringLiteral("N_Rec_3"), 3, TipoCampo::Testo,
                            QStringLiteral("Seleziona solo gli articoli che hanno il listino "
                                           "impostato"),
                            {pannello_, QString(), false});
    label7_ = etichettaNominata(QStringLiteral("Label7"), QStringLiteral("Listino"));
    listinoEscluso_ =
        casellaSpunta(QStringLiteral("Listino_Escluso"), QStringLiteral("Escludi dalla stampa"),
                      QStringLiteral("Se attivo esclude dalla stampa tutti gli "
                                     "articoli appartenenti al listino selezionato"));
    g.addWidget(etichettaNominata(QStringLiteral("Label6"), QStringLiteral("Controp. Ricavo")), 8,
                0);
    g.addWidget(nRec_[2], 8, 1);
    g.addWidget(label7_, 9, 0);
    g.addWidget(nRec_[3], 9, 1);
    g.addWidget(listinoEscluso_, 9, 2);
    selSuCodArt_ = casellaTesto(QStringLiteral("Sel_Su_Cod_Art"), 0, TipoCampo::Testo,
                                QStringLiteral("Limita la stampa agli articoli che contengono i "
                                               "caratteri digitati nel Codice Articolo"),
                                {nullptr, QString(), false});
    g.addWidget(
        etichettaNominata(QStringLiteral("Label8"), QStringLiteral("Filtro su Codice Articolo")),
        10, 0);
    g.addWidget(selSuCodArt_, 10, 1, 1, 2);
    // Codes of known length: as wide as their longest value.
    const std::pair<QLineEdit*, int> larghezze[] = {
        {gruppo_, 3},   {sGruppo_, 3},      {fornitore_, 6},   {catVino_, 15},
        {catOlio_, 15}, {dimPezzatura_, 9}, {selSuCodArt_, 25}};
    for (const auto& [campo, caratteri] : larghezze)
        larghezzaInCaratteri(*campo, caratteri);
}

QGroupBox* FrmZqQXSTAR::costruisciAltreSelezioni() {
    auto* cornice = corniceStampeParametriche(QStringLiteral("Frm_Altre_Selezioni"),
                                              QStringLiteral("Altre Selezioni"));
    auto* g = new QGridLayout(cornice);
    stArtObso_ = casellaSpunta(QStringLiteral("St_Art_Obso"),
                               QStringLiteral("Stampa anche Articoli Obsoleti"));
    // Caption and hint are only the starting ones: applicaSelezioni replaces them with
    // didascaliaEscludi and suggerimentoEscludi of the selections it applies.
    escludiArtEs0_ =
        casellaSpunta(QStringLiteral("Escludi_Art_Es_0"), StampeParametriche::kEscludiEsistenzaZero,
                      StampeParametriche::kSuggerimentoEsistenzaZero);
    stQtaPezzatura_ = casellaSpunta(QStringLiteral("St_Qta_x_Pezzatura"),
                                    QStringLiteral("Stampa Quantità in Litri"));
    stAScelta_ = casellaSpunta(QStringLiteral("St_a_Scelta"), QStringLiteral("Richiedi Conferma"));
    ordXDesc_ = casellaSpunta(QStringLiteral("Ord_x_Desc"),
                              QStringLiteral("Ordina Articoli per Descrizione"));
    soloArtConFormato_ = casellaSpunta(QStringLiteral("St_solo_Art_Con_Formato"),
                                       QStringLiteral("Solo Art. con Formato"));
    g->addWidget(stArtObso_, 0, 0);
    g->addWidget(escludiArtEs0_, 0, 1);
    g->addWidget(stQtaPezzatura_, 1, 0);
    g->addWidget(stAScelta_, 1, 1);
    g->addWidget(ordXDesc_, 2, 0);
    g->addWidget(soloArtConFormato_, 2, 1);
    return cornice;
}

QGroupBox* FrmZqQXSTAR::costruisciEsercizio() {
    altreSel1_ = corniceStampeParametriche(QStringLiteral("Altre_Sel1"),
                                           QStringLiteral("Selezione Esercizio e Deposito "));
    auto* g = new QGridLayout(altreSel1_);
    annoSel_ =
        casellaTesto(QStringLiteral("Anno_Sel"), 4, TipoCampo::DecimaleConVirgola,
                     QStringLiteral("Esercizio finanziario da controllare"),
                     {pannello_, QStringLiteral("Esercizio sul quale eseguire la stampa"), false});
    annoSel_->installEventFilter(this);
    depositoSel_ = new QComboBox;
    depositoSel_->setObjectName(QStringLiteral("Deposito_Sel"));
    // The depot code is the first three characters of an entry, so an entry that begins with "001"
    // leaves "001" in stato_. The first entry added to the empty list becomes current and already
    // runs this.
    connect(depositoSel_, &QComboBox::currentIndexChanged, this,
            [this] { stato_.CodDepSel = depositoSel_->currentText().left(3); });
    okEsPre_ = casellaSpunta(QStringLiteral("Ok_Es_Pre"), QStringLiteral("Stampa Anche Esercizio"),
                             QStringLiteral("Se attivo, riporta su seconda riga anche le "
                                            "risultanze dell'es. precedente."));
    saldiDaMov_ = casellaSpunta(QStringLiteral("Saldi_Da_Mov"),
                                QStringLiteral("Saldi da lettura operazioni del periodo"),
                                QStringLiteral("Ricostruisce i dati contabili dalle lettura dei "
                                               "movimenti di Magazzino del periodo indicato"));
    // Runs on unticking too, because the period in stato_ has to be emptied when the balances no
    // longer come from the movements.
    connect(saldiDaMov_, &QCheckBox::toggled, this,
            [this] { cambiaSelezioni([this](SelezioniStampa& s) { Imposta_Date(stato_, s); }); });
    attFSpe_ = casellaSpunta(QStringLiteral("Att_F_Spe"), QString(),
                             QStringLiteral("Attiva funzioni particolari per aggiornamento dati su "
                                            "Articoli e Movimenti di Magazzino"));
    connect(attFSpe_, &QCheckBox::toggled, this, &FrmZqQXSTAR::Att_F_Spe_Click);
    g->addWidget(etichettaNominata(QStringLiteral("Lb_Anno"), QStringLiteral("Esercizio")), 0, 0);
    g->addWidget(annoSel_, 0, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Lb_Deposito"), QStringLiteral("Deposito")), 0,
                 2);
    g->addWidget(depositoSel_, 0, 3);
    g->addWidget(okEsPre_, 1, 0, 1, 2);
    g->addWidget(saldiDaMov_, 1, 2, 1, 2);
    g->addWidget(attFSpe_, 2, 0);
    return altreSel1_;
}

QGroupBox* FrmZqQXSTAR::costruisciOperazioni() {
    auto* cornice = corniceStampeParametriche(QStringLiteral("Frm_Operazioni"));
    auto* griglia = new QGridLayout(cornice);
    lavSel_ = new QComboBox;
    lavSel_->setObjectName(QStringLiteral("Lav_Sel"));
    // The operations' long texts show whole in the open list.
    lavSel_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lavSel_->setMinimumContentsLength(30);
    // Hidden until Att_F_Spe is ticked: Att_F_Spe_Click shows the list, and the choice made in it
    // shows the condition field beside it.
    lavSel_->setVisible(false);
    nRec_[4] =
        casellaTesto(QStringLiteral("N_Rec_4"), 9, TipoCampo::Testo,
                     QStringLiteral("Valore della esistenza o data : ammessi segni < = >  "
                                    "seguito dal valore numerico da 0 a 99 o segno <d> "
                                    "seguito da data nel formato ggmmaaaa"),
                     {pannello_, QStringLiteral("<, >, =, d (= data ultima vendita)"), false});
    nRec_[4]->setVisible(false);
    // The condition is used by operation 8 alone: index 8 shows its field, and every other index,
    // the caption at 0 included, hides it.
    connect(lavSel_, &QComboBox::currentIndexChanged, this,
            [this](int indice) { nRec_[4]->setVisible(indice == kOperazioneObsolescenza); });
    auto* cmdPar = pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri"),
                            QStringLiteral("Consente di accedere alla tabella dei dei parametri "
                                           "di stampa"));
    connect(cmdPar, &QPushButton::clicked, this, &FrmZqQXSTAR::Cmd_Par_Click);
    auto* cmdSceAzi = pulsante(QStringLiteral("Cmd_Sce_Azi"), QStringLiteral("&Azienda"),
                               QStringLiteral("Consente di Cambiare la azienda di lavoro"));
    connect(cmdSceAzi, &QPushButton::clicked, this, &FrmZqQXSTAR::Cmd_Sce_Azi_Click);
    griglia->addWidget(lavSel_, 0, 0, 1, 2);
    griglia->addWidget(nRec_[4], 0, 2);
    griglia->addWidget(cmdPar, 1, 0);
    griglia->addWidget(cmdSceAzi, 1, 1);
    return cornice;
}

QGroupBox* FrmZqQXSTAR::costruisciMovimenti() {
    altreSel2_ = corniceStampeParametriche(QStringLiteral("Altre_Sel2"),
                                           QStringLiteral("Selezioni su movimenti di magazzino"));
    auto* g = new QGridLayout(altreSel2_);
    const auto data = [this](const QString& nome) {
        auto* campo = new CampoData;
        campo->setObjectName(nome);
        campo->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(campo);
        return campo;
    };
    tData_ = data(QStringLiteral("TData"));
    tDataF_ = data(QStringLiteral("TDataF"));
    serieDoc_ = casellaTesto(QStringLiteral("Serie_Doc"), 3, TipoCampo::Testo,
                             QStringLiteral("Se impostato, esamina solo i movimenti della serie "
                                            "(parte alfanumerica del numero documento)"),
                             {pannello_,
                              QStringLiteral("Se impostata seleziona solo i documenti della serie "
                                             "impostata"),
                              true});
    statoDoc_ = casellaTesto(
        QStringLiteral("Stato_Doc"), 2, TipoCampo::Testo,
        QStringLiteral("Se impostato, esamina solo i movimenti nello stato "
                       "indicato:<D2>=Controllato <D4>=Confermato "
                       "<D5>=Sospeso"),
        {pannello_, QStringLiteral("Stato:<D2>=Controllato <D4>=Confermato <D5>=Sospeso"), false});
    ancheVal0_ =
        casellaSpunta(QStringLiteral("Anche_val_0"), QStringLiteral("Anche val.merce=0"),
                      QStringLiteral("Se attivo esamina anche i movimenti con valore della "
                                     "merce = a zero"));
    // Ticked from the start, so movements without a goods value are included until the user
    // unticks it. applicaSelezioni opens or closes this box but does not change its tick.
    ancheVal0_->setChecked(true);
    soloValMerceNegativa_ = casellaSpunta(
        QStringLiteral("Solo_Val_Merce_Negativa"), QStringLiteral("Solo val.merce neg."),
        QStringLiteral("Se attivo esamina solo i movimenti con valore merce negativa"));
    stampaMovMag_ = casellaSpunta(QStringLiteral("Stampa_Mov_Mag"),
                                  QStringLiteral("Stampa Dettaglio Movimenti di  Magazzino"),
                                  QStringLiteral("Se attivo stampa il dettaglio dei movimenti di "
                                                 "magazzino del periodo selezionato"));
    g->addWidget(etichettaNominata(QStringLiteral("Deposito_1"), QStringLiteral("Da Data ")), 0, 0);
    g->addWidget(tData_, 0, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Deposito_2"), QStringLiteral("A Data")), 0, 2);
    g->addWidget(tDataF_, 0, 3);
    g->addWidget(etichettaNominata(QStringLiteral("Label4"), QStringLiteral("Serie Doc.")), 1, 0);
    g->addWidget(serieDoc_, 1, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Label12"), QStringLiteral("Stato Doc.")), 1, 2);
    g->addWidget(statoDoc_, 1, 3);
    g->addWidget(ancheVal0_, 2, 0, 1, 2);
    g->addWidget(soloValMerceNegativa_, 2, 2, 1, 2);
    g->addWidget(stampaMovMag_, 3, 0, 1, 4);
    return altreSel2_;
}

QGroupBox* FrmZqQXSTAR::costruisciRiferimenti() {
    altreSel3_ = corniceStampeParametriche(QStringLiteral("Altre_Sel3"),
                                           QStringLiteral("Tratta Solo movimenti riferiti a:"));
    auto* g = new QGridLayout(altreSel3_);
    const QString suggerimentoCodice = QStringLiteral(
        "Codice della anagrafica da Ricercare (F6=Lista- Filtra anche per ragione sociale) ");
    const QString suggerimentoNome = QStringLiteral("Ragione Sociale del soggetto da Ricercare");
    const QString aiutoLista = QStringLiteral("<F6>=Lista Record");

    soloCliFor_ = casellaSpunta(
        QStringLiteral("Solo_Cli_For"), QStringLiteral("Cli/For."),
        QStringLiteral("Se attivo tratta soli i Movimenti riferiti a Clienti o Fornitori"));
    // The rule changes the selections and not the widgets: the party fields follow cliForAperto
    // when applicaSelezioni writes the selections back.
    connect(soloCliFor_, &QCheckBox::toggled, this,
            [this] { cambiaSelezioni([](SelezioniStampa& s) { Abilita_Sel_Cli_For(s); }); });
    tpCF_ = casellaTesto(QStringLiteral("Tp_CF"), 0, -1,
                         QStringLiteral("<C>=Solo Clienti <F>=Solo Fornitori  <>= Tutti"),
                         {pannello_, QStringLiteral("<C>=Clienti <F>=Fornitori <>=Tutti"), false});
    limitaDigitazione(tpCF_, 1);
    codiceCF_ = casellaTesto(QStringLiteral("Codice_CF"), 6, TipoCampo::Testo, suggerimentoCodice,
                             {pannello_, aiutoLista, false});
    raSoc_ = casellaTesto(QStringLiteral("Ra_Soc"), 60, -1, suggerimentoNome);
    g->addWidget(soloCliFor_, 0, 0);
    g->addWidget(tpCF_, 0, 1);
    g->addWidget(codiceCF_, 0, 2);
    g->addWidget(raSoc_, 0, 3, 1, 2);

    const std::array<QString, 2> etichette{QStringLiteral("Nazione"), QStringLiteral("Gruppo")};
    const std::array<QString, 2> suggerimenti{
        QStringLiteral("Codice della Nazione da Ricercare (F6=Lista) "),
        QStringLiteral("Codice del Gruppo Cli/For associato ai clienti (F6=Lista- Filtra anche per "
                       "ragione sociale) ")};
    const std::array<QString, 2> esclusioni{
        QStringLiteral("Se attivo esclude dalla stampa tutti i movimenti dei clienti appartenenti "
                       "alla nazione impostata"),
        QStringLiteral("Se attivo esclude dalla stampa tutti i movimenti dei clienti appartenenti "
                       "al Gruppo impostato")};
    const std::array<int, 2> lunghezze{3, 6};
    // Index 0 is the nation and 1 the party group. The four arrays above, codiceNaGr_,
    // naGrEsclusa_ and the matching arrays of SelezioniStampa all keep this order, which
    // leggiSelezioni and applicaSelezioni rely on.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        auto* etichetta = etichettaNominata(
            i == 0 ? QStringLiteral("Label10") : QStringLiteral("Label11"), etichette[k]);
        (i == 0 ? label10_ : label11_) = etichetta;
        codiceNaGr_[k] =
            casellaTesto(nomeConIndice(QStringLiteral("Codice_Na_Gr"), i), lunghezze[k],
                         TipoCampo::Testo, suggerimenti[k], {pannello_, aiutoLista, false});
        naGrEsclusa_[k] = casellaSpunta(nomeConIndice(QStringLiteral("Na_Gr_Esclusa"), i),
                                        QStringLiteral("Escludi dalla stampa"), esclusioni[k]);
        // Closed in its own right and not just through the frame, so apertoInSe reads it as closed
        // until applicaSelezioni opens it from esclusioneNaGrAperta.
        naGrEsclusa_[k]->setEnabled(false);
        g->addWidget(etichetta, 1 + i, 0);
        g->addWidget(codiceNaGr_[k], 1 + i, 1, 1, 2);
        g->addWidget(naGrEsclusa_[k], 1 + i, 3);
    }

    soloAgente_ = casellaSpunta(QStringLiteral("Solo_Agente"), QStringLiteral("Agente"));
    connect(soloAgente_, &QCheckBox::toggled, this,
            [this] { cambiaSelezioni([](SelezioniStampa& s) { Solo_Agente_Click(s); }); });
    tpAg_ = casellaTesto(QStringLiteral("Tp_Ag"), 0, -1,
                         QStringLiteral("<A>=Agente <C>=Capo Area <N>=Senza Agente"),
                         {pannello_,
                          QStringLiteral("<A>=Agente <C>=Capo area <N>Operazioni Senza "
                                         "Agente"),
                          false});
    limitaDigitazione(tpAg_, 1);
    codiceAg_ = casellaTesto(QStringLiteral("Codice_Ag"), 6, TipoCampo::Testo, suggerimentoCodice,
                             {pannello_, aiutoLista, false});
    raSocAg_ = casellaTesto(QStringLiteral("Ra_Soc_Ag"), 60, -1, suggerimentoNome);
    g->addWidget(soloAgente_, 3, 0);
    g->addWidget(tpAg_, 3, 1);
    g->addWidget(codiceAg_, 3, 2);
    g->addWidget(raSocAg_, 3, 3, 1, 2);

    soloDoc_ = casellaSpunta(QStringLiteral("Solo_Doc"), QStringLiteral("Solo Tipo Doc."),
                             QStringLiteral("Se attivo tratta solo la merce movimentata con il "
                                            "tipo documento selezionato"));
    docSel_ = new QComboBox;
    docSel_->setObjectName(QStringLiteral("Doc_Sel"));
    docSel_->setToolTip(QStringLiteral("Scegliere il tipo documento da esaminare"));
    connect(soloDoc_, &QCheckBox::toggled, this, [this](bool spuntata) {
        // The list is opened through docSelAperto and not with setEnabled here: applicaSelezioni
        // sets the list from that flag each time, so a direct change would be lost at the next
        // rule. The gift list below works in the same way with omaggiSelAperto.
        cambiaSelezioni([spuntata](SelezioniStampa& s) { s.docSelAperto = spuntata; });
    });
    soloOmaggi_ = casellaSpunta(QStringLiteral("Solo_Omaggi"), QStringLiteral("Omaggi"),
                                QStringLiteral("Se attivo tratta solo la merce ceduta in omaggio"));
    omaggiSel_ = new QComboBox;
    omaggiSel_->setObjectName(QStringLiteral("Omaggi_Sel"));
    omaggiSel_->setToolTip(QStringLiteral("Lista dei Tipi di Omaggio"));
    connect(soloOmaggi_, &QCheckBox::toggled, this, [this](bool spuntata) {
        cambiaSelezioni([spuntata](SelezioniStampa& s) { s.omaggiSelAperto = spuntata; });
    });
    g->addWidget(soloDoc_, 4, 0);
    g->addWidget(docSel_, 4, 1, 1, 4);
    g->addWidget(soloOmaggi_, 5, 0);
    g->addWidget(omaggiSel_, 5, 1, 1, 4);
    return altreSel3_;
}

QGroupBox* FrmZqQXSTAR::costruisciDataStampa() {
    auto* cornice = corniceStampeParametriche(QStringLiteral("Frm_Data_Stampa"),
                                              QStringLiteral("Data di Stampa"));
    auto* riga = new QHBoxLayout(cornice);
    dtStampa_ = new CampoData;
    dtStampa_->setObjectName(QStringLiteral("Dt_Stampa"));
    dtStampa_->setToolTip(QStringLiteral("D = Data del giorno"));
    CampoEvidenziato::installa(dtStampa_, {pannello_, QString(), false});
    cmdOK_ = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"), QString());
    connect(cmdOK_, &QPushButton::clicked, this, &FrmZqQXSTAR::CmdOK_Click);
    auto* fine = pulsanteFineLavoro(*this);
    fine->setToolTip(QStringLiteral("Consente di abbandonare il programma"));
    auto* aiuto = pulsanteManuale(*this, suite_, QStringLiteral("Q_QXSTAR.pdf"));
    aiuto->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    riga->addWidget(dtStampa_);
    riga->addWidget(cmdOK_);
    riga->addWidget(fine);
    riga->addWidget(aiuto);
    return cornice;
}

// The order counts. Record 007 is read before the definition list, because Leggi_Lista_STAMPE
// applies opzioni_ as soon as the list is filled. The chosen definition is activated last, when
// the year, the depot, the separator and the other lists already have their values. Failed reads
// of depots, gifts and document types are reported, and the opening goes on.
void FrmZqQXSTAR::Form_Load() {
    contesto_.impostaTipoLavoro(QStringLiteral("0"));
    direzione_.scegli()->setEnabled(true);
    direzione_.opzione(1)->setChecked(true);
    const ContestoHost h = host();
    // Set before the depots are added: the first entry overwrites it through the list's signal,
    // while with no depots no signal comes and "000" remains.
    stato_.CodDepSel = QStringLiteral("000");
    const auto lettiDepositi = StampeParametriche::Leggi_Lista_MG_DEPOSITI(h);
    if (lettiDepositi.errore())
        riporta(h, lettiDepositi.fallimento);
    const QStringList& depositi = lettiDepositi.valore;
    depositoSel_->addItems(depositi);
    if (!depositi.isEmpty())
        depositoSel_->setCurrentIndex(0);

    dtStampa_->setText(QDate::currentDate().toString(kFormatoDataGgMmAaaa));
    // From a date such as 05/03/2024 the last four characters give 2024, and the caption set next
    // from this field ends in 2023. The year therefore has to be in place before the caption.
    annoSel_->setText(dtStampa_->testoData().right(4));
    okEsPre_->setText(StampeParametriche::didascaliaEsercizioPrecedente(annoSel_->text()));
    // As many asterisks as the field is wide: larghezzaInCaratteri gives it 25 characters.
    selSuCodArt_->setText(QString(25, u'*'));
    for (QCheckBox* c : {gruppoEscluso_, listinoEscluso_, formatoEscluso_})
        c->setEnabled(false);
    impostaApertura(*sGruppo_, false);

    leggiRecord007();

    // The field shows the code and stato_ holds the character: 124 is '|'. The two are set by hand
    // together because For_Excel_Click, which keeps them in step later, runs only when its box
    // changes.
    direzione_.sepCampo()->setText(QStringLiteral("124"));
    stato_.Separatore_Campo = QChar(u'|');
    impostaApertura(*direzione_.sepCampo(), false);
    // Said explicitly because dstampa_Click closes this box only if ticking option 1 above really
    // changed that button.
    forExcel_->setEnabled(false);
    tpCF_->clear();
    tpAg_->setText(QStringLiteral("A"));

    // False means that the parameters window was shown and the list is still empty or could not be
    // read again. caricata_ then records that loading did not succeed, and the remaining fields
    // are not filled. A table unreadable at the first attempt gives true, and loading goes on with
    // an empty list.
    if (!Leggi_Lista_STAMPE()) {
        caricata_ = false;
        return;
    }
    const auto omaggi = StampeParametriche::Leggi_Lista_Tipi_Omaggi(h);
    if (omaggi.errore())
        riporta(h, omaggi.fallimento);
    omaggiSel_->addItems(omaggi.valore);
    omaggiSel_->setCurrentIndex(0);
    // applicaSelezioni opens and closes these same six widgets from its flags. Closing them here
    // counts when the definition list is empty, since no definition is then activated at the end
    // of the method.
    for (QWidget* w :
         std::initializer_list<QWidget*>{codiceCF_, codiceAg_, tpCF_, tpAg_, omaggiSel_, docSel_})
        w->setEnabled(false);
    StampeParametriche::Azzera_Variabili(stato_);
    pannello_->clear();
    direzione_.mostraStampante();
    ultimaRiga_->setText(suite_.Testo_Azienda);

    stato_.Lis_Ult_Costo = Leggi_Chiave_Ini(QStringLiteral("Listino_Ult_Costo"), QString(),
                                            kSezioneAmbiente, suite_.fileImpostazioni);
    // The text is added to the title the frame already has, so running this twice would show the
    // price list twice.
    if (!stato_.Lis_Ult_Costo.isEmpty())
        frmSelezioni_->setTitle(frmSelezioni_->title() +
                                QStringLiteral(" - Listino Ultimo Costo =") + stato_.Lis_Ult_Costo);
    // A key without a numeric value counts as 0.
    stato_.Ricavo_Perc_Margine =
        chiaveNumerica(Leggi_Chiave_Ini(QStringLiteral("Ricavo_da_Perc_Margine"), QString(),
                                        kSezioneAmbiente, suite_.fileImpostazioni))
            .value_or(0);
    const auto lettiDocumenti = StampeParametriche::Leggi_Lista_MG_TIPODOC(h);
    if (lettiDocumenti.errore())
        riporta(h, lettiDocumenti.fallimento);
    const QStringList& documenti = lettiDocumenti.valore;
    docSel_->addItems(documenti);
    if (!documenti.isEmpty())
        docSel_->setCurrentIndex(0);
    lavSel_->addItems(kOperazioniParticolari);
    lavSel_->setCurrentIndex(0);
    // Leggi_Lista_STAMPE fills the list and sets its index with signals blocked, so the definition
    // has to be activated by hand. The index is -1 when the list could not be read.
    if (stampaSel_->currentIndex() >= 0)
        Attiva_Stampa_Scelta();
}

bool FrmZqQXSTAR::mostraPar_STAR() {
    Apertura apertura;
    apertura.Tipo_Lavoro = QStringLiteral("0");
    // The guard needs a name: as an unnamed temporary it would end at this line, before the modal
    // window opens. It is released on return, and the callers below then read record 007 again
    // instead of using the result.
    const auto guardia = regole_.guardia();
    return contesto_.finestre().apriModale(kFinestraPar_STAR, apertura, this).has_value();
}

// Sets opzioni_ on every path: to the record's values when it is found, otherwise to a default
// ParametriStampeArticoli. A record missing at the first reading is created empty, shown in
// Par_STAR for input and read once more; there is no further attempt.
void FrmZqQXSTAR::leggiRecord007() {
    ContestoSuite suite = contestoSuite(host());
    auto lettura = leggiParametriStampeArticoli(suite);
    if (lettura.esito == Esito::kNonTrovato) {
        riporta(suite, Fallimento::seErrore(kRoutineCreaRecVuoto,
                                            Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                suite.azienda, kRecordStampeArticoli)));
        mostraPar_STAR();
        lettura = leggiParametriStampeArticoli(suite);
    }
    // Looks at the last reading made, so this covers a failure of the first one as well as of the
    // one repeated after Par_STAR.
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // Still missing: the options of an empty record.
    opzioni_ = lettura.esito == Esito::kTrovato ? lettura.valore : ParametriStampeArticoli{};
}

// Returns false only when, after the parameters window, there is still no definition or the list
// cannot be read again; Form_Load then gives up loading and the buttons' handlers close the
// window. A failure of the first reading gives true with an empty list, so callers have to test
// currentIndex() before they activate a definition.
bool FrmZqQXSTAR::Leggi_Lista_STAMPE() {
    const auto carica = [this] {
        // clear, addItems and setCurrentIndex would each make the list emit currentIndexChanged,
        // and Stampa_Sel_Click would activate definitions halfway through the refill. The caller
        // activates the final one once.
        const QSignalBlocker blocco(stampaSel_);
        stato_.Carica_Stampe = 1;
        stampaSel_->clear();
        const auto nomi =
            Leggi_Lista_XX_PAR_STAMPE(suite_.connessioni.azienda(), kFamigliaStampeArticoli);
        if (nomi.errore()) {
            const auto guardia = regole_.guardia();
            suite_.dialoghi.critico(
                QStringLiteral("La tabella <XX_PAR_STAMPE> non Esiste. Per crearla è opportuno "
                               "passare per la funzione Scelta Azienda del Menu Tabelle. Errore "
                               "nella Sub Leggi_Lista_STAMPE :") +
                kACapo + nomi.fallimento.errore.numero + u'-' + nomi.fallimento.errore.descrizione);
        }
        stampaSel_->addItems(nomi.valore);
        if (stampaSel_->count() > 0)
            stampaSel_->setCurrentIndex(0);
        stato_.Carica_Stampe = 0;
        return !nomi.errore();
    };
    // A table that cannot be read was reported: the list stays empty, and no options.
    if (!carica())
        return true;
    if (stampaSel_->count() == 0) {
        {
            // The inner block ends this guard as soon as the message is closed; mostraPar_STAR
            // takes one of its own.
            const auto guardia = regole_.guardia();
            suite_.dialoghi.informazione(kNessunaStampa, windowTitle());
        }
        mostraPar_STAR();
        // Par_STAR may have changed the options, so they are read again before applicaRecord007
        // uses them below.
        leggiRecord007();
        if (!carica() || stampaSel_->count() == 0)
            return false;
    }
    // Reached only with at least one definition in the list, so the count passed on to the options
    // is never 0.
    applicaRecord007();
    return true;
}

// Moves the options of record 007 into stato_, the selections and the choice in the list.
// applicaOpzioniStampe changes the copy s and returns the index to choose; that index is set with
// signals blocked, so Stampa_Sel_Click does not activate the definition before the selections
// reach the widgets.
void FrmZqQXSTAR::applicaRecord007() {
    // The definition chosen here is applied by the caller, after the options.
    SelezioniStampa s = leggiSelezioni();
    const int scelta =
        StampeParametriche::applicaOpzioniStampe(stato_, s, opzioni_, stampaSel_->count());
    {
        const QSignalBlocker blocco(stampaSel_);
        stampaSel_->setCurrentIndex(scelta);
    }
    applicaSelezioni(s);
    // leggiSelezioni reads the group but applicaSelezioni does not write it, so its field is set
    // here. A group that is present goes through regole_, keyed by the field's object name, and an
    // empty one just clears the field.
    if (s.Gruppo.isEmpty()) {
        gruppo_->clear();
    } else {
        // Checked as a typed group: its description, the subgroup and the exclusion open.
        EsitoRegola gruppo;
        gruppo.valori.insert(gruppo_->objectName(), s.Gruppo);
        gruppo.proposti << gruppo_->objectName();
        regole_.applica(gruppo);
    }
}

// Carica_Stampe is 1 while the list is refilled and while Crea_Stampa_Click activates a definition
// itself; a change of index in those moments starts nothing.
void FrmZqQXSTAR::Stampa_Sel_Click() {
    if (stato_.Carica_Stampe == 0)
        Attiva_Stampa_Scelta();
}

// Reads the definition named by the list's current text and applies it to stato_ and to the
// selections. Callers make sure first that an entry is chosen. After a failed read the failure is
// reported and the value that came with it is applied.
void FrmZqQXSTAR::Attiva_Stampa_Scelta() {
    ContestoSuite suite = contestoSuite(host());
    const Lettura<DefinizioneStampa> letta =
        leggiDefinizioneStampa(suite, kFamigliaStampeArticoli, stampaSel_->currentText());
    if (letta.errore())
        riporta(suite, letta.fallimento);
    const DefinizioneStampa& definizione = letta.valore;
    // definizione is captured by reference and lives in letta, so the rule has to run before this
    // method returns. The namespace is written out because the plain name would find this member
    // function first.
    cambiaSelezioni([this, &definizione](SelezioniStampa& s) {
        StampeParametriche::Attiva_Stampa_Scelta(stato_, s, definizione);
    });
}

SelezioniStampa FrmZqQXSTAR::leggiSelezioni() const {
    // Starts from the last applied selections because flags such as movimentiAperti, cliForAperto
    // and docSelAperto are not read from any widget. Starting from a new SelezioniStampa would
    // lose them, and the next applicaSelezioni would open or close the wrong fields.
    SelezioniStampa s = aperture_;
    s.Saldi_Da_Mov = saldiDaMov_->isChecked();
    s.Stampa_Mov_Mag = stampaMovMag_->isChecked();
    s.Solo_Val_Merce_Negativa = soloValMerceNegativa_->isChecked();
    s.Solo_Cli_For = soloCliFor_->isChecked();
    s.Solo_Agente = soloAgente_->isChecked();
    s.Escludi_Art_Es_0 = escludiArtEs0_->isChecked();
    s.Ok_Es_Pre = okEsPre_->isChecked();
    s.St_Art_Obso = stArtObso_->isChecked();
    s.St_Qta_x_Pezzatura = stQtaPezzatura_->isChecked();
    s.Solo_Art_Con_CatVino = soloArtConCatVino_->isChecked();
    s.St_a_Scelta = stAScelta_->isChecked();
    s.Ord_x_Desc = ordXDesc_->isChecked();
    s.Gruppo = gruppo_->text();
    // Caption and hint travel with the selections because applicaSelezioni writes them back: a
    // rule that does not deal with them returns them unchanged.
    s.didascaliaEscludi = escludiArtEs0_->text();
    s.suggerimentoEscludi = escludiArtEs0_->toolTip();
    s.Anno_Sel = annoSel_->text();
    s.TData = tData_->testoData();
    s.TDataF = tDataF_->testoData();
    s.Tp_CF = tpCF_->text();
    s.Codice_CF = codiceCF_->text();
    s.Ra_Soc = raSoc_->text();
    for (size_t i = 0; i < 2; ++i) {
        s.Codice_Na_Gr[i] = codiceNaGr_[i]->text();
        s.Na_Gr_Esclusa[i] = naGrEsclusa_[i]->isChecked();
        s.esclusioneNaGrAperta[i] = apertoInSe(naGrEsclusa_[i]);
    }
    s.Codice_Ag = codiceAg_->text();
    s.Ra_Soc_Ag = raSocAg_->text();
    s.Serie_Doc = serieDoc_->text();
    s.Stato_Doc = statoDoc_->text();
    return s;
}

void FrmZqQXSTAR::applicaSelezioni(const SelezioniStampa& s) {
    // Kept whole as the starting point of the next leggiSelezioni, which takes the open and closed
    // flags from here.
    aperture_ = s;
    // Signals are blocked because the handlers of Saldi_Da_Mov, Solo_Cli_For and Solo_Agente
    // change the selections again: setting those boxes here would start a new rule while this one
    // is still being written back.
    const auto spunta = [](QCheckBox* casella, bool valore) {
        const QSignalBlocker blocco(casella);
        casella->setChecked(valore);
    };
    spunta(saldiDaMov_, s.Saldi_Da_Mov);
    spunta(stampaMovMag_, s.Stampa_Mov_Mag);
    spunta(soloValMerceNegativa_, s.Solo_Val_Merce_Negativa);
    spunta(soloCliFor_, s.Solo_Cli_For);
    spunta(soloAgente_, s.Solo_Agente);
    spunta(escludiArtEs0_, s.Escludi_Art_Es_0);
    spunta(okEsPre_, s.Ok_Es_Pre);
    spunta(stArtObso_, s.St_Art_Obso);
    spunta(stQtaPezzatura_, s.St_Qta_x_Pezzatura);
    spunta(stAScelta_, s.St_a_Scelta);
    spunta(ordXDesc_, s.Ord_x_Desc);
    // Its own click unticks the origin box.
    soloArtConCatVino_->setChecked(s.Solo_Art_Con_CatVino);
    escludiArtEs0_->setText(s.didascaliaEscludi);
    escludiArtEs0_->setToolTip(s.suggerimentoEscludi);
    if (tData_->testoData() != s.TData)
        tData_->setText(s.TData);
    if (tDataF_->testoData() != s.TDataF)
        tDataF_->setText(s.TDataF);
    tpCF_->setText(s.Tp_CF);
    codiceCF_->setText(s.Codice_CF);
    raSoc_->setText(s.Ra_Soc);
    for (size_t i = 0; i < 2; ++i) {
        codiceNaGr_[i]->setText(s.Codice_Na_Gr[i]);
        naGrEsclusa_[i]->setChecked(s.Na_Gr_Esclusa[i]);
        // Works even while Altre_Sel3 is disabled: Qt keeps the box's own state, shows it as
        // disabled along with its frame, and lets it take effect when the frame opens.
        naGrEsclusa_[i]->setEnabled(s.esclusioneNaGrAperta[i]);
    }
    codiceAg_->setText(s.Codice_Ag);
    raSocAg_->setText(s.Ra_Soc_Ag);
    serieDoc_->setText(s.Serie_Doc);
    statoDoc_->setText(s.Stato_Doc);

    for (QWidget* w : std::initializer_list<QWidget*>{tData_, tDataF_, serieDoc_, statoDoc_})
        impostaApertura(*w, s.movimentiAperti);
    for (QWidget* w : std::initializer_list<QWidget*>{stampaMovMag_, soloValMerceNegativa_,
                                                      ancheVal0_, altreSel3_, soloCliFor_,
                                                      soloOmaggi_, soloDoc_, soloAgente_})
        w->setEnabled(s.movimentiAperti);
    // These fields sit in Altre_Sel3, which was opened or closed just above. With movimentiAperti
    // false the disabled frame keeps them closed even when cliForAperto is true, and the same
    // holds for the agent, document and gift flags below.
    for (QWidget* w : std::initializer_list<QWidget*>{codiceCF_, tpCF_, codiceNaGr_[0],
                                                      codiceNaGr_[1], label10_, label11_})
        w->setEnabled(s.cliForAperto);
    tpAg_->setEnabled(s.agenteAperto);
    // Type "N" asks for operations without an agent, so there is no code to type. The type is read
    // from its field because the selections do not carry it.
    codiceAg_->setEnabled(s.agenteAperto && tpAg_->text() != QStringLiteral("N"));
    docSel_->setEnabled(s.docSelAperto);
    omaggiSel_->setEnabled(s.omaggiSelAperto);
    // Altre_Sel2 contains the movement fields, so with altreSelAperte false they are closed
    // whatever movimentiAperti says. Ok_Es_Pre is set along with its frame, which leaves it closed
    // in its own right too.
    for (QWidget* w : std::initializer_list<QWidget*>{altreSel1_, altreSel2_, okEsPre_})
        w->setEnabled(s.altreSelAperte);
}

// The Excel format separates the fields with the tab, character 9, and the plain one with '|',
// character 124. The field's text and stato_.Separatore_Campo have to change together, and the
// field is closed while the box is ticked so that the tab stays.
void FrmZqQXSTAR::For_Excel_Click(bool spuntata) {
    direzione_.sepCampo()->setText(spuntata ? QStringLiteral("9") : QStringLiteral("124"));
    impostaApertura(*direzione_.sepCampo(), !spuntata);
    stato_.Separatore_Campo = QChar(spuntata ? 9 : 124);
}

// Only output option 2 allows the Excel format, and there the box is merely made available: the
// separator stays as it is until the box is ticked or unticked.
void FrmZqQXSTAR::dstampa_Click(int indice) {
    if (indice == 2) {
        forExcel_->setEnabled(true);
        return;
    }
    // Has to come before the separator is closed: unticking a ticked box runs For_Excel_Click,
    // which puts "124" back and opens the field. In the opposite order the field would be left
    // open.
    forExcel_->setChecked(false);
    forExcel_->setEnabled(false);
    impostaApertura(*direzione_.sepCampo(), false);
}

void FrmZqQXSTAR::Att_F_Spe_Click(bool spuntata) {
    lavSel_->setVisible(spuntata);
    if (spuntata)
        return;
    // Going back to the caption keeps a hidden list from leaving an operation chosen. The
    // condition field is hidden explicitly as well, because the list signals nothing when it is
    // already at 0, and its text is cleared so that no old condition comes back with it.
    lavSel_->setCurrentIndex(0);
    nRec_[4]->setVisible(false);
    nRec_[4]->clear();
}

void FrmZqQXSTAR::Cmd_Par_Click() {
    // Held to the end of the method, so it also covers the reading of record 007 and of the list.
    // mostraPar_STAR and the messages of Leggi_Lista_STAMPE take their own while this one is
    // active, so guards have to be able to overlap.
    const auto guardia = regole_.guardia();
    mostraPar_STAR();
    leggiRecord007();
    // Without any definition the window has nothing to print and closes. close() does not leave
    // the method, hence the return before the activation.
    if (!Leggi_Lista_STAMPE()) {
        close();
        return;
    }
    if (stampaSel_->currentIndex() >= 0)
        Attiva_Stampa_Scelta();
}

void FrmZqQXSTAR::Crea_Stampa_Click() {
    const auto guardia = regole_.guardia();
    // Taken before the modal window opens, because the refill moves the list to the entry chosen
    // by record 007. A value of -1 means an empty list: there is no definition to change, and the
    // parameters window opens instead.
    const int posizione = stampaSel_->currentIndex();
    if (posizione >= 0) {
        Apertura apertura;
        apertura.Tipo_Lavoro = QStringLiteral("0");
        apertura.Filtro_Lista = stampaSel_->currentText();
        contesto_.finestre().apriModale(kFinestraPar_Stam, apertura, this);
    } else {
        mostraPar_STAR();
    }
    leggiRecord007();
    if (!Leggi_Lista_STAMPE()) {
        close();
        return;
    }
    if (stampaSel_->currentIndex() < 0)
        return;
    // Returns to the entry that was chosen, if the list still reaches it. With position 3 and
    // three definitions left, the last index is 2, so the test fails and the choice made by
    // applicaRecord007 stands. Signals are blocked because the activation follows below.
    if (posizione >= 0 && posizione < stampaSel_->count()) {
        const QSignalBlocker blocco(stampaSel_);
        stampaSel_->setCurrentIndex(posizione);
    }
    // The call below is direct and does not look at the flag; raising it only keeps
    // Stampa_Sel_Click from starting a second activation while the first is under way.
    stato_.Carica_Stampe = 1;
    Attiva_Stampa_Scelta();
    stato_.Carica_Stampe = 0;
}

// The inner block limits the guard to the time the modal window is open; the line at the bottom is
// written after its release.
void FrmZqQXSTAR::Cmd_Sce_Azi_Click() {
    {
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraCambioAzienda, Apertura{}, this);
    }
    // Written whatever the outcome of the window, since its result is not looked at: if nothing
    // was changed, suite_ still holds the same company.
    ultimaRiga_->setText(QStringLiteral("Azienda:") + suite_.parametri.Azienda_Sel +
                         QStringLiteral(" - ") + suite_.Testo_Azienda);
}
