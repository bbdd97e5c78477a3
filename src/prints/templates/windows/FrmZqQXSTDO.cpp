/*
 * Drives the window that prints articles, registry entries or warehouse movements through
 * templates, one family for each opening. costruisci creates the controls, then Form_Load reads
 * the settings and record "008", hides the frames of the other families and fills the print list.
 * Choosing a print reads its definition into stato_, the state shared with the StampeDocumenti
 * functions. CmdOK_Click copies the controls into a SelezioniDocumenti, runs the execution
 * registered for the family and writes part of the result back. After the windows that edit
 * parameters or definitions, record and list are read again, because those windows store their
 * changes in the database.
 */
#include "prints/templates/windows/FrmZqQXSTDO.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/ImpostazioniModelli.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/templates/engine/LogicaFrmZqQXSTDO.h"
#include "prints/templates/windows/FinestreDocumenti.h"
#include "suitedb/ContestoSuite.h"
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

using StampeDocumenti::ChiaveDocumento;
using StampeDocumenti::codiceTipoDocumento;
using StampeDocumenti::ContestoEsecuzione;
using StampeDocumenti::EsitoCmdOK;
using StampeDocumenti::kFamigliaAnagrafiche;
using StampeDocumenti::kFamigliaArticoli;
using StampeDocumenti::kFamigliaMovimenti;
using StampeDocumenti::ListaStampe;
using StampeDocumenti::SelezioniDocumenti;
using StampeDocumenti::StampaPredefinita;

namespace {

const QString kTitoloFrmZqQXSTDO = QStringLiteral("Stampa Documenti da");
const QString kSuggerimentoSalvaFileFrmZqQXSTDO =
    QStringLiteral("Salva nella cartella predefinita i documenti elaborati");
const QString kStampeDocumentiMancanti =
    QStringLiteral("Non esistono stampe impostate. Segue l'input dei Parametri di Stampa");
const QString kSuggerimentoCmdOKFrmZqQXSTDO = QStringLiteral("Conferma l'esecuzione del programma");

QGroupBox* corniceFrmZqQXSTDO(const QString& nome, const QString& titolo) {
    auto* c = new QGroupBox(titolo);
    c->setObjectName(nome);
    return c;
}

// A frame a work mode does not use is hidden and closed.
void nascondiCorniceFrmZqQXSTDO(QGroupBox* cornice) {
    cornice->setEnabled(false);
    cornice->setVisible(false);
}

} // namespace

// An empty apriLista is replaced by the list opener of the window itself. direzione_ receives the
// pointer held in pannello_, so pannello_ has to be initialised first; C++ follows the order of
// declaration in the class, not the order written here.
FrmZqQXSTDO::FrmZqQXSTDO(const ContestoFinestra& contesto,
                         StampeDocumenti::EsecuzioniDocumenti esecuzioni, ApriLista apriLista,
                         QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraFrmZqQXSTDO, .titolo = kTitoloFrmZqQXSTDO},
                       parent),
      esecuzioni_(std::move(esecuzioni)),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      pannello_(etichettaNominata(QStringLiteral("pannello"))),
      direzione_(*this, suite_.stampa, In_Caricamento_,
                 {.nomeCornice = QStringLiteral("Frm_Dir_St"),
                  .nomeCorniceStampante = QStringLiteral("Frm_Sce_St"),
                  .pannello = pannello_}) {
    // Comes last because building the controls already uses direzione_ and pannello_.
    costruisciECarica();
}

void FrmZqQXSTDO::costruisci() {
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(costruisciScelta());
    sinistra->addWidget(costruisciArticoli());
    sinistra->addWidget(costruisciAnagrafiche());
    sinistra->addWidget(costruisciDocumenti());
    auto* destra = new QVBoxLayout;
    destra->addWidget(costruisciAltreSelezioni());
    destra->addWidget(costruisciDataStampa());
    destra->addWidget(direzione_.corniceStampante());
    destra->addWidget(direzione_.cornice());
    destra->addWidget(costruisciComandi());
    destra->addStretch(1);
    auto* colonne = new QHBoxLayout;
    colonne->addLayout(sinistra, 1);
    colonne->addLayout(destra);
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(colonne);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    principale->addWidget(ultimaRiga_);
    pannello_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    principale->addWidget(pannello_);
    direzione_.scegli()->setToolTip(QStringLiteral("Consente di cambiare la stampante di lavoro"));
    // The text template's frames appear once such a print is activated.
    direzione_.cornice()->setVisible(false);
    direzione_.corniceStampante()->setVisible(false);
    // The two connection steps follow the builders, when the controls of all the frames exist.
    collegaLookup();
    collegaRegole();
}

QGroupBox* FrmZqQXSTDO::costruisciScelta() {
    frmScSt_ =
        corniceFrmZqQXSTDO(QStringLiteral("Frm_ScSt"), QStringLiteral("Scelta della stampa"));
    auto* g = new QGridLayout(frmScSt_);
    // Keeps the caption in deposito_ under its own index, which also goes into the object name.
    // The three builders that fill deposito_ share the indices 0 to 11 without overlap, so a new
    // caption needs a free index and room in the array.
    const auto didascalia = [this](int indice, const QString& testo) {
        deposito_[static_cast<size_t>(indice)] =
            etichettaNominata(nomeConIndice(QStringLiteral("Deposito"), indice), testo);
        return deposito_[static_cast<size_t>(indice)];
    };
    stampaSel_ = new QComboBox;
    stampaSel_->setObjectName(QStringLiteral("Stampa_Sel"));
    stampaSel_->setToolTip(QStringLiteral("Lista delle stampe programmate"));
    // The signal also fires when code moves the selection. Methods that refill or reposition the
    // box without wanting to activate a print must block its signals.
    connect(stampaSel_, &QComboBox::currentIndexChanged, this, &FrmZqQXSTDO::Stampa_Sel_Click);
    docSel_ = new QComboBox;
    docSel_->setObjectName(QStringLiteral("Doc_Sel"));
    auto* creaStampa =
        pulsante(QStringLiteral("Crea_Stampa"), QStringLiteral("Crea/Varia Stampa"),
                 QStringLiteral("Consente di Modificare o Creare nuovi Tipi di stampa."));
    connect(creaStampa, &QPushButton::clicked, this, &FrmZqQXSTDO::Crea_Stampa_Click);
    associaStampa_ =
        pulsante(QStringLiteral("Associa_Stampa"), QStringLiteral("Associa Stampa"),
                 QStringLiteral("Associa la stampa selezionata al Tipo documento scelto"));
    connect(associaStampa_, &QPushButton::clicked, this, &FrmZqQXSTDO::Associa_Stampa_Click);
    g->addWidget(didascalia(10, QStringLiteral("Scelta Stampa")), 0, 0);
    g->addWidget(stampaSel_, 0, 1);
    g->addWidget(creaStampa, 0, 2);
    g->addWidget(didascalia(5, QStringLiteral("Scelta Tipo Doc.")), 1, 0);
    g->addWidget(docSel_, 1, 1);
    g->addWidget(associaStampa_, 1, 2);
    g->setColumnStretch(1, 1);
    // The document type row serves the movements family; caricaDocumenti makes these three widgets
    // visible again.
    for (QWidget* w : std::initializer_list<QWidget*>{deposito_[5], docSel_, associaStampa_})
        w->setVisible(false);
    return frmScSt_;
}

QGroupBox* FrmZqQXSTDO::costruisciArticoli() {
    selDaArticoli_ = corniceFrmZqQXSTDO(QStringLiteral("Sel_da_Articoli"),
                                        QStringLiteral("Selezioni sugli Articoli "));
    auto* g = new QGridLayout(selDaArticoli_);
    const QString aiutoLista = QStringLiteral("<F6>=Lista Record");
    const auto campo = [this](const QString& nome, int lunghezza, qint16 tipo,
                              const QString& suggerimento, const QString& aiuto, bool taglia) {
        return casellaTesto(nome, lunghezza, tipo, suggerimento, {pannello_, aiuto, taglia});
    };
    selSuCodArt_ = casellaTesto(QStringLiteral("Sel_Su_Cod_Art"), 25, TipoCampo::Testo,
                                QStringLiteral("Limita la stampa agli articoli che contengono i "
                                               "caratteri digitati nel Codice Articolo. @=input "
                                               "diretto per etichette"),
                                {nullptr, QString(), true});
    // The filter starts as fifteen asterisks although the field takes 25 characters.
    // leggiSelezioni passes the text on as it stands, so an untouched field reaches the execution
    // in this form.
    selSuCodArt_->setText(QString(15, u'*'));
    gruppo_ = campo(QStringLiteral("Gruppo"), 0, TipoCampo::Testo,
                    QStringLiteral("F6=Lista Gruppi"), aiutoLista, true);
    sGruppo_ = campo(QStringLiteral("S_Gruppo"), 0, TipoCampo::Testo,
                     QStringLiteral("F6=Lista Sotto Gruppi"), aiutoLista, true);
    dGruppo_ = etichettaNominata(QStringLiteral("D_Gruppo"));
    dSgruppo_ = etichettaNominata(QStringLiteral("D_Sgruppo"));
    fornitore_ = campo(QStringLiteral("Fornitore"), 0, TipoCampo::Testo,
                       QStringLiteral("Codice del fornitore abituale dei prodotti  (F6=Lista)"),
                       aiutoLista, true);
    dFornitore_ = etichettaNominata(QStringLiteral("D_Fornitore"));
    catProduz_ = campo(QStringLiteral("Cat_Produz"), 0, TipoCampo::Testo,
                       QStringLiteral("Categoria Produzione su q/ -  F6=Lista "), aiutoLista, true);
    dCatProduz_ = etichettaNominata(QStringLiteral("D_Cat_Produz"));
    dimPezzatura_ =
        campo(QStringLiteral("Dim_Pezzatura"), 0, TipoCampo::DecimaleConVirgola,
              QStringLiteral("Dimensione Pezzatura su q/  -  F6=Lista "), aiutoLista, true);
    gradoAlcol_ =
        campo(QStringLiteral("Grado_Alcol"), 0, TipoCampo::DecimaleConVirgola,
              QStringLiteral("Caratteristica Aggiuntiva su q/  -  F6=Lista "), QString(), true);
    g->addWidget(
        etichettaNominata(QStringLiteral("Label8"), QStringLiteral("Filtro su Codice Articolo")), 0,
        0);
    g->addWidget(selSuCodArt_, 0, 1, 1, 3);
    g->addWidget(etichettaNominata(QStringLiteral("Label2"), QStringLiteral("Gruppo/Sottogruppo")),
                 1, 0);
    g->addWidget(gruppo_, 1, 1);
    g->addWidget(dGruppo_, 1, 2);
    g->addWidget(sGruppo_, 2, 1);
    g->addWidget(dSgruppo_, 2, 2);
    g->addWidget(etichettaNominata(QStringLiteral("Label3"), QStringLiteral("Fornitore Abituale")),
                 3, 0);
    g->addWidget(fornitore_, 3, 1);
    g->addWidget(dFornitore_, 3, 2, 1, 2);
    g->addWidget(etichettaNominata(QStringLiteral("Label4"), QStringLiteral("Categoria Vino")), 4,
                 0);
    g->addWidget(catProduz_, 4, 1);
    g->addWidget(dCatProduz_, 4, 2);
    g->addWidget(etichettaNominata(QStringLiteral("Label5"), QStringLiteral("Formato")), 5, 0);
    g->addWidget(dimPezzatura_, 5, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Lb_Tp_Prod"), QStringLiteral("Grado Alcolico")),
                 6, 0);
    g->addWidget(gradoAlcol_, 6, 1);
    g->setColumnStretch(2, 1);
    for (QLabel* descrizione : {dGruppo_, dSgruppo_, dFornitore_, dCatProduz_})
        adattaDescrizione(*descrizione, 30);
    return selDaArticoli_;
}

QGroupBox* FrmZqQXSTDO::costruisciAnagrafiche() {
    selDaAna_ = corniceFrmZqQXSTDO(QStringLiteral("Sel_da_Ana"),
                                   QStringLiteral("Selezioni sulle Anagrafiche"));
    auto* g = new QGridLayout(selDaAna_);
    const QString aiutoLista = QStringLiteral("<F6>=Lista Record");
    codice_ = casellaTesto(QStringLiteral("Codice"), 6, TipoCampo::Testo,
                           QStringLiteral("Codice della anagrafica da Ricercare"),
                           {pannello_, aiutoLista, true});
    pIva_ = casellaTesto(QStringLiteral("P_Iva"), 16, TipoCampo::Testo,
                         QStringLiteral("Partita iva del soggetto da ricercare"),
                         {pannello_, aiutoLista, true});
    raSoc_ = casellaTesto(QStringLiteral("Ra_Soc"), 60, TipoCampo::Testo,
                          QStringLiteral("Ragione Sociale del soggetto da Ricercare"),
                          {pannello_, aiutoLista, true});
    const std::array<std::pair<int, QString>, 3> didascalie{
        std::pair{1, QStringLiteral("Codice")}, std::pair{2, QStringLiteral("Partita Iva")},
        std::pair{7, QStringLiteral("Ragione Sociale")}};
    const std::array<QLineEdit*, 3> campi{codice_, pIva_, raSoc_};
    // k is the grid row, indice the slot in deposito_: the third pass puts "Ragione Sociale" in
    // row 2 and in slot 7. The two arrays are matched by position, so they must be reordered
    // together.
    for (size_t k = 0; k < campi.size(); ++k) {
        const auto& [indice, testo] = didascalie[k];
        deposito_[static_cast<size_t>(indice)] =
            etichettaNominata(nomeConIndice(QStringLiteral("Deposito"), indice), testo);
        g->addWidget(deposito_[static_cast<size_t>(indice)], static_cast<int>(k), 0);
        g->addWidget(campi[k], static_cast<int>(k), 1);
    }
    return selDaAna_;
}

QGroupBox* FrmZqQXSTDO::costruisciDocumenti() {
    selDaDocumenti_ = corniceFrmZqQXSTDO(QStringLiteral("Sel_da_Documenti"),
                                         QStringLiteral("Selezioni sui Documenti"));
    auto* g = new QGridLayout(selDaDocumenti_);
    const QString aiutoLista = QStringLiteral("<F6>=Lista Record");
    const auto didascalia = [this](int indice, const QString& testo) {
        deposito_[static_cast<size_t>(indice)] =
            etichettaNominata(nomeConIndice(QStringLiteral("Deposito"), indice), testo);
        return deposito_[static_cast<size_t>(indice)];
    };
    const auto data = [this](const QString& nome) {
        auto* campo = new CampoData;
        campo->setObjectName(nome);
        campo->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(campo, {pannello_, QString(), false});
        return campo;
    };
    depositoSel_ = new QComboBox;
    depositoSel_->setObjectName(QStringLiteral("Deposito_Sel"));
    annoSel_ =
        casellaTesto(QStringLiteral("Anno_Sel"), 4, TipoCampo::DecimaleConVirgola,
                     QStringLiteral("Esercizio finanziario da controllare"),
                     {pannello_, QStringLiteral("Esercizio sul quale eseguire la stampa"), false});
    // The window's eventFilter sees the events of this field before the field does. numDoc_ and
    // the caption deposito_[6] are watched in the same way.
    annoSel_->installEventFilter(this);
    attivita_ = casellaTesto(QStringLiteral("Attivita"), 2, TipoCampo::DecimaleConVirgola,
                             QStringLiteral("Codice attività"), {pannello_, QString(), false});
    numDoc_ = casellaTesto(QStringLiteral("Num_Doc"), 15, TipoCampo::Testo,
                           QStringLiteral("Numero documento da trattare (F6=Lista)"),
                           {pannello_, aiutoLista, true});
    numDoc_->installEventFilter(this);
    alfaDoc_ = new QLineEdit;
    alfaDoc_->setObjectName(QStringLiteral("Alfa_Doc"));
    alfaDoc_->setToolTip(QStringLiteral("Serie ALfanumerica del documento"));
    limitaDigitazione(alfaDoc_, 4);
    tData_ = data(QStringLiteral("TData"));
    tDataF_ = data(QStringLiteral("TDataF"));
    colloIni_ = casellaTesto(
        QStringLiteral("Collo_Ini"), 2, TipoCampo::DecimaleConVirgola,
        QStringLiteral("Numero del collo iniziale:0= non stampa il progressivo colli"),
        {pannello_,
         QStringLiteral("Numero del 1° Collo sulle Etichette. 0= Non prevista stampa n.colli"),
         false});
    g->addWidget(didascalia(0, QStringLiteral("Dep.")), 0, 0);
    g->addWidget(depositoSel_, 0, 1, 1, 3);
    g->addWidget(didascalia(3, QStringLiteral("Esercizio")), 1, 0);
    g->addWidget(annoSel_, 1, 1);
    g->addWidget(didascalia(4, QStringLiteral("Cod. Attività")), 1, 2);
    g->addWidget(attivita_, 1, 3);
    g->addWidget(didascalia(6, QStringLiteral("Num. Doc.")), 2, 0);
    g->addWidget(numDoc_, 2, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Label1"), QStringLiteral("/")), 2, 2);
    g->addWidget(alfaDoc_, 2, 3);
    g->addWidget(didascalia(8, QStringLiteral("Da Data")), 3, 0);
    g->addWidget(tData_, 3, 1);
    g->addWidget(didascalia(9, QStringLiteral("A Data")), 3, 2);
    g->addWidget(tDataF_, 3, 3);
    g->addWidget(didascalia(11, QStringLiteral("collo Iniz.")), 4, 0);
    g->addWidget(colloIni_, 4, 1);
    // Has to follow the didascalia call with index 6, which creates this label.
    deposito_[6]->installEventFilter(this);
    return selDaDocumenti_;
}

QGroupBox* FrmZqQXSTDO::costruisciAltreSelezioni() {
    auto* cornice = corniceFrmZqQXSTDO(QStringLiteral("Frm_Altre_Selezioni"),
                                       QStringLiteral("Altre Selezioni"));
    auto* colonna = new QVBoxLayout(cornice);
    stAScelta_ = casellaSpunta(QStringLiteral("St_a_Scelta"), QStringLiteral("Stampa a Scelta"),
                               QStringLiteral("Consente di scegliere le scritture da stampare"));
    inputVarLib_ = casellaSpunta(QStringLiteral("Input_Var_Lib"),
                                 QStringLiteral("Richiedi Sost. Variabili Libere"),
                                 QStringLiteral("Richiede la sostituzione a video dei campi liberi "
                                                "se presenti sul documento"));
    salvaFile_ =
        casellaSpunta(QStringLiteral("Salva_File"), QStringLiteral("Salva Documenti stampati"),
                      kSuggerimentoSalvaFileFrmZqQXSTDO);
    colonna->addWidget(stAScelta_);
    colonna->addWidget(inputVarLib_);
    colonna->addWidget(salvaFile_);
    return cornice;
}

QGroupBox* FrmZqQXSTDO::costruisciDataStampa() {
    auto* cornice =
        corniceFrmZqQXSTDO(QStringLiteral("Frm_Data_Stampa"), QStringLiteral("Data di Stampa"));
    auto* riga = new QHBoxLayout(cornice);
    dtStampa_ = new CampoData;
    dtStampa_->setObjectName(QStringLiteral("Dt_Stampa"));
    dtStampa_->setToolTip(QStringLiteral("D = Data del giorno"));
    CampoEvidenziato::installa(dtStampa_, {pannello_, QString(), false});
    riga->addWidget(dtStampa_);
    return cornice;
}

QWidget* FrmZqQXSTDO::costruisciComandi() {
    auto* cornice = corniceFrmZqQXSTDO(QStringLiteral("Frm_Comandi"), QString());
    auto* riga = new QHBoxLayout(cornice);
    cmdOK_ =
        pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"), kSuggerimentoCmdOKFrmZqQXSTDO);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmZqQXSTDO::CmdOK_Click);
    cmdPar_ = pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri"),
                       QStringLiteral("Consente di accedere alla tabella di  alcuni parametri per "
                                      "la gestione delle stampe"));
    // Stays hidden until Form_Load has read the settings and shows it.
    cmdPar_->setVisible(false);
    connect(cmdPar_, &QPushButton::clicked, this, &FrmZqQXSTDO::Cmd_Par_Click);
    auto* fine = pulsanteFineLavoro(*this);
    fine->setToolTip(QStringLiteral("Consente di chiudere il programma"));
    riga->addWidget(cmdOK_);
    riga->addWidget(cmdPar_);
    riga->addWidget(fine);
    riga->addWidget(pulsanteManuale(*this, suite_, QStringLiteral("Q_QXSTDO.pdf")));
    return cornice;
}

void FrmZqQXSTDO::avviso(const QString& testo) {
    // The guard lasts until the method returns, so it covers the whole time the message is open.
    const auto guardia = regole_.guardia();
    suite_.dialoghi.informazione(testo, windowTitle());
}

// The order matters: settings and record "008" are read before the frames, the print list and the
// ticks that depend on them. A family other than the three known ones hides no frame and adds
// nothing to the title.
void FrmZqQXSTDO::Form_Load() {
    stato_.Tipo_Lavoro = contesto_.tipoLavoro();
    Leggi_Prametri_Q_Lutem();
    impostaApertura(*sGruppo_, false);
    stato_.Stampa_Rtf = 1;
    stato_.Copie_Scambio = 0;
    colloIni_->setText(QStringLiteral("0"));
    direzione_.opzione(0)->setChecked(true);
    cmdPar_->setVisible(true);
    // Must be set before caricaDocumenti, which takes the financial year from this field.
    dtStampa_->setText(QDate::currentDate().toString(kFormatoDataGgMmAaaa));

    // true allows the record to be created and filled in during loading; the later calls pass
    // false and just read it.
    leggiRecord008(true);
    Assegna_Parametri_Stampa_Q_Lutem();
    // Runs before caricaDocumenti because it empties the number and series fields, which a
    // document key from the opener may fill there. In the opposite order that document would be
    // lost.
    Azzera_Dati_Documento();
    ultimaRiga_->setText(suite_.Testo_Azienda);

    if (stato_.Tipo_Lavoro == kFamigliaArticoli) {
        suffissoTitolo_ = QStringLiteral(" Anagrafe Articoli");
        impostaApertura(*gradoAlcol_, false);
        nascondiCorniceFrmZqQXSTDO(selDaDocumenti_);
        nascondiCorniceFrmZqQXSTDO(selDaAna_);
    } else if (stato_.Tipo_Lavoro == kFamigliaAnagrafiche) {
        suffissoTitolo_ = QStringLiteral(" Anagrafiche Comuni");
        nascondiCorniceFrmZqQXSTDO(selDaDocumenti_);
        nascondiCorniceFrmZqQXSTDO(selDaArticoli_);
    } else if (stato_.Tipo_Lavoro == kFamigliaMovimenti) {
        suffissoTitolo_ = QStringLiteral(" Movimenti di Magazzino");
        // Comes before Leggi_Lista_STAMPE since it can put the print associated with the document
        // type into Filtro_Lista, which decides the entry the list selects.
        caricaDocumenti();
        nascondiCorniceFrmZqQXSTDO(selDaArticoli_);
        nascondiCorniceFrmZqQXSTDO(selDaAna_);
    }
    setWindowTitle(kTitoloFrmZqQXSTDO + suffissoTitolo_);
    Leggi_Lista_STAMPE();
    // Without a print to select the loading is marked as failed through caricata_, and the
    // remaining steps are skipped.
    if (!Associa_Stampa_Predefinita()) {
        caricata_ = false;
        return;
    }
    stato_.Valori_Variabili.fill(QString());
    direzione_.mostraStampante();

    // A family with no registered execution still opens, so its prints can be defined and
    // associated, but Ok is disabled and its tooltip says that the function is not available.
    const bool conEsecuzione = static_cast<bool>(esecuzioni_.di(stato_.Tipo_Lavoro));
    cmdOK_->setEnabled(conEsecuzione);
    cmdOK_->setToolTip(conEsecuzione ? kSuggerimentoCmdOKFrmZqQXSTDO : kFunzioneNonDisponibile);
}

void FrmZqQXSTDO::Leggi_Prametri_Q_Lutem() {
    // The leading :: picks the free function. Without it the name would resolve to this method,
    // which takes no argument.
    const ImpostazioniModelli impostazioni = ::Leggi_Prametri_Q_Lutem(suite_.fileImpostazioni);
    stato_.Editor_Rtf = impostazioni.Editor_Rtf;
    stato_.Path_File_Img = impostazioni.Path_File_Img;
    stato_.Path_File_Rtf = impostazioni.Path_File_Rtf;
    // The tooltip is rebuilt from the constant at each reading, so the folder is not appended to
    // an earlier one.
    salvaFile_->setToolTip(kSuggerimentoSalvaFileFrmZqQXSTDO + QStringLiteral(" (in ") +
                           stato_.Path_File_Rtf + QStringLiteral(")"));
}

// Par_Sta2 gives no reply: its outcome is in record "008". Callers therefore have to read the
// record again after this returns, or record008_ keeps the old options.
void FrmZqQXSTDO::mostraPar_Sta2() {
    Apertura apertura;
    apertura.Tipo_Lavoro = stato_.Tipo_Lavoro;
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(kFinestraPar_Sta2, apertura, this);
}

// Loads record "008" into record008_ and notes in record008Esiste_ whether it was found. With
// dallAvvio a missing record is first created empty, and one that is missing or was not filled in
// sends the user to Par_Sta2 before a second read. Without it the method just reads, so a refresh
// cannot open that window.
void FrmZqQXSTDO::leggiRecord008(bool dallAvvio) {
    ContestoSuite suite = contestoSuite(host());
    auto lettura = leggiParametriStampaDocumenti(suite);
    const bool mancante = lettura.esito == Esito::kNonTrovato;
    // A failed read matches neither case: it opens no window and is reported further down.
    if (dallAvvio &&
        (mancante || (lettura.esito == Esito::kTrovato && lettura.valore.maiCompilato()))) {
        if (mancante) {
            // A failed creation is reported but does not stop the flow: Par_Sta2 still opens and
            // the second read decides what is kept.
            if (const DbError errore = creaRecordStampaDocumentiVuoto(suite.azienda)) {
                const auto guardia = regole_.guardia();
                riporta(host(), Fallimento{kRoutineRecordVuoto, errore});
            }
        }
        // Shown once: a record still missing or never filled in leaves thirty "0".
        mostraPar_Sta2();
        lettura = leggiParametriStampaDocumenti(suite);
    }
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // Not found and failed both leave a default-built record, so the content alone cannot tell
    // whether the row exists. record008Esiste_ carries that fact to
    // Assegna_Parametri_Stampa_Q_Lutem.
    record008Esiste_ = lettura.esito == Esito::kTrovato;
    record008_ = record008Esiste_ ? lettura.valore : ParametriStampaDocumenti{};
    // The stand-by options are given just when there is no record. A stored record with an empty
    // campo07 keeps it empty.
    if (record008_.campo07.isEmpty() && !record008Esiste_)
        record008_.campo07 = kOpzioniDocumentiVuote;
}

// The options reach stato_ whether or not the record exists. The columns are widened just when the
// record exists and does not already report them as widened, so the table is not altered at each
// opening.
void FrmZqQXSTDO::Assegna_Parametri_Stampa_Q_Lutem() {
    StampeDocumenti::applicaRecord008(stato_, record008_);
    if (!record008Esiste_ || record008_.colonneAllargate())
        return;
    const auto fallimenti =
        allargaColonneStampaDocumenti(suite_.connessioni.azienda(), record008_,
                                      QStringLiteral("Assegna_Parametri_Stampa_Q_Lutem"));
    const auto guardia = regole_.guardia();
    riporta(host(), fallimenti);
}

// Fills the fields of the movements family. Defaults go in first and the document key of the
// opener, when there is one, after them, so the key's type wins over the default type of record
// "008".
void FrmZqQXSTDO::caricaDocumenti() {
    const ContestoHost h = host();
    // The year is the end of the print date: "05/03/2024" gives "2024".
    annoSel_->setText(dtStampa_->testoData().right(4));
    {
        // Adding entries to an empty combo box moves its current index and emits a signal; the
        // blocker keeps this filling silent and ends with the inner block.
        const QSignalBlocker blocco(depositoSel_);
        const auto depositi = StampeDocumenti::Leggi_Lista_MG_DEPOSITI(h);
        if (depositi.errore())
            riporta(h, depositi.fallimento);
        depositoSel_->addItems(depositi.valore);
        if (depositoSel_->count() > 0)
            depositoSel_->setCurrentIndex(0);
    }
    stato_.CodDepSel = QStringLiteral("000");
    attivita_->setText(QStringLiteral("01"));
    const QString oggi = QDate::currentDate().toString(kFormatoDataGgMmAaaa);
    tData_->setText(oggi);
    tDataF_->setText(oggi);
    // stato_ holds its own form of the two dates beside the text in the fields. Both start from
    // today, so the first range covers a single day.
    stato_.Data_Da = dataRovesciata(oggi);
    stato_.Data_A = stato_.Data_Da;
    for (QWidget* w : std::initializer_list<QWidget*>{docSel_, deposito_[5], associaStampa_})
        w->setVisible(true);
    QString tipo = record008_.tipoDocumentoPredefinito();
    const QString chiave = contesto_.apertura().Chiave_Documento_Stampa;
    // With a key the window opens on one document: type, movement, number and series come from it,
    // and the print associated with its type becomes the filter. Without a key these keep the
    // values set so far.
    if (!chiave.isEmpty()) {
        const ChiaveDocumento documento = StampeDocumenti::leggiChiaveDocumento(chiave);
        tipo = documento.tipo;
        stato_.Prg_Movimento_Doc = documento.movimento;
        numDoc_->setText(documento.numero);
        alfaDoc_->setText(documento.serie);
        stato_.Filtro_Lista = stampaAssociata(tipo);
    }
    Leggi_Lista_MG_TIPODOC(tipo);
}

// Returns the print associated with a document type. A failed read is reported and the value is
// still returned, so the caller gets no separate sign of failure; an empty result is read as no
// association.
QString FrmZqQXSTDO::stampaAssociata(const QString& tipo) {
    const auto guardia = regole_.guardia();
    const auto tipoDoc = Leggi_MG_TIPODOC(host(), 4, tipo);
    if (tipoDoc.errore())
        riporta(host(), tipoDoc.fallimento);
    return tipoDoc.valore;
}

void FrmZqQXSTDO::Leggi_Lista_MG_TIPODOC(const QString& tipo) {
    const auto lette = StampeDocumenti::Leggi_Lista_MG_TIPODOC(host());
    if (lette.errore())
        riporta(host(), lette.fallimento);
    const QStringList& voci = lette.valore;
    {
        const QSignalBlocker blocco(docSel_);
        docSel_->clear();
        docSel_->addItems(voci);
        // Starts on the first entry, or on -1 for an empty list, and stays there when tipo matches
        // nothing. The loop does not stop at a match, so with two entries of the same code the
        // later one is selected.
        int scelta = voci.isEmpty() ? -1 : 0;
        if (!tipo.isEmpty()) {
            for (int i = 0; i < voci.size(); ++i) {
                if (codiceTipoDocumento(voci.at(i)) == tipo)
                    scelta = i;
            }
        }
        docSel_->setCurrentIndex(scelta);
    }
    // The rest concerns the print list, which depends on the document type just in the movements
    // family and when a type is given.
    if (stato_.Tipo_Lavoro != kFamigliaMovimenti || tipo.isEmpty())
        return;
    const QString associata = stampaAssociata(tipo);
    // A type without an associated print leaves both the filter and the print list as they are.
    if (associata.isEmpty())
        return;
    stato_.Filtro_Lista = associata;
    Leggi_Lista_STAMPE();
}

// Refills the print box and selects the entry that listaStampe derives from Filtro_Lista, so
// callers set the filter first. The refill activates no print: signals are blocked, and
// Carica_Stampe at 1 makes Stampa_Sel_Click do nothing. A caller that needs the definition loaded
// has to ask for it afterwards.
void FrmZqQXSTDO::Leggi_Lista_STAMPE() {
    const QSignalBlocker blocco(stampaSel_);
    stato_.Carica_Stampe = 1;
    stampaSel_->clear();
    const auto nomi = Leggi_Lista_XX_PAR_STAMPE(suite_.connessioni.azienda(), stato_.Tipo_Lavoro);
    // The message does not end the method: the box and stampeInLista_ are still set, from whatever
    // names the reading returned.
    if (nomi.errore()) {
        const auto guardia = regole_.guardia();
        suite_.dialoghi.critico(
            QStringLiteral("La tabella <XX_PAR_STAMPE> non Esiste. Per crearla è opportuno passare "
                           "per la funzione Scelta Azienda del Menu Tabelle. Errore nella Sub "
                           "Leggi_Lista_STAMPE :") +
            kACapo + nomi.fallimento.errore.numero + u'-' + nomi.fallimento.errore.descrizione);
    }
    const ListaStampe lista =
        StampeDocumenti::listaStampe(nomi.valore, stato_.Filtro_Lista, stato_.Tipo_Lavoro);
    stampaSel_->addItems(lista.voci);
    stampaSel_->setCurrentIndex(lista.scelta);
    // Stored together with the entries of the box. Associa_Stampa_Predefinita passes this list on
    // and uses the position it gets back as an index into the box, so the two must stay in step.
    stampeInLista_ = lista.stampe;
    stato_.Carica_Stampe = 0;
}

// Chooses the print the window starts on and sets the three ticks. Returns false when there is
// nothing to select even after the user has been sent to the parameters.
bool FrmZqQXSTDO::Associa_Stampa_Predefinita() {
    stato_.Carica_Stampe = 0;
    if (stampaSel_->currentIndex() < 0) {
        // Asked once: a family still without prints closes the window.
        avviso(kStampeDocumentiMancanti);
        // With nothing selected this takes the branch that opens Par_Sta2, then reads the list
        // again, which is why the index is tested a second time.
        Crea_Varia_Stampa();
        if (stampaSel_->currentIndex() < 0)
            return false;
    }
    const StampaPredefinita predefinita = StampeDocumenti::stampaPredefinita(
        record008_, stato_.Tipo_Lavoro, stampeInLista_, stato_.Filtro_Lista);
    // Signals are on here, so a change of position runs Stampa_Sel_Click and activates the print;
    // this relies on Carica_Stampe being 0 by now. A scelta below 0 means no default and leaves
    // the selection alone.
    if (predefinita.scelta >= 0 && predefinita.scelta != stampaSel_->currentIndex())
        stampaSel_->setCurrentIndex(predefinita.scelta);
    // An option without a value leaves its tick untouched, which keeps "not stated" apart from
    // "off".
    const auto spunta = [](QCheckBox* casella, const std::optional<bool>& valore) {
        if (valore)
            casella->setChecked(*valore);
    };
    spunta(stAScelta_, predefinita.St_a_Scelta);
    spunta(salvaFile_, predefinita.Salva_File);
    spunta(inputVarLib_, predefinita.Input_Var_Lib);
    return true;
}

// Opens Par_StDo on the selected print, or Par_Sta2 when no print is selected or its text is
// blank. Either window may have written to the database, so record "008" and the list are read
// again in both cases. The guard covers these readings too.
void FrmZqQXSTDO::Crea_Varia_Stampa() {
    const auto guardia = regole_.guardia();
    const QString scelta = stampaSel_->currentText();
    if (stampaSel_->currentIndex() >= 0 && !scelta.trimmed().isEmpty()) {
        stato_.Filtro_Lista = scelta;
        Apertura apertura;
        apertura.Tipo_Lavoro = stato_.Tipo_Lavoro;
        apertura.Filtro_Lista = scelta;
        // The reply replaces the filter just when it is a non-empty QString. If "A" is opened and
        // saved as "B", Filtro_Lista becomes "B"; with no usable reply it stays "A".
        const auto risposta = contesto_.finestre().apriModale(kFinestraPar_StDo, apertura, this);
        // The definition last saved there, when one was.
        if (risposta && risposta->typeId() == QMetaType::QString && !risposta->toString().isEmpty())
            stato_.Filtro_Lista = risposta->toString();
    } else {
        stato_.Filtro_Lista.clear();
        mostraPar_Sta2();
    }
    leggiRecord008(false);
    Leggi_Lista_STAMPE();
}

void FrmZqQXSTDO::Stampa_Sel_Click() {
    if (stato_.Carica_Stampe == 0)
        Attiva_Stampa_Scelta();
}

// Looks up the definition by family and by the text shown in the box, then lets the logic copy it
// into stato_. When the definition is missing or the read fails, stato_ and the visible frames
// stay as they were; the frames change just when the logic returns true.
void FrmZqQXSTDO::Attiva_Stampa_Scelta() {
    ContestoSuite suite = contestoSuite(host());
    const Lettura<DefinizioneStampa> lettura =
        leggiDefinizioneStampa(suite, stato_.Tipo_Lavoro, stampaSel_->currentText());
    if (lettura.errore())
        riporta(suite, lettura.fallimento);
    if (lettura.esito != Esito::kTrovato)
        return;
    if (StampeDocumenti::Attiva_Stampa_Scelta(stato_, lettura.valore))
        mostraTipoModello(stato_.Stampa_Rtf == 1);
}

// The two kinds of template show opposite controls: RTF has the tick that saves the documents,
// text has the direction and printer frames. Call it after Stampa_Rtf changes, or the window shows
// the controls of the other kind.
void FrmZqQXSTDO::mostraTipoModello(bool rtf) {
    direzione_.cornice()->setVisible(!rtf);
    direzione_.corniceStampante()->setVisible(!rtf);
    salvaFile_->setVisible(rtf);
}

// Clears the document in stato_ and on screen together, so neither side keeps a number that the
// other has dropped.
void FrmZqQXSTDO::Azzera_Dati_Documento() {
    StampeDocumenti::Azzera_Dati_Documento(stato_);
    numDoc_->clear();
    alfaDoc_->clear();
    pannello_->clear();
}

void FrmZqQXSTDO::Crea_Stampa_Click() {
    // The position is remembered because Crea_Varia_Stampa refills the box. It is restored just
    // when it still exists: position 4 in a list that now has 3 entries is dropped, and the
    // selection made by the refill stays.
    const int posizione = stampaSel_->currentIndex();
    Crea_Varia_Stampa();
    if (posizione >= 0 && posizione < stampaSel_->count()) {
        // Blocked so that restoring the position does not activate the print, which the explicit
        // call below does once. That call is needed even when the position is unchanged, since the
        // definition itself may have been edited.
        const QSignalBlocker blocco(stampaSel_);
        stampaSel_->setCurrentIndex(posizione);
    }
    if (stampaSel_->currentIndex() >= 0)
        Stampa_Sel_Click();
}

// The options are applied to stato_ before the list is read again. The old filter is dropped, and
// for movements it becomes the print associated with the document type now selected.
void FrmZqQXSTDO::Cmd_Par_Click() {
    mostraPar_Sta2();
    leggiRecord008(false);
    Assegna_Parametri_Stampa_Q_Lutem();
    stato_.Filtro_Lista.clear();
    if (stato_.Tipo_Lavoro == kFamigliaMovimenti)
        stato_.Filtro_Lista = stampaAssociata(codiceTipoDocumento(docSel_->currentText()));
    Leggi_Lista_STAMPE();
}

// Ties the selected print to the selected document type, or removes the tie when the selection
// stands for no print. It stops early without a type, and on an entry that has no "|".
void FrmZqQXSTDO::Associa_Stampa_Click() {
    const QString voceTipo = docSel_->currentText();
    if (docSel_->currentIndex() < 0 || !voceTipo.contains(u'|'))
        return;
    const QString tipo = codiceTipoDocumento(voceTipo);
    const QString scelta = stampaSel_->currentText();
    // The comparison uses the association stored in the database, not a copy held by the window,
    // so an unchanged choice ends here without a question or a write.
    const QString attuale = stampaAssociata(tipo);
    if (!StampeDocumenti::associazioneDaScrivere(attuale, scelta))
        return;
    const auto guardia = regole_.guardia();
    // The logic may return no question, and then the write goes ahead directly. A refusal writes
    // nothing and puts the focus back on the print box.
    if (const auto domanda = StampeDocumenti::domandaAssociazione(voceTipo, attuale, scelta)) {
        // Enter does not remove the association.
        const bool rimozione = StampeDocumenti::stampaDaAssociare(scelta).isEmpty();
        if (!suite_.dialoghi.domandaSiNo(
                *domanda, StampeDocumenti::kTitoloAssociazione, Dialoghi::Icona::Nessuna,
                rimozione ? Dialoghi::Risposta::No : Dialoghi::Risposta::Si)) {
            stampaSel_->setFocus();
            return;
        }
    }
    const auto tipoDoc2 = Leggi_MG_TIPODOC(host(), 20, tipo);
    if (tipoDoc2.errore())
        riporta(host(), tipoDoc2.fallimento);
    // valoreAssociazione builds the text to store from this value and the chosen print, so the
    // value has to be read before the write.
    const QString operazione = tipoDoc2.valore;
    if (const DbError errore = StampeDocumenti::Scrive_Clib2_su_MG_TIPIDOC(
            suite_.connessioni.azienda(), tipo,
            StampeDocumenti::valoreAssociazione(operazione, scelta)))
        riporta(host(), Fallimento{QStringLiteral("Scrive_Clib2_su_MG_TIPIDOC"), errore});
}

// Takes a snapshot of the controls as they stand, without checking them. The execution works on
// this copy, so the fields on screen change just where CmdOK_Click writes values back.
SelezioniDocumenti FrmZqQXSTDO::leggiSelezioni() const {
    SelezioniDocumenti s;
    s.Sel_Su_Cod_Art = selSuCodArt_->text();
    s.Gruppo = gruppo_->text();
    s.S_Gruppo = sGruppo_->text();
    s.Fornitore = fornitore_->text();
    s.Cat_Produz = catProduz_->text();
    s.Grado_Alcol = gradoAlcol_->text();
    s.Dim_Pezzatura = dimPezzatura_->text();
    s.Codice = codice_->text();
    s.P_Iva = pIva_->text();
    s.Ra_Soc = raSoc_->text();
    s.Deposito_Sel = depositoSel_->currentText();
    s.Attivita = attivita_->text();
    s.Anno_Sel = annoSel_->text();
    s.Doc_Sel = docSel_->currentText();
    s.Num_Doc = numDoc_->text();
    s.Alfa_Doc = alfaDoc_->text();
    s.Collo_Ini = colloIni_->text();
    s.TData = tData_->testoData();
    s.TDataF = tDataF_->testoData();
    // A box with no selection gives an empty string here.
    s.Stampa_Sel = stampaSel_->currentIndex() >= 0 ? stampaSel_->currentText() : QString();
    s.Dt_Stampa = dtStampa_->testoData();
    s.St_a_Scelta = stAScelta_->isChecked();
    s.Salva_File = salvaFile_->isChecked();
    s.Input_Var_Lib = inputVarLib_->isChecked();
    // Becomes the index of the checked direction, from 0 to 2, and stays -1 when none is checked.
    s.dstampa = -1;
    for (int i = 0; i < 3; ++i) {
        if (direzione_.opzione(i)->isChecked())
            s.dstampa = i;
    }
    s.titolo = windowTitle();
    return s;
}

// Runs the print for the current family. The selections in s can be changed by the run, which is
// why some of them are copied back to the controls afterwards.
void FrmZqQXSTDO::CmdOK_Click() {
    SelezioniDocumenti s = leggiSelezioni();
    ContestoEsecuzione c{suite_,
                         host(),
                         stato_,
                         s,
                         [this](const QString& testo) { pannello_->setText(testo); },
                         contesto_.finestre(),
                         this};
    EsitoCmdOK esito;
    {
        // The guard ends with this block, so it is released before the fields below are rewritten;
        // esito is declared outside to outlive it.
        const auto guardia = regole_.guardia();
        esito = StampeDocumenti::CmdOK_Click(c, esecuzioni_.di(stato_.Tipo_Lavoro));
    }
    // Tested apart from eseguita: the run may have set the template kind even when nothing was
    // printed, and the frames must follow it.
    if (esito.tipoImpostato)
        mostraTipoModello(stato_.Stampa_Rtf == 1);
    // After a run the adjusted selections return to the screen and the number and series are
    // emptied for the next document. Otherwise what the user typed stays in place to be corrected.
    if (esito.eseguita) {
        colloIni_->setText(s.Collo_Ini);
        selSuCodArt_->setText(s.Sel_Su_Cod_Art);
        codice_->setText(s.Codice);
        inputVarLib_->setChecked(s.Input_Var_Lib);
        numDoc_->clear();
        alfaDoc_->clear();
        pannello_->clear();
    }
    // fuoco is the object name of a control, as given with setObjectName or through the helpers
    // that build the fields. A name that matches nothing moves no focus and gives no error, so
    // renaming a control here means renaming it in the logic too.
    if (!esito.fuoco.isEmpty()) {
        if (auto* controllo = findChild<QWidget*>(esito.fuoco))
            controllo->setFocus();
    }
}
