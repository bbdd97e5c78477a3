#pragma once

// The head filter of the cellar register scan: which movement heads reach the register, the
// document reference the warnings quote and, when the telematic files are written, the checks
// of the head's operation code and the lines of its linked movements.
//
//   FiltroTestataRegistro filtro(cache, suite, stato, opzioni, ricerca);
//   const EsitoFiltroTestata e = filtro.filtra(testa, UltimaData, Prg_Giorno, collegati);
//   if (e.esito == Esito::kErroreDb) return e.fallimento;  // the run reports it
//   for (const QString& riga : e.avvisi) log(riga);
//   if (!e.messaggio.isEmpty()) log(e.messaggio);
//   if (e.esito == Esito::kNonTrovato) continue;     // head skipped

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"
#include "wine/register/MovimentiCollegati.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CacheLetture;

// The linked-movement search (Ricerca_MG_MOVMAGR_Collegati) on the run's cache and state.
using RicercaMovimentiCollegati = std::function<EsitoRicercaCollegati(
    qint16 tipoRiga, const QString& tipoDoc, const QDate& dataDoc, const QString& numeroDoc,
    const QString& serieDoc, std::vector<LineaTelematica>& Righe_Collegate)>;

// The operation code of a document type and its sign ("+", "-", "+-"); esito 1 when the type
// has none of the known codes or the code has no row in table "001".
struct CodiceOperazioneTipoDoc {
    qint16 esito = Esito::kNonTrovato; // kErroreDb: failed
    Fallimento fallimento;             // when kErroreDb, unreported
    QString codice;
    QString segno;
};

// The check boxes of the register window that the head filter reads.
struct OpzioniFiltroTestata {
    bool Stampa_Tutti_Dep = false;
    bool Genera_Files = false;
    bool Solo_GIIN = false;
    bool Solo_Intra = false;
};

struct EsitoFiltroTestata {
    qint16 esito = Esito::kTrovato; // kNonTrovato: skipped; kErroreDb: failed
    Fallimento fallimento;          // when kErroreDb, unreported
    QString messaggio;              // the warning of a discarded head, for the run log
    QStringList avvisi;             // warnings of a head that goes on, for the run log
    QString codiceOperazione;
    QString riferimento;
    std::vector<LineaTelematica> collegate; // Righe_Collegate
};

class FiltroTestataRegistro {
public:
    FiltroTestataRegistro(CacheLetture& cache, ContestoSuite suite,
                          const StatoRegistroCantina& stato, OpzioniFiltroTestata opzioni,
                          RicercaMovimentiCollegati ricerca);

    // UltimaData (yyyymmdd) and Prg_Giorno follow the heads that go on; the numbers of the
    // linked movements found are added to collegati.
    EsitoFiltroTestata filtra(const TestataRegistro& testa, QString& UltimaData, qint16& Prg_Giorno,
                              QSet<qint32>& collegati);

    // Read once per code in the run.
    CodiceOperazioneTipoDoc Leggi_Codice_Mipaaf_Tipodoc(const QString& tipoDoc);

private:
    bool depositoStampato(const QString& deposito) const;
    // 0 goes on; otherwise the outcome to return (kErroreDb with its failure in e).
    qint16 controllaOperazione(const TestataRegistro& testa, EsitoFiltroTestata& e,
                               QSet<qint32>& collegati);
    qint16 operazioneMultipla(const TestataRegistro& testa, EsitoFiltroTestata& e,
                              QSet<qint32>& collegati);

    CacheLetture& cache_;
    ContestoSuite suite_;
    const StatoRegistroCantina& stato_;
    OpzioniFiltroTestata opzioni_;
    RicercaMovimentiCollegati ricerca_;
    QHash<QString, CodiceOperazioneTipoDoc> codici_;
};
