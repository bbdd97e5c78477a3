/*
 * Exercises the rules behind the operation parameters without opening a window: the fixed tables
 * by field index, the text formatting, the checks made on leaving a field, the suggested types and
 * the saving. A check on leaving returns the text for the field, the message and whether to hold
 * the focus, and the tests read that result instead of a widget. Reading and saving functions hand
 * their failures back in a list, while the functions for leaving a field report them through the
 * dialogs; the tests look at a.dialoghi to tell the two apart.
 */
#include "cellar/AmbienteCantina.h"
#include "platform/RiportoFallimenti.h"

#include "cellar/windows/CodiceMipaafTipoDoc.h"
#include "cellar/windows/LogicaParRegPro.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "suitedb/RecordParametri.h"
#include "support/RoutineDeiFallimenti.h"

namespace {

// The role and MIPAAF rule of every field, as the table of the operation indexes gives them.
TEST(RegoleParRegPro, RuoloERegolaDiOgniCampo) {
    // The position in the array is the field index; first is what campoDiCarico must give, second
    // what regolaMipaaf must give. Entry 1, for example, says that field 1 is an unload field
    // whose code can be ZZZZ alone. Inserting or removing a row shifts the meaning of every row
    // after it.
    const std::array<std::pair<bool, RegoleParRegPro::Regola>, 26> attese{{
        {true, RegoleParRegPro::Regola::SegnoCaricoScarico},
        {false, RegoleParRegPro::Regola::SoloZZZZ},
        {false, RegoleParRegPro::Regola::Libera},
        {true, RegoleParRegPro::Regola::SegnoCaricoScarico},
        {false, RegoleParRegPro::Regola::SoloZZZZ},
        {false, RegoleParRegPro::Regola::Libera},
        {true, RegoleParRegPro::Regola::SegnoCaricoScarico},
        {false, RegoleParRegPro::Regola::SoloZZZZ},
        {true, RegoleParRegPro::Regola::SegnoCaricoScarico},
        {false, RegoleParRegPro::Regola::SoloZZZZ},
        {true, RegoleParRegPro::Regola::SegnoCaricoScarico},
        {false, RegoleParRegPro::Regola::SoloZZZZ},
        {true, RegoleParRegPro::Regola::SegnoCaricoScarico},
        {false, RegoleParRegPro::Regola::SoloZZZZ},
        {true, RegoleParRegPro::Regola::Libera},
        {true, RegoleParRegPro::Regola::SoloYYYY},
        {true, RegoleParRegPro::Regola::Libera},
        {true, RegoleParRegPro::Regola::Libera},
        {true, RegoleParRegPro::Regola::Libera},
        {false, RegoleParRegPro::Regola::Libera},
        {false, RegoleParRegPro::Regola::Libera},
        {true, RegoleParRegPro::Regola::Libera},
        {true, RegoleParRegPro::Regola::SegnoCaricoScarico},
        {false, RegoleParRegPro::Regola::SoloZZZZ},
        {false, RegoleParRegPro::Regola::Libera},
        {false, RegoleParRegPro::Regola::Libera},
    }};
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(RegoleParRegPro::campoDiCarico(i), attese[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(RegoleParRegPro::regolaMipaaf(i), attese[static_cast<size_t>(i)].second) << i;
    }
    EXPECT_EQ(RegoleParRegPro::tipiPredefiniti()[0], "IMBO");
    EXPECT_EQ(RegoleParRegPro::tipiPredefiniti()[15], "SFCF");
    EXPECT_EQ(RegoleParRegPro::tipiPredefiniti()[18], "010");
    EXPECT_EQ(RegoleParRegPro::tipiPredefiniti()[25], "120");
}

TEST(RegoleParRegPro, ElencoCompletoDeiCodiciOlio) {
    const QString& elenco = RegoleParRegPro::elencoCodiciOlio();
    // 125 codes of three characters each, 375 in all. Two-character codes carry a trailing blank,
    // as in "AP ", while T0A and T0B fill their three places, which is why the end of the text
    // runs together.
    EXPECT_EQ(elenco.size(), 125 * 3);
    EXPECT_TRUE(elenco.startsWith("AP A1 A2 "));
    EXPECT_TRUE(elenco.endsWith("001CSMT0AT0B"));
    EXPECT_TRUE(elenco.contains("Z+ Z- T1 T2 ")); // T0A and T0B moved away from there
    EXPECT_FALSE(elenco.contains("C6 "));
}

TEST(RegoleParRegPro, PercentualeEArticoloAllUscita) {
    // Blank input becomes a bare "0", but a lone "+" is read as the number zero and gets its two
    // decimals. Halves round away from zero: -2,125 gives -2,13. Thousands are set apart by a dot.
    const struct {
        const char* digitato;
        const char* mostrato;
    } casi[] = {{"0,5", "0,50"},        {"", "0"},           {"  ", "0"},  {"12", "12,00"},
                {"1234,5", "1.234,50"}, {"-2,125", "-2,13"}, {"+", "0,00"}};
    for (const auto& caso : casi)
        EXPECT_EQ(formattaPercSfrido(caso.digitato), caso.mostrato) << caso.digitato;
    EXPECT_EQ(artScaricoLasciato(""), "???????????????");
    EXPECT_EQ(artScaricoLasciato("??X"), "??X");
}

TEST(RegoleParRegPro, CodiceDallaLineaDellaLista) {
    // The code is the text before the bar less the one blank that touches it: IMBO is followed by
    // seven blanks in the line and keeps six, which makes the ten characters of a stored type.
    // Blanks inside the code stay, as in "A1 Olive", and a line that starts with the bar gives an
    // empty code.
    EXPECT_EQ(codiceDaLineaParRegPro("IMBO       | Imbottigliamento"), "IMBO      ");
    EXPECT_EQ(codiceDaLineaParRegPro("A1 Olive |+ A"), "A1 Olive");
    EXPECT_EQ(codiceDaLineaParRegPro("|"), "");
}

class LogicaParRegPro : public AmbienteCantina {
protected:
    // The code written as the window writes it, its failure shown; whether it was.
    bool scritto(const QString& tipo, const QString& codice) {
        // The writer returns its failure instead of showing it, so the report has to be made here;
        // an empty result counts as written.
        const auto fallimento = scriviCodiceMipaaf(host(), tipo, codice);
        if (fallimento)
            riporta(host(), *fallimento);
        return !fallimento;
    }
};

// The print name survives every change of the code.
TEST_F(LogicaParRegPro, CodiceMipaafDavantiAlNomeDellaStampa) {
    CacheLetture cache(host());
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(20, "X1").valore, "");
    // The blanks around the code are dropped before writing. The code takes the first four
    // characters of the free field and STAMPA1 follows it, so a later change to TAGL replaces
    // those four and nothing else.
    ASSERT_TRUE(scritto("X1", " IMBO "));
    EXPECT_EQ(campoLibero2("X1"), "IMBOSTAMPA1");
    // This same cache object read an empty code before the write, so it must not go on serving
    // that earlier value.
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(20, "X1").valore, "IMBO");
    ASSERT_TRUE(scritto("X1", "TAGL"));
    EXPECT_EQ(campoLibero2("X1"), "TAGLSTAMPA1");
    EXPECT_TRUE(scritto("MANCA", "TAGL")); // nothing to write
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(LogicaParRegPro, ErroreDiScritturaRiportato) {
    // The trigger makes updates of the document types fail while reads still work, so the failure
    // can come from the write alone.
    azienda("CREATE TRIGGER blocca BEFORE UPDATE ON MG_TIPODOC BEGIN "
            "SELECT RAISE(ABORT, 'bloccato'); END");
    EXPECT_FALSE(Scrive_su_MG_TIPODOC(host().azienda, "X1", "IMBO").ok());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    EXPECT_FALSE(scritto("X1", "IMBO"));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrive_su_MG_TIPODOC"));
}

TEST_F(LogicaParRegPro, UscitaDalCodiceMipaaf) {
    const QString zzzz = "Il Codice Operazione indicato non è ammesso.Deve Essere = a <ZZZZ>";
    const QString yyyy = "Il Codice Operazione indicato non è ammesso.Deve Essere = a <YYYY>";
    const QString segno = "Il Segno della Operazione indicato non è ammesso. Deve essere = a <+->";
    const QString incompatibile =
        "Il segno dell'operazione MIPAAF non è compatibile con il tipo documento selezionato";
    // Each row holds the field index, the type beside it, the code typed and the text that must
    // remain. With a rule of a single value a wrong code is replaced by that value: USSD becomes
    // ZZZZ in field 1 and YYYY in field 15. Under the sign rule there is no one right value, so
    // CASD in field 0 is cleared.
    const struct {
        int campo;
        const char* tipo;
        const char* codice;
        const char* testo;
    } casi[] = {
        {1, "IMBS", "USSD", "ZZZZ"},  {1, "IMBS", "ZZZZ", "ZZZZ"},
        {0, "IMBO", "CASD", ""},      {0, "IMBO", "IMBO", "IMBO"},
        {1, "IMBS", "IMBO", ""},      {2, "IMBS", "PERD", "PERD"},
        {0, "", "CASD", ""},          {0, "IMBO", "NULLA", ""},
        {15, "PERD", "USSD", "YYYY"}, {3, "", "", ""},
    };
    for (const auto& caso : casi) {
        const EsitoMipaaf esito = lasciaCodiceMipaaf(host(), caso.campo, caso.codice, caso.tipo);
        EXPECT_EQ(esito.testo, caso.testo) << caso.campo << caso.codice;
        EXPECT_FALSE(esito.associato);
    }
    // The messages, one case at a time.
    const auto messaggio = [this](int campo, const char* tipo, const char* codice) {
        return lasciaCodiceMipaaf(host(), campo, codice, tipo).messaggio;
    };
    EXPECT_EQ(messaggio(1, "IMBS", "USSD"), zzzz);
    EXPECT_EQ(messaggio(0, "IMBO", "CASD"), segno);
    // Agreement with the type is checked ahead of the field's own rule: field 1 takes just ZZZZ,
    // yet IMBO beside IMBS brings the message about the type and not the one about ZZZZ.
    EXPECT_EQ(messaggio(1, "IMBS", "IMBO"), incompatibile);
    // The same order shows here: with IMBO beside it CASD fails on its sign, with no type it fails
    // earlier, on the agreement.
    EXPECT_EQ(messaggio(0, "", "CASD"), incompatibile);
    EXPECT_EQ(messaggio(0, "IMBO", "NULLA"),
              "Il Codice Operazione indicato non esiste sulla tabella MIPAAF.");
    EXPECT_EQ(messaggio(15, "PERD", "USSD"), yyyy);
    EXPECT_TRUE(lasciaCodiceMipaaf(host(), 0, "CASD", "IMBO").trattieniFuoco);
    EXPECT_FALSE(lasciaCodiceMipaaf(host(), 2, "PERD", "IMBS").trattieniFuoco);
}

// The association field writes the code into its type at once.
TEST_F(LogicaParRegPro, AssociazioneScritta) {
    // The blank after X1 does not keep the type from being found. The text comes back empty, ready
    // for the next pair.
    const EsitoMipaaf esito =
        lasciaCodiceMipaaf(host(), RegoleParRegPro::kCampoAssociazione, "TAGL", "X1 ");
    EXPECT_TRUE(esito.associato);
    EXPECT_EQ(esito.testo, "");
    EXPECT_EQ(campoLibero2("X1"), "TAGLSTAMPA1");
    // The association lives in the row of the document type; no parameter record is created for
    // it.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM").toInt(), 0);
}

TEST_F(LogicaParRegPro, UscitaDalTipoDocumento) {
    const QString nonEsiste = "Il Tipo documento indicato non esiste.";
    const QString nonAmmesso = "Il tipo documento selezionato non è ammesso";

    // The leading blank is dropped and the type is padded to ten characters, the width of its slot
    // in the record.
    EsitoCampo e = lasciaCausale(host(), false, 1, " IMBS");
    EXPECT_EQ(e.messaggio, "");
    EXPECT_EQ(e.testo, "IMBS      ");
    EXPECT_EQ(e.descrizione, "Tipo IMBS");
    EXPECT_EQ(e.codiceMipaaf, ""); // no code on the type

    e = lasciaCausale(host(), false, 0, "IMBO");
    EXPECT_EQ(e.codiceMipaaf, "IMBO");

    e = lasciaCausale(host(), false, 1, "IMBO"); // a load type in an unload field
    EXPECT_EQ(e.messaggio, nonAmmesso);
    EXPECT_EQ(e.testo, "");
    EXPECT_TRUE(e.trattieniFuoco);
    EXPECT_EQ(e.descrizione, "");

    e = lasciaCausale(host(), false, 0, "IMBS"); // an unload type in a load field
    EXPECT_EQ(e.messaggio, nonAmmesso);

    e = lasciaCausale(host(), false, 26, "IMBS"); // any type in the association field
    EXPECT_EQ(e.messaggio, "");

    e = lasciaCausale(host(), false, 3, "MANCA");
    EXPECT_EQ(e.messaggio, nonEsiste);
    // A type that does not exist gives no description at all, whereas a refused one gives an empty
    // text; the optional keeps the two outcomes apart.
    EXPECT_FALSE(e.descrizione.has_value());

    // An emptied field yields blank values that are present, so the description and the code
    // beside it are blanked too.
    e = lasciaCausale(host(), false, 3, "");
    EXPECT_EQ(e.descrizione, "");
    EXPECT_EQ(e.codiceMipaaf, "");

    // A code not in the MIPAAF table leaves the code field as it is.
    azienda("UPDATE MG_TIPODOC SET des_campo_libero2 = 'GIIN' WHERE cod_tipodoc = 'ETIC'");
    e = lasciaCausale(host(), false, 3, "ETIC");
    EXPECT_FALSE(e.codiceMipaaf.has_value());
}

TEST_F(LogicaParRegPro, UscitaDaiCodiciOlio) {
    // C6 and 001 are created as document types so that their refusal comes from the oil rules; ZZ
    // is left out to get the other message. 001 is refused in field 31 although the full list of
    // oil codes contains it, so being in that list is not enough.
    tipoDoc("A1", "CAR");
    tipoDoc("C6", "CAR");
    tipoDoc("001", "CAR");
    const struct {
        const char* codice;
        const char* messaggio;
        const char* testo;
    } casi[] = {
        {"A1", "", "A1"},
        {"ZZ", "Il Tipo documento indicato non esiste.", ""},
        {"C6", "Il tipo documento selezionato non è ammesso", ""},
        {"001", "Il tipo documento selezionato non è ammesso", ""},
    };
    for (const auto& caso : casi) {
        const EsitoCampo e = lasciaCausale(host("01"), true, 31, caso.codice);
        EXPECT_EQ(e.messaggio, caso.messaggio) << caso.codice;
        EXPECT_EQ(e.testo, caso.testo) << caso.codice;
        EXPECT_FALSE(e.descrizione.has_value()) << caso.codice;
    }
}

TEST_F(LogicaParRegPro, DocumentiPredefinitiCheEsistono) {
    // A suggested type missing from the company leaves its own slot empty and does not stop the
    // others; one type, such as PERD, can fill several slots.
    const DocumentiPredefiniti p = Carica_Doc_Default(host());
    EXPECT_TRUE(p.trovato);
    EXPECT_EQ(p.campi[0].tipo, "IMBO");
    EXPECT_EQ(p.campi[0].codiceMipaaf, "IMBO");
    EXPECT_EQ(p.campi[1].descrizione, "Tipo IMBS");
    EXPECT_EQ(p.campi[2].tipo, ""); // IMBP does not exist
    EXPECT_EQ(p.campi[20].tipo, "PERD");
    EXPECT_EQ(p.campi[24].tipo, "PERD");
    EXPECT_EQ(p.campi[16].tipo, ""); // GIIN does not exist
}

// The readers give their failures back in the order they came and show nothing.
TEST_F(LogicaParRegPro, LettureIlleggibiliRestituiteInOrdine) {
    azienda("DROP TABLE XX_TAB_MIPAAF");
    Verifica v = verificaSceltaMipaaf(host(), "IMBO", "IMBO");
    EXPECT_EQ(routineDei(v.fallimenti), QStringList{"Leggi_XX_TAB_MIPAAF"});
    EXPECT_TRUE(v.ammesso); // without the code's sign, the type's cause is enough

    // The MIPAAF table is already gone, so now both reads fail and the order of the two failures
    // can be seen.
    azienda("DROP TABLE MG_TIPODOC");
    v = verificaSceltaMipaaf(host(), "IMBO", "IMBO");
    EXPECT_EQ(routineDei(v.fallimenti), QStringList({"Leggi_XX_TAB_MIPAAF", "Leggi_MG_TIPODOC"}));
    EXPECT_FALSE(v.ammesso);
    EXPECT_EQ(routineDei(Verifica_Tipo_Doc(host(), false, "IMBO", 0).fallimenti),
              QStringList{"Leggi_MG_TIPODOC"});

    const DocumentiPredefiniti p = Carica_Doc_Default(host());
    EXPECT_FALSE(p.trovato);
    // Loading goes on after a failed read, giving one failure for every type field. The MIPAAF
    // table is missing as well but adds none, since without the type there is no code to look up.
    EXPECT_EQ(routineDei(p.fallimenti),
              QStringList(RegoleParRegPro::kCampiTipo, QStringLiteral("Leggi_MG_TIPODOC")));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// Leaving a code field shows the failure of its read once, and refuses the code silently.
TEST_F(LogicaParRegPro, CodiceMipaafIlleggibileAllUscita) {
    azienda("DROP TABLE XX_TAB_MIPAAF");
    const EsitoMipaaf esito = lasciaCodiceMipaaf(host(), 0, "IMBO", "IMBO");
    EXPECT_EQ(esito.messaggio, QString());
    EXPECT_EQ(esito.testo, QString());
    EXPECT_TRUE(esito.trattieniFuoco);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Leggi_XX_TAB_MIPAAF"));
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);

    // The type's code beside it is not shown, after its report.
    a.dialoghi.svuota();
    // Writing the code does not need the dropped table, so it succeeds and gives X1 a code whose
    // lookup then fails on leaving the type field.
    ASSERT_TRUE(scritto("X1", "IMBO"));
    const EsitoCampo causale = lasciaCausale(host(), false, 0, "X1");
    EXPECT_FALSE(causale.codiceMipaaf.has_value());
    EXPECT_EQ(causale.descrizione, std::optional<QString>("Tipo X1"));
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Leggi_XX_TAB_MIPAAF"));
}

TEST_F(LogicaParRegPro, SalvataggioDelVino) {
    ContestoSuite suite = contestoSuite(host());
    // The empty record has to be there before the save, which fills its columns.
    ASSERT_TRUE(Crea_Rec_Vuoto_Su_XX_Par_RegLutem(suite.azienda, "011").ok());
    ParametriCantinaVino p;
    p.tipiDocumento[0] = "X1";
    p.tipiDocumento[1] = "IMBS";
    p.tipiDocumento[2] = "PERD";
    p.obbligoBotte = true;
    p.attivaStampaDoc = true;
    std::array<QString, RegoleParRegPro::kCampiTipo> codici;
    codici[0] = "IMBO";
    codici[1] = "ZZZZ";
    codici[3] = "TAGL"; // no type beside it: not written
    ASSERT_TRUE(salvaParRegProVino(host(), p, codici).empty());
    EXPECT_EQ(campoLibero2("X1"), "IMBOSTAMPA1");
    EXPECT_EQ(campoLibero2("IMBS"), "ZZZZ");
    // The code beside PERD was left empty, so the free field of that type stays empty.
    EXPECT_EQ(campoLibero2("PERD"), "");
    EXPECT_EQ(campoRecord("011", 1), "X1        IMBS      PERD      ");
    // With three types to a column, the ninth starts at type 24: types 24 and 25 are unset and
    // stored as asterisks, and the last slot holds another parameter.
    EXPECT_EQ(campoRecord("011", 9), "********************NRI       ");
    // The first zero is the unchecked flag for the waste calculation and the second the
    // percentage; twenty blanks follow for the article.
    EXPECT_EQ(campoRecord("011", 10), "00        " + QString(20, ' '));
    // One character for each option: the first is obbligoBotte and the third attivaStampaDoc.
    EXPECT_EQ(campoRecord("011", 15), "1010" + QString(25, '0') + "1");
}

// Each refused code comes back in its field's order and the record is written all the same;
// nothing is shown until the window shows them.
TEST_F(LogicaParRegPro, SalvataggioDelVinoRendeOgniCodiceRifiutato) {
    ContestoSuite suite = contestoSuite(host());
    ASSERT_TRUE(Crea_Rec_Vuoto_Su_XX_Par_RegLutem(suite.azienda, "011").ok());
    // The trigger covers the document types alone, so both codes fail while the parameter record
    // can still be written.
    azienda("CREATE TRIGGER blocca BEFORE UPDATE ON MG_TIPODOC BEGIN "
            "SELECT RAISE(ABORT, 'bloccato'); END");
    ParametriCantinaVino p;
    p.tipiDocumento[0] = "X1";
    p.tipiDocumento[1] = "IMBS";
    std::array<QString, RegoleParRegPro::kCampiTipo> codici;
    codici[0] = "IMBO";
    codici[1] = "ZZZZ";
    const std::vector<Fallimento> fallimenti = salvaParRegProVino(host(), p, codici);
    ASSERT_EQ(fallimenti.size(), 2);
    for (const Fallimento& f : fallimenti)
        EXPECT_EQ(f.routine, kRoutineScriveTipoDoc);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(campoRecord("011", 1).startsWith("X1        IMBS      "));
}

} // namespace
