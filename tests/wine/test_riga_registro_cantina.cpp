/*
 * Checks how a movement row becomes lines of the cellar register, an amount for the category
 * totals and an updated print mark. The fixture passes a row through the row filter and hands the
 * filter's result to the printing function, both working on the same cache, state and pass
 * settings. PMovMag is the running row counter that successive calls advance, so the printed
 * numbers depend on the order of the calls. Further tests call the lot, nation and quantity
 * lookups directly.
 */
#include "AmbienteRigheRegistro.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "wine/register/FiltroRigaRegistro.h"
#include "wine/register/RigaRegistroCantina.h"

namespace {

using Tabella = ApportoCategoria::Tabella;

// Builds the blank part of an expected line: {12, 12} gives twelve spaces and a bar, twice.
QString vuote(std::initializer_list<int> larghezze) {
    QString linea;
    for (int l : larghezze)
        linea += QString(l, u' ') + u'|';
    return linea;
}

class RigaRegistro : public AmbienteRigheRegistro {
protected:
    void SetUp() override {
        // The base set-up runs first, and the inserts add to its data: a lot-managed article whose
        // unit LT counts one to one, and a party name of 32 characters, longer than the 30 places
        // of the party column.
        AmbienteRigheRegistro::SetUp();
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                        "des_campo_libero4, des_campo_libero5, cod_grumerc, cod_sgrumerc, "
                        "flg_gest_lotti) VALUES ('VL01', 'Rosso a lotti', 'ROSSO', '1', "
                        "'DAL-CAMPO5', 'VIN', 'SFU', 1)");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                        "mlt_unimis_div) VALUES ('VL01', 'LT', 1, 1, 1)");
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                       "('000999', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ123456')");
        passata.Tstampa = PassataRegistro::kDefinitiva;
    }

    // The row through the row filter (which must keep it), then built and printed.
    StampaRigaRegistro stampa(const RigaMovimentoRegistro& r, const TestataRegistro& t) {
        // The filter's verdict is also an input of the printing step. A row that the filter drops
        // is reported but still passed on, because an EXPECT does not stop the function.
        const EsitoFiltroRiga f = Filtra_Righe_Movimenti(
            cache, stato, categorie, passata, t, r, t.riferimentoDocumento(), QString(), segnalati);
        EXPECT_FALSE(f.salta) << r.Cod_Art.toStdString();
        return Stampa_Riga_Registro_Comm(cache, stato, passata, t, r, f, PMovMag);
    }
    void layout(int slot, const QString& codici, const QString& larghezze) {
        stato.Campi_Stampa[static_cast<size_t>(slot)] = codici;
        stato.Lunghezze_Stampa[static_cast<size_t>(slot)] = larghezze;
    }

    QSet<QString> segnalati;
    // Counts the numbered rows so far: at 1 the row prints as 121, at 2 as 122.
    qint32 PMovMag = 0;
};

TEST_F(RigaRegistro, FinalPrintLinesTotalsAndMarks) {
    const auto r1 = stampa(riga(acquisto, 1, "VR01", "CAR", 300), acquisto);
    EXPECT_EQ(r1.daStampare,
              QStringList{"   121|03/04/2024|15      |Rosso da tavola               |     300,000|"
                          "            |Acquisto uve      |AZIENDA AGRICOLA BIANCHI      |"});
    EXPECT_EQ(r1.apporto, (ApportoCategoria{Tabella::Progr_Carichi, "001", 2, 300}));
    EXPECT_EQ(r1.Stato_Stampato, QStringLiteral("100000000000000"));
    EXPECT_TRUE(r1.Stampato_Qualcosa);

    // A comment row shows its text with date and document number only and adds nothing to the
    // totals, yet it gets the mark like an article row.
    const auto c = stampa(commento(acquisto, 2, "Uve da vigneto Colle"), acquisto);
    EXPECT_EQ(c.daStampare,
              QStringList{"      |03/04/2024|15      |Uve da vigneto Colle          |" +
                          vuote({12, 12, 18, 30})});
    EXPECT_FALSE(c.apporto);
    EXPECT_EQ(c.Stato_Stampato, QStringLiteral("100000000000000"));
    EXPECT_EQ(PMovMag, 1); // a comment row has no number

    auto r2 = riga(vendita, 1, "VR01", "SCA", 100);
    // The second flag is already set here; printing turns on the first and must keep the other,
    // which gives 11 followed by zeros.
    r2.des_campo_libero6 = QStringLiteral("010000000000000");
    const auto s2 = stampa(r2, vendita);
    EXPECT_EQ(s2.daStampare,
              QStringList{"   122|10/04/2024|7/A     |Rosso da tavola               |            |"
                          "     100,000|Vendita sfuso     |ENOTECA VERDI                 |"});
    EXPECT_EQ(s2.apporto, (ApportoCategoria{Tabella::Progr_Scarichi, "001", 2, 100}));
    EXPECT_EQ(s2.Stato_Stampato, QStringLiteral("110000000000000"));
    EXPECT_EQ(PMovMag, 2);
}

TEST_F(RigaRegistro, TrialPrintWritesTheArticleCodeInThePartyColumn) {
    passata.Tstampa = PassataRegistro::kProva;
    layout(0, "07", "30");
    // In a trial the article code is written over the party column from place 26: the name of 24
    // characters leaves one space and VR01 follows. No mark is returned, so the row still counts
    // as not printed.
    const auto s = stampa(riga(acquisto, 1, "VR01", "CAR", 300), acquisto);
    EXPECT_EQ(s.daStampare, QStringList{"AZIENDA AGRICOLA BIANCHI VR01 |"});
    EXPECT_FALSE(s.Stato_Stampato);

    const TestataRegistro lunga = testata(520, "VEN", "9", "", {2024, 4, 11}, "000999");
    // This name fills all 30 places, so VR01 covers Z123 and the 4 at place 30 remains.
    const auto l = stampa(riga(lunga, 1, "VR01", "SCA", 5), lunga);
    EXPECT_EQ(l.daStampare, QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXYVR014|"});
}

TEST_F(RigaRegistro, WholeDescriptionAndLotOnContinuationLines) {
    passata.St_Des_Art = true;
    passata.St_Riga_2 = true;
    // Pieces of 30, 30 and 15 characters in a column 30 wide give three lines; the lot makes the
    // fourth.
    const QString a(30, u'a'), b(30, u'b'), c(15, u'c');
    auto r = riga(acquisto, 1, "VL01", "CAR", 300);
    r.Des_articolo_riga = a + b + c;
    r.Cod_Lotto = QStringLiteral("L24");
    r.Des_Lotto = QStringLiteral("Vendemmia 2024");
    const auto s = stampa(r, acquisto);
    // Continuation lines keep the columns before and after the description as blanks, so the bars
    // stay aligned.
    const QString prima = vuote({6, 10, 8});
    const QString dopo = vuote({12, 12, 18, 30});
    ASSERT_EQ(s.daStampare.size(), 4);
    EXPECT_TRUE(s.daStampare[0].startsWith("   121|03/04/2024|15      |" + a + u'|'));
    EXPECT_EQ(s.daStampare[1], prima + b + u'|' + dopo);
    EXPECT_EQ(s.daStampare[2], prima + c + QString(15, u' ') + u'|' + dopo);
    EXPECT_EQ(s.daStampare[3], prima + QStringLiteral("Lotto L24-Vendemmia 2024      |") + dopo);

    // Without the whole description the lot still gets a line of its own.
    passata.St_Riga_2 = false;
    PMovMag = 0;
    const auto t = stampa(r, acquisto);
    ASSERT_EQ(t.daStampare.size(), 2);
    EXPECT_EQ(t.daStampare[1], prima + QStringLiteral("Lotto L24-Vendemmia 2024      |") + dopo);
}

TEST_F(RigaRegistro, DescriptionOfTheMovementReworked) {
    passata.St_Des_Art = true;
    layout(0, "03", "99");
    // The bar stands after exactly 60 characters, "Rosso" and 55 spaces. With a value in
    // des_campo_libero4 the padding goes and "-V1|" is put before the bar; without one the text
    // stays as it is.
    const QString conBarra = QStringLiteral("Rosso") + QString(55, u' ') + QStringLiteral("|B12");
    struct Caso {
        QString descrizione;
        std::optional<QString> vaso;
        qint16 escludiEstesa;
        QString atteso;
    } casi[] = {
        {conBarra, QStringLiteral("V1"), 0, "Rosso-V1||B12"},
        {conBarra, std::nullopt, 0, conBarra},
        {"Riga uno\r\nRiga due", std::nullopt, 0, "Riga uno Riga due"},
        {"Riga uno\r\nRiga due", std::nullopt, 1, "Riga uno"},
        {"Fine\n", std::nullopt, 0, "Fine"},
    };
    for (const Caso& k : casi) {
        // With 0 a line break inside the text turns into one space; with 1 the text ends at the
        // first break. A break at the very end vanishes.
        stato.Esc_Des_Estesa = k.escludiEstesa;
        auto r = riga(acquisto, 1, "VR01", "CAR", 300);
        r.Des_articolo_riga = k.descrizione;
        r.des_campo_libero4 = k.vaso;
        const auto s = stampa(r, acquisto);
        EXPECT_EQ(s.daStampare, QStringList{k.atteso.leftJustified(99, u' ') + u'|'})
            << k.descrizione.toStdString();
    }
    // Unticked: the category's description.
    passata.St_Des_Art = false;
    auto r = riga(acquisto, 1, "VR01", "CAR", 300);
    r.Des_articolo_riga = conBarra;
    EXPECT_EQ(stampa(r, acquisto).daStampare,
              QStringList{QStringLiteral("Rosso da tavola").leftJustified(99, u' ') + u'|'});
    // An article under its own code shows its own description.
    stato.Cat_Art = QStringLiteral("1");
    EXPECT_EQ(
        stampa(riga(acquisto, 1, "ARTNOCAT", "CAR", 300), acquisto).daStampare,
        QStringList{QStringLiteral("Vino sfuso senza categoria").leftJustified(99, u' ') + u'|'});
}

TEST_F(RigaRegistro, QuantitiesForTheCategoryTotals) {
    // The cause is CAR as for a plain load; it is the heading that sends the quantity to the
    // initial balance.
    const TestataRegistro apertura = testata(530, "APE", "1", "", {2024, 4, 1}, "");
    // A reprint of a row already marked adds nothing, so its quantity is not counted twice. The
    // summary-only pass counts marked rows too, as it gives totals without printing. An amount
    // also needs its column: a load with only code 05 in the layout gives none, although a line is
    // printed.
    struct Caso {
        const char* nome;
        TestataRegistro testa;
        const char* causale;
        QString stato;
        bool ristampa;
        bool soloRiepilogo;
        QString codici;
        std::optional<ApportoCategoria> apporto;
    } casi[] = {
        {"load", acquisto, "CAR", "000000000000000", false, false, "0405",
         ApportoCategoria{Tabella::Progr_Carichi, "001", 2, 300}},
        {"opening balance", apertura, "CAR", "000000000000000", false, false, "0405",
         ApportoCategoria{Tabella::Progr_Saldo_Iniziale, "001", 2, 300}},
        {"unload", vendita, "SCA", "000000000000000", false, false, "0405",
         ApportoCategoria{Tabella::Progr_Scarichi, "001", 2, 300}},
        {"reprinted", acquisto, "CAR", "100000000000000", true, false, "0405", std::nullopt},
        {"summary only, printed", acquisto, "CAR", "100000000000000", false, true, "0405",
         ApportoCategoria{Tabella::Progr_Carichi, "001", 2, 300}},
        {"no load column", acquisto, "CAR", "000000000000000", false, false, "05", std::nullopt},
        {"empty flags", acquisto, "CAR", "", false, false, "0405",
         ApportoCategoria{Tabella::Progr_Carichi, "001", 2, 300}},
    };
    for (const Caso& c : casi) {
        passata.RiStampa = c.ristampa;
        passata.Solo_Riepilogo = c.soloRiepilogo;
        layout(0, c.codici, c.codici.size() == 4 ? QStringLiteral("1212") : QStringLiteral("12"));
        auto r = riga(c.testa, 1, "VR01", c.causale, 300);
        r.des_campo_libero6 = c.stato;
        const auto s = stampa(r, c.testa);
        EXPECT_EQ(s.apporto, c.apporto) << c.nome;
        EXPECT_EQ(s.daStampare.isEmpty(), c.soloRiepilogo) << c.nome;
        EXPECT_EQ(s.Stampato_Qualcosa, !c.soloRiepilogo) << c.nome;
    }
}

TEST_F(RigaRegistro, ACauseWithoutSignPrintsNoQuantity) {
    layout(0, "0405", "1212");
    auto r = riga(acquisto, 1, "VR01", "NOT", 300);
    // The row still takes a line, with both quantity columns blank.
    const auto s = stampa(r, acquisto);
    EXPECT_EQ(s.daStampare, QStringList{vuote({12, 12})});
    EXPECT_FALSE(s.apporto);
}

// The quantity columns show what the general column conversion makes of the quantity's text:
// rounding, thousands marks, fewer decimals and "*" when it does not fit.
TEST_F(RigaRegistro, QuantityColumnsAsTheTextOfTheQuantity) {
    for (const double quantita : {300.0, 0.0005, 0.0015, 2.6745, 1234.5675, 999999.9995, 1.0 / 3,
                                  1e-7, 12345678.9, 123456789012.5, -4.5}) {
        for (const qint16 larghezza : {qint16(6), qint16(9), qint16(12), qint16(18)}) {
            // Both %1 are replaced by the same two-digit width: 6 gives 0606, one pair per column.
            layout(0, "0405", QStringLiteral("%1%1").arg(larghezza, 2, 10, QLatin1Char('0')));
            PMovMag = 0;
            const auto carico = stampa(riga(acquisto, 1, "VR01", "CAR", quantita), acquisto);
            // The expected column takes the long way: number to text, then the general conversion
            // with three decimals. The cause decides the side, so -4.5 under CAR still belongs to
            // the load column.
            QString testo = ValoriHost::testoNumero(quantita);
            qint16 tipo = 2;
            const QString colonna = FormattaStringa(testo, tipo, larghezza, 3, dialoghi);
            EXPECT_EQ(carico.daStampare,
                      QStringList{colonna + u'|' + QString(larghezza, u' ') + u'|'})
                << quantita << " " << larghezza;
        }
    }
}

TEST_F(RigaRegistro, EmptyLayoutPrintsNothingAndStillMarks) {
    layout(0, "", "");
    // No columns means no line and no amount for the totals, but the row is still numbered and
    // marked.
    const auto s = stampa(riga(acquisto, 1, "VR01", "CAR", 300), acquisto);
    EXPECT_TRUE(s.daStampare.isEmpty());
    EXPECT_FALSE(s.apporto);
    EXPECT_EQ(s.Stato_Stampato, QStringLiteral("100000000000000"));
    EXPECT_EQ(PMovMag, 1);
}

TEST_F(RigaRegistro, UnlistedDepotKeepsItsOwnCode) {
    passata.Stampa_Tutti_Dep = true;
    // Depot 009 is not among the listed ones: the line and the totals keep 009, and one log line
    // names the article, the document and the depot. The listed 002 below raises no such line.
    const TestataRegistro terzi = testata(540, "ACQ", "15", "", {2024, 4, 3}, "000123", "009");
    const auto s = stampa(riga(terzi, 1, "VR01", "CAR", 300, "009"), terzi);
    EXPECT_EQ(s.daStampare,
              QStringList{"   121|03/04/2024|15      |Rosso da tavola               |     300,000|"
                          "            |Acquisto uve |009|AZIENDA AGRICOLA BIANCHI      |"});
    EXPECT_EQ(s.apporto, (ApportoCategoria{Tabella::Progr_Carichi, "009", 2, 300}));
    ASSERT_EQ(s.righeLog.size(), 1);
    EXPECT_TRUE(s.righeLog[0].startsWith(
        "-Attenzione!!, l' Articolo <VR01> su doc. N.<15> del <03/04/2024>"));
    EXPECT_TRUE(s.righeLog[0].contains("<009>"));

    const auto listato = stampa(riga(acquisto, 1, "VR01", "CAR", 300, "002"), acquisto);
    EXPECT_TRUE(listato.righeLog.isEmpty());
    EXPECT_EQ(listato.apporto->cod_dep, "002");
}

TEST_F(RigaRegistro, LotOfAMovementRow) {
    esegui(azienda, "UPDATE MG_ARTBASE SET des_campo_libero5 = 'LOTTO-ART' WHERE cod_art = 'VR01'");
    // Order of choice: the lot row comes first, with its description added in mode 1. A
    // lot-managed article without a lot row gives nothing, even with both options on and
    // DAL-CAMPO5 in the article. Otherwise the article's field is taken, then the row's text. An
    // empty lot is no error.
    struct Caso {
        const char* nome;
        const char* articolo;
        qint16 modo;
        std::optional<QString> lottoRiga;
        QString desLotto;
        QString daArt;
        QString daRiga;
        QString atteso;
    } casi[] = {
        {"lot row, mode 1", "VL01", 1, "L24", "Vendemmia", "1", "1", "L24-Vendemmia"},
        {"lot row, mode 0", "VL01", 0, "L24", "Vendemmia", "0", "0", "L24"},
        {"lot row without description", "VL01", 1, "L24", "", "0", "0", "L24"},
        {"lots managed, no lot row", "VL01", 1, std::nullopt, "", "1", "1", ""},
        {"article free field", "VR01", 1, std::nullopt, "", "1", "1", "LOTTO-ART"},
        {"row free field", "VR01", 1, std::nullopt, "", "0", "1", "RIGA-5"},
        {"none", "VR01", 1, std::nullopt, "", "0", "0", ""},
    };
    for (const Caso& c : casi) {
        stato.Lotto_Da_Art = c.daArt;
        stato.Lotto_Da_Riga = c.daRiga;
        auto r = riga(acquisto, 1, c.articolo, "CAR", 10);
        r.Cod_Lotto = c.lottoRiga;
        r.Des_Lotto = c.desLotto;
        const auto lotto = Ricerca_Lotto(cache, stato, c.modo, r, QStringLiteral("RIGA-5"));
        EXPECT_FALSE(lotto.errore()) << c.nome;
        EXPECT_EQ(lotto.valore, c.atteso) << c.nome;
    }
}

TEST_F(RigaRegistro, NationOfAParty) {
    // A code that leads to no nation, the empty one included, is not an error: the texts come back
    // blank and the area is 0.
    struct Caso {
        const char* parte;
        QString codice;
        QString area;
        QString iso;
        QString nome;
    } casi[] = {
        {"000123", "IT", "0", "IT", "ITALIA"},
        {"000456", "DE", "1", "DE", "GERMANIA"},
        {"000789", "", "0", "", ""},
        {"", "", "0", "", ""},
        {"MANCA", "", "0", "", ""},
    };
    for (const Caso& c : casi) {
        const auto n = Leggi_Codice_Nazione(cache, c.parte);
        EXPECT_FALSE(n.errore()) << c.parte;
        EXPECT_EQ(n.valore.codice, c.codice) << c.parte;
        EXPECT_EQ(n.valore.area, c.area) << c.parte;
        EXPECT_EQ(n.valore.iso, c.iso) << c.parte;
        EXPECT_EQ(n.valore.nome, c.nome) << c.parte;
    }
    EXPECT_EQ(Leggi_Codice_Nazione(cache, "000123").valore.uic, "086");
}

// The line, the filter and the telematic record of a row share one computation of its
// quantity: a row keeps the quantity it was first given, and a failed one is tried again.
TEST_F(RigaRegistro, ARowsQuantityIsComputedOnceAndAFailureIsNotKept) {
    const auto r = riga(acquisto, 1, "VL01", "CAR", 300);
    const auto prima = quantitaDellaRiga(cache, r);
    ASSERT_TRUE(prima.trovato());
    EXPECT_EQ(prima.valore, 300);

    // With a divisor of 2 a new row gives 300 * 2 / 1 = 600, while r keeps its 300. So the units
    // are read again for another row, and what is held is the result on the row itself.
    esegui(azienda, "UPDATE MG_ARTBASEUM SET mlt_unimis_div = 2 WHERE cod_art = 'VL01'");
    EXPECT_EQ(quantitaDellaRiga(cache, r).valore, 300);
    EXPECT_EQ(quantitaDellaRiga(cache, riga(acquisto, 2, "VL01", "CAR", 300)).valore, 600);

    auto inKg = riga(acquisto, 3, "VL01", "CAR", 50);
    inKg.Cod_Um_Doc = QStringLiteral("KG");
    EXPECT_TRUE(quantitaDellaRiga(cache, inKg).errore());
    // The article has no KG unit yet. The row must stay without a result, or the retry below would
    // not look at the new unit, which gives 50 * 1 / 4 = 12.5.
    EXPECT_FALSE(inKg.quantitaCalcolata);
    dialoghi.svuota();
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                    "mlt_unimis_div) VALUES ('VL01', 'KG', 0, 4, 1)");
    const auto dopo = quantitaDellaRiga(cache, inKg);
    ASSERT_TRUE(dopo.trovato());
    EXPECT_EQ(dopo.valore, 12.5);
}

} // namespace
