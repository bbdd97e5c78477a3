/*
 * Drives the excise register export step by step, standing in for the register scan, and compares
 * the files it leaves with rows spelled out in the tests. The fixture fills the host tables with a
 * DAA movement and its return, and shares one stato with the exporter for file names, counters and
 * totals. The order of calls matters: Verifica_Esistenza_Path_Archivi first, then for a movement
 * cambioGiorno, the first-row reads and question, rigaStampata and fineMovimento, with
 * fineScansione and fineEsecuzione closing the run. Besides the full run, the tests cover a
 * customer with no excise code and symbolic links standing where the files should be.
 */
#include "ContenutoFileDiProva.h"
#include "InterchangeDiProva.h"
#include "RegistroAcciseDiProva.h"
#include "excise/telematic/EsportazioneRegistroAccise.h"
#include "excise/telematic/FileInterchange.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/MovimentiDocumenti.h"
#include "platform/Cp1252.h"
#include "support/AmbienteHost.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <vector>

namespace {

// A W-DAA row from its table: each field (width, kind T blank-filled on the right or Z
// zero-filled on the left, value) joined by "|".
struct CampoWdaa {
    // A minimum, not a limit: the padding calls leave a longer value whole, so a value that is too
    // long shifts the row instead of being cut. Width 0 with an empty value gives an empty field
    // between two bars.
    int larghezza;
    // Only Z is tested for; any other letter pads like T.
    char tipo;
    QString valore;
};
// Pads each field to its width and joins them, so {8, 'Z', "125"} becomes 00000125 and {6, 'T',
// "00"} becomes 00 with four blanks after it.
QString rigaDaTabella(const std::vector<CampoWdaa>& campi) {
    QStringList testi;
    for (const CampoWdaa& c : campi)
        testi << (c.tipo == 'Z' ? c.valore.rightJustified(c.larghezza, u'0')
                                : c.valore.leftJustified(c.larghezza, u' '));
    // The bar goes between fields only, so the row neither starts nor ends with one unless its
    // first or last field is empty.
    return testi.join(u'|');
}

// The TE row of DAA 41: company 000001, consignee 000123, no footer, period from 01/03/2024.
QString rigaTeDaa41() {
    // Fields are counted from 0, as in the loops below and in the te.value() checks of the test.
    // This block gives fields 0 to 10.
    std::vector<CampoWdaa> campi{{2, 'T', "TE"},       {18, 'T', "IT00FIA00123Z"},
                                 {8, 'Z', "125"},      {20, 'T', "2024-125/DAA"},
                                 {8, 'T', "20240312"}, {1, 'T', "1"},
                                 {1, 'T', "4"},        {1, 'T', "D"},
                                 {2, 'Z', "2"},        {1, 'Z', "1"},
                                 {1, 'Z', "0"}};
    // The company's block of seven fields is expected twice in a row, filling 11 to 17 and 18 to
    // 24. The house number stands alone after the address that already ends with it: "Via Roma
    // 12", then "12".
    for (int volta = 0; volta < 2; ++volta)
        campi.insert(campi.end(), {{18, 'T', "IT00FIA00123Z"},
                                   {50, 'T', "CANTINA DI PROVA"},
                                   {50, 'T', "Via Roma 12"},
                                   {2, 'T', "12"},
                                   {5, 'T', "12051"},
                                   {50, 'T', "ALBA"},
                                   {2, 'T', "it"}});
    // Fields 25 to 44. The customer's name and address appear twice here, at 28 to 33 and again at
    // 37 to 42, with the excise code only before the first.
    campi.insert(campi.end(), {{1, 'T', ""},
                               {8, 'T', "IT057000"},
                               {18, 'T', "DE00123456789"},
                               {50, 'T', "WEINHAUS MUELLER GMBH"},
                               {50, 'T', "Hauptstrasse 5"},
                               {11, 'T', "5"},
                               {10, 'T', "55116"},
                               {50, 'T', "MAINZ"},
                               {2, 'T', "de"},
                               {2, 'T', ""},
                               {1, 'T', ""},
                               {18, 'T', ""},
                               {50, 'T', "WEINHAUS MUELLER GMBH"},
                               {50, 'T', "Hauptstrasse 5"},
                               {11, 'T', "5"},
                               {10, 'T', "55116"},
                               {50, 'T', "MAINZ"},
                               {2, 'T', "de"},
                               {1, 'T', ""},
                               {2, 'T', "3"}});
    // Seven fields of one blank each, which must stay distinct from the seven that follow: those
    // have no width and leave only their bars.
    for (int campo = 45; campo <= 51; ++campo)
        campi.push_back({1, 'T', ""});
    for (int campo = 52; campo <= 58; ++campo)
        campi.push_back({0, 'T', ""});
    // Fields 59 to 67. The quantity closes the block as 0000000004,5: 4.5 litres with a decimal
    // comma, zero-filled to twelve characters.
    campi.insert(campi.end(), {{8, 'T', "125"},
                               {8, 'T', "20240312"},
                               {1, 'Z', "1"},
                               {8, 'T', "20240312"},
                               {6, 'T', "00"},
                               {4, 'Z', "1"},
                               {17, 'T', "IT00FIA00123Z0001"},
                               {1, 'Z', "C"},
                               {12, 'T', "0000000004,5"}});
    for (int campo = 68; campo <= 78; ++campo)
        campi.push_back({1, 'T', ""});
    // Fields 79 and 80 end the row, 81 in all; the last is 17 blanks, so trailing spaces count in
    // the comparison.
    campi.insert(campi.end(), {{2, 'T', "de"}, {17, 'T', ""}});
    return rigaDaTabella(campi);
}

// DAA 41 of 12/03/2024 to a German customer and its return, movement 42 of 13/03/2024, as the
// return posting writes it.
class EsportazioneRegistroAcciseTest : public AmbienteHost {
protected:
    // Must stay declared before parametri, whose initialiser takes the path of this folder;
    // members are built in order of declaration.
    QTemporaryDir uscita;
    QStringList log;
    ParametriAccise parametri = parametriInterchangeDiProva(uscita.path() + u'/');
    StatoRegistroAccise stato = statoInterchangeDiProva();

    // The first printed row of a movement as the scan hands it: the reads, then the question.
    static int primaRiga(EsportazioneRegistroAccise& e, const TestaMovimentoAccise& testa) {
        // The reads fill parti and the question is asked on it, so the two calls cannot be
        // swapped. An empty return from the first means no error; the number returned by the
        // second is 0 to go on and 1 to stop.
        PartiMovimento parti;
        EXPECT_TRUE(e.primaRigaMovimento(testa, parti).empty());
        return e.codiceAccisaCliente(parti);
    }

    void SetUp() override {
        // The base set-up comes first, since the inserts below need the databases it prepares.
        AmbienteHost::SetUp();
        // The quotes are part of the text because %4 stands unquoted in the statement below.
        const QString arc =
            QStringLiteral("'") +
            datiArcDiProva("24ITA0000000000123456", "DRAFT0001", "1", "12/03/2024", "", "1") +
            QStringLiteral("'");
        // Both movements carry number 125, document date 12/03/2024 and the same ARC data; they
        // differ in movement date and in the code used at once as series, document type and
        // reason. The first arg() fills %1, then the three-argument one fills %2, %3 and %4 in a
        // single pass, so a percent sign inside a value would not be taken for a placeholder.
        for (const auto& [prg, data, causale] :
             {std::tuple{41, "2024-03-12", "DAA"}, std::tuple{42, "2024-03-13", "RIE"}})
            esegui(azienda,
                   QStringLiteral("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, "
                                  "sig_serie_doc, cod_clifor_c, cod_tipodoc, Dat_Doc, Cod_Caumag, "
                                  "cod_dep_mov, dat_movimento, des_campo_libero1) VALUES "
                                  "(%1, '125', '%2', '000123', '%2', '2024-03-12', '%2', '001', "
                                  "'%3', %4)")
                       .arg(prg)
                       .arg(QString::fromLatin1(causale), QString::fromLatin1(data), arc));
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero1) "
                        "VALUES ('DAA', 'Documento accompagnamento', '024')");
        // VINO075 leads to the W200 of the next insert through its nomenclature code 22042138; the
        // article row and the DD row both expect that pair. The 0.75 matches the formato given to
        // the printed rows.
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_nomen_comb, "
                        "des_campo_libero4) VALUES ('VINO075', 'ROSSO DA TAVOLA', 'BT', "
                        "'22042138', '0.75')");
        esegui(comune, "INSERT INTO CA_NOMEN_COMB (cod_nomen_comb, des_nomen_comb, "
                       "des_unimis_supp) VALUES ('22042138', 'Vini rossi', 'W200')");
        // The customer's country is stored as 004 and must come out as GERMANIA and DE, or de in
        // the TE row, so the code has to be looked up here.
        esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                       "('004', '1', 'GERMANIA', 'DE'), ('IT', '1', 'ITALIA', 'IT')");
        // The last column holds the customer's excise code. The company's is NULL, and its
        // IT00FIA00123Z does not come from this row.
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, "
                       "Cod_naz, cod_piva, ind_tipo_diciva, des_localita_res, cod_cap_res, "
                       "des_campo_libero2) VALUES ('000123', 'WEINHAUS MUELLER GMBH', "
                       "'Hauptstrasse 5', '004', 'DE123456789', 'E', 'MAINZ', '55116', "
                       "'DE00123456789'), ('000001', 'CANTINA DI PROVA', 'Via Roma 12', 'IT', "
                       "'01234567890', NULL, 'ALBA', '12051', NULL)");
        // Two rows are printed after row 44, so the return's C record is expected with number 46.
        stato.Ult_Riga = 44;
        // In cents, that is 1000.00: the starting guarantee for the balances in the F records.
        stato.Cauzione_Ult_Stampa = Importo::daCentesimi(100000);
    }

    QSqlRecord testa(int prg) {
        const auto r = rigaMG_MOVMAGT(contesto(), QString::number(prg));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. When the read fails the caller gets an empty record and the test is
        // already marked as failed.
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QSqlRecord());
    }

    // The register line of a printed row: its number and guarantee amounts.
    void rigaDelRegistro(double carico, double scarico) {
        const Importo c = Importo::daNumero(carico);
        const Importo s = Importo::daNumero(scarico);
        // The counters move before rigaStampata is called, so the exporter finds the row already
        // counted.
        ++stato.Pr_Righe;
        ++stato.PMovMag;
        stato.Totali_Operazione[0] = stato.Totali_Operazione[0] + c;
        stato.Totali_Operazione[1] = stato.Totali_Operazione[1] + s;
        // The third total takes the load only, and the full-run test clears it before each
        // movement; the first two are never cleared by the test itself.
        stato.Totali_Operazione[2] = stato.Totali_Operazione[2] + c;
        // A load lowers the guarantee and an unload restores it. From 1000.00 a load of 4.5 gives
        // 995.50, and the return's 4.5 brings it back to 1000.00, the balances expected in the two
        // F records.
        stato.Var_Cauzione = stato.Var_Cauzione + s - c;
    }
};

TEST_F(EsportazioneRegistroAcciseTest, DaaESuoRientroNeiQuattroFile) {
    // Type 0 prepares the Interchange file and its temporary one, type 1 the W-DAA files. Both
    // also set the names in stato that the exporter writes to and the test reads back.
    ASSERT_EQ(Verifica_Esistenza_Path_Archivi(0, kNomeFileInterchange, parametri, stato, dialoghi,
                                              kTitoloRegistroAccise),
              0);
    ASSERT_EQ(Verifica_Esistenza_Path_Archivi(1, kNomeFileInterchange, parametri, stato, dialoghi,
                                              kTitoloRegistroAccise),
              0);
    CacheLetture cache(contesto());
    EsportazioneRegistroAccise e(
        cache, parametri, stato, dialoghi,
        {kTitoloRegistroAccise, true, QStringLiteral("20240301"), QStringLiteral("QAZI_000001")},
        [&](const QString& riga) { log << riga; });
    RigaRegistroAccise riga41;
    riga41.dataMovimento = QDate(2024, 3, 12);
    riga41.codiceArticolo = QStringLiteral("VINO075");
    riga41.causale = QStringLiteral("DAA");
    riga41.statoStampato = QStringLiteral("000000000000000");
    // The amounts agree with one another: 6 pieces of 0.75 make 4.5 litres.
    riga41.quantitaMerce = 6;
    riga41.litri = 4.5;
    riga41.pezzi = 6;
    riga41.formato = 0.75;
    // The return copies the DAA's row, so article and quantities match, and only date, reason and
    // printed state change.
    RigaRegistroAccise riga42 = riga41;
    riga42.dataMovimento = QDate(2024, 3, 13);
    riga42.causale = QStringLiteral("RIE");
    riga42.statoStampato = QStringLiteral("000000100000000");

    // The day is announced before its first movement. The second call, with the 13th, is what
    // separates the two days, each of which must end in its own F record.
    e.cambioGiorno(riga41.dataMovimento);
    stato.Totali_Operazione[2] = Importo();
    ASSERT_EQ(primaRiga(e, testa(41)), 0);
    rigaDelRegistro(4.5, 0);
    e.rigaStampata(testa(41), riga41);
    e.fineMovimento();
    e.cambioGiorno(riga42.dataMovimento);
    stato.Totali_Operazione[2] = Importo();
    ASSERT_EQ(primaRiga(e, testa(42)), 0);
    // For the return the 4.5 litres go in as an unload, the opposite side from the DAA.
    rigaDelRegistro(0, 4.5);
    stato.Totali_Operazione[2] = Importo();
    e.rigaStampata(testa(42), riga42);
    e.fineMovimento();
    e.fineScansione();
    const auto progressivo = e.fineEsecuzione(kNomeFileInterchange, "1215", "010", true);

    QStringList campiR = campiC41();
    // The list starts at field 5 of the record, the earlier ones being in the fixed prefix; hence
    // field 10 sits at index 5. The return repeats the DAA's record but for its row number, fields
    // 28 to 30, left empty, and field 22.
    campiR[10 - 5] = "46";
    for (int campo : {28, 29, 30})
        campiR[campo - 5].clear();
    campiR[22 - 5] = "ROR";
    // The header ends with 00006, counting every record: header, A, two C and two F. The A record
    // counts 2 C, 2 F and 5 in all, leaving the header out. The second F shows 0.00 and 4.50, so a
    // day's totals do not carry over into the next.
    EXPECT_EQ(
        leggiFile(stato.Nome_File_Export[0]),
        righeCp1252({QStringLiteral("WXYZ") + QString(12, u' ') + kNomeFileInterchange +
                         QString(12, u' ') + QStringLiteral("057000    01234567890     010 00006"),
                     QStringLiteral("ALCOAVIT00FIA00123Z00000000A") +
                         conTab({"01234567890", "2", "0", "0", "2", "0", "0", "5"}),
                     kFissaC41 + conTab(campiC41()),
                     QStringLiteral("ALCOAVIT00FIA00123Z20240312F") +
                         conTab({"I", "C", "4.50", "0.00", "0.00", "0.00", "995.50", "", ""}),
                     QStringLiteral("ALCOAVIT00FIA00123Z20240313C") + conTab(campiR),
                     QStringLiteral("ALCOAVIT00FIA00123Z20240313F") +
                         conTab({"I", "C", "0.00", "4.50", "0.00", "0.00", "1000.00", "", ""})}));
    // Fatal on purpose: the value is dereferenced just below.
    ASSERT_TRUE(progressivo.has_value());
    EXPECT_EQ(progressivo->campo11, QStringLiteral("01"));

    // Both movements name customer 000123 and article VINO075, yet this file and the next expect a
    // single row: repeats within a run are not written again.
    EXPECT_EQ(
        leggiFile(stato.Nome_File_Export[1]),
        righeCp1252({QStringLiteral("000123|E|") +
                     QStringLiteral("WEINHAUS MUELLER GMBH").leftJustified(60) +
                     QStringLiteral("|DE123456789|") + QString(16, u' ') + u'|' +
                     QStringLiteral("DE00123456789").leftJustified(16) + u'|' +
                     QStringLiteral("Hauptstrasse 5").leftJustified(60) + QStringLiteral("| |") +
                     QStringLiteral("MAINZ").leftJustified(50) + QStringLiteral("|55116|") +
                     QStringLiteral("GERMANIA").leftJustified(20) + QStringLiteral("|DE |C")}));
    EXPECT_EQ(leggiFile(stato.Nome_File_Export[2]),
              righeCp1252({QStringLiteral("VINO075") + QString(13, u' ') + u'|' +
                           QStringLiteral("ROSSO DA TAVOLA").leftJustified(60) +
                           QStringLiteral("|W200||BT |22042138|")}));

    // The last row also ends with CR LF, which would leave an empty piece after the split;
    // skipping empty parts keeps the count to real rows.
    const QStringList daa = Cp1252::decode(leggiFile(stato.Nome_File_Export[3]))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One each of TE, DT, DD and IM, all for the DAA: the return adds nothing to this file. Fatal,
    // since the rows are then taken by index.
    ASSERT_EQ(daa.size(), 4);
    EXPECT_EQ(daa[0], rigaTeDaa41());
    // The row has just been compared whole; the single fields make a mismatch easier to place.
    // value() gives an empty string past the end, so a short row fails the checks without stopping
    // the run.
    const QStringList te = daa[0].split(u'|');
    EXPECT_EQ(te.value(0), QStringLiteral("TE"));
    EXPECT_EQ(te.value(2), QStringLiteral("00000125"));
    EXPECT_EQ(te.value(3), QStringLiteral("2024-125/DAA").leftJustified(20));
    EXPECT_EQ(te.value(12), QStringLiteral("CANTINA DI PROVA").leftJustified(50));
    EXPECT_EQ(te.value(14), QStringLiteral("12"));
    EXPECT_EQ(te.value(27), QStringLiteral("DE00123456789").leftJustified(18));
    EXPECT_EQ(te.value(33), QStringLiteral("de"));
    EXPECT_EQ(te.value(67), QStringLiteral("0000000004,5"));
    EXPECT_EQ(daa[1], QStringLiteral("DT|02|XXXXXX") + QString(29, u' ') + QStringLiteral("|||||"));
    EXPECT_EQ(daa[2], QStringLiteral("DD|W200|22042138|0000000004,5|0000000000000|0000000000000| "
                                     "|00000| | | | | | | ||    | | | | | |VINO075") +
                          QString(13, u' '));
    EXPECT_EQ(daa[3], QStringLiteral("IM|001|BX|000000000000001| | | "));
    // A complete run must raise no message and log nothing.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(EsportazioneRegistroAcciseTest, ClienteSenzaCodiceAccisaFermaSenzaRigheDelMovimento) {
    ASSERT_EQ(Verifica_Esistenza_Path_Archivi(1, kNomeFileInterchange, parametri, stato, dialoghi,
                                              kTitoloRegistroAccise),
              0);
    // Done before the cache is built, so no earlier read can still hold the code. Without a WHERE
    // it touches the company too, whose column was already NULL.
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET des_campo_libero2 = NULL");
    CacheLetture cache(contesto());
    EsportazioneRegistroAccise e(
        cache, parametri, stato, dialoghi,
        {kTitoloRegistroAccise, true, QStringLiteral("20240301"), QStringLiteral("QAZI_000001")},
        [&](const QString& riga) { log << riga; });
    // The reads still succeed; it is the question on the excise code that answers 1 and shows the
    // message.
    EXPECT_EQ(primaRiga(e, testa(41)), 1);
    // After a 1 the movement is dropped and then closed like any other. Closing it must not write
    // the rows gathered so far, so DAA.txt never comes into being.
    e.interrompiMovimento();
    e.fineMovimento();
    EXPECT_FALSE(QFile::exists(stato.Nome_File_Export[3]));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              QStringLiteral("Il Cliente <000123> non ha il codice Accisa. l'elaborazione verrà "
                             "interrotta."));
}

// Links planted in the shared folder under the names of the run's files, once the folders
// are ready: every write of the run is refused and reported, and the files the links point to
// are neither written nor read into the Interchange file.
TEST_F(EsportazioneRegistroAcciseTest, LinksPlantedUnderTheFilesAreRefused) {
    ASSERT_EQ(Verifica_Esistenza_Path_Archivi(0, kNomeFileInterchange, parametri, stato, dialoghi,
                                              kTitoloRegistroAccise),
              0);
    ASSERT_EQ(Verifica_Esistenza_Path_Archivi(1, kNomeFileInterchange, parametri, stato, dialoghi,
                                              kTitoloRegistroAccise),
              0);
    QTemporaryDir altrove;
    // Four exported files plus the temporary one; vittime keeps the same order, so index i pairs a
    // link with its target.
    const QStringList nomi{stato.Nome_File_Export[0], stato.Nome_File_Export[1],
                           stato.Nome_File_Export[2], stato.Nome_File_Export[3],
                           stato.Nome_File_Tmp};
    QStringList vittime;
    for (int i = 0; i < nomi.size(); ++i) {
        vittime << altrove.filePath(QStringLiteral("vittima%1.txt").arg(i));
        QFile vittima(vittime.last());
        ASSERT_TRUE(vittima.open(QIODevice::WriteOnly));
        vittima.write("dati di un altro\n");
        vittima.close();
        // Type 0 has already created the Interchange file, and link() fails on a name that exists.
        // The result is not checked because the other files may not be there.
        QFile::remove(nomi[i]);
        ASSERT_TRUE(QFile::link(vittime.last(), nomi[i]));
    }
    CacheLetture cache(contesto());
    EsportazioneRegistroAccise e(
        cache, parametri, stato, dialoghi,
        {kTitoloRegistroAccise, true, QStringLiteral("20240301"), QStringLiteral("QAZI_000001")},
        [&](const QString& riga) { log << riga; });
    RigaRegistroAccise riga41;
    riga41.dataMovimento = QDate(2024, 3, 12);
    riga41.codiceArticolo = QStringLiteral("VINO075");
    riga41.causale = QStringLiteral("DAA");
    riga41.statoStampato = QStringLiteral("000000000000000");
    riga41.quantitaMerce = 6;
    riga41.litri = 4.5;
    riga41.pezzi = 6;
    riga41.formato = 0.75;
    e.cambioGiorno(riga41.dataMovimento);
    ASSERT_EQ(primaRiga(e, testa(41)), 0);
    rigaDelRegistro(4.5, 0);
    e.rigaStampata(testa(41), riga41);
    e.fineMovimento();
    e.fineScansione();
    e.fineEsecuzione(kNomeFileInterchange, "1215", "010", false);

    // Unchanged content shows that nothing was written through the link; the link still being
    // there shows that it was not swapped for a regular file either.
    for (int i = 0; i < nomi.size(); ++i) {
        EXPECT_EQ(leggiFile(vittime[i]), "dati di un altro\n") << nomi[i].toStdString();
        EXPECT_TRUE(QFileInfo(nomi[i]).isSymLink()) << nomi[i].toStdString();
    }
    // Each refusal is the system's: too many levels of links.
    ASSERT_FALSE(dialoghi.voci().isEmpty());
    for (const auto& voce : dialoghi.voci()) {
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
        // The message carries the system error number followed by a dash; on Linux ELOOP is 40, so
        // the text must contain "40-".
        EXPECT_TRUE(voce.testo.contains(QStringLiteral("%1-").arg(ELOOP)))
            << voce.testo.toStdString();
    }
}

} // namespace
