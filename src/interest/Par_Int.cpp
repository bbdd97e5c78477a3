/*
 * Builds the parameter form, fills it from the stored record, checks codes as their fields are
 * left and writes the record back on closing. Form_Load decodes the record into letti_ and sets
 * recordPresente_, on which the saving in closeEvent depends. The twenty text boxes share one
 * index, which is at once the position in codDoc_, the position in ParametriInteressi::valori and
 * part of the control name. CmdOK_Click checks the required values and then closes the window; the
 * writing itself is left to closeEvent.
 */
#include "interest/Par_Int.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/Formattazione.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Articoli.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "interest/LettureInteressi.h"
#include "lookup/LineaLista.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloPar_Int = QStringLiteral("Paramtri per Calcolo Interessi");
const QString kListaCodiciPar_Int = QStringLiteral("(F6=Lista Codici)");

// The lengths stay within the slots that codifica cuts to: 15 of 15 for the article codes (2 and
// 19), 5 of 6 for causes and excluded payments, 5 of 10 for the minimum value and the minimum
// delay. Raising one beyond its slot would lose the end of the text on saving.
int lunghezzaPar_Int(int i) {
    return i == 2 || i == 19 ? 15 : 5;
}

} // namespace

// An empty apriLista is replaced by the window's own list opener, built from contesto_, which the
// base class has already set at this point.
Par_Int::Par_Int(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraPar_Int, .titolo = kTitoloPar_Int}, parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)) {
    // This belongs in the constructor body of this class: costruisci needs apriLista_ already set,
    // and the overrides cannot be reached while the base constructor is still running.
    costruisciECarica();
}

void Par_Int::costruisci() {
    for (int i = 0; i < ParametriInteressi::kValori; ++i) {
        // These are the rate, the minimum document value and the minimum days of delay; the other
        // boxes hold codes and stay free text.
        const bool numerico = i == 0 || i == 16 || i == 18;
        QString suggerimento;
        if (i == 0 || i == 1 || i == 17)
            suggerimento = kListaCodiciPar_Int;
        else if (i == 2)
            suggerimento = QStringLiteral("Da utilizzare su Fattura (F6=Lista Codici)");
        else if (i == 19)
            suggerimento = QStringLiteral("Da utilizzare su Fattura pro-forma (F6=Lista Codici)");
        else if (i >= 11 && i <= 14)
            suggerimento =
                QStringLiteral("Codici di pagamento da escludere nella ricerca delle scadenze");
        else if (i == 15)
            suggerimento = QStringLiteral(
                "Codice Pagamento da utilizzare sui Documenti di addebito degli Interessi.Se "
                "vuoto prevale quello indicato sul Cliente");
        else if (i == 16)
            suggerimento = QStringLiteral("valore minimo del documento di addebito interessi");
        else if (i == 18)
            suggerimento = QStringLiteral("Numero giorni minimo di ritardo da prendere in esame "
                                          "per il calcolo degli interessi");
        auto* c =
            casellaTesto(nomeConIndice(QStringLiteral("Cod_Doc"), i), lunghezzaPar_Int(i),
                         numerico ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo, suggerimento);
        codDoc_[static_cast<size_t>(i)] = c;
        // The index is captured by value, so each rule keeps its own i after the loop has moved
        // on.
        regole_.aggiungi(c, [this, i] { return uscitaCodice(i); });
        if (i == 1 || i == 17 || i == 2 || i == 19) {
            auto* f6 = TastoF6::installa(c, i == 2 || i == 19 ? 19 : 24, apriLista_);
            // A line picked from the list is cut down to its code before it enters the box, since
            // uscitaCodice looks up the whole text of the box as the code.
            connect(f6, &TastoF6::lineaScelta, this,
                    [c](const QString& linea) { c->setText(codiceDaLinea(linea)); });
        }
    }
    dtIni_ = new CampoData;
    // uscitaDataIniziale passes this object name back as the field to focus, so the name is more
    // than a label.
    dtIni_->setObjectName(QStringLiteral("DT_Ini"));
    dtIni_->setToolTip(QStringLiteral("Ultima Data di riferimento per il calcolo degli interessi "
                                      "maturati su partite aperte"));
    CampoEvidenziato::installa(dtIni_);
    regole_.aggiungi(dtIni_, [this] { return uscitaDataIniziale(); });
    sempreProForma_ = casellaSpunta(
        QStringLiteral("Sempre_ProForma"),
        QStringLiteral(
            "Genera sempre fattura pro-forma sul calcolo degli interessi delle partite aperte"),
        QStringLiteral("Se attivo, la procedura propone la fattura pro-forma sui cacoli riferiti "
                       "alle partite aperte."));

    auto* generali = new QGroupBox(QStringLiteral("Parametri Generali"));
    auto* g = new QGridLayout(generali);
    int r = 0;
    // Each call fills one grid row, with the label in column 0 and the fields from column 1 on,
    // then moves r forward; the order of the calls is therefore the order on screen. The grid
    // belongs to generali, so the widgets added become its children and are deleted with it.
    const auto riga = [&](const QString& testo, std::initializer_list<QWidget*> campi) {
        g->addWidget(new QLabel(testo), r, 0);
        int colonna = 1;
        for (QWidget* w : campi)
            g->addWidget(w, r, colonna++);
        ++r;
    };
    const auto cd = [this](int i) {
        return static_cast<QWidget*>(codDoc_[static_cast<size_t>(i)]);
    };
    riga(QStringLiteral("% da applicare per calcolo interessi di mora"),
         {cd(0), new QLabel(QStringLiteral("% "))});
    riga(QStringLiteral("Cod.Tipo documento da Emettere per addebito interessi"), {cd(1)});
    // Screen order and index order differ: 19 stands beside 2 and 18 comes before 17. Rows can be
    // moved freely, but the indexes must stay as they are because they select the stored value.
    riga(QStringLiteral("Codice Articolo su Doc. per addebito interessi di mora"), {cd(2), cd(19)});
    riga(QStringLiteral("Cod. Causali contabili di Apertura partite da trattare"),
         {cd(3), cd(4), cd(5), cd(6)});
    riga(QStringLiteral("Cod. Causali Contabili di Chiusura partite da trattare"),
         {cd(7), cd(8), cd(9), cd(10)});
    riga(QStringLiteral("Codici Pagamento da escludere nelle partite da trattare "),
         {cd(11), cd(12), cd(13), cd(14)});
    riga(QStringLiteral("Codice Pagamento da indicare sulle fatture di Interessi"), {cd(15)});
    riga(QStringLiteral("Valore Minimo del documento di interessi"), {cd(16)});
    riga(QStringLiteral("Numero giorni minimo di ritardo su Partite Chiuse"), {cd(18)});
    riga(QStringLiteral("Cod.Tipo documento per Emissione Fattura Pro-Forma"), {cd(17)});
    riga(QStringLiteral("Data ultimo calcolo Interessi di mora su partite aperte"), {dtIni_});

    auto* altre = new QGroupBox(QStringLiteral("Altre Selezioni"));
    auto* va = new QVBoxLayout(altre);
    va->addWidget(sempreProForma_);
    auto* ok = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ok"),
                        QStringLiteral("Ritorna al programma principale"));
    connect(ok, &QPushButton::clicked, this, &Par_Int::CmdOK_Click);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(generali);
    principale->addWidget(altre);
    principale->addWidget(ok);
}

// Reads the record, creating an empty one when there is none, and leaves the result in letti_ and
// recordPresente_ before the boxes are filled.
void Par_Int::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    VettoreParametri vettore{};
    QString densita;
    Lettura<bool> letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordInteressi, vettore, densita);
    if (letto.errore())
        riporta(suite, letto.fallimento);
    // Only a missing record is created; after a read error nothing is written. The second read
    // takes place only if riporta gives true for the outcome of the creation, and its result
    // replaces the first.
    if (letto.esito == Esito::kNonTrovato &&
        riporta(suite,
                Fallimento::seErrore(kRoutineCreaRecVuoto, Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                               suite.azienda, kRecordInteressi)))) {
        letto = Leggi_XX_PAR_REGLUTEM(suite, kRecordInteressi, vettore, densita);
        if (letto.errore())
            riporta(suite, letto.fallimento);
    }
    // If the record could not be read, the boxes stay blank and closeEvent skips the save, so a
    // read error cannot lead to blanks being written over stored parameters.
    recordPresente_ = letto.trovato();
    letti_ = recordPresente_ ? ParametriInteressi::decodifica(vettore) : ParametriInteressi{};
    Carica_Parametri_di_Procedura();
}

void Par_Int::Carica_Parametri_di_Procedura() {
    for (int i = 0; i < ParametriInteressi::kValori; ++i)
        codDoc_[static_cast<size_t>(i)]->setText(letti_.valori[static_cast<size_t>(i)]);
    // Without a stored date the box is left as it was built, rather than receiving the bare
    // separators "/  /".
    if (!letti_.dataUltimoCalcoloValida().isEmpty())
        dtIni_->setText(letti_.dataUltimoCalcoloValida());
    // With no stored options the check box keeps the state it was built with.
    if (letti_.opzioniPresenti())
        sempreProForma_->setChecked(letti_.sempreProForma());
}

// Trims the code, writes it back into the box and looks it up in the archive that belongs to its
// index. An empty code passes, because most parameters are optional and CmdOK_Click asks for the
// required ones.
EsitoRegola Par_Int::uscitaCodice(int i) {
    QLineEdit* c = codDoc_[static_cast<size_t>(i)];
    const QString codice = senzaBlanchi(c->text());
    c->setText(codice);
    if (codice.isEmpty())
        return {};
    const ContestoHost host = contestoHost(contesto_);
    QString messaggio;
    if (i == 1 || i == 17) {
        const auto tipoDoc = Leggi_MG_TIPODOC(host, 1, codice);
        // A failed lookup is reported but does not refuse the field: only kNonTrovato sets a
        // message, so a database error does not hold the user on a code that may be right. The
        // lookups below follow the same pattern.
        if (tipoDoc.errore())
            riporta(host, tipoDoc.fallimento);
        if (tipoDoc.esito == Esito::kNonTrovato)
            messaggio = QStringLiteral("Il Tipo Documento di Magazzino indicato non esiste.");
    } else if (i == 2) {
        const auto articolo2 = Leggi_MG_ArtBase(host, codice, 0);
        if (articolo2.errore())
            riporta(host, articolo2.fallimento);
        if (articolo2.esito == Esito::kNonTrovato)
            messaggio = QStringLiteral("L'Articolo di Magazzino indicato non esiste.");
    } else if (i >= 3 && i <= 10) {
        // One lookup covers both groups of causes, opening (3 to 6) and closing (7 to 10).
        const auto causale = LettureInteressi::Leggi_CA_CAUCON(host, codice);
        if (causale.errore())
            riporta(host, causale.fallimento);
        if (causale.esito == Esito::kNonTrovato)
            messaggio = QStringLiteral("La Causale contabile indicata non esiste.");
    } else if (i >= 11 && i <= 15) {
        // This range joins the four excluded payment codes (11 to 14) with the one put on the
        // charge documents (15).
        const auto pagamento = LettureInteressi::Leggi_CO_PAGAMENTI(host, codice);
        if (pagamento.errore())
            riporta(host, pagamento.fallimento);
        if (pagamento.esito == Esito::kNonTrovato)
            messaggio = QStringLiteral("Il codice tipo pagamento indicato non esiste.");
    }
    if (messaggio.isEmpty())
        return {};
    return rifiutaCampo(c->objectName(), messaggio, false);
}

// An empty date is accepted and stands for no earlier calculation.
EsitoRegola Par_Int::uscitaDataIniziale() {
    if (dtIni_->vuota())
        return {};
    // The text is rewritten before it is tested, so the validity check and the later save see the
    // same form of the date.
    riscriviData(*dtIni_);
    if (CampoData::dataDelTesto(dtIni_->testoData()).isValid())
        return {};
    EsitoRegola e;
    e.messaggio = QStringLiteral("Errore nel formato della Data");
    e.fuoco = dtIni_->objectName();
    return e;
}

void Par_Int::CmdOK_Click() {
    struct Obbligo {
        int campo;
        const char* messaggio;
    };
    // The order of the entries is the order of the checks. With boxes 0 and 2 both empty, only the
    // message for 0 appears; the one for 2 comes at the next press, once 0 is filled.
    static constexpr Obbligo kObblighi[] = {
        {0, "Inserire la % di interesse utilie per il calcolo."},
        {1, "Inserire il Tipo documento da utilizzare per l'adebito degli interessi"},
        {2, "Inserire il codice dell'articolo per l'adebito degli interessi"}};
    for (const Obbligo& o : kObblighi) {
        QLineEdit* c = codDoc_[static_cast<size_t>(o.campo)];
        if (senzaBlanchi(c->text()).isEmpty()) {
            EsitoRegola e;
            e.messaggio = QString::fromUtf8(o.messaggio);
            e.fuoco = c->objectName();
            regole_.applica(e);
            return;
        }
    }
    // Closing triggers closeEvent, which does the saving, so this method must not write the record
    // as well.
    close();
}

void Par_Int::closeEvent(QCloseEvent* evento) {
    // salvato_ is set before the write, so a further close event on the same window does not write
    // the record again.
    if (!salvato_ && recordPresente_) {
        salvato_ = true;
        // Starting from a copy of letti_ carries over nonUsati, the fields with no control here,
        // which codifica writes back; a fresh object would blank them.
        ParametriInteressi p = letti_;
        for (int i = 0; i < ParametriInteressi::kValori; ++i)
            p.valori[static_cast<size_t>(i)] =
                senzaBlanchi(codDoc_[static_cast<size_t>(i)]->text());
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        const auto guardia = regole_.guardia();
        // The date and the option are taken from the controls and handed to codifica directly, so
        // the copies of them inside p play no part in what is written.
        riporta(suite, Fallimento::seErrore(
                           kRoutineScriveRegLutem,
                           Scrive_su_XX_PAR_REGLUTEM(
                               suite.azienda, 1, kRecordInteressi,
                               p.codifica(dtIni_->testoData(), sempreProForma_->isChecked()))));
    }
    FinestraCaricata::closeEvent(evento);
}
