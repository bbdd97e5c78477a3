/*
 * Checks that the demo company's data fits what the suite's own code expects of it. The fixture
 * builds the demo databases, opens the company one and the common one, and offers helpers that
 * turn query results into lists of text. The tests then compare table structures with freshly
 * created ones, follow document types to their warehouse causes, and read the parameter records
 * through the suite's functions, looking up in the tables some of the codes those records name.
 */
#include "suitedb/IntestazioniAggiuntive.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/ParametriOperazioniCantina.h"
#include "suitedb/SchemaSuite.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// The demo company as run.sh builds it: the suite's tables and parameter records.
class DatiDemoSuite : public ::testing::Test {
protected:
    void SetUp() override {
        // The databases must be built before they can be opened by name.
        database.creaAziendaDemo();
        azienda = database.apri(QStringLiteral("QAZI001"));
        comune = database.apri(QStringLiteral("QCOMUNE"));
    }

    QStringList righe(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        // A failed query is reported here and the rows read so far are still turned into text, so
        // a caller that expects an empty list should not rely on the list alone.
        const auto r = db.righe(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        QStringList testi;
        for (const QSqlRecord& riga : r.valore) {
            QStringList valori;
            // A row becomes one string with its values joined by a bar, for example
            // "Cod_Cat|varchar(15)|0|0". Null and empty text look the same in this form.
            for (int i = 0; i < riga.count(); ++i)
                valori << riga.value(i).toString();
            testi << valori.join(u'|');
        }
        return testi;
    }
    // Columns (name, type, not null) and indexes of a table as the engine keeps them.
    QStringList struttura(Db& db, const QString& tabella) {
        return righe(db,
                     QStringLiteral("SELECT name, type, \"notnull\", pk FROM "
                                    "pragma_table_info(?) ORDER BY cid"),
                     {tabella}) +
               righe(db,
                     QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) "
                                    "ORDER BY name"),
                     {tabella});
    }
    // The sign of the warehouse cause of a document type; "" when either is missing.
    QString segno(const QString& tipo) {
        // The document type is in the company database and its cause in the common one, so the
        // sign takes two queries, the second using the code found by the first.
        const QStringList causale = righe(
            azienda, QStringLiteral("SELECT Cod_Caumag FROM MG_TIPODOC WHERE cod_tipodoc = ?"),
            {tipo});
        if (causale.isEmpty())
            return {};
        const QStringList s = righe(
            comune, QStringLiteral("SELECT ind_qta_esistenza FROM CA_CAUMAG WHERE Cod_Caumag = ?"),
            {causale.first()});
        return s.isEmpty() ? QString() : s.first();
    }

    // Members are built in this order and destroyed in reverse: the database object outlives the
    // two handles opened from it, and azienda and dialoghi exist before the context that is made
    // from them.
    DatabaseDiProva database;
    Db azienda;
    Db comune;
    ScriptedDialoghi dialoghi;
    ContestoSuite suite{azienda, dialoghi};
};

TEST_F(DatiDemoSuite, SuiteTablesAsTheSuiteCreatesThemWithoutTheWineOnes) {
    // A second, almost empty database receives the tables straight from the suite's creation code
    // and serves as the reference for the demo.
    DatabaseDiProva vuoto;
    vuoto.crea(QStringLiteral("NUOVA"), {QStringLiteral("azienda")});
    Db nuova = vuoto.apri(QStringLiteral("NUOVA"));
    ContestoSuite contestoNuova{nuova, dialoghi};
    const QStringList vino = tabelleDi(QStringLiteral("Crea_Tabelle_Vino"));
    QStringList create;
    for (const char* routine : {"Crea_Tabelle_Q_Lutem", "Crea_Tabelle_Olio", "Crea_Tabelle_VEXO",
                                "Crea_Tabelle_Import_Export", "Crea_Tabelle_Accise"})
        create += tabelleDi(QString::fromLatin1(routine));
    for (const QString& tabella : create)
        ASSERT_EQ(
            creaTabellaSuite(contestoNuova, *tabellaSuite(tabella), QStringLiteral("prova")).esito,
            0);
    for (const QString& tabella : create) {
        const QStringList demo = struttura(azienda, tabella);
        // Without this check a table missing on both sides would pass as equal, because both
        // structures would be empty.
        EXPECT_FALSE(demo.isEmpty()) << tabella.toStdString();
        EXPECT_EQ(demo, struttura(nuova, tabella)) << tabella.toStdString();
    }
    for (const QString& tabella : vino)
        EXPECT_TRUE(struttura(azienda, tabella).isEmpty()) << tabella.toStdString();
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The wine module's first start still runs on the demo: its marker types are missing.
TEST_F(DatiDemoSuite, WineUpgradeMarkersAreMissing) {
    // These are the types Attiva_Moduli looks up to decide what is still to be done; adding one to
    // the demo data would make it skip the matching step.
    for (const char* tipo : {"GIIN", "APRT", "CSVI"})
        EXPECT_TRUE(
            righe(azienda, "SELECT cod_tipodoc FROM MG_TIPODOC WHERE cod_tipodoc = ?", {tipo})
                .isEmpty())
            << tipo;
}

// The suggested type of every wine operation, with the sign its cause must not have and the
// operation code at the start of its des_campo_libero2: a two-sided operation loads with its
// own code and unloads with "ZZZZ", the lees of a racking load with "YYYY".
TEST_F(DatiDemoSuite, SuggestedCellarTypesOnCausesOfTheRightSign) {
    // For example IMBO must not sit on a "-" cause and its field starts with IMBO, while its
    // unloading side IMBS must not sit on a "+" cause and starts with ZZZZ.
    const struct {
        const char* tipo;
        const char* vietato;
        const char* codice;
    } suggeriti[] = {
        {"IMBO", "-", "IMBO"}, {"IMBS", "+", "ZZZZ"}, {"IMBP", "+", "PERD"}, {"ETIC", "-", "ETIC"},
        {"ETIS", "+", "ZZZZ"}, {"ETIP", "+", "PERD"}, {"CERT", "-", "CERT"}, {"CERS", "+", "ZZZZ"},
        {"TAGL", "-", "TAGL"}, {"TAGS", "+", "ZZZZ"}, {"SFEC", "-", "SFEC"}, {"SFES", "+", "ZZZZ"},
        {"DERI", "-", "DERI"}, {"DERS", "+", "ZZZZ"}, {"SUPE", "-", "SUPE"}, {"SFCF", "-", "YYYY"},
        {"LAVC", "-", "CASD"}, {"010", "-", "CASD"},  {"LAVS", "+", "USSD"}, {"PERD", "+", "PERD"},
        {"TRSO", "-", "TRSO"}, {"TRSS", "+", "ZZZZ"}, {"120", "+", "USSD"}};
    for (const auto& s : suggeriti) {
        const QString segnoCausale = segno(s.tipo);
        // An empty sign would pass the inequality below, so a missing type or cause has to be
        // caught first.
        EXPECT_FALSE(segnoCausale.isEmpty()) << s.tipo;
        EXPECT_NE(segnoCausale, s.vietato) << s.tipo;
        const QStringList campo =
            righe(azienda,
                  QStringLiteral("SELECT substr(des_campo_libero2, 1, 4) FROM MG_TIPODOC WHERE "
                                 "cod_tipodoc = ?"),
                  {s.tipo});
        // Comparing with a list of one element also requires that the type has exactly one row.
        EXPECT_EQ(campo, QStringList{s.codice}) << s.tipo;
    }
    // One keeps the name of its document print after its operation code.
    EXPECT_EQ(righe(azienda, "SELECT des_campo_libero2 FROM MG_TIPODOC WHERE cod_tipodoc = 'ETIC'"),
              QStringList{"ETICSTAMPAETI"});
}

TEST_F(DatiDemoSuite, ParameterRecordsOfTheCellarWindow) {
    const LetturaParametriCantinaVino vino = leggiParametriCantinaVino(suite);
    // The values are meaningful only after a record was found, so a different outcome ends the
    // test here.
    ASSERT_EQ(vino.esito, Esito::kTrovato);
    EXPECT_EQ(vino.valore.tipiDocumento[0], "IMBO");
    EXPECT_EQ(vino.valore.tipiDocumento[1], "IMBS");
    // An unused position is an empty string and the later types keep their index, so code may
    // address a type by its fixed position.
    EXPECT_EQ(vino.valore.tipiDocumento[2], "");
    EXPECT_EQ(vino.valore.tipiDocumento[17], "LAVC");
    EXPECT_EQ(vino.valore.tipiDocumento[19], "LAVS");
    EXPECT_EQ(vino.valore.tipiDocumento[26], "NRI");
    EXPECT_TRUE(vino.valore.obbligoBotte); // wine operations ask for a vessel
    EXPECT_EQ(vino.valore.sfrido[0].artScarico, "???????????????");

    const LetturaParametriOlio olio = leggiParametriOlio(suite);
    ASSERT_EQ(olio.esito, Esito::kTrovato);
    EXPECT_EQ(olio.valore.gruppoOlio, "OLI");
    // The density is kept as text with a decimal comma.
    EXPECT_EQ(olio.valore.densita, "0,916");

    const LetturaParametriExportOlio export012 = leggiParametriExportOlio(suite);
    ASSERT_EQ(export012.esito, Esito::kTrovato);
    EXPECT_EQ(export012.valore.tipoImpresa, 1);
    EXPECT_EQ(export012.valore.depositoPredefinito(), "002");
    // The default warehouse named by the record must be a real one in the company, otherwise the
    // export would point at nothing.
    EXPECT_EQ(righe(azienda, "SELECT cod_dep FROM MG_DEPOSITI WHERE cod_dep = '002'").size(), 1);

    const LetturaParametriArticoliVino export031 = leggiParametriArticoliVino(suite);
    ASSERT_EQ(export031.esito, Esito::kTrovato);
    EXPECT_EQ(export031.valore.gruppiMerce,
              (std::array<QString, 5>{"VIN", "SFU", "CON", "BOT", "DER"}));
    // Each subgroup exists and has an article.
    for (int i = 1; i < 5; ++i) {
        // Element 0 is the merchandise group VIN itself and elements 1 to 4 are its subgroups,
        // which is why the loop starts at 1 and the group is fixed in both queries.
        const QString sottogruppo = export031.valore.gruppiMerce[static_cast<size_t>(i)];
        EXPECT_EQ(righe(azienda,
                        "SELECT cod_sgrumerc FROM MG_SGRUMERC WHERE cod_grumerc = 'VIN' AND "
                        "cod_sgrumerc = ?",
                        {sottogruppo})
                      .size(),
                  1)
            << sottogruppo.toStdString();
        EXPECT_FALSE(righe(azienda,
                           "SELECT Cod_Art FROM MG_ARTBASE WHERE cod_grumerc = 'VIN' AND "
                           "cod_sgrumerc = ?",
                           {sottogruppo})
                         .isEmpty())
            << sottogruppo.toStdString();
    }
    // The list is compared in full, so an article gained or lost in MG_CONART must be matched
    // here.
    EXPECT_EQ(righe(azienda, "SELECT DISTINCT Cod_Art FROM MG_CONART ORDER BY Cod_Art"),
              (QStringList{"ACQ01", "OEV01", "OEV075", "OLV01", "OLV02", "OLV10", "OLV11", "SAN01",
                           "VBB075", "VBS01", "VRB075", "VRS01", "VTS01"}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(DatiDemoSuite, OilRegisterHeadingAndASuppliersOliveTypes) {
    ContestoSuite contesto{azienda, dialoghi};
    // The heading comes back as one line; the other register, read next, has none and gives empty
    // text.
    EXPECT_EQ(intestazioneAggiuntiva(contesto, RegistroIntestato::CaricoScaricoOlio).valore,
              "Cantina Demo S.r.l. - Frantoio di Alba - Registro di carico e scarico delle olive "
              "e degli oli");
    EXPECT_EQ(intestazioneAggiuntiva(contesto, RegistroIntestato::AttivitaMolitura).valore, "");
    // The field holds two codes in slots of fifteen characters: "01" with thirteen blanks, then
    // "DOP01" with ten. The comparison is exact, so the padding matters.
    const auto tipi = righe(comune, "SELECT cod_anagra FROM CA_ANAGRAFICHE "
                                    "WHERE des_campo_libero3 = '01             DOP01          '");
    EXPECT_EQ(tipi, QStringList{"000201"});
    EXPECT_EQ(righe(azienda, "SELECT ind_clifor FROM CO_CLIFOR WHERE cod_clifor = '000201'"),
              QStringList{"F"});
    // Both codes taken from the supplier's field must exist in the table of origins, and they are
    // read from the company database while the supplier's master record is in the common one.
    const auto origini = righe(azienda, "SELECT Cod_Ori FROM XX_TAB_ORIGINE "
                                        "WHERE Cod_Ori IN ('01', 'DOP01') ORDER BY Cod_Ori");
    EXPECT_EQ(origini, (QStringList{"01", "DOP01"}));
}

} // namespace
