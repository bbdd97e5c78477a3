#pragma once

// "Import DDT da Programmi Esterni": record "019", the header files returned to its source
// folder, the DDT of the chosen file, and the posting of the DDT the user clicks (or chooses
// with Enter). Opened modeless by the menu item M_ImpDDT.

#include "core/FinestraCaricata.h"
#include "core/ModelloRighe.h"
#include "exchange/CorniceParametriOrdini.h"
#include "exchange/ddt_return_import/ImportRitornoDdt.h"

class QLabel;
class QListView;
class QListWidget;
class QPushButton;

inline const QString kFinestraQ_ImpDDT = QStringLiteral("Q_ImpDDT");
inline const QString kTitoloQ_ImpDDT = QStringLiteral("Import DDT da Programmi Esterni");

// A line of the DDT list: the header record and whether it was posted.
struct RigaListaDdt {
    QString record;
    bool elaborata = false;
};

class Q_ImpDDT final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Q_ImpDDT(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    void Leggi_Lista_File();
    const ModelloRighe<RigaListaDdt>& listaDdt() const { return *modelloDdt_; }
    // The processing of the DDT of a line of the list (a click or Enter on it).
    void Elabora_DDT(int riga);

private:
    void costruisci() override;
    void Form_Load() override;
    ParametriImportDdt parametriDelleCaselle() const;
    void Ricerca_DDT();

    CorniceParametriOrdini cornice_;
    QString fileScelto_;

    QListWidget* listaFile_ = nullptr;
    QListView* listaDdt_ = nullptr;
    ModelloRighe<RigaListaDdt>* modelloDdt_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
