#pragma once

#include "platform/Db.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// The type a column's value is bound with (date and datetime columns take a date).
enum class TipoColonna { Testo, Intero, Decimale, Data };

// A column of a row that the imports insert, in the order of the statement: the value that
// every caller writes (an invalid QVariant writes Null), or none when each caller's profile
// gives it.
struct Colonna {
    QString nome;
    TipoColonna tipo;
    bool daProfilo = false;
    QVariant fisso;
};

inline Colonna dalProfilo(const QString& nome, TipoColonna tipo) {
    return Colonna{nome, tipo, true, QVariant()};
}
inline Colonna fissa(const QString& nome, TipoColonna tipo, const QVariant& valore = QVariant()) {
    return Colonna{nome, tipo, false, valore};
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

// One row to insert: a table's column list and the values the caller's profile gives.
class RigaHost {
public:
    explicit RigaHost(const QList<Colonna>& colonne) : colonne_(colonne) {}

    // The value of a column the profile gives; an invalid QVariant writes Null.
    RigaHost& imposta(const QString& colonna, const QVariant& valore);

    // One INSERT naming every column of the list, each value bound in its column's type. A
    // value that its type cannot take, or a profile column left without value, is an error
    // and nothing is run. With tabellaIdentita, under the identity insert of that table
    // (SqlDialect::inserimentoIdentita).
    Risultato<int> inserisci(Db& db, const QString& tabella,
                             const QString& tabellaIdentita = QString()) const;

private:
    const QList<Colonna>& colonne_;
    QHash<QString, QVariant> valori_;
    QStringList estranee_; // imposta() on a column that is not the profile's
};
