/*
 * Tests the bookkeeping around a print of the oil register: numbering the operations of a day,
 * marking movement rows as printed and parties as sent, and building the panel text for a row.
 * Rows go into the test database, are read back through the fixture's movimento and are passed to
 * the functions under test together with a StatoRegistroOlio. Marks gather in stato.cambiamenti,
 * where statoStampato and statoInviato can see them, and reach the movement table only when scrivi
 * is called. The fixture already supplies movements 101 to 103 and parties 000100 and 000200, and
 * several tests change them before use.
 */
#include "RegistroOlioDiProva.h"

#include "oil/register/RegistrazioniOlio.h"
#include "oil/register/RigaPannelloOlio.h"

#include <functional>

namespace {

class RegistrazioniOlioTest : public RegistroOlioDiProva {
protected:
    QString marca(const Olio::StatoRegistroOlio& stato, qint32 prg, qint16 riga = 1) {
        const auto m = stato.cambiamenti.statoStampato({prg, riga});
        return m ? m->testo() : QStringLiteral("<none>");
    }
};

// The article rows of 1 March take 1, 2 and 3, the D row without an article takes no number, and 2
// March starts again from 1.
TEST_F(RegistrazioniOlioTest, OperationsAreNumberedWithinEachDay) {
    testata(201, "ACO", "2025-03-01", "08:00", "F", "000100", "1", "", "CAR");
    rigaArticolo(201, 1, "OLIOSF", 1, "KG", "CAR");
    rigaArticolo(201, 2, "OLIOSF", 1, "KG", "CAR");
    rigaArticolo(201, 3, "", 0, "", "CAR", "000", QString(15, u'0'), QVariant(), "D");
    rigaArticolo(201, 4, "OLIOSF", 1, "KG", "CAR");
    testata(202, "ACO", "2025-03-02", "08:00", "F", "000100", "2", "", "CAR");
    rigaArticolo(202, 1, "OLIOSF", 1, "KG", "CAR");
    rigaArticolo(202, 2, "OLIOSF", 1, "KG", "CAR");

    // Row 4 is handled before row 3, so it must receive 3, and the D row after it must leave both
    // the counter and its date as they were.
    const std::pair<qint32, qint16> righe[] = {{201, 1}, {201, 2}, {201, 4},
                                               {201, 3}, {202, 1}, {202, 2}};
    Olio::StatoRegistroOlio stato = statoFinestra();
    QStringList numeri;
    for (const auto& [prg, riga] : righe) {
        // The date is compared along with the number because a new day can yield the same number:
        // after a day with one operation the counter would go from 1 to 1, and only the date would
        // show that a number was given.
        const auto prima = std::pair(stato.Num_Op_UpLoad, stato.Data_Op_UpLoad);
        Olio::Aggiorna_Num_Operazione(stato, movimento(prg, riga));
        numeri << (std::pair(stato.Num_Op_UpLoad, stato.Data_Op_UpLoad) == prima
                       ? QStringLiteral("none")
                       : QString::number(stato.Num_Op_UpLoad));
    }
    EXPECT_EQ(numeri, QStringList({"1", "2", "3", "none", "1", "2"}));

    Olio::StatoRegistroOlio giorno = statoFinestra();
    // Ult_Riga carries a number as text, and numbering goes on after it: 5 leads to 6, 7 and 8
    // instead of 1, 2 and 3.
    giorno.Ult_Riga = QStringLiteral("5");
    QList<qint32> continuati;
    for (qint16 riga : {1, 2, 4}) {
        Olio::Aggiorna_Num_Operazione(giorno, movimento(201, riga));
        continuati << giorno.Num_Op_UpLoad;
    }
    EXPECT_EQ(continuati, QList<qint32>({6, 7, 8}));
}

// The party's sent flag as the run reads it; nullopt when the party is missing or unread.
std::optional<qint16> inviatoParte(const Olio::StatoRegistroOlio& stato,
                                   Olio::ServiziRegistroOlio& servizi, const QString& parte) {
    const Lettura<qint16> letto = Olio::statoInviatoParte(stato, servizi, parte);
    return letto.trovato() ? std::optional<qint16>(letto.valore) : std::nullopt;
}

// The mark is the eighth of fifteen characters: 120000003000009 becomes 120000013000009, and the
// six characters 000000 are extended with zeros to fifteen when the mark is set.
TEST_F(RegistrazioniOlioTest, FinalPrintRecordsTheMarkKeepingTheOtherFlags) {
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '120000003000009' "
                    "WHERE prg_movimento = 101");
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000' WHERE prg_movimento = 102");
    Olio::StatoRegistroOlio stato = statoFinestra();
    auto s = servizi();

    Olio::Aggiorna_Stato_Stampato(stato, s, movimento(101));
    EXPECT_TRUE(stato.cambiamenti.vuoto()) << "a trial print records nothing";

    stato.Tstampa = Olio::kElaborazioneDefinitiva;
    // The result tests false when the mark was recorded, hence ASSERT_FALSE.
    ASSERT_FALSE(Olio::Aggiorna_Stato_Stampato(stato, s, movimento(101)));
    ASSERT_FALSE(Olio::Aggiorna_Stato_Stampato(stato, s, movimento(102)));
    EXPECT_EQ(marca(stato, 101), "120000013000009");
    EXPECT_EQ(marca(stato, 102), "000000010000000");
    EXPECT_EQ(Olio::statoStampatoOlio(stato, movimento(102)), 1) << "the run sees its own mark";
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 = '000000'"),
              1)
        << "nothing written before the run records";
}

// The marks are queued first and the stored flags change afterwards, so the expected texts can
// only come from reading the column again at write time. Writing the queued text as it stood would
// lose the final 1 that the other register put on movement 101.
TEST_F(RegistrazioniOlioTest, TheWriteSetsTheMarkOnTheFlagsAsTheyStandThen) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = Olio::kElaborazioneDefinitiva;
    auto s = servizi();
    ASSERT_FALSE(Olio::Aggiorna_Stato_Stampato(stato, s, movimento(101)));
    ASSERT_FALSE(Olio::Aggiorna_Stato_Stampato(stato, s, movimento(102)));
    ASSERT_FALSE(Olio::Aggiorna_Stato_Stampato(stato, s, movimento(103)));
    // Another register marks its own positions while this run prints.
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '100000000000001' "
                    "WHERE prg_movimento = 101");
    // NULL is treated as fifteen zeros, while the short 01 keeps its two characters and is
    // extended on the right, giving 010000010000000.
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = NULL WHERE prg_movimento = 102");
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '01' WHERE prg_movimento = 103");

    ASSERT_FALSE(stato.cambiamenti.scrivi(s.host));
    // A missing row and a NULL column both end up as an empty string, which equals none of the
    // expected flags.
    const auto flags = [this](qint32 prg) {
        return azienda
            .scalare(QStringLiteral("SELECT des_campo_libero6 FROM MG_MOVMAGR "
                                    "WHERE prg_movimento = ? AND prg_movimento_riga = 1"),
                     {prg})
            .valore.value_or(QVariant())
            .toString();
    };
    EXPECT_EQ(flags(101), "100000010000001");
    EXPECT_EQ(flags(102), "000000010000000");
    EXPECT_EQ(flags(103), "010000010000000");
}

TEST_F(RegistrazioniOlioTest, CarriedUnloadRowsAreMarkedWithTheirLoad) {
    testata(210, "SCM", "2025-03-04", "08:00", "F", "000100", "7", "", "SCA");
    rigaArticolo(210, 1, "OLIOSF", 500, "KG", "SCA", "000", QStringLiteral("100000000000000"));
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = Olio::kElaborazioneDefinitiva;
    auto s = servizi();
    // The load is movement 101. Row 1 of movement 210 travels with it in righe and gets a mark of
    // its own, which keeps the 1 already in its first position.
    Olio::RigaDiScarico scarico;
    scarico.righe = {{210, 1}};
    ASSERT_FALSE(Olio::Aggiorna_Stato_Stampato(stato, s, movimento(101), scarico));
    EXPECT_EQ(marca(stato, 101), "000000010000000");
    EXPECT_EQ(marca(stato, 210), "100000010000000");
}

// Marking raises the flag by 2, so 0 becomes 2 and 1 becomes 3. A trial, or a control run without
// Ok_Verifica_Sian, leaves nothing pending for either party.
TEST_F(RegistrazioniOlioTest, PartiesAreMarkedSentOnlyInFinalOrCheckingControlRuns) {
    struct Caso {
        const char* nome;
        std::function<void(Olio::StatoRegistroOlio&)> scelte;
        std::optional<qint16> da0;
        std::optional<qint16> da1;
    };
    const Caso casi[] = {
        {"trial", [](Olio::StatoRegistroOlio&) {}, std::nullopt, std::nullopt},
        {"final", [](Olio::StatoRegistroOlio& s) { s.Tstampa = Olio::kElaborazioneDefinitiva; }, 2,
         3},
        {"control", [](Olio::StatoRegistroOlio& s) { s.Tstampa = Olio::kElaborazioneVerifica; },
         std::nullopt, std::nullopt},
        {"control checking parties",
         [](Olio::StatoRegistroOlio& s) {
             s.Tstampa = Olio::kElaborazioneVerifica;
             s.Ok_Verifica_Sian = 1;
         },
         2, 3},
    };
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 1 WHERE cod_anagra = '000200'");
    for (const Caso& caso : casi) {
        Olio::StatoRegistroOlio stato = statoFinestra();
        caso.scelte(stato);
        auto s = servizi();
        for (const QString& parte : {QStringLiteral("000100"), QStringLiteral("000200")}) {
            const auto inviato = inviatoParte(stato, s, parte);
            ASSERT_TRUE(inviato.has_value());
            Olio::Aggiorna_Stato_Esportato(stato, parte, *inviato);
        }
        EXPECT_EQ(stato.cambiamenti.statoInviato("000100"), caso.da0) << caso.nome;
        EXPECT_EQ(stato.cambiamenti.statoInviato("000200"), caso.da1) << caso.nome;
        // scrivi is not called in this test, so the second read can return 2 only by way of the
        // pending changes.
        if (caso.da0) {
            EXPECT_EQ(inviatoParte(stato, s, "000100"), caso.da0)
                << "a party marked earlier in the run counts as sent";
        }
    }
}

// Three readings must stay distinct: NULL is 0, a stored 3.0 is the integer 3, and an unknown code
// gives no value at all.
TEST_F(RegistrazioniOlioTest, ANullSentFlagIsAPartyNeverSent) {
    esegui(comune,
           "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = NULL WHERE cod_anagra = '000100'");
    esegui(comune, "UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 3.0 WHERE cod_anagra = '000200'");
    Olio::StatoRegistroOlio stato = statoFinestra();
    auto s = servizi();
    EXPECT_EQ(inviatoParte(stato, s, "000100"), 0);
    EXPECT_EQ(inviatoParte(stato, s, "000200"), 3);
    EXPECT_EQ(inviatoParte(stato, s, "999999"), std::nullopt);
}

TEST_F(RegistrazioniOlioTest, PanelTextDescribesTheRowAndItsDocument) {
    EXPECT_EQ(Olio::Prepara_Riga_Pannello(movimento(101)),
              " Articolo <OLIOSF>. Doc.n. 15 del 03/03/2025 Tipo Doc ACO");
    EXPECT_EQ(Olio::Prepara_Riga_Pannello(movimento(102)),
              " Articolo <OLIOSF>. Doc.n. 27/A del 05/03/2025 Tipo Doc VEO");
    // A D row with no article code switches to the Esame wording and shows Commento in place of
    // the code, while the document part still comes from movement 102.
    rigaArticolo(102, 2, "", 0, "", "SCA", "000", QString(15, u'0'), QVariant(), "D");
    EXPECT_EQ(Olio::Prepara_Riga_Pannello(movimento(102, 2)),
              " Esame Articolo <Commento>. Doc.n. 27/A del 05/03/2025 Tipo Doc VEO");
}

} // namespace
