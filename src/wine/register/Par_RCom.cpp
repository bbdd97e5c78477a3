/*
 * Shows the cellar register's parameters, lets the user change them and writes them back when the
 * window closes. costruisci creates the fields and connects the options that depend on each other,
 * then Form_Load fills them from the stored record, so the fields must exist first. On the way out
 * parametriDellaFinestra gathers the fields into a new parameter object, which salvaAllaChiusura
 * saves. The flags string read at opening is held in flag_ and serves as the base for that object.
 * The Ok button only checks the choices and closes.
 */
#include "wine/register/Par_RCom.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"
#include "wine/register/LogicaParRCom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Room of a document type's description.
constexpr int kCaratteriDescrizioneParRCom = 40;

using ParCantina = ParametriRegistroCantina;
// Form_Load and parametriDellaFinestra hand the layout texts over as a whole, so both sides must
// have the same number of them; a difference stops the build here.
static_assert(ParCantina::kTestiLayout == LayoutStampaRegistro::kTesti);

// Top to bottom as the frame shows them.
const std::array<OpzioneParametriRegistro, 11> kOpzioniParRCom{{
    {ParCantina::kCategUgualeCodArt, "Categ_Uguale_Cod_Art",
     "Elabora anche articoli senza Categoria Vino appartenenti al Gruppo Merceologico",
     "Da attivare nei casi in cui ogni vino identifica una colonna nel registro"},
    {ParCantina::kStampaTuttiDepositi, "Stampa_Tutti_I_Depositi",
     "Stampa Unico registro per tutti i Depositi gestiti",
     "Se attivo, stampa un'unico registro per le operazioni di tutti i depositi"},
    {ParCantina::kSommaPerCategoria, "Somma_Per_Categoria",
     "Su registro unico Raggruppa i Depositi per Categoria Vino",
     "Se attivato, le Categorie Vino  dei vari depositi vengono riassunti su un'unica riga"},
    {ParCantina::kStampaOpImbSuRCom, "Stampa_Op_Imb_Su_RCom",
     "Stampa sempre Operazioni di Imbottigliamento su Reg. di Commercializzazione",
     "Se attivato, stampa sul Registro di comm.ne anche le operazioni di imbottigliamento"},
    {ParCantina::kStampaRiga2, "Stampa_Riga_2", "Stampa l'intera Descrizione delle Operazioni",
     "Stampa la descrizione delle operazioni  oltre i caratteri previsti per la colonna "
     "descrizione operazione sul registro"},
    {ParCantina::kStampaDesArt, "Stampa_Des_Art",
     "Stampa la Descrizione merce del movimento al posto della Categoria Vino",
     "Se attivo, stampa sul registro la descrizione del movimento al posto della descrizione "
     "della categoria"},
    {ParCantina::kEscludiDesEstesa, "Escludi_Des_Estesa",
     "Escludi dalla stampa la Descrizione Aggiuntiva del movimento",
     "Se attivo, non riporta sul registro la eventale descrizione aggiuntiva presente sulla "
     "riga, proveniente dalla descrizione estesa dell'articolo."},
    {ParCantina::kStampaLotto, "Stampa_Lotto",
     "Utilizza \"Campo Libero 5\" dell' articolo  come numero del lotto",
     "Da attivare nel caso in cui non si gestisce la gestione lotti e si inserisce il lotto "
     "nell'anagrafica articolo"},
    {ParCantina::kStampaCl5, "Stampa_Cl5",
     "Utilizza \"Campo Libero 5\" della riga merce come numero del lotto",
     "Da attivare nel caso in cui non si gestisce la gestione lotti e si inserisce il lotto "
     "nel campo libero 5 del movimento di magazzino"},
    {ParCantina::kStampaCatA0, "Stampa_Cat_a_0",
     "Stampa su Riepilogo anche le Categorie Vino con saldo = 0",
     "Da attivare nel caso in cui si vuole la stampa di tutte le categorie vino anche se con "
     "saldo = 0"},
    {ParCantina::kStampaArtObs, "Stampa_Art_Obs",
     "Elabora anche gli Articoli e le Categorie Vino dichiarate Obsolete",
     "Da attivare se si vuole trattare anche gli articoli e le categorie Obsolete"},
}};

// Positions set from the stored string at opening, in this order (the group after 8).
constexpr std::array<int, 11> kOrdineCaricamento{
    ParCantina::kStampaTuttiDepositi, ParCantina::kSommaPerCategoria,
    ParCantina::kStampaOpImbSuRCom,   ParCantina::kStampaDesArt,
    ParCantina::kStampaRiga2,         ParCantina::kStampaLotto,
    ParCantina::kStampaCatA0,         ParCantina::kCategUgualeCodArt,
    ParCantina::kStampaCl5,           ParCantina::kStampaArtObs,
    ParCantina::kEscludiDesEstesa};

} // namespace

Par_RCom::Par_RCom(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraParametriRegistro(contesto, {.nome = kFinestraPar_RCom, .titolo = kTitoloParRCom},
                                std::move(apriLista), parent),
      layout_({QStringLiteral("Registro Carico/Scarico per deposito singolo"),
               QStringLiteral("Registro Carico/Scarico unico per tutti i depositi"),
               QStringLiteral("Riepilogo Categorie Vino su Registro"),
               QStringLiteral("Riepilogo per Stampa di Controllo Categirie Vino")}) {
    // Called from this constructor's body because by now layout_ has its captions and virtual
    // calls reach the overrides of this class.
    costruisciECarica();
}

QCheckBox* Par_RCom::opzione(int posizione) const {
    // The index is the option's position in the flags, not its row in the frame. A position with
    // no entry in kOpzioniParRCom would give a null pointer, and one beyond the array makes at()
    // throw.
    return opzioni_.at(static_cast<size_t>(posizione));
}

void Par_RCom::costruisci() {
    // The choices on the left, the layouts of the print on the right.
    auto* principale = new QVBoxLayout(this);
    auto* colonne = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    colonne->addLayout(sinistra);
    principale->addLayout(colonne);

    auto* frmDoc = new QGroupBox(QStringLiteral("Documenti Esclusi dalla stampa del Registro"));
    auto* grigliaDoc = new QGridLayout(frmDoc);
    grigliaDoc->addWidget(new QLabel(QStringLiteral("Codice Documento")), 0, 0);
    grigliaDoc->addWidget(new QLabel(QStringLiteral("Descrizione del tipo documento")), 0, 1);
    for (int i = 0; i < ParCantina::kTipiDoc; ++i) {
        // The rows look alike but have two meanings: below kTipoDocApertura the type is excluded
        // from the print, from there on it supplies the opening balance. The index is also the
        // place in tipiDoc, so the rows cannot be reordered freely.
        const QString suggerimento =
            i < ParCantina::kTipoDocApertura
                ? QStringLiteral("Codice Documento escluso dalla stampa del Registro (F6=Lista)")
                : QStringLiteral("Codice Documento utilizzato per il saldo iniziale  (da "
                                 "rappresentare nella colonna saldo precedente)");
        // The description label is made before the code field because codiceTipoDocumento takes it
        // as an argument.
        auto* descrizione = descrizioneTipoDocumento(i, kCaratteriDescrizioneParRCom);
        // A chosen type is checked as a typed one.
        auto* codice = codiceTipoDocumento(i, 10, true, suggerimento, descrizione, [this, i] {
            // The index is captured by value, since the lambda runs long after the loop has ended.
            // An empty message means that the rule has nothing to object to.
            const EsitoRegola e = uscitaTipoDoc(i);
            if (!e.messaggio.isEmpty())
                regole_.applica(e);
        });
        regole_.aggiungi(codice, [this, i] { return uscitaTipoDoc(i); });
        codDoc_[static_cast<size_t>(i)] = codice;
        desDoc_[static_cast<size_t>(i)] = descrizione;
        // Grid row 0 holds the two headings, so type 0 sits on row 1.
        grigliaDoc->addWidget(codice, i + 1, 0);
        grigliaDoc->addWidget(descrizione, i + 1, 1);
    }
    sinistra->addWidget(frmDoc);

    auto* frmVar = new QGroupBox(QStringLiteral("Attiva  variazione parametri Stampa"));
    auto* strVar = new QHBoxLayout(frmVar);
    varParSt_ = new QCheckBox(QStringLiteral("Varia Parametri Stampa"));
    varParSt_->setObjectName(QStringLiteral("Var_Par_St"));
    varParSt_->setToolTip(
        QStringLiteral("Se attivo, consente di modificare la sezione Parametri di stampa del "
                       "Registro"));
    cmdParDefault_ = new QPushButton(QStringLiteral("&Default"));
    cmdParDefault_->setObjectName(QStringLiteral("Cmd_Par_Default"));
    cmdParDefault_->setToolTip(
        QStringLiteral("Ripristina i parametri per la stampa dei registri ai valori predefiniti"));
    cmdParDefault_->setEnabled(false);
    strVar->addWidget(varParSt_);
    strVar->addWidget(cmdParDefault_);
    sinistra->addWidget(frmVar);

    auto* frmAltre = new QGroupBox(QStringLiteral("Altre Selezioni sulla Stampa del Registro"));
    auto* strAltre = new QGridLayout(frmAltre);
    int riga = 0;
    for (const OpzioneParametriRegistro& o : kOpzioniParRCom) {
        // Two orders meet here: the slot follows the option's position in the flags, the grid row
        // follows the table. The slot must be filled before the next line reads it back through
        // opzione.
        opzioni_[static_cast<size_t>(o.posizione)] = casellaOpzione(o);
        strAltre->addWidget(opzione(o.posizione), riga++, 0);
    }
    gruppoM_ = casellaParametro(QStringLiteral("Gruppo_M"), 3, TipoCampo::Testo, true,
                                QStringLiteral("Limita la gestione ai soli articoli appartenenti "
                                               "al gruppo merceologico selezionato"));
    // Row 0 is the row of kCategUgualeCodArt, the first option of the table, which opens and
    // closes this field.
    strAltre->addWidget(gruppoM_, 0, 1);
    // The two dependent options start disabled by hand, because toggled is emitted only on a
    // change: a main option that is never checked would send no signal to disable them.
    opzione(ParCantina::kSommaPerCategoria)->setEnabled(false);
    opzione(ParCantina::kEscludiDesEstesa)->setEnabled(false);
    sinistra->addWidget(frmAltre);
    sinistra->addStretch(1);

    colonne->addWidget(layout_.cornice(), 0, Qt::AlignTop);

    auto* pulsanti = new QHBoxLayout;
    auto* ok = pulsanteOk();
    auto* aiuto = pulsanteManuale(*this, suite_, QStringLiteral("Par_RCom.pdf"));
    pulsanti->addWidget(ok);
    pulsanti->addWidget(aiuto);
    principale->addLayout(pulsanti);

    layout_.apertaDa(varParSt_, cmdParDefault_);
    connect(cmdParDefault_, &QPushButton::clicked, this, &Par_RCom::Leggi_Par_Stampa);
    connect(opzione(ParCantina::kStampaTuttiDepositi), &QCheckBox::toggled, this,
            [this](bool attivo) {
                // Switching the single register off also clears the grouping of depots, so that no
                // checked box stays behind where the user cannot reach it. Switching it on only
                // enables the grouping and leaves its state alone.
                if (!attivo)
                    opzione(ParCantina::kSommaPerCategoria)->setChecked(false);
                opzione(ParCantina::kSommaPerCategoria)->setEnabled(attivo);
            });
    // Same link as above: leaving out the additional description can be chosen only while the
    // movement's description is printed.
    connect(opzione(ParCantina::kStampaDesArt), &QCheckBox::toggled, this, [this](bool attivo) {
        if (!attivo)
            opzione(ParCantina::kEscludiDesEstesa)->setChecked(false);
        opzione(ParCantina::kEscludiDesEstesa)->setEnabled(attivo);
    });
    // Each of the two takes the lot number from a different "Campo Libero 5", the article's or the
    // row's, hence the pairing as alternatives.
    opzioniAlternative(opzione(ParCantina::kStampaLotto), opzione(ParCantina::kStampaCl5));
    connect(opzione(ParCantina::kCategUgualeCodArt), &QCheckBox::toggled, this,
            [this](bool attivo) {
                // The merchandise group has a meaning only with this option on, so the text is
                // dropped as soon as the option goes off.
                impostaApertura(*gruppoM_, attivo);
                if (!attivo)
                    gruppoM_->clear();
            });
}

void Par_RCom::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto lettura = leggiParametriRegistroCantina(suite);
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // Kept until closing, when it tells the save whether a record was found at opening. Any
    // outcome other than found gives 0.
    Record_Esistente_ = lettura.esito == Esito::kTrovato ? 1 : 0;
    const ParametriRegistroCantina& p = lettura.valore;

    for (int i = 0; i < ParCantina::kTipiDoc; ++i) {
        const auto k = static_cast<size_t>(i);
        // The code is written first, because leggiTipoDocumento receives the field and the label,
        // not the code itself.
        codDoc_[k]->setText(p.tipiDoc.at(k));
        leggiTipoDocumento(*codDoc_[k], *desDoc_[k]);
    }

    // The whole string is kept, not just the positions shown as boxes, so that the other positions
    // pass through a save unchanged.
    flag_ = p.flag;
    if (flag_.isEmpty()) {
        // With no stored flags the string becomes kLunghezzaFlag zeros, giving the save a
        // full-length string to set positions in. The boxes keep their unchecked state from
        // costruisci.
        flag_ = QString(ParCantina::kLunghezzaFlag, u'0');
        impostaApertura(*gruppoM_, false);
        gruppoM_->clear();
    } else {
        // The group is closed before the loop, not after it: a stored kCategUgualeCodArt makes
        // setChecked emit toggled, and that handler opens the field again.
        impostaApertura(*gruppoM_, false);
        for (const int posizione : kOrdineCaricamento) {
            opzione(posizione)->setChecked(p.opzione(posizione));
            // The stored group is shown only when its option is on, matching
            // parametriDellaFinestra, which saves an empty group when it is off.
            if (posizione == ParCantina::kCategUgualeCodArt && p.opzione(posizione))
                gruppoM_->setText(p.gruppoMerce());
        }
    }

    layout_.imposta(p.layout);
    // A record without layout texts, or no record at all, must not leave the print without a
    // layout, so the predefined one is loaded.
    if (layout_.vuoto())
        Leggi_Par_Stampa();
    // The frame is closed after filling, whichever texts it got; they can be changed once
    // Var_Par_St is checked.
    layout_.cornice()->setEnabled(false);
}

void Par_RCom::Leggi_Par_Stampa() {
    // Replaces the texts in the window only; they reach the stored record when it closes.
    layout_.imposta(ParCantina::layoutPredefiniti());
}

EsitoRegola Par_RCom::uscitaTipoDoc(int indice) {
    // The text is read at the moment of the call, so the same rule serves a code typed in the
    // field and one chosen from the list.
    return uscitaTipoDocParRCom(contestoHost(contesto_), indice,
                                codDoc_[static_cast<size_t>(indice)]->text());
}

ParametriRegistroCantina Par_RCom::parametriDellaFinestra() const {
    ParametriRegistroCantina p;
    for (int i = 0; i < ParCantina::kTipiDoc; ++i)
        p.tipiDoc[static_cast<size_t>(i)] = codDoc_[static_cast<size_t>(i)]->text();
    // The held string must be copied before any option is set, because impostaOpzione changes
    // single positions of it; copied later, it would undo the choices of the window. Since p is a
    // local object, flag_ itself stays as it was at opening.
    p.flag = flag_;
    for (const OpzioneParametriRegistro& o : kOpzioniParRCom)
        p.impostaOpzione(o.posizione, opzione(o.posizione)->isChecked());
    // An unchecked option writes an empty group, so an old code does not survive in the record.
    p.impostaGruppoMerce(opzione(ParCantina::kCategUgualeCodArt)->isChecked() ? gruppoM_->text()
                                                                              : QString());
    // Set on each save, whatever the user chose; it has no box in the window.
    p.impostaOpzione(ParCantina::kSalvato, true);
    p.layout = layout_.testi();
    return p;
}

void Par_RCom::CmdOK_Click() {
    const auto layout = layout_.testi();
    // The check covers the choices that depend on each other and the layout texts; the document
    // types have their own rule in uscitaTipoDoc.
    const EsitoRegola e =
        verificaOkParRCom(opzione(ParCantina::kStampaTuttiDepositi)->isChecked(),
                          opzione(ParCantina::kSommaPerCategoria)->isChecked(), layout);
    // No message means that the check passed. Nothing is saved here, because closing the window
    // does it; otherwise the message is handed to regole_ and the window stays open.
    if (e.messaggio.isEmpty()) {
        close();
        return;
    }
    regole_.applica(e);
}

bool Par_RCom::salvaAllaChiusura() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // The parameters are gathered here from the fields, so the save takes what the window shows at
    // that moment, including choices that the Ok check has not seen. A failed write is reported,
    // and the result is true all the same.
    riporta(suite, Fallimento::seErrore(kRoutineScriveRegLutem,
                                        salvaParametriRegistroCantina(suite.azienda,
                                                                      Record_Esistente_ != 0,
                                                                      parametriDellaFinestra())));
    return true;
}
