#pragma once

// "Associazione Tipologia Olive a Clienti/Fornitori": searches the common parties and gives
// each up to two olive types (oil origin codes).

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "oil/TipologieOliveAnagrafiche.h"

#include <QAbstractListModel>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QRadioButton;
struct StatoSuite;

inline const QString kFinestraFrmZqOLANAG = QStringLiteral("FrmZqOLANAG");

// Lista_Ana: the parties found, drawn in the fixed columns of the list.
class ModelloAnagraficheOlive final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void imposta(QList<Olio::RigaAnagrafica> righe);
    // The row of a party code, -1 when the list does not hold it.
    int rigaDi(const QString& codice) const;
    void aggiorna(int riga, const QString& prima, const QString& seconda);
    const Olio::RigaAnagrafica& riga(int indice) const { return righe_.at(indice); }
    QString linea(int indice) const { return Olio::lineaAnagrafica(righe_.at(indice)); }
    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;

private:
    QList<Olio::RigaAnagrafica> righe_;
};

class FrmZqOLANAG final : public QWidget {
    Q_OBJECT
public:
    explicit FrmZqOLANAG(const ContestoFinestra& contesto, ApriLista apriLista = {},
                         QWidget* parent = nullptr);

    const ModelloAnagraficheOlive& modello() const { return *modello_; }
    // The party being edited, "" when none.
    const QString& anagraficaAperta() const { return aperta_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void Ricerca_Click();
    void Lista_Ana_Click(int riga);
    void Cmd_Salva_Click();
    void Visualizza_Desc_Origine(int indice, const QString& codice);
    EsitoRegola uscitaTipo(int indice);
    ContestoHost host() const;

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    bool Caricamento_Lista_ = false;
    QString aperta_;

    std::array<QLineEdit*, 7> filtroPer_{};
    std::array<QRadioButton*, 3> soloCliSN_{};
    std::array<QLabel*, 2> labelO_{};
    std::array<QLabel*, 2> dOrigine_{};
    QListView* listaAna_ = nullptr;
    ModelloAnagraficheOlive* modello_ = nullptr;
    QGroupBox* proInput_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
