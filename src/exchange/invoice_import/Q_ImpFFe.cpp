/*
 * Lays the invoice import's parameter boxes on the import frame cornice_, loads and saves them as
 * one record, and starts the run. The box index is the key throughout: the same number picks the
 * widget, the place in BoxImportFatture and the place in Tx_Par_Tra. Form_Load stores the record
 * in copia_, Cmd_Salva_Click replaces it once a write has succeeded, and CmdOK_Click hands it back
 * to the frame with the values the run has changed. Widgets must be built before loading, since
 * every later step reaches them through the frame.
 */
#include "exchange/invoice_import/Q_ImpFFe.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "exchange/invoice_import/DifferenzeImportFatture.h"
#include "exchange/invoice_import/MotoreImportFatture.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/LettureImport.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordParametri.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One parameter box as the two grid methods describe it: its index, the length passed to the
// frame, and its hint as UTF-8 text, converted when the box is made.
struct BoxFatture {
    int indice;
    int lunghezza;
    const char* suggerimento;
};

// The index here numbers labels, not boxes: label 0 stands beside box 4 and label 8 beside box 12.
// The label has no parent yet and gets one when its layout is installed in a widget.
QLabel* etichettaFatture(int indice, const char* testo) {
    auto* l = new QLabel(QString::fromUtf8(testo));
    l->setObjectName(CorniceImport::nomeElemento(QStringLiteral("Lb_Par_Tra"), indice));
    // The labels of the hidden boxes.
    if (indice == 7 || indice == 21)
        l->setVisible(false);
    return l;
}

} // namespace

Q_ImpFFe::Q_ImpFFe(const ContestoFinestra& contesto)
    : FinestraCaricata(contesto,
                       {.nome = kFinestraQ_ImpFFe, .titolo = differenzeImportFatture().didascalia},
                       nullptr),
      cornice_(*this, contesto_, regole_, differenzeImportFatture(), kBoxImportFatture) {
    // The work type is set before anything is built or loaded. costruisciECarica comes last
    // because building needs cornice_, which is complete only when this body starts.
    contesto_.impostaTipoLavoro(FattureConsorzio::kTipoImport);
    costruisciECarica();
}

void Q_ImpFFe::costruisci() {
    auto* g = new QGridLayout;
    // The boxes must exist before the loop below hides some of them by index. riga carries the
    // first free row from one grid method to the next.
    const int riga = costruisciFileEConti(g);
    costruisciSerieEContropartite(g, riga);
    for (const int nascosto : {0, 27, 28, 29})
        cornice_.box(nascosto)->setVisible(false);
    // costruisciGestioneTabelle runs as an argument here and sets Cmd_Ges_Tab_, which the toggle
    // handler at the end of this method uses.
    cornice_.costruisci(g, costruisciGestioneTabelle());
    connect(cornice_.salva(), &QPushButton::clicked, this, [this] { Cmd_Salva_Click(); });
    connect(cornice_.ok(), &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    // What this window imports, at the top of the frame's "Tipo Esportazione".
    auto* sce = findChild<QGroupBox*>(QStringLiteral("Frm_Sce"));
    // Neither the found group box nor the cast is tested for null: Frm_Sce must already be in this
    // window and have a box layout. Keep this after cornice_.costruisci.
    qobject_cast<QBoxLayout*>(sce->layout())
        ->insertWidget(0, etichettaNominata(QStringLiteral("Lb_Tp_Exp"),
                                            QStringLiteral("Import Fatture Emesse")));
    costruisciNascosti();
    // While the parameters are open to change, neither the run nor the table window can be
    // started. Cmd_Salva_Click enables both buttons again after a successful save.
    connect(cornice_.variaPar(), &QCheckBox::toggled, this, [this](bool attiva) {
        cornice_.ok()->setEnabled(!attiva);
        Cmd_Ges_Tab_->setEnabled(!attiva);
    });
}

// Fills the grid from row 0 and returns the first free row, 9 as the code stands: two file rows,
// five for boxes 6 to 10, one for the summary accounts, one for document types and causes. In a
// row of several widgets the increment of riga sits on the last one, so a widget added after it
// would land on the next row.
int Q_ImpFFe::costruisciFileEConti(QGridLayout* g) {
    const auto box = [this](const BoxFatture& b) {
        return cornice_.boxParametro(b.indice, b.lunghezza, QString::fromUtf8(b.suggerimento));
    };
    int riga = 0;
    g->addWidget(etichettaFatture(0, "Path Archivi Origine"), riga, 0);
    g->addWidget(box({4, 30,
                      "Indicate la cartella di destinazione dei file di export (Es. "
                      "C:\\EXPORT\\)"}),
                 riga++, 1, 1, 4);
    g->addWidget(etichettaFatture(1, "Nome File Import Fatture"), riga, 0);
    g->addWidget(box({5, 30, "nome del file dei clienti se esistente"}), riga++, 1, 1, 4);
    // Boxes 6 to 10 get blank captions, and i - 4 gives them labels 2 to 6, continuing from label
    // 1 on the file name.
    for (int i = 6; i <= 10; ++i) {
        g->addWidget(etichettaFatture(i - 4, ""), riga, 0);
        g->addWidget(box({i, 30, ""}), riga++, 1, 1, 4);
    }
    g->addWidget(etichettaFatture(8, "Conto Riepilogo Clienti "), riga, 0);
    g->addWidget(box({12, 10,
                      "Conto di riepilogo Ordinario. Viene acquisito se non presente sul flusso "
                      "dati"}),
                 riga, 1);
    g->addWidget(etichettaFatture(21, "Conto Riepilogo Clienti 02"), riga, 2);
    g->addWidget(box({27, 10, "Conto di riepilogo Ordinario"}), riga++, 3);
    g->addWidget(etichettaFatture(9, "Cod. Tipo Doc. x Fatt./Nota Cred."), riga, 0);
    g->addWidget(box({13, 10,
                      "Tipo documento di Magazzino per la reg.ne dei movimenti di magazzino da "
                      "fatture"}),
                 riga, 1);
    g->addWidget(box({14, 10,
                      "Tipo documento di Magazzino per la reg.ne dei movimenti di magazzino da "
                      "note Credito"}),
                 riga, 2);
    g->addWidget(etichettaFatture(10, "Caus.Cont. x Fatt./N.Cred."), riga, 3);
    g->addWidget(
        box({15, 3, "Causale Contabile da utilizzare per la contabilizzazione delle Fatture "}),
        riga, 4);
    g->addWidget(box({16, 3,
                      "Causale Contabile da utilizzare per la contabilizzazione delle Note "
                      "Credito"}),
                 riga++, 5);
    return riga;
}

// Continues from the row it is given, with the two invoice series first and the shared
// counterparts after them.
void Q_ImpFFe::costruisciSerieEContropartite(QGridLayout* g, int riga) {
    const auto box = [this](const BoxFatture& b) {
        return cornice_.boxParametro(b.indice, b.lunghezza, QString::fromUtf8(b.suggerimento));
    };
    const char* serie =
        "Serie del documento attribuita alle fatture se non presente sui movimenti importati. ";
    const char* registro = "Registro Iva delle fatture/Notecredito";
    const char* ricavi = "Contropartita Economica di imputazione delle operazioni attribuita se "
                         "non presente sui movimenti importati";
    for (int s = 0; s < 2; ++s) {
        // Each series takes three consecutive boxes and three consecutive labels. For s = 0 these
        // are boxes 17, 18, 19 and labels 11, 12, 13; for s = 1, boxes 20, 21, 22 and labels 14,
        // 15, 16. The revenue accounts are therefore boxes 19 and 22, the numbers Cmd_Salva_Click
        // checks.
        const int base = 17 + s * 3;
        g->addWidget(etichettaFatture(11 + s * 3, s == 0 ? "Parte Alfanumerica Fatture 01"
                                                         : "Parte Alfanumerica Fatture 02"),
                     riga, 0);
        g->addWidget(box({base, 3, serie}), riga, 1);
        g->addWidget(etichettaFatture(12 + s * 3, "Reg.Iva"), riga, 2);
        g->addWidget(box({base + 1, 2, registro}), riga, 3);
        g->addWidget(etichettaFatture(13 + s * 3, "C/Partita Ricavi"), riga, 4);
        g->addWidget(box({base + 2, 12, ricavi}), riga++, 5);
    }
    g->addWidget(etichettaFatture(18, "Contropartita Iva C/Vendite"), riga, 0);
    g->addWidget(box({23, 12, "Contropartita per l'IVA"}), riga, 1);
    // Label 7 belongs to box 28 and is hidden by etichettaFatture, while the box itself is hidden
    // in costruisci; to show this pair, change both places.
    g->addWidget(etichettaFatture(7, "Cau.Con. No apri partita"), riga, 2);
    g->addWidget(box({28, 3,
                      "Causale Contabile da utilizzare per la contabilizzazione delle Fatture  "
                      "senza generazione delle scadenze"}),
                 riga, 3);
    g->addWidget(box({29, 3, "Cod.Pagamento su file da abbinare a Causale No Gestione Scadenze"}),
                 riga++, 4);
    g->addWidget(etichettaFatture(19, "Codice Iva per Spese Inc.e Trasp."), riga, 0);
    g->addWidget(box({26, 3, "Codice iva da applicare sulle spese di incasso e di trasporto"}),
                 riga, 1);
    g->addWidget(etichettaFatture(17, "Spese: Inc."), riga, 2);
    g->addWidget(box({24, 12, "Contropartita per la imputazione dei Ricavi da Spese di incasso"}),
                 riga, 3);
    g->addWidget(etichettaFatture(20, "Trasp.:"), riga, 4);
    g->addWidget(box({25, 12, "Contropartita per la imputazione dei Ricavi da Spese di trasporto"}),
                 riga++, 5);
    g->addWidget(etichettaFatture(22, "Conto finanziario da inserire se assente"), riga, 0);
    g->addWidget(box({11, 10, "Conto finanziario della Azienda da inserire se assente sul flusso"}),
                 riga++, 1);
    // Box 0 has no caption and is hidden, but it must still be created, because costruisci,
    // boxCorrenti and CmdOK_Click all reach it by index.
    g->addWidget(box({0, 30, ""}), riga++, 0);
}

// Returns a widget without a parent, which the frame receives in costruisci; the button inside it
// stays reachable through Cmd_Ges_Tab_.
QWidget* Q_ImpFFe::costruisciGestioneTabelle() {
    auto* cornice = new QWidget;
    auto* cl = new QVBoxLayout(cornice);
    cl->setContentsMargins(0, 0, 0, 0);
    Cmd_Ges_Tab_ = pulsanteNonPredefinito(
        QStringLiteral("Cmd_Ges_Tab"), QStringLiteral("&Gestione Tabelle"),
        QStringLiteral("Consente di aprire il programma di gestione delle tabelle di "
                       "collegamento"));
    connect(Cmd_Ges_Tab_, &QPushButton::clicked, this, [this] { Cmd_Ges_Tab_Click(); });
    cl->addWidget(Cmd_Ges_Tab_);
    return cornice;
}

// Hidden for the whole life of the window.
void Q_ImpFFe::costruisciNascosti() {
    auto* protocollo = etichettaNominata(QStringLiteral("Prot_ini"));
    protocollo->setText(QStringLiteral("Protocollo Inizio="));
    auto* numeroProtocollo =
        casellaSpunta(QStringLiteral("N_Fat_su_Prot"), QStringLiteral("Prot. = Num.Fattura"));
    auto* contropartitaIva =
        casellaSpunta(QStringLiteral("Cp_Iva"), QStringLiteral("Crea la C/Partita x l'Iva"));
    for (QWidget* nascosto :
         {static_cast<QWidget*>(protocollo), static_cast<QWidget*>(numeroProtocollo),
          static_cast<QWidget*>(contropartitaIva)}) {
        // An explicit hide before the widget joins the layout keeps it hidden when the window is
        // shown. Hidden widgets take no room in a grid, so all three can share one cell.
        nascosto->setVisible(false);
        cornice_.grigliaPeriodo()->addWidget(nascosto, 3, 0);
    }
}

void Q_ImpFFe::Form_Load() {
    QList<VettoreParametri> letti;
    // One record is requested, so the conversion reads r[0]; it turns the stored vector into one
    // text per box, in index order. The default record goes along with the request.
    const bool caricato =
        cornice_.carica({.record = {{kRecordImportFatture, recordPredefinitoImportFatture()}},
                         .caselle =
                             [](const QList<VettoreParametri>& r) {
                                 const BoxImportFatture box = boxDaRecordImportFatture(r[0]);
                                 return QList<QString>(box.begin(), box.end());
                             },
                         .vuoteEChiuse = CorniceImport::Caselle{6, 10}},
                        letti);
    // On failure letti must not be read: first() needs a non-empty list. copia_ is left alone and
    // caricata_ marks the window as not loaded.
    if (!caricato) {
        caricata_ = false;
        return;
    }
    copia_ = letti.first();
}

// Takes the texts as they stand, without trimming. The result is the input of
// recordDaBoxImportFatture, the reverse of the conversion used in Form_Load.
BoxImportFatture Q_ImpFFe::boxCorrenti() const {
    BoxImportFatture box{};
    for (int i = 0; i < kBoxImportFatture; ++i)
        box[std::size_t(i)] = cornice_.testo(i);
    return box;
}

// Checks, then writes, stopping at the first problem so that one message appears and the focus
// goes to one box. Required texts come before the accounts, whose check needs the host database.
void Q_ImpFFe::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    // Returns nothing, which lets each check leave the method with a single return ferma(...).
    const auto ferma = [this](int indice, const QString& messaggio) {
        cornice_.informa(messaggio);
        cornice_.box(indice)->setFocus();
    };
    const auto testo = [this](int indice) {
        return cornice_.testo(indice);
    };
    if (testo(4).trimmed().isEmpty())
        return ferma(4, QStringLiteral("Occorre impostare la cartella di Origine degli archivi "
                                       "da Importare"));
    // The two types are checked as a pair, and the focus goes to box 13 whichever of them is
    // blank; causes 15 and 16 below work alike.
    if (testo(13).trimmed().isEmpty() || testo(14).trimmed().isEmpty())
        return ferma(13, QStringLiteral("Occorre Impostare il Tipo documento per Fatture "
                                        "Emesse/Note Credito"));
    if (testo(15).trimmed().isEmpty() || testo(16).trimmed().isEmpty())
        return ferma(15, QStringLiteral("Occorre Impostare la Causale Contabile per Fatture "
                                        "Emesse/Note Credito"));
    // The box itself is rewritten, so the user sees the folder in the form that will be saved.
    // This happens before the account checks and stays even if one of them stops the save.
    cornice_.imposta(4, cartellaConSeparatore(testo(4)));
    const ContestoHost host = contestoHost(contesto_);
    // Customer summary account, revenue accounts of both series, VAT counterpart, and the accounts
    // for collection and transport costs. Blanks alone count as empty; with box 12 blank the
    // message reads "Il campo < 12> non può essere nullo".
    for (const int conto : {12, 19, 22, 23, 24, 25}) {
        const QString codice = testo(conto);
        if (codice.trimmed().isEmpty())
            return ferma(conto, QStringLiteral("Il campo <") +
                                    QString::number(conto).prepend(u' ') +
                                    QStringLiteral("> non può essere nullo"));
        const auto esito = LettureImport::Leggi_ID_CA_PIACON(host, codice);
        // A failed read must be told apart from a missing account: it is reported as a failure and
        // ends the save, without claiming that the code does not exist.
        if (esito.errore()) {
            riporta(host, esito.fallimento);
            return;
        }
        if (!esito.trovato())
            return ferma(conto,
                         QStringLiteral("Il conto <") + codice + QStringLiteral("> non esiste"));
    }
    const VettoreParametri nuovo = recordDaBoxImportFatture(boxCorrenti());
    // copia_ changes only after the write has succeeded, so it keeps matching the last record
    // loaded or saved.
    if (!cornice_.scriviParametri(kRecordImportFatture, nuovo))
        return;
    copia_ = nuovo;
    cornice_.informa(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    cornice_.impostaModifica(false);
    cornice_.ok()->setEnabled(true);
    Cmd_Ges_Tab_->setEnabled(true);
}

void Q_ImpFFe::Cmd_Ges_Tab_Click() {
    // Set again on each click, before the table window opens, so that the window starts with this
    // import's type whatever was set since construction.
    contesto_.impostaTipoLavoro(FattureConsorzio::kTipoImport);
    contesto_.finestre().apriModale(kFinestraTb_Ex_Fe,
                                    aperturaTb_Ex_Fe(FattureConsorzio::kTipoImport), this);
}

// Copies boxes and selection into a fresh state on each click, so the counters start from zero and
// nothing is left over from an earlier run.
void Q_ImpFFe::CmdOK_Click() {
    StatoImportFatture stato;
    // Tx_Par_Tra has 30 places, so kBoxImportFatture must not exceed that number.
    for (int i = 0; i < kBoxImportFatture; ++i)
        stato.Tx_Par_Tra[std::size_t(i)] = cornice_.testo(i);
    stato.selezione.Da_Data_Fattura = cornice_.dataIniziale();
    stato.selezione.A_Data_Fattura = cornice_.dataFinale();
    for (int i = 0; i < 2; ++i) {
        stato.selezione.N_Fat[std::size_t(i)] = cornice_.numero(i)->text().trimmed();
        // The series is raised to upper case as SelezioneFatture requires: " a " becomes "A".
        stato.selezione.Alfa_Fat[std::size_t(i)] = cornice_.alfa(i)->text().trimmed().toUpper();
    }
    // The state moves into the engine; from here on, read it through motore.stato() and not
    // through stato.
    MotoreImportDi motore(kImportFatture, std::move(stato));
    // Asks whether to go on, after advising a backup. On a refusal it returns false and puts the
    // focus on the start date, ready for another attempt.
    const auto copieFatte = [this] {
        QApplication::beep();
        if (suite_.dialoghi.domandaSiNo(
                QStringLiteral("Prima di utilizzare il presente programma si consiglia di "
                               "eseguire le copie degli archivi.\r\nVuoi Continuare ?"),
                QStringLiteral("Import Fatture"), Dialoghi::Icona::Nessuna))
            return true;
        cornice_.dataInizialeBox()->setFocus();
        return false;
    };
    // Boxes 2 and 3 come from the engine's state because Esamina_FATTURE updates them there, not
    // in the window. The lambda holds references to locals, so it must be called before this
    // method returns.
    const auto ricorda = [&] {
        const auto& fatto = motore.stato().Tx_Par_Tra;
        cornice_.ricordaUltimo(copia_, kRecordImportFatture, fatto[2], fatto[3], fatto[3]);
    };
    cornice_.esegui(
        motore, {.controlli = copieFatte, .fuocoSenzaOrigine = cornice_.ok(), .ricorda = ricorda});
}
