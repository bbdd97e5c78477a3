#include "support/AmbienteHost.h"

#include "hostdb/Articoli.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/TipiDocumento.h"

namespace {

class Cache : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "CREATE TABLE XX_TAB_CATVINO (Cod_Cat varchar(15) NOT NULL PRIMARY KEY, "
                        "Alco_Tot varchar(10))");
        esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Alco_Tot) VALUES ('CAT1', '13')");
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                        "des_campo_libero2, cod_gruppo_tipodoc) "
                        "VALUES ('DDT', ' Trasporto ', 'VEN', 'IMBO STAMPA', 'BLV')");
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag, "
                       "ind_tipo_caum) VALUES ('VEN', '-', 'Vendita', 3), ('NUL', NULL, NULL, "
                       "NULL)");
        esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                        "des_campo_libero4, des_campo_libero20, val_costo_std, dat_campo_libero12) "
                        "VALUES ('VINO', 'Rosso', 'CAT1', '0.75', '2023CERT', 2.5, '2023-01-02')");
        esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, Flg_Principale, mlt_unimis, "
                        "mlt_unimis_div) VALUES ('VINO', 'BT', 0, 1, 0.75)");
        esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep) "
                        "VALUES ('001', 0, 0, 'Cantina'), ('002', 2, 0, 'Conto terzi')");
    }
};

TEST_F(Cache, GivesTheSameValuesAsTheReaders) {
    for (const char* tipoLavoro : {"00", "01"}) {
        CacheLetture cache(contesto(tipoLavoro));
        for (int giro = 0; giro < 2; ++giro) { // the second round comes from the cache
            for (const char* codice : {"DDT", "NONE"}) {
                for (qint16 s = -1; s <= 21; ++s) {
                    const auto attesa = Leggi_MG_TIPODOC(contesto(tipoLavoro), s, codice);
                    const auto letta = cache.Leggi_MG_TIPODOC(s, codice);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
            }
            for (const char* codice : {"VEN", "NUL", "NONE"}) {
                for (qint16 s = 0; s <= 6; ++s) {
                    const auto attesa = Leggi_CA_CAUMAG(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_CA_CAUMAG(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s;
                }
            }
            for (const char* codice : {"VINO", "NONE"}) {
                for (qint16 s = -1; s <= 33; ++s) {
                    const auto attesa = Leggi_MG_ArtBase(contesto(tipoLavoro), codice, s);
                    const auto letta = cache.Leggi_MG_ArtBase(codice, s);
                    EXPECT_EQ(letta.esito, attesa.esito) << codice << s;
                    EXPECT_EQ(letta.valore, attesa.valore) << codice << s << tipoLavoro;
                }
            }
            for (const char* codice : {"001", "002", "NONE"}) {
                for (qint16 s = 0; s <= 10; ++s) {
                    QString attesa = "prima", letta = "prima";
                    EXPECT_EQ(cache.Leggi_MG_DEPOSITI(s, codice, letta),
                              Leggi_MG_DEPOSITI(contesto(tipoLavoro), s, codice, attesa));
                    EXPECT_EQ(letta, attesa) << codice << s;
                }
            }
            for (const char* um : {"BT", "KG"}) {
                qint16 p1 = 5, p2 = 5;
                QString m1, d1, m2, d2;
                EXPECT_EQ(cache.Leggi_MG_ARTBASEUM("VINO", um, p1, m1, d1),
                          Leggi_MG_ARTBASEUM(contesto(tipoLavoro), "VINO", um, p2, m2, d2));
                EXPECT_EQ(QStringList({QString::number(p1), m1, d1}),
                          QStringList({QString::number(p2), m2, d2}));
            }
        }
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Cache, FoundRowsAreKeptUntilAWriterOfTheTableSaysSo) {
    CacheLetture cache(contesto());
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Rosso");
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").valore, "Trasporto");
    esegui(azienda, "UPDATE MG_ARTBASE SET Des_Articolo = 'Bianco'");
    esegui(azienda, "UPDATE MG_TIPODOC SET Des_tipodoc = 'Fattura'");
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Rosso");

    CacheLetture::tabellaScritta("mg_artbase");
    EXPECT_EQ(cache.Leggi_MG_ArtBase("VINO", 0).valore, "Bianco");
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").valore, "Trasporto");
    CacheLetture::tabellaScritta("MG_LOTTI"); // not cached: nothing happens
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").valore, "Trasporto");
    cache.svuota();
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").valore, "Fattura");
}

TEST_F(Cache, NotFoundIsNeverKept) {
    CacheLetture cache(contesto());
    EXPECT_EQ(cache.Leggi_MG_ArtBase("NUOVO", 0).esito, Esito::kNonTrovato);
    qint16 principale = 9;
    QString m, d;
    EXPECT_EQ(cache.Leggi_MG_ARTBASEUM("VINO", "LT", principale, m, d), Esito::kNonTrovato);
    EXPECT_EQ(principale, 9);
    // An import creates the article and its unit during the run.
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('NUOVO', 'Nuovo')");
    esegui(azienda, "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, Flg_Principale, mlt_unimis, "
                    "mlt_unimis_div) VALUES ('VINO', 'LT', 1, 1, 1)");
    EXPECT_EQ(cache.Leggi_MG_ArtBase("NUOVO", 0).valore, "Nuovo");
    EXPECT_EQ(cache.Leggi_MG_ARTBASEUM("VINO", "LT", principale, m, d), Esito::kTrovato);
    EXPECT_EQ(principale, 1);
}

TEST_F(Cache, ErrorsAreReportedAtEveryCall) {
    CacheLetture cache(contestoChiuso());
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").esito, Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_MG_TIPODOC"));
    dialoghi.svuota();
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(1, "DDT").esito, Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_MG_TIPODOC"));
    dialoghi.svuota();
    QString valore = "prima";
    EXPECT_EQ(cache.Leggi_MG_DEPOSITI(1, "001", valore), Esito::kErroreDb);
    EXPECT_TRUE(unErroreDi("Leggi_MG_DEPOSITI"));
    EXPECT_EQ(valore, "prima");
}

} // namespace
