#include "AmbienteComandi.h"

#include "tools/FinestreStrumenti.h"

#include <QTemporaryDir>

namespace {

TEST(FinestreStrumenti, ComandiSqlERipristinoRegistratiConIlLoroNome) {
    RegistroFinestre registro;
    registraFinestreStrumenti([&](const QString& nome, RegistroFinestre::Fabbrica fabbrica) {
        registro.registra(nome, std::move(fabbrica));
    });
    EXPECT_TRUE(registro.registrata(QStringLiteral("Q_CMDSQL")));
    EXPECT_TRUE(registro.registrata(QStringLiteral("Ripri_St")));

    AmbienteComandi a;
    const QTemporaryDir programma;
    qputenv("QLUTEM_HOME", programma.path().toUtf8());
    QWidget* comandi = registro.mostra(QStringLiteral("Q_CMDSQL"), a.stato);
    qunsetenv("QLUTEM_HOME");
    ASSERT_NE(comandi, nullptr);
    EXPECT_EQ(comandi->objectName(), QStringLiteral("Q_CMDSQL"));
    EXPECT_EQ(registro.mostra(QStringLiteral("Q_CMDSQL"), a.stato), comandi);
}

} // namespace
