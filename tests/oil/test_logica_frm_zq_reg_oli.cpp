/*
 * Checks the logic behind the oil register window without opening it. Parameter records and export
 * settings are copied into a StatoRegistroOlio, which the tests then inspect field by field.
 * Smaller functions are checked on their own: the period of the control print, its message, the
 * sort setting and the reset of the upload frame. Several calls change the state passed to them
 * and also return a value, so both are compared.
 */
#include "AmbienteOlio.h"

#include "oil/register/LogicaFrmZqRegOli.h"
#include "oil/telematic/FrameUpLoadOlio.h"

namespace {

// Builds record 009 in memory. The array counts from 0 and the columns from 1, so v[0] is campo_01
// and v[6] is campo_07. Slots not set here keep their default value.
VettoreParametri record009(const QString& campo07, const QString& campo01 = QString(),
                           const QString& campo06 = QString()) {
    VettoreParametri v{};
    v[0] = campo01;
    v[1] = QStringLiteral("APEUS1UT2UT3UT4UT5");
    v[2] = QStringLiteral("OLISFUBOTOLVSOT");
    v[5] = campo06;
    v[6] = campo07;
    return v;
}

// The fields are runs of three-character codes cut by position. In campo_01 the first four go to
// Tp_Doc_Perdite and the next two to Tp_Doc_Diba; campo_02 gives six codes and campo_03 five.
TEST(ValoriRecordOlio, CodiciGruppiEProduttore) {
    Olio::StatoRegistroOlio stato;
    Olio::Assegna_Valori_a_Form(
        record009(QString(), QStringLiteral("PE1PE2PE3PE4DB1DB2"), QStringLiteral("ABC123")),
        stato);
    const std::array<QString, 4> perdite{"PE1", "PE2", "PE3", "PE4"};
    EXPECT_EQ(stato.Tp_Doc_Perdite, perdite);
    EXPECT_EQ(stato.Tp_Doc_Diba, (std::array<QString, 2>{"DB1", "DB2"}));
    const std::array<QString, 6> esclusi{"APE", "US1", "UT2", "UT3", "UT4", "UT5"};
    EXPECT_EQ(stato.Tp_Doc_No_UpLoad, esclusi);
    const std::array<QString, 5> gruppi{"OLI", "SFU", "BOT", "OLV", "SOT"};
    EXPECT_EQ(stato.Gruppi_Olio, gruppi);
    EXPECT_EQ(stato.Codice_Produttore, "ABC123");
}

TEST(ValoriRecordOlio, DistintaPredefinitaSenzaPrimoCodice) {
    Olio::StatoRegistroOlio stato;
    // PE1 is followed by 12 blanks: nine for the other three loss codes and three for the first
    // Tp_Doc_Diba code. With that first code blank, both entries become 061 and the DB2 that was
    // given is dropped. Blank loss codes get no default and read as empty text.
    Olio::Assegna_Valori_a_Form(record009(QString(), QStringLiteral("PE1            DB2")), stato);
    EXPECT_EQ(stato.Tp_Doc_Diba, (std::array<QString, 2>{"061", "061"}));
    EXPECT_EQ(stato.Tp_Doc_Perdite[0], "PE1");
    EXPECT_EQ(stato.Tp_Doc_Perdite[1], "");
}

TEST(ValoriRecordOlio, OpzioniDelCampo07) {
    struct Caso {
        QString campo07;
        std::optional<Olio::OpzioniRecordOlio> opzioni;
        QString rigaStacco;
        qint16 intestazione;
    };
    // In 1011001 the first three characters agree with the options true, false, true. The short
    // text 00 X still counts as filled, so it gives three false options, whereas a wholly blank
    // field gives no options at all.
    const std::vector<Caso> casi{
        {QStringLiteral("1011001"), Olio::OpzioniRecordOlio{true, false, true}, "1", 1},
        {QStringLiteral("0100000"), Olio::OpzioniRecordOlio{false, true, false}, "0", 0},
        // A flag that is neither "0" nor "1", or missing, reads "0".
        {QStringLiteral("00 X"), Olio::OpzioniRecordOlio{false, false, false}, "0", 0},
        // Blank: boxes and flags keep what they had.
        {QStringLiteral("      "), std::nullopt, "keep", 7},
    };
    for (const Caso& c : casi) {
        Olio::StatoRegistroOlio stato;
        // Starting values that the function cannot produce from a flag: they show whether a field
        // was overwritten with 0 or 1 or left alone.
        stato.Fl_Riga_Stacco = QStringLiteral("keep");
        stato.Fl_Int_Reg = 7;
        EXPECT_EQ(Olio::Assegna_Valori_a_Form(record009(c.campo07), stato), c.opzioni)
            << c.campo07.toStdString();
        EXPECT_EQ(stato.Fl_Riga_Stacco, c.rigaStacco) << c.campo07.toStdString();
        EXPECT_EQ(stato.Fl_Int_Reg, c.intestazione) << c.campo07.toStdString();
    }
}

// The settings hold operations and registry data in separate arrays, while the state keeps dates
// and counters in one run. Index 1 of the operations lands in slot 2, and index 1 of the registry
// data in slot 3.
TEST(ValoriRecordExportOlio, CampiDelleSpedizioni) {
    ParametriExportOlio p;
    p.cuaa = QStringLiteral("RSSMRA70A01H501X");
    p.tipoImpresa = 3;
    p.cartella = QStringLiteral("C:\\Sian\\");
    p.depositi = {QStringLiteral("000"), QStringLiteral("002")};
    p.stabilimenti = {QStringLiteral("IT0001"), QStringLiteral("IT0002")};
    p.dateInvioOperazioni[1] = QStringLiteral("31/12/2024");
    p.progressiviOperazioni[1] = 7;
    p.progressiviAnagrafiche[1] = 123456;
    Olio::StatoRegistroOlio stato;
    Olio::Assegna_Valori_x_UpLoad(p, stato);
    EXPECT_EQ(stato.Cod_CUAA, "RSSMRA70A01H501X");
    EXPECT_EQ(stato.Tp_Operatore, 3);
    EXPECT_EQ(stato.Path_UpLoad, "C:\\Sian\\");
    EXPECT_EQ(stato.Dep_UpLoad[1], "002");
    // Missing depots are blank 3-character codes.
    EXPECT_EQ(stato.Dep_UpLoad[5], "   ");
    EXPECT_EQ(stato.Id_Stab[1], "IT0002");
    EXPECT_EQ(stato.Dt_Invii[2], "31/12/2024");
    EXPECT_EQ(stato.Prg_Invii[2], "00007");
    // Counters are five characters wide: 7 is filled with zeros to 00007, 123456 keeps its last
    // five digits, and one that was not set reads 00000.
    EXPECT_EQ(stato.Prg_Invii[3], "23456");
    EXPECT_EQ(stato.Prg_Invii[0], "00000");
}

// The period runs from 1 January of the given year to the date of the last print. An empty date
// means nothing has been printed, so no period is returned, and the message checked below names
// the year and the depot.
TEST(PeriodoControllo, DalPrimoGennaioAllUltimaStampa) {
    const auto periodo = Olio::periodoControllo("30/06/2025", "2025");
    ASSERT_TRUE(periodo.has_value());
    EXPECT_EQ(periodo->TData, "01/01/2025");
    EXPECT_EQ(periodo->TDataF, "30/06/2025");
    EXPECT_FALSE(Olio::periodoControllo("", "2025").has_value());
    EXPECT_EQ(Olio::messaggioSenzaStampaDefinitiva("2025", "000 - Deposito Centrale"),
              "Nell'anno 2025 non risulta stampato il registro del deposito <000 - Deposito "
              "Centrale>. Impossibile eseguire la stampa di controllo.");
}

// Blanks around the number are ignored, and empty or non-numeric text gives 0 instead of an error.
TEST(TipoOrdinamento, ValoreDelleImpostazioni) {
    EXPECT_EQ(Olio::tipoOrdinamento("1"), 1);
    EXPECT_EQ(Olio::tipoOrdinamento(" 2 "), 2);
    EXPECT_EQ(Olio::tipoOrdinamento(""), 0);
    EXPECT_EQ(Olio::tipoOrdinamento("x"), 0);
}

// Every field starts with a value other than its default, so the checks prove that the call
// cleared it. The returned frame must equal a default-built one.
TEST(FrameUpLoad, FileSpentiSvuotaNotaENomi) {
    Olio::StatoRegistroOlio stato;
    stato.A_Scelta = true;
    stato.Nota = QStringLiteral("nota");
    stato.Pos_Dep_UpLoad = 2;
    stato.Nomi_File_UpLoad = {QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(Olio::Abilita_UpLoad(stato), Olio::FrameUpLoad{});
    EXPECT_FALSE(stato.A_Scelta);
    EXPECT_EQ(stato.Nota, "");
    EXPECT_EQ(stato.Pos_Dep_UpLoad, 0);
    EXPECT_EQ(stato.Nomi_File_UpLoad[0], "");
}

} // namespace
