#pragma once

// The linked movements of a multiple cellar operation (its unload and lees-load movements,
// same document date, number and series) as telematic lines, and the packaging lot text of a
// wine row that is not bulk.
//
//   std::vector<LineaTelematica> collegate;   // Righe_Collegate of the head
//   const auto r = Ricerca_MG_MOVMAGR_Collegati(cache, stato, 1, tipoScarico, testa.Dat_Doc,
//                                               testa.Des_Num_Doc.value_or(""),
//                                               testa.sig_serie_doc, collegate);
//   if (r.esito == Esito::kErroreDb) return ...;          // the run shows it and ends
//   if (r.esito == Esito::kTrovato) listaMovCollegati.insert(r.prg_movimento);

#include "hostdb/CacheLetture.h"
#include "hostdb/Esito.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QDate>
#include <QString>

#include <vector>

// One telematic line of a movement row, its fields as the record writer takes them.
struct LineaTelematica {
    QString Cod_Art;
    QString Cod_TipoDoc;
    QString Cod_Caumag;
    QString Quantita; // decimal comma, no thousands marks
    QString Cod_Um;
    QString Vaso;            // "" when none
    QString Vaso_Aggiuntivo; // Vasi_Aggiuntivi: the text the scan appends to the vessel
    QString Nota;
    qint16 Tipo_Riga = 0;
    QString Lotto; // the packaging lot text, "" for a bulk row

    bool operator==(const LineaTelematica&) const = default;
};

struct EsitoRicercaCollegati {
    qint16 esito = Esito::kNonTrovato; // 0 found, 1 no such movement, kErroreDb failed
    qint32 prg_movimento = 0;          // the linked movement, 0 when none
    Fallimento fallimento;             // when kErroreDb, unreported
};

// Finds the movement of document type tipoDoc with the head's document date and number (and
// series, when the head has one; the lowest prg_movimento when several match) and appends
// one line per wine article row of it, in row order, with row kind tipoRiga.
EsitoRicercaCollegati Ricerca_MG_MOVMAGR_Collegati(CacheLetture& cache,
                                                   const StatoRegistroCantina& stato,
                                                   qint16 tipoRiga, const QString& tipoDoc,
                                                   const QDate& dataDoc, const QString& numeroDoc,
                                                   const QString& serieDoc,
                                                   std::vector<LineaTelematica>& Righe_Collegate);

// The vessel of a telematic line: the row's vessel when it has one and the article is bulk
// (packaging type "1"), with, when character 61 of the row description is "|", that
// description from character 61 on as the additional text.
struct VasoTelematico {
    QString vaso;
    QString aggiuntivo;
};
VasoTelematico vasoTelematico(const RigaMovimentoRegistro& riga, const QString& tipoConfezione);

// "[" format "|" quantity "|" seal series "|" first seal "|" last seal "|" lot "]" of the row.
// kErroreDb on a failed read, its failure unreported.
Lettura<QString> Prepara_Partita_Confezionamento(CacheLetture& cache,
                                                 const StatoRegistroCantina& stato,
                                                 const RigaMovimentoRegistro& riga);
