/*
 * Shows the parameters of the archive import, keeps them in record "003" and starts the run with
 * what is on the screen. A box is known throughout by its number, which is also its place in
 * BoxImportArchivio and in Tx_Par_Tra. Loading fills the boxes and keeps the record in copia_;
 * saving rebuilds the record over that copy and replaces the copy once the write has succeeded.
 * The run takes the boxes and the period straight from the window, without going through the
 * record.
 */
#include "exchange/archive_ddt_import/Q_ImpBTz.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "exchange/archive_ddt_import/DifferenzeImportArchivio.h"
#include "exchange/archive_ddt_import/MotoreImportArchivio.h"
#include "hostdb/ContestoHost.h"
#include "platform/Percorsi.h"
#include "suitedb/RecordParametri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The index follows the numbering of the record's boxes, so changing one here moves the value to
// another field. The texts are UTF-8 and are converted when the widgets are made.
struct BoxTalzo {
    int indice;
    int lunghezza;
    const char* etichetta;
    const char* suggerimento;
};

} // namespace

// The call stands in this body because cornice_ is built by then and virtual calls now reach this
// class's overrides, which they would not do from the base constructor.
Q_ImpBTz::Q_ImpBTz(const ContestoFinestra& contesto)
    : FinestraCaricata(contesto,
                       {.nome = kFinestraQ_ImpBTz, .titolo = differenzeImportArchivio().didascalia},
                       nullptr),
      cornice_(*this, contesto_, regole_, differenzeImportArchivio(), kBoxImportArchivio) {
    costruisciECarica();
}

void Q_ImpBTz::costruisci() {
    auto* g = new QGridLayout;
    const BoxTalzo sorgente[] = {
        {4, 30, "Path Archivi Azienda",
         "Indicare la cartella di Installazione di Talzo Nx (es. C:\\TLC2\\)"},
    };
    int riga = 0;
    for (const auto& b : sorgente) {
        g->addWidget(new QLabel(QString::fromUtf8(b.etichetta)), riga, 0);
        g->addWidget(
            cornice_.boxParametro(b.indice, b.lunghezza, QString::fromUtf8(b.suggerimento)), riga,
            1, 1, 4);
        ++riga;
    }
    g->addWidget(
        new QLabel(QStringLiteral("--Definizione Parametri su Destinazione") + QString(40, u'-')),
        riga++, 0, 1, 5);
    const BoxTalzo destinazione[] = {
        {6, 10, "Tipo Documento", "Tipo documento da associare ai DDT  su q/ (es.021)"},
        {7, 3, "Deposito ", "Deposito da Utilizzare su q/"},
        {8, 3, "Nazione", "Codice della nazione da riportare sui nuovi clienti su q/ (es.000)"},
        {9, 7, "Sottoconto Clienti",
         "Codice del conto Riepilogo clienti al quale associare i nuovi clienti caricati su q/"},
        {20, 3, "Listino di Default",
         "Codice del listino da riportare sui DDT se mancante sui clienti "},
        {21, 7, "Conto Finanziario di Default",
         "Codice del Conto Finanziario da riportare sui DDT se mancante sui Clienti (campo non "
         "obbligatorio)"},
    };
    for (const auto& b : destinazione) {
        g->addWidget(new QLabel(QString::fromUtf8(b.etichetta)), riga, 0);
        g->addWidget(
            cornice_.boxParametro(b.indice, b.lunghezza, QString::fromUtf8(b.suggerimento)), riga,
            1);
        ++riga;
    }
    g->addWidget(new QLabel(QStringLiteral("Contropartite Ricavi  su q/")), riga++, 0, 1, 5);
    for (int classe = 0; classe < 10; ++classe) {
        // Two lines of five classes, each taking two grid rows, the digit above its box. Class 7
        // gives 7 / 5 * 2 = 2 and 7 % 5 = 2: its label is at riga + 2, column 2, and box 17 is
        // just below.
        const int r = riga + classe / 5 * 2;
        const int c = classe % 5;
        g->addWidget(new QLabel(QString::number(classe)), r, c);
        g->addWidget(
            cornice_.boxParametro(10 + classe, 7,
                                  QStringLiteral("Codice Conto su Articoli corrispondente alla "
                                                 "contropartita Ricavi <%1>")
                                      .arg(classe)),
            r + 1, c);
    }
    // This choice belongs to the single run: CmdOK_Click reads it, while boxCorrenti does not, so
    // saving leaves it out of the record.
    Elab_Gia_Trasf_ = casellaSpunta(
        QStringLiteral("Elab_Gia_Trasf"), QStringLiteral("Elabora anche i DDT già fatturati"),
        QStringLiteral("Consente di elaborare anche i DDT che su Talzo risultano "
                       "già fatturati"));
    cornice_.costruisci(g, Elab_Gia_Trasf_);
    connect(cornice_.salva(), &QPushButton::clicked, this, [this] { Cmd_Salva_Click(); });
    connect(cornice_.ok(), &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    cornice_.grigliaPeriodo()->addWidget(new QLabel(QStringLiteral("Cod. Azienda")), 3, 0);
    // Box 5 is placed beside the period instead of among the source boxes above, but it is loaded,
    // checked and saved by its number like the others.
    cornice_.grigliaPeriodo()->addWidget(
        cornice_.boxParametro(
            5, 2,
            QStringLiteral("Codice della Azienda di Talzo sulla quale cercare gli "
                           "archivi bolle ")),
        3, 1);
}

void Q_ImpBTz::Form_Load() {
    QList<VettoreParametri> letti;
    const bool caricato =
        cornice_.carica({.record = {{kRecordImportArchivio, recordPredefinitoImportArchivio()}},
                         .caselle =
                             [](const QList<VettoreParametri>& r) {
                                 // One record is asked for, so r[0] is record "003".
                                 const BoxImportArchivio box = boxDaRecordImportArchivio(r[0]);
                                 return QList<QString>(box.begin(), box.end());
                             }},
                        letti);
    if (!caricato) {
        caricata_ = false;
        return;
    }
    // The whole record is kept, not just what the boxes show, because fields 10 to 15 have no box
    // and a later save must carry them over.
    copia_ = letti.first();
}

BoxImportArchivio Q_ImpBTz::boxCorrenti() const {
    BoxImportArchivio box{};
    // Starts at 1 because box 0 is not used and stays empty.
    for (int i = 1; i < kBoxImportArchivio; ++i)
        box[std::size_t(i)] = cornice_.testo(i);
    return box;
}

void Q_ImpBTz::Cmd_Salva_Click() {
    // Boxes that must be filled before a save, in the order they are checked. The revenue accounts
    // (10 to 19) and the default financial account (21) are not listed and may stay empty.
    const struct {
        int indice;
        const char* messaggio;
    } obbligatori[] = {
        {4, "Occorre impostare la cartella di Origine degli archivi di Talzo"},
        {5, "Occorre Impostare il codice Azienda Su Talzo NxIII"},
        {6, "Occorre Impostare il Tipo documento su destinazione dei DDT"},
        {7, "Occorre Impostare il deposito di destinazione dei DDT"},
        {8, "Occorre impostare il codice nazione per il caricamento di nuovi Clienti su q/"},
        {9, "Occorre impostare il conto di riepilogo per il caricamento di nuovi Clienti su q/"},
        {20, "Occorre impostare il Listino di default da applicare se assente sul Cliente di q/"},
    };
    const auto guardia = regole_.guardia();
    for (const auto& o : obbligatori) {
        // The first box found empty, or holding only blanks, ends the save with its message and
        // the focus on it; nothing has been written yet.
        if (cornice_.testo(o.indice).trimmed().isEmpty()) {
            cornice_.informa(QString::fromUtf8(o.messaggio));
            cornice_.box(o.indice)->setFocus();
            return;
        }
    }
    // The separator goes to the record even where the box's 30 characters cut it off.
    const QString cartella = cartellaConSeparatore(cornice_.testo(4));
    cornice_.imposta(4, cartella);
    BoxImportArchivio box = boxCorrenti();
    // boxCorrenti has just read box 4 back from the screen, perhaps cut, so the full path must be
    // put in after it. A path of 30 characters without its separator needs 31.
    box[4] = cartella;
    const VettoreParametri nuovo = recordDaBoxImportArchivio(copia_, box);
    if (!cornice_.scriviParametri(kRecordImportArchivio, nuovo))
        return;
    // Replaced only after a successful write, so that after a failed one copia_ still matches the
    // last record read or saved.
    copia_ = nuovo;
    cornice_.informa(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    cornice_.impostaModifica(false);
}

void Q_ImpBTz::CmdOK_Click() {
    StatoImportArchivio stato;
    for (int i = 1; i < kBoxImportArchivio; ++i)
        stato.Tx_Par_Tra[std::size_t(i)] = cornice_.testo(i);
    stato.selezione.dataIniziale = cornice_.dataIniziale();
    stato.selezione.dataFinale = cornice_.dataFinale();
    stato.selezione.numeroIniziale = cornice_.numero(0)->text().trimmed();
    stato.selezione.numeroFinale = cornice_.numero(1)->text().trimmed();
    stato.selezione.serieIniziale = cornice_.alfa(0)->text().trimmed();
    stato.selezione.serieFinale = cornice_.alfa(1)->text().trimmed();
    stato.selezione.ancheFatturati = Elab_Gia_Trasf_->isChecked();
    // The state is moved into the engine; from here on it must be read through motore.stato(), not
    // through stato.
    MotoreImportDi motore(kImportArchivio, std::move(stato));
    // Boxes 2 and 3 are taken from the engine's state, where the run updates them, and not from
    // the screen. The lambda refers to the local motore, so it must not be called after this
    // method returns.
    const auto ricorda = [&] {
        const auto& fatto = motore.stato().Tx_Par_Tra;
        cornice_.ricordaUltimo(copia_, kRecordImportArchivio, fatto[2], fatto[3], fatto[3]);
    };
    cornice_.esegui(motore, {.fuocoSenzaOrigine = cornice_.dataInizialeBox(), .ricorda = ricorda});
}
