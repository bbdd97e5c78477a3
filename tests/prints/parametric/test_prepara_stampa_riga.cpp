/*
 * Checks the builder of a single print line, from the values it picks for each column to the
 * totals it leaves behind. A test sets selections in c.sel and run state in stato, loads an
 * article and its stock row, gives the print as pairs of two-digit field codes and widths, and
 * calls costruisci, which returns the lines just built. Each code is worked in the order of the
 * definition, so an error or a refusal at one column can affect what follows. The totals persist
 * from one line to the next in stato, and the loops that check them clear them first.
 */
#include "AmbienteMotoreRiga.h"

using namespace StampeParametriche;

namespace {

class PreparaStampaRigaTest : public AmbienteMotoreRiga {
protected:
    // A totals line of the current totals, with no page heading.
    QStringList totali() {
        stato.Totali_In_Corso = 1;
        const bool saldi = c.sel.Saldi_Da_Mov;
        // With balances on, the columns take their values from stato.Valori, where the tests put
        // them, and not from the stock row. The selection is put back afterwards so that later
        // lines are built as the test asked.
        c.sel.Saldi_Da_Mov = true;
        const QStringList r = costruisci();
        c.sel.Saldi_Da_Mov = saldi;
        stato.Totali_In_Corso = 0;
        return r;
    }
};

TEST_F(PreparaStampaRigaTest, CorniceDellaRigaEDellaRigaDiTotale) {
    articolo("ART1");
    // Codes and widths go in pairs: 0001 with 0306 is the line number in 3 characters and the
    // article code in 6. The totals line writes TOTALI in the article column and blanks in the
    // other text columns. Codes 35 and 36 leave no cell here, where no price list has been set.
    const struct {
        const char* codici;
        const char* larghezze;
        const char* riga;
        const char* totale;
    } casi[] = {
        {"0001", "0306", "  1|ART1  |", "   |TOTALI|"},
        {"010203", "060402", "ART1  |Arti|PZ|", "TOTALI|    |  |"},
        {"013536", "060507", "ART1  |", "TOTALI|"},
        {"0136", "0607", "ART1  |", "TOTALI|"},
    };
    for (const auto& caso : casi) {
        definizione(caso.codici, caso.larghezze);
        Verifica_x_Listini(stato, stato.Campi_Stampa, stato.Lunghezze_Stampa);
        // The article line and the totals line each advance this counter, so it starts at 0,
        // prints as "  1" on the article line and ends at 2.
        stato.PMovMag = 0;
        EXPECT_EQ(costruisci(), QStringList{caso.riga}) << caso.codici;
        EXPECT_EQ(totali(), QStringList{caso.totale}) << caso.codici;
        EXPECT_EQ(stato.PMovMag, 2);
    }
}

TEST_F(PreparaStampaRigaTest, LaRigaDiTotaleNonAccumula) {
    articolo("ART1");
    definizione("019274", "060808");
    // Codes 92 and 74 are given values by hand. The totals line prints them but must not add them
    // to either set of totals, or the figures would count themselves again.
    stato.Valori[92] = decimale("5");
    stato.Valori[74] = decimale("3");
    EXPECT_EQ(totali(), QStringList{"TOTALI|    5,00|    3,00|"});
    EXPECT_EQ(stato.Totali_Generali, ValoriCodici{});
    EXPECT_EQ(stato.Totali_Parziali, ValoriCodici{});
}

TEST_F(PreparaStampaRigaTest, QuantitaInLitri) {
    // The stock is multiplied by the size in des_campo_libero4, written with a comma or a point:
    // 12 pieces of 0,75 give 9. The total keeps full precision, 0.5 x 0,75 = 0,375, although the
    // line shows 0,38. Without a size the quantity stays as it is, and the value in code 85 is not
    // converted in any case.
    const struct {
        const char* formato; // "" Null
        const char* esistenza;
        const char* riga;
        const char* totale92;
    } casi[] = {
        {"0,75", "12", "A|    9,00|  100,00|", "9"},
        {"0,75", "0.5", "A|    0,38|  100,00|", "0,375"},
        {"", "12", "A|   12,00|  100,00|", "12"},
        {"1.5", "2", "A|    3,00|  100,00|", "3"},
    };
    // A width of 1 cuts the codes A1 to A4 to "A", which lets every expected line begin alike.
    definizione("019285", "010808");
    c.sel.St_Qta_x_Pezzatura = true;
    int n = 0;
    for (const auto& caso : casi) {
        const QString codice = QStringLiteral("A%1").arg(++n);
        articolo(codice, caso.formato[0]
                             ? QStringLiteral("des_campo_libero4 = '%1'").arg(caso.formato)
                             : QString());
        conart(codice,
               QStringLiteral("qta_esistenza = %1, val_scar_cli = 100").arg(caso.esistenza));
        // Cleared for each case so that the totals checked below come from one line alone.
        stato.Totali_Generali.azzera();
        EXPECT_EQ(costruisci(), QStringList{caso.riga}) << caso.formato;
        EXPECT_EQ(stato.Totali_Generali[92].testo(), caso.totale92) << caso.formato;
        EXPECT_EQ(stato.Totali_Generali[85].testo(), "100");
    }
}

TEST_F(PreparaStampaRigaTest, ColonneDelMargineDopoContrattoECostoDelVenduto) {
    articolo("ART1");
    stato.Valori[41] = Decimale{};
    stato.Valori[85] = decimale("100");
    c.sel.Saldi_Da_Mov = true;
    // Code 41 brings two further columns, the margin and its percentage, each one character
    // narrower than the width given. A contract value of 0 leaves the percentage at 0,00 and
    // avoids a division by zero.
    definizione("41", "10");
    EXPECT_EQ(costruisci(), QStringList{"      0,00|   100,00|     0,00|"});
    // The margin is 100 - 80 = 20, and its percentage is taken on the contract value: 20 / 80 =
    // 25.
    stato.Valori[41] = decimale("80");
    EXPECT_EQ(costruisci(), QStringList{"     80,00|    20,00|    25,00|"});

    // Without balances: the sales value of the stock row against the cost of goods sold.
    c.sel.Saldi_Da_Mov = false;
    stato.Base_Costo_Venduto = kCostoStandard;
    articolo("ART2", "val_costo_std = 4");
    // The cost of goods sold is 10 pieces at the standard cost of 4, so 40. With no sales value
    // the margin is -40 and the percentage stays at 0,00.
    conart("ART2", "qta_scar_cli = 10, val_scar_cli = 0");
    definizione("42", "10");
    EXPECT_EQ(costruisci(), QStringList{"     40,00|   -40,00|     0,00|"});
    a.esegui("UPDATE MG_CONART SET val_scar_cli = 50 WHERE Cod_Art = 'ART2'");
    // The row held in c.righe is a copy read earlier, so it is read again after the update. For
    // code 42 the percentage is taken on the sales value, not on the cost: 10 / 50 = 20.
    c.righe.conart = riga("MG_CONART", "Cod_Art", "ART2");
    EXPECT_EQ(costruisci(), QStringList{"     40,00|    10,00|    20,00|"});
}

TEST_F(PreparaStampaRigaTest, TabellaProvvigioniOltreVentiPercentuali) {
    stato.Ricavo_Perc_Margine = 1;
    stato.Listini_Stampa[0] = QStringLiteral("001");
    definizione("3036", "0608");
    Verifica_x_Listini(stato, stato.Campi_Stampa, stato.Lunghezze_Stampa);
    c.sel.Saldi_Da_Mov = true;
    stato.Valori[85] = decimale("100");
    // Twenty-one different percentages for a table whose columns 1 to 20 take one percentage each.
    // The last finds no free column and is added to column 20.
    for (int p = 1; p <= 21; ++p) {
        articolo(QStringLiteral("P%1").arg(p), QStringLiteral("prc_ricar_ven = %1").arg(p));
        costruisci();
    }
    // Row 1 holds the percentage, row 2 the base and row 3 the commission, with the grand totals
    // in column 0. Column 20 keeps 20 as its percentage even after the 21% line has been added to
    // it.
    const TabellaProvvigioni& t = stato.Tabella_Provvigioni;
    EXPECT_EQ(t[1][1], decimale("1"));
    EXPECT_EQ(t[3][1], decimale("1"));
    EXPECT_EQ(t[1][20], decimale("20"));
    EXPECT_EQ(t[3][20], decimale("41"));  // 20 + 21
    EXPECT_EQ(t[2][20], decimale("200")); // two bases of 100
    EXPECT_EQ(t[2][0], decimale("2100"));
    EXPECT_EQ(t[3][0], decimale("231")); // 1 + 2 + ... + 21
}

TEST_F(PreparaStampaRigaTest, RegolaDellaRigaVuotaNelDettaglio) {
    articolo("ART1");
    c.sel.Stampa_Mov_Mag = true;
    c.sel.Saldi_Da_Mov = true;
    definizione("018485", "040808");
    // A detail line is dropped when both quantity and value are zero, unless Anche_val_0 asks for
    // it. A negative value counts as something to print.
    const struct {
        const char* quantita;
        const char* valore;
        bool ancheZero;
        bool stampata;
    } casi[] = {
        {"0,5", "0", false, true},
        {"0", "0", false, false},
        {"0", "0", true, true},
        {"0", "-3", false, true},
    };
    for (const auto& caso : casi) {
        stato.Valori[84] = decimale(caso.quantita);
        stato.Valori[85] = decimale(caso.valore);
        c.sel.Anche_val_0 = caso.ancheZero;
        stato.Totali_Generali.azzera();
        EXPECT_EQ(costruisci().size() == 1, caso.stampata) << caso.quantita << caso.ancheZero;
        // Printed or not, the line's values are in the totals.
        EXPECT_EQ(stato.Totali_Generali[84], decimale(caso.quantita));
    }
}

TEST_F(PreparaStampaRigaTest, ObsolescenzaSceltaDallEsistenza) {
    stato.Lav_Scelta = 8;
    definizione("017492", "040808");
    // "<5" and "=5" compare the stock as a number, so 5.000 equals 5. The form "d31122020" accepts
    // a last sale up to and including that day, and needs stock on hand and an article not yet
    // marked obsolete. An empty criterion chooses nothing.
    const struct {
        const char* criterio;
        const char* esistenza;
        const char* vendita; // dat_upv_vendit, "" Null
        const char* obsoleto;
        bool stampata;
    } casi[] = {
        {"<5", "5", "", "", false},
        {"<5", "4", "", "", true},
        {"=5", "5.000", "", "", true},
        {"", "4", "", "", false},
        {"d31122020", "2", "2020-12-31", "", true},
        {"d31122020", "2", "2020-12-31", "2019-01-01", false},
        {"d31122020", "0", "2020-12-31", "", false},
        {"d31122020", "2", "2021-01-01", "", false},
    };
    int n = 0;
    for (const auto& caso : casi) {
        const QString codice = QStringLiteral("B%1").arg(++n);
        articolo(codice, caso.obsoleto[0] ? QStringLiteral("dat_obsoleto = '%1'").arg(caso.obsoleto)
                                          : QString());
        conart(codice,
               QStringLiteral("qta_giaciniz = 7, qta_esistenza = %1").arg(caso.esistenza) +
                   (caso.vendita[0] ? QStringLiteral(", dat_upv_vendit = '%1'").arg(caso.vendita)
                                    : QString()));
        c.sel.Criterio_Obsolescenza = caso.criterio;
        stato.Totali_Generali.azzera();
        EXPECT_EQ(costruisci().size() == 1, caso.stampata)
            << caso.criterio << " " << codice.toStdString();
        const QVariant data =
            riga("MG_ARTBASE", "Cod_Art", codice).value(QStringLiteral("dat_obsoleto"));
        // An article that is chosen gets its obsolescence date written by the line builder itself;
        // one that is refused keeps the date it had, or none.
        if (caso.stampata) {
            EXPECT_EQ(Db::data(data), QDate(2024, 12, 31)) << codice.toStdString();
            EXPECT_EQ(stato.Totali_Generali[74], decimale("7"));
        } else {
            EXPECT_EQ(Db::data(data), caso.obsoleto[0] ? QDate(2019, 1, 1) : QDate())
                << codice.toStdString();
            // Code 74 came before 92: a dropped article adds nothing.
            EXPECT_EQ(stato.Totali_Generali, ValoriCodici{}) << codice.toStdString();
        }
    }
}

TEST_F(PreparaStampaRigaTest, ObsolescenzaConConferma) {
    stato.Lav_Scelta = 8;
    c.sel.St_a_Scelta = true;
    c.sel.Criterio_Obsolescenza = QStringLiteral("<5");
    definizione("0192", "0408");
    articolo("ART1");
    conart("ART1", "qta_esistenza = 1");
    // The order of the cases matters: Si writes dat_obsoleto, and the two cases before it check
    // that the date is still empty. Annulla differs from No by handing 99 back to the caller.
    const struct {
        Dialoghi::Risposta risposta;
        qint16 segnalato;
        bool stampata;
    } casi[] = {
        {Dialoghi::Risposta::No, 0, false},
        {Dialoghi::Risposta::Annulla, 99, false},
        {Dialoghi::Risposta::Si, 0, true},
    };
    for (const auto& caso : casi) {
        a.dialoghi.rispondi(caso.risposta);
        qint16 segnalato = 0;
        EXPECT_EQ(costruisci(0, "2024", &segnalato).size() == 1, caso.stampata);
        EXPECT_EQ(segnalato, caso.segnalato);
        const QVariant data = riga("MG_ARTBASE", "Cod_Art", "ART1").value("dat_obsoleto");
        EXPECT_EQ(Db::data(data).isValid(), caso.stampata);
    }
    EXPECT_EQ(a.dialoghi.testi().last(),
              "L'articolo <ART1> - Articolo ART1> soddisfa le selezioni impostate.  Vuoi "
              "trattarlo ?");
    // The totals line asks nothing.
    const qsizetype domande = a.dialoghi.testi().size();
    // Just the accepted line reached the totals, so the value is 1. The label is cut to TOTA by
    // the column width of 4.
    stato.Valori[92] = stato.Totali_Generali[92];
    EXPECT_EQ(totali(), QStringList{"TOTA|    1,00|"});
    EXPECT_EQ(a.dialoghi.testi().size(), domande);
}

// A last sale that cannot be read, tried twice, chooses nothing: both failures shown, nothing
// asked, nothing written.
TEST_F(PreparaStampaRigaTest, ObsolescenzaSenzaUltimaVenditaLeggibile) {
    stato.Lav_Scelta = 8;
    c.sel.St_a_Scelta = true;
    c.sel.Criterio_Obsolescenza = QStringLiteral("d31122020");
    definizione("0192", "0408");
    articolo("ART1");
    conart("ART1", "qta_esistenza = 2, dat_upv_vendit = '2020-12-31'");
    // The table goes after the stock row has been loaded into memory, so the stock of 2 is still
    // known and the read of the last sale is what fails. With that read working, the row would
    // meet the criterion.
    a.esegui("DROP TABLE MG_CONART");
    EXPECT_TRUE(costruisci().isEmpty());
    const QStringList testi = a.dialoghi.testi();
    ASSERT_EQ(testi.size(), 2) << testi.join("|").toStdString();
    for (const QString& t : testi)
        EXPECT_TRUE(t.startsWith("Si è verificato il seguente errore nella Sub Leggi_MG_CONART"))
            << t.toStdString();
    EXPECT_FALSE(Db::data(riga("MG_ARTBASE", "Cod_Art", "ART1").value("dat_obsoleto")).isValid());
}

TEST_F(PreparaStampaRigaTest, UnErroreSulCampoNonFermaLaRiga) {
    stato.Lav_Scelta = 8;
    c.sel.Criterio_Obsolescenza = QStringLiteral("<5");
    definizione("0192", "0408");
    articolo("ART1");
    conart("ART1", "qta_esistenza = 1");
    // Blocks the write of the obsolescence date. The error is shown with the code of the field,
    // 92, yet the stock of 1,00 is printed and the line is kept.
    a.esegui("CREATE TRIGGER rifiuta_obsoleto BEFORE UPDATE ON MG_ARTBASE "
             "BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
    EXPECT_EQ(costruisci(), QStringList{"ART1|    1,00|"});
    ASSERT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_TRUE(a.dialoghi.testi().last().startsWith(
        "Si è verificato un errore sul campo 92 della Sub Prepara_Stampa_Riga.L'elaboraz.ne "
        "riprende dal campo successivo:\n\r"))
        << a.dialoghi.testi().last().toStdString();
}

// A margin % beyond the print's numbers is an overflow on the field: reported with the field's
// code, its column left empty, and the line goes on with the next field and is printed.
TEST_F(PreparaStampaRigaTest, MarginePercentualeFuoriMisuraSegnalatoSulCampo) {
    articolo("ART1");
    c.sel.Saldi_Da_Mov = true;
    // The percentage divides by the contract value for code 41 and by the sales value for code 42.
    // Either way the huge margin over 0,01, times 100, gives about 5 followed by 22 zeros, which
    // does not fit. The margin itself still prints, the percentage cell shows 0,00, and article
    // code 01 follows.
    const struct {
        const char* codici;
        const char* contratto; // S(41)
        const char* venduto;   // S(42)
        const char* ricavo;    // S(85)
        const char* riga;
    } casi[] = {
        {"4101", "0,01", "0", "5000000000000000000",
         "                     0,01|  5000000000000000000,00|                    0,00|ART1|"},
        {"4201", "0", "5000000000000000000", "0,01",
         "   5000000000000000000,00| -5000000000000000000,00|                    0,00|ART1|"},
    };
    for (const auto& caso : casi) {
        definizione(caso.codici, "2504");
        stato.Valori[41] = decimale(caso.contratto);
        stato.Valori[42] = decimale(caso.venduto);
        stato.Valori[85] = decimale(caso.ricavo);
        // Emptied for each case, because the whole list of messages is compared and must hold one
        // error.
        a.dialoghi.svuota();
        EXPECT_EQ(costruisci(), QStringList{caso.riga}) << caso.codici;
        EXPECT_EQ(a.dialoghi.testi(),
                  QStringList{QStringLiteral("Si è verificato un errore sul campo ") +
                              QString::fromLatin1(caso.codici).left(2) +
                              " della Sub Prepara_Stampa_Riga.L'elaboraz.ne riprende dal campo "
                              "successivo:\n\r6-Overflow"})
            << caso.codici;
    }
}

} // namespace

namespace {

TEST_F(PreparaStampaRigaTest, DatiDiBaseLettiUnaVoltaPerStampa) {
    // Detail lines of one article: the list price and the document type come from the run's
    // reads, not from one query per line.
    articolo("ART1");
    c.sel.Stampa_Mov_Mag = true;
    stato.Origine_Dati = kDaMovimenti;
    stato.Listini_Stampa[0] = QStringLiteral("001");
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('ART1', '001', '001', 1, 4)");
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('FT', 'Fattura')");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc) VALUES (1, 'FT')");
    c.righe.testata = riga("MG_MOVMAGT", "prg_movimento", 1);
    // The quantity of this detail line is 0,00, and the selection keeps such a line from being
    // dropped as empty.
    c.sel.Anche_val_0 = true;
    definizione("01305284", "04100604");
    apri();
    EXPECT_EQ(costruisci(), QStringList{"ART1|      4,00|FT-Fat|0,00|"});
    // The first line is allowed its reads. After it the counter must not move at all, so even one
    // query per line would make the comparison fail.
    const quint64 dopoLaPrima = a.azienda.istruzioniEseguite();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(costruisci(), QStringList{"ART1|      4,00|FT-Fat|0,00|"});
    EXPECT_EQ(a.azienda.istruzioniEseguite(), dopoLaPrima);
}

} // namespace
