/*
 * Checks the rows of the bottling register: a document heading and a row go in, and out come the
 * printed lines together with the row's contribution to bottle and litre totals. The fixture ties
 * cache, dialogs, options, run state and totals into one context, from which Prepara_Riga_RImb
 * builds lines and amounts. Once Stampa_Righe_Registro_Imb has run, the amounts are in the totals
 * and the writer has received the lines, unless only the summary is wanted. The last tests cover
 * format codes, the totals store and number columns without a database.
 */
#include "FlagStampaImbottigliamento.h"
#include "core/ColonneAccodate.h"
#include "core/Formattazione.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteTools.h"
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"
#include "wine/bottling/RigaRegistroImbottigliamento.h"

#include <QDate>

namespace {

class RigheImbottigliamento : public testing::Test {
protected:
    AmbienteTools a;
    ContestoHost host{a.azienda, a.archivi(), AmbienteTools::kAzienda, a.nomeComune, QString(),
                      QString(), a.dialoghi};
    CacheLetture cache{host};
    ImpostazioniRigaImb imp;
    CorsaRegistroImb corsa;
    TotaliFormati totali;
    // Refers to the members above, so it must come after them: members are built in order of
    // declaration. Later changes to imp show in the next row built.
    ContestoRigaImb contesto{cache, a.dialoghi, imp, corsa, totali};

    void SetUp() override {
        // The sign of the cause decides load or unload, and the two lists in imp decide whether a
        // document type means bottling or waste.
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                              "('CAR', '+'), ('SCA', '-')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                 "('IMBO', 'Imbottigliamento'), ('IMBP', 'Perdita di lavorazione')");
        articolo("BOT75", "0,75");
        imp.tipiImbottigliamento = {"IMBO"};
        imp.tipiSfridi = {"IMBP"};
        // Litres, bottles, format and waste litres, ten places apiece. The count stands before the
        // format, whose column would otherwise stay blank.
        imp.campi = "04070605";
        imp.lunghezze = "10101010";
    }
    void articolo(const QString& codice, const QVariant& formato, const QString& lotti = "0") {
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero4, "
                 "flg_gest_lotti) VALUES (?, 'Vino', ?, ?)",
                 {codice, formato, lotti});
        // One CT counts as 6 NR, so a quantity in cartons is turned into bottles: 2 CT are 12.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES (?, 'NR', 1, 1, 1), (?, 'CT', 0, 1, 6)",
                 {codice, codice});
    }
    static TestataImbottigliamento testa(const QString& tipo = "IMBO") {
        TestataImbottigliamento t;
        // The same movement number as in riga; with row number 1 it is the key under which the lot
        // test inserts its lot row.
        t.prg_movimento = 7;
        t.cod_tipodoc = tipo;
        t.Des_Num_Doc = "120";
        t.sig_serie_doc = "A";
        t.Dat_Doc = QDate(2024, 3, 15);
        return t;
    }
    static RigaImbottigliamento riga(double quantita, const QString& causale,
                                     const QString& flags = kFlagImbNonStampata,
                                     const QString& unita = "NR", const QString& art = "BOT75") {
        RigaImbottigliamento r;
        r.ind_tiporiga = "A";
        r.Cod_Art = art;
        r.Cod_Um_Doc = unita;
        r.Qta_Merce = quantita;
        r.prg_movimento = 7;
        r.prg_movimento_riga = 1;
        r.dat_movimento = QDate(2024, 3, 15);
        r.Des_articolo_riga = "Rosso in bottiglia";
        r.cod_dep_mov = "001";
        r.Cod_Caumag = causale;
        r.des_campo_libero6 = flags;
        return r;
    }
    RigheRegistroImb costruisci(const RigaImbottigliamento& r,
                                const TestataImbottigliamento& t = testa()) {
        // Building returns its failures instead of showing them; passing them on to the dialogs
        // lets the tests look for the messages there.
        RigheRegistroImb righe = Prepara_Riga_RImb(contesto, t, r);
        for (const Fallimento& f : righe.fallimenti) // as the run shows them
            riporta(a.dialoghi, f);
        return righe;
    }
};

TEST_F(RigheImbottigliamento, QuantitiesSignsAndTotalsOfABottlingRow) {
    struct Caso {
        const char* nome;
        RigaImbottigliamento riga;
        QString linea; // fields 04, 07, 06, 05 of width 10
        CelleFormato quantita;
        double litri;
    };
    const QString vuoto(10, u' ');
    // Litres are bottles times the format: 1200 * 0,75 = 900. An unload is negative in the line
    // but positive in its own total, and adds no bottled litres. A row already printed adds no
    // bottles to the totals, yet the litres of a load are still counted. The flag text "0x" counts
    // as not printed.
    const QList<Caso> casi{
        {"load not printed",
         riga(1200, "CAR"),
         "    900,00|      1200|     0,750|" + vuoto + "|",
         {1200, 0, 0},
         900},
        {"unload not printed",
         riga(1200, "SCA"),
         "   -900,00|     -1200|     0,750|" + vuoto + "|",
         {0, 1200, 0},
         0},
        {"load already printed",
         riga(1200, "CAR", kFlagImbStampata),
         "    900,00|      1200|     0,750|" + vuoto + "|",
         {0, 0, 0},
         900},
        {"unload already printed",
         riga(1200, "SCA", kFlagImbStampata),
         "   -900,00|     -1200|     0,750|" + vuoto + "|",
         {0, 0, 0},
         0},
        {"flag not a digit",
         riga(1200, "CAR", "0x"),
         "    900,00|      1200|     0,750|" + vuoto + "|",
         {1200, 0, 0},
         900},
        {"cartons of six",
         riga(2, "CAR", kFlagImbNonStampata, "CT"),
         "      9,00|        12|     0,750|" + vuoto + "|",
         {12, 0, 0},
         9},
    };
    for (const Caso& c : casi) {
        const RigheRegistroImb r = costruisci(c.riga);
        ASSERT_EQ(r.righe.size(), 1) << c.nome;
        EXPECT_EQ(r.righe[0], c.linea) << c.nome;
        EXPECT_EQ(r.apporto.quantita, c.quantita) << c.nome;
        EXPECT_DOUBLE_EQ(r.apporto.litriImbottigliati, c.litri) << c.nome;
        EXPECT_EQ(r.apporto.deposito, "001") << c.nome;
        EXPECT_EQ(r.apporto.formato, "000,75000") << c.nome;
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join('\n').toStdString();
}

TEST_F(RigheImbottigliamento, SummaryOnlyCountsEveryRowAsNotPrinted) {
    // In a summary the printed flag is ignored, or the 1200 bottles of this row would be missing
    // from the totals.
    imp.Solo_Riepilogo = true;
    EXPECT_EQ(costruisci(riga(1200, "CAR", kFlagImbStampata)).apporto.quantita,
              CelleFormato({1200, 0, 0}));
}

TEST_F(RigheImbottigliamento, SummaryOnlyPrintsNothingButFeedsTheTotals) {
    imp.Solo_Riepilogo = true;
    QStringList stampate;
    // Two equal rows give 2 * 1200 bottles, 2 * 900 litres and one format in the list. The counter
    // goes to 2 although the writer gets no line.
    for (int i = 0; i < 2; ++i)
        Stampa_Righe_Registro_Imb(contesto, costruisci(riga(1200, "CAR", kFlagImbStampata)),
                                  [&](const QString& linea) {
                                      stampate << linea;
                                      return true;
                                  });
    EXPECT_TRUE(stampate.isEmpty());
    EXPECT_EQ(corsa.Stampato_Qualcosa, 0);
    EXPECT_EQ(corsa.PMovMag, 2);
    EXPECT_EQ(totali.cella("001", "000,75000"), CelleFormato({2400, 0, 0}));
    EXPECT_DOUBLE_EQ(totali.Tot_Litri[1], 1800);
    EXPECT_EQ(totali.Lista_Formati(), QStringList{"000,75000"});
}

TEST_F(RigheImbottigliamento, WasteRowPrintsItsLitresAndAddsThemOnlyWhenNotPrinted) {
    const QString vuoto(10, u' ');
    // Under a waste document the bottles become litres, 10 * 0,75 = 7,50, and go to column 05; the
    // other three columns stay blank.
    const RigheRegistroImb r = costruisci(riga(10, "SCA"), testa("IMBP"));
    EXPECT_EQ(r.righe.value(0), vuoto + "|" + vuoto + "|" + vuoto + "|" + "      7,50|");
    EXPECT_EQ(r.apporto.quantita, CelleFormato({0, 0, 7.5}));
    EXPECT_EQ(costruisci(riga(10, "SCA", kFlagImbStampata), testa("IMBP")).apporto.quantita,
              CelleFormato{});
}

TEST_F(RigheImbottigliamento, FormatBeforeTheCountNeverPrints) {
    // Here 06 stands before 07 and comes out blank; the same row under the order of SetUp prints
    // 0,750.
    imp.campi = "0607";
    imp.lunghezze = "1010";
    EXPECT_EQ(costruisci(riga(1200, "CAR")).righe.value(0), QString(10, u' ') + "|      1200|");
}

TEST_F(RigheImbottigliamento, FormatThatIsNotANumberFailsTheLitresNotTheBottles) {
    articolo("STRANO", "tre quarti");
    const RigheRegistroImb r = costruisci(riga(1200, "CAR", kFlagImbNonStampata, "NR", "STRANO"));
    // Without a numeric format the litres column is blank and adds 0, but the count needs only the
    // unit and still gives 1200. The first 22 characters are those two columns with their bars.
    EXPECT_EQ(r.righe.value(0).left(22), QString(10, u' ') + "|      1200|");
    EXPECT_EQ(r.apporto.quantita.carichi, 1200);
    EXPECT_EQ(r.apporto.litriImbottigliati, 0);
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_TRUE(a.dialoghi.testi().first().startsWith(
        "Si è verificato il seguente errore nella Sub Calcola_QTA_I :"));
}

TEST_F(RigheImbottigliamento, ArticleWithoutTheDocumentUnitPrintsNoQuantities) {
    // PZ is neither NR nor CT, so no bottle count can be worked out: the row still prints, but
    // with blank columns, and adds nothing.
    const RigheRegistroImb r = costruisci(riga(3, "CAR", kFlagImbNonStampata, "PZ"));
    EXPECT_EQ(r.righe.value(0), QString(QString(10, u' ') + "|").repeated(4));
    EXPECT_EQ(r.apporto.quantita, CelleFormato{});
    EXPECT_FALSE(a.dialoghi.testi().isEmpty());
}

TEST_F(RigheImbottigliamento, LongDescriptionAndLotGoOnContinuationLinesWithEveryColumn) {
    // The article is stored again as lot-managed. The lot row then links movement 7, row 1 to L24,
    // and the lot's own record supplies the description.
    a.esegui("DELETE FROM MG_ARTBASE WHERE Cod_Art = 'BOT75'");
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, des_campo_libero4, flg_gest_lotti) "
             "VALUES ('BOT75', '0,75', '1')");
    a.esegui("INSERT INTO MG_LOTTI_RIG (guid_lotto, cod_art, prg_movimento, prg_movimento_riga, "
             "Cod_Lotto) VALUES ('{G1}', 'BOT75', 7, 1, 'L24')");
    a.esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto) "
             "VALUES ('BOT75', 'L24', 'Vendemmia')");
    imp.campi = "000304";
    imp.lunghezze = "064009";
    imp.Ult_Riga_Def = 41;
    const QString descrizione = QString(40, u'a') + QString(15, u'b');
    RigaImbottigliamento r = riga(1200, "CAR");
    r.Des_articolo_riga = descrizione;
    const RigheRegistroImb righe = costruisci(r);
    // 55 characters in 40 places take two lines and the lot a third. The first alone carries the
    // number, 41 + 1, and the litres; the others have those columns blank.
    ASSERT_EQ(righe.righe.size(), 3);
    EXPECT_EQ(righe.righe[0], "    42|" + QString(40, u'a') + "|   900,00|");
    EXPECT_EQ(righe.righe[1], "      |" + QString(15, u'b').leftJustified(40) + "|         |");
    EXPECT_EQ(righe.righe[2],
              "      |" + QString("Lotto L24-Vendemmia").leftJustified(40) + "|         |");
}

TEST_F(RigheImbottigliamento, EveryContinuationLineIsPrintedHoweverMany) {
    imp.campi = "03";
    imp.lunghezze = "05";
    RigaImbottigliamento r = riga(1, "CAR");
    QString descrizione;
    // 65 characters, a new letter every five, in a column five wide: thirteen lines, the last made
    // of m. Stampato_Qualcosa ends at 1, not 13, as it is a flag and not a count.
    for (int i = 0; i < 13; ++i)
        descrizione += QString(5, QChar(u'a' + i));
    r.Des_articolo_riga = descrizione;
    QStringList stampate;
    Stampa_Righe_Registro_Imb(contesto, costruisci(r), [&](const QString& linea) {
        stampate << linea;
        return true;
    });
    ASSERT_EQ(stampate.size(), 13);
    EXPECT_EQ(stampate.last(), "mmmmm|");
    EXPECT_EQ(corsa.Stampato_Qualcosa, 1);
}

TEST_F(RigheImbottigliamento, LotFromTheOptionsWhenTheArticleHasNoLots) {
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero5 = ' A5 ' WHERE Cod_Art = 'BOT75'");
    imp.campi = "03";
    imp.lunghezze = "20";
    RigaImbottigliamento r = riga(1, "CAR");
    r.des_campo_libero5 = "R5";
    struct Caso {
        QString lotto, cl5, attesa;
    };
    // The article's field wins when both options are on, and the blanks around A5 are trimmed.
    for (const Caso& c : QList<Caso>{{"1", "0", "Lotto A5"},
                                     {"0", "1", "Lotto R5"},
                                     {"1", "1", "Lotto A5"},
                                     {"0", "0", ""}}) {
        imp.Opz_Stampa_Lotto = c.lotto;
        imp.Opz_Stampa_Cl5 = c.cl5;
        const QStringList righe = costruisci(r).righe;
        // With both options off there is no second line, and value(1) then gives an empty string.
        // In the other cases the bar ends the line, so trimming leaves the 12 spaces that pad 8
        // characters to 20.
        EXPECT_EQ(righe.value(1).trimmed(),
                  c.attesa.isEmpty() ? "" : c.attesa + QString(12, ' ') + "|")
            << c.lotto.toStdString() << c.cl5.toStdString();
    }
}

TEST_F(RigheImbottigliamento, LotManagedArticleWithoutLotRowHasNoLotText) {
    a.esegui("UPDATE MG_ARTBASE SET flg_gest_lotti = '1', des_campo_libero5 = 'A5' "
             "WHERE Cod_Art = 'BOT75'");
    imp.campi = "03";
    imp.lunghezze = "20";
    imp.Opz_Stampa_Lotto = "1";
    // The option and A5 are both there, but a lot-managed article does not fall back on them, so
    // there is no second line.
    EXPECT_EQ(costruisci(riga(1, "CAR")).righe.size(), 1);
}

TEST_F(RigheImbottigliamento, CommentRowPrintsDateNumberDescriptionAndKeepsTheRowNumber) {
    imp.campi = "000102030407";
    imp.lunghezze = "040810100505";
    imp.Ult_Riga_Def = 9;
    RigaImbottigliamento commento = riga(0, "CAR");
    commento.ind_tiporiga = "C";
    commento.Des_articolo_riga = "Nota";
    // The date 15/03/2024 is cut to its 8 places. The number column stays blank and no number is
    // used up, so the article after it gets 9 + 1 = 10.
    EXPECT_EQ(costruisci(commento).righe.value(0),
              "    |15/03/20|120/A     |Nota      |     |     |");
    EXPECT_EQ(corsa.PMovMag, 0);
    EXPECT_EQ(costruisci(riga(5, "CAR")).righe.value(0).left(5), "  10|");
}

TEST_F(RigheImbottigliamento, DefaultLayoutsGiveMainLinesOf132) {
    // The widths add up to 123 over 9 columns and to 122 over 10; one bar per column makes 132 in
    // both.
    for (const auto& [campi, lunghezze] :
         {std::pair<QString, QString>{"000102030904050706", "061010402409080907"},
          {"00010203090804050706", "06101040200309080907"}}) {
        imp.campi = campi;
        imp.lunghezze = lunghezze;
        EXPECT_EQ(costruisci(riga(1200, "CAR")).righe.value(0).size(), 132) << campi.toStdString();
    }
}

TEST_F(RigheImbottigliamento, UnknownCodesPrintBlanksAndMissingWidthsOnlyTheSeparator) {
    imp.campi = "1299AB07";
    imp.lunghezze = "030204";
    // 12 and 99 give blanks of 3 and 2 places, AB gives the row number as code 00 does, and 07
    // finds no width left, so only its bar is written.
    EXPECT_EQ(costruisci(riga(1200, "CAR")).righe.value(0), "   |  |   1||");
}

TEST(FormatoImbottigliamento, FormatCodes) {
    // With a comma the code is three digits, comma, five digits: 12,5 gives 012,50000. Without one
    // the comma can move: 10 gives 0010,0000. The code is nine characters long in all these cases.
    const QList<std::pair<QString, QString>> casi{{"0,75", "000,75000"}, {"1,5", "001,50000"},
                                                  {"5", "005,00000"},    {"12,5", "012,50000"},
                                                  {"10", "0010,0000"},   {"", "00,000000"}};
    for (const auto& [formato, codice] : casi) {
        // The function changes its argument, so it gets a copy of the constant case.
        QString f = formato;
        EXPECT_EQ(Formatta_Codice_Formato(f), codice) << formato.toStdString();
    }
    QString senzaVirgola = "5";
    Formatta_Codice_Formato(senzaVirgola);
    EXPECT_EQ(senzaVirgola, "5,00000");
}

TEST(TotaliFormatiImbottigliamento, ListGrowsPastAHundredAndTheRunResetKeepsIt) {
    TotaliFormati t;
    for (int i = 1; i <= 150; ++i)
        t.Aggiuge_Formato_Alla_Lista(QString::number(i));
    // A format already listed is not added again, so the count stays 150. Places count from 1, and
    // 0 means not found.
    t.Aggiuge_Formato_Alla_Lista("7");
    EXPECT_EQ(t.PFormati(), 150);
    EXPECT_EQ(t.Cerca_Formato("150"), 150);
    EXPECT_EQ(t.Cerca_Formato("151"), 0);
    for (int d = 0; d < 120; ++d)
        t.aggiungi(QString::number(d), "150", {1, 2, 3});
    t.aggiungi("119", "150", {1, 0, 0});
    EXPECT_EQ(t.cella("119", "150"), CelleFormato({2, 2, 3}));
    t.Tot_Litri[1] = 5;
    // Clears cells and litres but leaves the list, so format 150 keeps its place.
    t.azzera();
    EXPECT_EQ(t.cella("119", "150"), CelleFormato{});
    EXPECT_EQ(t.Tot_Litri[1], 0);
    EXPECT_EQ(t.Cerca_Formato("150"), 150);
}

// A row's number column, given as the number, is the column FormattaStringa makes of the
// number's text (after a "-" for an unload), whatever the decimals.
TEST(ColonneNumericheImbottigliamento, ComeIlTestoDelNumero) {
    for (const double numero : {900.0, 0.75, 37.875, 1.0 / 3, 1234567.125, 1e-7, 0.1 + 0.2,
                                12345.678901, -2.5, 2.675, 999999.995, 1e16}) {
        for (const bool meno : {false, true}) {
            // A minus put before a text that is already negative would give --2.5, which is no
            // number to compare.
            if (meno && numero < 0)
                continue;
            for (const int decimali : {2, 3}) {
                for (const int larghezza : {4, 7, 9, 10, 14}) {
                    ScriptedDialoghi dialoghi;
                    QString testo =
                        (meno ? QStringLiteral("-") : QString()) + ValoriHost::testoNumero(numero);
                    qint16 tipo = 2;
                    const QString atteso =
                        FormattaStringa(testo, tipo, static_cast<qint16>(larghezza),
                                        static_cast<qint16>(decimali), dialoghi);
                    QString linea;
                    accodaNumero(linea, meno ? -numero : numero, larghezza, decimali);
                    EXPECT_EQ(linea, atteso) << numero << " " << decimali << " " << larghezza;
                    // No message may appear, even where the number is too wide for its column,
                    // such as 1e16 in 4 places.
                    EXPECT_TRUE(dialoghi.voci().isEmpty());
                }
            }
        }
    }
}

} // namespace
