#pragma once

// "Gestione Tabella Categorie Vino ": the wine categories, their MIPAAF attributes and their
// print. Opened by the menu, or modally as the category editor of another window:
//
//   Apertura a;  a.Tipo_Lista = kRichiestaEditor;  a.Filtro_Lista = Cat_Vino->text();
//   const auto r = finestre.apriModale(kFinestraQ_TB_VIN, a, this);
//   if (r && !r->toString().isEmpty()) Cat_Vino->setText(r->toString());

#include "core/ApriFinestre.h"
#include "core/ContestoFinestra.h"
#include "core/CorniceTabellaCodici.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "suitedb/ContestoSuite.h"
#include "wine/master/CampiCategoriaVino.h"

#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraQ_TB_VIN = QStringLiteral("Q_TB_VIN");
// Tipo_Lista of the opening record that asks for the category editor.
inline constexpr qint16 kRichiestaEditor = 9999;

class Q_TB_VIN final : public QWidget, public FinestraConRisposta {
    Q_OBJECT
public:
    explicit Q_TB_VIN(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    // As editor: the text of the code field when the window closed.
    QVariant risposta() const override;

    qint16 Fl_Esistente() const { return Fl_Esistente_; }
    const QString& Riga_Campione() const { return Riga_Campione_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void costruisci();
    void costruisciAttributi();
    void Form_Load();
    void Pulisci_Campi();
    void Chiudi_Nuovo_Codice();
    // 0 found, 1 not found.
    qint16 Visualizza_Cod_Rec(const QString& codice);
    qint16 Visualizza_Tabella_mipaaf(int indice, const QString& codice);
    EsitoRegola uscitaCodice();
    EsitoRegola uscitaAttributo(int indice);
    void scorri(bool successiva);
    void codiceScelto(const QString& linea);
    void attributoScelto(int indice, const QString& linea);
    void nuovoCodice(int indice);
    void Ok_OS_Click();
    void Salva_Click();
    void Rimuovi_Click();
    void Cmd_Duplica_Click();
    void Cmd_Default_Click();
    void Cms_Stampa_Click();
    ContestoSuite suite() const;
    QLineEdit* Nc(int i) const { return nc_.at(static_cast<size_t>(i)); }
    QLineEdit* Dc(int i) const { return dc_.at(static_cast<size_t>(i)); }

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    qint16 Fl_Esistente_ = 0;
    qint16 Fl_Duplica_ = 0;
    int Ind_Nuovo_Codice_ = 0;
    qint16 Fl_Ritorno_ = 0;
    QString Riga_Campione_;
    QString risposta_;
    bool chiudiAllaComparsa_ = false;

    CorniceTabellaCodici cornice_;
    QLineEdit* codRec_ = nullptr;
    QLineEdit* desTab_ = nullptr;
    CampoData* dataObs_ = nullptr;
    QCheckBox* tpDefault_ = nullptr;
    std::array<QLineEdit*, CampiCategoriaVino::kNumeroCampi + 1> nc_{};
    std::array<QLineEdit*, 21> dc_{};
    std::array<QLabel*, CampiCategoriaVino::kNumeroCampi + 1> lb_{};
    QGroupBox* frmTipo_ = nullptr;
    QPushButton* salva_ = nullptr;
    QPushButton* rimuovi_ = nullptr;
    QPushButton* cmdDuplica_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* okOS_ = nullptr;
    // The separator of the next print: the one of the opening, then the code of Sep_Campo.
    QChar separatore_ = QChar(u'|');
};
