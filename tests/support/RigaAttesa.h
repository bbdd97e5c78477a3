#pragma once

#include "platform/Db.h"
#include "support/SqlServerDiProva.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

// A written row compared whole with the layout a writer must follow: every column it names
// holds its value, every other column of the table the marker that the table gives a column
// left out of the INSERT (conMarcaturaNonScritte).

// What one column must hold.
struct ValoreAtteso {
    enum class Tipo { Nullo, Testo, Numero };
    Tipo tipo = Tipo::Nullo;
    QString testo;
    double numero = 0;
};

inline ValoreAtteso nullo() {
    return {};
}
inline ValoreAtteso testo(const QString& valore) {
    return {ValoreAtteso::Tipo::Testo, valore, 0};
}
inline ValoreAtteso numero(double valore) {
    return {ValoreAtteso::Tipo::Numero, QString(), valore};
}

// Columns in the order of the layout; a name may stand for several columns written alike.
class RigaAttesa {
public:
    RigaAttesa& con(const QString& colonna, const ValoreAtteso& valore) {
        colonne_.append(colonna.toLower());
        valori_.insert(colonna.toLower(), valore);
        return *this;
    }
    RigaAttesa& con(std::initializer_list<const char*> colonne, const ValoreAtteso& valore) {
        for (const char* colonna : colonne)
            con(QString::fromLatin1(colonna), valore);
        return *this;
    }
    const QStringList& colonne() const { return colonne_; }
    const ValoreAtteso* valore(const QString& colonna) const {
        const auto trovato = valori_.constFind(colonna.toLower());
        return trovato == valori_.cend() ? nullptr : &*trovato;
    }

private:
    QStringList colonne_;
    QHash<QString, ValoreAtteso> valori_;
};

// What a column that the INSERT leaves out holds once the table has been rebuilt by
// conMarcaturaNonScritte.
inline const QString kNonScritta = QStringLiteral("<non scritta>");

// Rebuilds an empty table of the embedded engine so that every column outside scritte takes
// kNonScritta when an INSERT leaves it out.
inline void conMarcaturaNonScritte(Db& db, const QString& tabella, const QStringList& scritte) {
    const SqlServerDiProva::DellaProva dellaProva;
    const auto definizione = db.scalare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
        {tabella});
    ASSERT_TRUE(definizione.ok() && definizione.valore) << tabella.toStdString();
    QSet<QString> nomi;
    for (const QString& nome : scritte)
        nomi.insert(nome.toLower());
    QStringList righe = definizione.valore->toString().split(u'\n');
    for (QString& riga : righe) {
        if (!riga.startsWith(QStringLiteral("    ")) || riga.trimmed().startsWith("PRIMARY"))
            continue;
        const QString nome = riga.trimmed().section(u' ', 0, 0);
        if (nomi.contains(nome.toLower()))
            continue;
        const bool virgola = riga.endsWith(u',');
        if (virgola)
            riga.chop(1);
        // The mark is no value of the column: the rehearsal's checks of its values go.
        for (const QString& vincolo : {QStringLiteral(" CONSTRAINT "), QStringLiteral(" CHECK (")})
            if (const qsizetype da = riga.indexOf(vincolo); da >= 0)
                riga.truncate(da);
        riga += QStringLiteral(" DEFAULT '") + kNonScritta + u'\'' +
                (virgola ? QStringLiteral(",") : QString());
    }
    ASSERT_TRUE(db.esegui(QStringLiteral("DROP TABLE ") + tabella).ok());
    const auto creata = db.esegui(righe.join(u'\n'));
    ASSERT_TRUE(creata.ok()) << creata.errore.descrizione.toStdString();
}

// A value read as a date and time: a date or date-time column, or its text as a file of the
// embedded engine holds it ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", with milliseconds or a "T");
// invalid for anything else.
inline QDateTime dataOraLetta(const QVariant& valore) {
    if (valore.typeId() == QMetaType::QDateTime)
        return valore.toDateTime();
    if (valore.typeId() == QMetaType::QDate)
        return valore.toDate().startOfDay();
    const QString testo = valore.toString();
    for (const char* formato : {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                                "yyyy-MM-ddTHH:mm:ss.zzz"}) {
        const QDateTime letta = QDateTime::fromString(testo, QString::fromLatin1(formato));
        if (letta.isValid())
            return letta;
    }
    return {};
}

// A value as text, a date or date-time as the embedded engine writes it ("yyyy-MM-dd", with
// " HH:mm:ss" when the time is not midnight): the ODBC driver hands those columns over typed.
inline QString testoComeNelFile(const QVariant& valore) {
    const QDateTime data =
        valore.typeId() == QMetaType::QDate || valore.typeId() == QMetaType::QDateTime
            ? dataOraLetta(valore)
            : QDateTime();
    if (!data.isValid())
        return valore.toString();
    return data.toString(data.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd")
                                                    : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The row as the database file holds it, read by a plain connection of the embedded engine:
// on the rehearsal engine too a column left out of an INSERT shows the marker of
// conMarcaturaNonScritte, which the ODBC driver's typed read of a number or a date turns into
// Null.
inline QSqlRecord rigaSulFile(const Db& db, const QString& sql, const Parametri& parametri = {}) {
    const QString nome = QStringLiteral("riga-sul-file");
    QSqlRecord riga;
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        file.setDatabaseName(db.fileDatabase());
        EXPECT_TRUE(file.open()) << db.fileDatabase().toStdString();
        QSqlQuery q(file);
        q.prepare(sql);
        for (const QVariant& valore : parametri)
            q.addBindValue(valore);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        if (q.next())
            riga = q.record();
    }
    QSqlDatabase::removeDatabase(nome);
    return riga;
}

// The record against the layout, column by column.
inline ::testing::AssertionResult rigaUguale(const QSqlRecord& riga, const RigaAttesa& attesa) {
    QStringList differenze;
    for (int i = 0; i < riga.count(); ++i) {
        const QString nome = riga.fieldName(i);
        const QVariant valore = riga.value(i);
        const ValoreAtteso* atteso = attesa.valore(nome);
        const QString scritto = valore.isNull() ? QStringLiteral("NULL") : valore.toString();
        if (!atteso) {
            if (valore.isNull() || valore.toString() != kNonScritta)
                differenze << nome + QStringLiteral(": scritta (") + scritto + u')';
            continue;
        }
        bool uguale = false;
        switch (atteso->tipo) {
        case ValoreAtteso::Tipo::Nullo:
            uguale = valore.isNull();
            break;
        case ValoreAtteso::Tipo::Testo:
            // A date compares as a date: a driver may give it with its time or milliseconds.
            uguale = !valore.isNull() && (valore.toString() == atteso->testo ||
                                          (dataOraLetta(atteso->testo).isValid() &&
                                           dataOraLetta(valore) == dataOraLetta(atteso->testo)));
            break;
        case ValoreAtteso::Tipo::Numero: {
            bool ok = false;
            const double letto = valore.toDouble(&ok);
            uguale = !valore.isNull() && ok && std::abs(letto - atteso->numero) < 1e-9;
            break;
        }
        }
        if (!uguale) {
            const QString voluto = atteso->tipo == ValoreAtteso::Tipo::Nullo ? "NULL"
                                   : atteso->tipo == ValoreAtteso::Tipo::Testo
                                       ? '"' + atteso->testo + '"'
                                       : QString::number(atteso->numero);
            differenze << nome + QStringLiteral(": ") + scritto + QStringLiteral(" invece di ") +
                              voluto;
        }
    }
    for (const QString& colonna : attesa.colonne()) {
        if (riga.indexOf(colonna) < 0)
            differenze << colonna + QStringLiteral(": non è nella tabella");
    }
    if (differenze.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differenze.join(QStringLiteral("; ")).toStdString();
}
