/*
 * Checks the window that gives a party up to two olive types, together with the Olio functions
 * that build list lines, filter candidates and write the pair. Plain tests call those functions on
 * literal values, while the fixtures add test databases and, for the window, clicks, keys and
 * focus changes. In a window test apri() comes first, then cerca() fills the list, clicca() opens
 * a party, scrivi() fills a field and salva() stores. Results are read back from the list model,
 * the dialog texts and des_campo_libero3, which keeps both types in one string of thirty
 * characters.
 */
#include "AmbienteFinestreOlio.h"
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/ControlliDiProva.h"

#include "hostdb/ValoriHost.h"
#include "oil/FrmZqOLANAG.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds the stored form of a pair: two blocks of fifteen characters without a separator, so
// tipi("ITA01", "") is ITA01 followed by 25 blanks. leftJustified() pads but does not cut here, so
// a code over fifteen characters would make the string longer than thirty.
QString tipi(const QString& prima, const QString& seconda) {
    return prima.leftJustified(15, u' ') + seconda.leftJustified(15, u' ');
}

TEST(TipologieOliveAnagrafiche, LineAndHeader) {
    // The heading is one character longer than a line because it ends with a bar and the line does
    // not.
    EXPECT_EQ(Olio::kIntestazioneAnagrafiche.size(), 75);
    const QString l = Olio::lineaAnagrafica(
        {"000123", "Frantoio Rossi di Mario Rossi e figli srl", "ITA01", "ORIGINEQUINDICIX"});
    // The widths add up to 74: bar, 6 for the code, bar, 34 for the name, bar, 15 for the first
    // type, bar, 15 for the second. The 41-character name and the 16-character second type both
    // have to be cut to fit.
    EXPECT_EQ(l.size(), 74);
    EXPECT_EQ(l.left(8), "|000123|");
    EXPECT_EQ(l.mid(42, 1), "|");
    EXPECT_EQ(l.mid(43, 16), "ITA01          |");
    EXPECT_EQ(l.mid(59), "ORIGINEQUINDICI");
    for (int p : {0, 7, 42, 58})
        EXPECT_EQ(Olio::kIntestazioneAnagrafiche.at(p), u'|') << p;
}

// Name and town match whatever the case, while code and tax code must be typed as stored. A part
// of the value is enough: 4567 is found inside 01234567890. One type alone makes the party count
// as associated.
TEST(TipologieOliveAnagrafiche, FilterCaseRules) {
    Olio::AnagraficaCandidata a{"AB0001",           "FRANTOIO ROSSI", "01234567890",
                                "RSSMRA80A01H501U", "SPOLETO",        tipi("ITA01", "")};
    struct Caso {
        const char* nome;
        Olio::FiltriAnagrafiche f;
        bool tenuto;
    };
    // Starts from the default filters and lets the caller set one field, so a failing case points
    // to a single rule.
    auto filtri = [](auto imposta) {
        Olio::FiltriAnagrafiche f;
        imposta(f);
        return f;
    };
    const std::vector<Caso> casi{
        {"name lower case", filtri([](auto& f) { f.ragioneSociale = "rossi"; }), true},
        {"town lower case", filtri([](auto& f) { f.comune = "spol"; }), true},
        {"tax code lower case", filtri([](auto& f) { f.codiceFiscale = "rssmra"; }), false},
        {"tax code upper case", filtri([](auto& f) { f.codiceFiscale = "RSSMRA"; }), true},
        {"code lower case", filtri([](auto& f) { f.codice = "ab"; }), false},
        {"code part", filtri([](auto& f) { f.codice = "0001"; }), true},
        {"vat part", filtri([](auto& f) { f.partitaIva = "4567"; }), true},
        {"not associated",
         filtri([](auto& f) { f.associazione = Olio::Associazione::NonAssociate; }), false},
        {"associated", filtri([](auto& f) { f.associazione = Olio::Associazione::GiaAssociate; }),
         true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Olio::Filtra_Anagrafiche(a, c.f).tenuto, c.tenuto) << c.nome;
    // A null column passes as long as its filter is empty, but never matches a filter with text,
    // not even a single character.
    a.partitaIva.reset();
    a.comune.reset();
    EXPECT_TRUE(Olio::Filtra_Anagrafiche(a, {}).tenuto);
    EXPECT_FALSE(Olio::Filtra_Anagrafiche(a, filtri([](auto& f) { f.partitaIva = "1"; })).tenuto);
    EXPECT_FALSE(Olio::Filtra_Anagrafiche(a, filtri([](auto& f) { f.comune = "S"; })).tenuto);
    // Thirty blanks must count as no association, because that is what the window stores once both
    // types are emptied.
    a.tipologie = QString(30, u' ');
    EXPECT_TRUE(Olio::Filtra_Anagrafiche(
                    a, filtri([](auto& f) { f.associazione = Olio::Associazione::NonAssociate; }))
                    .tenuto);
}

class ScritturaTipologie : public AmbienteHost {};

TEST_F(ScritturaTipologie, OneUpdateOnTheCommonArchives) {
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_campo_libero3) "
                   "VALUES ('C1', 'Uno', NULL)");
    EXPECT_EQ(Olio::Scrive_CA_ANAGRAFICHE(contesto(), "C1", "ITA01", "ESP").esito, 0);
    const auto r = comune.scalare("SELECT des_campo_libero3 FROM CA_ANAGRAFICHE");
    EXPECT_EQ(r.valore.value_or(QVariant()), QVariant(tipi("ITA01", "ESP")));
    // A code without a row has its own result, distinct from a database error, and opens no
    // dialog.
    EXPECT_EQ(Olio::Scrive_CA_ANAGRAFICHE(contesto(), "NESSUNO", "ITA01", "").esito,
              Esito::kNonTrovato);
    EXPECT_TRUE(dialoghi.testi().isEmpty());
    // On a closed database the function only hands the failure back. The dialog appears when
    // riporta() receives that failure, so a caller that drops it would leave the user without a
    // message.
    const Lettura<bool> fallita = Olio::Scrive_CA_ANAGRAFICHE(contestoChiuso(), "C1", "X", "");
    EXPECT_EQ(fallita.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.testi().isEmpty());
    riporta(contestoChiuso(), fallita.fallimento);
    EXPECT_TRUE(unErroreDi("Scrive_CA_ANAGRAFICHE"));
}

TEST_F(ScritturaTipologie, AFailedSearchGivesBackItsFailureForTheWindow) {
    const auto r = Olio::ricercaAnagrafiche(contestoChiuso(), {});
    EXPECT_TRUE(r.righe.isEmpty());
    // Has to stop the test when there is no failure, since it is dereferenced below. The empty
    // rows alone would look the same as a search without matches.
    ASSERT_TRUE(r.fallimento);
    EXPECT_TRUE(dialoghi.testi().isEmpty());
    riporta(contestoChiuso(), *r.fallimento);
    EXPECT_TRUE(unErroreDi("Cmd_Ricerca"));
}

class FinestraTipologieOlive : public AmbienteFinestreOlio, protected ControlliDiProva {
protected:
    // Null until apri() runs. As a member of the derived class it is destroyed before the base
    // parts, whose contesto() and lista() it was built with.
    std::unique_ptr<FrmZqOLANAG> finestra;

    void SetUp() override {
        // The base has to be set up first, because the statements below already use its databases.
        AmbienteFinestreOlio::SetUp();
        Db& archivi = a.archivi();
        a.esegui(archivi, "DELETE FROM CA_ANAGRAFICHE");
        // 000001 has null types and 000002 has only the first one. 0000077 and 000007 differ just
        // in the seventh character, which lies beyond the six-character code column, so they show
        // whether a party is found by its full code.
        a.esegui(archivi,
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, cod_cfisc, "
                 "des_localita_res, des_campo_libero3) VALUES "
                 "('000001', 'FRANTOIO ROSSI', '01234567890', 'RSSMRA80A01H501U', 'SPOLETO', "
                 "NULL), "
                 "('000002', 'Oleificio Bianchi', NULL, NULL, NULL, ?), "
                 "('0000077', 'Codice lungo', NULL, NULL, NULL, NULL), "
                 "('000007', 'Codice corto', NULL, NULL, NULL, NULL)",
                 {tipi("ITA01", "")});
        a.esegui("DELETE FROM XX_TAB_ORIGINE");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Des_Ori, Tp_Ori, Ex_Ori) VALUES "
                 "('ITA01', 'Italia', '1', '2'), ('ESP', 'Spagna', '2', '2')");
    }

    void apri() {
        finestra = std::make_unique<FrmZqOLANAG>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* filtro(int i) { return c<QLineEdit>(QStringLiteral("Filtro_Per_%1").arg(i)); }
    // Moving the focus on to poi is what makes the window check the field and show its
    // description; setText() alone is not enough. Qt ignores setFocus() on a disabled widget, so
    // poi must name an enabled control.
    void scrivi(int i, const QString& t, const QString& poi) {
        filtro(i)->setFocus();
        filtro(i)->setText(t);
        c<QWidget>(poi)->setFocus();
    }
    void cerca() { c<QPushButton>("Ricerca")->click(); }
    void salva() { c<QPushButton>("Cmd_Salva")->click(); }
    QListView* listaAna() { return c<QListView>("Lista_Ana"); }
    // Finds the row by code, so tests do not depend on the sort order. The click goes to the
    // centre of the row's rectangle, which requires the window to be shown and the row to be in
    // view. A failed ASSERT leaves only this helper, not the calling test.
    void clicca(const QString& codice) {
        const int riga = finestra->modello().rigaDi(codice);
        ASSERT_GE(riga, 0) << codice.toStdString();
        QTest::mouseClick(listaAna()->viewport(), Qt::LeftButton, {},
                          listaAna()->visualRect(finestra->modello().index(riga)).center());
        ASSERT_EQ(finestra->anagraficaAperta(), codice);
    }
    QStringList codici() {
        QStringList l;
        for (int i = 0; i < finestra->modello().rowCount(); ++i)
            l << finestra->modello().riga(i).codice;
        return l;
    }
    QVariant tipiDi(const QString& codice) {
        const auto r = a.archivi().scalare(
            "SELECT des_campo_libero3 FROM CA_ANAGRAFICHE WHERE cod_anagra = ?", {codice});
        // A failed query also ends up as a null QVariant below, so without this check it would
        // pass for a column that is NULL.
        EXPECT_TRUE(r.ok());
        return r.valore.value_or(QVariant());
    }
};

TEST_F(FinestraTipologieOlive, OpensOnAllPartiesWithTheInputFrameClosed) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Associazione Tipologia Olive a Clienti/Fornitori");
    EXPECT_TRUE(c<QRadioButton>("Solo_Cli_SN_2")->isChecked());
    EXPECT_FALSE(c<QGroupBox>("Pro_Input")->isEnabled());
    EXPECT_EQ(c<QLabel>("Lb_Lista")->text(),
              "|Codice|Ragione Sociale                   |Origine 1      |Origine 2      |");
    cerca();
    // The order is by code as text, which puts 000007 before 0000077.
    EXPECT_EQ(codici(), (QStringList{"000001", "000002", "000007", "0000077"}));
    EXPECT_EQ(finestra->modello().linea(1).mid(43, 15), "ITA01          ");
    EXPECT_FALSE(c<QGroupBox>("Pro_Input")->isEnabled());
}

TEST_F(FinestraTipologieOlive, SecondTypeAloneBecomesTheFirst) {
    apri();
    cerca();
    clicca("000001");
    EXPECT_TRUE(c<QGroupBox>("Pro_Input")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), filtro(5));
    // Only the second field is filled. Its description is D_Origine_1, as the labels count from 0
    // while the type fields are 5 and 6. The save moves the code into the first block and leaves
    // the second blank.
    scrivi(6, "ESP", "Cmd_Salva");
    EXPECT_EQ(c<QLabel>("D_Origine_1")->text(), "Spagna");
    salva();
    EXPECT_EQ(tipiDi("000001"), QVariant(tipi("ESP", "")));
    EXPECT_EQ(finestra->modello().linea(0).mid(43), "ESP            |               ");
    EXPECT_FALSE(c<QGroupBox>("Pro_Input")->isEnabled());
    EXPECT_EQ(filtro(6)->text(), "");
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(FinestraTipologieOlive, SameCodeTwiceIsStoredOnceAndEmptyPairIsThirtyBlanks) {
    apri();
    cerca();
    clicca("000002");
    EXPECT_EQ(filtro(5)->text(), "ITA01");
    EXPECT_EQ(c<QLabel>("D_Origine_0")->text(), "Italia");
    // ITA01 is already in the first field, so the pair would be ITA01 twice; the second copy is
    // dropped on saving.
    scrivi(6, "ITA01", "Cmd_Salva");
    salva();
    EXPECT_EQ(tipiDi("000002"), QVariant(tipi("ITA01", "")));
    clicca("000002");
    scrivi(5, "", "Cmd_Salva");
    salva();
    // The emptied pair is written as blanks, not as NULL or an empty string, and the search for
    // parties without association still has to find it.
    EXPECT_EQ(tipiDi("000002"), QVariant(QString(30, u' ')));
    c<QRadioButton>("Solo_Cli_SN_0")->click();
    cerca();
    EXPECT_TRUE(codici().contains("000002"));
}

TEST_F(FinestraTipologieOlive, FiltersKeepTheirCaseRules) {
    apri();
    scrivi(1, "rossi", "Ricerca");
    cerca();
    EXPECT_EQ(codici(), QStringList{"000001"});
    scrivi(1, "", "Ricerca");
    scrivi(3, "rssmra", "Ricerca");
    cerca();
    EXPECT_EQ(testi(), QStringList{"Non ci sono Anagrafiche che soddisfano i parametri impostati"});
    EXPECT_EQ(finestra->modello().rowCount(), 0);
    // Clears the messages so that a later comparison of testi() does not see this one again.
    a.dialoghi.svuota();
    scrivi(3, "", "Ricerca");
    scrivi(2, "0123", "Ricerca");
    cerca();
    EXPECT_EQ(codici(), QStringList{"000001"});
    scrivi(2, "", "Ricerca");
    c<QRadioButton>("Solo_Cli_SN_1")->click();
    cerca();
    EXPECT_EQ(codici(), QStringList{"000002"});
}

TEST_F(FinestraTipologieOlive, UnknownTypeIsRefusedAndEmptied) {
    apri();
    cerca();
    clicca("000001");
    // Leaving the field triggers the check: an unknown code gives the message, and both field and
    // description are emptied.
    scrivi(5, "NOPE", "Filtro_Per_6");
    EXPECT_EQ(testi(), QStringList{"Il Codice Indicato non esiste."});
    EXPECT_EQ(filtro(5)->text(), "");
    EXPECT_EQ(c<QLabel>("D_Origine_0")->text(), "");
}

TEST_F(FinestraTipologieOlive, APartyWithASevenCharacterCodeGetsItsTypesOnItsOwnRow) {
    apri();
    cerca();
    clicca("0000077");
    scrivi(5, "ESP", "Filtro_Per_6");
    salva();
    EXPECT_EQ(tipiDi("0000077"), QVariant(tipi("ESP", "")));
    // 000007 must stay NULL; it would get the types if the code were cut to six characters on the
    // way to the update.
    EXPECT_TRUE(tipiDi("000007").isNull());
}

TEST_F(FinestraTipologieOlive, ANewSearchWithTheFrameOpenStillSavesThePartyBeingEdited) {
    apri();
    cerca();
    clicca("000007");
    scrivi(5, "ESP", "Filtro_Per_6");
    // The list now holds only 000002 while 000007 is still open in the frame. The save has to
    // follow the open party, not the row on screen, and must leave the line of 000002 as it was.
    scrivi(1, "Bianchi", "Ricerca");
    cerca();
    ASSERT_EQ(codici(), QStringList{"000002"});
    EXPECT_TRUE(c<QGroupBox>("Pro_Input")->isEnabled());
    salva();
    EXPECT_EQ(tipiDi("000007"), QVariant(tipi("ESP", "")));
    EXPECT_EQ(tipiDi("000002"), QVariant(tipi("ITA01", "")));
    EXPECT_EQ(finestra->modello().linea(0).mid(43, 5), "ITA01");
}

TEST_F(FinestraTipologieOlive, APartyDeletedMeanwhileIsReportedAndTheFrameStays) {
    apri();
    cerca();
    clicca("000001");
    const QString prima = finestra->modello().linea(0);
    scrivi(5, "ESP", "Filtro_Per_6");
    // The row disappears between opening and saving, so the update finds nothing. The typed code
    // stays in the frame and the list line keeps its old text, as it may change only after a
    // successful write.
    a.esegui(a.archivi(), "DELETE FROM CA_ANAGRAFICHE WHERE cod_anagra = '000001'");
    salva();
    EXPECT_EQ(testi(), QStringList{"Il Codice Indicato non esiste."});
    EXPECT_TRUE(c<QGroupBox>("Pro_Input")->isEnabled());
    EXPECT_EQ(filtro(5)->text(), "ESP");
    EXPECT_EQ(finestra->modello().linea(0), prima);
}

TEST_F(FinestraTipologieOlive, LookupFromTheFieldAndFromTheLabel) {
    apri();
    cerca();
    clicca("000001");
    // The code is what stands before the first bar, without its padding, so this answer puts ESP
    // in the field.
    rispostaLista = "ESP            |Spagna                                  | 2|  |  |";
    QTest::keyClick(filtro(6), Qt::Key_F6);
    EXPECT_EQ(richieste.last().Tipo_Lista, 14);
    EXPECT_EQ(filtro(6)->text(), "ESP");
    EXPECT_EQ(c<QLabel>("D_Origine_1")->text(), "Spagna");
    // An empty answer stands for a cancelled lookup. From F6 it keeps the code already there,
    // whereas from the label below it empties the field and moves the focus to it.
    rispostaLista = "";
    QTest::keyClick(filtro(6), Qt::Key_F6);
    EXPECT_EQ(filtro(6)->text(), "ESP");
    QTest::mouseClick(c<QLabel>("Label_O_1"), Qt::LeftButton);
    EXPECT_EQ(filtro(6)->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), filtro(6));
}

} // namespace
