#pragma once

// The party search and the olive-type writer of the olive types window.
//
//   FiltriAnagrafiche f;  f.ragioneSociale = "rossi";
//   const auto r = Olio::ricercaAnagrafiche(host, f);   // lines: Olio::lineaAnagrafica(riga)
//   if (r.fallimento) riporta(host, *r.fallimento);
//   Olio::Scrive_CA_ANAGRAFICHE(host, "000123", "ITA01", "");

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/TipologieOlive.h"
#include "platform/Fallimento.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace Olio {

inline const QString kIntestazioneAnagrafiche =
    QStringLiteral("|Codice|Ragione Sociale                   |Origine 1      |Origine 2      |");

enum class Associazione { NonAssociate, GiaAssociate, Tutte };

struct FiltriAnagrafiche {
    QString codice;         // part of the code, exact
    QString ragioneSociale; // part of the name, upper and lower case alike
    QString partitaIva;     // part of the VAT number, exact
    QString codiceFiscale;  // part of the tax code, exact
    QString comune;         // part of the town, upper and lower case alike
    Associazione associazione = Associazione::Tutte;
};

// The columns of a party; a Null column as nullopt.
struct AnagraficaCandidata {
    QString codice;
    QString ragioneSociale;
    std::optional<QString> partitaIva;
    std::optional<QString> codiceFiscale;
    std::optional<QString> comune;
    QVariant tipologie; // des_campo_libero3 as stored
};

struct EsitoFiltroAnagrafica {
    bool tenuto = false;
    TipologieOlive::Coppia tipi;
};

// Filtra_Anagrafiche: the filters in order; a Null VAT number, tax code or town fails its
// filter as soon as it is typed.
EsitoFiltroAnagrafica Filtra_Anagrafiche(const AnagraficaCandidata& anagrafica,
                                         const FiltriAnagrafiche& filtri);

struct RigaAnagrafica {
    QString codice;
    QString ragioneSociale;
    QString prima;
    QString seconda;
};
// The 74-character line: code (6), name (34), the two types (15 each).
QString lineaAnagrafica(const RigaAnagrafica& riga);

struct RisultatoRicercaAnagrafiche {
    QList<RigaAnagrafica> righe;
    std::optional<Fallimento> fallimento; // the failed query, for the caller to show
};

// One query of the common parties in code order, each row judged by the filter; a failed
// query gives its failure naming "Cmd_Ricerca". Shows nothing.
RisultatoRicercaAnagrafiche ricercaAnagrafiche(const ContestoHost& contesto,
                                               const FiltriAnagrafiche& filtri);

// des_campo_libero3 of the party with one UPDATE, then CA_ANAGRAFICHE marked written. 0
// written, 1 no party with that code, Esito::kErroreDb and the failure under
// kRoutineScriveTipologie, unreported.
inline const QString kRoutineScriveTipologie = QStringLiteral("Scrive_CA_ANAGRAFICHE");
Lettura<bool> Scrive_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                    const QString& prima, const QString& seconda);

} // namespace Olio
