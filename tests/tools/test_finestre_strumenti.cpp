#include "AmbienteComandi.h"

#include "tools/FinestreStrumenti.h"

#include <QHash>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

TEST(FinestreStrumenti, ComandiSqlERipristinoRegistratiConIlLoroNome) {
    QHash<QString, FabbricaFinestra> registrate;
    registraFinestreStrumenti([&](const QString& nome, FabbricaFinestra fabbrica) {
        registrate.insert(nome, std::move(fabbrica));
    });
    EXPECT_EQ(registrate.size(), 2);
    ASSERT_TRUE(registrate.contains(QStringLiteral("Q_CMDSQL")));
    ASSERT_TRUE(registrate.contains(QStringLiteral("Ripri_St")));

    AmbienteComandi a;
    const QTemporaryDir programma;
    qputenv("QLUTEM_HOME", programma.path().toUtf8());
    for (const QString& nome : {QStringLiteral("Q_CMDSQL"), QStringLiteral("Ripri_St")}) {
        std::unique_ptr<QWidget> finestra(registrate.value(nome)(a.contesto()));
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->objectName(), nome);
    }
    qunsetenv("QLUTEM_HOME");
}

} // namespace
