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

// Another workstation stores its send between the window's read of record "014" and this run's
// commit, its files in this folder: this run stores nothing, leaves no file of its own and
// leaves the other send's files as they stand, and tells it once; the window's next run
// numbers after it. With documents in the period and without.
struct InvioAltroveKwelo {
    const char* nome;
    bool conDocumenti;
};

void PrintTo(const InvioAltroveKwelo& caso, std::ostream* os) {
    *os << caso.nome;
}

class InvioAltroveConsegnaKwelo : public ConsegnaKwelo,
                                  public ::testing::WithParamInterface<InvioAltroveKwelo> {};

TEST_P(InvioAltroveConsegnaKwelo, NullaRegistratoEIFileDellAltroInvioIntatti) {
    if (GetParam().conDocumenti)
        fatturaDorata();
    const SelezioneKwelo s = selezione(); // the window opened on 000041
    const QByteArray altriMovimenti("00ALTRO INVIO\r\n");
    const QByteArray altreAnagrafiche("00ALTRO CLIENTE\r\n");
    for (const auto& [percorso, byte] :
         {std::pair{movimenti(), altriMovimenti}, std::pair{anagrafiche(), altreAnagrafiche}}) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    }
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_10 = '000042', campo_11 = '30/03/2010' "
             "WHERE cod_rec = '014'");
    a.dialoghi.rispondi(true); // the files found replaced

    const EsitoKwelo e = esegui(s);
    EXPECT_EQ(e.fine, FineKwelo::InviatoAltrove);
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              QStringLiteral("Nel frattempo un'altra postazione ha eseguito l'invio n. 000042.\n\r"
                             "Nulla è stato registrato e i file della cartella sono rimasti come "
                             "erano: ripetere l'esportazione."));
    EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(campo(10), QStringLiteral("000042"));
    EXPECT_EQ(campo(11), QStringLiteral("30/03/2010"));
    EXPECT_EQ(contenuto(movimenti()), altriMovimenti);
    EXPECT_EQ(contenuto(anagrafiche()), altreAnagrafiche);
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    EXPECT_EQ(a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM ") + ConsegnaFile::kTabella)
                  .valore.value_or(-1)
                  .toInt(),
              0);
    // What the window shows and counts from now.
    EXPECT_EQ(e.progressivo, QStringLiteral("000042"));
    EXPECT_EQ(e.data, QStringLiteral("30/03/2010"));

    SelezioneKwelo ripetuta = s;
    ripetuta.caselle[CampoKwelo::kProgressivo] = ripetuta.ultimoInvio = e.progressivo;
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(ripetuta).fine,
              GetParam().conDocumenti ? FineKwelo::Completata : FineKwelo::NessunDocumento)
        << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(campo(10),
              GetParam().conDocumenti ? QStringLiteral("000043") : QStringLiteral("000042"));
    if (GetParam().conDocumenti) {
        EXPECT_EQ(contenuto(movimenti()), conCrLf(movimentiDorati()));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, InvioAltroveConsegnaKwelo,
                         ::testing::Values(InvioAltroveKwelo{"ConDocumenti", true},
                                           InvioAltroveKwelo{"SenzaDocumenti", false}),
                         [](const ::testing::TestParamInfo<InvioAltroveKwelo>& info) {
                             return std::string(info.param.nome);
                         });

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
