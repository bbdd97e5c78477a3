#include "AmbienteFinestreVino.h"

#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriRegistroCantina.h"
#include "support/ControlliDiProva.h"
#include "wine/register/FrmRegcom.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

constexpr int kParti = 40;    // suppliers 000201 to 000240
constexpr int kComuni = 30;   // the first 30 sell in March of both years
constexpr int kSolo2023 = 35; // 31 to 35 in 2023 only, 36 to 40 in 2024 only
constexpr int kArticoli = 20; // wine articles VINO01 to VINO20

QString codiceParte(int k) {
    return QStringLiteral("%1").arg(200 + k, 6, 10, QLatin1Char('0'));
}
QString codiceArticolo(int k) {
    return QStringLiteral("VINO%1").arg(k, 2, 10, QLatin1Char('0'));
}

// A company whose suppliers sell wine into depot 001 in March 2023 and March 2024, most of them
// in both years, with the wine telematic export configured; the common archives apart.
class MipaafUnaVolta : public AmbienteFinestreVino {
protected:
    MipaafUnaVolta() : AmbienteFinestreVino(true) {}

    std::unique_ptr<FrmRegcom> finestra;
    QString uscitaExport;

    void SetUp() override {
        AmbienteFinestreVino::SetUp();
        uscitaExport = cartella.filePath(QStringLiteral("export"));
        for (const char* nome : {"Par_RCom", "PvMIPAAF"})
            finestre.modali.insert(QString::fromLatin1(nome),
                                   [](const Apertura&) { return QVariant(); });
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce) VALUES "
                 "('001', 'Cantina', 0, 0)");
        stato.parametri.Azienda_Sel = QStringLiteral("AZ1");
        for (const int anno : {2023, 2024, QDate::currentDate().year()})
            a.esegui(a.archivi(),
                     "INSERT OR REPLACE INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                     "cod_attivita_cont, ind_stato_eserc_mg) VALUES ('AZ1', ?, '01', 'A')",
                     {anno});
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES (?, 'CANTINA DEMO "
                 "SRL')",
                 {AmbienteTools::kAzienda});
        a.esegui(a.archivi(), "INSERT INTO CA_LOCALITA (cod_localita, des_localita, "
                              "sig_istat_loc, flg_provincia, cod_localita_prov) VALUES ('MONT', "
                              "'Montalcino', '037', 0, 'SIENA'), ('SIENA', 'Siena', '032052', 1, "
                              "NULL)");
        for (int k = 1; k <= kParti; ++k) {
            a.esegui(a.archivi(),
                     "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, "
                     "des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, "
                     "cod_localita_res, flg_pers_fis, val_campo_libero9) VALUES (?, ?, "
                     "'01234567891', 'Via Roma 1', '53024', 'Montalcino', 'SI', 'MONT', 0, 0)",
                     {codiceParte(k), QStringLiteral("Cantina %1").arg(k)});
            a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES (?, 'F')",
                     {codiceParte(k)});
        }
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, "
                              "ind_controparte, ind_funz_caumag) VALUES ('CAR', '+', '0', '1')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                 "des_campo_libero2) VALUES ('CAR', 'Carico sfuso', 'CAR', 'CASD')");
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Segno_Opz) VALUES "
                 "('001', 'CASD', 'Carico sfuso', '+')");
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Annata, Cat_Vin_02, Zon_Vin_04, "
                 "Classif_05, Colore_06, Varieta_09, Alco_Tot) VALUES ('ROSSO1', 'Rosso', "
                 "'2023', '01', 'AB', '1', '2', 'SANGIOVESE', 12.5)");
        for (int k = 1; k <= kArticoli; ++k) {
            a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
                     "des_campo_libero3, des_campo_libero4, flg_trasf) VALUES (?, ?, 'VIN', "
                     "'SFU', 'ROSSO1', '1', 0)",
                     {codiceArticolo(k), QStringLiteral("Vino rosso %1").arg(k)});
            a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                     "mlt_unimis_div) VALUES (?, 'LT', 1, 1, 1)",
                     {codiceArticolo(k)});
        }
        a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Tip_Rec, Qta_Rec, Con_Rec) "
                 "VALUES ('V1', 'Botte rovere', 'A', 250, '00')");
        for (int k = 1; k <= kParti; ++k) {
            QList<int> anni;
            if (k <= kSolo2023)
                anni << 2023;
            if (k <= kComuni || k > kSolo2023)
                anni << 2024;
            for (const int anno : anni)
                acquisto(anno * 100 + k, QDate(anno, 3, 1 + k % 28), codiceParte(k),
                         codiceArticolo(1 + k % kArticoli));
        }

        ContestoSuite s{a.azienda, a.dialoghi};
        ParametriRegistroCantina p;
        p.layout = ParametriRegistroCantina::layoutPredefiniti();
        p.impostaOpzione(ParametriRegistroCantina::kSalvato, true);
        ASSERT_TRUE(salvaParametriRegistroCantina(s.azienda, false, p).ok());
        auto e = apriParametriExportVino(s);
        ASSERT_TRUE(e.trovato());
        e.valore.telematici.cuaa = QStringLiteral("01234567890");
        e.valore.telematici.clienteConsumatoriFinali = QStringLiteral("000999");
        e.valore.telematici.separatore = QStringLiteral(";");
        e.valore.telematici.cartella = uscitaExport;
        e.valore.telematici.depositi[0] = QStringLiteral("001");
        e.valore.telematici.stabilimenti[0] = QStringLiteral("IT001");
        e.valore.articoli.gruppiMerce = {"VIN", "SFU", "CON", "BOT", "DER"};
        ASSERT_FALSE(salvaParametriExportVino(s, e.valore).has_value());
    }

    void acquisto(int prg, const QDate& giorno, const QString& fornitore, const QString& articolo) {
        const QString data = giorno.toString(Qt::ISODate);
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, ora_movimento, Dat_Doc, "
                 "cod_dep_mov, cod_tipodoc, Cod_Caumag, cod_clifor_c, ind_clifor_c, Des_Num_Doc, "
                 "num_esercizio) VALUES (?, ?, '10:00', ?, '001', 'CAR', 'CAR', ?, 'F', ?, ?)",
                 {prg, data, data, fornitore, QString::number(prg), giorno.year()});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, Cod_Caumag, cod_dep_mov, des_campo_libero4, "
                 "Cod_Um_Doc, num_esercizio, dat_movimento, Dat_Doc) VALUES (?, 1, 1, 'A', ?, "
                 "100, 'CAR', '001', 'V1', 'LT', ?, ?, ?)",
                 {prg, articolo, giorno.year(), data, data});
    }

    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    void scrivi(const QString& nome, const QString& t) {
        auto* f = c<QLineEdit>(nome);
        f->setFocus();
        f->setText(t);
        c<QWidget>(QStringLiteral("CmdOK"))->setFocus();
    }
    // The final print of March 2024 with the telematic files, to a file, ready for "&Ok".
    void prepara() {
        finestra = std::make_unique<FrmRegcom>(contesto());
        mostraFinestraDiProva(finestra.get());
        c<QRadioButton>("Tstampa_1")->setChecked(true);
        c<QRadioButton>("dstampa_2")->setChecked(true);
        scrivi("TData", "01/03/2024");
        scrivi("TDataF", "31/03/2024");
        c<QCheckBox>("Genera_Files")->click();
        c<QCheckBox>("Genera_Files_Vari")->click();
        a.dialoghi.scegliFile(cartella.filePath(QStringLiteral("registro.txt")));
    }

    // The codes of a file's records, its first field.
    static QStringList codici(const QString& percorso) {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList c;
        for (const QByteArray& riga : f.readAll().split('\n'))
            if (!riga.isEmpty())
                c << QString::fromLatin1(riga.left(riga.indexOf(';')));
        return c;
    }
    // How many records each code has in the file nome of this workstation and in the one of
    // the other's folder altra.
    QMap<QString, QList<int>> perPostazione(const QString& nome, const QString& altra) const {
        QMap<QString, QList<int>> n;
        int postazione = 0;
        for (const QString& cartellaFile : {uscitaExport, altra}) {
            for (const QString& codice : codici(QDir(cartellaFile).filePath(nome))) {
                QList<int>& quanti = n[codice];
                quanti.resize(2);
                ++quanti[postazione];
            }
            ++postazione;
        }
        return n;
    }
    qint64 conta(Db& db, const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.scalare(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant()).toLongLong();
    }

    // The other workstation's final print of March 2023 into the export folder of this one,
    // killing itself at punto (UccisioneDiProva); started and told to go.
    void avviaAltra(QProcess& seconda, const QTemporaryDir& altra, const QString& punto) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LUTEM_UCCIDI"), punto);
        seconda.setProcessEnvironment(ambiente);
        seconda.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/registro_cantina_worker"),
            {a.database.server(), AmbienteTools::kAzienda, QStringLiteral("0"),
             QStringLiteral("2023|") + a.nomeComune + u'|' + altra.path() + u'|' + uscitaExport});
        ASSERT_TRUE(seconda.waitForReadyRead(120000))
            << seconda.readAllStandardError().toStdString();
        seconda.readAllStandardOutput();
        seconda.write("via\n");
        ASSERT_TRUE(seconda.waitForBytesWritten(10000));
    }
    // The codes of the parties and articles marked sent, and how many movement rows are
    // marked printed on the register.
    QStringList partiSegnate() {
        return codiciDi(a.archivi(), QStringLiteral("SELECT cod_anagra FROM CA_ANAGRAFICHE WHERE "
                                                    "val_campo_libero9 = 1"));
    }
    QStringList articoliSegnati() {
        return codiciDi(a.azienda, QStringLiteral("SELECT Cod_Art FROM MG_ARTBASE WHERE flg_trasf "
                                                  "= '1'"));
    }
    qint64 righeStampate() {
        return conta(a.azienda, QStringLiteral("SELECT COUNT(*) FROM MG_MOVMAGR WHERE "
                                               "SUBSTR(des_campo_libero6, 1, 1) = '1'"));
    }
    QStringList codiciDi(Db& db, const QString& sql) {
        const auto r = db.righe(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        QStringList c;
        for (const QSqlRecord& riga : r.valore)
            c << riga.value(0).toString().trimmed();
        c.sort();
        return c;
    }
    QStringList codiciFile(const QString& nome) const {
        QStringList c = codici(QDir(uscitaExport).filePath(nome));
        c.sort();
        return c;
    }
    // The files of the export folder, the lock file aside.
    QStringList fileCartella() const {
        QStringList nomi = QDir(uscitaExport).entryList(QDir::Files);
        nomi.removeAll(QStringLiteral(".q_lutem_esportazione.lck"));
        nomi.sort();
        return nomi;
    }
};

const QStringList kFileMipaaf{QStringLiteral("ANACLIFO.CSV"), QStringLiteral("ARTICOLI.CSV"),
                              QStringLiteral("MGMOVMAG.CSV"), QStringLiteral("VASI_VINARI.CSV"),
                              QStringLiteral("VIGNE.CSV")};

// This workstation prints March 2024 while another prints March 2023, both final with the
// telematic files, most suppliers and every article named by both: each party and article goes
// into one file only, and every one is marked.
TEST_F(MipaafUnaVolta, DuePostazioniInsiemeOgniAnagraficaEArticoloInUnSoloFile) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    prepara();
    QTemporaryDir altra;
    QProcess seconda;
    seconda.start(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/registro_cantina_worker"),
                  {a.database.server(), AmbienteTools::kAzienda, QStringLiteral("0"),
                   QStringLiteral("2023|") + a.nomeComune + u'|' + altra.path()});
    ASSERT_TRUE(seconda.waitForReadyRead(120000)) << seconda.readAllStandardError().toStdString();
    seconda.readAllStandardOutput();
    seconda.write("via\n");
    ASSERT_TRUE(seconda.waitForBytesWritten(10000));
    c<QAbstractButton>(QStringLiteral("CmdOK"))->click();
    ASSERT_TRUE(seconda.waitForFinished(300000));
    EXPECT_EQ(seconda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(seconda.exitCode(), 0) << seconda.readAllStandardError().toStdString();
    const QString fineAltra = QString::fromUtf8(seconda.readAllStandardOutput()).trimmed();

    ASSERT_EQ(testi().size(), 1) << testi().join(u'|').toStdString();
    EXPECT_TRUE(testi()[0].startsWith(u"Elaborazione Terminata")) << testi()[0].toStdString();
    EXPECT_TRUE(fineAltra.startsWith(u"Elaborazione Terminata")) << fineAltra.toStdString();
    // Only the run that stored second can find entries taken by the other.
    EXPECT_FALSE(testi()[0].contains(u"altra postazione") &&
                 fineAltra.contains(u"altra postazione"));

    const QString cartellaAltra = QDir(altra.path()).filePath(QStringLiteral("export"));
    const auto parti = perPostazione(QStringLiteral("ANACLIFO.CSV"), cartellaAltra);
    EXPECT_EQ(parti.size(), kParti);
    for (int k = 1; k <= kParti; ++k) {
        const QList<int> n = parti.value(codiceParte(k));
        if (k <= kComuni)
            EXPECT_TRUE(n == (QList<int>{1, 0}) || n == (QList<int>{0, 1})) << k;
        else
            EXPECT_EQ(n, k <= kSolo2023 ? (QList<int>{0, 1}) : (QList<int>{1, 0})) << k;
    }
    const auto articoli = perPostazione(QStringLiteral("ARTICOLI.CSV"), cartellaAltra);
    EXPECT_EQ(articoli.size(), kArticoli);
    for (auto it = articoli.cbegin(); it != articoli.cend(); ++it)
        EXPECT_TRUE(it.value() == (QList<int>{1, 0}) || it.value() == (QList<int>{0, 1}))
            << it.key().toStdString();
    EXPECT_EQ(conta(a.archivi(), QStringLiteral("SELECT COUNT(*) FROM CA_ANAGRAFICHE WHERE "
                                                "val_campo_libero9 = 1")),
              kParti);
    EXPECT_EQ(conta(a.azienda, QStringLiteral("SELECT COUNT(*) FROM MG_ARTBASE WHERE flg_trasf "
                                              "= '1'")),
              kArticoli);
}

// While another workstation holds the export folder, this one's final print into it is told
// who holds it and writes and marks nothing; the other's run then ends with its own files.
TEST_F(MipaafUnaVolta, CartellaPresaDaUnAltraPostazioneNullaScrittoNeSegnato) {
    SALTA_SU_SQLSERVER_DI_PROVA("two workstations at once: the folder's lock is this machine's");
    prepara();
    QTemporaryDir altra;
    QProcess seconda;
    avviaAltra(seconda, altra, QStringLiteral("presa"));
    while (!seconda.readAllStandardOutput().contains("preso"))
        ASSERT_TRUE(seconda.waitForReadyRead(120000))
            << seconda.readAllStandardError().toStdString();

    c<QAbstractButton>(QStringLiteral("CmdOK"))->click();
    ASSERT_EQ(testi().size(), 1) << testi().join(u'|').toStdString();
    EXPECT_TRUE(testi()[0].startsWith(u"Esportazione in corso sulla postazione "))
        << testi()[0].toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);
    EXPECT_EQ(fileCartella(), QStringList());
    EXPECT_EQ(righeStampate(), 0);
    EXPECT_EQ(partiSegnate(), QStringList());

    seconda.write("via\n");
    ASSERT_TRUE(seconda.waitForFinished(300000));
    EXPECT_EQ(seconda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(seconda.exitCode(), 0) << seconda.readAllStandardError().toStdString();
    EXPECT_EQ(fileCartella(), kFileMipaaf);
    EXPECT_EQ(righeStampate(), kSolo2023);
    EXPECT_EQ(partiSegnate().size(), kSolo2023);
    EXPECT_EQ(codiciFile(QStringLiteral("ANACLIFO.CSV")), partiSegnate());
}

struct PuntoDiUccisione {
    const char* punto;
    bool segnata; // the run's transaction committed
};

class MipaafUccisa : public MipaafUnaVolta, public testing::WithParamInterface<PuntoDiUccisione> {};

// The other workstation killed as its final transaction commits, right after it, or between
// the renames of its files: once this one's register window opened, the marks and the files
// agree (every party, article and row marked stands in the files under their final names, no
// other, no temporary file left), and the window told what it found.
TEST_P(MipaafUccisa, AllaRiaperturaSegniEFileConcordano) {
    SALTA_SU_SQLSERVER_DI_PROVA("a killed workstation: the folder's lock is this machine's");
    QTemporaryDir altra;
    QProcess seconda;
    avviaAltra(seconda, altra, QString::fromLatin1(GetParam().punto));
    ASSERT_TRUE(seconda.waitForFinished(300000));
    ASSERT_EQ(seconda.exitStatus(), QProcess::CrashExit)
        << seconda.readAllStandardError().toStdString();

    finestra = std::make_unique<FrmRegcom>(contesto());
    ASSERT_EQ(testi().size(), 1) << testi().join(u'|').toStdString();
    EXPECT_TRUE(testi()[0].contains(u"è stata interrotta")) << testi()[0].toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Informazione);

    if (GetParam().segnata) {
        // The vineyards' file, which none of these has, delivered empty as the run's end
        // would have left it.
        EXPECT_EQ(fileCartella(), kFileMipaaf);
        EXPECT_TRUE(testi()[0].contains(u"contengono quanto risulta inviato: n. 35 operazioni"))
            << testi()[0].toStdString();
        EXPECT_EQ(partiSegnate().size(), kSolo2023);
        EXPECT_EQ(righeStampate(), kSolo2023);
    } else {
        EXPECT_EQ(fileCartella(), QStringList());
        EXPECT_EQ(partiSegnate(), QStringList());
        EXPECT_EQ(righeStampate(), 0);
    }
    EXPECT_EQ(codiciFile(QStringLiteral("ANACLIFO.CSV")), partiSegnate());
    // Two records a purchase row: its movement and its vessel.
    EXPECT_EQ(codiciFile(QStringLiteral("MGMOVMAG.CSV")).size(), 2 * righeStampate());
    if (GetParam().segnata) {
        EXPECT_EQ(codiciFile(QStringLiteral("ARTICOLI.CSV")), articoliSegnati());
    }

    // Nothing is left to put right: the window opens again without a word.
    a.dialoghi.svuota();
    finestra = std::make_unique<FrmRegcom>(contesto());
    EXPECT_EQ(testi(), QStringList());
}

// The other workstation killed inside its final commit, after the company's file took it and
// before the common archives' did: the movements' marks and the files agree, and the parties
// stand in the files unmarked, so that the next final print sends them again; no party is
// marked sent that is not in a file.
TEST_F(MipaafUnaVolta, UccisaTraIlFileDellAziendaEQuelloDegliArchiviComuni) {
    SALTA_SU_SQLSERVER_DI_PROVA("a killed workstation: the engine's own files");
    QTemporaryDir altra;
    QProcess seconda;
    avviaAltra(seconda, altra,
               QStringLiteral("trafile:") + AmbienteTools::kAzienda + QStringLiteral(".sqlite:") +
                   a.nomeComune + QStringLiteral(".sqlite"));
    ASSERT_TRUE(seconda.waitForFinished(300000));
    ASSERT_EQ(seconda.exitStatus(), QProcess::CrashExit)
        << seconda.readAllStandardError().toStdString();

    finestra = std::make_unique<FrmRegcom>(contesto());
    ASSERT_EQ(testi().size(), 1) << testi().join(u'|').toStdString();
    EXPECT_TRUE(testi()[0].contains(u"contengono quanto risulta inviato: n. 35 operazioni"))
        << testi()[0].toStdString();
    EXPECT_EQ(fileCartella(), kFileMipaaf);
    EXPECT_EQ(righeStampate(), kSolo2023);
    EXPECT_EQ(codiciFile(QStringLiteral("MGMOVMAG.CSV")).size(), 2 * righeStampate());
    EXPECT_EQ(partiSegnate(), QStringList());
    EXPECT_EQ(codiciFile(QStringLiteral("ANACLIFO.CSV")).size(), kSolo2023);
}

INSTANTIATE_TEST_SUITE_P(Punti, MipaafUccisa,
                         testing::Values(PuntoDiUccisione{"commit:1", false},
                                         PuntoDiUccisione{"dopocommit:1", true},
                                         PuntoDiUccisione{"rinomina:1", true}),
                         [](const testing::TestParamInfo<PuntoDiUccisione>& info) {
                             QString nome = QString::fromLatin1(info.param.punto);
                             nome.remove(u':');
                             return nome.toStdString();
                         });

} // namespace
