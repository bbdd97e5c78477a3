/*
 * Drives the wine windows through their lookup fields and checks that the way a code gets in makes
 * no difference to what is shown and stored. inserisciCodice enters a code by the given ViaCodice,
 * typed, with F6 or from the caption, then moves on to another control so that the field is left
 * and checked; SceltaListRec records whether the picks from the lists succeeded. Most fixtures are
 * instantiated once per road, whereas the MIPAAF parameters compare two roads inside one test.
 * Each fixture replaces or adds the table rows its lookups need before its window opens.
 */
#include "AmbienteFinestreVino.h"

#include "core/DateVuote.h"
#include "core/DispositivoVideo.h"
#include "suitedb/CategorieVino.h"
#include "support/ControlliDiProva.h"
#include "support/ViaCodice.h"
#include "wine/bottling/Par_RImb.h"
#include "wine/master/FrmZqQXPROD.h"
#include "wine/master/Q_TB_VIN.h"
#include "wine/master/Stm_Art.h"
#include "wine/master/TB_MIPAAF.h"
#include "wine/register/Par_RCom.h"
#include "wine/telematic/PvMIPAAF.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Every wine window with lookups on the real lookup list: a code chosen with F6 or from its
// caption is left, checked and saved as the same code typed.
class ListeCategorieVino : public AmbienteFinestreVino,
                           public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;
    std::unique_ptr<Q_TB_VIN> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // Table 002 holds two codes, so picking 05 has to find the right row and not just any. The
        // table numbers match the fields used below, 2 and 17.
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES "
                 "('002', '05', 'Vino'), ('002', '06', 'Vino IGP'), ('017', 'ABC1', 'Bacchus')");
        finestra = std::make_unique<Q_TB_VIN>(contesto(), ApriLista{});
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        // The control name is printed because the failure alone would not tell which lookup by
        // name went wrong.
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->text(); }
    void scrivi(const QString& nome, const QString& t, const QString& poi) {
        // These fields are typed whatever the road under test, since they hold new text and not a
        // code to look up.
        inserisciCodice(scelta, ViaCodice::Digitato, c<QLineEdit>(nome), t, nullptr, c(poi));
    }
    void inserisci(int campo, const QString& codice) {
        // The number ties the controls together: for field 2 the code goes into Nc_2, the caption
        // is Lb_2 and focus then moves to Nc_3. Field 17 therefore needs an Nc_18 to move to.
        inserisciCodice(scelta, GetParam(), c<QLineEdit>(QStringLiteral("Nc_%1").arg(campo)),
                        codice, c(QStringLiteral("Lb_%1").arg(campo)),
                        c(QStringLiteral("Nc_%1").arg(campo + 1)));
    }
};

TEST_P(ListeCategorieVino, AMipaafCodeFromTheListIsShownAndSavedAsTyped) {
    // NUOVA is a code this test introduces, so the save has to add a category, which the query
    // below reads back.
    scrivi("Cod_Rec", "NUOVA", "Des_Tab");
    scrivi("Des_Tab", "Descrizione NUOVA", "Nc_1");
    inserisci(2, "05");
    inserisci(17, "ABC1");
    EXPECT_EQ(testo("Dc_2"), "Vino");
    EXPECT_EQ(testo("Dc_17"), "Bacchus");
    // Checked before saving: a list pick that failed would otherwise surface only as a wrong
    // description or record.
    EXPECT_TRUE(scelta.tutteScelte());

    c<QAbstractButton>("Salva")->click();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // The code entered in field 2 ends up in column Cat_Vin_02; joining the two columns checks
    // both with one query.
    EXPECT_EQ(valore("SELECT Cat_Vin_02 || '|' || Des_Cat FROM XX_TAB_CATVINO WHERE "
                     "Cod_Cat = 'NUOVA'"),
              QVariant("05|Descrizione NUOVA"));
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeCategorieVino, tutteLeVie(), nomeVia);

class ListeTabelleMipaaf : public AmbienteFinestreVino,
                           public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;
    std::unique_ptr<TB_MIPAAF> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // Rows already present are cleared so that the count at the end of the test can be exact.
        a.esegui("DELETE FROM XX_TAB_MIPAAF");
        // The second description is bound as a parameter, a string of 80 zeros for each row.
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Segno_Opz) "
                 "VALUES ('001', 'IMBO', 'Imbottigliamento', ?, '+-'), "
                 "('001', 'CARI', 'Carico', ?, '+')",
                 {QString(80, u'0'), QString(80, u'0')});
        finestra = std::make_unique<TB_MIPAAF>(contesto(), ApriLista{});
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QString testo(const QString& nome) { return c<QLineEdit>(nome)->text(); }
};

TEST_P(ListeTabelleMipaaf, ACodeFromTheListShowsItsRowAndSavesAsTyped) {
    // Leaving the code field loads the stored row, so the description and signs below come from
    // the database and not from the test.
    inserisciCodice(scelta, GetParam(), c<QLineEdit>("Cod_Rec"), "IMBO", c("Lb_Cod"), c("Des_Tab"));
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(testo("Cod_Rec"), "IMBO");
    EXPECT_EQ(testo("Des_Tab"), "Imbottigliamento");
    EXPECT_EQ(testo("Segno_Opz"), "+-");

    c<QLineEdit>("Des_Tab")->setText("Imbottigliamento in vetro");
    // The answer must be queued before the click, because a question raised while saving is
    // answered from the script at once.
    a.dialoghi.rispondi(true);
    c<QAbstractButton>("Salva")->click();
    // The signs were not touched, so they must come through the save unchanged.
    EXPECT_EQ(valore("SELECT Des_Tab1 || '|' || Segno_Opz FROM XX_TAB_MIPAAF WHERE "
                     "Cod_Tab = '001' AND Codice = 'IMBO'"),
              QVariant("Imbottigliamento in vetro|+-"));
    // Still two rows: the save updated IMBO and did not add a second one.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_TAB_MIPAAF").toInt(), 2);
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeTabelleMipaaf, tutteLeVie(), nomeVia);

class ListeArticoliVino : public AmbienteFinestreVino,
                          public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;
    std::unique_ptr<FrmZqQXPROD> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        a.esegui("DELETE FROM MG_ARTBASE");
        a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '031'");
        // The value is laid out in three-character slots, VIN, SF and CF, so the padding blanks
        // are part of it. ART1 below belongs to group VIN and subgroup CF.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES ('031', 'VINSF CF ')");
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1) VALUES "
                 "('016', '2', 'Atto due')");
        // ART1 starts without a category; the test fills it in through the window.
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_grumerc, cod_sgrumerc, "
                 "ind_campo_libero15, des_campo_libero4) VALUES "
                 "('ART1', 'Rosso', 'VIN', 'CF', '2', '0,75')");
        a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini')");
        // CAT2 is the one chosen, so a road that merely took the first row of the list would fail.
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES "
                 "('CAT1', 'Categoria uno'), ('CAT2', 'Categoria due')");
        finestra = std::make_unique<FrmZqQXPROD>(contesto(), ApriLista{});
        mostraFinestraDiProva(finestra.get());
    }
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
};

TEST_P(ListeArticoliVino, ACategoryFromTheListIsCheckedAndStoredAsTyped) {
    // The search comes first, so that ART1 is on display when the category is entered.
    c<QPushButton>("Ricerca")->click();
    inserisciCodice(scelta, GetParam(), c<QLineEdit>("Cat_Vino"), "CAT2", c("Label6"),
                    c("Formato"));
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(c<QLabel>("D_Cat_Vino")->text(), "Categoria due");
    c<QPushButton>("Command1")->click();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    // The capacity is read along with the category to show that storing one leaves the other as it
    // was.
    EXPECT_EQ(valore("SELECT des_campo_libero3 || '/' || des_campo_libero4 FROM MG_ARTBASE "
                     "WHERE cod_art = 'ART1'"),
              QVariant("CAT2/0,75"));
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeArticoliVino, tutteLeVie(), nomeVia);

// The document types of the two register parameter windows.
class ListeParametriRegistriVino : public AmbienteFinestreVino,
                                   public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        a.esegui("DELETE FROM MG_TIPODOC");
        // IMBS is needed although no test enters it: it turns up beside IMBX in the stored
        // bottling parameters.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                 "('IMBO', 'Imbottigliamento'), ('IMBS', 'Scarico sfuso'), "
                 "('IMBX', 'Scarico botte'), ('VEND', 'Vendita')");
    }
    template <typename F> void mostra(F& finestra) {
        // The windows are locals of the test, so closing them must not make Qt delete them too.
        finestra.setAttribute(Qt::WA_DeleteOnClose, false);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
    template <typename T = QWidget> static T* c(QWidget& f, const QString& nome) {
        T* w = f.findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QString record(const QString& codice, const QString& colonna) {
        // A column name cannot be bound as a parameter, so it is joined into the text; the record
        // code is bound.
        return valore("SELECT " + colonna + " FROM XX_PAR_REGLUTEM WHERE cod_rec = ?", {codice})
            .toString();
    }
};

TEST_P(ListeParametriRegistriVino, ADocumentTypeFromTheListIsShownAndStoredAsTyped) {
    {
        // Each window has its own scope and is gone before the next one opens.
        Par_RImb imbottigliamento(contesto(), ApriLista{});
        mostra(imbottigliamento);
        inserisciCodice(scelta, GetParam(), c<QLineEdit>(imbottigliamento, "Cod_Doc_6"), "IMBX",
                        nullptr, c(imbottigliamento, "Cod_Doc_5"));
        EXPECT_EQ(c<QLabel>(imbottigliamento, "Des_Doc_6")->text(), "Scarico botte");
        // No save button is pressed: the parameters are stored by the time the window has closed,
        // and the record is read after that.
        imbottigliamento.close();
    }
    // Two codes share the field, each padded to 15 characters: IMBS plus 11 blanks, then IMBX plus
    // 11 blanks. Only the second was entered here.
    EXPECT_EQ(record("001", "campo_04"), "IMBS" + QString(11, u' ') + "IMBX" + QString(11, u' '));
    {
        Par_RCom cantina(contesto(), ApriLista{});
        mostra(cantina);
        inserisciCodice(scelta, GetParam(), c<QLineEdit>(cantina, "Cod_Doc_0"), "VEND", nullptr,
                        c(cantina, "Cod_Doc_1"));
        EXPECT_EQ(c<QLabel>(cantina, "Des_Doc_0")->text(), "Vendita");
        cantina.close();
    }
    // The code is compared without its padding, and just the first ten characters of the field are
    // looked at.
    EXPECT_EQ(record("002", "campo_01").left(10).trimmed(), "VEND");
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The caption road is left out because the test passes no caption for these fields.
INSTANTIATE_TEST_SUITE_P(Vie, ListeParametriRegistriVino, vieSenzaDidascalia(), nomeVia);

// The MIPAAF parameters: document types, wine categories, goods group and subgroups, stored
// by the roads one after the other on the same company.
class ListeParametriMipaaf : public AmbienteFinestreVino {
protected:
    SceltaListRec scelta;
    std::unique_ptr<PvMIPAAF> finestra;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('001', 'Cantina', 0, 0)");
        a.esegui("DELETE FROM MG_TIPODOC");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('VEN', 'Vendita'), "
                 "('GIIN', 'Giacenza iniziale')");
        // Subgroups carry the code of their group, so they are deleted before the groups and
        // inserted after them.
        a.esegui("DELETE FROM MG_SGRUMERC");
        a.esegui("DELETE FROM MG_GRUMERC");
        a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini')");
        a.esegui("INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES "
                 "('VIN', 'SFU', 'Sfuso'), ('VIN', 'CON', 'Confezionato')");
        ContestoSuite suite{a.azienda, a.dialoghi};
        // The category goes in through the application's own writer instead of plain SQL, and the
        // fixture stops if that reports an error.
        ASSERT_TRUE(Scrive_su_XX_TAB_CATVINO(suite.azienda, 0, "ROSSO", "Rosso da tavola",
                                             kMascheraDataVuota, "0", VettoreCategoria{})
                        .ok());
    }
    template <typename T = QWidget> T* c(const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // The two records as the window stores them after the codes came by the road.
    QString memorizzati(ViaCodice via) {
        // Dropping the table makes each road start from the same empty state; otherwise the second
        // run would find the values of the first and match them without storing anything.
        a.esegui("DROP TABLE IF EXISTS XX_PAR_EXPORT");
        // On the second call the new window is built before the assignment destroys the old one.
        finestra = std::make_unique<PvMIPAAF>(contesto(), ApriLista{});
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        const auto inserisci = [&](const QString& nome, const QString& codice, ViaCodice v) {
            // Focus goes to the same field after each entry, which is enough to leave the one just
            // filled and have its code checked.
            inserisciCodice(scelta, v, c<QLineEdit>(nome), codice, nullptr, c("Tx_Par_Tra_0"));
        };
        // These five values are typed on both roads, so any difference between the two results
        // comes from the four codes that follow.
        inserisci("Tx_Par_Tra_0", "01234567890", ViaCodice::Digitato);
        inserisci("Tx_Par_Tra_2", ";", ViaCodice::Digitato);
        inserisci("Tx_Par_Tra_9", "/dati/wm", ViaCodice::Digitato);
        inserisci("Tx_Par_Tra_10", "001", ViaCodice::Digitato);
        inserisci("Tx_Par_Tra_11", "it001", ViaCodice::Digitato);
        inserisci("Cod_Doc_2", "VEN", via);
        inserisci("Cod_Doc_8", "ROSSO", via);
        inserisci("Gruppo_M_0", "VIN", via);
        inserisci("Gruppo_M_2", "CON", via);
        EXPECT_TRUE(scelta.tutteScelte());
        EXPECT_EQ(c<QLabel>("Des_Doc_2")->text(), "Vendita");
        EXPECT_EQ(c<QLabel>("Des_Doc_8")->text(), "Rosso da tavola");
        c<QAbstractButton>("CmdOK")->click();
        EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
        // Gathers campo_01 to campo_15 of both records, 30 values in a fixed order, so one string
        // comparison covers everything stored. A NULL becomes an empty entry and keeps its place.
        QStringList campi;
        for (const char* record : {"030", "031"})
            for (int n = 1; n <= 15; ++n)
                campi << valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE "
                                               "cod_rec = ?")
                                    .arg(n, 2, 10, QChar(u'0')),
                                {QString::fromLatin1(record)})
                             .toString();
        return campi.join(u'|');
    }
};

TEST_F(ListeParametriMipaaf, CodesFromTheListsAreShownAndStoredAsTyped) {
    // The typed road runs first and serves as the reference for the other.
    const QString digitati = memorizzati(ViaCodice::Digitato);
    // Without this check, two runs that both stored nothing would compare as equal.
    for (const char* codice : {"VEN", "ROSSO", "VIN", "CON"})
        EXPECT_TRUE(digitati.contains(QString::fromLatin1(codice))) << codice;
    EXPECT_EQ(memorizzati(ViaCodice::TastoF6), digitati);
}

// The article list: the wine category chosen for the print.
class ListeStampaArticoliVino : public AmbienteFinestreVino,
                                public testing::WithParamInterface<ViaCodice> {
protected:
    SceltaListRec scelta;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        a.esegui("DELETE FROM MG_ARTBASE");
        // Both articles are in group VIN, so only the category can separate them.
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_grumerc, des_campo_libero3, "
                 "des_campo_libero4) VALUES ('AB001', 'Uno', 'VIN', 'CAT', '0,75'), "
                 "('AC999', 'Due', 'VIN', 'ALT', '1')");
        a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini')");
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('CAT', 'Categoria'), "
                 "('ALT', 'Altra')");
    }
};

TEST_P(ListeStampaArticoliVino, ACategoryAndGroupFromTheListsSelectTheArticlesAsTyped) {
    Stm_Art finestra(contesto(), ApriLista{});
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    const auto c = [&finestra](const char* nome) {
        QWidget* w = finestra.findChild<QWidget*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    };
    // No caption is passed for the group, so the caption road falls back to F6 here; the category
    // below does use its caption.
    inserisciCodice(scelta, GetParam() == ViaCodice::Didascalia ? ViaCodice::TastoF6 : GetParam(),
                    qobject_cast<QLineEdit*>(c("Gruppo")), "VIN", nullptr, c("Rec_Sel_0"));
    inserisciCodice(scelta, GetParam(), qobject_cast<QLineEdit*>(c("Rec_Sel_2")), "CAT", c("Lb_3"),
                    c("Rec_Sel_0"));
    EXPECT_TRUE(scelta.tutteScelte());
    EXPECT_EQ(qobject_cast<QLabel*>(c("D_Gruppo"))->text(), "Vini");

    qobject_cast<QAbstractButton*>(c("Cmd_Stampa"))->click();
    // The print must open exactly one preview. The dialog texts are added to the failure because a
    // refused print would explain itself there.
    ASSERT_EQ(videoMostrati.size(), 1) << testi().join(" / ").toStdString();
    LettoreVideo lettore(videoMostrati[0]);
    ASSERT_TRUE(lettore.apri());
    QStringList articoli;
    // Pages are numbered from 1, and the last one is included.
    for (qint64 p = 1; p <= lettore.pagine(); ++p)
        for (const QString& riga : lettore.pagina(p))
            if (riga.startsWith(QStringLiteral("|A")))
                articoli << riga.mid(1, 15).trimmed();
    EXPECT_EQ(articoli, QStringList{"AB001"});
}

INSTANTIATE_TEST_SUITE_P(Vie, ListeStampaArticoliVino, tutteLeVie(), nomeVia);

} // namespace
