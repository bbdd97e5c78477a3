/*
 * Checks what choosing an article does to the lot boxes, notes and vessel frames of a window, and
 * which messages come with it. Most tests build the state and the article's data in memory, pass
 * them to the wine or oil function and look up cells by control name in the result. A cell's
 * members are optional: nullopt means the property is left as it is, which is not the same as
 * false or an empty text. The functions return the new state in their result, and it reaches a
 * window only through applica. The last tests read the article from a database first and also
 * check that failures come back in the result without any dialog.
 */
#include "cellar/layouts/LayoutArticolo.h"

#include "hostdb/ContestoHost.h"
#include "support/AmbienteTools.h"
#include "support/RoutineDeiFallimenti.h"

#include <gtest/gtest.h>

namespace {

// The position counts, not just the code: the second entry is the bulk subgroup, the one that
// frees a wine article from the lot requirement.
const std::array<QString, 5> kGruppiVino = {QStringLiteral("VIN"), QStringLiteral("SFU"),
                                            QStringLiteral("CON"), QStringLiteral("BOT"),
                                            QStringLiteral("DER")};
// Same positions for oil. The class test below expects 1 for the second and fifth entries (SFO,
// SAN), 2 for the third (CFO), and no change for the fourth (OLV).
const std::array<QString, 5> kGruppiOlio = {QStringLiteral("OLI"), QStringLiteral("SFO"),
                                            QStringLiteral("CFO"), QStringLiteral("OLV"),
                                            QStringLiteral("SAN")};

// The lot arrays keep their defaults here; tests that need an earlier requirement set them on the
// returned state.
StatoLayoutArticolo statoVino(qint16 indice, const QString& codDoc = QStringLiteral("IMBO")) {
    StatoLayoutArticolo s;
    s.Ind_Operazione = indice;
    s.codDoc = codDoc;
    s.Gruppi_Merce = kGruppiVino;
    return s;
}

// A nullopt in lotti stands for a flag that could not be read, which is not the same as 0.
// Practice and batch stay empty until a test fills them.
DatiArticoloLayout articolo(std::optional<qint16> lotti, const QString& sottogruppo) {
    DatiArticoloLayout a;
    a.gestioneLotti = lotti;
    a.sottogruppo = sottogruppo;
    return a;
}

// Lets a test read a member without checking for null. The fallback is static because a reference
// to it is returned. The price is that a missing cell and a cell with nothing set look alike, so
// tests about absence call trova directly. The reference to a found cell lasts only as long as r.
const CellaLayout& cellaOAssente(const EsitoLayoutArticolo& r, const char* nome) {
    static const CellaLayout assente;
    const CellaLayout* c = r.layout.trova(QString::fromLatin1(nome));
    return c ? *c : assente;
}

// Order: typed load lot, typed unload lot, then the article lots for load and unload. L24 and L25
// differ so that a swap between the two boxes would show.
const LottiFrame kLottiVuoti{QString(), QString(), QStringLiteral("L24"), QStringLiteral("L25")};

// With flag 1 the lot is required whatever the subgroup. With flag 0 the subgroup decides: in
// frame 0 CON gives 1 and SFU gives 0, while in frame 1 CON gives 0 at index 0 and 1 at index 3.
TEST(LayoutArticoloVino, LotRequirementBySubgroupFlagFrameAndLabelling) {
    struct Caso {
        int frame;
        qint16 indice;
        std::optional<qint16> flag;
        const char* sottogruppo;
        qint16 obbligo;
    };
    const Caso casi[] = {
        {0, 0, 0, "CON", 1}, // outside bulk: load lot required
        {0, 0, 0, "SFU", 0}, // bulk: not required
        {1, 0, 0, "CON", 0}, // unload outside bulk: only for labelling
        {1, 3, 0, "CON", 1}, {1, 3, 0, "SFU", 0},
        {0, 0, 1, "SFU", 1}, // lot-managed: required in both frames
        {1, 0, 1, "SFU", 1}, {1, 19, 1, "", 1},
        {0, 0, 0, "", 1}, // an empty subgroup is not the bulk one
    };
    for (const Caso& c : casi) {
        const EsitoLayoutArticolo r = Personalizza_Form_x_Vino(
            c.frame, "ART", statoVino(c.indice),
            articolo(c.flag, QString::fromLatin1(c.sottogruppo)), kLottiVuoti);
        EXPECT_EQ(r.Obbligo_Lotto[c.frame], c.obbligo)
            << c.frame << " " << c.indice << " " << c.sottogruppo;
        // The flag is copied as read, apart from the requirement: CON in frame 0 has flag 0 and
        // requirement 1. Each row holds a flag, so the dereference is valid; a nullopt row would
        // need its own check.
        EXPECT_EQ(r.Gest_Lotti[c.frame], *c.flag);
        EXPECT_EQ(cellaOAssente(r, c.frame == 0 ? "Nota_0" : "Nota_1").abilitato, true);
        EXPECT_EQ(cellaOAssente(r, c.frame == 0 ? "Nota_0" : "Nota_1").colore, ColoreCampo::Bianco);
    }
}

// Flag 0 with CON in frame 0 gives the requirement {1, 0, 0}. The typed load lot is empty, so the
// article's L24 goes into the box.
TEST(LayoutArticoloVino, RequiredLoadLotIsWhiteAndTakesTheArticleLot) {
    const EsitoLayoutArticolo r =
        Personalizza_Form_x_Vino(0, "ART", statoVino(0), articolo(0, "CON"), kLottiVuoti);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").abilitato, true);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").colore, ColoreCampo::Bianco);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").testo, QStringLiteral("L24"));
    EXPECT_EQ(cellaOAssente(r, "Lb_Lotto_0").abilitato, true);
    // The unload lot of a bottling is not required: closed and emptied.
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").abilitato, false);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").colore, ColoreCampo::FacciaPulsante);
    // Comparing the optional with QString() passes only if an empty text is set. A nullopt would
    // fail, so this shows that the box is really cleared and not just closed, and that L25 is not
    // put there.
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").testo, QString());
    EXPECT_EQ(cellaOAssente(r, "Lb_Lotto_1").abilitato, false);
    // The third frame's lot closes whenever a lot is required.
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_5").abilitato, false);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_5").testo, QString());
    EXPECT_EQ(cellaOAssente(r, "Lb_Lotto_2").abilitato, false);
}

TEST(LayoutArticoloLotti, FilledRequiredLotIsKeptAndNoRequirementEmptiesBoth) {
    const std::array<qint16, 3> caricoObbligato{1, 0, 0};
    const std::array<qint16, 3> entrambi{1, 1, 0};
    const std::array<qint16, 3> nessuno{0, 0, 1};

    const LottiFrame pieni{QStringLiteral("MIO"), QStringLiteral("TUO"), QStringLiteral("L24"),
                           QStringLiteral("L25")};
    LayoutControlli l = Personalizza_Form_x_Lotti(entrambi, pieni);
    // MIO and TUO are already typed, so no text is set and L24 and L25 do not overwrite them.
    EXPECT_EQ(l.trova("Num_Doc_2")->testo, std::nullopt);
    EXPECT_EQ(l.trova("Num_Doc_3")->testo, std::nullopt);
    EXPECT_EQ(l.trova("Num_Doc_3")->abilitato, true);

    // Neither a typed lot nor an article lot: the required box still opens, but there is nothing
    // to write, so its text is left alone.
    const LottiFrame senzaLottoArticolo{QString(), QString(), std::nullopt, std::nullopt};
    l = Personalizza_Form_x_Lotti(caricoObbligato, senzaLottoArticolo);
    EXPECT_EQ(l.trova("Num_Doc_2")->testo, std::nullopt);
    EXPECT_EQ(l.trova("Num_Doc_2")->abilitato, true);

    // No lot required in the load and unload frames (the third frame's flag does not count):
    // both boxes emptied, even a typed lot, and the third frame's box left alone.
    l = Personalizza_Form_x_Lotti(nessuno, pieni);
    for (const char* lotto : {"Num_Doc_2", "Num_Doc_3"}) {
        EXPECT_EQ(l.trova(lotto)->testo, QString()) << lotto;
        EXPECT_EQ(l.trova(lotto)->abilitato, false) << lotto;
        EXPECT_EQ(l.trova(lotto)->colore, ColoreCampo::FacciaPulsante) << lotto;
    }
    EXPECT_EQ(l.trova("Lb_Lotto_0")->abilitato, false);
    EXPECT_EQ(l.trova("Lb_Lotto_1")->abilitato, false);
    // Uses trova because the point is that no cell exists at all; cellaOAssente would hide that.
    EXPECT_EQ(l.trova("Num_Doc_5"), nullptr);
    EXPECT_EQ(l.trova("Lb_Lotto_2"), nullptr);
}

// The two checks are independent: EL alone or a batch alone gives one message, both together give
// two. An empty practice passes like LL and 00. The checks run only in frame 0 and for the exact
// code APRT, so the lower case row gives none.
TEST(LayoutArticoloVino, AprtLoadWarnsAboutPracticeAndBatch) {
    struct Caso {
        int frame;
        const char* codDoc;
        const char* pratica;
        const char* partita;
        int messaggi;
    };
    const Caso casi[] = {
        {0, "APRT", "LL", "", 0},    {0, "APRT", "00", "", 0},    {0, "APRT", "", "", 0},
        {0, "APRT", "EL", "", 1},    {0, "APRT", "", "123", 1},   {0, "APRT", "EL", "123", 2},
        {1, "APRT", "EL", "123", 0}, {0, "aprt", "EL", "123", 0}, {0, "IMBO", "EL", "123", 0},
    };
    for (const Caso& c : casi) {
        DatiArticoloLayout a = articolo(0, "SFU");
        a.praticaEnologica = QString::fromLatin1(c.pratica);
        a.partita = QString::fromLatin1(c.partita);
        const EsitoLayoutArticolo r = Personalizza_Form_x_Vino(
            c.frame, "A1", statoVino(0, QString::fromLatin1(c.codDoc)), a, kLottiVuoti);
        EXPECT_EQ(r.messaggi.size(), c.messaggi) << c.codDoc << c.pratica << c.partita;
    }
    DatiArticoloLayout a = articolo(0, "SFU");
    a.praticaEnologica = QStringLiteral("EL");
    a.partita = QStringLiteral("123");
    const EsitoLayoutArticolo r =
        Personalizza_Form_x_Vino(0, "A1", statoVino(0, QStringLiteral("APRT")), a, kLottiVuoti);
    // Fatal on purpose, because the lines below index messages 0 and 1. The practice message comes
    // before the batch one.
    ASSERT_EQ(r.messaggi.size(), 2);
    EXPECT_EQ(r.messaggi[0], QStringLiteral("Attenzione l'articolo <A1> deve avere sulla Categoria "
                                            "la pratica Enologica <LL> o <00>. Controllare"));
    EXPECT_EQ(r.messaggi[1],
              QStringLiteral("Attenzione! L'articolo <A1> ha già una partita <123> collegata."));
}

// A readable 0 with SFU would have set the requirement to 0, and EL under APRT would have given a
// message. With nullopt the earlier 1 stays and no message appears, yet the layout is still built
// from that kept state, so the note and the load lot box open.
TEST(LayoutArticoloVino, UnreadableFlagSkipsRequirementAndChecks) {
    StatoLayoutArticolo s = statoVino(0, QStringLiteral("APRT"));
    s.Obbligo_Lotto = {1, 0, 0};
    s.Gest_Lotti = {1, 0, 0};
    DatiArticoloLayout a = articolo(std::nullopt, "SFU");
    a.praticaEnologica = QStringLiteral("EL");
    const EsitoLayoutArticolo r = Personalizza_Form_x_Vino(0, "A1", s, a, kLottiVuoti);
    EXPECT_EQ(r.Obbligo_Lotto[0], 1);
    EXPECT_EQ(r.Gest_Lotti[0], 1);
    EXPECT_TRUE(r.messaggi.isEmpty());
    EXPECT_EQ(cellaOAssente(r, "Nota_0").abilitato, true);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").abilitato, true);
}

// Flag 1 with CON would require a lot in frames 0 and 1. Here the state comes back unchanged, and
// since its first two requirements are 0 the lot layout empties both boxes.
TEST(LayoutArticoloVino, ThirdFrameChangesOnlyTheLots) {
    StatoLayoutArticolo s = statoVino(0);
    s.Obbligo_Lotto = {0, 0, 1};
    const EsitoLayoutArticolo r =
        Personalizza_Form_x_Vino(2, "A1", s, articolo(1, "CON"), kLottiVuoti);
    EXPECT_EQ(r.Obbligo_Lotto, s.Obbligo_Lotto);
    EXPECT_EQ(r.Gest_Lotti, s.Gest_Lotti);
    EXPECT_EQ(r.layout.trova("Nota_2"), nullptr);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").testo, QString());
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").testo, QString());
}

// The oil function reads the operation from the configuration text in op; classe is the product
// class held before the article is chosen.
StatoLayoutArticolo statoOlio(const QString& op, const QString& codDoc, qint16 classe = 0) {
    StatoLayoutArticolo s;
    s.Op_Olio_Corrente = op;
    s.codDoc = codDoc;
    s.Gruppi_Merce = kGruppiOlio;
    s.Tipo_Prodotto_Olio = classe;
    return s;
}

// A configuration: code, sign, letter, then the bulk and the packaged field lists.
QString configurazione(const char* segno, const QString& sfuso, const QString& confezionato) {
    // Fixed positions, counted from 0: the sign at 3 and 4, the letter at 5, the bulk list from 6
    // and the packaged list from 36. The sign must be two characters, hence "+ " with a blank.
    // leftJustified pads but does not cut, so a bulk list longer than 30 would push the packaged
    // one out of place.
    return QStringLiteral("T1 ") + QString::fromLatin1(segno) + u'S' +
           sfuso.leftJustified(30, u' ') + confezionato.leftJustified(30, u' ');
}

// The subgroup sets the class, the class picks the list, and the list with the sign and document
// type decides the frames. With +- and 12 in the bulk list, SFO under TRA opens both vessels,
// while under X only the load one opens. For OLV the class stays 0, so the 12 in both lists is
// ignored and both vessels close.
TEST(LayoutArticoloOlio, VesselFramesFromTheFieldList) {
    struct Caso {
        int frame;
        const char* segno;
        const char* sfuso;
        const char* confezionato;
        const char* codDoc;
        const char* sottogruppo;
        std::optional<bool> vasoCarico; // nullopt: left as it is
        std::optional<bool> vasoScarico;
        qint16 obbligo;
    };
    // An entry counts wherever it stands in its list: 2812 opens the load vessel as 12 alone does,
    // and requires the lot as 0528 does.
    const Caso casi[] = {
        {0, "+-", "12", "", "TRA", "SFO", true, true, 0},
        {0, "+-", "12", "", "X", "SFO", true, false, 0},
        {0, "+-", "", "12", "TRA", "CFO", false, true, 0},
        {0, "+-", "12", "12", "TRA", "SAN", true, true, 0}, // pomace: class 1
        {0, "+ ", "12", "", "CAR", "SFO", true, false, 0},
        {0, "+ ", "", "12", "CAR", "CFO", false, false, 0},
        {1, "- ", "12", "", "SCA", "SFO", false, true, 0},
        {0, "+-", "13", "", "TRA", "SFO", false, true, 0},
        {0, "+-", "13", "", "X", "SFO", true, false, 0},
        {0, "+-", "", "13", "TRA", "CFO", true, false, 0},
        {0, "+ ", "0528", "", "CAR", "SFO", false, false, 1},
        {0, "+ ", "2812", "", "CAR", "SFO", true, false, 1},
        {0, "+ ", "12", "12", "CAR", "OLV", false, false, 0}, // no class yet: empty list
        // Not the side of the sign: frames left alone.
        {1, "+-", "12", "", "TRA", "SFO", std::nullopt, std::nullopt, 0},
        {0, "- ", "12", "", "SCA", "SFO", std::nullopt, std::nullopt, 0},
        {1, "+ ", "12", "", "CAR", "SFO", std::nullopt, std::nullopt, 0},
        {1, "+-", "12", "", "X", "CFO", std::nullopt, std::nullopt, 1}, // emptying: unload lot
        {2, "+-", "12", "", "X", "SFO", std::nullopt, std::nullopt, 0},
    };
    for (const Caso& c : casi) {
        const std::string nome = std::to_string(c.frame) + " [" + c.segno + "] " + c.sfuso + "/" +
                                 c.confezionato + " " + c.codDoc + " " + c.sottogruppo;
        const StatoLayoutArticolo s =
            statoOlio(configurazione(c.segno, QString::fromLatin1(c.sfuso),
                                     QString::fromLatin1(c.confezionato)),
                      QString::fromLatin1(c.codDoc));
        // The article's lot flag is 0 in each row, so a requirement of 1 comes from the
        // configuration or the subgroup, not from lot management.
        const EsitoLayoutArticolo r = Personalizza_Form_x_Olio(
            c.frame, s, articolo(0, QString::fromLatin1(c.sottogruppo)), kLottiVuoti);
        // Both sides are optional, so an expected nullopt matches only a frame that the layout
        // leaves alone.
        EXPECT_EQ(cellaOAssente(r, "Frm_Rec_0").abilitato, c.vasoCarico) << nome;
        EXPECT_EQ(cellaOAssente(r, "Frm_Rec_1").abilitato, c.vasoScarico) << nome;
        for (int slot = 0; slot <= 1; ++slot) {
            const std::optional<bool> vaso = slot == 0 ? c.vasoCarico : c.vasoScarico;
            const CellaLayout& lista = cellaOAssente(r, slot == 0 ? "Lista_Rec_0" : "Lista_Rec_1");
            // True only for a vessel expected to be closed. Writing !vaso would also take in
            // nullopt and demand a reset from frames that are left alone.
            if (vaso == false) {
                // Closing a vessel also puts its list back to entry 0 with an empty text, so no
                // earlier choice survives in a closed frame. An open or untouched vessel keeps its
                // choice.
                EXPECT_EQ(lista.voce, 0) << nome << " " << slot;
                EXPECT_EQ(lista.testo, QString()) << nome << " " << slot;
            } else {
                EXPECT_EQ(lista.voce, std::nullopt) << nome << " " << slot;
            }
        }
        // The third vessel frame gets no setting in these rows, even when the article belongs to
        // frame 2.
        EXPECT_EQ(cellaOAssente(r, "Frm_Rec_2").abilitato, std::nullopt) << nome;
        EXPECT_EQ(r.Obbligo_Lotto[c.frame], c.obbligo) << nome;
        EXPECT_EQ(cellaOAssente(r, c.frame == 0   ? "Nota_0"
                                   : c.frame == 1 ? "Nota_1"
                                                  : "Nota_2")
                      .abilitato,
                  true)
            << nome;
    }
}

// The old class matters when nothing matches: OLV leaves 2 as 2 and 0 as 0, and an empty subgroup
// leaves 1. A match replaces it, as SAN turns 2 into 1.
TEST(LayoutArticoloOlio, ProductClassFromTheSubgroup) {
    struct Caso {
        std::array<QString, 5> gruppi;
        const char* sottogruppo;
        qint16 prima;
        qint16 dopo;
    };
    const std::array<QString, 5> senzaSfuso = {QStringLiteral("OLI"), QString(),
                                               QStringLiteral("CFO"), QStringLiteral("OLV"),
                                               QStringLiteral("SAN")};
    const Caso casi[] = {
        {kGruppiOlio, "SFO", 0, 1}, {kGruppiOlio, "SAN", 2, 1}, {kGruppiOlio, "CFO", 1, 2},
        {kGruppiOlio, "OLV", 2, 2}, {kGruppiOlio, "OLV", 0, 0}, {kGruppiOlio, "", 1, 1},
        {senzaSfuso, "", 2, 1}, // an empty subgroup matches an empty bulk subgroup
    };
    for (const Caso& c : casi) {
        StatoLayoutArticolo s = statoOlio(configurazione("+ ", "", ""), "CAR", c.prima);
        s.Gruppi_Merce = c.gruppi;
        const EsitoLayoutArticolo r = Personalizza_Form_x_Olio(
            0, s, articolo(0, QString::fromLatin1(c.sottogruppo)), kLottiVuoti);
        EXPECT_EQ(r.Tipo_Prodotto_Olio, c.dopo) << c.sottogruppo << " " << c.prima;
    }
}

// The state already requires a lot in frame 1. Choosing a lot-managed article in frame 0 makes it
// {1, 1, 0}, and since the lot layout covers both frames, L24 and L25 are both filled in by one
// call.
TEST(LayoutArticoloOlio, LotManagedArticleRequiresItsLotUnreadableFlagKeepsTheState) {
    StatoLayoutArticolo s = statoOlio(configurazione("+ ", "12", ""), "CAR");
    s.Gest_Lotti = {0, 1, 0};
    s.Obbligo_Lotto = {0, 1, 0};
    EsitoLayoutArticolo r = Personalizza_Form_x_Olio(0, s, articolo(1, "SFO"), kLottiVuoti);
    EXPECT_EQ(r.Gest_Lotti[0], 1);
    EXPECT_EQ(r.Obbligo_Lotto[0], 1);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").testo, QStringLiteral("L24"));
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").testo, QStringLiteral("L25"));

    // Frame 2: the lot flags are set but the lot layout does not show them.
    r = Personalizza_Form_x_Olio(2, s, articolo(1, "SFO"), kLottiVuoti);
    EXPECT_EQ(r.Gest_Lotti[2], 1);
    EXPECT_EQ(r.Obbligo_Lotto[2], 1);
    EXPECT_EQ(cellaOAssente(r, "Nota_2").abilitato, true);
    // This call starts again from s, whose frame 1 still requires a lot. That closes the third
    // frame's box although its own requirement is now 1.
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_5").abilitato, false);

    // The 1 sits in frame 0 while the call is for frame 1, so a result taken from the wrong slot
    // would show up as 1 below.
    s.Obbligo_Lotto = {0, 0, 0};
    s.Gest_Lotti = {1, 0, 0};
    r = Personalizza_Form_x_Olio(1, s, articolo(std::nullopt, "SFO"), kLottiVuoti);
    EXPECT_EQ(r.Gest_Lotti[1], 0);
    EXPECT_EQ(r.Obbligo_Lotto[1], 0);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").abilitato, false);
}

// An empty article code returns the state as it came, shown by the 1 set in frame 1, with an empty
// layout. Sector 02 gives an empty layout too, 00 goes to the wine function and 01 to the oil one.
TEST(LayoutArticolo, DispatchBySectorAndEmptyCode) {
    StatoLayoutArticolo s = statoVino(0);
    s.Obbligo_Lotto = {0, 1, 0};
    EsitoLayoutArticolo r =
        Personalizza_Form_Da_articolo("00", 0, QString(), s, articolo(1, "CON"), kLottiVuoti);
    EXPECT_TRUE(r.layout.vuoto());
    EXPECT_EQ(r.Obbligo_Lotto, s.Obbligo_Lotto);
    r = Personalizza_Form_Da_articolo("02", 0, "A1", s, articolo(1, "CON"), kLottiVuoti);
    EXPECT_TRUE(r.layout.vuoto());
    r = Personalizza_Form_Da_articolo("00", 0, "A1", s, articolo(1, "CON"), kLottiVuoti);
    EXPECT_EQ(r.Obbligo_Lotto[0], 1);
    // CON is the third entry of kGruppiVino, which the oil function would turn into class 2. A
    // class still at 0 shows that only the wine rules ran.
    EXPECT_EQ(r.Tipo_Prodotto_Olio, 0);
    s.Gruppi_Merce = kGruppiOlio;
    s.Op_Olio_Corrente = configurazione("+ ", "12", "");
    r = Personalizza_Form_Da_articolo("01", 0, "A1", s, articolo(0, "SFO"), kLottiVuoti);
    EXPECT_EQ(r.Tipo_Prodotto_Olio, 1);
    EXPECT_EQ(cellaOAssente(r, "Frm_Rec_0").abilitato, true);
}

// Holds the window members that di reads and applica writes; they are reached by name, so the
// names must match. The values are not zero throughout, so that a member lost in copying would be
// noticed.
struct StatoFinestraDiProva {
    std::array<qint16, 3> Gest_Lotti{0, 0, 1};
    std::array<qint16, 3> Obbligo_Lotto{0, 0, 1};
    qint16 Tipo_Prodotto_Olio = 2;
    qint16 Ind_Operazione = 3;
    QString Op_Olio_Corrente = QStringLiteral("T1 +-S");
    std::array<QString, 5> Gruppi_Merce = kGruppiVino;
};

// Index 3 with CON in frame 1 sets the second requirement, so {0, 0, 1} becomes {0, 1, 1}. The
// third value comes from the window and must survive the round trip, as must product class 2,
// which the wine rules do not touch.
TEST(LayoutArticolo, StateTakenFromAndCopiedBackToTheWindow) {
    StatoFinestraDiProva finestra;
    const StatoLayoutArticolo s = StatoLayoutArticolo::di(finestra, QStringLiteral("ETIC"));
    EXPECT_EQ(s.Ind_Operazione, 3);
    EXPECT_EQ(s.codDoc, QStringLiteral("ETIC"));
    EXPECT_EQ(s.Gruppi_Merce[1], QStringLiteral("SFU"));
    EXPECT_EQ(s.Obbligo_Lotto[2], 1);
    // Labelling: the unload lot of an article outside the bulk subgroup is required.
    const EsitoLayoutArticolo r =
        Personalizza_Form_x_Vino(1, "B1", s, articolo(0, "CON"), kLottiVuoti);
    r.applica(finestra);
    // The outer parentheses are needed: without them the preprocessor would split the braced list
    // at its commas and pass too many arguments to the macro.
    EXPECT_EQ(finestra.Obbligo_Lotto, (std::array<qint16, 3>{0, 1, 1}));
    EXPECT_EQ(finestra.Gest_Lotti, (std::array<qint16, 3>{0, 0, 1}));
    EXPECT_EQ(finestra.Tipo_Prodotto_Olio, 2);
}

// The article's data read from the company.
class DatiArticoloDaLeggere : public ::testing::Test {
protected:
    AmbienteTools a;

    ContestoHost contesto(const QString& tipoLavoro) {
        return ContestoHost{a.azienda,    a.archivi(),           AmbienteTools::kAzienda,
                            a.nomeComune, QStringLiteral("001"), tipoLavoro,
                            a.dialoghi};
    }
};

// A1 has each value filled in and A2 only its code and description, to compare what is read with
// what is left NULL.
TEST_F(DatiArticoloDaLeggere, FlagSubgroupPracticeBatchAndLot) {
    a.esegui(
        "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Pra_Eno_03) VALUES ('C1', 'Cat', 'EL')");
    // The practice is reached in two steps: des_campo_libero3 holds the category C1, whose row
    // gives EL. The lot is des_campo_libero5, and the batch is the part of des_campo_libero6
    // before the blanks, so '123       180' gives 123.
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, flg_gest_lotti, cod_sgrumerc, "
             "des_campo_libero3, des_campo_libero5, des_campo_libero6) "
             "VALUES ('A1', 'Vino', '1', 'CON', 'C1', 'L24', '123       180')");
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo) VALUES ('A2', 'Nudo')");

    const DatiArticoloLayout vino = leggiDatiArticoloLayout(contesto("00"), "A1", false);
    EXPECT_EQ(vino.gestioneLotti, std::optional<qint16>(1));
    EXPECT_EQ(vino.sottogruppo, QStringLiteral("CON"));
    EXPECT_EQ(vino.praticaEnologica, QStringLiteral("EL"));
    EXPECT_EQ(vino.partita, QStringLiteral("123"));
    // Same article, read for oil: practice and batch stay empty although the row has both.
    const DatiArticoloLayout olio = leggiDatiArticoloLayout(contesto("01"), "A1", true);
    EXPECT_EQ(olio.praticaEnologica, QString());
    EXPECT_EQ(olio.partita, QString());

    const DatiArticoloLayout nudo = leggiDatiArticoloLayout(contesto("00"), "A2", false);
    EXPECT_EQ(nudo.gestioneLotti, std::nullopt);
    EXPECT_EQ(nudo.sottogruppo, QString());
    EXPECT_EQ(nudo.praticaEnologica, QString());
    EXPECT_EQ(nudo.partita, QString());
    // A code that does not exist gives the same nullopt as A2's NULL flag, so the caller cannot
    // tell the two apart from this member.
    EXPECT_EQ(leggiDatiArticoloLayout(contesto("00"), "NONCE", false).gestioneLotti, std::nullopt);

    // Keeps the outcomes of a reading apart: an error fails the test, a lot not found becomes
    // nullopt. A2 exists but has no lot and gives nullopt, as does an empty code.
    const auto lotto = [this](const QString& codice) -> std::optional<QString> {
        const Lettura<QString> l = lottoArticolo(contesto("00"), codice);
        EXPECT_FALSE(l.errore());
        return l.trovato() ? std::optional<QString>(l.valore) : std::nullopt;
    };
    EXPECT_EQ(lotto("A1"), std::optional<QString>(QStringLiteral("L24")));
    EXPECT_EQ(lotto("A2"), std::nullopt);
    EXPECT_EQ(lotto(QString()), std::nullopt);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// Without the table the wine data fails four times and the oil data twice, because practice and
// batch are not read for oil. The category reading fails as well, since the category comes from
// the missing article row.
TEST_F(DatiArticoloDaLeggere, UnreadableArticleGivesItsFailuresBackInOrder) {
    a.esegui("DROP TABLE MG_ARTBASE");
    const QString articolo = QStringLiteral("Leggi_MG_ArtBase");
    const DatiArticoloLayout vino = leggiDatiArticoloLayout(contesto("00"), "A1", false);
    EXPECT_EQ(vino.gestioneLotti, std::nullopt);
    EXPECT_EQ(vino.sottogruppo, QString());
    EXPECT_EQ(routineDei(vino.fallimenti),
              QStringList({articolo, articolo, QStringLiteral("Leggi_XX_CAT_VINO"), articolo}));
    EXPECT_EQ(routineDei(leggiDatiArticoloLayout(contesto("01"), "A1", true).fallimenti),
              QStringList({articolo, articolo}));

    // The frame's layout: the article's, then the lots of the load and unload articles.
    const EsitoLayoutArticolo r = Personalizza_Form_Da_articolo(
        contesto("00"), "00", 0, "B1", statoVino(0), {"B1", "S1", QString(), QString()});
    EXPECT_EQ(routineDei(r.fallimenti),
              QStringList({articolo, articolo, QStringLiteral("Leggi_XX_CAT_VINO"), articolo,
                           articolo, articolo}));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(DatiArticoloDaLeggere, BottledLoadArticleTakesItsLotInAnOpenWhiteBox) {
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, flg_gest_lotti, cod_sgrumerc, "
             "des_campo_libero5) VALUES ('B1', 'Bottiglia', '0', 'CON', 'L24')");
    // L99 is there to be ignored: if the unload box took its article's lot, the empty text
    // expected below would fail.
    a.esegui("INSERT INTO MG_ARTBASE (cod_art, des_articolo, flg_gest_lotti, cod_sgrumerc, "
             "des_campo_libero5) VALUES ('S1', 'Sfuso', '0', 'SFU', 'L99')");
    const StatoLayoutArticolo s = statoVino(0);

    EsitoLayoutArticolo r = Personalizza_Form_Da_articolo(contesto("00"), "00", 0, "B1", s,
                                                          {"B1", "S1", QString(), QString()});
    EXPECT_EQ(r.Obbligo_Lotto[0], 1);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").abilitato, true);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").colore, ColoreCampo::Bianco);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").testo, QStringLiteral("L24"));
    // The bulk unload of a bottling: no lot.
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").abilitato, false);
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_3").testo, QString());

    // A typed lot stays.
    r = Personalizza_Form_Da_articolo(contesto("00"), "00", 0, "B1", s,
                                      {"B1", "S1", QStringLiteral("MIO"), QString()});
    // MIO is in the third place, the typed load lot, so L24 is not written although the lot is
    // still required.
    EXPECT_EQ(cellaOAssente(r, "Num_Doc_2").testo, std::nullopt);

    // With no article chosen the result is an empty layout, so the window keeps its boxes as they
    // are, and no dialog appears.
    r = Personalizza_Form_Da_articolo(contesto("00"), "00", 0, QString(), s,
                                      {QString(), QString(), QString(), QString()});
    EXPECT_TRUE(r.layout.vuoto());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
