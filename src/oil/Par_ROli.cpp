/*
 * Builds and runs the window that edits the oil register parameters held in record kRecordOlio.
 * Form_Load reads the record into vettore_ and Carica_Cod_Doc spreads it over the boxes;
 * parametriDellaFinestra collects them again and salvaAllaChiusura stores them through
 * salvaParametriOlioFinestra. The boxes live in arrays whose positions carry the meaning, so
 * loading, layout and collecting must agree on the same order. Rules registered in regole_ check
 * single boxes, while the lower buttons start code updates, subject imports and the telematic
 * progressives window.
 */
#include "oil/Par_ROli.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/Manuali.h"
#include "core/StatoSuite.h"
#include "hostdb/CodiciIstat.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/GruppiMerceologici.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "oil/DateParametri.h"
#include "oil/LogicaParROli.h"
#include "oil/RecordOlio.h"
#include "oil/TestiMessaggiOlio.h"
#include "oil/telematic/Q_OlPaEx.h"
#include "oil/telematic/SoggettiSian.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kTitoloParROli =
    QStringLiteral("Parametri per la Gestione del Registro di Carico/Scarico Olio con q/lutem");
const QString kAvvertenza = QStringLiteral("Avvertenza");
// campo_07 is handled as 30 characters: a blank one is filled to this length, and its last
// character marks a record saved from this window.
constexpr int kLunghezzaCampo07 = 30;

// Name and caption of one check box; the name becomes the widget's object name.
struct Opzione {
    const char* nome;
    const char* didascalia;
};
// The flags of campo_07, by position.
constexpr std::array<Opzione, 9> kFlagCampo07{{
    {"Stampa_Tutti_I_Depositi", "Stampa Unica per tutti i Depositi"},
    {"Somma_Per_Origine", "Raggruppa i Depositi per Tipologia Olio"},
    {"Stampa_Riga", "Stampa Riga di Stacco fra Operazioni"},
    {"St_Int_Reg", "Stampa Intestazione e Num.ne Fogli su Stampa Definitiva"},
    {"Vis_in_Kg", "Visualizza le Quantità dei Contenitori in Kg"},
    {"Vis_Lot_su_Cap", "Visualizza ultimo lotto sui Contenitori"},
    {"St_Dop_Igt", "Stampa i Movimenti dell'Olio DOP/IGP su Registro"},
    {"Sca_Diba", "Scarica Articoli da Distinta Base su Confezionamento"},
    {"Attiva_Stampa_Doc", "Stampa Documenti da Operazioni di Carico/Scarico"},
}};
// Flags shown in the register's print frame; the others stand in "Altri Parametri".
constexpr std::array<bool, 9> kOpzioneDiStampa{true,  true, true,  true, false,
                                               false, true, false, false};

} // namespace

// The list opener is moved on to the base class, so apriLista must not be used after the
// initialiser.
Par_ROli::Par_ROli(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraParametriRegistro(contesto, {.nome = kFinestraPar_ROli, .titolo = kTitoloParROli},
                                std::move(apriLista), parent) {
    costruisciECarica();
}

// Creates the boxes and their rules but places none of them; costruisci does that afterwards.
// codDoc_ holds the document type codes and, at kIntervallo and kDensita, two numeric boxes that
// have no description label.
void Par_ROli::creaCaselle() {
    for (int k = 0; k < kTipiDocumento; ++k) {
        const auto i = static_cast<size_t>(k);
        desDoc_[i] = descrizioneTipoDocumento(k);
        codDoc_[i] = codiceTipoDocumento(k, 3, false, QString(), desDoc_[i]);
        // k is captured by value, so each rule keeps its own index after the loop has moved on.
        regole_.aggiungi(codDoc_[i], [this, k] { return uscitaTipoDocumento(k); });
    }
    codDoc_[kIntervallo] = casellaParametro(nomeConIndice("Cod_Doc", kIntervallo), 6,
                                            TipoCampo::DecimaleConVirgola, false);
    // The rule returns the corrected text under the box's object name instead of setting it
    // directly. With "5000" the text stays and the warning is given; with "-1" the text becomes
    // "00000" without a message.
    regole_.aggiungi(codDoc_[kIntervallo], [this] {
        bool avviso = false;
        EsitoRegola e;
        e.valori.insert(codDoc_[kIntervallo]->objectName(),
                        intervalloContenitori(codDoc_[kIntervallo]->text(), avviso));
        if (avviso)
            e.messaggio = QStringLiteral(
                "Si Sconsigliano Tempi di aggiornamento inferiore a <10000 millisecondi>.");
        return e;
    });
    codDoc_[kDensita] = casellaParametro(nomeConIndice("Cod_Doc", kDensita), 5,
                                         TipoCampo::DecimaleConVirgola, false);
    // An unusable density is replaced by the default with no message.
    regole_.aggiungi(codDoc_[kDensita], [this] {
        EsitoRegola e;
        e.valori.insert(codDoc_[kDensita]->objectName(),
                        densitaOlioValida(codDoc_[kDensita]->text()));
        return e;
    });
    for (int k = 0; k < kGruppi; ++k) {
        const auto i = static_cast<size_t>(k);
        gruppoM_[i] = casellaParametro(nomeConIndice("Gruppo_M", k), 3, TipoCampo::Testo, false);
        regole_.aggiungi(gruppoM_[i], [this, k] { return uscitaGruppo(k); });
        // Box 0 looks up groups, boxes 1 to 4 subgroups. The chosen line is reduced to its code
        // before it enters the box.
        elencoF6(
            gruppoM_[i], k == 0 ? kListaGruppi : kListaSottogruppi,
            [this, i](const QString& linea) { gruppoM_[i]->setText(codiceDaLinea(linea)); },
            [this, k](RichiestaLista& r) {
                // The group is read when this function runs, not when the window is built, so the
                // subgroup filter follows the group then in the box. Box 0 sets no filter.
                if (k > 0)
                    r.Filtro_Lista = gruppoM_[0]->text();
            });
    }
    dtUltAggPro_ = new CampoData;
    dtUltAggPro_->setObjectName(QStringLiteral("Dt_Ult_Agg_Pro"));
    // dataParametri is applied here and again in salvaAllaChiusura, so the comparison with
    // dataCaricata_ uses the same form of the date.
    regole_.aggiungi(dtUltAggPro_, [this] {
        EsitoRegola e;
        e.valori.insert(dtUltAggPro_->objectName(), dataParametri(dtUltAggPro_->testoData()));
        return e;
    });
    // Position p in opzioni_ is position p in kFlagCampo07; loading and collecting rely on that
    // order.
    for (size_t p = 0; p < kFlagCampo07.size(); ++p)
        opzioni_[p] = casellaSpunta(QString::fromLatin1(kFlagCampo07[p].nome),
                                    QString::fromUtf8(kFlagCampo07[p].didascalia));
    codProduttore_ =
        casellaParametro(QStringLiteral("Cod_Produttore"), 30, TipoCampo::Testo, false);
}

// The boxes must exist before they are placed, so creaCaselle comes first. Document types and
// groups fill their frames by index, check boxes according to kOpzioneDiStampa.
void Par_ROli::costruisci() {
    creaCaselle();
    const auto cornice = [](const QString& titolo) {
        auto* g = new QGroupBox(titolo);
        // Constructing the grid with the frame as parent installs it as the frame's layout, which
        // is what makes the cast in griglia valid.
        new QGridLayout(g);
        return g;
    };
    const auto griglia = [](QGroupBox* g) {
        return static_cast<QGridLayout*>(g->layout());
    };

    auto* perdite = cornice(QStringLiteral("Tipi Documenti Utilizzati x Perdite/Cali di Lavoraz."));
    auto* diba = cornice(QStringLiteral("Tipi Documenti per Scarichi da Diba di Q/"));
    auto* esclusi = cornice(QStringLiteral("Tipi Documenti Esclusi dal flusso UPLOAD"));
    for (int k = 0; k < kTipiDocumento; ++k) {
        QGroupBox* g = k < 4 ? perdite : k < 6 ? diba : esclusi;
        // Turns the running index into a row of its frame: k = 3 is row 3 of the first, k = 5 is
        // row 1 of the second, k = 6 is row 0 of the third. Box 6 shares the third frame but is
        // stored as tipoSaldiIniziali, not among tipiEsclusiUpload.
        const int riga = k < 4 ? k : k < 6 ? k - 4 : k - 6;
        griglia(g)->addWidget(codDoc_[static_cast<size_t>(k)], riga, 0);
        griglia(g)->addWidget(desDoc_[static_cast<size_t>(k)], riga, 1);
    }
    auto* articoli = cornice(QStringLiteral("Parametri di Identificazione degli Articoli"));
    // Captions follow the order of gruppoM_: group, bulk oils, packaged oils, olives, pomace.
    const std::array<const char*, kGruppi> didascalieGruppi{
        "Gruppo Merceologivo Articoli per la tracciabilità Olio",
        "Sotto Gruppo che identifica gli Oli Sfusi",
        "Sotto Gruppo che identifica gli Oli Confezionati", "Sotto Gruppo che identifica le Olive",
        "Sotto Gruppo che identifica la Sansa "};
    for (int k = 0; k < kGruppi; ++k) {
        griglia(articoli)->addWidget(
            new QLabel(QString::fromUtf8(didascalieGruppi[static_cast<size_t>(k)])), k, 0);
        griglia(articoli)->addWidget(gruppoM_[static_cast<size_t>(k)], k, 1);
    }
    auto* stampa = cornice(QStringLiteral("Parametri per la Stampa del registro"));
    auto* altri = cornice(QStringLiteral("Altri Parametri di Gestione"));
    int rigaStampa = 0;
    int rigaAltri = 0;
    // Each frame counts its own rows, so the check boxes leave no gaps. Five go to the print
    // frame, rows 0 to 4, and four to the other, rows 0 to 3.
    for (size_t p = 0; p < kFlagCampo07.size(); ++p) {
        if (kOpzioneDiStampa[p])
            griglia(stampa)->addWidget(opzioni_[p], rigaStampa++, 0, 1, 2);
        else
            griglia(altri)->addWidget(opzioni_[p], rigaAltri++, 0, 1, 2);
    }
    // The counter now stands at the first free row, 5, so the producer code goes below the check
    // boxes.
    griglia(stampa)->addWidget(new QLabel(QStringLiteral("Codice Alfan. Produttore")), rigaStampa,
                               0);
    griglia(stampa)->addWidget(codProduttore_, rigaStampa, 1);
    const std::array<std::pair<const char*, QWidget*>, 3> altriCampi{
        {{"Data Ultimo aggiorn.to Progressivi su Contenitori", dtUltAggPro_},
         {"Millisecondi del timer di agg.to  livelli sui Contenitori ", codDoc_[kIntervallo]},
         {"Fattore di Conversione (default :1 litro = 0.916 kg)", codDoc_[kDensita]}}};
    for (const auto& [didascalia, campo] : altriCampi) {
        griglia(altri)->addWidget(new QLabel(QString::fromUtf8(didascalia)), rigaAltri, 0);
        // The row advances only here, after the caption has used it, which keeps caption and box
        // side by side in rows 4 to 6.
        griglia(altri)->addWidget(campo, rigaAltri++, 1);
    }

    auto* corpo = new QGridLayout;
    corpo->addWidget(perdite, 0, 0);
    corpo->addWidget(diba, 1, 0);
    corpo->addWidget(esclusi, 2, 0);
    corpo->addWidget(articoli, 0, 1);
    corpo->addWidget(stampa, 1, 1);
    corpo->addWidget(altri, 2, 1);
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(corpo);
    costruisciPulsanti(*principale);
}

// Creates and connects the buttons, then adds them under the frames, with the progress label
// pannello_ last. The object names matter: Cmd_Sogg_Click finds "CMD_Stati" by its name.
void Par_ROli::costruisciPulsanti(QVBoxLayout& principale) {
    auto* ok = pulsanteOk();
    auto* predefiniti =
        pulsante(QStringLiteral("Cmd_Cau_Mag"), QStringLiteral("&Parametri  di Default "));
    // Carica_Par_Default changes the codes alone, so the descriptions are read again afterwards.
    // The guard needs a name to last until the lambda ends; an unnamed one would be destroyed at
    // once.
    connect(predefiniti, &QPushButton::clicked, this, [this] {
        Carica_Par_Default();
        const auto guardia = regole_.guardia();
        Leggi_Des_Tipi_Doc();
    });
    auto* help = pulsante(QStringLiteral("Help"), QStringLiteral("?"));
    connect(help, &QPushButton::clicked, this,
            [this] { Leggi_Manuale(suite_, QStringLiteral("Par_ROli.pdf")); });
    auto* istat = pulsante(QStringLiteral("CMD_Istat"), QStringLiteral("&Aggiorna Codici ISTAT"));
    connect(istat, &QPushButton::clicked, this, &Par_ROli::CMD_Istat_Click);
    auto* soggetti =
        pulsante(QStringLiteral("Cmd_Sogg"), QStringLiteral("&Aggiorna Cod. Soggetti"));
    connect(soggetti, &QPushButton::clicked, this, &Par_ROli::Cmd_Sogg_Click);
    auto* stati = pulsante(QStringLiteral("CMD_Stati"), QStringLiteral("&Aggiorna Codici Stati"));
    connect(stati, &QPushButton::clicked, this, &Par_ROli::CMD_Stati_Click);
    auto* verifica = pulsante(QStringLiteral("Cmd_VerPI"), QStringLiteral("&Verifica"));
    connect(verifica, &QPushButton::clicked, this, &Par_ROli::Cmd_VerPI_Click);
    auto* progressivi =
        pulsante(QStringLiteral("Cmd_Par"), QStringLiteral("&Progressivi Invii Telematici"));
    connect(progressivi, &QPushButton::clicked, this, &Par_ROli::Cmd_Par_Click);
    pannello_ = etichettaNominata(QStringLiteral("pannello"));

    auto* sian = new QHBoxLayout;
    for (QPushButton* p : {istat, soggetti, stati, verifica, progressivi})
        sian->addWidget(p);
    auto* basso = new QHBoxLayout;
    basso->addWidget(help);
    basso->addWidget(predefiniti);
    basso->addStretch(1);
    basso->addWidget(ok);
    principale.addLayout(sian);
    principale.addLayout(basso);
    principale.addWidget(pannello_);
}

// Reads the record, creating it when needed, and fills the window. After a failure caricata_ is
// false and the boxes are left unfilled.
void Par_ROli::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    QString densita;
    const auto fallimento = leggiOCreaRecordOlio(suite, vettore_, densita);
    caricata_ = !fallimento;
    if (!caricata_) {
        riporta(suite, *fallimento);
        return;
    }
    Carica_Cod_Doc();
    // Character 30 is "1" once the parameters have been saved from this window; an empty or
    // shorter text yields no "1" either, so the question is asked. It must follow Carica_Cod_Doc,
    // which would otherwise overwrite the recommended codes with the stored ones.
    if (vettore_[6].mid(kLunghezzaCampo07 - 1, 1) != QStringLiteral("1") &&
        suite_.dialoghi.domanda(QStringLiteral("Non Esistono Parametri Predefiniti. Vuoi "
                                               "Caricare quelli Consigliati dalla Procedura ?"),
                                QStringLiteral("Documenti esclusi dalla Stampa")))
        Carica_Par_Default();
}

// Spreads vettore_ over the boxes and renews dataCaricata_, the reference for deciding whether the
// date was changed. Cmd_Par_Click uses it again after a fresh read, so it must also work on boxes
// already filled.
void Par_ROli::Carica_Cod_Doc() {
    const ParametriOlio p = ParametriOlio::decodifica(vettore_);
    // Positions 0 to 3 are losses, 4 and 5 bill-of-material unloads, 6 opening balances, 7 to 11
    // upload exclusions. parametriDellaFinestra reads them back by the same numbers; a change here
    // needs the same change there.
    const std::array<QString, kTipiDocumento> tipi{
        p.tipiPerdite[0],       p.tipiPerdite[1],         p.tipiPerdite[2],
        p.tipiPerdite[3],       p.tipiScaricoDistinta[0], p.tipiScaricoDistinta[1],
        p.tipoSaldiIniziali,    p.tipiEsclusiUpload[0],   p.tipiEsclusiUpload[1],
        p.tipiEsclusiUpload[2], p.tipiEsclusiUpload[3],   p.tipiEsclusiUpload[4]};
    for (size_t k = 0; k < tipi.size(); ++k) {
        codDoc_[k]->setText(tipi[k]);
        // Cleared along with the new code so that no description of the previous code stays beside
        // it.
        desDoc_[k]->clear();
    }
    Leggi_Des_Tipi_Doc();
    const std::array<QString, kGruppi> gruppi{p.gruppoOlio, p.sottogruppoSfusi,
                                              p.sottogruppoConfezionati, p.sottogruppoOlive,
                                              p.sottogruppoSansa};
    for (size_t k = 0; k < gruppi.size(); ++k)
        gruppoM_[k]->setText(gruppi[k]);
    // The date is the first ten characters of campo_04. A blank one becomes kDataZero, and that
    // same text goes into the box and into dataCaricata_, so an untouched box does not count as
    // changed.
    const QString data = vettore_[3].left(10);
    dataCaricata_ = data.trimmed().isEmpty() ? kDataZero : data;
    dtUltAggPro_->setText(dataCaricata_);
    codDoc_[kDensita]->setText(p.densita);
    // The density just read is also published to the parameters shared between windows.
    contesto_.parametriCondivisi().Densita_Olio = p.densita;
    // A blank campo_07 is replaced in memory by thirty zeros, and the check boxes and the interval
    // box stay as they are. The stored record is not touched here.
    if (vettore_[6].isEmpty()) {
        vettore_[6] = QString(kLunghezzaCampo07, u'0');
    } else {
        // Same order as kFlagCampo07 and as the pointer list in parametriDellaFinestra; exchanging
        // two entries in one place would store one option under another's flag.
        const std::array<bool, kOpzioni> flag{p.stampaUnicaDepositi, p.raggruppaDepositiPerOrigine,
                                              p.rigaDiStacco,        p.intestazioneSuDefinitiva,
                                              p.contenitoriInKg,     p.lottoSuContenitori,
                                              p.stampaDopIgp,        p.scaricaDistintaBase,
                                              p.stampaDocumenti};
        for (size_t k = 0; k < flag.size(); ++k)
            opzioni_[k]->setChecked(flag[k]);
        // Characters 24 to 29 hold the interval, just before the saved mark at character 30. The
        // raw text is shown, so leading zeros remain visible.
        codDoc_[kIntervallo]->setText(vettore_[6].mid(23, 6));
    }
    codProduttore_->setText(p.campo06.trimmed());
}

void Par_ROli::Leggi_Des_Tipi_Doc() {
    for (size_t k = 0; k < kTipiDocumento; ++k)
        leggiTipoDocumento(*codDoc_[k], *desDoc_[k]);
}

// Sets all twelve codes; positions with no recommendation are emptied, so a code typed there is
// lost.
void Par_ROli::Carica_Par_Default() {
    const auto& tipi = tipiDocumentoConsigliati();
    for (size_t k = 0; k < tipi.size(); ++k)
        codDoc_[k]->setText(tipi[k]);
}

// Looks the code up and returns the trimmed text. An empty code is allowed and just clears the
// description; an unknown one is emptied, with a message and the focus sent back to the box.
EsitoRegola Par_ROli::uscitaTipoDocumento(int indice) {
    QLineEdit* codice = codDoc_[static_cast<size_t>(indice)];
    QLabel* descrizione = desDoc_[static_cast<size_t>(indice)];
    EsitoRegola e;
    const QString testo = codice->text().trimmed();
    e.valori.insert(codice->objectName(), testo);
    if (testo.isEmpty()) {
        descrizione->clear();
        return e;
    }
    const auto tipo = Leggi_MG_TIPODOC(contestoHost(contesto_), 1, testo);
    // A failed read is handled before the not-found case, so a database error does not erase a
    // code that may well exist.
    if (tipo.errore()) {
        riporta(contestoHost(contesto_), tipo.fallimento);
        return e;
    }
    if (!tipo.trovato()) {
        descrizione->clear();
        e.valori.insert(codice->objectName(), QString());
        e.messaggio = QStringLiteral("Il Tipo documento Indicato non Esiste.");
        e.fuoco = codice->objectName();
        return e;
    }
    descrizione->setText(tipo.valore);
    return e;
}

// Box 0 is checked as a group, the others as subgroups of the group in box 0. Only kNonTrovato
// empties the box with a message; after a read failure the failure is reported and the code stays.
EsitoRegola Par_ROli::uscitaGruppo(int indice) {
    QLineEdit* campo = gruppoM_[static_cast<size_t>(indice)];
    EsitoRegola e;
    const QString testo = campo->text().trimmed();
    e.valori.insert(campo->objectName(), testo);
    if (testo.isEmpty())
        return e;
    const ContestoHost host = contestoHost(contesto_);
    QString descrizione;
    if (indice == 0) {
        const Lettura<QString> letto = Leggi_MG_GRUMERC(host, testo, kConDescrizione);
        if (letto.errore())
            riporta(host, letto.fallimento);
        descrizione = letto.valore;
        if (letto.esito == Esito::kNonTrovato) {
            e.valori.insert(campo->objectName(), QString());
            e.messaggio = QStringLiteral("Il gruppo indicato non esiste");
        }
        return e;
    }
    const QString gruppo = gruppoM_[0]->text().trimmed();
    // A subgroup means nothing without its group, so it is emptied without a lookup or a message.
    if (gruppo.isEmpty()) {
        e.valori.insert(campo->objectName(), QString());
        return e;
    }
    const Lettura<QString> letto = Leggi_MG_SGRUMERC(host, gruppo, testo, kConDescrizione);
    if (letto.errore())
        riporta(host, letto.fallimento);
    descrizione = letto.valore;
    if (letto.esito == Esito::kNonTrovato) {
        e.valori.insert(campo->objectName(), QString());
        e.messaggio = QStringLiteral("Il sottogruppo indicato non esiste");
    }
    return e;
}

// Checks the combination of options and closes the window; storing is left to salvaAllaChiusura.
void Par_ROli::CmdOK_Click() {
    // Takes flag positions counted from 1: flag(2) reads opzioni_[1].
    const auto flag = [this](int posizione) {
        return opzioni_[static_cast<size_t>(posizione - 1)]->isChecked();
    };
    // Grouping deposits needs the single print for all deposits. This check stops the closing and
    // sends the focus to the grouping option.
    if (flag(2) && !flag(1)) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("La scelta <Raggruppa i depositi per Categoria> è ammessa "
                                     "solo congiuntamente con la <Stampa unica per tutti i "
                                     "depositi>");
        e.fuoco = opzioni_[1]->objectName();
        regole_.applica(e);
        return;
    }
    // Only a warning: there is no return, so the window closes anyway. It appears when group, bulk
    // and packaged boxes are all empty; one filled box is enough to avoid it, and the olive and
    // pomace boxes are not considered.
    if (gruppoM_[0]->text().isEmpty() && gruppoM_[1]->text().isEmpty() &&
        gruppoM_[2]->text().isEmpty()) {
        EsitoRegola e;
        e.messaggio = QStringLiteral(
            "Attenzione, la compilazione della sezione <Parametri di Identificazione degli "
            "Articoli> è indispensabile per una corretta gestione delle Operazioni sugli Oli");
        regole_.applica(e);
    }
    close();
}

// Inverse of Carica_Cod_Doc: collects the boxes by position into a ParametriOlio. campo05 has no
// box and is left unset; salvaParametriOlioFinestra takes it from the stored record.
ParametriOlio Par_ROli::parametriDellaFinestra() const {
    ParametriOlio p;
    const auto tipo = [this](int k) {
        return codDoc_[static_cast<size_t>(k)]->text();
    };
    p.tipiPerdite = {tipo(0), tipo(1), tipo(2), tipo(3)};
    p.tipiScaricoDistinta = {tipo(4), tipo(5)};
    p.tipoSaldiIniziali = tipo(6);
    p.tipiEsclusiUpload = {tipo(7), tipo(8), tipo(9), tipo(10), tipo(11)};
    p.gruppoOlio = gruppoM_[0]->text();
    p.sottogruppoSfusi = gruppoM_[1]->text();
    p.sottogruppoConfezionati = gruppoM_[2]->text();
    p.sottogruppoOlive = gruppoM_[3]->text();
    p.sottogruppoSansa = gruppoM_[4]->text();
    // A text that is not a full date gives an invalid QDate. It matters only when the date counts
    // as changed, since otherwise the stored date takes its place.
    p.ultimoAggiornamentoContenitori =
        QDate::fromString(dtUltAggPro_->testoData(), QStringLiteral("dd/MM/yyyy"));
    p.densita = codDoc_[kDensita]->text();
    p.campo06 = codProduttore_->text();
    // Pointers to the members, in the order of kFlagCampo07, let one loop copy the check boxes.
    bool* flag[] = {&p.stampaUnicaDepositi, &p.raggruppaDepositiPerOrigine,
                    &p.rigaDiStacco,        &p.intestazioneSuDefinitiva,
                    &p.contenitoriInKg,     &p.lottoSuContenitori,
                    &p.stampaDopIgp,        &p.scaricaDistintaBase,
                    &p.stampaDocumenti};
    for (size_t k = 0; k < kFlagCampo07.size(); ++k)
        *flag[k] = opzioni_[k]->isChecked();
    // The box's leading number is cut to whole milliseconds, so "15000" becomes 15000.
    p.intervalloContenitoriMs = static_cast<int>(
        ConversioniNumeriche::numeroIniziale(codDoc_[kIntervallo]->text().trimmed()));
    p.salvatoDaiParametri = true;
    return p;
}

// Stores the window's values and returns true whether or not the save succeeded; a failure is
// reported and nothing more.
bool Par_ROli::salvaAllaChiusura() {
    const ParametriOlio p = parametriDellaFinestra();
    // Compared with the text loaded, not with the database: an unchanged box lets the save keep a
    // date stored by someone else in the meantime.
    const bool dataCambiata = dataParametri(dtUltAggPro_->testoData()) != dataCaricata_;
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto guardia = regole_.guardia();
    if (const auto fallimento = salvaParametriOlioFinestra(suite, p, dataCambiata))
        riporta(suite, *fallimento);
    else
        contesto_.parametriCondivisi().Densita_Olio = p.densita;
    return true;
}

void Par_ROli::mostraPannello(const QString& testo) {
    pannello_->setText(testo);
    // repaint draws at once; the long work that follows keeps the event loop from doing it, so the
    // text would otherwise appear too late.
    pannello_->repaint();
}

// Works in two steps: it updates the ISTAT codes under the waiting text, then marks the SIAN
// subjects and tells how many have a code different from their own. With a count of 0 no message
// appears.
void Par_ROli::CMD_Istat_Click() {
    mostraPannello(
        QStringLiteral("Aggiornato Località in corso - ***************ATTENDERE PREGO***********"));
    const auto guardia = regole_.guardia();
    Aggiorna_Codici_Istat(suite_);
    mostraPannello(QString());
    ConteggioSoggettiSian contati;
    {
        const CursoreAttesa attesa;
        contati = marcaSoggettiSian(contestoHost(contesto_));
    }
    if (contati.fallimento)
        riporta(suite_.dialoghi, *contati.fallimento);
    else if (contati.numero > 0)
        suite_.dialoghi.messaggio(QStringLiteral("Ci sono n. ") + contaNeiMessaggi(contati.numero) +
                                      QStringLiteral(" Anagrafiche con <Codice Soggetto SIAN> "
                                                     "diverso dal <Codice Anagrafica> di q/"),
                                  Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
}

// The panel text is emptied after the update, so it is visible only while the work is running.
void Par_ROli::CMD_Stati_Click() {
    mostraPannello(
        QStringLiteral("Aggiornato Nazioni in corso - ***************ATTENDERE PREGO***********"));
    const auto guardia = regole_.guardia();
    Aggiorna_Codici_Stati(suite_);
    mostraPannello(QString());
}

// Imports the subject codes from a CSV file, after a confirmation and the choice of the file.
void Par_ROli::Cmd_Sogg_Click() {
    const auto guardia = regole_.guardia();
    if (!suite_.dialoghi.domanda(QStringLiteral("Confermi l'Acquisizione del <Codice Soggetto> "
                                                "dal SIAN sulla tabella <anagrafiche> di q/?"),
                                 kAvvertenza)) {
        // A refusal moves the focus to the button for the country codes. If no widget has that
        // name the step is skipped silently, so renaming the button would lose it.
        if (auto* stati = findChild<QWidget*>(QStringLiteral("CMD_Stati")))
            stati->setFocus();
        return;
    }
    const AmbienteCodici ambiente = ambienteCodici(suite_);
    const QString file =
        suite_.dialoghi.apriFile(ambiente.cartellaLog, kFileSoggettiSian, QStringLiteral("*.csv"));
    // An empty name means the file choice was cancelled; nothing is imported.
    if (file.isEmpty())
        return;
    // Created only after both dialogs, so the wait cursor covers the import alone.
    const CursoreAttesa attesa;
    importaSoggettiSian(contestoHost(contesto_), file, ambiente.cartellaLog, windowTitle(),
                        [this](const QString& testo) { mostraPannello(testo); });
}

// Runs the alignment only after a confirmation. Unlike CMD_Istat_Click, it reports the count even
// when it is 0.
void Par_ROli::Cmd_VerPI_Click() {
    const auto guardia = regole_.guardia();
    if (!suite_.dialoghi.domanda(QStringLiteral("Confermi la rimozione della P.Iva "
                                                "<00000000000> sulle Anagrafiche Comuni dei "
                                                "clienti privati già trasmesse al SIAN ?"),
                                 kAvvertenza, Dialoghi::Risposta::No))
        return;
    ConteggioSoggettiSian allineate;
    {
        const CursoreAttesa attesa;
        allineate = allineaPartiteIvaSegnaposto(contestoHost(contesto_));
    }
    if (allineate.fallimento)
        riporta(suite_.dialoghi, *allineate.fallimento);
    else
        suite_.dialoghi.messaggio(QStringLiteral("Sono state allineate n. ") +
                                      contaNeiMessaggi(allineate.numero) +
                                      QStringLiteral(" Anagrafiche di q/"),
                                  Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna);
}

// Opens the progressives window and, once it is closed, reads the record again so that this window
// shows what is now stored. Values typed here but not yet saved give way to the stored ones.
void Par_ROli::Cmd_Par_Click() {
    {
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraQ_OlPaEx, Apertura{}, this);
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // Read into a local vector first: vettore_ is replaced only when the row was found, and
    // otherwise window and vector stay as they were.
    VettoreParametri letti{};
    QString densita;
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordOlio, letti, densita);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    if (!letto.trovato())
        return;
    vettore_ = letti;
    const auto guardia = regole_.guardia();
    Carica_Cod_Doc();
}
