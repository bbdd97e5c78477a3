/*
 * Loads the links of one work type into memory in a single query and then answers lookups from
 * there, without going back to the database. Filling and searching build their key with the same
 * function, so they agree on letter case and trailing blanks. A lookup comes either as a bare
 * optional or with a ready message when there is no link.
 */
#include "hostdocs/CollegamentiExport.h"

#include <QSqlQuery>

namespace {

// Kind 'c' with code "12 " gives "C|12". Leading blanks and the case of the code itself still
// count, so " 12" is another key.
QString chiaveCollegamentoExport(QChar tipo, const QString& codice) {
    QString c = codice;
    while (c.endsWith(QLatin1Char(' ')))
        c.chop(1);
    return QString(tipo.toUpper()) + QLatin1Char('|') + c;
}

} // namespace

QString nomeTabellaRaccordo(QChar tipo) {
    switch (tipo.toUpper().unicode()) {
    case u'C':
        return QStringLiteral("Piano dei Conti");
    case u'P':
        return QStringLiteral("Pagamenti  ");
    case u'V':
        return QStringLiteral("Valute  ");
    case u'I':
        return QStringLiteral("Codici Iva ");
    case u'L':
        return QStringLiteral("Listini  ");
    case u'M':
        return QStringLiteral("Tipi doc.");
    case u'A':
        return QStringLiteral("Agenti  ");
    case u'O':
        return QStringLiteral("Tipi Omaggio");
    case u'D':
        return QStringLiteral("Depositi ");
    case u'B':
        return QStringLiteral("Conti Finanziari Azienda ");
    case u'G':
        return QStringLiteral("Lingue ");
    case u'T':
        return QStringLiteral("Tipi Pagamento ");
    case u'X':
        return QStringLiteral("Anagrafe Cliente");
    case u'N':
        return QStringLiteral("Classificazione cliente");
    case u'Z':
        return QStringLiteral("Anagrafe Articoli");
    // An unlisted letter gives an empty name, and the message of Cerca_Campo_su_TAB_Q then ends in
    // "<>".
    default:
        return QString();
    }
}

Lettura<CollegamentiExport> CollegamentiExport::leggi(Db& azienda, const QString& tipoLavoro) {
    CollegamentiExport collegamenti;
    const DbError errore = azienda.scorriQuery(
        QStringLiteral("SELECT Tipo_Tab, Cod_Tab_Q, Cod_Tab_D FROM XX_TAB_IMPORT "
                       "WHERE Tipo_Imp_Q = ?"),
        {tipoLavoro}, [&collegamenti](const RigaCorrente& q) {
            const QString tipo = Db::testo(q.value(0));
            // A row without a kind is skipped, since at(0) needs at least one character.
            if (!tipo.isEmpty())
                collegamenti.aggiungi(tipo.at(0), Db::testo(q.value(1)), Db::testo(q.value(2)));
            return true;
        });
    // The links gathered before the error go back with it, so check the outcome before taking a
    // link as missing.
    if (errore)
        return Lettura<CollegamentiExport>::fallita(kRoutineLeggiCollegamenti, errore,
                                                    std::move(collegamenti));
    return {Esito::kTrovato, std::move(collegamenti)};
}

void CollegamentiExport::aggiungi(QChar tipo, const QString& codQ, const QString& codD) {
    // insert() replaces an equal key: of two rows whose codes differ only in trailing blanks, the
    // last one read stays.
    codici_.insert(chiaveCollegamentoExport(tipo, codQ), codD.trimmed());
}

std::optional<QString> CollegamentiExport::Leggi_XX_TAB_IMPORT(QChar tipo,
                                                               const QString& codice) const {
    const auto it = codici_.constFind(chiaveCollegamentoExport(tipo, codice));
    // No link is nullopt; a link to an empty code is found and gives "".
    if (it == codici_.constEnd())
        return std::nullopt;
    return *it;
}

CollegamentiExport::Ricerca CollegamentiExport::Cerca_Campo_su_TAB_Q(QChar tipo,
                                                                     const QString& codice) const {
    Ricerca r;
    if (const auto c = Leggi_XX_TAB_IMPORT(tipo, codice)) {
        r.trovato = true;
        r.codice = *c;
        return r;
    }
    r.messaggio = QStringLiteral("Non esiste il record <") + codice +
                  QStringLiteral("> nella tabella di raccordo con <") + nomeTabellaRaccordo(tipo) +
                  QLatin1Char('>');
    return r;
}
