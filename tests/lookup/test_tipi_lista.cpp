/*
 * Checks the rows that each list kind produces, without opening a window. Most kinds are covered
 * by one table of cases, run against two shared databases, one with the common archive in the
 * company database and one with it apart; a second test makes sure that no kind is left without a
 * case or a test of its own. The remaining tests build their own environment, because they drop
 * tables, add records or check fixed lists, column widths and the failures returned by
 * caricaLista().
 */
#include "suitedb/ListeFisse.h"
#include "support/AmbienteTools.h"

#include <QSet>

namespace {

// One request and the rows it must give, in order. The last two members have defaults, so a case
// can leave them out; a case that needs only scambio must still write an empty tipoLavoro before
// it, as the lots with stock do.
struct Caso {
    const char* nome;
    qint16 tipo;
    QString filtro;
    QStringList attese;
    QString tipoLavoro = QString();
    QString scambio = QString();
};

// These helpers spell out the column layout once, so a change of width is made in one place. Here
// the name takes 30 characters and the street 25, while the locality at the end is not padded.
QString cliente1() {
    return "000001 | " + pad("ROSSI MARIO", 30) + "|" + pad("VIA ROMA 1", 25) + "|Siena";
}
// This party has no street, and its column is left out altogether instead of being filled with
// blanks. It is expected among both the customers and the suppliers.
QString parte2() {
    return "000002 | " + pad("BIANCHI L'ENOTECA", 30) + "|Firenze";
}
// The percent sign in the name is there for the filter cases: "100%" must find this supplier and
// "1%0" must not, so the sign is matched literally and not as a wildcard.
QString fornitore10() {
    return "000010 | " + pad("VERDI 100% OLIO", 30) + "|" + pad("VIA PO", 25) + "|Lucca";
}
// The line is 5 + 3 + 30 + 3 + 3 = 44 characters long, the length that the width test below
// expects for kind 12.
QString nazione(const char* codice, const char* nome, const char* iso) {
    return pad(codice, 5) + " | " + pad(nome, 30) + " | " + pad(iso, 3);
}
QString articolo(const char* codice, const char* descrizione) {
    return pad(codice, 25) + " | " + descrizione;
}
// The description is padded to 30 but the last part is not, so a type without one ends in a bar.
QString tipoDoc(const char* codice, const char* descrizione, const char* operazione) {
    return pad(codice, 10) + "| " + pad(descrizione, 30) + "|" + operazione;
}
// The lot code takes 30 characters and the description 29. With no stock figure the line ends in
// its second bar, at 61 characters.
QString lotto(const char* codice, const char* descrizione, const char* giacenza) {
    return pad(codice, 30) + "|" + pad(descrizione, 29) + "|" + giacenza;
}

// Both tests of the TipiLista suite read this table: one runs the cases, the other collects their
// kinds. A kind added to tipiLista() therefore needs a case here, or a test of its own and an
// entry in the list of exceptions. The sign of a kind matters: -4 gives customers and 4 suppliers,
// -26 customer groups and 26 supplier groups.
QList<Caso> casi() {
    // Middle part of the kind 5 rows. The filter is a depot of three characters and a year of
    // four: "0012024" gives the one format of depot 001 with five decimals on both sides, while
    // depot 002 gets the five standard formats, whose last column is short, such as 0,75.
    const QString daLitri = " | Formato da Litri ";
    // Some filters have a syntax of their own. For articles, "@VIN01 02" means group VIN with
    // subgroups 01 and 02. The subgroup is searched as plain text, so "9010" matches 01 across the
    // two pairs; "*VIN" means every group but VIN and keeps articles without a group. For kind 24
    // the codes after "@" stand five characters apart and the rows follow the code order, not the
    // filter. For kind 35 the first three characters name the table and the rest one code. Kind 99
    // cuts its filter every 40 characters: 100 give 40, 40 and 20.
    return {
        {"tipi documento",
         0,
         "",
         {tipoDoc("GIIN", "Giacenza iniziale", "GIIN"), tipoDoc("gixx", "minuscolo", "TAGL"),
          tipoDoc("NODES", "", ""), tipoDoc("VEND", "Vendita", "")}},
        {"tipi documento per prefisso esatto",
         0,
         "GI",
         {tipoDoc("GIIN", "Giacenza iniziale", "GIIN")}},
        {"tipi documento minuscoli", 0, "gi", {tipoDoc("gixx", "minuscolo", "TAGL")}},
        {"tipi documento filtro lungo", 0, "GIIN12345678", {}},
        {"gruppi merceologici", 2, "qualsiasi", {"OLI | Oli", "VIN | Vini"}},
        {"sottogruppi", 3, "VIN", {"01 | Rossi", "02 | Bianchi"}},
        {"sottogruppi senza gruppo", 3, "", {}},
        {"clienti", -4, "", {cliente1(), parte2(), "000003 | "}},
        {"clienti solo blanchi", -4, "   ", {cliente1(), parte2(), "000003 | "}},
        {"clienti per localita", -4, "Siena", {cliente1()}},
        {"clienti maiuscole diverse", -4, "siena", {}},
        {"clienti codice esatto", -4, " 000002 ", {parte2()}},
        {"fornitori", 4, "", {parte2(), fornitore10()}},
        {"fornitori apostrofo", 4, "L'ENO", {parte2()}},
        {"fornitori percento", 4, "100%", {fornitore10()}},
        {"fornitori percento letterale", 4, "1%0", {}},
        {"formati del deposito", 5, "0012024", {"000,75000" + daLitri + "000,75000"}},
        {"formati standard",
         5,
         "0022024",
         {"000,33000" + daLitri + "0,33", "000,75000" + daLitri + "0,75",
          "001,00000" + daLitri + "1,00", "001,50000" + daLitri + "1,50",
          "002,50000" + daLitri + "2,50"}},
        {"anagrafiche per codice",
         9,
         "",
         {"000001 | ROSSI MARIO | 01234567890", "000002 | BIANCHI L'ENOTECA | 09876543210",
          "000003 |  | ", "000010 | VERDI 100% OLIO | 0129", "A01 |  Agente Uno  | ",
          "A02 | AGENTE DUE | "}},
        {"anagrafiche con campo 15", 9, "*", {"000002 | AB | BIANCHI L'ENOTECA | 09876543210"}},
        {"anagrafiche per prefisso", 9, "00001", {"000010 | VERDI 100% OLIO | 0129"}},
        {"anagrafiche prefisso con jolly", 9, "0_0", {}},
        {"partite IVA",
         10,
         "012",
         {"000001 | ROSSI MARIO | 01234567890", "000010 | VERDI 100% OLIO | 0129"}},
        {"partite IVA asterisco", 10, "*", {}},
        {"ragioni sociali",
         11,
         "",
         {"000003 | ", "A01 | " + pad(" Agente Uno ", 30) + "|",
          "A02 | " + pad("AGENTE DUE", 30) + "|", parte2(), cliente1(), fornitore10()}},
        {"ragioni sociali esatte", 11, "Agente", {"A01 | " + pad(" Agente Uno ", 30) + "|"}},
        {"ragioni sociali apostrofo", 11, "L'E", {parte2()}},
        {"ragioni sociali minuscole", 11, "rossi", {}},
        {"nazioni",
         12,
         "",
         {nazione("CH", "SVIZZERA", "CH"), nazione("F2", "FRANCIA D'OLTREMARE", "FR"),
          nazione("FR", "FRANCIA", "FR"), nazione("IT", "ITALIA", "IT")}},
        {"nazioni per nome",
         12,
         "FRANCIA",
         {nazione("F2", "FRANCIA D'OLTREMARE", "FR"), nazione("FR", "FRANCIA", "FR")}},
        {"nazioni apostrofo", 12, "FRANCIA D'", {nazione("F2", "FRANCIA D'OLTREMARE", "FR")}},
        {"nazioni CEE", 13, "", {nazione("FR", "FRANCIA", "FR"), nazione("IT", "ITALIA", "IT")}},
        {"nazioni CEE per nome", 13, "FRANCIA", {nazione("FR", "FRANCIA", "FR")}},
        {"origini olio",
         14,
         "0012024",
         {pad("ITA", 15) + "|" + pad("Italia", 40) + "| A|BB| O|",
          pad("UE", 15) + "|" + pad("Comunitario", 40) + "| C| D| |"}},
        {"recipienti olio",
         15,
         "",
         {pad("S1", 15) + "|" + pad("Silo uno", 30) + "|" + pad("1000", 6) + "|" + pad("ITA", 15) +
              "|",
          pad("S2", 15) + "|" + pad("Silo due", 30) + "|" + pad("12,5", 6) + "|"},
         "01"},
        {"recipienti vino",
         15,
         "",
         {pad("V1", 15) + "|" + pad("Vasca", 30) + "|" + pad("50", 6) + "|"},
         "00"},
        {"causali", 16, "", {"C01 | Carico|", "S01 | |"}},
        {"depositi propri", 18, "", {"001 | Cantina", "003 | Frantoio"}},
        {"articoli",
         19,
         "",
         {articolo("BIANCO", "Bianco"), articolo("EXTRA", "Olio extra"),
          articolo("ROSSO1", "Rosso sfuso"), articolo("rosso2", "Rosso minuscolo"),
          articolo("SENZA", "Senza gruppo")}},
        {"articoli per prefisso esatto", 19, "ROSSO", {articolo("ROSSO1", "Rosso sfuso")}},
        {"articoli obsoleti mai", 19, "VECCHIO", {}},
        {"articoli gruppo e sottogruppo",
         19,
         "@VIN01",
         {articolo("ROSSO1", "Rosso sfuso"), articolo("rosso2", "Rosso minuscolo")}},
        {"articoli gruppo e due sottogruppi",
         19,
         "@VIN01 02",
         {articolo("BIANCO", "Bianco"), articolo("ROSSO1", "Rosso sfuso"),
          articolo("rosso2", "Rosso minuscolo")}},
        {"articoli sottogruppo a cavallo",
         19,
         "@VIN9010",
         {articolo("ROSSO1", "Rosso sfuso"), articolo("rosso2", "Rosso minuscolo")}},
        {"articoli meno un gruppo",
         19,
         "*VIN",
         {articolo("EXTRA", "Olio extra"), articolo("SENZA", "Senza gruppo")}},
        {"invecchiamento",
         21,
         " ROSSO1 ",
         {"        13 |01/03/2024|ROSSO1|" + QString(35, u'r') + "|",
          "        12 |10/01/2024|ROSSO1|Rosso in botte|Inizio Invecchiamento"}},
        {"listini", 22, "", {"L01 | Listino base"}},
        {"terminali", 23, "", {pad("T1", 3) + "|" + pad("Mario", 40)}},
        {"tipi documento tutti",
         24,
         "",
         {"GIIN | Giacenza iniziale", "gixx | minuscolo", "VEND | Vendita"}},
        {"tipi documento richiesti",
         24,
         "@VEND GIIN",
         {"GIIN | Giacenza iniziale", "VEND | Vendita"}},
        {"tipi documento chiocciola sola", 24, "@", {}},
        {"tipi documento un codice corto", 24, "@VEND", {"VEND | Vendita"}},
        {"agenti", 25, "", {"A01 | Agente Uno", "A02 | AGENTE DUE", "A03 | "}},
        {"agente per codice", 25, "A02", {"A02 | AGENTE DUE"}},
        {"agente senza anagrafica per codice", 25, "A03", {"A03 | "}},
        {"agenti per nome", 25, "Agente", {"A01 | Agente Uno"}},
        {"agenti per nome maiuscole", 25, "agente", {}},
        {"gruppi clienti", -26, "", {"GC1 | Grossisti"}},
        {"gruppi fornitori", 26, "", {"GF1 | Cantine"}},
        {"lotti senza deposito",
         28,
         "EXTRA",
         {lotto("L2023", "Vecchio", ""), lotto("L2024A", "Raccolta ottobre", ""),
          lotto("L2024B", "", "")}},
        {"lotti con giacenza",
         28,
         "EXTRA",
         {lotto("L2023", "Vecchio", ""), lotto("L2024A", "Raccolta ottobre", "120,5"),
          lotto("L2024B", "", "0")},
         "",
         "001"},
        {"specifiche origine", 33, "", {pad("P1", 15) + "|" + pad("Dop Toscano", 60) + "|"}},
        {"categorie vino", 34, "", {pad("CHIANTI", 15) + "|" + pad("Chianti DOCG", 60) + "|"}},
        {"tabella MIPAAF",
         35,
         "001",
         {pad("A", 10) + "|" + pad("Carico", 60) + "|" + pad("+", 4) + "|",
          pad("B", 10) + "|" + pad("Scarico", 60) + "|" + "    |"}},
        {"tabella MIPAAF un codice",
         35,
         "001B",
         {pad("B", 10) + "|" + pad("Scarico", 60) + "|" + "    |"}},
        {"tabella MIPAAF vuota", 35, "003", {}},
        {"righe pronte",
         99,
         QString(40, u'a') + QString(40, u'b'),
         {QString(40, u'a'), QString(40, u'b')}},
        {"righe pronte con resto",
         99,
         QString(40, u'a') + QString(20, u'b'),
         {QString(40, u'a'), QString(20, u'b')}},
        {"righe pronte ultima corta",
         99,
         QString(80, u'a') + QString(20, u'b'),
         {QString(40, u'a'), QString(40, u'a'), QString(20, u'b')}},
        {"righe pronte vuote", 99, "", {}},
        {"nessun tipo 1", 1, "", {}},
        {"nessun tipo 6", 6, "", {}},
        {"nessun tipo 8888", 8888, "", {}},
        {"nessun tipo 9999", 9999, "", {}},
        {"nessun tipo -1", -1, "", {}},
        {"nessun tipo 100", 100, "", {}},
    };
}

// The two environments are built once and shared by all tests of this suite, so a test here must
// only read: a table dropped or a row added by one would be seen by the next. Tests that change
// data create their own AmbienteTools instead.
class TipiLista : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        per_comune_unico = new AmbienteTools(false);
        per_comune_unico->riempi();
        per_comune_separato = new AmbienteTools(true);
        per_comune_separato->riempi();
    }
    static void TearDownTestSuite() {
        delete per_comune_unico;
        delete per_comune_separato;
    }
    // Static, because SetUpTestSuite() runs before any fixture object exists and has only static
    // members to store into.
    static AmbienteTools* per_comune_unico;
    static AmbienteTools* per_comune_separato;
};
AmbienteTools* TipiLista::per_comune_unico = nullptr;
AmbienteTools* TipiLista::per_comune_separato = nullptr;

TEST_F(TipiLista, OgniCasoDaLeRigheAttese) {
    // The same expected rows apply to both databases, so where the common tables are kept must not
    // influence any list.
    for (AmbienteTools* ambiente : {per_comune_unico, per_comune_separato}) {
        for (const Caso& caso : casi()) {
            RichiestaLista r;
            r.Tipo_Lista = caso.tipo;
            r.Filtro_Lista = caso.filtro;
            r.Tipo_Lavoro = caso.tipoLavoro;
            r.Testo_Scambio = caso.scambio;
            // EXPECT lets the remaining cases run after a mismatch; the case name and the database
            // in the message tell which one it was.
            EXPECT_EQ(ambiente->righe(r), caso.attese)
                << caso.nome << (ambiente == per_comune_separato ? " (archivi separati)" : "");
        }
        // Checked once per database after all its cases, so an error message raised by any of them
        // fails here. The collected texts are printed because the case itself is no longer known.
        EXPECT_TRUE(ambiente->dialoghi.voci().isEmpty())
            << ambiente->dialoghi.testi().join("\n").toStdString();
    }
}

TEST_F(TipiLista, OgniTipoDellaTabellaSiCaricaSenzaErrori) {
    QSet<qint16> provati;
    for (const Caso& caso : casi())
        provati.insert(caso.tipo);
    for (const TipoLista& tipo : tipiLista()) {
        RichiestaLista r;
        r.Tipo_Lista = tipo.tipo;
        // The request carries only the kind, with no filter, mode or depot. The rows are thrown
        // away: this call is made for the error messages it might raise, which are checked after
        // the loop.
        per_comune_separato->righe(r);
        // Kinds tested outside the table: 8 has its own fixture among the document list tests, the
        // others are covered further down. A kind found neither here nor in casi() makes the test
        // fail and is named in the message.
        const bool conTestProprio =
            QList<qint16>{8, 17, 27, 29, 30, 31, 32, 98}.contains(tipo.tipo);
        EXPECT_TRUE(conTestProprio || provati.contains(tipo.tipo))
            << "tipo " << tipo.tipo << " senza caso";
    }
    EXPECT_TRUE(per_comune_separato->dialoghi.voci().isEmpty())
        << per_comune_separato->dialoghi.testi().join("\n").toStdString();
}

TEST(TipiListaLarghezze, LeRigheAColonneFisseHannoLaLunghezzaDelTracciato) {
    AmbienteTools ambiente;
    ambiente.riempi();
    // The lengths follow from the columns: 5 + 3 + 30 + 3 + 3 = 44 for kind 12, 3 + 1 + 40 = 44
    // for kind 23, and 15 + 1 + 60 + 1 = 77 for kinds 33 and 34.
    const QList<std::pair<qint16, int>> larghezze{{12, 44}, {23, 44}, {33, 77}, {34, 77}};
    for (const auto& [tipo, larghezza] : larghezze) {
        for (const QString& riga : ambiente.righe(tipo))
            EXPECT_EQ(riga.size(), larghezza) << "tipo " << tipo << ": " << riga.toStdString();
    }
    // Lots are requested without a depot, so the stock column stays empty and each line ends in
    // its bar: 30 + 1 + 29 + 1 = 61. With a stock figure the lines would be longer.
    RichiestaLista lotti;
    lotti.Tipo_Lista = 28;
    lotti.Filtro_Lista = "EXTRA";
    for (const QString& riga : ambiente.righe(lotti)) {
        EXPECT_EQ(riga.size(), 61);
        EXPECT_EQ(riga.at(30), u'|');
        EXPECT_TRUE(riga.endsWith(u'|'));
    }
}

TEST(TipiListaValori, IlTipo98ElencaDuecentoDueValoriConSegno) {
    AmbienteTools ambiente;
    const QStringList righe = ambiente.righe(98);
    // From 0.00 to 25.00 in steps of 0.25 there are 101 values, listed first with plus and then
    // with minus. Row i of the first half is i times 0.25, so row 44 is 11.00; the second half
    // starts at row 101 with its own zero.
    ASSERT_EQ(righe.size(), 202);
    EXPECT_EQ(righe.at(0), "+0.00");
    EXPECT_EQ(righe.at(1), "+0.25");
    EXPECT_EQ(righe.at(100), "+25.00");
    EXPECT_EQ(righe.at(101), "-0.00");
    EXPECT_EQ(righe.at(44), "+11.00");
    EXPECT_EQ(righe.last(), "-25.00");
}

TEST(TipiListaErrori, UnaTabellaMancanteMostraLErroreUnaVoltaEDaUnaListaVuota) {
    AmbienteTools ambiente;
    ambiente.esegui("DROP TABLE XX_TAB_CATVINO");
    // righe() reports the failure through the dialogs and still returns a list, empty in this
    // case. The next test calls caricaLista() directly, where the failure comes back as data.
    EXPECT_TRUE(ambiente.righe(34).isEmpty());
    ASSERT_EQ(ambiente.dialoghi.voci().size(), 1);
    EXPECT_TRUE(ambiente.dialoghi.voci().first().testo.contains("Form_Load_List_Rec"));
}

TEST(TipiListaErrori, IlCaricamentoRestituisceIlFallimentoETieneLeRigheGiaFatte) {
    AmbienteTools ambiente;
    ambiente.riempi();
    AmbienteLista a = ambiente.ambiente();
    // Kind 17: the slots are read one by one, a type that cannot be read gives an empty line.
    ambiente.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01) VALUES ('011', ?)",
                    {pad("VEND", 10) + pad("GIIN", 10) + pad("", 10)});
    ambiente.esegui("DROP TABLE MG_TIPODOC");
    RichiestaLista r;
    r.Tipo_Lista = 17;
    r.Cod_Rec_Corrente = "011";
    const RigheLista produzione = caricaLista(r, a);
    // Slot 1 cannot be read, yet it keeps its place as an empty line. Slot 2 is not listed, so it
    // adds neither a row nor a second failure.
    EXPECT_EQ(produzione.righe, QStringList{QString()});
    ASSERT_EQ(produzione.fallimenti.size(), 1u);
    // The failure names the routine that read the single type, while a failure of the list query
    // itself is filed under kRoutineLista, as the second half shows.
    EXPECT_EQ(produzione.fallimenti[0].routine, "Leggi_MG_TIPODOC");

    ambiente.esegui("DROP TABLE XX_TAB_CATVINO");
    // Starts from a fresh request, so that the record code of the first half is not carried over.
    r = RichiestaLista{};
    r.Tipo_Lista = 34;
    const RigheLista categorie = caricaLista(r, a);
    EXPECT_TRUE(categorie.righe.isEmpty());
    ASSERT_EQ(categorie.fallimenti.size(), 1u);
    EXPECT_EQ(categorie.fallimenti[0].routine, kRoutineLista);
    EXPECT_EQ(categorie.fallimenti[0].errore.tipo, DbError::Tipo::TabellaMancante);
    // caricaLista() only returns its failures; showing them is left to whoever calls it.
    EXPECT_TRUE(ambiente.dialoghi.voci().isEmpty());
}

TEST(TipiListaRecipienti, SenzaLaColonnaDellOrigineLeRigheSonoCorteESenzaMessaggi) {
    AmbienteTools ambiente;
    ambiente.esegui("DROP TABLE XX_TAB_RECIPIENTI");
    // The table is created again without the column for the origin. Rows then stop after the
    // quantity, whereas the full table adds a 15-character origin for S1, and the missing column
    // must not raise a message.
    ambiente.esegui("CREATE TABLE XX_TAB_RECIPIENTI (Cod_Rec varchar(15) NOT NULL, Des_Rec "
                    "varchar(50), Qta_Rec decimal(19,6), Con_Rec varchar(2))");
    ambiente.esegui("INSERT INTO XX_TAB_RECIPIENTI VALUES ('S1', 'Silo uno', 1000, '01'), "
                    "('S3', NULL, 2.25, '01'), ('V1', 'Vasca', 5, '00')");
    RichiestaLista r;
    r.Tipo_Lista = 15;
    r.Tipo_Lavoro = "01";
    // A missing description becomes 30 blanks, so the following columns keep their place.
    // Quantities use a decimal comma, 2.25 becoming "2,25", and V1 is left out because its mode is
    // 00 and not 01.
    EXPECT_EQ(ambiente.righe(r),
              (QStringList{pad("S1", 15) + "|" + pad("Silo uno", 30) + "|" + pad("1000", 6) + "|",
                           pad("S3", 15) + "|" + QString(30, u' ') + "|" + pad("2,25", 6) + "|"}));
    EXPECT_TRUE(ambiente.dialoghi.voci().isEmpty());
}

TEST(TipiListaRecipienti, SenzaModoNellaRichiestaValeQuelloDellaFinestraChiamante) {
    AmbienteTools ambiente;
    ambiente.riempi();
    AmbienteLista a = ambiente.ambiente();
    const QString vino = "00";
    // Takes over the connections, database names and dialogs of the test environment and sets only
    // the mode, as a calling window working in mode 00 would.
    ContestoHost host{a.host.azienda, a.host.comune, a.host.nomeDbAzienda, a.host.nomeDbComune,
                      QString(),      vino,          a.host.dialoghi};
    AmbienteLista conModo{host, u','};
    RichiestaLista r;
    r.Tipo_Lista = 15;
    // The request leaves the mode empty, so the one of the host applies and only the vat V1 is
    // listed.
    EXPECT_EQ(caricaLista(r, conModo).righe,
              QStringList{pad("V1", 15) + "|" + pad("Vasca", 30) + "|" + pad("50", 6) + "|"});
    // A mode in the request wins over the host's: 01 brings the two silos S1 and S2 although the
    // host still says 00.
    r.Tipo_Lavoro = "01";
    EXPECT_EQ(caricaLista(r, conModo).righe.size(), 2);
}

TEST(TipiListaProduzione, IlTipo17ElencaGliSlotDelleOperazioniNellOrdineDegliSlot) {
    AmbienteTools ambiente;
    ambiente.riempi();
    // 27 slots of 10 in nine fields of 30: slot 1 VEND, 2 GIIN (never listed), 4 empty (ten
    // "*"), 7 blanks, 9 a type that does not exist, 27 GIIN.
    QString testoSlot(270, u' ');
    // Slots count from 1, so slot n starts at (n - 1) * 10 and slot 27 covers positions 260 to
    // 269. Padding the code to ten makes each replacement keep the text at 270 characters; a
    // shorter one would shift all later slots.
    const auto metti = [&](int n, const QString& codice) {
        testoSlot.replace((n - 1) * 10, 10, pad(codice, 10));
    };
    metti(1, "VEND");
    metti(2, "GIIN");
    metti(4, QString(10, u'*'));
    metti(9, "NOTYPE");
    metti(27, "GIIN");
    // Becomes ten values in the order of the placeholders: the record code and then nine pieces of
    // 30 characters, each holding three slots.
    QVariantList campi{"011"};
    for (int i = 0; i < 9; ++i)
        campi << testoSlot.mid(i * 30, 30);
    ambiente.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, "
                    "campo_04, campo_05, campo_06, campo_07, campo_08, campo_09) VALUES "
                    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    campi);
    RichiestaLista r;
    r.Tipo_Lista = 17;
    r.Cod_Rec_Corrente = "011";
    // Slot 1 gives VEND, slot 9 an empty line for its unknown type and slot 27 GIIN. Slot 2, the
    // starred slot 4 and the blank ones give no line at all, so a blank slot and an unknown code
    // are not treated alike.
    EXPECT_EQ(ambiente.righe(r), (QStringList{tipoDoc("VEND", "Vendita", ""), QString(),
                                              tipoDoc("GIIN", "Giacenza iniziale", "GIIN")}));

    // A missing record leaves the caller's array as it was.
    r.Cod_Rec_Corrente = "010";
    // No record 010 was inserted, so the slots come from this array: slot 1 is listed as gixx,
    // while VEND in slot 2 is passed over.
    r.Vettore_Parametri[0] = pad("gixx", 10) + pad("VEND", 10);
    EXPECT_EQ(ambiente.righe(r), QStringList{tipoDoc("gixx", "minuscolo", "TAGL")});
    EXPECT_TRUE(ambiente.dialoghi.voci().isEmpty());
}

// The line of an operation code of the suite's fixed list, as kind 27 shows it.
QString lineaCodiceOlio(const QString& codice) {
    QString descrizione, maschera;
    EXPECT_EQ(Leggi_Lista_Lista_Cod_Operazioni(codice, descrizione, maschera), 0)
        << codice.toStdString();
    return descrizione + "|" + maschera;
}

TEST(TipiListaFisse, IlTipo27ElencaICodiciOperazioneMenoQuelliDelFiltro) {
    AmbienteTools ambiente;
    RichiestaLista r;
    r.Tipo_Lista = 27;
    // Codes stand in slots of three characters, shorter ones padded: A10, "AP " and "A1 ". The
    // rows keep the order of this text.
    r.Cod_Op_Olio_Ammessi = "A10AP A1 ";
    EXPECT_EQ(ambiente.righe(r),
              (QStringList{lineaCodiceOlio("A10"), lineaCodiceOlio("AP"), lineaCodiceOlio("A1")}));

    // Codes are compared as whole slots, so "A1 " removes A1 but leaves A10. XY is not among the
    // admitted codes and has no effect.
    r.Filtro_Lista = "A1 XY ";
    EXPECT_EQ(ambiente.righe(r), (QStringList{lineaCodiceOlio("A10"), lineaCodiceOlio("AP")}));

    // An admitted code the list does not know gives an empty line.
    r.Filtro_Lista = "";
    r.Cod_Op_Olio_Ammessi = "A10ZZ ";
    EXPECT_EQ(ambiente.righe(r), (QStringList{lineaCodiceOlio("A10"), "|"}));
}

TEST(TipiListaFisse, ITipiDa29A32ElencanoLeVociDelleListeDelDistributore) {
    AmbienteTools ambiente;
    const QList<std::pair<qint16, int>> quante{{29, 5}, {30, 30}, {31, 17}, {32, 17}};
    for (const auto& [tipo, n] : quante) {
        const QStringList righe = ambiente.righe(tipo);
        ASSERT_EQ(righe.size(), n) << tipo;
        for (int i = 0; i < n; ++i) {
            QString attesa;
            // Entries are numbered from 1 and looked up by that number as text, hence i + 1. The
            // lookup has to run before attesa is compared, since it fills it.
            EXPECT_EQ(Leggi_Lista_Tabelle_Distributore(tipo, QString::number(i + 1), attesa), 0);
            EXPECT_EQ(righe.at(i), attesa) << tipo << " " << i;
        }
        // A set drops repeated texts, so equal sizes mean that no entry occurs twice. Comparing
        // with the lookup alone would not show a repeated one.
        EXPECT_EQ(righe.size(), QSet<QString>(righe.begin(), righe.end()).size()) << tipo;
    }
}

TEST(TipiListaFisse, ConLeListeDellaSuiteIlTipo27ElencaI127CodiciDi114Caratteri) {
    AmbienteTools ambiente;
    // With no admitted codes in the request the whole list is given.
    const QStringList righe = ambiente.righe(27);
    ASSERT_EQ(righe.size(), 127);
    for (const QString& riga : righe) {
        // The description fills 50 characters, so the bar stands at position 50 and the mask takes
        // the other 63: 50 + 1 + 63 = 114.
        EXPECT_EQ(riga.size(), 114) << riga.toStdString();
        EXPECT_EQ(riga.at(50), u'|');
    }
    EXPECT_TRUE(righe.first().startsWith("AP "));
    // The filter is again a slot of three, so the blank after AP belongs to it. Exactly one row
    // disappears, the first one.
    const QStringList senzaAP = ambiente.righe(27, "AP ");
    EXPECT_EQ(senzaAP.size(), 126);
    EXPECT_FALSE(senzaAP.contains(righe.first()));

    RichiestaLista ammessi;
    ammessi.Tipo_Lista = 27;
    ammessi.Cod_Op_Olio_Ammessi = "A1 AP ";
    const QStringList due = ambiente.righe(ammessi);
    ASSERT_EQ(due.size(), 2);
    // AP comes first in the full list, but here it follows A1: the admitted codes set the order.
    EXPECT_TRUE(due.at(0).startsWith("A1 "));
    EXPECT_TRUE(due.at(1).startsWith("AP "));
}

TEST(TipiListaFisse, ConLeListeDellaSuiteITipiDa29A32HannoSempreLeLoroVoci) {
    AmbienteTools ambiente;
    const QList<std::pair<qint16, int>> quante{{29, 5}, {30, 30}, {31, 17}, {32, 17}};
    for (const auto& [tipo, n] : quante) {
        const QStringList righe = ambiente.righe(tipo);
        ASSERT_EQ(righe.size(), n) << tipo;
        // Position 2 must hold a blank, so whatever stands at the start of the line takes at most
        // two characters.
        for (const QString& riga : righe)
            EXPECT_EQ(riga.at(2), u' ') << riga.toStdString();
    }
}

} // namespace
