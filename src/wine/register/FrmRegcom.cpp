/*
 * Drives the window from which the cellar register is printed, checked or exported. Form_Load
 * fills stato_ from the depots, the parameters and the register's last progressive; afterwards the
 * click handlers and the uscita... rules keep stato_ in step with the fields, often by switching
 * other boxes on or off. CmdOK_Click collects the choices in a request and runs it against that
 * same stato_. Many setChecked calls set off toggled handlers that change further boxes or reread
 * the progressive, so the order of statements matters throughout.
 */
#include "wine/register/FrmRegcom.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ConsegnaRegistro.h"
#include "registers/ControlliRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"
#include "wine/register/EsecuzioneRegistroCantina.h"
#include "wine/register/Par_RCom.h"
#include "wine/telematic/EsportazioneMipaaf.h"
#include "wine/telematic/PvMIPAAF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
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

using ParCantina = ParametriRegistroCantina;

const QString kTitoloRegistroCantina = QStringLiteral("Registro delle Operazioni di Cantina");
const QString kTitoloIntra = QStringLiteral("Registro Operazioni IntraStat");
const QString kDepositoNonImpostato = QStringLiteral("000");
// The parameter window is offered at most this many times by one check of the depot.
constexpr int kProposteParametriMipaaf = 2;

// The third test catches the empty mask once trimming has removed its outer blanks. kDataZero is
// not covered, and the exit rules test it separately.
bool dataVuota(const QString& testo) {
    return testo == kMascheraDataVuota || testo.trimmed().isEmpty() ||
           testo.trimmed() == QStringLiteral("/  /");
}

} // namespace

// While the base constructor runs, the members of this class do not exist yet, so building and
// loading start from this body.
FrmRegcom::FrmRegcom(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraDiRegistro(
          contesto,
          {.nome = kFinestraFrmRegcom,
           .titolo = kTitoloRegistroCantina,
           .direzione = {.nomeCornice = QStringLiteral("Direz_Stampa"),
                         .didascalie = {QStringLiteral("Su Stampante"), QStringLiteral("Su Video"),
                                        QStringLiteral("Su file con Separatore campo=")},
                         .etichettaSeparatore = false}},
          parent) {
    costruisciECarica();
}

void FrmRegcom::costruisci() {
    // The selections on the left; the kind of run, the device and the buttons on the right.
    const auto [principale, sinistra, destra] = dueColonne(*this);
    costruisciSelezioni(sinistra);
    costruisciAltreSelezioni(sinistra);
    costruisciTelematici(sinistra);
    sinistra->addStretch(1);
    costruisciTipoEPulsanti(destra);
    principale->addWidget(pannello_);
    // Comes last because it connects and installs filters on widgets that the calls above create.
    collega();
}

void FrmRegcom::costruisciSelezioni(QVBoxLayout* colonna) {
    creaAnno(QStringLiteral("Esercizio finanziario corrente"),
             QStringLiteral("Esercizio da stampare"), false);
    creaDeposito();
    creaPeriodo(false);
    ultimoPrg_ = new QLineEdit(QStringLiteral("0"));
    // The exit rules set value and visibility through this name, so it must stay equal to the text
    // used in uscitaTDataF and uscitaUltimoPrg.
    ultimoPrg_->setObjectName(QStringLiteral("Ultimo_Prg"));
    ultimoPrg_->setMaxLength(4);
    ultimoPrg_->setToolTip(QStringLiteral("N.ro ultima operazione già inviata"));
    lbProgress_ = new QLabel(QStringLiteral("Ultimo progressivo del giorno"));
    lbProgress_->setObjectName(QStringLiteral("Lb_Progress"));
    codEsonero_ =
        casellaSpunta("Cod_Esonero", "Attiva Cod. 12 per rettifica al 31 luglio",
                      "Se attivo,la procedura riporta il codice 12 sul campo  Codice Deroga "
                      "per evidenziare che si tratta di una rettifica al 31 Luglio");
    auto* selezione = grigliaAnnoEPeriodo();
    selezione->addWidget(lbProgress_, 2, 0);
    selezione->addWidget(ultimoPrg_, 2, 1);
    selezione->addWidget(codEsonero_, 2, 2, 1, 2);
    colonna->addLayout(selezione);
}

void FrmRegcom::costruisciAltreSelezioni(QVBoxLayout* colonna) {
    altreSel_ = new QGroupBox(QStringLiteral("Altre Selezioni sulle Stampe e i file di export"));
    altreSel_->setObjectName(QStringLiteral("Altre_Sel"));
    auto* strAltre = new QVBoxLayout(altreSel_);
    stampaTuttiDep_ =
        casellaSpunta("Stampa_Tutti_Dep", "Stampa Unica per tutti i Depositi",
                      "Se attivo, stampa un'unico registro per i movimenti di tutti i "
                      "depositi");
    sommaPerCategoria_ = casellaSpunta(
        "SommaPerCategoria", "Raggruppa i Depositi per Categoria",
        "Se attivato, le categorie dei vari depositi vengono riassunte su un'unica riga");
    stRiga2_ =
        casellaSpunta("St_Riga_2", "Stampa l'intera Descrizione delle Operazioni",
                      "Stampa la descrizione delle operazioni per intero,  oltre i caratteri "
                      "previsti nella colonna");
    stDesArt_ = casellaSpunta("St_Des_Art", "Stampa la Descrizione Merce del Movimento",
                              "Se attivo, stampa la descrizione del movimento al posto della "
                              "descrizione della categoria");
    soloIntra_ = casellaSpunta("Solo_Intra", "Stampa solo Operazioni IntraStat",
                               "Se attivo, la stampa è limitata alle operazioni verso "
                               "clienti/fornitori dell Unione Europea");
    // The user cannot reach this box: Form_Load ticks it from the window's variant, and the other
    // methods read it as the mark of an IntraStat run.
    soloIntra_->setVisible(false);
    soloRiepilogo_ =
        casellaSpunta("Solo_Riepilogo", "Stampa Solo Riepilogo",
                      "Se attivo, viene stampato esclusivamente il riepilogo delle categorie vino");
    generaFiles_ =
        casellaSpunta("Genera_Files", "Genera Files per Export verso MIPAAF",
                      "Se attivo, la procedura genera i Files con le operazioni  elaborate");
    generaFilesVari_ =
        casellaSpunta("Genera_Files_Vari", "Genera Files Vasi Vinari, Vigne e Articoli",
                      "Se attivo, la procedura genera i files completi di tutti i Vasi "
                      "Vinari e le Vigne codificate");
    soloGiin_ =
        casellaSpunta("Solo_GIIN", "Esporta solo i movimenti con causale GIIN",
                      "Se attivo, la procedura unisce ed esporta solo i movimenti di Giacenza "
                      "Iniziale per Categoria Vino");
    for (QCheckBox* c : {stampaTuttiDep_, sommaPerCategoria_, stRiga2_, stDesArt_, soloIntra_,
                         soloRiepilogo_, generaFiles_, generaFilesVari_, soloGiin_})
        strAltre->addWidget(c);
    colonna->addWidget(altreSel_);

    const UltimaStampa ultima =
        creaUltimaStampa(QStringLiteral("Riferimenti  Ultima stampa in Definitiva"));
    pagUlt_ = ultima.pagina;
    dtUltSt_ = ultima.data;
    pagUlt_->setMaxLength(6);
    CampoEvidenziato::installa(pagUlt_, {pannello_, QStringLiteral("N.ro dell'ultima pagina "
                                                                   "Stampata da cui partire per "
                                                                   "la num. del riepilogo")});
    FiltroTasti::installa(pagUlt_, TipoCampo::DecimaleConVirgola);
    colonna->addWidget(ultima.cornice);
}

void FrmRegcom::costruisciTelematici(QVBoxLayout* colonna) {
    auto* telematici = new QGroupBox(QStringLiteral("Generazione dei File Telematici "));
    auto* strTel = new QVBoxLayout(telematici);
    dtUpload_ = new CampoData;
    dtUpload_->setObjectName(QStringLiteral("DT_Upload"));
    strTel->addWidget(new QLabel(QStringLiteral("Data di Invio")));
    strTel->addWidget(dtUpload_);
    strTel->addWidget(new QLabel(QStringLiteral("Nomi dei Files Generati")));
    // Labels count from 1, and entry 0 of nomeFileUpload_ is not filled here.
    // Assegna_Valori_da_Tabelle_MIPAAF relies on this when it puts path k on label k+1.
    for (int k = 1; k <= 5; ++k) {
        auto* l = new QLabel;
        l->setObjectName(nomeConIndice("Nome_File_upload", k));
        l->setVisible(k <= 3);
        // The last two show with the vessels' files.
        riservaSpazio(*l);
        PercorsoAbbreviato::installa(l, kNomeUploadTipico);
        nomeFileUpload_[static_cast<size_t>(k)] = l;
        strTel->addWidget(l);
    }
    colonna->addWidget(telematici);
}

void FrmRegcom::costruisciTipoEPulsanti(QVBoxLayout* colonna) {
    // The order of the entries is fixed: their index, from 0 for the trial print to 3 for the
    // availability check, is used by number in Tstampa_Click, Configura_Solo_Intra and
    // CmdOK_Click.
    tipo_ = creaGruppoOpzioni(
        *this,
        {.titolo = QStringLiteral("Tipo Elaborazione"),
         .base = QStringLiteral("Tstampa"),
         .voci = {{QStringLiteral("Stampa Registro in Prova"),
                   QStringLiteral("Lascia inalterate le scritture")},
                  {QStringLiteral("Stampa Registro in Definitiva"),
                   QStringLiteral("Fssa le scritture nello stato \"Stampato\"")},
                  {QStringLiteral("Verifica Progressivi Categorie Vino"),
                   QStringLiteral("Verifica la coerenza dei Progressivi delle Categorie Vino")},
                  {QStringLiteral("Verifica Disponibilità Articoli"),
                   QStringLiteral(
                       "Verifica la disponibilità degli articolo alla data/ora dei movimenti")}},
         .colonne = 1},
        [this](int i) { Tstampa_Click(i); });
    colonna->addWidget(tipo_.cornice);
    colonna->addWidget(direzione_.cornice());
    colonna->addWidget(direzione_.corniceStampante());
    colonna->addStretch(1);

    auto* cmdPar = pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri"),
                            QStringLiteral("Consente di accedere alla tabella dei parametri per "
                                           "la gestione del Registro"));
    cmdParMipaaf_ = pulsante(QStringLiteral("Cmd_Par_Mipaaf"), QStringLiteral("&Parametri Mipaaf"),
                             QStringLiteral("Consente di accedere alla tabella dei parametri per "
                                            "la gestione del'export verso MIPAAF"));
    colonna->addLayout(
        rigaPulsanti({pulsanteOk(), cmdPar, cmdParMipaaf_, pulsanteFineLavoro(*this),
                      pulsanteManuale(*this, suite_, QStringLiteral("Q_QXRCOM.pdf"))}));
    connect(cmdPar, &QPushButton::clicked, this, &FrmRegcom::Cmd_Par_Click);
    // The window may have changed the depot slots, so the values are reread before Abilita_UpLoad
    // looks for the current depot among them.
    connect(cmdParMipaaf_, &QPushButton::clicked, this, [this] {
        apriParametriMipaaf();
        Assegna_Valori_da_Tabelle_MIPAAF();
        Abilita_UpLoad();
    });
}

void FrmRegcom::collega() {
    CampoEvidenziato::installa(
        ultimoPrg_, {pannello_,
                     QStringLiteral("Numero dell'ultima operazione già inviata al MIPAAF per il "
                                    "giorno selezionato"),
                     false});
    FiltroTasti::installa(ultimoPrg_, TipoCampo::DecimaleConVirgola);
    // These two filters deliver the FocusIn events that eventFilter handles for the last number
    // and the start date.
    ultimoPrg_->installEventFilter(this);
    tData_->installEventFilter(this);
    CampoEvidenziato::installa(dtUpload_);
    // Both depend on the export box and start disabled; Genera_Files_Click enables them when it is
    // ticked.
    generaFilesVari_->setEnabled(false);
    soloGiin_->setEnabled(false);
    connect(generaFiles_, &QCheckBox::toggled, this, &FrmRegcom::Genera_Files_Click);
    // clicked comes from the user alone, while toggled also follows setChecked. The depot check
    // can open messages and windows, so it is kept off toggled; code that ticks the box must call
    // Abilita_UpLoad itself, as Form_Load does.
    connect(generaFiles_, &QCheckBox::clicked, this, [this] { Abilita_UpLoad(); });

    connect(stampaTuttiDep_, &QCheckBox::toggled, this, &FrmRegcom::Stampa_Tutti_Dep_Click);
    connect(soloRiepilogo_, &QCheckBox::toggled, this, &FrmRegcom::Solo_Riepilogo_Click);
    connect(soloIntra_, &QCheckBox::toggled, this, [this] { Configura_Solo_Intra(); });
    connect(generaFilesVari_, &QCheckBox::toggled, this, [this](bool attivo) {
        nomeFileUpload_[4]->setVisible(attivo);
        nomeFileUpload_[5]->setVisible(attivo);
    });

    regole_.aggiungi(annoSel_, [this] {
        // The callback first rereads the progressive of the chosen year, creating its row if
        // needed, because Periodo_in_Stampa_ derives the start date from it.
        return uscitaAnno(stato_.Anno_Reg, Esercizio::Controllato, [this] {
            stato_.Stato_Esercizio_Mag = statoEsercizio_;
            leggiProgressivo(1);
            Periodo_in_Stampa_();
        });
    });
    regole_.aggiungi(depositoSel_, [this] { return uscitaDeposito(); });
    regole_.aggiungi(tData_, [this] { return uscitaTData(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaTDataF(); });
    regole_.aggiungi(direzione_.sepCampo(),
                     [this] { return uscitaSeparatore(stato_.Car_Separatore); });
    regole_.aggiungi(pagUlt_, [this] { return uscitaPagUlt(); });
    regole_.aggiungi(dtUpload_, [this] { return uscitaDtUpload(); });
    regole_.aggiungi(ultimoPrg_, [this] { return uscitaUltimoPrg(); });
}

// Entering the start date resets and hides the last number sent, since it has a meaning just for a
// one-day period; uscitaTDataF shows it again when start and end coincide. Events are passed on to
// the base class in every case.
bool FrmRegcom::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (oggetto == ultimoPrg_ && ultimoPrg_->text().trimmed().isEmpty())
            ultimoPrg_->setText(QStringLiteral("0"));
        if (oggetto == tData_) {
            ultimoPrg_->setText(QStringLiteral("0"));
            ultimoPrg_->setVisible(false);
            lbProgress_->setVisible(false);
        }
    }
    return FinestraDiRegistro::eventFilter(oggetto, evento);
}

// Export and all-depots print exclude each other, so the latter is disabled while exporting. The
// dependent boxes are unticked before being disabled because CmdOK_Click reads their tick without
// asking whether they are enabled.
void FrmRegcom::Genera_Files_Click(bool attivo) {
    stampaTuttiDep_->setEnabled(!attivo);
    if (!attivo) {
        generaFilesVari_->setChecked(false);
        soloGiin_->setChecked(false);
    }
    generaFilesVari_->setEnabled(attivo);
    soloGiin_->setEnabled(attivo);
}

// The current depot against the depot slots of the export: a depot not configured is told and
// the parameters offered; when it stays so the export is switched off.
void FrmRegcom::Abilita_UpLoad() {
    // Gives the first slot that equals the depot. With slots "", "001" the depot "000" is found at
    // 0 and "001" at 1. It reads stato_ on each call, so it sees slots reloaded in the loop below.
    const auto slotDi = [this](const QString& deposito) -> std::optional<size_t> {
        const auto& depositi = stato_.telematici.Dep_Export;
        for (size_t i = 0; i < depositi.size(); ++i) {
            // An empty first slot stands for the depot "000", as the depot list sets it.
            const QString slot =
                i == 0 && depositi[i].trimmed().isEmpty() ? kDepositoNonImpostato : depositi[i];
            if (slot == deposito)
                return i;
        }
        return std::nullopt;
    };
    QString deposito = stato_.Deposito_Corrente;
    std::optional<size_t> slot;
    // Worked case: depot "005" is in no slot, so the first pass tells it and offers the
    // parameters; the second and third look for "000", and if that is missing too the third pass
    // unticks the export. That makes two offers and three searches at most.
    for (int proposte = 0;; ++proposte) {
        // The all-depots value has no slot of its own: the method leaves at once, without touching
        // the upload date or the establishment.
        if (deposito == kDepositiTuttiCantina)
            return;
        slot = slotDi(deposito);
        if (slot)
            break;
        if (proposte == kProposteParametriMipaaf) {
            generaFiles_->setChecked(false);
            return;
        }
        {
            // The inner block limits the guard to the message: it is released before the parameter
            // window opens.
            const auto guardia = regole_.guardia();
            suite_.dialoghi.messaggio(QStringLiteral("il deposito <") + deposito +
                                          QStringLiteral("> non è configurato per la gestione "
                                                         "dell'export delle scritture"),
                                      windowTitle(), Dialoghi::Icona::Informazione);
        }
        apriParametriMipaaf();
        Assegna_Valori_da_Tabelle_MIPAAF();
        deposito = kDepositoNonImpostato;
    }
    // Today's date is proposed for an empty field; a date already entered is kept.
    if (dtUpload_->vuota())
        dtUpload_->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Stab_Export is read at the index found in Dep_Export, so the two run in parallel. A blank
    // establishment leaves Stabilimento_Corrente as it was.
    const QString stabilimento = stato_.telematici.Stab_Export.at(*slot).trimmed();
    if (!stabilimento.isEmpty())
        stato_.Stabilimento_Corrente = stabilimento;
}

// With no depot selected in the list, the current one is kept instead of being replaced by a
// blank.
QString FrmRegcom::depositoSceltoOCorrente() const {
    return depositoSel_->currentIndex() < 0 ? stato_.Deposito_Corrente : depositoScelto();
}

// Loads in dependency order: the depots, then the register parameters, then the year and its
// progressive, then the telematic values. Most failed reads are reported and loading continues;
// only a missing set of register parameters stops it, with caricata_ false.
void FrmRegcom::Form_Load() {
    scelteIniziali();
    impostaApertura(*pagUlt_, false);
    sommaPerCategoria_->setEnabled(false);

    soloIntra_->setChecked(contesto_.variante() == 1);
    // The explicit call is needed for the ordinary variant: the box stays unticked, so toggled is
    // not emitted and the options would not be set.
    Configura_Solo_Intra();
    stato_.PosInd = kPosIndRegistroCantina;
    ultimoPrg_->setText(QStringLiteral("0"));
    ultimoPrg_->setVisible(false);
    lbProgress_->setVisible(false);
    codEsonero_->setVisible(false);

    const ContestoHost host = contestoHost(contesto_);
    // What a killed run left in the telematic folder, put right and told.
    recuperaConsegnaRegistro(host.azienda, kEsportazioneMipaaf, host.dialoghi, windowTitle());
    ContestoSuite suite = contestoSuite(host);
    const Lettura<ListaDepositi> depositi = Leggi_Lista_MG_DEPOSITI(suite, QString());
    if (depositi.errore())
        riporta(suite, depositi.fallimento);
    stato_.depositi = depositi.valore;
    depositoSel_->addItems(stato_.depositi.voci);
    // Without a depot to propose, index -1 leaves the list with no selection, which
    // depositoSceltoOCorrente recognises.
    depositoSel_->setCurrentIndex(stato_.depositi.scelto.value_or(-1));
    const Lettura<TipiDocProduzione> tipiProduzione = Leggi_Tipi_Doc_Produzione(suite);
    if (tipiProduzione.errore())
        riporta(suite, tipiProduzione.fallimento);
    stato_.tipiProduzione = tipiProduzione.valore;
    const TipiDocImbottigliamento imbottigliamento = leggiTipiDocImbottigliamento(host);
    riporta(host, imbottigliamento.fallimenti);
    stato_.TipiDoc_Imbottigliamento = imbottigliamento.tipi;

    auto lettura = leggiParametriRegistroCantina(suite);
    // When the record is missing it is created first, and the parameter window opens just after a
    // successful creation. The second read then picks up what was entered there.
    if (lettura.esito == Esito::kNonTrovato) {
        const auto creato = creaParametriRegistroCantinaSeManca(suite);
        if (creato.errore())
            riporta(suite, creato.fallimento);
        if (creato.trovato())
            apriModale(kFinestraPar_RCom);
        lettura = leggiParametriRegistroCantina(suite);
    }
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    if (lettura.esito != Esito::kTrovato) {
        riporta(
            suite_.dialoghi,
            Fallimento::proprio(QStringLiteral("Form_Load"),
                                QStringLiteral("Manca il record 002 dei parametri del Registro")),
            QString());
        caricata_ = false;
        return;
    }
    stato_.parametri = lettura.valore;
    // Has to precede the search for the last year below, because it settles Deposito_Corrente,
    // which that search uses as a key.
    Assegna_Valori_a_Form_da_Par_RCom();

    const QDate oggi = QDate::currentDate();
    tDataF_->setText(oggi.toString(QStringLiteral("dd/MM/yyyy")));
    stato_.DataFinSel = oggi.toString(QStringLiteral("yyyyMMdd"));

    qint16 anno = 0;
    const auto ultimo = Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(suite, kRegistroCantina,
                                                            stato_.Deposito_Corrente, anno);
    if (ultimo.errore())
        riporta(suite, ultimo.fallimento);
    // With a year already on record, its progressive also gives the start of the period. Otherwise
    // the current year is taken and no row is read or created here.
    if (ultimo.trovato()) {
        stato_.Anno_Reg = anno;
        leggiProgressivo(1);
        Periodo_in_Stampa_();
    } else {
        stato_.Anno_Reg = static_cast<qint16>(oggi.year());
    }
    annoSel_->setText(QString::number(stato_.Anno_Reg));

    // The print layouts are copied into stato_ as four pairs of fields and lengths, with the same
    // index for both.
    for (int l = 0; l < 4; ++l) {
        const auto [campi, lunghezze] = stato_.parametri.campiLayout(l);
        stato_.Campi_Stampa[static_cast<size_t>(l)] = campi;
        stato_.Lunghezze_Stampa[static_cast<size_t>(l)] = lunghezze;
    }
    const auto telematici = leggiParametriTelematiciVino(suite);
    if (telematici.esito == Esito::kErroreDb)
        riporta(suite, telematici.fallimento);
    // A failed read opens the parameter window just as missing parameters do; the values are then
    // read in full by the next call.
    if (telematici.esito != Esito::kTrovato)
        apriParametriMipaaf();
    Assegna_Valori_da_Tabelle_MIPAAF();
    Abilita_UpLoad();

    // Copies the date shown into stato_, so the selection agrees with the field whichever path
    // above filled it.
    if (!tData_->vuota())
        stato_.DataIniSel = dataRovesciata(tData_->testoData());
    separatoreIniziale(stato_.Car_Separatore);

    mostraStampante();
}

void FrmRegcom::apriParametriMipaaf() {
    apriModale(kFinestraPvMIPAAF);
}

// Reloads the telematic values and shows them in the window. They replace stato_.telematici as a
// whole, and failures are reported without stopping. Run after Assegna_Valori_a_Form_da_Par_RCom,
// as in Form_Load, its all-depots choice prevails over the one set there.
void FrmRegcom::Assegna_Valori_da_Tabelle_MIPAAF() {
    const ContestoHost host = contestoHost(contesto_);
    ContestoSuite suite = contestoSuite(host);
    const LetturaValoriTelematici letti =
        leggiValoriTelematiciRegistro(suite, stato_.Nome_File_Export);
    riporta(suite, letti.fallimenti);
    stato_.telematici = letti.valori;
    const ValoriTelematiciRegistro& v = stato_.telematici;
    stampaTuttiDep_->setChecked(v.Stampa_Tutti_Dep);
    // Configura_Solo_Intra disables this box for IntraStat, and the test keeps a stored choice
    // from ticking it again.
    if (generaFiles_->isEnabled())
        generaFiles_->setChecked(v.Genera_Files == 1);
    // Copies as many groups as the telematic values hold. Slot 5 is also written by
    // Assegna_Valori_a_Form_da_Par_RCom, so the array has two sources.
    for (size_t k = 0; k < v.Gruppi_Merc.size(); ++k)
        stato_.Gruppi_Merc[k] = v.Gruppi_Merc[k];
    // Path 0 goes to label 1, so the paths must not outnumber the five labels.
    for (size_t k = 0; k < v.percorsiFile.size(); ++k)
        nomeFileUpload_[k + 1]->setText(v.percorsiFile[k]);
}

// For IntraStat the trial print is chosen before options 1 and 2 are disabled, so neither stays
// selected while unavailable. Unticking generaFiles_ also clears the boxes that depend on it,
// through Genera_Files_Click. Otherwise the options and the export box are made available again.
void FrmRegcom::Configura_Solo_Intra() {
    if (soloIntra_->isChecked()) {
        tipo_.opzioni[0]->setEnabled(true);
        tipo_.opzioni[0]->setChecked(true);
        tipo_.opzioni[1]->setEnabled(false);
        tipo_.opzioni[2]->setEnabled(false);
        generaFiles_->setChecked(false);
        generaFilesVari_->setChecked(false);
        generaFiles_->setEnabled(false);
        setWindowTitle(kTitoloIntra);
    } else {
        tipo_.opzioni[1]->setEnabled(true);
        tipo_.opzioni[2]->setEnabled(true);
        generaFiles_->setEnabled(true);
    }
}

void FrmRegcom::Assegna_Valori_a_Form_da_Par_RCom() {
    const ParCantina& p = stato_.parametri;
    // Set before sommaPerCategoria_, because unticking this box clears that one through
    // Stampa_Tutti_Dep_Click. With the export ticked, the all-depots choice of the parameters is
    // overruled.
    stampaTuttiDep_->setChecked(p.opzione(ParCantina::kStampaTuttiDepositi));
    if (generaFiles_->isChecked())
        stampaTuttiDep_->setChecked(false);
    sommaPerCategoria_->setChecked(p.opzione(ParCantina::kSommaPerCategoria));
    stato_.Par_Stampa_Op_Imb = p.opzione(ParCantina::kStampaOpImbSuRCom) ? 1 : 0;
    stDesArt_->setChecked(p.opzione(ParCantina::kStampaDesArt));
    stRiga2_->setChecked(p.opzione(ParCantina::kStampaRiga2));
    // These settings are kept in stato_ as the texts "1" and "0", unlike the neighbouring ones,
    // which are numbers.
    const auto cifra = [&p](int posizione) {
        return p.opzione(posizione) ? QStringLiteral("1") : QStringLiteral("0");
    };
    stato_.Lotto_Da_Art = cifra(ParCantina::kStampaLotto);
    stato_.Par_Stampa_Cat_a_0 = p.opzione(ParCantina::kStampaCatA0) ? 1 : 0;
    stato_.Cat_Art = cifra(ParCantina::kCategUgualeCodArt);
    stato_.Gruppi_Merc[5] = p.gruppoMerce();
    stato_.Lotto_Da_Riga = cifra(ParCantina::kStampaCl5);
    stato_.Par_Stampa_Art_Obs = p.opzione(ParCantina::kStampaArtObs) ? 1 : 0;
    stato_.Esc_Des_Estesa = p.opzione(ParCantina::kEscludiDesEstesa) ? 1 : 0;
    // With all depots ticked, the code set by Stampa_Tutti_Dep_Click must survive, so the selected
    // depot is taken just when the box is off.
    if (!stampaTuttiDep_->isChecked())
        stato_.Deposito_Corrente = depositoSceltoOCorrente();
    stato_.TipiDoc_Esclusi = p.tipiDoc;
    // Year 0 means that no year is settled yet. Leaving here prevents leggiProgressivo(1) from
    // creating a row for it.
    if (stato_.Anno_Reg == 0)
        return;
    leggiProgressivo(1);
    Periodo_in_Stampa_();
}

// Reads the progressive for the depot and year now in stato_, so both must be set beforehand. crea
// 1 lets a missing row be created and 0 just looks it up. The fields are refreshed even after a
// failure.
void FrmRegcom::leggiProgressivo(qint16 crea) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // No row is made for a depot not chosen yet.
    const Lettura<bool> letto =
        Leggi_Progr_Registro(suite, stato_.Deposito_Corrente.isEmpty() ? 0 : crea, kRegistroCantina,
                             stato_.Deposito_Corrente, stato_.Anno_Reg, stato_.progressivo);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    mostraProgressivo();
}

void FrmRegcom::mostraProgressivo() {
    pagUlt_->setText(QString::number(stato_.progressivo.Ult_Pag_Def));
    dtUltSt_->setText(stato_.progressivo.Dt_Ult_St);
}

// Proposes the start date from the last final print held in stato_.progressivo, which must have
// been read first. The progressive check and the summary keep their dates; for them just the last
// print date is refreshed.
void FrmRegcom::Periodo_in_Stampa_() {
    dtUltSt_->setText(stato_.progressivo.Dt_Ult_St);
    if (tipo_.opzioni[2]->isChecked() || soloRiepilogo_->isChecked())
        return;
    tData_->setText(
        Periodo_in_Stampa(stato_.progressivo.Dt_Ult_St, stato_.DataIniSel, QDate::currentDate()));
    // The date is read back from the field and turned round, 01/04/2024 becoming "20240401", the
    // form in which the exit rules compare dates.
    stato_.DataIniSel = dataRovesciata(tData_->testoData());
}

// Acts for the progressive check alone. Either the year, depot and last print date give a period,
// which replaces both dates, or the message is shown with the focus on that option and the dates
// stay as they were. It reads the fields, so they must be up to date.
void FrmRegcom::Controllo_x_St_Contr_() {
    if (!tipo_.opzioni[2]->isChecked())
        return;
    const PeriodoControllo p =
        Controllo_x_St_Contr(annoSel_->text(), depositoSel_->currentText(), dtUltSt_->text());
    // The refusal is applied directly because the callers, Tstampa_Click and uscitaDeposito, have
    // no result of this method to pass on.
    if (!p.messaggio.isEmpty()) {
        EsitoRegola e;
        e.messaggio = p.messaggio;
        e.fuoco = QStringLiteral("Tstampa_2");
        regole_.applica(e);
        return;
    }
    tData_->setText(p.TData);
    stato_.DataIniSel = dataRovesciata(tData_->testoData());
    tDataF_->setText(p.TDataF);
    stato_.DataFinSel = dataRovesciata(tDataF_->testoData());
}

// Everything is enabled first and then restricted for the chosen run, so nothing stays locked from
// the previous choice. The final print (1) is limited to printer or file.
void FrmRegcom::Tstampa_Click(int indice) {
    direzione_.cornice()->setEnabled(true);
    direzione_.soloStampanteOFile(indice == 1);
    altreSel_->setEnabled(true);
    tData_->setEnabled(true);
    tDataF_->setEnabled(true);
    // The two checks do not use the other selections, so these are unticked before their frame is
    // disabled; CmdOK_Click would otherwise still read them as chosen.
    if (indice == 2 || indice == 3) {
        soloRiepilogo_->setChecked(false);
        sommaPerCategoria_->setChecked(false);
        stampaTuttiDep_->setChecked(false);
        altreSel_->setEnabled(false);
        generaFiles_->setChecked(false);
        generaFilesVari_->setChecked(false);
        if (indice == 2) {
            tData_->setEnabled(false);
            tDataF_->setEnabled(false);
        }
        // Comes after the all-depots box is unticked, since that can restore the depot and refresh
        // the last print date read here. For index 3 the call changes nothing, as option 2 is not
        // selected, and the dates remain editable.
        Controllo_x_St_Contr_();
        if (indice == 3)
            direzione_.cornice()->setEnabled(false);
    }
}

// All depots are represented by the code "999", under which the progressive is then looked up.
// Grouping by category makes sense for several depots, so it is cleared and disabled when the box
// goes off, and the selected depot returns.
void FrmRegcom::Stampa_Tutti_Dep_Click(bool attivo) {
    depositoSel_->setEnabled(!attivo);
    if (attivo) {
        sommaPerCategoria_->setEnabled(true);
        stato_.Deposito_Corrente = QStringLiteral("999");
    } else {
        sommaPerCategoria_->setChecked(false);
        sommaPerCategoria_->setEnabled(false);
        stato_.Deposito_Corrente = depositoSceltoOCorrente();
    }
    // Passes 0, so ticking the box does not create a progressive row.
    if (stato_.Anno_Reg != 0)
        leggiProgressivo(0);
}

// The summary opens the last-page field to entry and forces the trial print, chosen before the
// final one is disabled.
void FrmRegcom::Solo_Riepilogo_Click(bool attivo) {
    impostaApertura(*pagUlt_, attivo);
    if (attivo) {
        tipo_.opzioni[0]->setChecked(true);
        tipo_.opzioni[1]->setEnabled(false);
        generaFiles_->setChecked(false);
    } else if (!soloIntra_->isChecked()) {
        tipo_.opzioni[1]->setEnabled(true);
    }
}

// Copies the choices into a request, so the run works from their state at the moment of the click.
// Disabled boxes are read like the others, which is why the handlers untick what they disable.
void FrmRegcom::CmdOK_Click() {
    RichiestaRegistroCantina r;
    scelteDellaFinestra(r);
    r.Deposito_Sel = depositoSel_->currentIndex();
    r.Dt_Ult_St = dtUltSt_->text();
    r.Solo_Riepilogo = soloRiepilogo_->isChecked();
    r.Stampa_Tutti_Dep = stampaTuttiDep_->isChecked();
    r.SommaPerCategoria = sommaPerCategoria_->isChecked();
    r.Solo_Intra = soloIntra_->isChecked();
    r.St_Des_Art = stDesArt_->isChecked();
    r.St_Riga_2 = stRiga2_->isChecked();
    r.Genera_Files = generaFiles_->isChecked();
    r.Genera_Files_Vari = generaFilesVari_->isChecked();
    r.Solo_GIIN = soloGiin_->isChecked();

    const EsitoRegistroCantina esito = esegui([&](const auto& pannello) {
        EsecuzioneRegistroCantina esecuzione(contestoHost(contesto_), suite_.stampa, suite_.desktop,
                                             stato_);
        esecuzione.mostraPannello(pannello);
        // A blank last number converts to 0. The third value tells the export whether this is the
        // final print.
        EsportazioneMipaaf esportazione(
            contestoHost(contesto_), stato_,
            {ultimoPrg_->text().toInt(), codEsonero_->isChecked(), r.Tstampa == 1});
        // The run receives the address of a local object, so CmdOK has to be called inside this
        // lambda, while the export still exists.
        esecuzione.usaEsportazione(&esportazione);
        return esecuzione.CmdOK(r);
    });
    // Year and depot are written back only when the run returned them; otherwise the user's
    // entries stay.
    if (esito.Anno_Sel)
        annoSel_->setText(*esito.Anno_Sel);
    if (esito.Deposito_Sel)
        depositoSel_->setCurrentIndex(*esito.Deposito_Sel);
    if (esito.progressivo)
        mostraProgressivo();
    tornaA(esito.fuoco);
}

// Applies the parameters as soon as their window closes. If they cannot be read, the ones already
// in stato_ are applied again.
void FrmRegcom::Cmd_Par_Click() {
    apriModale(kFinestraPar_RCom);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto lettura = leggiParametriRegistroCantina(suite);
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    if (lettura.esito == Esito::kTrovato)
        stato_.parametri = lettura.valore;
    // The guard is held to the end of the method, while the fields are being rewritten.
    const auto guardia = regole_.guardia();
    Assegna_Valori_a_Form_da_Par_RCom();
}

// The order matters: the depot is settled first, its progressive is read without creating a row,
// the fields are refreshed, and the period is worked out from them. The control period is tried
// just when a progressive was found and the run is not IntraStat.
EsitoRegola FrmRegcom::uscitaDeposito() {
    if (!stampaTuttiDep_->isChecked())
        stato_.Deposito_Corrente = depositoSceltoOCorrente();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const Lettura<bool> letto = Leggi_Progr_Registro(
        suite, 0, kRegistroCantina, stato_.Deposito_Corrente, stato_.Anno_Reg, stato_.progressivo);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    const qint16 esito = letto.esito;
    mostraProgressivo();
    Periodo_in_Stampa_();
    if (!soloIntra_->isChecked() && esito == Esito::kTrovato)
        Controllo_x_St_Contr_();
    Abilita_UpLoad();
    return {};
}

// A blank or zero start takes the end date, making a one-day period: with 31/03/2024 as end,
// DataIniSel becomes "20240331". If the end is blank too, DataIniSel is left empty.
EsitoRegola FrmRegcom::uscitaTData() {
    EsitoRegola e;
    QString testo = tData_->testoData();
    if (testo == kDataZero || dataVuota(testo))
        testo = tDataF_->testoData();
    e.valori.insert(QStringLiteral("TData"), testo);
    stato_.DataIniSel = dataVuota(testo) || testo == kDataZero ? QString() : dataRovesciata(testo);
    pannello_->clear();
    return e;
}

// The upload date is compulsory: a blank or zero date returns a message and sends the focus back.
// A valid one repeats the depot check.
EsitoRegola FrmRegcom::uscitaDtUpload() {
    EsitoRegola e;
    const QString testo = dtUpload_->testoData();
    if (dataVuota(testo) || testo == kDataZero) {
        e.segnale = true;
        e.messaggio = QStringLiteral("La Data di invio del file UpLoad non può essere nulla");
        e.fuoco = QStringLiteral("DT_Upload");
        return e;
    }
    Abilita_UpLoad();
    return e;
}

EsitoRegola FrmRegcom::uscitaTDataF() {
    EsitoRegola e;
    const QString testo = tDataF_->testoData();
    // A zero date is accepted as no end and skips the comparison with the start, whereas a blank
    // one goes through it.
    if (testo == kDataZero) {
        stato_.DataFinSel.clear();
    } else {
        stato_.DataFinSel = dataVuota(testo) ? QString() : dataRovesciata(testo);
        // A blank end before a start is refused too.
        if (stato_.DataIniSel > QStringLiteral("00000000") && stato_.DataFinSel < stato_.DataIniSel)
            return PeriodoRegistro::fineRifiutata(QStringLiteral("TData"));
    }
    if (!stato_.DataFinSel.isEmpty()) {
        // The register year follows the end date: "20240331" gives 2024.
        stato_.Anno_Reg = static_cast<qint16>(stato_.DataFinSel.left(4).toInt());
        if (!stampaTuttiDep_->isChecked())
            stato_.Deposito_Corrente = depositoSceltoOCorrente();
    }
    pannello_->clear();
    const QString inizio =
        dataVuota(tData_->testoData()) ? QString() : dataRovesciata(tData_->testoData());
    // The first test matters when both dates are empty: they would be equal without being a day.
    const bool stessoGiorno = !stato_.DataFinSel.isEmpty() && inizio == stato_.DataFinSel;
    // The tick is removed at each exit, so it must be given again for the new period. The box is
    // shown for a single day that is 31 July, such as "20240731".
    codEsonero_->setChecked(false);
    if (!stessoGiorno) {
        e.valori.insert(QStringLiteral("Ultimo_Prg"), QStringLiteral("0"));
        e.visibili.insert(QStringLiteral("Ultimo_Prg"), false);
        e.visibili.insert(QStringLiteral("Lb_Progress"), false);
    } else {
        e.visibili.insert(QStringLiteral("Ultimo_Prg"), true);
        e.visibili.insert(QStringLiteral("Lb_Progress"), true);
        e.visibili.insert(QStringLiteral("Cod_Esonero"),
                          stato_.DataFinSel.endsWith(QStringLiteral("0731")));
    }
    return e;
}

EsitoRegola FrmRegcom::uscitaUltimoPrg() {
    EsitoRegola e;
    if (ultimoPrg_->text().trimmed().isEmpty())
        e.valori.insert(QStringLiteral("Ultimo_Prg"), QStringLiteral("0"));
    return e;
}

EsitoRegola FrmRegcom::uscitaPagUlt() {
    EsitoRegola e;
    pannello_->clear();
    bool numero = false;
    const int pagina = pagUlt_->text().trimmed().toInt(&numero);
    // The upper limit is that of qint16: the field accepts six characters, and a larger number
    // would not survive the cast.
    if (numero && pagina >= 0 && pagina <= 32767)
        stato_.progressivo.Ult_Pag_Def = static_cast<qint16>(pagina);
    // The field is rewritten with the stored number, so a refused entry such as "40000" gives way
    // to the last valid page.
    e.valori.insert(QStringLiteral("Pag_Ult"), QString::number(stato_.progressivo.Ult_Pag_Def));
    return e;
}
