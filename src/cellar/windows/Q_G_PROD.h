#pragma once

// "Gestione Operazioni di Cantina": one cellar operation of wine ("00") or, in any other work
// mode of its opening record, of olives and oil. The sector is fixed when the window opens;
// every handler works in it, whatever the menu does afterwards.
//
//   registra("Q_G_PROD", [](const ContestoFinestra& c) { return new Q_G_PROD(c); });

#include "cellar/layouts/LayoutControlli.h"
#include "cellar/validation/DatiOperazioneCantina.h"
#include "cellar/validation/SettoreCantina.h"
#include "cellar/windows/ContenitoriCantina.h"
#include "cellar/windows/ControlliQ_G_PROD.h"
#include "cellar/windows/ModelliContenitori.h"
#include "cellar/windows/ParRegPro.h"
#include "cellar/windows/RicercheCantina.h"
#include "cellar/windows/StatoQ_G_PROD.h"
#include "core/ContestoFinestra.h"
#include "core/RegoleUscita.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"
#include "suitedb/ContestoSuite.h"

#include <QWidget>

inline const QString kFinestraQ_G_PROD = QStringLiteral("Q_G_PROD");
inline const QString kManualeQ_G_PROD = QStringLiteral("Q_G_PROD.pdf");

class Q_G_PROD final : public QWidget {
    Q_OBJECT
public:
    explicit Q_G_PROD(const ContestoFinestra& contesto, ApriLista apriLista = {},
                      QWidget* parent = nullptr);

    const StatoQ_G_PROD& stato() const { return stato_; }
    // The checks every operation passes before its posting: shows their messages, moves the
    // focus and returns 1 when they stop the operation.
    qint16 Cmd_Ok_Comuni();
    // False when the opening could not complete: the window closes itself.
    bool aperta() const { return aperta_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Form_Load();
    void impostaSettoreControlli();
    bool leggiParametriVino();
    bool Carica_Parametri();
    void Carica_Lista_Parametri(qint16 flag = 0);
    void caricaListaOlio(qint16 flag);
    void Cmd_Par_Click();
    void Help_Click();
    // Ends an opening that cannot go on: the message, then only this window closes.
    void chiudiPerErrore(const QString& messaggio);
    void messaggio(const QString& testo);

    // Events (Q_G_PRODEventi.cpp).
    void collegaEventi();
    void entrata(QWidget* campo);
    void tastoF6(QWidget* campo);
    void clic(QWidget* etichetta);
    void sceltaArticolo(qint16 frame);
    EsitoRegola uscitaCliForFinestra(qint16 indice);
    // The party lookup kind of the document type (a failed read shown).
    qint16 tipoListaCliFor() const;
    EsitoRegola uscitaDeposito();
    void depositoConfermato(const QString& deposito);
    EsitoRegola uscitaTipoDocumento();
    EsitoRegola uscitaArticolo(qint16 frame);
    EsitoRegola uscitaTipoImpresa();
    EsitoRegola uscitaTipoAnnotazione();
    bool mostraArticolo(qint16 frame, const QString& codice);
    // The frame laid out for its article: lot flags, lot boxes, notes, oil vessels.
    void layoutArticolo(qint16 frame, const QString& codice);
    // Oil sector, after the layout: proposed unload quantity, DOP/IGP frame, vessels of olives.
    void articoloOlio(qint16 frame, const QString& codice);
    void Personalizza_Form(const QString& desOp);
    void Pulisci_Campi_Operazione();
    void applica(const LayoutControlli& layout);
    SettoreCantina settore() const;
    MostraLista mostraLista();
    FinestraPerRicerche perRicerche() const;
    FinestraPerArticoli perArticoli() const;
    RighePrezzi righePrezzi();

    // Vessel slots (Q_G_PRODContenitori.cpp).
    void collegaContenitori();
    FinestraPerContenitori perContenitori() const;
    void Leggi_Lista_Contenitori();
    // muto: the gauge's warnings are not shown (the refresh after a posting).
    void Lista_Rec_Click(qint16 slot, bool muto = false);
    EsitoRegola uscitaListaRec(qint16 slot);
    void List_Mov_Click(qint16 slot, int riga);
    void List_Mov_DblClick(qint16 slot);
    void Click_Su_Contenitore(qint16 slot);
    // Draws the slot's fill for its base and a change; the message is shown unless muto.
    void Visualizza_Botte(qint16 slot, double variazione, bool muto = false);
    void svuotaSlot(qint16 slot);

    // Quantities (Q_G_PRODQuantita.cpp).
    void collegaQuantita();
    Lettura<QVariant> esistenza(qint16 frame) const;
    void entrataQta(qint16 frame);
    EsitoRegola uscitaQta(qint16 frame);
    void Lb_Um_Click(qint16 frame);

    // "&Genera Movimenti" (Q_G_PRODSalva.cpp).
    void Cmd_Salva_Click();
    DatiOperazioneCantina datiOperazione() const;
    // Shows what a check wrote back into the operation.
    void mostraCorrezioni(const DatiOperazioneCantina& op);
    void vaiA(const QString& nomeControllo);

    // Number, lot, note and time boxes (Q_G_PRODNumeri.cpp).
    void collegaNumeri();
    EsitoRegola uscitaNumero(qint16 indice);
    void tastoF8(qint16 indice);
    QString Vis_F6(qint16 tipo, const QString& codice, qint16 vis);

    ContestoHost host() const { return contestoHost(contesto_); }
    ContestoSuite suite() const { return contestoSuite(host()); }
    // The operations record read into the state, a failure shown at once: its Esito.
    qint16 leggiOperazioni();

    ContestoFinestra contesto_;
    StatoQ_G_PROD stato_;
    ApriLista apriLista_;
    ControlliQ_G_PROD c_;
    RegoleUscita regole_;
    std::array<ModelloContenitori, 3> contenitori_;
    std::array<ModelloListaMovimenti, 3> movimenti_;
    bool aperta_ = true;
    // The link window of the oil operations opens at most once per opening.
    bool collegamentoMostrato_ = false;
    // The document number as the user last typed it ("" none): any other is a proposal.
    QString numeroDigitato_;
};
