/*
 * Exercises the readers of parties, sites and carriers, and the party update, against real tables.
 * The fixture fills the common database with two parties and a site, and the company database with
 * a carrier; the tests then call the functions through a ContestoHost that holds both connections.
 * Each result carries an outcome and a value, which are checked separately because an empty value
 * can come with either 0 or 1. The dialogs are checked as well, since the functions must return
 * their failures without showing them.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteAnagrafiche.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/ValoriHost.h"

namespace {

struct Anagrafiche : ::testing::Test {
    AmbienteAnagrafiche a;

    void SetUp() override {
        // The first party has blanks around several texts, to show which selectors trim. The
        // second has mostly null columns and the same cod_piva, so a search by that column finds
        // two candidates.
        AmbienteAnagrafiche::esegui(
            a.comune,
            "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, Cod_naz, "
            "cod_piva, cod_cap_res, des_localita_res, sig_prov_res, cod_cfisc, sig_tel2_fis, "
            "des_localita_fis, sig_prov_fis, cod_sorgente, val_campo_libero9, des_email1, "
            "des_campo_libero15) VALUES ('A00002', '  Cantina Rossi  ', 'Via Roma 1', 'IT', "
            "'01234567890', '00100', 'ROMA', 'RM', 'RSSMRA80A01H501U', NULL, 'ROMA', 'RM', "
            "'SRC', 3, ' mail@x.it ', '  libero  ')");
        AmbienteAnagrafiche::esegui(
            a.comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, "
                      "sig_tel2_fis) VALUES ('A00001', NULL, '01234567890', 'SOGG01')");
        AmbienteAnagrafiche::esegui(a.comune,
                                    "INSERT INTO CA_SEDI (cod_anagra_sede, ind_sede, cdn_sede, "
                                    "des_sede, des_indir) VALUES ('A00002', 'D', 1, ' Magazzino ', "
                                    "NULL)");
        AmbienteAnagrafiche::esegui(
            a.azienda,
            "INSERT INTO CO_VETTORI (cod_vettore, sig_targa) VALUES ('V1', ' AB123CD ')");
    }

    Lettura<QVariant> leggi(const QString& codice, qint16 selettore) {
        return Leggi_CA_ANAGRAFICHE(a.contesto(), codice, selettore);
    }
};

TEST_F(Anagrafiche, MissingPartyGivesNotFoundForEverySelector) {
    // The list includes selectors 98 and 99, which search by another column than the party code,
    // and 0 and 30, which give back the code itself: none may report a missing party as found.
    for (qint16 selettore : {0, 1, 5, 11, 14, 27, 30, 98, 99}) {
        const auto r = leggi("ZZZZZZ", selettore);
        EXPECT_EQ(r.esito, 1) << selettore;
        EXPECT_EQ(r.valore, QVariant(QString(""))) << selettore;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(Anagrafiche, SelectorsGiveTrimmedTextOrNotFoundOnNull) {
    struct Caso {
        QString codice;
        qint16 selettore;
        qint16 esito;
        QVariant valore;
    };
    // Selector 5 has a fixed layout: postal code in 5 characters, a blank, locality in 30, a
    // blank, province in 2, for 39 in all. "ROMA" is thus followed by 26 blanks of padding and one
    // separator, and a party with null columns gives 39 blanks. On null, selectors 1 and 12 give
    // outcome 1 but 22 and 27 give 0. Selector 11 can give outcome 1 together with a text. With
    // two parties sharing the number, 99 returns A00001, although it was inserted second.
    const QList<Caso> casi = {
        {"A00002", 1, 0, QString("Cantina Rossi")},
        {"A00001", 1, 1, QString("")},
        {"A00002", 3, 0, QString("IT")},
        {"A00002", 12, 0, QString("SRC")},
        {"A00001", 12, 1, QString("")},
        {"A00002", 5, 0, QString("00100 ROMA") + QString(27, ' ') + "RM"},
        {"A00001", 5, 0, QString(39, ' ')},
        {"A00002", 11, 0, QString(9, ' ') + " ROMA RM"},
        {"A00001", 11, 1, QString("SOGG01")},
        {"A00002", 22, 0, QString(" mail@x.it ")},
        {"A00001", 22, 0, QString("")},
        {"A00002", 25, 0, QString("libero")},
        {"A00002", 27, 0, QString("3")},
        {"A00001", 27, 0, QString("")},
        {"A00002", 0, 0, QString("A00002")},
        {"A00002", 30, 0, QString("A00002")},
        {"A00002", 100, 0, QString("A00002")},
        {"RSSMRA80A01H501U", 98, 0, QString("A00002")},
        {"01234567890", 99, 0, QString("A00001")},
        {"99999999999", 99, 1, QString("")},
    };
    for (const Caso& c : casi) {
        const auto r = leggi(c.codice, c.selettore);
        EXPECT_EQ(r.esito, c.esito) << c.codice.toStdString() << " " << c.selettore;
        // Compared as text, so a null value and an empty string look the same here; the test on
        // selector 14 checks that difference.
        EXPECT_EQ(r.valore.toString(), c.valore.toString())
            << c.codice.toStdString() << " " << c.selettore;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(Anagrafiche, StoredValueSelectorsPassNullAsNull) {
    const auto r = leggi("A00002", 14);
    EXPECT_EQ(r.esito, 0);
    // An invalid QVariant with outcome 0 means that the party exists and the column is null, which
    // is different from a party not found.
    EXPECT_FALSE(r.valore.isValid());
}

TEST_F(Anagrafiche, SameDatabaseNamesReadOnTheCompanyConnection) {
    a.database.crea("QUNICO");
    Db unico = a.database.apri("QUNICO");
    AmbienteAnagrafiche::esegui(
        unico, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('A00002', 'Unico')");
    // Both database names are equal while the second connection still points to the common
    // database. That one holds another name under the same code, so reading "Unico" proves that
    // the company connection was used.
    const ContestoHost contesto{unico, a.comune, "QUNICO", "QUNICO", "001", "", a.dialoghi};
    EXPECT_EQ(Leggi_CA_ANAGRAFICHE(contesto, "A00002", 1).valore.toString(), "Unico");
}

TEST_F(Anagrafiche, DatabaseErrorIsReportedAndDistinctFromNotFound) {
    // Closing the connection makes the next query fail, which must give kErroreDb and not the 1 of
    // a missing party.
    a.comune.chiudi();
    const auto r = leggi("A00002", 1);
    EXPECT_EQ(r.esito, Esito::kErroreDb);
    // Given back unreported: the caller shows it.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(a.contesto(), r.fallimento);
    // Must stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Leggi_CA_ANAGRAFICHE"));
}

TEST_F(Anagrafiche, SiteFieldsAreNotTrimmedAndUnknownSelectorGivesEmpty) {
    auto r = Leggi_CA_SEDI(a.contesto(), 1, "A00002", "D", "1");
    EXPECT_EQ(r.esito, 0);
    EXPECT_EQ(r.valore, " Magazzino ");
    r = Leggi_CA_SEDI(a.contesto(), 2, "A00002", "D", "1");
    EXPECT_EQ(r.esito, 0);
    EXPECT_EQ(r.valore, "");
    // An unknown selector on an existing site gives empty text with outcome 0, while the absent
    // site 2 below gives the same text with outcome 1: only the outcome tells them apart.
    r = Leggi_CA_SEDI(a.contesto(), 8, "A00002", "D", "1");
    EXPECT_EQ(r.esito, 0);
    EXPECT_EQ(r.valore, "");
    r = Leggi_CA_SEDI(a.contesto(), 1, "A00002", "D", "2");
    EXPECT_EQ(r.esito, 1);
    EXPECT_EQ(r.valore, "");
}

TEST_F(Anagrafiche, CarrierPlate) {
    EXPECT_EQ(Leggi_CO_VETTORI(a.contesto(), "V1", 1).valore, "AB123CD");
    // The carrier exists, so a selector without a field still has outcome 0.
    const auto altro = Leggi_CO_VETTORI(a.contesto(), "V1", 2);
    EXPECT_EQ(altro.esito, 0);
    EXPECT_EQ(altro.valore, "");
    EXPECT_EQ(Leggi_CO_VETTORI(a.contesto(), "V9", 1).esito, 1);
}

TEST_F(Anagrafiche, UpdateKeepsExistingSourceAndStoresSentFlag) {
    // Both helpers read the table directly, so the checks do not depend on the readers tested
    // above.
    const auto sorgente = [&](const QString& codice) {
        return AmbienteAnagrafiche::valore(
            a.comune, "SELECT cod_sorgente FROM CA_ANAGRAFICHE WHERE cod_anagra = ?", {codice});
    };
    const auto flag = [&]() {
        return AmbienteAnagrafiche::valore(
                   a.comune, "SELECT val_campo_libero9 FROM CA_ANAGRAFICHE WHERE cod_anagra = "
                             "'A00002'")
            .toDouble();
    };
    // The update returns true even when it leaves the source as it was; only a party whose source
    // is null, like A00001, receives the new one.
    EXPECT_TRUE(Aggiorna_CA_ANAGRAFICHE(a.contesto(), 0, "A00002", "NEW").valore);
    EXPECT_EQ(sorgente("A00002").toString(), "SRC");
    EXPECT_TRUE(Aggiorna_CA_ANAGRAFICHE(a.contesto(), 0, "A00001", "NEW").valore);
    EXPECT_EQ(sorgente("A00001").toString(), "NEW");

    // The fixture stores 3 in this column, so reading 1 shows that the value was really written.
    // Empty text then clears it.
    EXPECT_TRUE(Aggiorna_CA_ANAGRAFICHE(a.contesto(), 2, "A00002", "1").valore);
    EXPECT_EQ(flag(), 1.0);
    EXPECT_TRUE(Aggiorna_CA_ANAGRAFICHE(a.contesto(), 2, "A00002", "").valore);
    EXPECT_EQ(flag(), 0.0);
    // Selector 7 succeeds but must leave the flag alone: with "3" written there, the check would
    // read 3.
    EXPECT_TRUE(Aggiorna_CA_ANAGRAFICHE(a.contesto(), 7, "A00002", "3").valore);
    EXPECT_EQ(flag(), 0.0);

    const auto assente = Aggiorna_CA_ANAGRAFICHE(a.contesto(), 2, "NOPE", "3");
    // An update that matches no party is told by its outcome and a false value, with no dialog
    // shown.
    EXPECT_EQ(assente.esito, Esito::kNonTrovato);
    EXPECT_FALSE(assente.valore);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
