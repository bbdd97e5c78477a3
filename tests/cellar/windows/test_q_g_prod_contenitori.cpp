/*
 * Opens the wine window on data where vessel V1 holds 600 litres and checks what it shows: the
 * vessels offered, their movements, capacity, contents and drawn level, and then the hour and date
 * checks. The set-up writes the records, opens the window and empties the dialogs, so a test meets
 * only its own messages. Tests pick vessels by code through scegli, and after typing they move the
 * focus away, since the window reacts when a box is left.
 */
#include "FinestraCantinaDiProva.h"

#include "cellar/windows/ModelliContenitori.h"
#include "core/FiltriTasti.h"
#include "core/SerbatoioVaso.h"

#include <QDate>
#include <QListView>

namespace {

// The wine window with vessels required: V1 (no depot, 1000 litres) holding one load of 600
// in the year, V2 of the opening depot, V9 of another depot.
class ContenitoriFinestraVino : public FinestraCantinaDiProva {
protected:
    void SetUp() override {
        FinestraCantinaDiProva::SetUp();
        a.esegui(a.comune,
                 "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'N')");
        // The sign decides the direction: CAR adds to a vessel and SCA, the cause of LAVS, takes
        // from it.
        a.esegui(a.comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                           "('CAR', '+'), ('SCA', '-')");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) VALUES "
                 "('000', '0', '1', 'Sede')");
        // Inserted in reverse order of code, so the order V1, V2 in the lists cannot come from the
        // table. V1 has a null depot and must be offered all the same.
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
                 "Id_Cantina) VALUES ('V9', 'Altra cantina', 300, 'A', '00', '002'), "
                 "('V2', 'Vasca due', 500, 'A', '00', '000'), "
                 "('V1', 'Vasca uno', 1000, 'A', '00', NULL)");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('SFUSO', 'Sfuso')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('SFUSO', 'LT', 1, 1, 1)");
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (1, '2025-02-01')");
        // The last column carries the vessel code and is the row's only link between this load and
        // V1.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                 "des_campo_libero4) VALUES (1, 1, 'SFUSO', 'LT', 600, 'CAR', '2025-02-01', "
                 "'000', 'V1')");
        tipoDocumento(QStringLiteral("LAVS"), QStringLiteral("Lavorazione"), QStringLiteral("SCA"));
        ParametriCantinaVino vino;
        vino.tipiDocumento[0] = QStringLiteral("LAVS");
        vino.tipiDocumento[19] = QStringLiteral("LAVS");
        vino.obbligoBotte = true;
        // With the depot filter on, V9 of depot '002' must stay out of the lists while the window
        // works on '000'.
        vino.filtraXDep = true;
        scriviVino(vino);
        apri(QStringLiteral("00"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // window that did not open.
        ASSERT_TRUE(finestra && finestra->aperta());
        a.dialoghi.svuota();
    }

    QComboBox* combo(int slot) { return c<QComboBox>(QStringLiteral("Lista_Rec_%1").arg(slot)); }
    // Reads the codes from the model's role and not from the displayed text.
    QStringList codiciOfferti(int slot) {
        QStringList codici;
        QComboBox* l = combo(slot);
        for (int i = 0; i < l->count(); ++i)
            codici << l->itemData(i, ModelloContenitori::kRuoloCodice).toString();
        return codici;
    }
    void scegli(int slot, const QString& codice) {
        QComboBox* l = combo(slot);
        const int linea = codice.isEmpty() ? 0 : codiciOfferti(slot).indexOf(codice);
        ASSERT_GE(linea, 0) << codice.toStdString();
        l->setCurrentIndex(linea);
        emit l->activated(linea);
    }
    QStringList righeMovimenti(int slot) {
        QStringList righe;
        const QAbstractItemModel* m =
            c<QListView>(QStringLiteral("List_Mov_%1").arg(slot))->model();
        for (int i = 0; i < m->rowCount(); ++i)
            righe << m->index(i, 0).data().toString();
        return righe;
    }
};

TEST_F(ContenitoriFinestraVino, IContenitoriDelDepositoInOrdineDiCodice) {
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(codiciOfferti(slot), (QStringList{QString(), "V1", "V2"})) << slot;
}

TEST_F(ContenitoriFinestraVino, IlVasoSceltoMostraMovimentiCapacitaContenutoERiempimento) {
    scegli(1, QStringLiteral("V1"));
    const QStringList righe = righeMovimenti(1);
    ASSERT_EQ(righe.size(), 1);
    // The character at position 26, counted from 0, is the sign of the movement.
    EXPECT_EQ(righe[0].mid(26, 1), QStringLiteral("+"));
    // Amounts are right-aligned in eight characters, so the blanks are part of the expected text.
    EXPECT_EQ(etichetta(QStringLiteral("Capacita_1")), QStringLiteral("    1000"));
    EXPECT_EQ(etichetta(QStringLiteral("Capacita_3")), QStringLiteral("     600"));
    // 600 of 1000 fill six tenths of the tank, whole part.
    const auto* vaso = c<SerbatoioVaso>(QStringLiteral("Rec_Vuo_1"));
    // The product comes before the division: a full height of 55 would give 33000 / 1000 = 33,
    // while 600 / 1000 in whole numbers would be 0.
    EXPECT_EQ(vaso->altezzaRiempita(), vaso->altezzaPiena() * 600 / 1000);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join(" ").toStdString();

    // Going back to the blank line must clear everything, or the figures of V1 would stay beside
    // no vessel.
    scegli(1, QString());
    EXPECT_TRUE(righeMovimenti(1).isEmpty());
    EXPECT_EQ(etichetta(QStringLiteral("Capacita_1")), QString());
    EXPECT_EQ(etichetta(QStringLiteral("Capacita_3")), QString());
    EXPECT_EQ(vaso->altezzaRiempita(), 0);
}

TEST_F(ContenitoriFinestraVino, UnoScaricoOltreIlContenutoSvuotaIlSerbatoioEAvvisa) {
    // The article's stock of 1000 covers the 700 to be taken, so what falls short is the 600 in
    // V1.
    a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, "
             "qta_esistenza) VALUES ('SFUSO', ?, '000', '01', 1000)",
             {QDate::currentDate().year()});
    scrivi(QStringLiteral("Cod_Doc"), QStringLiteral("LAVS"));
    vaiA(QStringLiteral("CmdExit"));
    scegli(1, QStringLiteral("V1"));
    campo(QStringLiteral("Cod_Art_1"))->setText(QStringLiteral("SFUSO"));
    // Messages from the preparation are dropped, because the check below compares the whole list.
    a.dialoghi.svuota();
    scrivi(QStringLiteral("Qta_1"), QStringLiteral("700"));
    vaiA(QStringLiteral("CmdExit"));

    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{"Attenzione, la quantità prelevata è maggiore di quella presente nel "
                          "Contenitore <V1>"});
    // 600 - 700 = -100: the label shows the negative figure, while the drawing stops at 0.
    EXPECT_EQ(etichetta(QStringLiteral("Capacita_3")), QStringLiteral("    -100"));
    EXPECT_EQ(c<SerbatoioVaso>(QStringLiteral("Rec_Vuo_1"))->altezzaRiempita(), 0);
}

TEST_F(ContenitoriFinestraVino, IlClicSullUnitaPortaIlContenutoNellaQuantita) {
    scrivi(QStringLiteral("Cod_Doc"), QStringLiteral("LAVS"));
    vaiA(QStringLiteral("CmdExit"));
    scegli(1, QStringLiteral("V1"));
    // No article is entered here to bring its unit, so the label is filled by hand.
    c<QLabel>(QStringLiteral("Lb_Um_1"))->setText(QStringLiteral("LT"));
    ASSERT_EQ(etichetta(QStringLiteral("Capacita_3")), QStringLiteral("     600"));
    QTest::mouseClick(c<QLabel>(QStringLiteral("Lb_Um_1")), Qt::LeftButton);
    EXPECT_EQ(campo(QStringLiteral("Qta_1"))->text(), QStringLiteral("600"));
}

TEST_F(ContenitoriFinestraVino, OraDellaRegistrazioneCompletataAllUscita) {
    // Short entries are completed: "930" becomes 09:30 and "9" becomes 09:00. Minutes stop at 59,
    // so "1275" gives 12:59. For "2530", an hour past the end of the day, 01:00 is expected, with
    // the minutes gone.
    const struct {
        const char* battuto;
        const char* atteso;
    } casi[] = {{"930", "09:30"}, {"9", "09:00"}, {"2530", "01:00"}, {"1275", "12:59"}};
    for (const auto& caso : casi) {
        scrivi(QStringLiteral("Ora_Reg"), QString::fromUtf8(caso.battuto));
        vaiA(QStringLiteral("CmdExit"));
        EXPECT_EQ(campo(QStringLiteral("Ora_Reg"))->text(), QString::fromUtf8(caso.atteso))
            << caso.battuto;
    }
}

TEST_F(ContenitoriFinestraVino, ControlliComuniMostranoIlMessaggioEFermano) {
    const struct {
        const char* data;
        // The second date is well formed but falls after 31/12/2025, the end of the year written
        // in the set-up.
        const char* atteso;
    } casi[] = {{"", "La Data di Registrazione è obbligatoria"},
                {"15/06/2026",
                 "La data non è compresa nell'esercizio selezionato. Impossibile proseguire"}};
    for (const auto& caso : casi) {
        c<CampoData>(QStringLiteral("DT_0"))->setText(QString::fromUtf8(caso.data));
        c<CampoData>(QStringLiteral("DT_1"))->setText(QString::fromUtf8(caso.data));
        // Hour and number are valid, which leaves the date as the fault to be found.
        campo(QStringLiteral("Ora_Reg"))->setText(QStringLiteral("09:30"));
        campo(QStringLiteral("Num_Doc_0"))->setText(QStringLiteral("1"));
        a.dialoghi.svuota();
        // Called directly, without the button; 1 means that the checks stopped the operation.
        EXPECT_EQ(finestra->Cmd_Ok_Comuni(), 1) << caso.data;
        EXPECT_EQ(a.dialoghi.testi(), QStringList{QString::fromUtf8(caso.atteso)}) << caso.data;
        EXPECT_EQ(QApplication::focusWidget(), c<QWidget>(QStringLiteral("DT_0"))) << caso.data;
    }
}

} // namespace
