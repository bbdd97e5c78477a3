/*
 * Checks that a movement head reads the same through TestaMovimentoAccise whether its record has
 * the scan's layout, read by position, or is a table row, read by name. The tests build records
 * with recordDi, wrap them and compare the raw values, the trimmed texts and the numbered decoded
 * values. The last one changes a wrapped head in place and expects each of these views to follow.
 */
#include "excise/register/MovimentiRegistroAccise.h"

#include <QSqlField>

#include <gtest/gtest.h>

namespace {

// The order of the names sets the positions, and every value is null until a test sets it.
QSqlRecord recordDi(const QStringList& nomi) {
    QSqlRecord r;
    for (const QString& nome : nomi)
        r.append(QSqlField(nome));
    return r;
}

// A record of the scan's layout under other names: the columns still go by position.
TEST(TestaMovimentoAcciseTest, RecordDelleColonneDellaScansioneLettoPerPosizione) {
    QStringList nomi;
    for (int i = 0; i < TestaAccise::kColonne; ++i)
        nomi << QStringLiteral("c%1").arg(i);
    // The footer is the exception to reading by position: conPiede depends on this column's name,
    // as the change to "altro" below shows.
    nomi[TestaAccise::piede_prg_movimento] = QString::fromLatin1(kPiedeMovimento);
    QSqlRecord r = recordDi(nomi);
    r.setValue(TestaAccise::cod_clifor_c, QStringLiteral(" 000123 "));
    r.setValue(TestaAccise::dat_iniz_trasp, QStringLiteral("2024-03-12"));

    const TestaMovimentoAccise t(r);
    EXPECT_TRUE(t.perPosizione());
    EXPECT_TRUE(t.conPiede());
    EXPECT_EQ(TestaAccise::testo(t, TestaAccise::cod_clifor_c), QStringLiteral("000123"));
    // A name is translated to its scan position, in any case, although the record itself calls the
    // column c followed by its index.
    EXPECT_EQ(TestaAccise::valore(t, "DAT_INIZ_TRASP").toString(), QStringLiteral("2024-03-12"));
    EXPECT_FALSE(TestaAccise::valore(t, "des_campo_libero4").isValid());

    nomi[TestaAccise::piede_prg_movimento] = QStringLiteral("altro");
    EXPECT_FALSE(TestaMovimentoAccise(recordDi(nomi)).conPiede());
}

// A whole MG_MOVMAGT row: the columns by name in any case, the footer's missing, and the row's
// other columns still there.
TEST(TestaMovimentoAcciseTest, RigaInteraLettaPerNome) {
    QSqlRecord r = recordDi({QStringLiteral("PRG_MOVIMENTO"), QStringLiteral("des_campo_libero4"),
                             QStringLiteral("Cod_Clifor_C"), QStringLiteral("des_num_doc")});
    r.setValue(0, 41);
    r.setValue(1, QStringLiteral("X"));
    r.setValue(2, QStringLiteral("000123"));
    r.setValue(3, QStringLiteral("12 "));

    const TestaMovimentoAccise t(r);
    EXPECT_FALSE(t.perPosizione());
    EXPECT_FALSE(t.conPiede());
    EXPECT_EQ(TestaAccise::valore(t, TestaAccise::prg_movimento).toInt(), 41);
    EXPECT_EQ(TestaAccise::testo(t, TestaAccise::cod_clifor_c), QStringLiteral("000123"));
    // Code 1 gives the document number, here "12 " without its trailing space.
    EXPECT_EQ(TestaAccise::valoreMG_MOVMAGT(t, 1), QStringLiteral("12"));
    EXPECT_FALSE(TestaAccise::valore(t, TestaAccise::piede_prg_movimento).isValid());
    EXPECT_EQ(TestaAccise::valore(t, "des_campo_libero4").toString(), QStringLiteral("X"));
    EXPECT_EQ(t.value(QStringLiteral("des_campo_libero4")).toString(), QStringLiteral("X"));
}

// The scan sets each head's values in place: the head as a record, its texts and its decoded
// values show the last ones.
TEST(TestaMovimentoAcciseTest, ValoriImpostatiVistiAncheDalRecord) {
    QStringList nomi;
    for (int i = 0; i < TestaAccise::kColonne; ++i)
        nomi << QStringLiteral("c%1").arg(i);
    TestaMovimentoAccise t(recordDi(nomi));
    // Two rounds on the same object: anything remembered from 41 would show up as a wrong value
    // for 42.
    for (const int prg : {41, 42}) {
        t.imposta(TestaAccise::prg_movimento, prg);
        t.imposta(TestaAccise::Des_Num_Doc, QString::number(prg * 10));
        const QSqlRecord r = t;
        EXPECT_EQ(r.value(TestaAccise::prg_movimento).toInt(), prg);
        EXPECT_EQ(r.value(TestaAccise::Des_Num_Doc).toString(), QString::number(prg * 10));
        EXPECT_EQ(TestaAccise::valoreMG_MOVMAGT(t, 1), QString::number(prg * 10));
        EXPECT_EQ(TestaAccise::testo(t, TestaAccise::Des_Num_Doc), QString::number(prg * 10));
        EXPECT_EQ(TestaAccise::valoreMG_MOVMAGT(t, 3), QString::number(prg * 10));
        t.imposta(TestaAccise::sig_serie_doc, QStringLiteral(" B "));
        // Code 3 is the document number, followed by a slash and the trimmed series when there is
        // one: 410 becomes 410/B.
        EXPECT_EQ(TestaAccise::valoreMG_MOVMAGT(t, 3),
                  QString::number(prg * 10) + QStringLiteral("/B"));
        EXPECT_EQ(TestaAccise::testo(t, TestaAccise::sig_serie_doc), QStringLiteral("B"));
        // The series is reset to null, otherwise the next round would read 420/B where it expects
        // 420.
        t.imposta(TestaAccise::sig_serie_doc, QVariant());
    }
}

} // namespace
