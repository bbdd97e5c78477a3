#pragma once

// "Associazione Formato, Categoria e altre notizie agli Articoli Vino": searches the host's
// articles and gives each its wine attributes. Opened by the menu; F8 in "Cat. Vino" opens the
// category window as editor.

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "wine/master/SelezioneArticoliVino.h"

#include <QAbstractListModel>
#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraFrmZqQXPROD = QStringLiteral("FrmZqQXPROD");

// Lista_Art: the articles found, drawn in the fixed columns of the list.
class ModelloArticoliVino final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void imposta(QList<RigaArticoloVino> righe, int larghezzaCodice);
    void aggiorna(int riga, const QString& categoria, const QString& formato);
    const RigaArticoloVino& riga(int indice) const { return righe_.at(indice); }
    QString linea(int indice) const { return lineaArticolo(righe_.at(indice), larghezza_); }
    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

private:
    QList<RigaArticoloVino> righe_;
    int larghezza_ = 10;
};

class FrmZqQXPROD final : public QWidget {
    Q_OBJECT
public:
    explicit FrmZqQXPROD(const ContestoFinestra& contesto, ApriLista apriLista = {},
                         QWidget* parent = nullptr);

    const ModelloArticoliVino& modello() const { return *modello_; }
    const MascheraLista& maschera() const { return maschera_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void Form_Load();
    void Leggi_Lista_Tab_Atto_Certificato();
    void Ricerca_Click();
    void articoloScelto(int riga);
    void Command1_Click();
    void pulisciInput();
    void categoriaVicina(QLineEdit* campo, QLabel* descrizione, bool successiva);
    void apriEditorCategoria();
    EsitoRegola uscitaCategoria(QLineEdit* campo, QLabel* descrizione, const QString& messaggio);
    EsitoRegola uscitaTaglio(int indice);
    ContestoHost host() const { return contestoHost(contesto_); }
    QString filtroFormati() const;
    void collegaLista(QLineEdit* campo, QLabel* etichetta, QLabel* descrizione, qint16 tipo,
                      std::function<QString()> filtro, bool svuotaPrima);

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    std::array<QString, 5> Gruppi_Vino_;
    MascheraLista maschera_;
    QList<QString> codiciAtto_; // item i of Atto_Sel holds codiciAtto_[i]; the empty item last

    QLineEdit* gruppo_ = nullptr;
    QLineEdit* sGruppo_ = nullptr;
    QLineEdit* fornitore_ = nullptr;
    QLineEdit* catProduz_ = nullptr;
    QLineEdit* selSuCodArt_ = nullptr;
    QLineEdit* dimPezzatura_ = nullptr;
    QCheckBox* artNoCat_ = nullptr;
    QCheckBox* artNoFormato_ = nullptr;
    QCheckBox* artNoAtto_ = nullptr;
    QLineEdit* lArt_ = nullptr;
    QLabel* dGruppo_ = nullptr;
    QLabel* dSgruppo_ = nullptr;
    QLabel* dFornitore_ = nullptr;
    QLabel* dCatProduz_ = nullptr;
    QLabel* lbLista_ = nullptr;
    QListView* listaArt_ = nullptr;
    ModelloArticoliVino* modello_ = nullptr;
    QLabel* dArticolo_ = nullptr;
    QPushButton* ricerca_ = nullptr;

    QGroupBox* fraInput_ = nullptr;
    QLineEdit* catVino_ = nullptr;
    QLabel* dCatVino_ = nullptr;
    QLineEdit* formato_ = nullptr;
    QLineEdit* nLotto_ = nullptr;
    QComboBox* attoSel_ = nullptr;
    QLineEdit* nroCert_ = nullptr;
    QLineEdit* nPartita_ = nullptr;
    QLineEdit* ggInv_ = nullptr;
    CampoData* dataCert_ = nullptr;
    std::array<QLineEdit*, 2> taglCon_{};
    QLineEdit* percAnnata_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
