/*
 * Prints the two half-year summaries from the register window and checks the controls they lock,
 * the questions they ask and the lines they write. Variant 1 gives the summary of movements,
 * variant 2 the one by parties. The fixture adds the summary data to the base setup, and a test
 * opens the window, chooses the file output, types the period and confirms with CmdOK. The written
 * file is then read back as lines and searched.
 */
#include "FinestraRegistroOlioDiProva.h"
#include "RiepiloghiOlioDiProva.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>

namespace {

// The whole line is compared, so the padding of each column counts. The figures tie together:
// 291,600 less 50,000 gives the 241,600 of the fifth column.
const QString kRigaItalia =
    QStringLiteral("ITA01          |Extra vergine italiano                  |EXTRA VERGINE  |"
                   "        291,600|          0,000|         50,000|          0,000|"
                   "        241,600|          0,000|");

// The half-year summaries from the window the two menu variants open.
class RiepiloghiOlioDallaFinestra : public FinestraRegistroOlio {
protected:
    // The base setup comes first, since azienda and comune are used right after it. The video hook
    // is replaced by an empty one, so that no test opens a viewer.
    void SetUp() override {
        FinestraRegistroOlio::SetUp();
        datiRiepiloghiOlio(azienda, comune);
        suiteStato->stampa.mostraVideo = [](const QString&) {
        };
    }
    // The page layout is set after apri(), so these values hold whatever the opening put there.
    // With 66 lines and no margins the checks on line positions do not depend on a real printer.
    void apriPerStampa(qint16 variante) {
        apri(variante);
        suiteStato->stampa.parametri.Orientamento_Stampa = QStringLiteral("1");
        suiteStato->stampa.parametri.Righe_Pagina = 66;
        suiteStato->stampa.parametri.Margine_Superiore = 0;
        suiteStato->stampa.parametri.Margine_Inferiore = 0;
    }
    // The year 2025 typed, then the end of March; the start follows the year.
    void primoTrimestre2025() {
        // The year goes first because leaving that field proposes a new start date, which would
        // overwrite a TData typed earlier.
        scrivi("Anno_Sel", QStringLiteral("2025"), "TDataF");
        scrivi("TData", QStringLiteral("01/01/2025"), "TDataF");
        scrivi("TDataF", QStringLiteral("31/03/2025"), "TData");
    }
    QString fileStampa() const { return lavoro.filePath(QStringLiteral("Reg_Olio_20250331.txt")); }
    // Gives an empty list when the file cannot be opened. The size or search checks in the tests
    // then fail cleanly, with no access to missing lines.
    QStringList righeStampa() const {
        QFile f(fileStampa());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return Cp1252::decode(f.readAll()).split(QStringLiteral("\r\n"));
    }
    // Old messages are dropped first, so that dialoghi.testi() holds just those of this run. A
    // file chosen with scegliFile() beforehand is still used.
    void ok() {
        dialoghi.svuota();
        c<QPushButton>("CmdOK")->click();
        QApplication::processEvents();
    }
};

// The option of the variant is selected while all three remain selectable, so the user can still
// change the kind of print. Prova is imposed by disabling the whole frame, and the list of surveys
// shows up for variant 2 alone, with nothing chosen.
TEST_F(RiepiloghiOlioDallaFinestra, VariantiScelgonoLaStampaEBloccanoLaProva) {
    const QString anno = QString::number(QDate::currentDate().year());
    for (qint16 variante : {1, 2}) {
        apri(variante);
        for (int i : {0, 1, 2}) {
            EXPECT_EQ(opzione("Sc_St", i)->isChecked(), i == variante) << variante;
            EXPECT_TRUE(opzione("Sc_St", i)->isEnabled()) << variante;
            EXPECT_FALSE(opzione("Sc_St", i)->toolTip().contains("non ancora disponibile"));
        }
        EXPECT_TRUE(opzione("Tstampa", 0)->isChecked()) << variante;
        EXPECT_FALSE(c("Frm_pdv")->isEnabled()) << variante;
        EXPECT_FALSE(casella("Solo_Riepilogo")->isEnabled());
        EXPECT_FALSE(casella("Solo_Riepilogo")->isChecked());
        EXPECT_FALSE(casella("Genera_File_UpLoad")->isEnabled());
        EXPECT_FALSE(casella("Genera_File_UpLoad")->isChecked());
        EXPECT_EQ(testo("TData"), "01/01/" + anno) << variante;
        EXPECT_EQ(c("Tp_Sel")->isVisible(), variante == 2);
        EXPECT_EQ(c("Lb_Tp_Sel")->isVisible(), variante == 2);
        EXPECT_EQ(c<QComboBox>("Tp_Sel")->currentIndex(), -1);
        finestra.reset();
    }
    // Back to the register: the processing kinds open again.
    apri(1);
    // Choosing the register by hand must undo the locks set when the window opened on a summary.
    opzione("Sc_St", 0)->click();
    EXPECT_TRUE(c("Frm_pdv")->isEnabled());
    EXPECT_TRUE(casella("Solo_Riepilogo")->isEnabled());
}

// The three headings of record 017 carry different texts, so a mix-up shows at once: this summary
// must open with campo_08 and not with the register's campo_07 or the parties' campo_09.
TEST_F(RiepiloghiOlioDallaFinestra, RiepilogoMovimentiSuFile) {
    esegui(azienda, "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07, campo_08, campo_09) VALUES "
                    "('017', 'REGISTRO', 'RIEPILOGO MOVIMENTI', 'RIEPILOGO PARTI')");
    apriPerStampa(1);
    opzione("dstampa", 2)->click();
    primoTrimestre2025();
    dialoghi.scegliFile(fileStampa());
    ok();
    EXPECT_EQ(dialoghi.testi(), QStringList{"Elaborazione Terminata"});
    const QStringList righe = righeStampa();
    // An ASSERT, because the lines at 0 and 2 are read next and a missing file gives an empty
    // list.
    ASSERT_GE(righe.size(), 3);
    EXPECT_EQ(righe.at(0), "RIEPILOGO MOVIMENTI");
    EXPECT_TRUE(righe.at(2).startsWith("===  RIEPILOGO PERIODICO DELLA MOVIMENTAZIONE"));
    EXPECT_TRUE(righe.contains(kRigaItalia)) << righe.join('\n').toStdString();
}

// Three runs on one window: with no survey type the run stops on Tp_Sel; with a type but the
// confirmation refused it stops on TData; with the confirmation given it prints.
TEST_F(RiepiloghiOlioDallaFinestra, RiepilogoPerPartiChiedeTipoEPrimoGennaio) {
    apriPerStampa(2);
    opzione("dstampa", 2)->click();
    primoTrimestre2025();
    ok();
    EXPECT_EQ(dialoghi.testi(), QStringList{"Occorre scegliere il tipo di rilevazione"});
    EXPECT_EQ(fuoco(), c("Tp_Sel"));

    c<QComboBox>("Tp_Sel")->setCurrentIndex(0);
    dialoghi.svuota();
    dialoghi.rispondi(false);
    // Clicked directly and not through ok(), so that no svuota() comes between the prepared answer
    // and the question.
    c<QPushButton>("CmdOK")->click();
    QApplication::processEvents();
    EXPECT_EQ(dialoghi.testi(), QStringList{"Confermi la stampa dal 01 Gennaio dell'anno ?"});
    EXPECT_EQ(fuoco(), c("TData"));
    // A refused confirmation must leave no trace on disk. The file is also absent for the next
    // run, so the lines read there come from that run.
    EXPECT_FALSE(QFile::exists(fileStampa()));

    dialoghi.svuota();
    dialoghi.rispondi(true);
    dialoghi.scegliFile(fileStampa());
    c<QPushButton>("CmdOK")->click();
    QApplication::processEvents();
    EXPECT_EQ(dialoghi.testi(), (QStringList{"Confermi la stampa dal 01 Gennaio dell'anno ?",
                                             "Elaborazione Terminata"}));
    const QStringList righe = righeStampa();
    const auto fornitore = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
        return r.startsWith("01234567890|F  |FRANTOIO ROSSI");
    });
    // Guards the dereference below and the std::next() that reads the second line of the same
    // party, where the code columns are blank and the address follows.
    ASSERT_NE(fornitore, righe.end()) << righe.join('\n').toStdString();
    EXPECT_TRUE(fornitore->contains("IT   |     291,600|            |Extra vergine italiano"));
    EXPECT_TRUE(std::next(fornitore)->startsWith("           |   |VIA ROMA 1 "));
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const QString& r) {
        return r.startsWith("B12345678  |A  |OLEARIA IBERICA SL") &&
               r.contains("ES   |      50,000|");
    }));
    // Counts the movements whose field differs from fifteen zeros; none may, so printing a summary
    // leaves that field of the movements as it was.
    EXPECT_EQ(
        valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE des_campo_libero6 <> ?", {QString(15, u'0')})
            .toInt(),
        0);
}

} // namespace
