/*
 * Runs the import of the consortium's DDT file against the host's databases and checks what it
 * posts, logs, asks and counts. The fixture seeds a customer, two document types and the parameter
 * boxes; a test then changes what it is about, writes the file, calls importa() and reads back
 * rows, log lines, dialogs and the counters in stato. The expectations describe a check of the
 * whole file, where a blocking error stops everything, then a seal pass and a fee pass over the
 * same lines. Answers are queued before importa(), because the questions come up during the run.
 * The last tests call the origin check and the log naming directly.
 */
#include "support/AmbienteHost.h"

#include "exchange/consortium_ddt_import/ImportDdtConsorzio.h"
#include "exchange/consortium_ddt_import/MotoreImportConsorzio.h"
#include "platform/Cp1252.h"

#include <QSqlRecord>

namespace {

// One line of the consortium's file.
struct LineaProva {
    // The defaults make a line that imports without any remark: the VAT number is that of the
    // customer seeded in SetUp, and the format 0,75 is the one with prices in the parameter boxes.
    // A test changes only the fields it is about.
    QString piva = QStringLiteral("01234567890");
    QString codiceFiscale;
    QString numero = QStringLiteral("5");
    QString data = QStringLiteral("05/03/2015");
    QString vino = QStringLiteral("BRUNELLO DI MONTALCINO");
    QString contrassegno = QStringLiteral("CA");
    QString formato = QStringLiteral("0,75");
    QString menzione;
    QString annata = QStringLiteral("2015");
    QString quantita = QStringLiteral("600");

    // Ten of the twenty columns are set; the others stay empty but keep their separators, so that
    // each value sits at its fixed position up to index 19. The number goes out behind the year,
    // so 5 becomes "2015/5", and an empty one leaves "2015/".
    QString testo() const {
        QStringList f(20);
        f[0] = piva;
        f[1] = codiceFiscale;
        f[4] = QStringLiteral("2015/") + numero;
        f[5] = data;
        f[7] = vino;
        f[10] = contrassegno;
        f[13] = formato;
        f[17] = menzione;
        f[18] = annata;
        f[19] = quantita;
        return f.join(u';') + u';';
    }
};

// The number stays text, so that "5" and "0005" can both be written for the same DDT.
LineaProva conNumero(const char* numero) {
    LineaProva l;
    l.numero = numero;
    return l;
}

// A host company with customer 000123 (VAT number 01234567890, payment RD, price list L01),
// the seal type DC and the fee type DQ (both delivery notes, group BLV), unit "N." and VAT 22;
// the seal DDT go without series, the fee DDT of Brunello in series Q.
struct ImportDdtConsorzio : AmbienteHost {
    // The host environment is set up first, as the inserts need its databases. A failed ASSERT
    // here keeps the test body from running. Tests rely on these very keys: they update the
    // customer's row, drop its tables or count rows by type DC and DQ, so a changed seed changes
    // their expected values.
    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(cartellaFile.isValid());
        ASSERT_TRUE(temp.isValid());
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                        "VALUES ('DC', 'VEN', 'BLV'), ('DQ', 'VEN', 'BLV')");
        esegui(azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('L01')");
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva, cod_cfisc, Cod_Valuta) "
                       "VALUES ('000123', '01234567890', 'RSSMRA', '000')");
        esegui(azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag, cod_listino) "
                        "VALUES ('000123', 'C', 'RD', 'L01')");
        esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('000123', 'C', '0501001')");
        esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) "
                        "VALUES ('CO_PROGRESSIVI_DOC', 0)");
        esegui(comune, "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero')");
        esegui(comune, "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22')");
        auto& b = stato.Tx_Par_Tra;
        b[3] = "120";
        // The closing slash matters: path and file name are joined as they stand.
        b[4] = cartellaFile.path() + "/";
        b[5] = "ddt.txt";
        b[6] = "DC";
        b[7] = "0801001";
        b[8] = "22";
        b[9] = "L01";
        b[10] = "";
        b[11] = "DQ";
        b[12] = "0801002";
        b[13] = "22";
        b[14] = "L01";
        b[15] = "Q";
        // Each format owns five boxes from 16 + 5 * r: the format itself, then fee and seals of
        // Brunello, then fee and seals of Rosso. The format 0,75 is r = 2, so it sits in box 26
        // and its prices in 27 to 30. The other formats are left without prices, so a test that
        // uses one has to fill its boxes too.
        const char* formati[] = {"0,375", "0,50", "0,75", "1,50", "3", "5"};
        for (int r = 0; r < 6; ++r)
            b[std::size_t(16 + 5 * r)] = formati[r];
        b[27] = "1,5";  // fee of Brunello
        b[28] = "0,30"; // seals of Brunello
        b[29] = "0,9";  // fee of Rosso
        b[30] = "0,25"; // seals of Rosso
        // Added to the price of adhesive seals: a Brunello line marked CA is expected at 0,30 +
        // 0,02 = 0.32, while the Rosso line marked CC stays at its plain 0,25.
        b[0] = "0,02";
        // Expected as a text row after each fee article, so a fee DDT of one line has two rows.
        b[47] = "Nota quote";
        // Expected as the first row of a fee DDT that goes to the second series, whose box 46 is
        // left unset here.
        b[48] = "EMESSO DA WALMORIKA SRL";
    }

    void scriviFile(const QList<LineaProva>& linee) {
        QStringList testo{QStringLiteral("intestazione")};
        for (const auto& l : linee)
            testo.append(l.testo());
        scriviTesto(testo);
    }
    // Writes the lines as given, for tests that need a malformed one. Opening with WriteOnly
    // empties the file first, so a second call in one test replaces the earlier content. A failed
    // ASSERT leaves only this helper, not the calling test.
    void scriviTesto(const QStringList& testo) {
        QFile f(cartellaFile.filePath("ddt.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::encode(testo.join("\r\n") + "\r\n"));
    }

    // Runs the import with no panel callback. The log is closed before returning, so that
    // righeLog() reads it complete; a test that needs the callback has to build the FileLog and
    // make the call itself.
    void importa() {
        FileLog log(temp.path(), "prova.log");
        Esamina_FILE(contesto(), stato, log, {});
        EXPECT_FALSE(log.chiudi());
    }
    // A log that cannot be opened gives an empty list, just as an empty log does, so an empty
    // result alone does not prove that a log was written. Blank lines are dropped, and the text is
    // read as UTF-8 although the imported file is Cp1252.
    QStringList righeLog() const {
        QFile f(temp.filePath("prova.log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    // The table name is pasted into the statement, since a name cannot be a bound parameter; pass
    // only literals.
    int quante(const char* tabella) {
        return conta(azienda, QString("SELECT COUNT(*) FROM ") + tabella);
    }
    // The rows of the movement of a DDT: code, description, price; "D" rows with their text.
    QStringList righe(const QString& tipoDoc, const QString& numero) {
        // The series is no part of the filter, so movements of equal type and number in two series
        // would come back mixed. Prices and quantities are printed with six significant digits,
        // enough for 0.32 or 600; the test of the twenty-digit quantity compares in SQL instead,
        // because here it would read 1e+20. A text row has no code and shows 0 for both numbers.
        QStringList r;
        const auto letto = azienda.righe(
            "SELECT r.cod_art, r.Des_articolo_riga, r.Prz_Merce, r.Qta_Merce FROM MG_MOVMAGR r "
            "JOIN MG_MOVMAGT t ON t.prg_movimento = r.prg_movimento WHERE t.cod_tipodoc = ? AND "
            "t.Des_Num_Doc = ? ORDER BY r.prg_movimento_riga",
            {tipoDoc, numero});
        EXPECT_TRUE(letto.ok()) << letto.errore.descrizione.toStdString();
        for (const auto& riga : letto.valore)
            r.append(riga.value(0).toString() + "|" + riga.value(1).toString() + "|" +
                     QString::number(riga.value(2).toDouble()) + "|" +
                     QString::number(riga.value(3).toDouble()));
        return r;
    }

    QTemporaryDir cartellaFile;
    QTemporaryDir temp;
    StatoImportConsorzio stato;
};

TEST_F(ImportDdtConsorzio, OnlyTheHeadingWritesNothing) {
    scriviTesto({"intestazione"});
    importa();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    EXPECT_EQ(stato.Num_Errori, 0);
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
}

TEST_F(ImportDdtConsorzio, EachFileDdtGivesASealDdtAndAFeeDdt) {
    scriviFile({LineaProva()});
    importa();
    EXPECT_TRUE(righeLog().isEmpty()) << righeLog().join("\n").toStdString();
    EXPECT_EQ(stato.Num_Errori, 0);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    // The article code is put together from the line: Fa for the adhesive seal, Brun for the wine,
    // 15 from the vintage 2015 and 075 from the format 0,75. The fee article differs only in its
    // start, A-. The file's number 5 is stored as 000005.
    EXPECT_EQ(righe("DC", "000005"),
              QStringList{"FaBrun15-075|Contrassegni Adesivi Lt. 0,75 Brunello di Montalcino "
                          "2015|0.32|600"});
    EXPECT_EQ(righe("DQ", "000005"),
              (QStringList{"A-Brun15-075|Quota approvaz. bt da lt 0,75 Brunello di Montalcino "
                           "2015|1.5|600",
                           "|Nota quote|0|0"}));
    EXPECT_EQ(quante("VN_DOCUMENTO"), 2);
    // The fee DDT is in series Q, the seal DDT without series; each counter took its number.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_tipodoc = 'DQ' AND "
                             "sig_serie_doc = 'Q'"),
              1);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE sig_serie_doc = "
                             "'Q'"),
              5);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE sig_serie_doc IS "
                             "NULL OR sig_serie_doc = ''"),
              5);
    // One movement number was drawn for each of the two DDT.
    EXPECT_EQ(conta(azienda, "SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = "
                             "'MG_MOVMAGT'"),
              2);
}

TEST_F(ImportDdtConsorzio, ABlockingLineErrorWritesNothing) {
    LineaProva senzaAnnata = conNumero("6");
    senzaAnnata.annata = "";
    QList<LineaProva> linee;
    for (int i = 0; i < 10; ++i)
        linee.append(conNumero("5"));
    linee.append(senzaAnnata);
    scriviFile(linee);
    importa();
    EXPECT_TRUE(stato.erroriBloccanti);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(righeLog(), QStringList{"Riga n.   12:La riga del DDT n. <6> del <05/03/2015>, "
                                      "associata al cliente <000123> non ha l'Annata."});
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
    // Articles are created along with the posting, so their absence shows that the run stopped
    // before it and not halfway.
    EXPECT_EQ(quante("MG_ARTBASE"), 0);
}

// More blocking errors than 16 bits count: every one counted, and the run told as refused
// whole apart from its count of DDT.
TEST_F(ImportDdtConsorzio, MoreThanThirtyTwoThousandBlockingErrorsAreAllCounted) {
    // One more than 32767, the largest value of a signed 16-bit integer; a counter of that width
    // would turn negative here.
    constexpr int kErrori = 32768;
    LineaProva senzaCliente;
    // With the tax code empty as well, the line has nothing to find a customer by, and that
    // blocks.
    senzaCliente.piva = "";
    scriviFile(QList<LineaProva>(kErrori, senzaCliente));
    importa();
    EXPECT_EQ(stato.Num_Errori, kErrori);
    EXPECT_EQ(righeLog().size(), kErrori);
    EXPECT_TRUE(stato.erroriBloccanti);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    // A new engine built on the finished stato has to find the refusal there, as it has run
    // nothing itself. It gets a log of its own, separate from the one of the run.
    MotoreImportDi motore(kImportConsorzio, stato);
    EXPECT_TRUE(motore.origineRifiutata());
    FileLog log(temp.path(), "altro.log");
    EXPECT_TRUE(motore.errori(log, temp.path() + "/")
                    .messaggio.startsWith("L'importazione non è Avvenuta. Controllare il file <"));
    EXPECT_FALSE(log.chiudi());
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
}

// A value the host would refuse, or a format or vintage that is no number, is a blocking
// error of its line naming the file, the line, the field and the value: nothing is written, on
// either engine, and the other lines are checked all the same.
TEST_F(ImportDdtConsorzio, AValueTheHostWouldRefuseBlocksTheImportBeforeAnyPosting) {
    struct Caso {
        const char* descrizione;
        LineaProva linea;
        QString messaggio; // after the line's prefix
    };
    // Kept in a variable because the same text is needed again inside the expected message, which
    // quotes the value as read.
    const QString quaranta(40, u'9');
    // Each case starts from a valid line numbered 6 and spoils one field, so that the single
    // expected error can come only from that field. The parameter is a plain function pointer,
    // which means the lambdas passed in cannot capture anything.
    const auto con = [](void (*cambia)(LineaProva&)) {
        LineaProva l = conNumero("6");
        cambia(l);
        return l;
    };
    // The third case has a quantity of exactly 20 digits, which is itself accepted. Its fee row is
    // worth 99999999999999983616 * 1.5, about 1.5e+20 and so 21 digits, which is why the message
    // names the row's value and not the quantity. The seal row, at 0.32, would stay within the
    // limit.
    const QList<Caso> casi{
        {"quantity past the column's integer digits",
         con([](LineaProva& l) { l.quantita = QString(40, u'9'); }),
         "Il file <ddt.txt>, riga 3, campo Quantità: il valore <" + quaranta +
             "> non è ammesso (più di 20 cifre intere)."},
        {"a quantity of 21 digits with thousands marks",
         con([](LineaProva& l) { l.quantita = "100.000.000.000.000.000.000"; }),
         "Il file <ddt.txt>, riga 3, campo Quantità: il valore <100.000.000.000.000.000.000> "
         "non è ammesso (più di 20 cifre intere)."},
        {"a quantity whose fee row is worth more than its column takes",
         con([](LineaProva& l) { l.quantita = "99999999999999983616"; }),
         "Il file <ddt.txt>, riga 3, campo Valore della riga: il valore <1.5e+20> non è ammesso "
         "(più di 20 cifre intere)."},
        {"format that is no number", con([](LineaProva& l) { l.formato = "0,7x"; }),
         "Il file <ddt.txt>, riga 3, campo Formato: il valore <0,7x> non è ammesso (non è un "
         "numero)."},
        {"vintage that is no number", con([](LineaProva& l) { l.annata = "20X5"; }),
         "Il file <ddt.txt>, riga 3, campo Annata: il valore <20X5> non è ammesso (non è un "
         "numero)."},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        // All cases share one stato, so the count is set back by hand for each case to show its
        // own single error.
        stato.Num_Errori = 0;
        scriviFile({conNumero("5"), caso.linea, conNumero("7")});
        importa();
        EXPECT_TRUE(stato.erroriBloccanti);
        EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
        EXPECT_EQ(stato.Num_Errori, 1);
        // Only the line of the current case is expected, so each run has to start the log afresh.
        EXPECT_EQ(righeLog(), QStringList{"Riga n.    3:" + caso.messaggio});
        EXPECT_EQ(quante("MG_MOVMAGT"), 0);
        EXPECT_EQ(quante("MG_MOVMAGR"), 0);
        EXPECT_EQ(quante("VN_DOCUMENTO"), 0);
        EXPECT_EQ(quante("MG_ARTBASE"), 0);
    }
}

// A quantity of the widest the host takes posts with all its digits, on either engine.
TEST_F(ImportDdtConsorzio, TheWidestQuantityTheHostTakesPostsWhole) {
    // Twenty digits, the largest double below 10^20.
    const QString venti = QStringLiteral("99999999999999983616");
    // Doubles of this size are 16384 apart, so this is 10^20 - 16384 and survives the conversion
    // exactly.
    LineaProva linea = conNumero("6");
    linea.quantita = venti;
    // At the usual 1,5 the row would be worth 1.5e+20 and be refused; at 0,9 it is worth about
    // 9e+19, which has 20 digits.
    stato.Tx_Par_Tra[27] = "0,9"; // the fee row's value within its column too
    scriviFile({linea});
    importa();
    EXPECT_TRUE(righeLog().isEmpty()) << righeLog().join("\n").toStdString();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    // Its digits kept: not rounded up to 10^20.
    EXPECT_EQ(conta(azienda,
                    "SELECT COUNT(*) FROM MG_MOVMAGR WHERE Qta_Merce > ? AND Qta_Merce < ?",
                    {9.99e19, 1e20}),
              2);
}

TEST_F(ImportDdtConsorzio, UnknownCustomerAndMissingPaymentBlock) {
    LineaProva sconosciuto;
    sconosciuto.piva = "99999999999";
    LineaProva perCodiceFiscale = conNumero("7");
    // Without a VAT number the customer is found by the tax code, which the message shows by
    // naming 000123.
    perCodiceFiscale.piva = "";
    perCodiceFiscale.codiceFiscale = "RSSMRA";
    // The seeded customer loses its payment, so the second line fails on that and the first on its
    // unknown VAT number. Both are logged, which shows that the check goes on after a blocking
    // error.
    esegui(azienda, "UPDATE CO_CLIFOR SET Cod_Pag = NULL");
    scriviFile({sconosciuto, perCodiceFiscale});
    importa();
    EXPECT_TRUE(stato.erroriBloccanti);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    EXPECT_EQ(righeLog(),
              (QStringList{"Riga n.    2:il cliente con P.Iva <99999999999> associato al DDT n. "
                           "<5> del <05/03/2015> non è presente su q/.",
                           "Riga n.    3:il cliente <000123> associato al DDT n. <7> del "
                           "<05/03/2015> non ha il Codice Pagamento."}));
}

TEST_F(ImportDdtConsorzio, ALineWithoutNumberIsLoggedInEveryPassAndBlocksNothing) {
    LineaProva senza;
    senza.numero = "";
    QStringList testo{"intestazione", LineaProva().testo()};
    QString s = senza.testo();
    // Removes the slash too, so that the column holds just the year. The replacement touches no
    // other column, because the date 05/03/2015 is not followed by a slash.
    s.replace("2015/;", "2015;");
    testo.append(s);
    scriviTesto(testo);
    importa();
    EXPECT_EQ(stato.Num_Errori, 0);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    // The same line three times: once from the check and once from each of the two posting passes.
    // It is not counted as an error, and the good line before it still gives its two DDT.
    EXPECT_EQ(righeLog(), QStringList(3, "Riga n.    3:il DDT del <05/03/2015> Associato al "
                                         "cliente <> non ha il Numero."));
}

TEST_F(ImportDdtConsorzio, FollowingLinesOfOneNumberMakeOneDdtAndAReturningNumberAnother) {
    LineaProva seconda = conNumero("5");
    seconda.menzione = "RISERVA VIGNA";
    seconda.annata = "2010";
    // The first three lines follow each other and, with 0005 read as 5, form one DDT of three
    // articles. The 6 closes it, so the last 5 opens a new DDT, which meets the one just posted.
    // That leaves numbers 5 and 6 in both types, four DDT in all.
    scriviFile({conNumero("5"), seconda, conNumero("0005"), conNumero("6"), conNumero("5")});
    // DDT 000005 again: asked in both passes, Yes goes on.
    dialoghi.rispondi(true);
    dialoghi.rispondi(true);
    importa();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 4);
    EXPECT_EQ(righe("DC", "000005").size(), 3);
    EXPECT_EQ(righe("DC", "000005")[1],
              "FaBriV10-075|Contrassegni Adesivi Lt. 0,75 Brunello Montalcino Ris.Vigna |0.32|600");
    // Three fee articles, each followed by its note row; the second article is therefore at index
    // 2 and its note at index 3.
    EXPECT_EQ(righe("DQ", "000005").size(), 6);
    EXPECT_EQ(righe("DQ", "000005")[2],
              "A-BriV10-075|Quota approvaz. bt da lt 0,75 Brunello Montalcino Ris.Vigna |1.5|600");
    EXPECT_EQ(righe("DQ", "000005")[3], "|Nota quote|0|0");
    const QStringList domande = dialoghi.testi();
    ASSERT_EQ(domande.size(), 2);
    EXPECT_EQ(domande[0], "Il DDT n.<000005> del <05/03/2015> è già presente su q/ e quindi non "
                          "verrà importato.\n\rProsegui con la elaborazione del DDT successivo ?");
    EXPECT_EQ(domande[1], "Il DDT n.<000005Q> del <05/03/2015> è già presente su q/ e quindi non "
                          "verrà importato.\n\rProsegui con la elaborazione del DDT successivo ?");
    // Each one in the run log too.
    EXPECT_EQ(righeLog(), (QStringList{"Il DDT n. 5 del 05/03/2015 è stato scartato. Il DDT "
                                       "n.000005 è già presente su q/.",
                                       "Il DDT n. 5 del 05/03/2015 è stato scartato. Il DDT "
                                       "n.000005Q è già presente su q/."}));
    // Each discarded repeat counts as an error, one in the seal pass and one in the fee pass,
    // although neither blocks.
    EXPECT_EQ(stato.Num_Errori, 2);
    // Boxes 2 and 3: the highest fee DDT.
    EXPECT_EQ(stato.Tx_Par_Tra[3], "120");
}

TEST_F(ImportDdtConsorzio, ANoInTheSealPassStillRunsTheFeePass) {
    // A seal DDT 5 of the same year is already there, without rows. It is of type DC, so it stands
    // in the way of the seal pass only.
    esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, "
                    "num_anno, cod_gruppo_tipodoc, cod_dep_mov, Des_Num_Doc, cod_tipodoc) VALUES "
                    "(1, '01', 2015, 2015, 'BLV', '000', '000005', 'DC')");
    scriviFile({conNumero("5"), conNumero("8")});
    dialoghi.rispondi(false);
    importa();
    // The No ends the seal pass before number 8. The two DDT acquired are the fee ones of 5 and 8,
    // each with its article and its note.
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(righe("DC", "000008").size(), 0);
    EXPECT_EQ(righe("DQ", "000005").size(), 2);
    EXPECT_EQ(righe("DQ", "000008").size(), 2);
}

TEST_F(ImportDdtConsorzio, RossoGoesToTheSecondSeriesWithItsHeadingNoteFirst) {
    // Box 46 names the second series; once it is filled, the fee DDT of Rosso leaves series Q for
    // it.
    stato.Tx_Par_Tra[46] = "RS";
    LineaProva rosso = conNumero("9");
    rosso.vino = "ROSSO DI MONTALCINO";
    // CC gives the paper seal: the code starts with Fc in place of Fa, and the adhesive supplement
    // of box 0 is left out of the price.
    rosso.contrassegno = "CC";
    scriviFile({rosso});
    importa();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(righe("DC", "000009"),
              QStringList{"FcRoss15-075|Contrassegni Carta Lt. 0,75 Rosso di Montalcino "
                          "2015|0.25|600"});
    EXPECT_EQ(righe("DQ", "000009"),
              (QStringList{"|EMESSO DA WALMORIKA SRL|0|0",
                           "A-Ross15-075|Quota approvaz. bt da lt 0,75 Rosso di Montalcino "
                           "2015|0.9|600",
                           "|Nota quote|0|0"}));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_tipodoc = 'DQ' AND "
                             "sig_serie_doc = 'RS'"),
              1);
}

TEST_F(ImportDdtConsorzio, WithoutASecondSeriesRossoStaysInTheFeeSeriesWithoutHeadingNote) {
    LineaProva rosso = conNumero("9");
    rosso.vino = "ROSSO DI MONTALCINO";
    scriviFile({rosso});
    importa();
    // Box 48 is still filled from SetUp, yet its text does not appear: the heading note depends on
    // the second series and not on its own box.
    EXPECT_EQ(righe("DQ", "000009"),
              (QStringList{"A-Ross15-075|Quota approvaz. bt da lt 0,75 Rosso di Montalcino "
                           "2015|0.9|600",
                           "|Nota quote|0|0"}));
}

TEST_F(ImportDdtConsorzio, AnEmptyPriceListTakesTheCustomersAndTheCustomersVatCode) {
    // Only the list of the seal DDT is emptied; box 14, for the fee DDT, keeps L01. The customer's
    // VAT code 10 wins over the 22 of box 8.
    stato.Tx_Par_Tra[9] = "";
    esegui(azienda, "UPDATE CO_CLIFOR SET cod_listino = 'L07', Cod_Iva = '10'");
    scriviFile({LineaProva()});
    importa();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_tipodoc = 'DC' AND "
                             "cod_listino = 'L07'"),
              1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM PZ_PREZZIBASE WHERE Cod_Art = 'FaBrun15-075' "
                             "AND cod_listino = 'L07'"),
              1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE cod_art = 'FaBrun15-075' AND "
                             "cod_iva = '10'"),
              1);
}

TEST_F(ImportDdtConsorzio, AHeadNotWrittenIsDiscardedOnceAndNoEndsOnlyItsPass) {
    // In SQLite, RAISE(ABORT) undoes only the statement that fired the trigger and leaves the
    // transaction open. Whatever else the DDT had written goes away only if the import itself
    // rolls back.
    esegui(azienda, "CREATE TRIGGER rifiuta_testata BEFORE INSERT ON MG_MOVMAGT WHEN "
                    "NEW.cod_tipodoc = 'DC' AND NEW.Des_Num_Doc = '000005' BEGIN SELECT "
                    "RAISE(ABORT, 'rifiutata'); END");
    // Two lines belong to the refused DDT, yet one discard and one log line are expected: the
    // second line must not try the head again.
    scriviFile({conNumero("5"), conNumero("5"), conNumero("6")});
    dialoghi.rispondi(false);
    importa();
    // The seal pass ends at DDT 5; the fee pass imports 5 and 6.
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(stato.Num_Errori, 1);
    // The line carries no reason, unlike the one for a DDT already present.
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n. 5 del 05/03/2015 è stato scartato."});
    // Only the fee article: the refused seal DDT left no article behind.
    EXPECT_EQ(quante("MG_ARTICOLI"), 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTICOLI WHERE Cod_Art = 'A-Brun15-075'"), 1);
    EXPECT_EQ(righe("DC", "000006").size(), 0);
    // Two lines of the same wine give two fee articles with a note each. DDT 5 and 6 share the
    // article code, which is why a single article exists.
    EXPECT_EQ(righe("DQ", "000005").size(), 4);
    EXPECT_TRUE(dialoghi.testi().contains("Il DDT n.<000005> del <05/03/2015> verrà scartato.\n\r"
                                          "Prosegui con la elaborazione del DDT successivo ?"))
        << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ImportDdtConsorzio, LastTransferredBoxesFollowTheHighestFeeDdt) {
    // The higher number comes first on purpose: 118 must not overwrite 125. The starting value of
    // box 3 is 120, so 125 exceeds it and is taken over, written without leading zeros.
    scriviFile({conNumero("125"), conNumero("118")});
    importa();
    EXPECT_EQ(stato.Tx_Par_Tra[2], "05/03/2015");
    EXPECT_EQ(stato.Tx_Par_Tra[3], "125");
}

TEST_F(ImportDdtConsorzio, PeriodAndRangePassOverWithoutErrors) {
    // Number 30 lies within the range and fails on its date alone; number 50 has a good date and
    // fails on the range alone. Each filter is thus tested by itself, and only number 5 is posted,
    // once per type.
    LineaProva fuori = conNumero("30");
    fuori.data = "01/02/2015";
    scriviFile({conNumero("5"), fuori, conNumero("50")});
    // Dates are given as year, month and day without separators and numbers with six digits, the
    // form in which text order equals the order of the values.
    stato.selezione.dataIniziale = "20150301";
    stato.selezione.dataFinale = "20150331";
    stato.selezione.numeroIniziale = "000001";
    stato.selezione.numeroFinale = "000040";
    importa();
    EXPECT_EQ(stato.Num_Errori, 0);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    EXPECT_EQ(righe("DC", "000030").size(), 0);
    EXPECT_EQ(righe("DC", "000050").size(), 0);
}

TEST_F(ImportDdtConsorzio, ARefusedRowRollsTheWholeDdtBack) {
    // The database refuses the second line's seal row, after the first row was written.
    esegui(azienda,
           "CREATE TRIGGER rifiuta_riga BEFORE INSERT ON MG_MOVMAGR "
           "WHEN NEW.cod_art = 'FaBrun14-075' BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    LineaProva seconda = conNumero("5");
    // The vintage 2014 gives the article FaBrun14-075, the one the trigger refuses, while the
    // first line's FaBrun15-075 passes.
    seconda.annata = "2014";
    scriviFile({conNumero("5"), seconda, conNumero("6")});
    importa();
    // The seal DDT 5 is discarded whole; its fee DDT and both DDT 6 are posted.
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 3);
    EXPECT_EQ(stato.Num_Errori, 1);
    EXPECT_EQ(righe("DC", "000005").size(), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE cod_tipodoc = 'DC' AND "
                             "Des_Num_Doc = '000005'"),
              0);
    // The article created for DDT 5 went with the rollback and was created again for DDT 6; a
    // leftover in memory of its earlier creation would leave it missing here.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_ARTICOLI WHERE Cod_Art = 'FaBrun15-075'"), 1);
    const QStringList log = righeLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("Il DDT n. 5 del 05/03/2015 è stato scartato."))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("Errore nella Sub INSERT_MG_MOVMAGR")) << log[0].toStdString();
    // No question: only the writer's report.
    EXPECT_TRUE(dialoghi.testi().filter("Prosegui").isEmpty());
}

// A report shown: how it starts and part of its description.
struct RiportoConsorzio {
    // The texts are UTF-8 literals with accented letters, so the tests convert them with fromUtf8
    // before comparing.
    const char* inizio;
    const char* testo;
};

struct CasoRigaConsorzio {
    const char* caso;
    // Statement run before the import, which makes the database refuse one particular write.
    const char* trigger;
    std::vector<RiportoConsorzio> riporti;
    const char* log; // how the log's only line starts
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const CasoRigaConsorzio& caso, std::ostream* os) {
    *os << caso.caso;
}

// Inherits the whole seeded fixture, and SetUp runs again for every case.
struct FallimentiRigaConsorzio : ImportDdtConsorzio,
                                 testing::WithParamInterface<CasoRigaConsorzio> {};

// A row writer's failures are shown once, in order, after the DDT rolled back; a row written
// with a failure kept (its price not written) still refuses the commit.
TEST_P(FallimentiRigaConsorzio, AreShownOnceAfterTheRollback) {
    const CasoRigaConsorzio& caso = GetParam();
    esegui(azienda, caso.trigger);
    LineaProva seconda = conNumero("5");
    seconda.annata = "2014";
    scriviFile({conNumero("5"), seconda});
    // The seal DDT's rows while each message is on screen.
    QList<int> scritti;
    // The callback runs at each message and notes how many rows the seal DDT has at that moment. A
    // 0 each time shows that the rollback came before the message, so the user does not sit in
    // front of an open transaction.
    dialoghi.allaVoce([&] { scritti << righe("DC", "000005").size(); });
    importa();
    // Cleared because the callback holds a reference to the local list.
    dialoghi.allaVoce({});
    const QStringList mostrati = dialoghi.testi();
    ASSERT_EQ(mostrati.size(), qsizetype(caso.riporti.size()))
        << caso.caso << ": " << mostrati.join(" / ").toStdString();
    for (std::size_t i = 0; i < caso.riporti.size(); ++i) {
        const QString& testo = mostrati[qsizetype(i)];
        EXPECT_TRUE(testo.startsWith(QString::fromUtf8(caso.riporti[i].inizio)))
            << caso.caso << ": " << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString::fromUtf8(caso.riporti[i].testo)))
            << caso.caso << ": " << testo.toStdString();
    }
    // Compares the whole list, so there must be one reading for each message and each must be 0.
    EXPECT_EQ(scritti, QList<int>(mostrati.size(), 0)) << caso.caso;
    const QStringList log = righeLog();
    ASSERT_EQ(log.size(), 1) << caso.caso << ": " << log.join(" / ").toStdString();
    EXPECT_TRUE(log[0].startsWith(QString::fromUtf8(caso.log))) << log[0].toStdString();
    EXPECT_EQ(righe("DC", "000005").size(), 0) << caso.caso;
    // The trigger concerns a seal article only, so the fee DDT of the same number is posted with
    // two articles and two notes.
    EXPECT_EQ(righe("DQ", "000005").size(), 4) << caso.caso;
}

// The two cases differ in what follows the failure. A refused row gives one report, and its text
// goes into the log as well. A refused price gives its own report and then a second one, from
// Esamina_FILE, saying that the transaction was cancelled.
INSTANTIATE_TEST_SUITE_P(
    Casi, FallimentiRigaConsorzio,
    testing::Values(
        CasoRigaConsorzio{"a refused row",
                          "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR WHEN NEW.cod_art = "
                          "'FaBrun14-075' BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END",
                          {{"Errore nella Sub INSERT_MG_MOVMAGR :", "riga rifiutata"}},
                          "Il DDT n. 5 del 05/03/2015 è stato scartato.Errore nella Sub "
                          "INSERT_MG_MOVMAGR :"},
        CasoRigaConsorzio{"a price not written",
                          "CREATE TRIGGER rifiuta BEFORE INSERT ON PZ_PREZZIBASE WHEN NEW.Cod_Art "
                          "= 'FaBrun14-075' BEGIN SELECT RAISE(ABORT, 'prezzo rifiutato'); END",
                          {{"Si è verificato il seguente errore nella Sub INSERT_PZ_PREZZIBASE "
                            ":\n\r",
                            "prezzo rifiutato"},
                           {"Si è verificato il seguente errore nella Sub Esamina_FILE :\n\r0-La "
                            "transazione è stata annullata.",
                            ""}},
                          "Il DDT n. 5 del 05/03/2015 è stato scartato."}));

const char* const kErroreSubConsorzio = "Si è verificato il seguente errore nella Sub ";

struct CasoLetturaClienteConsorzio {
    const char* caso;
    const char* tabella; // dropped before the run
    // Chooses the database in which the table is dropped.
    bool comune;         // in the common archives
    const char* routine;
    const char* difetto; // the log line after the line's prefix, for the DDT n. 5
};

void PrintTo(const CasoLetturaClienteConsorzio& caso, std::ostream* os) {
    *os << caso.caso;
}

struct LettureClienteConsorzio : ImportDdtConsorzio,
                                 testing::WithParamInterface<CasoLetturaClienteConsorzio> {};

// A customer read that fails while the lines are checked is shown at once, for each line (a
// failed read is not kept), and the line logged as blocking: nothing is posted.
TEST_P(LettureClienteConsorzio, AreShownForEachLineAndBlockTheRun) {
    const CasoLetturaClienteConsorzio& caso = GetParam();
    // The table goes before the run, so the failure falls in the check and not in the posting.
    esegui(caso.comune ? comune : azienda, QString("DROP TABLE ") + caso.tabella);
    // Two lines of one customer: a result kept after the first failure would show one message
    // instead of two.
    scriviFile({conNumero("5"), conNumero("5")});
    importa();
    EXPECT_TRUE(stato.erroriBloccanti);
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    const QStringList mostrati = dialoghi.testi();
    ASSERT_EQ(mostrati.size(), 2) << caso.caso << ": " << mostrati.join(" / ").toStdString();
    for (const QString& testo : mostrati)
        EXPECT_TRUE(
            testo.startsWith(QString::fromUtf8(kErroreSubConsorzio) + caso.routine + " :\n\r"))
            << caso.caso << ": " << testo.toStdString();
    const QString difetto = QString::fromUtf8(caso.difetto);
    EXPECT_EQ(righeLog(), (QStringList{"Riga n.    2:" + difetto, "Riga n.    3:" + difetto}));
    EXPECT_EQ(quante("MG_MOVMAGT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Casi, LettureClienteConsorzio,
                         testing::Values(
                             CasoLetturaClienteConsorzio{
                                 "the party", "CA_ANAGRAFICHE", true, "Leggi_CA_ANAGRAFICHE_SU_Q",
                                 "il cliente con P.Iva <01234567890> associato al DDT n. <5> "
                                 "del <05/03/2015> non è stato letto su q/."},
                             CasoLetturaClienteConsorzio{
                                 "the payment", "CO_CLIFOR", false, "Leggi_CO_CLIFOR",
                                 "il cliente <000123> associato al DDT n. <5> del "
                                 "<05/03/2015> non ha il Codice Pagamento."}));

// The customer's VAT code, read while a DDT is posted, fails: shown after the rollback, after
// the failures of the writers before it, in each pass; the DDT is discarded.
TEST_F(ImportDdtConsorzio, AFailedVatCodeReadIsShownAfterTheRollbackInEachPass) {
    scriviFile({conNumero("5")});
    // The lines are checked, the customer and its payment kept: the table goes before posting.
    bool tolta = false;
    // The panel text that starts with " Esame DDT" is used as the signal that posting begins. The
    // flag is needed because the text can come again, and a second DROP TABLE would fail.
    const auto pannello = [&](const QString& testo) {
        if (!tolta && testo.startsWith(" Esame DDT")) {
            esegui(azienda, "DROP TABLE CO_CLIFOR");
            tolta = true;
        }
    };
    QList<int> scritti;
    dialoghi.allaVoce([&] { scritti << quante("MG_MOVMAGT"); });
    {
        // The run is made here and not through importa(), which passes no panel callback. The
        // inner block ends the log's life before it is read.
        FileLog log(temp.path(), "prova.log");
        Esamina_FILE(contesto(), stato, log, pannello);
        EXPECT_FALSE(log.chiudi());
    }
    dialoghi.allaVoce({});
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 0);
    // One discard in each pass. No answer is queued for this run, and the fee pass is reached all
    // the same.
    EXPECT_EQ(stato.Num_Errori, 2);
    EXPECT_EQ(righeLog(), (QStringList{"Il DDT n. 5 del 05/03/2015 è stato scartato. Errore "
                                       "nella lettura di CO_CLIFOR",
                                       "Il DDT n. 5 del 05/03/2015 è stato scartato. Errore "
                                       "nella lettura di CO_CLIFOR"}));
    // In each pass the three reads of the customer by the head's and the document's writers,
    // then the VAT code's: each once, all after the rollback.
    const QStringList mostrati = dialoghi.testi();
    // Two passes with four reads each: 2 * (3 + 1) = 8.
    ASSERT_EQ(mostrati.size(), 8) << mostrati.join(" / ").toStdString();
    for (const QString& testo : mostrati)
        EXPECT_TRUE(
            testo.startsWith(QString::fromUtf8(kErroreSubConsorzio) + "Leggi_CO_CLIFOR :\n\r"))
            << testo.toStdString();
    // No movement head exists at any of the messages, in the second pass as in the first.
    EXPECT_EQ(scritti, QList<int>(mostrati.size(), 0));
}

TEST_F(ImportDdtConsorzio, AZeroPriceRemarkIsLoggedAndTheDdtKept) {
    // The article has a base price of 0 in the list: the row is written with a remark.
    esegui(azienda, "INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um) "
                    "VALUES ('FaBrun15-075', 'x', 'N.')");
    // The article has to exist in full with its price, or the import would create it and give it
    // the 0.32 from the boxes.
    esegui(azienda, "INSERT INTO MG_ARTICOLI (Cod_Art, prg_art) VALUES ('FaBrun15-075', 1)");
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um) VALUES ('FaBrun15-075', 'N.')");
    esegui(azienda, "INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                    "Prz_Listino) VALUES ('FaBrun15-075', 'L01', '000', 1, 0)");
    scriviFile({conNumero("123")});
    importa();
    EXPECT_EQ(stato.Num_DDT_Acquisiti, 2);
    // The remark counts as an error although both DDT are acquired, so Num_Errori above 0 does not
    // by itself mean that something was discarded.
    EXPECT_EQ(stato.Num_Errori, 1);
    // The date appears here as 2015-03-05, not in the file's form as in the lines about discarded
    // DDT.
    EXPECT_EQ(righeLog(), QStringList{"Il DDT n. 123 del 2015-03-05 è stato caricato "
                                      "parzialmente.Attenzione Il Prezzo dell'articolo "
                                      "<FaBrun15-075> è uguale a 0"});
    EXPECT_EQ(righe("DC", "000123").size(), 1);
}

TEST_F(ImportDdtConsorzio, AMissingFileOrFolderIsToldAndNothingIsCreated) {
    stato.Tx_Par_Tra[5] = "manca.txt";
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "Titolo"));
    EXPECT_EQ(dialoghi.testi(), QStringList{"Il file " + cartellaFile.path() +
                                            "/manca.txtNon Esiste. Impossibile Proseguire"});
    // Opening a file for writing would create it, so the check must look without leaving anything
    // behind; the same holds for the folder below.
    EXPECT_FALSE(QFile::exists(cartellaFile.filePath("manca.txt")));
    // The file name is still the missing one, yet the message is about the folder: the path is
    // judged before the file.
    stato.Tx_Par_Tra[4] = cartellaFile.path() + "/nessuna/";
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "Titolo"));
    EXPECT_EQ(dialoghi.testi().last(), "Il percorso indicato <" + cartellaFile.path() +
                                           "/nessuna/> non è corretto o non esiste. Impossibile "
                                           "continuare.");
    EXPECT_FALSE(QDir(cartellaFile.filePath("nessuna")).exists());
}

TEST_F(ImportDdtConsorzio, ADeviceNotReadyAsksRetryAndCancelStops) {
    // The file does exist, so the refusal can come only from the probe.
    scriviFile({LineaProva()});
    int prove = 0;
    // Stands in for the access to the device and reports it as not ready at each call, while
    // counting the calls.
    const auto sonda = [&prove](const QString& p) -> std::optional<ErroreFile> {
        ++prove;
        ErroreFile e;
        e.tipo = ErroreFile::Tipo::NonPronto;
        e.percorso = p;
        return e;
    };
    // The first answer is Retry, which leads to a second probe; the second is Cancel, which ends
    // the check with false. Hence two probes and two messages.
    dialoghi.rispondiRiprova(true);
    dialoghi.rispondiRiprova(false);
    EXPECT_FALSE(Verifica_Esistenza_Files_Origine(stato, dialoghi, "Titolo", sonda));
    EXPECT_EQ(prove, 2);
    EXPECT_EQ(dialoghi.testi(), QStringList(2, "Inserire il disco nell' unità A"));
}

TEST_F(ImportDdtConsorzio, LogNames) {
    // The date goes into the name as it is given; with an empty one the name has no date part.
    EXPECT_EQ(nomeLogImportConsorzio("20241231"), "Imp_DTT_al_20241231.log");
    EXPECT_EQ(nomeLogImportConsorzio(""), "Imp_DDT.log");
}

} // namespace
