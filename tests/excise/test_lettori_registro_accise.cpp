/*
 * Checks the two readers that fetch, through a read cache, a column of a party or the codes and
 * description of a nomenclature entry. A selector picks what is read, and the result pairs a value
 * with an outcome of 0 or 1. The fixture adds its rows before a cache exists, and the test that
 * deletes rows does so before it builds its own.
 */
#include "excise/register/LettoriRegistroAccise.h"
#include "hostdb/CacheLetture.h"
#include "support/AmbienteHost.h"

namespace {

class LettoriRegistroAcciseTest : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        inserisci(comune);
    }
    // Takes the database as a parameter because the last test fills a company database with the
    // same rows. The blanks around the texts show which columns come back trimmed; the second
    // party has just its code and its third free field.
    static void inserisci(Db& db) {
        esegui(db, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, Cod_naz, "
                   "cod_piva, cod_cfisc, ind_tipo_diciva, des_localita_res, cod_cap_res, "
                   "flg_piva_ver, des_campo_libero1, des_campo_libero2, des_campo_libero3) VALUES "
                   "('000123', ' WEINHAUS MUELLER GMBH ', 'Hauptstrasse 5 ', '004', "
                   "'DE123456789', ' ', 'E', 'MAINZ', '55116', ' 1', 'x', ' DE00123456789 ', "
                   "NULL), "
                   "('000124', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                   "' EORI01 ')");
        esegui(db, "INSERT INTO CA_NOMEN_COMB (cod_nomen_comb, des_nomen_comb, des_unimis_supp) "
                   "VALUES ('22042138', ' Vini rossi ', 'W300'), "
                   "('22042109', NULL, 'W2001AC001'), ('22041000', 'Spumanti', NULL)");
    }
};

TEST_F(LettoriRegistroAcciseTest, ColonneDellaParteConCodiceAccisaNelCampoLiberoIndicato) {
    CacheLetture cache(contesto());
    // Selector 4 takes the excise code from the free field numbered by the last argument, here 2.
    // Selector 10 keeps its leading blank, unlike the name and the address. Selector 12 still
    // gives outcome 0, with an empty value.
    const struct {
        qint16 selettore;
        qint16 esito;
        QVariant valore;
    } casi[] = {{1, 0, "WEINHAUS MUELLER GMBH"},
                {2, 0, "Hauptstrasse 5"},
                {3, 0, "004"},
                {4, 0, "DE00123456789"},
                {5, 0, "DE123456789"},
                {6, 0, ""},
                {7, 0, "E"},
                {8, 0, "MAINZ"},
                {9, 0, "55116"},
                {10, 0, " 1"},
                {11, 0, ""},
                {12, 0, ""}};
    for (const auto& c : casi) {
        const auto l = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000123", c.selettore, 2);
        EXPECT_EQ(l.esito, c.esito) << c.selettore;
        EXPECT_EQ(l.valore, c.valore) << c.selettore;
    }
}

TEST_F(LettoriRegistroAcciseTest, ParteMancanteOColonneNulle) {
    CacheLetture cache(contesto());
    for (qint16 selettore = 1; selettore <= 11; ++selettore) {
        const auto l = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000999", selettore, 2);
        EXPECT_EQ(l.esito, 1) << selettore;
        EXPECT_EQ(l.valore.toString(), QString()) << selettore;
    }
    // A null name gives outcome 1, as a missing party does, while a null third free field under
    // selector 11 gives outcome 0 and an empty text.
    EXPECT_EQ(RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000124", 1, 2).esito, 1);
    const auto eori = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000124", 11, 2);
    EXPECT_EQ(eori.esito, 0);
    EXPECT_EQ(eori.valore.toString(), QStringLiteral("EORI01"));
    const auto eoriNullo = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000123", 11, 2);
    EXPECT_EQ(eoriNullo.esito, 0);
    EXPECT_EQ(eoriNullo.valore.toString(), QString());
    EXPECT_TRUE(RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000124", 10, 2).valore.isNull());
    // Free field numbers 0 and 7 are refused with outcome 1, although the party exists.
    for (int campo : {0, 7}) {
        const auto l = RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000123", 4, campo);
        EXPECT_EQ(l.esito, 1) << campo;
        EXPECT_EQ(l.valore.toString(), QString()) << campo;
    }
    EXPECT_EQ(RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000123", 4, 1).valore.toString(),
              QStringLiteral("x"));
}

TEST_F(LettoriRegistroAcciseTest, CodiciAccisaEDescrizioneDellaNomenclatura) {
    CacheLetture cache(contesto());
    // The codes are cut into 4, 2 and 4 characters: W2001AC001 gives W200, 1A and C001, while W300
    // fills just the first part. A null column gives outcome 1 like a missing code, but selector 3
    // gives outcome 0 with empty parts.
    const struct {
        const char* codice;
        qint16 selettore;
        qint16 esito;
        const char* primo;
        const char* secondo;
        const char* terzo;
    } casi[] = {{"22042138", 2, 0, "W300", "", ""},
                {"22042109", 2, 0, "W200", "1A", "C001"},
                {"22042138", 1, 0, "Vini rossi", "", ""},
                {"22042109", 1, 1, "", "", ""},
                {"22041000", 2, 1, "", "", ""},
                {"99999999", 2, 1, "", "", ""},
                {"22042138", 3, 0, "", "", ""}};
    for (const auto& c : casi) {
        const auto l =
            RegistroAccise::Leggi_CA_NOMEN_COMB(cache, QString::fromLatin1(c.codice), c.selettore);
        EXPECT_EQ(l.esito, c.esito) << c.codice << " " << c.selettore;
        EXPECT_EQ(l.valore.primo, QString::fromLatin1(c.primo)) << c.codice;
        EXPECT_EQ(l.valore.secondo, QString::fromLatin1(c.secondo)) << c.codice;
        EXPECT_EQ(l.valore.terzo, QString::fromLatin1(c.terzo)) << c.codice;
    }
}

TEST_F(LettoriRegistroAcciseTest, UnSoloDatabasePerAziendaEArchiviComuni) {
    copia("QAZICOM");
    Db unico = apri("QAZICOM");
    inserisci(unico);
    const ContestoHost uno{unico, comune, "QAZICOM", "QAZICOM", "001", "00", dialoghi};
    // With the shared archives emptied, the values below can come only from the company database,
    // whose name is given for both roles.
    esegui(comune, "DELETE FROM CA_ANAGRAFICHE");
    esegui(comune, "DELETE FROM CA_NOMEN_COMB");
    CacheLetture cache(uno);
    EXPECT_EQ(RegistroAccise::Leggi_CA_ANAGRAFICHE(cache, "000123", 4, 2).valore.toString(),
              QStringLiteral("DE00123456789"));
    EXPECT_EQ(RegistroAccise::Leggi_CA_NOMEN_COMB(cache, "22042138", 2).valore.primo,
              QStringLiteral("W300"));
}

} // namespace
