#include "oil/register/MovimentoOlio.h"

#include "platform/Db.h"

namespace Olio {

QString MovimentoOlio::testoRiga(const QString& colonna) const {
    return Db::testo(riga.value(colonna));
}

QString MovimentoOlio::testoTestata(const QString& colonna) const {
    return Db::testo(testata.value(colonna));
}

qint32 MovimentoOlio::prgMovimento() const {
    return riga.value(QStringLiteral("prg_movimento")).toInt();
}

qint16 MovimentoOlio::prgRiga() const {
    return static_cast<qint16>(riga.value(QStringLiteral("prg_movimento_riga")).toInt());
}

QDate MovimentoOlio::datMovimento() const {
    return Db::data(riga.value(QStringLiteral("dat_movimento")));
}

} // namespace Olio
