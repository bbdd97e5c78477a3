/*
 * Turns the boxes of the re-invoicing window into the mode's stored parameter record and into the
 * input of an export run. The shared controls come from a CorniceExport built first in costruisci;
 * loading then hands over copia_, the last known record, and shapes the window by mode and layout.
 * Saving goes from the boxes through recordDaCaselle to the database, and only then into copia_. A
 * run works on the snapshot taken by selezioneCorrente and brings back the progressive and the
 * control to focus.
 */
#include "exchange/reinvoice/ExpFadi.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "exchange/CorniceImport.h"
#include "exchange/reinvoice/DifferenzeRifatturazione.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Rifatturazione;

// An empty work mode falls back to "00", so lavoro_ is never empty.
ExpFadi::ExpFadi(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraExpFadi, .titolo = kTitoloRifatturazione},
                       parent),
      modo_(modoRifatturazione(contesto.variante())),
      lavoro_(contesto.tipoLavoro().isEmpty() ? QStringLiteral("00") : contesto.tipoLavoro()) {
    // Called in this body, not by the base constructor: the overrides of costruisci and Form_Load
    // are reachable only here, and they need modo_ and lavoro_ already set.
    costruisciECarica();
}

ExpFadi::~ExpFadi() = default;

void ExpFadi::costruisci() {
    // Must come first: the selection, the date boxes and the numbered parameter boxes used below
    // all belong to this frame.
    cornice_ = std::make_unique<CorniceExport>(*this, suite_, In_Caricamento_, regole_,
                                               differenzeRifatturazione());
    CorniceExport& c = *cornice_;
    c.tuttiIDepositi()->setVisible(false);

    // The week and the reference invoice number (or site filter) below the selection.
    auto* griglia = qobject_cast<QGridLayout*>(c.selezione()->layout());
    etichettaSettimana_ =
        etichettaNominata(QStringLiteral("Lb_Settimana"), QStringLiteral("N.ro Settimana"));
    settimana_ = casellaTesto(QStringLiteral("Alfa_DDT_2"), 2, TipoCampo::Testo,
                              QStringLiteral("Numero della settimana"));
    etichettaNDdt2_ =
        etichettaNominata(QStringLiteral("Lb_N_DDT_2"), QStringLiteral("N.Fattura di Rif.to"));
    nDdt2_ = casellaTesto(QStringLiteral("N_DDT_2"), 6, TipoCampo::Testo,
                          QStringLiteral("Numero della fattura emessa dal concessionario alla "
                                         "SYKOT, Che Raggruppa le BOlle di COnsegna Allegate"));
    // Read once before anything is added, so both new rows land below the existing ones.
    const int riga = griglia->rowCount();
    griglia->addWidget(etichettaSettimana_, riga, 0);
    griglia->addWidget(settimana_, riga, 1);
    griglia->addWidget(etichettaNDdt2_, riga + 1, 0);
    griglia->addWidget(nDdt2_, riga + 1, 1);
    // Hidden by default; Configura_Tipo_Fatturazione shows the pair only for the layouts that use
    // it.
    etichettaNDdt2_->setVisible(false);
    nDdt2_->setVisible(false);
    // Brings the week to two digits: "7" becomes "007" and then "07", "12" stays "12", and an
    // empty box gives "00".
    regole_.aggiungi(settimana_, [this] {
        EsitoRegola e;
        e.valori.insert(settimana_->objectName(),
                        (QStringLiteral("00") + settimana_->text().trimmed()).right(2));
        return e;
    });
    regole_.aggiungi(nDdt2_, [this] {
        EsitoRegola e;
        e.valori.insert(nDdt2_->objectName(), nDdt2_->text().trimmed().toUpper());
        return e;
    });
    // A complete to-date replaces the week, including one typed by hand; a text that is not yet a
    // date leaves it alone.
    connect(c.data(1), &QLineEdit::textChanged, this, [this](const QString& testo) {
        if (const auto d = CorniceImport::dataDelBox(testo))
            settimana_->setText(QString::number(Calcola_Settimana(*d)));
    });

    flgGrp_ = casellaSpunta(
        QStringLiteral("Flg_Grp"), QStringLiteral("Gruppo"),
        QStringLiteral("Indica che il codice sulla sinistra rappresenta un gruppo di clientii "
                       "facenti capo alla stessa Azienda"));
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(flgGrp_);
    cliente->addWidget(c.casella(0));
    // The group flag follows the check box that opens the parameters, since it qualifies the
    // customer code beside it.
    connect(c.variaPar(), &QCheckBox::toggled, this,
            [this](bool aperto) { flgGrp_->setEnabled(aperto); });

    auto* tracciato = new QGroupBox(QStringLiteral("Tracciato"));
    tracciato->setObjectName(QStringLiteral("Frm_Tra"));
    (new QHBoxLayout(tracciato))->addWidget(c.casella(1));
    auto* progressivo = new QHBoxLayout;
    progressivo->addWidget(c.variaPar());
    auto* lbProgressivo = etichettaNominata(QStringLiteral("Lb_Par_Tra_6"),
                                            QStringLiteral("Progressivo Invii AA-SS-PPPP"));
    progressivo->addWidget(lbProgressivo);
    // Box 9 leaves the parameter layout before it joins this row, because a widget can sit in one
    // layout at a time.
    c.parametri()->layout()->removeWidget(c.casella(9));
    progressivo->addWidget(c.casella(9));
    // Box 0 stands beside the group check box, right of the customer box.
    auto* grigliaPar = qobject_cast<QGridLayout*>(c.parametri()->layout());
    grigliaPar->addLayout(cliente, 2, 2);
    cmdGesTab_ =
        pulsante(QStringLiteral("Cmd_Ges_Tab"), QStringLiteral("&Gestione Tabelle"),
                 QStringLiteral(
                     "Consente di aprire il programma di gestione delle tabelle di collegamento"));
    c.salva()->setToolTip(QStringLiteral("Salva i parametri impostati"));
    connect(cmdGesTab_, &QPushButton::clicked, this, &ExpFadi::Cmd_Ges_Tab_Click);
    connect(c.salva(), &QPushButton::clicked, this, &ExpFadi::Cmd_Salva_Click);
    connect(c.esegui(), &QPushButton::clicked, this, &ExpFadi::Ricerca_DDT_Click);

    // The group and the progressive row are created without a parent, so they are handed over here
    // once complete.
    c.disponi(tracciato, progressivo, nullptr, cmdGesTab_);
}

// The host context with the window's own work mode, "00" fallback included; loading and the run
// both go through it.
ContestoHost ExpFadi::hostFadi() const {
    ContestoHost h = contestoHost(contesto_);
    h.tipoLavoro = lavoro_;
    return h;
}

// The frame opens the mode's record through apri and calls propria for the window's own settings.
// The order inside propria matters: selezionaDeposito reads the depot box that
// Configura_Tipo_Fatturazione fills. The week of today is set last, so it is what the window shows
// after loading.
void ExpFadi::Form_Load() {
    caricata_ = cornice_->carica(
        hostFadi(),
        {.apri = [this](ContestoSuite& suite,
                        bool& creato) { return apriParametriRifatturazione(suite, modo_, creato); },
         .propria =
             [this](bool creato) {
                 Configura_Tipo_Fatturazione(creato);
                 selezionaDeposito();
                 settimana_->setText(QString::number(Calcola_Settimana(QDate::currentDate())));
             },
         .esportazione = kEsportazioneRifatturazione,
         .voci = kVociRifatturazione},
        copia_);
}

// Fills the boxes from copia_ and decides what is visible from the mode and the stored layout. It
// is called only through the load, so a layout typed later into box 1 does not rearrange the
// window by itself.
void ExpFadi::Configura_Tipo_Fatturazione(bool creato) {
    CorniceExport& c = *cornice_;
    const CaselleRifatturazione caselle = caselleDaRecord(copia_);
    for (int n = 0; n <= CasellaRif::kPersonalizzazione; ++n)
        if (QLineEdit* box = c.casella(n))
            box->setText(caselle.box[static_cast<size_t>(n)]);
    flgGrp_->setChecked(caselle.gruppo);
    // creato, set while the record is opened, leaves the group flag open to input even though the
    // parameters' check box has not been ticked.
    flgGrp_->setEnabled(creato);
    const QString tracciato = caselle.box[CasellaRif::kTracciato];
    const bool modo2 = modo_.variante == 2;
    // Mode 2 shows no progressive, creation date or week. Two of the labels are looked up by
    // object name and may come back null.
    for (QWidget* w :
         {static_cast<QWidget*>(c.casella(9)),
          static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("Lb_Par_Tra_6"))),
          static_cast<QWidget*>(c.data(2)),
          static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("Deposito_4"))),
          static_cast<QWidget*>(settimana_), static_cast<QWidget*>(etichettaSettimana_)})
        if (w)
            w->setVisible(!modo2);
    const bool filiale = modo_.variante == 3 || tracciato == QLatin1String("04");
    const bool listino = tracciato == QLatin1String("04");
    // Box 10 serves mode 3 and layout "04", box 12 layout "04" alone: mode 3 with layout "02"
    // shows box 10 and hides box 12.
    for (const auto& [indice, visibile] : {std::pair{10, filiale}, {12, listino}}) {
        c.casella(indice)->setVisible(visibile);
        if (QLabel* l = c.etichetta(indice))
            l->setVisible(visibile);
    }
    // One box has two uses: the reference invoice number in layout "00", and a site filter of up
    // to 11 characters in layout "03" of mode 2. Otherwise it stays hidden.
    if (tracciato == QLatin1String("00")) {
        etichettaNDdt2_->setVisible(true);
        nDdt2_->setVisible(true);
    } else if (tracciato == QLatin1String("03") && modo2) {
        etichettaNDdt2_->setText(QStringLiteral("Filtro su Descr.Sede"));
        nDdt2_->setMaxLength(11);
        nDdt2_->setToolTip(
            QStringLiteral("Filtro su Descrizione Sede.(Es. Macelleria, Gastronomia)"));
        etichettaNDdt2_->setVisible(true);
        nDdt2_->setVisible(true);
    }
    const bool personalizzabile = tracciato == QLatin1String("02");
    if (!personalizzabile)
        impostaApertura(*c.casella(CasellaRif::kPersonalizzazione), false);
}

// Selects the first depot line whose first three characters equal the stored code, so "001" finds
// a line starting with "001". Without a code the current choice stays; with an unknown one nothing
// is selected.
void ExpFadi::selezionaDeposito() {
    QComboBox* depositi = cornice_->depositi();
    const QString codice = cornice_->casella(CasellaRif::kDeposito)->text().trimmed();
    if (codice.isEmpty())
        return;
    depositi->setCurrentIndex(-1);
    for (int i = 0; i < depositi->count(); ++i)
        if (depositi->itemText(i).left(3) == codice) {
            depositi->setCurrentIndex(i);
            break;
        }
}

// Stores the boxes as the mode's record. Each check that fails returns before anything is written.
void ExpFadi::Cmd_Salva_Click() {
    CorniceExport& c = *cornice_;
    if (!c.cartellaPerSalvare(CasellaRif::kCartella,
                              QStringLiteral("Occorre impostare la cartella di Destinazione e il "
                                             "nome del file da esportare"),
                              c.casella(CasellaRif::kNomeFile)->text().trimmed().isEmpty()))
        return;
    if (!c.nomeFileAmmesso(c.casella(CasellaRif::kNomeFile)->text().trimmed(),
                           CasellaRif::kNomeFile))
        return;
    CaselleRifatturazione caselle;
    for (int n = 0; n <= CasellaRif::kPersonalizzazione; ++n)
        caselle.box[static_cast<size_t>(n)] = c.casella(n)->text();
    caselle.gruppo = flgGrp_->isChecked();
    const VettoreParametri nuova = recordDaCaselle(caselle, copia_);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    bool scritto = false;
    {
        // The guard covers the write and the report of its failure, and ends with this block,
        // before the message below.
        const auto guardia = regole_.guardia();
        scritto = riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                                      salvaParametriRifatturazione(
                                                          suite.azienda, modo_.codRec, nuova)));
    }
    if (!scritto)
        return;
    // Replaced only after a successful write, so after a failure copia_ still holds the previous
    // record.
    copia_ = nuova;
    c.messaggio(QStringLiteral("Salvataggio delle impostazioni Eseguito Correttamente"));
    // If it was ticked, this also fires toggled, which disables the group flag again.
    c.variaPar()->setChecked(false);
}

void ExpFadi::Cmd_Ges_Tab_Click() {
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(kFinestraTb_Ex_Fe, aperturaTb_Ex_Fe(lavoro_), this);
}

SelezioneRifatturazione ExpFadi::selezioneCorrente() const {
    const CorniceExport& c = *cornice_;
    SelezioneRifatturazione s;
    for (int n = 0; n <= CasellaRif::kPersonalizzazione; ++n)
        s.caselle.box[static_cast<size_t>(n)] = c.casella(n)->text().trimmed();
    s.caselle.gruppo = flgGrp_->isChecked();
    s.codRec = modo_.codRec;
    s.variante = modo_.variante;
    s.tipoLavoro = lavoro_;
    // Taken from copia_ and not from box 9, so a progressive typed but not saved does not change
    // the number the run counts from.
    s.progressivoSalvato = copia_[9];
    s.dataIniziale = c.Data_Iniziale();
    s.dataFinale = c.Data_Finale();
    s.testoDataFinale = c.data(1)->text();
    s.testoDataCreazione = c.data(2)->text();
    s.settimana = settimana_->text();
    s.intervallo = {c.alfa(0)->text(), c.numero(0)->text(), c.alfa(1)->text(), c.numero(1)->text()};
    s.nDdt2 = nDdt2_->text().trimmed().toUpper();
    s.deposito = c.deposito();
    s.separatore = c.Car_Sep();
    s.dispositivo = c.dispositivo();
    return s;
}

void ExpFadi::Ricerca_DDT_Click() {
    CorniceExport& c = *cornice_;
    // Taken before the run starts, so later changes to the boxes cannot reach it.
    const SelezioneRifatturazione s = selezioneCorrente();
    const EsitoRifatturazione esito = c.eseguiCorsa([&](const auto& pannello) {
        return eseguiRifatturazione(s, hostFadi(), suite_.stampa, pannello);
    });
    // The box shows any progressive the run made, but copia_ takes it only in the two cases below.
    // With "16-11-0041" in copia_, a failed run that made "16-12-0042" shows the latter, and the
    // next run still counts from 0041.
    if (!esito.progressivo.isEmpty())
        c.casella(CasellaRif::kProgressivo)->setText(esito.progressivo);
    // Stored by this run or meanwhile by another workstation.
    if (esito.fine == FineRifatturazione::Completata ||
        esito.fine == FineRifatturazione::InviatoAltrove)
        copia_[9] = esito.progressivo;
    c.fuocoA(esito.fuoco);
}
