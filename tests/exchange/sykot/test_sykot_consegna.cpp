// The SYKOT file through a folder another workstation holds and through a killed run.
#include "AmbienteSykot.h"
#include "exchange/SecondaEsportazione.h"

#include <QCoreApplication>

namespace Sykot {
namespace {

class ConsegnaSykot : public AmbienteSykot {
protected:
    void SetUp() override {
        AmbienteSykot::SetUp();
        documentoDorato();
        a.esegui("UPDATE CO_CLIFOR SET cod_titolo = 'C8' WHERE cod_clifor = '000001'");
    }
    static QString worker() {
        return QCoreApplication::applicationDirPath() +
               QStringLiteral("/../invio_progressivo_worker");
    }
    QString titolo() {
        const auto v = a.azienda.scalare(
            QStringLiteral("SELECT cod_titolo FROM CO_CLIFOR WHERE cod_clifor = '000001'"));
        return v.valore ? Db::testo(*v.valore) : QStringLiteral("<mancante>");
    }
};

TEST_F(ConsegnaSykot, CartellaOccupataNonScriveNullaENonNumera) {
    auto altra = cartellaPresaDaAltri(destinazione.path());
    const EsitoSykot e = esegui(selezione());
    EXPECT_EQ(e.fine, FineSykot::NonPreparata);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].startsWith(testoCartellaPresa()))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_FALSE(QFile::exists(esportazione()));
    EXPECT_FALSE(QFile::exists(lavoro("DOCUM.txt")));
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    EXPECT_EQ(campo(10), QStringLiteral("007"));
    EXPECT_EQ(titolo(), QStringLiteral("C8"));

    altra.reset();
    a.dialoghi.svuota();
    a.dialoghi.rispondi(false); // the record type kept
    EXPECT_EQ(esegui(selezione()).fine, FineSykot::Completata);
    EXPECT_EQ(tipi(esportazione()),
              (QStringList{"A0", "C0", "C8", "C9", "D0", "D1", "D2", "D9", "Z9"}));
    EXPECT_EQ(campo(10), QStringLiteral("008"));
}

// A run killed at a point of its delivery: the next one puts it right, tells it and stops; the
// progressive and the customer's cleared title agree with the file under its name; then a run
// sends again.
struct UccisioneSykot {
    const char* nome;
    const char* punto;
    bool inviata; // the send committed
};

void PrintTo(const UccisioneSykot& caso, std::ostream* os) {
    *os << caso.nome;
}

class UccisioneConsegnaSykot : public ConsegnaSykot,
                               public ::testing::WithParamInterface<UccisioneSykot> {};

TEST_P(UccisioneConsegnaSykot, ProgressivoTitoloEFileConcordanoDopoIlRecupero) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    const UccisioneSykot& caso = GetParam();
    esportazioneUccisa(worker(), a.database.server(), QStringLiteral("sykot"), a.nomeComune,
                       destinazione.path(), QString::fromLatin1(caso.punto));

    const EsitoSykot recupero = esegui(selezione());
    EXPECT_EQ(recupero.fine, FineSykot::NonPreparata);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("è stata interrotta")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    EXPECT_EQ(campo(10), caso.inviata ? QStringLiteral("008") : QStringLiteral("007"));
    EXPECT_EQ(titolo(), caso.inviata ? QString() : QStringLiteral("C8"));
    if (caso.inviata)
        EXPECT_EQ(tipi(esportazione()),
                  (QStringList{"A0", "C0", "C8", "C9", "D0", "D1", "D2", "D9", "Z9"}));
    else
        EXPECT_FALSE(QFile::exists(esportazione()));

    a.dialoghi.svuota();
    a.dialoghi.rispondi(false); // the record type kept
    EXPECT_EQ(esegui(selezione()).fine, FineSykot::Completata)
        << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(campo(10), caso.inviata ? QStringLiteral("009") : QStringLiteral("008"));
    EXPECT_TRUE(QFile::exists(esportazione(caso.inviata ? QStringLiteral("EXPO1234.009")
                                                        : QStringLiteral("EXPO1234.008"))));
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Punti, UccisioneConsegnaSykot,
                         ::testing::Values(UccisioneSykot{"AlCommit", "commit:1", false},
                                           UccisioneSykot{"DopoIlCommit", "dopocommit:1", true},
                                           UccisioneSykot{"DopoLaRinomina", "rinomina:1", true}),
                         [](const ::testing::TestParamInfo<UccisioneSykot>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
} // namespace Sykot
