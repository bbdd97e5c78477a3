/*
 * Lets an operator choose a customer and one of its transport documents, lists the document's
 * rows, and rewrites or adds rows from twenty edit fields. Each step feeds the next: leaving
 * Cod_Cli_ settles listino_, leaving Num_Doc_ settles testata_ and movimento_ and fills the list,
 * the current line fills R_DDT_, and the two row buttons pass those fields to DdtAcqua. The leave
 * rules run through regole_, and a guard taken from it covers the dialogs and lists opened outside
 * a rule. occupato_ mutes the loading of a row while the document is being chosen or the list
 * refilled. DdtAcqua returns its database failures, and this window reports them.
 */
#include "exchange/water_haulage_ddt/FrmVARDDT.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/EtichettaCliccabile.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "exchange/water_haulage_ddt/Par_RDDT.h"
#include "hostdb/ContestoHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"
#include "platform/RitornoFuoco.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/TestiSuite.h"

#include <QDate>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kTitoloFrmVARDDT =
    QStringLiteral("Input Campi Liberi su documenti di Vendita di tipo DDT");
const QString kApostrofoRicerca =
    QStringLiteral("Il carattere <'> non è ammesso nelle stringhe di ricerca.");

// The line is composed by DdtAcqua when the row is read, so the second argument of the model's
// callback has no use here.
QString lineaRigaDdtAcqua(const DdtAcqua::RigaDdtAcqua& riga, int) {
    return riga.linea;
}

// An entry's position in the table is the index of the field in R_DDT_ and in CampiRigaAcqua.
// Moving an entry would give its length, key filter and tooltip to another field.
struct CampoRigaDdt {
    int lunghezza;
    qint16 tipo;
    const char* suggerimento;
};

// Length, key filter and tooltip of the twenty row fields.
const CampoRigaDdt kCampiRigaDdt[kCampiRigaAcqua] = {
    {15, TipoCampo::Testo, "Codice del tipo prestazione"},
    {10, TipoCampo::Testo, "Data del Trasporto"},
    {10, TipoCampo::Testo, "Numero Ordine Interno del CLiente"},
    {5, TipoCampo::DecimaleConVirgola, "Metri Cubi di acqua trasportata"},
    {2, TipoCampo::Testo, "Con diritto di Chiamata si/no"},
    {5, TipoCampo::DecimaleConVirgola, "Ora di Inizio Carico"},
    {5, TipoCampo::DecimaleConVirgola, "Ora di Fine Scarico"},
    {5, TipoCampo::DecimaleConVirgola, "Totale Ore da fatturare"},
    {7, TipoCampo::DecimaleConVirgola, "Importo Orario Trasporto"},
    {5, TipoCampo::Testo, ""},
    {5, TipoCampo::Testo, ""},
    {5, TipoCampo::Testo, ""},
    {5, TipoCampo::Testo, ""},
    {15, TipoCampo::Testo, "Targa dell'automezzo"},
    {15, TipoCampo::Testo, "Nome dell'autista"},
    {30, TipoCampo::Testo, "Deposito di Scarico dell'Acqua"},
    {15, TipoCampo::Testo, "comune ubicazione Deposito"},
    {5, TipoCampo::DecimaleConVirgola, "Kilometri percorsi dall'automezzo"},
    {5, TipoCampo::DecimaleConVirgola, "Ore di lavoro ai fini statistici"},
    {5, TipoCampo::DecimaleConVirgola, "Litri di carburante consumato"},
};

// The action runs on a click, so whatever it captures has to outlive the label. The callers
// capture the window, which contains the label.
QLabel* etichettaCollegamento(const QString& testo, QWidget* padre, std::function<void()> azione) {
    auto* e = new EtichettaCliccabile(testo, padre, std::move(azione));
    QFont f = e->font();
    f.setBold(true);
    f.setUnderline(true);
    e->setFont(f);
    e->setForegroundRole(QPalette::Highlight);
    e->setCursor(Qt::PointingHandCursor);
    return e;
}

QLabel* etichettaBordata(const QString& nome) {
    auto* e = etichettaNominata(nome);
    e->setFrameShape(QFrame::Box);
    e->setMinimumWidth(200);
    return e;
}

} // namespace

// An empty apriLista falls back to the window's own list opener. Passing another function lets the
// caller supply the chosen line itself.
FrmVARDDT::FrmVARDDT(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraFrmVARDDT, .titolo = kTitoloFrmVARDDT}, parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    // Called from the body because apriLista_ is set by now and virtual calls reach this class's
    // overrides, which they would not do from the base constructor.
    costruisciECarica();
}

void FrmVARDDT::costruisci() {
    // Created before the selection and row boxes, because both pass the pointer on to casellaTesto
    // while they are being built.
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    pannello_->setFrameShape(QFrame::Panel);
    pannello_->setFrameShadow(QFrame::Sunken);

    QGroupBox* selezione = costruisciSelezione();
    QLabel* Lb_Lista = costruisciLista();
    costruisciRiga();

    auto* Cmd_Par = pulsanteNonPredefinito(QStringLiteral("Cmd_Par"), QStringLiteral("&Parametri"),
                                           QStringLiteral("Consente di accedere ai parametri della "
                                                          "procedura"));
    connect(Cmd_Par, &QPushButton::clicked, this, &FrmVARDDT::Cmd_Par_Click);
    QPushButton* esci = pulsanteFineLavoro(*this);
    esci->setToolTip(QStringLiteral("Consente di abbandonare il programma"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Cmd_Par);
    pulsanti->addWidget(esci);

    auto* Ultima_riga = etichettaNominata(QStringLiteral("Ultima_riga"), suite_.Testo_Azienda);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(selezione);
    principale->addWidget(Lb_Lista);
    principale->addWidget(ListaRighe_);
    principale->addWidget(Frm_Input_);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello_);
    principale->addWidget(Ultima_riga);

    // Comes after the layouts have taken the widgets: setTabOrder needs both widgets of a pair to
    // be in the same window.
    ordinaTab(Cmd_Par, esci);
}

QGroupBox* FrmVARDDT::costruisciSelezione() {
    Esercizio_ = casellaTesto(QStringLiteral("Esercizio"), 4, -1);
    Cod_Cli_ = casellaTesto(QStringLiteral("Cod_Cli"), 6, TipoCampo::Testo, QString(),
                            {.pannello = pannello_, .aiuto = QStringLiteral("<F6>=Lista Clienti")});
    Num_Doc_ =
        casellaTesto(QStringLiteral("Num_Doc"), 6, TipoCampo::Testo, QString(),
                     {.pannello = pannello_, .aiuto = QStringLiteral("<F6>=Lista documenti")});
    Alf_Doc_ = new QLineEdit;
    Alf_Doc_->setObjectName(QStringLiteral("Alf_Doc"));
    limitaDigitazione(Alf_Doc_, 3);
    Lb_Cli_ = etichettaBordata(QStringLiteral("Lb_Cli"));
    Lb_Doc_ = etichettaBordata(QStringLiteral("Lb_Doc"));
    // The event filter gives these two boxes F6, and it gives the document number its check on
    // entry. The checks on leaving are the rules registered below.
    Cod_Cli_->installEventFilter(this);
    Num_Doc_->installEventFilter(this);
    regole_.aggiungi(Cod_Cli_, [this] { return uscitaCliente(); });
    regole_.aggiungi(Num_Doc_, [this] { return uscitaNumero(); });

    auto* selezione = new QGroupBox(QStringLiteral("Seleziona documento"));
    auto* gs = new QGridLayout(selezione);
    gs->addWidget(new QLabel(QStringLiteral("Anno")), 0, 0);
    gs->addWidget(Esercizio_, 0, 1);
    gs->addWidget(
        etichettaCollegamento(QStringLiteral("Cliente"), selezione, [this] { clicCliente(); }), 1,
        0);
    gs->addWidget(Cod_Cli_, 1, 1);
    gs->addWidget(Lb_Cli_, 1, 2, 1, 2);
    gs->addWidget(etichettaCollegamento(QStringLiteral("N.Documento"), selezione,
                                        [this] { apriDocumenti(true); }),
                  2, 0);
    gs->addWidget(Num_Doc_, 2, 1);
    gs->addWidget(Alf_Doc_, 2, 2);
    gs->addWidget(Lb_Doc_, 2, 3);
    return selezione;
}

QLabel* FrmVARDDT::costruisciLista() {
    auto* Lb_Lista = etichettaNominata(
        QStringLiteral("Lb_Lista"),
        QStringLiteral(
            "N. |Cod. Articolo|Descrizione Articolo               |Quantità|Prezzo   |"));
    Lb_Lista->setFont(caratterePassoFisso());
    ListaRighe_ = new QListView;
    ListaRighe_->setObjectName(QStringLiteral("ListaRighe"));
    QFont grassetto = caratterePassoFisso();
    grassetto.setBold(true);
    ListaRighe_->setFont(grassetto);
    ListaRighe_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modello_ = new ModelloRighe<DdtAcqua::RigaDdtAcqua>(lineaRigaDdtAcqua, this);
    // setModel installs a new selection model, so the connection to currentChanged has to be made
    // after it.
    ListaRighe_->setModel(modello_);
    intestazioneLista(*Lb_Lista, *ListaRighe_);
    // A line is loaded when it becomes current (a click, the arrow keys) and when the current
    // line is clicked again; the click that made it current loads it once.
    ListaRighe_->viewport()->installEventFilter(this);
    // premuto_ tells whether a mouse press caused the change. On a press, appenaCambiata_ becomes
    // true and the row loads here; the clicked signal at the release then finds the flag, clears
    // it and skips the second load. With an arrow key the flag stays false, so a later click on
    // that line loads it again.
    connect(ListaRighe_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        appenaCambiata_ = premuto_;
        ListaRighe_Click();
    });
    connect(ListaRighe_, &QListView::clicked, this, [this] {
        if (appenaCambiata_) {
            appenaCambiata_ = false;
            return;
        }
        ListaRighe_Click();
    });
    return Lb_Lista;
}

void FrmVARDDT::costruisciRiga() {
    Frm_Input_ = new QGroupBox(QStringLiteral("Riga Selezionata"));
    Frm_Input_->setObjectName(QStringLiteral("Frm_Input"));
    for (int i = 0; i < kCampiRigaAcqua; ++i) {
        const CampoRigaDdt& d = kCampiRigaDdt[i];
        const bool pulisce = i == CampoAcqua::Articolo || i == CampoAcqua::DataOperazione;
        QLineEdit* c =
            casellaTesto(nomeConIndice(QStringLiteral("R_DDT"), i), d.lunghezza, d.tipo,
                         QString::fromUtf8(d.suggerimento),
                         {.pannello = pulisce ? pannello_ : nullptr, .aiuto = QString()});
        c->installEventFilter(this);
        R_DDT_[static_cast<std::size_t>(i)] = c;
        // The four hour-band fields before Targa are disabled because uscitaRiga computes them
        // from the total hours.
        if (i >= CampoAcqua::OreFeriali && i < CampoAcqua::Targa)
            c->setEnabled(false);
    }
    // Fields outside this list have no leave rule, so their text stays as typed until campiRiga
    // trims it. The index is captured by value, as the rules run long after the loop has ended.
    for (const int i : {CampoAcqua::Articolo, CampoAcqua::Chiamata, CampoAcqua::OraCarico,
                        CampoAcqua::OraScarico, CampoAcqua::Ore})
        regole_.aggiungi(R_DDT_[static_cast<std::size_t>(i)], [this, i] { return uscitaRiga(i); });
    // The captions of the three lines of fields, one column of each per field.
    const QString didascalie[3] = {
        QStringLiteral("|Data Ope. |N.Ordine |Mq Qta|D.C|H Car|H Sca|T Ore|Import.H"),
        QStringLiteral("Ore Fe|OreFeN|Ore Fs|OreFsN|Targa Aut|Autista  |Deposito scarico acqua"),
        QStringLiteral("Comune Deposito |  KM  | Ore  |Carb.")};
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    auto* gi = new QGridLayout(Frm_Input_);
    // Each caption stands over its field, both at the left of their column.
    const auto colloca = [gi](QWidget* intestazione, QWidget* campo, int riga, int colonna) {
        gi->addWidget(intestazione, riga, colonna, Qt::AlignLeft | Qt::AlignBottom);
        gi->addWidget(campo, riga + 1, colonna, Qt::AlignLeft);
    };
    // The article stands apart from the caption strings because its caption is clickable. That is
    // why the counter below starts at field 1.
    auto* Lb_Rddt_3 = etichettaCollegamento(QStringLiteral("Cod.Articolo"), Frm_Input_,
                                            [this] { clicArticolo(); });
    Lb_Rddt_3->setObjectName(QStringLiteral("Lb_Rddt_3"));
    colloca(Lb_Rddt_3, R_DDT_[0], 0, 0);
    int campo = 1;
    // The captions and the fields have to agree in number: 8, 7 and 4 captions make 19, which with
    // the article cover the twenty fields. SkipEmptyParts drops the empty piece before the leading
    // bar of the first string. One caption too many would index past the end of R_DDT_.
    for (int l = 0; l < 3; ++l) {
        const QStringList colonne = didascalie[l].split(u'|', Qt::SkipEmptyParts);
        for (int n = 0; n < colonne.size(); ++n, ++campo) {
            auto* intestazione = etichettaNominata(nomeConIndice(QStringLiteral("Lb_R_DDT"), campo),
                                                   colonne[n].trimmed());
            intestazione->setFont(courier);
            colloca(intestazione, R_DDT_[static_cast<std::size_t>(campo)], l * 2, n + 1);
        }
    }
    // Row 6 is the first free one: captions take grid rows 0, 2 and 4, and their fields take 1, 3
    // and 5.
    gi->addLayout(costruisciPulsantiRiga(), 6, 0, 1, 13);
    // Stays disabled until uscitaNumero has listed the rows of an accepted document.
    Frm_Input_->setEnabled(false);
}

QHBoxLayout* FrmVARDDT::costruisciPulsantiRiga() {
    Aggiorna_ = pulsanteNonPredefinito(QStringLiteral("Aggiorna"), QStringLiteral("&Aggiorna Riga"),
                                       QStringLiteral("aggiorna la riga nel Documento"));
    Nuovo_ = pulsante(QStringLiteral("Nuovo"), QStringLiteral("&Nuova Riga"),
                      QStringLiteral("salva le scritture sul documento come nuova riga"));
    Nuovo_->setDefault(true);
    connect(Aggiorna_, &QPushButton::clicked, this, &FrmVARDDT::Aggiorna_Click);
    connect(Nuovo_, &QPushButton::clicked, this, &FrmVARDDT::Nuovo_Click);
    // As a click of the mouse: the box left first, so that its rule takes what was typed.
    for (const auto tasto : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(tasto), this), &QShortcut::activated, this, [this] {
            Nuovo_->setFocus(Qt::ShortcutFocusReason);
            Nuovo_->click();
        });
    auto* pulsantiRiga = new QHBoxLayout;
    pulsantiRiga->addWidget(Aggiorna_);
    pulsantiRiga->addWidget(Nuovo_);
    return pulsantiRiga;
}

void FrmVARDDT::ordinaTab(QWidget* Cmd_Par, QWidget* esci) {
    // The series comes before the number because the rule that runs on leaving the number reads
    // the series to find the document. The year is already filled in by Form_Load, so it comes
    // last.
    QList<QWidget*> ordine{Cod_Cli_, Alf_Doc_, Num_Doc_, ListaRighe_};
    for (QLineEdit* c : R_DDT_)
        ordine << c;
    ordine << Aggiorna_ << Nuovo_ << Cmd_Par << esci << Esercizio_;
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

void FrmVARDDT::Form_Load() {
    Esercizio_->setText(QString::number(QDate::currentDate().year()));
    // Without the parameter record the load ends here with caricata_ false, and neither the
    // starting hours nor the focus are set.
    if (!Assegna_Valori(true)) {
        caricata_ = false;
        return;
    }
    pannello_->clear();
    R_DDT_[CampoAcqua::OraCarico]->setText(QStringLiteral("00:00"));
    R_DDT_[CampoAcqua::OraScarico]->setText(QStringLiteral("00:00"));
    Cod_Cli_->setFocus();
}

// Reads the parameter record and keeps it in parametri_. With mostraSeMancante a missing record
// opens the parameter dialog and is read once more; a failed read does not open the dialog, it is
// only reported. parametri_ is replaced only when the record is found, so an unsuccessful reading
// leaves the earlier values in force.
bool FrmVARDDT::Assegna_Valori(bool mostraSeMancante) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    VettoreParametri vettore{};
    Lettura<bool> letto = DdtAcqua::leggiRecord(suite, vettore);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    if (letto.esito == Esito::kNonTrovato && mostraSeMancante) {
        mostraParametri();
        letto = DdtAcqua::leggiRecord(suite, vettore);
        if (letto.errore())
            riporta(suite, letto.fallimento);
    }
    if (!letto.trovato())
        return false;
    parametri_ = DdtAcqua::parametriDa(vettore);
    return true;
}

// Shows the parameter dialog and returns only when it has been closed, so callers can read the
// record straight afterwards.
void FrmVARDDT::mostraParametri() {
    // Locals are destroyed in reverse order: the dialog goes first, then ritorno, then the guard.
    // Focus changes during the closing therefore still happen under the guard, and no leave rule
    // starts because of them.
    const auto guardia = regole_.guardia();
    const RitornoFuoco ritorno;
    auto dialogo = std::make_unique<Par_RDDT>(contesto_);
    // The unique_ptr owns the dialog. If closing deleted it, the loop below would call isVisible
    // on a destroyed object and the pointer would delete it a second time.
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogo->setWindowModality(Qt::ApplicationModal);
    fissaDimensioni(*dialogo);
    dialogo->show();
    // The nested loop keeps the application responding while this method waits. WaitForMoreEvents
    // sleeps between events, so the wait does not spin.
    QEventLoop attesa;
    while (dialogo->isVisible())
        attesa.processEvents(QEventLoop::WaitForMoreEvents);
}

void FrmVARDDT::Cmd_Par_Click() {
    mostraParametri();
    // Read again because the dialog may have changed the record. The argument is false so that a
    // record still missing does not open the dialog a second time.
    Assegna_Valori(false);
    Cod_Cli_->setFocus();
}

// The message box takes the focus from the current field; the guard keeps that from running the
// field's leave rule.
void FrmVARDDT::informa(const QString& testo) {
    const auto guardia = regole_.guardia();
    suite_.dialoghi.informazione(testo, windowTitle());
}

bool FrmVARDDT::eventFilter(QObject* oggetto, QEvent* evento) {
    // The pointer is tested because the customer and number boxes get this filter before the list
    // is created.
    if (ListaRighe_ && oggetto == ListaRighe_->viewport()) {
        // The filter sees events before the viewport does. premuto_ is therefore already true when
        // the press changes the current line, and its reset is queued so that it takes effect
        // after the release has been handled.
        if (evento->type() == QEvent::MouseButtonPress)
            premuto_ = true;
        else if (evento->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(
                this, [this] { premuto_ = false; }, Qt::QueuedConnection);
    }
    // Returning true consumes the key, so the box itself does not receive F6 after the list has
    // been shown.
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F6) {
        if (oggetto == Cod_Cli_) {
            f6Cliente();
            return true;
        }
        if (oggetto == Num_Doc_) {
            apriDocumenti(false);
            return true;
        }
        if (oggetto == R_DDT_[CampoAcqua::Articolo]) {
            f6Articolo();
            return true;
        }
    }
    if (evento->type() == QEvent::FocusIn) {
        // A document can't be searched without a customer, so the focus goes back to Cod_Cli_. The
        // move is queued because the focus change in progress has to finish first. With a customer
        // present, occupato_ stops row loading until uscitaNumero has looked the document up.
        if (oggetto == Num_Doc_ && In_Caricamento_ == 0) {
            if (Cod_Cli_->text().trimmed().isEmpty())
                QMetaObject::invokeMethod(
                    this, [this] { Cod_Cli_->setFocus(); }, Qt::QueuedConnection);
            else
                occupato_ = true;
        }
        // The first colon is taken out for typing: "08:30" becomes "0830" on entry, and uscitaRiga
        // passes the text to formattaOra when the field is left.
        if (oggetto == R_DDT_[CampoAcqua::OraCarico] || oggetto == R_DDT_[CampoAcqua::OraScarico]) {
            auto* c = static_cast<QLineEdit*>(oggetto);
            QString t = c->text();
            const qsizetype duePunti = t.indexOf(u':');
            if (duePunti >= 0)
                c->setText(t.remove(duePunti, 1));
        }
    }
    return FinestraCaricata::eventFilter(oggetto, evento);
}

// The customer.

void FrmVARDDT::f6Cliente() {
    const auto guardia = regole_.guardia();
    QString testo = Cod_Cli_->text().trimmed();
    // Only a text that starts with a digit is treated as a code and padded, so "12" filters the
    // list as "000012". Any other text stays as typed and serves as the search string.
    if (!testo.isEmpty() && testo.at(0).isDigit())
        testo = DdtAcqua::codiceCliente(testo);
    Cod_Cli_->setText(testo);
    if (testo.contains(u'\'')) {
        suite_.dialoghi.critico(kApostrofoRicerca);
        return;
    }
    RichiestaLista r;
    r.Tipo_Lista = -4;
    r.Filtro_Lista = testo;
    // Cleared before the list opens, so closing the list without a choice leaves both the code and
    // the name empty.
    Cod_Cli_->clear();
    const QString linea = apriLista_(r, this);
    if (linea.isEmpty()) {
        Lb_Cli_->clear();
        return;
    }
    // The line holds code and name separated by " | ". With "000012 | Nome" the bar is at 7, so
    // left(6) gives the code and mid(9) the name. qMax covers a line without a bar: the index is
    // then -1, and left with a negative length would return the whole line as the code.
    const qsizetype barra = linea.indexOf(u'|');
    Lb_Cli_->setText(linea.mid(barra + 2).trimmed());
    clienteDaLista(linea.left(qMax<qsizetype>(0, barra - 1)).trimmed());
    Cod_Cli_->setFocus();
}

// Opens the unfiltered customer list. Unlike F6, it leaves the code and name as they were when
// nothing is chosen. The inner block ends the wait cursor and the guard before the choice is
// checked, so messages appear with the normal cursor.
void FrmVARDDT::clicCliente() {
    QString linea;
    {
        const auto guardia = regole_.guardia();
        RichiestaLista r;
        r.Tipo_Lista = -4;
        CursoreAttesa attesa;
        linea = apriLista_(r, this);
    }
    if (!linea.isEmpty())
        clienteDaLista(linea.section(u'|', 0, 0).trimmed());
    Cod_Cli_->setFocus();
}

// A code chosen from the list gets the checks of a typed one, and its price list, at once.
void FrmVARDDT::clienteDaLista(const QString& codice) {
    Cod_Cli_->setText(codice);
    if (!codice.isEmpty())
        regole_.applica(accettaCliente(codice));
}

// Turns what was typed into a customer code and has it checked. An empty box is allowed and just
// clears the name; an apostrophe is refused and the box emptied.
EsitoRegola FrmVARDDT::uscitaCliente() {
    const QString testo = Cod_Cli_->text().trimmed();
    Cod_Cli_->setText(testo);
    if (testo.isEmpty()) {
        Lb_Cli_->clear();
        return {};
    }
    if (testo.contains(u'\'')) {
        suite_.dialoghi.critico(kApostrofoRicerca);
        Cod_Cli_->clear();
        return {};
    }
    QString codice;
    // A leading number other than zero marks a code: "12" goes to the else branch and becomes
    // "000012". Any other text becomes the filter of the customer list, and the code is taken from
    // the chosen line.
    if (ConversioniNumeriche::numeroIniziale(testo) == 0) {
        RichiestaLista r;
        r.Tipo_Lista = -4;
        r.Filtro_Lista = testo;
        Cod_Cli_->clear();
        const QString linea = apriLista_(r, this);
        if (linea.isEmpty()) {
            Lb_Cli_->clear();
            return {};
        }
        codice = linea.section(u'|', 0, 0).trimmed();
    } else {
        codice = DdtAcqua::codiceCliente(testo);
    }
    Cod_Cli_->setText(codice);
    return accettaCliente(codice);
}

// Shared by the typed code and the one chosen from a list. The failure is told first, then the
// name is shown even for a customer about to be refused, then the refusal is returned. listino_
// changes only on acceptance, and article prices are looked up with it later.
EsitoRegola FrmVARDDT::accettaCliente(const QString& codice) {
    const DdtAcqua::ControlloCliente c =
        DdtAcqua::controllaCliente(contestoHost(contesto_), codice);
    if (c.fallimento)
        riporta(suite_.dialoghi, *c.fallimento);
    if (c.mostraNome)
        Lb_Cli_->setText(c.nome);
    if (!c.messaggio.isEmpty())
        return rifiutaCampo(Cod_Cli_->objectName(), c.messaggio);
    listino_ = c.listino;
    return {};
}

// The document.

void FrmVARDDT::apriDocumenti(bool daEtichetta) {
    QString linea;
    {
        const auto guardia = regole_.guardia();
        const RichiestaLista r = DdtAcqua::richiestaDocumenti(
            Esercizio_->text(), parametri_.tipoDocumento, Cod_Cli_->text());
        // The cursor is held by a pointer because it is wanted only for the caption click, yet has
        // to last through the call to the list.
        std::unique_ptr<CursoreAttesa> attesa;
        if (daEtichetta)
            attesa = std::make_unique<CursoreAttesa>();
        linea = apriLista_(r, this);
    }
    if (!linea.isEmpty()) {
        const DdtAcqua::DocumentoScelto d = DdtAcqua::documentoDaLinea(linea);
        Num_Doc_->setText(d.numero);
        Alf_Doc_->setText(d.serie);
        Lb_Doc_->setText(d.data);
        // Provisional: uscitaNumero resets movimento_ and takes it from the head it finds by year,
        // number, series and customer.
        movimento_ = d.movimento;
    }
    // With F6 the number box already has the focus; after a click on the caption it has to be
    // given it.
    if (daEtichetta)
        Num_Doc_->setFocus();
}

// The maxima must restart from zero, because uscitaNumero raises them with qMax and would
// otherwise keep the higher numbers of the previous document.
void FrmVARDDT::svuotaLista() {
    modello_->imposta({}, 0);
    ultimaLinea_ = -1;
    maxNumRiga_ = 0;
    maxPrgRiga_ = 0;
}

// Zero in rigaCorrente_ means that no row is loaded, and Registra_Riga then refuses to update.
void FrmVARDDT::Pulisci_Campi_Movimento() {
    for (QLineEdit* c : R_DDT_)
        c->clear();
    rigaCorrente_ = 0;
    numRigaCorrente_ = 0;
}

// Finds the document, checks that its rows may be handled and lists them. An empty number ends the
// rule with nothing changed; without a customer the focus goes to that box with no message.
EsitoRegola FrmVARDDT::uscitaNumero() {
    const QString numero = Num_Doc_->text().trimmed();
    Num_Doc_->setText(numero);
    if (numero.isEmpty())
        return {};
    EsitoRegola e;
    if (Cod_Cli_->text().trimmed().isEmpty()) {
        e.fuoco = Cod_Cli_->objectName();
        return e;
    }
    // The old fields and rows go before the search, so a document that is missing or refused does
    // not leave the rows of the previous one on screen.
    Pulisci_Campi_Movimento();
    svuotaLista();
    const ContestoHost host = contestoHost(contesto_);
    movimento_ = 0;
    const auto testata = DdtAcqua::Leggi_MG_MOVMAGT(host, Esercizio_->text().trimmed(), numero,
                                                    Alf_Doc_->text(), Cod_Cli_->text().trimmed());
    // A failed read is reported and then continues as a head not found, because testata_ is filled
    // only from a successful read.
    if (testata.errore())
        riporta(suite_.dialoghi, testata.fallimento);
    testata_.reset();
    if (testata.trovato())
        testata_ = testata.valore;
    occupato_ = false;
    // The focus returns to the number on each exit from here on, except the last one, which sends
    // it to the list.
    e.fuoco = Num_Doc_->objectName();
    if (!testata_) {
        e.messaggio = QStringLiteral("documento inesistente");
        return e;
    }
    movimento_ = testata_->Prg_Movimento;
    const auto rifiuto = DdtAcqua::controllaDdt(host, *testata_, parametri_.tipoDocumento);
    // When the invoice lookup fails, it is unknown whether the document has been invoiced, so its
    // rows are not listed.
    if (rifiuto.errore()) {
        riporta(suite_.dialoghi, rifiuto.fallimento);
        return e;
    }
    switch (rifiuto.valore) {
    case DdtAcqua::RifiutoDdt::TipoDiverso:
        e.messaggio = DdtAcqua::messaggioTipoDiverso(parametri_.tipoDocumento);
        return e;
    case DdtAcqua::RifiutoDdt::Fatturato:
        e.messaggio = QStringLiteral("Documento già Fatturato.");
        return e;
    case DdtAcqua::RifiutoDdt::Nessuno:
        break;
    }
    // Declared outside the block so that the wait cursor is gone before a failure is reported.
    Lettura<QList<DdtAcqua::RigaDdtAcqua>> lette;
    {
        CursoreAttesa attesa;
        lette = DdtAcqua::Leggi_MOV_MAGAZZINO(host, movimento_);
    }
    if (lette.errore()) {
        riporta(suite_.dialoghi, lette.fallimento);
        return e;
    }
    const QList<DdtAcqua::RigaDdtAcqua>* righe = &lette.valore;
    if (righe->isEmpty()) {
        e.messaggio = QStringLiteral("Non Ci Sono righe da trattare sul doc. selezionato");
        return e;
    }
    for (const DdtAcqua::RigaDdtAcqua& r : *righe) {
        maxNumRiga_ = qMax(maxNumRiga_, r.numRiga);
        maxPrgRiga_ = qMax(maxPrgRiga_, r.prgRiga);
    }
    ultimaLinea_ = static_cast<int>(righe->size()) - 1;
    // Selecting the first line fires currentChanged, which calls ListaRighe_Click. With occupato_
    // raised that call returns at once, so the line is highlighted but its row is not loaded into
    // the fields.
    occupato_ = true;
    modello_->imposta(*righe, 0);
    ListaRighe_->setCurrentIndex(modello_->index(0));
    // If a mouse press was under way, the selection above has set this flag although no row was
    // loaded. Left true, it would make the next click on the line do nothing.
    appenaCambiata_ = false;
    occupato_ = false;
    Frm_Input_->setEnabled(true);
    e.fuoco = ListaRighe_->objectName();
    return e;
}

// The rows.

QString FrmVARDDT::campo(int indice) const {
    return R_DDT_[static_cast<std::size_t>(indice)]->text();
}

// Trims each field here because only the fields with a leave rule are trimmed when left. The
// result is what the checks and the writing receive.
CampiRigaAcqua FrmVARDDT::campiRiga() const {
    CampiRigaAcqua campi;
    for (int i = 0; i < kCampiRigaAcqua; ++i)
        campi[static_cast<std::size_t>(i)] = campo(i).trimmed();
    return campi;
}

// Loads the current line into the fields when the statistical group of its article is between 1
// and 4. The values are read from the host by row number and not taken from the displayed line.
void FrmVARDDT::ListaRighe_Click() {
    const QModelIndex indice = ListaRighe_->currentIndex();
    if (occupato_ || !indice.isValid())
        return;
    const DdtAcqua::RigaDdtAcqua& riga = modello_->riga(indice.row());
    const ContestoHost host = contestoHost(contesto_);
    // Zero stands for a row without an article. It falls outside 1 to 4, so such a row is
    // announced as not editable, as is one whose article has group 5.
    int gruppo = 0;
    if (!riga.articolo.isEmpty()) {
        const auto letto = DdtAcqua::gruppoArticolo(host, riga.articolo);
        if (letto.errore())
            riporta(suite_.dialoghi, letto.fallimento);
        gruppo = letto.valore;
    }
    if (gruppo < 1 || gruppo > 4) {
        informa(QStringLiteral("Riga Non Editabile"));
        Nuovo_->setEnabled(true);
        return;
    }
    const auto caricata = DdtAcqua::caricaRiga(host, movimento_, riga.prgRiga);
    if (caricata.errore())
        riporta(suite_.dialoghi, caricata.fallimento);
    // A row that is gone or could not be read leaves the fields and the current row numbers
    // unchanged.
    if (!caricata.trovato())
        return;
    rigaCorrente_ = riga.prgRiga;
    numRigaCorrente_ = caricata.valore.numRiga;
    // Held to the end of the method, so moving the focus to the article runs no leave rule on the
    // values just loaded.
    const auto guardia = regole_.guardia();
    for (int i = 0; i < kCampiRigaAcqua; ++i)
        R_DDT_[static_cast<std::size_t>(i)]->setText(
            caricata.valore.campi[static_cast<std::size_t>(i)]);
    R_DDT_[CampoAcqua::Articolo]->setFocus();
}

// Searches articles with the text typed so far. The field is emptied before the list opens and
// stays empty when nothing is chosen, whereas clicArticolo keeps the old text in that case.
void FrmVARDDT::f6Articolo() {
    QString linea;
    {
        const auto guardia = regole_.guardia();
        RichiestaLista r;
        r.Tipo_Lista = 19;
        r.Filtro_Lista = campo(CampoAcqua::Articolo);
        R_DDT_[CampoAcqua::Articolo]->clear();
        linea = apriLista_(r, this);
    }
    if (!linea.isEmpty()) {
        const qsizetype barra = linea.indexOf(u'|');
        // With "ART01 | ..." the bar is at 6 and left(5) gives "ART01". The guard has ended by
        // now, and the code gets its checks when the field is left.
        R_DDT_[CampoAcqua::Articolo]->setText(linea.left(qMax<qsizetype>(0, barra - 1)).trimmed());
    }
}

void FrmVARDDT::clicArticolo() {
    QString linea;
    {
        const auto guardia = regole_.guardia();
        RichiestaLista r;
        r.Tipo_Lista = 19;
        CursoreAttesa attesa;
        linea = apriLista_(r, this);
    }
    if (!linea.isEmpty()) {
        const qsizetype barra = linea.indexOf(u'|');
        R_DDT_[CampoAcqua::Articolo]->setText(linea.left(qMax<qsizetype>(0, barra - 1)).trimmed());
    }
    R_DDT_[CampoAcqua::Articolo]->setFocus();
}

// Runs when one of the five row fields with a rule is left, normalises its text and recomputes the
// fields that depend on it: the article sets the price, the two times set the hours, the hours set
// the four bands and possibly the price.
EsitoRegola FrmVARDDT::uscitaRiga(int indice) {
    using namespace CampoAcqua;
    QLineEdit* c = R_DDT_[static_cast<std::size_t>(indice)];
    c->setText(c->text().trimmed());
    const auto scrivi = [this](int i, const QString& testo) {
        R_DDT_[static_cast<std::size_t>(i)]->setText(testo);
    };
    EsitoRegola e;
    switch (indice) {
    case Articolo: {
        if (c->text().isEmpty())
            return e;
        const DdtAcqua::ControlloArticolo a = DdtAcqua::controllaArticolo(
            contestoHost(contesto_), c->text(), listino_, parametri_.articoloChiamata);
        for (const Fallimento& f : a.fallimenti)
            riporta(suite_.dialoghi, f);
        // An article that does not exist stops here, with price and group untouched. One that
        // exists but is refused goes on: its price and group are taken before the message is
        // returned.
        if (!a.esiste)
            return rifiutaCampo(c->objectName(), a.messaggio);
        // The list price is kept apart from the field because the hourly price may later be
        // replaced by one that includes the call-out charge.
        prezzoListino_ = a.prezzoListino;
        scrivi(PrezzoOrario, a.prezzoListino);
        if (a.gruppoLetto)
            gruppo_ = a.gruppo;
        if (!a.messaggio.isEmpty()) {
            e.messaggio = a.messaggio;
            e.fuoco = c->objectName();
        }
        return e;
    }
    case Chiamata:
        scrivi(Chiamata, RigheAcqua::flagChiamata(c->text()));
        return e;
    case OraCarico:
    case OraScarico:
        // Order matters: the time is formatted first, the unloading time is then checked against
        // the loading time, and only then are the hours computed from both. Leaving either time
        // therefore overwrites hours typed by hand.
        scrivi(indice, RigheAcqua::formattaOra(c->text()));
        if (indice == OraScarico)
            scrivi(OraScarico,
                   RigheAcqua::oraScaricoControllata(campo(OraCarico), campo(OraScarico)));
        scrivi(Ore, RigheAcqua::oreTrasporto(campo(OraCarico), campo(OraScarico)));
        return e;
    case Ore: {
        const auto fasce = RigheAcqua::fasceOrarie(gruppo_, campo(Ore));
        // The four bands are consecutive fields, so f from 0 to 3 fills OreFeriali and the three
        // after it.
        for (int f = 0; f < 4; ++f)
            scrivi(OreFeriali + f, fasce[static_cast<std::size_t>(f)]);
        // The calculation starts from prezzoListino_ and not from the price field, so leaving the
        // hours twice does not add the charge twice. Without a result the price stays as it is.
        if (const auto prezzo = RigheAcqua::prezzoConChiamata(
                campo(Chiamata), parametri_.importoChiamata, campo(Ore), prezzoListino_))
            scrivi(PrezzoOrario, *prezzo);
        return e;
    }
    default:
        return e;
    }
}

// Writes the fields to the document: modo 1 rewrites the loaded row, any other value adds. Fermata
// means a precondition was missing, Incompleta that the fields were refused, Fallita that nothing
// was written, Scritta that the rows are in the database. The callers decide from this whether to
// keep the fields.
FrmVARDDT::EsitoRiga FrmVARDDT::Registra_Riga(qint16 modo) {
    if (!ListaRighe_->currentIndex().isValid()) {
        informa(QStringLiteral("Occorre caricare nella lista le righe da trattare"));
        return EsitoRiga::Fermata;
    }
    if (modo == 1 && rigaCorrente_ == 0) {
        informa(QStringLiteral("Occorre scegliere la Riga da aggiornare"));
        return EsitoRiga::Fermata;
    }
    const CampiRigaAcqua campi = campiRiga();
    const QString rifiuto = RigheAcqua::controllaCampi(campi);
    if (!rifiuto.isEmpty()) {
        informa(rifiuto);
        return EsitoRiga::Incompleta;
    }
    if (!testata_)
        return EsitoRiga::Fermata;
    const ContestoHost host = contestoHost(contesto_);
    const DdtAcqua::ContestoRigaAcqua contesto{*testata_, listino_, parametri_.articoloChiamata};
    // Declared outside the block so that the guard covers the writing only and has ended when the
    // outcome is reported.
    Lettura<DdtAcqua::RigheScritte> scritte;
    {
        const auto guardia = regole_.guardia();
        // An update passes the number of the loaded row, so the new row takes its place. An
        // addition gets a second row for the call-out only when the parameters name an article for
        // it and the flag is "SI".
        if (modo == 1)
            scritte =
                DdtAcqua::riscriviRiga(host, contesto, campi, rigaCorrente_, numRigaCorrente_);
        else
            scritte =
                DdtAcqua::aggiungiRighe(host, contesto, campi,
                                        !parametri_.articoloChiamata.isEmpty() &&
                                            campi[CampoAcqua::Chiamata] == QStringLiteral("SI"));
    }
    if (scritte.errore()) {
        riporta(suite_.dialoghi, scritte.fallimento);
        return EsitoRiga::Fallita;
    }
    // The rows are written even when this is set; only reading them back failed. The method
    // therefore goes on and the outcome is still Scritta.
    if (scritte.valore.rilettura)
        riporta(suite_.dialoghi, *scritte.valore.rilettura);
    rigaCorrente_ = scritte.valore.prgRiga;
    numRigaCorrente_ = scritte.valore.numRiga;
    if (modo == 1) {
        for (const DdtAcqua::RigaDdtAcqua& r : scritte.valore.righe) {
            // Rows are matched by their code and not by position. One that is not in the list is
            // skipped.
            const int posizione = modello_->rigaDi(r.codice);
            if (posizione >= 0)
                modello_->modifica(posizione,
                                   [&r](DdtAcqua::RigaDdtAcqua& vecchia) { vecchia = r; });
        }
        return EsitoRiga::Scritta;
    }
    // The model is refilled as a whole: the present rows are copied, the new ones appended. Three
    // rows plus a transport and a call-out row give five, and ultimaLinea_ becomes 4.
    QList<DdtAcqua::RigaDdtAcqua> righe;
    for (int i = 0; i < modello_->rowCount(); ++i)
        righe << modello_->riga(i);
    for (const DdtAcqua::RigaDdtAcqua& r : scritte.valore.righe) {
        righe << r;
        maxNumRiga_ = qMax(maxNumRiga_, r.numRiga);
        maxPrgRiga_ = qMax(maxPrgRiga_, r.prgRiga);
    }
    ultimaLinea_ = static_cast<int>(righe.size()) - 1;
    // Taken before imposta replaces the rows, so that the same line can be made current again
    // afterwards.
    const int corrente = ListaRighe_->currentIndex().row();
    // The earlier value is restored instead of false, so a block raised elsewhere survives this
    // refill. While it is raised, reselecting the line does not load its row over the fields.
    const bool eraOccupato = occupato_;
    occupato_ = true;
    modello_->imposta(righe, 0);
    ListaRighe_->setCurrentIndex(modello_->index(corrente));
    appenaCambiata_ = false;
    occupato_ = eraOccupato;
    return EsitoRiga::Scritta;
}

// Adds the fields as a new row and tells what was added. After any other outcome than Scritta the
// focus returns to the article with the fields kept. They are kept after a successful addition
// too, ready for a similar row.
void FrmVARDDT::Nuovo_Click() {
    const QString flag = campo(CampoAcqua::Chiamata).trimmed();
    // The same condition decides in Registra_Riga whether the call-out row is written, so the
    // message matches the rows added.
    const bool conChiamata = !parametri_.articoloChiamata.isEmpty() && flag == QStringLiteral("SI");
    if (Registra_Riga(0) != EsitoRiga::Scritta) {
        R_DDT_[CampoAcqua::Articolo]->setFocus();
        return;
    }
    QString messaggio;
    // The third message is for a call-out charged through the price: flag "SI", no call-out
    // article and an amount other than zero. With "SI" and an amount that is zero or not a number,
    // nothing is announced.
    if (flag == QStringLiteral("NO"))
        messaggio = QStringLiteral("Aggiunta una nuova riga di trasporto");
    else if (conChiamata)
        messaggio = QStringLiteral(
            "Aggiunta una nuova riga di trasporto + una riga di addebito diritto di chiamata");
    else if (flag == QStringLiteral("SI") && parametri_.articoloChiamata.isEmpty() &&
             RigheAcqua::numero(parametri_.importoChiamata).value_or(0) != 0)
        messaggio = QStringLiteral(
            "Aggiunta una nuova riga di trasporto con maggiorazione per diritto di chiamata");
    if (!messaggio.isEmpty())
        informa(messaggio);
    R_DDT_[CampoAcqua::Articolo]->setFocus();
}

void FrmVARDDT::Aggiorna_Click() {
    const EsitoRiga esito = Registra_Riga(1);
    // The fields survive a refused or failed writing, so the operator can correct them or try
    // again. In the other cases clearing also resets rigaCorrente_, and a row has to be loaded
    // again before the next update.
    if (esito != EsitoRiga::Incompleta && esito != EsitoRiga::Fallita)
        Pulisci_Campi_Movimento();
    ListaRighe_->setFocus();
}
