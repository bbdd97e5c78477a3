/*
 * Checks the yearly loads and unloads kept per wine category and depot in XX_PRO_CATVINO. Two free
 * functions read and write a single row directly. ArchivioCatVino instead collects creations,
 * additions and replacements in memory, includes them in what it reads back, and sends them to the
 * table in scrivi. The transaction around scrivi belongs to the caller: a Transazione that ends
 * without conferma is rolled back, which some tests use to undo a store.
 */
#include "support/AmbienteTools.h"

#include "registers/TotaliCatVino.h"

#include <QSqlRecord>

namespace {

class TotaliCatVino : public testing::Test {
protected:
    AmbienteTools a;

    // Inserts straight into the table, so an archive meets the row as stored data and not as a
    // change of its own.
    void memorizza(const QString& cat, const QString& dep, int anno, double car, double sca) {
        a.esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                                "qta_carichi, qta_scarichi) VALUES (?, ?, ?, ?, ?)"),
                 {cat, dep, anno, car, sca});
    }
    // The stored rows as "cat/dep/year=loads-unloads", in key order.
    QStringList tabella() {
        QStringList righe;
        // Read on the connection that the archives use, so rows written in a transaction still
        // open are visible too.
        const auto r = a.azienda.righe(
            QStringLiteral("SELECT cod_cat, cod_dep, num_esercizio, qta_carichi, qta_scarichi "
                           "FROM XX_PRO_CATVINO ORDER BY cod_cat, cod_dep, num_esercizio"));
        EXPECT_TRUE(r.ok());
        // QString::number keeps six significant digits by default; longer figures would be rounded
        // in this text.
        for (const QSqlRecord& x : r.valore)
            righe << QStringLiteral("%1/%2/%3=%4-%5")
                         .arg(x.value(0).toString(), x.value(1).toString(), x.value(2).toString(),
                              QString::number(x.value(3).toDouble()),
                              QString::number(x.value(4).toDouble()));
        return righe;
    }
};

// The second argument of the writer selects insert (0) or update (1). An update replaces the
// figures: ROSSO goes from 1000-400 to 7-2, not to 1007-402.
TEST_F(TotaliCatVino, ReaderAndWriterOfOneRow) {
    memorizza("ROSSO", "001", 2024, 1000, 400);
    const auto letta = Leggi_XX_PRO_CATVINO(a.azienda, {"ROSSO", "001", 2024});
    ASSERT_TRUE(letta.trovato());
    EXPECT_DOUBLE_EQ(letta.valore.saldo(), 600);
    EXPECT_EQ(Leggi_XX_PRO_CATVINO(a.azienda, {"ROSSO", "002", 2024}).esito, Esito::kNonTrovato);
    EXPECT_EQ(Leggi_XX_PRO_CATVINO(a.azienda, {"ROSSO", "001", 2023}).esito, Esito::kNonTrovato);

    // An update of a missing row writes nothing.
    const auto aggiornata = Scrive_su_XX_PRO_CATVINO(a.azienda, 1, {"BIANCO", "001", 2024}, 5, 1);
    EXPECT_EQ(aggiornata.esito, Esito::kNonTrovato);
    ASSERT_TRUE(Scrive_su_XX_PRO_CATVINO(a.azienda, 0, {"BIANCO", "001", 2024}, 5, 1).trovato());
    ASSERT_TRUE(Scrive_su_XX_PRO_CATVINO(a.azienda, 1, {"ROSSO", "001", 2024}, 7, 2).trovato());
    EXPECT_EQ(tabella(), (QStringList{"BIANCO/001/2024=5-1", "ROSSO/001/2024=7-2"}));
}

// What a run collects is seen by the run at once and reaches the table only when it stores.
TEST_F(TotaliCatVino, CollectedWritesAreSeenAndStoredTogether) {
    memorizza("ROSSO", "001", 2024, 1000, 400);
    memorizza("ROSSO", "001", 2023, 50, 0);
    ArchivioCatVino archivio(a.azienda);

    // valore tells whether this call created the row. The second call returns false because of the
    // pending row, the third because of the stored one.
    EXPECT_TRUE(archivio.creaSeMancante({"BIANCO", "001", 2024}, "Prova").valore);
    EXPECT_FALSE(archivio.creaSeMancante({"BIANCO", "001", 2024}, "Prova").valore);
    EXPECT_FALSE(archivio.creaSeMancante({"ROSSO", "001", 2024}, "Prova").valore);
    // Added to the stored 1000-400 this gives the 1300-500 expected below, while BIANCO starts
    // from the zeros just created.
    ASSERT_TRUE(archivio.aggiungi({"ROSSO", "001", 2024}, 300, 100).ok());
    ASSERT_TRUE(archivio.aggiungi({"BIANCO", "001", 2024}, 250, 50).ok());
    // A later pass sees what an earlier one collected.
    EXPECT_EQ(archivio.riga({"ROSSO", "001", 2024}, "Prova").valore, (RigaCatVino{1300, 500}));
    EXPECT_EQ(archivio.riga({"BIANCO", "001", 2024}, "Prova").valore, (RigaCatVino{250, 50}));
    EXPECT_EQ(archivio.riga({"ROSSO", "001", 2023}, "Prova").valore, (RigaCatVino{50, 0}));
    EXPECT_TRUE(archivio.inSospeso());
    EXPECT_EQ(tabella(), (QStringList{"ROSSO/001/2023=50-0", "ROSSO/001/2024=1000-400"}));

    {
        Transazione t(a.azienda);
        ASSERT_TRUE(archivio.scrivi().ok());
        ASSERT_TRUE(t.conferma().ok());
    }
    // A successful store leaves nothing pending, so the same additions are not waiting to be
    // applied again.
    EXPECT_FALSE(archivio.inSospeso());
    EXPECT_EQ(tabella(), (QStringList{"BIANCO/001/2024=250-50", "ROSSO/001/2023=50-0",
                                      "ROSSO/001/2024=1300-500"}));
}

// Rows of zeros come only from a first meeting; an addition or replacement of a key without a
// row creates it when its total is not zero.
TEST_F(TotaliCatVino, MissingRowsAreCreatedOnlyWithSomethingToHold) {
    memorizza("ROSSO", "001", 2024, 1000, 400);
    // One collected change and the whole table expected after storing it, in key order, which puts
    // BIANCO before ROSSO.
    struct Caso {
        const char* nome;
        std::function<DbError(ArchivioCatVino&)> scrittura;
        QStringList attese;
    };
    const QString rosso = QStringLiteral("ROSSO/001/2024=1000-400");
    const std::vector<Caso> casi{
        {"addition to a missing row",
         [](ArchivioCatVino& x) {
             return x.aggiungi({"BIANCO", "002", 2024}, 10, 4);
         },
         {"BIANCO/002/2024=10-4", rosso}},
        {"addition of zeros to a missing row",
         [](ArchivioCatVino& x) {
             return x.aggiungi({"BIANCO", "002", 2024}, 0, 0);
         },
         {rosso}},
        {"replacement of a missing row",
         [](ArchivioCatVino& x) {
             // One figure other than zero is enough to create the row, here 0 loads and 3 unloads.
             return x.sostituisci({"BIANCO", "002", 2024}, 0, 3);
         },
         {"BIANCO/002/2024=0-3", rosso}},
        {"replacement of a missing row by zeros",
         [](ArchivioCatVino& x) {
             return x.sostituisci({"BIANCO", "002", 2024}, 0, 0);
         },
         {rosso}},
        {"replacement of a stored row by zeros",
         [](ArchivioCatVino& x) {
             // A row that is already stored is set to zeros and not deleted.
             return x.sostituisci({"ROSSO", "001", 2024}, 0, 0);
         },
         {"ROSSO/001/2024=0-0"}},
        {"first meeting",
         [](ArchivioCatVino& x) {
             // creaSeMancante returns a value along with a possible failure, so its error is taken
             // out to fit the common signature.
             return x.creaSeMancante({"BIANCO", "002", 2024}, "Prova").fallimento.errore;
         },
         {"BIANCO/002/2024=0-0", rosso}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each case needs a new archive, or changes collected by the previous one could be stored
        // again.
        ArchivioCatVino archivio(a.azienda);
        ASSERT_TRUE(caso.scrittura(archivio).ok());
        Transazione t(a.azienda);
        ASSERT_TRUE(archivio.scrivi().ok());
        EXPECT_EQ(tabella(), caso.attese);
        // Rolled back: the next case starts from the same table.
    }
}

// The addition goes onto the row as it is when stored, not as the run read it.
TEST_F(TotaliCatVino, AdditionKeepsAWriteMadeMeanwhile) {
    memorizza("ROSSO", "001", 2024, 1000, 400);
    ArchivioCatVino archivio(a.azienda);
    ASSERT_TRUE(archivio.aggiungi({"ROSSO", "001", 2024}, 300, 100).ok());

    // A second connection changes the row between collecting and storing. 1200 + 300 gives 1500;
    // writing the total as first read would give 1300 and lose the other change.
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    ASSERT_TRUE(altra
                    .esegui(QStringLiteral("UPDATE XX_PRO_CATVINO SET qta_carichi = 1200 WHERE "
                                           "cod_cat = 'ROSSO'"))
                    .ok());
    ASSERT_TRUE(archivio.scrivi().ok());
    EXPECT_EQ(tabella(), QStringList{"ROSSO/001/2024=1500-500"});
}

TEST_F(TotaliCatVino, AFailedStoreWritesNothingAndCanBeForgotten) {
    memorizza("ROSSO", "001", 2024, 1000, 400);
    // Created after memorizza, whose insert it would refuse. It stops the new BIANCO row but not
    // the update of ROSSO, so the store can fail halfway and the rollback has to take back the
    // rest.
    a.esegui(QStringLiteral("CREATE TRIGGER blocca BEFORE INSERT ON XX_PRO_CATVINO BEGIN "
                            "SELECT RAISE(ABORT, 'bloccato'); END"));
    ArchivioCatVino archivio(a.azienda);
    ASSERT_TRUE(archivio.aggiungi({"ROSSO", "001", 2024}, 300, 100).ok());
    ASSERT_TRUE(archivio.aggiungi({"BIANCO", "001", 2024}, 250, 50).ok());
    {
        Transazione t(a.azienda);
        const DbError errore = archivio.scrivi();
        EXPECT_FALSE(errore.ok());
        EXPECT_TRUE(errore.descrizione.contains("bloccato")) << errore.descrizione.toStdString();
    }
    EXPECT_EQ(tabella(), QStringList{"ROSSO/001/2024=1000-400"});
    // A failed store keeps the changes pending, and the caller can still drop them with annulla.
    EXPECT_TRUE(archivio.inSospeso());
    archivio.annulla();
    EXPECT_FALSE(archivio.inSospeso());
    EXPECT_EQ(archivio.riga({"ROSSO", "001", 2024}, "Prova").valore, (RigaCatVino{1000, 400}));
    EXPECT_EQ(archivio.riga({"BIANCO", "001", 2024}, "Prova").esito, Esito::kNonTrovato);
}

TEST_F(TotaliCatVino, AYearIsReadOnceAndAReadFailureIsReturned) {
    memorizza("ROSSO", "001", 2024, 1000, 400);
    ArchivioCatVino archivio(a.azienda);
    ASSERT_TRUE(archivio.caricaEsercizio(2024).ok());
    // Both lookups, of a present and of a missing key, must be answered from the loaded year
    // without running another statement.
    const quint64 prima = a.azienda.istruzioniEseguite();
    EXPECT_TRUE(archivio.riga({"ROSSO", "001", 2024}, "Prova").trovato());
    EXPECT_EQ(archivio.riga({"BIANCO", "001", 2024}, "Prova").esito, Esito::kNonTrovato);
    EXPECT_EQ(a.azienda.istruzioniEseguite(), prima);

    a.esegui(QStringLiteral("DROP TABLE XX_PRO_CATVINO"));
    // 2023 has not been loaded, so this call has to read the dropped table. The name passed by the
    // caller comes back as the routine of the failure.
    const auto fallita = archivio.riga({"ROSSO", "001", 2023}, "Prova");
    EXPECT_TRUE(fallita.errore());
    EXPECT_EQ(fallita.fallimento.routine, "Prova");
    // An addition also needs its year; when that cannot be read, nothing may be left pending.
    EXPECT_FALSE(archivio.aggiungi({"ROSSO", "001", 2023}, 1, 0).ok());
    EXPECT_FALSE(archivio.inSospeso());
}

} // namespace
