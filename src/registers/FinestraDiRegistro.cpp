/*
 * Supplies the parts that register windows share: year, depot and period boxes, buttons, output
 * choice, and the rules run when a box is left. A window first calls the crea methods it needs,
 * places the controls in its layout, then sets the initial choices; scelteDellaFinestra later
 * collects the entries for the run. The uscita methods return an EsitoRegola, where a focus name
 * sends the user back to a box and an empty result accepts the entry. The panel label is shared
 * with the output choice and cleared when the year or separator is handled.
 */
#include "registers/FinestraDiRegistro.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"
#include "registers/PeriodoRegistro.h"

#include <QButtonGroup>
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

#include <algorithm>

namespace {

// The options arrive as a copy, so the window's definition stays unchanged while the panel is
// added.
DirezioneStampa::Opzioni direzioneNelPannello(DirezioneStampa::Opzioni opzioni, QLabel* pannello) {
    opzioni.pannello = pannello;
    return opzioni;
}

} // namespace

// direzione_ receives pannello_ while it is being built. Members are initialised in declaration
// order, so pannello_ must stay declared ahead of direzione_.
FinestraDiRegistro::FinestraDiRegistro(const ContestoFinestra& contesto,
                                       const Definizione& definizione, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = definizione.nome, .titolo = definizione.titolo}, parent),
      pannello_(etichettaNominata(QStringLiteral("pannello"))),
      direzione_(*this, suite_.stampa, In_Caricamento_,
                 direzioneNelPannello(definizione.direzione, pannello_)) {}

// Fills in the current year when the empty box gets the focus, and leaves a year already typed
// alone. The event is still passed on, so normal focus handling goes ahead. Qt calls the filter
// installed last first, which is why creaAnno installs this one after the box is complete.
bool FinestraDiRegistro::eventFilter(QObject* oggetto, QEvent* evento) {
    if (annoCorrente_ && oggetto == annoSel_ && evento->type() == QEvent::FocusIn &&
        annoSel_->text().trimmed().isEmpty())
        annoSel_->setText(QString::number(QDate::currentDate().year()));
    return FinestraCaricata::eventFilter(oggetto, evento);
}

QLineEdit* FinestraDiRegistro::creaAnno(const QString& suggerimento, const QString& aiuto,
                                        bool annoCorrente) {
    annoSel_ = casellaTesto(QStringLiteral("Anno_Sel"), 4, TipoCampo::DecimaleConVirgola,
                            suggerimento, {pannello_, aiuto, false});
    annoCorrente_ = annoCorrente;
    // After the highlight: the year is in the box before the highlight selects it.
    if (annoCorrente)
        annoSel_->installEventFilter(this);
    return annoSel_;
}

// Both date boxes are created without a parent; they get one when a layout places them in the
// window. The flag decides for both whether they are highlighted.
void FinestraDiRegistro::creaPeriodo(bool evidenziate) {
    const auto data = [evidenziate](const QString& nome) {
        auto* campo = new CampoData;
        campo->setObjectName(nome);
        campo->setToolTip(QStringLiteral("D = Data del giorno"));
        if (evidenziate)
            CampoEvidenziato::installa(campo);
        return campo;
    };
    tData_ = data(QStringLiteral("TData"));
    tDataF_ = data(QStringLiteral("TDataF"));
}

QComboBox* FinestraDiRegistro::creaDeposito() {
    depositoSel_ = new QComboBox;
    depositoSel_->setObjectName(QStringLiteral("Deposito_Sel"));
    return depositoSel_;
}

// Takes the boxes from the members, so creaAnno, creaDeposito and creaPeriodo must have been
// called before. Year and depot share the first row, the two dates the second.
QGridLayout* FinestraDiRegistro::grigliaAnnoEPeriodo() const {
    auto* griglia = new QGridLayout;
    griglia->addWidget(new QLabel(QStringLiteral("Anno")), 0, 0);
    griglia->addWidget(annoSel_, 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Deposito")), 0, 2);
    griglia->addWidget(depositoSel_, 0, 3);
    griglia->addWidget(new QLabel(QStringLiteral("Data Iniziale")), 1, 0);
    griglia->addWidget(tData_, 1, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Data Finale")), 1, 2);
    griglia->addWidget(tDataF_, 1, 3);
    return griglia;
}

QPushButton* FinestraDiRegistro::pulsanteOk(const QString& suggerimento) {
    auto* ok = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"), suggerimento);
    // The window is the context object of the connection, so Qt drops the connection when the
    // window is destroyed.
    connect(ok, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    return ok;
}

QHBoxLayout* FinestraDiRegistro::rigaPulsanti(std::initializer_list<QWidget*> pulsanti) {
    auto* riga = new QHBoxLayout;
    for (QWidget* p : pulsanti)
        riga->addWidget(p);
    return riga;
}

QGroupBox* FinestraDiRegistro::cornicePulsanti(std::initializer_list<QWidget*> pulsanti) {
    auto* cornice = new QGroupBox;
    cornice->setObjectName(QStringLiteral("Frame_Pulsanti"));
    cornice->setLayout(rigaPulsanti(pulsanti));
    return cornice;
}

// Optional: a window that does not call this has no company line, and mostraStampante then leaves
// it out.
QLabel* FinestraDiRegistro::creaRigaAzienda() {
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    return ultimaRiga_;
}

// Needs the print-type options to exist already, because front() on an empty list is undefined.
void FinestraDiRegistro::scelteIniziali() {
    tipo_.opzioni.front()->setChecked(true);
    direzione_.opzione(0)->setChecked(true);
    direzione_.scegli()->setEnabled(true);
}

void FinestraDiRegistro::separatoreIniziale(QChar& separatore) {
    // The box holds the character's code, not the character: 124 is the code of "|". Text and
    // separator are set together, so changing one default means changing the other.
    direzione_.sepCampo()->setText(QStringLiteral("124"));
    separatore = QChar(u'|');
    impostaApertura(*direzione_.sepCampo(), false);
}

void FinestraDiRegistro::mostraStampante() {
    direzione_.mostraStampante();
    if (ultimaRiga_)
        ultimaRiga_->setText(suite_.Testo_Azienda);
}

// The first three characters of the entry stand for the depot: "001 Centrale" would give "001".
// With no entry selected the result is empty.
QString FinestraDiRegistro::depositoScelto() const {
    return depositoSel_->currentIndex() < 0 ? QString() : depositoSel_->currentText().left(3);
}

// Qt returns -1 when no button of the group is checked; scelteDellaFinestra turns that into 0,
// which is the trial print.
int FinestraDiRegistro::tipoScelto() const {
    return tipo_.gruppo->checkedId();
}

// The date boxes must exist, whereas the year box may be missing and then gives an empty text. The
// depot is not collected here; depotScelto gives it separately.
void FinestraDiRegistro::scelteDellaFinestra(SceltaFinestraRegistro& scelta) const {
    scelta.Tstampa = static_cast<qint16>(std::max(tipoScelto(), 0));
    scelta.dispositivo = direzione_.dispositivo();
    scelta.TData = tData_->testoData();
    scelta.TDataF = tDataF_->testoData();
    scelta.Anno_Sel = annoSel_ ? annoSel_->text() : QString();
    scelta.titolo = windowTitle();
}

EsitoRegola FinestraDiRegistro::uscitaAnno(qint16& anno, Esercizio esercizio,
                                           const std::function<void()>& poi) {
    EsitoRegola e;
    const QString testo = annoSel_->text().trimmed();
    const double valore = ConversioniNumeriche::numeroIniziale(testo);
    // A year below 2000 is refused without a message, just by naming the box to return to: "1999"
    // goes back, "2000" passes. A blank box is let through.
    if (!testo.isEmpty() && valore < 2000) {
        e.fuoco = annoSel_->objectName();
        return e;
    }
    anno = static_cast<qint16>(valore);
    if (esercizio == Esercizio::Controllato) {
        QString inizio;
        QString fine;
        const auto letto = Leggi_CA_ATTIVITA_CONT(contestoHost(contesto_), 2, QStringLiteral("01"),
                                                  anno, inizio, fine);
        // A failed read is reported here and then also falls into the refusal below, because it
        // did not find the year either.
        if (letto.errore())
            riporta(contestoHost(contesto_), letto.fallimento);
        if (!letto.trovato()) {
            e.messaggio =
                QStringLiteral("L'esercizio Selezionato non esiste su q/.Impossibile proseguire");
            e.fuoco = annoSel_->objectName();
            return e;
        }
        // Kept for the window's later decisions; it changes only when a checked year has been
        // found.
        statoEsercizio_ = letto.valore.trimmed();
    }
    // The follow-up step and the clearing of the panel are reached only by an accepted year, so a
    // refusal leaves the panel as it was.
    if (poi)
        poi();
    svuotaPannello();
    return e;
}

EsitoRegola FinestraDiRegistro::uscitaFine(const QString& inizio, const QString& fine,
                                           const QString& fuoco, qint16* anno,
                                           const std::function<void()>& poi) {
    // The order of the dates is tested first, so a refused end date changes neither the year nor
    // anything done by poi.
    if (auto rifiuto = PeriodoRegistro::fineAnteriore(inizio, fine, fuoco))
        return *rifiuto;
    if (!fine.isEmpty()) {
        // The date text must begin with the year: "20241231" gives 2024. A null anno means the
        // window does not take its year from the period, and an empty end date leaves the year as
        // it is.
        if (anno)
            *anno = static_cast<qint16>(fine.left(4).toInt());
        if (poi)
            poi();
    }
    return {};
}

EsitoRegola FinestraDiRegistro::uscitaSeparatore(QChar& separatore) {
    svuotaPannello();
    return direzione_.uscitaSepCampo(suite_.dialoghi, separatore);
}

// The returned function holds a pointer to this window and must not be called after the window is
// gone.
std::function<void(const QString&)> FinestraDiRegistro::mostraNelPannello() {
    return [this](const QString& testo) {
        pannello_->setText(testo);
    };
}

void FinestraDiRegistro::svuotaPannello() {
    pannello_->clear();
}

// Moves the focus by applying a result that holds nothing but a box name, the same way a refused
// rule does. An empty name does nothing.
void FinestraDiRegistro::tornaA(const QString& fuoco) {
    if (fuoco.isEmpty())
        return;
    EsitoRegola e;
    e.fuoco = fuoco;
    regole_.applica(e);
}

void FinestraDiRegistro::apriModale(const QString& nome) {
    // Held in a named variable so that it lasts until the modal call is over; as a temporary it
    // would be destroyed before the window opened.
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(nome, Apertura{}, this);
}
