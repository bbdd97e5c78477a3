/*
 * Builds the parameter boxes of an orders window, fills them from one stored record and writes
 * them back on save. The calls depend on each other: creaCaselle makes the boxes that disponi lays
 * out, and leggi needs both done, because it fills the boxes and closes the group and the save
 * button. The record as last read or written stays in letto_, and each save builds the new record
 * from it and the boxes. Varia_Par_Click is the one switch between closed and open, reached from
 * the check, the opening read and a successful save.
 */
#include "exchange/CorniceParametriOrdini.h"

#include "core/ContestoFinestra.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CorniceParametriOrdini::CorniceParametriOrdini(QWidget& finestra, ContestoFinestra& contesto,
                                               RegoleUscita& regole, const Differenze& differenze)
    : finestra_(finestra), contesto_(contesto), regole_(regole), d_(differenze) {}

void CorniceParametriOrdini::disponi(QVBoxLayout* principale) {
    auto* alto = new QHBoxLayout;
    auto* frmSce = new QGroupBox(d_.titoloScelta);
    frmSce->setObjectName(QStringLiteral("Frm_Sce"));
    auto* gSce = new QVBoxLayout(frmSce);
    gSce->addWidget(casella(1));
    gSce->addWidget(etichettaNominata(QStringLiteral("Vr_Prg"), d_.versione));
    alto->addWidget(frmSce);
    variaPar_ = casellaSpunta(QStringLiteral("Varia_Par"),
                              QStringLiteral("Varia i Parametri di Esportazione"), d_.aiutoVaria);
    // toggled also fires when the code changes the check, and the save relies on this to close the
    // boxes again. The lambda holds this, so the frame must live as long as the window can send
    // the signal.
    QObject::connect(variaPar_, &QCheckBox::toggled, &finestra_,
                     [this](bool attivo) { Varia_Par_Click(attivo); });
    alto->addWidget(variaPar_);
    principale->addLayout(alto);

    frmPar_ = new QGroupBox(d_.titoloParametri);
    frmPar_->setObjectName(QStringLiteral("Frm_Par"));
    auto* gPar = new QGridLayout(frmPar_);
    int etichetta = 0;
    // Labels are numbered from 0 in the order of posti, not by box: if the first place has n = 2,
    // its label gets index 0 and the text of caselle.at(1).
    for (const Posto& p : d_.posti) {
        gPar->addWidget(etichettaNominata(nomeConIndice(QStringLiteral("Lb_Par_Tra"), etichetta++),
                                          d_.caselle.at(p.n - 1).etichetta),
                        p.riga, p.colonna);
        // The box starts one column after its label: with colonna 2 and larghezza 3 it covers
        // columns 3 to 5.
        gPar->addWidget(casella(p.n), p.riga, p.colonna + 1, 1, p.larghezza);
    }
    salva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                      QStringLiteral("Salva i parametri impostati"));
    QObject::connect(salva_, &QPushButton::clicked, &finestra_, [this] { Cmd_Salva_Click(); });
    gPar->addWidget(salva_, d_.rigaSalva, 6);
    principale->addWidget(frmPar_);
}

// Must run before anything calls casella(n), which gives null until then. caselle_ has 11 slots
// and slot 0 stays unused, so the table can define at most ten boxes.
void CorniceParametriOrdini::creaCaselle() {
    for (int n = 1; n <= ultimo(); ++n) {
        const Casella& definita = d_.caselle.at(n - 1);
        const qint16 tipo = definita.decimale ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo;
        auto* c = casellaTesto(nomeConIndice(QStringLiteral("Tx_Par_Tra"), n), 0, tipo,
                               definita.suggerimento, {nullptr, QString(), true});
        limitaDigitazione(c, definita.lunghezza);
        caselle_[std::size_t(n)] = c;
        // Box 4 is picked by its number whatever the table says, here and again in the save, which
        // reads it unconditionally; a table therefore needs at least four boxes.
        if (n == 4)
            PercorsoAbbreviato::installa(c);
        // The rule only rewrites the text of the box just left and sets no message or focus;
        // refusals wait for the window's control at save time.
        regole_.aggiungi(c, [this, n] {
            EsitoRegola e;
            e.valori.insert(casella(n)->objectName(),
                            parametroOrdiniLasciato(n, casella(n)->text()));
            return e;
        });
    }
}

CorniceParametriOrdini::BloccoElenco CorniceParametriOrdini::disponiElenco(QVBoxLayout* principale,
                                                                           const Elenco& elenco,
                                                                           QLabel* pannello) {
    auto* intestazione = etichettaNominata(elenco.nomeIntestazione, elenco.intestazione);
    intestazione->setFont(caratterePassoFisso());
    principale->addWidget(intestazione);
    auto* lista = new QListView;
    lista->setObjectName(elenco.nomeLista);
    if (!elenco.suggerimento.isEmpty())
        lista->setToolTip(elenco.suggerimento);
    lista->setFont(caratterePassoFisso());
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of the model, so the window must keep it alive as long as
    // the list.
    lista->setModel(elenco.modello);
    // scelta is copied into the connection, so elenco may be a temporary. It must hold a function,
    // since calling an empty one throws at the first click.
    QObject::connect(lista, &QListView::clicked, &finestra_,
                     [scelta = elenco.scelta](const QModelIndex& indice) { scelta(indice.row()); });
    principale->addWidget(lista);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(elenco.pulsante);
    auto* esci = pulsanteFineLavoro(finestra_);
    esci->setToolTip(QStringLiteral("Chiude il programma"));
    pulsanti->addWidget(esci);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello);
    auto* ultimaRiga = etichettaNominata(QStringLiteral("Ultima_riga"));
    principale->addWidget(ultimaRiga);
    return {lista, ultimaRiga};
}

bool CorniceParametriOrdini::leggi(const VettoreParametri& predefinito, const QString& routine) {
    if (contesto_.tipoLavoro().isEmpty())
        contesto_.impostaTipoLavoro(QStringLiteral("00"));
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = apriRecordParametriExport(suite, d_.record, predefinito, routine);
    // Not found without an error also returns false, but with nothing reported here.
    if (!letto.trovato()) {
        if (letto.errore())
            riporta(suite, letto.fallimento);
        return false;
    }
    letto_ = letto.valore;
    for (int n = 1; n <= ultimo(); ++n)
        casella(n)->setText(letto_[std::size_t(n)]);
    // Called directly because an unticked check set to false again emits no toggled, and the boxes
    // would stay as they were created.
    Varia_Par_Click(false);
    impostaApertura(*casella(1), true);
    return true;
}

// Starts at box 2: box 1 stands outside the group and keeps the state leggi gave it.
void CorniceParametriOrdini::Varia_Par_Click(bool attivo) {
    frmPar_->setEnabled(attivo);
    salva_->setEnabled(attivo);
    for (int n = 2; n <= ultimo(); ++n)
        impostaApertura(*casella(n), attivo);
}

void CorniceParametriOrdini::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    VettoreParametri caselle{};
    for (int n = 1; n <= ultimo(); ++n)
        caselle[std::size_t(n)] = casella(n)->text();
    const ControlloParametriOrdini controllo = d_.controlla(caselle);
    // campo is 0 when the boxes pass, otherwise the number of the wrong box: 3 shows the message,
    // sends the focus to box 3 and writes nothing.
    if (controllo.campo != 0) {
        EsitoRegola e;
        e.messaggio = controllo.messaggio;
        e.fuoco = casella(controllo.campo)->objectName();
        regole_.applica(e);
        return;
    }
    // Box 4 goes through its leaving rule once more and back into caselle, so screen and record
    // carry the same text. controlla has already seen the text as it was before.
    casella(4)->setText(parametroOrdiniLasciato(4, casella(4)->text()));
    caselle[4] = casella(4)->text();
    const VettoreParametri nuovo = recordOrdiniDaCaselle(letto_, caselle, ultimo());
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    if (!riporta(suite,
                 Fallimento::seErrore(kRoutineScriveExport,
                                      Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, d_.record, nuovo))))
        return;
    // Reached only after a successful write. On failure letto_ keeps the old record and the check
    // stays ticked, so the boxes remain open for another try.
    letto_ = nuovo;
    variaPar_->setChecked(false);
}
