/*
 * Joins one BancoMolitura, held by value for as long as the window lives, to the widgets that show
 * it. The field, date and choice widgets sit in arrays sized by the constants of PannelloMolitura,
 * so the panel and the window have to agree on what each index means. Handlers that take an index,
 * a phase or k serve a whole group of controls through one method. The suite state is only
 * referenced here and belongs to someone else.
 */
#pragma once

// The milling workbench: "Gestione della Attività di Molitura..." (variant 0) or
// "Fatturazione della Molitura ai Soci per Olive Conferite" (variant 1), by the variant of its
// opening record, kept for its whole life. It shows BancoMolitura and hands every edit back to
// it; what it computes is there.

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "milling/workbench/BancoMolitura.h"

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
class ModelloListaDoc;
struct StatoSuite;

inline const QString kFinestraFrmGDDT = QStringLiteral("FrmGDDT");

class FrmGDDT final : public QWidget {
    Q_OBJECT
public:
    explicit FrmGDDT(const ContestoFinestra& contesto, ApriLista apriLista = {},
                     QWidget* parent = nullptr);
    ~FrmGDDT() override;

    // Read-only view of the bench. The reference is valid only while the window exists, so a
    // caller that needs the data later has to copy it.
    const BancoMolitura& banco() const { return banco_; }

protected:
    // By Qt's rule, true stops the event before it reaches the watched object and false lets it
    // through.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QGroupBox* costruisciSelezioni();
    QGroupBox* costruisciDocumento();
    QGroupBox* costruisciInput();
    QGroupBox* costruisciTemperature();
    QWidget* costruisciPiede();
    QLineEdit* nuovoCampo(int indice, int lunghezza = 0);
    QLabel* etichetta(const QString& nome, const QString& testo, const QString& aiuto = {});

    void Form_Load();
    void mostra();
    void leggi();
    void applica(const EsitoUscita& esito);
    void fuoco(const QString& nome);
    ContestoHost host() const;

    void Ricerca_Pesate_Click();
    void ListaDoc_Click(int indice);
    void ListaDoc_DblClick(int indice);
    void Cmd_Tutti_Click();
    void Cmd_Vendita_Click();
    void Cmd_Par_Click();
    void Cmd_Tab_Click();
    void Cmd_Temp_Click(int fase);
    void Genera_Mov_Click(int k);
    void tastoF6(int indice);
    void tastoF8(int indice);
    void scegliDaLista(int indice, const RichiestaLista& richiesta);
    void Lb_Moli_Click(int articolo);
    void listaParti();
    SelezioniRicerca selezioni() const;

    ContestoFinestra contesto_;
    // A reference, so the StatoSuite must outlive the window. Members are built in the order
    // declared here, which binds this one before regole_ and banco_; keep that order if their
    // construction comes to depend on it.
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    BancoMolitura banco_;
    QStringList tipiSelettore_;

    // The empty braces make each pointer null until a widget is assigned to it, here and in the
    // arrays below.
    std::array<QLineEdit*, PannelloMolitura::kCampi> mol_{};
    std::array<CampoData*, PannelloMolitura::kDate> dt_{};
    std::array<QCheckBox*, PannelloMolitura::kScelte> gen_{};
    std::array<QPushButton*, 5> t_{};
    std::array<QLabel*, 4> lbUm_{};
    QComboBox* depositi_ = nullptr;
    QComboBox* tipiDoc_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    QLineEdit* serie_ = nullptr;
    QCheckBox* docNoElab_ = nullptr;
    QListView* lista_ = nullptr;
    ModelloListaDoc* modello_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* raSoc_ = nullptr;
    QLabel* lbMol0_ = nullptr;
    QLabel* numero_ = nullptr;
    QLabel* alfa_ = nullptr;
    QLabel* data_ = nullptr;
    QLabel* kgOlive_ = nullptr;
    QLabel* conto_ = nullptr;
    QLabel* resa_ = nullptr;
    QLabel* totSpesa_ = nullptr;
    QLabel* alIva_ = nullptr;
    QGroupBox* frmDtM_ = nullptr;
    QGroupBox* frmInput_ = nullptr;
    QGroupBox* frmTemp_ = nullptr;
    QGroupBox* frmColli_ = nullptr;
    QPushButton* conferma_ = nullptr;
    QPushButton* vendita_ = nullptr;
    QPushButton* tutti_ = nullptr;
    QPushButton* par_ = nullptr;
};
