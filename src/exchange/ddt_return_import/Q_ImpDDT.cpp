/*
 * Runs the import window as a chain of two lists: choosing a file in the first reads its header
 * records into the second, and choosing a line there prepares and posts that DDT. The parameter
 * boxes are read afresh at each step, so what they show counts even when it has not been saved.
 * The name of the chosen file is kept beside the loaded lines, because a line can only be
 * processed together with the file it came from. A posted line is flagged in the list model, which
 * changes its text and stops it being chosen again.
 */
#include "exchange/ddt_return_import/Q_ImpDDT.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/ParametriImportDdt.h"
#include "hostdb/ContestoHost.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Entry n of the box list describes box n, counting from 1, and each placement begins with its box
// number: {4, 0, 0, 5} places the source path box. Box 1 has neither label nor placement, so its
// text comes from the stored or default parameters. Reordering the entries would shift the numbers
// used by the check and by the import.
const CorniceParametriOrdini::Differenze& differenzeQ_ImpDDT() {
    static const CorniceParametriOrdini::Differenze d{
        .record = kRecordImportDdt,
        .controlla = controllaImportDdt,
        .caselle =
            {
                {30, QString(), QString()},
                {30, QStringLiteral("Prefisso Nome File Testate Merce"),
                 QStringLiteral("Es. Tovak_Testate_")},
                {30, QStringLiteral("Prefisso Nome File Righe Merce"),
                 QStringLiteral("Es. Tovak_Righe_")},
                {30, QStringLiteral("Path Archivi Origine"),
                 QStringLiteral("Indicate la cartella di destinazione dei file generati dalla "
                                "procedura. Es. C:\\EXPORT\\)")},
                {3, QStringLiteral("Tipo doc.su DDT"),
                 QStringLiteral("Codice Tipo Documento da Attribuire al DDT su q/ <es.:021>")},
                {2, QStringLiteral("Codice Tracciato"),
                 QStringLiteral("Codice del tracciato: <01>=Tovak"), true},
                {3, QStringLiteral("Serie DDT "),
                 QStringLiteral("Parte Alfanumerica da Attribuire ai DDT in ingresso")},
                {3, QStringLiteral("Deposito di Lavoro"),
                 QStringLiteral("Codice del deposito predefinito"), true},
                {3, QStringLiteral("Tipo doc.su Impegno da trattare"),
                 QStringLiteral("Codice Tipo Documento sull'Impegno Evaso su q/ <es.:30>")},
            },
        .titoloScelta = QStringLiteral("Tipo Importazione"),
        .versione = QStringLiteral("Rer. 02/2011"),
        .aiutoVaria = QStringLiteral("Attiva la maschera dei parametri per l'importazione dei DDT"),
        .titoloParametri = QStringLiteral("Parametri Definizione Origine Dati"),
        .posti = {{4, 0, 0, 5},
                  {2, 1, 0, 5},
                  {3, 2, 0, 5},
                  {6, 3, 0},
                  {9, 3, 2},
                  {8, 4, 0},
                  {7, 4, 2},
                  {5, 4, 4}},
        .rigaSalva = 4,
    };
    return d;
}

// Elabora_DDT hands this text to Prepara_DDT, so a change of layout here also changes what the
// preparation parses.
QString lineaQ_ImpDDT(const RigaListaDdt& riga, int) {
    return riga.elaborata ? rigaDdtElaborata() : Prepara_Riga(riga.record);
}

// Enter on a line of the DDT list chooses it as a click does; the arrow keys only move.
class InvioSullaListaDdt final : public QObject {
public:
    // The list is the parent of the filter, so Qt deletes both together and lista_ never outlives
    // its target.
    InvioSullaListaDdt(QListView* lista, std::function<void(int)> scegli)
        : QObject(lista), lista_(lista), scegli_(std::move(scegli)) {
        lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == lista_ && evento->type() == QEvent::KeyPress) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            // Both the main Enter key and the keypad one count; with no current line the event
            // goes on to the default handling.
            if ((tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) &&
                lista_->currentIndex().isValid()) {
                scegli_(lista_->currentIndex().row());
                // Returning true consumes the key, so the list does not also act on it.
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QListView* lista_;
    std::function<void(int)> scegli_;
};

} // namespace

Q_ImpDDT::Q_ImpDDT(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraQ_ImpDDT, .titolo = kTitoloQ_ImpDDT}, parent),
      cornice_(*this, contesto_, regole_, differenzeQ_ImpDDT()) {
    // Called from the body because building the window works through cornice_, which the
    // initialiser list must have constructed first.
    costruisciECarica();
}

void Q_ImpDDT::costruisci() {
    pannello_ = etichettaNominata(QStringLiteral("Pannello"));
    cornice_.creaCaselle();

    auto* principale = new QVBoxLayout(this);
    cornice_.disponi(principale);

    auto* frmFile = new QGroupBox(QStringLiteral("Seleziona File DDT da Trattare"));
    auto* gFile = new QHBoxLayout(frmFile);
    listaFile_ = new QListWidget;
    listaFile_->setObjectName(QStringLiteral("Lista_File"));
    listaFile_->setToolTip(QStringLiteral("Fare un doppio Click sul file da Trattare"));
    connect(listaFile_, &QListWidget::currentRowChanged, this, [this](int riga) {
        // Row -1 means that no file is current, so there is nothing to read. Moving with the arrow
        // keys changes the row too and loads the file just as a click does.
        if (riga >= 0)
            Ricerca_DDT();
    });
    gFile->addWidget(listaFile_);
    auto* aggiorna = pulsante(QStringLiteral("Aggiorna_Lista"), QStringLiteral("&Aggiorna Lista"),
                              QStringLiteral("Consente di Aggiornare la lista dei file da "
                                             "Elaborare"));
    connect(aggiorna, &QPushButton::clicked, this, &Q_ImpDDT::Leggi_Lista_File);
    gFile->addWidget(aggiorna);
    principale->addWidget(frmFile);

    modelloDdt_ = new ModelloRighe<RigaListaDdt>(lineaQ_ImpDDT, this);
    auto* manuale = pulsanteManuale(*this, suite_, QStringLiteral("Q_ExpDDT.pdf"));
    manuale->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    const auto blocco = cornice_.disponiElenco(
        principale,
        {.nomeIntestazione = QStringLiteral("Lb_ListaDDT"),
         .intestazione = kIntestazioneListaDdt,
         .nomeLista = QStringLiteral("ListaDDT"),
         .suggerimento =
             QStringLiteral("con un click consente di selezionare il documento da Importare."),
         .modello = modelloDdt_,
         .scelta = [this](int riga) { Elabora_DDT(riga); },
         .pulsante = manuale},
        pannello_);
    listaDdt_ = blocco.lista;
    ultimaRiga_ = blocco.ultimaRiga;
    // No pointer is kept: the list owns the filter.
    new InvioSullaListaDdt(listaDdt_, [this](int riga) { Elabora_DDT(riga); });
}

void Q_ImpDDT::Form_Load() {
    // When the parameters cannot be read the window is marked as not loaded, and the source folder
    // is not touched.
    if (!cornice_.leggi(predefinitoImportDdt(), QStringLiteral("Form_Load_su Q_ImpDDT"))) {
        caricata_ = false;
        return;
    }
    Leggi_Lista_File();
    ultimaRiga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
}

ParametriImportDdt Q_ImpDDT::parametriDelleCaselle() const {
    ParametriImportDdt p;
    for (int n = 1; n <= 9; ++n)
        p.campi[std::size_t(n)] = cornice_.casella(n)->text();
    return p;
}

void Q_ImpDDT::Leggi_Lista_File() {
    // The leading :: is required, since the method of the same name hides the free function.
    const QStringList nomi =
        ::Leggi_Lista_File(parametriDelleCaselle(), suite_.dialoghi, windowTitle());
    // Without the blocker, clearing and refilling could signal a row change and load a file nobody
    // chose. The DDT lines already shown stay, still paired with fileScelto_.
    const QSignalBlocker blocco(listaFile_);
    listaFile_->clear();
    listaFile_->addItems(nomi);
}

void Q_ImpDDT::Ricerca_DDT() {
    const QSignalBlocker blocco(listaDdt_);
    // Emptied before anything can return early, so lines of the previous file never remain under a
    // new choice.
    modelloDdt_->imposta({}, 61);
    const QListWidgetItem* voce = listaFile_->currentItem();
    if (!voce)
        return;
    // Remembered for Elabora_DDT, which must not depend on the file list's current row: a refresh
    // clears that row while the DDT lines stay.
    fileScelto_ = voce->text();
    QStringList testate;
    {
        const CursoreAttesa attesa;
        testate =
            ::Ricerca_DDT(parametriDelleCaselle(), fileScelto_, suite_.dialoghi, windowTitle());
    }
    pannello_->clear();
    // The free function has already told the user why there is nothing to show, so only the focus
    // goes back to the file list.
    if (testate.isEmpty()) {
        listaFile_->setFocus();
        return;
    }
    QList<RigaListaDdt> righe;
    for (const QString& record : testate)
        righe.append({record, false});
    modelloDdt_->imposta(righe, 61);
    // A current line must exist for Enter to work straight away, as the key filter ignores the key
    // without one.
    listaDdt_->setCurrentIndex(modelloDdt_->index(0));
    listaDdt_->setFocus();
}

void Q_ImpDDT::Elabora_DDT(int riga) {
    // Clicks and Enter both arrive here. The flag lives only in the model, so reloading the file
    // makes a posted line selectable again; the duplicate check inside the posting transaction
    // then decides.
    if (riga < 0 || riga >= modelloDdt_->rowCount() || modelloDdt_->riga(riga).elaborata)
        return;
    const auto guardia = regole_.guardia();
    const ContestoHost contesto = contestoHost(contesto_);
    const PreparazioneDdt pronto =
        Prepara_DDT(contesto, parametriDelleCaselle(), fileScelto_, modelloDdt_->linea(riga));
    pronto.riporta(suite_.dialoghi, windowTitle());
    // Empty when a check stopped the preparation or the line had nothing to post; the messages
    // have been shown by then.
    if (pronto.ddt) {
        // The callback runs inside riporta, only after a successful posting and before the closing
        // message, so the line already appears as processed when that message opens. A failed
        // posting leaves the line available for another attempt.
        Registra_DDT(contesto, *pronto.ddt).riporta(suite_.dialoghi, windowTitle(), [this, riga] {
            modelloDdt_->modifica(riga, [](RigaListaDdt& r) { r.elaborata = true; });
        });
    }
    listaDdt_->setFocus();
}
