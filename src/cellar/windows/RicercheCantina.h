#pragma once

// The F6 lookups of the cellar operation window, apart from the widget.
//
// Usage: fill a FinestraPerRicerche from the window, then
//     const QString codice = Vis_F6(tipo, box->text(), slot, finestra, mostra, righePrezzi);
// where `mostra` shows List_Rec modally (with the window's loading guard around it) and gives
// back the chosen line or "". The article lookup is Vis_F6_Articolo with a FinestraPerArticoli;
// the price lines of kind 99 come from leggiVociPrezzi and righePrezzi (wrapped as
// `righePrezzi`, which shows the failures of the reads first).
// domandaVis_F6 / rispostaVis_F6 and filtroArticoli / articoloDaLinea are the two halves of
// each lookup, for callers that show the list themselves.

#include "cellar/validation/SettoreCantina.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "lookup/RichiestaLista.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// List kinds the window asks for.
namespace ListeCantina {
inline constexpr qint16 kClienti = -4;
inline constexpr qint16 kFornitori = 4;
inline constexpr qint16 kTipiDocumentoAmmessi = 17;
inline constexpr qint16 kDepositi = 18;
inline constexpr qint16 kArticoli = 19;
inline constexpr qint16 kPartite = 21;
inline constexpr qint16 kCodiciOlio = 27;
inline constexpr qint16 kLotti = 28;
inline constexpr qint16 kPrezzi = 99;
} // namespace ListeCantina

// Shows the lookup list modally for a request: the chosen line, or "" when cancelled.
using MostraLista = std::function<QString(const RichiestaLista&)>;

// What Vis_F6 reads of the window.
struct FinestraPerRicerche {
    SettoreCantina settore = SettoreCantina::Vino;
    std::array<QString, 3> Cod_Art{};      // text of the article boxes
    QString Cod_Dep;                       // text of the depot box
    std::array<qint16, 3> Obbligo_Lotto{}; // 1: the frame asks for a lot
    bool inizioSpuntato = false;           // Ciclo_Inv(0) "Inizio"
    bool ripresaSpuntata = false;          // Ciclo_Inv(2) "Ripresa"
    QString Lista_Op_Escluse;              // oil codes never offered, slots of three
    QString Lista_Op_Ammesse;              // oil codes offered, slots of three
    QString Cod_Rec_Corrente;              // the window's own parameter record, "011" or "010"
    VettoreParametri Vettore_Parametri{};  // that record as the window holds it
};

// The operation lookup of the sector: 17 wine, 27 oil.
qint16 tipoListaOperazioni(SettoreCantina settore);

// The price lines of an article frame (kind 99), built when the list is asked for.
using RighePrezzi = std::function<QString(qint16 vis)>;

// The request of Vis_F6 and the code as it stands when the list opens (customers and
// suppliers: a code beginning with a digit is padded with zeros to six characters). Kind 99
// of a frame without an article, and the kinds that take no filter, ask with an empty one.
struct DomandaVis_F6 {
    RichiestaLista richiesta;
    QString codice;
};
DomandaVis_F6 domandaVis_F6(qint16 tipo, const QString& codice, qint16 vis,
                            const FinestraPerRicerche& finestra,
                            const RighePrezzi& righePrezzi = {});

// The code of the chosen line: "" when cancelled; kind 27 the first three characters, the
// other kinds the text before the first "|", trimmed; a line without "|" leaves the code.
QString rispostaVis_F6(qint16 tipo, const QString& linea, const QString& codice);

// The whole lookup: request, list, reply.
QString Vis_F6(qint16 tipo, const QString& codice, qint16 vis, const FinestraPerRicerche& finestra,
               const MostraLista& mostra, const RighePrezzi& righePrezzi = {});

// "Tipo Op." clicked: the reset of the operation first, then the operation lookup of the
// sector. The reply, "" when cancelled, is the new text of Cod_Doc.
QString Label1_Click(const FinestraPerRicerche& finestra, const std::function<void()>& azzera,
                     const MostraLista& mostra);

// "Numero Lotto" of a frame opens the lots only for an article that asks for a lot and is
// managed by lots, and only while the caption is enabled.
bool Lb_Lotto_Apre(const QString& Cod_Art, qint16 Obbligo_Lotto, qint16 Gest_Lotti,
                   bool etichettaAbilitata);

// --- Article lookup (kind 19) ---

// What the article lookup reads of the window.
struct FinestraPerArticoli {
    SettoreCantina settore = SettoreCantina::Vino;
    qint16 Ind_Operazione = -1;          // wine: the confirmed operation
    std::array<QString, 5> Gruppi_Merce; // goods group (0) and subgroups (1-4)
    QString Op_Olio_Corrente;            // oil: code 1-3, sign 4-5, product letter 6
    QString Cod_Doc;                     // the document type box
};

// The filter of the article list of a frame. Wine: the box's text when it holds one, else
// "@", the goods group and the subgroups the operation admits for the frame, three characters
// each. Oil: the box's text is not used; "@", the group and the subgroups of the operation's
// sign and product letter (none for a document type beginning with "Z").
QString filtroArticoli(const FinestraPerArticoli& finestra, qint16 frame,
                       const QString& testoArticolo);

struct ArticoloScelto {
    QString Cod_Art;
    QString Des_Art;
};
// A chosen line "code | description": the code without the blank before "|", trimmed, and
// the description from the second character after "|", trimmed. nullopt for "" (cancelled)
// and for a line without "|".
std::optional<ArticoloScelto> articoloDaLinea(const QString& linea);

// The article lookup of a frame; nullopt when nothing was chosen (the frame is left alone).
std::optional<ArticoloScelto> Vis_F6_Articolo(const FinestraPerArticoli& finestra, qint16 frame,
                                              const QString& testoArticolo,
                                              const MostraLista& mostra);

// --- Price lines (kind 99) ---

// What the five price lines show. A value that was not found is "" (blanks before its label).
struct VociPrezzi {
    std::optional<QString> prezzoListino; // the party's price list has a price for the article
    QString codiceListino;
    QString costoStandard;
    QString ultimoCostoAcquisto;
    QString ultimoPrezzoVendita;
    QString lineaVaso;          // the chosen line of the slot's vessel list ("" none)
    QString didascaliaCapacita; // the caption of the slot's Capacita label
    // The failed reads in order, for the window to show.
    std::vector<Fallimento> fallimenti;
};

// One line of 40 characters: the value right-aligned in 7 (cut to its last 7), then the label
// left-aligned in 33.
QString rigaPrezzo(const QString& valore, const QString& etichetta);
// The lines, one after the other: price list (when it has one), standard cost, last purchase
// cost, last sale price, and the vessel's lot cost when its line carries one at 40-46.
QString righePrezzi(const VociPrezzi& voci);

// Leggi_MG_CONART without its context: selector 2 the last purchase cost, 1 the last sale
// price; found only for a row whose column is not Null; a failure comes back unreported.
using LeggiUltimoValore =
    std::function<Lettura<QVariant>(qint16 selettore, const QString& attivita, int anno,
                                    const QString& deposito, const QString& articolo)>;

// The values of a frame's price lines, as the window holds them.
struct ArticoloPerPrezzi {
    QString Cod_Art;
    QString Cli_For;      // Cli_For(0)
    QString Tipo_Cli_For; // "C", "F" or ""
    QString Cod_Dep;
    QString DT_0;         // registration date "dd/mm/yyyy"; its last four characters: the year
    QString Cod_Attivita; // "01"
    QString lineaVaso;
    QString didascaliaCapacita;
};
// A value that could not be read is "", its failure kept in fallimenti; the text handed to the
// list is righePrezzi of them.
VociPrezzi leggiVociPrezzi(const ContestoHost& contesto, const ArticoloPerPrezzi& articolo,
                           const LeggiUltimoValore& ultimoValore);
