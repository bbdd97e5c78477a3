/*
 * Checks which warehouse movements list kind 8 shows for a packed request and how each line is
 * laid out. SetUp() stores eight movements that differ in one or more of number, date, customer,
 * group, depot, year and document footer. Each test then packs a request with documenti() and
 * compares the result with lines built by riga(), so a movement that is wrongly let in or left out
 * changes the list.
 */
#include "support/AmbienteTools.h"

namespace {

// Kind 8: the documents of activity "01", depot "001", year 2024.
class ListaDocumenti : public ::testing::Test {
protected:
    AmbienteTools ambiente{true};

    void SetUp() override {
        ambiente.riempi();
        const QString sql = "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, "
                            "Dat_Doc, cod_tipodoc, ind_clifor_c, cod_clifor_c, "
                            "cod_gruppo_tipodoc, dat_movimento, des_campo_libero2, "
                            "des_campo_libero3, cod_attivita_cont, cod_dep_mov, num_esercizio) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '01', '001', 2024)";
        // An invalid QVariant is bound as NULL; the rows below use it for a missing series,
        // number, date, group or customer.
        const QVariant n;
        ambiente.esegui(
            sql, {1, "12", "A", "2024-02-01", "FAT", "C", "000001", "FAV", "2024-02-01", n, n});
        ambiente.esegui(sql, {2, "13", n, "2024-02-05", "FAT", "C", "000001", "FAV", "2024-02-05",
                              "Rif ordine", n});
        ambiente.esegui(
            sql, {3, "14", "B", "2024-03-01", "DDT", "C", "000002", "DDT", "2024-03-01", n, n});
        ambiente.esegui(sql, {4, "15", n, "2024-03-10", "FPV", n, n, "FPV", "2024-03-10", n, n});
        // Same customer, type and date as movement 1 but without a document number; none of the
        // lists below contains it.
        ambiente.esegui(sql,
                        {5, n, "A", "2024-02-01", "FAT", "C", "000001", "FAV", "2024-02-01", n, n});
        ambiente.esegui(sql,
                        {6, "16", "A", n, "FAT", "C", "000003", n, "2024-04-01", "Libero2", "L3"});
        // Movement 7 lies in another depot and 8 in another year, so neither may appear in the FAT
        // list.
        ambiente.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, cod_tipodoc, "
                        "cod_attivita_cont, cod_dep_mov, num_esercizio) VALUES "
                        "(7, '17', 'FAT', '01', '002', 2024), (8, '18', 'FAT', '01', '001', 2023)");
        // Footers of movements 1, 3 and 6 (not of 2).
        ambiente.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento) VALUES (1), (3), (6)");
    }

    // The packed request: activity, depot, year, type (5), customer (6), period.
    QStringList documenti(const QString& tipo, const QString& cliente,
                          const QString& inizio = QString(), const QString& fine = QString()) {
        // Parts have fixed widths, so a missing one must still fill its place with blanks: 9 + 5 +
        // 6 + 8 + 8 makes 36 characters.
        return ambiente.righe(8, "010012024" + pad(tipo, 5) + pad(cliente, 6) + pad(inizio, 8) +
                                     pad(fine, 8));
    }

    static QString riga(const char* numero, const char* serie, const char* data, int movimento,
                        const QString& coda) {
        // With a ten-character date the bar before the movement falls at 9 + 3 + 3 + 1 + 4 + 10 =
        // 30. An empty date is not padded, so the bar then moves to 20.
        return pad(numero, 9) + " | " + pad(serie, 3) + "|del " + data + "|" +
               QString::number(movimento) + coda;
    }
};

TEST_F(ListaDocumenti, ConUnClienteElencaSoloIMovimentiConIlPiedeDelDocumento) {
    // Movement 2 belongs to this customer too, but has no footer and stays out.
    const QStringList righe = documenti("", "000001");
    ASSERT_EQ(righe,
              QStringList{riga("12", "A", "01/02/2024", 1, "|000001|" + pad("ROSSI MARIO", 40))});
    EXPECT_EQ(righe.first().at(30), u'|');
    EXPECT_EQ(righe.first().mid(31, 1), "1");
    EXPECT_TRUE(ambiente.dialoghi.voci().isEmpty());
}

TEST_F(ListaDocumenti, UnGruppoNulloRestaEICampiLiberiPrendonoIlPostoDelNome) {
    EXPECT_EQ(
        documenti("", "000003"),
        QStringList{riga("16", "A", "", 6, "|000003|" + pad("Libero2", 28) + "|" + pad("L3", 12))});
}

TEST_F(ListaDocumenti, SenzaClienteNePeriodoElencaIlTipoPerNumeroDocumento) {
    // Without a customer the footer is not required, so movement 2 is listed here. Its missing
    // second free field becomes 12 blanks.
    EXPECT_EQ(documenti("FAT", ""),
              (QStringList{
                  riga("12", "A", "01/02/2024", 1, "|000001|" + pad("ROSSI MARIO", 40)),
                  riga("13", "", "05/02/2024", 2,
                       "|000001|" + pad("Rif ordine", 28) + "|" + QString(12, u' ')),
                  riga("16", "A", "", 6, "|000003|" + pad("Libero2", 28) + "|" + pad("L3", 12))}));
}

TEST_F(ListaDocumenti, UnPeriodoSenzaTipoElencaSoloLeFattureDelPeriodo) {
    // Movement 3 also falls in March, but it is a DDT and not an invoice. Movement 4 has no
    // customer, so code and name are blank.
    EXPECT_EQ(documenti("", "", "20240301", "20240331"),
              QStringList{riga("15", "", "10/03/2024", 4,
                               "|" + QString(6, u' ') + "|" + QString(40, u' '))});
}

TEST_F(ListaDocumenti, UnPeriodoConTipoOrdinaPerMovimento) {
    // Movement 1 is dated on the first day of the period, so the start date is included.
    const QStringList righe = documenti("FAT", "", "20240201", "20240229");
    ASSERT_EQ(righe.size(), 2);
    EXPECT_TRUE(righe.at(0).startsWith(pad("12", 9)));
    EXPECT_TRUE(righe.at(1).startsWith(pad("13", 9)));
}

TEST_F(ListaDocumenti, QualsiasiTipoSenzaClienteNeChiedeIlTipoVuoto) {
    EXPECT_TRUE(documenti("*****", "").isEmpty());
}

TEST_F(ListaDocumenti, QualsiasiTipoLasciaFuoriIClientiSenzaCodiceEsterno) {
    // Five stars and a blank type differ once a customer is given: for 000003 the blank type finds
    // movement 6, the stars find nothing.
    EXPECT_EQ(documenti("*****", "000001").size(), 1);
    EXPECT_TRUE(documenti("*****", "000003").isEmpty());
    EXPECT_EQ(documenti("", "000003").size(), 1);
}

} // namespace
