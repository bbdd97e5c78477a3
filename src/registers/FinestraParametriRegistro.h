#pragma once

// The frame the register parameter windows stand on: the window's loading flag and leaving
// rules, the lookup lists of its code boxes, a load that may fail (the window then closes as it
// is shown and stores nothing), the store at the close of a loaded window, the boxes and option
// boxes of a record and "&Ok". A parameter window is its own boxes, rules and record on it:
//
//   Par_Xxx::Par_Xxx(const ContestoFinestra& contesto, ApriLista apriLista, QWidget* parent)
//       : FinestraParametriRegistro(contesto, {.nome = kFinestraPar_Xxx, .titolo = ...},
//                                   std::move(apriLista), parent) {
//       costruisciECarica();
//   }
//   void Par_Xxx::Form_Load() { ...read the record; caricata_ = false when it cannot be had... }
//   bool Par_Xxx::salvaAllaChiusura() { ...store the record...; return true; }

#include "core/FinestraCaricata.h"
#include "lookup/TastoF6.h"

#include <QString>

#include <functional>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// A check box of the options of a register's parameter window: the option it sets, its object
// name, caption and tooltip.
struct OpzioneParametriRegistro {
    int posizione;
    const char* nome;
    const char* didascalia;
    const char* suggerimento;
};

// caricata() is false when the record could not be read or made: the window closes as it is
// shown, storing nothing.
class FinestraParametriRegistro : public FinestraCaricata {
    Q_OBJECT
protected:
    // apriLista: the lookup lists of the code boxes (List_Rec when empty).
    FinestraParametriRegistro(const ContestoFinestra& contesto, const Definizione& definizione,
                              ApriLista apriLista, QWidget* parent);

    // What a close of the loaded window stores; false keeps the window open (the window told
    // why). Asked at each close until one stores.
    virtual bool salvaAllaChiusura() { return true; }
    // "&Ok": the window closes.
    virtual void CmdOK_Click() { close(); }

    void closeEvent(QCloseEvent* evento) override;

    // A box of the record: yellow while it has the focus (its text trimmed on entering and on
    // leaving when taglia), the keys of a TipoCampo.
    static QLineEdit* casellaParametro(const QString& nome, int lunghezza, qint16 tipo, bool taglia,
                                       const QString& suggerimento = QString());
    // F6 on a code box opens the list of tipoLista; a chosen line goes to scelta.
    TastoF6* elencoF6(QLineEdit* campo, qint16 tipoLista,
                      std::function<void(const QString&)> scelta, TastoF6::Completa completa = {});
    static QCheckBox* casellaOpzione(const OpzioneParametriRegistro& opzione);
    // Cod_Doc_<indice>, a document type: F6 lists the types, and a chosen line puts its code in
    // the box and its description in descrizione, then poi runs.
    QLineEdit* codiceTipoDocumento(int indice, int lunghezza, bool taglia,
                                   const QString& suggerimento, QLabel* descrizione,
                                   std::function<void()> poi = {});
    // Des_Doc_<indice>, with room for caratteri characters (0: as wide as its text).
    static QLabel* descrizioneTipoDocumento(int indice, int caratteri = 0);
    // The description of the document type the box holds, read from the host: false when the
    // box is empty, when the type does not exist (box and description emptied) or when it
    // cannot be read (both left as they are).
    bool leggiTipoDocumento(QLineEdit& codice, QLabel& descrizione) const;
    // Two options of which at most one is ticked: ticking one clears the other.
    static void opzioniAlternative(QCheckBox* prima, QCheckBox* seconda);
    // "&Ok" (CmdOK), which runs CmdOK_Click.
    QPushButton* pulsanteOk(const QString& suggerimento = QString());

    ApriLista apriLista_;

private:
    bool salvata_ = false;
};
