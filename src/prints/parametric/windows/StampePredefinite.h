#pragma once

#include "prints/SalvataggioStampe.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/DefinizioneStampa.h"

#include <array>

// The four built-in definitions of the parametric article prints, in the order the options
// window writes them; they carry no price lists.
namespace StampePredefinite {

struct Predefinita {
    const char* nome;
    const char* riga_campi;
    const char* len_campi;
};

inline constexpr std::array<Predefinita, 4> kStampe{{
    {"ANAGRAFICA ARTICOLI PRIMA PARTE", "000102030708091516242617", "031545020304040808150606"},
    {"ANAGRAFICA ARTICOLI SECONDA PARTE", "0001020306101112131920", "0315450203100310041010"},
    {"DATI CONTABILI DA ARTICOLI", "000103927172227475767788899091",
     "031502080403100810081008100810"},
    {"DATI CONTABILI DA ORDINI E IMPEGNI", "00010203926566676869", "04154003080810081008"},
}};

// The built-in as a definition: riga_fil Null.
inline DefinizioneStampa definizione(const Predefinita& p) {
    return {QString::fromLatin1(p.nome), QString::fromLatin1(p.riga_campi),
            QString::fromLatin1(p.len_campi), std::nullopt};
}

using SalvataggioStampe::EsitoSalvataggio;
// Stores a definition of the family "0" (SalvataggioStampe::salvaDefinizione).
EsitoSalvataggio salvaDefinizione(ContestoSuite& suite, const DefinizioneStampa& definizione);

// Inserts one built-in, or overwrites it after asking; the messages go to the suite's dialogs
// titled with the caller's caption. A failed write shows the error report and no success.
void Inserisci_Stampa_Predefinita(ContestoSuite& suite, const Predefinita& stampa,
                                  const QString& titolo);
// The four built-ins, in order.
void Leggi_Par_Stampa(ContestoSuite& suite, const QString& titolo);

} // namespace StampePredefinite
