/*
 * Checks the window that gives oil articles their origin, vessel, format, vintage and certificate,
 * by working its controls and reading back MG_ARTBASE. Opening is separate from SetUp(), so a test
 * can change the data before apri(); then cerca() fills the list, clicca() opens an article in the
 * Pro_Input frame, scrivi() edits and salva() writes. Which fields are open depends on the kind of
 * article, taken from its subgroup, and on the origin. The open article is held apart from the
 * list, so a new search does not redirect the save.
 */
#include "AmbienteFinestreOlio.h"
#include "Campo19OrigineRecipiente.h"
#include "support/ControlliDiProva.h"

#include "core/FiltriTasti.h"
#include "oil/FrmZqOLPROD.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// Fixture with one small set of articles, origins and vessels, in which the rows differ just
// enough to tell the rules apart. The window does not exist until apri() is called.
class FinestraAttributiOlio : public AmbienteFinestreOlio, protected ControlliDiProva {
protected:
    std::unique_ptr<FrmZqOLPROD> finestra;

    void SetUp() override {
        AmbienteFinestreOlio::SetUp();
        a.esegui("DELETE FROM MG_ARTBASE");
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
        // campo_03 is read in pieces of three: the group OLI, then the subgroups SFU for loose
        // oil, CON for packaged oil, OLV for olives and SAN for derivatives. The last five
        // characters of campo_04 give the density 0,915.
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03, campo_04) VALUES "
                 "('009', 'OLISFUCONOLVSAN', '00/00/00000,915')");
        a.esegui("INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLI', 'Oli')");
        // VARIO has an empty group and a subgroup outside the configured ones, while ZNULLO has a
        // null group. The first is listed and treated as packaged oil, the second is left out of
        // the search. OLIVE1 is the only row that starts with an origin and a vessel.
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_um, cod_grumerc, "
                 "cod_sgrumerc, des_campo_libero4, des_campo_libero19, des_campo_libero20) "
                 "VALUES "
                 "('OLIOCF', 'Olio confezionato', 'PZ', 'OLI', 'CON', '0,5', NULL, NULL), "
                 "('OLIOSF', 'Olio sfuso', 'LT', 'OLI', 'SFU', NULL, NULL, NULL), "
                 "('OLIVE1', 'Olive', 'KG', 'OLI', 'OLV', '1', ?, '2022'), "
                 "('SANSA1', 'Sansa', 'KG', 'OLI', 'SAN', '1', NULL, NULL), "
                 "('VARIO', 'Altro', 'PZ', '', 'XYZ', NULL, NULL, NULL), "
                 "('ZNULLO', 'Senza gruppo', 'PZ', NULL, NULL, NULL, NULL, NULL)",
                 {campo19("ATT13", "V7")});
        a.esegui("DELETE FROM XX_TAB_ORIGINE");
        // DOP12 and DOP14 are the origins refused for olives, and ATT13, whose Tp_Ori lies between
        // theirs, is accepted. Sp_Ori governs the certificate fields: 15 opens them for oil, 0
        // does not. The last code fills all fifteen characters, more than the list column can
        // show.
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Des_Ori, Tp_Ori, Ex_Ori, Sp_Ori) VALUES "
                 "('ITA01', 'Italia', '1', '2', '0'), "
                 "('DOP12', 'Dop italiana', '12', '2', '15'), "
                 "('DOP14', 'Dop estera', '14', '2', '0'), "
                 "('ATT13', 'Atto a divenire', '13', '2', '12'), "
                 "('ORIGINE15CARATX', 'Quindici', '1', '2', '0')");
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
                 "VALUES ('S1', 'Silos uno', 100, '01', '01'), ('V7', 'Vasca sette', 100, '01', "
                 "'01')");
    }

    void apri() {
        finestra = std::make_unique<FrmZqOLPROD>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString testo(const QString& nome) { return campo(nome)->text(); }
    QString etichetta(const QString& nome) { return c<QLabel>(nome)->text(); }
    // The window checks a field when the focus leaves it, so the step to poi is part of the entry.
    // poi must be enabled, otherwise Qt leaves the focus where it was and no check runs.
    void scrivi(const QString& nome, const QString& t, const QString& poi) {
        campo(nome)->setFocus();
        campo(nome)->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    void cerca() { c<QPushButton>("Ricerca")->click(); }
    void salva() { c<QPushButton>("Cmd_Salva")->click(); }
    QListView* listaArt() const { return finestra->findChild<QListView*>("Lista_Art"); }
    // A click on the line of an article.
    void clicca(const QString& codice) {
        // Looks the row up by code and clicks its centre, so the row has to be in the current list
        // and in view. The last assertion makes sure that the click really opened this article
        // before the test goes on.
        const int riga = finestra->modello().rigaDi(codice);
        ASSERT_GE(riga, 0) << codice.toStdString();
        const QModelIndex indice = finestra->modello().index(riga);
        QTest::mouseClick(listaArt()->viewport(), Qt::LeftButton, {},
                          listaArt()->visualRect(indice).center());
        ASSERT_EQ(finestra->articoloAperto(), codice);
    }
    // Call it only for an article in the current list, because the row is not checked here as it
    // is in clicca().
    QString linea(const QString& codice) {
        return finestra->modello().linea(finestra->modello().rigaDi(codice));
    }
    QVariant colonna(const QString& nome, const QString& articolo) {
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // article code is bound. Pass only column names written in the tests.
        return valore(QStringLiteral("SELECT %1 FROM MG_ARTBASE WHERE cod_art = ?").arg(nome),
                      {articolo});
    }
    // Qt also reports a control as disabled when a parent is, so a field inside a closed frame
    // reads as closed whatever its own state.
    bool aperto(const QString& nome) { return c<QWidget>(nome)->isEnabled(); }
};

TEST_F(FinestraAttributiOlio, OpensOnTheOilGroupWithTheInputFrameClosed) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Gestione Tipologia Olio e Formati su Articoli");
    EXPECT_EQ(testo("Gruppo"), "OLI");
    // The group is filled in on opening, but the subgroup opens only after a group has been
    // entered and checked.
    EXPECT_FALSE(aperto("S_Gruppo"));
    EXPECT_FALSE(aperto("Pro_Input"));
    EXPECT_EQ(testo("Sel_Su_Cod_Art"), QString(25, u'*'));
    EXPECT_EQ(etichetta("Lb_Lista"),
              "|Articolo  |Descrizione Articolo               |Origine     |Formato|");
    // The dashes stand in the label as long as no article is open.
    EXPECT_EQ(etichetta("Lb_tp"), QString(43, u'-'));
    EXPECT_EQ(etichetta("Ultima_riga"), "Azienda di prova");
    EXPECT_EQ(parametri.Densita_Olio, "0,915");
    // This position counts from 1: bar, 10 for the code, bar, 35 for the description and bar take
    // 48 characters, so the origin starts at the 49th, index 48 in the tests below.
    EXPECT_EQ(finestra->maschera().Pos_Origine, 49);
}

TEST_F(FinestraAttributiOlio, SearchRightAfterOpeningKeepsEmptyGroupsAndDropsNullOnes) {
    apri();
    cerca();
    QStringList codici;
    for (int i = 0; i < finestra->modello().rowCount(); ++i)
        codici << finestra->modello().riga(i).codice;
    EXPECT_EQ(codici, (QStringList{"OLIOCF", "OLIOSF", "OLIVE1", "SANSA1", "VARIO"}));
    // The search makes the first row current without opening it; only a click opens an article,
    // hence the closed frame and the empty code.
    EXPECT_EQ(listaArt()->currentIndex().row(), 0);
    EXPECT_FALSE(aperto("Pro_Input"));
    EXPECT_EQ(finestra->articoloAperto(), "");
    EXPECT_EQ(linea("OLIVE1").mid(48, 13), "ATT13       |");
    EXPECT_EQ(linea("OLIVE1").mid(61), "1     ");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraAttributiOlio, ALongerCodeWidensEveryLineAndTheHeader) {
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_grumerc, des_campo_libero4) "
             "VALUES ('OLIOLUNGO123', 'Lungo', 'OLI', '5')");
    apri();
    cerca();
    // The longest code has 12 characters against the usual 10. The description gives up the two
    // extra ones, so a line stays 67 long and the bar at 47, the origin and the format do not
    // move.
    EXPECT_EQ(finestra->maschera().larghezzaCodice, 12);
    EXPECT_EQ(etichetta("Lb_Lista").left(14), "|Articolo    |");
    for (int i = 0; i < finestra->modello().rowCount(); ++i) {
        const QString l = finestra->modello().linea(i);
        EXPECT_EQ(l.size(), 67);
        EXPECT_EQ(l.mid(13, 1), "|") << l.toStdString();
        EXPECT_EQ(l.mid(47, 1), "|") << l.toStdString();
    }
    EXPECT_EQ(linea("OLIOLUNGO123").mid(61, 1), "5");
    // Only OLIOSF matches now, yet the column stays 12 wide: the width does not follow the rows
    // found.
    scrivi("Sel_Su_Cod_Art", "OLIOS", "Ricerca");
    cerca();
    EXPECT_EQ(finestra->maschera().larghezzaCodice, 12);
}

TEST_F(FinestraAttributiOlio, SelectionFieldChecks) {
    a.esegui(a.archivi(), "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('C1', 'C')");
    a.esegui(a.archivi(),
             "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('C1', 'Cliente')");
    apri();
    // An unknown group is emptied and takes the focus back, so the step to Fornitore does not
    // hold.
    scrivi("Gruppo", "XXX", "Fornitore");
    EXPECT_EQ(testi(), QStringList{"Il Gruppo Merceologino indicato non esiste."});
    EXPECT_EQ(testo("Gruppo"), "");
    EXPECT_EQ(QApplication::focusWidget(), campo("Gruppo"));
    a.dialoghi.svuota();
    scrivi("Gruppo", "OLI", "Fornitore");
    EXPECT_EQ(etichetta("D_Gruppo"), "Oli");
    EXPECT_TRUE(aperto("S_Gruppo"));
    // C1 exists as a party, but its row in CO_CLIFOR marks it as a customer, so it is refused as a
    // supplier.
    scrivi("Fornitore", "C1", "Origine_Sel");
    EXPECT_EQ(testi(), QStringList{"Il nominativo indicato non è un fornitore."});
    EXPECT_EQ(testo("Fornitore"), "");
    a.dialoghi.svuota();
    scrivi("Origine_Sel", "NOPE", "Recipiente_Sel");
    EXPECT_EQ(testi(), QStringList{"La Tipologia di prodotto indicata non esiste."});
    a.dialoghi.svuota();
    scrivi("Recipiente_Sel", "S1", "Sel_Su_Cod_Art");
    EXPECT_EQ(etichetta("D_Recipiente_Sel"), "Silos uno");
    EXPECT_TRUE(testi().isEmpty());
    scrivi("Gruppo", "", "Fornitore");
    EXPECT_FALSE(aperto("S_Gruppo"));
}

TEST_F(FinestraAttributiOlio, UnreadableSelectionsShowTheirFailureOnceAndAreKept) {
    a.esegui(a.archivi(),
             "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('F1', 'Fornitore')");
    // Without these tables the checks cannot give an answer. That differs from a code that does
    // not exist: the failure is shown and the typed text is kept.
    a.esegui("DROP TABLE MG_SGRUMERC");
    a.esegui("DROP TABLE CO_CLIFOR");
    apri();
    // Requires exactly one message, with the critical icon and the name of the routine that
    // failed, so a second report of the same failure would not pass.
    const auto unErroreDi = [this](const char* routine) {
        return a.dialoghi.voci().size() == 1 && a.dialoghi.voci()[0].testo.contains(routine) &&
               a.dialoghi.voci()[0].icona == Dialoghi::Icona::Critico;
    };
    scrivi("Gruppo", "OLI", "Fornitore");
    // The group has to be accepted without a message first, otherwise the subgroup would stay
    // closed and the next step would prove nothing.
    ASSERT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    scrivi("S_Gruppo", "CON", "Fornitore");
    EXPECT_TRUE(unErroreDi("Leggi_MG_SGRUMERC")) << testi().join(" / ").toStdString();
    EXPECT_EQ(testo("S_Gruppo"), "CON");
    EXPECT_EQ(etichetta("D_Sgruppo"), "");
    a.dialoghi.svuota();
    scrivi("Fornitore", "F1", "Origine_Sel");
    EXPECT_TRUE(unErroreDi("Leggi_CO_CLIFOR")) << testi().join(" / ").toStdString();
    EXPECT_EQ(testo("Fornitore"), "F1");
    // The name was found, and only the later check on the supplier failed, so the description is
    // still shown.
    EXPECT_EQ(etichetta("D_Fornitore"), "Fornitore");
}

TEST_F(FinestraAttributiOlio, NothingFoundShowsTheMessageAndAnEmptyList) {
    apri();
    scrivi("Sel_Su_Cod_Art", "QQ", "Ricerca");
    cerca();
    EXPECT_EQ(testi(), QStringList{"Non ci sono articoli che soddisfano i parametri impostati"});
    EXPECT_EQ(finestra->modello().rowCount(), 0);
    EXPECT_EQ(etichetta("Lb_tp"), QString(43, u'-'));
}

TEST_F(FinestraAttributiOlio, AFormatThatIsNoNumberIsReportedBeforeTheEmptyList) {
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_grumerc, des_campo_libero4) "
             "VALUES ('OLIOXX', 'Formato errato', 'OLI', 'xx')");
    apri();
    // The filter on articles without a format makes the search read the format as a number, and
    // the text xx cannot be read.
    c<QCheckBox>("Art_No_Formato")->setChecked(true);
    cerca();
    ASSERT_EQ(testi().size(), 2) << testi().join(" / ").toStdString();
    // The error comes first, with value and article in angle brackets; the message about the empty
    // list follows and would mislead if it came alone.
    EXPECT_EQ(testi()[0], "Si è verificato il seguente errore nella Sub Filtra_Articoli :\n\r13-"
                          "Tipo non corrispondente: formato <xx> dell'articolo <OLIOXX>");
    EXPECT_EQ(testi()[1], "Non ci sono articoli che soddisfano i parametri impostati");
}

TEST_F(FinestraAttributiOlio, KindsOpenTheirFields) {
    apri();
    cerca();
    // Articles of different kinds are opened one after the other on purpose, since each click has
    // to close what the previous kind had opened, such as the vessel when going from loose to
    // packaged oil.
    clicca("OLIOSF");
    EXPECT_EQ(etichetta("Lb_tp"), "Prodotto: Olio Sfuso");
    EXPECT_EQ(etichetta("D_Cod_Art"), "OLIOSF");
    EXPECT_EQ(etichetta("Un_M"), "LT");
    // The stored format is NULL; loose oil shows a fixed 1 in a closed field.
    EXPECT_EQ(testo("Formato"), "1");
    EXPECT_FALSE(aperto("Formato"));
    EXPECT_FALSE(aperto("Non_Etichettato"));
    EXPECT_TRUE(aperto("Recipiente"));
    EXPECT_EQ(QApplication::focusWidget(), campo("Origine"));
    clicca("OLIOCF");
    EXPECT_EQ(etichetta("Lb_tp"), "Prodotto: Olio Confezionato");
    EXPECT_EQ(testo("Formato"), "0,5");
    EXPECT_TRUE(aperto("Formato"));
    EXPECT_TRUE(aperto("Non_Etichettato"));
    EXPECT_FALSE(aperto("Recipiente"));
    EXPECT_FALSE(aperto("Label7"));
    // Subgroup XYZ is none of the configured ones and falls back to packaged oil.
    clicca("VARIO");
    EXPECT_EQ(etichetta("Lb_tp"), "Prodotto: Olio Confezionato");
    EXPECT_TRUE(aperto("Formato"));
    EXPECT_FALSE(aperto("Recipiente"));
    EXPECT_EQ(etichetta("D_Articolo"), "Altro");
    clicca("SANSA1");
    EXPECT_EQ(etichetta("Lb_tp"), "Prodotto: Derivati");
    EXPECT_FALSE(aperto("Recipiente"));
    EXPECT_FALSE(aperto("Data_Cert"));
}

TEST_F(FinestraAttributiOlio, CertificateOpensOnlyForOilWithASpecificOriginAboveEleven) {
    // The first four characters are the vintage and the rest belongs to the certificate. For
    // olives only 2021 is shown; number and date stay empty although the row has both.
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero20 = '2021N55', "
             "dat_campo_libero12 = '2023-02-01' WHERE cod_art = 'OLIVE1'");
    apri();
    cerca();
    clicca("OLIOSF");
    EXPECT_FALSE(aperto("Data_Cert"));
    // The certificate needs both an oil article and an origin with Sp_Ori above eleven: DOP12 has
    // 15 and opens it, ITA01 has 0 and closes it again. ATT13 has 12, but on olives the fields
    // stay closed.
    scrivi("Origine", "DOP12", "N_Lotto");
    EXPECT_EQ(etichetta("D_Origine"), "Dop italiana");
    EXPECT_TRUE(aperto("Data_Cert"));
    EXPECT_TRUE(aperto("Nro_Cert"));
    scrivi("Origine", "ITA01", "N_Lotto");
    EXPECT_FALSE(aperto("Nro_Cert"));
    clicca("OLIVE1");
    EXPECT_EQ(etichetta("Lb_tp"), "Prodotto: Olive");
    EXPECT_EQ(testo("Origine"), "ATT13");
    EXPECT_EQ(testo("Nro_Cert"), "");
    EXPECT_EQ(c<CampoData>("Data_Cert")->testoData(), "  /  /    ");
    EXPECT_FALSE(aperto("Data_Cert"));
    EXPECT_EQ(testo("Annata"), "2021");
}

TEST_F(FinestraAttributiOlio, OlivesRefuseDopOriginsAndKeepTheirVessel) {
    apri();
    cerca();
    for (const char* origine : {"DOP12", "DOP14"}) {
        // Going through another article opens OLIVE1 afresh, so the second round does not start
        // from the origin refused in the first.
        clicca("SANSA1");
        clicca("OLIVE1");
        a.dialoghi.svuota();
        scrivi("Origine", origine, "N_Lotto");
        salva();
        EXPECT_EQ(testi(), QStringList{"Le Olive  Non possono avere Origine DOP/IGP o DOP estera"});
        EXPECT_EQ(QApplication::focusWidget(), campo("Origine"));
        EXPECT_TRUE(aperto("Pro_Input"));
        // A refused save writes nothing, and the accepted one below keeps V7 although the test
        // never enters a vessel.
        EXPECT_EQ(colonna("des_campo_libero19", "OLIVE1"), QVariant(campo19("ATT13", "V7")));
    }
    a.dialoghi.svuota();
    scrivi("Origine", "ATT13", "N_Lotto");
    salva();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(colonna("des_campo_libero19", "OLIVE1"), QVariant(campo19("ATT13", "V7")));
    EXPECT_EQ(colonna("des_campo_libero4", "OLIVE1"), QVariant("1"));
    EXPECT_EQ(colonna("des_campo_libero20", "OLIVE1"), QVariant("2022"));
    // A successful save closes the frame and gives the focus back to the list, ready for the next
    // article.
    EXPECT_FALSE(aperto("Pro_Input"));
    EXPECT_EQ(QApplication::focusWidget(), listaArt());
}

TEST_F(FinestraAttributiOlio, PackagedDopOilMustBeLabelled) {
    apri();
    cerca();
    clicca("OLIOCF");
    scrivi("Origine", "DOP12", "Formato");
    c<QCheckBox>("Non_Etichettato")->setChecked(true);
    salva();
    EXPECT_EQ(testi(),
              QStringList{"L’olio confezionato certificato DOP/IGP può essere solo ETICHETTATO"});
    // The window itself clears the box after the refusal, so the second save goes through without
    // further input.
    EXPECT_FALSE(c<QCheckBox>("Non_Etichettato")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("Non_Etichettato"));
    EXPECT_TRUE(colonna("des_campo_libero19", "OLIOCF").isNull());
    a.dialoghi.svuota();
    salva();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    EXPECT_EQ(colonna("ind_campo_libero14", "OLIOCF").toInt(), 0);
    EXPECT_EQ(colonna("des_campo_libero19", "OLIOCF"), QVariant(campo19("DOP12")));
}

TEST_F(FinestraAttributiOlio, FormatsSavedByKind) {
    struct Caso {
        const char* articolo;
        const char* formato;
    };
    apri();
    cerca();
    for (const Caso& k :
         {Caso{"OLIOSF", "1"}, Caso{"OLIVE1", "1"}, Caso{"SANSA1", "1"}, Caso{"OLIOCF", "0"}}) {
        clicca(k.articolo);
        // Only packaged oil has an open format here. Its 0,5 is cleared and stored as 0, while the
        // other kinds write their fixed 1, for OLIOSF in place of NULL.
        if (campo("Formato")->isEnabled())
            campo("Formato")->clear();
        salva();
        EXPECT_EQ(colonna("des_campo_libero4", k.articolo), QVariant(k.formato)) << k.articolo;
        EXPECT_EQ(linea(k.articolo).mid(61), QString(k.formato).leftJustified(6)) << k.articolo;
    }
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraAttributiOlio, VintageBelowAThousandOrNotANumberIsEmptied) {
    apri();
    cerca();
    clicca("OLIOSF");
    // The first pair has to name its type, because the compiler takes the type of the whole list
    // from it; the others are then converted.
    for (const auto& [scritto, atteso] :
         {std::pair<QString, QString>{"999", ""}, {"abc", ""}, {"2023", "2023"}}) {
        scrivi("Annata", scritto, "N_Lotto");
        EXPECT_EQ(testo("Annata"), atteso) << scritto.toStdString();
    }
}

TEST_F(FinestraAttributiOlio, SavedLineShowsTheOriginCutToTwelve) {
    apri();
    cerca();
    const QString prima = linea("OLIOSF");
    clicca("OLIOSF");
    scrivi("Origine", "ORIGINE15CARATX", "N_Lotto");
    scrivi("Recipiente", "S1", "Annata");
    EXPECT_EQ(etichetta("D_Recipiente"), "Silos uno");
    salva();
    // The first 48 characters cover code, description and their bars, which a save must not touch.
    // The origin is cut to 12 only on screen; the column below keeps all 15.
    EXPECT_EQ(linea("OLIOSF").left(48), prima.left(48));
    EXPECT_EQ(linea("OLIOSF").mid(48), "ORIGINE15CAR|1     ");
    EXPECT_EQ(colonna("des_campo_libero19", "OLIOSF"), QVariant(campo19("ORIGINE15CARATX", "S1")));
    // An empty vintage is stored as four zeros, whereas an empty certificate date becomes NULL.
    EXPECT_EQ(colonna("des_campo_libero20", "OLIOSF"), QVariant("0000"));
    EXPECT_TRUE(colonna("dat_campo_libero12", "OLIOSF").isNull());
}

TEST_F(FinestraAttributiOlio, UnknownCodesInTheInputFrame) {
    apri();
    cerca();
    clicca("OLIOSF");
    scrivi("Origine", "NOPE", "N_Lotto");
    EXPECT_EQ(testi(), QStringList{"Il Codice Indicato non esiste."});
    EXPECT_EQ(testo("Origine"), "");
    // After an unknown origin the focus moves on to the next field, unlike an unknown vessel,
    // which takes the focus back.
    EXPECT_EQ(QApplication::focusWidget(), campo("N_Lotto"));
    a.dialoghi.svuota();
    scrivi("Recipiente", "NOPE", "Annata");
    EXPECT_EQ(testi(), QStringList{"Il Codice Indicato non esiste."});
    EXPECT_EQ(QApplication::focusWidget(), campo("Recipiente"));
}

TEST_F(FinestraAttributiOlio, SaveWithoutAnArticleAsksForOne) {
    apri();
    salva();
    EXPECT_EQ(testi(), QStringList{"Occorre scegliere l'articolo da trattare."});
    EXPECT_EQ(QApplication::focusWidget(), c<QWidget>("Ricerca"));
}

TEST_F(FinestraAttributiOlio, AnArticleDeletedMeanwhileIsNotSavedAndTheFrameStays) {
    apri();
    cerca();
    clicca("OLIOSF");
    const QString prima = linea("OLIOSF");
    scrivi("Origine", "ITA01", "N_Lotto");
    // The save has to be a pure update: with the row gone it reports the code as not existing,
    // keeps what was typed and, as the count at the end shows, does not insert the article again.
    a.esegui("DELETE FROM MG_ARTBASE WHERE cod_art = 'OLIOSF'");
    salva();
    EXPECT_EQ(testi(), QStringList{"Il Codice Indicato non esiste."});
    EXPECT_TRUE(aperto("Pro_Input"));
    EXPECT_EQ(testo("Origine"), "ITA01");
    EXPECT_EQ(linea("OLIOSF"), prima);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MG_ARTBASE WHERE cod_art = 'OLIOSF'").toInt(), 0);
}

TEST_F(FinestraAttributiOlio, ANewSearchLeavesTheOpenArticleAndTheSaveGoesToIt) {
    apri();
    cerca();
    clicca("OLIOSF");
    scrivi("Origine", "ITA01", "N_Lotto");
    // Leaves only OLIOCF in the list while OLIOSF is still open. The save must reach OLIOSF by its
    // code, and the visible line of OLIOCF must keep its blank origin.
    scrivi("Sel_Su_Cod_Art", "OLIOC", "Ricerca");
    cerca();
    ASSERT_EQ(finestra->modello().rowCount(), 1);
    EXPECT_EQ(etichetta("D_Cod_Art"), "OLIOSF");
    EXPECT_EQ(testo("Origine"), "ITA01");
    salva();
    EXPECT_EQ(colonna("des_campo_libero19", "OLIOSF"), QVariant(campo19("ITA01")));
    EXPECT_TRUE(colonna("des_campo_libero19", "OLIOCF").isNull());
    EXPECT_EQ(finestra->modello().linea(0).mid(48, 12), QString(12, u' '));
}

TEST_F(FinestraAttributiOlio, F8OpensTheOriginAndVesselWindowsOnTheCode) {
    // Each entry stands in for a modal window and returns its choice. The empty string is a window
    // closed without choosing, which leaves the S1 in the field.
    finestre.modali.insert("Q_TB_OLI", [](const Apertura&) { return QVariant("DOP12"); });
    finestre.modali.insert("Q_TB_REC", [](const Apertura&) { return QVariant(""); });
    apri();
    cerca();
    clicca("OLIOSF");
    // Set without scrivi(), because IT is no known origin and leaving the field would empty it
    // before F8 could pass it on as the filter.
    campo("Origine")->setText("IT");
    QTest::keyClick(campo("Origine"), Qt::Key_F8);
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperture[0].Tipo_Lista, 9999);
    EXPECT_EQ(finestre.aperture[0].Filtro_Lista, "IT");
    EXPECT_EQ(testo("Origine"), "DOP12");
    campo("Recipiente")->setText("S1");
    QTest::keyClick(campo("Recipiente"), Qt::Key_F8);
    ASSERT_EQ(finestre.aperture.size(), 2);
    EXPECT_EQ(finestre.aperte.last(), "Q_TB_REC");
    EXPECT_EQ(finestre.aperture[1].Tipo_Lista, 8888);
    EXPECT_EQ(finestre.aperture[1].Filtro_Lista, "S1");
    EXPECT_EQ(testo("Recipiente"), "S1");
}

TEST_F(FinestraAttributiOlio, CancelledLookupEmptiesFromTheLabelAndKeepsFromF6) {
    apri();
    scrivi("Origine_Sel", "ITA01", "Recipiente_Sel");
    // The same empty answer has two effects: F6 keeps the code in the field, and a click on the
    // label empties it.
    rispostaLista = "";
    QTest::keyClick(campo("Origine_Sel"), Qt::Key_F6);
    EXPECT_EQ(testo("Origine_Sel"), "ITA01");
    QTest::mouseClick(c<QLabel>("Label4"), Qt::LeftButton);
    EXPECT_EQ(testo("Origine_Sel"), "");
    ASSERT_FALSE(richieste.isEmpty());
    EXPECT_EQ(richieste.last().Tipo_Lista, 14);
    // This code fills all fifteen characters, so the bar follows at once and nothing may be cut.
    // V7 below is padded instead and has to lose its blanks.
    rispostaLista = "ORIGINE15CARATX|Quindici";
    QTest::mouseClick(c<QLabel>("Label4"), Qt::LeftButton);
    EXPECT_EQ(testo("Origine_Sel"), "ORIGINE15CARATX");
    EXPECT_EQ(QApplication::focusWidget(), campo("Origine_Sel"));
    rispostaLista = "V7             |Vasca sette";
    QTest::keyClick(campo("Recipiente_Sel"), Qt::Key_F6);
    EXPECT_EQ(richieste.last().Tipo_Lista, 15);
    EXPECT_EQ(richieste.last().Tipo_Lavoro, "01");
    EXPECT_EQ(testo("Recipiente_Sel"), "V7");
}

TEST_F(FinestraAttributiOlio, AFailedWriteShowsTheReportAndKeepsTheInputFrame) {
    apri();
    cerca();
    clicca("OLIOSF");
    scrivi("Origine", "ITA01", "N_Lotto");
    scrivi("N_Lotto", "L9", "Recipiente");
    // Read after the edits and before the save, to show that the line changes only when the write
    // succeeds.
    const QString prima = linea("OLIOSF");
    // In SQLite the trigger makes the update of an article fail with an error while reads keep
    // working, so the failure strikes only at the write and the edits must survive it.
    a.esegui("CREATE TRIGGER rifiuta_articolo BEFORE UPDATE ON MG_ARTBASE "
             "BEGIN SELECT RAISE(ABORT, 'articolo bloccato'); END");
    salva();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi().first().contains("RW_MG_ARTBASE")) << testi().first().toStdString();
    EXPECT_TRUE(aperto("Pro_Input"));
    EXPECT_EQ(testo("Origine"), "ITA01");
    EXPECT_EQ(testo("N_Lotto"), "L9");
    EXPECT_EQ(linea("OLIOSF"), prima);
    EXPECT_TRUE(colonna("des_campo_libero19", "OLIOSF").isNull());
    EXPECT_TRUE(colonna("des_campo_libero5", "OLIOSF").isNull());
}

} // namespace
