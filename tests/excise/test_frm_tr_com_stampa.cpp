/*
 * Drives the register print window through its own controls and checks what a run leaves behind:
 * the text file, the labels, the marks on the movement rows and the messages. SetUp prepares the
 * database, the settings and a recording printer before it opens the window. Each test then types
 * the dates, picks the options, queues the replies of the dialogs and presses CmdOK; the replies
 * must be queued first, since the run uses them while the click is being handled.
 */
#include "RegistroAcciseDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "excise/register/FrmTrCom.h"
#include "excise/register/Rie_Acc.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/ParametriAccise.h"
#include "suitedb/ProgressivoAccise.h"
#include "support/ApriFinestreDiProva.h"
#include "support/ControlliDiProva.h"
#include "support/DesktopRegistrato.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The row is 132 characters wide as long as the caller pads carico and scarico to 8 characters and
// saldo to 10; only the number is padded here. The document type hangs on the number: 46 is the
// return and gets ROR, any other number gets EAD.
QString rigaDaa(int numero, const char* data, const char* carico, const char* scarico,
                const char* saldo) {
    return QStringLiteral("%1|%2|%3|125    |12/03/2024|WEINHAUS MUELLER GMBH               |DE|"
                          "22042138    |    4,50|%4|%5|%6|")
        .arg(numero, 6)
        .arg(QString::fromLatin1(data), QString::fromLatin1(numero == 46 ? "ROR" : "EAD"),
             QString::fromLatin1(carico), QString::fromLatin1(scarico), QString::fromLatin1(saldo));
}

// The register of a period with two rows on one sheet, as the text file holds it: heading,
// opening balance, the rows each followed by the rule, the closing lines of the page.
QStringList registroPeriodoAtteso(int foglio, const QString& periodo, const QString& modo,
                                  const char* saldoPrecedente, const QStringList& righe) {
    // Ten fixed entries come before the rows, so the first row sits at index 10, and the tests
    // below count on this. The 22 blanks bring the title to 132 characters with a sheet number of
    // four digits, as when 4 is written 0004.
    QStringList r{
        QString(132, u'='),
        QStringLiteral("== OPERAZIONI INTRACOMUNITARIE DEI PRODOTTI SOGGETTI AD ACCISA Societa': "
                       "CANTINA ESEMPIO SRL") +
            QString(22, u' ') + QStringLiteral("Foglio n. %1 ===").arg(foglio, 4, 10, QChar(u'0')),
        QString(132, u'='),
        QStringLiteral("     ") + periodo + QStringLiteral(" - Deposito:001 - SEDE - ") + modo,
        kRegolaRegistro,
        QStringLiteral("Progr.|Data Mov./|Tip|Numero |Data Emi/ |Ragione Sociale Destinatario    "
                       "    |St|Prodotto    |Quantità|Cauzione|SuAccisa|Residuo   |"),
        QStringLiteral("Riga  |Rientro   |Doc|Documen|Convalida |                                "
                       "    |to|            |Litri   |Carico  |Scarico |(Saldo)   |"),
        kRegolaRegistro,
        QStringLiteral("      |          |   |       |          |Saldo precedente Accisa         "
                       "    |  |            |        |        |        |%1|")
            .arg(QString::fromLatin1(saldoPrecedente)),
        kRegolaRegistro,
    };
    // A row takes two entries, so a second one is at index 12; with a single row that index
    // already holds the asterisks.
    for (const QString& riga : righe)
        r << riga << kRegolaRegistro;
    r << QString(132, u'*');
    // The indent grows by two blanks a line, from 0 to 95. With two rows the page comes to 10 + 4
    // + 1 + 48 = 63 lines.
    for (int i = 1; i <= 48; ++i)
        r << QString(2 * i - 1, u' ') + QStringLiteral("***");
    return r;
}

// The register window on the company "AZI_000900" with the DAA 41 and its return 42, depot
// "001 - SEDE", the last definitive print 11/03/2024 at row 44, sheet 3, balance 1000.
class FinestraStampaRegistroAccise : public RegistroAcciseDiProva, protected ControlliDiProva {
protected:
    // Members are built in this order: the folder has to exist before the vault and the suite
    // state, which take paths inside it.
    QTemporaryDir cartella;
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi condivisi;
    StatoSuite suiteStato{a.dialoghi, desktop, cassaforte,
                          cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    // Declared last, so it is destroyed first, while the objects it was built on are still alive.
    std::unique_ptr<FrmTrCom> finestra;

    void SetUp() override {
        RegistroAcciseDiProva::SetUp();
        a.database.crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")});
        ParametriGenerali& p = suiteStato.parametri;
        p.Nome_Server = a.database.server();
        p.Nome_Db_Azienda = AmbienteTools::kAzienda;
        p.Nome_Db_Comune = a.nomeComune;
        // Opened while the parameters still name the test databases; the names are overwritten
        // just below, so this call can't move after them.
        ASSERT_EQ(suiteStato.connessioni.Apri_Data_Base_Q(p, a.dialoghi), 0);
        // The headings name the company by the party of the database's name.
        p.Nome_Db_Azienda = QStringLiteral("AZI_000900");
        p.Nome_Db_Comune = QStringLiteral("AZI_000900");
        auto s = std::make_unique<StampanteRegistrata>();
        s->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        suiteStato.stampa.usaStampante(std::move(s));
        IniFile ini(suiteStato.fileImpostazioni);
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), uscita.path() + u'/');

        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('001', 0, "
                 "'SEDE')");
        ASSERT_TRUE(creaParametriAcciseVuoti(suite().azienda).ok());
        ASSERT_TRUE(salvaParametriAccise(suite().azienda, parametri).ok());
        // The next definitive print has to open with 1.000,00 and put row 45 on sheet 4.
        // valCauIniz holds a different amount, so using it as the opening balance would show in
        // the page.
        ProgressivoAccise progressivo;
        progressivo.valCauIniz = 500;
        progressivo.valCauUltStampa = 1000;
        progressivo.prgRiga = 44;
        progressivo.prgPag = 3;
        progressivo.datUltSt = QDate(2024, 3, 11);
        ASSERT_TRUE(scriviProgressivoAccise(suite().azienda, progressivo).ok());
        // Replaces the window that asks the duty of a return: it records the text it is opened
        // with and replies with rispostaRientro, read at the time of the call, so a test can set
        // it after SetUp.
        finestre.modali.insert(kFinestraRie_Acc, [this](const Apertura& apertura) {
            richiesteRientro << apertura.Filtro_Lista;
            return QVariant(rispostaRientro);
        });

        finestra = std::make_unique<FrmTrCom>(ContestoFinestra(
            suiteStato, finestre, condivisi, Apertura{}, ContestoFinestra::Origine::Menu));
        mostraFinestraDiProva(finestra.get());
        ParametriStampante& stampa = suiteStato.stampa.parametri;
        stampa.Righe_Pagina = 66;
        stampa.Margine_Superiore = 0;
        stampa.Margine_Inferiore = 0;
        // Drops whatever was shown while opening, so that a test can count its messages from index
        // 0.
        a.dialoghi.svuota();
    }

    QWidget* radice() const override { return finestra.get(); }
    QString etichetta(const char* nome) { return c<QLabel>(nome)->text(); }
    QStringList testi() const { return a.dialoghi.testi(); }
    // A file that can't be opened gives an empty list, so callers that index into the result check
    // its size first.
    QStringList righeFile(const QString& nome) const {
        QFile f(uscita.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The headings hold an accented letter, hence the decoding. One closing line break is
        // removed, as split would otherwise add an empty last line.
        QString testo = Cp1252::decode(f.readAll());
        if (testo.endsWith(QStringLiteral("\r\n")))
            testo.chop(2);
        return testo.split(QStringLiteral("\r\n"));
    }
    // In SQL a null joined to text makes the whole result null, so each column is first replaced
    // by the word NULL.
    QString marca(int prg, int riga = 1) {
        return valore("SELECT COALESCE(des_campo_libero6, 'NULL') || ' ' || "
                      "COALESCE(des_campo_libero3, 'NULL') FROM MG_MOVMAGR WHERE "
                      "prg_movimento = ? AND prg_movimento_riga = ?",
                      {prg, riga})
            .toString();
    }
};

TEST_F(FinestraStampaRegistroAccise, DefinitivaSuFileEPoiLaRiga47) {
    EXPECT_EQ(etichetta("Dt_Ult_St"), "11/03/2024");
    scrivi("TData", "12032024", "TDataF");
    scrivi("TDataF", "13032024", "A_Scelta");
    c<QRadioButton>("Tstampa_1")->click();
    c<QRadioButton>("dstampa_2")->click();
    ASSERT_TRUE(c<QCheckBox>("Genera_File_Interchange")->isChecked());
    scrivi("MMGG_Interchange", "1215", "CN22");
    EXPECT_EQ(etichetta("Nome_File_Interchange"), uscita.filePath("ALCOAV/WXYZ1215.C01"));

    // The yes goes to the confirmation of the definitive print. The file choice is recorded apart
    // from the messages, hence two messages and one file request below.
    a.dialoghi.rispondi(true);
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20240313.txt")));
    c<QPushButton>("CmdOK")->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 2) << testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Stampa Definitiva");
    EXPECT_EQ(
        a.dialoghi.voci()[1].testo,
        fineConFile(uscita.path(), {"WXYZ1215.C01", "Anagrafe.txt", "Articoli.txt", "DAA.txt"}))
        << a.dialoghi.voci()[1].testo.toStdString();
    ASSERT_EQ(a.dialoghi.richiesteFile().size(), 1);
    EXPECT_EQ(a.dialoghi.richiesteFile()[0].nomeFile, "RAccise_20240313.txt");
    // The balance runs 1.000,00 - 4,50 = 995,50 for the DAA, then 995,50 + 4,50 = 1.000,00 for its
    // return.
    EXPECT_EQ(
        righeFile(QStringLiteral("RAccise_20240313.txt")),
        registroPeriodoAtteso(4, "Da Data: 12/03/2024     A data: 13/03/2024",
                              QStringLiteral("STAMPA DEFINITIVA"), "  1.000,00",
                              {rigaDaa(45, "12/03/2024", "    4,50", "        ", "    995,50"),
                               rigaDaa(46, "13/03/2024", "        ", "    4,50", "  1.000,00")}));
    EXPECT_EQ(etichetta("Dt_Ult_St"), "13/03/2024");
    EXPECT_EQ(c<QLineEdit>("Pag_Ult")->text(), "4");
    EXPECT_EQ(c<QLineEdit>("Rig_Ult")->text(), "46");
    // Printing sets the flag at position 5, counted from 0, and stores the printed number at the
    // end of the reference. Movement 42 also carries position 6, the mark of a return made through
    // its procedure.
    EXPECT_EQ(marca(41), "000001000000000 2024PR123          45");
    EXPECT_EQ(marca(42), "000001100000000 2024PR123          46");
    EXPECT_EQ(finestra->parametri().ultimoInterchange, "01");
    EXPECT_EQ(finestra->parametri().dataUltimoInoltro, "1215");
    const ParametriAccise salvati = leggiParametriAccise(suite()).valore;
    EXPECT_EQ(salvati.ultimoInterchange, "01");
    EXPECT_EQ(salvati.dataUltimoInoltro, "1215");
    // The next run proposes the next progressive.
    EXPECT_EQ(etichetta("Nome_File_Interchange"), uscita.filePath("ALCOAV/WXYZ1215.C02"));

    // A third DAA on 14/03: printed alone, numbered 47 on the next sheet.
    testata(43, QStringLiteral("2024-03-14"), QStringLiteral("DAA"));
    riga(43, 1, QStringLiteral("VINO075"), QStringLiteral("DAA"), QStringLiteral("2024-03-14"),
         QStringLiteral("000000000000000"));
    c<QCheckBox>("Genera_File_Interchange")->setChecked(false);
    scrivi("TDataF", "14032024", "A_Scelta");
    a.dialoghi.svuota();
    // Replies are used in the order of the questions: yes to the definitive print, no to printing
    // again the rows already in the register.
    a.dialoghi.rispondi(true);
    a.dialoghi.rispondi(Dialoghi::Risposta::No);
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20240314.txt")));
    c<QPushButton>("CmdOK")->click();
    ASSERT_EQ(a.dialoghi.voci().size(), 3) << testi().join(" / ").toStdString();
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Stampa Definitiva");
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, "Ristampa del Registro delle Accise");
    // The run without the Interchange file leaves the previous one as it is.
    EXPECT_EQ(a.dialoghi.voci()[2].testo,
              fineConFile(uscita.path(), {"Anagrafe.txt", "Articoli.txt", "DAA.txt"}))
        << a.dialoghi.voci()[2].testo.toStdString();
    EXPECT_TRUE(QFile::exists(uscita.filePath("ALCOAV/WXYZ1215.C01")));
    const QStringList terza = righeFile(QStringLiteral("RAccise_20240314.txt"));
    ASSERT_GT(terza.size(), 12);
    EXPECT_TRUE(terza[1].endsWith("Foglio n. 0005 ===")) << terza[1].toStdString();
    // Asterisks at index 12 show that no second row follows, so 45 and 46 were left out. The
    // balance starts from the 1.000,00 of row 46.
    EXPECT_EQ(terza[10], rigaDaa(47, "14/03/2024", "    4,50", "        ", "    995,50"));
    EXPECT_EQ(terza[12], QString(132, u'*'));
    EXPECT_EQ(c<QLineEdit>("Rig_Ult")->text(), "47");
    EXPECT_EQ(c<QLineEdit>("Pag_Ult")->text(), "5");
    EXPECT_EQ(etichetta("Dt_Ult_St"), "14/03/2024");
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
}

// A proof print writes the file but must leave the marks, the last number and the progressives
// alone. No confirmation is queued, because only the closing message is expected.
TEST_F(FinestraStampaRegistroAccise, ProvaNonCambiaNulla) {
    scrivi("TData", "12032024", "TDataF");
    scrivi("TDataF", "13032024", "A_Scelta");
    c<QRadioButton>("dstampa_2")->click();
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20240313.txt")));
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(testi(),
              QStringList{fineConFile(uscita.path(), {"Anagrafe.txt", "Articoli.txt", "DAA.txt"})})
        << testi().join(" / ").toStdString();
    const QStringList righe = righeFile(QStringLiteral("RAccise_20240313.txt"));
    ASSERT_GT(righe.size(), 4);
    EXPECT_TRUE(righe[3].endsWith(" - STAMPA DI PROVA  ")) << righe[3].toStdString();
    EXPECT_EQ(marca(41), "000000000000000 NULL");
    EXPECT_EQ(etichetta("Dt_Ult_St"), "11/03/2024");
    EXPECT_EQ(c<QLineEdit>("Rig_Ult")->text(), "44");
    EXPECT_EQ(finestra->parametri().ultimoInterchange, "");
}

} // namespace

namespace {

TEST_F(FinestraStampaRegistroAccise, RientroFuoriProceduraChiedeLAccisaARie_Acc) {
    // With its flags at zero the return no longer counts as made through its procedure, so its
    // duty has to be asked.
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000000000000' WHERE prg_movimento = "
             "42");
    rispostaRientro = QStringLiteral("3,25");
    scrivi("TData", "12032024", "TDataF");
    scrivi("TDataF", "13032024", "A_Scelta");
    c<QRadioButton>("dstampa_2")->click();
    a.dialoghi.scegliFile(uscita.filePath(QStringLiteral("RAccise_20240313.txt")));
    c<QPushButton>("CmdOK")->click();
    EXPECT_EQ(finestre.aperte, QStringList{kFinestraRie_Acc});
    ASSERT_EQ(richiesteRientro.size(), 1);
    // The text has fixed positions: the document number in the first 15 characters, the computed
    // duty from position 50 on.
    EXPECT_EQ(richiesteRientro[0].left(15).trimmed(), "125/DAA");
    EXPECT_EQ(richiesteRientro[0].mid(50).trimmed(), "4,5");
    const QStringList righe = righeFile(QStringLiteral("RAccise_20240313.txt"));
    ASSERT_GT(righe.size(), 12);
    // The reply replaces the computed 4,50: 995,50 + 3,25 = 998,75.
    EXPECT_TRUE(righe[12].endsWith("|        |    3,25|    998,75|")) << righe[12].toStdString();
}

} // namespace
