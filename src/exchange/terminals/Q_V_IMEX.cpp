/*
 * Runs the window that exchanges data with handheld terminals: it prepares their master data,
 * acquires their documents or exports DDT files. The chosen radio button sets Id_Tabell_ through
 * Personalizza_Form, and CmdOK_Click branches on that number. Loading fills the ten parameter
 * boxes first, since the file list and the runs read their folders and names from those boxes
 * rather than from the database. In_Caricamento_ silences the terminal box while code changes it,
 * and the guard of regole_ is held around work that can show messages. The selected terminal's
 * data lives in Dati_Terminale_ and the six Lb_DDT labels, which an acquisition reads and updates.
 */
#include "exchange/terminals/Q_V_IMEX.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ConsegnaFile.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/Dispositivo.h"
#include "core/FileRecordExport.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/RiprovaDisco.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "exchange/CorniceImport.h"
#include "exchange/CorsaImport.h"
#include "exchange/terminals/AcquisizioneTerminale.h"
#include "exchange/terminals/EsportazioneDdt.h"
#include "exchange/terminals/FileTerminali.h"
#include "exchange/terminals/PreparazioneTerminale.h"
#include "exchange/terminals/Q_V_TB_P.h"
#include "exchange/terminals/TabellaTerminali.h"
#include "hostdb/ContestoHost.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The length, label and tooltip of one parameter box. The texts are UTF-8 and must be read with
// fromUtf8. Box n is described by entry n - 1 of the table, so an entry inserted in the middle
// renumbers the boxes after it.
struct CasellaVexo {
    int lunghezza;
    const char* etichetta;
    const char* aiuto;
};

// Tx_Par_Tra(1) to Tx_Par_Tra(10).
const CasellaVexo kCaselleVexo[] = {
    {30, "", ""},
    {30, "Path Archivi da/per Terminale",
     "Indicate la cartella di destinazione dei file di export (Es. C:\\EXPORT\\)"},
    {30, "Path file DDT da non fatturare",
     "Indicate la cartella di destinazione del file generato dal Terminale"},
    {30, "Nome file DDT da non fatturare", "Indicare il nome del file generato con le bolle "},
    {10, "Cod. Tipo documento x DDT 1", "Codice del tipo documento da associare alle bolle tipo 1"},
    {10, "Cod. Tipo documento x DDT 2", "Codice del tipo documento da associare alle bolle tipo 2"},
    {10, "Cod. Tipo doc. x  DDT di reso",
     "Codice del tipo documento da associare alle bolle di Reso  (tipo 9 su VEXO Mobile)"},
    {6, "Cod.Cliente x Export Reso", "Codice del cliente per L'export dei DDT di reso"},
    {30, "", "Indicate il nome del file per l'Export dei DDT di reso"},
    {3, "Listino con Sconti", "Indicate il nome del file dei clienti se esistente"},
};

// Box numbers as casella() takes them, counted from 1; they are also the slots of the parameters
// in copia_.
constexpr int kCartellaTerminali = 2;
constexpr int kCartellaDdt = 3;
constexpr int kListinoSconti = 10;
// The last DDT numbers and series of a terminal, as long as their columns.
constexpr int kCifreNumeroDdt = 10;
constexpr int kCaratteriSerieDdt = 3;

} // namespace

// A caller may pass its own disk object; without one the window makes its own. Building and
// loading start in the body, when disco_ is already set, because filling the file list goes
// through it.
Q_V_IMEX::Q_V_IMEX(const ContestoFinestra& contesto, std::shared_ptr<DiscoRecord> disco,
                   QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraQ_V_IMEX, .titolo = kTitoloQ_V_IMEX}, parent),
      disco_(disco ? std::move(disco) : std::make_shared<DiscoRecord>()) {
    costruisciECarica();
}

Q_V_IMEX::~Q_V_IMEX() = default;

// The text as it stands in the box, untrimmed. n goes from 1 to 10: creaCaselle fills no slot 0.
QString Q_V_IMEX::casella(int n) const {
    return txParTra_[static_cast<size_t>(n)]->text();
}

// The boxes come first because creaScelta places box 1 and creaParametri the other nine. The
// direction frames, the status bar and the last line must also exist before the layouts below take
// them.
void Q_V_IMEX::costruisci() {
    creaCaselle();
    QGroupBox* frmSce = creaScelta();
    QGroupBox* frmOperazione = creaOperazioni();
    QGroupBox* frmTerminale = creaTerminale();
    QGroupBox* frmUltimi = creaUltimi();
    creaPeriodo();
    QGroupBox* frmExpo = creaAltriParametri();
    creaParametri();
    creaDirezione();
    QHBoxLayout* pulsanti = creaPiede();

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(frmSce);
    sinistra->addWidget(frmOperazione, 1);
    sinistra->addWidget(frmTerminale);
    sinistra->addWidget(frmUltimi);
    auto* destra = new QVBoxLayout;
    destra->addWidget(frmPeriodo_);
    destra->addWidget(frmExpo);
    destra->addWidget(frmPar_);
    destra->addWidget(direzione_->cornice());
    destra->addWidget(direzione_->corniceStampante());
    destra->addStretch(1);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra, 1);
    sopra->addLayout(destra, 1);
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(sopra, 1);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello_);
    principale->addWidget(ultimaRiga_);
}

void Q_V_IMEX::creaCaselle() {
    for (int n = 1; n <= 10; ++n) {
        const CasellaVexo& c = kCaselleVexo[n - 1];
        auto* box =
            casellaTesto(nomeConIndice(QStringLiteral("Tx_Par_Tra"), n), c.lunghezza,
                         TipoCampo::Testo, QString::fromUtf8(c.aiuto), {nullptr, QString(), true});
        txParTra_[static_cast<size_t>(n)] = box;
        if (n == kCartellaTerminali || n == kCartellaDdt)
            PercorsoAbbreviato::installa(box);
        // The exit rule trims the text, then treats it by box: folders 2 and 3 get their closing
        // separator, boxes 1 and 4 become upper case, and boxes 5 to 10 keep their case. So "
        // bolle " becomes "BOLLE" in box 4 but "bolle" in box 9.
        regole_.aggiungi(box, [box, n] {
            QString testo = box->text().trimmed();
            if (n == kCartellaTerminali || n == kCartellaDdt)
                testo = cartellaConSeparatore(testo);
            else if (n <= 4)
                testo = testo.toUpper();
            // The rule does not touch the box itself; it returns the new text under the box's
            // object name, so the name has to match.
            EsitoRegola e;
            e.valori.insert(box->objectName(), testo);
            return e;
        });
    }
}

// Box 1, the description, is shown here and not among the parameters, which is why the loops that
// open and close the boxes start from 2.
QGroupBox* Q_V_IMEX::creaScelta() {
    auto* frmSce = new QGroupBox(QStringLiteral("Descrizione tipo Import/Export"));
    frmSce->setObjectName(QStringLiteral("Frm_Sce"));
    auto* rigaSce = new QHBoxLayout(frmSce);
    rigaSce->addWidget(txParTra_[1], 1);
    rigaSce->addWidget(etichettaNominata(QStringLiteral("Vr_Prg"), QStringLiteral("Ver. 03/2015")));
    return frmSce;
}

// The operations, from the top the acquisition, the preparation and the DDT export.
QGroupBox* Q_V_IMEX::creaOperazioni() {
    auto* frmOperazione = new QGroupBox(QStringLiteral("Scelta Tipo Operazione"));
    auto* colOperazione = new QVBoxLayout(frmOperazione);
    // The index of a caption is the index of its button in sceTb_, and Personalizza_Form decides
    // by that index. Changing the order here changes what each button does.
    const char* didascalie[] = {"Preparazione Dati per Palmare",
                                "Acquisizione documenti da Palmare",
                                "Export DDT tipo 2 da non Fatturare"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(didascalie[i]));
        r->setObjectName(nomeConIndice(QStringLiteral("Sce_Tb"), i));
        sceTb_[static_cast<size_t>(i)] = r;
        // A change of choice toggles two buttons, the one going off and the one going on. Only the
        // latter adapts the window, so the work is done once.
        connect(r, &QRadioButton::toggled, this, [this](bool scelto) {
            if (scelto)
                Personalizza_Form();
        });
    }
    // Only the places on screen are swapped here; the indices stay those of the captions.
    for (int i : {1, 0, 2})
        colOperazione->addWidget(sceTb_[static_cast<size_t>(i)]);
    soloResi_ =
        casellaSpunta(QStringLiteral("Solo_Resi"), QStringLiteral("Solo Resi per punto Vendita"),
                      QStringLiteral("Se attivo riporta su file solo la merce resa"));
    colOperazione->addWidget(soloResi_);
    listaFile_ = new QListWidget;
    listaFile_->setObjectName(QStringLiteral("Lista_File"));
    listaFile_->setFont(caratterePassoFisso());
    colOperazione->addWidget(listaFile_);
    return frmOperazione;
}

QGroupBox* Q_V_IMEX::creaTerminale() {
    auto* frmTerminale = new QGroupBox(QStringLiteral("Scelta del Terminale"));
    terSel_ = new QComboBox;
    terSel_->setObjectName(QStringLiteral("Ter_Sel"));
    terSel_->setToolTip(QStringLiteral("Selezionare il palmare da trattare"));
    // The signal also comes when code fills or moves the box. Those places raise In_Caricamento_
    // through a guard, so that no terminal record is read for them.
    connect(terSel_, &QComboBox::currentIndexChanged, this, [this] {
        if (In_Caricamento_ == 0)
            Ter_Sel_LostFocus();
    });
    // Leaving the box reads the record again even if the choice did not change, which refreshes
    // the last DDT labels. The empty outcome carries no value and no message.
    regole_.aggiungi(terSel_, [this] {
        Ter_Sel_LostFocus();
        return EsitoRegola{};
    });
    (new QVBoxLayout(frmTerminale))->addWidget(terSel_);
    return frmTerminale;
}

QGroupBox* Q_V_IMEX::creaUltimi() {
    auto* frmUltimi = new QGroupBox(QStringLiteral("Riferimenti Ultimi Scarichi su q/"));
    auto* grigliaUltimi = new QGridLayout(frmUltimi);
    // Number, series and date of each kind, each with the room of its widest value.
    const QString piuLarghi[3] = {QString(kCifreNumeroDdt, u'0'), QString(kCaratteriSerieDdt, u'M'),
                                  kDataPiuLarga};
    // Labels 0 to 2 belong to DDT 1 and 3 to 5 to DDT 2, each group in the order number, series,
    // date. The remainder by 3 gives the kind: label 4 is a series, since 4 % 3 is 1.
    for (int i = 0; i < 6; ++i) {
        lbDdt_[static_cast<size_t>(i)] =
            etichettaNominata(nomeConIndice(QStringLiteral("Lb_DDT"), i));
        riservaTesti(*lbDdt_[static_cast<size_t>(i)], {piuLarghi[i % 3]});
    }
    for (int r = 0; r < 2; ++r) {
        grigliaUltimi->addWidget(
            new QLabel(r == 0 ? QStringLiteral("DDT 1") : QStringLiteral("DDT 2")), r, 0);
        // Row r starts from label 3 * r, so the second row shows labels 3, 4 and 5.
        grigliaUltimi->addWidget(lbDdt_[static_cast<size_t>(3 * r)], r, 1);
        grigliaUltimi->addWidget(lbDdt_[static_cast<size_t>(3 * r + 1)], r, 2);
        grigliaUltimi->addWidget(new QLabel(QStringLiteral("Del")), r, 3);
        grigliaUltimi->addWidget(lbDdt_[static_cast<size_t>(3 * r + 2)], r, 4);
    }
    return frmUltimi;
}

// The period of the DDT export.
void Q_V_IMEX::creaPeriodo() {
    frmPeriodo_ = new QGroupBox(QStringLiteral("Periodo"));
    frmPeriodo_->setObjectName(QStringLiteral("Frm_Periodo"));
    auto* grigliaPeriodo = new QGridLayout(frmPeriodo_);
    tData_ = new CampoData;
    tData_->setObjectName(QStringLiteral("TData"));
    tDataF_ = new CampoData;
    tDataF_->setObjectName(QStringLiteral("TDataF"));
    for (CampoData* d : {tData_, tDataF_}) {
        d->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(d);
    }
    // Data_Da_ changes only when the rule yields a date; after a text that yields none it keeps
    // its earlier value. The export reads Data_Da_ and Data_A_, not the text of the boxes.
    regole_.aggiungi(tData_, [this] {
        const auto u = CorniceImport::uscitaDataIniziale(tData_->testoData(), QDate::currentDate());
        if (u.aaaammgg)
            Data_Da_ = *u.aaaammgg;
        return u.esito;
    });
    // The final date is judged together with the initial one, both as text and as the stored
    // Data_Da_, so the rule of the first box should have run before it.
    regole_.aggiungi(tDataF_, [this] {
        const auto u = CorniceImport::uscitaDataFinale(tDataF_->testoData(), tData_->testoData(),
                                                       Data_Da_, QDate::currentDate());
        if (u.aaaammgg)
            Data_A_ = *u.aaaammgg;
        return u.esito;
    });
    // Index 0 is the start of the range and 1 its end, for numbers and series alike.
    for (int i = 0; i < 2; ++i) {
        auto* n = casellaTesto(nomeConIndice(QStringLiteral("N_DDT"), i), 6,
                               TipoCampo::DecimaleConVirgola);
        nDdt_[static_cast<size_t>(i)] = n;
        // The index is captured by value because the rule runs long after the loop has ended.
        regole_.aggiungi(n, [this, i] { return uscitaNumero(i); });
        auto* a = casellaTesto(nomeConIndice(QStringLiteral("Alfa_DDT"), i), 1, TipoCampo::Testo);
        alfaDdt_[static_cast<size_t>(i)] = a;
        // Both series are passed whichever box is left, with the index telling which one it was.
        regole_.aggiungi(a, [this, i] {
            return CorniceImport::uscitaAlfa(QStringLiteral("Alfa_DDT"), i, alfaDdt_[0]->text(),
                                             alfaDdt_[1]->text());
        });
    }
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("Da Data DDT")), 0, 0);
    grigliaPeriodo->addWidget(tData_, 0, 1);
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("A   Data DDT")), 1, 0);
    grigliaPeriodo->addWidget(tDataF_, 1, 1);
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("Da Numero DDT")), 2, 0);
    grigliaPeriodo->addWidget(nDdt_[0], 2, 1);
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("/")), 2, 2);
    grigliaPeriodo->addWidget(alfaDdt_[0], 2, 3);
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("A   Numero DDT")), 3, 0);
    grigliaPeriodo->addWidget(nDdt_[1], 3, 1);
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("/")), 3, 2);
    grigliaPeriodo->addWidget(alfaDdt_[1], 3, 3);
    // No member keeps this check box: esportaDdt finds it by its object name, so the name must
    // change in both places or the lookup returns null.
    grigliaPeriodo->addWidget(
        casellaSpunta(QStringLiteral("Elab_Gia_Trasf"), QStringLiteral("Anche DDT già Esportati"),
                      QStringLiteral("Consente di elaborare anche i DDT già Esportati")),
        4, 0, 1, 4);
}

QGroupBox* Q_V_IMEX::creaAltriParametri() {
    auto* frmExpo = new QGroupBox(QStringLiteral("Altri Parametri di selezione"));
    frmExpo->setObjectName(QStringLiteral("Frm_Expo"));
    variaPar_ = casellaSpunta(QStringLiteral("Varia_Par"),
                              QStringLiteral("Varia i Parametri di Import/Export"),
                              QStringLiteral("Attiva la maschera dei parametri per l'esportazione "
                                             "dei DDT"));
    connect(variaPar_, &QCheckBox::toggled, this, &Q_V_IMEX::Varia_Par_Click);
    (new QVBoxLayout(frmExpo))->addWidget(variaPar_);
    return frmExpo;
}

void Q_V_IMEX::creaParametri() {
    frmPar_ = new QGroupBox(QStringLiteral("Parametri definizione Origine dati"));
    frmPar_->setObjectName(QStringLiteral("Frm_Par"));
    auto* grigliaPar = new QGridLayout(frmPar_);
    // Label Lb_Par_Tra(r) and its boxes; the returns file name beside the DDT file name.
    const std::array<std::pair<int, int>, 8> righe{
        {{2, 0}, {3, 0}, {4, 9}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {10, 0}}};
    // Each pair gives the box of the row and a second one beside it, 0 meaning none. Box 9 shares
    // row 2 with box 4, so the nine boxes from 2 to 10 fit in eight rows. The label is that of the
    // first box, at entry prima - 1.
    for (int r = 0; r < 8; ++r) {
        const auto [prima, seconda] = righe[static_cast<size_t>(r)];
        grigliaPar->addWidget(
            etichettaNominata(nomeConIndice(QStringLiteral("Lb_Par_Tra"), r),
                              QString::fromUtf8(kCaselleVexo[prima - 1].etichetta)),
            r, 0);
        // A box alone in its row spans two columns; one with a companion leaves it the second.
        grigliaPar->addWidget(txParTra_[static_cast<size_t>(prima)], r, 1, 1, seconda ? 1 : 2);
        if (seconda)
            grigliaPar->addWidget(txParTra_[static_cast<size_t>(seconda)], r, 2);
    }
    cmdSalva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                         QStringLiteral("Salva i parametri impostati"));
    connect(cmdSalva_, &QPushButton::clicked, this, &Q_V_IMEX::Cmd_Salva_Click);
    grigliaPar->addWidget(cmdSalva_, 8, 2);
}

void Q_V_IMEX::creaDirezione() {
    direzione_ = std::make_unique<DirezioneStampa>(
        *this, suite_.stampa, In_Caricamento_,
        DirezioneStampa::Opzioni{.didascalie = {QStringLiteral("Stampa"), QStringLiteral("Video"),
                                                QStringLiteral("File")}});
    direzione_->corniceStampante()->setTitle(QStringLiteral("Scelta Stampante"));
    direzione_->scegli()->setText(QStringLiteral("&Imposta"));
    direzione_->scegli()->setToolTip(QStringLiteral("Consente di impostala stampante"));
}

// Besides the buttons it returns, this creates the status bar and the last line, which costruisci
// places under them.
QHBoxLayout* Q_V_IMEX::creaPiede() {
    cmdOK_ = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"),
                      QStringLiteral("Conferma l'esecuzione del programma"));
    connect(cmdOK_, &QPushButton::clicked, this, &Q_V_IMEX::CmdOK_Click);
    auto* fine = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine Lavoro"),
                          QStringLiteral("Chiude il programma"));
    connect(fine, &QPushButton::clicked, this, &QWidget::close);
    auto* gesTab = pulsante(QStringLiteral("Cmd_Ges_Tab"), QStringLiteral("&Gestione Terminali"),
                            QStringLiteral("Consente di aprire il programma di gestione delle "
                                           "tabelle di collegamento"));
    connect(gesTab, &QPushButton::clicked, this, &Q_V_IMEX::Cmd_Ges_Tab_Click);
    auto* help = pulsanteManuale(*this, suite_, QStringLiteral("Q_V_IMEX.pdf"));
    help->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    pannello_ = new QStatusBar;
    pannello_->setObjectName(QStringLiteral("Pannello"));
    pannello_->setSizeGripEnabled(false);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(help);
    pulsanti->addWidget(cmdOK_);
    pulsanti->addWidget(gesTab);
    pulsanti->addStretch(1);
    pulsanti->addWidget(fine);
    return pulsanti;
}

// The order matters: the parameters must be in the boxes before the operation is chosen, since the
// acquisition lists the files of the folder in box 2.
void Q_V_IMEX::Form_Load() {
    direzione_->opzione(1)->setChecked(true);
    ContestoSuite s = contestoSuite(contestoHost(contesto_));
    const AperturaVexo apertura = apriVexo(s);
    // Failures are told even when the opening succeeded; aperta alone decides whether the loading
    // goes on.
    riporta(s, apertura.fallimenti);
    if (!apertura.aperta) {
        // Marks the window as not loaded and leaves before the lists are read, as there are no
        // parameters to read them with.
        caricata_ = false;
        return;
    }
    // The parameters as they were read. Saving hands them over together with the texts of the
    // boxes, so they must stay untouched while the user types.
    copia_ = apertura.parametri;
    for (int n = 1; n <= 10; ++n) {
        QLineEdit* box = txParTra_[static_cast<size_t>(n)];
        box->setText(copia_[static_cast<size_t>(n)]);
        if (n >= 2)
            impostaApertura(*box, false);
    }
    direzione_->sepCampo()->setText(QStringLiteral("124"));
    impostaApertura(*direzione_->sepCampo(), false);
    direzione_->mostraStampante();
    ultimaRiga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
    direzione_->cornice()->setVisible(false);
    // Called directly because the check box is still off and no toggle would come; it closes the
    // parameter frame and the save button.
    Varia_Par_Click();
    Leggi_Lista_Terminali();
    // Acquisition is the operation the window starts with. Reading its files here needs the folder
    // box already filled.
    sceTb_[1]->setChecked(true);
    Personalizza_Form();
    recuperaEsportazioneInterrotta();
}

// What a DDT export killed meanwhile left in its folder, put right and told as the window opens.
void Q_V_IMEX::recuperaEsportazioneInterrotta() {
    // A failure takes precedence over a notice: at most one of the two is shown, and nothing when
    // there was nothing to recover.
    const auto recupero = ConsegnaFile::recupera(contestoHost(contesto_).azienda,
                                                 kEsportazioneDdtTerminali, kVociDdtTerminali);
    if (recupero.fallimento)
        riporta(suite_.dialoghi, *recupero.fallimento);
    else if (recupero.avviso)
        messaggio(*recupero.avviso);
}

// First closes what belongs to the DDT export alone, then each branch opens its own controls.
// Solo_Resi is also unchecked, so a choice of returns only does not survive a change of operation.
void Q_V_IMEX::Personalizza_Form() {
    frmPeriodo_->setEnabled(false);
    soloResi_->setChecked(false);
    soloResi_->setEnabled(false);
    // Id_Tabell_ does not follow the button indices: button 0 gives 2 (preparation), button 1
    // gives 3 (acquisition) and button 2 gives 1 (export). CmdOK_Click expects these numbers.
    if (sceTb_[0]->isChecked()) {
        Id_Tabell_ = 2;
        listaFile_->setEnabled(false);
        terSel_->setEnabled(true);
    } else if (sceTb_[1]->isChecked()) {
        Id_Tabell_ = 3;
        terSel_->setEnabled(false);
        // Read anew at each passage, so choosing the acquisition again picks up files that arrived
        // in the meantime.
        Leggi_Lista_File();
        listaFile_->setEnabled(true);
    } else if (sceTb_[2]->isChecked()) {
        terSel_->setEnabled(false);
        listaFile_->setEnabled(false);
        frmPeriodo_->setEnabled(true);
        Id_Tabell_ = 1;
        soloResi_->setEnabled(true);
    }
}

// Clearing, adding and selecting all move the current index; the guard stays up to the end so that
// none of them loads a terminal.
void Q_V_IMEX::Leggi_Lista_Terminali() {
    const GuardiaCaricamento guardia(In_Caricamento_);
    terSel_->clear();
    // The blank entry stands for no terminal: its empty code is what Ter_Sel_LostFocus and
    // CmdOK_Click test, and acquisisci skips it by its place 0.
    terSel_->addItem(QString(), QString());
    ContestoSuite s = contestoSuite(contestoHost(contesto_));
    const auto terminali = terminaliInLista(s.azienda, QStringLiteral("Leggi_Lista_Terminali"));
    // The rows returned are listed even if the reading failed, and the error is told after them.
    // The code travels as item data, apart from the shown text: "001" with the name "Magazzino
    // Centrale Nord" shows "001-Magazzino Centrale N", the name being cut at 20 characters.
    for (const TerminaleInLista& t : terminali.valore)
        terSel_->addItem(t.codice + u'-' + t.nome.left(20), t.codice);
    if (terminali.errore())
        suite_.dialoghi.critico(
            QStringLiteral("Si è verificato un errore nella Sub ") + terminali.fallimento.routine +
            QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") + kACapo +
            terminali.fallimento.errore.numero + u'-' + terminali.fallimento.errore.descrizione);
    // The list comes back on the blank entry, so a refresh drops the earlier choice while the
    // labels keep their last values.
    terSel_->setCurrentIndex(0);
}

void Q_V_IMEX::Leggi_Lista_File() {
    listaFile_->clear();
    QStringList nomi;
    {
        // The guard covers just the reading of the folder, which is given the dialogs and can show
        // messages; it is released before the list is filled.
        const auto guardia = regole_.guardia();
        nomi = fileDaAcquisire(*disco_, casella(kCartellaTerminali).trimmed(), suite_.dialoghi,
                               windowTitle());
    }
    listaFile_->addItems(nomi);
}

// Loads the record of the chosen terminal into Dati_Terminale_ and the labels. On the blank entry,
// or when no record is found, it returns early and the values of the previous terminal stay.
void Q_V_IMEX::Ter_Sel_LostFocus() {
    const QString codice = terSel_->currentData().toString();
    if (codice.isEmpty())
        return;
    ContestoSuite s = contestoSuite(contestoHost(contesto_));
    RecordTerminale t;
    const auto letto = Leggi_Leggi_XX_TAB_TERMINALI(s, codice, t);
    if (letto.errore())
        riporta(s, letto.fallimento);
    if (!letto.trovato())
        return;
    // Copies the whole of lista1, so Dati_Terminale_ must have room for all its elements.
    std::ranges::copy(t.lista1, Dati_Terminale_.begin());
    // The columns are not in label order. DDT 1 takes its number from lista1[8], its series from
    // lista1[6] and its date from lista2[1]; DDT 2 takes them from lista1[9], lista1[7] and
    // lista2[2].
    lbDdt_[1]->setText(t.lista1[6]);
    lbDdt_[0]->setText(t.lista1[8]);
    lbDdt_[4]->setText(t.lista1[7]);
    lbDdt_[3]->setText(t.lista1[9]);
    lbDdt_[2]->setText(t.lista2[1]);
    lbDdt_[5]->setText(t.lista2[2]);
}

// Brings the frame, the save button and boxes 2 to 10 to the state of the check box. It reads that
// state itself, so it can be called without a toggle, as Form_Load does.
void Q_V_IMEX::Varia_Par_Click() {
    const bool aperto = variaPar_->isChecked();
    frmPar_->setEnabled(aperto);
    cmdSalva_->setEnabled(aperto);
    for (int n = 2; n <= 10; ++n)
        impostaApertura(*txParTra_[static_cast<size_t>(n)], aperto);
}

// Shows a message with the guard of the rules held, since a dialog takes the focus away from the
// box being edited.
void Q_V_IMEX::messaggio(const QString& testo) {
    const auto guardia = regole_.guardia();
    suite_.dialoghi.messaggio(testo, windowTitle(), Dialoghi::Icona::Informazione);
}

// Exit rule of the two DDT numbers. Both are normalised for the comparison, but only the box being
// left gets its value back.
EsitoRegola Q_V_IMEX::uscitaNumero(int indice) {
    EsitoRegola e;
    // Pads with zeros on the left up to six characters: "42" becomes "000042". An empty box stays
    // empty instead of turning into zeros.
    const auto seiCifre = [](const QString& t) {
        const QString s = t.trimmed();
        return s.isEmpty() ? s : s.rightJustified(6, u'0');
    };
    const QString primo = seiCifre(nDdt_[0]->text());
    const QString ultimo = seiCifre(nDdt_[1]->text());
    e.valori.insert(nDdt_[static_cast<size_t>(indice)]->objectName(), indice == 0 ? primo : ultimo);
    const auto valore = [](const QString& t) {
        return QString(t).replace(u',', u'.').toDouble();
    };
    // The range is checked only on leaving the second box, so the first can be typed freely. From
    // "000100" to "000042" compares 100 with 42 and sends the focus back to N_DDT(1); equal
    // numbers pass.
    if (indice == 1 && valore(primo) > valore(ultimo)) {
        e.segnale = true;
        e.messaggio = QStringLiteral("Il numero finale deve essere maggiore dell'iniziale");
        e.fuoco = nDdt_[1]->objectName();
    }
    return e;
}

// Both folders are required before anything is written; the first one missing gets the focus and
// the save stops there.
void Q_V_IMEX::Cmd_Salva_Click() {
    if (casella(kCartellaTerminali).trimmed().isEmpty()) {
        messaggio(QStringLiteral("Occorre impostare la cartella di Appoggio per gli archivi da "
                                 "trasferire sul Terminale"));
        txParTra_[kCartellaTerminali]->setFocus();
        return;
    }
    if (casella(kCartellaDdt).trimmed().isEmpty()) {
        messaggio(QStringLiteral("Occorre impostare la cartella di Appoggio degli archivi "
                                 "Scaricati dal Terminale"));
        txParTra_[kCartellaDdt]->setFocus();
        return;
    }
    // Repeats the treatment of the exit rule, so that the saved folders end with a separator even
    // if that rule has not run.
    for (int n : {kCartellaTerminali, kCartellaDdt})
        txParTra_[static_cast<size_t>(n)]->setText(cartellaConSeparatore(casella(n)));
    // Eleven places for ten boxes: slot 0 stays empty, so that an index is the box number here as
    // in copia_.
    std::array<QString, 11> caselle;
    for (int n = 1; n <= 10; ++n)
        caselle[static_cast<size_t>(n)] = casella(n);
    ContestoSuite s = contestoSuite(contestoHost(contesto_));
    bool scritto = false;
    {
        // The guard ends with the block; messaggio, further down, takes its own.
        const auto guardia = regole_.guardia();
        scritto = riporta(s, Fallimento::seErrore(kRoutineScriveExport,
                                                  salvaParametriVexo(s.azienda, copia_, caselle)));
    }
    if (!scritto)
        return;
    // copia_ follows the boxes only after a successful write. After a failure it still holds the
    // earlier values, and the frame stays open with what the user typed.
    for (int n = 1; n <= 10; ++n)
        copia_[static_cast<size_t>(n)] = caselle[static_cast<size_t>(n)];
    messaggio(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    // Unchecking fires Varia_Par_Click, which closes the boxes again.
    variaPar_->setChecked(false);
    // The terminal folder may have just changed, so the files on show may be those of the old one.
    if (sceTb_[1]->isChecked())
        Leggi_Lista_File();
}

void Q_V_IMEX::Cmd_Ges_Tab_Click() {
    {
        const auto guardia = regole_.guardia();
        Apertura apertura = contesto_.apertura();
        apertura.Variante_Menu = 0;
        apertura.Tipo_Lista = 0;
        apertura.Filtro_Lista.clear();
        // Passes the code of the chosen terminal to the table window, empty when the blank entry
        // is selected.
        apertura.richiesta = terSel_->currentData().toString();
        contesto_.finestre().apriModale(kFinestraQ_V_TB_P, apertura, this);
    }
    // The window opened above is modal, so this runs once it is closed and shows the terminals it
    // added, changed or removed.
    Leggi_Lista_Terminali();
}

// The guard lasts for the whole run, dialogs included. After the branches for 3 and 1, what
// remains is the preparation, which checks the terminal, its code, the folder and the output
// device in this order, before any data file is written.
void Q_V_IMEX::CmdOK_Click() {
    const auto guardia = regole_.guardia();
    if (Id_Tabell_ == 3) {
        acquisisci();
        return;
    }
    if (Id_Tabell_ == 1) {
        esportaDdt();
        return;
    }
    if (Id_Tabell_ != 2)
        return;
    const QString terminale = terSel_->currentData().toString();
    if (terminale.isEmpty()) {
        messaggio(QStringLiteral("Occorre scegliere il Palmare da Trattare"));
        terSel_->setFocus();
        return;
    }
    // The code becomes part of each file name, as in agenti_001.txt, so it must be acceptable
    // inside a path.
    if (!parteDiPercorsoAmmessa(terminale, QStringLiteral("codice terminale"), suite_.dialoghi,
                                windowTitle())) {
        terSel_->setFocus();
        return;
    }
    Terminale_ = terminale;
    const QString cartella = casella(kCartellaTerminali).trimmed();
    // The check also creates a missing folder and has told its own message when it returns 1; an
    // empty folder box ends here too.
    if (Verifica_Esistenza_Files_Origine(*disco_, cartella, suite_.dialoghi, windowTitle()) == 1) {
        cmdOK_->setFocus();
        return;
    }
    suite_.stampa.dispositivo.Nome_File_Stampa = QStringLiteral("Import_Tabelle.txt");
    suite_.stampa.dispositivo.Dispositivo_Stampa = direzione_->dispositivo();
    // With -1 the run stops with no device to close; otherwise chiudi_dispositivo must follow, as
    // it does at the end of the block below.
    if (Init_Dispositivo(suite_.stampa, 0) == -1)
        return;
    {
        // The block bounds the life of the wait cursor, which is gone before the final message
        // appears.
        const CursoreAttesa attesa;
        preparaDatiTerminale(contestoHost(contesto_), cartella, Terminale_, casella(kListinoSconti),
                             [this](const QString& testo) { pannello_->showMessage(testo); });
        pannello_->clearMessage();
        chiudi_dispositivo(suite_.stampa);
    }
    QApplication::beep();
    pannello_->clearMessage();
    suite_.dialoghi.informazione(
        QStringLiteral("Elaborazione Terminata. Procedere con l'invio dei dati al Terminale"));
}

// Gathers what the import engine needs from the window into a state of its own; the engine works
// on that copy, and the window takes the results back only in ricordaAcquisizione.
void Q_V_IMEX::acquisisci() {
    StatoAcquisizione stato;
    // Boxes 5, 6 and 7 hold the document types of DDT 1, DDT 2 and returns, and land in places 0,
    // 1 and 2.
    for (int n = 0; n < 3; ++n)
        stato.tipiDocumento[std::size_t(n)] = casella(5 + n).trimmed();
    // Starts from 1 to leave out the blank entry, which is no terminal.
    for (int i = 1; i < terSel_->count(); ++i)
        stato.terminali.append(terSel_->itemData(i).toString());
    for (int i = 0; i < 6; ++i)
        stato.Lb_DDT[std::size_t(i)] = lbDdt_[std::size_t(i)]->text();
    stato.Dati_Terminale = Dati_Terminale_;
    // A list can have a current item that is not selected, so both are tested. Without a selected
    // file the engine gets an empty name.
    const QListWidgetItem* scelto = listaFile_->currentItem();
    MotoreImportDi motore(
        kImportTerminale,
        AcquisizioneDaCartella{disco_.get(), casella(kCartellaTerminali).trimmed(),
                               scelto && scelto->isSelected() ? scelto->text() : QString(),
                               windowTitle(), stato});
    // The finita callback holds references to this window and to the local motore, so it must not
    // be called after this method has returned. With no source file the focus goes to the list.
    eseguiImport(
        {contesto_, regole_, windowTitle(), *pannello_}, motore,
        {.fuocoSenzaOrigine = listaFile_,
         .finita = [this, &motore] { ricordaAcquisizione(motore.stato().stato); },
         .uscita = UscitaImport{direzione_->dispositivo(), QStringLiteral("Import_Tabelle.txt")}});
}

// Brings the outcome of an acquisition back into the window, then stores the new progressives of
// the terminal. The labels must be updated first, because the write takes its numbers and dates
// from them.
void Q_V_IMEX::ricordaAcquisizione(const StatoAcquisizione& stato) {
    if (stato.terminaleTrovato) {
        // Without the guard, selecting the terminal would run Ter_Sel_LostFocus, which reads the
        // record and would replace the labels with the stored values, older than those just
        // acquired.
        const GuardiaCaricamento caricamento(In_Caricamento_);
        terSel_->setCurrentIndex(terSel_->findData(stato.Terminale));
        Terminale_ = stato.Terminale;
        Dati_Terminale_ = stato.Dati_Terminale;
        for (int i = 0; i < 6; ++i)
            lbDdt_[std::size_t(i)]->setText(stato.Lb_DDT[std::size_t(i)]);
    }
    // With no document acquired the progressives have not moved, so the table is left alone.
    if (stato.Doc_Acquisiti == 0)
        return;
    const ContestoHost host = contestoHost(contesto_);
    ContestoSuite s = contestoSuite(host);
    // The order of the arguments is both numbers, labels 0 and 3, then both dates, labels 2 and 5.
    // The series are not passed.
    riporta(s, Fallimento::seErrore(QStringLiteral("Scrive_Progr_TAB_TERMINALI"),
                                    Scrive_Progr_su_TAB_TERMINALI(
                                        host.azienda, Terminale_, lbDdt_[0]->text(),
                                        lbDdt_[3]->text(), lbDdt_[2]->text(), lbDdt_[5]->text())));
}

// Checks period, folder and file names in turn, each failure giving its message and moving the
// focus, and only then opens the device and exports.
void Q_V_IMEX::esportaDdt() {
    // An empty text and "0" both mean that no date has been given.
    if (Data_Da_.isEmpty() || Data_A_.isEmpty() || Data_Da_ == QLatin1String("0") ||
        Data_A_ == QLatin1String("0")) {
        QApplication::beep();
        messaggio(QStringLiteral("Il Periodo dei DDT da Esportare è obbligatorio"));
        tData_->setFocus();
        return;
    }
    // The dates are year, month and day as text, so comparing text compares days: "20240131" comes
    // before "20240201". A period of a single day passes.
    if (Data_Da_ > Data_A_) {
        QApplication::beep();
        messaggio(QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"));
        tDataF_->setFocus();
        return;
    }
    const QString cartella = casella(kCartellaDdt).trimmed();
    if (Verifica_Esistenza_Files_Origine(*disco_, cartella, suite_.dialoghi, windowTitle()) == 1) {
        cmdOK_->setFocus();
        return;
    }
    // Box 4 names the file of the customers' DDTs and box 9 that of the returns. Both are
    // required, even when only returns are exported.
    const QString nomeClienti = casella(4).trimmed();
    const QString nomeResi = casella(9).trimmed();
    if (nomeClienti.isEmpty() || nomeResi.isEmpty()) {
        messaggio(QStringLiteral("Occorre Impostare i nomi dei file dove salvare i DDT. "
                                 "Impossibile Proseguire"));
        cmdOK_->setFocus();
        return;
    }
    // The test stops at the first name refused, so a single message is shown even if both are
    // wrong.
    if (!parteDiPercorsoAmmessa(nomeClienti, QStringLiteral("nome file"), suite_.dialoghi,
                                windowTitle()) ||
        !parteDiPercorsoAmmessa(nomeResi, QStringLiteral("nome file"), suite_.dialoghi,
                                windowTitle())) {
        cmdOK_->setFocus();
        return;
    }
    suite_.stampa.dispositivo.Nome_File_Stampa = QStringLiteral("Import_Tabelle.txt");
    suite_.stampa.dispositivo.Dispositivo_Stampa = direzione_->dispositivo();
    if (Init_Dispositivo(suite_.stampa, 0) == -1)
        return;
    // The selection is a copy of the boxes taken before the run. Numbers and series are trimmed,
    // and an empty one is passed on as it is.
    SelezioneDdt selezione;
    selezione.Data_Da = Data_Da_;
    selezione.Data_A = Data_A_;
    selezione.daNumero = nDdt_[0]->text().trimmed();
    selezione.daSerie = alfaDdt_[0]->text().trimmed();
    selezione.aNumero = nDdt_[1]->text().trimmed();
    selezione.aSerie = alfaDdt_[1]->text().trimmed();
    // The box built by creaPeriodo, found by name; it decides whether DDTs already exported are
    // taken again.
    selezione.ancheEsportati = findChild<QCheckBox*>(QStringLiteral("Elab_Gia_Trasf"))->isChecked();
    selezione.soloResi = soloResi_->isChecked();
    selezione.tipoDdt2 = casella(6).trimmed();
    selezione.clienteResi = casella(8).trimmed();
    const QString cartellaNativa = cartellaNormalizzata(cartella);
    // The final date of the period goes into both names: "BOLLE" with a period ending on 20240131
    // gives BOLLE_20240131.txt. Two exports ending on the same day therefore use the same file
    // names.
    const QString fileClienti =
        unisciPercorso(cartellaNativa, nomeClienti + u'_' + Data_A_ + QStringLiteral(".txt"));
    const QString fileResi =
        unisciPercorso(cartellaNativa, nomeResi + u'_' + Data_A_ + QStringLiteral(".txt"));
    ContatoriDdt contatori;
    {
        // Cursor and device are both released inside the block, before the outcome is looked at,
        // so a stopped run closes them too.
        const CursoreAttesa attesa;
        Genera_File_DDT(
            contestoHost(contesto_), selezione, fileClienti, fileResi, contatori,
            [this](const QString& testo) { pannello_->showMessage(testo); }, disco_.get());
        pannello_->clearMessage();
        chiudi_dispositivo(suite_.stampa);
    }
    QApplication::beep();
    pannello_->clearMessage();
    // A stopped run has told its failure.
    if (contatori.interrotta)
        return;
    // Added only when some DDTs were found already exported from another workstation; it goes into
    // either of the final messages, as these DDTs can be the reason why nothing was left to
    // export.
    const QString altrove =
        contatori.giaEsportati > 0
            ? kACapo + QStringLiteral("DDT già esportati da un'altra postazione n.<") +
                  QString::number(contatori.giaEsportati) + u'>'
            : QString();
    const QString consegnati = ConsegnaFile::rigaConsegnati(contatori.fileConsegnati);
    // One DDT of either kind is enough for the full message, which names both files with their
    // counts, so one of them may show 0.
    if (contatori.Num_DDT_Clienti + contatori.Num_DDT_Resi != 0)
        suite_.dialoghi.informazione(
            QStringLiteral("Elaborazione Terminata. sono stati creati i file:") + kACapo +
            QStringLiteral("DDT di Clienti <") + fileClienti + QStringLiteral("> Per n.<") +
            QString::number(contatori.Num_DDT_Clienti) + QStringLiteral("> DDT") + kACapo +
            QStringLiteral("DDT di Reso  <") + fileResi + QStringLiteral("> Per n.<") +
            QString::number(contatori.Num_DDT_Resi) + QStringLiteral("> DDT") + altrove +
            consegnati);
    else
        suite_.dialoghi.informazione(
            QStringLiteral("Non sono stati individuati Documenti da esportare") + altrove +
            consegnati);
}
