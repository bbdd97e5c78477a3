/*
 * Drives the wine window through its own widgets, then reads the database to see what pressing
 * Cmd_Salva left there. SetUp seeds the tables and opens the window, compilaCarico fills in a load
 * the way a user would, and the tests compare the dialogs, the note list, the button and the rows
 * written. Both tests start from the seeded movement 41: a save that goes through must add number
 * 42, a refused one must add nothing.
 */
#include "FinestraCantinaDiProva.h"

#include "cellar/windows/ModelliContenitori.h"
#include "support/SqlServerDiProva.h"

#include <QListWidget>

namespace {

// The wine window on a company where "APRT" loads without counterpart: a bulk wine VINO1 in
// litres, a vessel V1 and the movement counter at 41.
class SalvaFinestraVino : public FinestraCantinaDiProva {
protected:
    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        a.esegui(a.comune,
                 "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N')");
        a.esegui(a.comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                           "('CAR', '+')");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) VALUES "
                 "('000', '0', '1', 'Sede')");
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Id_Cantina) VALUES ('V1', 'Botte uno', 1000, 'C', '00', NULL)");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero4, cod_um) "
                 "VALUES ('VINO1', 'Vino rosso sfuso', '1', 'LT')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('VINO1', 'LT', 1, 1, 1)");
        // The movement row and its counter must agree on 41: the saved load is looked up as 42,
        // and the refused one expects this single row to remain.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (41)");
        a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 41)");
        tipoDocumento(QStringLiteral("APRT"), QStringLiteral("Altre pratiche"),
                      QStringLiteral("CAR"), QStringLiteral("APR"));
        ParametriCantinaVino vino;
        vino.tipiDocumento[21] = QStringLiteral("APRT");
        vino.obbligoBotte = true;
        // The settings go in before apri, so that the window opens on a company that already has
        // them. The "APRT" stored at index 21 is the type compilaCarico then writes into Cod_Doc.
        scriviVino(vino);
        apri(QStringLiteral("00"));
        ASSERT_TRUE(finestra && finestra->aperta());
        a.dialoghi.svuota();
    }

    // A load of 100 litres of VINO1 into V1.
    void compilaCarico(const QString& quantita) {
        // The move to CmdExit after a scrivi leaves the field just filled, as a user would, before
        // the next one is written.
        scrivi(QStringLiteral("Cod_Doc"), QStringLiteral("APRT"));
        vaiA(QStringLiteral("CmdExit"));
        for (const char* data : {"DT_0", "DT_1"}) {
            scrivi(QString::fromLatin1(data), QStringLiteral("15/03/2025"));
            vaiA(QStringLiteral("CmdExit"));
        }
        scrivi(QStringLiteral("Num_Doc_0"), QStringLiteral("15"));
        vaiA(QStringLiteral("CmdExit"));
        scrivi(QStringLiteral("Ora_Reg"), QStringLiteral("10:30"));

        vaiA(QStringLiteral("CmdExit"));
        scrivi(QStringLiteral("Cod_Art_0"), QStringLiteral("VINO1"));
        vaiA(QStringLiteral("CmdExit"));
        scrivi(QStringLiteral("Qta_0"), quantita);
        vaiA(QStringLiteral("CmdExit"));
        QComboBox* vasi = c<QComboBox>(QStringLiteral("Lista_Rec_0"));
        // The vessel is found by the code in the item data, not by its text. Row 0 is not accepted
        // either, so linea must end above 0. A fatal failure here leaves just this helper, and the
        // test goes on.
        int linea = -1;
        for (int i = 0; i < vasi->count(); ++i)
            if (vasi->itemData(i, ModelloContenitori::kRuoloCodice).toString() == "V1")
                linea = i;
        ASSERT_GT(linea, 0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        vasi->setCurrentIndex(linea);
        emit vasi->activated(linea);
        // A click toggles the box, so it is sent only when the box is still clear.
        if (!c<QCheckBox>(QStringLiteral("Ciclo_Inv_0"))->isChecked())
            clic(QStringLiteral("Ciclo_Inv_0"));
        campo(QStringLiteral("Num_Doc_4"))->setText(QStringLiteral("7"));
        // Dialogs raised while filling in are dropped, so that the tests see those of the save
        // alone.
        a.dialoghi.svuota();
    }
    qint64 conta(const QString& tabella) {
        const SqlServerDiProva::DellaProva dellaProva;
        // tabella is pasted into the statement, so a caller may add a WHERE clause to the name.
        // Without a value the result is -1, which matches no expected count.
        const auto r = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM ") + tabella, {});
        EXPECT_TRUE(r.ok());
        return r.valore ? r.valore->toLongLong() : -1;
    }
    QStringList righeNote() {
        QStringList righe;
        auto* l = c<QListWidget>(QStringLiteral("List_Note"));
        for (int i = 0; i < l->count(); ++i)
            righe << l->item(i)->text();
        return righe;
    }
};

TEST_F(SalvaFinestraVino, GeneraMovimentiPostsTheLoadAndClosesTheOperation) {
    compilaCarico(QStringLiteral("100"));
    clic(QStringLiteral("Cmd_Salva"));

    EXPECT_TRUE(a.dialoghi.testi().contains(
        QStringLiteral("La Operazione è stata eseguita correttamente.")))
        << a.dialoghi.testi().join(QStringLiteral(" | ")).toStdString();
    // The quantity is shown with ten digits: 100 becomes 0000000100.
    EXPECT_EQ(righeNote(), QStringList{QStringLiteral("- Caricato  <0000000100> <LT> di <VINO1>")});
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("Cmd_Salva"))->isEnabled());
    const auto testa = a.azienda.scalare(
        QStringLiteral("SELECT cod_tipodoc FROM MG_MOVMAGT WHERE prg_movimento = 42"), {});
    ASSERT_TRUE(testa.ok() && testa.valore);
    EXPECT_EQ(testa.valore->toString(), QStringLiteral("APRT"));
    const auto contatore = a.azienda.scalare(
        QStringLiteral("SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"), {});
    ASSERT_TRUE(contatore.ok() && contatore.valore);
    EXPECT_EQ(contatore.valore->toLongLong(), 42);
    EXPECT_EQ(conta(QStringLiteral("MG_MOVMAGR WHERE prg_movimento = 42")), 2);
}

TEST_F(SalvaFinestraVino, StoppingCheckWritesNothingAndKeepsTheButton) {
    // A load quantity of zero is refused by the wine checks.
    compilaCarico(QStringLiteral("0,0"));
    clic(QStringLiteral("Cmd_Salva"));

    EXPECT_FALSE(a.dialoghi.testi().isEmpty());
    EXPECT_FALSE(a.dialoghi.testi().contains(
        QStringLiteral("La Operazione è stata eseguita correttamente.")));
    EXPECT_EQ(conta(QStringLiteral("MG_MOVMAGT")), 1);
    EXPECT_EQ(conta(QStringLiteral("MG_MOVMAGR")), 0);
    EXPECT_TRUE(righeNote().isEmpty());
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("Cmd_Salva"))->isEnabled());
}

} // namespace
