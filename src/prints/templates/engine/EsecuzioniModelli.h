#pragma once

// The document runs of the template prints: the selected articles, one party or the rows of
// one stock document, each merged into the chosen template through the template output. A
// run reads its records as values, makes them current in the field resolver, shows at once
// what it could not read (the merge goes on without it) and hands back how it ended (Salta:
// 0 done, 1 the movement head was not read, 2 the template output stopped the run).

#include "prints/templates/engine/EsecuzioneDocumenti.h"
#include "prints/templates/readers/RecordModelli.h"
#include "prints/templates/state/ContestoFusione.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class CacheLetture;

namespace ModelliDocumento {
class RisolutoreCampi;
}

namespace StampeDocumenti {

// The window's selections the runs read (the article mask is ContestoFusione::Sel_Su_Cod_Art).
struct SelezioniModello {
    QString Gruppo;
    QString S_Gruppo;
    QString Fornitore;
    QString Cat_Produz;
    QString Grado_Alcol;
    QString Dim_Pezzatura;
    QString Codice; // party code, work mode "2"
    bool St_a_Scelta = false;
    QString prgMovimento; // the chosen document's movement, work mode "3"
};

// What one run works with: the merge's environment (its fonte is the resolver), the resolver
// itself to set the current records, the run's reads, and the window's status panel.
struct AmbienteModello {
    AmbienteFusione& fusione;
    ModelliDocumento::RisolutoreCampi& risolutore;
    CacheLetture& cache;
    std::function<void(const QString&)> pannello;
};

inline const QString kTitoloStampaPilotata = QStringLiteral("Stampa Pilotata");

// 0 when the article passes the article selections, 1 when it is left out (also after the
// report of a format that reads as no number).
qint16 Filtra_Articoli(const ModelliDocumento::Articolo& articolo, const QString& Sel_Su_Cod_Art,
                       const SelezioniModello& selezioni, Dialoghi& dialoghi);

EsitoEsecuzione Esamina_MG_ARTBASE(AmbienteModello& run, const SelezioniModello& selezioni);
EsitoEsecuzione Esamina_CA_ANAGRAFICHE(AmbienteModello& run, const SelezioniModello& selezioni);
EsitoEsecuzione Esamina_MG_MOVMAGR(AmbienteModello& run, const SelezioniModello& selezioni);

// The runs of the print window: one merge context, field resolver and set of reads per run,
// made from the window's state and selections; the run state and the fields a run writes
// (Collo_Ini, Input_Var_Lib) go back to the window.
EsitoEsecuzione Esamina_MG_ARTBASE(ContestoEsecuzione& c);
EsitoEsecuzione Esamina_CA_ANAGRAFICHE(ContestoEsecuzione& c);
EsitoEsecuzione Esamina_MG_MOVMAGR(ContestoEsecuzione& c);

} // namespace StampeDocumenti
