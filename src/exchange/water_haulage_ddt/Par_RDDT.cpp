/*
 * Edits the three parameters of the DDT procedure: Form_Load fills the boxes from the record,
 * CmdOK_Click checks them and closes the dialog, and closeEvent writes them back. A value is tied
 * to its place by position alone, the same index serving the row of the field table, the box in
 * codDoc_ and the element of the record. The record as it was read stays in letto_ and goes to the
 * save together with the current texts. Nothing is written unless the load obtained a record.
 */
#include "exchange/water_haulage_ddt/Par_RDDT.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "exchange/water_haulage_ddt/DdtTrasportoAcqua.h"
#include "hostdb/ContestoHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Par_RDDT::Par_RDDT(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto,
                       {.nome = kFinestraPar_RDDT,
                        .titolo = QStringLiteral("Parametri procedura rettifica DDT")},
                       parent) {
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // The overrides costruisci and Form_Load of this class cannot be reached while the base
    // constructor is still running, so building and loading start from here.
    costruisciECarica();
}

void Par_RDDT::costruisci() {
    // Row i becomes codDoc_[i], which Form_Load fills from element i of the record and CmdOK_Click
    // finds again by the index of a refusal. Reordering the rows would put values under the wrong
    // labels.
    const struct {
        const char* etichetta;
        const char* suggerimento;
        int lunghezza;
        qint16 tipo;
    } campi[] = {
        {"Cod. Tipo doc. x  Operazioni Acqua", "Tipo documento da gestire con la procedura", 3,
         TipoCampo::Testo},
        {"Cod. Articolo x diritto chiamata",
         "codice articolo per l'addebito del diritto di chiamata", 13, TipoCampo::Testo},
        {"Importo fisso diritto di chiamata",
         "Importo fisso da sommare alla fornitura in presenza di diritto di chiamata", 10,
         TipoCampo::DecimaleConVirgola},
    };
    auto* cornice = new QGroupBox(QStringLiteral("Parametri"));
    auto* griglia = new QGridLayout(cornice);
    for (int i = 0; i < 3; ++i) {
        const auto& c = campi[i];
        auto* etichetta = etichettaNominata(nomeConIndice(QStringLiteral("Lb_Campi"), i),
                                            QString::fromUtf8(c.etichetta));
        etichetta->setFrameShape(QFrame::Box);
        auto* campo = casellaTesto(nomeConIndice(QStringLiteral("Cod_Doc"), i), c.lunghezza, c.tipo,
                                   QString::fromUtf8(c.suggerimento));
        codDoc_[static_cast<std::size_t>(i)] = campo;
        griglia->addWidget(etichetta, i, 0);
        griglia->addWidget(campo, i, 1);
    }
    auto* ok = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"));
    QFont grassetto = ok->font();
    grassetto.setBold(true);
    ok->setFont(grassetto);
    connect(ok, &QPushButton::clicked, this, &Par_RDDT::CmdOK_Click);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(cornice);
    principale->addWidget(ok);
}

void Par_RDDT::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = DdtAcqua::apriRecord(suite);
    if (letto.errore())
        riporta(suite_.dialoghi, letto.fallimento);
    // recordPresente_ stays false on this path, so closing the dialog does not write the empty
    // boxes as parameters.
    if (!letto.trovato()) {
        caricata_ = false;
        return;
    }
    recordPresente_ = true;
    // The copy keeps the values exactly as read; only the texts shown in the boxes are trimmed.
    letto_ = letto.valore;
    for (std::size_t i = 0; i < codDoc_.size(); ++i)
        codDoc_[i]->setText(letto_[i].trimmed());
}

std::array<QString, 3> Par_RDDT::campi() const {
    return {codDoc_[0]->text(), codDoc_[1]->text(), codDoc_[2]->text()};
}

// Saving is left to closeEvent, so accepted values only need close(). A refusal returns before it:
// the dialog stays open and the rule result names the box at fault.
void Par_RDDT::CmdOK_Click() {
    const DdtAcqua::RifiutoParametri rifiuto = DdtAcqua::controllaParametri(campi());
    if (!rifiuto.messaggio.isEmpty()) {
        EsitoRegola e;
        e.messaggio = rifiuto.messaggio;
        e.fuoco = codDoc_[static_cast<std::size_t>(rifiuto.campo)]->objectName();
        regole_.applica(e);
        return;
    }
    close();
}

void Par_RDDT::closeEvent(QCloseEvent* evento) {
    if (!salvato_ && recordPresente_) {
        // Set before the write, so a further close event does not save again even when this save
        // reported a failure.
        salvato_ = true;
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        // Held to the end of this block, so it covers both the write and the report of its
        // failure, and is released before the base class handles the event.
        const auto guardia = regole_.guardia();
        riporta(suite, Fallimento::seErrore(kRoutineScriveRegLutem,
                                            DdtAcqua::salvaRecord(suite.azienda, letto_, campi())));
    }
    FinestraCaricata::closeEvent(evento);
}
