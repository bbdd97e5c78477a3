/*
 * Builds the window that searches a depot's orders over a period, lets the user toggle their marks
 * and exports the marked ones. The parameter boxes live in cornice_ and are read again for each
 * search and each export, so an edit counts at once. The search fills modello_, a click changes
 * one line in it, and the export works on a copy of its lines. The period is kept twice: as shown
 * in the two date boxes, and as yyyymmdd in dataInizio_ and dataFine_, which are what the search
 * uses.
 */
#include "exchange/orders_export/Q_ExpIMP.h"

#include "core/ConsegnaFile.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "exchange/CorniceImport.h"
#include "exchange/orders_export/ParametriExportOrdini.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/RiportoFallimenti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The entries of caselle follow the box numbers from 1, and the rest of the window relies on it:
// casella(8) is the depot, casella(9) the search type, casella(10) the extension. Inserting or
// moving an entry shifts all of these, and the checks and the export with them. Box 1 has no entry
// in posti, which places boxes 2 to 10. The object is static because it is handed out by reference
// and must outlive the call.
const CorniceParametriOrdini::Differenze& differenzeQ_ExpIMP() {
    static const CorniceParametriOrdini::Differenze d{
        .record = kRecordExportOrdini,
        .controlla = controllaExportOrdini,
        .caselle =
            {
                {30, QString(), QString()},
                {30, QStringLiteral("Prefisso Nome File Testate Merce"),
                 QStringLiteral("Es. Tovak_Testate_")},
                {30, QStringLiteral("Prefisso Nome File Righe Merce"),
                 QStringLiteral("Es. Tovak_Righe_")},
                {30, QStringLiteral("Path Archivi Destinazione"),
                 QStringLiteral("Indicate la cartella di destinazione dei file generati dalla "
                                "procedura. Es. C:\\EXPORT\\)")},
                {10, QStringLiteral("Tipo Documento da Esportare"),
                 QStringLiteral("codice del tipo documento da esportare (normalmente 30)")},
                {2, QStringLiteral("Codice Tracciato"),
                 QStringLiteral("Codice del tracciato: <00>=Feskoia <01>=Tovak"), true},
                {15, QStringLiteral("Codice Committente"),
                 QStringLiteral("Codice del Committente assegnato dal Destinatario della Merce")},
                {3, QStringLiteral("Deposito"),
                 QStringLiteral("Codice del deposito di lavoro predefinito"), true},
                {1, QStringLiteral("Tipo Ricerca"),
                 QStringLiteral("<0>=Per Data Ordine <1>=Per Data Evasione"), true},
                {4, QStringLiteral("Estenzione dei file generati"),
                 QStringLiteral("estenzione dei file generati (es. <.dat> o <.txt>)")},
            },
        .titoloScelta = QStringLiteral("Tipo Esportazione"),
        .versione = QStringLiteral("Ver. 01/2011"),
        .aiutoVaria = QStringLiteral("Attiva la maschera dei parametri per l'esportazione dei DDT"),
        .titoloParametri = QStringLiteral("Parametri definizione Destinazione dati"),
        .posti = {{4, 0, 0, 5},
                  {2, 1, 0, 5},
                  {3, 2, 0, 5},
                  {5, 3, 0},
                  {6, 3, 2},
                  {8, 3, 4},
                  {7, 4, 0},
                  {9, 4, 2},
                  {10, 5, 0}},
        .rigaSalva = 5,
    };
    return d;
}

// The text is stored ready in the line, mark included, so whoever changes a mark must rewrite
// testo too, as marcaLinea does. The second argument is not needed here.
QString lineaQ_ExpIMP(const LineaOrdine& linea, int) {
    return linea.testo;
}

} // namespace

Q_ExpIMP::Q_ExpIMP(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraQ_ExpIMP, .titolo = kTitoloQ_ExpIMP}, parent),
      cornice_(*this, contesto_, regole_, differenzeQ_ExpIMP()) {
    // Called in the body because building and loading use cornice_ and regole_, which exist only
    // once the members are initialised.
    costruisciECarica();
}

void Q_ExpIMP::costruisci() {
    // Made before the layouts because it is handed to disponiElenco at the end, and the search
    // writes its progress into it.
    pannello_ = etichettaNominata(QStringLiteral("Pannello"));
    cornice_.creaCaselle();

    auto* principale = new QVBoxLayout(this);
    cornice_.disponi(principale);

    auto* ricerca = new QGroupBox(QStringLiteral("Ricerca Ordini da Deposito"));
    auto* gRic = new QGridLayout(ricerca);
    deposito_ = new QComboBox;
    deposito_->setObjectName(QStringLiteral("Deposito_Sel"));
    gRic->addWidget(new QLabel(QStringLiteral("Deposito")), 0, 0);
    gRic->addWidget(deposito_, 0, 1, 1, 3);
    // Both date boxes are made alike here; what differs is the rule each one gets below.
    const auto data = [](const char* nome) {
        auto* c = new CampoData;
        c->setObjectName(QString::fromLatin1(nome));
        c->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(c);
        return c;
    };
    tData_ = data("TData");
    tDataF_ = data("TDataF");
    lbDataInizio_ = etichettaNominata(QStringLiteral("Lb_Data_1"), QStringLiteral("Da Data Ord."));
    lbDataFine_ = etichettaNominata(QStringLiteral("Lb_Data_2"), QStringLiteral("A  Data Ord."));
    gRic->addWidget(lbDataInizio_, 1, 0);
    gRic->addWidget(tData_, 1, 1);
    gRic->addWidget(lbDataFine_, 1, 2);
    gRic->addWidget(tDataF_, 1, 3);
    // The rule turns the typed date into yyyymmdd. When it yields no date, dataInizio_ keeps its
    // previous value, so the text shown and the date searched can differ until a valid date is
    // entered.
    regole_.aggiungi(tData_, [this] {
        const auto u = CorniceImport::uscitaDataIniziale(tData_->testoData(), QDate::currentDate());
        if (u.aaaammgg)
            dataInizio_ = *u.aaaammgg;
        return u.esito;
    });
    // The final date is judged together with the initial one, so this rule also receives the first
    // box's text and dataInizio_.
    regole_.aggiungi(tDataF_, [this] {
        const auto u = CorniceImport::uscitaDataFinale(tDataF_->testoData(), tData_->testoData(),
                                                       dataInizio_, QDate::currentDate());
        if (u.aaaammgg)
            dataFine_ = *u.aaaammgg;
        return u.esito;
    });
    giaEsportati_ = casellaSpunta(QStringLiteral("Gia_exportati"),
                                  QStringLiteral("Ricerca Anche i Documenti già Esportati"));
    gRic->addWidget(giaEsportati_, 2, 0, 1, 2);
    ricerca_ = pulsante(QStringLiteral("Ricerca_DDT"), QStringLiteral("&Ricerca Documenti"));
    connect(ricerca_, &QPushButton::clicked, this, &Q_ExpIMP::Ricerca_DDT_Click);
    gRic->addWidget(ricerca_, 2, 3);
    principale->addWidget(ricerca);

    modello_ = new ModelloRighe<LineaOrdine>(lineaQ_ExpIMP, this);
    auto* esporta = pulsante(QStringLiteral("Cmd_Export"), QStringLiteral("&Esporta"));
    connect(esporta, &QPushButton::clicked, this, &Q_ExpIMP::Cmd_Export_Click);
    const auto blocco =
        cornice_.disponiElenco(principale,
                               {.nomeIntestazione = QStringLiteral("Lb_ListaIMP"),
                                .intestazione = kIntestazioneListaOrdini,
                                .nomeLista = QStringLiteral("ListaIMP"),
                                .modello = modello_,
                                .scelta = [this](int riga) { ListaIMP_Click(riga); },
                                .pulsante = esporta},
                               pannello_);
    listaImp_ = blocco.lista;
    ultimaRiga_ = blocco.ultimaRiga;
}

// The parameters must be read first: the depot list looks at box 8 and the date labels at box 9.
// If they cannot be read, caricata_ goes false and nothing else is loaded. The interrupted run is
// dealt with last, when the window is already filled.
void Q_ExpIMP::Form_Load() {
    if (!cornice_.leggi(predefinitoExportOrdini(), QStringLiteral("Form_Load_su Q_ExpIMP"))) {
        caricata_ = false;
        return;
    }
    Leggi_Lista_MG_DEPOSITI();
    // The period starts as January 1st to today: opened on 15/03/2011 it gives "20110101" and
    // "20110315". The yyyymmdd copies are set here by hand, so that a search works even if the
    // user never touches the date boxes.
    const QDate oggi = QDate::currentDate();
    const QDate inizio(oggi.year(), 1, 1);
    tData_->setText(ggmmaaaaDellaData(inizio));
    tDataF_->setText(ggmmaaaaDellaData(oggi));
    dataInizio_ = aaaammggDellaData(inizio);
    dataFine_ = aaaammggDellaData(oggi);
    // A search type above 0 goes by fulfilment date, so the labels change from "Ord." to "Eva.".
    // This is decided only at loading; editing box 9 later leaves the labels as they are.
    if (ConversioniNumeriche::numeroIniziale(cornice_.casella(9)->text()) > 0) {
        lbDataInizio_->setText(QStringLiteral("Da Data Eva."));
        lbDataFine_->setText(QStringLiteral("A  Data Eva."));
    }
    ultimaRiga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
    recuperaCorsaInterrotta();
}

// What an export killed meanwhile left in its folder, put right and told as the window opens.
void Q_ExpIMP::recuperaCorsaInterrotta() {
    const auto recupero = ConsegnaFile::recupera(contestoHost(contesto_).azienda,
                                                 kEsportazioneOrdini, kVociExportOrdini);
    // A failure takes precedence over a notice, and when there is neither the window opens without
    // a message.
    if (recupero.fallimento)
        riporta(suite_.dialoghi, *recupero.fallimento);
    else if (recupero.avviso)
        informa(*recupero.avviso);
}

void Q_ExpIMP::Leggi_Lista_MG_DEPOSITI() {
    const ContestoHost host = contestoHost(contesto_);
    const auto depositi = depositiDiMagazzino(host);
    // Clearing and refilling the combo box would otherwise emit a change of selection for each
    // step.
    const QSignalBlocker blocco(deposito_);
    deposito_->clear();
    if (depositi.errore()) {
        riporta(host, depositi.fallimento);
        return;
    }
    // The first depot is chosen when none equals box 8. The comparison is exact, so a code typed
    // with extra spaces does not match.
    int scelto = 0;
    for (const DepositoMagazzino& d : depositi.valore) {
        if (d.codice == cornice_.casella(8)->text())
            scelto = deposito_->count();
        // The code must come first in the text, because the search takes it back from there.
        deposito_->addItem(d.codice + QStringLiteral(" - ") + d.descrizione);
    }
    if (deposito_->count() > 0)
        deposito_->setCurrentIndex(scelto);
}

// Index n holds box n and index 0 stays empty, as campo(n) expects. The texts are copied
// untrimmed; campo trims them on reading.
ParametriExportOrdini Q_ExpIMP::parametriDelleCaselle() const {
    ParametriExportOrdini p;
    for (int n = 1; n <= 10; ++n)
        p.campi[std::size_t(n)] = cornice_.casella(n)->text();
    return p;
}

void Q_ExpIMP::Ricerca_DDT_Click() {
    const auto guardia = regole_.guardia();
    // The old lines go before any check, so a refused or empty search cannot leave orders of an
    // earlier period ready for export.
    modello_->imposta({}, 77);
    const auto valida = [](const QString& data) {
        return !data.isEmpty() && ConversioniNumeriche::numeroIniziale(data) != 0;
    };
    if (!valida(dataInizio_) || !valida(dataFine_)) {
        QApplication::beep();
        informa(QStringLiteral("Il Periodo e' obbligatorio"));
        tData_->setFocus();
        return;
    }
    // Comparing the strings gives date order because both are yyyymmdd: "20110401" comes after
    // "20110315". Equal dates pass, for a period of one day.
    if (dataInizio_ > dataFine_) {
        QApplication::beep();
        informa(QStringLiteral("La Data Finale deve essere maggiore della data Iniziale"));
        tDataF_->setFocus();
        return;
    }
    RicercaOrdini ricerca;
    ricerca.inizio = dataInizio_;
    ricerca.fine = dataFine_;
    // Cuts the code from the item text, "001" from "001 - Sede". This holds for codes of three
    // characters; with no depot listed the result is empty.
    ricerca.deposito = deposito_->currentText().left(3);
    ricerca.ancheEsportati = giaEsportati_->isChecked();
    const ContestoHost host = contestoHost(contesto_);
    // Declared outside the block so that the wait cursor ends with the reading, before a message
    // is shown, while the result remains usable.
    Lettura<QList<LineaOrdine>> trovati;
    {
        const CursoreAttesa attesa;
        trovati = Leggi_MOV_ORDINI(host, parametriDelleCaselle(), ricerca,
                                   [this](const QString& testo) { pannello_->setText(testo); });
    }
    if (trovati.errore())
        riporta(host, trovati.fallimento);
    pannello_->clear();
    if (trovati.valore.isEmpty()) {
        informa(QStringLiteral("Non Ci Sono Impegni da trattare per il periodo selezionato"));
        tDataF_->setFocus();
        return;
    }
    // Holds back the view's own signals while the first row becomes current. The list is not empty
    // here, so row 0 exists.
    const QSignalBlocker blocco(listaImp_);
    modello_->imposta(trovati.valore, 77);
    listaImp_->setCurrentIndex(modello_->index(0));
    ricerca_->setFocus();
}

void Q_ExpIMP::ListaIMP_Click(int riga) {
    // A row outside the model is ignored, which covers -1 and a list already emptied.
    if (riga < 0 || riga >= modello_->rowCount())
        return;
    // Goes through modifica so that the model itself changes its line; marcaLinea updates flag and
    // text together. A second click restores the mark.
    modello_->modifica(riga, [](LineaOrdine& l) { marcaLinea(l, !l.marcata); });
    ricerca_->setFocus();
}

void Q_ExpIMP::Cmd_Export_Click() {
    const auto guardia = regole_.guardia();
    // The run gets its own copy of the lines, marked or not, and leaves the model untouched.
    QList<LineaOrdine> linee;
    for (int i = 0; i < modello_->rowCount(); ++i)
        linee.append(modello_->riga(i));
    ParametriExportOrdini p = parametriDelleCaselle();
    // Also true for an empty list. The export is called all the same, and this only decides where
    // the focus goes and that the list is kept.
    const bool nessunaMarcata =
        std::none_of(linee.cbegin(), linee.cend(), [](const LineaOrdine& l) { return l.marcata; });
    EsitoExportOrdini esito;
    {
        const CursoreAttesa attesa;
        esito = esportaOrdini(contestoHost(contesto_), p, linee, windowTitle());
    }
    // esportaOrdini may have filled p's empty extension with ".dat"; the box then shows the value
    // used. It comes before the return below, so it also happens when no line is marked. A box
    // already filled is never overwritten.
    if (cornice_.casella(10)->text().trimmed().isEmpty() && !p.campi[10].isEmpty())
        cornice_.casella(10)->setText(p.campi[10]);
    if (nessunaMarcata) {
        listaImp_->setFocus();
        return;
    }
    // A run that stopped keeps its lines and marks in the list, so the user can try again without
    // a new search.
    if (esito.eseguito)
        modello_->imposta({}, 77);
    ricerca_->setFocus();
}

void Q_ExpIMP::informa(const QString& testo) {
    suite_.dialoghi.informazione(testo, windowTitle());
}
