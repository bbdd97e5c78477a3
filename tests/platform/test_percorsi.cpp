#include "platform/Percorsi.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(Percorsi, OneSeparatorWhateverTheFolderEndsWith) {
    const struct {
        const char* cartella;
        const char* nome;
        const char* atteso;
    } casi[] = {
        {"/tmp/dati", "reg.txt", "/tmp/dati/reg.txt"},
        {"/tmp/dati/", "reg.txt", "/tmp/dati/reg.txt"},
        {"/tmp/dati\\", "reg.txt", "/tmp/dati/reg.txt"},
        {"/tmp\\dati\\\\", "reg.txt", "/tmp/dati/reg.txt"},
        {"  /tmp/dati  ", "reg.txt", "/tmp/dati/reg.txt"},
        {"/tmp/dati", "/reg.txt", "/tmp/dati/reg.txt"},
        {"/", "reg.txt", "/reg.txt"},
        {"\\", "reg.txt", "/reg.txt"},
        {"", "reg.txt", "reg.txt"},
        {"dati", "sotto\\reg.txt", "dati/sotto\\reg.txt"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(unisciPercorso(QString::fromUtf8(c.cartella), QString::fromUtf8(c.nome)),
                  QString::fromUtf8(c.atteso))
            << c.cartella << " + " << c.nome;
}

TEST(Percorsi, FolderInThisSystemsFormWithoutTheFinalSeparator) {
    EXPECT_EQ(cartellaNormalizzata("C:\\Programmi\\Lutem\\"), "C:/Programmi/Lutem");
    EXPECT_EQ(cartellaNormalizzata("/srv/lutem//"), "/srv/lutem");
    // The root is the exception to dropping final separators: without its slash it would become an
    // empty path.
    EXPECT_EQ(cartellaNormalizzata("/"), "/");
    EXPECT_EQ(cartellaNormalizzata(""), "");
}

TEST(Percorsi, FolderBoxGainsOneSeparatorAndKeepsItsCase) {
    // The separator added is the system's own, so the expected texts are built with it.
    const QString sep = QDir::separator();
    EXPECT_EQ(cartellaConSeparatore("/Srv/Upload"), "/Srv/Upload" + sep);
    EXPECT_EQ(cartellaConSeparatore("  /srv/upload  "), "/srv/upload" + sep);
    EXPECT_EQ(cartellaConSeparatore("/srv/upload/"), "/srv/upload/");
    EXPECT_EQ(cartellaConSeparatore("C:\\Upload\\"), "C:\\Upload\\");
    EXPECT_EQ(cartellaConSeparatore("   "), "");
}

TEST(Percorsi, APartTakenFromDataNamesOneEntryOfItsFolder) {
    for (const char* valida :
         {"000", "999", "D01", "RSSMRA80A01H501U_20261215_00004_ANAGSILO.txt", ".nascosto", "a.b"})
        EXPECT_TRUE(parteDiPercorsoValida(QString::fromUtf8(valida))) << valida;
    // Two dots in a row are refused anywhere, even in "a..b", and so are both separators. A single
    // dot, leading or inside, is accepted above.
    for (const char* uscente : {"../x", "..", "x/..", "D/1", "D\\1", "a..b", "/etc"})
        EXPECT_FALSE(parteDiPercorsoValida(QString::fromUtf8(uscente))) << uscente;
    // Joined from pieces because fromUtf8 on a C string would stop at the null character. System
    // calls stop there too and would see only "D0".
    EXPECT_FALSE(parteDiPercorsoValida(QStringLiteral("D0") + QChar(0) + QStringLiteral("1")));
}
