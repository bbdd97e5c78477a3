/*
 * Builds the article search of a window, with its selection boxes and result list, and checks the
 * subgroup and supplier codes when their boxes are left. The constructor creates all the controls
 * but places only the group and supplier rows; the window adds the filter, the check box and the
 * list at rows it chooses. The lookups are functions given by the caller, called from the leaving
 * rules held by RegoleUscita. mostra() must attach a model before trovati() is called with a count
 * above 0, because that selects a row of it.
 */
#include "core/RicercaArticoli.h"

#include "core/ControlliFinestra.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/RegoleUscita.h"
#include "core/StatoSuite.h"
#include "platform/RiportoFallimenti.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Serves both as the length of the mask box and as the number of asterisks it starts with, so the
// two stay equal.
constexpr int kLunghezzaMascheraArticoli = 25;

QLineEdit* casellaRicercaArticoli(const QString& nome, qint16 tipo, int lunghezza,
                                  const QString& suggerimento) {
    return casellaTesto(nome, lunghezza, tipo, suggerimento, {nullptr, QString(), true});
}

} // namespace

// cornice_ has no parent yet. It must be placed inside finestra before a rule refuses a code,
// because the refusal finds the box to empty by name among the children of finestra.
RicercaArticoli::RicercaArticoli(QWidget& finestra, StatoSuite& stato, RegoleUscita& regole,
                                 LettureRicercaArticoli letture, const Opzioni& o)
    : regole_(regole), dialoghi_(stato.dialoghi) {
    cornice_ = new QGroupBox(QStringLiteral("Selezioni sugli Articoli "));
    if (!o.nomeCornice.isEmpty())
        cornice_->setObjectName(o.nomeCornice);
    griglia_ = new QGridLayout(cornice_);
    // Rules address controls by these object names, so each must be unique within the window: a
    // search by name returns a single match.
    etichettaGruppo_ =
        etichettaNominata(QStringLiteral("Label2"), QStringLiteral("Gruppo/Sottogruppo"));
    gruppo_ = casellaRicercaArticoli(QStringLiteral("Gruppo"), TipoCampo::Testo, o.lunghezzaGruppo,
                                     QStringLiteral("F6=Lista Gruppi"));
    sGruppo_ = casellaRicercaArticoli(QStringLiteral("S_Gruppo"), TipoCampo::Testo,
                                      o.lunghezzaGruppo, QStringLiteral("F6=Lista Sotto Gruppi"));
    dGruppo_ = etichettaNominata(QStringLiteral("D_Gruppo"));
    dSgruppo_ = etichettaNominata(QStringLiteral("D_Sgruppo"));
    etichettaFornitore_ =
        etichettaNominata(QStringLiteral("Label3"), QStringLiteral("Fornitore Abituale"));
    fornitore_ = casellaRicercaArticoli(
        QStringLiteral("Fornitore"), -1, 0,
        QStringLiteral("Codice del fornitore abituale dei prodotti  (F6=Lista)"));
    dFornitore_ = etichettaNominata(QStringLiteral("D_Fornitore"));
    griglia_->addWidget(etichettaGruppo_, 0, 0);
    griglia_->addWidget(gruppo_, 0, 1);
    griglia_->addWidget(dGruppo_, 0, 2);
    griglia_->addWidget(sGruppo_, 0, 3);
    griglia_->addWidget(dSgruppo_, 0, 4);
    griglia_->addWidget(pulsanteManuale(finestra, stato, o.manuale), 0, 5);
    griglia_->addWidget(etichettaFornitore_, 1, 0);
    griglia_->addWidget(fornitore_, 1, 1);
    // Spans columns 2 to 4, below the group name, the subgroup box and the subgroup name.
    griglia_->addWidget(dFornitore_, 1, 2, 1, 3);

    // From here to the list, the controls are created but not put in the grid: aggiungiFiltro(),
    // aggiungiSenzaFormato() and aggiungiLista() do that.
    etichettaFiltro_ = etichettaNominata(o.nomeEtichettaFiltro, o.etichettaFiltro);
    selSuCodArt_ = casellaRicercaArticoli(
        QStringLiteral("Sel_Su_Cod_Art"), -1, kLunghezzaMascheraArticoli,
        QStringLiteral("Limita la selezione agli articoli che contengono i caratteri digitati "
                       "all'interno del Codice Articolo"));
    selSuCodArt_->setText(QString(kLunghezzaMascheraArticoli, u'*'));
    etichettaFormato_ = etichettaNominata(QStringLiteral("Label5"), QStringLiteral("Formato"));
    dimPezzatura_ = casellaRicercaArticoli(QStringLiteral("Dim_Pezzatura"),
                                           TipoCampo::DecimaleConVirgola, 0, o.aiutoFormato);
    artNoFormato_ = casellaSpunta(
        QStringLiteral("Art_No_Formato"), QStringLiteral("Solo Articoli senza Formato"),
        QStringLiteral("Limita la selezione agli Articoli che non hanno il Formato del prodotto"));
    ricerca_ = pulsante(
        QStringLiteral("Ricerca"), QStringLiteral("&Ricerca"),
        QStringLiteral("Consente di Ricercare gli articoli secondo le selezioni impostate"));

    corniceLista_ = new QGroupBox(QStringLiteral("Lista Articoli selezionati (da trattare)"));
    if (!o.nomeCorniceLista.isEmpty())
        corniceLista_->setObjectName(o.nomeCorniceLista);
    lbLista_ = etichettaNominata(QStringLiteral("Lb_Lista"));
    listaArt_ = new QListView;
    listaArt_->setObjectName(QStringLiteral("Lista_Art"));
    listaArt_->setFont(caratterePassoFisso());
    listaArt_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaArt_->setSelectionMode(QAbstractItemView::SingleSelection);
    intestazioneLista(*lbLista_, *listaArt_);
    auto* strLista = new QVBoxLayout(corniceLista_);
    strLista->addWidget(lbLista_);
    strLista->addWidget(listaArt_);
    collegaRegole(std::move(letture));
}

// Each rule takes over its lookup from letture, which is used up here. The rules also keep this,
// so the object must stay at the same address for as long as regole_ may run them.
void RicercaArticoli::collegaRegole(LettureRicercaArticoli letture) {
    regole_.aggiungi(sGruppo_, [this, leggi = std::move(letture.sottogruppo)] {
        const QString codice = sGruppo_->text().trimmed();
        // A blank code is accepted: the old description goes and the empty result leaves the focus
        // where the user put it.
        if (codice.isEmpty()) {
            dSgruppo_->clear();
            return EsitoRegola{};
        }
        const LettureRicercaArticoli::Sottogruppo letto = leggi(gruppo_->text().trimmed(), codice);
        // The loading flag is at 1 while a rule runs, so the focus taken by a report starts no
        // other rule. A failure does not end the rule: the description alone decides, and without
        // one the refusal follows the report.
        if (letto.fallimento)
            riporta(dialoghi_, *letto.fallimento);
        // The refusal empties the box and keeps the focus on it. If the user then leaves it blank,
        // this rule runs again and clears the description.
        if (!letto.descrizione)
            return rifiutaCampo(
                sGruppo_->objectName(),
                QStringLiteral("Il Sotto Gruppo Merceologino indicato non esiste."));
        dSgruppo_->setText(*letto.descrizione);
        return EsitoRegola{};
    });
    regole_.aggiungi(fornitore_, [this, leggi = std::move(letture.fornitore)] {
        using Esito = LettureRicercaArticoli::Fornitore::Esito;
        const QString codice = fornitore_->text().trimmed();
        if (codice.isEmpty()) {
            dFornitore_->clear();
            return EsitoRegola{};
        }
        const LettureRicercaArticoli::Fornitore letto = leggi(codice);
        // Every failure is reported before the outcome is judged, and none of them changes it.
        for (const Fallimento& fallimento : letto.fallimenti)
            riporta(dialoghi_, fallimento);
        if (letto.esito == Esito::NonFornitore)
            return rifiutaCampo(fornitore_->objectName(),
                                QStringLiteral("Il nominativo indicato non è un fornitore."));
        if (letto.esito == Esito::Assente)
            return rifiutaCampo(fornitore_->objectName(),
                                QStringLiteral("Il Fornitore indicato non esiste."));
        // Reached for any outcome other than the two refused above.
        dFornitore_->setText(letto.nome);
        return EsitoRegola{};
    });
}

// Rows 0 and 1 are taken by the constructor, so riga starts from 2. The row fills all six columns,
// the mask box taking two of them.
void RicercaArticoli::aggiungiFiltro(int riga) {
    griglia_->addWidget(etichettaFiltro_, riga, 0);
    griglia_->addWidget(selSuCodArt_, riga, 1, 1, 2);
    griglia_->addWidget(etichettaFormato_, riga, 3);
    griglia_->addWidget(dimPezzatura_, riga, 4);
    griglia_->addWidget(ricerca_, riga, 5);
}

// Takes columns 2 and 3, which the filter row also uses, so it needs a row of its own.
void RicercaArticoli::aggiungiSenzaFormato(int riga) {
    griglia_->addWidget(artNoFormato_, riga, 2, 1, 2);
}

// Six columns, the full width of the rows above.
void RicercaArticoli::aggiungiLista(int riga) {
    griglia_->addWidget(corniceLista_, riga, 0, 1, 6);
}

void RicercaArticoli::mostra(QAbstractItemModel* modello, std::function<void(int)> corrente) {
    // Must come before the connection: setModel() gives the view a new selection model, and a
    // connection made earlier would stay on the old one. The view does not own the model, which
    // has to outlive its use here.
    listaArt_->setModel(modello);
    // corrente receives -1 when no row is current, the row of an invalid index.
    QObject::connect(
        listaArt_->selectionModel(), &QItemSelectionModel::currentChanged, listaArt_,
        [corrente = std::move(corrente)](const QModelIndex& indice) { corrente(indice.row()); });
}

// righe must be the number of rows now in the model. With 0 the message goes through applica(), so
// the loading flag covers it, and the list is not touched.
void RicercaArticoli::trovati(int righe) {
    if (righe == 0) {
        EsitoRegola e;
        e.messaggio = QStringLiteral("Non ci sono articoli che soddisfano i parametri impostati");
        regole_.applica(e);
        return;
    }
    // Making row 0 current also calls the function given to mostra() with 0, unless that row was
    // current already.
    listaArt_->setCurrentIndex(listaArt_->model()->index(0, 0));
}
