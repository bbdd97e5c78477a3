/*
 * Confirms a milling against conditions that must stop it, and verifies the message, the focused
 * control and the untouched movement tables. Two tables of cases feed two parameterised suites:
 * the first covers checks that stop with their own message, the second covers a database read that
 * fails inside a check. A test normally takes the load with prendi(), then alters the panel, the
 * state or the database, and only then calls conferma(), because the load fills the fields that
 * the case goes on to spoil. The closing tests cover the milling hour and the water tank, two of
 * them calling Controlla_Conferma directly to examine its result alone.
 */
#include "LavorazioneDiProva.h"

#include "milling/generation/ControlliConferma.h"

#include <functional>

namespace {

struct CasoControllo {
    const char* nome;
    std::function<void(AmbienteTools&, BancoMolitura&)> prepara; // after the load is taken
    // When true, the test skips prendi() and confirms with row -1, so the window has neither a
    // listed load nor a selection.
    bool senzaRicerca = false;
    QString messaggio;
    QString fuoco;
};

class ControlliConferma : public LavorazioneDiProva,
                          public testing::WithParamInterface<CasoControllo> {};

// Gives back a reference, so a case can assign or clear the text in place; the index must be an
// existing position of Molitura.
QString& campo(BancoMolitura& b, int i) {
    return b.pannello.Molitura[static_cast<size_t>(i)].testo;
}

// Must stay above kCasi, which copies it: objects at namespace level in one source file are
// initialised in the order they are defined.
const QString kFatturaDuplicata =
    QStringLiteral("Il Documento n.<1/A> del <30/11/2024> è già presente su q/. Impossibile "
                   "Proseguire.");

const CasoControllo kCasi[] = {
    {"NoLineNoSelection",
     {},
     true,
     QStringLiteral("Occorre caricare nella lista i documenti da trattare"),
     QStringLiteral("Ricerca_Pesate")},
    {"NothingProduced",
     [](AmbienteTools&, BancoMolitura& b) {
         // Fields 0, 2 and 4 are the oil, pomace and water quantities. All three are zeroed
         // because the message concerns a milling that produced none of them.
         for (int i : {0, 2, 4})
             campo(b, i) = QStringLiteral("0");
     },
     false,
     QStringLiteral("Non sono stati inseriti gli elementi indispensabili per operare (Olio, "
                    "Sansa, Acqua Veg. Prodotta).Impossibile proseguire"),
     QStringLiteral("ListaDoc")},
    {"InvoiceTypeOnOwnAccount",
     [](AmbienteTools&, BancoMolitura& b) {
         // Components 0 to 3 are unticked, so the case turns on the charge document alone and no
         // check of the other movements can stop it first.
         for (size_t k = 0; k < 4; ++k)
             b.pannello.Genera_Mov[k].spuntata = false;
         // This account type is what makes FT1 incompatible: the next case types the same FT1
         // without setting it and gets as far as the duplicate check.
         b.stato.Tipo_Conto = 1;
         campo(b, 31) = QStringLiteral("FT1");
     },
     false,
     QStringLiteral("Il Tipo documento <FT1> non è compatibile con la lavorazione Selezionata. "
                    "Impossibile Proseguire."),
     QStringLiteral("Molitura_31")},
    {"DocumentOfAnotherCustomerExists",
     [](AmbienteTools& a, BancoMolitura& b) {
         // The stored document belongs to customer 000999, yet it shares type FT1, series A,
         // number 1 and year 2024 with what is typed below. The case shows that a number counts as
         // taken whoever the customer is.
         a.esegui(
             "INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, num_anno, "
             "cod_gruppo_tipodoc, cod_dep_mov, sig_serie_doc, des_num_doc, ind_clifor_c, "
             "cod_clifor_c, cod_tipodoc) VALUES (90, '01', 2024, 2024, 'FAV', '000', 'A', '1', "
             "'C', '000999', 'FT1')");
         campo(b, 31) = QStringLiteral("FT1");
         campo(b, 32) = QStringLiteral("1");
         campo(b, 33) = QStringLiteral("A");
         // The inserted row carries no date, so the 30/11/2024 in the expected message can only
         // come from this box.
         b.pannello.DT[4].testo = QStringLiteral("30/11/2024");
     },
     false, kFatturaDuplicata, QStringLiteral("Molitura_32")},
    {"MemberWithoutPaymentCode",
     [](AmbienteTools& a, BancoMolitura&) {
         // The code is removed after the load was taken, so the stop proves that the confirmation
         // sees the customer as it is now and not as it was when the load was selected.
         a.esegui("UPDATE CO_CLIFOR SET Cod_Pag = NULL WHERE cod_clifor = '000123'");
     },
     false,
     QStringLiteral("Attenzione il Cliente <000123> non ha il codice di pagamento. Impossibile "
                    "generare le scritture di addebito molitura"),
     QStringLiteral("Molitura_0")},
    {"PriceTypedWithDecimalsWorthZero",
     [](AmbienteTools&, BancoMolitura& b) { campo(b, 36) = QStringLiteral("0,00"); }, false,
     QStringLiteral("Non è stato indicato il prezzo di Molitura. Impossibile generare la "
                    "scrittura di addebito della molitura"),
     QStringLiteral("Molitura_36")},
    {"NoProcessingDocumentNumber", [](AmbienteTools&, BancoMolitura& b) { campo(b, 32).clear(); },
     false, QStringLiteral("Occorre indicare il numero del Documento sui Movimenti da Generare"),
     QStringLiteral("Molitura_33")},
    {"NoOilArticle", [](AmbienteTools&, BancoMolitura& b) { campo(b, 10).clear(); }, false,
     QStringLiteral("Occorre indicare l'articolo da movimentare"), QStringLiteral("Molitura_10")},
    {"NoDateOfTheOliveUnload",
     [](AmbienteTools&, BancoMolitura& b) {
         // An empty date is the mask with blanks between its slashes, not an empty string.
         b.pannello.DT[1].testo = QStringLiteral("  /  /    ");
     },
     false, QStringLiteral("Occorre indicare la data del documento sui Movimenti da Generare"),
     QStringLiteral("DT_1")},
    {"OilKeptByTheMillWiderThanItsSlot",
     [](AmbienteTools&, BancoMolitura& b) {
         // 1234,5 has six characters against a slot of five, the comma included. The oil is raised
         // to 2000 so that the part kept stays below the total. The case after this one does the
         // same for the oil itself: 12345678,25 has eleven characters against ten.
         b.pannello.Genera_Mov[0].spuntata = false;
         campo(b, 0) = QStringLiteral("2000");
         campo(b, 9) = QStringLiteral("1234,5");
     },
     false,
     QStringLiteral("La quantità <1234,5> supera i 5 caratteri ammessi nei dati di "
                    "lavorazione. Impossibile Proseguire."),
     QStringLiteral("Molitura_9")},
    {"OilWiderThanItsSlot",
     [](AmbienteTools&, BancoMolitura& b) { campo(b, 0) = QStringLiteral("12345678,25"); }, false,
     QStringLiteral("La quantità <12345678,25> supera i 10 caratteri ammessi nei dati di "
                    "lavorazione. Impossibile Proseguire."),
     QStringLiteral("Molitura_0")},
};

TEST_P(ControlliConferma, StopsWithItsMessageAndFocusAndWritesNothing) {
    const CasoControllo& caso = GetParam();
    if (!caso.senzaRicerca) {
        // Taking the load must be silent; otherwise its messages would mix with the single one
        // expected from the confirmation.
        prendi();
        ASSERT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
    }
    // The case without a load leaves this function empty, and calling an empty std::function
    // throws.
    if (caso.prepara)
        caso.prepara(a, b);
    // Counted after the preparation, since a case may insert a header of its own, as the duplicate
    // invoice does.
    const qint64 testate = conta("SELECT COUNT(*) FROM MG_MOVMAGT");

    const EsitoLavorazione e = conferma(caso.senzaRicerca ? -1 : 0);

    EXPECT_FALSE(e.registrata);
    // The whole list is compared, so a second message after the right one also fails the test.
    EXPECT_EQ(testi(), QStringList{caso.messaggio});
    EXPECT_EQ(e.fuoco, caso.fuoco);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), testate);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR"), 1);
    // A confirmed milling writes its data into this free field of the load's line; null means that
    // the load was not touched either.
    EXPECT_TRUE(
        valore("SELECT des_campo_libero1 FROM MG_MOVMAGR WHERE prg_movimento = 500").isNull());
}

INSTANTIATE_TEST_SUITE_P(Casi, ControlliConferma, testing::ValuesIn(kCasi),
                         [](const testing::TestParamInfo<CasoControllo>& info) {
                             // GoogleTest makes this part of the test's name, so each nome must be
                             // unique in its table and hold only letters, digits or underscores.
                             return std::string(info.param.nome);
                         });

// A read of the checks that fails: its failure is shown at once, where the check reads, before
// the message or the question that follows; nothing is written.
struct CasoLettura {
    const char* nome;
    const char* tabella; // renamed once the load is taken
    size_t componente;   // the only component ticked
    std::function<void(AmbienteTools&, BancoMolitura&)> prepara;
    QString routine; // whose failure is shown first
    QString dopo;    // the message or the question shown next
    QString fuoco;
};

// Tank C1, of oil of another origin than the articles' IT01.
void cisterna(AmbienteTools& a) {
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
             "Ori_Olio_Rec) VALUES ('C1', 'Cisterna 1', 5000, '01', '01', 'IT02')");
}

class LettureControlli : public LavorazioneDiProva,
                         public testing::WithParamInterface<CasoLettura> {};

// Each case arranges two things: a table whose read fails, and a later condition that stops or
// asks. The second shows that the checks carry on after a failed read instead of ending there.
const CasoLettura kLetture[] = {
    {"DocumentTypeOfTheWater", "MG_TIPODOC", 3,
     [](AmbienteTools&, BancoMolitura& b) {
         campo(b, 4) = QStringLiteral("50");
         campo(b, 13) = QStringLiteral("SANSA");
         campo(b, 17) = QStringLiteral("CSM");
         // The quantity, article, type and date of the water are all filled in, so the missing
         // number is the only thing left to stop at once the document type could not be read.
         campo(b, 21).clear();
         b.pannello.DT[3].testo = QStringLiteral("05/11/2024");
     },
     QStringLiteral("Leggi_MG_TIPODOC"),
     QStringLiteral("Occorre indicare il numero del Documento sui Movimenti da Generare"),
     QStringLiteral("Molitura_21")},
    {"RevenueAccountOfTheCharge",
     "MG_ARTBASE",
     4,
     {},
     QStringLiteral("Leggi_MG_ArtBase"),
     QStringLiteral("l'articolo <MOLIT> non ha la contropartita dei ricavi. Impossibile generare "
                    "le scritture di addebito molitura"),
     QStringLiteral("Molitura_30")},
    {"OriginOfTheOilGoingToATank", "MG_ARTBASE", 0,
     [](AmbienteTools& a, BancoMolitura& b) {
         cisterna(a);
         b.stato.Flg_Olio_In_Cisterna = 1;
         campo(b, 26) = QStringLiteral("C1");
         // The No is queued before the confirmation starts; it turns the question on the oil's
         // origin into a stop on field 26.
         a.dialoghi.rispondi(false);
     },
     QStringLiteral("Leggi_MG_ArtBase"),
     QStringLiteral("Il Tipo di Olio associato al Contenitore <C1> è diverso da quello "
                    "Movimentato. Confermi l'Operazione ? "),
     QStringLiteral("Molitura_26")},
    {"OriginOfTheTank", "XX_TAB_RECIPIENTI", 0,
     [](AmbienteTools& a, BancoMolitura& b) {
         cisterna(a);
         b.stato.Flg_Olio_In_Cisterna = 1;
         campo(b, 26) = QStringLiteral("C1");
         // A quantity of 10 for the second tank without its code is the next stop. As the first
         // tank could not be read, the question on its origin is not expected.
         campo(b, 27).clear();
         campo(b, 28) = QStringLiteral("10");
     },
     QStringLiteral("Leggi_ID_XX_TAB_RECIPIENTI"),
     QStringLiteral("Occorre indicare la 2^ cisterna di stoccaggio dell'olio"),
     QStringLiteral("Molitura_27")},
};

TEST_P(LettureControlli, FailureShownOnceWhereTheCheckReads) {
    const CasoLettura& caso = GetParam();
    prendi();
    // Exactly one component stays ticked, which keeps the checks of the others from reading the
    // renamed table or stopping earlier.
    for (size_t k = 0; k < 5; ++k)
        b.pannello.Genera_Mov[k].spuntata = k == caso.componente;
    // Runs before the renaming below, because the tank cases insert into the very table that one
    // of them renames.
    if (caso.prepara)
        caso.prepara(a, b);
    // A renamed table makes the query fail; an emptied one would merely return no rows and follow
    // another path.
    a.esegui(QStringLiteral("ALTER TABLE %1 RENAME TO %1_ALTRA").arg(caso.tabella));

    const EsitoLavorazione e = conferma();

    EXPECT_FALSE(e.registrata);
    EXPECT_EQ(e.fuoco, caso.fuoco);
    const auto& voci = a.dialoghi.voci();
    // Fatal on purpose, since both entries are indexed below. Two entries also mean that the
    // failure was not reported twice.
    ASSERT_EQ(voci.size(), 2) << testi().join(" / ").toStdString();
    EXPECT_TRUE(voci[0].testo.startsWith(
        QStringLiteral("Si è verificato il seguente errore nella Sub %1 :").arg(caso.routine)))
        << voci[0].testo.toStdString();
    EXPECT_EQ(voci[0].icona, Dialoghi::Icona::Critico);
    EXPECT_EQ(voci[1].testo, caso.dopo);
    EXPECT_EQ(a.dialoghi.nonPreviste(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR"), 1);
}

INSTANTIATE_TEST_SUITE_P(Casi, LettureControlli, testing::ValuesIn(kLetture),
                         [](const testing::TestParamInfo<CasoLettura>& info) {
                             return std::string(info.param.nome);
                         });

class OreEAcqua : public LavorazioneDiProva {};

// Load at 08:30 and milling at 08:00 on the same day: the question appears, and the queued No
// leaves the load as the only movement.
TEST_F(OreEAcqua, MillingEarlierThanTheLoadOnTheSameDayAsksAndNoStops) {
    prendi();
    m(39) = QStringLiteral("08:00");
    a.dialoghi.rispondi(false);
    const EsitoLavorazione e = conferma();
    EXPECT_FALSE(e.registrata);
    EXPECT_EQ(testi(), QStringList{QStringLiteral("Attenzione:") + kACapo +
                                   "Il carico delle Olive delle ore <08:30> è successivo all'ora "
                                   "di lavorazione delle Olive <08:00>" +
                                   kACapo + "Prosegui ugualmente nella elaborazione ?"});
    EXPECT_EQ(e.fuoco, "Molitura_39");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
}

// With the milling moved to 06/11/2024, 07:00 raises no question although it precedes the load's
// 08:30: the hours matter only when the days are equal.
TEST_F(OreEAcqua, MillingOnALaterDayNeverAsksWhateverTheHour) {
    prendi();
    b.pannello.DT[5].testo = QStringLiteral("06/11/2024");
    m(39) = QStringLiteral("07:00");
    const EsitoControlli e =
        Molitura::Controlla_Conferma(host(), b.stato, b.pannello, b.finestra, 0);
    EXPECT_FALSE(e.ferma);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

TEST_F(OreEAcqua, MissingWaterTankIsAWarningOnly) {
    prendi();
    for (size_t k = 0; k < 5; ++k)
        b.pannello.Genera_Mov[k].spuntata = k == 3;
    m(4) = QStringLiteral("50");
    m(13) = QStringLiteral("SANSA");
    m(17) = QStringLiteral("CSM");
    // With the number present the water movement is complete, unlike in DocumentTypeOfTheWater, so
    // just the tank is missing.
    m(21) = QStringLiteral("12");
    b.pannello.DT[3].testo = QStringLiteral("05/11/2024");
    m(29).clear();
    // This flag together with the empty field 29 brings up the warning; ferma stays false, so the
    // confirmation may go on.
    b.stato.Flg_Cont_Acqua = 1;
    const EsitoControlli e =
        Molitura::Controlla_Conferma(host(), b.stato, b.pannello, b.finestra, 0);
    EXPECT_FALSE(e.ferma);
    EXPECT_EQ(testi(), QStringList{"Attenzione non è stata indicata la cisterna di stoccaggio "
                                   "per l'Acqua di vegetazione"});
}

} // namespace
