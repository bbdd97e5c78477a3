/*
 * Fills stored yearly totals and accumulated quantities, prints the category totals to a text file
 * and checks single columns of the lines read back. Rows of XX_PRO_CATOLIO feed the previous
 * balance, while stato.totali feeds the movement columns. The helpers and the code under test
 * share stato, so a test must finish changing it before it calls stampa(). Two tests also call the
 * routine that writes the accumulated totals back to the table.
 */
#include "EsecuzioneRegistroOlioDiProva.h"

#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/StampaRegistroOlio.h"
#include "oil/register/TotaliRegistroOlio.h"

namespace {

using T = Olio::TabellaTotaliOlio;

// The category totals of depot 000 (or of the depots of the list) printed alone to a text
// file, from the run state a register run leaves.
class TotaliStampaRegistroOlioTest : public EsecuzioneRegistroOlioDiProva {
protected:
    void SetUp() override {
        EsecuzioneRegistroOlioDiProva::SetUp();
        stato = statoFinestra();
    }

    QString fileTotali() const { return uscita.filePath(QStringLiteral("totali.txt")); }

    // Prints the tables and returns the file's lines.
    QStringList stampa() {
        statoStampa->dispositivo.Dispositivo_Stampa = Dispositivo::File;
        dialoghi.scegliFile(fileTotali());
        const Olio::RegoleRegistroOlio regole(
            stato, {QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"),
                    QStringLiteral("000 - Deposito Centrale"), QString(), QString()});
        Olio::StampaRegistroOlio pagine(*statoStampa, regole, stato, QStringLiteral("OLEIFICIO"),
                                        dialoghi);
        // EXPECT is used here because a googletest ASSERT returns without a value and would not
        // compile in a function returning a list. The device is opened before the totals are
        // printed and closed before righeDi reads the file.
        EXPECT_EQ(Init_Dispositivo(*statoStampa, 200), 0);
        auto s = servizi();
        Olio::TotaliRegistroOlio totali(stato, s, pagine);
        EXPECT_TRUE(totali.Stampa_Totali_Oli_e_Olive());
        EXPECT_TRUE(chiudi_dispositivo(*statoStampa));
        return righeDi(fileTotali());
    }
    // Keeps the order of the file, which the depot test relies on when it takes the third line as
    // that of depot 002.
    static QStringList iniziano(const QStringList& righe, const QString& inizio) {
        QStringList trovate;
        for (const QString& r : righe)
            if (r.startsWith(inizio))
                trovate << r;
        return trovate;
    }
    // Column k (0-based) of a table line.
    static QString campo(const QString& riga, int k) { return riga.split(u'|').value(k); }

    void altriDepositi() {
        esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                        "('001', 0, 'Deposito Nord'), ('002', 0, 'Deposito Sud')");
        stato.Deposito_Sel = {QStringLiteral("000 - Deposito Centrale"),
                              QStringLiteral("001 - Deposito Nord"),
                              QStringLiteral("002 - Deposito Sud")};
        // Runs again because the list of depots has changed: the first index into stato.totali is
        // the position in Deposito_Sel, so 002 is column 2.
        Olio::Prepara_Totali(stato);
    }
    void righeAnno(const QString& deposito, qint16 anno, double carichi, double scarichi = 0,
                   double sfridi = 0) {
        // OR REPLACE lets a test overwrite the fixture's own row for depot 000 and 2025 instead of
        // failing on the key. Packaged and olive quantities are set to zero, so only bulk oil
        // contributes to the balance.
        esegui(azienda,
               "INSERT OR REPLACE INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, "
               "qta_carichi_sfuso, qta_scarichi_sfuso, qta_sfridi_sfuso, qta_carichi_confe, "
               "qta_scarichi_confe, qta_sfridi_confe, qta_carichi_olive, qta_scarichi_olive, "
               "qta_sfridi_olive) VALUES ('ITA01', ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)",
               {deposito, anno, carichi, scarichi, sfridi});
    }
};

// 5000 - 1200 gives 3800. Taking off the waste of 0,004 as well would give 3.799,996 at three
// decimals, yet the expected text is 3.800,000, so so small a waste must not show. With no
// movements, the final balance in column 5 equals the previous one in column 1.
TEST_F(TotaliStampaRegistroOlioTest, SaldoPrecedenteDaiTotaliMemorizzati) {
    righeAnno(QStringLiteral("000"), 2025, 5000, 1200, 0.004);
    const QStringList ita = iniziano(stampa(), QStringLiteral("ITA01"));
    ASSERT_EQ(ita.size(), 1);
    EXPECT_EQ(campo(ita.first(), 1), QStringLiteral("    3.800,000"));
    EXPECT_EQ(campo(ita.first(), 5), QStringLiteral("    3.800,000"));
}

// With "N" the balance of 2024 is added to that of 2025: 300 + 1000 = 1300. With "A" the 2024 row
// is ignored and 1000 remains. Both prints use the same path and the first ITA01 line is read, so
// the second print has to replace the first.
TEST_F(TotaliStampaRegistroOlioTest, EsercizioNonChiusoAggiungeIlSaldoDellAnnoPrima) {
    righeAnno(QStringLiteral("000"), 2024, 300);
    stato.Stato_Es_Mag = QStringLiteral("N");
    EXPECT_EQ(campo(iniziano(stampa(), QStringLiteral("ITA01")).value(0), 1),
              QStringLiteral("    1.300,000"));
    stato.Stato_Es_Mag = QStringLiteral("A");
    EXPECT_EQ(campo(iniziano(stampa(), QStringLiteral("ITA01")).value(0), 1),
              QStringLiteral("    1.000,000"));
}

TEST_F(TotaliStampaRegistroOlioTest, CaricoDelTipoEsclusoVaNelSaldoPrecedenteENeiTotaliAnno) {
    stato.Tp_Doc_No_UpLoad.at(0) = QStringLiteral("SIN");
    // SIN has just been listed in Tp_Doc_No_UpLoad, so this load of 1000 raises the previous
    // balance from 1000 to 2000 and leaves the loads column at zero.
    Olio::Accumula_Totali_Categoria(stato, QStringLiteral("+"), 1, 0, 1, 1000,
                                    QStringLiteral("SIN"));
    const QString ita = iniziano(stampa(), QStringLiteral("ITA01")).value(0);
    EXPECT_EQ(campo(ita, 1), QStringLiteral("    2.000,000"));
    EXPECT_EQ(campo(ita, 2), QStringLiteral("        0,000"));

    ContestoSuite s = suite();
    // A true result means an error. Mode 0 adds to the stored row: 1000 already there plus the
    // 1000 of the excluded type, which counts in the year even though the loads column does not
    // show it.
    ASSERT_FALSE(Olio::Aggiorna_Totali_Cat_Olio(stato, s.azienda, 0));
    EXPECT_EQ(totaliAnno(), QStringLiteral("2000 0"));
}

TEST_F(TotaliStampaRegistroOlioTest, DepositiRaggruppatiUnaRigaPerOrigine) {
    altriDepositi();
    righeAnno(QStringLiteral("001"), 2025, 200);
    righeAnno(QStringLiteral("002"), 2025, 300);
    stato.TuttiIDepositi = true;
    stato.SommaPerCategoria = true;
    // Loads are 10, 20 and 30, which makes 60; packaged unloads are 1,5 three times, which makes
    // 4,5. The stored rows give 1000 + 200 + 300 = 1500, and the bulk balance closes at 1560
    // without being touched by the packaged unloads.
    for (int d = 0; d < 3; ++d) {
        stato.totali.aggiungi(T::Tot_Car_Sfuso, d, 1, 10.0 * (d + 1));
        stato.totali.aggiungi(T::Tot_Sca_Conf, d, 1, 1.5);
    }
    const QStringList ita = iniziano(stampa(), QStringLiteral("ITA01"));
    ASSERT_EQ(ita.size(), 1);
    EXPECT_EQ(campo(ita.first(), 1), QStringLiteral("    1.500,000"));
    EXPECT_EQ(campo(ita.first(), 2), QStringLiteral("       60,000"));
    EXPECT_EQ(campo(ita.first(), 5), QStringLiteral("    1.560,000"));
    EXPECT_EQ(campo(ita.first(), 8), QStringLiteral("        4,500"));

    // Without grouping: one line per depot that has values.
    stato.SommaPerCategoria = false;
    // Clears only the accumulated quantities. The stored rows stay, so depots 000 and 001 still
    // get a line although the single movement of 7 belongs to depot 002.
    stato.totali.azzera();
    stato.totali.aggiungi(T::Tot_Car_Sfuso, 2, 1, 7);
    const QStringList perDeposito = iniziano(stampa(), QStringLiteral("ITA01"));
    ASSERT_EQ(perDeposito.size(), 3);
    EXPECT_EQ(campo(perDeposito.at(2), 2), QStringLiteral("        7,000"));
}

TEST_F(TotaliStampaRegistroOlioTest, OliveSottoLaTabellaDegliOliSullaStessaPagina) {
    stato.Ok_Olive = 1;
    stato.totali.aggiungi(T::Tot_Car_Olive, 0, 1, 500);
    const QStringList righe = stampa();
    const QStringList ita = iniziano(righe, QStringLiteral("ITA01"));
    ASSERT_EQ(ita.size(), 2);
    // indexOf returns the first equal line, so the oil and olive lines must differ for the
    // distance to mean anything; the 500 of olives sees to that.
    const qsizetype oli = righe.indexOf(ita.at(0));
    const qsizetype olive = righe.indexOf(ita.at(1));
    // Oil line, rule, total, rule, then the olive headings and rule, then the olive line.
    EXPECT_EQ(olive, oli + 7);
    EXPECT_TRUE(righe.at(oli + 4).startsWith(QStringLiteral("CODICE         |*OLIVE-SANSA*|")));
    EXPECT_TRUE(righe.at(oli + 5).startsWith(QStringLiteral("ORIGINE OLIO   |SALDO PRECED.|")));
    EXPECT_EQ(campo(ita.at(1), 2), QStringLiteral("      500,000"));
    EXPECT_EQ(campo(ita.at(1), 6), QStringLiteral("             "));
    EXPECT_EQ(iniziano(righe, QStringLiteral("TOTALE GENERALE")).size(), 2);
    // A single page heading shows that the olive table did not start a new sheet.
    EXPECT_EQ(righe.filter(QStringLiteral("Foglio n.")).size(), 1);
}

TEST_F(TotaliStampaRegistroOlioTest, ColonneOliveMancantiAggiunteUnaVolta) {
    // Returns how many statements one print runs on the company database, as the difference of a
    // running counter.
    auto contaStampa = [&] {
        const quint64 prima = azienda.istruzioniEseguite();
        stampa();
        return azienda.istruzioniEseguite() - prima;
    };
    stato.Ok_Olive = 1;
    // Measured with olives already on and the columns present, so the later counts differ only by
    // what the missing columns cost.
    const quint64 base = contaStampa();

    esegui(azienda, "DROP TABLE XX_PRO_CATOLIO");
    esegui(azienda, "CREATE TABLE XX_PRO_CATOLIO (cod_cat varchar(15) NOT NULL, cod_dep "
                    "varchar(3) NOT NULL, num_esercizio int NOT NULL, qta_carichi_sfuso "
                    "decimal(13,5), qta_scarichi_sfuso decimal(13,5), qta_sfridi_sfuso "
                    "decimal(13,5), qta_carichi_confe decimal(13,5), qta_scarichi_confe "
                    "decimal(13,5), qta_sfridi_confe decimal(13,5), PRIMARY KEY (cod_cat, "
                    "cod_dep, num_esercizio))");
    // The new table lacks the three olive columns, and the first print runs three statements more
    // than the base, one for each column found afterwards. The next print is back at the base, so
    // nothing is added twice.
    EXPECT_EQ(contaStampa(), base + 3);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM pragma_table_info('XX_PRO_CATOLIO') WHERE "
                             "name LIKE 'qta_%_olive'"),
              3);
    EXPECT_EQ(contaStampa(), base);
    EXPECT_FALSE(critico());
}

TEST_F(TotaliStampaRegistroOlioTest, ModoUnoRiscriveOgniOrigineEDeposito) {
    altriDepositi();
    stato.TuttiIDepositi = true;
    righeAnno(QStringLiteral("001"), 2025, 200, 20);
    stato.totali.aggiungi(T::Tot_Car_Sfuso, 0, 1, 40);
    ContestoSuite s = suite();
    // Mode 1 overwrites where mode 0 adds. Depot 000 goes from 1000 to the 40 accumulated, and
    // depot 001, which has a row but no movements, drops from 200 and 20 to zero.
    ASSERT_FALSE(Olio::Aggiorna_Totali_Cat_Olio(stato, s.azienda, 1));
    EXPECT_EQ(totaliAnno(), QStringLiteral("40 0"));
    EXPECT_EQ(testo("SELECT qta_carichi_sfuso || ' ' || qta_scarichi_sfuso FROM XX_PRO_CATOLIO "
                    "WHERE cod_dep = '001'"),
              QStringLiteral("0 0"));
    // Depot 002 had no row and no movements: still none.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM XX_PRO_CATOLIO WHERE cod_dep = '002'"), 0);
}

} // namespace
