/*
 * Seeds a small April 2024 movement archive and runs a whole register pass over it, checking the
 * printed rows, row numbers, print marks, totals per category, panel texts and log. SetUp fills
 * the database and the selection. Each test then adjusts passata or uscita before calling esamina,
 * which builds the row steps and the scan anew and runs them once. The collected marks, totals and
 * log live in the fixture, so a second esamina in the same test starts from what the first one
 * left.
 */
#include "AmbienteTotaliRegistro.h"
#include "platform/RiportoFallimenti.h"

#include "wine/register/PassiRigaCantina.h"

namespace {

// The lines of a pass as the page frame would receive them.
class UscitaRegistrata : public UscitaRegistro {
public:
    // Holds rows and rules alike, in the order in which they reach riga, so a test can check that
    // a rule follows its row.
    QStringList righe;
    int inizi = 0;
    // While set, riga refuses each line with this error; empty means the device works.
    std::optional<ErroreStampa> errore;

    void inizia() override { ++inizi; }
    std::optional<ErroreStampa> riga(const QString& testo) override {
        // Tested before the append, so a refused line leaves no trace in righe.
        if (errore)
            return errore;
        righe << testo;
        return std::nullopt;
    }
    QString regola() const override { return QStringLiteral("-----"); }
};

// April 2024 of depot 001: two loads and two sales of a red and a white wine, a comment row,
// and a load of depot 002.
class PassiRigaCantinaTest : public AmbienteTotaliRegistro {
protected:
    PassataRegistro passata;
    UscitaRegistrata uscita;
    // Outlives a single esamina: the marks gathered by one final pass are what makes the next one
    // skip the same rows.
    StatiStampatiRaccolti stati;
    QSet<QString> segnalati;
    bool logScritto = false;
    QStringList log;
    QStringList pannelli;
    StatoEsecuzioneRegistro esecuzione;

    void SetUp() override {
        AmbienteTotaliRegistro::SetUp();
        // The sign of the causal decides the quantity column: CAR rows print in the first one, SCA
        // rows in the second.
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, "
                              "ind_funz_caumag, ind_tipo_caum) VALUES ('CAR', '+', '', 0), "
                              "('SCA', '-', '', 0)");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) VALUES "
                 "('ACQ', 'Acquisto uve', 'CAR'), ('VEN', 'Vendita sfuso', 'SCA')");
        a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                              "('000123', 'AZIENDA AGRICOLA BIANCHI'), "
                              "('000456', 'ENOTECA VERDI')");
        // des_campo_libero3 carries the wine category. The register prints the category's
        // description, hence "Rosso da tavola" in the expected rows and not the article's own
        // "Rosso".
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                 "des_campo_libero4) VALUES ('VR01', 'Rosso', 'ROSSO', '1'), "
                 "('VB01', 'Bianco', 'BIANCO', '1')");
        // Multiplier and divisor are both 1, so quantities reach the register unchanged: 300
        // prints as 300,000.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VR01', 'LT', 1, 1, 1), ('VB01', 'LT', 1, 1, 1)");
        testa(501, "2024-04-03", "ACQ", "CAR", "000123", "15", QVariant(), "001");
        riga(501, 1, "A", "VR01", 300, "CAR", QVariant(), QVariant());
        // A comment row has no article, causal or quantity; only its text, the date and the
        // document number get printed.
        riga(501, 2, "C", "", 0, "", QVariant(), "Uve da vigneto Colle");
        testa(502, "2024-04-10", "VEN", "SCA", "000456", "7", "A", "001");
        riga(502, 1, "A", "VR01", 100, "SCA", QVariant(), QVariant());
        testa(503, "2024-04-15", "ACQ", "CAR", "000123", "16", QVariant(), "001");
        riga(503, 1, "A", "VB01", 250, "CAR", QVariant(), QVariant());
        testa(504, "2024-04-20", "VEN", "SCA", "000456", "8", "A", "001");
        // Position two of the flag is already marked here, which shows that a final print adds its
        // own mark and keeps the others.
        riga(504, 1, "A", "VB01", 50, "SCA", "010000000000000", QVariant());
        // The date lies inside the selected period, so nothing but the depot can keep this
        // movement out of the register.
        testa(505, "2024-04-12", "ACQ", "CAR", "000123", "3", QVariant(), "002");
        riga(505, 1, "A", "VR01", 70, "CAR", QVariant(), QVariant(), "002");
        // Only ROSSO gets a stored total. BIANCO has none, so the pass has to prepare a new row
        // for it.
        memorizza("ROSSO", "001", 2024, 1000, 400);

        stato.DataIniSel = "20240401";
        stato.DataFinSel = "20240430";
        // The position in this list is the first index of progressivi.cella: 0 is depot 001 and 1
        // is depot 002.
        stato.depositi.voci = QStringList{"001 - Cantina", "002 - Magazzino"};
        stato.depositi.Dep_Cli = QStringList{"", ""};
        // Two digits per column in both strings, paired by position: column 00 is 06 wide, 01 is
        // 10, 02 is 08, 03 is 30, 04 and 05 are 12, 06 is 18 and 07 is 30. The padding in the
        // expected rows follows from these widths.
        stato.Campi_Stampa[0] = "0001020304050607";
        stato.Lunghezze_Stampa[0] = "0610083012121830";
        passata.Tstampa = PassataRegistro::kDefinitiva;
        passata.CodDepSel = "001";
        // The numbering continues from the last final print, so the first article row becomes 121.
        passata.Ult_Riga_Def = 120;
    }

    // The one date serves as both movement and document date. A null serie leaves the number bare
    // ("15"), while "A" gives "7/A".
    void testa(int prg, const char* data, const char* tipo, const char* causale,
               const char* cliente, const char* numero, const QVariant& serie, const char* dep) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, ora_movimento, Dat_Doc, "
                 "cod_dep_mov, cod_tipodoc, Cod_Caumag, cod_clifor_c, ind_clifor_c, Des_Num_Doc, "
                 "sig_serie_doc, num_esercizio) VALUES (?, ?, '10:00', ?, ?, ?, ?, ?, 'C', ?, ?, "
                 "2024)",
                 {prg, data, data, dep, tipo, causale, cliente, numero, serie});
    }
    // The row takes its date from the head through the subselect, so testa must come first or the
    // date would be NULL. The depot is stored on the row too and has to be given when the head is
    // not in 001.
    void riga(int prg, int n, const char* tipo, const char* art, double qta, const char* causale,
              const QVariant& flag, const QVariant& descrizione, const char* dep = "001") {
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, des_campo_libero6, "
                 "Des_articolo_riga, Cod_Um_Doc, num_esercizio, dat_movimento) VALUES (?, ?, ?, "
                 "?, ?, ?, ?, ?, ?, ?, 'LT', 2024, (SELECT dat_movimento FROM MG_MOVMAGT WHERE "
                 "prg_movimento = ?))",
                 {prg, n, n, tipo, art, qta, causale, dep, flag, descrizione, prg});
    }

    // Runs one pass and returns the outcome of the scan; righeRegistro, if given, receives the
    // count of numbered rows, which restarts with each call because passi is new.
    bool esamina(qint32* righeRegistro = nullptr) {
        // Built before the scan that drives it. The references handed over are fixture members, so
        // the results can still be read once both local objects are gone.
        PassiRigaCantina passi(
            cache, stato, passata, lista,
            {stati, archivio, progressivi, segnalati, esecuzione.Log_Scritto}, uscita,
            [this](const QString& r) { log << r; },
            [this](const QString& testo) { pannelli << testo; });
        ScansioneRegistroCantina scansione(cache, {a.azienda, a.dialoghi}, stato, passata, passi,
                                           ricercaMovimentiCollegati(cache, stato),
                                           articoliTelematici(cache, stato), nullptr, stati);
        const bool esito = scansione.Esamina_MG_MOVMAGT(esecuzione);
        if (scansione.fallimento()) // as the run shows it
            riporta(a.dialoghi, *scansione.fallimento());
        // Read after the scan, since the count grows while the rows are examined.
        if (righeRegistro)
            *righeRegistro = passi.PMovMag();
        return esito;
    }

    // Reads the flags as stored in the database, ordered by movement and row: 501/1, 501/2, 502/1,
    // 503/1, 504/1, 505/1. A NULL is spelled "Null" to tell it from an empty text.
    QStringList flagMemorizzati() {
        QStringList r;
        const auto righe = a.azienda.righe(
            "SELECT des_campo_libero6 FROM MG_MOVMAGR ORDER BY prg_movimento, prg_movimento_riga");
        for (const QSqlRecord& x : righe.valore)
            r << (x.value(0).isNull() ? QStringLiteral("Null") : x.value(0).toString());
        return r;
    }
};

TEST_F(PassiRigaCantinaTest, RigheDelRegistroInDefinitiva) {
    qint32 righeRegistro = 0;
    ASSERT_TRUE(esamina(&righeRegistro));
    // The two quantities, the document description and the customer of a comment row: four blank
    // columns of 12, 12, 18 and 30.
    const QString vuote = QStringLiteral("            |            |                  |"
                                         "                              |");
    EXPECT_EQ(
        uscita.righe,
        (QStringList{"   121|03/04/2024|15      |Rosso da tavola               |     300,000|"
                     "            |Acquisto uve      |AZIENDA AGRICOLA BIANCHI      |",
                     "-----", "      |03/04/2024|15      |Uve da vigneto Colle          |" + vuote,
                     "-----",
                     "   122|10/04/2024|7/A     |Rosso da tavola               |            |"
                     "     100,000|Vendita sfuso     |ENOTECA VERDI                 |",
                     "-----",
                     "   123|15/04/2024|16      |Bianco DOC                    |     250,000|"
                     "            |Acquisto uve      |AZIENDA AGRICOLA BIANCHI      |",
                     "-----",
                     "   124|20/04/2024|8/A     |Bianco DOC                    |            |"
                     "      50,000|Vendita sfuso     |ENOTECA VERDI                 |",
                     "-----"}));
    EXPECT_EQ(uscita.inizi, 1);
    // Four and not five: the comment row prints without a number and does not advance the count,
    // so 16 April's neighbours run on from 121 to 124.
    EXPECT_EQ(righeRegistro, 4);
    EXPECT_EQ(pannelli, (QStringList{" Articolo <VR01> su doc. n. 15 del 03/04/2024",
                                     " Esame Movimento <Commento> su doc. n. 15 del 03/04/2024",
                                     " Articolo <VR01> su doc. n. 7/A del 10/04/2024",
                                     " Articolo <VB01> su doc. n. 16 del 15/04/2024",
                                     " Articolo <VB01> su doc. n. 8/A del 20/04/2024"}));

    // marks and totals collected, nothing stored
    const QString marcata = QStringLiteral("100000000000000");
    // Position one set in a flag of fifteen digits. Row 504/1 started with position two set and so
    // ends with both; 505/1 is absent because its depot was not selected.
    EXPECT_EQ(stati.raccolti(),
              (QHash<StatiStampatiRaccolti::Chiave, QString>{{{501, 1}, marcata},
                                                             {{501, 2}, marcata},
                                                             {{502, 1}, marcata},
                                                             {{503, 1}, marcata},
                                                             {{504, 1}, "110000000000000"}}));
    EXPECT_EQ(flagMemorizzati(),
              (QStringList{"Null", "Null", "Null", "Null", "010000000000000", "Null"}));
    const int rosso = lista.Cerca_CatVino("ROSSO");
    const int bianco = lista.Cerca_CatVino("BIANCO");
    // Only the movements of the period count: 300 loaded by 501 and 100 sold by 502. The stored
    // 1000 and 400 are not mixed in.
    EXPECT_EQ(progressivi.cella(0, rosso), (CellaCategoria{300, 100, 0, 0}));
    EXPECT_EQ(progressivi.cella(0, bianco), (CellaCategoria{250, 50, 0, 0}));
    // The 70 loaded by movement 505 into depot 002 must not show up at its position.
    EXPECT_EQ(progressivi.cella(1, rosso), CellaCategoria{});
    EXPECT_TRUE(archivio.inSospeso()); // the BIANCO row of zeros
    EXPECT_EQ(tabella(), QStringList{"ROSSO/001/2024=1000-400"});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(esecuzione.Log_Scritto);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // the collected marks leave a second final pass nothing to print
    uscita.righe.clear();
    // No setup is repeated: stati still holds the marks of the first pass, and the count must drop
    // from 4 to 0.
    ASSERT_TRUE(esamina(&righeRegistro));
    EXPECT_TRUE(uscita.righe.isEmpty());
    EXPECT_EQ(righeRegistro, 0);
}

// With the summary alone requested, the rows are still examined and totalled, but nothing reaches
// the output.
TEST_F(PassiRigaCantinaTest, RiepilogoSoloContaSenzaStampare) {
    passata.Tstampa = PassataRegistro::kProva;
    passata.Solo_Riepilogo = true;
    ASSERT_TRUE(esamina());
    EXPECT_TRUE(uscita.righe.isEmpty()); // no row and no rule
    EXPECT_EQ(progressivi.cella(0, lista.Cerca_CatVino("BIANCO")), (CellaCategoria{250, 50, 0, 0}));
    // a trial marks nothing; only Null flags became fifteen "0"
    for (const QString& flag : stati.raccolti())
        EXPECT_EQ(flag, "000000000000000");
}

// A control print counts and totals the four article rows as a final print does, yet sends nothing
// to the device and logs rows whose final mark is missing.
TEST_F(PassiRigaCantinaTest, StampaDiControlloRicalcolaSenzaStampare) {
    passata.Tstampa = PassataRegistro::kControllo;
    qint32 righeRegistro = 0;
    ASSERT_TRUE(esamina(&righeRegistro));
    EXPECT_TRUE(uscita.righe.isEmpty());
    EXPECT_EQ(righeRegistro, 4);
    EXPECT_EQ(progressivi.cella(0, lista.Cerca_CatVino("ROSSO")), (CellaCategoria{300, 100, 0, 0}));
    // the four article rows are not yet printed in final: each is logged
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[0].startsWith(" Articolo <VR01> su doc. n. 15 del 03/04/2024-Attenzione!!"));
    EXPECT_TRUE(esecuzione.Log_Scritto);
}

// The first line sent is refused, which ends the scan with false. esamina then passes the failure
// to the dialogs, where one message must name both the step and the device's own text.
TEST_F(PassiRigaCantinaTest, ErroreDelDispositivoFermaLaPassata) {
    uscita.errore = ErroreStampa{482, "Errore della stampante"};
    EXPECT_FALSE(esamina());
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Stampa_Riga"));
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Errore della stampante"));
}

} // namespace
