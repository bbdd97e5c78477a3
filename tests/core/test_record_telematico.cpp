/*
 * Checks the path a telematic record takes from single values to bytes on disk. CampoTelematico
 * turns values into fixed-width or plain number texts, RecordTelematico joins them into a line by
 * the rules of a FormaRecordTelematico, and FileTelematico writes the lines out, at once or in
 * blocks. The file calls hand back an error or nothing, so here a false result means success.
 * Expected texts are either written out by hand or built a second, slower way and compared. The
 * file tests work in temporary folders and read the bytes back through a separate QFile.
 */
#include "core/RecordTelematico.h"
#include "core/RigaInCostruzione.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <vector>

namespace {

// Text and code are fitted from opposite ends: a text is filled with blanks and cut on the right,
// a code is filled with zeros and cut on the left. So ABCDEFGH at 3 gives ABC, while 1234567 at 5
// gives 34567. Blanks around the value go before the width is applied.
TEST(CampoTelematico, TestoCodiceNumero) {
    EXPECT_EQ(CampoTelematico::testo(QStringLiteral("  S1 "), 5), "S1   ");
    EXPECT_EQ(CampoTelematico::testo(QStringLiteral("ABCDEFGH"), 3), "ABC");
    EXPECT_EQ(CampoTelematico::codice(QStringLiteral(" 12345"), 10), "0000012345");
    EXPECT_EQ(CampoTelematico::codice(QStringLiteral("1234567"), 5), "34567");
    // The decimals are implied by position: 1000.5 with 3 decimals becomes 1000500, then is filled
    // with zeros to 13 digits.
    EXPECT_EQ(CampoTelematico::numero(1000.5, 13, 3), "0000001000500");
    EXPECT_EQ(CampoTelematico::numero(0, 13, 3), "0000000000000");
    EXPECT_EQ(CampoTelematico::numero(2.0005, 13, 3), "0000000002001");
}

// Rounding works on the digits of the text and takes a half upwards: 1234,5678 with 3 decimals
// gives 1234568, and 999.9995 carries through all its nines to 1000000. Point and comma both count
// as the decimal mark. A number too wide loses its leading digits: 123456789012.5 scales to 15
// digits and the last 13 stay.
TEST(CampoTelematico, NumeroDaTestoArrotondaLeCifreLaMetaVerso) {
    const struct {
        const char* valore;
        int larghezza;
        int decimali;
        const char* atteso;
    } casi[] = {
        {"1234.5", 13, 3, "0000001234500"},
        {"1234,5678", 13, 3, "0000001234568"},
        {"0,0005", 13, 3, "0000000000001"},
        {"0.0004999", 13, 3, "0000000000000"},
        {"", 13, 3, "0000000000000"},
        {" 91.6 ", 13, 3, "0000000091600"},
        {"999.9995", 13, 3, "0000001000000"},
        {"2.0005", 13, 3, "0000000002001"},
        {".5", 5, 0, "00001"},
        {"123456789012.5", 13, 3, "3456789012500"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(
            CampoTelematico::numeroDaTesto(QString::fromLatin1(c.valore), c.larghezza, c.decimali),
            QString::fromLatin1(c.atteso))
            << c.valore;
    // An empty text is a zero, but a text that is no plain unsigned number yields no result: a
    // letter, a second point, a sign, a lone point or an exponent.
    for (const char* nonNumero : {"12a", "1.2.3", "-5", ".", "1e5"})
        EXPECT_FALSE(CampoTelematico::numeroDaTesto(QString::fromLatin1(nonNumero), 13, 3))
            << nonNumero;
}

// The values sit where a general format would go wrong: 0.00005 and 1e15 would turn into
// exponents, 1234567.5 could gain group marks. A third stops after 15 digits, and
// 123456789.123456789 keeps 9 digits before the mark and 6 after it.
TEST(CampoTelematico, TestoNumeroSenzaEsponenteNeMigliaia) {
    const struct {
        double valore;
        QChar decimale;
        const char* testo;
    } casi[] = {
        {0, u'.', "0"},
        {4.5, u'.', "4.5"},
        {4.5, u',', "4,5"},
        {-12.25, u',', "-12,25"},
        {1234567.5, u'.', "1234567.5"},
        {0.00005, u'.', "0.00005"},
        {1e15, u',', "1000000000000000"},
        {1.0 / 3.0, u'.', "0.333333333333333"},
        {123456789.123456789, u'.', "123456789.123457"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CampoTelematico::testoNumero(c.valore, c.decimale), QString::fromLatin1(c.testo))
            << c.testo;
}

TEST(CampoTelematico, TestoNumeroComeQuindiciCifreSignificative) {
    // Sums and products such as 0.1 + 0.2 carry binary noise past the fifteenth digit, which must
    // not show in the text.
    std::vector<double> valori{0.1 + 0.2, 0.75 * 3,        2.675,          1.005,
                               0.3 - 0.1, 1.0 / 7.0,       100.0 / 3.0,    1234.5678 * 0.75,
                               0.0001,    99999999.999999, 0.1234565,      2.0000000001,
                               12.5,      987654.000001,   999999999999.9, 123456789.123456};
    for (int n : {1, 7, 10, 75, 125, 999, 1001, 123456, 2500000})
        for (double scala : {1.0, 10.0, 100.0, 1000.0, 1e4, 1e5, 1e6, 1e7})
            if (n / scala >= 1e-4)
                valori.push_back(n / scala);
    // Each value is tried with both signs, so the sign must not change the digits or their
    // rounding.
    for (const double v : valori) {
        for (const double segno : {1.0, -1.0}) {
            const double valore = segno * v;
            const QString atteso = QString::number(valore, 'g', 15);
            // The comparison holds only while Qt's 'g' format writes no exponent, which it does
            // below 1e-4. That is why the loop above drops quotients such as 1 / 1e5.
            ASSERT_FALSE(atteso.contains(u'e')) << atteso.toStdString();
            EXPECT_EQ(CampoTelematico::testoNumero(valore, u'.'), atteso) << atteso.toStdString();
            EXPECT_EQ(CampoTelematico::testoNumero(valore, u','),
                      QString(atteso).replace(u'.', u','))
                << atteso.toStdString();
        }
    }
}

TEST(RecordTelematico, SeparatoreTraICampiEPulizia) {
    // The members are the separator, whether one also follows the last field, the characters a
    // value may not contain, and the decimal mark.
    const FormaRecordTelematico forma{u'|', false, QStringLiteral("|\r\n"), u','};
    RecordTelematico r(forma);
    EXPECT_EQ(r.inizio(), QString());
    EXPECT_EQ(r.lunghezzaInizio(), 0);
    // A lone empty field is the edge case for the length: the text has no characters of its own,
    // yet lunghezzaInizio() must still agree with what inizio() returns.
    r.campo(QString());
    EXPECT_EQ(r.lunghezzaInizio(), r.inizio().size());
    r = RecordTelematico(forma);
    r.campo(QStringLiteral("TE")).campo(QStringLiteral("A|B\r\nC"));
    // Each forbidden character becomes one blank, so CR LF leaves two. inizio() ends with the
    // separator that the next field needs, even in a form that puts none after the last field.
    EXPECT_EQ(r.inizio(), QStringLiteral("TE|A B  C|"));
    EXPECT_EQ(r.lunghezzaInizio(), r.inizio().size());
    RecordTelematico finale(u';');
    finale.campo(QStringLiteral("X"));
    EXPECT_EQ(finale.lunghezzaInizio(), finale.inizio().size());
    // Writing goes on after inizio() was read, so reading must leave the record as it was. riga()
    // then ends at 12,5 with no separator behind it.
    r.campo(forma.numero(12.5));
    EXPECT_EQ(r.riga(), QStringLiteral("TE|A B  C|12,5"));

    // The starting text stands directly before the first field, with no separator between them.
    // With a final separator each field closes itself, so the empty second field shows up as the
    // second tab.
    RecordTelematico conInizio({u'\t', true, QStringLiteral("\t\r\n"), u'.'},
                               QStringLiteral("FISSO"));
    conInizio.campo(QStringLiteral("nota\tcon tab")).campo({});
    EXPECT_EQ(conInizio.riga(), QStringLiteral("FISSOnota con tab\t\t"));
}

// A trimmed field fitted to its width is the cleaned, trimmed value cut or filled as a text or a
// code, with either kind of separator.
TEST(RecordTelematico, CampoTagliatoComePulitoETrimmed) {
    using Adatta = RecordTelematico::Adatta;
    // The forms differ in the forbidden set as well as in the separator: one forbids a letter
    // outside ASCII and another four characters at once, so a search tuned to one set would be
    // caught.
    const FormaRecordTelematico forme[] = {{u'|', false, QStringLiteral("|\r\n"), u','},
                                           {u'\t', true, QStringLiteral("\t\r\n"), u'.'},
                                           {u';', true, QStringLiteral(";\u00e0"), u'.'},
                                           {u'#', true, QStringLiteral("#,;|\r"), u'.'}};
    const QString valori[] = {QString(), QStringLiteral("  abc  "), QStringLiteral("|a|b|"),
                              QStringLiteral("\r\n x\ty \n"), QStringLiteral("12345678"),
                              QStringLiteral("\u00a0Però\u00a0"),
                              QStringLiteral("à;Però;x\u00a0y à"),
                              // Longer than a block of eight, with what the file forbids (or
                              // not) in every block.
                              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghij"),
                              QStringLiteral("abcdefg|ijklmno;qrstuvw\tyz0123#56789,"),
                              QStringLiteral(" 0123456\r89abcde\u00e0ghijklm\u4e2dnop~\u007f "),
                              QStringLiteral("\u00a0\u00a0x1234567\n9012345\u00a0\u00a0")};
    for (const FormaRecordTelematico& forma : forme)
        for (const QString& v : valori)
            for (const int larghezza : {0, 1, 3, 10, 17, 40}) {
                // Cleaning comes before trimming, because a forbidden character at an end turns
                // into a blank that must go too: |a|b| becomes a b only in this order.
                const QString t = forma.pulito(v).trimmed();
                RecordTelematico atteso(forma, QStringLiteral("X"));
                // The plain reference for the three modes: the value as it is, as a text and as a
                // code. At width 3, 12345678 gives 123 as a text and 678 as a code; at width 0
                // both are empty fields.
                atteso.campo(t)
                    .campo(t.leftJustified(larghezza, u' ', true))
                    .campo((QString(larghezza, u'0') + t).right(larghezza));
                RecordTelematico r(forma, QStringLiteral("X"));
                // Without a mode campoTagliato() cleans and trims but keeps the whole length. It
                // gets the raw value, where the reference was given the prepared one.
                r.campoTagliato(v)
                    .campoTagliato(v, Adatta::Testo, larghezza)
                    .campoTagliato(v, Adatta::Zeri, larghezza);
                EXPECT_EQ(r.riga(), atteso.riga()) << qPrintable(v) << " " << larghezza;
            }
}

// Fields of one blank at once are the fields of one blank written one by one, with the field
// before them or without, and with the field after them.
TEST(RecordTelematico, CampiDiUnBiancoComeUnoAllaVolta) {
    using Adatta = RecordTelematico::Adatta;
    const FormaRecordTelematico forme[] = {{u'|', false, QStringLiteral("|\r\n"), u','},
                                           {u';', true, QString(), u'.'}};
    // Counts of -1 and 0 must write nothing, not even a separator, since the reference loop does
    // not run for them.
    for (const FormaRecordTelematico& forma : forme)
        for (const bool primaUnCampo : {false, true})
            for (const int quanti : {-1, 0, 1, 2, 5}) {
                RecordTelematico atteso(forma, QStringLiteral("X"));
                RecordTelematico r(forma, QStringLiteral("X"));
                if (primaUnCampo) {
                    atteso.campo(QStringLiteral("a"));
                    r.campo(QStringLiteral("a"));
                }
                for (int k = 0; k < quanti; ++k)
                    atteso.campoTagliato({}, Adatta::Testo, 1);
                r.campiDiUnBianco(quanti);
                // A field after the blanks shows whether the separators were left in order. With
                // the semicolon form, two blanks and no field before them, the line is X ; ;z; in
                // full.
                atteso.campo(QStringLiteral("z"));
                r.campo(QStringLiteral("z"));
                EXPECT_EQ(r.riga(), atteso.riga())
                    << forma.separatoreFinale << " " << primaUnCampo << " " << quanti;
            }
}

// A line handed out and kept by its reader, then written on, keeps its text and its copies, and
// takes room for its own length, not for the block it shared.
TEST(RigaInCostruzione, UnaRigaCopiataEPoiAllungataCrescePerLaSuaLunghezza) {
    RigaInCostruzione riga;
    QStringList copie;
    QString attesa;
    for (int volta = 0; volta < 12; ++volta) {
        // spazio() makes room for three more characters at the end and returns where they start.
        // The pointer is asked for anew in each round, as the text may have moved when it grew.
        QChar* fuori = riga.spazio(3);
        riempiCaratteri(fuori, 3, QChar(u'a' + volta));
        attesa += QString(3, QChar(u'a' + volta));
        // The kept copy shares its characters with the line, so the next round has to write into
        // storage of its own or it would change this copy.
        copie << riga.testo();
        EXPECT_EQ(copie.constLast(), attesa);
    }
    EXPECT_EQ(copie.constFirst(), QStringLiteral("aaa"));
    // The finished text has 36 characters. A capacity near the limit would mean that growing had
    // taken over the size of a shared block.
    EXPECT_LT(riga.testo().capacity(), 1024);
}

TEST(FileTelematico, RigheInWindows1252ConCrLf) {
    QTemporaryDir cartella;
    FileTelematico f(cartella.filePath(QStringLiteral("f.txt")));
    ASSERT_FALSE(f.crea());
    RecordTelematico r(u';');
    r.campo(QStringLiteral("Capacità")).campo(QStringLiteral("X"));
    // The record ends with its own semicolon and aggiungi() adds CR LF to whatever it gets, so a
    // caller passes lines without an ending.
    ASSERT_FALSE(f.aggiungi(r.riga()));
    ASSERT_FALSE(f.aggiungi(QStringLiteral("2")));
    // The file is read while the writer is still open: outside block mode a line is on disk when
    // aggiungi() returns.
    QFile letto(f.percorso());
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    // In Windows-1252 the accented letter is the single byte E0, where UTF-8 would take two and
    // shift what follows.
    EXPECT_EQ(letto.readAll(), QByteArray("Capacit\xe0;X;\r\n2\r\n"));
    // crea() on a file that already holds lines empties it.
    ASSERT_FALSE(f.crea());
    EXPECT_EQ(QFile(f.percorso()).size(), 0);
}

// crea() does not make missing folders; it reports them with an error type of their own.
TEST(FileTelematico, CartellaMancante) {
    QTemporaryDir cartella;
    FileTelematico f(cartella.filePath(QStringLiteral("manca/f.txt")));
    const auto e = f.crea();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, ErroreFile::Tipo::PercorsoMancante);
}

// The run's lines go to the file opened at the first one: a file moved away meanwhile gets
// them all and no new file appears under the name, until the writer is closed.
TEST(FileTelematico, UnaSolaAperturaPerLaCorsa) {
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("OPERREGI.txt"));
    const QString spostato = cartella.filePath(QStringLiteral("spostato.txt"));
    FileTelematico f(nome);
    ASSERT_FALSE(f.crea());
    ASSERT_FALSE(f.aggiungi(QStringLiteral("1")));
    ASSERT_TRUE(QFile::rename(nome, spostato));
    ASSERT_FALSE(f.aggiungi(QStringLiteral("2")));
    EXPECT_FALSE(QFile::exists(nome));
    f.chiudi();
    // After chiudi() the next line opens by name again, and aggiungi() makes the file itself
    // without a crea() before it.
    ASSERT_FALSE(f.aggiungi(QStringLiteral("3")));
    QFile primo(spostato);
    ASSERT_TRUE(primo.open(QIODevice::ReadOnly));
    EXPECT_EQ(primo.readAll(), QByteArray("1\r\n2\r\n"));
    QFile secondo(nome);
    ASSERT_TRUE(secondo.open(QIODevice::ReadOnly));
    EXPECT_EQ(secondo.readAll(), QByteArray("3\r\n"));
    EXPECT_FALSE(f.elimina());
    EXPECT_FALSE(QFile::exists(nome));
    EXPECT_FALSE(f.elimina()) << "a file already gone is no failure";
}

// In blocks the lines reach the file at chiudi(); a failure of the kept lines comes back from
// chiudi(), and elimina() drops them.
TEST(FileTelematico, ABlocchiLeRigheArrivanoAllaChiusura) {
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("DAA.txt"));
    FileTelematico f(nome);
    f.scriviABlocchi();
    ASSERT_FALSE(f.aggiungi(QStringLiteral("Capacità")));
    ASSERT_FALSE(f.aggiungiRighe({QStringLiteral("2"), QStringLiteral("3")}));
    // Until the block is handed over, not even an empty file exists.
    EXPECT_FALSE(QFile::exists(nome));
    EXPECT_FALSE(f.chiudi());
    QFile letto(nome);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), QByteArray("Capacit\xe0\r\n2\r\n3\r\n"));

    // A block larger than the buffer is written before chiudi().
    const QString lunga(1000, u'x');
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(f.aggiungi(lunga));
    EXPECT_GT(QFileInfo(nome).size(), 10000);
    EXPECT_FALSE(f.chiudi());
    // The first three lines take 10 + 3 + 3 = 16 bytes, and each long one 1000 characters plus CR
    // LF. The sum also shows that a writer reopened after chiudi() appends instead of starting
    // over.
    EXPECT_EQ(QFileInfo(nome).size(), 16 + 100 * 1002);

    ASSERT_FALSE(f.aggiungi(QStringLiteral("scartata")));
    EXPECT_FALSE(f.elimina());
    // With the kept line dropped, chiudi() has nothing to write and must not bring the file back.
    EXPECT_FALSE(f.chiudi());
    EXPECT_FALSE(QFile::exists(nome));

    QTemporaryDir altrove;
    const QString vittima = altrove.filePath(QStringLiteral("dati.txt"));
    // The link points to a file that does not exist, so following it would create that file in the
    // other folder.
    ASSERT_TRUE(QFile::link(vittima, nome));
    ASSERT_FALSE(f.aggiungi(QStringLiteral("riga")));
    const auto errore = f.chiudi();
    ASSERT_TRUE(errore);
    // ELOOP is the system's answer when a file is opened with links refused. In block mode it
    // surfaces here, since aggiungi() had only kept the line.
    EXPECT_EQ(errore->numero, ELOOP);
    EXPECT_FALSE(QFile::exists(vittima));
    EXPECT_FALSE(f.chiudi()) << "a failure is returned once";
}

// A block the file refused is kept: Retry hands it over again, after the lines already in the
// file, and the lines kept since follow at chiudi(). apri() tells an unusable file at once.
TEST(FileTelematico, ABlocchiRiprovaRiscriveIlBloccoRespinto) {
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("OPERREGI.txt"));
    FileTelematico f(nome);
    f.scriviABlocchi();
    // A folder under the file's name makes each attempt to open it fail, and removing the folder
    // later clears the fault.
    ASSERT_TRUE(QDir().mkdir(nome));
    EXPECT_TRUE(f.apri());
    ASSERT_FALSE(f.aggiungi(QStringLiteral("1")));
    const auto errore = f.chiudi();
    ASSERT_TRUE(errore);
    EXPECT_TRUE(f.riprova()) << "still a folder";
    ASSERT_TRUE(QDir().rmdir(nome));
    EXPECT_FALSE(f.riprova());
    EXPECT_TRUE(f.aperto());
    ASSERT_FALSE(f.aggiungi(QStringLiteral("2")));
    EXPECT_FALSE(f.riprova()) << "nothing left to write";
    EXPECT_FALSE(f.chiudi());
    QFile letto(nome);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), QByteArray("1\r\n2\r\n"));
    letto.close();

    // Dropped with the file: a Retry after elimina() writes nothing.
    ASSERT_FALSE(f.elimina());
    ASSERT_TRUE(QDir().mkdir(nome));
    ASSERT_FALSE(f.aggiungi(QStringLiteral("3")));
    ASSERT_TRUE(f.chiudi());
    ASSERT_TRUE(QDir().rmdir(nome));
    EXPECT_FALSE(f.elimina());
    EXPECT_FALSE(f.riprova());
    EXPECT_FALSE(f.chiudi());
    EXPECT_EQ(QFileInfo(nome).size(), 0);
}

TEST(FileTelematico, UnCollegamentoAlPostoDelFileNonVieneSeguito) {
    QTemporaryDir cartella;
    QTemporaryDir altrove;
    const QString vittima = altrove.filePath(QStringLiteral("dati.txt"));
    {
        // The inner scope closes the file, so its content is on disk before the link is used.
        QFile v(vittima);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("dati di un altro");
    }
    const QString nome = cartella.filePath(QStringLiteral("ANAGSILO.txt"));
    ASSERT_TRUE(QFile::link(vittima, nome));
    FileTelematico f(nome);
    // crea() empties an existing file, so following the link here would wipe the other file's
    // content.
    EXPECT_TRUE(f.crea());
    EXPECT_TRUE(f.aggiungi(QStringLiteral("riga")));
    EXPECT_FALSE(f.aperto());
    // Removing the run's file removes the link, never what it points to.
    EXPECT_FALSE(f.elimina());
    EXPECT_FALSE(QFileInfo(nome).isSymLink());
    QFile v(vittima);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("dati di un altro"));
}

} // namespace
