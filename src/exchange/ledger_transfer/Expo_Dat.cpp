/*
 * Builds the export window, keeps its parameter record and starts the run. The widgets are created
 * first, then Form_Load adapts them to the work mode and fills the boxes from the record. The date
 * rules store the period in Data_Dal_ and Data_Al_, and statoCorrente gathers it with the boxes
 * and options into the state handed to the scan. CmdOK_Click checks that state, runs the scan,
 * which reports back in the same object, and records the last transferred operation. Between these
 * steps copia_ holds the fields of the record.
 */
#include "exchange/ledger_transfer/Expo_Dat.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ConsegnaFile.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/FileRecordExport.h"
#include "core/FiltriTasti.h"
#include "core/ParametriGenerali.h"
#include "core/PercorsoAbbreviato.h"
#include "core/RiprovaDisco.h"
#include "core/StatoSuite.h"
#include "exchange/ledger_transfer/Tab_Expo.h"
#include "hostdb/ContestoHost.h"
#include "platform/Dialoghi.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloExpo_Dat = QStringLiteral("Export Documenti verso Terze Parti");

// A caption and the inclusive range of boxes beside it; prima equals ultima for a single box. The
// nine rows of the table cover boxes 4 to 18 without gaps, so each box of the frame gets placed.
struct RigaParametroExpo {
    const char* didascalia;
    int prima;
    int ultima;
};

// The rows of the parameter frame: Lb_Par_Tra(n) and its boxes.
constexpr RigaParametroExpo kRigheParametriExpo[] = {
    {"Path File Destinazione", 4, 4},           {"Nome File Movimenti Contabili", 5, 5},
    {"Nome File Movimenti Iva", 6, 6},          {"Nome File Anagrafe Clienti", 7, 7},
    {"Nome File Anagrafe Fornitori", 8, 8},     {"Conti di Bilancio da Trattare", 9, 11},
    {"Conti di bilancio da Trattare", 12, 14},  {"Separatore di Campo", 15, 15},
    {"Causali Contabili da Escludere", 16, 18},
};

// Lengths by box: 10 for 9 to 14, 1 for 15, 5 from 16 up, 30 for the rest. The 1 and the 5 must
// match the widths codifica packs into field 15, which cuts longer texts.
int lunghezzaCasellaExpo(int n) {
    if (n >= 9 && n <= 14)
        return 10;
    if (n == 15)
        return 1;
    if (n >= 16)
        return 5;
    return 30;
}

QString suggerimentoCasellaExpo(int n) {
    switch (n) {
    case 2:
        return QStringLiteral("Data dell'ultima operazione trasferita");
    case 3:
        return QStringLiteral("Numero dell'ultima operazione trasferita");
    case 4:
        return QStringLiteral("Indicate la cartella di destinazione dei file di export (Es. "
                              "C:\\EXPORT\\)");
    case 5:
        return QStringLiteral("Nome del file relativo ai movimenti contabili relativi ai "
                              "Clienti/Fornitori ");
    case 6:
        return QStringLiteral("Nome del file relativo ai movimenti Iva");
    case 7:
        return QStringLiteral("Nome del file relativo alla anagrafe dei clienti");
    case 8:
        return QStringLiteral("Nome del file relativo alla anagrafe fornitori");
    case 15:
        return QStringLiteral("Separatore di Campo");
    default:
        if (n >= 9 && n <= 14)
            return QStringLiteral("Indicare i codici dei conti di bilancio movimentiati per i "
                                  "quali esportare le scritture");
        if (n >= 16)
            return QStringLiteral("Causali contabili escluse dalla rilevazione");
        return {};
    }
}

} // namespace

// codRec_ is computed from lavoro_, so lavoro_ must stay declared first in the class: members are
// initialised in declaration order. Mode "01" gives record "015"; an unknown mode such as "07"
// becomes "00" with record "001".
Expo_Dat::Expo_Dat(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraExpo_Dat, .titolo = kTitoloExpo_Dat}, parent),
      lavoro_(lavoroTrasferimento(contesto.tipoLavoro())), codRec_(recordTrasferimento(lavoro_)) {
    costruisciECarica();
}

// The boxes must exist before costruisciTipo, costruisciUltimo and costruisciParametri run,
// because these place the pointers found in txParTra_. costruisciParametri must also precede the
// layout below, which reads frmPar_.
void Expo_Dat::costruisci() {
    QGroupBox* periodo = costruisciPeriodo();
    costruisciCaselle();
    QGroupBox* tipo = costruisciTipo();
    QGroupBox* ultimo = costruisciUltimo();
    costruisciParametri();
    QGroupBox* altre = costruisciAltreSelezioni();
    QHBoxLayout* pulsanti = costruisciPulsanti();
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(tipo);
    sinistra->addWidget(periodo);
    sinistra->addWidget(altre);
    sinistra->addStretch(1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(ultimo);
    destra->addWidget(frmPar_, 1);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra);
    sopra->addLayout(destra, 1);
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(sopra, 1);
    principale->addLayout(pulsanti);
    principale->addWidget(ultimaRiga_);
}

QGroupBox* Expo_Dat::costruisciPeriodo() {
    auto* periodo = new QGroupBox(QStringLiteral("Periodo"));
    periodo->setObjectName(QStringLiteral("Frm_Expo"));
    auto* grigliaPeriodo = new QGridLayout(periodo);
    tData_ = new CampoData;
    tData_->setObjectName(QStringLiteral("TData"));
    tDataF_ = new CampoData;
    tDataF_->setObjectName(QStringLiteral("TDataF"));
    for (CampoData* c : {tData_, tDataF_}) {
        c->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(c);
    }
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("Da Data Reg.")), 0, 0);
    grigliaPeriodo->addWidget(tData_, 0, 1);
    grigliaPeriodo->addWidget(new QLabel(QStringLiteral("A   Data Reg.")), 1, 0);
    grigliaPeriodo->addWidget(tDataF_, 1, 1);
    grigliaPeriodo->addWidget(
        etichettaNominata(QStringLiteral("Label1"), QStringLiteral("Ver. 05/2014")), 2, 0, 1, 2);
    regole_.aggiungi(tData_, [this] { return TData_LostFocus(); });
    regole_.aggiungi(tDataF_, [this] { return TDataF_LostFocus(); });
    return periodo;
}

// Slot 0 of txParTra_ stays null so that box numbers serve directly as indexes. The boxes are laid
// out later: 1 by costruisciTipo, 2 and 3 by costruisciUltimo, 4 to 18 by costruisciParametri.
void Expo_Dat::costruisciCaselle() {
    for (int n = 1; n <= ParametriTrasferimento::kCaselle; ++n) {
        auto* casella =
            casellaTesto(nomeConIndice(QStringLiteral("Tx_Par_Tra"), n), lunghezzaCasellaExpo(n),
                         n >= 9 && n <= 14 ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo,
                         suggerimentoCasellaExpo(n), {nullptr, QString(), true});
        txParTra_[static_cast<size_t>(n)] = casella;
        if (n == ParametriTrasferimento::kCartella)
            PercorsoAbbreviato::installa(casella);
        // casella and n are captured by value, since the loop variables are gone when the rule
        // runs. The result is keyed by the box's object name: " movim " comes back as "MOVIM".
        regole_.aggiungi(casella, [casella, n] {
            EsitoRegola e;
            const QString testo = casella->text().trimmed();
            // The folder keeps its case: a case-sensitive system has no other.
            e.valori.insert(casella->objectName(), n == ParametriTrasferimento::kCartella
                                                       ? cartellaConSeparatore(testo)
                                                       : testo.toUpper());
            return e;
        });
    }
}

QGroupBox* Expo_Dat::costruisciTipo() {
    auto* tipo = new QGroupBox(QStringLiteral("Tipo Esportazione"));
    tipo->setObjectName(QStringLiteral("Frm_Sce"));
    (new QVBoxLayout(tipo))->addWidget(txParTra_[1]);
    return tipo;
}

QGroupBox* Expo_Dat::costruisciUltimo() {
    auto* ultimo = new QGroupBox(QStringLiteral("Ultimo Trasferimento"));
    auto* grigliaUltimo = new QGridLayout(ultimo);
    grigliaUltimo->addWidget(new QLabel(QStringLiteral("Data Ultima Operaz.Trasferita")), 0, 0);
    grigliaUltimo->addWidget(txParTra_[2], 0, 1);
    grigliaUltimo->addWidget(new QLabel(QStringLiteral("Num.Ultima Operaz.Trasferita")), 1, 0);
    grigliaUltimo->addWidget(txParTra_[3], 1, 1);
    return ultimo;
}

void Expo_Dat::costruisciParametri() {
    frmPar_ = new QGroupBox(QStringLiteral("Parametri per il Trasferimento"));
    frmPar_->setObjectName(QStringLiteral("Frm_Par"));
    auto* grigliaPar = new QGridLayout(frmPar_);
    // The index r picks the table row, the grid row and the slot in lbParTra_, so the 9 must agree
    // with the table and the array. Form_Load hides captions by the same index, so reordering the
    // table changes which ones it hides.
    for (int r = 0; r < 9; ++r) {
        const RigaParametroExpo& riga = kRigheParametriExpo[r];
        auto* etichetta = etichettaNominata(nomeConIndice(QStringLiteral("Lb_Par_Tra"), r),
                                            QString::fromUtf8(riga.didascalia));
        lbParTra_[static_cast<size_t>(r)] = etichetta;
        grigliaPar->addWidget(etichetta, r, 0);
        // The boxes of a row start at column 1: 12 to 14 land in columns 1, 2 and 3. A lone box,
        // such as 4, spans all three.
        for (int n = riga.prima; n <= riga.ultima; ++n)
            grigliaPar->addWidget(txParTra_[static_cast<size_t>(n)], r, 1 + n - riga.prima, 1,
                                  riga.prima == riga.ultima ? 3 : 1);
    }
    cmdSalva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                         QStringLiteral("Salva i parametri impostati"));
    connect(cmdSalva_, &QPushButton::clicked, this, &Expo_Dat::Cmd_Salva_Click);
    // Row 9 is the first below the parameter rows. As a child of frmPar_, the button works only
    // while Varia_Par_Click keeps the frame enabled.
    grigliaPar->addWidget(cmdSalva_, 9, 3);
}

QGroupBox* Expo_Dat::costruisciAltreSelezioni() {
    auto* altre = new QGroupBox(QStringLiteral("Altre Selezioni"));
    auto* colonnaAltre = new QVBoxLayout(altre);
    elabProva_ =
        casellaSpunta(QStringLiteral("Elab_Prova"), QStringLiteral("Elaborazione di Prova"),
                      QStringLiteral("Se attivo non flegga le registrazioni esportate"));
    operazTrasf_ = casellaSpunta(QStringLiteral("Operaz_Trasf"),
                                 QStringLiteral("Anche Operazioni già trasferite"),
                                 QStringLiteral("Consente di elaborare anche le operazioni già "
                                                "esportate"));
    variaPar_ = casellaSpunta(QStringLiteral("Varia_Par"), QStringLiteral("Varia Parametri"),
                              QStringLiteral("Attiva la maschera dei parametri per il "
                                             "trasferimento dei file"));
    // toggled also fires when setChecked changes the state, which is how Cmd_Salva_Click closes
    // the frame after saving.
    connect(variaPar_, &QCheckBox::toggled, this, &Expo_Dat::Varia_Par_Click);
    piuCodIva_ = casellaSpunta(
        QStringLiteral("Piu_Cod_Iva"), QStringLiteral("Segnala Fatture con Iva Indetr."),
        QStringLiteral("Se attivo segnala la presenza di fatture di acquisto "
                       "con Iva detraibile e indetraibile"));
    forzaCaus160_ = casellaSpunta(QStringLiteral("Forza_Caus_160"),
                                  QStringLiteral("Forza Caus.160 su Avere se Caus. Dare = 150"),
                                  QStringLiteral("Se attivo forza la causale =160 sulle reg.ni con "
                                                 "segno AVERE e causale 150 "));
    for (QCheckBox* c : {elabProva_, operazTrasf_, variaPar_, piuCodIva_, forzaCaus160_})
        colonnaAltre->addWidget(c);
    const char* etichetteCli[] = {"Da Cod.Cli/For", "A Cod.Cli/For"};
    const char* suggerimentiCli[] = {"Codice cliente/fornitore iniziale da trattare",
                                     "Codice cliente/fornitore finale da trattare"};
    for (int i = 0; i < 2; ++i) {
        auto* c =
            casellaTesto(nomeConIndice(QStringLiteral("Cli"), i), 6, TipoCampo::DecimaleConVirgola,
                         QString::fromUtf8(suggerimentiCli[i]), {nullptr, QString(), true});
        cli_[static_cast<size_t>(i)] = c;
        deposito_[static_cast<size_t>(i)] = etichettaNominata(
            nomeConIndice(QStringLiteral("Deposito"), 4 + i), QString::fromUtf8(etichetteCli[i]));
        auto* rigaCli = new QHBoxLayout;
        rigaCli->addWidget(deposito_[static_cast<size_t>(i)]);
        rigaCli->addWidget(c);
        colonnaAltre->addLayout(rigaCli);
        // Pads with zeros and keeps the last six characters: "42" becomes "000042" and an empty
        // box "000000". CmdOK_Click relies on this fixed width when it compares the two codes as
        // text.
        regole_.aggiungi(c, [c] {
            EsitoRegola e;
            e.valori.insert(c->objectName(),
                            (QStringLiteral("000000") + c->text().trimmed()).right(6));
            return e;
        });
    }
    return altre;
}

QHBoxLayout* Expo_Dat::costruisciPulsanti() {
    cmdOK_ = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"),
                      QStringLiteral("Conferma l'esecuzione del programma"));
    connect(cmdOK_, &QPushButton::clicked, this, &Expo_Dat::CmdOK_Click);
    cmdTabell_ = pulsante(QStringLiteral("Cmd_Tabell"), QStringLiteral("&Gestione Tabelle"),
                          QStringLiteral("Consente di aprire il programma di gestione delle "
                                         "tabelle di collegamento"));
    connect(cmdTabell_, &QPushButton::clicked, this, &Expo_Dat::Cmd_Tabell_Click);
    auto* help = pulsanteManuale(*this, suite_, QStringLiteral("Q_Esport.pdf"));
    auto* fine = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine Lavoro"),
                          QStringLiteral("Chiude il programma"));
    connect(fine, &QPushButton::clicked, this, &QWidget::close);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(help);
    pulsanti->addWidget(cmdOK_);
    pulsanti->addWidget(cmdTabell_);
    pulsanti->addStretch(1);
    pulsanti->addWidget(fine);
    return pulsanti;
}

void Expo_Dat::Form_Load() {
    const bool primaNota = lavoro_ == kLavoroPrimaNota;
    piuCodIva_->setVisible(!primaNota);
    forzaCaus160_->setVisible(!primaNota);
    cmdTabell_->setVisible(!primaNota);
    if (!primaNota) {
        // Boxes 9 to 18 are captioned by rows 5 to 8, so both loops must cover the same part of
        // the table. The hidden boxes are still loaded and still encoded on saving, so their
        // values are carried over.
        for (int n = 9; n <= ParametriTrasferimento::kCaselle; ++n)
            txParTra_[static_cast<size_t>(n)]->setVisible(false);
        for (int r = 5; r <= 8; ++r)
            lbParTra_[static_cast<size_t>(r)]->setVisible(false);
        for (int i = 0; i < 2; ++i) {
            cli_[static_cast<size_t>(i)]->setVisible(false);
            deposito_[static_cast<size_t>(i)]->setVisible(false);
        }
    }
    // Without a record caricata_ is cleared and the rest is skipped, the recovery of an
    // interrupted run included.
    if (!Leggi_Parametri_Programma()) {
        caricata_ = false;
        return;
    }
    ultimaRiga_->setText(suite_.Testo_Azienda);
    forzaCaus160_->setChecked(false);
    // Nothing has toggled the check box yet, so no signal has applied its state. This call sets
    // the frame, the boxes and the &Ok button to match it.
    Varia_Par_Click();
    recuperaCorsaInterrotta();
}

// What a transfer killed meanwhile left in its folder, put right and told as the window opens.
void Expo_Dat::recuperaCorsaInterrotta() {
    const auto recupero = ConsegnaFile::recupera(
        contestoHost(contesto_).azienda, kEsportazioneTrasferimentoCoge, kVociTrasferimentoCoge);
    if (recupero.fallimento)
        riporta(suite_.dialoghi, *recupero.fallimento);
    else if (recupero.avviso)
        messaggio(*recupero.avviso);
}

// Reads the record of codRec_, passing along the defaults for a missing one, and returns false
// when none is obtained. The boxes get the decoded fields, while copia_ keeps them as read,
// because CmdOK_Click writes that array back with two fields changed.
bool Expo_Dat::Leggi_Parametri_Programma() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto letto = apriRecordParametriExport(suite, codRec_, parametriPredefiniti(codRec_));
    if (!letto.trovato()) {
        if (letto.errore())
            riporta(suite, letto.fallimento);
        return false;
    }
    copia_ = letto.valore;
    const ParametriTrasferimento p = ParametriTrasferimento::decodifica(copia_);
    for (int n = 1; n <= ParametriTrasferimento::kCaselle; ++n) {
        txParTra_[static_cast<size_t>(n)]->setText(p[n]);
        // Every box starts closed. Varia_Par_Click reopens them from 4 up, so the export type and
        // the last transfer in boxes 1 to 3 stay closed.
        impostaApertura(*txParTra_[static_cast<size_t>(n)], false);
    }
    return true;
}

// Editing parameters and running exclude each other: &Ok is disabled while the frame is open. In
// mode "01" boxes 6 to 8, the VAT, client and supplier files, stay closed even then.
void Expo_Dat::Varia_Par_Click() {
    const bool aperto = variaPar_->isChecked();
    frmPar_->setEnabled(aperto);
    for (int n = 4; n <= ParametriTrasferimento::kCaselle; ++n) {
        const bool soloTrasferimento = n >= 6 && n <= 8 && lavoro_ == kLavoroPrimaNota;
        impostaApertura(*txParTra_[static_cast<size_t>(n)], aperto && !soloTrasferimento);
    }
    cmdOK_->setEnabled(!aperto);
}

void Expo_Dat::messaggio(const QString& testo) {
    const auto guardia = regole_.guardia();
    suite_.dialoghi.messaggio(testo, windowTitle(), Dialoghi::Icona::Informazione);
}

// Checks the boxes, writes the record, then closes the frame. An empty folder or a refused file
// name stops the save; an empty file name only warns, because that export is then left out.
void Expo_Dat::Cmd_Salva_Click() {
    const auto testo = [this](int n) {
        return txParTra_[static_cast<size_t>(n)]->text().trimmed();
    };
    if (testo(ParametriTrasferimento::kCartella).isEmpty()) {
        messaggio(
            QStringLiteral("Occorre impostare il percorso di destinazione dei file generati"));
        txParTra_[ParametriTrasferimento::kCartella]->setFocus();
        return;
    }
    if (testo(5).isEmpty())
        messaggio(QStringLiteral("Attenzione, se non impostato il nome del file, non verranno "
                                 "esportati i movimenti contabili"));
    if (lavoro_ != kLavoroPrimaNota) {
        if (testo(6).isEmpty())
            messaggio(QStringLiteral("Attenzione, se non impostato il nome del file, non "
                                     "verranno esportati i movimenti Iva"));
        if (testo(7).isEmpty())
            messaggio(QStringLiteral("Attenzione, se non impostato il nome del file, non "
                                     "verranno esportate le anagrafiche dei Clienti"));
        if (testo(8).isEmpty())
            messaggio(QStringLiteral("Attenzione, se non impostato il nome del file, non "
                                     "verranno esportate le anagrafiche dei Fornitori"));
    }
    // The files named here are removed at every run: plain names only.
    for (int n = ParametriTrasferimento::kFileMovimenti;
         n <= ParametriTrasferimento::kFileFornitori; ++n) {
        if (testo(n).isEmpty())
            continue;
        bool ammessa = false;
        {
            // The inner block ends this guard before setFocus moves the focus to the refused box.
            const auto guardia = regole_.guardia();
            ammessa = parteDiPercorsoAmmessa(testo(n), QStringLiteral("nome del file"),
                                             suite_.dialoghi, windowTitle());
        }
        if (!ammessa) {
            txParTra_[static_cast<size_t>(n)]->setFocus();
            return;
        }
    }
    // The boxes are copied untrimmed, and decodifica trims them on the next reading. The folder
    // goes through cartellaConSeparatore here too, whether or not the rule of its box has run.
    ParametriTrasferimento p;
    for (int n = 1; n <= ParametriTrasferimento::kCaselle; ++n)
        p[n] = txParTra_[static_cast<size_t>(n)]->text();
    p[ParametriTrasferimento::kCartella] =
        cartellaConSeparatore(p[ParametriTrasferimento::kCartella]);
    const VettoreParametri nuova = p.codifica();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    bool scritto = false;
    {
        const auto guardia = regole_.guardia();
        scritto = riporta(
            suite, Fallimento::seErrore(kRoutineScriveExport,
                                        Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, codRec_, nuova)));
    }
    if (!scritto)
        return;
    // Updated only after a successful write: on failure copia_ keeps the old fields and the frame
    // stays open for another try.
    copia_ = nuova;
    txParTra_[ParametriTrasferimento::kCartella]->setText(p[ParametriTrasferimento::kCartella]);
    messaggio(QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    variaPar_->setChecked(false);
}

// Stores the start date in Data_Dal_ as yyyyMMdd, whose text order is date order: 05/03/2014
// becomes "20140305". An empty or unreadable box is answered with today's date and the focus sent
// back; the empty case returns before Data_Dal_ is touched.
EsitoRegola Expo_Dat::TData_LostFocus() {
    EsitoRegola e;
    const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (tData_->vuota()) {
        e.messaggio = QStringLiteral("La Data Iniziale non può essere nulla");
        e.valori.insert(tData_->objectName(), oggi);
        e.fuoco = tData_->objectName();
        return e;
    }
    QDate data = CampoData::dataDelTesto(tData_->testoData());
    if (!data.isValid()) {
        suite_.dialoghi.critico(QStringLiteral("Errore nel formato della Data"));
        e.valori.insert(tData_->objectName(), oggi);
        e.fuoco = tData_->objectName();
        data = QDate::currentDate();
    } else {
        e.valori.insert(tData_->objectName(), data.toString(QStringLiteral("dd/MM/yyyy")));
    }
    Data_Dal_ = data.toString(QStringLiteral("yyyyMMdd"));
    return e;
}

// Unlike the start date, an empty end date is accepted and means today. The date is always
// returned in the dd/MM/yyyy form, so a short entry is shown in full.
EsitoRegola Expo_Dat::TDataF_LostFocus() {
    EsitoRegola e;
    QDate data =
        tDataF_->vuota() ? QDate::currentDate() : CampoData::dataDelTesto(tDataF_->testoData());
    if (!data.isValid()) {
        suite_.dialoghi.critico(QStringLiteral("Errore nel formato della Data"));
        data = QDate::currentDate();
    }
    e.valori.insert(tDataF_->objectName(), data.toString(QStringLiteral("dd/MM/yyyy")));
    Data_Al_ = data.toString(QStringLiteral("yyyyMMdd"));
    // The order is checked only once a start date is known. Equal dates pass, so a single day is a
    // valid period; "20140331" after a start of "20140401" is refused.
    if (!Data_Dal_.isEmpty() && Data_Al_ < Data_Dal_) {
        e.segnale = true;
        e.messaggio = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        e.fuoco = tDataF_->objectName();
    }
    return e;
}

// The period comes from the members set by the date rules, not from the text in the date boxes, so
// it is empty until those rules have run. Everything else is read from the widgets at the moment
// of the call.
StatoTrasferimento Expo_Dat::statoCorrente() const {
    StatoTrasferimento s;
    s.lavoro = lavoro_;
    for (int n = 1; n <= ParametriTrasferimento::kCaselle; ++n)
        s.caselle[n] = txParTra_[static_cast<size_t>(n)]->text().trimmed();
    s.Elab_Prova = elabProva_->isChecked();
    s.Operaz_Trasf = operazTrasf_->isChecked();
    s.Piu_Cod_Iva = piuCodIva_->isChecked();
    s.Forza_Caus_160 = forzaCaus160_->isChecked();
    s.Cli_0 = cli_[0]->text().trimmed();
    s.Cli_1 = cli_[1]->text().trimmed();
    s.Data_Dal = Data_Dal_;
    s.Data_Al = Data_Al_;
    return s;
}

// Goes through the checks, the listing device, the scan, the record and the closing message, in
// that order. Every refusal returns before the scan starts, and the guard of the rules is held to
// the end, across all the dialogs.
void Expo_Dat::CmdOK_Click() {
    const auto guardia = regole_.guardia();
    StatoTrasferimento stato = statoCorrente();
    stato.rangeClienti = 0;
    const auto rifiuta = [this](const QString& testo, QWidget* fuoco) {
        QApplication::beep();
        suite_.dialoghi.messaggio(testo, windowTitle(), Dialoghi::Icona::Informazione);
        fuoco->setFocus();
    };
    if (stato.Data_Dal.isEmpty() || stato.Data_Al.isEmpty()) {
        rifiuta(QStringLiteral("Occorre Impostare il periodo da trattare"), tData_);
        return;
    }
    // The first four characters are the year: a transfer from "20131215" to "20140115" is refused,
    // while the journal export accepts such a period.
    if (lavoro_ != kLavoroPrimaNota && stato.Data_Dal.left(4) != stato.Data_Al.left(4)) {
        rifiuta(QStringLiteral("Non è consentita la esportazione di un periodo a cavallo di due "
                               "esercizi"),
                tData_);
        return;
    }
    // Two codes of "000000" add up to zero and mean no range, leaving rangeClienti at 0. Otherwise
    // the padded codes are compared as text: "000005" to "000000" is refused, "000000" to "000050"
    // is accepted.
    if (lavoro_ == kLavoroPrimaNota && stato.Cli_0.toLongLong() + stato.Cli_1.toLongLong() > 0) {
        if (stato.Cli_0 > stato.Cli_1) {
            rifiuta(QStringLiteral("Il codice del cliente finale deve essere Maggiore o Uguale al "
                                   "cliente Iniziale"),
                    cli_[1]);
            return;
        }
        suite_.dialoghi.messaggio(QStringLiteral("Attenzione, la selezione dei codici soci dal <") +
                                      stato.Cli_0 + QStringLiteral("> al <") + stato.Cli_1 +
                                      QStringLiteral("> esclude i filtri dei Conti di bilancio da "
                                                     "trattare"),
                                  windowTitle(), Dialoghi::Icona::Informazione);
        stato.rangeClienti = 1;
    }
    FileRecordExport file(fileTrasferimentoCoge());
    // A result of 1 gives up the run before the listing device is opened. The lambda hands over
    // the file names by box number.
    if (file.verificaEsistenzaFilesExport(
            stato.caselle[ParametriTrasferimento::kCartella],
            [&stato](int n) { return stato.caselle[n]; }, suite_.dialoghi, windowTitle()) == 1) {
        tData_->setFocus();
        return;
    }
    // The listing of a run goes to the viewer, which it shows only when a line was written.
    suite_.stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
    // On -1 the method ends without chiudi_dispositivo. Past this point there must be no return
    // before that call, or the device would stay open.
    if (Init_Dispositivo(suite_.stampa, 0) == -1)
        return;
    {
        // The block destroys the scan and the wait cursor before the record is written and the
        // closing dialog appears. The scan works on stato itself: the last date and number, the
        // counters and interrotta, all read below, are its results.
        CursoreAttesa attesa;
        ScansionePrimaNota scansione(contestoHost(contesto_), file, stato);
        scansione.Esamina_CG_PRINOTAT();
    }
    txParTra_[ParametriTrasferimento::kUltimaData]->setText(
        stato.caselle[ParametriTrasferimento::kUltimaData]);
    txParTra_[ParametriTrasferimento::kUltimoNumero]->setText(
        stato.caselle[ParametriTrasferimento::kUltimoNumero]);
    // A trial run, or one that transferred nothing, leaves the record alone. A stopped run that
    // had transferred something still records its last operation, since interrotta is tested only
    // further down.
    if (!stato.Elab_Prova && stato.trasferite > 0) {
        // Boxes 2 and 3 are also fields 2 and 3, so the box constants index the record array
        // directly. Writing copia_ keeps the other fields as last read or saved, whatever the
        // boxes show.
        copia_[ParametriTrasferimento::kUltimaData] =
            stato.caselle[ParametriTrasferimento::kUltimaData];
        copia_[ParametriTrasferimento::kUltimoNumero] =
            stato.caselle[ParametriTrasferimento::kUltimoNumero];
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        riporta(suite,
                Fallimento::seErrore(kRoutineScriveExport,
                                     Scrive_su_XX_PAR_EXPORT(suite.azienda, 1, codRec_, copia_)));
    }
    chiudi_dispositivo(suite_.stampa);
    QApplication::beep();
    // A stopped run has told its failure.
    if (stato.interrotta)
        return;
    QString fine = stato.trasferite > 0
                       ? QStringLiteral("Elaborazione terminata con successo")
                       : QStringLiteral("Non sono state individuate operazioni da esportare");
    if (stato.giaTrasferite > 0)
        fine += kACapo + QStringLiteral("Registrazioni già trasferite da un'altra postazione n. ") +
                QString::number(stato.giaTrasferite);
    suite_.dialoghi.informazione(fine + ConsegnaFile::rigaConsegnati(stato.fileConsegnati));
}

// Opens Tab_Expo on a copy of this window's opening data, with the mode set to "00" and the menu
// variant to 0. The general parameters are read again afterwards, whether or not anything changed
// there, and only a failed reading shows a message.
void Expo_Dat::Cmd_Tabell_Click() {
    {
        const auto guardia = regole_.guardia();
        Apertura apertura = contesto_.apertura();
        apertura.Tipo_Lavoro = kLavoroTrasferimentoCoge;
        apertura.Variante_Menu = 0;
        contesto_.finestre().apriModale(kFinestraTab_Expo, apertura, this);
    }
    if (const auto errore =
            leggi_Parametri_Generali(suite_.parametri, suite_.fileImpostazioni, suite_.cassaforte))
        suite_.dialoghi.messaggio(errore->testo(), Dialoghi::kTitoloPredefinito,
                                  Dialoghi::Icona::Nessuna);
}
