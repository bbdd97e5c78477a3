/*
 * Edits one print definition: its name, the fields it prints, their widths and its price list
 * codes. The field code ties everything together, being the index of both the checkbox and the
 * width box as well as the key into CatalogoCampi. Form_Load fills the form from a stored
 * definition, and later ticks pass through SelezioneCampiStampa, which returns the updated
 * selection string. Saving relies on that string, Campi_Sel_, and not on the checkboxes, so the
 * two must stay in step. Saving and deleting find a print by its trimmed, uppercase name.
 */
#include "prints/parametric/windows/Par_Stam.h"

#include "core/ControlliFinestra.h"
#include "core/FiltriTasti.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "prints/parametric/output/CatalogoCampi.h"
#include "prints/parametric/readers/LettureStampeParametriche.h"
#include "prints/parametric/windows/SelezioneCampiStampa.h"
#include "prints/parametric/windows/StampePredefinite.h"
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
#include <QVBoxLayout>

namespace {

const QString kTitoloPar_Stam = QStringLiteral("Preparazione Stampe ");
const QString kDescrizioneStampaPar_Stam = QStringLiteral("Descrizione della stampa");
constexpr qint16 kListaListiniPar_Stam = 22;

// Both ends are included. With da above a the list is empty, which cornice can't accept because it
// reads the first code.
QList<int> codiciPar_Stam(int da, int a) {
    QList<int> codici;
    for (int c = da; c <= a; ++c)
        codici << c;
    return codici;
}

} // namespace

// A caller may supply its own way of opening lists; without one the window's standard opener is
// used. It must be in place before the controls are built, because costruisci passes it to the F6
// handlers.
Par_Stam::Par_Stam(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : FinestraCaricata(contesto, {.nome = kFinestraPar_Stam, .titolo = kTitoloPar_Stam}, parent),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto)) {
    costruisciECarica();
}

// Lays the codes out top to bottom, then left to right, in a box titled after the frame of the
// first code. The list can't be empty, its first code must be in the catalogue, and the controls
// of all its codes must already exist.
QWidget* Par_Stam::cornice(const QList<int>& codici, int colonne) {
    auto* riquadro =
        new QGroupBox(CatalogoCampi::titoloCornice(CatalogoCampi::campo(codici.first())->cornice));
    auto* griglia = new QGridLayout(riquadro);
    griglia->setVerticalSpacing(0);
    // Rounded up so that the last codes get a row: 7 codes in 2 columns give (7 + 1) / 2 = 4 rows,
    // with 4 codes in the first column and 3 in the second.
    const int righe = static_cast<int>((codici.size() + colonne - 1) / colonne);
    for (int n = 0; n < codici.size(); ++n) {
        const int codice = codici[n];
        const int riga = n % righe;
        // A visible column takes three grid cells: checkbox, price list, width. With 15 rows, the
        // code at position 17 lands on row 2, grid column 3.
        const int colonna = (n / righe) * 3;
        griglia->addWidget(stampa1_[static_cast<size_t>(codice)], riga, colonna);
        // Codes 30 to 34 match price lists 0 to 4; for the others the middle cell stays empty.
        if (codice >= 30 && codice <= 34)
            griglia->addWidget(nLis_[static_cast<size_t>(codice - 30)], riga, colonna + 1);
        griglia->addWidget(lcA_[static_cast<size_t>(codice)], riga, colonna + 2);
    }
    return riquadro;
}

void Par_Stam::costruisci() {
    // Comes first because the name box below is given this label.
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    intestaStampa_ = casellaTesto(
        QStringLiteral("Intesta_Stampa"), kLarghezzaNomeStampa, TipoCampo::TestoSenzaBarra,
        QStringLiteral("Descrizione della stampa che comparirà nella lista dei tipi di stampa"),
        {pannello_, kDescrizioneStampaPar_Stam});
    // Cmd_Salva_Click and Elimina_Click trim and uppercase the name again by themselves, so they
    // don't depend on this rule having run.
    regole_.aggiungi(intestaStampa_, [this] {
        EsitoRegola e;
        e.valori.insert(intestaStampa_->objectName(), intestaStampa_->text().trimmed().toUpper());
        return e;
    });

    for (int codice = 0; codice < CatalogoCampi::kCodici; ++codice) {
        auto* casella = casellaSpunta(nomeConIndice(QStringLiteral("Stampa1"), codice),
                                      CatalogoCampi::casella(codice));
        stampa1_[static_cast<size_t>(codice)] = casella;
        // toggled also fires when code changes the box, not just on a user's click, which is why
        // Stampa1_Click tests for loading. The code is captured by value, since the loop variable
        // is gone by the time the signal arrives.
        connect(casella, &QCheckBox::toggled, this, [this, codice] { Stampa1_Click(codice); });
        auto* larghezza = casellaTesto(
            nomeConIndice(QStringLiteral("Lc_A"), codice), 2, TipoCampo::DecimaleConVirgola,
            QStringLiteral("Numero caratteri riservati in stampa al campo"));
        // Zero stands for "not set yet": Form_Load either replaces it with the stored width or
        // lets Valorizza_Len_Campi put the default in.
        larghezza->setText(QStringLiteral("00"));
        lcA_[static_cast<size_t>(codice)] = larghezza;
        regole_.aggiungi(larghezza, [this, codice] { return uscitaLarghezza(codice); });
    }
    for (int k = 0; k < kListiniStampa; ++k) {
        auto* listino = casellaTesto(nomeConIndice(QStringLiteral("N_Lis"), k), 3, -1,
                                     QStringLiteral("Codice del %1° listino da stampare "
                                                    "<F6>Lista Listini")
                                         .arg(k + 1));
        nLis_[static_cast<size_t>(k)] = listino;
        auto* f6 = TastoF6::installa(listino, kListaListiniPar_Stam, apriLista_);
        // The list returns a whole line, and the box takes just the code extracted from it.
        connect(f6, &TastoF6::lineaScelta, this,
                [listino](const QString& linea) { listino->setText(codiceDaLinea(linea)); });
        regole_.aggiungi(listino, [this, k] { return uscitaListino(k); });
    }

    auto* pulsanti = new QHBoxLayout;
    auto* salva = pulsante(QStringLiteral("Cmd_Salva"), QStringLiteral("Salva Stampa"),
                           QStringLiteral("Salva in archivio la stampa impostata"));
    auto* elimina = pulsante(QStringLiteral("Elimina"), QStringLiteral("Elimina Stampa"),
                             QStringLiteral("Rimuove dall'archivio la stampa selezionata"));
    auto* cancella = pulsante(QStringLiteral("Canc_st"), QStringLiteral("Cancella Selez."),
                              QStringLiteral("Cancella le selezioni correnti"));
    auto* predefinite =
        pulsante(QStringLiteral("Lc_A_Ok"), QStringLiteral("Default"),
                 QStringLiteral("Riporta la lunghezza dei campi in stampa ai valori predefiniti"));
    auto* ritorno = pulsante(QStringLiteral("CmdOK"), QStringLiteral("&Ritorno"),
                             QStringLiteral("Ritorna al programma chiamante"));
    auto* manuale = pulsanteManuale(*this, suite_, QStringLiteral("Par_Stam.pdf"));
    manuale->setToolTip(QStringLiteral("Visualizza il manuale della procedura"));
    connect(salva, &QPushButton::clicked, this, &Par_Stam::Cmd_Salva_Click);
    connect(elimina, &QPushButton::clicked, this, &Par_Stam::Elimina_Click);
    connect(cancella, &QPushButton::clicked, this, &Par_Stam::Cancella_Selezioni);
    connect(predefinite, &QPushButton::clicked, this, [this] { Valorizza_Len_Campi(true); });
    // Return saves nothing by itself; storing the definition is left to Cmd_Salva_Click.
    connect(ritorno, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* p : {salva, elimina, cancella, predefinite, ritorno, manuale})
        pulsanti->addWidget(p);

    // The name and the buttons on top, the four frames below: the codes of the article, of
    // the price lists and of the movement rows on the left, the figures on the right.
    auto* principale = new QVBoxLayout(this);
    auto* sopra = new QHBoxLayout;
    auto* nome = new QGroupBox(kDescrizioneStampaPar_Stam);
    (new QHBoxLayout(nome))->addWidget(intestaStampa_);
    sopra->addWidget(nome, 1);
    sopra->addLayout(pulsanti);
    principale->addLayout(sopra);

    auto* cornici = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    // The ranges of the four frames cover the codes from 0 to 99 once each. A code left out of
    // them would have its controls created but never placed in the window.
    sinistra->addWidget(cornice(codiciPar_Stam(0, 29), 2));
    sinistra->addWidget(cornice(codiciPar_Stam(30, 36), 2));
    sinistra->addWidget(cornice(codiciPar_Stam(50, 59), 2));
    sinistra->addStretch();
    cornici->addLayout(sinistra);
    auto* destra = new QVBoxLayout;
    // Two ranges share one frame, titled after code 37. They make 13 + 40 = 53 codes, so three
    // columns need 18 rows, and code 60 follows directly under 49.
    destra->addWidget(cornice(codiciPar_Stam(37, 49) + codiciPar_Stam(60, 99), 3));
    destra->addWidget(etichettaNominata(QStringLiteral("Label1"), CatalogoCampi::kLegenda));
    destra->addStretch();
    cornici->addLayout(destra);
    principale->addLayout(cornici);
    principale->addWidget(pannello_);
}

// The opening's filter names the print to edit; when it is empty the form starts as a new print,
// with default widths and nothing ticked.
void Par_Stam::Form_Load() {
    const QString nome = contesto_.apertura().Filtro_Lista;
    if (!nome.isEmpty()) {
        ContestoSuite suite = contestoSuite(contestoHost(contesto_));
        const Lettura<DefinizioneStampa> letta =
            leggiDefinizioneStampa(suite, kFamigliaStampeArticoli, nome);
        if (letta.errore())
            riporta(suite, letta.fallimento);
        const DefinizioneStampa& d = letta.valore;
        intestaStampa_->setText(d.des_sta);
        for (int k = 0; k < d.numeroColonne(); ++k) {
            // A negative code has no checkbox or width box, and using it as an index would read
            // outside the arrays.
            const int codice = d.codice(k);
            if (codice < 0)
                continue;
            stampa1_[static_cast<size_t>(codice)]->setChecked(true);
            // Widths are packed two characters per column, by position and not by field code:
            // column 3 takes characters 6 and 7.
            lcA_[static_cast<size_t>(codice)]->setText(d.len_campi.mid(2 * k, 2));
        }
        // The selection comes whole from the stored row; it isn't rebuilt from the boxes ticked
        // above.
        Campi_Sel_ = d.riga_campi;
        const QString listini = d.riga_fil.value_or(QString());
        // List codes are packed three characters each. Rounding accepts a last group of two
        // characters, 5 / 3 giving 2 lists, but drops a single one, 4 / 3 giving 1. The second
        // test keeps a longer row within the boxes available.
        for (int k = 1; k <= qRound(listini.size() / 3.0) && k <= kListiniStampa; ++k)
            nLis_[static_cast<size_t>(k - 1)]->setText(listini.mid(3 * k - 3, 3));
    }
    // Runs after the stored widths are in place and fills the boxes still at zero, including a
    // column saved as "00".
    Valorizza_Len_Campi(false);
    didascalieCampiLiberi();
}

// Replaces the catalogue caption of the free fields with the configured text. A field with no text
// keeps the caption set by costruisci, and a failed read doesn't stop the remaining fields.
void Par_Stam::didascalieCampiLiberi() {
    for (int codice = 0; codice < CatalogoCampi::kCodici; ++codice) {
        const QString campo = CatalogoCampi::campoLibero(codice);
        if (campo.isEmpty())
            continue;
        const auto letta = StampeParametriche::didascaliaCampoLiberoMovimenti(suite_, campo);
        if (letta.errore())
            riporta(suite_.dialoghi, letta.fallimento);
        const QString& testo = letta.valore;
        if (testo.isEmpty())
            continue;
        // Quantity captions are kept whole, the others are cut to 9 characters.
        const bool quantita = campo.startsWith(QStringLiteral("qta_"));
        // Takes what follows "libero", which is 6 letters long: a field ending in libero2 with the
        // text Lotto is shown as Lotto-(CL.2*).
        const QString numero = campo.mid(campo.indexOf(QStringLiteral("libero")) + 6);
        stampa1_[static_cast<size_t>(codice)]->setText((quantita ? testo : testo.left(9)) +
                                                       QStringLiteral("-(CL.") + numero +
                                                       QStringLiteral("*)"));
    }
}

// Asks SelezioneCampiStampa whether the change is allowed and takes over the selection it returns.
// While loading it does nothing, because Form_Load sets Campi_Sel_ itself.
void Par_Stam::Stampa1_Click(int codice) {
    if (In_Caricamento_)
        return;
    QCheckBox* casella = stampa1_[static_cast<size_t>(codice)];
    const auto esito = SelezioneCampiStampa::spunta(Campi_Sel_, codice, casella->isChecked());
    if (!esito.accettata) {
        const auto guardia = regole_.guardia();
        messaggio(SelezioneCampiStampa::kMassimoCampi);
        // Unticking emits toggled, so this method runs again, nested, with the box off, and ends
        // before the focus is set.
        casella->setChecked(false);
        casella->setFocus();
        return;
    }
    Campi_Sel_ = esito.campiSel;
    pannello_->setText(SelezioneCampiStampa::pannelloSelezioni(codice, Campi_Sel_));
}

// The corrected text is returned in every case. A zero width also brings a message and names this
// same box for the focus.
EsitoRegola Par_Stam::uscitaLarghezza(int codice) {
    QLineEdit* campo = lcA_[static_cast<size_t>(codice)];
    const auto l = SelezioneCampiStampa::larghezzaInUscita(campo->text());
    EsitoRegola e;
    e.valori.insert(campo->objectName(), l.testo);
    if (l.zero) {
        e.messaggio = SelezioneCampiStampa::kLarghezzaZero;
        e.fuoco = campo->objectName();
    }
    return e;
}

EsitoRegola Par_Stam::uscitaListino(int indice) {
    QLineEdit* campo = nLis_[static_cast<size_t>(indice)];
    // An empty box means no price list, so there is nothing to look up.
    if (campo->text().isEmpty())
        return {};
    const auto letta = Leggi_ID_PZ_LISTINI(contestoHost(contesto_), campo->text(), 0);
    if (letta.errore())
        riporta(contestoHost(contesto_), letta.fallimento);
    // A code is refused when the read confirms it doesn't exist. After a failed read the error is
    // reported and the code is left in place, since nothing proves it wrong.
    if (letta.esito == Esito::kNonTrovato)
        return rifiutaCampo(campo->objectName(), QStringLiteral("Il listino impostato non eiste"));
    return {};
}

// With true, as from the Default button, every width returns to the catalogue value. With false,
// only boxes reading as 0 change, which covers "00" and empty text.
void Par_Stam::Valorizza_Len_Campi(bool ogniCasella) {
    for (int codice = 0; codice < CatalogoCampi::kCodici; ++codice) {
        QLineEdit* campo = lcA_[static_cast<size_t>(codice)];
        if (ogniCasella || campo->text().toInt() == 0)
            campo->setText(dueCifre(CatalogoCampi::larghezza(codice)));
    }
}

// Empties the ticks, the selection and the price lists, but leaves the print name and the widths
// alone.
void Par_Stam::Cancella_Selezioni() {
    Campi_Sel_.clear();
    pannello_->clear();
    const auto guardia = regole_.guardia();
    // Switching off a ticked box goes through Stampa1_Click, which by now finds Campi_Sel_ already
    // empty.
    for (QCheckBox* casella : stampa1_)
        casella->setChecked(false);
    // Three zeros fill the three characters a list code takes in the stored row.
    for (QLineEdit* listino : nLis_)
        listino->setText(QStringLiteral("000"));
}

void Par_Stam::messaggio(const QString& testo) {
    suite_.dialoghi.informazione(testo, windowTitle());
}

void Par_Stam::Cmd_Salva_Click() {
    const QString nome = intestaStampa_->text().trimmed().toUpper();
    const auto guardia = regole_.guardia();
    if (const auto rifiuto = SelezioneCampiStampa::controllaSalvataggio(nome, Campi_Sel_)) {
        messaggio(rifiuto->messaggio);
        // A negative code means the name is at fault; otherwise it is the code of the checkbox to
        // go to.
        if (rifiuto->codiceFuoco < 0)
            intestaStampa_->setFocus();
        else
            stampa1_[static_cast<size_t>(rifiuto->codiceFuoco)]->setFocus();
        return;
    }
    std::array<QString, kListiniStampa> listini;
    for (int k = 0; k < kListiniStampa; ++k)
        listini[static_cast<size_t>(k)] = nLis_[static_cast<size_t>(k)]->text();
    // Widths are supplied through a function from field code to box text, so the definition can
    // ask for those of the selected codes.
    const DefinizioneStampa d = SelezioneCampiStampa::definizioneSalvata(
        nome, Campi_Sel_, [this](int c) { return lcA_[static_cast<size_t>(c)]->text(); }, listini);

    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    // Only a new print gets a confirmation here; the other outcomes show no message from this
    // method.
    if (StampePredefinite::salvaDefinizione(suite, d) ==
        StampePredefinite::EsitoSalvataggio::Inserita) {
        messaggio(QStringLiteral("Inserita la nuova stampa nella lista"));
        intestaStampa_->setFocus();
    }
}

// Checks that the print exists before asking for confirmation, so the question is never put for a
// missing name. A failed read stops the deletion as well.
void Par_Stam::Elimina_Click() {
    const QString nome = intestaStampa_->text().trimmed().toUpper();
    const auto guardia = regole_.guardia();
    if (nome.isEmpty()) {
        messaggio(QStringLiteral("Indicare il nome della Stampa da Eliminare"));
        intestaStampa_->setFocus();
        return;
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto esistente = leggiDefinizioneStampa(suite, kFamigliaStampeArticoli, nome);
    if (esistente.errore()) {
        riporta(suite, esistente.fallimento);
        return;
    }
    if (esistente.esito == Esito::kNonTrovato) {
        messaggio(QStringLiteral("La stampa indicata non esiste."));
        intestaStampa_->setFocus();
        return;
    }
    QApplication::beep();
    if (!suite_.dialoghi.domandaSiNo(
            QStringLiteral("Vuoi Eliminare la Stampa <") + nome + QStringLiteral(">") + kACapo +
                QStringLiteral("dalla lista ?"),
            QStringLiteral("Elimina Stampa"), Dialoghi::Icona::Domanda, Dialoghi::Risposta::No))
        return;
    if (const DbError errore =
            Elimina_da_XX_PAR_STAMPE(suite.azienda, kFamigliaStampeArticoli, nome)) {
        riporta(suite_.dialoghi, Fallimento{QStringLiteral("Elimina_Click"), errore});
        return;
    }
    // Reached only after a successful deletion. The name stays in its box, so a new selection can
    // be saved under it.
    Cancella_Selezioni();
}
