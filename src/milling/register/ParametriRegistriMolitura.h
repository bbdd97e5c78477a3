#pragma once

// The parameter values that the milling registers window reads when it opens: records "009"
// (oil groups), "013" (processing document types, pomace and water articles, members' group),
// "012" (campaign, olive-load document types, temperature phases), "015" (member summary) and
// "017" (additional heading lines). Entries keep the documented indices (1-based lists keep
// an unused element 0).

#include "core/ParametriCondivisi.h"
#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

#include <array>
#include <functional>

namespace Molitura {

inline const QString kRecordGruppi = QStringLiteral("009");
inline const QString kRecordCampagna = QStringLiteral("012");
inline const QString kRecordLavorazioni = QStringLiteral("013");
inline const QString kRecordRiepilogo = QStringLiteral("015");

struct ParametriRegistri {
    // "009" campo_03: 0 oil goods group, 1 bulk oils, 2 packaged oils, 3 olives, 4 pomace.
    std::array<QString, 6> Gruppi_Olio;
    // "013" campo_11 1-4 (own account) and 13-16 (third parties), 4 characters each.
    QString Tipi_Doc_Lavorazione = QString(8, u' ');
    std::array<QString, 5> Articoli_Sansa; // 1-4
    std::array<QString, 5> Articoli_Acque; // 1-4
    QString Gruppo_Soci;
    // "012"
    QString Descrizione_Campagna;
    QString Data_Inizio_Campagna;                 // "dd/mm/yyyy" or ""
    std::array<QString, 9> Tipi_Doc_Carico_Olive; // 1-4 own account, 5-8 third parties
    std::array<QString, 4> Descrizioni_Temperature;
    // "015": 1-12 excluded operation codes, 13 the sediments percentage.
    std::array<QString, 14> Parametri_Riepilogo;

    void assegnaGruppi(const VettoreParametri& record009);
    void assegnaLavorazioni(const VettoreParametri& record013);
    void Assegna_Valori_a_Form(const VettoreParametri& record012);
    void Assegna_Valori_x_Riepilogo(const VettoreParametri& record015);
};

// Reads a parameter record into its own array. A missing record is created empty and, when
// `dopoCreazione` is given, that window is shown before it is read again. Reading "009" sets
// the oil density. Esito kNonTrovato: still missing after that one attempt; kErroreDb: the
// failure of the read or of the creation. Either way the array is empty and nothing is shown.
Lettura<VettoreParametri> leggiRecordParametri(ContestoSuite& suite, const QString& codRec,
                                               QString& Densita_Olio,
                                               const std::function<void()>& dopoCreazione = {});

// What kept a record from being read, as the window or the opening shows it: the failure, or
// the record still missing ("... non è disponibile ..."). Nothing when it was read.
void mostraRecordParametri(ContestoSuite& suite, const QString& codRec, qint16 esito,
                           const Fallimento& fallimento);
template <typename T>
void mostraRecordParametri(ContestoSuite& suite, const QString& codRec, const Lettura<T>& letto) {
    mostraRecordParametri(suite, codRec, letto.esito, letto.fallimento);
}

// The additional heading line of a register (record "017", field print + 1); "" when missing.
// The failure of the read for the caller to report.
Lettura<QString> Intestazione_Aggiuntiva(ContestoSuite& suite, qint16 stampa);

} // namespace Molitura
