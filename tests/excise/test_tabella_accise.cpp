/*
 * Checks how excise rates are laid out as list lines, written to XX_TAB_ACCISE_2, read back, and
 * copied there from the older XX_TAB_ACCISE. The fixture creates the new table before each test;
 * tests write through scrivi, or build an old table with vecchia and run the migration. Outcomes
 * are judged on two sides: the rows that tutte reads back and the messages that testi has
 * gathered, so a test that reuses the message list has to empty it first.
 */
#include "AmbienteAccise.h"

#include "excise/rates/TabellaAccise.h"
#include "suitedb/RecipientiOriginiTerminali.h"
#include "suitedb/SchemaSuite.h"

namespace {

struct CasoLinea {
    RigaAccisa riga;
    QString linea;
};

class LineaDellaLista : public testing::TestWithParam<CasoLinea> {};

TEST_P(LineaDellaLista, ColonneFisse) {
    EXPECT_EQ(lineaAccisa(GetParam().riga), GetParam().linea);
}

// The columns are 4, 2, 10, 20, 11 and 5 characters wide, padded on the right, with the note
// trimmed and left open at the end. The second case overfills them: a 30-letter country stops at
// T, its 20th letter, and 0.12345 fits the 5-wide VAT column as 0,123. The third shows the same
// number whole in the 11-wide excise column.
INSTANTIATE_TEST_SUITE_P(
    Casi, LineaDellaLista,
    testing::Values(CasoLinea{{"004", "00", QDate(2009, 1, 1), "GERMANIA", 1.5, 19, ""},
                              "|004 |00|01/01/2009|GERMANIA            |1,5        |19   |"},
                    CasoLinea{{"1", "01", QDate(2012, 7, 1), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 100,
                               0.12345, "  nota  "},
                              "|1   |01|01/07/2012|ABCDEFGHIJKLMNOPQRST|100        |0,123|nota"},
                    CasoLinea{{"036", "03", QDate(2020, 12, 31), "", 0.12345, 0, "x"},
                              "|036 |03|31/12/2020|                    |0,12345    |0    |x"}));

TEST(LineaDellaLista, ChiaveSonoIPrimi19Caratteri) {
    // The 19 characters are 1+4 for the country, 1+2 for the type and 1+10 for the date, bars
    // included, so the key holds exactly the three values that identify a rate.
    EXPECT_EQ(chiaveLineaAccisa("|004 |00|01/01/2009|GERMANIA"), "|004 |00|01/01/2009");
}

class TabellaAccise : public AmbienteAccise {
protected:
    void SetUp() override {
        AmbienteAccise::SetUp();
        ContestoSuite s = suite();
        ASSERT_EQ(Crea_Tabelle_Accise(s).esito, 0);
    }
    // Writes one rate the way a caller must: the writer returns its error and the caller reports
    // it. modo goes by reference because the writer can change it: 0 inserts, 1 updates the row
    // with that key, and a refused duplicate comes back as 99.
    bool scrivi(qint16& modo, const TestiAccisa& t) {
        ContestoSuite s = suite();
        const auto mostrati = testi().size();
        const DbError errore = Scrive_su_XX_TAB_ACCISE(s.azienda, modo, t);
        EXPECT_EQ(testi().size(), mostrati); // the writer shows nothing, its caller does
        if (!errore.ok())
            riportaScritturaAccisa(s, errore);
        return errore.ok();
    }
    QList<RigaAccisa> tutte() {
        ContestoSuite s = suite();
        return leggiTabellaAccise(s).valore;
    }
    // Builds the old layout, which has no start date and allows NULL in everything but the two
    // codes. Each string is pasted in as a complete VALUES list, so it must bring its own quotes
    // and NULLs.
    void vecchia(const QStringList& righe) {
        a.esegui("CREATE TABLE XX_TAB_ACCISE (Cod_naz varchar(3) NOT NULL, Tp_Vino varchar(2) "
                 "NOT NULL, des_naz varchar(40) NULL, Val_Accisa decimal(13,5) NULL, "
                 "Val_Iva decimal(13,5) NULL, Note_Acc varchar(120) NULL)");
        for (const QString& r : righe)
            a.esegui("INSERT INTO XX_TAB_ACCISE VALUES (" + r + ")");
    }
};

TEST_F(TabellaAccise, ScritturaLetturaEOrdine) {
    qint16 modo = 0;
    ASSERT_TRUE(scrivi(modo, {"004", "01", "01/07/2012", "GERMANIA", "1,5", "19", ""}));
    ASSERT_TRUE(scrivi(modo, {"004", "00", "01/07/2012", "GERMANIA", "0", "0", "b"}));
    ASSERT_TRUE(scrivi(modo, {"004", "00", "01/01/2009", "GERMANIA", "2,123456", "0", "a"}));
    ASSERT_TRUE(scrivi(modo, {"001", "00", "01/01/2010", "FRANCIA", "3", "0", ""}));
    EXPECT_EQ(modo, 0);
    const QList<RigaAccisa> righe = tutte();
    ASSERT_EQ(righe.size(), 4);
    QStringList chiavi;
    for (const RigaAccisa& r : righe)
        chiavi << chiaveLineaAccisa(lineaAccisa(r));
    // The rows went in as 004/01, 004/00 of 2012, 004/00 of 2009 and 001; they come back sorted by
    // country, then type, then start date.
    EXPECT_EQ(chiavi, (QStringList{"|001 |00|01/01/2010", "|004 |00|01/01/2009",
                                   "|004 |00|01/07/2012", "|004 |01|01/07/2012"}));
    // Amounts are kept to five decimals, so 2,123456 is read back as 2.12346.
    EXPECT_DOUBLE_EQ(righe[1].valAccisa, 2.12346);
    // An empty note is stored as empty text, not as NULL.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_ACCISE_2 WHERE Note_Acc IS NULL").toInt(), 0);

    modo = 1;
    ASSERT_TRUE(scrivi(modo, {"004", "00", "01/07/2012", "Germania", "4,5", "22", "nuova"}));
    ContestoSuite s = suite();
    const auto letta = leggiRigaAccisa(s, "004", "00", QDate(2012, 7, 1));
    ASSERT_EQ(letta.esito, 0);
    EXPECT_EQ(letta.valore,
              (RigaAccisa{"004", "00", QDate(2012, 7, 1), "Germania", 4.5, 22, "nuova"}));
    // This lookup wants the exact start date: one day later it answers 1, although a rate is in
    // force on that day.
    EXPECT_EQ(leggiRigaAccisa(s, "004", "00", QDate(2012, 7, 2)).esito, 1);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(TabellaAccise, InserimentoDoppioERifiutiDelDatabase) {
    qint16 modo = 0;
    ASSERT_TRUE(scrivi(modo, {"004", "00", "01/01/2009", "GERMANIA", "1", "0", ""}));
    // Same country, type and date as the first row; a different description and amount do not make
    // it a new rate.
    EXPECT_FALSE(scrivi(modo, {"004", "00", "01/01/2009", "ALTRO", "2", "0", ""}));
    EXPECT_EQ(modo, 99);
    EXPECT_EQ(testi(), QStringList{"Il record già esiste Impossibile crearne uno nuovo."});
    EXPECT_EQ(a.dialoghi.voci().last().icona, Dialoghi::Icona::Critico);

    // 31 February is no date and a lone plus sign is no number. Both leave modo at 0, which tells
    // them apart from a duplicate.
    for (const TestiAccisa& t : {TestiAccisa{"004", "00", "31/02/2012", "X", "1", "0", ""},
                                 TestiAccisa{"004", "00", "01/02/2012", "X", "+", "0", ""}}) {
        // Without emptying the messages here, the count of one below would include those of the
        // earlier writes.
        a.dialoghi.svuota();
        modo = 0;
        EXPECT_FALSE(scrivi(modo, t));
        EXPECT_EQ(modo, 0);
        ASSERT_EQ(testi().size(), 1);
        EXPECT_TRUE(testi().first().contains("Scrive_su_XX_TAB_ACCISE"));
    }
    EXPECT_EQ(tutte().size(), 1);
}

// The search takes the latest rate that starts on or before the given day, written yyyymmdd. 15
// March 2012 lies between the two starts and gives 1.5; 1 July 2012 is itself a start and already
// gives 2.5.
TEST_F(TabellaAccise, LaRicercaComuneTrovaLaTariffaInVigore) {
    qint16 modo = 0;
    ASSERT_TRUE(scrivi(modo, {"004", "00", "01/01/2009", "GERMANIA", "1,5", "19", ""}));
    ASSERT_TRUE(scrivi(modo, {"004", "00", "01/07/2012", "GERMANIA", "2,5", "19", ""}));
    ContestoSuite s = suite();
    const auto marzo = Leggi_ID_XX_TAB_ACCISE(s, "004", "00", "20120315");
    EXPECT_EQ(marzo.esito, 0);
    EXPECT_DOUBLE_EQ(marzo.valore, 1.5);
    const auto luglio = Leggi_ID_XX_TAB_ACCISE(s, "004", "00", "20120701");
    EXPECT_EQ(luglio.esito, 0);
    EXPECT_DOUBLE_EQ(luglio.valore, 2.5);
}

TEST_F(TabellaAccise, MigrazioneCopiaEDropUnaVolta) {
    vecchia({"'004', '00', 'GERMANIA', 1.5, 19, NULL", "'001', '01', 'FRANCIA', 2, 20, 'n1'",
             "'036', '00', NULL, NULL, NULL, 'ultima'"});
    ContestoSuite s = suite();
    const EsitoMigrazioneAccise esito = Verifica_Tabella_Accise_Old(s);
    EXPECT_EQ(esito.esito, 0);
    EXPECT_FALSE(tabellaEsiste("XX_TAB_ACCISE"));
    const QList<RigaAccisa> righe = tutte();
    ASSERT_EQ(righe.size(), 3);
    // The old table has no dates, so each copied rate starts on 1 January 2009.
    for (const RigaAccisa& r : righe)
        EXPECT_EQ(r.datDec, QDate(2009, 1, 1));
    EXPECT_EQ(righe[0], (RigaAccisa{"001", "01", QDate(2009, 1, 1), "FRANCIA", 2, 20, "n1"}));
    ASSERT_TRUE(esito.ultima);
    // NULL description and amounts arrive as empty text and zeros.
    EXPECT_EQ(*esito.ultima, (RigaAccisa{"036", "00", QDate(2009, 1, 1), "", 0, 0, "ultima"}));
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();

    // With the old table gone a second run copies nothing, returns no ultima and stays silent.
    const EsitoMigrazioneAccise ancora = Verifica_Tabella_Accise_Old(s);
    EXPECT_FALSE(ancora.ultima);
    EXPECT_EQ(tutte().size(), 3);
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(TabellaAccise, MigrazioneSaltaLaChiaveGiaPresente) {
    qint16 modo = 0;
    // This key collides with the 004/00 row below once the migration gives that row its date of
    // 01/01/2009.
    ASSERT_TRUE(scrivi(modo, {"004", "00", "01/01/2009", "ESISTENTE", "9", "9", ""}));
    vecchia({"'004', '00', 'GERMANIA', 1.5, 19, NULL", "'001', '01', 'FRANCIA', 2, 20, NULL"});
    ContestoSuite s = suite();
    Verifica_Tabella_Accise_Old(s);
    // A duplicate is reported but does not stop the copy: 001 still arrives, the old table is
    // dropped and the existing rate keeps its values.
    EXPECT_EQ(testi(), QStringList{"Il record già esiste Impossibile crearne uno nuovo."});
    EXPECT_FALSE(tabellaEsiste("XX_TAB_ACCISE"));
    const QList<RigaAccisa> righe = tutte();
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[1].desNaz, "ESISTENTE");
}

TEST_F(TabellaAccise, MigrazioneVuotaLasciaSoloIlDrop) {
    vecchia({});
    ContestoSuite s = suite();
    // An empty old table answers 1 rather than 0, yet it is dropped all the same.
    EXPECT_EQ(Verifica_Tabella_Accise_Old(s).esito, 1);
    EXPECT_FALSE(tabellaEsiste("XX_TAB_ACCISE"));
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(TabellaAccise, MigrazioneFallitaNonCopiaNullaETieneLaVecchia) {
    // A description longer than the new column is refused by the database mid-copy.
    vecchia({"'001', '00', 'FRANCIA', 1, 0, NULL",
             "'004', '00', '" + QString(31, u'G') + "', 1, 0, NULL"});
    ContestoSuite s = suite();
    const EsitoMigrazioneAccise esito = Verifica_Tabella_Accise_Old(s);
    EXPECT_TRUE(testi().isEmpty()); // given back, for the window to show
    ASSERT_TRUE(esito.fallimento);
    riporta(s, esito.fallimento);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().first().contains("Verifica_Tabella_Accise_Old"));
    EXPECT_TRUE(tabellaEsiste("XX_TAB_ACCISE"));
    // The 001 row was valid on its own, but a failure on 004 leaves neither in the new table, and
    // the old one stays available for another attempt.
    EXPECT_TRUE(tutte().isEmpty());
}

// Countries are looked up through the host context, not the suite one that the rates use. An
// unknown code answers 1 with an empty name.
TEST_F(TabellaAccise, NazioneSuiArchiviComuni) {
    const ContestoHost host = contestoHost(stato);
    const auto trovata = Leggi_ID_CA_NAZIONI(host, "004");
    EXPECT_EQ(trovata.esito, 0);
    EXPECT_EQ(trovata.valore, "GERMANIA");
    const auto mancante = Leggi_ID_CA_NAZIONI(host, "999");
    EXPECT_EQ(mancante.esito, 1);
    EXPECT_EQ(mancante.valore, "");
}

} // namespace
