/*
 * Checks the printed list of excise rates on its three outputs, video, file and printer, and the
 * field where the user types the separator. The first tests call the heading and line functions
 * directly; the StampaLista tests run esegui() and read the result back through video(), file() or
 * the test printer. The last ones drive the TbAccise window, where focus changes and button clicks
 * take the place of direct calls. Lines are 132 characters wide throughout, so many expected
 * values are built from that width.
 */
#include "AmbienteAccise.h"

#include "core/DispositivoVideo.h"
#include "excise/rates/StampaListaAccise.h"
#include "excise/rates/TabellaAccise.h"
#include "excise/rates/TbAccise.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The column part takes 59 characters, and 72 dashes plus the closing bar bring it to 132. In
// kTitoli "note" uses 4 of those places, hence 68 spaces.
const QString kTrattini =
    QStringLiteral("|----|--|----------|--------------------|-----------|-----|") +
    QString(72, u'-') + "|";
const QString kTitoli =
    QStringLiteral("|Naz.|Tp|Decorrenza|Descrizione Paese   |Val. Accisa|C.Iva|note") +
    QString(68, u' ') + "|";

// n list lines, one per nation code from 1.
QStringList lineeAccise(int n, const QString& nota = QString()) {
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << lineaAccisa({QString::number(i), "00", QDate(2009, 1, 1), "PAESE", 1.5, 19, nota});
    return l;
}

class StampaLista : public AmbienteAccise {
protected:
    // Joins the pages of the one video shown into a single list, so a line's index counts from the
    // top of the first page.
    QStringList video() {
        EXPECT_EQ(videoMostrati.size(), 1);
        if (videoMostrati.isEmpty())
            return {};
        LettoreVideo lettore(videoMostrati.last());
        EXPECT_TRUE(lettore.apri());
        QStringList righe;
        for (qint64 p = 1; p <= lettore.pagine(); ++p)
            righe << lettore.pagina(p);
        // Blank lines at the very end are removed, so that an unfilled last page does not change
        // the count; blank lines further up are kept.
        while (!righe.isEmpty() && righe.last().trimmed().isEmpty())
            righe.removeLast();
        return righe;
    }
    QStringList file(const QString& percorso) {
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString testo = QString::fromLatin1(f.readAll());
        // Empty parts are skipped, so the count covers lines with content; a line made of spaces
        // would still be counted.
        return testo.isEmpty() ? QStringList{} : testo.split("\r\n", Qt::SkipEmptyParts);
    }
};

TEST(IntestazioneListaAccise, RigheDelFileEDellaStampa) {
    // For a file just the dashes and titles are filled in. Index 0 is not checked, as the heading
    // lines are numbered from 1.
    const auto file = StampaListaAccise::intestazione(true, u'|');
    EXPECT_EQ(file[5], kTrattini);
    EXPECT_EQ(file[6], kTitoli);
    EXPECT_EQ(file[6].size(), 132);
    for (int i : {1, 2, 3, 4, 7})
        EXPECT_TRUE(file[static_cast<size_t>(i)].isEmpty()) << i;

    const auto stampa = StampaListaAccise::intestazione(false, u'\t');
    // The separator replaces the last character instead of being added: 131 characters plus the
    // tab are still 132.
    EXPECT_EQ(stampa[5], kTrattini.left(131) + "\t");
    EXPECT_EQ(stampa[6], kTitoli.left(131) + "\t");
    EXPECT_EQ(stampa[1], QString(132, u'='));
    EXPECT_EQ(stampa[3], QString(132, u'='));
    // 4 + 110 + 18 characters make 132. The number is 0000 here and becomes 0001, 0002 and so on
    // when pages are printed.
    EXPECT_EQ(stampa[2], "=== " + QString(110, u' ') + "Foglio n. 0000 ===");
    EXPECT_EQ(stampa[4], "Brogliaccio Codici Accise ");
}

TEST(IntestazioneListaAccise, RigaStampataA132ConBarra) {
    // Short lines are padded to 131 characters and long ones cut there, so the bar falls in column
    // 132 either way.
    EXPECT_EQ(StampaListaAccise::rigaStampata("|1"), "|1" + QString(129, u' ') + "|");
    const QString lunga = QString(140, u'x');
    EXPECT_EQ(StampaListaAccise::rigaStampata(lunga), QString(131, u'x') + "|");
}

TEST_F(StampaLista, VideoConSaltoPaginaDopo56Righe) {
    StampaListaAccise stampa(stato.stampa);
    ASSERT_TRUE(stampa.esegui(OpzioneListaAccise::Video, u'|', lineeAccise(57)));
    const QStringList righe = video();
    // Seven heading lines and 56 rows fill the first page, then seven more headings and the 57th
    // row give 71. Row 56 is therefore at index 7 + 55 = 62, and the second sheet number at 63 + 1
    // = 64.
    ASSERT_EQ(righe.size(), 7 + 56 + 7 + 1);
    EXPECT_TRUE(righe[1].contains("Foglio n. 0001 ==="));
    EXPECT_EQ(righe[5], kTitoli);
    EXPECT_EQ(righe[6], kTrattini);
    EXPECT_TRUE(righe[7].startsWith("|1   |00|01/01/2009|PAESE"));
    EXPECT_TRUE(righe[62].startsWith("|56  |"));
    EXPECT_TRUE(righe[64].contains("Foglio n. 0002 ==="));
    EXPECT_TRUE(righe[70].startsWith("|57  |"));
    EXPECT_EQ(righe[70].size(), 132);
    EXPECT_TRUE(righe[70].endsWith("|"));
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(StampaLista, FileSenzaIntestazioniDiPagina) {
    const QString percorso = cartella.filePath("lista.txt");
    a.dialoghi.scegliFile(percorso);
    StampaListaAccise stampa(stato.stampa);
    QStringList linee = lineeAccise(70);
    // This blank line must not reach the file: 71 lines go in, and the 71 that come out are the
    // titles and the 70 real ones.
    linee.insert(3, "   ");
    // The 100 character note pushes the line past 132, so it has to be cut to 131 characters plus
    // the bar.
    linee[1] = lineaAccisa({"2", "00", QDate(2009, 1, 1), "PAESE", 1.5, 19, QString(100, u'n')});
    ASSERT_TRUE(stampa.esegui(OpzioneListaAccise::File, u'\t', linee));
    EXPECT_EQ(a.dialoghi.richiesteFile().last().nomeFile, "Lista_Codici_Accisa.txt");
    const QStringList righe = file(percorso);
    ASSERT_EQ(righe.size(), 71);
    EXPECT_EQ(righe[0], kTitoli);
    for (int i = 1; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].size(), 132) << i;
        EXPECT_TRUE(righe[i].endsWith("|")) << i;
        EXPECT_FALSE(righe[i].contains("Foglio")) << i;
    }
    // Offset by one because of the titles. The line ends with the bar although the tab was passed
    // as separator.
    EXPECT_EQ(righe[2], linee[1].left(131) + "|");

    a.dialoghi.scegliFile(percorso);
    // Writing to the same path replaces the earlier 71 lines; appending would leave more than
    // these two.
    ASSERT_TRUE(stampa.esegui(OpzioneListaAccise::File, u'|', lineeAccise(1)));
    EXPECT_EQ(file(percorso),
              (QStringList{kTitoli, StampaListaAccise::rigaStampata(lineeAccise(1)[0])}));
}

TEST_F(StampaLista, ListaVuotaFileVuotoENessunVideo) {
    const QString percorso = cartella.filePath("vuota.txt");
    a.dialoghi.scegliFile(percorso);
    StampaListaAccise stampa(stato.stampa);
    // A list holding just an empty string counts as empty: the file is created, but even the
    // titles are left out.
    ASSERT_TRUE(stampa.esegui(OpzioneListaAccise::File, u'|', {""}));
    EXPECT_TRUE(QFile::exists(percorso));
    EXPECT_EQ(QFile(percorso).size(), 0);
    stampa.esegui(OpzioneListaAccise::Video, u'|', {});
    EXPECT_TRUE(videoMostrati.isEmpty());
}

TEST_F(StampaLista, StampanteRicominciaDalFoglio1SenzaSaltoIniziale) {
    stampante->impostaPagina(8.27, 14);
    StampaListaAccise stampa(stato.stampa);
    ASSERT_TRUE(stampa.esegui(OpzioneListaAccise::Stampa, u'|', lineeAccise(60)));
    // The same object prints twice to prove that the sheet number starts again from 0001 and that
    // the second document does not open with a blank page.
    ASSERT_TRUE(stampa.esegui(OpzioneListaAccise::Stampa, u'|', lineeAccise(3)));
    EXPECT_EQ(stampante->documentiConclusi(), 2);
    for (int documento : {1, 2}) {
        const auto pagine = stampante->pagine(documento);
        ASSERT_FALSE(pagine.isEmpty());
        ASSERT_FALSE(pagine[0].isEmpty());
        EXPECT_EQ(pagine[0][0].testo, QString(132, u'=')) << documento;
        EXPECT_TRUE(pagine[0][1].testo.contains("Foglio n. 0001")) << documento;
    }
    const auto pagine = stampante->pagine(1);
    // 60 rows are 56 on the first sheet and 4 on the second.
    ASSERT_EQ(pagine.size(), 2);
    EXPECT_TRUE(pagine[1][1].testo.contains("Foglio n. 0002"));
}

class SeparatoreLista : public AmbienteAccise,
                        public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(SeparatoreLista, CodiciAmmessiERifiutati) {
    TbAccise finestra(contesto(), lista());
    // The window lives on the stack, so Qt must not delete it when it closes.
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    finestra.show();
    // hasFocus() is true just in an active window, so the focus checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    finestra.findChild<QRadioButton*>("dstampa_2")->setChecked(true);
    auto* sep = finestra.findChild<QLineEdit*>("Sep_Campo");
    ASSERT_TRUE(sep->isEnabled());
    sep->setFocus();
    sep->setText(QString::fromLatin1(GetParam().first));
    // Moving the focus away is what sets off the check of the typed code. A refused code gives the
    // message and brings the focus back to the field.
    finestra.findChild<QLineEdit*>("Tx_Acc_0")->setFocus();
    if (GetParam().second) {
        EXPECT_TRUE(testi().isEmpty());
    } else {
        EXPECT_EQ(testi(), QStringList{"Valore non ammesso."});
        EXPECT_TRUE(sep->hasFocus());
    }
}

// The field takes a decimal character code, such as 59 for ";". An empty field is accepted too.
INSTANTIATE_TEST_SUITE_P(Codici, SeparatoreLista,
                         testing::Values(std::pair{"256", false}, std::pair{"13", false},
                                         std::pair{"127", false}, std::pair{"9", true},
                                         std::pair{"59", true}, std::pair{"", true}));

TEST_F(StampaLista, SeparatoreCambiatoChiudeLeRigheDelVideo) {
    TbAccise finestra(contesto(), lista());
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    {
        // The inner block releases this suite before the window is closed and the second one
        // opened.
        ContestoSuite s = suite();
        qint16 modo = 0;
        ASSERT_TRUE(Scrive_su_XX_TAB_ACCISE(
                        s.azienda, modo, {"004", "00", "01/01/2009", "GERMANIA", "1,5", "19", ""})
                        .ok());
    }
    finestra.close();
    TbAccise seconda(contesto(), lista());
    seconda.setAttribute(Qt::WA_DeleteOnClose, false);
    seconda.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&seconda));
    seconda.findChild<QRadioButton*>("dstampa_2")->setChecked(true);
    auto* sep = seconda.findChild<QLineEdit*>("Sep_Campo");
    sep->setFocus();
    sep->setText("59");
    seconda.findChild<QLineEdit*>("Tx_Acc_0")->setFocus();
    // The separator is typed while dstampa_2 is selected, then the output is switched to video:
    // the choice must survive the switch.
    seconda.findChild<QRadioButton*>("dstampa_1")->setChecked(true);
    seconda.findChild<QPushButton*>("Ok_Stampa")->click();
    const QStringList righe = video();
    ASSERT_EQ(righe.size(), 8);
    // The new separator closes the heading lines, while the data row keeps its bar because
    // rigaStampata() always ends with one.
    EXPECT_TRUE(righe[5].endsWith(";"));
    EXPECT_TRUE(righe[6].endsWith(";"));
    EXPECT_EQ(righe[7], StampaListaAccise::rigaStampata(
                            "|004 |00|01/01/2009|GERMANIA            |1,5        |19   |"));
}

} // namespace
