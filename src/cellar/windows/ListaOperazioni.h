#pragma once

// The operations the cellar window offers, by document type: the list of the sector built
// from its parameter record, the check of a typed document type, the oil definitions written
// on the host's document types, and the seal-annotation kind.
//
//   Wine, on record "011" as read:
//     const ListaOperazioniVino l = Carica_Lista_Parametri(ParametriCantinaVino::decodifica(rec));
//   Oil, at opening (the link window at most once):
//     RichiestaListaOlio r{0, stato.Tipo_Impresa, stato.Doc_Esclusi_Upload,
//                          ParametriCantinaOlio::decodifica(stato.Record_Operazioni)};
//     ListaOperazioniOlio l = Carica_Lista_Parametri(host, r);
//     riporta(host, l.fallimenti);
//     if (l.esito == EsitoListaOlio::ServeCollegamento) {
//         /* open Tb_Ex_Fe modally */  r.collegamentoMostrato = true;
//         l = Carica_Lista_Parametri(host, r);  /* its failures shown the same way */
//     }
//     if (l.esito == EsitoListaOlio::NessunTipoDocumento) { /* l.messaggio, close */ }
//   Cod_Doc left:
//     const VerificaDocumento v = Verifica_Input_Doc(settore, stato.Lista_Parametri, codice);

#include "cellar/validation/SettoreCantina.h"
#include "hostdb/ContestoHost.h"
#include "platform/Fallimento.h"
#include "suitedb/ParametriOperazioniCantina.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// Lista_Parametri: the document type of each operation index (wine 0-26, oil from 0 on).
inline constexpr int kVociListaParametri = 151;
using ListaParametri = std::array<QString, kVociListaParametri>;

inline const QString kNessunTipoDocOlio = QStringLiteral(
    "Non Esistono i Tipi documenti predefiniti per la gestione delle Operazioni di Magazzino o "
    "il Rec.10 di <PAR_REGLUTEM> è incoerente. Impossibile proseguire");

// The kinds of oil firm (the items of Tp_Ditta) and the operation codes each admits when
// record "010" does not name its own, as 3-character cells.
struct TipoImpresa {
    const char* nome;
    const char* codiciAmmessi;
};
inline constexpr int kTipiImpresa = 8;
extern const std::array<TipoImpresa, kTipiImpresa> kTipiImpresaOlio;

// The default admitted codes of a firm type; "" outside 0-7.
QString codiciAmmessiImpresa(qint16 tipoImpresa);

// --- Wine list ------------------------------------------------------------------------------

inline const QString kTipListaVasi = QStringLiteral(
    "Un Click per eliminare il vaso dalla lista; doppio Click per svuoltare la lista");

struct ListaOperazioniVino {
    qint16 flag = 0; // 1 when at least one of the 27 operations has a document type
    ListaParametri Lista_Parametri{};
    qint16 Obbligo_Botte = 0;
    qint16 Scarico_Diba = 0;
    qint16 Attiva_Stampa_Doc = 0;
    qint16 Filtra_X_Dep = 0;
    std::array<qint16, 2> Calcola_Sfrido{}; // 0 bottling, 1 labelling
    std::array<double, 2> Perc_Sfrido{};
    std::array<QString, 2> Art_Scarico{};
    // The tip of the vessel lists List_Mov_0 to List_Mov_2 when no vessel is required; "" leaves
    // them as they are.
    QString tipListeVasi;
};

// The 27 operations of record "011" by index, and the window's copies of its options.
ListaOperazioniVino Carica_Lista_Parametri(const ParametriCantinaVino& record);

// --- Oil list -------------------------------------------------------------------------------

struct RichiestaListaOlio {
    qint16 flag = 0;                        // 1: the firm type's list, record "010" not read
    qint16 Tipo_Impresa = 0;                // 0-7
    QString Doc_Esclusi_Upload;             // document types left out of the upload, 3-char cells
    bool collegamentoMostrato = false;      // the link window has already been shown
    ParametriCantinaOlio Record_Operazioni; // record "010" as read (empty when missing)
};

enum class EsitoListaOlio {
    Pronta,              // at least one operation in the list
    ServeCollegamento,   // no admitted code has a document of its own yet: open Tb_Ex_Fe, then
                         // build again with collegamentoMostrato
    NessunTipoDocumento, // messaggio to show; the cellar window cannot go on
};

struct ListaOperazioniOlio {
    EsitoListaOlio esito = EsitoListaOlio::Pronta;
    QString messaggio;
    qint16 flag = 0; // 1 when an operation entered the list
    ListaParametri Lista_Parametri{};
    QString Lista_Op_Escluse;      // codes never offered
    QString Lista_Op_Ammesse;      // admitted codes, 3-char cells (for lookup kind 27)
    QString Tipo_Doc_Scarico_Cont; // unload document type of "+-" operations (record "013")
    // The failed reads and writes in the order they came, unreported: the list is built all
    // the same.
    std::vector<Fallimento> fallimenti;
};

// The oil operation list: the admitted codes (record "010" when activated, else the firm
// type's) that exist as document types and are not left out, in order, then the document types
// left out of the upload (but "001") that carry an oil definition. An admitted type without a
// definition receives the default one, but for a load-and-unload one when the unload type of
// record "013" could not be had. Record "013" is created empty when missing.
ListaOperazioniOlio Carica_Lista_Parametri(const ContestoHost& contesto,
                                           const RichiestaListaOlio& richiesta);

// AGGIORNA_MG_TIPODOC under this list's name: the error is left for the caller to report under
// kRoutineScriviTipoDoc.
inline const QString kRoutineScriviTipoDoc = QStringLiteral("Scrivi_MG_TIPODOC");
DbError Scrivi_MG_TIPODOC(const ContestoHost& contesto, const QString& codiceTipoDoc,
                          const QString& testo);

// --- Check of a typed document type ---------------------------------------------------------

struct VerificaDocumento {
    qint16 esito = 0;             // 0 admitted, 1 not admitted
    std::optional<qint16> indice; // the operation index when admitted
    std::optional<bool> Frm_Imb;  // enable/disable the seal-number frame; empty: unchanged
    std::optional<bool> Frm_Inv;  // the same for the ageing-period frame
};

// Wine looks among the operation indexes that open a group; oil among every non-empty entry.
VerificaDocumento Verifica_Input_Doc(SettoreCantina settore, const ListaParametri& lista,
                                     const QString& codice);

// --- Seal-annotation kind -------------------------------------------------------------------

// The items of Tp_Op; the fifth, "Nota Libera", takes no seals.
extern const QStringList kVociTp_Op;

struct EsitoTp_Op {
    QString Contr_0;                 // the chosen item's text
    bool campiAbilitati = true;      // Contr_1 to Contr_10, Tp_Vino, DT_5 and DT_6
    bool svuotaContrassegni = false; // Contr_1 to Contr_10 emptied
    QString focus;                   // control that takes the focus; "" none
};

EsitoTp_Op Tp_Op_LostFocus(int indiceScelto);
