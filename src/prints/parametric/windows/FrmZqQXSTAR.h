#pragma once

// "Stampe Parametriche da Articoli e Movimenti di Magazzino": the user chooses one of the
// company's print definitions of family "0", restricts articles and movements, chooses a
// special operation and where the print goes. The window opens the options window and the
// definition editor, and changes the company.

#include "core/DirezioneStampa.h"
#include "core/FinestraCaricata.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"
#include "prints/CampiArticoliStampe.h"
#include "prints/parametric/state/StatoStampeParametriche.h"
#include "prints/parametric/windows/SelezioneStampa.h"
#include "suitedb/ParametriStampeArticoli.h"

#include <QString>
#include <QStringList>

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kFinestraFrmZqQXSTAR = QStringLiteral("FrmZqQXSTAR");

class FrmZqQXSTAR final : public FinestraCaricata {
    Q_OBJECT
public:
    // apriLista: the lookup lists (List_Rec when empty).
    explicit FrmZqQXSTAR(const ContestoFinestra& contesto, ApriLista apriLista = {},
                         QWidget* parent = nullptr);

    const StampeParametriche::StatoFrmZqQXSTAR& stato() const { return stato_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    QGroupBox* costruisciScelta();
    QGroupBox* costruisciArticoli();
    void costruisciCodiciArticolo(QGridLayout& g);
    void costruisciIntervalloArticoli(QGridLayout& g);
    QGroupBox* costruisciAltreSelezioni();
    QGroupBox* costruisciEsercizio();
    QGroupBox* costruisciOperazioni();
    QGroupBox* costruisciMovimenti();
    QGroupBox* costruisciRiferimenti();
    QGroupBox* costruisciDataStampa();
    void collegaLookup();
    void collegaRegoleArticoli();
    void collegaRegoleMovimenti();
    void collegaRegoleComandi();

    void Form_Load() override;
    void leggiRecord007();
    // False when the family still has no definition after the options: the window closes.
    bool Leggi_Lista_STAMPE();
    void applicaRecord007();
    void Attiva_Stampa_Scelta();
    void Stampa_Sel_Click();

    // The controls the selection rules touch, read from the window and written back.
    StampeParametriche::SelezioniStampa leggiSelezioni() const;
    void applicaSelezioni(const StampeParametriche::SelezioniStampa& s);
    // Runs a rule of the selections on what the window shows.
    template <typename Regola> void cambiaSelezioni(Regola regola) {
        StampeParametriche::SelezioniStampa s = leggiSelezioni();
        regola(s);
        applicaSelezioni(s);
    }

    void For_Excel_Click(bool spuntata);
    void dstampa_Click(int indice);
    void Att_F_Spe_Click(bool spuntata);
    void Cmd_Par_Click();
    void Crea_Stampa_Click();
    void Cmd_Sce_Azi_Click();
    // The run of the chosen definition over what the window shows.
    void CmdOK_Click();
    bool mostraPar_STAR();
    // The lookup list of a kind with an empty filter: the code of the chosen line, "" when
    // cancelled.
    QString Vis_F6(qint16 tipo);
    void etichettaCliccata(QObject* etichetta);

    EsitoRegola uscitaGruppo();
    EsitoRegola uscitaSottogruppo();
    EsitoRegola uscitaFornitore();
    EsitoRegola uscitaCatVino();
    EsitoRegola uscitaCatOlio();
    EsitoRegola uscitaArticolo(int indice);
    EsitoRegola uscitaCondizione();
    EsitoRegola uscitaAnno();
    EsitoRegola uscitaDataIniziale();
    EsitoRegola uscitaDataFinale();
    EsitoRegola uscitaAnagrafica(QLineEdit* codice, QLineEdit* nome, bool cliFor);
    EsitoRegola uscitaNazioneGruppo(int indice);
    void f6Anagrafica(QLineEdit* codice, QLineEdit* nome, bool cliFor);
    void f6NazioneGruppo(int indice);
    qint16 listaCliFor() const;
    qint16 listaGruppiCliFor() const;
    ContestoHost host() const { return contestoHost(contesto_); }
    CampiGruppoMerce campiGruppoMerce() const { return {gruppo_, dGruppo_, sGruppo_, dSgruppo_}; }

    StampeParametriche::StatoFrmZqQXSTAR stato_;
    // The enabled states the selection rules keep (their values are read from the controls).
    StampeParametriche::SelezioniStampa aperture_;
    ApriLista apriLista_;
    QLabel* pannello_;
    DirezioneStampa direzione_;
    // Record "007" as last read: an empty one while the record is missing.
    ParametriStampeArticoli opzioni_;

    QComboBox* stampaSel_ = nullptr;
    QGroupBox* frmSelezioni_ = nullptr;
    QLineEdit* gruppo_ = nullptr;
    QLineEdit* sGruppo_ = nullptr;
    QLabel* dGruppo_ = nullptr;
    QLabel* dSgruppo_ = nullptr;
    QCheckBox* gruppoEscluso_ = nullptr;
    QLineEdit* fornitore_ = nullptr;
    QLabel* dFornitore_ = nullptr;
    QLineEdit* catVino_ = nullptr;
    QLabel* dCatVino_ = nullptr;
    QLabel* lbCatVino_ = nullptr;
    QLineEdit* catOlio_ = nullptr;
    QLabel* dCatOlio_ = nullptr;
    QLabel* lbOriOlio_ = nullptr;
    QCheckBox* soloArtConCatVino_ = nullptr;
    QCheckBox* soloArtConOrigine_ = nullptr;
    QLineEdit* dimPezzatura_ = nullptr;
    QCheckBox* formatoEscluso_ = nullptr;
    std::array<QLineEdit*, 5> nRec_{};
    std::array<QLabel*, 2> lbCod_{};
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label7_ = nullptr;
    QCheckBox* listinoEscluso_ = nullptr;
    QLineEdit* selSuCodArt_ = nullptr;

    QCheckBox* stArtObso_ = nullptr;
    QCheckBox* escludiArtEs0_ = nullptr;
    QCheckBox* stQtaPezzatura_ = nullptr;
    QCheckBox* stAScelta_ = nullptr;
    QCheckBox* ordXDesc_ = nullptr;
    QCheckBox* soloArtConFormato_ = nullptr;

    QGroupBox* altreSel1_ = nullptr;
    QLineEdit* annoSel_ = nullptr;
    QComboBox* depositoSel_ = nullptr;
    QCheckBox* okEsPre_ = nullptr;
    QCheckBox* saldiDaMov_ = nullptr;
    QCheckBox* attFSpe_ = nullptr;
    QComboBox* lavSel_ = nullptr;

    QGroupBox* altreSel2_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    QLineEdit* serieDoc_ = nullptr;
    QLineEdit* statoDoc_ = nullptr;
    QCheckBox* ancheVal0_ = nullptr;
    QCheckBox* soloValMerceNegativa_ = nullptr;
    QCheckBox* stampaMovMag_ = nullptr;

    QGroupBox* altreSel3_ = nullptr;
    QCheckBox* soloCliFor_ = nullptr;
    QLineEdit* tpCF_ = nullptr;
    QLineEdit* codiceCF_ = nullptr;
    QLineEdit* raSoc_ = nullptr;
    std::array<QLineEdit*, 2> codiceNaGr_{};
    std::array<QCheckBox*, 2> naGrEsclusa_{};
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QCheckBox* soloAgente_ = nullptr;
    QLineEdit* tpAg_ = nullptr;
    QLineEdit* codiceAg_ = nullptr;
    QLineEdit* raSocAg_ = nullptr;
    QCheckBox* soloDoc_ = nullptr;
    QComboBox* docSel_ = nullptr;
    QCheckBox* soloOmaggi_ = nullptr;
    QComboBox* omaggiSel_ = nullptr;

    CampoData* dtStampa_ = nullptr;
    QCheckBox* forExcel_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
