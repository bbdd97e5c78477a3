/*
 * Builds, fills and stores the window of the excise register's progress row. The constructor
 * creates the widgets, then Form_Load() reads the row, inserting it first when absent, and raises
 * caricata_ only once the boxes can be filled. While the user types, the exit rules in regole_
 * tidy single boxes. On closing, salvaAllaChiusura() hands the texts to progressivoDaiCampi(),
 * which either yields a row to write or names the box to go back to. Box object names tie these
 * steps together, so they must match on both sides.
 */
#include "excise/parameters/Pro_Acc.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "excise/parameters/LogicaProAcc.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ProgressivoAccise.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One editable box: its index in caselle_, its caption and its tooltip.
struct CasellaProgressivo {
    int indice;
    const char* didascalia;
    const char* suggerimento;
};

// Indices 0 and 1 are the read-only keys and 6 is the hidden box, so this table covers 2 to 5. Its
// order is the order of the rows on screen.
const CasellaProgressivo kValori[] = {
    {2, "Valore Deposito Cauzione Iniziale", "Valore della cauzione versata"},
    {3, "Valore Garanzia  Ultima Stampa",
     "Valore della garanzia all'ultima spampa. A inizio attività deve essere uguale al Deposito "
     "Iniziale"},
    {4, "Progressivo Riga Ultima Stampa", ""},
    {5, "Progressivo Pag. Ultima Stampa", ""},
};

} // namespace

// The loading call stands here and not in the base constructor because virtual calls made while a
// base is under construction do not reach the overrides costruisci() and Form_Load().
Pro_Acc::Pro_Acc(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraParametriRegistro(contesto, {.nome = kFinestraPro_Acc, .titolo = kTitoloProAcc}, {},
                                parent) {
    costruisciECarica();
}

void Pro_Acc::costruisci() {
    for (int i = 0; i < 7; ++i) {
        auto* c = new QLineEdit;
        c->setObjectName(QStringLiteral("Tx_Pr_Acc_%1").arg(i));
        // Ten characters are just enough for the largest row number accepted on saving,
        // 2147483647.
        c->setMaxLength(i < 2 ? 6 : 10);
        caselle_[static_cast<size_t>(i)] = c;
    }
    auto* principale = new QVBoxLayout(this);

    auto* chiavi = new QGroupBox(QStringLiteral("Campi Chiave"));
    auto* gChiavi = new QGridLayout(chiavi);
    gChiavi->addWidget(new QLabel(QStringLiteral("Codice Registro")), 0, 0);
    gChiavi->addWidget(caselle_[0], 0, 1);
    gChiavi->addWidget(new QLabel(QStringLiteral("Codice Deposito")), 1, 0);
    gChiavi->addWidget(caselle_[1], 1, 1);
    impostaApertura(*caselle_[0], false);
    impostaApertura(*caselle_[1], false);
    principale->addWidget(chiavi);

    auto* progressivi = new QGroupBox(QStringLiteral("Progressivi Registro"));
    auto* g = new QGridLayout(progressivi);
    int riga = 0;
    for (const CasellaProgressivo& d : kValori) {
        QLineEdit* c = caselle_[static_cast<size_t>(d.indice)];
        // fromUtf8 is needed because the texts hold accented letters, as in "attività".
        c->setToolTip(QString::fromUtf8(d.suggerimento));
        CampoEvidenziato::installa(c, {nullptr, QString(), true});
        FiltroTasti::installa(c, TipoCampo::DecimaleConVirgola);
        const QString nome = c->objectName();
        // The lambda outlives this loop, so it captures the box pointer and the name by value. The
        // trimmed, uppercased text is returned under the box's object name.
        regole_.aggiungi(c, [c, nome] {
            EsitoRegola e;
            e.valori.insert(nome, c->text().trimmed().toUpper());
            return e;
        });
        g->addWidget(new QLabel(QString::fromUtf8(d.didascalia)), riga, 0);
        g->addWidget(c, riga, 1);
        ++riga;
    }
    dtUltSt_ = new CampoData;
    dtUltSt_->setObjectName(QStringLiteral("Dt_Ult_St"));
    dtUltSt_->setToolTip(QStringLiteral("D = Data del giorno"));
    CampoEvidenziato::installa(dtUltSt_);
    // Brings the date to two-digit day and month, the form progressivoDaiCampi() parses: " 1/
    // 2/2009" loses its blanks, is read as 1 February and becomes "01/02/2009". An empty or
    // unreadable date yields no value here; an unreadable one is refused on saving.
    regole_.aggiungi(dtUltSt_, [this] {
        EsitoRegola e;
        if (dtUltSt_->vuota())
            return e;
        const QDate d =
            QDate::fromString(dtUltSt_->testoData().remove(u' '), QStringLiteral("d/M/yyyy"));
        if (d.isValid())
            e.valori.insert(dtUltSt_->objectName(), d.toString(QStringLiteral("dd/MM/yyyy")));
        return e;
    });
    g->addWidget(new QLabel(QStringLiteral("Data Ultima Stampa")), riga, 0);
    g->addWidget(dtUltSt_, riga, 1);
    // Box 6 is neither filled nor saved. Adding it to the grid gives it a parent, which then owns
    // it like the others.
    caselle_[6]->setVisible(false);
    caselle_[6]->setEnabled(false);
    g->addWidget(caselle_[6], riga + 1, 1);
    principale->addWidget(progressivi);

    auto* pulsanti = new QHBoxLayout;
    auto* ok = pulsanteOk();
    auto* help = pulsanteManuale(*this, suite_, QStringLiteral("Par_Exp1.pdf"));
    pulsanti->addWidget(ok);
    pulsanti->addWidget(help);
    principale->addLayout(pulsanti);
}

// Reads the row, creating it on first use. caricata_ stays false on each early return, and the
// boxes are then left unfilled.
void Pro_Acc::Form_Load() {
    caricata_ = false;
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    ProgressivoAccise p;
    // Used for both reads: it reports a database error itself, so the code below only has to tell
    // found from not found.
    const auto leggi = [&suite, &p] {
        const auto letto = leggiProgressivoAccise(suite, p);
        if (letto.errore())
            riporta(suite, letto.fallimento);
        return letto.esito;
    };
    qint16 esito = leggi();
    // A missing row is inserted and read again, so that the boxes show what the database holds. If
    // the second read still finds nothing, that is reported as a failure of its own, with the key
    // of the row.
    if (esito == Esito::kNonTrovato) {
        if (!riporta(suite, Fallimento::seErrore(kRoutineScriveProAccise,
                                                 inserisciProgressivoAccise(suite.azienda))))
            return;
        esito = leggi();
        if (esito == Esito::kNonTrovato) {
            riporta(suite,
                    Fallimento{QStringLiteral("Form_Load_su Pro_Acc"),
                               TestiSuite::nessunRecord(QStringLiteral("XX_PRO_ACCISE"),
                                                        kRegistroAccise + u'|' + kDepositoAccise)});
            return;
        }
    }
    // Reached with another outcome when a read failed; leggi() has already reported it.
    if (esito != Esito::kTrovato)
        return;
    caricata_ = true;
    caselle_[0]->setText(kRegistroAccise);
    caselle_[1]->setText(kDepositoAccise);
    caselle_[2]->setText(ValoriHost::testoNumero(p.valCauIniz));
    caselle_[3]->setText(ValoriHost::testoNumero(p.valCauUltStampa));
    caselle_[4]->setText(QString::number(p.prgRiga));
    caselle_[5]->setText(QString::number(p.prgPag));
    // A row without a date leaves the date box as built.
    if (p.datUltSt.isValid())
        dtUltSt_->setText(p.datUltSt.toString(QStringLiteral("dd/MM/yyyy")));
}

// Returns false to keep the window open. That happens only when a text is refused; once the write
// has been tried the result is true, and a database error is reported on the way.
bool Pro_Acc::salvaAllaChiusura() {
    const EsitoProAcc esito =
        progressivoDaiCampi({caselle_[2]->text(), caselle_[3]->text(), caselle_[4]->text(),
                             caselle_[5]->text(), dtUltSt_->testoData()});
    if (!esito.progressivo) {
        // The refusal goes through the same path as an exit rule, carrying the message and, as
        // focus, the object name of the refused box.
        EsitoRegola e;
        e.messaggio = esito.messaggio;
        e.fuoco = esito.campo;
        e.icona = Dialoghi::Icona::Avviso;
        regole_.applica(e);
        return false;
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    riporta(suite,
            Fallimento::seErrore(kRoutineScriveProAccise,
                                 scriviProgressivoAccise(suite.azienda, *esito.progressivo)));
    return true;
}
