// The re-invoicing file through a folder another workstation holds and through a killed run.
#include "exchange/SecondaEsportazione.h"

#include "core/StatoStampa.h"
#include "exchange/reinvoice/EsportazioneRifatturazione.h"
#include "platform/IniFile.h"
#include "suitedb/RecordParametri.h"
#include "support/RigheFile.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace Rifatturazione {
namespace {

// Record "020" (file N.TXT, layout "00", progressive 16-10-0041) and the invoice 125 of
// 14/03/2016 of customer 7 with one article row.
class ConsegnaRifatturazione : public StatoSuiteDiProva {
protected:
    QTemporaryDir destinazione{QStringLiteral("/tmp/rc-XXXXXX")};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        // The print preview is replaced by a callback that does nothing, so a run shows no viewer.
        stato.stampa.mostraVideo = [](const QString&) {
        };
        // Temporary files go to cartella rather than destinazione, whose content the tests inspect
        // for leftovers.
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        // Emptied so that the run finds just the rows inserted below.
        for (const char* t : {"CO_CLIFOR", "MG_MOVMAGT", "MG_MOVMAGR", "XX_TAB_IMPORT",
                              "XX_PAR_EXPORT", "PZ_PREZZIBASE"})
            a.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09) VALUES ('020', "
                 "'Rifatturazione', ?, 'N.TXT', '7', '12                           ', 'FD', "
                 "'Da DDT', '00', '16-10-0041')",
                 {destinazione.path() + u'/'});
        // The invoice date, 14 March 2016, lies inside the range of 1 to 31 March that selezione
        // asks for; outside it the run would have nothing to send.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                 "cod_tipodoc, cod_clifor_c, Des_Num_Doc, Dat_Doc, val_tot_imp_fatt, "
                 "ind_sede_div, Num_Esercizio) VALUES (1, '2016-03-14', '001', 'FD', '7', "
                 "'125', '2016-03-14', 20.5, 'D', '2016')");
        // The figures agree with the invoice total: 2.5 pieces at 8.2 make 20.5.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, val_merce_doc, cod_iva) VALUES "
                 "(1, 1, 1, 'A', 'ART1', 2.5, 8.2, 20.5, '22')");
    }
    // Reads record "020" from the database at the moment of the call, as an opening window would.
    // A selection taken early therefore keeps the progressive of that moment, even when the table
    // changes afterwards.
    SelezioneRifatturazione selezione() {
        SelezioneRifatturazione s;
        VettoreParametri v{};
        ContestoSuite suite{a.azienda, a.dialoghi};
        EXPECT_EQ(Leggi_XX_PAR_EXPORT(suite, QStringLiteral("020"), v).esito, 0);
        s.caselle = caselleDaRecord(v);
        // The progressive the run counts from. If the table holds another one by the time of the
        // commit, the run is refused.
        s.progressivoSalvato = v[9];
        s.dataIniziale = QStringLiteral("20160301");
        s.dataFinale = QStringLiteral("20160331");
        s.testoDataFinale = QStringLiteral("31/03/2016");
        s.testoDataCreazione = QStringLiteral("15/03/2016");
        s.settimana = QStringLiteral("11");
        s.nDdt2 = QStringLiteral("F77");
        s.deposito = QStringLiteral("001");
        return s;
    }
    // Takes a fresh selection for each run. To run with an outdated one, a test has to take it
    // beforehand and pass it to the overload below.
    EsitoRifatturazione esegui() { return esegui(selezione()); }
    EsitoRifatturazione esegui(const SelezioneRifatturazione& s) {
        const ContestoHost host{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                                a.nomeComune, QString(),   QStringLiteral("00"),
                                a.dialoghi};
        return eseguiRifatturazione(s, host, stato.stampa, {});
    }
    QString file() const { return QDir(destinazione.path()).filePath(QStringLiteral("N.TXT")); }
    // The first character of each record of the file: header, goods row, trailer.
    QString record() const {
        QFile f(file());
        // A marker instead of an empty string, so that a file that is not there cannot be confused
        // with an empty one.
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<mancante>");
        QString tipi;
        // The newline that ends the last record leaves an empty piece after the split, which is
        // skipped. A header, one goods row and the trailer give "129".
        for (const QByteArray& r : f.readAll().split('\n'))
            if (!r.isEmpty())
                tipi += QLatin1Char(r.at(0));
        return tipi;
    }
    QString progressivo() {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto v = a.azienda.scalare(
            QStringLiteral("SELECT campo_09 FROM XX_PAR_EXPORT WHERE cod_rec = '020'"));
        return v.valore ? Db::testo(*v.valore) : QString();
    }
    // The helper program is looked up one folder above the test executable, so both have to stay
    // in that relative position.
    static QString worker() {
        return QCoreApplication::applicationDirPath() +
               QStringLiteral("/../invio_progressivo_worker");
    }
};

TEST_F(ConsegnaRifatturazione, CartellaOccupataNonScriveNullaENonNumera) {
    // Keeps the folder occupied until the pointer is reset further down, so it must live through
    // the first run.
    auto altra = cartellaPresaDaAltri(destinazione.path());
    EXPECT_EQ(esegui().fine, FineRifatturazione::NonPreparata);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].startsWith(testoCartellaPresa()))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_FALSE(QFile::exists(file()));
    // A refused run leaves no provisional files behind, and the progressive does not advance.
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    EXPECT_EQ(progressivo(), QStringLiteral("16-10-0041"));

    // With the folder released the same export goes through, which shows that the refusal left
    // nothing blocking.
    altra.reset();
    a.dialoghi.svuota();
    EXPECT_EQ(esegui().fine, FineRifatturazione::Completata);
    EXPECT_EQ(record(), QStringLiteral("129"));
    // The middle part follows the week of the selection, 11, and the counter advances by one from
    // the stored value: 16-10-0041 becomes 16-11-0042.
    EXPECT_EQ(progressivo(), QStringLiteral("16-11-0042"));
}

// Another workstation stores its progressive between the window's read of record "020" and
// this run's commit, its file in this folder: this run stores nothing, leaves the other send's
// file as it stands and tells it once; the window's next run counts from it.
TEST_F(ConsegnaRifatturazione, ProgressivoDiUnAltraPostazioneNelFrattempoNonRegistraNulla) {
    const SelezioneRifatturazione s = selezione(); // the window opened on 16-10-0041
    const QByteArray altroInvio("0ALTRO INVIO\r\n");
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(altroInvio);
    }
    // Comes after the selection was read: s still carries 0041 while the table now says 0042.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_09 = '16-11-0042' WHERE cod_rec = '020'");
    a.dialoghi.rispondi(true); // the file found replaced

    const EsitoRifatturazione e = esegui(s);
    EXPECT_EQ(e.fine, FineRifatturazione::InviatoAltrove);
    // Exactly two dialogues: the question about the existing file, answered yes, then the notice.
    // Agreeing to the replacement must not cost the other send its file.
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_TRUE(a.dialoghi.voci()[0].domanda);
    EXPECT_EQ(a.dialoghi.voci()[1].testo,
              QStringLiteral("Nel frattempo un'altra postazione ha eseguito l'invio n. "
                             "16-11-0042.\n\rNulla è stato registrato e i file della cartella "
                             "sono rimasti come erano: ripetere l'esportazione."));
    EXPECT_EQ(progressivo(), QStringLiteral("16-11-0042"));
    EXPECT_EQ(contenutoFile(file()), altroInvio);
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    // No delivery row may remain either. The fallback of -1 makes a query without a value fail the
    // check instead of passing as zero.
    EXPECT_EQ(a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM ") + ConsegnaFile::kTabella)
                  .valore.value_or(-1)
                  .toInt(),
              0);
    // The outcome hands back the progressive found in the table, which lets the caller continue
    // without reading the record again.
    EXPECT_EQ(e.progressivo, QStringLiteral("16-11-0042"));

    // The same selection with just the progressive renewed is enough for the next run, which
    // stores 0043.
    SelezioneRifatturazione ripetuta = s;
    ripetuta.progressivoSalvato = e.progressivo;
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(ripetuta).fine, FineRifatturazione::Completata)
        << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(progressivo(), QStringLiteral("16-11-0043"));
    EXPECT_EQ(record(), QStringLiteral("129"));
}

// A run killed at a point of its delivery: the next one puts it right, tells it and stops;
// the progressive stored and the file under its name agree; then a run sends again.
struct UccisioneRifatturazione {
    // Becomes the suffix of the test name, see the generator at the end.
    const char* nome;
    const char* punto;
    bool inviata; // the send committed
};

// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const UccisioneRifatturazione& caso, std::ostream* os) {
    *os << caso.nome;
}

class UccisioneConsegnaRifatturazione
    : public ConsegnaRifatturazione,
      public ::testing::WithParamInterface<UccisioneRifatturazione> {};

TEST_P(UccisioneConsegnaRifatturazione, ProgressivoEFileConcordanoDopoIlRecupero) {
    SALTA_SU_SQLSERVER_DI_PROVA("a second workstation's process: the locks here are SQLite's");
    const UccisioneRifatturazione& caso = GetParam();
    // Runs the export in a separate process that dies at the given point, on the same database and
    // destination folder, so that what it leaves behind is real.
    esportazioneUccisa(worker(), a.database.server(), QStringLiteral("rifatturazione"),
                       a.nomeComune, destinazione.path(), QString::fromLatin1(caso.punto));

    // This run just repairs what the killed one left and then stops, so it sends nothing of its
    // own even though the folder is free.
    EXPECT_EQ(esegui().fine, FineRifatturazione::NonPreparata);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("è stata interrotta")))
        << a.dialoghi.testi()[0].toStdString();
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
    // The commit decides the outcome: before it the old progressive stays and no file appears;
    // after it the new progressive stands and the file is there under its name.
    EXPECT_EQ(progressivo(),
              caso.inviata ? QStringLiteral("16-11-0042") : QStringLiteral("16-10-0041"));
    EXPECT_EQ(record(), caso.inviata ? QStringLiteral("129") : QStringLiteral("<mancante>"));

    a.dialoghi.svuota();
    a.dialoghi.rispondi(true); // the recovered file replaced
    EXPECT_EQ(esegui().fine, FineRifatturazione::Completata)
        << a.dialoghi.testi().join(u'|').toStdString();
    // The counter goes on from the recovered state, with no number skipped or used twice: 0043
    // after a committed send, 0042 otherwise.
    EXPECT_EQ(progressivo(),
              caso.inviata ? QStringLiteral("16-11-0043") : QStringLiteral("16-11-0042"));
    EXPECT_EQ(record(), QStringLiteral("129"));
    EXPECT_EQ(fileProvvisori(destinazione.path()), QStringList());
}

// The kill at "commit:1" counts as not sent, the two later points as sent. For "dopocommit:1" the
// recovery must still end with the file under its final name.
INSTANTIATE_TEST_SUITE_P(
    Punti, UccisioneConsegnaRifatturazione,
    ::testing::Values(UccisioneRifatturazione{"AlCommit", "commit:1", false},
                      UccisioneRifatturazione{"DopoIlCommit", "dopocommit:1", true},
                      UccisioneRifatturazione{"DopoLaRinomina", "rinomina:1", true}),
    [](const ::testing::TestParamInfo<UccisioneRifatturazione>& info) {
        // GoogleTest accepts just letters, digits and underscores here, and the names must differ
        // from one another.
        return std::string(info.param.nome);
    });

} // namespace
} // namespace Rifatturazione
