/*
 * Checks that a code picked from the real lookup list has the same effect as the same code typed,
 * in the milling workbench, the parameter windows and the registers. The helper inserisciCodice()
 * enters a code by one of the roads of ViaCodice, and the tests then look at what was posted,
 * stored or printed. Two fixtures run their tests once for each road, while the parameter test
 * goes through two roads in one test because it compares their results with each other. Each
 * window is built with an empty ApriLista, so the lookup does not go through a substitute given by
 * the test.
 */
#include "AmbienteRegistriMolitura.h"
#include "FinestraGDDTDiProva.h"
#include "LavorazioneDiProva.h"

#include "milling/Par_ScaM.h"
#include "milling/parameters/PAR_RMOL.h"
#include "milling/register/FrmRegMoli.h"
#include "milling/register/Par_Riep.h"

#include "support/SqlServerDiProva.h"
#include "support/ViaCodice.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>

namespace {

// The milling workbench on the real lookup list: the oil tank and the article chosen with F6
// or from their captions are checked and posted as the same codes typed.
class ListeLavorazioneMolitura : public FinestraGDDTDiProva<LavorazioneDiProva>,
                                 public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;

    void SetUp() override {
        FinestraGDDTDiProva<LavorazioneDiProva>::SetUp();
        // Two tanks are offered, so that choosing C2 is a real choice among several rows.
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
                 "VALUES ('C1', 'Cisterna 1', 5000, '01', '01'), "
                 "('C2', 'Cisterna 2', 5000, '01', '01')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('OLIOSF', 'KG', 1, 1, 1)");
        Apertura apertura;
        apertura.Tipo_Lavoro = QStringLiteral("01");
        // This replaces the window built by the base fixture, which reset() destroys.
        w.reset(new FrmGDDT(contesto(apertura), ApriLista{}));
        // The smart pointer owns the window; if closing deleted it too, it would be destroyed
        // twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    QStringList righe(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        QStringList t;
        const auto r = a.azienda.righe(sql);
        // A function that returns a value cannot use ASSERT, so a failed query is reported here
        // and the function goes on.
        EXPECT_TRUE(r.ok());
        for (const QSqlRecord& riga : r.valore) {
            QStringList c;
            for (int i = 0; i < riga.count(); ++i)
                c << riga.value(i).toString();
            // One text per row, with the columns joined by a bar, as in 501|C2|150, so a whole
            // result is compared at once.
            t << c.join(u'|');
        }
        return t;
    }
};

TEST_P(ListeLavorazioneMolitura, ATankFromTheListIsCheckedAndPostedAsTyped) {
    periodo();
    cerca();
    clicRiga(0);
    // F6 in the oil taken in charge copies the oil obtained: the tanks open.
    m(9)->setFocus();
    QTest::keyClick(m(9), Qt::Key_F6);
    // The focus leaves the field before the tank is checked, since the new quantity has to be
    // taken over first.
    m(1)->setFocus();
    ASSERT_TRUE(m(26)->isEnabled());
    // The caption Lb_Mol_0 is passed for the road that opens the list from it; the other roads
    // work on the field m(26).
    inserisciCodice(scelta, GetParam(), m(26), "C2", c<QWidget>("Lb_Mol_0"), m(1));
    EXPECT_TRUE(scelta.tutteScelte());
    scrivi(m(39), "1000", m(34));
    scrivi(m(34), "0,3");
    a.dialoghi.svuota();
    QTest::mouseClick(c<QPushButton>("Conferma"), Qt::LeftButton);
    ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
    // All the oil is kept, so there is a single oil movement, 501, with no unload before it. The
    // tank must be on the movement row and also serve as the lot.
    EXPECT_EQ(righe("SELECT prg_movimento, cod_art, des_campo_libero4, qta_merce FROM MG_MOVMAGR "
                    "WHERE prg_movimento > 500 AND cod_art = 'OLIOSF'"),
              QStringList{"501|OLIOSF|C2|150"});
    EXPECT_EQ(righe("SELECT prg_movimento, cod_lotto, qta_lotto FROM MG_LOTTI_RIG WHERE "
                    "cod_art = 'OLIOSF'"),
              QStringList{"501|C2|150"});
}

// Runs each TEST_P of the fixture once per road, with nomeVia giving the test its readable suffix.
// The same prefix can be used again below because the full name also contains the fixture.
INSTANTIATE_TEST_SUITE_P(Vie, ListeLavorazioneMolitura, tutteLeVie(), nomeVia);

// The milling parameters, stored by the roads one after the other on the same company.
class ListeParametriMolitura : public AmbienteMolitura {
protected:
    SceltaListRec scelta;

    void SetUp() override {
        AmbienteMolitura::SetUp();
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                 "('T1', 'Carico olive soci'), ('T3', 'Carico olio soci')");
        a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES "
                 "('MOL', 'Listino molitura'), ('L1', 'Listino soci')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES "
                 "('OEV01', 'Olio extravergine'), ('SAN01', 'Sansa')");
        // The window for this parameter is answered with a fixed text of 30 characters: 18 written
        // out, ten blanks and two zeros.
        finestre.modali.insert(kFinestraPar_ScaM, [](const Apertura&) {
            return QVariant(QStringLiteral("0500000000000000L1") + QString(10, u' ') + "00");
        });
    }
    // The records "012" and "013" and the label of each field, after the codes came by the
    // road and the window closed.
    QStringList memorizzati(ViaCodice via) {
        // Both records are removed first, so a road that stores nothing cannot pass on the values
        // left by the road before it.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec IN ('012', '013')");
        PAR_RMOL finestra(contesto(), ApriLista{});
        finestra.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        const auto cod = [&finestra](int i) {
            return finestra.findChild<QLineEdit*>(QStringLiteral("Cod_Doc_%1").arg(i));
        };
        const auto des = [&finestra](int i) {
            return finestra.findChild<QLabel*>(QStringLiteral("Des_Doc_%1").arg(i))->text();
        };
        // The null caption means that only typing and F6 can be used here.
        inserisciCodice(scelta, via, cod(13), "T1", nullptr, cod(0));
        inserisciCodice(scelta, via, cod(21), "T3", nullptr, cod(0));
        inserisciCodice(scelta, via, cod(57), "MOL", nullptr, cod(0));
        inserisciCodice(scelta, via, cod(53), "SAN01", nullptr, cod(0));
        EXPECT_TRUE(scelta.tutteScelte());
        // The labels are numbered differently from the fields: label 3 belongs to field 13, label
        // 5 to field 21 and label 13 to field 57.
        QStringList valori{des(3), des(5), des(13)};
        finestra.close();
        // Events still pending after the close are handled before the records are read.
        QCoreApplication::processEvents();
        // With 15 fields from each of the two records and the three labels, the list has 33
        // entries.
        for (const char* record : {"012", "013"})
            for (int n = 1; n <= 15; ++n)
                valori << campo(QString::fromLatin1(record), n);
        return valori;
    }
};

TEST_F(ListeParametriMolitura, CodesFromTheListsAreShownAndStoredAsTyped) {
    const QStringList digitati = memorizzati(ViaCodice::Digitato);
    // The typed codes are the yardstick, so they are checked on their own first; otherwise two
    // roads that both store nothing would compare as equal.
    EXPECT_EQ(digitati.mid(0, 3),
              (QStringList{"Carico olive soci", "Carico olio soci", "Listino molitura"}));
    EXPECT_TRUE(digitati.join(u'|').contains("SAN01"));
    EXPECT_EQ(memorizzati(ViaCodice::TastoF6), digitati);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The milling registers: the party and the excluded operation codes of the member summary.
class ListeRegistriMolitura : public AmbienteRegistriMolitura,
                              public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;
};

TEST_P(ListeRegistriMolitura, APartyFromTheListLimitsTheRegisterAsTyped) {
    // Both loads fall within the dates entered below and differ in the party, so the party alone
    // decides which one is printed.
    carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) { r.quantita = 100; }), "000123");
    carico("CPR", "2024-11-06", nuovaRiga([&](Riga& r) { r.quantita = 200; }), "000200");
    Apertura apertura;
    apertura.Variante_Menu = Molitura::kRegistroMolitura;
    apertura.Tipo_Lavoro = "01";
    FrmRegMoli finestra(contesto(apertura), ApriLista{});
    // The window is a local variable, so it must not be deleted when it closes.
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    const auto c = [&finestra](const char* nome) {
        QWidget* w = finestra.findChild<QWidget*>(nome);
        // The lambda returns a pointer and cannot stop the test, so a wrong name is reported here
        // before the caller uses the null pointer.
        EXPECT_NE(w, nullptr) << nome;
        return w;
    };
    const auto scrivi = [&](const char* nome, const QString& testo) {
        inserisciCodice(scelta, ViaCodice::Digitato, qobject_cast<QLineEdit*>(c(nome)), testo,
                        nullptr, c("Cmd_Par"));
    };
    scrivi("TData", "01112024");
    scrivi("TDataF", "30112024");
    qobject_cast<QComboBox*>(c("Deposito_Sel"))->setCurrentIndex(1);
    inserisciCodice(scelta, GetParam(), qobject_cast<QLineEdit*>(c("Cli_For")), "000200",
                    c("Lb_CliFor"), c("Cmd_Par"));
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(qobject_cast<QLabel*>(c("Des_Cli_For"))->text(), "BIANCHI LUCA");

    qobject_cast<QAbstractButton*>(c("dstampa_2"))->click();
    // The answer for the file dialog is prepared before CmdOK is clicked, because the click runs
    // the print to its end before returning.
    a.dialoghi.scegliFile(cartella.filePath("stampa.txt"));
    qobject_cast<QAbstractButton*>(c("CmdOK"))->click();
    EXPECT_TRUE(testi().contains("Elaborazione Terminata")) << testi().join(" / ").toStdString();
    const QStringList righe = corpo();
    // Without the limit on the party there would be two rows.
    ASSERT_EQ(righe.size(), 1) << file().join(u'\n').toStdString();
    EXPECT_TRUE(righe.first().contains("200")) << righe.first().toStdString();
}

TEST_P(ListeRegistriMolitura, AnExcludedOperationFromTheListIsShownAndStoredAsTyped) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '015'");
    // A text of 30 characters, 29 zeros and a 1, in a record inserted again so that exactly one
    // exists.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('015', ?)",
             {QString(29, u'0') + "1"});
    {
        Par_Riep par(contesto(), ApriLista{});
        par.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&par));
        inserisciCodice(scelta,
                        GetParam() == ViaCodice::Didascalia ? ViaCodice::TastoF6 : GetParam(),
                        par.findChild<QLineEdit*>("Cod_Doc_0"), "T3", nullptr,
                        par.findChild<QLineEdit*>("Cod_Doc_1"));
        EXPECT_TRUE(scelta.tutteScelte());
        EXPECT_FALSE(par.findChild<QLabel*>("Des_Doc_0")->text().trimmed().isEmpty());
        par.close();
    }
    // The code takes the first ten characters of the field, padded with blanks: T3 and eight
    // spaces.
    EXPECT_EQ(campo("015", 1).left(10), pad("T3", 10));
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeRegistriMolitura, tutteLeVie(), nomeVia);

} // namespace
