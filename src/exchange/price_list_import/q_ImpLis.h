#pragma once

// "Importazione Listini su q/": record "025", the six structures, the options and the run that
// writes a supplier's CSV price list into a host price list. Opened modeless by M_ImpLis.

#include "core/FinestraCaricata.h"
#include "exchange/price_list_import/ImportListini.h"
#include "exchange/price_list_import/RecordImportListini.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

inline const QString kFinestraq_ImpLis = QStringLiteral("q_ImpLis");

class q_ImpLis final : public FinestraCaricata {
    Q_OBJECT
public:
    explicit q_ImpLis(const ContestoFinestra& contesto);

private:
    void costruisci() override;
    // Tx_Par_Tra and Lb_Par_Tra, laid out by the frames.
    void costruisciCaselle();
    QGroupBox* costruisciAltreSelezioni();
    QGroupBox* costruisciUltimo();
    void costruisciParametri();
    QGroupBox* costruisciTipoFile();
    QGroupBox* costruisciTipoImportazione();
    void Form_Load() override;
    void Cmd_Salva_Click();
    void CmdOK_Click();
    // After a run that took something: the date and the file in boxes 2 and 3 and in the record.
    void ricordaUltimo(const StatoImportListini& stato);
    void Varia_Par_Click(bool attivo);
    void Leggi_Lista_File();
    void scegliStruttura(int numero);
    // 0 accepted; 1 refused, its message shown.
    qint16 Controlla_Es_Listino(int indice);
    void informa(const QString& testo);
    QString testo(int indice) const;

    VettoreParametri copia_{}; // record "025" as read and as last saved
    int Struttura_Sel = 0;
    std::array<QLineEdit*, kBoxImportListini> Tx_Par_Tra_{};
    std::array<QLabel*, 9> Lb_Par_Tra_{};
    QComboBox* Origine_Lis_ = nullptr;
    QListWidget* Lista_File_ = nullptr;
    QCheckBox* Anche_prezzo_0_ = nullptr;
    QCheckBox* Imp_BarCode_ = nullptr;
    QCheckBox* Conferma_Art_ = nullptr;
    QCheckBox* Ins_Articoli_ = nullptr;
    QCheckBox* Varia_Par_ = nullptr;
    QGroupBox* Frm_Par_ = nullptr;
    QPushButton* Cmd_Salva_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* Ultima_riga_ = nullptr;
};
