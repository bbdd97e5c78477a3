/*
 * Checks the vessel list, its variant with the movements and the balance calculation beneath them.
 * Tests fill the database with vessels and movements, adjust the selections in s and call esegui,
 * which runs the scan on a registered printer or on a text file. The lines are then read back and
 * compared by text and column, so a change of width or order in the layout shows up here. The
 * movement tests derive from the same fixture and change only the selections.
 */
#include "support/AmbienteTools.h"

#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "support/DesktopRegistrato.h"
#include "vessels/ListaRecipienti.h"
#include "vessels/SaldoContenitore.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The rule of the portrait list, 132 characters wide; the printed vessel line must have the same
// width.
const QString kRegola = QStringLiteral(
    "|---------------|----------------------------------|----------|----------|----------|"
    "----------|----------|--|----------|----------|");

// Shared state of the list tests. stato is built on a.dialoghi, desktop and a path inside
// cartella, so those three have to be declared before it.
class ListaRecipientiTest : public testing::Test {
protected:
    AmbienteTools a;
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stato{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Not owned: stato owns the printer once SetUp has handed it over, and this pointer is kept to
    // read the lines back.
    StampanteRegistrata* stampante = nullptr;
    SelezioniListaRecipienti s;

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        registrata->impostaPagina(8.27, 30);
        // Taken before the move below, which leaves registrata empty.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stato.parametri.Righe_Verticale = 66;
        stato.parametri.Righe_Orizzontale = 48;
        stato.parametri.Orientamento_Stampa = QStringLiteral("1");

        // The sign of each reason decides whether a quantity is added to the vessel or taken from
        // it.
        a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+'), "
                 "('SCA', '-')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
                 "cod_sgrumerc) VALUES ('ROSSO', 'Vino rosso sfuso', 'CR1', 'SFU'), "
                 "('BIANCO', 'Vino bianco sfuso', 'CB1', 'SFU')");
        // Both multipliers are 1, so the quantities of the tests reach the balance in litres,
        // unchanged.
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('ROSSO', 'LT', 1, 1, 1), ('BIANCO', 'LT', 1, 1, 1)");
        s.tipoLavoro = QStringLiteral("00");
        s.esercizio = QStringLiteral("2026");
        s.sottogruppoSfuso = QStringLiteral("SFU");
        s.dataStampa = QStringLiteral("31/12/2026");
        s.dataInizio = QStringLiteral("20260101");
        s.dataFine = QStringLiteral("20261231");
    }

    // extra and valori are inserted as they are in the column and value lists, so each must start
    // with a comma and they must match in number, as with ", Obs_Rec" and ", '2030-01-01'".
    void recipiente(const QString& codice, double capacita, const QString& extra = {},
                    const QString& valori = {}) {
        a.esegui(QStringLiteral("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, "
                                "Tip_Rec, Con_Rec%1) VALUES (?, ?, ?, 'A', '00'%2)")
                     .arg(extra, valori),
                 {codice, QStringLiteral("Vasca ") + codice, capacita});
    }
    // Stores a head and one line with the same date in the movement and document columns. Neither
    // the vessel nor the article is checked here, so a test may move wine in a vessel it never
    // registered.
    void movimento(int prg, const QString& data, const QString& causale, double qta,
                   const QString& recipiente, const QString& articolo = QStringLiteral("ROSSO"),
                   const QString& tipoDoc = QStringLiteral("DDT")) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, Dat_Doc, cod_tipodoc, "
                 "Des_Num_Doc) VALUES (?, ?, ?, ?, ?)",
                 {prg, data, data, tipoDoc, QString::number(prg)});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Cod_Caumag, dat_movimento, Dat_Doc, cod_dep_mov, "
                 "des_campo_libero4) VALUES (?, 1, ?, 'LT', ?, ?, ?, ?, '001', ?)",
                 {prg, articolo, qta, causale, data, data, recipiente});
    }

    // The run on a device; the lines written on it.
    EsitoEsame esegui(qint16 dispositivo) {
        stato.dispositivo.Dispositivo_Stampa = dispositivo;
        // The headings come first because the device is opened for the width of one of them,
        // righe[5]. The pages and the cache are then built on the open device, which is closed
        // after the scan so that the output is complete when a test reads it.
        const RigheIntestazione righe = Prepara_Intestazione(s, dispositivo == Dispositivo::File);
        EXPECT_EQ(Init_Dispositivo(stato, static_cast<qint16>(righe[5].size())), 0);
        PagineRecipienti pagine(stato, righe);
        CacheLetture cache(a.ambiente().host);
        const EsitoEsame e = ESAMINA_Record(cache, pagine, s, QStringLiteral("Lista"));
        chiudi_dispositivo(stato);
        return e;
    }
    // The printer keeps what earlier runs printed, so after a second esegui in the same test this
    // returns the lines of both.
    QStringList stampate() {
        QStringList testi;
        for (const auto& r : stampante->righe())
            testi << r.testo;
        return testi;
    }
    // The vessel lines printed (those starting with "|" and a code).
    QStringList lineeRecipienti() {
        // Picks the vessel lines by exclusion: rules, column titles, blank-code lines and totals
        // also start with "|". A test vessel whose code began with "-" or "Cod." would be dropped
        // as well.
        QStringList linee;
        for (const QString& t : stampate())
            if (t.startsWith(u'|') && !t.startsWith(QLatin1String("|-")) &&
                !t.startsWith(QLatin1String("|Cod.")) && !t.startsWith(QLatin1String("|    ")) &&
                !t.startsWith(QLatin1String("|TOTALI")) && t.size() > 16 && t.at(1) != u' ')
                linee << t;
        return linee;
    }
    QStringList file() {
        const QString nome = cartella.filePath(QStringLiteral("lista.txt"));
        // The answer to the file dialog has to be ready before the run, which asks for the name
        // when it opens the device.
        a.dialoghi.scegliFile(nome);
        esegui(Dispositivo::File);
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The last line ends with CR LF too, so the split leaves an empty piece after it; kept, it
        // would add one to the line counts.
        if (!righe.isEmpty() && righe.last().isEmpty())
            righe.removeLast();
        return righe;
    }
};

TEST(FormattaDecimali, TagliaSenzaArrotondare) {
    // 12.345 must give "12,34", where rounding would give "12,35". Thousands get no separator, and
    // missing decimals are filled with zeros.
    const std::vector<std::pair<double, QString>> casi = {
        {0, "0,00"}, {7, "7,00"}, {12.345, "12,34"}, {-3.1, "-3,10"}, {1000.5, "1000,50"}};
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(Formatta_Decimali(2, valore), atteso) << valore;
    EXPECT_EQ(Formatta_Decimali(3, 2.5), "2,500");
}

TEST_F(ListaRecipientiTest, RigaDelRecipienteETotali) {
    recipiente("V1", 1000);
    movimento(1, "2026-03-01", "CAR", 100, "V1");
    movimento(2, "2026-04-01", "SCA", 40, "V1");
    // A movement of zero leaves the balance at 60 but is the latest one, so the article and
    // category shown become those of BIANCO.
    movimento(3, "2026-05-01", "CAR", 0.0, "V1", "BIANCO");
    esegui(Dispositivo::Stampa);
    const QStringList linee = lineeRecipienti();
    ASSERT_EQ(linee.size(), 1);
    // After the description come the balance 100 - 40 = 60, the free space 1000 - 60 = 940 and the
    // capacity.
    const QString v1 = QStringLiteral("|V1             |") +
                       QStringLiteral("Vasca V1").leftJustified(34) +
                       QStringLiteral("|     60,00|    940,00|   1000,00|BIANCO    |CB1       |A |"
                                      "          |          |");
    EXPECT_EQ(linee[0], v1);
    // Totals are in hectolitres, the litres divided by 100: 60 becomes 0,60 and 940 becomes 9,40.
    const QString totali = QStringLiteral("|TOTALI IN HL   |") + QString(34, u' ') +
                           QStringLiteral("|      0,60|      9,40|     10,00|") +
                           QString(10, u' ') + u'|' + QString(10, u' ') + u'|' + QString(2, u' ') +
                           u'|' + QString(10, u' ') + u'|' + QString(10, u' ') + u'|';
    const QStringList tutte = stampate();
    ASSERT_GE(tutte.size(), 3);
    // The list closes with rule, totals, rule, so these are read from the end, whatever comes
    // before.
    EXPECT_EQ(tutte.at(tutte.size() - 3), kRegola);
    EXPECT_EQ(tutte.at(tutte.size() - 2), totali);
    EXPECT_EQ(tutte.last(), kRegola);
    EXPECT_EQ(v1.size(), 132);
}

TEST_F(ListaRecipientiTest, SelezioniEscludonoRecipienti) {
    recipiente("V1", 1000);
    // An Obs_Rec date makes the vessel obsolete even when, as here, it falls after the print date.
    recipiente("V2", 500, ", Obs_Rec", ", '2030-01-01'");
    recipiente("V3", 500);
    recipiente("Z01", 500);
    movimento(1, "2026-03-01", "CAR", 100, "V1");
    movimento(2, "2026-03-01", "CAR", 100, "V2");
    struct Caso {
        bool obsoleti;
        QString categoria;
        QStringList attesi;
    };
    // Without the obsolete ones V2 is missing. The category CR1 is that of ROSSO, so it keeps V1
    // and V2, which hold that wine, and drops V3 and Z01, which have no movements and so no
    // article.
    const std::vector<Caso> casi = {{false, "", {"V1", "V3", "Z01"}},
                                    {true, "", {"V1", "V2", "V3", "Z01"}},
                                    {true, "CR1", {"V1", "V2"}}};
    for (const Caso& caso : casi) {
        s.ancheObsoleti = caso.obsoleti;
        s.categoria = caso.categoria;
        // The printer already holds the lines of the earlier cases; this marks where the present
        // run begins.
        const int prima = static_cast<int>(stampante->righe().size());
        esegui(Dispositivo::Stampa);
        const QStringList linee = lineeRecipienti();
        QStringList diQuesta; // the lines of this run only
        for (qsizetype i = prima; i < stampante->righe().size(); ++i) {
            const QString& t = stampante->righe().at(i).testo;
            if (linee.contains(t))
                diQuesta << t.mid(1, 15).trimmed();
        }
        EXPECT_EQ(diQuesta, caso.attesi) << caso.obsoleti << caso.categoria.toStdString();
    }
}

TEST_F(ListaRecipientiTest, SoloAperturaContaLeRigheDelTipoDiApertura) {
    recipiente("V1", 1000);
    // The opening document type tells this movement from the next: with soloApertura the balance
    // is 100, not 150.
    movimento(1, "2026-01-01", "CAR", 100, "V1", "ROSSO", "001");
    movimento(2, "2026-03-01", "CAR", 50, "V1");
    s.soloApertura = true;
    s.tipoDocApertura = QStringLiteral("001");
    esegui(Dispositivo::Stampa);
    ASSERT_EQ(lineeRecipienti().size(), 1);
    // Column 52 is where the balance starts: 1 + 15 + 1 + 34 + 1 characters come before it.
    EXPECT_EQ(lineeRecipienti()[0].mid(52, 10), "    100,00");
}

TEST_F(ListaRecipientiTest, PaginaDa55Righe) {
    // The number is padded to two digits, so the codes run from V00 to V59. Sixty vessels are five
    // more than a page takes, which forces a second page.
    for (int i = 0; i < 60; ++i)
        recipiente(QStringLiteral("V%1").arg(i, 2, 10, QChar(u'0')), 100);
    esegui(Dispositivo::Stampa);
    const auto pagine = stampante->pagine(1);
    ASSERT_GE(pagine.size(), 2);
    int linee = 0;
    for (const auto& r : pagine[0])
        if (r.testo.startsWith(QLatin1String("|V")))
            ++linee;
    EXPECT_EQ(linee, 55);
    bool foglio = false;
    for (const auto& r : pagine[0])
        foglio = foglio || r.testo.endsWith(QLatin1String("Foglio n. 0001 ==="));
    EXPECT_TRUE(foglio);
}

TEST_F(ListaRecipientiTest, IntestazioneAggiuntivaTogliUnaRiga) {
    for (int i = 0; i < 60; ++i)
        recipiente(QStringLiteral("V%1").arg(i, 2, 10, QChar(u'0')), 100);
    // The extra heading takes a line of the page, so one vessel less fits than the 55 of the test
    // above.
    s.intestazioneAggiuntiva = QStringLiteral("Cantina di prova");
    esegui(Dispositivo::Stampa);
    int linee = 0;
    const auto pagine = stampante->pagine(1);
    for (const auto& r : pagine[0])
        if (r.testo.startsWith(QLatin1String("|V")))
            ++linee;
    EXPECT_EQ(linee, 54);
}

TEST_F(ListaRecipientiTest, DescrizioneArticoloInOrizzontale) {
    recipiente("V1", 1000);
    movimento(1, "2026-03-01", "CAR", 100, "V1");
    s.stDesArt = true;
    esegui(Dispositivo::Stampa);
    ASSERT_EQ(lineeRecipienti().size(), 1);
    // The article description widens the line from 132 to 173 characters, and the list has to turn
    // to landscape; the closing rule must widen with it.
    EXPECT_EQ(lineeRecipienti()[0].size(), 173);
    EXPECT_EQ(stampante->righe().first().orientamento, Stampante::kOrizzontale);
    EXPECT_EQ(stampante->righe().last().testo.size(), 173);
}

TEST_F(ListaRecipientiTest, FileDiTestoSenzaIntestazioniDiPagina) {
    recipiente("V1", 1000);
    const QStringList righe = file();
    // Column titles, one vessel, rule, totals, rule: a file gets no page heading before the
    // titles.
    ASSERT_EQ(righe.size(), 5);
    EXPECT_TRUE(righe[0].startsWith(QLatin1String("|Cod. Recipente |")));
    EXPECT_TRUE(righe[1].startsWith(QLatin1String("|V1 ")));
    EXPECT_EQ(righe[2], kRegola);
    EXPECT_TRUE(righe[3].startsWith(QLatin1String("|TOTALI IN HL")));
    EXPECT_EQ(righe[4], kRegola);
}

// The same run with stampaMov on prints the movements of each vessel. The period starts on 1
// March, so an earlier movement counts towards the previous balance instead of getting a line.
class ListaMovimentiTest : public ListaRecipientiTest {
protected:
    void SetUp() override {
        // Must come first: it fills the tables and sets dataInizio to 1 January, which would
        // otherwise overwrite the March date below.
        ListaRecipientiTest::SetUp();
        s.stampaMov = true;
        s.dataInizio = QStringLiteral("20260301");
        s.dataDal = QStringLiteral("01/03/2026");
        recipiente("V1", 1000);
    }
    QStringList testiStampati() {
        esegui(Dispositivo::Stampa);
        return stampate();
    }
};

TEST_F(ListaMovimentiTest, IntestazioneRigheETotale) {
    // Dated before the period, so it gives the previous balance of 100,00 in the heading and no
    // line of its own.
    movimento(1, "2026-02-01", "CAR", 100, "V1");
    movimento(2, "2026-03-10", "CAR", 123456.78, "V1");
    movimento(3, "2026-03-11", "SCA", 12.5, "V1");
    const QStringList t = testiStampati();
    const QString intestazione = QStringLiteral("CONTENITORE : V1") + QString(63, u' ') +
                                 QStringLiteral("Saldo Precedente ") + QStringLiteral("  100,00|");
    const qsizetype i = t.indexOf(intestazione);
    ASSERT_GE(i, 0) << t.join(u'\n').toStdString();
    // The checks below index the lines after the heading, so the test stops here if they were not
    // printed.
    ASSERT_GT(t.size(), i + 6);
    EXPECT_TRUE(t[i + 1].startsWith(QLatin1String("|-----|")));
    EXPECT_EQ(t[i + 2].size(), 106);
    // The quantity has 8 columns and loses digits on the left: 123456,78 has 9 characters and is
    // printed as 23456,78.
    EXPECT_EQ(t[i + 2].mid(63, 13), QStringLiteral("+|LT|23456,78"));
    EXPECT_EQ(t[i + 3].mid(63, 13), QStringLiteral("-|LT|   12,50"));
    // The running balance starts from the previous one: 100 + 123456,78 - 12,50 = 123544,28. The
    // comparison covers the last 9 characters, so it does not depend on the leading digit.
    EXPECT_EQ(t[i + 3].right(9), QStringLiteral("123544,28|").right(9));
    EXPECT_TRUE(t[i + 4].startsWith(QLatin1String("|-----|")));
    // The total is the final balance, previous balance included, cut to 8 columns like the
    // quantities: 123544,28 becomes 23544,28.
    const QString totale =
        QStringLiteral("|     |TOTALE    |") + QStringLiteral("V1").leftJustified(46) +
        QStringLiteral("|LT|23544,28|") + QString(15, u' ') + QStringLiteral("|   |        |");
    EXPECT_EQ(t[i + 5], totale);
    EXPECT_EQ(totale.size(), 106);
}

TEST_F(ListaMovimentiTest, RigheCheSiAnnullanoSenzaTotale) {
    movimento(2, "2026-03-10", "CAR", 50, "V1");
    movimento(3, "2026-03-11", "SCA", 50, "V1");
    const QStringList t = testiStampati();
    bool totale = false;
    for (const QString& r : t)
        totale = totale || r.contains(QLatin1String("TOTALE"));
    // 50 - 50 leaves zero and the total line is omitted. Movements were found all the same, so the
    // message that there are none must not appear.
    EXPECT_FALSE(totale);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ListaMovimentiTest, SenzaMovimentiNelPeriodoNienteEMessaggio) {
    movimento(1, "2026-02-01", "CAR", 100, "V1");
    const QStringList t = testiStampati();
    for (const QString& r : t)
        EXPECT_FALSE(r.startsWith(QLatin1String("CONTENITORE"))) << r.toStdString();
    // The February movement gives the vessel a balance but no line in the period: its heading is
    // not printed, and the user is told once that there is nothing to show.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo, kNessunMovimento);
}

TEST_F(ListaMovimentiTest, EsercizioNonApertoIncludeLAnnoPrima) {
    movimento(1, "2025-06-01", "CAR", 70, "V1");
    movimento(2, "2026-03-10", "CAR", 5, "V1");
    // With this state the movements of the year before still count, so the 70 loaded in June 2025
    // form the previous balance of 2026.
    s.statoEsercizio = QStringLiteral("N");
    const QStringList t = testiStampati();
    EXPECT_TRUE(t.contains(QStringLiteral("CONTENITORE : V1") + QString(63, u' ') +
                           QStringLiteral("Saldo Precedente ") + QStringLiteral("   70,00|")));
}

TEST_F(ListaRecipientiTest, SaldoPerArticoloDelRecipiente) {
    movimento(1, "2025-03-01", "CAR", 100, "V1");
    movimento(2, "2025-04-01", "SCA", 40, "V1");
    movimento(3, "2025-05-01", "CAR", 30, "V1", "BIANCO");
    RichiestaSaldoContenitore r;
    r.dataInizio = "20250101";
    r.dataFine = "20251231";
    r.settore = 99;
    // Lists the articles that get a balance of their own. BIANCO is left out, so it enters the
    // vessel's total but not saldiArticoli.
    r.articoliSfusi = {"ROSSO"};
    CacheLetture cache(a.ambiente().host);
    const auto calcolati = Calcola_Saldo_Contenitori(cache, r, {"V1", "V2"});
    EXPECT_TRUE(calcolati.fallimenti.empty());
    const auto& saldi = calcolati.saldi;
    // 100 - 40 + 30 = 90 over both wines, while ROSSO alone comes to 60.
    EXPECT_DOUBLE_EQ(saldi.at("V1").saldo, 90);
    EXPECT_EQ(saldi.at("V1").ultimoArticolo, "BIANCO");
    ASSERT_EQ(saldi.at("V1").saldiArticoli.size(), 1u);
    EXPECT_DOUBLE_EQ(saldi.at("V1").saldiArticoli.at("ROSSO"), 60);
    // A vessel asked for but without movements still has an entry, with balance zero and no last
    // article; at() would throw if it were missing.
    EXPECT_DOUBLE_EQ(saldi.at("V2").saldo, 0);
    EXPECT_TRUE(saldi.at("V2").ultimoArticolo.isEmpty());
}

} // namespace
