/*
 * Builds the excise parameters window, fills it from the stored parameters and writes them back on
 * OK. The boxes are created first, each with its leaving rule, and found afterwards by number
 * through casella(); the tables below only give them length, label and tooltip. Loading keeps the
 * record read in letti_, and saving starts from a copy of it. The checks themselves are in
 * uscitaCasellaParExp1, to which this window supplies the texts and the depot reader.
 */
#include "excise/parameters/Par_Exp1.h"

#include "core/ApriFinestre.h"
#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoSuite.h"
#include "excise/parameters/Pro_Acc.h"
#include "hostdb/ContestoHost.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace C = CasellaParExp1;
using P = ParametriAccise;

namespace {

// Usual limit of the folder box; mostraCartella raises it when the path with its separator is
// longer.
constexpr int kLunghezzaCartella = 30;
// The length of a box before its own is set.
constexpr int kLunghezzaLibera = 32767;

// One row describes one box: numero finds it through casella(), lunghezza becomes its maximum
// length. The texts are read with fromUtf8, so the literals must be UTF-8.
struct CasellaParametri {
    int numero;
    int etichetta; // Lb_Par_Tra index, -1 when none
    const char* didascalia;
    int lunghezza;
    const char* suggerimento;
};

// Used by position: the first five entries become grid rows 0 to 4, while the sixth, the protocol
// number, has no label and sits beside the year. Moving an entry moves its box on screen.
const CasellaParametri kIdentita[] = {
    {1, 0, "Codice Utente Abilitato", 4,
     "Codice identificativo dell'utente abilitato repeibile sull'autorizzazione rilasciata "
     "all'utente dall'Ufficio delle Dogane"},
    {2, 1, "Cod. Fiscale o Partita Iva dell' Utente", 16,
     "Codice Fiscale o Partita iva dell'utente autorizzato"},
    {3, 2, "Codice Accisa del Soggetto Obbligato", 13,
     "Codice Accisa attribuito al soggetto obbligato all'invio telematico"},
    {4, 3, "Codice dell'Ufficio Competente ", 8,
     "Codice Ufficio a cui fa criferimento l'azienda come da Tabella 03 (Es.PercReg.Toscanan = "
     "IT057000 Firenze"},
    {5, 5, "Identificativo del Registro:Anno  e Numero Protocollo", 4,
     "Inserire l'anno del protocollo del Registro "},
    {6, -1, "", 10, "Inserire il Numero di protocollo del Registro "},
};

// Also used by position. The entry for box 33 has no label because it stands on the row of box 29,
// which opens and closes it.
const CasellaParametri kContabili[] = {
    {27, 8, "Path File Generati", kLunghezzaCartella,
     "Indicare il Percorso di destinazione dei file Generati dalle elaborazioni"},
    {28, 11,
     "N.ro campo libero su Anagrafiche Comuni di q/ utilizzato per il Codice Accisa del Cliente", 2,
     "Indicare il n.ro di campo che su Q/ identifica il codice accisa del Cliente/Fornitore (da "
     "01 a 06)"},
    {29, 12, "N.ro campo libero su Tipi Documento per la Causale di carico/scarico utilizzate", 2,
     "Indicare il n.ro di campo che su Q/ identifica la causale di carico o scarico sui tipi "
     "Documento (1 o 2). Indicare 0 se si vule utilizzare una causale fissa per tutte le "
     "operazioni di scarico."},
    {33, -1, "", 3,
     "Codice della causale di scarico da Tab21(S) nel caso in cui non si vuole associare ai tipi "
     "documento di q/"},
    {34, 16, "Tipo Registro Accisa predefinito (da Tabella 15) ", 1,
     "<P>=Movimentazioni Intracomunitarie di vino in sospensione di accisa <N>=Prodotti finiti "
     "condizionati"},
};

// The loop in costruisci takes exactly four entries, so its bound must change along with this
// table.
const CasellaParametri kCalcolo[] = {
    {30, 13, "% Accisa da applicare", 5, "% da accantonare per ogni ettolitro di vino movimentato"},
    {31, 14, "Arrotond.to a Euro", 5, "indicare a quanto va arrotondato l'importo calcolato"},
    {32, 15, "Causale di Magazzino per la registr.ne dei rientri DAA", 3,
     "indicare il codice della causale di magazzino utilizzata per registrare i documenti di "
     "rientro (3^ copia DAA)"},
    {37, 4, "Causale di Magazzino per la registrazione dei DAA", 3,
     "Indicare il codice della causale di magazzino utilizzata per registrare i DAA di Uscita "
     "della merce"},
};

const CasellaParametri kInvii[] = {
    {35, 9, "Ultimo Interchange Generato", 2, "Progressivo ultimo file Interchange Generato"},
    {36, 10, "Data Ultimo Inoltro (MMGG)", 4,
     "Data ultimo Inoltro Interchange generato nel formatto MMGG"},
};

// The order here gives the place on screen and in the tab sequence, while posizione gives the slot
// in opzioni_ and in the stored options. Reordering the entries therefore leaves the saved data as
// it is.
const OpzioneParametriRegistro kSpunte[] = {
    {P::kRegistroUnico, "Reg_Unico", "Stampa Registro unico per tutti i depositi",
     "Se attivo propone la stampa del registro unico per tutti i depositi"},
    {P::kEsclusoAccisaZero, "Escluso_Acc_0", "Escludi i movimenti  con Accisa = 0",
     "Se attivo propone la esclusione dalle elaborazioni delle operazioni con accisa = 0"},
    {P::kStampaRiga2, "St_Riga_2", "Stampa altre notizie su riga 2 e 3  del registro",
     "Se attivo stampa ogni operazione su due righe"},
    {P::kNoAccisaOmaggi, "No_Acc_Omaggi", "Non calcola Accisa su Omaggi",
     "Se attivo esclude il calcolo della accisa sui prodotti consegnati in omaggio o sconto "
     "merce"},
    {P::kGeneraInterchange, "Genera_File", "Genera il file Interchange",
     "Se attivo, durante la stampa del registro la procedura genera il file interchange"},
    {P::kTracciatoWdaa, "Nuovo_Tracciato", "Genera file export verso W-DAA",
     "genera file export verso W-DAA"},
};

// Boxes whose keys are filtered as positive decimals; the others as free text.
bool casellaNumerica(int n) {
    // The ranges cover boxes 17 to 26 and 28 to 31. Box 6, the protocol number, stays free text,
    // so it may hold letters. A box renumbered into one of these ranges would take the numeric
    // filter.
    return n == 5 || (n >= C::kPrimaSede && n <= C::kUltimaSede) ||
           (n >= C::kCampoLiberoAccisa && n <= C::kArrotondamento) || n == C::kCausaleScarico ||
           n == C::kUltimoInterchange || n == C::kDataInoltro;
}

QLabel* etichetta(int indice, const QString& testo) {
    auto* l = new QLabel(testo);
    l->setObjectName(QStringLiteral("Lb_Par_Tra_%1").arg(indice));
    return l;
}

QGroupBox* cornice(const char* titolo) {
    return new QGroupBox(QString::fromUtf8(titolo));
}

} // namespace

Par_Exp1::Par_Exp1(const ContestoFinestra& contesto, QWidget* parent)
    : FinestraParametriRegistro(contesto, {.nome = kFinestraPar_Exp1, .titolo = kTitoloParExp1}, {},
                                parent) {
    // Called in the constructor's body, when the base and the members already exist for the boxes
    // to be stored in.
    costruisciECarica();
}

void Par_Exp1::creaCaselle() {
    // Every number from 1 to kUltima gets a box, with no gaps, because the later code reads them
    // by number without checking that they exist.
    for (int n = 1; n <= C::kUltima; ++n) {
        auto* c = casellaParametro(
            nomeCasellaParExp1(n), kLunghezzaLibera,
            casellaNumerica(n) ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo, true);
        // Qt runs the filter installed last before the earlier ones, so this one must be added
        // after casellaParametro has installed its own.
        if (n == C::kCausaleRientri || n == C::kTipoRegistro)
            c->installEventFilter(this); // after the highlight: the proposal comes first
        caselle_[static_cast<size_t>(n)] = c;
        if (n == C::kCartella)
            PercorsoAbbreviato::installa(c);
        // The rule runs later, when the box is left, so n is captured by value and the texts are
        // read at that moment.
        regole_.aggiungi(c, [this, n] {
            // A site box is paired with the depot ten numbers below it: box 17 looks at box 7, box
            // 26 at box 16. Other boxes pass an empty text, which their checks do not use.
            const QString sopra = n >= C::kPrimaSede && n <= C::kUltimaSede
                                      ? casella(n - (C::kPrimaSede - C::kPrimoDeposito))->text()
                                      : QString();
            EsitoRegola e = uscitaCasellaParExp1(
                n, casella(n)->text(),
                [this](const QString& codice) {
                    // A depot that cannot be read is told and let through.
                    const ContestoHost host = contestoHost(contesto_);
                    const auto deposito = Leggi_Id_MG_DEPOSITI(host, codice);
                    if (deposito.errore())
                        riporta(host, deposito.fallimento);
                    return deposito.esito != Esito::kNonTrovato;
                },
                sopra);
            // The folder box must be widened before the rule's value is put back, or QLineEdit
            // would cut the path at its present maximum length. The folder rule has no refusal, so
            // the value is present in every case.
            if (n == C::kCartella)
                mostraCartella(e.valori.value(nomeCasellaParExp1(n)));
            return e;
        });
    }
}

void Par_Exp1::costruisci() {
    // Comes first: everything below takes its boxes from casella(), which has nothing to give
    // until they are created.
    creaCaselle();
    const auto imposta = [this](const CasellaParametri& d) {
        QLineEdit* c = casella(d.numero);
        c->setMaxLength(d.lunghezza);
        c->setToolTip(QString::fromUtf8(d.suggerimento));
    };
    // Puts the label in column 0 and the box in column 1; an entry with a label index of -1 leaves
    // column 0 empty.
    const auto riga = [this, &imposta](QGridLayout* g, int r, const CasellaParametri& d) {
        imposta(d);
        if (d.etichetta >= 0)
            g->addWidget(etichetta(d.etichetta, QString::fromUtf8(d.didascalia)), r, 0);
        g->addWidget(casella(d.numero), r, 1);
    };

    auto* principale = new QVBoxLayout(this);

    auto* identita = cornice("Parametri di identificazione del soggetto obbligato all'invio "
                             "telematico");
    auto* gIdentita = new QGridLayout(identita);
    for (int i = 0; i < 5; ++i)
        riga(gIdentita, i, kIdentita[i]);
    // Box 6 shares grid row 4 with the protocol year, so it gets its length and tooltip here and
    // its place by hand.
    imposta(kIdentita[5]);
    gIdentita->addWidget(casella(6), 4, 2);
    auto* help = pulsanteManuale(*this, suite_, QStringLiteral("Par_Exp1.pdf"));
    gIdentita->addWidget(help, 0, 3);
    principale->addWidget(identita);

    auto* depositi = cornice("Corrispondenze fra depositi di Q/ e Progressivo Sedi "
                             "sull'Interchange");
    auto* gDepositi = new QGridLayout(depositi);
    gDepositi->addWidget(etichetta(6, QStringLiteral("Depositi q/")), 0, 0);
    gDepositi->addWidget(etichetta(7, QStringLiteral("Progr.Sede")), 1, 0);
    // One column for each depot, with the code above and its site below. The box numbers leave
    // room for ten: an eleventh depot would fall on 17, the number of the first site.
    for (int i = 0; i < P::kDepositi; ++i) {
        QLineEdit* deposito = casella(C::kPrimoDeposito + i);
        deposito->setMaxLength(3);
        deposito->setToolTip(QStringLiteral("Codici depositi gestiti su Q/."));
        QLineEdit* sede = casella(C::kPrimaSede + i);
        sede->setMaxLength(3);
        sede->setToolTip(QStringLiteral("Progressivi Sede sul flusso Interchange corrispondente "
                                        "ai depositi sopra indicati"));
        gDepositi->addWidget(deposito, 0, i + 1);
        gDepositi->addWidget(sede, 1, i + 1);
    }
    principale->addWidget(depositi);

    auto* altre = cornice("Altre opzioni di gestione del registro di carico/scarico");
    auto* gAltre = new QGridLayout(altre);
    int r = 0;
    for (const OpzioneParametriRegistro& s : kSpunte) {
        auto* spunta = casellaOpzione(s);
        opzioni_[static_cast<size_t>(s.posizione)] = spunta;
        gAltre->addWidget(spunta, r / 2, r % 2);
        ++r;
    }
    principale->addWidget(altre);

    auto* contabili = cornice("Parametri per la trasmissione dei Dati Contabili");
    auto* gContabili = new QGridLayout(contabili);
    riga(gContabili, 0, kContabili[0]);
    riga(gContabili, 1, kContabili[1]);
    riga(gContabili, 2, kContabili[2]);
    // Box 33 stands to the right of box 29, in the same grid row, so the fixed cause is next to
    // the field number that replaces it.
    imposta(kContabili[3]);
    gContabili->addWidget(casella(C::kCausaleScarico), 2, 2);
    riga(gContabili, 3, kContabili[4]);
    principale->addWidget(contabili);

    auto* calcolo = cornice("Parametri per il calcolo delle accise");
    auto* gCalcolo = new QGridLayout(calcolo);
    for (int i = 0; i < 4; ++i)
        riga(gCalcolo, i, kCalcolo[i]);
    auto* command1 = new QPushButton(QStringLiteral("&Progressivi Cauzioni su Accisa"));
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setToolTip(
        QStringLiteral("Consente di variare i Progressivi del registro carico-scarico Accisa"));
    gCalcolo->addWidget(command1, 0, 2);
    // The excise and the sending counters side by side.
    auto* fondo = new QHBoxLayout;
    fondo->addWidget(calcolo);
    // The horizontal layout joins the window before its second frame is ready; the frame added to
    // it later is placed all the same.
    principale->addLayout(fondo);

    auto* invii = cornice("Progressivo Invii Telematici");
    auto* gInvii = new QGridLayout(invii);
    riga(gInvii, 0, kInvii[0]);
    riga(gInvii, 1, kInvii[1]);
    auto* ok = pulsanteOk(
        QStringLiteral("Consente di Confermare e chiudere la maschera di Input dei parametri"));
    gInvii->addWidget(ok, 0, 2);
    fondo->addWidget(invii, 0, Qt::AlignTop);

    // Has to follow the building of all the frames, because setTabOrder needs its widgets to be in
    // the same window.
    ordineDiTabulazione(command1, ok);
    connect(command1, &QPushButton::clicked, this, &Par_Exp1::Command1_Click);
}

void Par_Exp1::ordineDiTabulazione(QWidget* command1, QWidget* ok) {
    // Tab order: identity, depots, sites, options, then the other boxes and the buttons.
    QList<QWidget*> ordine;
    for (int n = 1; n <= C::kUltimaSede; ++n)
        ordine << casella(n);
    for (const OpzioneParametriRegistro& s : kSpunte)
        ordine << opzioni_.at(static_cast<size_t>(s.posizione));
    // Follows the screen rather than the numbers: 33 comes right after 29, and 37 after 32. A new
    // box has to be added here by hand.
    for (const int n : {27, 28, 29, 33, 34, 30, 31, 32, 37, 35, 36})
        ordine << casella(n);
    ordine << command1 << ok;
    // Links each widget to the one before it, from first to last, so the pairs form one chain.
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
}

bool Par_Exp1::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // The cast relies on this filter being installed only on line edits, the return cause and
        // the register type.
        auto* c = static_cast<QLineEdit*>(oggetto);
        // The proposal is written only into a blank box, so entering a box never replaces a stored
        // or typed value: "RIE" for the return cause, "P" for the register type.
        if (c->text().trimmed().isEmpty())
            c->setText(c == casella(C::kCausaleRientri) ? QStringLiteral("RIE")
                                                        : QStringLiteral("P"));
    }
    // The event is passed on, so the box still takes the focus in the usual way.
    return QWidget::eventFilter(oggetto, evento);
}

void Par_Exp1::Form_Load() {
    // Cleared first, so that each early return below leaves the window marked as not loaded.
    caricata_ = false;
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    auto lettura = leggiParametriAccise(suite);
    // Code 2 starts the creation of the tables, and the parameters are read again only if that
    // succeeds. The steps build on each other: on a new database the code can go from 2 to 1 and
    // then to 0 within one load.
    if (lettura.esito == 2) {
        const CreazioneTabelle creazione = Crea_Tabelle_Import_Export(suite);
        riporta(suite, creazione.fallimenti);
        if (creazione.esito == 0)
            lettura = leggiParametriAccise(suite);
    }
    // The table is there but has no record: an empty one is written and read back, so the window
    // opens on blank values that OK can save. If the writing fails, the failure is reported and
    // loading ends.
    if (lettura.esito == Esito::kNonTrovato) {
        if (riporta(suite, Fallimento::seErrore(kRoutineScriveExport,
                                                creaParametriAcciseVuoti(suite.azienda))))
            lettura = leggiParametriAccise(suite);
        else
            return;
    }
    // Still no table or no record after the attempts above. This must come after them, or a first
    // start would show the message instead of preparing the data.
    if (lettura.esito == 1 || lettura.esito == 2) {
        riporta(suite, Fallimento{QStringLiteral("Leggi_XX_PAR_EXPORT"),
                                  TestiSuite::nessunRecord(QStringLiteral("XX_PAR_EXPORT"),
                                                           kRecordAccise)});
        return;
    }
    if (lettura.esito == Esito::kErroreDb)
        riporta(suite, lettura.fallimento);
    // Past this point the record is known to be good; a database error, reported just above, ends
    // here with the boxes left blank.
    if (lettura.esito != Esito::kTrovato)
        return;
    caricata_ = true;
    // Kept whole, because parametriDellaFinestra needs it as the base for saving.
    letti_ = lettura.valore;
    const P& p = letti_;
    // The empty first element makes the index equal to the box number, so utente at 1 goes to box
    // 1.
    const std::array<QString, 7> identita{QString(),         p.utente,  p.codiceFiscale,
                                          p.codiceAccisa,    p.ufficio, p.annoProtocollo,
                                          p.numeroProtocollo};
    for (int n = 1; n <= 6; ++n)
        casella(n)->setText(identita[static_cast<size_t>(n)]);
    for (int i = 0; i < P::kDepositi; ++i) {
        casella(C::kPrimoDeposito + i)->setText(p.depositi[static_cast<size_t>(i)]);
        casella(C::kPrimaSede + i)->setText(p.sedi[static_cast<size_t>(i)]);
    }
    casella(C::kCartella)->setText(p.cartella);
    casella(C::kCampoLiberoAccisa)->setText(p.campoLiberoAccisa);
    casella(C::kCampoLiberoCausale)->setText(p.campoLiberoCausale);
    casella(C::kPercentuale)->setText(p.percentuale);
    casella(C::kArrotondamento)->setText(p.arrotondamento);
    casella(C::kCausaleRientri)->setText(p.causaleRientri);
    // Here o is the stored position, not the order on screen; costruisci filled opzioni_ by the
    // same position.
    for (int o = 0; o < P::kOpzioni; ++o)
        opzioni_[static_cast<size_t>(o)]->setChecked(p.opzioni[static_cast<size_t>(o)]);
    casella(C::kCausaleScarico)->setText(p.causaleScarico);
    casella(C::kTipoRegistro)->setText(p.tipoRegistroMemorizzato);
    casella(C::kCausaleDaa)->setText(p.causaleDaa);
    casella(C::kUltimoInterchange)->setText(p.ultimoInterchange);
    casella(C::kDataInoltro)->setText(p.dataUltimoInoltro);
}

ParametriAccise Par_Exp1::parametriDellaFinestra() const {
    // Starting from the record read keeps the value of any field the window does not show;
    // starting from an empty one would wipe it on saving.
    P p = letti_;
    // Takes the texts as they stand in the boxes, with no trimming or check at this point. A box
    // added to the window must be added both here and in Form_Load, or its value would be shown
    // but not saved, or the reverse.
    const auto testo = [this](int n) {
        return casella(n)->text();
    };
    p.utente = testo(1);
    p.codiceFiscale = testo(2);
    p.codiceAccisa = testo(3);
    p.ufficio = testo(4);
    p.annoProtocollo = testo(5);
    p.numeroProtocollo = testo(6);
    for (int i = 0; i < P::kDepositi; ++i) {
        p.depositi[static_cast<size_t>(i)] = testo(C::kPrimoDeposito + i);
        p.sedi[static_cast<size_t>(i)] = testo(C::kPrimaSede + i);
    }
    p.cartella = testo(C::kCartella);
    p.campoLiberoAccisa = testo(C::kCampoLiberoAccisa);
    p.campoLiberoCausale = testo(C::kCampoLiberoCausale);
    p.percentuale = testo(C::kPercentuale);
    p.arrotondamento = testo(C::kArrotondamento);
    p.causaleRientri = testo(C::kCausaleRientri);
    for (int o = 0; o < P::kOpzioni; ++o)
        p.opzioni[static_cast<size_t>(o)] = opzioni_[static_cast<size_t>(o)]->isChecked();
    p.causaleScarico = testo(C::kCausaleScarico);
    p.tipoRegistroMemorizzato = testo(C::kTipoRegistro);
    p.causaleDaa = testo(C::kCausaleDaa);
    p.ultimoInterchange = testo(C::kUltimoInterchange);
    p.dataUltimoInoltro = testo(C::kDataInoltro);
    return p;
}

void Par_Exp1::CmdOK_Click() {
    // Held in a local, so it lasts until the method returns and covers the messages, the saving
    // and the closing.
    const auto guardia = regole_.guardia();
    QLineEdit* cartella = casella(C::kCartella);
    // The folder is the one value that blocks saving. The refusal goes through regole_ like that
    // of a box being left, with a message and the focus but no value to put back.
    if (cartella->text().trimmed().isEmpty()) {
        EsitoRegola e;
        e.messaggio = kMessaggioCartellaMancante;
        e.fuoco = cartella->objectName();
        regole_.applica(e);
        return;
    }
    // The separator is added before saving because parametriDellaFinestra takes the folder
    // straight from the box.
    mostraCartella(cartellaConSeparatore(cartella->text()));
    // Blank identity boxes bring a notice but do not stop the saving. The loop ends at the first
    // one: with boxes 2 and 5 blank, the message appears once.
    for (int n = 1; n <= 6; ++n) {
        if (casella(n)->text().trimmed().isEmpty()) {
            suite_.dialoghi.informazione(kMessaggioParametriFondamentali, windowTitle());
            break;
        }
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // The window closes only when the report finds no failure; otherwise it stays open with what
    // was typed.
    if (riporta(suite, Fallimento::seErrore(
                           kRoutineScriveExport,
                           salvaParametriAccise(suite.azienda, parametriDellaFinestra()))))
        close();
}

void Par_Exp1::mostraCartella(const QString& cartella) {
    // The separator added may pass the typed length: the box keeps it, the writer judges it.
    QLineEdit* c = casella(C::kCartella);
    // The limit is set before the text, since setText cuts at the maximum length. A path of 31
    // characters raises it to 31, and a later one of 12 brings it back to 30.
    c->setMaxLength(std::max<int>(kLunghezzaCartella, static_cast<int>(cartella.size())));
    c->setText(cartella);
}

void Par_Exp1::Command1_Click() {
    // Taken before the progress window opens and released when the method ends.
    const auto guardia = regole_.guardia();
    contesto_.finestre().apriModale(kFinestraPro_Acc, Apertura{}, this);
}
