#pragma once

// The vessel list window: the list of the vessels of the sector with their balance at a date
// (mode 0), the opening-balance carry-over (mode 1). Opened modeless by the vessel table
// window with the mode of the button pressed; the work mode is that of its opening record.
//
//   auto* w = new Stm_Txt(contesto, Stm_Txt::kModoLista);  w->show();

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"
#include "suitedb/ParametriExportOlio.h"
#include "vessels/ListaRecipienti.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class CampoData;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct StatoSuite;

inline const QString kFinestraStm_Txt = QStringLiteral("Stm_Txt");

class Stm_Txt final : public QWidget {
    Q_OBJECT
public:
    static constexpr qint16 kModoLista = 0;
    static constexpr qint16 kModoRipresaSaldi = 1;
    static constexpr qint16 kModoUpLoad = 2;
    // The settings key of the web address in the caption of Label1 ([AMBIENTE]).
    static inline const QString kChiaveIndirizzoSian = QStringLiteral("INDIRIZZO_SIAN");

    Stm_Txt(const ContestoFinestra& contesto, qint16 modo, ApriLista apriLista = {},
            QWidget* parent = nullptr);

    qint16 modoElaborazione() const { return Modo_Elaborazione_; }
    const QString& tipoDocApertura() const { return Tipo_Doc_Apertura_; }

private:
    void costruisci();
    // The selection frame: codes with their lookup lists and rules, options, dates.
    std::array<QLabel*, 3> costruisciCodici(QGridLayout& g);
    void collegaCodici(const std::array<QLabel*, 3>& etichette);
    void costruisciOpzioni(QGridLayout& g);
    void costruisciDate(QGridLayout& g);
    // "Generazione del File Telematico".
    void costruisciUpLoad();
    void Form_Load();
    void Configura(qint16 modo);
    qint16 Controlla_Esercizio();
    void Cmd_Stampa_Click();
    void scegli_Click();
    void dispositivoScelto();
    bool vino() const { return Tipo_Lavoro_Finestra_ == QLatin1String("00"); }
    SelezioniListaRecipienti selezioni() const;
    ContestoHost host() const;
    EsitoRegola regolaCliFor();
    void Assegna_Valori_x_UpLoad();
    void Abilita_UpLoad();
    bool eseguiUpLoad(SelezioniListaRecipienti& s, const RigheIntestazione& righe);

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;

    qint16 Modo_Elaborazione_ = 0;
    QString Tipo_Lavoro_Finestra_;
    QString Intestazione_Aggiuntiva_;
    QString Tipo_Doc_Apertura_;
    std::array<QString, 4> Gruppi_Articoli_;
    QString Stato_Esercizio_;
    QString Data_Inizio_;
    QString Data_Fine_;
    QStringList Articoli_Sfusi_;
    ParametriExportOlio parametriUpLoad_;
    std::optional<int> slotUpLoad_;
    QString progressivoUpLoad_;

    std::array<QLineEdit*, 8> recSel_{};
    QLabel* lb5_ = nullptr;
    QLineEdit* raSoc_ = nullptr;
    QCheckBox* stDesArt_ = nullptr;
    QCheckBox* soloApertura_ = nullptr;
    QCheckBox* stampaMov_ = nullptr;
    QCheckBox* ancheObsoleti_ = nullptr;
    QCheckBox* ancheTrasferiti_ = nullptr;
    std::array<CampoData*, 3> dt_{};
    QLabel* lbDtSt_ = nullptr;
    std::array<QLabel*, 2> lbStmov_{};
    QGroupBox* frmUpLoad_ = nullptr;
    std::array<QRadioButton*, 3> dstampa_{};
    QLineEdit* sepCampo_ = nullptr;
    QPushButton* scegli_ = nullptr;
    QLabel* nomeStampante_ = nullptr;
    QPushButton* cmdStampa_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
    QLabel* nomeFileUpload_ = nullptr;
    QLabel* label1_ = nullptr;
};
