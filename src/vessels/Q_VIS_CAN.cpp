/*
 * Shows the vessels that match a depot, a period and some filters as a paged grid of tiles with
 * their fill level. Form_Load fills the boxes that the constructor built; Elabora_Click or the
 * timer then runs Elabora_Contenitori, which keeps the scan in voci_, and Visualizza_Da_A paints
 * the interval given by paginazione_. Balances saved at a date move the start of the period to the
 * day after it. The scan reads the reversed dates, so seguiDate has to follow a change of the date
 * boxes. occupata_ holds off the timer, while Salta_Controlli_ and gestendo_ hold off focus
 * checks.
 */
#include "vessels/Q_VIS_CAN.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/Manuali.h"
#include "core/ParametriCondivisi.h"
#include "core/RichiestaQ_TB_REC.h"
#include "core/RiempimentoVaso.h"
#include "core/SerbatoioVaso.h"
#include "core/StatoSuite.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"
#include "suitedb/TotaleLitri.h"
#include "vessels/AiutiFinestreRecipienti.h"
#include "vessels/RegoleRecipiente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// QDate carries the step over month and year ends: 31/12/2023 gives 01/01/2024. Text that is not a
// full dd/MM/yyyy date yields an invalid QDate, and the result is then an empty string.
QString giornoDopo(const QString& data) {
    return QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"))
        .addDays(1)
        .toString(QStringLiteral("dd/MM/yyyy"));
}

// Guards the view's busy flag for the time of a scan, a message or a modal window.
class Occupata {
public:
    // Remembers the value found, not just false, so guards can nest: when messaggio runs while
    // Click_Su_Contenitore holds the flag, its destructor puts back true and the timer stays held
    // off until the outer guard ends.
    explicit Occupata(bool& flag) : flag_(flag), prima_(flag) { flag_ = true; }
    ~Occupata() { flag_ = prima_; }
    // A copy would restore the flag a second time, possibly after another guard had set it.
    Occupata(const Occupata&) = delete;
    Occupata& operator=(const Occupata&) = delete;

private:
    bool& flag_;
    bool prima_;
};

// A box of the view's selections.
QLineEdit* campoVista(const QString& nome, int lunghezza, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nome);
    c->setMaxLength(lunghezza);
    CampoEvidenziato::installa(c);
    return c;
}

} // namespace

const QString Q_VIS_CAN::kTitolo = QStringLiteral("Analisi Recipienti di Stoccaggio");

// An empty work mode counts as "01", and whatever differs from "00" turns on the oil behaviour, so
// a context without a mode opens as oil. costruisci has to come before Form_Load, which writes
// straight into the widgets. With WA_DeleteOnClose the dialog destroys itself on closing, so a
// caller must not keep a plain pointer to it afterwards.
Q_VIS_CAN::Q_VIS_CAN(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QDialog(parent), contesto_(contesto),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    setObjectName(kFinestraQ_VIS_CAN);
    setWindowTitle(kTitolo);
    setAttribute(Qt::WA_DeleteOnClose);
    tipoLavoro_ = contesto_.tipoLavoro().isEmpty() ? QStringLiteral("01") : contesto_.tipoLavoro();
    olio_ = tipoLavoro_ != QLatin1String("00");
    costruisci();
    Form_Load();
}

// Database calls should take their context from here rather than from contesto_ directly: only
// this copy carries the work mode after the empty one has been replaced by "01".
ContestoHost Q_VIS_CAN::host() const {
    ContestoHost h = contestoHost(contesto_);
    h.tipoLavoro = tipoLavoro_;
    return h;
}

// The dialog runs its own event loop, in which Timer1_ can still fire; the guard makes
// Timer1_Timer return at once, so no scan starts behind an open message.
void Q_VIS_CAN::messaggio(const QString& testo) {
    const Occupata occupata(occupata_);
    contesto_.stato().dialoghi.informazione(testo, kTitolo);
}

bool Q_VIS_CAN::domanda(const QString& testo, Dialoghi::Risposta predefinita) {
    const Occupata occupata(occupata_);
    return contesto_.stato().dialoghi.domandaSiNo(testo, Dialoghi::kTitoloPredefinito,
                                                  Dialoghi::Icona::Nessuna, predefinita);
}

// The sections are built first because the event filters and the connections below dereference
// their widgets. The layouts returned or created without a parent get their owner when they are
// added to the main one.
void Q_VIS_CAN::costruisci() {
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(costruisciMovimenti());
    principale->addWidget(costruisciContenitori());
    costruisciTessere(*principale);
    principale->addLayout(costruisciPulsanti());
    Ultima_riga_ = etichettaNominata(QStringLiteral("Ultima_riga"), QString(), this);
    principale->addWidget(Ultima_riga_);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Only a starting value: the timer is not started here, and Form_Load sets the configured
    // interval before it starts it.
    Timer1_->setInterval(10000);
    connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // A box needs to be in this list for its focus loss to reach eventFilter; one with no handler
    // of its own there just gets its text trimmed.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Anno_Sel_, Cod_Dep_, DT_[0], DT_[1], Fornitore_, Cap_Con_,
                                         Id_Cantina_, Sel_Su_Cod_Art_})
        w->installEventFilter(this);

    collegaListe();
    collegaPulsanti();
}

QGroupBox* Q_VIS_CAN::costruisciMovimenti() {
    auto* movimenti = new QGroupBox(
        QStringLiteral("Selezioni sui Movimenti da elaborare per Deposito, Periodo "), this);
    auto* gm = new QGridLayout(movimenti);
    Label7_ = etichettaNominata(QStringLiteral("Label7"), QStringLiteral("Deposito"), movimenti);
    Cod_Dep_ = campoVista(QStringLiteral("Cod_Dep"), 3, movimenti);
    Cod_Dep_->setToolTip(
        QStringLiteral("Codice del Deposito di lavoro (<F6>=Lista Depositi <999>=Tutti)"));
    Des_Dep_ = etichettaNominata(QStringLiteral("Des_Dep"), QString(), movimenti);
    Anno_Sel_ = campoVista(QStringLiteral("Anno_Sel"), 4, movimenti);
    Anno_Sel_->setToolTip(QStringLiteral("Esercizio Fiscale corrente"));
    FiltroTasti::installa(Anno_Sel_, TipoCampo::Intero);
    for (int i = 0; i < 2; ++i) {
        DT_[i] = campoVista(QStringLiteral("DT_%1").arg(i), 10, movimenti);
        FiltroTasti::installa(DT_[i], TipoCampo::Data);
    }
    DT_[0]->setToolTip(
        QStringLiteral("D = Data del giorno. Data di Inizio del periodo da Esaminare"));
    DT_[1]->setToolTip(QStringLiteral("Data di Fine del periodo da esaminare.Se < di 31/12 chiede "
                                      "se si vuole creare i saldi alla data impostata"));
    Lb_Ori_ =
        etichettaNominata(QStringLiteral("Lb_Ori"), QStringLiteral("Origine Olio"), movimenti);
    Lb_Cat_ = etichettaNominata(QStringLiteral("Lb_Cat"), QStringLiteral("Categ. Olio"), movimenti);
    Origine_Sel_ = new QComboBox(movimenti);
    Origine_Sel_->setObjectName(QStringLiteral("Origine_Sel"));
    Categ_Sel_ = new QComboBox(movimenti);
    Categ_Sel_->setObjectName(QStringLiteral("Categ_Sel"));
    Elabora_ = pulsanteElabora(movimenti);
    gm->addWidget(Label7_, 0, 0);
    gm->addWidget(Cod_Dep_, 0, 1);
    gm->addWidget(Des_Dep_, 0, 2);
    gm->addWidget(etichettaNominata(QStringLiteral("Lb_Anno"), QStringLiteral("Anno"), movimenti),
                  0, 3);
    gm->addWidget(Anno_Sel_, 0, 4);
    gm->addWidget(etichettaNominata(QStringLiteral("Lb_Dal"), QStringLiteral("Dal"), movimenti), 0,
                  5);
    gm->addWidget(DT_[0], 0, 6);
    gm->addWidget(etichettaNominata(QStringLiteral("Lb_Al"), QStringLiteral("Al"), movimenti), 0,
                  7);
    gm->addWidget(DT_[1], 0, 8);
    gm->addWidget(Lb_Ori_, 1, 0);
    gm->addWidget(Origine_Sel_, 1, 1, 1, 2);
    gm->addWidget(Lb_Cat_, 1, 3);
    gm->addWidget(Categ_Sel_, 1, 4, 1, 2);
    gm->addWidget(Elabora_, 1, 8);
    return movimenti;
}

QGroupBox* Q_VIS_CAN::costruisciContenitori() {
    auto* contenitori = new QGroupBox(QStringLiteral("Selezioni sui Contenitori"), this);
    auto* gc = new QGridLayout(contenitori);
    Id_Cantina_ = campoVista(QStringLiteral("Id_Cantina"), 10, contenitori);
    Id_Cantina_->setToolTip(
        QStringLiteral("Se impostato limita la vista ai Contenitori che hanno l'Id selezionato"));
    Tp_Recipiente_ = new QComboBox(contenitori);
    Tp_Recipiente_->setObjectName(QStringLiteral("Tp_Recipiente"));
    Tp_Recipiente_->setToolTip(
        QStringLiteral("Se impostato limita la vista ai Contenitori del tipo  selezionato"));
    Cap_Con_ = campoVista(QStringLiteral("Cap_Con"), 12, contenitori);
    Cap_Con_->setToolTip(QStringLiteral(
        "Se impostato limita la vista ai Contenitori che hanno la capacità impostata"));
    FiltroTasti::installa(Cap_Con_, TipoCampo::DecimaleConVirgola);
    Sel_Su_Cod_Art_ = campoVista(QStringLiteral("Sel_Su_Cod_Art"), 25, contenitori);
    Sel_Su_Cod_Art_->setText(QString(15, u'*'));
    Sel_Su_Cod_Art_->setToolTip(QStringLiteral("Limita la selezione ai contenitori che contengono "
                                               "i caratteri digitati all'interno del Codice"));
    Label3_ = etichettaNominata(QStringLiteral("Label3"), QStringLiteral("Fornitore"), contenitori);
    Fornitore_ = campoVista(QStringLiteral("Fornitore"), 6, contenitori);
    Fornitore_->setToolTip(QStringLiteral("Se impostato limita la vista ai Contenitori acquistati "
                                          "dal fornitore impostato (F6=Lista)"));
    D_Fornitore_ = etichettaNominata(QStringLiteral("D_Fornitore"), QString(), contenitori);
    Anche_Obsoleti_ = new QCheckBox(QStringLiteral("Anche Obsoleti"), contenitori);
    Anche_Obsoleti_->setObjectName(QStringLiteral("Anche_Obsoleti"));
    Anche_Obsoleti_->setToolTip(
        QStringLiteral("Se attivo, esamina anche i contenitori dichiarati obsoleti"));
    Escludi_Vuoti_ = new QCheckBox(QStringLiteral("Escludi i Vuoti"), contenitori);
    Escludi_Vuoti_->setObjectName(QStringLiteral("Escludi_Vuoti"));
    Escludi_Vuoti_->setToolTip(
        QStringLiteral("Se attivo, esclude dalla vista i contenitori vuoti"));
    gc->addWidget(
        etichettaNominata(QStringLiteral("Lb_Id"), QStringLiteral("Id Cantina"), contenitori), 0,
        0);
    gc->addWidget(Id_Cantina_, 0, 1);
    gc->addWidget(Tp_Recipiente_, 0, 2);
    gc->addWidget(Cap_Con_, 0, 3);
    gc->addWidget(Sel_Su_Cod_Art_, 0, 4);
    gc->addWidget(Label3_, 1, 0);
    gc->addWidget(Fornitore_, 1, 1);
    gc->addWidget(D_Fornitore_, 1, 2);
    gc->addWidget(Anche_Obsoleti_, 1, 3);
    gc->addWidget(Escludi_Vuoti_, 1, 4);
    return contenitori;
}

void Q_VIS_CAN::costruisciTessere(QVBoxLayout& principale) {
    Lb_Capacita_ =
        etichettaNominata(QStringLiteral("Lb_Capacita"), QStringLiteral("Capacità in LT"), this);
    principale.addWidget(Lb_Capacita_);
    auto* griglia = new QGridLayout;
    // The index ties together the parts of one tile: box, labels, vessel drawing and click
    // handler. Tiles fill rows of eight, so tile 10 lands in row 1, column 2. They start hidden
    // and are shown when a scan gives them a vessel.
    for (int i = 0; i < kTile; ++i) {
        Cnt_[i] = new QGroupBox(this);
        Cnt_[i]->setObjectName(QStringLiteral("Cnt_%1").arg(i));
        auto* v = new QVBoxLayout(Cnt_[i]);
        Capacita_[i] = etichettaNominata(QStringLiteral("Capacita_%1").arg(i), QString(), Cnt_[i]);
        Tot_Litri_[i] =
            etichettaNominata(QStringLiteral("Tot_Litri_%1").arg(i), QString(), Cnt_[i]);
        Rec_Vuo_[i] = new SerbatoioVaso(i, Cnt_[i]);
        Rec_Vuo_[i]->setCliccabile(true);
        v->addWidget(Capacita_[i]);
        v->addWidget(Rec_Vuo_[i]);
        v->addWidget(Tot_Litri_[i]);
        connect(Rec_Vuo_[i], &SerbatoioVaso::cliccato, this,
                [this, i] { Click_Su_Contenitore(i); });
        Cnt_[i]->setVisible(false);
        griglia->addWidget(Cnt_[i], i / 8, i % 8);
    }
    principale.addLayout(griglia);
}

QHBoxLayout* Q_VIS_CAN::costruisciPulsanti() {
    auto* pulsanti = new QHBoxLayout;
    Cmd_Pre_ = pulsanteNonPredefinito(QStringLiteral("Cmd_Pre"), QStringLiteral("<---Precedenti"),
                                      QStringLiteral("Visualizza il precedente gruppo di "
                                                     "contenitori"),
                                      this);
    Cmd_Succ_ = pulsanteNonPredefinito(
        QStringLiteral("Cmd_Succ"), QStringLiteral("&Successivi--->"),
        QStringLiteral("Visualizza il successivo gruppo di contenitori"), this);
    Help_ = pulsanteNonPredefinito(QStringLiteral("Help"), QStringLiteral("?"),
                                   QStringLiteral("Visualizza il manuale della procedura"), this);
    CmdExit_ = pulsanteNonPredefinito(QStringLiteral("CmdExit"), QStringLiteral("&Fine Lavoro"),
                                      QStringLiteral("Consente di abbandonare il programma"), this);
    for (QPushButton* b : {Cmd_Pre_, Cmd_Succ_, Help_, CmdExit_})
        pulsanti->addWidget(b);
    // Paging has nothing to show before the first scan; Visualizza_Da_A later sets both buttons
    // from the state of paginazione_.
    Cmd_Pre_->setEnabled(false);
    Cmd_Succ_->setEnabled(false);
    return pulsanti;
}

// A depot picked from the list only fills in the code, and its description follows when the box
// loses focus. A supplier pick fills in both at once.
void Q_VIS_CAN::collegaListe() {
    auto* f6Dep = TastoF6::installa(Cod_Dep_, kListaDepositi, apriLista_);
    f6Dep->collegaEtichetta(Label7_);
    connect(f6Dep, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        Cod_Dep_->setText(linea.section(u'|', 0, 0).trimmed());
    });
    auto* f6For =
        TastoF6::installa(Fornitore_, kListaFornitori, apriLista_,
                          [this](RichiestaLista& r) { r.Filtro_Lista = Fornitore_->text(); });
    f6For->collegaEtichetta(Label3_);
    connect(f6For, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        Fornitore_->setText(linea.section(u'|', 0, 0).trimmed());
        // The description starts two characters after the first bar, which drops the bar and the
        // character behind it: "000123| Nome" gives "Nome".
        D_Fornitore_->setText(linea.mid(linea.indexOf(u'|') + 2));
    });
}

void Q_VIS_CAN::collegaPulsanti() {
    connect(Elabora_, &QPushButton::clicked, this, [this] { Elabora_Click(); });
    // The argument is evaluated before the body runs, so paginazione_ has already moved when
    // Visualizza_Da_A reads its two button flags.
    connect(Cmd_Succ_, &QPushButton::clicked, this,
            [this] { Visualizza_Da_A(paginazione_.successivi()); });
    connect(Cmd_Pre_, &QPushButton::clicked, this,
            [this] { Visualizza_Da_A(paginazione_.precedenti()); });
    connect(CmdExit_, &QPushButton::clicked, this, &QDialog::accept);
    connect(Help_, &QPushButton::clicked, this,
            [this] { Leggi_Manuale(contesto_.stato(), QStringLiteral("Q_VIS_CA.pdf")); });
}

// Prepares the selections in an order that matters: the parameters give the saved balance date,
// the warehouse year gives the period, and only then can the two be compared to choose the start
// date. Failed reads are reported and loading goes on with the values at hand.
void Q_VIS_CAN::Form_Load() {
    // Keeps Cod_Dep_LostFocus from validating, and perhaps showing a message, while the boxes are
    // still being filled.
    Salta_Controlli_ = true;
    const ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    for (SerbatoioVaso* vaso : Rec_Vuo_)
        vaso->impostaColoreVuoto(coloreVuotoVaso(olio_));
    Tp_Recipiente_->addItems(vociFiltroTipo(olio_));
    Tp_Recipiente_->setCurrentIndex(0);
    Cod_Dep_->setText(QStringLiteral("000"));
    if (olio_) {
        Lb_Capacita_->setText(QStringLiteral("Capacità in KG"));
        caricaSelezioniOlio(*Origine_Sel_, *Categ_Sel_);
        VettoreParametri v009{};
        const auto letto = Leggi_XX_PAR_REGLUTEM(cs, kRecordOlio, v009,
                                                 contesto_.parametriCondivisi().Densita_Olio);
        if (letto.errore())
            riporta(cs, letto.fallimento);
        if (letto.trovato()) {
            Data_Saldi_Salvati_ = v009[3].left(10).trimmed();
            // Single characters of the field act as switches, counted from zero: with "000010",
            // position 4 turns on Saldi_In_Kg_ and position 5 leaves Mostra_Lotti_ off. A shorter
            // field gives an empty piece, which converts to 0 and so to off.
            Saldi_In_Kg_ = v009[6].mid(4, 1).toInt() != 0;
            Mostra_Lotti_ = v009[6].mid(5, 1).toInt() != 0;
            Millisecondi_Timer_ = intervalloTimer(v009[6]);
        }
        VettoreParametri v012{};
        if (const auto letto = Leggi_XX_PAR_EXPORT(cs, QStringLiteral("012"), v012); letto.errore())
            riporta(cs, letto.fallimento);
        // A depot set in the parameters replaces the "000" put in the box above; a blank one
        // leaves it.
        const QString deposito = v012[3].left(3).trimmed();
        if (!deposito.isEmpty())
            Cod_Dep_->setText(deposito);
    } else {
        for (QWidget* w :
             std::initializer_list<QWidget*>{Lb_Ori_, Lb_Cat_, Origine_Sel_, Categ_Sel_})
            w->setVisible(false);
    }

    const EsercizioMagazzino esercizio = ultimoEsercizioMagazzino(h);
    riporta(h, esercizio.fallimenti);
    Anno_Sel_->setText(QString::number(esercizio.anno));
    const QString& inizio = esercizio.inizio;
    const QString& fine = esercizio.fine;
    Stato_Esercizio_Mag_ = esercizio.stato.valore.trimmed();
    // In state "N" the period starts one year earlier, keeping day and month: 01/01/2024 becomes
    // 01/01/2023. The length test makes sure the text has the dd/MM/yyyy shape before it is cut at
    // the sixth character.
    if (Stato_Esercizio_Mag_ == QLatin1String("N") && esercizio.stato.trovato() &&
        inizio.size() == 10)
        DT_[0]->setText(inizio.left(6) + QString::number(inizio.right(4).toInt() - 1));
    else
        DT_[0]->setText(inizio.isEmpty() ? kMascheraDataVuota : inizio);
    if (saldiTenuti(Data_Saldi_Salvati_)) {
        const QString data = dataRovesciata(Data_Saldi_Salvati_);
        // Reversed dates are year, month, day, so comparing them as text follows the calendar.
        // With year 2024 in state "A", balances of 31/12/2023 compare as "20231231" against
        // "20231231" and are cleared, leaving the start date set above. Balances of 30/06/2024 are
        // kept, and the period starts on 01/07/2024.
        if (Stato_Esercizio_Mag_ == QLatin1String("A") && data.toInt() > 0 &&
            data <= QString::number(Anno_Sel_->text().toInt() - 1) + QStringLiteral("1231")) {
            azzeraSaldi(h);
        } else if (data.toInt() > 0) {
            periodoDopoSaldi();
        }
    }
    DT_[1]->setText(fine.isEmpty() ? kMascheraDataVuota : fine);
    // Both boxes have their final text only at this point, so the working dates are taken here and
    // not earlier.
    seguiDate();
    // Kept as the reference for Elabora_Click, which offers to save balances when the end date
    // falls earlier in the year than this one.
    Data_Fine_Iniziale_ = DT_[1]->text();
    Ultima_riga_->setText(contesto_.stato().Testo_Azienda);
    if (Cod_Dep_->text() == kTuttiIDepositi) {
        Des_Dep_->setText(QStringLiteral("Tutti"));
    } else {
        const auto descrizione = Leggi_MG_DEPOSITI(h, 1, Cod_Dep_->text());
        if (descrizione.errore())
            riporta(h, descrizione.fallimento);
        Des_Dep_->setText(descrizione.valore);
    }
    // Automatic refresh exists only in oil mode and with a positive interval; otherwise a scan
    // starts only from the button.
    if (olio_ && Millisecondi_Timer_ > 0) {
        Timer1_->setInterval(Millisecondi_Timer_);
        Timer1_->start();
    }
    Salta_Controlli_ = false;
}

// The date in memory is reset only if the write succeeds. After a failure it still says that
// balances are kept, which is why Anno_Sel_LostFocus tests it again after calling here.
void Q_VIS_CAN::azzeraSaldi(const ContestoHost& h) {
    const DbError errore =
        azzeraSaldiContenitori(h.azienda, contesto_.parametriCondivisi().Densita_Olio);
    if (errore)
        riporta(h, Fallimento{kRoutineScriveRegLutem, errore});
    else
        Data_Saldi_Salvati_ = kDataZero;
}

// Data_Saldi_Salvati_ must already hold the new date. The start box is locked because movements up
// to that date are already in the balances. Callers still have to call seguiDate, since only the
// box changes here.
void Q_VIS_CAN::periodoDopoSaldi() {
    DT_[0]->setText(giornoDopo(Data_Saldi_Salvati_));
    DT_[0]->setEnabled(false);
}

// Keeps the year-first copies of the two date boxes that richiesta passes on and Data_LostFocus
// compares. Setting the text of a box from code does not refresh them.
void Q_VIS_CAN::seguiDate() {
    Data_Inizio_Elab_ = dataRovesciata(DT_[0]->text());
    Data_Fine_Elab_ = dataRovesciata(DT_[1]->text());
}

// Takes the dates from the working copies, not from the boxes, and works out saldiTenuti at the
// moment of the call, so a request built after balances are saved already takes them into account.
// Outside oil mode the two combos are hidden and their positions go out as -1.
RichiestaVista Q_VIS_CAN::richiesta() const {
    RichiestaVista r;
    r.settore = tipoLavoro_;
    r.deposito = Cod_Dep_->text().trimmed();
    r.posizioneOrigine = olio_ ? Origine_Sel_->currentIndex() : -1;
    r.posizioneCategoria = olio_ ? Categ_Sel_->currentIndex() : -1;
    r.dataDa = Data_Inizio_Elab_;
    r.dataA = Data_Fine_Elab_;
    r.mostraLotti = Mostra_Lotti_;
    r.saldiTenuti = saldiTenuti(Data_Saldi_Salvati_);
    r.densitaOlio = contesto_.parametriCondivisi().Densita_Olio;
    return r;
}

FiltriContenitori Q_VIS_CAN::filtri() const {
    FiltriContenitori f;
    f.Id_Cantina = Id_Cantina_->text().trimmed();
    f.tipo = Tp_Recipiente_->currentText();
    f.capacita = Cap_Con_->text().trimmed();
    f.maschera = Sel_Su_Cod_Art_->text();
    f.fornitore = Fornitore_->text().trimmed();
    f.ancheObsoleti = Anche_Obsoleti_->isChecked();
    f.escludiVuoti = Escludi_Vuoti_->isChecked();
    return f;
}

// Decides whether the run should also save balances. Only month and day are compared, so a change
// of year alone does not raise the question: an end of 30/06 gives "0630", which is below the
// "1231" of a year end. A refusal falls through to an ordinary scan of the dates as typed.
void Q_VIS_CAN::Elabora_Click() {
    const QString al = dataRovesciata(DT_[1]->text()).right(4);
    const QString iniziale = dataRovesciata(Data_Fine_Iniziale_).right(4);
    if (olio_ && al < iniziale) {
        const int anno = Anno_Sel_->text().toInt();
        const QString inizio =
            QStringLiteral("01/01/") +
            QString::number(Stato_Esercizio_Mag_ == QLatin1String("N") ? anno - 1 : anno);
        if (domanda(QStringLiteral("Vuoi salvare i saldi dei contenitori per il periodo dal <") +
                    inizio + QStringLiteral("> al <") + DT_[1]->text() + QStringLiteral(">? "))) {
            // Balances have to cover everything from the start of the year, or of the year before
            // in state "N", and all oils. Hence the start date is moved back and both combos
            // return to their first entry before the scan.
            DT_[0]->setText(inizio);
            seguiDate();
            Origine_Sel_->setCurrentIndex(0);
            Categ_Sel_->setCurrentIndex(0);
            Elabora_Contenitori(true);
            return;
        }
    }
    Elabora_Contenitori(false);
}

void Q_VIS_CAN::Elabora_Contenitori(bool salvaSaldi) {
    // The paging buttons act on voci_, which is about to be replaced. They stay off if the scan
    // finds nothing, so no page of an empty list can be asked for.
    Cmd_Succ_->setEnabled(false);
    Cmd_Pre_->setEnabled(false);
    {
        // The inner block ends before the result is shown, so the wait cursor and this guard are
        // gone by the time a message can appear.
        const Occupata occupata(occupata_);
        const CursoreAttesa attesa;
        const ContestoHost h = host();
        if (salvaSaldi) {
            RichiestaVista r = richiesta();
            // The period has just been moved back to the start of the year, so this run must not
            // count on balances saved earlier.
            r.saldiTenuti = false;
            const SaldiSalvati salvati = salvaSaldiContenitori(h, r, DT_[1]->text());
            riporta(h, salvati.fallimenti);
            if (salvati.salvati) {
                // The saved date is read from the end box before that box is overwritten, and
                // periodoDopoSaldi needs it. For 2024 with an end of 30/06/2024, the saved date
                // becomes 30/06/2024 and the view goes on to cover 01/07/2024 to 31/12/2024.
                Data_Saldi_Salvati_ = DT_[1]->text();
                periodoDopoSaldi();
                DT_[1]->setText(QStringLiteral("31/12/") + Anno_Sel_->text().trimmed());
                seguiDate();
            }
        }
        // The request is built again here so that it picks up the new dates and saved balances
        // when a save has just taken place. After a failed save it uses the period the caller set.
        ScansioneVista scansione = ESAMINA_Recipienti(h, richiesta(), filtri());
        riporta(h, scansione.fallimenti);
        voci_ = std::move(scansione.voci);
    }
    if (voci_.empty()) {
        for (QGroupBox* tile : Cnt_)
            tile->setVisible(false);
        messaggio(QStringLiteral("Non ci sono Recipienti che soddisfano le selezioni sopra "
                                 "impostate"));
        Id_Cantina_->setFocus();
        return;
    }
    Visualizza_Da_A(paginazione_.dopoScansione(static_cast<int>(voci_.size())));
}

// Paints one page from voci_ without scanning again. The interval counts vessels from 1 while
// voci_ counts from 0, so vessel 9 is read at index 8. Tiles left over after the last vessel are
// hidden, which clears what a fuller page had shown.
void Q_VIS_CAN::Visualizza_Da_A(const Paginazione::Intervallo& intervallo) {
    Cmd_Succ_->setEnabled(paginazione_.successiviAttivo);
    Cmd_Pre_->setEnabled(paginazione_.precedentiAttivo);
    OpzioniTile o;
    o.olio = olio_;
    o.saldiInKg = Saldi_In_Kg_;
    o.mostraLotti = Mostra_Lotti_;
    o.densita = ConversioniNumeriche::numeroDecimale(contesto_.parametriCondivisi().Densita_Olio)
                    .value_or(0);
    // Overfull warnings are modal and would come back at every refresh, so they are dropped for
    // intervals under ten seconds: 5000 silences them, while 10000 or no timer at all lets them
    // through.
    const bool avvisa = Millisecondi_Timer_ == 0 || Millisecondi_Timer_ >= 10000;
    int tile = 0;
    for (int n = intervallo.primo; n <= intervallo.ultimo && tile < kTile; ++n, ++tile) {
        const VoceContenitore& v = voci_.at(static_cast<size_t>(n - 1));
        Cnt_[tile]->setVisible(true);
        // Click_Su_Contenitore reads the vessel code back from this title, so it must stay the
        // bare code with nothing added.
        Cnt_[tile]->setTitle(v.Cod_Rec);
        const TestiTile t = testiTile(v, o);
        Capacita_[tile]->setText(t.capacita);
        if (!t.tooltipCapacita.isEmpty())
            Capacita_[tile]->setToolTip(t.tooltipCapacita);
        Tot_Litri_[tile]->setText(t.contenuto);
        if (!t.tooltipContenuto.isEmpty())
            Tot_Litri_[tile]->setToolTip(t.tooltipContenuto);
        // The height is computed against the full height of this tile's own drawing, and the same
        // result also tells whether the content exceeds the capacity.
        const RiempimentoVaso r =
            riempimentoVaso(v.contenuto, v.capacita, Rec_Vuo_[tile]->altezzaPiena());
        Rec_Vuo_[tile]->impostaRiempimento(r.altezzaRiempita);
        if (r.stato == StatoVaso::OltreCapacita && avvisa)
            messaggio(QStringLiteral("Attenzione, la quantità inserita supera la capità del "
                                     "Contenitore selezionato <") +
                      v.Cod_Rec + u'>');
    }
    for (; tile < kTile; ++tile)
        Cnt_[tile]->setVisible(false);
}

// A tick that meets a scan, a message or the vessel window is dropped, not queued; the next one
// tries again. It calls Elabora_Contenitori directly, so an automatic refresh never asks about
// saving balances.
void Q_VIS_CAN::Timer1_Timer() {
    if (occupata_)
        return;
    Elabora_Contenitori(false);
}

// Opens the vessel's own window on the same year, period, depot and oil selection. The guard lasts
// as long as that window, so a tick cannot repaint the tiles beneath it, and Salta_Controlli_
// stops the depot check when focus moves away.
void Q_VIS_CAN::Click_Su_Contenitore(int tile) {
    const Occupata occupata(occupata_);
    Salta_Controlli_ = true;
    Apertura apertura;
    apertura.Tipo_Lavoro = tipoLavoro_;
    apertura.Tipo_Lista = kRichiestaConPeriodo;
    apertura.Filtro_Lista = richiestaTile(
        Anno_Sel_->text(), DT_[0]->text(), DT_[1]->text(), Cod_Dep_->text(), Cnt_[tile]->title(),
        olio_ ? Origine_Sel_->currentIndex() : 0, olio_ ? Categ_Sel_->currentIndex() : 0);
    contesto_.finestre().apriModale(kFinestraQ_TB_REC, apertura, this);
    Salta_Controlli_ = false;
}

// Runs the check of the box being left. The event always goes on to QDialog, so a failed check
// does not block the focus change; the handlers send focus back themselves.
bool Q_VIS_CAN::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::FocusOut || gestendo_)
        return QDialog::eventFilter(oggetto, evento);
    const auto* uscita = static_cast<QFocusEvent*>(evento);
    // Switching to another window or opening a popup is not leaving the box, so nothing is checked
    // then; a half-typed value can wait.
    if (uscita->reason() == Qt::ActiveWindowFocusReason || uscita->reason() == Qt::PopupFocusReason)
        return QDialog::eventFilter(oggetto, evento);
    // The handlers move focus and open messages, which can raise further FocusOut events; the flag
    // lets those pass without starting a second check inside the first.
    gestendo_ = true;
    if (oggetto == Anno_Sel_)
        Anno_Sel_LostFocus();
    else if (oggetto == Cod_Dep_)
        Cod_Dep_LostFocus();
    else if (oggetto == DT_[0])
        Data_LostFocus(0);
    else if (oggetto == DT_[1])
        Data_LostFocus(1);
    else if (oggetto == Fornitore_)
        Fornitore_LostFocus();
    else if (auto* campo = qobject_cast<QLineEdit*>(oggetto))
        campo->setText(campo->text().trimmed());
    gestendo_ = false;
    return QDialog::eventFilter(oggetto, evento);
}

// Rebuilds the period from the year each time the box is left. A year below 2000, or text that is
// not a number and so converts to 0, just takes the focus back. A year not on file does so after a
// message, leaving state and dates as they were.
void Q_VIS_CAN::Anno_Sel_LostFocus() {
    const QString testo = Anno_Sel_->text().trimmed();
    if (testo.isEmpty() || testo.toInt() < 2000) {
        Anno_Sel_->setFocus();
        return;
    }
    const int anno = testo.toInt();
    QString inizio;
    QString fine;
    const Lettura<QString> stato = Leggi_CA_ATTIVITA_CONT(host(), 2, QStringLiteral("01"),
                                                          static_cast<qint16>(anno), inizio, fine);
    if (stato.errore())
        riporta(host(), stato.fallimento);
    if (!stato.trovato()) {
        messaggio(
            QStringLiteral("L'esercizio Selezionato non esiste su q/.Impossibile proseguire"));
        Anno_Sel_->setFocus();
        return;
    }
    Stato_Esercizio_Mag_ = stato.valore.trimmed();
    // Clearing saved balances has to be confirmed, and the preset answer is No. The second test
    // below covers refusal and failed clearing alike: the balances are still there, so the period
    // must start after them.
    if (saldiTenuti(Data_Saldi_Salvati_) &&
        domanda(QStringLiteral("Vuoi azzerare i saldi dei contenitori già calcolati alla data "
                               "del <") +
                    Data_Saldi_Salvati_ + QStringLiteral(">? "),
                Dialoghi::Risposta::No))
        azzeraSaldi(host());
    if (saldiTenuti(Data_Saldi_Salvati_)) {
        periodoDopoSaldi();
    } else {
        // With no balances kept the period starts in January: 2024 in state "N" gives 01/01/2023
        // to 31/12/2024, and in another state 01/01/2024 to 31/12/2024. The start box is unlocked
        // because periodoDopoSaldi may have locked it.
        DT_[0]->setText(
            QStringLiteral("01/01/") +
            QString::number(Stato_Esercizio_Mag_ == QLatin1String("N") ? anno - 1 : anno));
        DT_[0]->setEnabled(true);
    }
    DT_[1]->setText(QStringLiteral("31/12/") + testo);
    seguiDate();
}

void Q_VIS_CAN::Cod_Dep_LostFocus() {
    if (Salta_Controlli_)
        return;
    const QString codice = Cod_Dep_->text().trimmed();
    Cod_Dep_->setText(codice);
    // The code for all depots has no record of its own to look up, so it is accepted before the
    // read.
    if (codice == kTuttiIDepositi)
        return;
    if (codice.isEmpty()) {
        messaggio(QStringLiteral("Il Deposito è obbligatorio."));
        Cod_Dep_->setText(QStringLiteral("000"));
        Cod_Dep_->setFocus();
        return;
    }
    const auto descrizione = Leggi_MG_DEPOSITI(host(), 1, codice);
    if (descrizione.errore())
        riporta(host(), descrizione.fallimento);
    if (descrizione.trovato()) {
        Des_Dep_->setText(descrizione.valore);
        return;
    }
    messaggio(QStringLiteral("Il deposito indicato non esiste o non è ammesso."));
    Cod_Dep_->clear();
    Cod_Dep_->setFocus();
}

void Q_VIS_CAN::Data_LostFocus(int indice) {
    // The pattern takes one or two digits for day and month, so 1/3/2024 is rewritten as
    // 01/03/2024. Text that is not a date is left as typed.
    const QDate d = QDate::fromString(DT_[indice]->text().trimmed(), QStringLiteral("d/M/yyyy"));
    if (d.isValid())
        DT_[indice]->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    // With one end still blank there is no period to compare, and the working dates keep their
    // last values.
    if (DT_[0]->text() == kMascheraDataVuota || DT_[1]->text() == kMascheraDataVuota)
        return;
    seguiDate();
    if (Data_Fine_Elab_ < Data_Inizio_Elab_) {
        QApplication::beep();
        messaggio(QStringLiteral(
            "La Data di Fine del periodo deve essere superiore alla data di Inizio periodo"));
        // The start box may be locked by saved balances, and a disabled widget cannot take the
        // focus, so it is enabled first. Equal dates pass the test, which allows a period of one
        // day.
        DT_[0]->setEnabled(true);
        DT_[0]->setFocus();
    }
}

// A code has to pass two reads: it must be on file as a supplier ("F") and have a registry entry,
// which supplies the name. Either miss ends in the same message and reset below; an empty code
// means no supplier filter and is accepted.
void Q_VIS_CAN::Fornitore_LostFocus() {
    const QString codice = Fornitore_->text().trimmed();
    Fornitore_->setText(codice);
    if (codice.isEmpty())
        return;
    const ContestoHost h = host();
    const auto fornitore = Leggi_CO_CLIFOR(h, codice, 1, QStringLiteral("F"));
    if (fornitore.errore())
        riporta(h, fornitore.fallimento);
    QString errore;
    if (!fornitore.trovato()) {
        errore = QStringLiteral("Il nominativo indicato non è un fornitore.");
    } else {
        const Lettura<QVariant> nome = Leggi_CA_ANAGRAFICHE(h, codice, 1);
        if (nome.errore())
            riporta(h, nome.fallimento);
        if (nome.trovato())
            D_Fornitore_->setText(nome.valore.toString());
        else
            errore = QStringLiteral("Il Fornitore indicato non esiste.");
    }
    if (errore.isEmpty())
        return;
    messaggio(errore);
    Fornitore_->clear();
    Fornitore_->setFocus();
}
