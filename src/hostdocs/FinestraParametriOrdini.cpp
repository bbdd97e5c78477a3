/*
 * Keeps the parameter boxes of an orders window in step with their stored record. The calls have
 * an order: creaCaselle makes the boxes that disponiParametri places, and disponiParametri makes
 * the frame, check and save button that leggiParametri closes through Varia_Par_Click. letto_
 * carries the record from the opening read to each save, where it is combined with the boxes and
 * then replaced by what was written.
 */
#include "hostdocs/FinestraParametriOrdini.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "hostdb/ContestoHost.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// record.ultimo must lie between 4 and 10: the save reads box 4, and caselle_ has 11 places of
// which place 0 stays unused. controlla must be set, as the save calls it without a test.
FinestraParametriOrdini::FinestraParametriOrdini(const ContestoFinestra& contesto,
                                                 const Definizione& definizione,
                                                 const Record& record, QWidget* parent)
    : FinestraCaricata(contesto, definizione, parent), record_(record) {}

void FinestraParametriOrdini::disponiParametri(QVBoxLayout* principale, const Disposizione& d) {
    auto* alto = new QHBoxLayout;
    auto* frmSce = new QGroupBox(d.titoloScelta);
    frmSce->setObjectName(QStringLiteral("Frm_Sce"));
    auto* gSce = new QVBoxLayout(frmSce);
    gSce->addWidget(casella(1));
    gSce->addWidget(etichettaNominata(QStringLiteral("Vr_Prg"), d.versione));
    alto->addWidget(frmSce);
    variaPar_ = casellaSpunta(QStringLiteral("Varia_Par"),
                              QStringLiteral("Varia i Parametri di Esportazione"), d.aiutoVaria);
    connect(variaPar_, &QCheckBox::toggled, this, &FinestraParametriOrdini::Varia_Par_Click);
    alto->addWidget(variaPar_);
    principale->addLayout(alto);

    frmPar_ = new QGroupBox(d.titoloParametri);
    frmPar_->setObjectName(QStringLiteral("Frm_Par"));
    auto* gPar = new QGridLayout(frmPar_);
    int etichetta = 0;
    // Labels are numbered from 0 in the order of d.posti, not by box: if box 2 comes first, its
    // label takes index 0. The box starts one column after its label and spans larghezza columns.
    for (const Posto& p : d.posti) {
        gPar->addWidget(etichettaNominata(nomeConIndice(QStringLiteral("Lb_Par_Tra"), etichetta++),
                                          d.etichetta(p.n)),
                        p.riga, p.colonna);
        gPar->addWidget(casella(p.n), p.riga, p.colonna + 1, 1, p.larghezza);
    }
    salva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                      QStringLiteral("Salva i parametri impostati"));
    connect(salva_, &QPushButton::clicked, this, &FinestraParametriOrdini::Cmd_Salva_Click);
    gPar->addWidget(salva_, d.rigaSalva, 6);
    principale->addWidget(frmPar_);
}

void FinestraParametriOrdini::creaCaselle(const std::function<int(int)>& lunghezza,
                                          const std::function<QString(int)>& suggerimento,
                                          const std::function<bool(int)>& decimale) {
    for (int n = 1; n <= record_.ultimo; ++n) {
        const qint16 tipo = decimale(n) ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo;
        auto* c = casellaTesto(nomeConIndice(QStringLiteral("Tx_Par_Tra"), n), 0, tipo,
                               suggerimento(n), {nullptr, QString(), true});
        limitaDigitazione(c, lunghezza(n));
        caselle_[std::size_t(n)] = c;
        // n is captured by value, so each rule keeps its own box; the text is read when the rule
        // runs, and its normalised form goes back to the same box by object name.
        regole_.aggiungi(c, [this, n] {
            EsitoRegola e;
            e.valori.insert(casella(n)->objectName(),
                            parametroOrdiniLasciato(n, casella(n)->text()));
            return e;
        });
    }
}

bool FinestraParametriOrdini::leggiParametri(const VettoreParametri& predefinito,
                                             const QString& routine) {
    // An empty work type becomes "00" before the host and suite contexts are built from contesto_,
    // so the read already works with it.
    if (contesto_.tipoLavoro().isEmpty())
        contesto_.impostaTipoLavoro(QStringLiteral("00"));
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = apriRecordParametriExport(suite, record_.codice, predefinito, routine);
    if (!letto) {
        caricata_ = false;
        return false;
    }
    letto_ = *letto;
    for (int n = 1; n <= record_.ultimo; ++n)
        casella(n)->setText(letto_[std::size_t(n)]);
    // Called directly because an unchecked box that stays unchecked emits no toggled signal. It
    // starts from box 2, so box 1 is opened separately.
    Varia_Par_Click(false);
    impostaApertura(*casella(1), true);
    return true;
}

void FinestraParametriOrdini::Varia_Par_Click(bool attivo) {
    frmPar_->setEnabled(attivo);
    salva_->setEnabled(attivo);
    for (int n = 2; n <= record_.ultimo; ++n)
        impostaApertura(*casella(n), attivo);
}

void FinestraParametriOrdini::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    VettoreParametri caselle{};
    for (int n = 1; n <= record_.ultimo; ++n)
        caselle[std::size_t(n)] = casella(n)->text();
    const ControlloParametriOrdini controllo = record_.controlla(caselle);
    // campo is 0 when the values pass; otherwise it is the number of the box that gets the focus,
    // and nothing is written.
    if (controllo.campo != 0) {
        EsitoRegola e;
        e.messaggio = controllo.messaggio;
        e.fuoco = casella(controllo.campo)->objectName();
        regole_.applica(e);
        return;
    }
    // Box 4 goes through its leaving rule again, and caselle[4] is read back so that the record
    // and the screen hold the same text.
    casella(4)->setText(parametroOrdiniLasciato(4, casella(4)->text()));
    caselle[4] = casella(4)->text();
    const VettoreParametri nuovo = recordOrdiniDaCaselle(letto_, caselle, record_.ultimo);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // After a failed write letto_ keeps the old record and the check stays on, so the boxes remain
    // open with what was typed.
    if (!TestiSuite::riuscito(suite, kRoutineScriveExport,
                              Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, record_.codice, nuovo)))
        return;
    letto_ = nuovo;
    // Unchecking emits toggled, which closes the boxes and the save button through
    // Varia_Par_Click.
    variaPar_->setChecked(false);
}
