/*
 * Tests the rules that run when the operator enters or leaves the document number, lot, note and
 * registration time boxes. The rules return what to write, the message, the box to focus and
 * whether to show the article, so the tests compare results instead of driving a window. Lot tests
 * use a fixture holding two lots of different articles and a fake stock reader that logs the lots
 * it is asked for. The note and time tests need no database and use plain TEST.
 */
#include "cellar/AmbienteCantina.h"

#include "cellar/TestiCantinaDiProva.h"
#include "cellar/validation/CampiNumeriLotti.h"
#include "core/FiltriTasti.h"

namespace {

class CampiNumeriLotti : public AmbienteCantina {
protected:
    void SetUp() override {
        // The base setup comes first because the insert below needs the company database it
        // prepares. L9 belongs to another article, so looking it up under OLIO1 must fail although
        // the lot exists.
        AmbienteCantina::SetUp();
        azienda("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
                "('OLIO1', 'L1', 'Lotto uno', 1), ('ALTRO', 'L9', 'Altrui', 1)");
    }

    // Stock of the lots as the window reads it: L1 holds 40, any other lot has no stock row.
    EsistenzaLotto esistenza(std::optional<double> L1 = 40) {
        // The reader outlives this call, so L1 is captured by value, while this lets it append to
        // letture. An empty optional stands for stock that could not be read, which differs from a
        // stock of zero.
        return [this, L1](const QString& lotto) -> std::optional<double> {
            letture << lotto;
            return lotto == k("L1") ? L1 : std::optional<double>(0);
        };
    }

    // Runs the exit rule with the article fixed to OLIO1, so a case varies just the box, the text,
    // the quantity, the lot flag and the stock of L1.
    UscitaNumDoc esci(qint16 indice, const char* testo, const char* qta, qint16 gestLotti = 1,
                      std::optional<double> L1 = 40) {
        return uscitaNumDoc(host(), {indice, k(testo), k("OLIO1"), k(qta), gestLotti},
                            esistenza(L1));
    }

    // Lots whose stock was asked for, in order. Nothing clears it within a test, so a later check
    // also covers the earlier calls.
    QStringList letture;
};

// Box 2 loads and adds the quantity to the stock, box 3 unloads and subtracts it, and the warning
// appears when the outcome is below zero. With 40 in stock, unloading 100 gives -60 and unloading
// 40,5 gives -0.5, while unloading 40 gives 0 and stays silent. Loading 10 on -25 still warns,
// with -15. A warning keeps the lot and moves no focus; an unknown lot is emptied and takes the
// focus back.
TEST_F(CampiNumeriLotti, UscitaDalLotto) {
    struct Caso {
        const char* nome;
        qint16 indice;
        const char* testo;
        const char* qta;
        qint16 gestLotti;
        std::optional<double> L1;
        QString valore;
        QString messaggio;
        QString fuoco;
        bool mostraArticolo;
    };
    const QString inesistente = k("Il lotto indicato non esiste.");
    const std::vector<Caso> casi = {
        {"scarico oltre l'esistenza", 3, " L1 ", "100", 1, 40, k("L1"),
         k("attenzione!!.il Lotto <L1> dell'art.<OLIO1> ha l'esistenza negativa <-60>"), QString(),
         true},
        {"scarico con decimali", 3, "L1", "40,5", 1, 40, k("L1"),
         k("attenzione!!.il Lotto <L1> dell'art.<OLIO1> ha l'esistenza negativa <-0.5>"), QString(),
         true},
        {"scarico pari all'esistenza", 3, "L1", "40", 1, 40, k("L1"), QString(), QString(), true},
        {"carico con esistenza zero", 2, "L1", "100", 1, 0, k("L1"), QString(), QString(), true},
        {"carico su esistenza negativa", 2, "L1", "10", 1, -25, k("L1"),
         k("attenzione!!.il Lotto <L1> dell'art.<OLIO1> ha l'esistenza negativa <-15>"), QString(),
         true},
        {"lotto senza riga di esistenza conta zero", 3, "L1", "3", 1, 0, k("L1"),
         k("attenzione!!.il Lotto <L1> dell'art.<OLIO1> ha l'esistenza negativa <-3>"), QString(),
         true},
        {"esistenza illeggibile: nessun avviso", 3, "L1", "100", 1, std::nullopt, k("L1"),
         QString(), QString(), true},
        {"quantità vuota: nessun avviso", 3, "L1", "", 1, 40, k("L1"), QString(), QString(), true},
        {"lotto sconosciuto", 3, "LX", "100", 1, 40, QString(), inesistente, k("Num_Doc_3"), false},
        {"lotto di un altro articolo", 2, "L9", "1", 1, 40, QString(), inesistente, k("Num_Doc_2"),
         false},
        {"articolo senza lotti: nessuna ricerca", 3, "LX", "100", 0, 40, k("LX"), QString(),
         QString(), false},
        {"lotto vuoto", 3, "  ", "100", 1, 40, QString(), QString(), QString(), false},
        {"numero documento", 0, " 12 ", "", 1, 40, k("12"), QString(), QString(), false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto u = esci(caso.indice, caso.testo, caso.qta, caso.gestLotti, caso.L1);
        // The "?" default tells a box the rule left alone from one it emptied: a missing key would
        // fail the rows that expect an empty string.
        EXPECT_EQ(
            u.esito.valori.value(QStringLiteral("Num_Doc_") + QString::number(caso.indice), k("?")),
            caso.valore);
        EXPECT_EQ(u.esito.messaggio, caso.messaggio);
        EXPECT_EQ(u.esito.fuoco, caso.fuoco);
        EXPECT_EQ(u.mostraArticolo, caso.mostraArticolo);
    }
}

// The log grows over three calls and must end with the single entry L1. This shows that stock is
// read after the lot has been found, and not at all when the article's lot flag is 0.
TEST_F(CampiNumeriLotti, UnArticoloSenzaLottiNonCercaNulla) {
    esci(3, "LX", "100", 0);
    EXPECT_TRUE(letture.isEmpty());
    esci(3, "LX", "100", 1);
    EXPECT_TRUE(letture.isEmpty()); // unknown lot: no stock read either
    esci(3, "L1", "100", 1);
    EXPECT_EQ(letture, QStringList{k("L1")});
}

// The first two calls set the accepted pattern for boxes 2 and 3. Each refusal below then changes
// one argument of that pattern, so a failure points at the condition that was lost.
TEST_F(CampiNumeriLotti, TastiDeiLotti) {
    EXPECT_TRUE(tastiLotto(2, k("OLIO1"), 1, 1, true));
    EXPECT_TRUE(tastiLotto(3, k("OLIO1"), 1, 1, true));
    EXPECT_FALSE(tastiLotto(5, k("OLIO1"), 1, 1, true));
    EXPECT_FALSE(tastiLotto(2, k("  "), 1, 1, true));
    EXPECT_FALSE(tastiLotto(2, k("OLIO1"), 0, 1, true));
    EXPECT_FALSE(tastiLotto(2, k("OLIO1"), 1, 0, true));
    EXPECT_FALSE(tastiLotto(2, k("OLIO1"), 1, 1, false));

    EXPECT_EQ(tipoCampoNumDoc(4), TipoCampo::Intero);
    for (qint16 i : {0, 1, 2, 3, 5})
        EXPECT_EQ(tipoCampoNumDoc(i), TipoCampo::Testo);
}

// The result carries two values: campo goes back into the box and lotto is the lot to show. An
// unknown lot and a lot of another article both empty the box. On return, a lot chosen in the
// other window fills an empty box, and an empty answer leaves the box as it was.
TEST_F(CampiNumeriLotti, F8SvuotaUnLottoSconosciutoEMostraQuelloEsistente) {
    const auto sconosciuto = lottoPerF8(host(), k("OLIO1"), k("LX"));
    EXPECT_EQ(sconosciuto.campo, QString());
    EXPECT_EQ(sconosciuto.lotto, QString());
    const auto altrui = lottoPerF8(host(), k("OLIO1"), k("L9"));
    EXPECT_EQ(altrui.campo, QString());
    const auto esistente = lottoPerF8(host(), k("OLIO1"), k("L1"));
    EXPECT_EQ(esistente.campo, k("L1"));
    EXPECT_EQ(esistente.lotto, k("L1"));
    const auto vuoto = lottoPerF8(host(), k("OLIO1"), QString());
    EXPECT_EQ(vuoto.lotto, QString());

    EXPECT_EQ(lottoDopoF8(QString(), k("NUOVO")), k("NUOVO"));
    EXPECT_EQ(lottoDopoF8(k("L1"), QString()), k("L1"));
    EXPECT_EQ(lottoDopoF8(QString(), QString()), QString());
}

TEST_F(CampiNumeriLotti, F8SuUnLottoIlleggibileLoMostraEDaIndietroIlFallimento) {
    // Dropping the table makes the read itself fail, which must not look like a lot that does not
    // exist: the typed code stays in the box instead of being emptied.
    azienda("DROP TABLE MG_LOTTI");
    const auto f8 = lottoPerF8(host(), k("OLIO1"), k("L1"));
    EXPECT_EQ(f8.campo, k("L1"));
    EXPECT_EQ(f8.lotto, k("L1"));
    // ASSERT stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(f8.fallimento);
    EXPECT_EQ(f8.fallimento->routine, k("Leggi_MG_LOTTI"));
    // The failure is handed back to the caller, and the rule opens no dialog of its own.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // The table is still gone, so the lack of a failure shows that an empty lot skips the query.
    EXPECT_FALSE(lottoPerF8(host(), k("OLIO1"), QString()).fallimento); // nothing read
}

// Note 2 is copied to note 0 when the operation contains a plus, otherwise to note 1; "T10+-B" has
// both signs and the plus wins, and an empty operation counts as an unload. Notes 0 and 1 write
// just themselves, whatever the operation. Quotes, apostrophes and angle brackets become blanks
// and È loses its accent, so "È <ok>" becomes "E  ok " with its double and trailing blanks kept.
TEST(CampiNote, LaNotaDopVaNelCaricoONelloScaricoSecondoIlSegno) {
    struct Caso {
        const char* nome;
        qint16 indice;
        const char* testo;
        const char* operazione;
        ValoriCampi attesi;
    };
    const std::vector<Caso> casi = {
        {"carico",
         2,
         "Nota \"dop\"",
         "A1 + O",
         {{k("Nota_2"), k("Nota  dop ")}, {k("Nota_0"), k("Nota  dop ")}}},
        {"carico e scarico",
         2,
         "DOP",
         "T10+-B",
         {{k("Nota_2"), k("DOP")}, {k("Nota_0"), k("DOP")}}},
        {"scarico", 2, "DOP", "V1 - B", {{k("Nota_2"), k("DOP")}, {k("Nota_1"), k("DOP")}}},
        {"senza operazione", 2, "DOP", "", {{k("Nota_2"), k("DOP")}, {k("Nota_1"), k("DOP")}}},
        {"nota di carico", 0, "l'olio", "A1 + O", {{k("Nota_0"), k("l olio")}}},
        {"nota di scarico", 1, "È <ok>", "A1 + O", {{k("Nota_1"), k("E  ok ")}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(uscitaNota(caso.indice, k(caso.testo), k(caso.operazione)).valori, caso.attesi);
    }
}

// Short input is completed and excess is corrected instead of refused: "9" gives 09:00, "9,3"
// gives 09:30 because the 3 counts as tens of minutes, and "1275" gives 12:59. Entering the box
// strips the colon for typing, and an empty box or "0000" is replaced by the current time with its
// leading zeros, as in 0705.
TEST(CampiOra, OraDiRegistrazione) {
    const std::vector<std::pair<const char*, const char*>> casi = {
        {"930", "09:30"}, {"9", "09:00"},    {"2530", "01:00"}, {"1275", "12:59"},
        {"9,3", "09:30"}, {"0830", "08:30"}, {"", "00:00"},     {"12", "12:00"},
    };
    for (const auto& [digitata, attesa] : casi) {
        SCOPED_TRACE(digitata);
        EXPECT_EQ(uscitaOraReg(k(digitata)).valori.value(k("Ora_Reg")), k(attesa));
    }
    EXPECT_EQ(entrataOraReg(k("09:30"), QTime(15, 45)), k("0930"));
    EXPECT_EQ(entrataOraReg(QString(), QTime(15, 45)), k("1545"));
    EXPECT_EQ(entrataOraReg(k("0000"), QTime(7, 5)), k("0705"));
}

} // namespace
