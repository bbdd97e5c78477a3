/*
 * Checks the value that valoreCampo gives for one column code, and the number handling beneath it.
 * A test writes rows to the database, places them in c.righe, sets selections in c.sel or stato,
 * and reads the field through the fixture's valore, which compares the outcome and passes failed
 * reads on to the dialogs. The rows in c.righe are snapshots: after an UPDATE they have to be
 * fetched again or the field still sees the old data. The tests of numeroCampo, Decimale and
 * sceltoPerObsolescenza need no database.
 */
#include "AmbienteMotoreRiga.h"
#include "hostdb/ValoriHost.h"
#include "platform/RiportoFallimenti.h"

#include <QSqlField>

#include <initializer_list>
#include <utility>

using namespace StampeParametriche;

namespace {

// A point is taken as a thousands mark, so "1.500" is 1500. Text that is empty or only partly a
// number gives no value, rather than 0 or the 12,5 at the start of "12,5kg".
TEST(NumeroCampo, LeggeIlTestoInteroConLaVirgolaDecimale) {
    const struct {
        const char* testo;
        std::optional<const char*> numero;
    } casi[] = {
        {"12,5", "12,5"},  {"0,50", "0,5"},    {" -3 ", "-3"},        {"0,00005", "0,00005"},
        {"1.500", "1500"}, {"", std::nullopt}, {"abc", std::nullopt}, {"12,5kg", std::nullopt},
    };
    for (const auto& caso : casi) {
        const auto n = numeroCampo(QString::fromUtf8(caso.testo));
        // Stops the test on a mismatch, so the expected text is not read from an empty optional
        // below.
        ASSERT_EQ(n.has_value(), caso.numero.has_value()) << caso.testo;
        if (n) {
            EXPECT_EQ(n->testo(), QString::fromUtf8(*caso.numero)) << caso.testo;
        }
    }
}

// Sums are exact in decimal, even for numbers that come from binary doubles, where 0.1 + 0.2 is
// not 0.3. The plain form uses a point, drops the zero before it and puts a space where a minus
// would stand.
TEST(Decimale, SommaEsattaEFormaSemplice) {
    EXPECT_EQ(decimale("0,1") + decimale("0,2"), decimale("0,3"));
    EXPECT_EQ(Decimale::daNumero(0.1) + Decimale::daNumero(0.2), Decimale::daNumero(0.3));
    EXPECT_EQ((decimale("0,5") * decimale("0,75")).testo(), "0,375");
    EXPECT_EQ(decimale("0,5").testoSemplice(), " .5");
    EXPECT_EQ(decimale("-12,5").testoSemplice(), "-12.5");
    EXPECT_EQ(decimale("0").testoSemplice(), " 0");
    EXPECT_EQ(Decimale::daNumero(0.00005).testo(), "0,00005");
    // Past the exact range the product keeps its sign and size.
    const Decimale grande = decimale("10000000000000000000");
    // The true product is 10^38, far past a 64-bit integer, so the checks are on order and sign
    // and not on digits.
    EXPECT_GT(grande * grande, grande);
    EXPECT_LT(grande * decimale("-10000000000"), Decimale{});
}

class ValoriCampiTest : public AmbienteMotoreRiga {
protected:
    // Declared before argomenti, whose initializer uses it: members are initialized in order of
    // declaration.
    qint16 segnalato = 0;
    ArgomentiRiga argomenti{segnalato, 0, QStringLiteral("2024")};

    // Returns the value even when the outcome is not the expected one, so a wrong outcome is
    // reported and the test goes on.
    ValoreCampo valore(int codice, EsitoCampo atteso = EsitoCampo::Valore) {
        ValoreCampo v;
        const RisultatoCampo r = valoreCampo(c, codice, argomenti, v);
        // The failures of its reads, shown as the line builder shows them.
        riporta(c.host, r.fallimenti);
        EXPECT_EQ(r.esito, atteso) << codice;
        return v;
    }
    // Stores an empty unit as Null and makes the new row the current one. The keys are fixed at 1
    // and 1, so the table must be emptied before a second call.
    void movimento(const QString& umRiga) {
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc) "
                 "VALUES (1, 1, 'ART1', ?)",
                 {umRiga.isEmpty() ? QVariant() : QVariant(umRiga)});
        c.righe.riga = riga(QStringLiteral("MG_MOVMAGR"), QStringLiteral("prg_movimento"), 1);
    }
};

TEST_F(ValoriCampiTest, GestioneLottiSiONo) {
    const struct {
        QVariant flag;
        const char* testo;
    } casi[] = {{QVariant(), "No"}, {1, "Si"}, {0, "No"}};
    int n = 0;
    for (const auto& caso : casi) {
        // A new code for each case (A1, A2, A3) avoids a clash with the article before.
        const QString codice = QStringLiteral("A%1").arg(++n);
        articolo(codice);
        a.esegui("UPDATE MG_ARTBASE SET flg_gest_lotti = ? WHERE Cod_Art = ?", {caso.flag, codice});
        c.righe.articolo = riga("MG_ARTBASE", "Cod_Art", codice);
        EXPECT_EQ(valore(13).testo, caso.testo) << n;
    }
}

// A field finds its column in each row by its name, wherever the row before had it; a row
// without it gives the missing-column error.
TEST_F(ValoriCampiTest, ColonnaCercataInOgniRigaPerNome) {
    // With balances from movements, field 37 is read from the movement row and not from the
    // article.
    c.sel.Saldi_Da_Mov = true;
    const auto record = [](std::initializer_list<std::pair<const char*, const char*>> colonne) {
        QSqlRecord r;
        for (const auto& [nome, testo] : colonne) {
            QSqlField campo(QString::fromLatin1(nome), QMetaType(QMetaType::QString));
            campo.setValue(QString::fromLatin1(testo));
            r.append(campo);
        }
        return r;
    };
    c.righe.riga = record({{"Cod_Um_Doc", "PZ"}, {"des_campo_libero1", "uno"}});
    EXPECT_EQ(valore(37).testo, "uno");
    // The two columns have changed places. A position remembered from the row before would give
    // "CT".
    c.righe.riga = record({{"des_campo_libero1", "primo"}, {"Cod_Um_Doc", "CT"}});
    EXPECT_EQ(valore(37).testo, "primo");
    c.righe.riga = record({{"Cod_Um_Doc", "PZ"}, {"num_colli", "3"}});
    // Called directly because the error's number and text are needed, which valore does not
    // return.
    ValoreCampo v;
    const RisultatoCampo r = valoreCampo(c, 37, argomenti, v);
    EXPECT_EQ(r.esito, EsitoCampo::Errore);
    EXPECT_EQ(r.errore.numero, "3265");
    EXPECT_EQ(r.errore.descrizione, "Elemento non trovato nell'insieme: des_campo_libero1");
    // Column names match whatever their case.
    c.righe.riga = record({{"Cod_Um_Doc", "PZ"}, {"DES_CAMPO_LIBERO1", "maiuscolo"}});
    EXPECT_EQ(valore(37).testo, "maiuscolo");
}

// Litres win over everything else. In the detail print a row unit that differs from the article's
// adds a star to the article's unit; an equal or Null one does not, and outside the detail print
// the row unit is ignored.
TEST_F(ValoriCampiTest, UnitaDiMisuraInLitriOConQuellaDellaRiga) {
    articolo("ART1");
    const struct {
        bool litri;
        bool dettaglio;
        const char* umRiga;
        const char* testo;
    } casi[] = {
        {true, true, "CT", "Lt"},  {false, true, "CT", "PZ*"}, {false, true, "", "PZ"},
        {false, true, "PZ", "PZ"}, {false, false, "CT", "PZ"},
    };
    for (const auto& caso : casi) {
        a.esegui("DELETE FROM MG_MOVMAGR");
        movimento(QString::fromUtf8(caso.umRiga));
        c.sel.St_Qta_x_Pezzatura = caso.litri;
        c.sel.Stampa_Mov_Mag = caso.dettaglio;
        EXPECT_EQ(valore(3).testo, caso.testo) << caso.umRiga << caso.dettaglio;
    }
}

// The wine selection comes first. Without it the field gives the oil origin, even for article V,
// which has a wine category too. The origin is trimmed.
TEST_F(ValoriCampiTest, CategoriaVinoOOrigineOlio) {
    articolo("V", "des_campo_libero3 = 'DOC', des_campo_libero19 = ' IT1 '");
    c.sel.Cat_Vino = QStringLiteral("DOC");
    c.sel.Cat_Olio = QStringLiteral("IT1");
    EXPECT_EQ(valore(24).testo, "DOC");
    c.sel.Cat_Vino.clear();
    EXPECT_EQ(valore(24).testo, "IT1");
    articolo("O", "des_campo_libero19 = '  IT2  '");
    c.sel.Cat_Olio.clear();
    EXPECT_EQ(valore(24).testo, "IT2");
}

TEST_F(ValoriCampiTest, TipoENumeroDelDocumento) {
    articolo("ART1");
    c.sel.Stampa_Mov_Mag = true;
    stato.Origine_Dati = kDaMovimenti;
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, sig_serie_doc) "
             "VALUES (1, 'ZZ', 'A')");
    c.righe.testata = riga("MG_MOVMAGT", "prg_movimento", 1);
    // A type without a description still gives its code and the dash, and a series without a
    // number keeps its slash.
    EXPECT_EQ(valore(52).testo, "ZZ-");
    EXPECT_EQ(valore(53).testo, "/A");
    // The description now appears, so the failed search of the first reading was not remembered.
    a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('ZZ', 'Fattura')");
    a.esegui("UPDATE MG_MOVMAGT SET Des_Num_Doc = '12', sig_serie_doc = NULL");
    c.righe.testata = riga("MG_MOVMAGT", "prg_movimento", 1);
    EXPECT_EQ(valore(52).testo, "ZZ-Fattura");
    EXPECT_EQ(valore(53).testo, "12");
    c.sel.Stampa_Mov_Mag = false;
    EXPECT_EQ(valore(52).testo, "");
}

// Stock less committed plus ordered: 10 - 4 + 3 = 9. With Ok_Ord at 1 the result is the stock
// alone, and Null quantities count as 0.
TEST_F(ValoriCampiTest, DisponibilitaSenzaSaldi) {
    articolo("ART1");
    const struct {
        QVariant esistenza, impegnata, ordinata;
        qint16 okOrd;
        const char* testo;
    } casi[] = {
        {10, 4, 3, 0, "9"},
        {10, 4, 3, 1, "10"},
        {QVariant(), QVariant(), QVariant(), 0, "0"},
    };
    for (const auto& caso : casi) {
        a.esegui("DELETE FROM MG_CONART");
        a.esegui("DELETE FROM OR_CONART");
        conart("ART1");
        a.esegui("UPDATE MG_CONART SET qta_esistenza = ?", {caso.esistenza});
        a.esegui("INSERT INTO OR_CONART (Cod_Art, cod_dep, qta_impegnata, qta_ordinata) "
                 "VALUES ('ART1', '001', ?, ?)",
                 {caso.impegnata, caso.ordinata});
        c.righe.conart = riga("MG_CONART", "Cod_Art", "ART1");
        c.righe.orConart = riga("OR_CONART", "Cod_Art", "ART1");
        argomenti.Ok_Ord = caso.okOrd;
        EXPECT_EQ(valore(69).testo, caso.testo) << caso.okOrd;
    }
}

TEST_F(ValoriCampiTest, EsercizioConSaldiDallAnnoDelPassaggio) {
    c.sel.Saldi_Da_Mov = true;
    argomenti.Anno = QStringLiteral("2024");
    EXPECT_EQ(valore(71).testo, "2024");
    argomenti.Anno = QStringLiteral("2023");
    EXPECT_EQ(valore(71).testo, "2023");
    // A year of "0" keeps the last one seen. It gives 2023 and not the fixture's 2024, so the
    // order of these three readings matters.
    argomenti.Anno = QStringLiteral("0");
    EXPECT_EQ(valore(71).testo, "2023");
}

// The stock must equal the opening quantity plus loads less unloads: 10 - 4 = 6 agrees with 6,
// while 5 gets the stars. The case 0.1 + 0.2 against 0.3 would fail in binary arithmetic. A Null
// stock is not reported.
TEST_F(ValoriCampiTest, CoerenzaDellEsistenzaInAritmeticaDecimale) {
    articolo("ART1");
    const struct {
        const char* carichi;
        const char* esistenza;
        const char* testo;
    } casi[] = {
        {"qta_giaciniz = 10, qta_scar_cli = 4", "6", ""},
        {"qta_giaciniz = 10, qta_scar_cli = 4", "5", "**"},
        {"qta_giaciniz = 0.1, qta_carichifor = 0.2", "0.3", ""},
        {"qta_giaciniz = 10", "NULL", ""},
    };
    for (const auto& caso : casi) {
        a.esegui("DELETE FROM MG_CONART");
        conart("ART1", QString::fromUtf8(caso.carichi) + QStringLiteral(", qta_esistenza = ") +
                           QString::fromUtf8(caso.esistenza));
        // Put back each time, so the "1" raised by the second case cannot be taken for a result of
        // the third.
        stato.Esistenza_Incoerente = QStringLiteral("0");
        EXPECT_EQ(valore(94).testo, caso.testo) << caso.esistenza;
        EXPECT_EQ(stato.Esistenza_Incoerente, caso.testo[0] ? "1" : "0");
    }
}

// A very small cost is still a cost and must not be rounded to nothing. The price list named in
// Lis_Ult_Costo answers when the cost is Null.
TEST_F(ValoriCampiTest, UltimoCostoMinimoNonCedeAlListino) {
    articolo("ART1");
    conart("ART1", "val_uca_acquis = 0.00005");
    stato.Lis_Ult_Costo = QStringLiteral("005");
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('ART1', '005', '001', 1, 9)");
    EXPECT_EQ(valore(93).testo, "0,00005");
    a.esegui("UPDATE MG_CONART SET val_uca_acquis = NULL");
    c.righe.conart = riga("MG_CONART", "Cod_Art", "ART1");
    EXPECT_EQ(valore(93).testo, "9");
}

TEST_F(ValoriCampiTest, UnaRigaNonDataEUnaColonnaNullaSonoCoseDiverse) {
    // No stock row given: the field falls under the "0" rule; a Null column is empty.
    articolo("ART1");
    EXPECT_EQ(valore(92, EsitoCampo::RigaAssente).testo, "");
    conart("ART1");
    EXPECT_EQ(valore(92).testo, "");
    // This switch moves field 37 to the movement row, which has not been given. Without it the
    // field reads the article row, where the column exists but is Null.
    c.sel.Saldi_Da_Mov = true;
    EXPECT_EQ(valore(37, EsitoCampo::RigaAssente).testo, "");
    c.sel.Saldi_Da_Mov = false;
    EXPECT_EQ(valore(37).testo, "");
}

// A criterion is a comparison with a number, or a "d" and a day of eight digits. The day form
// takes articles last sold on or before it that have stock and are not obsolete already. Dates are
// compared as dates: as text, 01/01/2021 would come before 31/12/2020. An empty or unreadable
// criterion selects nothing.
TEST(SceltoPerObsolescenza, CriteriDiEsistenzaEDataDiVendita) {
    const struct {
        const char* criterio;
        const char* esistenza;
        const char* vendita;
        bool obsoleto;
        bool scelto;
    } casi[] = {
        {"<5", "5", "", false, false},
        {"<5", "4", "", false, true},
        {"=5", "5,000", "", false, true},
        {">5", "6", "", false, true},
        {"", "4", "", false, false},
        {"<x", "4", "", false, false},
        {"d31122020", "2", "31/12/2020", false, true},
        {"d31122020", "2", "31/12/2020", true, false},
        {"d31122020", "0", "31/12/2020", false, false},
        {"d31122020", "2", "01/01/2021", false, false},
        {"d31122020", "2", "", false, false},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(sceltoPerObsolescenza(QString::fromUtf8(caso.criterio), decimale(caso.esistenza),
                                        QString::fromUtf8(caso.vendita), caso.obsoleto),
                  caso.scelto)
            << caso.criterio << " " << caso.esistenza << " " << caso.vendita;
}

} // namespace

namespace {

TEST_F(ValoriCampiTest, UnaLetturaCheFallisceSiRipeteUnaVoltaPoiIlCampoE0) {
    articolo("ART1");
    stato.Listini_Stampa[0] = QStringLiteral("001");
    a.esegui("DROP TABLE PZ_PREZZIBASE");
    // The outcome is still Valore: a failed read becomes 0 in the column and does not stop the
    // row.
    EXPECT_EQ(valore(30).testo, "0");
    const QStringList testi = a.dialoghi.testi();
    // One message for the first attempt and one for its repetition.
    ASSERT_EQ(testi.size(), 2);
    for (const QString& t : testi)
        EXPECT_TRUE(t.contains("Leggi_PZ_PREZZIBASE")) << t.toStdString();
}

} // namespace
