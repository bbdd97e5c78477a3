/*
 * Checks that every entry is sent once, and that files and marks agree, when a run breaks off,
 * when another connection takes an entry and when two processes collect together. The expected
 * bytes come from trial runs into scratch folders, which leave the entries unmarked and so
 * available to the real run. Entry n carries number 100 + n and, in the short sets, day n of
 * March, so a range of days picks a range of entries. A fault is brought about by a disk that
 * fills up or by a trigger that refuses a mark.
 */
#include "AmbienteRaccolta.h"
#include "exchange/DiscoCheSiRiempie.h"
#include "exchange/SecondaEsportazione.h"

#include <QCoreApplication>
#include <QMap>

namespace {

class RaccoltaUnaVolta : public AmbienteRaccolta {
protected:
    // A file that is missing and one that is empty both give an empty array, so a comparison
    // cannot tell them apart.
    static QMap<QString, QByteArray> leggi(const QString& cartella, const QStringList& nomi) {
        QMap<QString, QByteArray> file;
        for (const QString& nome : nomi) {
            QFile f(QDir(cartella).filePath(nome));
            file[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return file;
    }
    // The files of a trial run over the entries from day dal to day al.
    QMap<QString, QByteArray> attesi(int dal, int al, const QStringList& nomi) {
        // The folder is deleted on return, so the contents are read into memory first.
        QTemporaryDir cartella(QStringLiteral("/tmp/qv-XXXXXX"));
        eseguiSu(nullptr, cartella.path(), dal, al, true);
        return leggi(cartella.path(), nomi);
    }
    // Sorted by the query, so the result can be compared with a literal list.
    QList<int> marcateLe() {
        QList<int> prg;
        for (const QSqlRecord& r :
             a.azienda
                 .righe(QStringLiteral("SELECT prg_prinota FROM CG_PRINOTAT WHERE flg_trasf_coge "
                                       "= 1 ORDER BY prg_prinota"))
                 .valore)
            prg << r.value(0).toInt();
        return prg;
    }
};

const QStringList kClientiEMovimenti{QStringLiteral("ANAGRA"), QStringLiteral("MOVIME")};
const QStringList kTuttiIFile{QStringLiteral("ANAGRA"), QStringLiteral("MOVIME"),
                              QStringLiteral("PAGAME"), QStringLiteral("CAUCON")};

// A write that fails, or a mark that is refused, in the fourth of eight entries.
TEST_F(RaccoltaUnaVolta, GuastoAllaQuartaLasciaScritteEMarcateLePrimeTre) {
    fatture(8);
    const auto primeTre = attesi(1, 3, kClientiEMovimenti);
    const auto conLaQuarta = attesi(1, 4, kClientiEMovimenti);
    // The run after the fault is compared on all four files, the interrupted one only on the two
    // that hold the entries' records.
    const auto dallaQuarta = attesi(4, 8, kTuttiIFile);
    // The null pointer stands for the round with the refused mark. It needs the cast because the
    // braced list must deduce a single element type.
    for (const char* pieno : {"MOVIME", "ANAGRA", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(pieno ? pieno : "mark");
        // The round before ends with all eight entries marked; without this reset the next one
        // would find nothing to collect.
        a.esegui("UPDATE CG_PRINOTAT SET flg_trasf_coge = 0");
        std::shared_ptr<DiscoRecord> disco;
        if (pieno) {
            // The limit falls inside what the fourth entry writes into that file.
            const QString nome = QString::fromLatin1(pieno);
            const qint64 prima = primeTre[nome].size();
            // If the fourth entry added nothing to this file, the limit would not fall inside its
            // records and the round would prove nothing.
            ASSERT_GT(conLaQuarta[nome].size(), prima);
            // In MOVIME three entries take 3 x 2 x 124 = 744 bytes and the fourth 248 more, so the
            // limit is 744 + 186 = 930: the fourth entry's first record fits and its second is
            // cut.
            disco = std::make_shared<DiscoCheSiRiempie>(
                nome, prima + (conLaQuarta[nome].size() - prima) * 3 / 4);
        } else {
            // RAISE(ABORT) undoes the refused update and leaves the transaction open, so clearing
            // away the fourth entry's records is up to the run.
            a.esegui("CREATE TRIGGER rifiuta_quarta BEFORE UPDATE OF flg_trasf_coge ON "
                     "CG_PRINOTAT WHEN NEW.prg_prinota = 4 BEGIN SELECT RAISE(ABORT, "
                     "'contrassegno rifiutato'); END");
        }
        a.dialoghi.svuota();
        const StatoRaccolta s = eseguiSu(disco, destinazione.path(), 1, 8);
        EXPECT_TRUE(s.interrotta);
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
        const QString testo = a.dialoghi.voci()[0].testo;
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(testo.contains(QStringLiteral("la registrazione n. 104 del 04/03/2026")))
            << testo.toStdString();
        // The message must name the cause: the path of the file that could not be written, or the
        // trigger's own text.
        EXPECT_TRUE(testo.contains(pieno ? QDir(destinazione.path()).filePath(pieno)
                                         : QStringLiteral("contrassegno rifiutato")))
            << testo.toStdString();
        // Written and marked agree: the first three whole, nothing of the fourth.
        EXPECT_EQ(leggi(destinazione.path(), kClientiEMovimenti), primeTre);
        EXPECT_EQ(marcateLe(), (QList<int>{1, 2, 3}));
        EXPECT_EQ(s.scrittureTrattate, 3);
        EXPECT_EQ(s.numeroUltima, QStringLiteral("103"));

        // After the fault the next run sends the rest, once.
        if (!pieno)
            a.esegui("DROP TRIGGER rifiuta_quarta");
        a.dialoghi.svuota();
        const StatoRaccolta dopo = eseguiSu(nullptr, destinazione.path(), 1, 8);
        EXPECT_FALSE(dopo.interrotta);
        EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();
        // Entries 4 to 8 only: the new run replaces the files in the folder, so the first three
        // entries are no longer in them.
        EXPECT_EQ(leggi(destinazione.path(), kTuttiIFile), dallaQuarta);
        EXPECT_EQ(marcateLe(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

// The second entry links a journal row that is not there, and the mark of the fourth is
// refused: the second entry's message is told once, though the block ran again entry by
// entry, and the refusal once after it.
TEST_F(RaccoltaUnaVolta, MessaggioDiUnaRegistrazioneUnaVoltaAncheQuandoIlBloccoRiparteDaSolo) {
    fatture(6);
    collega(99, 2, 9);
    // Taken after the broken link is added, so the expected files include its effect; the messages
    // of this trial are dropped before the real run.
    const auto primeTre = attesi(1, 3, kClientiEMovimenti);
    a.esegui("CREATE TRIGGER rifiuta_quarta BEFORE UPDATE OF flg_trasf_coge ON CG_PRINOTAT "
             "WHEN NEW.prg_prinota = 4 BEGIN SELECT RAISE(ABORT, 'contrassegno rifiutato'); END");
    a.dialoghi.svuota();
    const StatoRaccolta s = eseguiSu(nullptr, destinazione.path(), 1, 6);
    EXPECT_TRUE(s.interrotta);
    const auto& voci = a.dialoghi.voci();
    ASSERT_EQ(voci.size(), 2) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(voci[0].testo, QStringLiteral("Attenzione, la registrazione di Prima Nota N. <2> "
                                            "non ha il codice cliente"));
    EXPECT_TRUE(voci[1].testo.contains(QStringLiteral("la registrazione n. 104 del 04/03/2026")))
        << voci[1].testo.toStdString();
    EXPECT_EQ(leggi(destinazione.path(), kClientiEMovimenti), primeTre);
    EXPECT_EQ(marcateLe(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(s.scrittureTrattate, 3);
}

// Another workstation marks the second entry while this run is on the first: the run leaves
// the second out and counts it.
TEST_F(RaccoltaUnaVolta, UnaRegistrazionePresaNelFrattempoESaltataEContata) {
    fatture(3);
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    StatoRaccolta s;
    s.parametri = parametriProva();
    s.dataDal = giorno(1);
    s.dataAl = giorno(3);
    // Called from inside the scan and writing through the second connection. A repeated call sets
    // the same mark again, so the number of calls does not matter.
    s.pannello = [&](const QString&) {
        a.esegui(altra, "UPDATE CG_PRINOTAT SET flg_trasf_coge = 1 WHERE prg_prinota = 2");
    };
    // The scan is called directly here, so the files have to be named and checked before it.
    FileRecordExport file = fileRaccolta();
    ASSERT_EQ(file.verificaEsistenzaFilesExport(
                  s.parametri.cartella,
                  [&s](int n) {
                      // Numbers 5 to 8 map to the four file names at indexes 0 to 3; any other
                      // number gets an empty name.
                      return n >= 5 && n <= 8 ? s.parametri.nomiFile[static_cast<size_t>(n - 5)]
                                              : QString();
                  },
                  a.dialoghi, "T"),
              0);
    Esamina_CG_PRINOTAT(s, host(), file);
    EXPECT_EQ(s.scrittureTrattate, 2);
    EXPECT_EQ(s.giaTrasferite, 1);
    EXPECT_EQ(s.numeroUltima, QStringLiteral("103"));
    QStringList documenti;
    for (const QString& r : record("MOVIME", 124))
        documenti << r.section(u'|', 3, 3);
    EXPECT_EQ(documenti, (QStringList{"00000001", "00000001", "00000003", "00000003"}));
    QStringList clienti;
    for (const QString& r : record("ANAGRA", 200))
        clienti << r.left(6);
    EXPECT_EQ(clienti, (QStringList{"K00001", "K00003"}));
    // All three are marked, the second by the other connection: a mark alone does not say which
    // run's files hold the entry.
    EXPECT_EQ(marcateLe(), (QList<int>{1, 2, 3}));
}

TEST_F(RaccoltaUnaVolta, DuePostazioniInsiemeOgniRegistrazioneInUnSoloFile) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    constexpr int kQuante = 120;
    fatture(kQuante);
    // With a folder each, neither run is turned away because the folder is taken, and the two
    // compete for the entries themselves.
    QTemporaryDir altra(QStringLiteral("/tmp/qv-XXXXXX"));
    QProcess seconda;
    avviaSecondaEsportazione(
        seconda, QCoreApplication::applicationDirPath() + QStringLiteral("/../esportazione_worker"),
        a.database.server(), QStringLiteral("raccolta"), a.nomeComune, altra.path());
    const StatoRaccolta s = eseguiSu(nullptr, destinazione.path(), 1, kQuante);
    // The other process must have ended before its folder and the marks are read.
    attendiSecondaEsportazione(seconda);
    EXPECT_FALSE(s.interrotta);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();

    // Each invoice's two due dates in one file only, by the open item (its document).
    QMap<QString, QList<int>> scadenze; // document: records in this file, in the other
    int postazione = 0;
    for (const QString& cartella : {destinazione.path(), altra.path()}) {
        for (const QString& r : recordDelFile(QDir(cartella).filePath("MOVIME"), 124)) {
            QList<int>& n = scadenze[r.section(u'|', 3, 3)];
            // Adds zeros on the first record of a document and changes nothing afterwards.
            n.resize(2);
            ++n[postazione];
        }
        ++postazione;
    }
    EXPECT_EQ(scadenze.size(), kQuante);
    // How the entries divide between the two runs is left open. {1, 1} would be an invoice split
    // between the files, {2, 2} one sent twice.
    for (auto it = scadenze.cbegin(); it != scadenze.cend(); ++it)
        EXPECT_TRUE(it.value() == (QList<int>{2, 0}) || it.value() == (QList<int>{0, 2}))
            << it.key().toStdString();
    EXPECT_EQ(marcateLe().size(), kQuante);
}

} // namespace
