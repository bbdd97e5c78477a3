/*
 * Opens the suite's windows on a demo company and measures how they are laid out on the screen.
 * The fixture writes what some windows need in order to open, starts the menu and hands out
 * windows through aperta, which opens a window a second time when its first opening closed it.
 * From there esamina passes the window to Geometria, which walks the tree of child widgets and
 * gathers one line of text per fault, so a single failed expectation lists them together. Modal
 * windows that appear meanwhile are examined and closed by a timer, which must stay alive as long
 * as they may come. The tests delete each window after use, so that the next opening builds a new
 * one; TearDown removes those left by a test that ended early.
 */
#include "support/MenuDemoDiProva.h"

#include "app/FinestreSuite.h"
#include "cellar/FinestreCantina.h"
#include "cellar/windows/Frm_Lot.h"
#include "core/DimensioniFinestra.h"
#include "core/FiltriTasti.h"
#include "core/FinestreCore.h"
#include "core/FrmVideo.h"
#include "core/ParametriCondivisi.h"
#include "core/PercorsoAbbreviato.h"
#include "excise/FinestreAccise.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/FinestreDocumentiHost.h"
#include "milling/FinestreMolitura.h"
#include "milling/workbench/FrmGDDT.h"
#include "oil/FinestreOlio.h"
#include "platform/StampanteRegistrata.h"
#include "prints/FinestreStampe.h"
#include "prints/parametric/windows/StampePredefinite.h"
#include "shell/MenuPrincipale.h"
#include "shell/Par_Conn.h"
#include "shell/Q_QxMenu.h"
#include "shell/Sce_Azi.h"
#include "suitedb/RecordParametri.h"
#include "support/AvvioSenzaParConnESceAzi.h"
#include "support/ProgrammaInCartella.h"
#include "tools/FinestreStrumenti.h"
#include "vessels/FinestreRecipienti.h"
#include "wine/FinestreVino.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Names a widget in the fault lines by class and object name, as in QLabel 'Des_Op'; a widget
// without a name shows '?'.
QString nomeDi(const QWidget* w) {
    const QString nome = w->objectName();
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()),
                                         nome.isEmpty() ? QStringLiteral("?") : nome);
}

// Position first, then size: a rectangle at 10,20 that is 100 wide and 30 high reads "10,20
// 100x30".
QString rettangolo(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control whose children are its own inner parts, not controls of the window.
bool controlloChiuso(const QWidget* w) {
    // Geometria does not descend into these. A list or a text view is a scroll area too and counts
    // as closed, whereas a QScrollArea holds controls of the window and must be walked, hence the
    // exception in the last condition.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTabBar*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

// The width a line box leaves to its text.
int spazioDelTesto(const QLineEdit* campo) {
    // QLineEdit keeps its own filling of the style option protected, so the same fields are set
    // here by hand; the style needs them to tell the frame from the room inside it.
    QStyleOptionFrame opzioni;
    opzioni.initFrom(campo);
    opzioni.rect = campo->rect();
    // A box without a frame gives its whole width to the contents, so the frame width must be 0
    // there or the room would come out too small.
    opzioni.lineWidth =
        campo->hasFrame()
            ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, campo)
            : 0;
    opzioni.midLineWidth = 0;
    opzioni.state |= QStyle::State_Sunken;
    // The style decides the contents rectangle, so the result follows the style in use. With
    // contents 100 pixels wide and no text margins, the room for the text is 100 - 4 - 1 = 95.
    const QRect contenuto =
        campo->style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, campo);
    const QMargins margini = campo->textMargins();
    // The line box keeps 2 pixels on each side and 1 for the cursor.
    return contenuto.width() - margini.left() - margini.right() - 2 * 2 - 1;
}

// Pixels between a list and a heading above it.
constexpr int kDistanzaIntestazione = 12;

// What is wrong with the layout of a window open on the screen: one line per fault.
class Geometria {
public:
    // tagliabili: the controls that may cut a text longer than their place.
    explicit Geometria(QWidget* finestra, QStringList tagliabili = {})
        : finestra_(finestra), tagliabili_(std::move(tagliabili)) {}

    // Checks the window itself, then its controls from the top down. Faults are added to difetti_
    // and never cleared, so an object serves for one call: a second would repeat the lines of the
    // first.
    QStringList difetti() {
        // The available area leaves out what the desktop keeps for itself, and frameGeometry
        // includes title bar and borders, so a window whose inside fits can still be told as
        // leaving the screen.
        const QRect schermo = finestra_->screen()->availableGeometry();
        if (!schermo.contains(finestra_->frameGeometry()))
            segnala(QStringLiteral("la finestra %1 esce dallo schermo %2")
                        .arg(rettangolo(finestra_->frameGeometry()), rettangolo(schermo)));
        // Qt has no flag for a fixed size: a window is fixed when its minimum and maximum sizes
        // are equal.
        if (finestra_->minimumSize() != finestra_->maximumSize())
            segnala(QStringLiteral("dimensioni non fisse: minima %1x%2, massima %3x%4")
                        .arg(finestra_->minimumWidth())
                        .arg(finestra_->minimumHeight())
                        .arg(finestra_->maximumWidth())
                        .arg(finestra_->maximumHeight()));
        esamina(finestra_);
        return difetti_;
    }

private:
    void segnala(const QString& testo) { difetti_ << testo; }

    // Visibility is asked relative to the examined window, so a control inside a hidden frame is
    // left out. Child windows have a place of their own on the screen, and a control with no width
    // or height covers nothing.
    bool visibile(const QWidget* w) const {
        return !w->isWindow() && w->isVisibleTo(finestra_) && w->width() > 0 && w->height() > 0;
    }

    // Takes the direct children of one container, compares them with it and with each other, then
    // calls itself on those that are containers in turn. The recursion ends at closed controls and
    // at widgets without visible children.
    void esamina(QWidget* contenitore) {
        QList<QWidget*> figli;
        for (QObject* o : contenitore->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && visibile(w))
                figli << w;
        }
        // A child's geometry is in its parent's coordinates, so it is compared with rect(), which
        // starts at 0,0, and not with the container's own geometry.
        const QRect interno = contenitore->rect();
        for (qsizetype i = 0; i < figli.size(); ++i) {
            QWidget* w = figli[i];
            if (!interno.contains(w->geometry()))
                segnala(QStringLiteral("%1 (%2) esce da %3 (%4)")
                            .arg(nomeDi(w), rettangolo(w->geometry()), nomeDi(contenitore),
                                 rettangolo(interno)));
            // Starting from i + 1 tells each overlapping pair once: three children give 0-1, 0-2
            // and 1-2. Controls that only touch are no fault: one covering x 0 to 9 does not
            // intersect one that begins at x 10.
            for (qsizetype j = i + 1; j < figli.size(); ++j) {
                if (w->geometry().intersects(figli[j]->geometry()))
                    segnala(QStringLiteral("%1 (%2) si sovrappone a %3 (%4)")
                                .arg(nomeDi(w), rettangolo(w->geometry()), nomeDi(figli[j]),
                                     rettangolo(figli[j]->geometry())));
            }
            controlla(w);
            if (!controlloChiuso(w))
                esamina(w);
        }
        // Headings can only be judged against the complete list of siblings, so this comes after
        // the loop; a label belongs to a list only when both have the same parent.
        intestazioni(figli);
    }

    // The labels just above a list of fixed columns are its headings: they use its font.
    void intestazioni(const QList<QWidget*>& figli) {
        for (QWidget* w : figli) {
            auto* lista = qobject_cast<QAbstractItemView*>(w);
            // QFontInfo describes the font really used, which may differ from the one asked for. A
            // list in a proportional font has no character columns to line up with, so it is
            // passed over.
            if (!lista || !QFontInfo(lista->font()).fixedPitch())
                continue;
            for (QWidget* sopra : figli) {
                auto* etichetta = qobject_cast<QLabel*>(sopra);
                // For a list that starts at y 100 a heading's bottom edge lies between 88 and 99,
                // and the label must share some horizontal stretch with the list. Labels further
                // up or to the side are ordinary captions.
                const QRect r = sopra->geometry();
                if (!etichetta || etichetta->text().isEmpty() || r.bottom() >= lista->y() ||
                    r.bottom() < lista->y() - kDistanzaIntestazione || r.right() < lista->x() ||
                    r.left() > lista->geometry().right())
                    continue;
                // Only the family is compared; a heading may differ from its list in size or
                // weight without being told.
                if (QFontInfo(etichetta->font()).family() != QFontInfo(lista->font()).family())
                    segnala(QStringLiteral("%1 sopra %2 in un altro carattere (%3)")
                                .arg(nomeDi(etichetta), nomeDi(lista),
                                     QFontInfo(etichetta->font()).family()));
            }
        }
    }

    // Four checks on one control: room for the widest value of a line box, the text it shows now,
    // the size against the one it asks for, and a button with neither caption nor image. One
    // control can give several lines.
    void controlla(QWidget* w) {
        if (auto* casella = qobject_cast<QLineEdit*>(w)) {
            // The widest value is used in place of the present one, because a box that is empty
            // now may be filled later. A date box is measured on a full date of zeros; a box with
            // no known widest value needs 0 pixels here and is judged by its size hint further
            // down.
            const QString valore = qobject_cast<CampoData*>(w) ? QStringLiteral("00/00/0000")
                                                               : valorePiuLargo(*casella);
            const int serve = casella->fontMetrics().horizontalAdvance(valore);
            if (spazioDelTesto(casella) < serve)
                segnala(QStringLiteral("%1 lascia %2 pixel a \"%3\" che ne vuole %4")
                            .arg(nomeDi(w))
                            .arg(spazioDelTesto(casella))
                            .arg(valore)
                            .arg(serve));
        }
        // Separate from the check above: the text shown now can be longer than the widest value
        // declared for the box.
        testoIntero(w);
        // A control squeezed below the size it asks for cuts its caption or its value (a box
        // that knows its widest value was checked on that).
        const bool testo = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
        // A control cannot grow beyond its maximum, so the size asked for is cut to it: a hint of
        // 120x30 with a maximum of 100x24 becomes 100x24. Without this, controls fixed on purpose
        // would be told as squeezed.
        QSize chiesta = w->sizeHint().boundedTo(w->maximumSize());
        auto* casella = qobject_cast<QLineEdit*>(w);
        // The width a QLineEdit asks for is a general one, unrelated to its values; once the
        // widest value is known only the height is left to check.
        if (casella && !valorePiuLargo(*casella).isEmpty())
            chiesta.setWidth(0);
        // A wrapping label has no single width to ask for: the height it needs follows from the
        // width it has, so only that height is compared.
        auto* etichetta = qobject_cast<QLabel*>(w);
        if (etichetta && etichetta->wordWrap())
            chiesta = {0, etichetta->heightForWidth(etichetta->width())};
        // A value that takes the room it is given, cut when longer.
        if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            chiesta.setWidth(0);
        // Only boxes, combos, buttons and labels are judged by their size hint. Lists and frames
        // are not: they scroll or hold other controls, and may be smaller than they ask for.
        if (testo && (w->width() < chiesta.width() || w->height() < chiesta.height()))
            segnala(QStringLiteral("%1 compresso a %2x%3, chiede %4x%5")
                        .arg(nomeDi(w))
                        .arg(w->width())
                        .arg(w->height())
                        .arg(chiesta.width())
                        .arg(chiesta.height()));
        // Check boxes and radio buttons are other classes and stay out of this check. The '&' is
        // removed first, so a caption made of the shortcut mark alone counts as empty; text()
        // gives a copy, and the button keeps its caption.
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
            const auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().remove(QLatin1Char('&')).trimmed().isEmpty() && b->icon().isNull())
                segnala(QStringLiteral("%1 non ha né immagine né didascalia").arg(nomeDi(w)));
        }
    }

    // The text a box or a label shows now fits its width.
    void testoIntero(QWidget* w) {
        // The exemption is by object name and covers this check alone: a control named there is
        // still checked for overlaps, for leaving its container and for its size.
        if (tagliabili_.contains(w->objectName()))
            return;
        int spazio = 0;
        int serve = 0;
        QString valore;
        if (auto* casella = qobject_cast<QLineEdit*>(w)) {
            // In the other echo modes the box draws something else than its text, so the width of
            // the text would prove nothing.
            if (casella->echoMode() != QLineEdit::Normal)
                return;
            valore = casella->text();
            // A path box is judged by what it shows, its file name whole.
            if (const PercorsoAbbreviato* percorso = PercorsoAbbreviato::di(w))
                valore = percorso->testoMostrato();
            spazio = spazioDelTesto(casella);
            serve = casella->fontMetrics().horizontalAdvance(valore);
        } else if (auto* etichetta = qobject_cast<QLabel*>(w)) {
            valore = etichetta->text();
            if (const PercorsoAbbreviato* percorso = PercorsoAbbreviato::di(w))
                valore = percorso->testoMostrato();
            // Wrapped text goes on to further lines and rich text contains tags that are not
            // drawn, so the plain width of the string says nothing about either.
            if (etichetta->wordWrap() || Qt::mightBeRichText(valore))
                return;
            // An indent of -1, the default of QLabel, means that none was set; it is taken as 0
            // and must not add a pixel to the room.
            const int rientro = std::max(etichetta->indent(), 0);
            spazio = etichetta->contentsRect().width() - rientro;
            // With a buddy the '&' of the shortcut is not drawn.
            const int segni = etichetta->buddy() ? int(Qt::TextShowMnemonic) : 0;
            // With several lines the widest one decides, since the label needs room for that line
            // only once.
            for (const QString& riga : valore.split(u'\n'))
                serve = std::max(serve, etichetta->fontMetrics().size(segni, riga).width());
        }
        if (!valore.isEmpty() && spazio < serve)
            segnala(QStringLiteral("%1 taglia \"%2\": %3 pixel, ne vuole %4")
                        .arg(nomeDi(w), valore)
                        .arg(spazio)
                        .arg(serve));
    }

    // Not owned: the window must outlive this object, and the caller deletes it.
    QWidget* finestra_;
    // Object names, not pointers, so they can be written down before the window exists.
    QStringList tagliabili_;
    // Fault lines in the order they are found: the window first, then each control followed by
    // what it contains.
    QStringList difetti_;
};

// The main window on the demo company with every area's windows, started, on a program
// folder whose path has the same length wherever the sources are (the boxes that show a file
// of the program folder are measured with it).
class FinestreSulloSchermo : public MenuDemoDiProva {
protected:
    // The six X's become six other characters, so the path keeps its length from run to run and
    // the measured widths stay comparable.
    QTemporaryDir programma{QStringLiteral("/tmp/QLutem-XXXXXX")};
    // Built in SetUp, after the folder has proved valid. Being declared after the folder, it is
    // destroyed before the folder is removed.
    std::optional<ProgrammaInCartella> inCartella;

    // The print records are written before the menu starts, so they are in the company's tables
    // when the first window is opened. An ASSERT that fails here ends the preparation, and the
    // test body does not run.
    void SetUp() override {
        ASSERT_TRUE(programma.isValid()) << programma.errorString().toStdString();
        inCartella.emplace(programma.path());
        preparaDemo();
        // The built-in print definitions, which the parametric print window needs to open.
        Db azienda = a.database.apri(QStringLiteral("QAZI001"));
        for (const auto& stampa : StampePredefinite::kStampe)
            ASSERT_TRUE(Scrive_su_XX_PAR_STAMPE(azienda, 0, kFamigliaStampeArticoli,
                                                StampePredefinite::definizione(stampa))
                            .ok());
        // A template print of each family, which the document print window needs to open.
        for (const char* famiglia : {"1", "2", "3"})
            ASSERT_TRUE(Scrive_su_XX_PAR_STAMPE(azienda, 0, QString::fromLatin1(famiglia),
                                                {QStringLiteral("PROVA DOCUMENTI"), QString(),
                                                 QString(), QStringLiteral("prova.txt")})
                            .ok());
        // The call goes through the virtual method, so a derived fixture registers its own set.
        // This works here because the object is complete by the time SetUp runs; in a constructor
        // the override would not be reached.
        avviaMenu([this](const RegistraFinestra& registra) { registraFinestre(registra); });
    }
    // The windows of the areas every window of the menu is examined in.
    virtual void registraFinestre(const RegistraFinestra& registra) {
        // The areas a test can reach are decided here: a menu item whose window is not registered
        // is skipped by the tests that walk the menu.
        registraFinestreCore(registra);
        registraFinestreDocumentiHost(registra);
        registraFinestreCantina(registra);
        registraFinestreRecipienti(registra);
        registraFinestreStrumenti(registra);
        registraFinestreVino(registra);
        registraFinestreAccise(registra);
        registraFinestreOlio(registra);
        registraFinestreMolitura(registra);
        registraFinestreStampe(registra);
    }
    // Deletes the windows a test left open, for instance after a failed ASSERT, while the menu
    // still exists. For a name that is not open the pointer is null, and deleting null does
    // nothing.
    void TearDown() override {
        for (const QString& nome : menu->finestre().nomi())
            delete menu->finestre().aperta(nome);
    }

    // The window of that name open and shown, opening it again when its first opening
    // closed it (a first opening may prepare the company's tables and close). A modal window
    // it opens on loading is examined and closed.
    QWidget* aperta(const QString& nome, const std::function<void()>& apri) {
        // The variable looks unused but keeps the watch alive through both attempts. A modal
        // window opened inside apri would otherwise hold up the test.
        const auto modali = sorvegliaModali(nome);
        for (int volta = 0; volta < 2; ++volta) {
            // May run twice, so the function passed in must be one that can be repeated, such as
            // triggering a menu action.
            apri();
            QApplication::processEvents();
            if (QWidget* finestra = menu->finestre().aperta(nome)) {
                // Being in the open set is not enough: the window must be visible and really on
                // the screen, since sizes read before that may not be final.
                if (finestra->isVisible() && QTest::qWaitForWindowExposed(finestra))
                    return finestra;
            }
            // A window can take a few turns of the event loop to go away. The second attempt must
            // start with none open, so the wait comes first; a window that stays open but hidden
            // fails here.
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu->finestre().aperta(nome) == nullptr; }));
        }
        // Both attempts failed. The caller passes this null to esamina, which turns it into a
        // failure with the messages shown so far.
        return nullptr;
    }
    // While it lives, a modal window shown (the printer settings a window asks for when it
    // loads) is examined and closed.
    std::unique_ptr<QTimer> sorvegliaModali(const QString& come) {
        // The caller holds the timer through the returned pointer; destroying it ends the watch.
        // The name is captured by value because the timer outlives this call.
        auto modali = std::make_unique<QTimer>();
        QObject::connect(modali.get(), &QTimer::timeout, [this, come] {
            // A modal window runs an event loop of its own, so the timer keeps firing while the
            // code that opened it waits. Closing the window lets that code go on.
            if (QWidget* modale = QApplication::activeModalWidget()) {
                esamina(come + QStringLiteral(" > ") + modale->objectName(), modale);
                modale->close();
            }
        });
        modali->start(50);
        return modali;
    }
    // The ASSERT for a null window leaves this method only, not the test that called it, so
    // callers that go on must check the pointer themselves before using it. Each call makes a new
    // Geometria and so starts with no faults.
    void esamina(const QString& come, QWidget* finestra, const QStringList& tagliabili = {}) {
        ASSERT_NE(finestra, nullptr) << come.toStdString() << ": non si apre ("
                                     << a.dialoghi.testi().join(" / ").toStdString() << ")";
        const QStringList difetti = Geometria(finestra, tagliabili).difetti();
        EXPECT_TRUE(difetti.isEmpty())
            << come.toStdString() << " (" << finestra->width() << "x" << finestra->height()
            << ", chiede " << finestra->sizeHint().width() << "x" << finestra->sizeHint().height()
            << "):\n  " << difetti.join(QStringLiteral("\n  ")).toStdString();
    }
};

// Walks the menu as a user would, through the actions, and examines each window as it opens; a
// window with an enabled print choice is examined a second time in that state.
TEST_F(FinestreSulloSchermo, EveryMenuItemOpensItsWindowWholeOnTheScreenAtAFixedSize) {
    QStringList aperte;
    for (const MenuPrincipale::Voce& voce : MenuPrincipale::voci()) {
        const QString nome = QString::fromUtf8(voce.destinazione);
        // Items that do something other than open a window have nothing to measure.
        if (voce.azione != MenuPrincipale::Azione::Finestra || !menu->finestre().registrata(nome))
            continue;
        auto* azione = menu->findChild<QAction*>(QString::fromUtf8(voce.nome));
        ASSERT_NE(azione, nullptr) << voce.nome;
        QWidget* finestra = aperta(nome, [azione] { azione->trigger(); });
        esamina(QStringLiteral("%1 (%2)").arg(nome, QString::fromUtf8(voce.nome)), finestra);
        // A table window shows its print frame in the print work, at the same size.
        auto* stampa =
            finestra ? finestra->findChild<QAbstractButton*>(QStringLiteral("Tp_Lav_1")) : nullptr;
        if (stampa && stampa->isEnabled()) {
            // Taken before the click: showing the print frame must not resize the window.
            const QSize dimensione = finestra->size();
            stampa->click();
            QApplication::processEvents();
            EXPECT_EQ(finestra->size(), dimensione) << nome.toStdString();
            esamina(QStringLiteral("%1 (%2, Stampa)").arg(nome, QString::fromUtf8(voce.nome)),
                    finestra);
        }
        // Two items can lead to the same window, as M_G_Pro and M_G_Pro1 do to Q_G_PROD; deleting
        // it makes the next item build its own in place of finding this one.
        if (finestra)
            delete finestra;
        // Added even when the opening failed, which esamina has told already; the check below is
        // about registration, not about opening.
        aperte << nome;
    }
    // Every area registered its windows.
    for (const char* nome : {"Q_G_PROD", "Q_TB_REC", "FrmRegcom", "FrmTrCom", "FrmZqRegOli",
                             "FrmGDDT", "Q_CMDSQL", "Tb_Ex_Fe", "FrmZqQXSTAR"})
        EXPECT_TRUE(aperte.contains(QString::fromUtf8(nome))) << nome;
}

TEST_F(FinestreSulloSchermo, CellarWindowKeepsItsSizeAndItsBoxesWholeInEveryLayout) {
    // The frames each sector shows with some operations, and descriptions longer than their
    // place.
    const struct {
        // Object name of the menu action; both cases open Q_G_PROD, each for its own sector.
        const char* voce;
        // Operation typed into Cod_Doc; when empty, nothing is typed and the window stays as it
        // opened.
        QString operazione;
        // Frames forced to show, whatever the operation did with them, so that the layout measured
        // is the intended one.
        QStringList visibili;
        // Frames forced to hide, so that they are not told as overlapping those shown.
        QStringList nascosti;
    } casi[] = {
        {"M_G_Pro", QStringLiteral("IMBO"), {"Frm_Nt_Ri", "Frm_Rec_2"}, {"Frm_Rec_1"}},
        {"M_G_Pro1", QString(), {"Frm_Dop", "Frm_Rec_2", "Tp_Ditta"}, {"Frm_Rec_1"}},
    };
    for (const auto& caso : casi) {
        auto* azione = menu->findChild<QAction*>(QString::fromUtf8(caso.voce));
        ASSERT_NE(azione, nullptr);
        QWidget* finestra = aperta(QStringLiteral("Q_G_PROD"), [azione] { azione->trigger(); });
        ASSERT_NE(finestra, nullptr) << caso.voce;
        // Size before anything is typed or shown; it is compared again after the frames and the
        // long texts have been set.
        const QSize dimensione = finestra->size();
        if (!caso.operazione.isEmpty()) {
            // The operation typed and left lays the window out for itself.
            const auto modali = sorvegliaModali(QStringLiteral("Q_G_PROD"));
            auto* codice = finestra->findChild<QLineEdit*>(QStringLiteral("Cod_Doc"));
            // Selecting the text first makes the typed code replace what the box holds; moving the
            // focus to Cod_Dep then leaves the box, which is what makes the window act on the
            // code.
            codice->setFocus();
            codice->selectAll();
            QTest::keyClicks(codice, caso.operazione);
            finestra->findChild<QWidget*>(QStringLiteral("Cod_Dep"))->setFocus();
            QApplication::processEvents();
            // The code must still stand after the box was left, neither cleared nor replaced;
            // otherwise the layout measured below would belong to some other operation.
            EXPECT_EQ(codice->text(), caso.operazione);
            // The longest code of a document type shows whole.
            EXPECT_GE(spazioDelTesto(codice),
                      codice->fontMetrics().horizontalAdvance(QString(10, u'M')));
        }
        for (const QString& nome : caso.visibili)
            finestra->findChild<QWidget*>(nome)->setVisible(true);
        for (const QString& nome : caso.nascosti)
            finestra->findChild<QWidget*>(nome)->setVisible(false);
        // Used twice: these labels get a text too long for them, and the same names are passed to
        // esamina as those allowed to cut it.
        const QStringList lunghe{QStringLiteral("Des_Op"),      QStringLiteral("Des_Dep"),
                                 QStringLiteral("Des_Cli_For"), QStringLiteral("Des_Art_0"),
                                 QStringLiteral("Des_Art_1"),   QStringLiteral("Des_Grp")};
        for (const QString& nome : lunghe)
            finestra->findChild<QLabel*>(nome)->setText(
                QStringLiteral("Descrizione molto lunga di un articolo di cantina"));
        // Pending layout work has to run first, or a change of size caused by the new texts would
        // go unseen.
        QApplication::processEvents();
        EXPECT_EQ(finestra->size(), dimensione) << caso.voce;
        // Those descriptions are longer than any the window is laid out for.
        esamina(QString::fromUtf8(caso.voce), finestra, lunghe);
        delete finestra;
    }
}

TEST_F(FinestreSulloSchermo, MillingWorkbenchShowsTheChosenLoadWhole) {
    auto* azione = menu->findChild<QAction*>(QStringLiteral("M_GesAM"));
    ASSERT_NE(azione, nullptr);
    // The cast gives null both when the window did not open and when it is of another class; the
    // ASSERT below covers the two cases.
    auto* banco =
        qobject_cast<FrmGDDT*>(aperta(QStringLiteral("FrmGDDT"), [azione] { azione->trigger(); }));
    ASSERT_NE(banco, nullptr);
    // The final date is moved to the end of 2026 so that the search reaches the load of
    // 10/11/2026. The focus must leave the box before the search button is pressed.
    auto* fine = banco->findChild<QLineEdit*>(QStringLiteral("TDataF"));
    fine->setFocus();
    fine->selectAll();
    QTest::keyClicks(fine, QStringLiteral("31122026"));
    banco->findChild<QWidget*>(QStringLiteral("Tp_Doc_TA05"))->setFocus();
    banco->findChild<QPushButton*>(QStringLiteral("Ricerca_Pesate"))->click();
    // Stays -1 when movement 27 is not among the lines found, and the ASSERT stops the test before
    // that index is used.
    int riga = -1;
    for (int i = 0; i < banco->banco().righe.size(); ++i)
        if (banco->banco().righe[i].movimento == 27)
            riga = i;
    ASSERT_GE(riga, 0);
    // The index found in the workbench's own lines is used as the row of the list's model, so the
    // two must be in the same order.
    auto* lista = banco->findChild<QListView*>(QStringLiteral("ListaDoc"));
    // A real click in the middle of the line, sent to the viewport because that is the widget of a
    // list that receives the mouse.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(riga, 0)).center());
    for (const auto& [nome, valore] : {std::pair{"Numero_Documento", "32"},
                                       {"Data_Documento", "10/11/2026"},
                                       {"Kg_Olive", "1250"}})
        EXPECT_EQ(banco->findChild<QLabel*>(QString::fromLatin1(nome))->text(), valore) << nome;
    // Each heading starts at the character of its column in the lines.
    const QString linea = lista->model()->index(riga, 0).data().toString();
    // "Kg Olive" and "1.250,00" both have 8 characters, so adding 7 to the start gives the last
    // character of each: heading and amount must end in the same column.
    const QString intestazione = banco->findChild<QLabel*>(QStringLiteral("Lb_Ml"))->text();
    EXPECT_EQ(intestazione.indexOf(QStringLiteral("Kg Olive")) + 7,
              linea.indexOf(QStringLiteral("1.250,00")) + 7);
    // The search for the bar starts at character 36, and the heading must begin right after it:
    // with a bar at 40, "Ragione" stands at 41.
    EXPECT_EQ(intestazione.indexOf(QStringLiteral("Ragione")), linea.indexOf(u'|', 36) + 1);
    esamina(QStringLiteral("FrmGDDT (carico 27)"), banco);
    delete banco;
}

TEST_F(FinestreSulloSchermo, EveryWindowOpenedByOthersOpensWholeOnTheScreenAtAFixedSize) {
    QStringList nelMenu;
    for (const MenuPrincipale::Voce& voce : MenuPrincipale::voci())
        nelMenu << QString::fromUtf8(voce.destinazione);
    // Proves at the end that the loop really examined something.
    QStringList esaminate;
    // The company change opens no window of its own.
    nelMenu << kFinestraCambioAzienda;
    for (const QString& nome : menu->finestre().nomi()) {
        if (nelMenu.contains(nome))
            continue;
        // Set before each opening and not once ahead of the loop, so that a value left by the
        // previous window does not reach the next one.
        menu->finestre().ultimiValori().Tipo_Lavoro = QStringLiteral("01");
        // These windows have no menu action, so they are opened by name, as other windows do.
        QWidget* finestra = aperta(nome, [this, &nome] { menu->finestre().apri(nome); });
        esamina(nome, finestra);
        if (finestra)
            delete finestra;
        esaminate << nome;
    }
    EXPECT_TRUE(esaminate.contains(QStringLiteral("Frmlstamp")));
}

TEST_F(FinestreSulloSchermo, StartUpLotAndListWindowsOpenWholeOnTheScreenAtAFixedSize) {
    {
        // Made directly on the shared state, without the menu; the block ends its life before the
        // next window is shown.
        Par_Conn connessione(a.stato);
        connessione.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&connessione));
        esamina(QStringLiteral("Par_Conn"), &connessione);
    }
    {
        Sce_Azi azienda(a.stato);
        azienda.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&azienda));
        esamina(QStringLiteral("Sce_Azi"), &azienda);
    }
    QString lotto;
    // Queued before the call because Frm_Lot::mostra returns only once its window is closed; the
    // timer fires inside that wait, examines the window and closes it.
    QTimer::singleShot(0, [this, &lotto] {
        if (QWidget* modale = QApplication::activeModalWidget()) {
            lotto = modale->objectName();
            esamina(lotto, modale);
            modale->close();
        }
    });
    Frm_Lot::mostra(contestoHost(a.stato, QStringLiteral("00")), QStringLiteral("VBS01"), QString(),
                    {});
    // When no modal window was active the name is still empty and this fails, so a lot window that
    // never appeared is not passed over in silence.
    EXPECT_EQ(lotto, "Frm_Lot");
    // The print lists of the vessel and wine article tables.
    for (const auto& [voce, finestra, lista] : {std::tuple{"M_Tab_Bot", "Q_TB_REC", "Stm_Txt"},
                                                std::tuple{"M_QxPro2", "FrmZqQXPROD", "Stm_Art"}}) {
        auto* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        ASSERT_NE(azione, nullptr) << voce;
        QWidget* tabella = aperta(QString::fromUtf8(finestra), [azione] { azione->trigger(); });
        ASSERT_NE(tabella, nullptr) << finestra;
        {
            // The watch covers the click alone. It ends with the block, so that it cannot close
            // the list while the test waits for it and examines it.
            const auto modali = sorvegliaModali(QString::fromUtf8(lista));
            tabella->findChild<QPushButton*>(QStringLiteral("Stampa"))->click();
        }
        // The list is looked for among the children of the table window, which therefore deletes
        // it too; only the table is deleted below.
        auto* stampa = tabella->findChild<QWidget*>(QString::fromUtf8(lista));
        ASSERT_NE(stampa, nullptr) << lista;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stampa));
        esamina(QString::fromUtf8(lista), stampa);
        delete tabella;
    }
}

TEST_F(FinestreSulloSchermo, UnderALongProgramFolderEveryPathShowsItsNameWhole) {
    QTemporaryDir radice;
    // Spaces and an accented letter are part of the trial, besides the length: the path has to
    // survive encoding and shortening.
    const QString programma =
        radice.filePath(QStringLiteral("una cartella del programma lunga come quelle di chi "
                                       "la installa in profondità/QLutem"));
    ASSERT_TRUE(QDir().mkpath(programma));
    qputenv("QLUTEM_HOME", QFile::encodeName(programma));
    // Removes the variable on each way out of the test, a failed ASSERT included; otherwise later
    // tests in the same process would find a folder that no longer exists.
    const auto ripristina = qScopeGuard([] { qunsetenv("QLUTEM_HOME"); });
    QStringList mostrati;
    for (const MenuPrincipale::Voce& voce : MenuPrincipale::voci()) {
        const QString nome = QString::fromUtf8(voce.destinazione);
        if (voce.azione != MenuPrincipale::Azione::Finestra || !menu->finestre().registrata(nome))
            continue;
        auto* azione = menu->findChild<QAction*>(QString::fromUtf8(voce.nome));
        QWidget* finestra = aperta(nome, [azione] { azione->trigger(); });
        // A window that does not open is passed over, since this test is only about the paths
        // shown.
        if (!finestra)
            continue;
        for (QWidget* w : finestra->findChildren<QWidget*>()) {
            auto* casella = qobject_cast<QLineEdit*>(w);
            auto* etichetta = qobject_cast<QLabel*>(w);
            // The whole text held by the control, not the shortened form it draws. Widgets that
            // are neither box nor label give an empty text and are skipped below.
            const QString testo =
                casella ? casella->text() : (etichetta ? etichetta->text() : QString());
            if (!testo.contains(programma) || !w->isVisibleTo(finestra))
                continue;
            const QString come = nome + u' ' + w->objectName();
            const PercorsoAbbreviato* percorso = PercorsoAbbreviato::di(w);
            // A control that shows a path of the program folder without the shortening would cut
            // it wherever its width ends, so a missing shortening is a fault in itself.
            ASSERT_NE(percorso, nullptr) << come.toStdString() << " mostra " << testo.toStdString();
            const QString mostrato = percorso->testoMostrato();
            // Takes the last piece that is not empty, with either slash as separator: a folder
            // written ".../QLutem/" gives "QLutem", not an empty name, which any text would
            // contain.
            const QString nomeFile = testo.section(QRegularExpression(QStringLiteral("[/\\\\]")),
                                                   -1, -1, QString::SectionSkipEmpty);
            EXPECT_TRUE(mostrato.contains(nomeFile))
                << come.toStdString() << ": " << mostrato.toStdString();
            // Kept as window and control name with a space between, the form in which the two
            // expected boxes are looked up after the loop.
            mostrati << come;
            // The box being edited shows its path whole.
            if (w->hasFocus())
                continue;
            EXPECT_LE(w->fontMetrics().horizontalAdvance(mostrato), w->width())
                << come.toStdString();
            // The shortened text hides part of the path, so the tooltip is where the user can
            // still read it whole.
            EXPECT_TRUE(w->toolTip().contains(testo)) << come.toStdString();
        }
        delete finestra;
    }
    // The external programs' folders and the SQL commands' folder lie in the program folder.
    for (const char* casella : {"Path_Est Path_Editor(3)", "Q_CMDSQL Path_File"})
        EXPECT_TRUE(mostrati.contains(QString::fromUtf8(casella)))
            << casella << " in " << mostrati.join(u',').toStdString();
}

TEST(VisoreSulloSchermo, OpensWideEnoughForAWholeRecordWhereTheDesktopDoesNotMaximiseIt) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("videotmp.txt"));
    QFile registro(file);
    ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
    // One record of the full length, so the file holds the longest line the viewer has to show.
    registro.write(FileVideo::record(QString(FileVideo::kLunghezzaRecord, u'W')));
    registro.close();
    ScriptedDialoghi dialoghi;
    FrmVideo* visore = FrmVideo::mostra(file, dialoghi);
    ASSERT_NE(visore, nullptr);
    // Takes the window out of a maximised state, in which its own width would not be tested.
    visore->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(visore));
    auto* testo = visore->findChild<QPlainTextEdit*>(QStringLiteral("videotext"));
    ASSERT_NE(testo, nullptr);
    // The width needed is that of a full record in the viewer's font plus the document's margin on
    // both sides: a margin of 4 adds 8 pixels. The margin is a real number and is rounded up.
    const int riga =
        QFontMetrics(testo->font()).horizontalAdvance(QString(FileVideo::kLunghezzaRecord, u'X')) +
        2 * qCeil(testo->document()->documentMargin());
    EXPECT_GE(testo->viewport()->width(), riga);
    EXPECT_TRUE(visore->screen()->availableGeometry().contains(visore->frameGeometry()))
        << visore->frameGeometry().width() << "x" << visore->frameGeometry().height();
    EXPECT_EQ(testo->horizontalScrollBar()->maximum(), 0); // nothing of the line hidden
    visore->close();
}

} // namespace

namespace {

// The windows of every area, the exchanges' too.
class FinestreDellaSuite : public FinestreSulloSchermo {
protected:
    // Replaces the list of the base fixture and does not add to it; the rest of the preparation is
    // inherited.
    void registraFinestre(const RegistraFinestra& registra) override {
        registraFinestreSuite(registra);
    }
    // Null stands both for a missing menu action and for a window that did not open, so one ASSERT
    // in the caller covers the two.
    QWidget* dalMenu(const char* voce, const char* nome) {
        auto* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        if (!azione)
            return nullptr;
        return aperta(QString::fromUtf8(nome), [azione] { azione->trigger(); });
    }
};

// The text a label shows fits its width.
bool intera(const QLabel* etichetta) {
    // A simpler measure than the one in Geometria: the text is taken as a single plain line, and
    // neither an indent nor a shortcut mark is considered.
    return QFontMetrics(etichetta->font()).horizontalAdvance(etichetta->text()) <=
           etichetta->contentsRect().width();
}

TEST_F(FinestreDellaSuite, TheOperationWindowShowsTheLongerArticleDescriptionsWhole) {
    // The articles belong to the demo company, and the description is what the window must find
    // for the code typed.
    const struct {
        const char* voce;
        const char* articolo;
        const char* descrizione;
    } casi[] = {{"M_G_Pro1", "OEV075", "Olio extravergine di oliva 0,75 l"},
                {"M_G_Pro1", "OEV01", "Olio extravergine di oliva sfuso"},
                {"M_G_Pro", "VRS01", "Nebbiolo d'Alba DOC sfuso"}};
    for (const auto& caso : casi) {
        QWidget* finestra = dalMenu(caso.voce, "Q_G_PROD");
        ASSERT_NE(finestra, nullptr) << caso.voce;
        auto* codice = finestra->findChild<QLineEdit*>(QStringLiteral("Cod_Art_0"));
        codice->setFocus();
        QTest::keyClicks(codice, QString::fromUtf8(caso.articolo));
        // Leaving the article box for the quantity makes the window look the code up; the events
        // must then run before the description is read.
        finestra->findChild<QWidget*>(QStringLiteral("Qta_0"))->setFocus();
        QApplication::processEvents();
        auto* descrizione = finestra->findChild<QLabel*>(QStringLiteral("Des_Art_0"));
        EXPECT_EQ(descrizione->text(), caso.descrizione) << caso.voce;
        // Checked apart from esamina below so that a failure names the article and the room its
        // label has.
        EXPECT_TRUE(intera(descrizione))
            << caso.voce << " " << caso.articolo << ": " << descrizione->contentsRect().width();
        esamina(QString::fromUtf8(caso.voce), finestra);
        delete finestra;
    }
}

TEST_F(FinestreDellaSuite, TheTerminalWindowKeepsTheRoomOfTheLastDdtsWholeNumbersAndDates) {
    QWidget* finestra = dalMenu("M_Imp_VE", "Q_V_IMEX");
    ASSERT_NE(finestra, nullptr);
    // The widest a terminal's row holds: a number of 10 digits, a series of 3, a date.
    const QString valori[3] = {QStringLiteral("0000000112"), QStringLiteral("ABC"),
                               QStringLiteral("12/11/2026")};
    // Six labels make two rows of three, and the remainder chooses the kind of value: label 4
    // gives 4 % 3 = 1, the series.
    for (int i = 0; i < 6; ++i) {
        auto* etichetta = finestra->findChild<QLabel*>(QStringLiteral("Lb_DDT_%1").arg(i));
        ASSERT_NE(etichetta, nullptr) << i;
        etichetta->setText(valori[i % 3]);
    }
    QApplication::processEvents();
    // A second loop, because the widths count only after all six texts are set and the layout has
    // settled.
    for (int i = 0; i < 6; ++i) {
        auto* etichetta = finestra->findChild<QLabel*>(QStringLiteral("Lb_DDT_%1").arg(i));
        EXPECT_TRUE(intera(etichetta)) << i << " " << etichetta->text().toStdString() << ": "
                                       << etichetta->contentsRect().width();
    }
    esamina(QStringLiteral("Q_V_IMEX"), finestra);
    delete finestra;
}

TEST_F(FinestreDellaSuite, TheVesselListsMarkTheCutDescriptionAndShowItWholeInTheirTooltip) {
    // The expected line and tooltip for one vessel in each list. A cut description fills its
    // column of 15 characters with the ellipsis counted in, as "Vasca acciaio …" does.
    const struct {
        const char* voce;
        const char* nome;
        const char* elenco;
        const char* codice;
        const char* mostrata; // the line's column, cut
        const char* suggerimento;
    } casi[] = {
        {"M_G_Pro", "Q_G_PROD", "Lista_Rec_0", "V01", "|Vasca acciaio …|",
         "V01 - Vasca acciaio Nebbiolo"},
        {"M_G_Pro1", "Q_G_PROD", "Lista_Rec_1", "S01", "|01             |",
         "S01 - Silo inox olio EVO - Origine 01"},
        {"M_Reg_AM1", "FrmRegMoli", "Cisterna_Sel", "S01", "|Silo inox olio…|",
         "S01 - Silo inox olio EVO"},
    };
    for (const auto& caso : casi) {
        const std::string come = std::string(caso.voce) + " " + caso.elenco;
        QWidget* finestra = dalMenu(caso.voce, caso.nome);
        ASSERT_NE(finestra, nullptr) << come;
        auto* elenco = finestra->findChild<QComboBox*>(QString::fromUtf8(caso.elenco));
        ASSERT_NE(elenco, nullptr) << come;
        // The code is matched together with the space after it, so that S01 would not also match a
        // code such as S010; -1 means the vessel is not in the list.
        int voce = -1;
        for (int i = 0; i < elenco->count(); ++i)
            if (elenco->itemText(i).startsWith(QString::fromUtf8(caso.codice) + u' '))
                voce = i;
        ASSERT_GE(voce, 0) << come;
        EXPECT_TRUE(elenco->itemText(voce).contains(QString::fromUtf8(caso.mostrata)))
            << come << ": " << elenco->itemText(voce).toStdString();
        EXPECT_EQ(elenco->itemData(voce, Qt::ToolTipRole).toString(), caso.suggerimento) << come;
        // The box's own tooltip before a vessel is chosen, needed both to build the expected text
        // and to check that it comes back.
        const QString aiuto = elenco->toolTip();
        elenco->setCurrentIndex(voce);
        const QString suggerimento = QString::fromUtf8(caso.suggerimento);
        // The help comes first and the vessel's text on a new line; without a help the vessel's
        // text stands alone, with no empty line above it.
        EXPECT_EQ(elenco->toolTip(), aiuto.isEmpty() ? suggerimento : aiuto + u'\n' + suggerimento)
            << come;
        // Going back to the first line must remove the vessel's text; were it left, the tooltip
        // would describe a vessel no longer chosen.
        elenco->setCurrentIndex(0);
        EXPECT_EQ(elenco->toolTip(), aiuto) << come;
        delete finestra;
    }
}

TEST_F(FinestreDellaSuite, InTheWaterHaulageDdtEachHeadingStandsOverItsBox) {
    QWidget* finestra = dalMenu("Tras_100", "FrmVARDDT");
    ASSERT_NE(finestra, nullptr);
    // The order is the rule here: entry i is the heading of box R_DDT_i, so an added or moved box
    // needs the same change in this list.
    const QStringList intestazioni{QStringLiteral("Cod.Articolo"),
                                   QStringLiteral("Data Ope."),
                                   QStringLiteral("N.Ordine"),
                                   QStringLiteral("Mq Qta"),
                                   QStringLiteral("D.C"),
                                   QStringLiteral("H Car"),
                                   QStringLiteral("H Sca"),
                                   QStringLiteral("T Ore"),
                                   QStringLiteral("Import.H"),
                                   QStringLiteral("Ore Fe"),
                                   QStringLiteral("OreFeN"),
                                   QStringLiteral("Ore Fs"),
                                   QStringLiteral("OreFsN"),
                                   QStringLiteral("Targa Aut"),
                                   QStringLiteral("Autista"),
                                   QStringLiteral("Deposito scarico acqua"),
                                   QStringLiteral("Comune Deposito"),
                                   QStringLiteral("KM"),
                                   QStringLiteral("Ore"),
                                   QStringLiteral("Carb.")};
    // Frame that contains headings and boxes alike. Their positions are mapped to it, since
    // coordinates under different parents could not be compared.
    auto* riga = finestra->findChild<QWidget*>(QStringLiteral("Frm_Input"));
    for (int i = 0; i < intestazioni.size(); ++i) {
        // The first heading has a name outside the series; the others follow the number of their
        // box.
        auto* intestazione = finestra->findChild<QLabel*>(
            i == 0 ? QStringLiteral("Lb_Rddt_3") : QStringLiteral("Lb_R_DDT_%1").arg(i));
        auto* casella = finestra->findChild<QLineEdit*>(QStringLiteral("R_DDT_%1").arg(i));
        ASSERT_NE(intestazione, nullptr) << i;
        ASSERT_NE(casella, nullptr) << i;
        EXPECT_EQ(intestazione->text(), intestazioni[i]) << i;
        const QRect sopra(intestazione->mapTo(riga, QPoint()), intestazione->size());
        const QRect sotto(casella->mapTo(riga, QPoint()), casella->size());
        // Heading and box must start at the same pixel, and the heading must end above the top of
        // the box; their widths may differ.
        EXPECT_EQ(sopra.x(), sotto.x()) << intestazioni[i].toStdString();
        EXPECT_LT(sopra.bottom(), sotto.top()) << intestazioni[i].toStdString();
        EXPECT_TRUE(intera(intestazione)) << intestazioni[i].toStdString();
    }
    esamina(QStringLiteral("FrmVARDDT"), finestra);
    delete finestra;
}

} // namespace
