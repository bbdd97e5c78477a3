// The Kwelo files through a folder another workstation holds and through a killed run.
#include "AmbienteKwelo.h"
#include "exchange/SecondaEsportazione.h"

#include <QCoreApplication>

namespace Kwelo {
namespace {

class ConsegnaKwelo : public AmbienteKwelo {
protected:
    static QString worker() {
        return QCoreApplication::applicationDirPath() +
               QStringLiteral("/../invio_progressivo_worker");
    }
};

TEST_F(ConsegnaKwelo, CartellaOccupataNonScriveNullaENonNumera) {
    fatturaDorata();
    auto altra = cartellaPresaDaAltri(destinazione.path());
    const EsitoKwelo e = esegui(selezione());
    EXPECT_EQ(e.fine, FineKwelo::NonPreparata);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].startsWith(testoCartellaPresa()))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_FALSE(QFile::exists(movimenti()));
    EXPECT_FALSE(QFile::exists(anagrafiche()));
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    EXPECT_EQ(campo(10), QStringLiteral("000041"));

    altra.reset();
    a.dialoghi.svuota();
    EXPECT_EQ(esegui(selezione()).fine, FineKwelo::Completata);
    EXPECT_EQ(contenuto(movimenti()), conCrLf(movimentiDorati()));
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
}

// A run killed at a point of its delivery: the next one puts it right, tells it and stops;
// the progressive stored and the files under their names agree; then a run sends again.
struct UccisioneKwelo {
    const char* nome;
    const char* punto;
    bool inviata; // the send committed: progressive stored, files whole under their names
};

void PrintTo(const UccisioneKwelo& caso, std::ostream* os) {
    *os << caso.nome;
}

class UccisioneConsegnaKwelo : public ConsegnaKwelo,
                               public ::testing::WithParamInterface<UccisioneKwelo> {};

TEST_P(UccisioneConsegnaKwelo, ProgressivoEFileConcordanoDopoIlRecupero) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    const UccisioneKwelo& caso = GetParam();
    fatturaDorata();
    esportazioneUccisa(worker(), a.database.server(), QStringLiteral("kwelo"), a.nomeComune,
                       destinazione.path(), QString::fromLatin1(caso.punto));

    const EsitoKwelo recupero = esegui(selezione());
    EXPECT_EQ(recupero.fine, FineKwelo::NonPreparata);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("è stata interrotta")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    EXPECT_EQ(campo(10), caso.inviata ? QStringLiteral("000042") : QStringLiteral("000041"));
    if (caso.inviata) {
        EXPECT_EQ(contenuto(movimenti()), conCrLf(movimentiDorati()));
        EXPECT_EQ(contenuto(anagrafiche()), conCrLf({clienteDorato()}));
    } else {
        EXPECT_FALSE(QFile::exists(movimenti()));
        EXPECT_FALSE(QFile::exists(anagrafiche()));
    }

    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // the recovered files replaced
    EXPECT_EQ(esegui(selezione()).fine, FineKwelo::Completata)
        << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(campo(10), caso.inviata ? QStringLiteral("000043") : QStringLiteral("000042"));
    EXPECT_EQ(contenuto(anagrafiche()), conCrLf({clienteDorato()}));
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Punti, UccisioneConsegnaKwelo,
                         ::testing::Values(UccisioneKwelo{"AlCommit", "commit:1", false},
                                           UccisioneKwelo{"DopoIlCommit", "dopocommit:1", true},
                                           UccisioneKwelo{"TraLeDueRinomine", "rinomina:1", true},
                                           UccisioneKwelo{"DopoLeRinomine", "rinomine", true}),
                         [](const ::testing::TestParamInfo<UccisioneKwelo>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
} // namespace Kwelo
