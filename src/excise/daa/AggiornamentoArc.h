#pragma once

// The ARC update of the DAA window (variant 1): the checks of the typed references and the
// store of the three ARC fields on the document's head, in one UPDATE that finds the head
// only while its fields still hold what the search read.
//
//   CampiArc campi{...window texts...};
//   if (auto r = controllaDataArc(campi, oggi)) ...   // refusal or question
//   if (auto r = controllaCampiArc(campi)) ...        // message and focus
//   const AggiornamentoArc e = Aggiorna_Dati_Arc(contesto, documento, campi);

#include "excise/daa/DocumentoListaDaa.h"
#include "hostdb/ContestoHost.h"
#include "platform/Fallimento.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// The window's texts as they stand: DT_Rientro ("  /  /    " blank), Data_Documento and
// N_ARC(0) to N_ARC(8).
struct CampiArc {
    QString dataConvalida;
    QString dataDocumento;
    std::array<QString, 9> arc;
};

struct ControlloArc {
    QString messaggio;
    QString fuoco;
    bool domanda = false; // ask the plausibility question instead of refusing
};

// Blank date: refused. A date after today or before the document's: the question.
std::optional<ControlloArc> controllaDataArc(const CampiArc& campi, const QDate& oggi);
// The ARC code, progressive, draft and customs office checks, the first that fails.
std::optional<ControlloArc> controllaCampiArc(const CampiArc& campi);

// The three fields as the update writes them.
struct DatiArcScritti {
    QVariant campo1;
    QVariant campo2;
    QVariant campo3;
};
DatiArcScritti componiDatiArc(const CampiArc& campi);

enum class EsitoAggiornamentoArc { Scritto, NonTrovato, Errore };
struct AggiornamentoArc {
    EsitoAggiornamentoArc esito = EsitoAggiornamentoArc::Scritto;
    std::optional<Fallimento> fallimento{}; // with Errore, under "Conferma_Click", not shown
};

// One UPDATE of the head of documento.movimento, conditioned on its three fields still being
// those of documento (a Null compared as Null). NonTrovato when another user changed or
// removed the head meanwhile; Errore with the failure, for the window to show.
AggiornamentoArc Aggiorna_Dati_Arc(const ContestoHost& contesto, const DocumentoListaDaa& documento,
                                   const DatiArcScritti& dati);

namespace DocumentiDaa {
// The leading number of a field ("1,5" counts 1, no leading digits 0).
int numeroCampo(const QString& testo);
} // namespace DocumentiDaa

inline const QString kTitoloDataConvalida = QStringLiteral("Controllo su Data Convalida");
inline const QString kDomandaDataConvalida =
    QStringLiteral("La data di convalida è minore della data del documento. Confermi ugualmente ?");
