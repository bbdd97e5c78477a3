/*
 * Window for the parameters of the temperature registers and the milling activity: it loads two
 * parameter records into numbered boxes, checks each box as it is left and writes the records back
 * on closing. The box number ties everything together: it keys codDoc_, forms the widget name and,
 * through gruppo, decides length, lookup list and leave rule. costruisci must create the boxes
 * before Form_Load fills them. Carica_Cod_Doc_12 and Carica_Cod_Doc_13 spread the records over the
 * boxes, and parametriDellaFinestra gathers them again with the same numbers. The price bands and
 * the last valid start date live in members beside the boxes.
 */
#include "milling/parameters/PAR_RMOL.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Articoli.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "milling/Par_ScaM.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitoloParRMol =
    QStringLiteral("Parametri per la Gestione dei Reg.delle Temperature  e Attività di Molitura");

// The numbers below are keys of codDoc_ and desDoc_ and part of the widget names, so changing one
// affects loading, saving and the leave rules together.
constexpr int kRighe = ParametriDocumentiMolitura::kRighe;
constexpr int kColonne = ParametriDocumentiMolitura::kColonne;
constexpr int kTipoOlioTerzi = 24; // row 6 column 4: production with the oil taken in charge
constexpr int kSemeOlioTerzi = 34; // its seed counterpart
constexpr int kGruppoSoci = 33;
constexpr int kSceltaStampa = 35;
constexpr int kPrimoNome = 40; // temperature names 40 to 43
constexpr int kScaricoCont = 44;
constexpr int kListino = 57;
constexpr int kPrimoSeme = 67; // seed types of rows 1 to 8: 67 to 74
constexpr int kPrimoArticoloSemi = 75;
constexpr int kMateriaOrganica = 78;
constexpr int kDesScaricoCont = 8;
constexpr int kDesListino = 13;

// Field of row r (1-8), column c (1-4).
constexpr int tipoRiga(int r, int c) {
    // Rows are numbered one after the other, four boxes each: row 1 holds 1 to 4, row 6 column 4
    // is 4 * 6 - 4 + 4 = 24, and row 8 ends at 32.
    return 4 * r - 4 + c;
}

// The kind of content of a box. It selects the maximum length, the F6 list and the check made on
// leaving.
enum class Gruppo { TipoDoc, Articolo, Listino, Percentuale, SceltaStampa, Testo };

// Sorts a box number into its kind. The ranges do not overlap, and a number that matches none,
// such as 0 for the campaign, 33 for the members' group or 40 to 43 for the phase names, is free
// text without a lookup.
Gruppo gruppo(int i) {
    if ((i >= 1 && i <= 32) || (i >= kPrimoSeme && i < kPrimoSeme + kRighe) ||
        i == kSemeOlioTerzi || i == kScaricoCont)
        return Gruppo::TipoDoc;
    if ((i >= 45 && i <= 56) || (i >= kPrimoArticoloSemi && i <= kMateriaOrganica))
        return Gruppo::Articolo;
    if (i == kListino)
        return Gruppo::Listino;
    if ((i >= 58 && i <= 66) || (i >= 79 && i <= 81))
        return Gruppo::Percentuale;
    if (i == kSceltaStampa)
        return Gruppo::SceltaStampa;
    return Gruppo::Testo;
}

// The description label of a document-type field.
int etichettaTipo(int i) {
    // The two single boxes must be tested before the division. Box 34 would otherwise give (34 -
    // 1) / 4 = 8, the label of box 44, instead of 5, the label of row 6 it stands in.
    if (i == kScaricoCont)
        return kDesScaricoCont;
    if (i == kSemeOlioTerzi)
        return 5;
    // Seed boxes share the label of their row: 70 gives 70 - 67 = 3, the label of row 4. The four
    // olive boxes do the same: 13 to 16 also give 3. Meant for document-type boxes only.
    if (i >= kPrimoSeme)
        return i - kPrimoSeme;
    return (i - 1) / kColonne;
}

int lunghezzaCampoParRMol(int i) {
    switch (gruppo(i)) {
    case Gruppo::TipoDoc: {
        // True for the first box of rows 3 to 8, that is 9, 13, 17, 21, 25 and 29. These accept 10
        // characters like box 44, while the other document types accept 3.
        const bool primaDiRiga = i <= 32 && (i - 1) % kColonne == 0 && i >= tipoRiga(3, 1);
        return primaDiRiga || i == kScaricoCont ? 10 : 3;
    }
    case Gruppo::Articolo:
        return 10;
    case Gruppo::Listino:
        return 3;
    case Gruppo::Percentuale:
        return 5;
    case Gruppo::SceltaStampa:
        return 1;
    case Gruppo::Testo:
        break;
    }
    if (i == kGruppoSoci)
        return 6;
    if (i >= kPrimoNome && i < kPrimoNome + 4)
        return 15;
    // Reached by the campaign description, box 0.
    return 30;
}

// The numeric value of a one-character field: its digit, 0 for "+", "," or none.
int valoreCifra(const QString& testo) {
    // Only the first character left after trimming counts: "12" gives 1, "," gives 0 and an empty
    // text gives 0. Callers that must keep an empty box apart from a typed 0 test for emptiness
    // themselves.
    const QString t = testo.trimmed();
    return !t.isEmpty() && t.at(0).isDigit() ? t.at(0).digitValue() : 0;
}

// posizione is the 1-based place of the option in the stored options text, so it must not be
// renumbered. Position 10 has no entry here. The entries stay in ascending order because
// Carica_Cod_Doc_12 stops at the first unreadable character, and a position above 12 would not fit
// the array used in parametriDellaFinestra.
const std::array<OpzioneParametriRegistro, 11> kOpzioni{{
    {1, "Dt_Giorno_su_Mov", "Proponi data e ora del giorno su operazioni Molitura",
     "Se attivo, propone la data del giorno sulle operazioni di Carico/Scarico al posto della "
     "data di carico delle Olive"},
    {2, "Stampa_Resa_Prod", "Stampa Resa Produz. su Doc. di Lavorazione",
     "Se attivo, stampa la resa di produzione della partita di olive sul DDT di Reso"},
    {3, "Stampa_Temperature", "Stampa Temperature  su Doc. di Lavorazione",
     "Se attivo, stampa le temperature di lavorazione della partita di olive sul DDT di Reso"},
    {4, "Input_Cont_Acq", "Chiedi in Input il Contenitore per Acqua Vegetale ",
     "Se attivo, richiede in Input il contenitore per le Acque di vegetazione"},
    {5, "Stampa_Acidita", "Stampa % Acido Oleico su Doc. di Lavorazione",
     "Se attivo, stampa la % di acidità della partita di olio sul DDT di Reso"},
    {6, "Stampa_Tp_Lav", "Stampa Tipo Lavorazione su Doc. di Lavoraz.",
     "Se attivo, stampa il tipo di lavorazione sul DDT di Reso"},
    {7, "Stampa_Qta_Dep", "Stampa Qta Olio lasciato in deposito al Frantoio",
     "Se attivo, stampa sul DDT di Lavorazione la quantità di Olio lasciata in deposito al "
     "Frantoio"},
    {8, "Attiva_Stampa_Doc", "Attiva Stampa Documenti da Operaz. di Molitura ",
     "Se attivo, dopo la conferma delle operazioni di molitura apre il programma di stampa "
     "documenti"},
    {9, "Flg_Scaglioni", "Applica i prezzi di molitura in base agli Scaglioni ",
     "Se attivo, applica il prezzo di molitura in base agli scaglioni impostati"},
    {11, "Genera_Doc_C_Proprio", "Genera Doc.Lavorazione anche per il C/Proprio",
     "Se attivo, Genera il documento di lavorazione anche per il C/Proprio"},
    {12, "Stampa_Dt_Lav", "Stampa Data e Ora Molitura su Doc.di Lavoraz.", ""},
}};

const std::array<const char*, kRighe> kDidascalieRighe{
    "Tipo doc. x  carico Olive/Sem C/proprio", "Tipo doc. x scarico Olive/sem C/proprio",
    "Tipo doc. x Carico Olio C/proprio",       "Tipo doc. x Carico Olive/Semi C/Terzi",
    "Tipo doc. x Scarico Olive/Semi C/Terzi",  "Tipo doc. x Carico   Olio C/Terzi",
    "Tipo doc. x Carico  Sansa/Farina/Acqu",   "Tipo doc. x Addebito molitura"};

// The suggested document types: rows 1 to 8, four olive columns and the seed column.
struct RigaPredefinita {
    // An empty olive code means no suggestion: Cmd_Cau_Mag_Click then leaves the box as the user
    // has it. The seed code is written without that test, so it should not be empty.
    std::array<const char*, kColonne> olive;
    const char* semi;
};
const std::array<RigaPredefinita, kRighe> kPredefiniti{{
    {{"AP", "A1", "A2", "A3"}, "A1S"},
    {{"B0", "", "", ""}, "B0S"},
    {{"B1", "B2", "", ""}, "B1S"},
    {{"T1", "", "", ""}, "T1S"},
    {{"T2", "", "", ""}, "T2S"},
    {{"T3", "", "", "T4"}, "T3S"},
    {{"CSM", "060", "", ""}, "060"},
    {{"021", "029", "120", "021"}, "021"},
}};

const QString kSuggerimentoAcqua = QStringLiteral(
    "% di Acqua naturale aggiunta alle acque di vegetazione prodotte dalla Molitura (% Totale "
    "Acque= 100 - % olio - % Sansa + % Acqua Naturale)");

} // namespace

PAR_RMOL::PAR_RMOL(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraParametriRegistro(
          contesto,
          {.nome = kFinestraPAR_RMOL, .titolo = kTitoloParRMol, .eliminaAllaChiusura = false},
          std::move(apriLista), parent) {
    costruisciECarica();
}

// Gives a null pointer for a number that has no box. testo() and the setText calls use the result
// directly, so they may be called only with numbers nuovoCampo has already created.
QLineEdit* PAR_RMOL::campo(int indice) const {
    return codDoc_.value(indice);
}
QLabel* PAR_RMOL::descrizione(int indice) const {
    return desDoc_.value(indice);
}
QCheckBox* PAR_RMOL::opzione(int posizione) const {
    return opzioni_.value(posizione);
}
QString PAR_RMOL::testo(int indice) const {
    return campo(indice)->text().trimmed();
}

// Creates a box and wires it by its number: length and input type, leave rule and, where the kind
// has one, the F6 list. The caller places it in a layout. Each number is to be created once, since
// a second insert would replace the first pointer in codDoc_.
QLineEdit* PAR_RMOL::nuovoCampo(int i) {
    const Gruppo g = gruppo(i);
    QLineEdit* c = casellaParametro(nomeConIndice("Cod_Doc", i), lunghezzaCampoParRMol(i),
                                    g == Gruppo::Percentuale || g == Gruppo::SceltaStampa
                                        ? TipoCampo::DecimaleConVirgola
                                        : TipoCampo::Testo,
                                    true);
    codDoc_.insert(i, c);
    regole_.aggiungi(c, [this, i] { return uscitaCodDoc(i); });

    // 0 means that the box has no list. Percentages, the print choice and free texts stay at 0.
    qint16 tipoLista = 0;
    if (g == Gruppo::TipoDoc)
        tipoLista = 24;
    else if (g == Gruppo::Articolo)
        tipoLista = 19;
    else if (g == Gruppo::Listino)
        tipoLista = 22;
    if (tipoLista != 0)
        elencoF6(
            c, tipoLista, [this, i](const QString& linea) { voceScelta(i, linea); },
            [this, i](RichiestaLista& r) {
                // The filter is put together when the callback runs, through this, so it uses the
                // groups leggiGruppiOlio stored after the box was built. Oil articles are narrowed
                // to the oil group and its loose subgroup, box 51 to the oil group and the pomace
                // subgroup; other boxes ask with an empty filter.
                r.Filtro_Lista.clear();
                if (i == 45 || i == 46 || i == 47 || i == kPrimoArticoloSemi)
                    r.Filtro_Lista = u'@' + Gruppi_Olio[0] + Gruppi_Olio[1];
                else if (i == 51)
                    r.Filtro_Lista = u'@' + Gruppi_Olio[0] + Gruppi_Olio[4];
            });
    return c;
}

QLabel* PAR_RMOL::nuovaDescrizione(int i) {
    auto* l = etichettaNominata(nomeConIndice("Des_Doc", i));
    l->setMinimumWidth(160);
    desDoc_.insert(i, l);
    return l;
}

void PAR_RMOL::costruisci() {
    // Documents, campaign and articles on the left; temperatures and options on the right.
    const auto [principale, sinistra, destra] = dueColonne(*this);
    // costruisciPulsanti has to come last: it connects signals of the option boxes, which exist
    // only after costruisciOpzioni. The other calls decide the order of the frames from top to
    // bottom within each column.
    costruisciTipi(sinistra);
    costruisciTemperature(destra);
    costruisciArticoli(sinistra);
    costruisciOpzioni(destra);
    costruisciPulsanti(*principale);
}

void PAR_RMOL::costruisciTipi(QVBoxLayout* colonna) {
    auto* frmTipi = new QGroupBox(QStringLiteral(
        "Tipi Documenti per Operazioni di Carico e Scarico su Registri e Attività di Molitura"));
    auto* grigliaTipi = new QGridLayout(frmTipi);
    for (int r = 1; r <= kRighe; ++r) {
        auto* didascalia =
            new QLabel(QString::fromUtf8(kDidascalieRighe[static_cast<size_t>(r - 1)]));
        didascalia->setObjectName(nomeConIndice("Lb_Campi", r));
        grigliaTipi->addWidget(didascalia, r, 0);
        // Each row gets its four olive boxes, then the seed box in the next column. Column
        // kColonne + 2 is used by row 6 alone, and the description label stands beyond it so that
        // the labels line up.
        for (int c = 1; c <= kColonne; ++c)
            grigliaTipi->addWidget(nuovoCampo(tipoRiga(r, c)), r, c);
        grigliaTipi->addWidget(nuovoCampo(kPrimoSeme + r - 1), r, kColonne + 1);
        if (r == 6)
            grigliaTipi->addWidget(nuovoCampo(kSemeOlioTerzi), r, kColonne + 2);
        grigliaTipi->addWidget(nuovaDescrizione(r - 1), r, kColonne + 3);
    }
    // The tooltips can be set only after the loop, because campo() finds no box before that.
    campo(kTipoOlioTerzi)
        ->setToolTip(QStringLiteral("Indicare il codice da utilizzare per la produzione con presa "
                                    "in carico dell'olio di terzi(F6=Lista Codici)"));
    campo(tipoRiga(8, 1))
        ->setToolTip(QStringLiteral("Indicare il codice da utilizzare per il DDT di Lavorazione da "
                                    "utilizzare nel caso in cui c'è l'addebito della molitura "
                                    "(F6=Lista Codici)"));
    campo(tipoRiga(8, 4))
        ->setToolTip(QStringLiteral("Indicare il codice da utilizzare per il DDT di Lavorazione da "
                                    "utilizzare nel caso in cui non c'è l'addebito della molitura "
                                    "(F6=Lista Codici)"));
    colonna->addWidget(frmTipi);

    auto* frmScarico = new QGroupBox(QStringLiteral("Tipo Documento per operazioni di Scarico "
                                                    "conseguenti ad un Carico da riportare su un "
                                                    "unico record"));
    auto* strScarico = new QHBoxLayout(frmScarico);
    strScarico->addWidget(new QLabel(QStringLiteral("Tipo doc. x Operaz. di Scarico Cont.")));
    strScarico->addWidget(nuovoCampo(kScaricoCont));
    strScarico->addWidget(nuovaDescrizione(kDesScaricoCont));
    colonna->addWidget(frmScarico);

    auto* campagna = new QHBoxLayout;
    campagna->addWidget(new QLabel(QStringLiteral("Descrizione della Campagna Attuale")));
    auto* descrizioneCampagna = nuovoCampo(0);
    descrizioneCampagna->setToolTip(QStringLiteral("DESCRIZIONE DELLA CAMPAGNA OLEARIA"));
    campagna->addWidget(descrizioneCampagna);
    campagna->addWidget(new QLabel(QStringLiteral("Inizio Campagna")));
    dtIni_ = new CampoData;
    dtIni_->setObjectName(QStringLiteral("Dt_Ini"));
    dtIni_->setToolTip(QStringLiteral("Data inizio campagna olearia.<D> = Data del giorno"));
    CampoEvidenziato::installa(dtIni_);
    // The date has its own rule because it is not one of the numbered boxes: an entry that is no
    // date is replaced by the last valid one.
    regole_.aggiungi(dtIni_, [this] { return uscitaDtIni(); });
    campagna->addWidget(dtIni_);
    colonna->addLayout(campagna);
}

void PAR_RMOL::costruisciTemperature(QVBoxLayout* colonna) {
    auto* frmTemperature =
        new QGroupBox(QStringLiteral("Descrizione Fasi rilevazione Temperature"));
    auto* grigliaTemperature = new QGridLayout(frmTemperature);
    for (int n = 0; n < 4; ++n) {
        grigliaTemperature->addWidget(new QLabel(QStringLiteral("Temperatura A%1").arg(n + 1)), n,
                                      0);
        // The four names are boxes 40 to 43, in the order of nomiTemperature in the record.
        auto* nomeFase = nuovoCampo(kPrimoNome + n);
        nomeFase->setToolTip(QStringLiteral("descrizione della temperatura da rilevare"));
        grigliaTemperature->addWidget(nomeFase, n, 1);
    }
    colonna->addWidget(frmTemperature);
}

void PAR_RMOL::costruisciArticoli(QVBoxLayout* colonna) {
    auto* frmArticoli = new QGroupBox(QStringLiteral(
        "Articoli di Magazzino coinvolti nelle operazioni di Molitura per tipo di Lavorazione"));
    auto* grigliaArticoli = new QGridLayout(frmArticoli);
    const std::array<const char*, 4> tipi{"Industriale             % Resa",
                                          "Pri.Spr.a Freddo   % Resa", "Estratto a Freddo  % Resa",
                                          "Lav. Olio di Semi   % Resa"};
    const std::array<const char*, 4> linee{"x Olio Prodotto", "x Add.Molitura", "x Sansa Prod.",
                                           "x Acqua Veg."};
    for (int l = 0; l < 4; ++l)
        grigliaArticoli->addWidget(new QLabel(QString::fromUtf8(linee[static_cast<size_t>(l)])),
                                   l + 1, 0);
    // Each processing type takes two grid columns, 2t - 1 for the article and 2t for the
    // percentage, with the heading across both. Types 1 to 3 follow a numeric pattern; type 4,
    // seed oil, has its own block of numbers.
    for (int t = 1; t <= 4; ++t) {
        auto* intestazione = new QLabel(QString::fromUtf8(tipi[static_cast<size_t>(t - 1)]));
        if (t == 3)
            intestazione->setToolTip(
                QStringLiteral("La tipologia Estratto a Freddo è comne anche alla tipologia Prima "
                               "Spremitra + Estratto a Freddo"));
        grigliaArticoli->addWidget(intestazione, 0, 2 * t - 1, 1, 2);
        // Lines: oil with its yield, charge, pomace with its %, water with its %.
        const std::array<int, 4> articoli = t < 4
                                                ? std::array<int, 4>{44 + t, 47 + t, 50 + t, 53 + t}
                                                : std::array<int, 4>{75, 76, 77, kMateriaOrganica};
        // For t = 1 the articles are 45, 48, 51 and 54 and the percentages 64, 0, 58 and 61. The 0
        // marks the charge line, which has no percentage, so no box is created for it.
        const std::array<int, 4> percentuali = t < 4 ? std::array<int, 4>{63 + t, 0, 57 + t, 60 + t}
                                                     : std::array<int, 4>{79, 0, 80, 81};
        for (int l = 0; l < 4; ++l) {
            grigliaArticoli->addWidget(nuovoCampo(articoli[static_cast<size_t>(l)]), l + 1,
                                       2 * t - 1);
            const int p = percentuali[static_cast<size_t>(l)];
            if (p != 0)
                grigliaArticoli->addWidget(nuovoCampo(p), l + 1, 2 * t);
        }
        // The last percentage belongs to the water line and is created by the loop just above, so
        // the tooltip has to follow it.
        campo(percentuali[3])->setToolTip(kSuggerimentoAcqua);
    }
    colonna->addWidget(frmArticoli);

    auto* addebito = new QGridLayout;
    addebito->addWidget(new QLabel(QStringLiteral("Cod.Listino per Addebito molitura")), 0, 0);
    auto* listino = nuovoCampo(kListino);
    listino->setToolTip(QStringLiteral(
        "Codice Listito da applicare per l'addebito della molitura applicato per i clienti che "
        "non hanno il listino associato.(F6=Lista)"));
    addebito->addWidget(listino, 0, 1);
    addebito->addWidget(nuovaDescrizione(kDesListino), 0, 2);
    addebito->addWidget(new QLabel(QStringLiteral("Gruppo  Soci per non Addebito Molitura")), 1, 0);
    auto* gruppoSoci = nuovoCampo(kGruppoSoci);
    gruppoSoci->setToolTip(QStringLiteral("Indicare il Gruppo clienti per i quali non si addebita "
                                          "la molitura nella fase della lavorazione."));
    addebito->addWidget(gruppoSoci, 1, 1);
    colonna->addLayout(addebito);
    colonna->addStretch(1);
}

void PAR_RMOL::costruisciOpzioni(QVBoxLayout* colonna) {
    auto* grigliaOpzioni = new QGridLayout;
    // posto is the row in the grid, not the option's position: since position 10 is absent,
    // position 11 lands in row 9. The row of the print option is remembered so that its choice box
    // can be set beside it.
    int posto = 0;
    int rigaStampaDoc = 0;
    for (const OpzioneParametriRegistro& o : kOpzioni) {
        auto* casella = casellaOpzione(o);
        opzioni_.insert(o.posizione, casella);
        if (o.posizione == ParametriDocumentiMolitura::kAttivaStampaDoc)
            rigaStampaDoc = posto;
        grigliaOpzioni->addWidget(casella, posto++, 0);
    }
    auto* sceltaStampa = nuovoCampo(kSceltaStampa);
    sceltaStampa->setToolTip(QStringLiteral(
        "Stampa Documento da una delle seguenti operazioni:(<0>=Lavorazione Olive - <1>=Scarico "
        "Olio <2>=Carico Olio <3>=Scarico Olive <4>=Carico Sansa <5>=Carico Acque veg. "
        "<6>=Addebito Molitura)"));
    // Beside the option that prints the document.
    grigliaOpzioni->addWidget(sceltaStampa, rigaStampaDoc, 1);
    colonna->addLayout(grigliaOpzioni);
    colonna->addStretch(1);
}

void PAR_RMOL::costruisciPulsanti(QVBoxLayout& principale) {
    auto* pulsanti = new QHBoxLayout;
    cmdScaglioni_ = new QPushButton(QStringLiteral("&Scaglioni"));
    cmdScaglioni_->setObjectName(QStringLiteral("Cmd_Scaglioni"));
    cmdScaglioni_->setToolTip(
        QStringLiteral("Consente di impostare gli Scaglioni dei Prezzi per la molitura"));
    // Starts disabled like an unchecked option; the connection below and Carica_Cod_Doc_12 enable
    // it when the price bands are switched on.
    cmdScaglioni_->setEnabled(false);
    auto* predefiniti = new QPushButton(QStringLiteral("&Parametri  di Default "));
    predefiniti->setObjectName(QStringLiteral("Cmd_Cau_Mag"));
    predefiniti->setToolTip(QStringLiteral("Acquisisce i parametri di default suggeriti"));
    auto* ok = pulsanteOk();
    auto* aiuto = pulsanteManuale(*this, suite_, QStringLiteral("PAR_RMOL.pdf"));
    for (QPushButton* p : {cmdScaglioni_, predefiniti, ok, aiuto}) {
        // In a QDialog an auto-default button can be pressed by Enter, so the property is turned
        // off to keep Enter in a box from starting one of these actions.
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
    }
    principale.addLayout(pulsanti);

    // The bands button follows its option directly, while the print option goes through
    // Attiva_Stampa, which sets the state of box 35. Both fire only when a check box really
    // changes, so loading sets the two states explicitly as well.
    connect(opzione(ParametriDocumentiMolitura::kFlgScaglioni), &QCheckBox::toggled, cmdScaglioni_,
            &QPushButton::setEnabled);
    connect(opzione(ParametriDocumentiMolitura::kAttivaStampaDoc), &QCheckBox::toggled, this,
            &PAR_RMOL::Attiva_Stampa);
    connect(cmdScaglioni_, &QPushButton::clicked, this, &PAR_RMOL::Cmd_Scaglioni_Click);
    connect(predefiniti, &QPushButton::clicked, this, &PAR_RMOL::Cmd_Cau_Mag_Click);
}

void PAR_RMOL::Form_Load() {
    // The oil groups are read first and independently of the milling records: a failure here is
    // reported and the window still goes on to load its own parameters.
    leggiGruppiOlio();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto aperti = apriParametriAttivitaMolitura(suite);
    if (aperti.errore())
        riporta(suite, aperti.fallimento);
    // Nothing to show and nothing to write.
    caricata_ = aperti.trovato();
    if (!caricata_)
        return;
    Carica_Cod_Doc_12(aperti.valore.parametri.documenti);
    Carica_Cod_Doc_13(aperti.valore.parametri.molitura);
    // Needed even after the options are loaded: a check box that keeps its state emits no toggled
    // signal, so box 35 would not be adjusted.
    Attiva_Stampa();
}

void PAR_RMOL::leggiGruppiOlio() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    VettoreParametri vettore{};
    QString densita;
    const Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordOlio, vettore, densita);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    // Set before the test for a missing record, so the shared density has a value even when the
    // record is absent: an empty text is replaced by the predefined one.
    contesto_.parametriCondivisi().Densita_Olio =
        densita.isEmpty() ? kDensitaOlioPredefinita : densita;
    if (!letto.trovato())
        return;
    const ParametriOlio olio = ParametriOlio::decodifica(vettore);
    // The order matters to the filters in nuovoCampo: 0 is the oil group, 1 the loose, 2 the
    // packaged, 3 the olive and 4 the pomace subgroup. Without a record the previous contents
    // stay.
    Gruppi_Olio = {olio.gruppoOlio.trimmed(), olio.sottogruppoSfusi.trimmed(),
                   olio.sottogruppoConfezionati.trimmed(), olio.sottogruppoOlive.trimmed(),
                   olio.sottogruppoSansa.trimmed()};
}

void PAR_RMOL::mostraDescrizioneTipo(int indiceCampo, int indiceEtichetta) {
    // An empty box leaves its label untouched and costs no read. With a code, an unknown type or a
    // failed read clears the label, so no stale description stays beside it.
    if (testo(indiceCampo).isEmpty())
        return;
    const auto tipo = Leggi_MG_TIPODOC(contestoHost(contesto_), 1, testo(indiceCampo));
    if (tipo.errore())
        riporta(contestoHost(contesto_), tipo.fallimento);
    descrizione(indiceEtichetta)->setText(tipo.trovato() ? tipo.valore.trimmed() : QString());
}

// Fills the boxes, options and start date from the documents record. The options are set before
// the print choice and the state of the bands button, which depend on them.
void PAR_RMOL::Carica_Cod_Doc_12(const ParametriDocumentiMolitura& p) {
    campo(0)->setText(p.descrizioneCampagna.trimmed());
    for (int r = 1; r <= kRighe; ++r)
        for (int c = 1; c <= kColonne; ++c)
            campo(tipoRiga(r, c))
                ->setText(p.tipiDoc[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
    if (!p.opzioni.isEmpty()) {
        // In position order, as clicks; a character that is no digit stops the options.
        for (const OpzioneParametriRegistro& o : kOpzioni) {
            // A position past the end reads as a blank and so ends the loop too. With nine
            // characters stored, options 1 to 9 are set, then position 11 reports a type mismatch
            // and 11 and 12 keep their state.
            const QChar carattere =
                o.posizione <= p.opzioni.size() ? p.opzioni.at(o.posizione - 1) : QChar(u' ');
            if (!carattere.isDigit()) {
                riporta(suite_.dialoghi, Fallimento{QStringLiteral("Carica_Cod_Doc_12"),
                                                    DbError::tipoNonCorrispondente()});
                break;
            }
            opzione(o.posizione)->setChecked(carattere == u'1');
        }
        campo(kSceltaStampa)->setText(p.sceltaStampa());
    }
    for (int n = 0; n < 4; ++n)
        campo(kPrimoNome + n)->setText(p.nomiTemperature[static_cast<size_t>(n)]);
    // Only the first box of each row is described on loading, because the row has a single label.
    for (int r = 1; r <= kRighe; ++r)
        mostraDescrizioneTipo(tipoRiga(r, 1), r - 1);
    const QString inizio = p.inizioCampagna.trimmed();
    // Without a stored start the campaign opens on today's date; otherwise the first ten
    // characters are shown, which cuts off a time part.
    dtIni_->setText(inizio.isEmpty() ? QDate::currentDate().toString(kFormatoDataGgMmAaaa)
                                     : p.inizioCampagna.left(10));
    // The loaded date becomes the fallback of uscitaDtIni and also the value saved, so it must be
    // set even if the user never enters the box.
    dtIniValida_ = dtIni_->testoData();
    // The bands have no box here. They are kept as one text, handed to the bands window on request
    // and saved with the rest.
    Testo_Scaglioni = p.testoScaglioni;
    cmdScaglioni_->setEnabled(opzione(ParametriDocumentiMolitura::kFlgScaglioni)->isChecked());
}

// Fills the boxes of the milling record. The offsets 44, 47, 50, 53, 57, 60 and 63 are one less
// than the first box of each group, as t starts from 1, and must match those in
// parametriDellaFinestra.
void PAR_RMOL::Carica_Cod_Doc_13(const ParametriMolitura& p) {
    campo(kScaricoCont)->setText(p.tipoDocScaricoOlio.left(5).trimmed());
    mostraDescrizioneTipo(kScaricoCont, kDesScaricoCont);
    for (int t = 1; t <= ParametriMolitura::kTipiLavorazione; ++t) {
        const auto k = static_cast<size_t>(t - 1);
        campo(44 + t)->setText(p.articoliOlio[k]);
        campo(47 + t)->setText(p.articoliAddebito[k]);
        campo(50 + t)->setText(p.articoliSansa[k]);
        campo(53 + t)->setText(p.articoliAcqua[k]);
    }
    campo(kListino)->setText(p.listinoMolitura.left(3).trimmed());
    campo(kGruppoSoci)->setText(p.gruppoSoci.left(6).trimmed());
    for (int t = 1; t <= ParametriMolitura::kTipiLavorazione; ++t) {
        const auto k = static_cast<size_t>(t - 1);
        campo(57 + t)->setText(p.percSansa[k]);
        campo(60 + t)->setText(p.percAcquaNaturale[k]);
        campo(63 + t)->setText(p.resaOlio[k]);
    }
    // The price list is described only when a code is present; a code that is not found, or a
    // failed read, gives an empty label.
    if (!testo(kListino).isEmpty()) {
        const auto listino = Leggi_ID_PZ_LISTINI(contestoHost(contesto_), testo(kListino), 1);
        if (listino.errore())
            riporta(contestoHost(contesto_), listino.fallimento);
        descrizione(kDesListino)->setText(listino.trovato() ? listino.valore.trimmed() : QString());
    }
    for (int s = 0; s < ParametriMolitura::kRigheSemi; ++s)
        campo(kPrimoSeme + s)->setText(p.tipiDocSemi[static_cast<size_t>(s)]);
    campo(kSemeOlioTerzi)->setText(p.tipoDocSemiPresaInCarico);
    for (int t = 0; t < 3; ++t)
        campo(kPrimoArticoloSemi + t)->setText(p.articoliSemi[static_cast<size_t>(t)]);
    campo(kMateriaOrganica)->setText(p.articoloMateriaOrganica);
    for (int t = 0; t < 3; ++t)
        campo(79 + t)->setText(p.reseSemi[static_cast<size_t>(t)]);
    // Has to run after the percentages are filled. Blank ones show "0", as they do when the user
    // leaves such a box empty, so both ways end in the same stored value.
    for (auto it = codDoc_.cbegin(); it != codDoc_.cend(); ++it)
        if (gruppo(it.key()) == Gruppo::Percentuale && it.value()->text().trimmed().isEmpty())
            it.value()->setText(QStringLiteral("0"));
}

void PAR_RMOL::Attiva_Stampa() {
    impostaApertura(*campo(kSceltaStampa),
                    opzione(ParametriDocumentiMolitura::kAttivaStampaDoc)->isChecked());
}

// Checks one box as it is left. It does not write to the widgets: it returns the new texts by
// widget name, plus a message when the code is unknown, for regole_ to apply. The names must
// therefore match those given in nuovoCampo and nuovaDescrizione.
EsitoRegola PAR_RMOL::uscitaCodDoc(int indice) const {
    const QString nomeCampo = nomeConIndice("Cod_Doc", indice);
    const QString valore = testo(indice);
    const ContestoHost host = contestoHost(contesto_);
    EsitoRegola esito;
    // The trimmed text is put back by default; the cases below override it when the code is
    // refused or has to be normalised.
    esito.valori[nomeCampo] = valore;
    switch (gruppo(indice)) {
    case Gruppo::TipoDoc: {
        const QString etichetta = nomeConIndice("Des_Doc", etichettaTipo(indice));
        if (valore.isEmpty()) {
            esito.valori[etichetta] = QString();
            break;
        }
        const auto tipo = Leggi_MG_TIPODOC(host, 1, valore);
        // A failed read is reported but the typed code stays, since nothing says it is wrong. Only
        // a type known to be missing clears the box and gives the message.
        if (tipo.errore()) {
            riporta(host, tipo.fallimento);
            break;
        }
        if (!tipo.trovato()) {
            esito.messaggio = QStringLiteral("Il Tipo Documento di Magazzino indicato non esiste.");
            esito.valori[nomeCampo] = QString();
            break;
        }
        esito.valori[etichetta] = tipo.valore.trimmed();
        break;
    }
    case Gruppo::Articolo: {
        if (valore.isEmpty())
            break;
        const auto articolo = Leggi_MG_ArtBase(host, valore, 0);
        if (articolo.errore())
            riporta(host, articolo.fallimento);
        // Tested against kNonTrovato and not through trovato(), so that a read failure, already
        // reported, does not also clear the article.
        if (articolo.esito == Esito::kNonTrovato) {
            esito.messaggio = QStringLiteral("L'Articolo di Magazzino indicato non esiste.");
            esito.valori[nomeCampo] = QString();
        }
        break;
    }
    case Gruppo::Listino: {
        const QString etichetta = nomeConIndice("Des_Doc", kDesListino);
        if (valore.isEmpty()) {
            esito.valori[etichetta] = QString();
            break;
        }
        const auto listino = Leggi_ID_PZ_LISTINI(host, valore, 1);
        if (listino.errore()) {
            riporta(host, listino.fallimento);
            break;
        }
        if (!listino.trovato()) {
            esito.messaggio = QStringLiteral("Il Listino indicato non esiste.");
            esito.valori[nomeCampo] = QString();
            esito.fuoco = nomeCampo;
            break;
        }
        esito.valori[etichetta] = listino.valore.trimmed();
        break;
    }
    case Gruppo::Percentuale:
        if (valore.isEmpty())
            esito.valori[nomeCampo] = QStringLiteral("0");
        break;
    case Gruppo::SceltaStampa:
        // The choice is cut to one digit from 0 to 6: "9" becomes "6" and "," becomes "0". An
        // empty box stays empty, which is a state of its own.
        if (!valore.isEmpty())
            esito.valori[nomeCampo] = QString::number(std::min(valoreCifra(valore), 6));
        break;
    case Gruppo::Testo:
        break;
    }
    return esito;
}

EsitoRegola PAR_RMOL::uscitaDtIni() {
    // Blanks are removed because a partly filled date box can contain them. The fixed format is
    // tried first, then the one without leading zeros, so "5/3/2024" is accepted too.
    const QString senzaSpazi = dtIni_->testoData().remove(u' ');
    QDate data = QDate::fromString(senzaSpazi, kFormatoDataGgMmAaaa);
    if (!data.isValid())
        data = QDate::fromString(senzaSpazi, QStringLiteral("d/M/yyyy"));
    EsitoRegola esito;
    // Changed only by a valid date, so it holds the last good one for both the box and the record.
    if (data.isValid())
        dtIniValida_ = data.toString(kFormatoDataGgMmAaaa);
    // A text that is no date gets back the date the box held.
    esito.valori[QStringLiteral("Dt_Ini")] = dtIniValida_;
    return esito;
}

// Takes over a line chosen in the F6 list, with the code before the bar. "T1| Carico" gives the
// code "T1"; the description starts at barra + 2, past the bar and the character after it, giving
// "Carico". A line without a bar is all code, and articles have no label to fill.
void PAR_RMOL::voceScelta(int indice, const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    campo(indice)->setText((barra < 0 ? linea : linea.left(barra)).trimmed());
    const Gruppo g = gruppo(indice);
    if (barra < 0 || g == Gruppo::Articolo)
        return;
    const int etichetta = g == Gruppo::Listino ? kDesListino : etichettaTipo(indice);
    descrizione(etichetta)->setText(linea.mid(barra + 2));
}

// Overwrites the boxes with the suggested types where a code exists; olive boxes without one keep
// their content. Nothing is stored here: the new codes reach the record when the window is closed.
void PAR_RMOL::Cmd_Cau_Mag_Click() {
    for (int r = 1; r <= kRighe; ++r) {
        const RigaPredefinita& riga = kPredefiniti[static_cast<size_t>(r - 1)];
        for (int c = 1; c <= kColonne; ++c) {
            const QString codice = QString::fromUtf8(riga.olive[static_cast<size_t>(c - 1)]);
            if (!codice.isEmpty())
                campo(tipoRiga(r, c))->setText(codice);
        }
        campo(kPrimoSeme + r - 1)->setText(QString::fromUtf8(riga.semi));
    }
    campo(kSemeOlioTerzi)->setText(QStringLiteral("T4S"));
    campo(kScaricoCont)->setText(QStringLiteral("SCI"));
}

void PAR_RMOL::Cmd_Scaglioni_Click() {
    Apertura apertura;
    apertura.richiesta = Testo_Scaglioni;
    std::optional<QVariant> risposta;
    {
        const auto guardia = regole_.guardia();
        risposta = contesto_.finestre().apriModale(kFinestraPar_ScaM, apertura, this);
    }
    // Without an answer, or with an invalid one, the bands stay as they were before the window was
    // opened.
    if (risposta && risposta->isValid())
        Testo_Scaglioni = risposta->toString();
}

// Checks what the window requires before closing. The tests are chained, so one problem is shown
// at a time, with the focus on what has to be filled in.
void PAR_RMOL::CmdOK_Click() {
    EsitoRegola rifiuto;
    if (testo(kTipoOlioTerzi).isEmpty()) {
        rifiuto.messaggio = QStringLiteral("Inserire il codice del <Tipo Documento> relativo alla "
                                           "presa in Carico dell'olio di Terzi.");
        rifiuto.fuoco = nomeConIndice("Cod_Doc", kTipoOlioTerzi);
    } else if (opzione(ParametriDocumentiMolitura::kFlgScaglioni)->isChecked() &&
               ScaglioniMolitura::valoreLimite(Testo_Scaglioni.left(4)) == 0) {
        rifiuto.messaggio =
            QStringLiteral("Occorre Impostare gli Scaglioni per l'addebito della molitura.");
        rifiuto.fuoco = QStringLiteral("Cmd_Scaglioni");
    }
    if (rifiuto.messaggio.isEmpty()) {
        close();
        return;
    }
    regole_.applica(rifiuto);
}

// Gathers the window back into the two records, as the reverse of Carica_Cod_Doc_12 and
// Carica_Cod_Doc_13. A box added or renumbered there must be changed here as well, or its value is
// lost on saving.
ParametriAttivitaMolitura PAR_RMOL::parametriDellaFinestra() const {
    ParametriAttivitaMolitura p;
    ParametriDocumentiMolitura& d = p.documenti;
    d.descrizioneCampagna = campo(0)->text();
    for (int r = 1; r <= kRighe; ++r)
        for (int c = 1; c <= kColonne; ++c)
            d.tipiDoc[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] =
                testo(tipoRiga(r, c));
    // Indexed directly by position, hence 13 places for positions up to 12. Places 0 and 10 have
    // no option and stay false.
    std::array<bool, 13> attive{};
    for (const OpzioneParametriRegistro& o : kOpzioni)
        attive[static_cast<size_t>(o.posizione)] = opzione(o.posizione)->isChecked();
    // An empty choice is passed on as empty, not as 0, because 0 is a valid choice. Other texts
    // are reduced to their first digit.
    const QString scelta = testo(kSceltaStampa);
    d.opzioni = ParametriDocumentiMolitura::componiOpzioni(
        attive, scelta.isEmpty() ? QString() : QString::number(valoreCifra(scelta)));
    for (int n = 0; n < 4; ++n)
        d.nomiTemperature[static_cast<size_t>(n)] = testo(kPrimoNome + n);
    // The last valid date is saved, not the text in the box, so a half-typed date does not reach
    // the record.
    d.inizioCampagna = dtIniValida_;
    d.testoScaglioni = Testo_Scaglioni;

    ParametriMolitura& m = p.molitura;
    m.tipoDocScaricoOlio = testo(kScaricoCont);
    for (int t = 1; t <= ParametriMolitura::kTipiLavorazione; ++t) {
        const auto k = static_cast<size_t>(t - 1);
        m.articoliOlio[k] = testo(44 + t);
        m.articoliAddebito[k] = testo(47 + t);
        m.articoliSansa[k] = testo(50 + t);
        m.articoliAcqua[k] = testo(53 + t);
        m.percSansa[k] = testo(57 + t);
        m.percAcquaNaturale[k] = testo(60 + t);
        m.resaOlio[k] = testo(63 + t);
    }
    m.listinoMolitura = testo(kListino);
    m.gruppoSoci = testo(kGruppoSoci);
    for (int s = 0; s < ParametriMolitura::kRigheSemi; ++s)
        m.tipiDocSemi[static_cast<size_t>(s)] = testo(kPrimoSeme + s);
    m.tipoDocSemiPresaInCarico = testo(kSemeOlioTerzi);
    // The three seed articles are boxes 75 to 77 and the seed yields 79 to 81. Box 78, between
    // them, goes to articoloMateriaOrganica.
    for (int t = 0; t < 3; ++t) {
        m.articoliSemi[static_cast<size_t>(t)] = testo(kPrimoArticoloSemi + t);
        m.reseSemi[static_cast<size_t>(t)] = testo(79 + t);
    }
    m.articoloMateriaOrganica = testo(kMateriaOrganica);
    return p;
}

bool PAR_RMOL::salvaAllaChiusura() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // The result holds a value only when saving failed. The failure is reported and the method
    // still returns true, so its result does not tell the caller whether the records were written.
    if (const auto fallimento = salvaParametriAttivitaMolitura(suite, parametriDellaFinestra()))
        riporta(suite, *fallimento);
    return true;
}
