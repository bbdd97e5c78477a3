/*
 * Checks the text rows written for a W-DAA movement: article, party, head, transport, detail and
 * package, with fields divided by bars. The first group of tests builds rows from sample values
 * and compares whole rows or single fields by index. Several of them reuse one RigheMovimentiWdaa
 * for different values, since a row must not show what an earlier call left behind. The last group
 * collects rows in a MovimentoWdaa, closes it with fineMovimento and reads the file back. The head
 * goes in first with zeros in place of the excise total, and the total takes their place at the
 * close.
 */
#include "ContenutoFileDiProva.h"
#include "excise/telematic/RigheWdaa.h"
#include "support/ScriptedDialoghi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ArticoloWdaa vino075() {
    ArticoloWdaa a;
    a.codice = QStringLiteral("VINO075");
    a.descrizione = QStringLiteral("ROSSO DA TAVOLA");
    a.unitaMisura = QStringLiteral("BT");
    a.nomenclatura = QStringLiteral("22042138");
    a.codici = codiciAccisaArticolo(QStringLiteral("W200"), {});
    a.pesoLordo = 1.3;
    a.pesoNetto = 0.75;
    a.gradoAlcolico = QStringLiteral("12");
    return a;
}

// Used as consignee and also as carrier. The tests change single values on a copy, so the sample
// stays the same for the others.
ParteWdaa weinhaus() {
    ParteWdaa p;
    p.codice = QStringLiteral("000123");
    p.tipoDichiarazioneIva = QStringLiteral("E");
    p.ragioneSociale = QStringLiteral("WEINHAUS MUELLER GMBH");
    p.partitaIva = QStringLiteral("DE123456789");
    p.codiceAccisa = QStringLiteral("DE00123456789");
    p.indirizzo = QStringLiteral("Hauptstrasse 5");
    p.localita = QStringLiteral("MAINZ");
    p.cap = QStringLiteral("55116");
    p.desNazione = QStringLiteral("GERMANIA");
    p.isoNazione = QStringLiteral("DE");
    return p;
}

// The company has no postcode, no town and no carrier is set. Tests rely on these gaps, both to
// see the empty forms and to show that a value filled in later makes a difference.
TestataWdaa testata125() {
    TestataWdaa t;
    t.codiceAccisa = QStringLiteral("IT00FIA00123Z");
    t.ufficio = QStringLiteral("IT057000");
    t.inizioPeriodo = QStringLiteral("20240301");
    t.numero = QStringLiteral("125");
    t.serie = QStringLiteral("DAA");
    t.dataDocumento = QDate(2024, 3, 12);
    t.oraTrasporto = QStringLiteral("10:30");
    t.azienda.ragioneSociale = QStringLiteral("CANTINA DI PROVA");
    t.azienda.indirizzo = QStringLiteral("Via Roma 12");
    t.destinatario = weinhaus();
    return t;
}

// Fields count from 0, the row type being field 0. value() gives an empty string past the last
// field, so an empty result alone does not prove that the field exists; the tests check the number
// of fields too.
QString campoTe(const RigaTestataWdaa& te, int n) {
    return te.riga.split(u'|').value(n);
}

TEST(RigheWdaa, ArticoloConCodiciDellaNomenclaturaODelProprioCampoLibero) {
    RigheMovimentiWdaa righe;
    ArticoloWdaa a = vino075();
    const QString descrizione = QStringLiteral("ROSSO DA TAVOLA").leftJustified(60);
    // The code is filled to 20 characters, the description to 60 and the unit to 3, so "BT"
    // becomes "BT ".
    EXPECT_EQ(Prepara_Riga_WDAA_ANAART(a), QStringLiteral("VINO075") + QString(13, u' ') + u'|' +
                                               descrizione +
                                               QStringLiteral("|W200||BT |22042138|"));
    // The second argument comes from the article's own free field. It ends up in the last field of
    // the article row and does not replace W200.
    a.codici = codiciAccisaArticolo(QStringLiteral("W200"), QStringLiteral("B052"));
    EXPECT_TRUE(Prepara_Riga_WDAA_ANAART(a).endsWith(QStringLiteral("|W200||BT |22042138|B052")));
    EXPECT_TRUE(righe.Prepara_Riga_WDAA_DETTAGLI(a, 4.5, 6).contains(QStringLiteral("||B052|")));
    // Without a code from the nomenclature the field keeps its width as four blanks, so the row
    // has the same shape.
    a.codici = codiciAccisaArticolo(std::nullopt, {});
    EXPECT_TRUE(Prepara_Riga_WDAA_ANAART(a).endsWith(QStringLiteral("|    ||BT |22042138|")));
}

TEST(RigheWdaa, DettaglioConLitriPesiEGrado) {
    RigheMovimentiWdaa righe;
    // The arguments 4.5 and 6 are litres and quantity. Litres take 12 characters and weights 13,
    // filled with zeros and with a decimal comma, and the grade "12" becomes "00012".
    EXPECT_EQ(righe.Prepara_Riga_WDAA_DETTAGLI(vino075(), 4.5, 6),
              QStringLiteral("DD|W200|22042138|0000000004,5|00000000007,8|00000000004,5| |00012"
                             "| | | | | | | ||    | | | | | |VINO075") +
                  QString(13, u' '));
    ArticoloWdaa senzaCodici = vino075();
    senzaCodici.codici = codiciAccisaArticolo(std::nullopt, {});
    // A missing grade is written as five zeros, while the two additional codes differ when
    // missing: field 15 is empty and field 16 is four blanks.
    senzaCodici.gradoAlcolico.clear();
    const QStringList campi = righe.Prepara_Riga_WDAA_DETTAGLI(senzaCodici, 0.5, 1).split(u'|');
    EXPECT_EQ(campi[1], QStringLiteral("    "));
    EXPECT_EQ(campi[3], QStringLiteral("0000000000,5"));
    EXPECT_EQ(campi[7], QStringLiteral("00000"));
    EXPECT_EQ(campi[15], QString());
    EXPECT_EQ(campi[16], QStringLiteral("    "));
}

TEST(RigheWdaa, ImballaggioETrasporto) {
    RigheMovimentiWdaa righe;
    // With no number of packages the row declares one. The first argument is the row number,
    // filled to three digits.
    EXPECT_EQ(Prepara_Riga_WDAA_IMBALLAGGI(1, std::nullopt),
              QStringLiteral("IM|001|BX|000000000000001| | | "));
    EXPECT_EQ(Prepara_Riga_WDAA_IMBALLAGGI(12, 3.0),
              QStringLiteral("IM|012|BX|000000000000003| | | "));
    // A missing plate becomes "XXXXXX", and either form is filled to 35 characters: 6 + 29 here, 7
    // + 28 for the plate below, whose outer blanks are dropped. The nation goes in lower case into
    // the last field.
    EXPECT_EQ(righe.Prepara_Riga_WDAA_TRASPORTO({}, std::nullopt),
              QStringLiteral("DT|02|XXXXXX") + QString(29, u' ') + QStringLiteral("|||||"));
    EXPECT_EQ(righe.Prepara_Riga_WDAA_TRASPORTO(QStringLiteral(" AB123CD "), QStringLiteral("DE")),
              QStringLiteral("DT|02|AB123CD") + QString(28, u' ') + QStringLiteral("|||||de"));
    EXPECT_EQ(righe.Prepara_Riga_WDAA_TRASPORTO({}, QStringLiteral("IT")),
              QStringLiteral("DT|02|XXXXXX") + QString(29, u' ') + QStringLiteral("|||||it"));
    // The same plate with another carrier's nation, or with none.
    EXPECT_EQ(righe.Prepara_Riga_WDAA_TRASPORTO({}, QStringLiteral("AT")),
              QStringLiteral("DT|02|XXXXXX") + QString(29, u' ') + QStringLiteral("|||||at"));
    EXPECT_EQ(righe.Prepara_Riga_WDAA_TRASPORTO({}, std::nullopt),
              QStringLiteral("DT|02|XXXXXX") + QString(29, u' ') + QStringLiteral("|||||"));
}

TEST(RigheWdaa, ParteSenzaSeparatoriNeiValori) {
    ParteWdaa p = weinhaus();
    // The bar, the carriage return and the line feed each become one blank, hence one blank after
    // WEIN and two after HAUS. Left as they are, the bar would add a field and the line end would
    // break the row in two.
    p.ragioneSociale = QStringLiteral("WEIN|HAUS\r\nMUELLER");
    // The second argument is copied into the last field, "C" here and "V" below, and is what tells
    // the roles apart in the parties file.
    const QString riga = Prepara_Riga_WDAA_ANAGRA(p, QStringLiteral("C"));
    EXPECT_EQ(riga.split(u'|').size(), 13);
    EXPECT_EQ(riga.split(u'|')[2], QStringLiteral("WEIN HAUS  MUELLER").leftJustified(60));
    EXPECT_EQ(Prepara_Riga_WDAA_ANAGRA(weinhaus(), QStringLiteral("V")),
              QStringLiteral("000123|E|") +
                  QStringLiteral("WEINHAUS MUELLER GMBH").leftJustified(60) +
                  QStringLiteral("|DE123456789|") + QString(16, u' ') + u'|' +
                  QStringLiteral("DE00123456789").leftJustified(16) + u'|' +
                  QStringLiteral("Hauptstrasse 5").leftJustified(60) + QStringLiteral("| |") +
                  QStringLiteral("MAINZ").leftJustified(50) + QStringLiteral("|55116|") +
                  QStringLiteral("GERMANIA").leftJustified(20) + QStringLiteral("|DE |V"));
}

// A value of an article shows in its detail row even after a row with the article's old
// values, and a row of another article between keeps to its own.
TEST(RigheWdaa, DettaglioConIValoriCorrentiDellArticolo) {
    RigheMovimentiWdaa righe;
    using Cambio = void (*)(ArticoloWdaa&);
    // The lambdas capture nothing, so they convert to plain function pointers. Each changes one
    // value and names the field where it must appear.
    const struct {
        Cambio cambia;
        int campo;
        QString atteso;
    } casi[] = {
        {[](ArticoloWdaa& a) { a.gradoAlcolico = QStringLiteral("13,5"); }, 7,
         QStringLiteral("013,5")},
        {[](ArticoloWdaa& a) { a.codici.taric = QStringLiteral("17"); }, 15, QStringLiteral("17")},
        {[](ArticoloWdaa& a) { a.codici.cadd = QStringLiteral("B052"); }, 16,
         QStringLiteral("B052")},
        {[](ArticoloWdaa& a) { a.codici.cpa = QStringLiteral("W300"); }, 1, QStringLiteral("W300")},
    };
    for (const auto& c : casi) {
        // The order is the point of the test: a row with the old values, a row of another article,
        // then VINO075 again with one value changed. Anything kept by article code from the first
        // call would show up in the third.
        const QString prima = righe.Prepara_Riga_WDAA_DETTAGLI(vino075(), 4.5, 6);
        ArticoloWdaa altro = vino075();
        altro.codice = QStringLiteral("VINO150");
        // The bar plus the code filled to 20 characters makes 21.
        EXPECT_TRUE(righe.Prepara_Riga_WDAA_DETTAGLI(altro, 4.5, 6)
                        .endsWith(QStringLiteral("|VINO150").leftJustified(21)));
        ArticoloWdaa a = vino075();
        c.cambia(a);
        const QStringList dopo = righe.Prepara_Riga_WDAA_DETTAGLI(a, 4.5, 6).split(u'|');
        EXPECT_EQ(dopo.value(c.campo), c.atteso) << c.campo;
        // Proves that the case can fail: if the first row already had the expected value, the
        // check above would say nothing.
        EXPECT_NE(prima.split(u'|').value(c.campo), c.atteso) << c.campo;
        EXPECT_EQ(dopo.size(), 23) << c.campo;
        EXPECT_EQ(dopo.last(), QStringLiteral("VINO075").leftJustified(20)) << c.campo;
    }
}

TEST(RigheWdaa, TestataNumeroAnnoDelPeriodoEDestinatario) {
    RigheMovimentiWdaa righe;
    TestataWdaa t = testata125();
    t.numero = QStringLiteral("123");
    t.serie.clear();
    const RigaTestataWdaa te = righe.Prepara_Riga_WDAA_TESTATA(t);
    // Fixes the number of fields, on which all the indexes below depend.
    EXPECT_EQ(te.riga.split(u'|').size(), 81);
    EXPECT_EQ(campoTe(te, 2), QStringLiteral("00000123"));
    EXPECT_EQ(campoTe(te, 59), QStringLiteral("123     "));
    EXPECT_EQ(campoTe(te, 14), QStringLiteral("12"));
    EXPECT_EQ(campoTe(te, 30), QStringLiteral("5          "));
    EXPECT_EQ(campoTe(te, 33), QStringLiteral("de"));
    // With campo13 empty the reference is built from the company's excise code followed by 0001.
    // The second head below sets campo13 and finds it there unchanged.
    EXPECT_EQ(campoTe(te, 65), QStringLiteral("IT00FIA00123Z0001"));
    EXPECT_EQ(campoTe(te, 62), QStringLiteral("20240312"));
    EXPECT_EQ(campoTe(te, 67), QStringLiteral("000000000000"));
    // P_TT_Acc is the position in the row of the 12 zeros of field 67, kept so that the total can
    // be written there later without splitting the row.
    EXPECT_EQ(te.riga.mid(te.P_TT_Acc, 12), QStringLiteral("000000000000"));
    // Fields 52 to 58 belong to the carrier and are empty as long as the head has none.
    for (int campo = 52; campo <= 58; ++campo)
        EXPECT_EQ(campoTe(te, campo), QString()) << campo;

    t = testata125();
    // The period starts in 2024 and the document is dated 2025. Field 3 reads "2024-125/B", so the
    // year comes from the period.
    t.inizioPeriodo = QStringLiteral("20240701");
    t.dataDocumento = QDate(2025, 1, 5);
    t.serie = QStringLiteral("B");
    // An empty postcode is written as five zeros, then filled with blanks to the 10 characters of
    // fields 31 and 40.
    t.destinatario.cap.clear();
    t.campo13 = QStringLiteral("IT00FIA00123Z0009");
    t.vettore = weinhaus();
    const RigaTestataWdaa altra = righe.Prepara_Riga_WDAA_TESTATA(t);
    EXPECT_EQ(campoTe(altra, 3), QStringLiteral("2024-125/B").leftJustified(20));
    EXPECT_EQ(campoTe(altra, 31), QStringLiteral("00000     "));
    EXPECT_EQ(campoTe(altra, 40), QStringLiteral("00000     "));
    EXPECT_EQ(campoTe(altra, 65), QStringLiteral("IT00FIA00123Z0009"));
    EXPECT_EQ(campoTe(altra, 52), QStringLiteral("DE123456789").leftJustified(35));
    EXPECT_EQ(campoTe(altra, 55), QString());
    EXPECT_EQ(campoTe(altra, 58), QStringLiteral("de"));
}

// A value of the company or the consignee shows in the head row built right after a row
// without it.
TEST(RigheWdaa, TestataDopoUnAltraConLeProprieParti) {
    RigheMovimentiWdaa righe;
    using Cambio = void (*)(TestataWdaa&);
    // The cases change the company's or the consignee's data one value at a time. House numbers
    // are taken out of the address: "Via Po 7" gives "7 " in field 21 and "Ring 44" gives "44" in
    // field 39.
    const struct {
        Cambio cambia;
        int campo;
        QString atteso;
    } casi[] = {
        {[](TestataWdaa& t) { t.codiceAccisa = QStringLiteral("IT00FIA00999Z"); }, 18,
         QStringLiteral("IT00FIA00999Z").leftJustified(18)},
        {[](TestataWdaa& t) { t.azienda.ragioneSociale = QStringLiteral("ALTRA CANTINA"); }, 19,
         QStringLiteral("ALTRA CANTINA").leftJustified(50)},
        {[](TestataWdaa& t) { t.azienda.indirizzo = QStringLiteral("Via Po 7"); }, 21,
         QStringLiteral("7 ")},
        {[](TestataWdaa& t) { t.azienda.cap = QStringLiteral("12051"); }, 22,
         QStringLiteral("12051")},
        {[](TestataWdaa& t) { t.azienda.localita = QStringLiteral("ALBA"); }, 23,
         QStringLiteral("ALBA").leftJustified(50)},
        {[](TestataWdaa& t) { t.destinatario.codiceAccisa = QStringLiteral("DE999"); }, 27,
         QStringLiteral("DE999").leftJustified(18)},
        {[](TestataWdaa& t) { t.destinatario.ragioneSociale = QStringLiteral("WEINGUT"); }, 37,
         QStringLiteral("WEINGUT").leftJustified(50)},
        {[](TestataWdaa& t) { t.destinatario.indirizzo = QStringLiteral("Ring 44"); }, 39,
         QStringLiteral("44").leftJustified(11)},
        {[](TestataWdaa& t) { t.destinatario.cap = QStringLiteral("10115"); }, 40,
         QStringLiteral("10115").leftJustified(10)},
        {[](TestataWdaa& t) { t.destinatario.localita = QStringLiteral("BERLIN"); }, 41,
         QStringLiteral("BERLIN").leftJustified(50)},
        {[](TestataWdaa& t) { t.destinatario.isoNazione = QStringLiteral("AT"); }, 42,
         QStringLiteral("at")},
    };
    for (const auto& c : casi) {
        // Built with the plain sample right before the changed head and from the same object, so a
        // party kept from this call would be seen in the next one.
        const RigaTestataWdaa prima = righe.Prepara_Riga_WDAA_TESTATA(testata125());
        TestataWdaa t = testata125();
        c.cambia(t);
        const RigaTestataWdaa dopo = righe.Prepara_Riga_WDAA_TESTATA(t);
        EXPECT_EQ(campoTe(dopo, c.campo), c.atteso) << c.campo;
        EXPECT_NE(campoTe(prima, c.campo), c.atteso) << c.campo;
        EXPECT_EQ(dopo.riga.split(u'|').size(), prima.riga.split(u'|').size()) << c.campo;
    }
}

TEST(RigheWdaa, OraDiInizioTrasporto) {
    // A normal hour loses its colon and gains two zeros for the seconds, as 08:15 to 081500. The
    // last two cases are apart: 00:00 gives 100000, and an empty hour gives "00" alone.
    const struct {
        const char* ora;
        const char* atteso;
    } casi[] = {{"10:30", "103000"}, {"08:15", "081500"}, {"00:00", "100000"}, {"", "00"}};
    for (const auto& c : casi)
        EXPECT_EQ(oraInizioTrasporto(QString::fromLatin1(c.ora)), QString::fromLatin1(c.atteso))
            << c.ora;
    // The digits alone are kept, so "Corso 3A" gives 3. An address without a number, or an empty
    // one, gives "0" and not an empty text.
    const struct {
        const char* indirizzo;
        const char* atteso;
    } civici[] = {{"Via Roma 12", "12"},
                  {"Hauptstrasse 5", "5"},
                  {"Via Verdi", "0"},
                  {"Corso 3A", "3"},
                  {"", "0"}};
    for (const auto& c : civici)
        EXPECT_EQ(numeroCivico(QString::fromLatin1(c.indirizzo)), QString::fromLatin1(c.atteso))
            << c.indirizzo;
    // The company code is what follows the underscore. A database name without one is returned
    // whole.
    EXPECT_EQ(codiceAziendaDaDatabase("QAZI_000555"), QStringLiteral("000555"));
    EXPECT_EQ(codiceAziendaDaDatabase("QAZI001"), QStringLiteral("QAZI001"));
}

TEST(RigheWdaa, ListeTengonoUnaRigaPerCodice) {
    ListeCodiciWdaa liste;
    // The call both searches and adds: 0 means the code was not there and has just been stored, 1
    // that it was found. A caller writes the code's row on 0, so asking twice changes the answer.
    EXPECT_EQ(liste.Cerca_Nella_Lista("000123", 1), 0);
    EXPECT_EQ(liste.Cerca_Nella_Lista("000456", 1), 0);
    EXPECT_EQ(liste.Cerca_Nella_Lista("000123", 1), 1);
    // The second argument picks the list. The same code is new in list 2 although list 1 has it.
    EXPECT_EQ(liste.Cerca_Nella_Lista("000123", 2), 0);
    for (int movimento = 0; movimento < 10; ++movimento)
        EXPECT_EQ(liste.Cerca_Nella_Lista("VINO075", 2), movimento == 0 ? 0 : 1) << movimento;
    // List 1 keeps six characters, so "0001234" is stored as "000123" and the full code does not
    // match it on the next call either.
    EXPECT_EQ(liste.Cerca_Nella_Lista("0001234", 1), 0);
    EXPECT_EQ(liste.Cerca_Nella_Lista("0001234", 1), 0);
    EXPECT_EQ(liste.Cerca_Nella_Lista("000123", 1), 1); // the cut slot "000123" was there already
    // A slot matches its trimmed text: a code with blanks is added again each time.
    EXPECT_EQ(liste.Cerca_Nella_Lista(" 0789 ", 1), 0);
    EXPECT_EQ(liste.Cerca_Nella_Lista(" 0789 ", 1), 0);
    EXPECT_EQ(liste.Cerca_Nella_Lista("0789", 1), 1);
    // An empty code is treated like another one: added the first time, found the second.
    EXPECT_EQ(liste.Cerca_Nella_Lista("", 1), 0);
    EXPECT_EQ(liste.Cerca_Nella_Lista("", 1), 1);
    // After emptying, a code seen before counts as new again, so its row can be written once more
    // in another run.
    liste.svuota();
    EXPECT_EQ(liste.Cerca_Nella_Lista("000123", 1), 0);
}

class MovimentoWdaaTest : public testing::Test {
protected:
    // Declared in the fixture so that each test has its own directory, which is deleted with the
    // fixture, and starts without a file.
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    RigheMovimentiWdaa righe;
    QString file() const { return cartella.filePath(QStringLiteral("DAA.txt")); }
    // Rows end with CR LF, so the split leaves an empty part after the last one; skipping empty
    // parts makes the count equal to the rows written.
    QStringList righeScritte() const {
        return QString::fromLatin1(leggiFile(file()))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(MovimentoWdaaTest, TestataConAccisaPoiRigheInOrdine) {
    MovimentoWdaa m;
    const RigaTestataWdaa te = righe.Prepara_Riga_WDAA_TESTATA(testata125());
    m.aggiungiTestata(te);
    m.aggiungi(righe.Prepara_Riga_WDAA_TRASPORTO({}, std::nullopt));
    for (int riga = 1; riga <= 2; ++riga) {
        m.aggiungi(righe.Prepara_Riga_WDAA_DETTAGLI(vino075(), 4.5, 6));
        m.aggiungi(Prepara_Riga_WDAA_IMBALLAGGI(riga, std::nullopt));
    }
    // The total is written with one decimal, 12.496 becoming 12,5, over the zeros reserved in the
    // head.
    m.fineMovimento(Importo::daNumero(12.496), file(), dialoghi);
    const QStringList scritte = righeScritte();
    // One head, one transport row, and a detail with its package for each of two rows: 1 + 1 + 2 x
    // 2 = 6.
    ASSERT_EQ(scritte.size(), 6);
    EXPECT_EQ(scritte[0].split(u'|')[67], QStringLiteral("0000000012,5"));
    // The total takes the place of 12 characters with 12 others, so the length of the head does
    // not change.
    EXPECT_EQ(scritte[0].size(), te.riga.size());
    QStringList tipi;
    for (const QString& r : scritte)
        tipi << r.left(6);
    EXPECT_EQ(tipi, QStringList({"TE|IT0", "DT|02|", "DD|W20", "IM|001", "DD|W20", "IM|002"}));
    // Closing the movement also empties it, so the same object can collect the next one.
    EXPECT_TRUE(m.righe().isEmpty());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(MovimentoWdaaTest, SenzaTestataNessunTotaleEMovimentoLungoIntero) {
    MovimentoWdaa rientro;
    // No head is added here. The total of 4.50 passed at the close then has no place to go, and
    // the rows are written exactly as they were built.
    rientro.aggiungi(righe.Prepara_Riga_WDAA_DETTAGLI(vino075(), 4.5, 6));
    rientro.aggiungi(Prepara_Riga_WDAA_IMBALLAGGI(2, std::nullopt));
    rientro.fineMovimento(Importo::daCentesimi(450), file(), dialoghi);
    EXPECT_EQ(righeScritte(), QStringList({righe.Prepara_Riga_WDAA_DETTAGLI(vino075(), 4.5, 6),
                                           Prepara_Riga_WDAA_IMBALLAGGI(2, std::nullopt)}));

    // The long movement starts without a file, so the rows counted below are its own.
    QFile::remove(file());
    MovimentoWdaa lungo;
    lungo.aggiungiTestata(righe.Prepara_Riga_WDAA_TESTATA(testata125()));
    lungo.aggiungi(righe.Prepara_Riga_WDAA_TRASPORTO({}, std::nullopt));
    for (int riga = 1; riga <= 120; ++riga) {
        lungo.aggiungi(righe.Prepara_Riga_WDAA_DETTAGLI(vino075(), 1, 1));
        lungo.aggiungi(Prepara_Riga_WDAA_IMBALLAGGI(riga, std::nullopt));
    }
    lungo.fineMovimento(Importo(), file(), dialoghi);
    const QStringList scritte = righeScritte();
    // 1 head + 1 transport + 120 x 2 = 242, with the last package at index 241. No row is lost or
    // cut in a long movement.
    ASSERT_EQ(scritte.size(), 242);
    // A zero total keeps the form of twelve zeros, without a comma.
    EXPECT_EQ(scritte[0].split(u'|')[67], QStringLiteral("000000000000"));
    EXPECT_TRUE(scritte[241].startsWith(QStringLiteral("IM|120|")));
}

TEST_F(MovimentoWdaaTest, MovimentoScartatoNonScriveNulla) {
    MovimentoWdaa m;
    m.aggiungiTestata(righe.Prepara_Riga_WDAA_TESTATA(testata125()));
    // Drops the rows collected so far. The close that follows has nothing to write and does not
    // even create the file.
    m.scarta();
    m.fineMovimento(Importo::daCentesimi(300), file(), dialoghi);
    EXPECT_FALSE(QFile::exists(file()));
}

} // namespace
