/*
 * Checks two lookups: the customer tied to a depot, and the pair of mandatory-field flags of an
 * operation code. Both tests insert their own rows through AziendaCantina, then ask for keys that
 * match and keys that do not. No match is an ordinary answer, an empty string or two zeros, and
 * not an error.
 */
#include "cellar/AziendaCantina.h"

#include "cellar/validation/CampiObbligatoriMipaaf.h"
#include "cellar/windows/ClienteDeposito.h"

#include <gtest/gtest.h>

namespace {

TEST(Leggi_Cli_Deposito, WineDepotHoldingGoodsOfACustomer) {
    AziendaCantina a;
    a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, flg_prop_merce, Des_Dep, sig_fax) "
             "VALUES ('001', 1, 0, 'Conto terzi', ' 000123 '), ('002', 0, 0, 'Proprio', "
             "'000123'), ('003', 1, 0, 'Senza cliente', NULL), ('004', 1, 1, 'Altri', '000123')");
    const auto cliente = [&a](SettoreCantina settore, const char* deposito) {
        return Leggi_Cli_Deposito(a.host(), settore, deposito).valore;
    };
    // Row 001 alone has type 1, ownership flag 0 and a filled sig_fax; each other row changes one
    // of these. The stored ' 000123 ' must come back without its spaces.
    EXPECT_EQ(cliente(SettoreCantina::Vino, "001"), "000123");
    EXPECT_EQ(cliente(SettoreCantina::Olio, "001"), "");
    EXPECT_EQ(cliente(SettoreCantina::Vino, "002"), ""); // own depot
    EXPECT_EQ(cliente(SettoreCantina::Vino, "003"), "");
    EXPECT_EQ(cliente(SettoreCantina::Vino, "004"), ""); // not admitted
    EXPECT_EQ(cliente(SettoreCantina::Vino, "999"), "");
}

TEST(Leggi_Campi_Obbligatori_Mipaaf, FlagsOfBothSidesOfTheSign) {
    AziendaCantina a;
    // Field 1 and 32 mandatory on the first side, field 2 on the second.
    const QString dueLati = "1" + QString(30, u'0') + "1" + QString(8, u'0') + "01" +
                            QString(30, u'0') + QString(8, u'0');
    // A side takes 40 characters, one per field: 1 + 30 + 1 + 8 puts the second flag of dueLati at
    // field 32. This text stops after 40, so there is no second side to read and its flag is 0.
    const QString unLato = "0010" + QString(36, u'0');
    a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Segno_Opz) VALUES "
             "('001', 'TAGL', 'Taglio', ?, '+-'), ('001', 'APRT', 'Pratiche', ?, '-'), "
             "('002', 'GIIN', 'Altra tabella', ?, '+')",
             {dueLati, unLato, dueLati});
    ContestoSuite s = a.suite();
    struct Caso {
        const char* codice;
        qint16 campo;
        qint16 primo;
        qint16 secondo;
    };
    // APRT has the sign '-' alone, yet its flag for field 3 is expected in the first element.
    const Caso casi[] = {
        {"TAGL", 1, 1, 0}, {"TAGL", 2, 0, 1}, {"TAGL", 32, 1, 0}, {"TAGL", 3, 0, 0},
        {"APRT", 3, 1, 0}, {"APRT", 2, 0, 0}, {"GIIN", 1, 0, 0}, // no row in table "001"
        {"NONE", 1, 0, 0},
    };
    for (const Caso& c : casi) {
        const auto f = Leggi_Campi_Obbligatori_Mipaaf(s, c.codice, c.campo);
        EXPECT_FALSE(f.errore());
        EXPECT_EQ(f.valore[0], c.primo) << c.codice << " " << c.campo;
        EXPECT_EQ(f.valore[1], c.secondo) << c.codice << " " << c.campo;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
