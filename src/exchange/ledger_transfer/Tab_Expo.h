#pragma once

// "Gestione Tabelle per Export ": the codes of one kind of host table (accounts, customers,
// suppliers, ledger causals, VAT codes) beside their codes in the outside accounting program
// (XX_TAB_EXPORT). Listing a kind brings the link table in line with the host table; "&Salva"
// stores the destination code of the selected row.

#include "core/FinestraCaricata.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

inline const QString kFinestraTab_Expo = QStringLiteral("Tab_Expo");

class Tab_Expo final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit Tab_Expo(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // The kind shown ("P", "C", "F", "A", "I").
    QChar Tp() const { return Tp_; }
    // The list's entries: 0 the heading, then one row per host code.
    QStringList righe() const;
    QListWidget* lista() const { return codOri_; }
    QLabel* pannello() const { return pannello_; }
    // The window's context (the suite's state, the window opener).
    const ContestoFinestra& contesto() const { return contesto_; }
    // The column where the window's print frames go.
    QVBoxLayout* colonnaStampa() const { return colonnaStampa_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    void Form_Load() override;
    void Tipo_Lav_Click(int indice);
    void Leggi_Tutte_Le_Tabelle_Su_Q(int indice);
    void Cod_Ori_Click();
    void Cod_Des_GotFocus();
    void Cmd_Salva_Click();

    QChar Tp_ = u'I';
    std::array<QRadioButton*, 5> tipoLav_{};
    QListWidget* codOri_ = nullptr;
    QLineEdit* codDes_ = nullptr;
    QLabel* desCod_ = nullptr;
    QPushButton* cmdSalva_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
    QVBoxLayout* colonnaStampa_ = nullptr;
};

// Adds the print of the code list to the window's print column (StampaTab_Expo.cpp).
void aggiungiStampaTab_Expo(Tab_Expo& finestra);
