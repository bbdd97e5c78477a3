/*
 * Checks values against the declared list of host columns and gives the Italian reason for a
 * refusal, or an empty string when the column takes the value. The declarations form one constant
 * array that colonna and diTabella scan in order. Both rifiuto overloads start from colonna and
 * then judge by the column's type: the text one reads a number character by character in
 * rifiutoNumero, the double one compares magnitudes. primoRifiutato runs them over the fields of a
 * line and stops at the first refusal.
 */
#include "hostdb/ColonneHost.h"

#include <cmath>

namespace {

struct DichiarazioneHost {
    const char* tabella;
    const char* colonna;
    TipoColonnaHost tipo;
    int larghezza;
    int cifreIntere;
    int decimali;
};
// Each included entry is initialised by position, so its values must follow the field order of
// DichiarazioneHost.
const DichiarazioneHost kDichiarazioni[] = {
#include "hostdb/ColonneHost.inc"
};

bool intero(TipoColonnaHost tipo) {
    return tipo == TipoColonnaHost::Intero16 || tipo == TipoColonnaHost::Intero32 ||
           tipo == TipoColonnaHost::Intero64;
}

// The digits of a whole number type that always fit, and its bound.
int cifreDelTipo(TipoColonnaHost tipo) {
    // Four digits always fit 16 bits (9999 is below 32767), five may not (40000), so only longer
    // numbers need the comparison with limiteDelTipo.
    switch (tipo) {
    case TipoColonnaHost::Intero16:
        return 4;
    case TipoColonnaHost::Intero32:
        return 9;
    default:
        return 18;
    }
}
double limiteDelTipo(TipoColonnaHost tipo) {
    switch (tipo) {
    case TipoColonnaHost::Intero16:
        return 32767.0;
    case TipoColonnaHost::Intero32:
        return 2147483647.0;
    default:
        return 9223372036854775807.0;
    }
}

int cifreIntere(const ColonnaHost& c) {
    return c.cifreIntere > 0 ? c.cifreIntere : ColonneHost::kCifreIntereIgnote;
}

QString fuoriIntervallo(const ColonnaHost& c) {
    if (intero(c.tipo))
        return QStringLiteral("fuori dall'intervallo della colonna");
    return QStringLiteral("più di %1 cifre intere").arg(cifreIntere(c));
}

QString nonDescritta(QStringView tabella, QStringView nome) {
    return QStringLiteral("colonna %1.%2 non descritta").arg(tabella, nome);
}

// The number column's verdict on a plain number text.
QString rifiutoNumero(const ColonnaHost& c, QStringView testo) {
    // testo[0] is read without a check, so the text must not be empty; rifiuto returns before this
    // call when the trimmed text is.
    qsizetype i = 0;
    bool negativo = false;
    if (testo[0] == u'-' || testo[0] == u'+')
        negativo = testo[i++] == u'-';
    QString interi; // the integer digits past the leading zeros
    bool cifra = false;
    bool marca = false;
    bool decimaliNonNulli = false;
    for (; i < testo.size(); ++i) {
        const QChar ch = testo[i];
        if (ch >= u'0' && ch <= u'9') {
            cifra = true;
            // Leading zeros do not count: "007" leaves one digit in interi, and "0,50" leaves none
            // but sets decimaliNonNulli.
            if (marca)
                decimaliNonNulli = decimaliNonNulli || ch != u'0';
            else if (!interi.isEmpty() || ch != u'0')
                interi += ch;
        } else if ((ch == u'.' || ch == u',') && !marca) {
            // A second mark falls into the branch below, which is how "1.234,50" is refused.
            marca = true;
        } else {
            return QStringLiteral("non è un numero");
        }
    }
    // A lone sign or a lone mark gets this far without a digit.
    if (!cifra)
        return QStringLiteral("non è un numero");
    // For a decimal only the integer digits can refuse; the number of decimals is not limited.
    if (!intero(c.tipo))
        return interi.size() > cifreIntere(c) ? fuoriIntervallo(c) : QString();
    // Zero decimals are accepted in a whole number column: "12,00" passes, "12,50" does not.
    if (decimaliNonNulli)
        return QStringLiteral("non è un numero intero");
    if (interi.size() <= cifreDelTipo(c.tipo))
        return QString();
    // -32768 fits where 32768 does not.
    const double limite = limiteDelTipo(c.tipo) + (negativo ? 1.0 : 0.0);
    return interi.size() > 19 || interi.toDouble() > limite ? fuoriIntervallo(c) : QString();
}

} // namespace

namespace ColonneHost {

std::optional<ColonnaHost> colonna(QStringView tabella, QStringView nome) {
    for (const DichiarazioneHost& d : kDichiarazioni) {
        if (tabella.compare(QLatin1String(d.tabella), Qt::CaseInsensitive) == 0 &&
            nome.compare(QLatin1String(d.colonna), Qt::CaseInsensitive) == 0)
            return ColonnaHost{d.tipo, d.larghezza, d.cifreIntere, d.decimali};
    }
    return std::nullopt;
}

QList<std::pair<QString, TipoColonnaHost>> diTabella(QStringView tabella) {
    QList<std::pair<QString, TipoColonnaHost>> colonne;
    for (const DichiarazioneHost& d : kDichiarazioni)
        if (tabella.compare(QLatin1String(d.tabella), Qt::CaseInsensitive) == 0)
            colonne.append({QString::fromLatin1(d.colonna), d.tipo});
    return colonne;
}

QString rifiuto(QStringView tabella, QStringView nome, const QString& valore) {
    const auto c = colonna(tabella, nome);
    if (!c)
        return nonDescritta(tabella, nome);
    switch (c->tipo) {
    case TipoColonnaHost::Testo:
        // A width of 0 means unknown, so any length passes.
        if (c->larghezza > 0 && valore.size() > c->larghezza)
            return QStringLiteral("più lungo di %1 caratteri").arg(c->larghezza);
        return QString();
    case TipoColonnaHost::Data:
        return QString();
    default: {
        const QStringView testo = QStringView(valore).trimmed();
        return testo.isEmpty() ? QString() : rifiutoNumero(*c, testo);
    }
    }
}

QString rifiuto(QStringView tabella, QStringView nome, double valore) {
    const auto c = colonna(tabella, nome);
    if (!c)
        return nonDescritta(tabella, nome);
    if (c->tipo == TipoColonnaHost::Testo || c->tipo == TipoColonnaHost::Data)
        return QString();
    // NaN compares false with every bound and would pass the tests below.
    if (!std::isfinite(valore))
        return QStringLiteral("non è un numero");
    const double assoluto = std::fabs(valore);
    if (intero(c->tipo))
        return assoluto > limiteDelTipo(c->tipo) ? fuoriIntervallo(*c) : QString();
    // Rounded to the column's scale, as the server stores it.
    const double limite = std::pow(10.0, cifreIntere(*c));
    const double scala = std::pow(10.0, c->decimali > 0 ? c->decimali : 6);
    // With 3 integer digits and 2 decimals, 999.996 rounds to 1000 and is refused, while 999.99
    // passes.
    if (std::round(assoluto * scala) / scala >= limite)
        return fuoriIntervallo(*c);
    return QString();
}

QString valoreRifiutato(const QString& file, int riga, const QString& campo, const QString& valore,
                        const QString& perche) {
    // The last three texts go in with a single arg call, so a "%5" inside the value read from the
    // file stays as it is.
    return QStringLiteral("Il file <%1>, riga %2, campo %3: il valore <%4> non è ammesso (%5).")
        .arg(file)
        .arg(riga)
        .arg(campo, valore, perche);
}

QString primoRifiutato(const QString& file, int riga, const QList<CampoVerso>& campi) {
    for (const CampoVerso& c : campi) {
        // The type held by the variant picks the overload: a QString is checked as text, a double
        // as a number. The message then shows letto, not the value checked.
        const QString perche = std::visit(
            [&c](const auto& valore) { return rifiuto(c.tabella, c.colonna, valore); }, c.valore);
        if (!perche.isEmpty())
            return valoreRifiutato(file, riga, c.campo, c.letto, perche);
    }
    return QString();
}

} // namespace ColonneHost
