#pragma once

// The search frame of the article-attribute windows: "Selezioni sugli Articoli " with the goods
// group and subgroup (Gruppo, S_Gruppo and their descriptions), the manual, the usual supplier
// (Fornitore, D_Fornitore), the code filter Sel_Su_Cod_Art, the format Dim_Pezzatura, "Solo
// Articoli senza Formato", Ricerca, and the list Lista_Art of the articles found under its
// heading Lb_Lista. The window adds its own selections in the rows between, its lookups and the
// rule of the group, and runs the search.
//
//   ricerca_.emplace(*this, stato_, regole_, lettureRicercaArticoli(contesto_), opzioni);
//   g->addWidget(...riga 2...);  ricerca_->aggiungiFiltro(3);  ...  ricerca_->aggiungiLista(5);
//   ricerca_->mostra(modello_, [this](int riga) { apriArticolo(riga); });
//   ...after a search:  modello_->imposta(righe, larghezza);  ricerca_->trovati(righe.size());

#include "platform/Fallimento.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Dialoghi;
class QAbstractItemModel;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;
class RegoleUscita;
struct StatoSuite;

// What the search frame reads of the host for the leaving rules of its selections. The reads
// give their failures back; the frame shows them at once (no transaction is open when a field is
// left), before the rule's own message.
struct LettureRicercaArticoli {
    struct Sottogruppo {
        std::optional<QString> descrizione; // nullopt when the subgroup does not exist
        std::optional<Fallimento> fallimento;
    };
    struct Fornitore {
        enum class Esito { Trovato, NonFornitore, Assente } esito = Esito::Trovato;
        QString nome;
        std::vector<Fallimento> fallimenti; // in the order they came
    };
    // The description of a subgroup of a goods group.
    std::function<Sottogruppo(const QString& gruppo, const QString& codice)> sottogruppo;
    std::function<Fornitore(const QString& codice)> fornitore;
};

class RicercaArticoli {
public:
    struct Opzioni {
        QString manuale{};
        QString nomeCornice{}; // object names of the selection and the list frame; "" unnamed
        QString nomeCorniceLista{};
        int lunghezzaGruppo = 0; // Gruppo and S_Gruppo; 0 no limit
        QString nomeEtichettaFiltro{};
        QString etichettaFiltro{};
        QString aiutoFormato{};
    };

    RicercaArticoli(QWidget& finestra, StatoSuite& stato, RegoleUscita& regole,
                    LettureRicercaArticoli letture, const Opzioni& opzioni);
    RicercaArticoli(const RicercaArticoli&) = delete;
    RicercaArticoli& operator=(const RicercaArticoli&) = delete;

    QGroupBox* cornice() const { return cornice_; }
    // The group and the supplier hold rows 0 and 1, columns 0 to 5.
    QGridLayout* griglia() const { return griglia_; }
    QLabel* etichettaGruppo() const { return etichettaGruppo_; }
    QLineEdit* gruppo() const { return gruppo_; }
    QLabel* dGruppo() const { return dGruppo_; }
    QLineEdit* sGruppo() const { return sGruppo_; }
    QLabel* dSgruppo() const { return dSgruppo_; }
    QLabel* etichettaFornitore() const { return etichettaFornitore_; }
    QLineEdit* fornitore() const { return fornitore_; }
    QLabel* dFornitore() const { return dFornitore_; }
    QLineEdit* selSuCodArt() const { return selSuCodArt_; }
    QLabel* etichettaFormato() const { return etichettaFormato_; }
    QLineEdit* dimPezzatura() const { return dimPezzatura_; }
    QCheckBox* artNoFormato() const { return artNoFormato_; }
    QPushButton* ricerca() const { return ricerca_; }
    QLabel* lbLista() const { return lbLista_; }
    QListView* listaArt() const { return listaArt_; }

    // The rows the window does not fill, in the order of the focus: the code filter, the
    // format and Ricerca; "Solo Articoli senza Formato" in columns 2 and 3; the list.
    void aggiungiFiltro(int riga);
    void aggiungiSenzaFormato(int riga);
    void aggiungiLista(int riga);

    // The list shows modello; corrente gets the row made current (-1 none).
    void mostra(QAbstractItemModel* modello, std::function<void(int)> corrente);
    // After a search that found righe rows: none is told, else the first is made current.
    void trovati(int righe);

private:
    void collegaRegole(LettureRicercaArticoli letture);

    RegoleUscita& regole_;
    Dialoghi& dialoghi_;
    QGroupBox* cornice_ = nullptr;
    QGridLayout* griglia_ = nullptr;
    QLabel* etichettaGruppo_ = nullptr;
    QLineEdit* gruppo_ = nullptr;
    QLabel* dGruppo_ = nullptr;
    QLineEdit* sGruppo_ = nullptr;
    QLabel* dSgruppo_ = nullptr;
    QLabel* etichettaFornitore_ = nullptr;
    QLineEdit* fornitore_ = nullptr;
    QLabel* dFornitore_ = nullptr;
    QLabel* etichettaFiltro_ = nullptr;
    QLineEdit* selSuCodArt_ = nullptr;
    QLabel* etichettaFormato_ = nullptr;
    QLineEdit* dimPezzatura_ = nullptr;
    QCheckBox* artNoFormato_ = nullptr;
    QPushButton* ricerca_ = nullptr;
    QGroupBox* corniceLista_ = nullptr;
    QLabel* lbLista_ = nullptr;
    QListView* listaArt_ = nullptr;
};
