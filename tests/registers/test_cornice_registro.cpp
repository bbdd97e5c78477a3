/*
 * Checks the page frame of the registers: headings, column lines, sheet numbers, page changes and
 * the closing of a page. The frame gets a printer state, rules with title and columns, and layouts
 * written as two-digit pairs. iniziaScansione() starts the run, iniziaSezione() sets the heading
 * kind, Stampa_Riga() prints a heading when the page has no room left, and Chiudi_Pagina() cancels
 * the rest of the page. Some tests read the output back from a file or the recorded printer,
 * others look straight at Righe_Intestazione. A separate fixture covers the lookup of the company
 * name from its database name.
 */
#include "registers/CorniceRegistro.h"

#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "support/AmbienteHost.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three columns: a code, a description and a quantity; heading kind 3 has none.
class RegoleDiProva final : public RegoleCornice {
public:
    QString titolo() const override { return QStringLiteral("== TITOLO Soc: "); }
    // The key is the column number that the layouts refer to, and the two texts go on the upper
    // and lower heading line. An empty optional means a kind without column lines.
    std::optional<TabellaColonne> colonne(qint16 tipo) const override {
        if (tipo == kIntestazioneControllo)
            return std::nullopt;
        return TabellaColonne{
            {0, {QStringLiteral("Codice"), QStringLiteral("Art.")}},
            {1, {QStringLiteral("Descrizione lunga"), QString()}},
            {2, {QStringLiteral("Qta"), QStringLiteral("Litri")}},
        };
    }
    QString modoStampa() const override { return QStringLiteral("MODO"); }
};

// Columns 6, 15 and 30 wide: the heading is 54 characters, the title gets 36 of them.
const QString kRegola =
    QString(6, u'-') + u'|' + QString(15, u'-') + u'|' + QString(30, u'-') + u'|';
// Texts are cut or padded to the column: "Descrizione lunga" has 17 characters and loses two at
// width 15, while "Qta" gets 27 spaces to reach 30.
const QString kTesti1 = QStringLiteral("Codice|Descrizione lun|Qta") + QString(27, u' ') + u'|';
const QString kTesti2 = QStringLiteral("Art.  |") + QString(15, u' ') + QStringLiteral("|Litri") +
                        QString(25, u' ') + u'|';

// 15 characters of title, 11 of company and 10 spaces make the 36; the sheet label takes 10, its
// digits 4 and the end 4, which gives 54.
QString titolo(const QString& foglio) {
    return QStringLiteral("== TITOLO Soc: CANTINA SRL") + QString(10, u' ') +
           QStringLiteral("Foglio n. ") + foglio + QStringLiteral(" ===");
}

class CorniceRegistroTest : public testing::Test {
protected:
    QTemporaryDir cartella;
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    StatoStampa stato{dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    StampanteRegistrata* stampante = nullptr;
    RegoleDiProva regole;
    // The frame is built from stato and regole, so it must be declared after both. Tests change
    // stato later and the frame follows, since it works on that same object.
    CorniceRegistro cornice{stato, regole};

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        stampante = registrata.get();
        stato.usaStampante(std::move(registrata));
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stato.parametri.Righe_Pagina = 20;
        // Pairs of digits, matched with the widths below: "000102" with "061530" gives column 0 a
        // width of 6, column 1 of 15 and column 2 of 30. Entry 0 serves the register, entry 1 the
        // register for all depots and entry 2 the summary.
        cornice.Campi_Stampa = {QStringLiteral("000102"), QStringLiteral("00"),
                                QStringLiteral("0201"), QStringLiteral("00")};
        cornice.Lunghezze_Stampa = {QStringLiteral("061530"), QStringLiteral("10"),
                                    QStringLiteral("0530"), QStringLiteral("20")};
        cornice.Societa = QStringLiteral("CANTINA SRL");
        cornice.selezione = {QStringLiteral("01/04/2024"), QStringLiteral("30/04/2024"), false,
                             QStringLiteral("001 - Cantina"), false};
    }

    QString percorso() const { return cartella.filePath(QStringLiteral("registro.txt")); }

    // A failed ASSERT leaves this helper and not the test that called it, so the caller goes on
    // with its next statement.
    void apriFile() {
        stato.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        stato.dispositivo.Nome_File_Stampa = QStringLiteral("registro.txt");
        dialoghi.scegliFile(percorso());
        ASSERT_EQ(Init_Dispositivo(stato, 0), 0);
    }

    QStringList righeFile() {
        // The device is closed before the file is read, so a test calls this after its last
        // printed line.
        EXPECT_TRUE(chiudi_dispositivo(stato));
        QFile file(percorso());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        EXPECT_EQ(righe.takeLast(), QString()); // every line ends with CR LF
        return righe;
    }

    QStringList intestazione(const QString& foglio) const {
        const QString uguali(54, u'=');
        return {uguali,
                titolo(foglio),
                uguali,
                QStringLiteral("     Da Data: 01/04/2024     A data: 30/04/2024 - Deposito:001 - "
                               "Cantina - MODO"),
                kRegola,
                kTesti1,
                kTesti2,
                kRegola};
    }

    void stampa(int da, int a) {
        for (int i = da; i <= a; ++i)
            ASSERT_FALSE(cornice.Stampa_Riga(QStringLiteral("riga %1").arg(i)));
    }
};

TEST_F(CorniceRegistroTest, PagesOfTwentyLinesHoldNineBodyLinesAndTheLastIsClosedByAStaircase) {
    // Sheet 7 is the last one already used, so this run starts at 0008.
    cornice.Ult_Pag_Def = 7;
    apriFile();
    cornice.iniziaScansione();
    cornice.iniziaSezione(kIntestazioneRegistro);
    stampa(1, 10);
    ASSERT_FALSE(cornice.Chiudi_Pagina());

    QStringList attese = intestazione(QStringLiteral("0008"));
    for (int i = 1; i <= 9; ++i)
        attese << QStringLiteral("riga %1").arg(i);
    // Closing prints a row of asterisks as wide as the heading, then the staircase, indented by 1,
    // 3, 5 and so on up to 13.
    attese << intestazione(QStringLiteral("0009")) << QStringLiteral("riga 10")
           << QString(54, u'*');
    // Eight free lines left: seven cancelled, one space more each time.
    for (const char* scala : {" ***", "   ***", "     ***", "       ***", "         ***",
                              "           ***", "             ***"})
        attese << QString::fromLatin1(scala);
    EXPECT_EQ(righeFile(), attese);
    // npag counts the pages of this run, two here, whatever sheet numbers they bear.
    EXPECT_EQ(cornice.npag, 2);
}

TEST_F(CorniceRegistroTest, PageNumbersGoOnThroughTheNextSectionAndKeepTheirLastFourDigits) {
    struct Caso {
        qint16 ultimaPagina;
        int righe;
        QString primoFoglio;
        QString ultimoFoglio;
        QString foglioRiepilogo;
    };
    const Caso casi[] = {
        {57, 4 * 9, "0058", "0061", "0062"},
        {10002, 9, "0003", "0003", "0004"},
        {0, 1, "0001", "0001", "0002"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.ultimaPagina);
        // A state and a frame of its own per case, so no count is carried over. With no device
        // chosen, the heading is checked in memory.
        StatoStampa stato2{dialoghi, desktop, stato.fileImpostazioni};
        stato2.parametri.Righe_Pagina = 20;
        stato2.dispositivo.Dispositivo_Stampa = Dispositivo::Nessuno;
        CorniceRegistro c(stato2, regole);
        c.Campi_Stampa = cornice.Campi_Stampa;
        c.Lunghezze_Stampa = cornice.Lunghezze_Stampa;
        c.Ult_Pag_Def = caso.ultimaPagina;
        c.iniziaScansione();
        c.iniziaSezione(kIntestazioneRegistro);
        ASSERT_FALSE(c.Stampa_Riga(QStringLiteral("x")));
        EXPECT_TRUE(c.Righe_Intestazione[2].endsWith(caso.primoFoglio + QStringLiteral(" ===")));
        // The first line is already out, hence the start at 2. With 57 and 36 lines, four pages of
        // 9 run from 0058 to 0061; with 10002, sheet 10003 shows as 0003.
        for (int i = 2; i <= caso.righe; ++i)
            ASSERT_FALSE(c.Stampa_Riga(QStringLiteral("x")));
        EXPECT_TRUE(c.Righe_Intestazione[2].endsWith(caso.ultimoFoglio + QStringLiteral(" ===")));
        ASSERT_FALSE(c.Chiudi_Pagina());
        // The summary starts without a new iniziaScansione(), so it takes the following sheet
        // number instead of starting again.
        c.iniziaSezione(kIntestazioneRiepilogo);
        ASSERT_FALSE(c.Stampa_Riga(QStringLiteral("x")));
        EXPECT_TRUE(
            c.Righe_Intestazione[2].endsWith(caso.foglioRiepilogo + QStringLiteral(" ===")));
    }
}

TEST_F(CorniceRegistroTest, APageWithNoRoomForBodyLinesStartsAPageForEveryLine) {
    stato.parametri.Righe_Pagina = 10; // 10 - 7 heading lines - 4 leaves none
    apriFile();
    cornice.iniziaScansione();
    cornice.iniziaSezione(kIntestazioneRegistro);
    // Three lines give three headings with rising sheet numbers. No staircase follows because
    // Chiudi_Pagina() is not called.
    stampa(1, 3);
    const QStringList righe = righeFile();
    QStringList attese;
    attese << intestazione("0001") << "riga 1" << intestazione("0002") << "riga 2"
           << intestazione("0003") << "riga 3";
    EXPECT_EQ(righe, attese);
}

TEST_F(CorniceRegistroTest, ClosingAPageCancelsAllButOneOfItsFreeLines) {
    struct Caso {
        qint16 libere;
        QStringList scala;
    };
    const Caso casi[] = {
        {0, {}},
        {1, {}},
        {2, {" ***"}},
        {5, {" ***", "   ***", "     ***", "       ***"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.libere);
        QTemporaryDir dir;
        stato.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        dialoghi.scegliFile(dir.filePath("chiusura.txt"));
        ASSERT_EQ(Init_Dispositivo(stato, 0), 0);
        cornice.iniziaSezione(kIntestazioneRegistro);
        // The free lines are set by hand, with no heading printed before. 5 free lines give 4
        // steps, while 1 and 0 give none; the row of asterisks comes out in all four cases.
        cornice.Cr = caso.libere;
        ASSERT_FALSE(cornice.Chiudi_Pagina());
        ASSERT_TRUE(chiudi_dispositivo(stato));
        QFile file(dir.filePath("chiusura.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(file.readAll()).split("\r\n");
        righe.removeLast();
        EXPECT_EQ(righe, QStringList{QString(54, u'*')} + caso.scala);
    }
}

TEST_F(CorniceRegistroTest, SelectionLineShowsSummaryDepotPrintModeAndReprint) {
    struct Caso {
        qint16 tipo;
        bool tutti;
        bool ristampa;
        QString attesa;
    };
    const QString periodo = QStringLiteral("     Da Data: 01/04/2024     A data: 30/04/2024");
    const Caso casi[] = {
        {kIntestazioneRegistro, false, false, periodo + " - Deposito:001 - Cantina - MODO"},
        {kIntestazioneRegistro, true, false, periodo + " - Deposito: Tutti - MODO"},
        {kIntestazioneRiepilogo, false, true,
         periodo + " - R I E P I L O G O - Deposito:001 - Cantina - MODO (Ristampa)"},
        {kIntestazioneControllo, true, true, periodo + " - Deposito: Tutti - MODO (Ristampa)"},
    };
    for (const Caso& caso : casi) {
        // Prepara_Intestazione() builds the lines without a device, so setting the fields is
        // enough. The summary mark goes before the depot and the reprint mark at the very end; the
        // kind without columns still gets its selection line.
        cornice.selezione.tuttiDepositi = caso.tutti;
        cornice.selezione.ristampa = caso.ristampa;
        cornice.Tipo_Intestazione = caso.tipo;
        cornice.Prepara_Intestazione();
        EXPECT_EQ(cornice.Righe_Intestazione[4], caso.attesa);
    }
}

TEST_F(CorniceRegistroTest, ColumnLinesFollowTheLayoutOfTheHeadingKind) {
    struct Caso {
        qint16 tipo;
        bool tutti;
        QString regola;
        QString testi1;
        QString testi2;
    };
    const Caso casi[] = {
        {kIntestazioneRegistro, false, kRegola, kTesti1, kTesti2},
        // All depots: one column of width 10.
        {kIntestazioneRegistro, true, "----------|", "Codice    |", "Art.      |"},
        // Summary: a column of width 5 cuts its text, the one past the widths has width 0.
        {kIntestazioneRiepilogo, false, "-----|" + QString(30, u'-') + "|",
         "Qta  |Descrizione lunga" + QString(13, u' ') + "|", "Litri|" + QString(30, u' ') + "|"},
        // No column lines for this kind: the heading has no width.
        {kIntestazioneControllo, false, "", "", ""},
    };
    // In the summary, column 2 comes first: "Litri" fills its 5 characters exactly, and
    // "Descrizione lunga" fits in 30 with 13 spaces.
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tipo);
        cornice.selezione.tuttiDepositi = caso.tutti;
        cornice.Tipo_Intestazione = caso.tipo;
        cornice.Prepara_Intestazione();
        EXPECT_EQ(cornice.Righe_Intestazione[5], caso.regola);
        EXPECT_EQ(cornice.Righe_Intestazione[6], caso.testi1);
        EXPECT_EQ(cornice.Righe_Intestazione[7], caso.testi2);
        // The lines of equals signs and asterisks take their length from the rule, so a kind
        // without columns gets empty ones.
        EXPECT_EQ(cornice.Righe_Intestazione[1], QString(caso.regola.size(), u'='));
        EXPECT_EQ(cornice.Righe_Intestazione[10], QString(caso.regola.size(), u'*'));
    }
}

TEST_F(CorniceRegistroTest, AWidthPastTheEndOfItsLayoutGivesOnlyTheSeparator) {
    // Two columns but a single width: column 0 gets 3 characters and column 2 gets 0, so just its
    // separator is left.
    cornice.Campi_Stampa[0] = QStringLiteral("0002");
    cornice.Lunghezze_Stampa[0] = QStringLiteral("03");
    cornice.Car_Separatore = u';';
    cornice.Prepara_Intestazione();
    EXPECT_EQ(cornice.Righe_Intestazione[5], QStringLiteral("---;;"));
    EXPECT_EQ(cornice.Righe_Intestazione[6], QStringLiteral("Cod;;"));
}

TEST_F(CorniceRegistroTest, OnThePrinterEveryPageAfterTheFirstIsEjectedAndMarginsShortenThePage) {
    stato.parametri.Righe_Pagina = 22;
    stato.parametri.Margine_Superiore = 2;
    stato.parametri.Margine_Inferiore = 1; // 22 - 7 - 2 - 1 - 4 = 8 body lines
    stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    cornice.iniziaScansione();
    cornice.iniziaSezione(kIntestazioneRegistro);
    // Nine lines fill the 8 of the first page and put one on the second, which leaves 7 free and
    // so 6 steps.
    stampa(1, 9);
    ASSERT_FALSE(cornice.Chiudi_Pagina());
    ASSERT_FALSE(stampante->fineDocumento());

    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    QStringList prima;
    for (const auto& r : pagine[0])
        prima << r.testo;
    // The top margin of 2 comes out as two empty lines above the heading, on the second page too.
    QStringList attesa{"", ""};
    attesa << intestazione("0001");
    for (int i = 1; i <= 8; ++i)
        attesa << QStringLiteral("riga %1").arg(i);
    attesa << ""; // the empty line before the eject
    EXPECT_EQ(prima, attesa);
    QStringList seconda;
    for (const auto& r : pagine[1])
        seconda << r.testo;
    // No empty line ends this page: that line goes with an eject, and the last page is closed
    // without one.
    QStringList attesaSeconda{"", ""};
    attesaSeconda << intestazione("0002") << "riga 9" << QString(54, u'*');
    for (int k = 1; k <= 6; ++k)
        attesaSeconda << QString(2 * k - 1, u' ') + "***";
    EXPECT_EQ(seconda, attesaSeconda);
}

TEST_F(CorniceRegistroTest, ADeviceFailureReachesTheCaller) {
    stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    cornice.iniziaScansione();
    cornice.iniziaSezione(kIntestazioneRegistro);
    stampante->fallisciStampa({482, QStringLiteral("Stampante non pronta")});
    // The device error comes back with its number and without a dialog, so telling the user is up
    // to the caller. Closing the device then reports failure as well.
    const auto errore = cornice.Stampa_Riga(QStringLiteral("riga 1"));
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->numero, 482);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    EXPECT_FALSE(chiudi_dispositivo(stato));
}

class RagioneSocialeAziendaTest : public AmbienteHost {};

TEST_F(RagioneSocialeAziendaTest, ThePartyIsTheCompanyDatabaseNameAfterItsFirstUnderscore) {
    // The second code holds an underscore itself, which tells the first underscore from the last:
    // "AZ_0000_42" must give "0000_42", not "42".
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                   "('000042', 'CANTINA DEMO SRL'), ('0000_42', 'ALTRA SRL')");
    struct Caso {
        QString nomeDb;
        qint16 esito;
        QString attesa;
    };
    // A name without an underscore is taken whole as the code. An unknown code gives kNonTrovato
    // and an empty name.
    const Caso casi[] = {
        {"AZ_000042", Esito::kTrovato, "CANTINA DEMO SRL"},
        {"000042", Esito::kTrovato, "CANTINA DEMO SRL"},
        {"AZ_0000_42", Esito::kTrovato, "ALTRA SRL"},
        {"AZ_000099", Esito::kNonTrovato, ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nomeDb.toStdString());
        ContestoHost c = contesto();
        c.nomeDbAzienda = caso.nomeDb;
        const Lettura<QString> letta = Ragione_Sociale_Azienda(c);
        EXPECT_EQ(letta.esito, caso.esito);
        EXPECT_EQ(letta.valore, caso.attesa);
    }
}

TEST_F(CorniceRegistroTest, APageHoldsItsLengthLessTheSevenHeadingLinesAndFourMore) {
    struct Caso {
        qint16 lunghezza;
        qint16 alto;
        qint16 basso;
        qint16 corpo;
    };
    // 66 - 7 - 4 = 55 and 48 - 7 - 4 = 37; margins of 3 and 2 bring the 55 down to 50.
    const Caso casi[] = {{66, 0, 0, 55}, {48, 0, 0, 37}, {66, 3, 2, 50}};
    stato.dispositivo.Dispositivo_Stampa = Dispositivo::Nessuno;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lunghezza);
        stato.parametri.Righe_Pagina = caso.lunghezza;
        stato.parametri.Margine_Superiore = caso.alto;
        stato.parametri.Margine_Inferiore = caso.basso;
        cornice.iniziaScansione();
        cornice.iniziaSezione(kIntestazioneRegistro);
        ASSERT_FALSE(cornice.Stampa_Intestazione());
        EXPECT_EQ(cornice.Cr, caso.corpo);
    }
}

} // namespace
