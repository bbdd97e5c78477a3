// The fields of the parametric print window: their lookups and the rules run on leaving them.

#include "platform/RiportoFallimenti.h"
#include "prints/parametric/windows/FrmZqQXSTAR.h"

#include "core/DateVuote.h"
#include "core/Formattazione.h"
#include "core/StatoSuite.h"
#include "core/TestoData.h"
#include "hostdb/Anagrafiche.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/NazioniLocalita.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LineaLista.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "prints/parametric/readers/LettureStampeParametriche.h"
#include "prints/parametric/windows/CampiStampeParametriche.h"
#include "prints/parametric/windows/ListeStampeParametriche.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/TestiSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

using StampeParametriche::SelezioniStampa;

namespace {

// The description of a chosen line: between its first and its second "|", trimmed.
QString descrizioneStampeParametriche(const QString& linea) {
    // Example: "A12| Farina |KG" gives "Farina". A line without any "|" has no second section, so
    // the result is an empty description.
    return linea.section(u'|', 1, 1).trimmed();
}

} // namespace

// Ties the fields to F6 in two ways. Those handled by TastoF6 get the list kind, the filter and
// the place for the description here, while the four codes that depend on other fields or fill a
// name as well get this window as event filter. Pointers are handed over by value and start as
// nullptr, so the controls must exist before this runs.
void FrmZqQXSTAR::collegaLookup() {
    const auto conDescrizione = [this](QLineEdit* campo, QLabel* descrizione, qint16 tipo,
                                       TastoF6::Completa completa = {}) {
        TastoF6::installaConDescrizione(campo, descrizione, tipo, apriLista_,
                                        descrizioneStampeParametriche, std::move(completa));
    };
    // The field's own text is the filter, and the field is emptied while the list is open.
    const auto daSeStesso = [](QLineEdit* campo) {
        // The field pointer is captured by value because the returned lambda outlives this call.
        // The text has to be copied into the filter before clear(), otherwise the list would open
        // unfiltered.
        return [campo](RichiestaLista& r) {
            r.Filtro_Lista = campo->text();
            campo->clear();
        };
    };
    conDescrizione(gruppo_, dGruppo_, StampeParametriche::kListaGruppiMerce);
    // The merchandise group is read when the list opens, not when the lookup is installed, so the
    // subgroups follow whatever group_ shows at that moment.
    conDescrizione(sGruppo_, dSgruppo_, StampeParametriche::kListaSottogruppiMerce,
                   [this](RichiestaLista& r) { r.Filtro_Lista = gruppo_->text(); });
    conDescrizione(fornitore_, dFornitore_, StampeParametriche::kListaFornitori,
                   daSeStesso(fornitore_));
    conDescrizione(catVino_, dCatVino_, StampeParametriche::kListaCategorieVino);
    conDescrizione(catOlio_, dCatOlio_, StampeParametriche::kListaOrigini);
    // Article codes have no description label, hence the nullptr.
    conDescrizione(nRec_[0], nullptr, StampeParametriche::kListaArticoli, daSeStesso(nRec_[0]));
    conDescrizione(nRec_[1], nullptr, StampeParametriche::kListaArticoli, daSeStesso(nRec_[1]));
    // The filter joins the selected depot code and the year with no separator: depot "01" and year
    // "2024" give "012024". Both are read at the time the list opens. The chosen code is not
    // written as it is but turned into a format first, which is why this field connects to
    // lineaScelta itself.
    auto* formati = TastoF6::installa(
        dimPezzatura_, StampeParametriche::kListaFormati, apriLista_,
        [this](RichiestaLista& r) { r.Filtro_Lista = stato_.CodDepSel + annoSel_->text(); });
    connect(formati, &TastoF6::lineaScelta, this, [this](const QString& linea) {
        // A line without "|" carries no code to convert, so the format already in the field is
        // kept.
        if (linea.contains(u'|'))
            dimPezzatura_->setText(StampeParametriche::formatoDaCodice(codiceDaLinea(linea)));
    });
    // F6 on these fields is answered in eventFilter: the party and agent codes also fill a name
    // field, and the list for the party and for its group depends on tpCF_ at the time of the key
    // press.
    for (QWidget* w :
         std::initializer_list<QWidget*>{codiceCF_, codiceAg_, codiceNaGr_[0], codiceNaGr_[1]})
        w->installEventFilter(this);
    for (QLabel* etichetta : {label2_, label3_, lbCatVino_, lbOriOlio_, label7_, lbCod_[0],
                              lbCod_[1], label10_, label11_})
        etichetta->installEventFilter(this);
}

// Serves three separate cases: the default year, F6 on the four fields set up in collegaLookup,
// and clicks on captions. Returning true ends the handling of the event; whatever is not consumed
// goes on to the base class.
bool FrmZqQXSTAR::eventFilter(QObject* oggetto, QEvent* evento) {
    // Proposes the current year, the last four characters of the formatted date, only when the
    // field is empty, so a typed year is kept. There is no return here: the field must still
    // receive its FocusIn.
    if (oggetto == annoSel_ && evento->type() == QEvent::FocusIn && annoSel_->text().isEmpty())
        annoSel_->setText(QDate::currentDate().toString(kFormatoDataGgMmAaaa).right(4));
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F6) {
        // Returning true keeps the key press from reaching the field and the base class after the
        // list has already been shown.
        if (oggetto == codiceCF_) {
            f6Anagrafica(codiceCF_, raSoc_, true);
            return true;
        }
        if (oggetto == codiceAg_) {
            f6Anagrafica(codiceAg_, raSocAg_, false);
            return true;
        }
        for (int i = 0; i < 2; ++i) {
            if (oggetto == codiceNaGr_[static_cast<size_t>(i)]) {
                f6NazioneGruppo(i);
                return true;
            }
        }
    }
    // The filter runs before the label sees the event, so a disabled label still arrives here and
    // its state has to be tested by hand. The release is consumed in both cases.
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
        qobject_cast<QLabel*>(oggetto)) {
        // A closed caption opens nothing.
        if (static_cast<QWidget*>(oggetto)->isEnabled())
            etichettaCliccata(oggetto);
        return true;
    }
    return FinestraCaricata::eventFilter(oggetto, evento);
}

QString FrmZqQXSTAR::Vis_F6(qint16 tipo) {
    RichiestaLista richiesta;
    richiesta.Tipo_Lista = tipo;
    // The guard lives until the method returns, so it covers the whole time the list is open, when
    // the focus leaves the window's fields. Releasing it earlier would leave the list outside its
    // cover.
    const auto guardia = regole_.guardia();
    const QString linea = apriLista_(richiesta, this);
    return linea.isEmpty() ? QString() : codiceDaLinea(linea);
}

// Finds the clicked caption in a table that gives the list to open and the field to fill. The code
// is only written and the field focused; checking it and reading its description is left to the
// field's own leaving rule.
void FrmZqQXSTAR::etichettaCliccata(QObject* etichetta) {
    struct Voce {
        QLabel* etichetta;
        qint16 tipo;
        QLineEdit* campo;
        bool anchePerNulla; // a cancelled list empties the field
    };
    // The table is rebuilt at each click and must not become static: the last row asks
    // listaGruppiCliFor(), whose answer changes with tpCF_.
    const Voce voci[] = {
        {label2_, StampeParametriche::kListaGruppiMerce, gruppo_, false},
        {label3_, StampeParametriche::kListaFornitori, fornitore_, false},
        {lbCatVino_, StampeParametriche::kListaCategorieVino, catVino_, false},
        {lbOriOlio_, StampeParametriche::kListaOrigini, catOlio_, false},
        {label7_, StampeParametriche::kListaListini, nRec_[3], false},
        {lbCod_[0], StampeParametriche::kListaArticoli, nRec_[0], false},
        {lbCod_[1], StampeParametriche::kListaArticoli, nRec_[1], false},
        {label10_, StampeParametriche::kListaNazioni, codiceNaGr_[0], true},
        {label11_, listaGruppiCliFor(), codiceNaGr_[1], true},
    };
    for (const Voce& v : voci) {
        if (v.etichetta != etichetta)
            continue;
        const QString codice = Vis_F6(v.tipo);
        // For most captions a cancelled list leaves field and focus as they were. For the nation
        // and the group the empty code goes on and is written, which is how a click can remove the
        // restriction.
        if (codice.isEmpty() && !v.anchePerNulla)
            return;
        v.campo->setText(codice);
        v.campo->setFocus();
        return;
    }
}

qint16 FrmZqQXSTAR::listaCliFor() const {
    // Exactly "C" selects customers; any other text, an empty one included, selects suppliers. The
    // comparison is case sensitive and relies on the leaving rule of tpCF_ to normalise what was
    // typed.
    return tpCF_->text() == QStringLiteral("C") ? StampeParametriche::kListaClienti
                                                : StampeParametriche::kListaFornitori;
}

qint16 FrmZqQXSTAR::listaGruppiCliFor() const {
    return tpCF_->text() == QStringLiteral("C") ? StampeParametriche::kListaGruppiClienti
                                                : StampeParametriche::kListaGruppiFornitori;
}

// Binds each article field to the rule run when it is left. Simple rules only trim the text or
// open and close the matching exclusion box; those that read the database have a method of their
// own.
void FrmZqQXSTAR::collegaRegoleArticoli() {
    regole_.aggiungi(gruppo_, [this] { return uscitaGruppo(); });
    regole_.aggiungi(sGruppo_, [this] { return uscitaSottogruppo(); });
    regole_.aggiungi(fornitore_, [this] { return uscitaFornitore(); });
    regole_.aggiungi(catVino_, [this] { return uscitaCatVino(); });
    regole_.aggiungi(catOlio_, [this] { return uscitaCatOlio(); });
    regole_.aggiungi(dimPezzatura_, [this] {
        dimPezzatura_->setText(dimPezzatura_->text().trimmed());
        const auto formato = ConversioniNumeriche::numeroDecimale(dimPezzatura_->text());
        // Text that is not a number yields no value and counts as not positive, as does 0. So
        // "abc", "0" and an empty field close the exclusion box, while "6" opens it.
        const bool positivo = formato && *formato > 0;
        // The tick is removed before the box is closed, so that no exclusion stays set for a
        // format that is no longer there.
        if (!positivo)
            formatoEscluso_->setChecked(false);
        formatoEscluso_->setEnabled(positivo);
        return EsitoRegola{};
    });
    for (int i = 0; i < 2; ++i)
        regole_.aggiungi(nRec_[static_cast<size_t>(i)], [this, i] { return uscitaArticolo(i); });
    regole_.aggiungi(nRec_[2], [this] {
        nRec_[2]->setText(nRec_[2]->text().trimmed());
        return EsitoRegola{};
    });
    regole_.aggiungi(nRec_[3], [this] {
        nRec_[3]->setText(nRec_[3]->text().trimmed());
        // Same rule as for the format: excluding a price list makes sense only while one is
        // entered, so an empty code unticks and closes the box.
        const bool conListino = !nRec_[3]->text().isEmpty();
        if (!conListino)
            listinoEscluso_->setChecked(false);
        listinoEscluso_->setEnabled(conListino);
        return EsitoRegola{};
    });
    regole_.aggiungi(selSuCodArt_, [this] {
        selSuCodArt_->setText(selSuCodArt_->text().trimmed());
        return EsitoRegola{};
    });
}

EsitoRegola FrmZqQXSTAR::uscitaGruppo() {
    EsitoRegola e;
    // The shared check reads the group, fills the description and writes any refusal into e; what
    // is left here is the exclusion box. A refused code leaves the box untouched, since the field
    // has not reached a new valid state.
    switch (uscitaGruppoMerce(host(), campiGruppoMerce(), e, gruppo_->isEnabled())) {
    case UscitaCampoArticoli::Vuoto:
        gruppoEscluso_->setChecked(false);
        gruppoEscluso_->setEnabled(false);
        break;
    case UscitaCampoArticoli::Letto:
        gruppoEscluso_->setEnabled(true);
        break;
    case UscitaCampoArticoli::Rifiutato:
        break;
    }
    return e;
}

EsitoRegola FrmZqQXSTAR::uscitaSottogruppo() {
    return uscitaSottogruppoMerce(host(), campiGruppoMerce());
}

// Accepts a supplier by code or by name and keeps it exclusive with the article range: a supplier
// empties and closes the two range fields, no supplier opens them. Every path ends through
// intervallo, directly or by way of rifiuta, so the range always matches the field.
EsitoRegola FrmZqQXSTAR::uscitaFornitore() {
    EsitoRegola e;
    QString codice = fornitore_->text().trimmed();
    fornitore_->setText(codice);
    // Decides from the text in fornitore_, not from codice, so the field must hold its final
    // content before this is called. The states go into e.aperti under the objectName of each
    // control, which therefore needs a distinct name.
    const auto intervallo = [this, &e] {
        const bool libero = fornitore_->text().isEmpty();
        if (libero) {
            dFornitore_->clear();
        } else {
            nRec_[0]->clear();
            nRec_[1]->clear();
        }
        for (int i = 0; i < 2; ++i) {
            e.aperti.insert(nRec_[static_cast<size_t>(i)]->objectName(), libero);
            e.aperti.insert(lbCod_[static_cast<size_t>(i)]->objectName(), libero);
        }
        return e;
    };
    if (codice.isEmpty())
        return intervallo();
    // Text judged to be a name becomes the filter of the supplier list. The field is emptied
    // first, so cancelling the list ends as an empty supplier with the article range open again.
    if (StampeParametriche::ricercaPerNome(codice)) {
        RichiestaLista r;
        r.Tipo_Lista = StampeParametriche::kListaFornitori;
        r.Filtro_Lista = codice;
        fornitore_->clear();
        const QString linea = apriLista_(r, this);
        if (linea.isEmpty())
            return intervallo();
        codice = codiceDaLinea(linea);
    } else {
        codice = StampeParametriche::codiceSeiCifre(codice);
    }
    fornitore_->setText(codice);
    // The field is cleared before intervallo() so that the range reopens. The value intervallo
    // returns is dropped on purpose: it is called for what it writes into e, which then receives
    // the message and the focus.
    const auto rifiuta = [&](const QString& messaggio) {
        fornitore_->clear();
        intervallo();
        e.messaggio = messaggio;
        e.fuoco = fornitore_->objectName();
        return e;
    };
    // Two reads with two messages: the first tells whether the code is known as a supplier, the
    // second fetches the name to show. The label is written only after both have succeeded.
    const Lettura<QString> gruppo = Leggi_CO_CLIFOR(host(), codice, 15, kFornitore);
    if (gruppo.errore())
        riporta(host(), gruppo.fallimento);
    if (gruppo.esito == Esito::kNonTrovato)
        return rifiuta(QStringLiteral("Il Codice indicato non è un fornitore o non esiste ."));
    const auto nome = Leggi_CA_ANAGRAFICHE(host(), codice, 1);
    if (nome.errore())
        riporta(host(), nome.fallimento);
    if (!nome.trovato())
        return rifiuta(QStringLiteral("Il Fornitore indicato non esiste."));
    dFornitore_->setText(nome.valore.toString());
    return intervallo();
}

// Wine category and oil origin exclude each other. A valid wine category empties and closes the
// oil controls, an empty one opens them again, and a refused one changes nothing on the oil side.
// uscitaCatOlio does the same in the other direction.
EsitoRegola FrmZqQXSTAR::uscitaCatVino() {
    EsitoRegola e;
    const std::array<QWidget*, 3> olio{catOlio_, lbOriOlio_, soloArtConOrigine_};
    switch (uscitaCategoriaVino(host(), *catVino_, *dCatVino_, e)) {
    case UscitaCampoArticoli::Vuoto:
        for (QWidget* w : olio)
            w->setEnabled(true);
        break;
    case UscitaCampoArticoli::Letto:
        catOlio_->clear();
        dCatOlio_->clear();
        for (QWidget* w : olio)
            w->setEnabled(false);
        break;
    case UscitaCampoArticoli::Rifiutato:
        break;
    }
    return e;
}

EsitoRegola FrmZqQXSTAR::uscitaCatOlio() {
    const QString codice = catOlio_->text().trimmed();
    catOlio_->setText(codice);
    if (codice.isEmpty()) {
        dCatOlio_->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{catVino_, lbCatVino_, soloArtConCatVino_})
            w->setEnabled(true);
        return {};
    }
    ContestoSuite suite = contestoSuite(host());
    QString descrizione;
    const auto letta = Leggi_XX_TAB_ORIGINE(suite, codice, 1, descrizione);
    if (letta.errore())
        riporta(suite, letta.fallimento);
    // The refusal comes before the wine controls are touched, so an unknown origin does not cost
    // the user the state of the other side.
    if (letta.esito == Esito::kNonTrovato)
        return rifiutaCampo(catOlio_->objectName(),
                            QStringLiteral("La Tipologia Olio indicata non esiste."));
    dCatOlio_->setText(descrizione);
    catVino_->clear();
    dCatVino_->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{catVino_, lbCatVino_, soloArtConCatVino_})
        w->setEnabled(false);
    return {};
}

// Serves both ends of the article range, indice 0 and 1. An empty end is accepted as no limit on
// that side, and only the outcome kNonTrovato leads to the refusal.
EsitoRegola FrmZqQXSTAR::uscitaArticolo(int indice) {
    QLineEdit* campo = nRec_[static_cast<size_t>(indice)];
    const QString codice = campo->text().trimmed();
    campo->setText(codice);
    if (codice.isEmpty())
        return {};
    const auto articolo = Leggi_MG_ArtBase(host(), codice, 0);
    if (articolo.errore())
        riporta(host(), articolo.fallimento);
    if (articolo.esito != Esito::kNonTrovato)
        return {};
    return rifiutaCampo(campo->objectName(), QStringLiteral("L'Articolo Digitato non esiste."));
}

// Binds the movement fields to their leaving rules. The party and the agent share one method, told
// apart by the fields passed and by the last argument; nation and group share another, told apart
// by index.
void FrmZqQXSTAR::collegaRegoleMovimenti() {
    regole_.aggiungi(tData_, [this] { return uscitaDataIniziale(); });
    regole_.aggiungi(tDataF_, [this] { return uscitaDataFinale(); });
    regole_.aggiungi(statoDoc_, [this] {
        statoDoc_->setText(statoDoc_->text().toUpper().trimmed());
        return EsitoRegola{};
    });
    regole_.aggiungi(codiceCF_, [this] { return uscitaAnagrafica(codiceCF_, raSoc_, true); });
    regole_.aggiungi(codiceAg_, [this] { return uscitaAnagrafica(codiceAg_, raSocAg_, false); });
    for (int i = 0; i < 2; ++i)
        regole_.aggiungi(codiceNaGr_[static_cast<size_t>(i)],
                         [this, i] { return uscitaNazioneGruppo(i); });
    regole_.aggiungi(tpCF_, [this] {
        tpCF_->setText(StampeParametriche::tipoCliForNormale(tpCF_->text()));
        return EsitoRegola{};
    });
    regole_.aggiungi(tpAg_, [this] {
        EsitoRegola e;
        tpAg_->setText(StampeParametriche::tipoAgenteNormale(tpAg_->text()));
        // "N" leaves no agent code to enter, so the code is emptied and closed. With any other
        // type the field is opened first and then asked for as the next focus.
        if (tpAg_->text() == QStringLiteral("N")) {
            codiceAg_->clear();
            codiceAg_->setEnabled(false);
        } else {
            codiceAg_->setEnabled(true);
            e.fuoco = codiceAg_->objectName();
        }
        return e;
    });
    regole_.aggiungi(docSel_, [this] {
        EsitoRegola e;
        // Entries that begin with "---" are not document choices: leaving the list on one of them
        // sends the focus back to it.
        if (docSel_->currentText().startsWith(QStringLiteral("---")))
            e.fuoco = docSel_->objectName();
        return e;
    });
}

// Rewrites the date in the field, then keeps the reversed form in stato_, or an empty string for
// the zero date. The order of the two dates is not looked at here but in uscitaDataFinale.
EsitoRegola FrmZqQXSTAR::uscitaDataIniziale() {
    riscriviData(*tData_);
    const QString testo = tData_->testoData();
    stato_.Data_Da = testo == kDataZero ? QString() : dataRovesciata(testo);
    return {};
}

EsitoRegola FrmZqQXSTAR::uscitaDataFinale() {
    EsitoRegola e;
    riscriviData(*tDataF_);
    const QString testo = tDataF_->testoData();
    if (testo == kDataZero) {
        stato_.Data_A.clear();
        return e;
    }
    stato_.Data_A = dataRovesciata(testo);
    // Dates are compared as text, which works only with the year first: "20240131" sorts before
    // "20240201", while day-first text would not. An empty Data_Da sorts below "00000000", so
    // without a start date there is no check. Equal dates pass, which allows a single day.
    if (stato_.Data_Da > QStringLiteral("00000000") && stato_.Data_A < stato_.Data_Da) {
        e.segnale = true;
        e.messaggio = QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");
        e.fuoco = tDataF_->objectName();
    }
    return e;
}

// F6 on a party or agent code: what is typed becomes the filter of the list, and the chosen line
// fills both code and name. cliFor picks between the customer or supplier list and the agent list.
void FrmZqQXSTAR::f6Anagrafica(QLineEdit* codice, QLineEdit* nome, bool cliFor) {
    RichiestaLista r;
    r.Tipo_Lista = cliFor ? listaCliFor() : StampeParametriche::kListaAgenti;
    QString testo = codice->text().trimmed();
    if (!testo.isEmpty()) {
        // Text starting with a digit is taken as a code and brought to the stored form before
        // filtering; anything else filters as typed. This changes only the local copy, so the
        // field keeps the user's text if the apostrophe check then stops the search.
        if (testo.front().isDigit())
            testo = StampeParametriche::codiceSeiCifre(testo);
        if (testo.contains(u'\'')) {
            const auto guardia = regole_.guardia();
            suite_.dialoghi.critico(StampeParametriche::kApostrofoNonAmmesso);
            return;
        }
    }
    r.Filtro_Lista = testo;
    codice->clear();
    QString linea;
    {
        const auto guardia = regole_.guardia();
        linea = apriLista_(r, this);
    }
    // The code was emptied before the list opened, so on cancel the name has to go too, or it
    // would stand beside an empty code.
    if (linea.isEmpty()) {
        nome->clear();
        return;
    }
    codice->setText(StampeParametriche::codiceAnagraficaDaLinea(linea));
    nome->setText(StampeParametriche::nomeAnagraficaDaLinea(linea));
}

// Leaving rule for the party and the agent. A name opens the list, a code is brought to its stored
// form, and both ways meet at the same read, so a code picked from the list is checked like a
// typed one. An empty code is valid and clears the name.
EsitoRegola FrmZqQXSTAR::uscitaAnagrafica(QLineEdit* codice, QLineEdit* nome, bool cliFor) {
    EsitoRegola e;
    QString testo = codice->text().trimmed();
    codice->setText(testo);
    if (testo.isEmpty()) {
        nome->clear();
        return e;
    }
    if (testo.contains(u'\'')) {
        suite_.dialoghi.critico(StampeParametriche::kApostrofoNonAmmesso);
        codice->clear();
        return e;
    }
    if (StampeParametriche::ricercaPerNome(testo)) {
        RichiestaLista r;
        r.Tipo_Lista = cliFor ? listaCliFor() : StampeParametriche::kListaAgenti;
        r.Filtro_Lista = testo;
        codice->clear();
        const QString linea = apriLista_(r, this);
        if (linea.isEmpty()) {
            nome->clear();
            return e;
        }
        testo = StampeParametriche::codiceAnagraficaDaLinea(linea);
    } else {
        testo = StampeParametriche::codiceSeiCifre(testo);
    }
    codice->setText(testo);
    const auto anagrafica = Leggi_CA_ANAGRAFICHE(host(), testo, 1);
    if (anagrafica.errore())
        riporta(host(), anagrafica.fallimento);
    if (!anagrafica.trovato())
        return rifiutaCampo(codice->objectName(),
                            QStringLiteral("L'anagrafica indicato non esiste."));
    nome->setText(anagrafica.valore.toString());
    return e;
}

void FrmZqQXSTAR::f6NazioneGruppo(int indice) {
    QLineEdit* campo = codiceNaGr_[static_cast<size_t>(indice)];
    RichiestaLista r;
    r.Tipo_Lista = indice == 0 ? StampeParametriche::kListaNazioni : listaGruppiCliFor();
    const QString testo = campo->text().trimmed().toUpper();
    // Taken before the apostrophe check so that one guard covers both the message and the list.
    const auto guardia = regole_.guardia();
    if (testo.contains(u'\'')) {
        suite_.dialoghi.critico(StampeParametriche::kApostrofoNonAmmesso);
        return;
    }
    r.Filtro_Lista = testo;
    // Cancelling the list leaves the field empty; the text typed before is not put back.
    campo->clear();
    const QString linea = apriLista_(r, this);
    if (!linea.isEmpty())
        campo->setText(StampeParametriche::codiceAnagraficaDaLinea(linea));
}

// Checks the nation (indice 0) or the party group (indice 1) and opens the matching exclusion box
// only for a code that exists. An empty code closes it.
EsitoRegola FrmZqQXSTAR::uscitaNazioneGruppo(int indice) {
    const auto k = static_cast<size_t>(indice);
    QLineEdit* campo = codiceNaGr_[k];
    const QString codice = campo->text().trimmed().toUpper();
    campo->setText(codice);
    // Goes through cambiaSelezioni instead of setting the box directly: the open state belongs to
    // the selections, and applying them brings the controls in line with it.
    const auto esclusione = [this, k](bool aperta) {
        cambiaSelezioni([k, aperta](SelezioniStampa& s) { s.esclusioneNaGrAperta[k] = aperta; });
    };
    if (codice.isEmpty()) {
        esclusione(false);
        return {};
    }
    if (codice.contains(u'\'')) {
        suite_.dialoghi.critico(StampeParametriche::kApostrofoNonAmmesso);
        campo->clear();
        return {};
    }
    bool esiste = false;
    if (indice == 1) {
        // The group is looked up together with the type in tpCF_, so the outcome for one code
        // depends on whether customers or suppliers are selected.
        const auto gruppo = StampeParametriche::Leggi_CO_GRUCLIFOR(host(), tpCF_->text(), codice);
        if (gruppo.errore())
            riporta(host(), gruppo.fallimento);
        esiste = gruppo.trovato();
    } else {
        const auto nazione = Leggi_CA_NAZIONI_CAMPO(host(), codice, 2);
        if (nazione.errore())
            riporta(host(), nazione.fallimento);
        esiste = nazione.trovato();
    }
    if (!esiste)
        return rifiutaCampo(campo->objectName(),
                            indice == 1 ? QStringLiteral("Il gruppo indicato non esiste.")
                                        : QStringLiteral("La nazione indicata non esiste."));
    esclusione(true);
    return {};
}

void FrmZqQXSTAR::collegaRegoleComandi() {
    regole_.aggiungi(annoSel_, [this] { return uscitaAnno(); });
    regole_.aggiungi(nRec_[4], [this] { return uscitaCondizione(); });
    regole_.aggiungi(dtStampa_, [this] {
        riscriviData(*dtStampa_);
        return EsitoRegola{};
    });
    regole_.aggiungi(direzione_.sepCampo(), [this] {
        return direzione_.uscitaSepCampo(suite_.dialoghi, stato_.Separatore_Campo);
    });
}

// Aligns the rest of the window with the year: the caption of the previous-year box and, when
// needed, the date range. A rejected year keeps the focus, and an empty one that is not rejected
// changes nothing.
EsitoRegola FrmZqQXSTAR::uscitaAnno() {
    EsitoRegola e;
    const QString anno = annoSel_->text();
    if (StampeParametriche::annoRifiutato(anno)) {
        e.fuoco = annoSel_->objectName();
        return e;
    }
    if (anno.isEmpty())
        return e;
    okEsPre_->setText(StampeParametriche::didascaliaEsercizioPrecedente(anno));
    // Only the year of the end date is compared, so a narrower range inside the same year
    // survives. With year 2023, an end date of 30/06/2023 leaves both dates alone, while
    // 30/06/2024 resets them to 01/01/2023 and 31/12/2023.
    if (anno != tDataF_->testoData().right(4)) {
        tData_->setText(QStringLiteral("01/01/") + anno);
        tDataF_->setText(QStringLiteral("31/12/") + anno);
        // Writing the fields from code does not run their leaving rules, so the reversed dates in
        // stato_ must be updated here or they would still describe the old range.
        stato_.Data_A = dataRovesciata(tDataF_->testoData());
        stato_.Data_Da = dataRovesciata(tData_->testoData());
    }
    return e;
}

EsitoRegola FrmZqQXSTAR::uscitaCondizione() {
    const auto esito = StampeParametriche::verificaCondizioneEsistenza(nRec_[4]->text());
    if (!esito.messaggio.isEmpty())
        return rifiutaCampo(nRec_[4]->objectName(), esito.messaggio);
    // The field takes the text returned by the check, not the one typed, and an accepted condition
    // ticks stAScelta_ by itself. On a refusal the method has already returned, so the tick stays
    // as it was.
    nRec_[4]->setText(esito.testo);
    stAScelta_->setChecked(true);
    return {};
}
