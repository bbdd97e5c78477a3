#pragma once

// "Gestione Tipologia Olio e Formati su Articoli": searches the host's articles and gives each
// its oil attributes (origin, vessel, format, lot, vintage, certificate, not-labelled flag).
// Opened by the menu; F8 in Origine opens the origins window, in Recipiente the vessels window.

#include "core/ContestoFinestra.h"
#include "core/ModelloRighe.h"
#include "core/RegoleUscita.h"
#include "core/RicercaArticoli.h"
#include "lookup/TastoF6.h"
#include "oil/SelezioneArticoliOlio.h"

#include <QWidget>

#include <array>

class CampoData;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
struct ContestoHost;
struct StatoSuite;

inline const QString kFinestraFrmZqOLPROD = QStringLiteral("FrmZqOLPROD");

// Lista_Art: the articles found, drawn in the fixed columns of the list.
using ModelloArticoliOlio = ModelloRighe<Olio::RigaArticolo>;

class FrmZqOLPROD final : public QWidget {
    Q_OBJECT
public:
    explicit FrmZqOLPROD(const ContestoFinestra& contesto, ApriLista apriLista = {},
                         QWidget* parent = nullptr);

    const ModelloArticoliOlio& modello() const { return *modello_; }
    const Olio::MascheraLista& maschera() const { return maschera_; }
    // The article open in the input frame, "" when none.
    const QString& articoloAperto() const { return aperto_.codice; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct ArticoloAperto {
        QString codice; // D_Cod_Art
        QString sottogruppo;
        Olio::TipoProdotto tipo = Olio::TipoProdotto::Altro;
    };

    void costruisci();
    void costruisciSelezioni();
    void costruisciInput();
    void collegaLookup();
    void collegaRegole();
    void Form_Load();
    void Ricerca_Click();
    void apriArticolo(int riga);
    void applicaTipo(Olio::TipoProdotto tipo);
    void Abilita_Certificato();
    void Cmd_Salva_Click();
    // 0 go on; 1 stop: a DOP/IGP origin (12 or 14) or one that cannot be read.
    qint16 controllaOrigineDop(const QString& messaggio, const QString& fuoco, bool spunta);
    void chiudiInput();
    void apriTabella(const QString& finestra, qint16 tipo, QLineEdit* campo);
    void collegaLista(QLineEdit* campo, QLabel* descrizione, qint16 tipo,
                      std::function<QString()> filtro, bool svuotaPrima);
    void collegaEtichetta(QLabel* etichetta, QLineEdit* campo, qint16 tipo);
    EsitoRegola uscitaGruppo();
    EsitoRegola uscitaOrigine(QLineEdit* campo, QLabel* descrizione, const QString& messaggio,
                              bool fuocoIndietro);
    EsitoRegola uscitaRecipiente(QLineEdit* campo, QLabel* descrizione, const QString& messaggio,
                                 bool fuocoIndietro);
    ContestoHost host() const;
    QListView* listaArt() const { return ricerca_.listaArt(); }

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    qint16 In_Caricamento_ = 0;
    RegoleUscita regole_;
    std::array<QString, 5> Codici_Olio_;
    Olio::MascheraLista maschera_;
    bool Caricamento_Lista_ = false;
    ArticoloAperto aperto_;
    QMap<QObject*, std::pair<QLineEdit*, qint16>> etichette_;

    RicercaArticoli ricerca_;
    QLineEdit* origineSel_ = nullptr;
    QLineEdit* recipienteSel_ = nullptr;
    QCheckBox* artNoOrigine_ = nullptr;
    QLabel* dOrigineSel_ = nullptr;
    QLabel* dRecipienteSel_ = nullptr;
    ModelloArticoliOlio* modello_ = nullptr;
    QLabel* lbTp_ = nullptr;

    QGroupBox* proInput_ = nullptr;
    QLineEdit* origine_ = nullptr;
    QLineEdit* formato_ = nullptr;
    QLineEdit* nLotto_ = nullptr;
    QLineEdit* recipiente_ = nullptr;
    QLineEdit* annata_ = nullptr;
    CampoData* dataCert_ = nullptr;
    QLineEdit* nroCert_ = nullptr;
    QCheckBox* nonEtichettato_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* dCodArt_ = nullptr;
    QLabel* dArticolo_ = nullptr;
    QLabel* dOrigine_ = nullptr;
    QLabel* dRecipiente_ = nullptr;
    QLabel* unM_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
