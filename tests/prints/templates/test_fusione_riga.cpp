/*
 * Checks how one template line becomes a printed line: a field code followed by # marks gives way
 * to a value fitted to the width of the whole placeholder. Most tests merge a single line through
 * Toglie_Cancelletti, while escaping and the kinds of line go through Tratta_Riga_Documento, which
 * rewrites the line it is given or sends it to the open device. Field values come from fonte, the
 * user's answers are queued in variabili beforehand, and messages collect in dialoghi. The merges
 * of a test share contesto, which carries state from one call to the next, so the order of calls
 * matters.
 */
#include "AmbienteFusioneModelli.h"
#include "prints/templates/engine/FusioneRiga.h"
#include "prints/templates/output/UscitaModello.h"

namespace StampeDocumenti {
namespace {

class FusioneRiga : public AmbienteFusioneModelli {
protected:
    // Each call is one merge on the same ambiente, so a row block, a kept answer or a special
    // input continues from where the previous call left it. desDoc comes back as the request's
    // Testo_Scambio when a free variable asks.
    QString unisci(const QString& riga, const QString& desDoc = QString()) {
        QString unita;
        Toglie_Cancelletti(ambiente, riga, unita, desDoc);
        return unita;
    }
};

// The width of a field counts its digits, its # marks and the points or commas that touch them:
// "5##." is four columns, so "AB" gives "AB  " and the point is gone, while in "5## ." the blank
// ends the field and the point stays. Without a code above zero the marks remain and as many
// blanks follow: ".##|" gives ".##   |".
TEST_F(FusioneRiga, PlaceholdersOfALineAsATable) {
    const struct {
        const char* tipoLavoro;
        const char* riga;
        int codice;
        // The first number is the alignment. With 0 the text starts at the left and loses its
        // tail, with 1 it sits at the right and loses its head: "ABCDEFGH" in four columns gives
        // "ABCD" or "EFGH". With 2 it is a number: "12" becomes "12,00", longer decimals such as
        // "1,2345" are kept, and what does not fit is rounded, "1234,56" in five columns giving "
        // 1235". The second number sets the decimals, 3 turning "1234,5" into "1.234,500".
        ValoreCampo valore;
        const char* attesa;
    } casi[] = {
        {"3",
         "Cliente: 201#############",
         201,
         {"ROSSI & C. SRL", 0, 0},
         "Cliente: ROSSI & C. SRL  "},
        {"3", "Importo: 147########,##", 147, {"1234,5", 2, 3}, "Importo:      1.234,500"},
        {"1", "Pagina #", 0, {}, "Pagina # "},
        {"1", "Lotto 0###", 0, {}, "Lotto ####    "},
        {"1", "Totale 5##.", 5, {"AB", 0, 0}, "Totale AB  "},
        {"1", "Totale 5## .", 5, {"AB", 0, 0}, "Totale AB  ."},
        {"1", "12.##|", 12, {"X", 0, 0}, "X    |"},
        {"1", ".##|", 0, {}, ".##   |"},
        {"1", "[3###]", 3, {"ABCDEFGH", 0, 0}, "[ABCD]"},
        {"1", "[3###]", 3, {"ABCDEFGH", 1, 0}, "[EFGH]"},
        {"1", "[3#######]", 3, {"12", 2, 0}, "[   12,00]"},
        {"1", "[3#######]", 3, {"1,5", 2, 0}, "[    1,50]"},
        {"1", "[3#######]", 3, {"1,2345", 2, 0}, "[  1,2345]"},
        {"1", "[3####]", 3, {"1234,56", 2, 0}, "[ 1235]"},
        {"2", "[401###]", 401, {"X", 0, 0}, "[X     ]"},
        {"1", "[500###] fine", 600, {"X", 0, 0}, "[      ] fine"}, // no field: blanks
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        contesto.Tipo_Lavoro = QString::fromLatin1(c.tipoLavoro);
        // Emptied for each row so that a value left by the row before cannot answer for a code
        // this one does not define, as in the case that asks for 500 while just 600 is there.
        fonte.campi.clear();
        fonte.campi[c.codice] = c.valore;
        EXPECT_EQ(unisci(QString::fromUtf8(c.riga)), QString::fromUtf8(c.attesa));
    }
    // Holds for the undefined field 500 too: it prints six blanks without a message.
    EXPECT_EQ(dialoghi.voci().size(), 0);
}

// What the source could not read is shown as the field is placed, in order: the failures of
// its reads, then its field error report; the line goes on with the value given.
TEST_F(FusioneRiga, WhatTheSourceCouldNotReadIsShownAsTheFieldIsPlaced) {
    contesto.Tipo_Lavoro = QStringLiteral("3");
    fonte.campi[201] = {QStringLiteral("ROSSI"), 0, 0};
    fonte.campi[147] = {QString(), 0, 0};
    fonte.fallimenti[201] = {Fallimento::proprio(QStringLiteral("Leggi_CO_CLIFOR"), "uno"),
                             Fallimento::proprio(QStringLiteral("Leggi_CA_SEDI"), "due")};
    fonte.erroriCampo[147] = QStringLiteral("errore del campo 147");
    // 401 has a failure but no value: its message is shown and the five columns of "401##" still
    // come out blank, so the bars after it keep their place.
    fonte.fallimenti[401] = {Fallimento::proprio(QStringLiteral("Leggi_MG_ArtBase"), "tre")};
    EXPECT_EQ(unisci(QStringLiteral("201######|147###|401##|")),
              QStringLiteral("ROSSI    |      |     |"));
    // Both failures of 201 come first, then the report of 147, then 401: the messages follow the
    // line from left to right.
    EXPECT_EQ(dialoghi.testi(),
              QStringList({testoErroreSub(QStringLiteral("Leggi_CO_CLIFOR"), "0", "uno"),
                           testoErroreSub(QStringLiteral("Leggi_CA_SEDI"), "0", "due"),
                           QStringLiteral("errore del campo 147"),
                           testoErroreSub(QStringLiteral("Leggi_MG_ArtBase"), "0", "tre")}));
}

TEST_F(FusioneRiga, PrintDateParcelAndFileNameAreTheMergesOwn) {
    contesto.Dt_Stampa = QStringLiteral("15/03/2024");
    contesto.Nome_File_Documento = QStringLiteral("A001_etich.rtf");
    // The six codes give month name, day, month, year, full date and file name, each padded to its
    // own width: "155######" is nine columns, so "MARZO" gets four blanks.
    EXPECT_EQ(unisci(QStringLiteral("155######|152#|153#|154#|151#######|150#############")),
              QStringLiteral("MARZO    |15  |03  |2024|15/03/2024|A001_etich.rtf  "));
    contesto.Dt_Stampa = QStringLiteral("15/13/2024");
    // Month 13 has no name, so the field is blank over its seven columns and does not keep the
    // "MARZO" of the previous merge.
    EXPECT_EQ(unisci(QStringLiteral("155####|")), QStringLiteral("       |"));

    // The parcel alternates N, N+1, N+1, N+2.
    contesto.Collo_Ini = QStringLiteral("5");
    EXPECT_EQ(unisci(QStringLiteral("99#|99#|99#|99#")), QStringLiteral("5  |6  |6  |7  "));
    contesto.Collo_Ini = QStringLiteral("0");
    // A starting parcel of 0 prints blanks, not the digit 0.
    EXPECT_EQ(unisci(QStringLiteral("99#|")), QStringLiteral("   |"));
    // None of these reached the catalogues.
    EXPECT_TRUE(fonte.chiesti.isEmpty());
}

// Leggi_Mese writes into its second argument for months 1 to 12 and leaves it as it was for 13, so
// a caller must start from the text it wants to see for an invalid month.
TEST_F(FusioneRiga, MonthNames) {
    const char* const mesi[] = {"GENNAIO",   "FEBBRAIO", "MARZO",    "APRILE",
                                "MAGGIO",    "GIUGNO",   "LUGLIO",   "AGOSTO",
                                "SETTEMBRE", "OTTOBRE",  "NOVEMBRE", "DICEMBRE"};
    for (int m = 1; m <= 12; ++m) {
        QString testo;
        Leggi_Mese(m, testo);
        EXPECT_EQ(testo, QString::fromLatin1(mesi[m - 1]));
    }
    QString testo = QStringLiteral("prima");
    Leggi_Mese(13, testo);
    EXPECT_EQ(testo, QStringLiteral("prima"));
}

TEST_F(FusioneRiga, FreeInputAsksNoArticleField) {
    contesto.Tipo_Lavoro = QStringLiteral("1");
    // The "@" selects free input, where there is no article to read from.
    contesto.Sel_Su_Cod_Art = QStringLiteral("@");
    fonte.campi[1] = {QStringLiteral("A001"), 0, 0};
    fonte.campi[156] = {QStringLiteral("12,5"), 1, 0};
    EXPECT_EQ(unisci(QStringLiteral("1#####|156###")), QStringLiteral("      |  12,5"));
    // Field 1 has a value ready in fonte, yet it is not even requested: the blanks come from
    // skipping the read, not from an empty result.
    EXPECT_EQ(fonte.chiesti, QList<int>({156}));
}

// The value is cut and padded first and escaped afterwards, so the backslashes added do not use up
// columns. "VINO {RISERVA}" has 14 characters, gets one blank to fill its 15 columns, and then
// grows by two. Escaping first would shorten the visible text. The braces and commands of the
// template itself must pass through untouched, or the RTF would no longer be read as formatting.
TEST_F(FusioneRiga, RtfValuesAreEscapedAfterPlacementAndTheTemplateTextIsNot) {
    contesto.Stampa_Rtf = 1;
    fonte.campi[2] = {QStringLiteral("VINO {RISERVA}"), 0, 0};
    fonte.campi[3] = {QStringLiteral("OLIO \\EXTRA\\"), 0, 0};
    QString riga = QStringLiteral("{\\b 2##############} 3#############\\par");
    Tratta_Riga_Documento(ambiente, riga, QString());
    EXPECT_EQ(riga, QStringLiteral("{\\b VINO \\{RISERVA\\} } OLIO \\\\EXTRA\\\\  \\par"));
    // Text templates are merged unescaped.
    contesto.Stampa_Rtf = 0;
    EXPECT_EQ(unisci(QStringLiteral("2##############|")), QStringLiteral("VINO {RISERVA} |"));
}

// Seven lines go in and two are counted on the page. Those that open with "*", "&" or a backslash
// add nothing to it, whatever follows, while the "&" inside "Rossi & C." is plain text because it
// is not the first character. The "&01" line raises no message here, as the device is a file.
TEST_F(FusioneRiga, LinesOfATextTemplateByTheirFirstCharacter) {
    apri(Dispositivo::File);
    fonte.campi[1] = {QStringLiteral("A001"), 0, 0};
    for (const char* testo :
         {"*commento 1###", "Rossi & C.", "Codice 1###", "&2 Codice 1###", "&01", "& 1x", "\\I1"}) {
        QString riga = QString::fromUtf8(testo);
        Tratta_Riga_Documento(ambiente, riga, QStringLiteral("Articolo <A001 - VINO> "));
    }
    EXPECT_EQ(righeFile(), QStringList({"Rossi & C.", "Codice A001", ""}));
    EXPECT_EQ(contesto.Numero_Righe_Pagina, 2);
    EXPECT_EQ(contesto.Righe_Pagina, QStringList({"Rossi & C.", "Codice A001"}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(FusioneRiga, SheetLineOnePromptsOnThePrinterOnly) {
    const QString desDoc = QStringLiteral("Articolo <A001 - VINO> ");
    for (const qint16 dispositivo : {Dispositivo::Stampa, Dispositivo::Video}) {
        SCOPED_TRACE(dispositivo);
        // Messages pile up over the loop, so the list is emptied before each device; otherwise the
        // viewer would be charged with the printer's prompt.
        dialoghi.svuota();
        apri(dispositivo);
        for (const char* testo : {"&01", "&2"}) {
            QString riga = QString::fromUtf8(testo);
            Tratta_Riga_Documento(ambiente, riga, desDoc);
        }
        if (dispositivo == Dispositivo::Stampa) {
            // Two sheet lines were handled and a single message came out. ASSERT stops here on an
            // empty list, before voci()[0] is read.
            ASSERT_EQ(dialoghi.voci().size(), 1);
            EXPECT_EQ(dialoghi.voci()[0].testo,
                      desDoc +
                          QStringLiteral("\n\rINSERIRE IL FOGLIO E CONFERMARE LA STAMPA CON <OK>"));
            EXPECT_EQ(dialoghi.voci()[0].titolo, kTitoloStampaDocumenti);
            EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
        } else {
            EXPECT_TRUE(dialoghi.voci().isEmpty());
        }
        // Each pass opens its own device, so the one in use is closed before the next apri.
        chiudi_dispositivo(stampa);
    }
    EXPECT_TRUE(stampante->righe().isEmpty());
    EXPECT_TRUE(video.isEmpty()); // nothing was written to the viewer
    // Sheet lines do not count towards the length of the page.
    EXPECT_EQ(contesto.Numero_Righe_Pagina, 0);
}

// 999 stands for the field named in Campo_999, here 51, and each merge of the line moves on to the
// next collected row. In the row, 52 is read as it is and 251 gives what is stored under field 1.
// Six merges over three rows print three full lines and then three blank ones of the same width.
TEST_F(FusioneRiga, RowBlockWalksTheCollectedRowsThenPrintsBlank) {
    contesto.Tipo_Lavoro = QStringLiteral("3");
    contesto.Campo_999 = QStringLiteral("51");
    contesto.PrRiga = 3;
    contesto.Righe_Selezionate = {11, 12, 13};
    for (qint32 prg : {11, 12, 13}) {
        fonte.righe[prg][51] = {QString::number(prg - 10), 1, 0};
        fonte.righe[prg][52] = {QStringLiteral("ART") + QString::number(prg - 10), 0, 0};
        fonte.righe[prg][1] = {QStringLiteral("DES") + QString::number(prg - 10), 0, 0};
    }
    QStringList righe;
    for (int gruppo = 1; gruppo <= 6; ++gruppo)
        righe.append(unisci(QStringLiteral("999#|52####|251###")));
    EXPECT_EQ(righe,
              QStringList({"   1|ART1  |DES1  ", "   2|ART2  |DES2  ", "   3|ART3  |DES3  ",
                           "    |      |      ", "    |      |      ", "    |      |      "}));
    // Each row was entered once and in the order of Righe_Selezionate; the three blank merges
    // entered none.
    EXPECT_EQ(fonte.righeBlocco, QList<qint32>({11, 12, 13}));
    // The index ends on a marker and not on a row number, which is how later merges know that they
    // must print blanks.
    EXPECT_EQ(contesto.Indice_Riga_Blocco, kBloccoFinito);
}

// The block ends with the collected rows and not at a fixed size: merge 150 still prints " 150"
// and merge 151 prints four blanks.
TEST_F(FusioneRiga, ARowBlockListsEveryCollectedRowPastAHundred) {
    contesto.Tipo_Lavoro = QStringLiteral("3");
    contesto.Campo_999 = QStringLiteral("51");
    for (qint32 prg = 1; prg <= 150; ++prg) {
        contesto.Righe_Selezionate.append(prg);
        fonte.righe[prg][51] = {QString::number(prg), 1, 0};
    }
    contesto.PrRiga = 150;
    for (int gruppo = 1; gruppo <= 150; ++gruppo)
        ASSERT_EQ(unisci(QStringLiteral("999#")), QString::number(gruppo).rightJustified(4));
    EXPECT_EQ(unisci(QStringLiteral("999#")), QStringLiteral("    "));
}

// The underscores fill the width of the placeholder, eight for "162#####" and six for "174###", so
// ordinary and special variables look alike when input is off.
TEST_F(FusioneRiga, UntickedFreeVariablesPrintUnderscoresWithoutAsking) {
    contesto.Input_Var_Lib = false;
    EXPECT_EQ(unisci(QStringLiteral("Note: 162#####|174###")),
              QStringLiteral("Note: ________|______"));
    EXPECT_TRUE(variabili.richieste.isEmpty());
}

TEST_F(FusioneRiga, AFreeVariableAsksWithTheLineAsContext) {
    contesto.Input_Var_Lib = true;
    variabili.rispondi(QStringLiteral("CASSA 3"));
    // An empty answer is an answer too: 163 prints its five columns as underscores, and it is not
    // asked a second time.
    variabili.rispondi(QString());
    const QString desDoc = QStringLiteral("Articolo <A001 - VINO> ");
    EXPECT_EQ(unisci(QStringLiteral("Note: 162#######|163##"), desDoc),
              QStringLiteral("Note: CASSA 3   |_____"));
    ASSERT_EQ(variabili.richieste.size(), 2);
    const RichiestaVariabile& r = variabili.richieste[0];
    EXPECT_EQ(r.Campo_Scambio, 162);
    EXPECT_EQ(r.Lunghezza_Scambio, 10);
    EXPECT_EQ(r.Testo_Scambio, desDoc);
    // The context ends with the placeholder being asked for; the rest of the line, here "|163##",
    // is left out.
    EXPECT_EQ(r.Filtro_Lista, QStringLiteral("Note: 162#######"));
    // Position of the placeholder inside Filtro_Lista: "Note: " is six characters long.
    EXPECT_EQ(r.Modo_Scambio, 6);
    EXPECT_EQ(contesto.Valori_Variabili[2], QStringLiteral("CASSA 3"));
    // Only the last 60 characters of the line go with the request.
    const QString lunga = QString(70, u'x');
    variabili.rispondi(QStringLiteral("Y"));
    unisci(lunga + QStringLiteral("164#"));
    EXPECT_EQ(variabili.richieste.last().Filtro_Lista, QString(60, u'x') + QStringLiteral("164#"));
    // The position refers to the shortened text, so it is 60 although the code stood at 70 in the
    // line.
    EXPECT_EQ(variabili.richieste.last().Modo_Scambio, 60);
}

// The third argument of rispondi asks for no further question. The second merge has no queued
// answer left and must take the kept one, which a request count of 1 confirms.
TEST_F(FusioneRiga, AKeptAnswerIsReusedWhenTheUserAskedSo) {
    contesto.Input_Var_Lib = true;
    variabili.rispondi(QStringLiteral("UNO"), 0, true);
    EXPECT_EQ(unisci(QStringLiteral("162##")), QStringLiteral("UNO  "));
    EXPECT_EQ(unisci(QStringLiteral("162##")), QStringLiteral("UNO  "));
    EXPECT_EQ(variabili.richieste.size(), 1);
}

// Builds the fixed record of 95 characters: 24 for the powers, six each, 15 for the article, 50
// for the description and 6 for the copies. leftJustified pads but does not cut, so a longer text
// would shift the pieces after it.
QString recordSpeciale(const QString& valori, const QString& articolo, const QString& descrizione,
                       const QString& copie) {
    return valori.leftJustified(24) + articolo.leftJustified(15) + descrizione.leftJustified(50) +
           copie.rightJustified(6);
}

// A lens answer fills several fields at once. Code 174 comes first on the line and asks; 175, 176
// and 177 then take their pieces from the same record without a new request. Num_Campo_Input
// remembers 174 as the code that asked.
TEST_F(FusioneRiga, TheFirstSpecialCodeAsksOncePerDocument) {
    contesto.Input_Var_Lib = true;
    contesto.Stampa_Rtf = 0;
    const QString primo =
        recordSpeciale(QStringLiteral("+1.00 -0.50 +2.00 "), QStringLiteral("LENTE1"),
                       QStringLiteral("LENTE SFERICA"), QStringLiteral("3"));
    variabili.rispondi(primo);
    const QString riga = QStringLiteral("174###|175##########|176###|177###");
    EXPECT_EQ(unisci(riga), QStringLiteral("LENTE1|LENTE SFERICA|+1.00 |-0.50 "));
    EXPECT_EQ(variabili.richieste.size(), 1);
    EXPECT_EQ(contesto.Num_Campo_Input, 174);
    EXPECT_EQ(contesto.Copie_Scambio, 3);
    EXPECT_EQ(variabili.richieste[0].Valore_Scambio, QString(95, u' '));

    // The next document asks again, offering the last record.
    const QString secondo = recordSpeciale(QStringLiteral("+3.00"), QStringLiteral("LENTE2"),
                                           QStringLiteral("TORICA"), QStringLiteral("1"));
    variabili.rispondi(secondo);
    // Nothing is reset between the two merges, so meeting 174 again is enough to ask anew. The new
    // record replaces the old one whole: 177 is blank and does not keep "-0.50".
    EXPECT_EQ(unisci(riga), QStringLiteral("LENTE2|TORICA       |+3.00 |      "));
    ASSERT_EQ(variabili.richieste.size(), 2);
    EXPECT_EQ(variabili.richieste[1].Valore_Scambio, primo);
    EXPECT_EQ(contesto.Copie_Scambio, 1);
}

// An answer with mode -2 carries an article filter after its 95 characters. The filter is put
// behind the "@" of Sel_Su_Cod_Art, the document is marked for repetition, and the next request
// opens with mode -2. That mode serves one request, as the third is back to 0.
TEST_F(FusioneRiga, ANewArticleRequestReachesTheNextSpecialInput) {
    contesto.Input_Var_Lib = true;
    contesto.Stampa_Rtf = 0;
    const QString record = recordSpeciale(QStringLiteral("+1.00"), QStringLiteral("LENTE1"),
                                          QStringLiteral("SFERICA"), QStringLiteral("1"));
    contesto.Sel_Su_Cod_Art = QStringLiteral("@");
    variabili.rispondi(record + QStringLiteral("LEN"), -2);
    EXPECT_EQ(unisci(QStringLiteral("174###")), QStringLiteral("LENTE1"));
    EXPECT_EQ(contesto.Ripeti_Documento, 1);
    // Still free input, the article filter kept for the next input.
    EXPECT_EQ(contesto.Sel_Su_Cod_Art, QStringLiteral("@LEN"));
    variabili.rispondi(record);
    unisci(QStringLiteral("174###"));
    variabili.rispondi(record);
    unisci(QStringLiteral("174###"));
    ASSERT_EQ(variabili.richieste.size(), 3);
    EXPECT_EQ(variabili.richieste[0].Modo_Scambio, 0);
    EXPECT_EQ(variabili.richieste[0].Valore_Scambio, QString(95, u' ') + QStringLiteral("@"));
    // The repeated document opens on the article list, offering the values and the filter; the
    // one after it does not.
    EXPECT_EQ(variabili.richieste[1].Modo_Scambio, -2);
    EXPECT_EQ(variabili.richieste[1].Valore_Scambio, record + QStringLiteral("@LEN"));
    EXPECT_EQ(variabili.richieste[2].Modo_Scambio, 0);
}

TEST_F(FusioneRiga, ABlankSpecialAnswerPlacesNothing) {
    contesto.Input_Var_Lib = true;
    variabili.rispondi(QString(95, u' '));
    // Not even blanks are placed, so the brackets close up. An empty answer to an ordinary
    // variable such as 163 gives underscores instead.
    EXPECT_EQ(unisci(QStringLiteral("[174###]")), QStringLiteral("[]"));
}

// Mode -1 has two effects by kind of template. In text it sets Ripeti_Documento and input stays
// on; in RTF it clears Input_Var_Lib, so 164 prints underscores and the count of requests stays at
// 2.
TEST_F(FusioneRiga, TheEndButtonRepeatsATextDocumentAndStopsAskingInRtf) {
    contesto.Input_Var_Lib = true;
    variabili.rispondi(QStringLiteral("A"), -1);
    unisci(QStringLiteral("162#"));
    EXPECT_EQ(contesto.Ripeti_Documento, 1);
    EXPECT_TRUE(contesto.Input_Var_Lib);

    contesto.Stampa_Rtf = 1;
    contesto.Ripeti_Documento = 0;
    variabili.rispondi(QStringLiteral("B"), -1);
    unisci(QStringLiteral("163#"));
    EXPECT_EQ(contesto.Ripeti_Documento, 0);
    EXPECT_FALSE(contesto.Input_Var_Lib);
    EXPECT_EQ(unisci(QStringLiteral("164#")), QStringLiteral("____"));
    EXPECT_EQ(variabili.richieste.size(), 2);
}

// Article and description are trimmed at both ends, the powers are not: 176 keeps the leading
// blank of " +1.0 ". Each power is a slice of six characters, so 177 starts at offset 6 and 178 at
// offset 12.
TEST_F(FusioneRiga, SpecialInputRecordPieces) {
    const QString record =
        recordSpeciale(QStringLiteral(" +1.0 -0.50 +2.00  4.00 "), QStringLiteral("  LENTE1"),
                       QStringLiteral(" SFERICA "), QStringLiteral("12"));
    const struct {
        int codice;
        const char* valore;
    } casi[] = {
        {174, "LENTE1"}, {175, "SFERICA"}, {176, " +1.0 "}, {177, "-0.50 "}, {178, "+2.00 "}};
    for (const auto& c : casi) {
        QString valore;
        Input_Speciale_AM(c.codice, record, valore);
        EXPECT_EQ(valore, QString::fromLatin1(c.valore)) << c.codice;
    }
}

} // namespace
} // namespace StampeDocumenti
