#pragma once

#include "core/ContestoFinestra.h"
#include "core/DirezioneStampa.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/CodiciCollegamento.h"
#include "hostdocs/ListaTabelleHost.h"
#include "hostdocs/OperazioniOlioTipiDoc.h"
#include "hostdocs/PannelloStampaCodici.h"
#include "lookup/TastoF6.h"

#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
struct StatoSuite;

// "Gestione Tabelle Collegamento per Import Fatture da Programmi Esterni": lists the codes of
// one kind of host master record beside the codes an outside program uses for them
// (XX_TAB_IMPORT) and sets those codes; in the oil work mode it associates the oil register's
// operation codes to the host's document types. Prints the list.
class Tb_Ex_Fe final : public QWidget {
    Q_OBJECT
public:
    explicit Tb_Ex_Fe(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    const ModelloCodici& modello() const { return *modello_; }
    QChar Tp() const { return Tp_; }
    int Punt_Riga() const { return Punt_Riga_; }
    const QString& ParClib1() const { return ParClib1_; }
    const TipiDocScarico& tipiDocScarico() const { return Tipi_Doc_Scarico_; }
    const FiltriListaHost& filtri() const { return filtri_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QGroupBox* costruisciScelta();
    void costruisciLista();
    QGroupBox* costruisciCodici();
    QLayout* costruisciStampa();
    void Form_Load();
    void Tipo_Lav_Click(int indice);
    void Leggi_Tutte_Le_Tabelle_Su_Q(int indice);
    void Cod_Ori_Click(int linea);
    void selezioneOperazione(const RigaCodici& riga);
    void Cod_Su_Des_GotFocus(int indice);
    void Cod_Su_Des_LostFocus(int indice);
    void lasciaOperazione();
    void Cod_Ca_Col_LostFocus();
    void f6CodSuDes(int indice);
    void f6CodCaCol();
    QString Vis_F6(qint16 tabella);
    void Verifica_Caus_Collegata(const QString& cella);
    void Cmd_Salva_Click();
    void Ok_Stampa_Click();
    void Sep_Campo_LostFocus();
    void messaggio(const QString& testo);
    // Empties the field after a message and gives it the focus back.
    void rifiuta(QLineEdit* campo, const QString& testo);
    ContestoHost host() const { return contestoHost(contesto_); }

    ContestoFinestra contesto_;
    StatoSuite& stato_;
    ApriLista apriLista_;
    bool olio_ = false;
    bool daFinestra_ = false;
    FiltriListaHost filtri_;
    std::optional<PannelloStampaCodici> stampa_;

    QChar Tp_;
    int Ind_Tabella_ = 0;
    int Punt_Riga_ = 0;
    QString ParClib1_;
    TipiDocScarico Tipi_Doc_Scarico_;
    bool Fl_Caricamento_ = true;
    bool ricostruendo_ = false;

    ModelloCodici* modello_ = nullptr;
    std::array<QRadioButton*, TabelleCollegamento::kNumero> tipoLav_{};
    QButtonGroup* gruppoTipoLav_ = nullptr;
    QListView* codOri_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* codSuOri_ = nullptr;
    std::array<QLineEdit*, 5> codSuDes_{};
    QLabel* label2_ = nullptr;
    std::array<QLabel*, 3> desOpz_{};
    QPushButton* cmdSalva_ = nullptr;
    QLabel* labCaCol_ = nullptr;
    QLineEdit* codCaCol_ = nullptr;
    qint16 In_Caricamento_ = 0; // raised while the printer settings are open
    DirezioneStampa* direzione_ = nullptr;
    QPushButton* okStampa_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QLabel* pannello_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
