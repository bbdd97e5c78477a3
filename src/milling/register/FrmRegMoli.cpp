/*
 * Lets the user choose a milling register, its period and its filters, and prints it. The
 * constructor has the controls built and wired and then filled from the parameters, the depots and
 * the cisterns; after that, clicks and field exit rules keep stato_ in step with what the window
 * shows. A change of register, depot or year re-reads the register's last final print into stato_
 * and shows it in the reference frame. Ok copies the controls into a request and hands it, with
 * stato_ by reference, to the run, so the progress is shown again afterwards. Controls are reset
 * before they are opened for a register, because several of their signals lead back into handlers
 * that change the same controls.
 */
#include "milling/register/FrmRegMoli.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ColonneElenco.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/DimensioniFinestra.h"
#include "core/Dispositivo.h"
#include "core/FiltriTasti.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "lookup/TastoF6.h"
#include "milling/parameters/PAR_RMOL.h"
#include "milling/register/EsecuzioneRegistriMolitura.h"
#include "milling/register/Par_Riep.h"
#include "milling/register/StampeMolitura.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ControlliRegistro.h"
#include "registers/PeriodoRegistro.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <algorithm>

namespace {

namespace M = Molitura;

// An empty list gets index -1, as for the cistern list that Form_Load fills later; any other list
// starts on its first entry, which in these lists is also filter value 0.
QComboBox* elenco(const char* nomeOggetto, const QStringList& voci) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromUtf8(nomeOggetto));
    c->addItems(voci);
    c->setCurrentIndex(voci.isEmpty() ? -1 : 0);
    return c;
}

// Pass nullptr as the name for captions that no other code addresses; the label then keeps an
// empty object name.
QLabel* etichetta(const char* nomeOggetto, const QString& testo) {
    auto* l = new QLabel(testo);
    if (nomeOggetto)
        l->setObjectName(QString::fromUtf8(nomeOggetto));
    return l;
}

} // namespace

FrmRegMoli::FrmRegMoli(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraDiRegistro(contesto, {.nome = kFinestraFrmRegMoli, .titolo = M::kTitoloFinestra},
                         parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    // Called from the body so that apriLista_ is already set when the controls are wired:
    // collega() hands it to the F6 key.
    costruisciECarica();
}

void FrmRegMoli::costruisci() {
    // The register and what it takes on the left; its options, the device and the buttons on
    // the right.
    const auto [principale, sinistra, destra] = dueColonne(*this);
    costruisciScelta(sinistra);
    costruisciPeriodo(sinistra);
    costruisciSelezioni(sinistra);
    costruisciOpzioni(destra);
    costruisciStampa(destra);
    principale->addWidget(pannello_);
    principale->addWidget(creaRigaAzienda());
    // Has to come last: it connects and registers fields that the five builders above create.
    collega();
}

// The position of each entry is the register number: Sc_St_Click casts the index to the register
// code and Definisce_Registro uses that code as an index into scSt_. Reordering the entries would
// make a button print a different register.
void FrmRegMoli::costruisciScelta(QVBoxLayout* colonna) {
    const GruppoOpzioni scelta = creaGruppoOpzioni(
        *this,
        {.titolo = QStringLiteral("Scelta della Stampa"),
         .base = QStringLiteral("Sc_St"),
         .voci = {{QStringLiteral("Registro Attività di Molitura"),
                   QStringLiteral("Stampa il Registro delle operazioni di molitura")},
                  {QStringLiteral("Registro Temperature di Lavorazione"),
                   QStringLiteral(
                       "Stampa il registro delle Temperature di lavorazione per le operazioni "
                       "in C/Proprio")},
                  {QStringLiteral("Registro Carico/Scarico della Sansa"),
                   QStringLiteral("Stampa il registro di Carico/Scarico della Sansa")},
                  {QStringLiteral("Registro Carico/Scarico delle Acque"),
                   QStringLiteral(
                       "Stampa il registro delle Temperature di Carico/Scarico delle Acque di "
                       "Vegetazione")},
                  {QStringLiteral("Registro di Lavorazione  per Olive DOP/IGP "),
                   QStringLiteral("Stampa il registro periodico di Lavorazione dell' I.G.P")},
                  {QStringLiteral("Situazione Movimenti Soci"),
                   QStringLiteral("Stampa Le sche di Riepilogo dei Movimenti dei Soci")}},
         .colonne = 2,
         .avviso = AvvisoOpzione::Clic},
        [this](int i) { Sc_St_Click(i); });
    std::ranges::copy(scelta.opzioni, scSt_.begin());
    // Entry 5 cannot be clicked. It is reached by opening the window with variant 5, since
    // Definisce_Registro can still check a disabled button from code.
    scSt_[5]->setEnabled(false);
    colonna->addWidget(scelta.cornice);
}

void FrmRegMoli::costruisciPeriodo(QVBoxLayout* colonna) {
    auto* periodo = new QGridLayout;
    // These three calls create depositoSel_, the two date fields and annoSel_, so they come before
    // the grid that places them.
    creaDeposito();
    creaPeriodo(true);
    creaAnno(QStringLiteral("Esercizio finanziario da trattare"),
             QStringLiteral("Esercizio di lavoro"), true);
    lbAnno_ = etichetta("Lb_Anno", QStringLiteral("Anno"));
    periodo->addWidget(etichetta(nullptr, QStringLiteral("Deposito")), 0, 0);
    periodo->addWidget(depositoSel_, 0, 1);
    periodo->addWidget(lbAnno_, 0, 2);
    periodo->addWidget(annoSel_, 0, 3);
    periodo->addWidget(etichetta(nullptr, QStringLiteral("Data Iniziale")), 1, 0);
    periodo->addWidget(tData_, 1, 1);
    periodo->addWidget(etichetta(nullptr, QStringLiteral("Data Finale")), 1, 2);
    periodo->addWidget(tDataF_, 1, 3);
    colonna->addLayout(periodo);
}

void FrmRegMoli::costruisciSelezioni(QVBoxLayout* colonna) {
    auto* selezioni = new QGridLayout;
    ListaDescOlio lista;
    // One array serves both reads, so the origins are copied out before the categories are read
    // into it. Slots 0 to 14 give 15 origins and slots 0 to 10 give 11 categories. The position in
    // the combo box equals the slot, and that index is what CmdOK_Click passes on.
    Leggi_Lista_Desc_Origine_Olio(lista);
    QStringList origini;
    for (int i = 0; i <= 14; ++i)
        origini << lista[static_cast<size_t>(i)];
    Leggi_Lista_Desc_Categorie_Olio(lista);
    QStringList categorie;
    for (int i = 0; i <= 10; ++i)
        categorie << lista[static_cast<size_t>(i)];
    origineSel_ = elenco("Origine_Sel", origini);
    categSel_ = elenco("Categ_Sel", categorie);
    cisternaSel_ = elenco("Cisterna_Sel", {});
    suggerimentoDellaVoce(*cisternaSel_);
    // In this list and the next two the leading digit is only text: the run receives the index, so
    // the entries must stay in the order of their digits.
    lavorazioneSel_ =
        elenco("Lavorazione_Sel", {QStringLiteral("0 - Tutte"), QStringLiteral("1 - C/Proprio"),
                                   QStringLiteral("2 - C/Terzi")});
    statoLavoraSel_ =
        elenco("StatoLavora_Sel", {QStringLiteral("0 - Tutte"), QStringLiteral("1 - Solo Molite"),
                                   QStringLiteral("2 - Da Molire")});
    sociSel_ = elenco("Soci_Sel", {QStringLiteral("0 - Tutti"), QStringLiteral("1 - Soci"),
                                   QStringLiteral("2 - Non Soci")});
    cliForSel_ = elenco("Cli_For_Sel", {QStringLiteral("Cliente "), QStringLiteral("Fornitore")});
    cliFor_ = new QLineEdit;
    cliFor_->setObjectName(QStringLiteral("Cli_For"));
    cliFor_->setMaxLength(6);
    cliFor_->setToolTip(QStringLiteral("Codice del Cliente/Fornitore da trattare <F6>=Lista"));
    CampoEvidenziato::installa(cliFor_);
    lbCliFor_ = etichetta("Lb_CliFor", QStringLiteral("Cod.Cli/For"));
    desCliFor_ = etichetta("Des_Cli_For", QString());
    lbLavorazione_ = etichetta("Lb_Lavorazione", QStringLiteral("Tipo Lavorazione: "));
    lbStatoLav_ = etichetta("Lb_stato_lav", QStringLiteral("Stato Lavor. Olive: "));
    lbSoci_ = etichetta("Lb_Soci", QStringLiteral("Tipo Soggetti:"));
    int r = 0;
    // Both widgets go on row r, which advances only with the second one; the description added
    // after the last call therefore lands in column 1, right below the code field.
    const auto riga = [&](QWidget* e, QWidget* c) {
        selezioni->addWidget(e, r, 0);
        selezioni->addWidget(c, r++, 1);
    };
    riga(etichetta(nullptr, QStringLiteral("Origine Olio")), origineSel_);
    riga(etichetta(nullptr, QStringLiteral("Categ. Olio")), categSel_);
    riga(etichetta(nullptr, QStringLiteral("Cisterna ")), cisternaSel_);
    riga(lbLavorazione_, lavorazioneSel_);
    riga(lbStatoLav_, statoLavoraSel_);
    riga(lbSoci_, sociSel_);
    riga(etichetta(nullptr, QStringLiteral("Tipo Soggetto")), cliForSel_);
    riga(lbCliFor_, cliFor_);
    selezioni->addWidget(desCliFor_, r++, 1);
    colonna->addLayout(selezioni);
    colonna->addStretch(1);
}

void FrmRegMoli::costruisciOpzioni(QVBoxLayout* colonna) {
    soloBio_ = casellaSpunta("Solo_Bio", QStringLiteral("Solo Olio Biologico"),
                             QStringLiteral("Se attivo, limita la stampa ai soli oli Biologici"));
    soloConv_ =
        casellaSpunta("Solo_Conv", QStringLiteral("Solo Olio in Conversione"),
                      QStringLiteral("Se attivo, limita la stampa ai soli oli in conversione"));
    soloOliveVendute_ = casellaSpunta(
        "Solo_Olive_Vendute", QStringLiteral("Solo Olive Dichiarate Destinate alla Rivendita"),
        QStringLiteral("Se attivo, limita la stampa alle sole partite di olive dichiarate "
                       "destinate alla rivendita"));
    ordina_ = casellaSpunta("Ordina_x_Cliente",
                            QStringLiteral("Ordina le Operazioni per Cliente/Fornitore"),
                            QStringLiteral("Se attivo, stampa le operazioni Ordinate per cliente"));
    aScelta_ = casellaSpunta("A_Scelta", QStringLiteral("Chiedi Conferma"),
                             QStringLiteral("Se attivo,chiede conferma su ogni cliente/Socio da "
                                            "trattare "));
    rigaSep_ = casellaSpunta("Riga_Sep", QStringLiteral("Stampa Una riga Stacco fra le Operazioni"),
                             QStringLiteral("Se attivo, stampa una riga di separazione fra le "
                                            "operazioni"));
    stampaCompleta_ =
        casellaSpunta("Stampa_Completa", QStringLiteral("Stampa Riga Estesa"),
                      QStringLiteral("Se attivo, stampa sulla riga del Registro anche "
                                     "le colonne colli,tipo olio, Origine"));
    tuttiIDepositi_ =
        casellaSpunta("TuttiIDepositi", QStringLiteral("Stampa Unica tutti i Depositi"),
                      QStringLiteral("Se attivo, stampa un'unico registro per i "
                                     "movimenti di tutti i depositi"));
    auto* caselle = new QGridLayout;
    // Boxes fill the grid two to a row in array order: entry 5, rigaSep_, goes to row 5 / 2 = 2
    // and column 5 % 2 = 1. The loop stops before the null ninth slot.
    const std::array<QCheckBox*, 9> tutte{soloBio_,        soloConv_,       soloOliveVendute_,
                                          ordina_,         aScelta_,        rigaSep_,
                                          stampaCompleta_, tuttiIDepositi_, nullptr};
    for (int i = 0; i < 8; ++i)
        caselle->addWidget(tutte[static_cast<size_t>(i)], i / 2, i % 2);
    colonna->addLayout(caselle);
}

void FrmRegMoli::costruisciStampa(QVBoxLayout* colonna) {
    frmUltSt_ = new QGroupBox(QStringLiteral("Rif.  Ultima stampa in definitiva"));
    frmUltSt_->setObjectName(QStringLiteral("Frm_Ult_St"));
    auto* strUlt = new QHBoxLayout(frmUltSt_);
    dtUltSt_ = etichetta("Dt_Ult_St", QString());
    riservaTesti(*dtUltSt_, {kDataPiuLarga});
    pagUlt_ = new QLineEdit;
    pagUlt_->setObjectName(QStringLiteral("Pag_Ult"));
    rigUlt_ = new QLineEdit;
    rigUlt_->setObjectName(QStringLiteral("Rig_Ult"));
    strUlt->addWidget(etichetta(nullptr, QStringLiteral("Data")));
    strUlt->addWidget(dtUltSt_);
    strUlt->addWidget(etichetta(nullptr, QStringLiteral("Pagina")));
    strUlt->addWidget(pagUlt_);
    strUlt->addWidget(etichetta(nullptr, QStringLiteral("Riga")));
    strUlt->addWidget(rigUlt_);
    colonna->addWidget(frmUltSt_);

    // The index given to Tstampa_Click follows the print type numbers of the request: 0 trial, 1
    // final, 2 verification. The rest of the class tests tipo_.opzioni with the same indexes.
    tipo_ = creaTipoStampa(*this, QStringLiteral("Tipo stampa"), {}, AvvisoOpzione::Scelta,
                           [this](int i) { Tstampa_Click(i); });
    tipo_.opzioni[2]->setToolTip(
        QStringLiteral("Esamina solo le operazioni non trattate sul registro selezionato"));
    colonna->addWidget(tipo_.cornice);
    colonna->addWidget(direzione_.cornice());
    colonna->addWidget(direzione_.corniceStampante());
    colonna->addStretch(1);

    auto* cmdPar = pulsanteParametriRegistro();
    colonna->addLayout(
        rigaPulsanti({pulsanteOk(QString()), cmdPar, pulsanteFineLavoro(*this),
                      pulsanteManuale(*this, suite_, QStringLiteral("Q_OLREAM.pdf"))}));
    connect(cmdPar, &QPushButton::clicked, this, &FrmRegMoli::Cmd_Par_Click);
}

void FrmRegMoli::collega() {
    // What the choice of the register and the order by customer show and hide.
    for (QWidget* w :
         std::initializer_list<QWidget*>{annoSel_, lbAnno_, statoLavoraSel_, lbStatoLav_,
                                         lavorazioneSel_, lbLavorazione_, frmUltSt_, aScelta_})
        riservaSpazio(*w);

    // The toggled signal also fires when code changes the box, and Definisce_Registro relies on
    // that to get the dependent controls updated. The all-depots box below uses clicked, so only
    // the user's action runs its handler.
    connect(ordina_, &QCheckBox::toggled, this, &FrmRegMoli::Ordina_x_Cliente_Click);
    connect(tuttiIDepositi_, &QCheckBox::clicked, this, &FrmRegMoli::TuttiIDepositi_Click);
    // The two boxes exclude each other but may both be off. Each handler acts only when its box is
    // turned on, so the toggled signal caused by unchecking the other box does nothing and the
    // pair cannot bounce.
    connect(soloBio_, &QCheckBox::toggled, this, [this](bool attivo) {
        if (attivo)
            soloConv_->setChecked(false);
    });
    connect(soloConv_, &QCheckBox::toggled, this, [this](bool attivo) {
        if (attivo)
            soloBio_->setChecked(false);
    });

    // Prepares the list request from what is in the field. The list is -4 for customers and 4 for
    // suppliers; text starting with a digit is padded to a six-digit code, so 42 becomes 000042,
    // while other text switches to list 11 and serves as its filter.
    auto* f6 = TastoF6::installa(cliFor_, -4, apriLista_, [this](RichiestaLista& richiesta) {
        richiesta.Tipo_Lista = cliForSel_->currentIndex() == 0 ? -4 : 4;
        const QString testo = cliFor_->text().trimmed();
        if (!testo.isEmpty()) {
            if (testo.front().isDigit())
                cliFor_->setText((QStringLiteral("000000") + testo).right(6));
            else
                richiesta.Tipo_Lista = 11;
        }
        // Read from the field again and not from testo, because the padding above may have changed
        // it.
        richiesta.Filtro_Lista = cliFor_->text().trimmed();
    });
    // The chosen line is divided by bars and its first column is the code. The name is then looked
    // up from that code, as it is for a typed one.
    connect(f6, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        cliFor_->setText(linea.section(u'|', 0, 0).trimmed());
        nomeCliFor();
    });

    // A label has no click signal, so eventFilter turns a left button release on it into
    // Lb_CliFor_Click.
    lbCliFor_->installEventFilter(this);
    // Rules that run when a field is left. Those for year and depot can re-read the register
    // progress, while the two date rules refresh the period bounds kept in stato_.
    regole_.aggiungi(annoSel_, [this] {
        return uscitaAnno(stato_.Anno_Esercizio, Esercizio::NonControllato,
                          [this] { leggiProgressivo(); });
    });
    regole_.aggiungi(depositoSel_, [this] { return uscitaDeposito(); });
    regole_.aggiungi(tData_, [this] { return uscitaTData(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaTDataF(); });
    regole_.aggiungi(direzione_.sepCampo(), [this] { return uscitaSeparatore(separatore_); });
    regole_.aggiungi(cliFor_, [this] { return uscitaCliFor(); });
}

// A left release on the label is consumed even when the label is disabled; it just opens nothing.
// Everything else goes on to the base class, which has to keep receiving its own events.
bool FrmRegMoli::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == lbCliFor_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (lbCliFor_->isEnabled())
            Lb_CliFor_Click();
        return true;
    }
    return FinestraDiRegistro::eventFilter(oggetto, evento);
}

// The customer or supplier list with an empty filter; the chosen code goes into the field.
void FrmRegMoli::Lb_CliFor_Click() {
    RichiestaLista richiesta;
    richiesta.Tipo_Lista = cliForSel_->currentIndex() == 0 ? -4 : 4;
    const QString linea = apriLista_ ? apriLista_(richiesta, this) : QString();
    // No line chosen, or no list opener available: the code and name already in the window stay as
    // they are.
    if (linea.isEmpty())
        return;
    cliFor_->setText(linea.section(u'|', 0, 0).trimmed());
    nomeCliFor();
    cliFor_->setFocus();
}

// The order of the steps matters. The depots are loaded first because the chosen one is an
// argument of the opening call; stato_ is assigned before Definisce_Registro works on it; the
// dates, year and progress are shown last, from the finished state.
void FrmRegMoli::Form_Load() {
    const ContestoHost host = contestoHost(contesto_);
    ContestoSuite suite = contestoSuite(host);
    scelteIniziali();
    impostaApertura(*pagUlt_, false);
    impostaApertura(*rigUlt_, false);

    VettoreParametri export012{};
    QString predefinito;
    // The default depot is the first three characters of slot 3 of record 012. A failed read is
    // reported but does not stop the loading; then, as with an absent or blank value, 000 is used.
    const Lettura<bool> letto = Leggi_XX_PAR_EXPORT(suite, QStringLiteral("012"), export012);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    if (letto.trovato())
        predefinito = export012[3].left(3).trimmed();
    if (predefinito.isEmpty())
        predefinito = QStringLiteral("000");
    const auto depositi = host.azienda.righe(
        QStringLiteral("SELECT cod_dep, Des_Dep, ind_tipodep FROM MG_DEPOSITI ORDER BY cod_dep"));
    depositoSel_->setCurrentIndex(-1);
    for (const QSqlRecord& d : depositi.valore) {
        // Only depots with type 0 are offered; the others never enter the list.
        if (d.value(2).toInt() != 0)
            continue;
        depositoSel_->addItem(d.value(0).toString() + QStringLiteral(" - ") +
                              d.value(1).toString());
        if (d.value(0).toString() == predefinito)
            depositoSel_->setCurrentIndex(depositoSel_->count() - 1);
    }
    // Qt selects the first item added to an empty combo box by itself. If the default depot is not
    // in the list, that selection is removed here, so that a depot nobody chose does not end up
    // being used.
    if (depositoSel_->currentText().left(3) != predefinito)
        depositoSel_->setCurrentIndex(-1);

    // A variant outside 0 to 5 opens the window on the milling register. This check also keeps the
    // value within scSt_, which Definisce_Registro indexes without testing it.
    const qint16 stampa = contesto_.variante() >= 0 && contesto_.variante() <= 5
                              ? contesto_.variante()
                              : M::kRegistroMolitura;
    // The members' summary is a window mode of its own: with all the register buttons disabled,
    // the user cannot move from it to another register.
    if (stampa == M::kRiepilogoSoci) {
        for (QRadioButton* o : scSt_)
            o->setEnabled(false);
        setWindowTitle(M::kTitoloRiepilogo);
    }
    stampaCompleta_->setChecked(false);
    M::EsitoAperturaRegistri aperta = M::apriRegistriMolitura(
        suite, contesto_.parametriCondivisi().Densita_Olio, stampa, depositoScelto(),
        QDate::currentDate(), [this] { apriParametriMolitura(); },
        [this] { apriParametriRiepilogo(); });
    // Replaces the whole state, so anything stored in stato_ before this line is lost.
    stato_ = aperta.stato;
    // The member filter appears only when the parameters name a member group. It starts disabled,
    // and A_Scelta hidden; both come before Definisce_Registro, which in summary mode checks
    // ordina_ and so makes its handler show or enable them again.
    sociSel_->setVisible(!stato_.parametri.Gruppo_Soci.isEmpty());
    lbSoci_->setVisible(!stato_.parametri.Gruppo_Soci.isEmpty());
    sociSel_->setEnabled(false);
    aScelta_->setVisible(false);
    Definisce_Registro(stampa);
    tDataF_->setText(aperta.TDataF);
    tData_->setText(aperta.TData);
    annoSel_->setText(QString::number(stato_.Anno_Esercizio));
    mostraProgressivo();

    separatoreIniziale(separatore_);

    // Each entry is laid out in columns closed by bars: the code is padded or cut to 15
    // characters, the description is limited to 15 and the quantity takes 6. CmdOK_Click passes
    // the entry's text to the run as it stands, so a change of widths also changes what the run
    // receives. The tooltip holds the description in full.
    const auto cisterne = host.azienda.righe(
        QStringLiteral("SELECT Cod_Rec, Des_Rec, Qta_Rec FROM XX_TAB_RECIPIENTI WHERE Con_Rec = "
                       "? ORDER BY Cod_Rec"),
        {QStringLiteral("01")});
    cisternaSel_->addItem(QStringLiteral("Tutte"));
    for (const QSqlRecord& c : cisterne.valore) {
        const QString codice = c.value(0).toString();
        const QString descrizione = c.value(1).toString();
        cisternaSel_->addItem(codice.leftJustified(15, u' ', true) + u'|' +
                              colonnaTroncata(descrizione, 15) + u'|' +
                              Db::testo(c.value(2)).leftJustified(6, u' ', true) + u'|');
        cisternaSel_->setItemData(cisternaSel_->count() - 1,
                                  codice.trimmed() + QStringLiteral(" - ") + descrizione.trimmed(),
                                  Qt::ToolTipRole);
    }
    cisternaSel_->setCurrentIndex(0);

    mostraStampante();
}

// Closes everything that depends on the register, then opens again what the chosen one allows. The
// argument must be between 0 and 5, as it is used as an index, and stato_ must already hold the
// parameters.
void FrmRegMoli::Definisce_Registro(qint16 stampa) {
    // If the box was on, this runs Ordina_x_Cliente_Click(false) at once, which opens the customer
    // fields again. The lines that close those fields therefore have to follow it.
    ordina_->setChecked(false);
    ordina_->setEnabled(false);
    lbCliFor_->setEnabled(false);
    cliFor_->clear();
    impostaApertura(*cliFor_, false);
    impostaApertura(*cliForSel_, false);
    desCliFor_->clear();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    M::Definisce_Registro(stato_, suite, stampa);
    scSt_[static_cast<size_t>(stampa)]->setChecked(true);
    // Only the milling and IGP registers can be limited to one customer or supplier, or ordered by
    // them.
    const bool cliente = stampa == M::kRegistroMolitura || stampa == M::kRegistroIgp;
    if (cliente) {
        ordina_->setEnabled(true);
        lbCliFor_->setEnabled(true);
        impostaApertura(*cliFor_, true);
        impostaApertura(*cliForSel_, true);
    }
    // Registers numbered from kRegistroSansa up go back to the trial print. This happens before
    // the options are disabled below, so a choice of verification or final print is not left
    // checked on a disabled button.
    if (stampa >= M::kRegistroSansa)
        tipo_.opzioni[0]->setChecked(true);
    tipo_.opzioni[2]->setEnabled(stampa == M::kRegistroMolitura ||
                                 stampa == M::kRegistroTemperature || stampa == M::kRegistroIgp);
    const bool riepilogo = stampa == M::kRiepilogoSoci;
    tipo_.opzioni[1]->setEnabled(!riepilogo);
    for (QWidget* w :
         std::initializer_list<QWidget*>{annoSel_, lbAnno_, statoLavoraSel_, lbStatoLav_,
                                         lavorazioneSel_, lbLavorazione_, frmUltSt_})
        w->setVisible(!riepilogo);
    if (riepilogo) {
        ordina_->setEnabled(true);
        ordina_->setText(QStringLiteral("Stampa Tutti i Clienti/Soci"));
        // The box was cleared at the top, so this always fires its handler, which shows A_Scelta
        // and enables the member filter when there is a group. The two selections below then start
        // from members only, entry 1, with confirmation asked.
        ordina_->setChecked(true);
        if (!stato_.parametri.Gruppo_Soci.isEmpty())
            sociSel_->setCurrentIndex(1);
        aScelta_->setChecked(true);
    }
}

// Copies the progress from stato_ to the frame without reading the database; callers must have
// updated stato_ first.
void FrmRegMoli::mostraProgressivo() {
    pagUlt_->setText(QString::number(stato_.progressivo.pagina));
    rigUlt_->setText(QString::number(stato_.progressivo.riga));
    dtUltSt_->setText(stato_.progressivo.data);
}

// Does nothing for the summary. Otherwise the read updates stato_ and may propose a start date,
// which replaces the one in the field only when present. A failure is reported, and the frame then
// shows whatever stato_ holds.
void FrmRegMoli::leggiProgressivo() {
    if (stato_.stampa == M::kRiepilogoSoci)
        return;
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = M::Leggi_Progr_Registro(stato_, suite, tipo_.opzioni[2]->isChecked(),
                                               tData_->testoData(), QDate::currentDate());
    if (letto.fallimento)
        riporta(suite, *letto.fallimento);
    if (letto.TData)
        tData_->setText(*letto.TData);
    mostraProgressivo();
}

void FrmRegMoli::Sc_St_Click(int indice) {
    const auto guardia = regole_.guardia();
    Definisce_Registro(static_cast<qint16>(indice));
    if (indice == M::kRiepilogoSoci)
        return;
    // Must follow Definisce_Registro, so that the progress read belongs to the newly chosen
    // register and not to the previous one.
    leggiProgressivo();
    if (!stato_.progressivo.data.isEmpty()) {
        const QDate ultima = QDate::fromString(stato_.progressivo.data, kFormatoDataGgMmAaaa);
        // The new period starts on the day after the last final print: 31 December gives 1 January
        // of the next year. With no last date, or one that cannot be parsed, the start date is
        // left alone.
        if (ultima.isValid())
            tData_->setText(ultima.addDays(1).toString(kFormatoDataGgMmAaaa));
        // Both bounds are taken again from the fields, because the start date may just have been
        // changed by code and the run works with stato_.
        stato_.Data_Inizio_Sel = PeriodoRegistro::aaaammgg(tData_->testoData());
        stato_.Data_Fine_Sel = PeriodoRegistro::aaaammgg(tDataF_->testoData());
    }
}

void FrmRegMoli::Tstampa_Click(int indice) {
    // A final print cannot use device option 1. If that option was selected, the choice moves to
    // option 0. Going back to trial or verification makes option 1 available again but does not
    // select it.
    if (indice == 1) {
        direzione_.opzione(1)->setEnabled(false);
        if (direzione_.opzione(1)->isChecked())
            direzione_.opzione(0)->setChecked(true);
    } else {
        direzione_.opzione(1)->setEnabled(true);
    }
}

// Ordering by customer and choosing a single customer exclude each other. Turning the order on
// empties the code, because CmdOK_Click reads the field even when it is closed, and changes a
// final print to a trial one.
void FrmRegMoli::Ordina_x_Cliente_Click(bool attivo) {
    if (attivo) {
        if (tipo_.opzioni[1]->isChecked())
            tipo_.opzioni[0]->setChecked(true);
        lbCliFor_->setEnabled(false);
        impostaApertura(*cliForSel_, false);
        impostaApertura(*cliFor_, false);
        cliFor_->clear();
        desCliFor_->clear();
        aScelta_->setVisible(true);
        sociSel_->setEnabled(!stato_.parametri.Gruppo_Soci.isEmpty());
    } else {
        if (ordina_->isEnabled() || stato_.stampa == M::kRegistroMolitura ||
            stato_.stampa == M::kRegistroIgp) {
            lbCliFor_->setEnabled(true);
            impostaApertura(*cliForSel_, true);
            impostaApertura(*cliFor_, true);
        }
        // The confirmation box is unchecked as well as hidden, and the member filter goes back to
        // entry 0, all subjects. CmdOK_Click reads both whether or not they can be seen or used,
        // so an old choice would otherwise still filter the print.
        aScelta_->setVisible(false);
        aScelta_->setChecked(false);
        sociSel_->setCurrentIndex(0);
        sociSel_->setEnabled(false);
    }
}

void FrmRegMoli::TuttiIDepositi_Click(bool attivo) {
    depositoSel_->setEnabled(!attivo);
    // Code 999 stands for all depots together. The combo box keeps its selection while disabled,
    // so clearing the box brings back the depot chosen before. The progress is then read again for
    // the new depot code.
    stato_.Deposito_Corrente = attivo ? QStringLiteral("999") : depositoScelto();
    const auto guardia = regole_.guardia();
    leggiProgressivo();
}

void FrmRegMoli::apriParametriMolitura() {
    apriModale(kFinestraPAR_RMOL);
}

void FrmRegMoli::apriParametriRiepilogo() {
    apriModale(kFinestraPar_Riep);
}

// stato_ holds a copy of the parameters, so the record is read again once the modal window closes.
// Densita_Olio is passed as a reference to the shared value, the same one CmdOK_Click gives to the
// run.
void FrmRegMoli::Cmd_Par_Click() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    QString& densita = contesto_.parametriCondivisi().Densita_Olio;
    if (stato_.stampa == M::kRiepilogoSoci) {
        apriParametriRiepilogo();
        const auto riepilogo = M::leggiRecordParametri(suite, M::kRecordRiepilogo, densita);
        M::mostraRecordParametri(suite, M::kRecordRiepilogo, riepilogo);
        stato_.parametri.Assegna_Valori_x_Riepilogo(riepilogo.valore);
        return;
    }
    apriParametriMolitura();
    const auto campagna = M::leggiRecordParametri(suite, M::kRecordCampagna, densita);
    M::mostraRecordParametri(suite, M::kRecordCampagna, campagna);
    stato_.parametri.Assegna_Valori_a_Form(campagna.valore);
    // The campaign start, when set, replaces whatever start date was in the field; the bound in
    // stato_ is then recalculated from the field in either case.
    if (!stato_.parametri.Data_Inizio_Campagna.isEmpty())
        tData_->setText(stato_.parametri.Data_Inizio_Campagna);
    stato_.Data_Inizio_Sel = PeriodoRegistro::aaaammgg(tData_->testoData());
}

void FrmRegMoli::CmdOK_Click() {
    M::RichiestaRegistriMolitura r;
    // Fills the selections common to the register windows, held in the base part of the request;
    // the lines below add those of the milling window. For the filter lists both index and text
    // are copied, so the run does not need the controls.
    scelteDellaFinestra(r);
    r.Deposito_Sel = depositoSel_->currentText();
    r.TuttiIDepositi = tuttiIDepositi_->isChecked();
    r.Cli_For = cliFor_->text();
    r.Ordina_x_Cliente = ordina_->isChecked();
    r.A_Scelta = aScelta_->isChecked();
    r.Soci_Sel = sociSel_->currentIndex();
    r.Lavorazione_Sel = lavorazioneSel_->currentIndex();
    r.voceLavorazione = lavorazioneSel_->currentText();
    r.StatoLavora_Sel = statoLavoraSel_->currentIndex();
    r.voceStatoLavora = statoLavoraSel_->currentText();
    r.Origine_Sel = origineSel_->currentIndex();
    r.voceOrigine = origineSel_->currentText();
    r.Categ_Sel = categSel_->currentIndex();
    r.voceCategoria = categSel_->currentText();
    r.Cisterna_Sel = cisternaSel_->currentIndex();
    r.voceCisterna = cisternaSel_->currentText();
    r.Solo_Bio = soloBio_->isChecked();
    r.Solo_Conv = soloConv_->isChecked();
    r.Solo_Olive_Vendute = soloOliveVendute_->isChecked();
    r.Riga_Sep = rigaSep_->isChecked();
    r.Stampa_Completa = stampaCompleta_->isChecked();
    r.separatore = separatore_;

    // The run lives only inside this call and works directly on the window's stato_ and the
    // suite's print state. The lambda can capture r by reference because esegui returns the
    // outcome, so the call is over before r goes away.
    const M::EsitoRegistriMolitura esito = esegui([&](const auto& pannello) {
        M::EsecuzioneRegistriMolitura esecuzione(contestoHost(contesto_), suite_.stampa, stato_,
                                                 contesto_.parametriCondivisi().Densita_Olio);
        esecuzione.mostraPannello(pannello);
        return esecuzione.CmdOK(r);
    });
    mostraProgressivo();
    // Returns straight after closing, because there is no point in moving the focus within a
    // closed window.
    if (esito.chiudiFinestra) {
        close();
        return;
    }
    tornaA(esito.fuoco);
}

EsitoRegola FrmRegMoli::uscitaDeposito() {
    // The progress is read again only if the depot really changed. With all depots selected
    // nothing is done, otherwise code 999 would be overwritten by the single depot.
    if (!tuttiIDepositi_->isChecked() && depositoScelto() != stato_.Deposito_Corrente) {
        stato_.Deposito_Corrente = depositoScelto();
        leggiProgressivo();
    }
    return {};
}

EsitoRegola FrmRegMoli::uscitaTData() {
    const QString testo = tData_->testoData();
    // The zero date means no lower limit and is stored as an empty string; the end date below
    // follows the same convention.
    if (testo != kDataZero)
        stato_.Data_Inizio_Sel = PeriodoRegistro::aaaammgg(testo);
    else
        stato_.Data_Inizio_Sel.clear();
    pannello_->clear();
    return {};
}

EsitoRegola FrmRegMoli::uscitaTDataF() {
    pannello_->clear();
    const QString testo = tDataF_->testoData();
    // Stored before the call to uscitaFine, which receives both bounds. The year is passed by
    // address so that the check can update it in stato_, and the callback leaves depot code 999
    // alone when all depots are selected.
    stato_.Data_Fine_Sel = testo == kDataZero ? QString() : PeriodoRegistro::aaaammgg(testo);
    return uscitaFine(stato_.Data_Inizio_Sel, stato_.Data_Fine_Sel, QStringLiteral("TData"),
                      &stato_.Anno_Esercizio, [this] {
                          if (!tuttiIDepositi_->isChecked())
                              stato_.Deposito_Corrente = depositoScelto();
                      });
}

void FrmRegMoli::nomeCliFor() {
    const QString codice = cliFor_->text().trimmed();
    if (codice.isEmpty()) {
        desCliFor_->clear();
        return;
    }
    const auto letto = Leggi_CA_ANAGRAFICHE(contestoHost(contesto_), codice, 1);
    if (letto.errore())
        riporta(contestoHost(contesto_), letto.fallimento);
    // A code that is not found is removed together with its name, so the field does not keep a
    // code without a matching record.
    if (letto.trovato()) {
        desCliFor_->setText(letto.valore.toString().trimmed());
    } else {
        desCliFor_->clear();
        cliFor_->clear();
    }
}

EsitoRegola FrmRegMoli::uscitaCliFor() {
    const QString testo = cliFor_->text().trimmed();
    if (testo.isEmpty()) {
        desCliFor_->clear();
        return {};
    }
    // Text without a leading number is taken as a search: OLEIF opens list 11 filtered by OLEIF,
    // while 42 becomes 000042 with no list. Closing the list without a choice gives an empty line,
    // which empties the field, and nomeCliFor then clears the name too.
    if (ConversioniNumeriche::numeroIniziale(testo) == 0) {
        RichiestaLista richiesta;
        richiesta.Tipo_Lista = 11;
        richiesta.Filtro_Lista = testo;
        QString linea;
        {
            // Opening the list takes the focus away from the code field, the very event this rule
            // answers, so the rules are guarded for as long as the list is open. The inner block
            // ends the guard before the field is filled.
            const auto guardia = regole_.guardia();
            linea = apriLista_(richiesta, this);
        }
        cliFor_->setText(linea.section(u'|', 0, 0).trimmed());
    } else {
        cliFor_->setText((QStringLiteral("000000") + testo).right(6));
    }
    nomeCliFor();
    return {};
}
