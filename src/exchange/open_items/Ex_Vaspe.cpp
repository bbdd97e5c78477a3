/*
 * Drives the collection of customers' open items from one window: it shows and saves the
 * parameters, checks the fields as the user leaves them, and starts the run. The parameters live
 * in numbered boxes, and the number decides a box's place, length, hint and exit rule. Form_Load
 * fills them from the stored record, Varia_Par opens them for editing, and Cmd_Salva_Click checks
 * and stores them. The exit rules of the two date fields set Data_Dal and Data_Al, which
 * CmdOK_Click passes to Esamina_CG_PRINOTAT along with the boxes' current contents. After a run
 * that is not a trial, the last entry treated is stored as well.
 */
#include "exchange/open_items/Ex_Vaspe.h"

#include "core/ConsegnaFile.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/Dispositivo.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/RiprovaDisco.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "exchange/open_items/ScansioneRaccolta.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ValoriHost.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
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
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kCartellaEx_Vaspe = 4;
constexpr int kPrimoFileEx_Vaspe = 5;
constexpr int kUltimoFileEx_Vaspe = 8;
// The three code lists lie one after the other, ten boxes each: 9 to 18, 19 to 28 and 29 to 38.
// The loops below reach them as 9 + list * kCodici + position, so these starting numbers and
// kCodici have to change together.
constexpr int kPrimaNazioneEx_Vaspe = 9;
constexpr int kPrimaAperturaEx_Vaspe = 19;
constexpr int kPrimaChiusuraEx_Vaspe = 29;
constexpr int kSeparatoreEx_Vaspe = 39;

// This name is also the key by which the exit rules set a box's value or send the focus to it, so
// rules and boxes must both take it from here.
QString nomeCasellaEx_Vaspe(int n) {
    return nomeConIndice(QStringLiteral("Tx_Par_Tra"), n);
}

QString suggerimentoEx_Vaspe(int n) {
    switch (n) {
    case 2:
        return QStringLiteral("Data dell'ultima operazione trasferita");
    case 3:
        return QStringLiteral("Numero dell'ultima operazione trasferita");
    case 4:
        return QStringLiteral(
            "Indicate la cartella di destinazione dei file di export (Es. C:\\EXPORT\\)");
    case 5:
        return QStringLiteral("Nome del file relativo alle anagrafiche dei clienti");
    case 6:
        return QStringLiteral("Nome del file relativo ai movimenti trattati");
    case 7:
        return QStringLiteral("nome dei file relativo ai codici di pagamento utilizzati");
    case 8:
        return QStringLiteral(
            "nome del file relativo alle causali contabili coinvolte nelle scritture elaborate");
    case kSeparatoreEx_Vaspe:
        return QStringLiteral(
            "Carattere utilizzato per separare i campi sul file Ascii. Se vuoto = |");
    default:
        break;
    }
    // The ranges are half open, each ending where the next one starts. Box 1 falls through them
    // all and gets an empty hint.
    if (n >= kPrimaNazioneEx_Vaspe && n < kPrimaAperturaEx_Vaspe)
        return QStringLiteral("Inseirre i codici nazione dei clienti da trattare");
    if (n >= kPrimaAperturaEx_Vaspe && n < kPrimaChiusuraEx_Vaspe)
        return QStringLiteral("Causali contabili che aprono una partita");
    if (n >= kPrimaChiusuraEx_Vaspe && n < kSeparatoreEx_Vaspe)
        return QStringLiteral("Causali contabili che chiudono una partita");
    return {};
}

// Boxes 9 to 38 take a code, box 39 a single character, and the others up to 30 characters.
int lunghezzaEx_Vaspe(int n) {
    if (n >= kPrimaNazioneEx_Vaspe && n < kSeparatoreEx_Vaspe)
        return ParametriRaccolta::kLarghezzaCodice;
    return n == kSeparatoreEx_Vaspe ? 1 : 30;
}

QCheckBox* spuntaEx_Vaspe(const char* nome, const char* didascalia, const char* suggerimento) {
    return casellaSpunta(QString::fromLatin1(nome), QString::fromUtf8(didascalia),
                         QString::fromUtf8(suggerimento));
}

} // namespace

Ex_Vaspe::Ex_Vaspe(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraEx_Vaspe, .titolo = kTitoloEx_Vaspe}, parent) {
    costruisciECarica();
}

void Ex_Vaspe::costruisci() {
    // The order of the build matters. The message label is handed to the device frames in
    // costruisciDirezione, and the boxes must exist before the frames that lay them out ask for
    // them through casella.
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    costruisciCaselle();

    auto* principale = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    alto->addWidget(costruisciTipo());
    alto->addWidget(costruisciUltimo());
    principale->addLayout(alto);

    costruisciParametri();
    principale->addWidget(frmPar_);

    auto* basso = new QHBoxLayout;
    basso->addWidget(costruisciPeriodo());
    basso->addWidget(costruisciAltreSelezioni());
    // direzione_ is filled by this call, and the next two lines use it, so the call cannot move
    // below them.
    costruisciDirezione();
    basso->addWidget(direzione_->cornice());
    basso->addWidget(direzione_->corniceStampante());
    basso->addLayout(costruisciPulsanti());
    principale->addLayout(basso);

    principale->addWidget(pannello_);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    principale->addWidget(ultimaRiga_);
}

void Ex_Vaspe::costruisciCaselle() {
    // Numbering starts at 1, as in the boxes' names; position 0 of caselle_ is not filled here.
    for (int n = 1; n <= kCaselle; ++n) {
        auto* c = casellaTesto(nomeCasellaEx_Vaspe(n), 0, TipoCampo::Testo, suggerimentoEx_Vaspe(n),
                               {nullptr, QString(), true});
        limitaDigitazione(c, lunghezzaEx_Vaspe(n));
        caselle_[static_cast<size_t>(n)] = c;
        if (n == kCartellaEx_Vaspe)
            PercorsoAbbreviato::installa(c);
        // Boxes 1 to 3 get no exit rule, since the user cannot type in them. The number is
        // captured by value because the rule runs long after the loop has ended.
        if (n >= kCartellaEx_Vaspe)
            regole_.aggiungi(c, [this, n] { return uscitaCasella(n); });
    }
}

QGroupBox* Ex_Vaspe::costruisciTipo() {
    auto* frmSce = new QGroupBox(QStringLiteral("Tipo Esportazione"));
    frmSce->setObjectName(QStringLiteral("Frm_Sce"));
    auto* gSce = new QVBoxLayout(frmSce);
    gSce->addWidget(casella(1));
    gSce->addWidget(etichettaNominata(QStringLiteral("Vr_Prg"), QStringLiteral("Ver. 03/2012")));
    return frmSce;
}

// These two boxes are filled from the stored parameters when the window opens and again by
// CmdOK_Click after a run that treated at least one entry.
QGroupBox* Ex_Vaspe::costruisciUltimo() {
    auto* ultimo = new QGroupBox(QStringLiteral("Ultimo Trasferimento"));
    auto* gUltimo = new QGridLayout(ultimo);
    gUltimo->addWidget(new QLabel(QStringLiteral("Data Ultima Operaz.Trasferita")), 0, 0);
    gUltimo->addWidget(casella(2), 0, 1);
    gUltimo->addWidget(new QLabel(QStringLiteral("Num.Ultima Operaz.Trasferita")), 1, 0);
    gUltimo->addWidget(casella(3), 1, 1);
    return ultimo;
}

void Ex_Vaspe::costruisciParametri() {
    frmPar_ = new QGroupBox(QStringLiteral("Parametri per la raccolta dati"));
    frmPar_->setObjectName(QStringLiteral("Frm_Par"));
    auto* gPar = new QGridLayout(frmPar_);
    // The position of a caption is its grid row, so the order must agree with the rows given to
    // the boxes below: 0 to 4 for the folder and the file names, 5 to 7 for the code lists, 8 for
    // the separator.
    const std::array<const char*, 9> righe{"Path File Destinazione",
                                           "Nome File Anagrafica Clienti",
                                           "Nome File Movimenti Clienti",
                                           "Nome File Codici Pagamento",
                                           "Nome file Causali contabili",
                                           "Codici Nazioni Clienti Rilevati",
                                           "Causali Contabili Apertura Partita",
                                           "Causali Contabili Chiusura Partita",
                                           "Separatore di Campo file Ascii"};
    for (int r = 0; r < static_cast<int>(righe.size()); ++r)
        gPar->addWidget(etichettaNominata(nomeConIndice(QStringLiteral("Lb_Par_Tra"), r),
                                          QString::fromUtf8(righe[static_cast<size_t>(r)])),
                        r, 0);
    for (int n = kCartellaEx_Vaspe; n <= kUltimoFileEx_Vaspe; ++n)
        gPar->addWidget(casella(n), n - kCartellaEx_Vaspe, 1, 1, ParametriRaccolta::kCodici);
    // Each list takes one row and its codes go from column 1 rightwards. The fourth opening causal
    // has lista 1 and k 3: box 9 + 10 + 3 = 22, at row 6, column 4.
    for (int lista = 0; lista < 3; ++lista) {
        for (int k = 0; k < ParametriRaccolta::kCodici; ++k)
            gPar->addWidget(casella(kPrimaNazioneEx_Vaspe + lista * ParametriRaccolta::kCodici + k),
                            5 + lista, 1 + k);
    }
    gPar->addWidget(casella(kSeparatoreEx_Vaspe), 8, 1);
    // Holds the description of the last ledger causal checked by uscitaCasella. It shares the
    // separator's row, between that box and the save button.
    lbCau_ = etichettaNominata(QStringLiteral("Lb_Cau"));
    gPar->addWidget(lbCau_, 8, 2, 1, 6);
    auto* salva = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                           QStringLiteral("Salva i parametri impostati"));
    connect(salva, &QPushButton::clicked, this, &Ex_Vaspe::Cmd_Salva_Click);
    gPar->addWidget(salva, 8, 8, 1, 3);
}

QGroupBox* Ex_Vaspe::costruisciPeriodo() {
    auto* frmExpo = new QGroupBox(QStringLiteral("Periodo"));
    frmExpo->setObjectName(QStringLiteral("Frm_Expo"));
    auto* gExpo = new QGridLayout(frmExpo);
    const auto data = [](const char* nome) {
        auto* c = new CampoData;
        c->setObjectName(QString::fromLatin1(nome));
        c->setToolTip(QStringLiteral("D = Data del giorno"));
        CampoEvidenziato::installa(c);
        return c;
    };
    tData_ = data("TData");
    tDataF_ = data("TDataF");
    gExpo->addWidget(new QLabel(QStringLiteral("Da Data Registrazione")), 0, 0);
    gExpo->addWidget(tData_, 0, 1);
    gExpo->addWidget(new QLabel(QStringLiteral("A   Data Registrazione")), 1, 0);
    gExpo->addWidget(tDataF_, 1, 1);
    // These rules do more than check: they store the dates in the form the run uses. A date that
    // has not passed through its rule has not reached Data_Dal or Data_Al.
    regole_.aggiungi(tData_, [this] { return uscitaTData(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaTDataF(); });
    return frmExpo;
}

QGroupBox* Ex_Vaspe::costruisciAltreSelezioni() {
    auto* altre = new QGroupBox(QStringLiteral("Altre Selezioni"));
    auto* gAltre = new QVBoxLayout(altre);
    escludi_ = spuntaEx_Vaspe(
        "Escludi", "Escludi opz chiusura partite se scadenza < di Data Reg.",
        "Se attivo, esclude dalla eleborazione le operazioni di chiusura partite riferite a "
        "scadenze antecedenti alla data di inizio elaborazione");
    variaPar_ = spuntaEx_Vaspe("Varia_Par", "Varia i Parametri",
                               "Attiva la maschera dei parametri per il trasferimento dei file");
    operazTrasf_ = spuntaEx_Vaspe("Operaz_Trasf", "Elabora anche operazioni già trasferite",
                                  "Consente di elaborare anche le operazioni già esportate");
    elabProva_ = spuntaEx_Vaspe("Elab_Prova", "Elaborazione di Prova",
                                "Se attivo non flegga le registrazioni esportate");
    for (QCheckBox* s : {escludi_, variaPar_, operazTrasf_, elabProva_})
        gAltre->addWidget(s);
    // toggled is also emitted when the box is changed from code, and Cmd_Salva_Click relies on
    // this to close the parameter frame after saving.
    connect(variaPar_, &QCheckBox::toggled, this, &Ex_Vaspe::Varia_Par_Click);
    return altre;
}

// The device frames, never shown: every run uses the viewer.
void Ex_Vaspe::costruisciDirezione() {
    // The frames are built even though they stay hidden, because the printer settings and the
    // separator field they hold are still set up in Form_Load.
    direzione_.emplace(*this, suite_.stampa, In_Caricamento_,
                       DirezioneStampa::Opzioni{.pannello = pannello_});
    impostaStampaLista(*direzione_);
    direzione_->corniceStampante()->setTitle(QStringLiteral("Scelta Stampante"));
    regole_.aggiungi(direzione_->sepCampo(), [this] {
        QChar separatore;
        return direzione_->uscitaSepCampo(suite_.dialoghi, separatore);
    });
}

QVBoxLayout* Ex_Vaspe::costruisciPulsanti() {
    auto* pulsanti = new QVBoxLayout;
    auto* ok = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"),
                        QStringLiteral("Conferma l'esecuzione del programma"));
    connect(ok, &QPushButton::clicked, this, &Ex_Vaspe::CmdOK_Click);
    auto* esci = pulsanteFineLavoro(*this);
    esci->setToolTip(QStringLiteral("Chiude il programma"));
    pulsanti->addWidget(ok);
    pulsanti->addWidget(esci);
    pulsanti->addWidget(pulsanteManuale(*this, suite_, QStringLiteral("Q_Vaspe.pdf")));
    return pulsanti;
}

void Ex_Vaspe::Form_Load() {
    direzione_->opzione(1)->setChecked(true);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const Lettura<ParametriRaccolta> letti = apriParametriRaccolta(suite);
    // Without parameters the window counts as not loaded and the rest of the setup is skipped. A
    // failure is reported here, while a record that was simply not found adds no message at this
    // point.
    if (!letti.trovato()) {
        if (letti.errore())
            riporta(suite, letti.fallimento);
        caricata_ = false;
        return;
    }
    parametri_ = letti.valore;
    mostraParametri();
    for (int n = 1; n <= 3; ++n)
        casella(n)->setEnabled(false);
    // Called directly because Varia_Par starts unchecked: with no change of state there is no
    // toggled signal, and the boxes would stay open for typing.
    Varia_Par_Click(false);
    direzione_->sepCampo()->setText(QStringLiteral("124"));
    impostaApertura(*direzione_->sepCampo(), false);
    direzione_->mostraStampante();
    ultimaRiga_->setText(QStringLiteral("Azienda: ") + suite_.Testo_Azienda);
    direzione_->cornice()->hide();
    direzione_->corniceStampante()->hide();
    recuperaCorsaInterrotta();
}

// What a collection killed meanwhile left in its folder, put right and told (as the window
// opens, and before a run prepares anything); true when something was told.
bool Ex_Vaspe::recuperaCorsaInterrotta() {
    // A failure takes precedence over a notice, so at most one message is shown. Either one makes
    // the result true, and CmdOK_Click then gives up the run it was about to start.
    const auto recupero = ConsegnaFile::recupera(
        contestoHost(contesto_).azienda, kEsportazioneRaccoltaPartite, kVociRaccoltaPartite);
    if (recupero.fallimento)
        riporta(suite_.dialoghi, *recupero.fallimento);
    else if (recupero.avviso)
        suite_.dialoghi.informazione(*recupero.avviso, windowTitle());
    return recupero.fallimento || recupero.avviso;
}

// The counterpart of parametriDelleCaselle: the two walk the same box numbers in the same order,
// so a parameter added to one needs its line in the other.
void Ex_Vaspe::mostraParametri() {
    const ParametriRaccolta& p = parametri_;
    casella(1)->setText(p.descrizione);
    casella(2)->setText(p.dataUltima);
    casella(3)->setText(p.numeroUltima);
    casella(kCartellaEx_Vaspe)->setText(p.cartella);
    for (int i = 0; i < 4; ++i)
        casella(kPrimoFileEx_Vaspe + i)->setText(p.nomiFile[static_cast<size_t>(i)]);
    const std::array<const ParametriRaccolta::ListaCodici*, 3> liste{&p.nazioni, &p.apertura,
                                                                     &p.chiusura};
    for (int l = 0; l < 3; ++l) {
        for (int k = 0; k < ParametriRaccolta::kCodici; ++k)
            casella(kPrimaNazioneEx_Vaspe + l * ParametriRaccolta::kCodici + k)
                ->setText(liste[static_cast<size_t>(l)]->at(static_cast<size_t>(k)));
    }
    // A separator made of blanks is shown as "|", in agreement with the exit rule of box 39, so a
    // blank does not serve as separator through this window.
    casella(kSeparatoreEx_Vaspe)
        ->setText(p.separatore.trimmed().isEmpty() ? QStringLiteral("|") : p.separatore);
}

ParametriRaccolta Ex_Vaspe::parametriDelleCaselle() const {
    // Starting from a copy of parametri_ keeps the loaded value of any field that has no box. The
    // box texts are taken as typed, without trimming.
    ParametriRaccolta p = parametri_;
    p.descrizione = casella(1)->text();
    p.dataUltima = casella(2)->text();
    p.numeroUltima = casella(3)->text();
    p.cartella = casella(kCartellaEx_Vaspe)->text();
    for (int i = 0; i < 4; ++i)
        p.nomiFile[static_cast<size_t>(i)] = casella(kPrimoFileEx_Vaspe + i)->text();
    const std::array<ParametriRaccolta::ListaCodici*, 3> liste{&p.nazioni, &p.apertura,
                                                               &p.chiusura};
    for (int l = 0; l < 3; ++l) {
        for (int k = 0; k < ParametriRaccolta::kCodici; ++k)
            liste[static_cast<size_t>(l)]->at(static_cast<size_t>(k)) =
                casella(kPrimaNazioneEx_Vaspe + l * ParametriRaccolta::kCodici + k)->text();
    }
    p.separatore = casella(kSeparatoreEx_Vaspe)->text();
    return p;
}

// Opens or closes boxes 4 and up together with their frame. Boxes 1 to 3 are closed in both cases,
// since they describe the export and the last transfer and are not for the user to change.
void Ex_Vaspe::Varia_Par_Click(bool attivo) {
    frmPar_->setEnabled(attivo);
    for (int n = kCartellaEx_Vaspe; n <= kCaselle; ++n)
        impostaApertura(*casella(n), attivo);
    for (int n = 1; n < kCartellaEx_Vaspe; ++n)
        impostaApertura(*casella(n), false);
}

// Builds the outcome of leaving a box: a corrected value, a refusal, or nothing. The tests run on
// the box number and depend on their order: the separator, 39, must be tested before the causals,
// which take any number from 19 up and would otherwise look it up as a code. Nation codes, 9 to
// 18, match no branch and are accepted as typed.
EsitoRegola Ex_Vaspe::uscitaCasella(int n) {
    EsitoRegola e;
    const QString nome = nomeCasellaEx_Vaspe(n);
    const QString testo = casella(n)->text().trimmed();
    if (n == kCartellaEx_Vaspe) {
        e.valori.insert(nome, cartellaConSeparatore(testo));
    } else if (n <= kUltimoFileEx_Vaspe) {
        e.valori.insert(nome, testo.toUpper());
    } else if (n == kSeparatoreEx_Vaspe) {
        if (testo.isEmpty())
            e.valori.insert(nome, QStringLiteral("|"));
    } else if (n >= kPrimaAperturaEx_Vaspe) {
        // An empty causal is allowed, and it also clears the description left by the previous one.
        if (testo.isEmpty()) {
            lbCau_->clear();
            return e;
        }
        const Lettura<QString> causale =
            LettureEx_Vaspe::Leggi_CA_CAUCON(contestoHost(contesto_), testo);
        // A database error is reported but does not hold the user in the box. The code is refused
        // when the lookup worked and found nothing.
        if (causale.errore())
            riporta(contestoHost(contesto_), causale.fallimento);
        if (causale.esito == Esito::kNonTrovato)
            return rifiutaCampo(nome, QStringLiteral("La causale digitata non esiste"));
        if (causale.trovato())
            lbCau_->setText(causale.valore);
    }
    return e;
}

EsitoRegola Ex_Vaspe::uscitaTData() {
    EsitoRegola e;
    const QString oggi = ggmmaaaaDellaData(QDate::currentDate());
    // An empty or unreadable start date is replaced by today's and the focus returns to the field.
    // Data_Dal is not touched on these two paths; it changes when the rule runs on a valid date.
    if (tData_->vuota()) {
        e.messaggio = QStringLiteral("La Data Iniziale non può essere nulla");
        e.valori.insert(tData_->objectName(), oggi);
        e.fuoco = tData_->objectName();
        return e;
    }
    const QDate data = CampoData::dataDelTesto(tData_->testoData());
    if (!data.isValid()) {
        suite_.dialoghi.messaggio(QStringLiteral("Errore nel formato della Data"), QString(),
                                  Dialoghi::Icona::Critico);
        e.valori.insert(tData_->objectName(), oggi);
        e.fuoco = tData_->objectName();
        return e;
    }
    e.valori.insert(tData_->objectName(), ggmmaaaaDellaData(data));
    // The field shows the date day first, while Data_Dal keeps it year first, a form in which
    // comparing two texts gives the order of the dates.
    Data_Dal = aaaammggDellaData(data);
    return e;
}

EsitoRegola Ex_Vaspe::uscitaTDataF() {
    EsitoRegola e;
    // Today's date is the default: unlike the start date, an empty end date is accepted and filled
    // in. An unreadable one is also replaced by today, after the message.
    QDate data = QDate::currentDate();
    if (!tDataF_->vuota()) {
        const QDate letta = CampoData::dataDelTesto(tDataF_->testoData());
        if (!letta.isValid())
            suite_.dialoghi.messaggio(QStringLiteral("Errore nel formato della Data"), QString(),
                                      Dialoghi::Icona::Critico);
        else
            data = letta;
    }
    e.valori.insert(tDataF_->objectName(), ggmmaaaaDellaData(data));
    Data_Al = aaaammggDellaData(data);
    // A plain text comparison works because both values are year first. Equal dates pass, so a
    // period of a single day is allowed.
    if (Data_Al < Data_Dal) {
        e.segnale = true;
        e.messaggio = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        e.fuoco = tDataF_->objectName();
    }
    return e;
}

void Ex_Vaspe::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    // One extra element lets the texts be indexed by box number. Position 0 stays empty, and this
    // leaves 0 free to mean, in the result of the check, that no box is at fault.
    std::array<QString, kCaselle + 1> testi{};
    for (int n = 1; n <= kCaselle; ++n)
        testi[static_cast<size_t>(n)] = casella(n)->text();
    const ControlloRaccolta controllo = controllaParametriRaccolta(testi);
    if (controllo.casella != 0) {
        EsitoRegola e;
        e.messaggio = controllo.messaggio;
        e.fuoco = nomeCasellaEx_Vaspe(controllo.casella);
        regole_.applica(e);
        return;
    }
    for (int n = kPrimoFileEx_Vaspe; n <= kUltimoFileEx_Vaspe; ++n) {
        const QString nome = casella(n)->text().trimmed();
        // An empty name is let through by this check. A name that is not admitted as part of a
        // path is told by the check itself, so here it is enough to move the focus and stop.
        if (!nome.isEmpty() && !parteDiPercorsoAmmessa(nome, QStringLiteral("nome del file"),
                                                       suite_.dialoghi, windowTitle())) {
            casella(n)->setFocus();
            return;
        }
    }
    // The folder is completed in the box before the boxes are read on the next line, so the stored
    // value and the one shown agree even if the box's exit rule has not run.
    casella(kCartellaEx_Vaspe)->setText(cartellaConSeparatore(casella(kCartellaEx_Vaspe)->text()));
    const ParametriRaccolta nuovi = parametriDelleCaselle();
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    if (!riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                             salvaParametriRaccolta(suite.azienda, nuovi))))
        return; // the writer told why; the frame stays open as typed
    // The copy in memory changes after the write has succeeded; on failure it still matches what
    // was stored before.
    parametri_ = nuovi;
    // The three lists are passed through their stored form and back, so that memory holds what a
    // new reading of the record would give and not the codes exactly as typed.
    parametri_.nazioni =
        ParametriRaccolta::listaDaCampo(ParametriRaccolta::listaInCampo(nuovi.nazioni));
    parametri_.apertura =
        ParametriRaccolta::listaDaCampo(ParametriRaccolta::listaInCampo(nuovi.apertura));
    parametri_.chiusura =
        ParametriRaccolta::listaDaCampo(ParametriRaccolta::listaInCampo(nuovi.chiusura));
    // This emits toggled, and Varia_Par_Click then closes the boxes. It is reached on success
    // alone: after a refusal or a failed write the frame stays open.
    variaPar_->setChecked(false);
}

void Ex_Vaspe::CmdOK_Click() {
    const auto guardia = regole_.guardia();
    StatoRaccolta stato;
    // The run uses the boxes as they stand, so parameters changed but not saved are valid for this
    // run.
    stato.parametri = parametriDelleCaselle();
    stato.dataDal = Data_Dal;
    stato.dataAl = Data_Al;
    stato.operazTrasf = operazTrasf_->isChecked();
    stato.elabProva = elabProva_->isChecked();
    stato.escludi = escludi_->isChecked();
    stato.pannello = [this](const QString& testo) {
        pannello_->setText(testo);
    };

    // What an earlier interrupted run left is dealt with before any file is looked at. If there
    // was something to tell, this click ends here and the user has to press Ok again.
    if (recuperaCorsaInterrotta())
        return;
    FileRecordExport file = fileRaccolta();
    const auto nomeDellaCasella = [this](int n) {
        return casella(n)->text().trimmed();
    };
    // A result of 1 gives up the run before the device is opened, so there is nothing to close on
    // this path.
    if (file.verificaEsistenzaFilesExport(casella(kCartellaEx_Vaspe)->text(), nomeDellaCasella,
                                          suite_.dialoghi, windowTitle()) == 1) {
        tData_->setFocus();
        return;
    }
    suite_.stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
    if (Init_Dispositivo(suite_.stampa, 0) == -1)
        return;
    {
        // The inner block limits the wait cursor to the scan, so it is gone before the reports and
        // the closing message.
        const CursoreAttesa attesa;
        Esamina_CG_PRINOTAT(stato, contestoHost(contesto_), file);
    }
    // A run that treated no entry leaves the last transfer as it was. A trial shows its last entry
    // in boxes 2 and 3 but changes neither parametri_ nor the stored record.
    if (stato.scrittureTrattate > 0) {
        casella(2)->setText(stato.dataUltima);
        casella(3)->setText(stato.numeroUltima);
        if (!stato.elabProva) {
            // The record is saved from parametri_ and not from stato.parametri, so parameters
            // typed without saving are not stored along with the last entry. A stopped run that
            // treated some entries also gets here, and its last entry is recorded.
            parametri_.dataUltima = stato.dataUltima;
            parametri_.numeroUltima = stato.numeroUltima;
            ContestoSuite suite = contestoSuite(contestoHost(contesto_));
            riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                                salvaParametriRaccolta(suite.azienda, parametri_)));
        }
    }
    chiudi_dispositivo(suite_.stampa);
    QApplication::beep();
    pannello_->clear();
    // A stopped run has told its failure.
    if (!stato.interrotta)
        suite_.dialoghi.informazione(messaggioFineRaccolta(stato) +
                                     ConsegnaFile::rigaConsegnati(stato.fileConsegnati));
}
