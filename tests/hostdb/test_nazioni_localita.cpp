/*
 * Checks the readers of countries and localities against a few rows seeded in the comune database.
 * The country is read in two ways, one field by selector or four fields at once with the caller's
 * texts as defaults; the locality reader takes a mode that decides both the key and the meaning of
 * its four outputs. Tables of cases cover found and missing rows, and the last tests take away a
 * table or the connection to show that a database error is kept apart from a missing row.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "hostdb/NazioniLocalita.h"

namespace {

// Seeds its rows after AmbienteHost::SetUp, which has to come first because the inserts run on
// comune.
class NazioniLocalita : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // The blanks around the values check that they are trimmed; country 099 has NULL for both
        // codes.
        esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso, "
                       "cod_pae_uic) VALUES ('000', '1', ' ITALIA ', ' IT ', ' 086 '), "
                       "('099', '2', 'SENZA ISO', NULL, NULL)");
        // sig_istat_loc: the municipality's code, then the province's code on a chief town.
        esegui(comune, "INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, "
                       "flg_provincia, cod_localita_prov, sig_prov, Cod_Cap) VALUES "
                       "('L146', 'MILANO', '015146', 1, 'ALTRA', ' MI ', ' 20100 '), "
                       "('L200', 'SESTO SAN GIOVANNI', '209', 0, ' L146 ', 'MI', '20099'), "
                       "('L300', 'SENZA CODICE', NULL, 0, 'L146', NULL, NULL), "
                       "('L400', 'SANT''ANGELO LODIGIANO', '051', 0, NULL, 'LO', '26866')");
    }
    // The four fields into the caller's texts, as a run takes them.
    qint16 nazione(const QString& codice, QString& iso, QString& area, QString& uic,
                   QString& nome) {
        // The caller's present texts go in as defaults, so copying the four fields back leaves a
        // text unchanged when the reader had nothing for it.
        const auto letta = Leggi_CA_NAZIONI(contesto(), codice, {iso, area, uic, nome});
        iso = letta.valore.iso;
        area = letta.valore.area;
        uic = letta.valore.uic;
        nome = letta.valore.nome;
        return letta.esito;
    }
};

// Selector 4 is not found although country 000 has a cod_pae_uic: that code comes through the
// four-field reader. A NULL field, as in 099, counts as not found too.
TEST_F(NazioniLocalita, OneFieldOfACountry) {
    const struct {
        const char* codice;
        qint16 selettore;
        qint16 esito;
        const char* valore;
    } casi[] = {
        {"000", 1, Esito::kTrovato, "1"},   {"000", 2, Esito::kTrovato, "ITALIA"},
        {"000", 3, Esito::kTrovato, "IT"},  {"000", 4, Esito::kNonTrovato, ""},
        {"099", 3, Esito::kNonTrovato, ""}, {"XXX", 1, Esito::kNonTrovato, ""},
    };
    for (const auto& c : casi) {
        const auto r = Leggi_CA_NAZIONI_CAMPO(contesto(), c.codice, c.selettore);
        EXPECT_EQ(r.esito, c.esito) << c.codice << " " << c.selettore;
        EXPECT_EQ(r.valore, c.valore) << c.codice << " " << c.selettore;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(NazioniLocalita, FourFieldsOfACountry) {
    // One-letter marks show which texts were replaced and which kept.
    QString iso = "i", area = "a", uic = "u", nome = "n";
    EXPECT_EQ(nazione("000", iso, area, uic, nome), Esito::kTrovato);
    EXPECT_EQ(QStringList({iso, area, uic, nome}), QStringList({"IT", "1", "086", "ITALIA"}));

    iso = "i", area = "a", uic = "u", nome = "n";
    // Not found does not mean nothing was read: 099 has no iso or uic, which keep "i" and "u", yet
    // its area and name are filled in.
    EXPECT_EQ(nazione("099", iso, area, uic, nome), Esito::kNonTrovato);
    EXPECT_EQ(QStringList({iso, area, uic, nome}), QStringList({"i", "2", "u", "SENZA ISO"}));

    // Set again because the call before replaced area and nome.
    iso = "i", area = "a", uic = "u", nome = "n";
    EXPECT_EQ(nazione("XXX", iso, area, uic, nome), Esito::kNonTrovato);
    EXPECT_EQ(QStringList({iso, area, uic, nome}), QStringList({"i", "a", "u", "n"}));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// In L146 the code '015146' splits into "015" for mode 0 and "146" for mode 1, and 'ALTRA' is
// passed over for its own key. L300 has a NULL code and is not found by key in any mode tried, yet
// mode 2 finds it by name.
TEST_F(NazioniLocalita, LocalityModes) {
    const struct {
        qint16 modo;
        const char* chiave;
        qint16 esito;
        // In order: modes 0 and 1 use the first two places, mode 2 the first, third and fourth.
        QStringList uscite;
    } casi[] = {
        // A chief town: municipality code, its own code as chief town; province code by mode 1.
        {0, "L146", Esito::kTrovato, {"015", "L146", "", ""}},
        {1, "L146", Esito::kTrovato, {"146", "", "", ""}},
        {0, "L200", Esito::kTrovato, {"209", "L146", "", ""}},
        {1, "L200", Esito::kTrovato, {"", "", "", ""}},
        {0, "L300", Esito::kNonTrovato, {"", "", "", ""}},
        {1, "L300", Esito::kNonTrovato, {"", "", "", ""}},
        {5, "L146", Esito::kTrovato, {"", "", "", ""}},
        {5, "L300", Esito::kNonTrovato, {"", "", "", ""}},
        {0, "NONE", Esito::kNonTrovato, {"", "", "", ""}},
        {2, "milano", Esito::kTrovato, {"L146", "", "MI", "20100"}},
        {2, "Sant'Angelo Lodigiano", Esito::kTrovato, {"L400", "", "LO", "26866"}},
        {2, "senza codice", Esito::kTrovato, {"L300", "", "", ""}},
        {2, "ROMA", Esito::kNonTrovato, {"", "", "", ""}},
    };
    for (const auto& c : casi) {
        const auto letta = Leggi_CA_LOCALITA(contesto(), c.modo, c.chiave);
        const Localita& l = letta.valore;
        EXPECT_EQ(letta.esito, c.esito) << c.modo << " " << c.chiave;
        EXPECT_EQ(QStringList({l.uscita1, l.uscita2, l.uscita3, l.uscita4}), c.uscite)
            << c.modo << " " << c.chiave;
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(NazioniLocalita, NameKeyIsTurnedIntoCapitals) {
    SALTA_SU_SQLSERVER_DI_PROVA("it rebuilds a table with SQLite's binary collation");
    // Compared exactly, as a case-sensitive server would.
    esegui(comune, "CREATE TABLE LOC_ESATTA AS SELECT * FROM CA_LOCALITA");
    // Dropped only after the copy above, which holds the rows until the new table takes them.
    esegui(comune, "DROP TABLE CA_LOCALITA");
    esegui(comune, "CREATE TABLE CA_LOCALITA (cod_localita varchar(20) NOT NULL PRIMARY KEY, "
                   "des_localita varchar(80) COLLATE BINARY, sig_istat_loc varchar(6), "
                   "flg_provincia smallint, cod_localita_prov varchar(20), sig_prov varchar(2), "
                   "Cod_Cap varchar(10))");
    esegui(comune, "INSERT INTO CA_LOCALITA SELECT cod_localita, des_localita, sig_istat_loc, "
                   "flg_provincia, cod_localita_prov, sig_prov, Cod_Cap FROM LOC_ESATTA");
    // With binary comparison "Milano" meets 'MILANO' only if the key is put in capitals first;
    // "milano" in the test above could also match through a collation that ignores case.
    EXPECT_EQ(Leggi_CA_LOCALITA(contesto(), 2, "Milano").valore.uscita1, "L146");
}

TEST_F(NazioniLocalita, CommandThatCannotRunIsReportedNotTakenAsNoRow) {
    esegui(comune, "DROP TABLE CA_LOCALITA");
    const auto l = Leggi_CA_LOCALITA(contesto(), 0, "L146");
    // Key L146 is found while the table exists, so a "not found" here would hide the lost table
    // from the caller.
    EXPECT_EQ(l.esito, Esito::kErroreDb);
    riporta(dialoghi, l.fallimento); // the test stands for the run
    EXPECT_TRUE(unErroreDi("Leggi_CA_LOCALITA"));
}

TEST_F(NazioniLocalita, DatabaseErrorsAreReported) {
    // The test stands for the run: it shows the failure given back.
    const auto campo = Leggi_CA_NAZIONI_CAMPO(contestoChiuso(), "000", 1);
    EXPECT_EQ(campo.esito, Esito::kErroreDb);
    riporta(dialoghi, campo.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_CA_NAZIONI_CAMPO"));
    // Cleared so that the next check sees the second report alone.
    dialoghi.svuota();
    QString iso = "i", area = "a", uic = "u", nome = "n";
    const auto nazione = Leggi_CA_NAZIONI(contestoChiuso(), "000", {iso, area, uic, nome});
    EXPECT_EQ(nazione.esito, Esito::kErroreDb);
    riporta(dialoghi, nazione.fallimento);
    // Even after a database error the defaults come back in the result, so a caller that copies
    // them keeps its own text.
    iso = nazione.valore.iso;
    EXPECT_TRUE(unErroreDi("Leggi_CA_NAZIONI"));
    EXPECT_EQ(iso, "i");
}

} // namespace
