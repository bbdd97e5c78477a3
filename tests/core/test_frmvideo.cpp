#include "support/CampoPerNome.h"
#include "test_stampante_ambiente.h"

#include "core/FrmVideo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

QString fileVideo(const QTemporaryDir& cartella, const QString& nome, int records,
                  const QByteArray& coda = {}) {
    const QString percorso = cartella.filePath(nome);
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    for (int i = 1; i <= records; ++i)
        f.write(FileVideo::record(QStringLiteral("riga %1").arg(i)));
    f.write(coda);
    return percorso;
}

QStringList righeMostrate(FrmVideo& w) {
    return campo<QPlainTextEdit>(w, "videotext")->toPlainText().split(u'\n');
}

bool attivo(FrmVideo& w, const char* pulsante) {
    return campo<QPushButton>(w, pulsante)->isEnabled();
}

void clic(FrmVideo& w, const char* pulsante) {
    campo<QPushButton>(w, pulsante)->click();
}

// Closes the viewer a test left open; declared after the folder and dialogs it uses.
struct ChiudiVideo {
    ~ChiudiVideo() {
        if (FrmVideo* w = FrmVideo::aperto()) {
            w->close();
            delete w;
        }
    }
};

// A 132-column print to the real viewer, its file in the temporary folder.
qint16 apriStampaAVideo(AmbienteStampa& a) {
    a.stato.mostraVideo = nullptr;
    a.ini.write("AMBIENTE", "PATH_FILE_TEMP", a.cartella.path() + "/");
    a.stato.dispositivo.Dispositivo_Stampa = Dispositivo::Video;
    return Init_Dispositivo(a.stato, 132);
}

} // namespace

TEST(FrmVideo, PagesOf66RecordsWithTheirButtons) {
    const struct {
        int records;
        qint64 pagine;
        bool successiva;
    } casi[] = {{66, 1, false}, {67, 2, true}, {130, 2, true}};
    for (const auto& caso : casi) {
        QTemporaryDir cartella;
        ScriptedDialoghi dialoghi;
        ChiudiVideo chiudi;
        FrmVideo& w = *FrmVideo::mostra(fileVideo(cartella, "v.txt", caso.records), dialoghi);
        EXPECT_EQ(w.windowTitle(), "Visualizza file su Video");
        EXPECT_EQ(w.np(), caso.pagine) << caso.records;
        EXPECT_EQ(w.Pag(), 1);
        EXPECT_FALSE(attivo(w, "pprec"));
        EXPECT_EQ(attivo(w, "psucc"), caso.successiva);
        const QStringList righe = righeMostrate(w);
        ASSERT_EQ(righe.size(), 66);
        EXPECT_EQ(righe[0], QString("riga 1").leftJustified(132));
        EXPECT_EQ(righe[65].trimmed(), "riga 66");
    }
}

TEST(FrmVideo, PagingForwardAndBack) {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    ChiudiVideo chiudi;
    FrmVideo& w = *FrmVideo::mostra(fileVideo(cartella, "v.txt", 67), dialoghi);
    clic(w, "psucc");
    EXPECT_EQ(w.Pag(), 2);
    EXPECT_EQ(righeMostrate(w), QStringList{QString("riga 67").leftJustified(132)});
    EXPECT_FALSE(attivo(w, "psucc"));
    EXPECT_TRUE(attivo(w, "pprec"));
    clic(w, "pprec");
    EXPECT_EQ(w.Pag(), 1);
    EXPECT_FALSE(attivo(w, "pprec"));
    EXPECT_TRUE(attivo(w, "psucc"));
    EXPECT_EQ(righeMostrate(w).size(), 66);
}

TEST(FrmVideo, PartialLastRecordIsLeftOut) {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    ChiudiVideo chiudi;
    FrmVideo& w = *FrmVideo::mostra(fileVideo(cartella, "v.txt", 66, "mezzo record"), dialoghi);
    EXPECT_EQ(w.np(), 1);
    EXPECT_FALSE(attivo(w, "psucc"));
    EXPECT_EQ(righeMostrate(w).size(), 66);
}

TEST(FrmVideo, ClosingDeletesTheFile) {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    const QString file = fileVideo(cartella, "v.txt", 3);
    FrmVideo::mostra(file, dialoghi);
    ASSERT_NE(FrmVideo::aperto(), nullptr);
    clic(*FrmVideo::aperto(), "chiudi");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FrmVideo::aperto(), nullptr);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST(FrmVideo, FileAlreadyGoneIsReportedOnce) {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    const QString file = fileVideo(cartella, "v.txt", 3);
    FrmVideo::mostra(file, dialoghi);
    QFile::remove(file);
    FrmVideo::aperto()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub Unload su FRMVideo :\n\r"));
    EXPECT_EQ(dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
}

TEST(FrmVideo, ANewPrintReplacesWhatTheOpenViewerShows) {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    ChiudiVideo chiudi;
    const QString primo = fileVideo(cartella, "primo.txt", 100);
    const QString secondo = fileVideo(cartella, "secondo.txt", 2);
    FrmVideo* w = FrmVideo::mostra(primo, dialoghi);
    clic(*w, "psucc");
    EXPECT_EQ(FrmVideo::mostra(secondo, dialoghi), w);
    EXPECT_EQ(w->file(), secondo);
    EXPECT_EQ(w->Pag(), 1);
    EXPECT_EQ(w->np(), 1);
    EXPECT_EQ(righeMostrate(*w).size(), 2);
    EXPECT_FALSE(QFile::exists(primo));
    EXPECT_TRUE(QFile::exists(secondo));
}

TEST(FrmVideo, OpensMaximizedAndKeepsAMinimumWidth) {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    ChiudiVideo chiudi;
    FrmVideo* w = FrmVideo::mostra(fileVideo(cartella, "v.txt", 1), dialoghi);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_GT(w->minimumWidth(), 0);
}

TEST(FrmVideo, ViewerDeviceShowsTheViewerOnItsFile) {
    AmbienteStampa a;
    ChiudiVideo chiudi;
    ASSERT_EQ(apriStampaAVideo(a), 0);
    for (int i = 1; i <= 67; ++i)
        ASSERT_FALSE(Scrive_Riga_Dispositivo(a.stato, QStringLiteral("riga %1").arg(i)));
    chiudi_dispositivo(a.stato);
    FrmVideo* w = FrmVideo::aperto();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->file(), a.stato.dispositivo.Path_File_Dispositivo);
    EXPECT_EQ(w->np(), 2);
}

TEST(FrmVideo, PrintWithoutLinesShowsNoViewer) {
    AmbienteStampa a;
    ChiudiVideo chiudi;
    ASSERT_EQ(apriStampaAVideo(a), 0);
    chiudi_dispositivo(a.stato);
    EXPECT_EQ(FrmVideo::aperto(), nullptr);
}

namespace {

// A click delivered through the window system, as the user's mouse: a window a modal window
// blocks never gets it.
void clicDalloSchermo(QWidget& finestra, const char* pulsante) {
    QPushButton* bottone = campo<QPushButton>(finestra, pulsante);
    ASSERT_NE(finestra.windowHandle(), nullptr);
    QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {},
                      bottone->mapTo(&finestra, bottone->rect().center()));
}

// Runs passo while a dialog of the application is modal, as a print window opened modally is.
void sottoUnaFinestraModale(QDialog& modale, const std::function<void()>& passo) {
    modale.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &modale, [&] {
        passo();
        modale.done(0);
    });
    modale.exec();
}

} // namespace

// A print to the viewer from a modal window: the viewer takes the user's clicks and keys while
// the modal window is up, and stays open, still taking them, once that window is gone.
TEST(FrmVideo, AViewerOpenedFromAModalWindowTakesInputAndOutlivesIt) {
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    ChiudiVideo chiudi;
    QPointer<FrmVideo> visore;
    auto modale = std::make_unique<QDialog>();
    sottoUnaFinestraModale(*modale, [&] {
        visore = FrmVideo::mostra(fileVideo(cartella, "v.txt", 67), dialoghi);
        ASSERT_TRUE(visore);
        EXPECT_EQ(visore->Pag(), 1);
        clicDalloSchermo(*visore, "psucc");
        EXPECT_EQ(visore->Pag(), 2);
        visore->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(visore));
        campo<QPushButton>(*visore, "pprec")->setFocus();
        QTest::keyClick(visore->windowHandle(), Qt::Key_Space);
        EXPECT_EQ(visore->Pag(), 1);
    });
    modale.reset();
    QCoreApplication::processEvents();
    ASSERT_TRUE(visore);
    EXPECT_TRUE(visore->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    clicDalloSchermo(*visore, "chiudi");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(visore);
}
