/*
 * Builds and runs the body of a code table window: a choice between loading and printing, a frame
 * for each, and a bottom row with manual and exit. The constructor creates the controls,
 * impagina() places them in the window and apri() sets the starting values. From then on
 * Scelta_Lavoro() follows the chosen option and enables one frame at a time. Rows that a window
 * adds to the loading grid must come before impagina(), which puts the buttons under the last one.
 * The description, selection and date boxes leave their clean-up to the exit rules.
 */
#include "core/CorniceTabellaCodici.h"

#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/GruppoOpzioni.h"
#include "core/RegoleUscita.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "platform/Dialoghi.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

CorniceTabellaCodici::CorniceTabellaCodici(QWidget& finestra, StatoSuite& stato,
                                           qint16& inCaricamento, RegoleUscita& regole,
                                           const Opzioni& opzioni)
    : finestra_(finestra), stato_(stato), inCaricamento_(inCaricamento), regole_(regole),
      disposizione_(opzioni.disposizione), fuocoAlCambio_(opzioni.fuocoAlCambio) {
    // The slot holds this object and reaches controls created further down, so the object must not
    // move or die before the choice, and no option may change until the constructor has ended.
    const GruppoOpzioni lavoro = creaSceltaLavoro(finestra, [this](int) { Scelta_Lavoro(); });
    sceltaLavoro_ = lavoro.cornice;
    std::ranges::copy(lavoro.opzioni, tpLav_.begin());
    costruisciCaricamento(opzioni);
    costruisciStampa(opzioni);
    help_ = pulsanteManuale(finestra, stato, opzioni.manuale);
    cmdExit_ = pulsanteFineLavoro(finestra);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
}

// The rule keeps the pointer and reads the field when it runs, so the field must live as long as
// the rule can be called.
void CorniceTabellaCodici::regolaData(CampoData* campo) {
    regole_.aggiungi(campo, [campo] { return uscitaData(*campo); });
}

// The rule does not write to the field: it returns the trimmed text under the field's object name,
// "  AB " becoming "AB". The name must therefore be set before the rule runs, as casellaTesto()
// does.
void CorniceTabellaCodici::regolaTaglio(QLineEdit* campo) {
    regole_.aggiungi(campo, [campo] {
        EsitoRegola e;
        e.valori.insert(campo->objectName(), campo->text().trimmed());
        return e;
    });
}

void CorniceTabellaCodici::costruisciCaricamento(const Opzioni& o) {
    const CampoEvidenziato::Opzioni evidenza{nullptr, QString(), o.taglia};
    frmCarVar_ = new QGroupBox(o.titoloCaricamento);
    frmCarVar_->setObjectName(QStringLiteral("Frm_Car_Var"));
    griglia_ = new QGridLayout(frmCarVar_);
    etichettaCodice_ = etichettaNominata(o.nomeEtichettaCodice, o.etichettaCodice);
    codRec_ = casellaTesto(QStringLiteral("Cod_Rec"), o.lunghezzaCodice, o.tipoCodice,
                           o.aiutoCodice, evidenza);
    desTab_ = casellaTesto(QStringLiteral("Des_Tab"), o.lunghezzaDescrizione, TipoCampo::Testo,
                           o.aiutoDescrizione, evidenza);
    regolaTaglio(desTab_);
    griglia_->addWidget(etichettaCodice_, 0, 0);
    griglia_->addWidget(codRec_, 0, 1);
    griglia_->addWidget(etichettaNominata(o.nomeEtichettaDescrizione, o.etichettaDescrizione), 1,
                        0);
    // The description spans columns 1 to 3, which makes the grid four columns wide even though the
    // code row fills only two.
    griglia_->addWidget(desTab_, 1, 1, 1, 3);
    // The date box exists only with this option, and it is not added to the grid here: it has no
    // parent until some layout takes it.
    if (o.obsoleto) {
        dataObs_ = new CampoData;
        dataObs_->setObjectName(QStringLiteral("Data_Obs"));
        dataObs_->setToolTip(QStringLiteral("D = Data del giorno - Data di inizio stato Obsoleto"));
        regolaData(dataObs_);
    }
    salva_ = pulsante(QStringLiteral("Salva"), QStringLiteral("&Salva"), o.aiutoSalva);
    rimuovi_ = pulsante(QStringLiteral("Rimuovi"), QStringLiteral("&Elimina"), o.aiutoRimuovi);
    // This row stays out of the grid until impagina(), when the number of rows above it is known.
    pulsantiCarico_ = new QHBoxLayout;
    pulsantiCarico_->addWidget(salva_);
    pulsantiCarico_->addWidget(rimuovi_);
}

void CorniceTabellaCodici::costruisciStampa(const Opzioni& o) {
    stampa_ = new QGroupBox(QStringLiteral("Stampa"));
    stampa_->setObjectName(QStringLiteral("Stampa"));
    auto* filtri = new QGroupBox(QStringLiteral("Filtri per stampa"));
    if (!o.nomeFiltri.isEmpty())
        filtri->setObjectName(o.nomeFiltri);
    auto* g = new QGridLayout(filtri);
    const std::array<QString, 2> limiti{QStringLiteral("Da Codice"), QStringLiteral("A Codice")};
    // riga is the next free row. After the two limits it is 2; with the obsolete box the date goes
    // to row 3 and the button to row 4, without it to rows 2 and 3.
    int riga = 0;
    for (int i = 0; i < 2; ++i, ++riga) {
        QLineEdit* c =
            casellaTesto(nomeConIndice(QStringLiteral("Rec_Sel"), i), o.lunghezzaSelezione,
                         TipoCampo::Testo, QString(), {nullptr, QString(), o.taglia});
        recSel_[static_cast<size_t>(i)] = c;
        regolaTaglio(c);
        g->addWidget(new QLabel(limiti[static_cast<size_t>(i)]), riga, 0);
        g->addWidget(c, riga, 1);
    }
    if (o.ancheObsoleti) {
        ancheObsoleti_ = casellaSpunta(QStringLiteral("Anche_Obsoleti"),
                                       QStringLiteral("Stampa anche scritture obsolete"));
        g->addWidget(ancheObsoleti_, riga++, 0, 1, 2);
    }
    dtStampa_ = new CampoData;
    dtStampa_->setObjectName(QStringLiteral("Dt_Stampa"));
    dtStampa_->setToolTip(QStringLiteral("D = Data del giorno"));
    CampoEvidenziato::installa(dtStampa_);
    regolaData(dtStampa_);
    g->addWidget(new QLabel(QStringLiteral("Data di Stampa")), riga, 0);
    g->addWidget(dtStampa_, riga++, 1);
    cmsStampa_ = pulsante(QStringLiteral("Cms_Stampa"), QStringLiteral("&Stampa"));
    g->addWidget(cmsStampa_, riga, 0, 1, 2);

    // direzione_ holds nothing before this call; the layout below, apri() and the choice of
    // printer all rely on it.
    direzione_.emplace(finestra_, stato_.stampa, inCaricamento_,
                       DirezioneStampa::Opzioni{.nomeCornice = o.nomeDirezione,
                                                .nomeCorniceStampante = o.nomeStampante,
                                                .nomeStampantePrima = o.nomeStampantePrima});
    auto* strato =
        new QBoxLayout(o.stampaInRiga ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, stampa_);
    strato->addWidget(filtri);
    strato->addWidget(direzione_->cornice());
    strato->addWidget(direzione_->corniceStampante());
}

// When the caller passes sopra, the work choice is not added here, so that layout has to contain
// it. sottoCaricamento is placed only in the arrangement with two columns.
void CorniceTabellaCodici::impagina(QLayout* sopra, QWidget* sottoCaricamento) {
    // With just the code and description rows, the buttons go to row 2 across 4 columns; a window
    // that widened the grid to 6 columns gets them across 6.
    griglia_->addLayout(pulsantiCarico_, griglia_->rowCount(), 0, 1,
                        std::max(griglia_->columnCount(), 4));
    auto* principale = new QVBoxLayout(&finestra_);
    if (!sopra) {
        sopra = new QHBoxLayout;
        sopra->addWidget(sceltaLavoro_);
    }
    if (disposizione_ == Disposizione::UnPosto) {
        principale->addLayout(sopra);
        // Both frames share cell 0,0 and would overlap if shown together; Scelta_Lavoro() keeps
        // one of them hidden.
        auto* posto = new QGridLayout;
        posto->addWidget(frmCarVar_, 0, 0);
        posto->addWidget(stampa_, 0, 0, Qt::AlignTop);
        riservaSpazio(*frmCarVar_);
        riservaSpazio(*stampa_);
        principale->addLayout(posto);
    } else {
        auto* colonne = new QHBoxLayout;
        auto* sinistra = new QVBoxLayout;
        sinistra->addLayout(sopra);
        sinistra->addWidget(frmCarVar_);
        if (sottoCaricamento)
            sinistra->addWidget(sottoCaricamento);
        // The stretch takes the spare height, so the frames on the left stay at the top beside the
        // print frame.
        sinistra->addStretch(1);
        colonne->addLayout(sinistra);
        colonne->addWidget(stampa_, 0, Qt::AlignTop);
        principale->addLayout(colonne);
    }
    auto* basso = new QHBoxLayout;
    basso->addWidget(help_);
    basso->addStretch(1);
    basso->addWidget(cmdExit_);
    principale->addLayout(basso);
    principale->addWidget(ultimaRiga_);
}

void CorniceTabellaCodici::apri(bool ritorno, bool conStampante) {
    if (ritorno)
        cmdExit_->setText(QStringLiteral("Ritorno"));
    ultimaRiga_->setText(stato_.Testo_Azienda);
    if (conStampante)
        direzione_->mostraStampante();
    direzione_->opzione(1)->setChecked(true);
    dtStampa_->setText(ggmmaaaaDellaData(QDate::currentDate()));
    direzione_->sepCampo()->setText(QStringLiteral("124"));
    // If this option is already checked, setChecked() signals no change, so the explicit call
    // below is what guarantees that the frames match the choice at opening.
    tpLav_[0]->setChecked(true);
    Scelta_Lavoro();
}

// The first option alone decides: whenever it is not checked, the window counts as printing.
bool CorniceTabellaCodici::caricamento() const {
    return tpLav_[0]->isChecked();
}

void CorniceTabellaCodici::Scelta_Lavoro() {
    const bool carico = caricamento();
    // The clean-up callback is optional, and an empty one must not be called. It runs before the
    // loading frame is hidden or disabled.
    if (!carico && pulisci_)
        pulisci_();
    if (disposizione_ == Disposizione::UnPosto) {
        // The frame shown first, so that the focus never falls in the frame hidden.
        QWidget* mostrato = carico ? static_cast<QWidget*>(frmCarVar_) : stampa_;
        QWidget* nascosto = carico ? static_cast<QWidget*>(stampa_) : frmCarVar_;
        mostrato->setVisible(true);
        nascosto->setVisible(false);
    }
    // Enabling comes before any setFocus() below, because Qt gives no focus to a disabled control.
    // With two columns both frames stay visible and this alone tells which one is in use.
    frmCarVar_->setEnabled(carico);
    stampa_->setEnabled(!carico);
    // The focus stays put while inCaricamento_ is not zero, so values set during loading do not
    // make it jump.
    const bool sposta = fuocoAlCambio_ && inCaricamento_ == 0;
    if (carico) {
        // Each return to loading starts with deletion off and the code open for typing, whatever
        // state the previous record left them in.
        rimuovi_->setEnabled(false);
        codRec_->setEnabled(true);
        if (sposta)
            codRec_->setFocus();
    } else if (sposta) {
        recSel_[0]->setFocus();
    }
}

void CorniceTabellaCodici::fineStampa(bool aperta, qint16 dispositivo) {
    // The closing message is skipped for a print that did not open and for one shown on video.
    if (aperta && dispositivo != Dispositivo::Video)
        stato_.dialoghi.informazione(QStringLiteral("Elaborazione Terminata"),
                                     finestra_.windowTitle());
}

bool CorniceTabellaCodici::domanda(const QString& testo, const QString& titolo,
                                   Dialoghi::Risposta predefinita) {
    // The guard needs a name: it then lasts until the answer is back, while an unnamed one would
    // end before the question opens.
    const auto guardia = regole_.guardia();
    return stato_.dialoghi.domanda(testo, titolo, predefinita);
}
