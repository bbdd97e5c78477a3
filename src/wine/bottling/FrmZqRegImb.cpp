/*
 * Drives the register's window and keeps stato_ in step with what its controls show. costruisci
 * creates the controls and attaches the rules that run when a field is left; Form_Load then fills
 * both the controls and stato_. Changes of year, depot or the all-depots box pass through
 * leggiProgressivo, which rereads the last print and, except for a control print, proposes the
 * next start. CmdOK_Click packs the choices into a request, runs it on the same stato_ and writes
 * back what the run returned.
 */
#include "wine/bottling/FrmZqRegImb.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ControlliRegistro.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"
#include "wine/bottling/EsecuzioneRegistroImbottigliamento.h"
#include "wine/bottling/LogicaParRImb.h"
#include "wine/bottling/Par_RImb.h"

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

using ParImb = ParametriRegistroImbottigliamento;
namespace I = Imbottigliamento;

const QString kTitoloRegistroImbottigliamento = QStringLiteral("Registro di Imbottigliamento");

} // namespace

FrmZqRegImb::FrmZqRegImb(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraDiRegistro(contesto,
                         {.nome = kFinestraFrmZqRegImb, .titolo = kTitoloRegistroImbottigliamento},
                         parent),
      stato_(suite_.stampa) {
    // Called from the body, when stato_ already exists, because loading fills it.
    costruisciECarica();
}

void FrmZqRegImb::costruisci() {
    auto* principale = new QVBoxLayout(this);

    creaAnno(QStringLiteral("Esercizio finanziario da stampare"),
             QStringLiteral("Esercizio finanziario da stampare"), true);
    creaDeposito();
    creaPeriodo(true);
    principale->addLayout(grigliaAnnoEPeriodo());

    const UltimaStampa ultima =
        creaUltimaStampa(QStringLiteral("Riferimenti ultima stampa in definitiva"));
    pagUlt_ = ultima.pagina;
    dtUltSt_ = ultima.data;
    principale->addWidget(ultima.cornice);

    // The position of an option is the print kind itself, which is why the other methods test
    // opzioni[2] to recognise a control print.
    tipo_ = creaTipoStampa(*this, QStringLiteral("Tipo stampa"), {}, AvvisoOpzione::Clic,
                           [this](int i) { Tstampa_Click(i); });
    principale->addWidget(tipo_.cornice);
    principale->addWidget(direzione_.cornice());

    altreSel_ = new QGroupBox(QStringLiteral("Altre Selezioni sulle Stampe"));
    altreSel_->setObjectName(QStringLiteral("Altre_Sel"));
    auto* strAltre = new QVBoxLayout(altreSel_);
    sommaPerFormato_ = casellaSpunta(
        "SommaPerFormato", "Raggruppa i Depositi per Formato",
        "Se attivato, i formati dei vari depositi vengono riassunti su un'unica riga");
    tuttiIDepositi_ =
        casellaSpunta("TuttiIDepositi", "Stampa Unica per tutti i Depositi",
                      "Se attivo, stampa un'unico registro per le operazioni di tutti i depositi");
    soloRiepilogo_ =
        casellaSpunta("Solo_Riepilogo", "Stampa Solo Riepilogo ",
                      "Se attivo, viene stampato esclusivamente il riepilogo dei formati trattati");
    for (QCheckBox* c : {sommaPerFormato_, tuttiIDepositi_, soloRiepilogo_})
        strAltre->addWidget(c);
    principale->addWidget(altreSel_);

    principale->addWidget(direzione_.corniceStampante());

    auto* cmdPar = pulsanteParametriRegistro();
    principale->addLayout(
        rigaPulsanti({pulsanteOk(), cmdPar, pulsanteFineLavoro(*this),
                      pulsanteManuale(*this, suite_, QStringLiteral("Q_QxRImb.pdf"))}));
    principale->addWidget(pannello_);
    principale->addWidget(creaRigaAzienda());

    // toggled also fires when code changes the box, so the handler runs for applicaOpzioni as well
    // as for the user.
    connect(tuttiIDepositi_, &QCheckBox::toggled, this, &FrmZqRegImb::TuttiIDepositi_Click);
    connect(cmdPar, &QPushButton::clicked, this, &FrmZqRegImb::Cmd_Par_Click);

    regole_.aggiungi(annoSel_, [this] {
        return uscitaAnno(stato_.Anno_Reg, Esercizio::Controllato, [this] {
            // If the year has a progress row but no control print can be made from it, the choice
            // goes back to the first option, the trial print.
            if (leggiProgressivo(1) == Esito::kTrovato && Controllo_x_St_Contr() == 1)
                tipo_.opzioni[0]->click();
        });
    });
    regole_.aggiungi(depositoSel_, [this] {
        // With all depots chosen, the list must not replace the depot code that stands for all of
        // them.
        if (!tuttiIDepositi_->isChecked())
            stato_.Deposito_Corrente = depositoScelto();
        if (leggiProgressivo(0) == Esito::kTrovato)
            Controllo_x_St_Contr();
        return EsitoRegola{};
    });
    regole_.aggiungi(tData_, [this] { return uscitaTData(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaTDataF(); });
    regole_.aggiungi(direzione_.sepCampo(),
                     [this] { return uscitaSeparatore(stato_.cornice.Car_Separatore); });
}

// Loads in an order where later steps use earlier ones: the depot list gives the depot whose last
// year is looked up, and the parameters decide the options before the progress row is read. Failed
// reads are reported and loading goes on, except that without usable bottling parameters caricata_
// becomes false and the rest is skipped.
void FrmZqRegImb::Form_Load() {
    stato_.totali.svuota();
    scelteIniziali();
    sommaPerFormato_->setEnabled(false);
    stato_.PosInd = I::kPosInd;

    const ContestoHost host = contestoHost(contesto_);
    ContestoSuite suite = contestoSuite(host);
    const Lettura<QStringList> depositi = I::Leggi_Lista_MG_DEPOSITI(suite);
    if (depositi.errore())
        riporta(suite, depositi.fallimento);
    stato_.depositi = depositi.valore;
    depositoSel_->addItems(stato_.depositi);
    depositoSel_->setCurrentIndex(stato_.depositi.isEmpty() ? -1 : 0);

    const QDate oggi = QDate::currentDate();
    tDataF_->setText(oggi.toString(kFormatoDataGgMmAaaa));
    stato_.DataFinSel = oggi.toString(QStringLiteral("yyyyMMdd"));

    qint16 anno = 0;
    const auto ultimo =
        Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(suite, I::kRegistro, depositoScelto(), anno);
    if (ultimo.errore())
        riporta(suite, ultimo.fallimento);
    // Proposes the last year found for the selected depot, or the current year when there is none.
    stato_.Anno_Reg = ultimo.trovato() ? anno : static_cast<qint16>(oggi.year());
    annoSel_->setText(QString::number(stato_.Anno_Reg));

    // Creates the cellar parameters if they are missing, ahead of the read that follows.
    if (const auto creato = creaParametriRegistroCantinaSeManca(suite); creato.errore())
        riporta(suite, creato.fallimento);
    const auto cantina = leggiParametriRegistroCantina(suite);
    if (cantina.esito == Esito::kErroreDb)
        riporta(suite, cantina.fallimento);
    stato_.Cat_Art = cantina.valore.opzione(ParametriRegistroCantina::kCategUgualeCodArt)
                         ? QStringLiteral("1")
                         : QStringLiteral("0");
    stato_.Grp_Mer = cantina.valore.gruppoMerce();

    // Without usable parameters the parameter window opens once, and a second read decides whether
    // loading can go on.
    if (!leggiParametri()) {
        apriModale(kFinestraPar_RImb);
        if (!leggiParametri()) {
            suite_.dialoghi.messaggio(kPromemoriaParRImb, kTitoloParRImb,
                                      Dialoghi::Icona::Informazione);
            caricata_ = false;
            return;
        }
    }
    stato_.TipiDoc_Scarico_Botte = stato_.parametri.Tipi_Doc_Scarico_Botte();
    applicaOpzioni();
    // If applicaOpzioni has just ticked the all-depots box, its handler has already set the depot
    // and read the progress row, so only the single depot is left to do here.
    if (!tuttiIDepositi_->isChecked()) {
        stato_.Deposito_Corrente = depositoScelto();
        leggiProgressivo(0);
    }
    stato_.DataIniSel = aaaammggDelTesto(tData_->testoData());

    separatoreIniziale(stato_.cornice.Car_Separatore);
    impostaApertura(*pagUlt_, false);

    // The index is the layout number the run uses later: 0 and 1 for the movement lines of one
    // depot or of all, 2 for the summary, 3 for the control print.
    for (int l = 0; l < 4; ++l) {
        const auto [campi, lunghezze] = stato_.parametri.campiLayout(l);
        stato_.cornice.Campi_Stampa[static_cast<size_t>(l)] = campi;
        stato_.cornice.Lunghezze_Stampa[static_cast<size_t>(l)] = lunghezze;
    }
    stato_.Azzera_Variabili_Registro();
    pannello_->clear();

    mostraStampante();
}

bool FrmZqRegImb::leggiParametri() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto lettura = leggiParametriRegistroImbottigliamento(suite);
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // A record whose first document type is empty counts as not set up. stato_.parametri is
    // replaced only after this test.
    if (lettura.esito != Esito::kTrovato || lettura.valore.tipoDoc(0).isEmpty())
        return false;
    stato_.parametri = lettura.valore;
    return true;
}

void FrmZqRegImb::applicaOpzioni() {
    const ParImb& p = stato_.parametri;
    // This box has to be set before the next one, because its handler changes sommaPerFormato_
    // too. With all depots on and grouping off in the parameters, the handler ticks grouping and
    // the next line unticks it again, so the stored choice wins.
    tuttiIDepositi_->setChecked(p.opzione(ParImb::kStampaTuttiDepositi));
    sommaPerFormato_->setChecked(p.opzione(ParImb::kSommaPerFormato));
    stato_.Opz_Stampa_Lotto =
        p.opzione(ParImb::kStampaLotto) ? QStringLiteral("1") : QStringLiteral("0");
    stato_.Opz_Stampa_Cl5 =
        p.opzione(ParImb::kStampaCl5) ? QStringLiteral("1") : QStringLiteral("0");
}

// Reads the progress row of the current depot and year into stato_, shows its page and date, and
// returns the outcome of the read. Deposito_Corrente and Anno_Reg must be up to date before the
// call.
qint16 FrmZqRegImb::leggiProgressivo(qint16 crea) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const Lettura<bool> letto = I::Leggi_Progr_Registro(suite, crea, stato_.Deposito_Corrente,
                                                        stato_.Anno_Reg, stato_.progressivo);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    const qint16 esito = letto.esito;
    stato_.cornice.Ult_Pag_Def = stato_.progressivo.Ult_Pag_Def;
    pagUlt_->setText(QString::number(stato_.progressivo.Ult_Pag_Def));
    dtUltSt_->setText(stato_.progressivo.Dt_Ult_St);
    // For a control print the period comes from Controllo_x_St_Contr, so no new start is proposed
    // over it.
    if (tipo_.opzioni[2]->isChecked())
        return esito;
    tData_->setText(
        I::Inizio_Proposto(stato_.progressivo.Dt_Ult_St, stato_.DataIniSel, QDate::currentDate()));
    stato_.DataIniSel = aaaammggDelTesto(tData_->testoData());
    return esito;
}

// Returns 1 when a message had to be shown and the control print cannot be prepared. It returns 0
// when another print kind is selected, with nothing changed, or when both dates of the period have
// been set.
qint16 FrmZqRegImb::Controllo_x_St_Contr() {
    if (!tipo_.opzioni[2]->isChecked())
        return 0;
    const I::PeriodoControllo p =
        I::Controllo_x_St_Contr(annoSel_->text(), stato_.Deposito_Corrente, dtUltSt_->text());
    if (!p.messaggio.isEmpty()) {
        // The guard lives until the return, so it covers the whole time the message is open.
        const auto guardia = regole_.guardia();
        suite_.dialoghi.messaggio(p.messaggio, windowTitle(), Dialoghi::Icona::Informazione);
        return 1;
    }
    tData_->setText(p.TData);
    stato_.DataIniSel = aaaammggDelTesto(p.TData);
    tDataF_->setText(p.TDataF);
    stato_.DataFinSel = aaaammggDelTesto(p.TDataF);
    return 0;
}

// Builds the same line settings the run prepares for its scan, but from what the window shows now
// and the progress row last read.
ImpostazioniRigaImb FrmZqRegImb::impostazioniRiga() const {
    ImpostazioniRigaImb i;
    const size_t layout = tuttiIDepositi_->isChecked() ? 1 : 0;
    i.campi = stato_.cornice.Campi_Stampa.at(layout);
    i.lunghezze = stato_.cornice.Lunghezze_Stampa.at(layout);
    i.Car_Separatore = stato_.cornice.Car_Separatore;
    i.Ult_Riga_Def = stato_.progressivo.Ult_Riga_Def;
    i.Solo_Riepilogo = soloRiepilogo_->isChecked();
    i.tipiImbottigliamento = stato_.parametri.tipiImbottigliamento();
    i.tipiSfridi = stato_.parametri.tipiSfridi();
    i.Opz_Stampa_Lotto = stato_.Opz_Stampa_Lotto;
    i.Opz_Stampa_Cl5 = stato_.Opz_Stampa_Cl5;
    return i;
}

SelezioneCornice FrmZqRegImb::selezioneCornice() const {
    return {tData_->testoData(), tDataF_->testoData(), tuttiIDepositi_->isChecked(),
            depositoSel_->currentText(), stato_.RiStampa == 1};
}

void FrmZqRegImb::CmdOK_Click() {
    RichiestaRegistroImb r;
    scelteDellaFinestra(r);
    r.Deposito_Sel = depositoSel_->currentIndex();
    // The summary-only choice does not reach the run for a control print.
    r.Solo_Riepilogo = soloRiepilogo_->isChecked() && !tipo_.opzioni[2]->isChecked();
    r.TuttiIDepositi = tuttiIDepositi_->isChecked();
    r.SommaPerFormato = sommaPerFormato_->isChecked();

    const EsitoRegistroImb esito = esegui([&](const auto& pannello) {
        EsecuzioneRegistroImbottigliamento esecuzione(contestoHost(contesto_), suite_.stampa,
                                                      suite_.desktop, stato_);
        esecuzione.mostraPannello(pannello);
        return esecuzione.CmdOK(r);
    });
    // Only values the run filled in are shown. A trial print or a refused run returns no progress
    // row, so the page and date of the last final print stay on display.
    if (esito.Anno_Sel)
        annoSel_->setText(*esito.Anno_Sel);
    if (esito.progressivo) {
        pagUlt_->setText(QString::number(esito.progressivo->Ult_Pag_Def));
        dtUltSt_->setText(esito.progressivo->Dt_Ult_St);
    }
    if (esito.TData) {
        tData_->setText(*esito.TData);
        // stato_ is brought in line by hand, since the text was set by code and not typed by the
        // user.
        stato_.DataIniSel = aaaammggDelTesto(tData_->testoData());
    }
    tornaA(esito.fuoco);
}

// A final print restricts the output to printer or file. A control print fixes its own period, so
// the dates and the other choices are locked, and they are unlocked again when another kind is
// picked.
void FrmZqRegImb::Tstampa_Click(int indice) {
    stato_.regoleCornice.Tstampa = static_cast<qint16>(indice);
    direzione_.soloStampanteOFile(indice == 1);
    if (indice != 2) {
        altreSel_->setEnabled(true);
        tData_->setEnabled(true);
        tDataF_->setEnabled(true);
        return;
    }
    // When no control print is possible, the method leaves before locking anything and puts the
    // focus on the option.
    if (Controllo_x_St_Contr() == 1) {
        const auto guardia = regole_.guardia();
        tipo_.opzioni[2]->setFocus();
        return;
    }
    // Both boxes are cleared before they are locked, so that a choice the user can no longer
    // change does not go into the run. The all-depots box keeps its value.
    soloRiepilogo_->setChecked(false);
    sommaPerFormato_->setChecked(false);
    altreSel_->setEnabled(false);
    tData_->setEnabled(false);
    tDataF_->setEnabled(false);
}

// Grouping by format is available only with all depots, and ticking the box switches it on as a
// starting choice. Deposito_Corrente has to change before the read at the end, which would
// otherwise fetch the row of the former depot.
void FrmZqRegImb::TuttiIDepositi_Click(bool attivo) {
    depositoSel_->setEnabled(!attivo);
    if (attivo) {
        sommaPerFormato_->setEnabled(true);
        sommaPerFormato_->setChecked(true);
        stato_.Deposito_Corrente = I::kTuttiDepositi;
    } else {
        sommaPerFormato_->setChecked(false);
        sommaPerFormato_->setEnabled(false);
        stato_.Deposito_Corrente = depositoScelto();
    }
    leggiProgressivo(0);
}

void FrmZqRegImb::Cmd_Par_Click() {
    apriModale(kFinestraPar_RImb);
    const auto guardia = regole_.guardia();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto lettura = leggiParametriRegistroImbottigliamento(suite);
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // Without a record the parameters in use stay as they are.
    if (lettura.esito != Esito::kTrovato)
        return;
    stato_.parametri = lettura.valore;
    // Applying the options may toggle the all-depots box, and its handler then also rereads the
    // progress row.
    applicaOpzioni();
}

EsitoRegola FrmZqRegImb::uscitaTData() {
    EsitoRegola e;
    const QString testo = tData_->testoData();
    // When the field holds kDataZero, the end date takes its place in stato_, while the field
    // keeps its text.
    stato_.DataIniSel = aaaammggDelTesto(testo == kDataZero ? tDataF_->testoData() : testo);
    pannello_->clear();
    return e;
}

EsitoRegola FrmZqRegImb::uscitaTDataF() {
    pannello_->clear();
    const QString testo = tDataF_->testoData();
    // An end that is not set becomes an empty string, so later checks do not take it for a real
    // day.
    stato_.DataFinSel = testo == kDataZero ? QString() : aaaammggDelTesto(testo);
    // uscitaFine receives a pointer to Anno_Reg and can therefore change the year. The callback
    // takes the depot from the list again, unless all depots are printed.
    return uscitaFine(stato_.DataIniSel, stato_.DataFinSel, QStringLiteral("TDataF"),
                      &stato_.Anno_Reg, [this] {
                          if (!tuttiIDepositi_->isChecked())
                              stato_.Deposito_Corrente = depositoScelto();
                      });
}
