/*
 * Builds the parameters window in code, fills it from the stored wine export parameters and writes
 * them back on Ok. The frame methods create the boxes, store them in indexed members and register
 * for each a rule that runs the matching check from LogicaPvMIPAAF. Loading happens inside the
 * constructor with the loading flag raised, and a failed load makes the window close itself once
 * shown. Reading the boxes for the save mirrors the filling, so a new field has to be added on
 * both sides.
 */
#include "wine/telematic/PvMIPAAF.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/PercorsoAbbreviato.h"
#include "core/StatoSuite.h"
#include "hostdb/CodiciIstat.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "platform/Percorsi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/TestiSuite.h"
#include "wine/IndiceArray.h"
#include "wine/telematic/LogicaPvMIPAAF.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using ParTelematici = ParametriTelematiciVino;
using A = ParametriArticoliVino;

// Also the distance between the two halves of codDoc_ and desDoc_: document types at 0 to 5, wine
// categories at 6 to 11.
constexpr int kTipiDoc = 6;
// The flows run in the order operations, parties, articles; headings, tooltips, dates and
// progressives are all indexed by it.
constexpr int kFlussi = 3;
constexpr int kLunghezzaOpzioni = 30;

// Created without a parent: the layout that receives the label gives it one, and with it an owner.
QLabel* etichettaSenzaNome(const QString& testo) {
    return new QLabel(testo);
}

// The position in this list is the index in generaFiles_ and, plus one, the option number read
// from the stored parameters.
const std::array<const char*, 4> kDidascalieOpzioni{
    "Genera Files per Export verso W-MIPAAF", "Esporta Sempre le Anagrafiche Clienti/Fornitori",
    "Esporta Sempre le Anagrafiche degli Articoli",
    "Includi Anagrafiche dei movimenti del vino confezionato"};
const std::array<const char*, 4> kSuggerimentiOpzioni{
    "Se attivato genera i file da inoltrare alla procedura W-Mipaaf",
    "Se attivato esporta anche le anagrafichè già esportate precedentemente",
    "Se attivato esporta anche gli articoli già esportati precedentemente",
    "Se attivato esporta anche le anagrafiche dei clienti/fornitori coinvolti nella "
    "movimentazione del Vino  confezioanto"};
const std::array<const char*, 3> kSuggerimentiProgressivi{
    "Progressivo degli Invii sul deposito selezionato dei file di tipo OPERREGI",
    "Progressivo degli Invii sul deposito selezionato dei file di tipo ANAGFCTO",
    "Progressivo degli Invii sul deposito selezionato dei file di tipo ANAGSILO"};
const std::array<const char*, 5> kTitoliGruppi{
    "Gruppo Merceologico dei Vini", "1 - Sotto Gruppo Vinicoli allo Stato Sfuso",
    "2 - Sotto Gruppo Vini Confezionati/Etichettati",
    "3 - Sotto Gruppo Vini Imbottigliati senza etichetta", "4 - Sotto Gruppo Derivati "};

} // namespace

PvMIPAAF::PvMIPAAF(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(kFinestraPvMIPAAF);
    // close() also destroys the window, so nothing may use it once control is back in the event
    // loop.
    setAttribute(Qt::WA_DeleteOnClose);
    // Held until the constructor ends, so it covers both building and filling; regole_ was given
    // the same flag and can tell these changes from the user's.
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

void PvMIPAAF::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // The close is put off to the event loop, because the window is still in the middle of being
    // shown here.
    if (!caricata_)
        QTimer::singleShot(0, this, &QWidget::close);
}

QLineEdit* PvMIPAAF::txParTra(int indice, int lunghezza, const QString& suggerimento) {
    auto* c = new QLineEdit;
    c->setObjectName(nomeTxParTra(indice));
    c->setMaxLength(lunghezza);
    c->setToolTip(suggerimento);
    CampoEvidenziato::installa(c, {nullptr, QString(), true});
    // Progressives end in 3, 4 or 5 from index 13 up to 65. The lower bound keeps out the folder
    // box, whose index 9 would pass the test on the last digit; 10 and 11, depot and
    // establishment, fail that test and stay text.
    const bool progressivo = indice >= 10 && indice % 10 >= 3;
    FiltroTasti::installa(c, progressivo ? TipoCampo::DecimaleConVirgola : TipoCampo::Testo);
    // Rules, filling and saving reach the box through this index, so a frame must create its box
    // before anything reads it.
    txParTra_.insert(indice, c);
    return c;
}

void PvMIPAAF::costruisci() {
    setWindowTitle(kTitoloPvMIPAAF);
    // The firm, its depots and the files on the left; what the export leaves out on the right.
    const auto [principale, sinistra, destra] = dueColonne(*this);
    sinistra->addWidget(frameIdentificazione());
    sinistra->addWidget(frameDepositi());
    auto* centro = new QHBoxLayout;
    centro->addWidget(frameFile());
    centro->addWidget(frameOpzioni());
    sinistra->addLayout(centro);
    sinistra->addStretch(1);
    destra->addWidget(frameArticoli());
    destra->addWidget(frameEsclusi(0, QStringLiteral("Tipi Documenti Esclusi dall'Export"),
                                   QStringLiteral("Tipo documento Escluso dal flusso MIPAAF "
                                                  "(<F6>=Lista)"),
                                   5));
    // Starting from 6 makes the same frame builder fill the second half of the arrays, with longer
    // codes (15 characters against 5).
    destra->addWidget(frameEsclusi(kTipiDoc, QStringLiteral("Categorie Vino Escluse dall'Export"),
                                   QStringLiteral("Categoria Vino Esclusa dal flusso MIPAAF "
                                                  "(<F6> = Lista)"),
                                   15));
    destra->addStretch(1);

    auto* pulsanti = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("CmdOK"));
    auto* istat = new QPushButton(QStringLiteral("&Aggiorna Codici ISTAT"));
    istat->setObjectName(QStringLiteral("CMD_Istat"));
    auto* statiEsteri = new QPushButton(QStringLiteral("&Aggiorna Codici Stati"));
    statiEsteri->setObjectName(QStringLiteral("CMD_Stati"));
    auto* aiuto = pulsanteManuale(*this, stato_, QStringLiteral("PvMIPAAF.pdf"));
    for (QPushButton* p : {ok, istat, statiEsteri, aiuto})
        pulsanti->addWidget(p);
    principale->addLayout(pulsanti);
    pannello_ = new QLabel;
    pannello_->setObjectName(QStringLiteral("pannello"));
    principale->addWidget(pannello_);

    connect(ok, &QPushButton::clicked, this, &PvMIPAAF::CmdOK_Click);
    // The button is captured by value as a pointer, since the local variable is gone when the
    // click arrives.
    connect(istat, &QPushButton::clicked, this, [this, istat] {
        aggiornaCodici(QStringLiteral("Aggiornato Località in corso - "
                                      "***************ATTENDERE PREGO***********"),
                       true);
        istat->setFocus();
    });
    connect(statiEsteri, &QPushButton::clicked, this, [this, statiEsteri] {
        aggiornaCodici(QStringLiteral("Aggiornato Nazioni in corso - "
                                      "***************ATTENDERE PREGO***********"),
                       false);
        statiEsteri->setFocus();
    });
}

QWidget* PvMIPAAF::frameIdentificazione() {
    auto* frame = new QGroupBox(
        QStringLiteral("Parametri di identificazione del soggetto obbligato all'invio telematico"));
    auto* riga = new QHBoxLayout(frame);
    riga->addWidget(etichettaSenzaNome(QStringLiteral("Codice Fiscale del Produttore  (CUAA) ")));
    riga->addWidget(txParTra(kCuaa, 16,
                             QStringLiteral("Codice fiscale dell'Impresa o Titolare per le ditte "
                                            "individuali")));
    // Nothing is refused here: the text is just trimmed and upper-cased, "ab1 " becoming "AB1".
    // That the code is present is checked on Ok.
    regole_.aggiungi(txParTra_[kCuaa], [this] {
        EsitoRegola e;
        e.valori.insert(nomeTxParTra(kCuaa), testoTxParTra(kCuaa, txParTra_[kCuaa]->text()));
        return e;
    });
    return frame;
}

QWidget* PvMIPAAF::frameDepositi() {
    auto* frame =
        new QGroupBox(QStringLiteral("Corrispondenze fra depositi di q/ e Sedi/Stabilimenti "
                                     "Gestiti"));
    auto* g = new QGridLayout(frame);
    g->addWidget(etichettaSenzaNome(QStringLiteral("Deposito\nsu q/")), 0, 1);
    g->addWidget(etichettaSenzaNome(QStringLiteral("Cod.ICQRS\nStabilimento")), 0, 2);
    const std::array<const char*, kFlussi> flussi{"Operazioni su registro", "Anagrafiche Cli/For",
                                                  "Articoli Magazzino"};
    // Each flow takes two grid columns, date then progressive: flow 0 uses 3 and 4, flow 2 uses 7
    // and 8. Row 0 holds the headings, so depot row r sits on grid row r.
    for (int f = 0; f < kFlussi; ++f) {
        g->addWidget(etichettaSenzaNome(QString::fromUtf8(flussi[indiceArray(f)]) +
                                        QStringLiteral("\nData Invio")),
                     0, 3 + 2 * f);
        g->addWidget(etichettaSenzaNome(QStringLiteral("Progr.")), 0, 4 + 2 * f);
    }
    for (int r = 1; r <= kRigheDepositi; ++r) {
        g->addWidget(etichettaSenzaNome(QStringLiteral("N.%1").arg(r, 2, 10, QChar(u'0'))), r, 0);
        auto* deposito =
            txParTra(indiceDeposito(r), 3, QStringLiteral("Codici depositi gestiti su Q/ ."));
        auto* stabilimento =
            txParTra(indiceStabilimento(r), 10, QStringLiteral("Id Stabilimento Corrispondente"));
        g->addWidget(deposito, r, 1);
        g->addWidget(stabilimento, r, 2);
        regole_.aggiungi(deposito, [this, r, deposito] {
            EsitoRegola e = uscitaDepositoPvMIPAAF(contestoHost(contesto_), r, deposito->text());
            // The normalised text goes in when the check has set none for this box; otherwise it
            // would overwrite the text that came with a refusal.
            if (!e.valori.contains(deposito->objectName()))
                e.valori.insert(deposito->objectName(),
                                testoTxParTra(indiceDeposito(r), deposito->text()));
            return e;
        });
        regole_.aggiungi(stabilimento, [this, r, stabilimento] {
            // The depot is read when the establishment is left, not when the rule is registered,
            // so the check sees what the row holds at that moment.
            EsitoRegola e = uscitaStabilimentoPvMIPAAF(r, txParTra_[indiceDeposito(r)]->text(),
                                                       stabilimento->text());
            if (!e.valori.contains(stabilimento->objectName()))
                e.valori.insert(stabilimento->objectName(),
                                testoTxParTra(indiceStabilimento(r), stabilimento->text()));
            return e;
        });
        for (int f = 0; f < kFlussi; ++f) {
            auto* data = new CampoData;
            // Dates are stored flow by flow: row 2 of the articles is 6 * 2 + 2 = 14. Since rows
            // start from 1, the indices run from 1 to 18.
            const int n = indiceData(r, f);
            data->setObjectName(nomeDtUi(n));
            data->setToolTip(QStringLiteral("D = Data del giorno"));
            CampoEvidenziato::installa(data);
            dtUi_[indiceArray(n)] = data;
            regole_.aggiungi(data, [data] {
                EsitoRegola e;
                e.valori.insert(data->objectName(), dataPvMIPAAF(data->testoData()));
                return e;
            });
            // Progressives are instead grouped by row: row 2 of the articles is 10 * 2 + 3 + 2 =
            // 25.
            const int p = indiceProgressivo(r, f);
            auto* progressivo =
                txParTra(p, 5, QString::fromUtf8(kSuggerimentiProgressivi[indiceArray(f)]));
            regole_.aggiungi(progressivo, [progressivo, p] {
                EsitoRegola e;
                e.valori.insert(progressivo->objectName(), testoTxParTra(p, progressivo->text()));
                return e;
            });
            g->addWidget(data, r, 3 + 2 * f);
            g->addWidget(progressivo, r, 4 + 2 * f);
        }
    }
    return frame;
}

QWidget* PvMIPAAF::frameFile() {
    auto* frame = new QGroupBox(QStringLiteral("Parametri per la gestione dei file"));
    auto* g = new QGridLayout(frame);
    g->addWidget(etichettaSenzaNome(QStringLiteral("Sep. di Campo")), 0, 0);
    auto* separatore = txParTra(kSeparatore, 1);
    // Lets eventFilter of this window see the box receive the focus and propose a separator.
    separatore->installEventFilter(this);
    g->addWidget(separatore, 0, 1);
    g->addWidget(etichettaSenzaNome(QStringLiteral("Percorso File Generati")), 1, 0);
    auto* cartella = txParTra(kCartella, 30,
                              QStringLiteral("Indicare il Percorso di destinazione dei file "
                                             "Generati dalle elaborazioni"));
    PercorsoAbbreviato::installa(cartella);
    g->addWidget(cartella, 1, 1);
    // An accepted separator is written back trimmed; a refused one already carries its empty text,
    // which must stay.
    regole_.aggiungi(separatore, [separatore] {
        EsitoRegola e = uscitaSeparatorePvMIPAAF(separatore->text());
        if (!e.valori.contains(separatore->objectName()))
            e.valori.insert(separatore->objectName(), separatore->text().trimmed());
        return e;
    });
    // The folder skips the upper-casing of the other boxes and takes the form given by
    // cartellaConSeparatore, the same call that CmdOK_Click makes before saving.
    regole_.aggiungi(cartella, [cartella] {
        EsitoRegola e;
        e.valori.insert(cartella->objectName(), cartellaConSeparatore(cartella->text()));
        return e;
    });
    return frame;
}

QWidget* PvMIPAAF::frameOpzioni() {
    auto* frame = new QGroupBox(QStringLiteral("Altre opzioni per la Trasmissione dei Dati"));
    auto* g = new QGridLayout(frame);
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(kDidascalieOpzioni[indiceArray(i)]));
        c->setObjectName(QStringLiteral("Genera_Files_%1").arg(i));
        c->setToolTip(QString::fromUtf8(kSuggerimentiOpzioni[indiceArray(i)]));
        generaFiles_[indiceArray(i)] = c;
        g->addWidget(c, i, 0, 1, 2);
        // clicked comes from the user alone, not from setChecked, so clearing a box inside
        // Genera_Files_Click does not call it again.
        connect(c, &QCheckBox::clicked, this, &PvMIPAAF::Genera_Files_Click);
    }
    // The first box also needs toggled, which fires when code changes its state. A user's click on
    // it runs the slot twice, with the same result.
    connect(generaFiles_[0], &QCheckBox::toggled, this, &PvMIPAAF::Genera_Files_Click);
    g->addWidget(
        etichettaSenzaNome(QStringLiteral("Cod.Cliente per Vendita Prodotti  a Cons. Finali")), 4,
        0);
    auto* cliente = txParTra(kCasellaCliente, 6,
                             QStringLiteral("Codice cliente fittizio per la identificazione dei "
                                            "prodotti ceduti a consumatori finali"));
    g->addWidget(cliente, 4, 1);
    // The check returns the code padded to six characters, so the box shows the form that will be
    // saved.
    regole_.aggiungi(cliente, [this, cliente] {
        return uscitaClientePvMIPAAF(contestoHost(contesto_), cliente->text());
    });
    return frame;
}

QWidget* PvMIPAAF::frameArticoli() {
    auto* frame = new QGroupBox(QStringLiteral("Parametri di Identificazione degli Articoli"));
    auto* g = new QGridLayout(frame);
    for (int i = 0; i < 5; ++i) {
        auto* c = new QLineEdit;
        c->setObjectName(nomeGruppoM(i));
        c->setMaxLength(3);
        CampoEvidenziato::installa(c, {nullptr, QString(), true});
        FiltroTasti::installa(c, TipoCampo::Testo);
        gruppoM_[indiceArray(i)] = c;
        g->addWidget(etichettaSenzaNome(QString::fromUtf8(kTitoliGruppi[indiceArray(i)])), i, 0);
        g->addWidget(c, i, 1);
        // Box 0 opens the list of groups. The others open the subgroups, filtered by the group in
        // box 0 as it reads when the list is asked for, so a changed group takes effect at once.
        auto* f6 =
            i == 0 ? TastoF6::installa(c, kListaGruppi, apriLista_)
                   : TastoF6::installa(c, kListaSottogruppi, apriLista_, [this](RichiestaLista& r) {
                         r.Filtro_Lista = gruppoM_[0]->text().trimmed();
                     });
        // A line chosen in the list leaves just its code here; these boxes have no description
        // label to fill.
        connect(f6, &TastoF6::lineaScelta, this,
                [c](const QString& linea) { c->setText(codiceDaLinea(linea)); });
        regole_.aggiungi(c, [this, i, c] {
            // For box 0 the group and the text are the same box; the check then ignores the group.
            return uscitaGruppoPvMIPAAF(contestoHost(contesto_), i, gruppoM_[0]->text(), c->text());
        });
    }
    return frame;
}

// da is 0 for document types and 6 for wine categories; it picks the headings, the list opened by
// F6 and the place in the shared arrays.
QWidget* PvMIPAAF::frameEsclusi(int da, const QString& titolo, const QString& suggerimento,
                                int lunghezza) {
    auto* frame = new QGroupBox(titolo);
    auto* g = new QGridLayout(frame);
    int riga = 0;
    if (da == 0) {
        g->addWidget(etichettaSenzaNome(QStringLiteral("Codice")), riga, 0);
        g->addWidget(etichettaSenzaNome(QStringLiteral("Descrizione del Tipo Documento")), riga++,
                     1);
    }
    for (int k = da; k < da + kTipiDoc; ++k) {
        // Sets the sixth document type apart with a line of its own. The categories start from
        // index 6, so the test never holds for them; riga moves on by one more to leave room for
        // the text.
        if (k == kTipiDoc - 1)
            g->addWidget(
                etichettaSenzaNome(QStringLiteral("*******Cod.Tipo documento utilizzato per "
                                                  "apertura su q/*******")),
                riga++, 0, 1, 2);
        auto* c = new QLineEdit;
        c->setObjectName(nomeCodDoc(k));
        c->setMaxLength(lunghezza);
        c->setToolTip(suggerimento);
        CampoEvidenziato::installa(c, {nullptr, QString(), true});
        FiltroTasti::installa(c, TipoCampo::Testo);
        auto* descrizione = new QLabel;
        descrizione->setObjectName(nomeDesDoc(k));
        codDoc_[indiceArray(k)] = c;
        desDoc_[indiceArray(k)] = descrizione;
        g->addWidget(c, riga, 0);
        g->addWidget(descrizione, riga++, 1);
        // Neither list depends on another box, so any filter in the request is cleared.
        auto* f6 = TastoF6::installa(c, k < kTipiDoc ? kListaTipiDocumento : kListaCategorieVino,
                                     apriLista_, [](RichiestaLista& r) { r.Filtro_Lista.clear(); });
        connect(f6, &TastoF6::lineaScelta, this, [c, descrizione](const QString& linea) {
            c->setText(codiceDaLinea(linea));
            QString testo = descrizioneDaLinea(linea);
            const qsizetype barra = testo.indexOf(u'|');
            // What follows the first bar is not shown: "ABC |1" is cut to "ABC " and then trimmed
            // to "ABC". Without a bar, indexOf gives -1 and the text stays whole.
            if (barra >= 0)
                testo.truncate(barra);
            descrizione->setText(testo.trimmed());
        });
        // Leaving the box looks the code up again, whether it was typed or chosen from the list.
        regole_.aggiungi(c, [this, k, c] {
            return uscitaCodDocPvMIPAAF(contestoHost(contesto_), k, c->text());
        });
    }
    return frame;
}

bool PvMIPAAF::eventFilter(QObject* oggetto, QEvent* evento) {
    // value() gives a null pointer if the box is not registered yet, where operator[] would add an
    // empty entry.
    QLineEdit* separatore = txParTra_.value(kSeparatore);
    // An empty separator becomes ";" as the box takes the focus, and so it does when the focus
    // returns after a refusal has emptied it. The text is selected because the box holds a single
    // character: a typed "|" can then replace it.
    if (oggetto == separatore && evento->type() == QEvent::FocusIn &&
        separatore->text().trimmed().isEmpty()) {
        separatore->setText(QStringLiteral(";"));
        separatore->selectAll();
    }
    // The event is passed on after the text is set, so the box still handles its focus as usual.
    return QWidget::eventFilter(oggetto, evento);
}

void PvMIPAAF::Form_Load() {
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    const auto parametri = apriParametriExportVino(suite);
    // Covers both a failed read and parameters that do not exist; the first is also reported. In
    // either case the boxes stay empty and caricata_ tells showEvent to close the window.
    if (!parametri.trovato()) {
        if (parametri.errore())
            riporta(suite, parametri.fallimento);
        caricata_ = false;
        return;
    }
    riempi(parametri.valore);
    // Must follow riempi, because the descriptions are looked up from the codes now in the boxes.
    Leggi_Des_Tipi_Doc();
}

void PvMIPAAF::riempi(const ParametriExportVino& parametri) {
    const ParTelematici& t = parametri.telematici;
    txParTra_[kCuaa]->setText(t.cuaa);
    txParTra_[kCasellaCliente]->setText(t.clienteConsumatoriFinali);
    txParTra_[kSeparatore]->setText(t.separatore);
    txParTra_[kCartella]->setText(t.cartella);
    // Pointers to the per-row arrays, in flow order, let one loop fill what the parameters keep in
    // separate fields.
    const std::array<const ParTelematici::PerRiga*, kFlussi> date{
        &t.dateInvioOperazioni, &t.dateInvioAnagrafiche, &t.dateInvioArticoli};
    const std::array<const ParTelematici::PerRiga*, kFlussi> progressivi{
        &t.progrInvioOperazioni, &t.progrInvioAnagrafiche, &t.progrInvioArticoli};
    // Rows count from 1 on the window and from 0 in the stored arrays, hence r - 1.
    for (int r = 1; r <= kRigheDepositi; ++r) {
        txParTra_[indiceDeposito(r)]->setText(t.depositi[indiceArray(r - 1)].trimmed());
        txParTra_[indiceStabilimento(r)]->setText(t.stabilimenti[indiceArray(r - 1)]);
        for (int f = 0; f < kFlussi; ++f) {
            const QString data = (*date[indiceArray(f)])[indiceArray(r - 1)];
            // A date never set is shown as the zero date, the same value that saving writes for an
            // empty box.
            dtUi_[indiceArray(indiceData(r, f))]->setText(data.trimmed().isEmpty() ? kDataZero
                                                                                   : data);
            txParTra_[indiceProgressivo(r, f)]->setText(
                (*progressivi[indiceArray(f)])[indiceArray(r - 1)].trimmed());
        }
    }
    for (int i = 0; i < 4; ++i)
        generaFiles_[indiceArray(i)]->setChecked(t.opzione(i + 1) == 1);
    // Called directly because toggled fires on a change alone: when the stored first option is
    // off, the box was already unchecked, no signal comes, and the other three would stay enabled
    // with any stored ticks.
    Genera_Files_Click();

    const A& a = parametri.articoli;
    for (int i = 0; i < 5; ++i)
        gruppoM_[indiceArray(i)]->setText(a.gruppiMerce[indiceArray(i)]);
    for (int k = 0; k < kTipiDoc; ++k) {
        codDoc_[indiceArray(k)]->setText(a.tipiDocEsclusi[indiceArray(k)]);
        codDoc_[indiceArray(kTipiDoc + k)]->setText(a.categorieEscluse[indiceArray(k)]);
    }
}

void PvMIPAAF::Leggi_Des_Tipi_Doc() {
    const ContestoHost host = contestoHost(contesto_);
    ContestoSuite suite = contestoSuite(host);
    for (int k = 0; k < 2 * kTipiDoc; ++k) {
        const QString codice = codDoc_[indiceArray(k)]->text().trimmed();
        // Unused places keep an empty label and cost no query.
        if (codice.isEmpty())
            continue;
        qint16 esito = Esito::kTrovato;
        QString descrizione;
        if (k < kTipiDoc) {
            const auto tipo = Leggi_MG_TIPODOC(host, 1, codice);
            if (tipo.errore())
                riporta(host, tipo.fallimento);
            esito = tipo.esito;
            descrizione = tipo.valore;
        } else {
            QString obsoleta;
            QString predefinita;
            const auto categoria =
                Leggi_XX_TAB_CATVINO_DES(suite, codice, descrizione, obsoleta, predefinita);
            if (categoria.errore())
                riporta(suite, categoria.fallimento);
            esito = categoria.esito;
        }
        // A code no longer in its table is removed from the box without a message, so the next
        // save drops it. With any other outcome, such as a read failure with its own code, the box
        // is left alone and the stored exclusion is not lost.
        if (esito == Esito::kTrovato) {
            desDoc_[indiceArray(k)]->setText(descrizione);
        } else if (esito == Esito::kNonTrovato) {
            codDoc_[indiceArray(k)]->clear();
            desDoc_[indiceArray(k)]->clear();
        }
    }
}

// The first option governs the other three: turning it off clears and disables them. Turning it on
// again enables them but does not bring back their ticks.
void PvMIPAAF::Genera_Files_Click() {
    const bool attivo = generaFiles_[0]->isChecked();
    for (int i = 1; i < 4; ++i) {
        if (!attivo)
            generaFiles_[indiceArray(i)]->setChecked(false);
        generaFiles_[indiceArray(i)]->setEnabled(attivo);
    }
}

// The reverse of riempi, on a fresh structure: index arithmetic and flow order must match in the
// two methods, or values would move to another row or flow at each load and save.
ParametriExportVino PvMIPAAF::parametriDellaFinestra() const {
    ParametriExportVino p;
    ParTelematici& t = p.telematici;
    t.cuaa = txParTra_[kCuaa]->text().trimmed();
    t.clienteConsumatoriFinali = txParTra_[kCasellaCliente]->text().trimmed();
    t.separatore = txParTra_[kSeparatore]->text().trimmed();
    t.cartella = txParTra_[kCartella]->text().trimmed();
    std::array<ParTelematici::PerRiga*, kFlussi> date{
        &t.dateInvioOperazioni, &t.dateInvioAnagrafiche, &t.dateInvioArticoli};
    std::array<ParTelematici::PerRiga*, kFlussi> progressivi{
        &t.progrInvioOperazioni, &t.progrInvioAnagrafiche, &t.progrInvioArticoli};
    for (int r = 1; r <= kRigheDepositi; ++r) {
        t.depositi[indiceArray(r - 1)] = txParTra_[indiceDeposito(r)]->text().trimmed();
        t.stabilimenti[indiceArray(r - 1)] = txParTra_[indiceStabilimento(r)]->text().trimmed();
        for (int f = 0; f < kFlussi; ++f) {
            // An empty date box is saved as the zero date, not as blanks or a bare mask.
            const CampoData* data = dtUi_[indiceArray(indiceData(r, f))];
            (*date[indiceArray(f)])[indiceArray(r - 1)] =
                data->vuota() ? kDataZero : data->testoData().trimmed();
            (*progressivi[indiceArray(f)])[indiceArray(r - 1)] =
                txParTra_[indiceProgressivo(r, f)]->text().trimmed();
        }
    }
    t.opzioni.clear();
    // One digit for each box in index order, then zeros up to 30 characters: with the first and
    // third ticked, "1010" is followed by 26 zeros.
    for (const QCheckBox* c : generaFiles_)
        t.opzioni += c->isChecked() ? u'1' : u'0';
    t.opzioni = t.opzioni.leftJustified(kLunghezzaOpzioni, u'0');

    A& a = p.articoli;
    for (int i = 0; i < 5; ++i)
        a.gruppiMerce[indiceArray(i)] = gruppoM_[indiceArray(i)]->text().trimmed();
    // One pass fills both lists: k = 0 reads box 0 for the document type and box 6 for the
    // category.
    for (int k = 0; k < kTipiDoc; ++k) {
        a.tipiDocEsclusi[indiceArray(k)] = codDoc_[indiceArray(k)]->text().trimmed();
        a.categorieEscluse[indiceArray(k)] = codDoc_[indiceArray(kTipiDoc + k)]->text().trimmed();
    }
    return p;
}

void PvMIPAAF::CmdOK_Click() {
    QLineEdit* cartella = txParTra_[kCartella];
    const EsitoRegola verifica = verificaOkPvMIPAAF(txParTra_[kCuaa]->text(), cartella->text(),
                                                    txParTra_[indiceDeposito(1)]->text(),
                                                    txParTra_[indiceStabilimento(1)]->text());
    // The focus name tells the refusals apart. A missing CUAA or folder stops here, with the
    // folder text untouched; a refusal on row 1 waits until the folder has been rewritten.
    if (!verifica.messaggio.isEmpty() && verifica.fuoco != nomeTxParTra(indiceDeposito(1))) {
        applica(verifica);
        return;
    }
    // The folder cannot be blank at this point, since that case has returned above. Rewriting it
    // here gives the saved value the same form that leaving the box would give.
    cartella->setText(cartellaConSeparatore(cartella->text()));
    if (!verifica.messaggio.isEmpty()) {
        applica(verifica);
        return;
    }
    ContestoSuite suite = contestoSuite(contestoHost(contesto_));
    bool salvato = false;
    {
        const auto guardia = regole_.guardia();
        const auto fallimento = salvaParametriExportVino(suite, parametriDellaFinestra());
        if (fallimento)
            riporta(suite, *fallimento);
        salvato = !fallimento;
    }
    // After a failed save the window stays open with what was typed, so the user can try again.
    if (salvato)
        close();
}

void PvMIPAAF::aggiornaCodici(const QString& avviso, bool istat) {
    pannello_->setText(avviso);
    {
        // Held during the update alone and released before the notice is cleared and the caller
        // moves the focus back to its button.
        const auto guardia = regole_.guardia();
        if (istat)
            Aggiorna_Codici_Istat(stato_);
        else
            Aggiorna_Codici_Stati(stato_);
    }
    pannello_->clear();
}
