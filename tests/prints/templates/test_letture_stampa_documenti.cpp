/*
 * Checks the reads and the one write behind document printing against real tables, filled by each
 * test through small insert helpers. Every test runs twice, with the common archives inside the
 * company database and in one of their own. Reads go through the context built by host() and
 * return an outcome beside the value, so a row that is not found is told apart from an empty one.
 * The last test also reads through a cache while the row underneath changes.
 */
#include "hostdb/CacheLetture.h"
#include "hostdb/TipiDocumento.h"
#include "prints/templates/readers/LettureFrmZqQXSTDO.h"
#include "support/AmbienteTools.h"

#include <gtest/gtest.h>

namespace {

class LettureStampaDocumenti : public testing::TestWithParam<bool> {
protected:
    AmbienteTools a{GetParam()};

    ContestoHost host() {
        return {a.azienda, a.archivi(), AmbienteTools::kAzienda, a.nomeComune, QString(),
                QString(), a.dialoghi};
    }
    // Parties are inserted through archivi(), the same connection that host() hands to the reads.
    // Written elsewhere, they would not be found when the common archives are separate. A null
    // piva stays NULL in the table.
    void parte(const QString& codice, const QString& nome, const QVariant& piva) {
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva) VALUES (?, ?, ?)",
                 {codice, nome, piva});
    }
    // Activity 01, year 2024 and depot 000 are fixed, so a search by document must use these
    // three; tests vary the movement number, document number, series and type.
    void movimento(int prg, const QString& numero, const QString& serie,
                   const QString& tipo = QStringLiteral("DDT")) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, des_num_doc, sig_serie_doc, cod_tipodoc, "
                 "cod_attivita_cont, num_esercizio, cod_dep_mov) VALUES (?, ?, ?, ?, '01', 2024, "
                 "'000')",
                 {prg, numero, serie, tipo});
    }
};

// Supplier and code both search by party code, the others by VAT number and by name. When nothing
// matches, the outcome says so and Cod_Anagra is empty.
TEST_P(LettureStampaDocumenti, PartyByEachKindOnTheCommonArchives) {
    parte("000012", "Rossi Vini", "01234567890");
    parte("000013", "Bianchi", QVariant());
    struct Caso {
        qint16 tipo;
        QString valore;
        qint16 esito;
        QString codice;
    };
    const Caso casi[] = {
        {StampeDocumenti::RicercaAnagrafica::Fornitore, "000012", Esito::kTrovato, "000012"},
        {StampeDocumenti::RicercaAnagrafica::Codice, "000013", Esito::kTrovato, "000013"},
        {StampeDocumenti::RicercaAnagrafica::PartitaIva, "01234567890", Esito::kTrovato, "000012"},
        {StampeDocumenti::RicercaAnagrafica::Nome, "Bianchi", Esito::kTrovato, "000013"},
        // The name must match whole; a value is never part of the statement.
        {StampeDocumenti::RicercaAnagrafica::Nome, "Bian", Esito::kNonTrovato, ""},
        {StampeDocumenti::RicercaAnagrafica::Codice, "' OR '1'='1", Esito::kNonTrovato, ""},
        {StampeDocumenti::RicercaAnagrafica::Codice, "000099", Esito::kNonTrovato, ""},
    };
    for (const Caso& c : casi) {
        const auto letta = StampeDocumenti::Leggi_CA_ANAGRAFICHE(host(), c.tipo, c.valore);
        EXPECT_EQ(letta.esito, c.esito) << c.tipo << " " << c.valore.toStdString();
        EXPECT_EQ(letta.valore.Cod_Anagra, c.codice) << c.valore.toStdString();
    }
    const auto rossi = StampeDocumenti::Leggi_CA_ANAGRAFICHE(
        host(), StampeDocumenti::RicercaAnagrafica::Codice, "000012");
    EXPECT_EQ(rossi.valore.des_ragsoc, "Rossi Vini");
    EXPECT_EQ(rossi.valore.cod_piva, std::optional<QString>("01234567890"));
    EXPECT_EQ(rossi.valore.riga.value("des_ragsoc").toString(), "Rossi Vini");
    // A party without VAT number: none, not "".
    EXPECT_EQ(StampeDocumenti::Leggi_CA_ANAGRAFICHE(
                  host(), StampeDocumenti::RicercaAnagrafica::Codice, "000013")
                  .valore.cod_piva,
              std::nullopt);
    // A party that is not found is an ordinary outcome and raises no message.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_P(LettureStampaDocumenti, MovementHeadByDocumentFieldsTakesTheLowest) {
    // The rows go in out of order, 30 before 12 and 20, so taking the first one inserted would
    // give the wrong movement.
    movimento(30, "45", "A");
    movimento(12, "45", "B");
    movimento(20, "45", "A");
    movimento(40, "45", "A", "FAT");
    // The series is empty, so it does not restrict the search: 12, 20 and 30 match and 12 is the
    // lowest, although its series is B. With series A, 20 and 30 are left, and 40 is excluded by
    // its type.
    StampeDocumenti::DocumentoCercato d{"01", "2024", "000", "DDT", "45", ""};
    EXPECT_EQ(
        StampeDocumenti::Leggi_MG_MOVMAGT(host(), 0, d, 0).valore.value("prg_movimento").toInt(),
        12);
    d.serie = "A";
    EXPECT_EQ(
        StampeDocumenti::Leggi_MG_MOVMAGT(host(), 0, d, 0).valore.value("prg_movimento").toInt(),
        20);
    d.serie = "C";
    EXPECT_EQ(StampeDocumenti::Leggi_MG_MOVMAGT(host(), 0, d, 0).esito, Esito::kNonTrovato);
    d = {"01", "2023", "000", "DDT", "45", ""};
    EXPECT_EQ(StampeDocumenti::Leggi_MG_MOVMAGT(host(), 0, d, 0).esito, Esito::kNonTrovato);
    // Any other mode: the head of the movement, every column.
    const auto testata = StampeDocumenti::Leggi_MG_MOVMAGT(host(), 1, {}, 40);
    ASSERT_TRUE(testata.trovato());
    EXPECT_EQ(testata.valore.value("cod_tipodoc").toString(), "FAT");
    EXPECT_EQ(StampeDocumenti::Leggi_MG_MOVMAGT(host(), 1, {}, 99).esito, Esito::kNonTrovato);
}

// A depot with a NULL kind is not of kind zero and is left out. Document types come back ordered
// by code, DDT first although FAT was inserted first.
TEST_P(LettureStampaDocumenti, DepotsOfKindZeroAndDocumentTypes) {
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('002', 1, "
             "'Terzisti'), ('001', 0, 'Cantina'), ('003', NULL, 'Senza tipo')");
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('FAT', 'Fattura'), "
             "('DDT', 'Trasporto')");
    EXPECT_EQ(StampeDocumenti::Leggi_Lista_MG_DEPOSITI(host()).valore,
              QStringList{"001 - Cantina"});
    EXPECT_EQ(StampeDocumenti::Leggi_Lista_MG_TIPODOC(host()).valore,
              (QStringList{"DDT | Trasporto", "FAT | Fattura"}));
}

TEST_P(LettureStampaDocumenti, LinkWrittenOnceAndSeenThroughTheRunCache) {
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero2) VALUES "
             "('DDT', 'Trasporto', 'TAGLVECCHIA')");
    CacheLetture cache(host());
    // The field holds "TAGL" followed by the link. Mode 4 returns what follows those four
    // characters, mode 20 the four themselves, while the write takes the field whole.
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(4, "DDT").valore, "VECCHIA");
    EXPECT_TRUE(StampeDocumenti::Scrive_Clib2_su_MG_TIPIDOC(a.azienda, "DDT", "TAGLNUOVA").ok());
    // Had the cache kept its first answer, this would still be "VECCHIA": a write during the run
    // must be visible to the reads after it.
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(4, "DDT").valore, "NUOVA");
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(20, "DDT").valore, "TAGL");
    // A type that does not exist is a failure, and nothing is written.
    const DbError errore = StampeDocumenti::Scrive_Clib2_su_MG_TIPIDOC(a.azienda, "XXX", "NUOVA");
    EXPECT_FALSE(errore.ok());
    // Read directly and not through the cache, to confirm that the failed write did not create the
    // row.
    EXPECT_EQ(Leggi_MG_TIPODOC(host(), 4, "XXX").esito, Esito::kNonTrovato);
}

INSTANTIATE_TEST_SUITE_P(Archivi, LettureStampaDocumenti, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                             // Names each run after its archive layout, so that a failure shows at
                             // once which of the two it concerns.
                             return i.param ? "ComuneSeparato" : "ComuneInAzienda";
                         });

} // namespace
