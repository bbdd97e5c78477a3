/*
 * Shows one kind of host code beside its destination codes in a fixed-width list and lets the user
 * change a destination code at a time. The constructor builds the frames, loads the first list and
 * then adds the print. Choosing a kind sets Tp_ and refills Cod_Ori through
 * Leggi_TABELLE_su_Q_Export; selecting a row cuts its text into the edit fields; saving puts the
 * new code back into that text and into XX_TAB_EXPORT. The row text is the window's working copy
 * of the data, so these steps depend on its column positions.
 */
#include "exchange/ledger_transfer/Tab_Expo.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "exchange/ledger_transfer/TabellaExport.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloTab_Expo = QStringLiteral("Gestione Tabelle per Export ");
const QString kIntestazioneTab_Expo =
    QStringLiteral("|Cod.su Q/ |Cod.Destin|Descrizione del Record|");
const QString kAiutoCodiceTab_Expo =
    QStringLiteral("Indicare il codice attribuito al record nell'archivio di destinazione");
// In these examples the suffix is three digits and two decimals, so 05000 reads as 050.00, that is
// 50%. With its dash it takes six of the ten characters a destination code can have, which leaves
// four for the code itself.
const QString kAiutoIvaTab_Expo = QStringLiteral(
    "Far seguire il codice dalla % di detraibilità se diverso da 100. Es. <Cod. 20 detraib. "
    "50%= 20-05000>, <Cod. 20 detraib. 0% = 20-00000> (le ultime due cifre rappresentano i "
    "decimali)");
const QString kAiutoCausaleTab_Expo = QStringLiteral(
    "Se causale per solo Dare, far seguire il codice della causale da utilizzare su Avere, "
    "preceduta dal segno <->. Es.(Causale Dare 101 utilizza 160 su Avere. impostare 101-160)");

} // namespace

Tab_Expo::Tab_Expo(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraTab_Expo, .titolo = kTitoloTab_Expo}, parent) {
    // The print comes after the build because aggiungiStampaTab_Expo adds its layout to
    // colonnaStampa_, which is null until costruisci has created it.
    costruisciECarica();
    aggiungiStampaTab_Expo(*this);
}

void Tab_Expo::costruisci() {
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));

    auto* scelta = new QGroupBox(QStringLiteral("Scelta Tabella"));
    auto* colonnaScelta = new QVBoxLayout(scelta);
    auto* gruppo = new QButtonGroup(this);
    // The captions must stay in the order of TabExport::kTipi, "PCFAI": a button's position
    // becomes its id in the group, and that id is the index used to look the kind up. The ledger
    // causals, at position 3, give "A".
    const char* didascalie[] = {"&Piano dei Conti", "&Clienti", "&Fornitori", "C&Ausali Contabili",
                                "Codici &Iva"};
    for (int i = 0; i < 5; ++i) {
        auto* opzione = new QRadioButton(QString::fromUtf8(didascalie[i]));
        opzione->setObjectName(nomeConIndice(QStringLiteral("Tipo_Lav"), i));
        gruppo->addButton(opzione, i);
        colonnaScelta->addWidget(opzione);
        tipoLav_[static_cast<size_t>(i)] = opzione;
    }
    colonnaScelta->addStretch(1);
    connect(gruppo, &QButtonGroup::idClicked, this, &Tab_Expo::Tipo_Lav_Click);

    auto* codici = new QGroupBox(QStringLiteral("Definizione Codici su Data Base di Destinazione"));
    auto* colonnaCodici = new QVBoxLayout(codici);
    auto* label1 =
        etichettaNominata(QStringLiteral("Label1"), QStringLiteral("Cod.Record Origine"));
    auto* label4 = etichettaNominata(QStringLiteral("Label4"),
                                     QStringLiteral("|Origine   |Destinaz. |Descrizione"));
    label4->setFont(caratterePassoFisso());
    codOri_ = new QListWidget;
    codOri_->setObjectName(QStringLiteral("Cod_Ori"));
    codOri_->setFont(caratterePassoFisso());
    // Two signals lead to the same handler: currentRowChanged follows the keyboard, while
    // itemClicked also covers a click on the row that is already current, which puts its stored
    // code back into Cod_Des. Running the handler twice for one click gives the same fields.
    connect(codOri_, &QListWidget::itemClicked, this, [this] { Cod_Ori_Click(); });
    connect(codOri_, &QListWidget::currentRowChanged, this, [this] { Cod_Ori_Click(); });
    codDes_ = casellaTesto(QStringLiteral("Cod_Des"), TabExport::kLarghezzaCodice, TipoCampo::Testo,
                           kAiutoCodiceTab_Expo,
                           {pannello_,
                            QStringLiteral("Codice su DataDase Destinazione. <F6>=Codice "
                                           "DataBase Origine"),
                            true});
    codDes_->installEventFilter(this);
    desCod_ = etichettaNominata(QStringLiteral("Des_Cod"));
    auto* righeCampi = new QHBoxLayout;
    righeCampi->addWidget(
        etichettaNominata(QStringLiteral("Label2"), QStringLiteral("Cod.su Destinazione")));
    righeCampi->addWidget(codDes_);
    righeCampi->addWidget(
        etichettaNominata(QStringLiteral("Label3"), QStringLiteral("Descrizione Record")));
    righeCampi->addWidget(desCod_, 1);
    colonnaCodici->addWidget(label1);
    colonnaCodici->addWidget(label4);
    colonnaCodici->addWidget(codOri_, 1);
    colonnaCodici->addLayout(righeCampi);

    cmdSalva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                         QStringLiteral("Salva il valore su destinazione"));
    connect(cmdSalva_, &QPushButton::clicked, this, &Tab_Expo::Cmd_Salva_Click);
    auto* help = pulsanteManuale(*this, suite_, QStringLiteral("Q_TabExp.pdf"));
    auto* fine = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine"),
                          QStringLiteral("Chiude il programma"));
    connect(fine, &QPushButton::clicked, this, &QWidget::close);

    colonnaStampa_ = new QVBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(scelta);
    sinistra->addLayout(colonnaStampa_);
    sinistra->addStretch(1);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra);
    sopra->addWidget(codici, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(help);
    pulsanti->addWidget(cmdSalva_);
    pulsanti->addWidget(pannello_, 1);
    pulsanti->addWidget(fine);
    // The nested layouts are filled before they belong to a widget. Adding them to this one, which
    // is installed on the window, makes the window the parent of the widgets they hold.
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(sopra, 1);
    principale->addLayout(pulsanti);
    principale->addWidget(ultimaRiga_);
}

void Tab_Expo::Form_Load() {
    // Checking a button from code does not emit idClicked, so the first list is read by the
    // explicit call at the end of this method. Its index 4 has to match the button checked here.
    tipoLav_[4]->setChecked(true);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // This step precedes the listing, whose query joins XX_TAB_EXPORT. Its failures are reported
    // and the load goes on.
    riporta(suite, Crea_Tabelle_Import_Export(suite).fallimenti);
    ultimaRiga_->setText(suite_.Testo_Azienda);
    Leggi_Tutte_Le_Tabelle_Su_Q(4);
}

void Tab_Expo::Tipo_Lav_Click(int indice) {
    if (In_Caricamento_ != 0)
        return;
    {
        CursoreAttesa attesa;
        Leggi_Tutte_Le_Tabelle_Su_Q(indice);
    }
    // Cod_Ori_Click ends with the focus in Cod_Des, so the focus is given to the list after it,
    // not before.
    Cod_Ori_Click();
    codOri_->setFocus();
}

void Tab_Expo::Leggi_Tutte_Le_Tabelle_Su_Q(int indice) {
    // An index outside the kinds leaves Tp_ as it was, and the list is then read again for the
    // kind already shown.
    if (indice >= 0 && indice < TabExport::kTipi.size())
        Tp_ = TabExport::kTipi.at(indice);
    pannello_->setText(QStringLiteral("Lettura Tabelle in Corso ****Attendere Prego****"));
    const ListaExport lista = Leggi_TABELLE_su_Q_Export(contestoHost(contesto_), Tp_);
    {
        const auto guardia = regole_.guardia();
        codOri_->clear();
        codOri_->addItem(kIntestazioneTab_Expo);
        for (const RigaListaExport& riga : lista.valore)
            codOri_->addItem(riga.testo());
        // Row 0 is the heading, so the first data row is 1. When there is no data no row is
        // selected here, and the handlers return for a row below 1.
        if (codOri_->count() > 1)
            codOri_->setCurrentRow(1);
    }
    pannello_->clear();
    // The failure is reported after the list has been filled, because a failed write of the link
    // rows still brings the rows that were read.
    if (lista.errore())
        riporta(contestoHost(contesto_), lista.fallimento);
}

void Tab_Expo::Cod_Ori_Click() {
    if (In_Caricamento_ != 0)
        return;
    const int riga = codOri_->currentRow();
    if (riga < 1)
        return;
    // The columns are cut by position, so a "|" inside a description does no harm: 1 to 10 host
    // code, 12 to 21 destination, 23 onwards description. "|20        |20-05000  |Iva" gives
    // "20-05000" and "Iva".
    const QString testo = codOri_->item(riga)->text();
    desCod_->setText(testo.mid(23));
    codDes_->setText(testo.mid(12, 10).trimmed());
    codDes_->setFocus();
}

void Tab_Expo::Cod_Des_GotFocus() {
    codDes_->setToolTip(Tp_ == u'I'   ? kAiutoIvaTab_Expo
                        : Tp_ == u'A' ? kAiutoCausaleTab_Expo
                                      : kAiutoCodiceTab_Expo);
}

bool Tab_Expo::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == codDes_) {
        if (evento->type() == QEvent::FocusIn)
            Cod_Des_GotFocus();
        if (evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F6) {
            const int riga = codOri_->currentRow();
            // The ten characters are copied with their padding; Cmd_Salva_Click and the writer
            // deal with the blanks. Without a data row the field is emptied. Returning true keeps
            // the key from going further.
            codDes_->setText(riga >= 1 ? codOri_->item(riga)->text().mid(1, 10) : QString());
            return true;
        }
    }
    return FinestraCaricata::eventFilter(oggetto, evento);
}

void Tab_Expo::Cmd_Salva_Click() {
    const int riga = codOri_->currentRow();
    if (riga < 1)
        return;
    QString codice = codDes_->text();
    while (codice.startsWith(u' '))
        codice.remove(0, 1);
    // Padding or cutting to exactly ten characters lets the replace below swap ten characters for
    // ten. Any other length would shift the description away from position 23, where it is read
    // again.
    codice = codice.leftJustified(TabExport::kLarghezzaCodice, u' ', true);
    codDes_->setText(codice);
    QString testo = codOri_->item(riga)->text();
    testo.replace(12, 10, codice);
    codOri_->item(riga)->setText(testo);
    pannello_->clear();
    const ContestoHost host = contestoHost(contesto_);
    // The 1 asks for an update: the listing has already inserted the missing link rows, so the row
    // should exist, and if it does not the writer returns an error.
    if (const DbError errore = Scrive_su_XX_TAB_EXPORT(
            host, 1, QString(Tp_), testo.mid(1, 10).trimmed(), codice, testo.mid(23)))
        riporta(host, Fallimento{kRoutineScriveTabExport, errore});
}

QStringList Tab_Expo::righe() const {
    QStringList r;
    for (int i = 0; i < codOri_->count(); ++i)
        r << codOri_->item(i)->text();
    return r;
}
