#include "oil/register/MovimentoOlio.h"

#include "hostdb/ValoriHost.h"
#include "platform/Db.h"

#include <QSqlField>

namespace Olio {

namespace {

const QString kLottoRiga = QStringLiteral("cod_lotto_riga_olio");
const QString kSeparatore = QStringLiteral("fine_riga_olio");

} // namespace

QString selezioneMovimentoOlio() {
    return QStringLiteral("R.*, (SELECT MIN(L.Cod_Lotto) FROM MG_LOTTI_RIG L "
                          "WHERE L.prg_movimento = R.prg_movimento "
                          "AND L.prg_movimento_riga = R.prg_movimento_riga "
                          "AND L.cod_art = R.Cod_Art) AS %1, 0 AS %2, T.*")
        .arg(kLottoRiga, kSeparatore);
}

MovimentoOlio DivisoreMovimentoOlio::dividi(const QSqlQuery& query) {
    if (separatore_ < 0)
        prepara(query.record());
    MovimentoOlio m{riga_, testata_};
    for (int i = 0; i < separatore_; ++i)
        m.riga.setValue(i, query.value(i));
    for (int i = separatore_ + 1; i < colonne_; ++i)
        m.testata.setValue(i - separatore_ - 1, query.value(i));
    return m;
}

MovimentoOlio DivisoreMovimentoOlio::dividi(const QSqlRecord& unito) {
    if (separatore_ < 0)
        prepara(unito);
    MovimentoOlio m{riga_, testata_};
    for (int i = 0; i < separatore_; ++i)
        m.riga.setValue(i, unito.value(i));
    for (int i = separatore_ + 1; i < colonne_; ++i)
        m.testata.setValue(i - separatore_ - 1, unito.value(i));
    return m;
}

void DivisoreMovimentoOlio::prepara(const QSqlRecord& unito) {
    separatore_ = unito.indexOf(kSeparatore);
    colonne_ = unito.count();
    for (int i = 0; i < colonne_; ++i) {
        if (i < separatore_)
            riga_.append(unito.field(i));
        else if (i > separatore_)
            testata_.append(unito.field(i));
    }
}

std::optional<QString> MovimentoOlio::lottoRiga() const {
    const QVariant lotto = riga.value(kLottoRiga);
    if (ValoriHost::nullo(lotto))
        return std::nullopt;
    return ValoriHost::testoItaliano(lotto);
}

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

RigaMovimento MovimentoOlio::rigaMovimento() const {
    RigaMovimento r;
    r.Cod_Art = codArt();
    r.Cod_Um_Doc = testoRiga(QStringLiteral("Cod_Um_Doc"));
    r.Qta_Merce = valoreRiga(QStringLiteral("Qta_Merce")).toDouble();
    r.prg_movimento = prgMovimento();
    r.prg_movimento_riga = prgRiga();
    return r;
}

} // namespace Olio
