/*
 * Pins the rules by which a water haulage row goes from typed text to stored data, with tables of
 * inputs and expected strings. Typed times are normalised, checked against each other and turned
 * into hours; the hours then feed the bands, the call-out price and the checks of the row. The
 * other tests fix the fixed-width texts: the packed haulage data, the description and the list
 * line. The functions work on strings with a decimal comma, and no test needs a database.
 */
#include "exchange/water_haulage_ddt/RigheTrasportoAcqua.h"
#include "support/ScriptedDialoghi.h"

#include <gtest/gtest.h>

namespace {

using namespace RigheAcqua;

// Digits are read from the right, the last two of three or more being minutes: "830" is 08:30 and
// "12345" keeps its last four, 23:45. Minutes past 59 move to the next full hour and are dropped,
// so "1275" gives 13:00 and "2375" reaches 24, which becomes 00:00. One or two digits are hours,
// and text such as "8,5" falls back to 00:00.
TEST(RigheTrasportoAcqua, TimesLeftTakeTheirRule) {
    const struct {
        const char* digitato;
        const char* atteso;
    } casi[] = {{"8", "08:00"},    {"830", "08:30"},   {"1275", "13:00"},  {"2500", "00:00"},
                {"", "00:00"},     {"00:00", "00:00"}, {"08:30", "08:30"}, {"12345", "23:45"},
                {"2375", "00:00"}, {"15", "15:00"},    {"8,5", "00:00"},   {"0059", "00:59"}};
    for (const auto& c : casi)
        EXPECT_EQ(formattaOra(QString::fromLatin1(c.digitato)), QString::fromLatin1(c.atteso))
            << c.digitato;
}

// An unloading in an earlier hour than the loading is replaced by 00:00, so 22:00 to 02:00 counts
// 0 - 22 = -22 hours. Within the same hour the time is kept: 10:30 to 10:15 gives -0,25. Results
// have at most two decimals and no trailing zeros: 50 minutes are 0,83 and three hours are "3".
TEST(RigheTrasportoAcqua, HoursFromLoadingToUnloading) {
    const struct {
        const char* carico;
        const char* scarico;
        const char* scaricoControllato;
        const char* ore;
    } casi[] = {{"08:00", "10:30", "10:30", "2,5"},  {"08:00", "11:00", "11:00", "3"},
                {"22:00", "02:00", "00:00", "-22"},  {"10:30", "10:15", "10:15", "-0,25"},
                {"08:10", "09:00", "09:00", "0,83"}, {"00:00", "00:00", "00:00", "0"}};
    for (const auto& c : casi) {
        // The hours are computed from the checked unloading time, not from the typed one; with the
        // typed 02:00 the third case would give -20.
        const QString scarico =
            oraScaricoControllata(QString::fromLatin1(c.carico), QString::fromLatin1(c.scarico));
        EXPECT_EQ(scarico, QString::fromLatin1(c.scaricoControllato)) << c.carico;
        EXPECT_EQ(oreTrasporto(QString::fromLatin1(c.carico), scarico), QString::fromLatin1(c.ore))
            << c.carico << "-" << c.scarico;
    }
}

// Upper and lower case count alike, but a leading S is not enough: "SN" is NO, as are the empty
// text and other letters.
TEST(RigheTrasportoAcqua, CallOutFlag) {
    const struct {
        const char* digitato;
        const char* atteso;
    } casi[] = {{"s", "SI"}, {"S", "SI"}, {"si", "SI"}, {"", "NO"},
                {"x", "NO"}, {"n", "NO"}, {"No", "NO"}, {"SN", "NO"}};
    for (const auto& c : casi)
        EXPECT_EQ(flagChiamata(QString::fromLatin1(c.digitato)), QString::fromLatin1(c.atteso))
            << c.digitato;
}

TEST(RigheTrasportoAcqua, TheHoursGoToTheBandOfTheGroup) {
    // Groups 1 to 4 map to indexes 0 to 3, so group 3 puts "2,5" at index 2. Groups 0 and 5 lie
    // just outside and leave the four bands at "0".
    for (int gruppo = 0; gruppo <= 5; ++gruppo) {
        const auto fasce = fasceOrarie(gruppo, QStringLiteral("2,5"));
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(fasce[std::size_t(f)], f == gruppo - 1 ? "2,5" : "0") << gruppo << "/" << f;
    }
}

// The call-out amount is spread over the hours and added to the list price: 40 + 50 / 2 = 65 and
// 40 + 50 / 2,5 = 60. An endless quotient keeps 15 significant digits, as in 40 + 10 / 3. No price
// comes back when the flag is NO, when the hours are zero or negative (which also avoids the
// division by zero), or when a value is empty or not a number.
TEST(RigheTrasportoAcqua, CallOutSurchargeStartsFromTheListPrice) {
    const struct {
        const char* flag;
        const char* importo;
        const char* ore;
        const char* listino;
        std::optional<QString> atteso;
    } casi[] = {
        {"SI", "50", "2", "40", QStringLiteral("65")},
        {"SI", "50", "2,5", "40", QStringLiteral("60")},
        {"SI", "10", "3", "40", QStringLiteral("43,3333333333333")},
        {"NO", "50", "2", "40", std::nullopt},
        {"SI", "", "2", "40", std::nullopt},
        {"SI", "50", "0", "40", std::nullopt},
        {"SI", "50", "-1", "40", std::nullopt},
        {"SI", "50", "", "40", std::nullopt},
        {"SI", "50", "1,2,3", "40", std::nullopt},
        {"SI", "abc", "2", "40", std::nullopt},
        {"SI", "50", "2", "", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(prezzoConChiamata(QString::fromLatin1(c.flag), QString::fromLatin1(c.importo),
                                    QString::fromLatin1(c.ore), QString::fromLatin1(c.listino)),
                  c.atteso)
            << c.flag << " " << c.importo << " " << c.ore;
}

TEST(RigheTrasportoAcqua, HaulageDataPackedAndReadBack) {
    CampiRigaAcqua campi;
    campi[CampoAcqua::OraCarico] = QStringLiteral("08:00");
    campi[CampoAcqua::OraScarico] = QStringLiteral("10:30");
    campi[CampoAcqua::MetriCubi] = QStringLiteral("12");
    campi[CampoAcqua::OreFeriali] = QStringLiteral("0");
    campi[CampoAcqua::OreFeriali + 1] = QStringLiteral("0");
    campi[CampoAcqua::OreFeriali + 2] = QStringLiteral("2,5");
    campi[CampoAcqua::OreFeriali + 3] = QStringLiteral("0");
    campi[CampoAcqua::Chiamata] = QStringLiteral("SI");
    const QString dati = datiTrasporto(campi);
    EXPECT_EQ(dati, "08:00|10:30|12   |0    |0    |2,5  |0    |SI   ");
    // Each value is cut or padded to five characters, so the layout holds for long values too:
    // eight fields of 5 and seven separators make 47. The cubic metres are the third field, at
    // offset 2 * (5 + 1) = 12, and lose their sixth digit.
    campi[CampoAcqua::MetriCubi] = QStringLiteral("123456");
    EXPECT_EQ(datiTrasporto(campi).size(), 47);
    EXPECT_EQ(datiTrasporto(campi).mid(12, 5), "12345");

    CampiRigaAcqua letti;
    // The text read back was packed before the cubic metres became "123456". That is why this
    // field is left out of the loop and compared with "12", which also shows that the padding is
    // removed.
    leggiDatiTrasporto(dati, letti);
    for (const int i : {CampoAcqua::OraCarico, CampoAcqua::OraScarico, CampoAcqua::Chiamata,
                        CampoAcqua::OreFeriali + 2})
        EXPECT_EQ(letti[std::size_t(i)], campi[std::size_t(i)]) << i;
    EXPECT_EQ(letti[CampoAcqua::MetriCubi], "12");
}

// The text has a fixed length of 35: ten for the date, filled on the right, fifteen for the fixed
// words and ten for the order number, aligned right. A longer order keeps its last ten characters,
// so "ORD12345678901" becomes "2345678901".
TEST(RigheTrasportoAcqua, DescriptionOfTheTransport) {
    EXPECT_EQ(descrizioneTrasporto("15/03/2024", "A123"), "15/03/2024-Rif.Vs.Ordine       A123");
    EXPECT_EQ(descrizioneTrasporto("1/3", "ORD12345678901"), "1/3       -Rif.Vs.Ordine 2345678901");
    EXPECT_EQ(descrizioneTrasporto("", "").size(), 35);
}

// The six columns are 3, 13, 35, 8, 9 and 3 wide, 71 in all, and each is closed by a bar, which
// makes 77. The description is trimmed before it fills its column.
TEST(RigheTrasportoAcqua, ListLinesKeepSeventySevenCharacters) {
    ScriptedDialoghi dialoghi;
    const QString linea =
        Prepara_Riga({1, "TRASP", " 15/03/2024-Rif.Vs.Ordine       A123 ", 2.5, 65, 1}, dialoghi);
    EXPECT_EQ(linea,
              "1  |TRASP        |15/03/2024-Rif.Vs.Ordine       A123|    2,50|65,000000|1  |");
    const struct {
        QVariant quantita;
        QVariant prezzo;
        // Quantities are rounded to two decimals. Prices are written with six and cut to nine
        // characters, so 1234.5 shows as 1234,5000. Zero and null both leave the column blank.
        const char* colonne; // quantity and price columns
    } casi[] = {
        {2.5, 1234.5, "    2,50|1234,5000"},
        {0, 0, "        |         "},
        {QVariant(), QVariant(), "        |         "},
        {12345.678, 0.5, "12345,68| 0,500000"},
    };
    for (const auto& c : casi) {
        const QString l =
            Prepara_Riga({12, QVariant(), QVariant(), c.quantita, c.prezzo, 14}, dialoghi);
        EXPECT_EQ(l.size(), 77) << l.toStdString();
        // Quantity and price start at 4 + 14 + 36 = 54 and take 8 + 1 + 9 = 18 characters, the bar
        // between them included.
        EXPECT_EQ(l.mid(54, 18), QString::fromLatin1(c.colonne)) << l.toStdString();
        EXPECT_EQ(l.left(18), "12 |             |");
        EXPECT_EQ(l.right(4), "14 |");
    }
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

TEST(RigheTrasportoAcqua, ChecksOfARowInTheirOrder) {
    const auto campi = [](const char* articolo, const char* mc, const char* ore, const char* prezzo,
                          const char* km = "") {
        CampiRigaAcqua c;
        c[CampoAcqua::Articolo] = QString::fromLatin1(articolo);
        c[CampoAcqua::MetriCubi] = QString::fromLatin1(mc);
        c[CampoAcqua::Ore] = QString::fromLatin1(ore);
        c[CampoAcqua::PrezzoOrario] = QString::fromLatin1(prezzo);
        c[CampoAcqua::Km] = QString::fromLatin1(km);
        return c;
    };
    const QString articolo = QStringLiteral("Occorre indicare l'articolo da Fatturare");
    const QString acqua = QStringLiteral("Occorre indicare la quantità di Acqua Trasportata");
    const QString ore = QStringLiteral("Occorre indicare le ore da fatturare");
    const QString prezzo = QStringLiteral("Occorre indicare il prezzo unitario della fornitura");
    // A case spoils at most one field, so the message tells which check fired. An empty result
    // means the row is accepted, with its optional fields left empty. The negative hours are the
    // values that the hours test above gets from an unloading before the loading.
    const struct {
        CampiRigaAcqua campi;
        QString atteso;
    } casi[] = {
        {campi("", "12", "2", "65"), articolo},
        {campi("TRASP", "", "2", "65"), acqua},
        {campi("TRASP", "0", "2", "65"), acqua},
        {campi("TRASP", "1,2,3", "2", "65"), acqua},
        {campi("TRASP", "12", "", "65"), ore},
        {campi("TRASP", "12", "0", "65"), ore},
        {campi("TRASP", "12", "-22", "65"), ore},
        {campi("TRASP", "12", "-0,25", "65"), ore},
        {campi("TRASP", "12", "+", "65"), ore},
        {campi("TRASP", "12", "2", ""), prezzo},
        {campi("TRASP", "12", "2", "0"), prezzo},
        {campi("TRASP", "12", "2", "6,5,"), prezzo},
        {campi("TRASP", "12", "2", "0,0"), QString()},
        {campi("TRASP", "0,5", "0,25", "65"), QString()},
        {campi("TRASP", "12", "2", "65", "1,2,3"),
         QStringLiteral("Il valore del campo <KM> non è un numero.")},
    };
    for (const auto& c : casi)
        EXPECT_EQ(controllaCampi(c.campi), c.atteso)
            << c.campi[0].toStdString() << " " << c.campi[3].toStdString() << " "
            << c.campi[7].toStdString() << " " << c.campi[8].toStdString();
    CampiRigaAcqua carburante = campi("TRASP", "12", "2", "65");
    carburante[CampoAcqua::Carburante] = QStringLiteral("+");
    EXPECT_EQ(controllaCampi(carburante), "Il valore del campo <Carb.> non è un numero.");
    // The fuel field is emptied first, so that the second message can come only from the vehicle
    // hours, whose label is <Ore>.
    carburante[CampoAcqua::Carburante].clear();
    carburante[CampoAcqua::OreMezzo] = QStringLiteral("x");
    EXPECT_EQ(controllaCampi(carburante), "Il valore del campo <Ore> non è un numero.");
}

} // namespace
