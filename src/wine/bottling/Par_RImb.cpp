#include "wine/bottling/Par_RImb.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/RiportoFallimenti.h"
#include "registers/FinestraParametriRegistro.h"
#include "suitedb/TestiSuite.h"
#include "wine/bottling/LogicaParRImb.h"
#include "wine/register/LogicaParRCom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Room of a document type's description.
constexpr int kCaratteriDescrizioneParRImb = 50;

using ParImb = ParametriRegistroImbottigliamento;
static_assert(ParImb::kTestiLayout == LayoutStampaRegistro::kTesti);

const std::array<OpzioneParametriRegistro, 4> kOpzioniParRImb{{
    {ParImb::kStampaTuttiDepositi, "Stampa_Tutti_I_Depositi", "Stampa Unica per tutti i Depositi",
     "Se attivo, stampa un'unico registro per le operazioni di tutti i depositi"},
    {ParImb::kSommaPerFormato, "Somma_Per_Formato", "Raggruppa i Depositi per Formato",
     "Se attivato, i formati dei vari depositi vengono riassunti su un'unica riga"},
    {ParImb::kStampaLotto, "Stampa_Lotto", "Stampa Campo Libero 5 dell'articolo come  numero lotto",
     "Da attivare nel caso in cui non si gestisce la gestione lotti e si inserisce il lotto "
     "nell'anagrafica articolo ,csmpo libero 5"},
    {ParImb::kStampaCl5, "Stampa_Cl5",
     "Stampa Campo Libero 5 del Movimento di magazzino come numero lotto  ",
     "Da attivare nel caso in cui non si gestisce la gestione lotti e si inserisce il lotto "
     "nel campo libero 5 del movimento di magazzino"},
}};

const QString kSuggerimentoImbottigliamento =
    QStringLiteral("Codice del documento utilizzato per operazioni di Imbottigliamento le cui "
                   "operazioni compariranno sulla colonna Sfuso litri lavorati e n.ro formati + "
                   "o -");
const QString kSuggerimentoScarico =
    QStringLiteral("Codice del documento sulle operazioni di Scarico da imbottigliamento (che "
                   "non compariranno sul registro) (F6=Lista)");
const QString kSuggerimentoCali =
    QStringLiteral("Codice del documento per gli sfridi di lavorazione (conteggiati sulla colonna "
                   "cali di lavorazione) (F6=Lista)");

} // namespace

Par_RImb::Par_RImb(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraParametriRegistro(contesto, {.nome = kFinestraPar_RImb, .titolo = kTitoloParRImb},
                                std::move(apriLista), parent),
      layout_({QStringLiteral("Registro Imbottigliamento per deposito singolo"),
               QStringLiteral("Registro Imbottigliamento unico per tutti i depositi"),
               QStringLiteral("Riepilogo Formati su Registro"),
               QStringLiteral("Riepilogo per Stampa di Controllo")}) {
    costruisciECarica();
}

QCheckBox* Par_RImb::opzione(int posizione) const {
    return opzioni_.at(static_cast<size_t>(posizione));
}

void Par_RImb::costruisci() {
    // The choices on the left, the layouts of the print on the right.
    auto* principale = new QVBoxLayout(this);
    auto* colonne = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    colonne->addLayout(sinistra);
    principale->addLayout(colonne);

    auto* frmOperazioni =
        new QGroupBox(QStringLiteral("Parametri per le Operazioni di Imbottigliamento"));
    auto* strOperazioni = new QVBoxLayout(frmOperazioni);
    struct Gruppo {
        const char* titolo;
        std::vector<int> box;
    };
    const std::array<Gruppo, 3> gruppi{{{"Per CARICO/SCARICO da Imbottigliamento", {0, 1, 2}},
                                        {"Per SCARICO dalla Botte", {3, 6}},
                                        {"Per CALI di Lavorazione", {4, 5}}}};
    for (const Gruppo& g : gruppi) {
        auto* frm = new QGroupBox(QString::fromUtf8(g.titolo));
        auto* griglia = new QGridLayout(frm);
        int riga = 0;
        if (g.box.front() == 0) {
            griglia->addWidget(new QLabel(QStringLiteral("Codice Documento")), riga, 0);
            griglia->addWidget(new QLabel(QStringLiteral("Descrizione del tipo documento")), riga,
                               1);
            ++riga;
        }
        for (const int i : g.box) {
            QString suggerimento = i <= 2               ? kSuggerimentoImbottigliamento
                                   : (i == 3 || i == 6) ? kSuggerimentoScarico
                                                        : kSuggerimentoCali;
            if (i <= 1)
                suggerimento += QStringLiteral(" (F6=Lista)");
            auto* descrizione = descrizioneTipoDocumento(i, kCaratteriDescrizioneParRImb);
            auto* codice = codiceTipoDocumento(i, 10, true, suggerimento, descrizione);
            regole_.aggiungi(codice, [this, i] {
                return uscitaTipoDocParRCom(contestoHost(contesto_), i,
                                            codDoc_[static_cast<size_t>(i)]->text());
            });
            codDoc_[static_cast<size_t>(i)] = codice;
            desDoc_[static_cast<size_t>(i)] = descrizione;
            griglia->addWidget(codice, riga, 0);
            griglia->addWidget(descrizione, riga, 1);
            ++riga;
        }
        strOperazioni->addWidget(frm);
    }
    sinistra->addWidget(frmOperazioni);

    auto* frmAltre = new QGroupBox(QStringLiteral("Altre selezioni sulle stampe del registro"));
    auto* strAltre = new QVBoxLayout(frmAltre);
    for (const OpzioneParametriRegistro& o : kOpzioniParRImb) {
        opzioni_[static_cast<size_t>(o.posizione)] = casellaOpzione(o);
        strAltre->addWidget(opzione(o.posizione));
    }
    varParSt_ = new QCheckBox(QStringLiteral("Varia Parametri Stampa"));
    varParSt_->setObjectName(QStringLiteral("Var_Par_St"));
    varParSt_->setToolTip(QStringLiteral(
        "Se attivo, consente di modificare la sezione Parametri per stampa del Registro"));
    strAltre->addWidget(varParSt_);
    sinistra->addWidget(frmAltre);
    sinistra->addStretch(1);

    colonne->addWidget(layout_.cornice(), 0, Qt::AlignTop);

    auto* pulsanti = new QHBoxLayout;
    auto* ok = pulsanteOk();
    cmdParDefault_ = new QPushButton(QStringLiteral("&Default"));
    cmdParDefault_->setObjectName(QStringLiteral("Cmd_Par_Default"));
    cmdParDefault_->setToolTip(
        QStringLiteral("Ripristina i parametri per la stmpa dei registri ai valori predefiniti"));
    auto* aiuto = pulsanteManuale(*this, suite_, QStringLiteral("Par_RImb.pdf"));
    pulsanti->addWidget(ok);
    pulsanti->addWidget(cmdParDefault_);
    pulsanti->addWidget(aiuto);
    principale->addLayout(pulsanti);

    layout_.apertaDa(varParSt_, cmdParDefault_);
    connect(cmdParDefault_, &QPushButton::clicked, this, &Par_RImb::Cmd_Par_Default_Click);
    opzioniAlternative(opzione(ParImb::kStampaLotto), opzione(ParImb::kStampaCl5));
}

void Par_RImb::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto lettura = leggiParametriRegistroImbottigliamento(suite);
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    Record_Esistente_ = lettura.esito == Esito::kTrovato ? 1 : 0;
    record_ = lettura.valore;

    bool esiste = false;
    if (Record_Esistente_ == 1)
        esiste = Carica_Cod_Doc();
    if (Record_Esistente_ == 0 || !esiste) {
        const auto& predefiniti = ParImb::tipiPredefiniti();
        record_.tipiDoc[0] = predefiniti[0];
        record_.tipiDoc[1] = predefiniti[1];
        record_.tipiDoc[3] = predefiniti[3];
        record_.tipiDoc[6].clear(); // campo_04 holds the first unload type alone
        record_.tipiDoc[4] = predefiniti[4];
        Carica_Cod_Doc();
    }

    if (record_.opzioni.isEmpty()) {
        record_.opzioni = QString(ParImb::kLunghezzaOpzioni, u'0');
    } else {
        // In position order, each as a click: "1" at 3 and 4 leaves only 4 ticked.
        for (const OpzioneParametriRegistro& o : kOpzioniParRImb)
            opzione(o.posizione)->setChecked(record_.opzione(o.posizione));
    }

    layout_.imposta(record_.layout);
    if (layout_.vuoto())
        Leggi_Par_Stampa();
    layout_.cornice()->setEnabled(false);
    varParSt_->setChecked(false);
    cmdParDefault_->setEnabled(false);
}

bool Par_RImb::Carica_Cod_Doc() {
    bool esiste = false;
    for (int i = 0; i < ParImb::kTipiDoc; ++i) {
        const auto k = static_cast<size_t>(i);
        codDoc_[k]->setText(record_.tipoDoc(i));
        desDoc_[k]->clear();
        if (leggiTipoDocumento(*codDoc_[k], *desDoc_[k]))
            esiste = true;
    }
    return esiste;
}

void Par_RImb::Leggi_Par_Stampa() {
    layout_.imposta(ParImb::layoutPredefiniti());
    const auto& tipi = ParImb::tipiPredefiniti();
    for (int i = 0; i < 5; ++i)
        record_.tipiDoc[static_cast<size_t>(i)] = tipi.at(static_cast<size_t>(i));
    record_.tipiDoc[6].clear();
    Carica_Cod_Doc();
}

void Par_RImb::Cmd_Par_Default_Click() {
    bool si = false;
    {
        const auto guardia = regole_.guardia();
        si = suite_.dialoghi.domandaSiNo(
            QStringLiteral("Confermi il caricamento dei Tipi Documento predefiniti? "),
            windowTitle(), Dialoghi::Icona::Domanda);
    }
    if (si)
        Leggi_Par_Stampa();
}

ParametriRegistroImbottigliamento Par_RImb::parametriDellaFinestra() const {
    ParametriRegistroImbottigliamento p = record_;
    for (int i = 0; i < ParImb::kTipiDoc; ++i)
        p.tipiDoc[static_cast<size_t>(i)] = codDoc_[static_cast<size_t>(i)]->text();
    for (const OpzioneParametriRegistro& o : kOpzioniParRImb)
        p.impostaOpzione(o.posizione, opzione(o.posizione)->isChecked());
    p.layout = layout_.testi();
    return p;
}

void Par_RImb::CmdOK_Click() {
    ValoriOkParRImb valori;
    valori.tipoImbottigliamento = codDoc_[0]->text();
    valori.tipoScaricoBotte = codDoc_[3]->text();
    valori.stampaTuttiDepositi = opzione(ParImb::kStampaTuttiDepositi)->isChecked();
    valori.sommaPerFormato = opzione(ParImb::kSommaPerFormato)->isChecked();
    valori.layout = layout_.testi();
    const EsitoOkParRImb e = verificaOkParRImb(valori);
    if (!e.promemoria.isEmpty()) {
        const auto guardia = regole_.guardia();
        suite_.dialoghi.messaggio(e.promemoria, windowTitle(), Dialoghi::Icona::Informazione);
    }
    if (e.rifiuto.messaggio.isEmpty()) {
        close();
        return;
    }
    regole_.applica(e.rifiuto);
}

bool Par_RImb::salvaAllaChiusura() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    riporta(suite,
            Fallimento::seErrore(kRoutineScriveRegLutem, salvaParametriRegistroImbottigliamento(
                                                             suite.azienda, Record_Esistente_ != 0,
                                                             parametriDellaFinestra())));
    return true;
}
