/*
 * Saves whole cellar operations on seeded tables and compares the rows, counters and messages they
 * leave. The fixture prepares the databases, a test builds an operation and sends it through
 * Cmd_Salva_Click, mostly by way of clic, and then reads the tables back as text. The seed ends at
 * movement 41, which is why expected numbers start at 42. Tests of a refused save take a snapshot
 * first and demand the same one afterwards. The last test works on the demo company and calls
 * Cmd_Salva_Vino directly, without the checks and the closing messages.
 */
#include "support/AmbienteHost.h"
#include "support/ApriFinestreDiProva.h"
#include "support/AziendaDemoDiProva.h"
#include "support/DatabaseDiProva.h"
#include "support/SqlServerDiProva.h"

#include "CantinaDiProva.h"
#include "cellar/posting/RegistrazioneCantina.h"
#include "cellar/posting/SalvataggioCantina.h"

#include <QSqlRecord>

namespace {

// googletest builds a new fixture object for each test, so recorded messages and window openings
// do not pass from one test to another.
class RegistrazioneCantina : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        const QString errore = CantinaDiProva::prepara(azienda, comune, dialoghi);
        // A fatal failure in SetUp keeps the test body from running, so a broken seed is reported
        // once and not as a row of wrong counts.
        ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
    }

    // The checks all pass: the postings are tested here, the checks apart.
    static ControlliCantina passano() {
        // Zero lets the save go on; a nonzero result stops it before the posting, as the test with
        // the stopping checks shows.
        const auto passa = [](DatiOperazioneCantina&) -> qint16 {
            return 0;
        };
        return {passa, passa, passa};
    }

    // The work mode of the context follows the sector of the operation, "00" for wine and "01" for
    // oil. The operation goes by reference because the save can write into it, for example a
    // document number taken again.
    EsitoSalvataggioCantina clic(DatiOperazioneCantina& op) {
        return Cmd_Salva_Click(contesto(op.settore == SettoreCantina::Vino ? "00" : "01"),
                               &finestre, op, passano());
    }

    QSqlRecord riga(const QString& tabella, const QString& filtro) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.primaRiga("SELECT * FROM " + tabella + " WHERE " + filtro);
        // Not fatal: the test goes on with an empty record, whose values are invalid, so later
        // checks on it fail as well but do not crash.
        EXPECT_TRUE(r.ok() && r.valore) << tabella.toStdString() << " " << filtro.toStdString();
        return r.valore.value_or(QSqlRecord());
    }
    QVariant valore(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // A query without a row gives an invalid QVariant, which contatore uses to tell a counter
        // that is not there from one at zero.
        return r.valore.value_or(QVariant());
    }
    int contatore(const QString& tabella) {
        const QVariant v =
            valore("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = '" + tabella + "'");
        // -1 stands for no counter row, since a real counter could hold 0.
        return v.isValid() ? v.toInt() : -1;
    }
    // Each row of the table as "key: columns" for a whole-table comparison.
    QStringList righe(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        QStringList r;
        // A row becomes its columns joined by "|", with "NULL" for a Null one, as in
        // "43|2|C|NULL". Values that contain "|" themselves, such as lists of vessels, are not
        // told apart from columns. The order of the rows is that of the query.
        const auto letto = azienda.scorri(sql, {}, [&](const QSqlRecord& rec) {
            QStringList c;
            for (int i = 0; i < rec.count(); ++i)
                c << (rec.isNull(i) ? QStringLiteral("NULL") : rec.value(i).toString());
            r << c.join(u'|');
            // True asks for the next row; false would end the scan early.
            return true;
        });
        EXPECT_TRUE(letto.ok()) << letto.descrizione.toStdString();
        return r;
    }
    // What a failed posting must leave as it was.
    QStringList istantanea() {
        QStringList s;
        // Covers movements, lots, delivery notes, both kinds of counters, articles and the "009"
        // record, so a rollback that forgets one of them shows up. A table a posting starts to
        // write must be added here, or the failure tests will not see it.
        for (const char* sql :
             {"SELECT * FROM MG_MOVMAGT ORDER BY 1", "SELECT * FROM MG_MOVMAGR ORDER BY 1, 2",
              "SELECT * FROM MG_LOTTI_RIG", "SELECT * FROM VN_DOCUMENTO",
              "SELECT * FROM CO_PROGNUM ORDER BY 1", "SELECT * FROM CO_PROGRESSIVI_DOC",
              "SELECT * FROM MG_ARTBASE ORDER BY 1", "SELECT * FROM XX_PAR_REGLUTEM"})
            s << righe(sql);
        return s;
    }

    ApriFinestreDiProva finestre;
};

// Follows one operation through everything it touches: the message, the window state, the head,
// the article and comment rows, the movement counter, the document counter and the article itself.
TEST_F(RegistrazioneCantina, EndToEndStartOfAgeing) {
    DatiOperazioneCantina op = CantinaDiProva::inizioInvecchiamento();
    const EsitoSalvataggioCantina esito = clic(op);

    ASSERT_TRUE(esito.registrata) << dialoghi.testi().join(" / ").toStdString();
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo, "La Operazione è stata eseguita correttamente.");
    EXPECT_EQ(dialoghi.voci()[0].titolo, "Gestione Operazioni di Cantina");
    // The quantity is filled with zeros to ten characters: "100" becomes "0000000100".
    EXPECT_EQ(esito.Righe_List_Note, QStringList{"- Caricato  <0000000100> <LT> di <VINO1>"});
    // After a completed wine save the button is off and the focus returns to the document type.
    EXPECT_FALSE(esito.Cmd_Salva_Abilitato);
    EXPECT_EQ(esito.fuoco, "Cod_Doc");
    EXPECT_EQ(esito.Prg_Mov_Stampa, 42);

    const QSqlRecord testa = riga("MG_MOVMAGT", "prg_movimento = 42");
    EXPECT_EQ(testa.value("cod_tipodoc").toString(), "APRT");
    EXPECT_EQ(testa.value("cod_utente").toString(), "uxem");
    EXPECT_EQ(testa.value("ind_testata").toString(), "0");
    EXPECT_EQ(testa.value("des_num_doc").toString(), "15");
    // Two, because the seeded movement 41 is counted with the new one.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGT").toInt(), 2);

    const QSqlRecord articolo = riga("MG_MOVMAGR", "prg_movimento = 42 AND prg_movimento_riga = 1");
    const QString testo = "Inizio Invecchiamento in Botte Legno n.V1 Partita n.7";
    EXPECT_EQ(articolo.value("ind_tiporiga").toString(), "A");
    EXPECT_EQ(articolo.value("des_campo_libero4").toString(), "V1");
    // The ninth character is the ageing state; 1 is the start of ageing set through Ciclo_Inv[0].
    EXPECT_EQ(articolo.value("des_campo_libero6").toString(), "000000001000000");
    // The batch number, typed as the text "7", is stored as a quantity on the article row and on
    // the comment row.
    EXPECT_EQ(articolo.value("qta_campo_libero16").toInt(), 7);
    EXPECT_EQ(articolo.value("des_campo_libero1").toString(), testo);
    EXPECT_DOUBLE_EQ(articolo.value("qta_merce").toDouble(), 100);
    const QSqlRecord commento = riga("MG_MOVMAGR", "prg_movimento = 42 AND prg_movimento_riga = 2");
    EXPECT_EQ(commento.value("ind_tiporiga").toString(), "C");
    EXPECT_EQ(commento.value("des_articolo_riga").toString(), testo);
    EXPECT_EQ(commento.value("qta_campo_libero16").toInt(), 7);
    // A comment row must leave the article, unit and vessel columns Null, not empty, since it
    // moves no stock.
    for (const char* nullo :
         {"cod_art", "cod_um_doc", "des_campo_libero4", "des_campo_libero5", "des_campo_libero6"})
        EXPECT_TRUE(commento.isNull(nullo)) << nullo;
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_MOVMAGR").toInt(), 2);

    // Three results outside the movement tables: the movement counter at 42, the typed 15 as the
    // last document number of group APR, year 2023 and depot 001, and batch 7 on the article.
    EXPECT_EQ(contatore("MG_MOVMAGT"), 42);
    EXPECT_EQ(valore("SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE cod_gruppo_tipodoc = 'APR' "
                     "AND num_anno = '2023' AND cod_dep = '001'")
                  .toInt(),
              15);
    EXPECT_EQ(valore("SELECT des_campo_libero6 FROM MG_ARTBASE WHERE cod_art = 'VINO1'").toString(),
              "7");
}

// The number does not depend on the counter row: with CO_PROGNUM emptied the posting still takes
// 42, after the highest movement, and leaves the counter without a row.
TEST_F(RegistrazioneCantina, MissingMovementCounterRowIsNotCreated) {
    esegui(azienda, "DELETE FROM CO_PROGNUM");
    DatiOperazioneCantina op = CantinaDiProva::inizioInvecchiamento();
    ASSERT_TRUE(clic(op).registrata);
    EXPECT_EQ(valore("SELECT MAX(prg_movimento) FROM MG_MOVMAGT").toInt(), 42);
    EXPECT_EQ(contatore("MG_MOVMAGT"), -1);
}

TEST_F(RegistrazioneCantina, AFailedCommentRowLeavesNothingAndTheNextClickPosts) {
    // The trigger refuses comment rows alone, so the head and the article row are already written
    // when the failure comes and there is something to roll back.
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR "
                    "WHEN NEW.ind_tiporiga = 'C' BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    // Taken after the trigger is in place and just before the save, so any difference comes from
    // the save.
    const QStringList prima = istantanea();
    DatiOperazioneCantina op = CantinaDiProva::inizioInvecchiamento();
    const EsitoSalvataggioCantina esito = clic(op);

    EXPECT_FALSE(esito.registrata);
    EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGR"));
    EXPECT_TRUE(esito.Righe_List_Note.isEmpty());
    EXPECT_TRUE(esito.Cmd_Salva_Abilitato);
    EXPECT_EQ(istantanea(), prima);
    // The number in the window is still the typed one, so the user can press the button again
    // without retyping.
    EXPECT_EQ(op.testata.Num_Doc_0, "15");

    dialoghi.svuota();
    esegui(azienda, "DROP TRIGGER rifiuta");
    ASSERT_TRUE(clic(op).registrata);
    // The failed attempt used up no number: the second save gets 42 and leaves no gap.
    EXPECT_EQ(valore("SELECT MAX(prg_movimento) FROM MG_MOVMAGT").toInt(), 42);
}

// Blending of VINO2 and VINO3 into VINO1, with "Fine" and its days on the unload article.
DatiOperazioneCantina taglio() {
    // 100 litres are loaded from 40 and 60, so the frames balance. Frame 0 is not lot-managed, yet
    // "LC" is its lot text: it is copied to des_campo_libero5 of the article rows and makes no lot
    // row. Frame 1 is lot-managed, and its "L2" does.
    DatiOperazioneCantina op = CantinaDiProva::operazioneVino(CantinaDiProva::kTaglio);
    CantinaDiProva::telaio(op, 0, "VINO1", "100", "2");
    CantinaDiProva::telaio(op, 1, "VINO2", "40", "1,5");
    CantinaDiProva::telaio(op, 2, "VINO3", "60", "1");
    CantinaDiProva::vaso(op, 0, "V1", 1);
    CantinaDiProva::vaso(op, 1, "V2", 2);
    CantinaDiProva::vaso(op, 2, "V3", 3);
    // One entry per frame; just the first unload is managed by lot.
    op.stato.Gest_Lotti = {0, 1, 0};
    op.stato.Obbligo_Lotto = {0, 1, 0};
    op.Num_Doc_2 = "LC";
    op.Num_Doc_3 = "L2";
    // Side 1 is the unload, so the comment row lands in its movement, between the articles of
    // frames 1 and 2.
    CantinaDiProva::annota(op, 1, "Riga di scarico");
    return op;
}

// The first head, TAGL, is accepted and the second, TAS1, refused. The first frame was written by
// then, which makes this a test of one transaction over both movements.
TEST_F(RegistrazioneCantina, ARefusedSecondHeadLeavesNothingOfTheFirstFrame) {
    esegui(azienda, "CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGT "
                    "WHEN NEW.cod_tipodoc = 'TAS1' BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    const QStringList prima = istantanea();
    DatiOperazioneCantina op = taglio();
    op.invecchiamento.Ciclo_Inv[3] = true;
    op.Giorni_Invecchiamento = 30;
    // The days come from the check, which the driver runs before the posting.
    ControlliCantina controlli = passano();
    // Replaces the passing wine check with one that sets the days, as the driver runs it between
    // the window's data and the posting.
    controlli.Cmd_OK_Vino = [](DatiOperazioneCantina& o) -> qint16 {
        o.Giorni_Invecchiamento = 30;
        return 0;
    };
    const EsitoSalvataggioCantina esito = Cmd_Salva_Click(contesto(), &finestre, op, controlli);

    EXPECT_FALSE(esito.registrata);
    // Two messages in a fixed order: the database error first, then the notice naming the article
    // whose linked document was not processed.
    ASSERT_EQ(dialoghi.voci().size(), 2) << dialoghi.testi().join(" / ").toStdString();
    EXPECT_TRUE(dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub INSERT_MG_MOVMAGT"));
    EXPECT_EQ(dialoghi.voci()[1].testo,
              "Il documento collegato all'articolo <VINO2> non è stato elaborato");
    EXPECT_EQ(dialoghi.voci()[1].icona, Dialoghi::Icona::Informazione);
    // The snapshot holds MG_ARTBASE too, so changes to the articles would show here as well as
    // leftover movements.
    EXPECT_EQ(istantanea(), prima);
}

// The third frame opens no movement of its own: VINO3 joins VINO2 in 43, after the comment row,
// and so gets row 3.
TEST_F(RegistrazioneCantina, BlendingWritesTheThirdFrameIntoTheUnloadMovement) {
    DatiOperazioneCantina op = taglio();
    ASSERT_TRUE(clic(op).registrata) << dialoghi.testi().join(" / ").toStdString();

    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento > 41 "
                    "ORDER BY 1"),
              (QStringList{"42|TAGL", "43|TAS1"}));
    // Values are quantity times price: 100 x 2 = 200, 40 x 1,5 = 60 and 60 x 1 = 60. The typed
    // comma comes back as a point because the columns are numbers.
    EXPECT_EQ(righe("SELECT prg_movimento, prg_movimento_riga, ind_tiporiga, cod_art, "
                    "cod_caumag, des_campo_libero4, prz_merce, val_merce, des_campo_libero5 "
                    "FROM MG_MOVMAGR ORDER BY 1, 2"),
              (QStringList{"42|1|A|VINO1|CAR|V1|2|200|LC", "43|1|A|VINO2|SCA|V2|1.5|60|LC",
                           "43|2|C|NULL|SCA|NULL|0|0|NULL", "43|3|A|VINO3|SCA|V3|1|60|LC"}));
    // The lot row of the unload carries its own lot.
    EXPECT_EQ(righe("SELECT prg_movimento, prg_movimento_riga, cod_lotto FROM MG_LOTTI_RIG"),
              QStringList{"43|1|L2"});
    // Blend code "08" (the second unload article starts as the load article) and the share of
    // the first unload.
    EXPECT_EQ(
        valore("SELECT des_campo_libero21 FROM MG_ARTBASE WHERE cod_art = 'VINO1'").toString(),
        "080040");
    // One save with two movements moves the counter by two, from 41 to 43.
    EXPECT_EQ(contatore("MG_MOVMAGT"), 43);
}

// BOT1 is loaded in 42 and the wine unloaded in 43. The component TAPPO goes into 43 as well,
// behind the comment row, so its number must be counted on from the rows already there.
TEST_F(RegistrazioneCantina, BottlingUnloadsTheComponentsAfterTheUnloadRows) {
    DatiOperazioneCantina op = CantinaDiProva::operazioneVino(CantinaDiProva::kImbottigliamento);
    CantinaDiProva::telaio(op, 0, "BOT1", "10", "", "PZ");
    CantinaDiProva::telaio(op, 1, "VINO1", "7,5");
    CantinaDiProva::vaso(op, 1, "V1");
    // Asks for the components of the bill of materials to be unloaded; the seed gives BOT1 a
    // single one, TAPPO.
    op.stato.Scarico_Diba = 1;
    CantinaDiProva::annota(op, 1, "Nota di scarico");
    const EsitoSalvataggioCantina esito = clic(op);
    ASSERT_TRUE(esito.registrata) << dialoghi.testi().join(" / ").toStdString();

    EXPECT_EQ(righe("SELECT prg_movimento, prg_movimento_riga, ind_tiporiga, cod_art FROM "
                    "MG_MOVMAGR ORDER BY 1, 2"),
              (QStringList{"42|1|A|BOT1", "43|1|A|VINO1", "43|2|C|NULL", "43|3|A|TAPPO"}));
    EXPECT_EQ(dialoghi.voci().last().testo,
              "La Operazione è stata eseguita correttamente.\n\rSono stati scaricati anche i "
              "componenti indicati sulla distinta dell'articolo <BOT1>");
    // The comma counts as one of the ten characters: "7,5" gets seven zeros in front. The
    // component is told in the message and not listed here.
    EXPECT_EQ(esito.Righe_List_Note, (QStringList{"- Caricato  <0000000010> <PZ> di <BOT1>",
                                                  "- Scaricato <00000007,5> <LT> di <VINO1>"}));
}

// Both opening stocks write a second movement, type and cause 080, for the lot. They differ in
// whether the first movement carries a lot row too.
TEST_F(RegistrazioneCantina, LotOfAnOpeningStockGoesOnAnExtraMovement) {
    const struct {
        qint16 t;
        const char* tipo;
        QStringList lotti; // movement|row|type of the lot rows
    } casi[] = {
        {CantinaDiProva::kGiacenza, "001", {"43|1|080"}},
        {CantinaDiProva::kGiacenzaVino, "GIIN", {"42|1|CAR", "43|1|080"}},
    };
    for (const auto& caso : casi) {
        // The seeded movement 41 stays and the rest goes. The next save then starts at 42 again
        // although the counter has moved on, because the number follows the highest movement in
        // the table.
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_LOTTI_RIG");
        esegui(azienda, "DELETE FROM MG_MOVMAGT WHERE prg_movimento > 41");
        DatiOperazioneCantina op = CantinaDiProva::operazioneVino(caso.t);
        CantinaDiProva::telaio(op, 0, "VINO1", "50", "2");
        op.stato.Gest_Lotti[0] = 1;
        op.stato.Obbligo_Lotto[0] = 1;
        op.Num_Doc_2 = "L1";
        ASSERT_TRUE(clic(op).registrata) << caso.tipo;
        // The second movement keeps nothing of the operation's own type: both its document type
        // and its cause are 080.
        EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc, cod_caumag FROM MG_MOVMAGT WHERE "
                        "prg_movimento > 41 ORDER BY 1"),
                  (QStringList{QString("42|%1|CAR").arg(caso.tipo), "43|080|080"}))
            << caso.tipo;
        EXPECT_EQ(righe("SELECT m.prg_movimento, m.prg_movimento_riga, m.cod_caumag FROM "
                        "MG_LOTTI_RIG m ORDER BY 1"),
                  caso.lotti)
            << caso.tipo;
        // The extra movement repeats article, quantity and value, 50 x 2 = 100, so its lot row has
        // an article row to belong to.
        EXPECT_EQ(righe("SELECT prg_movimento, cod_art, qta_merce, val_merce FROM MG_MOVMAGR "
                        "WHERE prg_movimento = 43"),
                  QStringList{"43|VINO1|50|100"});
    }
}

// The batch belongs to the operation's own row. On the extra lot movement qta_campo_libero16 must
// be 0, or the same batch would appear twice.
TEST_F(RegistrazioneCantina, ExtraLotMovementCarriesNoBatchNumber) {
    const struct {
        const char* nome;
        DatiOperazioneCantina op;
    } casi[] = {
        {"vino 001", CantinaDiProva::operazioneVino(CantinaDiProva::kGiacenza)},
        {"vino GIIN", CantinaDiProva::operazioneVino(CantinaDiProva::kGiacenzaVino)},
        {"olio 001",
         CantinaDiProva::operazioneOlio("001", CantinaDiProva::definizioneOlio("AP", "+ "))},
    };
    for (const auto& caso : casi) {
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_LOTTI_RIG");
        esegui(azienda, "DELETE FROM MG_MOVMAGT WHERE prg_movimento > 41");
        // A copy, because the case is const while the builders and the save change the operation.
        DatiOperazioneCantina op = caso.op;
        const bool olio = op.settore == SettoreCantina::Olio;
        // Article and unit go together: oil in kilograms, wine in litres. The wrong pair would be
        // refused before a row is written.
        CantinaDiProva::telaio(op, 0, olio ? "OLIO1" : "VINO1", "50", "2", olio ? "KG" : "LT");
        op.stato.Gest_Lotti[0] = 1;
        op.stato.Obbligo_Lotto[0] = 1;
        op.Num_Doc_2 = "L1";
        op.invecchiamento.Num_Doc_4 = "7";
        ASSERT_TRUE(clic(op).registrata) << caso.nome << dialoghi.testi().join(" / ").toStdString();
        EXPECT_EQ(righe("SELECT prg_movimento, cod_caumag, qta_campo_libero16 FROM MG_MOVMAGR "
                        "ORDER BY 1, 2"),
                  (QStringList{"42|CAR|7", "43|080|0"}))
            << caso.nome;
    }
}

// One digit tells the ageing state, and it is set separately for load and unload. Ciclo_Inv[0]
// gives the load 1, or 5 when Ciclo_Inv[2] and Inizio_Aff are set too. Ciclo_Inv[1] gives the
// unload 2, or 4 together with Ciclo_Inv[3].
TEST_F(RegistrazioneCantina, AgeingStateOfTheRows) {
    const struct {
        std::array<bool, 4> ciclo;
        bool affinamento;
        const char* carico;
        const char* scarico;
    } casi[] = {
        {{true, false, false, false}, false, "1", "0"},
        {{true, false, true, false}, true, "5", "0"},
        {{false, true, false, true}, false, "0", "4"},
        {{false, true, false, false}, false, "0", "2"},
    };
    for (const auto& caso : casi) {
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT WHERE prg_movimento > 41");
        DatiOperazioneCantina op = CantinaDiProva::operazioneVino(CantinaDiProva::kAltrePratiche);
        CantinaDiProva::telaio(op, 0, "VINO1", "10");
        CantinaDiProva::telaio(op, 1, "VINO2", "10");
        // The third frame is filled to show that it keeps state 0 whatever the flags.
        CantinaDiProva::telaio(op, 2, "VINO3", "1");
        op.invecchiamento.Ciclo_Inv = caso.ciclo;
        op.invecchiamento.Inizio_Aff = caso.affinamento;
        ASSERT_TRUE(clic(op).registrata);
        // substr counts from 1, so this is the ninth character, the same place as the 1 in
        // "000000001000000".
        EXPECT_EQ(righe("SELECT substr(des_campo_libero6, 9, 1) FROM MG_MOVMAGR ORDER BY "
                        "prg_movimento"),
                  (QStringList{caso.carico, caso.scarico, "0"}));
    }
}

// The third frame means something different in each operation, and so does the origin of its
// vessel and price. The same three frames and vessels are used throughout, so the difference comes
// from the operation alone.
TEST_F(RegistrazioneCantina, ThirdFrameVesselAndPrice) {
    const struct {
        qint16 t;
        const char* riga; // vessel | price of the third frame's row
    } casi[] = {
        {CantinaDiProva::kImbottigliamento, "V2|1.5"}, // waste: the unload's vessel and price
        {CantinaDiProva::kSfecciatura, "NULL|3"},      // lees: no vessel, its own price
        {CantinaDiProva::kTaglio, "V3|3"},             // second unload: its own vessel and price
    };
    for (const auto& caso : casi) {
        esegui(azienda, "DELETE FROM MG_MOVMAGR");
        esegui(azienda, "DELETE FROM MG_MOVMAGT WHERE prg_movimento > 41");
        DatiOperazioneCantina op = CantinaDiProva::operazioneVino(caso.t);
        CantinaDiProva::telaio(op, 0, "VINO1", "10", "2");
        CantinaDiProva::telaio(op, 1, "VINO2", "10", "1,5");
        // Price 3 and vessel V3 occur in no other frame, so a value taken from the unload, V2 or
        // 1.5, is recognised at once.
        CantinaDiProva::telaio(op, 2, "VINO3", "2", "3");
        CantinaDiProva::vaso(op, 0, "V1", 1);
        CantinaDiProva::vaso(op, 1, "V2", 2);
        CantinaDiProva::vaso(op, 2, "V3", 3);
        ASSERT_TRUE(clic(op).registrata) << caso.t;
        // Filtered by article because the movement and row number of the third frame are not the
        // point here.
        EXPECT_EQ(righe("SELECT des_campo_libero4, prz_merce FROM MG_MOVMAGR WHERE cod_art = "
                        "'VINO3'"),
                  QStringList{caso.riga})
            << caso.t;
    }
}

TEST_F(RegistrazioneCantina, MultiVesselModeFillsVesselAndDescription) {
    DatiOperazioneCantina op = CantinaDiProva::operazioneVino(CantinaDiProva::kTaglio);
    // Without the single-vessel rule the codes come from Vasi_Scelti, already joined by "|".
    op.stato.Obbligo_Botte = 0;
    CantinaDiProva::telaio(op, 0, "VINO1", "10");
    CantinaDiProva::telaio(op, 1, "VINO2", "10");
    op.stato.Vasi_Scelti[0] = "AAAAA|BBBBB";
    // Three codes of ten characters do not fit the vessel column, so the first stays there and the
    // others follow the description, padded to 60.
    op.stato.Vasi_Scelti[1] = "AAAAAAAAAA|BBBBBBBBBB|CCCCCCCCCC";
    ASSERT_TRUE(clic(op).registrata);
    EXPECT_EQ(righe("SELECT des_campo_libero4, des_articolo_riga FROM MG_MOVMAGR ORDER BY "
                    "prg_movimento"),
              (QStringList{"AAAAA|BBBBB|Descrizione VINO1",
                           "AAAAAAAAAA|" + QString("Descrizione VINO2").leftJustified(60) +
                               "|BBBBBBBBBB|CCCCCCCCCC"}));
}

// A quantity that cannot be read must stop the save with a message, not be posted as zero or as
// the digits before the fault.
TEST_F(RegistrazioneCantina, AQuantityThatIsNoNumberWritesNothing) {
    const QStringList prima = istantanea();
    DatiOperazioneCantina op = CantinaDiProva::inizioInvecchiamento();
    // The middle character is the letter O, not a zero.
    op.telai[0].Qta = "1O0";
    const EsitoSalvataggioCantina esito = clic(op);
    EXPECT_FALSE(esito.registrata);
    EXPECT_EQ(dialoghi.testi(), QStringList{"La quantità <1O0> dell'articolo <VINO1> non è un "
                                            "numero"});
    // The refusal leaves the counters alone too, since the snapshot includes them.
    EXPECT_EQ(istantanea(), prima);
}

// The article in frame 0 is filled and still gives no article row: this operation writes a head
// and comments.
TEST_F(RegistrazioneCantina, SealAnnotationPostsOnlyItsCommentRows) {
    DatiOperazioneCantina op = CantinaDiProva::operazioneVino(CantinaDiProva::kAnnotazione);
    CantinaDiProva::telaio(op, 0, "VINO1", "10");
    CantinaDiProva::annota(op, 0,
                           "Carico di n. 600 Contrassegni di Stato DOCG per btg da 0,75 litri ");
    CantinaDiProva::annota(op, 0, "Serie A dal n. 1 al n. 600.");
    // An empty line counts as a line: annota raises the counter for it, and a third comment row is
    // expected.
    CantinaDiProva::annota(op, 0, "");
    ASSERT_TRUE(clic(op).registrata);
    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento > 41"),
              QStringList{"42|ANNO"});
    EXPECT_EQ(righe("SELECT prg_movimento_riga, ind_tiporiga FROM MG_MOVMAGR ORDER BY 1"),
              (QStringList{"1|C", "2|C", "3|C"}));
}

TEST(PreparaVasiRiga, CodesThatDoNotFitGoAfterTheDescription) {
    // Eleven characters fit in the fifteen of the column, so nothing moves and the description is
    // not padded.
    const VasiRiga corti = Prepara_Vasi_Riga("AAAAA|BBBBB", "Vino");
    EXPECT_EQ(corti.recipiente, "AAAAA|BBBBB");
    EXPECT_EQ(corti.descrizione, "Vino");
    // A cut at fifteen would split the second code, so it goes back to the last whole one. The
    // overflow begins at character 61 of the description with its separator.
    const VasiRiga lunghi = Prepara_Vasi_Riga("AAAAAAAAAA|BBBBBBBBBB|CCCCCCCCCC", "Vino");
    EXPECT_EQ(lunghi.recipiente, "AAAAAAAAAA");
    EXPECT_EQ(lunghi.descrizione, QString("Vino").leftJustified(60) + "|BBBBBBBBBB|CCCCCCCCCC");
    // The sixteenth character is the separator: the first fifteen stay whole.
    const VasiRiga quindici = Prepara_Vasi_Riga("AAAAAAA|BBBBBBB|CC", "Vino");
    EXPECT_EQ(quindici.recipiente, "AAAAAAA|BBBBBBB");
    EXPECT_EQ(quindici.descrizione, QString("Vino").leftJustified(60) + "|CC");
}

// "+-" of OLIO2 into OLIO1 with its DOP/IGP data and the two notes.
DatiOperazioneCantina miscela(const QString& tipo = "M1", const QString& scarico = "MS") {
    // The defaults make a plain blend. The delivery-note tests pass MB and SBLA, whose unload
    // belongs to group BLA with cause ACQ.
    DatiOperazioneCantina op =
        CantinaDiProva::operazioneOlio(tipo, CantinaDiProva::definizioneOlio(tipo, "+-", scarico));
    CantinaDiProva::telaio(op, 0, "OLIO1", "30", "4,5", "KG");
    CantinaDiProva::telaio(op, 1, "OLIO2", "30", "", "KG");
    CantinaDiProva::vaso(op, 0, "S1", 1);
    CantinaDiProva::vaso(op, 1, "S2", 2);
    op.dopIgp.DT_7 = "01/11/2022";
    // The two times are typed in different ways on purpose of the comparison: "08:30" must be
    // stored as 8.3 and "9,15" as 9.15, hours before the point and minutes after it.
    op.dopIgp.Contr_12 = "08:30";
    op.dopIgp.DT_8 = "02/11/2022";
    op.dopIgp.Contr_13 = "9,15";
    op.dopIgp.Contr_14 = "101";
    // The upper end of the seals, 101 to 130. This is the number kept as the last one used.
    op.dopIgp.Contr_15 = "130";
    CantinaDiProva::annota(op, 0, "Nota carico");
    CantinaDiProva::annota(op, 1, "Nota scarico");
    return op;
}

// Unlike wine, oil posts the unload first: MS gets 42 and the load M1 gets 43. Each annotation
// goes into the head of its own side and makes no comment row.
TEST_F(RegistrazioneCantina, OilLoadAndUnloadPostsTheUnloadFirst) {
    DatiOperazioneCantina op = miscela();
    const EsitoSalvataggioCantina esito = clic(op);
    ASSERT_TRUE(esito.registrata) << dialoghi.testi().join(" / ").toStdString();

    EXPECT_EQ(righe("SELECT prg_movimento, cod_tipodoc, des_campo_libero1 FROM MG_MOVMAGT "
                    "WHERE prg_movimento > 41 ORDER BY 1"),
              (QStringList{"42|MS|Nota scarico", "43|M1|Nota carico"}));
    // The DOP/IGP dates, times and seals stand on the load row, whose value is 30 x 4,5 = 135. On
    // the unload row they stay Null or 0.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_art, des_campo_libero4, prz_merce, val_merce, "
                    "dat_campo_libero12, dat_campo_libero13, val_campo_libero10, "
                    "val_campo_libero11, des_campo_libero3 IS NULL, des_campo_libero6, "
                    "des_campo_libero1 FROM MG_MOVMAGR ORDER BY 1"),
              (QStringList{"42|OLIO2|S2|0|0|NULL|NULL|0|0|1|NULL|NULL",
                           "43|OLIO1|S1|4.5|135|2022-11-01|2022-11-02|8.3|9.15|0|NULL|NULL"}));
    // The load is the movement to print, although it is the second one written.
    EXPECT_EQ(esito.Prg_Mov_Stampa, 43);
    // Only the load row is a DOP row: its last seal is the last one of a load.
    EXPECT_EQ(esito.Ult_Collarino[0], 130);
    EXPECT_EQ(valore("SELECT campo_05 FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'").toString(),
              "0000000130");
}

// Reads of the configuration can fail in the middle of a posting. Each failure must reach the user
// once, nothing may be written, and the button must stay usable.
TEST_F(RegistrazioneCantina, AFailedReadOfTheDocumentTypeIsShownOnceAfterTheRollback) {
    const struct {
        bool comune; // the table is of the common archives
        QString tabella;
        QString colonna;
        bool olio;
        QStringList routine; // of the reports shown, in order
    } casi[] = {
        // Group and cause are both read: each failure is shown, in the order of the reads.
        {false, "MG_TIPODOC", "Cod_Caumag", false, {"Leggi_MG_TIPODOC", "Leggi_MG_TIPODOC"}},
        {true, "CA_CAUMAG", "ind_controparte", false, {"Leggi_CA_CAUMAG"}},
        // The unload of a return to a supplier reads the supplier's account.
        {false, "CO_CLIFOR_PIACONT", "cod_piacont", true, {"Leggi_CO_CLIFOR_PIACONT"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.tabella.toStdString());
        Db& db = caso.comune ? comune : azienda;
        const QStringList prima = istantanea();
        // arg fills %1 and %2, so the same text renames the column away and, with the names
        // swapped, back again.
        const QString rinomina = "ALTER TABLE " + caso.tabella + " RENAME COLUMN %1 TO %2";
        // The table stays and one column gets another name: the read fails with a real database
        // error and not with a row not found.
        esegui(db, rinomina.arg(caso.colonna, "altro"));
        dialoghi.svuota();
        DatiOperazioneCantina op =
            caso.olio ? miscela("MB", "SBLA") : CantinaDiProva::inizioInvecchiamento();
        const EsitoSalvataggioCantina esito = clic(op);

        EXPECT_FALSE(esito.registrata);
        EXPECT_TRUE(esito.Cmd_Salva_Abilitato);
        QStringList routine;
        for (const auto& voce : dialoghi.voci()) {
            EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico) << voce.testo.toStdString();
            // Takes the text before " :\n\r" and of that the last word, which is the name of the
            // routine that failed.
            routine << voce.testo.section(" :\n\r", 0, 0).section(' ', -1);
        }
        EXPECT_EQ(routine, caso.routine) << dialoghi.testi().join(" / ").toStdString();
        EXPECT_EQ(istantanea(), prima);
        // The database serves the following cases too, so the column must get its name back.
        esegui(db, rinomina.arg("altro", caso.colonna));
    }
}

// The unit has to be one of the article's: its base unit or one listed in MG_ARTBASEUM. Blanks
// count as no unit, and the comparison ignores case, as "lt" shows.
TEST_F(RegistrazioneCantina, ARowWhoseUnitIsNotOfItsArticleWritesNothing) {
    // VINO1 is counted in litres and also has a bottle unit row; OLIO1 in kilograms.
    ASSERT_TRUE(azienda
                    .esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, "
                            "mlt_unimis, mlt_unimis_div) VALUES ('VINO1', 'BT', 0, 1, 0.75)")
                    .ok());
    const QString rifiuto = "l'operazione non è stata registrata";
    const struct {
        bool olio;
        QString um;
        QString messaggio; // "" when posted
    } casi[] = {
        {false, "KG", "L'unità di misura <KG> non è dell'articolo <VINO1>: " + rifiuto},
        {false, "", "L'articolo <VINO1> non ha l'unità di misura: " + rifiuto},
        {false, "  ", "L'articolo <VINO1> non ha l'unità di misura: " + rifiuto},
        {false, "BT", ""},
        {false, "lt", ""},
        // The load, posted after the unload: the unload is not written either.
        {true, "LT", "L'unità di misura <LT> non è dell'articolo <OLIO1>: " + rifiuto},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE((caso.olio ? "olio " : "vino ") + caso.um.toStdString());
        dialoghi.svuota();
        // Taken again for each case, because the cases that are accepted add movements.
        const QStringList prima = istantanea();
        DatiOperazioneCantina op = caso.olio ? miscela() : CantinaDiProva::inizioInvecchiamento();
        op.telai[0].Lb_Um = caso.um;
        const EsitoSalvataggioCantina esito = clic(op);
        if (!caso.messaggio.isEmpty()) {
            EXPECT_FALSE(esito.registrata);
            EXPECT_EQ(dialoghi.testi(), QStringList{caso.messaggio});
            EXPECT_EQ(istantanea(), prima);
            EXPECT_TRUE(esito.Righe_List_Note.isEmpty());
            continue;
        }
        ASSERT_TRUE(esito.registrata) << dialoghi.testi().join(" / ").toStdString();
        // The unit is stored as typed, so "lt" stays in small letters even though the article has
        // "LT".
        EXPECT_EQ(valore("SELECT cod_um_doc FROM MG_MOVMAGR WHERE prg_movimento = " +
                         QString::number(esito.Prg_Mov_Stampa) + " AND prg_movimento_riga = 1")
                      .toString(),
                  caso.um);
    }
}

// campo_05 holds two numbers of ten digits, the load seal and the unload seal. An unload must
// write its half and leave the other half and the other fields alone.
TEST_F(RegistrazioneCantina, UnloadSealKeepsTheLoadSealAndTheOtherFields) {
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_05 = '' WHERE cod_rec = '009'");
    DatiOperazioneCantina op =
        CantinaDiProva::operazioneOlio("V1", CantinaDiProva::definizioneOlio("V1", "- "));
    // Frame 1 is filled and frame 0 left empty, as the definition with "- " unloads without a
    // load.
    CantinaDiProva::telaio(op, 1, "OLIO2", "5", "", "KG");
    op.dopIgp.Contr_14 = "121";
    op.dopIgp.Contr_15 = "125";
    // Another window changed a field of the record after this one was opened.
    esegui(azienda, "UPDATE XX_PAR_REGLUTEM SET campo_02 = 'ALTRA' WHERE cod_rec = '009'");
    const EsitoSalvataggioCantina esito = clic(op);
    ASSERT_TRUE(esito.registrata) << dialoghi.testi().join(" / ").toStdString();

    // The first ten digits are zeros since no load seal was there; the last ten are 0000000125.
    // ALTRA survives, which shows that campo_02 is not written back from an earlier reading.
    EXPECT_EQ(righe("SELECT campo_01, campo_02, campo_05, campo_07 FROM XX_PAR_REGLUTEM"),
              QStringList{"PERDITE|ALTRA|00000000000000000125|000000000"});
    EXPECT_EQ(esito.Ult_Collarino[1], 125);
    EXPECT_EQ(righe("SELECT des_campo_libero3 IS NULL FROM MG_MOVMAGR"), QStringList{"0"});
}

// A step after the article row (its lot row, the seal number of record "009") that fails
// leaves nothing of the operation: its failure is shown once, after the rollback, and nothing
// else is.
TEST_F(RegistrazioneCantina, AFailedStepAfterTheArticleRowIsShownOnceAfterTheRollback) {
    // An oil unload with seals, the shortest way to reach the update of record "009" after its
    // article row.
    const auto sigillo = [] {
        DatiOperazioneCantina op =
            CantinaDiProva::operazioneOlio("V1", CantinaDiProva::definizioneOlio("V1", "- "));
        CantinaDiProva::telaio(op, 1, "OLIO2", "5", "", "KG");
        op.dopIgp.Contr_14 = "121";
        op.dopIgp.Contr_15 = "125";
        return op;
    };
    const struct {
        const char* trigger;
        const char* routine;
        std::function<DatiOperazioneCantina()> operazione;
    } casi[] = {
        {"CREATE TRIGGER rifiuta BEFORE INSERT ON MG_LOTTI_RIG "
         "BEGIN SELECT RAISE(ABORT, 'lotto rifiutato'); END",
         "INSERT_MG_LOTTI_RIG", taglio},
        {"CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_PAR_REGLUTEM "
         "BEGIN SELECT RAISE(ABORT, 'sigillo rifiutato'); END",
         "Scrive_su_XX_PAR_REGLUTEM", sigillo},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.routine);
        dialoghi.svuota();
        const QStringList prima = istantanea();
        // Counted apart from the snapshot, because it is compared with counts taken while the
        // message is shown.
        const int righePrima = valore("SELECT COUNT(*) FROM MG_MOVMAGR").toInt();
        esegui(azienda, caso.trigger);
        DatiOperazioneCantina op = caso.operazione();
        // The movement rows there are while each message is on screen.
        QList<int> righeAlMessaggio;
        // Runs at each message and counts the rows at that moment. Were the message shown before
        // the rollback, the count would include the article row.
        dialoghi.allaVoce(
            [&] { righeAlMessaggio << valore("SELECT COUNT(*) FROM MG_MOVMAGR").toInt(); });
        const EsitoSalvataggioCantina esito = clic(op);
        // The callback holds a reference to a list that ends with this pass of the loop, so it
        // must be removed before then.
        dialoghi.allaVoce({});
        // Both cases use the same trigger name; left in place it would make the next CREATE fail.
        esegui(azienda, "DROP TRIGGER rifiuta");

        EXPECT_FALSE(esito.registrata);
        EXPECT_TRUE(esito.Cmd_Salva_Abilitato);
        EXPECT_TRUE(unErroreDi(caso.routine));
        // One entry means one message, and the equal count means the rows were gone by then.
        EXPECT_EQ(righeAlMessaggio, QList<int>{righePrima});
        EXPECT_EQ(istantanea(), prima);
    }
}

// The origin decides: 12 writes vintage and number, "2022" and "C123", as "2022C123", while 13
// leaves the field Null, read here as an empty text.
TEST_F(RegistrazioneCantina, CertificateOnlyForDopIgpOfItaly) {
    for (const char* tipoOrigine : {"12", "13"}) {
        // Clears what the first pass stored, or the second would find "2022C123" and fail for the
        // wrong reason.
        esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero20 = NULL");
        DatiOperazioneCantina op =
            CantinaDiProva::operazioneOlio("C1", CantinaDiProva::definizioneOlio("C1", "+ "));
        CantinaDiProva::telaio(op, 0, "OLIO1", "5", "1", "KG");
        op.dopIgp.Contr_17 = "2022";
        op.dopIgp.Contr_16 = "C123";
        op.dopIgp.DT_9 = "15/01/2023";
        // The check fills the origins: here they are the operation's.
        ControlliCantina controlli = passano();
        const QString origine = tipoOrigine;
        // The origin is captured by value, so the check keeps its own copy while the save runs.
        controlli.Cmd_OK_Olio = [origine](DatiOperazioneCantina& o) -> qint16 {
            o.Origini_Olio[0] = origine;
            return 0;
        };
        ASSERT_TRUE(Cmd_Salva_Click(contesto("01"), &finestre, op, controlli).registrata);
        EXPECT_EQ(
            valore("SELECT des_campo_libero20 FROM MG_ARTBASE WHERE cod_art = 'OLIO1'").toString(),
            origine == "12" ? "2022C123" : "")
            << tipoOrigine;
    }
}

// A counter account that cannot be found is a warning and not a refusal: both movements stay, with
// cod_cpartita Null, and the user is told which article to complete.
TEST_F(RegistrazioneCantina, UnloadOnADeliveryNoteWithoutCounterAccountWarnsAfterTheCommit) {
    DatiOperazioneCantina op = miscela("MB", "SBLA");
    const EsitoSalvataggioCantina esito = clic(op);
    ASSERT_TRUE(esito.registrata) << dialoghi.testi().join(" / ").toStdString();

    // One delivery note, for the unload 42 with the customer or supplier code of the header; the
    // load 43 has none.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_anagra_amm FROM VN_DOCUMENTO"),
              QStringList{"42|F00001"});
    EXPECT_EQ(righe("SELECT prg_movimento, cod_cpartita FROM MG_MOVMAGR ORDER BY 1"),
              (QStringList{"42|NULL", "43|NULL"}));
    ASSERT_EQ(dialoghi.voci().size(), 2);
    EXPECT_EQ(dialoghi.voci()[0].testo, "Attenzione l'articolo <OLIO2> non non ha la "
                                        "contropartita. Integrare il doc. su q/");
    EXPECT_EQ(dialoghi.voci()[0].titolo, "Gestione Operazioni di Carico/Scarico");
    // The load is the last frame posted: its group decides the closing step.
    EXPECT_EQ(dialoghi.voci()[1].testo.left(45), "La Operazione è stata eseguita correttamente.");
}

// Two windows propose 16 while the counter stands at 15. The first save takes 16, the second finds
// it used and takes 17. The third has 16 typed by hand and keeps it, though the number is then
// there twice.
TEST_F(RegistrazioneCantina, ProposedNumberIsTakenAgainTypedNumberIsKept) {
    esegui(azienda, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
                    "cod_attivita, cod_dep, sig_serie_doc, num_ult_doc) VALUES "
                    "(1, 'APR', '2023', '01', '001', '', 15)");
    DatiOperazioneCantina prima = CantinaDiProva::inizioInvecchiamento();
    DatiOperazioneCantina seconda = CantinaDiProva::inizioInvecchiamento();
    // The pointers let the loop change the two operations themselves and not copies.
    for (DatiOperazioneCantina* op : {&prima, &seconda}) {
        op->testata.Num_Doc_0 = "16";
        op->testata.Num_Doc_0_Proposto = true;
    }
    ASSERT_TRUE(clic(prima).registrata);
    const EsitoSalvataggioCantina esito = clic(seconda);
    ASSERT_TRUE(esito.registrata);
    // The new number comes back twice, in the result and in the operation, so window and data
    // agree.
    EXPECT_EQ(esito.Num_Doc_0, "17");
    EXPECT_EQ(seconda.testata.Num_Doc_0, "17");
    DatiOperazioneCantina digitato = CantinaDiProva::inizioInvecchiamento();
    digitato.testata.Num_Doc_0 = "16";
    ASSERT_TRUE(clic(digitato).registrata);
    EXPECT_EQ(righe("SELECT des_num_doc FROM MG_MOVMAGT WHERE prg_movimento > 41 ORDER BY "
                    "prg_movimento"),
              (QStringList{"16", "17", "16"}));
}

TEST_F(RegistrazioneCantina, AStopOfTheChecksPostsNothing) {
    const QStringList prima = istantanea();
    // Pass 0 stops in the common check, pass 1 in the wine check with the common one passing.
    for (int fermo = 0; fermo < 2; ++fermo) {
        ControlliCantina controlli = passano();
        const auto ferma = [](DatiOperazioneCantina&) -> qint16 {
            return 1;
        };
        (fermo == 0 ? controlli.Cmd_Ok_Comuni : controlli.Cmd_OK_Vino) = ferma;
        DatiOperazioneCantina op = CantinaDiProva::inizioInvecchiamento();
        const EsitoSalvataggioCantina esito = Cmd_Salva_Click(contesto(), &finestre, op, controlli);
        EXPECT_FALSE(esito.registrata);
        EXPECT_TRUE(esito.Righe_List_Note.isEmpty());
        EXPECT_TRUE(esito.Cmd_Salva_Abilitato);
        EXPECT_TRUE(esito.fuoco.isEmpty());
    }
    // The stopping check is the one to speak; the driver adds no message of its own.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    EXPECT_EQ(istantanea(), prima);
}

// The run's work mode can change while a window is open, so the sector stored in the operation
// chooses the check and the posting.
TEST_F(RegistrazioneCantina, TheWindowsSectorDecidesNotTheWorkModeOfTheRun) {
    DatiOperazioneCantina op = CantinaDiProva::inizioInvecchiamento();
    int olio = 0;
    ControlliCantina controlli = passano();
    // Counts its calls and would also stop the save, so a wrong choice shows in two ways.
    controlli.Cmd_OK_Olio = [&olio](DatiOperazioneCantina&) -> qint16 {
        ++olio;
        return 1;
    };
    // The run's work mode is oil: another window's menu item changed it.
    ASSERT_TRUE(Cmd_Salva_Click(contesto("01"), &finestre, op, controlli).registrata);
    EXPECT_EQ(olio, 0);
    EXPECT_EQ(righe("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE ind_tiporiga = 'A'"),
              QStringList{"000000001000000"});
}

TEST(ChiusuraCantina, SummaryLineAndPrintKey) {
    // The number is kept to ten characters on both sides: "12,5" gets six zeros in front, and of
    // twelve digits the last ten remain.
    EXPECT_EQ(rigaRiepilogo(true, "12,5", "LT", "ART"), "- Caricato  <00000012,5> <LT> di <ART>");
    EXPECT_EQ(rigaRiepilogo(false, "123456789012", "KG", "A"),
              "- Scaricato <3456789012> <KG> di <A>");
    // The type fills the first ten characters and the movement number the next ten, aligned right;
    // 0 is printed as a digit and not left blank.
    EXPECT_EQ(Chiave_Documento_Stampa("APRT", 0, "", "").mid(10, 10), "         0");
    EXPECT_EQ(Chiave_Documento_Stampa("IMBO", 42, "15", "B"),
              "IMBO      " + QString(8, ' ') + "42" + "15" + QString(8, ' ') + "B  ");
}

// An unregistered print window must not spoil the save: the operation is posted in both passes,
// and just the opening is left out.
TEST_F(RegistrazioneCantina, ThePrintOpensOnlyWhenItsWindowIsRegistered) {
    esegui(azienda, "UPDATE MG_TIPODOC SET des_campo_libero2 = 'APRTStampa1' "
                    "WHERE cod_tipodoc = 'APRT'");
    for (const bool registrata : {false, true}) {
        // The recorder belongs to the fixture and lives through both passes, so the openings and
        // handlers of the first are removed.
        finestre.aperture.clear();
        finestre.modali.clear();
        QString chiave;
        if (registrata)
            finestre.modali[kFinestraStampaDocumento] = [&](const Apertura& a) {
                // The key is copied while the window opens, to compare it afterwards with the
                // movement actually written.
                chiave = a.Chiave_Documento_Stampa;
                return QVariant();
            };
        DatiOperazioneCantina op = CantinaDiProva::inizioInvecchiamento();
        op.stato.Attiva_Stampa_Doc = 1;
        op.testata.Alf_Doc_0 = "B";
        const EsitoSalvataggioCantina esito = clic(op);
        ASSERT_TRUE(esito.registrata);
        EXPECT_EQ(esito.Righe_List_Note.size(), 1);
        if (!registrata) {
            EXPECT_TRUE(finestre.aperture.isEmpty());
            continue;
        }
        ASSERT_EQ(finestre.aperture.size(), 1);
        EXPECT_EQ(finestre.aperture[0].Tipo_Lavoro, "3");
        // The key is laid out in fixed widths: type in 10, movement in 10, document number in 10
        // and the letter in 3.
        EXPECT_EQ(chiave, "APRT      " + QString::number(esito.Prg_Mov_Stampa).rightJustified(10) +
                              "15        B  ");
    }
}

// After an oil save the user may go on with the same header. Yes keeps the button on and returns
// the vessels for the next entry; no goes back to the document type.
TEST_F(RegistrazioneCantina, OilRepeatQuestion) {
    const QString domanda =
        "La Operazione è stata eseguita correttamente.\n\rConfermare con il tasto:\n\r- <SI> per "
        "nuova operazione di <Operazione olio> con stessa testata.\n\r- <NO> per una operazione "
        "di tipo diverso o diversa testata.";
    for (const bool si : {false, true}) {
        dialoghi.svuota();
        DatiOperazioneCantina op = miscela();
        // With the first article field disabled, the focus after a yes is expected on the second,
        // Cod_Art_1.
        op.telai[0].Cod_Art_Abilitato = false;
        // The answer is queued before the save, which asks the question while it runs.
        dialoghi.rispondi(si);
        const EsitoSalvataggioCantina esito = clic(op);
        ASSERT_TRUE(esito.registrata);
        ASSERT_EQ(dialoghi.voci().size(), 1);
        EXPECT_EQ(dialoghi.voci()[0].testo, domanda);
        EXPECT_TRUE(dialoghi.voci()[0].domanda);
        EXPECT_EQ(esito.Cmd_Salva_Abilitato, si);
        EXPECT_EQ(esito.fuoco, si ? "Cod_Art_1" : "Cod_Doc");
        // One container for each vessel filled in the operation, S1 and S2, and none after a no.
        EXPECT_EQ(esito.contenitori.size(), si ? 2u : 0u);
        if (si) {
            EXPECT_EQ(esito.contenitori[1].slot, 1);
            EXPECT_EQ(esito.contenitori[1].codice, "S2");
            EXPECT_EQ(esito.contenitori[1].capacita, 100);
        }
    }
    // A type with the duplicate-number check: the plain message.
    dialoghi.svuota();
    // C1 has flg_ctrl_numdoppia '1' in the seed, M1 has '0'; that flag separates the plain message
    // from the question.
    DatiOperazioneCantina carico =
        CantinaDiProva::operazioneOlio("C1", CantinaDiProva::definizioneOlio("C1", "+ "));
    CantinaDiProva::telaio(carico, 0, "OLIO1", "5", "1", "KG");
    ASSERT_TRUE(clic(carico).registrata);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_FALSE(dialoghi.voci()[0].domanda);
    // Titled with the caption of the oil window, not the wine one.
    EXPECT_EQ(dialoghi.voci()[0].titolo, "Gestione Operazioni di Carico/Scarico");
}

} // namespace

namespace {

using RegistrazioneCantinaDemo = AziendaDemoDiProva;

// The demo company: its lot-managed bottle VRL075 bottled from the bulk VRS01 unloads its cork
// and glass with the bulk wine.
TEST_F(RegistrazioneCantinaDemo, BottlingOfTheLotManagedBottleUnloadsItsComponents) {
    const ContestoHost contesto = contestoHost();

    DatiOperazioneCantina op = CantinaDiProva::operazioneVino(CantinaDiProva::kImbottigliamento);
    op.stato.Lista_Parametri[0] = "IMBO";
    op.stato.Lista_Parametri[1] = "IMBS";
    op.testata.DT_0 = op.testata.DT_1 = "10/05/2026";
    op.testata.Anno_Sel = "2026";
    CantinaDiProva::telaio(op, 0, "VRL075", "100", "", "BT");
    // 75 litres for 100 bottles; the cork and the glass are not entered and must come from the
    // bill of materials.
    CantinaDiProva::telaio(op, 1, "VRS01", "75");
    op.stato.Scarico_Diba = 1;
    op.stato.Gest_Lotti[0] = 1;
    op.stato.Obbligo_Lotto[0] = 1;
    op.Num_Doc_2 = "L26NEB02";
    // the demo's own movements, left out of the rows the posting writes
    const int ultimoDemo =
        azienda.scalare("SELECT MAX(prg_movimento) FROM MG_MOVMAGR").valore.value_or(0).toInt();
    const EsitoRegistrazioneCantina esito = Cmd_Salva_Vino(contesto, op);
    ASSERT_TRUE(esito.registrata) << dialoghi.testi().join(" / ").toStdString();
    // A flag and not a count: two components are unloaded here and the value is 1.
    EXPECT_EQ(esito.Componenti_Scaricati, 1);
    const SqlServerDiProva::DellaProva dellaProva;
    // group_concat puts the rows into one line; the inner query sorts them by movement and row, so
    // the load comes before the unload.
    const auto righe = azienda.scalare(
        "SELECT group_concat(cod_art || ':' || qta_merce, ' ') FROM (SELECT cod_art, qta_merce "
        "FROM MG_MOVMAGR WHERE prg_movimento > ? ORDER BY prg_movimento, prg_movimento_riga)",
        {ultimoDemo});
    ASSERT_TRUE(righe.ok() && righe.valore);
    // The wine is the typed 75, while cork and glass follow the 100 bottles, one each.
    EXPECT_EQ(righe.valore->toString(), "VRL075:100 VRS01:75 TAP01:100 BOT01:100");
    // One lot row, for the bottle: neither the bulk wine nor the components carry this lot.
    EXPECT_EQ(azienda.scalare("SELECT COUNT(*) FROM MG_LOTTI_RIG WHERE cod_lotto = 'L26NEB02'")
                  .valore.value_or(0)
                  .toInt(),
              1);
}

} // namespace
