/*
 * Collects the selections for the wine article list and starts its printing. The constructor
 * builds the controls and then loads their opening values; after that the work is driven by
 * signals, by the exit rules registered in regole_ and by the event filter on the category field.
 * Lookups fill a code and its description together, from the F6 lists or from the arrow keys,
 * while the group rules check typed codes. Cmd_Stampa_Click copies the controls into one selection
 * record, runs ListaArticoliVino and tells the user how it ended.
 */
#include "wine/master/Stm_Art.h"

#include "core/CampoEvidenziato.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriStampante.h"
#include "core/RegoleUscita.h"
#include "core/StatoStampa.h"
#include "core/StatoSuite.h"
#include "hostdb/GruppiMerceologici.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/TestiSuite.h"
#include "wine/master/ListaArticoliVino.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloStampaArticoli = QStringLiteral("Stampa Aanagrafica Articoli  Cantina");

QLineEdit* casellaStmArt(const QString& nome, const QString& suggerimento = QString()) {
    auto* c = new QLineEdit;
    c->setObjectName(nome);
    c->setToolTip(suggerimento);
    CampoEvidenziato::installa(c, {nullptr, QString(), true});
    return c;
}

} // namespace

// The guard on In_Caricamento_ covers building, loading and sizing, so values set meanwhile are
// set under the loading mark that regole_ also refers to. costruisci has to come first because
// Form_Load writes into its controls. The window deletes itself when closed, so it must be created
// with new and not used after closing.
Stm_Art::Stm_Art(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi) {
    setObjectName(QStringLiteral("Stm_Art"));
    setAttribute(Qt::WA_DeleteOnClose);
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
    fissaDimensioni(*this);
}

void Stm_Art::costruisci() {
    setWindowTitle(kTitoloStampaArticoli);
    auto* selezioni = new QGroupBox(QStringLiteral("Selezioni"));
    selezioni->setObjectName(QStringLiteral("Frm_Stampa"));
    auto* g = new QGridLayout(selezioni);
    costruisciCodici(*g);
    costruisciGruppi(*g);
    costruisciOpzioni(*g);

    auto* stampa = new QGroupBox;
    stampa->setObjectName(QStringLiteral("Stampa"));
    auto* strStampa = new QHBoxLayout(stampa);
    // Created before the output frames because corniciUscitaLista takes this field and places it
    // among them.
    sepCampo_ =
        casellaStmArt(QStringLiteral("Sep_Campo"),
                      QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: "
                                     "124='|' 9=TAB"));
    const CorniciUscitaLista uscita = corniciUscitaLista(*this, sepCampo_);
    dstampa_ = uscita.dstampa;
    connect(uscita.scegli, &QPushButton::clicked, this, &Stm_Art::scegli_Click);
    nomeStampante_ = uscita.nomeStampante;
    strStampa->addWidget(uscita.direzione);
    strStampa->addWidget(uscita.stampante);

    auto* cmdStampa = pulsante(QStringLiteral("Cmd_Stampa"), QStringLiteral("&Stampa"),
                               QStringLiteral("Conferma la esecuzione della elaborazione"));
    connect(cmdStampa, &QPushButton::clicked, this, &Stm_Art::Cmd_Stampa_Click);
    auto* cmdExit = pulsanteFineLavoro(*this);
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    auto* basso = new QHBoxLayout;
    basso->addWidget(cmdStampa);
    basso->addStretch(1);
    basso->addWidget(cmdExit);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(selezioni);
    principale->addWidget(stampa);
    principale->addLayout(basso);
    principale->addWidget(ultimaRiga_);
}

void Stm_Art::costruisciCodici(QGridLayout& g) {
    // Captions and fields share the row index, but the caption names do not: row 2 holds Rec_Sel_2
    // beside Lb_3.
    const std::array<const char*, 3> etichette{"Da Codice", "A Codice", "Categoria Vino"};
    const std::array<int, 3> numeri{0, 1, 3};
    std::array<QLabel*, 3> lb{};
    for (int i = 0; i < 3; ++i) {
        recSel_[static_cast<size_t>(i)] = casellaStmArt(QStringLiteral("Rec_Sel_%1").arg(i));
        lb[static_cast<size_t>(i)] =
            etichettaNominata(QStringLiteral("Lb_%1").arg(numeri[static_cast<size_t>(i)]),
                              QString::fromUtf8(etichette[static_cast<size_t>(i)]));
        g.addWidget(lb[static_cast<size_t>(i)], i, 0);
        g.addWidget(recSel_[static_cast<size_t>(i)], i, 1);
    }
    dCatProduz_ = etichettaNominata(QStringLiteral("D_Cat_Produz"));
    g.addWidget(dCatProduz_, 2, 2, 1, 2);
    // The filter is emptied at each request, so the list does not depend on what is already typed
    // in the field.
    auto* f6Categoria = TastoF6::installa(recSel_[2], kListaCategorieVino, apriLista_,
                                          [](RichiestaLista& r) { r.Filtro_Lista.clear(); });
    // The caption "Categoria Vino" opens the list as F6 does; the two code captions nothing.
    f6Categoria->collegaEtichetta(lb[2]);
    // The chosen line supplies both code and description, so no further read is needed, and the
    // focus returns to the field for the user to go on from there.
    connect(f6Categoria, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        recSel_[2]->setText(codiceDaLinea(linea));
        dCatProduz_->setText(descrizioneDaLinea(linea).trimmed());
        recSel_[2]->setFocus();
    });
    // Qt runs the filter installed last before the earlier ones, so this window sees Up and Down
    // first and lets the other keys through.
    recSel_[2]->installEventFilter(this);
}

void Stm_Art::costruisciGruppi(QGridLayout& g) {
    auto* label2 =
        etichettaNominata(QStringLiteral("Label2"), QStringLiteral("Gruppo/Sottogruppo"));
    gruppo_ = casellaStmArt(QStringLiteral("Gruppo"), QStringLiteral("F6=Lista Gruppi"));
    FiltroTasti::installa(gruppo_, TipoCampo::Testo);
    sGruppo_ = casellaStmArt(QStringLiteral("S_Gruppo"), QStringLiteral("F6=Lista Sotto Gruppi"));
    FiltroTasti::installa(sGruppo_, TipoCampo::Testo);
    dGruppo_ = etichettaNominata(QStringLiteral("D_Gruppo"));
    dSgruppo_ = etichettaNominata(QStringLiteral("D_Sgruppo"));
    g.addWidget(label2, 3, 0);
    g.addWidget(gruppo_, 3, 1);
    g.addWidget(dGruppo_, 3, 2);
    g.addWidget(sGruppo_, 3, 3);
    g.addWidget(dSgruppo_, 3, 4);
    auto* f6Gruppo = TastoF6::installa(gruppo_, kListaGruppi, apriLista_);
    connect(f6Gruppo, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        gruppo_->setText(codiceDaLinea(linea));
        dGruppo_->setText(descrizioneDaLinea(linea));
    });
    // The group is read when the list is requested, not when the key is installed, so the
    // subgroups offered follow the group typed at that moment.
    auto* f6Sottogruppo =
        TastoF6::installa(sGruppo_, kListaSottogruppi, apriLista_,
                          [this](RichiestaLista& r) { r.Filtro_Lista = gruppo_->text(); });
    connect(f6Sottogruppo, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        sGruppo_->setText(codiceDaLinea(linea));
        dSgruppo_->setText(descrizioneDaLinea(linea));
    });
    // Runs on leaving the group. An empty group also empties the subgroup, which is looked up
    // under its group and means nothing without one. A failed read is reported, yet the refusal
    // depends on kNonTrovato alone, so a database failure does not hold the user in the field as
    // an unknown code does.
    regole_.aggiungi(gruppo_, [this] {
        EsitoRegola e;
        const QString codice = gruppo_->text().trimmed();
        if (codice.isEmpty()) {
            dGruppo_->clear();
            sGruppo_->clear();
            return e;
        }
        QString descrizione;
        const Lettura<QString> letto = Leggi_MG_GRUMERC(host(), codice, kConDescrizione);
        if (letto.errore())
            riporta(host(), letto.fallimento);
        descrizione = letto.valore;
        if (letto.esito == Esito::kNonTrovato)
            return rifiutaCampo(QStringLiteral("Gruppo"),
                                QStringLiteral("Il Gruppo Merceologino indicato non esiste."));
        dGruppo_->setText(descrizione);
        return e;
    });
    // The same subgroup code can be accepted under one group and refused under another, because
    // the read uses both codes. An empty subgroup is accepted and just clears its description.
    regole_.aggiungi(sGruppo_, [this] {
        EsitoRegola e;
        const QString codice = sGruppo_->text().trimmed();
        if (codice.isEmpty()) {
            dSgruppo_->clear();
            return e;
        }
        QString descrizione;
        const Lettura<QString> letto =
            Leggi_MG_SGRUMERC(host(), gruppo_->text().trimmed(), codice, kConDescrizione);
        if (letto.errore())
            riporta(host(), letto.fallimento);
        descrizione = letto.valore;
        if (letto.esito == Esito::kNonTrovato)
            return rifiutaCampo(
                QStringLiteral("S_Gruppo"),
                QStringLiteral("Il Sotto Gruppo Merceologino indicato non esiste."));
        dSgruppo_->setText(descrizione);
        return e;
    });
}

void Stm_Art::costruisciOpzioni(QGridLayout& g) {
    dt0_ = new CampoData;
    dt0_->setObjectName(QStringLiteral("DT_0"));
    // Reads day and month with one or two digits and writes them back with two, so day 5 of month
    // 3 becomes 05/03. A text that is not a valid date gives no replacement value and raises no
    // refusal: it stays as typed.
    regole_.aggiungi(dt0_, [this] {
        EsitoRegola e;
        const QDate data = QDate::fromString(dt0_->testoData(), QStringLiteral("d/M/yyyy"));
        if (data.isValid())
            e.valori.insert(QStringLiteral("DT_0"), data.toString(QStringLiteral("dd/MM/yyyy")));
        return e;
    });
    g.addWidget(etichettaNominata(QStringLiteral("Lb_Dt_St"), QStringLiteral("Data di Stampa")), 4,
                0);
    g.addWidget(dt0_, 4, 1);
    ancheObsoleti_ =
        casellaSpunta(QStringLiteral("Anche_Obsoleti"), QStringLiteral("Anche articoli Obsoleti"));
    artNoAtto_ = casellaSpunta(QStringLiteral("Art_No_Atto"),
                               QStringLiteral("Solo Articoli senza Stato del Vino"),
                               QStringLiteral("Limita la selezione agli Articoli che non hanno lo "
                                              "stato del vino (atto/certificato ecc.)"));
    artConPartita_ = casellaSpunta(
        QStringLiteral("Art_Con_Partita"), QStringLiteral("Solo Articoli con Partita"),
        QStringLiteral("Limita la selezione agli Articoli che hanno un numero di partita"));
    artCert_ =
        casellaSpunta(QStringLiteral("Art_Cert"), QStringLiteral("Solo Articoli Certificati"),
                      QStringLiteral("Limita la selezione agli Articoli che hann un certificato"));
    artNoGruppoM_ = casellaSpunta(
        QStringLiteral("Art_No_GruppoM"), QStringLiteral("Solo Articoli senza Gruppo Merceologico"),
        QStringLiteral("Limita la selezione agli Articoli che non hanno il Gruppo Merceologico"));
    // Asking for articles without a group contradicts a chosen group, so ticking the box empties
    // both codes. Unticking it does not bring them back.
    connect(artNoGruppoM_, &QCheckBox::toggled, this, [this](bool spuntata) {
        if (spuntata) {
            gruppo_->clear();
            sGruppo_->clear();
        }
    });
    g.addWidget(ancheObsoleti_, 5, 0, 1, 2);
    g.addWidget(artNoAtto_, 5, 2, 1, 2);
    g.addWidget(artConPartita_, 6, 0, 1, 2);
    g.addWidget(artCert_, 6, 2, 1, 2);
    g.addWidget(artNoGruppoM_, 7, 0, 1, 2);
}

void Stm_Art::Form_Load() {
    QString didascalia;
    Scelta_Stampante(stato_.stampa, didascalia);
    nomeStampante_->setText(didascalia);
    // Index 1 is the viewer: Cmd_Stampa_Click reads 0 as printer, 2 as file and the remaining case
    // as video.
    dstampa_[1]->setChecked(true);
    dt0_->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    sepCampo_->setText(QStringLiteral("124"));
    impostaApertura(*sepCampo_, false);
    ContestoSuite suite = contestoSuite(host());
    // The parameters can propose a group. When they are not found the field stays empty, and a
    // failed read is reported without stopping the window from opening. Just the code is set here;
    // its description comes from the exit rule of the group or from the F6 list.
    const auto vino = leggiParametriArticoliVino(suite);
    if (vino.esito == Esito::kErroreDb)
        riporta(suite, vino.fallimento);
    if (vino.esito == Esito::kTrovato)
        gruppo_->setText(vino.valore.gruppiMerce[ParametriArticoliVino::kGruppo]);
}

// Lets Up and Down walk through the categories from the code in the field: Down asks
// categoriaAccanto for the next one, Up for the previous one. With no neighbour the text stays as
// it is, but the key is consumed all the same. Other keys and other objects go on to QWidget.
bool Stm_Art::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == recSel_[2] && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Down || tasto == Qt::Key_Up) {
            ContestoSuite suite = contestoSuite(host());
            const auto vicina =
                categoriaAccanto(suite, recSel_[2]->text().trimmed(), tasto == Qt::Key_Down);
            if (vicina.errore())
                riporta(suite, vicina.fallimento);
            if (vicina.trovato()) {
                recSel_[2]->setText(vicina.valore);
                // The read fills three texts and just the description is shown. If it fails, the
                // failure is reported and the new code still stays in the field.
                QString des;
                QString obsoleto;
                QString campione;
                if (const auto categoria =
                        Leggi_XX_TAB_CATVINO_DES(suite, vicina.valore, des, obsoleto, campione);
                    categoria.errore())
                    riporta(suite, categoria.fallimento);
                dCatProduz_->setText(des);
            }
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Stm_Art::scegli_Click() {
    // Held until the function returns, so it covers the focus changes that choosing a printer can
    // bring.
    const auto guardia = regole_.guardia();
    cambiaStampante(stato_.stampa, *nomeStampante_);
}

// The exit rules have done their checks by field; here the values are just trimmed and copied, and
// an empty code is passed on as empty.
void Stm_Art::Cmd_Stampa_Click() {
    SelezioniListaArticoli s;
    s.daCodice = recSel_[0]->text().trimmed();
    s.aCodice = recSel_[1]->text().trimmed();
    s.categoria = recSel_[2]->text().trimmed();
    s.gruppo = gruppo_->text().trimmed();
    s.sottogruppo = sGruppo_->text().trimmed();
    s.dataStampa = dt0_->testoData();
    s.ancheObsoleti = ancheObsoleti_->isChecked();
    s.senzaStato = artNoAtto_->isChecked();
    s.conPartita = artConPartita_->isChecked();
    s.certificati = artCert_->isChecked();
    s.senzaGruppo = artNoGruppoM_->isChecked();
    // Video is the fallback: it is taken when neither the printer nor the file button is checked,
    // so a run has a device even with no button set.
    s.dispositivo = dstampa_[0]->isChecked()   ? Dispositivo::Stampa
                    : dstampa_[2]->isChecked() ? Dispositivo::File
                                               : Dispositivo::Video;
    s.separatore = separatore_;
    const auto guardia = regole_.guardia();
    EsitoListaArticoli esito;
    {
        // The inner block ends the wait cursor before the messages below, which would otherwise
        // open with the cursor still showing a wait.
        const CursoreAttesa attesa;
        esito = ListaArticoliVino(stato_.stampa).esegui(host(), s);
    }
    // When the device did not open there is no message from here and the last line of the window
    // keeps its text.
    if (!esito.aperta)
        return;
    // The two messages are independent. A file run with 0 articles shows both, a file run with 5
    // articles just the closing one, and a video run with 5 articles none.
    if (esito.articoli == 0)
        stato_.dialoghi.informazione(ListaArticoliVino::kNessunArticolo, windowTitle());
    if (s.dispositivo != Dispositivo::Video)
        stato_.dialoghi.informazione(QStringLiteral("Elaborazione Terminata"), windowTitle());
    ultimaRiga_->clear();
}
