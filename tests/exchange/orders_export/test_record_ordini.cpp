/*
 * Checks the fixed-width text records built from an order: Formatta_Campo places a single value at
 * its width, Prepara_Riga_T01 joins the fields of a head and Prepara_Riga_R01 those of a row. The
 * fixture passes its input through the real tables, so the builders get records with the columns
 * and NULLs that a SELECT gives. Expected values are cut out by position with mid, so a field of
 * the wrong width also shifts the ones after it. Problems in the data come back as texts in errori
 * beside the record.
 */
#include "exchange/orders_export/RecordOrdini.h"
#include "support/AmbienteAnagrafiche.h"
#include "support/SqlServerDiProva.h"

#include <QSqlField>

#include <gtest/gtest.h>

namespace {

// An order head or row as the export reads it: all columns of the table, those not given Null.
class RecordOrdiniTest : public ::testing::Test {
protected:
    AmbienteAnagrafiche a;

    // Inserts one row under key 777, reads it back whole and empties the table. Columns not named
    // in valori are not mentioned in the INSERT; a single entry Cod_Art gives
    // "(prg_ordine,Cod_Art) VALUES (?,?)".
    QSqlRecord riga(const QString& tabella, const QVariantMap& valori) {
        // A named object, so it lives until the function returns and covers the insert, the read
        // and the delete.
        const SqlServerDiProva::DellaProva dellaProva;
        QStringList colonne{QStringLiteral("prg_ordine")};
        QVariantList parametri{777};
        // Name and value are appended in the same pass, which keeps each parameter in step with
        // its column.
        for (auto it = valori.cbegin(); it != valori.cend(); ++it) {
            colonne.append(it.key());
            parametri.append(it.value());
        }
        const QString segni = QStringList(colonne.size(), QStringLiteral("?")).join(u',');
        AmbienteAnagrafiche::esegui(a.azienda,
                                    QStringLiteral("INSERT INTO ") + tabella + u'(' +
                                        colonne.join(u',') + QStringLiteral(") VALUES (") + segni +
                                        u')',
                                    parametri);
        const auto letta = a.azienda.primaRiga(QStringLiteral("SELECT * FROM ") + tabella +
                                               QStringLiteral(" WHERE prg_ordine = 777"));
        EXPECT_TRUE(letta.ok() && letta.valore);
        // The next call uses key 777 again, as in tests that ask for two heads; a row left here
        // could be read in place of the new one.
        AmbienteAnagrafiche::esegui(a.azienda, QStringLiteral("DELETE FROM ") + tabella);
        // A failed read has already been reported by the EXPECT above; the empty record lets the
        // test go on without dereferencing a missing value.
        return letta.valore.value_or(QSqlRecord());
    }
    // Completes a head with the columns the tests do not care about. value() returns the default
    // when the key is absent, not when its value is null, so a caller can pass QVariant() and
    // really get a NULL column. The map is taken by value and the caller's stays as it was.
    QSqlRecord testata(QVariantMap valori) {
        valori.insert(QStringLiteral("Num_Doc"), valori.value(QStringLiteral("Num_Doc"), "154"));
        valori.insert(QStringLiteral("Dat_Doc"),
                      valori.value(QStringLiteral("Dat_Doc"), "2011-03-15"));
        valori.insert(QStringLiteral("cod_anagra_div"),
                      valori.value(QStringLiteral("cod_anagra_div"), "C001"));
        valori.insert(QStringLiteral("cod_clifor_c"),
                      valori.value(QStringLiteral("cod_clifor_c"), "000101"));
        valori.insert(QStringLiteral("qta_peso_lordo_kg"),
                      valori.value(QStringLiteral("qta_peso_lordo_kg"), 0));
        valori.insert(QStringLiteral("qta_peso_netto_kg"),
                      valori.value(QStringLiteral("qta_peso_netto_kg"), 0));
        return riga(QStringLiteral("OR_ORDINIT"), valori);
    }
};

// Starts from an empty record, so the result is that one field alone. The value is copied because
// Formatta_Campo is given a variable, not the constant argument.
QString campoFormattato(const QString& valore, qint16 tipo, qint16 larghezza, qint16 decimali = 2) {
    QString record;
    QString v = valore;
    Formatta_Campo(record, v, tipo, larghezza, decimali);
    return record;
}

TEST(FormattaCampoOrdini, KindsPlaceTheirValuesAtTheirWidth) {
    using namespace TipoCampoOrdini;
    struct Caso {
        QString valore;
        qint16 tipo;
        qint16 larghezza;
        QString atteso;
    };
    // Text loses its leading blanks, is filled on the right and cut at the width. Numbers are
    // filled with zeros on the left and keep their last digits, so 1000 in 3 places gives "000".
    // Implied decimals shift by two places and drop the separator, point or comma: 1234.5 becomes
    // 123450, and 0.005 rounds up to 1. The zeros go before a minus sign, and 1234567890.5 needs
    // twelve digits and loses the first. An unknown kind such as 7 adds nothing.
    const QList<Caso> casi{
        {"  ab ", kTesto, 5, "ab   "},
        {QString(70, u'n'), kTesto, 60, QString(60, u'n')},
        {"12,5", kNumero, 11, "000000012,5"},
        {"1200", kNumero, 11, "00000001200"},
        {"1000", kNumero, 3, "000"},
        {"1", kNumero, 3, "001"},
        {"1234.5", kDecimaliImpliciti, 11, "00000123450"},
        {"1234,5", kDecimaliImpliciti, 11, "00000123450"},
        {"0.07", kDecimaliImpliciti, 11, "00000000007"},
        {"", kDecimaliImpliciti, 11, "00000000000"},
        {"-12.5", kDecimaliImpliciti, 11, "000000-1250"},
        {"1234567890.5", kDecimaliImpliciti, 11, "23456789050"},
        {"0.005", kDecimaliImpliciti, 11, "00000000001"},
        {"x", 7, 4, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(campoFormattato(c.valore, c.tipo, c.larghezza), c.atteso)
            << c.valore.toStdString();
}

TEST(FormattaCampoOrdini, ATextThatIsNoNumberIsReportedTwiceAndAppendedAsItStands) {
    QString record;
    QString valore = QStringLiteral("abc");
    QStringList errori;
    // The error list is an optional last argument, which campoFormattato leaves out. The text is
    // still filled to its 6 places, so the record keeps its width despite the error.
    Formatta_Campo(record, valore, TipoCampoOrdini::kDecimaliImpliciti, 6, 2, &errori);
    EXPECT_EQ(record, "000abc");
    ASSERT_EQ(errori.size(), 2);
    EXPECT_TRUE(
        errori.at(0).startsWith("Si è verificato il seguente errore nella Sub Formatta_Campo :"));
}

TEST_F(RecordOrdiniTest, AHeadWithItsOptionalColumnsNullGivesAFullRecordWithoutReports) {
    const RecordCostruito t = Prepara_Riga_T01(testata({}), QStringLiteral("COMM"), {});
    EXPECT_TRUE(t.errori.isEmpty()) << t.errori.join('\n').toStdString();
    ASSERT_EQ(t.record.size(), kLunghezzaT01);
    EXPECT_EQ(t.record.mid(0, 1), "O");
    EXPECT_EQ(t.record.mid(1, 15), "COMM           ");
    EXPECT_EQ(t.record.mid(16, 10), "154       ");
    EXPECT_EQ(t.record.mid(26, 8), "20110315");
    // A NULL column can give blanks, as here, or zeros, as in the numeric fields from 472 on; in
    // both cases the width is kept.
    EXPECT_EQ(t.record.mid(53, 8), "        ");
    // Party code, dash and site in three digits; a NULL site counts as 000.
    EXPECT_EQ(t.record.mid(61, 15), "C001-000       ");
    EXPECT_EQ(t.record.mid(472, 11), "00000000000");
    EXPECT_EQ(t.record.mid(505, 11), "00000000000");
    EXPECT_EQ(t.record.mid(516, 11), "00000000000");
    // The 23 blanks are the places of the external number (10), its series (3) and its date (10).
    // The notes fill 255 characters from position 542, so the whole record is 797 long.
    EXPECT_EQ(t.record.mid(542),
              (QStringLiteral("Ordine n.") + QString(23, u' ') + "||||").leftJustified(255));
}

TEST_F(RecordOrdiniTest, DestinationSiteWeightsAndDownPaymentFields) {
    LuoghiOrdine luoghi;
    // Ten characters longer than its field, to show that the name is cut at 60 and does not push
    // the address along.
    luoghi.destinazione = {QString(70, u'D'), "VIA X", "53100", "SIENA", "SI"};
    luoghi.cliente = {"ALFA SPA", "VIA Y", "50100", "FIRENZE", "FI"};
    const QSqlRecord h = testata({{"cdn_sede_div", 7},
                                  {"ind_sede_div", "D"},
                                  {"qta_peso_lordo_kg", 12.5},
                                  {"qta_peso_netto_kg", 1200},
                                  {"val_acconto", 0},
                                  {"val_campo_libero7", 150},
                                  {"sig_serie_doc", "A"}});
    const RecordCostruito t = Prepara_Riga_T01(h, QString(20, u'C'), luoghi);
    ASSERT_EQ(t.record.size(), kLunghezzaT01);
    EXPECT_EQ(t.record.mid(1, 15), QString(15, u'C'));
    EXPECT_EQ(t.record.mid(16, 10), "154A      ");
    EXPECT_EQ(t.record.mid(61, 15), "C001-007       ");
    EXPECT_EQ(t.record.mid(76, 60), QString(60, u'D'));
    EXPECT_EQ(t.record.mid(261, 2), "SI");
    EXPECT_EQ(t.record.mid(263, 60), QStringLiteral("ALFA SPA").leftJustified(60));
    EXPECT_EQ(t.record.mid(448, 2), "FI");
    // The weights are written with a decimal comma where needed, 12.5 as "12,5" and 1200 as it is,
    // unlike the amount at 516, where 150 becomes 15000 with two implied decimals.
    EXPECT_EQ(t.record.mid(450, 11), "000000012,5");
    EXPECT_EQ(t.record.mid(461, 11), "00000001200");
    EXPECT_EQ(t.record.mid(516, 11), "00000015000");

    // With val_acconto at 0 the field at 516 took val_campo_libero7; here 80 is not zero and wins
    // over the 150. Site 1234 does not fit in three digits and keeps the last ones, 234.
    const QSqlRecord conAcconto = testata({{"val_acconto", 80},
                                           {"val_campo_libero7", 150},
                                           {"cdn_sede_div", 1234},
                                           {"ind_sede_div", "D"}});
    const RecordCostruito t2 = Prepara_Riga_T01(conAcconto, {}, luoghi);
    EXPECT_EQ(t2.record.mid(516, 11), "00000008000");
    EXPECT_EQ(t2.record.mid(61, 15), "C001-234       ");
}

TEST_F(RecordOrdiniTest, ANullDestinationPartyIsReportedAndTheRecordKeepsItsLength) {
    const RecordCostruito t = Prepara_Riga_T01(testata({{"cod_anagra_div", QVariant()}}), {}, {});
    // The field in error is still written, as "-000" filled to 15 places, so the fields after it
    // stay where the reader of the file expects them.
    ASSERT_EQ(t.record.size(), kLunghezzaT01);
    EXPECT_EQ(t.record.mid(61, 15), "-000           ");
    ASSERT_FALSE(t.errori.isEmpty());
    EXPECT_EQ(t.errori.first(),
              "Si è verificato un errore sul campo  9 della Sub Prepara_Riga_T01.L'elaboraz.ne "
              "riprende dal campo successivo:\n\r94-Uso non valido di Null");
}

TEST_F(RecordOrdiniTest, NotesAreOneLineWithTheirBreaksMarked) {
    const QSqlRecord h = testata({{"des_num_esterno", "R45"},
                                  {"sig_serie_esterno", "BCDEF"},
                                  {"dat_doc_esterno", "2011-03-10"},
                                  {"des_riferimento", "RIF\nX"},
                                  {"des_annotazioni", "A\r\nB"},
                                  {"des_note", "riga uno\r\nriga due\r"}});
    // The number is aligned right in 10 places and the series "BCDEF" cut to three. In the
    // annotations and notes a carriage return becomes a blank and a line feed a bar, so "A\r\nB"
    // gives "A |B"; in the reference the line feed is just a blank. A bar also closes each part.
    EXPECT_EQ(noteOrdine(h), "Ordine n.       R45BCD10/03/2011|RIF X|A |B|riga uno |riga due |");
    const RecordCostruito t = Prepara_Riga_T01(h, {}, {});
    // Each record is one line of the exported file, so a break left inside would split it in two.
    EXPECT_FALSE(t.record.contains(u'\r'));
    EXPECT_FALSE(t.record.contains(u'\n'));
    EXPECT_EQ(t.record.size(), kLunghezzaT01);
}

TEST_F(RecordOrdiniTest, TheRowRecordTakesTheQuantityStillToDeliverAndTheFreeGoodsFlag) {
    const QSqlRecord h = testata({{"sig_serie_doc", "A"}});
    // cod_tipoomag is not given, so it is NULL here; the last check of this test depends on the
    // difference between NULL and an empty string.
    const QSqlRecord r = riga(QStringLiteral("OR_ORDINIR"), {{"Cod_Art", "OEV075"},
                                                             {"Des_articolo_riga", "OLIO"},
                                                             {"Cod_Um_Doc", "PZ"},
                                                             {"Qta_Merce", 5},
                                                             {"Qta_evasa", 2},
                                                             {"dat_evas_riga", "2011-04-01"}});
    const RecordCostruito r01 = Prepara_Riga_R01(h, r, 1, QStringLiteral("COMM"));
    EXPECT_TRUE(r01.errori.isEmpty());
    ASSERT_EQ(r01.record.size(), kLunghezzaR01);
    EXPECT_EQ(r01.record.mid(0, 1), " ");
    // Number with series and date stand at 16 and 26 as in the head record, which lets a row be
    // matched to its head.
    EXPECT_EQ(r01.record.mid(16, 10), "154A      ");
    EXPECT_EQ(r01.record.mid(26, 8), "20110315");
    EXPECT_EQ(r01.record.mid(34, 3), "001");
    EXPECT_EQ(r01.record.mid(37, 15), "OEV075         ");
    EXPECT_EQ(r01.record.mid(187, 8), "20110401");
    EXPECT_EQ(r01.record.mid(195, 10), "PZ        ");
    // Ordered 5 less delivered 2 leaves 3, written without decimals.
    EXPECT_EQ(r01.record.mid(205, 11), "00000000003");
    EXPECT_EQ(r01.record.right(1), "V");
    // The row number has three places and keeps its last digits, so row 1000 is written as "000".
    EXPECT_EQ(Prepara_Riga_R01(h, r, 1000, {}).record.mid(34, 3), "000");

    // An empty cod_tipoomag is enough to turn the final "V" into "O": what counts is that the
    // column is not NULL, whatever its text.
    const QSqlRecord omaggio = riga(QStringLiteral("OR_ORDINIR"), {{"Cod_Art", "A"},
                                                                   {"Des_articolo_riga", "B"},
                                                                   {"Cod_Um_Doc", "PZ"},
                                                                   {"Qta_Merce", 1},
                                                                   {"Qta_evasa", 0},
                                                                   {"cod_tipoomag", ""}});
    EXPECT_EQ(Prepara_Riga_R01(h, omaggio, 1, {}).record.right(1), "O");
}

} // namespace
