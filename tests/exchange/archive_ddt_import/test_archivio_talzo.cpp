/*
 * Writes small archive files, or builds records in memory, and checks what the ArchivioTalzo
 * functions read back from them. Heads are read from DATBOL until a customer zero. From a head's
 * first row number the chain of MOVBOL rows is followed by record number, with the CLIBRB record
 * of the same number joined to each row. The chain gives either a list of rows or a refusal, and
 * reading from files adds a file error as a third outcome. Further tests cover the choice of heads
 * by period, number, series and flags, the sortable key of a head, and the record lengths the
 * decoders accept.
 */
#include "exchange/archive_ddt_import/ArchivioTalzo.h"

#include "support/ArchivioDiProva.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ArchivioTalzo;
using ArchivioDiProva::RigaProva;
using ArchivioDiProva::TestataProva;

namespace {

// Each test gets a fresh folder, deleted with the fixture, so the same file names can be used in
// several tests without one seeing the files of another.
struct FileArchivioTalzo : ::testing::Test {
    QTemporaryDir cartella;
    QString percorso(const char* nome) const { return cartella.filePath(nome); }
};

// Four heads go in and two come out: the third has customer 0, so the fourth, of customer 7, is
// not reached although its data are good. The second head is a default TestataProva, which counts
// as a real one. The first leaves its date at the default too, and that is the 01/03/2003 checked
// below.
TEST_F(FileArchivioTalzo, HeadsEndAtTheFirstCustomerZero) {
    TestataProva t;
    t.cliente = 123;
    t.numero = 5;
    t.serie = "B";
    t.pagamento = 12;
    t.spese = 7.5;
    t.sconto1 = 3;
    t.sconto2 = 1.5;
    t.fatturato = "S";
    t.primaRiga = 9;
    t.listino = "5";
    TestataProva zero;
    zero.cliente = 0;
    TestataProva dopo;
    dopo.cliente = 7;
    ASSERT_TRUE(ArchivioDiProva::scriviFile(
        percorso("DATBOL01"), {ArchivioDiProva::datbol(t), ArchivioDiProva::datbol(TestataProva{}),
                               ArchivioDiProva::datbol(zero), ArchivioDiProva::datbol(dopo)}));
    const LetturaTestate letto = leggiTestate(percorso("DATBOL01"));
    EXPECT_FALSE(letto.errore);
    ASSERT_EQ(letto.testate.size(), 2);
    const Testata& h = letto.testate[0];
    EXPECT_EQ(h.codCliente, 123);
    EXPECT_EQ(h.numDdt, 5.0f);
    EXPECT_EQ(h.serieDdt, "B");
    // Payment and price list go through functions because the host wants codes as text: the number
    // 12 becomes "12", while list "5" is filled with zeros to three characters, "005".
    EXPECT_EQ(pagamentoTestata(h), "12");
    EXPECT_EQ(listinoTestata(h), "005");
    EXPECT_EQ(h.speseTrasporto, 7.5f);
    EXPECT_EQ(h.sconto1, 3.0f);
    EXPECT_EQ(h.sconto2, 1.5f);
    EXPECT_EQ(h.flagFatturato, "S");
    EXPECT_EQ(h.primaRiga, 9);
    // The key is the series followed by the number on six digits, so keys of one series sort as
    // text in number order.
    EXPECT_EQ(chiaveTestata(h), "B000005");
    const DateTestata date = dateTestata(h.dataDdt);
    EXPECT_EQ(date.italiana, "01/03/2003");
    EXPECT_EQ(date.sql, "2003-03-01");
    EXPECT_EQ(date.ordinabile, "20030301");
    EXPECT_EQ(date.anno, "2003");

    // An empty file and a file that starts with the customer zero both give an empty list of
    // heads.
    ASSERT_TRUE(ArchivioDiProva::scriviFile(percorso("VUOTO"), {}));
    EXPECT_TRUE(leggiTestate(percorso("VUOTO")).testate.isEmpty());
    ASSERT_TRUE(ArchivioDiProva::scriviFile(percorso("ZERO"), {ArchivioDiProva::datbol(zero)}));
    EXPECT_TRUE(leggiTestate(percorso("ZERO")).testate.isEmpty());
}

// Rows by record number for the chain: record n of the list is row n + 1.
struct CatenaDiProva {
    // Index 0 holds record 1, hence the n - 1 in both readers. A number below 1 or above the size
    // gives nullopt, which plays the part of reading outside the file.
    QList<RigaProva> righe;
    EsitoCatena segui(qint16 prima) const {
        const auto movbol = [this](qint32 n) -> std::optional<QByteArray> {
            if (n < 1 || n > righe.size())
                return std::nullopt;
            return ArchivioDiProva::movbol(righe[n - 1]);
        };
        const auto clibrb = [this](qint32 n) -> std::optional<QByteArray> {
            if (n < 1 || n > righe.size())
                return std::nullopt;
            return ArchivioDiProva::clibrb(righe[n - 1]);
        };
        return seguiCatena(prima, movbol, clibrb);
    }
};

// Use it only on a chain expected to succeed: std::get throws when the result holds a refusal or a
// file error, and the test then fails with an exception rather than a comparison.
QList<qint32> recordLetti(const EsitoCatena& esito) {
    QList<qint32> r;
    for (const auto& riga : std::get<QList<RigaCatena>>(esito))
        r.append(riga.record);
    return r;
}

TEST(CatenaRigheTalzo, FollowsTheLinksAndPassesOverRowsA) {
    CatenaDiProva c;
    c.righe.resize(10);
    // Article, packages and free text all carry the record number, so a check can tell which
    // record a value came from: the second row followed is record 9 and must show 9 packages.
    for (int i = 0; i < 10; ++i) {
        c.righe[i].articolo = QStringLiteral("ART%1").arg(i + 1);
        c.righe[i].colli = i + 1;
        c.righe[i].libero1 = QStringLiteral("uno %1").arg(i + 1);
    }
    c.righe[4].successiva = 9; // 5 -> 9 -> 2 -> 0
    c.righe[8].successiva = 2;
    c.righe[4].quantita = 12.5;
    c.righe[4].prezzo = 1234.56;
    c.righe[4].sconto1 = 10;
    c.righe[4].iva = 922;
    c.righe[4].classe = "3";
    c.righe[4].unita = "KG";
    const EsitoCatena esito = c.segui(5);
    ASSERT_EQ(recordLetti(esito), (QList<qint32>{5, 9, 2}));
    const RigaCatena& r = std::get<QList<RigaCatena>>(esito).front();
    EXPECT_EQ(codiceArticolo(r.riga), "ART5");
    EXPECT_EQ(r.riga.quantita, 12.5f);
    EXPECT_EQ(r.riga.prezzo, 1234.56);
    EXPECT_EQ(r.riga.sconto1, 10.0f);
    EXPECT_EQ(r.riga.codiceIva, 922);
    EXPECT_EQ(classeRicavo(r.riga), 3);
    EXPECT_EQ(r.riga.unitaMisura, "KG");
    // These values come from the further data, read with the same record number as the row and not
    // with its position in the chain.
    EXPECT_EQ(r.dati.numColli, 5.0);
    EXPECT_EQ(r.dati.testoLibero1.trimmed(), "uno 5");
    EXPECT_EQ(std::get<QList<RigaCatena>>(esito)[1].dati.numColli, 9.0);

    // 1 "A" -> 3 -> 4 "A" -> 6: the rows "A" are not given, their successors are followed.
    c.righe[0].successiva = 3;
    c.righe[0].tipo = "A";
    c.righe[2].successiva = 4;
    c.righe[3].successiva = 6;
    c.righe[3].tipo = "A";
    c.righe[2].tipo = "a"; // lower case is an ordinary row
    EXPECT_EQ(recordLetti(c.segui(1)), (QList<qint32>{3, 6}));
    // A head whose first row is 0 has no rows. That is a success with an empty list, not a
    // refusal.
    EXPECT_TRUE(recordLetti(c.segui(0)).isEmpty());
}

TEST(CatenaRigheTalzo, LoopsAndRecordsOutsideTheFileAreRefused) {
    CatenaDiProva c;
    c.righe.resize(10);
    c.righe[4].successiva = 9;
    c.righe[8].successiva = 5; // 5 -> 9 -> 5
    const auto ciclo = std::get<CatenaRifiutata>(c.segui(5));
    EXPECT_EQ(ciclo.motivo, CatenaRifiutata::Motivo::Ciclo);
    // The record reported is the one the chain comes back to: 5 leads to 9, and 9 names 5 again,
    // so 5 is given and not 9.
    EXPECT_EQ(ciclo.record, 5);
    c.righe[6].successiva = 7; // a row naming itself
    EXPECT_EQ(std::get<CatenaRifiutata>(c.segui(7)).record, 7);

    // Record 9 now points at 11 in a list of ten. The refusal names 11, the record that could not
    // be found, not the row that holds the link.
    c.righe[8].successiva = 11;
    const auto fuori = std::get<CatenaRifiutata>(c.segui(5));
    EXPECT_EQ(fuori.motivo, CatenaRifiutata::Motivo::FuoriArchivio);
    EXPECT_EQ(fuori.record, 11);
    // Zero alone ends a chain. A negative link is refused like any other number without a record,
    // and is reported with its sign.
    c.righe[8].successiva = -3;
    EXPECT_EQ(std::get<CatenaRifiutata>(c.segui(5)).record, -3);
}

TEST_F(FileArchivioTalzo, RowsFromTheFilesAndAMissingFile) {
    RigaProva a;
    a.articolo = "X1";
    a.successiva = 2;
    RigaProva b;
    b.articolo = "X2";
    // These packages never reach the disk, because CLIBRB01 is written with the record of the
    // first row alone. The 0.0 expected below therefore shows that missing further data leave the
    // row in the list with empty values.
    b.colli = 4;
    ASSERT_TRUE(ArchivioDiProva::scriviFile(
        percorso("MOVBOL01"), {ArchivioDiProva::movbol(a), ArchivioDiProva::movbol(b)}));
    // CLIBRB holds record 1 only: record 2 reads as empty further data.
    ASSERT_TRUE(ArchivioDiProva::scriviFile(percorso("CLIBRB01"), {ArchivioDiProva::clibrb(a)}));
    FileRecord movbol(percorso("MOVBOL01"), kLunghezzaMovbol);
    FileRecord clibrb(percorso("CLIBRB01"), kLunghezzaClibrb);
    const EsitoCatena esito = leggiRighe(1, movbol, clibrb);
    ASSERT_EQ(recordLetti(esito), (QList<qint32>{1, 2}));
    EXPECT_EQ(std::get<QList<RigaCatena>>(esito)[1].dati.numColli, 0.0);

    FileRecord mancante(percorso("MOVBOL02"), kLunghezzaMovbol);
    const auto errore = std::get<ErroreFile>(leggiRighe(1, mancante, clibrb));
    EXPECT_EQ(errore.tipo, ErroreFile::Tipo::NonTrovato);
    // Trying to read a missing file must not create it, or a later check for its existence would
    // find an empty archive.
    EXPECT_FALSE(QFile::exists(percorso("MOVBOL02")));
}

// A file whose last record is cut: the whole records are read, the cut one is an error naming
// it; a record past the cut is simply past the end.
TEST_F(FileArchivioTalzo, ARecordTheFileEndsInsideOfIsAnError) {
    TestataProva t;
    t.cliente = 7;
    RigaProva r;
    r.articolo = "X1";
    r.successiva = 2;
    RigaProva ultima;
    ultima.articolo = "X2";
    ASSERT_TRUE(ArchivioDiProva::scriviFile(percorso("DATBOL01"),
                                            {ArchivioDiProva::datbol(t), ArchivioDiProva::datbol(t),
                                             ArchivioDiProva::datbol(t).left(299)}));
    const LetturaTestate testate = leggiTestate(percorso("DATBOL01"));
    EXPECT_EQ(testate.testate.size(), 2);
    // The error does not replace the heads: both whole records are returned along with it, so a
    // caller has to look at the error even when the list is not empty.
    ASSERT_TRUE(testate.errore);
    EXPECT_EQ(testate.errore->descrizione, "Il file termina a metà del record n. 3");
    EXPECT_EQ(testate.errore->percorso, percorso("DATBOL01"));

    const QByteArray movbol = ArchivioDiProva::movbol(r) + ArchivioDiProva::movbol(ultima);
    const QByteArray clibrb = ArchivioDiProva::clibrb(r) + ArchivioDiProva::clibrb(ultima);
    // MOVBOL records are 100 bytes and CLIBRB records 230. Cutting at 101 or 231 leaves one byte
    // of record 2, which is an error of that file. Cutting CLIBRB at 230 ends exactly after record
    // 1, so record 2 is absent rather than broken, and the row is still given.
    const struct {
        const char* caso;
        QByteArray movbol;
        QByteArray clibrb;
        const char* tagliato; // the file whose record 2 is cut, "" for none
    } casi[] = {
        {"whole", movbol, clibrb, ""},
        {"rows cut", movbol.left(101), clibrb, "MOVBOL01"},
        {"further data cut", movbol, clibrb.left(231), "CLIBRB01"},
        {"further data short of a record", movbol, clibrb.left(230), ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(ArchivioDiProva::scriviFile(percorso("MOVBOL01"), {c.movbol}));
        ASSERT_TRUE(ArchivioDiProva::scriviFile(percorso("CLIBRB01"), {c.clibrb}));
        FileRecord m(percorso("MOVBOL01"), kLunghezzaMovbol);
        FileRecord d(percorso("CLIBRB01"), kLunghezzaClibrb);
        const EsitoCatena esito = leggiRighe(1, m, d);
        if (QByteArray(c.tagliato).isEmpty()) {
            EXPECT_EQ(recordLetti(esito), (QList<qint32>{1, 2}));
            continue;
        }
        const auto* errore = std::get_if<ErroreFile>(&esito);
        ASSERT_NE(errore, nullptr);
        EXPECT_EQ(errore->descrizione, "Il file termina a metà del record n. 2");
        EXPECT_EQ(errore->percorso, percorso(c.tagliato));
    }

    // One and a half customer records of 800 bytes make 1200 bytes. Customer 1 is whole, customer
    // 2 begins at byte 800 and is cut, and customer 3 would begin at byte 1600, past the end, so
    // it gets the message for a customer that does not exist.
    QByteArray clienti = ArchivioDiProva::Record(800).intero(0, 2, 1).bytes();
    clienti += clienti.left(400);
    ASSERT_TRUE(ArchivioDiProva::scriviFile(percorso("CLIENT01"), {clienti}));
    EXPECT_TRUE(leggiClienteArchivio(percorso("CLIENT01"), 1).cliente);
    const LetturaClienteArchivio cliente = leggiClienteArchivio(percorso("CLIENT01"), 2);
    EXPECT_FALSE(cliente.cliente);
    EXPECT_EQ(cliente.errore.descrizione, "Il file termina a metà del record n. 2");
    EXPECT_EQ(leggiClienteArchivio(percorso("CLIENT01"), 3).errore.descrizione,
              "Il cliente n. 3 non esiste nel file");
}

TEST(SelezioneTestateTalzo, PeriodRangeAndFlags) {
    // The date of a head is a number written day, month, year without a leading zero: 1022003 is
    // 01/02/2003. The limits of a selection are text in year, month, day order, so the two cannot
    // be compared before the head's date is turned round.
    const auto testata = [](qint32 data, double numero, const char* serie) {
        Testata t;
        t.codCliente = 1;
        t.dataDdt = data;
        t.numDdt = float(numero);
        t.serieDdt = serie;
        return t;
    };
    Selezione periodo;
    periodo.dataIniziale = "20030101";
    periodo.dataFinale = "20030131";
    Selezione numeri;
    numeri.numeroIniziale = "000010";
    numeri.numeroFinale = "000020";
    const struct {
        Testata t;
        // A reference, so the selections must outlive the table; they are declared before it for
        // that reason. Limits left empty do not restrict: the period has no numbers and the number
        // range no dates.
        const Selezione& s;
        bool scelta;
    } casi[] = {
        {testata(31122002, 1, " "), periodo, false},    {testata(1022003, 1, " "), periodo, false},
        {testata(1012003, 1, " "), periodo, true},      {testata(31012003, 1, " "), periodo, true},
        {testata(1012003, 10, " "), numeri, true},      {testata(1012003, 20, " "), numeri, true},
        {testata(1012003, 9, " "), numeri, false},      {testata(1012003, 21, " "), numeri, false},
        {testata(1012003, 15, "B"), numeri, false},     // B000015 sorts after 000020
        {testata(1012003, 1000015, " "), numeri, true}, // seven digits: the last six count
    };
    for (const auto& c : casi)
        EXPECT_EQ(testataSelezionata(c.t, c.s), c.scelta) << c.t.dataDdt << " " << c.t.numDdt;

    // With series limits A to B added, number 15 of series B, refused above, is chosen, and number
    // 15 without series is turned away although it lies between 10 and 20.
    Selezione serie = numeri;
    serie.serieIniziale = "A";
    serie.serieFinale = "B";
    EXPECT_TRUE(testataSelezionata(testata(1012003, 15, "B"), serie));
    EXPECT_FALSE(testataSelezionata(testata(1012003, 15, " "), serie));

    Selezione tutto;
    Testata t = testata(1012003, 1, " ");
    t.flagFatturato = "S";
    EXPECT_FALSE(testataSelezionata(t, tutto));
    tutto.ancheFatturati = true;
    EXPECT_TRUE(testataSelezionata(t, tutto));
    // The exclusion flag wins over the wish to include invoiced heads. Both flags count only as a
    // capital "S": with "s" in each, the head is chosen even when invoiced ones are not wanted.
    t.flagEscluso = "S";
    EXPECT_FALSE(testataSelezionata(t, tutto));
    t.flagEscluso = "s";
    t.flagFatturato = "s";
    tutto.ancheFatturati = false;
    EXPECT_TRUE(testataSelezionata(t, tutto));
}

// Numbers no 64-bit integer holds keep their last six digits in the key; only a whole number
// of 32 bits is a DDT number.
TEST(NumeroTestataTalzo, LargeAndBrokenNumbers) {
    // The key and the number answer different questions. 5.5 still gets a key, rounded to 000006,
    // but has no whole number; 3.0e9 is whole but above 2147483647, so it has none either. A minus
    // sign does not enter the key.
    const struct {
        float numero;
        const char* chiave;
        std::optional<qint32> intero;
    } casi[] = {
        {5.0f, "000005", 5},
        {0.0f, "000000", 0},
        {-0.0f, "000000", 0},
        {5.5f, "000006", std::nullopt},
        {1234567.0f, "234567", 1234567},
        {3.0e9f, "000000", std::nullopt},
        {1.0e30f, "855040", std::nullopt},  // 1000000015047466219876688855040
        {-1.0e20f, "734272", std::nullopt}, // -100000002004087734272
    };
    for (const auto& c : casi) {
        Testata t;
        t.numDdt = c.numero;
        EXPECT_EQ(chiaveTestata(t), c.chiave) << c.numero;
        EXPECT_EQ(numeroTestata(t), c.intero) << c.numero;
    }
}

// Bytes that are not one whole record decode to nothing.
TEST(DecodificaTalzo, WrongLengthsGiveNothing) {
    // The lengths tried are one byte short, one byte long, empty and far too short. The 800 spaces
    // decode because the length is what decides here, not the content.
    EXPECT_FALSE(decodificaTestata(QByteArray(299, ' ')));
    EXPECT_FALSE(decodificaRiga(QByteArray(101, ' ')));
    EXPECT_FALSE(decodificaDatiRiga(QByteArray()));
    EXPECT_FALSE(decodificaCliente(QByteArray(300, ' ')));
    EXPECT_TRUE(decodificaCliente(QByteArray(800, ' ')));
}

} // namespace
