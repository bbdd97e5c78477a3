#pragma once

// The DDT return import without its window: the header files of the source folder, the DDT
// list of one of them, the order and movement lookups, and the processing that turns one
// returned DDT into a host DDT against its order, whole in one transaction or not at all.
//
//   ParametriImportDdt p; p.campi = the parameter boxes;
//   QStringList file = Leggi_Lista_File(p, dialoghi, titolo);
//   QStringList record = Ricerca_DDT(p, file.first(), dialoghi, titolo);
//   Elabora_DDT(contesto, p, file.first(), Prepara_Riga(record.first()), titolo,
//               [&] { mark the line; });

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class Dialoghi;

// The parameter boxes 1 to 9 of record "019" as they stand (index n for campo_n).
struct ParametriImportDdt {
    std::array<QString, 16> campi{};
    QString campo(int n) const { return campi[std::size_t(n)].trimmed(); }
};

// The header files of the source folder (names beginning, upper-cased, with the header
// prefix), sorted by name. A missing folder is created (the list then empty); a folder that
// cannot be created or read is told once and the list stays empty.
QStringList Leggi_Lista_File(const ParametriImportDdt& parametri, Dialoghi& dialoghi,
                             const QString& titolo);

// The header records of a header file, one per DDT list line (Prepara_Riga); "Non Ci Sono DDT
// da trattare nel file selezionato" when none (another layout code, an empty file); a file that
// cannot be read is told once.
QStringList Ricerca_DDT(const ParametriImportDdt& parametri, const QString& nomeFile,
                        Dialoghi& dialoghi, const QString& titolo);

// The order head found by its data.
struct OrdineCercato {
    qint32 id = 0;
    QString statoEvasione;
    QString pagamento; // "" when Null
};
// Esito 0 found, 1 not found, kErroreDb after a reported failure. An empty series is not
// filtered.
Lettura<OrdineCercato> Cerca_OR_ORDINIT(const ContestoHost& contesto, const QString& deposito,
                                        qint64 numero, const QString& serie, const QDate& data,
                                        const QString& tipoOrdine);
// The order head by its id, all columns; Esito as above.
Lettura<QSqlRecord> Apre_OR_ORDINIT(const ContestoHost& contesto, qint32 idOrdine);
// Esito 0 when the host holds the movement (an empty series matches any).
qint16 Cerca_MG_MOVMAGT(const ContestoHost& contesto, const QString& deposito,
                        const QString& numero, const QDate& data, const QString& tipoDoc,
                        const QString& serie);

// The processing of one DDT list line of the header file nomeFile. Every message goes through
// contesto.dialoghi titled titolo. segnaElaborata is called once the DDT is posted, before the
// closing message. True when it was posted.
bool Elabora_DDT(const ContestoHost& contesto, const ParametriImportDdt& parametri,
                 const QString& nomeFile, const QString& rigaLista, const QString& titolo,
                 const std::function<void()>& segnaElaborata = {});
