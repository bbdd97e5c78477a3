#pragma once

// "Stampa Documenti da": documents merged from text or RTF templates for the articles (work
// mode "1"), the common master records ("2") or the rows of one stock document ("3"). The user
// chooses a print of the family, fills the selections of the family and the output, and runs
// it; the print can be linked to a document type, so that the window proposes it for that
// type, also when another window hands a posted document in.

#include "core/DirezioneStampa.h"
#include "core/FinestraCaricata.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"
#include "prints/CampiArticoliStampe.h"
#include "prints/templates/engine/EsecuzioneDocumenti.h"
#include "prints/templates/readers/LettureFrmZqQXSTDO.h"
#include "prints/templates/state/StatoFrmZqQXSTDO.h"
#include "suitedb/ParametriStampaDocumenti.h"

#include <QString>

#include <array>

class CampoData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kFinestraFrmZqQXSTDO = QStringLiteral("FrmZqQXSTDO");

class FrmZqQXSTDO final : public FinestraCaricata {
    Q_OBJECT
public:
    // esecuzioni: the runs of the families ("&Ok" is closed for a family without one);
    // apriLista: the lookup lists (List_Rec when empty).
    explicit FrmZqQXSTDO(
        const ContestoFinestra& contesto,
        StampeDocumenti::EsecuzioniDocumenti esecuzioni = StampeDocumenti::esecuzioniDocumenti(),
        ApriLista apriLista = {}, QWidget* parent = nullptr);

    const StampeDocumenti::StatoFrmZqQXSTDO& stato() const { return stato_; }
    // Record "008" as the window applied it.
    const ParametriStampaDocumenti& record008() const { return record008_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci() override;
    QGroupBox* costruisciScelta();
    QGroupBox* costruisciArticoli();
    QGroupBox* costruisciAnagrafiche();
    QGroupBox* costruisciDocumenti();
    QGroupBox* costruisciAltreSelezioni();
    QGroupBox* costruisciDataStampa();
    QWidget* costruisciComandi();
    void collegaLookup();
    void collegaRegole();

    void Form_Load() override;
    void Leggi_Prametri_Q_Lutem();
    // Record "008" read; dallAvvio: a record missing or never filled in is created and
    // Par_Sta2 shown, once.
    void leggiRecord008(bool dallAvvio);
    void Assegna_Parametri_Stampa_Q_Lutem();
    void caricaDocumenti();
    void Leggi_Lista_MG_TIPODOC(const QString& tipo);
    void Leggi_Lista_STAMPE();
    // False when the family still has no print: the window closes.
    bool Associa_Stampa_Predefinita();
    void Crea_Varia_Stampa();
    void Attiva_Stampa_Scelta();
    void mostraTipoModello(bool rtf);
    void Azzera_Dati_Documento();
    // The print linked to a document type ("" when none).
    QString stampaAssociata(const QString& tipo);

    void Stampa_Sel_Click();
    void Crea_Stampa_Click();
    void Associa_Stampa_Click();
    void Cmd_Par_Click();
    void CmdOK_Click();
    void mostraPar_Sta2();
    StampeDocumenti::SelezioniDocumenti leggiSelezioni() const;

    // Lookups.
    void f6Anagrafica(QLineEdit* campo, qint16 tipo);
    void Scegli_Documento();
    void riempiAnagrafica(const StampeDocumenti::Anagrafica& a, bool chiudiNome);

    // Leaving rules.
    EsitoRegola uscitaGruppo();
    EsitoRegola uscitaSottogruppo();
    EsitoRegola uscitaFornitore();
    EsitoRegola uscitaCatProduz();
    EsitoRegola uscitaAnagrafica(QLineEdit* campo, qint16 tipo, const QString& messaggio);
    EsitoRegola uscitaRaSoc();
    EsitoRegola uscitaAlfaDoc();
    EsitoRegola uscitaAnno();
    EsitoRegola uscitaDataIniziale();
    EsitoRegola uscitaDataFinale();
    EsitoRegola uscitaDocSel();
    // The date box rewritten and its date as yyyymmdd into aaaammgg ("" for no date); a text
    // that is no calendar date beeps and keeps the focus.
    EsitoRegola uscitaData(CampoData& campo, QString& aaaammgg);

    ContestoHost host() const { return contestoHost(contesto_); }
    CampiGruppoMerce campiGruppoMerce() const { return {gruppo_, dGruppo_, sGruppo_, dSgruppo_}; }
    void avviso(const QString& testo);

    StampeDocumenti::StatoFrmZqQXSTDO stato_;
    StampeDocumenti::EsecuzioniDocumenti esecuzioni_;
    ApriLista apriLista_;
    QLabel* pannello_;
    DirezioneStampa direzione_;
    ParametriStampaDocumenti record008_;
    bool record008Esiste_ = false;
    QString suffissoTitolo_;
    int stampeInLista_ = 0;

    QGroupBox* frmScSt_ = nullptr;
    std::array<QLabel*, 12> deposito_{};
    QComboBox* stampaSel_ = nullptr;
    QComboBox* docSel_ = nullptr;
    QPushButton* associaStampa_ = nullptr;

    QGroupBox* selDaArticoli_ = nullptr;
    QLineEdit* selSuCodArt_ = nullptr;
    QLineEdit* gruppo_ = nullptr;
    QLineEdit* sGruppo_ = nullptr;
    QLabel* dGruppo_ = nullptr;
    QLabel* dSgruppo_ = nullptr;
    QLineEdit* fornitore_ = nullptr;
    QLabel* dFornitore_ = nullptr;
    QLineEdit* catProduz_ = nullptr;
    QLabel* dCatProduz_ = nullptr;
    QLineEdit* dimPezzatura_ = nullptr;
    QLineEdit* gradoAlcol_ = nullptr;

    QGroupBox* selDaAna_ = nullptr;
    QLineEdit* codice_ = nullptr;
    QLineEdit* pIva_ = nullptr;
    QLineEdit* raSoc_ = nullptr;

    QGroupBox* selDaDocumenti_ = nullptr;
    QComboBox* depositoSel_ = nullptr;
    QLineEdit* annoSel_ = nullptr;
    QLineEdit* attivita_ = nullptr;
    QLineEdit* numDoc_ = nullptr;
    QLineEdit* alfaDoc_ = nullptr;
    CampoData* tData_ = nullptr;
    CampoData* tDataF_ = nullptr;
    QLineEdit* colloIni_ = nullptr;

    QCheckBox* stAScelta_ = nullptr;
    QCheckBox* inputVarLib_ = nullptr;
    QCheckBox* salvaFile_ = nullptr;
    CampoData* dtStampa_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdPar_ = nullptr;
    QLabel* ultimaRiga_ = nullptr;
};
