/*
 * Builds the form on which terminal records are looked up, edited, saved, deleted and printed,
 * using the boxes and buttons supplied by cornice_ and adding its own fields to that grid. Leaving
 * the code box reads the record and sets Fl_Variazione_, and Salva_Click later hands that flag to
 * the write, so the code has to be left before a save can tell a change from a new record. Exit
 * rules and focus moves go through regole_. In_Caricamento_, shared with cornice_, is held while a
 * picked record is shown and while the fields are emptied after a save or a deletion.
 */
#include "exchange/terminals/Q_V_TB_P.h"

#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/DirezioneStampa.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/ContestoHost.h"
#include "lookup/LineaLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// costruisci looks up the label Lb_Des_Tab by the name given here in order to hide it, so the two
// strings must stay equal.
CorniceTabellaCodici::Opzioni opzioniTerminali() {
    return {.manuale = QStringLiteral("Q_V_TB_P.pdf"),
            .disposizione = CorniceTabellaCodici::Disposizione::Affiancate,
            .fuocoAlCambio = true,
            .titoloCaricamento = QStringLiteral("Caricamento/Variazione Terminali"),
            .nomeEtichettaCodice = QStringLiteral("Label1"),
            .etichettaCodice = QStringLiteral("Codice "),
            .lunghezzaCodice = 3,
            .aiutoCodice = QStringLiteral("Codice del Terminale (<F6>=Lista) "),
            .nomeEtichettaDescrizione = QStringLiteral("Lb_Des_Tab"),
            .lunghezzaSelezione = 3,
            .nomeFiltri = QStringLiteral("Frm_Stampa"),
            .nomeDirezione = QStringLiteral("Frm_Dir_St"),
            .nomeStampante = QStringLiteral("Frm_Sce_St")};
}

// The result carries only a focus target, with no message and no values. It serves both as the
// return value of an exit rule and as something to pass to regole_.applica.
EsitoRegola fuocoTerminali(const QString& controllo) {
    EsitoRegola e;
    e.fuoco = controllo;
    return e;
}

} // namespace

// An empty apriLista is replaced by the one made for this window. cornice_ receives suite_,
// In_Caricamento_ and regole_, which belong to the base class and therefore exist before it.
Q_V_TB_P::Q_V_TB_P(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraQ_V_TB_P, .titolo = kTitoloQ_V_TB_P}, parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      cornice_(*this, suite_, In_Caricamento_, regole_, opzioniTerminali()) {
    // Started from this body and not from the base constructor, because costruisci and Form_Load
    // are overrides that need apriLista_ and cornice_ already built.
    costruisciECarica();
}

void Q_V_TB_P::costruisci() {
    cornice_.quandoStampa([this] { Pulisci_Campi_Terminale(); });
    codRec_ = cornice_.codRec();
    rimuovi_ = cornice_.rimuovi();
    // The table has no description.
    cornice_.desTab()->setVisible(false);
    // The label is found by object name, and a missing one is simply ignored.
    if (auto* etichetta = findChild<QLabel*>(QStringLiteral("Lb_Des_Tab")))
        etichetta->setVisible(false);
    auto* f6 = TastoF6::installa(codRec_, kListaTerminali, apriLista_);
    f6->collegaEtichetta(cornice_.etichettaCodice());
    connect(f6, &TastoF6::lineaScelta, this, &Q_V_TB_P::codiceScelto);
    regole_.aggiungi(codRec_, [this] { return uscitaCodice(); });

    // Registers an exit rule that returns the trimmed text under the box's object name instead of
    // writing it into the box itself. The inner lambda copies the pointer, so it stays usable
    // after costruisci returns. nomeVend_ and the ivaOm_ boxes are not registered, so datiCorrenti
    // reads them as typed.
    const auto taglia = [this](QLineEdit* campo) {
        regole_.aggiungi(campo, [campo] {
            EsitoRegola e;
            e.valori.insert(campo->objectName(), campo->text().trimmed());
            return e;
        });
    };
    const char* aiutiCod[] = {"Codice dell'automezzo/Deposito",
                              "Codice del VEnditore nell'anagrafica degli agenti",
                              "Codice Cliente da agganciare quando si carica un nuovo cliente dal "
                              "documento"};
    // Parallel to aiutiCod: index 0 is the vehicle or depot, 1 the seller, 2 the customer used for
    // new customers. Visualizza_Cod_Rec and datiCorrenti rely on the same order.
    const int lunghezzeCod[] = {3, 10, 10};
    for (int i = 0; i < 3; ++i) {
        auto* c = casellaTesto(nomeConIndice(QStringLiteral("Cod"), i), lunghezzeCod[i],
                               TipoCampo::Testo, QString::fromUtf8(aiutiCod[i]));
        cod_[static_cast<size_t>(i)] = c;
        taglia(c);
    }
    // Index 0 is the start of the obsolete state, 1 and 2 the last imported DDT of type 1 and type
    // 2.
    const char* aiutiDt[] = {"D = Data del giorno - Data di inizio stato Obsoleto",
                             "D = Data del giorno - Data ultimo DDT importato",
                             "D = Data del giorno - Data ultimo DDT importato"};
    for (int i = 0; i < 3; ++i) {
        auto* d = new CampoData;
        d->setObjectName(nomeConIndice(QStringLiteral("Dt"), i));
        d->setToolTip(QString::fromUtf8(aiutiDt[i]));
        CampoEvidenziato::installa(d);
        regole_.aggiungi(d, [d] { return uscitaData(*d); });
        dt_[static_cast<size_t>(i)] = d;
    }
    targa_ = casellaTesto(QStringLiteral("Targa"), 20, TipoCampo::Testo,
                          QStringLiteral("Targa dell'automezzo"));
    taglia(targa_);
    nomeVend_ =
        casellaTesto(QStringLiteral("Nome_Vend"), 50, -1, QStringLiteral("Nome del Venditore"));
    // One array holds four kinds of value: 0-2 VAT codes for gifts on the taxable amount, 3-5 VAT
    // codes for gifts on the total, 6-7 the series of DDT types 1 and 2, 8-9 their last numbers.
    // Only the last two accept 6 characters, the others 3.
    for (int i = 0; i < 10; ++i) {
        QString aiuto;
        if (i == 6)
            aiuto = QStringLiteral("Parte alfanumerica da attribuire alle bolle tipo 1");
        else if (i == 7)
            aiuto = QStringLiteral("Parte alfanumerica da attribuire alle bolle tipo 2");
        else if (i >= 8)
            aiuto = QStringLiteral("numero ultimo ddt Importato");
        ivaOm_[static_cast<size_t>(i)] =
            casellaTesto(nomeConIndice(QStringLiteral("Iva_Om"), i), i >= 8 ? 6 : 3, -1, aiuto);
    }

    // In the order of the tab key.
    QGridLayout* g = cornice_.griglia();
    g->addWidget(new QLabel(QStringLiteral("Cod.Autom./Dep.")), 2, 0);
    g->addWidget(cod_[0], 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Obsoleto Dal")), 2, 2);
    g->addWidget(dt_[0], 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Targa Autom.")), 3, 0);
    g->addWidget(targa_, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cod. Venditore")), 4, 0);
    g->addWidget(cod_[1], 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Nome Vend.")), 5, 0);
    g->addWidget(nomeVend_, 5, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Nuovo Cliente")), 6, 0);
    g->addWidget(cod_[2], 6, 1);
    // The three numbers are positions in ivaOm_, ivaOm_ and dt_. Type 1 passes 6, 8, 1 and type 2
    // passes 7, 9, 2, so each box shows the series, number and date of one type.
    const auto riferimenti = [this](const QString& titolo, int alfa, int numero, int data) {
        auto* f = new QGroupBox(titolo);
        auto* fg = new QGridLayout(f);
        fg->addWidget(new QLabel(QStringLiteral("Alfa DDT")), 0, 0);
        fg->addWidget(ivaOm_[static_cast<size_t>(alfa)], 1, 0);
        fg->addWidget(new QLabel(QStringLiteral("Nunero")), 0, 1);
        fg->addWidget(ivaOm_[static_cast<size_t>(numero)], 1, 1);
        fg->addWidget(new QLabel(QStringLiteral("Data")), 0, 2);
        fg->addWidget(dt_[static_cast<size_t>(data)], 1, 2);
        return f;
    };
    g->addWidget(riferimenti(QStringLiteral("Riferimenti per  DDT Tipo 1"), 6, 8, 1), 7, 0, 1, 2);
    g->addWidget(riferimenti(QStringLiteral("Riferimenti per DDT Tipo 2"), 7, 9, 2), 7, 2, 1, 2);
    // Places three consecutive VAT boxes under their rates. With primo = 3 the 20%, 10% and 04%
    // columns get ivaOm_[3], [4] and [5].
    const auto omaggi = [this](const QString& titolo, int primo) {
        auto* f = new QGroupBox(titolo);
        auto* fg = new QGridLayout(f);
        const char* aliquote[] = {"20%", "10%", "04%"};
        for (int i = 0; i < 3; ++i) {
            fg->addWidget(new QLabel(QString::fromLatin1(aliquote[i])), 0, i);
            fg->addWidget(ivaOm_[static_cast<size_t>(primo + i)], 1, i);
        }
        return f;
    };
    g->addWidget(omaggi(QStringLiteral("Cod.Iva per Omaggio  Imponibile"), 0), 8, 0, 1, 2);
    g->addWidget(omaggi(QStringLiteral("Cod.Iva per Omaggio Totale"), 3), 8, 2, 1, 2);

    connect(cornice_.salva(), &QPushButton::clicked, this, &Q_V_TB_P::Salva_Click);
    connect(rimuovi_, &QPushButton::clicked, this, &Q_V_TB_P::Rimuovi_Click);
    // In the two print limits a line picked from the list sets only the code; no record is read,
    // unlike in codRec_.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* c = cornice_.recSel(i);
        auto* f6Limite = TastoF6::installa(c, kListaTerminali, apriLista_);
        connect(f6Limite, &TastoF6::lineaScelta, this,
                [c](const QString& linea) { c->setText(codiceDaLinea(linea)); });
    }
    connect(cornice_.cmsStampa(), &QPushButton::clicked, this, &Q_V_TB_P::Cms_Stampa_Click);
    cornice_.impagina();
}

// If the database does not open, the failure is reported, caricata_ becomes false and nothing is
// read. A requested code is shown directly, without uscitaCodice, so this path leaves
// Fl_Variazione_ and the enabled state of the code box alone.
void Q_V_TB_P::Form_Load() {
    cornice_.apri(false, true);
    ContestoSuite s = contestoSuite(contestoHost(contesto_));
    const AperturaVexo apertura = apriVexo(s);
    riporta(s, apertura.fallimenti);
    if (!apertura.aperta) {
        caricata_ = false;
        return;
    }
    Pulisci_Campi_Terminale();
    const QString richiesta = contesto_.apertura().richiesta.toString().trimmed();
    if (!richiesta.isEmpty()) {
        codRec_->setText(richiesta);
        Visualizza_Cod_Rec(richiesta);
    }
}

void Q_V_TB_P::Pulisci_Campi_Terminale() {
    codRec_->clear();
    for (QLineEdit* c : cod_)
        c->clear();
    targa_->clear();
    nomeVend_->clear();
    for (QLineEdit* c : ivaOm_)
        c->clear();
    // Dates go back to the empty mask, not to an empty string.
    for (CampoData* d : dt_)
        d->setText(kMascheraDataVuota);
}

// Fills the fields from t whatever the outcome, so a code with no record also replaces what was on
// screen. A read error is reported but does not stop the filling. Returns 0 when the record was
// read and 1 for every other outcome.
qint16 Q_V_TB_P::Visualizza_Cod_Rec(const QString& codice) {
    ContestoSuite s = contestoSuite(contestoHost(contesto_));
    RecordTerminale t;
    const auto letto = Leggi_Leggi_XX_TAB_TERMINALI(s, codice, t);
    if (letto.errore())
        riporta(s, letto.fallimento);
    const qint16 esito = letto.esito;
    cod_[0]->setText(t.cod_dep_ter);
    cod_[1]->setText(t.cod_ven_ter);
    cod_[2]->setText(t.new_cli_ter);
    targa_->setText(t.targa_ter);
    nomeVend_->setText(t.nome_ven_ter);
    // lista1 and lista2 follow the positions of ivaOm_ and dt_, so reordering either array means
    // reordering the record's lists too.
    for (size_t i = 0; i < ivaOm_.size(); ++i)
        ivaOm_[i]->setText(t.lista1[i]);
    for (size_t i = 0; i < dt_.size(); ++i)
        dt_[i]->setText(t.lista2[i].isEmpty() ? kMascheraDataVuota : t.lista2[i]);
    return esito == 0 ? 0 : 1;
}

EsitoRegola Q_V_TB_P::uscitaCodice() {
    const QString codice = codRec_->text().trimmed();
    codRec_->setText(codice);
    // Reset before the branches, so that only a record actually found leaves the flag at 1.
    Fl_Variazione_ = 0;
    if (codice.isEmpty()) {
        Pulisci_Campi_Terminale();
        return {};
    }
    if (Visualizza_Cod_Rec(codice) == 0) {
        Fl_Variazione_ = 1;
        // The key of an existing record is locked while it is edited; Salva_Click and
        // Rimuovi_Click unlock it.
        codRec_->setEnabled(false);
        rimuovi_->setEnabled(true);
        return fuocoTerminali(targa_->objectName());
    }
    rimuovi_->setEnabled(false);
    return {};
}

// Shows the picked record with In_Caricamento_ held until the method returns. Fl_Variazione_ is
// not touched here; uscitaCodice sets it.
void Q_V_TB_P::codiceScelto(const QString& linea) {
    const GuardiaCaricamento guardia(In_Caricamento_);
    const QString codice = codiceDaLinea(linea);
    codRec_->setText(codice);
    Visualizza_Cod_Rec(codice);
}

// Reverses the mapping of Visualizza_Cod_Rec: ivaOm_[0] to [5] become the gift codes, [6] and [7]
// the series, [8] and [9] the last numbers. Only the code is trimmed here.
DatiTerminale Q_V_TB_P::datiCorrenti() const {
    DatiTerminale d;
    d.cod_ter = codRec_->text().trimmed();
    d.cod_dep_ter = cod_[0]->text();
    d.targa_ter = targa_->text();
    d.cod_ven_ter = cod_[1]->text();
    d.nome_ven_ter = nomeVend_->text();
    for (size_t i = 0; i < 6; ++i)
        d.omaggi[i] = ivaOm_[i]->text();
    d.alfa_1 = ivaOm_[6]->text();
    d.alfa_2 = ivaOm_[7]->text();
    d.nddt_1 = ivaOm_[8]->text();
    d.nddt_2 = ivaOm_[9]->text();
    d.obs_ter = dt_[0]->testoData();
    d.dt_1 = dt_[1]->testoData();
    d.dt_2 = dt_[2]->testoData();
    d.new_cli_ter = cod_[2]->text();
    return d;
}

void Q_V_TB_P::Salva_Click() {
    const DatiTerminale d = datiCorrenti();
    const ControlloTerminale controllo = controllaTerminale(d);
    // Enabled before any focus move, since Qt does not give focus to a disabled widget.
    codRec_->setEnabled(true);
    if (controllo.risultato != 0) {
        EsitoRegola e;
        e.messaggio = controllo.messaggio;
        // Result 1 concerns the terminal code; any other non-zero result sends the user to the
        // vehicle or depot code. Nothing is written and the fields keep their values.
        e.fuoco = controllo.risultato == 1 ? codRec_->objectName() : cod_[0]->objectName();
        regole_.applica(e);
        return;
    }
    bool scritta = false;
    {
        const auto guardia = regole_.guardia();
        ContestoSuite s = contestoSuite(contestoHost(contesto_));
        scritta = riporta(
            s, Fallimento::seErrore(kRoutineScriveTerminali,
                                    Scrive_su_XX_TAB_TERMINALI(s.azienda, Fl_Variazione_, d)));
    }
    // After a failed write the typed values stay on screen, so the user can try again.
    if (scritta) {
        const GuardiaCaricamento guardia(In_Caricamento_);
        Pulisci_Campi_Terminale();
    }
    regole_.applica(fuocoTerminali(codRec_->objectName()));
}

void Q_V_TB_P::Rimuovi_Click() {
    const QString codice = codRec_->text().trimmed();
    if (codice.isEmpty()) {
        regole_.applica(fuocoTerminali(codRec_->objectName()));
        return;
    }
    {
        // The rules' guard covers the whole time the question is open. No is the preselected
        // answer, and choosing it leaves the record displayed and its code locked.
        const auto guardia = regole_.guardia();
        if (!suite_.dialoghi.domandaSiNo(QStringLiteral("Confermi la cancellazione del Record ? "),
                                         windowTitle(), Dialoghi::Icona::Nessuna,
                                         Dialoghi::Risposta::No))
            return;
    }
    // Declared outside the block because the guard must be released before the fields are emptied
    // and the focus is moved.
    bool cancellata = false;
    {
        const auto guardia = regole_.guardia();
        ContestoSuite s = contestoSuite(contestoHost(contesto_));
        const DbError errore = Delete_Su_XX_TAB_TERMINALI(s.azienda, codice);
        if (!errore.ok())
            TestiSuite::riportaCancellazione(s, kRoutineCancellaTerminali, codice, errore);
        cancellata = errore.ok();
    }
    codRec_->setEnabled(true);
    if (cancellata) {
        const GuardiaCaricamento guardia(In_Caricamento_);
        Pulisci_Campi_Terminale();
    }
    regole_.applica(fuocoTerminali(codRec_->objectName()));
}

// The wait cursor and the rules' guard are named objects, so both last until the print call
// returns. The limits are passed as typed, without trimming.
void Q_V_TB_P::Cms_Stampa_Click() {
    const CursoreAttesa attesa;
    const auto guardia = regole_.guardia();
    FiltroStampaTerminali filtro;
    filtro.da = cornice_.recSel(0)->text();
    filtro.a = cornice_.recSel(1)->text();
    filtro.ancheObsoleti = cornice_.ancheObsoleti()->isChecked();
    filtro.dataStampa = cornice_.dtStampa()->testoData();
    const qint16 dispositivo = cornice_.dispositivo();
    ContestoSuite s = contestoSuite(contestoHost(contesto_));
    stampaTerminali(suite_.stampa, s.azienda, suite_.dialoghi, dispositivo, filtro);
}
