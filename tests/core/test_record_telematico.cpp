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

TEST(FileTelematico, RigheInWindows1252ConCrLf) {
    QTemporaryDir cartella;
    const FileTelematico f(cartella.filePath(QStringLiteral("f.txt")));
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
    const FileTelematico f(cartella.filePath(QStringLiteral("manca/f.txt")));
    const auto e = f.crea();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, ErroreFile::Tipo::PercorsoMancante);
}

} // namespace
