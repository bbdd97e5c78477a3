/*
 * Plays a user who loads bought olives in the oil window, from the choice of the operation to the
 * saved movement. SetUp stores the company data and opens the window, digita types into one field
 * after another, and righeArticolo reads back what the posting wrote. The test runs twice,
 * accepting the proposed article or typing it again, and both ways must give the same fields and
 * the same row.
 */
#include "FinestraCantinaDiProva.h"

#include <QSqlRecord>

namespace {

// The oil window on a company where "A1" loads olives bought from a supplier: the supplier
// 000300 grows olives of the origin COLLINA, and OLV1 is the olive article of that origin,
// counted in kilograms, with a standard cost of 0,8. The parameter is true when the user types
// the article after the window has proposed it.
class ProposteFinestraOlio : public FinestraCantinaDiProva,
                             public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        ParametriOlio olio;
        olio.gruppoOlio = QStringLiteral("OLI");
        olio.sottogruppoSfusi = QStringLiteral("SFU");
        olio.sottogruppoOlive = QStringLiteral("OLV");
        scriviOlio(olio);
        scriviImpresa(ParametriExportOlio{}); // firm kind 0: every operation
        // The accounting year has to contain 15/03/2025, the date typed in the test.
        a.esegui(a.comune,
                 "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N')");
        a.esegui(a.comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, "
                           "ind_controparte) VALUES ('CAO', '+', '2')");
        // The text in des_campo_libero3 is the link to the article: the olive article below
        // carries the same COLLINA in des_campo_libero19.
        a.esegui(a.comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, "
                           "des_campo_libero3) VALUES ('000300', 'Oleificio', 'COLLINA')");
        a.esegui("INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) VALUES "
                 "('000300', 'F', '2.20')");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) VALUES "
                 "('000', '0', '1', 'Sede')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
                 "cod_sgrumerc, des_campo_libero4, des_campo_libero19, val_costo_std) VALUES "
                 "('OLV1', 'Olive collina', 'KG', 'OLI', 'OLV', '1', 'COLLINA', 0.8)");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('OLV1', 'KG', 1, 1, 1)");
        // The last head and the movement counter stand at the same number, so the posting finds a
        // free one next.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)");
        a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 41)");
        tipoDocumento(QStringLiteral("A1"), QStringLiteral("Acquisto olive"), QStringLiteral("CAO"),
                      QStringLiteral("ACO"));
        apri(QStringLiteral("01"));
        // The window is opened last because it reads the data above. If it does not open, the
        // fatal assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(finestra->aperta());
    }

    // Moving the focus to another control after typing makes the window treat the field as left,
    // which is when its checks and proposals run.
    void digita(const QString& nome, const QString& testo) {
        scrivi(nome, testo);
        vaiA(QStringLiteral("CmdExit"));
    }

    // The article rows of the movements, in the order they were written.
    QStringList righeArticolo() {
        QStringList righe;
        const auto scritte = a.azienda.righe(
            QStringLiteral("SELECT cod_art, Cod_Um_Doc, Qta_Merce, Prz_Merce, Des_articolo_riga "
                           "FROM MG_MOVMAGR WHERE cod_art IS NOT NULL AND cod_art <> '' "
                           "ORDER BY prg_movimento, num_riga"),
            {});
        EXPECT_TRUE(scritte.ok());
        // The numbers are written by arg with a decimal point whatever the locale, so a price
        // shown as "0,8" in the window reads 0.8 here.
        for (const QSqlRecord& r : scritte.valore)
            righe << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(r.value(0).toString(), r.value(1).toString())
                         .arg(r.value(2).toDouble())
                         .arg(r.value(3).toDouble())
                         .arg(r.value(4).toString());
        return righe;
    }
};

TEST_P(ProposteFinestraOlio, TheOliveArticleProposedForTheSupplierShowsItsUnitAndPostsAsTyped) {
    digita(QStringLiteral("Cod_Doc"), QStringLiteral("A1"));
    // Stops the test if A1 did not become the current operation, as the proposal for the supplier
    // depends on it.
    ASSERT_EQ(finestra->stato().Op_Olio_Corrente.mid(3, 3), "+ O");
    for (const char* data : {"DT_0", "DT_1"})
        digita(QString::fromLatin1(data), QStringLiteral("15/03/2025"));
    digita(QStringLiteral("Num_Doc_0"), QStringLiteral("15"));
    digita(QStringLiteral("Ora_Reg"), QStringLiteral("10:30"));
    // Messages from the earlier fields are discarded, so the check below covers the supplier and
    // the article alone.
    a.dialoghi.svuota();
    // The supplier is stored as 000300; the short form has to be completed with zeros before it is
    // found.
    digita(QStringLiteral("Cli_For_0"), QStringLiteral("300"));
    EXPECT_EQ(campo(QStringLiteral("Cod_Art_0"))->text(), QStringLiteral("OLV1"));
    // Typing the same code again must not lose or change the unit, the price and the description
    // already proposed.
    if (GetParam())
        digita(QStringLiteral("Cod_Art_0"), QStringLiteral("OLV1"));
    EXPECT_EQ(etichetta(QStringLiteral("Des_Art_0")), QStringLiteral("Olive collina"));
    EXPECT_EQ(etichetta(QStringLiteral("Lb_Um_0")), QStringLiteral("KG"));
    EXPECT_EQ(campo(QStringLiteral("Prezzo_0"))->text(), QStringLiteral("0,8"));
    EXPECT_EQ(campo(QStringLiteral("Qta_0"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    digita(QStringLiteral("Qta_0"), QStringLiteral("100"));
    a.dialoghi.svuota();
    clic(QStringLiteral("Cmd_Salva"));
    // Looks for the success message among all those shown, so other messages on saving do not fail
    // the test.
    EXPECT_TRUE(a.dialoghi.testi().contains(
        QStringLiteral("La Operazione è stata eseguita correttamente.")))
        << a.dialoghi.testi().join(QStringLiteral(" | ")).toStdString();
    // One row with the typed 100 and the proposed unit, price and description; a second row or a
    // lost value would break the equality.
    EXPECT_EQ(righeArticolo(), QStringList{QStringLiteral("OLV1 KG 100 0.8 Olive collina")});
}

// The names make the two runs readable in the test list: false is Proposto, true is Digitato.
INSTANTIATE_TEST_SUITE_P(Vie, ProposteFinestraOlio, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& via) {
                             return via.param ? "Digitato" : "Proposto";
                         });

} // namespace
