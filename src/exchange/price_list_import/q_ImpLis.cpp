/*
 * Builds the price-list import window, loads its record into the boxes and hands a run to the
 * shared import code. The boxes in Tx_Par_Tra_ are the working values, copia_ holds the record as
 * last read or written, and Struttura_Sel the chosen structure. Saving goes from the boxes through
 * a new record to the table, and only then to copia_. CmdOK_Click copies boxes and options into
 * the engine's state, and ricordaUltimo brings the date and file name back from it. The boxes must
 * exist before the frames that lay them out, and box 4 must be filled before the file list is
 * read.
 */
#include "exchange/price_list_import/q_ImpLis.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/SfondoCampo.h"
#include "core/StatoSuite.h"
#include "exchange/ListaFileImport.h"
#include "exchange/price_list_import/AperturaRecordListini.h"
#include "exchange/price_list_import/MotoreImportListini.h"
#include "exchange/price_list_import/StruttureListino.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A box of the price-list window once left.
QString boxListinoLasciato(int indice, const QString& testo) {
    // Boxes 6 to 8 are padded with spaces to their full length: "22" in box 6 becomes "22 ", and
    // an empty box 8 becomes three spaces. Code that tests these boxes for emptiness or reads a
    // number from them therefore has to trim first.
    if (indice >= 6)
        return (testo + QString(10, u' ')).left(lunghezzaBoxListini(indice));
    // The folder is handled before the general rule so that it is not put in capitals. A blank one
    // stays empty instead of becoming a lone separator, which lets the check in Cmd_Salva_Click
    // still see it as missing.
    if (indice == 4)
        return testo.trimmed().isEmpty() ? QString() : cartellaConSeparatore(testo.trimmed());
    return testo.trimmed().toUpper();
}

} // namespace

q_ImpLis::q_ImpLis(const ContestoFinestra& contesto)
    : FinestraCaricata(
          contesto,
          {.nome = kFinestraq_ImpLis, .titolo = QStringLiteral("Importazione Listini su q/")},
          nullptr) {
    // Called here and not left to the base constructor, because costruisci and Form_Load are
    // overrides of this class and virtual calls do not reach them while the base is still being
    // built.
    costruisciECarica();
}

QString q_ImpLis::testo(int indice) const {
    return Tx_Par_Tra_[std::size_t(indice)]->text();
}

void q_ImpLis::informa(const QString& testo) {
    suite_.dialoghi.informazione(testo, windowTitle());
}

void q_ImpLis::costruisci() {
    // Has to come first: the methods below place the boxes and labels through the pointers this
    // one stores, which are null until then.
    costruisciCaselle();
    QGroupBox* Frm_Lav = costruisciAltreSelezioni();
    QGroupBox* ultimo = costruisciUltimo();
    costruisciParametri();
    QGroupBox* Frm_Expo = costruisciTipoFile();
    QGroupBox* Frm_Sce = costruisciTipoImportazione();

    auto* CmdOK = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"),
                           QStringLiteral("Conferma l'esecuzione del programma"));
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    auto* destra = new QVBoxLayout;
    destra->addWidget(CmdOK);
    destra->addWidget(pulsanteFineLavoro(*this));
    destra->addStretch();

    auto* sinistra = new QVBoxLayout;
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(Frm_Sce);
    sopra->addWidget(ultimo);
    sinistra->addLayout(sopra);
    sinistra->addWidget(Frm_Expo);
    sinistra->addWidget(Frm_Lav);
    sinistra->addWidget(Frm_Par_);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addLayout(destra);

    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    pannello_->setFrameShape(QFrame::Panel);
    pannello_->setFrameShadow(QFrame::Sunken);
    Ultima_riga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    // The widgets and frames created above have no parent yet. Installing the layout on the window
    // makes them its children, so the window deletes them.
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(corpo);
    principale->addWidget(pannello_);
    principale->addWidget(Ultima_riga_);
}

void q_ImpLis::costruisciCaselle() {
    const struct {
        int indice;
        const char* suggerimento;
    } boxes[] = {
        {0, "codice del listino da aggiornare"},
        {1, ""},
        {2, ""},
        {3, ""},
        {4, ""},
        {5, "codice del listino da proporre in aggiornamento"},
        {6, "Codice Iva caricato sugli articoli"},
        {7, "Codice del Tipo File predefinito "},
        {8, "Prefisso da aggiungere ai codici del fornitore"},
    };
    for (const auto& b : boxes) {
        const int i = b.indice;
        auto* box =
            casellaTesto(nomeConIndice(QStringLiteral("Tx_Par_Tra"), i), lunghezzaBoxListini(i),
                         i == 8 ? 1 : 0, QString::fromUtf8(b.suggerimento));
        Tx_Par_Tra_[std::size_t(i)] = box;
        if (i == 4)
            PercorsoAbbreviato::installa(box);
        // The rule runs long after this loop has ended, so it takes the box pointer and the index
        // by value; a reference to either would dangle.
        regole_.aggiungi(box, [box, i] {
            EsitoRegola e;
            e.valori.insert(box->objectName(), boxListinoLasciato(i, box->text()));
            return e;
        });
    }
    // Labels have their own numbering, which does not follow that of the boxes: label 4 stands
    // beside box 0, for instance. Label 6 starts empty because scegliStruttura writes the
    // description of the chosen structure in it.
    const char* etichette[] = {"Percoroso file CSV",
                               "Listino Di Default",
                               "Tipo File",
                               "Struttura:",
                               "Cod. Listino",
                               "Cod.Iva di Default sugli articoli",
                               "",
                               "Prefisso : ",
                               "Tipo File default"};
    for (int i = 0; i < 9; ++i)
        Lb_Par_Tra_[std::size_t(i)] = etichettaNominata(
            nomeConIndice(QStringLiteral("Lb_Par_Tra"), i), QString::fromUtf8(etichette[i]));
}

QGroupBox* q_ImpLis::costruisciAltreSelezioni() {
    auto* Frm_Lav = new QGroupBox(QStringLiteral("Altre Selezioni"));
    Frm_Lav->setObjectName(QStringLiteral("Frm_Lav"));
    auto* lav = new QVBoxLayout(Frm_Lav);
    Anche_prezzo_0_ = casellaSpunta(QStringLiteral("Anche_prezzo_0"),
                                    QStringLiteral("Salva anche Articoli con prezzo = 0"),
                                    QStringLiteral("Se attivo carica gli articoli anche se hanno "
                                                   "prezzo = 0"));
    Imp_BarCode_ =
        casellaSpunta(QStringLiteral("Imp_BarCode"), QStringLiteral("Importa BarCode se Esistente"),
                      QStringLiteral("Se attivo Importa anche il BarCode dell'articolo"));
    Conferma_Art_ = casellaSpunta(
        QStringLiteral("Conferma_Art"), QStringLiteral("Richiesta Conferma Articoli da Importare"),
        QStringLiteral("Se attivo richiede la conferma per ogni articolo da Trattare"));
    Ins_Articoli_ = casellaSpunta(
        QStringLiteral("Ins_Articoli"), QStringLiteral("Aggiungi gli articoli inesistenti"),
        QStringLiteral("Se attivo carica gli articoli se non esistono in archivio"));
    Varia_Par_ = casellaSpunta(QStringLiteral("Varia_Par"), QStringLiteral("Varia i parametri"));
    for (QCheckBox* c : {Anche_prezzo_0_, Imp_BarCode_, Conferma_Art_, Ins_Articoli_, Varia_Par_})
        lav->addWidget(c);
    // This signal comes with the new state of the tick, and also when code changes the tick, which
    // is why Varia_Par_Click blocks it while clearing the box.
    connect(Varia_Par_, &QCheckBox::toggled, this, &q_ImpLis::Varia_Par_Click);
    return Frm_Lav;
}

QGroupBox* q_ImpLis::costruisciUltimo() {
    auto* ultimo = new QGroupBox(QStringLiteral("Ultimo Import"));
    auto* ul = new QGridLayout(ultimo);
    ul->addWidget(etichettaNominata(QStringLiteral("Deposito_0"),
                                    QStringLiteral("Data e file Ultimo Importato")),
                  0, 0, 1, 2);
    ul->addWidget(Tx_Par_Tra_[2], 1, 0);
    ul->addWidget(Tx_Par_Tra_[3], 1, 1);
    return ultimo;
}

void q_ImpLis::costruisciParametri() {
    Frm_Par_ = new QGroupBox(QStringLiteral("Definizione parametri per Importazione Listini"));
    Frm_Par_->setObjectName(QStringLiteral("Frm_Par"));
    auto* par = new QGridLayout(Frm_Par_);
    // Pairs of box and label, in the order of the rows. The two numbers are not interchangeable:
    // the row of box 7 shows label 8, since label 7 belongs to the prefix.
    const std::pair<int, int> parametri[] = {{4, 0}, {5, 1}, {6, 5}, {7, 8}};
    int riga = 0;
    for (const auto& [box, etichetta] : parametri) {
        par->addWidget(Lb_Par_Tra_[std::size_t(etichetta)], riga, 0);
        par->addWidget(Tx_Par_Tra_[std::size_t(box)], riga, 1);
        ++riga;
    }
    Cmd_Salva_ = pulsanteNonPredefinito(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                                        QStringLiteral("Salva i parametri impostati"));
    connect(Cmd_Salva_, &QPushButton::clicked, this, [this] { Cmd_Salva_Click(); });
    par->addWidget(Cmd_Salva_, riga, 1);
}

QGroupBox* q_ImpLis::costruisciTipoFile() {
    auto* Frm_Expo = new QGroupBox(QStringLiteral("Scelta Tipo File da Importare"));
    Frm_Expo->setObjectName(QStringLiteral("Frm_Expo"));
    auto* ex = new QGridLayout(Frm_Expo);
    Origine_Lis_ = new QComboBox;
    Origine_Lis_->setObjectName(QStringLiteral("Origine_Lis"));
    // The user can type in the list, but NoInsert keeps a typed text from becoming a new item, so
    // the item positions stay equal to the structure numbers.
    Origine_Lis_->setEditable(true);
    Origine_Lis_->setInsertPolicy(QComboBox::NoInsert);
    Origine_Lis_->addItems(StruttureListino::voci());
    // This signal is sent for a choice by the user and not for setCurrentIndex, so the call made
    // inside scegliStruttura does not come back here.
    connect(Origine_Lis_, &QComboBox::activated, this, [this](int i) { scegliStruttura(i); });
    regole_.aggiungi(Origine_Lis_, [this] {
        // A typed text that matches no item gives -1, and scegliStruttura then puts back the item
        // chosen before.
        scegliStruttura(Origine_Lis_->findText(Origine_Lis_->currentText()));
        return EsitoRegola{};
    });
    ex->addWidget(Lb_Par_Tra_[2], 0, 0);
    ex->addWidget(Origine_Lis_, 0, 1);
    ex->addWidget(Lb_Par_Tra_[3], 1, 0);
    ex->addWidget(Lb_Par_Tra_[6], 1, 1);
    ex->addWidget(Lb_Par_Tra_[7], 2, 0);
    ex->addWidget(Tx_Par_Tra_[8], 2, 1);
    ex->addWidget(Lb_Par_Tra_[4], 3, 0);
    ex->addWidget(Tx_Par_Tra_[0], 3, 1);
    Lista_File_ = new QListWidget;
    Lista_File_->setObjectName(QStringLiteral("Lista_File"));
    Lista_File_->setFont(caratterePassoFisso());
    Lista_File_->setToolTip(QStringLiteral("Fare un doppio Click sul file da elaborare"));
    ex->addWidget(Lista_File_, 4, 0, 1, 2);
    return Frm_Expo;
}

QGroupBox* q_ImpLis::costruisciTipoImportazione() {
    auto* Frm_Sce = new QGroupBox(QStringLiteral("Tipo Importazione"));
    Frm_Sce->setObjectName(QStringLiteral("Frm_Sce"));
    auto* sce = new QVBoxLayout(Frm_Sce);
    sce->addWidget(Tx_Par_Tra_[1]);
    sce->addWidget(etichettaNominata(QStringLiteral("Vr_Prg"), QStringLiteral("Ver. 03/2015")));
    return Frm_Sce;
}

void q_ImpLis::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = apriRecordImportListini(suite);
    // Without a record the window does not finish loading: an error is reported, while a record
    // that is simply not found leaves without a message from here. In both cases caricata_ becomes
    // false and the boxes stay unfilled.
    if (!letto.trovato()) {
        if (letto.errore())
            riporta(suite, letto.fallimento);
        caricata_ = false;
        return;
    }
    // The whole record is kept, not just the fields shown, because a later save starts from this
    // copy and must write fields 8 to 15 back unchanged.
    copia_ = letto.valore;
    const BoxImportListini box = boxDaRecordImportListini(copia_);
    // Box 8 is not among them, so the prefix starts empty each time the window opens.
    for (int i = 0; i <= 7; ++i)
        Tx_Par_Tra_[std::size_t(i)]->setText(box[std::size_t(i)]);
    for (int i = 1; i <= 7; ++i)
        impostaSfondo(*Tx_Par_Tra_[std::size_t(i)], false);
    // Reads box 7, so it must follow the loop that fills it. A stored "3 " opens structure 3,
    // while "9" or an empty text opens structure 0.
    scegliStruttura(strutturaDelBox(testo(7)));
    Tx_Par_Tra_[1]->setEnabled(false);
    Imp_BarCode_->setChecked(true);
    Ins_Articoli_->setChecked(true);
    Ultima_riga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
    // Called directly because the tick is already off, and a tick that does not change sends no
    // signal. It leaves the parameters closed until the user asks to vary them.
    Varia_Par_Click(false);
    Leggi_Lista_File();
}

void q_ImpLis::scegliStruttura(int numero) {
    if (numero < 0 || numero >= StruttureListino::kNumeroStrutture) {
        // A text that is none of the items keeps the structure chosen before.
        Origine_Lis_->setCurrentIndex(Struttura_Sel);
        return;
    }
    // Struttura_Sel is what a run takes, so it changes together with the list and the label.
    // Changing the list alone would show one structure and import with another.
    Struttura_Sel = numero;
    Origine_Lis_->setCurrentIndex(numero);
    Lb_Par_Tra_[6]->setText(StruttureListino::struttura(numero).descrizione);
}

void q_ImpLis::Varia_Par_Click(bool attivo) {
    Frm_Par_->setEnabled(attivo);
    Cmd_Salva_->setEnabled(attivo);
    for (int i = 4; i <= 7; ++i)
        impostaSfondo(*Tx_Par_Tra_[std::size_t(i)], attivo);
    // True when the call comes from code, as after a save, with the tick still on. Clearing it
    // would send toggled and enter this method again, hence the blocker, which lasts until the end
    // of this block. When the user clears the tick it is already off here and nothing more is
    // done.
    if (!attivo && Varia_Par_->isChecked()) {
        const QSignalBlocker blocco(Varia_Par_);
        Varia_Par_->setChecked(false);
    }
}

void q_ImpLis::Leggi_Lista_File() {
    // Emptied before the folder is read, so that after an error no file of the previous folder can
    // still be chosen.
    Lista_File_->clear();
    const auto elenco = fileDellaCartellaImport(testo(4));
    if (const auto* errore = std::get_if<ErroreFile>(&elenco)) {
        QApplication::beep();
        informa(messaggioListaFileImport(*errore));
        return;
    }
    Lista_File_->addItems(std::get<QStringList>(elenco));
}

// Shared by the save, which passes box 5, and by the run, which passes box 0. The VAT code in box
// 6 is required in both cases, and is looked at only once the list has been found, so one call
// shows one message at most.
qint16 q_ImpLis::Controlla_Es_Listino(int indice) {
    const QString codice = testo(indice).trimmed();
    const auto listino = Leggi_ID_PZ_LISTINI(contestoHost(contesto_), codice, 1);
    // A failed read is told apart from a missing list: the first says nothing about whether the
    // code exists, so it gets its own report, but both refuse.
    if (listino.errore()) {
        riporta(contestoHost(contesto_), listino.fallimento);
        return 1;
    }
    if (!listino.trovato()) {
        suite_.dialoghi.critico(QStringLiteral("Il Listino <") + codice +
                                QStringLiteral("> non esiste in PZ_LISTINI"));
        return 1;
    }
    if (testo(6).trimmed().isEmpty()) {
        suite_.dialoghi.critico(
            QStringLiteral("Il codice Iva da caricare sugli articoli è obbligatorio"));
        return 1;
    }
    return 0;
}

void q_ImpLis::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    if (testo(4).trimmed().isEmpty()) {
        informa(QStringLiteral("Occorre impostare la cartella di Origine dei file"));
        Tx_Par_Tra_[4]->setFocus();
        return;
    }
    if (testo(5).trimmed().isEmpty()) {
        informa(
            QStringLiteral("Occorre Impostare il codice del listino da proporre in aggiornamento"));
        Tx_Par_Tra_[5]->setFocus();
        return;
    }
    // Boxes 4 and 7 are put in their final form before the boxes are copied below, so what is
    // shown is also what is stored: an "8" typed in box 7 is shown and saved as "0".
    Tx_Par_Tra_[4]->setText(cartellaConSeparatore(testo(4).trimmed()));
    Tx_Par_Tra_[7]->setText(tipoFileSalvato(testo(7)));
    if (Controlla_Es_Listino(5) != 0) {
        Tx_Par_Tra_[5]->setFocus();
        return;
    }
    BoxImportListini box{};
    for (int i = 0; i < kBoxImportListini; ++i)
        box[std::size_t(i)] = testo(i);
    // Built on copia_, so the fields without a box keep their values. It stays a separate record
    // until the write succeeds; on failure copia_ still holds the last known stored values, and
    // the parameters stay open with what was typed.
    const VettoreParametri nuovo = recordDaBoxImportListini(copia_, box);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    if (!riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                             Scrive_su_XX_PAR_EXPORT(suite.azienda, 1,
                                                                     kRecordImportListini, nuovo))))
        return;
    copia_ = nuovo;
    // The new default list becomes at once the list to update, replacing whatever box 0 held.
    Tx_Par_Tra_[0]->setText(testo(5));
    scegliStruttura(strutturaDelBox(testo(7)));
    Varia_Par_Click(false);
    for (int b = 1; b <= 3; ++b)
        impostaSfondo(*Tx_Par_Tra_[std::size_t(b)], false);
    informa(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    // The folder may have changed with this save, so the files are listed again from the new one.
    Leggi_Lista_File();
}

void q_ImpLis::CmdOK_Click() {
    StatoImportListini stato;
    for (int i = 0; i < kBoxImportListini; ++i)
        stato.Tx_Par_Tra[std::size_t(i)] = testo(i);
    // A list widget can have a current item that is not selected, for example after it merely
    // receives the focus. Such an item does not count as a choice, and the file name is then left
    // as it was.
    if (QListWidgetItem* scelto = Lista_File_->currentItem(); scelto && scelto->isSelected())
        stato.file = scelto->text();
    // The state is moved into the engine, so from here on it must be reached through
    // motore.stato(). The callbacks below refer to the local motore and can be used only while
    // this method is running.
    MotoreImportDi motore(kImportListini, std::move(stato));
    // Checks the list in box 0, the one to be written, and not the default in box 5. On refusal
    // the focus goes to that box, after the message.
    const auto listinoEsistente = [this] {
        if (Controlla_Es_Listino(0) == 0)
            return true;
        Tx_Par_Tra_[0]->setFocus();
        return false;
    };
    const auto opzioni = [this, &motore] {
        // The text of the list is matched once more before the structure is copied, so a typed
        // text that is no item falls back to the structure already chosen. The options are read
        // when this callback runs, whereas the boxes were copied at the click.
        scegliStruttura(Origine_Lis_->findText(Origine_Lis_->currentText()));
        StatoImportListini& s = motore.stato();
        s.Struttura_Sel = Struttura_Sel;
        s.Anche_prezzo_0 = Anche_prezzo_0_->isChecked();
        s.Imp_BarCode = Imp_BarCode_->isChecked();
        s.Conferma_Art = Conferma_Art_->isChecked();
        s.Ins_Articoli = Ins_Articoli_->isChecked();
    };
    eseguiImport({contesto_, regole_, windowTitle(), *pannello_}, motore,
                 {.controlli = listinoEsistente,
                  .fuocoSenzaOrigine = Lista_File_,
                  .origineTrovata = opzioni,
                  .ricorda = [this, &motore] {
                      ricordaUltimo(motore.stato());
                  }});
}

void q_ImpLis::ricordaUltimo(const StatoImportListini& stato) {
    Tx_Par_Tra_[2]->setText(stato.Tx_Par_Tra[2]);
    Tx_Par_Tra_[3]->setText(stato.Tx_Par_Tra[3]);
    // Starts from copia_ and not from the boxes, so parameters typed but not saved do not reach
    // the table along with the date and the file name.
    VettoreParametri aggiornato = copia_;
    aggiornato[2] = stato.Tx_Par_Tra[2];
    // The record takes the first 30 characters of the name: one of 34 loses its last 4.
    aggiornato[3] = stato.Tx_Par_Tra[3].left(30);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // As in the save, copia_ follows only a successful write. After a failure the boxes show the
    // new date and file, while copia_ keeps the previous ones.
    if (riporta(suite,
                Fallimento::seErrore(
                    kRoutineScriveExport,
                    Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, kRecordImportListini, aggiornato))))
        copia_ = aggiornato;
}
