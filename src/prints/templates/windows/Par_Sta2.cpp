/*
 * Builds the window for the document print options, fills its controls from one stored record and
 * writes that record back when the window closes. Form_Load keeps the record in letti_ and copies
 * it to the controls; parametriDeiControlli goes the other way, laying the controls over a copy of
 * letti_, so positions of campo07 that no control covers stay as read. Both directions must agree
 * on the box numbers, on the groups in kGruppiMvvPar_Sta2 and on the positions in campo07, which
 * count from 1. The Default and Ok handlers see to the definitions of the family; the controls are
 * stored in closeEvent, which CmdOK_Click reaches through close().
 */
#include "prints/templates/windows/Par_Sta2.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/templates/windows/DefinizioniDocumenti.h"
#include "suitedb/CampiParametri.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloPar_Sta2 = QStringLiteral("Parametri per stampa documenti");
const QString kCaricaPar_Sta2 = QStringLiteral("Form_Load_Par_Sta2");
// This box stands among those of the first group on screen, but its number is kept in campo07 at
// kPosRiga1Articolo and not in Parametri_MVV, so loading and storing treat it apart from its
// neighbours.
constexpr int kCasellaRiga1Par_Sta2 = 3;

// One entry per box, and the position in the table is the box number: the same index picks the
// control in daa627_, its width and its slice of the record, so entries cannot be reordered on
// their own. etichetta is an index into kEtichetteMvvPar_Sta2.
struct CasellaMvvPar_Sta2 {
    int etichetta; // Lb_MVV shown at its left, -1 for the further lines of a group
    const char* aiuto;
};

// Plain UTF-8 bytes, turned into text with QString::fromUtf8 where a label is built; the accented
// letter in "Autorità" depends on that decoding.
const std::array<const char*, 10> kEtichetteMvvPar_Sta2{
    "(17.2a)    - Codice Categoria",
    "(17.2b)    - Codice della Zona Viticola ",
    "(17.2.1a) - Codice delle Operazioni vitivinicole",
    "N.ro caratteri Riga 1 della Descr. Articolo",
    "Codice ICQRF della Azienda",
    "Codice Accisa Azienda SEED",
    "(10) - Autorità Competente",
    "(16) - Altre Indicazioni",
    "(17l) - Attestati",
    "(17.2d) - Altre Informazioni",
};

const std::array<CasellaMvvPar_Sta2, kCaselleMvv> kCaselleMvvPar_Sta2{{
    {0, "Indicare:<1>=Vino no DOP/IGP <2>=Vini Varietali no DOP/IGP <3>=Vino DOP o IGP <4>=Vino "
        "Importato <5>=Altro (Allegato I, Parte XII, del Regolamento CE n.1234/2007)"},
    {1, "Indicare una delle seguenti abbreviazioni:A, B, C I, C II, C IIIa, CIII b,(Vedi "
        "appendice all'allegato XI ter del Reg. (CE) n. 1234/2007)"},
    {2, "Solo per prodotti Sfusi:Indicare un codice da <0> a <12> come indicato sul allegato II  "
        "alla circ.Min.Dlle Politiche Agricole n.0011289 del 26/07/2013"},
    {3, "Identifica il numero di caratteri da riservare al campo 54 Descrizione articolo; i "
        "caratteri successivi sono riservati al campo 70 (2^parte descr.articolo)"},
    {4, "Codice ICQRF (n.Reg.Repressioni e Frodi) attribuito alla Azienda"},
    {5, "Codice Accisa della Azienda"},
    {6, "Ufficio Territoriale dell'Ispettorato competente per il luogo di partenza"},
    {-1, "Indirizzo Ufficio Territoriale dell'Ispettorato competente per il luogo di partenza"},
    {-1, "Cap.Città Prov Ufficio Territoriale dell'Ispettorato competente per il luogo di "
         "partenza"},
    {7, "Riga 1 - Altre indicazioni relative al trasporto (Tipo di mezzo, numero di "
        "immatricolazione ecc)"},
    {-1, "Riga 2 - Altre indicazioni relative al trasporto (Tipo di mezzo, numero di "
         "immatricolazione ecc)"},
    {8, "Riga 1 (Facoltativo) - Attestato di DOP,di IGP ecc."},
    {-1, "Riga 2 (Facoltativo) - Attestato di DOP,di IGP ecc."},
    {-1, "Riga 3 (Facoltativo) - Attestato di DOP,di IGP ecc."},
    {9, "Riga 1 - Altre Informazioni"},
    {-1, "Riga 2 - Altre Informazioni"},
}};

// The groups of campo_02 to campo_05: the box that decides whether the field is kept, and its
// last box.
struct GruppoMvvPar_Sta2 {
    // Entry g goes with Parametri_MVV[g]. Entry {6, 8}, for instance, belongs to Parametri_MVV[1]:
    // box 6 decides, boxes 7 and 8 are its further lines. Entry 0 has no deciding box when storing
    // and is written in every case.
    int prima;
    int ultima;
};
constexpr std::array<GruppoMvvPar_Sta2, 5> kGruppiMvvPar_Sta2{
    {{0, 5}, {6, 8}, {9, 10}, {11, 13}, {14, 15}}};

// Writes a box's text, padded or cut, at its slice of its field.
void scriviFettaPar_Sta2(ParametriStampaDocumenti& p, int casella, const QString& testo) {
    // Field numbers and start positions count from 1, hence the two subtractions below. Field 0
    // marks a box without a place in Parametri_MVV; returning there also keeps the array index
    // from going below zero.
    const auto f = ParametriStampaDocumenti::fetta(casella);
    if (f.campo == 0)
        return;
    QString& campo = p.Parametri_MVV[static_cast<size_t>(f.campo - 1)];
    // The new text has exactly the width it replaces, so the slices after it do not move. The
    // field must already have its full length, which parametriDeiControlli sees to by filling it
    // with spaces first, because replace works on existing positions.
    campo.replace(f.inizio - 1, f.larghezza, aLarghezza(testo, f.larghezza));
}

} // namespace

Par_Sta2::Par_Sta2(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraPar_Sta2, .titolo = kTitoloPar_Sta2}, parent) {
    // Called from this constructor's body because virtual calls made here already reach the
    // overrides of this class; made from the base constructor they would not.
    costruisciECarica();
}

void Par_Sta2::costruisci() {
    stSceltaDoc_ = casellaSpunta(
        QStringLiteral("St_Scelta_Doc"), QStringLiteral("Stampa a Scelta"),
        QStringLiteral(
            "Predispone la procedura per la richiesta della conferma sulle scritture da stampare"));
    inputVarLib_ = casellaSpunta(
        QStringLiteral("Input_Var_Lib"), QStringLiteral("Richiedi Sostuzione Variabili Libere"),
        QStringLiteral("Richiede la sostituzione a video dei campi liberi presenti sul documento"));
    salvaFile_ = casellaSpunta(
        QStringLiteral("Salva_File"), QStringLiteral("Salva Documenti "),
        QStringLiteral("Salva nella cartella predefinita i documenti elaborati in formato word"));
    auto* predefinite = pulsante(QStringLiteral("Par_Default"), QStringLiteral("&Default"),
                                 QStringLiteral("Ripristina le stampe predefinite"));
    connect(predefinite, &QPushButton::clicked, this, &Par_Sta2::Par_Default_Click);

    for (int k = 0; k < 3; ++k) {
        // Names count from 1 and the array from 0, so stampaPredDoc_[0] gets index 1 in its name.
        // The third box has its own help text because it applies when the document type names no
        // print.
        auto* campo = casellaTesto(
            nomeConIndice(QStringLiteral("Stampa_Pred_Doc"), k + 1), 1,
            TipoCampo::DecimaleConVirgola,
            k < 2 ? QStringLiteral("Codice della stampa predefinita (da 1 a 9 proposta per "
                                   "default)")
                  : QStringLiteral("Codice della stampa predefinita (da 1 a 9 proposta per "
                                   "default) se non indicata sul Tipo Documento"));
        stampaPredDoc_[static_cast<size_t>(k)] = campo;
        // The control's pointer is captured by value, since the local variable is gone by the time
        // the rule runs. The rule returns the trimmed text under the control's object name.
        regole_.aggiungi(campo, [campo] {
            EsitoRegola e;
            e.valori.insert(campo->objectName(), campo->text().trimmed());
            return e;
        });
    }
    tpDocPre_ =
        casellaTesto(QStringLiteral("Tp_Doc_Pre"), kLarghezzaTipoDocPredefinito, TipoCampo::Testo,
                     QStringLiteral("Indica il Tipo documento predefinito proposto dalla "
                                    "procedura per le stampe da Movimenti di magazzino"));
    // Unlike the print codes, the type is brought to a fixed width instead of being trimmed, as it
    // fills kLarghezzaTipoDocPredefinito positions of campo07.
    regole_.aggiungi(tpDocPre_, [this] {
        EsitoRegola e;
        e.valori.insert(tpDocPre_->objectName(),
                        aLarghezza(tpDocPre_->text(), kLarghezzaTipoDocPredefinito));
        return e;
    });

    for (int k = 0; k < kCaselleMvv; ++k) {
        // Each box takes its width from the record's own layout, so the typing limit and the
        // stored slice come from one place. Only the character count of box 3 is numeric.
        daa627_[static_cast<size_t>(k)] = casellaTesto(
            nomeConIndice(QStringLiteral("Daa_627"), k),
            ParametriStampaDocumenti::larghezzaCasella(k),
            k == kCasellaRiga1Par_Sta2 ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo,
            QString::fromUtf8(kCaselleMvvPar_Sta2[static_cast<size_t>(k)].aiuto),
            {.pannello = nullptr, .aiuto = {}, .taglia = true});
    }

    // Created without a parent, like the labels below: adding them to layouts installed on a
    // widget hands their ownership to Qt's parent chain, which ends at this window.
    auto* frmStDoc = new QGroupBox(QStringLiteral("Selezioni su Stampa Documenti"));
    frmStDoc->setObjectName(QStringLiteral("Frm_St_Doc"));
    auto* griglia = new QGridLayout(frmStDoc);
    griglia->addWidget(stSceltaDoc_, 0, 0);
    griglia->addWidget(salvaFile_, 0, 1);
    griglia->addWidget(predefinite, 0, 3);
    griglia->addWidget(inputVarLib_, 1, 0);
    griglia->addWidget(new QLabel(QStringLiteral("Cod.Stampa Predefinita su Anagrafica Articoli")),
                       2, 0);
    griglia->addWidget(stampaPredDoc_[0], 2, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Cod.Stampa Predefinita su Anagrafica Comune")), 3,
                       0);
    griglia->addWidget(stampaPredDoc_[1], 3, 1);
    griglia->addWidget(new QLabel(QStringLiteral("Codice Tipo Doc. Predefinito su Mov.Magazzino")),
                       4, 0);
    griglia->addWidget(tpDocPre_, 4, 1);
    auto* etichettaSt3 = new QLabel(QStringLiteral("Cod.Stampa Predefinita "));
    etichettaSt3->setToolTip(QStringLiteral("Utile se non associata al tipo documento"));
    griglia->addWidget(etichettaSt3, 4, 2);
    griglia->addWidget(stampaPredDoc_[2], 4, 3);

    auto* frmDaa = new QGroupBox(QStringLiteral(
        "Identificazione Prodotti su Doc.di Acc. Prodotti vitivinicoli MVV - DM 02/07/2013 "));
    frmDaa->setObjectName(QStringLiteral("Frm_DAA"));
    auto* mvv = new QGridLayout(frmDaa);
    const auto etichetta = [](int indice) {
        return etichettaNominata(
            nomeConIndice(QStringLiteral("Lb_MVV"), indice),
            QString::fromUtf8(kEtichetteMvvPar_Sta2[static_cast<size_t>(indice)]));
    };
    // Boxes 0 to 2 at the left, 3 to 5 at the right, then the groups one line under the other.
    for (int k = 0; k < 6; ++k) {
        // Labels take the even columns and boxes the odd ones. Box 4 gives row 1 and column 2, so
        // its label is in column 2 and its box in column 3. Passing k as the label index works
        // because the first six table entries have labels 0 to 5.
        const int riga = k % 3;
        const int colonna = (k / 3) * 2;
        mvv->addWidget(etichetta(k), riga, colonna);
        mvv->addWidget(daa627_[static_cast<size_t>(k)], riga, colonna + 1);
    }
    for (int k = 6, riga = 3; k < kCaselleMvv; ++k, ++riga) {
        // A further line of a group gets a row but no label: box 6 is on row 3 with label 6, boxes
        // 7 and 8 follow on rows 4 and 5 with column 0 left blank. Each box spans columns 1 to 3.
        const int indice = kCaselleMvvPar_Sta2[static_cast<size_t>(k)].etichetta;
        if (indice >= 0)
            mvv->addWidget(etichetta(indice), riga, 0);
        mvv->addWidget(daa627_[static_cast<size_t>(k)], riga, 1, 1, 3);
    }

    auto* manuale = pulsanteManuale(*this, suite_, QStringLiteral("Par_Sta2.pdf"));
    manuale->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    auto* ok = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"));
    connect(ok, &QPushButton::clicked, this, &Par_Sta2::CmdOK_Click);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(manuale);
    pulsanti->addWidget(ok);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(frmStDoc);
    principale->addWidget(frmDaa);
    principale->addLayout(pulsanti);
}

void Par_Sta2::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    auto lettura = leggiParametriStampaDocumenti(suite);
    // A missing record is created empty and then read again, so the rest of the method works on
    // what the database really holds. If the creation fails, the second read decides what happens
    // next.
    if (lettura.esito == Esito::kNonTrovato) {
        if (const DbError errore = creaRecordStampaDocumentiVuoto(suite.azienda))
            riporta(suite_.dialoghi, Fallimento{kRoutineRecordVuoto, errore});
        lettura = leggiParametriStampaDocumenti(suite);
    }
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // Taken from the last read, so it is true also for a record created just above. closeEvent
    // passes it on to the write, which needs to know whether the record is there.
    Rec_008_Esiste_ = lettura.esito == Esito::kTrovato;
    letti_ = lettura.valore;

    // Box 3 is missing from the list because its value is loaded at the end of the method, once
    // campo07 is known to hold something.
    if (!letti_.Parametri_MVV[0].isEmpty())
        for (int k : {0, 1, 2, 4, 5})
            daa627_[static_cast<size_t>(k)]->setText(letti_.casella(k));
    if (!letti_.campo07.isEmpty() && !letti_.colonneAllargate()) {
        riporta(suite_.dialoghi,
                allargaColonneStampaDocumenti(suite.azienda, letti_, kCaricaPar_Sta2));
    }
    // Starts from 1 because the first group was loaded above. An empty stored field leaves the
    // boxes of its group untouched.
    for (size_t g = 1; g < kGruppiMvvPar_Sta2.size(); ++g) {
        if (letti_.Parametri_MVV[g].isEmpty())
            continue;
        for (int k = kGruppiMvvPar_Sta2[g].prima; k <= kGruppiMvvPar_Sta2[g].ultima; ++k)
            daa627_[static_cast<size_t>(k)]->setText(letti_.casella(k));
    }
    // Without stored options, letti_ gets the blank layout so that parametriDeiControlli has
    // positions to write into, and the controls that depend on campo07 keep their initial state.
    if (letti_.campo07.isEmpty()) {
        letti_.campo07 = kOpzioniDocumentiVuote;
        return;
    }
    stSceltaDoc_->setChecked(letti_.opzione(kPosStampaAScelta));
    salvaFile_->setChecked(letti_.opzione(kPosSalvaFile));
    inputVarLib_->setChecked(letti_.opzione(kPosInputVarLib));
    // The three codes are single characters right after the position of Input_Var_Lib: k = 2 reads
    // kPosInputVarLib + 3. parametriDeiControlli writes to the same places.
    for (int k = 0; k < 3; ++k)
        stampaPredDoc_[static_cast<size_t>(k)]->setText(
            QString(letti_.posizione(kPosInputVarLib + 1 + k)));
    // Positions count from 1 while mid counts from 0. A type made of zeros alone is shown as
    // blanks of the same width.
    const QString tipo =
        letti_.campo07.mid(kPosTipoDocPredefinito - 1, kLarghezzaTipoDocPredefinito);
    tpDocPre_->setText(tipo == QString(kLarghezzaTipoDocPredefinito, u'0')
                           ? QString(kLarghezzaTipoDocPredefinito, u' ')
                           : tipo);
    daa627_[kCasellaRiga1Par_Sta2]->setText(letti_.casella(kCasellaRiga1Par_Sta2));
}

ParametriStampaDocumenti Par_Sta2::parametriDeiControlli() const {
    ParametriStampaDocumenti p = letti_;
    // Every field starts as full-width spaces, which gives scriviFettaPar_Sta2 its positions and
    // clears old text from groups skipped below.
    for (QString& campo : p.Parametri_MVV)
        campo = QString(kLarghezzaCampoMvv, u' ');
    for (size_t g = 0; g < kGruppiMvvPar_Sta2.size(); ++g) {
        const auto& gruppo = kGruppiMvvPar_Sta2[g];
        // With the first box of a later group empty, the whole field stays blank: text in boxes 7
        // and 8 is not stored while box 6 is empty.
        if (g > 0 && daa627_[static_cast<size_t>(gruppo.prima)]->text().isEmpty())
            continue;
        for (int k = gruppo.prima; k <= gruppo.ultima; ++k)
            scriviFettaPar_Sta2(p, k, daa627_[static_cast<size_t>(k)]->text());
    }
    if (!p.campo07.isEmpty()) {
        p.impostaOpzione(kPosStampaAScelta, stSceltaDoc_->isChecked());
        p.impostaOpzione(kPosSalvaFile, salvaFile_->isChecked());
        p.impostaOpzione(kPosInputVarLib, inputVarLib_->isChecked());
        for (int k = 0; k < 3; ++k) {
            const QString codice = stampaPredDoc_[static_cast<size_t>(k)]->text();
            // An empty box leaves the code that was read in its position; otherwise the first
            // character alone is stored.
            if (!codice.isEmpty())
                p.impostaPosizioni(kPosInputVarLib + 1 + k, codice.left(1), 1);
        }
        p.impostaPosizioni(kPosRiga1Articolo, daa627_[kCasellaRiga1Par_Sta2]->text(),
                           kLarghezzaRiga1Articolo);
        p.impostaPosizioni(kPosTipoDocPredefinito, tpDocPre_->text(), kLarghezzaTipoDocPredefinito);
    }
    return p;
}

void Par_Sta2::closeEvent(QCloseEvent* evento) {
    if (!salvato_) {
        // Set before the write, so a second close event does not write again, even after a
        // failure. A failed write is reported and the event still goes to the base class.
        salvato_ = true;
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        const auto guardia = regole_.guardia();
        if (const DbError errore = scriviParametriStampaDocumenti(suite.azienda, Rec_008_Esiste_,
                                                                  parametriDeiControlli()))
            riporta(suite_.dialoghi, Fallimento{kRoutineScriveRegLutem, errore});
    }
    FinestraCaricata::closeEvent(evento);
}

void Par_Sta2::Par_Default_Click() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto guardia = regole_.guardia();
    DefinizioniDocumenti::Leggi_Par_Stampa(suite, famiglia(), windowTitle());
    // The record as stored: what the window changed in memory since opening is dropped.
    const auto lettura = leggiParametriStampaDocumenti(suite);
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    if (lettura.esito == Esito::kTrovato) {
        // The controls are not refilled here: letti_ is just the base they are laid over at
        // closing, so what they show is still what gets stored. If the read finds nothing or
        // fails, the previous letti_ stays.
        letti_ = lettura.valore;
        if (letti_.campo07.isEmpty())
            letti_.campo07 = kOpzioniDocumentiVuote;
    }
}

void Par_Sta2::CmdOK_Click() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    {
        // The inner block releases this guard before close(), whose closeEvent takes one of its
        // own. An error while looking for the definitions is reported and does not stop the
        // closing.
        const auto guardia = regole_.guardia();
        if (DefinizioniDocumenti::famigliaDocumenti(famiglia()) || famiglia().isEmpty()) {
            const auto esiste = Leggi_su_XX_PAR_STAMPE_Gen(suite.azienda, famiglia());
            if (esiste.errore())
                riporta(suite_.dialoghi, esiste.fallimento);
            else if (!esiste.trovato())
                DefinizioniDocumenti::Leggi_Par_Stampa(suite, famiglia(), windowTitle());
        }
    }
    close();
}
