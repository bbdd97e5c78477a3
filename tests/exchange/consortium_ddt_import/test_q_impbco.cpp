/*
 * Drives the Q_ImpBCo window through its widgets and checks what reaches the user and the tables.
 * A test inserts the lookup rows it needs, opens the window with apri, types into the numbered
 * boxes and clicks Cmd_Salva or CmdOK. The outcome is then read from the recorded dialogs, from
 * the XX_PAR_EXPORT fields through campo and from the list of files opened on the desktop. Opening
 * comes before campo, since the first opening creates the records it reads.
 */
#include "support/FinestraImportDiProva.h"
#include "support/SqlServerDiProva.h"

#include "core/ParametriGenerali.h"
#include "exchange/consortium_ddt_import/Q_ImpBCo.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class FinestraQ_ImpBCo : public FinestraImportDiProva<Q_ImpBCo> {
protected:
    void apri() { apriCon(Apertura{}); }
    // The field number is padded to two digits, so n = 3 reads campo_03. A result without a value
    // becomes an empty string, so comparing with "" does not tell an unset field from an absent
    // one.
    QString campo(const char* record, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        return a.azienda
            .scalare(QString("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = '%2'")
                         .arg(n, 2, 10, QChar('0'))
                         .arg(record))
            .valore.value_or(QVariant())
            .toString();
    }
    // The host codes of both groups.
    void codiciHost() {
        // The codes have to agree with those parametriGruppi types in: the save looks the price
        // list up and refuses one that is not here. Document types and price lists go to the
        // company database, accounts and VAT codes to the archives.
        a.esegui(a.azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc) "
                            "VALUES ('DC', 'VEN', 'BLV'), ('DQ', 'VEN', 'BLV')");
        a.esegui(a.azienda, "INSERT INTO PZ_LISTINI (cod_listino) VALUES ('L01')");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont) VALUES ('STD', '0801001')");
        a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva) VALUES ('22')");
    }
    void parametriGruppi() {
        // Five values per group: boxes 6 to 10 for DC, boxes 11 to 15 for DQ. The price lists
        // therefore land in boxes 9 and 14.
        const char* valori[] = {"DC", "0801001", "22", "L01", "",
                                "DQ", "0801001", "22", "L01", "Q"};
        for (int i = 0; i < 10; ++i)
            box(6 + i)->setText(valori[i]);
    }
};

TEST_F(FinestraQ_ImpBCo, FirstOpeningCreatesBothRecordsAndShowsTheirDefaults) {
    ASSERT_NO_FATAL_FAILURE(apri());
    EXPECT_EQ(finestra->windowTitle(), "Importazione DDT su q/ da Procedura Esterna Kelvaro");
    EXPECT_EQ(box(1)->text(), "Creazione DDT da file TXT");
    EXPECT_EQ(box(4)->text(), "C:\\EXPORT\\");
    EXPECT_EQ(box(16)->text(), "0,375");
    EXPECT_EQ(box(41)->text(), "5");
    EXPECT_EQ(box(47)->text(), "Art. 44  Regolamento  Interno-Delibera Cda del 15/10/2008");
    EXPECT_EQ(box(48)->text(), "EMESSO DA WALMORIKA SRL");
    EXPECT_EQ(campo("011", 3), "EMESSO DA WALMORIKA SRL");
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(FinestraQ_ImpBCo, SaveChecksThenStoresTheRecords) {
    ASSERT_NO_FATAL_FAILURE(apri());
    codiciHost();
    // Cmd_Salva is disabled after opening, so Varia_Par is ticked before the click.
    casella("Varia_Par")->setChecked(true);
    box(8)->setText("7");
    // Leaving box 8 pads its code to three characters, the width it has in the stored group field.
    lascia(box(8), box(9));
    EXPECT_EQ(box(8)->text(), "7  ");
    // The leading blank must not reach the record: the successful save below stores "Ddt.txt".
    box(5)->setText(" Ddt.txt");
    lascia(box(5), box(6));
    parametriGruppi();
    box(14)->setText("");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().first().testo, "Occorre Impostare il codice listino da applicare");
    EXPECT_EQ(QApplication::focusWidget(), box(9));
    // The refused save has written nothing, so the file name typed above is not in the record yet.
    EXPECT_EQ(campo("006", 5), "");

    // Emptied so that the next size check counts the dialogs of the next click alone.
    a.dialoghi.svuota();
    // L09 gets past the check for an empty code, but codiciHost inserted L01, so the lookup
    // refuses it.
    box(14)->setText("L09");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().first().testo, "Il Listino <L09> non esiste in PZ_LISTINI");
    EXPECT_EQ(QApplication::focusWidget(), box(6));

    a.dialoghi.svuota();
    box(14)->setText("L01");
    box(0)->setText("0,1");
    box(46)->setText("RS");
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci().first().testo, "Salvataggio delle impostazioni Eseguito");
    EXPECT_FALSE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_EQ(campo("006", 5), "Ddt.txt");
    // The amount of box 0 fills six places and box 46 follows: "0,1" with three blanks, then "RS".
    EXPECT_EQ(campo("006", 14), "0,1   RS");
    // Widths of 10, 10, 3 and 3 put the value of box 15 at position 27; trimmed drops the blanks
    // that may fill up the end of the field.
    EXPECT_EQ(campo("006", 7).trimmed(), "DQ        0801001   22 L01Q");
}

// The whole run from the window with a file whose only line has a blocking error.
TEST_F(FinestraQ_ImpBCo, ABlockingErrorWritesNothingAndOpensTheLog) {
    QTemporaryDir cartella(QStringLiteral("/tmp/co-XXXXXX"));
    // With the final slash added below, the folder has to fit a field of 30 characters, so the
    // bare path may have 29.
    ASSERT_LE(cartella.path().size(), 29);
    QTemporaryDir temp;
    // Set before the window opens, because the log is expected in this folder.
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
    QFile f(cartella.filePath("DDT.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line is a heading. The second has its number, date, wine, format, vintage and
    // quantity, but unlike the clean run below no CA_ANAGRAFICHE row is inserted for its VAT
    // number.
    f.write(
        Cp1252::encode("intestazione\r\n99999999999;;;;2015/5;05/03/2015;;BRUNELLO;;;CA;;;0,75;;;"
                       ";;2015;600;\r\n"));
    f.close();
    codiciHost();
    ASSERT_NO_FATAL_FAILURE(apri());
    box(4)->setText(cartella.path() + "/");
    box(5)->setText("DDT.TXT");
    parametriGruppi();
    clic("CmdOK");
    const QString log = temp.path() + "/Imp_DDT.log";
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "L'importazione non è Avvenuta. Controllare il file <" + log +
                  "> relativo ai DDT che presentano errori bloccanti.");
    ASSERT_EQ(desktop.aperti.size(), 1);
    // Both sides are normalised, so a doubled slash in the opened address makes no difference.
    EXPECT_EQ(QDir::cleanPath(desktop.aperti.first().toLocalFile()), QDir::cleanPath(log));
    EXPECT_EQ(a.azienda.scalare("SELECT COUNT(*) FROM MG_MOVMAGT").valore->toInt(), 0);
    // The number of the last DDT stays unset; a successful run stores it in this field.
    EXPECT_EQ(campo("006", 3), "");
}

TEST_F(FinestraQ_ImpBCo, ASaveThatCannotBeWrittenKeepsTheFrameOpen) {
    ASSERT_NO_FATAL_FAILURE(apri());
    codiciHost();
    casella("Varia_Par")->setChecked(true);
    // As the server's 30-character columns do.
    a.esegui(a.azienda, "CREATE TRIGGER campo_lungo BEFORE UPDATE ON XX_PAR_EXPORT WHEN "
                        "length(NEW.campo_04) > 30 BEGIN SELECT RAISE(ABORT, 'troppo lungo'); END");
    // Thirty characters: with its separator the folder no longer fits the field.
    box(4)->setText("/" + QString(29, u'k'));
    box(5)->setText("DDT.TXT");
    parametriGruppi();
    clic("Cmd_Salva");
    EXPECT_FALSE(a.dialoghi.testi().contains("Salvataggio delle impostazioni Eseguito"));
    EXPECT_FALSE(a.dialoghi.voci().isEmpty());
    // The window stays in its editing state after the failure, so the folder can be corrected and
    // saved again, while the record keeps the old one.
    EXPECT_TRUE(c<QPushButton>("Cmd_Salva")->isEnabled());
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    EXPECT_EQ(campo("006", 4), "C:\\EXPORT\\");
}

// A clean run from the window: the count, the last DDT stored, no log announcement.
TEST_F(FinestraQ_ImpBCo, ACleanRunStoresTheLastDdt) {
    QTemporaryDir cartella(QStringLiteral("/tmp/co-XXXXXX"));
    ASSERT_LE(cartella.path().size(), 29);
    QTemporaryDir temp;
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temp.path() + u'/');
    QFile f(cartella.filePath("DDT.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Cp1252::encode("intestazione\r\n01234567890;;;;2015/125;05/03/2015;;BRUNELLO;;;CA;;;"
                           "0,75;;;;;2015;600;\r\n"));
    f.close();
    codiciHost();
    // The VAT number of the line leads to code 000123, and the same code ties together the
    // customer row with its payment code and the account row.
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, cod_piva) VALUES ('000123', "
                          "'01234567890')");
    a.esegui(a.archivi(), "INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero')");
    a.esegui(a.azienda, "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES "
                        "('000123', 'C', 'RD')");
    a.esegui(a.azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('000123', 'C', '0501001')");
    ASSERT_NO_FATAL_FAILURE(apri());
    box(4)->setText(cartella.path() + "/");
    box(5)->setText("DDT.TXT");
    parametriGruppi();
    clic("CmdOK");
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join(" / ").toStdString();
    // The single line of the file counts as 2, with both groups, DC and DQ, filled in.
    EXPECT_EQ(a.dialoghi.voci().first().testo,
              "Elaborazione terminata con successo; sono stati acquisiti n.< 2> DDT");
    EXPECT_TRUE(desktop.aperti.isEmpty());
    // The number is the part of "2015/125" after the slash.
    EXPECT_EQ(box(3)->text(), "125");
    EXPECT_EQ(campo("006", 3), "125");
    EXPECT_EQ(campo("006", 2), "05/03/2015");
    // The run stores only the last DDT: the unsaved boxes stay out of the record.
    EXPECT_EQ(campo("006", 5), "");
    // A clean run writes the log too; it just does not open it.
    EXPECT_TRUE(QFile::exists(temp.filePath("Imp_DDT.log")));
}

} // namespace
