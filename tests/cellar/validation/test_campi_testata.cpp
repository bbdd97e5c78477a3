/*
 * Tests the header boxes of the cellar window: customer or supplier, working year, series with its
 * next number, and the four ageing cycle ticks. The rules return box values, message, focus and
 * extra state, and most tests run them over tables of cases against the rows that SetUp inserts.
 * Whole value maps are compared, so a box that a rule should leave alone fails the test if it is
 * written. Checks on the dialog log tell a message returned to the caller from one really shown.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "cellar/validation/CampiTestata.h"
#include "hostdb/ValoriHost.h"

#include <QStringList>

#include <optional>

namespace {

// Document types whose causes name a customer ("VEN"), a supplier ("ACQ") or no counterpart
// ("NOC"); parties with and without account rows; two accounting years.
class CampiTestata : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // The series of VEN is stored with blanks around it and the other two are Null, so the
        // series tests cover trimming and a missing default.
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                        "cod_gruppo_tipodoc, sig_serie_doc) VALUES "
                        "('VEN', 'Vendita', 'CV', 'BLV', ' S1 '), "
                        "('ACQ', 'Acquisto', 'CA', 'BLA', NULL), "
                        "('NOC', 'Interno', 'CN', 'INT', NULL)");
        // ind_controparte decides the kind of party: 1 asks for a customer, 2 for a supplier, 0
        // for none. The rules reach it from the document type through Cod_Caumag.
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_controparte) "
                       "VALUES ('CV', '-', '1'), ('CA', '+', '2'), ('CN', '+', '0')");
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_campo_libero3) "
                       "VALUES ('000123', ' Rossi Vini ', NULL), ('000200', 'Bianchi', NULL), "
                       "('000300', 'Oleificio', ' COLLINA       resto')");
        // 000123 has an account as customer and as supplier, 000300 just as supplier, and 000200
        // none. That last one exists as a party but fails the account check on both sides.
        esegui(azienda, "INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                        "VALUES ('000123', 'C', '1.10'), ('000123', 'F', '2.10'), "
                        "('000300', 'F', '2.20')");
        // The first state column is A in all three years, so the N, A and empty states that the
        // year tests expect can come just from ind_stato_eserc_mg.
        esegui(comune,
               "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, "
               "dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES "
               "('001', 2025, '01', '2025-01-01', '2025-12-31', 'A', 'N'), "
               "('001', 2024, '01', '2024-01-01', '2024-12-31', 'A', 'A'), "
               "('001', 2023, '01', '2023-01-01', '2023-12-31', 'A', NULL)");
    }

    // The lookup of the parties: records the kinds and codes asked, answers risposta.
    ApriListaCliFor lista() {
        // The lambda reads risposta when it is called, not when it is built, so a test sets the
        // answer just before running the rule. An empty answer plays a lookup closed without a
        // choice.
        return [this](qint16 tipo, const QString& codice) {
            richieste << qMakePair(tipo, codice);
            return risposta;
        };
    }

    // Sets the three inputs the party rule needs in the common case and leaves the oil fields at
    // their defaults; the olive test fills those itself.
    CampiCliFor campi(const QString& testo, const QString& tipoDoc, qint16 indice = 0) {
        CampiCliFor c;
        c.indice = indice;
        c.Cli_For = testo;
        c.Cod_Doc = tipoDoc;
        return c;
    }

    // Filled by the lookup, so an empty list proves that it was not opened. It must be cleared
    // between the rows of a table.
    QList<QPair<qint16, QString>> richieste;
    QString risposta;
};

struct CasoCliFor {
    const char* nome;
    QString testo;
    QString tipoDoc;
    qint16 indice;
    QString risposta; // of the lookup, when it opens
    QList<QPair<qint16, QString>> richieste;
    ValoriCampi valori;
    QString messaggio;
    QString fuoco;
    // No value means the type was not determined because the box was empty. An empty string means
    // it was determined and the document type has no counterpart.
    std::optional<QString> tipoCliFor;
};

// Digits are brought to six places: "123" is padded to 000123 and "1000123" keeps its last six.
// Letters or all zeros open the lookup, with 4 for suppliers when the indicator is 2 and -4
// otherwise, even for NOC. A missing account returns a message and the focus but does not touch
// Cli_For_1, while an unknown party or a type without counterpart clears all three boxes and
// leaves the focus free. Index 1 is the recipient box and writes just itself.
TEST_F(CampiTestata, LeavingTheCustomerOrSupplierBox) {
    const QString cliente = "Il Soggetto Scelto non è qualificato come Cliente";
    const QString fornitore = "Il Soggetto Scelto non è qualificato come Fornitore";
    const QString nessuna = "Il tipo documento non prevede la controparte del cliente/fornitore";
    const QList<CasoCliFor> casi = {
        {"codice completato a sei cifre",
         "123",
         "VEN",
         0,
         "",
         {},
         {{"Cli_For_0", "000123"}, {"Des_Cli_For", "Rossi Vini"}, {"Cli_For_1", "000123"}},
         "",
         "",
         "C"},
        {"lettere: lista dei fornitori per l'indicatore 2",
         "abc",
         "ACQ",
         0,
         "000123",
         {{4, "abc"}},
         {{"Cli_For_0", "000123"}, {"Des_Cli_For", "Rossi Vini"}, {"Cli_For_1", "000123"}},
         "",
         "",
         "F"},
        {"lettere: lista dei clienti altrimenti, annullata",
         " abc ",
         "VEN",
         0,
         "",
         {{-4, "abc"}},
         {{"Cli_For_0", ""}},
         "",
         "Cli_For_0",
         "C"},
        {"soli zeri: lista",
         "000",
         "NOC",
         0,
         "",
         {{-4, "000"}},
         {{"Cli_For_0", ""}},
         "",
         "Cli_For_0",
         ""},
        {"cliente senza conto",
         "200",
         "VEN",
         0,
         "",
         {},
         {{"Cli_For_0", ""}, {"Des_Cli_For", ""}},
         cliente,
         "Cli_For_0",
         "C"},
        {"fornitore senza conto",
         "200",
         "ACQ",
         0,
         "",
         {},
         {{"Cli_For_0", ""}, {"Des_Cli_For", ""}},
         fornitore,
         "Cli_For_0",
         "F"},
        {"causale senza controparte",
         "123",
         "NOC",
         0,
         "",
         {},
         {{"Cli_For_0", ""}, {"Des_Cli_For", ""}, {"Cli_For_1", ""}},
         nessuna,
         "",
         ""},
        {"soggetto inesistente",
         "999",
         "VEN",
         0,
         "",
         {},
         {{"Cli_For_0", ""}, {"Des_Cli_For", ""}, {"Cli_For_1", ""}},
         "",
         "",
         "C"},
        {"ultime sei cifre",
         "1000123",
         "VEN",
         0,
         "",
         {},
         {{"Cli_For_0", "000123"}, {"Des_Cli_For", "Rossi Vini"}, {"Cli_For_1", "000123"}},
         "",
         "",
         "C"},
        {"casella vuota",
         "  ",
         "VEN",
         0,
         "",
         {},
         {{"Des_Cli_For", ""}, {"Cli_For_1", ""}},
         "",
         "",
         std::nullopt},
        {"destinatario", "123", "VEN", 1, "", {}, {{"Cli_For_1", "000123"}}, "", "", "C"},
        {"destinatario inesistente", "999", "VEN", 1, "", {}, {{"Cli_For_1", ""}}, "", "", "C"},
        {"destinatario vuoto", "", "VEN", 1, "", {}, {}, "", "", std::nullopt},
    };
    for (const CasoCliFor& caso : casi) {
        SCOPED_TRACE(caso.nome);
        richieste.clear();
        risposta = caso.risposta;
        const UscitaCliFor uscita =
            uscitaCliFor(contesto(), campi(caso.testo, caso.tipoDoc, caso.indice), lista());
        // The code is trimmed before the lookup gets it: " abc " arrives as "abc".
        EXPECT_EQ(richieste, caso.richieste);
        EXPECT_EQ(uscita.esito.valori, caso.valori);
        EXPECT_EQ(uscita.esito.messaggio, caso.messaggio);
        EXPECT_EQ(uscita.esito.icona, Dialoghi::Icona::Informazione);
        EXPECT_EQ(uscita.esito.fuoco, caso.fuoco);
        EXPECT_EQ(uscita.Tipo_Cli_For, caso.tipoCliFor);
        // campi() sets no oil operation, so no origin may be read in these rows.
        EXPECT_FALSE(uscita.Origine_Cli_For.has_value());
    }
    // The messages above are returned in the result; showing them is left to the caller.
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(CampiTestata, AnOliveOperationProposesTheOliveArticleOfTheSuppliersOrigin) {
    // Two decoys surround the right article: OLV-PIANA has the right subgroup but another origin,
    // and OLIO-COLL the right origin but another subgroup. The origin of OLV-COLL has a leading
    // blank, so the match must ignore it.
    esegui(azienda, "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
                    "des_campo_libero19) VALUES "
                    "('OLV-PIANA', 'Olive', 'OLI', 'OLV', 'PIANA'), "
                    "('OLV-COLL', 'Olive', 'OLI', 'OLV', ' COLLINA'), "
                    "('OLIO-COLL', 'Olio', 'OLI', 'SFU', 'COLLINA')");
    CampiCliFor olive = campi("300", "ACQ");
    olive.olio = true;
    olive.Op_Olio_Corrente = "C1 + O";
    // The position in this list matters: the proposed article carries the first entry as its group
    // and the fourth as its subgroup.
    olive.Gruppi_Merce = {"OLI", "SFU", "CON", "OLV", "SAN"};
    olive.Cod_Art_0_aperto = true;

    UscitaCliFor uscita = uscitaCliFor(contesto("01"), olive, lista());
    EXPECT_EQ(uscita.esito.valori.value("Cod_Art_0"), "OLV-COLL");
    EXPECT_EQ(uscita.esito.valori.value("Cli_For_1"), "000300");
    // The supplier's free field is " COLLINA       resto"; the rule drops the leading blank and
    // the text after the gap before it looks for an article.
    EXPECT_EQ(uscita.Origine_Cli_For, "COLLINA");

    // A closed article box is left alone; an oil product letter reads no origin.
    olive.Cod_Art_0_aperto = false;
    // The closed box blocks just the proposal; the origin is still returned, so the two results
    // are independent.
    uscita = uscitaCliFor(contesto("01"), olive, lista());
    EXPECT_FALSE(uscita.esito.valori.contains("Cod_Art_0"));
    EXPECT_EQ(uscita.Origine_Cli_For, "COLLINA");
    olive.Cod_Art_0_aperto = true;
    // The box is opened again first, so the missing proposal below comes from the final letter of
    // the operation and not from the closed box.
    olive.Op_Olio_Corrente = "C1 + C";
    uscita = uscitaCliFor(contesto("01"), olive, lista());
    EXPECT_FALSE(uscita.esito.valori.contains("Cod_Art_0"));
    EXPECT_FALSE(uscita.Origine_Cli_For.has_value());
    // Wine reads no origin either.
    olive.Op_Olio_Corrente = "C1 + O";
    // The operation is back to the letter that reads an origin, which leaves the switch from oil
    // to wine as the reason for getting none.
    olive.olio = false;
    uscita = uscitaCliFor(contesto("00"), olive, lista());
    EXPECT_FALSE(uscita.Origine_Cli_For.has_value());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The fallback is the reverse of the one used on leaving the box: here everything but indicator 1
// opens suppliers, so NOC gives 4, while leaving the box with "000" under NOC opens the list with
// -4. Merging the two choices would change one of them. An unknown type yields an empty kind and
// also falls to 4.
TEST_F(CampiTestata, F6InThePartyBoxOpensCustomersOnlyForIndicatorOne) {
    EXPECT_EQ(tipoListaCliForF6(contesto(), "VEN").valore, -4);
    EXPECT_EQ(tipoListaCliForF6(contesto(), "ACQ").valore, 4);
    EXPECT_EQ(tipoListaCliForF6(contesto(), "NOC").valore, 4);
    EXPECT_EQ(tipoListaCliForF6(contesto(), "NONE").valore, 4);
    EXPECT_EQ(Tipo_Cli_For(contesto(), "NONE").valore, "");
}

// The last argument picks the column: 1 is the name, 23 the free field. A Null is treated
// differently in the two: a Null name counts as not found, while a Null free field is found with
// an empty value. A caller that needs to know whether the party exists must therefore look at
// esito, not at valore.
TEST_F(CampiTestata, WindowPartyReaderGivesTheNameTrimmedAndFreeFieldThreeAsStored) {
    esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000400', NULL)");
    const auto nome = Cantina::Leggi_CA_ANAGRAFICHE(contesto(), "000123", 1);
    EXPECT_EQ(nome.esito, Esito::kTrovato);
    EXPECT_EQ(nome.valore, "Rossi Vini");
    EXPECT_EQ(Cantina::Leggi_CA_ANAGRAFICHE(contesto(), "000300", 23).valore,
              " COLLINA       resto");
    const auto libero = Cantina::Leggi_CA_ANAGRAFICHE(contesto(), "000123", 23);
    EXPECT_EQ(libero.esito, Esito::kTrovato);
    EXPECT_EQ(libero.valore, "");
    EXPECT_EQ(Cantina::Leggi_CA_ANAGRAFICHE(contesto(), "000400", 1).esito, Esito::kNonTrovato);
    const auto mancante = Cantina::Leggi_CA_ANAGRAFICHE(contesto(), "999999", 23);
    EXPECT_EQ(mancante.esito, Esito::kNonTrovato);
    EXPECT_EQ(mancante.valore, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    // A closed connection gives an error, distinct from not found. The dialog log has to be
    // checked before riporta, which adds the entry that the last line expects.
    const auto fallita = Cantina::Leggi_CA_ANAGRAFICHE(contestoChiuso(), "000123", 1);
    EXPECT_TRUE(fallita.errore());
    EXPECT_TRUE(dialoghi.voci().isEmpty());  // the reader shows nothing
    riporta(contesto(), fallita.fallimento); // as its caller shows it
    EXPECT_TRUE(unErroreDi("Leggi_CA_ANAGRAFICHE"));
}

struct CasoAnno {
    const char* nome;
    QString anno;
    QString messaggio;
    QString fuoco;
    // Both optionals stay empty when the year is refused, so the caller has no new period or state
    // to apply.
    std::optional<PeriodoEsercizio> periodo;
    std::optional<QString> stato;
};

// Text below 2000, empty or without leading digits sends the focus back silently, while a number
// from 2000 up that has no row also gets the message. Leading digits are enough: "2024ab" is read
// as 2024. State N moves the start back a year, so 2025 covers 01/01/2024 to 31/12/2025.
TEST_F(CampiTestata, LeavingTheWorkingYear) {
    const QString manca = "L'esercizio Selezionato non esiste su q/. Impossibile proseguire";
    const QList<CasoAnno> casi = {
        {"prima del 2000", "1999", "", "Anno_Sel", std::nullopt, std::nullopt},
        {"vuoto", "", "", "Anno_Sel", std::nullopt, std::nullopt},
        {"lettere", "abc", "", "Anno_Sel", std::nullopt, std::nullopt},
        {"esercizio mancante", "2030", manca, "Anno_Sel", std::nullopt, std::nullopt},
        {"oltre ogni anno", "99999", manca, "Anno_Sel", std::nullopt, std::nullopt},
        {"cifre e lettere", "2024ab", "", "",
         PeriodoEsercizio{"01/01/2024", "31/12/2024", "20240101", "20241231"}, "A"},
        {"stato N: un anno prima", "2025", "", "",
         PeriodoEsercizio{"01/01/2024", "31/12/2025", "20240101", "20251231"}, "N"},
        {"stato A", "2024", "", "",
         PeriodoEsercizio{"01/01/2024", "31/12/2024", "20240101", "20241231"}, "A"},
        // The year exists: a Null state is no reason to call it missing.
        {"stato Null", "2023", "", "",
         PeriodoEsercizio{"01/01/2023", "31/12/2023", "20230101", "20231231"}, ""},
    };
    for (const CasoAnno& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const UscitaAnnoSel uscita = uscitaAnnoSel(contesto(), caso.anno, "01");
        EXPECT_EQ(uscita.esito.messaggio, caso.messaggio);
        EXPECT_EQ(uscita.esito.icona, Dialoghi::Icona::Informazione);
        EXPECT_EQ(uscita.esito.fuoco, caso.fuoco);
        EXPECT_EQ(uscita.periodo, caso.periodo);
        EXPECT_EQ(uscita.Stato_Esercizio, caso.stato);
        // An accepted year writes the two period boxes with the same dates as the returned period;
        // a refused one must leave them as they were.
        if (caso.periodo) {
            EXPECT_EQ(uscita.esito.valori,
                      (ValoriCampi{{"DT_2", caso.periodo->DT_2}, {"DT_3", caso.periodo->DT_3}}));
        } else {
            EXPECT_TRUE(uscita.esito.valori.isEmpty());
        }
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// Both conditions are needed: an N that comes with kNonTrovato does not move the start. The shift
// changes the year and keeps day and month, so 01/09/2024 becomes 01/09/2023 and an accounting
// year that starts in September works too. The end stays put. The second pair holds the same dates
// as yyyymmdd text, which sorts in date order.
TEST_F(CampiTestata, PeriodOfTheYearStartsAYearEarlierOnlyForAFoundStateN) {
    EXPECT_EQ(Imposta_Periodo_Esercizio(Esito::kTrovato, "N", "01/09/2024", "31/08/2025"),
              (PeriodoEsercizio{"01/09/2023", "31/08/2025", "20230901", "20250831"}));
    EXPECT_EQ(Imposta_Periodo_Esercizio(Esito::kNonTrovato, "N", "01/09/2024", "31/08/2025"),
              (PeriodoEsercizio{"01/09/2024", "31/08/2025", "20240901", "20250831"}));
    EXPECT_EQ(Imposta_Periodo_Esercizio(Esito::kTrovato, "C", "01/01/2025", "31/12/2025"),
              (PeriodoEsercizio{"01/01/2025", "31/12/2025", "20250101", "20251231"}));
}

// A default is proposed just for an empty box: the year comes from the given date and the series
// from the document type, trimmed from " S1 " to "S1". A typed value wins over both. Box 1 gets no
// proposal, and a type with a Null series or no row gives an empty string without an error.
TEST_F(CampiTestata, EnteringTheYearAndTheSeries) {
    EXPECT_EQ(entrataAnnoSel("", QDate(2026, 3, 9)), "2026");
    EXPECT_EQ(entrataAnnoSel("2024", QDate(2026, 3, 9)), "2024");
    EXPECT_EQ(entrataAlfDoc(contesto(), 0, "", "VEN").valore, "S1");
    EXPECT_EQ(entrataAlfDoc(contesto(), 0, "", "ACQ").valore, "");
    EXPECT_EQ(entrataAlfDoc(contesto(), 0, "", "NONE").valore, "");
    EXPECT_EQ(entrataAlfDoc(contesto(), 0, "X", "VEN").valore, "X");
    EXPECT_EQ(entrataAlfDoc(contesto(), 1, "", "VEN").valore, "");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

struct CasoSerie {
    const char* nome;
    qint16 indice;
    QString serie;
    QString tipoDoc;
    // The year of this date selects the counter row, so it can differ from the year in which the
    // test runs.
    QString data;
    QString attivita;
    ValoriCampi valori;
};

TEST_F(CampiTestata, LeavingTheSeriesProposesTheNextNumber) {
    // The rows after the first each change one part of the key: series, year, activity or deposit.
    // Their last numbers differ, so a wrong proposal shows which part was ignored; a query that
    // dropped the deposit could pick up row 5 and propose 8 instead of 16.
    esegui(azienda, "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
                    "Cod_Attivita, Cod_Dep, sig_serie_doc, num_ult_doc) VALUES "
                    "(1, 'BLV', '2024', '01', '000', NULL, 15), "
                    "(2, 'BLV', '2024', '01', '000', 'AB', 40), "
                    "(3, 'BLV', '2025', '01', '000', NULL, 3), "
                    "(4, 'BLV', '2024', '02', '000', NULL, 70), "
                    "(5, 'BLV', '2024', '01', '001', NULL, 7)");
    // The proposal is the last number plus one, or 1 when no row matches or the type does not
    // exist. Box 0 trims and uppercases the series and empties it if it holds a plus or a minus;
    // an empty series matches the row with a Null one. Hence "ab" gives 41 and "a-1" gives 16. Box
    // 1 keeps its minus, as "A-1", and proposes no number.
    const QList<CasoSerie> casi = {
        {"maiuscolo",
         0,
         "ab",
         "VEN",
         "15/06/2024",
         "01",
         {{"Alf_Doc_0", "AB"}, {"Num_Doc_0", "41"}}},
        {"con il meno: serie vuota",
         0,
         "a-1",
         "VEN",
         "15/06/2024",
         "01",
         {{"Alf_Doc_0", ""}, {"Num_Doc_0", "16"}}},
        {"con il piu",
         0,
         " x+ ",
         "VEN",
         "15/06/2024",
         "01",
         {{"Alf_Doc_0", ""}, {"Num_Doc_0", "16"}}},
        {"anno della data di registrazione",
         0,
         "",
         "VEN",
         "02/01/2025",
         "01",
         {{"Alf_Doc_0", ""}, {"Num_Doc_0", "4"}}},
        {"attivita della finestra",
         0,
         "",
         "VEN",
         "15/06/2024",
         "02",
         {{"Alf_Doc_0", ""}, {"Num_Doc_0", "71"}}},
        {"serie senza riga",
         0,
         "zz",
         "VEN",
         "15/06/2024",
         "01",
         {{"Alf_Doc_0", "ZZ"}, {"Num_Doc_0", "1"}}},
        {"tipo inesistente",
         0,
         "ab",
         "NONE",
         "15/06/2024",
         "01",
         {{"Alf_Doc_0", "AB"}, {"Num_Doc_0", "1"}}},
        {"autorizzazione: solo la parte comune",
         1,
         " a-1 ",
         "VEN",
         "15/06/2024",
         "01",
         {{"Alf_Doc_1", "A-1"}}},
    };
    for (const CasoSerie& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The deposit is fixed to 000 for all rows; the other values come from the case.
        const EsitoRegola esito = uscitaAlfDoc(
            contesto(), {caso.indice, caso.serie, caso.tipoDoc, caso.data, "000", caso.attivita});
        EXPECT_EQ(esito.valori, caso.valori);
        EXPECT_TRUE(esito.messaggio.isEmpty());
        EXPECT_TRUE(esito.fuoco.isEmpty());
    }
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    // The number is proposed and not reserved: no row is added for series ZZ, and the rows
    // expecting 16 can follow one another because the counter does not advance.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 5);
}

// An empty number separates a failed read from a series without a row, which would propose 1. The
// series is still uppercased because that step needs no database. The failure is shown once, by
// the rule itself.
TEST_F(CampiTestata, ADatabaseErrorLeavesTheNumberEmpty) {
    const EsitoRegola esito =
        uscitaAlfDoc(contestoChiuso(), {0, "ab", "VEN", "15/06/2024", "000", "01"});
    EXPECT_EQ(esito.valori, (ValoriCampi{{"Alf_Doc_0", "AB"}, {"Num_Doc_0", ""}}));
    EXPECT_EQ(dialoghi.voci().size(), 1);
}

struct CasoCiclo {
    const char* nome;
    qint16 indice;
    // The entry at indice tells whether the click set or removed the tick.
    std::array<bool, 4> spunte; // after the click
    ValoriCampi valori;
    bool aperto;
};

// Setting a tick writes "0" to the other ticked boxes, and the batch is emptied just when one of
// them had to be removed: a tick set alone writes nothing. Removing a tick empties and closes the
// batch box. In the last row another tick is still set, yet it is neither cleared nor able to keep
// the batch box open, so the clicked box alone decides.
TEST(CicloInvecchiamento, TheFourStepsExcludeEachOtherAndDriveTheBatchBox) {
    const QList<CasoCiclo> casi = {
        {"Fine con Inizio spuntato",
         3,
         {true, false, false, true},
         {{"Ciclo_Inv_0", "0"}, {"Num_Doc_4", ""}},
         true},
        {"Fine da solo", 3, {false, false, false, true}, {}, true},
        {"Ripresa con due spuntati",
         2,
         {true, true, true, false},
         {{"Ciclo_Inv_0", "0"}, {"Ciclo_Inv_1", "0"}, {"Num_Doc_4", ""}},
         true},
        {"Fine tolto", 3, {false, false, false, false}, {{"Num_Doc_4", ""}}, false},
        {"Inizio tolto", 0, {false, true, false, false}, {{"Num_Doc_4", ""}}, false},
    };
    for (const CasoCiclo& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const EsitoRegola esito = clicCicloInv(caso.indice, caso.spunte);
        EXPECT_EQ(esito.valori, caso.valori);
        // The whole map is compared, so the rule may open or close the batch box and no other.
        EXPECT_EQ(esito.aperti, (QMap<QString, bool>{{"Num_Doc_4", caso.aperto}}));
        EXPECT_TRUE(esito.messaggio.isEmpty());
    }
}

} // namespace
