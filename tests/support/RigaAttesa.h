#pragma once

#include "platform/Db.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlField>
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
        riga += QStringLiteral(" DEFAULT '") + kNonScritta + u'\'' +
                (virgola ? QStringLiteral(",") : QString());
    }
    ASSERT_TRUE(db.esegui(QStringLiteral("DROP TABLE ") + tabella).ok());
    const auto creata = db.esegui(righe.join(u'\n'));
    ASSERT_TRUE(creata.ok()) << creata.errore.descrizione.toStdString();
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
            uguale = !valore.isNull() && valore.toString() == atteso->testo;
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
