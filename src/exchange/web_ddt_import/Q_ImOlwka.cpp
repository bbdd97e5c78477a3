#include "exchange/web_ddt_import/Q_ImOlwka.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/SfondoCampo.h"
#include "core/StatoSuite.h"
#include "exchange/web_ddt_import/ImportDdtWeb.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/ControlloParametri.h"
#include "hostdocs/ListaFileImport.h"
#include "platform/FileLog.h"
#include "platform/Percorsi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

struct BoxOwka {
    int indice;
    const char* etichetta;
    const char* suggerimento;
};

} // namespace

Q_ImOlwka::Q_ImOlwka(const ContestoFinestra& contesto)
    : FinestraImport(contesto, CorniceImport::Finestra::ImOlwka, kFinestraQ_ImOlwka,
                     kBoxImportWeb) {
    costruisciECarica();
}

void Q_ImOlwka::costruisci() {
    auto* g = new QGridLayout;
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
        g->addWidget(boxParametro(b.indice, lunghezzaBoxImportWeb(b.indice),
                                  QString::fromUtf8(b.suggerimento)),
                     riga, 1);
        ++riga;
    }
    QLineEdit* nascosto = boxParametro(5, 30);
    nascosto->setVisible(false);
    g->addWidget(nascosto, riga, 1);
    costruisciCornice(g, nullptr);

    Tp_Exp_[0] = new QRadioButton(QStringLiteral("DDT"));
    Tp_Exp_[0]->setObjectName(QStringLiteral("Tp_Exp_0"));
    Tp_Exp_[1] = new QRadioButton(QStringLiteral("Corrispettivi"));
    Tp_Exp_[1]->setObjectName(QStringLiteral("Tp_Exp_1"));
    Tp_Exp_[1]->setVisible(false);
    connect(Tp_Exp_[0], &QRadioButton::clicked, this, [this] { Leggi_Lista_File(); });
    grigliaPeriodo_->addWidget(new QLabel(QStringLiteral("Scelta tipo Lavoro")), 3, 0);
    grigliaPeriodo_->addWidget(Tp_Exp_[0], 3, 1);
    grigliaPeriodo_->addWidget(Tp_Exp_[1], 3, 2);

    Lista_File_ = new QListWidget;
    Lista_File_->setObjectName(QStringLiteral("Lista_File"));
    Lista_File_->setFont(caratterePassoFisso());
    Lista_File_->setToolTip(QStringLiteral("Fare un doppio Click sul file da elaborare"));
    grigliaPeriodo_->addWidget(Lista_File_, 5, 0, 1, 4);
}

void Q_ImOlwka::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto =
        apriRecordParametriExport(suite, kRecordImportWeb, recordPredefinitoImportWeb());
    if (!letto) {
        caricata_ = false;
        return;
    }
    copia_ = *letto;
    const BoxImportWeb box = boxDaRecordImportWeb(copia_);
    for (int i = 1; i < kBoxImportWeb; ++i)
        imposta(i, box[std::size_t(i)]);
    finisciCaricamento();
    // Boxes 4 to 10 follow "Varia i parametri"; the others stay in the button face.
    for (int i = 1; i <= 3; ++i)
        if (QLineEdit* box = Tx_Par_Tra_[std::size_t(i)])
            impostaSfondo(*box, false);
    Tp_Exp_[0]->setChecked(true);
    Leggi_Lista_File();
}

void Q_ImOlwka::Leggi_Lista_File() {
    Lista_File_->clear();
    const auto elenco = fileDellaCartellaImport(testo(4));
    if (const auto* errore = std::get_if<ErroreFile>(&elenco)) {
        QApplication::beep();
        informa(messaggioListaFileImport(*errore));
        return;
    }
    Lista_File_->addItems(std::get<QStringList>(elenco));
}

BoxImportWeb Q_ImOlwka::boxCorrenti() const {
    BoxImportWeb box{};
    for (int i = 1; i < kBoxImportWeb; ++i)
        box[std::size_t(i)] = testo(i);
    return box;
}

void Q_ImOlwka::Cmd_Salva_Click() {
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
    for (const auto& o : obbligatori) {
        if (testo(o.indice).trimmed().isEmpty()) {
            informa(QString::fromUtf8(o.messaggio));
            Tx_Par_Tra_[std::size_t(o.indice)]->setFocus();
            return;
        }
    }
    imposta(4, cartellaConSeparatore(testo(4)));
    const ContestoHost host = contestoHost(contesto_);
    const QString messaggio = Controlla_Parametri(
        host, GruppoAddebito{testo(6), testo(7).trimmed(), testo(8).trimmed(), testo(9).trimmed()});
    if (!messaggio.isEmpty()) {
        suite_.dialoghi.critico(messaggio);
        Tx_Par_Tra_[6]->setFocus();
        return;
    }
    const VettoreParametri nuovo = recordDaBoxImportWeb(copia_, boxCorrenti());
    if (!scriviParametri(kRecordImportWeb, nuovo))
        return;
    copia_ = nuovo;
    informa(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    impostaModifica(false);
    Leggi_Lista_File();
}

void Q_ImOlwka::CmdOK_Click() {
    const auto guardia = regole_.guardia();
    Dialoghi& dialoghi = suite_.dialoghi;
    if (!stessoEsercizio(
            QStringLiteral("Non è consentita la importazione di DDT a cavallo di due esercizi")))
        return;
    StatoImportWeb stato;
    for (int i = 1; i < kBoxImportWeb; ++i)
        stato.Tx_Par_Tra[std::size_t(i)] = testo(i);
    stato.Da_Data_DDT = dataIniziale_;
    stato.A_Data_DDT = dataFinale_;
    stato.N_DDT = {N_DDT_[0]->text().trimmed(), N_DDT_[1]->text().trimmed()};
    if (!stato.N_DDT[0].isEmpty() && stato.N_DDT[1].isEmpty())
        stato.N_DDT[1] = QStringLiteral("999999");
    if (QListWidgetItem* scelto = Lista_File_->currentItem(); scelto && scelto->isSelected())
        stato.file = scelto->text();
    if (!Verifica_Esistenza_Files_Origine(stato, dialoghi, windowTitle())) {
        Lista_File_->setFocus();
        return;
    }
    if (!apriVideo())
        return;
    CursoreAttesa attesa;
    FileLog log(cartellaLog(), nomeLogImportWeb(dataFinale_));
    if (!logCreato(log))
        return;
    const ContestoHost host = contestoHost(contesto_);
    Esamina_FILE(host, stato, log, [this](const QString& testo) { pannello_->setText(testo); });
    if (stato.Num_DDT_Acquisiti != 0) {
        ricordaUltimo(copia_, kRecordImportWeb, stato.Tx_Par_Tra[2], stato.Tx_Par_Tra[3],
                      stato.Tx_Par_Tra[3].left(30));
    }
    chiudiVideo();
    if (stato.Num_DDT_Acquisiti != 0)
        dialoghi.informazione(
            QStringLiteral("Elaborazione terminata con successo; sono stati acquisiti n.<") +
            QString::number(stato.Num_DDT_Acquisiti) + QStringLiteral("> DDT"));
    else
        dialoghi.informazione(QStringLiteral("Non sono state individuati DDT da importare"));
    CorniceImport::chiudiLog(log, dialoghi, windowTitle());
    if (stato.Num_Errori != 0)
        informa(QStringLiteral("Controllare il file <") + log.percorso() +
                QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import."));
}
