/*
 * Edits the excise rates in one window: a list of the stored rates, the fields of a single rate
 * and a print of the list. Form_Load prepares the tables and fills righe_, which runs parallel to
 * the lines of the list, so a row number of the list is an index into it. Choosing a line goes
 * through selezione, which rereads the rate, locks its key and turns saving into an update.
 * Pulisci_Campi brings back the insert mode. Save and delete both end with Leggi_Tabella_Accise
 * and then Pulisci_Campi, in that order, because the reload itself selects the first rate.
 */
#include "excise/rates/TbAccise.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriStampante.h"
#include "core/SeparatoreCampo.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "excise/ControlliAccise.h"
#include "excise/rates/StampaListaAccise.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloTabellaAccise = QStringLiteral("Tabella Accise Vini ");
constexpr qint16 kListaNazioni = 12;
constexpr qint16 kListaNazioniCee = 13;
// These positions index txAcc_, kCampi and the first six labels of lbAcc_ alike, and they number
// the object names Tx_Acc_n and Lb_Acc_n. The date has no position here: its field stands apart
// and its label is lbAcc_[6].
constexpr int kCasellaNazione = 0;
constexpr int kCasellaDescrizione = 1;
constexpr int kCasellaTipoVino = 2;
constexpr int kCasellaAccisa = 3;
constexpr int kCasellaIva = 4;
constexpr int kCasellaNote = 5;

const QString kAiutoNazione = QStringLiteral("<F6>=Lista Nazioni su Q/");
const QString kAiutoTipoVino = QStringLiteral("<00>=Vino Tranquillo <01>=Vino Spumante");
const QString kDataObbligatoria = QStringLiteral("La data di decorrenza è obbligatoria");

struct Campo {
    const char* etichetta;
    int lunghezza;
    const char* suggerimento;
};

// Entries stand in the order of the kCasella positions. Moving one without its constant would give
// a field the label, length and hint of another.
const std::array<Campo, 6> kCampi{{
    {"Codice Nazione", 3,
     "Indicare il codice del paese CEE a cui si riferisce l'accisa. Deve esistere su q/"},
    {"Descrizione", 30, "descrizione del paese o tipo accisa"},
    {"Tipo Vino", 2,
     "Indica la tipologia di vino: <00>= Vini tranquilli <01>=Vini Spumanti <03>=Altri"},
    {"Valore Accisa in Euro", 10, "Valore della accisa per Ettolitro"},
    {"% Iva :", 5, "% del'iva applicata nel paese CEE"},
    {"Note", 120, "Nota libera sul record"},
}};

} // namespace

// The initialisers read contesto_, the member, so it has to stay declared before stato_,
// apriLista_ and regole_. An empty apriLista falls back to the list opener of the window context.
TbAccise::TbAccise(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraTbAccise);
    // The window deletes itself when closed, so it must be created with new and not be used after
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    costruisci();
    Form_Load();
}

void TbAccise::costruisci() {
    setWindowTitle(kTitoloTabellaAccise);
    auto* principale = new QVBoxLayout(this);
    // The panel comes first because the fields and the print direction built next receive its
    // pointer.
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    principale->addWidget(costruisciCampi());
    principale->addLayout(costruisciStampa());

    auto* basso = new QHBoxLayout;
    cmdExit_ = pulsante(QStringLiteral("CmdExit"), QStringLiteral("&Fine"),
                        QStringLiteral("Chiude il programma"));
    basso->addWidget(pannello_, 1);
    basso->addWidget(cmdExit_);
    principale->addLayout(basso);
    principale->addWidget(etichettaNominata(QStringLiteral("Ultima_riga"), stato_.Testo_Azienda));
    // Comes last of the building steps, since the connections and exit rules need every field and
    // the separator field of direzione_ to exist.
    collega();
}

QWidget* TbAccise::costruisciCampi() {
    auto* cornice = new QGroupBox(kTitoloTabellaAccise);
    auto* g = new QGridLayout(cornice);
    for (int n = 0; n < 6; ++n) {
        const Campo& d = kCampi[static_cast<size_t>(n)];
        const QString aiuto = n == kCasellaNazione
                                  ? kAiutoNazione
                                  : (n == kCasellaTipoVino ? kAiutoTipoVino : QString());
        // Wine type, duty and VAT take the decimal-comma field kind, the other three plain text.
        txAcc_[static_cast<size_t>(n)] =
            casellaTesto(QStringLiteral("Tx_Acc_%1").arg(n), d.lunghezza,
                         n == kCasellaTipoVino || n == kCasellaAccisa || n == kCasellaIva
                             ? TipoCampo::DecimaleConVirgola
                             : TipoCampo::Testo,
                         QString::fromUtf8(d.suggerimento), {pannello_, aiuto, true});
        lbAcc_[static_cast<size_t>(n)] =
            etichettaNominata(QStringLiteral("Lb_Acc_%1").arg(n), QString::fromUtf8(d.etichetta));
    }
    dtDeco_ = new CampoData;
    dtDeco_->setObjectName(QStringLiteral("Dt_Deco"));
    dtDeco_->setToolTip(QStringLiteral("Indicare la data di decorrenza dell'accisa"));
    CampoEvidenziato::installa(dtDeco_);
    // The filter on the date and on the wine type supplies their defaults when they receive the
    // focus, see eventFilter.
    dtDeco_->installEventFilter(this);
    lbAcc_[6] =
        etichettaNominata(QStringLiteral("Lb_Acc_6"), QStringLiteral("Decorrenza della Accisa"));
    txAcc_[kCasellaTipoVino]->installEventFilter(this);

    // Rows: nation, date, description, type, duty, VAT, note.
    const std::array<QWidget*, 7> campi{txAcc_[kCasellaNazione],     dtDeco_,
                                        txAcc_[kCasellaDescrizione], txAcc_[kCasellaTipoVino],
                                        txAcc_[kCasellaAccisa],      txAcc_[kCasellaIva],
                                        txAcc_[kCasellaNote]};
    // Runs parallel to campi, so each label lands beside its field: row 1 pairs lbAcc_[6] with the
    // date and row 2 pairs lbAcc_[1] with the description. A change to one array needs the same
    // change in the other.
    const std::array<QLabel*, 7> etichette{lbAcc_[0], lbAcc_[6], lbAcc_[1], lbAcc_[2],
                                           lbAcc_[3], lbAcc_[4], lbAcc_[5]};
    for (int r = 0; r < 7; ++r) {
        g->addWidget(etichette[static_cast<size_t>(r)], r, 0);
        g->addWidget(campi[static_cast<size_t>(r)], r, 1);
    }
    // Chains the fields in the order of the rows, so Tab goes from the nation to the date and not
    // along the txAcc_ positions.
    for (size_t i = 1; i < campi.size(); ++i)
        setTabOrder(campi[i - 1], campi[i]);

    cmdCancella_ = pulsante(QStringLiteral("Cmd_Cancella"), QStringLiteral("&Cancella"),
                            QStringLiteral("Cancella il record nella tabella"));
    cmdSalva_ = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("&Salva"),
                         QStringLiteral("Salva il record nella tabella"));
    soloCee_ =
        casellaSpunta(QStringLiteral("Solo_Cee"), QStringLiteral("Solo Paesi CEE"),
                      QStringLiteral("Se attivo, con il tasto <F6> visualizza solo i paesi CEE"));
    g->addWidget(cmdCancella_, 0, 2);
    g->addWidget(cmdSalva_, 1, 2);
    g->addWidget(soloCee_, 2, 2);
    g->addWidget(pulsanteManuale(*this, stato_, QStringLiteral("Q_TabAcc.pdf")), 3, 2);

    // The column widths repeat those of lineaAccisa (4, 2, 10, 20, 11, 5, then the note), and the
    // fixed-pitch font of the list keeps both in line. A change of width there has to be made here
    // too.
    auto* label4 = etichettaNominata(
        QStringLiteral("Label4"),
        QStringLiteral("|Cod.|Tp|Decorrenza|Descrizione Accisa  |Val. Accisa|% Iva|Note"));
    codOri_ = new QListWidget;
    codOri_->setObjectName(QStringLiteral("Cod_Ori"));
    codOri_->setFont(caratterePassoFisso());
    intestazioneLista(*label4, *codOri_);
    g->addWidget(label4, 7, 0, 1, 3);
    g->addWidget(codOri_, 8, 0, 1, 3);
    return cornice;
}

QLayout* TbAccise::costruisciStampa() {
    // Emplaced here and not in the initialiser list because its options take pannello_, which
    // costruisci has only just created.
    direzione_.emplace(
        *this, stato_.stampa, In_Caricamento_,
        DirezioneStampa::Opzioni{.pannello = pannello_, .aiutoSeparatore = kAiutoSeparatore});
    impostaStampaLista(*direzione_);
    auto* okStampa = pulsante(QStringLiteral("Ok_Stampa"), QStringLiteral("&Stampa"),
                              QStringLiteral("Lancia l'esecuzione della stampa"));
    connect(okStampa, &QPushButton::clicked, this, &TbAccise::Ok_Stampa_Click);
    auto* riga = new QHBoxLayout;
    riga->addWidget(direzione_->corniceStampante());
    riga->addWidget(direzione_->cornice());
    riga->addWidget(okStampa);
    return riga;
}

void TbAccise::collega() {
    f6_ = TastoF6::installa(
        txAcc_[kCasellaNazione], kListaNazioni,
        [this](const RichiestaLista& r, QWidget* padre) { return apriListaNazioni(r, padre); },
        [this](RichiestaLista& r) {
            // Decided at each opening of the list, so ticking or clearing Solo_Cee takes effect at
            // the next F6: 13 when ticked, 12 otherwise.
            r.Tipo_Lista = soloCee_->isChecked() ? kListaNazioniCee : kListaNazioni;
            r.Filtro_Lista.clear();
        });
    connect(f6_, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        txAcc_[kCasellaNazione]->setText(codiceDaLinea(linea));
    });
    // A click on any of the seven labels reaches eventFilter, which opens the nation list.
    for (QLabel* l : lbAcc_)
        l->installEventFilter(this);

    // An exit rule touches no field itself: it returns new texts keyed by object name, with an
    // optional message and the field to focus. The object names are therefore part of the logic
    // and must match.
    regole_.aggiungi(txAcc_[kCasellaNazione], [this] { return uscitaNazione(); });
    regole_.aggiungi(txAcc_[kCasellaTipoVino], [this] {
        EsitoRegola e;
        // A blank wine type left behind becomes "00", the same default the field gets on entry.
        if (txAcc_[kCasellaTipoVino]->text().trimmed().isEmpty())
            e.valori.insert(txAcc_[kCasellaTipoVino]->objectName(), QStringLiteral("00"));
        return e;
    });
    regole_.aggiungi(dtDeco_, [this] { return uscitaDecorrenza(); });
    QLineEdit* sepCampo = direzione_->sepCampo();
    regole_.aggiungi(sepCampo, [this, sepCampo] {
        pannello_->clear();
        const EsitoSeparatoreCampo esito = verificaSeparatoreCampo(sepCampo->text());
        EsitoRegola e;
        e.valori.insert(sepCampo->objectName(), esito.testo);
        // Only an accepted text changes separatore_. After a refused one the print goes on using
        // the last good separator while the message sends the focus back to the field.
        if (esito.separatore) {
            separatore_ = *esito.separatore;
            return e;
        }
        e.messaggio = esito.messaggio;
        e.icona = Dialoghi::Icona::Avviso;
        e.fuoco = sepCampo->objectName();
        return e;
    });

    connect(codOri_, &QListWidget::currentRowChanged, this, &TbAccise::selezione);
    // A click on the line that is already current emits no currentRowChanged. That happens after
    // each save or delete, when the first line stays current but the fields have been cleared, so
    // without this connection that rate could not be picked by a click.
    connect(codOri_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { selezione(codOri_->row(item)); });
    connect(cmdSalva_, &QPushButton::clicked, this, &TbAccise::Cmd_Salva_Click);
    connect(cmdCancella_, &QPushButton::clicked, this, &TbAccise::Cmd_Cancella_Click);
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
}

void TbAccise::Form_Load() {
    const GuardiaCaricamento guardia(In_Caricamento_);
    // While this is set selezione loads nothing and locks nothing, so the list can be filled and
    // its first line made current while the window still opens ready for a new rate.
    inApertura_ = true;
    direzione_->opzione(1)->setChecked(true);
    // 124 is the character code of "|", so the text of the field and separatore_ start out in
    // agreement.
    direzione_->sepCampo()->setText(QStringLiteral("124"));
    separatore_ = QChar(124);
    impostaApertura(*direzione_->sepCampo(), false);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // The tables have to be there before the copy of the old rates fills them, and the copy has to
    // end before the list is read, or the copied rates would not show.
    riporta(suite, Crea_Tabelle_Accise(suite).fallimenti);
    pannello_->clear();
    direzione_->mostraStampante();
    const EsitoMigrazioneAccise migrazione = Verifica_Tabella_Accise_Old(suite);
    riporta(suite, migrazione.fallimento);
    // Only the fields outside the key are filled from the last copied rate; nation, type and date
    // stay for the user to enter. uscitaNazione then keeps this description, as it writes only
    // into an empty one.
    if (migrazione.ultima) {
        const TestiAccisa t = testiAccisa(*migrazione.ultima);
        txAcc_[kCasellaDescrizione]->setText(t.desNaz);
        txAcc_[kCasellaAccisa]->setText(t.valAccisa);
        txAcc_[kCasellaIva]->setText(t.valIva);
        txAcc_[kCasellaNote]->setText(t.note);
    }
    Leggi_Tabella_Accise();
    soloCee_->setChecked(true);
    cmdCancella_->setEnabled(false);
    txAcc_[kCasellaNazione]->setFocus();
    inApertura_ = false;
}

// Replaces righe_ and the lines together, then selects the first rate. A failed read is reported
// and leaves both without rates.
void TbAccise::Leggi_Tabella_Accise() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto lette = leggiTabellaAccise(suite);
    if (lette.errore())
        riporta(suite, lette.fallimento);
    righe_ = lette.valore;
    {
        // Clearing and refilling would otherwise reach selezione through currentRowChanged while
        // the lines and righe_ are not yet complete.
        const QSignalBlocker blocco(codOri_);
        codOri_->clear();
        // An empty table still shows one blank line. It has no row in righe_, so choosing it gives
        // index 0 against a size of 0 and selezione returns.
        if (righe_.isEmpty())
            codOri_->addItem(QString());
        for (const RigaAccisa& r : righe_)
            codOri_->addItem(lineaAccisa(r));
    }
    if (!righe_.isEmpty()) {
        codOri_->setCurrentRow(0);
        // Called outright so that the rate is loaded even if setCurrentRow changes nothing and
        // emits no signal. A second run for the same row only rereads it.
        selezione(0);
    }
}

// Loads the rate of a list line for updating. A negative row means no current line and leaves the
// window in insert mode, as does the opening.
void TbAccise::selezione(int riga) {
    if (inApertura_ || riga < 0) {
        Modo_Scrittura_ = kNuovaAccisa;
        return;
    }
    if (riga >= righe_.size())
        return;
    const RigaAccisa scelta = righe_.at(riga);
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // Reads the rate again by its key, so the fields show what the database holds now and not what
    // it held when the list was filled.
    const auto letta = leggiRigaAccisa(suite, scelta.codNaz, scelta.tpVino, scelta.datDec);
    if (letta.errore())
        riporta(suite, letta.fallimento);
    else if (letta.trovato())
        mostraAccisa(letta.valore);
    Modo_Scrittura_ = kAccisaScelta;
    // An update finds its record by nation, type and date. Were these open to editing, the save
    // would address a different rate from the one selected.
    bloccaChiave(true);
    cmdCancella_->setEnabled(true);
    txAcc_[kCasellaDescrizione]->setFocus();
}

void TbAccise::mostraAccisa(const RigaAccisa& riga) {
    const TestiAccisa t = testiAccisa(riga);
    dtDeco_->setText(t.datDec);
    txAcc_[kCasellaNazione]->setText(t.codNaz);
    txAcc_[kCasellaTipoVino]->setText(t.tpVino);
    txAcc_[kCasellaDescrizione]->setText(t.desNaz);
    txAcc_[kCasellaAccisa]->setText(t.valAccisa);
    txAcc_[kCasellaIva]->setText(t.valIva);
    txAcc_[kCasellaNote]->setText(t.note);
}

// The three fields locked here are exactly the key of a rate; description, duty, VAT and note stay
// editable.
void TbAccise::bloccaChiave(bool bloccata) {
    impostaApertura(*txAcc_[kCasellaNazione], !bloccata);
    impostaApertura(*txAcc_[kCasellaTipoVino], !bloccata);
    impostaApertura(*dtDeco_, !bloccata);
}

// Returns to the insert mode and opens the key again. The start date keeps its text, and the
// default of eventFilter then leaves it alone because the field is not empty.
void TbAccise::Pulisci_Campi() {
    for (QLineEdit* c : txAcc_)
        c->clear();
    Modo_Scrittura_ = kNuovaAccisa;
    bloccaChiave(false);
    cmdCancella_->setEnabled(false);
}

QString TbAccise::apriListaNazioni(const RichiestaLista& richiesta, QWidget* padre) {
    const auto guardia = regole_.guardia();
    // Opening the list takes the focus from the nation field. The flag makes uscitaNazione return
    // at once meanwhile, so a half-typed code is neither looked up nor refused.
    Lista_Aperta_ = 1;
    const QString linea = apriLista_(richiesta, padre);
    Lista_Aperta_ = 0;
    return linea;
}

bool TbAccise::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        for (QLabel* l : lbAcc_) {
            // A label opens the nation list, not while a listed rate is selected.
            if (oggetto == l) {
                // With a listed rate selected the nation is locked, so the click is swallowed
                // without opening the list.
                if (Modo_Scrittura_ != kAccisaScelta)
                    f6_->apri();
                return true;
            }
        }
    }
    if (evento->type() == QEvent::FocusIn) {
        // An empty date is proposed as 1 January of the current year, for example 01/01/2024
        // during 2024. A date already entered is kept.
        if (oggetto == dtDeco_ && dtDeco_->vuota())
            dtDeco_->setText(QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
        if (oggetto == txAcc_[kCasellaTipoVino] &&
            txAcc_[kCasellaTipoVino]->text().trimmed().isEmpty())
            txAcc_[kCasellaTipoVino]->setText(QStringLiteral("00"));
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Checks the nation against the common archives. A blank code passes here, as Cmd_Salva_Click is
// what requires it; a failed read is reported and keeps the code; an unknown code is cleared and
// the focus returns.
EsitoRegola TbAccise::uscitaNazione() {
    EsitoRegola e;
    if (Lista_Aperta_ != 0)
        return e;
    const QString codice = txAcc_[kCasellaNazione]->text().trimmed();
    if (codice.isEmpty())
        return e;
    const ContestoHost host = contestoHost(contesto_);
    const auto nazione = Leggi_ID_CA_NAZIONI(host, codice);
    if (nazione.errore()) {
        riporta(host, nazione.fallimento);
        return e;
    }
    if (!nazione.trovato()) {
        e.messaggio =
            QStringLiteral("La nazione indicata non esiste nella lista dei nazioni di q/");
        e.valori.insert(txAcc_[kCasellaNazione]->objectName(), QString());
        e.fuoco = txAcc_[kCasellaNazione]->objectName();
        return e;
    }
    // The name of the nation is only a proposal: a description already typed is not overwritten.
    if (txAcc_[kCasellaDescrizione]->text().isEmpty()) {
        e.valori.insert(txAcc_[kCasellaDescrizione]->objectName(), nazione.valore);
        Modo_Scrittura_ = kNuovaAccisa;
    }
    return e;
}

// Requires a date and pads its parts with zeros, so 1/3/2009 becomes 01/03/2009, the two-digit
// form that the dd/MM/yyyy parsing elsewhere expects. The calendar is not consulted: 31/02/2009
// passes here and is refused by Scrive_su_XX_TAB_ACCISE.
EsitoRegola TbAccise::uscitaDecorrenza() {
    EsitoRegola e;
    const QString testo = dtDeco_->testoData();
    if (dtDeco_->vuota() || testo == kDataZero) {
        e.messaggio = kDataObbligatoria;
        e.icona = Dialoghi::Icona::Critico;
        e.fuoco = dtDeco_->objectName();
        return e;
    }
    const QStringList parti = testo.split(u'/');
    if (parti.size() == 3) {
        const auto cifre = [](const QString& p, int n) {
            return p.trimmed().rightJustified(n, u'0');
        };
        e.valori.insert(dtDeco_->objectName(),
                        cifre(parti[0], 2) + u'/' + cifre(parti[1], 2) + u'/' + cifre(parti[2], 4));
    }
    return e;
}

// The values are matched to TestiAccisa by position and are all strings, so a swapped pair would
// still compile. Nation and type are trimmed because they are compared with the stored keys.
TestiAccisa TbAccise::testiDeiCampi() const {
    return {txAcc_[kCasellaNazione]->text().trimmed(),
            txAcc_[kCasellaTipoVino]->text().trimmed(),
            dtDeco_->testoData(),
            txAcc_[kCasellaDescrizione]->text(),
            txAcc_[kCasellaAccisa]->text(),
            txAcc_[kCasellaIva]->text(),
            txAcc_[kCasellaNote]->text()};
}

void TbAccise::Cmd_Salva_Click() {
    const auto guardia = regole_.guardia();
    // Refusals go through regole_ like those of the exit rules, so message, icon and focus behave
    // the same way.
    const auto rifiuta = [this](const QString& messaggio, QWidget* fuoco) {
        EsitoRegola e;
        e.messaggio = messaggio;
        e.icona = Dialoghi::Icona::Critico;
        e.fuoco = fuoco->objectName();
        regole_.applica(e);
    };
    if (txAcc_[kCasellaNazione]->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Occorre compilare il campo nazione e successivi per poter salvare "
                               "il record"),
                txAcc_[kCasellaNazione]);
        return;
    }
    if (txAcc_[kCasellaTipoVino]->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Occorre indicare il tipo di Vino e compilare i campi successivi "
                               "per poter salvare il record"),
                txAcc_[kCasellaTipoVino]);
        return;
    }
    // Blank duty and VAT count as zero. They are filled in before testiDeiCampi reads the fields.
    if (txAcc_[kCasellaAccisa]->text().trimmed().isEmpty())
        txAcc_[kCasellaAccisa]->setText(QStringLiteral("0"));
    if (txAcc_[kCasellaIva]->text().trimmed().isEmpty())
        txAcc_[kCasellaIva]->setText(QStringLiteral("0"));
    const TestiAccisa testi = testiDeiCampi();
    // Only an insert can collide with a listed key. The check uses the rates read last, so a key
    // added elsewhere since then is still caught by the database as ChiaveDuplicata. An invalid
    // date matches no row and is left to the writer to refuse.
    if (Modo_Scrittura_ == kNuovaAccisa) {
        const QDate data = QDate::fromString(testi.datDec, QStringLiteral("dd/MM/yyyy"));
        for (const RigaAccisa& r : righe_) {
            if (data.isValid() && r.codNaz == testi.codNaz && r.tpVino == testi.tpVino &&
                r.datDec == data) {
                rifiuta(QStringLiteral("Il record già esiste; selezionarlo dalla lista prima di "
                                       "apportare modifiche"),
                        codOri_);
                return;
            }
        }
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // The mode goes by reference and comes back as 99 when the key exists; Pulisci_Campi below
    // sets it to 0 again.
    if (const DbError errore = Scrive_su_XX_TAB_ACCISE(suite.azienda, Modo_Scrittura_, testi))
        riportaScritturaAccisa(suite, errore);
    Leggi_Tabella_Accise();
    Pulisci_Campi();
    txAcc_[kCasellaNazione]->setFocus();
}

// Deletes the rate whose key stands in the fields, which selezione locked when it enabled the
// button. The question defaults to No, and a failed delete returns early with the selection
// intact.
void TbAccise::Cmd_Cancella_Click() {
    const auto guardia = regole_.guardia();
    if (!stato_.dialoghi.domandaSiNo(
            QStringLiteral(
                "Confermi la cancellazione del record corrente dalla tabella delle Accise ? "),
            QStringLiteral("Cancellazione record da tabella accise"), Dialoghi::Icona::Domanda,
            Dialoghi::Risposta::No))
        return;
    const QDate data = QDate::fromString(dtDeco_->testoData(), QStringLiteral("dd/MM/yyyy"));
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    if (const DbError errore =
            cancellaRigaAccisa(suite.azienda, txAcc_[kCasellaNazione]->text().trimmed(),
                               txAcc_[kCasellaTipoVino]->text().trimmed(), data)) {
        riporta(suite, Fallimento{QStringLiteral("Cmd_Cancella"), errore});
        return;
    }
    Leggi_Tabella_Accise();
    Pulisci_Campi();
}

void TbAccise::Ok_Stampa_Click() {
    const auto guardia = regole_.guardia();
    const OpzioneListaAccise opzione =
        direzione_->opzione(0)->isChecked()   ? OpzioneListaAccise::Stampa
        : direzione_->opzione(2)->isChecked() ? OpzioneListaAccise::File
                                              : OpzioneListaAccise::Video;
    QStringList linee;
    // The lines are rebuilt from righe_ and not taken from the list, so the blank line of an empty
    // table is never printed.
    for (const RigaAccisa& r : righe_)
        linee << lineaAccisa(r);
    {
        // The inner block ends the wait cursor before the printer caption is refreshed.
        const CursoreAttesa attesa;
        StampaListaAccise(stato_.stampa).esegui(opzione, separatore_, linee);
    }
    if (const auto stampante = stato_.stampa.stampante().corrente())
        direzione_->nomeStampante()->setText(didascaliaStampante(*stampante));
    pannello_->clear();
}
