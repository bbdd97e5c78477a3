/*
 * Runs the SYKOT export without its window and compares the files, dialogs, counters and stored
 * fields with exact expectations. A test first puts customers, document heads and rows in the
 * database and queues the dialog answers, then takes selezione(), which reads the stored
 * parameters, and passes it to esegui(). The records are first built in the work files ANACL.txt
 * and DOCUM.txt and then go between the frame records of the export file. The number in field 10
 * moves on only when a send completes. The last group of tests makes a run fail at different
 * points and checks that the customers' titles, the number and the export file still agree, and
 * that a second run sends everything.
 */
#include "AmbienteSykot.h"
#include "exchange/NomeFileRifiutato.h"

#include "core/Dispositivo.h"
#include "core/RecordTelematico.h"
#include "core/StatoStampa.h"
#include "platform/StampanteRegistrata.h"
#include "support/CelleCartella.h"
#include "support/SqlServerDiProva.h"

namespace Sykot {
namespace {

// Fixed widths, 84 characters: D1, CONC1 in 10, 000123, the date in 8, the number 125B in 10, 01,
// 11, the customer in 6, SYK77 in 10, then cents: gross 2000 in 10 digits, discount 200 and tax
// 396 in 8 each, and 05. Tests reading mid(26, 10) get the document number, and mid(56, 10) the
// gross.
const QString kD1Dorato = QStringLiteral("D1CONC1     00012320160314125B      0111000001SYK77     "
                                         "0000002000000002000000039605");
// The same 36 characters as the D1 follow the type; then the article 00123 in 5, the quantity 2 in
// 6 and the gross 2000 cents in 8. FP stands before the discount of 200 cents and is left blank on
// a row without one. The record is 111 characters long.
const QString kD2Dorato =
    QStringLiteral("D2CONC1     00012320160314125B      010012300000200002000    FP00000200  "
                   "00000000  00000000  00000000  00000000");

class EsportazioneSykot : public AmbienteSykot {};

TEST_F(EsportazioneSykot, FileDoratoBytePerByte) {
    documentoDorato();
    SelezioneSykot s = selezione();
    s.dispositivo = 3;
    s.separatore = u'|';
    const QString listato = cartella.filePath(QStringLiteral("listato.txt"));
    a.dialoghi.scegliFile(listato);
    const EsitoSykot e = esegui(s);
    EXPECT_EQ(e.fine, FineSykot::Completata);
    // Compared as bytes, so that the CR LF after each record, the last included, is part of the
    // check.
    const QByteArray atteso = QByteArray("A012342016008201604010905\r\nC0\r\nC9000000\r\nD0\r\n") +
                              kD1Dorato.toLatin1() + "\r\n" + kD2Dorato.toLatin1() + "\r\n" +
                              "D90000010000010000002000000000020000000000000000000000\r\nZ9\r\n";
    EXPECT_EQ(contenuto(esportazione()), atteso);
    EXPECT_EQ(righe(lavoro("DOCUM.txt")), (QStringList{kD1Dorato, kD2Dorato}));
    EXPECT_FALSE(QFile::exists(lavoro("ANACL.txt")));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata.") + consegnato()});
    // A completed send stores its own number and the creation date; the other parameters, such as
    // field 9, stay as they were.
    EXPECT_EQ(campo(10), QStringLiteral("008"));
    EXPECT_EQ(campo(11), QStringLiteral("01/04/2016"));
    EXPECT_EQ(campo(9), QStringLiteral("CONC1"));
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, QStringLiteral("SYKOT20160331.txt"));
    const QStringList l = righe(listato);
    const QString riga5 = QStringLiteral("--|--------|----------|-----------|---------|---------|");
    EXPECT_EQ(
        l, (QStringList{
               riga5, QStringLiteral("Tp|Dat.Doc.|Num.Doc.  |Lordo Doc. |Sco.Doc. |Iva Doc. |"),
               QStringLiteral("  |Cod.Art.|Quantità  |Lordo Riga |Sco.Riga |         |"), riga5,
               QStringLiteral("D1|20160314|125B      |      20,00|     2,00|     3,96|"),
               QStringLiteral("  |123     |         2|      20,00|     2,00|         |"), riga5,
               QStringLiteral("D9|Totale  |          |      20,00|     2,00|         |"), riga5}));
    // Columns of 2, 8, 10, 11, 9 and 9 characters make 49, and a separator after each of the six
    // makes 55.
    EXPECT_EQ(l[4].size(), 55);
}

TEST_F(EsportazioneSykot, DueDocumentiDiDueETreRighe) {
    testata(1, "2016-03-02", "10", QVariant(), "2016-03-02");
    riga(1, 1, "ART1", 1, 10, 10);
    riga(1, 2, "ART2", 1, 5, 5);
    testata(2, "2016-03-03", "11", QVariant(), "2016-03-03");
    for (int n = 1; n <= 3; ++n)
        riga(2, n, "ART1", 1, 1, 1);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(tipi(esportazione()), (QStringList{"A0", "C0", "C9", "D0", "D1", "D2", "D2", "D1",
                                                 "D2", "D2", "D2", "D9", "Z9"}));
    const QStringList r = righe(esportazione());
    EXPECT_EQ(r[2], QStringLiteral("C9000000"));
    // D9 is record 11 here. It counts 2 documents and 5 rows, then gives the gross: 10 + 5 from
    // the first and three times 1 from the second, 18,00, written 0000001800.
    EXPECT_EQ(r[11].mid(2, 12), QStringLiteral("000002000005"));
    EXPECT_EQ(r[11].mid(14, 10), QStringLiteral("0000001800"));
    // Still 1 after two documents: this value is not their number, which is in contaRecord[1].
    EXPECT_EQ(e.documentiElaborati, 1);
}

TEST_F(EsportazioneSykot, PeriodoSenzaDocumenti) {
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.fine, FineSykot::NessunDocumento);
    // The frame is written even with nothing to send: D9 is followed by 52 zeros, the widths 6, 6,
    // 10, 10 and 20 of its totals. Field 10 stays 007, so the same number serves the next run.
    EXPECT_EQ(righe(esportazione()), (QStringList{"A012342016008201604010905", "C0", "C9000000",
                                                  "D0", "D9" + QString(52, u'0'), "Z9"}));
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{"Non Ci Sono documenti da trattare per il periodo selezionato" + consegnato()});
    EXPECT_EQ(campo(10), QStringLiteral("007"));
    EXPECT_EQ(campo(11), QStringLiteral("<Null>"));
}

TEST_F(EsportazioneSykot, SoloAnagraficheDiTreClienti) {
    cliente("000002", "SYK78", QVariant(), "R30");
    cliente("000003", "SYK79", "C2", "R30");
    // A supplier with a customer record type: ind_clifor 'F' keeps it out, and the count stays at
    // three.
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_titolo) VALUES "
             "('000009', 'F', 'C1')");
    a.dialoghi.rispondi(false);
    SelezioneSykot s = selezione();
    s.soloAnagrafiche = true;
    // The type chosen goes on every customer's record, whether the stored title is null, as for
    // 000002, or C2, as for 000003.
    s.tipoRecord = QStringLiteral("C8");
    const EsitoSykot e = esegui(s);
    EXPECT_EQ(e.fine, FineSykot::Completata);
    EXPECT_EQ(tipi(esportazione()),
              (QStringList{"A0", "C0", "C8", "C8", "C8", "C9", "D0", "D9", "Z9"}));
    const QStringList r = righe(esportazione());
    EXPECT_EQ(r[5], QStringLiteral("C9000003"));
    EXPECT_EQ(r[7], QStringLiteral("D9") + QString(52, u'0'));
    // The customer's code starts at 22, after the type (2), the date (8), 11 and CONC1 padded to
    // 10.
    EXPECT_EQ(r[2].mid(22, 6), QStringLiteral("000001"));
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{"Elaborazione Terminata." + consegnato(),
                           "Vuoi azzerare il campo <Tipo Inserimento> sulle Schede Anagrafiche dei "
                           "CLienti ?"}));
    // Enter does not clear every customer's value.
    EXPECT_EQ(a.dialoghi.voci().last().predefinita, Dialoghi::Risposta::No);
    EXPECT_EQ(campo(10), QStringLiteral("008"));
    EXPECT_EQ(campo(11), QStringLiteral("01/04/2016"));
    const auto date = a.archivi().righe(
        QStringLiteral("SELECT dat_ult_modif FROM CA_ANAGRAFICHE ORDER BY cod_anagra"));
    ASSERT_EQ(date.valore.size(), 3);
    // Each customer written gets the creation date of the send as its date of last change, even
    // when the titles are kept.
    for (const QSqlRecord& d : date.valore)
        EXPECT_EQ(Db::data(d.value(0)), QDate(2016, 4, 1));
}

TEST_F(EsportazioneSykot, SiAllAzzeramentoTogliSoloIClientiScritti) {
    cliente("000002", "SYK78", "C2", "R30");
    cliente("000003", "SYK79", "C3", "R30");
    // The same code as customer 000001 but a supplier: clearing must match the indicator as well
    // as the code.
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_titolo) VALUES "
             "('000001', 'F', 'C1')");
    testata(1, "2016-03-02", "10", QVariant(), "2016-03-02", "000002");
    riga(1, 1, "ART1", 1, 10, 10);
    a.dialoghi.rispondi(true);
    esegui(selezione());
    const auto titoli =
        a.azienda.righe(QStringLiteral("SELECT cod_clifor, ind_clifor, cod_titolo FROM CO_CLIFOR "
                                       "ORDER BY cod_clifor, ind_clifor"));
    QStringList t;
    for (const QSqlRecord& r : titoli.valore)
        t << Db::testo(r.value(0)) + Db::testo(r.value(1)) + Db::testo(r.value(2));
    // Code, indicator and title run together. Only 000002 has a document, so only its title is
    // gone; 000003 keeps C3 and the supplier keeps C1.
    EXPECT_EQ(t, (QStringList{"000001C", "000001FC1", "000002C", "000003CC3"}));
}

TEST_F(EsportazioneSykot, ClienteConTreDocumentiETitoloC2) {
    a.esegui("UPDATE CO_CLIFOR SET cod_titolo = 'C2' WHERE cod_clifor = '000001'");
    // In a run over documents the customer's record is written once for each document, so one
    // customer gives three C2 records, and C9 and contaRecord[0] count records, not customers.
    for (int prg = 1; prg <= 3; ++prg) {
        testata(prg, "2016-03-0" + QString::number(prg), QString::number(prg), QVariant(),
                "2016-03-01");
        riga(prg, 1, "ART1", 1, 10, 10);
    }
    a.dialoghi.rispondi(false);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(tipi(esportazione()), (QStringList{"A0", "C0", "C2", "C2", "C2", "C9", "D0", "D1",
                                                 "D2", "D1", "D2", "D1", "D2", "D9", "Z9"}));
    EXPECT_EQ(righe(esportazione())[5], QStringLiteral("C9000003"));
    EXPECT_EQ(e.contatori.contaRecord[0], 3);
}

TEST_F(EsportazioneSykot, TitoloNonDiClienteNonScriveNulla) {
    // C4 is not one of the customers' types: the document goes out without a customer record, the
    // customers' work file is not made and the question about clearing does not come.
    a.esegui("UPDATE CO_CLIFOR SET cod_titolo = 'C4' WHERE cod_clifor = '000001'");
    documentoDorato();
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(tipi(esportazione()), (QStringList{"A0", "C0", "C9", "D0", "D1", "D2", "D9", "Z9"}));
    EXPECT_EQ(righe(esportazione())[2], QStringLiteral("C9000000"));
    EXPECT_FALSE(QFile::exists(lavoro("ANACL.txt")));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata.") + consegnato()});
}

TEST_F(EsportazioneSykot, RigheTutteEscluseNonScrivonoIlDocumento) {
    // Field 12 limits the rows to one goods group, which is what excludes row 3. A document left
    // with no row must not be written at all, so the run ends as if the period were empty.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_12 = 'AB' WHERE cod_rec = '016'");
    testata(1, "2016-03-02", "1", QVariant(), "2016-03-02");
    riga(1, 1, "ART1", -1, 10, -10);          // negative quantity
    riga(1, 2, "ART1", 1, 10, 10, "22", "D"); // not an article row
    riga(1, 3, "ART2", 1, 10, 10);            // another goods group
    riga(1, 4, "ARTX", 1, 10, 10);            // an article that is not there
    testata(2, "2016-03-02", "2", QVariant(), "2016-03-02");
    riga(2, 1, "ART1", 3, 0, 0); // price 0
    // Moved in February, dated in March: not read.
    testata(3, "2016-02-29", "3", QVariant(), "2016-03-10");
    riga(3, 1, "ART1", 1, 10, 10);
    // The mirror case: dated inside the period but moved the day after it. The period is compared
    // with the date of the movement, not with that of the document.
    testata(4, "2016-04-01", "4", QVariant(), "2016-03-31");
    riga(4, 1, "ART1", 1, 10, 10);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.fine, FineSykot::NessunDocumento);
    EXPECT_EQ(tipi(esportazione()), (QStringList{"A0", "C0", "C9", "D0", "D9", "Z9"}));
    EXPECT_EQ(e.contatori.contaRecord, (std::array<qint64, 3>{0, 0, 0}));
}

TEST_F(EsportazioneSykot, PrimoEUltimoGiornoDelPeriodoCompresi) {
    // One document on each edge of March; both must be counted, so the two limits belong to the
    // period.
    testata(1, "2016-03-01", "1", QVariant(), "2016-03-01");
    riga(1, 1, "ART1", 1, 10, 10);
    testata(2, "2016-03-31", "2", QVariant(), "2016-03-31");
    riga(2, 1, "ART1", 1, 10, 10);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.contatori.contaRecord[1], 2);
}

TEST_F(EsportazioneSykot, SessantaRigheInUnDocumento) {
    testata(1, "2016-03-02", "1", QVariant(), "2016-03-02");
    for (int n = 1; n <= 60; ++n)
        riga(1, n, "ART1", 1, 1, 1);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.contatori.contaRecord[1], 1);
    EXPECT_EQ(e.contatori.contaRecord[2], 60);
    const QStringList r = righe(esportazione());
    // Four records before the document, its D1, 60 rows, D9 and Z9 make 67, which puts D9 at 65.
    // Sixty rows of 1,00 total 6000 cents.
    ASSERT_EQ(r.size(), 67);
    EXPECT_EQ(r[4].mid(56, 10), QStringLiteral("0000006000"));
    EXPECT_EQ(r[65].mid(2, 12), QStringLiteral("000001000060"));
}

TEST_F(EsportazioneSykot, IntervalloDiNumeriComeNumeri) {
    int prg = 0;
    for (const char* numero : {"3", "20", "21", "100"}) {
        ++prg;
        testata(prg, "2016-03-02", numero, QVariant(), "2016-03-02");
        riga(prg, 1, "ART1", 1, 10, 10);
    }
    for (const char* numero : {"1", "2", "12"}) {
        ++prg;
        testata(prg, "2016-03-03", numero, "A", "2016-03-03");
        riga(prg, 1, "ART1", 1, 10, 10);
    }
    const auto numeri = [this](const IntervalloDocumenti& i) {
        SelezioneSykot s = selezione();
        s.intervallo = i;
        a.dialoghi.svuota();
        esegui(s);
        QStringList n;
        for (const QString& r : righe(lavoro("DOCUM.txt")))
            if (r.startsWith(QLatin1String("D1")))
                n << r.mid(26, 10).trimmed();
        a.dialoghi.rispondi(true); // the overwrite question of the next run
        return n;
    };
    // Compared as text, 3 would fall after 20 and be lost, and 100 would come in between 1 and 20.
    // Numbers with the suffix A belong to another series and stay out of a range with no suffix.
    EXPECT_EQ(numeri({"", "1", "", "20"}), (QStringList{"3", "20"}));
    // The same for a series with a suffix: 12A, which as text lies between 1 and 2, must not
    // appear.
    EXPECT_EQ(numeri({"A", "1", "A", "2"}), (QStringList{"1A", "2A"}));
}

TEST_F(EsportazioneSykot, ProgressivoConPrefissoCorto) {
    // The prefix is one letter shorter, so the extension starts earlier in the file name, and the
    // stored number has no leading zeros. The header must carry 008 at position 10 all the same.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_07 = 'EXP', campo_10 = '7' WHERE cod_rec = '016'");
    documentoDorato();
    esegui(selezione());
    const QStringList r = righe(esportazione(QStringLiteral("EXP1234.008")));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r[0].mid(10, 3), QStringLiteral("008"));
    EXPECT_EQ(campo(10), QStringLiteral("008"));
}

TEST_F(EsportazioneSykot, ClassificazioneMancanteChiedeQuattroVolte) {
    // This customer has no SYKOT code of its own at first; the link added next supplies SYK78, so
    // the questions that remain concern the classifications.
    cliente("000002", "", QVariant(), "R30");
    collega("X", "000002", "SYK78");
    for (int i = 0; i < 4; ++i)
        a.dialoghi.rispondi(true);
    // Four yeses for the missing classifications, then a no for the clearing of the titles. With
    // the closing message that makes the six dialogs expected below.
    a.dialoghi.rispondi(false);
    SelezioneSykot s = selezione();
    s.soloAnagrafiche = true;
    s.tipoRecord = QStringLiteral("C8");
    esegui(s);
    const QString domanda =
        QStringLiteral("Non esiste il record <000002> nella tabella di raccordo con "
                       "<Classificazione cliente>") +
        kACapo + QStringLiteral("per il cliente <000002> .") + kACapo +
        QStringLiteral("Vuoi Proseguire ?");
    const auto& voci = a.dialoghi.voci();
    ASSERT_EQ(voci.size(), 6);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(voci[i].testo, domanda);
        EXPECT_EQ(voci[i].titolo, QStringLiteral("Generazione file di Export"));
    }
    const QString c2 = righe(esportazione())[3];
    // The four missing codes take two characters each, at 211, 213, 269 and 271, and are left
    // blank after a yes. The widths hold, so the SYKOT code is still at 217.
    EXPECT_EQ(c2.mid(211, 4), QStringLiteral("    "));
    EXPECT_EQ(c2.mid(269, 4), QStringLiteral("    "));
    EXPECT_EQ(c2.mid(217, 10), pad("SYK78", 10));
}

// The first document's customer has no link of its own: the question comes while the
// documents are built, with the read of their rows over.
TEST_F(EsportazioneSykot, IlClienteSenzaRaccordoSiChiedeConLaLetturaChiusa) {
    cliente("000002", "", QVariant(), "R30");
    testata(1, "2016-03-02", "10", QVariant(), "2016-03-02", "000002");
    riga(1, 1, "ART1", 1, 10, 10);
    testata(2, "2016-03-03", "11", QVariant(), "2016-03-03");
    riga(2, 1, "ART1", 1, 1, 1);
    QList<int> lettureAperte;
    // Runs at each dialog; for a question it notes how many database reads are open at that
    // moment. The expected list is a single 0: nothing is held open while the user decides.
    a.dialoghi.allaVoce([&] {
        if (a.dialoghi.voci().last().domanda)
            lettureAperte.append(Db::lettureAperte());
    });
    a.dialoghi.rispondi(true);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.fine, FineSykot::Completata);
    EXPECT_EQ(lettureAperte, QList<int>{0});
    EXPECT_EQ(a.dialoghi.testi(),
              (QStringList{QStringLiteral("Non esiste il record <000002> nella tabella di "
                                          "raccordo con <Anagrafe Cliente>") +
                               kACapo + QStringLiteral("per il cliente <000002> .") + kACapo +
                               QStringLiteral("Vuoi Proseguire ?"),
                           QStringLiteral("Elaborazione Terminata.") + consegnato()}));
    // The yes lets the document of the customer without a link go out too, in its place before the
    // second.
    EXPECT_EQ(tipi(esportazione()),
              (QStringList{"A0", "C0", "C9", "D0", "D1", "D2", "D1", "D2", "D9", "Z9"}));
}

TEST_F(EsportazioneSykot, NoAllaDomandaInterrompe) {
    cliente("000002", "", QVariant(), "R30");
    cliente("000003", "SYK79", QVariant(), "R30");
    a.dialoghi.rispondi(false);
    SelezioneSykot s = selezione();
    s.soloAnagrafiche = true;
    s.tipoRecord = QStringLiteral("C1");
    const EsitoSykot e = esegui(s);
    EXPECT_EQ(e.fine, FineSykot::Interrotta);
    EXPECT_EQ(e.fuoco, QStringLiteral("Dt_0"));
    EXPECT_EQ(a.dialoghi.testi().last(), QStringLiteral("L'elaborazione è stata interrotta"));
    // A run given up hands over no file of its own.
    EXPECT_FALSE(QFile::exists(esportazione()));
    // 000001 had been written before the question came for 000002. Its record stays in the work
    // file and its change date is already that of the send, while 000002 keeps 30/06/2015; the
    // number does not move.
    EXPECT_EQ(righe(lavoro("ANACL.txt")).size(), 1);
    EXPECT_EQ(campo(10), QStringLiteral("007"));
    const auto date = a.archivi().righe(
        QStringLiteral("SELECT cod_anagra, dat_ult_modif FROM CA_ANAGRAFICHE ORDER BY cod_anagra"));
    ASSERT_EQ(date.valore.size(), 3);
    EXPECT_EQ(Db::data(date.valore[0].value(1)), QDate(2016, 4, 1));
    EXPECT_EQ(Db::data(date.valore[1].value(1)), QDate(2015, 6, 30));
}

TEST_F(EsportazioneSykot, FileEsistenteNonSovrascritto) {
    documentoDorato();
    QDir(destinazione.path()).mkpath(QStringLiteral("TMP"));
    // The export file and a work file are both put there beforehand: after the no, both must hold
    // their old bytes, so the question has to come before either is opened.
    for (const QString& p : {esportazione(), lavoro("DOCUM.txt")}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    a.dialoghi.rispondi(false);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.fine, FineSykot::NonPreparata);
    EXPECT_EQ(e.fuoco, QStringLiteral("Ricerca_DDT"));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, QStringLiteral("Il file <") + esportazione() +
                                              QStringLiteral("> già esiste.") + kACapo +
                                              QStringLiteral("Vuoi Sovrascriverlo ?"));
    EXPECT_EQ(contenuto(esportazione()), QByteArray("vecchio"));
    EXPECT_EQ(contenuto(lavoro("DOCUM.txt")), QByteArray("vecchio"));
    EXPECT_EQ(campo(10), QStringLiteral("007"));
}

// The prefix and the mailbox make the file's name: a name that would leave the destination
// folder is refused before any folder is made or file written, the send left as stored.
TEST_F(EsportazioneSykot, NomeConPercorsoRifiutatoPrimaDiScrivere) {
    documentoDorato();
    const struct {
        const char* prefisso;
        const char* casella;
        const char* nome;
    } casi[] = {
        {"../FU", "1234", "../FU1234.008"},
        {"EXPO", "..\\X", "EXPO..\\X.008"},
        {"EXP.", ".123", "EXP..123.008"},
    };
    // A folder that does not exist yet. Finding the destination still empty after the run shows
    // that neither it nor a file was made.
    const QString nuova = QDir(destinazione.path()).filePath(QStringLiteral("NUOVA"));
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        a.dialoghi.svuota();
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_02 = ?, campo_07 = ?, campo_08 = ? WHERE "
                 "cod_rec = '016'",
                 {nuova + QDir::separator(), QString::fromLatin1(caso.prefisso),
                  QString::fromLatin1(caso.casella)});
        const SelezioneSykot s = selezione();
        ASSERT_EQ(s.nomeFile, QString::fromLatin1(caso.nome));
        const EsitoSykot e = esegui(s);
        EXPECT_EQ(e.fine, FineSykot::InputRifiutato);
        // The run points at the prefix box whichever part is at fault, unlike the window's save,
        // which tells the mailbox from the prefix.
        EXPECT_EQ(e.fuoco, QStringLiteral("Tx_Par_Tra_7"));
        EXPECT_EQ(a.dialoghi.testi(), QStringList{nomeFileRifiutato(caso.nome)});
        EXPECT_EQ(QDir(destinazione.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList());
        EXPECT_EQ(campo(10), QStringLiteral("007"));
    }
}

TEST_F(EsportazioneSykot, CartellaSenzaGenitore) {
    // Two levels are missing here, not one: the folder's parent is absent too, and the run stops
    // with a message rather than building the whole path.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_02 = ? WHERE cod_rec = '016'",
             {destinazione.path() + QStringLiteral("/manca/sykot/")});
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.fine, FineSykot::NonPreparata);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Il percorso indicato in parametri <PATH FILE> non è corretto o non "
                          "esiste. Impossibile continuare."});
}

TEST_F(EsportazioneSykot, ControlliDelPeriodo) {
    struct Caso {
        QString da, al, creazione, messaggio, fuoco;
    };
    // Eight zeros count as no date. For an end before the start the run points at Dt_1, whereas
    // the window's own check, made on leaving the box, goes to Dt_0.
    const QList<Caso> casi{
        {"00000000", "20160331", "20160401", "Il Periodo di elaborazione è obbligatorio", "Dt_0"},
        {"20160301", "20160331", "", "La data di creazione del file è obbligatoria", "Dt_2"},
        {"20160302", "20160301", "20160401",
         "La Data Finale deve essere maggiore della data Iniziale", "Dt_1"},
    };
    for (const Caso& c : casi) {
        a.dialoghi.svuota();
        SelezioneSykot s = selezione();
        s.dataIniziale = c.da;
        s.dataFinale = c.al;
        s.dataCreazione = c.creazione;
        // The date is held twice, as yyyymmdd and as the text shown, so the two are emptied
        // together.
        s.testoDataCreazione = c.creazione.isEmpty() ? QString() : QStringLiteral("01/04/2016");
        const EsitoSykot e = esegui(s);
        EXPECT_EQ(e.fine, FineSykot::InputRifiutato);
        EXPECT_EQ(e.fuoco, c.fuoco);
        EXPECT_EQ(a.dialoghi.testi(), QStringList{c.messaggio});
    }
    EXPECT_FALSE(QFile::exists(esportazione()));
}

TEST_F(EsportazioneSykot, ListatoAVideoCinquantottoRighePerPagina) {
    testata(1, "2016-03-02", "1", QVariant(), "2016-03-02");
    for (int n = 1; n <= 70; ++n)
        riga(1, n, "ART1", 1, 1, 1);
    stato.stampa.parametri.Righe_Pagina = 66;
    esegui(selezione());
    // The document line and its 70 rows are 71 lines. With 66 lines to a page, 58 follow the first
    // heading of four and 13 the second; a rule, the totals and a rule close the listing.
    ASSERT_EQ(video.size(), 4 + 58 + 4 + 13 + 3);
    const QString riga5 = QStringLiteral("--|--------|----------|-----------|---------|---------|");
    EXPECT_EQ(video[0], riga5);
    EXPECT_TRUE(video[4].startsWith(QLatin1String("D1|")));
    EXPECT_EQ(video[62], riga5); // the heading again after 58 lines, no page number
    EXPECT_TRUE(video[63].startsWith(QLatin1String("Tp|")));
    EXPECT_TRUE(video[80].startsWith(QLatin1String("D9|")));
}

TEST_F(EsportazioneSykot, ListatoSuCartellaDiLavoroSenzaTrattini) {
    documentoDorato();
    SelezioneSykot s = selezione();
    // Device 4 writes a workbook: each column of the listing becomes a cell, and the values are
    // trimmed below because they keep the padding of their columns.
    s.dispositivo = 4;
    s.separatore = u'\t';
    const QString listato = cartella.filePath(QStringLiteral("listato.xlsx"));
    a.dialoghi.scegliFile(listato);
    esegui(s);
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, QStringLiteral("SYKOT20160331.xlsx"));
    EXPECT_EQ(stato.stampa.dispositivo.File_Cartella_Lavoro, listato);
    const QMap<QString, QString> celle = celleCartella(listato);
    // Row 1 the titles, row 2 the second titles, then the document, its row and the totals:
    // no rule line anywhere.
    EXPECT_EQ(celle.value("A1"), QStringLiteral("Tp"));
    EXPECT_EQ(celle.value("B1"), QStringLiteral("Dat.Doc."));
    EXPECT_EQ(celle.value("B2"), QStringLiteral("Cod.Art."));
    EXPECT_EQ(celle.value("A3"), QStringLiteral("D1"));
    EXPECT_EQ(celle.value("C3").trimmed(), QStringLiteral("125B"));
    EXPECT_EQ(celle.value("D3").trimmed(), QStringLiteral("20,00"));
    EXPECT_EQ(celle.value("B4").trimmed(), QStringLiteral("123"));
    EXPECT_EQ(celle.value("A5"), QStringLiteral("D9"));
    // The totals are the last row; the rule that closes the text listing must not leave a row
    // here.
    EXPECT_FALSE(celle.contains("A6"));
    for (const QString& v : celle)
        EXPECT_FALSE(v.startsWith(u'-')) << v.toStdString();
}

TEST_F(EsportazioneSykot, FiltroDiDepositoTipoEPrefissoCliente) {
    cliente("000002", "SYK78", QVariant(), "R30", QStringLiteral("S-2"));
    cliente("000003", "SYK79", QVariant(), "R30", QStringLiteral("s-3"));
    a.esegui("UPDATE CO_CLIFOR SET cod_esterno = 'S' WHERE cod_clifor = '000001'");
    collega("M", "FAT", "1");
    int prg = 0;
    const auto documento = [&](const QString& cliente, const QString& tipo) {
        ++prg;
        testata(prg, "2016-03-02", QString::number(prg), QVariant(), "2016-03-02", cliente, tipo);
        riga(prg, 1, "ART1", 1, 10, 10);
    };
    documento("000001", "DDV"); // 1: external code "S"
    documento("000002", "DDV"); // 2: "S-2"
    documento("000003", "DDV"); // 3: "s-3", another case
    documento("000002", "FAT"); // 4: another document type
    documento("000002", "DDV"); // 5: moved to depot 003 below
    a.esegui("UPDATE MG_MOVMAGT SET cod_dep_mov = '003' WHERE prg_movimento = 5");
    // Takes its own copy of the selection and returns the document numbers of the D1 records in
    // the work file, in the order written.
    const auto numeri = [this](SelezioneSykot s) {
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        esegui(s);
        QStringList n;
        for (const QString& r : righe(lavoro("DOCUM.txt")))
            if (r.startsWith(QLatin1String("D1")))
                n << r.mid(26, 10).trimmed();
        return n;
    };
    SelezioneSykot s = selezione();
    // Document 5 is missing because the selection starts with a single depot, and document 4
    // because FAT is in none of the type boxes.
    EXPECT_EQ(numeri(s), (QStringList{"1", "2", "3"}));
    s.tuttiDepositi = true;
    EXPECT_EQ(numeri(s), (QStringList{"1", "2", "3", "5"}));
    // The filters add up from here on, since s is kept between calls. "S-" is matched as a prefix
    // with its case: it drops the bare "S" and "s-3" and leaves the two DDV documents of 000002.
    s.caselle[13] = QStringLiteral("S-");
    EXPECT_EQ(numeri(s), (QStringList{"2", "5"}));
    // The type moves from box 3 to box 6, which must be looked at as well. Document 4 passes with
    // the depots still open and the prefix still set.
    s.caselle[3].clear();
    s.caselle[6] = QStringLiteral("FAT");
    EXPECT_EQ(numeri(s), (QStringList{"4"}));
}

TEST_F(EsportazioneSykot, ClientiEAnagraficheLettiConLeTestate) {
    int letture = 0;
    // Counts the reads on both databases. The number must be the same for 2 and for 6 customers,
    // so the customers' data has to come with the document heads and not by one query each.
    const auto osserva = [&](const QString&, const Parametri&, qint64) {
        ++letture;
    };
    a.azienda.osservaLetture(osserva);
    a.archivi().osservaLetture(osserva);
    QList<int> perCorsa;
    int prg = 0;
    for (const int clienti : {2, 6}) {
        while (prg < clienti) {
            ++prg;
            const QString codice = QStringLiteral("0001%1").arg(prg, 2, 10, QLatin1Char('0'));
            cliente(codice, QStringLiteral("SYK%1").arg(prg), "C2", "R30");
            testata(prg, "2016-03-02", QString::number(prg), QVariant(), "2016-03-02", codice);
            riga(prg, 1, "ART1", 1, 10, 10);
        }
        a.dialoghi.svuota();
        // Keeping the C2 titles lets the second run write all six customers, the first two
        // included.
        a.dialoghi.rispondi(false);
        const SelezioneSykot s = selezione();
        // Reset after selezione(), which may read the parameters, so that the reads of the run
        // alone are compared.
        letture = 0;
        const EsitoSykot e = esegui(s);
        perCorsa << letture;
        EXPECT_EQ(e.fine, FineSykot::Completata);
        EXPECT_EQ(e.contatori.contaRecord[0], clienti);
        QStringList codici;
        for (const QString& r : righe(e.nomeFileExport))
            if (r.startsWith(QLatin1String("C2")))
                codici << r.mid(22, 6) + u'/' + r.mid(61, 35).trimmed();
        ASSERT_EQ(codici.size(), clienti);
        EXPECT_EQ(codici.last(),
                  QStringLiteral("0001%1/Cliente 0001%1").arg(clienti, 2, 10, QLatin1Char('0')));
    }
    // The observers refer to counters local to this test, so they are taken off before it returns.
    a.azienda.osservaLetture({});
    a.archivi().osservaLetture({});
    EXPECT_EQ(perCorsa[1], perCorsa[0]);
}

TEST_F(EsportazioneSykot, SoloAnagraficheLetteInUnaVolta) {
    int letture = 0;
    const auto osserva = [&](const QString&, const Parametri&, qint64) {
        ++letture;
    };
    a.azienda.osservaLetture(osserva);
    a.archivi().osservaLetture(osserva);
    QList<int> perCorsa;
    int n = 0;
    for (const int clienti : {2, 6}) {
        while (n < clienti) {
            ++n;
            cliente(QStringLiteral("0002%1").arg(n, 2, 10, QLatin1Char('0')),
                    QStringLiteral("SYK%1").arg(n), QVariant(), "R30");
        }
        a.dialoghi.svuota();
        a.dialoghi.rispondi(false);
        SelezioneSykot s = selezione();
        s.soloAnagrafiche = true;
        s.tipoRecord = QStringLiteral("C8");
        letture = 0;
        const EsitoSykot e = esegui(s);
        perCorsa << letture;
        // One more than the customers added, because 000001 is already in the database.
        EXPECT_EQ(e.contatori.contaRecord[0], clienti + 1);
    }
    a.azienda.osservaLetture({});
    a.archivi().osservaLetture({});
    EXPECT_EQ(perCorsa[1], perCorsa[0]);
}

TEST_F(EsportazioneSykot, UnTipoComeLaCasellaLoScrive) {
    // The engine compares codes without case: a head of type "ddv" is not the box's "DDV", as
    // it never was.
    documentoDorato();
    testata(2, "2016-03-15", "126", QVariant(), "2016-03-15", "000001", "ddv");
    riga(2, 1, "ART1", 1, 10, 10);
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.contatori.contaRecord[1], 1);
    QStringList numeri;
    for (const QString& r : righe(lavoro("DOCUM.txt")))
        if (r.startsWith(QLatin1String("D1")))
            numeri << r.mid(26, 10).trimmed();
    EXPECT_EQ(numeri, QStringList{"125B"});
}

// The fields of a record composed from its layout: texts padded, numbers zero-filled.
QString zeriComposti(qint64 valore, int larghezza) {
    // The width is a minimum: 45 in 8 gives 00000045, and a longer number would not be cut.
    return QStringLiteral("%1").arg(valore, larghezza, 10, QLatin1Char('0'));
}

QString clienteComposto(const QString& tipo, const QString& data, const QString& codice,
                        const QString& sykot) {
    // The pieces add up to 273 characters. The offsets used in other tests come from this order:
    // the code at 22, the name at 61, AS and CL at 211, the SYKOT code at 217, SE and 01 at 269.
    return tipo + data + "11" + pad("CONC1", 10) + codice + codice + "01234567890" +
           QString(16, u' ') + pad("Cliente " + codice, 35) + QString(35, u' ') + pad("Siena", 30) +
           QString(5, u' ') + pad("Siena", 30) + QString(2, u' ') + QString(13, u' ') + "AS" +
           "CL" + "05" + pad(sykot, 10) + QString(42, u' ') + "SE" + "01";
}

TEST_F(EsportazioneSykot, DueInviiDiAnagraficheEUnoDiDocumenti) {
    cliente("000002", "SYK78", QVariant(), "R30");
    const QString fine = QStringLiteral("D9") + QString(52, u'0');
    // The no is queued at every call, because each of these sends ends with the question about
    // clearing the titles.
    const auto soloClienti = [this](const QString& tipo) {
        SelezioneSykot s = selezione();
        s.soloAnagrafiche = true;
        s.tipoRecord = tipo;
        a.dialoghi.rispondi(false);
        return esegui(s);
    };
    soloClienti("C1");
    EXPECT_EQ(righe(esportazione("EXPO1234.008")),
              (QStringList{"A012342016008201604010905", "C0",
                           clienteComposto("C1", "20150630", "000001", "SYK77"),
                           clienteComposto("C1", "20150630", "000002", "SYK78"), "C9000002", "D0",
                           fine, "Z9"}));
    soloClienti("C3");
    // The customers' date has changed from 20150630 to 20160401: the first send stored its
    // creation date, and the second one reads it back.
    EXPECT_EQ(righe(esportazione("EXPO1234.009")),
              (QStringList{"A012342016009201604010905", "C0",
                           clienteComposto("C3", "20160401", "000001", "SYK77"),
                           clienteComposto("C3", "20160401", "000002", "SYK78"), "C9000002", "D0",
                           fine, "Z9"}));
    a.esegui("UPDATE CO_CLIFOR SET cod_titolo = 'C2' WHERE cod_clifor = '000002'");
    testata(1, "2016-03-20", "7", "Z", "2016-03-19", "000002");
    // Three at 1,50 make 4,50 gross, and 4,05 net leaves 0,45 of discount. The second row adds
    // 2,00 at 4 %. The tax is 0,89 on 4,05 at 22 % plus 0,08, which is the 97 in D1; the gross is
    // 650.
    riga(1, 1, "ART2", 3, 1.5, 4.05);
    riga(1, 2, "ART1", 1, 2, 2, "04");
    a.dialoghi.rispondi(false);
    esegui(selezione());
    // The part shared by the D1 and its D2 records. It takes the document's own date, 19 March,
    // not the 20 March of the movement, and joins number and suffix as 7Z.
    const QString testa = pad("CONC1", 10) + "000123" + "20160319" + pad("7Z", 10) + "01";
    EXPECT_EQ(
        righe(esportazione("EXPO1234.010")),
        (QStringList{"A012342016010201604010905", "C0",
                     clienteComposto("C2", "20160401", "000002", "SYK78"), "C9000001", "D0",
                     "D1" + testa + "11" + "000002" + pad("SYK78", 10) + zeriComposti(650, 10) +
                         zeriComposti(45, 8) + zeriComposti(97, 8) + "05",
                     "D2" + testa + zeriComposti(124, 5) + zeriComposti(3, 6) +
                         zeriComposti(450, 8) + "    " + "FP" + zeriComposti(45, 8) + "  " +
                         "00000000  00000000  00000000  00000000",
                     "D2" + testa + zeriComposti(123, 5) + zeriComposti(1, 6) +
                         zeriComposti(200, 8) + "    " + "  " + zeriComposti(0, 8) + "  " +
                         "00000000  00000000  00000000  00000000",
                     "D9" + zeriComposti(1, 6) + zeriComposti(2, 6) + zeriComposti(650, 10) +
                         zeriComposti(45, 10) + zeriComposti(0, 20),
                     "Z9"}));
}

TEST_F(EsportazioneSykot, ListatoSullaStampanteConMargini) {
    StampanteRegistrata* stampante = usaStampanteLaser();
    stampante->impostaPagina(8.27, 100); // room for every line: only the listing breaks pages
    stato.stampa.parametri.Righe_Pagina = 66;
    stato.stampa.parametri.Margine_Superiore = 2;
    stato.stampa.parametri.Margine_Inferiore = 3;
    stato.stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    ListatoControllo listato(stato.stampa, formaListatoSykot(), u'|');
    listato.Intestazione();
    ASSERT_EQ(Init_Dispositivo(stato.stampa, static_cast<qint16>(listato.larghezza())), 0);
    for (int i = 1; i <= 54; ++i)
        listato.Stampa_Riga(QStringLiteral("riga %1").arg(i));
    chiudi_dispositivo(stato.stampa);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    QStringList prima;
    for (const auto& r : pagine[0])
        prima << r.testo;
    // Two blank lines, the four heading lines, 53 lines, then the empty line before the break.
    ASSERT_EQ(prima.size(), 2 + 4 + 53 + 1);
    EXPECT_EQ(prima[0], QString());
    EXPECT_EQ(prima[2], listato.riga(5));
    EXPECT_EQ(prima[3].left(3), QStringLiteral("Tp|"));
    EXPECT_EQ(prima[58], QStringLiteral("riga 53"));
    EXPECT_EQ(prima[59], QString());
    QStringList seconda;
    for (const auto& r : pagine[1])
        seconda << r.testo;
    // The second page repeats the top margin and the four heading lines before the line carried
    // over.
    EXPECT_EQ(seconda, (QStringList{QString(), QString(), listato.riga(5), listato.riga(6),
                                    listato.riga(7), listato.riga(8), "riga 54"}));
}

// The titles of three customers exported alone as C8, each linked to SYKOT.
class TitoliSykot : public EsportazioneSykot {
protected:
    void SetUp() override {
        // Stops here if the base preparation failed, since the statements below need its database.
        ASSERT_NO_FATAL_FAILURE(EsportazioneSykot::SetUp());
        a.esegui("UPDATE CO_CLIFOR SET cod_titolo = 'C1' WHERE cod_clifor = '000001'");
        cliente("000002", "SYK78", "C2", "R30");
        cliente("000003", "SYK79", "C3", "R30");
    }
    SelezioneSykot soloClienti() {
        SelezioneSykot s = selezione();
        s.soloAnagrafiche = true;
        // C8 is what the records will carry; the titles C1, C2 and C3 stay in the database and
        // show, being all different, which customer's was touched.
        s.tipoRecord = QStringLiteral("C8");
        return s;
    }
    // "000001C1|000002|..." in code order, "" for a null title.
    QString titoli() {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.righe(QStringLiteral(
            "SELECT cod_clifor, cod_titolo FROM CO_CLIFOR WHERE ind_clifor = 'C' ORDER BY "
            "cod_clifor"));
        QStringList t;
        for (const QSqlRecord& q : r.valore)
            t << Db::testo(q.value(0)) + Db::testo(q.value(1));
        return t.join(u'|');
    }
    // The customers' codes of the C8 records of the export file.
    QStringList clientiEsportati(const QString& nome = QStringLiteral("EXPO1234.008")) {
        QStringList c;
        for (const QString& r : righe(esportazione(nome)))
            if (r.startsWith(QStringLiteral("C8")))
                c << r.mid(22, 6);
        return c;
    }
    // A second run after a fault, on the empty file the fault left: every customer sent, each
    // once, and every title cleared.
    void secondoInvioCompleto(const QString& nome) {
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true); // overwrite
        // This second yes clears the titles, hence the three bare codes expected at the end.
        a.dialoghi.rispondi(true);
        const EsitoSykot e = esegui(soloClienti());
        EXPECT_EQ(e.fine, FineSykot::Completata);
        EXPECT_EQ(clientiEsportati(nome), (QStringList{"000001", "000002", "000003"}));
        EXPECT_EQ(righe(esportazione(nome)).value(5), QStringLiteral("C9000003"));
        EXPECT_EQ(titoli(), QStringLiteral("000001|000002|000003"));
    }
};

TEST_F(TitoliSykot, NoAllAzzeramentoLasciaITitoli) {
    a.dialoghi.rispondi(false);
    EXPECT_EQ(esegui(soloClienti()).fine, FineSykot::Completata);
    EXPECT_EQ(clientiEsportati(), (QStringList{"000001", "000002", "000003"}));
    EXPECT_EQ(titoli(), QStringLiteral("000001C1|000002C2|000003C3"));
}

// Another workstation clears the third customer's title while the run asks about the second:
// the run leaves the third out and counts it.
TEST_F(TitoliSykot, UnClientePresoNelFrattempoEsclusoEContato) {
    // Without its link the second customer raises a question, which gives a fixed moment, before
    // the third is written, for the other workstation to act.
    a.esegui("DELETE FROM XX_TAB_IMPORT WHERE Tipo_Tab = 'X' AND Cod_Tab_Q = '000002'");
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    a.dialoghi.allaVoce([&] {
        // Acts at the first dialog alone, through a second connection; later dialogs must not
        // repeat the update.
        if (a.dialoghi.voci().size() == 1)
            a.esegui(altra, QStringLiteral("UPDATE CO_CLIFOR SET cod_titolo = NULL WHERE "
                                           "cod_clifor = '000003'"));
    });
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(true);
    const EsitoSykot e = esegui(soloClienti());
    EXPECT_EQ(e.fine, FineSykot::Completata);
    EXPECT_EQ(e.clientiGiaInviati, 1);
    EXPECT_EQ(clientiEsportati(), (QStringList{"000001", "000002"}));
    EXPECT_EQ(righe(esportazione()).value(4), QStringLiteral("C9000002"));
    ASSERT_EQ(a.dialoghi.testi().size(), 3);
    EXPECT_EQ(a.dialoghi.testi()[1], QStringLiteral("Elaborazione Terminata.") + kACapo +
                                         QStringLiteral("Clienti già inviati da un'altra "
                                                        "postazione n. 1") +
                                         consegnato());
    // Two titles are cleared by this run and the third by the other workstation, so all are empty
    // although only two customers were sent.
    EXPECT_EQ(titoli(), QStringLiteral("000001|000002|000003"));
    // The third's record was written, and its change date stored at once, before the send
    // found it cleared elsewhere.
    const auto date = a.archivi().righe(
        QStringLiteral("SELECT dat_ult_modif FROM CA_ANAGRAFICHE ORDER BY cod_anagra"));
    ASSERT_EQ(date.valore.size(), 3);
    EXPECT_EQ(Db::data(date.valore[2].value(0)), Db::data(date.valore[0].value(0)));
}

// The work file of the customers fills up at the second: nothing sent, no title cleared.
TEST_F(TitoliSykot, ClientiCheNonEntranoNelFile) {
    // The 273 characters of the record and its two line-end bytes.
    constexpr qint64 kRecordCliente = 275; // a C8 record and its CR LF
    {
        // The limit of 375 bytes lets the first record in and stops the second, which would need
        // 550. The inner block ends the limit, so that the later run can write.
        const FileTelematico::LimiteDiProva limite(QStringLiteral("ANACL.txt"),
                                                   kRecordCliente + 100);
        EXPECT_EQ(esegui(soloClienti()).fine, FineSykot::Fallita);
    }
    ASSERT_EQ(a.dialoghi.testi().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    const QString testo = a.dialoghi.testi()[0];
    EXPECT_TRUE(testo.contains(QStringLiteral("ANACL.txt> per il cliente <000002>:")))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("le operazioni non scritte non sono state")));
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(righe(lavoro("ANACL.txt")).size(), 1);
    EXPECT_TRUE(contenuto(esportazione()).isEmpty());
    EXPECT_EQ(titoli(), QStringLiteral("000001C1|000002C2|000003C3"));
    EXPECT_EQ(campo(10), QStringLiteral("007"));
    // The send can be repeated under the same number, which the failed run did not use up.
    secondoInvioCompleto(QStringLiteral("EXPO1234.008"));
}

// The export file fills up: it is left empty and no title is cleared.
TEST_F(TitoliSykot, FileDefinitivoCheSiRiempie) {
    {
        // Of the three files only the last is limited. The frame and the first customer take 306
        // bytes, the second would reach 581, so the run breaks while joining the records, with the
        // work file already complete.
        const FileTelematico::LimiteDiProva limite(QStringLiteral("EXPO1234.008"), 500);
        EXPECT_EQ(esegui(soloClienti()).fine, FineSykot::Fallita);
    }
    ASSERT_EQ(a.dialoghi.testi().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("EXPO1234.008> per l'invio n. 008")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_TRUE(QFile::exists(esportazione()));
    EXPECT_TRUE(contenuto(esportazione()).isEmpty());
    EXPECT_EQ(titoli(), QStringLiteral("000001C1|000002C2|000003C3"));
    EXPECT_EQ(campo(10), QStringLiteral("007"));
    secondoInvioCompleto(QStringLiteral("EXPO1234.008"));
}

// The title of the second customer cannot be cleared as the send commits: the run stops,
// nothing cleared, the export file empty; the work file keeps the three records written.
TEST_F(TitoliSykot, TitoloRifiutatoFermaLInvio) {
    // Refuses the clearing for 000002 only. By then 000001 may have been cleared in the same
    // transaction, and the titles checked below show that this is undone as well.
    a.esegui("CREATE TRIGGER rifiuta_titolo BEFORE UPDATE OF cod_titolo ON CO_CLIFOR WHEN "
             "NEW.cod_clifor = '000002' AND NEW.cod_titolo IS NULL BEGIN SELECT "
             "RAISE(ABORT, 'titolo rifiutato'); END");
    EXPECT_EQ(esegui(soloClienti()).fine, FineSykot::Fallita);
    ASSERT_EQ(a.dialoghi.testi().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(a.dialoghi.testi()[0].startsWith(
        QStringLiteral("Errore nel contrassegno di esportazione per il cliente <000002>:")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(righe(lavoro("ANACL.txt")).size(), 3);
    EXPECT_TRUE(contenuto(esportazione()).isEmpty());
    EXPECT_EQ(titoli(), QStringLiteral("000001C1|000002C2|000003C3"));
    EXPECT_EQ(campo(10), QStringLiteral("007"));
    // Removed before the second send, which has to clear this same title.
    a.esegui("DROP TRIGGER rifiuta_titolo");
    secondoInvioCompleto(QStringLiteral("EXPO1234.008"));
}

// The documents' work file fills up at the second document: the first customer's title,
// cleared with its record, is given back.
TEST_F(TitoliSykot, DocumentoCheNonEntraNelFile) {
    testata(1, "2016-03-02", "1", QVariant(), "2016-03-02", "000002");
    riga(1, 1, "ART1", 1, 10, 10);
    testata(2, "2016-03-03", "2", QVariant(), "2016-03-03", "000003");
    riga(2, 1, "ART1", 1, 10, 10);
    // The two records of a document with their line ends: 84 + 111 + 4 = 199. Ten bytes more are
    // not enough for the next D1, so the second document fails on its first record.
    const qint64 primo = kD1Dorato.size() + kD2Dorato.size() + 4;
    {
        const FileTelematico::LimiteDiProva limite(QStringLiteral("DOCUM.txt"), primo + 10);
        EXPECT_EQ(esegui(selezione()).fine, FineSykot::Fallita);
    }
    ASSERT_EQ(a.dialoghi.testi().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(
        QStringLiteral("DOCUM.txt> per il documento n. 2 del 03/03/2016:")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(righe(lavoro("DOCUM.txt")).size(), 2);
    // One customer's record: 000002, sent with the first document.
    EXPECT_EQ(righe(lavoro("ANACL.txt")).size(), 1);
    EXPECT_TRUE(contenuto(esportazione()).isEmpty());
    EXPECT_EQ(titoli(), QStringLiteral("000001C1|000002C2|000003C3"));

    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // overwrite
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(selezione()).fine, FineSykot::Completata);
    EXPECT_EQ(tipi(esportazione()), (QStringList{"A0", "C0", "C2", "C3", "C9", "D0", "D1", "D2",
                                                 "D1", "D2", "D9", "Z9"}));
    // 000001 has no document in the period, so its title C1 outlives a send that clears the other
    // two.
    EXPECT_EQ(titoli(), QStringLiteral("000001C1|000002|000003"));
}

} // namespace
} // namespace Sykot
