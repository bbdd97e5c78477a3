/*
 * Reads extra ODBC attributes from one text and checks both what is accepted and what is refused,
 * then how they end up in the connection string. The reader returns a list of attributes together
 * with an error. Db::stringaOdbc appends that list after the parts it writes itself, which is why
 * the reader refuses the keys of those parts. Quoting with braces has to survive the whole way:
 * the reader removes it and the connection string puts it back.
 */
#include "platform/AttributiOdbc.h"
#include "platform/Db.h"

#include <gtest/gtest.h>

namespace {

// Flattens the list to key|value pairs joined by commas, so one string comparison checks keys,
// values and their order together.
QString elenco(const AttributiOdbc& attributi) {
    QStringList voci;
    for (const AttributiOdbc::Attributo& a : attributi.elenco())
        voci.append(a.chiave + u'|' + a.valore);
    return voci.join(u',');
}

} // namespace

TEST(AttributiOdbc, ReadsTheOdbcFormWithBracedValues) {
    // Blanks around keys and bare values are dropped and empty pieces between semicolons are
    // skipped. Inside braces blanks and semicolons belong to the value, and a doubled closing
    // brace stands for one: {a}}b} reads as a}b.
    const struct {
        const char* testo;
        const char* letti;
    } casi[] = {
        {"", ""},
        {" ; ;", ""},
        {"Port=1433", "Port|1433"},
        {" Port = 1433 ;TDS_Version=7.4;", "Port|1433,TDS_Version|7.4"},
        {"Encryption=require;ClientCharset=UTF-8", "Encryption|require,ClientCharset|UTF-8"},
        {"APP={Q;Lutem};WSID=POST1", "APP|Q;Lutem,WSID|POST1"},
        {"APP={a}}b} ; Port=1", "APP|a}b,Port|1"},
        {"APP={ con spazi }", "APP| con spazi "},
    };
    for (const auto& c : casi) {
        const AttributiOdbc::Lettura l = AttributiOdbc::leggi(QString::fromUtf8(c.testo));
        ASSERT_TRUE(l.ok()) << c.testo << ": " << l.errore.toStdString();
        EXPECT_EQ(elenco(l.attributi).toStdString(), c.letti) << c.testo;
    }
}

// The error names the key and never repeats a value, which may be a secret.
TEST(AttributiOdbc, RefusesWhatTheConnectionWritesAndWhatItCannotRead) {
    // Keys are matched without regard to case: "server" and "DataBase" are refused like their
    // usual spellings, and "port" after "Port" is a duplicate. In APP={segreto}} the two closing
    // braces count as one literal brace, so the value is still open when the text ends.
    const struct {
        const char* testo;
        const char* errore;
    } casi[] = {
        {"DRIVER=segreto", "l'attributo «DRIVER» è scritto dalla procedura"},
        {"Port=1;server=segreto", "l'attributo «server» è scritto dalla procedura"},
        {"ServerName=segreto", "«ServerName» è scritto dalla procedura"},
        {"Address=segreto", "«Address» è scritto dalla procedura"},
        {"DataBase=segreto", "«DataBase» è scritto dalla procedura"},
        {"Uid=segreto", "«Uid» è scritto dalla procedura"},
        {"PWD={segreto}", "«PWD» è scritto dalla procedura"},
        {"Password=segreto", "«Password» è scritto dalla procedura"},
        {"trusted_connection=segreto", "«trusted_connection» è scritto dalla procedura"},
        {"DSN=segreto", "«DSN» è scritto dalla procedura"},
        {"FileDsn=segreto", "«FileDsn» è scritto dalla procedura"},
        {"SAVEFILE=segreto", "«SAVEFILE» è scritto dalla procedura"},
        {"MARS_Connection=segreto", "«MARS_Connection» è scritto dalla procedura"},
        {"Authentication=segreto", "«Authentication» è scritto dalla procedura"},
        {"User ID=segreto", "la chiave «User ID» ha caratteri che ODBC non ammette"},
        {"Port=1;port=segreto", "l'attributo «port» è scritto due volte"},
        {"Port", "l'attributo «Port» non ha la forma chiave=valore"},
        {"Port=1;Encryption", "l'attributo «Encryption» non ha la forma chiave=valore"},
        {"=segreto", "un attributo non ha la chiave"},
        {"1Port=segreto", "la chiave «1Port» ha caratteri"},
        {"{Port}=segreto", "la chiave «{Port}» ha caratteri"},
        {"Pòrt=segreto", "la chiave «Pòrt» ha caratteri"},
        {"Port=", "l'attributo «Port» non ha un valore"},
        {"APP={segreto", "la graffa aperta nel valore di «APP» non è chiusa"},
        {"APP={segreto}}", "la graffa aperta nel valore di «APP» non è chiusa"},
        {"APP={segreto}x;Port=1", "dopo la graffa che chiude il valore di «APP» manca il \";\""},
    };
    for (const auto& c : casi) {
        const AttributiOdbc::Lettura l = AttributiOdbc::leggi(QString::fromUtf8(c.testo));
        ASSERT_FALSE(l.ok()) << c.testo;
        // The table holds only the telling part of each message, hence contains and not equality.
        EXPECT_TRUE(l.errore.contains(QString::fromUtf8(c.errore)))
            << c.testo << ": " << l.errore.toStdString();
        EXPECT_FALSE(l.errore.contains(u"segreto")) << l.errore.toStdString();
        // One bad attribute discards the whole text: Port=1;Encryption leaves no attributes, not
        // even the valid Port.
        EXPECT_TRUE(l.attributi.vuoti()) << c.testo;
    }
}

TEST(AttributiOdbc, FollowWhatTheConnectionWritesEachInBraces) {
    SpecificaConnessione s;
    s.nomeServer = "SRV";
    s.nomeDatabase = "QAZI001";
    s.attributiOdbc =
        AttributiOdbc::leggi(QString::fromUtf8("Port=1433;APP={Q;L}}};Encryption=require"))
            .attributi;
    // Values are written in braces even when they were read bare, as with 1433. The APP value is
    // held as Q;L} and its brace is doubled again on writing, which gives {Q;L}}}.
    EXPECT_EQ(Db::stringaOdbc(s).toStdString(),
              "DRIVER={FreeTDS};SERVER={SRV};DATABASE={QAZI001};Trusted_Connection=yes;"
              "MARS_Connection=Yes;Port={1433};APP={Q;L}}};Encryption={require};");
}

// FreeTDS refuses SERVER beside DSN: the data source names driver and server.
TEST(AttributiOdbc, DataSourceTakesThePlaceOfDriverAndServer) {
    SpecificaConnessione s;
    // Set on purpose although a data source is given: the expected string must not show it.
    s.nomeServer = "SRV";
    s.nomeDatabase = "QAZI001";
    s.dsnOdbc = "Ditta}1";
    // Without integrated security UID and PWD stand where Trusted_Connection would be.
    s.sicurezzaIntegrata = false;
    s.utente = "qlutem";
    s.password = "p;w";
    s.attributiOdbc = AttributiOdbc::leggi("TDS_Version=7.4").attributi;
    // The same brace rule covers the connection's own values: the name Ditta}1 becomes {Ditta}}1},
    // and the semicolon in the password stays inside its braces.
    EXPECT_EQ(Db::stringaOdbc(s).toStdString(),
              "DSN={Ditta}}1};DATABASE={QAZI001};UID={qlutem};PWD={p;w};MARS_Connection=Yes;"
              "TDS_Version={7.4};");
}
