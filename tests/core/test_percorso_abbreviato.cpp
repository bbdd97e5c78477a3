#include "core/PercorsoAbbreviato.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString kCartellaLunga = QStringLiteral(
    "/home/utente/programmi/una/cartella/del/programma/molto/lunga/che/non/entra/upload/002/");
const QString kFile = QStringLiteral("01234560041_2026_00001_OPERREGI.txt");

TEST(PercorsoAbbreviatoTesto, KeepsTheNameWholeAndShortensTheFolderInTheMiddle) {
    const QFont carattere = QApplication::font();
    const QFontMetrics metrica(carattere);
    const QString percorso = kCartellaLunga + kFile;
    const int larghezza = metrica.horizontalAdvance(percorso) / 2;
    const QString mostrato = percorsoAbbreviato(percorso, metrica, larghezza);
    EXPECT_TRUE(mostrato.endsWith(u'/' + kFile)) << mostrato.toStdString();
    EXPECT_TRUE(mostrato.startsWith(QStringLiteral("/home/"))) << mostrato.toStdString();
    EXPECT_TRUE(mostrato.contains(QChar(0x2026))) << mostrato.toStdString();
    EXPECT_LE(metrica.horizontalAdvance(mostrato), larghezza);

    const struct {
        QString percorso;
        int larghezza;
        QString fine; // what the shown text ends with
    } casi[] = {
        // Whole where it fits.
        {percorso, metrica.horizontalAdvance(percorso), percorso},
        // A folder keeps its last folder and its separator.
        {kCartellaLunga, metrica.horizontalAdvance(kCartellaLunga) / 2,
         QStringLiteral("/upload/002/")},
        // Windows separators.
        {QStringLiteral("C:\\Programmi\\Cartella molto lunga del programma\\accise\\ALCOAV\\W") +
             QStringLiteral("DAA_0001.TXT"),
         metrica.horizontalAdvance(QStringLiteral("C:\\Programmi\\WDAA_0001.TXT")),
         QStringLiteral("\\WDAA_0001.TXT")},
        // A name wider than the room keeps its end, which tells two files apart.
        {percorso, metrica.horizontalAdvance(kFile) / 2, QStringLiteral("_OPERREGI.txt")},
    };
    for (const auto& caso : casi) {
        const QString testo = percorsoAbbreviato(caso.percorso, metrica, caso.larghezza);
        EXPECT_TRUE(testo.endsWith(caso.fine)) << testo.toStdString();
        EXPECT_LE(metrica.horizontalAdvance(testo), caso.larghezza) << testo.toStdString();
    }
}

// A window of fixed width with a label and a line box for paths, and a box for the focus.
class FinestraPercorsi : public ::testing::Test {
protected:
    void SetUp() override {
        auto* g = new QGridLayout(&finestra);
        etichetta = new QLabel;
        etichetta->setObjectName(QStringLiteral("Nome_File"));
        PercorsoAbbreviato::installa(etichetta);
        casella = new QLineEdit;
        casella->setToolTip(QStringLiteral("Cartella dei file"));
        PercorsoAbbreviato::installa(casella);
        altra = new QLineEdit;
        g->addWidget(etichetta, 0, 0);
        g->addWidget(casella, 1, 0);
        g->addWidget(altra, 2, 0);
        finestra.setFixedWidth(320);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        altra->setFocus();
    }
    QWidget finestra;
    QLabel* etichetta = nullptr;
    QLineEdit* casella = nullptr;
    QLineEdit* altra = nullptr;
};

TEST_F(FinestraPercorsi, ALongPathShowsItsNameWholeAndTheWholePathInTheTooltip) {
    const QString percorso = kCartellaLunga + kFile;
    etichetta->setText(percorso);
    casella->setText(percorso);
    etichetta->repaint();
    QApplication::processEvents();
    for (QWidget* w : {static_cast<QWidget*>(etichetta), static_cast<QWidget*>(casella)}) {
        const PercorsoAbbreviato* p = PercorsoAbbreviato::di(w);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->abbreviato());
        EXPECT_TRUE(p->testoMostrato().endsWith(u'/' + kFile)) << p->testoMostrato().toStdString();
        EXPECT_LE(w->fontMetrics().horizontalAdvance(p->testoMostrato()), w->width());
    }
    // The text stays the whole path for the program.
    EXPECT_EQ(etichetta->text(), percorso);
    EXPECT_EQ(casella->text(), percorso);
    EXPECT_EQ(etichetta->toolTip(), percorso);
    EXPECT_EQ(casella->toolTip(), QStringLiteral("Cartella dei file\n") + percorso);
    // The path never widens its window.
    EXPECT_EQ(finestra.width(), 320);
    EXPECT_LT(finestra.sizeHint().width(), etichetta->fontMetrics().horizontalAdvance(percorso));
}

TEST_F(FinestraPercorsi, TheBoxIsEditedWholeAndAShortPathKeepsTheBoxOwnTooltip) {
    const QString percorso = kCartellaLunga + kFile;
    casella->setText(percorso);
    casella->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(PercorsoAbbreviato::di(casella)->testoMostrato(), percorso);
    altra->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(PercorsoAbbreviato::di(casella)->abbreviato());

    casella->setText(QStringLiteral("upload/"));
    etichetta->setText(QStringLiteral("upload/a.txt"));
    etichetta->repaint();
    EXPECT_FALSE(PercorsoAbbreviato::di(casella)->abbreviato());
    EXPECT_EQ(casella->toolTip(), QStringLiteral("Cartella dei file"));
    EXPECT_EQ(etichetta->toolTip(), QString());
}

TEST_F(FinestraPercorsi, TheBoxDrawsTheShortenedPathAsABoxHoldingItWouldDrawIt) {
    const QString percorso = kCartellaLunga + kFile;
    casella->setText(percorso);
    QApplication::processEvents();
    const QString mostrato = PercorsoAbbreviato::di(casella)->testoMostrato();
    ASSERT_NE(mostrato, percorso);
    // A plain box of the same size in the same window, holding the shortened text.
    auto* pari = new QLineEdit(&finestra);
    pari->setFocusPolicy(Qt::NoFocus);
    pari->setGeometry(casella->geometry());
    pari->setText(mostrato);
    pari->setCursorPosition(0);
    pari->show();
    QApplication::processEvents();
    EXPECT_EQ(casella->grab().toImage(), pari->grab().toImage());
}

} // namespace
