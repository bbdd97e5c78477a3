/*
 * Follows a finished row of the parametric print to its device and checks the lines that arrive
 * there. Column codes and widths, two digits each, go through Prepara_Intestazione, which fills
 * the heading rows in stato.Intesta. Stampa_Riga then writes the body rows, lowers the free-line
 * count in stato.Cr and puts out a heading when the page is used up; Stampa_Totali adds the blocks
 * of totals and commissions. The tests share c, stato and stampa, so separator and selections are
 * set before the headings are built, and printed pages are read after the device is closed.
 */
#include "AmbienteMotoreRiga.h"

#include "core/DispositivoVideo.h"

using namespace StampeParametriche;

namespace {

class UscitaStampaTest : public AmbienteMotoreRiga {
protected:
    // Gives just the lines this call wrote, by noting how many were there before; an empty list
    // means the row was skipped. The parameter is a copy, so a literal can be passed where
    // Stampa_Riga gets a named string.
    QStringList stampaRiga(QString riga) {
        const qsizetype prima = scritte().size();
        Stampa_Riga(c, riga);
        return scritte().mid(prima);
    }
};

// On a workbook the cells also lose their padding: "A  |  B|C |" becomes three bare cells. A
// negative number keeps one space in front, so "   -5,00" ends as " -5,00".
TEST_F(UscitaStampaTest, IlSeparatoreSostituisceLeBarre) {
    const struct {
        qint16 dispositivo;
        QChar separatore;
        const char* riga;
        const char* scritta;
    } casi[] = {
        {Dispositivo::File, u'|', "A|B|C", "A|B|C"},
        {Dispositivo::File, u'\t', "A|B|C", "A\tB\tC"},
        {Dispositivo::Excel, u'\t', "A  |  B|C |", "A\tB\tC\t"},
        {Dispositivo::Excel, u'\t', "   -5,00|B|", " -5,00\tB\t"},
    };
    for (const auto& caso : casi) {
        // The device differs from case to case, so each case opens its own and closes it at the
        // end.
        apri(caso.dispositivo);
        stato.Separatore_Campo = caso.separatore;
        stato.Cr = 10;
        EXPECT_EQ(stampaRiga(caso.riga), QStringList{caso.scritta}) << caso.riga;
        EXPECT_EQ(stato.Cr, 9);
        chiudi_dispositivo(stampa);
    }
}

TEST_F(UscitaStampaTest, SullaCartellaLaRegolaNonSiScriveNeSiConta) {
    stato.Separatore_Campo = u'\t';
    // The rule is stored with tabs, the form the row takes once its bars are replaced.
    stato.Intesta[5] = QStringLiteral("---\t--\t");
    stato.Cr = 10;
    apri(Dispositivo::Excel);
    EXPECT_EQ(stampaRiga("---|--|"), QStringList{});
    EXPECT_EQ(stato.Cr, 10);
    chiudi_dispositivo(stampa);
    // Cr is still 10 here because the workbook did not count the rule; the text file writes it and
    // goes down to 9.
    apri(Dispositivo::File);
    EXPECT_EQ(stampaRiga("---|--|"), QStringList{"---\t--\t"});
    EXPECT_EQ(stato.Cr, 9);
}

// Column 01 is 4 wide and cuts the caption to "TOTA"; column 92 is 6 wide and right-aligns 3,00.
// Riga_Sep 0 puts a rule above and below the totals, 1 leaves out the one above. Printing clears
// the partial totals and the row values but leaves the general totals for the end of the print.
TEST_F(UscitaStampaTest, BloccoDiTotaliParziali) {
    articolo("ART1");
    definizione("0192", "0406");
    stato.Intesta[5] = QStringLiteral("----|------|");
    stato.Totali_Parziali[92] = decimale("3");
    stato.Totali_Generali[92] = decimale("8");
    const struct {
        qint16 rigaSep;
        QStringList righe;
    } casi[] = {
        {0, {"----|------|", "TOTA|  3,00|", "----|------|"}},
        {1, {"TOTA|  3,00|", "----|------|"}},
    };
    apri();
    for (const auto& caso : casi) {
        stato.Riga_Sep = caso.rigaSep;
        // Set again for each case, since the block before has cleared both arrays.
        stato.Totali_Parziali[92] = decimale("3");
        stato.Valori[84] = decimale("1");
        // A high count keeps a page heading from falling inside the block.
        stato.Cr = 100;
        const qsizetype prima = scritte().size();
        Stampa_Totali(c, 0);
        EXPECT_EQ(scritte().mid(prima), caso.righe);
        EXPECT_EQ(stato.Totali_Parziali, ValoriCodici{});
        EXPECT_EQ(stato.Valori, ValoriCodici{});
        EXPECT_EQ(stato.Totali_Generali[92], decimale("8"));
        EXPECT_FALSE(c.sel.Saldi_Da_Mov);
        EXPECT_EQ(stato.Totali_In_Corso, 0);
    }
}

TEST_F(UscitaStampaTest, RigheDelleProvvigioni) {
    articolo("ART1");
    definizione("01", "04");
    stato.Intesta[5] = QStringLiteral("----|");
    stato.Riga_Sep = 1;
    stato.Ricavo_Perc_Margine = 1;
    stato.Valori[93] = decimale("7"); // not a totals slot: the article's value stays
    // A reference, so the check after printing looks at the table in the state and not at a copy.
    TabellaProvvigioni& t = stato.Tabella_Provvigioni;
    // The first index picks rate, taxable amount or commission, the second the rate's place in the
    // table. Place 0 holds the sums: 1000 + 200 = 1200 and 50 + 20 = 70.
    t[1][1] = decimale("5");
    t[2][1] = decimale("1000");
    t[3][1] = decimale("50");
    t[1][2] = decimale("10");
    t[2][2] = decimale("200");
    t[3][2] = decimale("20");
    t[2][0] = decimale("1200");
    t[3][0] = decimale("70");
    apri();
    stato.Cr = 100;
    Stampa_Totali(c, 1);
    EXPECT_EQ(
        scritte(),
        (QStringList{"TOTA|", "----|",
                     "Provvigioni al     5% - Imponibile:       1000 - Provvigione:        50",
                     "Provvigioni al    10% - Imponibile:        200 - Provvigione:        20",
                     "TOTALE PROVVIGIONI  % - Imponibile:       1200 - Provvigione:        70"}));
    // The totals line and its rule take 2 from the count, the commission part takes 6.
    EXPECT_EQ(stato.Cr, 100 - 2 - 6);
    EXPECT_EQ(stato.Valori[93], decimale("7"));
    // The table stays for the next blocks.
    EXPECT_EQ(t[3][0], decimale("70"));

    // The table is still full, so it is the flag that decides whether the commission lines come
    // out.
    stato.Ricavo_Perc_Margine = 0;
    const qsizetype prima = scritte().size();
    Stampa_Totali(c, 1);
    EXPECT_EQ(scritte().mid(prima), (QStringList{"TOTA|", "----|"}));
}

// Numbers are written with a point and no zero before it, then filled with spaces on the left. A
// number too long for its width is kept whole: 123456789,5 takes 12 characters in a width of 10,
// the space for the sign included.
TEST(NumeroProvvigione, FormaSempliceAllineataADestra) {
    const struct {
        const char* valore;
        int larghezza;
        const char* testo;
    } casi[] = {
        {"0,5", 5, "   .5"},
        {"12,5", 10, "      12.5"},
        {"-3", 5, "   -3"},
        {"123456789,5", 10, " 123456789.5"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(numeroProvvigione(decimale(caso.valore), caso.larghezza), caso.testo);
}

// Code 30 turns the price-list flag on, the width of 35 goes to Lun_Sconti and that of 36 to
// Lun_Ricarico. In the last case 35 comes twice, with 4 and 6, and the result is 6: the widths are
// not added up.
TEST(VerificaXListini, LarghezzeDegliScontiEDelRicarico) {
    // One state serves all the cases, so the second also proves that values left by the first go
    // back to 0.
    StatoFrmZqQXSTAR s;
    const struct {
        const char* codici;
        const char* larghezze;
        qint16 listini, sconti, ricarico;
    } casi[] = {
        {"013035", "051206", 1, 6, 0},
        {"0136", "0507", 0, 0, 7},
        {"35303536", "04100608", 1, 6, 8},
    };
    for (const auto& caso : casi) {
        Verifica_x_Listini(s, caso.codici, caso.larghezze);
        EXPECT_EQ(s.Con_Listini, caso.listini) << caso.codici;
        EXPECT_EQ(s.Lun_Sconti, caso.sconti) << caso.codici;
        EXPECT_EQ(s.Lun_Ricarico, caso.ricarico) << caso.codici;
    }
}

// Each call appends one cell to the four rows 5 to 8: rule, first caption, second caption, rule.
// Captions are filled with spaces up to the width.
TEST(PreparaIntesta, UnaCellaDiNcaCaratteri) {
    StatoFrmZqQXSTAR s;
    QString uno = QStringLiteral("Giacen");
    QString due;
    Prepara_Intesta(s, uno, due, 8);
    EXPECT_EQ(s.Intesta[5], "--------|");
    EXPECT_EQ(s.Intesta[6], "Giacen  |");
    EXPECT_EQ(s.Intesta[7], "        |");
    EXPECT_EQ(s.Intesta[8], "--------|");
    // A bar in the first caption cuts the cell in all rows.
    s.Separatore_Campo = u';';
    // The bar stands at the third character, so width 5 splits into 2 + 1 + 2. The second caption
    // gives up its own third character, the z, to the separator. The earlier cell keeps its bar,
    // because the separator is applied as each cell is added.
    uno = QStringLiteral("Ab|Cd");
    due = QStringLiteral("Xyzwv");
    Prepara_Intesta(s, uno, due, 5);
    EXPECT_EQ(s.Intesta[5], "--------|--;--;");
    EXPECT_EQ(s.Intesta[6], "Giacen  |Ab;Cd;");
    EXPECT_EQ(s.Intesta[7], "        |Xy;wv;");
}

// A value in 92 or 60 marks the article as moved, while 42, 70 and 94 do not count. Code 41 counts
// when Con_Val_Contratto is set.
TEST(VerificaArtMovimentato, CodiciGuardati) {
    const struct {
        int codice;
        qint16 contratto;
        qint16 movimentato;
    } casi[] = {
        {42, 0, 0}, {70, 0, 0}, {94, 0, 0}, {92, 0, 1}, {60, 0, 1}, {41, 0, 0}, {41, 1, 1},
    };
    for (const auto& caso : casi) {
        // A new state for each case leaves exactly one slot filled.
        StatoFrmZqQXSTAR s;
        s.Con_Val_Contratto = caso.contratto;
        s.Valori[caso.codice] = Decimale::intero(1);
        EXPECT_EQ(Verifica_Art_Movimentato(s), caso.movimentato) << caso.codice;
    }
}

// An entry needs a quantity above zero and an article with a supplier: 0 and -2 add nothing, nor
// does ART2 with 6. The entry is fixed-width text, 6 + 25 + 10 characters.
TEST_F(UscitaStampaTest, ResiduoOrdineDelFornitoreAbituale) {
    articolo("ART1", "Cod_Fornitore = '000045'");
    articolo("ART2");
    Aggiungi_Residuo_Ordine(c, "ART1", "0");
    Aggiungi_Residuo_Ordine(c, "ART1", "-2");
    Aggiungi_Residuo_Ordine(c, "ART2", "6");
    EXPECT_EQ(c.List_Tabacom, QStringList{});
    Aggiungi_Residuo_Ordine(c, "ART1", "6");
    EXPECT_EQ(c.List_Tabacom,
              QStringList{QStringLiteral("000045") + pad("ART1", 25) + pad("6", 10)});
}

class IntestazioneTest : public AmbienteMotoreRiga {
protected:
    // The base set-up comes first because the insert needs its databases. The spaces around the
    // company name let the heading tests show that it is trimmed.
    void SetUp() override {
        AmbienteMotoreRiga::SetUp();
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000001', "
                 "' CANTINA DEMO ')");
    }
};

// Codes 41 and 42 open three columns, the first of the given width and two margins one character
// narrower: 10 gives 10, 9 and 9. Codes 35 and 36 add no column of their own.
TEST_F(IntestazioneTest, ColonneEdElementiDellIntestazione) {
    const struct {
        const char* codici;
        const char* larghezze;
        const char* regole;
    } casi[] = {
        {"0135", "1206", "------------|"},
        {"41", "10", "----------|---------|---------|"},
        {"423536", "060405", "------|-----|-----|"},
    };
    for (const auto& caso : casi) {
        definizione(caso.codici, caso.larghezze);
        Prepara_Intestazione(c);
        EXPECT_EQ(stato.Intesta[5], caso.regole) << caso.codici;
        // The rows of equal signs are as long as the rule, bars included: 13 for a single column
        // of 12.
        EXPECT_EQ(stato.Intesta[1], QString(stato.Intesta[5].size(), u'='));
        EXPECT_EQ(stato.Intesta[3], stato.Intesta[1]);
    }
    EXPECT_EQ(stato.Intesta[6], "C.Vend|Margi|Margi|");
}

// With balances taken from movements, row 4 shows the period; otherwise it shows the year,
// followed by the active selections. It is not cut to the column width, here 21.
TEST_F(IntestazioneTest, ElementoQuattroEPeriodo) {
    definizione("01", "20");
    c.sel.Saldi_Da_Mov = true;
    c.sel.TData = QStringLiteral("01/01/2024");
    c.sel.TDataF = QStringLiteral("31/03/2024");
    Prepara_Intestazione(c);
    EXPECT_EQ(stato.Intesta[4], "Dep.:001 Dal: 01/01/2024 al: 31/03/2024");
    c.sel.Saldi_Da_Mov = false;
    c.sel.St_solo_Art_Con_Formato = true;
    c.sel.Solo_Cli_For = true;
    c.sel.Tp_CF = QStringLiteral("C");
    c.sel.Codice_CF = QStringLiteral("000012");
    c.sel.Ra_Soc = QStringLiteral(" ROSSI ");
    Prepara_Intestazione(c);
    EXPECT_EQ(stato.Intesta[4],
              "Dep.:001 Es.: 2024 - Solo Art. con Formato - Clienti :000012 - ROSSI");
}

TEST_F(IntestazioneTest, PagineSulFileConNumeroERegolaSottoLeDidascalie) {
    // Widths 40 and 30 with their two bars make 72 places: 54 for the title and 18 for the page
    // number, which stays 0000 until a page is printed.
    definizione("0102", "4030");
    stampa.parametri.Righe_Pagina = 14;
    stampa.parametri.Margine_Superiore = 1;
    stampa.parametri.Margine_Inferiore = 1;
    Prepara_Intestazione(c);
    EXPECT_EQ(stato.Intesta[2], pad("=== STAMPA PARAMETRICA ARTICOLI - Società: CANTINA DEMO", 54) +
                                    "Foglio n. 0000 ===");
    apri();
    const QString riga = QStringLiteral("X");
    for (int i = 0; i < 5; ++i) {
        QString r = riga;
        Stampa_Riga(c, r);
    }
    // Page 14 - 7 heading lines - 1 - 1 - 4 leaves one body line.
    const QStringList righe = scritte();
    // A page has 10 lines: one of top margin, seven of heading, the rule under the captions and
    // one body row.
    const QStringList pagina1 = righe.mid(0, 10);
    EXPECT_EQ(pagina1[0], "");
    EXPECT_EQ(pagina1[2].right(18), "Foglio n. 0001 ===");
    EXPECT_EQ(pagina1[8], stato.Intesta[5]);
    EXPECT_EQ(pagina1[9], "X");
    EXPECT_EQ(righe[10 * 2 + 2].right(18), "Foglio n. 0003 ===");
    EXPECT_EQ(righe.size(), 50);
    // The count is at 0 and no sixth heading has been written: a heading waits for the next row.
    EXPECT_EQ(stato.Cr, 0);
}

TEST_F(IntestazioneTest, RegolaSottoLeDidascalieSoloInPrimaPaginaConRigaSep) {
    definizione("01", "30");
    stampa.parametri.Righe_Pagina = 12;
    stato.Riga_Sep = 1;
    Prepara_Intestazione(c);
    apri();
    for (int i = 0; i < 3; ++i) {
        QString r = QStringLiteral("X");
        Stampa_Riga(c, r);
    }
    // 12 - 7 - 4 leaves one line a page: 8 + 1, then 7 + 1 twice.
    const QStringList righe = scritte();
    EXPECT_EQ(righe.mid(7, 2), (QStringList{stato.Intesta[5], "X"}));
    EXPECT_EQ(righe.mid(9 + 6, 2), (QStringList{stato.Intesta[7], "X"}));
    EXPECT_EQ(righe.size(), 9 + 8 + 8);
}

// The rule is 11 characters long, too short for the 18 of the page number, so the title stays
// whole and unnumbered.
TEST_F(IntestazioneTest, IntestazioneStrettaTieneIlTitolo) {
    definizione("01", "10");
    Prepara_Intestazione(c);
    EXPECT_EQ(stato.Intesta[2], "=== STAMPA PARAMETRICA ARTICOLI - Società: CANTINA DEMO");
    apri();
    // 11 - 7 - 4 leaves no body line, and each of the two rows still gets its page.
    stampa.parametri.Righe_Pagina = 11;
    for (int i = 0; i < 2; ++i) {
        QString r = QStringLiteral("X");
        Stampa_Riga(c, r);
    }
    EXPECT_EQ(stato.Intesta[2], "=== STAMPA PARAMETRICA ARTICOLI - Società: CANTINA DEMO");
    EXPECT_EQ(stato.npag, 2);
}

TEST_F(IntestazioneTest, SullaStampanteNuovaPaginaDallaSecondaIntestazione) {
    definizione("01", "30");
    // The printer takes its page length from Righe_Verticale: 12 - 7 - 4 leaves one body line.
    stampa.parametri.Righe_Verticale = 12;
    Prepara_Intestazione(c);
    stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    QString didascalia;
    Scelta_Stampante(stampa, didascalia);
    ASSERT_EQ(Init_Dispositivo(stampa, 30), 0);
    for (int i = 0; i < 2; ++i) {
        QString r = QStringLiteral("X");
        Stampa_Riga(c, r);
    }
    // The job is closed before its pages are read. Two pages and not three show that the first
    // heading asks for no page break.
    ASSERT_TRUE(chiudi_dispositivo(stampa));
    const QList<QList<StampanteRegistrata::Riga>> pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    EXPECT_EQ(pagine[0].last().testo, "");
    EXPECT_EQ(pagine[0][pagine[0].size() - 2].testo, "X");
    EXPECT_EQ(pagine[1][1].testo.right(18), "Foglio n. 0002 ===");
}

TEST_F(IntestazioneTest, SullaCartellaUnaSolaIntestazioneSenzaRegole) {
    definizione("0103", "0602");
    stampa.parametri.Righe_Pagina = 10;
    // Set before the headings are built, because their cells are joined with this separator.
    stato.Separatore_Campo = u'\t';
    Prepara_Intestazione(c);
    apri(Dispositivo::Excel);
    for (int i = 0; i < 12; ++i) {
        QString r = QStringLiteral("X     |PZ|");
        Stampa_Riga(c, r);
    }
    // The heading on a workbook is row 4 and the two caption rows. It comes once, although 12 body
    // rows go past the page length of 10.
    QStringList attese = {"Dep.:001 Es.: 2024", "Cod.Ar\tUM\t", "\t\t"};
    for (int i = 0; i < 12; ++i)
        attese << "X\tPZ\t";
    EXPECT_EQ(scritte(), attese);
}

} // namespace

namespace {

// The free lines are the page less 7, both margins and 4: 66 - 7 - 2 - 2 - 4 = 51. A page too
// short gives a negative count, which is not raised to 0.
TEST_F(IntestazioneTest, RigheDelCorpoLasciateDallIntestazione) {
    definizione("0102", "4030");
    Prepara_Intestazione(c);
    apri();
    const struct {
        qint16 pagina, superiore, inferiore, cr;
    } casi[] = {{66, 2, 2, 51}, {66, 0, 0, 55}, {10, 2, 2, -5}};
    for (const auto& caso : casi) {
        stampa.parametri.Righe_Pagina = caso.pagina;
        stampa.parametri.Margine_Superiore = caso.superiore;
        stampa.parametri.Margine_Inferiore = caso.inferiore;
        Stampa_Intestazione(c, stato.Intesta);
        EXPECT_EQ(stato.Cr, caso.cr) << caso.pagina << " " << caso.superiore;
    }
}

} // namespace

namespace {

TEST_F(UscitaStampaTest, UnaRigaNonScrittaSiSegnalaELaStampaProsegue) {
    stampa.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    QString didascalia;
    Scelta_Stampante(stampa, didascalia);
    ASSERT_EQ(Init_Dispositivo(stampa, 30), 0);
    // Room on the page means no heading is printed, so the failure falls on the row itself.
    stato.Cr = 10;
    // Armed after the device is open; it is spent on the first row, and the second prints
    // normally.
    stampante->fallisciStampa({482, QStringLiteral("Errore della stampante")});
    QString prima = QStringLiteral("A|B");
    Stampa_Riga(c, prima);
    QString dopo = QStringLiteral("C|D");
    Stampa_Riga(c, dopo);
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Si è verificato un errore nella Sub Stampa_Riga. L'elaboraz.ne "
                          "riprende dal campo successivo:\n\r482-Errore della stampante"});
    chiudi_dispositivo(stampa);
    // Checked first because last() needs a list that is not empty.
    ASSERT_FALSE(stampante->righe().isEmpty());
    EXPECT_EQ(stampante->righe().last().testo, "C|D");
}

} // namespace

namespace {

TEST_F(IntestazioneTest, SulVisoreLeIntestazioniSeguonoIlCorpoSenzaSalto) {
    definizione("01", "30");
    stampa.parametri.Righe_Pagina = 12;
    // An empty handler keeps the viewer from being shown.
    stampa.mostraVideo = [](const QString&) {
    };
    Prepara_Intestazione(c);
    apri(Dispositivo::Video);
    for (int i = 0; i < 2; ++i) {
        QString r = QStringLiteral("X");
        Stampa_Riga(c, r);
    }
    // The device is still open, so its buffer must reach the disk before the reader opens the same
    // file.
    stampa.dispositivo.file->flush();
    LettoreVideo video(stampa.dispositivo.Path_File_Dispositivo);
    ASSERT_TRUE(video.apri());
    QStringList righe;
    for (const QString& r : video.pagina(1))
        righe << r.trimmed();
    // 12 - 7 - 4 leaves one body line a page.
    const QString uguali(31, u'=');
    const QStringList testa = {stato.Intesta[5], stato.Intesta[6].trimmed(), "|", stato.Intesta[5],
                               "X"};
    // Of the 31 places the page number takes 18, which cuts the title to 13. Both headings are
    // found on page 1 of the viewer, since no page break is written between them.
    QStringList attese = {uguali, "=== STAMPA PAFoglio n. 0001 ===", uguali, "Dep.:001 Es.: 2024"};
    attese << testa << uguali << "=== STAMPA PAFoglio n. 0002 ===" << uguali << "Dep.:001 Es.: 2024"
           << testa;
    EXPECT_EQ(righe, attese);
}

} // namespace

namespace {

TEST_F(IntestazioneTest, DidascalieCheDipendonoDaiDatiEDalleSelezioni) {
    // Names one free field and leaves the others empty; for those the heading falls back on its
    // own "Campo libero" text.
    c.didascaliaCampoLibero = [](const QString& campo) {
        return campo == u"des_campo_libero5" ? QStringLiteral("Lotto interno") : QString();
    };
    const struct {
        const char* codici;
        const char* larghezze;
        qint16 base;
        bool dettaglio;
        const char* catVino;
        const char* riga6;
        const char* riga7;
    } casi[] = {
        {"4337", "1414", 0, false, "", "Lotto interno |Campo libero 1|",
         "Campo 5       |Campo 1       |"},
        {"24", "10", 0, false, "", "Categoria |", "Vino/Orig.|"},
        {"24", "10", 0, false, "V1", "Categoria |", "Prod.Vino |"},
        {"92", "09", 0, false, "", "ESISTENZA|", "         |"},
        {"92", "09", 0, true, "", "Quantità |", "         |"},
        {"42", "09", kCostoStandard, false, "", "C.Venduto|Margine |Margine |",
         "Standard |Euro    |  %     |"},
        {"42", "09", kCostoUltimoAcquisto, false, "", "C.Venduto|Margine |Margine |",
         "Ult.C.A  |Euro    |  %     |"},
    };
    for (const auto& caso : casi) {
        definizione(caso.codici, caso.larghezze);
        // All three settings are given in every case, so none carries over from the case before.
        stato.Base_Costo_Venduto = caso.base;
        c.sel.Stampa_Mov_Mag = caso.dettaglio;
        c.sel.Cat_Vino = caso.catVino;
        Prepara_Intestazione(c);
        EXPECT_EQ(stato.Intesta[6], caso.riga6) << caso.codici;
        EXPECT_EQ(stato.Intesta[7], caso.riga7) << caso.codici;
    }
    EXPECT_EQ(stato.Des_Costo_Venduto, "Costo di Acquisto");
}

} // namespace
