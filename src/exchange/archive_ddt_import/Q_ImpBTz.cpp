#include "exchange/archive_ddt_import/Q_ImpBTz.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "exchange/archive_ddt_import/ImportDdtArchivio.h"
#include "hostdb/ContestoHost.h"
#include "platform/FileLog.h"
#include "platform/Percorsi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

struct BoxTalzo {
    int indice;
    int lunghezza;
    const char* etichetta;
    const char* suggerimento;
};

} // namespace

Q_ImpBTz::Q_ImpBTz(const ContestoFinestra& contesto)
    : FinestraImport(contesto, CorniceImport::Finestra::ImpBTz, kFinestraQ_ImpBTz,
                     kBoxImportArchivio) {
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
        g->addWidget(boxParametro(b.indice, b.lunghezza, QString::fromUtf8(b.suggerimento)), riga,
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
        g->addWidget(boxParametro(b.indice, b.lunghezza, QString::fromUtf8(b.suggerimento)), riga,
                     1);
        ++riga;
    }
    g->addWidget(new QLabel(QStringLiteral("Contropartite Ricavi  su q/")), riga++, 0, 1, 5);
    for (int classe = 0; classe < 10; ++classe) {
        const int r = riga + classe / 5 * 2;
        const int c = classe % 5;
        g->addWidget(new QLabel(QString::number(classe)), r, c);
        g->addWidget(boxParametro(10 + classe, 7,
                                  QStringLiteral("Codice Conto su Articoli corrispondente alla "
                                                 "contropartita Ricavi <%1>")
                                      .arg(classe)),
                     r + 1, c);
    }
    Elab_Gia_Trasf_ = casellaSpunta(
        QStringLiteral("Elab_Gia_Trasf"), QStringLiteral("Elabora anche i DDT già fatturati"),
        QStringLiteral("Consente di elaborare anche i DDT che su Talzo risultano "
                       "già fatturati"));
    costruisciCornice(g, Elab_Gia_Trasf_);
    grigliaPeriodo_->addWidget(new QLabel(QStringLiteral("Cod. Azienda")), 3, 0);
    grigliaPeriodo_->addWidget(
        boxParametro(5, 2,
                     QStringLiteral("Codice della Azienda di Talzo sulla quale cercare gli "
                                    "archivi bolle ")),
        3, 1);
}

void Q_ImpBTz::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto =
        apriRecordParametriExport(suite, kRecordImportArchivio, recordPredefinitoImportArchivio());
    if (!letto) {
        caricata_ = false;
        return;
    }
    copia_ = *letto;
    const BoxImportArchivio box = boxDaRecordImportArchivio(copia_);
    for (int i = 1; i < kBoxImportArchivio; ++i)
        imposta(i, box[std::size_t(i)]);
    finisciCaricamento();
}

BoxImportArchivio Q_ImpBTz::boxCorrenti() const {
    BoxImportArchivio box{};
    for (int i = 1; i < kBoxImportArchivio; ++i)
        box[std::size_t(i)] = testo(i);
    return box;
}

void Q_ImpBTz::Cmd_Salva_Click() {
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
        if (testo(o.indice).trimmed().isEmpty()) {
            informa(QString::fromUtf8(o.messaggio));
            Tx_Par_Tra_[std::size_t(o.indice)]->setFocus();
            return;
        }
    }
    // The separator goes to the record even where the box's 30 characters cut it off.
    const QString cartella = cartellaConSeparatore(testo(4));
    imposta(4, cartella);
    BoxImportArchivio box = boxCorrenti();
    box[4] = cartella;
    const VettoreParametri nuovo = recordDaBoxImportArchivio(copia_, box);
    if (!scriviParametri(kRecordImportArchivio, nuovo))
        return;
    copia_ = nuovo;
    informa(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    impostaModifica(false);
}

void Q_ImpBTz::CmdOK_Click() {
    const auto guardia = regole_.guardia();
    Dialoghi& dialoghi = suite_.dialoghi;
    if (!stessoEsercizio(
            QStringLiteral("Non è consentita la esportazione di DDT a cavallo di due esercizi")))
        return;
    StatoImportArchivio stato;
    for (int i = 1; i < kBoxImportArchivio; ++i)
        stato.Tx_Par_Tra[std::size_t(i)] = testo(i);
    stato.selezione.dataIniziale = dataIniziale_;
    stato.selezione.dataFinale = dataFinale_;
    stato.selezione.numeroIniziale = N_DDT_[0]->text().trimmed();
    stato.selezione.numeroFinale = N_DDT_[1]->text().trimmed();
    stato.selezione.serieIniziale = Alfa_DDT_[0]->text().trimmed();
    stato.selezione.serieFinale = Alfa_DDT_[1]->text().trimmed();
    stato.selezione.ancheFatturati = Elab_Gia_Trasf_->isChecked();
    if (!Verifica_Esistenza_Files_Origine(stato, dialoghi, windowTitle())) {
        TData_->setFocus();
        return;
    }
    if (!apriVideo())
        return;
    CursoreAttesa attesa;
    const QString nomeLog = nomeLogImportArchivio(dataFinale_);
    FileLog log(cartellaLog(), nomeLog);
    if (!logCreato(log))
        return;
    const ContestoHost host = contestoHost(contesto_);
    Esamina_DATBOL(host, stato, log, [this](const QString& testo) { pannello_->setText(testo); });
    if (stato.Num_DDT_Acquisiti != 0) {
        ricordaUltimo(copia_, kRecordImportArchivio, stato.Tx_Par_Tra[2], stato.Tx_Par_Tra[3],
                      stato.Tx_Par_Tra[3]);
    }
    chiudiVideo();
    if (stato.Num_DDT_Acquisiti != 0)
        dialoghi.informazione(
            QStringLiteral("Elaborazione terminata con successo; sono stati acquisiti n.< ") +
            QString::number(stato.Num_DDT_Acquisiti) + QStringLiteral("> DDT"));
    else
        dialoghi.informazione(QStringLiteral("Non sono state individuati DDT da importare"));
    CorniceImport::chiudiLog(log, dialoghi, windowTitle());
    if (stato.Num_Errori != 0)
        informa(QStringLiteral("Controllare il file <") + log.percorso() +
                QStringLiteral("> relativo ai DDT che hanno presentato errori durante l'Import."));
}
