/*
 * Shows the parameters of the web DDT import, lists the files of the source folder and starts the
 * run on the chosen one. cornice_ supplies the boxes, the period and number fields and the
 * buttons, and this window adds the file list. Form_Load fills the boxes and keeps the record in
 * copia_; Cmd_Salva_Click checks the screen and writes it over that copy; CmdOK_Click packs the
 * screen into the state that the run works on. The file list depends on box 4, so it is read again
 * after a load, a save or a click on the DDT choice.
 */
#include "exchange/web_ddt_import/Q_ImOlwka.h"

#include "core/ControlliFinestra.h"
#include "core/SfondoCampo.h"
#include "core/StatoSuite.h"
#include "exchange/ListaFileImport.h"
#include "exchange/web_ddt_import/DifferenzeImportWeb.h"
#include "exchange/web_ddt_import/MotoreImportWeb.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/ControlloParametri.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/RecordParametri.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One labelled parameter box. indice is at once the box number in cornice_ and the field number in
// the record; the texts are UTF-8 because some hold accented letters.
struct BoxOwka {
    int indice;
    const char* etichetta;
    const char* suggerimento;
};

} // namespace

Q_ImOlwka::Q_ImOlwka(const ContestoFinestra& contesto)
    : FinestraCaricata(contesto,
                       {.nome = kFinestraQ_ImOlwka, .titolo = differenzeImportWeb().didascalia},
                       nullptr),
      cornice_(*this, contesto_, regole_, differenzeImportWeb(), kBoxImportWeb) {
    // Called in the body because cornice_ must exist first, and because calls made from the base
    // constructor would not reach this class's overrides.
    costruisciECarica();
}

void Q_ImOlwka::costruisci() {
    auto* g = new QGridLayout;
    // The array order is the order on the screen, not that of the indices: box 10 stands above box
    // 8.
    const BoxOwka parametri[] = {
        {4, "Path Archivi Origine", ""},
        {6, "Codice Documento", "Tipo documento di q/ utilizzato per i DDT acquisiti"},
        {7, "Cod. Contropartita",
         "Codice Contropartita Ricavo che verrà caricata sugli articoli generati"},
        {10, "Parte Alfanumerica  DDT ", "Parte alfanumerica dei DDT Generati"},
        {8, "Codice Iva", "Codice Iva che verrà caricata sugli articoli se mancante"},
        {9, "Codice Listino", "Codice Listino per i prezzi"},
    };
    int riga = 0;
    for (const auto& b : parametri) {
        g->addWidget(new QLabel(QString::fromUtf8(b.etichetta)), riga, 0);
        g->addWidget(cornice_.boxParametro(b.indice, lunghezzaBoxImportWeb(b.indice),
                                           QString::fromUtf8(b.suggerimento)),
                     riga, 1);
        ++riga;
    }
    // Box 5 has no label and is hidden, but boxCorrenti still reads its text, so field 5 goes
    // through a save like the visible ones. After the six rows above, riga is 6 here.
    QLineEdit* nascosto = cornice_.boxParametro(5, 30);
    nascosto->setVisible(false);
    g->addWidget(nascosto, riga, 1);
    cornice_.costruisci(g, nullptr);
    connect(cornice_.salva(), &QPushButton::clicked, this, [this] { Cmd_Salva_Click(); });
    connect(cornice_.ok(), &QPushButton::clicked, this, [this] { CmdOK_Click(); });

    Tp_Exp_[0] = new QRadioButton(QStringLiteral("DDT"));
    Tp_Exp_[0]->setObjectName(QStringLiteral("Tp_Exp_0"));
    Tp_Exp_[1] = new QRadioButton(QStringLiteral("Corrispettivi"));
    Tp_Exp_[1]->setObjectName(QStringLiteral("Tp_Exp_1"));
    Tp_Exp_[1]->setVisible(false);
    // clicked comes from the user's action and not from setChecked, which is why Form_Load reads
    // the list itself after checking this button.
    connect(Tp_Exp_[0], &QRadioButton::clicked, this, [this] { Leggi_Lista_File(); });
    cornice_.grigliaPeriodo()->addWidget(new QLabel(QStringLiteral("Scelta tipo Lavoro")), 3, 0);
    cornice_.grigliaPeriodo()->addWidget(Tp_Exp_[0], 3, 1);
    cornice_.grigliaPeriodo()->addWidget(Tp_Exp_[1], 3, 2);

    Lista_File_ = new QListWidget;
    Lista_File_->setObjectName(QStringLiteral("Lista_File"));
    Lista_File_->setFont(caratterePassoFisso());
    Lista_File_->setToolTip(QStringLiteral("Fare un doppio Click sul file da elaborare"));
    cornice_.grigliaPeriodo()->addWidget(Lista_File_, 5, 0, 1, 4);
}

void Q_ImOlwka::Form_Load() {
    QList<VettoreParametri> letti;
    const bool caricato =
        cornice_.carica({.record = {{kRecordImportWeb, recordPredefinitoImportWeb()}},
                         .caselle =
                             [](const QList<VettoreParametri>& r) {
                                 // The list starts with the unused box 0, so that the position of
                                 // a text in it equals its box number.
                                 const BoxImportWeb box = boxDaRecordImportWeb(r[0]);
                                 return QList<QString>(box.begin(), box.end());
                             }},
                        letti);
    // Without a record there is nothing to edit: caricata_ is cleared, and copia_ and the file
    // list stay empty.
    if (!caricato) {
        caricata_ = false;
        return;
    }
    copia_ = letti.first();
    // Boxes 4 to 10 follow "Varia i parametri"; the others stay in the button face.
    for (int i = 1; i <= 3; ++i)
        if (QLineEdit* box = cornice_.box(i))
            impostaSfondo(*box, false);
    Tp_Exp_[0]->setChecked(true);
    Leggi_Lista_File();
}

// Takes the folder from box 4 as it stands on the screen, saved or not. The list is emptied before
// the folder is read, so after a failure no name from an earlier folder is left to choose.
void Q_ImOlwka::Leggi_Lista_File() {
    Lista_File_->clear();
    const auto elenco = fileDellaCartellaImport(cornice_.testo(4));
    if (const auto* errore = std::get_if<ErroreFile>(&elenco)) {
        QApplication::beep();
        cornice_.informa(messaggioListaFileImport(*errore));
        return;
    }
    Lista_File_->addItems(std::get<QStringList>(elenco));
}

BoxImportWeb Q_ImOlwka::boxCorrenti() const {
    BoxImportWeb box{};
    // Starts at 1: box 0 stays empty, as in the record conversions.
    for (int i = 1; i < kBoxImportWeb; ++i)
        box[std::size_t(i)] = cornice_.testo(i);
    return box;
}

// Saves in a fixed order: required boxes, folder, codes on the host, then the record. Each refusal
// returns before the write, so the stored record and copia_ are untouched by it.
void Q_ImOlwka::Cmd_Salva_Click() {
    // Box 10 is not listed here, so it may be left blank. The first blank box in this order gives
    // the message and takes the focus.
    const struct {
        int indice;
        const char* messaggio;
    } obbligatori[] = {
        {4, "Occorre impostare la cartella di Origine degli archivi"},
        {6, "Occorre Impostare il Tipo documento per i DDT da generare su q/"},
        {7, "Occorre Impostare il codice della contropartita ricavi da associare alle righe "
            "merce"},
        {8, "Occorre Impostare il codice Iva da applicare se mancante"},
        {9, "Occorre Impostare il codice del listino da applicare se mancate sul Cliente"},
    };
    const auto guardia = regole_.guardia();
    const auto testo = [this](int indice) {
        return cornice_.testo(indice);
    };
    for (const auto& o : obbligatori) {
        if (testo(o.indice).trimmed().isEmpty()) {
            cornice_.informa(QString::fromUtf8(o.messaggio));
            cornice_.box(o.indice)->setFocus();
            return;
        }
    }
    // The normalised folder goes back into the box before boxCorrenti reads it, so the record and
    // the list below use the same text.
    cornice_.imposta(4, cartellaConSeparatore(testo(4)));
    const ContestoHost host = contestoHost(contesto_);
    const auto messaggio = Controlla_Parametri(
        host, GruppoAddebito{testo(6), testo(7).trimmed(), testo(8).trimmed(), testo(9).trimmed()});
    // A text here stops the save in both cases. When it comes from a failed read, the failure is
    // reported as well; a plain refusal only shows its message.
    if (!messaggio.valore.isEmpty()) {
        if (messaggio.errore())
            riporta(host, messaggio.fallimento);
        suite_.dialoghi.critico(messaggio.valore);
        cornice_.box(6)->setFocus();
        return;
    }
    const VettoreParametri nuovo = recordDaBoxImportWeb(copia_, boxCorrenti());
    if (!cornice_.scriviParametri(kRecordImportWeb, nuovo))
        return;
    // Replaced only after the write succeeded, so copia_ keeps matching the last record read or
    // saved, which the next save builds on.
    copia_ = nuovo;
    cornice_.informa(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    cornice_.impostaModifica(false);
    Leggi_Lista_File();
}

void Q_ImOlwka::CmdOK_Click() {
    StatoImportWeb stato;
    // The run works with the boxes on the screen, so a change not yet saved already counts.
    for (int i = 1; i < kBoxImportWeb; ++i)
        stato.Tx_Par_Tra[std::size_t(i)] = cornice_.testo(i);
    stato.Da_Data_DDT = cornice_.dataIniziale();
    stato.A_Data_DDT = cornice_.dataFinale();
    stato.N_DDT = {cornice_.numero(0)->text().trimmed(), cornice_.numero(1)->text().trimmed()};
    // A start without an end means "from here on": "000120" and "" become "000120" to "999999".
    // With both empty, no number range is set.
    if (!stato.N_DDT[0].isEmpty() && stato.N_DDT[1].isEmpty())
        stato.N_DDT[1] = QStringLiteral("999999");
    // A list can have a current item that is not selected, so both are tested. Otherwise file
    // stays empty, and the source check tells the user that a file is missing.
    if (QListWidgetItem* scelto = Lista_File_->currentItem(); scelto && scelto->isSelected())
        stato.file = scelto->text();
    MotoreImportDi motore(kImportWeb, std::move(stato));
    // Reads the state when it is called, not here, and so hands on boxes 2 and 3 as the engine
    // left them. It goes through motore because stato has been moved from.
    const auto ricorda = [&] {
        const auto& fatto = motore.stato().Tx_Par_Tra;
        cornice_.ricordaUltimo(copia_, kRecordImportWeb, fatto[2], fatto[3], fatto[3].left(30));
    };
    cornice_.esegui(motore, {.fuocoSenzaOrigine = Lista_File_, .ricorda = ricorda});
}
