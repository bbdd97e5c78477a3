/*
 * Builds and runs the dialog that edits one storage vessel and shows its contents over a period,
 * for wine or for oil. The constructor settles the work type and any opening request, then builds
 * the widgets, connects them and loads the defaults. From then on eventFilter passes focus-outs to
 * the field handlers; leaving the code field loads the vessel through Visualizza_Cod_Rec, which
 * ends in Elabora_movimenti. Recipiente_Esistente_ carries the outcome of that lookup to saving,
 * gestendo_ keeps the handlers from nesting, and Data_Inizio_Elab_ and Data_Fine_Elab_ hold the
 * period the scan uses.
 */
#include "vessels/Q_TB_REC.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/Manuali.h"
#include "core/ParametriCondivisi.h"
#include "core/SerbatoioVaso.h"
#include "core/StatoSuite.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"
#include "lookup/TipiLista.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/ParametriOperazioniCantina.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"
#include "suitedb/TotaleLitri.h"
#include "vessels/AiutiFinestreRecipienti.h"
#include "vessels/ArchivioRecipienti.h"
#include "vessels/ContenutoRecipiente.h"
#include "vessels/DettaglioMovimento.h"
#include "vessels/RegoleRecipiente.h"
#include "vessels/Stm_Txt.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column heading above the movement list. The three variants have the same width, their last
// column taking 8 characters ("Id movim", "Id mov. ", "N.Lotto "), because the heading stands over
// rows in a fixed-pitch font; a change of width here must go together with the rows from
// costruisciListaContenuto.
const QString kIntestazioneVino =
    QStringLiteral("|Data      | ora |Articolo     |s|UM|Quantità|Id movim|");
// Heading for oil when the parameters don't ask for lots; caricaParametriOlio chooses between this
// one and kIntestazioneLotti.
const QString kIntestazioneOlio =
    QStringLiteral("|Data      | ora |Articolo     |s|UM|Quantità|Id mov. |");
const QString kIntestazioneLotti =
    QStringLiteral("|Data      | ora |Articolo     |s|UM|Quantità|N.Lotto |");

// The object name is set along with the widget so that the field can be found by name. A length of
// zero or less leaves Qt's own limit in place; the limit also cuts text set by the program, not
// just typed text.
QLineEdit* campo(const QString& nome, int lunghezza, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nome);
    if (lunghezza > 0)
        c->setMaxLength(lunghezza);
    return c;
}

// A blank date becomes the empty mask, the value that Periodo_LostFocus compares with to tell that
// a date hasn't been given.
QString dataMostrata(const QString& data) {
    return data.trimmed().isEmpty() ? kMascheraDataVuota : data;
}

} // namespace

const QString Q_TB_REC::kTitolo = QStringLiteral("Gestione Recipienti di Stoccaggio e Silos");

// The order of the body matters: tipoLavoro_ and olio_ come first because the builders and
// collegaListe choose texts and list types by them, and richiesta_ must be known before Form_Load,
// which branches on it. Without an apriLista from the caller, the one made from the window's
// context is used.
Q_TB_REC::Q_TB_REC(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QDialog(parent), contesto_(contesto),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    setObjectName(kFinestraQ_TB_REC);
    setWindowTitle(kTitolo);
    // Qt destroys the dialog after it closes, so a caller that wants risposta() has to read it
    // before that happens.
    setAttribute(Qt::WA_DeleteOnClose);
    tipoLavoro_ = contesto_.tipoLavoro().isEmpty() ? QStringLiteral("00") : contesto_.tipoLavoro();
    // Any work type other than "00" counts as oil, the same test as
    // SelezioniListaRecipienti::vino(); an empty type was turned into "00" just above and so means
    // wine.
    olio_ = tipoLavoro_ != QLatin1String("00");
    richiesta_ =
        leggiRichiestaQ_TB_REC(contesto_.apertura().Tipo_Lista, contesto_.apertura().Filtro_Lista);
    // A window opened with a request starts with silenzioso_ set. Elabora_movimenti hands the flag
    // to disegnoContenuto, which supplies the message about the contents, and the flag drops as
    // soon as the user picks from a list or enters a customer or supplier code.
    silenzioso_ = richiesta_.has_value();
    costruisci();
    Form_Load();
}

// Database reads go through this copy of the context rather than contesto_ itself, so that they
// see the work type the window settled on, including the "00" put in place of an empty one.
ContestoHost Q_TB_REC::host() const {
    ContestoHost h = contestoHost(contesto_);
    h.tipoLavoro = tipoLavoro_;
    return h;
}

// Only a window opened with a request answers with a code; otherwise the answer is an empty
// string. The text is taken from the field as it stands, whether or not the vessel was found.
QVariant Q_TB_REC::risposta() const {
    return richiesta_ ? Cod_Rec_->text() : QString();
}

void Q_TB_REC::messaggio(const QString& testo) {
    contesto_.stato().dialoghi.informazione(testo, kTitolo);
}

// costruisciRecipiente has to run before costruisciPeriodo, because it creates the four DT_
// fields, two of which the period group then takes over. The event filter and the connections come
// last, when the widgets they refer to exist.
void Q_TB_REC::costruisci() {
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(costruisciRecipiente());
    principale->addWidget(costruisciPeriodo());
    principale->addWidget(costruisciContenuto());
    principale->addLayout(costruisciPulsanti());
    Ultima_riga_ = etichettaNominata(QStringLiteral("Ultima_riga"), QString(), this);
    principale->addWidget(Ultima_riga_);

    // These are the fields whose focus-out eventFilter handles. A new field with a handler must be
    // added both here and to the chain in eventFilter, or its handler won't run.
    for (QWidget* w : std::initializer_list<QWidget*>{Cod_Rec_, Cod_Origine_, Capacita_,
                                                      Cod_Fornitore_, Anno_Sel_, Cod_Dep_, Cod_CF_,
                                                      DT_[0], DT_[1], DT_[2], DT_[3], Tp_Silos_})
        w->installEventFilter(this);
    CampoEvidenziato::installa(Cod_Rec_);
    CampoEvidenziato::installa(Cod_Origine_);

    collegaListe();
    collegaPulsanti();
}

// Builds the vessel's own group. The Des_Tab_ and DT_ arrays are created whole here, although some
// of their fields end up in other groups, so costruisciAcquisto may only be called after both
// loops.
QGroupBox* Q_TB_REC::costruisciRecipiente() {
    auto* frmRec = new QGroupBox(QStringLiteral("Caricamento/Variazione Recipienti "), this);
    frmRec->setObjectName(QStringLiteral("Frm_Rec"));
    auto* g = new QGridLayout(frmRec);
    Cod_Rec_ = campo(QStringLiteral("Cod_Rec"), RegoleRecipiente::kLunghezzaCodice, frmRec);
    Cod_Rec_->setToolTip(QStringLiteral("Codice del Contenitore dove è conservato il "
                                        "prodotto(<F6>=Lista Contenitori) <Frecce per "
                                        "Scorrimento>"));
    Label1_ = etichettaNominata(QStringLiteral("Label1"), QStringLiteral("Codice "), frmRec);
    g->addWidget(Label1_, 0, 0);
    g->addWidget(Cod_Rec_, 0, 1);
    Lb_TpSilos_ =
        etichettaNominata(QStringLiteral("Lb_TpSilos"), QStringLiteral("Tipo Rec."), frmRec);
    Tp_Silos_ = new QComboBox(frmRec);
    Tp_Silos_->setObjectName(QStringLiteral("Tp_Silos"));
    Tp_Silos_->addItems(vociTipoSilos());
    Tp_Silos_->setToolTip(QStringLiteral("Tipo di recipiente"));
    g->addWidget(Lb_TpSilos_, 0, 2);
    g->addWidget(Tp_Silos_, 0, 3);
    Lb_Tipo_ = etichettaNominata(QStringLiteral("Lb_Tipo"), QStringLiteral("Numero"), frmRec);
    g->addWidget(Lb_Tipo_, 0, 4);
    // The index fixes the meaning that loading and saving rely on: 0 description, 1 location, 2
    // purchase document, 3 note, 4 number of small tanks or plate of the tanker. The lengths
    // follow the same order, so the note may take 120 characters and the number 10.
    for (int i = 0; i < 5; ++i) {
        static const int lunghezze[] = {50, 120, 50, 120, 10};
        Des_Tab_[i] = campo(QStringLiteral("Des_Tab_%1").arg(i), lunghezze[i], frmRec);
        CampoEvidenziato::installa(Des_Tab_[i], {nullptr, {}, true});
        FiltroTasti::installa(Des_Tab_[i], TipoCampo::Testo);
    }
    Des_Tab_[4]->setToolTip(
        QStringLiteral("Numero di Cisternini o N.ro di targa dell'autocisterna"));
    g->addWidget(Des_Tab_[4], 0, 5);
    Lb_Origine_ =
        etichettaNominata(QStringLiteral("Lb_Origine"), QStringLiteral("Origine Olio"), frmRec);
    Cod_Origine_ = campo(QStringLiteral("Cod_Origine"), 15, frmRec);
    Des_Origine_ = etichettaNominata(QStringLiteral("Des_Origine"), QString(), frmRec);
    g->addWidget(Lb_Origine_, 1, 0);
    g->addWidget(Cod_Origine_, 1, 1);
    g->addWidget(Des_Origine_, 1, 2, 1, 4);
    g->addWidget(etichettaNominata(QStringLiteral("Label2"), QStringLiteral("Descrizione"), frmRec),
                 2, 0);
    Des_Tab_[0]->setToolTip(QStringLiteral("Indirizzo del silos o Descrizione del Contenitore"));
    g->addWidget(Des_Tab_[0], 2, 1, 1, 3);
    // DT_[0] is the start of the obsolete state, DT_[1] the purchase date, DT_[2] and DT_[3] the
    // start and end of the period. They are created as children of the dialog; the last three are
    // moved to their groups with setParent before being laid out there.
    for (int i = 0; i < 4; ++i) {
        DT_[i] = campo(QStringLiteral("DT_%1").arg(i), 10, this);
        DT_[i]->setText(kMascheraDataVuota);
        CampoEvidenziato::installa(DT_[i]);
        FiltroTasti::installa(DT_[i], TipoCampo::Data);
    }
    DT_[0]->setToolTip(QStringLiteral("D = Data del giorno - Data di inizio stato Obsoleto"));
    g->addWidget(
        etichettaNominata(QStringLiteral("Label3"), QStringLiteral("Obsoleto Dal"), frmRec), 2, 4);
    g->addWidget(DT_[0], 2, 5);
    g->addWidget(etichettaNominata(QStringLiteral("Label4"), QStringLiteral("Ubicazione"), frmRec),
                 3, 0);
    Des_Tab_[1]->setToolTip(QStringLiteral("Descrizione della Collocazione del recipiente nella "
                                           "Azienda o Descrizione del Comune"));
    g->addWidget(Des_Tab_[1], 3, 1, 1, 3);
    Id_Cantina_ = campo(QStringLiteral("Id_Cantina"), 10, frmRec);
    Id_Cantina_->setToolTip(QStringLiteral("Codice attributo alla porzione di cantina/edificio/"
                                           "stabile dove è ubicato il recipiente "));
    CampoEvidenziato::installa(Id_Cantina_, {nullptr, {}, true});
    g->addWidget(etichettaNominata(QStringLiteral("Label5"), QStringLiteral("Id Cantina"), frmRec),
                 3, 4);
    g->addWidget(Id_Cantina_, 3, 5);
    Lb_Capacita_ =
        etichettaNominata(QStringLiteral("Lb_Capacita"), QStringLiteral("Capacità LT"), frmRec);
    Capacita_ = campo(QStringLiteral("Capacita"), 10, frmRec);
    Capacita_->setAlignment(Qt::AlignRight);
    Capacita_->setToolTip(QStringLiteral("Capacità del Contenitore nell'unità di misura del "
                                         "prodotto "));
    CampoEvidenziato::installa(Capacita_);
    FiltroTasti::installa(Capacita_, TipoCampo::DecimaleConVirgola);
    g->addWidget(Lb_Capacita_, 4, 0);
    g->addWidget(Capacita_, 4, 1);
    Label11_ = etichettaNominata(QStringLiteral("Label11"), QStringLiteral("Tipologia"), frmRec);
    Tp_Recipiente_ = new QComboBox(frmRec);
    Tp_Recipiente_->setObjectName(QStringLiteral("Tp_Recipiente"));
    Tp_Recipiente_->setToolTip(QStringLiteral("Materiale del recipiente"));
    g->addWidget(Label11_, 4, 2);
    g->addWidget(Tp_Recipiente_, 4, 3);
    Tp_Bevanda_ = new QComboBox(frmRec);
    Tp_Bevanda_->setObjectName(QStringLiteral("Tp_Bevanda"));
    Tp_Bevanda_->addItems(vociBevanda());
    // The user can't change the beverage. It follows the work type on loading and the record when
    // a vessel is shown, and Salva_Click stores whatever is selected.
    Tp_Bevanda_->setEnabled(false);
    g->addWidget(etichettaNominata(QStringLiteral("Label6"), QStringLiteral("Contenuto"), frmRec),
                 4, 4);
    g->addWidget(Tp_Bevanda_, 4, 5);

    g->addWidget(costruisciAcquisto(frmRec), 5, 0, 1, 6);
    return frmRec;
}

// Builds the purchase group inside the vessel group, taking over DT_[1], Des_Tab_[2] and
// Des_Tab_[3], which must already exist.
QGroupBox* Q_TB_REC::costruisciAcquisto(QGroupBox* frmRec) {
    auto* acquisto = new QGroupBox(QStringLiteral("Notizie sull'acquisto del Recipiente"), frmRec);
    auto* ga = new QGridLayout(acquisto);
    Label12_ = etichettaNominata(QStringLiteral("Label12"), QStringLiteral("Fornitore "), acquisto);
    Cod_Fornitore_ = campo(QStringLiteral("Cod_Fornitore"), 6, acquisto);
    Cod_Fornitore_->setToolTip(QStringLiteral("Codice del fornitore del Recipiente <F6>=Lista"));
    CampoEvidenziato::installa(Cod_Fornitore_);
    Des_Fornit_ = etichettaNominata(QStringLiteral("Des_Fornit"), QString(), acquisto);
    ga->addWidget(Label12_, 0, 0);
    ga->addWidget(Cod_Fornitore_, 0, 1);
    ga->addWidget(Des_Fornit_, 0, 2, 1, 3);
    DT_[1]->setParent(acquisto);
    DT_[1]->setToolTip(QStringLiteral("D = Data del giorno. Data di Acquisto del bene"));
    ga->addWidget(
        etichettaNominata(QStringLiteral("Label7"), QStringLiteral("Data Acq."), acquisto), 1, 0);
    ga->addWidget(DT_[1], 1, 1);
    Des_Tab_[2]->setParent(acquisto);
    Des_Tab_[2]->setToolTip(QStringLiteral("Riferimenti all'acquisto del recipiente"));
    ga->addWidget(
        etichettaNominata(QStringLiteral("Label8"), QStringLiteral("N.ro Doc."), acquisto), 1, 2);
    ga->addWidget(Des_Tab_[2], 1, 3);
    Des_Tab_[3]->setParent(acquisto);
    Des_Tab_[3]->setToolTip(QStringLiteral("Annotazione sul bene"));
    ga->addWidget(etichettaNominata(QStringLiteral("Label9"), QStringLiteral("Nota"), acquisto), 2,
                  0);
    ga->addWidget(Des_Tab_[3], 2, 1, 1, 3);
    return acquisto;
}

// Builds the filters of the movement scan: warehouse, year, dates, customer or supplier and, for
// oil, origin and category. Elabora_movimenti reads most of them straight from the widgets, but
// takes the period from the stored dates that Periodo_LostFocus and Assegna_Date_Periodo keep.
QGroupBox* Q_TB_REC::costruisciPeriodo() {
    Frm_Periodo_ = new QGroupBox(QStringLiteral("Deposito e Periodo Movimenti da Elaborare"), this);
    Frm_Periodo_->setObjectName(QStringLiteral("Frm_Periodo"));
    auto* gp = new QGridLayout(Frm_Periodo_);
    Cod_Dep_ = campo(QStringLiteral("Cod_Dep"), 3, Frm_Periodo_);
    Cod_Dep_->setToolTip(
        QStringLiteral("Codice del Deposito di lavoro (<F6>=Lista Depositi <999>=Tutti)"));
    CampoEvidenziato::installa(Cod_Dep_);
    FiltroTasti::installa(Cod_Dep_, TipoCampo::Testo);
    Des_Dep_ = etichettaNominata(QStringLiteral("Des_Dep"), QString(), Frm_Periodo_);
    Anno_Sel_ = campo(QStringLiteral("Anno_Sel"), 4, Frm_Periodo_);
    Anno_Sel_->setToolTip(QStringLiteral("Esercizio Fiscale corrente"));
    CampoEvidenziato::installa(Anno_Sel_);
    FiltroTasti::installa(Anno_Sel_, TipoCampo::Intero);
    Cod_CF_ = campo(QStringLiteral("Cod_CF"), 6, Frm_Periodo_);
    Cod_CF_->setToolTip(
        QStringLiteral("Codice del cliente/fornitore che ha movimentato il contenitore"));
    CampoEvidenziato::installa(Cod_CF_);
    Ra_Soc_ = etichettaNominata(QStringLiteral("Ra_Soc"), QString(), Frm_Periodo_);
    Ra_Soc_->setToolTip(QStringLiteral("Ragione Sociale del soggetto da Ricercare"));
    DT_[2]->setParent(Frm_Periodo_);
    DT_[3]->setParent(Frm_Periodo_);
    DT_[2]->setToolTip(
        QStringLiteral("D = Data del giorno. Data di Inizio del periodo da Esaminare"));
    DT_[3]->setToolTip(
        QStringLiteral("D = Data del giorno. Data di Fine del periodo da esaminare"));
    Origine_Sel_ = new QComboBox(Frm_Periodo_);
    Origine_Sel_->setObjectName(QStringLiteral("Origine_Sel"));
    Categ_Sel_ = new QComboBox(Frm_Periodo_);
    Categ_Sel_->setObjectName(QStringLiteral("Categ_Sel"));
    Lb_O_ = etichettaNominata(QStringLiteral("Lb_O"), QStringLiteral("Orig."), Frm_Periodo_);
    Lb_C_ = etichettaNominata(QStringLiteral("Lb_C"), QStringLiteral("Cat."), Frm_Periodo_);
    Elabora_ = pulsanteElabora(Frm_Periodo_);
    gp->addWidget(
        etichettaNominata(QStringLiteral("Lb_Dep"), QStringLiteral("Deposito"), Frm_Periodo_), 0,
        0);
    gp->addWidget(Cod_Dep_, 0, 1);
    gp->addWidget(Des_Dep_, 0, 2);
    gp->addWidget(
        etichettaNominata(QStringLiteral("Lb_Anno"), QStringLiteral("Anno"), Frm_Periodo_), 0, 3);
    gp->addWidget(Anno_Sel_, 0, 4);
    gp->addWidget(etichettaNominata(QStringLiteral("Lb_Dal"), QStringLiteral("Dal"), Frm_Periodo_),
                  1, 0);
    gp->addWidget(DT_[2], 1, 1);
    gp->addWidget(etichettaNominata(QStringLiteral("Lb_Al"), QStringLiteral("Al"), Frm_Periodo_), 1,
                  2);
    gp->addWidget(DT_[3], 1, 3);
    gp->addWidget(
        etichettaNominata(QStringLiteral("Lb_CF"), QStringLiteral("Cli/For"), Frm_Periodo_), 2, 0);
    gp->addWidget(Cod_CF_, 2, 1);
    gp->addWidget(Ra_Soc_, 2, 2, 1, 3);
    gp->addWidget(Lb_O_, 3, 0);
    gp->addWidget(Origine_Sel_, 3, 1, 1, 2);
    gp->addWidget(Lb_C_, 3, 3);
    gp->addWidget(Categ_Sel_, 3, 4);
    gp->addWidget(Elabora_, 4, 4);
    return Frm_Periodo_;
}

// Builds the movement list, the total and the drawing of the vessel. The heading starts with the
// wine text; caricaParametriOlio replaces it when the window works on oil.
QGroupBox* Q_TB_REC::costruisciContenuto() {
    Frm_Mov_ = new QGroupBox(QStringLiteral("Contenuto del Recipiente"), this);
    Frm_Mov_->setObjectName(QStringLiteral("Frm_Mov"));
    auto* gm = new QGridLayout(Frm_Mov_);
    Lb_Cnt_ = etichettaNominata(QStringLiteral("Lb_Cnt"), kIntestazioneVino, Frm_Mov_);
    List_Mov_ = new QListWidget(Frm_Mov_);
    List_Mov_->setObjectName(QStringLiteral("List_Mov"));
    List_Mov_->setToolTip(
        QStringLiteral("Con un Click si Visualizza il dettaglio del movimento di magazzino"));
    // The rows are columns made of characters, so they line up with one another and with the
    // heading only in a fixed-pitch font.
    List_Mov_->setFont(caratterePassoFisso());
    intestazioneLista(*Lb_Cnt_, *List_Mov_);
    Tot_LT_ = etichettaNominata(QStringLiteral("Tot_LT"), QString(), Frm_Mov_);
    Um_C_ = etichettaNominata(QStringLiteral("Um_C"), QStringLiteral("LT"), Frm_Mov_);
    Frm_bt_ = new QGroupBox(Frm_Mov_);
    Frm_bt_->setObjectName(QStringLiteral("Frm_bt"));
    auto* gb = new QVBoxLayout(Frm_bt_);
    Rec_Vuo_ = new SerbatoioVaso(0, Frm_bt_);
    Rec_Vuo_->setObjectName(QStringLiteral("Rec_Vuo"));
    Rec_Vuo_->copertura()->setObjectName(QStringLiteral("Rec_Pie"));
    Rec_Vuo_->copertura()->setToolTip(QStringLiteral("Rappresentazione Grafica del contenitore"));
    gb->addWidget(Rec_Vuo_);
    gm->addWidget(Lb_Cnt_, 0, 0, 1, 3);
    gm->addWidget(List_Mov_, 1, 0, 1, 3);
    gm->addWidget(Tot_LT_, 2, 1);
    gm->addWidget(Um_C_, 2, 2);
    gm->addWidget(Frm_bt_, 0, 3, 3, 1);
    return Frm_Mov_;
}

QHBoxLayout* Q_TB_REC::costruisciPulsanti() {
    auto* pulsanti = new QHBoxLayout;
    const auto nuovo = [this](const char* nome, const char* testo) {
        return pulsanteNonPredefinito(QString::fromUtf8(nome), QString::fromUtf8(testo), {}, this);
    };
    Salva_ = nuovo("Salva", "&Salva");
    Rimuovi_ = nuovo("Rimuovi", "&Cancella");
    Stampa_ = nuovo("Stampa", "&Stampa ");
    Rip_Sal_ = nuovo("Rip_Sal", "&Ripresa Saldi");
    Genera_ = nuovo("Genera", "&Genera File");
    Help_ = pulsanteNonPredefinito(QStringLiteral("Help"), QStringLiteral("?"),
                                   QStringLiteral("Visualizza il manuale della procedura"), this);
    CmdExit_ = nuovo("CmdExit", "&Fine Lavoro");
    for (QPushButton* b : {Salva_, Rimuovi_, Stampa_, Rip_Sal_, Genera_, Help_, CmdExit_})
        pulsanti->addWidget(b);
    return pulsanti;
}

// Attaches the F6 lists to the code fields. A chosen line has the form "code | description", so
// the code is the part before the first bar, trimmed. Each choice also clears silenzioso_, since
// the user is now working in the window.
void Q_TB_REC::collegaListe() {
    // The vessel list needs the work type in its request; the callback fills it in when the list
    // is opened.
    auto* f6Rec = TastoF6::installa(Cod_Rec_, kListaRecipienti, apriLista_,
                                    [this](RichiestaLista& r) { r.Tipo_Lavoro = tipoLavoro_; });
    f6Rec->collegaEtichetta(Label1_);
    connect(f6Rec, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        silenzioso_ = false;
        const QString codice = linea.section(u'|', 0, 0).trimmed();
        Cod_Rec_->setText(codice);
        // Setting the text alone doesn't load anything, so the choice loads the vessel here. The
        // code field stays enabled until it loses the focus and Cod_Rec_LostFocus locks it.
        Visualizza_Cod_Rec(codice);
    });
    auto* f6Ori =
        TastoF6::installa(Cod_Origine_, olio_ ? kListaOrigini : kListaCategorieVino, apriLista_);
    f6Ori->collegaEtichetta(Lb_Origine_);
    connect(f6Ori, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        silenzioso_ = false;
        Cod_Origine_->setText(linea.section(u'|', 0, 0).trimmed());
    });
    auto* f6For = TastoF6::installa(Cod_Fornitore_, kListaFornitori, apriLista_);
    f6For->collegaEtichetta(Label12_);
    connect(f6For, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        silenzioso_ = false;
        Cod_Fornitore_->setText(linea.section(u'|', 0, 0).trimmed());
        // Skips the bar and the blank after it: in "000123 | Alfa" the bar is at 7, so the text
        // from 9 on, "Alfa", is the description.
        Des_Fornit_->setText(linea.mid(linea.indexOf(u'|') + 2));
    });
    auto* f6Dep = TastoF6::installa(Cod_Dep_, kListaDepositi, apriLista_);
    connect(f6Dep, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        silenzioso_ = false;
        Cod_Dep_->setText(linea.section(u'|', 0, 0).trimmed());
    });
    auto* f6CF = TastoF6::installa(Cod_CF_, kListaAnagrafiche, apriLista_);
    connect(f6CF, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        silenzioso_ = false;
        Cod_CF_->setText(linea.section(u'|', 0, 0).trimmed());
    });
}

void Q_TB_REC::collegaPulsanti() {
    // The signal also fires when the program changes the selection, so Visualizza_Cod_Rec and
    // Pulisci_Campi_Recipiente run Tp_Silos_Cambia as well whenever their setCurrentIndex changes
    // the entry.
    connect(Tp_Silos_, &QComboBox::currentIndexChanged, this, [this] { Tp_Silos_Cambia(); });
    connect(Salva_, &QPushButton::clicked, this, [this] { Salva_Click(); });
    connect(Rimuovi_, &QPushButton::clicked, this, [this] { Rimuovi_Click(); });
    connect(Stampa_, &QPushButton::clicked, this, [this] { Lista_Click(Stm_Txt::kModoLista); });
    // For wine the carry-over of balances is refused unless the cellar parameters make the vessel
    // compulsory on cellar operations; for oil the check is skipped and the list window opens at
    // once.
    connect(Rip_Sal_, &QPushButton::clicked, this, [this] {
        if (!olio_) {
            ContestoSuite cs = contestoSuite(host());
            const auto cantina = leggiParametriCantinaVino(cs);
            if (cantina.esito == Esito::kErroreDb)
                riporta(cs, cantina.fallimento);
            if (!cantina.valore.obbligoBotte) {
                messaggio(QStringLiteral("Non è possibile la ripresa Saldi in assenza "
                                         "dell'Obbligo delle Cisterne sulle operazioni di "
                                         "Cantina."));
                return;
            }
        }
        Lista_Click(Stm_Txt::kModoRipresaSaldi);
    });
    connect(Genera_, &QPushButton::clicked, this, [this] { Lista_Click(Stm_Txt::kModoUpLoad); });
    connect(Elabora_, &QPushButton::clicked, this, [this] { Elabora_Click(); });
    connect(CmdExit_, &QPushButton::clicked, this, &QDialog::accept);
    connect(Help_, &QPushButton::clicked, this,
            [this] { Leggi_Manuale(contesto_.stato(), QStringLiteral("Q_TB_REC.pdf")); });
    connect(List_Mov_, &QListWidget::itemClicked, this, [this] { List_Mov_Click(); });
}

// Sets the defaults of the work type, then follows one of two paths: without a request it proposes
// the latest stock year, with one it takes the values of the request and may show its vessel at
// once. It runs after costruisci, with the signals already connected.
void Q_TB_REC::Form_Load() {
    // While this is set Cod_Dep_LostFocus returns at once, so that a focus change during loading
    // doesn't check a warehouse code that may still be replaced.
    Caricamento_In_Corso_ = true;
    const ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    Ultima_riga_->setText(contesto_.stato().Testo_Azienda);
    Tp_Silos_->setCurrentIndex(0);
    Tp_Bevanda_->setCurrentIndex(std::max(0, indiceBevanda(tipoLavoro_)));
    Cod_Dep_->setText(QStringLiteral("000"));
    // The shared parameters are emptied before caricaParametriOlio writes the oil density into
    // them; the other way round the density would be lost.
    contesto_.parametriCondivisi().svuota();
    Tp_Recipiente_->addItems(vociTipoRecipiente(olio_));
    Tp_Recipiente_->setCurrentIndex(1);
    Lb_Tipo_->setVisible(false);
    Des_Tab_[4]->setVisible(false);

    Rec_Vuo_->impostaColoreVuoto(coloreVuotoVaso(olio_));

    if (!olio_) {
        Genera_->setVisible(false);
        Lb_TpSilos_->setVisible(false);
        Tp_Silos_->setVisible(false);
        Lb_Origine_->setText(QStringLiteral("Cat.Vino"));
        Cod_Origine_->setToolTip(QStringLiteral("Codice della Categoria del Vino Contenuto nel "
                                                "Vaso vinario.(F6=Lista Categorie)."));
        // Origin and category filters exist only for oil. They are hidden here, and
        // Elabora_movimenti passes -1 for both positions when working on wine.
        for (QWidget* w : std::initializer_list<QWidget*>{Origine_Sel_, Categ_Sel_, Lb_O_, Lb_C_})
            w->setVisible(false);
        const auto vino = leggiParametriArticoliVino(cs);
        if (vino.esito == Esito::kErroreDb)
            riporta(cs, vino.fallimento);
        for (int i = 0; i < 4; ++i)
            Gruppi_Merce_[i] = vino.valore.gruppiMerce[static_cast<size_t>(i)];
    } else {
        Label11_->setText(QStringLiteral("Tipologia Silos"));
        Lb_Capacita_->setText(QStringLiteral("Capacità KG"));
        Um_C_->setText(QStringLiteral("Kg"));
        Cod_Origine_->setToolTip(QStringLiteral("Codice dell'Origine dell'Olio contenuto nel "
                                                "Recipiente (F6=Lista Origini)"));
        caricaSelezioniOlio(*Origine_Sel_, *Categ_Sel_);
        caricaParametriOlio(cs);
        riporta(cs, Crea_Tabelle_Olio(cs).fallimenti);
    }
    // The full height is the scale for the drawing and must be stored before a requested vessel is
    // shown below, because Elabora_movimenti passes it to disegnoContenuto.
    Altezza_Rec_Pie_ = Rec_Vuo_->altezzaPiena();

    // The year's state is kept as well as its number, and Assegna_Date_Periodo turns state and
    // limits into the period shown and the one scanned.
    if (!richiesta_) {
        const EsercizioMagazzino esercizio = ultimoEsercizioMagazzino(h);
        riporta(h, esercizio.fallimenti);
        Anno_Sel_->setText(QString::number(esercizio.anno));
        Stato_Esercizio_Mag_ = esercizio.stato.valore;
        Assegna_Date_Periodo(esercizio.stato.trovato(), esercizio.stato.valore, esercizio.inizio,
                             esercizio.fine);
    } else {
        CmdExit_->setText(QStringLiteral("&Ritorno"));
        // In a window opened to answer a request the functions that lead to the list window are
        // disabled, and the closing button reads as a return.
        for (QPushButton* b : {Stampa_, Rip_Sal_, Genera_})
            b->setEnabled(false);
        // A request can carry a vessel, a period or both. With a period, its dates must be in
        // place before the vessel is shown, since showing it scans the movements at once. Without
        // one the year is emptied and the date fields keep the mask.
        if (!richiesta_->codice.isEmpty() || richiesta_->conPeriodo()) {
            if (richiesta_->conPeriodo()) {
                Anno_Sel_->setText(richiesta_->anno);
                DT_[2]->setText(dataMostrata(richiesta_->dataInizio));
                DT_[3]->setText(dataMostrata(richiesta_->dataFine));
                Cod_Dep_->setText(richiesta_->deposito);
                if (olio_) {
                    Origine_Sel_->setCurrentIndex(richiesta_->posizioneOrigine);
                    Categ_Sel_->setCurrentIndex(richiesta_->posizioneCategoria);
                }
                Data_Inizio_Elab_ = dataRovesciata(DT_[2]->text());
                Data_Fine_Elab_ = dataRovesciata(DT_[3]->text());
            } else {
                Anno_Sel_->clear();
            }
            // The field has to hold the code before Visualizza_Cod_Rec is called: that method
            // reads the record by its argument, but Elabora_movimenti, which it calls, takes the
            // code from the field.
            Cod_Rec_->setText(richiesta_->codice);
            if (!richiesta_->codice.isEmpty())
                Visualizza_Cod_Rec(richiesta_->codice);
        }
        // The focus starts on the return button, and Tab goes from there to the vessel code, so a
        // user who only wants to look can close at once.
        setTabOrder(CmdExit_, Cod_Rec_);
        CmdExit_->setFocus();
    }
    // Filters, contents and deletion make sense only for a stored vessel. They stay disabled until
    // Visualizza_Cod_Rec finds one, which may already have happened through the request.
    if (!Recipiente_Esistente_) {
        Frm_Periodo_->setEnabled(false);
        Frm_Mov_->setEnabled(false);
        Rimuovi_->setEnabled(false);
    }
    // Done at the end because the warehouse code can come from the default "000", from the oil
    // parameters or from the request.
    mostraDescrizioneDeposito();
    Caricamento_In_Corso_ = false;
}

// Reads the oil settings from three parameter records. A failed read is reported and loading goes
// on, with the fields concerned left as they were.
void Q_TB_REC::caricaParametriOlio(ContestoSuite& cs) {
    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    // densita013 takes the density returned with record 013 and is then dropped, so that the
    // shared density comes from kRecordOlio alone.
    VettoreParametri v013{};
    QString densita013;
    if (const auto letto = Leggi_XX_PAR_REGLUTEM(cs, QStringLiteral("013"), v013, densita013);
        letto.errore())
        riporta(cs, letto.fallimento);
    Tipo_Doc_Scarico_Contestuale_ = v013[0].trimmed();

    VettoreParametri v009{};
    Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(cs, kRecordOlio, v009, condivisi.Densita_Olio);
    if (letto.errore())
        riporta(cs, letto.fallimento);
    // When the record doesn't exist an empty one is created and read again. The second read
    // depends on the value riporta returns for the outcome of the creation, so a failed creation
    // is reported rather than read over.
    if (letto.esito == Esito::kNonTrovato &&
        riporta(cs, Fallimento::seErrore(kRoutineCreaRecVuoto, Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                                   cs.azienda, kRecordOlio)))) {
        letto = Leggi_XX_PAR_REGLUTEM(cs, kRecordOlio, v009, condivisi.Densita_Olio);
        if (letto.errore())
            riporta(cs, letto.fallimento);
    }
    if (letto.trovato()) {
        // Four group codes of three characters share one text: "010020030040" gives "010", "020",
        // "030" and "040". A shorter text leaves the remaining groups empty. The second one, index
        // 1, is the bulk subgroup of the scan.
        for (int i = 0; i < 4; ++i)
            Gruppi_Merce_[i] = v009[2].mid(3 * i, 3).trimmed();
        Data_Saldi_Salvati_ = v009[3].left(10).trimmed();
        // The fifth and sixth characters are switches, and any digit but 0 turns them on. A
        // missing or non-numeric character converts to 0 and so means off.
        Saldi_In_Kg_ = v009[6].mid(4, 1).toInt() != 0;
        Mostra_Lotti_ = v009[6].mid(5, 1).toInt() != 0;
    }
    Lb_Cnt_->setText(Mostra_Lotti_ ? kIntestazioneLotti : kIntestazioneOlio);

    VettoreParametri v012{};
    if (const auto letto = Leggi_XX_PAR_EXPORT(cs, QStringLiteral("012"), v012); letto.errore())
        riporta(cs, letto.fallimento);
    // The first three characters are the proposed warehouse; if blank, "000" is proposed. A
    // request with a period overwrites it later in Form_Load.
    const QString deposito = v012[3].left(3).trimmed();
    Cod_Dep_->setText(deposito.isEmpty() ? QStringLiteral("000") : deposito);
}

// Sets the visible dates and the stored ones together, so the scan uses what the user sees.
void Q_TB_REC::Assegna_Date_Periodo(bool trovato, const QString& stato, const QString& inizio,
                                    const QString& fine) {
    // For a year in state "N" the period starts one year earlier, so that it also covers the year
    // before: "01/01/2026" keeps "01/01/" and becomes "01/01/2025". The length check ensures that
    // the last four characters are the year. The end date isn't moved.
    if (stato == QLatin1String("N") && trovato && inizio.size() == 10)
        DT_[2]->setText(inizio.left(6) + QString::number(inizio.right(4).toInt() - 1));
    else
        DT_[2]->setText(dataMostrata(inizio));
    DT_[3]->setText(dataMostrata(fine));
    Data_Inizio_Elab_ = dataRovesciata(DT_[2]->text());
    Data_Fine_Elab_ = dataRovesciata(DT_[3]->text());
}

// Shows the name of the warehouse without the checks of Cod_Dep_LostFocus, which would give
// messages and move the focus. The code for all warehouses has no record to read and gets a fixed
// text.
void Q_TB_REC::mostraDescrizioneDeposito() {
    const QString codice = Cod_Dep_->text().trimmed();
    if (codice == kTuttiIDepositi) {
        Des_Dep_->setText(QStringLiteral("Tutti"));
        return;
    }
    const auto descrizione = Leggi_MG_DEPOSITI(host(), 1, codice);
    if (descrizione.errore())
        riporta(host(), descrizione.fallimento);
    Des_Dep_->setText(descrizione.valore);
}

// Reads the oil origin or the wine category depending on the work type. A blank or unknown code
// and a failed read all give an empty text, the last one after being reported, so callers can show
// the result directly.
QString Q_TB_REC::descrizioneOrigine(const QString& codice) {
    if (codice.trimmed().isEmpty())
        return {};
    ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    QString descrizione;
    if (olio_) {
        const auto letta = Leggi_XX_TAB_ORIGINE(cs, codice.trimmed(), 1, descrizione);
        if (letta.errore())
            riporta(cs, letta.fallimento);
        if (!letta.trovato())
            return {};
        return descrizione;
    }
    QString obsoleto;
    QString predefinita;
    const auto categoria =
        Leggi_XX_TAB_CATVINO_DES(cs, codice.trimmed(), descrizione, obsoleto, predefinita);
    if (categoria.errore())
        riporta(cs, categoria.fallimento);
    if (!categoria.trovato())
        return {};
    return descrizione;
}

// The flag is needed because the name alone doesn't tell: an outcome that is neither kNonTrovato
// nor an error counts as found, even if the name is empty.
QString Q_TB_REC::ragioneSociale(const QString& codice, bool& trovata) {
    const Lettura<QVariant> nome = Leggi_CA_ANAGRAFICHE(host(), codice, 1);
    if (nome.errore())
        riporta(host(), nome.fallimento);
    trovata = nome.esito != Esito::kNonTrovato && !nome.errore();
    return nome.valore.toString();
}

// Reads the vessel and fills the window with it. When it isn't found the method returns false and
// leaves the fields alone, so data typed for a new vessel survives; disabling the groups is then
// up to the caller.
bool Q_TB_REC::Visualizza_Cod_Rec(const QString& codice) {
    ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    RecordRecipiente r;
    const auto letto = Leggi_Leggi_XX_TAB_RECIPIENTI(cs, codice, r);
    if (letto.errore())
        riporta(cs, letto.fallimento);
    if (!letto.trovato())
        return false;
    // From here Salva_Click tells the write that the record already exists. Cod_Rec_LostFocus
    // resets the flag before each new lookup.
    Recipiente_Esistente_ = true;
    Frm_Periodo_->setEnabled(true);
    Frm_Mov_->setEnabled(true);
    Rimuovi_->setEnabled(true);
    Frm_bt_->setTitle(codice);
    DT_[0]->setText(dataMostrata(r.Obs_Rec));
    DT_[1]->setText(dataMostrata(r.Dat_Rec));
    Des_Tab_[0]->setText(r.Des_Rec);
    Des_Tab_[1]->setText(r.Ubi_Rec);
    Des_Tab_[2]->setText(r.NDoc_Rec);
    Des_Tab_[3]->setText(r.Nota_Rec);
    Capacita_->setText(r.Qta_Rec);
    Tp_Recipiente_->setCurrentIndex(indiceTipoRecipiente(olio_, r.Tip_Rec));
    const int silos = indiceSilos(r.Clib1_Rec);
    // A change of entry runs Tp_Silos_Cambia, which can empty the number, so the number is written
    // only afterwards. If the entry is unchanged no signal comes, which is why the visibility is
    // set explicitly below.
    Tp_Silos_->setCurrentIndex(silos);
    if (silos < 1) {
        Des_Tab_[4]->clear();
        Des_Tab_[4]->setVisible(false);
        Lb_Tipo_->setVisible(false);
    } else {
        Des_Tab_[4]->setVisible(true);
        Lb_Tipo_->setVisible(true);
        Des_Tab_[4]->setText(numeroSilos(r.Clib1_Rec));
    }
    Tp_Bevanda_->setCurrentIndex(indiceBevanda(r.Con_Rec));
    Cod_Fornitore_->setText(r.For_Rec);
    Id_Cantina_->setText(r.Id_Cantina);
    Cod_Origine_->setText(r.Ori_Olio_Rec);
    Des_Origine_->setText(descrizioneOrigine(r.Ori_Olio_Rec));
    bool trovata = false;
    // Without a supplier code there is nothing to look up. If the supplier isn't found its name is
    // emptied but the stored code stays in the field, unlike in Cod_Fornitore_LostFocus, which
    // removes it.
    const QString nome = r.For_Rec.isEmpty() ? QString() : ragioneSociale(r.For_Rec, trovata);
    Des_Fornit_->setText(trovata ? nome : QString());
    // Comes last because the scan reads the code and the capacity from their fields. The argument
    // is the balance saved in the record, which is used only if its date suits the period.
    Elabora_movimenti(r.Clib2_Rec);
    return true;
}

// Empties the vessel's data and contents but not its code, nor the flag Recipiente_Esistente_ or
// the lock on the code field; callers look after those. The period keeps its values and is only
// disabled.
void Q_TB_REC::Pulisci_Campi_Recipiente() {
    DT_[0]->setText(kMascheraDataVuota);
    DT_[1]->setText(kMascheraDataVuota);
    for (QLineEdit* c : Des_Tab_)
        c->clear();
    Capacita_->clear();
    // No material is selected after this, so currentText() is empty until the user chooses one or
    // a vessel is shown.
    Tp_Recipiente_->setCurrentIndex(-1);
    Tp_Silos_->setCurrentIndex(0);
    Cod_Fornitore_->clear();
    Des_Fornit_->clear();
    Id_Cantina_->clear();
    Cod_Origine_->clear();
    Des_Origine_->clear();
    List_Mov_->clear();
    Tot_LT_->clear();
    Rec_Vuo_->svuota();
    Frm_Periodo_->setEnabled(false);
    Frm_Mov_->setEnabled(false);
}

// Handles the arrow keys on the vessel code and the focus-outs of the watched fields. Only the
// arrows are consumed; a focus-out is always passed on, so the widget still does its own part.
bool Q_TB_REC::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && oggetto == Cod_Rec_) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Down || tasto == Qt::Key_Up) {
            Cod_Rec_Scorri(tasto == Qt::Key_Down);
            return true;
        }
    }
    // Handlers open messages and move the focus, which raises further focus-outs. With gestendo_
    // set these don't start a second handler inside the first.
    if (evento->type() != QEvent::FocusOut || gestendo_)
        return QDialog::eventFilter(oggetto, evento);
    const auto* uscita = static_cast<QFocusEvent*>(evento);
    // Going to another window or opening a popup, such as a drop-down list, isn't leaving the
    // field: the user comes back to it, so nothing is checked yet.
    if (uscita->reason() == Qt::ActiveWindowFocusReason || uscita->reason() == Qt::PopupFocusReason)
        return QDialog::eventFilter(oggetto, evento);
    gestendo_ = true;
    if (oggetto == Cod_Rec_)
        Cod_Rec_LostFocus();
    else if (oggetto == Capacita_)
        Capacita_LostFocus();
    else if (oggetto == Cod_Fornitore_)
        Cod_Fornitore_LostFocus();
    else if (oggetto == Cod_Origine_)
        Cod_Origine_LostFocus();
    else if (oggetto == Anno_Sel_)
        Anno_Sel_LostFocus();
    else if (oggetto == Cod_Dep_)
        Cod_Dep_LostFocus();
    else if (oggetto == Cod_CF_)
        Cod_CF_LostFocus();
    else if (oggetto == DT_[2] || oggetto == DT_[3])
        Periodo_LostFocus(static_cast<QLineEdit*>(oggetto));
    else if (oggetto == DT_[0] || oggetto == DT_[1])
        Data_LostFocus(static_cast<QLineEdit*>(oggetto));
    else if (oggetto == Tp_Silos_)
        Tp_Silos_Cambia();
    gestendo_ = false;
    return QDialog::eventFilter(oggetto, evento);
}

// Decides whether the code means a stored vessel or a new one. The flag is dropped first, so that
// an empty code can't keep the result of an earlier lookup.
void Q_TB_REC::Cod_Rec_LostFocus() {
    Recipiente_Esistente_ = false;
    Cod_Rec_->setText(Cod_Rec_->text().trimmed());
    if (Cod_Rec_->text().isEmpty()) {
        Pulisci_Campi_Recipiente();
        return;
    }
    // The field takes the normalized code before the lookup, so that reading, scanning and saving
    // all use the same text.
    const CodiceRecipiente c = normalizzaCodice(Cod_Rec_->text());
    Cod_Rec_->setText(c.codice);
    if (!c.avviso.isEmpty())
        messaggio(c.avviso);
    if (Visualizza_Cod_Rec(c.codice)) {
        // The code is locked while its record is on screen, so the data can't be saved under
        // another code. Saving, deleting and opening the list window unlock it again.
        Cod_Rec_->setEnabled(false);
    } else {
        // A code that isn't found is a new vessel: it can be typed in and saved, but has no
        // movements to show and nothing to delete.
        Recipiente_Esistente_ = false;
        Rimuovi_->setEnabled(false);
        Frm_Periodo_->setEnabled(false);
        Frm_Mov_->setEnabled(false);
    }
}

// Moves to the vessel after or before the one in the field, within the same work type. At either
// end of the list no neighbour is found and the window stays as it is.
void Q_TB_REC::Cod_Rec_Scorri(bool avanti) {
    ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    const Lettura<QString> codice =
        recipienteVicino(cs, tipoLavoro_, Cod_Rec_->text().trimmed(),
                         avanti ? Verso::Successivo : Verso::Precedente);
    if (codice.errore())
        riporta(cs, codice.fallimento);
    if (!codice.trovato())
        return;
    // Without this a focus-out raised while the vessel loads could run Cod_Rec_LostFocus, which
    // would lock the code field and stop the scrolling.
    gestendo_ = true;
    Cod_Rec_->setText(codice.valore);
    Visualizza_Cod_Rec(codice.valore);
    Cod_Rec_->setFocus();
    gestendo_ = false;
}

void Q_TB_REC::Capacita_LostFocus() {
    // Noted before the text is replaced by the result of capacitaUscita, because afterwards a
    // blank entry might no longer look blank. A blank one gets no tooltip worked out from the
    // density.
    const bool vuota = Capacita_->text().trimmed().isEmpty();
    Capacita_->setText(capacitaUscita(Capacita_->text()));
    if (vuota)
        return;
    if (olio_)
        Capacita_->setToolTip(suggerimentoCapacitaOlio(
            Capacita_->text(), contesto_.parametriCondivisi().Densita_Olio));
}

// An unknown supplier is removed together with its name, without a message, so only a code that
// was found, or none, remains in the field.
void Q_TB_REC::Cod_Fornitore_LostFocus() {
    const QString codice = codiceFornitore(Cod_Fornitore_->text());
    Cod_Fornitore_->setText(codice);
    if (codice.isEmpty()) {
        Des_Fornit_->clear();
        return;
    }
    bool trovata = false;
    const QString nome = ragioneSociale(codice, trovata);
    if (trovata) {
        Des_Fornit_->setText(nome);
    } else {
        Des_Fornit_->clear();
        Cod_Fornitore_->clear();
    }
}

void Q_TB_REC::Cod_Origine_LostFocus() {
    Cod_Origine_->setText(Cod_Origine_->text().trimmed());
    Des_Origine_->setText(descrizioneOrigine(Cod_Origine_->text()));
}

// The first character of the entry is the type number: an entry beginning with "2" gives 2, one
// without a leading digit gives 0. etichettaNumeroSilos returns the label for that type, empty if
// the type has no number.
void Q_TB_REC::Tp_Silos_Cambia() {
    const QString testo = etichettaNumeroSilos(Tp_Silos_->currentText().left(1).toInt());
    if (testo.isEmpty()) {
        Lb_Tipo_->setVisible(false);
        // The number is emptied as well as hidden, since Salva_Click passes the field to Clib1_Rec
        // whether it can be seen or not.
        Des_Tab_[4]->clear();
        Des_Tab_[4]->setVisible(false);
        return;
    }
    Lb_Tipo_->setText(testo);
    Lb_Tipo_->setVisible(true);
    Des_Tab_[4]->setVisible(true);
}

// Looks up the stock year and takes over its limits as the period. The movements aren't scanned
// again here; that waits for Elabora_Click.
void Q_TB_REC::Anno_Sel_LostFocus() {
    const QString testo = Anno_Sel_->text().trimmed();
    // A year such as 26 or 1999 sends the focus back without a message. An empty field passes and
    // is looked up as 0. The field takes at most 4 characters, so the largest value, 9999, fits
    // the qint16 used below.
    if (!testo.isEmpty() && testo.toInt() < 2000) {
        Anno_Sel_->setFocus();
        return;
    }
    QString inizio;
    QString fine;
    const Lettura<QString> stato = Leggi_CA_ATTIVITA_CONT(
        host(), 2, QStringLiteral("01"), static_cast<qint16>(testo.toInt()), inizio, fine);
    if (stato.errore())
        riporta(host(), stato.fallimento);
    if (stato.trovato()) {
        Stato_Esercizio_Mag_ = stato.valore;
        Assegna_Date_Periodo(true, stato.valore, inizio, fine);
        return;
    }
    messaggio(QStringLiteral("L'esercizio Selezionato non esiste su q/.Impossibile proseguire"));
    Anno_Sel_->setFocus();
}

// Accepts the code for all warehouses without a read, puts "000" back when the field is left empty
// and empties it when the code has no record; in the last two cases the focus returns to the
// field.
void Q_TB_REC::Cod_Dep_LostFocus() {
    if (Caricamento_In_Corso_)
        return;
    const QString codice = Cod_Dep_->text().trimmed();
    Cod_Dep_->setText(codice);
    if (codice == kTuttiIDepositi) {
        Des_Dep_->setText(QStringLiteral("Tutti"));
        return;
    }
    if (codice.isEmpty()) {
        messaggio(QStringLiteral("Il Deposito è obbligatorio."));
        Des_Dep_->clear();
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

// Accepts either a code or the beginning of a search by name. An empty field removes the filter,
// because Elabora_movimenti passes its text on as soloCliFor.
void Q_TB_REC::Cod_CF_LostFocus() {
    QString codice = Cod_CF_->text().trimmed();
    Cod_CF_->setText(codice);
    if (codice.isEmpty()) {
        Ra_Soc_->clear();
        return;
    }
    silenzioso_ = false;
    // The text may become the filter of a search, where the apostrophe isn't allowed, so it is
    // refused before the list is opened.
    if (codice.contains(u'\'')) {
        contesto_.stato().dialoghi.critico(
            QStringLiteral("Il carattere <'> non è ammesso nelle stringhe di ricerca."));
        Cod_CF_->clear();
        return;
    }
    // Text that doesn't start with a number other than zero is taken as a name and opens the list
    // filtered by it. The field is emptied first, so closing the list without a choice leaves
    // neither code nor name.
    if (ValoriHost::numeroIniziale(codice) == 0) {
        RichiestaLista r;
        r.Tipo_Lista = kListaAnagraficheNome;
        r.Filtro_Lista = codice;
        r.Tipo_Lavoro = tipoLavoro_;
        Cod_CF_->clear();
        const QString linea = apriLista_(r, this);
        if (linea.isEmpty()) {
            Ra_Soc_->clear();
            return;
        }
        // Takes the code up to the blank before the bar: in "000123 | Alfa" the bar is at 7, so
        // six characters remain. The lower limit of 0 covers a line without a bar, where indexOf
        // gives -1.
        codice = linea.left(std::max<qsizetype>(0, linea.indexOf(u'|') - 1));
        Cod_CF_->setText(codice);
    } else {
        // Codes are looked up with six digits, so "42" becomes "000042".
        codice = (QStringLiteral("000000") + codice).right(6);
        Cod_CF_->setText(codice);
    }
    bool trovata = false;
    const QString nome = ragioneSociale(codice, trovata);
    if (trovata) {
        Ra_Soc_->setText(nome);
        return;
    }
    messaggio(QStringLiteral("L'anagrafica indicato non esiste."));
    Cod_CF_->setFocus();
}

// Completes a date typed without leading zeros: "5/3/2026" becomes "05/03/2026". Text that isn't a
// valid date, the empty mask included, stays as it is.
void Q_TB_REC::Data_LostFocus(QLineEdit* campo) {
    const QDate d = QDate::fromString(campo->text().trimmed(), QStringLiteral("d/M/yyyy"));
    if (d.isValid())
        campo->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
}

// Brings the stored period into line with the two date fields. As long as one of them shows the
// empty mask, the stored period keeps its earlier values.
void Q_TB_REC::Periodo_LostFocus(QLineEdit* campo) {
    Data_LostFocus(campo);
    if (DT_[2]->text() == kMascheraDataVuota || DT_[3]->text() == kMascheraDataVuota)
        return;
    Data_Inizio_Elab_ = dataRovesciata(DT_[2]->text());
    Data_Fine_Elab_ = dataRovesciata(DT_[3]->text());
    // The comparison needs the reversed texts: as dd/mm/yyyy "10/01/2026" would sort after
    // "05/02/2026" although it is earlier. Equal dates are accepted, so a period can be a single
    // day.
    if (Data_Fine_Elab_ < Data_Inizio_Elab_) {
        QApplication::beep();
        messaggio(QStringLiteral(
            "La Data di Fine del periodo deve essere superiore alla data di Inizio periodo"));
        DT_[2]->setFocus();
    }
}

// Checks the input, writes the record and clears the window for the next vessel.
// Recipiente_Esistente_ tells the write whether the record was found by the last lookup.
void Q_TB_REC::Salva_Click() {
    const auto rifiuto =
        Controlla_Salva_Recipiente(Cod_Rec_->text(), Des_Tab_[0]->text(), Capacita_->text());
    if (rifiuto) {
        messaggio(rifiuto->messaggio);
        // Unlocked before the focus is moved, because a disabled field can't take it and the
        // rejected value may be the code itself.
        Cod_Rec_->setEnabled(true);
        switch (rifiuto->campo) {
        case CampoRecipiente::Codice:
            Cod_Rec_->setFocus();
            break;
        case CampoRecipiente::Descrizione:
            Des_Tab_[0]->setFocus();
            break;
        case CampoRecipiente::Capacita:
            Capacita_->setFocus();
            break;
        }
        return;
    }
    DatiRecipiente d;
    d.Cod_Rec = Cod_Rec_->text();
    d.Des_Rec = Des_Tab_[0]->text();
    d.Ubi_Rec = Des_Tab_[1]->text();
    d.Qta_Rec = Capacita_->text();
    d.Tip_Rec = codiceTipoRecipiente(Tp_Recipiente_->currentText());
    d.Con_Rec = codiceBevanda(Tp_Bevanda_->currentText());
    d.For_Rec = Cod_Fornitore_->text();
    d.Dat_Rec = DT_[1]->text();
    d.NDoc_Rec = Des_Tab_[2]->text();
    d.Nota_Rec = Des_Tab_[3]->text();
    d.Id_Cantina = Id_Cantina_->text();
    d.Obs_Rec = DT_[0]->text();
    // Type and number of the silo share one column; Visualizza_Cod_Rec takes them apart again with
    // indiceSilos and numeroSilos.
    d.Clib1_Rec = Clib1_Rec(Tp_Silos_->currentText(), Des_Tab_[4]->text());
    d.Ori_Olio_Rec = Cod_Origine_->text();
    ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    // An error converts to true here. The method then returns before anything is cleared, so the
    // user keeps the typed data and can try again.
    if (const DbError errore = Scrive_XX_TAB_RECIPIENTI(cs.azienda, Recipiente_Esistente_, d)) {
        riportaScritturaRecipiente(cs, d.Cod_Rec, errore);
        return;
    }
    Pulisci_Campi_Recipiente();
    Cod_Rec_->setEnabled(true);
    // If a watched field still has the focus, it loses it here without its handler running on the
    // data just cleared.
    gestendo_ = true;
    Cod_Rec_->setFocus();
    gestendo_ = false;
}

// Drops the vessel on screen before the list window opens, since that window can work on the same
// records. The mode counts only when the window is created.
void Q_TB_REC::Lista_Click(qint16 modo) {
    Pulisci_Campi_Recipiente();
    Recipiente_Esistente_ = false;
    Cod_Rec_->setEnabled(true);
    // A list window already open comes forward in its own mode.
    if (!Stm_Txt_) {
        Stm_Txt_ = new Stm_Txt(contesto_, modo, apriLista_, this);
        // Makes the child a window of its own instead of a part of the dialog, while the dialog
        // remains its parent and destroys it along with itself.
        Stm_Txt_->setWindowFlag(Qt::Window);
    }
    Stm_Txt_->show();
    Stm_Txt_->raise();
    Stm_Txt_->activateWindow();
}

// Deletes the vessel after a confirmation. When the deletion fails, the error is reported and the
// data stay on screen; in both cases the code field is unlocked and gets the focus.
void Q_TB_REC::Rimuovi_Click() {
    if (Cod_Rec_->text().isEmpty()) {
        Cod_Rec_->setEnabled(true);
        Cod_Rec_->setFocus();
        return;
    }
    if (!contesto_.stato().dialoghi.domandaSiNo(
            QStringLiteral("Confermi la cancellazione del Record ? "), Dialoghi::kTitoloPredefinito,
            Dialoghi::Icona::Nessuna, Dialoghi::Risposta::No))
        return;
    ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    const DbError errore = Delete_Su_XX_TAB_OLIO(cs.azienda, Cod_Rec_->text());
    if (!errore.ok())
        TestiSuite::riportaCancellazione(cs, kRoutineCancellazione, Cod_Rec_->text(), errore);
    Cod_Rec_->setEnabled(true);
    if (errore.ok())
        Pulisci_Campi_Recipiente();
    gestendo_ = true;
    Cod_Rec_->setFocus();
    gestendo_ = false;
}

// Scans again with the current filters. The saved balance is read afresh from the record, as the
// window doesn't keep it; without a record it counts as 0. The other fields on screen aren't
// reloaded, so unsaved changes remain.
void Q_TB_REC::Elabora_Click() {
    ContestoHost h = host();
    ContestoSuite cs = contestoSuite(h);
    RecordRecipiente r;
    const auto letto = Leggi_Leggi_XX_TAB_RECIPIENTI(cs, Cod_Rec_->text(), r);
    if (letto.errore())
        riporta(cs, letto.fallimento);
    const double saldo = letto.trovato() ? r.Clib2_Rec : 0;
    Elabora_movimenti(saldo);
}

// Scans the movements of the vessel in the code field and refreshes list, total, tooltips and
// drawing. Both showing a vessel and Elabora_Click end here, so the filters must be set and the
// stored period up to date before the call.
void Q_TB_REC::Elabora_movimenti(double saldoSalvato) {
    const CursoreAttesa attesa;
    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    RichiestaMovimentiRecipiente r;
    r.Cod_Rec = Cod_Rec_->text();
    r.dataInizio = Data_Inizio_Elab_;
    r.dataFine = Data_Fine_Elab_;
    // The code for all warehouses isn't a real one and must not be used as a filter, so r.deposito
    // then keeps its default.
    if (Cod_Dep_->text().trimmed() != kTuttiIDepositi)
        r.deposito = Cod_Dep_->text().trimmed();
    r.settore = olio_ ? 1 : 0;
    r.densitaOlio = condivisi.Densita_Olio;
    r.ordine = OrdineNelGiorno::MovimentoCrescente;
    r.soloCliFor = Cod_CF_->text().trimmed();
    r.posizioneOrigine = olio_ ? Origine_Sel_->currentIndex() : -1;
    r.posizioneCategoria = olio_ ? Categ_Sel_->currentIndex() : -1;
    r.sottogruppoSfuso = Gruppi_Merce_[1];
    r.lottoDiOgniRiga = Mostra_Lotti_;
    OpzioniListaContenuto opzioni;
    opzioni.vino = !olio_;
    opzioni.mostraLotti = Mostra_Lotti_;
    opzioni.codice = Cod_Rec_->text();
    // The saved balance replaces the movements before it only if its date fits the start of the
    // period. The scan gets it unrounded, so that no rounding enters the total; the list shows it
    // with two decimals.
    if (usaSaldoSalvato(Data_Saldi_Salvati_, Data_Inizio_Elab_)) {
        r.saldoIniziale = saldoSalvato;
        opzioni.saldoPrecedente = Arrotonda_Due_Decimali(saldoSalvato);
        opzioni.dataSaldi = Data_Saldi_Salvati_;
    }
    CacheLetture cache(host());
    const ScansioneRecipiente s = scansionaMovimentiRecipiente(cache, r);
    // Failures and notices are shown before the list is replaced, so the earlier rows remain
    // visible behind the messages.
    riporta(cache.contesto(), s.fallimenti);
    const ListaContenuto lista = costruisciListaContenuto(s, opzioni);
    for (const QString& avviso : lista.avvisi)
        messaggio(avviso);
    List_Mov_->clear();
    List_Mov_->addItems(lista.linee);

    // Density and capacity are written differently, the capacity field taking a decimal comma,
    // hence the two conversions. A text that can't be converted counts as 0.
    const double densita = ConversioniNumeriche::numeroDecimale(condivisi.Densita_Olio).value_or(0);
    const double capacita =
        ConversioniNumeriche::numeroItaliano(Capacita_->text().trimmed()).value_or(0);
    const TotaleMostrato t = totaleMostrato(s.totale, olio_, Saldi_In_Kg_, densita, capacita);
    Tot_LT_->setText(t.Tot_LT);
    Um_C_->setText(t.Um_C);
    Tot_LT_->setToolTip(t.tooltipTotale);
    // The capacity tooltip changes only when totaleMostrato supplies one; otherwise the one set
    // earlier stays.
    if (t.tooltipCapacita)
        Capacita_->setToolTip(*t.tooltipCapacita);
    // The drawing starts from the scan's own total, not from the text in Tot_LT_, which may be in
    // another unit. The capacity comes from the field, so a value not yet saved already counts.
    const DisegnoContenuto disegno =
        disegnoContenuto(s.totale, capacita, Altezza_Rec_Pie_, Cod_Rec_->text(), silenzioso_);
    Rec_Vuo_->impostaRiempimento(disegno.riempimento.altezzaRiempita);
    if (!disegno.messaggio.isEmpty())
        messaggio(disegno.messaggio);
}

// Shows the detail of the clicked movement. The row's text is all that identifies it, so
// Visualizza_Movimento depends on the layout of the rows, and mostraLotti must have the value the
// list was built with.
void Q_TB_REC::List_Mov_Click() {
    const QListWidgetItem* voce = List_Mov_->currentItem();
    if (!voce)
        return;
    OpzioniDettaglio o;
    o.olio = olio_;
    o.mostraLotti = Mostra_Lotti_;
    o.Tipo_Doc_Scarico_Contestuale = Tipo_Doc_Scarico_Contestuale_;
    const ContestoHost h = host();
    const DettaglioMostrato dettaglio = Visualizza_Movimento(h, voce->text(), o);
    riporta(h, dettaglio.fallimenti);
    if (!dettaglio.testo.isEmpty())
        messaggio(dettaglio.testo);
}
