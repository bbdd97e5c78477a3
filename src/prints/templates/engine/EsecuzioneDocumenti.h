#pragma once

// The document runs of the template print window and the run of its "&Ok": the checks of the
// family, the activation of the chosen print, the output device of a text template, the run
// of the family, the empty-run message, the device closed and the document state cleared.
//
// A run of a family (the merge engine provides them):
//
//   EsitoEsecuzione Esamina_MG_ARTBASE(ContestoEsecuzione& c); // Salta::Fatta, or Fermata
//   EsecuzioniDocumenti esecuzioni{.articoli = Esamina_MG_ARTBASE, ...};

#include "hostdb/ContestoHost.h"
#include "prints/templates/state/StatoFrmZqQXSTDO.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class ApriFinestre;
class QWidget;
struct StatoSuite;

namespace StampeDocumenti {

// What a run reads of the window's controls, and the ones it writes back (the parcel number
// of Collo_Ini, the party code of Codice, Input_Var_Lib, the article filter of Sel_Su_Cod_Art),
// which the window shows after the run.
struct SelezioniDocumenti {
    // Articles.
    QString Sel_Su_Cod_Art;
    QString Gruppo;
    QString S_Gruppo;
    QString Fornitore;
    QString Cat_Produz;
    QString Grado_Alcol;
    QString Dim_Pezzatura;
    // Parties.
    QString Codice;
    QString P_Iva;
    QString Ra_Soc;
    // Documents.
    QString Deposito_Sel; // the chosen entry
    QString Attivita;
    QString Anno_Sel;
    QString Doc_Sel; // the chosen entry
    QString Num_Doc;
    QString Alfa_Doc;
    QString Collo_Ini;
    QString TData;
    QString TDataF;
    // The print.
    QString Stampa_Sel; // the chosen entry, "" when none
    QString Dt_Stampa;
    bool St_a_Scelta = false;
    bool Salva_File = false;
    bool Input_Var_Lib = false;
    int dstampa = 0; // 0 printer, 1 viewer, 2 text file, -1 none
    QString titolo;  // the window's caption, the title of its messages
};

// Results of a run.
namespace Salta {
inline constexpr qint16 Fatta = 0;
inline constexpr qint16 MovimentoNonLetto = 1; // the movement or its rows could not be read
inline constexpr qint16 Fermata = 2;           // the merge stopped the run
} // namespace Salta

// What a run of a family hands back once it has shown its messages: how it ended, one of
// Salta. Past a run the merge did not stop, "&Ok" goes on to the empty-run message.
struct EsitoEsecuzione {
    qint16 salta = Salta::Fatta;

    EsitoEsecuzione(qint16 s = Salta::Fatta) : salta(s) {} // a Salta reads as the result
    operator qint16() const { return salta; }
    bool fermata() const { return salta == Salta::Fermata; }
};

// What a run works with, for its whole length.
struct ContestoEsecuzione {
    StatoSuite& suite;
    ContestoHost host;
    StatoFrmZqQXSTDO& stato;
    SelezioniDocumenti& selezioni;
    // Writes the window's status panel.
    std::function<void(const QString& testo)> pannello;
    // The window opener and the print window, over which the free-variable dialog opens
    // (chiediInput_Va(c.finestre, richiesta, c.padre)).
    ApriFinestre& finestre;
    QWidget* padre = nullptr;
};

// A run of one family.
using EsecuzioneDocumenti = std::function<EsitoEsecuzione(ContestoEsecuzione& c)>;

// The runs of the three families; an empty one: the family cannot print yet.
struct EsecuzioniDocumenti {
    EsecuzioneDocumenti articoli;    // "1" Esamina_MG_ARTBASE
    EsecuzioneDocumenti anagrafiche; // "2" Esamina_CA_ANAGRAFICHE
    EsecuzioneDocumenti movimenti;   // "3" Esamina_MG_MOVMAGR

    // The run of a work mode; an empty one for any other.
    EsecuzioneDocumenti di(const QString& tipoLavoro) const;
};

// The runs the suite has, which the print window is made with.
EsecuzioniDocumenti esecuzioniDocumenti();

// The proposed name of a text file: "Stampa_da_Articoli_" and the print date as yyyymmdd.
QString nomeFileDocumenti(const QString& dtStampa);
// The name of a print on the printer, after the print itself: the print's name, then the party
// code (parties) or the document type, number and series (documents), joined by "_", with
// ".txt" ("DDT CLIENTE_021_2.txt"); the PDF printer adds the day.
QString nomeStampaDocumenti(const QString& tipoLavoro, const SelezioniDocumenti& s);

// What "&Ok" left the window to do.
struct EsitoCmdOK {
    // The control that takes the focus ("" leaves it).
    QString fuoco;
    // The activation set the template kind: the frames follow it.
    bool tipoImpostato = false;
    // Past the checks and the device, the run took place: the window shows the selections the
    // run wrote back and empties Num_Doc, Alfa_Doc and its status panel.
    bool eseguita = false;
};

// The run of "&Ok" with the run of the window's family: the run is not called when a check
// fails or the device of a text template cannot be opened; the messages are the window's
// (information icon, its caption as title).
EsitoCmdOK CmdOK_Click(ContestoEsecuzione& c, const EsecuzioneDocumenti& esecuzione);

} // namespace StampeDocumenti
