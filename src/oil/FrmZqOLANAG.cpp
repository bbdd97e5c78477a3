/*
 * Finds parties by code, name, VAT number, tax code and town, and lets the user give the chosen
 * one up to two olive origin codes. Ricerca_Click fills the model, choosing a row puts its party
 * in aperta_ and enables the lower panel, and Cmd_Salva_Click writes the pair, updates the row and
 * disables the panel again. aperta_ is set when the panel opens and emptied after a successful
 * save. Caricamento_Lista_ stops row changes made by a search from opening a party, while
 * In_Caricamento_ is held through guards when code fills the fields.
 */
#include "oil/FrmZqOLANAG.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/Manuali.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/TestiSuite.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloTipologieOlive =
    QStringLiteral("Associazione Tipologia Olive a Clienti/Fornitori");
// Positions of the two type fields in filtroPer_, after the five search filters 0 to 4. They must
// stay adjacent, because other code reaches the second one as kTipo1 + 1.
constexpr int kTipo1 = 5;
constexpr int kTipo2 = 6;

// The object name is also the key under which uscitaTipo returns a new value for a field, for
// example Filtro_Per_6 for the second type.
QString nomeFiltro(int indice) {
    return QStringLiteral("Filtro_Per_%1").arg(indice);
}

} // namespace

void ModelloAnagraficheOlive::imposta(QList<Olio::RigaAnagrafica> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

// A linear search for an exact match; if a code occurred twice, the first row would win.
int ModelloAnagraficheOlive::rigaDi(const QString& codice) const {
    for (int i = 0; i < righe_.size(); ++i)
        if (righe_[i].codice == codice)
            return i;
    return -1;
}

// There is no range check here, so the caller must pass a row that exists. dataChanged makes the
// view ask for the line again, which is rebuilt from the new pair.
void ModelloAnagraficheOlive::aggiorna(int riga, const QString& prima, const QString& seconda) {
    righe_[riga].prima = prima;
    righe_[riga].seconda = seconda;
    emit dataChanged(index(riga), index(riga));
}

// The list is flat: a valid parent is one of its rows, and rows have no children.
int ModelloAnagraficheOlive::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(righe_.size());
}

// Only the display text is supplied; font and alignment come from the view, whose fixed-pitch font
// keeps the columns of the line in place.
QVariant ModelloAnagraficheOlive::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || ruolo != Qt::DisplayRole)
        return {};
    return linea(indice.row());
}

// Members are initialised in the order the class declares them: stato_ and the default list opener
// both read contesto_, so contesto_ has to stay declared before them. An opener passed by the
// caller takes precedence over the window's own.
FrmZqOLANAG::FrmZqOLANAG(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraFrmZqOLANAG);
    setAttribute(Qt::WA_DeleteOnClose);
    contesto_.impostaTipoLavoro(QStringLiteral("01"));
    // Held to the end of the constructor, so that signals raised while the controls are built and
    // preset count as loading and not as user input.
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    // The search starts on all parties. The button group is exclusive, so from here on exactly one
    // of the three options is checked.
    soloCliSN_[2]->setChecked(true);
    proInput_->setEnabled(false);
    ultimaRiga_->setText(stato_.Testo_Azienda);
}

ContestoHost FrmZqOLANAG::host() const {
    return contestoHost(contesto_);
}

void FrmZqOLANAG::costruisci() {
    setWindowTitle(kTitoloTipologieOlive);
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    const std::array<const char*, 7> didascalie{
        "Codice Soggetto",  "Ragione Sociale", "Partita Iva", "Codice Fiscale",
        "Comune Residenza", "Tipologia 1",     "Tipologia 2"};
    const std::array<const char*, 7> aiuti{
        "Parte del codice da ricercare",
        "Parte della Ragione sociale del soggetto da ricercare",
        "Parte della Partita Iva del soggetto da ricercare",
        "Parte del Codice fiscale del soggetto da ricercare",
        "Parte del Comune di residenza del soggetto da ricercare",
        "Origine di appartenza delle Olive da Trattare - <F6>=Lista",
        "Origine di appartenza delle Olive da Trattare - <F6>=Lista"};
    // All seven fields are made in one loop, but they end up in two places: 0 to 4 go in the
    // search box just below, 5 and 6 in the edit panel further down.
    for (int i = 0; i < 7; ++i) {
        auto* c = new QLineEdit;
        c->setObjectName(nomeFiltro(i));
        CampoEvidenziato::installa(
            c, {pannello_, QString::fromUtf8(aiuti[static_cast<size_t>(i)]), true});
        // Only field 2, the VAT number, gets the numeric key filter; the others accept text.
        FiltroTasti::installa(c, i == 2 ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo);
        filtroPer_[static_cast<size_t>(i)] = c;
    }

    auto* selezioni = new QGroupBox(QStringLiteral("Selezioni sulle Anagrafiche"));
    auto* g = new QGridLayout(selezioni);
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(didascalie[static_cast<size_t>(i)])), i, 0);
        g->addWidget(filtroPer_[static_cast<size_t>(i)], i, 1);
    }
    auto* gruppoOpzioni = new QButtonGroup(this);
    const std::array<const char*, 3> opzioni{"Non Associate", "Già Associate",
                                             "Tipo Anagrafice da Trattare: Tutte"};
    auto* strOpzioni = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(opzioni[static_cast<size_t>(i)]));
        o->setObjectName(QStringLiteral("Solo_Cli_SN_%1").arg(i));
        gruppoOpzioni->addButton(o, i);
        strOpzioni->addWidget(o);
        soloCliSN_[static_cast<size_t>(i)] = o;
    }
    g->addLayout(strOpzioni, 5, 0, 1, 2);
    auto* ricerca = new QPushButton(QStringLiteral("&Ricerca"));
    ricerca->setObjectName(QStringLiteral("Ricerca"));
    connect(ricerca, &QPushButton::clicked, this, &FrmZqOLANAG::Ricerca_Click);
    g->addWidget(ricerca, 5, 2);
    auto* help = new QPushButton(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this,
            [this] { Leggi_Manuale(stato_, QStringLiteral("Q_OLANAG.pdf")); });
    g->addWidget(help, 0, 2);

    auto* cornice = new QGroupBox(QStringLiteral("Lista Anagrafiche (da trattare)"));
    auto* strLista = new QVBoxLayout(cornice);
    auto* lbLista = etichettaNominata(QStringLiteral("Lb_Lista"), Olio::kIntestazioneAnagrafiche);
    modello_ = new ModelloAnagraficheOlive(this);
    listaAna_ = new QListView;
    listaAna_->setObjectName(QStringLiteral("Lista_Ana"));
    listaAna_->setFont(caratterePassoFisso());
    intestazioneLista(*lbLista, *listaAna_);
    // The model has to be set before the connection below, because setModel gives the view a new
    // selection model and the signal would otherwise be tied to a missing or discarded one.
    listaAna_->setModel(modello_);
    listaAna_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaAna_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(listaAna_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& corrente) { Lista_Ana_Click(corrente.row()); });
    // currentChanged stays silent when the clicked row is already the current one, as happens with
    // the first row after a search or with the row just saved. This handler opens the party in
    // those cases; when currentChanged has already opened it, the codes match and nothing is done
    // twice.
    connect(listaAna_, &QListView::clicked, this, [this](const QModelIndex& indice) {
        if (indice.isValid() && modello_->riga(indice.row()).codice != aperta_)
            Lista_Ana_Click(indice.row());
    });
    strLista->addWidget(lbLista);
    strLista->addWidget(listaAna_);
    g->addWidget(cornice, 6, 0, 1, 3);

    proInput_ =
        new QGroupBox(QStringLiteral("Codici delle Origini Olive associate all'anagrafica"));
    proInput_->setObjectName(QStringLiteral("Pro_Input"));
    auto* gi = new QGridLayout(proInput_);
    for (int k = 0; k < 2; ++k) {
        auto* l = etichettaNominata(QStringLiteral("Label_O_%1").arg(k),
                                    QString::fromUtf8(didascalie[static_cast<size_t>(kTipo1 + k)]));
        // A label has no click signal, so eventFilter watches for the mouse release and opens the
        // origin list from there.
        l->installEventFilter(this);
        labelO_[static_cast<size_t>(k)] = l;
        dOrigine_[static_cast<size_t>(k)] =
            etichettaNominata(QStringLiteral("D_Origine_%1").arg(k));
        QLineEdit* campo = filtroPer_[static_cast<size_t>(kTipo1 + k)];
        campo->setMaxLength(15);
        gi->addWidget(l, k, 0);
        gi->addWidget(campo, k, 1);
        gi->addWidget(dOrigine_[static_cast<size_t>(k)], k, 2);
        auto* f6 = TastoF6::installa(campo, kListaOrigini, apriLista_);
        // The description is loaded at once, since the text is set under the loading guard and the
        // field has not been left yet.
        connect(f6, &TastoF6::lineaScelta, this, [this, campo, k](const QString& linea) {
            const GuardiaCaricamento guardia(In_Caricamento_);
            campo->setText(codiceDaLinea(linea));
            Visualizza_Desc_Origine(k, campo->text());
            campo->setFocus();
        });
        regole_.aggiungi(campo, [this, k] { return uscitaTipo(k); });
    }
    auto* salva = new QPushButton(QStringLiteral("&Salva su Anagrafica"));
    salva->setObjectName(QStringLiteral("Cmd_Salva"));
    connect(salva, &QPushButton::clicked, this, &FrmZqOLANAG::Cmd_Salva_Click);
    gi->addWidget(salva, 2, 2);

    auto* cmdExit = new QPushButton(QStringLiteral("&Fine Lavoro"));
    cmdExit->setObjectName(QStringLiteral("CmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(cmdExit);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(selezioni);
    principale->addWidget(proInput_);
    principale->addLayout(basso);
    principale->addWidget(pannello_);
    principale->addWidget(ultimaRiga_);
}

// An empty code skips the database and blanks the label. No message is given for an unknown code,
// which suits rows being displayed; uscitaTipo is the one that rejects codes.
void FrmZqOLANAG::Visualizza_Desc_Origine(int indice, const QString& codice) {
    QString descrizione;
    if (!codice.isEmpty()) {
        ContestoSuite suite = contestoSuite(host());
        if (const auto letta = Leggi_XX_TAB_ORIGINE(suite, codice, 1, descrizione); letta.errore())
            riporta(suite, letta.fallimento);
    }
    dOrigine_[static_cast<size_t>(indice)]->setText(descrizione);
}

// The check run on leaving a type field. An empty field is accepted, because a party may have no
// type; an unknown code returns a message together with an empty value for the field, under its
// object name. A failed read is reported on its own and does not count as an unknown code.
EsitoRegola FrmZqOLANAG::uscitaTipo(int indice) {
    QLineEdit* campo = filtroPer_[static_cast<size_t>(kTipo1 + indice)];
    QLabel* descrizione = dOrigine_[static_cast<size_t>(indice)];
    const QString codice = campo->text().trimmed();
    EsitoRegola e;
    if (codice.isEmpty()) {
        descrizione->clear();
        return e;
    }
    ContestoSuite suite = contestoSuite(host());
    QString des;
    const auto letta = Leggi_XX_TAB_ORIGINE(suite, codice, 1, des);
    if (letta.errore())
        riporta(suite, letta.fallimento);
    const qint16 esito = letta.esito;
    if (esito == Esito::kNonTrovato) {
        descrizione->clear();
        e.messaggio = QStringLiteral("Il Codice Indicato non esiste.");
        e.valori.insert(campo->objectName(), QString());
        return e;
    }
    if (esito == Esito::kTrovato)
        descrizione->setText(des);
    return e;
}

void FrmZqOLANAG::Ricerca_Click() {
    const CursoreAttesa attesa;
    // Must be cleared again on every way out: while it is set Lista_Ana_Click ignores all rows, so
    // an early return added below would leave the list unresponsive.
    Caricamento_Lista_ = true;
    Olio::FiltriAnagrafiche f;
    f.codice = filtroPer_[0]->text().trimmed();
    f.ragioneSociale = filtroPer_[1]->text().trimmed();
    f.partitaIva = filtroPer_[2]->text().trimmed();
    f.codiceFiscale = filtroPer_[3]->text().trimmed();
    f.comune = filtroPer_[4]->text().trimmed();
    f.associazione = soloCliSN_[0]->isChecked()   ? Olio::Associazione::NonAssociate
                     : soloCliSN_[1]->isChecked() ? Olio::Associazione::GiaAssociate
                                                  : Olio::Associazione::Tutte;
    Olio::RisultatoRicercaAnagrafiche r;
    {
        // The inner block limits the rule guard to the query and its error report, so it has ended
        // before regole_.applica is called for an empty result.
        const auto guardia = regole_.guardia();
        r = Olio::ricercaAnagrafiche(host(), f);
        if (r.fallimento)
            riporta(host(), *r.fallimento);
    }
    modello_->imposta(r.righe);
    if (r.righe.isEmpty()) {
        EsitoRegola e;
        e.messaggio =
            QStringLiteral("Non ci sono Anagrafiche che soddisfano i parametri impostati");
        regole_.applica(e);
    } else {
        // Highlights the first row without opening it, because Caricamento_Lista_ is still set;
        // the user has to click it or move to another row.
        listaAna_->setCurrentIndex(modello_->index(0));
    }
    Caricamento_Lista_ = false;
}

// A cleared current index arrives here as row -1 and is ignored.
void FrmZqOLANAG::Lista_Ana_Click(int riga) {
    if (Caricamento_Lista_ || riga < 0 || riga >= modello_->rowCount())
        return;
    const GuardiaCaricamento guardia(In_Caricamento_);
    const Olio::RigaAnagrafica& r = modello_->riga(riga);
    aperta_ = r.codice;
    filtroPer_[kTipo1]->setText(r.prima);
    filtroPer_[kTipo2]->setText(r.seconda);
    Visualizza_Desc_Origine(0, r.prima);
    Visualizza_Desc_Origine(1, r.seconda);
    // The panel is enabled before the focus call, as a field inside a disabled group cannot take
    // the focus.
    proInput_->setEnabled(true);
    filtroPer_[kTipo1]->setFocus();
}

void FrmZqOLANAG::Cmd_Salva_Click() {
    if (!proInput_->isEnabled() || aperta_.isEmpty())
        return;
    const TipologieOlive::Coppia tipi = TipologieOlive::normalizza(
        filtroPer_[kTipo1]->text().trimmed(), filtroPer_[kTipo2]->text().trimmed());
    // The fields are set to the normalised pair before the write, so they show what is sent to the
    // database even when the write does not succeed.
    filtroPer_[kTipo1]->setText(tipi.prima);
    filtroPer_[kTipo2]->setText(tipi.seconda);
    Lettura<bool> esito;
    {
        const auto guardia = regole_.guardia();
        esito = Olio::Scrive_CA_ANAGRAFICHE(host(), aperta_, tipi.prima, tipi.seconda);
        if (esito.errore())
            riporta(host(), esito.fallimento);
    }
    // Here and on an error the panel stays open with aperta_ unchanged, so the user can correct
    // the types and save again.
    if (esito.esito == Esito::kNonTrovato) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("Il Codice Indicato non esiste.");
        regole_.applica(e);
        return;
    }
    if (!esito.trovato())
        return;
    // A new search does not close the open party, so the list may no longer hold it; the save
    // still stands and only the row update is skipped.
    const int riga = modello_->rigaDi(aperta_);
    if (riga >= 0)
        modello_->aggiorna(riga, tipi.prima, tipi.seconda);
    const GuardiaCaricamento guardia(In_Caricamento_);
    filtroPer_[kTipo1]->clear();
    filtroPer_[kTipo2]->clear();
    dOrigine_[0]->clear();
    dOrigine_[1]->clear();
    proInput_->setEnabled(false);
    // Emptying the code also lets a click on the same row open the party again, since the clicked
    // handler compares against it.
    aperta_.clear();
    listaAna_->setFocus();
}

// Handles the release of the mouse on either type label, and only while the panel is enabled.
// Other events go on to the base class; a handled one is consumed by returning true.
bool FrmZqOLANAG::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < 2; ++k) {
            if (oggetto != labelO_[static_cast<size_t>(k)] || !proInput_->isEnabled())
                continue;
            QLineEdit* campo = filtroPer_[static_cast<size_t>(kTipo1 + k)];
            RichiestaLista richiesta;
            richiesta.Tipo_Lista = kListaOrigini;
            QString linea;
            {
                // The rule guard spans the time the list is open, when the focus may leave the
                // type field before its code has been chosen.
                const auto guardia = regole_.guardia();
                linea = apriLista_(richiesta, this);
            }
            const GuardiaCaricamento guardia(In_Caricamento_);
            // An empty line, meaning nothing came back from the list, empties the field.
            campo->setText(linea.isEmpty() ? QString() : codiceDaLinea(linea));
            campo->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
