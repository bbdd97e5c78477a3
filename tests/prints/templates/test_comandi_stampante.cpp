/*
 * Feeds backslash commands to the line handler of the document merge and checks what reaches a
 * recording printer, a text file or the viewer. Commands go in through Tratta_Riga_Documento,
 * except where Comandi_X_Stampante is called directly to see its result. The fixture's ambiente,
 * contesto and stampa carry state from one command to the next inside a test, so the order of
 * calls matters. Where a test uses two devices, the first is closed before the second is opened.
 */
#include "AmbienteFusioneModelli.h"
#include "prints/templates/engine/FusioneRiga.h"
#include "prints/templates/output/ComandiStampante.h"

namespace StampeDocumenti {
namespace {

class ComandiStampante : public AmbienteFusioneModelli {
protected:
    void comando(const char* testo) {
        // The handler gets a local string that it may change: the command step turns its line to
        // upper case.
        QString riga = QString::fromUtf8(testo);
        Tratta_Riga_Documento(ambiente, riga, QString());
    }
};

TEST_F(ComandiStampante, BlankLinesOnEveryDevice) {
    apri(Dispositivo::Stampa);
    comando("\\i3");
    comando("\\I0");
    comando("\\I");
    EXPECT_EQ(righeStampate(), QStringList({"", "", ""}));
    EXPECT_EQ(contesto.Numero_Righe_Pagina, 0); // not kept for the copies
    chiudi_dispositivo(stampa);

    apri(Dispositivo::File);
    // Text after the number is dropped, so the file gets three empty lines and not the words.
    comando("\\i3 tre righe");
    comando("\\I0");
    EXPECT_EQ(righeFile(), QStringList({"", "", ""}));
}

TEST_F(ComandiStampante, FontCommandsActOnThePrinterOnly) {
    apri(Dispositivo::Stampa);
    const FontStampa iniziale = stampante->font();
    comando("\\fb1");
    EXPECT_TRUE(stampante->font().grassetto);
    comando("\\FB0");
    EXPECT_FALSE(stampante->font().grassetto);
    comando("\\FB1");
    // Without a digit \FB acts like \FB0 and clears the bold set just above.
    comando("\\FB");
    EXPECT_FALSE(stampante->font().grassetto);
    comando("\\FI1");
    comando("\\FU1");
    comando("\\FS1");
    comando("\\F12");
    const FontStampa f = stampante->font();
    EXPECT_TRUE(f.corsivo && f.sottolineato && f.barrato);
    EXPECT_EQ(f.punti, 12);
    // A size of 0 is ignored and the 12 points stay.
    comando("\\F0");
    EXPECT_EQ(stampante->font().punti, 12);
    EXPECT_NE(stampante->font(), iniziale);
    EXPECT_TRUE(stampante->righe().isEmpty());
    chiudi_dispositivo(stampa);

    auto nuova = std::make_unique<StampanteRegistrata>();
    // The raw pointer is taken before the move, since usaStampante receives the ownership and
    // nuova is empty afterwards.
    StampanteRegistrata* suSchermo = nuova.get();
    stampa.usaStampante(std::move(nuova));
    // Cleared so that the rest of the test can't read the printer that was replaced.
    stampante = nullptr;
    apri(Dispositivo::Video);
    comando("\\fb1");
    comando("\\F12");
    comando("\\FS1");
    EXPECT_EQ(suSchermo->font(), FontStampa());
    chiudi_dispositivo(stampa);
    EXPECT_TRUE(video.isEmpty()); // nothing printed on the viewer
}

TEST_F(ComandiStampante, EscapeSequenceAndScaleModeReachThePrinterAndDrawNothing) {
    apri(Dispositivo::Stampa);
    comando("\\027");
    comando("\\SM7");
    comando("\\FS1");
    EXPECT_EQ(stampante->escape(), QList<int>({27}));
    EXPECT_EQ(stampante->modiScala(), QList<int>({7}));
    EXPECT_EQ(stampante->modoScala(), 7);
    EXPECT_TRUE(stampante->font().barrato);
    EXPECT_TRUE(stampante->righe().isEmpty());
}

TEST_F(ComandiStampante, PageEveryNRecords) {
    apri(Dispositivo::Stampa);
    QList<int> pagineVoltate;
    for (qint32 pr = 1; pr <= 9; ++pr) {
        contesto.PrRiga = pr;
        QString riga = QStringLiteral("Riga ") + QString::number(pr);
        Tratta_Riga_Documento(ambiente, riga, QString());
        // The page turns when PrRiga is a multiple of 3, so after records 3, 6 and 9. The turn
        // after the ninth leaves no empty fourth page.
        comando("\\P3");
    }
    chiudi_dispositivo(stampa);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 3);
    EXPECT_EQ(pagine[0].last().testo, QStringLiteral("Riga 3"));
    EXPECT_EQ(pagine[1].last().testo, QStringLiteral("Riga 6"));
    EXPECT_EQ(pagine[2].last().testo, QStringLiteral("Riga 9"));
}

// A command sets the count anew and doesn't add to it: \I2 gives 3, then \P2 gives 2, \P0 gives 1
// and the font command \FB1 drops it to 0.
TEST_F(ComandiStampante, DocumentsPerSheetAfterEachCommand) {
    apri(Dispositivo::Video);
    comando("\\I2");
    EXPECT_EQ(contesto.Documenti_Per_Foglio, 3);
    chiudi_dispositivo(stampa);
    apri(Dispositivo::Stampa);
    comando("\\P2");
    EXPECT_EQ(contesto.Documenti_Per_Foglio, 2);
    comando("\\P0");
    EXPECT_EQ(contesto.Documenti_Per_Foglio, 1);
    comando("\\FB1");
    EXPECT_EQ(contesto.Documenti_Per_Foglio, 0);
}

TEST_F(ComandiStampante, EndOfJobOnThePrinterOnly) {
    apri(Dispositivo::Stampa);
    QString riga = QStringLiteral("prima");
    Tratta_Riga_Documento(ambiente, riga, QString());
    comando("\\spe");
    riga = QStringLiteral("seconda");
    Tratta_Riga_Documento(ambiente, riga, QString());
    chiudi_dispositivo(stampa);
    // \spe ends the first document and the close ends the second, so the line printed between them
    // belongs to document 2.
    EXPECT_EQ(stampante->documentiConclusi(), 2);
    EXPECT_EQ(stampante->righe().last().documento, 2);

    apri(Dispositivo::File);
    comando("\\SPE");
    EXPECT_TRUE(righeFile().isEmpty());
}

TEST_F(ComandiStampante, UnknownCommandsDoNothing) {
    apri(Dispositivo::Stampa);
    const FontStampa prima = stampante->font();
    for (const char* c : {"\\T5", "\\X", "\\", "\\SMx", "\\ABC"}) {
        comando(c);
        EXPECT_EQ(stampante->font(), prima) << c;
    }
    chiudi_dispositivo(stampa);
    EXPECT_TRUE(stampante->righe().isEmpty());
    EXPECT_TRUE(stampante->escape().isEmpty());
    EXPECT_EQ(stampante->documentiConclusi(), 0);
    // \SMx does leave a trace: its argument isn't a number and is taken as scale mode 0.
    EXPECT_EQ(stampante->modiScala(), QList<int>({0}));
}

TEST_F(ComandiStampante, TheLineComesBackInUpperCase) {
    apri(Dispositivo::Video);
    QString riga = QStringLiteral("\\fb1 grassetto");
    // The optional is empty although the line was changed, so a caller that still needs the text
    // as typed must keep its own copy.
    EXPECT_FALSE(Comandi_X_Stampante(ambiente, riga).has_value());
    EXPECT_EQ(riga, QStringLiteral("\\FB1 GRASSETTO"));
}

TEST_F(ComandiStampante, ALongTextDocumentGoesOnToASecondPage) {
    stampante->impostaPagina(8.27, 2.0); // twelve lines of a sixth of an inch
    apri(Dispositivo::Stampa);
    for (int i = 1; i <= 15; ++i) {
        QString riga = QStringLiteral("Riga ") + QString::number(i);
        Tratta_Riga_Documento(ambiente, riga, QString());
    }
    chiudi_dispositivo(stampa);
    const auto pagine = stampante->pagine(1);
    ASSERT_EQ(pagine.size(), 2);
    // The sum shows that no line is lost or doubled at the page break; the split between the pages
    // isn't checked.
    EXPECT_EQ(pagine[0].size() + pagine[1].size(), 15);
    EXPECT_EQ(pagine[1].last().testo, QStringLiteral("Riga 15"));
}

TEST_F(ComandiStampante, APrinterFailureIsReportedUnderTheLineHandler) {
    apri(Dispositivo::Stampa);
    // The failure is set after the opening, so it strikes when \I1 prints its blank line. The
    // single dialog names the handler and carries the printer's text.
    stampante->fallisciStampa({5, QStringLiteral("Carta esaurita")});
    comando("\\I1");
    ASSERT_EQ(dialoghi.voci().size(), 1);
    EXPECT_TRUE(dialoghi.voci()[0].testo.contains(QStringLiteral("Tratta_Riga_Documento")));
    EXPECT_TRUE(dialoghi.voci()[0].testo.contains(QStringLiteral("Carta esaurita")));
}

} // namespace
} // namespace StampeDocumenti
