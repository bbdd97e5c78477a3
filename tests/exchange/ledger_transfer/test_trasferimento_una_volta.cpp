#include "AmbienteTrasferimento.h"
#include "exchange/DiscoCheSiRiempie.h"
#include "exchange/SecondaEsportazione.h"

#include "exchange/ledger_transfer/RecordTrasferimento.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>

namespace {

class TrasferimentoUnaVolta : public AmbienteTrasferimento {
protected:
    // Entries 1 to n, one a day from 01/03/2026, number and protocol 100 + k: a sale with its
    // VAT row, its customer's row and two more account rows.
    void registrazioni(int n) {
        collegaTutto();
        for (int k = 1; k <= n; ++k) {
            const QByteArray giorno =
                QDate(2026, 3, 1).addDays(k - 1).toString(Qt::ISODate).toLatin1();
            testata(k, giorno.constData(), 100 + k, QStringLiteral("V"), QVariant(), QVariant());
            rigaIva(k, 1, "V", 100, 22);
            rigaConto(k, 1, "0148001", "D", 122, QStringLiteral("C"), QStringLiteral("000101"));
            rigaConto(k, 2, "0510001", "A", 100);
            rigaConto(k, 3, "0290001", "A", 22);
        }
    }
    static QString giorno(int k) {
        return QDate(2026, 3, 1).addDays(k - 1).toString(QStringLiteral("yyyyMMdd"));
    }

    void lavoro(const QString& l) {
        stato.lavoro = l;
        stato.caselle = ParametriTrasferimento::decodifica(parametriPredefiniti(
            l == kLavoroPrimaNota ? kRecordPrimaNota : kRecordTrasferimentoCoge));
        stato.caselle[ParametriTrasferimento::kCartella] = uscita.path() + QStringLiteral("/");
    }
    // The names of the run's files (boxes 5 to 8 that are not empty).
    QStringList nomi() const {
        QStringList n;
        for (int c = ParametriTrasferimento::kFileMovimenti;
             c <= ParametriTrasferimento::kFileFornitori; ++c)
            if (!stato.caselle[c].trimmed().isEmpty() &&
                (c == ParametriTrasferimento::kFileMovimenti || stato.lavoro != kLavoroPrimaNota))
                n << stato.caselle[c].trimmed();
        return n;
    }
    qint16 eseguiSu(std::shared_ptr<DiscoRecord> disco, const QString& cartella) {
        stato.caselle[ParametriTrasferimento::kCartella] = cartella + QStringLiteral("/");
        FileRecordExport file(fileTrasferimentoCoge(), std::move(disco));
        EXPECT_EQ(file.verificaEsistenzaFilesExport(
                      stato.caselle[ParametriTrasferimento::kCartella],
                      [&](int n) { return stato.caselle[n]; }, a.dialoghi, QStringLiteral("T")),
                  0);
        ScansionePrimaNota scansione(contesto(), file, stato);
        return scansione.Esamina_CG_PRINOTAT();
    }
    static QMap<QString, QByteArray> leggi(const QString& cartella, const QStringList& nomi) {
        QMap<QString, QByteArray> file;
        for (const QString& nome : nomi) {
            QFile f(QDir(cartella).filePath(nome));
            file[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return file;
    }
    // The files that a trial run writes for the entries from day dal to day al.
    QMap<QString, QByteArray> attesi(int dal, int al) {
        const StatoTrasferimento prima = stato;
        QTemporaryDir cartella;
        stato.Elab_Prova = true;
        stato.Data_Dal = giorno(dal);
        stato.Data_Al = giorno(al);
        EXPECT_EQ(eseguiSu(nullptr, cartella.path()), 0);
        const QMap<QString, QByteArray> file = leggi(cartella.path(), nomi());
        stato = prima;
        return file;
    }
    QList<int> marcate() {
        QList<int> prg;
        const auto righe = a.azienda.righe(QStringLiteral(
            "SELECT prg_prinota FROM CG_PRINOTAT WHERE flg_trasf_coge = 1 ORDER BY prg_prinota"));
        for (const QSqlRecord& r : righe.valore)
            prg << r.value(0).toInt();
        return prg;
    }
};

// A write that fails, or a mark that is refused, in the fourth of eight entries.
TEST_F(TrasferimentoUnaVolta, GuastoAllaQuartaLasciaScritteEMarcateLePrimeTre) {
    const struct {
        const char* lavoro;
        const char* pieno; // the file that fills in the fourth entry; null: its mark refused
    } casi[] = {
        {"00", "MOVIM"},
        {"00", "IVAMOV"},
        {"01", "MOVCLI.TXT"},
        {"00", nullptr},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.lavoro) + " " + (caso.pieno ? caso.pieno : "mark"));
        azienda(QStringLiteral("DELETE FROM CG_PRINOTAT"));
        azienda(QStringLiteral("DELETE FROM CG_PRINOTAR_IVA"));
        azienda(QStringLiteral("DELETE FROM CG_PRINOTAR_CONT"));
        azienda(QStringLiteral("DELETE FROM XX_TAB_EXPORT"));
        registrazioni(8);
        lavoro(QString::fromLatin1(caso.lavoro));
        const auto primeTre = attesi(1, 3);
        const auto dallaQuarta = attesi(4, 8);
        std::shared_ptr<DiscoRecord> disco;
        if (caso.pieno) {
            // The limit falls inside what the fourth entry writes into that file.
            const QString nome = QString::fromLatin1(caso.pieno);
            const qint64 prima = primeTre[nome].size();
            const qint64 conLaQuarta = attesi(1, 4)[nome].size();
            ASSERT_GT(conLaQuarta, prima);
            disco = std::make_shared<DiscoCheSiRiempie>(nome, (prima + conLaQuarta) / 2);
        } else {
            azienda(QStringLiteral("CREATE TRIGGER rifiuta_quarta BEFORE UPDATE OF flg_trasf_coge "
                                   "ON CG_PRINOTAT WHEN NEW.prg_prinota = 4 BEGIN SELECT "
                                   "RAISE(ABORT, 'contrassegno rifiutato'); END"));
        }
        a.dialoghi.svuota();
        EXPECT_EQ(eseguiSu(disco, uscita.path()), 1);
        EXPECT_TRUE(stato.interrotta);
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
        const auto& voce = a.dialoghi.voci()[0];
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(voce.testo.contains(QStringLiteral("la registrazione n. 104 del 04/03/2026")))
            << voce.testo.toStdString();
        if (caso.pieno)
            EXPECT_TRUE(voce.testo.contains(QDir(uscita.path()).filePath(caso.pieno)))
                << voce.testo.toStdString();
        else
            EXPECT_TRUE(voce.testo.contains(QStringLiteral("contrassegno rifiutato")))
                << voce.testo.toStdString();
        // Written and marked agree: the first three whole, nothing of the fourth.
        EXPECT_EQ(leggi(uscita.path(), nomi()), primeTre);
        EXPECT_EQ(marcate(), (QList<int>{1, 2, 3}));
        EXPECT_EQ(stato.trasferite, 3);
        EXPECT_EQ(stato.caselle[ParametriTrasferimento::kUltimoNumero], QStringLiteral("103"));

        // After the fault the next run sends the rest, once.
        if (!caso.pieno)
            azienda(QStringLiteral("DROP TRIGGER rifiuta_quarta"));
        a.dialoghi.svuota();
        EXPECT_EQ(eseguiSu(nullptr, uscita.path()), 0);
        EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();
        EXPECT_EQ(leggi(uscita.path(), nomi()), dallaQuarta);
        EXPECT_EQ(marcate(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

// The fourth entry's own row refuses its mark (a value its tables refuse): it is told, left out
// unmarked and out of the files, and the run goes on with the others.
TEST_F(TrasferimentoUnaVolta,
       UnaRegistrazioneCheRifiutaIlContrassegnoELasciataFuoriELaCorsaProsegue) {
    registrazioni(8);
    lavoro(kLavoroTrasferimentoCoge);
    QMap<QString, QByteArray> senzaLaQuarta = attesi(1, 3);
    const QMap<QString, QByteArray> dopo = attesi(5, 8);
    azienda(QStringLiteral("CREATE TABLE rifiuti_prova (motivo varchar(10) NOT NULL)"));
    azienda(QStringLiteral("CREATE TRIGGER rifiuta_quarta BEFORE UPDATE OF flg_trasf_coge ON "
                           "CG_PRINOTAT WHEN NEW.prg_prinota = 4 BEGIN INSERT INTO rifiuti_prova "
                           "(motivo) VALUES (NULL); END"));
    a.dialoghi.svuota();
    EXPECT_EQ(eseguiSu(nullptr, uscita.path()), 0);
    EXPECT_FALSE(stato.interrotta);
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(u'|').toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains(
        QStringLiteral("la registrazione n. 104 del 04/03/2026")));
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.endsWith(QStringLiteral("l'elaborazione prosegue.")));
    EXPECT_EQ(marcate(), (QList<int>{1, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(stato.trasferite, 7);
    // The movements of the others, in their order, and nothing of the fourth.
    const QMap<QString, QByteArray> scritti = leggi(uscita.path(), nomi());
    EXPECT_EQ(scritti.value("MOVIM").size(),
              senzaLaQuarta.value("MOVIM").size() + dopo.value("MOVIM").size());
    QSet<QByteArray> protocolli;
    const QByteArray movim = scritti.value("MOVIM");
    for (qsizetype i = 0; i + kLunghezzaRecordMovim <= movim.size(); i += kLunghezzaRecordMovim)
        protocolli.insert(movim.mid(i + 117, 7).trimmed());
    EXPECT_EQ(protocolli.size(), 7);
    EXPECT_FALSE(protocolli.contains("104"));
    EXPECT_TRUE(scritti.value("MOVIM").startsWith(senzaLaQuarta.value("MOVIM")));
}

// Every entry asks about an account without link, and the mark of the fourth is refused after
// all the questions were answered: each question is asked once, the refusal told once, and
// the first three are written and marked as a run of those three alone writes them.
TEST_F(TrasferimentoUnaVolta, DomandeUnaVoltaAncheQuandoIlBloccoRiparteDaSolo) {
    registrazioni(6);
    lavoro(kLavoroTrasferimentoCoge);
    azienda(QStringLiteral("DELETE FROM XX_TAB_EXPORT WHERE Tipo_Tab = 'P' AND Cod_Tab_Q = "
                           "'0290001'"));
    for (int i = 0; i < 3; ++i)
        a.dialoghi.rispondi(true);
    QTemporaryDir soloTre;
    stato.Data_Dal = giorno(1);
    stato.Data_Al = giorno(3);
    ASSERT_EQ(eseguiSu(nullptr, soloTre.path()), 0);
    const auto primeTre = leggi(soloTre.path(), nomi());
    azienda(QStringLiteral("UPDATE CG_PRINOTAT SET flg_trasf_coge = 0"));
    azienda(QStringLiteral("CREATE TRIGGER rifiuta_quarta BEFORE UPDATE OF flg_trasf_coge ON "
                           "CG_PRINOTAT WHEN NEW.prg_prinota = 4 BEGIN SELECT RAISE(ABORT, "
                           "'contrassegno rifiutato'); END"));
    a.dialoghi.svuota();
    for (int i = 0; i < 6; ++i)
        a.dialoghi.rispondi(true);
    stato.Data_Al = giorno(6);
    EXPECT_EQ(eseguiSu(nullptr, uscita.path()), 1);
    EXPECT_TRUE(stato.interrotta);
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    const auto& voci = a.dialoghi.voci();
    ASSERT_EQ(voci.size(), 7) << a.dialoghi.testi().join(u'|').toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(voci[i].domanda && voci[i].testo.contains(QStringLiteral("<0290001>")))
            << voci[i].testo.toStdString();
    EXPECT_EQ(voci[6].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(voci[6].testo.contains(QStringLiteral("la registrazione n. 104 del 04/03/2026")))
        << voci[6].testo.toStdString();
    EXPECT_EQ(leggi(uscita.path(), nomi()), primeTre);
    EXPECT_EQ(marcate(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(stato.trasferite, 3);
}

// Another workstation marks the second entry while this run is on the first (at its question):
// the run leaves the second out and counts it.
TEST_F(TrasferimentoUnaVolta, UnaRegistrazionePresaNelFrattempoESaltataEContata) {
    registrazioni(3);
    azienda(QStringLiteral("DELETE FROM XX_TAB_EXPORT WHERE Tipo_Tab = 'P' AND Cod_Tab_Q = "
                           "'0290001'"));
    Db altra = a.database.apri(AmbienteTools::kAzienda);
    a.dialoghi.allaVoce([&] {
        a.esegui(altra, QStringLiteral("UPDATE CG_PRINOTAT SET flg_trasf_coge = 1 WHERE "
                                       "prg_prinota = 2"));
    });
    for (int i = 0; i < 3; ++i)
        a.dialoghi.rispondi(true);
    EXPECT_EQ(eseguiSu(nullptr, uscita.path()), 0);
    EXPECT_EQ(stato.trasferite, 2);
    EXPECT_EQ(stato.giaTrasferite, 1);
    EXPECT_FALSE(stato.interrotta);
    QList<QByteArray> protocolli;
    for (const QByteArray& r : records("MOVIM", kLunghezzaRecordMovim))
        protocolli << r.mid(117, 7);
    EXPECT_EQ(protocolli, (QList<QByteArray>{"0000101", "0000101", "0000101", "0000103", "0000103",
                                             "0000103"}));
    // The entries taken are numbered as if the second had never been there.
    EXPECT_EQ(records("MOVIM", kLunghezzaRecordMovim).value(3).mid(85, 7), "0000002");
    EXPECT_EQ(records("IVAMOV", kLunghezzaRecordIvamov).size(), 2);
    EXPECT_EQ(marcate(), (QList<int>{1, 2, 3}));
}

TEST_F(TrasferimentoUnaVolta, DuePostazioniInsiemeOgniRegistrazioneInUnSoloFile) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    constexpr int kQuante = 150;
    registrazioni(kQuante);
    QTemporaryDir altra;
    QProcess seconda;
    avviaSecondaEsportazione(
        seconda, QCoreApplication::applicationDirPath() + QStringLiteral("/../esportazione_worker"),
        a.database.server(), QStringLiteral("coge"), a.nomeComune, altra.path());
    EXPECT_EQ(eseguiSu(nullptr, uscita.path()), 0);
    attendiSecondaEsportazione(seconda);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();

    // Each entry's three movements in one file only, by their protocol number.
    QMap<QByteArray, QList<int>> movimenti; // protocol: records in this file, in the other
    int postazione = 0;
    for (const QString& cartella : {uscita.path(), altra.path()}) {
        const QByteArray file = leggi(cartella, {QStringLiteral("MOVIM")}).value("MOVIM");
        EXPECT_EQ(file.size() % kLunghezzaRecordMovim, 0);
        for (qsizetype i = 0; i + kLunghezzaRecordMovim <= file.size();
             i += kLunghezzaRecordMovim) {
            QList<int>& n = movimenti[file.mid(i + 117, 7)];
            n.resize(2);
            ++n[postazione];
        }
        ++postazione;
    }
    EXPECT_EQ(movimenti.size(), kQuante);
    for (auto it = movimenti.cbegin(); it != movimenti.cend(); ++it)
        EXPECT_TRUE(it.value() == (QList<int>{3, 0}) || it.value() == (QList<int>{0, 3}))
            << it.key().toStdString();
    const qsizetype iva = leggi(uscita.path(), {QStringLiteral("IVAMOV")}).value("IVAMOV").size() +
                          leggi(altra.path(), {QStringLiteral("IVAMOV")}).value("IVAMOV").size();
    EXPECT_EQ(iva, kQuante * kLunghezzaRecordIvamov);
    EXPECT_EQ(marcate().size(), kQuante);
}

} // namespace
