#pragma once

// "Creazione file per Export Ordini e Impegni verso Programmi Esterni": record "018", the
// search of a depot's orders in a period, the list of orders with their marks and the export.
// Opened modeless by the menu item M_ExpIMP.

#include "core/FinestraCaricata.h"
#include "core/ModelloRighe.h"
#include "core/ParametriCondivisi.h"
#include "exchange/orders/ExportOrdini.h"

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

inline const QString kFinestraQ_ExpIMP = QStringLiteral("Q_ExpIMP");
inline const QString kTitoloQ_ExpIMP =
    QStringLiteral("Creazione file per Export Ordini e Impegni verso Programmi Esterni");

class Q_ExpIMP final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Q_ExpIMP(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    void Leggi_Lista_MG_DEPOSITI();
    const ModelloRighe<LineaOrdine>& lista() const { return *modello_; }

private:
    void costruisci() override;
    void Form_Load() override;
    QLineEdit* casella(int n) const { return caselle_.at(std::size_t(n)); }
    ParametriExportOrdini parametriDelleCaselle() const;
    void Varia_Par_Click(bool attivo);
    void Cmd_Salva_Click();
    void Ricerca_DDT_Click();
    void ListaIMP_Click(int riga);
    void Cmd_Export_Click();
    void informa(const QString& testo);

    VettoreParametri letto_{}; // record "018" as the opening read it
    QString dataInizio_;       // yyyymmdd
    QString dataFine_;

    std::array<QLineEdit*, 11> caselle_{};
    QGroupBox* frmPar_ = nullptr;
    QCheckBox* variaPar_ = nullptr;
    QPushButton* salva_ = nullptr;
    QComboBox* deposito_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    QLabel* lbDataInizio_ = nullptr;
    QLabel* lbDataFine_ = nullptr;
    QCheckBox* giaEsportati_ = nullptr;
    QPushButton* ricerca_ = nullptr;
    QListView* listaImp_ = nullptr;
    ModelloRighe<LineaOrdine>* modello_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
