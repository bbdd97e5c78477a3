/*
 * Shows the options of the article prints and stores them when the window closes. Form_Load fills
 * the controls from the stored record, first creating an empty one if none is found, and
 * closeEvent packs the controls back into a single text field. Between the two, letti_ keeps the
 * values as read and Rec_007_Esiste_ tells whether to update or insert. The buttons open the
 * definition editor, restore the built-in prints or close the window, and the return button ends
 * in the same closeEvent as any other way of closing.
 */
#include "prints/parametric/windows/Par_STAR.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/windows/Par_Stam.h"
#include "prints/parametric/windows/StampePredefinite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloPar_STAR = QStringLiteral("Parametri per stampe parametriche articoli");
// Counted from 1, as the field-writing call takes it; indexing a VettoreParametri needs one less.
constexpr int kCampo07Par_STAR = 7;

// Empty or non-numeric text gives 0, since toInt returns 0 when it can't convert.
int numeroPar_STAR(const QLineEdit* campo) {
    return campo->text().trimmed().toInt();
}

// Decimals left: trimmed, empty "0", above 6 "6".
EsitoRegola uscitaDecimaliPar_STAR(const QLineEdit* campo) {
    QString testo = campo->text().trimmed();
    if (testo.isEmpty())
        testo = QStringLiteral("0");
    else if (testo.toInt() > 6)
        testo = QStringLiteral("6");
    // The box isn't written here: the new text travels in valori under the box's object name, so
    // two boxes must not share a name. An entry of "8" comes back as "6".
    EsitoRegola e;
    e.valori.insert(campo->objectName(), testo);
    return e;
}

} // namespace

Par_STAR::Par_STAR(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraPar_STAR, .titolo = kTitoloPar_STAR}, parent) {
    // Has to start from this constructor: while the base class is still being built, virtual calls
    // would not reach the costruisci and Form_Load of this class.
    costruisciECarica();
}

// Creates the controls, then the rules that read them, then the layout. Form_Load and
// opzioniDeiControlli use the control pointers without testing them, so every control must exist
// before either runs.
void Par_STAR::costruisci() {
    stArtObso_ = casellaSpunta(QStringLiteral("St_Art_Obso"),
                               QStringLiteral("Stampa anche Articoli Obsoleti"));
    escludiArtEs0_ = casellaSpunta(QStringLiteral("Escludi_Art_Es_0"),
                                   QStringLiteral("Escludi Articoli con Esistenza = 0"));
    stQtaXPezzatura_ = casellaSpunta(QStringLiteral("St_Qta_x_Pezzatura"),
                                     QStringLiteral("Stampa Quantità in Litri"));
    stArtConPezz_ = casellaSpunta(QStringLiteral("St_Art_Con_Pezz"),
                                  QStringLiteral("Stampa solo Articoli con Categoria Vino"));
    saldiDaMov_ = casellaSpunta(
        QStringLiteral("Saldi_Da_Mov"), QStringLiteral("Saldi Da Movimenti del periodo indicato"),
        QStringLiteral("Ricostruisce i saldi dalle lettura dei movimenti del periodo indicato"));
    stRigaSep_ =
        casellaSpunta(QStringLiteral("St_Riga_Sep"),
                      QStringLiteral("Stampa riga di separazione fra gli articoli"),
                      QStringLiteral("Se attivato, la procedura separa gli articoli con una riga"));
    stAScelta_ = casellaSpunta(
        QStringLiteral("St_a_Scelta"), QStringLiteral("Stampa a Scelta"),
        QStringLiteral("Se attivo, la procedura chiede conferma per la stampa della riga"));
    stAnnoPre_ = casellaSpunta(
        QStringLiteral("St_anno_Pre"), QStringLiteral("Stampa anche Anno Precedente"),
        QStringLiteral("Se attivo, la procedura stampa le risultanze anche dell'anno precedente"));
    ordXDescrizione_ = casellaSpunta(
        QStringLiteral("Ord_x_Descrizione"), QStringLiteral("Ordina Articoli per Descrizione"),
        QStringLiteral("riordina gli articoli per descrizione articolo"));

    stampaPredefinita_ = casellaTesto(
        QStringLiteral("Stampa_Predefinita"), 1, TipoCampo::DecimaleConVirgola,
        QStringLiteral("Codice della stampa predefinita (da 0 a 9 proposta per default)"));
    numDecQta_ = casellaTesto(QStringLiteral("Num_Dec_Qta"), 1, -1,
                              QStringLiteral("Numero decimali per stampa campi quantità"));
    numDecPz_ = casellaTesto(QStringLiteral("Num_Dec_Pz"), 1, -1,
                             QStringLiteral("Numero decimali per stampa campi prezzi di listino"));
    lArt_ = casellaTesto(QStringLiteral("L_Art"), 2, TipoCampo::DecimaleConVirgola,
                         QStringLiteral("N.ro di caratteri riservati alla colonna Articolo su "
                                        "programma <Associazione Formati e Categorie ai Vini>"));
    // The group box has no highlight of its own.
    grpDefault_ = new QLineEdit;
    // Made without casellaTesto, so name, length limit and tooltip are set by hand. It has no exit
    // rule, and its text enters the options exactly as typed.
    grpDefault_->setObjectName(QStringLiteral("Grp_Default"));
    grpDefault_->setMaxLength(3);
    grpDefault_->setToolTip(
        QStringLiteral("Gruppo Merceologico predefinito da proporre in stampa"));

    // Widths from 1 to 25 are kept. Anything else falls back to 10 rather than to the nearest
    // limit: "26", "0", an empty box and letters all become "10".
    regole_.aggiungi(lArt_, [this] {
        const QString testo = lArt_->text().trimmed();
        EsitoRegola e;
        e.valori.insert(lArt_->objectName(),
                        testo.toInt() <= 0 || testo.toInt() > 25 ? QStringLiteral("10") : testo);
        return e;
    });
    regole_.aggiungi(numDecQta_, [this] { return uscitaDecimaliPar_STAR(numDecQta_); });
    regole_.aggiungi(numDecPz_, [this] { return uscitaDecimaliPar_STAR(numDecPz_); });
    // Trims and nothing more: an empty box stays empty, and numeroPar_STAR reads it as 0 when the
    // options are collected.
    regole_.aggiungi(stampaPredefinita_, [this] {
        EsitoRegola e;
        e.valori.insert(stampaPredefinita_->objectName(), stampaPredefinita_->text().trimmed());
        return e;
    });

    auto* riquadro = new QGroupBox(QStringLiteral("Selezioni sulle stampe Parametriche Articoli"));
    // Adding the rows gives the controls a parent, and the box itself gets the window as parent
    // from the main layout below. That makes the window their owner, so nothing is deleted by
    // hand.
    auto* modulo = new QFormLayout(riquadro);
    modulo->addRow(stArtObso_);
    modulo->addRow(escludiArtEs0_);
    modulo->addRow(stQtaXPezzatura_);
    modulo->addRow(stArtConPezz_);
    modulo->addRow(QStringLiteral("N.ro Stampa Predefinita all'apertura"), stampaPredefinita_);
    modulo->addRow(saldiDaMov_);
    modulo->addRow(QStringLiteral("Numero decimali su campi quantità"), numDecQta_);
    modulo->addRow(stRigaSep_);
    modulo->addRow(stAScelta_);
    modulo->addRow(QStringLiteral("Numero decimali su prezzi di listino"), numDecPz_);
    modulo->addRow(stAnnoPre_);
    modulo->addRow(QStringLiteral("N.ro di Caratteri Colonna Articolo"), lArt_);
    modulo->addRow(ordXDescrizione_);
    modulo->addRow(QStringLiteral("Gruppo Merceologico Predefinito"), grpDefault_);

    auto* crea = pulsante(QStringLiteral("Crea_stampa_Par"),
                          QStringLiteral("&Crea Nuove Stampe Parametriche"),
                          QStringLiteral("Consente di creare nuove stampe"));
    auto* predefinite = pulsante(QStringLiteral("Cmd_Par_Default"), QStringLiteral("&Default"),
                                 QStringLiteral("Ripristina le stampe predefinite"));
    auto* manuale = pulsanteManuale(*this, suite_, QStringLiteral("Par_STAR.pdf"));
    manuale->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    auto* ritorno = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ritorno"),
                             QStringLiteral("ritorna al programma chiamante"));
    connect(crea, &QPushButton::clicked, this, &Par_STAR::Crea_Stampa_Par_Click);
    connect(predefinite, &QPushButton::clicked, this, &Par_STAR::Cmd_Par_Default_Click);
    // Goes through CmdOK_Click rather than straight to close, because that handler may first have
    // to write the built-in prints.
    connect(ritorno, &QPushButton::clicked, this, &Par_STAR::CmdOK_Click);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(riquadro);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* p : {crea, predefinite, manuale, ritorno})
        pulsanti->addWidget(p);
    principale->addLayout(pulsanti);
}

// Leaves three things behind for closeEvent: letti_, Rec_007_Esiste_ and the filled controls.
void Par_STAR::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    auto lettura = leggiParametriStampeArticoli(suite);
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // Every outcome other than kTrovato comes here, a failed read included.
    if (lettura.esito != Esito::kTrovato) {
        riporta(suite, Fallimento::seErrore(kRoutineCreaRecVuoto,
                                            Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                suite.azienda, kRecordStampeArticoli)));
        // Read again so that letti_ and Rec_007_Esiste_ describe the row as it stands after the
        // creation. If it is still not found, the flag stays false and closing inserts the row.
        lettura = leggiParametriStampeArticoli(suite);
        if (lettura.esito == Esito::kErroreDb)
            riporta(suite, lettura.fallimento);
    }
    Rec_007_Esiste_ = lettura.esito == Esito::kTrovato;
    letti_ = lettura.valore;
    // With nothing stored in the field there are no options to show, and the controls keep the
    // state costruisci gave them.
    if (letti_.campoVuoto)
        return;
    stArtObso_->setChecked(letti_.stampaObsoleti);
    escludiArtEs0_->setChecked(letti_.escludiEsistenzaZero);
    stQtaXPezzatura_->setChecked(letti_.quantitaInLitri);
    stArtConPezz_->setChecked(letti_.soloConCategoriaVino);
    stampaPredefinita_->setText(QString::number(letti_.stampaPredefinita));
    saldiDaMov_->setChecked(letti_.saldiDaMovimenti);
    numDecQta_->setText(QString::number(letti_.decimaliQuantita));
    stRigaSep_->setChecked(letti_.rigaSeparazione);
    stAScelta_->setChecked(letti_.stampaAScelta);
    numDecPz_->setText(QString::number(letti_.decimaliPrezzi));
    stAnnoPre_->setChecked(letti_.annoPrecedente);
    // The box shows the result of colonnaArticolo(), while saving puts the box into
    // larghezzaArticolo. The width on display is therefore the one stored on closing, even if the
    // record held another.
    lArt_->setText(QString::number(letti_.colonnaArticolo()));
    ordXDescrizione_->setChecked(letti_.ordinaPerDescrizione);
    grpDefault_->setText(letti_.gruppoPredefinito);
}

// Starts from the record as read and replaces the values that have a control. Starting from a
// fresh ParametriStampeArticoli would wipe the remaining ones at each save. A new control needs a
// line here and one in Form_Load, or its value is lost in one direction.
ParametriStampeArticoli Par_STAR::opzioniDeiControlli() const {
    ParametriStampeArticoli p = letti_;
    p.stampaObsoleti = stArtObso_->isChecked();
    p.escludiEsistenzaZero = escludiArtEs0_->isChecked();
    p.quantitaInLitri = stQtaXPezzatura_->isChecked();
    p.soloConCategoriaVino = stArtConPezz_->isChecked();
    p.stampaPredefinita = numeroPar_STAR(stampaPredefinita_);
    p.saldiDaMovimenti = saldiDaMov_->isChecked();
    p.decimaliQuantita = numeroPar_STAR(numDecQta_);
    p.rigaSeparazione = stRigaSep_->isChecked();
    p.stampaAScelta = stAScelta_->isChecked();
    p.decimaliPrezzi = numeroPar_STAR(numDecPz_);
    p.annoPrecedente = stAnnoPre_->isChecked();
    p.larghezzaArticolo = numeroPar_STAR(lArt_);
    p.ordinaPerDescrizione = ordXDescrizione_->isChecked();
    p.gruppoPredefinito = grpDefault_->text();
    return p;
}

void Par_STAR::closeEvent(QCloseEvent* evento) {
    if (!salvato_) {
        // Set before the write, so that another close event, even one arriving while an error is
        // being reported, doesn't write a second time. A failed write is reported and the closing
        // goes on.
        salvato_ = true;
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        const QString campo07 = opzioniDeiControlli().campo07();
        const auto guardia = regole_.guardia();
        // An existing row gets field 7 alone rewritten, leaving its other fields as they are.
        if (Rec_007_Esiste_) {
            if (const DbError errore = Scrive_Campo_su_XX_PAR_REGLUTEM(
                    suite.azienda, kRecordStampeArticoli, kCampo07Par_STAR, campo07))
                riporta(suite, Fallimento{kRoutineScriveRegLutem, errore});
        } else {
            // A new row is written whole, so the vector starts with every field empty and only the
            // options are filled in: field 7 sits at index 6.
            VettoreParametri vettore{};
            vettore[kCampo07Par_STAR - 1] = campo07;
            riporta(suite,
                    Fallimento::seErrore(kRoutineScriveRegLutem,
                                         Scrive_su_XX_PAR_REGLUTEM(
                                             suite.azienda, 0, kRecordStampeArticoli, vettore)));
        }
    }
    // Runs on every close, whether or not this one saved, so the base class can finish its own
    // part.
    FinestraCaricata::closeEvent(evento);
}

// Opened without a work mode, the window falls back to the article prints. The editor's opening
// and the check in CmdOK_Click both take the family from here, so they agree on it.
QString Par_STAR::famiglia() const {
    return contesto_.tipoLavoro().isEmpty() ? kFamigliaStampeArticoli : contesto_.tipoLavoro();
}

void Par_STAR::Crea_Stampa_Par_Click() {
    Apertura apertura;
    apertura.Tipo_Lavoro = famiglia();
    // An empty filter makes Par_Stam start on a new definition; a name here would make it load
    // that print.
    apertura.Filtro_Lista = QString();
    // The guard needs a name to last until the modal window returns; an unnamed temporary would be
    // destroyed at the end of its own statement.
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(kFinestraPar_Stam, apertura, this);
}

void Par_STAR::Cmd_Par_Default_Click() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto guardia = regole_.guardia();
    StampePredefinite::Leggi_Par_Stampa(suite, windowTitle());
}

// Makes sure the family has at least one print before leaving. If none is found, the built-ins are
// written; if the read fails, the error is reported and nothing is written, since a failure
// doesn't prove the family empty. In all cases close() follows, and closeEvent saves the options.
void Par_STAR::CmdOK_Click() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto esiste = Leggi_su_XX_PAR_STAMPE_Gen(suite.azienda, famiglia());
    const auto guardia = regole_.guardia();
    if (esiste.errore())
        riporta(suite_.dialoghi, esiste.fallimento);
    else if (!esiste.trovato())
        StampePredefinite::Leggi_Par_Stampa(suite, windowTitle());
    close();
}
