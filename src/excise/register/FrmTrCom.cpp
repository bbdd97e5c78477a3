#include "excise/register/FrmTrCom.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ConnessioneSistema.h"
#include "core/DidascalieCampiLiberi.h"
#include "core/FiltriTasti.h"
#include "core/Manuali.h"
#include "core/ParametriCondivisi.h"
#include "core/SeparatoreCampo.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "excise/params/Par_Exp1.h"
#include "excise/register/EsecuzioneRegistroAccise.h"
#include "excise/register/Rie_Acc.h"
#include "excise/telematics/RecordInterchange.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ScritturaCampiLiberi.h"
#include "platform/Dialoghi.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/RecordParametri.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString kTitolo = QStringLiteral("Registro di Carico-Scarico ACCISA");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
const QString kDataZero = QStringLiteral("00/00/0000");
const QString kSuggerimentoUltimi =
    QStringLiteral("N.ro dell'ultima pagina Stampata da cui partire per la num. del riepilogo");
const QString kAiutoSeparatore =
    QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel "
                   "file Generato o stampato (consigliato 124 o 9)");

QString nome(const char* base, int indice) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(indice);
}

QCheckBox* casella(const char* nomeOggetto, const char* didascalia, const char* suggerimento) {
    auto* c = new QCheckBox(QString::fromUtf8(didascalia));
    c->setObjectName(QString::fromLatin1(nomeOggetto));
    c->setToolTip(QString::fromUtf8(suggerimento));
    return c;
}

// yyyymmdd of a date box; "" when it holds no date.
QString rovescia(const QString& testo) {
    const QDate d = CampoData::dataDelTesto(testo);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// A date box rewritten as dd/mm/yyyy; a text that is no date stays as typed.
void riscriviData(CampoData& campo) {
    const QString testo = campo.testoData();
    if (testo == kDataZero)
        return;
    const QDate d = CampoData::dataDelTesto(testo);
    if (d.isValid())
        campo.setText(d.toString(kFormatoData));
}

bool dataImpostata(const QString& aaaammgg) {
    return !aaaammgg.isEmpty() && aaaammgg != QLatin1String("00000000");
}

} // namespace

FrmTrCom::FrmTrCom(const ContestoFinestra& contesto, QWidget* parent)
    : QWidget(parent), contesto_(contesto), suite_(contesto_.stato()),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraFrmTrCom);
    setAttribute(Qt::WA_DeleteOnClose);
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

void FrmTrCom::costruisci() {
    setWindowTitle(kTitolo);
    auto* principale = new QVBoxLayout(this);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));

    auto* colonne = new QHBoxLayout;
    auto* sinistra = new QWidget;
    auto* destra = new QWidget;
    new QVBoxLayout(sinistra);
    new QVBoxLayout(destra);
    costruisciSelezioni(sinistra);
    costruisciOpzioni(destra);
    costruisciStampa(sinistra);
    colonne->addWidget(sinistra);
    colonne->addWidget(destra);
    principale->addLayout(colonne);

    auto* pulsanti = new QGroupBox;
    pulsanti->setObjectName(QStringLiteral("Frame_Pulsanti"));
    auto* strPulsanti = new QHBoxLayout(pulsanti);
    cmdPar_ = new QPushButton(QStringLiteral("&Parametri"));
    cmdPar_->setObjectName(QStringLiteral("Cmd_Par"));
    cmdPar_->setToolTip(QStringLiteral(
        "Consente di accedere alla tabella dei dei parametri per la gestione del Registro"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setToolTip(QStringLiteral("Conferma l'esecuzione del programma"));
    auto* esci = new QPushButton(QStringLiteral("&Fine Lavoro"));
    esci->setObjectName(QStringLiteral("CmdExit"));
    esci->setToolTip(QStringLiteral("Consente di abbandonare il programma"));
    auto* aiuto = new QPushButton(QStringLiteral("?"));
    aiuto->setObjectName(QStringLiteral("Help"));
    aiuto->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    for (QPushButton* p : {cmdPar_, ok, esci, aiuto})
        strPulsanti->addWidget(p);
    principale->addWidget(pulsanti);
    principale->addWidget(pannello_);
    ultimaRiga_ = new QLabel;
    ultimaRiga_->setObjectName(QStringLiteral("Ultima_riga"));
    principale->addWidget(ultimaRiga_);

    connect(cmdPar_, &QPushButton::clicked, this, &FrmTrCom::Cmd_Par_Click);
    connect(ok, &QPushButton::clicked, this, &FrmTrCom::CmdOK_Click);
    connect(esci, &QPushButton::clicked, this, &QWidget::close);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { Leggi_Manuale(suite_, QStringLiteral("Q_QxRAcc.pdf")); });
    // "&Ok" is the window's default button, "&Parametri" its cancel button.
    for (const auto tasto : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(tasto), this), &QShortcut::activated, ok,
                &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdPar_,
            &QPushButton::click);
    aggiungiRegole();
}

void FrmTrCom::costruisciSelezioni(QWidget* pagina) {
    auto* colonna = static_cast<QVBoxLayout*>(pagina->layout());

    auto* operazione = new QGroupBox(QStringLiteral("Scelta Tipo Operazione"));
    operazione->setObjectName(QStringLiteral("Frame_Tp_Op"));
    auto* strOp = new QHBoxLayout(operazione);
    auto* gruppoOp = new QButtonGroup(this);
    const std::array<const char*, 2> operazioni{"Stampa Registro/Generazione file Interchange",
                                                "Rettifica Registro"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(operazioni[static_cast<size_t>(i)]));
        o->setObjectName(nome("Tp_Op", i));
        gruppoOp->addButton(o, i);
        tpOp_[static_cast<size_t>(i)] = o;
        strOp->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool attivo) {
            if (attivo)
                Tp_Op_Click(i);
        });
    }
    colonna->addWidget(operazione);

    auto* selezioni = new QGroupBox(QStringLiteral("Selezioni Principali"));
    selezioni->setObjectName(QStringLiteral("Frame_Selezioni"));
    auto* g = new QGridLayout(selezioni);
    depositoSel_ = new QComboBox;
    depositoSel_->setObjectName(QStringLiteral("Deposito_Sel"));
    const auto data = [](const char* nomeOggetto) {
        auto* c = new CampoData;
        c->setObjectName(QString::fromLatin1(nomeOggetto));
        c->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(c);
        return c;
    };
    tData_ = data("TData");
    tDataF_ = data("TDataF");
    g->addWidget(new QLabel(QStringLiteral("Deposito")), 0, 0);
    g->addWidget(depositoSel_, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Iniziale")), 1, 0);
    g->addWidget(tData_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Finale")), 1, 2);
    g->addWidget(tDataF_, 1, 3);

    auto* ultima = new QGroupBox(QStringLiteral("Rif.  Ultima Stampa Definitiva"));
    ultima->setObjectName(QStringLiteral("Frame_Ultima"));
    auto* strUltima = new QHBoxLayout(ultima);
    dtUltSt_ = new QLabel;
    dtUltSt_->setObjectName(QStringLiteral("Dt_Ult_St"));
    const auto ultimo = [](const char* nomeOggetto, int lunghezza) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(nomeOggetto));
        e->setMaxLength(lunghezza);
        e->setToolTip(kSuggerimentoUltimi);
        return e;
    };
    pagUlt_ = ultimo("Pag_Ult", 4);
    rigUlt_ = ultimo("Rig_Ult", 6);
    strUltima->addWidget(new QLabel(QStringLiteral("Data ult St.")));
    strUltima->addWidget(dtUltSt_);
    strUltima->addWidget(new QLabel(QStringLiteral("Progr.Pagina")));
    strUltima->addWidget(pagUlt_);
    strUltima->addWidget(new QLabel(QStringLiteral("Progr.Riga")));
    strUltima->addWidget(rigUlt_);
    g->addWidget(ultima, 2, 0, 1, 4);
    colonna->addWidget(selezioni);
}

void FrmTrCom::costruisciOpzioni(QWidget* pagina) {
    auto* colonna = static_cast<QVBoxLayout*>(pagina->layout());
    altreSel_ = new QGroupBox(QStringLiteral("Altre Selezioni sulle Stampe"));
    altreSel_->setObjectName(QStringLiteral("Altre_Sel"));
    auto* strAltre = new QVBoxLayout(altreSel_);
    aScelta_ = casella("A_Scelta", "Chiede conferma delle scritture da trattare",
                       "la procedura chiede conferma sulle singole scritture da trattare");
    stVlAccXHl_ = casella(
        "St_Vl_Acc_X_Hl", "Stampa il Valore della Accisa x Hl su Riga tre del Registro",
        "Se attivo stampa sulla colonna Rag.Sociale,3^ riga il valore della accisa x Hl a quella "
        "data");
    generaInterchange_ =
        casella("Genera_File_Interchange", "Genera il file Interchange da Inviare alle Dogane",
                "Se attivo genera il file per l'interchange con l'Agenzia delle dogane");
    stRiga2_ = casella("St_Riga_2", "Stampa altre notizie (Arc, Draft, C.Accisa, P.Iva, Cod.Art.)",
                       "Se attivo stampa su tre righe le informazioni principali di ciascun "
                       "documento");
    esclusoAccZero_ = casella("Escluso_Acc_Zero", "Escludi dalla Stampa i movimenti con Accisa = 0",
                              "Se attivo esclude dalle elaborazioni le operazioni con accisa = 0");
    tuttiIDepositi_ =
        casella("TuttiIDepositi", "Stampa Registro Unica per tutti i Depositi",
                "Se attivo, stampa un'unico registro per i movimenti di tutti i depositi");
    ancheExtraCee_ = casella("Anche_Extra_Cee", "Tratta anche operazioni Extra Cee",
                             "Se attivo, la elaborazione è estesa anche alle operazioni verso "
                             "clienti/fornitori extra CEE");
    for (QCheckBox* c : {aScelta_, stVlAccXHl_, generaInterchange_, stRiga2_, esclusoAccZero_,
                         tuttiIDepositi_, ancheExtraCee_})
        strAltre->addWidget(c);
    colonna->addWidget(altreSel_);

    frmInterchange_ = new QGroupBox(QStringLiteral("Generazione del File Telematico Interchange"));
    frmInterchange_->setObjectName(QStringLiteral("Frm_Interchange"));
    auto* g = new QGridLayout(frmInterchange_);
    mmggInterchange_ = new QLineEdit;
    mmggInterchange_->setObjectName(QStringLiteral("MMGG_Interchange"));
    mmggInterchange_->setMaxLength(4);
    mmggInterchange_->setToolTip(QStringLiteral("Data di inoltro del file nel formato MMGG"));
    CampoEvidenziato::installa(
        mmggInterchange_,
        {pannello_, QStringLiteral("data di inoltro dell'Interchange nel formato <MMGG>"), false});
    FiltroTasti::installa(mmggInterchange_, TipoCampo::DecimaleConVirgola);
    nomeFileInterchange_ = new QLabel;
    nomeFileInterchange_->setObjectName(QStringLiteral("Nome_File_Interchange"));
    cn22_ = new QLineEdit;
    cn22_->setObjectName(QStringLiteral("CN22"));
    cn22_->setMaxLength(800);
    cn22_->setToolTip(QStringLiteral("Nota da generare sulle scritture di rettifica"));
    CampoEvidenziato::installa(
        cn22_, {pannello_, QStringLiteral("Nota da includere sui movimenti di rettifica generati"),
                false});
    FiltroTasti::installa(cn22_, TipoCampo::Testo);
    g->addWidget(new QLabel(QStringLiteral("Data di Inoltro dell'interchange (MMGG)")), 0, 0);
    g->addWidget(mmggInterchange_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nome del file Generato")), 1, 0);
    g->addWidget(nomeFileInterchange_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nota su opz. rettifica")), 2, 0);
    g->addWidget(cn22_, 2, 1);
    colonna->addWidget(frmInterchange_);

    connect(generaInterchange_, &QCheckBox::toggled, this, [this] { Abilita_Interchange(); });
    connect(stRiga2_, &QCheckBox::toggled, this, &FrmTrCom::St_Riga_2_Click);
    connect(tuttiIDepositi_, &QCheckBox::toggled, this, &FrmTrCom::TuttiIDepositi_Click);
}

void FrmTrCom::costruisciStampa(QWidget* pagina) {
    auto* colonna = static_cast<QVBoxLayout*>(pagina->layout());
    auto* tipo = new QGroupBox(QStringLiteral("Tipo stampa"));
    tipo->setObjectName(QStringLiteral("Frame_Tstampa"));
    auto* strTipo = new QHBoxLayout(tipo);
    gruppoTipo_ = new QButtonGroup(this);
    const std::array<const char*, 3> tipi{"Prova", "Definitiva", "Verifica"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(tipi[static_cast<size_t>(i)]));
        o->setObjectName(nome("Tstampa", i));
        gruppoTipo_->addButton(o, i);
        tstampa_[static_cast<size_t>(i)] = o;
        strTipo->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool attivo) {
            if (attivo)
                Tstampa_Click(i);
        });
    }
    auto* versione = new QLabel(QStringLiteral("Ver.02/2018"));
    versione->setObjectName(QStringLiteral("Versione"));
    versione->setToolTip(QStringLiteral("Verione del programma"));
    strTipo->addWidget(versione);
    colonna->addWidget(tipo);

    auto* direzione = new QGroupBox(QStringLiteral("Direzione Stampa"));
    direzione->setObjectName(QStringLiteral("Frame_dstampa"));
    auto* strDir = new QHBoxLayout(direzione);
    auto* gruppoDir = new QButtonGroup(this);
    const std::array<const char*, 3> direzioni{"Stampante", "Video", "File"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(direzioni[static_cast<size_t>(i)]));
        o->setObjectName(nome("dstampa", i));
        gruppoDir->addButton(o, i);
        dstampa_[static_cast<size_t>(i)] = o;
        strDir->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, i](bool attivo) {
            if (attivo)
                dstampa_Click(i);
        });
    }
    strDir->addWidget(new QLabel(QStringLiteral("Sep.Campo")));
    sepCampo_ = new QLineEdit;
    sepCampo_->setObjectName(QStringLiteral("Sep_Campo"));
    sepCampo_->setMaxLength(3);
    sepCampo_->setToolTip(
        QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"));
    CampoEvidenziato::installa(sepCampo_, {pannello_, kAiutoSeparatore, false});
    FiltroTasti::installa(sepCampo_, TipoCampo::DecimaleConVirgola);
    strDir->addWidget(sepCampo_);
    colonna->addWidget(direzione);

    auto* stampante = new QGroupBox(QStringLiteral("Stampante Scelta"));
    stampante->setObjectName(QStringLiteral("Frame_Stampante"));
    auto* strSt = new QHBoxLayout(stampante);
    nomeStampante_ = new QLabel;
    nomeStampante_->setObjectName(QStringLiteral("Nome_Stampante"));
    scegli_ = new QPushButton(QStringLiteral("&Scegli"));
    scegli_->setObjectName(QStringLiteral("scegli"));
    scegli_->setToolTip(QStringLiteral("Consente di cambiare la stampante di lavoro"));
    strSt->addWidget(nomeStampante_);
    strSt->addWidget(scegli_);
    colonna->addWidget(stampante);
    connect(scegli_, &QPushButton::clicked, this, &FrmTrCom::scegli_Click);
}

void FrmTrCom::aggiungiRegole() {
    regole_.aggiungi(tData_, [this] { return uscitaTData(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaTDataF(); });
    regole_.aggiungi(depositoSel_, [this] {
        if (!tuttiIDepositi_->isChecked())
            Deposito_Corrente_ = depositoScelto();
        return EsitoRegola{};
    });
    regole_.aggiungi(mmggInterchange_, [this] { return uscitaMmgg(); });
    regole_.aggiungi(sepCampo_, [this] { return uscitaSepCampo(); });
}

void FrmTrCom::Form_Load() {
    tstampa_[0]->setChecked(true);
    dstampa_[0]->setChecked(true);
    scegli_->setEnabled(true);
    impostaApertura(*pagUlt_, false);
    impostaApertura(*rigUlt_, false);
    stVlAccXHl_->setEnabled(false);
    frmInterchange_->setEnabled(false);

    Leggi_Lista_MG_DEPOSITI();
    const QDate oggi = QDate::currentDate();
    tDataF_->setText(oggi.toString(kFormatoData));
    Data_Finale_ = oggi.toString(QStringLiteral("yyyyMMdd"));

    leggiParametriRegistro();
    leggiRecordAccise(true);
    Data_Iniziale_ = rovescia(tData_->testoData());

    sepCampo_->setText(QStringLiteral("124"));
    Car_Separatore_ = u'|';
    impostaApertura(*sepCampo_, false);
    pannello_->clear();

    QString didascalia;
    Scelta_Stampante(suite_.stampa, didascalia);
    nomeStampante_->setText(didascalia);
    ultimaRiga_->setText(suite_.Testo_Azienda);
    tpOp_[0]->setChecked(true);
    Intesta_Campi_Liberi();
}

void FrmTrCom::Leggi_Lista_MG_DEPOSITI() {
    depositoSel_->clear();
    Db& db = suite_.connessioni.azienda();
    const DbError errore = db.scorri(
        QStringLiteral("SELECT cod_dep, Des_Dep, ind_tipodep FROM MG_DEPOSITI ORDER BY cod_dep"),
        {}, [this](const QSqlRecord& r) {
            if (!r.value(2).isNull() && r.value(2).toInt() == 0)
                depositoSel_->addItem(Db::testo(r.value(0)) + QStringLiteral(" - ") +
                                      Db::testo(r.value(1)));
            return true;
        });
    if (errore)
        suite_.dialoghi.erroreSub(QStringLiteral("Leggi_Lista_MG_DEPOSITI"), errore);
    if (depositoSel_->count() > 0)
        depositoSel_->setCurrentIndex(0);
}

// Records "009" (the oil goods group and density) and "002" (the cellar register's category
// option and goods group), created empty when missing.
void FrmTrCom::leggiParametriRegistro() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    VettoreParametri olio{};
    QString densita = condivisi.Densita_Olio;
    const qint16 esitoOlio = Leggi_XX_PAR_REGLUTEM(suite, kRecordOlio, olio, densita);
    if (esitoOlio != Esito::kErroreDb)
        condivisi.Densita_Olio = densita;
    if (esitoOlio == Esito::kTrovato)
        stato_.Grp_Mer_Olio = ParametriOlio::decodifica(olio).gruppoOlio;

    auto cantina = leggiParametriRegistroCantina(suite);
    if (cantina.esito == Esito::kNonTrovato && creaParametriRegistroCantinaSeManca(suite))
        cantina = leggiParametriRegistroCantina(suite);
    stato_.Cat_Art =
        cantina.parametri.flag.mid(ParametriRegistroCantina::kCategUgualeCodArt - 1, 1);
    stato_.Grp_Mer = cantina.parametri.gruppoMerce();
}

// Record "004" into the window's copy, then the progress and the options it gives. A missing
// record opens the parameters window once (when asked) and is read once more; still missing,
// the window goes on with an empty record.
void FrmTrCom::leggiRecordAccise(bool apriParametriSeManca) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    VettoreParametri vettore{};
    qint16 esito = Leggi_XX_PAR_EXPORT(suite, kRecordAccise, vettore);
    if (esito == Esito::kNonTrovato && apriParametriSeManca) {
        {
            const auto guardia = regole_.guardia();
            contesto_.finestre().apriModale(kFinestraPar_Exp1, Apertura{}, this);
        }
        vettore = VettoreParametri{};
        esito = Leggi_XX_PAR_EXPORT(suite, kRecordAccise, vettore);
    }
    if (esito != Esito::kTrovato)
        vettore = VettoreParametri{};
    parametri_ = ParametriAccise::decodifica(vettore);
    // An empty campo_10 leaves the options and their boxes as they are.
    if (!vettore[10].isEmpty()) {
        applicaParametriAccise(parametri_, stato_);
        tuttiIDepositi_->setChecked(parametri_.opzione(ParametriAccise::kRegistroUnico));
        esclusoAccZero_->setChecked(parametri_.opzione(ParametriAccise::kEsclusoAccisaZero));
        stRiga2_->setChecked(parametri_.opzione(ParametriAccise::kStampaRiga2));
    }
    Assegna_Valori_a_Form_da_Par_RAcc();
}

void FrmTrCom::Assegna_Valori_a_Form_da_Par_RAcc() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    if (leggiProgressivoAccise(suite, progressivo_) == Esito::kTrovato) {
        progressivoLetto_ = true;
        mostraProgressivo();
    }
    stato_.Ult_Riga = progressivo_.prgRiga;
    stato_.Cauzione_Ult_Stampa = Importo::arrotondato(progressivo_.valCauUltStampa);

    // The period starts the day after the last definitive print, else on 1 January.
    if (progressivo_.datUltSt.isValid())
        tData_->setText(progressivo_.datUltSt.addDays(1).toString(kFormatoData));
    else if (!Data_Iniziale_.isEmpty())
        tData_->setText(QStringLiteral("01/01/") + Data_Iniziale_.left(4));
    else
        tData_->setText(QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
    Data_Iniziale_ = rovescia(tData_->testoData());

    if (stato_.Tipo_Movimentazione.trimmed().isEmpty())
        stato_.Tipo_Movimentazione = QStringLiteral("P");
    const bool interchange = stato_.Ok_Interchange != 0;
    if (!interchange)
        generaInterchange_->setChecked(false);
    generaInterchange_->setVisible(interchange);
    generaInterchange_->setEnabled(interchange);
    frmInterchange_->setVisible(interchange);
}

void FrmTrCom::mostraProgressivo() {
    dtUltSt_->setText(progressivo_.datUltSt.isValid() ? progressivo_.datUltSt.toString(kFormatoData)
                                                      : QString());
    pagUlt_->setText(QString::number(progressivo_.prgPag));
    rigUlt_->setText(QString::number(progressivo_.prgRiga));
}

// The captions of the parties' free fields 2 and 3, written when the host has none.
void FrmTrCom::Intesta_Campi_Liberi() {
    const ConnessioneSistema sistema(suite_);
    if (!sistema.aperta())
        return;
    const QString database = QStringLiteral("COM_") + suite_.parametri.Azienda_Sel;
    const QString tabella = QStringLiteral("CA_ANAGRAFICHE");
    const std::array<DidascaliaCampo, 2> didascalie{{
        {tabella, QStringLiteral("des_campo_libero2"), database, QStringLiteral("Codice Accisa"),
         QStringLiteral("Codice Accisa del cliente")},
        {tabella, QStringLiteral("des_campo_libero3"), database,
         QStringLiteral("Codice EORI Destinatario"), QStringLiteral("Codice EORI Destinatario")},
    }};
    for (const DidascaliaCampo& d : didascalie) {
        const auto letta = Leggi_TS_CAMPILIBERI(
            suite_, d.codTabella, DidascalieCampiLiberi::kDidascalia, d.codCampo, d.desDatabase);
        if (letta.esito == DidascalieCampiLiberi::kMancante)
            Scrivi_TS_CAMPILIBERI(suite_, d);
    }
}

int FrmTrCom::tipoStampaScelto() const {
    return gruppoTipo_->checkedId();
}

QString FrmTrCom::depositoScelto() const {
    return depositoSel_->currentIndex() < 0 ? QString() : depositoSel_->currentText().left(3);
}

void FrmTrCom::Tp_Op_Click(int indice) {
    stato_.Rettifica = indice;
    if (indice == 1) {
        // No kind stays selected when "Verifica" was.
        gruppoTipo_->setExclusive(false);
        tstampa_[2]->setChecked(false);
        gruppoTipo_->setExclusive(true);
        tstampa_[2]->setEnabled(false);
    } else {
        tstampa_[2]->setEnabled(true);
    }
}

void FrmTrCom::Tstampa_Click(int indice) {
    if (indice == 1) {
        dstampa_[1]->setEnabled(false);
        dstampa_[0]->setChecked(true);
    } else {
        dstampa_[1]->setEnabled(true);
    }
    altreSel_->setEnabled(true);
    tData_->setEnabled(true);
    tDataF_->setEnabled(true);
    if (stato_.Ok_Interchange == 0)
        return;
    const int scelto = tipoStampaScelto();
    if (scelto >= 0)
        generaInterchange_->setChecked(scelto == 1);
    Abilita_Interchange();
}

void FrmTrCom::dstampa_Click(int indice) {
    scegli_->setEnabled(indice == 0);
    impostaApertura(*sepCampo_, indice == 2);
}

void FrmTrCom::TuttiIDepositi_Click(bool attivo) {
    depositoSel_->setEnabled(!attivo);
    Deposito_Corrente_ = attivo ? kDepositoAccise : depositoScelto();
}

void FrmTrCom::St_Riga_2_Click(bool attivo) {
    if (!attivo)
        stVlAccXHl_->setChecked(false);
    stVlAccXHl_->setEnabled(attivo);
}

void FrmTrCom::Abilita_Interchange() {
    const bool richiesto = generaInterchange_->isChecked();
    const FrameInterchange f = ::Abilita_Interchange(richiesto, mmggInterchange_->text(),
                                                     parametri_, QDate::currentDate());
    frmInterchange_->setEnabled(richiesto);
    mmggInterchange_->setText(f.mmgg);
    nomeFileInterchange_->setText(f.nomeFile);
}

EsitoRegola FrmTrCom::uscitaTData() {
    riscriviData(*tData_);
    const QString testo = tData_->testoData();
    Data_Iniziale_ = rovescia(testo == kDataZero ? tDataF_->testoData() : testo);
    pannello_->clear();
    return {};
}

EsitoRegola FrmTrCom::uscitaTDataF() {
    riscriviData(*tDataF_);
    const QString testo = tDataF_->testoData();
    Data_Finale_ = testo == kDataZero ? QString() : rovescia(testo);
    if (!Data_Finale_.isEmpty() && dataImpostata(Data_Iniziale_) && Data_Finale_ < Data_Iniziale_) {
        EsitoRegola e;
        e.segnale = true;
        e.messaggio = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        e.fuoco = tData_->objectName();
        return e;
    }
    if (!Data_Finale_.isEmpty() && !tuttiIDepositi_->isChecked())
        Deposito_Corrente_ = depositoScelto();
    pannello_->clear();
    return {};
}

EsitoRegola FrmTrCom::uscitaMmgg() {
    const QString oggi = mmggOggi(QDate::currentDate());
    if (mmggInterchange_->text().trimmed().isEmpty())
        mmggInterchange_->setText(oggi);
    if (mmggValido(mmggInterchange_->text())) {
        Abilita_Interchange();
        return {};
    }
    {
        const auto guardia = regole_.guardia();
        suite_.dialoghi.messaggio(QStringLiteral("Valore non ammessso."), QStringLiteral("Errore"),
                                  Dialoghi::Icona::Avviso);
    }
    mmggInterchange_->setText(oggi);
    EsitoRegola e;
    e.fuoco = mmggInterchange_->objectName();
    return e;
}

EsitoRegola FrmTrCom::uscitaSepCampo() {
    const EsitoSeparatoreCampo s = verificaSeparatoreCampo(sepCampo_->text());
    sepCampo_->setText(s.testo);
    if (!s.separatore) {
        {
            const auto guardia = regole_.guardia();
            suite_.dialoghi.messaggio(s.messaggio, QStringLiteral("Errore"),
                                      Dialoghi::Icona::Avviso);
        }
        EsitoRegola e;
        e.fuoco = sepCampo_->objectName();
        return e;
    }
    Car_Separatore_ = *s.separatore;
    return {};
}

void FrmTrCom::Cmd_Par_Click() {
    {
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraPar_Exp1, Apertura{}, this);
    }
    const auto guardia = regole_.guardia();
    leggiRecordAccise(false);
}

void FrmTrCom::scegli_Click() {
    {
        const auto guardia = regole_.guardia();
        mostraFrmlstamp(suite_.stampa);
    }
    QString didascalia;
    Scelta_Stampante(suite_.stampa, didascalia);
    nomeStampante_->setText(didascalia);
}

void FrmTrCom::CmdOK_Click() {
    RichiestaRegistroAccise r;
    // An initial date of zeros starts the period at its final date; a final date of zeros
    // leaves the period without an end.
    const QString dal = tData_->testoData();
    const QString al = tDataF_->testoData();
    r.TData = dal == kDataZero ? al : dal;
    r.TDataF = al == kDataZero ? QString() : al;
    r.voceDeposito = depositoSel_->currentText();

    SceltaRegistroAccise& s = r.scelta;
    const int tipo = tipoStampaScelto();
    s.tipoStampa = tipo < 0 ? TipoStampaAccise::Prova : static_cast<TipoStampaAccise>(tipo);
    s.tuttiIDepositi = tuttiIDepositi_->isChecked();
    s.codDepSel = s.tuttiIDepositi ? kDepositoAccise : depositoScelto();
    s.interchange = generaInterchange_->isChecked();
    s.mmggInterchange = mmggInterchange_->text().trimmed();
    s.nomeInterchange = nomeFileInterchange_->text();
    s.aScelta = aScelta_->isChecked();
    s.ancheExtraCee = ancheExtraCee_->isChecked();
    s.escludiAccisaZero = esclusoAccZero_->isChecked();
    s.stampaRiga2 = stRiga2_->isChecked();
    s.valoreAccisaPerHl = stVlAccXHl_->isChecked();
    s.separatore = Car_Separatore_;
    const QDate ultimaStampa = CampoData::dataDelTesto(dtUltSt_->text());
    s.riferimentoCategorie =
        ultimaStampa.isValid() ? ultimaStampa : CampoData::dataDelTesto(r.TData);
    s.titolo = windowTitle();
    s.nomeDbAzienda = suite_.parametri.Nome_Db_Azienda;

    r.parametri = parametri_;
    r.progressivo.Ult_Riga = progressivo_.prgRiga;
    r.progressivo.Ult_Pag = progressivo_.prgPag;
    r.progressivo.Dt_Ult_St = dtUltSt_->text();
    r.progressivo.Cauzione_Ult_Stampa = Importo::arrotondato(progressivo_.valCauUltStampa);
    r.dispositivo = dstampa_[1]->isChecked()   ? Dispositivo::Video
                    : dstampa_[2]->isChecked() ? Dispositivo::File
                                               : Dispositivo::Stampa;
    stato_.Rettifica = tpOp_[1]->isChecked() ? 1 : 0;
    stato_.Nota = cn22_->text();
    Deposito_Corrente_ = s.codDepSel;

    EsitoRegistroAccise esito;
    {
        const auto guardia = regole_.guardia();
        EsecuzioneRegistroAccise esecuzione(contestoHost(contesto_), suite_.stampa, suite_.desktop,
                                            contesto_.parametriCondivisi(), stato_);
        esecuzione.mostraPannello([this](const QString& testo) { pannello_->setText(testo); });
        esecuzione.chiediAccisaRientro([this](const DatiRientroFuoriProcedura& dati) {
            Apertura apertura;
            apertura.Filtro_Lista = dati.testo();
            const auto risposta = contesto_.finestre().apriModale(kFinestraRie_Acc, apertura, this);
            return risposta ? risposta->toString() : dati.testo().mid(50).trimmed();
        });
        esito = esecuzione.CmdOK(r);
        pannello_->clear();
    }
    if (esito.progressivo) {
        const ProgressivoMostrato& p = *esito.progressivo;
        progressivo_.prgRiga = p.Ult_Riga;
        progressivo_.prgPag = p.Ult_Pag;
        progressivo_.datUltSt = QDate::fromString(p.Dt_Ult_St, kFormatoData);
        progressivo_.valCauUltStampa = p.Cauzione_Ult_Stampa.valore();
        mostraProgressivo();
    }
    if (esito.ultimoInterchange)
        parametri_.ultimoInterchange = *esito.ultimoInterchange;
    if (esito.dataUltimoInoltro)
        parametri_.dataUltimoInoltro = *esito.dataUltimoInoltro;
    // The next run proposes the next progressive.
    if (esito.ultimoInterchange && generaInterchange_->isChecked())
        Abilita_Interchange();
    if (!esito.fuoco.isEmpty()) {
        EsitoRegola e;
        e.fuoco = esito.fuoco;
        regole_.applica(e);
    }
}
