/*
 * Edits wine categories: a code, its description and numbered attributes, many of them codes
 * described in MIPAAF tables. Typing, picking or scrolling to a code leads to Visualizza_Cod_Rec,
 * which fills the form; leaving the code field lets uscitaCodice decide whether the record is new
 * or existing, and that flag steers the save. F8 on an attribute opens its description, so that a
 * table entry can be written without leaving the window; Ind_Nuovo_Codice_ marks this state and
 * blocks save and delete. In_Caricamento_, shared with the exit rules and the frame, is held by
 * guards while handlers fill fields.
 */
#include "wine/master/Q_TB_VIN.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/StampaCodici.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"
#include "wine/master/StampaCategorieVino.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

// Attributes in each of the two columns of their frame.
constexpr int kRigheAttributi = (CampiCategoriaVino::kNumeroCampi + 1) / 2;

const QString kTitoloCategorieVino = QStringLiteral("Gestione Tabella Categorie Vino ");
// This attribute has no F6 list, although it comes after the first one.
constexpr int kCampoNumeroIgp = 21;
// Resting value of the numeric attributes, written with a decimal comma.
const QString kZeri = QStringLiteral("0,00");
const QString kAttenzioneCategorie = QStringLiteral("Attenzione!");
const QString kCaptionOkOS = QStringLiteral("&Salva su Tabella");

CorniceTabellaCodici::Opzioni opzioniCategorieVino() {
    return {.manuale = QStringLiteral("Q_TB_VIN.pdf"),
            .titoloCaricamento = QStringLiteral("Caricamento/Variazione Categorie Vino"),
            .nomeEtichettaCodice = QStringLiteral("Lb_0"),
            .etichettaCodice = QStringLiteral("Codice Categoria"),
            .aiutoCodice = QStringLiteral("Codice della Categoria del Vino (<F6>=Lista) "
                                          "<Frecce per Scorrimento> "),
            .aiutoDescrizione = QStringLiteral("Descrizione del tipo di Vino gestito"),
            .obsoleto = true,
            .aiutoSalva = QStringLiteral("Salva la Scrittura in archivio"),
            .aiutoRimuovi = QStringLiteral("Rimuove la scrittura dall'archivio")};
}

// Indexed by attribute number, so entry 0 is only a filler. The last valid index is 20: an
// attribute with a table beyond that needs an entry here first, because the lookup is not
// range-checked.
const std::array<const char*, 21> kSuggerimentiDescrizione{
    "",
    "",
    "",
    "",
    "Descrizione Zona Vinicola ",
    "Descrizione Classificazione",
    "Descrizione del colore",
    "Descrizione Menzione Tradizionale",
    "Descrizione Nome DO-PIGP (Fonte AGEA)",
    "Descrizione Varietà - (Fonte AGEA)",
    "Descrizione Provenienza",
    "Descrizione Tenore Zuccheri",
    "Descrizione delle Vigne",
    "",
    "Descrizione Obbligo Deroga",
    "Descrizione Biologico",
    "Descrizione Atto/Certificato",
    "Descrizione E-Bacchus (Fonte UE)",
    "Descrizione Sottozona/Zona Amministrativa",
    "Descrizione Altre varietà non registrate",
    "Libero altri usi"};

// Outcome without a message that only moves the focus to the named control.
EsitoRegola fuocoSu(const QString& controllo) {
    EsitoRegola e;
    e.fuoco = controllo;
    return e;
}

} // namespace

// contesto_ is set first because the state, the fallback list opener and the rules are all taken
// from it. An empty apriLista is replaced by the window's own opener. The guard covers both
// building and loading.
Q_TB_VIN::Q_TB_VIN(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi),
      cornice_(*this, stato_, In_Caricamento_, regole_, opzioniCategorieVino()) {
    setObjectName(kFinestraQ_TB_VIN);
    setAttribute(Qt::WA_DeleteOnClose);
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

ContestoSuite Q_TB_VIN::suite() const {
    return contestoSuite(contestoHost(contesto_));
}

// The code, description, date and main buttons belong to cornice_; the window only borrows their
// pointers, and must do so before it installs filters and rules on them. The attribute frame has
// to exist before it goes into the grid.
void Q_TB_VIN::costruisci() {
    setWindowTitle(kTitoloCategorieVino);
    // Gives the frame a callback that empties the record fields.
    cornice_.quandoStampa([this] { Pulisci_Campi(); });
    codRec_ = cornice_.codRec();
    desTab_ = cornice_.desTab();
    dataObs_ = cornice_.dataObs();
    salva_ = cornice_.salva();
    rimuovi_ = cornice_.rimuovi();
    lb_[0] = cornice_.etichettaCodice();
    // Lets eventFilter see the arrow keys that scroll through the categories.
    codRec_->installEventFilter(this);
    auto* f6Codice = TastoF6::installa(codRec_, kListaCategorieVino, apriLista_);
    f6Codice->collegaEtichetta(lb_[0]);
    connect(f6Codice, &TastoF6::lineaScelta, this, &Q_TB_VIN::codiceScelto);
    regole_.aggiungi(codRec_, [this] { return uscitaCodice(); });
    tpDefault_ = casellaSpunta(QStringLiteral("Tp_Default"), QStringLiteral("Categoria Campione"),
                               QStringLiteral("Sta ad indicare che i parametri riportati potranno "
                                              "essere salvati su altre categorie"));
    connect(salva_, &QPushButton::clicked, this, &Q_TB_VIN::Salva_Click);
    connect(rimuovi_, &QPushButton::clicked, this, &Q_TB_VIN::Rimuovi_Click);
    connect(cornice_.cmsStampa(), &QPushButton::clicked, this, &Q_TB_VIN::Cms_Stampa_Click);

    QGridLayout* griglia = cornice_.griglia();
    griglia->addWidget(new QLabel(QStringLiteral("Obsoleto Dal")), 2, 0);
    griglia->addWidget(dataObs_, 2, 1);
    griglia->addWidget(tpDefault_, 2, 2);
    costruisciAttributi();
    griglia->addWidget(frmTipo_, 3, 0, 1, 4);
    // The records or their print, one at a time in one place.
    cornice_.impagina();
}

// Builds label, stock mark, field and, where there is one, description for each attribute. Arrays
// use the attribute number as index, with slot 0 of lb_ taken by the code label.
void Q_TB_VIN::costruisciAttributi() {
    frmTipo_ = new QGroupBox(QStringLiteral("Codici Mipaaf relativi alla tipologia di vino"));
    frmTipo_->setObjectName(QStringLiteral("Frm_Tipo"));
    auto* grigliaTipo = new QGridLayout(frmTipo_);
    for (int i = 1; i <= CampiCategoriaVino::kNumeroCampi; ++i) {
        const CampiCategoriaVino::Campo& c = CampiCategoriaVino::campo(i);
        auto* etichetta = new QLabel(c.etichetta);
        etichetta->setObjectName(nomeConIndice("Lb", i));
        lb_[static_cast<size_t>(i)] = etichetta;
        auto* campoTesto =
            casellaTesto(nomeConIndice("Nc", i), c.lunghezza, c.tipoTasti, c.suggerimento);
        campoTesto->installEventFilter(this);
        nc_[static_cast<size_t>(i)] = campoTesto;
        regole_.aggiungi(campoTesto, [this, i] { return uscitaAttributo(i); });
        // Attribute 1 and kCampoNumeroIgp are typed freely; the others get an F6 list. Its filter
        // is worked out when the list is requested, so it follows the text then in the field.
        if (i >= 2 && i != kCampoNumeroIgp) {
            auto* f6 = TastoF6::installa(
                campoTesto, kListaMipaaf, apriLista_, [this, i](RichiestaLista& r) {
                    r.Filtro_Lista = CampiCategoriaVino::filtroLista(i, Nc(i)->text());
                });
            f6->collegaEtichetta(etichetta);
            connect(f6, &TastoF6::lineaScelta, this,
                    [this, i](const QString& linea) { attributoScelto(i, linea); });
        }
        // Two columns of attributes, so that the window fits the screen.
        const int riga = (i - 1) % kRigheAttributi;
        // Each attribute takes four grid columns. Integer division sends the first kRigheAttributi
        // attributes to column 0 and the next one to row 0, column 4.
        const int colonna = (i - 1) / kRigheAttributi * 4;
        // The mark is always created, empty when the attribute does not count for stock, so that
        // every row fills the same cells.
        QLabel* obbligo = new QLabel(c.giacenza ? QStringLiteral("(*)") : QString());
        grigliaTipo->addWidget(etichetta, riga, colonna);
        grigliaTipo->addWidget(obbligo, riga, colonna + 1);
        grigliaTipo->addWidget(campoTesto, riga, colonna + 2);
        // Attributes without a table get no description field, which is why code that walks
        // through all of them must test Dc(i) before using it.
        if (CampiCategoriaVino::haTabella(i) || i == 13) {
            auto* descrizione = new QLineEdit;
            descrizione->setObjectName(nomeConIndice("Dc", i));
            descrizione->setMaxLength(80);
            // Tab passes over the description; it can take the focus by a click or from code.
            descrizione->setFocusPolicy(Qt::ClickFocus);
            descrizione->setToolTip(
                QString::fromUtf8(kSuggerimentiDescrizione[static_cast<size_t>(i)]));
            // Closed to input until nuovoCodice opens it for a new table entry.
            impostaApertura(*descrizione, false);
            CampoEvidenziato::installa(descrizione);
            dc_[static_cast<size_t>(i)] = descrizione;
            grigliaTipo->addWidget(descrizione, riga, colonna + 3);
        }
        // Attribute 13 is built and then hidden: loops over all attributes can still call Nc(13),
        // while nothing of it appears. Loading and copying skip it, and the save stores it empty.
        if (i == 13) {
            etichetta->setVisible(false);
            campoTesto->setVisible(false);
            obbligo->setVisible(false);
            dc_[13]->setVisible(false);
        }
    }
    auto* legenda = new QLabel(QStringLiteral(
        "(*) Le caratteristiche evidenziate concorrono al calcolo della giacenza del prodotto"));
    legenda->setObjectName(nomeConIndice("Lb_Obb", 0));
    cmdDuplica_ = pulsante(QStringLiteral("Cmd_Duplica"), QStringLiteral("&Duplica la Categoria"),
                           QStringLiteral("Consente di duplicare la categoria in esame su nuovo "
                                          "codice"));
    connect(cmdDuplica_, &QPushButton::clicked, this, &Q_TB_VIN::Cmd_Duplica_Click);
    cmdDefault_ = pulsante(QStringLiteral("Cmd_Default"), QStringLiteral("&Copia da Campione"),
                           QStringLiteral("Consente di acquisire/sovrascrivere i dati dalla "
                                          "Categoria Vino Campione "));
    connect(cmdDefault_, &QPushButton::clicked, this, &Q_TB_VIN::Cmd_Default_Click);
    okOS_ = pulsante(QStringLiteral("Ok_OS"), kCaptionOkOS);
    connect(okOS_, &QPushButton::clicked, this, &Q_TB_VIN::Ok_OS_Click);
    auto* pulsantiTipo = new QHBoxLayout;
    pulsantiTipo->addWidget(cmdDuplica_);
    pulsantiTipo->addWidget(cmdDefault_);
    pulsantiTipo->addWidget(okOS_);
    // Spans 8 grid columns, the two groups of four.
    grigliaTipo->addWidget(legenda, kRigheAttributi, 0, 1, 8);
    grigliaTipo->addLayout(pulsantiTipo, kRigheAttributi + 1, 0, 1, 8);
}

// Runs once from the constructor. Opened as an editor, the window keeps Fl_Ritorno_ at 1 for its
// whole life, and this decides whether risposta returns a code.
void Q_TB_VIN::Form_Load() {
    if (contesto_.apertura().Tipo_Lista == kRichiestaEditor) {
        Fl_Ritorno_ = 1;
        cornice_.tpLav(1)->setEnabled(false);
    }
    cornice_.apri(Fl_Ritorno_ == 1, Fl_Ritorno_ == 0);
    // Attributes stay locked until uscitaCodice accepts a code.
    frmTipo_->setEnabled(false);
    okOS_->setEnabled(false);
    cmdDefault_->setEnabled(false);
    Pulisci_Campi();

    ContestoSuite s = suite();
    // The tables must be in place before anything is read from them, so this precedes the sample
    // row and the requested category.
    const CreazioneTabelle creazione = Crea_Tabelle_Vino(s);
    riporta(s, creazione.fallimenti);
    if (creazione.esito == 0) {
        s.dialoghi.critico(QStringLiteral("Attenzione!!! non sono popolate le tabelle MIPAAF "
                                          "predefinite. Impossibile proseguire"));
        // The window is still under construction here, so closing is left to showEvent.
        chiudiAllaComparsa_ = true;
        return;
    }
    if (const auto campione = Leggi_Riga_Campione(s, Riga_Campione_); campione.errore())
        riporta(s, campione.fallimento);
    // Without a sample category the row is empty and there is nothing to copy from.
    cmdDefault_->setEnabled(!Riga_Campione_.isEmpty());

    // The caller passes the category to edit in Filtro_Lista; if it is not found, the code stays
    // in the field and the rest stays blank.
    const QString richiesta = contesto_.apertura().Filtro_Lista;
    if (Fl_Ritorno_ == 1 && !richiesta.isEmpty()) {
        codRec_->setText(richiesta);
        Visualizza_Cod_Rec(richiesta);
    }
}

void Q_TB_VIN::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Closes from the event loop, after the show has finished; an immediate close would destroy
    // the window's state in the middle of its own event.
    if (chiudiAllaComparsa_)
        QTimer::singleShot(0, this, &QWidget::close);
}

void Q_TB_VIN::closeEvent(QCloseEvent* evento) {
    // The answer is taken at closing time, so risposta has no code to give before then.
    risposta_ = codRec_->text();
    QWidget::closeEvent(evento);
}

// An invalid variant means the window was not opened as an editor; an empty string means it was,
// but closed without a code.
QVariant Q_TB_VIN::risposta() const {
    if (Fl_Ritorno_ == 0)
        return {};
    return risposta_;
}

// Leaves the code field alone, so callers decide whether the code survives. It also ends a pending
// duplication.
void Q_TB_VIN::Pulisci_Campi() {
    desTab_->clear();
    tpDefault_->setChecked(false);
    for (int i = 1; i <= 20; ++i) {
        Nc(i)->clear();
        if (Dc(i))
            Dc(i)->clear();
    }
    // Numeric attributes go back to "0,00", not to blank as the first 20 do.
    for (int i = 21; i <= CampiCategoriaVino::kNumeroCampi; ++i)
        Nc(i)->setText(kZeri);
    dataObs_->clear();
    Fl_Duplica_ = 0;
}

// Ends a new table entry, whether saved or abandoned. Delete comes back only for a category that
// exists, and the index is reset after its description has been closed, since it is needed to find
// that field.
void Q_TB_VIN::Chiudi_Nuovo_Codice() {
    if (Ind_Nuovo_Codice_ != 0 && Dc(Ind_Nuovo_Codice_))
        impostaApertura(*Dc(Ind_Nuovo_Codice_), false);
    salva_->setEnabled(true);
    rimuovi_->setEnabled(Fl_Esistente_ == 1);
    Ind_Nuovo_Codice_ = 0;
    okOS_->setEnabled(false);
}

// Returns 0 when found and 1 otherwise. When not found it touches no field, and duplication relies
// on this: the attributes on screen survive the typing of a new code.
qint16 Q_TB_VIN::Visualizza_Cod_Rec(const QString& codice) {
    ContestoSuite s = suite();
    QString descrizione;
    QString obsoleto;
    QString campione;
    VettoreCategoria attributi;
    const auto letta = Leggi_XX_TAB_CATVINO(s, codice, descrizione, obsoleto, campione, &attributi);
    if (letta.errore())
        riporta(s, letta.fallimento);
    if (!letta.trovato())
        return 1;
    dataObs_->setText(obsoleto);
    desTab_->setText(descrizione);
    tpDefault_->setChecked(campione == QLatin1String("1"));
    for (int i = 1; i <= CampiCategoriaVino::kNumeroCampi; ++i) {
        // The hidden attribute is not loaded.
        if (i == 13)
            continue;
        Nc(i)->setText(attributi[static_cast<size_t>(i)]);
        if (CampiCategoriaVino::haTabella(i))
            Visualizza_Tabella_mipaaf(i, attributi[static_cast<size_t>(i)]);
    }
    return 0;
}

// Returns 0 when the code is in the table and 1 otherwise, a reported read error included. The
// description is cleared in that case so that the previous code's text does not remain beside the
// new one.
qint16 Q_TB_VIN::Visualizza_Tabella_mipaaf(int indice, const QString& codice) {
    ContestoSuite s = suite();
    QString descrizione;
    QString maschera;
    QString segno;
    const auto letta = Leggi_XX_TAB_MIPAAF(s, CampiCategoriaVino::tabella(indice), codice,
                                           descrizione, maschera, segno);
    if (letta.errore())
        riporta(s, letta.fallimento);
    const qint16 esito = letta.esito;
    if (esito == Esito::kTrovato) {
        Dc(indice)->setText(descrizione);
        return 0;
    }
    Dc(indice)->clear();
    return 1;
}

EsitoRegola Q_TB_VIN::uscitaCodice() {
    EsitoRegola e;
    // Reset first, so that every early return leaves the record marked as new.
    Fl_Esistente_ = 0;
    QString codice = codRec_->text().trimmed();
    // An empty code blanks the form and locks the attributes, which also cancels a duplication in
    // progress.
    if (codice.isEmpty()) {
        codRec_->clear();
        Pulisci_Campi();
        frmTipo_->setEnabled(false);
        return e;
    }
    // Changes the string in place; the cleaned code goes back to the field so that what is looked
    // up is what is shown.
    Elimina_Car_Speciali(codice);
    codRec_->setText(codice);
    if (Visualizza_Cod_Rec(codice) == 1) {
        rimuovi_->setEnabled(false);
    } else if (Fl_Duplica_ == 1) {
        // A duplicate needs a free code: the outcome empties the field and holds the focus there.
        e.messaggio = QStringLiteral("Occorre indicare un codice Inesistente");
        e.icona = Dialoghi::Icona::Avviso;
        e.valori.insert(QStringLiteral("Cod_Rec"), QString());
        e.fuoco = QStringLiteral("Cod_Rec");
        return e;
    } else {
        Fl_Esistente_ = 1;
        // The code of an existing record is locked while it is edited, so the save goes to the
        // record that was loaded. Save, delete and duplicate unlock it.
        codRec_->setEnabled(false);
        rimuovi_->setEnabled(true);
    }
    frmTipo_->setEnabled(true);
    return e;
}

// Normalises the text before checking it, so the lookup and the later save see the same value.
EsitoRegola Q_TB_VIN::uscitaAttributo(int indice) {
    EsitoRegola e;
    const QString testo = CampiCategoriaVino::normalizza(indice, Nc(indice)->text());
    Nc(indice)->setText(testo);
    if (!CampiCategoriaVino::haTabella(indice))
        return e;
    // Outside a new entry an unknown code is refused and the focus held. During one, leaving its
    // own field leads to the description instead, because that code is expected to be missing from
    // the table.
    if (Ind_Nuovo_Codice_ == 0) {
        if (testo.isEmpty()) {
            Dc(indice)->clear();
        } else if (Visualizza_Tabella_mipaaf(indice, testo) == 1) {
            e.messaggio = CampiCategoriaVino::codiceInesistente(testo);
            e.fuoco = Nc(indice)->objectName();
        }
    } else if (Ind_Nuovo_Codice_ == indice) {
        e.fuoco = Dc(indice)->objectName();
    }
    return e;
}

// Serves the code field and all attribute fields: focus entry for the attributes, arrows for the
// code, F8 for the attributes. The search starts at the second slot because slot 0 of nc_ is not
// an attribute.
bool Q_TB_VIN::eventFilter(QObject* oggetto, QEvent* evento) {
    // Entering any attribute field abandons a new code entry.
    if (evento->type() == QEvent::FocusIn && Ind_Nuovo_Codice_ != 0 &&
        std::find(nc_.begin() + 1, nc_.end(), oggetto) != nc_.end())
        Chiudi_Nuovo_Codice();
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (oggetto == codRec_ && (tasto->key() == Qt::Key_Down || tasto->key() == Qt::Key_Up)) {
            scorri(tasto->key() == Qt::Key_Down);
            // The arrows are consumed here, so the line edit does not handle them too.
            return true;
        }
        if (tasto->key() == Qt::Key_F8) {
            for (int i = 1; i <= CampiCategoriaVino::kNumeroCampi; ++i) {
                if (oggetto != Nc(i))
                    continue;
                // A new entry needs a table and a code already typed. F8 on an attribute is
                // consumed even when this fails; on the code field it goes to the base class.
                if (CampiCategoriaVino::haTabella(i) && !Nc(i)->text().trimmed().isEmpty())
                    nuovoCodice(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Moves to the neighbour of the code now in the field. At either end nothing is found and the form
// stays as it is.
void Q_TB_VIN::scorri(bool successiva) {
    ContestoSuite s = suite();
    const auto vicina = categoriaAccanto(s, codRec_->text().trimmed(), successiva);
    if (vicina.errore())
        riporta(s, vicina.fallimento);
    if (!vicina.trovato())
        return;
    const GuardiaCaricamento guardia(In_Caricamento_);
    codRec_->setText(vicina.valore);
    Visualizza_Cod_Rec(vicina.valore);
    codRec_->setFocus();
}

void Q_TB_VIN::codiceScelto(const QString& linea) {
    const QString codice = codiceDaLinea(linea);
    {
        // Released at the closing brace, before the focus moves, so leaving the code field is no
        // longer covered by it; attributoScelto instead holds its guard to the end.
        const GuardiaCaricamento guardia(In_Caricamento_);
        codRec_->setText(codice);
        Visualizza_Cod_Rec(codice);
    }
    desTab_->setFocus();
}

void Q_TB_VIN::attributoScelto(int indice, const QString& linea) {
    const GuardiaCaricamento guardia(In_Caricamento_);
    const QString codice = codiceDaLinea(linea);
    Nc(indice)->setText(codice);
    if (CampiCategoriaVino::haTabella(indice))
        Visualizza_Tabella_mipaaf(indice, codice);
    Nc(indice)->setFocus();
}

// Needs an attribute with a table, since it uses Dc(indice) unchecked; eventFilter makes sure of
// that.
void Q_TB_VIN::nuovoCodice(int indice) {
    const GuardiaCaricamento guardia(In_Caricamento_);
    QLineEdit* descrizione = Dc(indice);
    impostaApertura(*descrizione, true);
    // Set before the focus moves, so that the exit rule of the field already knows a new entry is
    // open.
    Ind_Nuovo_Codice_ = indice;
    okOS_->setEnabled(true);
    okOS_->setText(QStringLiteral("Salva su Tabella ") + lb_[static_cast<size_t>(indice)]->text());
    // The category cannot be saved or deleted until Chiudi_Nuovo_Codice closes the entry.
    salva_->setEnabled(false);
    rimuovi_->setEnabled(false);
    // Shows the current description when the code exists, so that it can be changed, and clears it
    // for a new code.
    Visualizza_Tabella_mipaaf(indice, Nc(indice)->text().trimmed());
    descrizione->setFocus();
}

void Q_TB_VIN::Ok_OS_Click() {
    // Copied because Chiudi_Nuovo_Codice sets the index back to 0 while the fields of this
    // attribute are still needed afterwards.
    const int n = Ind_Nuovo_Codice_;
    if (n == 0)
        return;
    const QString codice = Nc(n)->text().trimmed();
    const QString descrizione = Dc(n)->text();
    EsitoRegola e;
    // Without a code the entry is closed; without a description, below, it stays open and the
    // focus returns there.
    if (codice.isEmpty()) {
        Chiudi_Nuovo_Codice();
        e.messaggio = CampiCategoriaVino::mancaCodiceNuovo(n);
        e.fuoco = Nc(n)->objectName();
        regole_.applica(e);
        return;
    }
    if (descrizione.trimmed().isEmpty()) {
        e.messaggio = CampiCategoriaVino::mancaDescrizioneNuova(n);
        e.fuoco = Dc(n)->objectName();
        regole_.applica(e);
        return;
    }
    ContestoSuite s = suite();
    QString presente;
    QString maschera;
    QString segno;
    // Read again at this point because presence in the table decides between adding and
    // overwriting, and the overwrite question quotes the description found.
    const auto lettura =
        Leggi_XX_TAB_MIPAAF(s, CampiCategoriaVino::tabella(n), codice, presente, maschera, segno);
    if (lettura.errore())
        riporta(s, lettura.fallimento);
    const qint16 letto = lettura.esito;
    // After a read error it is unknown whether the code exists, so nothing is written.
    if (letto == Esito::kErroreDb)
        return;
    // 0 adds a new code, 1 overwrites the one found.
    qint16 modo = 0;
    if (letto == Esito::kNonTrovato) {
        if (!cornice_.domanda(CampiCategoriaVino::confermaNuovoCodice(codice, descrizione, n),
                              kAttenzioneCategorie)) {
            // Refusing a new code abandons the entry and drops the description; refusing an
            // overwrite, further down, keeps the entry open with its text.
            Chiudi_Nuovo_Codice();
            Dc(n)->clear();
            e.fuoco = Nc(n)->objectName();
            regole_.applica(e);
            return;
        }
    } else {
        if (!cornice_.domanda(CampiCategoriaVino::confermaSovrascrittura(codice, presente),
                              kAttenzioneCategorie, Dialoghi::Risposta::No)) {
            e.fuoco = Dc(n)->objectName();
            regole_.applica(e);
            return;
        }
        modo = 1;
    }
    if (const DbError errore = Scrive_su_XX_TAB_MIPAAF(
            s.azienda, modo, CampiCategoriaVino::tabella(n), codice, descrizione))
        riporta(s, Fallimento{kRoutineScriveMipaaf, errore});
    // nuovoCodice had put the attribute's label in the caption; this restores the neutral one.
    okOS_->setText(kCaptionOkOS);
    Chiudi_Nuovo_Codice();
    e.fuoco = Nc(n)->objectName();
    // Writing to this table adds a reminder for the user to the outcome.
    if (CampiCategoriaVino::tabella(n) == QLatin1String("008"))
        e.messaggio = CampiCategoriaVino::promemoriaTabella008();
    regole_.applica(e);
}

// Gathers the form into a plain structure, has controllaSalva check it, and writes only if the
// result is 0. Fl_Esistente_, set by uscitaCodice, is handed to the write together with the data.
void Q_TB_VIN::Salva_Click() {
    DatiCategoria dati;
    dati.codice = codRec_->text();
    dati.descrizione = desTab_->text();
    dati.campione = tpDefault_->isChecked();
    dati.rigaCampione = Riga_Campione_;
    for (int i = 1; i <= CampiCategoriaVino::kNumeroCampi; ++i)
        dati.campi[static_cast<size_t>(i)] = i == 13 ? QString() : Nc(i)->text();
    const EsitoSalva controllo = controllaSalva(dati);
    EsitoRegola e;
    // Unlocked before the check, because a disabled field could not take the focus if the outcome
    // points to the code.
    codRec_->setEnabled(true);
    if (controllo.risultato != 0) {
        e.messaggio = controllo.messaggio;
        e.fuoco = controllo.fuoco;
        regole_.applica(e);
        return;
    }
    VettoreCategoria attributi;
    for (int i = 1; i <= CampiCategoriaVino::kNumeroCampi; ++i)
        attributi[static_cast<size_t>(i)] = dati.campi[static_cast<size_t>(i)];
    ContestoSuite s = suite();
    const QString flag = dati.campione ? QStringLiteral("1") : QStringLiteral("0");
    bool scritta = false;
    {
        const auto guardia = regole_.guardia();
        const DbError errore =
            Scrive_su_XX_TAB_CATVINO(s.azienda, Fl_Esistente_, dati.codice.trimmed(),
                                     dati.descrizione, dataObs_->testoData(), flag, attributi);
        if (!errore.ok())
            riporta(s, Fallimento{kRoutineScriveCategoria, errore});
        scritta = errore.ok();
    }
    // Fields are emptied only after a successful write, so a failure leaves the input ready for
    // another attempt.
    if (scritta)
        Pulisci_Campi();
    e.fuoco = QStringLiteral("Cod_Rec");
    regole_.applica(e);
    // With the old code selected, typing the next one replaces it.
    codRec_->selectAll();
}

void Q_TB_VIN::Rimuovi_Click() {
    const QString codice = codRec_->text().trimmed();
    if (codice.isEmpty()) {
        regole_.applica(fuocoSu(QStringLiteral("Cod_Rec")));
        return;
    }
    // Nothing has been changed up to this point, so a refusal simply returns.
    if (!cornice_.domanda(QStringLiteral("Confermi la cancellazione del Record ? "),
                          Dialoghi::kTitoloPredefinito, Dialoghi::Risposta::No))
        return;
    ContestoSuite s = suite();
    bool cancellata = false;
    {
        const auto guardia = regole_.guardia();
        const DbError errore = Delete_Su_XX_TAB_CATVINO(s.azienda, codice);
        if (!errore.ok())
            TestiSuite::riportaCancellazione(s, kRoutineCancellaCategoria, codice, errore);
        cancellata = errore.ok();
    }
    // The code opens again whether or not the deletion worked; the fields are cleared only if it
    // did.
    codRec_->setEnabled(true);
    if (cancellata)
        Pulisci_Campi();
    regole_.applica(fuocoSu(QStringLiteral("Cod_Rec")));
}

// Clears only the code and keeps the attributes. With "A1" on screen, typing "A2" finds no record,
// so the values of A1 remain and the save stores them under A2 as a new category.
void Q_TB_VIN::Cmd_Duplica_Click() {
    if (!cornice_.domanda(
            QStringLiteral("Confermi la duplicazione della categoria Vino in esame ?"),
            kAttenzioneCategorie))
        return;
    const GuardiaCaricamento guardia(In_Caricamento_);
    // Makes uscitaCodice reject a code that already exists, until Pulisci_Campi resets it.
    Fl_Duplica_ = 1;
    codRec_->clear();
    codRec_->setEnabled(true);
    codRec_->setFocus();
}

// Overwrites the attributes on screen, filled or not, with those of the sample row read at
// loading. Nothing is stored until the user saves.
void Q_TB_VIN::Cmd_Default_Click() {
    if (!cornice_.domanda(
            QStringLiteral("Confermi il caricamento dei parametri di default sulla Categoria "
                           "Vino in esame ?"),
            kAttenzioneCategorie))
        return;
    const GuardiaCaricamento guardia(In_Caricamento_);
    // Starts at 2, so attribute 1 keeps the category's own value.
    for (int p = 2; p <= CampiCategoriaVino::kNumeroCampi; ++p) {
        if (p == 13)
            continue;
        const QString valore = attributoCampione(Riga_Campione_, p).trimmed();
        Nc(p)->setText(valore);
        // The descriptions are refreshed too, otherwise they would still belong to the replaced
        // codes.
        if (CampiCategoriaVino::haTabella(p))
            Visualizza_Tabella_mipaaf(p, valore);
    }
}

// Collects the print options from the frame, runs the print and tells the frame whether the device
// was opened.
void Q_TB_VIN::Cms_Stampa_Click() {
    const CursoreAttesa attesa;
    const auto guardia = regole_.guardia();
    OpzioniStampaCategorie o;
    o.daCodice = cornice_.recSel(0)->text();
    o.aCodice = cornice_.recSel(1)->text();
    o.ancheObsoleti = cornice_.ancheObsoleti()->isChecked();
    o.dataStampa = cornice_.dtStampa()->testoData();
    o.dispositivo = cornice_.dispositivo();
    // Taken before separatore_ is updated, so this run uses the earlier value. If the field yields
    // no character, the next run goes back to the default separator.
    o.separatore = separatore_;
    // A code typed in the field is the separator of the next run.
    separatore_ = StampaCodici::carattereSeparatore(cornice_.direzione().sepCampo()->text())
                      .value_or(QChar(StampaCodici::kSeparatorePredefinito));
    ContestoSuite s = suite();
    cornice_.fineStampa(StampaCategorieVino(stato_.stampa).esegui(s, o) != kStampaNonAperta,
                        o.dispositivo);
}
