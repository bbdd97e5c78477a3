/*
 * Prints a small complete report, from heading to closing line, and compares the whole output,
 * once as a text file and once as a workbook. SetUp stores the company, two articles and their
 * stock rows; esegui then calls the engine in the order a run needs, heading, article lines,
 * totals and closing line. The same data serves both tests, so the differences between the
 * expected results come from the device and the separator.
 */
#include "AmbienteMotoreRiga.h"

using namespace StampeParametriche;

namespace {

// "DATI CONTABILI DA ARTICOLI" over ART1 and ART2 as a year-mode article scan drives the
// builder: each article with its 2024 stock row, no order progressive row.
class RigheCampioneTest : public AmbienteMotoreRiga {
protected:
    void SetUp() override {
        AmbienteMotoreRiga::SetUp();
        a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                              "('000001', 'CANTINA DEMO')");
        // Fifteen codes with fifteen widths. The widths add up to 117, and one separator after
        // each column makes lines of 132 characters.
        definizione("000103927172227475767788899091", "031502080403100810081008100810");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, val_costo_std) VALUES "
                 "('ART1', 'Primo', 'PZ', 1.5), ('ART2', 'Secondo', 'PZ', 2)");
        // ART2 has Null in the supplier and adjustment columns, which must print as 0,00 and add
        // nothing to the totals.
        a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, prg_conart, "
                 "qta_giaciniz, val_giaciniz, qta_carichifor, val_carichifor, qta_scar_rett, "
                 "val_scar_rett, qta_altriscar, val_altriscar, qta_esistenza) VALUES "
                 "('ART1', 2024, '001', 1, 10, 15, 20, 30, 2, 3, 8, 12, 20), "
                 "('ART2', 2024, '001', 2, 5, 10, NULL, NULL, NULL, NULL, 5, 10, 0)");
    }

    void esegui() {
        // The heading comes first, since it stands above the lines; each article row is then
        // loaded together with its own stock row before its line is built.
        Prepara_Intestazione(c);
        for (const char* codice : {"ART1", "ART2"}) {
            c.righe.articolo = riga("MG_ARTBASE", "Cod_Art", codice);
            c.righe.conart = riga("MG_CONART", "Cod_Art", codice);
            qint16 segnalato = 0;
            Prepara_Stampa_Riga(c, segnalato, 1, QStringLiteral("2024"));
        }
        // The last article is cleared away before the totals, which come from the sums kept in
        // stato and belong to no article.
        c.righe = {};
        Stampa_Totali(c, 1);
        QString chiusura = QStringLiteral("Data Stampa: 31/12/2024 - DATI CONTABILI DA ARTICOLI");
        Stampa_Riga(c, chiusura);
    }
};

// One run of dashes for each column width, with the separator after it, so it is as long as the
// lines it divides.
const QString kRegolaCampione =
    "---|---------------|--|--------|----|---|----------|--------|----------|--------|----------|"
    "--------|----------|--------|----------|";

TEST_F(RigheCampioneTest, FileDiTesto) {
    apri();
    esegui();
    // The frame has the width of the columns, 132. The title fits it as 114 padded characters plus
    // the 18 of the sheet number.
    const QString uguali(132, u'=');
    EXPECT_EQ(
        scritte(),
        (QStringList{
            uguali,
            pad("=== STAMPA PARAMETRICA ARTICOLI - Società: CANTINA DEMO", 114) +
                "Foglio n. 0001 ===",
            uguali,
            "Dep.:001 Es.: 2024",
            kRegolaCampione,
            "N.R|Cod.Articolo   |UM|ESISTENZ|Eser|Dep|Costo     |Giacenza|Valore Gia|Carichi "
            "|Valore Car|Scarichi|Valore Sca|Scarichi|Valore Sca|",
            "   |               |  |        |    |   |Standard  |Iniziale|Iniziale  |Fornitor|"
            "Fornitori |Rettific|Rettifiche|Altri   |Altri     |",
            kRegolaCampione,
            "  1|ART1           |PZ|   20,00|2024|001|      1,50|   10,00|     15,00|   20,00|    "
            " 30,00|    2,00|      3,00|    8,00|     12,00|",
            "  2|ART2           |PZ|    0,00|2024|001|      2,00|    5,00|     10,00|    0,00|    "
            "  0,00|    0,00|      0,00|    5,00|     10,00|",
            kRegolaCampione,
            "   |TOTALI         |  |   20,00|    |   |          |   15,00|     25,00|   20,00|    "
            " 30,00|    2,00|      3,00|   13,00|     22,00|",
            kRegolaCampione,
            "Data Stampa: 31/12/2024 - DATI CONTABILI DA ARTICOLI",
        }));
    // Printing the totals also clears them. The line counter ends at 3, two articles and the
    // totals line, although the totals line shows no number.
    EXPECT_EQ(stato.Totali_Generali, ValoriCodici{});
    EXPECT_EQ(stato.PMovMag, 3);
}

TEST_F(RigheCampioneTest, CartellaDiLavoro) {
    // The separator is changed before the file is opened and the heading prepared, so headings and
    // lines are both split by tabs.
    stato.Separatore_Campo = u'\t';
    apri(Dispositivo::Excel);
    esegui();
    const auto celle = [](const QString& riga) {
        return riga.split(u'\t');
    };
    const QStringList righe = scritte();
    // The workbook gets neither the framed title nor the rules: one line for depot and year, two
    // of column headings, two articles, the totals and the closing line.
    ASSERT_EQ(righe.size(), 7);
    EXPECT_EQ(celle(righe[0]), QStringList{"Dep.:001 Es.: 2024"});
    // Cells lose their padding, but headings are still cut to the column width, as in ESISTENZ.
    // The separator after the last column yields the empty final cell.
    EXPECT_EQ(celle(righe[1]),
              (QStringList{"N.R", "Cod.Articolo", "UM", "ESISTENZ", "Eser", "Dep", "Costo",
                           "Giacenza", "Valore Gia", "Carichi", "Valore Car", "Scarichi",
                           "Valore Sca", "Scarichi", "Valore Sca", ""}));
    EXPECT_EQ(celle(righe[2]),
              (QStringList{"", "", "", "", "", "", "Standard", "Iniziale", "Iniziale", "Fornitor",
                           "Fornitori", "Rettific", "Rettifiche", "Altri", "Altri", ""}));
    EXPECT_EQ(celle(righe[3]),
              (QStringList{"1", "ART1", "PZ", "20,00", "2024", "001", "1,50", "10,00", "15,00",
                           "20,00", "30,00", "2,00", "3,00", "8,00", "12,00", ""}));
    EXPECT_EQ(celle(righe[5]),
              (QStringList{"", "TOTALI", "", "20,00", "", "", "", "15,00", "25,00", "20,00",
                           "30,00", "2,00", "3,00", "13,00", "22,00", ""}));
    EXPECT_EQ(celle(righe[6]), QStringList{"Data Stampa: 31/12/2024 - DATI CONTABILI DA ARTICOLI"});
}

} // namespace
