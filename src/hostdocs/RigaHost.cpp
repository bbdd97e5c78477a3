/*
 * Builds and runs one INSERT for a host table. A ProfiloTabella starts with every described column
 * fixed at Null; its chained calls then mark columns as given by the row, optional, fixed at a
 * value or left out. A RigaHost copies the resulting column list with its defect, collects the
 * row's values and checks them in inserisci. Mistakes made while the profile or the row is built
 * are only remembered, and come out as a Fallimento from inserisci before any statement runs.
 */
#include "hostdocs/RigaHost.h"

#include "hostdb/ColonneHost.h"

#include <QDate>

#include <algorithm>

#include <optional>

namespace {

DbError valoreNonAmmesso(const QString& colonna, const QString& perche) {
    return DbError::proprio(QStringLiteral("Valore non ammesso per la colonna ") + colonna +
                            QStringLiteral(": ") + perche);
}

// The kind a writer binds for a column of the kind the host declares.
TipoColonna tipoDaScrivere(TipoColonnaHost tipo) {
    switch (tipo) {
    case TipoColonnaHost::Testo:
        return TipoColonna::Testo;
    case TipoColonnaHost::Intero16:
    case TipoColonnaHost::Intero32:
    case TipoColonnaHost::Intero64:
        return TipoColonna::Intero;
    case TipoColonnaHost::Decimale:
        return TipoColonna::Decimale;
    case TipoColonnaHost::Data:
        return TipoColonna::Data;
    }
    return TipoColonna::Testo;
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
        // The text "12" binds as 12. "abc" and an empty text clear ok, and the value is refused
        // instead of being written as 0 or Null.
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
        // Nothing is converted to a date: a QDateTime or a date text is refused, and an invalid
        // QDate is an error, not a Null.
        if (valore.metaType() != QMetaType::fromType<QDate>() || !valore.toDate().isValid())
            return std::nullopt;
        return valore;
    }
    return std::nullopt;
}

} // namespace

ProfiloTabella::ProfiloTabella(const char* tabella, qsizetype colonne)
    : tabella_(QString::fromLatin1(tabella)), descritte_(colonne) {
    for (const auto& [nome, tipo] : ColonneHost::diTabella(tabella_))
        colonne_.append(fissa(nome, tipoDaScrivere(tipo)));
}

// Finds a column for dalChiamante, facoltative and fisse, and notes that it was named. The three
// share nominate_, so a column cannot be both given by the row and fixed. The column takes the
// writer's spelling, which imposta later compares exactly. A repeated or unknown name gives
// nullptr and the callers pass over it; difetto_ keeps the last such mistake.
Colonna* ProfiloTabella::colonna(const char* nome) {
    const QString cercato = QString::fromLatin1(nome);
    const QString chiave = cercato.toLower();
    if (nominate_.contains(chiave)) {
        difetto_ = QStringLiteral("colonna ") + cercato + QStringLiteral(" nominata due volte");
        return nullptr;
    }
    for (Colonna& c : colonne_) {
        if (c.nome.compare(cercato, Qt::CaseInsensitive) == 0) {
            nominate_.append(chiave);
            c.nome = cercato;
            return &c;
        }
    }
    difetto_ = QStringLiteral("colonna ") + cercato + QStringLiteral(" non descritta");
    return nullptr;
}

ProfiloTabella& ProfiloTabella::dalChiamante(std::initializer_list<const char*> nomi) {
    for (const char* nome : nomi)
        if (Colonna* c = colonna(nome))
            c->daProfilo = true;
    return *this;
}

ProfiloTabella& ProfiloTabella::facoltative(const QVariant& valore,
                                            std::initializer_list<const char*> nomi) {
    for (const char* nome : nomi) {
        if (Colonna* c = colonna(nome)) {
            // daProfilo lets imposta accept the column; fisso is what inserisci falls back on when
            // the row gives nothing.
            c->daProfilo = true;
            c->facoltativa = true;
            c->fisso = valore;
        }
    }
    return *this;
}

ProfiloTabella& ProfiloTabella::fisse(const QVariant& valore,
                                      std::initializer_list<const char*> nomi) {
    for (const char* nome : nomi)
        if (Colonna* c = colonna(nome))
            c->fisso = valore;
    return *this;
}

// Searches the list itself instead of calling colonna(), so a column that an earlier call named
// can still be left out. Naming it after this call is a defect, because it is no longer in the
// list.
ProfiloTabella& ProfiloTabella::senza(std::initializer_list<const char*> nomi) {
    for (const char* nome : nomi) {
        const QString cercato = QString::fromLatin1(nome);
        const auto trovata =
            std::find_if(colonne_.cbegin(), colonne_.cend(), [&cercato](const Colonna& c) {
                return c.nome.compare(cercato, Qt::CaseInsensitive) == 0;
            });
        if (trovata == colonne_.cend()) {
            difetto_ = QStringLiteral("colonna ") + cercato + QStringLiteral(" non descritta");
            continue;
        }
        colonne_.erase(trovata);
        --descritte_;
    }
    return *this;
}

QString ProfiloTabella::difetto() const {
    if (!difetto_.isEmpty())
        return tabella_ + QStringLiteral(": ") + difetto_;
    // senza lowers descritte_ with each column it erases, so columns left out do not count as a
    // mismatch: a profile declared with 99 and leaving out 2 expects 97 here.
    if (colonne_.size() != descritte_)
        return tabella_ + QStringLiteral(": %1 colonne descritte, la scrittura ne conosce %2")
                              .arg(colonne_.size())
                              .arg(descritte_);
    return QString();
}

// A name outside the profile, or one the profile fixes, does not fail here: it goes to estranee_
// and inserisci refuses the row. Setting the same column twice keeps the last value.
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

std::optional<Fallimento> RigaHost::inserisci(Db& db, const QString& tabella,
                                              const QString& routine, FormaRiporto forma,
                                              const QString& tabellaIdentita) const {
    // An empty error becomes nullopt, so the checks and the result of the statement can both
    // return through this lambda.
    const auto fallita = [&](const DbError& errore) {
        return errore ? std::optional(Fallimento{routine, errore, forma}) : std::nullopt;
    };
    if (!difetto_.isEmpty())
        return fallita(DbError::proprio(QStringLiteral("Profilo della tabella ") + difetto_));
    if (!estranee_.isEmpty())
        return fallita(valoreNonAmmesso(estranee_.first(), QStringLiteral("non è del profilo")));
    QStringList nomi;
    QStringList segnaposti;
    Parametri parametri;
    for (const Colonna& colonna : colonne_) {
        QVariant valore = colonna.fisso;
        if (colonna.daProfilo) {
            const auto dato = valori_.constFind(colonna.nome);
            // A value given as an invalid QVariant still counts as given. For an optional column
            // with fallback 0, no imposta writes 0, while imposta with an invalid QVariant writes
            // Null.
            if (dato != valori_.cend())
                valore = *dato;
            else if (!colonna.facoltativa)
                return fallita(valoreNonAmmesso(colonna.nome, QStringLiteral("nessun valore")));
        }
        const auto tipizzato = nelTipo(colonna.tipo, valore);
        if (!tipizzato)
            return fallita(valoreNonAmmesso(colonna.nome, u'"' + valore.toString() + u'"'));
        // The three lists grow together, so that each "?" meets the value of the column at the
        // same position.
        nomi.append(colonna.nome);
        segnaposti.append(QStringLiteral("?"));
        parametri.append(*tipizzato);
    }
    const QString inserimento =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabella, nomi.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", ")));
    return fallita(db.esegui(tabellaIdentita.isEmpty()
                                 ? inserimento
                                 : db.dialetto().inserimentoIdentita(tabellaIdentita, inserimento),
                             parametri)
                       .errore);
}
