/*
 * Reads the movement or order rows of a period with one statement and gathers them as typed rows
 * in a hash by article. leggiRighePeriodo has the SQL and its values built together, then a
 * LettoreRighePeriodo turns each row into a RigaPeriodo and adds it to the group of its key.
 * Columns are read by position, so the select lists, the constants for the first line column and
 * the numbers in movimento and ordine must change together. The line's columns follow from two
 * lists of names, which drive the select list, the count read per row and the records that
 * recordRiga and recordTestata build later.
 */
#include "prints/parametric/readers/RighePeriodo.h"

#include "hostdb/ValoriHost.h"

#include <QSqlField>

namespace StampeParametriche {

namespace {

// The select list of the movement rows, read by position:
// 0 group key, 1 prg_movimento, 2 prg_movimento_riga, 3 Cod_Art, 4 Cod_Caumag, 5 Qta_Merce,
// 6 Prz_Merce, 7 Val_Merce, 8 val_merce_doc, 9 cod_tipoomag, 10 cod_stato_doc,
// 11-14 qta_campo_libero14 to 17, 15 the head's prg_movimento, 16 cod_clifor_c,
// 17 ind_clifor_c, 18 sig_serie_doc, 19 cod_tipodoc, 20 cod_agente, 21 cod_agente_ca,
// 22 cod_listino, 23 the unit's cod_um, 24 mlt_unimis, 25 mlt_unimis_div, then the line's.
const QString kColonneMovimenti = QStringLiteral(
    "r.prg_movimento, r.prg_movimento_riga, r.Cod_Art, r.Cod_Caumag, r.Qta_Merce, r.Prz_Merce, "
    "r.Val_Merce, r.val_merce_doc, r.cod_tipoomag, r.cod_stato_doc, r.qta_campo_libero14, "
    "r.qta_campo_libero15, r.qta_campo_libero16, r.qta_campo_libero17, t.prg_movimento, "
    "t.cod_clifor_c, t.ind_clifor_c, t.sig_serie_doc, t.cod_tipodoc, t.cod_agente, "
    "t.cod_agente_ca, t.cod_listino, u.cod_um, u.mlt_unimis, u.mlt_unimis_div");
// The group key at 0 plus the 25 columns of kColonneMovimenti take positions 0 to 25. A column
// added to that list moves this constant too, or the line's values shift under the wrong names.
constexpr int kPrimaLineaMovimenti = 26;

// The select list of the order rows, read by position:
// 0 group key, 1 prg_ordine, 2 prg_ordine_riga, 3 Cod_Art, 4 cod_cauord, 5 Qta_Merce,
// 6 Prz_Merce, 7 Qta_evasa, 8 the head's prg_ordine, 9 cod_clifor_c, 10 ind_clifor_c,
// 11 sig_serie_doc, 12 cod_tipoord, 13 cod_agente, 14 cod_agente_ca, 15 the unit's cod_um,
// 16 mlt_unimis, 17 mlt_unimis_div, then the line's.
const QString kColonneOrdini = QStringLiteral(
    "r.prg_ordine, r.prg_ordine_riga, r.Cod_Art, r.cod_cauord, r.Qta_Merce, r.Prz_Merce, "
    "r.Qta_evasa, t.prg_ordine, t.cod_clifor_c, t.ind_clifor_c, t.sig_serie_doc, t.cod_tipoord, "
    "t.cod_agente, t.cod_agente_ca, u.cod_um, u.mlt_unimis, u.mlt_unimis_div");
// The group key plus the 17 columns of kColonneOrdini take positions 0 to 17.
constexpr int kPrimaLineaOrdini = 18;

// The unit of the row's article, compared as the database compares codes.
const QString kUnitaRiga = QStringLiteral(
    " LEFT JOIN MG_ARTBASEUM u ON u.cod_art = COALESCE(r.Cod_Art, '') AND u.cod_um = "
    "COALESCE(r.Cod_Um_Doc, '')");

// Each name brings its own leading comma, so the result can only follow a select list that already
// has columns. Cod_Um_Doc and num_colli with alias r give ", r.Cod_Um_Doc, r.num_colli"; no names
// give an empty text.
QString elencoLinea(const std::vector<QString>& nomi, const QString& alias) {
    QString elenco;
    for (const QString& nome : nomi)
        elenco += QStringLiteral(", ") + alias + u'.' + nome;
    return elenco;
}

// A unit factor as Leggi_MG_ARTBASEUM gives it; the text of the row before when it repeats.
class FattoreUnitaPeriodo {
public:
    // The text is converted again only when the value differs from that of the previous call, so
    // each column needs its own object: one shared by both factors would compare a multiplier with
    // a divisor. letto_ forces the conversion on the first call, when valore_ holds nothing read
    // yet. The reference returned is to the stored text, which the next call may change, so the
    // caller copies it.
    const QString& testo(const RigaCorrente& q, int colonna) {
        const QVariant valore = q.value(colonna);
        if (!letto_ || valore != valore_) {
            valore_ = valore;
            testo_ = ValoriHost::taglia(ValoriHost::testoItaliano(valore));
            letto_ = true;
        }
        return testo_;
    }

private:
    bool letto_ = false;
    QVariant valore_;
    QString testo_;
};

// The state of one scan. r is a reference, so the request must outlive the reader, and gruppo
// points into gruppi at the group in use. leggiRighePeriodo initialises the members by position,
// so their order matters.
struct LettoreRighePeriodo {
    const RichiestaRighe& r;
    QHash<QString, RigheArticolo> gruppi;
    RigheArticolo* gruppo = nullptr;
    QString chiave;
    FattoreUnitaPeriodo moltiplicatore;
    FattoreUnitaPeriodo divisore;

    RigheArticolo& gruppoDi(const RigaCorrente& q) {
        if (!r.articoli) {
            // For one article there is a single group under the empty key. It is created with the
            // first row, so a query without rows leaves the hash empty.
            if (!gruppo)
                gruppo = &gruppi[QString()];
            return *gruppo;
        }
        // The rows come grouped by article.
        QString letta = q.testo(0);
        // Adding a key can make the hash move its values, so gruppo is taken again at each change
        // of key and the pointer to the former group is dropped. The sort by article keeps such
        // changes few; a key that came back later would still find its own group.
        if (!gruppo || letta != chiave) {
            chiave = std::move(letta);
            gruppo = &gruppi[chiave];
        }
        return *gruppo;
    }

    void linea(const RigaCorrente& q, int prima, std::size_t quante, RigaPeriodo& riga) const {
        // Without r.linea the statement does not select these columns, so there is nothing to read
        // at these positions.
        if (!r.linea)
            return;
        // quante must equal the number of names put in the select list. The values stay QVariant,
        // Nulls included, for the records built from them.
        riga.linea.reserve(quante);
        for (std::size_t i = 0; i < quante; ++i)
            riga.linea.push_back(q.value(prima + static_cast<int>(i)));
    }

    bool movimento(const RigaCorrente& q) {
        RigaPeriodo riga;
        // The head comes from a LEFT JOIN, so a Null in its key means that no head was found. Such
        // a row is still added, in its place in the order, with the other fields at their
        // defaults: prg 0, no quantities, empty linea.
        riga.conTestata = !q.isNull(15);
        if (!riga.conTestata) {
            gruppoDi(q).push_back(std::move(riga));
            return true;
        }
        riga.prg = q.intero(1);
        riga.prgRiga = q.intero(2);
        riga.Cod_Art = q.testo(3);
        riga.causale = q.testo(4);
        // The reads ending in ONullo keep a Null apart from a 0 or an empty text; the plain text
        // reads do not.
        riga.Qta_Merce = q.numeroONullo(5);
        riga.Prz_Merce = q.numeroONullo(6);
        riga.Val_Merce = q.numeroONullo(7);
        riga.val_merce_doc = q.numeroONullo(8);
        riga.cod_tipoomag = q.testoONullo(9);
        riga.cod_stato_doc = q.testoONullo(10);
        for (int i = 0; i < 4; ++i)
            riga.qtaLibere[static_cast<std::size_t>(i)] = q.numeroONullo(11 + i);
        riga.cod_clifor_c = q.testoONullo(16);
        riga.ind_clifor_c = q.testo(17);
        riga.sig_serie_doc = q.testo(18);
        riga.tipoDocumento = q.testo(19);
        riga.cod_agente = q.testoONullo(20);
        riga.cod_agente_ca = q.testoONullo(21);
        riga.cod_listino = q.testoONullo(22);
        // A Null cod_um means that the join found no unit row. The factors then stay empty, and
        // the stored texts remain those of the last unit found.
        if (!q.isNull(23)) {
            riga.moltiplicatore = moltiplicatore.testo(q, 24);
            riga.divisore = divisore.testo(q, 25);
        }
        // The 13 names of the row and the 7 of the head make 20 values, at positions 26 to 45.
        linea(q, kPrimaLineaMovimenti,
              colonneLineaRiga(OrigineRighe::Movimenti).size() +
                  colonneLineaTestata(OrigineRighe::Movimenti).size(),
              riga);
        gruppoDi(q).push_back(std::move(riga));
        return true;
    }

    // Follows the same steps as movimento on the positions of kColonneOrdini; the fields that only
    // movements have keep their defaults.
    bool ordine(const RigaCorrente& q) {
        RigaPeriodo riga;
        riga.conTestata = !q.isNull(8);
        if (!riga.conTestata) {
            gruppoDi(q).push_back(std::move(riga));
            return true;
        }
        riga.prg = q.intero(1);
        riga.prgRiga = q.intero(2);
        riga.Cod_Art = q.testo(3);
        riga.causale = q.testo(4);
        riga.Qta_Merce = q.numeroONullo(5);
        riga.Prz_Merce = q.numeroONullo(6);
        riga.Qta_evasa = q.numeroONullo(7);
        riga.cod_clifor_c = q.testoONullo(9);
        riga.ind_clifor_c = q.testo(10);
        riga.sig_serie_doc = q.testo(11);
        riga.tipoDocumento = q.testo(12);
        riga.cod_agente = q.testoONullo(13);
        riga.cod_agente_ca = q.testoONullo(14);
        if (!q.isNull(15)) {
            riga.moltiplicatore = moltiplicatore.testo(q, 16);
            riga.divisore = divisore.testo(q, 17);
        }
        // Here 7 names of the row and 7 of the head make 14 values, at positions 18 to 31.
        linea(q, kPrimaLineaOrdini,
              colonneLineaRiga(OrigineRighe::Ordini).size() +
                  colonneLineaTestata(OrigineRighe::Ordini).size(),
              riga);
        gruppoDi(q).push_back(std::move(riga));
        return true;
    }
};

QString sqlMovimenti(const RichiestaRighe& r, Parametri& parametri) {
    // Column 0 is the group key. In a walk it must be the article's own code, because a row
    // matched by description may carry another Cod_Art. For one article it is not used as a key
    // and only keeps the later positions the same.
    QString sql = QStringLiteral("SELECT ") +
                  (r.articoli ? QStringLiteral("a.Cod_Art, ") : QStringLiteral("r.Cod_Art, ")) +
                  kColonneMovimenti;
    // The row's columns come before the head's; recordTestata relies on this to find where its
    // values start.
    if (r.linea)
        sql += elencoLinea(colonneLineaRiga(OrigineRighe::Movimenti), QStringLiteral("r")) +
               elencoLinea(colonneLineaTestata(OrigineRighe::Movimenti), QStringLiteral("t"));
    // Matched by description, one movement joins every selected article with that description and
    // kind, and then appears in the group of each. A Null article description is compared as an
    // empty one.
    if (!r.articoli)
        sql += QStringLiteral(" FROM MG_MOVMAGR r");
    else if (r.perDescrizione)
        sql += QStringLiteral(" FROM MG_ARTBASE a JOIN MG_MOVMAGR r ON r.des_articolo_riga = "
                              "COALESCE(a.Des_Articolo, '') AND r.ind_tiporiga = a.ind_tiporiga");
    else
        sql += QStringLiteral(" FROM MG_ARTBASE a JOIN MG_MOVMAGR r ON r.cod_art = a.cod_art");
    // The period includes inizio and excludes dopoFine, so a movement at any hour of the last day
    // is in: for a period that ends on 31 March, dopoFine is 1 April.
    sql += QStringLiteral(" LEFT JOIN MG_MOVMAGT t ON t.prg_movimento = r.prg_movimento") +
           kUnitaRiga +
           QStringLiteral(" WHERE r.dat_movimento >= ? AND r.dat_movimento < ? AND "
                          "r.cod_dep_mov = ?");
    // The values bind by position, so this order follows the three question marks above, and each
    // condition added below appends its values in the same step.
    parametri = {r.inizio, r.dopoFine, r.deposito};
    if (!r.articoli) {
        if (r.perDescrizione) {
            sql += QStringLiteral(" AND r.des_articolo_riga = ? AND r.ind_tiporiga = ?");
            parametri << r.descrizione << r.tipoRiga;
        } else {
            sql += QStringLiteral(" AND r.cod_art = ?");
            parametri << r.codice;
        }
        return sql +
               QStringLiteral(" ORDER BY r.dat_movimento, r.prg_movimento, r.prg_movimento_riga");
    }
    // The join already requires equal kinds, so limiting the article to 'C' limits the rows as
    // well.
    if (r.perDescrizione)
        sql += QStringLiteral(" AND a.ind_tiporiga = 'C'");
    // The walk's condition is added without parentheses, so one with an OR at its top level has to
    // bring its own. An empty condition adds nothing and leaves all articles in.
    if (!r.articoli->isEmpty()) {
        sql += QStringLiteral(" AND ") + *r.articoli;
        parametri += r.valoriArticoli;
    }
    // The article sorts first so that its rows arrive together, as gruppoDi expects; date, number
    // and row then set the order inside the group.
    return sql + QStringLiteral(" ORDER BY a.Cod_Art, r.dat_movimento, r.prg_movimento, "
                                "r.prg_movimento_riga");
}

// Orders are matched by article code alone; perDescrizione, descrizione and tipoRiga play no part
// here.
QString sqlOrdini(const RichiestaRighe& r, Parametri& parametri) {
    QString sql = QStringLiteral("SELECT ") +
                  (r.articoli ? QStringLiteral("a.Cod_Art, ") : QStringLiteral("r.Cod_Art, ")) +
                  kColonneOrdini;
    if (r.linea)
        sql += elencoLinea(colonneLineaRiga(OrigineRighe::Ordini), QStringLiteral("r")) +
               elencoLinea(colonneLineaTestata(OrigineRighe::Ordini), QStringLiteral("t"));
    sql += r.articoli
               ? QStringLiteral(" FROM MG_ARTBASE a JOIN OR_ORDINIR r ON r.cod_art = a.cod_art")
               : QStringLiteral(" FROM OR_ORDINIR r");
    // The depot belongs to the join and not to the WHERE: an order whose head is of another depot
    // keeps its row, with a Null head, and ordine marks it with conTestata false. In the WHERE the
    // same test would drop the row.
    sql += QStringLiteral(" LEFT JOIN OR_ORDINIT t ON t.prg_ordine = r.prg_ordine AND "
                          "t.cod_dep_mov = ?") +
           kUnitaRiga + QStringLiteral(" WHERE r.dat_doc >= ? AND r.dat_doc < ?");
    // The depot comes first because its question mark, in the join, precedes those of the period.
    parametri = {r.deposito, r.inizio, r.dopoFine};
    if (!r.articoli) {
        parametri << r.codice;
        return sql + QStringLiteral(" AND r.cod_art = ? ORDER BY r.dat_doc, r.prg_ordine, "
                                    "r.prg_ordine_riga");
    }
    if (!r.articoli->isEmpty()) {
        sql += QStringLiteral(" AND ") + *r.articoli;
        parametri += r.valoriArticoli;
    }
    return sql + QStringLiteral(" ORDER BY a.Cod_Art, r.dat_doc, r.prg_ordine, r.prg_ordine_riga");
}

// primo is the index in valori of the first name's value. For the head of a movement it is 13, so
// Dat_Doc, third in its list, takes valori[15].
QSqlRecord recordDi(const std::vector<QString>& nomi, const std::vector<QVariant>& valori,
                    std::size_t primo) {
    QSqlRecord record;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        const std::size_t k = primo + i;
        // When valori is too short, as for a row read without line columns, the field is still
        // added under its name, without type or value. The record thus has the same fields in
        // either case.
        QSqlField campo(nomi[i], k < valori.size() ? valori[k].metaType() : QMetaType());
        if (k < valori.size())
            campo.setValue(valori[k]);
        record.append(campo);
    }
    return record;
}

} // namespace

const std::vector<QString>& colonneLineaRiga(OrigineRighe origine) {
    // Built once and returned by reference, so the list stays valid for the whole run. Its order
    // sets both the select list and the places in RigaPeriodo::linea, which therefore stay in step
    // when a name is added here.
    static const std::vector<QString> movimenti{QStringLiteral("Cod_Um_Doc"),
                                                QStringLiteral("Des_articolo_riga"),
                                                QStringLiteral("cod_cpartita"),
                                                QStringLiteral("des_campo_libero1"),
                                                QStringLiteral("des_campo_libero2"),
                                                QStringLiteral("des_campo_libero3"),
                                                QStringLiteral("des_campo_libero4"),
                                                QStringLiteral("des_campo_libero5"),
                                                QStringLiteral("des_campo_libero6"),
                                                QStringLiteral("prc_sconto1"),
                                                QStringLiteral("prc_sconto2"),
                                                QStringLiteral("num_colli"),
                                                QStringLiteral("Cod_Iva")};
    // An order row has no free text fields.
    static const std::vector<QString> ordini{
        QStringLiteral("Cod_Um_Doc"),   QStringLiteral("Des_articolo_riga"),
        QStringLiteral("cod_cpartita"), QStringLiteral("prc_sconto1"),
        QStringLiteral("prc_sconto2"),  QStringLiteral("num_colli"),
        QStringLiteral("Cod_Iva")};
    return origine == OrigineRighe::Movimenti ? movimenti : ordini;
}

const std::vector<QString>& colonneLineaTestata(OrigineRighe origine) {
    // The party's kind and code and the series are also among the fixed columns; they are selected
    // again here so that the head's record can be built from linea alone.
    static const std::vector<QString> movimenti{
        QStringLiteral("ind_clifor_c"), QStringLiteral("cod_clifor_c"),
        QStringLiteral("Dat_Doc"),      QStringLiteral("cod_tipodoc"),
        QStringLiteral("Des_Num_Doc"),  QStringLiteral("sig_serie_doc"),
        QStringLiteral("Cod_Caumag")};
    static const std::vector<QString> ordini{
        QStringLiteral("ind_clifor_c"), QStringLiteral("cod_clifor_c"),
        QStringLiteral("Dat_Doc"),      QStringLiteral("cod_gruppo_tipodoc"),
        QStringLiteral("Num_Doc"),      QStringLiteral("sig_serie_doc"),
        QStringLiteral("cod_cauord")};
    return origine == OrigineRighe::Movimenti ? movimenti : ordini;
}

QSqlRecord recordRiga(OrigineRighe origine, const RigaPeriodo& riga) {
    return recordDi(colonneLineaRiga(origine), riga.linea, 0);
}

QSqlRecord recordTestata(OrigineRighe origine, const RigaPeriodo& riga) {
    return recordDi(colonneLineaTestata(origine), riga.linea, colonneLineaRiga(origine).size());
}

Lettura<QHash<QString, RigheArticolo>> leggiRighePeriodo(Db& db, const QString& routine,
                                                         const RichiestaRighe& r) {
    Parametri parametri;
    const bool movimenti = r.origine == OrigineRighe::Movimenti;
    const QString sql = movimenti ? sqlMovimenti(r, parametri) : sqlOrdini(r, parametri);
    // The initialisers follow the order of the members: the request, no groups, no current group,
    // an empty key and the two unit factors.
    LettoreRighePeriodo lettore{r, {}, nullptr, {}, {}, {}};
    const DbError errore = db.scorriQuery(sql, parametri, [&](const RigaCorrente& q) {
        return movimenti ? lettore.movimento(q) : lettore.ordine(q);
    });
    // Groups filled before the error are dropped with the reader, so a partial period is not
    // returned.
    if (!errore.ok())
        return Lettura<QHash<QString, RigheArticolo>>::fallita(routine, errore);
    // A period without rows is also kTrovato, with an empty hash; an article without rows has no
    // key in it.
    return {Esito::kTrovato, std::move(lettore.gruppi)};
}

} // namespace StampeParametriche
