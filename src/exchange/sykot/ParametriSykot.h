#pragma once

// Record "016" of XX_PAR_EXPORT, the parameters of the SYKOT export: element N of the array is
// campo_N and the text of parameter box N.
//
//   auto p = apriParametriSykot(suite);          // the default row inserted when missing
//   NomeFileSykot n = Crea_Nome_File("EXPO", "1234", "007");   // "EXPO1234.008", "008"

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "platform/DbError.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

class Db;

inline const QString kRecordSykot = QStringLiteral("016");
inline const QString kTitoloExpSykot = QStringLiteral("Creazione File Documenti da Esportare ");

namespace CampoSykot {
inline constexpr int kDescrizione = 1;
inline constexpr int kCartella = 2;
inline constexpr int kPrimoTipoDoc = 3; // 3 to 6
inline constexpr int kPrefisso = 7;
inline constexpr int kCasella = 8;
inline constexpr int kConcessionario = 9;
inline constexpr int kProgressivo = 10;
inline constexpr int kDataUltimo = 11;
inline constexpr int kGruppoMerceologico = 12;
inline constexpr int kPrefissoClienti = 13;
inline constexpr int kTuttiDepositi = 14;
} // namespace CampoSykot

// The default row: the description, fields 2 to 10 empty texts, 11 to 15 Null.
DbError inserisciRecordSykot(Db& azienda);

// The record as the window opens it (tables and default row created once each); not found
// when it still cannot be read, a failure unreported. creato: the default row went in now.
Lettura<VettoreParametri> apriParametriSykot(ContestoSuite& contesto, bool& creato);

// A save: fields 1 to 14 from the boxes, campo_15 as stored. The failure unreported.
DbError salvaParametriSykot(Db& azienda, const VettoreParametri& caselle);

// What a run stores: the progressive and the date of the send (campo_10, campo_11) only.
DbError registraInvioSykot(Db& azienda, const QString& progressivo, const QString& data);

// The file name of the next send and its progressive.
struct NomeFileSykot {
    QString nome;        // prefix, mailbox, ".", progressive
    QString progressivo; // three digits
};
// The progressive after the last one (a text that is no number counts as 0); after 999, 001.
NomeFileSykot Crea_Nome_File(const QString& prefisso, const QString& casella,
                             const QString& ultimoProgressivo);
