/*
 * Runs the re-invoicing export end to end against a test database and compares the file, the
 * finish message, the listing and the stored progressive with exact expected values. The fixture
 * prepares parameter record "020" and one article link, and its helpers insert invoices, delivery
 * notes and rows. A test changes the record first, then builds a selection from it, runs the
 * export and reads the results back from disk and database. That order matters, because the
 * selection copies the record when it is built. The closing tests take the progressive, the file
 * name and the parameter record on their own, without a full run.
 */
#include "exchange/NomeFileRifiutato.h"

#include "core/ConsegnaFile.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "exchange/reinvoice/EsportazioneRifatturazione.h"
#include "exchange/reinvoice/ParametriRifatturazione.h"
#include "platform/IniFile.h"
#include "suitedb/RecordParametri.h"
#include "support/RigheFile.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace Rifatturazione {
namespace {

// Filler for the fixed-width records: zeros pad the numeric stretches, and the blanks of the next
// helper pad text and the tail of a record. In layout "00" the header, goods row and trailer all
// come to 128 characters, so a wrong count here shifts the whole comparison.
QString zeriRif(int n) {
    return QString(n, QLatin1Char('0'));
}
QString spaziRif(int n) {
    return QString(n, QLatin1Char(' '));
}

// A company with record "020" (supplier 12, invoices of type "FD" of customer 7 at depot 001,
// prefix "Da DDT", layout "00") and a destination folder of its own.
class EsportazioneRifatturazione : public StatoSuiteDiProva {
protected:
    // A temporary folder for each test, removed with the fixture object. The six X are the part
    // QTemporaryDir replaces. The path "/tmp/rf-XXXXXX/N.TXT" is exactly 20 characters, and the
    // listing check of the golden test expects the last 20 characters of the path, so a longer
    // template would be cut there.
    QTemporaryDir destinazione{QStringLiteral("/tmp/rf-XXXXXX")};
    // The lines of the last listing shown on screen. Each run that shows one replaces the content,
    // so it must be read before the next run.
    QStringList video;

    void SetUp() override {
        // A failed connection must end the setup here, otherwise the statements below would run
        // without a database and hide the real cause.
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        // Takes the place of the viewer: the listing file is read while the callback runs and kept
        // as lines of 132 columns. The lambda captures the fixture, so it must not outlive it.
        stato.stampa.mostraVideo = [this](const QString& file) {
            video = righeFisse(file, 132);
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        // The sites live in the common archives, not in the company database, so they are cleared
        // through the other connection. After these deletions the tables below hold only what a
        // test inserts.
        a.esegui(a.archivi(), QStringLiteral("DELETE FROM CA_SEDI"));
        for (const char* t : {"CO_CLIFOR", "MG_MOVMAGT", "MG_MOVMAGR", "XX_TAB_IMPORT",
                              "XX_PAR_EXPORT", "PZ_PREZZIBASE"})
            a.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // Fields 11 and 12 are sentinels: a NULL and the word "resta" must still be there after a
        // run, which shows that storing the progressive leaves the rest of the record alone. The
        // saved progressive is 16-10-0041, so a successful run in week 11 gives 16-11-0042.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, "
                 "campo_12) VALUES ('020', 'Rifatturazione FILKOVAD', ?, 'N.TXT', '7', "
                 "'12                           ', 'FD', 'Da DDT', '00', '16-10-0041', '', NULL, "
                 "'resta')",
                 {cartellaDestinazione()});
        // Article ART1 is exported as 123. ART9, used by several tests, has no link on purpose and
        // goes out under its own code.
        collega("Z", "ART1", "123");
    }

    // The folder as the record holds it, with its closing separator.
    QString cartellaDestinazione() const { return destinazione.path() + QDir::separator(); }
    QString esportazione(const QString& nome = QStringLiteral("N.TXT")) const {
        return QDir(destinazione.path()).filePath(nome);
    }
    // The line of the finish message that names the file delivered.
    QString consegnato(const QString& nome = QStringLiteral("N.TXT")) const {
        return ConsegnaFile::rigaConsegnati({esportazione(nome)});
    }

    // Adds a conversion from an internal code to an outside one. The tests use type "Z" for
    // articles and type "I" for VAT codes.
    void collega(const QString& tipo, const QString& q, const QString& d,
                 const QString& lavoro = QStringLiteral("00")) {
        a.esegui("INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, "
                 "Des_Tab_Q) VALUES (?, ?, ?, ?, '')",
                 {lavoro, tipo, q, d});
    }
    // Inserts the header of an invoice or of a delivery note; only the document type tells them
    // apart. The one date fills both the movement date and the document date. The number goes in
    // as text, which is why the range test has to prove a numeric comparison. Without a site
    // argument the site code is NULL.
    void testata(int prg, const QString& data, const QVariant& numero, const QVariant& serie,
                 const QVariant& totale, const QString& tipo = QStringLiteral("FD"),
                 const QString& cliente = QStringLiteral("7"), const QVariant& cdnSede = QVariant(),
                 const QString& deposito = "001") {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                 "cod_tipodoc, cod_clifor_c, Des_Num_Doc, sig_serie_doc, Dat_Doc, "
                 "val_tot_imp_fatt, cdn_sede_div, ind_sede_div, Num_Esercizio) VALUES "
                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'D', '2016')",
                 {prg, data, deposito, tipo, cliente, numero, serie, data, totale, cdnSede});
    }
    // Inserts one row, with n serving as both the row key and the row number, so it must differ
    // within a movement. Type "A" carries an article, type "D" only a description, and the
    // description is where an invoice names its delivery notes. The VAT code is fixed at 22, which
    // the link of type "I" can convert.
    void riga(int prg, int n, const QString& tipo, const QVariant& art, const QVariant& qta,
              const QVariant& prz, const QVariant& val, const QVariant& descrizione = QVariant(),
              const QVariant& um = QVariant(), const QVariant& libera = QVariant()) {
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, val_merce_doc, "
                 "Des_articolo_riga, Cod_Um_Doc, cod_iva, qta_campo_libero15) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '22', ?)",
                 {prg, n, n, tipo, art, qta, prz, val, descrizione, um, libera});
    }
    // The invoice 125 of 14/03/2016 of customer 7, taxable 100.5: two article rows and a
    // description row.
    void fatturaDorata() {
        // The taxable 100.5 is deliberately not the sum of the rows, 20.5 + 3.25 = 23.75, so the
        // golden file shows which of the two amounts ends up in the header and trailer.
        testata(1, "2016-03-14", "125", QVariant(), 100.5);
        riga(1, 1, "A", "ART1", 2.5, 8.2, 20.5);
        riga(1, 2, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Consegna in marzo");
        riga(1, 3, "A", "ART9", 1, 3.25, 3.25);
    }

    // Builds a valid selection for March 2016 from the record as it stands now. Tests that change
    // the record must do so before calling this, since later updates do not reach the boxes
    // already read. Variant 1 reads record "020".
    SelezioneRifatturazione selezione(int variante = 1) {
        SelezioneRifatturazione s;
        VettoreParametri v{};
        ContestoSuite suite{a.azienda, a.dialoghi};
        const ModoRifatturazione modo = modoRifatturazione(variante);
        EXPECT_EQ(Leggi_XX_PAR_EXPORT(suite, modo.codRec, v).esito, 0);
        s.caselle = caselleDaRecord(v);
        s.codRec = modo.codRec;
        s.variante = variante;
        // The elements of the vector follow the field numbers, so index 9 is campo_09, the last
        // progressive stored.
        s.progressivoSalvato = v[9];
        // The same final date is given twice: as 20160331, also seen in the name proposed for a
        // listing file, and as 31/03/2016. The two must be changed together.
        s.dataIniziale = QStringLiteral("20160301");
        s.dataFinale = QStringLiteral("20160331");
        s.testoDataFinale = QStringLiteral("31/03/2016");
        s.testoDataCreazione = QStringLiteral("15/03/2016");
        s.settimana = QStringLiteral("11");
        // One box with two uses: layout "00" writes F77 in its header, while layout "03" takes the
        // text as a filter on the site name. Tests on layouts that look at sites therefore clear
        // it or set it themselves.
        s.nDdt2 = QStringLiteral("F77");
        s.deposito = QStringLiteral("001");
        // With this device the listing reaches the screen callback set up by the fixture, which
        // fills the captured lines.
        s.dispositivo = 2;
        return s;
    }
    EsitoRifatturazione esegui(const SelezioneRifatturazione& s) {
        return eseguiRifatturazione(s, host(), stato.stampa, {});
    }
    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QStringLiteral("00"),
                            a.dialoghi};
    }
    // Gives the raw bytes, so line ends are compared too. A file that is missing and a file that
    // is empty both give an empty array; tests that need the difference check for existence or
    // look at the finish message.
    QByteArray contenuto(const QString& percorso) const {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads one field of a parameter record straight from the database. The number is padded to
    // two digits, so 9 selects campo_09. NULL comes back as the text "<Null>", which keeps it
    // distinct from an empty string; the tests rely on that difference.
    QString campo(const QString& codRec, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto v =
            a.azienda.scalare(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                                  .arg(n, 2, 10, QLatin1Char('0')),
                              {codRec});
        return v.valore && !v.valore->isNull() ? v.valore->toString() : QStringLiteral("<Null>");
    }
};

TEST_F(EsportazioneRifatturazione, FileDoratoDelleRigheDellaFattura) {
    fatturaDorata();
    const EsitoRifatturazione e = esegui(selezione());
    EXPECT_EQ(e.fine, FineRifatturazione::Completata);
    EXPECT_EQ(e.progressivo, QStringLiteral("16-11-0042"));
    // Read in pieces: 1, supplier 0012, customer 000007, date 160314, 0000, number 000125, 3, then
    // customer 000007 with week 11, taxable 00010050 in cents, zeros and the text F77. The number
    // starts at offset 21 and the customer with the week at offset 28; other tests cut the records
    // at those offsets.
    const QString testata =
        QStringLiteral("100120000071603140000000125300000711000100500000000000000000F77") +
        spaziRif(65);
    // Article ART1 appears through its link as 00123. The quantity 2.5 is written as 002 and the
    // amount 20.5 as 00002050 cents, while the listing below still shows 2,5.
    const QString riga1 =
        QStringLiteral("20012000007160314000000012530012300200002050") + zeriRif(78) + spaziRif(6);
    // The second article has no link: its own code, zero-filled.
    const QString riga2 = QStringLiteral("2") + "0012" + "000007" + "160314" + "0000" + "000125" +
                          "3" + "0ART9" + "001" + "00000325" + zeriRif(78) + spaziRif(6);
    // The trailer counts 1 header, 2 goods rows and 4 records in all, itself included; the
    // description row counts nowhere. The total 10050 is the invoice's taxable in cents. Then come
    // the creation date 15/03/2016 as 160315 and the progressive without its dashes.
    const QString chiusura = QStringLiteral("9") + "0012" + "21" + "0001" + "0002" + "00004" +
                             "000000010050" + zeriRif(24) + "160315" + "16110042" + spaziRif(58);
    const QByteArray atteso =
        (testata + "\r\n" + riga1 + "\r\n" + riga2 + "\r\n" + chiusura + "\r\n").toLatin1();
    EXPECT_EQ(contenuto(esportazione()), atteso);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione Terminata.") + consegnato()});
    // Only field 9 changes. Field 5 must keep its trailing blanks, because its parts are found by
    // position.
    EXPECT_EQ(campo("020", 9), QStringLiteral("16-11-0042"));
    EXPECT_EQ(campo("020", 5), QStringLiteral("12                           "));
    EXPECT_EQ(campo("020", 11), QStringLiteral("<Null>"));
    EXPECT_EQ(campo("020", 12), QStringLiteral("resta"));

    // Stops the test when no listing arrived, since asking an empty list for its last line is not
    // allowed.
    ASSERT_FALSE(video.isEmpty());
    EXPECT_TRUE(video.contains(QStringLiteral("Data:15/03/2016 Conc.:12 File:") +
                               esportazione().right(20) + " Pr.Invio:16-11-0042"));
    EXPECT_TRUE(video.contains(
        QStringLiteral("N.Rec.Testata=:1 N.Rec.Merce=:2 N.Tot.Rec.=:4 Tot.Lordo Merce=:100,50")));
    // The closing line explains the asterisk found beside ART9 in the listing: the code printed is
    // the company's own, because no link was found.
    EXPECT_EQ(video.last(), QStringLiteral("(*)=Cod.Prodotto di q/."));
    EXPECT_TRUE(video.contains(QStringLiteral("14/03/16|   125|     7|11|    100,50|      "
                                              "125|      123| |       2,5|     20,50|")));
    // The viewer's lines come back trimmed.
    EXPECT_TRUE(video.contains(QStringLiteral("|      |      |  |          |         |"
                                              "     ART9|*|         1|      3,25|")));
}

TEST_F(EsportazioneRifatturazione, PeriodoSenzaFattureSoloChiusura) {
    const EsitoRifatturazione e = esegui(selezione());
    EXPECT_EQ(e.fine, FineRifatturazione::NessunDocumento);
    // Even with nothing to export the file is written, holding the trailer alone: no headers, no
    // goods rows, 1 record in all. The trailer already carries the new progressive 16110042.
    const QString chiusura = QStringLiteral("9") + "0012" + "21" + "0000" + "0000" + "00001" +
                             zeriRif(12) + zeriRif(24) + "160315" + "16110042" + spaziRif(58);
    EXPECT_EQ(contenuto(esportazione()), (chiusura + "\r\n").toLatin1());
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{QStringLiteral("Non Ci Sono documenti da trattare per il periodo selezionato") +
                    consegnato()});
    // The number made for an empty period is not stored, so the next run starts again from
    // 16-10-0041.
    EXPECT_EQ(campo("020", 9), QStringLiteral("16-10-0041"));
    EXPECT_TRUE(video.contains(
        QStringLiteral("N.Rec.Testata=:0 N.Rec.Merce=:0 N.Tot.Rec.=:1 Tot.Lordo Merce=:0,00")));
}

TEST_F(EsportazioneRifatturazione, IntervalloDiNumeriNonTestuale) {
    // Between 1 and 9 only 5 belongs to the range. Compared as text, "10" would also fall between
    // "1" and "9", so this set of numbers fails if the comparison stops being numeric.
    for (const auto& [prg, numero] : {std::pair{1, "5"}, {2, "10"}, {3, "95"}}) {
        testata(prg, "2016-03-10", numero, QVariant(), 1);
        riga(prg, 1, "A", "ART1", 1, 1, 1);
    }
    SelezioneRifatturazione s = selezione();
    s.intervallo =
        IntervalloDocumenti{.serieDa = "", .numeroDa = "1", .serieA = "", .numeroA = "9"};
    esegui(s);
    QStringList numeri;
    // Only header records start with 1 in this layout, and characters 21 to 26 hold the invoice
    // number filled with zeros.
    for (const QByteArray& r : contenuto(esportazione()).split('\n'))
        if (r.startsWith('1'))
            numeri << QString::fromLatin1(r.mid(21, 6));
    EXPECT_EQ(numeri, QStringList{QStringLiteral("000005")});
}

TEST_F(EsportazioneRifatturazione, DueDdtDiUnaFatturaNelTracciatoFilkovad) {
    // The layout is "02". A flags field of a single character is too short to count as flags, so
    // the run works with all of them at zero.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_08 = '02', campo_10 = '0' WHERE cod_rec = '020'");
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno) VALUES "
             "('7', 'C', 'EST7')");
    collega("I", "22", "A2");
    testata(1, "2016-03-14", "125", "A", 100.5);
    // The description rows name three delivery notes: a plain number, a number with a series and a
    // two-digit year, and one that belongs to another customer. The invoice's own article row,
    // quantity 3, must not appear, because the goods come from the delivery notes.
    riga(1, 1, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 10 del 01/03/2016");
    riga(1, 2, "A", "ART1", 3, 2, 6);
    riga(1, 3, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 11/B del 02/03/16");
    riga(1, 4, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 12 del 03/03/2016");
    testata(2, "2016-03-01", "10", QVariant(), 30, "DDT");
    // A negative quantity is written without its sign, 0000250, and the record ends with 1 instead
    // of a blank. The description row that follows gives no record, and the missing unit on the
    // last row becomes two blanks.
    riga(2, 1, "A", "ART1", -2.5, 4, 10, "Olio", "LT");
    riga(2, 2, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Trasporto");
    riga(2, 3, "A", "ART9", 1, 20, 20, "Aceto balsamico", QVariant());
    testata(3, "2016-03-02", "11", "B", 12.5, "DDT");
    riga(3, 1, "A", "ART1", 5, 2.5, 12.5, "Olio", "LT");
    // Number 12 of another customer names no DDT of this invoice.
    testata(4, "2016-03-03", "12", QVariant(), 7, "DDT", QStringLiteral("8"));
    riga(4, 1, "A", "ART1", 1, 7, 7, "Olio", "LT");

    const EsitoRifatturazione e = esegui(selezione());
    EXPECT_EQ(e.fine, FineRifatturazione::Completata);
    // Expected header of layout "02". The outside code of the customer closes a field of 15
    // characters that starts at offset 77; layout "03" puts the site code in that same place.
    const auto testataFk = [](const QString& prg, const QString& numero, const QString& data) {
        return QStringLiteral("01") + prg + " 125/A" + "160314" + numero + data + spaziRif(13) +
               "12" + " " + spaziRif(14) + "7" + spaziRif(14) + "7" + spaziRif(11) + "EST7" +
               "1FEUR";
    };
    // Expected goods row of layout "02". The quantity has two decimals, price and amount have
    // three: 2.5 at 4 for 10 gives 0000250, 000004000 and 000010000. The pieces are whole numbers,
    // and 2.5 becomes 0003. The quantity starts at offset 54, after the article in 15 characters,
    // the description in 30 and the unit in 2.
    const auto rigaFk = [](const QString& prg, const QString& articolo, const QString& descr,
                           const QString& um, const QString& qta, const QString& prz,
                           const QString& val, const QString& pezzi, const QString& iva,
                           const QString& segno) {
        return QStringLiteral("02") + prg + articolo + descr + um + qta + prz + val + pezzi + " " +
               iva + " 1" + spaziRif(17) + segno;
    };
    const QStringList attese{
        testataFk("00001", "    10", "160301"),
        rigaFk("00001", spaziRif(12) + "123", spaziRif(26) + "Olio", "LT", "0000250", "000004000",
               "000010000", "0003", "A2", "1"),
        rigaFk("00001", spaziRif(11) + "ART9", spaziRif(15) + "Aceto balsamico", "  ", "0000100",
               "000020000", "000020000", "0001", "A2", " "),
        testataFk("00002", "   11B", "160302"),
        rigaFk("00002", spaziRif(12) + "123", spaziRif(26) + "Olio", "LT", "0000500", "000002500",
               "000012500", "0005", "A2", " "),
    };
    EXPECT_EQ(contenuto(esportazione()), (attese.join("\r\n") + "\r\n").toLatin1());
    // The counters are headers, goods rows and all records: 2 + 3 = 5, since this layout has no
    // trailer. The gross total adds the two delivery notes found, 30 + 12.50 = 42.50.
    EXPECT_EQ(e.contatori.contaRecord, (std::array<qint64, 3>{2, 3, 5}));
    EXPECT_EQ(e.contatori.totLordoMerce.centesimi(), 4250);
}

TEST_F(EsportazioneRifatturazione, PersonalizzazioniDelleRigheDelDdt) {
    struct Caso {
        QString personalizzazione;
        QStringList righe; // positions 55-61, 62-70, 71-79 and 80-83 of each row
    };
    // "1": the extra row of the free quantity, a zero quantity written; "0": the zero quantity
    // left out; "2": the free quantity and price, the rows without free quantity left out.
    const QList<Caso> casi{
        {"1",
         {"0001000 000002000 000020000 0010", "0000400 000002000 000020000 0010",
          "0000000 000002000 000000000 0000", "0000100 000003000 000003000 0001"}},
        {"0", {"0001000 000002000 000020000 0010", "0000100 000003000 000003000 0001"}},
        {"2", {"0000400 000005000 000020000 0010"}},
    };
    for (const Caso& caso : casi) {
        a.esegui("DELETE FROM MG_MOVMAGT");
        a.esegui("DELETE FROM MG_MOVMAGR");
        // The customization is the third character of the flags. The field must be 30 characters
        // long: two zeros, the value and 27 more zeros.
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_08 = '02', campo_10 = ? WHERE cod_rec = '020'",
                 {QStringLiteral("00") + caso.personalizzazione + QString(27, QLatin1Char('0'))});
        // The movements keep the same keys in each case, which is why both tables are emptied at
        // the top of the loop.
        testata(1, "2016-03-14", "125", QVariant(), 1);
        riga(1, 1, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 10 del 01/03/2016");
        testata(2, "2016-03-01", "10", QVariant(), 30, "DDV");
        // Of the three rows only the first has a free quantity, 4. With "1" it gives a second
        // record where the quantity alone changes, from 0001000 to 0000400; with "2" it is the
        // only row left.
        riga(2, 1, "A", "ART1", 10, 2, 20, "Olio", "LT", 4);
        riga(2, 2, "A", "ART1", 0, 2, 0, "Olio", "LT");
        riga(2, 3, "A", "ART1", 1, 3, 3, "Olio", "LT");
        // The helper has no argument for the free price, so it is set afterwards on all the rows
        // of the delivery note. Only customization "2" writes it, as 000005000.
        a.esegui("UPDATE MG_MOVMAGR SET val_campo_libero10 = 5 WHERE prg_movimento = 2");
        // The file of the previous case would make the run ask whether to replace it, so it is
        // removed first.
        QFile::remove(esportazione());
        ASSERT_EQ(esegui(selezione()).fine, FineRifatturazione::Completata);
        QStringList valori;
        for (const QByteArray& r : contenuto(esportazione()).split('\n')) {
            if (!r.startsWith("02"))
                continue;
            const QString t = QString::fromLatin1(r);
            // Offsets from zero, one less than the positions listed above: quantity at 54, price
            // at 61, amount at 70, pieces at 79.
            valori << t.mid(54, 7) + " " + t.mid(61, 9) + " " + t.mid(70, 9) + " " + t.mid(79, 4);
        }
        EXPECT_EQ(valori, caso.righe) << caso.personalizzazione.toStdString();
    }
}

TEST_F(EsportazioneRifatturazione, SediDeiDdtPerTracciato) {
    // The two sites differ in their telephone fields, which layout "01" uses for the shop. Site 3
    // has none, so its own code and the week give 00000311; site 4 gives 00088012 from 880 and 12.
    a.esegui(a.archivi(), "INSERT INTO CA_SEDI (cod_anagra_sede, ind_sede, cdn_sede, des_sede, "
                          "sig_tel, sig_tel1) VALUES ('7', 'D', 3, 'Macelleria Centrale', '', ''), "
                          "('7', 'D', 4, 'Gastronomia', '880', '12')");
    testata(1, "2016-03-14", "125", QVariant(), 1);
    riga(1, 1, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 10 del 01/03/2016");
    riga(1, 2, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 11 del 02/03/2016");
    testata(2, "2016-03-01", "10", QVariant(), 30, "DDV", "7", 3);
    riga(2, 1, "A", "ART1", 1, 2, 2, "Olio", "LT");
    testata(3, "2016-03-02", "11", QVariant(), 30, "DDV", "7", 4);
    riga(3, 1, "A", "ART1", 1, 2, 2, "Olio", "LT");
    struct Caso {
        QString tracciato, filtro;
        QStringList negozi; // of each DDT header or row, as its layout places it
    };
    // With the filter "MACELL" only the delivery note of site 3 remains. Layout "04" shows the
    // shop as 00 and the first six letters of the site name, on the goods rows.
    const QList<Caso> casi{
        {"01", "", {"00000311", "00088012"}},
        {"03", "MACELL", {"              3"}},
        {"03", "", {"              3", "              4"}},
        {"04", "", {"00Macell", "00Gastro"}},
    };
    for (const Caso& caso : casi) {
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_08 = ? WHERE cod_rec = '020'", {caso.tracciato});
        // The name rule of mode 2 on record "020".
        SelezioneRifatturazione s = selezione();
        s.variante = 2;
        s.nDdt2 = caso.filtro;
        QFile::remove(esportazione());
        ASSERT_EQ(esegui(s).fine, FineRifatturazione::Completata) << caso.tracciato.toStdString();
        QStringList negozi;
        // Layout "03" in mode 2 with a filter adds the first three characters of the filter to the
        // file name, so the result has to be looked for under that name.
        const QString nome = caso.tracciato == QLatin1String("03") && !caso.filtro.isEmpty()
                                 ? QStringLiteral("N_MAC.TXT")
                                 : QStringLiteral("N.TXT");
        for (const QByteArray& r : contenuto(esportazione(nome)).split('\n')) {
            const QString t = QString::fromLatin1(r);
            // Each layout keeps the shop elsewhere: in the headers at offset 28 for "01" and at
            // offset 77 for "03", in the goods rows at offset 21 for "04". The length test leaves
            // out the empty piece after the last line end.
            if (caso.tracciato == QLatin1String("01") && t.startsWith(u'1'))
                negozi << t.mid(28, 8);
            else if (caso.tracciato == QLatin1String("03") && t.startsWith(QLatin1String("01")))
                negozi << t.mid(77, 15);
            else if (caso.tracciato == QLatin1String("04") && t.size() > 29)
                negozi << t.mid(21, 8);
        }
        EXPECT_EQ(negozi, caso.negozi) << caso.tracciato.toStdString();
    }
}

TEST_F(EsportazioneRifatturazione, FileEsistenteTenutoSeSiRispondeNo) {
    fatturaDorata();
    {
        QFile f(esportazione());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio\r\n");
    }
    // Refusing to replace the file ends the run before anything is written. The new progressive
    // has already been made, so the result reports 16-11-0042, but the record keeps 16-10-0041.
    a.dialoghi.rispondi(false);
    const EsitoRifatturazione e = esegui(selezione());
    EXPECT_EQ(e.fine, FineRifatturazione::NonPreparata);
    EXPECT_EQ(e.fuoco, QStringLiteral("Ricerca_DDT"));
    EXPECT_EQ(e.progressivo, QStringLiteral("16-11-0042"));
    EXPECT_EQ(contenuto(esportazione()), QByteArray("vecchio\r\n"));
    EXPECT_EQ(campo("020", 9), QStringLiteral("16-10-0041"));

    // Since the refused run stored nothing, the second one starts from the same saved number. The
    // old text must give way to a layout "00" header, which starts with 1 and supplier 0012.
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(selezione()).fine, FineRifatturazione::Completata);
    EXPECT_TRUE(contenuto(esportazione()).startsWith("10012"));
}

// A file name holding a path would put the file outside the destination folder: the run
// refuses it before the progressive is made, the folder created or the file written.
TEST_F(EsportazioneRifatturazione, NomeConPercorsoRifiutatoPrimaDiScrivere) {
    fatturaDorata();
    // This folder does not exist yet. From inside it "../FUORI.TXT" would land in the destination
    // folder, so the single check that the destination is empty covers the folder, a file in it
    // and a file beside it.
    const QString nuova = QDir(destinazione.path()).filePath(QStringLiteral("NUOVA"));
    // Both kinds of slash are refused, and so is a plain subfolder that never leaves the
    // destination.
    for (const char* nome : {"../FUORI.TXT", "..\\FUORI.TXT", "SOTTO/N.TXT"}) {
        SCOPED_TRACE(nome);
        a.dialoghi.svuota();
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_02 = ?, campo_03 = ? WHERE cod_rec = '020'",
                 {nuova + QDir::separator(), QString::fromLatin1(nome)});
        const EsitoRifatturazione e = esegui(selezione());
        EXPECT_EQ(e.fine, FineRifatturazione::InputRifiutato);
        EXPECT_EQ(e.fuoco, QStringLiteral("Tx_Par_Tra_3"));
        // Empty, unlike after a refused replacement, which shows that the name is checked before
        // the progressive is made.
        EXPECT_EQ(e.progressivo, QString());
        EXPECT_EQ(a.dialoghi.testi(), QStringList{nomeFileRifiutato(nome)});
        EXPECT_EQ(QDir(destinazione.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList());
        EXPECT_EQ(campo("020", 9), QStringLiteral("16-10-0041"));
    }
}

TEST_F(EsportazioneRifatturazione, ControlliDellaSelezione) {
    SelezioneRifatturazione s = selezione();
    // A week of "0" counts as missing: the run is refused with the message for a mandatory field,
    // and the focus goes to the week's box.
    s.settimana = QStringLiteral("0");
    const EsitoRifatturazione e = esegui(s);
    EXPECT_EQ(e.fine, FineRifatturazione::InputRifiutato);
    EXPECT_EQ(e.fuoco, QStringLiteral("Alfa_DDT_2"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("La settimana di riferimento è obbligatoria")});
    EXPECT_FALSE(QFile::exists(esportazione()));
}

// A listing to a file whose dialog is cancelled stops the run before any record: nothing is
// written (the run's file would replace the previous one only at its end), and the progressive
// is not stored.
TEST_F(EsportazioneRifatturazione, DialogoDelFileAnnullato) {
    fatturaDorata();
    SelezioneRifatturazione s = selezione();
    s.dispositivo = Dispositivo::File;
    a.dialoghi.annullaFile();
    const EsitoRifatturazione e = esegui(s);
    EXPECT_EQ(e.fine, FineRifatturazione::NonAperto);
    // The proposed name is read from the last request, so the list must not be empty. It is built
    // with the final date of the selection, 20160331.
    ASSERT_FALSE(a.dialoghi.richiesteFile().isEmpty());
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, QStringLiteral("FADI_20160331.txt"));
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Si è verificato un errore nell'inizializzazione.")});
    EXPECT_FALSE(QFile::exists(esportazione()));
    // Looks at the whole folder and not just at the final name, so a partial file left under
    // another name would be noticed too.
    EXPECT_EQ(QDir(destinazione.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(campo("020", 9), QStringLiteral("16-10-0041"));
}

// An invoice that gives no goods record is still a document of the run: in layout "00" with
// only description rows its header and the trailer are written, in a DDT layout an invoice
// naming no DDT writes nothing; either way the run ends as done and stores the progressive.
TEST_F(EsportazioneRifatturazione, FatturaSenzaRigheMerce) {
    struct Caso {
        QString tracciato;
        QStringList record; // the first 20 characters of each record
    };
    // The trailer 90012210001000000002 reads 9, 0012, 21, then 1 header, 0 goods rows and 2
    // records in all. For layout "02" no record is expected.
    const QList<Caso> casi{
        {"00", {"10012000007160314000", "90012210001000000002"}},
        {"02", {}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tracciato.toStdString());
        a.esegui("DELETE FROM MG_MOVMAGT");
        a.esegui("DELETE FROM MG_MOVMAGR");
        // The progressive is put back for each case; otherwise the second run would start from the
        // 42 stored by the first and the check at the end of the loop would not hold.
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_08 = ?, campo_09 = '16-10-0041' WHERE cod_rec "
                 "= '020'",
                 {caso.tracciato});
        testata(1, "2016-03-14", "125", QVariant(), 100.5);
        riga(1, 1, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Consegna in marzo");
        riga(1, 2, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 10 del 01/03/2016");
        // In the layout based on delivery notes the invoice gets a goods row of its own, to prove
        // that it is not exported in place of the delivery note that cannot be found.
        if (caso.tracciato != QLatin1String("00"))
            riga(1, 3, "A", "ART1", 2, 3, 6);
        QFile::remove(esportazione());
        a.dialoghi.svuota();
        const EsitoRifatturazione e = esegui(selezione());
        EXPECT_EQ(e.fine, FineRifatturazione::Completata);
        QStringList record;
        for (const QByteArray& r : contenuto(esportazione()).split('\n'))
            if (!r.isEmpty())
                record << QString::fromLatin1(r.left(20));
        EXPECT_EQ(record, caso.record);
        EXPECT_EQ(a.dialoghi.testi(),
                  QStringList{QStringLiteral("Elaborazione Terminata.") + consegnato()});
        EXPECT_EQ(campo("020", 9), QStringLiteral("16-11-0042"));
    }
}

// Layouts "04" and "05" write the goods rows of the DDTs without their headers, and the
// listing's total is the sum of the gross amounts of the DDTs, not the invoice's taxable.
TEST_F(EsportazioneRifatturazione, TotaleDeiDdtSenzaTestate) {
    testata(1, "2016-03-14", "125", QVariant(), 100.5);
    riga(1, 1, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 10 del 01/03/2016");
    riga(1, 2, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 11 del 02/03/2016");
    // The amounts are chosen so that the sources differ: the delivery notes give 30.25 + 12.5 =
    // 42.75, the goods rows 8 + 20 + 12.5 = 40.5 and the invoice 100.5. Only 42.75 is accepted.
    testata(2, "2016-03-01", "10", QVariant(), 30.25, "DDV");
    riga(2, 1, "A", "ART1", 2, 4, 8, "Olio", "LT");
    riga(2, 2, "A", "ART9", 1, 20, 20, "Aceto", "LT");
    testata(3, "2016-03-02", "11", QVariant(), 12.5, "DDV");
    riga(3, 1, "A", "ART1", 5, 2.5, 12.5, "Olio", "LT");
    for (const char* tracciato : {"04", "05"}) {
        SCOPED_TRACE(tracciato);
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_08 = ? WHERE cod_rec = '020'",
                 {QString::fromLatin1(tracciato)});
        QFile::remove(esportazione());
        SelezioneRifatturazione s = selezione();
        s.nDdt2.clear(); // no site filter
        const EsitoRifatturazione e = esegui(s);
        ASSERT_EQ(e.fine, FineRifatturazione::Completata);
        QList<QByteArray> record = contenuto(esportazione()).split('\n');
        record.removeAll(QByteArray());
        // The three goods rows, each as long as the others: no header among them.
        ASSERT_EQ(record.size(), 3);
        for (const QByteArray& r : record)
            EXPECT_EQ(r.size(), record.first().size());
        EXPECT_EQ(e.contatori.totLordoMerce.centesimi(), 4275);
        // Only the two ends of the totals line are compared, so the record counts between them are
        // not tested here.
        const bool totale = std::any_of(video.cbegin(), video.cend(), [](const QString& l) {
            return l.startsWith(QLatin1String("N.Rec.Testata=:")) &&
                   l.endsWith(QLatin1String(" Tot.Lordo Merce=:42,75"));
        });
        EXPECT_TRUE(totale) << video.join(QLatin1Char('\n')).toStdString();
    }
}

// A read of the run that fails is shown once for its key, when the run reads it: the two DDTs
// of the invoice name one site, one customer and one article, and the run goes on without the
// value.
struct CasoLetturaFallita {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores, as the test library requires.
    const char* nome;
    const char* campo08; // layout
    bool gruppo;         // box 4 is a customer group
    const char* tabella; // dropped
    bool comune;         // of the common archives
    // A routine listed twice means two failures of that routine are expected, one after the other.
    QStringList routine; // of the failures, in order, before the end message
    const char* fine;
};

class LetturaFallitaRifatturazione : public EsportazioneRifatturazione,
                                     public testing::WithParamInterface<CasoLetturaFallita> {};

TEST_P(LetturaFallitaRifatturazione, MostrataUnaVoltaQuandoLetta) {
    const CasoLetturaFallita& caso = GetParam();
    // The price list code sits at offset 23 of field 5, hence the padding of the supplier to 23
    // characters. The group flag is the first character of field 10, padded to the 30 that make
    // the flags valid.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_05 = ?, campo_08 = ?, campo_10 = ? WHERE cod_rec = "
             "'020'",
             {QStringLiteral("12").leftJustified(23) + QStringLiteral("L01"),
              QString::fromLatin1(caso.campo08),
              caso.gruppo ? QStringLiteral("1").leftJustified(30, u'0') : QStringLiteral("0")});
    a.esegui(a.archivi(), "INSERT INTO CA_SEDI (cod_anagra_sede, ind_sede, cdn_sede, des_sede, "
                          "sig_tel, sig_tel1) VALUES ('7', 'D', 3, 'Macelleria', '880', '12')");
    a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno) VALUES "
             "('7', 'C', 'EST7')");
    testata(1, "2016-03-14", "125", QVariant(), 1);
    riga(1, 1, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 10 del 01/03/2016");
    riga(1, 2, "D", QVariant(), QVariant(), QVariant(), QVariant(), "Da DDT 11 del 02/03/2016");
    testata(2, "2016-03-01", "10", QVariant(), 30, "DDV", "7", 3);
    riga(2, 1, "A", "ART1", 1, 2, 2, "Olio", "LT");
    testata(3, "2016-03-02", "11", QVariant(), 30, "DDV", "7", 3);
    riga(3, 1, "A", "ART1", 1, 2, 2, "Olio", "LT");
    // The table is dropped once the data is in, just before the run, so the failure occurs while
    // the run reads and not while the test prepares.
    const QString drop = QStringLiteral("DROP TABLE ") + QString::fromLatin1(caso.tabella);
    if (caso.comune)
        a.esegui(a.archivi(), drop);
    else
        a.esegui(drop);

    SelezioneRifatturazione s = selezione();
    s.nDdt2.clear(); // no site filter
    esegui(s);
    const QStringList testi = a.dialoghi.testi();
    // One message for each expected failure plus the final one. A different number stops the test
    // here, because the loop below uses the same index on both lists.
    ASSERT_EQ(testi.size(), caso.routine.size() + 1) << testi.join(u'/').toStdString();
    for (qsizetype i = 0; i < caso.routine.size(); ++i)
        EXPECT_TRUE(testi[i].startsWith(QStringLiteral("Si è verificato il seguente errore nella "
                                                       "Sub ") +
                                        caso.routine[i] + QStringLiteral(" :")))
            << testi[i].toStdString();
    EXPECT_EQ(testi.last(), QString::fromUtf8(caso.fine) + consegnato());
}

// When the customer table is missing and box 4 is a group, no invoice is selected and the run ends
// as an empty period. In the other cases the run completes and only the value that could not be
// read is lacking.
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaFallitaRifatturazione,
    testing::Values(
        CasoLetturaFallita{
            "Sede", "01", false, "CA_SEDI", true, {"Leggi_CA_SEDI"}, "Elaborazione Terminata."},
        CasoLetturaFallita{"Cliente",
                           "02",
                           false,
                           "CO_CLIFOR",
                           false,
                           {"Leggi_CO_CLIFOR", "Leggi_CO_CLIFOR"},
                           "Elaborazione Terminata."},
        CasoLetturaFallita{"GruppoDelCliente",
                           "02",
                           true,
                           "CO_CLIFOR",
                           false,
                           {"Leggi_CO_CLIFOR", "Leggi_CO_CLIFOR"},
                           "Non Ci Sono documenti da trattare per il periodo selezionato"},
        CasoLetturaFallita{
            "IvaComune", "03", false, "CA_IVA", true, {"Leggi_CA_IVA"}, "Elaborazione Terminata."},
        CasoLetturaFallita{"PrezzoDiListino",
                           "04",
                           false,
                           "PZ_PREZZIBASE",
                           false,
                           {"Leggi_PZ_PREZZIBASE"},
                           "Elaborazione Terminata."}),
    [](const testing::TestParamInfo<CasoLetturaFallita>& info) { return info.param.nome; });

TEST(ProgressivoRifatturazione, AnnoSettimanaEInvio) {
    struct Caso {
        QString salvato, dataFinale, settimana, atteso;
    };
    // The result is year, week and counter. From 24-11-0041 and week 12 comes 24-12-0042: the
    // counter goes on across weeks. After 0999 it restarts at 0001, although four digits could
    // hold more. A saved value that is empty or lacks its counter also starts at 0001, and a week
    // of one digit gets a leading zero.
    const QList<Caso> casi{
        {"24-11-0041", "15/03/2024", "12", "24-12-0042"},
        {"24-11-0999", "15/03/2024", "12", "24-12-0001"},
        {"", "15/03/2024", "12", "24-12-0001"},
        {"24-11", "15/03/2024", "12", "24-12-0001"},
        {"24-11-0041", "15/03/2024", "5", "24-05-0042"},
        {"24-11-0041", "31/12/2024", "53", "24-53-0042"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Crea_Pro_Invio(c.salvato, c.dataFinale, c.settimana), c.atteso)
            << c.salvato.toStdString();
}

TEST(NomeFileRifatturazione, FiltroDelModoDueNelNome) {
    struct Caso {
        QString nome, tracciato;
        int variante;
        QString filtro, atteso;
    };
    // The filter enters the name only in layout "03", mode 2 and when not empty. Its first three
    // characters are taken and dots, slashes, backslashes and colons become underscores: "../X" is
    // cut to "../" and gives N____.TXT, so the filter cannot add a folder to the path. A name
    // without extension gets .TXT.
    const QList<Caso> casi{
        {"N.TXT", "03", 2, "MACELLERIA", "/d/N_MAC.TXT"},
        {"N.TXT", "03", 1, "MACELLERIA", "/d/N.TXT"},
        {"N.TXT", "00", 2, "MACELLERIA", "/d/N.TXT"},
        {"N.TXT", "03", 2, "", "/d/N.TXT"},
        {"N.TXT", "03", 2, "../X", "/d/N____.TXT"},
        {"N.TXT", "03", 2, "A:\\", "/d/N_A__.TXT"},
        {"ESPORTA", "03", 2, "MAC", "/d/ESPORTA_MAC.TXT"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(nomeFileRifatturazione("/d", c.nome, c.tracciato, c.variante, c.filtro), c.atteso)
            << c.filtro.toStdString();
}

} // namespace
} // namespace Rifatturazione

namespace Rifatturazione {
namespace {

TEST(ParametriRifatturazione, FlagsEPosizioniFisse) {
    VettoreParametri v{};
    // Field 5 is cut by position: supplier from offset 0, branch from 10, depot from 20, price
    // list from 23. A blank stretch is read as an empty box, and the others lose their padding.
    v[5] = QStringLiteral("          B1           L01   ");
    // A text shorter than 30 characters is not taken as flags, so the leading 1 does not switch on
    // the group and the other flags read as "0".
    v[10] = QStringLiteral("1");
    CaselleRifatturazione c = caselleDaRecord(v);
    EXPECT_FALSE(c.gruppo);
    EXPECT_EQ(c.box[CasellaRif::kFonteNegozio], QStringLiteral("0"));
    EXPECT_EQ(c.box[CasellaRif::kPersonalizzazione], QStringLiteral("0"));
    EXPECT_EQ(c.box[CasellaRif::kFornitore], QString());
    EXPECT_EQ(c.box[CasellaRif::kFiliale], QStringLiteral("B1"));
    EXPECT_EQ(c.box[CasellaRif::kListino], QStringLiteral("L01"));
    EXPECT_EQ(flagsRifatturazione(QString()), QString(30, QLatin1Char('0')));

    c.gruppo = true;
    c.box[CasellaRif::kFonteNegozio] = QStringLiteral("1");
    // An empty customization box leaves the flag already in the record: its third character stays
    // 2, while the group and the shop source write 1 in the first two.
    c.box[CasellaRif::kPersonalizzazione] = QString();
    c.box[CasellaRif::kDeposito] = QStringLiteral("002");
    // The 9 in the last place belongs to no box, and field 11 is not one of the boxes either. Both
    // must come back unchanged, which is why the old record is passed in along with the boxes.
    v[10] = QStringLiteral("002") + QString(26, QLatin1Char('0')) + QLatin1Char('9');
    v[11] = QStringLiteral("undici");
    const VettoreParametri r = recordDaCaselle(c, v);
    EXPECT_EQ(r[10], QStringLiteral("112") + QString(26, QLatin1Char('0')) + QLatin1Char('9'));
    EXPECT_EQ(r[5], QString(10, QLatin1Char(' ')) + "B1" + QString(8, QLatin1Char(' ')) + "002" +
                        "L01   ");
    EXPECT_EQ(r[11], QStringLiteral("undici"));
    // Reading back what was just written must give the same boxes, the blank supplier included.
    const CaselleRifatturazione riletto = caselleDaRecord(r);
    EXPECT_EQ(riletto.box[CasellaRif::kFornitore], QString());
    EXPECT_EQ(riletto.box[CasellaRif::kFiliale], QStringLiteral("B1"));
    EXPECT_TRUE(riletto.gruppo);
}

TEST_F(EsportazioneRifatturazione, RecordDeiModiCreatiUnaVolta) {
    // With the table gone, the first opening has to create both the table and the record. The
    // later modes find the table there and add only their own record.
    a.esegui("DROP TABLE XX_PAR_EXPORT");
    ContestoSuite suite{a.azienda, a.dialoghi};
    for (int variante : {1, 2, 4}) {
        const ModoRifatturazione modo = modoRifatturazione(variante);
        bool creato = false;
        const auto v = apriParametriRifatturazione(suite, modo, creato);
        ASSERT_TRUE(v.trovato());
        EXPECT_TRUE(creato);
        EXPECT_EQ(v.valore[1], modo.descrizione);
        // A new record has an empty text in field 2 but NULL in field 11, and the helper tells the
        // two apart.
        EXPECT_EQ(campo(modo.codRec, 2), QString());
        EXPECT_EQ(campo(modo.codRec, 11), QStringLiteral("<Null>"));
        // The second opening finds the record and must set the flag back to false itself, since it
        // is still true from the first.
        apriParametriRifatturazione(suite, modo, creato);
        EXPECT_FALSE(creato);
    }
    EXPECT_EQ(campo("021", 1), QStringLiteral("Rifatturazione x Velkura"));
    EXPECT_EQ(campo("023", 1), QStringLiteral("Rifatt. x Zanvetoni Food"));

    // A "022" of the price-list import is read as it stands; a run stores its campo_09 alone.
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_09, campo_12) "
             "VALUES ('022', 'Listini', 'C:\\LISTINI\\', NULL, NULL)");
    // Starts as true, so the check below passes only if the call really writes false for a record
    // that already exists.
    bool creato = true;
    const auto v = apriParametriRifatturazione(suite, modoRifatturazione(3), creato);
    ASSERT_TRUE(v.trovato());
    EXPECT_FALSE(creato);
    EXPECT_EQ(v.valore[1], QStringLiteral("Listini"));
    // Storing the progressive must touch field 9 alone: the folder of the other import stays, and
    // the NULL fields do not turn into empty texts.
    ASSERT_TRUE(registraProgressivoRifatturazione(a.azienda, "022", "16-11-0001").ok());
    EXPECT_EQ(campo("022", 9), QStringLiteral("16-11-0001"));
    EXPECT_EQ(campo("022", 2), QStringLiteral("C:\\LISTINI\\"));
    EXPECT_EQ(campo("022", 12), QStringLiteral("<Null>"));
    EXPECT_EQ(campo("022", 3), QStringLiteral("<Null>"));
}

} // namespace
} // namespace Rifatturazione
