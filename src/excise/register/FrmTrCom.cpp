/*
 * Builds the register window, loads the records it depends on, keeps its controls consistent and
 * turns them into the request for a run. Form_Load reads the parameters and the progress into
 * parametri_, progressivo_ and stato_; the click and exit handlers then keep the derived values,
 * such as the Interchange file name, in step with the controls. CmdOK_Click gathers the controls
 * into a RichiestaRegistroAccise, lets EsecuzioneRegistroAccise work on stato_, and copies back
 * what the result carries. Because setChecked also fires the toggled handlers, the order in which
 * loading sets controls matters.
 */
#include "excise/register/FrmTrCom.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ConnessioneSistema.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/DidascalieCampiLiberi.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "excise/parameters/Par_Exp1.h"
#include "excise/register/EsecuzioneRegistroAccise.h"
#include "excise/register/Rie_Acc.h"
#include "excise/telematic/FileInterchange.h"
#include "excise/telematic/RecordInterchange.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ScritturaCampiLiberi.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ConsegnaRegistro.h"
#include "registers/ControlliRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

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

#include <algorithm>

namespace {

const QString kTitoloRegistroAccise = QStringLiteral("Registro di Carico-Scarico ACCISA");
const QString kSuggerimentoUltimi =
    QStringLiteral("N.ro dell'ultima pagina Stampata da cui partire per la num. del riepilogo");

} // namespace

// The building is started from the body, when the base and the members with initial values exist,
// because it fills those members.
FrmTrCom::FrmTrCom(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraDiRegistro(contesto,
                         {.nome = kFinestraFrmTrCom,
                          .titolo = kTitoloRegistroAccise,
                          .direzione = {.nomeCornice = QStringLiteral("Frame_dstampa"),
                                        .nomeCorniceStampante = QStringLiteral("Frame_Stampante"),
                                        .nomeStampantePrima = true}},
                         parent) {
    costruisciECarica();
}

// The print kinds come last of the three groups: Tstampa_Click uses tData_, altreSel_ and
// generaInterchange_, which the other two calls create. aggiungiRegole closes the method because
// it attaches rules to fields that must already exist.
void FrmTrCom::costruisci() {
    auto* sinistra = colonnaDiControlli();
    auto* destra = colonnaDiControlli();
    costruisciSelezioni(sinistra);
    costruisciOpzioni(destra);
    costruisciStampa(sinistra);
    auto* principale = colonneAffiancate(*this, sinistra, destra);

    cmdPar_ = pulsanteParametriRegistro();
    auto* ok = pulsanteOk();
    principale->addWidget(
        cornicePulsanti({cmdPar_, ok, pulsanteFineLavoro(*this),
                         pulsanteManuale(*this, suite_, QStringLiteral("Q_QxRAcc.pdf"))}));
    principale->addWidget(pannello_);
    principale->addWidget(creaRigaAzienda());

    connect(cmdPar_, &QPushButton::clicked, this, &FrmTrCom::Cmd_Par_Click);
    // "&Ok" is the window's default button, "&Parametri" its cancel button.
    for (const auto tasto : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(tasto), this), &QShortcut::activated, ok,
                &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdPar_,
            &QPushButton::click);
    aggiungiRegole();
}

void FrmTrCom::costruisciSelezioni(QWidget* pagina) {
    // The unchecked cast relies on colonnaDiControlli giving its page a QVBoxLayout; with another
    // layout the calls on colonna would be undefined.
    auto* colonna = static_cast<QVBoxLayout*>(pagina->layout());

    // The position of an entry is its meaning: Tp_Op_Click stores the index in stato_.Rettifica,
    // so 0 must stay the print and 1 the rectification.
    const GruppoOpzioni operazione = creaGruppoOpzioni(
        *this,
        {.titolo = QStringLiteral("Scelta Tipo Operazione"),
         .nome = QStringLiteral("Frame_Tp_Op"),
         .base = QStringLiteral("Tp_Op"),
         .voci = {{QStringLiteral("Stampa Registro/Generazione file Interchange"), {}},
                  {QStringLiteral("Rettifica Registro"), {}}}},
        [this](int i) { Tp_Op_Click(i); });
    // The copy does not check the room in tpOp_, so an entry added to the list above needs a
    // larger array.
    std::ranges::copy(operazione.opzioni, tpOp_.begin());
    colonna->addWidget(operazione.cornice);

    auto* selezioni = new QGroupBox(QStringLiteral("Selezioni Principali"));
    selezioni->setObjectName(QStringLiteral("Frame_Selezioni"));
    auto* g = new QGridLayout(selezioni);
    // These two calls make depositoSel_, tData_ and tDataF_, which the grid takes just below.
    creaDeposito();
    creaPeriodo(true);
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
    riservaTesti(*dtUltSt_, {kDataPiuLarga});
    const auto ultimo = [](const char* nomeOggetto, int lunghezza) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(nomeOggetto));
        e->setMaxLength(lunghezza);
        e->setToolTip(kSuggerimentoUltimi);
        return e;
    };
    // The boxes just display the progress: a run takes the last page and the last row from
    // progressivo_, not from these texts.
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
    aScelta_ = casellaSpunta("A_Scelta", "Chiede conferma delle scritture da trattare",
                             "la procedura chiede conferma sulle singole scritture da trattare");
    stVlAccXHl_ = casellaSpunta(
        "St_Vl_Acc_X_Hl", "Stampa il Valore della Accisa x Hl su Riga tre del Registro",
        "Se attivo stampa sulla colonna Rag.Sociale,3^ riga il valore della accisa x Hl a quella "
        "data");
    generaInterchange_ = casellaSpunta(
        "Genera_File_Interchange", "Genera il file Interchange da Inviare alle Dogane",
        "Se attivo genera il file per l'interchange con l'Agenzia delle dogane");
    stRiga2_ =
        casellaSpunta("St_Riga_2", "Stampa altre notizie (Arc, Draft, C.Accisa, P.Iva, Cod.Art.)",
                      "Se attivo stampa su tre righe le informazioni principali di ciascun "
                      "documento");
    esclusoAccZero_ =
        casellaSpunta("Escluso_Acc_Zero", "Escludi dalla Stampa i movimenti con Accisa = 0",
                      "Se attivo esclude dalle elaborazioni le operazioni con accisa = 0");
    tuttiIDepositi_ =
        casellaSpunta("TuttiIDepositi", "Stampa Registro Unica per tutti i Depositi",
                      "Se attivo, stampa un'unico registro per i movimenti di tutti i depositi");
    ancheExtraCee_ =
        casellaSpunta("Anche_Extra_Cee", "Tratta anche operazioni Extra Cee",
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
    PercorsoAbbreviato::installa(nomeFileInterchange_);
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

    // toggled fires for changes made by code as well as by the user, but not when setChecked
    // repeats the present state. That is why some handlers call Abilita_Interchange themselves.
    connect(generaInterchange_, &QCheckBox::toggled, this, [this] { Abilita_Interchange(); });
    connect(stRiga2_, &QCheckBox::toggled, this, &FrmTrCom::St_Riga_2_Click);
    connect(tuttiIDepositi_, &QCheckBox::toggled, this, &FrmTrCom::TuttiIDepositi_Click);
}

void FrmTrCom::costruisciStampa(QWidget* pagina) {
    auto* colonna = static_cast<QVBoxLayout*>(pagina->layout());
    // The index of a kind is used directly elsewhere: CmdOK_Click casts it to TipoStampaAccise,
    // Tstampa_Click looks for 1 and Tp_Op_Click for 2. The order of the options must therefore
    // agree with the enum.
    tipo_ = creaTipoStampa(*this, QStringLiteral("Tipo stampa"), QStringLiteral("Frame_Tstampa"),
                           AvvisoOpzione::Scelta, [this](int i) { Tstampa_Click(i); });
    auto* versione = new QLabel(QStringLiteral("Ver.02/2018"));
    versione->setObjectName(QStringLiteral("Versione"));
    versione->setToolTip(QStringLiteral("Verione del programma"));
    // The column is the number of options, so the version label lands after the last of them: with
    // three options in columns 0 to 2 it goes into column 3.
    tipo_.griglia->addWidget(versione, 0, static_cast<int>(tipo_.opzioni.size()));
    colonna->addWidget(tipo_.cornice);
    colonna->addWidget(direzione_.cornice());
    colonna->addWidget(direzione_.corniceStampante());
}

// A rule answers with an EsitoRegola: an empty one lets the user go on, one with fuoco set names
// the control to return to.
void FrmTrCom::aggiungiRegole() {
    regole_.aggiungi(tData_, [this] { return uscitaTData(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaTDataF(); });
    // With one register for all depots, Deposito_Corrente_ already holds kDepositoAccise and must
    // not be replaced by the entry that is still selected in the list.
    regole_.aggiungi(depositoSel_, [this] {
        if (!tuttiIDepositi_->isChecked())
            Deposito_Corrente_ = depositoScelto();
        return EsitoRegola{};
    });
    regole_.aggiungi(mmggInterchange_, [this] { return uscitaMmgg(); });
    regole_.aggiungi(direzione_.sepCampo(), [this] { return uscitaSeparatore(Car_Separatore_); });
}

void FrmTrCom::Form_Load() {
    scelteIniziali();
    // Page and row are closed to typing, since they follow the stored progress.
    impostaApertura(*pagUlt_, false);
    impostaApertura(*rigUlt_, false);
    // Must come before leggiRecordAccise: that call may tick stRiga2_, whose handler enables this
    // box, and disabling it afterwards would undo the record's choice.
    stVlAccXHl_->setEnabled(false);
    frmInterchange_->setEnabled(false);

    // What a killed run left in the telematic folder, put right and told.
    const ContestoHost host = contestoHost(contesto_);
    recuperaConsegnaRegistro(host.azienda, kEsportazioneAccise, host.dialoghi, windowTitle());
    Leggi_Lista_MG_DEPOSITI();
    const QDate oggi = QDate::currentDate();
    tDataF_->setText(oggi.toString(kFormatoDataGgMmAaaa));
    // Kept beside the text because dates set by code do not pass through uscitaTDataF, which
    // otherwise updates this member.
    Data_Finale_ = oggi.toString(QStringLiteral("yyyyMMdd"));

    // The cellar and oil parameters first, then record "004", which also brings the progress and
    // the proposed start of the period. The start date can be converted only after this second
    // call.
    leggiParametriRegistro();
    leggiRecordAccise(true);
    Data_Iniziale_ = aaaammggDelTesto(tData_->testoData());

    separatoreIniziale(Car_Separatore_);
    pannello_->clear();

    mostraStampante();
    // Selects the print operation once the records are loaded.
    tpOp_[0]->setChecked(true);
    Intesta_Campi_Liberi();
}

void FrmTrCom::Leggi_Lista_MG_DEPOSITI() {
    // Emptied first, so that a second load does not double the entries.
    depositoSel_->clear();
    Db& db = suite_.connessioni.azienda();
    const DbError errore = db.scorri(
        QStringLiteral("SELECT cod_dep, Des_Dep, ind_tipodep FROM MG_DEPOSITI ORDER BY cod_dep"),
        {}, [this](const QSqlRecord& r) {
            // The null test is needed because a null value converts to 0 and would pass as a depot
            // of type 0. Entries read like "001 - SEDE"; the run falls back on the first three
            // characters when it gets no depot code, so the code must stay in front.
            if (!r.value(2).isNull() && r.value(2).toInt() == 0)
                depositoSel_->addItem(Db::testo(r.value(0)) + QStringLiteral(" - ") +
                                      Db::testo(r.value(1)));
            return true;
        });
    // After a failure the rows read up to then stay in the list, and the first of them is selected
    // as usual.
    if (errore)
        riporta(suite_.dialoghi, Fallimento{QStringLiteral("Leggi_Lista_MG_DEPOSITI"), errore});
    if (depositoSel_->count() > 0)
        depositoSel_->setCurrentIndex(0);
}

// Records "009" (the oil goods group and density) and "002" (the cellar register's category
// option and goods group), created empty when missing.
void FrmTrCom::leggiParametriRegistro() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    VettoreParametri olio{};
    // Starts from the shared density, so that a read that leaves the text untouched writes back
    // the same value instead of an empty one.
    QString densita = condivisi.Densita_Olio;
    const Lettura<bool> olioLetto = Leggi_XX_PAR_REGLUTEM(suite, kRecordOlio, olio, densita);
    if (olioLetto.errore())
        riporta(suite, olioLetto.fallimento);
    const qint16 esitoOlio = olioLetto.esito;
    // A failed read leaves the density alone, and the goods group changes only for a record that
    // was found.
    if (esitoOlio != Esito::kErroreDb)
        condivisi.Densita_Olio = densita;
    if (esitoOlio == Esito::kTrovato)
        stato_.Grp_Mer_Olio = ParametriOlio::decodifica(olio).gruppoOlio;

    // Reads first and creates only when the record is missing, the usual case being one read.
    // After a creation it reads again, so that the values come from the stored record.
    auto cantina = leggiParametriRegistroCantina(suite);
    if (cantina.esito == Esito::kNonTrovato) {
        const auto creato = creaParametriRegistroCantinaSeManca(suite);
        if (creato.errore())
            riporta(suite, creato.fallimento);
        if (creato.trovato())
            cantina = leggiParametriRegistroCantina(suite);
    }
    if (cantina.esito == Esito::kErroreDb)
        riporta(suite, cantina.fallimento);
    // Options are counted from 1 and text positions from 0, hence the minus one: option 3 is the
    // character at index 2. A flag text that is too short gives an empty string, which counts as
    // not set.
    stato_.Cat_Art = cantina.valore.flag.mid(ParametriRegistroCantina::kCategUgualeCodArt - 1, 1);
    stato_.Grp_Mer = cantina.valore.gruppoMerce();
}

// Record "004" into the window's copy, then the progress and the options it gives. A missing
// record opens the parameters window once (when asked) and is read once more; still missing,
// the window goes on with an empty record.
void FrmTrCom::leggiRecordAccise(bool apriParametriSeManca) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    VettoreParametri vettore{};
    Lettura<bool> letto = Leggi_XX_PAR_EXPORT(suite, kRecordAccise, vettore);
    // Only a missing record opens the parameters window; a failed read is reported instead, since
    // the record may well exist.
    if (letto.esito == Esito::kNonTrovato && apriParametriSeManca) {
        apriModale(kFinestraPar_Exp1);
        // Emptied before the second read, so that nothing from the first attempt can be taken for
        // a stored field.
        vettore = VettoreParametri{};
        letto = Leggi_XX_PAR_EXPORT(suite, kRecordAccise, vettore);
    }
    if (letto.errore())
        riporta(suite, letto.fallimento);
    // Covers the failed read as well: fields filled halfway must not be decoded as parameters.
    if (!letto.trovato())
        vettore = VettoreParametri{};
    parametri_ = ParametriAccise::decodifica(vettore);
    // An empty campo_10 leaves the options and their boxes as they are.
    if (!vettore[10].isEmpty()) {
        // Goes before the boxes and before Assegna_Valori_a_Form_da_Par_RAcc, which needs
        // Ok_Interchange and Tipo_Movimentazione from stato_. The setChecked calls run their
        // handlers, so the depot list and the duty box follow the record.
        applicaParametriAccise(parametri_, stato_);
        tuttiIDepositi_->setChecked(parametri_.opzione(ParametriAccise::kRegistroUnico));
        esclusoAccZero_->setChecked(parametri_.opzione(ParametriAccise::kEsclusoAccisaZero));
        stRiga2_->setChecked(parametri_.opzione(ParametriAccise::kStampaRiga2));
    }
    Assegna_Valori_a_Form_da_Par_RAcc();
}

// Proposes the period from the stored progress: after a definitive print on 31/03/2024 it starts
// on 01/04/2024. Without one, a Data_Iniziale_ of "20230615" gives 01/01/2023, and with no date at
// all 1 January of the current year is used. It also runs after "&Parametri", so a start date
// typed earlier is replaced.
void FrmTrCom::Assegna_Valori_a_Form_da_Par_RAcc() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = leggiProgressivoAccise(suite, progressivo_);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    if (letto.trovato()) {
        progressivoLetto_ = true;
        mostraProgressivo();
    }
    // Done whether or not the progress was found: the run state then takes what progressivo_
    // already holds.
    stato_.Ult_Riga = progressivo_.prgRiga;
    stato_.Cauzione_Ult_Stampa = Importo::daNumero(progressivo_.valCauUltStampa);

    // The period starts the day after the last definitive print, else on 1 January.
    if (progressivo_.datUltSt.isValid())
        tData_->setText(progressivo_.datUltSt.addDays(1).toString(kFormatoDataGgMmAaaa));
    else if (!Data_Iniziale_.isEmpty())
        tData_->setText(QStringLiteral("01/01/") + Data_Iniziale_.left(4));
    else
        tData_->setText(QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
    // Computed again from the text just written, because setting a text by code is not an exit
    // from the field.
    Data_Iniziale_ = aaaammggDelTesto(tData_->testoData());

    if (stato_.Tipo_Movimentazione.trimmed().isEmpty())
        stato_.Tipo_Movimentazione = QStringLiteral("P");
    // When record "004" does not permit Interchange, the box is unticked before it is hidden. A
    // hidden box keeps its tick, and CmdOK_Click would read it as a request for the file.
    const bool interchange = stato_.Ok_Interchange != 0;
    if (!interchange)
        generaInterchange_->setChecked(false);
    generaInterchange_->setVisible(interchange);
    generaInterchange_->setEnabled(interchange);
    frmInterchange_->setVisible(interchange);
}

// Used both on loading and after a committed print. An invalid date leaves the label empty, which
// the run takes as no definitive print yet.
void FrmTrCom::mostraProgressivo() {
    dtUltSt_->setText(progressivo_.datUltSt.isValid()
                          ? progressivo_.datUltSt.toString(kFormatoDataGgMmAaaa)
                          : QString());
    pagUlt_->setText(QString::number(progressivo_.prgPag));
    rigUlt_->setText(QString::number(progressivo_.prgRiga));
}

// The captions of the parties' free fields 2 and 3, written when the host has none.
void FrmTrCom::Intesta_Campi_Liberi() {
    // The captions are kept in the system database; without that connection the window opens all
    // the same and the captions are left as they are.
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
        // Each caption is handled on its own: a failure on the first is reported and the loop
        // still tries the second.
        const auto letta = Leggi_TS_CAMPILIBERI(
            suite_, d.codTabella, DidascalieCampiLiberi::kDidascalia, d.codCampo, d.desDatabase);
        if (letta.fallimento)
            riporta(suite_.dialoghi, *letta.fallimento);
        // Writes only when the caption is known to be missing, so a text chosen by the user is
        // never overwritten, nor is one whose read gave another outcome.
        if (letta.esito != DidascalieCampiLiberi::kMancante)
            continue;
        const auto scritta = Scrivi_TS_CAMPILIBERI(suite_, d);
        if (scritta.errore())
            riporta(suite_.dialoghi, scritta.fallimento);
    }
}

void FrmTrCom::Tp_Op_Click(int indice) {
    // The run state follows the click at once; CmdOK_Click sets it again from the button just
    // before the run.
    stato_.Rettifica = indice;
    if (indice == 1) {
        // No kind stays selected when "Verifica" was.
        tipo_.gruppo->setExclusive(false);
        // An exclusive group ignores an attempt to untick its checked button, so the exclusivity
        // is lifted for this one call. If "Verifica" was selected, no kind is left, and
        // CmdOK_Click then falls back on Prova.
        tipo_.opzioni[2]->setChecked(false);
        tipo_.gruppo->setExclusive(true);
        tipo_.opzioni[2]->setEnabled(false);
    } else {
        tipo_.opzioni[2]->setEnabled(true);
    }
}

// Keeps the output choices and the Interchange box in step with the print kind: kind 1 restricts
// the output to printer or file and ticks the box, the other kinds untick it.
void FrmTrCom::Tstampa_Click(int indice) {
    direzione_.soloStampanteOFile(indice == 1);
    altreSel_->setEnabled(true);
    tData_->setEnabled(true);
    tDataF_->setEnabled(true);
    // Without the Interchange permission the box is hidden and unticked, and must stay so whatever
    // kind is chosen.
    if (stato_.Ok_Interchange == 0)
        return;
    // Negative when no kind is selected, as after a switch to the rectification; the box then
    // keeps its state.
    const int scelto = tipoScelto();
    if (scelto >= 0)
        generaInterchange_->setChecked(scelto == 1);
    // Called explicitly because the box may already have been in the wanted state, in which case
    // toggled does not fire and the frame would not be refreshed.
    Abilita_Interchange();
}

// The list is disabled but keeps its entry, so unticking the box brings back the depot chosen
// before.
void FrmTrCom::TuttiIDepositi_Click(bool attivo) {
    depositoSel_->setEnabled(!attivo);
    Deposito_Corrente_ = attivo ? kDepositoAccise : depositoScelto();
}

// The duty per hectolitre goes on the third line, which exists only with the extra lines. The tick
// is removed before the box is disabled, since a disabled box keeps it and CmdOK_Click reads it.
void FrmTrCom::St_Riga_2_Click(bool attivo) {
    if (!attivo)
        stVlAccXHl_->setChecked(false);
    stVlAccXHl_->setEnabled(attivo);
}

void FrmTrCom::Abilita_Interchange() {
    const bool richiesto = generaInterchange_->isChecked();
    // The leading :: picks the free function; without it the name would find this method. It works
    // out the date and the file name from the box, the typed MMGG and parametri_, so it must run
    // again whenever one of these changes.
    const FrameInterchange f = ::Abilita_Interchange(richiesto, mmggInterchange_->text(),
                                                     parametri_, QDate::currentDate());
    frmInterchange_->setEnabled(richiesto);
    mmggInterchange_->setText(f.mmgg);
    // Just the bare name is kept for the run, which joins it to the folder itself; the full path
    // is for the label.
    nomeInterchange_ = f.nomeFile;
    nomeFileInterchange_->setText(
        f.nomeFile.isEmpty() ? QString() : percorsoInterchange(parametri_, f.nomeFile));
}

EsitoRegola FrmTrCom::uscitaTData() {
    riscriviData(*tData_);
    const QString testo = tData_->testoData();
    // An initial date of zeros stands for the final date, as in CmdOK_Click; the two places must
    // agree, or the check of the period would differ from the run.
    Data_Iniziale_ = aaaammggDelTesto(testo == kDataZero ? tDataF_->testoData() : testo);
    pannello_->clear();
    return {};
}

EsitoRegola FrmTrCom::uscitaTDataF() {
    riscriviData(*tDataF_);
    const QString testo = tDataF_->testoData();
    // A final date of zeros becomes an empty end, which is how a period without an end is passed
    // on to uscitaFine.
    Data_Finale_ = testo == kDataZero ? QString() : aaaammggDelTesto(testo);
    const EsitoRegola e =
        uscitaFine(Data_Iniziale_, Data_Finale_, tData_->objectName(), nullptr, [this] {
            if (!tuttiIDepositi_->isChecked())
                Deposito_Corrente_ = depositoScelto();
        });
    // A refused end leaves the panel as it is.
    if (e.messaggio.isEmpty())
        pannello_->clear();
    return e;
}

EsitoRegola FrmTrCom::uscitaMmgg() {
    // A blank field is filled with today's date, so that leaving it empty is accepted: on 5 March
    // it becomes "0305".
    const QString oggi = mmggOggi(QDate::currentDate());
    if (mmggInterchange_->text().trimmed().isEmpty())
        mmggInterchange_->setText(oggi);
    if (mmggValido(mmggInterchange_->text())) {
        // The file name depends on this date, so it is computed again as soon as a valid one is
        // left in the field.
        Abilita_Interchange();
        return {};
    }
    {
        // The inner block limits the guard to the time the message box is open and takes the focus
        // from the field; it is released before the text is rewritten.
        const auto guardia = regole_.guardia();
        suite_.dialoghi.messaggio(QStringLiteral("Valore non ammessso."), QStringLiteral("Errore"),
                                  Dialoghi::Icona::Avviso);
    }
    // A refused value is replaced by today's and the focus goes back to the field. The file name
    // is not touched here; it follows when the field is left again with a valid date.
    mmggInterchange_->setText(oggi);
    EsitoRegola e;
    e.fuoco = mmggInterchange_->objectName();
    return e;
}

void FrmTrCom::Cmd_Par_Click() {
    // The window is modal, so the record is read again after the user has closed it. Passing false
    // keeps a record that is still missing from opening the same window a second time.
    apriModale(kFinestraPar_Exp1);
    const auto guardia = regole_.guardia();
    leggiRecordAccise(false);
}

void FrmTrCom::CmdOK_Click() {
    RichiestaRegistroAccise r;
    // An initial date of zeros starts the period at its final date; a final date of zeros
    // leaves the period without an end.
    const QString dal = tData_->testoData();
    const QString al = tDataF_->testoData();
    // With 00/00/0000 as start and 31/03/2024 as end, the period is the single day 31/03/2024.
    r.TData = dal == kDataZero ? al : dal;
    r.TDataF = al == kDataZero ? QString() : al;
    r.voceDeposito = depositoSel_->currentText();

    SceltaRegistroAccise& s = r.scelta;
    const int tipo = tipoScelto();
    // No selected kind counts as a trial print, the kind that stores no progress. Otherwise the
    // button index is taken as the enum value.
    s.tipoStampa = tipo < 0 ? TipoStampaAccise::Prova : static_cast<TipoStampaAccise>(tipo);
    s.tuttiIDepositi = tuttiIDepositi_->isChecked();
    s.codDepSel = s.tuttiIDepositi ? kDepositoAccise : depositoScelto();
    s.interchange = generaInterchange_->isChecked();
    s.mmggInterchange = mmggInterchange_->text().trimmed();
    s.nomeInterchange = nomeInterchange_;
    s.aScelta = aScelta_->isChecked();
    s.ancheExtraCee = ancheExtraCee_->isChecked();
    s.escludiAccisaZero = esclusoAccZero_->isChecked();
    s.stampaRiga2 = stRiga2_->isChecked();
    s.valoreAccisaPerHl = stVlAccXHl_->isChecked();
    s.separatore = Car_Separatore_;
    // Taken from the label, hence from the last committed print; before the first one the start of
    // the period is used. The run works out the same reference again from its own checked dates.
    const QDate ultimaStampa = CampoData::dataDelTesto(dtUltSt_->text());
    s.riferimentoCategorie =
        ultimaStampa.isValid() ? ultimaStampa : CampoData::dataDelTesto(r.TData);
    s.titolo = windowTitle();
    s.nomeDbAzienda = suite_.parametri.Nome_Db_Azienda;

    // The request carries copies, so the run cannot change the window's record or progress; new
    // values come back only through esito.
    r.parametri = parametri_;
    r.progressivo.Ult_Riga = progressivo_.prgRiga;
    r.progressivo.Ult_Pag = progressivo_.prgPag;
    r.progressivo.Dt_Ult_St = dtUltSt_->text();
    r.progressivo.Cauzione_Ult_Stampa = Importo::daNumero(progressivo_.valCauUltStampa);
    r.dispositivo = direzione_.dispositivo();
    // Read from the buttons once more, so the run does not depend on a click handler having fired.
    // The note goes into stato_ because the run takes both from there.
    stato_.Rettifica = tpOp_[1]->isChecked() ? 1 : 0;
    stato_.Nota = cn22_->text();
    Deposito_Corrente_ = s.codDepSel;

    const EsitoRegistroAccise esito = esegui([&](const auto& pannello) {
        // Made for this run alone and destroyed with it, so the references captured by the two
        // callbacks stay valid as long as they can be called.
        EsecuzioneRegistroAccise esecuzione(contestoHost(contesto_), suite_.stampa, suite_.desktop,
                                            contesto_.parametriCondivisi(), stato_);
        esecuzione.mostraPannello(pannello);
        esecuzione.chiediAccisaRientro([this](const DatiRientroFuoriProcedura& dati) {
            Apertura apertura;
            apertura.Filtro_Lista = dati.testo();
            const auto risposta = contesto_.finestre().apriModale(kFinestraRie_Acc, apertura, this);
            // When Rie_Acc closes without an answer, the text handed to it supplies one: what
            // stands from index 50 on, trimmed. For a text of 62 characters these are the last 12.
            return risposta ? risposta->toString() : dati.testo().mid(50).trimmed();
        });
        return esecuzione.CmdOK(r);
    });
    // Present only after a committed definitive print, so after a stop or a failure the labels
    // still show the stored progress. The new values also become the starting point that the next
    // press hands to the run.
    if (esito.progressivo) {
        const ProgressivoMostrato& p = *esito.progressivo;
        progressivo_.prgRiga = p.Ult_Riga;
        progressivo_.prgPag = p.Ult_Pag;
        progressivo_.datUltSt = QDate::fromString(p.Dt_Ult_St, kFormatoDataGgMmAaaa);
        progressivo_.valCauUltStampa = p.Cauzione_Ult_Stampa.numero();
        mostraProgressivo();
    }
    // Brings the window's copy of record "004" level with the stored one, so that the next file
    // name is built on the progressive just used; the recalculation below depends on this being
    // done first.
    if (esito.ultimoInterchange)
        parametri_.ultimoInterchange = *esito.ultimoInterchange;
    if (esito.dataUltimoInoltro)
        parametri_.dataUltimoInoltro = *esito.dataUltimoInoltro;
    // The next run proposes the next progressive.
    if (esito.ultimoInterchange && generaInterchange_->isChecked())
        Abilita_Interchange();
    // Last, because the refresh above may change the state of the controls. fuoco is empty when
    // the run names no control.
    tornaA(esito.fuoco);
}
