/*
 * Checks which controls a chosen operation opens, closes, captions, colours or leaves alone, in
 * the wine and the oil sector. Two builders fill a DatiLayoutOperazione and pass it to
 * Personalizza_Form, whose result pairs a LayoutControlli, looked up by control name, with a
 * stato. Small readers turn each lookup into an optional, so that "not written" can be told from
 * "written as empty or closed", and the case tables lean on that difference. The last two tests
 * run leggiDatiTipoDocLayout on tables filled by a fixture, to see what it reads of a document
 * type and how it reports failures.
 */
#include "cellar/layouts/LayoutOperazione.h"

#include "hostdb/ContestoHost.h"
#include "support/AmbienteTools.h"
#include "support/RoutineDeiFallimenti.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Passed as desOp for every index, so the purchase and the sale captions of the wine table both
// end in these words. Changing it means changing compra and vende too.
const QString kDescrizione = QStringLiteral("Acquisto Vino");
// The oil codes that open the recipient box, as the window keeps them.
const QString kCodiciCliFor2Attesi = QStringLiteral(
    "A1 A2 A3 A4 A5 A6 A9 A10C0 C1 C2 G1 G2 Z  T0AT0BT1 T2 T3 T4 T5 T6 T7 T8 T9 T10T11T12T13T14T15"
    "T16T18T19T28T29T30T31T32TL TL1TL2TG1TG2TG3TG4TG8TG9TR1TR2TPRS1 S2 S3 S10");

// Gives null both when the layout has no cell for the control and when the cell leaves the flag
// unset. A test that expects null says only that this flag is not decided, not that the control is
// untouched.
std::optional<bool> abilitato(const LayoutControlli& l, const QString& nome) {
    const CellaLayout* c = l.trova(nome);
    return c ? c->abilitato : std::nullopt;
}
std::optional<bool> visibile(const LayoutControlli& l, const QString& nome) {
    const CellaLayout* c = l.trova(nome);
    return c ? c->visibile : std::nullopt;
}
// Null means the text is left as it is; a present but empty string means the control is emptied.
// Qt compares a null QString and "" as equal, so QString() can stand for the emptied case.
std::optional<QString> testoControllo(const LayoutControlli& l, const QString& nome) {
    const CellaLayout* c = l.trova(nome);
    return c ? c->testo : std::nullopt;
}
std::optional<bool> spuntato(const LayoutControlli& l, const QString& nome) {
    const CellaLayout* c = l.trova(nome);
    return c ? c->spuntato : std::nullopt;
}
std::optional<ColoreCampo> colore(const LayoutControlli& l, const QString& nome) {
    const CellaLayout* c = l.trova(nome);
    return c ? c->colore : std::nullopt;
}

LayoutOperazione layoutVino(qint16 indice, const QString& indicatore = QStringLiteral("0")) {
    DatiLayoutOperazione d;
    d.olio = false;
    d.Ind_Operazione = indice;
    d.codDoc = QStringLiteral("DOC");
    d.desOp = kDescrizione;
    d.indControparte = indicatore;
    return Personalizza_Form(d);
}

// The oil path is driven by the document type and the configuration, so no index or description is
// set. codiciCliFor2 must be filled, because the recipient box opens by a search in it.
LayoutOperazione layoutOlio(const QString& codDoc, const QString& configurazione,
                            const QString& indicatore = QStringLiteral("0")) {
    DatiLayoutOperazione d;
    d.olio = true;
    d.codDoc = codDoc;
    d.indControparte = indicatore;
    d.configurazioneOlio = configurazione;
    d.codiciCliFor2 = kCodiciCliFor2Attesi;
    return Personalizza_Form(d);
}

// Typed as optionals so that a flag never set differs from kChiuso and fails the comparison. Both
// arms of c.aperto ? kBianco : kGrigio also get one type this way.
const std::optional<bool> kAperto = true;
const std::optional<bool> kChiuso = false;
const std::optional<ColoreCampo> kBianco = ColoreCampo::Bianco;
const std::optional<ColoreCampo> kGrigio = ColoreCampo::FacciaPulsante;

// A product frame: an open caption, "" closed and emptied, nullptr closed and left as it is.
struct Riquadro {
    const char* didascalia;
};

// The enabled flag is derived from the caption: "Carico/Acquisto" must be open, "" must be closed.
// The null pointer has to be handled first, because QString::fromUtf8 turns it into an empty
// string and the check would then demand a written empty text.
void verificaProdotto(const LayoutControlli& l, int frame, Riquadro atteso, const char* caso) {
    const QString nome = QStringLiteral("Frm_Car_%1").arg(frame);
    if (atteso.didascalia == nullptr) {
        EXPECT_EQ(abilitato(l, nome), kChiuso) << caso << " " << frame;
        EXPECT_EQ(testoControllo(l, nome), std::nullopt) << caso << " " << frame;
        return;
    }
    const QString didascalia = QString::fromUtf8(atteso.didascalia);
    EXPECT_EQ(abilitato(l, nome), std::optional<bool>(!didascalia.isEmpty()))
        << caso << " " << frame;
    EXPECT_EQ(testoControllo(l, nome), std::optional<QString>(didascalia)) << caso << " " << frame;
}

TEST(LayoutOperazioneVino, FramesVesselsAndCaptionsOfEachIndex) {
    const QString compra = QStringLiteral("Prodotto da Caricare per Acquisto Vino");
    const QString vende = QStringLiteral("Prodotto da Scaricare per Acquisto Vino");
    struct Caso {
        qint16 indice;
        bool vasoCarico;
        bool vasoScarico;
        Riquadro prodotti[3];
    };
    // These arrays must live as long as casi, whose rows keep bare pointers into them. Calling
    // compra.toUtf8().constData() inside a row would leave a pointer into a destroyed temporary.
    const QByteArray c = compra.toUtf8();
    const QByteArray v = vende.toUtf8();
    // Captions are compared character by character, so the trailing space of "Prodotto Sfuso da
    // Scaricare " is part of what is expected. For index 26 the middle frame is closed with no
    // text written, while its neighbours are closed and emptied.
    const Caso casi[] = {
        {0,
         false,
         true,
         {{"Prodotto Imbottigliato da Caricare"},
          {"Prodotto Sfuso da Scaricare "},
          {"Prodotto Sfuso da Scaricare per sfrido"}}},
        {3,
         false,
         false,
         {{"Prodotto Confezionato da Caricare"},
          {"Prodotto Imbottigliato da Scaricare "},
          {"Prodotto imbottigliato da Scaricare per sfrido"}}},
        {6,
         true,
         true,
         {{"Prodotto Sfuso approvato da Caricare"},
          {"Prodotto Sfuso approvato da Scaricare "},
          {""}}},
        {8,
         true,
         true,
         {{"Prodotto Sfuso da Caricare per Arricchimenti"},
          {"1° Prodotto Sfuso da Scaricare per Taglio"},
          {"2° Prodotto Sfuso da Scaricare per Taglio"}}},
        {10,
         true,
         true,
         {{"Prodotto Sfuso da Caricare per Sfecciatura"},
          {"Prodotto Sfuso da Scaricare per Sfecciatura"},
          {"Prodotto Feccia da Caricare per Sfecciatura"}}},
        {12,
         true,
         true,
         {{"Prodotto Sfuso da Caricare per Riclassificazione"},
          {"Prodotto Sfuso da Scaricare per Riclassificazione"},
          {""}}},
        {14, true, false, {{c.constData()}, {""}, {""}}},
        {16, true, false, {{c.constData()}, {""}, {""}}},
        {17, true, false, {{c.constData()}, {""}, {""}}},
        {18, true, false, {{c.constData()}, {""}, {""}}},
        {19, false, true, {{""}, {v.constData()}, {""}}},
        {20, false, true, {{""}, {v.constData()}, {""}}},
        {25, false, true, {{""}, {v.constData()}, {""}}},
        {21,
         true,
         true,
         {{"Prodotto Sfuso da Caricare per Travaso"},
          {"Prodotto Sfuso da Scaricare per Travaso"},
          {"Prodotto Sfuso da Scaricare per Perdita"}}},
        {22,
         true,
         true,
         {{"Prodotto Sfuso da Caricare per Travaso"},
          {"Prodotto Sfuso da Scaricare per Travaso"},
          {"Prodotto Sfuso da Scaricare per Perdita"}}},
        {26, false, false, {{""}, {nullptr}, {""}}},
    };
    for (const Caso& caso : casi) {
        const std::string nome = "indice " + std::to_string(caso.indice);
        const LayoutControlli l = layoutVino(caso.indice).layout;
        EXPECT_EQ(abilitato(l, "Frm_Rec_0"), std::optional<bool>(caso.vasoCarico)) << nome;
        EXPECT_EQ(abilitato(l, "Frm_Rec_1"), std::optional<bool>(caso.vasoScarico)) << nome;
        for (int frame = 0; frame < 3; ++frame)
            verificaProdotto(l, frame, caso.prodotti[frame], nome.c_str());
    }
}

TEST(LayoutOperazioneVino, AgeingCertificationAnnotationDatesAndPartyLabel) {
    // Ticks: nullopt leaves "Inizio" as it was.
    struct Caso {
        qint16 indice;
        std::optional<bool> invecchiamento; // nullopt: Frm_Inv left as it is
        bool aperti[4];                     // Inizio, Sospensione, Ripresa, Fine
        std::optional<bool> spuntaInizio;
        bool affinamento;
        bool certificazione;
        bool annotazione; // Frm_Nt_Ri shown and open; period dates closed in grey
        const char* parte;
    };
    // Index 21 is the one row that ticks "Inizio", which is also the one box it opens; index 22
    // opens the other three and expects no tick. Index 14 expects Frm_Inv and the first tick not
    // to be written at all, yet its four boxes must still be closed.
    const Caso casi[] = {
        {0, true, {false, false, false, true}, false, true, false, false, nullptr},
        {3, false, {false, false, false, false}, false, false, false, false, nullptr},
        {6, false, {false, false, false, false}, false, false, true, false, nullptr},
        {8, false, {false, false, false, false}, false, false, false, false, nullptr},
        {10, false, {false, false, false, false}, false, false, false, false, nullptr},
        {12, true, {true, true, true, true}, false, false, false, false, nullptr},
        {14,
         std::nullopt,
         {false, false, false, false},
         std::nullopt,
         false,
         false,
         false,
         "Fornitore"},
        {16, true, {true, false, false, false}, false, false, false, false, "Fornitore"},
        {17, true, {true, false, false, false}, false, false, false, false, "Fornitore"},
        {18, true, {true, false, false, false}, false, false, false, false, "Fornitore"},
        {19, true, {false, false, false, true}, false, false, false, false, "Cliente"},
        {20, true, {false, false, false, true}, false, false, false, false, "Cliente"},
        {25, true, {false, false, false, true}, false, false, false, false, "Cliente"},
        {21, true, {true, false, false, false}, true, true, false, false, nullptr},
        {22, true, {false, true, true, true}, false, true, false, false, nullptr},
        {26, false, {false, false, false, false}, false, false, false, true, nullptr},
    };
    for (const Caso& c : casi) {
        const std::string nome = "indice " + std::to_string(c.indice);
        // The indicator "1" opens the party, and the checks below still expect both party boxes to
        // be emptied: opening a box does not keep its text.
        const LayoutControlli l = layoutVino(c.indice, QStringLiteral("1")).layout;
        EXPECT_EQ(abilitato(l, "Frm_Inv"), c.invecchiamento) << nome;
        for (int n = 0; n < 4; ++n) {
            const QString casella = QStringLiteral("Ciclo_Inv_%1").arg(n);
            EXPECT_EQ(abilitato(l, casella), std::optional<bool>(c.aperti[n])) << nome << " " << n;
            EXPECT_EQ(spuntato(l, casella), n == 0 ? c.spuntaInizio : kChiuso) << nome << " " << n;
        }
        EXPECT_EQ(abilitato(l, "Inizio_Aff"), std::optional<bool>(c.affinamento)) << nome;
        EXPECT_EQ(spuntato(l, "Inizio_Aff"), kChiuso) << nome;
        // Num_Doc_4 is not touched by Pulisci_Campi_Operazione, so the emptying seen here comes
        // from the layout of the index. An index without layout writes no text to it, as the next
        // test shows.
        EXPECT_EQ(testoControllo(l, "Num_Doc_4"), std::optional<QString>(QString())) << nome;
        EXPECT_EQ(abilitato(l, "Frm_Appr"), std::optional<bool>(c.certificazione)) << nome;
        EXPECT_EQ(visibile(l, "Frm_Nt_Ri"), std::optional<bool>(c.annotazione)) << nome;
        EXPECT_EQ(abilitato(l, "Frm_Nt_Ri"), std::optional<bool>(c.annotazione)) << nome;
        // The period dates move opposite to the annotation: index 26 shows Frm_Nt_Ri and closes
        // them in grey, the other rows leave them open in white.
        for (const char* data : {"DT_2", "DT_3"}) {
            EXPECT_EQ(abilitato(l, data), std::optional<bool>(!c.annotazione)) << nome;
            EXPECT_EQ(colore(l, data), c.annotazione ? kGrigio : kBianco) << nome;
        }
        EXPECT_EQ(testoControllo(l, "Lb_CliFor"),
                  c.parte ? std::optional<QString>(QString::fromLatin1(c.parte)) : std::nullopt)
            << nome;
        EXPECT_EQ(testoControllo(l, "Cli_For_0"), std::optional<QString>(QString())) << nome;
        EXPECT_EQ(testoControllo(l, "Cli_For_1"), std::optional<QString>(QString())) << nome;
    }
}

TEST(LayoutOperazioneVino, IndexWithoutLayoutChangesNothingAfterTheCommonSteps) {
    // Up to 27 these are exactly the values absent from the two tables above, so tables and list
    // together cover 0 to 27; 40 tries an index well beyond.
    for (qint16 indice : {1, 2, 4, 5, 7, 9, 11, 13, 15, 23, 24, 27, 40}) {
        const LayoutControlli l = layoutVino(indice).layout;
        // In the check of this loop, && stops before the second lookup when the control has no
        // cell. A missing cell and a cell without a text both give false, so the flags that must
        // stay unset are checked separately below.
        for (const char* nome :
             {"Frm_Car_0", "Frm_Car_1", "Frm_Car_2", "Frm_Rec_0", "Frm_Rec_1", "Frm_Inv",
              "Ciclo_Inv_0", "Ciclo_Inv_3", "Inizio_Aff", "Num_Doc_4", "Frm_Nt_Ri", "Lb_CliFor"})
            EXPECT_EQ(l.trova(nome) && l.trova(nome)->testo, false) << indice << " " << nome;
        EXPECT_EQ(abilitato(l, "Frm_Car_0"), std::nullopt) << indice;
        EXPECT_EQ(abilitato(l, "Frm_Inv"), std::nullopt) << indice;
        EXPECT_EQ(visibile(l, "Frm_Nt_Ri"), std::nullopt) << indice;
        // Common steps: the period dates reopened in white.
        EXPECT_EQ(abilitato(l, "DT_2"), kAperto) << indice;
        EXPECT_EQ(colore(l, "DT_3"), kBianco) << indice;
    }
}

// The two layouts are computed apart and share no state. The null for index 0 means that it writes
// no label, so a "Fornitore" set by an earlier purchase is not replaced by it.
TEST(LayoutOperazioneVino, BottlingAfterAPurchaseLeavesThePartyLabel) {
    EXPECT_EQ(testoControllo(layoutVino(16).layout, "Lb_CliFor"), QStringLiteral("Fornitore"));
    EXPECT_EQ(testoControllo(layoutVino(0).layout, "Lb_CliFor"), std::nullopt);
}

// The wine path does not carry the configuration into the state, even when the same text is given
// as the one in force. The oil table expects the opposite: there Op_Olio_Corrente comes back
// unchanged.
TEST(LayoutOperazioneVino, ConfigurationOfTheOilSectorIsNotKept) {
    DatiLayoutOperazione d;
    d.Ind_Operazione = 0;
    d.configurazioneOlio = QStringLiteral("A1 + S");
    d.opOlioInVigore = QStringLiteral("A1 + S");
    EXPECT_EQ(Personalizza_Form(d).stato.Op_Olio_Corrente, QString());
}

// The party rule is the same in both sectors, so each indicator runs through both builders. Only
// "1" and "2" open it; an empty indicator, which leggiDatiTipoDocLayout gives when no cause is
// found, closes it like "0".
TEST(LayoutOperazione, CounterpartIndicatorOpensOrClosesTheParty) {
    struct Caso {
        const char* indicatore;
        bool aperto;
    };
    const Caso casi[] = {{"1", true}, {"2", true}, {"0", false}, {"", false}, {"3", false}};
    for (const bool settoreOlio : {false, true}) {
        for (const Caso& c : casi) {
            const QString indicatore = QString::fromLatin1(c.indicatore);
            const LayoutControlli l =
                settoreOlio ? layoutOlio(QStringLiteral("DOC"), QString(), indicatore).layout
                            : layoutVino(0, indicatore).layout;
            EXPECT_EQ(abilitato(l, "Lb_CliFor"), std::optional<bool>(c.aperto)) << c.indicatore;
            EXPECT_EQ(abilitato(l, "Cli_For_0"), std::optional<bool>(c.aperto)) << c.indicatore;
            EXPECT_EQ(colore(l, "Cli_For_0"), c.aperto ? kBianco : kGrigio) << c.indicatore;
        }
    }
}

// This layout is built apart from Personalizza_Form and must touch a single control: the size
// check fails as soon as a second cell is added.
TEST(LayoutOperazione, FirmKindChangeCaption) {
    const LayoutControlli l = didascaliaCambioTipoImpresa(QStringLiteral("1 - Frantoio"));
    EXPECT_EQ(testoControllo(l, "Frm_Car_Var"),
              QStringLiteral("Scelta Tipo Operazione per Inpresa: 1 - Frantoio"));
    EXPECT_EQ(l.celle().size(), 1);
}

// Oil: the frames, captions and field colours by sign, product letter and document type.
TEST(LayoutOperazioneOlio, FramesAndCaptionsBySignLetterAndDocumentType) {
    // Captions: a text opens, "" closes and empties, nullptr closes and leaves it.
    // Colours of the four boxes of a side: 'B' white, 'G' grey, '-' left.
    struct Caso {
        const char* doc;
        // Read by position: three characters of code, two of sign, then the product letter. In "Q1
        // +-C" the signs are '+' and '-' and the letter is 'C'; in "Q1 - S" the '-' takes the
        // fourth place, with a blank after it.
        const char* configurazione;
        // With a single '+', the letters S and E open the load vessel while O, A and C keep it
        // closed, although the product frame is open for all five.
        bool vasoCarico;
        const char* carico;
        char campiCarico;
        bool vasoScarico;
        const char* scarico;
        char campiScarico;
    };
    // Types Z+ and ZT+ get the bare "Carico/Acquisto" on a load, Z- and ZT- the bare
    // "Scarico/Vendita" on an unload. The pairing counts: "Z+" with "Q1 - S" gives
    // "Scarico/Vendita Olio". So does letter case, as "z+" and "x" behave unlike "Z+" and "X". The
    // MOL rows match no layout, for instance "Q1 ++S", or "Q1  +S" with its '+' in the fifth
    // place: the frames close, while captions and colours stay.
    const Caso casi[] = {
        {"Z+", "Q1 + O", false, "Carico/Acquisto", 'B', false, "", 'G'},
        {"ZT+", "Q1 + S", true, "Carico/Acquisto", 'B', false, "", 'G'},
        {"Z+", "Q1 + C", false, "Carico/Acquisto", 'B', false, "", 'G'},
        {"CAR", "Q1 + O", false, "Carico/Acquisto Olive", 'B', false, "", 'G'},
        {"CAR", "Q1 + A", false, "Carico/Acquisto Sansa", 'B', false, "", 'G'},
        {"CAR", "Q1 + S", true, "Carico/Acquisto Olio", 'B', false, "", 'G'},
        {"CAR", "Q1 + E", true, "Carico/Acquisto Olio", 'B', false, "", 'G'},
        {"CAR", "Q1 + C", false, "Carico/Acquisto Olio", 'B', false, "", 'G'},
        {"z+", "Q1 + O", false, "Carico/Acquisto Olive", 'B', false, "", 'G'},
        {"Z-", "Q1 - S", false, "", 'G', true, "Scarico/Vendita", 'B'},
        {"ZT-", "Q1 - O", false, "", 'G', false, "Scarico/Vendita", 'B'},
        {"SCA", "Q1 - A", false, "", 'G', false, "Scarico/Vendita Sansa", 'B'},
        {"SCA", "Q1 - O", false, "", 'G', false, "Scarico/Vendita Olive", 'B'},
        {"SCA", "Q1 - C", false, "", 'G', false, "Scarico/Vendita Olio", 'B'},
        {"SCA", "Q1 - S", false, "", 'G', true, "Scarico/Vendita Olio", 'B'},
        {"Z+", "Q1 - S", false, "", 'G', true, "Scarico/Vendita Olio", 'B'},
        {"CON", "Q1 +-C", false, "Carico Olio Confezionato", 'B', true, "Scarico/Vendita Olio",
         'B'},
        {"TRA", "Q1 +-S", true, "Operazione di Carico", 'B', true, "Operazione di Scarico", 'B'},
        {"X", "Q1 +-S", true, "Operazione di Carico", 'B', false, "Operazione di Scarico", 'B'},
        {"x", "Q1 +-S", true, "Operazione di Carico", 'B', true, "Operazione di Scarico", 'B'},
        {"MOL", "Q1 +-E", false, nullptr, '-', false, nullptr, '-'},
        {"MOL", "Q1 ++S", false, nullptr, '-', false, nullptr, '-'},
        {"MOL", "Q1  +S", false, nullptr, '-', false, nullptr, '-'},
        {"MOL", "", false, nullptr, '-', false, nullptr, '-'},
    };
    const auto colori = [](char c) {
        return c == 'B' ? kBianco : c == 'G' ? kGrigio : std::nullopt;
    };
    for (const Caso& c : casi) {
        const std::string nome = std::string(c.doc) + " [" + c.configurazione + "]";
        const LayoutOperazione r =
            layoutOlio(QString::fromLatin1(c.doc), QString::fromLatin1(c.configurazione));
        const LayoutControlli& l = r.layout;
        EXPECT_EQ(abilitato(l, "Frm_Rec_0"), std::optional<bool>(c.vasoCarico)) << nome;
        EXPECT_EQ(abilitato(l, "Frm_Rec_1"), std::optional<bool>(c.vasoScarico)) << nome;
        verificaProdotto(l, 0, {c.carico}, nome.c_str());
        verificaProdotto(l, 1, {c.scarico}, nome.c_str());
        for (const char* campo : {"Cod_Art_0", "Num_Doc_2", "Qta_0", "Prezzo_0"})
            EXPECT_EQ(colore(l, campo), colori(c.campiCarico)) << nome << " " << campo;
        for (const char* campo : {"Cod_Art_1", "Num_Doc_3", "Qta_1", "Prezzo_1"})
            EXPECT_EQ(colore(l, campo), colori(c.campiScarico)) << nome << " " << campo;
        // The state keeps the whole text even where it matches no layout: "Q1 ++S" comes back as
        // "Q1 ++S".
        EXPECT_EQ(r.stato.Op_Olio_Corrente, QString::fromLatin1(c.configurazione)) << nome;
        // The wine-only parts are left alone.
        for (const char* solovino : {"Frm_Car_2", "Frm_Inv", "Ciclo_Inv_0", "Inizio_Aff",
                                     "Frm_Nt_Ri", "Num_Doc_4", "Lb_CliFor"})
            EXPECT_TRUE(!l.trova(solovino) || !l.trova(solovino)->testo) << nome << solovino;
    }
}

// With both signs, O and A give the same captions as S in the table above, but both vessels stay
// closed.
TEST(LayoutOperazioneOlio, OlivesOrPomaceOnBothSidesLeaveTheUnloadLotColour) {
    for (const char* configurazione : {"Q1 +-O", "Q1 +-A"}) {
        const LayoutControlli l =
            layoutOlio(QStringLiteral("MOL"), QString::fromLatin1(configurazione)).layout;
        EXPECT_EQ(abilitato(l, "Frm_Rec_0"), kChiuso);
        EXPECT_EQ(abilitato(l, "Frm_Rec_1"), kChiuso);
        verificaProdotto(l, 0, {"Operazione di Carico"}, configurazione);
        verificaProdotto(l, 1, {"Operazione di Scarico"}, configurazione);
        // Num_Doc_3 is left out of this list and checked on its own below: it must get no colour,
        // whereas Num_Doc_2 on the load side turns white, and a "+-S" configuration turns both
        // white.
        for (const char* campo :
             {"Cod_Art_0", "Num_Doc_2", "Qta_0", "Prezzo_0", "Cod_Art_1", "Qta_1", "Prezzo_1"})
            EXPECT_EQ(colore(l, campo), kBianco) << configurazione << " " << campo;
        EXPECT_EQ(colore(l, "Num_Doc_3"), std::nullopt) << configurazione;
    }
}

TEST(LayoutOperazioneOlio, RecipientBoxFollowsAPlainSearchOfTheCode) {
    struct Caso {
        const char* configurazione;
        bool aperto;
    };
    // What stands before the sign is searched for in the joined list as plain text, not cell by
    // cell. "T3 " lies inside "T3 T4", while "T20" is not found because the list goes from "T19"
    // to "T28".
    const Caso casi[] = {
        {"T3 + S", true},  {"Z  - S", true}, {"Q1 + S", false},
        {"T20+ S", false}, {"", true}, // an empty code is found in any text
        {"2 A+ S", true},              // found across the cells "A1 A2 A3"
        {"10C+ S", true},              // "A10C0"
        {"t3 + S", false},             // case-sensitive
    };
    for (const Caso& c : casi) {
        // The indicator stays at "0", which closes Cli_For_0, so the open cases show that the
        // recipient box does not depend on it.
        const LayoutControlli l =
            layoutOlio(QStringLiteral("DOC"), QString::fromLatin1(c.configurazione)).layout;
        EXPECT_EQ(abilitato(l, "Cli_For_1"), std::optional<bool>(c.aperto)) << c.configurazione;
        EXPECT_EQ(colore(l, "Cli_For_1"), c.aperto ? kBianco : kGrigio) << c.configurazione;
    }
}

// An empty configuration has no sign and no letter, so no frame opens and no caption is written.
// Its empty code, though, is contained in any list, and the recipient box ends up open.
TEST(LayoutOperazioneOlio, EmptyConfigurationClosesTheFourFramesAndOpensTheRecipient) {
    const LayoutControlli l = layoutOlio(QStringLiteral("DOC"), QString()).layout;
    for (const char* riquadro : {"Frm_Rec_0", "Frm_Rec_1", "Frm_Car_0", "Frm_Car_1"}) {
        EXPECT_EQ(abilitato(l, riquadro), kChiuso) << riquadro;
        EXPECT_EQ(testoControllo(l, riquadro), std::nullopt) << riquadro;
    }
    EXPECT_EQ(abilitato(l, "Cli_For_1"), kAperto);
    EXPECT_EQ(colore(l, "Cli_For_1"), kBianco);
}

// The olive rule looks at opOlioInVigore, the configuration being left, and not at the new "T3 +
// S". The sixth character of "O1 + O" is 'O', so Cod_Art_0 gets no text, while the description and
// the quantity are cleared as usual.
TEST(LayoutOperazioneOlio, TheLayoutStartsWithTheReset) {
    DatiLayoutOperazione d;
    d.olio = true;
    d.codDoc = QStringLiteral("CAR");
    d.configurazioneOlio = QStringLiteral("T3 + S");
    d.opOlioInVigore = QStringLiteral("O1 + O"); // olives in force: the codes stay
    d.codiciCliFor2 = kCodiciCliFor2Attesi;
    const LayoutOperazione r = Personalizza_Form(d);
    EXPECT_EQ(testoControllo(r.layout, "Cod_Art_0"), std::nullopt);
    EXPECT_EQ(testoControllo(r.layout, "Des_Art_0"), QString());
    EXPECT_EQ(testoControllo(r.layout, "Qta_0"), QStringLiteral("0"));
    EXPECT_EQ(r.layout.trova("Lista_Rec_0")->voce, 0);
    EXPECT_EQ(visibile(r.layout, "Frm_Dop"), kChiuso);
    // The reset gives an empty Op_Olio_Corrente and the layout then puts in the new configuration.
    // In the opposite order an empty string would be left here.
    EXPECT_EQ(r.stato.Op_Olio_Corrente, QStringLiteral("T3 + S"));
    EXPECT_EQ(r.stato.Prg_Mov_Stampa, 0);
}

// What the layout reads of a document type.
class DatiTipoDocumentoLayout : public ::testing::Test {
protected:
    AmbienteTools a;

    ContestoHost contesto(const QString& tipoLavoro) {
        return ContestoHost{a.azienda,    a.archivi(),           AmbienteTools::kAzienda,
                            a.nomeComune, QStringLiteral("001"), tipoLavoro,
                            a.dialoghi};
    }
    // The QVariant parameters let a test store SQL NULL by passing QVariant(). Document types go
    // in through the plain esegui, causes through a.archivi(), and the reader has to bring the two
    // together.
    void tipo(const QString& codice, const QVariant& causale, const QVariant& campo1) {
        a.esegui(QStringLiteral("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                                "des_campo_libero1) VALUES (?, 'Tipo', ?, ?)"),
                 {codice, causale, campo1});
    }
    void causale(const QString& codice, const QVariant& indicatore) {
        a.esegui(a.archivi(),
                 QStringLiteral("INSERT INTO CA_CAUMAG (cod_caumag, des_caumag, ind_controparte) "
                                "VALUES (?, 'Causale', ?)"),
                 {codice, indicatore});
    }
};

TEST_F(DatiTipoDocumentoLayout, IndicatorOfTheCauseAndOilConfiguration) {
    causale(QStringLiteral("ACQ"), QStringLiteral("2"));
    causale(QStringLiteral("NUL"), QVariant());
    tipo(QStringLiteral("T1"), QStringLiteral("ACQ"), QStringLiteral("T3 + S0102"));
    tipo(QStringLiteral("T2"), QStringLiteral("MANCA"), QVariant());
    tipo(QStringLiteral("T3"), QVariant(), QVariant());
    tipo(QStringLiteral("T4"), QStringLiteral("NUL"), QStringLiteral("   "));

    const DatiTipoDocLayout olio = leggiDatiTipoDocLayout(contesto("01"), "T1", true);
    EXPECT_EQ(olio.indControparte, QStringLiteral("2"));
    EXPECT_EQ(olio.configurazioneOlio, QStringLiteral("T3 + S0102"));
    // The same row read for wine: the configuration is stored, but with olio false it stays out of
    // the result.
    const DatiTipoDocLayout vino = leggiDatiTipoDocLayout(contesto("00"), "T1", false);
    EXPECT_EQ(vino.indControparte, QStringLiteral("2"));
    EXPECT_EQ(vino.configurazioneOlio, QString());

    // Absent data is not a failure: a missing cause, no cause, a null indicator and an unknown
    // document type each give empty strings and an empty fallimenti. T4 also shows that a
    // configuration of blanks alone reads as empty.
    for (const char* codice : {"T2", "T3", "T4", "NONCE"}) {
        const DatiTipoDocLayout d = leggiDatiTipoDocLayout(contesto("01"), codice, true);
        EXPECT_EQ(d.indControparte, QString()) << codice;
        EXPECT_EQ(d.configurazioneOlio, QString()) << codice;
        EXPECT_TRUE(d.fallimenti.empty()) << codice;
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(DatiTipoDocumentoLayout, UnreadableValuesAreMissingWithTheirFailuresInOrder) {
    causale(QStringLiteral("ACQ"), QStringLiteral("2"));
    tipo(QStringLiteral("T1"), QStringLiteral("ACQ"), QStringLiteral("T3 + S0102"));
    const auto routine = [](const DatiTipoDocLayout& d) {
        return routineDei(d.fallimenti);
    };

    // The cause unreadable: the oil configuration is read all the same.
    a.esegui(a.archivi(), "ALTER TABLE CA_CAUMAG RENAME COLUMN ind_controparte TO altro");
    // Renaming the column makes the query on the cause fail while MG_TIPODOC can still be read.
    // One failure is reported, and it does not stop the reading of the configuration.
    const DatiTipoDocLayout senzaCausale = leggiDatiTipoDocLayout(contesto("01"), "T1", true);
    EXPECT_EQ(senzaCausale.indControparte, QString());
    EXPECT_EQ(senzaCausale.configurazioneOlio, QStringLiteral("T3 + S0102"));
    EXPECT_EQ(routine(senzaCausale), QStringList{"Leggi_CA_CAUMAG"});

    // The cause column is still renamed from here on, yet Leggi_CA_CAUMAG no longer appears among
    // the failures: without a document type row there is no cause to look up.
    a.esegui("DROP TABLE MG_TIPODOC");
    const DatiTipoDocLayout olio = leggiDatiTipoDocLayout(contesto("01"), "T1", true);
    EXPECT_EQ(olio.indControparte, QString());
    EXPECT_EQ(olio.configurazioneOlio, QString());
    // Two entries, as the indicator and the oil configuration each read the table and fail apart.
    // The wine reading below does not ask for the configuration and so reports one.
    EXPECT_EQ(routine(olio), QStringList({"Leggi_MG_TIPODOC", "Leggi_MG_TIPODOC"}));
    EXPECT_EQ(routine(leggiDatiTipoDocLayout(contesto("00"), "T1", false)),
              QStringList{"Leggi_MG_TIPODOC"});
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
