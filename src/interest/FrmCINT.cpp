/*
 * Runs the window that finds a customer's open or paid instalments, works out late-payment
 * interest on the ones clicked and posts the charge as a document. The widgets hold the input, and
 * campi_ is the copy that the calculation and posting functions work on: leggiCampi fills it
 * before such a call and mostraCampi shows the result after it. A search fills modello_, a click
 * on a row takes it into the calculation, and Conferma_Click checks, asks and posts. Rules in
 * regole_ run the search and the recalculation as fields are left; questions and messages hold a
 * guard on them.
 */
#include "interest/FrmCINT.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/EtichettaCliccabile.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Numerazione.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "interest/DocumentoInteressi.h"
#include "interest/Par_Int.h"
#include "interest/RicercaScadenze.h"
#include "interest/ScadenzeInteressi.h"
#include "interest/StoricoInteressi.h"
#include "lookup/LineaLista.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

// The captions of the period, which follow the kind of instalments.
const QString kScadenzeAperte = QStringLiteral("Partite aperte fino alla data del");
const QString kScadenzeChiuse = QStringLiteral("Partite Chiuse (incassate)         Dal");
const QString kCalcoloAperte = QStringLiteral("Calcolo Interessi alla data del");
const QString kCalcoloChiuse = QStringLiteral("Calcolo Interessi alla Data di Incasso");

const QString kTitoloFrmCINT = QStringLiteral("Calcolo Interessi di Mora");
const QString kAiutoDataFrmCINT = QStringLiteral("<D> = Data del giorno");
const QString kTooltipDataRicerca =
    QStringLiteral("Data di riferimento per la ricerca delle scadenze");

QString oggiFrmCINT() {
    return QDate::currentDate().toString(kFormatoDataGgMmAaaa);
}

// The customer code as the lookups and the search take it: six digits when it begins with one.
QString codiceClienteFrmCINT(const QString& testo) {
    const QString t = senzaBlanchi(testo);
    // "12" becomes "00000012", of which the last six characters give "000012"; text such as
    // "ROSSI" begins with no digit and goes through unpadded, as a search text.
    if (!t.isEmpty() && t.at(0).isDigit())
        return (QStringLiteral("000000") + t).right(6);
    return t;
}

// Plain UTF-8 pointers keep the table constexpr; campoCalcolo's callers turn the hint into a
// QString with fromUtf8.
struct DefinizioneCampoFrmCINT {
    int lunghezza;
    const char* suggerimento;
};

// The position in the table is the Cal_Int index used all through the window, so an entry cannot
// be moved or inserted without renumbering. The length of entry 0 is not read: costruisciSelezioni
// passes its own 6.
constexpr DefinizioneCampoFrmCINT kCampiFrmCINT[16] = {
    {6, "Codice del Cliente per il quale ricercare le scadenze <F6=Lista>"},
    {10, "Importo della Scadenza"},
    {5, "Art.6 - Numero complessivo di giorni trascorsi dalla scadenza"},
    {5, "Nuomero giorni di mora già fatturati"},
    {7, "Numero giorni utili per il calcolo degli interessi"},
    {6, "% tasso degli interessi di mora applicato"},
    {10, "Totale Importo degli interessi maturati"},
    {10, "Totale Importo degli interessi maturati"},
    {6, "Numero del documento da Generare"},
    {3, "Serie del Documento da generare"},
    {10, ""},
    {10, ""},
    {10, ""},
    {5, "Numero di giorni trascorsi dalla data della Fattura"},
    {5, "Tempo medio di pagamento sulle partite selezionate"},
    {5, "Tempo medio di pagamento sulle partite selezionate"}};

} // namespace

// An empty apriLista falls back to the list opener of the window, while a caller can pass its own
// to replace the lookup.
FrmCINT::FrmCINT(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraFrmCINT, .titolo = kTitoloFrmCINT}, parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    // Comes after apriLista_ is set, because costruisci hands it to the F6 key of the customer
    // field.
    costruisciECarica();
}

ContestoHost FrmCINT::host() const {
    return contestoHost(contesto_);
}

// Creates field i, files it in calInt_ under the same index and ties its leaving rule to
// uscitaCalInt. Fields 1 to 8 accept decimals with a comma, the others plain text. leggiCampi and
// mostraCampi dereference all sixteen entries, so the two group builders between them must create
// each index once before either runs. pannello_ must exist already.
QLineEdit* FrmCINT::campoCalcolo(int i, int lunghezza, const QString& suggerimento) {
    const bool numerico = i >= 1 && i <= 8;
    auto* c =
        casellaTesto(nomeConIndice(QStringLiteral("Cal_Int"), i), lunghezza,
                     numerico ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo, suggerimento,
                     {pannello_,
                      i == 0 ? QStringLiteral("<F6>=Lista Clienti  (Anche con parte della ragione "
                                              "sociale)")
                             : QString(),
                      false});
    calInt_[static_cast<size_t>(i)] = c;
    regole_.aggiungi(c, [this, i] { return uscitaCalInt(i); });
    return c;
}

// Places DT_0, DT_2 and DT_3, which costruisci has to create first; DT_1, the document date, goes
// into the calculation group.
QGroupBox* FrmCINT::costruisciSelezioni() {
    auto* frame = new QGroupBox(QStringLiteral("Selezioni Principali"));
    frame->setObjectName(QStringLiteral("Frm_Ric"));
    auto* g = new QGridLayout(frame);
    auto* tipo = new QGroupBox(QStringLiteral("Scelta Tipo Partite"));
    auto* ht = new QVBoxLayout(tipo);
    tpPa_[0] = new QRadioButton(QStringLiteral("Partite Aperte"));
    tpPa_[0]->setToolTip(QStringLiteral("La procedura opera sulle scadenze da Incassare"));
    tpPa_[1] = new QRadioButton(QStringLiteral("Partite Chiuse"));
    tpPa_[1]->setToolTip(QStringLiteral("La procedura opera sulle scadenze già incassate"));
    for (int i = 0; i < 2; ++i) {
        tpPa_[static_cast<size_t>(i)]->setObjectName(nomeConIndice(QStringLiteral("Tp_Pa"), i));
        ht->addWidget(tpPa_[static_cast<size_t>(i)]);
        // clicked is not emitted by setChecked, so code that changes the choice itself has to call
        // Tp_Pa_Click as well.
        connect(tpPa_[static_cast<size_t>(i)], &QRadioButton::clicked, this, &FrmCINT::Tp_Pa_Click);
    }
    lbScadAl_ = etichettaNominata(QStringLiteral("Lb_Scad_Al"));
    riservaTesti(*lbScadAl_, {kScadenzeAperte, kScadenzeChiuse});
    aDt_ = etichettaNominata(QStringLiteral("A_Dt"), QStringLiteral("Al"));
    lbCalAl_ = etichettaNominata(QStringLiteral("Lb_Cal_Al"));
    riservaTesti(*lbCalAl_, {kCalcoloAperte, kCalcoloChiuse});
    auto* lbCliFor =
        new EtichettaCliccabile(QStringLiteral("Cliente"), nullptr, [this] { Lb_CliFor_Click(); });
    lbCliFor->setObjectName(QStringLiteral("Lb_CliFor"));
    lbCliFor->setToolTip(QStringLiteral("con un clik si accede alla lista dei clienti"));
    raSoc_ = etichettaNominata(QStringLiteral("Ra_Soc"));
    auto* ricerca = pulsante(
        QStringLiteral("Ricerca_Scadenze"), QStringLiteral("&Ricerca"),
        QStringLiteral(
            "Consente di ricercare in archivio le partite del cliente, riferite al periodo "
            "selezionato."));
    connect(ricerca, &QPushButton::clicked, this, &FrmCINT::Ricerca_Scadenze);
    auto* help = pulsanteManuale(*this, suite_, QStringLiteral("Q_CALINT.pdf"));
    help->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));

    g->addWidget(tipo, 0, 0, 3, 1);
    g->addWidget(lbScadAl_, 0, 1);
    g->addWidget(dt_[0], 0, 2);
    g->addWidget(aDt_, 1, 1);
    g->addWidget(dt_[3], 1, 2);
    g->addWidget(lbCalAl_, 2, 1);
    g->addWidget(dt_[2], 2, 2);
    g->addWidget(lbCliFor, 3, 0);
    g->addWidget(campoCalcolo(0, 6, QString::fromUtf8(kCampiFrmCINT[0].suggerimento)), 3, 1);
    g->addWidget(raSoc_, 3, 2, 1, 2);
    g->addWidget(ricerca, 0, 3);
    g->addWidget(help, 1, 3);
    return frame;
}

QGroupBox* FrmCINT::costruisciCalcolo() {
    frmCalInt_ = new QGroupBox(QStringLiteral("Calcolo Interessi  di mora su Scadenza"));
    frmCalInt_->setObjectName(QStringLiteral("FrmCal_Int"));
    auto* g = new QGridLayout(frmCalInt_);
    // Label numbers are a series of their own and do not follow the field indexes: label 0 stands
    // beside field 1 and label 10 beside field 13.
    const auto etichetta = [](int n, const QString& testo) {
        return etichettaNominata(nomeConIndice(QStringLiteral("Lb_Cal_In"), n), testo);
    };
    const auto campo = [this](int i) {
        return campoCalcolo(i, kCampiFrmCINT[i].lunghezza,
                            QString::fromUtf8(kCampiFrmCINT[i].suggerimento));
    };
    // r moves on with the last widget of a row, so a row with several widgets passes plain r until
    // then: field 5 uses r, and the "% " label after it uses r++.
    int r = 0;
    g->addWidget(etichetta(0, QStringLiteral("Importo della rata Scaduta")), r, 0);
    g->addWidget(campo(1), r++, 1);
    g->addWidget(etichetta(1, QStringLiteral("N.ro Giorni dalla Scadenza del pagamento")), r, 0);
    g->addWidget(campo(2), r++, 1);
    g->addWidget(etichetta(2, QStringLiteral("N.ro Giorni di mora già conteggiati")), r, 0);
    g->addWidget(campo(3), r++, 1);
    g->addWidget(etichetta(3, QStringLiteral("N.ro Giorni di mora calcolati")), r, 0);
    g->addWidget(campo(4), r++, 1);
    g->addWidget(etichetta(4, QStringLiteral("% Tasso degli Interessi di mora applicato")), r, 0);
    g->addWidget(campo(5), r, 1);
    g->addWidget(etichetta(5, QStringLiteral("% ")), r++, 2);
    g->addWidget(etichetta(6, QStringLiteral("Totale Interessi di mora sulla Scadenza")), r, 0);
    g->addWidget(campo(6), r++, 1);
    g->addWidget(etichetta(7, QStringLiteral("Totale Interessi Complessivi Calcolati")), r, 0);
    g->addWidget(campo(7), r++, 1);
    g->addWidget(etichetta(10, QStringLiteral("N.ro gg. dalla data della fattura")), r, 0);
    g->addWidget(campo(13), r++, 1);
    g->addWidget(etichetta(11, QStringLiteral("Tempo medio Incasso cliente su n. rate gg:")), r, 0);
    g->addWidget(campo(14), r, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Lb_R"), QStringLiteral("r.")), r, 2);
    g->addWidget(campo(15), r++, 3);
    g->addWidget(etichetta(8, QStringLiteral("Num. Documento")), r, 0);
    g->addWidget(campo(8), r, 1);
    g->addWidget(campo(9), r++, 2);
    g->addWidget(etichetta(9, QStringLiteral("Data Documento")), r, 0);
    g->addWidget(dt_[1], r++, 1);
    // The instalment's due date, invoice number and date, kept out of sight.
    for (int i = 10; i <= 12; ++i) {
        g->addWidget(campo(i), r, i - 10);
        // Hidden and disabled, these fields still belong to calInt_, so leggiCampi and mostraCampi
        // carry their values to and from campi_ like the visible ones.
        calInt_[static_cast<size_t>(i)]->setVisible(false);
        calInt_[static_cast<size_t>(i)]->setEnabled(false);
    }
    // The loop above put three fields on row r without advancing it.
    ++r;
    proForma_ = casellaSpunta(QStringLiteral("Pro_Forma"), QStringLiteral("Fattura Pro-Forma"),
                              QStringLiteral("Consente di generare la fattura di tipo pro-forma"));
    // Stays hidden until Carica_Parametri_di_Procedura finds a pro-forma document type among the
    // parameters.
    proForma_->setVisible(false);
    connect(proForma_, &QCheckBox::clicked, this, &FrmCINT::Pro_Forma_Click);
    conferma_ = pulsante(QStringLiteral("Conferma"), QStringLiteral("&Genera Documento"),
                         QStringLiteral("Genera il documento sugli interessi maturati"));
    connect(conferma_, &QPushButton::clicked, this, &FrmCINT::Conferma_Click);
    g->addWidget(proForma_, r, 0);
    g->addWidget(conferma_, r, 1, 1, 2);
    return frmCalInt_;
}

// The order matters: the status label comes first because the date boxes and fields receive it for
// their hints, then the date boxes because both groups place them in their grids.
void FrmCINT::costruisci() {
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    for (int i = 0; i < 4; ++i) {
        auto* d = new CampoData;
        d->setObjectName(nomeConIndice(QStringLiteral("DT"), i));
        d->setToolTip(
            i == 1   ? QStringLiteral("Data del Documento da Generare")
            : i == 2 ? QStringLiteral("Data di riferimento per il calcolo degli interessi maturati")
                     : kTooltipDataRicerca);
        CampoEvidenziato::installa(d, {pannello_, kAiutoDataFrmCINT, false});
        dt_[static_cast<size_t>(i)] = d;
        // The index is captured by value, since the rule runs long after the loop has ended.
        regole_.aggiungi(d, [this, i] { return uscitaData(i); });
    }
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(costruisciSelezioni());

    auto* titoli = new QHBoxLayout;
    const QStringList colonne{"|S",      "Data Scad.", "Importo  ",    "Nr. Fatt.", "Data Fatt.",
                              "GG.Int.", "% Tasso",    "Totale Int  ", "GG.tot."};
    for (int i = 0; i < colonne.size(); ++i) {
        auto* t = etichettaNominata(nomeConIndice(QStringLiteral("Lb_T"), i), colonne[i]);
        t->setFont(caratterePassoFisso());
        titoli->addWidget(t);
    }
    titoli->addStretch();
    principale->addLayout(titoli);

    modello_ = new ModelloScadenze(this);
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("ListaDoc"));
    lista_->setFont(caratterePassoFisso());
    lista_->setModel(modello_);
    lista_->setToolTip(QStringLiteral(
        " Con un click si elabora la scadenza. Con un doppio click vengono evidenziate eventuali "
        "fatture di interessi già emesse sulla scadenza e consente di ripristinare la scadenza "
        "nello stato \"da calcolare\"."));
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(lista_, &QListView::clicked, this,
            [this](const QModelIndex& indice) { ListaDoc_Click(indice.row()); });
    // A double click delivers clicked for its first press before doubleClicked, so ListaDoc_Click
    // runs ahead of ListaDoc_DblClick, which shows the history text last stored there.
    connect(lista_, &QListView::doubleClicked, this,
            [this](const QModelIndex& indice) { ListaDoc_DblClick(indice.row()); });
    principale->addWidget(lista_, 1);
    principale->addWidget(costruisciCalcolo());

    auto* pulsanti = new QHBoxLayout;
    cmdPar_ = pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri"),
                       QStringLiteral("Consente di accedere alla tabella dei parametri"));
    connect(cmdPar_, &QPushButton::clicked, this, &FrmCINT::Cmd_Par_Click);
    auto* fine = pulsanteFineLavoro(*this);
    fine->setToolTip(QStringLiteral("Consente di abbandonare il programma"));
    pulsanti->addWidget(cmdPar_);
    pulsanti->addStretch();
    pulsanti->addWidget(fine);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello_);
    principale->addWidget(etichettaNominata(QStringLiteral("Ultima_riga"), suite_.Testo_Azienda));

    TastoF6::installa(calInt_[0], -4, apriLista_, [this](RichiestaLista& r) {
        // The code the list starts from; the field is emptied while the list is open.
        const QString codice = codiceClienteFrmCINT(calInt_[0]->text());
        // Text that does not begin with a digit opens list 11 with that text as filter; a number
        // or an empty field opens list -4. So "12" asks for list -4 filtered by "000012", and
        // "ROS" for list 11 filtered by "ROS".
        r.Tipo_Lista = !codice.isEmpty() && !codice.at(0).isDigit() ? 11 : -4;
        r.Filtro_Lista = codice;
        calInt_[0]->clear();
        raSoc_->clear();
    });
    // The key filter is looked up as a child of the field, so this connection has to follow
    // installa. The chosen line supplies both the code and the name, without waiting for the
    // leaving rule.
    connect(calInt_[0]->findChild<TastoF6*>(), &TastoF6::lineaScelta, this,
            [this](const QString& linea) {
                calInt_[0]->setText(codiceDaLinea(linea));
                raSoc_->setText(senzaBlanchi(descrizioneDaLinea(linea)));
            });
    calInt_[9]->installEventFilter(this);
}

// Offers the series of the current document type when the empty series field gains focus; a series
// already there is kept. The number is not touched here: uscitaCalInt proposes it when the field
// is left. The event still goes on to the base class.
bool FrmCINT::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == calInt_[9] && evento->type() == QEvent::FocusIn &&
        senzaBlanchi(calInt_[9]->text()).isEmpty())
        calInt_[9]->setText(serieDelTipo(campi_.Tipo_Doc_Interessi));
    return FinestraCaricata::eventFilter(oggetto, evento);
}

void FrmCINT::Form_Load() {
    // Parameters come first, because Tp_Pa_Click reads Sempre_Pro_Forma_ from them. Today's date
    // then goes into DT_2, whatever the parameters put there.
    Carica_Parametri_di_Procedura();
    for (int i : {0, 1, 2})
        dt_[static_cast<size_t>(i)]->setText(oggiFrmCINT());
    tpPa_[0]->setChecked(true);
    // setChecked emits no clicked, so the captions, dates and document type for open items are set
    // by calling the handler.
    Tp_Pa_Click();
    for (int i : {1, 4, 6, 7, 13, 14, 15})
        impostaApertura(*calInt_[static_cast<size_t>(i)], false);
    pannello_->clear();
}

// Has to run before campi_ is handed to a calculation or shown again; otherwise older values in
// campi_ would replace what the user has just typed.
void FrmCINT::leggiCampi() {
    for (size_t i = 0; i < calInt_.size(); ++i)
        campi_.Cal_Int[i] = calInt_[i]->text();
    for (size_t i = 0; i < dt_.size(); ++i)
        campi_.DT[i] = dt_[i]->testoData();
}

void FrmCINT::mostraCampi() {
    for (size_t i = 0; i < calInt_.size(); ++i)
        if (calInt_[i]->text() != campi_.Cal_Int[i])
            calInt_[i]->setText(campi_.Cal_Int[i]);
    for (size_t i = 0; i < dt_.size(); ++i)
        if (dt_[i]->testoData() != campi_.DT[i])
            dt_[i]->setText(campi_.DT[i] == CampoData::kVuota ? QString() : campi_.DT[i]);
}

// An empty titolo stands for the window's caption. The guard spans the dialog, which takes the
// focus from the field that holds it.
void FrmCINT::messaggio(const QString& testo, const QString& titolo) {
    const auto guardia = regole_.guardia();
    suite_.dialoghi.informazione(testo, titolo.isEmpty() ? windowTitle() : titolo);
}

// Looks the widget up by object name, so the names set while building must match those passed
// here, including the ones that come back in a MessaggioInteressi. A name that matches no widget
// moves nothing.
void FrmCINT::fuoco(const QString& nome) {
    if (auto* w = findChild<QWidget*>(nome)) {
        const auto guardia = regole_.guardia();
        w->setFocus(Qt::OtherFocusReason);
    }
}

// Runs at load and again after the parameters window closes. A failed read is reported and then
// treated like a missing record: campi_ gets a default ParametriInteressi, so the window stays
// usable.
void FrmCINT::Carica_Parametri_di_Procedura() {
    VettoreParametri vettore{};
    QString densita;
    ContestoSuite suite = contestoSuite(host());
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordInteressi, vettore, densita);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    campi_.parametri =
        letto.trovato() ? ParametriInteressi::decodifica(vettore) : ParametriInteressi{};
    const auto& p = campi_.parametri;
    if (!p.valori[ParametriInteressi::kTipoDocProForma].isEmpty())
        proForma_->setVisible(true);
    campi_.Tipo_Doc_Interessi = p.valori[ParametriInteressi::kTipoDocFattura];
    // A missing or invalid last calculation date leaves DT_2 as it is.
    if (!p.dataUltimoCalcoloValida().isEmpty())
        dt_[2]->setText(p.dataUltimoCalcoloValida());
    // Without options in the record the earlier Sempre_Pro_Forma_ stands.
    if (p.opzioniPresenti())
        Sempre_Pro_Forma_ = p.sempreProForma() ? 1 : 0;
}

void FrmCINT::svuotaLista() {
    // The widgets are read first because mostraCampi writes all of campi_ back: without this, a
    // customer code or date typed since the last read would be lost.
    leggiCampi();
    modello_->svuota();
    Pulisci_Campi_Input(campi_);
    // These three refer to the whole list rather than to one instalment, and show "0" while it is
    // empty.
    campi_.Cal_Int[7] = campi_.Cal_Int[14] = campi_.Cal_Int[15] = QStringLiteral("0");
    mostraCampi();
    // The group also holds the button that generates the document, so nothing can be posted until
    // ListaDoc_Click enables it again.
    frmCalInt_->setEnabled(false);
}

// Switches between open items (Tipo_Partite 0) and paid ones (1), emptying the list because its
// rows belong to the other kind. Open items use one search date and a calculation date, set to
// today; paid ones use a period from 1 January of this year to today and no calculation date.
void FrmCINT::Tp_Pa_Click() {
    svuotaLista();
    if (tpPa_[0]->isChecked()) {
        campi_.Tipo_Partite = 0;
        lbScadAl_->setText(kScadenzeAperte);
        lbCalAl_->setVisible(true);
        dt_[2]->setText(oggiFrmCINT());
        impostaApertura(*dt_[2], true);
        dt_[3]->setVisible(false);
        aDt_->setVisible(false);
        lbCalAl_->setText(kCalcoloAperte);
        // The pro-forma default applies to open items. As setChecked emits no clicked,
        // Pro_Forma_Click is called to bring type, series and number into line; a box already
        // ticked needs neither.
        if (Sempre_Pro_Forma_ == 1 && !proForma_->isChecked()) {
            proForma_->setChecked(true);
            Pro_Forma_Click();
        }
    } else {
        campi_.Tipo_Partite = 1;
        lbScadAl_->setText(kScadenzeChiuse);
        lbCalAl_->setText(kCalcoloChiuse);
        dt_[3]->setText(oggiFrmCINT());
        dt_[0]->setText(QStringLiteral("01/01/") + QString::number(QDate::currentDate().year()));
        impostaApertura(*dt_[2], false);
        dt_[2]->clear();
        dt_[3]->setVisible(true);
        aDt_->setVisible(true);
        // Paid items go back to the invoice type, with its own series and number.
        if (proForma_->isChecked()) {
            proForma_->setChecked(false);
            Pro_Forma_Click();
        }
    }
}

// Opens the customer list from the label: list 11 for text that begins with no digit, list 9
// otherwise. The field is emptied first, so closing the list without a choice leaves it empty. A
// chosen code is only written there; the focus then goes to the field, whose leaving rule reads
// the name and starts the search.
void FrmCINT::Lb_CliFor_Click() {
    RichiestaLista r;
    r.Tipo_Lista = 9;
    const QString codice = codiceClienteFrmCINT(calInt_[0]->text());
    if (!codice.isEmpty() && !codice.at(0).isDigit())
        r.Tipo_Lista = 11;
    r.Filtro_Lista = codice;
    calInt_[0]->clear();
    QString linea;
    {
        const auto guardia = regole_.guardia();
        CursoreAttesa attesa;
        linea = apriLista_(r, this);
    }
    if (!linea.isEmpty())
        calInt_[0]->setText(codiceDaLinea(linea));
    fuoco(QStringLiteral("Cal_Int_0"));
}

// Returns an empty series both for an unknown type and after a failed read, which is reported
// first.
QString FrmCINT::serieDelTipo(const QString& tipo) {
    const auto serie = Leggi_MG_TIPODOC(host(), 7, tipo);
    if (serie.errore())
        riporta(host(), serie.fallimento);
    return serie.trovato() ? serie.valore : QString();
}

QString FrmCINT::Prepara_Num_Doc(const QString& serie) {
    // The proposal depends on the document type, the date in DT_1 and the series, so a change of
    // type or series calls for a new one.
    RichiestaProposta p{campi_.Tipo_Doc_Interessi, CampoData::dataDelTesto(dt_[1]->testoData()),
                        senzaBlanchi(serie), QStringLiteral("000")};
    p.registroIvaPerFavScv = true;
    p.creaSerieMancante = true;
    const auto proposto = proponiNumeroDocumento(host(), p);
    if (proposto.errore())
        riporta(host(), proposto.fallimento);
    return proposto.trovato() ? QString::number(proposto.valore) : QString();
}

// Keeps the proposal in numeroProposto_ as well as in field 8, so that Conferma_Click can tell it
// from a typed number. A failed proposal empties both. It writes to the widget and not to campi_,
// so a mostraCampi before the next leggiCampi would put the old number back.
void FrmCINT::proponiNumero(const QString& serie) {
    numeroProposto_ = Prepara_Num_Doc(serie);
    calInt_[8]->setText(numeroProposto_);
}

// Empties the list, then looks for the customer's instalments and fills it anew. Ricerca_In_Corso
// is set for the whole run, so each early return has to clear it. svuotaLista has already read the
// widgets, which makes the campi_ values used below current.
void FrmCINT::Ricerca_Scadenze() {
    campi_.Ricerca_In_Corso = true;
    svuotaLista();
    cmdPar_->setEnabled(true);
    if (senzaBlanchi(campi_.Cal_Int[0]).isEmpty()) {
        campi_.Ricerca_In_Corso = false;
        messaggio(QStringLiteral("Occorre scegliere il Cliente da Trattare"));
        fuoco(QStringLiteral("Cal_Int_0"));
        return;
    }
    if (campi_.Tipo_Partite == 1) {
        // Tp_Pa_Click emptied this date, but Carica_Parametri_di_Procedura may have filled it
        // since, as it writes the last calculation date for either kind. campi_ is updated too,
        // because it was read before the clearing.
        dt_[2]->clear();
        campi_.DT[2] = dt_[2]->testoData();
    }
    SelezioneScadenze s;
    s.cliente = senzaBlanchi(campi_.Cal_Int[0]);
    s.tipoPartite = campi_.Tipo_Partite;
    s.dal = campi_.DT[0];
    s.al = campi_.DT[3];
    s.parametri = campi_.parametri;
    Lettura<QList<ScadenzaInteressi>> trovate;
    {
        // The block ends the wait cursor before a report or message appears.
        CursoreAttesa attesa;
        trovate = ESAMINA_DOCUMENTI(host(), s);
    }
    pannello_->clear();
    if (trovate.errore()) {
        // The list stays empty, without the no-items message.
        riporta(host(), trovate.fallimento);
        campi_.Ricerca_In_Corso = false;
        return;
    }
    modello_->imposta(trovate.valore);
    if (modello_->conteggio() == 0) {
        if (campi_.Tipo_Partite == 0) {
            messaggio(QStringLiteral(
                          "Non Ci Sono Partite Aperte da trattare per il cliente alla data del ") +
                      campi_.DT[0]);
            fuoco(QStringLiteral("Tp_Pa_0"));
        } else {
            messaggio(
                QStringLiteral("Non Ci Sono Partite Incassate per il cliente nel periodo dal ") +
                campi_.DT[0] + QStringLiteral(" al ") + campi_.DT[3]);
            fuoco(QStringLiteral("Tp_Pa_1"));
        }
    } else {
        // The order counts: totals and series go into campi_, mostraCampi shows them, and the
        // number comes last because mostraCampi would overwrite it with the older one in campi_.
        Ricalcola_Totali(campi_, *modello_, modello_->conteggio());
        campi_.Cal_Int[9] = serieDelTipo(campi_.Tipo_Doc_Interessi);
        mostraCampi();
        proponiNumero(campi_.Cal_Int[9]);
        lista_->clearSelection();
        // With no current row, uscitaCalInt passes -1 to Calcola_Interessi instead of the row of
        // an earlier list.
        lista_->setCurrentIndex({});
        fuoco(QStringLiteral("ListaDoc"));
    }
    campi_.Ricerca_In_Corso = false;
}

// Takes the clicked instalment into the calculation. A row already loaded is refused before campi_
// is touched. For the others, the days found in the history go to Scorpora_Riga, and its text is
// kept for the question of ListaDoc_DblClick.
void FrmCINT::ListaDoc_Click(int indice) {
    if (indice < 0 || indice >= modello_->conteggio())
        return;
    const ScadenzaInteressi& s = modello_->riga(indice);
    if (s.caricata()) {
        messaggio(QStringLiteral("La scadenza è già stata elaborata. Impossibile Variarla"));
        fuoco(QStringLiteral("ListaDoc"));
        return;
    }
    const auto storico = Controlla_Interessi_Precedenti(host(), s.prgDocumento, s.numRiga);
    // A history that cannot be read counts as none.
    if (storico.errore())
        riporta(host(), storico.fallimento);
    campi_.Testo_Storico_Interessi = storico.valore.testo;
    // Scorpora_Riga changes campi_ in place, so it has to start from what is on screen, and
    // mostraCampi must follow.
    leggiCampi();
    QString rifiuto;
    const qint16 esito =
        Scorpora_Riga(campi_, *modello_, indice, 0, storico.valore.giorni, rifiuto);
    frmCalInt_->setEnabled(true);
    mostraCampi();
    // A result of 1 is a refusal, with its reason in rifiuto; the fields are shown and enabled in
    // that case too, before the message.
    if (esito == 1) {
        messaggio(rifiuto);
        fuoco(QStringLiteral("ListaDoc"));
    }
}

void FrmCINT::ListaDoc_DblClick(int indice) {
    // The range is tested first, so riga is not called with an index outside the list.
    if (indice < 0 || indice >= modello_->conteggio() || !escludibile(modello_->riga(indice)))
        return;
    bool si = false;
    {
        const auto guardia = regole_.guardia();
        si = suite_.dialoghi.domanda(
            campi_.Testo_Storico_Interessi +
                QStringLiteral("Vuoi Escludere la Scadenza dal calcolo degli Interessi ?"),
            QStringLiteral("Rimuovi calcolo Interessi"));
    }
    if (!si)
        return;
    leggiCampi();
    escludiScadenza(campi_, *modello_, indice);
    mostraCampi();
}

// Rule run when field i is left. Field 0 checks the customer and searches, 1 to 7 recalculate, 9
// proposes a new number; the others just have their blanks removed.
EsitoRegola FrmCINT::uscitaCalInt(int i) {
    QLineEdit* c = calInt_[static_cast<size_t>(i)];
    QString testo = senzaBlanchi(c->text());
    if ((i == 4 || i == 5 || i == 6) && testo.startsWith(u','))
        testo.prepend(u'0');
    c->setText(testo);
    pannello_->clear();
    EsitoRegola esito;
    if (i == 0) {
        raSoc_->clear();
        if (testo.isEmpty())
            return esito;
        testo = codiceClienteFrmCINT(testo);
        c->setText(testo);
        const auto nome = Leggi_CA_ANAGRAFICHE(host(), testo, 1);
        // A failed read is reported and lets the user leave the field, whereas a code that is not
        // found refuses it.
        if (nome.errore()) {
            riporta(host(), nome.fallimento);
            return esito;
        }
        if (!nome.trovato())
            return rifiutaCampo(QStringLiteral("Cal_Int_0"),
                                QStringLiteral("L'anagrafica indicata non esiste."), false);
        raSoc_->setText(nome.valore.toString());
        // Leaving the field with a valid code searches again even when the code is unchanged, so
        // the list is rebuilt and the calculation fields start over.
        Ricerca_Scadenze();
        return esito;
    }
    if (i >= 1 && i <= 7) {
        leggiCampi();
        const QModelIndex corrente = lista_->currentIndex();
        Calcola_Interessi(campi_, *modello_, corrente.isValid() ? corrente.row() : -1);
        mostraCampi();
        return esito;
    }
    if (i == 9) {
        // Replaces a number typed in field 8, even if the series is the same; a number of one's
        // own therefore has to be typed after the series.
        proponiNumero(testo);
    }
    return esito;
}

EsitoRegola FrmCINT::uscitaData(int i) {
    CampoData& d = *dt_[static_cast<size_t>(i)];
    // The text is rewritten first, so the checks below see the date as it will stay in the box.
    riscriviData(d);
    pannello_->clear();
    const QString testo = d.testoData();
    const QString nome = d.objectName();
    // An empty mask and a date of all zeros get the message for a missing date; a day that does
    // not exist, such as 30 February, falls to the format message below.
    if (testo == CampoData::kVuota || testo == QStringLiteral("00/00/0000")) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("La data non può essere nulla.");
        e.fuoco = nome;
        return e;
    }
    if (!CampoData::dataDelTesto(testo).isValid()) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("Errore nel formato della Data");
        e.fuoco = nome;
        return e;
    }
    return {};
}

// Follows the box from type to series to number, in that order, since the series is looked up by
// type and the number by both. A number typed by hand is replaced.
void FrmCINT::Pro_Forma_Click() {
    campi_.Tipo_Doc_Interessi =
        campi_.parametri.valori[proForma_->isChecked() ? ParametriInteressi::kTipoDocProForma
                                                       : ParametriInteressi::kTipoDocFattura];
    const QString serie = serieDelTipo(campi_.Tipo_Doc_Interessi);
    calInt_[9]->setText(serie);
    proponiNumero(serie);
}

void FrmCINT::Cmd_Par_Click() {
    {
        // The guard covers just the modal window and is released before the parameters are read
        // again. The reload does not recalculate rows already in the list.
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraPar_Int, Apertura{}, this);
    }
    Carica_Parametri_di_Procedura();
    fuoco(QStringLiteral("ListaDoc"));
}

// Checks the total, asks for confirmation and posts. Widgets are read once at the start, so the
// checks, the question and the posting work on the same values; a refusal or a "no" returns before
// anything is written.
void FrmCINT::Conferma_Click() {
    leggiCampi();
    const bool proForma = proForma_->isChecked();
    if (const auto rifiuto = verificaTotaleInteressi(campi_)) {
        // An unreadable minimum comes with an error text, shown first in its own critical dialog
        // and followed by the ordinary refusal.
        if (!rifiuto->errore.isEmpty()) {
            const auto guardia = regole_.guardia();
            suite_.dialoghi.critico(rifiuto->errore);
        }
        messaggio(rifiuto->testo, rifiuto->titolo);
        fuoco(rifiuto->fuoco);
        return;
    }
    bool si = false;
    {
        const auto guardia = regole_.guardia();
        si = suite_.dialoghi.domanda(domandaGenerazione(campi_, proForma), kTitoloGenerazione);
    }
    if (!si) {
        fuoco(QStringLiteral("ListaDoc"));
        return;
    }
    RichiestaDocumentoInteressi richiesta;
    richiesta.proForma = proForma;
    // With "15" proposed, a field still at "15" counts as proposed and "20" as typed. The test for
    // an empty proposal keeps an empty field from matching it and passing as proposed.
    richiesta.numeroProposto =
        !numeroProposto_.isEmpty() && senzaBlanchi(campi_.Cal_Int[8]) == numeroProposto_;
    richiesta.oraDocumento = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    EsitoDocumentoInteressi esito;
    {
        CursoreAttesa attesa;
        const auto guardia = regole_.guardia();
        // campi_ and the model are changed in place by this call; cursor and guard end with the
        // block, before a message is shown.
        esito = generaDocumentoInteressi(host(), campi_, *modello_, richiesta);
    }
    // Needed after a refusal as well as a success, since both can leave new values in campi_.
    mostraCampi();
    if (esito.generato) {
        // The number now in field 8 has been posted, so it no longer counts as the window's
        // proposal.
        numeroProposto_.clear();
        cmdPar_->setEnabled(true);
    }
    // Independent of generato: a posted document can carry a final warning too.
    if (esito.messaggio) {
        messaggio(esito.messaggio->testo, esito.messaggio->titolo);
        fuoco(esito.messaggio->fuoco);
    }
}
