/*
 * Runs the window that maintains the oil origin codes: leaving the code field loads its record,
 * and buttons save it, delete it or print a range, while a side panel opened with F8 adds specific
 * origins. A frame object supplies the common fields and buttons, and a rules object applies the
 * outcomes that the field rules return as values, messages and focus names. Fl_Esistente_ carries
 * the result of the code lookup to the save, where it is the write mode. vociSpecifiche_ holds the
 * same entries in the same order as specSel_, so a position found in one is an index in the other.
 * Loading must therefore fill both before it shows a record.
 */
#include "oil/Q_TB_OLI.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/StampaCodici.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "oil/OrigineOlio.h"
#include "oil/ProvenienzaOlio.h"
#include "oil/RecordOlio.h"
#include "oil/StampaOriginiOlio.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const QString kTitoloOriginiOlio =
    QStringLiteral("Gestione Tabella di Origine delle Olive e degli  Oli ");
constexpr qint16 kListaSpecifiche = 33;

// Designated initialisers must follow the order in which Opzioni declares its members, so a new
// option has to be inserted at its declared place.
CorniceTabellaCodici::Opzioni opzioniOriginiOlio() {
    return {.manuale = QStringLiteral("Q_TB_OLI.pdf"),
            .disposizione = CorniceTabellaCodici::Disposizione::Affiancate,
            .fuocoAlCambio = true,
            .titoloCaricamento = QStringLiteral("Caricamento/Variazione Origine degli Oli"),
            .nomeEtichettaCodice = QStringLiteral("Label1"),
            .etichettaCodice = QStringLiteral("Codice "),
            .aiutoCodice = QStringLiteral("Codice del Tipo di Olio (Origine -  <F6>=Lista) "),
            .etichettaDescrizione = QStringLiteral("Descr."),
            .aiutoDescrizione = QStringLiteral("Descrizione del tipo di Olio gestito"),
            .obsoleto = true};
}

// The box is made without a parent and gets one from the layout it is added to. Its object name
// matters: rule outcomes and focus requests find controls by name.
QComboBox* lista(const QString& nomeOggetto, const QStringList& voci,
                 const QString& suggerimento = QString()) {
    auto* l = new QComboBox;
    l->setObjectName(nomeOggetto);
    l->addItems(voci);
    l->setToolTip(suggerimento);
    return l;
}

// Builds an outcome with a focus target and nothing else, for steps that end by sending the user
// to a field without a message.
EsitoRegola fuocoSuControllo(const QString& controllo) {
    EsitoRegola e;
    e.fuoco = controllo;
    return e;
}

// These are positions in tipoSel_. Macro area 3, for example, takes no specific origin, while 4
// and the initial 0 leave it open.
bool senzaSpecifica(int macroArea) {
    return macroArea == 1 || macroArea == 3 || macroArea == 5 || macroArea == 7 || macroArea == 9;
}

// Turns a stored text into a list position: " 3 " gives 3, while an empty or non-numeric text
// gives 0, the first entry.
int posizione(const QString& valore) {
    bool numero = false;
    const int p = valore.trimmed().toInt(&numero);
    return numero ? p : 0;
}

// Indexed by the result number of Verifica_Salva_Origine: result 3 sends the focus to Extr_Sel.
// The order must stay in step with those numbers.
const QString kFuochi[] = {QString(),
                           QStringLiteral("Cod_Rec"),
                           QStringLiteral("Des_Tab"),
                           QStringLiteral("Extr_Sel"),
                           QStringLiteral("Tipo_Sel"),
                           QStringLiteral("Spec_Sel")};

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// contesto_ must come first because stato_, apriLista_ and regole_ are built from it, and cornice_
// takes references to stato_, In_Caricamento_ and regole_.
Q_TB_OLI::Q_TB_OLI(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi),
      cornice_(*this, stato_, In_Caricamento_, regole_, opzioniOriginiOlio()) {
    setObjectName(kFinestraQ_TB_OLI);
    // Closing the window also deletes it, so a caller that wants risposta() has to read it before
    // the deletion takes place.
    setAttribute(Qt::WA_DeleteOnClose);
    // In_Caricamento_ is shared with regole_ and cornice_; the guard marks building and first load
    // as loading, as opposed to input by the user.
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

ContestoSuite Q_TB_OLI::suite() const {
    return contestoSuite(contestoHost(contesto_));
}

void Q_TB_OLI::costruisci() {
    setWindowTitle(kTitoloOriginiOlio);
    cornice_.quandoStampa([this] { Pulisci_Campi(); });
    // These widgets belong to the frame. The pointers are fetched first because the F6 key, the
    // rules and the grid below use them.
    codRec_ = cornice_.codRec();
    desTab_ = cornice_.desTab();
    dataObs_ = cornice_.dataObs();
    rimuovi_ = cornice_.rimuovi();
    auto* f6 = TastoF6::installa(codRec_, kListaOrigini, apriLista_);
    f6->collegaEtichetta(cornice_.etichettaCodice());
    connect(f6, &TastoF6::lineaScelta, this, &Q_TB_OLI::codiceScelto);
    regole_.aggiungi(codRec_, [this] { return uscitaCodice(); });
    notaTab_ = casellaTesto(QStringLiteral("Nota_Tab"), 120, TipoCampo::Testo);
    // The rule does not write to the field itself: it returns the trimmed text under the field's
    // object name, and regole_ applies it.
    regole_.aggiungi(notaTab_, [this] {
        EsitoRegola e;
        e.valori.insert(notaTab_->objectName(), notaTab_->text().trimmed());
        return e;
    });
    connect(cornice_.salva(), &QPushButton::clicked, this, &Q_TB_OLI::Salva_Click);
    connect(rimuovi_, &QPushButton::clicked, this, &Q_TB_OLI::Rimuovi_Click);

    QGridLayout* griglia = cornice_.griglia();
    griglia->addWidget(new QLabel(QStringLiteral("Nota")), 2, 0);
    griglia->addWidget(notaTab_, 2, 1, 1, 3);
    griglia->addWidget(new QLabel(QStringLiteral("Obsoleto Dal")), 3, 0);
    griglia->addWidget(dataObs_, 3, 1);
    griglia->addWidget(costruisciTipologia(), 4, 0, 1, 4);
    griglia->addWidget(costruisciOrigine(), 5, 0, 1, 4);

    frmNewOS_ = costruisciSpecifiche();
    for (int i = 0; i < 2; ++i) {
        // Entries 0 and 1 of recSel_ are the frame's print limits, while 2 and 3 are the code and
        // description made by costruisciSpecifiche. Code that loops over the array must keep the
        // two pairs apart.
        QLineEdit* c = cornice_.recSel(i);
        recSel_[static_cast<size_t>(i)] = c;
        auto* f6Limite = TastoF6::installa(c, kListaOrigini, apriLista_);
        // The pointer is captured by value because c ends with each turn of the loop, long before
        // a line is chosen.
        connect(f6Limite, &TastoF6::lineaScelta, this,
                [c](const QString& linea) { c->setText(codiceDaLinea(linea)); });
    }
    connect(cornice_.cmsStampa(), &QPushButton::clicked, this, &Q_TB_OLI::Cms_Stampa_Click);
    // The origins on the left, their print on the right.
    cornice_.impagina(nullptr, frmNewOS_);
}

QGroupBox* Q_TB_OLI::costruisciTipologia() {
    auto* frmTipologia = new QGroupBox(QStringLiteral("Tipologia"));
    frmTipologia->setObjectName(QStringLiteral("Frm_Tipologia"));
    auto* grigliaTipo = new QGridLayout(frmTipologia);
    extrSel_ = lista(QStringLiteral("Extr_Sel"), listaCategorieOrigine());
    tpLavSel_ = lista(QStringLiteral("Tp_Lav_Sel"), listaLavorazioni());
    tpBioSel_ = lista(QStringLiteral("Tp_BioCon_Sel"), listaTipiOlio());
    // The category is the list that governs the others: its rule opens or closes the processing,
    // oil type and origin lists.
    regole_.aggiungi(extrSel_, [this] { return uscitaCategoria(); });
    grigliaTipo->addWidget(new QLabel(QStringLiteral("Categoria dell'Olio")), 0, 0);
    grigliaTipo->addWidget(extrSel_, 0, 1);
    grigliaTipo->addWidget(new QLabel(QStringLiteral("Tipo di Lavorazione")), 1, 0);
    grigliaTipo->addWidget(tpLavSel_, 1, 1);
    grigliaTipo->addWidget(new QLabel(QStringLiteral("Tipo di Olio")), 2, 0);
    grigliaTipo->addWidget(tpBioSel_, 2, 1);
    return frmTipologia;
}

QGroupBox* Q_TB_OLI::costruisciOrigine() {
    auto* frmOrigine = new QGroupBox(QStringLiteral(
        "Descrizione Origine Olive/Olio per Macroarea      Descrizione Origine Specifica"));
    frmOrigine->setObjectName(QStringLiteral("Frm_Origine"));
    auto* strOrigine = new QHBoxLayout(frmOrigine);
    tipoSel_ = lista(QStringLiteral("Tipo_Sel"), listaMacroAree());
    // The specific origin is opened or closed twice: on entering this list, through eventFilter,
    // and on leaving it, through the rule below.
    tipoSel_->installEventFilter(this);
    regole_.aggiungi(tipoSel_, [this] {
        abilitaSpecifica();
        return EsitoRegola{};
    });
    // The list starts empty; Form_Load adds its entries once the table has been read.
    specSel_ = lista(QStringLiteral("Spec_Sel"), {},
                     QStringLiteral("Digitate il tasto <F8> per "
                                    "Attivare/Disattivare il caricamento di "
                                    "una nuova Origine Specifica"));
    specSel_->installEventFilter(this);
    strOrigine->addWidget(tipoSel_);
    strOrigine->addWidget(specSel_);
    return frmOrigine;
}

// The panel edits one row of XX_TAB_ORIGINES: code, description and three flags. It is separate
// from the origin record on the left and has its own save button.
QGroupBox* Q_TB_OLI::costruisciSpecifiche() {
    auto* cornice = new QGroupBox(QStringLiteral("Caricamento Descrizioni Origini Specifiche"));
    cornice->setObjectName(QStringLiteral("Frm_New_OS"));
    auto* griglia = new QGridLayout(cornice);
    griglia->addWidget(new QLabel(QStringLiteral("Cod.  Descrizione della Origine specifica")), 0,
                       0, 1, 2);
    griglia->addWidget(new QLabel(QStringLiteral(" R  M   A")), 0, 2, 1, 3);
    recSel_[2] = casellaTesto(nomeConIndice("Rec_Sel", 2), 3, TipoCampo::Intero);
    recSel_[3] = casellaTesto(nomeConIndice("Rec_Sel", 3), 60, TipoCampo::Testo);
    regole_.aggiungi(recSel_[2], [this] { return uscitaCodiceSpecifico(); });
    regole_.aggiungi(recSel_[3], [this] {
        EsitoRegola e;
        e.valori.insert(recSel_[3]->objectName(), recSel_[3]->text().trimmed());
        return e;
    });
    auto* f6 = TastoF6::installa(recSel_[2], kListaSpecifiche, apriLista_);
    connect(f6, &TastoF6::lineaScelta, this, &Q_TB_OLI::specificaScelta);
    griglia->addWidget(recSel_[2], 1, 0);
    griglia->addWidget(recSel_[3], 1, 1);
    const std::array<const char*, 3> suggerimenti{
        "Spuntare se Data e Ora di Raccolta delle olive sono obbligatorie",
        "Spuntare se Data e Ora di molitura delle olive sono obbligatorie",
        "Spuntare se annata dell'olio è obbligatoria"};
    // Box 0 stands for column Fl1, 1 for Fl2 and 2 for Fl3. They sit in grid columns 2 to 4, under
    // the heading that spans those three.
    for (int i = 0; i < 3; ++i) {
        auto* c = new QCheckBox;
        c->setObjectName(nomeConIndice("Fl_Dop", i));
        c->setToolTip(QString::fromUtf8(suggerimenti[static_cast<size_t>(i)]));
        flDop_[static_cast<size_t>(i)] = c;
        griglia->addWidget(c, 1, 2 + i);
    }
    auto* ok = pulsante(QStringLiteral("Ok_OS"), QStringLiteral("&Salva O.S."),
                        QStringLiteral("Consente di Salvare la Nuova Origine Specifica"));
    connect(ok, &QPushButton::clicked, this, &Q_TB_OLI::Ok_OS_Click);
    griglia->addWidget(ok, 2, 0, 1, 5);
    return cornice;
}

void Q_TB_OLI::Form_Load() {
    // Fl_Ritorno_ becomes 1 when the window was opened to choose an origin. It then makes
    // risposta() return a code and lets the requested filter be shown at the end of the load.
    if (contesto_.apertura().Tipo_Lista == kRichiestaOrigine)
        Fl_Ritorno_ = 1;
    cornice_.apri(Fl_Ritorno_ == 1, true);

    ContestoSuite s = suite();
    ParametriCondivisi& condivisi = contesto_.parametriCondivisi();
    // The shared parameters are emptied and then filled in place by the read that follows. A
    // failure is reported and the load goes on.
    condivisi.svuota();
    if (const auto fallimento =
            leggiOCreaRecordOlio(s, condivisi.Vettore_Parametri, condivisi.Densita_Olio))
        riporta(s, *fallimento);
    // Table creation and column widening come before the list is read, because that read may
    // itself insert the built-in rows.
    riporta(s, Crea_Tabelle_Olio(s).fallimenti);
    riporta(s, allargaColonneOrigine(s.azienda, QStringLiteral("Form_Load")));
    const Lettura<QStringList> specifiche = Leggi_Lista_Spec_Olio(s);
    if (specifiche.errore())
        riporta(s, specifiche.fallimento);
    // The entries are taken even after a failure: the list holds at least the blank one, so index
    // 0 exists in specSel_.
    vociSpecifiche_ = specifiche.valore;
    specSel_->addItems(vociSpecifiche_);
    extrSel_->setCurrentIndex(1);
    // The panel starts closed, and apriChiudiSpecifiche relies on this enabled state to tell
    // opening from closing.
    impostaApertura(*frmNewOS_, false);
    for (int i = 2; i <= 3; ++i)
        impostaApertura(*recSel_[static_cast<size_t>(i)], false);

    const QString richiesta = contesto_.apertura().Filtro_Lista;
    // This comes last because showing a record looks its specific origin up in vociSpecifiche_ and
    // selects it in specSel_, both filled above.
    if (Fl_Ritorno_ == 1 && !richiesta.isEmpty()) {
        codRec_->setText(richiesta);
        Visualizza_Cod_Rec(richiesta);
    }
}

void Q_TB_OLI::closeEvent(QCloseEvent* evento) {
    // The reply is copied while the field still exists. It is the code in the field at closing
    // time, whether or not it was saved.
    risposta_ = codRec_->text().trimmed();
    QWidget::closeEvent(evento);
}

// An invalid QVariant means the window was not opened to choose. A choice closed on an empty code
// gives an empty string instead.
QVariant Q_TB_OLI::risposta() const {
    if (Fl_Ritorno_ == 0)
        return {};
    return risposta_;
}

// Clears values only: Fl_Esistente_, the lock on the code field and the delete button are left to
// the callers.
void Q_TB_OLI::Pulisci_Campi() {
    codRec_->clear();
    desTab_->clear();
    notaTab_->clear();
    dataObs_->clear();
    for (QComboBox* l : {extrSel_, tpLavSel_, tpBioSel_, tipoSel_, specSel_})
        l->setCurrentIndex(0);
}

// Returns 0 when the row exists and 1 otherwise, a failed read included. The fields are filled in
// both cases from the record that came back, with the obsolete date blanked when no row was found.
qint16 Q_TB_OLI::Visualizza_Cod_Rec(const QString& codice) {
    ContestoSuite s = suite();
    const Lettura<RecordOrigineOlio> letta = Leggi_Leggi_XX_TAB_OLIO(s, codice);
    if (letta.errore())
        riporta(s, letta.fallimento);
    const RecordOrigineOlio& r = letta.valore;
    const bool trovato = letta.trovato();
    dataObs_->setText(trovato ? r.Obs_Ori : QString());
    desTab_->setText(r.Des_Ori);
    notaTab_->setText(r.Lib_Ori);
    // The upper limit protects against a stored number beyond the list: with 5 entries, "9"
    // selects index 4. An index out of range would leave the box with no selection at all.
    tipoSel_->setCurrentIndex(std::min(posizione(r.Tp_Ori), tipoSel_->count() - 1));
    extrSel_->setCurrentIndex(std::min(posizione(r.Ex_Ori), extrSel_->count() - 1));
    tpLavSel_->setCurrentIndex(std::min(posizione(r.Tp_Lav), tpLavSel_->count() - 1));
    tpBioSel_->setCurrentIndex(std::min(posizione(r.Fl_Bio), tpBioSel_->count() - 1));
    const int specifica = posizione(r.Sp_Ori);
    // The specific origin is stored as a code, not a position: "7" is searched as "007" and gives
    // that entry's index. A zero, a non-numeric text or an unknown code selects the blank entry.
    specSel_->setCurrentIndex(
        specifica == 0 ? 0 : Cerca_Origine_Specifica(r.Sp_Ori.trimmed(), vociSpecifiche_));
    // Categories 0 to 3 leave the origin lists open, the same limit uscitaCategoria uses, so the
    // two must change together.
    const bool aperte = extrSel_->currentIndex() <= 3;
    tipoSel_->setEnabled(aperte);
    specSel_->setEnabled(aperte);
    return trovato ? 0 : 1;
}

EsitoRegola Q_TB_OLI::uscitaCodice() {
    // Reset before the lookup, so a new code typed after an existing one is not saved with the
    // mode of the earlier record.
    Fl_Esistente_ = 0;
    QString codice = codRec_->text().trimmed();
    if (codice.isEmpty()) {
        Pulisci_Campi();
        return {};
    }
    // The code is cleaned in place and written back, so that the field shows the same key that is
    // searched.
    Elimina_Car_Speciali(codice);
    codRec_->setText(codice);
    if (Visualizza_Cod_Rec(codice) == 0) {
        Fl_Esistente_ = 1;
        // An existing record locks its code, so the key cannot change while the other fields are
        // edited. Saving or deleting unlocks it.
        codRec_->setEnabled(false);
        rimuovi_->setEnabled(true);
    } else {
        rimuovi_->setEnabled(false);
    }
    return {};
}

EsitoRegola Q_TB_OLI::uscitaCategoria() {
    const bool aperte = extrSel_->currentIndex() <= 3;
    for (QComboBox* l : {tipoSel_, specSel_, tpLavSel_, tpBioSel_}) {
        // A category above 3 also returns the four lists to index 0. Disabling alone would not be
        // enough, because the save reads the lists whether or not they are enabled.
        if (!aperte)
            l->setCurrentIndex(0);
        l->setEnabled(aperte);
    }
    return {};
}

// Applies the macro area to the specific origin: area 3 blanks and closes the list, area 4 opens
// it. It is blanked as well as closed because the save takes its current text even when it is
// disabled.
void Q_TB_OLI::abilitaSpecifica() {
    const bool senza = senzaSpecifica(tipoSel_->currentIndex());
    if (senza)
        specSel_->setCurrentIndex(0);
    specSel_->setEnabled(!senza);
}

// Shows the chosen record without touching Fl_Esistente_, which is set to 1 in uscitaCodice.
void Q_TB_OLI::codiceScelto(const QString& linea) {
    const GuardiaCaricamento guardia(In_Caricamento_);
    const QString codice = codiceDaLinea(linea);
    codRec_->setText(codice);
    Visualizza_Cod_Rec(codice);
}

bool Q_TB_OLI::eventFilter(QObject* oggetto, QEvent* evento) {
    // Visualizza_Cod_Rec opens the specific origin by category alone, so entering the macro area
    // applies that list's own rule. The event still goes on to the box.
    if (oggetto == tipoSel_ && evento->type() == QEvent::FocusIn)
        abilitaSpecifica();
    if (oggetto == specSel_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F8) {
        apriChiudiSpecifiche();
        // Returning true consumes F8, so the box does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Q_TB_OLI::Salva_Click() {
    CampiOrigine c;
    c.codice = codRec_->text();
    c.descrizione = desTab_->text();
    c.nota = notaTab_->text();
    c.dataObs = dataObs_->testoData();
    // currentIndex() is -1 when nothing is selected; the lower limit turns that into 0.
    c.macroArea = std::max(0, tipoSel_->currentIndex());
    c.categoria = std::max(0, extrSel_->currentIndex());
    c.specifica = valoreProvenienzaOlio(specSel_->currentText());
    c.lavorazione = std::max(0, tpLavSel_->currentIndex());
    c.bio = std::max(0, tpBioSel_->currentIndex());
    const VerificaOrigine v = Verifica_Salva_Origine(c);
    // Unlocked before the check because a disabled field cannot take the focus, and both a failed
    // check and the end of the save may send it there.
    codRec_->setEnabled(true);
    EsitoRegola e;
    if (!v.valida) {
        e.messaggio = v.messaggio;
        // Result 4 points at the macro area, which a category above 3 disables. In that case the
        // message is given without moving the focus.
        if (v.risultato != 4 || tipoSel_->isEnabled())
            e.fuoco = kFuochi[v.risultato];
        regole_.applica(e);
        return;
    }
    bool scritta = false;
    {
        // The block limits the rules' guard to the write and its report, so it has ended before
        // the fields are cleared and the focus moves.
        const auto guardia = regole_.guardia();
        ContestoSuite s = suite();
        const DbError errore = Scrive_su_XX_TAB_OLIO(s.azienda, Fl_Esistente_, recordDa(c));
        if (!errore.ok())
            riporta(s, Fallimento{kRoutineScriveOrigine, errore});
        scritta = errore.ok();
    }
    // The fields are cleared only after a successful write; after a failure they stay filled so
    // the user can try again.
    if (scritta) {
        Pulisci_Campi();
        Fl_Esistente_ = 0;
        rimuovi_->setEnabled(false);
    }
    regole_.applica(fuocoSuControllo(QStringLiteral("Cod_Rec")));
}

void Q_TB_OLI::Rimuovi_Click() {
    const QString codice = codRec_->text().trimmed();
    if (codice.isEmpty()) {
        regole_.applica(fuocoSuControllo(QStringLiteral("Cod_Rec")));
        return;
    }
    // The default answer is No, so the deletion has to be chosen explicitly.
    if (!cornice_.domanda(QStringLiteral("Confermi la cancellazione del Record ? "), windowTitle(),
                          Dialoghi::Risposta::No))
        return;
    // Starts as failed and becomes 0 only when the delete reports no error, which is what allows
    // the fields to be cleared below.
    qint16 esito = 1;
    {
        const auto guardia = regole_.guardia();
        ContestoSuite s = suite();
        const DbError errore = Delete_Su_XX_TAB_ORIGINE(s.azienda, codice);
        if (!errore.ok())
            riportaCancellazioneOrigine(s, codice, errore);
        esito = errore.ok() ? 0 : 1;
    }
    // The code is unlocked after a failure too, since the focus returns to it in both cases.
    codRec_->setEnabled(true);
    if (esito == 0) {
        Pulisci_Campi();
        Fl_Esistente_ = 0;
        rimuovi_->setEnabled(false);
    }
    regole_.applica(fuocoSuControllo(QStringLiteral("Cod_Rec")));
}

// F8 toggles the panel, and the frame's enabled state is the only record of which way to go.
// Opening copies the code of the current entry, so "007 CY-Cipro" proposes "007" and the blank
// entry proposes nothing.
void Q_TB_OLI::apriChiudiSpecifiche() {
    const GuardiaCaricamento guardia(In_Caricamento_);
    if (!frmNewOS_->isEnabled()) {
        impostaApertura(*frmNewOS_, true);
        recSel_[2]->setText(specSel_->currentText().left(3));
        impostaApertura(*recSel_[2], true);
        impostaApertura(*recSel_[3], true);
        // The focus can move here only after the field has been opened.
        recSel_[2]->setFocus();
        return;
    }
    // Closing discards the typed code and description, then puts the focus back on the list where
    // F8 is caught.
    recSel_[2]->clear();
    recSel_[3]->clear();
    impostaApertura(*recSel_[2], false);
    impostaApertura(*recSel_[3], false);
    impostaApertura(*frmNewOS_, false);
    specSel_->setFocus();
}

// Pads the code ("7" becomes "007") and, if the row exists, returns its description and flags as
// values to apply. With no row, the description and flags already on screen are left as they are.
EsitoRegola Q_TB_OLI::uscitaCodiceSpecifico() {
    EsitoRegola e;
    const QString testo = recSel_[2]->text().trimmed();
    if (testo.isEmpty()) {
        e.valori.insert(recSel_[2]->objectName(), QString());
        return e;
    }
    const QString codice = codiceProvenienzaOlio(testo);
    e.valori.insert(recSel_[2]->objectName(), codice);
    ContestoSuite s = suite();
    const Lettura<RecordProvenienzaOlio> letta = Leggi_XX_TAB_ORIGINES(s, codice);
    if (letta.errore())
        riporta(s, letta.fallimento);
    if (letta.trovato()) {
        const RecordProvenienzaOlio& r = letta.valore;
        e.valori.insert(recSel_[3]->objectName(), r.Des_OriS);
        // A stored flag counts as set only when it is exactly "1"; other text, even empty, unticks
        // the box.
        const std::array<QString, 3> flag{r.Fl1, r.Fl2, r.Fl3};
        for (size_t i = 0; i < 3; ++i)
            e.valori.insert(flDop_[i]->objectName(), flag[i] == QLatin1String("1")
                                                         ? QStringLiteral("1")
                                                         : QStringLiteral("0"));
    }
    return e;
}

void Q_TB_OLI::specificaScelta(const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    recSel_[2]->setText(codiceDaLinea(linea));
    // The description is what follows the bar, cut to the field's 60 characters: in "007|CY-Cipro"
    // the bar is at 3 and the text starts at 4. A line without a bar leaves the description alone.
    if (barra >= 0)
        recSel_[3]->setText(linea.mid(barra + 1, 60).trimmed());
}

void Q_TB_OLI::Ok_OS_Click() {
    const QString descrizione = recSel_[3]->text().trimmed();
    if (descrizione.isEmpty()) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("Inserire la descrizione dell'Origine Specifica");
        e.fuoco = recSel_[3]->objectName();
        regole_.applica(e);
        return;
    }
    const QString testo = recSel_[2]->text().trimmed();
    // The numeric test also rejects "000" and text that is not a number, since posizione gives 0
    // for both.
    if (testo.isEmpty() || posizione(testo) == 0) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("Il codice della Record non può essere nullo.");
        e.fuoco = recSel_[2]->objectName();
        regole_.applica(e);
        return;
    }
    // The code is padded again here, so the key does not depend on the field's exit rule having
    // run.
    const QString codice = codiceProvenienzaOlio(testo);
    ContestoSuite s = suite();
    const Lettura<RecordProvenienzaOlio> letto = Leggi_XX_TAB_ORIGINES(s, codice);
    if (letto.errore()) {
        riporta(s, letto.fallimento);
        // Without a reliable read there is no telling an insert from an update, so nothing is
        // written and the panel stays as it is.
        return;
    }
    const RecordProvenienzaOlio& presente = letto.valore;
    qint16 modo = 0;
    if (letto.trovato()) {
        // Overwriting needs a confirmation, with No as the default. A refusal keeps the typed
        // values and returns to the description.
        if (!cornice_.domanda(QStringLiteral("La descrizione Specifica <") + codice +
                                  QStringLiteral("> - ") + presente.Des_OriS +
                                  QStringLiteral(" già esiste. Vuoi sovrascriverla? "),
                              QStringLiteral("Attenzione!"), Dialoghi::Risposta::No)) {
            regole_.applica(fuocoSuControllo(recSel_[3]->objectName()));
            return;
        }
        modo = 1;
    }
    RecordProvenienzaOlio r;
    r.Des_OriS = descrizione;
    // The pointers pair box i with its column in the order set by costruisciSpecifiche, so ticking
    // the second box writes "1" to Fl2.
    QString* flag[] = {&r.Fl1, &r.Fl2, &r.Fl3};
    for (size_t i = 0; i < 3; ++i)
        *flag[i] = flDop_[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    bool scritta = false;
    {
        const auto guardia = regole_.guardia();
        const DbError errore = Scrive_su_XX_TAB_ORIGINES(s.azienda, modo, codice, r);
        if (!errore.ok())
            riporta(s, Fallimento{kRoutineScriveProvenienza, errore});
        scritta = errore.ok();
    }
    const GuardiaCaricamento guardia(In_Caricamento_);
    // A new origin is added to vociSpecifiche_ and specSel_ together, which keeps their positions
    // equal, and is then selected. It goes at the end rather than in code order, which does no
    // harm because entries are searched by code.
    if (scritta && modo == 0) {
        const QString voce = codice + u' ' + descrizione;
        vociSpecifiche_ << voce;
        specSel_->addItem(voce);
        specSel_->setCurrentIndex(specSel_->count() - 1);
    }
    recSel_[2]->clear();
    recSel_[3]->clear();
    for (QCheckBox* c : flDop_)
        c->setChecked(false);
    impostaApertura(*recSel_[2], false);
    impostaApertura(*recSel_[3], false);
    // The focus leaves before the frame is closed, because the button just pressed is inside it
    // and Qt would otherwise move the focus on its own.
    specSel_->setFocus();
    impostaApertura(*frmNewOS_, false);
}

void Q_TB_OLI::Cms_Stampa_Click() {
    // The wait cursor and the rules' guard last until the method ends, so they cover the whole
    // print.
    const CursoreAttesa attesa;
    const auto guardia = regole_.guardia();
    OpzioniStampaOrigini o;
    o.daCodice = recSel_[0]->text();
    o.aCodice = recSel_[1]->text();
    o.ancheObsoleti = cornice_.ancheObsoleti()->isChecked();
    o.dataStampa = cornice_.dtStampa()->testoData();
    o.dispositivo = cornice_.dispositivo();
    // The separator comes from the text of the print options; when that text yields no character,
    // the default one is used.
    o.separatore = StampaCodici::carattereSeparatore(cornice_.direzione().sepCampo()->text())
                       .value_or(QChar(StampaCodici::kSeparatorePredefinito));
    // The print receives the window's current entries, including specific origins added since it
    // was opened.
    o.vociSpecifiche = vociSpecifiche_;
    ContestoSuite s = suite();
    // The frame is told whether the print could be opened, along with the device that was chosen
    // for it.
    cornice_.fineStampa(StampaOriginiOlio(stato_.stampa).esegui(s, o) != kStampaOriginiNonAperta,
                        o.dispositivo);
}
