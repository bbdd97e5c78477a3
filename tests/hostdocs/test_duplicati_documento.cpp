/*
 * Looks up document heads in MG_MOVMAGT through Leggi_ID_MOVMAGT and checks which parts of the key
 * decide between found, not found and database error. The fixture stores two heads that differ in
 * number, series and party side, and cerca builds a key against them. The depot test adds a head
 * of its own and builds its keys directly, since it also has to choose the depot column. The last
 * test runs the same lookup on a closed context.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/ValoriHost.h"
#include "hostdocs/DuplicatiDocumento.h"

namespace {

class DuplicatiDocumentoHost : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // Head 7 has series A and side C, while head 8 has NULL in both, so the tests can tell an
        // empty key field from a stored NULL.
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, "
                        "num_anno, cod_gruppo_tipodoc, cod_dep_mov, des_num_doc, sig_serie_doc, "
                        "ind_clifor_c) VALUES (1, '01', 2024, 2024, 'FAV', '000', '7', 'A', 'C'), "
                        "(2, '01', 2024, 2024, 'FAV', '000', '8', NULL, NULL)");
    }
    // The depot column stays at the key's default. A lato of nullopt leaves the party side out of
    // the search.
    qint16 cerca(const QString& numero, const QString& serie,
                 std::optional<QString> lato = std::nullopt, qint16 anno = 2024) {
        DuplicatiDocumento::ChiaveDocumento c;
        c.anno = anno;
        c.gruppo = QStringLiteral("FAV");
        c.deposito = QStringLiteral("000");
        c.numero = numero;
        c.serie = serie;
        c.latoParte = std::move(lato);
        return DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto(), c).esito;
    }
};

TEST_F(DuplicatiDocumentoHost, AnEmptySeriesFindsOnlyANullSeries) {
    EXPECT_EQ(cerca("7", "A"), Esito::kTrovato);
    EXPECT_EQ(cerca("7", ""), Esito::kNonTrovato);
    EXPECT_EQ(cerca("7", "B"), Esito::kNonTrovato);
    EXPECT_EQ(cerca("8", ""), Esito::kTrovato);
    // The same number and empty series were found for 2024, so the year alone makes this one fail.
    EXPECT_EQ(cerca("8", "", std::nullopt, 2023), Esito::kNonTrovato);
}

TEST_F(DuplicatiDocumentoHost, ThePartySideOnlyWhenGiven) {
    EXPECT_EQ(cerca("7", "A", QStringLiteral("C")), Esito::kTrovato);
    EXPECT_EQ(cerca("7", "A", QStringLiteral("F")), Esito::kNonTrovato);
    // Head 8 has a NULL side, which does not count as a match once a side is asked for.
    EXPECT_EQ(cerca("8", "", QStringLiteral("C")), Esito::kNonTrovato);
}

// A head numbered in one depot whose goods moved from another is found by the column the key
// names, and only by it.
TEST_F(DuplicatiDocumentoHost, TheDepotColumnTheKeyNames) {
    esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, "
                    "num_anno, cod_gruppo_tipodoc, cod_dep_num, cod_dep_mov, des_num_doc, "
                    "sig_serie_doc) VALUES (3, '01', 2024, 2024, 'FAV', '000', '001', '9', 'A')");
    using DuplicatiDocumento::ColonnaDeposito;
    // Both depots are tried on both columns, so a lookup that read the wrong column, or accepted
    // either, would fail two of the cases.
    const struct {
        ColonnaDeposito colonna;
        const char* deposito;
        qint16 esito;
    } casi[] = {
        {ColonnaDeposito::Numerazione, "000", Esito::kTrovato},
        {ColonnaDeposito::Numerazione, "001", Esito::kNonTrovato},
        {ColonnaDeposito::Movimento, "001", Esito::kTrovato},
        {ColonnaDeposito::Movimento, "000", Esito::kNonTrovato},
    };
    for (const auto& caso : casi) {
        DuplicatiDocumento::ChiaveDocumento c;
        c.anno = 2024;
        c.gruppo = QStringLiteral("FAV");
        c.deposito = QString::fromLatin1(caso.deposito);
        c.colonnaDeposito = caso.colonna;
        c.numero = QStringLiteral("9");
        c.serie = QStringLiteral("A");
        EXPECT_EQ(DuplicatiDocumento::Leggi_ID_MOVMAGT(contesto(), c).esito, caso.esito)
            << caso.deposito << (caso.colonna == ColonnaDeposito::Numerazione ? " num" : " mov");
    }
}

TEST_F(DuplicatiDocumentoHost, ADatabaseErrorIsReported) {
    DuplicatiDocumento::ChiaveDocumento c;
    const auto letto = DuplicatiDocumento::Leggi_ID_MOVMAGT(contestoChiuso(), c);
    EXPECT_EQ(letto.esito, Esito::kErroreDb);
    // The lookup hands its failure back in the result, and it is passed to riporta before the
    // check for a reported error.
    riporta(contestoChiuso(), letto.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_ID_MOVMAGT"));
}

} // namespace
