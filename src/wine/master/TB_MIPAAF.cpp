/*
 * Maintains the MIPAAF code tables: one table is chosen, a code is looked up, and its record is
 * shown, changed, added, removed or printed. Tabella_Corrente_ is the shared state on which nearly
 * everything turns, since it decides which controls are visible, how a code is normalised and what
 * the second description holds. Imposta_Tabella_Selezionata must therefore run after each change
 * of the list. A code goes through uscitaCodRec to Visualizza_Cod_Rec, and Salva_Click reads the
 * controls back. In the operations table the second description is an encoded mask shown as two
 * rows of check boxes.
 */
#include "wine/master/TB_MIPAAF.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/FiltriTasti.h"
#include "core/SeparatoreCampo.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "lookup/NumeriLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/TabelleMipaaf.h"
#include "suitedb/TestiSuite.h"
#include "wine/IndiceArray.h"
#include "wine/master/L_Mipaaf.h"
#include "wine/master/StampaTabelleMipaaf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Counted from zero in the list of tables. Like entry 0 it accepts no code: eventFilter sends the
// focus from the code back to the list.
constexpr int kVoceTabellaVuota = 13;
const QString kTooltipDescrizione = QStringLiteral("Descrizione della voce selezionata ");
const QString kTooltipDescrizioneF8 =
    QStringLiteral("Descrizione della voce selezionata(<F8>=Campi Obbligatori predefiniti)");

QLineEdit* casellaTabelleMipaaf(const QString& nome, int lunghezza, const QString& suggerimento) {
    return casellaTesto(nome, lunghezza, -1, suggerimento, {nullptr, QString(), true});
}

// Code length and key type stay at 0 and -1 here because they differ by table;
// Imposta_Tabella_Selezionata sets both on the field itself.
CorniceTabellaCodici::Opzioni opzioniTabelleMipaaf() {
    return {.manuale = QStringLiteral("TB_MIPAAF.pdf"),
            .nomeEtichettaCodice = QStringLiteral("Lb_Cod"),
            .lunghezzaCodice = 0,
            .tipoCodice = -1,
            .aiutoCodice = QStringLiteral("Codice della Tabella MIPAAF (<F6>=Lista ) "),
            .nomeEtichettaDescrizione = QStringLiteral("Lb_1"),
            .lunghezzaDescrizione = 256,
            .aiutoDescrizione = kTooltipDescrizione,
            .taglia = true,
            .lunghezzaSelezione = 10,
            .ancheObsoleti = false,
            .stampaInRiga = true,
            .nomeFiltri = QStringLiteral("Frm_Stampa"),
            .nomeDirezione = QStringLiteral("Frm_Dir_St"),
            .nomeStampante = QStringLiteral("Frm_Sce_St"),
            .nomeStampantePrima = true};
}

// Takes what stands before the first bar, without outer blanks: "012 |Testo" gives "012". A line
// without a bar is taken whole as the code.
QString codiceDellaLinea(const QString& linea) {
    const qsizetype barra = linea.indexOf(u'|');
    return (barra < 0 ? linea : linea.left(barra)).trimmed();
}

} // namespace

// cornice_ works with the same loading counter and exit rules as the window, so both are handed
// over here. The guard covers building and loading, and costruisci comes first because Form_Load
// fills its controls.
TB_MIPAAF::TB_MIPAAF(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi),
      cornice_(*this, stato_, In_Caricamento_, regole_, opzioniTabelleMipaaf()) {
    setObjectName(kFinestraTB_MIPAAF);
    setAttribute(Qt::WA_DeleteOnClose);
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

void TB_MIPAAF::costruisci() {
    setWindowTitle(kTitoloTB_MIPAAF);
    cornice_.quandoStampa([this] { Pulisci_Campi(); });
    auto* alto = new QHBoxLayout;
    auto* sceltaTabella = new QGroupBox(QStringLiteral("Scelta Tabella"));
    auto* strTabella = new QHBoxLayout(sceltaTabella);
    tabellaSel_ = new QComboBox;
    tabellaSel_->setObjectName(QStringLiteral("Tabella_Sel"));
    // Lets eventFilter clear the record when the list takes the focus, before another table can be
    // chosen.
    tabellaSel_->installEventFilter(this);
    strTabella->addWidget(tabellaSel_);
    alto->addWidget(sceltaTabella, 1);
    alto->addWidget(cornice_.sceltaLavoro());
    costruisciCaricamento();
    connect(cornice_.cmsStampa(), &QPushButton::clicked, this, &TB_MIPAAF::Cms_Stampa_Click);
    cornice_.impagina(alto);

    // activated is sent for a choice made by the user, not for setCurrentIndex, so code that sets
    // the entry has to call Imposta_Tabella_Selezionata itself.
    connect(tabellaSel_, &QComboBox::activated, this, &TB_MIPAAF::Imposta_Tabella_Selezionata);
    // Applied again on leaving the list, so that Tabella_Corrente_ matches the entry shown before
    // a code is typed.
    regole_.aggiungi(tabellaSel_, [this] {
        Imposta_Tabella_Selezionata();
        return EsitoRegola{};
    });
}

void TB_MIPAAF::costruisciCaricamento() {
    frmCarVar_ = cornice_.frmCarVar();
    QGridLayout* g = cornice_.griglia();
    lbCod_ = cornice_.etichettaCodice();
    lbCod_->installEventFilter(this);
    codRec_ = cornice_.codRec();
    codRec_->installEventFilter(this);
    // The filter is the table code followed directly by what is typed: table "001" and text "AB"
    // give "001AB". Both are read at the moment of the request.
    auto* f6 = TastoF6::installa(codRec_, kListaMipaaf, apriLista_, [this](RichiestaLista& r) {
        r.Filtro_Lista = Tabella_Corrente_ + codRec_->text().trimmed();
    });
    connect(f6, &TastoF6::lineaScelta, this, &TB_MIPAAF::codiceScelto);
    regole_.aggiungi(codRec_, [this] { return uscitaCodRec(); });
    desTab_ = cornice_.desTab();
    desTab_->installEventFilter(this);

    lbSegno_ = etichettaNominata(QStringLiteral("Lb_2"), QStringLiteral("Segno della Operazione"));
    segnoOpz_ =
        casellaTabelleMipaaf(QStringLiteral("Segno_Opz"), 2,
                             QStringLiteral("Indicate il segno della operazione: <+>=Carico "
                                            "<->=Scarico <+->=Carico e Scarico Contemporaneo "));
    regole_.aggiungi(segnoOpz_, [this] { return uscitaSegno(); });
    g->addWidget(lbSegno_, 2, 0);
    g->addWidget(segnoOpz_, 2, 1);
    lbCod2_ = etichettaNominata(QStringLiteral("Lb_3"), QStringLiteral("Codice 2"));
    cod2T8_ = casellaTabelleMipaaf(QStringLiteral("Cod2_T8"), 14,
                                   QStringLiteral("Codice 2 MIPAAF associato al Codice Interno "));
    g->addWidget(lbCod2_, 3, 0);
    g->addWidget(cod2T8_, 3, 1);
    g->addWidget(costruisciMaschera(), 4, 0, 1, 4);

    cmdLista_ = pulsante(QStringLiteral("Cmd_Lista"), QStringLiteral("&Lista Campi"),
                         QStringLiteral("Evidenzia la lista dei campi  gestitu sui movimenti"));
    rimuovi_ = cornice_.rimuovi();
    cornice_.pulsantiCarico()->insertWidget(0, cmdLista_);
    cornice_.pulsantiCarico()->insertStretch(1, 1);
    connect(cmdLista_, &QPushButton::clicked, this, [this] {
        // Covers the modal window, which takes the focus away from the field being edited and
        // gives it back on closing.
        const auto guardia = regole_.guardia();
        contesto_.finestre().apriModale(kFinestraL_Mipaaf, Apertura{}, this);
    });
    connect(cornice_.salva(), &QPushButton::clicked, this, &TB_MIPAAF::Salva_Click);
    connect(rimuovi_, &QPushButton::clicked, this, &TB_MIPAAF::Rimuovi_Click);
}

// Lays out two rows of boxes, one for each character of the operation sign, with the sign in
// column 0 and field n in column n. The box arrays are used from index 1, so that the index equals
// the field number, whereas the masks start from 0; that is why the loops elsewhere pair n with n
// - 1.
QGroupBox* TB_MIPAAF::costruisciMaschera() {
    frmLista_ = new QGroupBox(QStringLiteral("Campi Obbligatori"));
    frmLista_->setObjectName(QStringLiteral("Frm_Lista"));
    auto* maschera = new QGridLayout(frmLista_);
    maschera->setHorizontalSpacing(2);
    maschera->addWidget(
        etichettaNominata(
            QStringLiteral("Lb_Campi"),
            QStringLiteral("Segno|01|02|03|04|05|06|07|08|09|10|11|12|13|14|15|16|17|18|19|"
                           "20|21|22|23|24|25|26|27|28|29|30|31|32|")),
        0, 0, 1, kCampiMaschera + 1);
    for (int riga = 0; riga < 2; ++riga) {
        lbSegnoCo_[indiceArray(riga)] =
            etichettaNominata(QStringLiteral("Lb_Segno_Co_%1").arg(riga), QString());
        maschera->addWidget(lbSegnoCo_[indiceArray(riga)], riga + 1, 0);
        // A reference, because the boxes have to be stored in the member array and not in a copy
        // of it.
        auto& caselle = riga == 0 ? check1_ : check2_;
        for (int n = 1; n <= kCampiMaschera; ++n) {
            auto* c = new QCheckBox;
            c->setObjectName(QStringLiteral("Check%1_%2").arg(riga + 1).arg(n));
            c->setToolTip(didascaliaCampoMipaaf(n));
            caselle[indiceArray(n)] = c;
            maschera->addWidget(c, riga + 1, n);
        }
    }
    return frmLista_;
}

// The predefined masks are loaded once on opening and kept in Maschere_Predefinite_, from which F8
// takes them later.
void TB_MIPAAF::Form_Load() {
    cornice_.apri(false, true);
    Leggi_Lista_Tabelle_Mipaaf();
    Lista_Campi_Obbligatori_Cau_Mipaaf(Maschere_Predefinite_);
}

void TB_MIPAAF::Leggi_Lista_Tabelle_Mipaaf() {
    tabellaSel_->clear();
    for (const TabellaMipaaf& t : tabelleMipaaf())
        tabellaSel_->addItem(QString::fromUtf8(t.testo));
    // Opens on the second entry, since the first accepts no code. The table is then applied by
    // hand because setCurrentIndex does not send activated.
    tabellaSel_->setCurrentIndex(1);
    Imposta_Tabella_Selezionata();
}

// An empty list has index -1, which becomes 0 so that it can be used as an array index.
int TB_MIPAAF::voceCorrente() const {
    return std::max(0, tabellaSel_->currentIndex());
}

// Drops the leading zeros for the messages: "001" becomes "1" and is shown as 6.1.
QString TB_MIPAAF::numeroTabella() const {
    return QString::number(Tabella_Corrente_.toInt());
}

// Fits the window to the chosen entry, whose index serves both for the table code and for the
// table's properties. It also empties the sign and the second code, so that a value typed for one
// table is not saved in another, and enables the code field again.
void TB_MIPAAF::Imposta_Tabella_Selezionata() {
    const int voce = voceCorrente();
    Tabella_Corrente_ = codTabMipaaf(voce);
    // Each control shown or hidden once: hiding the control that is taking the focus would
    // send the focus elsewhere.
    const bool operazioni = Tabella_Corrente_ == kTabellaOperazioni;
    const bool dopIgp = Tabella_Corrente_ == kTabellaDopIgp;
    for (QWidget* w : std::initializer_list<QWidget*>{lbSegno_, segnoOpz_, cmdLista_, frmLista_})
        w->setVisible(operazioni);
    lbCod2_->setVisible(dopIgp);
    cod2T8_->setVisible(dopIgp);
    cod2T8_->clear();
    segnoOpz_->clear();
    desTab_->setToolTip(operazioni ? kTooltipDescrizioneF8 : kTooltipDescrizione);
    const TabellaMipaaf& tabella = tabelleMipaaf()[indiceArray(voce)];
    // A table with length 3 takes at most three characters. Length 0 makes the field read-only,
    // and 32767 is then just the ordinary Qt limit. setMaxLength also cuts a longer text already
    // in the field.
    codRec_->setMaxLength(tabella.lunghezzaCodice > 0 ? tabella.lunghezzaCodice : 32767);
    codRec_->setReadOnly(tabella.lunghezzaCodice == 0);
    // The previous filter has to go first, or the keys allowed for the old table would still be
    // checked along with those of the new one. Deleting a null pointer the first time does
    // nothing.
    delete filtroCodice_;
    filtroCodice_ = FiltroTasti::installa(codRec_, tabella.tipoTasti);
    codRec_->setEnabled(true);
    frmCarVar_->setTitle(QStringLiteral("Caricamento/Variazione Tabella ") +
                         tabellaSel_->currentText());
}

// Clears the record but not the choice of table. The boxes are cleared just in the operations
// table, so when the user moves to another table this must run while Tabella_Corrente_ is still
// the old one, as it does when the list takes the focus. It does not enable the code field;
// callers that need that do it themselves.
void TB_MIPAAF::Pulisci_Campi() {
    codRec_->clear();
    desTab_->clear();
    segnoOpz_->clear();
    cod2T8_->clear();
    desTab2Caricata_.clear();
    if (Tabella_Corrente_ == kTabellaOperazioni)
        for (int n = 1; n <= kCampiMaschera; ++n) {
            check1_[indiceArray(n)]->setChecked(false);
            check2_[indiceArray(n)]->setChecked(false);
        }
}

// The second row belongs to the second character of the sign: "+" disables it, "+-" enables it. An
// empty sign leaves it enabled too, as just length 1 is tested.
void TB_MIPAAF::abilitaSecondoGruppo(const QString& segno) {
    for (int n = 1; n <= kCampiMaschera; ++n)
        check2_[indiceArray(n)]->setEnabled(segno.size() != 1);
}

// Shows a record and tells whether it was found. A failed read is reported and then returned as
// kNonTrovato, so callers cannot tell it from a new code. When nothing is found the controls keep
// what they had.
qint16 TB_MIPAAF::Visualizza_Cod_Rec(const QString& codice) {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    QString desTab1;
    QString desTab2;
    QString segno;
    const auto letta =
        Leggi_XX_TAB_MIPAAF(suite, Tabella_Corrente_, codice, desTab1, desTab2, segno);
    if (letta.errore())
        riporta(suite, letta.fallimento);
    if (!letta.trovato())
        return Esito::kNonTrovato;
    desTab_->setText(desTab1);
    if (Tabella_Corrente_ != kTabellaOperazioni) {
        cod2T8_->setText(desTab2);
        // Kept beside the visible field because in tables other than operations and DOP/IGP that
        // field is hidden and valoreDesTab2 saves this value back. The copy is also free of the
        // 14-character limit of the field.
        desTab2Caricata_ = desTab2;
        return Esito::kTrovato;
    }
    segnoOpz_->setText(segno);
    // The two characters label the two rows: "+-" puts "+" on the first and "-" on the second,
    // while "+" leaves the second label empty.
    lbSegnoCo_[0]->setText(segno.left(1));
    lbSegnoCo_[1]->setText(segno.mid(1));
    const MascheraMipaaf maschera = MascheraMipaaf::decodifica(desTab2);
    for (int n = 1; n <= kCampiMaschera; ++n) {
        check1_[indiceArray(n)]->setChecked(maschera.primo[indiceArray(n - 1)]);
        check2_[indiceArray(n)]->setChecked(maschera.secondo[indiceArray(n - 1)]);
    }
    abilitaSecondoGruppo(segno);
    return Esito::kTrovato;
}

// Decides on leaving the code whether the user is changing a record or adding one. Once found, the
// code is locked so that the record on screen keeps its key, and removal is allowed. When not
// found the field stays open, removal is disabled and no message appears, since the code may be a
// new one that Salva_Click will ask about.
EsitoRegola TB_MIPAAF::uscitaCodRec() {
    EsitoRegola e;
    const QString testo = codRec_->text().trimmed();
    if (testo.isEmpty()) {
        Pulisci_Campi();
        return e;
    }
    // The lookup and the field both use the normalised form, so the user sees the code that was
    // really searched for.
    const QString codice = normalizzaCodiceMipaaf(Tabella_Corrente_, testo);
    const qint16 esito = Visualizza_Cod_Rec(codice);
    codRec_->setText(codice);
    if (esito == Esito::kTrovato) {
        codRec_->setEnabled(false);
        rimuovi_->setEnabled(true);
        // The disabled code field cannot keep the focus, so the description is named as its next
        // place, provided it can take it.
        if (desTab_->isEnabled())
            e.fuoco = desTab_->objectName();
    } else {
        rimuovi_->setEnabled(false);
    }
    return e;
}

// A valid sign is written back trimmed and sets the second row of boxes to match. An invalid one
// is emptied and the focus asked back, so the user cannot move on with it. Values and focus are
// returned by object name for regole_ to apply.
EsitoRegola TB_MIPAAF::uscitaSegno() {
    EsitoRegola e;
    const QString segno = segnoOpz_->text().trimmed();
    if (segnoOperazioneValido(segno)) {
        e.valori.insert(segnoOpz_->objectName(), segno);
        abilitaSecondoGruppo(segno);
        return e;
    }
    e.valori.insert(segnoOpz_->objectName(), QString());
    e.fuoco = segnoOpz_->objectName();
    return e;
}

// Shows the record of a line picked from the list. The code is used as the line gives it, without
// normalising, and locking the field or allowing removal is left to uscitaCodRec.
void TB_MIPAAF::codiceScelto(const QString& linea) {
    const QString codice = codiceDellaLinea(linea);
    Visualizza_Cod_Rec(codice);
    codRec_->setText(codice);
}

// Replaces the ticks with the predefined mask of the code, including those set by hand; without
// such a mask nothing changes. The second row is filled just when the sign has two characters, so
// "+" touches the first row alone. Nothing reaches the database until the user saves.
void TB_MIPAAF::Carica_Campi_Obbligatori_Predefiniti() {
    const auto maschera = mascheraPredefinita(Maschere_Predefinite_, codRec_->text().trimmed());
    if (!maschera)
        return;
    for (int n = 1; n <= kCampiMaschera; ++n)
        check1_[indiceArray(n)]->setChecked(maschera->primo[indiceArray(n - 1)]);
    if (segnoOpz_->text().size() == 2)
        for (int n = 1; n <= kCampiMaschera; ++n)
            check2_[indiceArray(n)]->setChecked(maschera->secondo[indiceArray(n - 1)]);
}

// The second description has three sources: the encoded boxes for operations, the visible field
// for DOP/IGP, and for the other tables the value read with the record, which the user cannot see
// and which would be lost if it were not written back.
QString TB_MIPAAF::valoreDesTab2() const {
    if (Tabella_Corrente_ != kTabellaOperazioni)
        return Tabella_Corrente_ == kTabellaDopIgp ? cod2T8_->text().trimmed() : desTab2Caricata_;
    MascheraMipaaf maschera;
    for (int n = 1; n <= kCampiMaschera; ++n) {
        maschera.primo[indiceArray(n - 1)] = check1_[indiceArray(n)]->isChecked();
        maschera.secondo[indiceArray(n - 1)] = check2_[indiceArray(n)]->isChecked();
    }
    return maschera.codifica();
}

// Checks code and description first, so that the database is not read for an incomplete entry. The
// read that follows decides between change and insertion, and a new code needs the user's consent.
// The guard is held throughout because the messages and setFocus move the focus.
void TB_MIPAAF::Salva_Click() {
    const auto guardia = regole_.guardia();
    Dialoghi& dialoghi = stato_.dialoghi;
    const QString codice = normalizzaCodiceMipaaf(Tabella_Corrente_, codRec_->text());
    if (codice.isEmpty()) {
        dialoghi.informazione(QStringLiteral("Inserire Il Codice da attribuire alla Tabella (Vedi "
                                             "Tab.Mipaaf 6.") +
                                  numeroTabella() + u')',
                              windowTitle());
        codRec_->setFocus();
        return;
    }
    const QString descrizione = desTab_->text().trimmed();
    if (descrizione.isEmpty()) {
        dialoghi.informazione(
            QStringLiteral("Inserire la descrizione della Tabella (Vedi Tab.Mipaaf 6.") +
                numeroTabella(),
            windowTitle());
        desTab_->setFocus();
        return;
    }
    const QString desTab2 = valoreDesTab2();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    QString letta1;
    QString letta2;
    QString segnoLetto;
    // 1 changes a record that is present; it becomes 0 for a new code, after the user has agreed
    // to add it.
    qint16 modo = 1;
    const auto presente =
        Leggi_XX_TAB_MIPAAF(suite, Tabella_Corrente_, codice, letta1, letta2, segnoLetto);
    if (presente.errore())
        riporta(suite, presente.fallimento);
    if (presente.esito == Esito::kNonTrovato) {
        if (!dialoghi.domandaSiNo(QStringLiteral("Confermi il caricamento del nuovo codice <") +
                                      codice + QStringLiteral("> nella tabella MIPAAF 6.") +
                                      numeroTabella() + QStringLiteral(" ?"),
                                  QStringLiteral("Attenzione!"), Dialoghi::Icona::Domanda)) {
            // On refusal just the description is emptied and the code stays in the field, ready to
            // be corrected.
            desTab_->clear();
            codRec_->setFocus();
            return;
        }
        modo = 0;
    }
    // The sign is passed for every table. Outside operations Imposta_Tabella_Selezionata has
    // emptied and hidden it, so an empty sign is written there.
    if (const DbError errore =
            Scrive_su_XX_TAB_MIPAAF(suite.azienda, modo, Tabella_Corrente_, codice, descrizione,
                                    desTab2, segnoOpz_->text().trimmed()))
        riporta(suite, Fallimento{kRoutineScriveMipaaf, errore});
    // Enabled before setFocus, because a disabled field does not accept the focus.
    codRec_->setEnabled(true);
    Pulisci_Campi();
    codRec_->setFocus();
}

// Removes the record of the code in the field once the user confirms. If the deletion fails, the
// failure is reported and the fields keep their values; they are cleared just on success. In both
// cases the code is enabled before it takes the focus.
void TB_MIPAAF::Rimuovi_Click() {
    const auto guardia = regole_.guardia();
    const QString codice = codRec_->text().trimmed();
    if (codice.isEmpty()) {
        codRec_->setFocus();
        return;
    }
    if (!stato_.dialoghi.domandaSiNo(QStringLiteral("Confermi la cancellazione del Record ? "),
                                     Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Domanda,
                                     Dialoghi::Risposta::No))
        return;
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const DbError errore = Delete_Su_XX_TAB_MIPAAF(suite.azienda, Tabella_Corrente_, codice);
    if (!errore.ok())
        TestiSuite::riportaCancellazione(suite, kRoutineCancellaMipaaf, codRec_->text(), errore);
    codRec_->setEnabled(true);
    if (errore.ok())
        Pulisci_Campi();
    codRec_->setFocus();
}

void TB_MIPAAF::Cms_Stampa_Click() {
    const auto guardia = regole_.guardia();
    OpzioniStampaMipaaf o;
    o.codTab = Tabella_Corrente_;
    o.testoTabella = tabellaSel_->currentText();
    o.daCodice = cornice_.recSel(0)->text();
    o.aCodice = cornice_.recSel(1)->text();
    o.dataStampa = cornice_.dtStampa()->testoData();
    o.dispositivo = cornice_.dispositivo();
    // The separator is read just for a file; printer and viewer keep the '|' preset in the
    // options. A text that yields no separator also falls back to '|'.
    if (o.dispositivo == Dispositivo::File)
        o.separatore = verificaSeparatoreCampo(cornice_.direzione().sepCampo()->text())
                           .separatore.value_or(u'|');
    StampaTabelleMipaaf::Esito esito;
    {
        // Lives in the inner block so that the wait cursor is gone before fineStampa runs.
        const CursoreAttesa attesa;
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        esito = StampaTabelleMipaaf(stato_.stampa).esegui(suite, o);
    }
    // Just NonAperta counts as not opened: a run that failed after opening is passed on as opened.
    cornice_.fineStampa(esito != StampaTabelleMipaaf::Esito::NonAperta, o.dispositivo);
}

// Handles focus, the click on the code caption and F8. The focus branches act and then let the
// event go on to QWidget, since the control still has to process its own focus; the click and F8
// are consumed.
bool TB_MIPAAF::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == tabellaSel_ && evento->type() == QEvent::FocusIn) {
        Pulisci_Campi();
    } else if (oggetto == codRec_ && evento->type() == QEvent::FocusIn) {
        const int voce = voceCorrente();
        // Moving the focus back also triggers the first branch, so the record is cleared as well.
        if (voce == 0 || voce == kVoceTabellaVuota)
            tabellaSel_->setFocus();
    } else if (oggetto == lbCod_ && evento->type() == QEvent::MouseButtonRelease) {
        RichiestaLista richiesta;
        richiesta.Tipo_Lista = kListaMipaaf;
        // The click filters by table alone and so ignores a partly typed code, whereas F6 adds
        // what is in the field.
        richiesta.Filtro_Lista = Tabella_Corrente_;
        QString linea;
        {
            // The guard ends with the block, so it covers the open list but not the filling and
            // the focus change that follow.
            const auto guardia = regole_.guardia();
            linea = apriLista_(richiesta, this);
        }
        // An empty line means nothing was chosen, and the record on screen is left as it is.
        if (!linea.isEmpty())
            codiceScelto(linea);
        if (codRec_->isEnabled())
            codRec_->setFocus();
        return true;
    } else if ((oggetto == codRec_ || oggetto == desTab_) && evento->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F8) {
        // Predefined masks exist for operation codes alone, so in another table or without a code
        // F8 is consumed with no effect.
        if (Tabella_Corrente_ == kTabellaOperazioni && !codRec_->text().trimmed().isEmpty())
            Carica_Campi_Obbligatori_Predefiniti();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}
