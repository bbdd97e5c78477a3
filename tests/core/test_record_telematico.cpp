#include "core/RecordTelematico.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(CampoTelematico, TestoCodiceNumero) {
    EXPECT_EQ(CampoTelematico::testo(QStringLiteral("  S1 "), 5), "S1   ");
    EXPECT_EQ(CampoTelematico::testo(QStringLiteral("ABCDEFGH"), 3), "ABC");
    EXPECT_EQ(CampoTelematico::codice(QStringLiteral(" 12345"), 10), "0000012345");
    EXPECT_EQ(CampoTelematico::codice(QStringLiteral("1234567"), 5), "34567");
    EXPECT_EQ(CampoTelematico::numero(1000.5, 13, 3), "0000001000500");
    EXPECT_EQ(CampoTelematico::numero(0, 13, 3), "0000000000000");
    EXPECT_EQ(CampoTelematico::numero(2.0005, 13, 3), "0000000002001");
}

TEST(CampoTelematico, NumeroDaTestoArrotondaLeCifreLaMetaVerso) {
    const struct {
        const char* valore;
        int larghezza;
        int decimali;
        const char* atteso;
    } casi[] = {
        {"1234.5", 13, 3, "0000001234500"},
        {"1234,5678", 13, 3, "0000001234568"},
        {"0,0005", 13, 3, "0000000000001"},
        {"0.0004999", 13, 3, "0000000000000"},
        {"", 13, 3, "0000000000000"},
        {" 91.6 ", 13, 3, "0000000091600"},
        {"999.9995", 13, 3, "0000001000000"},
        {"2.0005", 13, 3, "0000000002001"},
        {".5", 5, 0, "00001"},
        {"123456789012.5", 13, 3, "3456789012500"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(
            CampoTelematico::numeroDaTesto(QString::fromLatin1(c.valore), c.larghezza, c.decimali),
            QString::fromLatin1(c.atteso))
            << c.valore;
    for (const char* nonNumero : {"12a", "1.2.3", "-5", ".", "1e5"})
        EXPECT_FALSE(CampoTelematico::numeroDaTesto(QString::fromLatin1(nonNumero), 13, 3))
            << nonNumero;
}

TEST(CampoTelematico, TestoNumeroSenzaEsponenteNeMigliaia) {
    const struct {
        double valore;
        QChar decimale;
        const char* testo;
    } casi[] = {
        {0, u'.', "0"},
        {4.5, u'.', "4.5"},
        {4.5, u',', "4,5"},
        {-12.25, u',', "-12,25"},
        {1234567.5, u'.', "1234567.5"},
        {0.00005, u'.', "0.00005"},
        {1e15, u',', "1000000000000000"},
        {1.0 / 3.0, u'.', "0.333333333333333"},
        {123456789.123456789, u'.', "123456789.123457"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CampoTelematico::testoNumero(c.valore, c.decimale), QString::fromLatin1(c.testo))
            << c.testo;
}

TEST(RecordTelematico, SeparatoreTraICampiEPulizia) {
    const FormaRecordTelematico forma{u'|', false, QStringLiteral("|\r\n"), u','};
    RecordTelematico r(forma);
    EXPECT_EQ(r.inizio(), QString());
    r.campo(QStringLiteral("TE")).campo(QStringLiteral("A|B\r\nC"));
    EXPECT_EQ(r.inizio(), QStringLiteral("TE|A B  C|"));
    r.campo(forma.numero(12.5));
    EXPECT_EQ(r.riga(), QStringLiteral("TE|A B  C|12,5"));

    RecordTelematico conInizio({u'\t', true, QStringLiteral("\t\r\n"), u'.'},
                               QStringLiteral("FISSO"));
    conInizio.campo(QStringLiteral("nota\tcon tab")).campo({});
    EXPECT_EQ(conInizio.riga(), QStringLiteral("FISSOnota con tab\t\t"));
}

TEST(FileTelematico, RigheInWindows1252ConCrLf) {
    QTemporaryDir cartella;
    FileTelematico f(cartella.filePath(QStringLiteral("f.txt")));
    ASSERT_FALSE(f.crea());
    RecordTelematico r(u';');
    r.campo(QStringLiteral("Capacità")).campo(QStringLiteral("X"));
    ASSERT_FALSE(f.aggiungi(r.riga()));
    ASSERT_FALSE(f.aggiungi(QStringLiteral("2")));
    QFile letto(f.percorso());
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), QByteArray("Capacit\xe0;X;\r\n2\r\n"));
    ASSERT_FALSE(f.crea());
    EXPECT_EQ(QFile(f.percorso()).size(), 0);
}

TEST(FileTelematico, CartellaMancante) {
    QTemporaryDir cartella;
    FileTelematico f(cartella.filePath(QStringLiteral("manca/f.txt")));
    const auto e = f.crea();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, ErroreFile::Tipo::PercorsoMancante);
}

} // namespace
