#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

namespace {

using EsitoDiScrittura = AmbienteHost;

// A writer's failures, the readers' put first and another writer's kept after, wait for the
// rollback and are shown then in the order they happened, each worded in its form.
TEST_F(EsitoDiScrittura, FailuresAreShownAfterTheRollbackInOrderEachInItsForm) {
    EsitoScrittura esito =
        scritturaNonRiuscita(FormaRiporto::Import, QStringLiteral("INSERT_MG_MOVMAGR"),
                             DbError::di(DbError::Tipo::ChiaveDuplicata, QStringLiteral("2627"),
                                         QStringLiteral("Doppia")));
    EXPECT_EQ(esito.Salta, 1);
    EXPECT_EQ(esito.Msg, QStringLiteral("Errore nella Sub INSERT_MG_MOVMAGR :2627-Doppia"));
    esito.anteponi(Fallimento::proprio(QStringLiteral("Leggi_CA_UM"), QStringLiteral("Persa")));
    esito.conFallimenti(
        EsitoScrittura(0, QString(),
                       Fallimento{QStringLiteral("INSERT_CA_IVA"),
                                  DbError::di(DbError::Tipo::ValoreNonAmmesso,
                                              QStringLiteral("515"), QStringLiteral("Nulla")),
                                  FormaRiporto::Import}));
    {
        Transazione registrazione(azienda);
        riporta(contesto(), esito.Fallimenti);
        EXPECT_NE(esito.Salta, 0);
        EXPECT_TRUE(dialoghi.voci().isEmpty()); // not while the posting holds its locks
    }
    EXPECT_EQ(dialoghi.testi(),
              QStringList({QStringLiteral("Si è verificato il seguente errore nella Sub "
                                          "Leggi_CA_UM :\n\r0-Persa"),
                           QStringLiteral("Errore nella Sub INSERT_MG_MOVMAGR :2627-Doppia"),
                           QStringLiteral("Errore nella Sub INSERT_CA_IVA :515-Nulla")}));
    for (const auto& voce : dialoghi.voci())
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
}

// Steps written one after another: each keeps its failures after the earlier ones, a step
// written with a failure lets the next one go on, and the first step skipped ends the whole with
// its message.
TEST(PassiDiScrittura, TheFirstSkippedStepEndsTheWholeWithItsMessage) {
    const auto fallimento = [](const char* routine) {
        return Fallimento::proprio(QString::fromLatin1(routine), QStringLiteral("x"));
    };
    EsitoScrittura scritte;
    EXPECT_TRUE(scritte.accoda(EsitoScrittura{}));
    EXPECT_TRUE(scritte.accoda(EsitoScrittura(0, QString(), fallimento("Leggi_CA_UM"))));
    EXPECT_EQ(scritte.Salta, 0);
    EXPECT_FALSE(scritte.accoda(EsitoScrittura(1, QStringLiteral("riga"), fallimento("RIGA"))));
    EXPECT_EQ(scritte.Salta, 1);
    EXPECT_EQ(scritte.Msg, QStringLiteral("riga"));
    QStringList routine;
    for (const Fallimento& f : scritte.Fallimenti)
        routine << f.routine;
    EXPECT_EQ(routine, QStringList({QStringLiteral("Leggi_CA_UM"), QStringLiteral("RIGA")}));
}

} // namespace
