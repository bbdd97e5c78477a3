#include "hostdocs/RigaHost.h"

#include <QDate>

#include <algorithm>

#include <optional>

namespace {

DbError valoreNonAmmesso(const QString& colonna, const QString& perche) {
    return DbError::di(DbError::Tipo::Altro, QStringLiteral("0"),
                       QStringLiteral("Valore non ammesso per la colonna ") + colonna +
                           QStringLiteral(": ") + perche);
}

bool nullo(const QVariant& valore) {
    return !valore.isValid() || valore.isNull();
}

// The value in the column's type; nullopt when it cannot be.
std::optional<QVariant> nelTipo(TipoColonna tipo, const QVariant& valore) {
    switch (tipo) {
    case TipoColonna::Testo:
        // Text Null goes as an untyped Null: the layer binds a typed one as "".
        return nullo(valore) ? QVariant() : QVariant(valore.toString());
    case TipoColonna::Intero: {
        if (nullo(valore))
            return QVariant(QMetaType::fromType<qint32>());
        bool ok = false;
        const qint32 numero = valore.toInt(&ok);
        return ok ? std::optional<QVariant>(numero) : std::nullopt;
    }
    case TipoColonna::Decimale: {
        if (nullo(valore))
            return QVariant(QMetaType::fromType<double>());
        bool ok = false;
        const double numero = valore.toDouble(&ok);
        return ok ? std::optional<QVariant>(numero) : std::nullopt;
    }
    case TipoColonna::Data:
        if (nullo(valore))
            return QVariant(QMetaType::fromType<QDate>());
        if (valore.metaType() != QMetaType::fromType<QDate>() || !valore.toDate().isValid())
            return std::nullopt;
        return valore;
    }
    return std::nullopt;
}

} // namespace

RigaHost& RigaHost::imposta(const QString& colonna, const QVariant& valore) {
    const bool delProfilo = std::any_of(colonne_.cbegin(), colonne_.cend(), [&](const Colonna& c) {
        return c.daProfilo && c.nome == colonna;
    });
    if (delProfilo)
        valori_.insert(colonna, valore);
    else
        estranee_.append(colonna);
    return *this;
}

Risultato<int> RigaHost::inserisci(Db& db, const QString& tabella,
                                   const QString& tabellaIdentita) const {
    if (!estranee_.isEmpty())
        return {0, valoreNonAmmesso(estranee_.first(), QStringLiteral("non è del profilo"))};
    QStringList nomi;
    QStringList segnaposti;
    Parametri parametri;
    for (const Colonna& colonna : colonne_) {
        QVariant valore = colonna.fisso;
        if (colonna.daProfilo) {
            const auto dato = valori_.constFind(colonna.nome);
            if (dato == valori_.cend())
                return {0, valoreNonAmmesso(colonna.nome, QStringLiteral("nessun valore"))};
            valore = *dato;
        }
        const auto tipizzato = nelTipo(colonna.tipo, valore);
        if (!tipizzato)
            return {0, valoreNonAmmesso(colonna.nome, u'"' + valore.toString() + u'"')};
        nomi.append(colonna.nome);
        segnaposti.append(QStringLiteral("?"));
        parametri.append(*tipizzato);
    }
    const QString inserimento =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabella, nomi.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", ")));
    return db.esegui(tabellaIdentita.isEmpty()
                         ? inserimento
                         : db.dialetto().inserimentoIdentita(tabellaIdentita, inserimento),
                     parametri);
}
