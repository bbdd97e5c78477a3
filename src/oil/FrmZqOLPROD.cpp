/*
 * Runs a window in two halves: filters and a list, which Ricerca_Click fills through modello_, and
 * an input frame, which apriArticolo loads from the host and Cmd_Salva_Click writes back. The two
 * are linked by aperto_: it is set when a row is opened, drives the enabled fields and the checks
 * made on saving, and is reset by chiudiInput. Codes come from typing, F6, F8 or a click on a
 * label, and collegaRegole ties the typed ones to their checks. Form_Load needs the widgets
 * already built and has to precede any opening, since it loads the codes that sort articles into
 * product types.
 */
#include "oil/FrmZqOLPROD.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/AttributiOlioArticolo.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/GruppiMerceologici.h"
#include "hostdb/LettureRicercaArticoli.h"
#include "hostdb/RoutineRW_MG_ARTBASE.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "oil/Q_TB_OLI.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/RecipientiOriginiTerminali.h"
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
#include <QVBoxLayout>

using Olio::TipoProdotto;

namespace {

const QString kTitoloArticoliOlio = QStringLiteral("Gestione Tipologia Olio e Formati su Articoli");
const QString kCaratteristiche = QStringLiteral("Caratteristiche produzione articolo");
// Placeholder for Lb_tp, shown when the window is built and again at the start of each search,
// until applicaTipo writes a product type over it.
const QString kTrattini = QString(43, u'-');
const QString kCodiceInesistente = QStringLiteral("Il Codice Indicato non esiste.");
const QString kTipoLavoroOlio = QStringLiteral("01");
const QString kFinestraQ_TB_REC = QStringLiteral("Q_TB_REC");
constexpr qint16 kRichiestaRecipiente = 8888;
// Code column width used for the list heading and passed to the first search; from then on the
// width returned by the latest search replaces it.
constexpr int kLarghezzaIniziale = 10;

// Takes the type before the length, while casellaTesto wants the length first. Both are integers,
// so swapped arguments would compile without an error. The last option is fixed to true for all
// the fields of this window.
QLineEdit* casellaArticoliOlio(const QString& nome, qint16 tipo, int lunghezza,
                               const QString& suggerimento, QLabel* pannello = nullptr,
                               const QString& aiuto = QString()) {
    return casellaTesto(nome, lunghezza, tipo, suggerimento, {pannello, aiuto, true});
}

// Texts and object names handed to ricerca_, which owns the search widgets common to this window;
// the fields specific to oil are added by costruisciSelezioni.
RicercaArticoli::Opzioni opzioniRicercaArticoliOlio() {
    return {.manuale = QStringLiteral("Q_OLPROD.pdf"),
            .nomeCornice = QStringLiteral("Frame1"),
            .nomeCorniceLista = QStringLiteral("Frame2"),
            .nomeEtichettaFiltro = QStringLiteral("Label8"),
            .etichettaFiltro = QStringLiteral("Filtro su Cod.Art."),
            .aiutoFormato = QStringLiteral("Dimensione Pezzatura su q/  -  F6=Lista ")};
}

// Builds the filter of the format lists as "000" followed by the current year: in 2024 it gives
// "0002024". It is passed to collegaLista as a function, not as a text, so the year is worked out
// when F6 asks for the list and stays right in a window left open over New Year.
QString filtroFormati() {
    return QStringLiteral("000") + QString::number(QDate::currentDate().year());
}

} // namespace

// Members are initialised in the order the class declares them, and this list depends on it:
// stato_ and apriLista_ read contesto_, regole_ refers to In_Caricamento_, and ricerca_ takes
// stato_ and regole_. Moving a declaration in the class can therefore hand over something not yet
// built. WA_DeleteOnClose makes Qt delete the window when it closes, so it has to be created with
// new. The guard covers both building and loading, so the texts set there count as loading and not
// as typing.
FrmZqOLPROD::FrmZqOLPROD(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi),
      ricerca_(*this, stato_, regole_, lettureRicercaArticoli(contesto_),
               opzioniRicercaArticoliOlio()) {
    setObjectName(kFinestraFrmZqOLPROD);
    setAttribute(Qt::WA_DeleteOnClose);
    contesto_.impostaTipoLavoro(kTipoLavoroOlio);
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

// Built afresh from contesto_ at each call; callers use it as a temporary and keep no copy between
// operations.
ContestoHost FrmZqOLPROD::host() const {
    return contestoHost(contesto_);
}

// The order matters. pannello_ comes first because costruisciInput passes it to the fields that
// show their help there; lbTp_ and proInput_ are created by the two calls that follow and must
// exist before they enter the layout; lookups and rules come last because they attach to fields
// already made.
void FrmZqOLPROD::costruisci() {
    setWindowTitle(kTitoloArticoliOlio);
    pannello_ = etichettaNominata(QStringLiteral("pannello"));

    costruisciSelezioni();
    costruisciInput();

    auto* cmdExit = pulsanteFineLavoro(*this);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    // Outside the input frame: it answers also while no article is open.
    auto* cmdSalva = new QPushButton(QStringLiteral("&Salva su Articolo"));
    cmdSalva->setObjectName(QStringLiteral("Cmd_Salva"));
    cmdSalva->setToolTip(QStringLiteral("Salva le variazioni sulla Anagrafe dell'articolo"));
    connect(cmdSalva, &QPushButton::clicked, this, &FrmZqOLPROD::Cmd_Salva_Click);
    auto* basso = new QHBoxLayout;
    basso->addWidget(cmdSalva);
    basso->addStretch(1);
    basso->addWidget(cmdExit);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(ricerca_.cornice());
    principale->addWidget(lbTp_);
    principale->addWidget(proInput_);
    principale->addLayout(basso);
    principale->addWidget(pannello_);
    principale->addWidget(ultimaRiga_);

    collegaLookup();
    collegaRegole();
}

// Adds the oil filters to the grid owned by ricerca_. Rows are shared out by number: this method
// fills row 2 and the start of row 4, while ricerca_ is told to put its own parts in rows 3, 4 and
// 5. Inserting a row means shifting all the numbers after it.
void FrmZqOLPROD::costruisciSelezioni() {
    QGridLayout* g = ricerca_.griglia();
    auto* label4 = etichettaNominata(QStringLiteral("Label4"), QStringLiteral("Origine"));
    origineSel_ = casellaArticoliOlio(QStringLiteral("Origine_Sel"), TipoCampo::Testo, 0,
                                      QStringLiteral("Origine dell'Olio  (F6=Lista)"));
    dOrigineSel_ = etichettaNominata(QStringLiteral("D_Origine_Sel"));
    auto* label11 = etichettaNominata(QStringLiteral("Label11"), QStringLiteral("Recipiente"));
    recipienteSel_ = casellaArticoliOlio(QStringLiteral("Recipiente_Sel"), TipoCampo::Testo, 0,
                                         QStringLiteral("Recipiente dell'Olio  (F6=Lista)"));
    dRecipienteSel_ = etichettaNominata(QStringLiteral("D_Recipiente_Sel"));
    artNoOrigine_ = casellaSpunta(
        QStringLiteral("Art_No_Origine"), QStringLiteral("Solo Articoli senza Origine"),
        QStringLiteral("Limita la selezione agli Articoli che non hanno l'Origine del prodotto"));
    connect(ricerca_.ricerca(), &QPushButton::clicked, this, &FrmZqOLPROD::Ricerca_Click);
    modello_ = new ModelloArticoliOlio(Olio::lineaArticolo, this);
    ricerca_.mostra(modello_, [this](int riga) { apriArticolo(riga); });
    // A click on the article already open is ignored. Without this test it would be read again
    // from the host, and whatever had been typed in the input frame but not saved would be
    // overwritten.
    connect(listaArt(), &QListView::clicked, this, [this](const QModelIndex& indice) {
        if (indice.isValid() && modello_->riga(indice.row()).codice != aperto_.codice)
            apriArticolo(indice.row());
    });
    lbTp_ = etichettaNominata(QStringLiteral("Lb_tp"), kTrattini);

    g->addWidget(label4, 2, 0);
    g->addWidget(origineSel_, 2, 1);
    g->addWidget(dOrigineSel_, 2, 2);
    g->addWidget(label11, 2, 3);
    g->addWidget(recipienteSel_, 2, 4);
    g->addWidget(dRecipienteSel_, 2, 5);
    ricerca_.aggiungiFiltro(3);
    g->addWidget(artNoOrigine_, 4, 0, 1, 2);
    ricerca_.aggiungiSenzaFormato(4);
    ricerca_.aggiungiLista(5);

    // Makes these four captions clickable: eventFilter looks the label up and opens the list of
    // the field paired with it here.
    for (auto [l, campo, tipo] :
         {std::tuple{ricerca_.etichettaGruppo(), ricerca_.gruppo(), kListaGruppi},
          std::tuple{ricerca_.etichettaFornitore(), ricerca_.fornitore(), kListaFornitori},
          std::tuple{label4, origineSel_, kListaOrigini},
          std::tuple{label11, recipienteSel_, kListaRecipienti}})
        collegaEtichetta(l, campo, tipo);
}

// Builds the input frame and its fields. The frame is enabled and disabled as a whole by
// apriArticolo and chiudiInput, while applicaTipo and Abilita_Certificato switch single fields
// inside it; Qt lets a field work only when both it and the frame are enabled.
void FrmZqOLPROD::costruisciInput() {
    proInput_ = new QGroupBox(QStringLiteral("Caratteristiche di produzione dell'articolo"));
    proInput_->setObjectName(QStringLiteral("Pro_Input"));
    auto* g = new QGridLayout(proInput_);
    label6_ = etichettaNominata(QStringLiteral("Label6"), QStringLiteral("Origine"));
    origine_ = casellaArticoliOlio(
        QStringLiteral("Origine"), TipoCampo::Testo, 15,
        QStringLiteral("Origine dell'Olio - < F6>=Lista <F8>=Carica/Varia "), pannello_,
        QStringLiteral("Origine di appartenza del prodotto - <F6>=Lista "
                       "<F8>=Caricamento/Variazione"));
    dOrigine_ = etichettaNominata(QStringLiteral("D_Origine"));
    formato_ = casellaArticoliOlio(
        QStringLiteral("Formato"), TipoCampo::DecimaleConVirgola, 6,
        QStringLiteral("Calacità Confezionamento (contenuto di una confezione in "
                       "Litri). Per lo Sfuso indicare 1 -  F6=Lista "));
    nLotto_ =
        casellaArticoliOlio(QStringLiteral("N_Lotto"), TipoCampo::Testo, 15,
                            QStringLiteral("N.ro del Lotto (Da utilizzare solo se il prodotto è "
                                           "confezionato con un unico lotto)"),
                            pannello_,
                            QStringLiteral("Da indicare solo se il prodotto è confezionato con un "
                                           "unico lotto"));
    label7_ = etichettaNominata(QStringLiteral("Label7"), QStringLiteral("Recipiente"));
    recipiente_ = casellaArticoliOlio(
        QStringLiteral("Recipiente"), TipoCampo::Testo, 15,
        QStringLiteral("Codice Recipiente (da indicare solo se il prodotto è destinato ad un "
                       "solo recipiente)  - <F6>=Lista <F8>=Caricamento/Variazione"),
        pannello_,
        QStringLiteral("Da indicare solo se il prodotto è destinato ad un solo "
                       "recipiente-<F6>=Lista <F8>=Caricamento/Variazione"));
    dRecipiente_ = etichettaNominata(QStringLiteral("D_Recipiente"));
    annata_ = casellaArticoliOlio(
        QStringLiteral("Annata"), TipoCampo::Testo, 4,
        QStringLiteral("Anno di produzione del prodotto DOP/IGP(verrà proposta sui "
                       "movimenti dove richiesta)"));
    dataCert_ = new CampoData;
    dataCert_->setObjectName(QStringLiteral("Data_Cert"));
    dataCert_->setToolTip(QStringLiteral("Data di Certificazione del prodotto (verrà proposta sui "
                                         "movimenti dove richiesta)"));
    nroCert_ = casellaArticoliOlio(
        QStringLiteral("Nro_Cert"), -1, 10,
        QStringLiteral("Numero del certicato (verrà proposto sui movimenti dove richiesto)"));
    nonEtichettato_ =
        casellaSpunta(QStringLiteral("Non_Etichettato"), QStringLiteral("Articolo Non Etichettato"),
                      QStringLiteral("Da spuntare per i prodotti confezionati ma non "
                                     "etichettati"));
    dCodArt_ = etichettaNominata(QStringLiteral("D_Cod_Art"));
    dArticolo_ = etichettaNominata(QStringLiteral("D_Articolo"));
    unM_ = etichettaNominata(QStringLiteral("Un_M"));

    g->addWidget(dCodArt_, 0, 0);
    g->addWidget(dArticolo_, 0, 1, 1, 3);
    g->addWidget(unM_, 0, 4);
    g->addWidget(label6_, 1, 0);
    g->addWidget(origine_, 1, 1);
    g->addWidget(dOrigine_, 1, 2, 1, 3);
    g->addWidget(etichettaNominata(QStringLiteral("Label9"), QStringLiteral("Formato")), 2, 0);
    g->addWidget(formato_, 2, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Label10"), QStringLiteral("N.Lotto")), 2, 2);
    g->addWidget(nLotto_, 2, 3);
    g->addWidget(label7_, 3, 0);
    g->addWidget(recipiente_, 3, 1);
    g->addWidget(dRecipiente_, 3, 2, 1, 3);
    g->addWidget(etichettaNominata(QStringLiteral("Label12"), QStringLiteral("Annata:")), 4, 0);
    g->addWidget(annata_, 4, 1);
    g->addWidget(etichettaNominata(QStringLiteral("Label13"), QStringLiteral("Data Certificato")),
                 4, 2);
    g->addWidget(dataCert_, 4, 3);
    g->addWidget(etichettaNominata(QStringLiteral("Label14"), QStringLiteral("N.ro Certificato")),
                 5, 0);
    g->addWidget(nroCert_, 5, 1);
    g->addWidget(nonEtichettato_, 5, 2, 1, 2);

    collegaEtichetta(label6_, origine_, kListaOrigini);
    collegaEtichetta(label7_, recipiente_, kListaRecipienti);
    // Needed for F8, which eventFilter handles on these two fields only. F6 goes through the
    // TastoF6 objects installed by collegaLista.
    origine_->installEventFilter(this);
    recipiente_->installEventFilter(this);
}

// Ties F6 on a field to a list. The first lambda prepares the request when the key is used, so the
// filter reflects what the fields hold at that moment; the second takes the chosen line. An empty
// filtro leaves the request's filter untouched, and a null descrizione is for fields with no
// description label, such as the formats.
void FrmZqOLPROD::collegaLista(QLineEdit* campo, QLabel* descrizione, qint16 tipo,
                               std::function<QString()> filtro, bool svuotaPrima) {
    auto* f6 = TastoF6::installa(campo, tipo, apriLista_,
                                 [campo, tipo, filtro, svuotaPrima](RichiestaLista& r) {
                                     if (filtro)
                                         r.Filtro_Lista = filtro();
                                     if (tipo == kListaRecipienti)
                                         r.Tipo_Lavoro = kTipoLavoroOlio;
                                     // Comes after the filter has been computed, so a filter that
                                     // reads this same field still sees its text. The handler
                                     // below does not put the old text back when no line is
                                     // chosen.
                                     if (svuotaPrima)
                                         campo->clear();
                                 });
    connect(f6, &TastoF6::lineaScelta, this, [this, campo, descrizione](const QString& linea) {
        // A line without the separator carries no choice: field, description and focus stay as
        // they are.
        if (!linea.contains(u'|'))
            return;
        // The code comes from the list together with its description, so it is written as a loaded
        // value and both are set in one go.
        const GuardiaCaricamento guardia(In_Caricamento_);
        campo->setText(codiceDaLinea(linea));
        if (descrizione)
            descrizione->setText(descrizioneDaLinea(linea));
        campo->setFocus();
    });
}

// Records which field and list type belong to a label, keyed by the label's address, and routes
// the label's events to eventFilter. The label must be able to receive the mouse, and a second
// call for the same label replaces the first pairing.
void FrmZqOLPROD::collegaEtichetta(QLabel* l, QLineEdit* campo, qint16 tipo) {
    etichette_.insert(l, {campo, tipo});
    l->installEventFilter(this);
}

void FrmZqOLPROD::collegaLookup() {
    collegaLista(ricerca_.gruppo(), ricerca_.dGruppo(), kListaGruppi, {}, false);
    // The subgroup list is narrowed by the group typed at the moment F6 is pressed, hence a lambda
    // and not the text itself.
    collegaLista(
        ricerca_.sGruppo(), ricerca_.dSgruppo(), kListaSottogruppi,
        [this] { return ricerca_.gruppo()->text(); }, false);
    collegaLista(
        ricerca_.fornitore(), ricerca_.dFornitore(), kListaFornitori,
        [this] { return ricerca_.fornitore()->text(); }, false);
    collegaLista(origineSel_, dOrigineSel_, kListaOrigini, {}, false);
    collegaLista(recipienteSel_, dRecipienteSel_, kListaRecipienti, {}, false);
    collegaLista(ricerca_.dimPezzatura(), nullptr, kListaFormati, filtroFormati, false);
    collegaLista(origine_, dOrigine_, kListaOrigini, {}, false);
    // The only field emptied before its list opens.
    collegaLista(recipiente_, dRecipiente_, kListaRecipienti, {}, true);
    collegaLista(formato_, nullptr, kListaFormati, filtroFormati, false);
}

// Checks the group and decides whether the subgroup can be used. An empty or unknown group empties
// S_Gruppo and closes it, because a subgroup has meaning only inside a group; a group that is
// found opens it. The widgets are not touched directly for this: the values and enabled states
// travel in the returned EsitoRegola, keyed by object name.
EsitoRegola FrmZqOLPROD::uscitaGruppo() {
    EsitoRegola e;
    const QString codice = ricerca_.gruppo()->text().trimmed();
    if (codice.isEmpty()) {
        ricerca_.dGruppo()->clear();
        e.valori.insert(QStringLiteral("S_Gruppo"), QString());
        e.aperti.insert(QStringLiteral("S_Gruppo"), false);
        return e;
    }
    QString descrizione;
    const Lettura<QString> letto = Leggi_MG_GRUMERC(host(), codice, kConDescrizione);
    if (letto.errore())
        riporta(host(), letto.fallimento);
    descrizione = letto.valore;
    if (letto.esito == Esito::kNonTrovato) {
        e = rifiutaCampo(QStringLiteral("Gruppo"),
                         QStringLiteral("Il Gruppo Merceologino indicato non esiste."));
        e.valori.insert(QStringLiteral("S_Gruppo"), QString());
        e.aperti.insert(QStringLiteral("S_Gruppo"), false);
        return e;
    }
    ricerca_.dGruppo()->setText(descrizione);
    e.aperti.insert(QStringLiteral("S_Gruppo"), true);
    return e;
}

// Serves both the filter and the input field. They differ when the code is empty or unknown: the
// filter also clears its description, the input field leaves it. An outcome that is neither found
// nor not found changes nothing and lets the code stand.
EsitoRegola FrmZqOLPROD::uscitaOrigine(QLineEdit* campo, QLabel* descrizione,
                                       const QString& messaggio, bool fuocoIndietro) {
    const QString codice = campo->text().trimmed();
    if (codice.isEmpty()) {
        if (campo == origineSel_)
            descrizione->clear();
        return {};
    }
    ContestoSuite suite = contestoSuite(host());
    QString des;
    const auto letta = Leggi_XX_TAB_ORIGINE(suite, codice, 1, des);
    if (letta.errore())
        riporta(suite, letta.fallimento);
    const qint16 esito = letta.esito;
    if (esito == Esito::kNonTrovato) {
        EsitoRegola e = rifiutaCampo(campo->objectName(), messaggio, fuocoIndietro);
        if (campo == origineSel_)
            descrizione->clear();
        return e;
    }
    if (esito == Esito::kTrovato) {
        descrizione->setText(des);
        // A new origin can change whether certificate data is allowed, so the two certificate
        // fields are worked out again. The filter field has no bearing on them.
        if (campo == origine_)
            Abilita_Certificato();
    }
    return {};
}

// Same pattern as uscitaOrigine for the vessels, except that an unknown code leaves the
// description alone in both fields and no other field depends on the result.
EsitoRegola FrmZqOLPROD::uscitaRecipiente(QLineEdit* campo, QLabel* descrizione,
                                          const QString& messaggio, bool fuocoIndietro) {
    const QString codice = campo->text().trimmed();
    if (codice.isEmpty()) {
        if (campo == recipienteSel_)
            descrizione->clear();
        return {};
    }
    ContestoSuite suite = contestoSuite(host());
    RecordRecipiente recipiente;
    const auto letto = Leggi_Leggi_XX_TAB_RECIPIENTI(suite, codice, recipiente);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    const qint16 esito = letto.esito;
    if (esito == Esito::kNonTrovato)
        return rifiutaCampo(campo->objectName(), messaggio, fuocoIndietro);
    if (esito == Esito::kTrovato)
        descrizione->setText(recipiente.Des_Rec);
    return {};
}

// Attaches the checks to the fields; a field not listed here, such as Formato or N_Lotto, gets no
// check from this method. The input origin is the one code refused with fuocoIndietro false.
void FrmZqOLPROD::collegaRegole() {
    regole_.aggiungi(ricerca_.gruppo(), [this] { return uscitaGruppo(); });
    regole_.aggiungi(origineSel_, [this] {
        return uscitaOrigine(origineSel_, dOrigineSel_,
                             QStringLiteral("La Tipologia di prodotto indicata non esiste."), true);
    });
    regole_.aggiungi(recipienteSel_, [this] {
        return uscitaRecipiente(recipienteSel_, dRecipienteSel_,
                                QStringLiteral("Il recipiente indicato non esiste."), true);
    });
    regole_.aggiungi(
        origine_, [this] { return uscitaOrigine(origine_, dOrigine_, kCodiceInesistente, false); });
    regole_.aggiungi(recipiente_, [this] {
        return uscitaRecipiente(recipiente_, dRecipiente_, kCodiceInesistente, true);
    });
    // Wipes a year that is not at least four digits long: "98" counts as 98, below 1000, and is
    // emptied, while "2023" stays. No message is given. The key has to match the object name set
    // in costruisciInput.
    regole_.aggiungi(annata_, [this] {
        EsitoRegola e;
        if (ValoriHost::numeroIniziale(annata_->text()) < 1000)
            e.valori.insert(QStringLiteral("Annata"), QString());
        return e;
    });
    regole_.aggiungi(dataCert_, [this] { return uscitaData(*dataCert_); });
}

// Brings the window to its starting state: no article open, subgroup closed until uscitaGruppo
// accepts a group, shared parameters emptied and read again. It runs inside the constructor's
// guard, so filling in the group does not count as typing.
void FrmZqOLPROD::Form_Load() {
    ricerca_.sGruppo()->setEnabled(false);
    proInput_->setEnabled(false);
    ContestoSuite suite = contestoSuite(host());
    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    condivisi.svuota();
    Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordOlio, condivisi.Vettore_Parametri,
                                                condivisi.Densita_Olio);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    // When the parameter record is missing, an empty one is created and the read is repeated, so
    // that the code below works on the record as stored. A failure in creating it is reported, and
    // the second read then settles the outcome.
    if (letto.esito == Esito::kNonTrovato) {
        riporta(suite, Fallimento::seErrore(kRoutineCreaRecVuoto, Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                                      suite.azienda, kRecordOlio)));
        letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordOlio, condivisi.Vettore_Parametri,
                                      condivisi.Densita_Olio);
        if (letto.errore())
            riporta(suite, letto.fallimento);
    }
    // The positions are relied on elsewhere: 0 is the group, 1 bulk, 2 packaged, 3 olives, 4 the
    // last subgroup. apriArticolo passes 1 to 4 to tipoProdotto in this order, and
    // Abilita_Certificato compares with 1 and 2. If no record is found all five stay empty, and
    // the group filter starts empty.
    if (letto.trovato()) {
        const ParametriOlio olio = ParametriOlio::decodifica(condivisi.Vettore_Parametri);
        Codici_Olio_ = {olio.gruppoOlio, olio.sottogruppoSfusi, olio.sottogruppoConfezionati,
                        olio.sottogruppoOlive, olio.sottogruppoSansa};
    }
    ricerca_.gruppo()->setText(Codici_Olio_[0]);
    maschera_ = Olio::Definisce_Maschera(kLarghezzaIniziale);
    ricerca_.lbLista()->setText(maschera_.intestazione);
    ultimaRiga_->setText(stato_.Testo_Azienda);
}

// Gathers the filters, runs the search and rebuilds the list. Code filters are trimmed, while the
// mask on the article code is passed exactly as typed, so its spaces count.
void FrmZqOLPROD::Ricerca_Click() {
    const CursoreAttesa attesa;
    // While this is set apriArticolo refuses to open rows, so a selection change caused by
    // refilling the model cannot load an article. Each way out of this method has to set it back
    // to false, or the list would stop responding.
    Caricamento_Lista_ = true;
    lbTp_->setText(kTrattini);
    Olio::SelezioniArticoli s;
    s.gruppo = ricerca_.gruppo()->text().trimmed();
    s.sottogruppo = ricerca_.sGruppo()->text().trimmed();
    s.fornitore = ricerca_.fornitore()->text().trimmed();
    s.origine = origineSel_->text().trimmed();
    s.recipiente = recipienteSel_->text().trimmed();
    s.formato = ricerca_.dimPezzatura()->text().trimmed();
    s.maschera = ricerca_.selSuCodArt()->text();
    s.senzaOrigine = artNoOrigine_->isChecked();
    s.senzaFormato = ricerca_.artNoFormato()->isChecked();
    Olio::RisultatoRicerca r;
    {
        // Held for the search and for the report of its failures, and released before the list is
        // refilled.
        const auto guardia = regole_.guardia();
        r = Olio::ricercaArticoli(host(), s, maschera_.larghezzaCodice);
        riporta(host(), r.fallimenti);
    }
    // The search returns the width its codes need. Heading and rows must be given the same figure,
    // or the columns would no longer line up under their titles.
    maschera_ = Olio::Definisce_Maschera(r.larghezzaCodice);
    ricerca_.lbLista()->setText(maschera_.intestazione);
    modello_->imposta(r.righe, r.larghezzaCodice);
    ricerca_.trovati(static_cast<int>(r.righe.size()));
    Caricamento_Lista_ = false;
}

// Loads the article of a row into the input frame. Rows out of range are ignored, so a stale or
// negative index does no harm. aperto_ has to be filled before applicaTipo and Abilita_Certificato
// are called, since both work from it, and the guard keeps the texts written here from passing as
// typed ones.
void FrmZqOLPROD::apriArticolo(int riga) {
    if (Caricamento_Lista_ || riga < 0 || riga >= modello_->rowCount())
        return;
    const GuardiaCaricamento guardia(In_Caricamento_);
    const QString codice = modello_->riga(riga).codice;
    Olio::ArticoloOlio articolo;
    const auto letto = Olio::RW_MG_ARTBASE(host(), Olio::kLeggiAttributi, codice, articolo);
    if (letto.errore())
        riporta(host(), letto.fallimento);
    const Olio::AttributiOlioArticolo& a = articolo.attributi;
    aperto_ = {codice, articolo.sottogruppo,
               Olio::tipoProdotto(articolo.sottogruppo, {Codici_Olio_[1], Codici_Olio_[2],
                                                         Codici_Olio_[3], Codici_Olio_[4]})};
    proInput_->setEnabled(true);
    proInput_->setTitle(kCaratteristiche);
    dCodArt_->setText(codice);
    dArticolo_->setText(articolo.descrizione);
    origine_->setText(a.origine);
    // Cleared first so that the description of the previous article does not remain when this one
    // has no origin.
    dOrigine_->clear();
    if (!a.origine.isEmpty()) {
        ContestoSuite suite = contestoSuite(host());
        QString des;
        if (const auto letta = Leggi_XX_TAB_ORIGINE(suite, a.origine, 1, des); letta.errore())
            riporta(suite, letta.fallimento);
        dOrigine_->setText(des);
    }
    recipiente_->setText(a.recipiente);
    formato_->setText(a.formato);
    nLotto_->setText(a.lotto);
    unM_->setText(articolo.unitaMisura);
    nonEtichettato_->setChecked(a.nonEtichettato != 0);
    annata_->setText(a.annata);
    // An empty date arrives from the host as a mask, which is turned into an empty text for the
    // field.
    dataCert_->setText(a.dataCertificato == kMascheraDataVuota ? QString() : a.dataCertificato);
    nroCert_->setText(a.numeroCertificato);
    origine_->setFocus();
    // Both calls must follow the filling of the fields: applicaTipo may replace the format just
    // loaded and empty the certificate, and Abilita_Certificato reads the origin from its field.
    applicaTipo(aperto_.tipo);
    Abilita_Certificato();
}

// Adapts the frame to the product type. Format and the not-labelled flag are open only for
// packaged oil, the vessel only for bulk oil, the vintage for each type handled here.
void FrmZqOLPROD::applicaTipo(TipoProdotto tipo) {
    if (tipo == TipoProdotto::Altro)
        return;
    static const QMap<TipoProdotto, QString> kEtichette{
        {TipoProdotto::Sfuso, QStringLiteral("Prodotto: Olio Sfuso")},
        {TipoProdotto::Confezionato, QStringLiteral("Prodotto: Olio Confezionato")},
        {TipoProdotto::Olive, QStringLiteral("Prodotto: Olive")},
        {TipoProdotto::Derivati, QStringLiteral("Prodotto: Derivati")}};
    lbTp_->setText(kEtichette.value(tipo));
    const bool confezionato = tipo == TipoProdotto::Confezionato;
    // Anything not packaged has format 1, whatever was stored: an olive article loaded with 5
    // shows 1, and a save then writes 1. The field is closed just below, so the value cannot be
    // retyped.
    if (!confezionato)
        formato_->setText(QStringLiteral("1"));
    formato_->setEnabled(confezionato);
    nonEtichettato_->setEnabled(confezionato);
    const bool sfuso = tipo == TipoProdotto::Sfuso;
    recipiente_->setEnabled(sfuso);
    label7_->setEnabled(sfuso);
    annata_->setEnabled(true);
    // Olives carry no certificate, so data loaded with the article is removed from the fields and
    // a save will not write it back.
    if (tipo == TipoProdotto::Olive) {
        dataCert_->clear();
        nroCert_->clear();
    }
}

// Starts by closing both certificate fields and reopens them only if every condition holds, so an
// early exit or a failed read leaves them closed. Their contents are not touched. It is called
// when an article is opened and when a typed origin is accepted.
void FrmZqOLPROD::Abilita_Certificato() {
    dataCert_->setEnabled(false);
    nroCert_->setEnabled(false);
    const QString origine = origine_->text().trimmed();
    if (origine.isEmpty())
        return;
    ContestoSuite suite = contestoSuite(host());
    QString specifica;
    if (const auto letta = Leggi_XX_TAB_ORIGINE(suite, origine, 5, specifica); letta.errore())
        riporta(suite, letta.fallimento);
    // Only packaged and bulk oil qualify; the subgroup is compared directly with the codes loaded
    // by Form_Load.
    const bool olio =
        aperto_.sottogruppo == Codici_Olio_[2] || aperto_.sottogruppo == Codici_Olio_[1];
    // The limit is exclusive: a value of 12 opens the fields, 11 does not. A text still empty
    // after a failed read does not pass.
    if (olio && ValoriHost::numeroIniziale(specifica) > 11) {
        dataCert_->setEnabled(true);
        nroCert_->setEnabled(true);
    }
}

// Used by Cmd_Salva_Click for olives and for packaged oil not labelled. Only an origin that is
// found and is neither 12 nor 14 lets the save go on: 13 returns 0, 12 returns 1 with the message.
// An origin that is not found also returns 1, but with no message, only the focus moved to the
// given field. With spunta the not-labelled tick is removed in both stopping cases.
qint16 FrmZqOLPROD::controllaOrigineDop(const QString& messaggio, const QString& fuoco,
                                        bool spunta) {
    ContestoSuite suite = contestoSuite(host());
    QString macroArea;
    const auto letta = Leggi_XX_TAB_ORIGINE(suite, origine_->text().trimmed(), 3, macroArea);
    if (letta.errore())
        riporta(suite, letta.fallimento);
    const qint16 esito = letta.esito;
    const int valore = static_cast<int>(ValoriHost::numeroIniziale(macroArea));
    const bool dop = esito == Esito::kTrovato && (valore == 12 || valore == 14);
    if (esito == Esito::kTrovato && !dop)
        return 0;
    EsitoRegola e;
    if (dop)
        e.messaggio = messaggio;
    if (spunta)
        e.valori.insert(QStringLiteral("Non_Etichettato"), QStringLiteral("0"));
    e.fuoco = fuoco;
    regole_.applica(e);
    return 1;
}

// Saves in a fixed order: an article must be open, the origin must suit its type, the host must
// accept the write, and only then are the list and the frame updated. Any earlier exit leaves the
// frame open with what was typed.
void FrmZqOLPROD::Cmd_Salva_Click() {
    if (!proInput_->isEnabled() || aperto_.codice.isEmpty()) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("Occorre scegliere l'articolo da trattare.");
        e.fuoco = QStringLiteral("Ricerca");
        regole_.applica(e);
        return;
    }
    // An empty format is written as 0, and the field shows it too, even if a later check stops the
    // save.
    if (formato_->text().trimmed().isEmpty())
        formato_->setText(QStringLiteral("0"));
    const bool conOrigine = !origine_->text().trimmed().isEmpty();
    // controllaOrigineDop shows messages and moves the focus, so it has to stay last in the
    // condition: the tests before it keep it from running for other types or with no origin.
    if (aperto_.tipo == TipoProdotto::Olive && conOrigine &&
        controllaOrigineDop(
            QStringLiteral("Le Olive  Non possono avere Origine DOP/IGP o DOP estera"),
            QStringLiteral("Origine"), false) != 0)
        return;
    if (aperto_.tipo == TipoProdotto::Confezionato && conOrigine && nonEtichettato_->isChecked() &&
        controllaOrigineDop(
            QStringLiteral("L’olio confezionato certificato DOP/IGP può essere solo ETICHETTATO"),
            QStringLiteral("Non_Etichettato"), true) != 0)
        return;
    Olio::ArticoloOlio articolo;
    Olio::AttributiOlioArticolo& a = articolo.attributi;
    a.origine = origine_->text().trimmed();
    a.recipiente = recipiente_->text().trimmed();
    a.formato = formato_->text().trimmed();
    a.lotto = nLotto_->text().trimmed();
    a.nonEtichettato = nonEtichettato_->isChecked() ? 1 : 0;
    a.annata = annata_->text().trimmed();
    a.dataCertificato = dataCert_->testoData();
    a.numeroCertificato = nroCert_->text().trimmed();
    Lettura<bool> esito;
    {
        // Limited to the write and its error report; the messages further down go through regole_
        // after the guard has ended.
        const auto guardia = regole_.guardia();
        esito = Olio::RW_MG_ARTBASE(host(), Olio::kScriviAttributi, aperto_.codice, articolo);
        if (esito.errore())
            riporta(host(), esito.fallimento);
    }
    if (esito.esito == Esito::kNonTrovato) {
        EsitoRegola e;
        e.messaggio = kCodiceInesistente;
        regole_.applica(e);
        return;
    }
    if (!esito.trovato())
        return;
    proInput_->setTitle(kCaratteristiche);
    // The row is looked up by code because a search made since the opening may have moved or
    // dropped the article; a negative result means there is no row to refresh. Only origin and
    // format are copied, sparing a new search. This has to come before chiudiInput, which empties
    // aperto_.
    const int riga = modello_->rigaDi(aperto_.codice);
    if (riga >= 0)
        modello_->modifica(riga, [&a](Olio::RigaArticolo& r) {
            r.origine = a.origine;
            r.formato = a.formato;
        });
    chiudiInput();
    listaArt()->setFocus();
}

// Returns the frame to the state with no article open. Resetting aperto_ matters as much as
// emptying the fields: it makes articoloAperto return an empty code and lets a click on the same
// row open the article again. The date is cleared apart because it is not a QLineEdit.
void FrmZqOLPROD::chiudiInput() {
    const GuardiaCaricamento guardia(In_Caricamento_);
    for (QLineEdit* c : {origine_, recipiente_, formato_, nLotto_, annata_, nroCert_})
        c->clear();
    for (QLabel* l : {dOrigine_, dRecipiente_, dCodArt_, dArticolo_, unM_})
        l->clear();
    dataCert_->clear();
    proInput_->setEnabled(false);
    aperto_ = {};
}

// Opens a table window for F8, passing the current text as filter. The guard lasts as long as the
// modal window and ends before the answer is used. Closing the window without an answer, or with
// an empty one, keeps the code already in the field; the focus returns there in either case.
void FrmZqOLPROD::apriTabella(const QString& finestra, qint16 tipo, QLineEdit* campo) {
    Apertura apertura;
    apertura.Tipo_Lista = tipo;
    apertura.Filtro_Lista = campo->text();
    apertura.Tipo_Lavoro = kTipoLavoroOlio;
    std::optional<QVariant> risposta;
    {
        const auto guardia = regole_.guardia();
        risposta = contesto_.finestre().apriModale(finestra, apertura, this);
    }
    if (risposta && !risposta->toString().isEmpty())
        campo->setText(risposta->toString());
    campo->setFocus();
}

// Handles F8 on the two input fields and the release of the mouse on the labels registered by
// collegaEtichetta. Returning true stops the event there; everything else goes on to the base
// class.
bool FrmZqOLPROD::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F8) {
        if (oggetto == origine_) {
            apriTabella(kFinestraQ_TB_OLI, kRichiestaOrigine, origine_);
            return true;
        }
        if (oggetto == recipiente_) {
            apriTabella(kFinestraQ_TB_REC, kRichiestaRecipiente, recipiente_);
            return true;
        }
    }
    if (evento->type() == QEvent::MouseButtonRelease) {
        const auto voce = etichette_.constFind(oggetto);
        auto* l = qobject_cast<QLabel*>(oggetto);
        // A disabled label is treated as plain text and its event passes on, which covers the
        // vessel caption when applicaTipo closes it.
        if (voce != etichette_.cend() && l && l->isEnabled()) {
            auto [campo, tipo] = *voce;
            // The caption may be enabled while its field is not; the click is then consumed
            // without opening a list, so a closed field cannot be filled this way.
            if (!campo->isEnabled())
                return true;
            RichiestaLista richiesta;
            richiesta.Tipo_Lista = tipo;
            if (tipo == kListaRecipienti)
                richiesta.Tipo_Lavoro = kTipoLavoroOlio;
            QString linea;
            {
                const auto guardia = regole_.guardia();
                linea = apriLista_(richiesta, this);
            }
            const GuardiaCaricamento guardia(In_Caricamento_);
            // Unlike F6, a line without the separator empties the field here, so leaving the list
            // with no choice removes the code that was there.
            campo->setText(linea.contains(u'|') ? codiceDaLinea(linea) : QString());
            campo->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
