#pragma once

// "Tabella Accise Vini ": the excise rates by nation, wine type and start date, with their
// list print. Opened modeless by the menu. At its opening it creates the excise tables and
// copies, once, the older rate table.

#include "core/ContestoFinestra.h"
#include "core/DirezioneStampa.h"
#include "core/RegoleUscita.h"
#include "excise/rates/TabellaAccise.h"
#include "lookup/TastoF6.h"

#include <QWidget>

#include <array>
#include <optional>

class CampoData;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct StatoSuite;

inline const QString kFinestraTbAccise = QStringLiteral("TbAccise");

class TbAccise final : public QWidget {
    Q_OBJECT
public:
    // Values of Modo_Scrittura.
    static constexpr qint16 kNuovaAccisa = 0;
    static constexpr qint16 kAccisaScelta = 1;
    static constexpr qint16 kInserimentoRifiutato = 99;

    explicit TbAccise(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    qint16 Modo_Scrittura() const { return Modo_Scrittura_; }
    const QList<RigaAccisa>& righe() const { return righe_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QWidget* costruisciCampi();
    QLayout* costruisciStampa();
    void collega();
    void Form_Load();
    void Leggi_Tabella_Accise();
    void Pulisci_Campi();
    void selezione(int riga);
    void Cmd_Salva_Click();
    void Cmd_Cancella_Click();
    void Ok_Stampa_Click();
    void mostraAccisa(const RigaAccisa& riga);
    void bloccaChiave(bool bloccata);
    QString apriListaNazioni(const RichiestaLista& richiesta, QWidget* padre);
    EsitoRegola uscitaNazione();
    EsitoRegola uscitaDecorrenza();
    TestiAccisa testiDeiCampi() const;

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    qint16 Lista_Aperta_ = 0;
    bool inApertura_ = false; // the selection handler only sets the new-rate mode
    qint16 Modo_Scrittura_ = kNuovaAccisa;
    RegoleUscita regole_;
    QChar separatore_ = QChar(u'|');
    QList<RigaAccisa> righe_; // the rows of the list's lines, in order

    std::array<QLineEdit*, 6> txAcc_{};
    std::array<QLabel*, 7> lbAcc_{};
    CampoData* dtDeco_ = nullptr;
    QListWidget* codOri_ = nullptr;
    QCheckBox* soloCee_ = nullptr;
    QPushButton* cmdCancella_ = nullptr;
    QPushButton* cmdSalva_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QLabel* pannello_ = nullptr;
    std::optional<DirezioneStampa> direzione_;
    TastoF6* f6_ = nullptr;
};
