/*
 * Runs the whole scan of the excise register on a test database and checks the printed rows, the
 * exported files and the marks left for the movements. The files must be named and cleared before
 * the scan, which SetUp and conInterchange() do; esegui() then prints through a recording printer
 * and returns the outcome. The scan itself does not write the marks: they come back in the
 * outcome, and a later call to scrivi() stores them. The test data has two movements, DAA 41 on 12
 * March and its return 42 on 13 March. Other tests change the data or the answers to the questions
 * around these two.
 */
#include "ContenutoFileDiProva.h"
#include "RegistroAcciseDiProva.h"
#include "excise/telematic/FileInterchange.h"
#include "platform/Cp1252.h"
#include "platform/Db.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The files are in code page 1252. Skipping empty parts drops the piece after the last CR LF, so
// the size of the list is the number of rows.
QStringList righeFile(const QString& percorso) {
    return Cp1252::decode(leggiFile(percorso)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class ScansioneRegistroAcciseTest : public RegistroAcciseDiProva {
protected:
    // Every run names its W-DAA files and clears them.
    void SetUp() override {
        // The base SetUp has to come first, since the next call uses the choices and parameters it
        // prepares. A fatal failure here keeps the test body from running.
        RegistroAcciseDiProva::SetUp();
        ASSERT_EQ(Verifica_Esistenza_Path_Archivi(1, scelta.nomeInterchange, parametri, stato,
                                                  a.dialoghi, scelta.titolo),
                  0);
    }
    void conInterchange() {
        // Set before the two calls, which read the choice and prepare the files again with the
        // Interchange file among them. Used before esegui(). Its ASSERT leaves this helper and not
        // the calling test.
        scelta.interchange = true;
        ASSERT_EQ(Verifica_Esistenza_Path_Archivi(0, scelta.nomeInterchange, parametri, stato,
                                                  a.dialoghi, scelta.titolo),
                  0);
        ASSERT_EQ(Verifica_Esistenza_Path_Archivi(1, scelta.nomeInterchange, parametri, stato,
                                                  a.dialoghi, scelta.titolo),
                  0);
    }
    // A null state comes out as an empty string. Without a row number the query suits movements
    // with one article row, like 41 and 42.
    QString flags(int prg) {
        return valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg})
            .toString();
    }
    // Returns the variant and not its text, so that a test can tell a null reference from an empty
    // one.
    QVariant riferimento(int prg) {
        return valore("SELECT des_campo_libero3 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg});
    }
};

TEST_F(ScansioneRegistroAcciseTest, ProvaConInterchangeStampaERegistraIFile) {
    conInterchange();
    StampaRegistrata stampa;
    const EsitoScansioneAccise esito = esegui(stampa);
    EXPECT_FALSE(esito.erroreDb);
    EXPECT_FALSE(esito.fermata);
    // Register rows 45 and 46 are the two movements, and each is followed by a separator.
    EXPECT_EQ(stampa.righe, QStringList({"S 100000", kRigaRegistro45, "-", kRigaRegistro46, "-"}));
    EXPECT_EQ(stato.UltimaData, QStringLiteral("20240313"));
    EXPECT_EQ(stato.Num_Opz, 2);
    EXPECT_EQ(stato.PMovMag, 2);
    // The 4.50 that goes out with 41 comes back with 42, so the variation over the run is zero.
    EXPECT_EQ(stato.Var_Cauzione, Importo());
    // Two records C and two records F. The header's last number, 00006, counts all six lines of
    // the file, the header included.
    EXPECT_EQ(stato.Num_Rec, 4);
    // A trial print leaves record "004" and every row as they are.
    EXPECT_FALSE(esito.progressivoInterchange.has_value());
    EXPECT_TRUE(esito.marche.vuote());

    const QStringList interchange = righeFile(stato.Nome_File_Export[0]);
    ASSERT_EQ(interchange.size(), 6);
    EXPECT_EQ(interchange[0], QStringLiteral("WXYZ") + QString(12, u' ') +
                                  QStringLiteral("WXYZ1215.C01") + QString(12, u' ') +
                                  QStringLiteral("057000    01234567890     010 00006"));
    EXPECT_EQ(interchange[2], kFissaC41 + conTab(campiC41()));
    // Record F closes a day. On the 12th 4.50 stands in the first amount and the last is 995.50;
    // on the 13th it stands in the second and the last is back to 1000.00.
    EXPECT_EQ(interchange[3],
              QStringLiteral("ALCOAVIT00FIA00123Z20240312F") +
                  conTab({"I", "C", "4.50", "0.00", "0.00", "0.00", "995.50", "", ""}));
    EXPECT_TRUE(interchange[4].startsWith(QStringLiteral("ALCOAVIT00FIA00123Z20240313CI\tP\t")))
        << interchange[4].toStdString();
    EXPECT_EQ(interchange[5],
              QStringLiteral("ALCOAVIT00FIA00123Z20240313F") +
                  conTab({"I", "C", "0.00", "4.50", "0.00", "0.00", "1000.00", "", ""}));
    // Nome_File_Export keeps the Interchange at 0, the parties at 1, the articles at 2 and the DAA
    // at 3. The four DAA rows are head, transport, detail and package of movement 41; the return
    // 42 adds none.
    const QStringList daa = righeFile(stato.Nome_File_Export[3]);
    ASSERT_EQ(daa.size(), 4);
    EXPECT_EQ(daa[0].split(u'|').value(67), QStringLiteral("0000000004,5"));
    EXPECT_EQ(righeFile(stato.Nome_File_Export[1]).size(), 1);
    EXPECT_EQ(righeFile(stato.Nome_File_Export[2]).size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'\n').toStdString();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(richiesteRientro.isEmpty());
    // The state in the database is read again to show that a trial run left it as it was.
    EXPECT_EQ(flags(41), QStringLiteral("000000000000000"));
}

TEST_F(ScansioneRegistroAcciseTest, DefinitivaRaccoglieLeMarcheCheLoStoreScrivePoi) {
    conInterchange();
    // Set before the run: the final print is what makes the scan return a progressive and the
    // marks.
    scelta.tipoStampa = TipoStampaAccise::Definitiva;
    StampaRegistrata stampa;
    const EsitoScansioneAccise esito = esegui(stampa);
    ASSERT_FALSE(esito.erroreDb);
    ASSERT_TRUE(esito.progressivoInterchange.has_value());
    // The two parts appear in the name WXYZ1215.C01 written in the header: 1215 before the dot and
    // 01 after the C.
    EXPECT_EQ(esito.progressivoInterchange->campo11, QStringLiteral("01"));
    EXPECT_EQ(esito.progressivoInterchange->campo12, QStringLiteral("1215"));
    // Nothing is written while the run prints.
    EXPECT_EQ(flags(41), QStringLiteral("000000000000000"));
    EXPECT_TRUE(riferimento(41).isNull());
    ASSERT_EQ(esito.marche.marche().size(), 2u);

    // Another window marks the return of DAA 41 meanwhile: its mark stays.
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000100000000' WHERE prg_movimento = "
             "41");
    // Both movements are marked inside one transaction, and the new values are checked after it is
    // confirmed.
    Transazione t(a.azienda);
    ASSERT_TRUE(esito.marche.scrivi(a.azienda).ok());
    ASSERT_TRUE(t.conferma().ok());
    // Both characters are set, so scrivi() changes its own character in the state it finds now.
    // Writing back the state read during the scan would have lost the other window's mark.
    EXPECT_EQ(flags(41), QStringLiteral("000001100000000"));
    // The reference ends with the register row, 45 for movement 41 and 46 for 42, which ties the
    // movement to its printed row.
    EXPECT_EQ(riferimento(41).toString(), QStringLiteral("2024PR123          45"));
    EXPECT_EQ(flags(42), QStringLiteral("000001100000000"));
    EXPECT_EQ(riferimento(42).toString(), QStringLiteral("2024PR123          46"));
}

TEST_F(ScansioneRegistroAcciseTest, PiedeDelDocumentoConIlVettore) {
    // The transport starts the day after the document's date, so field 62 of the head shows which
    // of the two dates is used: 20240313 is the transport's.
    a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, cod_vettore_1, dat_iniz_trasp, "
             "des_ora_iniz_trasp) VALUES (41, '000555', '2024-03-13', '08:15')");
    a.esegui("INSERT INTO CO_VETTORI (cod_vettore, sig_targa) VALUES ('000555', 'AB123CD')");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_piva) "
                          "VALUES ('000555', 'TRASPORTI ROSSI', 'IT', '09876543210')");
    conInterchange();
    StampaRegistrata stampa;
    ASSERT_FALSE(esegui(stampa).erroreDb);
    const QStringList daa = righeFile(stato.Nome_File_Export[3]);
    ASSERT_EQ(daa.size(), 4);
    const QStringList te = daa[0].split(u'|');
    EXPECT_EQ(te.value(52), QStringLiteral("09876543210").leftJustified(35));
    EXPECT_EQ(te.value(62), QStringLiteral("20240313"));
    EXPECT_EQ(te.value(63), QStringLiteral("081500"));
    // The plate comes from the carrier's own table and the nation from its registry entry, while
    // the VAT number in field 52 of the head comes from the registry too.
    EXPECT_EQ(daa[1], QStringLiteral("DT|02|") + QStringLiteral("AB123CD").leftJustified(35) +
                          QStringLiteral("|||||it"));
    const QStringList parti = righeFile(stato.Nome_File_Export[1]);
    // The carrier gets a row of its own in the parties file, after the customer and with role V at
    // the end.
    ASSERT_EQ(parti.size(), 2);
    EXPECT_TRUE(parti[1].startsWith(QStringLiteral("000555|")));
    EXPECT_TRUE(parti[1].endsWith(QStringLiteral("|V")));
}

TEST_F(ScansioneRegistroAcciseTest, UnaRigaPerParteEPerArticoloNellEsecuzione) {
    // 000555 carries DAA 41, then is the customer of nine more DAA of the same wine.
    a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, cod_vettore_1) VALUES (41, '000555')");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, "
                          "des_campo_libero2) VALUES ('000555', 'TRASPORTI ROSSI', '004', "
                          "'DE00555')");
    // Nine documents, 43 to 51. The loop skips 42, which is already the return movement.
    for (int prg = 43; prg <= 51; ++prg) {
        testata(prg, QStringLiteral("2024-03-12"), QStringLiteral("DAA"));
        a.esegui("UPDATE MG_MOVMAGT SET cod_clifor_c = '000555' WHERE prg_movimento = ?", {prg});
        riga(prg, 1, QStringLiteral("VINO075"), QStringLiteral("DAA"), QStringLiteral("2024-03-12"),
             QStringLiteral("000000000000000"));
    }
    conInterchange();
    StampaRegistrata stampa;
    ASSERT_FALSE(esegui(stampa).erroreDb);
    // Movements 41 and 42 plus the nine new ones.
    EXPECT_EQ(stampa.registro.size(), 11u);
    const QStringList parti = righeFile(stato.Nome_File_Export[1]);
    ASSERT_EQ(parti.size(), 2);
    EXPECT_TRUE(parti[0].startsWith(QStringLiteral("000123|")));
    EXPECT_TRUE(parti[1].startsWith(QStringLiteral("000555|")));
    // 000555 is met first as carrier and later as customer. It keeps the single row of its first
    // role, so the V stays.
    EXPECT_TRUE(parti[1].endsWith(QStringLiteral("|V")));
    EXPECT_EQ(righeFile(stato.Nome_File_Export[2]).size(), 1);
    // Ten DAA with four rows each. The movements repeat in full, while parties and articles are
    // written once for the whole run.
    EXPECT_EQ(righeFile(stato.Nome_File_Export[3]).size(), 40);
}

TEST_F(ScansioneRegistroAcciseTest, CodiceAccisaDellaDestinazioneDiversa) {
    // Without its own excise code the customer can borrow the one of the other destination set on
    // the document, but the user is asked first.
    a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET des_campo_libero2 = NULL WHERE cod_anagra = "
                          "'000123'");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, "
                          "des_campo_libero2) VALUES ('000777', 'DEPOSITO FISCALE', '004', "
                          "'DE00777')");
    a.esegui("UPDATE MG_MOVMAGT SET cod_anagra_div = '000777' WHERE prg_movimento = 41");
    scelta.stampaRiga2 = true;
    // The answer is queued before the run, because the question comes up during the scan.
    a.dialoghi.rispondi(true);
    StampaRegistrata stampa;
    const EsitoScansioneAccise esito = esegui(stampa);
    EXPECT_FALSE(esito.fermata);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              QStringLiteral("Il cliente <000123> sul Documento n.125/DAA del 12/03/2024 Tipo Doc "
                             "DAA non ha il Codice Accisa. Utilizzi il Codice Accisa del soggetto "
                             "indicato in Destinazione Diversa con Codice <000777> ?"));
    ASSERT_EQ(stampa.registro.size(), 2u);
    // The borrowed code stands in brackets before the customer's own VAT number, so the two values
    // of this field come from different parties.
    EXPECT_EQ(stampa.registro[0].riga2.split(u'|').value(3),
              QStringLiteral("(DE00777)      DE123456789").leftJustified(36));
    // The return movement's customer has no code either: without the Interchange, one log line.
    EXPECT_EQ(log, QStringList({"Attenzione!!, il cliente <000123> non ha un il codice Accisa. "
                                "Non sarà possibile generare il File ALCOAV."}));
}

TEST_F(ScansioneRegistroAcciseTest, DescrizioneDelMovimentoInEsame) {
    // The lambda runs at once, so that testa can be const. Returning false stops the scan after
    // the first movement, and the record is copied out because it is needed after the call.
    const QSqlRecord testa = [&] {
        QSqlRecord t;
        scorriMovimentiAccise(a.azienda, scelta.dal, scelta.al, [&](const MovimentoAccise& m) {
            t = m.testa;
            return false;
        });
        return t;
    }();
    RigaMovimentoAccise r;
    r.ind_tiporiga = QStringLiteral("A");
    r.Cod_Art = QStringLiteral("VINO075");
    r.Des_articolo_riga = QStringLiteral("Rosso");
    r.Cod_Caumag = QStringLiteral("DAA");
    r.dat_movimento = QDate(2024, 3, 12);
    r.des_campo_libero3 = QStringLiteral("2024PR123          31");
    // The last argument selects the text: 0 the article, 2 the document, 3 the full description of
    // the movement.
    EXPECT_EQ(Prepara_Riga_Movimento(cache, stato, testa, r, 0).valore,
              QStringLiteral("Articolo:<VINO075> - Rosso"));
    EXPECT_EQ(Prepara_Riga_Movimento(cache, stato, testa, r, 2).valore,
              QStringLiteral("Documento n.125/DAA del 12/03/2024 Tipo Doc DAA"));
    // The first line of the description depends on three things. Outside a reprint the record is
    // not printed; in a reprint a sixth character 1 with a note gives the old number, 31, taken
    // from the end of the reference; without a note a new number is given; a sixth character 2 is
    // not printed.
    const struct {
        int ristampa;
        const char* flags;
        const char* nota;
        const char* campo10;
    } casi[] = {
        {0, "000001000000000", "", "10 - Record non stampato sul registro"},
        {1, "000001000000000", "nota", "10 - Numero progressivo record: 31"},
        {1, "000001000000000", "", "10 - Attribuito nuovo num. riga: 47"},
        {1, "000002000000000", "", "10 - Record non stampato sul registro"},
    };
    // Two rows count as already printed. As they took 45 and 46, the new number in the third case
    // is 47.
    stato.PMovMag = 2;
    for (const auto& c : casi) {
        stato.RiStampa = c.ristampa;
        stato.Nota = QString::fromLatin1(c.nota);
        r.des_campo_libero6 = QString::fromLatin1(c.flags);
        EXPECT_EQ(Prepara_Riga_Movimento(cache, stato, testa, r, 3).valore,
                  QStringLiteral("***********MOVIMENTO IN ESAME***********: \n\r") +
                      QString::fromLatin1(c.campo10) +
                      QStringLiteral("\n\r03 - Data della Movimentaz.ne: 12/03/2024\n\r"
                                     "11 - Codice del prodotto          : 22042138 - VINO075\n\r"
                                     "22 - Tipo Documento                : EAD\n\r"
                                     "23 - Numero documento           : 24ITA0000000000123456\n\r"
                                     "24 - Data emissione/convalida : 12/03/2024\n\r"
                                     "34 - Numero Ident. del DRAFT  : DRAFT0001\n\r"))
            << c.campo10;
    }
}

TEST_F(ScansioneRegistroAcciseTest, TestataSenzaRigheNonFermaLaScansione) {
    // Two heads without rows on the day of 41, one with a lower and one with a higher number, so
    // an empty head is met both before and after it.
    testata(43, QStringLiteral("2024-03-12"), QStringLiteral("DAA"));
    testata(40, QStringLiteral("2024-03-12"), QStringLiteral("DAA"));
    StampaRegistrata stampa;
    const EsitoScansioneAccise esito = esegui(stampa);
    EXPECT_FALSE(esito.fermata);
    // The same rows as in a plain run: the empty heads print nothing and take no register number.
    EXPECT_EQ(stampa.righe, QStringList({"S 100000", kRigaRegistro45, "-", kRigaRegistro46, "-"}));
}

TEST_F(ScansioneRegistroAcciseTest, FlagsNulliDiventanoZeriAncheInProva) {
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = NULL WHERE prg_movimento = 41");
    StampaRegistrata stampa;
    const EsitoScansioneAccise esito = esegui(stampa);
    ASSERT_EQ(stampa.registro.size(), 2u);
    // A trial collects no marks but does return the null state to be reset, which is kept in a
    // separate list. Until scrivi() is called the database still has the null.
    EXPECT_TRUE(esito.marche.marche().empty());
    ASSERT_EQ(esito.marche.azzeramenti().size(), 1u);
    EXPECT_TRUE(
        valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = 41").isNull());
    ASSERT_TRUE(esito.marche.scrivi(a.azienda).ok());
    EXPECT_EQ(flags(41), QStringLiteral("000000000000000"));
    // The reset concerns the null row alone; the state of the return movement is unchanged.
    EXPECT_EQ(flags(42), QStringLiteral("000000100000000"));
}

TEST_F(ScansioneRegistroAcciseTest, AnnullaSulSecondoMovimentoChiudeQuantoStampato) {
    conInterchange();
    scelta.aScelta = true;
    // One answer for each movement, in the order of the scan: 41 is included, and the run is
    // cancelled when 42 is proposed.
    a.dialoghi.rispondi(Dialoghi::Risposta::Si);
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    StampaRegistrata stampa;
    const EsitoScansioneAccise esito = esegui(stampa);
    // A cancelled run is reported as stopped and not as a database error, so what was already
    // printed is closed in the regular way.
    EXPECT_TRUE(esito.fermata);
    EXPECT_FALSE(esito.erroreDb);
    EXPECT_EQ(stampa.righe, QStringList({"S 100000", kRigaRegistro45, "-"}));
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, QStringLiteral("Selezione movimenti da trattare"));
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        QStringLiteral("***********MOVIMENTO IN ESAME***********: ")));
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.endsWith(
        QStringLiteral(" Vuoi includerlo nella Elaborazione? ")));
    // The Interchange file holds what was printed: record C of 41/1 and the day's record F.
    const QStringList interchange = righeFile(stato.Nome_File_Export[0]);
    ASSERT_EQ(interchange.size(), 4);
    // The header is filled in with the lines really written, 4 here and not the 6 of a complete
    // run.
    EXPECT_TRUE(interchange[0].endsWith(QStringLiteral("00004")));
    EXPECT_EQ(righeFile(stato.Nome_File_Export[3]).size(), 4);
}

TEST_F(ScansioneRegistroAcciseTest, ErroreDatabaseNonScriveNulla) {
    conInterchange();
    // The files are already named and cleared at this point, so the error meets a prepared run.
    a.esegui("DROP TABLE MG_MOVMAGR");
    StampaRegistrata stampa;
    const EsitoScansioneAccise esito = esegui(stampa);
    EXPECT_TRUE(esito.erroreDb);
    EXPECT_TRUE(stampa.righe.isEmpty());
    // The Interchange file stays empty: on a database error not even the header is written.
    EXPECT_EQ(QFileInfo(stato.Nome_File_Export[0]).size(), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains(QStringLiteral("Esamina_MG_MOVMAGT")));
}

TEST_F(ScansioneRegistroAcciseTest, MovimentiPerDataENumeroConLUltimoGiornoIntero) {
    testata(47, QStringLiteral("2024-03-12"), QStringLiteral("DAA"));
    // Row 2 is inserted before row 1, so the order of insertion cannot give the expected "12".
    riga(47, 2, QStringLiteral("VINO075"), QStringLiteral("DAA"), QStringLiteral("2024-03-12"),
         QStringLiteral("000000000000000"));
    riga(47, 1, QStringLiteral("VINO075"), QStringLiteral("DAA"), QStringLiteral("2024-03-12"),
         QStringLiteral("000000000000000"));
    // The last day counts up to its end: 23:59 on the 13th is inside, the 14th is outside, and so
    // is 23:59 on the 11th, before the first day.
    testata(39, QStringLiteral("2024-03-13 23:59:00"), QStringLiteral("DAA"));
    testata(38, QStringLiteral("2024-03-14"), QStringLiteral("DAA"));
    testata(37, QStringLiteral("2024-03-11 23:59:00"), QStringLiteral("DAA"));
    QStringList letti;
    // The callback is called once for a movement, with its head and its rows together; returning
    // true goes on to the next one.
    const DbError e =
        scorriMovimentiAccise(a.azienda, scelta.dal, scelta.al, [&](const MovimentoAccise& m) {
            QString voce = m.testa.value(QStringLiteral("prg_movimento")).toString() + u':';
            for (const RigaMovimentoAccise& r : m.righe)
                voce += QString::number(r.num_riga);
            letti << voce;
            return true;
        });
    ASSERT_TRUE(e.ok()) << e.descrizione.toStdString();
    // The date comes before the number, so 39 is last although its number is the lowest. "47:12"
    // means rows 1 and 2, and "39:" is a head handed over with no rows.
    EXPECT_EQ(letti, QStringList({"41:1", "47:12", "42:1", "39:"}));
}

} // namespace
