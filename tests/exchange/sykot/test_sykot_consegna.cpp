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

// Another workstation sends number 008 into this folder between the window's read of record
// "016" and this run's commit: this run clears no title, stores nothing, leaves the other
// send's file as it stands and tells it once; the window's next run is number 009.
TEST_F(ConsegnaSykot, InvioDiUnAltraPostazioneNelFrattempoNonRegistraNulla) {
    const SelezioneSykot s = selezione(); // the window opened on 007: file EXPO1234.008
    const QByteArray altroInvio("A0ALTRO INVIO\r\n");
    {
        QFile f(esportazione());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(altroInvio);
    }
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_10 = '008', campo_11 = '31/03/2016' "
             "WHERE cod_rec = '016'");
    a.dialoghi.rispondi(true); // the file found replaced

    const EsitoSykot e = esegui(s);
    EXPECT_EQ(e.fine, FineSykot::InviatoAltrove);
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              QStringLiteral("Nel frattempo un'altra postazione ha eseguito l'invio n. 008.\n\r"
                             "Nulla è stato registrato e i file della cartella sono rimasti come "
                             "erano: ripetere l'esportazione."));
    EXPECT_EQ(campo(10), QStringLiteral("008"));
    EXPECT_EQ(campo(11), QStringLiteral("31/03/2016"));
    EXPECT_EQ(titolo(), QStringLiteral("C8"));
    EXPECT_EQ(contenuto(esportazione()), altroInvio);
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    EXPECT_EQ(a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM ") + ConsegnaFile::kTabella)
                  .valore.value_or(-1)
                  .toInt(),
              0);
    EXPECT_EQ(e.progressivo, QStringLiteral("008"));
    EXPECT_EQ(e.data, QStringLiteral("31/03/2016"));

    // The window's next run, numbered after the send stored.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // the record type cleared
    const SelezioneSykot ripetuta = selezione();
    EXPECT_EQ(ripetuta.nomeFile, QStringLiteral("EXPO1234.009"));
    EXPECT_EQ(esegui(ripetuta).fine, FineSykot::Completata)
        << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(campo(10), QStringLiteral("009"));
    EXPECT_EQ(titolo(), QString());
    EXPECT_EQ(contenuto(esportazione()), altroInvio);
    EXPECT_EQ(tipi(esportazione(QStringLiteral("EXPO1234.009"))),
              (QStringList{"A0", "C0", "C8", "C9", "D0", "D1", "D2", "D9", "Z9"}));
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
