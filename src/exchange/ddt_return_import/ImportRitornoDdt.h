#pragma once

// The DDT return import without its window: the header files of the source folder, the DDT
// list of one of them, the order and movement lookups, and the processing that turns one
// returned DDT into a host DDT against its order, whole in one transaction or not at all.
//
//   ParametriImportDdt p; p.campi = the parameter boxes;
//   QStringList file = Leggi_Lista_File(p, dialoghi, titolo);
//   QStringList record = Ricerca_DDT(p, file.first(), dialoghi, titolo);
//   const PreparazioneDdt pronto = Prepara_DDT(contesto, p, file.first(),
//                                              Prepara_Riga(record.first()));
//   pronto.riporta(dialoghi, titolo);
//   if (pronto.ddt)
//       Registra_DDT(contesto, *pronto.ddt).riporta(dialoghi, titolo, [&] { mark the line; });

#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/ScrittureRitornoDdt.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "platform/Fallimento.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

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
// Esito 0 found, 1 not found, kErroreDb with the failure. An empty series is not filtered.
Lettura<OrdineCercato> Cerca_OR_ORDINIT(const ContestoHost& contesto, const QString& deposito,
                                        qint64 numero, const QString& serie, const QDate& data,
                                        const QString& tipoOrdine);
// The order head by its id, all columns; Esito as above.
Lettura<QSqlRecord> Apre_OR_ORDINIT(const ContestoHost& contesto, qint32 idOrdine);
// The movement's prg_movimento when the host holds it (an empty series matches any).
Lettura<qint32> Cerca_MG_MOVMAGT(const ContestoHost& contesto, const QString& deposito,
                                 const QString& numero, const QDate& data, const QString& tipoDoc,
                                 const QString& serie);

// One DDT row applied to an order row, in the order of the postings.
struct Applicazione {
    qsizetype rigaOrdine = 0;
    qsizetype rigaDdt = 0;
    QSqlRecord prima; // the order row as the movement row reads it
    double quantita = 0;
};

// The matching of the order's article rows with the DDT's rows: nothing is written.
struct PianoDdt {
    QList<Applicazione> applicazioni;
    QString statoTestata; // the order head's new state, "" to leave it
};

// The order head found by its data, with all its columns.
struct OrdineIntero {
    OrdineCercato cercato;
    QSqlRecord testata;
};

// A DDT of the list read, checked and matched with its order, ready to post.
struct DdtDaRegistrare {
    DdtDellaLista letto;
    OrdineIntero ordine;
    QList<RigaDdtCaricata> righeDdt;
    PianoDdt piano;
    DdtRitorno ddt;
    QString deposito; // the import's depot
};

// A message of the processing, titled as its window.
struct AvvisoDdt {
    QString testo;
    bool critico = false; // else information
};

// What the preparation of one DDT list line tells, in the order it is told: the notices of
// its checks and of the matching, then the failure that stopped it; ddt when it is ready to
// post (nothing is written yet).
struct PreparazioneDdt {
    QList<AvvisoDdt> avvisi;
    std::optional<Fallimento> fallimento;
    std::optional<DdtDaRegistrare> ddt;

    void riporta(Dialoghi& dialoghi, const QString& titolo) const;
};

// The preparation of one DDT list line of the header file nomeFile: the order and the DDT's
// rows read, checked and matched. Nothing when the line is empty or already posted. It shows
// nothing.
PreparazioneDdt Prepara_DDT(const ContestoHost& contesto, const ParametriImportDdt& parametri,
                            const QString& nomeFile, const QString& rigaLista);

// What the posting of a prepared DDT tells, in the order it is told, once its transaction has
// ended: the reads that failed on the way, the failure that rolled it back, the notices after
// it; a posted DDT then marks its line and closes with "Il documento scelto è stato
// regolarmente elaborato".
struct ElaborazioneDdt {
    std::vector<Fallimento> letture;
    std::optional<Fallimento> fallimento;
    QList<AvvisoDdt> avvisi;
    bool elaborato = false; // posted

    // Every message titled titolo; segnaElaborata is called once the DDT is posted, before the
    // closing message.
    void riporta(Dialoghi& dialoghi, const QString& titolo,
                 const std::function<void()>& segnaElaborata = {}) const;
};

// The posting of a prepared DDT against its order, whole in one transaction or not at all, the
// duplicate checked again under the lock. It shows nothing.
ElaborazioneDdt Registra_DDT(const ContestoHost& contesto, const DdtDaRegistrare& ddt);
