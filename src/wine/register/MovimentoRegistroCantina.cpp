#include "wine/register/MovimentoRegistroCantina.h"

#include "platform/Db.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QStringList kColonneTestata = {
    QStringLiteral("prg_movimento"), QStringLiteral("cod_tipodoc"), QStringLiteral("Des_Num_Doc"),
    QStringLiteral("sig_serie_doc"), QStringLiteral("Dat_Doc"),     QStringLiteral("dat_movimento"),
    QStringLiteral("ora_movimento"), QStringLiteral("cod_dep_mov"), QStringLiteral("cod_clifor_c"),
    QStringLiteral("ind_clifor_c"),  QStringLiteral("Cod_Caumag")};

const QStringList kColonneRiga = {
    QStringLiteral("prg_movimento"),     QStringLiteral("prg_movimento_riga"),
    QStringLiteral("num_riga"),          QStringLiteral("ind_tiporiga"),
    QStringLiteral("Cod_Art"),           QStringLiteral("Cod_Um_Doc"),
    QStringLiteral("Qta_Merce"),         QStringLiteral("Cod_Caumag"),
    QStringLiteral("cod_dep_mov"),       QStringLiteral("num_esercizio"),
    QStringLiteral("dat_movimento"),     QStringLiteral("Des_articolo_riga"),
    QStringLiteral("des_campo_libero1"), QStringLiteral("des_campo_libero3"),
    QStringLiteral("des_campo_libero4"), QStringLiteral("des_campo_libero5"),
    QStringLiteral("des_campo_libero6")};

QString elenco(QStringView alias, const QStringList& colonne, QStringView prefisso) {
    QStringList parti;
    parti.reserve(colonne.size());
    for (const QString& c : colonne)
        parti << alias.toString() + u'.' + c + QStringLiteral(" AS ") + prefisso.toString() + c;
    return parti.join(QStringLiteral(", "));
}

// A record, or a query row read by position.
template <typename Sorgente> QVariant valore(const Sorgente& record, const QString& nome) {
    return record.value(nome);
}

template <typename Sorgente> QString testoSorgente(const Sorgente& record, const QString& nome) {
    return Db::testo(valore(record, nome));
}

template <typename Sorgente>
std::optional<QString> testoONullo(const Sorgente& record, const QString& nome) {
    const QVariant v = valore(record, nome);
    if (v.isNull())
        return std::nullopt;
    return Db::testo(v);
}

} // namespace

namespace {

QString conSerie(QString numero, const QString& serie) {
    if (!serie.trimmed().isEmpty())
        numero += u'/' + serie.trimmed();
    return numero;
}

} // namespace

QString TestataRegistro::numeroDocumento() const {
    return conSerie(Des_Num_Doc.value_or(QString()).trimmed(), sig_serie_doc);
}

QString TestataRegistro::riferimentoDocumento() const {
    return QStringLiteral("N.<") +
           conSerie(Des_Num_Doc ? Des_Num_Doc->trimmed() : QStringLiteral("Mancante"),
                    sig_serie_doc) +
           QStringLiteral("> del <") + Dat_Doc.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(">");
}

QString colonneTestataRegistro(QStringView alias) {
    return elenco(alias, kColonneTestata, u"T_");
}

QString colonneRigaRegistro(QStringView alias) {
    const QString a = alias.toString();
    const QString lottoRiga =
        QStringLiteral("SELECT MIN(lr.Cod_Lotto) FROM MG_LOTTI_RIG lr WHERE lr.prg_movimento = ") +
        a + QStringLiteral(".prg_movimento AND lr.prg_movimento_riga = ") + a +
        QStringLiteral(".prg_movimento_riga AND lr.cod_art = ") + a + QStringLiteral(".Cod_Art");
    return elenco(alias, kColonneRiga, u"R_") + QStringLiteral(", (") + lottoRiga +
           QStringLiteral(") AS R_Cod_Lotto, (SELECT MIN(lt.Des_Lotto) FROM MG_LOTTI lt WHERE "
                          "lt.Cod_Art = ") +
           a + QStringLiteral(".Cod_Art AND lt.Cod_Lotto = (") + lottoRiga +
           QStringLiteral(")) AS R_Des_Lotto");
}

namespace {

template <typename Sorgente> TestataRegistro leggiTestata(const Sorgente& record) {
    TestataRegistro t;
    t.prg_movimento = valore(record, QStringLiteral("T_prg_movimento")).toInt();
    t.cod_tipodoc = testoSorgente(record, QStringLiteral("T_cod_tipodoc"));
    t.Des_Num_Doc = testoONullo(record, QStringLiteral("T_Des_Num_Doc"));
    t.sig_serie_doc = testoSorgente(record, QStringLiteral("T_sig_serie_doc"));
    t.Dat_Doc = Db::data(valore(record, QStringLiteral("T_Dat_Doc")));
    t.dat_movimento = Db::data(valore(record, QStringLiteral("T_dat_movimento")));
    t.ora_movimento = testoSorgente(record, QStringLiteral("T_ora_movimento"));
    t.cod_dep_mov = testoSorgente(record, QStringLiteral("T_cod_dep_mov"));
    t.cod_clifor_c = testoONullo(record, QStringLiteral("T_cod_clifor_c"));
    t.ind_clifor_c = testoSorgente(record, QStringLiteral("T_ind_clifor_c"));
    t.Cod_Caumag = testoSorgente(record, QStringLiteral("T_Cod_Caumag"));
    return t;
}

template <typename Sorgente> RigaMovimentoRegistro leggiRiga(const Sorgente& record) {
    RigaMovimentoRegistro r;
    r.prg_movimento = valore(record, QStringLiteral("R_prg_movimento")).toInt();
    r.prg_movimento_riga =
        static_cast<qint16>(valore(record, QStringLiteral("R_prg_movimento_riga")).toInt());
    r.num_riga = static_cast<qint16>(valore(record, QStringLiteral("R_num_riga")).toInt());
    r.ind_tiporiga = testoONullo(record, QStringLiteral("R_ind_tiporiga"));
    r.Cod_Art = testoSorgente(record, QStringLiteral("R_Cod_Art"));
    r.Cod_Um_Doc = testoSorgente(record, QStringLiteral("R_Cod_Um_Doc"));
    r.Qta_Merce = valore(record, QStringLiteral("R_Qta_Merce")).toDouble();
    r.Cod_Caumag = testoSorgente(record, QStringLiteral("R_Cod_Caumag"));
    r.cod_dep_mov = testoSorgente(record, QStringLiteral("R_cod_dep_mov"));
    r.num_esercizio =
        static_cast<qint16>(valore(record, QStringLiteral("R_num_esercizio")).toInt());
    r.dat_movimento = Db::data(valore(record, QStringLiteral("R_dat_movimento")));
    r.Des_articolo_riga = testoONullo(record, QStringLiteral("R_Des_articolo_riga"));
    r.des_campo_libero1 = testoONullo(record, QStringLiteral("R_des_campo_libero1"));
    r.des_campo_libero3 = testoONullo(record, QStringLiteral("R_des_campo_libero3"));
    r.des_campo_libero4 = testoONullo(record, QStringLiteral("R_des_campo_libero4"));
    r.des_campo_libero5 = testoONullo(record, QStringLiteral("R_des_campo_libero5"));
    r.des_campo_libero6 = testoONullo(record, QStringLiteral("R_des_campo_libero6"));
    r.Cod_Lotto = testoONullo(record, QStringLiteral("R_Cod_Lotto"));
    r.Des_Lotto = testoSorgente(record, QStringLiteral("R_Des_Lotto"));
    return r;
}

} // namespace

TestataRegistro testataRegistroDa(const QSqlRecord& record) {
    return leggiTestata(record);
}

RigaMovimentoRegistro rigaRegistroDa(const QSqlRecord& record) {
    return leggiRiga(record);
}

PosizioniColonneRegistro::PosizioniColonneRegistro(const QSqlRecord& colonne) {
    for (int i = 0; i < colonne.count(); ++i)
        posizioni_.insert(colonne.fieldName(i), i);
}

QVariant PosizioniColonneRegistro::Riga::value(const QString& nome) const {
    return query.value(posizioni.posizioni_.value(nome, -1));
}

TestataRegistro testataRegistroDa(const PosizioniColonneRegistro::Riga& riga) {
    return leggiTestata(riga);
}

RigaMovimentoRegistro rigaRegistroDa(const PosizioniColonneRegistro::Riga& riga) {
    return leggiRiga(riga);
}
