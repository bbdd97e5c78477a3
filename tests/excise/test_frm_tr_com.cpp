/*
 * Tests the register window FrmTrCom and the small dialog Rie_Acc through their widgets, on tables
 * built for each test. The register fixture writes the parameters and, where needed, the last
 * print before apri, since the window turns them into options, dates and file names when it opens.
 * Tests then type, click or press CmdOK and compare the widgets, the state of the register, the
 * messages and the focus. The parameterised suites run one body over many inputs, and the dialog
 * fixture passes its document as text and reads the excise value back as the answer.
 */
#include "AmbienteAccise.h"
#include "InterchangeDiProva.h"
#include "support/ControlliDiProva.h"

#include "core/FiltriTasti.h"
#include "excise/parameters/Par_Exp1.h"
#include "excise/register/FrmTrCom.h"
#include "excise/register/LineaRegistroAccise.h"
#include "excise/register/Rie_Acc.h"
#include "excise/telematic/RecordInterchange.h"
#include "suitedb/ParametriAccise.h"
#include "suitedb/ProgressivoAccise.h"
#include "suitedb/SchemaSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Month before day, the order used in the name of the Interchange file: 15 December gives 1215.
QString mmggDiOggi() {
    return QDate::currentDate().toString(QStringLiteral("MMdd"));
}

// The excise tables with record "004" (user "WXYZ", the Interchange offered, one register for
// all depots off, lines 2 and 3 on) and no progress row.
class FinestraRegistroAccise : public AmbienteAccise, protected ControlliDiProva {
protected:
    std::unique_ptr<FrmTrCom> finestra;

    void SetUp() override {
        // The base SetUp comes first because the tables below are created in the environment it
        // prepares.
        AmbienteAccise::SetUp();
        a.database.crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")});
        ContestoSuite s = suite();
        ASSERT_EQ(Crea_Tabelle_Accise(s).esito, 0);
        ASSERT_EQ(Crea_Tabelle_Import_Export(s).esito, 0);
        // The record is created empty and then filled, so tests can change or delete record "004"
        // with plain SQL. Options not set here keep the defaults of ParametriAccise.
        ASSERT_TRUE(creaParametriAcciseVuoti(s.azienda).ok());
        ParametriAccise p;
        p.utente = QStringLiteral("WXYZ");
        p.cartella = cartella.path() + u'/';
        p.causaleRientri = QStringLiteral("RIE");
        p.causaleDaa = QStringLiteral("DAA");
        p.campoLiberoAccisa = QStringLiteral("02");
        p.opzioni[ParametriAccise::kGeneraInterchange] = true;
        p.opzioni[ParametriAccise::kStampaRiga2] = true;
        p.opzioni[ParametriAccise::kEsclusoAccisaZero] = true;
        ASSERT_TRUE(salvaParametriAccise(s.azienda, p).ok());
    }

    void apri() {
        finestra = std::make_unique<FrmTrCom>(contesto());
        mostraFinestraDiProva(finestra.get());
    }
    // Gives the helpers of ControlliDiProva the window in which they look for widgets by name, so
    // they can be used only after apri.
    QWidget* radice() const override { return finestra.get(); }
    // Writes the last definitive position: its date, line and page. Call it before apri, or inside
    // a handler that makes the window read again.
    void progressivo(const QDate& ultimaStampa, qint32 riga, qint16 pagina) {
        ContestoSuite s = suite();
        ProgressivoAccise p;
        p.prgRiga = riga;
        p.prgPag = pagina;
        p.datUltSt = ultimaStampa;
        p.valCauIniz = 1000;
        p.valCauUltStampa = 1000;
        ASSERT_TRUE(scriviProgressivoAccise(s.azienda, p).ok());
    }
};

TEST_F(FinestraRegistroAccise, Apertura) {
    apri();
    EXPECT_EQ(finestra->windowTitle(), "Registro di Carico-Scarico ACCISA");
    EXPECT_TRUE(opzione("Tp_Op", 0)->isChecked());
    EXPECT_TRUE(opzione("Tstampa", 0)->isChecked());
    EXPECT_TRUE(opzione("Tstampa", 2)->isEnabled());
    EXPECT_TRUE(opzione("dstampa", 0)->isChecked());
    EXPECT_TRUE(opzione("dstampa", 1)->isEnabled());
    EXPECT_TRUE(c("scegli")->isEnabled());
    // The separator is typed and shown as a decimal character code, while separatore() returns the
    // character: 124 is the vertical bar. The field stays disabled until the third print direction
    // is chosen.
    EXPECT_EQ(testo("Sep_Campo"), "124");
    EXPECT_FALSE(c("Sep_Campo")->isEnabled());
    EXPECT_EQ(finestra->separatore(), u'|');
    EXPECT_FALSE(c("Pag_Ult")->isEnabled());
    EXPECT_FALSE(c("Rig_Ult")->isEnabled());
    // Without a progress row the last date and page stay empty, and the period starts on 1 January
    // of the current year.
    EXPECT_EQ(testo("Dt_Ult_St"), "");
    EXPECT_EQ(testo("Pag_Ult"), "");
    EXPECT_EQ(testo("TData"), QStringLiteral("01/01/%1").arg(QDate::currentDate().year()));
    EXPECT_EQ(testo("TDataF"), testoOggi());
    EXPECT_EQ(finestra->dataFinale(), QDate::currentDate().toString("yyyyMMdd"));
    auto* depositi = c<QComboBox>("Deposito_Sel");
    ASSERT_EQ(depositi->count(), 1);
    EXPECT_EQ(depositi->currentText(), "001 - Cantina");
    EXPECT_EQ(testo("Ultima_riga"), "Azienda di prova");
    EXPECT_EQ(testo("Nome_Stampante"), "Laser su LPT1:");
    EXPECT_EQ(testo("Versione"), "Ver.02/2018");
    // The options of campo_10 reach their boxes; the Interchange is offered but unticked.
    EXPECT_TRUE(casella("St_Riga_2")->isChecked());
    EXPECT_TRUE(casella("St_Vl_Acc_X_Hl")->isEnabled());
    EXPECT_TRUE(casella("Escluso_Acc_Zero")->isChecked());
    EXPECT_FALSE(casella("TuttiIDepositi")->isChecked());
    EXPECT_TRUE(casella("Genera_File_Interchange")->isVisible());
    EXPECT_FALSE(casella("Genera_File_Interchange")->isChecked());
    EXPECT_TRUE(c("Frm_Interchange")->isVisible());
    EXPECT_FALSE(c("Frm_Interchange")->isEnabled());
    EXPECT_EQ(finestra->statoRegistro().Causale_Rientro_DAA, "RIE");
    EXPECT_EQ(finestra->statoRegistro().Causale_Uscita_DAA, "DAA");
    // The parameter holds the text "02" and the register state the number 2.
    EXPECT_EQ(finestra->statoRegistro().N_Campo_Cod_Accisa, 2);
    EXPECT_EQ(finestra->statoRegistro().Tipo_Movimentazione, "P");
    EXPECT_EQ(c("Sep_Campo")->toolTip(),
              "Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB");
    EXPECT_EQ(c("Pag_Ult")->toolTip(),
              "N.ro dell'ultima pagina Stampata da cui partire per la num. del riepilogo");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_TRUE(finestre.aperte.isEmpty());
}

TEST_F(FinestraRegistroAccise, InizioDelPeriodoDalProgressivo) {
    progressivo(QDate(2023, 12, 31), 44, 3);
    apri();
    // The period starts on the day after the last print, also across the end of a year: 31/12/2023
    // gives 01/01/2024.
    EXPECT_EQ(testo("TData"), "01/01/2024");
    EXPECT_EQ(finestra->dataIniziale(), "20240101");
    EXPECT_EQ(testo("Dt_Ult_St"), "31/12/2023");
    EXPECT_EQ(testo("Pag_Ult"), "3");
    EXPECT_EQ(testo("Rig_Ult"), "44");
    EXPECT_EQ(finestra->statoRegistro().Ult_Riga, 44);
}

TEST_F(FinestraRegistroAccise, Campo10VuotoNascondeInterchange) {
    // A null campo_10 must read as every option off, with "P" still the kind of movement, and not
    // as a failure of the opening.
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_10 = NULL WHERE cod_rec = '004'");
    apri();
    EXPECT_FALSE(casella("Genera_File_Interchange")->isVisible());
    EXPECT_FALSE(casella("Genera_File_Interchange")->isEnabled());
    EXPECT_FALSE(c("Frm_Interchange")->isVisible());
    EXPECT_EQ(finestra->statoRegistro().Tipo_Movimentazione, "P");
    for (const char* nome : {"TuttiIDepositi", "Escluso_Acc_Zero", "St_Riga_2"})
        EXPECT_FALSE(casella(nome)->isChecked()) << nome;
    EXPECT_FALSE(casella("St_Vl_Acc_X_Hl")->isEnabled());
    // "Definitiva" ticks nothing then.
    opzione("Tstampa", 1)->click();
    EXPECT_FALSE(casella("Genera_File_Interchange")->isChecked());
}

TEST_F(FinestraRegistroAccise, RecordMancanteApreIParametriUnaVolta) {
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '004'");
    // Closed with its close box: nothing saved.
    finestre.modali.insert(kFinestraPar_Exp1, [](const Apertura&) { return QVariant(); });
    apri();
    // A list with one name proves that the parameters are not offered again when the user closes
    // them without saving; the window then works with default values.
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_Exp1});
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->parametri(), ParametriAccise{});
    EXPECT_FALSE(casella("Genera_File_Interchange")->isVisible());
    EXPECT_FALSE(c("Frm_Interchange")->isVisible());
    EXPECT_EQ(finestra->statoRegistro().Tipo_Movimentazione, "P");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(FinestraRegistroAccise, RecordCreatoDaiParametriApplicato) {
    a.esegui("DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '004'");
    finestre.modali.insert(kFinestraPar_Exp1, [this](const Apertura&) {
        // The record appears only while the parameters are open, so these values can reach the
        // window only if it reads again afterwards. RIE follows the first fourteen characters of
        // campo_10, and N comes after eight more.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_10) VALUES ('004', 'ABCD', "
                 "'01000000000000RIE00001000N')");
        return QVariant();
    });
    apri();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraPar_Exp1});
    EXPECT_EQ(finestra->parametri().utente, "ABCD");
    EXPECT_EQ(finestra->statoRegistro().Causale_Rientro_DAA, "RIE");
    EXPECT_EQ(finestra->statoRegistro().Tipo_Movimentazione, "N");
    EXPECT_TRUE(casella("Genera_File_Interchange")->isVisible());
}

TEST_F(FinestraRegistroAccise, Record002CreatoVuoto) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '002'");
    apri();
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '002'").toInt(), 1);
    // The created record is empty, and so are both values; Cat_Art is not "0".
    EXPECT_EQ(finestra->statoRegistro().Cat_Art, "");
    EXPECT_EQ(finestra->statoRegistro().Grp_Mer, "");
}

TEST_F(FinestraRegistroAccise, Record002E009Letti) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec IN ('002', '009')");
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('002', '00000001VIN')");
    // In campo_04 the density follows a date of ten characters: after 00/00/0000 what remains is
    // 0,915. It goes to the shared parameters, while the product groups go to the state of the
    // register.
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_03, campo_04) VALUES ('009', 'OLI', "
             "'00/00/00000,915')");
    apri();
    EXPECT_EQ(finestra->statoRegistro().Cat_Art, "1");
    EXPECT_EQ(finestra->statoRegistro().Grp_Mer, "VIN");
    EXPECT_EQ(finestra->statoRegistro().Grp_Mer_Olio, "OLI");
    EXPECT_EQ(parametri.Densita_Olio, "0,915");
}

TEST_F(FinestraRegistroAccise, DefinitivaProponeIlFileInterchange) {
    apri();
    // Choosing the definitive print ticks the Interchange and proposes its name: the folder,
    // ALCOAV, the user code, today's month and day, and 01 because campo_11 holds no number yet.
    // The second print direction is disabled and the first one is selected.
    opzione("Tstampa", 1)->click();
    EXPECT_TRUE(casella("Genera_File_Interchange")->isChecked());
    EXPECT_TRUE(c("Frm_Interchange")->isEnabled());
    EXPECT_EQ(testo("MMGG_Interchange"), mmggDiOggi());
    EXPECT_EQ(testo("Nome_File_Interchange"),
              cartella.path() + "/ALCOAV/WXYZ" + mmggDiOggi() + ".C01");
    EXPECT_FALSE(opzione("dstampa", 1)->isEnabled());
    EXPECT_TRUE(opzione("dstampa", 0)->isChecked());

    // Going back must undo the proposal completely, so that no file name stays behind for a print
    // that writes none.
    opzione("Tstampa", 0)->click();
    EXPECT_FALSE(casella("Genera_File_Interchange")->isChecked());
    EXPECT_FALSE(c("Frm_Interchange")->isEnabled());
    EXPECT_EQ(testo("MMGG_Interchange"), "");
    EXPECT_EQ(testo("Nome_File_Interchange"), "");
    EXPECT_TRUE(opzione("dstampa", 1)->isEnabled());
}

TEST_F(FinestraRegistroAccise, ProgressivoDelNomeDalCampo11) {
    a.esegui("UPDATE XX_PAR_EXPORT SET campo_11 = '7' WHERE cod_rec = '004'");
    apri();
    // The box is ticked directly, without the definitive print, and the name is still built. The
    // number is the one in campo_11 plus one, so 7 gives C08.
    casella("Genera_File_Interchange")->setChecked(true);
    scrivi("MMGG_Interchange", "1215", "CN22");
    EXPECT_EQ(testo("Nome_File_Interchange"), cartella.path() + "/ALCOAV/WXYZ1215.C08");
}

TEST_F(FinestraRegistroAccise, RettificaSuVerificaNonLasciaTipoScelto) {
    apri();
    // The third print type is not available for the second operation. Since it was the one
    // selected, the change leaves all three unchecked.
    opzione("Tstampa", 2)->click();
    opzione("Tp_Op", 1)->click();
    EXPECT_EQ(finestra->statoRegistro().Rettifica, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(opzione("Tstampa", i)->isChecked()) << i;
    EXPECT_FALSE(opzione("Tstampa", 2)->isEnabled());
    opzione("Tp_Op", 0)->click();
    EXPECT_EQ(finestra->statoRegistro().Rettifica, 0);
    // Returning to the first operation makes the type available again but does not select it, so
    // the user has to choose.
    EXPECT_TRUE(opzione("Tstampa", 2)->isEnabled());
    EXPECT_FALSE(opzione("Tstampa", 2)->isChecked());
}

TEST_F(FinestraRegistroAccise, DirezioneDellaStampa) {
    apri();
    // Each direction enables only what it uses: the third the separator, the first the choice of
    // printer, the second neither.
    opzione("dstampa", 2)->click();
    EXPECT_TRUE(c("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c("scegli")->isEnabled());
    opzione("dstampa", 1)->click();
    EXPECT_FALSE(c("Sep_Campo")->isEnabled());
    EXPECT_FALSE(c("scegli")->isEnabled());
    opzione("dstampa", 0)->click();
    EXPECT_TRUE(c("scegli")->isEnabled());
}

TEST_F(FinestraRegistroAccise, Riga2GovernaIlValoreAccisa) {
    apri();
    casella("St_Vl_Acc_X_Hl")->setChecked(true);
    casella("St_Riga_2")->setChecked(false);
    EXPECT_FALSE(casella("St_Vl_Acc_X_Hl")->isChecked());
    EXPECT_FALSE(casella("St_Vl_Acc_X_Hl")->isEnabled());
    casella("St_Riga_2")->setChecked(true);
    EXPECT_TRUE(casella("St_Vl_Acc_X_Hl")->isEnabled());
}

TEST_F(FinestraRegistroAccise, TuttiIDepositi) {
    apri();
    // setChecked does not emit clicked, so this passes only if the window follows the state of the
    // box. All depots together are the code 000; unticking brings back the depot still selected in
    // the combo.
    casella("TuttiIDepositi")->setChecked(true);
    EXPECT_FALSE(c("Deposito_Sel")->isEnabled());
    EXPECT_EQ(finestra->depositoCorrente(), "000");
    casella("TuttiIDepositi")->setChecked(false);
    EXPECT_TRUE(c("Deposito_Sel")->isEnabled());
    EXPECT_EQ(finestra->depositoCorrente(), "001");
}

TEST_F(FinestraRegistroAccise, ControlliDelleDate) {
    apri();
    scrivi("TData", "10032024", "TDataF");
    EXPECT_EQ(finestra->dataIniziale(), "20240310");

    // A final date before the initial one is refused, the focus on the initial date.
    scrivi("TDataF", "09032024", "A_Scelta");
    EXPECT_EQ(testi(), QStringList{"La Data Finale deve essere superiore alla data Iniziale"});
    EXPECT_EQ(a.dialoghi.voci().last().titolo, "Registro di Carico-Scarico ACCISA");
    EXPECT_EQ(fuoco(), c("TData"));
    a.dialoghi.svuota();

    // An equal date is accepted.
    scrivi("TDataF", "10032024", "A_Scelta");
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(finestra->dataFinale(), "20240310");

    // Zeros: no final date, no check; an initial date of zeros starts at the final date.
    scrivi("TDataF", "00000000", "A_Scelta");
    EXPECT_EQ(finestra->dataFinale(), "");
    // The final date is filled before the initial one is zeroed, because the zeros take over the
    // final date present at that moment: 15/03/2024 gives 20240315.
    scrivi("TDataF", "15032024", "TData");
    scrivi("TData", "00000000", "A_Scelta");
    EXPECT_EQ(finestra->dataIniziale(), "20240315");
    EXPECT_TRUE(testi().isEmpty());
}

// An input and whether the field accepts it when left. An empty input counts as accepted, although
// the field then shows today's month and day.
struct CasoMmgg {
    const char* digitato;
    bool accettato;
};

class MmggInterchange : public FinestraRegistroAccise,
                        public testing::WithParamInterface<CasoMmgg> {};

TEST_P(MmggInterchange, ControlloAllUscita) {
    const CasoMmgg& caso = GetParam();
    apri();
    casella("Genera_File_Interchange")->setChecked(true);
    scrivi("MMGG_Interchange", QString::fromLatin1(caso.digitato), "CN22");
    // Only an accepted, non-empty input stays in the field; both the empty and the refused ones
    // end up as today's value. The second operand tests the first character, which is the
    // terminator when the text is empty.
    const QString atteso =
        caso.accettato && *caso.digitato ? QString::fromLatin1(caso.digitato) : mmggDiOggi();
    EXPECT_EQ(testo("MMGG_Interchange"), atteso);
    if (caso.accettato) {
        EXPECT_TRUE(testi().isEmpty());
        EXPECT_EQ(testo("Nome_File_Interchange"),
                  cartella.path() + "/ALCOAV/WXYZ" + atteso + ".C01");
        EXPECT_EQ(fuoco(), c("CN22"));
    } else {
        ASSERT_EQ(testi(), QStringList{"Valore non ammessso."});
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Errore");
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Avviso);
        EXPECT_EQ(fuoco(), c("MMGG_Interchange"));
    }
}

// The refused cases try the month and the day on both sides of their range: month 13, day 32, day
// 0 and month 0. The last one has the right length but contains a comma.
INSTANTIATE_TEST_SUITE_P(Casi, MmggInterchange,
                         testing::Values(CasoMmgg{"1231", true}, CasoMmgg{"0101", true},
                                         CasoMmgg{"", true}, CasoMmgg{"1300", false},
                                         CasoMmgg{"0132", false}, CasoMmgg{"0100", false},
                                         CasoMmgg{"0012", false}, CasoMmgg{"1,12", false}));

// A refused code stays visible in the field for correction, so mostrato can differ from the
// separator in use: 256 is shown while the semicolon remains.
struct CasoSeparatore {
    const char* digitato;
    const char* mostrato;
    std::optional<char16_t> carattere; // nullopt: refused, the separator unchanged
};

class SeparatoreRegistro : public FinestraRegistroAccise,
                           public testing::WithParamInterface<CasoSeparatore> {};

TEST_P(SeparatoreRegistro, ControlloAllUscita) {
    const CasoSeparatore& caso = GetParam();
    apri();
    opzione("dstampa", 2)->click();
    // Starts from 59, a semicolon, and not from the default 124. Otherwise an unchanged separator
    // could not be told from one reset to the vertical bar.
    scrivi("Sep_Campo", "59", "A_Scelta");
    ASSERT_EQ(finestra->separatore(), u';');
    scrivi("Sep_Campo", QString::fromLatin1(caso.digitato), "TData");
    EXPECT_EQ(testo("Sep_Campo"), QString::fromLatin1(caso.mostrato));
    if (caso.carattere) {
        EXPECT_EQ(finestra->separatore(), QChar(*caso.carattere));
        EXPECT_TRUE(testi().isEmpty());
    } else {
        EXPECT_EQ(finestra->separatore(), u';');
        ASSERT_EQ(testi(), QStringList{"Valore non ammesso."});
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Errore");
        EXPECT_EQ(fuoco(), c("Sep_Campo"));
    }
}

// An empty field returns to 124. Of the refused codes, 256 does not fit in one byte, and 13 and 10
// are the carriage return and the line feed, which end a line of text and so cannot separate its
// fields.
INSTANTIATE_TEST_SUITE_P(Casi, SeparatoreRegistro,
                         testing::Values(CasoSeparatore{"", "124", u'|'},
                                         CasoSeparatore{"9", "9", u'\t'},
                                         CasoSeparatore{"124", "124", u'|'},
                                         CasoSeparatore{"256", "256", std::nullopt},
                                         CasoSeparatore{"13", "13", std::nullopt},
                                         CasoSeparatore{"10", "10", std::nullopt}));

TEST_F(FinestraRegistroAccise, ParametriRilettiConIlProgressivo) {
    apri();
    // Both the record and the progress row change while the parameters are open. Cmd_Par must
    // therefore refresh the options and also the last print, and move the start of the period to
    // the day after it, 12/03/2024.
    finestre.modali.insert(kFinestraPar_Exp1, [this](const Apertura&) {
        a.esegui("UPDATE XX_PAR_EXPORT SET campo_01 = 'QRST', campo_10 = "
                 "'02000000000000RIX10000000P0DAX' WHERE cod_rec = '004'");
        progressivo(QDate(2024, 3, 11), 44, 3);
        return QVariant();
    });
    c<QPushButton>("Cmd_Par")->click();
    EXPECT_EQ(finestra->parametri().utente, "QRST");
    EXPECT_EQ(finestra->statoRegistro().Causale_Rientro_DAA, "RIX");
    EXPECT_TRUE(casella("TuttiIDepositi")->isChecked());
    EXPECT_FALSE(casella("Genera_File_Interchange")->isVisible());
    EXPECT_EQ(testo("Dt_Ult_St"), "11/03/2024");
    EXPECT_EQ(testo("Rig_Ult"), "44");
    EXPECT_EQ(testo("TData"), "12/03/2024");
}

TEST_F(FinestraRegistroAccise, ManualeDellaProcedura) {
    apri();
    c<QPushButton>("Help")->click();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith("il manuale <Q_QxRAcc.pdf> non è stato trovato in <"))
        << testi()[0].toStdString();
}

// "&Ok" pressed on a window whose checks stop the run before anything is opened.
struct CasoControlloRegistro {
    // Becomes the suffix of the test name, so it must contain only letters and digits and be
    // unique in the suite.
    const char* nome;
    const char* dal;
    const char* al;
    std::function<void(ParametriAccise&)> parametri; // the Interchange requested when set
    QStringList messaggi;
    const char* fuoco;
};

class ControlliDiOk : public FinestraRegistroAccise,
                      public testing::WithParamInterface<CasoControlloRegistro> {};

TEST_P(ControlliDiOk, MessaggioEFuoco) {
    const CasoControlloRegistro& caso = GetParam();
    // The parameters are stored before apri, which reads them. A case without this function keeps
    // those of SetUp and leaves the Interchange unticked.
    if (caso.parametri) {
        ParametriAccise p = parametriInterchangeDiProva(cartella.path() + u'/');
        caso.parametri(p);
        ContestoSuite s = suite();
        ASSERT_TRUE(salvaParametriAccise(s.azienda, p).ok());
    }
    apri();
    scrivi("TData", QString::fromLatin1(caso.dal), "TDataF");
    scrivi("TDataF", QString::fromLatin1(caso.al), "A_Scelta");
    if (caso.parametri)
        casella("Genera_File_Interchange")->setChecked(true);
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(testi(), caso.messaggi);
    EXPECT_EQ(fuoco(), c(QString::fromLatin1(caso.fuoco)));
    // Nothing printed and no ALCOAV folder show that the checks run before the print and the file
    // are started.
    EXPECT_TRUE(stampante->righe().isEmpty());
    EXPECT_FALSE(QDir(cartella.path()).exists(QStringLiteral("ALCOAV")));
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

// The second case covers just two days, but they belong to different years. The last two need the
// Interchange: no depot at all, or a slash in the user code, which is part of the file name. Both
// give the same message and put the focus on Cmd_Par, where the values can be corrected.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlliDiOk,
    testing::Values(
        CasoControlloRegistro{
            "DataVuota", "", "13032024", {}, {"Il Periodo di Stampa e' obbligatorio"}, "TData"},
        CasoControlloRegistro{
            "ACavalloDiDueEsercizi",
            "31122023",
            "01012024",
            {},
            {"Non è consentita la stampa di un periodo a cavallo di due esercizi"},
            "TData"},
        CasoControlloRegistro{"DepositiMancanti",
                              "12032024",
                              "13032024",
                              [](ParametriAccise& p) { p.depositi.fill(QString()); },
                              {kParametriInterchangeMancanti},
                              "Cmd_Par"},
        CasoControlloRegistro{"CodiceUtenteConSeparatore",
                              "12032024",
                              "13032024",
                              [](ParametriAccise& p) { p.utente = QStringLiteral("WX/Z"); },
                              {kParametriInterchangeMancanti},
                              "Cmd_Par"}),
    [](const testing::TestParamInfo<CasoControlloRegistro>& info) { return info.param.nome; });

TEST_F(FinestraRegistroAccise, RistampaAnnullataTornaAllaDataIniziale) {
    progressivo(QDate(2024, 3, 11), 44, 3);
    apri();
    // The period starts on 11/03/2024, a day already printed according to the progress row, so the
    // run asks before it prints again.
    scrivi("TData", "11032024", "TDataF");
    scrivi("TDataF", "13032024", "A_Scelta");
    // The answer is prepared before the click because the question is asked while CmdOK is still
    // being handled. Cancelling must leave the last line at 44.
    a.dialoghi.rispondi(Dialoghi::Risposta::Annulla);
    c<QPushButton>("CmdOK")->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Ristampa del Registro delle Accise");
    EXPECT_EQ(fuoco(), c("TData"));
    EXPECT_TRUE(stampante->righe().isEmpty());
    EXPECT_EQ(testo("Rig_Ult"), "44");
}

// Rie_Acc, opened on the exchange text of a return row.
class DialogoRientro : public AmbienteAccise {
protected:
    std::unique_ptr<Rie_Acc> dialogo;

    void apri(const DatiRientroFuoriProcedura& dati) {
        Apertura apertura;
        // The document travels as one text in Filtro_Lista, and the dialog has to split it back
        // into number, date, article and amount.
        apertura.Filtro_Lista = dati.testo();
        dialogo = std::make_unique<Rie_Acc>(ContestoFinestra(stato, finestre, parametri, apertura,
                                                             ContestoFinestra::Origine::Modale));
        // Shown with show() although its origin is modal, so control returns to the test. The wait
        // is needed because the focus checks work only in an active window.
        dialogo->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    }
    QString etichetta(const char* nome) {
        return dialogo->findChild<QLabel*>(QString::fromLatin1(nome))->text();
    }
    QLineEdit* accisa() { return dialogo->findChild<QLineEdit*>("Val_Accisa"); }
};

TEST_F(DialogoRientro, MostraIlDocumentoEOffreLAccisa) {
    apri({QStringLiteral("125/B"), QStringLiteral("12/03/2010"), QStringLiteral("VINO075"),
          Importo::daCentesimi(450)});
    EXPECT_EQ(dialogo->windowTitle(), "Rientro DAA fuori Procedura");
    EXPECT_EQ(etichetta("N_doc"), "125/B");
    EXPECT_EQ(etichetta("Data_Doc"), "12/03/2010");
    EXPECT_EQ(etichetta("Cod_Art"), "VINO075");
    EXPECT_EQ(etichetta("Label2"), "Data  documento");
    // 450 cents appear as 4,5: a decimal comma and no closing zero.
    EXPECT_EQ(accisa()->text(), "4,5");
    EXPECT_EQ(QApplication::focusWidget(), accisa());
    EXPECT_EQ(accisa()->maxLength(), 10);
    EXPECT_EQ(accisa()->toolTip(), "Valore della Accisa sul DAA di rientro ");
    EXPECT_EQ(dialogo->findChild<QPushButton*>("CmdOK")->text(), "&Ok");
}

TEST_F(DialogoRientro, NumeroLungoTagliatoA15) {
    // The number has sixteen characters and the label keeps fifteen, so the final Y is lost. The
    // amount of 1234567 cents shows without a thousands separator.
    apri({QStringLiteral("1234567890123/XY"), QStringLiteral("12/03/2010"),
          QStringLiteral("VINO075"), Importo::daCentesimi(1234567)});
    EXPECT_EQ(etichetta("N_doc"), "1234567890123/X");
    EXPECT_EQ(accisa()->text(), "12345,67");
}

TEST_F(DialogoRientro, FiltroDeiTastiERisposta) {
    apri({QStringLiteral("125"), QStringLiteral("12/03/2010"), QStringLiteral("VINO075"),
          Importo::daCentesimi(450)});
    accisa()->selectAll();
    // The minus sign, the letter and the space are dropped and the point becomes a comma, so the
    // keys leave 3,25. The answer is that same text, not a converted number.
    QTest::keyClicks(accisa(), "-a 3.25");
    EXPECT_EQ(accisa()->text(), "3,25");
    dialogo->findChild<QPushButton*>("CmdOK")->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->risposta().toString(), "3,25");
}

TEST_F(DialogoRientro, LaChiusuraRispondeComeOk) {
    apri({QStringLiteral("125"), QStringLiteral("12/03/2010"), QStringLiteral("VINO075"),
          Importo::daCentesimi(450)});
    // Closing the dialog answers with the current content of the field, as the button does. The
    // answer is read after the close, while the fixture still owns the dialog.
    dialogo->close();
    EXPECT_EQ(dialogo->risposta().toString(), "4,5");
    apri({QStringLiteral("125"), QStringLiteral("12/03/2010"), QStringLiteral("VINO075"),
          Importo::daCentesimi(450)});
    // An emptied field gives an empty answer and not the amount first offered.
    accisa()->clear();
    dialogo->close();
    EXPECT_EQ(dialogo->risposta().toString(), "");
}

} // namespace
