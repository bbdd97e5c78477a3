#pragma once

// The subjects of the oil upload: the run's list of subjects already written, the nation of a
// party and the subjects-file record of a party.
//
//   qint16 trovato = 0;
//   Aggiunge_Soggetto_Alla_Lista(trovato, "000100", valori.Lista_Soggetti);
//   const auto r = Prepara_Riga_ANAGFCTO(cache, dati, stato.Cod_CUAA, "000100");
//   ... append r.riga to the subjects file; log r.Msg when not empty

#include "hostdb/CacheLetture.h"
#include "oil/telematic/DatiUploadOlio.h"

#include <QString>

#include <vector>

namespace Olio {

// The list holds each code whole, each entry followed by a unit separator. trovato 1 when an
// entry, trimmed, equals the code exactly; otherwise 0 and the code is appended.
void Aggiunge_Soggetto_Alla_Lista(qint16& trovato, const QString& codice, QString& lista);

struct NazioneSoggettoOlio {
    QString Cd_Naz;
    QString area = QStringLiteral("0"); // "1" European Union, "2" outside it
    QString Cd_Iso;
    QString Cod_UIC;
    QString Ds_Naz;
    std::vector<Fallimento> fallimenti; // the reads that failed, in their order; not shown
};

// The party's nation (Cod_naz) and that nation's area, ISO and UIC codes and name; an empty
// code or a nation not found leaves the start values.
NazioneSoggettoOlio Leggi_Codice_Nazione(CacheLetture& cache, const QString& Cod_Cli);

struct RigaSoggettoOlio {
    QString riga;                       // the record without CR LF, 361 characters
    QString Msg;                        // the missing data, each message "." ... " -"
    std::vector<Fallimento> fallimenti; // the reads that failed, in their order; not shown
};

// The subjects-file record of the party Cod_Ana.
RigaSoggettoOlio Prepara_Riga_ANAGFCTO(CacheLetture& cache, DatiUploadOlio& dati,
                                       const QString& cuaa, const QString& Cod_Ana);

} // namespace Olio
