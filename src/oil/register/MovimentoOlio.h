#pragma once

// One movement row of a register scan with the head of its movement, as the scan's join read
// them: every column of MG_MOVMAGR and every column of MG_MOVMAGT, each a value or Null. The
// filter, the line builder and the consumers read it; a change the run makes on the row in the
// database is mirrored here so that the later steps see it.

#include "hostdb/MovimentiDocumenti.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Olio {

// The positions of the columns of a scan's rows and heads by name (letter case aside, the
// first of a name as QSqlRecord finds it), found once per scan and shared by its rows.
class ColonneMovimentoOlio {
public:
    ColonneMovimentoOlio(const QSqlRecord& riga, const QSqlRecord& testata);
    // -1 when the record has no such column.
    int riga(const QString& nome) const { return trovaEsatto(rigaEsatti_, riga_, nome); }
    int testata(const QString& nome) const { return trovaEsatto(testataEsatti_, testata_, nome); }
    int riga(QStringView nome) const { return trova(riga_, nome); }
    int testata(QStringView nome) const { return trova(testata_, nome); }
    int testata(QLatin1StringView nome) const { return trova(testata_, nome); }

    // The row's columns that every row is asked for, found once.
    struct Fisse {
        int prgMovimento = -1;
        int prgRiga = -1;
        int datMovimento = -1;
        int codArt = -1;
        int codUmDoc = -1;
        int qtaMerce = -1;
        int codDepMov = -1;
        int indTipoRiga = -1;
        int flags = -1; // des_campo_libero6
        int lotto = -1;
    };
    const Fisse& fisse() const { return fisse_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(QStringView nome) const;
        size_t operator()(QLatin1StringView nome) const;
    };
    struct Uguale {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
        bool operator()(QStringView a, QLatin1StringView b) const {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
        bool operator()(QLatin1StringView a, QStringView b) const {
            return b.compare(a, Qt::CaseInsensitive) == 0;
        }
    };
    using Indice = std::unordered_map<QString, int, Hash, Uguale>;
    static Indice indice(const QSqlRecord& record);
    template <typename Nome> static int trova(const Indice& indice, Nome nome) {
        const auto trovata = indice.find(nome);
        return trovata == indice.end() ? -1 : trovata->second;
    }

    // The lookups by name as the callers spell them, each resolved once.
    using Esatti = QHash<QString, int>;
    static int trovaEsatto(Esatti& esatti, const Indice& indice, const QString& nome);

    Indice riga_;
    Indice testata_;
    mutable Esatti rigaEsatti_;
    mutable Esatti testataEsatti_;
    Fisse fisse_;
};

// The selector values of a head (valoreMG_MOVMAGT), each read once for the rows sharing it.
struct SelettoriTestataOlio {
    std::vector<std::pair<qint16, Lettura<QString>>> letti;
};

// prg_movimento, prg_movimento_riga: the key of a movement row.
using ChiaveRigaMovimento = std::pair<qint32, qint16>;

struct MovimentoOlio {
    MovimentoOlio() = default;
    // The values of a scan's row and head, in the order of the positions' records.
    MovimentoOlio(std::vector<QVariant> r, std::shared_ptr<const std::vector<QVariant>> t,
                  std::shared_ptr<const ColonneMovimentoOlio> c)
        : valoriRiga(std::move(r)), valoriTestata(std::move(t)), colonne(std::move(c)) {}

    // The values (the head's shared by the rows of a head), and the positions of the columns by
    // name shared by the rows of the scan (DivisoreMovimentoOlio); none in an empty one.
    std::vector<QVariant> valoriRiga;
    std::shared_ptr<const std::vector<QVariant>> valoriTestata;
    std::shared_ptr<const ColonneMovimentoOlio> colonne;
    // The head's selector values read so far (none: each read anew).
    std::shared_ptr<SelettoriTestataOlio> selettoriTestata;

    QVariant valoreRiga(const QString& colonna) const;
    QVariant valoreTestata(const QString& colonna) const;
    // A column as text, Null read as "".
    QString testoRiga(const QString& colonna) const;
    QString testoTestata(const QString& colonna) const;
    // A value of the head as valoreMG_MOVMAGT gives it.
    Lettura<QString> valoreTestata(qint16 selettore) const;

    qint32 prgMovimento() const;
    qint16 prgRiga() const;
    ChiaveRigaMovimento chiave() const { return {prgMovimento(), prgRiga()}; }
    QString codDepMov() const { return testoFisso(&ColonneMovimentoOlio::Fisse::codDepMov); }
    QString codArt() const { return testoFisso(&ColonneMovimentoOlio::Fisse::codArt); }
    bool rigaArticolo() const {
        return testoFisso(&ColonneMovimentoOlio::Fisse::indTipoRiga) == u'A';
    }
    // des_campo_libero6, the printed flags.
    QVariant flags() const { return valoreFisso(&ColonneMovimentoOlio::Fisse::flags); }
    QDate datMovimento() const;
    // Cod_Lotto of the row's lot row (MG_LOTTI_RIG), as the join read it; nullopt when the
    // row has none.
    std::optional<QString> lottoRiga() const;
    // The columns the quantity conversion (Calcola_QTA) reads.
    RigaMovimento rigaMovimento() const;
    // The row's quantity in the unit of a kind; 0 when it cannot be converted (with the
    // conversion's failure, each time it is asked). A converted quantity is kept for the row's
    // next ask.
    Lettura<double> quantita(CacheLetture& cache, qint16 tipo, const QString& densitaOlio) const;
    // Replaces a column of the row held here (after the database was changed).
    void impostaRiga(const QString& colonna, const QVariant& valore);

private:
    friend class DivisoreMovimentoOlio;
    struct QuantitaConvertita {
        qint16 tipo;
        QString densita;
        double valore;
    };
    mutable std::optional<QuantitaConvertita> quantita_;

    QVariant valoreFisso(int ColonneMovimentoOlio::Fisse::*colonna) const {
        return colonne ? valore(valoriRiga, colonne->fisse().*colonna) : QVariant();
    }
    QString testoFisso(int ColonneMovimentoOlio::Fisse::*colonna) const;

    static QVariant valore(const std::vector<QVariant>& valori, int posizione) {
        return posizione >= 0 && posizione < static_cast<int>(valori.size())
                   ? valori[static_cast<size_t>(posizione)]
                   : QVariant();
    }
    static QVariant valore(const std::shared_ptr<const std::vector<QVariant>>& valori,
                           int posizione) {
        return valori ? valore(*valori, posizione) : QVariant();
    }
};

// The select list of a join of MG_MOVMAGR (alias R) with MG_MOVMAGT (alias T): the row's
// columns with the code of its lot row, a separator, the head's columns. DivisoreMovimentoOlio
// splits what it reads.
QString selezioneMovimentoOlio();

// Splits each joined record of selezioneMovimentoOlio() into the row and the head, reading the
// values by position; the positions of the names are found once, at the first record, and the
// rows that follow one another with the same head share its values.
class DivisoreMovimentoOlio {
public:
    MovimentoOlio dividi(const RigaCorrente& query);
    MovimentoOlio dividi(const QSqlRecord& unito);
    // The same into a row of the scan, its room used again for the next record.
    void dividi(const RigaCorrente& query, MovimentoOlio& riga);

private:
    void prepara(const QSqlRecord& unito);
    template <typename Unito> void separa(const Unito& unito, MovimentoOlio& m);

    int separatore_ = -1;
    int colonne_ = 0;
    int prgTestata_ = -1; // the head's prg_movimento in the joined record
    QVariant ultimoPrg_;
    std::shared_ptr<std::vector<QVariant>> ultimaTestata_;
    std::shared_ptr<SelettoriTestataOlio> selettoriUltimaTestata_;
    std::shared_ptr<const ColonneMovimentoOlio> posizioni_;
};

} // namespace Olio
