/*
 * Checks how a register run ends: the last lines on the printer or in the text file, the result of
 * the closing call, and the message when the run log cannot be shown. A test opens the device,
 * writes its lines and lets chiudiUscitaRegistro() finish the output, with or without the
 * interruption line. A recorded printer and desktop and scripted dialogs stand in for the real
 * ones, and the outcome is read back from them or from the file.
 */
#include "registers/ChiusuraRegistro.h"

#include "core/Dispositivo.h"
#include "core/StatoStampa.h"
#include "platform/StampanteRegistrata.h"
#include "registers/LogRegistro.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ChiusuraRegistroTest : public testing::Test {
protected:
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    // Members are built in declaration order, so the folder, dialogs and desktop must stay above
    // the state that is built from them.
    StatoStampa stato{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    StampanteRegistrata* stampante = nullptr;

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        // The plain pointer is taken before the move, which leaves registrata empty. It owns
        // nothing and just lets the tests look at the printer handed to stato.
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
    }

    QStringList testiStampati() const {
        QStringList testi;
        for (const auto& riga : stampante->righe())
            testi << riga.testo;
        return testi;
    }
};

TEST_F(ChiusuraRegistroTest, AnInterruptedOutputEndsWithTheInterruptionLine) {
    struct Caso {
        const char* nome;
        bool interrotta;
        QStringList righe;
        bool primaRigaFallita;
        QStringList stampate;
        bool completa;
    };
    const QString riga = QStringLiteral("   121|03/04/2024|15      |");
    const Caso casi[] = {
        {"interrotta dopo una riga", true, {riga}, false, {riga, kRigaRegistroInterrotto}, true},
        {"completa", false, {riga}, false, {riga}, true},
        // Nothing on the device yet: no sheet only to say so.
        {"interrotta prima di stampare", true, {}, false, {}, true},
        // A device that lost a line is not written again.
        {"riga persa", true, {riga, riga}, true, {riga}, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
        ASSERT_EQ(Init_Dispositivo(stato, 132), 0);
        // The recorded printer keeps the lines of earlier cases, so the comparison starts at this
        // count.
        const qsizetype prima = stampante->righe().size();
        if (caso.primaRigaFallita)
            stampante->fallisciStampa({5, QStringLiteral("Carta esaurita")});
        for (const QString& r : caso.righe)
            static_cast<void>(Scrive_Riga_Dispositivo(stato, r));
        // The result tells whether the output is whole, not whether the run was: an interrupted
        // run still gives true once its closing line is out. In the last case the first of two
        // lines is lost and the second printed, so one line is recorded, no closing line follows
        // and the result is false.
        EXPECT_EQ(chiudiUscitaRegistro(stato, caso.interrotta), caso.completa);
        EXPECT_EQ(testiStampati().mid(prima), caso.stampate);
    }
}

TEST_F(ChiusuraRegistroTest, TheInterruptionLineClosesTheTextFile) {
    const QString file = cartella.filePath(QStringLiteral("registro.txt"));
    stato.dispositivo.Dispositivo_Stampa = Dispositivo::File;
    stato.dispositivo.Nome_File_Stampa = QStringLiteral("registro.txt");
    dialoghi.scegliFile(file);
    ASSERT_EQ(Init_Dispositivo(stato, 132), 0);
    ASSERT_FALSE(Scrive_Riga_Dispositivo(stato, QStringLiteral("riga 1")));
    // The file is read back with no further close, so this call has to finish the file as well as
    // write the line.
    EXPECT_TRUE(chiudiUscitaRegistro(stato, true));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Windows-1252, as every line of the device.
    EXPECT_EQ(f.readAll(), QByteArray("riga 1\r\n*** L'elaborazione \xe8 stata interrotta: la "
                                      "stampa non \xe8 completa ***\r\n"));
}

TEST_F(ChiusuraRegistroTest, ARunLogTheDesktopCannotOpenIsNamedWithItsFullPath) {
    LogRegistro log(LogRegistro::Cartella{cartella.path()}, QStringLiteral("RCom_20240430.log"));
    ASSERT_FALSE(log.erroreCreazione());
    log.scrivi(QStringLiteral("-Attenzione!!"));
    ASSERT_FALSE(log.chiudi());
    desktop.riesce = false;
    EXPECT_FALSE(
        log.apri(desktop, dialoghi, QStringLiteral("Registro delle Operazioni di Cantina")));
    // The attempt is recorded even though it fails. The message then names the same path with the
    // platform's own separators.
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), cartella.filePath("RCom_20240430.log"));
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_EQ(dialoghi.voci()[0].testo,
              "Il file <" + QDir::toNativeSeparators(cartella.filePath("RCom_20240430.log")) +
                  "> è stato salvato ma non è stato possibile aprirlo.");
    EXPECT_EQ(dialoghi.voci()[0].titolo, "Registro delle Operazioni di Cantina");
}

} // namespace
