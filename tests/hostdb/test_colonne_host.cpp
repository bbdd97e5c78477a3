#include "hostdb/ColonneHost.h"
#include "support/DatabaseDiProva.h"
#include "support/SqlServerDiProva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

namespace {

TEST(ColonneHost, ColumnsAsTheListDeclaresThem) {
    const auto provincia = ColonneHost::colonna(u"ca_anagrafiche", u"SIG_PROV_RES");
    ASSERT_TRUE(provincia);
    EXPECT_EQ(provincia->tipo, TipoColonnaHost::Testo);
    EXPECT_EQ(provincia->larghezza, 2);
    const auto ragione = ColonneHost::colonna(u"CA_ANAGRAFICHE", u"des_ragsoc");
    ASSERT_TRUE(ragione);
    EXPECT_EQ(ragione->larghezza, 0) << "a width the host's description does not give";
    const auto indetraibile = ColonneHost::colonna(u"CA_IVA", u"prc_indetraibile");
    ASSERT_TRUE(indetraibile);
    EXPECT_EQ(indetraibile->tipo, TipoColonnaHost::Decimale);
    EXPECT_EQ(indetraibile->cifreIntere, 16);
    EXPECT_EQ(indetraibile->decimali, 2);
    EXPECT_FALSE(ColonneHost::colonna(u"CA_ANAGRAFICHE", u"non_esiste"));
}

TEST(ColonneHost, TextsTheColumnWouldRefuse) {
    const struct {
        const char* tabella;
        const char* colonna;
        QString valore;
        const char* perche; // "" taken
    } casi[] = {
        {"CA_ANAGRAFICHE", "cod_cfisc", QString(16, u'X'), ""},
        {"CA_ANAGRAFICHE", "cod_cfisc", QString(17, u'X'), "più lungo di 16 caratteri"},
        {"CA_ANAGRAFICHE", "des_ragsoc", QString(300, u'x'), ""},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral(" 12,5 "), ""},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral("-0.75"), ""},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral(""), ""},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral("0,7x"), "non è un numero"},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral("1.234,5"), "non è un numero"},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral("1e3"), "non è un numero"},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral("-"), "non è un numero"},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral(","), "non è un numero"},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral("00000000000000000000012345678901234567890.5"),
         ""},
        {"MG_MOVMAGR", "qta_merce", QString(20, u'9') + QStringLiteral(".999"), ""},
        {"MG_MOVMAGR", "qta_merce", QStringLiteral("1") + QString(20, u'0'),
         "più di 20 cifre intere"},
        {"MG_MOVMAGR", "qta_merce", QString(40, u'9'), "più di 20 cifre intere"},
        {"CA_IVA", "prc_indetraibile", QString(16, u'9'), ""},
        {"CA_IVA", "prc_indetraibile", QString(17, u'9'), "più di 16 cifre intere"},
        {"MG_MOVMAGR", "num_riga", QStringLiteral("32767"), ""},
        {"MG_MOVMAGR", "num_riga", QStringLiteral("-32768"), ""},
        {"MG_MOVMAGR", "num_riga", QStringLiteral("32768"), "fuori dall'intervallo della colonna"},
        {"MG_MOVMAGR", "num_riga", QStringLiteral("3,0"), ""},
        {"MG_MOVMAGR", "num_riga", QStringLiteral("3,5"), "non è un numero intero"},
        {"MG_MOVMAGR", "num_riga", QStringLiteral("20X5"), "non è un numero"},
        {"MG_MOVMAGT", "prg_movimento", QStringLiteral("2147483647"), ""},
        {"MG_MOVMAGT", "prg_movimento", QStringLiteral("2147483648"),
         "fuori dall'intervallo della colonna"},
        {"MG_MOVMAGT", "dat_movimento", QStringLiteral("qualsiasi"), ""},
        {"MG_MOVMAGT", "non_esiste", QStringLiteral("1"),
         "colonna MG_MOVMAGT.non_esiste non descritta"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ColonneHost::rifiuto(QString::fromLatin1(c.tabella),
                                       QString::fromLatin1(c.colonna), c.valore),
                  QString::fromUtf8(c.perche))
            << c.tabella << "." << c.colonna << " " << c.valore.toStdString();
    }
}

TEST(ColonneHost, NumbersTheColumnWouldRefuse) {
    const struct {
        const char* colonna;
        double valore;
        bool rifiutato;
    } casi[] = {
        {"qta_merce", 1e19, false},
        {"qta_merce", -99999999999999991611392.0 / 1e4, false},
        {"qta_merce", 1e20, true},
        {"qta_merce", 1e23, true},
        {"qta_merce", -1e40, true},
        {"qta_merce", std::numeric_limits<double>::quiet_NaN(), true},
        {"qta_merce", std::numeric_limits<double>::infinity(), true},
        {"num_riga", 32767, false},
        {"num_riga", 1e6, true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(!ColonneHost::rifiuto(u"MG_MOVMAGR", QString::fromLatin1(c.colonna), c.valore)
                       .isEmpty(),
                  c.rifiutato)
            << c.colonna << " " << c.valore;
}

TEST(ColonneHost, TheMessageNamesFileLineFieldAndValue) {
    EXPECT_EQ(ColonneHost::valoreRifiutato(QStringLiteral("DDT.TXT"), 3, QStringLiteral("Quantità"),
                                           QStringLiteral("0,7x"),
                                           QStringLiteral("non è un numero")),
              QStringLiteral("Il file <DDT.TXT>, riga 3, campo Quantità: il valore <0,7x> non è "
                             "ammesso (non è un numero)."));
}

// A field is checked as its column would take it: a number already read as a number, named by
// the text the file has; the first field refused is the one told.
TEST(ColonneHost, TheFirstFieldRefusedIsToldWithTheTextTheFileHas) {
    const QString file = QStringLiteral("MOVBOL01");
    const auto campo = [](const char* nome, QStringView colonna, const QString& letto,
                          std::variant<QString, double> valore) {
        return ColonneHost::CampoVerso{QString::fromUtf8(nome), u"MG_MOVMAGR", colonna, letto,
                                       std::move(valore)};
    };
    EXPECT_EQ(
        ColonneHost::primoRifiutato(file, 7,
                                    {campo("Codice Iva", u"cod_iva", "22", QStringLiteral("22")),
                                     campo("Quantità", u"qta_merce", "1e+21", 1e21),
                                     campo("Prezzo", u"prz_merce", "abc", QStringLiteral("abc"))}),
        QStringLiteral("Il file <MOVBOL01>, riga 7, campo Quantità: il valore <1e+21> non è "
                       "ammesso (più di 20 cifre intere)."));
    EXPECT_EQ(ColonneHost::primoRifiutato(file, 7,
                                          {campo("Quantità", u"qta_merce", "1e+19", 1e19),
                                           campo("Colli", u"num_colli", "12", 12.0)}),
              QString());
}

// The rehearsal's host tables refuse what the server's refuse, with its numbers.
TEST(ColonneHost, TheRehearsalsHostTablesRefuseWhatTheServersRefuse) {
    if (!SqlServerDiProva::attivo())
        GTEST_SKIP() << "the embedded engine's host tables take any value: the imports check "
                        "theirs before they post";
    DatabaseDiProva database;
    database.crea(QStringLiteral("QAZI001"), {QStringLiteral("comune"), QStringLiteral("azienda")});
    Db db = database.apri(QStringLiteral("QAZI001"));
    const struct {
        const char* sql;
        QVariant valore;
        const char* numero; // "" taken
    } casi[] = {
        {"INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_cfisc) VALUES ('000001', ?)",
         QString(16, u'X'), ""},
        {"INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_cfisc) VALUES ('000002', ?)",
         QString(17, u'X'), "8152"},
        {"INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000003', ?)",
         QString(256, u'x'), "8152"},
        {"INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Qta_Merce) VALUES (1, 1, ?)",
         QStringLiteral("12.5"), ""},
        {"INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Qta_Merce) VALUES (1, 2, ?)",
         QStringLiteral("abc"), "8114"},
        {"INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Qta_Merce) VALUES (1, 3, ?)",
         1e20, "8115"},
        {"INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Qta_Merce) VALUES (1, 4, ?)",
         99999999999999.0, ""},
        {"INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga) VALUES (1, 5, ?)",
         QStringLiteral("20X5"), "245"},
        {"INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga) VALUES (1, 6, ?)",
         40000, "8115"},
    };
    const QVariant nulli[] = {QVariant(), QVariant(QMetaType::fromType<qint32>()),
                              QVariant(QMetaType::fromType<double>())};
    int chiave = 10;
    for (const QVariant& nullo : nulli) {
        const auto r = db.esegui(QStringLiteral("INSERT INTO MG_MOVMAGR (prg_movimento, "
                                                "prg_movimento_riga, num_riga, Qta_Merce) "
                                                "VALUES (1, ?, ?, ?)"),
                                 {chiave++, nullo, nullo});
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    }
    for (const auto& c : casi) {
        const auto r = db.esegui(QString::fromLatin1(c.sql), {c.valore});
        EXPECT_EQ(r.errore.numero.toStdString(), c.numero)
            << c.sql << " " << c.valore.toString().toStdString() << ": "
            << r.errore.descrizione.toStdString();
    }
}

} // namespace
