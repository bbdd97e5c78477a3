/*
 * Collects the window factories that registraFinestreStrumenti hands to its callback, checks that
 * exactly two names arrive, then builds each window in a fresh test environment and compares its
 * object name with the name it was registered under.
 */
#include "AmbienteComandi.h"
#include "support/ProgrammaInCartella.h"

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
    const ProgrammaInCartella inCartella(programma.path());
    for (const QString& nome : {QStringLiteral("Q_CMDSQL"), QStringLiteral("Ripri_St")}) {
        // The unique_ptr owns the window for one iteration, so the first is destroyed before the
        // second is built.
        std::unique_ptr<QWidget> finestra(registrate.value(nome)(a.contesto()));
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->objectName(), nome);
    }
}

} // namespace
