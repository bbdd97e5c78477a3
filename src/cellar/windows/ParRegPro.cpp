/*
 * Runs the modal window that shows and edits the wine or oil production parameters. The
 * constructor picks the sector from the work type, builds the widgets of both sectors and lets
 * Form_Load read the record and fill the fields. From there the event filter turns label clicks
 * and focus changes into calls; the rules come from the free functions of the logic header, and
 * their messages and failures are shown here. In_Caricamento_ and gestendoUscita_ keep the leaving
 * checks idle while a list, a window or another check is at work. Closing the window saves, once.
 */
#include "cellar/windows/ParRegPro.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/CodiciCollegamento.h"
#include "hostdocs/RichiestaTb_Ex_Fe.h"
#include "lookup/NumeriLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

const QString kTitoloParametriVino =
    QStringLiteral("Parametri per la Gestione della Produzione settore Vino");
const QString kTitoloParametriOlio =
    QStringLiteral("Parametri per la Gestione della Produzione settore Olio");
const QString kTitoloDomandaPredefiniti =
    QStringLiteral("Documenti per la gestione della Produzione");
const QString kArticoloModello(15, u'?');
constexpr int kLarghezzaPercentuale = 6;
constexpr int kLarghezzaArticolo = 15;

struct CampoDiGruppo {
    int campo;
    const char* ruolo;
};

// indice names the group box and picks its slot in parametri_. It does not give the place in the
// window, which follows the order of the table.
struct GruppoVino {
    int indice;
    QString didascalia;
    std::vector<CampoDiGruppo> campi;
};

// The table the wine fields are built from, made once on first use. Every field 0-26 stands in
// exactly one group, and the code relies on it: collegaListeVino, mostraCampo and salva use the
// pointers without a null test, so a field dropped from here would break them. The group indexes
// likewise cover 0-11, the range Form_Load hides for oil.
const std::vector<GruppoVino>& gruppiVino() {
    static const std::vector<GruppoVino> gruppi{
        {0,
         QStringLiteral("Parametri per Operazioni di Imbottigliamento        C.Mipaaf"),
         {{0, "Carico"}, {1, "Scarico"}, {2, "Perdita"}}},
        {1,
         QStringLiteral("Parametri per Operazioni di Etichettatura              C.Mipaaf"),
         {{3, "Carico"}, {4, "Scarico"}, {5, "Perdita"}}},
        {2,
         QStringLiteral("Documenti per la Certificazione                           C.Mipaaf"),
         {{6, "Carico"}, {7, "Scarico"}}},
        {3,
         QStringLiteral("Tipi Documenti per Taglio                                   C.Mipaaf"),
         {{8, "Carico"}, {9, "Scarico"}}},
        {4,
         QStringLiteral("Tipi Documenti per La Sfecciatura                       C.Mipaaf"),
         {{10, "Carico"}, {11, "Scarico"}, {15, "Carico F"}}},
        {5,
         QStringLiteral("Tipi Documenti per Riclassificazione/Declassam.  C.Mipaaf"),
         {{12, "Carico"}, {13, "Scarico"}}},
        {10,
         QStringLiteral("Tipi Documenti per Superi                                  C.Mipaaf"),
         {{14, "Carico"}}},
        {6,
         QStringLiteral("Tipi Documenti per Acquisto/Carico                    C.Mipaaf"),
         {{16, "Carico"}, {17, "Carico"}, {18, "Carico"}}},
        {7,
         QStringLiteral("Tipi Documenti per Vendita/Scarico                     C.Mipaaf"),
         {{19, "Scarico"}, {20, "Scarico"}, {25, "Scarico"}}},
        {8,
         QStringLiteral("Tipo Documento per Altre Pratiche Enologiche     -C.Mipaaf"),
         {{21, "Carico"}}},
        {11,
         QStringLiteral("Tipi Documenti per i Travasi                               C.Mipaaf"),
         {{22, "Carico"}, {23, "Scarico"}, {24, "Scarico"}}},
        {9,
         QStringLiteral("Ass.zione Tipi documento di Q/ con Cod.Operazioni Mipaaf"),
         {{26, "Codice"}}},
    };
    return gruppi;
}

// The tooltip of a field by its index. The tests run in ascending order and each relies on those
// before it: i <= 18 is reached only by 16, 17 and 18, since 0-15 have already returned.
QString suggerimentoCausale(int i) {
    // Entries 16-21 are blank because those fields get a fixed text below; the blanks keep 22-24
    // at their own index. The table ends at 24, so a higher index must not reach the lookup.
    static const std::array<const char*, 25> operazioni{"Imbottigliamento (carico)",
                                                        "Scarico da Imbottigliamento (Scarico)",
                                                        "Perdita da Imbottigliamento (scarico)",
                                                        "Etichettatura (carico)",
                                                        "Etichettatura (scarico)",
                                                        " Perdite da Etichettatura (scarico)",
                                                        "Certificazione (carico)",
                                                        "Certificazione (scarico)",
                                                        "Taglio (carico)",
                                                        "taglio (scarico)",
                                                        "Sfecciatura (carico)",
                                                        "Sfecciatura (scarico)",
                                                        "Riclassificazione/Declassamento (Carico)",
                                                        "Riclassificazione/Declassamento (scarico)",
                                                        "Superi (carico)",
                                                        "Carico Feccia su sfecciatura (carico)",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "Travaso (carico)",
                                                        "Travaso (scarico)",
                                                        "Travaso (perdita)"};
    if (i <= 15 || (i >= 22 && i <= 24))
        return QStringLiteral("Codice del tipo documento utilizzato per la operazione di ") +
               QString::fromUtf8(operazioni[static_cast<size_t>(i)]) +
               QStringLiteral(" <F6>=Lista");
    if (i <= 18)
        return QStringLiteral(
            "Codice del tipo documento utilizzato per le operazioni di Carico  <F6>=Lista");
    if (i <= 20)
        return QStringLiteral(
            "Codice del tipo documento utilizzato per le operazioni di Scarico  <F6>=Lista");
    if (i == 21)
        return QStringLiteral("Codice del tipo documento utilizzato per le Operazioni di "
                              "Invecchiamento del Vino in botti di legno");
    if (i <= RegoleParRegPro::kCampoAssociazione)
        return QStringLiteral("Codice del tipo documento a cui associare la corrispondente "
                              "causale MIPAAF <F6>=Lista");
    if (i == RegoleParRegPro::kPrimoCampoOlio)
        return QStringLiteral("Codice del tipo Operazione da proporre in Input <F6> = Lista");
    return QStringLiteral(
        "Codice del tipo Operazione da proporre in Input <F6> = Lista Tipi Documento");
}

// A focus that leaves for another control of the window, not for a message box, a lookup
// list or another window.
bool uscitaVersoLaFinestra(const QEvent* evento) {
    const auto motivo = static_cast<const QFocusEvent*>(evento)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

// Whether a key may go to a percentage field. Keys without a printable character pass, or
// Backspace and the arrows would stop working. Each key is judged alone, not the text it makes.
bool tastoPercentuale(const QKeyEvent* tasto) {
    const QString testo = tasto->text();
    if (testo.isEmpty() || !testo.at(0).isPrint())
        return true;
    const QChar c = testo.at(0);
    return c.isDigit() || c == u'+' || c == u',' || c == u'-' || c == u'.';
}

} // namespace

// With no apriLista the lists open through the window context. olio_ and codRec_ must be set
// before the last two calls, since the title, the visible groups and the record depend on them.
// costruisci must come before Form_Load, which writes into the widgets.
ParRegPro::ParRegPro(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QDialog(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    setObjectName(kFinestraParRegPro);
    setModal(true);
    olio_ = contesto_.tipoLavoro() != QStringLiteral("00");
    codRec_ = codiceRecordCantina(contesto_.tipoLavoro());
    costruisci();
    Form_Load();
}

// Builds the widgets of both sectors whatever the work type, so the control arrays are filled
// alike and Form_Load only has to switch visibility. The order matters: collegaListeVino needs the
// fields and labels that costruisciGruppiVino has created, and every field needs pannello_.
void ParRegPro::costruisci() {
    setWindowTitle(olio_ ? kTitoloParametriOlio : kTitoloParametriVino);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));

    // The lookup list opens with the leaving checks idle.
    const ApriLista apriBloccando = [this](const RichiestaLista& richiesta, QWidget* padre) {
        // Opening the list takes the focus from the field. With the flag at 1 the event filter
        // ignores that leaving, so a half-typed code is not refused while its list is open.
        In_Caricamento_ = 1;
        const QString linea = apriLista_(richiesta, padre);
        In_Caricamento_ = 0;
        return linea;
    };

    QGridLayout* griglia = costruisciGruppiVino();
    collegaListeVino(apriBloccando);
    QGroupBox* gruppoOlio = costruisciCodiciOlio(apriBloccando);
    costruisciAltriParametri();
    QHBoxLayout* pulsanti = costruisciPulsanti();
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(griglia);
    principale->addWidget(gruppoOlio);
    principale->addWidget(frmAltriPar_);
    principale->addLayout(pulsanti);
    principale->addWidget(pannello_);
}

// The wine groups, two a row.
QGridLayout* ParRegPro::costruisciGruppiVino() {
    auto* griglia = new QGridLayout;
    int posizione = 0;
    // posizione counts the groups as they come, apart from their indexes: group 10 is seventh in
    // the table, so it has posizione 6 and lands in row 3, column 0.
    for (const GruppoVino& g : gruppiVino()) {
        auto* gruppo = new QGroupBox(g.didascalia);
        gruppo->setObjectName(nomeConIndice("Parametri", g.indice));
        auto* strato = new QGridLayout(gruppo);
        for (const CampoDiGruppo& c : g.campi)
            costruisciCampoTipo(c.campo, gruppo, QString::fromUtf8(c.ruolo),
                                suggerimentoCausale(c.campo));
        if (g.indice <= 1)
            costruisciSfrido(g.indice, strato);
        parametri_[static_cast<size_t>(g.indice)] = gruppo;
        griglia->addWidget(gruppo, posizione / 2, posizione % 2);
        ++posizione;
    }
    return griglia;
}

// The waste of bottling (k 0) or packaging (k 1): the switch, the fixed % and the article mask.
void ParRegPro::costruisciSfrido(int k, QGridLayout* strato) {
    const bool imbottigliamento = k == 0;
    auto* calcola =
        casellaSpunta(nomeConIndice("Calcola_Sfrido", k),
                      imbottigliamento ? QStringLiteral("Calcola Sfridi su Imbottigliamento")
                                       : QStringLiteral("Calcola Sfridi su Confezionamento"),
                      QStringLiteral("Se attivo, la procedura cacola gli sfridi nella % "
                                     "impostata"));
    auto* perc = new QLineEdit;
    perc->setObjectName(nomeConIndice("Perc_Sfrido", k));
    perc->setMaxLength(kLarghezzaPercentuale);
    perc->setToolTip(imbottigliamento ? QStringLiteral("% per il calcolo delle perdite da "
                                                       "imbottigliamento")
                                      : QStringLiteral("% per il calcolo delle perdite da "
                                                       "confezionamento"));
    perc->installEventFilter(this);
    CampoEvidenziato::installa(
        perc, {pannello_, QStringLiteral("Percentuale di sfrido fissa da calcolare sul Vino "
                                         "Scaricato")});
    auto* articolo = new QLineEdit(kArticoloModello);
    articolo->setObjectName(nomeConIndice("Art_Scarico", k));
    articolo->setMaxLength(kLarghezzaArticolo);
    articolo->setToolTip(
        imbottigliamento ? QStringLiteral("Sostituire i ? con i caratteri da sostituire sul codice "
                                          "dell'articolo da Scaricare per individuare quello da "
                                          "Caricare")
                         : QStringLiteral("Sostituire i ? con i caratteri da sostituire sul codice "
                                          "dell'articolo da Caricare per individuare quello da "
                                          "Scaricare"));
    articolo->installEventFilter(this);
    CampoEvidenziato::installa(
        articolo, {pannello_, QStringLiteral("Sostituire nella stringa i caratteri che "
                                             "identificano l'articolo da Scaricare")});
    // Taken after the type fields are in, so the waste rows go below them.
    const int riga = strato->rowCount();
    strato->addWidget(calcola, riga, 0, 1, 4);
    strato->addWidget(new QLabel(QStringLiteral("% fissa per Sfrido")), riga + 1, 0);
    strato->addWidget(perc, riga + 1, 1);
    strato->addWidget(new QLabel(imbottigliamento ? QStringLiteral("Articolo da Caricare")
                                                  : QStringLiteral("Articolo da Scaricare")),
                      riga + 1, 2);
    strato->addWidget(articolo, riga + 1, 3);
    calcolaSfrido_[static_cast<size_t>(k)] = calcola;
    percSfrido_[static_cast<size_t>(k)] = perc;
    artScarico_[static_cast<size_t>(k)] = articolo;
}

// Ties the F6 lists to the fields 0-26. A type field has two ways into the same list, the key in
// the field and the click on its label, and both end in sceltaDaLista with the same arguments.
void ParRegPro::collegaListeVino(const ApriLista& apriBloccando) {
    for (int i = 0; i <= RegoleParRegPro::kCampoAssociazione; ++i) {
        const auto n = static_cast<size_t>(i);
        // The text is read inside the function, so the filter is what the field holds when TastoF6
        // calls it, not the empty text of this moment.
        auto* tipo = TastoF6::installa(
            causale_[n], kListaTipiDocumento, apriBloccando,
            [campo = causale_[n]](RichiestaLista& r) { r.Filtro_Lista = campo->text(); });
        // Kept in f6Etichetta_ because eventFilter opens this list itself when the label is
        // clicked. Unlike the key in the field, it sets no filter from the text typed.
        f6Etichetta_[n] = new TastoF6(label1_[n], kListaTipiDocumento, apriBloccando);
        auto* mipaaf =
            TastoF6::installa(cMipaaf_[n], kListaMipaaf, apriBloccando,
                              [](RichiestaLista& r) { r.Filtro_Lista = QStringLiteral("001"); });
        for (TastoF6* tasto : {tipo, f6Etichetta_[n]})
            connect(tasto, &TastoF6::lineaScelta, this, [this, i](const QString& linea) {
                sceltaDaLista(i, kListaTipiDocumento, linea);
            });
        connect(mipaaf, &TastoF6::lineaScelta, this,
                [this, i](const QString& linea) { sceltaDaLista(i, kListaMipaaf, linea); });
    }
}

// Oil: the admitted operation codes.
QGroupBox* ParRegPro::costruisciCodiciOlio(const ApriLista& apriBloccando) {
    auto* gruppoOlio = new QGroupBox(QStringLiteral("Elenco Tipi Operazione Ammesse in Input"));
    gruppoOlio->setObjectName(nomeConIndice("Parametri", 12));
    auto* stratoOlio = new QGridLayout(gruppoOlio);
    attivaSoloOpzIndicate_ = casellaSpunta(
        QStringLiteral("Attiva_Solo_Opz_Indicate"), QString(),
        QStringLiteral("Attiva l'utilizzo solo dei codici operazioni raccolti nella lista"));
    stratoOlio->addWidget(attivaSoloOpzIndicate_, 0, 0, 1, 10);
    // The fields 31-60 have no label, description or MIPAAF code, so only causale_ gets them.
    // Indexes 27-30 belong to no field and are given no widget.
    for (int i = RegoleParRegPro::kPrimoCampoOlio; i <= RegoleParRegPro::kUltimoCampoOlio; ++i) {
        auto* c = new QLineEdit;
        c->setObjectName(nomeConIndice("Causale", i));
        c->setMaxLength(RegoleParRegPro::kLarghezzaCodiceOlio);
        c->setToolTip(suggerimentoCausale(i));
        c->installEventFilter(this);
        CampoEvidenziato::installa(
            c, {pannello_,
                QStringLiteral("Codice del <Tipo DOCUMENTO> da utilizzare per le "
                               "operazioni di produzione"),
                true});
        FiltroTasti::installa(c, TipoCampo::Testo);
        auto* tasto = TastoF6::installa(c, kListaOperazioniOlio, apriBloccando,
                                        [c](RichiestaLista& r) { r.Filtro_Lista = c->text(); });
        connect(tasto, &TastoF6::lineaScelta, this,
                [this, i](const QString& linea) { sceltaDaLista(i, kListaOperazioniOlio, linea); });
        // Ten to a row below the check box: field 31 gives position 0, row 1, column 0; field 60
        // gives position 29, row 3, column 9.
        const int posizioneOlio = i - RegoleParRegPro::kPrimoCampoOlio;
        stratoOlio->addWidget(c, 1 + posizioneOlio / 10, posizioneOlio % 10);
        causale_[static_cast<size_t>(i)] = c;
    }
    parametri_[12] = gruppoOlio;
    gruppoOlio->setVisible(false);
    return gruppoOlio;
}

void ParRegPro::costruisciAltriParametri() {
    frmAltriPar_ = new QGroupBox(QStringLiteral("Altri Parametri"));
    frmAltriPar_->setObjectName(QStringLiteral("Frm_AltriPar"));
    obbligoBotte_ =
        casellaSpunta(QStringLiteral("Obbligo_Botte"),
                      QStringLiteral("Contenitore Obbligatorio su Operazioni di Cantina "),
                      QStringLiteral("Se attivo, la procedure richiede obbligatoriamente il "
                                     "contenitore sulle operazioni di carico/scarico del "
                                     "Vino Sfuso"));
    scaricoDiba_ = casellaSpunta(
        QStringLiteral("Scarico_Diba"),
        QStringLiteral("Scarica Articoli da Distinta Base su Imbott.to e Etichettatura"),
        QStringLiteral("Se attivo, in presenza di distinta base sull'articolo Imbottigliato o "
                       "confezionato, scarica anche gli articoli indicati in distinta"));
    attivaStampaDoc_ = casellaSpunta(
        QStringLiteral("Attiva_Stampa_Doc"),
        QStringLiteral("Stampa Documenti da Operazioni di Carico/Scarico"),
        QStringLiteral("Se attivo, dopo la conferma delle operazioni di Carico/Scarico apre il "
                       "programma di stampa documenti"));
    filtraXDep_ = casellaSpunta(
        QStringLiteral("Filtra_X_Dep"), QStringLiteral("Filtra Vasi Vinari per Codice Deposito"),
        QStringLiteral("Se attivo la procedura filtra i vasi vinari in base al deposito gestito"));
    auto* stratoAltri = new QVBoxLayout(frmAltriPar_);
    for (QCheckBox* c : {obbligoBotte_, scaricoDiba_, attivaStampaDoc_, filtraXDep_})
        stratoAltri->addWidget(c);
}

QHBoxLayout* ParRegPro::costruisciPulsanti() {
    cmdDefault_ =
        pulsanteNonPredefinito(QStringLiteral("Cmd_Default"), QStringLiteral("&Default "),
                               QStringLiteral("Acquisisce i parametri proposti dalla procedura"));
    connect(cmdDefault_, &QPushButton::clicked, this, &ParRegPro::Cmd_Default_Click);
    comferma_ = pulsanteNonPredefinito(
        QStringLiteral("Comferma"), QStringLiteral("&Conferma"),
        QStringLiteral("Consente di salvare le impostazioni e ritornare la programma principale"));
    connect(comferma_, &QPushButton::clicked, this, &QDialog::accept);
    cmdCauOlio_ = pulsanteNonPredefinito(
        QStringLiteral("Cmd_Cau_Olio"), QStringLiteral("&Codici Operazioni"),
        QStringLiteral("Consente di associare i codici Operazioni del SIAN ai Tipi Documento di "
                       "q/"));
    connect(cmdCauOlio_, &QPushButton::clicked, this, &ParRegPro::Cmd_Cau_Olio_Click);
    cmdCauOlio_->setVisible(false);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdDefault_);
    pulsanti->addWidget(cmdCauOlio_);
    pulsanti->addStretch(1);
    pulsanti->addWidget(comferma_);
    return pulsanti;
}

// Builds one row of a group (label, type, description, MIPAAF code) and stores the four widgets
// under the field's index. The group must already own a QGridLayout, as the cast is not checked.
void ParRegPro::costruisciCampoTipo(int i, QGroupBox* gruppo, const QString& ruolo,
                                    const QString& suggerimento) {
    const auto n = static_cast<size_t>(i);
    auto* strato = static_cast<QGridLayout*>(gruppo->layout());
    auto* etichetta = new QLabel(ruolo);
    etichetta->setObjectName(nomeConIndice("Label1", i));
    auto* c = new QLineEdit;
    c->setObjectName(nomeConIndice("Causale", i));
    c->setMaxLength(RegoleParRegPro::kLarghezzaTipo);
    c->setToolTip(suggerimento);
    // Filters run last installed first: the leaving checks follow the field's turning white,
    // so a refused field given the focus back stays yellow.
    c->installEventFilter(this);
    CampoEvidenziato::installa(c, {pannello_,
                                   QStringLiteral("Codice del <Tipo DOCUMENTO> da utilizzare per "
                                                  "le operazioni di produzione"),
                                   true});
    FiltroTasti::installa(c, TipoCampo::Testo);
    auto* descrizione = new QLabel;
    descrizione->setObjectName(nomeConIndice("Des_Cau", i));
    auto* mipaaf = new QLineEdit;
    mipaaf->setObjectName(nomeConIndice("C_Mipaaf", i));
    mipaaf->setMaxLength(RegoleParRegPro::kLarghezzaTipo);
    mipaaf->setToolTip(QStringLiteral("Codice Causale Mipaaf corrispondente <F6>=Lista"));
    mipaaf->installEventFilter(this);
    CampoEvidenziato::installa(
        mipaaf,
        {pannello_, QStringLiteral("Codice Operazione Corrispondente su Mipaaf <F6>=Lista"), true});
    // A QLabel has no click signal of its own; through the filter, eventFilter sees the mouse
    // button released on it.
    etichetta->installEventFilter(this);
    const int riga = strato->rowCount();
    strato->addWidget(etichetta, riga, 0);
    strato->addWidget(c, riga, 1);
    strato->addWidget(descrizione, riga, 2);
    strato->addWidget(mipaaf, riga, 3);
    causale_[n] = c;
    desCau_[n] = descrizione;
    label1_[n] = etichetta;
    cMipaaf_[n] = mipaaf;
}

// Fills the window in a fixed order: visibility, record, fields, then the question about the
// suggested types, which needs the trovato set by Visualizza_Parametri. In_Caricamento_ stays 1
// throughout, so messages opened on the way start no leaving check.
void ParRegPro::Form_Load() {
    In_Caricamento_ = 1;
    if (olio_) {
        frmAltriPar_->setVisible(false);
        for (int g = 0; g <= 11; ++g)
            parametri_[static_cast<size_t>(g)]->setVisible(false);
        cmdDefault_->setVisible(false);
        cmdCauOlio_->setVisible(true);
        parametri_[12]->setVisible(true);
    }
    // Remembered until closing: salva writes nothing when the record could not be read, so the
    // defaults on screen do not replace stored values.
    recordLetto_ = leggiRecord();
    bool trovato = false;
    Visualizza_Parametri(trovato);
    if (olio_) {
        attivaSoloOpzIndicate_->setChecked(olioLetto_.attivaSoloOpzIndicate);
    } else {
        // Asked only when the record lacks the mark salvatoDaiParametri and no stored type could
        // be shown. With the mark set, a wholly empty set of types is accepted as it is.
        if (!vino_.salvatoDaiParametri && !trovato &&
            stato_.dialoghi.domandaSiNo(QStringLiteral("Non Esistono Documenti Predefiniti. Vuoi "
                                                       "Caricare quelli Consigliati dalla "
                                                       "Procedura ?"),
                                        kTitoloDomandaPredefiniti, Dialoghi::Icona::Nessuna)) {
            const ContestoHost h = host();
            const DocumentiPredefiniti predefiniti = Carica_Doc_Default(h);
            riporta(h, predefiniti.fallimenti);
            for (int i = 0; i < RegoleParRegPro::kCampiTipo; ++i)
                mostraCampo(i, predefiniti.campi[static_cast<size_t>(i)]);
        }
        // The switches come from the record even when the suggested types were accepted;
        // Cmd_Default_Click, by contrast, turns obbligoBotte_ on.
        obbligoBotte_->setChecked(vino_.obbligoBotte);
        scaricoDiba_->setChecked(vino_.scaricoDiba);
        attivaStampaDoc_->setChecked(vino_.attivaStampaDoc);
        filtraXDep_->setChecked(vino_.filtraXDep);
    }
    In_Caricamento_ = 0;
}

// Reads the sector's record into olioLetto_ or vino_ and returns true only when it was found. A
// missing record is created empty and read again, once. A failed read or a failed creation gives
// false, which leaves saving off.
bool ParRegPro::leggiRecord() {
    ContestoSuite suite = contestoSuite(host());
    // One reader for both attempts. It reports a database error itself, so the code below only
    // looks at the outcome. The value is taken over in every case, also when nothing was found.
    const auto leggi = [&] {
        if (olio_) {
            const LetturaParametriCantinaOlio l = leggiParametriCantinaOlio(suite);
            if (l.esito == Esito::kErroreDb)
                riporta(suite, l.fallimento);
            olioLetto_ = l.valore;
            return l.esito;
        }
        const LetturaParametriCantinaVino l = leggiParametriCantinaVino(suite);
        if (l.esito == Esito::kErroreDb)
            riporta(suite, l.fallimento);
        vino_ = l.valore;
        return l.esito;
    };
    const qint16 esito = leggi();
    if (esito != Esito::kNonTrovato)
        return esito == Esito::kTrovato;
    if (!riporta(suite,
                 Fallimento::seErrore(kRoutineCreaRecVuoto,
                                      Crea_Rec_Vuoto_Su_XX_Par_RegLutem(suite.azienda, codRec_))))
        return false;
    const qint16 dopo = leggi();
    // Still missing after its creation. The failure is put together here because leggi reports
    // only database errors.
    if (dopo == Esito::kNonTrovato)
        riporta(suite,
                Fallimento{QStringLiteral("Form_Load"),
                           TestiSuite::nessunRecord(QStringLiteral("XX_PAR_REGLUTEM"), codRec_)});
    return dopo == Esito::kTrovato;
}

// Puts the record just read into the fields. trovato tells whether at least one stored wine type
// could be shown; for oil it looks at the first code alone.
void ParRegPro::Visualizza_Parametri(bool& trovato) {
    trovato = false;
    if (olio_) {
        // Code 0 of the record goes to field 31, code 1 to field 32, and so on; salva walks the
        // same mapping back.
        for (int i = 0; i < ParametriCantinaOlio::kNumeroCodici; ++i)
            causale_[static_cast<size_t>(RegoleParRegPro::kPrimoCampoOlio + i)]->setText(
                olioLetto_.codiciAmmessi[static_cast<size_t>(i)]);
        trovato = !olioLetto_.codiciAmmessi[0].isEmpty();
        return;
    }
    const ContestoHost h = host();
    for (int i = 0; i < RegoleParRegPro::kCampiTipo; ++i) {
        const QString tipo = vino_.tipiDocumento[static_cast<size_t>(i)];
        CausaleMostrata mostrata;
        if (!tipo.isEmpty()) {
            const Lettura<CausaleMostrata> letta = mostraCausale(h, tipo);
            if (letta.errore())
                riporta(h, letta.fallimento);
            if (!letta.valore.tipo.isEmpty()) {
                mostrata = letta.valore;
                trovato = true;
            }
        }
        mostraCampo(i, mostrata);
    }
    for (int k = 0; k < 2; ++k) {
        const SfridoOperazione& s = vino_.sfrido[static_cast<size_t>(k)];
        // A slot equal to a default-built one has nothing to show. Skipping it leaves the widgets
        // as costruisciSfrido made them, with the fifteen "?" in the article field.
        if (s == SfridoOperazione{})
            continue;
        calcolaSfrido_[static_cast<size_t>(k)]->setChecked(s.calcolaSfrido);
        percSfrido_[static_cast<size_t>(k)]->setText(s.percSfrido);
        artScarico_[static_cast<size_t>(k)]->setText(s.artScarico);
    }
}

// Sets the three parts of a field together, so an empty CausaleMostrata blanks the type, its
// description and its code alike. Setting a text moves no focus, so no leaving check runs on it.
void ParRegPro::mostraCampo(int i, const CausaleMostrata& mostrata) {
    const auto n = static_cast<size_t>(i);
    causale_[n]->setText(mostrata.tipo);
    desCau_[n]->setText(mostrata.descrizione);
    cMipaaf_[n]->setText(mostrata.codiceMipaaf);
}

// Replaces the fields 0-25 with the suggested types once the user agrees, blanking those whose
// type is missing. What was typed before is lost, but nothing is stored until the window closes.
void ParRegPro::Cmd_Default_Click() {
    if (!stato_.dialoghi.domandaSiNo(
            QStringLiteral("Confermi il caricamento dei Tipi Documento predefiniti? "),
            Dialoghi::kTitoloPredefinito, Dialoghi::Icona::Nessuna))
        return;
    if (olio_)
        return;
    const ContestoHost h = host();
    const DocumentiPredefiniti predefiniti = Carica_Doc_Default(h);
    riporta(h, predefiniti.fallimenti);
    for (int i = 0; i < RegoleParRegPro::kCampiTipo; ++i)
        mostraCampo(i, predefiniti.campi[static_cast<size_t>(i)]);
    obbligoBotte_->setChecked(true);
}

void ParRegPro::Cmd_Cau_Olio_Click() {
    // The flag covers the whole stay of the other window, so the focus that goes there starts no
    // check on the code fields.
    In_Caricamento_ = 1;
    contesto_.finestre().apriModale(kFinestraTb_Ex_Fe, aperturaTb_Ex_Fe(kLavoroOperazioniOlio),
                                    this);
    In_Caricamento_ = 0;
}

// Applies what lasciaCausale decides about the text in field i. The text and the labels are set
// first, so they are already right behind the message box; the focus comes last, as the box would
// take it away again.
void ParRegPro::Causale_LostFocus(int i) {
    QLineEdit* campo = causale_[static_cast<size_t>(i)];
    const EsitoCampo esito = lasciaCausale(host(), olio_, i, campo->text());
    campo->setText(esito.testo);
    // The fields 31-60 have no description and no MIPAAF field beside them, so these two arrays
    // are touched only up to 26. An unset optional leaves its widget alone, while an empty text
    // clears it.
    if (i <= RegoleParRegPro::kCampoAssociazione) {
        if (esito.descrizione)
            desCau_[static_cast<size_t>(i)]->setText(*esito.descrizione);
        if (esito.codiceMipaaf)
            cMipaaf_[static_cast<size_t>(i)]->setText(*esito.codiceMipaaf);
    }
    if (!esito.messaggio.isEmpty())
        messaggio(esito.messaggio);
    if (esito.trattieniFuoco)
        campo->setFocus();
}

// Has lasciaCodiceMipaaf judge the code together with the type beside it. Keeping the focus and
// finishing an association exclude each other: when both flags are set, the first wins and the
// type is not cleared.
void ParRegPro::C_Mipaaf_LostFocus(int i) {
    QLineEdit* campo = cMipaaf_[static_cast<size_t>(i)];
    QLineEdit* tipo = causale_[static_cast<size_t>(i)];
    const EsitoMipaaf esito = lasciaCodiceMipaaf(host(), i, campo->text(), tipo->text());
    campo->setText(esito.testo);
    if (!esito.messaggio.isEmpty())
        messaggio(esito.messaggio);
    if (esito.trattieniFuoco) {
        campo->setFocus();
    } else if (esito.associato) {
        // The pair has been written by now, so the type field is emptied and takes the focus,
        // ready for the next association.
        tipo->clear();
        desCau_[static_cast<size_t>(i)]->clear();
        tipo->setFocus();
    }
}

void ParRegPro::Perc_Sfrido_LostFocus(int k) {
    QLineEdit* campo = percSfrido_[static_cast<size_t>(k)];
    campo->setText(formattaPercSfrido(campo->text()));
}

void ParRegPro::Art_Scarico_LostFocus(int k) {
    QLineEdit* campo = artScarico_[static_cast<size_t>(k)];
    campo->setText(artScaricoLasciato(campo->text()));
}

// Takes the line chosen in a list for field i. The code goes into its field first, then the wine
// checks run, and a refused code is taken out again, with or without a message. The focus is not
// moved here.
void ParRegPro::sceltaDaLista(int i, qint16 tipoLista, const QString& linea) {
    const QString codice = codiceDaLineaParRegPro(linea);
    if (tipoLista == kListaMipaaf) {
        cMipaaf_[static_cast<size_t>(i)]->setText(codice.trimmed());
    } else {
        causale_[static_cast<size_t>(i)]->setText(
            i >= RegoleParRegPro::kPrimoCampoOlio
                ? codice.left(RegoleParRegPro::kLarghezzaCodiceOlio)
                : codice);
    }
    // An oil code is not checked at this point but when its field is left, through lasciaCausale.
    if (olio_)
        return;
    const ContestoHost h = host();
    // Read back from the field, not from codice: after a MIPAAF choice this is the type already
    // standing beside the code.
    const QString tipo = causale_[static_cast<size_t>(i)]->text().trimmed();
    if (tipoLista == kListaTipiDocumento) {
        // The description follows the bar and one blank: in "IMBS | Imbottigliamento" the bar is
        // at 5, so the text starts at 7. A line without "| " gives an empty description.
        const int barra = linea.indexOf(QStringLiteral("| "));
        desCau_[static_cast<size_t>(i)]->setText(barra < 0 ? QString() : linea.mid(barra + 2));
        const Verifica verifica = Verifica_Tipo_Doc(h, false, tipo, i);
        riporta(h, verifica.fallimenti);
        if (!verifica.ammesso) {
            if (!verifica.messaggio.isEmpty())
                messaggio(verifica.messaggio);
            causale_[static_cast<size_t>(i)]->clear();
            desCau_[static_cast<size_t>(i)]->clear();
        }
        return;
    }
    const Verifica verifica = verificaSceltaMipaaf(h, tipo, codice.trimmed());
    riporta(h, verifica.fallimenti);
    if (!verifica.ammesso) {
        if (!verifica.messaggio.isEmpty())
            messaggio(verifica.messaggio);
        cMipaaf_[static_cast<size_t>(i)]->clear();
    }
}

// accept() and reject() both pass through done(), so Esc saves just like the Conferma button.
// Saving comes before the base call, while the window is still open behind any failure shown.
void ParRegPro::done(int risultato) {
    salva();
    QDialog::done(risultato);
}

// Writes the fields to the sector's record, at most once and only after a successful read.
// Failures are reported but do not keep the window open.
void ParRegPro::salva() {
    if (salvato_ || !recordLetto_)
        return;
    // Set before the writes, so a failed one is not tried again if done() runs a second time.
    salvato_ = true;
    const ContestoHost h = host();
    if (olio_) {
        ParametriCantinaOlio parametri = olioLetto_;
        for (int i = 0; i < ParametriCantinaOlio::kNumeroCodici; ++i)
            parametri.codiciAmmessi[static_cast<size_t>(i)] =
                causale_[static_cast<size_t>(RegoleParRegPro::kPrimoCampoOlio + i)]
                    ->text()
                    .trimmed();
        parametri.attivaSoloOpzIndicate = attivaSoloOpzIndicate_->isChecked();
        ContestoSuite suite = contestoSuite(h);
        riporta(suite, Fallimento::seErrore(kRoutineScriveRegLutem,
                                            salvaParametriCantinaOlio(suite.azienda, parametri)));
        return;
    }
    ParametriCantinaVino parametri = vino_;
    std::array<QString, RegoleParRegPro::kCampiTipo> codici;
    // Stops at 25: the association field 26 is not part of the record, since leaving its MIPAAF
    // field writes the pair at once.
    for (int i = 0; i < RegoleParRegPro::kCampiTipo; ++i) {
        const auto n = static_cast<size_t>(i);
        parametri.tipiDocumento[n] = causale_[n]->text().trimmed();
        codici[n] = cMipaaf_[n]->text().trimmed();
    }
    for (int k = 0; k < 2; ++k) {
        const auto n = static_cast<size_t>(k);
        QString percentuale = percSfrido_[n]->text().trimmed();
        // Closing can come while the field still has the focus, before the leaving step has turned
        // a blank into "0".
        if (percentuale.isEmpty())
            percentuale = QStringLiteral("0");
        // The article is stored with its blanks, while the percentage and the codes are trimmed.
        parametri.sfrido[n] = {calcolaSfrido_[n]->isChecked(), percentuale, artScarico_[n]->text()};
    }
    parametri.obbligoBotte = obbligoBotte_->isChecked();
    parametri.scaricoDiba = scaricoDiba_->isChecked();
    parametri.attivaStampaDoc = attivaStampaDoc_->isChecked();
    parametri.filtraXDep = filtraXDep_->isChecked();
    riporta(h, salvaParRegProVino(h, parametri, codici));
}

void ParRegPro::messaggio(const QString& testo) {
    stato_.dialoghi.messaggio(testo, windowTitle(), Dialoghi::Icona::Informazione);
}

// Receives the events of the watched fields and labels and finds which one it is by looking the
// object up in the control arrays. Returning true swallows the event. The rest go on to the base
// class and then to the widget, which a FocusOut needs so that the field can finish losing the
// focus.
bool ParRegPro::eventFilter(QObject* oggetto, QEvent* evento) {
    // The index of the object in one of the arrays, -1 when it is not there. The null test passes
    // over slots without a widget, such as 27-30 of causale_.
    const auto indice = [&](const auto& campi) {
        for (size_t i = 0; i < campi.size(); ++i)
            if (campi[i] != nullptr && campi[i] == oggetto)
                return static_cast<int>(i);
        return -1;
    };
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (indice(percSfrido_) >= 0 && !tastoPercentuale(static_cast<QKeyEvent*>(evento))) {
            QApplication::beep();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (const int i = indice(label1_);
            i >= 0 && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            // The field takes the chosen type and the focus: it is checked when left.
            if (!f6Etichetta_[static_cast<size_t>(i)]->apri().isEmpty())
                causale_[static_cast<size_t>(i)]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // Three cases run no check: a load, list or window in progress, a check already at work,
        // and a focus lost to something outside the window.
        if (In_Caricamento_ == 1 || gestendoUscita_ || !uscitaVersoLaFinestra(evento))
            break;
        // A field given the focus back makes the other field leave: that leaving waits.
        gestendoUscita_ = true;
        if (const int i = indice(causale_); i >= 0)
            Causale_LostFocus(i);
        else if (const int m = indice(cMipaaf_); m >= 0)
            C_Mipaaf_LostFocus(m);
        else if (const int p = indice(percSfrido_); p >= 0)
            Perc_Sfrido_LostFocus(p);
        else if (const int a = indice(artScarico_); a >= 0)
            Art_Scarico_LostFocus(a);
        gestendoUscita_ = false;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(oggetto, evento);
}
