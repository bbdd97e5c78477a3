#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QSqlRecord>
#include <QString>

#include <optional>

// The readers below give their failure back unreported, under their own routine name.

// One field of a country (CA_NAZIONI), trimmed: 1 area indicator, 2 name, 3 ISO code.
// Esito 1 when the country is missing, the field is Null or the selector is another.
Lettura<QString> Leggi_CA_NAZIONI_CAMPO(const ContestoHost& contesto, const QString& codice,
                                        qint16 selettore);

// Four fields of a country at once, trimmed: each keeps the value given when its column is
// Null or the country is missing. Esito 1 also when the area indicator or the ISO code is
// Null (the other fields are filled all the same).
struct DatiNazione {
    QString iso;
    QString area;
    QString uic;
    QString nome;
};
Lettura<DatiNazione> Leggi_CA_NAZIONI(const ContestoHost& contesto, const QString& codice,
                                      DatiNazione dati = {});

// The row of a country and the decoding of the two readers above, apart, for the per-run
// cache.
Lettura<QSqlRecord> rigaCA_NAZIONI(const ContestoHost& contesto, const QString& routine,
                                   const QString& codice);
Lettura<QString> valoreCA_NAZIONI_CAMPO(const std::optional<QSqlRecord>& riga, qint16 selettore);
qint16 valoriCA_NAZIONI(const std::optional<QSqlRecord>& riga, QString& iso, QString& area,
                        QString& uic, QString& nome);

// What Leggi_CA_LOCALITA gives, by mode. sig_istat_loc holds the municipality's code
// (characters 1-3) followed, on a province's chief town only, by the province's code
// (characters 4-6).
//   mode 0, key cod_localita: uscita1 municipality code; uscita2 the chief town of the
//           province (the key itself on a chief town, else cod_localita_prov)
//   mode 1, key cod_localita: uscita1 characters 4-6, the province code on a chief town
//   mode 2, key des_localita (looked up in capitals): uscita1 cod_localita, uscita3 sig_prov,
//           uscita4 Cod_Cap
// Other modes only test that the locality has an ISTAT code. Modes other than 2 give Esito 1
// when sig_istat_loc is Null.
struct Localita {
    QString uscita1;
    QString uscita2;
    QString uscita3;
    QString uscita4;
};
Lettura<Localita> Leggi_CA_LOCALITA(const ContestoHost& contesto, qint16 modo,
                                    const QString& chiave);
