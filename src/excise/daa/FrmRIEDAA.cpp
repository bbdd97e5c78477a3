/*
 * Runs one window for two jobs chosen by variante_: 0 registers the return of a DAA copy, 1 writes
 * ARC data on a document. A search fills the list model, a click on a row loads that document into
 * the fields, and the confirm button checks them and posts the return or the update. Success marks
 * the row as processed and clears the fields. The steps share rigaScelta_, the row whose document
 * is loaded, and the last valid dates, which the leaving rules in regole_ keep. Handlers hold a
 * guard of regole_ while they show dialogs or move the focus.
 */
#include "excise/daa/FrmRIEDAA.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "excise/ControlliAccise.h"
#include "excise/daa/AggiornamentoArc.h"
#include "excise/daa/DatiArcTestata.h"
#include "excise/daa/ModelloListaDaa.h"
#include "excise/daa/RegistrazioneRientroDaa.h"
#include "excise/daa/RicercaDocumentiAccise.h"
#include "excise/parameters/Par_Exp1.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "registers/ControlliRegistro.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kTitoloRientri =
    QStringLiteral("Registrazione Esemplare n.3 del DAA o Doc. equivalente");
const QString kTitoloArc = QStringLiteral("Inserimento Numero ARC sui documenti");
const QString kTitoloRientro3 = QStringLiteral("Rientro 3^ Copia DAA");
const QString kGiaElaborato = QStringLiteral("Il documento selezionato è stato già elaborato");
const QString kNonElaborato = QStringLiteral("Il documento selezionato non è stato elaborato");
const QString kElaborato = QStringLiteral("Il documento è stato regolarmente elaborato");

// Set-up of one N_ARC box: the longest text it takes, the kind of keys its filter lets in, and its
// tooltip in UTF-8.
struct CampoArc {
    int lunghezza;
    qint16 tipo;
    const char* suggerimento;
};

// The position in the array is the index of the N_ARC box, and costruisciArc reads it that way, so
// the entries cannot be reordered alone. Entries 7 and 8 are the progressive numbers that stand
// beside the change codes 5 and 6.
const std::array<CampoArc, 9> kCampiArc{{
    {21, TipoCampo::Testo,
     "Indicare il numero di ARC attribuito al documeto e-AD (campo Obbligatorio)"},
    {2, TipoCampo::DecimaleConVirgola,
     "Indicare il numero progressivo per l' ARC  .Uguale a <1> per tipo documento EAD (DAA)"},
    {22, TipoCampo::Testo, "Numero Identificativo locale del Draft DAA (campo Obbligatorio)"},
    {1, TipoCampo::DecimaleConVirgola,
     "vale: da <1 a 4> = spedizione ordinaria. <5>=Destinatario Esentato, <6> = "
     "Esportazione, <8> = Destinazione Ignota "},
    {8, TipoCampo::Testo,
     "Codice dell'ufficio di destinazione/esportazione dal quale è uscita la merce (codice "
     "della dogana per tipo sepdizione = 6 esportazione)"},
    {16, TipoCampo::Testo, "Codice Accisa del 1° Cambio di Destinazione"},
    {16, TipoCampo::Testo, "Codice Accisa del 2° Cambio di Destinazione"},
    {2, TipoCampo::DecimaleConVirgola,
     "Indicare il numero progressivo per l' ARC  .Maggiore di <1> per tipo documento COD "},
    {2, TipoCampo::DecimaleConVirgola,
     "Indicare il numero progressivo per l' ARC  .Maggiore di <1> per tipo documento COD "},
}};

// Labels of Frame2 in variant 1 beside the field they name (index of N_ARC, -1 DT_Rientro).
const std::array<const char*, 10> kEtichetteArc{
    "Data del Rientro",
    "N.ro",
    "N. Identificativo del DRAFT DAA",
    "Numero Documento ARC",
    "Tipo Dest. e-AD",
    "Cod.Uff.Destinaz.",
    "1° Cambio Destinazione  (COD)  ",
    "2° Cambio Destinazione  (COD)",
    "N.ro",
    "N.ro",
};

// Gives the panel text for the N_ARC box that takes the focus. Boxes 0 and 2 have none, and the
// empty result wipes the help left by the box before.
QString aiutoArc(int indice) {
    switch (indice) {
    case 1:
    case 7:
    case 8:
        return QStringLiteral(
            "Nmero progressivo DAA per l'ARC. se cambio destinazione maaggiore di 1 ");
    case 3:
        return QStringLiteral("Tipo Spedizione: da <1 a 4>=Ordinaria. <5>=Destinatario "
                              "Esentato, <6>=Esportazione, <8> = Destinazione Ignota");
    case 4:
        return QStringLiteral(
            "Indicare il codice della dogana Italiana dalla quale è uscita la merce (ITnnnnn)");
    case 5:
    case 6:
        // Box 5 gives "1°" and box 6 gives "2°".
        return QStringLiteral("Indicare il codice accisa del cliente del  %1° cambio di "
                              "destinazione")
            .arg(indice - 4);
    default:
        return QString();
    }
}

} // namespace

FrmRIEDAA::FrmRIEDAA(const ContestoFinestra& contesto, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      variante_(contesto_.variante()), regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraFrmRIEDAA);
    // Qt deletes the window once it is closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Covers both the building and the first fill, with the same flag regole_ was given. The order
    // is fixed: Form_Load writes into widgets that costruisci has to create first.
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

FrmRIEDAA::~FrmRIEDAA() = default;

// The loaded document is kept as a row of the model, not as a movement number; -1 means none. The
// row is valid only for the current list, which is why a new search resets it.
std::optional<qint32> FrmRIEDAA::movimentoScelto() const {
    if (rigaScelta_ < 0)
        return std::nullopt;
    return modello_->documento(rigaScelta_).movimento;
}

// Creates the widgets of both variants from top to bottom, then sets the tab order and the leaving
// rules, which need them all to exist.
void FrmRIEDAA::costruisci() {
    setWindowTitle(variante_ == 0 ? kTitoloRientri : kTitoloArc);
    auto* principale = new QVBoxLayout(this);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));
    costruisciSelezioni(principale);

    auto* label3 = new QLabel(
        QStringLiteral("|Data Doc. |Numero |Alf|T|Cl/For|NA|Ragione Sociale Cli/For|Cau|"));
    label3->setObjectName(QStringLiteral("Label3"));
    modello_ = new ModelloListaDaa(this);
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("ListaDAA"));
    lista_->setFont(caratterePassoFisso());
    intestazioneLista(*label3, *lista_);
    lista_->setModel(modello_);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(lista_, &QListView::clicked, this, [this] { ListaDAA_Click(); });
    principale->addWidget(label3);
    principale->addWidget(lista_);

    costruisciDocumento(principale);
    costruisciArc(principale);

    auto* frame6 = new QGroupBox;
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* pulsanti = new QHBoxLayout(frame6);
    auto* cmdPar = pulsanteParametriRegistro();
    auto* cmdExit = pulsanteFineLavoro(*this);
    pulsanti->addWidget(cmdPar);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdExit);
    principale->addWidget(frame6);
    connect(cmdPar, &QPushButton::clicked, this, [this] { Cmd_Par_Click(); });

    auto* ultimaRiga = new QLabel;
    ultimaRiga->setObjectName(QStringLiteral("Ultima_riga"));
    principale->addWidget(pannello_);
    principale->addWidget(ultimaRiga);

    // The manual button is made in costruisciDocumento and found here by its object name, so this
    // must come after that call has put it into the window.
    auto* help = findChild<QPushButton*>(QStringLiteral("Help"));
    setTabOrder(depositoSel_, tData_);
    setTabOrder(tData_, tDataF_);
    setTabOrder(tDataF_, extraCee_);
    setTabOrder(extraCee_, tpDoc_);
    setTabOrder(tpDoc_, docRie_);
    setTabOrder(docRie_, ricerca_);
    setTabOrder(ricerca_, lista_);
    setTabOrder(lista_, dtRientro_);
    QWidget* precedente = dtRientro_;
    // The tab key follows the grid, not the index: type and office on the first row, ARC and its
    // progressive, the draft, then each change code with its own progressive (5 with 7, 6 with 8).
    // A change to the grid in costruisciArc needs the same change here.
    for (int i : {3, 4, 0, 1, 2, 5, 7, 6, 8}) {
        setTabOrder(precedente, arc(i));
        precedente = arc(i);
    }
    setTabOrder(precedente, conferma_);
    setTabOrder(conferma_, cmdPar);
    setTabOrder(cmdPar, help);
    setTabOrder(help, cmdExit);
    // Rules are bound to widget pointers, so they are added last.
    aggiungiRegole();
}

void FrmRIEDAA::costruisciSelezioni(QVBoxLayout* principale) {
    auto* frame5 = new QGroupBox(QStringLiteral("Selezioni Principali"));
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* g = new QGridLayout(frame5);
    const std::array<const char*, 4> etichette{"Deposito", "Data Iniziale", "Data Finale",
                                               "Tipo documento"};
    std::array<QLabel*, 4> lb{};
    for (size_t i = 0; i < etichette.size(); ++i) {
        lb[i] = new QLabel(QString::fromUtf8(etichette[i]));
        lb[i]->setObjectName(QStringLiteral("Deposito_%1").arg(i));
    }
    depositoSel_ = new QComboBox;
    depositoSel_->setObjectName(QStringLiteral("Deposito_Sel"));
    // Makes both period boxes alike. The object name is more than a label: the rules return values
    // and focus under it, and Ricerca_DAA_Click finds the box to focus by it.
    const auto data = [this](const char* nome) {
        auto* c = new CampoData;
        c->setObjectName(QString::fromLatin1(nome));
        c->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(c);
        return c;
    };
    tData_ = data("TData");
    tDataF_ = data("TDataF");
    extraCee_ = new QCheckBox(QStringLiteral("Tratta anche Clienti Extra-CEE"));
    extraCee_->setObjectName(QStringLiteral("Anche_Extra_Cee"));
    extraCee_->setToolTip(
        QStringLiteral("Se attivo tratta anche i documenti relativi ai clienti extra cee"));
    tpDoc_ = new QLineEdit;
    tpDoc_->setObjectName(QStringLiteral("Tp_Doc_TA05"));
    tpDoc_->setMaxLength(3);
    tpDoc_->setToolTip(QStringLiteral("Tipo documento corrispondente alla serie documento di q/"));
    CampoEvidenziato::installa(tpDoc_, {nullptr, QString(), true});
    docRie_ = new QCheckBox(QStringLiteral("Rientri"));
    docRie_->setObjectName(QStringLiteral("Doc_Rie"));
    docRie_->setToolTip(QStringLiteral(
        "Se attivo consente di variare i riferimenti dell'ARC sui documenti di rientro"));
    // Variant 0 hides the box, and the search also tests the variant before it reads it, so a
    // hidden tick can have no effect.
    docRie_->setVisible(variante_ == 1);
    ricerca_ = new QPushButton(QStringLiteral("&Ricerca Documenti"));
    ricerca_->setObjectName(QStringLiteral("Ricerca_DAA"));
    ricerca_->setToolTip(QStringLiteral(
        "Consente di ricercare in archivio i documenti emessi nel periodo selezionato"));
    connect(ricerca_, &QPushButton::clicked, this, [this] { Ricerca_DAA_Click(); });

    g->addWidget(lb[0], 0, 0);
    g->addWidget(depositoSel_, 0, 1, 1, 3);
    g->addWidget(lb[1], 1, 0);
    g->addWidget(tData_, 1, 1);
    g->addWidget(extraCee_, 1, 2, 1, 2);
    g->addWidget(lb[2], 2, 0);
    g->addWidget(tDataF_, 2, 1);
    g->addWidget(lb[3], 2, 2);
    g->addWidget(tpDoc_, 2, 3);
    g->addWidget(docRie_, 2, 4);
    g->addWidget(ricerca_, 0, 5, 3, 1);
    principale->addWidget(frame5);
}

void FrmRIEDAA::costruisciDocumento(QVBoxLayout* principale) {
    auto* frame1 = new QGroupBox(QStringLiteral("Documento Selezionato"));
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame1);
    const auto etichetta = [](const char* nome) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    numeroDocumento_ = etichetta("Numero_Documento");
    alfaDocumento_ = etichetta("Alfa_Documento");
    dataDocumento_ = etichetta("Data_Documento");
    destinatario_ = etichetta("Destinatario");
    indirizzo_ = etichetta("Indirizzo");
    citta_ = etichetta("Citta");
    // Number, series and date as wide as their widest value.
    for (const auto& [valore, campione] : {std::pair{numeroDocumento_, QStringLiteral("0000000")},
                                           {alfaDocumento_, QStringLiteral("MMM")},
                                           {dataDocumento_, QStringLiteral("00/00/0000")}}) {
        // The width is measured with a sample text that is then removed. The labels start empty
        // but keep their room, so the row does not shift when a document is loaded.
        valore->setText(campione);
        valore->setMinimumWidth(valore->sizeHint().width());
        valore->clear();
    }
    g->addWidget(new QLabel(QStringLiteral("N.ro Documento")), 0, 0);
    g->addWidget(numeroDocumento_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("/")), 0, 2);
    g->addWidget(alfaDocumento_, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Documento")), 0, 4);
    g->addWidget(dataDocumento_, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Destinatario")), 1, 0);
    g->addWidget(destinatario_, 1, 1, 1, 5);
    g->addWidget(indirizzo_, 2, 0, 1, 3);
    g->addWidget(citta_, 2, 3, 1, 3);
    auto* help = pulsanteManuale(*this, stato_, QStringLiteral("Q_QXRDAA.pdf"));
    g->addWidget(help, 0, 6, 3, 1);
    principale->addWidget(frame1);
}

// Builds all nine N_ARC boxes in both variants and hides them in variant 0. Other methods can
// therefore write to or clear any box without asking whether it exists.
void FrmRIEDAA::costruisciArc(QVBoxLayout* principale) {
    frame2_ = new QGroupBox(variante_ == 0
                                ? QStringLiteral("Data di Rientro del Documento")
                                : QStringLiteral("Inserimento Numero di Riferimento Amm.vo ARC"));
    frame2_->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(frame2_);
    for (size_t i = 0; i < lbDtRie_.size(); ++i) {
        // The label number is not the box number: label 3 names N_ARC_0 and label 4 names N_ARC_3,
        // while label 0 belongs to the date. The grid calls below make the real pairs.
        lbDtRie_[i] = new QLabel(QString::fromUtf8(kEtichetteArc[i]));
        lbDtRie_[i]->setObjectName(QStringLiteral("Lb_DtRie_%1").arg(i));
    }
    dtRientro_ = new CampoData;
    dtRientro_->setObjectName(QStringLiteral("DT_Rientro"));
    dtRientro_->setToolTip(QStringLiteral("Data di registrazione dei documenti di rientro"));
    CampoEvidenziato::installa(dtRientro_);
    for (int i = 0; i < 9; ++i) {
        const CampoArc& d = kCampiArc[static_cast<size_t>(i)];
        auto* c = new QLineEdit;
        c->setObjectName(QStringLiteral("N_ARC_%1").arg(i));
        c->setMaxLength(d.lunghezza);
        c->setToolTip(QString::fromUtf8(d.suggerimento));
        CampoEvidenziato::installa(c);
        FiltroTasti::installa(c, d.tipo);
        // Qt runs the filter installed last first, so eventFilter sees the focus event ahead of
        // filters set on the box earlier; it must let the event pass for them to work.
        c->installEventFilter(this);
        nArc_[static_cast<size_t>(i)] = c;
    }
    conferma_ = new QPushButton(QStringLiteral("&Genera Rientro"));
    conferma_->setObjectName(QStringLiteral("Conferma"));
    conferma_->setToolTip(
        QStringLiteral("Genera i movimenti di rientro per il documento selezionato"));
    connect(conferma_, &QPushButton::clicked, this, [this] { Conferma_Click(); });

    // Rows as the frame lays them out: label, field pairs.
    g->addWidget(lbDtRie_[0], 0, 0);
    g->addWidget(dtRientro_, 0, 1);
    g->addWidget(lbDtRie_[4], 0, 2);
    g->addWidget(arc(3), 0, 3);
    g->addWidget(lbDtRie_[5], 0, 4);
    g->addWidget(arc(4), 0, 5);
    g->addWidget(lbDtRie_[3], 1, 0);
    g->addWidget(arc(0), 1, 1, 1, 3);
    g->addWidget(lbDtRie_[1], 1, 4);
    g->addWidget(arc(1), 1, 5);
    g->addWidget(lbDtRie_[2], 2, 0);
    g->addWidget(arc(2), 2, 1, 1, 3);
    g->addWidget(lbDtRie_[6], 3, 0);
    g->addWidget(arc(5), 3, 1, 1, 3);
    g->addWidget(lbDtRie_[8], 3, 4);
    g->addWidget(arc(7), 3, 5);
    g->addWidget(lbDtRie_[7], 4, 0);
    g->addWidget(arc(6), 4, 1, 1, 3);
    g->addWidget(lbDtRie_[9], 4, 4);
    g->addWidget(arc(8), 4, 5);
    g->addWidget(conferma_, 0, 6, 5, 1);
    // The office box starts closed; impostaTipoDestinazione opens it for destination type 6.
    impostaApertura(*arc(4), false);
    // Label i and box i - 1 are not a matching pair here. The numbering only serves to reach nine
    // of each, which are shown or hidden together.
    for (int i = 1; i <= 9; ++i) {
        lbDtRie_[static_cast<size_t>(i)]->setVisible(variante_ == 1);
        arc(i - 1)->setVisible(variante_ == 1);
    }
    // Variant 1 uses the same date box for the validation date of the ARC, so its label and
    // tooltip change along with the button.
    if (variante_ == 1) {
        lbDtRie_[0]->setText(QStringLiteral("Data Emissione/Convalida ARC"));
        dtRientro_->setToolTip(QStringLiteral("Data della Convalida dell'ARC"));
        conferma_->setText(QStringLiteral("Aggiorna DAA"));
        conferma_->setToolTip(QStringLiteral(
            "Aggiorna il documento con il numero ARC, Draft ed eventuali variazioni"));
    }
    principale->addWidget(frame2_);
}

// Ties to each input box the check run when it is left. A rule answers with texts to write, by
// object name, and if it refuses also with the box that is to have the focus.
void FrmRIEDAA::aggiungiRegole() {
    regole_.aggiungi(tData_, [this] {
        EsitoRegola e = uscitaData(tData_, ultimaTData_, false);
        // An empty fuoco means the date was accepted. On a refusal Data_Ini_ keeps its value,
        // which still agrees with the last valid text put back in the box.
        if (e.fuoco.isEmpty())
            Data_Ini_ = aaaammggDelTesto(ultimaTData_);
        pannello_->clear();
        return e;
    });
    regole_.aggiungi(tDataF_, [this] {
        EsitoRegola e = uscitaData(tDataF_, ultimaTDataF_, false);
        if (!e.fuoco.isEmpty())
            return e;
        Data_Fin_ = aaaammggDelTesto(ultimaTDataF_);
        // The dates are compared as yyyymmdd text, which sorts like the dates themselves:
        // "20240312" comes before "20240401". Equal dates pass, so a period of one day is
        // possible. Data_Fin_ is stored before this test and holds the refused date too;
        // Ricerca_DAA_Click checks the pair again before it searches.
        if (Data_Ini_ > QLatin1String("00000000") && Data_Fin_ < Data_Ini_) {
            e.segnale = true;
            e.messaggio = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
            e.fuoco = tDataF_->objectName();
            return e;
        }
        pannello_->clear();
        return e;
    });
    regole_.aggiungi(dtRientro_, [this] {
        // The one date that may be left empty; Genera_Rientro asks for it later, when it is
        // needed.
        EsitoRegola e = uscitaData(dtRientro_, ultimaRientro_, true);
        pannello_->clear();
        return e;
    });
    regole_.aggiungi(tpDoc_, [this] {
        EsitoRegola e;
        e.valori.insert(tpDoc_->objectName(), tpDoc_->text().trimmed());
        return e;
    });
    // The index is captured by value, because the rule runs long after the loop variable is gone.
    for (int i = 0; i < 9; ++i)
        regole_.aggiungi(arc(i), [this, i] { return uscitaArc(i); });
}

// A date box left: a date is rewritten dd/mm/yyyy and becomes the last valid one; any other
// text gets the last valid date back, with a beep and the focus kept.
EsitoRegola FrmRIEDAA::uscitaData(CampoData* campo, QString& ultimaValida, bool vuotaAmmessa) {
    // ultimaValida is the caller's own member, changed only when a date or a permitted empty box
    // is accepted. With "01/01/2024" in it, a text that gives no valid date brings "01/01/2024"
    // back.
    EsitoRegola e;
    // Forgetting the last date as well keeps a later wrong text from restoring a date the user had
    // removed.
    if (vuotaAmmessa && campo->vuota()) {
        ultimaValida.clear();
        return e;
    }
    const QDate d = CampoData::dataDelTesto(campo->testoData());
    if (d.isValid()) {
        ultimaValida = d.toString(kFormatoDataGgMmAaaa);
        e.valori.insert(campo->objectName(), ultimaValida);
        return e;
    }
    e.valori.insert(campo->objectName(), ultimaValida);
    e.segnale = true;
    e.fuoco = campo->objectName();
    return e;
}

// Brings the text of an N_ARC box into its permitted form when the box is left. Wrong values are
// replaced without a message; only an empty office code that is required keeps the focus.
EsitoRegola FrmRIEDAA::uscitaArc(int indice) {
    EsitoRegola e;
    QLineEdit* campo = arc(indice);
    QString testo = campo->text().trimmed();
    switch (indice) {
    case 1:
        if (DocumentiDaa::numeroCampo(testo) == 0)
            testo = QStringLiteral("1");
        break;
    case 3: {
        // A destination type outside this list, such as "7" or an empty text, becomes "1".
        static const QStringList ammessi{"1", "2", "3", "4", "5", "6", "8"};
        if (!ammessi.contains(testo))
            testo = QStringLiteral("1");
        // Written straight into the box instead of through valori, since the state of the office
        // box is set from the same value at once.
        campo->setText(testo);
        impostaTipoDestinazione(testo);
        return e;
    }
    case 4:
        testo = testo.toUpper();
        // The code is required only while the box is open, that is for destination type 6. When it
        // is closed, empty is the expected value.
        if (testo.isEmpty() && campo->isEnabled()) {
            e.messaggio = QStringLiteral(
                "Campo Obbligatorio. Codice della dogana di uscita della Merce (ITnnnnn).");
            e.fuoco = campo->objectName();
        }
        break;
    case 7:
        // The first change of destination cannot carry a progressive below 2: "1" becomes "2" and
        // "5" stays. The second, in box 8, starts from 3 in the same way.
        if (DocumentiDaa::numeroCampo(testo) < 2)
            testo = QStringLiteral("2");
        break;
    case 8:
        if (DocumentiDaa::numeroCampo(testo) < 3)
            testo = QStringLiteral("3");
        break;
    default:
        break;
    }
    e.valori.insert(campo->objectName(), testo);
    return e;
}

// Opens the office box for type 6 and closes it for the others. Clearing it on closing keeps an
// office typed for an export from being collected by Aggiorna_Arc after the type has changed.
void FrmRIEDAA::impostaTipoDestinazione(const QString& tipo) {
    const bool esportazione = tipo == QLatin1String("6");
    if (!esportazione)
        arc(4)->clear();
    impostaApertura(*arc(4), esportazione);
}

bool FrmRIEDAA::eventFilter(QObject* oggetto, QEvent* evento) {
    // Only puts the help of the focused box in the panel. The event is not consumed, otherwise the
    // box would not handle its own focus.
    if (evento->type() == QEvent::FocusIn) {
        for (int i = 0; i < 9; ++i)
            if (oggetto == arc(i))
                pannello_->setText(aiutoArc(i));
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Fills the window for its first showing: deposits, default period, parameters. A failed read is
// reported and the window opens all the same.
void FrmRIEDAA::Form_Load() {
    Leggi_Lista_MG_DEPOSITI();
    tpDoc_->setText(QStringLiteral("DAA"));
    const QDate oggi = QDate::currentDate();
    // The default period runs from 1 January to today: on 12/03/2024 the boxes show 01/01/2024 and
    // 12/03/2024. The last valid texts are set with them, so that a first wrong entry has a date
    // to go back to.
    ultimaTData_ = QDate(oggi.year(), 1, 1).toString(kFormatoDataGgMmAaaa);
    ultimaTDataF_ = oggi.toString(kFormatoDataGgMmAaaa);
    ultimaRientro_ = ultimaTDataF_;
    tData_->setText(ultimaTData_);
    tDataF_->setText(ultimaTDataF_);
    dtRientro_->setText(ultimaRientro_);
    // The rules set these only when a box is left. Without the first values here, a search with
    // the dates untouched would have no period.
    Data_Ini_ = aaaammggDelTesto(ultimaTData_);
    Data_Fin_ = aaaammggDelTesto(ultimaTDataF_);

    ContestoSuite suite{stato_.connessioni.azienda(), stato_.dialoghi};
    if (const auto letti = leggiParametriCantinaDaa(suite, parametri_); letti.errore())
        riporta(stato_.dialoghi, letti.fallimento);
    Assegna_Valori_a_Form_da_Rie_DAA();
    PMovMag_ = 0;
    pannello_->clear();
    findChild<QLabel*>(QStringLiteral("Ultima_riga"))->setText(stato_.Testo_Azienda);
}

void FrmRIEDAA::Leggi_Lista_MG_DEPOSITI() {
    depositoSel_->clear();
    Db& db = stato_.connessioni.azienda();
    const DbError errore = db.scorri(
        QStringLiteral("SELECT cod_dep, Des_Dep, ind_tipodep FROM MG_DEPOSITI ORDER BY cod_dep"),
        {}, [this](const QSqlRecord& r) {
            // Only deposits whose ind_tipodep is exactly 0 are offered; Null is left out like any
            // other type.
            if (r.value(2).isNull() || r.value(2).toInt() != 0)
                return true;
            // The code must stay at the front of the item text, because codiceDeposito takes it
            // back from there.
            depositoSel_->addItem(Db::testo(r.value(0)) + QStringLiteral(" - ") +
                                  Db::testo(r.value(1)));
            return true;
        });
    if (errore)
        riporta(stato_.dialoghi, Fallimento{QStringLiteral("Leggi_Lista_MG_DEPOSITI"), errore});
    // An empty list selects nothing.
    if (depositoSel_->count() > 0)
        depositoSel_->setCurrentIndex(0);
}

// Loads the export parameters. Only a missing record leads on to Par_Exp1; a record that was found
// ends the method here.
void FrmRIEDAA::Assegna_Valori_a_Form_da_Rie_DAA() {
    ContestoSuite suite{stato_.connessioni.azienda(), stato_.dialoghi};
    const Lettura<bool> letti = leggiParametriExportDaa(suite, parametri_);
    if (letti.errore())
        riporta(suite, letti.fallimento);
    if (letti.esito != Esito::kNonTrovato)
        return;
    // Par_Exp1 creates the record when it opens; one more reading once it has closed.
    {
        // The guard covers just the modal window and is released before the second reading.
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraPar_Exp1, Apertura{}, this);
    }
    // There is no second round: if the record is still missing nothing more happens, and only a
    // failed read is reported.
    if (const auto riletti = leggiParametriExportDaa(suite, parametri_); riletti.errore())
        riporta(suite, riletti.fallimento);
}

// The first three characters of the item are the deposit code: "001 - Cantina" gives "001". With
// no item selected the code is empty.
QString FrmRIEDAA::codiceDeposito() const {
    return depositoSel_->currentIndex() < 0 ? QString() : depositoSel_->currentText().left(3);
}

void FrmRIEDAA::informa(const QString& testo) {
    const auto guardia = regole_.guardia();
    stato_.dialoghi.informazione(testo, windowTitle());
}

int FrmRIEDAA::rigaCorrente() const {
    // In Qt the current row and the selected row are separate, and a row can be current without
    // being highlighted. Both are required, so a row the user does not see as chosen gives -1.
    const QModelIndex i = lista_->currentIndex();
    return i.isValid() && lista_->selectionModel()->isSelected(i) ? i.row() : -1;
}

// Unloads the document. It must run whenever the list is emptied, because rigaScelta_ would
// otherwise point into rows that are gone.
void FrmRIEDAA::Pulisci_Campi_Movimento() {
    rigaScelta_ = -1;
    for (QLabel* l :
         {dataDocumento_, numeroDocumento_, alfaDocumento_, indirizzo_, citta_, destinatario_})
        l->clear();
    for (int i = 0; i <= 6; ++i)
        arc(i)->clear();
    // In variant 1 the date belongs to the document and goes with it. In variant 0 it is the
    // user's return date and stays, so several documents can be returned one after another with
    // the same date.
    if (variante_ == 1) {
        dtRientro_->clear();
        ultimaRientro_.clear();
    }
}

void FrmRIEDAA::Ricerca_DAA_Click() {
    const auto guardia = regole_.guardia();
    // The old list goes before the period is checked, so a refused search leaves an empty list and
    // not results that no longer match the boxes.
    modello_->svuota();
    Pulisci_Campi_Movimento();
    if (const auto rifiuto = controllaPeriodo(Data_Ini_, Data_Fin_)) {
        QApplication::beep();
        stato_.dialoghi.informazione(rifiuto->messaggio, windowTitle());
        findChild<QWidget*>(rifiuto->fuoco)->setFocus();
        return;
    }
    CodDepSel_ = codiceDeposito();
    SelezioneRicercaDaa selezione;
    selezione.Data_Ini = Data_Ini_;
    selezione.Data_Fin = Data_Fin_;
    selezione.CodDepSel = CodDepSel_;
    selezione.serie = tpDoc_->text().trimmed();
    selezione.rientri = variante_ == 1 && docRie_->isChecked();
    selezione.extraCee = extraCee_->isChecked();
    selezione.variante = variante_;
    RisultatoRicercaDaa risultato;
    {
        // The block ends the wait cursor before any dialog appears. The cache ends with it, so
        // each search starts with a new one.
        CursoreAttesa attesa;
        CacheLetture cache(contestoHost(contesto_));
        RicercaDocumentiAccise ricerca(cache, parametri_,
                                       [this](const QString& testo) { pannello_->setText(testo); });
        risultato = ricerca.Leggi_MOV_MAGAZZINO(selezione);
    }
    // Notices are shown even when no document was found, ahead of the message that says so.
    mostraAvvisiRicerca(contestoHost(contesto_), risultato.avvisi, windowTitle());
    pannello_->clear();
    // Index of the last document, -1 for none: three documents give 2. It is taken before the list
    // is moved into the model, after which its size can no longer be relied on.
    PMovMag_ = static_cast<int>(risultato.documenti.size()) - 1;
    modello_->imposta(std::move(risultato.documenti));
    if (PMovMag_ < 0) {
        stato_.dialoghi.informazione(kNessunDocumento, windowTitle());
        tDataF_->setFocus();
        return;
    }
    // Setting the current row does not raise the clicked signal, so the handler is called by hand
    // to load the first document.
    lista_->setCurrentIndex(modello_->index(0));
    ListaDAA_Click();
    // ListaDAA_Click may have moved the focus to the date box; after a search it belongs in the
    // list.
    lista_->setFocus();
}

// Loads the highlighted document into the fields. Variant 0 needs only the party, the ARC number
// and the date, while variant 1 goes on to fill the other ARC boxes.
void FrmRIEDAA::ListaDAA_Click() {
    const auto guardia = regole_.guardia();
    const int riga = rigaCorrente();
    if (riga < 0)
        return;
    const DocumentoListaDaa& d = modello_->documento(riga);
    if (d.elaborato) {
        stato_.dialoghi.informazione(kGiaElaborato, windowTitle());
        lista_->setFocus();
        return;
    }
    // Set before the question about a missing ARC, so the document counts as chosen whatever the
    // answer.
    rigaScelta_ = riga;
    dataDocumento_->setText(d.dataDocumento.toString(kFormatoDataGgMmAaaa));
    numeroDocumento_->setText(d.numeroDocumento);
    alfaDocumento_->setText(d.serie);
    CacheLetture cache(contestoHost(contesto_));
    // Reads one column of the party by its selector. A missing row gives an empty text, and so
    // does a failed read, which is also reported.
    const auto parte = [&cache, &d](qint16 selettore) {
        const auto letto = cache.Leggi_CA_ANAGRAFICHE(d.codiceParte.trimmed(), selettore);
        if (letto.errore())
            riporta(cache.contesto(), letto.fallimento);
        return letto.trovato() ? letto.valore.toString() : QString();
    };
    destinatario_->setText(parte(1));
    indirizzo_->setText(parte(2));
    citta_->setText(parte(9));

    const DatiArc dati = DatiArcTestata::leggi(d.campo1, d.campo2, d.campo3);
    arc(0)->setText(dati.arc);
    if (variante_ == 0) {
        // The question comes only when there is no ARC. Answering no leaves the document loaded
        // and puts the focus back in the list.
        if (!dati.haArc() &&
            !stato_.dialoghi.domanda(QStringLiteral("Il Documento Scelto non ha il numero di ARC "
                                                    "e Draft. Prosegui ugualmente con il "
                                                    "rientro ?"),
                                     kTitoloRientro3)) {
            lista_->setFocus();
            return;
        }
        dtRientro_->setFocus();
        return;
    }
    arc(2)->setText(dati.draft);
    // Same default as uscitaArc gives on leaving the box: a progressive that reads as 0 is shown
    // as "1".
    arc(1)->setText(DocumentiDaa::numeroCampo(dati.progressivo) == 0 ? QStringLiteral("1")
                                                                     : dati.progressivo);
    // A text such as "00/00/0000" is not a valid date and leaves the box empty. ultimaRientro_
    // follows in both cases, so a later wrong entry cannot bring back the date of another
    // document.
    const QDate convalida = QDate::fromString(dati.data, kFormatoDataGgMmAaaa);
    if (convalida.isValid()) {
        ultimaRientro_ = convalida.toString(kFormatoDataGgMmAaaa);
        dtRientro_->setText(ultimaRientro_);
    } else {
        ultimaRientro_.clear();
        dtRientro_->clear();
    }
    arc(4)->setText(dati.ufficio);
    arc(3)->setText(dati.tipoDestinazione);
    // Must come after the office has been written: for any type but 6 it clears that box again and
    // closes it.
    impostaTipoDestinazione(dati.tipoDestinazione);
    // A document without a change of destination leaves both the code and its progressive empty.
    arc(5)->setText(dati.cambio1 ? dati.cambio1->codiceAccisa : QString());
    arc(7)->setText(dati.cambio1 ? dati.cambio1->progressivo : QString());
    arc(6)->setText(dati.cambio2 ? dati.cambio2->codiceAccisa : QString());
    arc(8)->setText(dati.cambio2 ? dati.cambio2->progressivo : QString());
    dtRientro_->setFocus();
}

// Lets a confirmation through only with a highlighted row, a loaded document and a row not yet
// processed, then hands over to the method of the variant.
void FrmRIEDAA::Conferma_Click() {
    const auto guardia = regole_.guardia();
    const int riga = rigaCorrente();
    if (riga < 0) {
        stato_.dialoghi.informazione(
            QStringLiteral("Occorre caricare nella lista i documenti da trattare"), windowTitle());
        ricerca_->setFocus();
        return;
    }
    // After a successful confirmation the row can still be highlighted while rigaScelta_ is -1
    // again, so a second press stops here and posts nothing.
    if (rigaScelta_ < 0) {
        stato_.dialoghi.informazione(
            QStringLiteral("Occorre selezionare prima il documento da trattare"), windowTitle());
        lista_->setFocus();
        return;
    }
    if (modello_->documento(riga).elaborato) {
        stato_.dialoghi.informazione(kGiaElaborato, windowTitle());
        lista_->setFocus();
        return;
    }
    if (variante_ == 0)
        Genera_Rientro();
    else
        Aggiorna_Arc();
}

void FrmRIEDAA::Genera_Rientro() {
    // The leaving rule accepts an empty date, so it has to be refused here before the posting.
    if (dtRientro_->vuota()) {
        stato_.dialoghi.informazione(QStringLiteral("Occorre indicare la data di rientro del DAA"),
                                     windowTitle());
        dtRientro_->setFocus();
        return;
    }
    const DocumentoListaDaa& d = modello_->documento(rigaScelta_);
    RichiestaRientroDaa richiesta{d.movimento, CampoData::dataDelTesto(dtRientro_->testoData())};
    const ContestoHost host = contestoHost(contesto_);
    CacheLetture cache(host);
    const EsitoRientroDaa r = registraRientroDaa(host, cache, parametri_, richiesta);
    // Any result but Registrato leaves the fields and the row as they are, so the user can correct
    // and confirm again.
    if (r.tipo != EsitoRientroDaa::Tipo::Registrato) {
        stato_.dialoghi.informazione(kNonElaborato, windowTitle());
        return;
    }
    Fine_Conferma();
}

// Collects the boxes, has the date and then the fields checked, and writes only when both let it
// through. Each refusal returns with the boxes unchanged and the focus on the one to correct.
void FrmRIEDAA::Aggiorna_Arc() {
    CampiArc campi;
    campi.dataConvalida = dtRientro_->testoData();
    campi.dataDocumento = dataDocumento_->text();
    for (int i = 0; i < 9; ++i)
        campi.arc[static_cast<size_t>(i)] = arc(i)->text();
    if (const auto controllo = controllaDataArc(campi, QDate::currentDate())) {
        // The date check has two strengths: a question the user may answer with yes to go on, or a
        // plain refusal. For a refusal avanti is false without any question being asked.
        const bool avanti = controllo->domanda &&
                            stato_.dialoghi.domanda(controllo->messaggio, kTitoloDataConvalida);
        if (!controllo->domanda)
            stato_.dialoghi.informazione(controllo->messaggio, windowTitle());
        if (!avanti) {
            dtRientro_->setFocus();
            return;
        }
    }
    if (const auto controllo = controllaCampiArc(campi)) {
        stato_.dialoghi.informazione(controllo->messaggio, windowTitle());
        // fuoco is the object name given to the box in costruisciArc; renaming a box there would
        // break this lookup.
        findChild<QWidget*>(controllo->fuoco)->setFocus();
        return;
    }
    const ContestoHost host = contestoHost(contesto_);
    const AggiornamentoArc aggiornato =
        Aggiorna_Dati_Arc(host, modello_->documento(rigaScelta_), componiDatiArc(campi));
    // The cause is reported first and the general message that the document was not processed
    // follows, so a failed write can show two dialogs.
    if (aggiornato.fallimento)
        riporta(host, *aggiornato.fallimento);
    if (aggiornato.esito != EsitoAggiornamentoArc::Scritto) {
        stato_.dialoghi.informazione(kNonElaborato, windowTitle());
        return;
    }
    Fine_Conferma();
}

void FrmRIEDAA::Fine_Conferma() {
    // The row is marked before the fields are cleared, because Pulisci_Campi_Movimento sets
    // rigaScelta_ to -1. Both callers already hold the guard of regole_ needed for the dialog.
    modello_->segnaElaborato(rigaScelta_);
    stato_.dialoghi.informazione(kElaborato, windowTitle());
    Pulisci_Campi_Movimento();
    lista_->setFocus();
}

void FrmRIEDAA::Cmd_Par_Click() {
    {
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraPar_Exp1, Apertura{}, this);
    }
    // The parameters may have been changed in the window just closed, so they are read again. A
    // list already on screen is not searched again with the new values.
    ContestoSuite suite{stato_.connessioni.azienda(), stato_.dialoghi};
    if (const auto letti = leggiParametriExportDaa(suite, parametri_); letti.errore())
        riporta(suite, letti.fallimento);
}

void FrmRIEDAA::closeEvent(QCloseEvent* evento) {
    // Puts the variant in contesto_ back to 0, so that 1 does not remain there after the window is
    // gone. The window itself works from variante_, taken once in the constructor.
    contesto_.impostaVariante(0);
    QWidget::closeEvent(evento);
}
