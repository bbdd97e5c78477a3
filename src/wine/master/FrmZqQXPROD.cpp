/*
 * Builds and runs the window that attaches category, format, lot, certificate and blending data to
 * wine articles. A search fills modello_, choosing a row loads that article's attributes into the
 * input frame, and saving writes the frame back, updates the row and closes the frame again. The
 * enabled state of fraInput_ marks that an article is loaded, so it must follow loading and
 * clearing. Field checks are registered with regole_ and return an EsitoRegola, while list lookups
 * go through collegaLista. In_Caricamento_ is held during opening, row choice, clearing and list
 * picks.
 */
#include "wine/master/FrmZqQXPROD.h"

#include "core/ApriFinestre.h"
#include "core/ControlliFinestra.h"
#include "core/CursoreAttesa.h"
#include "core/DateVuote.h"
#include "core/FiltriTasti.h"
#include "core/RegoleUscita.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/AttributiVinoArticolo.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/GruppiMerceologici.h"
#include "hostdb/LettureRicercaArticoli.h"
#include "hostdb/RoutineRW_MG_ARTBASE.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "lookup/NumeriLista.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/CategorieVino.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriStampeArticoli.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/TestiSuite.h"
#include "wine/master/Q_TB_VIN.h"
#include "wine/master/Stm_Art.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitoloArticoliVino =
    QStringLiteral("Associazione Formato, Categoria e altre notizie agli Articoli Vino");
const QString kCaratteristiche = QStringLiteral("Caratteristiche Articolo");
// Index in Gruppi_Vino_ of the subgroup code that marks an article as bulk (sfuso); element 0 of
// the same array is the goods group proposed at opening.
constexpr int kSottogruppoSfuso = 1;

// pannello: the status panel that shows aiutoPannello while the field has the focus.
QLineEdit* casellaArticoliVino(const QString& nome, qint16 tipo, int lunghezza = 0,
                               const QString& suggerimento = QString(), QLabel* pannello = nullptr,
                               const QString& aiutoPannello = QString()) {
    return casellaTesto(nome, lunghezza, tipo, suggerimento, {pannello, aiutoPannello, true});
}

RicercaArticoli::Opzioni opzioniRicercaArticoliVino() {
    return {.manuale = QStringLiteral("Q_QXPROD.pdf"),
            .lunghezzaGruppo = 3,
            .etichettaFiltro = QStringLiteral("Filtro su Codice Articolo"),
            .aiutoFormato = QStringLiteral("Campo libero 4 su ArtBase  -  F6=Lista ")};
}

} // namespace

// costruisci must run before Form_Load, which writes into the widgets, and the guard covers both.
// A caller may pass its own apriLista; an empty one is replaced by the opener of the window
// context. The window deletes itself when closed, so it has to be created with new.
FrmZqQXPROD::FrmZqQXPROD(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
    : QWidget(parent), contesto_(contesto), stato_(contesto_.stato()),
      apriLista_(apriLista ? std::move(apriLista) : apriListaDellaFinestra(contesto_)),
      regole_(*this, In_Caricamento_, contesto_.stato().dialoghi),
      ricerca_(*this, stato_, regole_, lettureRicercaArticoli(contesto_),
               opzioniRicercaArticoliVino()) {
    setObjectName(kFinestraFrmZqQXPROD);
    setAttribute(Qt::WA_DeleteOnClose);
    contesto_.impostaTipoLavoro(QStringLiteral("0"));
    const GuardiaCaricamento guardia(In_Caricamento_);
    costruisci();
    Form_Load();
}

// Wires F6 on a field to a lookup list, and the line picked there back to the field and its
// description. etichettaCampo, descrizione and filtro may be null. The lambdas copy the pointers
// and filtro, so they do not depend on this call's parameters after it returns.
void FrmZqQXPROD::collegaLista(QLineEdit* campo, QLabel* etichettaCampo, QLabel* descrizione,
                               qint16 tipo, std::function<QString()> filtro, bool svuotaPrima) {
    auto* f6 =
        TastoF6::installa(campo, tipo, apriLista_, [campo, filtro, svuotaPrima](RichiestaLista& r) {
            // The filter is computed at each request, so it sees the current texts, and before the
            // clearing, since filtro may read campo itself. An empty filtro leaves Filtro_Lista as
            // TastoF6 prepared it.
            if (filtro)
                r.Filtro_Lista = filtro();
            if (svuotaPrima)
                campo->clear();
        });
    if (etichettaCampo)
        f6->collegaEtichetta(etichettaCampo);
    // The picked line already carries code and description, so both are written without a database
    // read, with the loading flag held.
    connect(f6, &TastoF6::lineaScelta, this, [this, campo, descrizione](const QString& linea) {
        const GuardiaCaricamento guardia(In_Caricamento_);
        campo->setText(codiceDaLinea(linea));
        if (descrizione)
            descrizione->setText(descrizioneDaLinea(linea));
        campo->setFocus();
    });
}

// The year is read at each call: in 2024 the filter is "0002024".
QString FrmZqQXPROD::filtroFormati() const {
    return QStringLiteral("000") + QString::number(QDate::currentDate().year());
}

// pannello_ is created first because costruisciInput hands it to the blend fields. The wiring
// comes last, as collegaLookup and collegaRegole use widgets created by costruisciSelezioni and
// costruisciInput.
void FrmZqQXPROD::costruisci() {
    setWindowTitle(kTitoloArticoliVino);
    pannello_ = etichettaNominata(QStringLiteral("pannello"));
    costruisciSelezioni();

    auto* command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("&Salva su Articolo"),
                              QStringLiteral("Salva le variazioni sulla Anagrafe dell'articolo"));
    connect(command1, &QPushButton::clicked, this, &FrmZqQXPROD::Command1_Click);
    auto* stampa = pulsante(QStringLiteral("Stampa"), QStringLiteral("&Stampa "));
    connect(stampa, &QPushButton::clicked, this, [this] {
        // Each click makes a new print window. This window is its parent and so owns it, while
        // Qt::Window makes it a separate top-level window; the flag is set before show() because
        // changing window flags hides a widget.
        auto* lista = new Stm_Art(contesto_, apriLista_, this);
        lista->setWindowFlag(Qt::Window);
        lista->show();
    });
    auto* basso = new QHBoxLayout;
    // Outside the input frame: it answers also while no article is chosen.
    basso->addWidget(command1);
    basso->addWidget(stampa);
    basso->addStretch(1);
    basso->addWidget(pulsanteFineLavoro(*this));
    ultimaRiga_ = etichettaNominata(QStringLiteral("Ultima_riga"));
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(ricerca_.cornice());
    principale->addWidget(costruisciInput());
    principale->addLayout(basso);
    principale->addWidget(pannello_);
    principale->addWidget(ultimaRiga_);
    collegaLookup();
    collegaRegole();
}

// The rows of the grid are shared with ricerca_: this method places its own widgets in rows 2, 4,
// 5 and 7, and the aggiungi calls are given rows 3, 4 and 6. Check for overlap when moving one.
void FrmZqQXPROD::costruisciSelezioni() {
    QGridLayout* g = ricerca_.griglia();
    auto* label4 = etichettaNominata(QStringLiteral("Label4"), QStringLiteral("Categoria Vino"));
    catProduz_ = casellaArticoliVino(
        QStringLiteral("Cat_Produz"), TipoCampo::Testo, 15,
        QStringLiteral("Campo libero 3 su ArtBase -  F6=Lista - <Frecce per Scorrimento> "));
    dCatProduz_ = etichettaNominata(QStringLiteral("D_Cat_Produz"));
    artNoCat_ = casellaSpunta(
        QStringLiteral("Art_No_Cat"), QStringLiteral("Solo Articoli senza Categoria Vino"),
        QStringLiteral("Limita la selezione agli Articoli che non hanno la Categoria Vino"));
    artNoAtto_ = casellaSpunta(QStringLiteral("Art_No_Atto"),
                               QStringLiteral("Solo Articoli senza Stato del Vino"),
                               QStringLiteral("Limita la selezione agli Articoli che non hanno "
                                              "lo stato del vino (atto/certificato ecc.)"));
    lArt_ = casellaArticoliVino(
        QStringLiteral("L_Art"), TipoCampo::DecimaleConVirgola, 2,
        QStringLiteral("N.ro caratteri riservati alla colonna <Articolo> nella lista"));
    connect(ricerca_.ricerca(), &QPushButton::clicked, this, &FrmZqQXPROD::Ricerca_Click);
    modello_ = new ModelloArticoliVino(lineaArticolo, this);
    ricerca_.mostra(modello_, [this](int riga) { articoloScelto(riga); });
    dArticolo_ = etichettaNominata(QStringLiteral("D_Articolo"));

    collegaLista(
        catProduz_, label4, dCatProduz_, kListaCategorieVino, [] { return QString(); }, false);
    g->addWidget(label4, 2, 0);
    g->addWidget(catProduz_, 2, 1);
    g->addWidget(dCatProduz_, 2, 2, 1, 3);
    ricerca_.aggiungiFiltro(3);
    g->addWidget(artNoCat_, 4, 0, 1, 2);
    ricerca_.aggiungiSenzaFormato(4);
    g->addWidget(lArt_, 4, 4);
    g->addWidget(artNoAtto_, 5, 0, 1, 2);
    ricerca_.aggiungiLista(6);
    g->addWidget(dArticolo_, 7, 0, 1, 6);
}

// Creates the fields of the chosen article. The blend codes and the year percentage start closed;
// articoloScelto opens the codes for bulk articles, and uscitaTaglio decides on the percentage.
QGroupBox* FrmZqQXPROD::costruisciInput() {
    fraInput_ = new QGroupBox(kCaratteristiche);
    fraInput_->setObjectName(QStringLiteral("Fra_Input"));
    auto* gi = new QGridLayout(fraInput_);
    auto* label6 = etichettaNominata(QStringLiteral("Label6"), QStringLiteral("Cat. Vino"));
    catVino_ = casellaArticoliVino(
        QStringLiteral("Cat_Vino"), TipoCampo::Testo, 15,
        QStringLiteral("Categoria Vino  -  F6=Lista F8=Carica/Varia -  <Frecce per Scorrimento> "));
    dCatVino_ = etichettaNominata(QStringLiteral("D_Cat_Vino"));
    auto* label7 = etichettaNominata(QStringLiteral("Label7"), QStringLiteral("Formato"));
    formato_ = casellaArticoliVino(
        QStringLiteral("Formato"), TipoCampo::DecimaleConVirgola, 0,
        QStringLiteral("Formato  -  F6=Lista (digitare 1 per lo sfuso - C. lib. 4 su ArtBase)"));
    nLotto_ = casellaArticoliVino(
        QStringLiteral("N_Lotto"), TipoCampo::Testo, 15,
        QStringLiteral("N.ro del Lotto di Imbottigliamento, se unico sul prodotto "
                       "(C. Lib. 5 su ArtBase)"));
    attoSel_ = new QComboBox;
    attoSel_->setObjectName(QStringLiteral("Atto_Sel"));
    attoSel_->setToolTip(QStringLiteral(
        "Stato del vino:Se indicato prevale sullo stato del vino indicato sulla categoria"));
    nroCert_ = casellaArticoliVino(
        QStringLiteral("Nro_Cert"), -1, 19,
        QStringLiteral("Numero del certicato (verrà proposto sui movimenti dove "
                       "richiesto)"));
    nPartita_ =
        casellaArticoliVino(QStringLiteral("N_Partita"), TipoCampo::Intero, 10,
                            QStringLiteral("attribuita al prodotto sottoposto ad invecchiamento"));
    ggInv_ =
        casellaArticoliVino(QStringLiteral("GG_Inv"), TipoCampo::DecimaleConVirgola, 5,
                            QStringLiteral("N:ro giorni di Invecchiamento in botte di Legno "));
    dataCert_ = new CampoData;
    dataCert_->setObjectName(QStringLiteral("Data_Cert"));
    dataCert_->setToolTip(QStringLiteral("Data di Certificazione del prodotto (verrà proposta sui "
                                         "movimenti dove richiesta)"));
    // The object names Tagl_Con_0 and Tagl_Con_1 are the keys uscitaTaglio uses to set values and
    // focus, so they must match. The index is captured by value, since i is gone when the rule
    // runs.
    for (int i = 0; i < 2; ++i) {
        auto* t = casellaArticoliVino(
            QStringLiteral("Tagl_Con_%1").arg(i), TipoCampo::DecimaleConVirgola, 2,
            QStringLiteral("Tagliato con:<07> = Varietà di vite diversa - <08> = "
                           "Stessa vite, annata diversa"),
            pannello_,
            QStringLiteral("Tagliato con:<07> = Varietà di vite diversa - <08> = "
                           "Stessa vite annata diversa"));
        t->setEnabled(false);
        taglCon_[static_cast<size_t>(i)] = t;
        regole_.aggiungi(t, [this, i] { return uscitaTaglio(i); });
    }
    const QString aiutoAnnata = QStringLiteral(
        "% di prodotto della stessa annata.Da indicare se il prodotto è stato oggetto di tagli.");
    percAnnata_ = casellaArticoliVino(QStringLiteral("Perc_Annata"), TipoCampo::DecimaleConVirgola,
                                      3, aiutoAnnata, pannello_, aiutoAnnata);
    impostaApertura(*percAnnata_, false);
    gi->addWidget(label6, 0, 0);
    gi->addWidget(catVino_, 0, 1);
    gi->addWidget(dCatVino_, 0, 2, 1, 3);
    gi->addWidget(label7, 1, 0);
    gi->addWidget(formato_, 1, 1);
    gi->addWidget(new QLabel(QStringLiteral("N.ro Lotto")), 1, 2);
    gi->addWidget(nLotto_, 1, 3);
    gi->addWidget(new QLabel(QStringLiteral("Atto/Certificato")), 2, 0);
    gi->addWidget(attoSel_, 2, 1);
    gi->addWidget(new QLabel(QStringLiteral("N.ro Certificato")), 2, 2);
    gi->addWidget(nroCert_, 2, 3);
    gi->addWidget(new QLabel(QStringLiteral("N.ro Partita")), 3, 0);
    gi->addWidget(nPartita_, 3, 1);
    gi->addWidget(new QLabel(QStringLiteral("Giorni Inv.")), 3, 2);
    gi->addWidget(ggInv_, 3, 3);
    gi->addWidget(new QLabel(QStringLiteral("Data Certificato")), 3, 4);
    gi->addWidget(dataCert_, 3, 5);
    gi->addWidget(new QLabel(QStringLiteral("Cod. Tipi Taglio (*)")), 4, 0);
    gi->addWidget(taglCon_[0], 4, 1);
    gi->addWidget(taglCon_[1], 4, 2);
    gi->addWidget(new QLabel(QStringLiteral("Percent. Annata")), 4, 3);
    gi->addWidget(percAnnata_, 4, 4);
    gi->addWidget(
        etichettaNominata(QStringLiteral("Lb_Obb_3"),
                          QStringLiteral("(*) Le caratteristiche evidenziate concorrono al "
                                         "calcolo della giacenza del prodotto")),
        5, 0, 1, 6);

    collegaLista(
        catVino_, label6, dCatVino_, kListaCategorieVino, [] { return QString(); }, true);
    collegaLista(
        formato_, label7, nullptr, kListaFormati, [this] { return filtroFormati(); }, false);
    return fraInput_;
}

// The filters read the fields when F6 is pressed: subgroups are limited by the group typed at that
// moment, suppliers by the text already in their own field.
void FrmZqQXPROD::collegaLookup() {
    QLineEdit* gruppo = ricerca_.gruppo();
    QLineEdit* fornitore = ricerca_.fornitore();
    collegaLista(gruppo, ricerca_.etichettaGruppo(), ricerca_.dGruppo(), kListaGruppi, {}, false);
    collegaLista(
        ricerca_.sGruppo(), nullptr, ricerca_.dSgruppo(), kListaSottogruppi,
        [gruppo] { return gruppo->text(); }, false);
    collegaLista(
        fornitore, ricerca_.etichettaFornitore(), ricerca_.dFornitore(), kListaFornitori,
        [fornitore] { return fornitore->text(); }, false);
    collegaLista(
        ricerca_.dimPezzatura(), ricerca_.etichettaFormato(), nullptr, kListaFormati,
        [this] { return filtroFormati(); }, false);
    catVino_->installEventFilter(this);
    catProduz_->installEventFilter(this);
}

// A rule reads the widgets when its field is left and hands values, message and focus back in an
// EsitoRegola. The rules of the blend codes are registered in costruisciInput, where those fields
// are created.
void FrmZqQXPROD::collegaRegole() {
    regole_.aggiungi(ricerca_.gruppo(), [this] {
        EsitoRegola e;
        const QString codice = ricerca_.gruppo()->text().trimmed();
        if (codice.isEmpty()) {
            ricerca_.dGruppo()->clear();
            ricerca_.sGruppo()->clear();
            return e;
        }
        const Lettura<QString> letto = Leggi_MG_GRUMERC(host(), codice, kConDescrizione);
        if (letto.errore())
            riporta(host(), letto.fallimento);
        const QString descrizione = letto.valore;
        if (letto.esito == Esito::kNonTrovato)
            return rifiutaCampo(QStringLiteral("Gruppo"),
                                QStringLiteral("Il Gruppo Merceologino indicato non esiste."));
        ricerca_.dGruppo()->setText(descrizione);
        return e;
    });
    regole_.aggiungi(catProduz_, [this] {
        return uscitaCategoria(catProduz_, dCatProduz_,
                               QStringLiteral("La Tipologia di prodotto indicata non esiste."));
    });
    regole_.aggiungi(catVino_, [this] {
        pannello_->clear();
        EsitoRegola e = uscitaCategoria(catVino_, dCatVino_,
                                        QStringLiteral("La Categoria Vino indicata non esiste."));
        // Saving and clearing disable the frame, and a disabled field cannot take the focus: the
        // message is kept, but the request to return here is dropped.
        if (!(catVino_->isEnabled() && fraInput_->isEnabled()))
            e.fuoco.clear();
        return e;
    });
    // The width goes through larghezzaCodice and the result is written back to the box. Mask and
    // heading change at once; the rows get the new width when the next search calls imposta.
    regole_.aggiungi(lArt_, [this] {
        EsitoRegola e;
        const int larghezza = larghezzaCodice(lArt_->text());
        e.valori.insert(QStringLiteral("L_Art"), QString::number(larghezza));
        maschera_ = Definisce_Maschera(larghezza);
        ricerca_.lbLista()->setText(maschera_.intestazione);
        return e;
    });
    regole_.aggiungi(percAnnata_, [this] {
        pannello_->clear();
        EsitoRegola e;
        e.valori.insert(QStringLiteral("Perc_Annata"), percentualeAnnata(percAnnata_->text()));
        return e;
    });
    regole_.aggiungi(dataCert_, [this] { return uscitaData(*dataCert_); });
}

// Shared check of the two category fields. The trimmed code is written back, a blank one is
// accepted and clears the description, and one not found is refused with the caller's message. On
// a database error the description is left as it was.
EsitoRegola FrmZqQXPROD::uscitaCategoria(QLineEdit* campo, QLabel* descrizione,
                                         const QString& messaggio) {
    EsitoRegola e;
    const QString codice = campo->text().trimmed();
    campo->setText(codice);
    if (codice.isEmpty()) {
        descrizione->clear();
        return e;
    }
    ContestoSuite suite = contestoSuite(host());
    QString des;
    QString obsoleto;
    QString campione;
    const auto categoria = Leggi_XX_TAB_CATVINO_DES(suite, codice, des, obsoleto, campione);
    if (categoria.errore())
        riporta(suite, categoria.fallimento);
    const qint16 esito = categoria.esito;
    if (esito == Esito::kNonTrovato)
        return rifiutaCampo(campo->objectName(), messaggio);
    if (esito == Esito::kTrovato)
        descrizione->setText(des);
    return e;
}

// The two codes are judged together, whichever box was left, so both are written back. When the
// percentage is closed it is also emptied; otherwise Command1_Click, which copies its text
// regardless, would save a leftover value.
EsitoRegola FrmZqQXPROD::uscitaTaglio(int indice) {
    const EsitoTagli t = controllaTaglio(indice, taglCon_[0]->text(), taglCon_[1]->text());
    EsitoRegola e;
    e.valori.insert(QStringLiteral("Tagl_Con_0"), t.taglio0);
    e.valori.insert(QStringLiteral("Tagl_Con_1"), t.taglio1);
    if (!t.percentualeAperta)
        e.valori.insert(QStringLiteral("Perc_Annata"), QString());
    e.aperti.insert(QStringLiteral("Perc_Annata"), t.percentualeAperta);
    if (t.fuocoIndietro)
        e.fuoco = taglCon_[static_cast<size_t>(indice)]->objectName();
    pannello_->clear();
    return e;
}

// Reads the two parameter records, creating either one when it is absent, and then sets the
// starting values. The column width must be in lArt_ before the mask is computed from it, and
// Gruppi_Vino_ must be filled before the group is proposed.
void FrmZqQXPROD::Form_Load() {
    fraInput_->setEnabled(false);
    ContestoSuite suite = contestoSuite(host());
    auto stampe = leggiParametriStampeArticoli(suite);
    // A missing record is created and then read again, so the values come from what was stored.
    // The error test below applies to the last read done.
    if (stampe.esito == Esito::kNonTrovato) {
        riporta(suite, Fallimento::seErrore(kRoutineCreaRecVuoto,
                                            Crea_Rec_Vuoto_Su_XX_Par_RegLutem(
                                                suite.azienda, kRecordStampeArticoli)));
        stampe = leggiParametriStampeArticoli(suite);
    }
    if (stampe.esito == Esito::kErroreDb)
        riporta(suite, stampe.fallimento);
    lArt_->setText(QString::number(stampe.valore.colonnaArticolo()));

    auto vino = leggiParametriArticoliVino(suite);
    if (vino.esito == Esito::kNonTrovato) {
        riporta(suite,
                Fallimento::seErrore(kRoutineScriveExport,
                                     Scrive_su_XX_PAR_EXPORT(suite.azienda, 0, kRecordArticoliVino,
                                                             VettoreParametri{})));
        vino = leggiParametriArticoliVino(suite);
    }
    if (vino.esito == Esito::kErroreDb)
        riporta(suite, vino.fallimento);
    Gruppi_Vino_ = vino.valore.gruppiMerce;
    ricerca_.gruppo()->setText(Gruppi_Vino_[0]);
    maschera_ = Definisce_Maschera(larghezzaCodice(lArt_->text()));
    ricerca_.lbLista()->setText(maschera_.intestazione);
    ultimaRiga_->setText(stato_.Testo_Azienda);
    Leggi_Lista_Tab_Atto_Certificato();
}

// attoSel_ and codiciAtto_ are filled in step, so the combo index is also the index of the bare
// code. The blank entry is appended last, even after a failed read: after three codes it has index
// 3. pulisciInput and articoloScelto rely on it being present and last.
void FrmZqQXPROD::Leggi_Lista_Tab_Atto_Certificato() {
    attoSel_->clear();
    codiciAtto_.clear();
    const auto righe = host().azienda.righe(
        QStringLiteral("SELECT Codice, Des_Tab1 FROM XX_TAB_MIPAAF WHERE Cod_Tab = '016' "
                       "ORDER BY Codice"));
    if (!righe.ok())
        riporta(host(),
                Fallimento{QStringLiteral("Leggi_Lista_Tab_Atto_Certificato"), righe.errore});
    else
        for (const QSqlRecord& r : righe.valore) {
            const QString codice = Db::testo(r.value(0));
            attoSel_->addItem(codice + QStringLiteral(" - ") + Db::testo(r.value(1)));
            codiciAtto_ << codice;
        }
    attoSel_->addItem(QString());
    codiciAtto_ << QString();
}

// Collects the filters, runs the search and shows its rows. The text filters are trimmed except
// the article code mask, which is passed as typed.
void FrmZqQXPROD::Ricerca_Click() {
    const CursoreAttesa attesa;
    SelezioniArticoliVino s;
    s.gruppo = ricerca_.gruppo()->text().trimmed();
    s.sottogruppo = ricerca_.sGruppo()->text().trimmed();
    s.fornitore = ricerca_.fornitore()->text().trimmed();
    s.categoria = catProduz_->text().trimmed();
    s.formato = ricerca_.dimPezzatura()->text().trimmed();
    s.maschera = ricerca_.selSuCodArt()->text();
    s.senzaCategoria = artNoCat_->isChecked();
    s.senzaStato = artNoAtto_->isChecked();
    s.senzaFormato = ricerca_.artNoFormato()->isChecked();
    RisultatoRicerca r;
    {
        // The guard on the exit rules covers the search and its message boxes, which take the
        // focus from the fields; the block ends it before the list is filled.
        const auto guardia = regole_.guardia();
        r = ricercaArticoliVino(host(), s, larghezzaCodice(lArt_->text()));
        if (r.fallimento)
            riporta(host(), *r.fallimento);
        for (const QString& codice : r.codiciLunghi)
            stato_.dialoghi.critico(QStringLiteral("Attenzione!! L'articolo <") + codice +
                                    QStringLiteral("> supera i 20 caratteri. Non verrà gestito "
                                                   "su W-MIPAAF"));
        if (r.erroreFormato)
            riporta(host(), Fallimento{QStringLiteral("Cmd_Ricerca"),
                                       DbError::tipoNonCorrispondente(
                                           QStringLiteral("Formato non numerico"))});
    }
    // The search may return a different width from the one asked for. Box, heading and model then
    // all take the returned one, so that the columns stay under their headings.
    if (r.larghezzaCodice != larghezzaCodice(lArt_->text()))
        lArt_->setText(QString::number(r.larghezzaCodice));
    maschera_ = Definisce_Maschera(r.larghezzaCodice);
    ricerca_.lbLista()->setText(maschera_.intestazione);
    modello_->imposta(r.righe, r.larghezzaCodice);
    ricerca_.trovati(static_cast<int>(r.righe.size()));
}

// Loads the attributes of the chosen row into the input frame. The category description is cleared
// first, so an article without category does not show the previous one's. A row outside the model,
// such as -1 for no selection, changes nothing else.
void FrmZqQXPROD::articoloScelto(int riga) {
    const GuardiaCaricamento guardia(In_Caricamento_);
    dCatVino_->clear();
    if (riga < 0 || riga >= modello_->rowCount())
        return;
    const QString codice = modello_->riga(riga).codice.trimmed();
    ArticoloVino articolo;
    const auto letto = RW_MG_ARTBASE(host(), kLeggiAttributi, codice, articolo);
    if (letto.errore())
        riporta(host(), letto.fallimento);
    const AttributiVinoArticolo& a = articolo.attributi;
    catVino_->setText(a.categoria);
    formato_->setText(a.formato);
    nPartita_->setText(a.partita);
    ggInv_->setText(a.giorni);
    nLotto_->setText(a.lotto);
    dataCert_->setText(a.dataCertificato == kMascheraDataVuota ? QString() : a.dataCertificato);
    nroCert_->setText(a.numeroCertificato);
    taglCon_[0]->setText(a.taglio1);
    taglCon_[1]->setText(a.taglio2);
    percAnnata_->setText(a.percentualeAnnata);
    dArticolo_->setText(articolo.descrizione);
    // An empty or unlisted state selects the blank last entry. With four codes and the blank, the
    // size is 5 and the fallback is index 4; a code found at position 2 selects 2.
    const qsizetype posizione = codiciAtto_.indexOf(a.statoVino);
    attoSel_->setCurrentIndex(static_cast<int>(
        a.statoVino.isEmpty() || posizione < 0 ? codiciAtto_.size() - 1 : posizione));
    const bool sfuso = articolo.sottogruppo == Gruppi_Vino_[kSottogruppoSfuso];
    // A bulk article without a format is proposed with 1, because Command1_Click refuses a zero
    // format. The proposal is stored only when the user saves.
    if ((formato_->text() == QLatin1String("0") || formato_->text().isEmpty()) && sfuso)
        formato_->setText(QStringLiteral("1"));
    // Command1_Click accepts a save only with the frame enabled, and the setFocus at the end needs
    // it enabled too.
    fraInput_->setEnabled(true);
    fraInput_->setTitle(kCaratteristiche + u'-' + codice);
    if (!catVino_->text().isEmpty()) {
        ContestoSuite suite = contestoSuite(host());
        QString des;
        QString obsoleto;
        QString campione;
        const auto categoria =
            Leggi_XX_TAB_CATVINO_DES(suite, catVino_->text(), des, obsoleto, campione);
        if (categoria.errore())
            riporta(suite, categoria.fallimento);
        if (categoria.trovato())
            dCatVino_->setText(des);
    }
    for (QLineEdit* t : taglCon_)
        t->setEnabled(sfuso);
    catVino_->setFocus();
}

// Saves the frame to the selected article. The button stays usable with no article loaded, so both
// the selected row and the enabled frame are checked first. A failed check passes its message and
// the control to focus through regole_, as the field rules do.
void FrmZqQXPROD::Command1_Click() {
    const int riga = listaArt()->currentIndex().row();
    const QString codice = riga >= 0 ? modello_->riga(riga).codice.trimmed() : QString();
    EsitoRegola e;
    if (codice.isEmpty() || !fraInput_->isEnabled()) {
        e.messaggio = QStringLiteral("Occorre scegliere l'articolo da trattare.");
        e.fuoco = QStringLiteral("Ricerca");
        regole_.applica(e);
        return;
    }
    // An empty format becomes "0" and then fails the next test, so empty and zero give the same
    // message.
    if (formato_->text().isEmpty())
        formato_->setText(QStringLiteral("0"));
    if (AttributiVino::litriFormato(formato_->text()) == 0.0) {
        e.messaggio = QStringLiteral("Il Formato non può essere nullo.");
        e.fuoco = QStringLiteral("Formato");
        regole_.applica(e);
        return;
    }
    ArticoloVino articolo;
    AttributiVinoArticolo& a = articolo.attributi;
    a.categoria = catVino_->text();
    a.formato = formato_->text();
    a.partita = nPartita_->text();
    a.giorni = ggInv_->text();
    a.lotto = nLotto_->text();
    a.dataCertificato = dataCert_->testoData();
    a.numeroCertificato = nroCert_->text();
    // The combo index is turned back into the bare code, since the entry's text also holds the
    // description; with no selection the index is -1 and the state is saved empty.
    const int atto = attoSel_->currentIndex();
    a.statoVino = atto >= 0 && atto < codiciAtto_.size() ? codiciAtto_[atto] : QString();
    a.percentualeAnnata = percAnnata_->text();
    a.taglio1 = taglCon_[0]->text();
    a.taglio2 = taglCon_[1]->text();
    Lettura<bool> esito;
    {
        const auto guardia = regole_.guardia();
        esito = RW_MG_ARTBASE(host(), kScriviAttributi, codice, articolo);
        if (esito.errore())
            riporta(host(), esito.fallimento);
    }
    // Without a confirmed write the frame stays filled and enabled, so nothing typed is lost and
    // the save can be repeated.
    if (!esito.trovato())
        return;
    // Category and format of the row are replaced in place, which shows the saved values without a
    // new search.
    modello_->modifica(riga, [&a](RigaArticoloVino& r) {
        r.categoria = a.categoria;
        r.formato = a.formato;
    });
    pulisciInput();
    listaArt()->setFocus();
}

// Returns the frame to its state with no article loaded. Disabling it makes the next save fail its
// first check until a row is chosen. The last combo entry is the blank one, present even when the
// state list could not be read.
void FrmZqQXPROD::pulisciInput() {
    const GuardiaCaricamento guardia(In_Caricamento_);
    fraInput_->setTitle(kCaratteristiche);
    for (QLineEdit* c :
         {catVino_, formato_, nPartita_, percAnnata_, taglCon_[0], taglCon_[1], nLotto_, nroCert_})
        c->clear();
    dCatVino_->clear();
    ggInv_->setText(QStringLiteral("0"));
    dataCert_->clear();
    fraInput_->setEnabled(false);
    impostaApertura(*percAnnata_, false);
    for (QLineEdit* t : taglCon_)
        t->setEnabled(false);
    attoSel_->setCurrentIndex(attoSel_->count() - 1);
}

// Moves to the category before or after the one typed. When there is no neighbour the field keeps
// its code and description. The description needs a second read, because the code is what
// categoriaAccanto returns.
void FrmZqQXPROD::categoriaVicina(QLineEdit* campo, QLabel* descrizione, bool successiva) {
    ContestoSuite suite = contestoSuite(host());
    const auto vicina = categoriaAccanto(suite, campo->text().trimmed(), successiva);
    if (vicina.errore())
        riporta(suite, vicina.fallimento);
    if (!vicina.trovato())
        return;
    campo->setText(vicina.valore);
    QString des;
    QString obsoleto;
    QString campione;
    if (const auto categoria =
            Leggi_XX_TAB_CATVINO_DES(suite, vicina.valore, des, obsoleto, campione);
        categoria.errore())
        riporta(suite, categoria.fallimento);
    descrizione->setText(des);
}

// Opens the category editor on the current code, with the exit rules guarded while the modal
// window has the focus. No answer and an empty answer both leave the field as it is. The
// description is read by the exit rule when the field is left.
void FrmZqQXPROD::apriEditorCategoria() {
    Apertura apertura;
    apertura.Tipo_Lista = kRichiestaEditor;
    apertura.Filtro_Lista = catVino_->text();
    std::optional<QVariant> risposta;
    {
        const auto guardia = regole_.guardia();
        risposta = contesto_.finestre().apriModale(kFinestraQ_TB_VIN, apertura, this);
    }
    if (risposta && !risposta->toString().isEmpty())
        catVino_->setText(risposta->toString());
}

// Sees the keys of the two category fields before the line edit does. Returning true consumes the
// arrows, and F8 in catVino_; the rest goes on to QWidget, which lets it through.
bool FrmZqQXPROD::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        QLineEdit* campo = oggetto == catVino_     ? catVino_
                           : oggetto == catProduz_ ? catProduz_
                                                   : nullptr;
        if (campo && (tasto->key() == Qt::Key_Down || tasto->key() == Qt::Key_Up)) {
            categoriaVicina(campo, campo == catVino_ ? dCatVino_ : dCatProduz_,
                            tasto->key() == Qt::Key_Down);
            return true;
        }
        if (campo == catVino_ && tasto->key() == Qt::Key_F8) {
            apriEditorCategoria();
            return true;
        }
    }
    // The help shown here is removed by the exit rule of catVino_, which clears the panel. The
    // event is not consumed, or the field would miss its own focus handling.
    if (evento->type() == QEvent::FocusIn && oggetto == catVino_)
        pannello_->setText(QStringLiteral("Categoria Vino di appartenza - <F6>=Lista "
                                          "<F8>=Caricamento/Variazione - <Frecce per "
                                          "Scorrimento>"));
    return QWidget::eventFilter(oggetto, evento);
}
