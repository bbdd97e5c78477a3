#pragma once

// "Registrazione Esemplare n.3 del DAA o Doc. equivalente" (variant 0, the return of the third
// copy of a DAA) and "Inserimento Numero ARC sui documenti" (variant 1, the ARC references of
// an electronic document): one window for the two menu items, laid out and run in the variant
// of its opening record.

#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "excise/daa/ParametriRientroDaa.h"

#include <QWidget>

#include <array>
#include <optional>

class CampoData;
class ModelloListaDaa;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;
struct StatoSuite;
struct DocumentoListaDaa;

inline const QString kFinestraFrmRIEDAA = QStringLiteral("FrmRIEDAA");

class FrmRIEDAA final : public QWidget {
    Q_OBJECT
public:
    explicit FrmRIEDAA(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    ~FrmRIEDAA() override;

    // The window's state, for its handlers and tests.
    const ParametriRientroDaa& parametri() const { return parametri_; }
    const QString& dataIniziale() const { return Data_Ini_; }
    const QString& dataFinale() const { return Data_Fin_; }
    std::optional<qint32> movimentoScelto() const;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void costruisciSelezioni(QVBoxLayout* principale);
    void costruisciDocumento(QVBoxLayout* principale);
    void costruisciArc(QVBoxLayout* principale);
    void aggiungiRegole();
    void Form_Load();
    void Leggi_Lista_MG_DEPOSITI();
    void Assegna_Valori_a_Form_da_Rie_DAA();
    void Pulisci_Campi_Movimento();
    void Ricerca_DAA_Click();
    void ListaDAA_Click();
    void Conferma_Click();
    void Genera_Rientro();
    void Aggiorna_Arc();
    void Fine_Conferma();
    void Cmd_Par_Click();

    EsitoRegola uscitaData(CampoData* campo, QString& ultimaValida, bool vuotaAmmessa);
    EsitoRegola uscitaArc(int indice);
    void impostaTipoDestinazione(const QString& tipo);
    QString codiceDeposito() const;
    void informa(const QString& testo);
    int rigaCorrente() const;
    QLineEdit* arc(int indice) const { return nArc_.at(static_cast<size_t>(indice)); }

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    const qint16 variante_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;

    ParametriRientroDaa parametri_;
    QString Data_Ini_;
    QString Data_Fin_;
    QString CodDepSel_;
    int PMovMag_ = 0;
    int rigaScelta_ = -1; // the list row of Prg_Mov_Sel, -1 when none
    QString ultimaTData_;
    QString ultimaTDataF_;
    QString ultimaRientro_;

    QComboBox* depositoSel_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    CampoData* dtRientro_ = nullptr;
    QCheckBox* extraCee_ = nullptr;
    QCheckBox* docRie_ = nullptr;
    QLineEdit* tpDoc_ = nullptr;
    QPushButton* ricerca_ = nullptr;
    QListView* lista_ = nullptr;
    ModelloListaDaa* modello_ = nullptr;
    QLabel* numeroDocumento_ = nullptr;
    QLabel* alfaDocumento_ = nullptr;
    QLabel* dataDocumento_ = nullptr;
    QLabel* destinatario_ = nullptr;
    QLabel* indirizzo_ = nullptr;
    QLabel* citta_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QLabel*, 10> lbDtRie_{};
    std::array<QLineEdit*, 9> nArc_{};
    QPushButton* conferma_ = nullptr;
    QLabel* pannello_ = nullptr;
};
