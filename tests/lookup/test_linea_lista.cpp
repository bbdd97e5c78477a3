/*
 * Checks the text helpers for lookup lists: fixed-width columns, plain numbers and dates, slots,
 * LIKE patterns and the splitting of a chosen line. The column helpers and the splitting belong
 * together, because a line is padded when built and must give back the trimmed code when chosen.
 * The pattern test runs real queries, since escaping can be proved only by what the database
 * matches.
 */
#include "support/AmbienteTools.h"

#include "lookup/LineaLista.h"

namespace {

using namespace LineaLista;

TEST(LineaLista, ColonneFisseEAllineateADestra) {
    EXPECT_EQ(fisso("ABC", 5), "ABC  ");
    EXPECT_EQ(fisso("ABCDEFG", 5), "ABCDE");
    EXPECT_EQ(fisso("", 3), "   ");
    EXPECT_EQ(destra("12", 5), "   12");
    // Text that is too long loses its beginning here, whereas fisso cuts the end.
    EXPECT_EQ(destra("1234567", 5), "34567");
}

TEST(LineaLista, NumeriEDateInFormaSemplice) {
    // Trailing zeros and an empty decimal part disappear, whether the value arrives as a number or
    // as text: "7.500000" gives 7,5 and -3.0 gives -3. Null gives empty text.
    const QList<std::tuple<QVariant, QString>> casi{
        {QVariant(1000), "1000"}, {QVariant(12.5), "12,5"},      {QVariant(0.25), "0,25"},
        {QVariant(-3.0), "-3"},   {QVariant("7.500000"), "7,5"}, {QVariant(), ""}};
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(numero(valore, u','), atteso) << valore.toString().toStdString();
    EXPECT_EQ(numero(QVariant(12.5), u'.'), "12.5");
    EXPECT_EQ(data(QVariant("2024-03-01")), "01/03/2024");
    EXPECT_EQ(data(QVariant("2024-03-01 10:30:00")), "01/03/2024");
    EXPECT_EQ(data(QVariant()), "");
}

TEST(LineaLista, SlotDiLarghezzaFissaConLUltimoPiuCorto) {
    // Seven characters in slots of 3 leave one over; the last slot is returned as it is, without
    // padding.
    EXPECT_EQ(slot("A1 AP B", 3), (QStringList{"A1 ", "AP ", "B"}));
    EXPECT_EQ(slot("", 3), QStringList{});
    EXPECT_EQ(slot("GIIN ", 5), QStringList{"GIIN "});
}

TEST(LineaLista, IModelliLikeTrovanoApostrofiEJollyComeLettere) {
    AmbienteTools ambiente;
    ambiente.esegui("CREATE TABLE prova (t varchar(20) COLLATE NOCASE)");
    // The rows come in near pairs: 1000 would also match an unescaped 100%, and axb an unescaped
    // a_.
    ambiente.esegui("INSERT INTO prova VALUES ('100%'), ('1000'), ('a_b'), ('axb'), "
                    "('L''ENO'), ('[x]'), ('x'), ('c\\d')");
    const auto trovati = [&](const QString& modello) {
        // A table of the test's own.
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = ambiente.azienda.righe(
            "SELECT t FROM prova WHERE t LIKE ?" + kEscapeLike + " ORDER BY t", {modello});
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        QStringList t;
        for (const QSqlRecord& riga : r.valore)
            t << riga.value(0).toString();
        return t;
    };
    EXPECT_EQ(trovati(modelloPrefisso("100%")), QStringList{"100%"});
    EXPECT_EQ(trovati(modelloPrefisso("a_")), QStringList{"a_b"});
    EXPECT_EQ(trovati(modelloPrefisso("l'e")), QStringList{"L'ENO"});
    // In SQL Server an open bracket starts a character set in LIKE, so it needs escaping as well.
    EXPECT_EQ(trovati(modelloPrefisso("[")), QStringList{"[x]"});
    EXPECT_EQ(trovati(modelloContiene("\\")), QStringList{"c\\d"});
    EXPECT_EQ(trovati(modelloContiene("0%")), QStringList{"100%"});
}

TEST(LineaLista, CodiceEDescrizioneDaUnaRigaScelta) {
    EXPECT_EQ(codiceDaLinea("000001 | ROSSI MARIO | 0123"), "000001");
    // Only the first bar separates code from description; later ones stay in the description.
    EXPECT_EQ(descrizioneDaLinea("000001 | ROSSI MARIO | 0123"), "ROSSI MARIO | 0123");
    EXPECT_EQ(codiceDaLinea(pad("GIIN", 10) + "| Giacenza"), "GIIN");
    EXPECT_EQ(descrizioneDaLinea(pad("GIIN", 10) + "| Giacenza"), "Giacenza");
    // Without a bar the whole trimmed line is the code, and the description is empty.
    EXPECT_EQ(codiceDaLinea(" +0.25 "), "+0.25");
    EXPECT_EQ(descrizioneDaLinea("+0.25"), "");
}

} // namespace
