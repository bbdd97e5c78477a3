/*
 * Turns a lookup request into the text lines of a list, through a table of kinds keyed by number.
 * caricaLista finds the kind: one with a loader of its own runs it, the others give a query, a
 * column layout and sometimes a row test to righeDa. Queries run through scorri, on the company
 * database or the shared archives, and a failed one is stored in the result beside the lines
 * already read. The table is built once, at first use, and then only read. Layouts and row tests
 * depend on the column names and positions of their SELECT, so these must change together.
 */
#include "lookup/TipiLista.h"

#include "core/Formattazione.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "lookup/LetturaParametri.h"
#include "lookup/LineaLista.h"
#include "suitedb/ListeFisse.h"

#include <QSet>

using namespace LineaLista;

namespace {

using Modo = Pezzo::Modo;
using Valore = Pezzo::Valore;

Pezzo lit(const QString& testo) {
    return {Modo::Letterale, testo};
}
// The width 0 is only a filler: rigaDaPosizioni appends a free column whole and does not look at
// the width.
Pezzo col(const QString& colonna, Valore valore = Valore::Testo) {
    return {Modo::Libero, colonna, 0, valore};
}
Pezzo fis(const QString& colonna, int larghezza, Valore valore = Valore::Testo) {
    return {Modo::Fisso, colonna, larghezza, valore};
}
// Cuts a long value but adds no blanks to a short one, so whatever follows in the line starts
// earlier after a short value.
Pezzo alPiu(const QString& colonna, int larghezza) {
    return {Modo::AlPiu, colonna, larghezza};
}
Pezzo dx(const QString& colonna, int larghezza, Valore valore = Valore::Testo) {
    return {Modo::Destra, colonna, larghezza, valore};
}
// The piece carries no column name; its function receives the whole row and may combine several
// columns. posizioni gives it -1 and rigaDaPosizioni calls the function instead of reading a
// column.
Pezzo calcolato(std::function<QString(const QSqlRecord&)> calcola) {
    Pezzo p{Modo::Calcolato};
    p.calcola = std::move(calcola);
    return p;
}

// The last two characters of a blank and the value: " A", "AB"; Null gives " ".
Pezzo dueFinali(const QString& colonna) {
    return calcolato(
        [colonna](const QSqlRecord& r) { return (u' ' + Db::testo(r.value(colonna))).right(2); });
}

// Each byte becomes one character, so the SQL literals passed here must stay within Latin-1.
QString sql(const char* testo) {
    return QString::fromLatin1(testo);
}

// Gives the name under which the shared party table is reached from the company connection. The
// loaders that join it to company tables need this, because their query runs on that one
// connection; queries marked for the shared archives use the plain table name.
QString tabellaAnagrafiche(const AmbienteLista& a) {
    return a.host.azienda.dialetto().tabellaComune(a.host.nomeDbAzienda, a.host.nomeDbComune,
                                                   QStringLiteral("CA_ANAGRAFICHE"));
}

// Runs the kind's query; a failure stops the loading and is kept in the list's failures.
bool scorri(AmbienteLista& a, const Interrogazione& q, RigheLista& lista,
            const std::function<void(const QSqlRecord&)>& perRiga) {
    // The shared archives are asked for only when the query is marked for them; the other queries
    // stay on the company connection.
    Db& db = q.archiviComuni ? a.host.archiviComuni() : a.host.azienda;
    const DbError errore = db.scorri(q.sql, q.parametri, [&](const QSqlRecord& r) {
        perRiga(r);
        return true;
    });
    if (errore) {
        // Lines appended before the failure remain in the list, so a result can hold both lines
        // and failures. Only caricaFormati looks at the returned flag; the other callers pass on
        // what they have.
        lista.fallimenti.push_back(Fallimento{kRoutineLista, errore});
        return false;
    }
    return true;
}

// The position in the row of each column piece (-1 for the others).
QList<int> posizioni(const Tracciato& tracciato, const QSqlRecord& riga) {
    // Looking up the names once per query spares a search by name for each column of each row. The
    // list keeps one entry per piece, in layout order, so that both can be walked with the same
    // index.
    QList<int> indici;
    indici.reserve(tracciato.size());
    for (const Pezzo& p : tracciato)
        indici.append(
            p.modo == Modo::Letterale || p.modo == Modo::Calcolato ? -1 : riga.indexOf(p.testo));
    return indici;
}

// indici must come from posizioni for this same layout and a row of this same query. The value is
// first turned into text according to its type (number, date or plain text) and only then cut,
// padded or aligned, so widths count the characters of the formatted value.
QString rigaDaPosizioni(const Tracciato& tracciato, const QList<int>& indici,
                        const QSqlRecord& riga, QChar separatoreDecimale) {
    QString linea;
    // Only memory set aside in advance; a longer line still grows as needed.
    linea.reserve(80);
    for (qsizetype i = 0; i < tracciato.size(); ++i) {
        const Pezzo& p = tracciato.at(i);
        if (p.modo == Modo::Letterale) {
            linea += p.testo;
            continue;
        }
        if (p.modo == Modo::Calcolato) {
            linea += p.calcola(riga);
            continue;
        }
        const QVariant v = riga.value(indici.at(i));
        const QString valore = p.valore == Valore::Numero ? numero(v, separatoreDecimale)
                               : p.valore == Valore::Data ? data(v)
                                                          : Db::testo(v);
        switch (p.modo) {
        case Modo::Fisso:
            linea += fisso(valore, p.larghezza);
            break;
        case Modo::AlPiu:
            linea += valore.left(p.larghezza);
            break;
        case Modo::Destra:
            linea += destra(valore, p.larghezza);
            break;
        default:
            linea += valore;
        }
    }
    return linea;
}

// The general path for kinds described by query and layout alone. The row test sees the raw
// columns before any formatting, so it can use columns that the layout does not show, as kind 19
// does with the goods group.
RigheLista righeDa(AmbienteLista& a, const Interrogazione& q, const Tracciato& tracciato,
                   const ProvaRiga& prova = {}) {
    RigheLista lista;
    QList<int> indici;
    scorri(a, q, lista, [&](const QSqlRecord& r) {
        // Positions are taken from the first row that arrives, even if the test then rejects it;
        // they hold for every row of the query. With no rows they are never needed.
        if (indici.isEmpty())
            indici = posizioni(tracciato, r);
        // An empty test accepts every row.
        if (!prova || prova(r))
            lista.righe.append(rigaDaPosizioni(tracciato, indici, r, a.separatoreDecimale));
    });
    return lista;
}

// The leading digits of a text after its leading blanks, as a number (0 when none).
qint64 valoreIniziale(const QString& testo) {
    // "  2024A" gives 2024, while "A2024" and "-5" give 0, because reading stops at the first
    // character that is not a digit. Callers use 0 as "nothing given", so an absent value and a
    // written zero are treated alike.
    qint64 n = 0;
    for (const QChar c : senzaBlanchi(testo)) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

// The sign of the kind chooses the side: -4 and -26 give "C", while their positive twins 4 and 26
// fall through to "F". That is how one loader and one query builder each serve both sides.
QString lettera(const RichiestaLista& r) {
    return r.Tipo_Lista == -4 || r.Tipo_Lista == -26 ? QStringLiteral("C") : QStringLiteral("F");
}

// Kinds -4 and 4: an exact code first, else the parties of the side whose party text holds
// the search text. One query: every party of the side, the exact code marked.
RigheLista caricaClientiFornitori(const RichiestaLista& r, AmbienteLista& a) {
    const QString ricerca = senzaBlanchi(r.Filtro_Lista);
    // Placeholders are filled in text order: the first is the code inside CASE, the second the
    // side in the WHERE clause. The left join keeps a party that has no registry row; its text
    // part is then empty.
    const Interrogazione q{
        sql("SELECT c.cod_clifor, a.des_ragsoc, a.des_indir_res, a.des_localita_res, "
            "CASE WHEN c.cod_clifor = ? THEN 1 ELSE 0 END AS esatto FROM CO_CLIFOR c "
            "LEFT JOIN ") +
            tabellaAnagrafiche(a) +
            sql(" a ON a.cod_anagra = c.cod_clifor WHERE c.ind_clifor = ? ORDER BY c.cod_clifor"),
        {ricerca, lettera(r)}};
    RigheLista lista;
    QStringList& righe = lista.righe;
    QString esatta;
    bool trovataEsatta = false;
    scorri(a, q, lista, [&](const QSqlRecord& riga) {
        // The search runs on this formatted text, bars and padding included, and not on the code.
        // It is case-sensitive and sees the name and address as the line shows them.
        const QString testoParte = testoAnagrafica(riga.value(1), riga.value(2), riga.value(3));
        const QString linea = Db::testo(riga.value(0)) + QStringLiteral(" | ") + testoParte;
        // An empty search never counts as an exact code, and only the first marked row is kept.
        if (!ricerca.isEmpty() && !trovataEsatta && riga.value(4).toInt() == 1) {
            trovataEsatta = true;
            esatta = linea;
        }
        if (ricerca.isEmpty() || testoParte.contains(ricerca))
            righe.append(linea);
    });
    // The replacement waits for the end of the query, because rows come in code order and the
    // exact code may follow rows that merely contain the text. It also discards those partial
    // matches, leaving a single line.
    if (trovataEsatta)
        righe = QStringList{esatta};
    return lista;
}

// Kind 5: the formats of a depot and year, or the five standard ones when there is none.
RigheLista caricaFormati(const RichiestaLista& r, AmbienteLista& a) {
    // The filter is the depot in three characters followed by the year: "0012024" reads as depot
    // "001" and year 2024. A filter without digits after the depot searches for year 0.
    const QString deposito = r.Filtro_Lista.left(3);
    const qint64 anno = valoreIniziale(r.Filtro_Lista.mid(3));
    const Interrogazione q{sql("SELECT cod_for FROM XX_PRO_FORMATI WHERE cod_dep = ? AND "
                               "num_esercizio = ? ORDER BY cod_for"),
                           {deposito, anno}};
    const QString daLitri = QStringLiteral(" | Formato da Litri ");
    RigheLista lista;
    QStringList& righe = lista.righe;
    // Set for any row, even one with a null code, so a depot whose codes are all null gives an
    // empty list and not the standard formats.
    bool righeLette = false;
    const bool ok = scorri(a, q, lista, [&](const QSqlRecord& riga) {
        righeLette = true;
        // A stored format has no separate description, so the code appears twice: "000,75000 |
        // Formato da Litri 000,75000". The standard ones below show a short form on the right:
        // "000,75000 | Formato da Litri 0,75".
        if (!riga.isNull(0))
            righe.append(Db::testo(riga.value(0)) + daLitri + Db::testo(riga.value(0)));
    });
    // After a failed read the standard formats are held back: the list then shows the failure and
    // not a depot that seems to have no formats.
    if (ok && !righeLette) {
        const QList<std::pair<const char*, const char*>> standard{{"000,33000", "0,33"},
                                                                  {"000,75000", "0,75"},
                                                                  {"001,00000", "1,00"},
                                                                  {"001,50000", "1,50"},
                                                                  {"002,50000", "2,50"}};
        for (const auto& [codice, litri] : standard)
            righe.append(QString::fromLatin1(codice) + daLitri + QString::fromLatin1(litri));
    }
    return lista;
}

// Kind 8: the documents of an activity, depot and year, by type, customer and period. The
// footer test and the customer's external code and name come with the movement's row.
RigheLista caricaDocumenti(const RichiestaLista& r, AmbienteLista& a) {
    // The filter is a fixed layout of 36 characters: activity 1-2, depot 3-5, year 6-9, type
    // 10-14, customer 15-20, start date 21-28, end date 29-36. Shorter values must be padded with
    // blanks by the caller, or the following ones are read from the wrong place.
    const QString& f = r.Filtro_Lista;
    const QString attivita = parte(f, 1, 2);
    const QString deposito = parte(f, 3, 3);
    const QString anno = parte(f, 6, 4);
    QString tipo = senzaBlanchi(parte(f, 10, 5));
    // Five asterisks and a blank type both leave tipo empty, but only the asterisks set this flag,
    // which later drops customers without an external code.
    const bool qualsiasiTipo = tipo == QStringLiteral("*****");
    if (qualsiasiTipo)
        tipo.clear();
    const QString cliente = senzaBlanchi(parte(f, 15, 6));
    const QString inizio = senzaBlanchi(parte(f, 21, 8));
    const QString fine = senzaBlanchi(parte(f, 29, 8));
    // Blank dates and dates of zeros both add up to 0 and mean no period; one date with a value is
    // enough to make it a period.
    const bool periodo = valoreIniziale(inizio) + valoreIniziale(fine) != 0;

    const SqlDialect& d = a.host.azienda.dialetto();
    // The row handler below reads these columns by position, 0 for the number up to 10 for
    // con_piede, so a column added or moved here must be followed there. The left joins keep
    // movements that have no customer or no registry row.
    QString testoSql =
        sql("SELECT m.Des_Num_Doc, m.sig_serie_doc, m.Dat_Doc, m.Prg_Movimento, m.cod_clifor_c, "
            "m.cod_gruppo_tipodoc, m.des_campo_libero2, m.des_campo_libero3, a.des_ragsoc, "
            "cf.cod_esterno, CASE WHEN EXISTS (SELECT 1 FROM VN_DOCUMENTO v WHERE "
            "v.prg_movimento = m.prg_movimento) THEN 1 ELSE 0 END AS con_piede "
            "FROM MG_MOVMAGT m LEFT JOIN CO_CLIFOR cf ON cf.ind_clifor = ? AND "
            "cf.cod_clifor = m.cod_clifor_c LEFT JOIN ") +
        tabellaAnagrafiche(a) +
        sql(" a ON a.cod_anagra = m.cod_clifor_c WHERE m.cod_attivita_cont = ? AND "
            "m.num_esercizio = ? AND m.cod_dep_mov = ? AND m.Des_Num_Doc IS NOT NULL");
    // The order follows the placeholders in the text: the "C" belongs to the join and comes first,
    // then activity, year and depot. Every condition added below appends its text and its values
    // together to keep the two in step.
    Parametri parametri{QStringLiteral("C"), attivita, anno, deposito};
    // The dialect turns the movement date into year-month-day form, to be compared with the
    // eight-character dates of the filter.
    const QString traDate = QStringLiteral(" AND ") +
                            d.dataAnnoMeseGiorno(QStringLiteral("m.dat_movimento")) +
                            QStringLiteral(" BETWEEN ? AND ?");
    QString ordine = QStringLiteral(" ORDER BY m.des_num_doc");
    // A customer takes precedence: with one given, the period is not applied at all. Without a
    // customer the choice is between the type alone and the period, with the type as an additional
    // condition if there is one.
    if (!cliente.isEmpty()) {
        if (!tipo.isEmpty()) {
            testoSql += QStringLiteral(" AND m.cod_tipodoc = ?");
            parametri << tipo;
        }
        testoSql += QStringLiteral(" AND m.ind_clifor_c = ? AND m.cod_clifor_c = ?");
        parametri << QStringLiteral("C") << cliente;
    } else if (!periodo) {
        // In this branch the type condition is always added, whereas the other two add it only
        // when tipo is not empty.
        testoSql += QStringLiteral(" AND m.cod_tipodoc = ?");
        parametri << tipo;
    } else {
        if (!tipo.isEmpty()) {
            testoSql += QStringLiteral(" AND m.cod_tipodoc = ?");
            parametri << tipo;
        }
        testoSql += traDate;
        parametri << inizio << fine;
        // With a period and no type, the query keeps the groups beginning with "F", which also
        // leaves out null groups. The row handler then narrows these to FAV and FPV.
        if (tipo.isEmpty()) {
            testoSql += QStringLiteral(" AND ") +
                        d.sottostringa(QStringLiteral("m.cod_gruppo_tipodoc"), 1, 1) +
                        QStringLiteral(" = ?");
            parametri << QStringLiteral("F");
        }
        // Only the period search lists by movement number first; the other two go by document
        // number.
        ordine = QStringLiteral(" ORDER BY m.prg_movimento, m.des_num_doc");
    }

    RigheLista lista;
    scorri(a, {testoSql + ordine, parametri}, lista, [&](const QSqlRecord& riga) {
        const QVariant gruppo = riga.value(5);
        // Applies when no type was asked for. A null group passes this test, so with a customer
        // given, movements without a group can still be listed.
        if (tipo.isEmpty() && !gruppo.isNull() && gruppo.toString() != QStringLiteral("FAV") &&
            gruppo.toString() != QStringLiteral("FPV"))
            return;
        // With a customer, only movements that have a row in VN_DOCUMENTO are listed; without one,
        // con_piede is not considered.
        if (!cliente.isEmpty() && riga.value(10).toInt() == 0)
            return;
        const QVariant codiceCliente = riga.value(4);
        // For "*****" a document is dropped if it has a customer whose external code is blank or
        // missing; a document with no customer at all stays.
        if (qualsiasiTipo && !codiceCliente.isNull() &&
            senzaBlanchi(Db::testo(riga.value(9))).isEmpty())
            return;
        QString linea = fisso(Db::testo(riga.value(0)), 9) + QStringLiteral(" | ") +
                        fisso(Db::testo(riga.value(1)), 3) + QStringLiteral("|del ") +
                        data(riga.value(2)) + u'|' + numero(riga.value(3), a.separatoreDecimale);
        // Blanks stand in for a missing customer, 6 for the code and 40 for the name, so that the
        // line keeps its shape.
        if (codiceCliente.isNull()) {
            linea += u'|' + QString(6, u' ') + u'|' + QString(40, u' ');
        } else {
            linea += u'|' + Db::testo(codiceCliente);
            // The second free field decides what follows the code: when null, the registry name in
            // 40 characters; when set, that field in 28 and the third free field in 12, with a bar
            // between them.
            if (riga.isNull(6))
                linea += u'|' + fisso(senzaBlanchi(Db::testo(riga.value(8))), 40);
            else
                linea += u'|' + fisso(Db::testo(riga.value(6)), 28) + u'|' +
                         fisso(Db::testo(riga.value(7)), 12);
        }
        lista.righe.append(linea);
    });
    return lista;
}

// Kind 9: parties by code; "*" the parties with a free field 15, showing its characters 58-59.
RigheLista caricaAnagrafichePerCodice(const RichiestaLista& r, AmbienteLista& a) {
    const QString& filtro = r.Filtro_Lista;
    // Only a filter that is exactly "*" chooses this list; "*1", for instance, is taken as a code
    // prefix.
    if (filtro == QStringLiteral("*")) {
        // The expression comes from the dialect of the shared archives, because this query runs
        // there (the last member of the query is true) and not on the company connection.
        const QString caratteri = a.host.archiviComuni().dialetto().sottostringa(
            QStringLiteral("des_campo_libero15"), 58, 2);
        return righeDa(a,
                       {sql("SELECT cod_anagra, ") + caratteri +
                            sql(" AS caratteri, des_ragsoc, cod_piva FROM CA_ANAGRAFICHE WHERE "
                                "des_campo_libero15 IS NOT NULL ORDER BY cod_anagra"),
                        {},
                        true},
                       {col("cod_anagra"), lit(" | "), col("caratteri"), lit(" | "),
                        col("des_ragsoc"), lit(" | "), col("cod_piva")});
    }
    Interrogazione q{sql("SELECT cod_anagra, des_ragsoc, cod_piva FROM CA_ANAGRAFICHE"), {}, true};
    // An empty filter adds no condition and lists every party. Otherwise the database alone
    // decides the match, since no row test follows.
    if (!filtro.isEmpty()) {
        q.sql += QStringLiteral(" WHERE cod_anagra LIKE ?") + kEscapeLike;
        q.parametri << modelloPrefisso(filtro);
    }
    q.sql += QStringLiteral(" ORDER BY cod_anagra");
    return righeDa(a, q,
                   {col("cod_anagra"), lit(" | "), col("des_ragsoc"), lit(" | "), col("cod_piva")});
}

// Kind 15: the vessels of the work mode (the request's, else the caller window's); the oil
// origin only where the column exists.
RigheLista caricaRecipienti(const RichiestaLista& r, AmbienteLista& a) {
    RigheLista lista;
    // All columns are selected because naming Ori_Olio_rec would make the statement fail on a
    // table without it. The columns are therefore read by name and not by position.
    scorri(a,
           {sql("SELECT * FROM XX_TAB_RECIPIENTI WHERE Con_Rec = ? AND Cod_Rec IS NOT NULL "
                "ORDER BY Cod_Rec"),
            {r.Tipo_Lavoro.isEmpty() ? a.host.tipoLavoro : r.Tipo_Lavoro}},
           lista, [&](const QSqlRecord& riga) {
               // The fixed part takes 15+1+30+1+6+1 = 54 characters; an origin adds 15 and a bar,
               // for 70.
               QString linea =
                   fisso(Db::testo(riga.value(QStringLiteral("Cod_Rec"))), 15) + u'|' +
                   fisso(Db::testo(riga.value(QStringLiteral("Des_Rec"))), 30) + u'|' +
                   fisso(numero(riga.value(QStringLiteral("Qta_Rec")), a.separatoreDecimale), 6) +
                   u'|';
               // The index is -1 where the table lacks the column. In that case, as with a null
               // origin, the line ends after the quantity with no blank column in its place.
               const int origine = riga.indexOf(QStringLiteral("Ori_Olio_rec"));
               if (origine >= 0 && !riga.isNull(origine))
                   linea += fisso(Db::testo(riga.value(origine)), 15) + u'|';
               lista.righe.append(linea);
           });
    return lista;
}

// Kind 17: the first document type of each cellar operation, the purchase and sale types and
// the last slot of the production parameter record, in slot order.
RigheLista caricaTipiProduzione(const RichiestaLista& r, AmbienteLista& a) {
    RigheLista lista;
    const Lettura<VettoreParametri> letto =
        vettoreDelRecord(a.host.azienda, a.host.dialoghi, r.Cod_Rec_Corrente, r.Vettore_Parametri);
    // A failed read leaves the caller's slots and the loading goes on, as after a document type
    // that cannot be read.
    if (letto.errore())
        lista.fallimenti.push_back(letto.fallimento);
    const VettoreParametri& vettore = letto.valore;
    QString testoSlot;
    // Nine fields padded to 30 characters make 270, that is 27 slots of 10. The padding is what
    // keeps the numbering right: a field left short would shift all the slots after it.
    for (int i = 0; i <= 8; ++i)
        testoSlot += fisso(vettore[static_cast<size_t>(i)], 30);
    // Slots passed over by number, whatever they hold. Sixteen of the 27 remain, which is also the
    // largest number of lines this kind can give.
    static const QSet<int> saltati{2, 3, 5, 6, 8, 10, 12, 14, 16, 24, 25};
    for (int n = 1; n <= 27; ++n) {
        // Slot 4 starts at (4-1)*10 = 30, the beginning of the second field; slot 27 starts at
        // 260, the last third of the ninth.
        const QString codice = senzaBlanchi(testoSlot.mid((n - 1) * 10, 10));
        // A slot that is blank or filled with ten asterisks holds no document type and gives no
        // line.
        if (saltati.contains(n) || codice.isEmpty() || codice == QString(10, u'*'))
            continue;
        const auto tipoDoc = Leggi_MG_TIPODOC(a.host, 5, codice);
        // A failure is recorded but does not stop the loop, and the value returned is still added
        // as a line. A type present in two slots is read and listed twice.
        if (tipoDoc.errore())
            lista.fallimenti.push_back(tipoDoc.fallimento);
        lista.righe.append(tipoDoc.valore);
    }
    return lista;
}

// Kind 19: articles in use, by code prefix, by goods group and subgroups ("@"), or all but
// one goods group ("*").
struct RichiestaArticoli {
    QString gruppo;      // "@": the goods group
    QString sottogruppi; // "@": one subgroup code or several one after the other
    QString escluso;     // "*": the goods group to leave out
    QString prefisso;    // otherwise: the code prefix
    bool chiocciola = false;
    bool asterisco = false;

    // "@ABCDEF" gives group "ABC" and subgroups "DEF"; "@ABCDEFGHI" gives the same group with
    // "DEFGHI", two codes in a row. "*ABC" leaves out group "ABC". Any other text is a prefix as
    // it stands, blanks included, and an empty filter sets no condition.
    explicit RichiestaArticoli(const QString& filtro) {
        chiocciola = filtro.startsWith(u'@');
        asterisco = filtro.startsWith(u'*');
        if (chiocciola) {
            gruppo = senzaBlanchi(parte(filtro, 2, 3));
            sottogruppi = senzaBlanchi(filtro.mid(4));
        } else if (asterisco) {
            escluso = senzaBlanchi(parte(filtro, 2, 3));
        } else {
            prefisso = filtro;
        }
    }
};

// Builds the part of the selection that the database can do; provaArticoli completes it on each
// row. Both parse the same filter through RichiestaArticoli, so a change to its format reaches the
// two together.
Interrogazione interrogazioneArticoli(const RichiestaLista& r, const AmbienteLista&) {
    const RichiestaArticoli ra(r.Filtro_Lista);
    Interrogazione q{sql("SELECT Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc FROM "
                         "MG_ARTBASE WHERE dat_obsoleto IS NULL")};
    if (ra.chiocciola && !ra.gruppo.isEmpty()) {
        q.sql += QStringLiteral(" AND cod_grumerc = ?");
        q.parametri << ra.gruppo;
        // Up to three characters are taken as one subgroup code and tested by the database. A
        // longer text holds several codes and is left to provaArticoli.
        if (!ra.sottogruppi.isEmpty() && ra.sottogruppi.size() < 4) {
            q.sql += QStringLiteral(" AND cod_sgrumerc = ?");
            q.parametri << ra.sottogruppi;
        }
    }
    if (!ra.prefisso.isEmpty()) { // narrows; the exact test is the window's
        q.sql += QStringLiteral(" AND Cod_Art LIKE ?") + kEscapeLike;
        q.parametri << modelloPrefisso(ra.prefisso);
    }
    q.sql += QStringLiteral(" ORDER BY cod_art");
    return q;
}

// The filter is parsed once, when the test is created, and the result is kept inside the lambda by
// value, so the test does not depend on the request afterwards. Column numbers follow the SELECT
// of interrogazioneArticoli: 0 code, 2 group, 3 subgroup.
ProvaRiga provaArticoli(const RichiestaLista& r) {
    return [ra = RichiestaArticoli(r.Filtro_Lista)](const QSqlRecord& riga) {
        // An article without a group skips both group tests, so "*" keeps it. Under "@" with a
        // group, the query has already left it out.
        if (!riga.isNull(2)) {
            const QString gruppo = riga.value(2).toString();
            if (ra.asterisco && !ra.escluso.isEmpty() && gruppo == ra.escluso)
                return false;
            // The subgroup code is looked for inside the joined list: "GHI" is found in "DEFGHI"
            // and the article stays.
            if (ra.chiocciola && !ra.gruppo.isEmpty() && !ra.sottogruppi.isEmpty() &&
                !ra.sottogruppi.contains(Db::testo(riga.value(3))))
                return false;
        }
        // Repeats the prefix condition with a case-sensitive comparison, because LIKE may ignore
        // case, depending on the database.
        return ra.prefisso.isEmpty() || Db::testo(riga.value(0)).startsWith(ra.prefisso);
    };
}

// Kind 21: the name of the ageing state held by character 9 of the printed-flags string.
QString statoInvecchiamento(const QString& stato) {
    static const QStringList nomi{
        QStringLiteral("Inizio Invecchiamento"), QStringLiteral("Sospensione Invecchiamento"),
        QStringLiteral("Ripresa Invecchiamento"), QStringLiteral("Fine Invecchiamento"),
        QStringLiteral("Inizia Affinamento")};
    // A "3" in that place gives "Ripresa Invecchiamento". Digits above 5, zero, a non-digit or a
    // text that is too short give an empty name.
    const int n = static_cast<int>(valoreIniziale(parte(stato, 9, 1)));
    return n >= 1 && n <= nomi.size() ? nomi.at(n - 1) : QString();
}

// Kind 25: an exact agent code first, else the agents whose name holds the search text.
RigheLista caricaAgenti(const RichiestaLista& r, AmbienteLista& a) {
    const QString ricerca = senzaBlanchi(r.Filtro_Lista);
    // The only placeholder is the searched code inside CASE; the name is searched in the row
    // handler. An agent without a registry row is still listed when the search is empty, with
    // nothing after the bar.
    const Interrogazione q{sql("SELECT g.cod_agente, an.des_ragsoc, CASE WHEN g.cod_agente = ? "
                               "THEN 1 ELSE 0 END AS esatto FROM CO_AGENTI g LEFT JOIN ") +
                               tabellaAnagrafiche(a) +
                               sql(" an ON an.cod_anagra = g.cod_agente ORDER BY g.cod_agente"),
                           {ricerca}};
    RigheLista lista;
    QStringList& righe = lista.righe;
    QString esatta;
    bool trovataEsatta = false;
    scorri(a, q, lista, [&](const QSqlRecord& riga) {
        const QString nome = senzaBlanchi(Db::testo(riga.value(1)));
        const QString linea = Db::testo(riga.value(0)) + QStringLiteral(" | ") + nome;
        // Works as in caricaClientiFornitori: the first exact code is put aside and replaces the
        // partial matches once all the rows have been read.
        if (!ricerca.isEmpty() && !trovataEsatta && riga.value(2).toInt() == 1) {
            trovataEsatta = true;
            esatta = linea;
        }
        if (ricerca.isEmpty() || nome.contains(ricerca))
            righe.append(linea);
    });
    if (trovataEsatta)
        righe = QStringList{esatta};
    return lista;
}

// Kind 27: the operation codes of the oil register (all, or the admitted ones), less those
// whose code the filter holds.
RigheLista caricaCodiciOlio(const RichiestaLista& r, AmbienteLista&) {
    QStringList voci;
    // Admitted codes are used as given and in the given order; only when there are none are all
    // the operations numbered from 1.
    if (!r.Cod_Op_Olio_Ammessi.isEmpty()) {
        for (const QString& s : slot(r.Cod_Op_Olio_Ammessi, 3))
            voci.append(senzaBlanchi(s));
    } else {
        QString quante, maschera;
        // Entry "0" is special: its description is the number of entries, which sets the end of
        // the loop below.
        Leggi_Lista_Lista_Cod_Operazioni(QStringLiteral("0"), quante, maschera);
        // A text that is not a number gives 0 and therefore an empty list.
        const int n = senzaBlanchi(quante).toInt();
        for (int i = 1; i <= n; ++i)
            voci.append(QString::number(i));
    }
    QStringList righe;
    for (const QString& voce : voci) {
        QString descrizione, maschera;
        Leggi_Lista_Lista_Cod_Operazioni(voce, descrizione, maschera);
        // The first three characters of the description are the code as the filter holds it, any
        // blanks included. An empty filter excludes nothing.
        if (!r.Filtro_Lista.isEmpty() && r.Filtro_Lista.contains(descrizione.left(3)))
            continue;
        righe.append(descrizione + u'|' + maschera);
    }
    // No query is run for this kind, so the list of failures is empty.
    return {righe, {}};
}

// Kinds 29 to 32: one of the distributor's fixed lists, whole.
RigheLista caricaTabellaDistributore(const RichiestaLista& r, AmbienteLista&) {
    // The kind itself selects the table, so one loader serves four kinds. Entries are numbered
    // from 1, and the number is passed as text.
    const int voci = dimensioneTabellaDistributore(r.Tipo_Lista);
    QStringList righe;
    for (int n = 1; n <= voci; ++n) {
        QString riga;
        Leggi_Lista_Tabelle_Distributore(r.Tipo_Lista, QString::number(n), riga);
        righe.append(riga);
    }
    return {righe, {}};
}

// Kind 98: +0.00 to +25.00, then -0.00 to -25.00, in steps of 0.25.
RigheLista caricaValoriConSegno(const RichiestaLista&, AmbienteLista&) {
    QStringList righe;
    // Counting whole quarters avoids rounding drift: 3 gives 0.75 and the line "+0.75". Each sign
    // has 101 lines, 202 in all, with zero present as both "+0.00" and "-0.00". The decimal
    // separator is always a point, whatever separator the environment sets.
    for (const QChar segno : {u'+', u'-'})
        for (int quarti = 0; quarti <= 100; ++quarti)
            righe.append(segno + QString::number(quarti * 0.25, 'f', 2));
    return {righe, {}};
}

// Kind 99: the request's text in lines of 40 characters.
RigheLista caricaRighePronte(const RichiestaLista& r, AmbienteLista&) {
    // Here the filter is the content to show and not a search, so nothing is read or left out.
    return {slot(r.Filtro_Lista, 40), {}};
}

// Kinds -26 and 26 share this query and differ only in the side bound to it. Groups without a
// description are left out.
Interrogazione gruppiClientiFornitori(const RichiestaLista& r, const AmbienteLista&) {
    return {sql("SELECT cod_gruclifor, des_gruclifor FROM CO_GRUCLIFOR WHERE ind_gruclifor = ? "
                "AND des_gruclifor IS NOT NULL ORDER BY cod_gruclifor"),
            {lettera(r)}};
}

Interrogazione nazioni(const RichiestaLista& r, const AmbienteLista&) {
    // The condition 1 = 1 is always true and lets each optional condition start with AND,
    // whichever of them are present.
    Interrogazione q{sql("SELECT cod_naz, des_naz, sig_iso FROM CA_NAZIONI WHERE 1 = 1"), {}, true};
    // Only kind 13 restricts the area; kind 12 goes through the same code and lists the countries
    // of every area.
    if (r.Tipo_Lista == 13) {
        q.sql += QStringLiteral(" AND ind_area_naz = ?");
        q.parametri << QStringLiteral("1");
    }
    // The filter is the beginning of the country's name, not of its code. These kinds have no row
    // test, so whether case matters depends on the database.
    if (!r.Filtro_Lista.isEmpty()) {
        q.sql += QStringLiteral(" AND des_naz LIKE ?") + kEscapeLike;
        q.parametri << modelloPrefisso(r.Filtro_Lista);
    }
    q.sql += QStringLiteral(" ORDER BY cod_naz");
    return q;
}

// For queries without parameters. The flag sends the query to the shared archives; left out, it
// runs on the company database.
Interrogazione fissa(const char* testoSql, bool archiviComuni = false) {
    return {QString::fromLatin1(testoSql), {}, archiviComuni};
}

// Each entry holds the number, a name, the query builder, the maker of the row test, the layout
// and the loader. A kind fills either the query and layout or the loader, and caricaLista tries
// the loader first. Numbers must not repeat, because tipoLista returns the first match; numbers
// with no entry, such as 1 or 6, give an empty list.
QList<TipoLista> costruisciTipi() {
    // Shared by kinds 12 and 13. A line takes 5+3+30+3+3 = 44 characters, so code, name and
    // abbreviation each start at a fixed place.
    const Tracciato tracciatoNazioni{fis("cod_naz", 5), lit(" | "), fis("des_naz", 30), lit(" | "),
                                     fis("sig_iso", 3)};
    const Tracciato tracciatoGruppi{col("cod_gruclifor"), lit(" | "), col("des_gruclifor")};
    const Tracciato tracciatoAnagrafica{col("cod_anagra"), lit(" | "), col("des_ragsoc"),
                                        lit(" | "), col("cod_piva")};

    QList<TipoLista> t;
    t.append({-26, QStringLiteral("gruppi clienti"), gruppiClientiFornitori, {}, tracciatoGruppi});
    t.append({-4, QStringLiteral("clienti"), {}, {}, {}, caricaClientiFornitori});
    t.append({0,
              QStringLiteral("tipi documento con codice operazione"),
              [](const RichiestaLista& r, const AmbienteLista&) {
                  Interrogazione q{sql("SELECT cod_tipodoc, Des_tipodoc, des_campo_libero2 FROM "
                                       "MG_TIPODOC WHERE cod_tipodoc IS NOT NULL")};
                  if (!r.Filtro_Lista.isEmpty()) { // narrows; the exact test is the window's
                      q.sql += QStringLiteral(" AND cod_tipodoc LIKE ?") + kEscapeLike;
                      q.parametri << modelloPrefisso(r.Filtro_Lista);
                  }
                  q.sql += QStringLiteral(" ORDER BY cod_tipodoc");
                  return q;
              },
              [](const RichiestaLista& r) -> ProvaRiga {
                  // The filter is copied into the test, which is used after this function has
                  // returned. An empty filter needs no separate case, as every text starts with
                  // the empty one.
                  return [filtro = r.Filtro_Lista](const QSqlRecord& riga) {
                      return Db::testo(riga.value(0)).startsWith(filtro);
                  };
              },
              {fis("cod_tipodoc", 10), lit("| "), fis("Des_tipodoc", 30), lit("|"),
               alPiu("des_campo_libero2", 4)}});
    t.append({2,
              QStringLiteral("gruppi merceologici"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT cod_grumerc, des_grumerc FROM MG_GRUMERC WHERE des_grumerc "
                               "IS NOT NULL ORDER BY cod_grumerc");
              },
              {},
              {col("cod_grumerc"), lit(" | "), col("des_grumerc")}});
    t.append({3,
              QStringLiteral("sottogruppi merceologici di un gruppo"),
              [](const RichiestaLista& r, const AmbienteLista&) {
                  // The filter is bound exactly as given. An empty one looks for an empty group
                  // code and does not mean all groups.
                  return Interrogazione{sql("SELECT cod_sgrumerc, des_sgrumerc FROM MG_SGRUMERC "
                                            "WHERE cod_grumerc = ? AND des_sgrumerc IS NOT NULL "
                                            "ORDER BY cod_sgrumerc"),
                                        {r.Filtro_Lista}};
              },
              {},
              {col("cod_sgrumerc"), lit(" | "), col("des_sgrumerc")}});
    t.append({4, QStringLiteral("fornitori"), {}, {}, {}, caricaClientiFornitori});
    t.append({5, QStringLiteral("formati di un deposito e anno"), {}, {}, {}, caricaFormati});
    t.append({8, QStringLiteral("documenti"), {}, {}, {}, caricaDocumenti});
    t.append({9, QStringLiteral("anagrafiche per codice"), {}, {}, {}, caricaAnagrafichePerCodice});
    t.append({10,
              QStringLiteral("anagrafiche per partita IVA"),
              [](const RichiestaLista& r, const AmbienteLista&) {
                  Interrogazione q{sql("SELECT cod_anagra, des_ragsoc, cod_piva FROM "
                                       "CA_ANAGRAFICHE"),
                                   {},
                                   true};
                  if (!r.Filtro_Lista.isEmpty()) {
                      q.sql += QStringLiteral(" WHERE cod_piva LIKE ?") + kEscapeLike;
                      q.parametri << modelloPrefisso(r.Filtro_Lista);
                  }
                  // The number is not assumed to be unique: parties sharing one, or having none,
                  // are put in order by their code.
                  q.sql += QStringLiteral(" ORDER BY cod_piva, cod_anagra");
                  return q;
              },
              {},
              tracciatoAnagrafica});
    t.append({11,
              QStringLiteral("anagrafiche per ragione sociale"),
              [](const RichiestaLista& r, const AmbienteLista&) {
                  // Prepara_Riga_Anagrafica reads these four columns by name, so they must all
                  // stay in the SELECT even though the layout does not list them.
                  Interrogazione q{sql("SELECT cod_anagra, des_ragsoc, des_indir_res, "
                                       "des_localita_res FROM CA_ANAGRAFICHE"),
                                   {},
                                   true};
                  if (!r.Filtro_Lista.isEmpty()) { // narrows; the exact test is the window's
                      q.sql += QStringLiteral(" WHERE des_ragsoc LIKE ?") + kEscapeLike;
                      q.parametri << modelloContiene(r.Filtro_Lista);
                  }
                  q.sql += QStringLiteral(" ORDER BY des_ragsoc, cod_anagra");
                  return q;
              },
              [](const RichiestaLista& r) -> ProvaRiga {
                  return [filtro = r.Filtro_Lista](const QSqlRecord& riga) {
                      // A party without a name passes only when there is no filter. With one, the
                      // text may be anywhere in the name but must match in case.
                      return filtro.isEmpty() ||
                             (!riga.isNull(1) && riga.value(1).toString().contains(filtro));
                  };
              },
              {calcolato(Prepara_Riga_Anagrafica)}});
    t.append({12, QStringLiteral("nazioni"), nazioni, {}, tracciatoNazioni});
    t.append({13, QStringLiteral("nazioni CEE"), nazioni, {}, tracciatoNazioni});
    // With the three short values set, a line takes 15+1+40+1 characters and then three times 2+1,
    // that is 66. A null one is a character shorter and moves what follows it to the left.
    t.append({14,
              QStringLiteral("origini olio"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT Cod_Ori, Des_Ori, Tp_Ori, Ex_Ori, Tp_Lav FROM "
                               "XX_TAB_ORIGINE WHERE Cod_Ori IS NOT NULL ORDER BY Cod_Ori");
              },
              {},
              {fis("Cod_Ori", 15), lit("|"), fis("Des_Ori", 40), lit("|"), dueFinali("Tp_Ori"),
               lit("|"), dueFinali("Ex_Ori"), lit("|"), dueFinali("Tp_Lav"), lit("|")}});
    t.append({15, QStringLiteral("recipienti del modo di lavoro"), {}, {}, {}, caricaRecipienti});
    t.append({16,
              QStringLiteral("causali di magazzino"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  // The trailing true sends this query to the shared archives, unlike the other
                  // fixed queries of this table.
                  return fissa("SELECT Cod_Caumag, des_caumag FROM CA_CAUMAG ORDER BY cod_caumag",
                               true);
              },
              {},
              {col("Cod_Caumag"), lit(" | "), col("des_caumag"), lit("|")}});
    t.append({17,
              QStringLiteral("tipi documento delle operazioni di cantina"),
              {},
              {},
              {},
              caricaTipiProduzione});
    t.append({18,
              QStringLiteral("depositi propri"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT Cod_Dep, Des_Dep FROM MG_DEPOSITI WHERE ind_tipodep = 0 "
                               "ORDER BY cod_dep");
              },
              {},
              {col("Cod_Dep"), lit(" | "), col("Des_Dep")}});
    t.append({19,
              QStringLiteral("articoli non obsoleti"),
              interrogazioneArticoli,
              provaArticoli,
              {fis("Cod_Art", 25), lit(" | "), col("Des_Articolo")}});
    t.append({21,
              QStringLiteral("movimenti in invecchiamento di un articolo"),
              [](const RichiestaLista& r, const AmbienteLista&) {
                  // Latest movements come first. Movements with a zero or null quantity are left
                  // out by the query, since a comparison with null is never true.
                  return Interrogazione{sql("SELECT qta_campo_libero16, dat_movimento, cod_art, "
                                            "Des_articolo_riga, des_campo_libero6 FROM MG_MOVMAGR "
                                            "WHERE cod_art = ? AND qta_campo_libero16 <> 0 "
                                            "ORDER BY dat_movimento DESC"),
                                        {senzaBlanchi(r.Filtro_Lista)}};
              },
              [](const RichiestaLista&) -> ProvaRiga {
                  // Column 4 is des_campo_libero6. A movement is listed only if its ninth
                  // character is a digit from 1 to 9; from 6 on, the state at the end of the line
                  // is empty.
                  return [](const QSqlRecord& riga) {
                      return valoreIniziale(parte(Db::testo(riga.value(4)), 9, 1)) != 0;
                  };
              },
              {dx("qta_campo_libero16", 10, Valore::Numero), lit(" |"),
               col("dat_movimento", Valore::Data), lit("|"), col("cod_art"), lit("|"),
               alPiu("Des_articolo_riga", 35), lit("|"), calcolato([](const QSqlRecord& riga) {
                   return statoInvecchiamento(Db::testo(riga.value(4)));
               })}});
    t.append({22,
              QStringLiteral("listini"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT cod_listino, des_listino FROM PZ_LISTINI WHERE "
                               "des_listino IS NOT NULL ORDER BY cod_listino");
              },
              {},
              {col("cod_listino"), lit(" | "), col("des_listino")}});
    t.append({23,
              QStringLiteral("terminali"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT cod_ter, nome_ven_ter FROM XX_TAB_TERMINALI WHERE cod_ter "
                               "IS NOT NULL ORDER BY cod_ter");
              },
              {},
              {fis("cod_ter", 3), lit("|"), fis("nome_ven_ter", 40)}});
    t.append({24,
              QStringLiteral("tipi documento, tutti o quelli richiesti"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT cod_tipodoc, Des_tipodoc FROM MG_TIPODOC WHERE "
                               "Des_tipodoc IS NOT NULL ORDER BY cod_tipodoc");
              },
              [](const RichiestaLista& r) -> ProvaRiga {
                  // Only a filter starting with "@" restricts this list; any other text is ignored
                  // and the empty test accepts every type.
                  if (!r.Filtro_Lista.startsWith(u'@'))
                      return {};
                  QSet<QString> codici;
                  // After the "@" the codes stand in slots of five, padded with blanks: "ABC
                  // DEFGH" holds "ABC" and "DEFGH". The blanks are removed before the comparison,
                  // which then requires the whole code to be equal.
                  for (const QString& s : slot(r.Filtro_Lista.mid(1), 5))
                      codici.insert(senzaBlanchi(s));
                  return [codici](const QSqlRecord& riga) {
                      return codici.contains(Db::testo(riga.value(0)));
                  };
              },
              {col("cod_tipodoc"), lit(" | "), col("Des_tipodoc")}});
    t.append({25, QStringLiteral("agenti"), {}, {}, {}, caricaAgenti});
    t.append({26, QStringLiteral("gruppi fornitori"), gruppiClientiFornitori, {}, tracciatoGruppi});
    t.append(
        {27, QStringLiteral("codici operazione del registro olio"), {}, {}, {}, caricaCodiciOlio});
    t.append({28,
              QStringLiteral("lotti di un articolo con la giacenza"),
              [](const RichiestaLista& r, const AmbienteLista& a) {
                  // Without a depot the stock column is a constant null under the same name, so
                  // that the one layout below fits both forms of the query.
                  if (r.Testo_Scambio.isEmpty())
                      return Interrogazione{sql("SELECT Cod_Lotto, Des_Lotto, NULL AS "
                                                "qta_esistenza FROM MG_LOTTI WHERE cod_art = ? "
                                                "ORDER BY cod_lotto"),
                                            {r.Filtro_Lista}};
                  // A subquery used as a column must not return more than one row, so the dialect
                  // limits it to the first. A lot with no stock row for the depot stays in the
                  // list with a null quantity.
                  const QString giacenza = a.host.azienda.dialetto().primeRighe(
                      1, sql("s.qta_esistenza FROM MG_CONARTLOTTI s WHERE s.cod_art = ? AND "
                             "s.cod_dep = ? AND s.cod_lotto = l.Cod_Lotto AND s.prg_art = 1 "
                             "ORDER BY s.cod_lotto"));
                  // The subquery stands before the outer condition in the text, hence the order
                  // article, depot, article.
                  return Interrogazione{sql("SELECT l.Cod_Lotto, l.Des_Lotto, (") + giacenza +
                                            sql(") AS qta_esistenza FROM MG_LOTTI l WHERE "
                                                "l.cod_art = ? ORDER BY l.cod_lotto"),
                                        {r.Filtro_Lista, r.Testo_Scambio, r.Filtro_Lista}};
              },
              {},
              {fis("Cod_Lotto", 30), lit("|"), fis("Des_Lotto", 29), lit("|"),
               col("qta_esistenza", Valore::Numero)}});
    // Four consecutive kinds share one loader, which reads from the request which of them is
    // wanted.
    for (qint16 tipo = 29; tipo <= 32; ++tipo)
        t.append({tipo,
                  QStringLiteral("classificazioni del distributore"),
                  {},
                  {},
                  {},
                  caricaTabellaDistributore});
    t.append({33,
              QStringLiteral("specifiche origine olio"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT Cod_OriS, Des_OriS FROM XX_TAB_ORIGINES WHERE Cod_OriS IS "
                               "NOT NULL ORDER BY Cod_OriS");
              },
              {},
              {fis("Cod_OriS", 15), lit("|"), fis("Des_OriS", 60), lit("|")}});
    t.append({34,
              QStringLiteral("categorie vino"),
              [](const RichiestaLista&, const AmbienteLista&) {
                  return fissa("SELECT Cod_Cat, Des_Cat FROM XX_TAB_CATVINO WHERE Cod_Cat IS NOT "
                               "NULL ORDER BY Cod_Cat");
              },
              {},
              {fis("Cod_Cat", 15), lit("|"), fis("Des_Cat", 60), lit("|")}});
    t.append({35,
              QStringLiteral("codici di una tabella MIPAAF"),
              [](const RichiestaLista& r, const AmbienteLista&) {
                  // The filter is the table in three characters, then optionally one code: "ABC"
                  // lists the whole table, "ABC12" only code "12".
                  Interrogazione q{sql("SELECT Codice, Des_Tab1, Segno_Opz FROM XX_TAB_MIPAAF "
                                       "WHERE Cod_Tab = ? AND Codice IS NOT NULL"),
                                   {r.Filtro_Lista.left(3)}};
                  // The rest is compared as it stands, so blanks after the table code count as
                  // part of the code and are not taken as "none".
                  const QString codice = r.Filtro_Lista.mid(3);
                  if (!codice.isEmpty()) {
                      q.sql += QStringLiteral(" AND Codice = ?");
                      q.parametri << codice;
                  }
                  q.sql += QStringLiteral(" ORDER BY Codice");
                  return q;
              },
              {},
              {fis("Codice", 10), lit("|"), fis("Des_Tab1", 60), lit("|"), fis("Segno_Opz", 4),
               lit("|")}});
    t.append({98, QStringLiteral("valori con segno"), {}, {}, {}, caricaValoriConSegno});
    t.append({99, QStringLiteral("righe pronte del chiamante"), {}, {}, {}, caricaRighePronte});
    return t;
}

} // namespace

const QList<TipoLista>& tipiLista() {
    // Built at the first call and kept until the program ends, so references to the list and
    // pointers to its entries stay valid meanwhile.
    static const QList<TipoLista> tipi = costruisciTipi();
    return tipi;
}

// The pointer refers to the shared table and must not be deleted by the caller; it is null for a
// number that has no entry.
const TipoLista* tipoLista(qint16 tipo) {
    for (const TipoLista& t : tipiLista())
        if (t.tipo == tipo)
            return &t;
    return nullptr;
}

RigheLista caricaLista(const RichiestaLista& richiesta, AmbienteLista& ambiente) {
    const TipoLista* tipo = tipoLista(richiesta.Tipo_Lista);
    // An unknown kind gives no lines and no failure, so the caller sees the same result as for a
    // query that found nothing.
    if (!tipo)
        return {};
    // This test must come first: kinds with a loader leave the query builder empty, and calling an
    // empty std::function throws an exception.
    if (tipo->carica)
        return tipo->carica(richiesta, ambiente);
    // The entry's prova is not the row test but a function that makes one for this request. It may
    // return an empty test, as kind 24 does, and righeDa then keeps every row.
    return righeDa(ambiente, tipo->interrogazione(richiesta, ambiente), tipo->tracciato,
                   tipo->prova ? tipo->prova(richiesta) : ProvaRiga{});
}

QString testoAnagrafica(const QVariant& ragioneSociale, const QVariant& indirizzo,
                        const QVariant& localita) {
    // A null part is left out together with its bar, so the later ones move to the left; an empty
    // but non-null name or address still takes its full width. With both present, the locality
    // starts after 30+1+25+1 = 57 characters. No bar follows the locality.
    QString t;
    if (!ragioneSociale.isNull())
        t += fisso(ragioneSociale.toString(), 30) + u'|';
    if (!indirizzo.isNull())
        t += fisso(indirizzo.toString(), 25) + u'|';
    if (!localita.isNull())
        t += senzaBlanchi(localita.toString());
    return t;
}

// Gives the same line shape as caricaClientiFornitori, code, bar and party text, but reads the
// columns by name. Kind 11 uses it as the only piece of its layout.
QString Prepara_Riga_Anagrafica(const QSqlRecord& riga) {
    return Db::testo(riga.value(QStringLiteral("cod_anagra"))) + QStringLiteral(" | ") +
           testoAnagrafica(riga.value(QStringLiteral("des_ragsoc")),
                           riga.value(QStringLiteral("des_indir_res")),
                           riga.value(QStringLiteral("des_localita_res")));
}
