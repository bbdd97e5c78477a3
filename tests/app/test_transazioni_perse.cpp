#include "StradeDemo.h"

#include <QSqlRecord>

#include <functional>
#include <optional>
#include <variant>

namespace {

// What the server does to the posting: an application lock of a resource not granted (its
// answer, or no row), or a statement whose text holds a fragment failed with 1222 or 1205.
struct BloccoNonConcesso {
    const char* risorsa;
    std::optional<int> esito;
};
struct IstruzioneRifiutata {
    const char* frammento;
    int numero;
};

class TransazioniPerse;

struct CasoPerso {
    const char* nome;
    std::function<void(TransazioniPerse&)> prepara;  // the road up to the posting's click
    std::function<void(TransazioniPerse&)> registra; // the click that posts
    std::variant<BloccoNonConcesso, IstruzioneRifiutata> fallimento;
    const char* errore; // the number of the error the one report shows
    // The rows the road writes before its posting, outside it ("" none): their start.
    const char* scrittePrima = "";
};

void PrintTo(const CasoPerso& caso, std::ostream* os) {
    *os << caso.nome;
}

// One posting of each kind on the demo company, on the rehearsal engine, while the server
// refuses it its lock or fails one of its statements: the transaction is treated as lost,
// none of its statements reaches the server after the failure, the databases are as they
// were, and the window tells it once, after the rollback.
class TransazioniPerse : public StradeDemo, public ::testing::WithParamInterface<CasoPerso> {
public:
    using StradeDemo::a;
    using StradeDemo::apri;
    using StradeDemo::c;
    using StradeDemo::cantinaVino;
    using StradeDemo::clic;
    using StradeDemo::digita;
    using StradeDemo::scegliVaso;
    using StradeDemo::testata;
    using StradeDemo::uscita;

    QWidget* finestra = nullptr;
    QTemporaryDir sorgente{QStringLiteral("/tmp/tp-XXXXXX")};
    QString cartella() const { return sorgente.path() + u'/'; }

    void copiaDemo(const QString& origine) {
        const QDir demo(CartelleProva::demo() + u'/' + origine);
        QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relativo = demo.relativeFilePath(it.next());
            const QString copia = sorgente.filePath(relativo);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copia).path()));
            ASSERT_TRUE(QFile::copy(it.filePath(), copia)) << relativo.toStdString();
        }
    }
    static void clicLinea(QListView* lista, int riga) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(lista->model()->index(riga, 0)).center());
    }

    // The files of the test's folder with their sizes ("name|bytes").
    QStringList fileDellaCartella() const {
        QStringList r;
        for (const QFileInfo& f : QDir(cartella()).entryInfoList(QDir::Files, QDir::Name))
            r << f.fileName() + u'|' + QString::number(f.size());
        return r;
    }

    // Every row of every table of the company and common-archives databases.
    QStringList fotografia() {
        QStringList righeTutte;
        for (Db* db : {&azienda(), &a.stato.connessioni.comune()}) {
            const SqlServerDiProva::DellaProva dellaProva;
            QStringList tabelle;
            EXPECT_TRUE(db->scorri("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                   "name NOT LIKE 'sqlite%' ORDER BY name",
                                   {},
                                   [&](const QSqlRecord& r) {
                                       tabelle << r.value(0).toString();
                                       return true;
                                   })
                            .ok());
            for (const QString& tabella : tabelle) {
                EXPECT_TRUE(db->scorri(QStringLiteral("SELECT * FROM %1").arg(tabella), {},
                                       [&](const QSqlRecord& r) {
                                           QStringList valori{db->nomeDatabase(), tabella};
                                           for (int i = 0; i < r.count(); ++i)
                                               valori << r.value(i).toString();
                                           righeTutte << valori.join(u'|');
                                           return true;
                                       })
                                .ok());
            }
        }
        righeTutte.sort();
        return righeTutte;
    }
};

TEST_P(TransazioniPerse, TheLostTransactionWritesNothingAndIsToldOnceAfterItsRollback) {
    if (!SqlServerDiProva::attivo())
        GTEST_SKIP() << "the server's locks and lost transactions are rehearsed on the "
                        "rehearsal engine";
    const CasoPerso& caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(caso.prepara(*this));
    a.dialoghi.svuota();
    const QStringList prima = fotografia();
    const QStringList filePrima = fileDellaCartella();

    std::optional<SqlServerDiProva::BloccoNegato> negato;
    std::optional<SqlServerDiProva::IstruzioneFallita> fallita;
    if (const auto* b = std::get_if<BloccoNonConcesso>(&caso.fallimento))
        negato.emplace(QString::fromLatin1(b->risorsa), b->esito);
    else {
        const auto& i = std::get<IstruzioneRifiutata>(caso.fallimento);
        fallita.emplace(QString::fromLatin1(i.frammento), i.numero);
    }
    caso.registra(*this);
    const QStringList dopo =
        negato ? negato->dopo() : (fallita->avvenuta() ? fallita->dopo() : QStringList{"<none>"});
    negato.reset();
    fallita.reset();

    EXPECT_EQ(testo(dopo), std::string());
    // The scripted dialogs refuse any box shown while a transaction is open: the report
    // comes after the rollback, once, with the server's error; the window's own outcome may
    // follow it.
    QStringList riporti;
    for (const auto& voce : a.dialoghi.voci()) {
        if (!voce.domanda &&
            voce.testo.contains(QStringLiteral("\n\r%1-").arg(QString::fromLatin1(caso.errore))))
            riporti << voce.testo;
    }
    EXPECT_EQ(riporti.size(), 1) << messaggi().toStdString();
    EXPECT_EQ(Db::transazioniAperte(), 0);
    // What differs, both ways.
    const QStringList ora = fotografia();
    QStringList aggiunte = ora;
    QStringList tolte = prima;
    for (const QString& riga : prima)
        aggiunte.removeOne(riga);
    if (*caso.scrittePrima)
        aggiunte.removeIf([&](const QString& riga) {
            return riga.startsWith(QString::fromLatin1(caso.scrittePrima));
        });
    for (const QString& riga : ora)
        tolte.removeOne(riga);
    EXPECT_EQ(testo(aggiunte), std::string());
    EXPECT_EQ(testo(tolte), std::string());
    // An export delivers what its committed marks describe: no record of the lost block.
    QStringList fileDopo = fileDellaCartella();
    for (const QString& file : filePrima)
        EXPECT_TRUE(fileDopo.removeOne(file)) << file.toStdString();
    fileDopo.removeIf([](const QString& file) { return file.endsWith(u"|0"); });
    EXPECT_EQ(testo(fileDopo), std::string());
}

// The cellar operation window's bottling of the README, up to the posting.
void imbottigliamento(TransazioniPerse& t) {
    t.finestra = t.cantinaVino();
    ASSERT_NE(t.finestra, nullptr);
    TransazioniPerse::testata(t.finestra, {"IMBO", "10/05/2026", "9", "08:00"});
    TransazioniPerse::digita(t.finestra, "Cod_Art_0", QStringLiteral("VRL075"));
    TransazioniPerse::digita(t.finestra, "Num_Doc_2", QStringLiteral("L26NEB02"));
    TransazioniPerse::digita(t.finestra, "Qta_0", QStringLiteral("100"));
    TransazioniPerse::digita(t.finestra, "Cod_Art_1", QStringLiteral("VRS01"));
    TransazioniPerse::digita(t.finestra, "Qta_1", QStringLiteral("75"));
    TransazioniPerse::scegliVaso(t.finestra, "Lista_Rec_1", QStringLiteral("V01"));
}

void salvaOperazione(TransazioniPerse& t) {
    TransazioniPerse::clic(t.finestra, "Cmd_Salva");
}

// The bottling register of the demo year, its final print on a file.
void registroImbottigliamenti(TransazioniPerse& t) {
    t.finestra = t.apri("M_Reg_Imb", QStringLiteral("FrmZqRegImb"));
    ASSERT_NE(t.finestra, nullptr);
    TransazioniPerse::digita(t.finestra, "TData", QStringLiteral("01/01/2026"), "CmdOK");
    TransazioniPerse::digita(t.finestra, "TDataF", QStringLiteral("30/11/2026"), "CmdOK");
    TransazioniPerse::clic(t.finestra, "Tstampa_1");
    TransazioniPerse::clic(t.finestra, "dstampa_2");
}

void stampaDefinitiva(TransazioniPerse& t) {
    t.a.dialoghi.rispondi(true); // the copies of the database are made
    t.a.dialoghi.scegliFile(t.uscita.filePath(QStringLiteral("RImb_definitiva.txt")));
    TransazioniPerse::clic(t.finestra, "CmdOK");
}

// The archive DDT import of March 2026 from the demo's archive.
void importArchivio(TransazioniPerse& t) {
    ASSERT_NO_FATAL_FAILURE(t.copiaDemo(QStringLiteral("talzo")));
    t.finestra = t.apri("M_ExTlc3", QStringLiteral("Q_ImpBTz"));
    ASSERT_NE(t.finestra, nullptr);
    TransazioniPerse::clic(t.finestra, "Varia_Par");
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_4", t.cartella());
    for (const auto& [indice, valore] :
         {std::pair{5, "01"}, std::pair{6, "DDV"}, std::pair{7, "000"}, std::pair{8, "000"},
          std::pair{9, "0401001"}, std::pair{20, "001"}}) {
        const QByteArray nome = "Tx_Par_Tra_" + QByteArray::number(indice);
        TransazioniPerse::digita(t.finestra, nome.constData(), QString::fromUtf8(valore));
    }
    TransazioniPerse::clic(t.finestra, "Cmd_Salva");
    TransazioniPerse::digita(t.finestra, "TData", QStringLiteral("01/03/2026"));
    TransazioniPerse::digita(t.finestra, "TDataF", QStringLiteral("31/03/2026"));
    TransazioniPerse::digita(t.finestra, "N_DDT_0", QStringLiteral("1"));
    TransazioniPerse::digita(t.finestra, "N_DDT_1", QStringLiteral("999999"));
}

void ok(TransazioniPerse& t) {
    TransazioniPerse::clic(t.finestra, "CmdOK");
}

// The late-payment interest of the instalment of customer 000101 due 10/04/2026.
void interessi(TransazioniPerse& t) {
    t.finestra = t.apri("M_CALINT", QStringLiteral("FrmCINT"));
    ASSERT_NE(t.finestra, nullptr);
    TransazioniPerse::clic(t.finestra, "Tp_Pa_0");
    TransazioniPerse::digita(t.finestra, "DT_0", QStringLiteral("30/04/2026"), "Ricerca_Scadenze");
    TransazioniPerse::digita(t.finestra, "DT_2", QStringLiteral("30/04/2026"), "Ricerca_Scadenze");
    TransazioniPerse::digita(t.finestra, "Cal_Int_0", QStringLiteral("101"), "Ricerca_Scadenze");
    auto* lista = TransazioniPerse::c<QListView>(t.finestra, "ListaDoc");
    ASSERT_EQ(lista->model()->rowCount(), 1);
    TransazioniPerse::clicLinea(lista, 0);
    TransazioniPerse::digita(t.finestra, "DT_1", QStringLiteral("30/04/2026"), "Conferma");
}

// A check box clicked with the mouse: it takes the focus, so that the box left runs its rule.
void spunta(QWidget* w, const char* nome) {
    auto* casella = TransazioniPerse::c<QCheckBox>(w, nome);
    ASSERT_NE(casella, nullptr);
    casella->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    casella->click();
    QApplication::processEvents();
}

// The open-items collection of 2026 into the test's folder: the sale to 000101 and its
// receipt, claimed in one block.
void raccolta(TransazioniPerse& t) {
    t.finestra = t.apri("M_ExVaspe", QStringLiteral("Ex_Vaspe"));
    ASSERT_NE(t.finestra, nullptr);
    TransazioniPerse::digita(t.finestra, "TData", QStringLiteral("01/01/2026"), "TDataF");
    TransazioniPerse::digita(t.finestra, "TDataF", QStringLiteral("31/12/2026"));
    ASSERT_NO_FATAL_FAILURE(spunta(t.finestra, "Varia_Par"));
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_4", t.cartella());
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_9", QStringLiteral("IT"));
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_19", QStringLiteral("001"));
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_29", QStringLiteral("INC"));
    TransazioniPerse::clic(t.finestra, "Cmd_Salva");
}

// The journal export of 2026 for the outside program: the three entries of the demo.
void primaNota(TransazioniPerse& t) {
    t.finestra = t.apri("Ow_Exp_P", QStringLiteral("Expo_Dat"));
    ASSERT_NE(t.finestra, nullptr);
    TransazioniPerse::digita(t.finestra, "TData", QStringLiteral("01/01/2026"), "TDataF");
    TransazioniPerse::digita(t.finestra, "TDataF", QStringLiteral("31/12/2026"));
    ASSERT_NO_FATAL_FAILURE(spunta(t.finestra, "Varia_Par"));
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_4", t.cartella());
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_11", QStringLiteral("0401001"));
    TransazioniPerse::clic(t.finestra, "Cmd_Salva");
}

// Orders 101 and 102 of 2026 listed for the orders export.
void ordini(TransazioniPerse& t) {
    t.finestra = t.apri("M_ExpIMP", QStringLiteral("Q_ExpIMP"));
    ASSERT_NE(t.finestra, nullptr);
    ASSERT_NO_FATAL_FAILURE(spunta(t.finestra, "Varia_Par"));
    TransazioniPerse::digita(t.finestra, "Tx_Par_Tra_4", t.cartella());
    for (const auto& [indice, valore] :
         {std::pair{2, "T"}, std::pair{3, "R"}, std::pair{5, "30"}, std::pair{6, "01"},
          std::pair{7, "COMM01"}, std::pair{8, "001"}, std::pair{9, "0"}, std::pair{10, ".dat"}}) {
        const QByteArray nome = "Tx_Par_Tra_" + QByteArray::number(indice);
        TransazioniPerse::digita(t.finestra, nome.constData(), QString::fromUtf8(valore));
    }
    TransazioniPerse::clic(t.finestra, "Cmd_Salva");
    TransazioniPerse::digita(t.finestra, "TData", QStringLiteral("01/01/2026"), "TDataF");
    TransazioniPerse::digita(t.finestra, "TDataF",
                             QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    TransazioniPerse::clic(t.finestra, "Ricerca_DDT");
    ASSERT_EQ(TransazioniPerse::c<QListView>(t.finestra, "ListaIMP")->model()->rowCount(), 2);
}

void esporta(TransazioniPerse& t) {
    TransazioniPerse::clic(t.finestra, "Cmd_Export");
}

void conferma(TransazioniPerse& t) {
    t.a.dialoghi.rispondi(true); // "Confermi la generazione del documento ..."
    TransazioniPerse::clic(t.finestra, "Conferma");
}

const CasoPerso kCasi[] = {
    {"Cantina", imbottigliamento, salvaOperazione,
     IstruzioneRifiutata{"INSERT INTO MG_MOVMAGR", 1205}, "1205"},
    {"Numerazione", imbottigliamento, salvaOperazione,
     BloccoNonConcesso{"CO_PROGNUM:MG_MOVMAGT", -1}, "-1"},
    // The scan creates the zero progress row of each format it meets, before the print.
    {"StampaDefinitiva", registroImbottigliamenti, stampaDefinitiva,
     IstruzioneRifiutata{"XX_PRO_REGLUTEM", 1222}, "1222", "QAZI001|XX_PRO_FORMATI|"},
    {"Import", importArchivio, ok, IstruzioneRifiutata{"INSERT INTO MG_MOVMAGT", 1205}, "1205"},
    {"Interessi", interessi, conferma, BloccoNonConcesso{"XX_PAR_REGLUTEM:016", -3}, "-3"},
    // The claim of the first entry, then the files' lengths stored before the block commits
    // both claims.
    {"Esportazione", raccolta, ok,
     IstruzioneRifiutata{"UPDATE CG_PRINOTAT SET flg_trasf_coge", 1222}, "1222"},
    {"EsportazioneAlCommit", raccolta, ok, IstruzioneRifiutata{"SET lunghezza = ?", 1205}, "1205"},
    {"EsportazionePrimaNota", primaNota, ok,
     IstruzioneRifiutata{"UPDATE CG_PRINOTAT SET flg_trasf_coge", 1205}, "1205"},
    // The rows of the first order, marked after its claim.
    {"EsportazioneOrdini", ordini, esporta,
     IstruzioneRifiutata{"UPDATE OR_ORDINIR SET cod_stato_doc", 1222}, "1222"},
};

INSTANTIATE_TEST_SUITE_P(Registrazioni, TransazioniPerse, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<CasoPerso>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
