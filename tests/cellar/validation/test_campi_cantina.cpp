/*
 * Exercises the rules that run when the user leaves the depot, document type and article boxes of
 * a cellar window, including the oil additions for vessels, DOP frame and proposed quantity. The
 * rules return a result object with new texts, messages, focus and flags, and the tests compare
 * its members. Fixtures derived from AmbienteHost insert the rows the rules look up and check the
 * dialogs for read errors. Rules that depend on the window receive a callback instead, and the
 * tests record which codes reach it. Pure rules on quantities and frames run without a database.
 */
#include "cellar/validation/CampiCantina.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteHost.h"

#include <gtest/gtest.h>

class CampiCantina : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // Depot 002 differs from 001 in both ind_tipodep and flg_prop_merce, so its refusal does
        // not tell which of the two columns decides.
        esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) "
                        "VALUES ('001', 0, 0, 'Cantina'), ('002', 1, 1, 'Merce di terzi')");
        // LAVC is a stored type that verifica() turns down, which keeps "does not exist" apart
        // from "not admitted".
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, cod_gruppo_tipodoc) "
                        "VALUES ('IMBO', 'Imbottigliamento', 'INT'), ('LAVC', 'Lavorazione', "
                        "'INT')");
    }

    // The sector admits IMBO alone, at index 0.
    VerificaTipoDocumento verifica() {
        // The lambda captures this, so it must not outlive the fixture. It records the code before
        // deciding, so refused codes are listed too.
        return [this](const QString& codice) -> std::optional<qint16> {
            verificati << codice;
            if (codice == "IMBO")
                return qint16{0};
            return std::nullopt;
        };
    }

    // Codes put to the sector, in call order. They pile up over all calls within one test.
    QStringList verificati;
};

TEST_F(CampiCantina, DepotBoxRefusesEmptyAndUnknownDepotsAndConfirmsAKnownOne) {
    // Blanks count as empty. The code falls back to "000" and the description is set to an empty
    // text, whereas an unknown depot empties the code and leaves Des_Dep without a value.
    EsitoDeposito e = Cod_Dep_LostFocus(contesto(), "  ");
    EXPECT_EQ(e.messaggio, "Il Deposito è obbligatorio.");
    EXPECT_EQ(e.Cod_Dep, "000");
    EXPECT_EQ(e.Des_Dep, QString());
    EXPECT_TRUE(e.focusSulCampo);
    EXPECT_FALSE(e.confermato);

    for (const char* ignoto : {"999", "002"}) { // missing, and one the suite may not use
        e = Cod_Dep_LostFocus(contesto(), ignoto);
        EXPECT_EQ(e.messaggio, "Il deposito indicato non esiste o non è ammesso.") << ignoto;
        EXPECT_EQ(e.Cod_Dep, "");
        EXPECT_FALSE(e.Des_Dep.has_value());
        EXPECT_TRUE(e.focusSulCampo);
        EXPECT_FALSE(e.confermato);
    }

    // The surrounding spaces are removed before the lookup, and the trimmed code is what comes
    // back.
    e = Cod_Dep_LostFocus(contesto(), " 001 ");
    EXPECT_EQ(e.messaggio, "");
    EXPECT_EQ(e.Cod_Dep, "001");
    EXPECT_EQ(e.Des_Dep, "Cantina");
    EXPECT_FALSE(e.focusSulCampo);
    EXPECT_TRUE(e.confermato);
    // Refusals travel in messaggio for the caller to show, so the rule itself must open no dialog.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(CampiCantina, DepotReadFailureIsReportedOnceAndKeepsTheBox) {
    // A failed read is not an unknown depot: the typed code stays, messaggio is empty because the
    // error is already reported through the dialogs, and the depot remains unconfirmed.
    const EsitoDeposito e = Cod_Dep_LostFocus(contestoChiuso(), "001");
    EXPECT_EQ(e.messaggio, "");
    EXPECT_EQ(e.Cod_Dep, "001");
    EXPECT_TRUE(e.focusSulCampo);
    EXPECT_FALSE(e.confermato);
    EXPECT_TRUE(unErroreDi("Leggi_MG_DEPOSITI"));
}

TEST_F(CampiCantina, DocumentTypeBoxChecksExistenceThenTheSector) {
    struct Caso {
        const char* testo;
        const char* messaggio;
        const char* codDoc;
        FocusTipoDocumento focus;
        // Whether Ind_Operazione is expected to hold a value, which happens for an admitted type
        // alone.
        bool laySOut;
    };
    // The rows follow the order of the checks: missing, stored but refused, admitted after
    // trimming, and empty. An empty box is no error; it sends the focus to CmdExit without a
    // message.
    const Caso casi[] = {
        {"QQQ", "Il Tipo documento indicato non esiste.", "", FocusTipoDocumento::Cod_Doc, false},
        {"LAVC", "Il Tipo documento indicato non è ammesso", "", FocusTipoDocumento::Cod_Doc,
         false},
        {" IMBO ", "", "IMBO", FocusTipoDocumento::Nessuno, true},
        {"", "", "", FocusTipoDocumento::CmdExit, false},
    };
    for (const Caso& c : casi) {
        const EsitoTipoDocumento e = Cod_Doc_LostFocus(contesto(), c.testo, false, verifica());
        EXPECT_EQ(e.messaggio, c.messaggio) << c.testo;
        EXPECT_EQ(e.Cod_Doc, c.codDoc) << c.testo;
        EXPECT_EQ(e.focus, c.focus) << c.testo;
        EXPECT_EQ(e.Ind_Operazione.has_value(), c.laySOut) << c.testo;
        // The save button and the lot reset do not depend on the outcome, so refused and empty
        // codes expect them as well.
        EXPECT_TRUE(e.abilitaCmdSalva) << c.testo;
        EXPECT_TRUE(e.azzeraGestLotti) << c.testo;
    }
    // Only an existing type is put to the sector.
    EXPECT_EQ(verificati, QStringList({"LAVC", "IMBO"}));

    // This call puts IMBO to the sector once more, so it has to stay after the check of
    // verificati.
    const EsitoTipoDocumento ammesso = Cod_Doc_LostFocus(contesto(), "IMBO", false, verifica());
    EXPECT_EQ(ammesso.Des_Op, "Imbottigliamento");
    EXPECT_EQ(ammesso.Des_Grp, "INT");
    EXPECT_EQ(ammesso.Ind_Operazione, qint16{0});
    EXPECT_EQ(Cod_Doc_LostFocus(contesto(), "", false, verifica()).Des_Op, QString());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(CampiCantina, DocumentTypeBoxWhileLoadingOnlyTrimsClearsLotsAndEnablesTheSaveButton) {
    // QQQ is not stored, yet with the loading flag true it is kept and raises no message, and
    // neither description nor sector is consulted.
    const EsitoTipoDocumento e = Cod_Doc_LostFocus(contesto(), " QQQ ", true, verifica());
    EXPECT_EQ(e.Cod_Doc, "QQQ");
    EXPECT_EQ(e.messaggio, "");
    EXPECT_EQ(e.focus, FocusTipoDocumento::Nessuno);
    EXPECT_TRUE(e.abilitaCmdSalva);
    EXPECT_TRUE(e.azzeraGestLotti);
    EXPECT_FALSE(e.Des_Op.has_value());
    EXPECT_TRUE(verificati.isEmpty());
}

// The proposal is quantity x format, multiplied by 0.916 when the unload unit is KG in either case
// and the load unit is not KG. With KG on both sides 100 x 0.75 stays 75.
TEST(CampiArticolo, OilUnloadQuantityProposal) {
    struct Caso {
        const char* codArt0;
        const char* qta0;
        double formato0;
        const char* um0;
        const char* um1;
        const char* codDoc;
        // std::nullopt means no proposal at all, as opposed to a proposed zero. Proposed texts use
        // the decimal comma.
        std::optional<QString> atteso;
    };
    // Rounding also matters for 3 x 0.1, which in double is slightly more than 0.3 and must still
    // print as 0,3. A zero quantity, an empty article or document type X gives no proposal.
    const Caso casi[] = {
        {"LATTINA", "100", 0.75, "PZ", "KG", "T1", QString("68,7")}, // 100 x 0,75 x 0,916
        {"LATTINA", "100", 0.75, "PZ", "kg", "T1", QString("68,7")},
        {"LATTINA", "100", 0.75, "PZ", "LT", "T1", QString("75")},
        {"LATTINA", "100", 0.75, "KG", "KG", "T1", QString("75")},
        {"LATTINA", "2", 0.75, "LT", "KG", "T1", QString("1,37")}, // 1,374 rounded
        {"LATTINA", "3", 0.1, "LT", "LT", "T1", QString("0,3")},
        {"LATTINA", "12,5", 1.0, "PZ", "LT", "T1", QString("12,5")},
        {"LATTINA", "0", 0.75, "PZ", "KG", "T1", std::nullopt},
        {"", "100", 0.75, "PZ", "KG", "T1", std::nullopt},
        {"LATTINA", "100", 0.75, "PZ", "KG", "X", std::nullopt},
    };
    for (const Caso& c : casi) {
        const CaricoPerScarico carico{c.codArt0, c.qta0, c.formato0, c.um0, c.um1, c.codDoc, 0.916};
        EXPECT_EQ(Proponi_Qta_Scarico(carico), c.atteso) << c.qta0 << " " << c.um0 << c.um1;
    }
}

TEST(CampiArticolo, EmptyQuantitiesOfTheFrameAndOfLoadAndUnloadBecomeZero) {
    // Entries 0 and 1 are filled whatever the frame, and entry 2 just when frame 2 is passed.
    // Texts already present are kept.
    EXPECT_EQ(quantitaAZero({"", "", ""}, 2), (std::array<QString, 3>{"0", "0", "0"}));
    EXPECT_EQ(quantitaAZero({"5", "", ""}, 1), (std::array<QString, 3>{"5", "0", ""}));
    EXPECT_EQ(quantitaAZero({"", "7", "1"}, 0), (std::array<QString, 3>{"0", "7", "1"}));
}

TEST(CampiArticolo, FocusInOneArticleBoxEmptiesTheOtherWhenItIsClosed) {
    // The result is the index of the box to empty. Boxes 0 and 1 are each other's counterpart, an
    // open counterpart is left alone, and box 2 has none.
    EXPECT_EQ(articoloDaSvuotare(0, false), qint16{1});
    EXPECT_EQ(articoloDaSvuotare(1, false), qint16{0});
    EXPECT_EQ(articoloDaSvuotare(0, true), std::nullopt);
    EXPECT_EQ(articoloDaSvuotare(2, false), std::nullopt);
}

// Oil articles: olives, pomace and bulk oil; the bulk oil of a DOP origin.
class ArticoliOlio : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        ContestoSuite suite{azienda, dialoghi};
        // The oil tables must exist before the insert into XX_TAB_ORIGINE. A fatal failure here
        // ends SetUp, and the test body is then skipped.
        ASSERT_EQ(Crea_Tabelle_Olio(suite).esito, 0);
        // des_campo_libero19 carries the origin code that leads to Cod_Ori: EVO goes through DOP1
        // to type 12, COMUNE through ITA to type 1.
        esegui(azienda,
               "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_sgrumerc, des_campo_libero19) "
               "VALUES ('OLIVE', 'Olive', 'OLV', NULL), ('SANSA', 'Sansa', 'SAN', NULL), "
               "('EVO', 'Olio', 'SFU', 'DOP1'), ('EVO2', 'Olio', 'SFU', 'ATTO'), "
               "('EVO3', 'Olio', 'SFU', 'EST'), ('COMUNE', 'Olio', 'SFU', 'ITA')");
        esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                        "('DOP1', '12', '0', 'Dop'), ('ATTO', '13', '0', 'Atto'), "
                        "('EST', '14', '0', 'Estero'), ('ITA', '1', '0', 'Italia')");
    }

    static std::array<QString, 5> gruppi() { return {"OLI", "SFU", "CON", "OLV", "SAN"}; }
};

TEST_F(ArticoliOlio, OlivesOrPomaceOnAZDocumentCloseTheVesselOfItsSide) {
    struct Caso {
        const char* articolo;
        const char* codDoc;
        std::optional<qint16> vaso;
    };
    // Z+ closes vessel 0 and Z- vessel 1, but ZT+ closes vessel 1 in spite of its plus. Bulk oil
    // and types outside these close nothing.
    const Caso casi[] = {
        {"OLIVE", "Z+", qint16{0}},  {"OLIVE", "ZT+", qint16{1}}, {"OLIVE", "Z-", qint16{1}},
        {"SANSA", "Z+", qint16{0}},  {"EVO", "Z+", std::nullopt}, {"OLIVE", "A1", std::nullopt},
        {"OLIVE", "", std::nullopt},
    };
    for (const Caso& c : casi) {
        ArticoloOlio a;
        a.Cod_Art = c.articolo;
        a.Cod_Doc = c.codDoc;
        a.Op_Olio_Corrente = "Z+ + O";
        a.Gruppi_Merce = gruppi();
        EXPECT_EQ(Cod_Art_LostFocus_Olio(contesto("01"), 0, a).vasoDaChiudere, c.vaso)
            << c.articolo << " " << c.codDoc;
    }
}

TEST_F(ArticoliOlio, DopFrameOpensForDopOriginsOnTheSidesTheSignAllows) {
    struct Caso {
        const char* articolo;
        const char* opOlio;
        qint16 frame;
        bool apre;
    };
    // Origin types 12, 13 and 14 open the frame, type 1 and a Null origin do not. Plus stands for
    // frame 0 and minus for frame 1; "+-" opens frame 0 and not frame 1.
    const Caso casi[] = {
        {"EVO", "T1 + S", 0, true},    {"EVO2", "T1 - S", 1, true}, {"EVO3", "T1 + S", 0, true},
        {"EVO", "T1 +-S", 0, true},    {"EVO", "T1 +-S", 1, false}, {"COMUNE", "T1 + S", 0, false},
        {"OLIVE", "T1 + O", 0, false}, {"EVO", "", 0, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(apreFrmDop(contesto("01"), c.frame, c.articolo, c.opOlio).valore, c.apre)
            << c.articolo << " " << c.opOlio << " " << c.frame;
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ArticoliOlio, UnloadFrameProposesTheQuantityUnderTheDocumentTypeOfTheWindow) {
    ArticoloOlio a;
    a.Cod_Art = "COMUNE";
    a.Cod_Doc = "T1";
    a.Op_Olio_Corrente = "T1 +-S";
    a.Gruppi_Merce = gruppi();
    // The document type inside carico is left empty on purpose of the check: 68,7 can come out
    // only if Cod_Doc of the window is used in its place.
    a.carico = {"LATTINA", "100", 0.75, "PZ", "KG", "", 0.916};
    EsitoArticoloOlio e = Cod_Art_LostFocus_Olio(contesto("01"), 1, a);
    EXPECT_EQ(e.Qta_1, QString("68,7"));
    EXPECT_FALSE(e.attivaFrmDop);
    EXPECT_FALSE(e.vasoDaChiudere.has_value());

    a.Cod_Doc = "X";
    EXPECT_FALSE(Cod_Art_LostFocus_Olio(contesto("01"), 1, a).Qta_1.has_value());
    // T1 is restored so that the missing proposal below is due to frame 0 and not to the type.
    a.Cod_Doc = "T1";
    EXPECT_FALSE(Cod_Art_LostFocus_Olio(contesto("01"), 0, a).Qta_1.has_value());
}

TEST(CampiArticolo, LeavingAnArticleBoxEmptyRefusedOrShown) {
    QStringList mostrati;
    // Stands in for the window showing an article: it accepts VINO alone and notes each code it is
    // asked for.
    const auto mostra = [&mostrati](const QString& codice) {
        mostrati << codice;
        return codice == "VINO";
    };
    const std::array<QString, 3> qta{"", "4", ""};

    // A blank box counts as left empty: quantities stay as they are, and the note is cleared for
    // box 1 but not for box 2.
    EsitoUscitaArticolo e = Cod_Art_LostFocus(1, "   ", qta, mostra);
    EXPECT_EQ(e.caso, UscitaArticolo::Vuoto);
    EXPECT_EQ(e.Cod_Art, "");
    EXPECT_TRUE(e.svuotaNota);
    EXPECT_EQ(e.Qta, qta);
    EXPECT_FALSE(Cod_Art_LostFocus(2, "", qta, mostra).svuotaNota);
    EXPECT_TRUE(mostrati.isEmpty());

    e = Cod_Art_LostFocus(1, " NONC ", qta, mostra);
    EXPECT_EQ(e.caso, UscitaArticolo::Rifiutato);
    EXPECT_EQ(e.Cod_Art, "");
    EXPECT_EQ(e.Qta, qta);

    // Only a shown article turns empty quantities into zeros; here entries 0 and 2 change and the
    // 4 is kept.
    e = Cod_Art_LostFocus(2, " VINO ", qta, mostra);
    EXPECT_EQ(e.caso, UscitaArticolo::Mostrato);
    EXPECT_EQ(e.Cod_Art, "VINO");
    EXPECT_EQ(e.Qta, (std::array<QString, 3>{"0", "4", "0"}));
    EXPECT_EQ(mostrati, QStringList({"NONC", "VINO"}));
}
