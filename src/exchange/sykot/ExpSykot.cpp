/*
 * Builds the export window on a shared CorniceExport, which holds the boxes and buttons, and ties
 * its clicks to a save, the link table and a run. copia_ is the state they share: loading passes
 * it to the frame, a successful save replaces it, and a stored send updates its progressive and
 * date. The next file name is derived from copia_, not from the boxes, so an unsaved edit changes
 * neither the name shown nor the one a run gets. A run works on a snapshot of the boxes, and its
 * outcome decides what is written back to them.
 */
#include "exchange/sykot/ExpSykot.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "exchange/sykot/DifferenzeSykot.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ExpSykot::ExpSykot(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraExpSykot, .titolo = kTitoloExpSykot}, parent),
      lavoro_(contesto.tipoLavoro().isEmpty() ? QStringLiteral("00") : contesto.tipoLavoro()) {
    // Called from this constructor's body because lavoro_ is set by then and virtual calls reach
    // this class's overrides; from a base constructor they would not.
    costruisciECarica();
}

ExpSykot::~ExpSykot() = default;

void ExpSykot::costruisci() {
    // Built before anything else here, since the other widgets are taken from the frame or placed
    // around its boxes.
    cornice_ =
        std::make_unique<CorniceExport>(*this, suite_, In_Caricamento_, regole_, differenzeSykot());
    CorniceExport& c = *cornice_;
    auto* tipo = new QGroupBox(QStringLiteral("Tipo Esportazione"));
    tipo->setObjectName(QStringLiteral("Frm_Sce"));
    (new QHBoxLayout(tipo))->addWidget(c.casella(1));
    auto* nome = new QHBoxLayout;
    nome->addWidget(c.variaPar());
    nome->addWidget(new QLabel(QStringLiteral("Nome del file")));
    nome->addWidget(c.casella(0));
    cmdGesTab_ = pulsante(QStringLiteral("Cmd_Ges_Tab"), QStringLiteral("&Gestione Tabelle"));
    connect(cmdGesTab_, &QPushButton::clicked, this, &ExpSykot::Cmd_Ges_Tab_Click);
    connect(c.salva(), &QPushButton::clicked, this, &ExpSykot::Cmd_Salva_Click);
    connect(c.esegui(), &QPushButton::clicked, this, &ExpSykot::Ricerca_DDT_Click);

    c.disponi(tipo, nome, nullptr, cmdGesTab_);
}

void ExpSykot::Form_Load() {
    CorniceExport& c = *cornice_;
    // ultimaCasella is the same bound that the loops in Cmd_Salva_Click and selezioneCorrente use,
    // so a box added at the end must move all three together.
    caricata_ = c.carica(hostSykot(),
                         {.apri = &apriParametriSykot,
                          .ultimaCasella = CampoSykot::kPrefissoClienti,
                          .spunta = {{c.tuttiIDepositi(), CampoSykot::kTuttiDepositi}},
                          .propria = [this](bool) { Crea_Nome_File(); },
                          .esportazione = Sykot::kEsportazioneSykot,
                          .voci = Sykot::kVociSykot},
                         copia_);
}

ContestoHost ExpSykot::hostSykot() const {
    ContestoHost h = contestoHost(contesto_);
    h.tipoLavoro = lavoro_;
    return h;
}

// The :: is needed, as this method hides the free function of the same name. The name comes from
// the saved values, so it changes only after a save or a stored send.
void ExpSykot::Crea_Nome_File() {
    const NomeFileSykot nome =
        ::Crea_Nome_File(copia_[CampoSykot::kPrefisso], copia_[CampoSykot::kCasella],
                         copia_[CampoSykot::kProgressivo]);
    cornice_->casella(0)->setText(nome.nome);
}

void ExpSykot::Cmd_Salva_Click() {
    CorniceExport& c = *cornice_;
    if (!c.cartellaPerSalvare(CampoSykot::kCartella,
                              QStringLiteral("Occorre impostare la cartella di Destinazione dei "
                                             "file da esportare")))
        return;
    // The name of the next file as the save would make it; the focus to the part that leaves.
    const QString prefisso = c.casella(CampoSykot::kPrefisso)->text();
    // Built from the boxes, unlike the name on display, so that a prefix or progressive just typed
    // is checked before it is stored.
    const NomeFileSykot nome = ::Crea_Nome_File(prefisso, c.casella(CampoSykot::kCasella)->text(),
                                                c.casella(CampoSykot::kProgressivo)->text());
    if (!c.nomeFileAmmesso(nome.nome, parteDiPercorsoValida(prefisso) ? CampoSykot::kCasella
                                                                      : CampoSykot::kPrefisso))
        return;
    // Starts from copia_ so that elements without a box keep their value, and stays separate so
    // that a failed write leaves copia_ as it was. The loop skips box 0, whose text is derived
    // from the others.
    VettoreParametri nuova = copia_;
    for (int n = 1; n <= CampoSykot::kPrefissoClienti; ++n)
        nuova[static_cast<size_t>(n)] = c.casella(n)->text();
    nuova[CampoSykot::kTuttiDepositi] =
        c.tuttiIDepositi()->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    bool scritto = false;
    {
        // The inner block ends the guard's life right after the write, before the message and the
        // refresh of the name.
        const auto guardia = regole_.guardia();
        scritto = riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                                      salvaParametriSykot(suite.azienda, nuova)));
    }
    if (!scritto)
        return;
    // Must come before Crea_Nome_File, which reads copia_ and would otherwise show the old name.
    copia_ = nuova;
    c.messaggio(QStringLiteral("Salvataggio delle impostazioni Eseguito Correttamente"));
    Crea_Nome_File();
    c.variaPar()->setChecked(false);
}

void ExpSykot::Cmd_Ges_Tab_Click() {
    CorniceExport& c = *cornice_;
    RichiestaTb_Ex_Fe richiesta;
    richiesta.gruppoMerceologico = c.casella(CampoSykot::kGruppoMerceologico)->text().left(3);
    richiesta.inizioCodiceEsterno = c.casella(CampoSykot::kPrefissoClienti)->text();
    // Held until the modal call returns. The table opens on lavoro_, the mode in which the run
    // also works.
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(kFinestraTb_Ex_Fe, aperturaTb_Ex_Fe(lavoro_, richiesta), this);
}

Sykot::SelezioneSykot ExpSykot::selezioneCorrente() const {
    const CorniceExport& c = *cornice_;
    Sykot::SelezioneSykot s;
    // Trimmed for the run only; Cmd_Salva_Click stores the same boxes as typed.
    for (int n = 1; n <= CampoSykot::kPrefissoClienti; ++n)
        s.caselle[static_cast<size_t>(n)] = c.casella(n)->text().trimmed();
    // Name and last send both come from copia_, so they agree: with "041" saved, progressivo is
    // "042" and ultimoInvio "041", whatever the box shows.
    const NomeFileSykot nome =
        ::Crea_Nome_File(copia_[CampoSykot::kPrefisso], copia_[CampoSykot::kCasella],
                         copia_[CampoSykot::kProgressivo]);
    s.nomeFile = nome.nome;
    s.progressivo = nome.progressivo;
    s.ultimoInvio = copia_[CampoSykot::kProgressivo];
    s.dataIniziale = c.Data_Iniziale();
    s.dataFinale = c.Data_Finale();
    s.dataCreazione = c.Data_Creazione();
    // An empty date box still holds its mask as text, which has to become "" here.
    s.testoDataCreazione =
        c.data(2)->text() == kMascheraDataVuota ? QString() : c.data(2)->text().trimmed();
    s.ora = c.alfa(2)->text();
    s.intervallo = {c.alfa(0)->text(), c.numero(0)->text(), c.alfa(1)->text(), c.numero(1)->text()};
    s.deposito = c.deposito();
    s.tuttiDepositi = c.tuttiIDepositi()->isChecked();
    s.soloAnagrafiche = c.soloAnagrafiche()->isChecked();
    s.tipoRecord = c.alfa(3)->text();
    s.tipoLavoro = lavoro_;
    s.separatore = c.Car_Sep();
    s.dispositivo = c.dispositivo();
    return s;
}

void ExpSykot::Ricerca_DDT_Click() {
    CorniceExport& c = *cornice_;
    // Taken once before the run, so the test of soloAnagrafiche further down refers to what was
    // run, not to the box afterwards.
    const Sykot::SelezioneSykot s = selezioneCorrente();
    const Sykot::EsitoSykot esito = c.eseguiCorsa([&](const auto& pannello) {
        return Sykot::eseguiSykot(s, hostSykot(), suite_.stampa, pannello);
    });
    // The ends after which a customers-only choice is dropped. After a refusal, a failure or a
    // send stored elsewhere it stays, ready for another try.
    const bool passata = esito.fine == Sykot::FineSykot::Completata ||
                         esito.fine == Sykot::FineSykot::NessunDocumento ||
                         esito.fine == Sykot::FineSykot::Interrotta;
    // A send stored, by this run or meanwhile by another workstation: the next name from it.
    if (!esito.progressivo.isEmpty()) {
        // Tested apart from passata, because InviatoAltrove also brings a progressive. copia_ is
        // updated before the name is rebuilt: with "042" returned, box 0 moves on to "043".
        const auto guardia = regole_.guardia();
        copia_[CampoSykot::kProgressivo] = esito.progressivo;
        copia_[CampoSykot::kDataUltimo] = esito.data;
        c.casella(CampoSykot::kProgressivo)->setText(esito.progressivo);
        c.casella(CampoSykot::kDataUltimo)->setText(esito.data);
        Crea_Nome_File();
    }
    if (passata && s.soloAnagrafiche) {
        const auto guardia = regole_.guardia();
        c.soloAnagrafiche()->setChecked(false);
        c.alfa(3)->clear();
        impostaApertura(*c.alfa(3), false);
    }
    c.fuocoA(esito.fuoco);
}
