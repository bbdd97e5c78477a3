/*
 * Builds the window of the milling workbench and joins its controls to the logic in banco_, which
 * works on a panel model rather than on the widgets. The constructor sets mode and title, creates
 * the controls, then loads depots, document types, dates and parameters. From then on leggi copies
 * the widgets into the panel, the logic changes the panel, and mostra writes it back, so a handler
 * that calls the logic before leggi works on stale text. Leaving a control goes through the rules
 * in regole_, and the handlers of the list and buttons hold a guard from it. Results name the
 * control to focus by its object name, which makes those names part of the contract.
 */
#include "milling/workbench/FrmGDDT.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/EtichettaCliccabile.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/Manuali.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/RichiestaQ_TB_REC.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Articoli.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "lookup/LineaLista.h"
#include "milling/generation/LavorazioneMolitura.h"
#include "milling/parameters/PAR_RMOL.h"
#include "milling/workbench/Frm_Temp.h"
#include "milling/workbench/ModelloListaDoc.h"
#include "milling/workbench/ParametriBanco.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Lines the list of the loads shows; digits of a quantity box with no length of its own.
constexpr int kRigheListaDoc = 7;
// Sets only the visible width of the box: a decimal field whose length resolves to 0 gets no
// maximum length, so longer numbers can still be typed.
constexpr int kCifreQuantitaGDDT = 12;

// Used for any mode other than 1. The same text goes into finestra.titolo, which the logic uses as
// the title of its messages.
const QString kTitoloGestione =
    QStringLiteral("Gestione della Attività di Molitura con Generazione dei Movimenti di "
                   "Carico/Scarico e DDT di Reso");
const QString kTitoloFatturazione =
    QStringLiteral("Fatturazione della Molitura ai Soci per Olive Conferite");
// The check box swaps between these two captions when toggled, so the text tells which search a
// click on the search button would run.
const QString kSoloNonElaborati = QStringLiteral("Ricerca solo Documenti non Elaborati");
const QString kAncheElaborati = QStringLiteral("Ricerca anche Documenti Elaborati");

// Fields that receive a selected 0 when a key is pressed while they are empty, see eventFilter:
// the oil, the percentages and quantities of pomace and water, the oil taken in charge and the
// kilos for the second tank.
constexpr int kSaltaDaVuoto[] = {0, 1, 2, 3, 4, 9, 28};

// The logic returns names of this form as the next focus and fuoco looks them up with findChild,
// so the pattern must stay the same on both sides: 35 gives Molitura_35.
QString nomeCampo(int i) {
    return QStringLiteral("Molitura_%1").arg(i);
}

// Chooses the key filter of a field in nuovoCampo, and together with a length of 0 its fixed
// width. Document numbers 18-21 and 32, the time 39 and the packages 40 pass through the same
// filter as the quantities.
bool decimale(int i) {
    return (i >= 0 && i <= 9) || (i >= 18 && i <= 21) || i == 28 || i == 32 || i == 34 || i == 36 ||
           i == 39 || i == 40;
}

// Text for the status line, handed to CampoEvidenziato with the status label. For field 39
// eventFilter writes it itself, since that field is left out of CampoEvidenziato. An empty result
// means the field has no help.
QString aiuto(int i) {
    if (i == 0)
        return QStringLiteral("<F6>=Calcolo Resa in base alla % predefinita");
    if (i == 9)
        return QStringLiteral("Olio preso in carico dal Frantoio <F6>=Tutto");
    if ((i >= 10 && i <= 17) || i == 30 || i == 31)
        return QStringLiteral("<F6>=Lista dei Codici Ammessi in Input");
    if (i == 26 || i == 27 || i == 29)
        return QStringLiteral(
            "<F6>=lista Cisterne/Silos di Stoccaggio <F8>=Caricamento/Variazione");
    switch (i) {
    case 28:
        return QStringLiteral("Kg di Olio da inserire nella 2^ Cisterna");
    case 35:
        return QStringLiteral(
            "<F6>=Lista Clienti/Fornitori (Anche con parte della ragione sociale)");
    case 36:
        return QStringLiteral("Prezzo al Kg della molitura");
    case 39:
        return QStringLiteral("Ora della lavorazione espressa in hhmm");
    case 40:
        return QStringLiteral("Numero di colli sul documento di lavorazione");
    case 41:
        return QStringLiteral("aspetto dei Beni Es. Fusti");
    default:
        return {};
    }
}

// Tooltip set once when the field is created. The temperature fields 5-8 have none here because
// mostra takes theirs from the panel, where the descriptions can change.
QString suggerimento(int i) {
    switch (i) {
    case 0:
        return QStringLiteral("Quantità di Olio Prodotto <F6>= Cacolo resa presunta");
    case 1:
        return QStringLiteral("% di Sansa da Calcolare");
    case 3:
        return QStringLiteral("% di Acqua da Calcolare");
    case 4:
        return QStringLiteral("Quantità di Acqua di Vegetagione Podotta");
    case 9:
        return QStringLiteral("Quantità di Olio presa in carico dal Frantoio <F6>=Tutta");
    case 26:
        return QStringLiteral("1^ Cisterna di Stoccaggio <F6>=Lista <F8>=Caricamento/Variazione");
    case 27:
        return QStringLiteral("2^ Cisterna di Stoccaggio <F6>=Lista <F8>=Caricamento/Variazione");
    case 28:
        return QStringLiteral("Quantità di olio da destinare alla 2^ Cisterna ");
    case 29:
        return QStringLiteral("Cisterna di Stoccaggio <F6>=Lista <F8>=Caricamento/Variazione");
    case 34:
        return QStringLiteral("Acido Oleico per 100 g ");
    case 35:
        return QStringLiteral("Limita la ricerca alle operazioni riferite alla anagrafica scelta");
    case 36:
        return QStringLiteral("Prezzo della Molitura al Kg");
    case 37:
        return QStringLiteral("Quantità di olio da destinare alla 1^ Cisterna ");
    case 39:
        return QStringLiteral("Ora della Molitura nei formato hhmm");
    case 40:
        return QStringLiteral("Numero di colli per il reso dell'Olio");
    case 41:
        return QStringLiteral("Aspetto dei beni");
    default:
        return {};
    }
}

// Default maximum length, asked for only when the caller of nuovoCampo gives none. 0 means no
// limit, as for the oil in field 0; the party in field 35 is not in this table and gets its 30
// characters from the call.
int lunghezzaCampoGDDT(int i) {
    if ((i >= 10 && i <= 17) || i == 30 || i == 31)
        return 15;
    if (i >= 18 && i <= 21)
        return 7;
    if ((i >= 22 && i <= 25) || i == 33)
        return 3;
    if (i == 26 || i == 27 || i == 29)
        return 12;
    if ((i >= 5 && i <= 8) || i == 39)
        return 5;
    if (i == 32)
        return 7;
    if (i == 40)
        return 4;
    if (i == 41)
        return 15;
    return 0;
}

// A date box shows a placeholder when empty while the panel holds an empty string. Both leggi and
// mostra go through here, so an empty date compares equal on the two sides.
QString dataVuota(const QString& testo) {
    return testo == CampoData::kVuota ? QString() : testo;
}

} // namespace

// An empty apriLista is replaced by the window's own list opener. That opener is built from
// contesto_, so contesto_ has to be declared before apriLista_ in the class: members are
// initialised in declaration order, not in the order written here.
FrmGDDT::FrmGDDT(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto.stato().dialoghi) {
    setObjectName(kFinestraFrmGDDT);
    // Closing destroys the object, so the window must be created with new, and a pointer kept by a
    // caller is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    banco_.finestra.variante = contesto.variante();
    banco_.finestra.titolo = banco_.finestra.variante == 1 ? kTitoloFatturazione : kTitoloGestione;
    // Gives the logic a way to open a lookup list without knowing the window; the list gets this
    // window as its parent. The lambda holds this, so the function must not be kept beyond the
    // window's life.
    banco_.finestra.lista = [this](const RichiestaLista& r) {
        return apriLista_(r, this);
    };
    setWindowTitle(banco_.finestra.titolo);
    costruisci();
    // Has to come after costruisci, because it writes straight into the combo boxes, date fields
    // and labels created there.
    Form_Load();
}

FrmGDDT::~FrmGDDT() = default;

// The context is built again at each call instead of being kept in a member, so a handler works
// with what contesto_ gives at that moment.
ContestoHost FrmGDDT::host() const {
    return contestoHost(contesto_);
}

// The label starts as a child of the window; adding it to the layout of a group box moves it under
// that box. findChild searches the whole tree, so the name is found in either place.
QLabel* FrmGDDT::etichetta(const QString& nome, const QString& testo, const QString& aiutoTesto) {
    auto* l = new QLabel(testo, this);
    l->setObjectName(nome);
    if (!aiutoTesto.isEmpty())
        l->setToolTip(aiutoTesto);
    return l;
}

// Creates field i, sets its length, width, tooltip and key filter, and registers its leave rule.
// Call it once per index: a second call would replace the pointer in mol_ and leave two widgets
// with one name. A text set from the panel that exceeds the maximum length is cut by QLineEdit,
// and the next leggi would carry the cut text back.
QLineEdit* FrmGDDT::nuovoCampo(int i, int lunghezzaMassima) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nomeCampo(i));
    const int massimo = lunghezzaMassima > 0 ? lunghezzaMassima : lunghezzaCampoGDDT(i);
    if (massimo > 0)
        c->setMaxLength(massimo);
    if (!suggerimento(i).isEmpty())
        c->setToolTip(suggerimento(i));
    FiltroTasti::installa(c, decimale(i) ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo);
    if (massimo <= 0 && decimale(i))
        larghezzaInCaratteri(*c, kCifreQuantitaGDDT);
    c->installEventFilter(this);
    // The position in this array is the field's index everywhere else: eventFilter finds it by
    // searching for the pointer, and leggi and mostra use it to pair the widget with the panel
    // entry.
    mol_[static_cast<size_t>(i)] = c;
    // Runs when the field is left. leggi comes first so that the check sees the typed text, and
    // mostra brings back normalised and calculated values. The list is refreshed too, since
    // leaving the olive article can change the line of the load in work.
    regole_.aggiungi(c, [this, i] {
        leggi();
        const EsitoUscita esito = banco_.esci(host(), i);
        mostra();
        modello_->aggiorna();
        pannello_->setText(esito.pannello);
        EsitoRegola r;
        r.fuoco = esito.fuoco;
        return r;
    });
    return c;
}

QGroupBox* FrmGDDT::costruisciSelezioni() {
    auto* frame = new QGroupBox(QStringLiteral("Selezioni Principali"), this);
    frame->setObjectName(QStringLiteral("FrmSel"));
    auto* g = new QGridLayout(frame);
    depositi_ = new QComboBox(frame);
    depositi_->setObjectName(QStringLiteral("Deposito_Sel"));
    // Keeps the depot used by the logic in step with the box: the first three characters of the
    // chosen line are its code, so a line starting with 001 gives 001.
    regole_.aggiungi(depositi_, [this] {
        banco_.finestra.deposito = depositi_->currentText().left(3);
        return EsitoRegola{};
    });
    tData_ = new CampoData(frame);
    tData_->setObjectName(QStringLiteral("TData"));
    tDataF_ = new CampoData(frame);
    tDataF_->setObjectName(QStringLiteral("TDataF"));
    for (CampoData* d : {tData_, tDataF_}) {
        d->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(d);
    }
    // The text travels in a local variable, and what the logic leaves in it goes back to the
    // field, so a corrected date becomes visible at once.
    regole_.aggiungi(tData_, [this] {
        QString testo = tData_->testoData();
        banco_.esciDataIniziale(testo);
        tData_->setText(testo);
        pannello_->clear();
        return EsitoRegola{};
    });
    // Also hands over the chosen depot line. Unlike the initial date, this check can answer with a
    // message, passed on with a beep when it is not empty, and with a control to focus.
    regole_.aggiungi(tDataF_, [this] {
        QString testo = tDataF_->testoData();
        const EsitoUscita esito = banco_.esciDataFinale(testo, depositi_->currentText());
        tDataF_->setText(testo);
        pannello_->clear();
        EsitoRegola r;
        r.messaggio = esito.messaggio;
        r.segnale = !esito.messaggio.isEmpty();
        r.fuoco = esito.fuoco;
        return r;
    });
    tipiDoc_ = new QComboBox(frame);
    tipiDoc_->setObjectName(QStringLiteral("Tp_Doc_Sel"));
    tipiDoc_->setToolTip(QStringLiteral("Tipo documento da ricercare"));
    serie_ = new QLineEdit(frame);
    serie_->setObjectName(QStringLiteral("Tp_Doc_TA05"));
    serie_->setToolTip(QStringLiteral("Serie documento di q/ da ricercare"));
    CampoEvidenziato::installa(serie_, {nullptr, {}, true});
    // Clicking the caption does the same as F6 in field 35, then moves the focus to that field
    // whether or not a party was chosen.
    auto* lbCliFor = new EtichettaCliccabile(QStringLiteral("Cli/Fornit."), frame, [this] {
        listaParti();
        fuoco(nomeCampo(35));
    });
    lbCliFor->setObjectName(QStringLiteral("Lb_CliFor"));
    lbCliFor->setToolTip(QStringLiteral("Cli/Fornit."));
    auto* parte = nuovoCampo(35, 30);
    raSoc_ = etichetta(QStringLiteral("Ra_Soc"), QString());
    docNoElab_ = new QCheckBox(kSoloNonElaborati, frame);
    docNoElab_->setObjectName(QStringLiteral("Doc_No_Elab"));
    docNoElab_->setToolTip(
        QStringLiteral("Se attivo ricerca solo i documenti che non sono stati elaborati"));
    // The text follows the toggled signal, so it also changes when the code sets the box, as
    // Form_Load does.
    connect(docNoElab_, &QCheckBox::toggled, this,
            [this](bool on) { docNoElab_->setText(on ? kSoloNonElaborati : kAncheElaborati); });
    auto* ricerca = new QPushButton(QStringLiteral("&Ricerca Operazioni di Carico Olive"), frame);
    ricerca->setObjectName(QStringLiteral("Ricerca_Pesate"));
    ricerca->setToolTip(QStringLiteral(
        "Consente di ricercare in archivio i documenti riferiti alle pesate delle Olive"));
    connect(ricerca, &QPushButton::clicked, this, &FrmGDDT::Ricerca_Pesate_Click);
    auto* help = new QPushButton(QStringLiteral("?"), frame);
    help->setObjectName(QStringLiteral("Help"));
    help->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    connect(help, &QPushButton::clicked, this,
            [this] { Leggi_Manuale(stato_, QStringLiteral("Q_OLGDDT.pdf")); });

    g->addWidget(new QLabel(QStringLiteral("Deposito"), frame), 0, 0);
    g->addWidget(depositi_, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Iniziale"), frame), 0, 4);
    g->addWidget(tData_, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Data Finale"), frame), 0, 6);
    g->addWidget(tDataF_, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Tipo Doc."), frame), 1, 0);
    g->addWidget(tipiDoc_, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Alfa doc."), frame), 1, 4);
    g->addWidget(serie_, 1, 5);
    g->addWidget(lbCliFor, 2, 0);
    g->addWidget(parte, 2, 1);
    g->addWidget(raSoc_, 2, 2, 1, 4);
    g->addWidget(docNoElab_, 1, 6, 1, 2);
    g->addWidget(ricerca, 2, 6);
    g->addWidget(help, 2, 7);
    return frame;
}

// Builds the labels that describe the selected load, which mostra fills from the panel, and below
// them the box with the milling date and time.
QGroupBox* FrmGDDT::costruisciDocumento() {
    auto* frame = new QGroupBox(QStringLiteral("Documento Selezionato"), this);
    frame->setObjectName(QStringLiteral("FrmDoc"));
    auto* g = new QGridLayout(frame);
    numero_ = etichetta(QStringLiteral("Numero_Documento"), QString());
    alfa_ = etichetta(QStringLiteral("Alfa_Documento"), QString());
    data_ = etichetta(QStringLiteral("Data_Documento"), QString());
    kgOlive_ = etichetta(QStringLiteral("Kg_Olive"), QString());
    conto_ = etichetta(QStringLiteral("X_Conto_Des"), QString());
    lbUm_[1] = etichetta(QStringLiteral("Lb_Um_11"), QStringLiteral("Kg"));
    // Each value as wide as the widest its column of the lines holds.
    for (const auto& [valore, campione] : {std::pair{numero_, QStringLiteral("0000000")},
                                           {alfa_, QStringLiteral("MMM")},
                                           {data_, QStringLiteral("00/00/0000")},
                                           {kgOlive_, QStringLiteral("00000000")},
                                           {conto_, QStringLiteral("C/Proprio")},
                                           {lbUm_[1], QStringLiteral("MM")}}) {
        // Measures the label with a sample text and then restores its own, since the unit label
        // already holds Kg. The minimum width keeps the line from shifting when another load is
        // shown.
        const QString testo = valore->text();
        valore->setText(campione);
        valore->setMinimumWidth(valore->sizeHint().width());
        valore->setText(testo);
    }
    // A caption and its values on each line.
    const auto riga = [g, frame](int r, const char* didascalia,
                                 std::initializer_list<QWidget*> valori) {
        g->addWidget(new QLabel(QString::fromUtf8(didascalia), frame), r, 0);
        auto* fila = new QHBoxLayout;
        for (QWidget* valore : valori)
            fila->addWidget(valore);
        fila->addStretch(1);
        g->addLayout(fila, r, 1);
    };
    riga(0, "N. Pesata", {numero_, new QLabel(QStringLiteral("/"), frame), alfa_});
    riga(1, "Data Doc.", {data_});
    riga(2, "Olive", {kgOlive_, lbUm_[1], conto_});

    frmDtM_ = new QGroupBox(QStringLiteral("Data/Ora di Molitura"), frame);
    frmDtM_->setObjectName(QStringLiteral("FrmDtM"));
    auto* h = new QHBoxLayout(frmDtM_);
    // The milling date is slot 5, apart from the row dates 0-4 made in costruisciInput. costruisci
    // installs rules over the whole array, so both builders must have run before that loop.
    dt_[5] = new CampoData(frmDtM_);
    dt_[5]->setObjectName(QStringLiteral("DT_5"));
    dt_[5]->setToolTip(
        QStringLiteral("Data di lavorazione da proporre sui movimenti di magazzino da Generare"));
    h->addWidget(dt_[5]);
    h->addWidget(nuovoCampo(39, 5));
    g->addWidget(frmDtM_, 3, 0, 1, 2);
    return frame;
}

// Pairs four buttons with four fields: button n stands beside field n + 4, so T_1 belongs to
// Molitura_5 and T_4 to Molitura_8. The buttons are stored in t_ from position 1, and mostra uses
// the same numbering.
QGroupBox* FrmGDDT::costruisciTemperature() {
    frmTemp_ = new QGroupBox(QStringLiteral("Acidità/Temperature"), this);
    frmTemp_->setObjectName(QStringLiteral("FrmTemp"));
    auto* g = new QGridLayout(frmTemp_);
    g->addWidget(new QLabel(QStringLiteral("Acidità"), frmTemp_), 0, 0);
    g->addWidget(nuovoCampo(34), 0, 1);
    for (int n = 1; n <= 4; ++n) {
        auto* b = new QPushButton(QStringLiteral("A%1:").arg(n), frmTemp_);
        b->setObjectName(QStringLiteral("T_%1").arg(n));
        b->setToolTip(QStringLiteral("Descrizione della Temperatura"));
        connect(b, &QPushButton::clicked, this, [this, n] { Cmd_Temp_Click(n); });
        t_[static_cast<size_t>(n)] = b;
        g->addWidget(b, n, 0);
        g->addWidget(nuovoCampo(n + 4, 5), n, 1);
    }
    return frmTemp_;
}

// Builds the work area: the quantities at the top, one row for each movement to generate, then the
// tanks and the price. r is the current grid row and moves on by one after each line of controls.
QGroupBox* FrmGDDT::costruisciInput() {
    frmInput_ = new QGroupBox(QStringLiteral("Informazioni relative alla Lavorazione"), this);
    frmInput_->setObjectName(QStringLiteral("FrmInput"));
    auto* g = new QGridLayout(frmInput_);
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Olio"), frmInput_), r, 0);
    g->addWidget(nuovoCampo(0), r, 1);
    // Recalculates the load on a click, unless the row is already processed. Pomace and water are
    // set to 0 after leggi, otherwise the texts still in the widgets would overwrite the zeros;
    // the calculation then starts without the earlier quantities.
    auto* kgOlio = new EtichettaCliccabile(QStringLiteral("Kg"), frmInput_, [this] {
        if (banco_.stato.Riga_Elaborata != 0)
            return;
        leggi();
        banco_.pannello.Molitura[2].testo = QStringLiteral("0");
        banco_.pannello.Molitura[4].testo = QStringLiteral("0");
        Molitura::Calcoli_di_Lavorazione(host(), banco_.stato, banco_.pannello, banco_.finestra);
        mostra();
    });
    kgOlio->setObjectName(QStringLiteral("Lb_Um_10"));
    kgOlio->setToolTip(QStringLiteral("<Click>= Cacolo resa presunta"));
    lbUm_[0] = kgOlio;
    g->addWidget(kgOlio, r, 2);
    g->addWidget(new QLabel(QStringLiteral("Resa"), frmInput_), r, 3);
    resa_ = etichetta(QStringLiteral("Resa"), QStringLiteral("0"));
    g->addWidget(resa_, r, 4);
    g->addWidget(nuovoCampo(9), r, 5);
    ++r;
    g->addWidget(new QLabel(QStringLiteral("     %   Sansa"), frmInput_), r, 0);
    g->addWidget(nuovoCampo(1), r, 1);
    g->addWidget(nuovoCampo(2), r, 2);
    lbUm_[2] = etichetta(QStringLiteral("Lb_Um_12"), QStringLiteral("Kg"));
    g->addWidget(lbUm_[2], r, 3);
    g->addWidget(new QLabel(QStringLiteral("     % Acqua"), frmInput_), r, 4);
    g->addWidget(nuovoCampo(3), r, 5);
    g->addWidget(nuovoCampo(4), r, 6);
    lbUm_[3] = etichetta(QStringLiteral("Lb_Um_13"), QStringLiteral("Kg"));
    g->addWidget(lbUm_[3], r, 7);
    ++r;

    g->addWidget(new QLabel(QStringLiteral("Tipo Op."), frmInput_), r, 1);
    g->addWidget(new QLabel(QStringLiteral("Numero Doc."), frmInput_), r, 2);
    g->addWidget(new QLabel(QStringLiteral("del"), frmInput_), r, 4);
    g->addWidget(new QLabel(QStringLiteral("Genera"), frmInput_), r, 5);
    ++r;
    const std::array<QString, 4> righe{
        QStringLiteral("Car/Scar Olio"), QStringLiteral("Scarico Olive"),
        QStringLiteral("Carico Sansa"), QStringLiteral("Carico Acqua")};
    // Maps a row to its field indices. Rows 0-3 count up from 10 for the article, 14 for the type,
    // 18 for the number and 22 for the series: k = 2 gives 12, 16, 20 and 24. The processing
    // document, k = 4, uses 30, 31, 32 and 33 instead. The date and the check box use k itself.
    for (int k = 0; k < 5; ++k) {
        const int articolo = k < 4 ? 10 + k : 30;
        QWidget* didascalia = nullptr;
        if (k < 4) {
            // The object name counts from 15 but the click passes the article index, so Lb_Moli_15
            // opens the list for field 10. The row of the processing document has a plain label
            // without a click.
            auto* l = new EtichettaCliccabile(righe[static_cast<size_t>(k)], frmInput_,
                                              [this, articolo] { Lb_Moli_Click(articolo); });
            l->setObjectName(QStringLiteral("Lb_Moli_%1").arg(15 + k));
            l->setToolTip(k == 1 ? QStringLiteral("<Click>= Lista Articoli (solo visualizzazione)")
                                 : QStringLiteral("<Click>= Scelta Articolo"));
            didascalia = l;
        } else {
            didascalia = new QLabel(QStringLiteral("Doc. Lavorazione"), frmInput_);
        }
        g->addWidget(didascalia, r, 0);
        g->addWidget(nuovoCampo(articolo, 15), r, 1);
        const int tipo = k < 4 ? 14 + k : 31;
        const int numero = k < 4 ? 18 + k : 32;
        const int serie = k < 4 ? 22 + k : 33;
        g->addWidget(nuovoCampo(tipo, 15), r, 2);
        g->addWidget(nuovoCampo(numero, 7), r, 3);
        g->addWidget(nuovoCampo(serie, 3), r, 4);
        dt_[static_cast<size_t>(k)] = new CampoData(frmInput_);
        dt_[static_cast<size_t>(k)]->setObjectName(QStringLiteral("DT_%1").arg(k));
        g->addWidget(dt_[static_cast<size_t>(k)], r, 5);
        auto* genera = new QCheckBox(QStringLiteral("Genera"), frmInput_);
        genera->setObjectName(QStringLiteral("Genera_Mov_%1").arg(k));
        genera->setToolTip(QStringLiteral("Se attivo genera le scritture riferite alla riga"));
        gen_[static_cast<size_t>(k)] = genera;
        // Connected to clicked and not to toggled: mostra sets these boxes with setChecked, which
        // would emit toggled and start the logic again from its own refresh.
        connect(genera, &QCheckBox::clicked, this, [this, k] { Genera_Mov_Click(k); });
        g->addWidget(genera, r, 6);
        ++r;
    }
    // Not connected to a handler: its tick simply reaches the panel with the next leggi.
    gen_[5] = new QCheckBox(QStringLiteral("Resa a Cliente"), frmInput_);
    gen_[5]->setObjectName(QStringLiteral("Genera_Mov_5"));
    gen_[5]->setToolTip(QStringLiteral(
        "Se attivo riporta sul DDT di lavorazione anche la sansa prodotta e resa al cliente"));
    gen_[6] = new QCheckBox(QStringLiteral("Ad.Molitura"), frmInput_);
    gen_[6]->setObjectName(QStringLiteral("Genera_Mov_6"));
    gen_[6]->setToolTip(QStringLiteral("Se attivo Addebita la Molitura sul DDT di lavorazione"));
    connect(gen_[6], &QCheckBox::clicked, this, [this] { Genera_Mov_Click(6); });
    g->addWidget(gen_[5], r, 5);
    g->addWidget(gen_[6], r, 6);
    ++r;

    // Opens the tank list for the tank field that last had the focus, as recorded by eventFilter,
    // or for the first tank, field 26, when none has had it yet.
    lbMol0_ = new EtichettaCliccabile(QStringLiteral("Cisterne Stocc."), frmInput_, [this] {
        const int campo = banco_.stato.Cisterna_Attiva != 0 ? banco_.stato.Cisterna_Attiva : 26;
        tastoF6(campo);
    });
    lbMol0_->setObjectName(QStringLiteral("Lb_Mol_0"));
    lbMol0_->setToolTip(QStringLiteral("<Click>= Scelta Scelta cisterna di Stoccaggio dell'Olio"));
    g->addWidget(lbMol0_, r, 0);
    // A quantity stands to the left of its tank: 37 with tank 26, then 28 with tank 27. Field 29
    // is a tank without a quantity of its own.
    g->addWidget(nuovoCampo(37), r, 1);
    g->addWidget(nuovoCampo(26, 12), r, 2);
    g->addWidget(nuovoCampo(28), r, 3);
    g->addWidget(nuovoCampo(27, 12), r, 4);
    g->addWidget(nuovoCampo(29, 12), r, 5);
    ++r;
    g->addWidget(etichetta(QStringLiteral("Lb_Mol_1"), QStringLiteral("Prezzo")), r, 0);
    g->addWidget(nuovoCampo(36), r, 1);
    // Hidden, yet still a member of mol_: the value passes through leggi and mostra like the
    // others, so removing the widget would break the round trip of entry 38.
    auto* iva = nuovoCampo(38, 1);
    iva->setVisible(false);
    g->addWidget(iva, r, 2);
    return frmInput_;
}

// Builds the packages box, the total and the row of command buttons.
QWidget* FrmGDDT::costruisciPiede() {
    auto* piede = new QWidget(this);
    auto* h = new QHBoxLayout(piede);
    frmColli_ = new QGroupBox(QStringLiteral("   Colli Aspetto Beni"), piede);
    frmColli_->setObjectName(QStringLiteral("Frm_Colli"));
    auto* hc = new QHBoxLayout(frmColli_);
    hc->addWidget(new QLabel(QStringLiteral("N."), frmColli_));
    hc->addWidget(nuovoCampo(40, 4));
    hc->addWidget(nuovoCampo(41, 15));
    auto* frmTot = new QGroupBox(QStringLiteral("Totale Corrispettivo"), piede);
    frmTot->setObjectName(QStringLiteral("Frm_Tot"));
    auto* ht = new QHBoxLayout(frmTot);
    ht->addWidget(new QLabel(QStringLiteral("Euro"), frmTot));
    totSpesa_ = etichetta(QStringLiteral("Tot_Spesa"), QStringLiteral("0"));
    ht->addWidget(totSpesa_);
    ht->addWidget(new QLabel(QStringLiteral("% Iva"), frmTot));
    alIva_ = etichetta(QStringLiteral("Al_Iva"), QString());
    ht->addWidget(alIva_);
    h->addWidget(frmColli_);
    h->addWidget(frmTot);

    // Creates a button, adds it to the footer and returns it. Only buttons whose state changes
    // later are kept in members; the codes and exit buttons stay local and are owned by the
    // footer.
    const auto pulsante = [&](const char* nome, const QString& testo, const QString& suggerito) {
        auto* b = new QPushButton(testo, piede);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(suggerito);
        h->addWidget(b);
        return b;
    };
    vendita_ =
        pulsante("Cmd_Vendita", QStringLiteral("&Vendita"),
                 QStringLiteral("Segna le partite selezionate come destinate alla rivendita"));
    conferma_ = pulsante("Conferma", QStringLiteral("&Genera Movimenti"),
                         QStringLiteral("Salva le scritture e Genera i movimenti di Carico/Scarico "
                                        "se selezionata l'opzione <Genera>"));
    tutti_ = pulsante("Cmd_Tutti", QStringLiteral("SEL.TUTTE"),
                      QStringLiteral("Consente di selezionare tutte le righe omogenee. Per "
                                     "deselezionare tutte le righe eseguire di nuovo la ricerca"));
    auto* tab = pulsante("Cmd_Tab", QStringLiteral("&Codici Operazioni"),
                         QStringLiteral("Consente di accedere alla Lista dei Tipi di documento di "
                                        "Q/ da associare ai codici delle operazioni ammesse"));
    par_ = pulsante("Cmd_Par", QStringLiteral("&Parametri"),
                    QStringLiteral("Consente di accedere alla tabella dei dei parametri per la "
                                   "gestione del Registro"));
    auto* fine = pulsante("CmdExit", QStringLiteral("&Fine Lavoro"),
                          QStringLiteral("Consente di abbandonare il programma"));
    connect(vendita_, &QPushButton::clicked, this, &FrmGDDT::Cmd_Vendita_Click);
    connect(conferma_, &QPushButton::clicked, this, &FrmGDDT::Conferma_Click);
    connect(tutti_, &QPushButton::clicked, this, &FrmGDDT::Cmd_Tutti_Click);
    connect(tab, &QPushButton::clicked, this, &FrmGDDT::Cmd_Tab_Click);
    connect(par_, &QPushButton::clicked, this, &FrmGDDT::Cmd_Par_Click);
    connect(fine, &QPushButton::clicked, this, &QWidget::close);
    return piede;
}

// Assembles the window from top to bottom. The status label comes near the end, so whatever needs
// a pointer to it is installed in the loops after it.
void FrmGDDT::costruisci() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(costruisciSelezioni());

    // One heading in the list's font, each title padded to the start of the next column.
    lista_ = new QListView(this);
    // The heading and the lines are plain text aligned by character position, so the columns meet
    // their titles only with a fixed-pitch font.
    lista_->setFont(caratterePassoFisso());
    mostraRighe(*lista_, kRigheListaDoc);
    // Starting positions of the ten titles, counted from 1, plus a closing one. A title's width is
    // the distance to the next start: the first has 13 - 1 = 12 characters, the last 87 - 79 = 8.
    // A change to the line layout of the list must be repeated here.
    const std::array<int, 11> colonne{1, 13, 21, 25, 27, 34, 38, 62, 71, 79, 87};
    const std::array<QString, 10> titoli{QStringLiteral("|Data Doc."),
                                         QStringLiteral("N.Doc."),
                                         QStringLiteral("Alf."),
                                         QStringLiteral("T"),
                                         QStringLiteral("Cl/For"),
                                         QStringLiteral("Tip"),
                                         QStringLiteral("Ragione Sociale Cli/For"),
                                         QStringLiteral("Kg Olive"),
                                         QStringLiteral("Kg Olio"),
                                         QStringLiteral("Kg Sansa")};
    QString riga;
    // leftJustified pads but does not cut: a title longer than its column would push the following
    // ones to the right. The loop reads colonne[n + 1], hence the extra entry.
    for (size_t n = 0; n < titoli.size(); ++n)
        riga += titoli[n].leftJustified(colonne[n + 1] - colonne[n], u' ');
    QLabel* intestazione = etichetta(QStringLiteral("Lb_Ml"), riga.trimmed());
    intestazioneLista(*intestazione, *lista_);
    layout->addWidget(intestazione);
    lista_->setObjectName(QStringLiteral("ListaDoc"));
    lista_->setToolTip(QStringLiteral(
        "Per i documenti elaborati, con doppio click si accede alla eliminazione della "
        "lavorazione"));
    // The model works on the rows held by banco_. After the logic changes lines in place the
    // handlers call aggiorna, and after a search ricarica.
    modello_ = new ModelloListaDoc(banco_.righe, this);
    lista_->setModel(modello_);
    connect(lista_, &QListView::clicked, this,
            [this](const QModelIndex& indice) { ListaDoc_Click(indice.row()); });
    // Qt sends a click before the double click, so ListaDoc_Click has already run for the row when
    // this handler starts.
    connect(lista_, &QListView::doubleClicked, this,
            [this](const QModelIndex& indice) { ListaDoc_DblClick(indice.row()); });
    layout->addWidget(lista_);

    auto* centro = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(costruisciDocumento());
    sinistra->addWidget(costruisciTemperature());
    centro->addLayout(sinistra);
    centro->addWidget(costruisciInput());
    layout->addLayout(centro);
    layout->addWidget(costruisciPiede());
    pannello_ = etichetta(QStringLiteral("pannello"), QString());
    layout->addWidget(pannello_);
    layout->addWidget(etichetta(QStringLiteral("Ultima_riga"), QString()));

    // The milling date in slot 5 goes through the logic when left. The other dates are only
    // checked here: a text that is no valid date, such as a 31st of February, converts to an empty
    // string and clears the field.
    for (size_t d = 0; d < dt_.size(); ++d) {
        CampoEvidenziato::installa(dt_[d],
                                   {pannello_, QStringLiteral("<D> = Data del giorno"), false});
        if (d == 5)
            regole_.aggiungi(dt_[5], [this] {
                leggi();
                const EsitoUscita esito = banco_.esciDataMolitura(host());
                mostra();
                EsitoRegola r;
                r.fuoco = esito.fuoco;
                return r;
            });
        else
            regole_.aggiungi(dt_[d], [this, d] {
                dt_[d]->setText(QDate::fromString(dt_[d]->testoData(), kFormatoDataGgMmAaaa)
                                    .toString(kFormatoDataGgMmAaaa));
                return EsitoRegola{};
            });
    }
    // Done here and not in nuovoCampo because pannello_ does not exist while the fields are being
    // created. Fields 33 and 39 are skipped: eventFilter may rewrite their text on entry and
    // highlights them itself afterwards.
    for (size_t i = 0; i < mol_.size(); ++i)
        if (mol_[i] && i != 33 && i != 39)
            CampoEvidenziato::installa(mol_[i], {pannello_, aiuto(static_cast<int>(i)), false});
}

// Runs once, from the constructor. The order matters: depots and document types first, then the
// dates derived from the start date, then the parameters, and mostra after them.
void FrmGDDT::Form_Load() {
    const auto guardia = regole_.guardia();
    const ContestoHost h = host();
    FinestraBanco& f = banco_.finestra;
    const DepositiBanco depositi = Leggi_Lista_MG_DEPOSITI(h);
    // Read failures are reported, and the load goes on with the entries that were returned.
    riporta(h, depositi.fallimenti);
    depositi_->addItems(depositi.voci);
    depositi_->setCurrentIndex(depositi.selezionata);
    // Set by hand because the rule of the depot box has not run yet; without it the logic would
    // work with no depot until the user left the box.
    f.deposito = depositi_->currentText().left(3);

    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    // The start date and the entries come back together. The callback lets the loading open the
    // parameter window in front of this one.
    const EsitoListaTipiDoc tipi =
        Carica_Lista_TipiDoc(h, condivisi, banco_.stato, tData_->testoData(), [this] {
            contesto_.finestre().apriModale(kFinestraPAR_RMOL, Apertura{}, this);
        });
    // Read after the list has been loaded, since that call receives condivisi and may open the
    // parameter window.
    f.Densita_Olio = condivisi.Densita_Olio;
    tipiDoc_->addItems(tipi.voci);
    // Entry 0 is left out of the selector's codes. The others give their first three characters
    // without spaces, so an entry starting with "12 " adds 12. The codes are appended, so running
    // this a second time would double them.
    for (qsizetype n = 1; n < tipi.voci.size(); ++n)
        tipiSelettore_ << tipi.voci[n].left(3).trimmed();
    tData_->setText(tipi.dataInizio);

    // Invoicing mode proposes entry 5, provided the box has at least six entries, otherwise entry
    // 0. The check box is hidden here but still ticked further down, and selezioni keeps passing
    // its state.
    if (f.variante == 1) {
        frmDtM_->setTitle(QStringLiteral("Data di Fatturazione"));
        docNoElab_->setVisible(false);
        tipiDoc_->setCurrentIndex(tipiDoc_->count() > 5 ? 5 : 0);
    } else {
        tipiDoc_->setCurrentIndex(0);
    }
    f.Data_Iniziale_Sel = QDate::fromString(tData_->testoData(), kFormatoDataGgMmAaaa)
                              .toString(QStringLiteral("yyyyMMdd"));
    const QString oggi = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The two dates compare correctly as text because year, month and day stand in that order. The
    // end date is today, or the start date when that lies in the future. An invalid start date
    // gives an empty string, which sorts before today, so the end date is then today.
    tDataF_->setText(f.Data_Iniziale_Sel <= oggi
                         ? QDate::currentDate().toString(kFormatoDataGgMmAaaa)
                         : tData_->testoData());
    f.Data_Finale_Sel = QDate::fromString(tDataF_->testoData(), kFormatoDataGgMmAaaa)
                            .toString(QStringLiteral("yyyyMMdd"));
    // The numbering year comes from the end of the period, so a period across two years takes the
    // later one. An empty date gives 0.
    f.Anno_Lavoro = static_cast<qint16>(f.Data_Finale_Sel.left(4).toInt());
    docNoElab_->setChecked(true);
    // The setting is free text: its leading number is taken, and when that gives no 16-bit value
    // the ordering falls back to 0.
    const auto ordinamento = ConversioniNumeriche::intero16(ConversioniNumeriche::numeroIniziale(
        Leggi_Chiave_Ini(QStringLiteral("Tipo_Ordinamento"), QString(), kSezioneAmbiente,
                         stato_.fileImpostazioni)));
    f.Tipo_Ordinamento = ordinamento.value_or(0);

    Carica_Parametri(h, banco_.stato, banco_.pannello, f.variante);
    mostra();
    pannello_->clear();
    // The result of findChild is used without a test, so the label made in costruisci must keep
    // exactly this name.
    findChild<QLabel*>(QStringLiteral("Ultima_riga"))->setText(stato_.Testo_Azienda);
    // Selecting all lines makes sense only after a search; Ricerca_Pesate_Click enables the button
    // when it finds rows.
    tutti_->setEnabled(false);
}

// Copies the panel to the widgets. Call it after the logic has run: typed text that leggi has not
// yet taken is replaced by the panel's values.
void FrmGDDT::mostra() {
    const PannelloMolitura& p = banco_.pannello;
    for (size_t i = 0; i < mol_.size(); ++i) {
        if (!mol_[i])
            continue;
        // Written only when different, because setText resets the cursor and the selection even if
        // the text is the same.
        if (mol_[i]->text() != p.Molitura[i].testo)
            mol_[i]->setText(p.Molitura[i].testo);
        impostaApertura(*mol_[i], p.Molitura[i].aperto);
    }
    // An empty tooltip in the panel means no change, so the earlier one stays. The units further
    // down follow the same rule. Entry n belongs to field 5 + n.
    for (size_t n = 0; n < 4; ++n)
        if (!p.suggerimentiTemperature[n].isEmpty())
            mol_[5 + n]->setToolTip(p.suggerimentiTemperature[n]);
    mol_[9]->setVisible(p.Molitura9_visibile);
    for (size_t d = 0; d < dt_.size(); ++d) {
        // Compared with the placeholder turned into an empty string; otherwise an empty date would
        // look different from the panel and be rewritten at each refresh.
        if (dataVuota(dt_[d]->testoData()) != p.DT[d].testo)
            dt_[d]->setText(p.DT[d].testo);
        impostaApertura(*dt_[d], p.DT[d].aperto);
    }
    for (size_t k = 0; k < gen_.size(); ++k) {
        gen_[k]->setChecked(p.Genera_Mov[k].spuntata);
        gen_[k]->setEnabled(p.Genera_Mov[k].aperta);
    }
    for (size_t n = 1; n <= 4; ++n)
        t_[n]->setEnabled(p.T[n]);
    for (size_t n = 0; n < 4; ++n)
        if (!p.Lb_Um[n].isEmpty())
            lbUm_[n]->setText(p.Lb_Um[n]);
    numero_->setText(p.Numero_Documento);
    alfa_->setText(p.Alfa_Documento);
    data_->setText(p.Data_Documento);
    kgOlive_->setText(p.Kg_Olive);
    conto_->setText(p.X_Conto_Des);
    resa_->setText(p.Resa);
    totSpesa_->setText(p.Tot_Spesa);
    alIva_->setText(p.Al_Iva);
    raSoc_->setText(p.Ra_Soc);
    lbMol0_->setEnabled(p.Lb_Mol0_aperta);
    conferma_->setText(p.Conferma);
    conferma_->setEnabled(p.Conferma_aperto);
    vendita_->setEnabled(p.Cmd_Vendita_aperto);
    par_->setEnabled(p.Cmd_Par_aperto);
    // One flag opens or closes three boxes. In Qt a disabled box disables its children too, so a
    // field that is open in the panel still reports isEnabled as false while its box is closed.
    frmInput_->setEnabled(p.FrmInput_aperto);
    frmDtM_->setEnabled(p.FrmInput_aperto);
    frmTemp_->setEnabled(p.FrmInput_aperto);
    frmColli_->setEnabled(p.Frm_Colli_aperto);
}

// Takes back just what the user can change: texts, dates and ticks. Labels and open or closed
// states go only from the panel to the window. Changes made to these texts in the panel before
// this call are lost unless mostra has shown them.
void FrmGDDT::leggi() {
    PannelloMolitura& p = banco_.pannello;
    for (size_t i = 0; i < mol_.size(); ++i)
        if (mol_[i])
            p.Molitura[i].testo = mol_[i]->text();
    for (size_t d = 0; d < dt_.size(); ++d)
        p.DT[d].testo = dataVuota(dt_[d]->testoData());
    for (size_t k = 0; k < gen_.size(); ++k)
        p.Genera_Mov[k].spuntata = gen_[k]->isChecked();
}

// An empty name leaves the focus where it is, and a name that matches no control is ignored.
void FrmGDDT::fuoco(const QString& nome) {
    if (nome.isEmpty())
        return;
    if (QWidget* w = findChild<QWidget*>(nome))
        w->setFocus();
}

// The dates come from banco_.finestra, as the date rules or Form_Load left them, and not from the
// text in the boxes. Depot, type, series and party are read from the controls at the moment of the
// search.
SelezioniRicerca FrmGDDT::selezioni() const {
    SelezioniRicerca s;
    s.Data_Iniziale_Sel = banco_.finestra.Data_Iniziale_Sel;
    s.Data_Finale_Sel = banco_.finestra.Data_Finale_Sel;
    s.deposito = depositi_->currentText().left(3);
    s.Cod_Tipodoc_Sel = tipiDoc_->currentText().left(3).trimmed();
    s.tipiSelettore = tipiSelettore_;
    s.serie = serie_->text().trimmed();
    s.parte = mol_[35]->text();
    s.soloNonElaborati = docNoElab_->isChecked();
    s.variante = banco_.finestra.variante;
    return s;
}

void FrmGDDT::Ricerca_Pesate_Click() {
    const auto guardia = regole_.guardia();
    leggi();
    const SelezioniRicerca s = selezioni();
    // Qt keeps override cursors on a stack, so this call needs one matching restore. The
    // destructor below provides it at the end of the block, also when the search throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EsitoRicerca esito;
    {
        // the messages of the search are shown with the normal pointer
        struct Ripristino {
            ~Ripristino() { QApplication::restoreOverrideCursor(); }
        } ripristino;
        esito = banco_.ricerca(host(), s, [this](const QString& t) { pannello_->setText(t); });
    }
    // The search can change the number of rows, so the model is reloaded as a whole rather than
    // refreshed in place.
    modello_->ricarica();
    mostra();
    pannello_->clear();
    // Beeps for a refusal without rows, except when the refusal points to the end date.
    if (esito.rifiuto && esito.righe.isEmpty() && esito.rifiuto->fuoco != QStringLiteral("TDataF"))
        QApplication::beep();
    // Found rows take precedence over a refusal. The first line becomes the current one, but
    // setCurrentIndex does not emit clicked, so the load is not selected in banco_ until the user
    // clicks it.
    if (!esito.righe.isEmpty()) {
        tutti_->setEnabled(true);
        lista_->setCurrentIndex(modello_->index(0));
        banco_.stato.Flg_Salta_Controllo = 0;
        lista_->setFocus();
        return;
    }
    // Without rows the focus goes to the control named by the refusal, or to the end date when
    // there is none, so that the user can change the period.
    fuoco(esito.rifiuto ? esito.rifiuto->fuoco : QStringLiteral("TDataF"));
}

// Edits are read before the click is handled, since the selection can replace the contents of the
// panel. The list is refreshed because lines may change their mark.
void FrmGDDT::ListaDoc_Click(int indice) {
    const auto guardia = regole_.guardia();
    leggi();
    const EsitoSelezione esito = banco_.clic(host(), indice);
    modello_->aggiorna();
    mostra();
    fuoco(esito.fuoco);
}

// Passes the state of the check box along with the row. Only the list is refreshed here; the
// widgets are neither read into the panel nor rewritten from it.
void FrmGDDT::ListaDoc_DblClick(int indice) {
    const auto guardia = regole_.guardia();
    banco_.ripristina(host(), indice, docNoElab_->isChecked());
    modello_->aggiorna();
}

void FrmGDDT::Cmd_Tutti_Click() {
    const auto guardia = regole_.guardia();
    leggi();
    const EsitoSelezione esito = banco_.selezionaTutte(host());
    modello_->aggiorna();
    mostra();
    fuoco(esito.fuoco);
}

// Tells the logic whether the list has a current line. After a resale the search runs again to
// rebuild the rows, under a second guard nested in this one. The focus comes last: a name in esito
// overrides the one chosen by the search, an empty name leaves it.
void FrmGDDT::Cmd_Vendita_Click() {
    const auto guardia = regole_.guardia();
    leggi();
    const EsitoRivendita esito = banco_.vendita(host(), lista_->currentIndex().isValid());
    modello_->aggiorna();
    if (esito.rivendute)
        Ricerca_Pesate_Click();
    fuoco(esito.fuoco);
}

void FrmGDDT::Conferma_Click() {
    EsitoLavorazione esito;
    {
        const auto guardia = regole_.guardia();
        leggi();
        const QModelIndex corrente = lista_->currentIndex();
        // The qualification calls the function of the Molitura namespace; without it the name
        // would be this very method. Row -1 stands for no current line.
        esito = Molitura::Conferma_Click(host(), banco_, corrente.isValid() ? corrente.row() : -1);
        modello_->aggiorna();
        // the document print of the run, once it is committed
        const QString stampa = QStringLiteral("FrmZqQXSTDO");
        // The print opens only when the run returned a document key and the print window is
        // registered; otherwise it is skipped without a message.
        if (esito.chiaveStampa && contesto_.finestre().registrata(stampa)) {
            Apertura apertura;
            apertura.Tipo_Lavoro = QStringLiteral("3");
            apertura.Chiave_Documento_Stampa = *esito.chiaveStampa;
            contesto_.finestre().apriModale(stampa, apertura, this);
        }
        mostra();
    }
    // Outside the block on purpose: the guard has been released by the time the focus moves.
    fuoco(esito.fuoco);
}

// The parameters may have changed in the modal window, so they are loaded again. leggi comes
// before that, so the typed values are in the panel when mostra rewrites the fields.
void FrmGDDT::Cmd_Par_Click() {
    {
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraPAR_RMOL, Apertura{}, this);
        leggi();
        Carica_Parametri(host(), banco_.stato, banco_.pannello, banco_.finestra.variante);
        mostra();
    }
    lista_->setFocus();
}

// Same reload as after the parameter window, because the codes of the operations can change here;
// the focus is left alone.
void FrmGDDT::Cmd_Tab_Click() {
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(kFinestraTb_Ex_Fe, aperturaTb_Ex_Fe(kTipoLavoroOlio), this);
    leggi();
    Carica_Parametri(host(), banco_.stato, banco_.pannello, banco_.finestra.variante);
    mostra();
}

// Opens the description of temperature n, from 1 to 4. The description is entry n - 1 and the
// field is n + 4: for n = 2 that is entry 1, the caption A2 and Molitura_6. A window closed
// without an answer leaves the description as it was.
void FrmGDDT::Cmd_Temp_Click(int n) {
    {
        const auto guardia = regole_.guardia();
        FaseTemperatura& fase = banco_.stato.Desc_Temperature[static_cast<size_t>(n - 1)];
        Apertura apertura;
        apertura.Tipo_Lavoro = kTipoLavoroOlio;
        apertura.richiesta = QStringList{QStringLiteral("A%1").arg(n), fase.descrizione};
        const auto risposta = contesto_.finestre().apriModale(kFinestraFrm_Temp, apertura, this);
        if (risposta)
            fase.descrizione = risposta->toString();
    }
    fuoco(nomeCampo(n + 4));
}

// The box has already changed when clicked arrives, so leggi hands the new tick to the logic.
// mostra then shows the outcome, which may differ from what the user clicked.
void FrmGDDT::Genera_Mov_Click(int k) {
    const auto guardia = regole_.guardia();
    leggi();
    banco_.cliccaGenera(host(), k);
    mostra();
}

// The guard covers only the time the list is open. An empty line means nothing was chosen and
// keeps the text; a disabled field shows the list but takes neither code nor focus. A chosen code
// is only written here, its check runs when the field is left.
void FrmGDDT::scegliDaLista(int indice, const RichiestaLista& richiesta) {
    QLineEdit* campo = mol_[static_cast<size_t>(indice)];
    QString linea;
    {
        const auto guardia = regole_.guardia();
        linea = apriLista_(richiesta, this);
    }
    if (!linea.isEmpty() && campo->isEnabled())
        campo->setText(codiceDaLinea(linea));
    if (campo->isEnabled())
        campo->setFocus();
}

void FrmGDDT::Lb_Moli_Click(int articolo) {
    // A locked article still shows its list; the choice is then ignored.
    const bool aperto = mol_[static_cast<size_t>(articolo)]->isEnabled();
    tastoF6(articolo);
    // With the olive article locked, the focus goes to field 15, the document type on the same
    // row.
    if (!aperto && articolo == 11)
        fuoco(nomeCampo(15));
}

// Picks the list from the text of the field. Text starting with a digit is treated as a code and
// filled to six places, so 42 becomes 000042, and of a longer one the last six characters remain.
// Other text searches list 11 as part of a name; an empty field opens list 9 without a filter.
void FrmGDDT::listaParti() {
    QLineEdit* campo = mol_[35];
    RichiestaLista richiesta;
    richiesta.Tipo_Lista = 9;
    QString testo = campo->text().trimmed();
    if (!testo.isEmpty()) {
        if (testo.at(0).isDigit())
            testo = (QStringLiteral("000000") + testo).right(6);
        else
            richiesta.Tipo_Lista = 11;
    }
    richiesta.Filtro_Lista = testo;
    // Emptied before the list opens, so closing the list without a choice leaves the field blank.
    campo->clear();
    QString linea;
    {
        const auto guardia = regole_.guardia();
        linea = apriLista_(richiesta, this);
    }
    if (linea.isEmpty())
        return;
    campo->setText(codiceDaLinea(linea));
    // The name is the part of the description before the first bar: "ABC | XYZ" gives "ABC". It
    // goes to the panel as well as the label, otherwise the next mostra would put the old name
    // back.
    banco_.pannello.Ra_Soc = descrizioneDaLinea(linea).section(u'|', 0, 0).trimmed();
    raSoc_->setText(banco_.pannello.Ra_Soc);
}

// Does what F6 means for the field: a calculation, a copy or a list. The cases that return have
// finished their work; those that break have only prepared the request, which scegliDaLista opens
// at the end. Other fields do nothing.
void FrmGDDT::tastoF6(int indice) {
    const auto& g = banco_.stato.Gruppi_Merc_Olio;
    const auto& s = banco_.stato;
    // The position in the document type tables: 1 and 2 are used as they are, any other account
    // type falls back to entry 0, so the index stays within 0-2.
    const qint16 conto = s.Tipo_Conto == 1 || s.Tipo_Conto == 2 ? s.Tipo_Conto : 0;
    RichiestaLista r;
    switch (indice) {
    case 0:
        // The proposal works on the panel, so the typed oil must be read first; it is calculated
        // only when no oil is entered.
        leggi();
        Molitura::propostaResa(banco_.stato, banco_.pannello);
        mostra();
        return;
    case 9:
        // Takes the whole oil in charge. The copy goes from widget to widget and enters the panel
        // with the next leggi.
        mol_[9]->setText(mol_[0]->text());
        return;
    case 10:
    case 11:
    case 12:
    case 13:
    case 30:
        r.Tipo_Lista = 19;
        // Joins group 0 with a second group chosen by row: 1 for the oil article, 3 for the
        // olives, 4 for pomace, water and the processing document.
        r.Filtro_Lista = u'@' + g[0] + g[indice == 10 ? 1 : indice == 11 ? 3 : 4];
        break;
    case 14:
        r.Tipo_Lista = 24;
        r.Filtro_Lista = u'@' + s.Tipi_Doc_Carico_Olio[static_cast<size_t>(conto)];
        break;
    case 15:
        r.Tipo_Lista = 24;
        r.Filtro_Lista = u'@' + s.Tipi_Doc_Scarico_Olive[static_cast<size_t>(conto)];
        break;
    case 16:
    case 17:
        r.Tipo_Lista = 24;
        r.Filtro_Lista = u'@' + s.Tipi_Doc_Carico_Sansa;
        break;
    case 31:
        r.Tipo_Lista = 24;
        r.Filtro_Lista = u'@' + s.Tipi_Doc_Addebito;
        break;
    case 26:
    case 27:
    case 29:
        r.Tipo_Lista = 15;
        r.Tipo_Lavoro = kTipoLavoroOlio;
        break;
    case 35:
        listaParti();
        return;
    default:
        return;
    }
    scegliDaLista(indice, r);
}

// Opens the tank window for the three tank fields only. The period is the whole year of the start
// date, taken from the last four characters of its text, and the code now in the field goes along.
// The field itself is not changed afterwards.
void FrmGDDT::tastoF8(int indice) {
    if (indice != 26 && indice != 27 && indice != 29)
        return;
    const QString anno = tData_->testoData().right(4);
    RichiestaQ_TB_REC richiesta;
    richiesta.anno = anno;
    richiesta.dataInizio = QStringLiteral("01/01/") + anno;
    richiesta.dataFine = QStringLiteral("31/12/") + anno;
    richiesta.deposito = banco_.finestra.deposito;
    richiesta.codice = mol_[static_cast<size_t>(indice)]->text().trimmed();
    Apertura apertura;
    apertura.Tipo_Lavoro = kTipoLavoroOlio;
    apertura.Tipo_Lista = kRichiestaConPeriodo;
    apertura.Filtro_Lista = scriviRichiestaQ_TB_REC(richiesta);
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(kFinestraQ_TB_REC, apertura, this);
}

// Receives the events of the fields in mol_ before the fields do. Objects not found there go to
// the base class. Apart from F6 and F8 the events pass on, so normal typing and focus handling
// continue.
bool FrmGDDT::eventFilter(QObject* oggetto, QEvent* evento) {
    const auto trovato = std::find(mol_.cbegin(), mol_.cend(), oggetto);
    if (trovato == mol_.cend())
        return QWidget::eventFilter(oggetto, evento);
    const int indice = static_cast<int>(trovato - mol_.cbegin());
    QLineEdit* campo = *trovato;
    if (evento->type() == QEvent::FocusIn) {
        // Remembered after the focus has gone elsewhere, so a click on the tank caption still
        // knows which tank is meant.
        if (indice == 26 || indice == 27 || indice == 29)
            banco_.stato.Cisterna_Attiva = static_cast<qint16>(indice);
        // In invoicing mode the series is proposed at each entry into the field. In the other mode
        // it is proposed only while the field is empty and the row is not processed, so a typed
        // series is kept.
        if (indice == 33 && (banco_.finestra.variante == 1 || (campo->text().trimmed().isEmpty() &&
                                                               banco_.stato.Riga_Elaborata == 0))) {
            leggi();
            Molitura::proponiSerie(host(), banco_.pannello);
            mostra();
        }
        if (indice == 39) {
            QString ora = campo->text();
            Formatta_Ora(0, ora);
            campo->setText(ora);
        }
        // Comes after the texts above have been rewritten, because setText would drop the
        // selection. The colour is removed again when the focus leaves.
        if (indice == 33 || indice == 39) {
            campo->setStyleSheet(QStringLiteral("background-color: yellow"));
            campo->selectAll();
        }
        if (indice == 39)
            pannello_->setText(aiuto(indice));
    } else if (evento->type() == QEvent::FocusOut && (indice == 33 || indice == 39)) {
        campo->setStyleSheet(QString());
    } else if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Runs before the F6 and F8 tests and for any key: typing 5 replaces the selected zero and
        // leaves 5, while Tab leaves the field with 0.
        if (campo->text().isEmpty() && std::find(std::begin(kSaltaDaVuoto), std::end(kSaltaDaVuoto),
                                                 indice) != std::end(kSaltaDaVuoto)) {
            // the zero is selected: a typed character takes its place
            campo->setText(QStringLiteral("0"));
            campo->selectAll();
        }
        // Returning true stops the key here, also for fields where tastoF6 does nothing, so the
        // line edit never receives it. F8 is handled the same way.
        if (tasto->key() == Qt::Key_F6) {
            tastoF6(indice);
            return true;
        }
        if (tasto->key() == Qt::Key_F8) {
            tastoF8(indice);
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
