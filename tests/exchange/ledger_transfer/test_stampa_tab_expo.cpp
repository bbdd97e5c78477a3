/*
 * Drives the code list window with its output sent to a text file, and checks what reaches the
 * file and which field separators are accepted. The fixture inserts two VAT codes before it builds
 * the window, so the list opens with two rows. The tests then choose the device with the dstampa
 * options and press Ok_Stampa.
 */
#include "exchange/ledger_transfer/Tab_Expo.h"

#include "core/ParametriGenerali.h"
#include "platform/IniFile.h"
#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The code list of Tab_Expo on the text-file device and its separator box.
class StampaTab_ExpoProva : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    std::unique_ptr<Tab_Expo> finestra;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        usaStampanteLaser();
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        a.esegui(a.archivi(), QStringLiteral("INSERT INTO CA_IVA (Cod_Iva, des_iva) VALUES "
                                             "('20', 'Iva 20'), ('22', 'Iva 22')"));
        finestra = std::make_unique<Tab_Expo>(ContestoFinestra(
            stato, finestre, parametri, Apertura{}, ContestoFinestra::Origine::Menu));
        // The unique_ptr owns the window; if closing deleted it too, TearDown would free it a
        // second time.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        finestra->show();
        QApplication::processEvents();
    }
    void TearDown() override { finestra.reset(); }
    QWidget* radice() const override { return finestra.get(); }
};

TEST_F(StampaTab_ExpoProva, FileConIntestazioneERigheComeLaLista) {
    EXPECT_TRUE(opzione("dstampa", 1)->isChecked());
    // The box holds the separator's decimal character code: 124 is '|', the sign between the
    // columns expected below.
    EXPECT_EQ(testo("Sep_Campo"), "124");
    opzione("dstampa", 2)->click();
    const QString file = cartella.filePath(QStringLiteral("lista.txt"));
    a.dialoghi.scegliFile(file);
    c<QPushButton>("Ok_Stampa")->click();
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, "Lista_Codici.txt");
    QStringList righe = finestra->righe();
    // The first row is the on-screen heading. The file has a wider one, so it is spelled out below
    // and only the two code rows are compared as listed.
    righe.removeFirst();
    ASSERT_EQ(righe.size(), 2);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString atteso =
        QStringLiteral("|Cod.su Q/ |Cod.Destin|Descrizione del Record                        "
                       "            |\r\n") +
        righe.join("\r\n") + "\r\n";
    EXPECT_EQ(QString::fromLatin1(f.readAll()), atteso);
}

TEST_F(StampaTab_ExpoProva, SeparatoreFuoriIntervalloRifiutato) {
    opzione("dstampa", 2)->click();
    auto* sep = c<QLineEdit>("Sep_Campo");
    sep->setFocus();
    QApplication::processEvents();
    // The value is judged when focus leaves the box: 300 brings the message, and focus returns to
    // the box.
    sep->setText("300");
    c<QPushButton>("Ok_Stampa")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(a.dialoghi.testi(), QStringList{"Valore non ammesso."});
    EXPECT_EQ(fuoco(), sep);
}

} // namespace
