/*
 * Covers the bottling register's own progressive numbers, proposed start date, control period,
 * status text and printed mark. The database tests share one fixture and store their rows under
 * register code RIMB, apart from the cellar's RCOM in the same table. The remaining tests are
 * tables of inputs and expected results for functions that need no database.
 */
#include "suitedb/RecordProgressivi.h"
#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"
#include "wine/bottling/ProgressivoRegistroImbottigliamento.h"

#include <QDate>

namespace I = Imbottigliamento;

namespace {

class ProgressivoImbottigliamento : public testing::Test {
protected:
    // Must stay the first member: dialoghi and suite are bound to it, and members are built in the
    // order of declaration.
    AmbienteTools a;
    ScriptedDialoghi& dialoghi = a.dialoghi;
    ContestoSuite suite{a.azienda, a.dialoghi};

    // Returns a single value. A failed query marks the test as failed but does not stop it, and no
    // value comes back as an empty QVariant.
    QVariant valore(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql);
        EXPECT_TRUE(r.ok());
        return r.valore.value_or(QVariant());
    }
};

TEST_F(ProgressivoImbottigliamento, MissingRowGivesZerosNotTheValuesPassedIn) {
    I::Progressivo p{5, 12, "31/12/2023"};
    EXPECT_EQ(I::Leggi_Progr_Registro(suite, 0, "001", 2024, p).esito, Esito::kNonTrovato);
    EXPECT_EQ(p, I::Progressivo{});
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PRO_REGLUTEM").toInt(), 0);

    // Filled again because the first read cleared it; the creating read has to return zeros too,
    // not these values.
    p = {5, 12, "31/12/2023"};
    EXPECT_EQ(I::Leggi_Progr_Registro(suite, 1, "001", 2024, p).esito, Esito::kTrovato);
    EXPECT_EQ(p, I::Progressivo{});
    // The date must be stored as NULL. Without COALESCE the whole concatenation would become NULL
    // and hide the two zeros.
    EXPECT_EQ(valore("SELECT prg_riga || '/' || prg_pag || '/' || COALESCE(dat_ult_st, 'Null') "
                     "FROM XX_PRO_REGLUTEM WHERE cod_registro = 'RIMB' AND cod_dep = '001' "
                     "AND num_esercizio = 2024")
                  .toString(),
              "0/0/Null");
}

TEST_F(ProgressivoImbottigliamento, ExistingRowIsReadForItsRegisterDepotAndYear) {
    // Two rows with the same depot and year differ only in the register, so reading 80 and 4
    // proves that the register code takes part in the search. The depot "999" is the one
    // kTuttiDepositi finds.
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(suite.azienda, 0, "RIMB", "999", 2024, 80, 4, "30/06/2024").ok());
    ASSERT_TRUE(
        Scrive_su_XX_PRO_REGLUTEM(suite.azienda, 0, "RCOM", "999", 2024, 10, 1, "01/01/2024").ok());
    I::Progressivo p;
    EXPECT_EQ(I::Leggi_Progr_Registro(suite, 0, I::kTuttiDepositi, 2024, p).esito, Esito::kTrovato);
    EXPECT_EQ(p, (I::Progressivo{80, 4, "30/06/2024"}));
}

// The day after the last print comes first, then 1 January of the selected year, then 1 January of
// today's year. In the first case 31/12/2023 rolls over to 01/01/2024.
TEST(InizioImbottigliamento, ProposedStart) {
    const QDate oggi(2026, 5, 4);
    struct Caso {
        QString dtUltSt, dataIniSel, atteso;
    };
    for (const Caso& c : QList<Caso>{{"31/12/2023", "20240301", "01/01/2024"},
                                     {"30/06/2024", "", "01/07/2024"},
                                     {"", "20250301", "01/01/2025"},
                                     {"", "", "01/01/2026"}})
        EXPECT_EQ(I::Inizio_Proposto(c.dtUltSt, c.dataIniSel, oggi), c.atteso)
            << c.dtUltSt.toStdString();
}

TEST(ControlloImbottigliamento, ControlPeriodOrRefusal) {
    const auto p = I::Controllo_x_St_Contr("2024", "001", "30/06/2024");
    EXPECT_EQ(p.TData, "01/01/2024");
    EXPECT_EQ(p.TDataF, "30/06/2024");
    EXPECT_TRUE(p.messaggio.isEmpty());
    EXPECT_EQ(I::Controllo_x_St_Contr("2024", "001", "").messaggio,
              "Nell'anno 2024 non risulta stampato il registro del deposito <001>. Impossibile "
              "eseguire la stampa di controllo.");
}

TEST(PannelloImbottigliamento, StatusTextOfARow) {
    struct Caso {
        I::RigaPannelloImb riga;
        QString atteso;
    };
    const QDate data(2024, 3, 15);
    // A comment row hides its article code. Number and series are trimmed, and a blank series
    // drops the slash as well. With nothing filled in, the fixed words remain, so two spaces
    // follow "n.doc.".
    const QList<Caso> casi{
        {{"A", "ART1", "120", "A", data}, "Esame Movimento ART1 n.doc. 120/A del 15/03/2024"},
        {{"C", "ART1", "120", "A", data}, "Esame Movimento <Commento> n.doc. 120/A del 15/03/2024"},
        {{"A", "ART1", " 120 ", "  ", data}, "Esame Movimento ART1 n.doc. 120 del 15/03/2024"},
        {{"A", "ART1", QVariant(), QVariant(), QVariant()}, "Esame Movimento ART1 n.doc.  del "},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(I::Prepara_Riga_Pannello(c.riga), c.atteso);
}

TEST(StatoStampatoImbottigliamento, PositionTwoWithNonDigitsAsNotPrinted) {
    struct Caso {
        QVariant flags;
        bool stampato;
        QString marcato;
    };
    // This register uses position two. Any digit other than zero there counts as printed, whereas
    // "x" does not. Marking writes 1 in that position, keeps the first digit and brings the flag
    // to fifteen positions: "1" is padded to "110000000000000", while the sixteenth digit 9 of the
    // long flag is cut.
    const QList<Caso> casi{
        {QVariant(), false, "010000000000000"},
        {"1", false, "110000000000000"},
        {"01", true, "010000000000000"},
        {"0x", false, "010000000000000"},
        {"2200000000000009", true, "210000000000000"},
        {"10" + QString(13, u'1'), false, "11" + QString(13, u'1')},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(I::stampato(c.flags), c.stampato) << c.flags.toString().toStdString();
        EXPECT_EQ(I::Aggiorna_Stato_Stampato(c.flags), c.marcato)
            << c.flags.toString().toStdString();
    }
}

} // namespace
