/*
 * Builds and drives the frame common to the import windows: parameter boxes, period, number range
 * and buttons. Captions and box names come from CorniceImport::differenze for tipo_, and each
 * box's leave rule hands its texts to the CorniceImport functions. Valid dates end up in
 * dataIniziale_ and dataFinale_ as yyyymmdd, which stessoEsercizio later compares.
 * costruisciCornice has to run before finisciCaricamento, impostaModifica and the video and log
 * helpers, since it creates the widgets they use.
 */
#include "hostdocs/FinestraImport.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/Dispositivo.h"
#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "platform/FileLog.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The box table starts with numeroBox null slots, filled one by one by boxParametro.
// costruisciCornice itself creates boxes 1 to 3, so numeroBox must be at least 4.
FinestraImport::FinestraImport(const ContestoFinestra& contesto, CorniceImport::Finestra tipo,
                               const QString& nome, int numeroBox)
    : FinestraCaricata(
          contesto, {.nome = nome, .titolo = CorniceImport::differenze(tipo).didascalia}, nullptr),
      tipo_(tipo), Tx_Par_Tra_(std::size_t(numeroBox), nullptr) {}

// A slot whose box was never built reads as an empty text, and imposta ignores it; the index must
// still be below numeroBox.
QString FinestraImport::testo(int indice) const {
    const QLineEdit* box = Tx_Par_Tra_[std::size_t(indice)];
    return box ? box->text() : QString();
}

void FinestraImport::imposta(int indice, const QString& testo) {
    if (QLineEdit* box = Tx_Par_Tra_[std::size_t(indice)])
        box->setText(testo);
}

void FinestraImport::informa(const QString& testo) {
    suite_.dialoghi.informazione(testo, windowTitle());
}

bool FinestraImport::stessoEsercizio(const QString& messaggio) {
    // The first four characters are the year: "20231230" and "20240102" are refused. The
    // comparison uses the stored dates, not the box texts.
    if (dataIniziale_.left(4) == dataFinale_.left(4))
        return true;
    QApplication::beep();
    informa(messaggio);
    TData_->setFocus();
    return false;
}

bool FinestraImport::apriVideo() {
    // The device is chosen before Init_Dispositivo, which works on the same suite_.stampa; a
    // result of -1 means it did not open.
    suite_.stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
    return Init_Dispositivo(suite_.stampa, 0) != -1;
}

QString FinestraImport::cartellaLog() const {
    return Leggi_Chiave_Ini(QStringLiteral("PATH_FILE_TEMP"), QString(), kSezioneAmbiente,
                            suite_.fileImpostazioni);
}

void FinestraImport::chiudiVideo() {
    pannello_->clear();
    chiudi_dispositivo(suite_.stampa);
    QApplication::beep();
}

bool FinestraImport::logCreato(const FileLog& log) {
    const auto& errore = log.erroreCreazione();
    if (!errore)
        return true;
    // The video is closed before the message, so a run that stops here is already wound up when
    // the user answers. Call this after apriVideo and leave the run on false.
    chiudiVideo();
    suite_.dialoghi.critico(CorniceImport::logNonCreato(*errore), windowTitle());
    return false;
}

bool FinestraImport::scriviParametri(const QString& codRec, const VettoreParametri& valori) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    return TestiSuite::riuscito(suite, kRoutineScriveExport,
                                Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, codRec, valori));
}

// The number shown and the number saved are separate arguments, so box 3 can show a form that
// differs from the stored one. Positions 2 and 3 of the vector match boxes 2 and 3.
void FinestraImport::ricordaUltimo(VettoreParametri& copia, const QString& codRec,
                                   const QString& data, const QString& numero,
                                   const QString& registrato) {
    imposta(2, data);
    imposta(3, numero);
    VettoreParametri aggiornato = copia;
    aggiornato[2] = data;
    aggiornato[3] = registrato;
    // The caller's copy changes only once the record is written; after a failed write it still
    // matches the old record, although the boxes show the new values.
    if (scriviParametri(codRec, aggiornato))
        copia = aggiornato;
}

QLineEdit* FinestraImport::boxParametro(int indice, int lunghezza, const QString& suggerimento) {
    const qint16 tipoTasto = CorniceImport::tipoTastoParametro(tipo_, indice);
    auto* box = casellaTesto(CorniceImport::nomeElemento(QStringLiteral("Tx_Par_Tra"), indice),
                             lunghezza, tipoTasto, suggerimento);
    Tx_Par_Tra_[std::size_t(indice)] = box;
    // Box 0 gets no leave rule, so its text stays as typed.
    if (indice >= 1) {
        regole_.aggiungi(box, [this, indice, box, lunghezza] {
            EsitoRegola e;
            // The new text is keyed by the box's object name, which is how a rule's result refers
            // to its box.
            e.valori.insert(box->objectName(), CorniceImport::parametroLasciato(
                                                   tipo_, indice, box->text(), lunghezza));
            return e;
        });
    }
    return box;
}

// Call it once per window, as it installs the window's main layout. The caller fills the parametri
// grid with its own boxes; altreSelezioni may be null.
void FinestraImport::costruisciCornice(QGridLayout* parametri, QWidget* altreSelezioni) {
    const CorniceImport::Differenze& d = CorniceImport::differenze(tipo_);

    auto* Frm_Sce = new QGroupBox(QStringLiteral("Tipo Esportazione"));
    Frm_Sce->setObjectName(QStringLiteral("Frm_Sce"));
    auto* sce = new QVBoxLayout(Frm_Sce);
    sce->addWidget(boxParametro(1, 30));
    sce->addWidget(etichettaNominata(QStringLiteral("Vr_Prg"), d.versione));

    auto* ultimo = new QGroupBox(QStringLiteral("Ultimo Trasferimento"));
    auto* ul = new QGridLayout(ultimo);
    ul->addWidget(new QLabel(d.etichettaDataUltimo), 0, 0);
    ul->addWidget(boxParametro(2, 30, QStringLiteral("Data dell'ultimo DDT trasferito")), 0, 1);
    ul->addWidget(new QLabel(d.etichettaNumeroUltimo), 1, 0);
    ul->addWidget(boxParametro(3, 30, QStringLiteral("Numero dell'ultimo DDT trasferito")), 1, 1);

    auto* Frm_Expo = new QGroupBox(QStringLiteral("Periodo"));
    Frm_Expo->setObjectName(QStringLiteral("Frm_Expo"));
    auto* pe = new QGridLayout(Frm_Expo);
    grigliaPeriodo_ = pe;
    TData_ = new CampoData;
    TData_->setObjectName(QStringLiteral("TData"));
    TData_->setToolTip(QStringLiteral("D = Data del giorno"));
    TDataF_ = new CampoData;
    TDataF_->setObjectName(QStringLiteral("TDataF"));
    TDataF_->setToolTip(QStringLiteral("D = Data del giorno"));
    for (CampoData* c : {TData_, TDataF_})
        CampoEvidenziato::installa(c);
    for (int i = 0; i < 2; ++i) {
        N_DDT_[i] = casellaTesto(CorniceImport::nomeElemento(d.nomeNumero, i), 6,
                                 TipoCampo::DecimaleConVirgola);
        Alfa_DDT_[i] = casellaTesto(CorniceImport::nomeElemento(d.nomeAlfa, i), d.lunghezzaAlfa,
                                    TipoCampo::Testo);
        // Windows without a series keep the two boxes hidden and disabled, so the rules below can
        // still read their texts.
        Alfa_DDT_[i]->setVisible(d.alfaVisibili);
        Alfa_DDT_[i]->setEnabled(d.alfaVisibili);
    }
    pe->addWidget(new QLabel(d.etichettaDaData), 0, 0);
    pe->addWidget(TData_, 0, 1);
    pe->addWidget(new QLabel(d.etichettaAData), 0, 2);
    pe->addWidget(TDataF_, 0, 3);
    pe->addWidget(new QLabel(d.etichettaDaNumero), 1, 0);
    pe->addWidget(N_DDT_[0], 1, 1);
    pe->addWidget(Alfa_DDT_[0], 1, 2);
    pe->addWidget(new QLabel(d.etichettaANumero), 2, 0);
    pe->addWidget(N_DDT_[1], 2, 1);
    pe->addWidget(Alfa_DDT_[1], 2, 2);

    regole_.aggiungi(TData_, [this] {
        const auto u =
            CorniceImport::uscitaDataIniziale(tipo_, TData_->testoData(), QDate::currentDate());
        // A refused date leaves the last good one in dataIniziale_, and the end-date rule goes on
        // comparing with that.
        if (u.aaaammgg)
            dataIniziale_ = *u.aaaammgg;
        return u.esito;
    });
    regole_.aggiungi(TDataF_, [this] {
        const auto u = CorniceImport::uscitaDataFinale(
            tipo_, TDataF_->testoData(), TData_->testoData(), dataIniziale_, QDate::currentDate());
        if (u.aaaammgg)
            dataFinale_ = *u.aaaammgg;
        return u.esito;
    });
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop variable is gone when the rule runs;
        // both texts are read at that moment, so the comparison sees the current range.
        regole_.aggiungi(N_DDT_[i], [this, i] {
            return CorniceImport::uscitaNumero(tipo_, i, N_DDT_[0]->text(), N_DDT_[1]->text());
        });
        regole_.aggiungi(Alfa_DDT_[i], [this, i] {
            return CorniceImport::uscitaAlfa(tipo_, i, Alfa_DDT_[0]->text(), Alfa_DDT_[1]->text());
        });
    }

    Varia_Par_ = casellaSpunta(QStringLiteral("Varia_Par"), d.didascaliaVaria, d.suggerimentoVaria);
    connect(Varia_Par_, &QCheckBox::toggled, this, &FinestraImport::impostaModifica);

    Frm_Par_ = new QGroupBox(d.didascaliaParametri);
    Frm_Par_->setObjectName(QStringLiteral("Frm_Par"));
    auto* fp = new QVBoxLayout(Frm_Par_);
    fp->addLayout(parametri);
    Cmd_Salva_ = pulsanteNonPredefinito(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                                        QStringLiteral("Salva i parametri impostati"));
    connect(Cmd_Salva_, &QPushButton::clicked, this, [this] { Cmd_Salva_Click(); });
    fp->addWidget(Cmd_Salva_);

    CmdOK_ = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"),
                      QStringLiteral("Conferma l'esecuzione del programma"));
    connect(CmdOK_, &QPushButton::clicked, this, [this] { CmdOK_Click(); });

    auto* destra = new QVBoxLayout;
    destra->addWidget(pulsanteManuale(*this, suite_, d.manuale));
    destra->addWidget(CmdOK_);
    destra->addWidget(pulsanteFineLavoro(*this));
    destra->addStretch();

    auto* sinistra = new QVBoxLayout;
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(Frm_Sce);
    sopra->addWidget(ultimo);
    sinistra->addLayout(sopra);
    sinistra->addWidget(Frm_Expo);
    if (altreSelezioni) {
        auto* altre = new QGroupBox(QStringLiteral("Altre Selezioni"));
        auto* al = new QVBoxLayout(altre);
        al->addWidget(Varia_Par_);
        al->addWidget(altreSelezioni);
        sinistra->addWidget(altre);
    } else {
        // Rows 0 to 2 hold the dates and numbers; row 3 is left empty here, and the grid stays
        // reachable through grigliaPeriodo_.
        pe->addWidget(Varia_Par_, 4, 0, 1, 4);
    }
    sinistra->addWidget(Frm_Par_);

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addLayout(destra);

    pannello_ = etichettaNominata(d.pannello);
    pannello_->setFrameShape(QFrame::Panel);
    pannello_->setFrameShadow(QFrame::Sunken);
    Ultima_riga_ = etichettaNominata(QStringLiteral("Ultima_riga"));

    // Installing the layout on the window makes it the parent of the widgets created above without
    // one, so Qt deletes them with the window.
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(corpo);
    principale->addWidget(pannello_);
    principale->addWidget(Ultima_riga_);
}

void FinestraImport::impostaModifica(bool attiva) {
    Frm_Par_->setEnabled(attiva);
    Cmd_Salva_->setEnabled(attiva);
    for (std::size_t i = 0; i < Tx_Par_Tra_.size(); ++i) {
        // Boxes outside Frm_Par_ stay open even when editing is off. The test relies on
        // parentWidget, so it holds only after the layouts have been installed.
        if (Tx_Par_Tra_[i] && CorniceImport::parametroModificabile(tipo_, int(i)))
            impostaApertura(*Tx_Par_Tra_[i], attiva || Tx_Par_Tra_[i]->parentWidget() != Frm_Par_);
    }
    if (!attiva && Varia_Par_->isChecked()) {
        // Covers a call that did not come from the check box itself: unticking it would emit
        // toggled and enter this method again, so its signals are blocked meanwhile.
        const QSignalBlocker blocco(Varia_Par_);
        Varia_Par_->setChecked(false);
    }
}

void FinestraImport::finisciCaricamento() {
    if (Tx_Par_Tra_[1])
        Tx_Par_Tra_[1]->setEnabled(false);
    Ultima_riga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
    // Starts the window with the parameters locked, until Varia_Par_ is ticked.
    impostaModifica(false);
}
