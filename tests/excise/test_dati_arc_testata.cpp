/*
 * Pins the fixed-width text in which DatiArcTestata keeps the ARC data of a document head, in both
 * directions. The tests first check the width and position of the pieces that campo1 and
 * campoCambio write, then what leggi makes of them. The last test stores the written fields in
 * MG_MOVMAGT and reads them back through Leggi_MG_MOVMAGT, so a change of layout on one side alone
 * fails here.
 */
#include "AmbienteRientroDaa.h"

#include "excise/daa/DatiArcTestata.h"
#include "hostdb/MovimentiDocumenti.h"
#include "support/AmbienteHost.h"

namespace {

TEST(DatiArcTestata, Campo1CompletoDiSessantaquattroCaratteri) {
    // The widths are 21 for the ARC, 22 for the draft, 2 for the progressive, 10 for the date, 8
    // for the office and 1 for the type, 64 in all. The empty office still takes its 8 blanks, or
    // the type would slide to the left.
    const QString campo =
        DatiArcTestata::campo1(kArcDiProva, "DRAFT0001", "1", "12/03/2024", "", "1");
    EXPECT_EQ(campo, kArcDiProva + "DRAFT0001" + QString(13, u' ') + "1 " + "12/03/2024" +
                         QString(8, u' ') + "1");
    EXPECT_EQ(campo.size(), 64);
}

TEST(DatiArcTestata, PezziNelleLoroPosizioni) {
    const QString campo =
        DatiArcTestata::campo1(kArcDiProva, "D01", "12", "01/02/2024", "IT057", "6");
    EXPECT_EQ(campo.mid(21, 22), "D01" + QString(19, u' '));
    EXPECT_EQ(campo.mid(43, 2), "12");
    EXPECT_EQ(campo.mid(45, 10), "01/02/2024");
    EXPECT_EQ(campo.mid(55, 8), "IT057   ");
    EXPECT_EQ(campo.mid(63), "6");
    // A draft identifier longer than its slot is cut; an empty type adds nothing.
    EXPECT_EQ(
        DatiArcTestata::campo1(kArcDiProva, QString(30, u'X'), "1", "01/02/2024", "", "").size(),
        63);
}

TEST(DatiArcTestata, CambioDiDestinazione) {
    // The code is padded to 16 characters, here 7 + 9, so the type falls at position 17. A blank
    // code gives a null field whatever the type is.
    EXPECT_EQ(DatiArcTestata::campoCambio("IT00ABC", "2").toString(),
              "IT00ABC" + QString(9, u' ') + "2");
    EXPECT_TRUE(DatiArcTestata::campoCambio("   ", "2").isNull());
    EXPECT_TRUE(DatiArcTestata::campoCambio("", "").isNull());
}

TEST(DatiArcTestata, RegoleDiLettura) {
    // The change field ends in "23" on purpose, to show that the character after position 17 is
    // ignored. The null third argument must leave cambio2 unset.
    const DatiArc d = DatiArcTestata::leggi(
        DatiArcTestata::campo1(kArcDiProva, "DRAFT0001", "1", "12/03/2024", "IT057", ""),
        QString("IT00ABC" + QString(9, u' ') + "23"), QVariant());
    EXPECT_EQ(d.arc, kArcDiProva);
    EXPECT_EQ(d.draft, "DRAFT0001");
    EXPECT_EQ(d.progressivo, "1");
    EXPECT_EQ(d.data, "12/03/2024");
    EXPECT_EQ(d.ufficio, "IT057");
    EXPECT_EQ(d.tipoDestinazione, "1"); // empty reads "1"
    ASSERT_TRUE(d.cambio1);
    EXPECT_EQ(*d.cambio1, (CambioDestinazione{"IT00ABC", "2"})); // position 17 alone
    EXPECT_FALSE(d.cambio2);
    EXPECT_TRUE(d.haArc());
    EXPECT_FALSE(DatiArcTestata::leggi(QVariant(), QVariant(), QVariant()).haArc());
    // A field made only of blanks counts as having no ARC, just like a null one.
    EXPECT_FALSE(DatiArcTestata::leggi(QString(30, u' '), QVariant(), QVariant()).haArc());
}

class DatiArcLettiDallaTestata : public AmbienteHost {};

// The host head reader reads back, by its ARC selectors, what the codec writes.
TEST_F(DatiArcLettiDallaTestata, SelettoriDelLettoreDiTestata) {
    const QString campo1 =
        DatiArcTestata::campo1(kArcDiProva, "DRAFT0001", "1", "12/03/2024", "IT057", "6");
    const QVariant campo2 = DatiArcTestata::campoCambio("IT00ABC", "2");
    const QVariant campo3 = DatiArcTestata::campoCambio("FR00XYZ", "3");
    esegui(azienda,
           "INSERT INTO MG_MOVMAGT (prg_movimento, des_campo_libero1, des_campo_libero2, "
           "des_campo_libero3) VALUES (41, ?, ?, ?)",
           {campo1, campo2, campo3});
    // Selectors 10, 20 and 21 give a whole field, and 12 to 17 give one piece of the first. They
    // don't follow the order of the text: 16 is the type, at the end, and 17 the office before it.
    const struct {
        qint16 selettore;
        QString atteso;
    } casi[] = {
        {10, campo1},  {12, kArcDiProva},       {13, "DRAFT0001"},
        {14, "1"},     {15, "12/03/2024"},      {16, "6"},
        {17, "IT057"}, {20, campo2.toString()}, {21, campo3.toString()},
    };
    for (const auto& c : casi) {
        const auto letto = Leggi_MG_MOVMAGT(contesto(), QStringLiteral("41"), c.selettore);
        EXPECT_EQ(letto.valore, c.atteso) << c.selettore;
    }
}

} // namespace
