/*
 * Checks the row filter of the wine register, which decides whether a movement row is kept,
 * skipped or only logged, and two classifiers that look up an article's packaging type and its
 * wine group. The tests build rows on heads supplied by the fixture, adjust the shared stato,
 * passata and categorie, and compare the returned skip flag, log lines and derived values.
 * Settings changed inside a test stay in force for its later calls, so the order of statements
 * matters. Most tests run a table of cases and stream the case's key values into the failure text.
 */
#include "AmbienteRigheRegistro.h"
#include "platform/RiportoFallimenti.h"

#include "wine/register/FiltroRigaRegistro.h"

namespace {

// Expected Stato_Stampato for a row whose flag field is null. It has fifteen characters, as the
// full flag strings in the cases do.
const QString kAzzerato = QStringLiteral("000000000000000");

class FiltroRiga : public AmbienteRigheRegistro {
protected:
    // Takes the document reference from the head that is passed in, so the log lines quote that
    // head's number and date. The operation code defaults to a null string; only the opening stock
    // test supplies one.
    EsitoFiltroRiga filtra(const RigaMovimentoRegistro& r, const TestataRegistro& t,
                           const QString& operazione = QString()) {
        return Filtra_Righe_Movimenti(cache, stato, categorie, passata, t, r,
                                      t.riferimentoDocumento(), operazione, artSegnalati);
    }
    // Handed to the filter on every call made through filtra, so an article reported on one row is
    // still known on the next. Google Test builds a new fixture per test, so it starts empty each
    // time.
    QSet<QString> artSegnalati;
};

TEST_F(FiltroRiga, DepotOfTheRowAgainstThePassAndTheHead) {
    // A head in depot 002, while the pass prints depot 001. It separates two cases with the same
    // row depot: a 002 row is logged under a head of the pass's depot, but dropped in silence
    // under this one.
    const TestataRegistro testaAltroDep =
        testata(510, "ACQ", "15", "", {2024, 4, 3}, "000123", "002");
    const QString avviso = QStringLiteral(
        "-Attenzione!!, l' Articolo <VR01> su doc. N.<15> del <03/04/2024> non è stato trattato "
        "perchè non appartiene al deposito <001>.");
    struct Caso {
        const char* nome;
        // A reference, so the heads must outlive the table; both the local head and the fixture's
        // own do.
        const TestataRegistro& testa;
        QString depositoRiga;
        qint16 tstampa;
        bool tuttiDep;
        bool salta;
        QString log;
    } casi[] = {
        {"other depot in a head of the pass", acquisto, "002", PassataRegistro::kProva, false, true,
         avviso},
        {"other depot in another head", testaAltroDep, "002", PassataRegistro::kProva, false, true,
         ""},
        {"pass depot in another head", testaAltroDep, "001", PassataRegistro::kProva, false, false,
         ""},
        {"control print writes no depot warning", acquisto, "002", PassataRegistro::kControllo,
         false, true, ""},
        {"all depots", acquisto, "002", PassataRegistro::kProva, true, false, ""},
    };
    for (const Caso& c : casi) {
        // Both settings are written for every case because passata keeps its values from one turn
        // of the loop to the next.
        passata.Tstampa = c.tstampa;
        passata.Stampa_Tutti_Dep = c.tuttiDep;
        const auto r = riga(c.testa, 1, "VR01", "CAR", 300, c.depositoRiga);
        const auto f = filtra(r, c.testa);
        EXPECT_FALSE(f.errore()) << c.nome;
        EXPECT_EQ(f.salta, c.salta) << c.nome;
        // An empty expected text means no log line at all, not one empty line. When there is a
        // line, messaggio repeats it and Log_Scritto is true.
        EXPECT_EQ(f.righeLog, c.log.isEmpty() ? QStringList() : QStringList{c.log}) << c.nome;
        EXPECT_EQ(f.messaggio, c.log) << c.nome;
        EXPECT_EQ(f.Log_Scritto, !c.log.isEmpty()) << c.nome;
    }
}

TEST_F(FiltroRiga, ArticleWithoutFormatReportedOncePerRunWholeCodesCompared) {
    const QString atteso = QStringLiteral(
        "Attenzione!!,l'articolo <VX01> su doc. N.<15> del <03/04/2024>> non ha il formato. Il "
        "movimento verrà scartato.");
    // AVX01 ends with VX01, so this call puts into the reported set a longer code that contains
    // the next one. If the set were searched by substring, the second article would go unreported.
    auto prima = filtra(riga(acquisto, 1, "AVX01", "CAR", 10), acquisto);
    EXPECT_TRUE(prima.salta);
    ASSERT_EQ(prima.righeLog.size(), 1);
    EXPECT_TRUE(prima.righeLog[0].startsWith(QStringLiteral("Attenzione!!,l'articolo <AVX01>")));

    auto seconda = filtra(riga(acquisto, 2, "VX01", "CAR", 10), acquisto);
    EXPECT_TRUE(seconda.salta);
    EXPECT_EQ(seconda.righeLog, QStringList{atteso});
    EXPECT_FALSE(seconda.Log_Scritto); // announced through the reported articles
    // The row is dropped before a totals row is requested, unlike a row with zero quantity.
    EXPECT_FALSE(seconda.rigaTotali);

    // Another head and another cause, but the same article: reporting is tracked by article and
    // not by document, so the row is skipped without a second line.
    auto terza = filtra(riga(vendita, 1, "VX01", "SCA", 5), vendita);
    EXPECT_TRUE(terza.salta);
    EXPECT_TRUE(terza.righeLog.isEmpty());
    EXPECT_EQ(artSegnalati, (QSet<QString>{"AVX01", "VX01"}));
}

TEST_F(FiltroRiga, CategoryOfTheArticle) {
    // VR01 and VB01 resolve to positions 2 and 1, and a skipped article leaves Ind_Cat at 0. An
    // unlisted category such as ROSE is logged, while an article with no category is dropped
    // silently unless Cat_Art is "1", which accepts it with Art_Senza_Cat set.
    struct Caso {
        const char* articolo;
        QString catArt;
        bool salta;
        int indCat;
        bool senzaCat;
        QString log;
    } casi[] = {
        {"VR01", "0", false, 2, false, ""},
        {"VB01", "0", false, 1, false, ""},
        {"VR09", "0", true, 0, false,
         "-Attenzione!!, l' Articolo <VR09> ha il codice categoria <ROSE> non presente nelle "
         "lista delle Categorie e pertanto verrà scartato."},
        {"ARTNOCAT", "0", true, 0, false, ""},
        {"ARTNOCAT", "1", false, 3, true, ""},
    };
    for (const Caso& c : casi) {
        stato.Cat_Art = c.catArt;
        const auto f = filtra(riga(acquisto, 1, c.articolo, "CAR", 300), acquisto);
        EXPECT_EQ(f.salta, c.salta) << c.articolo << c.catArt.toStdString();
        EXPECT_EQ(f.Ind_Cat, c.indCat) << c.articolo;
        EXPECT_EQ(f.Art_Senza_Cat, c.senzaCat) << c.articolo;
        EXPECT_EQ(f.righeLog, c.log.isEmpty() ? QStringList() : QStringList{c.log}) << c.articolo;
        EXPECT_EQ(f.Log_Scritto, !c.log.isEmpty()) << c.articolo;
    }

    // An article without category listed only by a longer code is not taken.
    categorie.svuota();
    categorie.aggiungi(QStringLiteral("ARTNOCATX"));
    // Same setting under which ARTNOCAT was accepted in the table, so only the content of the list
    // can cause the skip.
    stato.Cat_Art = QStringLiteral("1");
    const auto f = filtra(riga(acquisto, 1, "ARTNOCAT", "CAR", 300), acquisto);
    EXPECT_TRUE(f.salta);
    EXPECT_TRUE(f.righeLog.isEmpty());
}

// Loads and unloads pass, the other causes drop the row. The skip is silent in these cases, so a
// caller gets no explanation from righeLog.
TEST_F(FiltroRiga, CausesThatLeaveTheRegister) {
    struct Caso {
        const char* causale;
        bool salta;
    } casi[] = {{"CAR", false}, {"SCA", false}, {"TRA", true}, {"NUL", true}, {"MANCA", true}};
    for (const Caso& c : casi) {
        const auto f = filtra(riga(acquisto, 1, "VR01", c.causale, 300), acquisto);
        EXPECT_EQ(f.salta, c.salta) << c.causale;
        EXPECT_TRUE(f.righeLog.isEmpty()) << c.causale;
    }
}

TEST_F(FiltroRiga, ZeroQuantitySkippedAfterItsTotalsRowIsAsked) {
    auto r = riga(acquisto, 1, "VR01", "CAR", 0);
    // The year becomes the last part of the totals key.
    r.num_esercizio = 2024;
    const auto f = filtra(r, acquisto);
    EXPECT_TRUE(f.salta);
    // The totals key is filled in even though the row is skipped, so a caller has to look at
    // rigaTotali before acting on salta. The assertion also guards the dereference below.
    ASSERT_TRUE(f.rigaTotali);
    EXPECT_EQ(*f.rigaTotali, (ChiaveTotaleCategoria{"ROSSO", "001", 2024}));

    r.Qta_Merce = 300;
    r.cod_dep_mov = QStringLiteral("002");
    // Needed because the row now sits in depot 002, which a pass limited to 001 would skip. The
    // key then shows 002, the depot of the row.
    passata.Stampa_Tutti_Dep = true;
    const auto g = filtra(r, acquisto);
    EXPECT_FALSE(g.salta);
    EXPECT_EQ(*g.rigaTotali, (ChiaveTotaleCategoria{"ROSSO", "002", 2024}));
}

TEST_F(FiltroRiga, PrintedFlagsByKindOfPrint) {
    // The flag is the first character read as a number: "010..." gives 0, "200..." gives 2 and
    // "x1" gives 0. Only the value 1 skips a row, and only when the print is kProva or kDefinitiva
    // with no reprint, summary-only or Intrastat-only setting.
    struct Caso {
        // Keeps a null field apart from an empty string. Both give flag 0, but they differ in
        // Stato_Stampato.
        std::optional<QString> stato;
        qint16 tstampa;
        bool ristampa;
        bool soloRiepilogo;
        bool soloIntra;
        bool salta;
        int flag;
    } casi[] = {
        {std::nullopt, PassataRegistro::kProva, false, false, false, false, 0},
        {QString(), PassataRegistro::kProva, false, false, false, false, 0},
        {"x1", PassataRegistro::kDefinitiva, false, false, false, false, 0},
        {"100000000000000", PassataRegistro::kProva, false, false, false, true, 1},
        {"100000000000000", PassataRegistro::kDefinitiva, false, false, false, true, 1},
        {"100000000000000", PassataRegistro::kProva, true, false, false, false, 1},
        {"100000000000000", PassataRegistro::kControllo, false, false, false, false, 1},
        {"100000000000000", PassataRegistro::kProva, false, true, false, false, 1},
        {"100000000000000", PassataRegistro::kProva, false, false, true, false, 1},
        {"010000000000000", PassataRegistro::kDefinitiva, false, false, false, false, 0},
        {"200000000000000", PassataRegistro::kDefinitiva, false, false, false, false, 2},
    };
    for (const Caso& c : casi) {
        passata.Tstampa = c.tstampa;
        passata.RiStampa = c.ristampa;
        passata.Solo_Riepilogo = c.soloRiepilogo;
        passata.Solo_Intra = c.soloIntra;
        auto r = riga(acquisto, 1, "VR01", "CAR", 300);
        r.des_campo_libero6 = c.stato;
        const auto f = filtra(r, acquisto);
        const std::string nome = c.stato.value_or("Null").toStdString();
        EXPECT_EQ(f.salta, c.salta) << nome << c.tstampa;
        EXPECT_EQ(f.flagStampato, c.flag) << nome;
        // A replacement string is returned only for a null field; an empty or malformed one leaves
        // the optional unset.
        EXPECT_EQ(f.Stato_Stampato, c.stato ? std::nullopt : std::optional<QString>(kAzzerato))
            << nome;
    }
}

// A control print keeps the unprinted row and logs it, so here a log line does not imply a skip.
// With the first flag at 1 the same row produces no line.
TEST_F(FiltroRiga, ControlPrintLogsEveryUnprintedArticleRow) {
    passata.Tstampa = PassataRegistro::kControllo;
    const TestataRegistro marzo = testata(400, "ACQ", "15", "", {2024, 3, 15}, "000123");
    auto r = riga(marzo, 1, "VR01", "CAR", 300);
    r.des_campo_libero6 = QStringLiteral("000000000000000");
    const auto f = filtra(r, marzo);
    EXPECT_FALSE(f.salta);
    EXPECT_EQ(f.righeLog, QStringList{" Articolo <VR01> su doc. n. 15 del 15/03/2024-Attenzione!!, "
                                      "il movimento non risulta stampato in definitiva sul "
                                      "registro.Controllare."});
    EXPECT_TRUE(f.Log_Scritto);

    r.des_campo_libero6 = QStringLiteral("100000000000000");
    EXPECT_TRUE(filtra(r, marzo).righeLog.isEmpty());
}

TEST_F(FiltroRiga, OpeningStockRowMetByTheRegister) {
    const QString atteso = QStringLiteral(
        "-Attenzione!!, L' Articolo <VR01> su doc. n. 7/A del 10/04/2024 ha causale <GIIN "
        "-Giacenza Iniziale>; si rammenta che questo va trattato con un flusso autonomo.");
    auto r = riga(vendita, 1, "VR01", "SCA", 100);
    // The code GIIN comes in as an argument, not from the row. The row is kept and the line is
    // only a reminder.
    auto f = filtra(r, vendita, "GIIN");
    EXPECT_FALSE(f.salta);
    EXPECT_EQ(f.righeLog, QStringList{atteso});
    EXPECT_EQ(f.messaggio, atteso);

    passata.Solo_GIIN = true;
    EXPECT_TRUE(filtra(r, vendita, "GIIN").righeLog.isEmpty());
    // Reset so that the last check depends on the reprint setting and the printed flag alone.
    passata.Solo_GIIN = false;
    r.des_campo_libero6 = QStringLiteral("100000000000000");
    passata.RiStampa = true;
    EXPECT_TRUE(filtra(r, vendita, "GIIN").righeLog.isEmpty());
}

// Rows already printed are taken back out of the earlier balance, so the sign is reversed: a load
// of 300 gives -300 and an unload of 100 gives +100. Unprinted rows and the cause NOT give no
// correction.
TEST_F(FiltroRiga, SummaryOnlyCorrectsThePreviousBalanceOfPrintedRows) {
    passata.Solo_Riepilogo = true;
    struct Caso {
        const char* causale;
        double quantita;
        QString stato;
        std::optional<double> rettifica;
    } casi[] = {
        {"CAR", 300, "100000000000000", -300},
        {"SCA", 100, "110000000000000", 100},
        {"CAR", 300, "000000000000000", std::nullopt},
        {"NOT", 300, "100000000000000", std::nullopt},
    };
    for (const Caso& c : casi) {
        auto r = riga(acquisto, 1, "VR01", c.causale, c.quantita);
        r.des_campo_libero6 = c.stato;
        const auto f = filtra(r, acquisto);
        if (!c.rettifica) {
            EXPECT_FALSE(f.rettifica) << c.causale << c.stato.toStdString();
            // Nothing to dereference in this case; the checks below need a correction to be
            // present.
            continue;
        }
        ASSERT_TRUE(f.rettifica) << c.causale;
        // The 2 is the category position of VR01, the same value the category test expects in
        // Ind_Cat.
        EXPECT_EQ(*f.rettifica, (ApportoCategoria{ApportoCategoria::Tabella::Progr_Rettifica_Saldo,
                                                  "001", 2, *c.rettifica}));
    }
}

TEST_F(FiltroRiga, CommentAndOtherRows) {
    struct Caso {
        std::optional<QString> tipo;
        QString causale;
        QString deposito;
        bool salta;
    } casi[] = {
        {"C", "", "001", false},          // no cause, no category, no format, no quantity
        {"C", "NOT", "001", true},        // a cause with a counterpart
        {"C", "", "002", true},           // another depot
        {"X", "", "001", true},           // another kind
        {std::nullopt, "", "002", false}, // no kind: only the printed flags judge it
    };
    for (const Caso& c : casi) {
        auto r = commento(acquisto, 2, "Uve da vigneto Colle", c.deposito);
        // The helper builds a comment row; kind and cause are overwritten afterwards to reach the
        // other kinds. A null kind passes even in depot 002, whereas kind C is skipped there.
        r.ind_tiporiga = c.tipo;
        r.Cod_Caumag = c.causale;
        const auto f = filtra(r, acquisto);
        EXPECT_EQ(f.salta, c.salta)
            << c.tipo.value_or("Null").toStdString() << c.deposito.toStdString();
        EXPECT_TRUE(f.righeLog.isEmpty());
        EXPECT_FALSE(f.rigaTotali);
    }
}

TEST_F(FiltroRiga, GoodsGroupOnlyWhenTelematicFilesAreRequested) {
    // OLIO lies outside the wine group. The same row is accepted first and skipped once files are
    // requested, so the setting alone makes the difference.
    const auto r = riga(acquisto, 1, "OLIO", "CAR", 10);
    EXPECT_FALSE(filtra(r, acquisto).salta);
    passata.Genera_Files = true;
    const auto f = filtra(r, acquisto);
    EXPECT_TRUE(f.salta);
    EXPECT_TRUE(f.righeLog.isEmpty());
    // Shows that the setting filters by group and does not stop wine articles.
    EXPECT_FALSE(filtra(riga(acquisto, 1, "VR01", "CAR", 10), acquisto).salta);
}

TEST_F(FiltroRiga, AFailedReadEndsTheRow) {
    // A cache over a closed context makes the reads fail. The filter is called directly because
    // the filtra helper always uses the fixture's working cache.
    CacheLetture chiusa(contestoChiuso());
    QSet<QString> segnalati;
    const auto f = Filtra_Righe_Movimenti(chiusa, stato, categorie, passata, acquisto,
                                          riga(acquisto, 1, "VR01", "CAR", 300),
                                          acquisto.riferimentoDocumento(), QString(), segnalati);
    EXPECT_TRUE(f.errore());
    // Set together with the error, so a caller that looks only at salta still leaves the row out.
    EXPECT_TRUE(f.salta);
    riporta(dialoghi, f.fallimento); // as the run shows it
    EXPECT_FALSE(dialoghi.voci().isEmpty());
}

// Shares the same environment under its own suite name, without the row filter's helper.
class Classificatori : public AmbienteRigheRegistro {};

TEST_F(Classificatori, PackagingTypeBySubgroup) {
    articolo("VC75", "Confezionato", "ROSSO", "0,75", "VIN", "CON");
    articolo("VI75", "Imbottigliato", "ROSSO", "0,75", "VIN", "IMB");
    articolo("VDER", "Vinaccia", "ROSSO", "1", "VIN", "DER");
    articolo("VNUL", "Senza sottogruppo", "ROSSO", "1", "VIN", QString());
    // Forces a real SQL NULL in the column, whatever the helper stored for an empty subgroup.
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_sgrumerc = NULL WHERE cod_art = 'VNUL'");
    // CON gives type 2 and IMB gives type 3. A subgroup outside the slots, a null one and an
    // unknown article all give "0" with esito 1.
    struct Caso {
        const char* articolo;
        QString tipo;
        qint16 esito;
    } casi[] = {
        {"VR01", "1", 0}, {"VC75", "2", 0}, {"VI75", "3", 0},
        {"VDER", "0", 1}, {"VNUL", "0", 1}, {"MANCA", "0", 1},
    };
    for (const Caso& c : casi) {
        const auto t = Leggi_Tipo_Confezione_Articolo(cache, stato.Gruppi_Merc, c.articolo);
        EXPECT_EQ(t.valore, c.tipo) << c.articolo;
        EXPECT_EQ(t.esito, c.esito) << c.articolo;
    }
    // A blank slot matches an article without subgroup, still not found.
    stato.Gruppi_Merc[2] = QString();
    // Here valore is filled while esito still says not found, so callers must test esito before
    // they use the value.
    const auto t = Leggi_Tipo_Confezione_Articolo(cache, stato.Gruppi_Merc, "VNUL");
    EXPECT_EQ(t.valore, "2");
    EXPECT_EQ(t.esito, 1);
}

TEST_F(Classificatori, WineGroupMembership) {
    articolo("VNUL", "Senza gruppo", "ROSSO", "1", QString(), "SFU");
    // The group is set to NULL while the subgroup stays SFU, so membership has to fail on the
    // group alone. OLIO and an unknown article give the same result of 1.
    esegui(azienda, "UPDATE MG_ARTBASE SET cod_grumerc = NULL WHERE cod_art = 'VNUL'");
    struct Caso {
        const char* articolo;
        qint16 esito;
    } casi[] = {{"VR01", 0}, {"OLIO", 1}, {"VNUL", 1}, {"MANCA", 1}};
    for (const Caso& c : casi)
        EXPECT_EQ(Controlla_Appartenenza_Gruppo_Vino(cache, stato.Gruppi_Merc, c.articolo).esito,
                  c.esito)
            << c.articolo;
}

} // namespace
