#pragma once

// "Creazione file per Export Ordini e Impegni verso Programmi Esterni": record "018", the
// search of a depot's orders in a period, the list of orders with their marks and the export.
// Opened modeless by the menu item M_ExpIMP.

#include "core/FinestraCaricata.h"
#include "core/ModelloRighe.h"
#include "exchange/CorniceParametriOrdini.h"
#include "exchange/orders_export/ExportOrdini.h"

class CampoData;
class QCheckBox;
class QComboBox;
class QLabel;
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
    void recuperaCorsaInterrotta();
    ParametriExportOrdini parametriDelleCaselle() const;
    void Ricerca_DDT_Click();
    void ListaIMP_Click(int riga);
    void Cmd_Export_Click();
    void informa(const QString& testo);

    CorniceParametriOrdini cornice_;
    QString dataInizio_; // yyyymmdd
    QString dataFine_;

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
