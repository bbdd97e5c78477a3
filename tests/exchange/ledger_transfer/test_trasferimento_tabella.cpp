/*
 * Covers the table that links host codes to external codes: reading one link, writing one, and
 * listing a whole type for the user. The link functions hand their outcome back to the caller, and
 * a read also fills two strings passed by reference. Listing is not a pure read, since it also
 * updates stored links, so the tests check the table again afterwards.
 */
#include "AmbienteTrasferimento.h"

#include "exchange/ledger_transfer/TabellaExport.h"

namespace {

class TabellaExportTest : public AmbienteTrasferimento {};

// The count tells found (1) from missing (0). A blank destination still counts as found and comes
// back empty, so a caller must check both the count and the code.
TEST_F(TabellaExportTest, LetturaTrovataUnoMancanteZeroValoriIntatti) {
    collega("I", "20", "20-05000  ", "Iva 20   ");
    collega("C", "000101", "   ", "Enoteca");
    QString cod = QStringLiteral("prima");
    QString des = QStringLiteral("prima");
    EXPECT_EQ(
        Leggi_XX_TAB_EXPORT(contesto(), QStringLiteral("I"), QStringLiteral("20"), cod, des).valore,
        1);
    EXPECT_EQ(cod, QStringLiteral("20-05000"));
    EXPECT_EQ(des, QStringLiteral("Iva 20"));
    EXPECT_EQ(
        Leggi_XX_TAB_EXPORT(contesto(), QStringLiteral("C"), QStringLiteral("000101"), cod, des)
            .valore,
        1);
    EXPECT_EQ(cod, QString());
    // Both strings get a known value again, to show that a miss leaves them untouched. Code 000101
    // is linked under C, not under F, so the type is part of the key.
    cod = des = QStringLiteral("prima");
    EXPECT_EQ(
        Leggi_XX_TAB_EXPORT(contesto(), QStringLiteral("F"), QStringLiteral("000101"), cod, des)
            .valore,
        0);
    EXPECT_EQ(cod, QStringLiteral("prima"));
    EXPECT_EQ(des, QStringLiteral("prima"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// Mode 0 inserts and mode 1 updates, and a true result means failure. A description of 70
// characters is cut to 60 instead of being refused.
TEST_F(TabellaExportTest, DescrizioneLungaTagliataA60) {
    const QString lunga = QString(70, u'x');
    EXPECT_FALSE(Scrive_su_XX_TAB_EXPORT(contesto(), 0, QStringLiteral("P"),
                                         QStringLiteral("0148001"), QStringLiteral(" C148 "),
                                         lunga));
    QString cod, des;
    EXPECT_EQ(
        Leggi_XX_TAB_EXPORT(contesto(), QStringLiteral("P"), QStringLiteral("0148001"), cod, des)
            .valore,
        1);
    EXPECT_EQ(cod, QStringLiteral("C148"));
    EXPECT_EQ(des, QString(60, u'x'));
    EXPECT_FALSE(Scrive_su_XX_TAB_EXPORT(contesto(), 1, QStringLiteral("P"),
                                         QStringLiteral("0148001"), QStringLiteral("D"), lunga));
    // Updating a link that does not exist fails and does not insert it.
    EXPECT_TRUE(Scrive_su_XX_TAB_EXPORT(contesto(), 1, QStringLiteral("P"),
                                        QStringLiteral("0999999"), QStringLiteral("D"), lunga));
    // Inserting a second link for the same type and code fails as well.
    EXPECT_TRUE(Scrive_su_XX_TAB_EXPORT(contesto(), 0, QStringLiteral("P"),
                                        QStringLiteral("0148001"), QStringLiteral("D"), lunga));
}

// Of the four accounts one is listed: 0148002 is obsolete, 01 is at level 1 and 0148003 belongs to
// another model.
TEST_F(TabellaExportTest, ElencoAllineaDescrizioniECodiciSenzaRigheObsolete) {
    comune(QStringLiteral("INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, "
                          "des_piacont, dat_obsoleto) VALUES ('STD', '0148001', 3, 'Clienti', "
                          "NULL), ('STD', '0148002', 3, 'Vecchio', '2020-01-01'), ('STD', "
                          "'01', 1, 'Mastro', NULL), ('ALT', '0148003', 3, 'Altro', NULL)"));
    collega("P", "0148001", "  C148 ", "Descrizione vecchia");
    collega("P", "0148002", "OLD", "Vecchio");
    const ListaExport lista = Leggi_TABELLE_su_Q_Export(contesto(), u'P');
    EXPECT_FALSE(lista.errore());
    ASSERT_EQ(lista.valore.size(), 1);
    // The two codes are filled to ten columns, and the description is the account's current one,
    // not the one stored in the link.
    EXPECT_EQ(lista.valore[0].testo(), QStringLiteral("|0148001   |C148      |Clienti"));
    QString cod, des;
    Leggi_XX_TAB_EXPORT(contesto(), QStringLiteral("P"), QStringLiteral("0148001"), cod, des);
    EXPECT_EQ(des, QStringLiteral("Clienti"));
    // Read straight from the table, because Leggi_XX_TAB_EXPORT() trims what it returns and would
    // hide blanks still stored there.
    const auto grezzo = a.azienda.scalare(QStringLiteral(
        "SELECT cod_Tab_D FROM XX_TAB_EXPORT WHERE Tipo_Tab = 'P' AND Cod_Tab_Q = '0148001'"));
    EXPECT_EQ(grezzo.valore.value_or(QVariant()).toString(), QStringLiteral("C148"));
    // Cleared so that a value from the read above cannot pass for the result of the next one. The
    // obsolete account is left out of the list, but its link stays in the table.
    cod.clear();
    EXPECT_EQ(
        Leggi_XX_TAB_EXPORT(contesto(), QStringLiteral("P"), QStringLiteral("0148002"), cod, des)
            .valore,
        1);
    EXPECT_EQ(cod, QStringLiteral("OLD"));
    // Causals list with an empty destination.
    const ListaExport causali = Leggi_TABELLE_su_Q_Export(contesto(), u'A');
    ASSERT_EQ(causali.valore.size(), 3);
    // No causal was linked in this test, yet each is listed, with ten blanks where the external
    // code would be.
    EXPECT_EQ(causali.valore[2].testo(), QStringLiteral("|003       |          |Giroconto"));
}

// Without the link table the list cannot be read: nothing is listed, the failure comes back
// under the listing's routine, rolled back and not yet shown.
TEST_F(TabellaExportTest, ElencoNonLeggibileNonElencaNullaERestituisceIlFallimento) {
    comune(QStringLiteral("INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, "
                          "des_piacont, dat_obsoleto) VALUES ('STD', '0148001', 3, 'Clienti', "
                          "NULL)"));
    azienda(QStringLiteral("DROP TABLE XX_TAB_EXPORT"));
    const ListaExport lista = Leggi_TABELLE_su_Q_Export(contesto(), u'P');
    ASSERT_TRUE(lista.errore());
    // The routine reported is Leggi_TABELLE_su_Q, without the suffix of the function called.
    EXPECT_EQ(lista.fallimento.routine, QStringLiteral("Leggi_TABELLE_su_Q"));
    EXPECT_TRUE(lista.valore.isEmpty());
    // A transaction left open here would carry over into the caller's next work on the same
    // database.
    EXPECT_FALSE(a.azienda.inTransazione());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
