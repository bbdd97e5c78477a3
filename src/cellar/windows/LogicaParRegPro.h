#pragma once

// What the operation parameters window ParRegPro checks, shows and saves, apart from its
// widgets. Field indexes are those of its control arrays: 0-25 the document types of the wine
// operations (the slots of record "011"), 26 the association field, 31-60 the oil codes.
//
//   const EsitoCampo esito = lasciaCausale(host, false, 1, "IMBS");
//   if (!esito.messaggio.isEmpty()) ...; campo->setText(esito.testo);

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Fallimento.h"
#include "suitedb/ParametriOperazioniCantina.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace RegoleParRegPro {

inline constexpr int kCampiTipo = ParametriCantinaVino::kSlotModificabili; // 0-25
inline constexpr int kCampoAssociazione = 26;
inline constexpr int kPrimoCampoOlio = 31;
inline constexpr int kUltimoCampoOlio = 60;
// The widths of a document type and of an oil operation code in their fields.
inline constexpr int kLarghezzaTipo = 10;
inline constexpr int kLarghezzaCodiceOlio = 3;

// What a field's MIPAAF code must be.
enum class Regola { Libera, SegnoCaricoScarico, SoloZZZZ, SoloYYYY };

// Fields 0-25: true for a load (the cause must not unload), false for an unload or a loss.
bool campoDiCarico(int campo);
Regola regolaMipaaf(int campo);
// The suggested document type of each field 0-25.
const std::array<QString, kCampiTipo>& tipiPredefiniti();
// Every oil operation code in cells of three: the list of the firm kind 0 with "T0A" and
// "T0B" at the end.
const QString& elencoCodiciOlio();

} // namespace RegoleParRegPro

// A document-type field as the window shows it.
struct CausaleMostrata {
    QString tipo;
    QString descrizione;
    QString codiceMipaaf;
};

// The type's description and MIPAAF code (Visualizza_Causali for one field); esito 1 when the
// type does not exist. A failure of a read comes back unreported; when it is the MIPAAF code's,
// the type is shown all the same (tipo set).
Lettura<CausaleMostrata> mostraCausale(const ContestoHost& contesto, const QString& tipo);

// Carica_Doc_Default: the suggested types, each shown as after loading (a missing one empty);
// trovato when at least one exists.
struct DocumentiPredefiniti {
    std::array<CausaleMostrata, RegoleParRegPro::kCampiTipo> campi;
    bool trovato = false;
    std::vector<Fallimento> fallimenti; // the failed reads in order, for the window to show
};
DocumentiPredefiniti Carica_Doc_Default(const ContestoHost& contesto);

// Verifica_Tipo_Doc: whether the type is admitted in the field; a refusal comes with the
// message to show; the failures of the reads come with it, unreported, to be shown first.
struct Verifica {
    bool ammesso = true;
    QString messaggio;
    std::vector<Fallimento> fallimenti; // in the order they came
};
Verifica Verifica_Tipo_Doc(const ContestoHost& contesto, bool olio, const QString& codice,
                           int campo);
// Verifica_Segno_Mipaaf: the MIPAAF sign against the sign of the type's warehouse cause.
Verifica Verifica_Segno_Mipaaf(const ContestoHost& contesto, const QString& tipo,
                               const QString& segnoMipaaf);

// A MIPAAF code chosen from the lookup list: its sign against the type's cause; the failure of
// reading the code comes first.
Verifica verificaSceltaMipaaf(const ContestoHost& contesto, const QString& tipo,
                              const QString& codice);

// What leaving a field gives: the message, the field's new text, and whether the field keeps
// the focus.
struct EsitoCampo {
    QString messaggio;
    QString testo;
    bool trattieniFuoco = false;
    // Causale only: the description label and the MIPAAF code beside it (nullopt: unchanged).
    std::optional<QString> descrizione;
    std::optional<QString> codiceMipaaf;
};

// Leaving Causale(campo) with the text typed.
EsitoCampo lasciaCausale(const ContestoHost& contesto, bool olio, int campo, const QString& testo);

// Leaving C_Mipaaf(campo) with its text, beside the document type of Causale(campo). For the
// association field the code is written to the type at once (associato: both fields are
// emptied and the focus goes to the type field).
struct EsitoMipaaf {
    QString messaggio;
    QString testo;
    bool trattieniFuoco = false;
    bool associato = false;
};
EsitoMipaaf lasciaCodiceMipaaf(const ContestoHost& contesto, int campo, const QString& codice,
                               const QString& tipo);

// The code of a chosen lookup line: the text before the first "|" less the blank before it.
QString codiceDaLineaParRegPro(const QString& linea);

// Perc_Sfrido on leaving: "#,0.00" for a number, "0" for a blank text.
QString formattaPercSfrido(const QString& testo);
// Art_Scarico on leaving: fifteen "?" for an empty text.
QString artScaricoLasciato(const QString& testo);

// Saving the wine sector: the MIPAAF code of every field 0-25 holding both a type and a code,
// then record "011"; each write is its own. The failures in the order they came, unreported
// (none: all written).
std::vector<Fallimento>
salvaParRegProVino(const ContestoHost& contesto, const ParametriCantinaVino& parametri,
                   const std::array<QString, RegoleParRegPro::kCampiTipo>& codiciMipaaf);
