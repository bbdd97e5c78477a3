/*
 * Drives the Kwelo export window: it builds the controls on a shared frame, loads and saves the
 * parameters, and starts the run. The boxes belong to the frame in cornice_, while copia_ keeps
 * the parameter record as last loaded or stored. Saving writes the boxes to the record and then to
 * copia_. Running takes a snapshot of the controls, passes it to Kwelo::eseguiKwelo and brings the
 * stored send back into both boxes and copia_.
 */
#include "exchange/kwelo/ExpKweloE.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "exchange/kwelo/DifferenzeKwelo.h"
#include "exchange/kwelo/EsportazioneKwelo.h"
#include "exchange/kwelo/ParametriKwelo.h"
#include "hostdb/ContestoHost.h"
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

ExpKweloE::ExpKweloE(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraExpKweloE, .titolo = Kwelo::kTitoloExpKweloE},
                       parent) {
    costruisciECarica();
}

// Defined where CorniceExport is a complete type, which the unique_ptr in cornice_ needs in order
// to delete it.
ExpKweloE::~ExpKweloE() = default;

void ExpKweloE::costruisci() {
    // The frame comes first: the boxes, buttons and layout used below are all obtained from it.
    cornice_ =
        std::make_unique<CorniceExport>(*this, suite_, In_Caricamento_, regole_, differenzeKwelo());
    CorniceExport& c = *cornice_;
    auto* tipo = new QGroupBox(QStringLiteral("Tipo Esportazione"));
    tipo->setObjectName(QStringLiteral("Frm_Sce"));
    (new QHBoxLayout(tipo))->addWidget(c.casella(1));
    // Created before the connection below and before Form_Load(), since both use the pointer.
    tutteAnagrafiche_ = casellaSpunta(QStringLiteral("Tutte_Le_Anagrafiche"),
                                      QStringLiteral("Esporta Tutte le Anagrafiche"));
    // The check box opens and closes with the parameters.
    connect(c.variaPar(), &QCheckBox::toggled, this,
            [this](bool aperto) { tutteAnagrafiche_->setEnabled(aperto); });
    connect(c.salva(), &QPushButton::clicked, this, &ExpKweloE::Cmd_Salva_Click);
    connect(c.esegui(), &QPushButton::clicked, this, &ExpKweloE::Ricerca_DDT_Click);

    auto* sopraParametri = new QVBoxLayout;
    sopraParametri->addWidget(c.variaPar());
    c.disponi(tipo, sopraParametri, tutteAnagrafiche_);
}

void ExpKweloE::Form_Load() {
    CorniceExport& c = *cornice_;
    // The propria step sets the check box's enabled state by hand, because toggled fires only when
    // the state changes and a load that leaves variaPar as it was would not reach the connected
    // slot.
    caricata_ = c.carica(
        contestoHost(contesto_),
        {.apri = &apriParametriKwelo,
         .ultimaCasella = CampoKwelo::kDataUltimo,
         .spunta = {{tutteAnagrafiche_, CampoKwelo::kTutteAnagrafiche}},
         .propria = [this, &c](bool) { tutteAnagrafiche_->setEnabled(c.variaPar()->isChecked()); },
         .esportazione = Kwelo::kEsportazioneKwelo,
         .voci = Kwelo::kVociKwelo},
        copia_);
}

// Checks the folder and then both file names, and leaves at the first refusal, before anything is
// written.
void ExpKweloE::Cmd_Salva_Click() {
    CorniceExport& c = *cornice_;
    if (!c.cartellaPerSalvare(CampoKwelo::kCartella,
                              QStringLiteral("Occorre impostare la cartella di Destinazione dei "
                                             "file da esportare")))
        return;
    for (int n : {CampoKwelo::kFileMovimenti, CampoKwelo::kFileAnagrafiche})
        if (!c.nomeFileAmmesso(c.casella(n)->text().trimmed(), n))
            return;
    // Starts from copia_ so that the entries without a control here keep their loaded values when
    // the whole record is stored.
    VettoreParametri nuova = copia_;
    for (int n = 1; n <= CampoKwelo::kDataUltimo; ++n)
        nuova[static_cast<size_t>(n)] = c.casella(n)->text();
    nuova[CampoKwelo::kTutteAnagrafiche] =
        tutteAnagrafiche_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    bool scritto = false;
    {
        const auto guardia = regole_.guardia();
        scritto = riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                                      salvaParametriKwelo(suite.azienda, nuova)));
    }
    if (!scritto)
        return;
    // Updated only after a successful write, so a failed save leaves copia_ as it was.
    copia_ = nuova;
    c.messaggio(QStringLiteral("Salvataggio delle impostazioni Eseguito Correttamente"));
    // Unticking also disables tutteAnagrafiche_ through the toggled connection.
    c.variaPar()->setChecked(false);
}

Kwelo::SelezioneKwelo ExpKweloE::selezioneCorrente() const {
    const CorniceExport& c = *cornice_;
    Kwelo::SelezioneKwelo s;
    // Box number and vector index are the same, starting from 1, so slot 0 is not filled.
    for (int n = 1; n <= CampoKwelo::kDataUltimo; ++n)
        s.caselle[static_cast<size_t>(n)] = c.casella(n)->text().trimmed();
    s.tutteAnagrafiche = tutteAnagrafiche_->isChecked();
    s.dataIniziale = c.Data_Iniziale();
    s.dataFinale = c.Data_Finale();
    s.dataCreazione = c.Data_Creazione();
    // An untouched date mask still holds its slashes, and trimming it would give "/  /", which is
    // not empty. It is turned into "" here so that the run's check for a missing creation date
    // sees it as missing.
    s.testoDataCreazione =
        c.data(2)->text() == QStringLiteral("  /  /    ") ? QString() : c.data(2)->text().trimmed();
    s.intervallo = {c.alfa(0)->text(), c.numero(0)->text(), c.alfa(1)->text(), c.numero(1)->text()};
    s.deposito = c.deposito();
    // Taken from copia_ and not from box 10, which the user may have edited. With "12" in copia_
    // and "20" typed, the run goes on while the stored record still says "12"; if it says "13",
    // another workstation has sent and the run is rolled back.
    s.ultimoInvio = copia_[CampoKwelo::kProgressivo];
    return s;
}

void ExpKweloE::Ricerca_DDT_Click() {
    CorniceExport& c = *cornice_;
    const Kwelo::SelezioneKwelo s = selezioneCorrente();
    const Kwelo::EsitoKwelo esito = c.eseguiCorsa([&](const auto& pannello) {
        return Kwelo::eseguiKwelo(s, contestoHost(contesto_), pannello);
    });
    // The send stored, by this run or meanwhile by another workstation.
    if (esito.fine == Kwelo::FineKwelo::Completata ||
        esito.fine == Kwelo::FineKwelo::InviatoAltrove) {
        const auto guardia = regole_.guardia();
        c.casella(CampoKwelo::kProgressivo)->setText(esito.progressivo);
        c.casella(CampoKwelo::kDataUltimo)->setText(esito.data);
        // copia_ follows the stored send, otherwise the next run from this window would compare an
        // outdated progressive and be refused as sent elsewhere.
        copia_[CampoKwelo::kProgressivo] = esito.progressivo;
        copia_[CampoKwelo::kDataUltimo] = esito.data;
    }
    // Done after every outcome: a refused file name, for example, returns the name of its own box,
    // such as "Tx_Par_Tra_" plus the box number.
    c.fuocoA(esito.fuoco);
}
