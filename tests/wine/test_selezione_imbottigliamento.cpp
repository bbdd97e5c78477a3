/*
 * Checks which document heads and rows the bottling selection takes for the register, and what it
 * leaves behind while choosing. Heads are filtered first and may move the last date; rows are then
 * judged by depot, kind, printed state, category and format. A verdict of 0 takes the record and 1
 * skips it, while a database failure travels in the same result. The side effects examined are the
 * log, the zeroed print flags that are written later, and the zero rows added to the format
 * totals. The selections built by the fixture share one cache, one set of rules and one set of
 * totals.
 */
#include "FlagStampaImbottigliamento.h"
#include "hostdb/CacheLetture.h"
#include "registers/ProgressiviFormati.h"
#include "support/AmbienteTools.h"
#include "wine/bottling/SelezioneImbottigliamento.h"

#include <QDate>

namespace {

// Members are built in the order of declaration, so this order matters: host takes its parts from
// a, and cache is built on host.
class SelezioneImb : public testing::Test {
protected:
    AmbienteTools a;
    ContestoHost host{a.azienda, a.archivi(), AmbienteTools::kAzienda, a.nomeComune, QString(),
                      QString(), a.dialoghi};
    CacheLetture cache{host};
    // Tests change these rules before they build a selection or call filtra, which builds a new
    // one at every call.
    RegoleSelezioneImb regole;
    TotaliFormati totali;
    QStringList log;

    void SetUp() override {
        regole.tipiRegistro = {"IMBO", "IMBP"};
        regole.tipiScaricoBotte = {"IMBS", ""};
        // Last day admitted, written as year, month and day; a head of 1 April 2024 is therefore
        // skipped.
        regole.Data_Finale_Rov = "20240331";
        regole.CodDepSel = "001";
        // The articles differ in the one property that a case needs: SFUSO has format 1 for the
        // cask unload, NOCAT a null category, ALTRO another group, NOFMT a null format and ZERO a
        // zero format.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                 "des_campo_libero4, cod_grumerc) VALUES ('ART1', 'Rosso 0,75', 'DOC', '0,75', "
                 "'VIN'), ('SFUSO', 'Rosso sfuso', 'DOC', '1', 'VIN'), ('NOCAT', 'Senza "
                 "categoria', NULL, '1,5', 'VIN'), ('ALTRO', 'Altro gruppo', '', '1,5', 'OLI'), "
                 "('NOFMT', 'Senza formato', 'DOC', NULL, 'VIN'), ('ZERO', 'Formato zero', 'DOC', "
                 "'0', 'VIN')");
    }
    // The callback appends to log through this, so the selection must not outlive the fixture.
    SelezioneImbottigliamento selezione() {
        return SelezioneImbottigliamento(cache, a.azienda, regole, totali,
                                         [this](const QString& r) { log << r; });
    }
    // Movement 7 and the 2024 date agree with the rows of riga() and with the year that filtra
    // passes.
    static TestataImbottigliamento testa(const QString& tipo = "IMBO") {
        TestataImbottigliamento t;
        t.prg_movimento = 7;
        t.cod_tipodoc = tipo;
        t.Des_Num_Doc = "120";
        t.sig_serie_doc = "A";
        t.Dat_Doc = QDate(2024, 3, 15);
        return t;
    }
    // The defaults describe a row that is taken: an article row of the selected depot, not yet
    // printed. A test overrides the argument it is about.
    static RigaImbottigliamento riga(const QString& art,
                                     const QVariant& flags = kFlagImbNonStampata,
                                     const QString& tipo = "A", const QString& dep = "001") {
        RigaImbottigliamento r;
        r.ind_tiporiga = tipo;
        r.Cod_Art = art;
        r.prg_movimento = 7;
        r.prg_movimento_riga = 1;
        r.cod_dep_mov = dep;
        r.des_campo_libero6 = flags;
        return r;
    }
    // The row is passed by value, so changes that the filter makes to it are lost here. A test
    // that needs them, or the failure itself, calls Filtra_Righe_Documenti directly. The totals
    // survive from one call to the next because totali belongs to the fixture.
    qint16 filtra(RigaImbottigliamento r, const TestataImbottigliamento& t = testa()) {
        SelezioneImbottigliamento s = selezione();
        const EsitoFiltroImb e = s.Filtra_Righe_Documenti(t, r, 2024);
        EXPECT_TRUE(e.ok());
        return e.Salta;
    }
    int righeFormati() {
        return a.azienda.scalare("SELECT COUNT(*) FROM XX_PRO_FORMATI").valore->toInt();
    }
};

TEST_F(SelezioneImb, HeadsOfTheRegisterTypesMoveTheLastDate) {
    SelezioneImbottigliamento s = selezione();
    EXPECT_EQ(s.Filtra_Testate_Documenti("DDV", QDate(2024, 3, 20)), 1);
    EXPECT_EQ(s.UltimaData(), "");
    EXPECT_EQ(s.Filtra_Testate_Documenti("IMBO", QDate(2024, 3, 5)), 0);
    EXPECT_EQ(s.UltimaData(), "20240305");
    // A cask unload is accepted too, but it is not a register type, so the date stays at 5 March
    // although this head is dated the 9th.
    EXPECT_EQ(s.Filtra_Testate_Documenti("IMBS", QDate(2024, 3, 9)), 0);
    EXPECT_EQ(s.UltimaData(), "20240305");
    EXPECT_EQ(s.Filtra_Testate_Documenti("IMBP", QDate(2024, 3, 7)), 0);
    EXPECT_EQ(s.UltimaData(), "20240307");
    // A head of a register type whose rows are all of another depot still moves the date.
    EXPECT_EQ(s.Filtra_Testate_Documenti("IMBO", QDate(2024, 3, 8)), 0);
    RigaImbottigliamento altrove = riga("ART1", kFlagImbNonStampata, "A", "002");
    // The row is skipped for its depot, 002 against the selected 001, and the date set by its head
    // stays at 8 March.
    EXPECT_EQ(s.Filtra_Righe_Documenti(testa(), altrove, 2024).Salta, 1);
    EXPECT_EQ(s.UltimaData(), "20240308");
    EXPECT_EQ(s.Filtra_Testate_Documenti("IMBO", QDate(2024, 4, 1)), 1);
}

TEST_F(SelezioneImb, PrintedStateByKindOfPrint) {
    struct Caso {
        const char* nome;
        qint16 Tstampa;
        bool ristampa;
        bool soloRiepilogo;
        qint16 salta;
    };
    // Tstampa is 0 for a trial, 1 for a final and 2 for a control print. A row already printed is
    // skipped by the first two unless it is a reprint. Printing just the summary lifts the skip
    // for the trial but not for the final print.
    const QList<Caso> casi{
        {"trial", 0, false, false, 1},
        {"final", 1, false, false, 1},
        {"control", 2, false, false, 0},
        {"trial reprint", 0, true, false, 0},
        {"final reprint", 1, true, false, 0},
        {"trial summary only", 0, false, true, 0},
        {"final summary only", 1, false, true, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        regole.Tstampa = c.Tstampa;
        regole.RiStampa = c.ristampa;
        regole.Solo_Riepilogo = c.soloRiepilogo;
        EXPECT_EQ(filtra(riga("ART1", kFlagImbStampata)), c.salta);
        // The same settings with a row not yet printed: it is taken whatever the kind of print.
        EXPECT_EQ(filtra(riga("ART1")), 0);
    }
}

TEST_F(SelezioneImb, NullFlagsBecomeFifteenZerosInTheHostInATrialPrint) {
    // Movement 7, row 1 is the key that riga() carries, so the later write finds this record.
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, "
             "Cod_Art, cod_dep_mov) VALUES (7, 1, 1, 'A', 'ART1', '001')");
    SelezioneImbottigliamento s = selezione();
    // The row is kept in a variable because the filter changes it in place: the null flags become
    // zeros in memory at once, and in the table when scrivi() runs.
    RigaImbottigliamento r = riga("ART1", QVariant());
    const EsitoFiltroImb e = s.Filtra_Righe_Documenti(testa(), r, 2024);
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(e.Salta, 0);
    EXPECT_EQ(r.des_campo_libero6.toString(), kFlagImbNonStampata);
    // Collected by the scan, written by the run at its end: no statement per row.
    ASSERT_TRUE(s.azzerate().scrivi(a.azienda).ok());
    EXPECT_EQ(a.azienda.scalare("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = 7")
                  .valore->toString(),
              kFlagImbNonStampata);
}

TEST_F(SelezioneImb, ControlPrintLogsAnArticleRowNotPrintedInFinalAndTakesIt) {
    // In a control print three unprinted rows give a single message. The comment row is taken
    // without one, and the row of depot 002 is skipped without one.
    regole.Tstampa = 2;
    EXPECT_EQ(filtra(riga("ART1")), 0);
    EXPECT_EQ(filtra(riga("ART1", kFlagImbNonStampata, "C")), 0);
    EXPECT_EQ(filtra(riga("ART1", kFlagImbNonStampata, "A", "002")), 1);
    EXPECT_EQ(log, QStringList({"Esame Movimento ART1 n.doc. 120/A del 15/03/2024-Attenzione!!, "
                                "il movimento non risulta stampato in definitiva sul "
                                "registro.Controllare."}));
}

TEST_F(SelezioneImb, RowKindsCategoriesAndFormats) {
    struct Caso {
        const char* nome;
        QString art;
        QString tipoRiga;
        QString tipoDoc;
        QString catArt;
        QString grpMer;
        qint16 salta;
    };
    // A comment row needs no article but is taken for a bottling only, not for a cask unload.
    // Cat_Art at 1 admits articles without category, and Grp_Mer narrows this to one group: with
    // VIN, NOCAT passes and ALTRO, of group OLI, does not. A null or zero format is skipped even
    // when the category is good, and for a cask unload zero is no better.
    const QList<Caso> casi{
        {"comment row of a bottling", "", "C", "IMBO", "0", "", 0},
        {"comment row of a cask unload", "", "C", "IMBS", "0", "", 1},
        {"other kind of row", "ART1", "X", "IMBO", "0", "", 1},
        {"no category", "NOCAT", "A", "IMBO", "0", "", 1},
        {"no category admitted", "NOCAT", "A", "IMBO", "1", "", 0},
        {"no category of the group", "NOCAT", "A", "IMBO", "1", "VIN", 0},
        {"empty category of another group", "ALTRO", "A", "IMBO", "1", "VIN", 1},
        {"Null format", "NOFMT", "A", "IMBO", "0", "", 1},
        {"zero format", "ZERO", "A", "IMBO", "0", "", 1},
        {"zero format of a cask unload", "ZERO", "A", "IMBS", "0", "", 1},
        {"cask unload", "SFUSO", "A", "IMBS", "0", "", 0},
        {"bottling", "ART1", "A", "IMBO", "0", "", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Both rules are set again for every case, so nothing carries over from the case before.
        regole.Cat_Art = c.catArt;
        regole.Grp_Mer = c.grpMer;
        EXPECT_EQ(filtra(riga(c.art, kFlagImbNonStampata, c.tipoRiga), testa(c.tipoDoc)), c.salta);
    }
}

TEST_F(SelezioneImb, TheFirstRowOfANewFormatInsertsAZeroTotalsRowACaskUnloadNone) {
    EXPECT_EQ(filtra(riga("SFUSO"), testa("IMBS")), 0);
    EXPECT_EQ(righeFormati(), 0);
    // The second identical row finds the format already there, so the count stays at one instead
    // of becoming two or failing on a duplicate.
    EXPECT_EQ(filtra(riga("ART1")), 0);
    EXPECT_EQ(filtra(riga("ART1")), 0);
    EXPECT_EQ(righeFormati(), 1);
    // The key holds the format with three whole digits and five decimals, so 0,75 is looked up as
    // 000,75000, together with the depot and the year.
    const auto r = Leggi_XX_PRO_FORMATI(a.azienda, {"000,75000", "001", 2024});
    ASSERT_TRUE(r.trovato());
    // Taking a row just prepares its totals record; no quantity is added at this stage.
    EXPECT_EQ(r.valore, (RigaFormato{0, 0, 0}));
    EXPECT_EQ(totali.Lista_Formati(), QStringList({"000,75000"}));
}

// An article that cannot be read: the row's verdict carries the failure, shown by the scan.
TEST_F(SelezioneImb, AFailedReadOfTheArticleComesBackWithTheRow) {
    // Dropped before the filter first reads the article, so that the read reaches the database and
    // fails.
    a.esegui("DROP TABLE MG_ARTBASE");
    SelezioneImbottigliamento s = selezione();
    RigaImbottigliamento r = riga("ART1");
    const EsitoFiltroImb e = s.Filtra_Righe_Documenti(testa(), r, 2024);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.Salta, Esito::kErroreDb);
    // Stops the test if the list is empty, since its first element is read next.
    ASSERT_EQ(e.fallimenti.size(), 1u);
    EXPECT_EQ(e.fallimenti[0].errore.tipo, DbError::Tipo::TabellaMancante);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // The failed row must not leave a totals record behind.
    EXPECT_EQ(righeFormati(), 0);
}

} // namespace
