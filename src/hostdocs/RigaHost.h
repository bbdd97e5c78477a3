#pragma once

#include "platform/Db.h"
#include "platform/Fallimento.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>

// The type a column's value is bound with (date and datetime columns take a date).
enum class TipoColonna { Testo, Intero, Decimale, Data };

// A column of a row that the imports insert, in the order of the statement: the value that
// every caller writes (an invalid QVariant writes Null), or none when each caller's profile
// gives it. A facoltativa column of the profile writes fisso when the caller gives nothing.
struct Colonna {
    QString nome;
    TipoColonna tipo;
    bool daProfilo = false;
    QVariant fisso;
    bool facoltativa = false;
};

inline Colonna dalProfilo(const QString& nome, TipoColonna tipo) {
    return Colonna{nome, tipo, true, QVariant(), false};
}
inline Colonna fissa(const QString& nome, TipoColonna tipo, const QVariant& valore = QVariant()) {
    return Colonna{nome, tipo, false, valore, false};
}
// The same from the names of the column lists of the writers.
inline Colonna dalProfilo(const char* nome, TipoColonna tipo) {
    return dalProfilo(QString::fromLatin1(nome), tipo);
}
inline Colonna fissa(const char* nome, TipoColonna tipo, const QVariant& valore = QVariant()) {
    return fissa(QString::fromLatin1(nome), tipo, valore);
}
// A fixed text column, Null when valore is null; a fixed decimal column at 0.
inline Colonna colonnaTesto(const char* nome, const char* valore = nullptr) {
    return fissa(nome, TipoColonna::Testo,
                 valore ? QVariant(QString::fromLatin1(valore)) : QVariant());
}
inline Colonna colonnaZero(const char* nome) {
    return fissa(nome, TipoColonna::Decimale, 0);
}

// The columns of a host table as a writer inserts them, taken from the table's description
// (demo/host_tables.tsv, read at build time): every described column in its order and type,
// written Null unless the writer says otherwise. Names are matched without regard to case and
// keep the writer's spelling. Built once, as a static of the writer:
//
//   static const ProfiloTabella profilo = ProfiloTabella("MG_ARTICOLI", 65)
//                                             .dalChiamante({"cod_art", "des_articolo"})
//                                             .fisse(0, {"qta_min_ordin", "qta_max_ordin"});
class ProfiloTabella {
public:
    // colonne: how many columns the writer knows the description to have. Another count (a
    // column added to the list for a reader) is a defect until the writer says what it does
    // with the new column, which would otherwise be inserted Null.
    ProfiloTabella(const char* tabella, qsizetype colonne);

    // Columns that every row gives (RigaHost::imposta).
    ProfiloTabella& dalChiamante(std::initializer_list<const char*> nomi);
    // Columns that a row may give; the others write valore.
    ProfiloTabella& facoltative(const QVariant& valore, std::initializer_list<const char*> nomi);
    // Columns that every row writes at valore (in the column's type: 0 is "0" in a text).
    ProfiloTabella& fisse(const QVariant& valore, std::initializer_list<const char*> nomi);
    // Columns left out of the insert, whatever was said of them: the host gives them its
    // default.
    ProfiloTabella& senza(std::initializer_list<const char*> nomi);

    const QList<Colonna>& colonne() const { return colonne_; }
    // "" or what is wrong: a name the table lacks, a column named twice, another count.
    QString difetto() const;

private:
    Colonna* colonna(const char* nome);

    QString tabella_;
    qsizetype descritte_; // less those left out
    QList<Colonna> colonne_;
    QStringList nominate_; // lower case
    QString difetto_;
};

// One row to insert: a table's column list and the values the caller's profile gives.
class RigaHost {
public:
    explicit RigaHost(const QList<Colonna>& colonne) : colonne_(colonne) {}
    // A profile with a defect runs nothing: inserisci gives the defect.
    explicit RigaHost(const ProfiloTabella& profilo)
        : colonne_(profilo.colonne()), difetto_(profilo.difetto()) {}

    // The value of a column the profile gives; an invalid QVariant writes Null.
    RigaHost& imposta(const QString& colonna, const QVariant& valore);

    // One INSERT naming every column of the list, each value bound in its column's type. A
    // value that its type cannot take, or a profile column left without value, is an error
    // and nothing is run. With tabellaIdentita, under the identity insert of that table
    // (SqlDialect::inserimentoIdentita). A failure under routine, in form forma.
    std::optional<Fallimento> inserisci(Db& db, const QString& tabella, const QString& routine,
                                        FormaRiporto forma = FormaRiporto::Sistema,
                                        const QString& tabellaIdentita = QString()) const;

private:
    QList<Colonna> colonne_; // implicitly shared: a temporary list cannot dangle
    QString difetto_;
    QHash<QString, QVariant> valori_;
    QStringList estranee_; // imposta() on a column that is not the profile's
};
