/*
 * Checks the wine article list at three levels: the fixed-width line that rigaArticoloVino builds
 * from one record, the text file that ListaArticoliVino writes for a set of selections, and the
 * Stm_Art window that starts the print. The first level needs no database, since its records are
 * built in memory. For the second, codici prints to a file, keeps the raw lines in righe and
 * returns the article codes cut out of them, so a test can look at either.
 */
#include "AmbienteFinestreVino.h"

#include "core/DispositivoVideo.h"
#include "wine/master/ListaArticoliVino.h"
#include "wine/master/Stm_Art.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>

namespace {

// The titles are as wide as an article line, 136 characters with the bars at 0, 16, 47, 51, 67 and
// so on. The offsets in the line test follow from them: Cap. starts at 68, S at 74, N.Partita at
// 76.
const QString kTitoliListaArticoli =
    QStringLiteral("|Cod. Articolo  |Descrizione Articolo          |UM |Categ"
                   "oria Vino |Cap. |S|N.Partita |G.Inv|Pr.En| % |N.Certif. "
                   "|Dt.Certif.|N.ro Lotto|");
const QString kChiusura =
    QStringLiteral("<Cap.>=Capacità <S>=Stato Vino <G.Inv>=Giorni Invecch. <Pr.En>=Pratiche "
                   "Enologiche(07=Vite diversa 08=Stessa Vite) <%>=Perc.annata");

// Builds a record with the named columns in the given order; an invalid QVariant stands for a
// database NULL.
QSqlRecord rigaArticolo(const QList<std::pair<QString, QVariant>>& colonne) {
    QSqlRecord r;
    for (const auto& [nome, valore] : colonne) {
        QSqlField campo(nome, QMetaType(QMetaType::QString));
        campo.setValue(valore);
        r.append(campo);
    }
    return r;
}

TEST(RigaArticoloVino, ColumnsOfTheLine) {
    const QSqlRecord r = rigaArticolo({{"cod_art", "ART1"},
                                       {"Des_Articolo", "Rosso"},
                                       {"cod_um", "BT"},
                                       {"des_campo_libero3", "CAT"},
                                       {"des_campo_libero4", "0,75"},
                                       {"ind_campo_libero15", "2"},
                                       {"des_campo_libero6", "123       180"},
                                       {"des_campo_libero21", "070885"},
                                       {"des_campo_libero20", "C1"},
                                       {"dat_campo_libero12", QVariant()},
                                       {"des_campo_libero5", "L1"}});
    const QString linea = rigaArticoloVino(r, u'|');
    ASSERT_EQ(linea.size(), 136);
    // The capacity is brought to five characters, so the number of decimals depends on the integer
    // part: 0,75 gives 0,750 but 12,5 gives 12,50.
    EXPECT_EQ(linea.mid(68, 5), "0,750");
    EXPECT_EQ(linea.mid(74, 1), "2");
    // One source field feeds two columns: its first ten characters are the batch, the rest, 180,
    // the ageing days.
    EXPECT_EQ(linea.mid(76, 10), "123       ");
    EXPECT_EQ(linea.mid(87, 5), "180  ");
    // The value 070885 is split by position into 07, 08 and 85, with a bar between the two
    // practice codes at offset 95.
    EXPECT_EQ(linea.mid(93, 2), "07");
    EXPECT_EQ(linea.mid(96, 2), "08");
    EXPECT_EQ(linea.mid(99, 3), "85 ");
    // A NULL date leaves ten blanks, so the columns after it stay in place.
    EXPECT_EQ(linea.mid(114, 10), QString(10, ' '));
    for (const auto& [formato, cap] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1", "1,000"}, {"12,5", "12,50"}}) {
        QSqlRecord f = r;
        f.setValue("des_campo_libero4", formato);
        EXPECT_EQ(rigaArticoloVino(f, u'|').mid(68, 5), cap) << formato;
    }
    QSqlRecord senza = r;
    senza.setValue("des_campo_libero4", QVariant());
    senza.setValue("des_campo_libero21", QVariant());
    EXPECT_EQ(rigaArticoloVino(senza, u'|').mid(68, 5), "     ");
    // A NULL still prints its inner bars: two blanks, bar, two blanks, bar, three blanks.
    EXPECT_EQ(rigaArticoloVino(senza, u'|').mid(93, 9), "  |  |   ");
}

class ListaArticoli : public AmbienteFinestreVino {
protected:
    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        // ZIBIBBO has neither group nor category, so it appears only in a list without selections.
        a.esegui("DELETE FROM MG_ARTBASE");
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_grumerc, des_campo_libero3, "
                 "des_campo_libero4) VALUES ('AB001', 'Uno', 'VIN', 'CAT', '0,75'), "
                 "('AC999', 'Due', 'VIN', 'CAT', '1'), ('AD001', 'Tre', 'VIN', 'CAT', '1'), "
                 "('ZIBIBBO', 'Zibibbo', NULL, NULL, NULL)");
    }
    ContestoHost host() { return contestoHost(stato, QStringLiteral("00")); }
    QStringList codici(const SelezioniListaArticoli& base) {
        const QString nome = cartella.filePath(QStringLiteral("art.txt"));
        // Removing the previous output means that the file read below comes from this run.
        QFile::remove(nome);
        a.dialoghi.scegliFile(nome);
        SelezioniListaArticoli s = base;
        s.dispositivo = Dispositivo::File;
        const EsitoListaArticoli e = ListaArticoliVino(stato.stampa).esegui(host(), s);
        EXPECT_TRUE(e.aperta);
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        QStringList trovati;
        // Article lines start with a bar, as the title line does, so that one is excluded by
        // comparison; the closing line starts with < and drops out by itself. The code fills
        // columns 1 to 15.
        for (const QString& r : righe)
            if (r.startsWith(u'|') && r != kTitoliListaArticoli)
                trovati << r.mid(1, 15).trimmed();
        return trovati;
    }
    QStringList righe;
};

TEST_F(ListaArticoli, BoundsCompareAsManyCharactersAsTheyHave) {
    SelezioniListaArticoli s;
    s.daCodice = "AB";
    s.aCodice = "AC";
    s.categoria = "CAT";
    // AC999 is within the upper bound AC because only its first two characters count, while AD001
    // is beyond it. Once the category is cleared, the same bounds return AB001 alone.
    EXPECT_EQ(codici(s), QStringList({"AB001", "AC999"}));
    s.categoria.clear();
    EXPECT_EQ(codici(s), QStringList({"AB001"}));
    EXPECT_EQ(codici({}), QStringList({"AB001", "AC999", "AD001", "ZIBIBBO"}));
}

TEST_F(ListaArticoli, TextFileHoldsTitlesLinesAndClosingLine) {
    SelezioniListaArticoli s;
    s.gruppo = "VIN";
    codici(s);
    ASSERT_GE(righe.size(), 5);
    EXPECT_EQ(righe[0], kTitoliListaArticoli);
    EXPECT_EQ(righe[4], kChiusura);
    EXPECT_FALSE(righe.join("").contains("=="));
}

TEST_F(ListaArticoli, WindowOpensOnTheWineGroupAndSaysWhenNothingMatches) {
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '031'");
    a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01) VALUES ('031', 'VIN')");
    Stm_Art finestra(contesto(), lista());
    // The window lives on the stack, so Qt must not delete it when it closes.
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_EQ(finestra.findChild<QLineEdit*>("Gruppo")->text(), "VIN");
    // The group proposed from record 031 stays in force; the unknown category is what empties the
    // selection.
    finestra.findChild<QLineEdit*>("Rec_Sel_2")->setText("NESSUNA");
    finestra.findChild<QPushButton*>("Cmd_Stampa")->click();
    EXPECT_EQ(testi(), QStringList{"Non sono stati trovati Articoli per le selezioni impostate"});
}

} // namespace
