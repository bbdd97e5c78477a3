/*
 * Checks a collector that keeps the 15-character flags of movement rows in memory until they are
 * written to MG_MOVMAGR. imposta, azzera and segna change the row they receive and record the
 * decision under its movement and line number. applica then gives a freshly read row the flags
 * recorded for it, and scrivi stores the decisions in the database. When a row gets several
 * decisions, what applica gives back and what scrivi leaves in the table can differ; the last test
 * sets out how.
 */
#include "support/AmbienteTools.h"
#include "wine/register/StatiStampatiRaccolti.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// Movement and line number together identify a row; std::nullopt stands for a NULL flag column.
RigaMovimentoRegistro rigaMovimento(qint32 prg, qint16 n, std::optional<QString> flag) {
    RigaMovimentoRegistro r;
    r.prg_movimento = prg;
    r.prg_movimento_riga = n;
    r.des_campo_libero6 = std::move(flag);
    return r;
}

TEST(StatiStampatiRaccolti, UnaRigaLettaDiNuovoPrendeIFlagRaccolti) {
    StatiStampatiRaccolti stati;
    RigaMovimentoRegistro prima = rigaMovimento(501, 1, std::nullopt);
    stati.imposta(prima, "100000000000000");
    // imposta writes the flags into the row passed in as well as collecting them.
    EXPECT_EQ(prima.des_campo_libero6, "100000000000000");
    stati.imposta(prima, "110000000000000"); // the last decision counts

    // Three rows as if read again: one with the same key but other flags, one that differs in the
    // line number and one that differs in the movement. Only the first may change, so both parts
    // of the key count.
    RigaMovimentoRegistro stessa = rigaMovimento(501, 1, "000000000000000");
    RigaMovimentoRegistro altraRiga = rigaMovimento(501, 2, std::nullopt);
    RigaMovimentoRegistro altroMovimento = rigaMovimento(502, 1, "010000000000000");
    for (RigaMovimentoRegistro* r : {&stessa, &altraRiga, &altroMovimento})
        stati.applica(*r);
    EXPECT_EQ(stessa.des_campo_libero6, "110000000000000");
    EXPECT_EQ(altraRiga.des_campo_libero6, std::nullopt);
    EXPECT_EQ(altroMovimento.des_campo_libero6, "010000000000000");
}

TEST(StatiStampatiRaccolti, ScriveSoloLeRigheRaccolte) {
    AmbienteTools a;
    // Row (502, 1) is in the table but is not collected below, so it must still be NULL after the
    // write.
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, des_campo_libero6) "
             "VALUES (501, 1, NULL), (501, 2, '010000000000000'), (502, 1, NULL)");
    StatiStampatiRaccolti stati;
    RigaMovimentoRegistro r1 = rigaMovimento(501, 1, std::nullopt);
    RigaMovimentoRegistro r2 = rigaMovimento(501, 2, "010000000000000");
    stati.imposta(r1, "100000000000000");
    stati.imposta(r2, "110000000000000'; --"); // bound, never part of the statement
    {
        // scrivi runs inside a transaction opened by its caller, which confirms it before the
        // check reads the table.
        Transazione t(a.azienda);
        ASSERT_TRUE(stati.scrivi(a.azienda).ok());
        ASSERT_TRUE(t.conferma().ok());
    }
    // The sort order fixes the indexes used below: 0 is (501, 1), 1 is (501, 2) and 2 is (502, 1).
    const auto righe = a.azienda.righe("SELECT des_campo_libero6 FROM MG_MOVMAGR "
                                       "ORDER BY prg_movimento, prg_movimento_riga");
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe.valore.size(), 3);
    EXPECT_EQ(righe.valore[0].value(0).toString(), "100000000000000");
    EXPECT_EQ(righe.valore[1].value(0).toString(), "110000000000000'; --");
    EXPECT_TRUE(righe.valore[2].value(0).isNull());
}

TEST(StatiStampatiRaccolti, MoltiMovimentiConDueValori) {
    AmbienteTools a;
    a.esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
             "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga) SELECT i, 1 FROM n "
             "UNION ALL SELECT i, 2 FROM n");
    StatiStampatiRaccolti stati;
    for (int prg = 1; prg <= 450; ++prg) {
        RigaMovimentoRegistro r = rigaMovimento(prg, 1, std::nullopt);
        // Two values are spread over the movements, one for the 150 multiples of 3 and one for the
        // other 300, so a write that mixed the groups would show: movement 3 gets two marks,
        // movement 4 gets one.
        stati.imposta(r, prg % 3 == 0 ? "110000000000000" : "100000000000000");
    }
    ASSERT_TRUE(stati.scrivi(a.azienda).ok());
    const auto righe = a.azienda.righe(
        "SELECT prg_movimento, prg_movimento_riga, des_campo_libero6 FROM MG_MOVMAGR");
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe.valore.size(), 900);
    for (const QSqlRecord& r : righe.valore) {
        const int prg = r.value(0).toInt();
        if (r.value(1).toInt() == 2)
            EXPECT_TRUE(r.value(2).isNull()) << prg;
        else
            EXPECT_EQ(r.value(2).toString(), prg % 3 == 0 ? "110000000000000" : "100000000000000")
                << prg;
    }
}

TEST(StatiStampatiRaccolti, UnErroreDiScritturaTornaAlChiamante) {
    AmbienteTools a;
    a.esegui("DROP TABLE MG_MOVMAGR");
    StatiStampatiRaccolti stati;
    RigaMovimentoRegistro r = rigaMovimento(501, 1, std::nullopt);
    // One row is collected so that scrivi has something to write to the dropped table; the failure
    // must come back in its result.
    stati.imposta(r, "100000000000000");
    EXPECT_FALSE(stati.scrivi(a.azienda).ok());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // not reported here: the run reports it
}

// Rows zeroed, marked or both by one run end with the same flags as when every zeroing is
// written before the marks.
TEST(StatiStampatiRaccolti, RigheAzzerateESegnateScriveIlSegnoSuiFlagNulli) {
    AmbienteTools a;
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, des_campo_libero6) "
             "VALUES (601, 1, NULL), (601, 2, NULL), (603, 1, '001'), "
             "(604, 1, NULL)");
    StatiStampatiRaccolti stati;
    RigaMovimentoRegistro azzerataESegnata = rigaMovimento(601, 1, std::nullopt);
    stati.azzera(azzerataESegnata);
    // Positions count from 1: azzera gives fifteen zeros, and mark 2 turns them into
    // 010000000000000.
    stati.segna(azzerataESegnata, 2);
    RigaMovimentoRegistro soloAzzerata = rigaMovimento(601, 2, std::nullopt);
    stati.azzera(soloAzzerata);
    RigaMovimentoRegistro corta = rigaMovimento(603, 1, "001");
    // Marking fills the three characters up to fifteen with zeros and keeps the 1 already in
    // position 3, so 001 becomes 011000000000000.
    stati.segna(corta, 2);
    EXPECT_EQ(azzerataESegnata.des_campo_libero6, "010000000000000");
    EXPECT_EQ(corta.des_campo_libero6, "011000000000000");
    // One entry for each row touched, with its final value; (604, 1) is absent. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(stati.raccolti(),
              (QHash<StatiStampatiRaccolti::Chiave, QString>{{{601, 1}, "010000000000000"},
                                                             {{601, 2}, "000000000000000"},
                                                             {{603, 1}, "011000000000000"}}));
    {
        Transazione t(a.azienda);
        ASSERT_TRUE(stati.scrivi(a.azienda).ok());
        ASSERT_TRUE(t.conferma().ok());
    }
    const auto righe = a.azienda.righe("SELECT des_campo_libero6 FROM MG_MOVMAGR "
                                       "ORDER BY prg_movimento, prg_movimento_riga");
    ASSERT_TRUE(righe.ok());
    QStringList flags;
    // NULL gets a text of its own, because toString would turn it into an empty string and hide
    // the difference.
    for (const QSqlRecord& r : righe.valore)
        flags << (r.value(0).isNull() ? QStringLiteral("Null") : r.value(0).toString());
    EXPECT_EQ(flags,
              (QStringList{"010000000000000", "000000000000000", "011000000000000", "Null"}));
}

// Later decisions on a row: the last one is what a later pass reads; the writes are those of
// every decision made, zeroing first.
TEST(StatiStampatiRaccolti, LUltimaDecisioneValePerLaPassataSeguente) {
    AmbienteTools a;
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, des_campo_libero6) "
             "VALUES (701, 1, NULL), (701, 2, NULL), (702, 1, NULL), (703, 1, NULL)");
    StatiStampatiRaccolti stati;
    // Rows (701, 2) and (702, 1) get the same two kinds of decision in opposite order, while (701,
    // 1) has a mark in place of a set value.
    RigaMovimentoRegistro segnataPoiAzzerata = rigaMovimento(701, 1, std::nullopt);
    stati.segna(segnataPoiAzzerata, 3);
    stati.azzera(segnataPoiAzzerata);
    RigaMovimentoRegistro impostataPoiAzzerata = rigaMovimento(701, 2, std::nullopt);
    stati.imposta(impostataPoiAzzerata, "110000000000000");
    stati.azzera(impostataPoiAzzerata);
    RigaMovimentoRegistro azzerataPoiImpostata = rigaMovimento(702, 1, std::nullopt);
    stati.azzera(azzerataPoiImpostata);
    stati.imposta(azzerataPoiImpostata, "100000000000000");
    EXPECT_EQ(stati.raccolti(),
              (QHash<StatiStampatiRaccolti::Chiave, QString>{{{701, 1}, "000000000000000"},
                                                             {{701, 2}, "000000000000000"},
                                                             {{702, 1}, "100000000000000"}}));
    QStringList letti;
    for (const auto& [prg, n] : {std::pair{701, 1}, {701, 2}, {702, 1}, {703, 1}}) {
        // Each row starts with null flags, so whatever is read here comes from applica; (703, 1)
        // has no entry and stays null.
        RigaMovimentoRegistro r = rigaMovimento(prg, static_cast<qint16>(n), std::nullopt);
        stati.applica(r);
        letti << r.des_campo_libero6.value_or(QStringLiteral("Null"));
    }
    EXPECT_EQ(letti,
              (QStringList{"000000000000000", "000000000000000", "100000000000000", "Null"}));
    {
        Transazione t(a.azienda);
        ASSERT_TRUE(stati.scrivi(a.azienda).ok());
        ASSERT_TRUE(t.conferma().ok());
    }
    const auto righe = a.azienda.righe("SELECT des_campo_libero6 FROM MG_MOVMAGR "
                                       "ORDER BY prg_movimento, prg_movimento_riga");
    ASSERT_TRUE(righe.ok());
    QStringList flags;
    for (const QSqlRecord& r : righe.valore)
        flags << (r.value(0).isNull() ? QStringLiteral("Null") : r.value(0).toString());
    // For movement 701 the table differs from raccolti. Zeroing is written first, so mark 3 then
    // gives 001000000000000 on (701, 1), and the set value 110000000000000 replaces the zeros on
    // (701, 2), although azzera was called last on both. On (702, 1) the order of the calls and
    // the order of the writes agree.
    EXPECT_EQ(flags,
              (QStringList{"001000000000000", "110000000000000", "100000000000000", "Null"}));
}

} // namespace
