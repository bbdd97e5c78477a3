/*
 * Builds and runs the window that prints the oil register and its summaries and prepares the files
 * for SIAN. The widgets hold the user's choices, while stato_ holds the derived values the queries
 * need: current depot, year, yyyyMMdd dates, last page and row. Form_Load fills both, and from
 * then on handlers and exit rules must keep them in step. Choosing a print, a run type or a depot
 * sets off further handlers, which read the stored progressive again, propose dates and open or
 * close the upload frame. CmdOK_Click finally copies widgets and state into one request, runs it
 * and takes the advanced progressive back.
 */
#include "oil/register/FrmZqRegOli.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "oil/Par_ROli.h"
#include "oil/register/EsecuzioneRegistroOlio.h"
#include "oil/register/ListeRegistroOlio.h"
#include "oil/register/ProgressivoRegistroOlio.h"
#include "oil/telematic/FileUploadOlio.h"
#include "oil/telematic/FrameUpLoadOlio.h"
#include "oil/telematic/Q_OlPaEx.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ConsegnaRegistro.h"
#include "registers/ControlliRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

#include <QButtonGroup>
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
#include <QVBoxLayout>

namespace {

// A name of the files sent to SIAN as wide as most: the subject's code, the date, the
// progressive and the kind.
const QString kNomeUploadTipico = QStringLiteral("RSSMRA80A01H501U_20250331_00001_ANAGFCTO.txt");

const QString kSuggerimentoData = QStringLiteral("D = Data del giorno");

// The label has no parent until a layout takes it, so the caller must place it. An object name is
// needed only for labels that are handled later, and is left unset when nomeOggetto is null.
QLabel* etichetta(const char* testo, const char* nomeOggetto = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(testo));
    if (nomeOggetto)
        l->setObjectName(QString::fromLatin1(nomeOggetto));
    return l;
}

// The field is passed on by its object name, not by pointer, so it must have been given one when
// it was built.
EsitoRegola fuocoSuCampo(const QWidget* campo) {
    EsitoRegola e;
    e.fuoco = campo->objectName();
    return e;
}

} // namespace

FrmZqRegOli::FrmZqRegOli(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraDiRegistro(contesto,
                         {.nome = kFinestraFrmZqRegOli,
                          .titolo = Olio::kTitoloFrmZqRegOli,
                          .direzione = {.nomeCornice = QStringLiteral("Frame_dstampa"),
                                        .nomeCorniceStampante = QStringLiteral("Frame_Stampante"),
                                        .etichettaSeparatore = false,
                                        .avviso = AvvisoOpzione::Clic,
                                        .nomeStampantePrima = true}},
                         parent) {
    // Called from the constructor's body, when the members of this class already exist and can
    // receive the widgets.
    costruisciECarica();
}

// Lays out two columns, then the button row, the message panel and the company row beneath them.
// The output choice is split: its main frame goes in the left column through costruisciStampe, its
// printer frame in the right one.
void FrmZqRegOli::costruisci() {
    auto* sinistra = colonnaDiControlli(true);
    auto* destra = colonnaDiControlli(true);
    costruisciSelezioni(sinistra);
    costruisciStampe(sinistra);
    costruisciOpzioni(destra);
    costruisciUpLoad(destra);
    // The printer under the options, so that the columns are about as high.
    destra->layout()->addWidget(direzione_.corniceStampante());
    // The stretch takes up spare height at the bottom, so the group boxes keep to the top when one
    // column is shorter. The cast relies on colonnaDiControlli giving its columns a vertical box
    // layout.
    static_cast<QVBoxLayout*>(sinistra->layout())->addStretch(1);
    static_cast<QVBoxLayout*>(destra->layout())->addStretch(1);
    auto* principale = colonneAffiancate(*this, sinistra, destra);
    auto* par =
        pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri Registro"),
                 QStringLiteral("Consente di accedere alla tabella dei parametri per la gestione "
                                "del Registro di Carico/Scarico"));
    auto* pro = pulsante(
        QStringLiteral("Cmd_Pro"), QStringLiteral("&Progressivi Invii Telematici"),
        QStringLiteral("Consente di accedere alla tabella dei parametri per la gestione dei "
                       "flussi telematici previsti dal D.M. 8077 del 10/11/2009"));
    auto* sceAzi = pulsante(QStringLiteral("Cmd_Sce_Azi"), QStringLiteral("&ScAz"),
                            QStringLiteral("Consente di Cambiare la azienda di lavoro"));
    sceAzi->setVisible(false);
    principale->addWidget(
        cornicePulsanti({pulsanteOk(), pulsanteFineLavoro(*this), par, pro, sceAzi}));
    connect(par, &QPushButton::clicked, this, &FrmZqRegOli::Cmd_Par_Click);
    connect(pro, &QPushButton::clicked, this, &FrmZqRegOli::Cmd_Pro_Click);
    principale->addWidget(pannello_);
    principale->addWidget(creaRigaAzienda());
    // Kept last because the rules are tied to widget pointers that the building steps above
    // assign.
    aggiungiRegole();
}

void FrmZqRegOli::costruisciSelezioni(QWidget* colonna) {
    auto* selezioni = new QGroupBox(QStringLiteral("Selezioni Principali"));
    selezioni->setObjectName(QStringLiteral("Frame_Selezioni"));
    auto* g = new QGridLayout(selezioni);
    // The depot, the two dates and the year must be created before the grid below, which places
    // them through their members.
    creaDeposito();
    creaPeriodo(true);
    creaAnno(QStringLiteral("Esercizio finanziario da trattare"),
             QStringLiteral("Esercizio di lavoro"), true);
    origineSel_ = new QComboBox;
    origineSel_->setObjectName(QStringLiteral("Origine_Sel"));
    categSel_ = new QComboBox;
    categSel_->setObjectName(QStringLiteral("Categ_Sel"));
    soloBio_ = casellaSpunta(QStringLiteral("Solo_Bio"), QStringLiteral("Solo Olio Biologico"),
                             QStringLiteral("Se attivo, limita la stampa ai soli oli Biologici"));
    soloConv_ =
        casellaSpunta(QStringLiteral("Solo_Conv"), QStringLiteral("Solo Olio in Conversione"));
    lbUltRiga_ = etichetta("N.Ultima operazione", "Lb_Ult_Riga");
    ultRiga_ = new QLineEdit(QStringLiteral("0"));
    // Shown for a period of one day: their room is kept.
    riservaSpazio(*lbUltRiga_);
    riservaSpazio(*ultRiga_);
    ultRiga_->setObjectName(QStringLiteral("Ult_Riga"));
    ultRiga_->setToolTip(QStringLiteral(
        "Da valorizzare con il numero dell'ultima operazione inviata nello stesso giorno"));
    CampoEvidenziato::installa(
        ultRiga_,
        {pannello_, QStringLiteral("Ultima Operazione Inviata già inviata nello stesso giorno"),
         false});
    FiltroTasti::installa(ultRiga_, TipoCampo::DecimaleConVirgola);
    lbTpSel_ = etichetta("Tipo Rilev.", "Lb_Tp_Sel");
    tpSel_ = new QComboBox;
    tpSel_->setObjectName(QStringLiteral("Tp_Sel"));
    tpSel_->setToolTip(QStringLiteral("Scelta tipo Rilevazione: "));
    // The order of the entries matters to the run: the whole text, number included, goes into the
    // request, and no entry at all is sent as an empty text.
    tpSel_->addItems({QStringLiteral("1 - Olio Sfuso"), QStringLiteral("2 - Olio Confezionato"),
                      QStringLiteral("3 - Olive"), QStringLiteral("4 - Sansa")});
    lbOrdinamento_ = etichetta("Ordinamento per Data - Ora - Progr.Movim.", "Lb_Ordinamento");

    g->addWidget(etichetta("Deposito"), 0, 0);
    g->addWidget(depositoSel_, 0, 1, 1, 3);
    g->addWidget(etichetta("Data Iniziale"), 1, 0);
    g->addWidget(tData_, 1, 1);
    g->addWidget(etichetta("Data Finale"), 1, 2);
    g->addWidget(tDataF_, 1, 3);
    g->addWidget(etichetta("Anno"), 2, 0);
    g->addWidget(annoSel_, 2, 1);
    g->addWidget(lbUltRiga_, 2, 2);
    g->addWidget(ultRiga_, 2, 3);
    g->addWidget(etichetta("Origine Olio"), 3, 0);
    g->addWidget(origineSel_, 3, 1, 1, 3);
    g->addWidget(etichetta("Categ. Olio"), 4, 0);
    g->addWidget(categSel_, 4, 1, 1, 3);
    g->addWidget(soloBio_, 5, 0, 1, 2);
    g->addWidget(soloConv_, 5, 2, 1, 2);
    g->addWidget(lbTpSel_, 6, 0);
    g->addWidget(tpSel_, 6, 1, 1, 3);
    g->addWidget(lbOrdinamento_, 7, 0, 1, 4);
    colonna->layout()->addWidget(selezioni);

    // The clicked signal comes from the user's action and not from setChecked, so each handler can
    // clear the other box without setting off the other handler.
    connect(soloBio_, &QCheckBox::clicked, this, [this] { Solo_Bio_Click(); });
    connect(soloConv_, &QCheckBox::clicked, this, [this] { Solo_Conv_Click(); });
}

void FrmZqRegOli::costruisciStampe(QWidget* colonna) {
    // The position of each entry is the print's number: the handlers compare the chosen id with
    // the Olio::kStampa constants, and Form_Load uses those numbers as indexes. Reordering the
    // entries would make a caption start a different print.
    scSt_ = creaGruppoOpzioni(
        *this,
        {.titolo = QStringLiteral("Scelta della Stampa"),
         .nome = QStringLiteral("Frame_Sc_St"),
         .base = QStringLiteral("Sc_St"),
         .voci = {{QStringLiteral("Registro Carico/Scarico"),
                   QStringLiteral(
                       "Stampa il Registro di Carico e Scarico degli Oli Extravergini e Vergini")},
                  {QStringLiteral("Riepilogo Movimenti"),
                   QStringLiteral("Stampa il riepilogo periodico della movimentazione di cui al "
                                  "DM 10/10/2007")},
                  {QStringLiteral("Riepiloghi per Fornitori/Clienti"),
                   QStringLiteral("Stampa il riepilogo periodico dei movimenti raggruppati per "
                                  "Fornitore o Acquirente non Consumatore Finale")}},
         .colonne = 1,
         .avviso = AvvisoOpzione::Clic},
        [this](int indice) { Sc_St_Click(indice); });
    colonna->layout()->addWidget(scSt_.cornice);

    tipo_ = creaTipoStampa(*this, QStringLiteral("Tipo Elaborazione"), QStringLiteral("Frm_pdv"),
                           AvvisoOpzione::Clic, [this](int indice) { Tstampa_Click(indice); });
    colonna->layout()->addWidget(tipo_.cornice);

    auto* ultima = new QGroupBox(QStringLiteral("Riferimenti a Ultima Stampa Definitiva"));
    ultima->setObjectName(QStringLiteral("Frame_Ultima"));
    auto* strUltima = new QGridLayout(ultima);
    dtUltSt_ = new QLabel;
    dtUltSt_->setObjectName(QStringLiteral("Dt_Ult_St"));
    // Room for the widest date is reserved at once, so the layout does not move when the label is
    // filled after the progressive is read.
    riservaTesti(*dtUltSt_, {kDataPiuLarga});
    pagUlt_ = new QLineEdit;
    pagUlt_->setObjectName(QStringLiteral("Pag_Ult"));
    pagUlt_->setReadOnly(true);
    pagUlt_->setToolTip(QStringLiteral(
        "N.ro dell'ultima pagina Stampata da cui partire per la num. del riepilogo"));
    rigUlt_ = new QLineEdit;
    rigUlt_->setObjectName(QStringLiteral("Rig_Ult"));
    rigUlt_->setReadOnly(true);
    strUltima->addWidget(etichetta("Data Ultima Stampa"), 0, 0);
    strUltima->addWidget(dtUltSt_, 0, 1);
    strUltima->addWidget(etichetta("Ultima Pagina"), 1, 0);
    strUltima->addWidget(pagUlt_, 1, 1);
    strUltima->addWidget(etichetta("Ultima Riga"), 2, 0);
    strUltima->addWidget(rigUlt_, 2, 1);
    colonna->layout()->addWidget(ultima);

    colonna->layout()->addWidget(direzione_.cornice());
}

void FrmZqRegOli::costruisciOpzioni(QWidget* colonna) {
    altreSel_ = new QGroupBox(QStringLiteral("Altre Selezioni sulle Stampe"));
    altreSel_->setObjectName(QStringLiteral("Altre_Sel"));
    auto* strAltre = new QVBoxLayout(altreSel_);
    struct Casella {
        QCheckBox** campo;
        QString nome;
        QString didascalia;
        QString suggerimento;
    };
    // Each row holds the address of a member pointer, so the loop below can create the box and
    // store it in the class in one step. The order of the rows is the order on screen.
    const std::array<Casella, 6> caselle{{
        {&aScelta_, QStringLiteral("A_Scelta"),
         QStringLiteral("Chiede conferma delle scritture da esportare"),
         QStringLiteral("la procedura chiede conferma sulle singole scritture da salvare sul File "
                        "Upload")},
        {&stampaDopIgt_, QStringLiteral("Stampa_Dop_Igt"),
         QStringLiteral("Elabora  anche i Movimenti del DOP/IGP"),
         QStringLiteral("Se attivo, stampa sul registro anche le scritture riferite all'Olio  "
                        "DOP/IGP (Origine 12)")},
        {&generaFileUpLoad_, QStringLiteral("Genera_File_UpLoad"),
         QStringLiteral("Genera i Files per Upload a SIAN "),
         QStringLiteral("Se attivo genera i files dei movimenti e delle anagrafiche del periodo da "
                        "inviare al SIAN")},
        {&sommaPerCategoria_, QStringLiteral("SommaPerCategoria"),
         QStringLiteral("Raggruppa i Depositi per Tipo Olio"),
         QStringLiteral("Se attivato, le tipologie di Olio dei vari depositi vengono riassunte su "
                        "un'unica riga")},
        {&tuttiIDepositi_, QStringLiteral("TuttiIDepositi"),
         QStringLiteral("Stampa Unica per tutti i Depositi"),
         QStringLiteral("Se attivo, stampa un'unico registro per i movimenti di tutti i depositi")},
        {&soloRiepilogo_, QStringLiteral("Solo_Riepilogo"), QStringLiteral("Stampa Solo Riepilogo"),
         QString()},
    }};
    for (const Casella& c : caselle) {
        *c.campo = casellaSpunta(c.nome, c.didascalia, c.suggerimento);
        strAltre->addWidget(*c.campo);
    }
    strAltre->addWidget(pulsanteManuale(*this, suite_, QStringLiteral("Q_OLRECS.pdf")));
    colonna->layout()->addWidget(altreSel_);

    // Only these three boxes change other controls when clicked. The remaining ones are simply
    // read when the run starts.
    connect(generaFileUpLoad_, &QCheckBox::clicked, this, [this] { Genera_File_UpLoad_Click(); });
    connect(tuttiIDepositi_, &QCheckBox::clicked, this, [this] { TuttiIDepositi_Click(); });
    connect(soloRiepilogo_, &QCheckBox::clicked, this, [this] { Solo_Riepilogo_Click(); });
}

void FrmZqRegOli::costruisciUpLoad(QWidget* colonna) {
    frmUpLoad_ = new QGroupBox(QStringLiteral("Generazione del File Telematico"));
    frmUpLoad_->setObjectName(QStringLiteral("Frm_UpLoad"));
    auto* g = new QGridLayout(frmUpLoad_);
    dtUpload_ = new CampoData;
    dtUpload_->setObjectName(QStringLiteral("DT_Upload"));
    dtUpload_->setToolTip(kSuggerimentoData);
    CampoEvidenziato::installa(dtUpload_);
    nota_ = new QLineEdit;
    nota_->setObjectName(QStringLiteral("Nota"));
    nota_->setToolTip(QStringLiteral(
        "Se indicata viene riportata su tutte le scritture salvate sul file OPERREGI"));
    CampoEvidenziato::installa(
        nota_, {pannello_, QStringLiteral("Nota da riportare su tutte le scritture"), false});
    g->addWidget(etichetta("Data di Invio"), 0, 0);
    g->addWidget(dtUpload_, 0, 1);
    g->addWidget(etichetta("Nota su File"), 1, 0);
    g->addWidget(nota_, 1, 1);
    g->addWidget(etichetta("Files da inviare al SIAN (www.sian.it)"), 2, 0, 1, 2);
    // The labels count from 0 in the array but from 1 in their object names, and sit on grid rows
    // 3 and 4, under the caption on row 2.
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel;
        l->setObjectName(nomeConIndice(QStringLiteral("Nome_File_upload"), i + 1));
        PercorsoAbbreviato::installa(l, kNomeUploadTipico);
        nomeFileUpload_[static_cast<size_t>(i)] = l;
        g->addWidget(l, 3 + i, 0, 1, 2);
    }
    colonna->layout()->addWidget(frmUpLoad_);
}

// Ties each input to the check that copies its value into stato_. A field that feeds the state but
// has no rule here would leave the queries working on its old value.
void FrmZqRegOli::aggiungiRegole() {
    regole_.aggiungi(depositoSel_, [this] { return uscitaDeposito(); });
    regole_.aggiungi(tData_, [this] { return uscitaTData(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaTDataF(); });
    // uscitaAnno receives Esercizio_Sel itself, and the callback then reads the progressive for
    // that year. When none is found, the control period is not worked out, since the last print
    // date on screen would not belong to the new year.
    regole_.aggiungi(annoSel_, [this] {
        return uscitaAnno(stato_.Esercizio_Sel, Esercizio::Controllato, [this] {
            stato_.Stato_Es_Mag = statoEsercizio_;
            // A control print covers the new year up to its own last final print.
            if (Leggi_Progr_Registro())
                Controllo_x_St_Contr();
        });
    });
    regole_.aggiungi(dtUpload_, [this] { return uscitaDtUpload(); });
    regole_.aggiungi(direzione_.sepCampo(), [this] { return uscitaSepCampo(); });
    regole_.aggiungi(ultRiga_, [this] { return uscitaUltRiga(); });
}

// The order of the steps matters: export parameters, depots, year, progressive, then the record's
// options, each using what came before. A failed read of the export parameters, the oil record or
// the discharge document type returns early and leaves caricata_ false.
void FrmZqRegOli::Form_Load() {
    caricata_ = false;
    direzione_.scegli()->setEnabled(true);
    impostaApertura(*pagUlt_, false);
    impostaApertura(*rigUlt_, false);
    sommaPerCategoria_->setEnabled(false);
    lbUltRiga_->setVisible(false);
    ultRiga_->setVisible(false);
    contesto_.impostaTipoLavoro(QStringLiteral("01"));

    // The telematic parameters.
    if (!leggiExport())
        return;

    const ContestoHost host = contestoHost(contesto_);
    // What a killed run left in a depot's telematic folder, put right and told.
    recuperaConsegnaRegistro(host.azienda, Olio::kEsportazioneUploadOlio, host.dialoghi,
                             windowTitle());
    // Available only after leggiExport has filled the state. A blank first depot falls back to
    // "000" for choosing the initial entry of the list.
    const QString primo = stato_.Dep_UpLoad[0].trimmed();
    riempiDepositi(primo.isEmpty() ? QStringLiteral("000") : primo);
    // Must be set before the last year is looked up and before the run type is chosen, because
    // both read the progressives by depot.
    stato_.Deposito_Corrente = depositoScelto();

    const QDate oggi = QDate::currentDate();
    if (const auto fallimento =
            Olio::Leggi_Lista_CATEG_OLIO(host, oggi.toString(QStringLiteral("yyyyMMdd")), stato_))
        riporta(host, *fallimento);

    ListaDescOlio descrizioni{};
    Leggi_Lista_Desc_Origine_Olio(descrizioni);
    // Entries are added in array order, so the combo index equals the index in the list. That
    // index is what CmdOK_Click sends, next to the text.
    for (int i = 0; i < 15; ++i)
        origineSel_->addItem(descrizioni[static_cast<size_t>(i)]);
    // Emptied before reuse, so that no origin description can remain in an entry the category list
    // does not fill.
    descrizioni = {};
    Leggi_Lista_Desc_Categorie_Olio(descrizioni);
    for (int i = 0; i < 11; ++i)
        categSel_->addItem(descrizioni[static_cast<size_t>(i)]);
    origineSel_->setCurrentIndex(0);
    categSel_->setCurrentIndex(0);

    tDataF_->setText(oggi.toString(kFormatoDataGgMmAaaa));
    stato_.DataFin = oggi.toString(QStringLiteral("yyyyMMdd"));

    ContestoSuite suite = contestoSuite(host);
    qint16 anno = 0;
    // The year comes back through the anno argument. If the lookup fails, finds nothing or gives
    // 0, the year of the end date is used instead: "20250331" gives 2025.
    const auto ultimo = Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(suite, Olio::kRegistroOlio,
                                                            stato_.Deposito_Corrente, anno);
    if (ultimo.errore())
        riporta(suite, ultimo.fallimento);
    if (!ultimo.trovato() || anno == 0)
        anno = static_cast<qint16>(stato_.DataFin.left(4).toInt());
    stato_.Esercizio_Sel = anno;
    annoSel_->setText(QString::number(anno));

    // Runs the whole Tstampa_Click handler, which can read the progressive and propose a start
    // date. Depot and year therefore have to be in the state by now, and DataIni is taken from the
    // field only further down.
    scegliTstampa(0);
    scegliDstampa(0);
    // The menu variant can preselect a print. The range test also protects the array index, and a
    // variant outside it leaves the group's choice as it was built.
    const qint16 variante = contesto_.variante();
    if (variante >= Olio::kStampaRegistro && variante <= Olio::kStampaRiepiloghiCliFor)
        scSt_.opzioni[static_cast<size_t>(variante)]->setChecked(true);
    stato_.DataIni = aaaammggDelTesto(tData_->testoData());
    // Checking the option in code does not count as a click, so the effects of the chosen print
    // are applied by hand.
    Imposta_Scelta_Stampa();
    Abilita_UpLoad();

    if (!leggiRecordOlio(true))
        return;
    const auto scarico = Olio::leggiTipoDocScarico(suite);
    if (scarico.errore()) {
        riporta(suite, scarico.fallimento);
        return;
    }
    stato_.Tp_Doc_Scarico = scarico.valore;

    Olio::impostaTracciatiStampa(stato_);
    QChar separatore;
    separatoreIniziale(separatore);
    stato_.Br = QString(separatore);
    Imposta_Scelta_Stampa();

    // Value 1 sorts by date and movement progressive, without the time, and the label is changed
    // to say so. For other values the text set at construction stays.
    stato_.Tipo_Ordinamento = Olio::tipoOrdinamento(Leggi_Chiave_Ini(
        QStringLiteral("Tipo_Ordinamento"), QString(), kSezioneAmbiente, suite_.fileImpostazioni));
    if (stato_.Tipo_Ordinamento == 1)
        lbOrdinamento_->setText(QStringLiteral("Ordinamento per Data - Progr.Movimento"));

    mostraStampante();
    pannello_->clear();
    // Reached only when all the required reads have succeeded.
    caricata_ = true;
}

// Reads the export parameters into parametriExport_, stato_ and the upload box. On failure it
// tells the user and returns false before touching any of them, so the previous values stay in
// force.
bool FrmZqRegOli::leggiExport() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // The reader is given a way to open the export parameters window by itself. The guard lives as
    // long as that modal window is open, so the field rules do not interfere with it.
    const auto parametri = Olio::leggiRecordExportRegistroOlio(suite, [this] {
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraQ_OlPaEx, Apertura{}, this);
    });
    if (parametri.errore()) {
        riporta(suite, parametri.fallimento);
        return false;
    }
    parametriExport_ = parametri.valore;
    Olio::Assegna_Valori_x_UpLoad(parametri.valore, stato_);
    // The option from the record; its handler runs where the caller sets up the frame for the
    // chosen depot.
    generaFileUpLoad_->setChecked(parametri.valore.generazioneAttiva);
    return true;
}

// Reads the oil record and spreads it over the shared parameters, the state and the option boxes.
// The flag decides whether the callback may open the parameters window: true at loading, false
// when the user has just come back from one of the parameter windows.
bool FrmZqRegOli::leggiRecordOlio(bool apriParametriSeManca) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    // The reader works on a copy of the density. The shared value is replaced only after a good
    // read, so an error cannot leave a half-read value for other windows.
    QString densita = condivisi.Densita_Olio;
    const auto record = Olio::leggiRecordRegistroOlio(suite, densita, [&] {
        if (!apriParametriSeManca)
            return;
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraPar_ROli, Apertura{}, this);
    });
    if (record.errore()) {
        riporta(suite, record.fallimento);
        return false;
    }
    condivisi.Densita_Olio = densita;
    stato_.Densita_Olio = densita;
    parametriOlio_ = ParametriOlio::decodifica(record.valore);
    // When the record yields no options, the boxes keep their present state.
    if (const auto opzioni = Olio::Assegna_Valori_a_Form(record.valore, stato_))
        applicaOpzioni(*opzioni);
    return true;
}

// The order is essential, because the all-depots handler also sets the grouping box. With a record
// that has all depots on and grouping off, the handler ticks grouping and the next line unticks
// it; the other way round the record's choice would be lost.
void FrmZqRegOli::applicaOpzioni(const Olio::OpzioniRecordOlio& opzioni) {
    impostaCasella(tuttiIDepositi_, opzioni.TuttiIDepositi, &FrmZqRegOli::TuttiIDepositi_Click);
    sommaPerCategoria_->setChecked(opzioni.SommaPerCategoria);
    stampaDopIgt_->setChecked(opzioni.Stampa_Dop_Igt);
}

// Fills the combo and the copy of the list in stato_ together. The two must stay parallel, since
// the run receives the list from the state and the index from the combo. After a failed read the
// combo is left empty.
void FrmZqRegOli::riempiDepositi(const QString& primoDepositoExport) {
    depositoSel_->clear();
    const ContestoHost host = contestoHost(contesto_);
    const auto lista = Olio::Leggi_Lista_MG_DEPOSITI(host, primoDepositoExport);
    if (lista.errore()) {
        riporta(host, lista.fallimento);
        return;
    }
    depositoSel_->addItems(lista.valore.voci);
    depositoSel_->setCurrentIndex(lista.valore.scelta);
    stato_.Deposito_Sel = lista.valore.voci;
    stato_.Deposito_Sel_Scelto = lista.valore.scelta;
}

// QButtonGroup gives -1 when nothing is checked, a value that matches neither branch of
// Imposta_Scelta_Stampa.
int FrmZqRegOli::sceltaStampa() const {
    return scSt_.gruppo->checkedId();
}

// The handler is called directly because setChecked raises no click. Unlike impostaCasella it runs
// even when the option was already chosen, so the progressive is read again each time outside a
// control print.
void FrmZqRegOli::scegliTstampa(int indice) {
    tipo_.opzioni[static_cast<size_t>(indice)]->setChecked(true);
    Tstampa_Click(indice);
}

// The frame's own handler runs, as on a click; the device buttons set here are never disabled.
void FrmZqRegOli::scegliDstampa(int indice) {
    direzione_.opzione(indice)->click();
}

// A click handler runs only when the value changes, as the box's own click event does.
void FrmZqRegOli::impostaCasella(QCheckBox* casella, bool valore, void (FrmZqRegOli::*gestore)()) {
    if (casella->isChecked() == valore)
        return;
    // The new value is set before the handler runs, because the handlers look at the box to decide
    // what to do.
    casella->setChecked(valore);
    (this->*gestore)();
}

// Page and row come from stato_, so they must be stored there first. The date lives only in the
// label, from which the control period and the run request read it back.
void FrmZqRegOli::mostraProgressivo(const QString& data) {
    pagUlt_->setText(QString::number(stato_.UltPag));
    rigUlt_->setText(QString::number(stato_.UltRiga));
    dtUltSt_->setText(data);
}

// Reads the last final print for the current depot and year, and returns true only if there is
// one. When nothing is found it returns before changing state, labels or dates.
bool FrmZqRegOli::Leggi_Progr_Registro() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    Olio::ProgressivoOlio letto;
    {
        // The guard covers the read and its error message, and is released at the end of the
        // block. That is why letto is declared outside: its values are used after the guard has
        // gone.
        const auto guardia = regole_.guardia();
        const auto progressivo = Olio::Leggi_Progr_Registro(
            suite, Olio::kRegistroOlio, stato_.Deposito_Corrente, stato_.Esercizio_Sel);
        if (progressivo.errore())
            riporta(suite, progressivo.fallimento);
        if (!progressivo.trovato())
            return false;
        letto = progressivo.valore;
    }
    stato_.UltRiga = letto.UltRiga;
    stato_.UltPag = letto.UltPag;
    mostraProgressivo(letto.Dt_Ult_St);
    // A control print has its own period, and a summary alone keeps the dates the user chose, so
    // in both cases only the page, row and date of the last print are refreshed.
    if (tipoScelto() == Olio::kElaborazioneVerifica || soloRiepilogo_->isChecked())
        return true;
    // The proposal replaces the start date on screen, and DataIni is then taken from the field so
    // that the two agree.
    tData_->setText(Olio::inizioProposto(letto, stato_.DataIni, QDate::currentDate()));
    stato_.DataIni = aaaammggDelTesto(tData_->testoData());
    return true;
}

// Acts only for a control print, working out its period from the last print date on screen and the
// year. The date label must therefore be up to date, which is why callers read the progressive
// first.
void FrmZqRegOli::Controllo_x_St_Contr() {
    if (tipoScelto() != Olio::kElaborazioneVerifica)
        return;
    const auto periodo = Olio::periodoControllo(dtUltSt_->text(), annoSel_->text());
    if (periodo) {
        // Fields and state are written together here: the exit rules that normally copy the dates
        // into stato_ are tied to the user's editing, and the control print closes both fields.
        tData_->setText(periodo->TData);
        tDataF_->setText(periodo->TDataF);
        stato_.DataIni = aaaammggDelTesto(periodo->TData);
        stato_.DataFin = aaaammggDelTesto(periodo->TDataF);
        return;
    }
    // With no period to propose there is no final print to check against, so the user is told for
    // which year and depot, and the focus is moved to another run type.
    EsitoRegola e;
    e.messaggio =
        Olio::messaggioSenzaStampaDefinitiva(annoSel_->text(), depositoSel_->currentText());
    e.fuoco = tipo_.opzioni[2]->objectName();
    regole_.applica(e);
}

// Applies the limits of the chosen run type. A control print clears the other options, sets its
// own period and closes the fields; the other types reopen them and read the progressive again.
void FrmZqRegOli::Tstampa_Click(int indice) {
    if (indice == Olio::kElaborazioneDefinitiva) {
        // A final print does not allow output option 1. The choice is moved to option 0 as well,
        // otherwise an earlier choice of 1 would stay selected on a disabled button and be sent
        // with the run.
        direzione_.opzione(1)->setEnabled(false);
        scegliDstampa(0);
    } else {
        direzione_.opzione(1)->setEnabled(true);
    }
    if (tipoScelto() == Olio::kElaborazioneVerifica) {
        // The period is the chosen depot's: the all-depots option is cleared first.
        impostaCasella(soloRiepilogo_, false, &FrmZqRegOli::Solo_Riepilogo_Click);
        sommaPerCategoria_->setChecked(false);
        // If the box was ticked, its handler changes the current depot from "999" back to the
        // selected one and, for the register, reads that depot's progressive. The period worked
        // out below depends on it.
        impostaCasella(tuttiIDepositi_, false, &FrmZqRegOli::TuttiIDepositi_Click);
        impostaCasella(generaFileUpLoad_, false, &FrmZqRegOli::Genera_File_UpLoad_Click);
        Controllo_x_St_Contr();
        altreSel_->setEnabled(false);
        tData_->setEnabled(false);
        tDataF_->setEnabled(false);
        return;
    }
    altreSel_->setEnabled(true);
    tData_->setEnabled(true);
    tDataF_->setEnabled(true);
    Leggi_Progr_Registro();
}

// Switches between one depot and the register for all of them. The current depot is changed before
// the other calls because both the upload check and the progressive read use it.
void FrmZqRegOli::TuttiIDepositi_Click() {
    if (tuttiIDepositi_->isChecked()) {
        depositoSel_->setEnabled(false);
        sommaPerCategoria_->setEnabled(true);
        sommaPerCategoria_->setChecked(true);
        // "999" is the depot code under which the progressive for all depots together is read, so
        // that numbering stays apart from those of the single depots.
        stato_.Deposito_Corrente = QStringLiteral("999");
        Abilita_UpLoad();
    } else {
        depositoSel_->setEnabled(true);
        sommaPerCategoria_->setChecked(false);
        sommaPerCategoria_->setEnabled(false);
        stato_.Deposito_Corrente = depositoScelto();
        Abilita_UpLoad();
    }
    // The other prints do not take their start date from the register's progressive, so it is not
    // read for them.
    if (sceltaStampa() == Olio::kStampaRegistro)
        Leggi_Progr_Registro();
}

// A summary alone is a trial run without upload files. Since the box is already ticked when the
// run type is changed, the progressive read that follows leaves the start date alone. Unticking
// only makes run type 1 available again: the trial type stays chosen and the upload box stays
// clear.
void FrmZqRegOli::Solo_Riepilogo_Click() {
    if (soloRiepilogo_->isChecked()) {
        scegliTstampa(Olio::kElaborazioneProva);
        tipo_.opzioni[1]->setEnabled(false);
        impostaCasella(generaFileUpLoad_, false, &FrmZqRegOli::Genera_File_UpLoad_Click);
    } else {
        tipo_.opzioni[1]->setEnabled(true);
    }
}

// Organic and in-conversion oil exclude each other, but both boxes may be off, which means no
// limit.
void FrmZqRegOli::Solo_Bio_Click() {
    if (soloBio_->isChecked())
        soloConv_->setChecked(false);
}

void FrmZqRegOli::Solo_Conv_Click() {
    if (soloConv_->isChecked())
        soloBio_->setChecked(false);
}

void FrmZqRegOli::Genera_File_UpLoad_Click() {
    Abilita_UpLoad();
}

void FrmZqRegOli::Sc_St_Click(int) {
    Imposta_Scelta_Stampa();
}

// Opens or closes the controls that suit the chosen print. Only the register offers a choice of
// run type, the summary alone and upload files; the other prints are forced to a trial run with
// those options cleared, then disabled.
void FrmZqRegOli::Imposta_Scelta_Stampa() {
    lbTpSel_->setVisible(false);
    tpSel_->setVisible(false);
    // Each change of print forgets the survey type, so the user has to choose it again and a
    // choice made for another print is not sent.
    tpSel_->setCurrentIndex(-1);
    const int stampa = sceltaStampa();
    if (stampa == Olio::kStampaRegistro) {
        tipo_.cornice->setEnabled(true);
        soloRiepilogo_->setEnabled(true);
        generaFileUpLoad_->setEnabled(true);
    } else if (stampa > Olio::kStampaRegistro) {
        // This must come before the start date is set below. It reads the progressive, which can
        // propose a date of its own and would otherwise overwrite the first of January.
        scegliTstampa(Olio::kElaborazioneProva);
        tipo_.cornice->setEnabled(false);
        impostaCasella(soloRiepilogo_, false, &FrmZqRegOli::Solo_Riepilogo_Click);
        soloRiepilogo_->setEnabled(false);
        impostaCasella(generaFileUpLoad_, false, &FrmZqRegOli::Genera_File_UpLoad_Click);
        generaFileUpLoad_->setEnabled(false);
        // These prints start from the beginning of the chosen year: for 2025 the field shows
        // 01/01/2025 and DataIni becomes 20250101.
        tData_->setText(QStringLiteral("01/01/") + annoSel_->text());
        stato_.DataIni = aaaammggDelTesto(tData_->testoData());
    }
    if (stampa == Olio::kStampaRiepiloghiCliFor) {
        lbTpSel_->setVisible(true);
        tpSel_->setVisible(true);
    }
    // The heading depends on the print, so it is read again at each change and kept in the state
    // until the run takes it.
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const Lettura<QString> intestazione =
        Olio::intestazioneDellaStampa(suite, static_cast<qint16>(stampa));
    if (intestazione.errore())
        riporta(suite, intestazione.fallimento);
    stato_.Int_Agg = intestazione.valore;
}

// Brings the upload frame in line with its box. When the box is ticked, FileUploadOlio decides
// whether files can be made and gives depot position, date and names. When it refuses, the box is
// unticked and control falls through to the same closing steps as for an unticked box.
void FrmZqRegOli::Abilita_UpLoad() {
    if (generaFileUpLoad_->isChecked()) {
        // The check reads these two values from stato_, so they are copied from the widgets just
        // before it.
        stato_.TuttiIDepositi = tuttiIDepositi_->isChecked();
        stato_.DT_Upload = dtUpload_->testoData();
        Olio::AbilitazioneUpLoadOlio a;
        {
            const auto guardia = regole_.guardia();
            a = Olio::FileUploadOlio::Abilita_UpLoad(stato_, suite_.dialoghi, windowTitle(),
                                                     QDate::currentDate());
        }
        if (a.attiva) {
            stato_.Pos_Dep_UpLoad = a.Pos_Dep_UpLoad;
            generaFileUpLoad_->setEnabled(true);
            frmUpLoad_->setVisible(true);
            frmUpLoad_->setEnabled(true);
            aScelta_->setEnabled(true);
            // The check may return a date other than the one passed in, so its answer goes into
            // both field and state and the file names match the date shown.
            dtUpload_->setText(a.DT_Upload);
            stato_.DT_Upload = a.DT_Upload;
            impostaApertura(*dtUpload_, true);
            impostaApertura(*nota_, true);
            mostraFileUpload(a.nomi);
            return;
        }
        // setChecked raises no clicked signal, so this does not call the method again.
        generaFileUpLoad_->setChecked(false);
    }
    const Olio::FrameUpLoad f = Olio::Abilita_UpLoad(stato_);
    aScelta_->setChecked(f.aScelta);
    aScelta_->setEnabled(f.aSceltaAperta);
    impostaApertura(*dtUpload_, f.dtUploadAperto);
    nota_->setText(f.nota);
    impostaApertura(*nota_, f.notaAperta);
    mostraFileUpload(f.nomiFile);
}

// The bare names are kept for the run, while the labels show the full path. An empty name gives an
// empty label, rather than the path of a folder with no file.
void FrmZqRegOli::mostraFileUpload(const std::array<QString, 2>& nomi) {
    nomiUpload_ = nomi;
    for (size_t i = 0; i < nomeFileUpload_.size(); ++i)
        nomeFileUpload_[i]->setText(
            nomi[i].isEmpty() ? QString() : Olio::FileUploadOlio::percorsoFile(stato_, nomi[i]));
}

// Leaving the depot list stores the new choice and rebuilds the upload frame, whose position and
// names depend on the depot.
EsitoRegola FrmZqRegOli::uscitaDeposito() {
    const QString precedente = stato_.Deposito_Corrente;
    stato_.Deposito_Sel_Scelto = depositoSel_->currentIndex();
    if (!tuttiIDepositi_->isChecked())
        stato_.Deposito_Corrente = depositoScelto();
    // The progressive is read only if the depot really changed. Reading it on each exit would
    // replace a start date typed by the user with the proposed one. With all depots ticked the
    // code stays "999", so nothing is read.
    if (stato_.Deposito_Corrente != precedente && sceltaStampa() == Olio::kStampaRegistro &&
        Leggi_Progr_Registro())
        Controllo_x_St_Contr();
    Abilita_UpLoad();
    return {};
}

EsitoRegola FrmZqRegOli::uscitaTData() {
    riscriviData(*tData_);
    const QString testo = tData_->testoData();
    // A zero start date means a period of one day: with an end date of 31/03/2025, DataIni becomes
    // 20250331, while the field itself keeps the zero date.
    stato_.DataIni = aaaammggDelTesto(testo == kDataZero ? tDataF_->testoData() : testo);
    pannello_->clear();
    return {};
}

// Stores the end date, has the period checked against the start, and carries the date over to the
// upload frame. A message from the check ends the method before year, depot or last operation are
// touched.
EsitoRegola FrmZqRegOli::uscitaTDataF() {
    riscriviData(*tDataF_);
    const QString testo = tDataF_->testoData();
    stato_.DataFin = testo == kDataZero ? QString() : aaaammggDelTesto(testo);
    const EsitoRegola e =
        uscitaFine(stato_.DataIni, stato_.DataFin, tData_->objectName(), nullptr, [this] {
            // The end of the period is proposed as the sending date, and the file names are worked
            // out again from it.
            dtUpload_->setText(tDataF_->testoData());
            Abilita_UpLoad();
        });
    if (!e.messaggio.isEmpty())
        return e;
    // An empty end date is skipped, because its first four characters would turn into year 0.
    if (!stato_.DataFin.isEmpty() && sceltaStampa() == Olio::kStampaRegistro) {
        stato_.Esercizio_Sel = static_cast<qint16>(stato_.DataFin.left(4).toInt());
        if (!tuttiIDepositi_->isChecked())
            stato_.Deposito_Corrente = depositoScelto();
        // The last operation number applies only when start and end fall on the same day, for
        // instance both 20250331, as several sendings can then share one date.
        const bool unGiorno = stato_.DataIni == stato_.DataFin;
        lbUltRiga_->setVisible(unGiorno);
        ultRiga_->setVisible(unGiorno);
        if (!unGiorno)
            ultRiga_->setText(QStringLiteral("0"));
    }
    pannello_->clear();
    return {};
}

// The sending date is part of the file names, so an empty or zero date is refused and the focus
// goes back to the field. A good date has the names worked out again.
EsitoRegola FrmZqRegOli::uscitaDtUpload() {
    riscriviData(*dtUpload_);
    const QString testo = dtUpload_->testoData();
    if (dtUpload_->vuota() || testo == kDataZero) {
        EsitoRegola e = fuocoSuCampo(dtUpload_);
        e.segnale = true;
        e.messaggio = QStringLiteral("La Data di invio del file UpLoad non può essere nulla");
        return e;
    }
    Abilita_UpLoad();
    return {};
}

EsitoRegola FrmZqRegOli::uscitaSepCampo() {
    QChar separatore;
    const EsitoRegola esito = uscitaSeparatore(separatore);
    // A request for focus means the separator was refused. The state then keeps the last good one.
    if (esito.fuoco.isEmpty())
        stato_.Br = QString(separatore);
    return esito;
}

EsitoRegola FrmZqRegOli::uscitaUltRiga() {
    bool numero = false;
    const double valore = ultRiga_->text().trimmed().replace(u',', u'.').toDouble(&numero);
    if (!numero || valore == 0)
        ultRiga_->setText(QStringLiteral("0"));
    pannello_->clear();
    return {};
}

// The parameters may have been edited in the window just closed, so both records are read again.
// The guard covers the whole method, including the reads and any message they show.
void FrmZqRegOli::Cmd_Par_Click() {
    const auto guardia = regole_.guardia();
    apriModale(kFinestraPar_ROli);
    if (leggiExport())
        riabilitaUpLoad();
    // False, so that a record still missing does not open the parameters window again straight
    // after the user closed it.
    leggiRecordOlio(false);
}

void FrmZqRegOli::Cmd_Pro_Click() {
    const auto guardia = regole_.guardia();
    apriModale(kFinestraQ_OlPaEx);
    // The progressives just edited name the next files and are the ones a final print advances.
    if (leggiExport())
        riabilitaUpLoad();
    leggiRecordOlio(false);
}

// Upload files belong to the register alone, in a run that is neither a control print nor a
// summary by itself. A trial run may still produce them.
bool FrmZqRegOli::fileUpLoadPossibili() const {
    return sceltaStampa() == Olio::kStampaRegistro && tipoScelto() != Olio::kElaborazioneVerifica &&
           !soloRiepilogo_->isChecked();
}

void FrmZqRegOli::riabilitaUpLoad() {
    // The option read again from record "012" stays off where the print takes no files.
    if (!fileUpLoadPossibili())
        generaFileUpLoad_->setChecked(false);
    Abilita_UpLoad();
}

// Copies the choices into a request, so the run works from one set of values. It then brings the
// results back to the window: last operation, progressive, proposed start and focus.
void FrmZqRegOli::CmdOK_Click() {
    Olio::RichiestaRegistroOlio r;
    r.titolo = windowTitle();
    r.Sc_St = static_cast<qint16>(sceltaStampa());
    r.Tstampa = static_cast<qint16>(tipoScelto());
    // Option 0 is the fallback when neither of the other two outputs is checked.
    r.dstampa = static_cast<qint16>(direzione_.opzione(1)->isChecked()   ? 1
                                    : direzione_.opzione(2)->isChecked() ? 2
                                                                         : 0);
    r.TData = tData_->testoData();
    r.TDataF = tDataF_->testoData();
    r.Anno_Sel = annoSel_->text();
    r.Deposito_Sel = stato_.Deposito_Sel;
    r.Deposito_Sel_Scelto = depositoSel_->currentIndex();
    r.TuttiIDepositi = tuttiIDepositi_->isChecked();
    r.SommaPerCategoria = sommaPerCategoria_->isChecked();
    r.Deposito_Corrente = stato_.Deposito_Corrente;
    r.Solo_Riepilogo = soloRiepilogo_->isChecked();
    r.Genera_File_UpLoad = generaFileUpLoad_->isChecked();
    r.A_Scelta = aScelta_->isChecked();
    r.Stampa_Dop_Igt = stampaDopIgt_->isChecked();
    r.Solo_Bio = soloBio_->isChecked();
    r.Solo_Conv = soloConv_->isChecked();
    r.Origine_Sel = origineSel_->currentIndex();
    r.Origine_Sel_Testo = origineSel_->currentText();
    r.Categ_Sel = categSel_->currentIndex();
    r.Categ_Sel_Testo = categSel_->currentText();
    // Index -1 is the normal state for prints that do not ask for a survey type, and is sent as an
    // empty text.
    r.Tp_Sel = tpSel_->currentIndex() < 0 ? QString() : tpSel_->currentText();
    r.DT_Upload = dtUpload_->testoData();
    r.Nota = nota_->text();
    r.Ult_Riga = ultRiga_->text();
    // The test for an empty text comes first because reading its first character would be out of
    // range; the vertical bar is used in that case.
    r.Sep_Campo = stato_.Br.isEmpty() ? QChar(u'|') : stato_.Br.at(0);
    r.Tipo_Ordinamento = stato_.Tipo_Ordinamento;
    r.parametri = parametriOlio_;
    r.Tp_Doc_Scarico = stato_.Tp_Doc_Scarico;
    r.Int_Agg = stato_.Int_Agg;
    r.parametriExport = parametriExport_;
    r.Pos_Dep_UpLoad = stato_.Pos_Dep_UpLoad;
    r.Nome_File_upload = nomiUpload_;
    // The row comes before the page here, the reverse of their order on screen. The date is taken
    // from the label, the only place that holds it.
    r.progressivo = {stato_.UltRiga, stato_.UltPag, dtUltSt_->text()};

    const Olio::EsitoRegistroOlio esito = esegui([&](const auto& pannello) {
        Olio::EsecuzioneRegistroOlio esecuzione(contestoHost(contesto_), suite_.stampa,
                                                suite_.desktop, contesto_.parametriCondivisi(),
                                                stato_);
        esecuzione.mostraPannello(pannello);
        return esecuzione.CmdOK(r);
    });
    // The reset at the end of a run sets the last operation sent back to "0".
    if (esito.completata)
        ultRiga_->setText(QStringLiteral("0"));
    // The run returns a progressive only when there is a new one to show. Storing it lets the next
    // run from the open window continue from the new page and row instead of the old ones.
    if (esito.progressivo) {
        stato_.UltRiga = esito.progressivo->UltRiga;
        stato_.UltPag = esito.progressivo->UltPag;
        mostraProgressivo(esito.progressivo->Dt_Ult_St);
        // An empty proposal leaves the user's start date as it is.
        if (!esito.inizioProposto.isEmpty()) {
            tData_->setText(esito.inizioProposto);
            stato_.DataIni = aaaammggDelTesto(esito.inizioProposto);
        }
    }
    tornaA(esito.fuoco);
}
