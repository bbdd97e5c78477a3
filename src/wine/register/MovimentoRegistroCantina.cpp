/*
 * Builds the select lists for a join of movement heads and rows and turns each result row into a
 * TestataRegistro and a RigaMovimentoRegistro. Two lists of column names drive both directions:
 * elenco makes the aliased SQL from them, and nomeColonnaRegistro rebuilds the same aliases to
 * find the values again. The reader templates are written once and work on two sources, a
 * QSqlRecord searched by name or a Riga read by stored position, with small overloaded helpers
 * hiding the difference. The document references and the quantity kept on the row work on the
 * structures filled this way.
 */
#include "wine/register/MovimentoRegistroCantina.h"

#include "core/TestoData.h"
#include "hostdb/MovimentiDocumenti.h"
#include "hostdb/ValoriHost.h"
#include "platform/Db.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The order must match the kT_ enumerators, because nomeColonnaRegistro uses the enum value as the
// index: kT_Dat_Doc is 4 and at(4) is "Dat_Doc". A column added here needs the same place in the
// enum, or the later fields read their neighbour's value.
const QStringList kColonneTestata = {
    QStringLiteral("prg_movimento"), QStringLiteral("cod_tipodoc"), QStringLiteral("Des_Num_Doc"),
    QStringLiteral("sig_serie_doc"), QStringLiteral("Dat_Doc"),     QStringLiteral("dat_movimento"),
    QStringLiteral("ora_movimento"), QStringLiteral("cod_dep_mov"), QStringLiteral("cod_clifor_c"),
    QStringLiteral("ind_clifor_c"),  QStringLiteral("Cod_Caumag")};

// Same order as the kR_ enumerators, which start at 11, right after the head columns. The 17 names
// cover 11 to 27; the two lot columns, 28 and 29, are absent because colonneRigaRegistro computes
// them with subqueries.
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

// Alias "t", column "Dat_Doc" and prefix "T_" give "t.Dat_Doc AS T_Dat_Doc". The prefix keeps
// apart names that both tables have, such as prg_movimento and Cod_Caumag.
QString elenco(QStringView alias, const QStringList& colonne, QStringView prefisso) {
    QStringList parti;
    parti.reserve(colonne.size());
    for (const QString& c : colonne)
        parti << alias.toString() + u'.' + c + QStringLiteral(" AS ") + prefisso.toString() + c;
    return parti.join(QStringLiteral(", "));
}

// The columns of the two lists as the statement names them, in ColonnaRegistro order.
QString nomeColonnaRegistro(int colonna) {
    const int teste = static_cast<int>(kColonneTestata.size());
    if (colonna < teste)
        return QStringLiteral("T_") + kColonneTestata.at(colonna);
    // For kR_Qta_Merce, 17 is not below 11 but is below 28, so entry 17 - 11 = 6 of the row list
    // is taken.
    if (colonna < teste + kColonneRiga.size())
        return QStringLiteral("R_") + kColonneRiga.at(colonna - teste);
    // There is no range check: a value past the lists other than kR_Cod_Lotto is answered as the
    // lot description, so callers must stay below kColonneRegistro.
    return colonna == kR_Cod_Lotto ? QStringLiteral("R_Cod_Lotto") : QStringLiteral("R_Des_Lotto");
}

// A record read by name, or a query row read by the positions found once.
QVariant valoreColonnaRegistro(const QSqlRecord& record, ColonnaRegistro colonna) {
    // The name is built and searched for again at each call, a cost that PosizioniColonneRegistro
    // pays once per statement.
    return record.value(nomeColonnaRegistro(colonna));
}

QVariant valoreColonnaRegistro(const PosizioniColonneRegistro::Riga& riga,
                               ColonnaRegistro colonna) {
    return riga.value(colonna);
}

QString testoSorgente(const QSqlRecord& record, ColonnaRegistro colonna) {
    return Db::testo(valoreColonnaRegistro(record, colonna));
}

QString testoSorgente(const PosizioniColonneRegistro::Riga& riga, ColonnaRegistro colonna) {
    return riga.isNull(colonna) ? QStringLiteral("") : riga.testo(colonna);
}

qint32 interoSorgente(const QSqlRecord& record, ColonnaRegistro colonna) {
    return valoreColonnaRegistro(record, colonna).toInt();
}

qint32 interoSorgente(const PosizioniColonneRegistro::Riga& riga, ColonnaRegistro colonna) {
    return static_cast<qint32>(riga.intero(colonna));
}

QDate dataSorgente(const QSqlRecord& record, ColonnaRegistro colonna) {
    return Db::data(valoreColonnaRegistro(record, colonna));
}

QDate dataSorgente(const PosizioniColonneRegistro::Riga& riga, ColonnaRegistro colonna) {
    return riga.data(colonna);
}

std::optional<QString> testoONullo(const QSqlRecord& record, ColonnaRegistro colonna) {
    const QVariant v = valoreColonnaRegistro(record, colonna);
    // Null is tested before the conversion to text, so that a Null column stays distinct from a
    // stored empty text.
    if (v.isNull())
        return std::nullopt;
    return Db::testo(v);
}

std::optional<QString> testoONullo(const PosizioniColonneRegistro::Riga& riga,
                                   ColonnaRegistro colonna) {
    return riga.testoONullo(colonna);
}

// The number, then "/" and the series trimmed when it is not blank, after the text before.
QString conSerie(QStringView prima, QStringView numero, const QString& serie) {
    // Only the series is trimmed here; the callers trim the number. "N.<", "125" and " A " give
    // "N.<125/A", while a blank series adds no slash.
    const QStringView s = QStringView(serie).trimmed();
    QString testo;
    testo.reserve(prima.size() + numero.size() + 1 + s.size());
    testo.append(prima).append(numero);
    if (!s.isEmpty())
        testo.append(u'/').append(s);
    return testo;
}

} // namespace

QString TestataRegistro::numeroDocumento() const {
    // A Null number counts as empty text, so with series "A" the result is "/A".
    return conSerie({}, Des_Num_Doc ? QStringView(*Des_Num_Doc).trimmed() : QStringView(),
                    sig_serie_doc);
}

QString TestataRegistro::riferimentoDocumento() const {
    // "Mancante" stands in for a Null number only; a number made of blanks is trimmed to nothing
    // and leaves "N.<" followed by the series or the closing bracket.
    return conSerie(u"N.<", Des_Num_Doc ? QStringView(*Des_Num_Doc).trimmed() : u"Mancante",
                    sig_serie_doc) +
           QStringLiteral("> del <") + ggmmaaaaDellaData(Dat_Doc) + u'>';
}

Lettura<double> quantitaDellaRiga(CacheLetture& cache, const RigaMovimentoRegistro& riga) {
    // The stored value is returned without looking at the row again, so Cod_Art, Cod_Um_Doc and
    // Qta_Merce must not change after the first successful call. The member is mutable, which lets
    // a const row carry it.
    if (riga.quantitaCalcolata)
        return {Esito::kTrovato, *riga.quantitaCalcolata};
    const Lettura<double> quantita =
        Calcola_QTA(cache, 0,
                    RigaMovimento{riga.Cod_Art, riga.Cod_Um_Doc, riga.Qta_Merce, riga.prg_movimento,
                                  riga.prg_movimento_riga},
                    QString());
    if (quantita.errore())
        return quantita.fallitaCome<double>(0);
    // Only a found quantity is kept; after any other outcome the next call computes again.
    if (quantita.trovato())
        riga.quantitaCalcolata = quantita.valore;
    return quantita;
}

QString colonneTestataRegistro(QStringView alias) {
    return elenco(alias, kColonneTestata, u"T_");
}

QString colonneRigaRegistro(QStringView alias) {
    const QString a = alias.toString();
    // MIN reduces several lots to one value, as a subquery used as a column needs, and gives Null
    // when the row has no lot.
    const QString lottoRiga =
        QStringLiteral("SELECT MIN(lr.Cod_Lotto) FROM MG_LOTTI_RIG lr WHERE lr.prg_movimento = ") +
        a + QStringLiteral(".prg_movimento AND lr.prg_movimento_riga = ") + a +
        QStringLiteral(".prg_movimento_riga AND lr.cod_art = ") + a + QStringLiteral(".Cod_Art");
    // The lot subquery is repeated inside the description's condition, since a column alias cannot
    // be used by another expression of the same select list. With no lot the comparison matches
    // nothing and the description is Null too.
    return elenco(alias, kColonneRiga, u"R_") + QStringLiteral(", (") + lottoRiga +
           QStringLiteral(") AS R_Cod_Lotto, (SELECT MIN(lt.Des_Lotto) FROM MG_LOTTI lt WHERE "
                          "lt.Cod_Art = ") +
           a + QStringLiteral(".Cod_Art AND lt.Cod_Lotto = (") + lottoRiga +
           QStringLiteral(")) AS R_Des_Lotto");
}

namespace {

template <typename Sorgente> TestataRegistro leggiTestata(const Sorgente& record) {
    TestataRegistro t;
    t.prg_movimento = interoSorgente(record, kT_prg_movimento);
    t.cod_tipodoc = testoSorgente(record, kT_cod_tipodoc);
    t.Des_Num_Doc = testoONullo(record, kT_Des_Num_Doc);
    t.sig_serie_doc = testoSorgente(record, kT_sig_serie_doc);
    t.Dat_Doc = dataSorgente(record, kT_Dat_Doc);
    t.dat_movimento = dataSorgente(record, kT_dat_movimento);
    t.ora_movimento = testoSorgente(record, kT_ora_movimento);
    t.cod_dep_mov = testoSorgente(record, kT_cod_dep_mov);
    t.cod_clifor_c = testoONullo(record, kT_cod_clifor_c);
    t.ind_clifor_c = testoSorgente(record, kT_ind_clifor_c);
    t.Cod_Caumag = testoSorgente(record, kT_Cod_Caumag);
    return t;
}

template <typename Sorgente> RigaMovimentoRegistro leggiRiga(const Sorgente& record) {
    RigaMovimentoRegistro r;
    r.prg_movimento = interoSorgente(record, kR_prg_movimento);
    r.prg_movimento_riga = static_cast<qint16>(interoSorgente(record, kR_prg_movimento_riga));
    r.num_riga = static_cast<qint16>(interoSorgente(record, kR_num_riga));
    r.ind_tiporiga = testoONullo(record, kR_ind_tiporiga);
    r.Cod_Art = testoSorgente(record, kR_Cod_Art);
    r.Cod_Um_Doc = testoSorgente(record, kR_Cod_Um_Doc);
    // The quantity goes through QVariant for both sources, and a Null becomes 0.
    r.Qta_Merce = valoreColonnaRegistro(record, kR_Qta_Merce).toDouble();
    r.Cod_Caumag = testoSorgente(record, kR_Cod_Caumag);
    r.cod_dep_mov = testoSorgente(record, kR_cod_dep_mov);
    r.num_esercizio = static_cast<qint16>(interoSorgente(record, kR_num_esercizio));
    r.dat_movimento = dataSorgente(record, kR_dat_movimento);
    r.Des_articolo_riga = testoONullo(record, kR_Des_articolo_riga);
    r.des_campo_libero1 = testoONullo(record, kR_des_campo_libero1);
    r.des_campo_libero3 = testoONullo(record, kR_des_campo_libero3);
    r.des_campo_libero4 = testoONullo(record, kR_des_campo_libero4);
    r.des_campo_libero5 = testoONullo(record, kR_des_campo_libero5);
    r.des_campo_libero6 = testoONullo(record, kR_des_campo_libero6);
    r.Cod_Lotto = testoONullo(record, kR_Cod_Lotto);
    r.Des_Lotto = testoSorgente(record, kR_Des_Lotto);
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
    // A column missing from the statement gets position -1. The positions hold only for queries
    // that select the same columns in the same order as this record.
    for (int c = 0; c < kColonneRegistro; ++c)
        posizioni_[static_cast<size_t>(c)] = colonne.indexOf(nomeColonnaRegistro(c));
}

TestataRegistro testataRegistroDa(const PosizioniColonneRegistro::Riga& riga) {
    return leggiTestata(riga);
}

RigaMovimentoRegistro rigaRegistroDa(const PosizioniColonneRegistro::Riga& riga) {
    return leggiRiga(riga);
}
