#include "core/CreaGuid.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(cCreateGUID, RegistryFormWithBracesUpperCase) {
    cCreateGUID generatore;
    EXPECT_FALSE(generatore.bNoBraces());
    const std::optional<QString> guid = generatore.CreateGUID(false);
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->size(), 38);
    const QRegularExpression forma(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_TRUE(forma.match(*guid).hasMatch()) << guid->toStdString();
    EXPECT_FALSE(generatore.bNoBraces());
}

TEST(cCreateGUID, WithoutBracesKeepsTheFlag) {
    cCreateGUID generatore;
    const std::optional<QString> guid = generatore.CreateGUID(true);
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->size(), 36);
    for (qsizetype i = 0; i < guid->size(); ++i) {
        const bool trattino = i == 8 || i == 13 || i == 18 || i == 23; // positions 9, 14, 19, 24
        EXPECT_EQ(guid->at(i) == u'-', trattino) << i;
        if (!trattino) {
            EXPECT_TRUE(QStringLiteral("0123456789ABCDEF").contains(guid->at(i))) << i;
        }
    }
    EXPECT_TRUE(generatore.bNoBraces());
    generatore.setBNoBraces(false);
    EXPECT_FALSE(generatore.bNoBraces());
}

TEST(cCreateGUID, TwoCallsDiffer) {
    cCreateGUID generatore;
    EXPECT_NE(generatore.CreateGUID(false), generatore.CreateGUID(false));
    EXPECT_NE(generatore.CreateGUID(true), generatore.CreateGUID(true));
}

TEST(cCreateGUID, GeneratorFailureIsNeverAnEmptyKey) {
    cCreateGUID generatore([] { return QUuid(); });
    EXPECT_EQ(generatore.CreateGUID(false), std::nullopt);
    EXPECT_EQ(generatore.CreateGUID(true), std::nullopt);
}
