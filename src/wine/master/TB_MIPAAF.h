/*
 * Declares one Qt window with a combo box of tables, a code field and two sets of numbered check
 * boxes, plus the two texts that name it. Its data is split between a suite state shared by
 * reference and members private to the window, such as the current table and the predefined masks.
 * Events of the objects it watches pass through eventFilter before those objects see them.
 */
#pragma once

// "Gestione Tabelle MIPAAF Vino": the rows of the MIPAAF code tables, with the sign and the
// mask of mandatory fields of the operation codes (table "001"), and their print.

#include "core/ContestoFinestra.h"
#include "core/CorniceTabellaCodici.h"
#include "core/RegoleUscita.h"
#include "lookup/TastoF6.h"
#include "suitedb/ListeFisse.h"

#include <QWidget>

#include <array>

class CampoData;
class FiltroTasti;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraTB_MIPAAF = QStringLiteral("TB_MIPAAF");
inline const QString kTitoloTB_MIPAAF = QStringLiteral("Gestione Tabelle MIPAAF Vino");

class TB_MIPAAF final : public QWidget {
    Q_OBJECT
public:
    explicit TB_MIPAAF(const ContestoFinestra& contesto, ApriLista apriLista = {},
                       QWidget* parent = nullptr);

    // The reference follows the member, so a caller that needs the value beyond a change of table,
    // or beyond the window's life, has to copy it.
    const QString& Tabella_Corrente() const { return Tabella_Corrente_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void costruisciCaricamento();
    QGroupBox* costruisciMaschera();
    void Form_Load();
    void Leggi_Lista_Tabelle_Mipaaf();
    void Imposta_Tabella_Selezionata();
    void Pulisci_Campi();
    qint16 Visualizza_Cod_Rec(const QString& codice);
    void Carica_Campi_Obbligatori_Predefiniti();
    EsitoRegola uscitaCodRec();
    EsitoRegola uscitaSegno();
    void codiceScelto(const QString& linea);
    void Salva_Click();
    void Rimuovi_Click();
    void Cms_Stampa_Click();
    QString numeroTabella() const;
    QString valoreDesTab2() const;
    void abilitaSecondoGruppo(const QString& segno);
    int voceCorrente() const;

    ContestoFinestra contesto_;
    // Held by reference and not owned: the state must outlive the window.
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    QString Tabella_Corrente_;
    ListaMaschereMipaaf Maschere_Predefinite_{};
    QString desTab2Caricata_; // Des_Tab2 of the row shown, for tables other than "001"

    CorniceTabellaCodici cornice_;
    QComboBox* tabellaSel_ = nullptr;
    QGroupBox* frmCarVar_ = nullptr;
    QLabel* lbCod_ = nullptr;
    QLineEdit* codRec_ = nullptr;
    FiltroTasti* filtroCodice_ = nullptr;
    QLineEdit* desTab_ = nullptr;
    QLabel* lbSegno_ = nullptr;
    QLineEdit* segnoOpz_ = nullptr;
    QLabel* lbCod2_ = nullptr;
    QLineEdit* cod2T8_ = nullptr;
    QGroupBox* frmLista_ = nullptr;
    std::array<QLabel*, 2> lbSegnoCo_{};
    // 33 slots for 32 boxes, so that a box is found at its own number: box 1 at index 1, box 32 at
    // index 32. Slot 0 starts null, so a loop over the boxes begins at 1.
    std::array<QCheckBox*, 33> check1_{}; // 1 to 32
    std::array<QCheckBox*, 33> check2_{};
    QPushButton* cmdLista_ = nullptr;
    QPushButton* rimuovi_ = nullptr;
};
