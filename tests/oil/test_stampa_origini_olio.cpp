/*
 * Prints the table of oil origins to a recording printer, to the video and to a text file, and
 * checks the layout each device gets. SetUp builds the print state, points the temporary files at
 * the test's folder, loads the list of specifications and inserts one origin, ITA01. The tests add
 * further origins and print through one helper, which passes the device, the separator and the
 * choice of obsolete origins. The printed pages, the video file names and the file dialog requests
 * are recorded, so nothing needs real hardware.
 */
#include "AmbienteOlio.h"

#include "core/DispositivoVideo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "oil/ProvenienzaOlio.h"
#include "oil/StampaOriginiOlio.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "support/DesktopRegistrato.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A full row of 144 characters: nine columns, each closed by a bar, plus the bar in front, so ten
// bars. Long texts are cut to the column, as "2 Olio Extra Ve" at 15 characters.
const QString kRigaIta01 = "|ITA01          |Extra vergine italiano              |2 Olio Extra Ve|"
                           "01 Italia      |          |000|          |               |"
                           "               |";

// The origins table on a printer without paper, with a landscape page of 66 lines.
class StampaOrigini : public testing::Test {
protected:
    AmbienteOlio a;
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    // Built from the dialogs, the desktop and the folder, so it must stay declared after them:
    // members are constructed in the order of declaration.
    StatoStampa stato{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    StampanteRegistrata* stampante = nullptr;
    QStringList videoMostrati;
    QStringList voci;

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // A sheet whose landscape side holds the 66 lines of the page.
        registrata->impostaPagina(12, 8.5);
        // The plain pointer is taken before the move, which empties the unique_ptr. From then on
        // the print state owns the printer, and this pointer only looks at it.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        stato.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        // Portrait pages are longer: a 144-character print takes the landscape length.
        stato.parametri.Righe_Verticale = 80;
        stato.parametri.Righe_Orizzontale = 66;
        stato.parametri.Righe_Pagina = 80;
        stato.parametri.Orientamento_Stampa = QStringLiteral("1");
        // The print takes this list as an option, so it is read once here. A failed assertion in
        // SetUp keeps the test body from running.
        const Lettura<QStringList> lista = Leggi_Lista_Spec_Olio(a.contesto);
        ASSERT_FALSE(lista.errore());
        voci = lista.valore;
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) VALUES "
                 "('ITA01', '1', '2', NULL, 'Extra vergine italiano')");
    }
    EsitoStampaTabella stampa(qint16 dispositivo, QChar separatore = u'|', bool obsoleti = false) {
        OpzioniStampaOrigini o;
        o.dispositivo = dispositivo;
        o.dataStampa = "17/12/2026";
        o.separatore = separatore;
        o.ancheObsoleti = obsoleti;
        o.vociSpecifiche = voci;
        return StampaOriginiOlio(stato).esegui(a.contesto, o);
    }
    // Empty lines are dropped, so the sizes the tests expect count only the lines with text.
    QStringList file(const QString& percorso) {
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
};

TEST_F(StampaOrigini, PagineDellaStampanteInOrizzontale) {
    // Adds ORI02 to ORI57, 56 rows, which with ITA01 make 57 origins: one more than a page holds,
    // so ORI57 falls alone on the second page.
    for (int i = 2; i <= 57; ++i)
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
                 "(?, '1', '1', 'Vergine')",
                 {QStringLiteral("ORI%1").arg(i, 2, 10, QLatin1Char('0'))});
    ASSERT_EQ(stampa(Dispositivo::Stampa), kStampaOriginiEseguita);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    // 66 lines less 10: 56 origins under the seven heading lines, then the empty line that
    // ends the page.
    ASSERT_EQ(pagine[0].size(), 7 + 56 + 1);
    ASSERT_EQ(pagine[1].size(), 7 + 1);
    for (int p = 0; p < 2; ++p) {
        const QString foglio = pagine[p][1].testo;
        EXPECT_EQ(foglio.size(), 144);
        // The page number takes four digits from position 136, padded with zeros: "0001", then
        // "0002".
        EXPECT_EQ(foglio.mid(136, 4), QStringLiteral("%1").arg(p + 1, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(pagine[p][0].testo, QString(144, u'='));
        EXPECT_EQ(pagine[p][3].testo, "Brogliaccio Tipologie Origini Olio al 17/12/2026");
        EXPECT_EQ(pagine[p][5].testo.size(), 144);
    }
    EXPECT_EQ(pagine[0][7].testo, kRigaIta01);
    EXPECT_EQ(pagine[0].last().testo, "");
    EXPECT_TRUE(pagine[1][7].testo.startsWith("|ORI57"));
    EXPECT_EQ(pagine[0][7].orientamento, Stampante::kOrizzontale);
    // Two pages, but a single print job.
    EXPECT_EQ(stampante->documentiConclusi(), 1);
}

TEST_F(StampaOrigini, SulVideoOgniRigaTieneI132PrimiCaratteri) {
    ASSERT_EQ(stampa(Dispositivo::Video), kStampaOriginiEseguita);
    ASSERT_EQ(videoMostrati.size(), 1);
    LettoreVideo lettore(videoMostrati[0]);
    ASSERT_TRUE(lettore.apri());
    const QStringList pagina = lettore.pagina(1);
    ASSERT_GE(pagina.size(), 8);
    // The video keeps 132 of the 144 characters, so the last 12 of the row are lost. Index 7 is
    // the first row after the seven heading lines.
    EXPECT_EQ(pagina[7], kRigaIta01.left(132));
}

TEST_F(StampaOrigini, SeparatoreDelFileSoloSulFile) {
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
             "('ITA02', '1', '1', 'Olio | barra')");
    const QString percorso = cartella.filePath("tab.txt");
    a.dialoghi.scegliFile(percorso);
    ASSERT_EQ(stampa(Dispositivo::File, QChar(9)), kStampaOriginiEseguita);
    const QStringList righe = file(percorso);
    // A file gets no page headings: one line of column titles, then the two origins.
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], QString("|Cod. Origine   |Descrizione della Tipo di Olio      |Categoria "
                                "Olio |Descr.MacroArea|Specifica |RMA|Data      |Tipo "
                                "Lavorazio.|Tipo di Olio   |")
                            .replace(u'|', u'\t'));
    EXPECT_EQ(righe[1], QString(kRigaIta01).replace(u'|', u'\t'));
    // Ten tabs, and the bar typed inside the description is still there, so the separator is
    // placed between the columns and not swapped for every bar in the finished line.
    EXPECT_EQ(righe[2].count(u'\t'), 10);
    EXPECT_TRUE(righe[2].contains("Olio | barra"));
    EXPECT_EQ(a.dialoghi.richiesteFile().first().nomeFile, "Tab_Origine_Oli.txt");

    // The same tab option on the printer has no effect: the row comes out with bars.
    ASSERT_EQ(stampa(Dispositivo::Stampa, QChar(9)), kStampaOriginiEseguita);
    EXPECT_EQ(stampante->pagine(1)[0][7].testo, kRigaIta01);
}

TEST_F(StampaOrigini, ObsoletaSoloSeRichiestaConLaSuaData) {
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Obs_Ori) VALUES "
             "('OBS', '1', '1', 'Obsoleta', '2020-03-01')");
    const QString percorso = cartella.filePath("tab.txt");
    // One answer for each of the two file prints below.
    a.dialoghi.scegliFile(percorso);
    a.dialoghi.scegliFile(percorso);
    ASSERT_EQ(stampa(Dispositivo::File), kStampaOriginiEseguita);
    EXPECT_EQ(file(percorso).size(), 2);
    ASSERT_EQ(stampa(Dispositivo::File, u'|', true), kStampaOriginiEseguita);
    const QStringList righe = file(percorso);
    // Titles, ITA01 and OBS. Three lines and not five, because the second print replaces the file
    // instead of adding to it.
    ASSERT_EQ(righe.size(), 3);
    // The date column starts at 101: the first bar, then columns of 15, 36, 15, 15, 10 and 3
    // characters with a bar after each, 1 + 94 + 6.
    EXPECT_EQ(righe[2].mid(101, 10), "01/03/2020");
}

TEST_F(StampaOrigini, DispositivoNonApertoNonStampaNulla) {
    a.dialoghi.annullaFile();
    // Cancelling the file choice has its own outcome and shows no message.
    EXPECT_EQ(stampa(Dispositivo::File), kStampaOriginiNonAperta);
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

} // namespace
