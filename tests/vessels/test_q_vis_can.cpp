/*
 * Drives the Q_VIS_CAN window end to end against a test database. The fixture opens the
 * connections and seeds one article, one depot, one loading cause and the 2025 fiscal year. Each
 * test then adds its parameters, vessels and movements and calls apri, which builds and shows the
 * window. That order matters because record 009 is read, and sometimes rewritten, while the window
 * loads. Tests act through named widgets or by calling Timer1_Timer directly, then check tile
 * titles, voci(), recorded dialogs and table contents.
 */
#include "support/AmbienteTools.h"
#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/SerbatoioVaso.h"
#include "core/StatoSuite.h"
#include "platform/PasswordVault.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "vessels/Q_VIS_CAN.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class VistaRecipientiFinestra : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    // Null until apri runs, so radice() has no window to offer before then. As a member of the
    // derived class it is destroyed before the bases and the state they hold.
    std::unique_ptr<Q_VIS_CAN> finestra;

    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        // Both names point at the same database, so company and shared tables are all seeded in
        // one place.
        stato.parametri.Nome_Db_Comune = AmbienteTools::kAzienda;
        stato.parametri.Azienda_Sel = QStringLiteral("001");
        // A fatal failure here ends SetUp before any seeding, and the test body does not run.
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
        a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+')");
        a.esegui("INSERT INTO MG_DEPOSITI (Cod_Dep, Des_Dep, ind_tipodep) VALUES ('000', "
                 "'Sede', 0)");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('OLIO', 'Olio')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('OLIO', 'KG', 1, 1, 1)");
        // The year bounds reappear as literals in the tests (01/01/2025, 31/12/2025), so changing
        // this row means changing those expectations too.
        a.esegui("INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
                 "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
                 "('001', 2025, '01', '2025-01-01', '2025-12-31', 'A', 'A')");
    }
    void parametri009(const QString& campo04, const QString& campo07) {
        // Deleting first keeps a single 009 record however often a test calls this.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'");
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_04, campo_07) VALUES ('009', ?, ?)",
                 {campo04, campo07});
    }
    // The sector must match the job type later given to apri: "00" goes with "00", "01" with "01".
    // Codes are padded to two digits, so 7 becomes R07 and text order follows numeric order up to
    // 99; R100 would sort before R11.
    void recipienti(int quanti, const QString& settore = QStringLiteral("01")) {
        for (int i = 1; i <= quanti; ++i)
            a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
                     "VALUES (?, 'x', 1000, '01', ?)",
                     {QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0')), settore});
    }
    // Writes one header and its single line, always numbered 1, so each call needs its own prg.
    // The vessel code travels in des_campo_libero4, which is what ties the quantity to a vessel.
    // Dates are in ISO form here, unlike the dd/MM/yyyy text used in the window's fields.
    void carico(int prg, const QString& codice, const QString& data, double qta) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (?, ?)",
                 {prg, data});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, "
                 "des_campo_libero4) VALUES (?, 1, 'OLIO', 'KG', ?, 'CAR', ?, '000', ?)",
                 {prg, qta, data, codice});
    }
    void apri(const QString& tipoLavoro) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        const ContestoFinestra contesto(stato, finestre, parametri, apertura,
                                        ContestoFinestra::Origine::Menu);
        finestra = std::make_unique<Q_VIS_CAN>(
            contesto, [](const RichiestaLista&, QWidget*) { return QString(); });
        mostraFinestraDiProva(finestra.get());
    }
    QWidget* radice() const override { return finestra.get(); }
    void clic(const QString& nome) {
        QPushButton* b = c<QPushButton>(nome);
        // click() alone does not move the focus as a real mouse press would, so a field edited
        // just before would never see itself losing it.
        b->setFocus();
        b->click();
    }
    // Sums up the page as first and last visible title, such as "R01-R16"; a single tile gives
    // "R01-R01". A gap in the middle would go unnoticed. isHidden looks at the tile's own flag,
    // not at whether its parents are on screen.
    QString titoli() {
        QStringList t;
        for (int i = 0; i < Q_VIS_CAN::kTile; ++i) {
            auto* tile = c<QGroupBox>(QStringLiteral("Cnt_%1").arg(i));
            if (!tile->isHidden())
                t << tile->title();
        }
        return t.isEmpty() ? QString() : t.first() + u'-' + t.last();
    }
};

TEST_F(VistaRecipientiFinestra, VinoSenzaListeNeDomanda) {
    recipienti(3, QStringLiteral("00"));
    apri(QStringLiteral("00"));
    EXPECT_TRUE(c<QComboBox>("Origine_Sel")->isHidden());
    EXPECT_TRUE(c<QComboBox>("Categ_Sel")->isHidden());
    EXPECT_EQ(c<QLabel>("Lb_Capacita")->text(), "Capacità in LT");
    c<QLineEdit>("DT_1")->setText(QStringLiteral("30/06/2025"));
    clic("Elabora");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(titoli(), "R01-R03");
    EXPECT_FALSE(finestra->timer()->isActive());
}

TEST_F(VistaRecipientiFinestra, PagineETimerCheTieneLaPagina) {
    // The six digits after 23 filler characters set the refresh interval: "010000" gives 10000 ms.
    // The filler length matters because the value is found by position.
    parametri009(QString(), QString(23, u'0') + QStringLiteral("010000"));
    // With 16 tiles filled per page, 40 vessels make three pages: R01-R16, R17-R32 and a short
    // R33-R40.
    recipienti(40);
    apri(QStringLiteral("01"));
    EXPECT_TRUE(finestra->timer()->isActive());
    EXPECT_EQ(finestra->timer()->interval(), 10000);
    clic("Elabora");
    EXPECT_EQ(titoli(), "R01-R16");
    EXPECT_TRUE(c<QPushButton>("Cmd_Succ")->isEnabled());
    clic("Cmd_Succ");
    clic("Cmd_Succ");
    EXPECT_EQ(titoli(), "R33-R40");
    clic("Cmd_Pre");
    EXPECT_EQ(titoli(), "R17-R32");
    // Called directly to avoid a ten-second wait. It runs on the middle page, where a refresh that
    // fell back to the first page would show R01-R16 and one that lost its place would disable a
    // paging button.
    finestra->Timer1_Timer();
    EXPECT_EQ(titoli(), "R17-R32");
    EXPECT_TRUE(c<QPushButton>("Cmd_Succ")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("Cmd_Pre")->isEnabled());
}

// Same layout as the paging test, but with zero in the interval digits. The timer must stay
// stopped, since an active QTimer with interval 0 fires on every pass of the event loop.
TEST_F(VistaRecipientiFinestra, SenzaTimerConZeri) {
    parametri009(QString(), QString(23, u'0') + QStringLiteral("000000"));
    apri(QStringLiteral("01"));
    EXPECT_FALSE(finestra->timer()->isActive());
}

TEST_F(VistaRecipientiFinestra, SaldiSalvatiAllaDataDiAl) {
    parametri009(QString(), QString());
    recipienti(2);
    a.esegui("UPDATE XX_TAB_RECIPIENTI SET Id_Cantina = 'C9' WHERE Cod_Rec = 'R02'");
    carico(1, QStringLiteral("R01"), QStringLiteral("2025-03-01"), 100);
    carico(2, QStringLiteral("R02"), QStringLiteral("2025-03-01"), 200);
    // Dated after the 30/06 closing date, so it must stay out of the saved balance and show up
    // only in the later calculation.
    carico(3, QStringLiteral("R01"), QStringLiteral("2025-09-01"), 5);
    apri(QStringLiteral("01"));
    c<QLineEdit>("Id_Cantina")->setText(QStringLiteral("C1")); // hides both from the view
    c<QComboBox>("Origine_Sel")->setCurrentIndex(2);
    c<QLineEdit>("DT_1")->setText(QStringLiteral("30/06/2025"));
    // The answer has to be queued before the click, because the question is raised during Elabora.
    a.dialoghi.rispondi(true);
    clic("Elabora");
    ASSERT_FALSE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "Vuoi salvare i saldi dei contenitori per il periodo dal <01/01/2025> al "
              "<30/06/2025>? ");
    auto saldo = [this](const char* codice) {
        return a.azienda
            .scalare(QStringLiteral("SELECT Clib2_Rec FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"),
                     {QString::fromLatin1(codice)})
            .valore->toDouble();
    };
    // Both balances are saved even though the cellar filter matches neither vessel: the filter
    // limits what is shown, not what is stored. R01 is 100 because the September 5 is outside the
    // period.
    EXPECT_EQ(saldo("R01"), 100);
    EXPECT_EQ(saldo("R02"), 200);
    EXPECT_EQ(c<QComboBox>("Origine_Sel")->currentIndex(), 0);
    EXPECT_TRUE(
        a.azienda
            .scalare(QStringLiteral("SELECT campo_04 FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'"))
            .valore->toString()
            .startsWith("30/06/2025"));
    // The next period starts the day after the saved date and its start is locked, so movements
    // already in the balance cannot be counted twice.
    EXPECT_EQ(c<QLineEdit>("DT_0")->text(), "01/07/2025");
    EXPECT_FALSE(c<QLineEdit>("DT_0")->isEnabled());
    EXPECT_EQ(c<QLineEdit>("DT_1")->text(), "31/12/2025");

    c<QLineEdit>("Id_Cantina")->clear();
    a.dialoghi.svuota();
    clic("Elabora");
    ASSERT_EQ(finestra->voci().size(), 2u);
    // Saved 100 plus the September load of 5. R02 has no later movement and stays at its saved
    // 200.
    EXPECT_EQ(finestra->voci()[0].contenuto, 105);
    EXPECT_EQ(finestra->voci()[1].contenuto, 200);
}

TEST_F(VistaRecipientiFinestra, SaldiDellAnnoPrimaAzzeratiAlCaricamento) {
    // The first ten characters are the date of the saved balances. One from 2024 is dropped on
    // opening, without any click on Elabora, and the cleared date is written back to the record.
    parametri009(QStringLiteral("31/12/20240,916"), QString());
    apri(QStringLiteral("01"));
    EXPECT_EQ(finestra->dataSaldiSalvati(), "00/00/0000");
    EXPECT_EQ(c<QLineEdit>("DT_0")->text(), "01/01/2025");
    EXPECT_TRUE(
        a.azienda
            .scalare(QStringLiteral("SELECT campo_04 FROM XX_PAR_REGLUTEM WHERE cod_rec = '009'"))
            .valore->toString()
            .startsWith("00/00/0000"));
}

TEST_F(VistaRecipientiFinestra, ClicSullaTileApreLaTabellaSulRecipiente) {
    parametri009(QString(), QString(23, u'0') + QStringLiteral("010000"));
    recipienti(2);
    carico(1, QStringLiteral("R01"), QStringLiteral("2025-03-01"), 100);
    apri(QStringLiteral("01"));
    clic("Elabora");
    // A value the handler cannot produce with two vessels, so the later check fails if the handler
    // never runs.
    size_t vociDurante = 99;
    finestre.modali.insert(QStringLiteral("Q_TB_REC"), [&](const Apertura&) {
        // Emptying the table makes a reload detectable: had the timer refreshed, voci() would drop
        // from 2 to 0.
        a.esegui("DELETE FROM XX_TAB_RECIPIENTI");
        finestra->Timer1_Timer(); // skipped while the vessel table is open
        vociDurante = finestra->voci().size();
        return QVariant(QStringLiteral("R01"));
    });
    QTest::mouseClick(c<SerbatoioVaso>("Rec_Vuo_0"), Qt::LeftButton);
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperture[0].Tipo_Lista, 9999);
    EXPECT_EQ(finestre.aperture[0].Tipo_Lavoro, "01");
    // Fixed-width text, so the blanks count: year 2025, start 01/01/2025, end 31/12/2025, 000, the
    // vessel code padded to ten characters, then 0000.
    EXPECT_EQ(finestre.aperture[0].Filtro_Lista, "202501/01/202531/12/2025000R01       0000");
    EXPECT_EQ(vociDurante, 2u);
    // The rows are gone by now, so the unchanged titles show that closing the table does not
    // reload the page either.
    EXPECT_EQ(titoli(), "R01-R02");
}

} // namespace
