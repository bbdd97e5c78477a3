/*
 * Drives the export window Expo_Dat and the code-link window Tab_Expo as a user would, against a
 * test company's database. The fixture's apri opens one of them and keeps it in finestra; poni and
 * clic then act on its controls. Results are read from the boxes, from the recorded dialogs, from
 * the tables and, after a run, from the files in the destination folder. Rows that a window must
 * show on opening have to be inserted before apri. Dialog texts pile up until svuota, so a test
 * with several steps clears them before the step it checks.
 */
#include "exchange/ledger_transfer/Expo_Dat.h"
#include "exchange/ledger_transfer/Tab_Expo.h"

#include "core/ConsegnaFile.h"
#include "core/FiltriTasti.h"
#include "platform/IniFile.h"
#include "support/ControlliDiProva.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Holds one window at a time. Controls are looked up under radice(), which is null until apri has
// run, so box, poni and clic belong after it.
class FinestreTrasferimento : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    FinestreTrasferimento() : StatoSuiteDiProva(true) {}
    std::unique_ptr<QWidget> finestra;
    QTemporaryDir uscita{QStringLiteral("/tmp/tf-XXXXXX")}; // the folder boxes hold 30

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            connettiStato(QStringLiteral("Azienda di prova"), QStringLiteral("001")));
        // Answers the modal opening of Tab_Expo at once with an empty result, so no test waits on
        // a real modal window. A test that wants to see the opening replaces this entry.
        finestre.modali.insert(kFinestraTab_Expo, [](const Apertura&) { return QVariant(); });
    }
    void TearDown() override { finestra.reset(); }
    QWidget* radice() const override { return finestra.get(); }

    // The job code picks the parameter record that Expo_Dat works on: "00" opens record 001 and
    // "01" opens record 015.
    ContestoFinestra contesto(const QString& lavoro) {
        Apertura apertura;
        apertura.Tipo_Lavoro = lavoro;
        return ContestoFinestra(stato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }
    // Builds the new window first and only then destroys the one held before, so for a moment both
    // exist. The returned pointer is borrowed: it is good until the next apri, a reset of finestra
    // or TearDown.
    template <class F> F* apri(const QString& lavoro) {
        auto* f = new F(contesto(lavoro));
        finestra.reset(f);
        // finestra owns the window, so closing it must not delete it as well.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        // Focus events reach only an active window, and the checks made on leaving a box depend on
        // them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        // The first date box, where the focus starts, holds a date: leaving it asks nothing.
        if (auto* data = f->template findChild<QLineEdit*>(QStringLiteral("TData")))
            data->setText(QStringLiteral("01/01/2026"));
        return f;
    }
    QString box(int n) { return c<QLineEdit>(QStringLiteral("Tx_Par_Tra_%1").arg(n))->text(); }
    // Enters a value as a user does, by going into the box, changing it and moving on to the
    // control named by poi. The move matters because setText alone does not fire what runs when a
    // box is left, such as the filling of a code with zeros.
    void poni(const QString& nome, const QString& t, const QString& poi) {
        auto* w = c<QLineEdit>(nome);
        w->setFocus();
        QApplication::processEvents();
        w->setText(t);
        c<QWidget>(poi)->setFocus();
        QApplication::processEvents();
    }
    // Reads a stored parameter straight from the table, so a test can tell what was saved from
    // what the box merely shows. The column number is padded to two digits: n = 4 reads campo_04.
    // "<nessuno>" stands for a query that gave no value, which keeps it apart from a stored empty
    // text.
    QString campo(const QString& rec, int n) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r =
            a.azienda.scalare(QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = ?")
                                  .arg(n, 2, 10, QChar(u'0')),
                              {rec});
        return r.valore ? r.valore->toString() : QStringLiteral("<nessuno>");
    }
    // click() does nothing on a disabled button, so a button that should act must be enabled by
    // then.
    void clic(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
};

TEST_F(FinestreTrasferimento, AperturaSenzaTabelleCreaIlRecord001) {
    // With the three tables gone, the opening has to create them again and fill record 001 with
    // its defaults. Reading campo_05 back below shows that the defaults are in the table and not
    // just in the boxes.
    for (const char* t : {"XX_TAB_EXPORT", "XX_TAB_IMPORT", "XX_PAR_EXPORT"})
        a.esegui(QStringLiteral("DROP TABLE ") + QString::fromLatin1(t));
    auto* f = apri<Expo_Dat>(QStringLiteral("00"));
    EXPECT_EQ(f->codiceRecord(), QStringLiteral("001"));
    EXPECT_EQ(box(1), QStringLiteral("Export ZYMPAC/KOWMO"));
    EXPECT_EQ(box(2), QString());
    EXPECT_EQ(box(3), QString());
    EXPECT_EQ(box(4), QString());
    EXPECT_EQ(box(5), QStringLiteral("MOVIM"));
    EXPECT_EQ(box(6), QStringLiteral("IVAMOV"));
    EXPECT_EQ(box(7), QStringLiteral("CLIZYMP"));
    EXPECT_EQ(box(8), QStringLiteral("FORZYMP"));
    EXPECT_EQ(campo(QStringLiteral("001"), 5), QStringLiteral("MOVIM"));
    EXPECT_FALSE(c<QLineEdit>(QStringLiteral("Tx_Par_Tra_9"))->isVisibleTo(f));
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("Cmd_Tabell"))->isVisibleTo(f));
    // The parameters start locked; ticking Varia_Par is what opens them for editing.
    EXPECT_FALSE(c<QGroupBox>(QStringLiteral("Frm_Par"))->isEnabled());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(FinestreTrasferimento, AperturaPrimaNota) {
    auto* f = apri<Expo_Dat>(QStringLiteral("01"));
    EXPECT_EQ(f->codiceRecord(), QStringLiteral("015"));
    EXPECT_EQ(box(1), QStringLiteral("Export PRIMA NOTA X AKYNA"));
    EXPECT_EQ(box(5), QStringLiteral("MOVCLI.TXT"));
    // These boxes start empty, while 9, 10 and 15 of the same record come with preset values.
    for (int n : {6, 7, 8, 11, 12, 13, 14, 16, 17, 18})
        EXPECT_EQ(box(n), QString()) << n;
    EXPECT_EQ(box(9), QStringLiteral("0148001"));
    EXPECT_EQ(box(10), QStringLiteral("0231001"));
    EXPECT_EQ(box(15), QStringLiteral(";"));
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("Cmd_Tabell"))->isVisibleTo(f));
    // Leaving the box fills the code with zeros on the left to six characters: "12" becomes
    // "000012".
    poni(QStringLiteral("Cli_0"), QStringLiteral("12"), QStringLiteral("Cli_1"));
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("Cli_0"))->text(), QStringLiteral("000012"));
}

TEST_F(FinestreTrasferimento, GestioneTabelleApreTab_ExpoModale) {
    Apertura vista;
    // The handler keeps a reference to the local vista, so it may run only while this test's body
    // does.
    finestre.modali[kFinestraTab_Expo] = [&vista](const Apertura& a) {
        vista = a;
        return QVariant();
    };
    apri<Expo_Dat>(QStringLiteral("00"));
    // The file changes when the window is already open, so the 3 can reach stato.parametri only by
    // a new reading of the settings.
    IniFile(stato.fileImpostazioni)
        .write(QStringLiteral("AMBIENTE"), QStringLiteral("Formato_Data"), QStringLiteral("3"));
    clic("Cmd_Tabell");
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraTab_Expo});
    EXPECT_EQ(vista.Tipo_Lavoro, QStringLiteral("00"));
    // the general settings read again after it
    EXPECT_EQ(stato.parametri.Formato_Data, 3);
}

TEST_F(FinestreTrasferimento, SalvataggioImpaccaIlCampo15EAggiungeIlSeparatore) {
    apri<Expo_Dat>(QStringLiteral("01"));
    casella("Varia_Par")->setChecked(true);
    // While the parameters are being edited no run can be started; a successful save enables the
    // button again.
    EXPECT_FALSE(c<QPushButton>(QStringLiteral("CmdOK"))->isEnabled());
    c<QLineEdit>(QStringLiteral("Tx_Par_Tra_15"))->setText(QString());
    c<QLineEdit>(QStringLiteral("Tx_Par_Tra_16"))->setText(QStringLiteral("ABC"));
    c<QLineEdit>(QStringLiteral("Tx_Par_Tra_17"))->setText(QStringLiteral("ABCD"));
    c<QLineEdit>(QStringLiteral("Tx_Par_Tra_4"))->setText(QStringLiteral("c:\\Export"));
    clic("Cmd_Salva");
    // Boxes 15 and up share this one column at fixed positions, 16 characters in all. The emptied
    // box 15 still takes its one blank, "ABC" is filled to five characters, and "ABCD" starts at
    // the seventh, with blanks after it to the end. Without the leading blank the later values
    // would be read one place off.
    EXPECT_EQ(campo(QStringLiteral("015"), 15), QStringLiteral(" ABC  ABCD      "));
    // The platform's separator is added at the end, even though the path itself is written with a
    // backslash.
    EXPECT_EQ(campo(QStringLiteral("015"), 4), QStringLiteral("c:\\Export") + QDir::separator());
    EXPECT_EQ(a.dialoghi.testi().value(0),
              QStringLiteral("Salvataggio delle impostazioni Eseguito"));
    // A successful save ends the editing by itself.
    EXPECT_FALSE(casella("Varia_Par")->isChecked());
    EXPECT_TRUE(c<QPushButton>(QStringLiteral("CmdOK"))->isEnabled());
}

TEST_F(FinestreTrasferimento, SalvataggioRifiutato) {
    apri<Expo_Dat>(QStringLiteral("00"));
    // Kept to show that neither of the first two refusals touches the stored folder.
    const QString prima = campo(QStringLiteral("001"), 4);
    casella("Varia_Par")->setChecked(true);
    clic("Cmd_Salva");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Occorre impostare il percorso di destinazione dei file "
                                         "generati")});
    EXPECT_EQ(campo(QStringLiteral("001"), 4), prima);

    // 30 characters grow to 31 with the separator: the writer refuses them.
    a.dialoghi.svuota();
    const QString trenta(30, u'x');
    c<QLineEdit>(QStringLiteral("Tx_Par_Tra_4"))->setText(trenta);
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("Scrive_su_XX_PAR_EXPORT")));
    // A refused save leaves the editing open and the typed text in its box, so the user can
    // correct it. The next step relies on this and goes on without ticking Varia_Par again.
    EXPECT_TRUE(casella("Varia_Par")->isChecked());
    EXPECT_TRUE(c<QGroupBox>(QStringLiteral("Frm_Par"))->isEnabled());
    EXPECT_EQ(box(4), trenta);
    EXPECT_EQ(campo(QStringLiteral("001"), 4), prima);

    // A file name that leads elsewhere.
    a.dialoghi.svuota();
    // A short folder that meets the two earlier conditions, so the file name is the only thing
    // left to refuse.
    c<QLineEdit>(QStringLiteral("Tx_Par_Tra_4"))->setText(QStringLiteral("/tmp"));
    c<QLineEdit>(QStringLiteral("Tx_Par_Tra_5"))->setText(QStringLiteral("..\\MOVIM"));
    clic("Cmd_Salva");
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    // The message quotes the refused name between angle brackets, and the stored name stays as it
    // was.
    EXPECT_TRUE(a.dialoghi.testi()[0].contains(QStringLiteral("<..\\MOVIM>")));
    EXPECT_EQ(campo(QStringLiteral("001"), 5), QStringLiteral("MOVIM"));
}

TEST_F(FinestreTrasferimento, LaCartellaTieneLeSueMaiuscoleEMinuscole) {
    // A folder with lower-case letters: the only name it has on this system.
    QTemporaryDir coge(QDir::tempPath() + QStringLiteral("/coge-XXXXXX"));
    ASSERT_TRUE(coge.isValid());
    const QString cartella = coge.path() + QStringLiteral("/");
    // Guards the test itself: if the path equalled its upper-case form, a box that changed the
    // case would go unnoticed.
    ASSERT_NE(cartella, cartella.toUpper());
    apri<Expo_Dat>(QStringLiteral("00"));
    casella("Varia_Par")->setChecked(true);
    auto* box4 = c<QLineEdit>(QStringLiteral("Tx_Par_Tra_4"));
    box4->setFocus();
    box4->clear();
    // Typed key by key because setText sends no key events and would pass by whatever the box does
    // to typed letters.
    QTest::keyClicks(box4, coge.path());
    c<QWidget>(QStringLiteral("Tx_Par_Tra_5"))->setFocus();
    QApplication::processEvents();
    // The path was typed without its final slash; leaving the box added it and kept the letters'
    // case.
    EXPECT_EQ(box(4), cartella);
    clic("Cmd_Salva");
    EXPECT_EQ(campo(QStringLiteral("001"), 4), cartella);

    // The run finds the folder and writes its files there.
    a.comune.esegui(QStringLiteral("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_cfisc, "
                                   "cod_piva) VALUES ('001', 'Cantina Demo', '01234567890', "
                                   "'01234567890')"));
    // A balanced entry of 5 with no customer and no VAT row, so the run has only movements to
    // deliver.
    a.esegui(QStringLiteral("INSERT INTO CG_PRINOTAT (prg_prinota, cod_caucon, cod_clifor, "
                            "Cod_Reg_Iva, dat_registrazione, flg_trasf_coge, ind_clifor, "
                            "num_esercizio, num_registrazione) VALUES (1, '001', NULL, NULL, "
                            "'2026-03-06', 0, NULL, 2026, 11)"));
    a.esegui(QStringLiteral("INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, "
                            "cod_piacont, Ind_Da_Av, val_importo, ind_clifor, cod_clifor, "
                            "cod_caucon) VALUES (1, 1, '0510001', 'D', 5, NULL, NULL, '001'), "
                            "(1, 2, '0610001', 'A', 5, NULL, NULL, '001')"));
    // Links for both accounts (P) and for the reason code (A), which are the codes this entry
    // uses. The run then ends with the success message as its only dialog.
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q, cod_Tab_D, "
                            "Des_Tab_Q) VALUES ('P', '0510001', 'R510', ''), ('P', '0610001', "
                            "'A610', ''), ('A', '001', '101', '')"));
    a.dialoghi.svuota();
    poni(QStringLiteral("TData"), QStringLiteral("01/03/2026"), QStringLiteral("TDataF"));
    poni(QStringLiteral("TDataF"), QStringLiteral("31/03/2026"), QStringLiteral("TData"));
    // The period is now March 2026, which holds the entry of the 6th.
    clic("CmdOK");
    EXPECT_EQ(a.dialoghi.testi(),
              QStringList{QStringLiteral("Elaborazione terminata con successo") +
                          ConsegnaFile::rigaConsegnati({QDir(coge.path()).filePath("MOVIM")})})
        << a.dialoghi.testi().join(u'\n').toStdString();
    // One record of 217 bytes for each of the entry's two account rows, 434 in all.
    EXPECT_EQ(QFileInfo(QDir(coge.path()).filePath(QStringLiteral("MOVIM"))).size(), 2 * 217);
}

// The same period, from 20/12/2013 to 10/01/2014, is refused for job "00" and let through for job
// "01".
TEST_F(FinestreTrasferimento, PeriodoACavalloDiDueEsercizi) {
    for (const char* lavoro : {"00", "01"}) {
        apri<Expo_Dat>(QString::fromLatin1(lavoro));
        // Without this the second round would still find the refusal recorded in the first.
        a.dialoghi.svuota();
        poni(QStringLiteral("TData"), QStringLiteral("20/12/2013"), QStringLiteral("TDataF"));
        poni(QStringLiteral("TDataF"), QStringLiteral("10/01/2014"), QStringLiteral("TData"));
        clic("CmdOK");
        const QString cavallo = QStringLiteral("Non è consentita la esportazione di un periodo a "
                                               "cavallo di due esercizi");
        if (QString::fromLatin1(lavoro) == QStringLiteral("00")) {
            EXPECT_EQ(a.dialoghi.testi(), QStringList{cavallo});
        } else {
            // accepted: the run goes on to the destination (none given)
            EXPECT_FALSE(a.dialoghi.testi().contains(cavallo));
            EXPECT_FALSE(a.dialoghi.testi().isEmpty());
        }
    }
}

// A whole run from the window: two entries go out, the files are delivered, the entries are marked
// and the record remembers where the run ended.
TEST_F(FinestreTrasferimento, DaFinestraDueRegistrazioniTrasferite) {
    a.comune.esegui(QStringLiteral(
        "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_cfisc, cod_piva) VALUES "
        "('001', 'Cantina Demo', '01234567890', '01234567890'), ('000101', 'Enoteca', "
        "'RSSMRA80A01H501U', '09876543210')"));
    // Entry 1 is number 10 of 5 March, with customer 000101; entry 2 is number 11 of 6 March, with
    // no customer. The second is therefore the last one sent, and its date and number are checked
    // below.
    a.esegui(QStringLiteral("INSERT INTO CG_PRINOTAT (prg_prinota, cod_caucon, cod_clifor, "
                            "Cod_Reg_Iva, dat_registrazione, flg_trasf_coge, ind_clifor, "
                            "num_esercizio, num_registrazione) VALUES (1, '001', '000101', "
                            "NULL, '2026-03-05', 0, 'C', 2026, 10), (2, '001', NULL, NULL, "
                            "'2026-03-06', 0, NULL, 2026, 11)"));
    // Two balanced rows for each entry. The customer on the first row is what brings CLIZYMP into
    // the delivery beside MOVIM.
    a.esegui(QStringLiteral("INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, "
                            "cod_piacont, Ind_Da_Av, val_importo, ind_clifor, cod_clifor, "
                            "cod_caucon) VALUES (1, 1, '0148001', 'D', 10, 'C', '000101', '001'), "
                            "(1, 2, '0510001', 'A', 10, NULL, NULL, '001'), (2, 1, '0510001', "
                            "'D', 5, NULL, NULL, '001'), (2, 2, '0610001', 'A', 5, NULL, NULL, "
                            "'001')"));
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q, cod_Tab_D, "
                            "Des_Tab_Q) VALUES ('P', '0148001', 'C148', ''), ('P', '0510001', "
                            "'R510', ''), ('P', '0610001', 'A610', ''), ('A', '001', '101', ''), "
                            "('C', '000101', 'C101', '')"));
    auto* f = apri<Expo_Dat>(QStringLiteral("00"));
    Q_UNUSED(f);
    // The first opening makes sure record 001 is there, since an UPDATE of a missing row changes
    // nothing. The folder path has 14 characters and 15 with the slash, well within the 30 of the
    // field.
    a.esegui(QStringLiteral("UPDATE XX_PAR_EXPORT SET campo_04 = ? WHERE cod_rec = '001'"),
             {uscita.path() + QStringLiteral("/")});
    // The open window was loaded before the UPDATE. It is closed, and a new one opened, so that
    // the boxes take the folder from the table.
    finestra.reset();
    apri<Expo_Dat>(QStringLiteral("00"));
    poni(QStringLiteral("TData"), QStringLiteral("01/03/2026"), QStringLiteral("TDataF"));
    poni(QStringLiteral("TDataF"), QStringLiteral("31/03/2026"), QStringLiteral("TData"));
    clic("CmdOK");
    QDir d(uscita.path());
    EXPECT_EQ(
        a.dialoghi.testi(),
        QStringList{QStringLiteral("Elaborazione terminata con successo") +
                    ConsegnaFile::rigaConsegnati({d.filePath("MOVIM"), d.filePath("CLIZYMP")})})
        << a.dialoghi.testi().join(u'\n').toStdString();
    for (const char* n : {"MOVIM", "CLIZYMP"})
        EXPECT_TRUE(d.exists(QString::fromLatin1(n))) << n;
    // Two entries of two rows each give four records of 217 bytes, 868 in all.
    EXPECT_EQ(QFileInfo(d.filePath(QStringLiteral("MOVIM"))).size(), 4 * 217);
    // Fields 2 and 3 take the date and number of the last entry transferred, and box 3 shows the
    // new number without reopening the window.
    EXPECT_EQ(campo(QStringLiteral("001"), 2), QStringLiteral("06/03/2026"));
    EXPECT_EQ(campo(QStringLiteral("001"), 3), QStringLiteral("11"));
    EXPECT_EQ(box(3), QStringLiteral("11"));
    const auto marcate = a.azienda.scalare(
        QStringLiteral("SELECT COUNT(*) FROM CG_PRINOTAT WHERE flg_trasf_coge = 1"));
    // Both entries started with the flag at 0, so a count of 2 means that the run marked each of
    // them.
    EXPECT_EQ(marcate.valore.value_or(QVariant()).toInt(), 2);
}

TEST_F(FinestreTrasferimento, TabExpoApreSuiCodiciIvaEAllineaIClienti) {
    a.comune.esegui(QStringLiteral("INSERT INTO CA_IVA (Cod_Iva, des_iva) VALUES ('20', 'Iva "
                                   "20'), ('22', 'Iva 22')"));
    a.comune.esegui(QStringLiteral("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                                   "('000101', 'Enoteca'), ('000102', 'Chiusa'), ('000201', "
                                   "'Vetreria')"));
    // Only 000101 should reach the customers' list: 000102 carries an obsolete date and 000201 is
    // a supplier (F).
    a.esegui(QStringLiteral("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, dat_obsoleto) VALUES "
                            "('000101', 'C', NULL), ('000102', 'C', '2020-01-01'), ('000201', "
                            "'F', NULL)"));
    // An existing link for the obsolete customer, to show that aligning the list neither removes
    // nor rewrites it.
    a.esegui(QStringLiteral("INSERT INTO XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q, cod_Tab_D, "
                            "Des_Tab_Q) VALUES ('C', '000102', 'X', 'Chiusa')"));
    auto* f = apri<Tab_Expo>(QStringLiteral("00"));
    EXPECT_TRUE(opzione("Tipo_Lav", 4)->isChecked());
    // Row 0 of the list is the heading, so the first code is at row 1.
    EXPECT_EQ(f->lista()->currentRow(), 1);
    // A VAT code linked for the first time gets an empty destination, unlike a customer, who gets
    // his own code.
    EXPECT_EQ(testo("Cod_Des"), QString());
    EXPECT_EQ(testo("Des_Cod"), QString());
    // Both code columns are filled with blanks to ten characters; the description is left at its
    // own length.
    EXPECT_EQ(f->righe().value(1), QStringLiteral("|20        |          |Iva 20"));

    opzione("Tipo_Lav", 1)->click();
    EXPECT_EQ(f->righe(), (QStringList{QStringLiteral("|Cod.su Q/ |Cod.Destin|Descrizione del "
                                                      "Record|"),
                                       QStringLiteral("|000101    |000101    |Enoteca")}));
    EXPECT_EQ(testo("Cod_Des"), QStringLiteral("000101"));
    const auto collegati = a.azienda.righe(
        QStringLiteral("SELECT Tipo_Tab, Cod_Tab_Q, cod_Tab_D FROM XX_TAB_EXPORT ORDER BY 1, 2"));
    QStringList righe;
    for (const auto& r : collegati.valore)
        righe << r.value(0).toString() + u'|' + r.value(1).toString() + u'|' +
                     r.value(2).toString();
    EXPECT_EQ(righe, (QStringList{QStringLiteral("C|000101|000101"), QStringLiteral("C|000102|X"),
                                  QStringLiteral("I|20|"), QStringLiteral("I|22|")}));

    // " 12" is saved as "12" filled to ten.
    c<QLineEdit>(QStringLiteral("Cod_Des"))->setText(QStringLiteral(" 12"));
    clic("Cmd_Salva");
    EXPECT_EQ(f->righe().value(1), QStringLiteral("|000101    |12        |Enoteca"));
    const auto salvato = a.azienda.scalare(
        QStringLiteral("SELECT cod_Tab_D FROM XX_TAB_EXPORT WHERE Tipo_Tab = 'C' AND Cod_Tab_Q = "
                       "'000101'"));
    EXPECT_EQ(salvato.valore.value_or(QVariant()).toString(), QStringLiteral("12"));
    auto* codDes = c<QLineEdit>(QStringLiteral("Cod_Des"));
    codDes->setFocus();
    // F6 replaces the destination just saved with the row's own code, filled to ten: six digits
    // and four blanks.
    QTest::keyClick(codDes, Qt::Key_F6);
    EXPECT_EQ(codDes->text(), QStringLiteral("000101    "));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();
}

} // namespace
