#pragma once

#include "hostdb/Articoli.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "hostdb/NazioniLocalita.h"

#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

class RigaCorrente;

// A cache for one run (a register, an import, a posting) of the master rows that the run
// reads again and again. Each reader gives the same values as the reader of the same name;
// only found rows are kept, so a row that the run creates is found at once. A cached table is
// emptied as soon as its count of writes (VersioniTabelle, kept by Db for every statement it
// runs) moves: a writer has nothing to call.
//
// A row read while a transaction is open on the context's connections, of a table that
// transaction has written, may hold what it wrote: it is kept apart and used only while the
// same transaction is open, and dropped as soon as another one (or none) is current, whether
// it was committed or not. A row of a table the open transaction has not written is what is
// committed, and is kept as one read outside (a later write of the table, in the transaction
// or at its end, drops it). Rows read outside any transaction serve inside one too. Not
// shared between threads. A failed read is given back, unreported, under the reader's name, at
// every call.
class CacheLetture {
public:
    explicit CacheLetture(ContestoHost contesto) : contesto_(std::move(contesto)) {}

    Lettura<QString> Leggi_MG_TIPODOC(qint16 selettore, const QString& codiceTipoDoc);
    Lettura<QVariant> Leggi_CA_CAUMAG(const QString& codiceCausale, qint16 selettore);
    Lettura<QVariant> Leggi_MG_ArtBase(const QString& codiceArticolo, qint16 selettore);
    Lettura<UnitaArticolo> Leggi_MG_ARTBASEUM(const QString& codiceArticolo,
                                              const QString& codiceUm, qint16 principale = 0);
    Lettura<QString> Leggi_MG_DEPOSITI(qint16 selettore, const QString& codiceDeposito,
                                       QString valore = QString());
    Lettura<QVariant> Leggi_CA_ANAGRAFICHE(const QString& codice, qint16 selettore);
    Lettura<QString> Leggi_CA_NAZIONI_CAMPO(const QString& codice, qint16 selettore);
    Lettura<DatiNazione> Leggi_CA_NAZIONI(const QString& codice, DatiNazione dati = {});
    Lettura<QString> Leggi_CO_VETTORI(const QString& codVettore, qint16 selettore);
    // The import readers of the same name (LettureImport, ListiniIva, EserciziDepositiPrezzi);
    // only what is found is kept.
    Lettura<bool> Leggi_MG_ARTICOLI(const QString& codiceArticolo);
    Lettura<bool> Leggi_CA_UM(const QString& codiceUm);
    Lettura<QString> Leggi_CA_IVA(qint16 modo, const QString& chiave, qint16 selettore);
    Lettura<QString> Leggi_ID_PZ_LISTINI(const QString& codListino, qint16 selettore);
    Lettura<QString> Leggi_PZ_PREZZIBASE(const QString& codiceArticolo,
                                         const QString& codiceListino,
                                         const QString& codiceDeposito, qint16 selettore);

    // The cached rows, for the readers with selectors of their own: nullopt when the row is
    // missing; a failed read gives its error, not reported.
    Risultato<std::optional<QSqlRecord>> rigaMG_ARTBASE(const QString& codiceArticolo);
    // On the first unit asked of an article, all the article's unit rows are read at once.
    Risultato<std::optional<QSqlRecord>> rigaMG_ARTBASEUM(const QString& codiceArticolo,
                                                          const QString& codiceUm);
    Risultato<std::optional<QSqlRecord>> rigaCA_ANAGRAFICHE(const QString& codAnagra);
    Risultato<std::optional<QSqlRecord>> rigaCA_NOMEN_COMB(const QString& codice);
    Risultato<std::optional<QSqlRecord>> rigaXX_TAB_CATVINO(const QString& codiceCategoria);

    const ContestoHost& contesto() const { return contesto_; }
    void svuota();

private:
    enum Tabella {
        TipiDoc,
        Causali,
        Articoli,
        UnitaArticoli,
        Depositi,
        Anagrafiche,
        Nazioni,
        Nomenclature,
        Vettori,
        CategorieVino,
        Varianti,
        UnitaMisura,
        CodiciIva,
        Listini,
        Prezzi,
        kTabelle
    };

    // The values of the article readers decoded from a kept row, once each: selector
    // (selector 6 reads another table and is not kept) and unit.
    static constexpr qint16 kSelettoriArticolo = 33;
    struct Righe {
        QHash<QString, QSqlRecord> perChiave;
        QSet<QString> gruppiLetti; // articles whose unit rows were all read at once
        // The decoded values of a kept row by selector: articles, causes, parties and
        // document types.
        QHash<QString, std::array<std::optional<Lettura<QVariant>>, kSelettoriArticolo>> valori;
        QHash<QString, UnitaArticolo> valoriUnita;
        // What a reader of one value found, by key and selector.
        QHash<QString, Lettura<QString>> letture;
        void svuota();
    };

    // The open transactions of the two connections of the context; both 0 outside.
    struct Transazioni {
        quint64 azienda = 0;
        quint64 comune = 0;
        bool operator==(const Transazioni&) const = default;
        bool aperta() const { return azienda != 0 || comune != 0; }
    };

    // Brings the table up to the writes and the transaction of the moment; the store where
    // what is read now goes.
    Righe& aggiorna(Tabella tabella);
    const QSqlRecord* trovata(Tabella tabella, const QString& chiave) const;
    // The store that holds the row of a key; nullptr when none does.
    Righe* deposito(Tabella tabella, const QString& chiave);
    // The decoded values of the row of a key (none decoded yet the first time) and the store
    // that holds the row; nullopt when none does.
    struct ValoriConservati {
        Righe* righe;
        std::array<std::optional<Lettura<QVariant>>, kSelettoriArticolo>* valori;
    };
    std::optional<ValoriConservati> valoriConservati(Tabella tabella, const QString& chiave);

    // The row of a key: from the cache, else from the database (kept when found). nullopt
    // with an error when the read failed (not yet reported).
    template <typename Leggi>
    Risultato<std::optional<QSqlRecord>> riga(Tabella tabella, const QString& chiave, Leggi leggi);
    // What leggi gives for a key: from the cache, else read (and kept when found).
    template <typename Leggi>
    Lettura<QString> lettura(Tabella tabella, const QString& chiave, Leggi leggi);
    // Whether the open transaction of either connection has written the table.
    bool scrittaOra(Tabella tabella) const;

    ContestoHost contesto_;
    std::array<quint64, kTabelle> versioni_{}; // the counts of writes the rows were read at
    std::array<Righe, kTabelle> confermate_;   // read outside any transaction
    std::array<Righe, kTabelle> transazione_;  // read inside inTransazione_
    Transazioni inTransazione_;
};

// The parties' master records (CA_ANAGRAFICHE) as an export's records take them: by selector,
// the value of a column of a list (selector 1 the first column, a date, as yyyymmdd; the
// others trimmed, "" when Null). The scans that read a party beside their rows hand its
// columns in, kept for the run; another code is read through the run's cache. Not shared
// between threads.
//
//   AnagraficheLette anagrafiche({QLatin1String("dat_ult_modif"), QLatin1String("cod_piva")});
//   "SELECT c.cod_clifor, " + anagrafiche.colonneScansione() + " FROM CO_CLIFOR c LEFT JOIN ..."
//   anagrafiche.ricorda(codice, riga, 1);   // in the scan
//   anagrafiche.Leggi_CA_ANAGRAFICHE(cache, codice, 2).valore;
class AnagraficheLette {
public:
    explicit AnagraficheLette(QList<QLatin1String> colonne);

    // The scan's columns: cod_anagra, then the list, of CA_ANAGRAFICHE named a in its
    // statement.
    QString colonneScansione() const;
    // The party of a scan's row: cod_anagra at column prima, the list's columns after it; a Null
    // cod_anagra is a party without a master record. A code handed in again is replaced.
    void ricorda(const QString& codice, const RigaCorrente& riga, int prima);
    bool letta(const QString& codice) const { return lette_.contains(codice); }
    // The value of the selector; "" for one outside the list. Esito 1 without a master record;
    // a failed read is given back, unreported, under this reader's name.
    Lettura<QString> Leggi_CA_ANAGRAFICHE(CacheLetture& cache, const QString& codice,
                                          qint16 selettore);

private:
    QString valore(int selettore, const QVariant& colonna) const;

    QList<QLatin1String> colonne_;
    QHash<QString, std::optional<QStringList>> lette_; // nullopt: no master record
    QList<int> posizioni_; // the list's columns in the cache's rows, -1 until found
};
