#pragma once

// "Gestione Tabella di Origine delle Olive e degli  Oli ": the oil origins, their specific
// origins and the print of the table. Opened by the menu, or modally on an origin code:
//
//   Apertura a;  a.Tipo_Lista = kRichiestaOrigine;  a.Filtro_Lista = Origine->text();
//   const auto r = finestre.apriModale(kFinestraQ_TB_OLI, a, this);
//   if (r && !r->toString().isEmpty()) Origine->setText(r->toString());

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"
#include "core/CorniceTabellaCodici.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "suitedb/ContestoSuite.h"

#include <QStringList>
#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraQ_TB_OLI = QStringLiteral("Q_TB_OLI");
// Tipo_Lista of the opening record that asks for one origin.
inline constexpr qint16 kRichiestaOrigine = 9999;

class Q_TB_OLI final : public QWidget, public FinestraConRisposta {
    Q_OBJECT
public:
    explicit Q_TB_OLI(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    // Opened on a code: the origin code in the code field when the window closed.
    QVariant risposta() const override;

    qint16 Fl_Esistente() const { return Fl_Esistente_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci();
    QGroupBox* costruisciTipologia();
    QGroupBox* costruisciOrigine();
    QGroupBox* costruisciSpecifiche();
    void Form_Load();
    void Pulisci_Campi();
    qint16 Visualizza_Cod_Rec(const QString& codice);
    EsitoRegola uscitaCodice();
    EsitoRegola uscitaCategoria();
    void abilitaSpecifica();
    void codiceScelto(const QString& linea);
    void Salva_Click();
    void Rimuovi_Click();
    void apriChiudiSpecifiche();
    EsitoRegola uscitaCodiceSpecifico();
    void specificaScelta(const QString& linea);
    void Ok_OS_Click();
    void Cms_Stampa_Click();
    ContestoSuite suite() const;

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    qint16 Fl_Esistente_ = 0;
    qint16 Fl_Ritorno_ = 0;
    QStringList vociSpecifiche_;
    QString risposta_;

    CorniceTabellaCodici cornice_;
    QLineEdit* codRec_ = nullptr;
    QLineEdit* desTab_ = nullptr;
    QLineEdit* notaTab_ = nullptr;
    CampoData* dataObs_ = nullptr;
    QComboBox* extrSel_ = nullptr;
    QComboBox* tpLavSel_ = nullptr;
    QComboBox* tpBioSel_ = nullptr;
    QComboBox* tipoSel_ = nullptr;
    QComboBox* specSel_ = nullptr;
    QPushButton* rimuovi_ = nullptr;

    QGroupBox* frmNewOS_ = nullptr;
    std::array<QLineEdit*, 4> recSel_{}; // 0 and 1 the print range, 2 and 3 a specific origin
    std::array<QCheckBox*, 3> flDop_{};
};
