/*
 * Shows the telematic parameters in numbered boxes, lets them be edited and writes them back as
 * one record. The constructor builds the boxes, files them by number in two maps and then loads
 * the record into them; both the loading and the saving reach a box only through its number. Each
 * box has a rule that returns the corrected text and, when refused, a message and the box to
 * focus. The confirm button checks the compulsory boxes, gathers all of them into a
 * ParametriExportOlio, encodes it and closes the window only if the write succeeds.
 */
#include "oil/telematic/Q_OlPaEx.h"

#include "core/CampoEvidenziato.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/Manuali.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "oil/DateParametri.h"
#include "oil/telematic/ParametriTrasmissioneOlio.h"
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
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kTitoloTrasmissioneOlio = QStringLiteral("Parametri per la Trasmissione dei Dati");
constexpr int kRigheDepositi = ParametriExportOlio::kNumeroDepositi;
constexpr int kCartella = 9;
constexpr int kLunghezzaCartella = 29; // the separator added still fits the 30 of the field

// Index of the boxes of row r (1 to 6).
int indiceDeposito(int r) {
    // The units digit tells the kind of box and the tens the row: row 3 has its depot in 30, its
    // plant in 31 and its progressives in 33, 34 and 35. uscitaCasella relies on this to choose
    // its check.
    return 10 * r;
}
int indiceStabilimento(int r) {
    return 10 * r + 1;
}
int indiceProgressivo(int r, int file) { // file 0 operations, 1 subjects, 2 vessels
    return 10 * r + 3 + file;
}
int indiceData(int r, int file) {
    // Dates are numbered file by file, not row by row: row 2 has dates 2, 8 and 14. The factor 6
    // is the number of rows, so a seventh row would collide with row 1 of the next file.
    return 6 * file + r;
}

// Same order as the file argument of the index functions above; used for the tooltips.
const char* const kFileInvio[] = {"OPERREGI", "ANAGFCTO", "ANAGSILO"};

} // namespace

Q_OlPaEx::Q_OlPaEx(const ContestoFinestra& contesto, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraQ_OlPaEx);
    // Closing also deletes the window, so a pointer kept by the opener must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Held until the constructor ends, so building and loading both run with In_Caricamento_
    // raised, the same flag that regole_ was given.
    const GuardiaCaricamento guardia(In_Caricamento_);
    // Must come before Form_Load, which fetches the boxes with at(); a number not yet in the map
    // would throw.
    costruisci();
    Form_Load();
}

void Q_OlPaEx::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // The zero timer puts the close off until control returns to the event loop, so the window is
    // not closed in the middle of its own show event.
    if (!caricata_)
        QTimer::singleShot(0, this, &QWidget::close);
}

QLineEdit* Q_OlPaEx::nuovaCasella(int indice, int lunghezza, qint16 tipo,
                                  const QString& suggerimento) {
    // Created without a parent; the layout that the caller adds it to gives it one and so its
    // owner.
    auto* c = new QLineEdit;
    c->setObjectName(QStringLiteral("Tx_Par_Tra_%1").arg(indice));
    c->setMaxLength(lunghezza);
    c->setToolTip(suggerimento);
    CampoEvidenziato::installa(c, {nullptr, QString(), true});
    FiltroTasti::installa(c, tipo);
    caselle_[indice] = c;
    if (indice == kCartella)
        PercorsoAbbreviato::installa(c);
    // All text boxes share one rule, which tells them apart by the captured number.
    regole_.aggiungi(c, [this, indice] { return uscitaCasella(indice); });
    return c;
}

CampoData* Q_OlPaEx::nuovaData(int indice) {
    auto* d = new CampoData;
    d->setObjectName(QStringLiteral("Dt_Ui_%1").arg(indice));
    d->setToolTip(QStringLiteral("D = Data del giorno"));
    date_[indice] = d;
    // A date is only rewritten in the form given by dataParametri; the rule sets no message, so it
    // refuses nothing.
    regole_.aggiungi(d, [d] {
        EsitoRegola e;
        e.valori.insert(d->objectName(), dataParametri(d->testoData()));
        return e;
    });
    return d;
}

// Each call to nuovaCasella or nuovaData both creates the widget for the grid and registers it in
// its map, so a box dropped from here must also go from Form_Load and CmdOK_Click.
void Q_OlPaEx::costruisci() {
    setWindowTitle(kTitoloTrasmissioneOlio);

    auto* soggetto = new QGroupBox(
        QStringLiteral("Parametri di identificazione del soggetto obbligato all'invio telematico"));
    auto* gs = new QGridLayout(soggetto);
    gs->addWidget(new QLabel(QStringLiteral("Codice Fiscale del Produttore  (CUAA) ")), 0, 0);
    gs->addWidget(nuovaCasella(0, 16, TipoCampo::Testo,
                               QStringLiteral("Codice identificativo dell'utente abilitato al "
                                              "codice fiscale dell'Impresa o Titolare per le "
                                              "ditte individuali")),
                  0, 1);
    tpDitta_ = new QComboBox;
    tpDitta_->setObjectName(QStringLiteral("Tp_Ditta"));
    tpDitta_->addItems(tipiOperatoreOlio());
    tpDitta_->setToolTip(
        QStringLiteral("Identifica il tipo di Impresa fra quelle previste per l'invio telematico"));
    gs->addWidget(new QLabel(QStringLiteral("Tipo di Operatore")), 1, 0);
    gs->addWidget(tpDitta_, 1, 1);

    auto* trasmissione =
        new QGroupBox(QStringLiteral("Parametri per la trasmissione dei Dati Contabili"));
    auto* gt = new QGridLayout(trasmissione);
    gt->addWidget(new QLabel(QStringLiteral("Percorso File Generati")), 0, 0);
    gt->addWidget(nuovaCasella(kCartella, kLunghezzaCartella, TipoCampo::Testo,
                               QStringLiteral("Indicare il Percorso di destinazione dei file "
                                              "Generati dalle elaborazioni")),
                  0, 1);

    auto* altre = new QGroupBox(QStringLiteral("Altre opzioni per la Trasmissione dei Dati"));
    auto* ga = new QHBoxLayout(altre);
    generaFile_ = new QCheckBox(QStringLiteral("Attiva la Generazione dei files UPLOAD"));
    generaFile_->setObjectName(QStringLiteral("Genera_File"));
    generaFile_->setToolTip(QStringLiteral(
        "Se attivo, durante la stampa del registro la procedura genera i files per l'Invio "
        "Telematico dei Movimenti e delle anagrafiche CLienti/Fornitori coinvolti"));
    ga->addWidget(generaFile_);

    auto* depositi = new QGroupBox(
        QStringLiteral("Corrispondenze fra depositi di q/ e Sedi/Stabilimenti Gestiti"));
    auto* gd = new QGridLayout(depositi);
    gd->addWidget(new QLabel(QStringLiteral("Deposito\nsu q/")), 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Identificativo\nStabilimento")), 0, 2);
    const QStringList gruppi{QStringLiteral("Operazioni su registro"),
                             QStringLiteral("Anagrafiche Cli/For"),
                             QStringLiteral("Anagrafiche SILOS")};
    // Every file takes two columns, date then progressive: file 0 has 3 and 4, file 1 has 5 and 6,
    // file 2 has 7 and 8. The rows below use the same formula.
    for (int f = 0; f < 3; ++f) {
        gd->addWidget(new QLabel(gruppi[f] + QStringLiteral("\nData Invio")), 0, 3 + 2 * f);
        gd->addWidget(new QLabel(QStringLiteral("Progr.")), 0, 4 + 2 * f);
    }
    for (int r = 1; r <= kRigheDepositi; ++r) {
        // Pads the row number to two digits, as in "N.01".
        gd->addWidget(new QLabel(QStringLiteral("N.%1").arg(r, 2, 10, QLatin1Char('0'))), r, 0);
        gd->addWidget(nuovaCasella(indiceDeposito(r), 3, TipoCampo::Testo,
                                   QStringLiteral("Codici depositi gestiti su Q/ .")),
                      r, 1);
        gd->addWidget(nuovaCasella(indiceStabilimento(r), 10, TipoCampo::DecimaleConVirgola,
                                   QStringLiteral("Id Stabilimento Corrispondente")),
                      r, 2);
        for (int f = 0; f < 3; ++f) {
            gd->addWidget(nuovaData(indiceData(r, f)), r, 3 + 2 * f);
            gd->addWidget(
                nuovaCasella(indiceProgressivo(r, f), 5, TipoCampo::DecimaleConVirgola,
                             QStringLiteral("Progressivo degli Invii sul deposito selezionato "
                                            "dei file di tipo ") +
                                 QString::fromLatin1(kFileInvio[f])),
                r, 4 + 2 * f);
        }
    }

    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setToolTip(
        QStringLiteral("Consente di Confermare e chiudere la maschera di Input dei parametri"));
    connect(ok, &QPushButton::clicked, this, &Q_OlPaEx::CmdOK_Click);
    auto* help = new QPushButton(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this,
            [this] { Leggi_Manuale(stato_, QStringLiteral("Par_ROli.pdf")); });

    auto* basso = new QHBoxLayout;
    basso->addWidget(help);
    basso->addStretch(1);
    basso->addWidget(ok);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(soggetto);
    principale->addWidget(trasmissione);
    principale->addWidget(altre);
    principale->addWidget(depositi);
    principale->addLayout(basso);
}

void Q_OlPaEx::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letti = apriRecordExportOlio(suite);
    // The failure is shown before leaving; caricata_ stays false, and showEvent then closes the
    // window.
    if (letti.errore())
        riporta(suite, letti.fallimento);
    if (!letti.trovato())
        return;
    caricata_ = true;
    const ParametriExportOlio& p = letti.valore;
    casella(0)->setText(p.cuaa);
    // A stored kind outside the list falls back to item 0, the undefined one; confirming the
    // window then stores 0 in its place.
    tpDitta_->setCurrentIndex(
        p.tipoImpresa >= 0 && p.tipoImpresa < tpDitta_->count() ? p.tipoImpresa : 0);
    casella(kCartella)->setText(p.cartella);
    generaFile_->setChecked(p.generazioneAttiva);
    for (int r = 1; r <= kRigheDepositi; ++r) {
        // Rows count from 1 on screen and from 0 in the arrays: row 1 is element 0.
        const auto i = static_cast<size_t>(r - 1);
        casella(indiceDeposito(r))->setText(p.depositi[i]);
        casella(indiceStabilimento(r))->setText(p.stabilimenti[i]);
        // The order operations, subjects, vessels must match the file index f, or dates and
        // progressives would land in another file's columns.
        const std::array<QString, 3> date{p.dateInvioOperazioni[i], p.dateInvioAnagrafiche[i],
                                          p.dateInvioSilos[i]};
        const std::array<int, 3> progressivi{p.progressiviOperazioni[i],
                                             p.progressiviAnagrafiche[i], p.progressiviSilos[i]};
        for (int f = 0; f < 3; ++f) {
            const auto k = static_cast<size_t>(f);
            data(indiceData(r, f))->setText(date[k].isEmpty() ? kDataZero : date[k]);
            // Shows the progressive with five digits: 42 becomes "0000042", whose last five
            // characters are "00042".
            casella(indiceProgressivo(r, f))
                ->setText((QStringLiteral("00000") + QString::number(progressivi[k])).right(5));
        }
    }
}

EsitoRegola Q_OlPaEx::uscitaCasella(int indice) {
    QLineEdit* c = casella(indice);
    EsitoRegola e;
    // The folder keeps its case and gets its closing separator; all other boxes are trimmed and
    // put in capitals.
    const QString testo =
        indice == kCartella ? cartellaConSeparatore(c->text()) : c->text().trimmed().toUpper();
    e.valori.insert(c->objectName(), testo);
    // An emptied box is accepted as it is, so a depot can be cleared without a look-up. Numbers
    // below 10 are the tax code and the folder, which have no further check here.
    if (testo.isEmpty() || indice < 10)
        return e;
    // Box 20 leaves remainder 0 and is a depot, 21 leaves 1 and is a plant; the progressives 23 to
    // 25 match neither branch and pass.
    if (indice % 10 == 0) {
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        const Lettura<QString> deposito = Leggi_Id_MG_DEPOSITI(suite, testo);
        // A failed look-up is reported and then treated like an unknown depot, since it is not
        // found either: the code is not accepted unverified.
        if (deposito.errore())
            riporta(suite, deposito.fallimento);
        if (!deposito.trovato()) {
            // Takes the place of the text inserted above under the same name, so the refused code
            // is wiped.
            e.valori.insert(c->objectName(), QString());
            e.messaggio =
                QStringLiteral("Il deposito digitato non esiste nella lista dei depositi di q/");
            e.fuoco = c->objectName();
        }
    } else if (indice % 10 == 1 && casella(indice - 1)->text().trimmed().isEmpty()) {
        // A plant needs the depot of its own row: box 31 is refused and emptied while box 30 is
        // blank.
        e.valori.insert(c->objectName(), QString());
        e.messaggio = QStringLiteral("Attenzione, non esiste il deposito corrispondente su q/");
        e.fuoco = c->objectName();
    }
    return e;
}

void Q_OlPaEx::CmdOK_Click() {
    CampiTrasmissioneOlio campi;
    campi.cuaa = casella(0)->text();
    campi.cartella = casella(kCartella)->text();
    campi.deposito1 = casella(indiceDeposito(1))->text();
    campi.stabilimento1 = casella(indiceStabilimento(1))->text();
    EsitoRegola verifica = verificaTrasmissioneOlio(campi);
    // Nothing has been stored or changed at this point; the window stays open with the focus on
    // the box named by the check.
    if (!verifica.messaggio.isEmpty()) {
        regole_.applica(verifica);
        return;
    }
    // Done here as well as in the exit rule, so the stored folder has its separator whether or not
    // that rule has run.
    casella(kCartella)->setText(cartellaConSeparatore(casella(kCartella)->text()));

    ParametriExportOlio p;
    p.cuaa = casella(0)->text().trimmed();
    p.tipoImpresa = tpDitta_->currentIndex();
    p.cartella = casella(kCartella)->text();
    p.generazioneAttiva = generaFile_->isChecked();
    for (int r = 1; r <= kRigheDepositi; ++r) {
        const auto i = static_cast<size_t>(r - 1);
        p.depositi[i] = casella(indiceDeposito(r))->text();
        p.stabilimenti[i] = casella(indiceStabilimento(r))->text();
        // Pointers to the fields of this row, in the same file order that Form_Load uses; both
        // lists must change together.
        std::array<QString*, 3> date{&p.dateInvioOperazioni[i], &p.dateInvioAnagrafiche[i],
                                     &p.dateInvioSilos[i]};
        std::array<int*, 3> progressivi{&p.progressiviOperazioni[i], &p.progressiviAnagrafiche[i],
                                        &p.progressiviSilos[i]};
        for (int f = 0; f < 3; ++f) {
            const auto k = static_cast<size_t>(f);
            // A date left blank is stored as kDataZero, the same value that the loading shows for
            // an empty one.
            const QString testo = data(indiceData(r, f))->testoData();
            *date[k] = data(indiceData(r, f))->vuota() ? kDataZero : testo;
            // An empty progressive becomes "00000" and is stored as 0; "7" becomes "00007" and is
            // stored as 7, as toInt reads base ten despite the leading zeros.
            const QString progressivo =
                (QStringLiteral("00000") + casella(indiceProgressivo(r, f))->text().trimmed())
                    .right(5);
            *progressivi[k] = progressivo.toInt();
        }
    }
    VettoreParametri vettore{};
    p.codificaTutto(vettore);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    bool scritto = false;
    {
        // Covers the write and the report of its failure; the block ends before close(), so the
        // guard is released by then.
        const auto guardia = regole_.guardia();
        scritto =
            riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                                Scrive_su_XX_PAR_EXPORT(
                                                    suite.azienda, 1, kRecordExportOlio, vettore)));
    }
    // After a failed write the window stays open and what was typed is not lost.
    if (scritto)
        close();
}
