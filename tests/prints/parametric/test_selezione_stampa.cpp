/*
 * Exercises the selection logic of the parametric print window through free functions, with no
 * window open. Two objects travel through the calls: StatoFrmZqQXSTAR holds what a run needs and
 * SelezioniStampa holds the boxes and their open or closed frames. A definition is a string of
 * two-digit codes, from which Attiva_Stampa_Scelta derives flags, frames and period, while
 * applicaOpzioniStampe loads the defaults from an options record. The functions change the objects
 * in place, so a second call builds on the first, and where both sources are applied the record
 * goes before the definition.
 */
#include "prints/parametric/windows/SelezioneStampa.h"

#include <gtest/gtest.h>

namespace {

using namespace StampeParametriche;

// Codes and widths pair up two digits at a time: "0141" with "0309" gives code 01 width 03 and
// code 41 width 09. Leaving listini out passes nullopt, which must end as five empty price lists.
DefinizioneStampa definizione(const QString& codici, const QString& larghezze = QString(),
                              std::optional<QString> listini = std::nullopt) {
    return {QStringLiteral("PROVA"), codici, larghezze, std::move(listini)};
}

// The window as it opens: Anno_Sel 2024, no period typed.
SelezioniStampa selezioniAllApertura() {
    SelezioniStampa s;
    // With no dates typed, a period found later must come from this year: 2024 gives 20240101 to
    // 20241231.
    s.Anno_Sel = QStringLiteral("2024");
    s.Tp_CF = QString();
    return s;
}

// Code 42 is the condition for any basis, and the winner then depends on precedence, not on
// position: in "42229301" code 22 stands before 93 and still loses to it.
TEST(AttivaStampaScelta, CostOfGoodsSoldTakesTheFirstBasisTheCodesOffer) {
    struct Caso {
        const char* codici;
        qint16 base;
    };
    const Caso casi[] = {
        {"004222", kCostoStandard},         // 42 and 22
        {"42229301", kCostoUltimoAcquisto}, // 42, 22 and 93: last purchase cost first
        {"3042", kCostoListino},            // 42 and 30
        {"42", kCostoNessuno},
        {"229330", kCostoNessuno}, // no code 42: no basis at all
    };
    for (const Caso& c : casi) {
        StatoFrmZqQXSTAR stato;
        SelezioniStampa s = selezioniAllApertura();
        Attiva_Stampa_Scelta(stato, s, definizione(c.codici));
        EXPECT_EQ(stato.Base_Costo_Venduto, c.base) << c.codici;
        // contains searches at every offset, not just at code boundaries. A new row must not form
        // "42" across two codes: "1423" holds 14 and 23, yet it would be expected to give 1 here.
        EXPECT_EQ(stato.Con_Costo_Venduto, QString(c.codici).contains("42") ? 1 : 0) << c.codici;
    }
}

TEST(AttivaStampaScelta, FlagsFramesAndPeriodByTheCodesOfTheDefinition) {
    struct Caso {
        const char* nome;
        const char* codici;
        qint16 mag, ord, assegnati, contratto;
        bool aperte, saldi, escludi, cliFor, periodo;
        const char* didascalia;
    };
    // The order of the codes matters for the caption. "000145" reaches 45 after 00 and 01 and gets
    // the text on unassigned articles, while "005245" and "9545" meet 52 or 95 first and keep the
    // stock text, although all three tick the exclusion.
    const Caso casi[] = {
        {"ordini e impegni", "00010203926566676869", 1, 1, 0, 0, true, false, false, false, false,
         "Escludi Articoli  Esistenza = 0"},
        {"anagrafica", "000102030708091516242617", 0, 0, 0, 0, false, false, false, false, false,
         "Escludi Articoli  Esistenza = 0"},
        {"assegnato", "000145", 0, 1, 1, 0, true, true, true, false, true,
         "Escludi Articoli non assegnati"},
        {"documento prima dell'assegnato", "005245", 0, 1, 1, 0, true, true, true, false, true,
         "Escludi Articoli  Esistenza = 0"},
        {"campo libero prima dell'assegnato", "9545", 1, 1, 1, 0, true, true, true, false, true,
         "Escludi Articoli  Esistenza = 0"},
        {"contratto", "0141", 1, 0, 0, 1, true, true, true, true, true,
         "Escludi Articoli  Esistenza = 0"},
        {"ultimo costo", "0193", 1, 0, 0, 0, true, false, false, false, false,
         "Escludi Articoli  Esistenza = 0"},
    };
    for (const Caso& c : casi) {
        StatoFrmZqQXSTAR stato;
        SelezioniStampa s = selezioniAllApertura();
        // Starting from true makes both outcomes visible: the tick must survive where the other
        // selections open and be cleared where they stay closed.
        s.Ok_Es_Pre = true;
        Attiva_Stampa_Scelta(stato, s, definizione(c.codici));
        EXPECT_EQ(stato.Con_Dati_Mag, c.mag) << c.nome;
        EXPECT_EQ(stato.Con_Dati_Ord, c.ord) << c.nome;
        EXPECT_EQ(stato.Con_Assegnati, c.assegnati) << c.nome;
        EXPECT_EQ(stato.Con_Val_Contratto, c.contratto) << c.nome;
        EXPECT_EQ(s.altreSelAperte, c.aperte) << c.nome;
        EXPECT_EQ(s.Ok_Es_Pre, c.aperte) << c.nome;
        EXPECT_EQ(s.Saldi_Da_Mov, c.saldi) << c.nome;
        EXPECT_EQ(s.movimentiAperti, c.saldi) << c.nome;
        EXPECT_EQ(s.Escludi_Art_Es_0, c.escludi) << c.nome;
        EXPECT_EQ(s.Solo_Cli_For, c.cliFor) << c.nome;
        EXPECT_EQ(s.cliForAperto, c.cliFor) << c.nome;
        EXPECT_EQ(s.didascaliaEscludi, c.didascalia) << c.nome;
        // A period is stored just for the rows whose balances come from movements. "0193" opens
        // the other selections but reads stock figures, so its dates stay empty.
        EXPECT_EQ(stato.Data_Da, c.periodo ? "20240101" : "") << c.nome;
        EXPECT_EQ(stato.Data_A, c.periodo ? "20241231" : "") << c.nome;
    }
}

TEST(AttivaStampaScelta, PeriodAlreadyTypedIsKeptAndMovementColumnsAskTheDetail) {
    StatoFrmZqQXSTAR stato;
    SelezioniStampa s = selezioniAllApertura();
    // Boxes hold dd/mm/yyyy and the state holds yyyymmdd, so 01/03/2024 must arrive as 20240301.
    // Had the year prevailed over the typed text, the result would be 20240101.
    s.TData = "01/03/2024";
    s.TDataF = "31/03/2024";
    Attiva_Stampa_Scelta(stato, s, definizione("015592", "030608"));
    EXPECT_TRUE(s.Stampa_Mov_Mag);
    EXPECT_TRUE(s.Saldi_Da_Mov);
    EXPECT_EQ(stato.Data_Da, "20240301");
    EXPECT_EQ(stato.Data_A, "20240331");
    EXPECT_EQ(stato.Campi_Stampa, "015592");
    EXPECT_EQ(stato.Lunghezze_Stampa, "030608");
}

TEST(AttivaStampaScelta, MovementColumnsAloneOpenNoPeriod) {
    StatoFrmZqQXSTAR stato;
    SelezioniStampa s = selezioniAllApertura();
    // Here code 55 has neither 92 beside it nor dates typed, unlike the test above, and the detail
    // stays unticked. The year 2024 is set all the same, so an empty Data_Da shows that the year
    // alone does not create a period.
    Attiva_Stampa_Scelta(stato, s, definizione("0155", "0306"));
    EXPECT_FALSE(s.Stampa_Mov_Mag);
    EXPECT_FALSE(s.Saldi_Da_Mov);
    EXPECT_FALSE(s.altreSelAperte);
    EXPECT_EQ(stato.Data_Da, "");
}

TEST(AttivaStampaScelta, AnotherDefinitionResetsWhatThePreviousOneAsked) {
    StatoFrmZqQXSTAR stato;
    SelezioniStampa s = selezioniAllApertura();
    // Code 41 opens the customer and supplier frame and sets the kind to "C". The price lists are
    // cut three characters at a time: "001002003004005" becomes 001 to 005.
    Attiva_Stampa_Scelta(stato, s, definizione("0141", "0309", "001002003004005"));
    ASSERT_TRUE(s.Solo_Cli_For);
    EXPECT_EQ(s.Tp_CF, "C");
    // These stand for entries made by the user while the frame is open; switching to a definition
    // without 41 must drop them together with the frame.
    s.Codice_CF = "000101";
    s.Codice_Na_Gr = {"IT", "G01"};
    s.Na_Gr_Esclusa = {true, true};
    EXPECT_EQ(stato.Listini_Stampa, (std::array<QString, 5>{"001", "002", "003", "004", "005"}));
    Attiva_Stampa_Scelta(stato, s, definizione("0001"));
    EXPECT_FALSE(s.Solo_Cli_For);
    EXPECT_FALSE(s.cliForAperto);
    EXPECT_EQ(s.Codice_CF, "");
    EXPECT_EQ(s.Codice_Na_Gr, (std::array<QString, 2>{}));
    EXPECT_EQ(s.Na_Gr_Esclusa, (std::array<bool, 2>{}));
    EXPECT_EQ(stato.Con_Val_Contratto, 0);
    EXPECT_EQ(stato.Listini_Stampa, (std::array<QString, 5>{}));
    EXPECT_EQ(s.Tp_CF, "C"); // the kind keeps its text
}

TEST(ImpostaDate, UntickingEmptiesAndClosesTheMovementSelections) {
    StatoFrmZqQXSTAR stato;
    SelezioniStampa s = selezioniAllApertura();
    // Ticking with blank date boxes also fills them from the year, which is why TData reads
    // 01/01/2024 at the end although the test does not write it.
    impostaSaldiDaMov(stato, s, true);
    impostaSoloAgente(s, true);
    ASSERT_TRUE(s.agenteAperto);
    s.Codice_Ag = "000301";
    s.Ra_Soc_Ag = "Agente";
    // From here the fields are written directly rather than through their setters, so their
    // clearing can be credited to the untick alone.
    s.Codice_CF = "000101";
    s.Serie_Doc = "A";
    s.Stato_Doc = "D2";
    s.Stampa_Mov_Mag = true;
    s.Solo_Val_Merce_Negativa = true;
    s.Solo_Cli_For = true;
    impostaSaldiDaMov(stato, s, false);
    EXPECT_FALSE(s.movimentiAperti);
    EXPECT_FALSE(s.Solo_Agente);
    EXPECT_FALSE(s.agenteAperto);
    EXPECT_FALSE(s.Stampa_Mov_Mag);
    EXPECT_FALSE(s.Solo_Val_Merce_Negativa);
    EXPECT_TRUE(s.Solo_Cli_For); // kept, its frame closed
    for (const QString& campo : {s.Codice_Ag, s.Ra_Soc_Ag, s.Codice_CF, s.Serie_Doc, s.Stato_Doc})
        EXPECT_EQ(campo, "");
    EXPECT_EQ(stato.Data_Da, "");
    EXPECT_EQ(stato.Data_A, "");
    EXPECT_EQ(s.TData, "01/01/2024"); // the boxes keep their texts
}

// The setters react to a change of value. Going from true to false empties Codice_CF, as the test
// above shows; going from false to false must leave it alone, or refreshing a box would wipe the
// user's entry.
TEST(ImpostaDate, AProgramChangeToTheSameValueRunsNothing) {
    StatoFrmZqQXSTAR stato;
    SelezioniStampa s = selezioniAllApertura();
    s.Codice_CF = "000101";
    impostaSaldiDaMov(stato, s, false);
    EXPECT_EQ(s.Codice_CF, "000101");
    impostaSoloCliFor(s, false);
    EXPECT_EQ(s.Codice_CF, "000101");
}

} // namespace

namespace {

TEST(AzzeraVariabili, ResetsTheRunAndKeepsTheHeadingAndTheDefinition) {
    StatoFrmZqQXSTAR stato;
    SelezioniStampa s = selezioniAllApertura();
    // The definition comes first because it fills part of what must survive the reset: codes 42,
    // 22 and 93 set the last purchase cost as basis.
    Attiva_Stampa_Scelta(stato, s, definizione("0042229392", "0309091009"));
    stato.PMovMag = 12;
    // One filled slot in each array is enough, since the comparison with a value-initialised array
    // fails on any leftover.
    stato.Valori[41] = Decimale::daNumero(3.5);
    stato.Totali_Parziali[98] = Decimale::intero(1);
    stato.Totali_Generali[60] = Decimale::intero(2);
    stato.Tabella_Provvigioni[1][1] = Decimale::intero(5);
    stato.Ult_Art = "ART1";
    stato.Totali_In_Corso = 1;
    stato.Esistenza_Incoerente = "1";
    stato.Intesta[kRigaRegole] = "-----";
    Azzera_Variabili(stato);
    EXPECT_EQ(stato.PMovMag, 0);
    EXPECT_EQ(stato.Valori, ValoriCodici{});
    EXPECT_EQ(stato.Totali_Parziali, ValoriCodici{});
    EXPECT_EQ(stato.Totali_Generali, ValoriCodici{});
    EXPECT_EQ(stato.Tabella_Provvigioni, TabellaProvvigioni{});
    EXPECT_EQ(stato.Ult_Art, "");
    EXPECT_EQ(stato.Totali_In_Corso, 0);
    EXPECT_EQ(stato.Esistenza_Incoerente, "0");
    EXPECT_EQ(stato.Intesta[kRigaRegole], "-----");
    EXPECT_EQ(stato.Base_Costo_Venduto, kCostoUltimoAcquisto);
    EXPECT_EQ(stato.Campi_Stampa, "0042229392");
}

} // namespace

namespace {

ParametriStampeArticoli opzioniDaCampo07(const QString& campo07) {
    VettoreParametri vettore{};
    // Fields are counted from one in the name and from zero in the vector, so campo_07 sits at
    // index 6.
    vettore[6] = campo07;
    return ParametriStampeArticoli::decodifica(vettore);
}

TEST(ApplicaOpzioniStampe, DefaultPrintOptionsAndPeriodOfTheRecord) {
    struct Caso {
        const char* campo07;
        int stampe;
        int scelta;
    };
    // The fifth character is a zero-based position in the list of prints. With three prints, 1
    // selects index 1; with two prints, 3 is out of range and falls back to 0. An empty list gives
    // -1, and an empty record selects the first print.
    const Caso casi[] = {
        {"00003000000000   0000000000000", 2, 0}, // the record's third print is missing
        {"00001000000000   0000000000000", 3, 1},  {"00009000000000   0000000000000", 10, 9},
        {"00001000000000   0000000000000", 0, -1}, {"", 4, 0},
    };
    for (const Caso& caso : casi) {
        StatoFrmZqQXSTAR stato;
        SelezioniStampa s = selezioniAllApertura();
        EXPECT_EQ(applicaOpzioniStampe(stato, s, opzioniDaCampo07(caso.campo07), caso.stampe),
                  caso.scelta)
            << caso.campo07 << " " << caso.stampe;
    }

    StatoFrmZqQXSTAR stato;
    SelezioniStampa s = selezioniAllApertura();
    // Fourteen one-character options precede a three-character group, here "VI " read back without
    // its blank. The sixth character ticks the balances, the seventh gives 0 quantity decimals and
    // the tenth 2 price decimals.
    applicaOpzioniStampe(stato, s, opzioniDaCampo07("11110101021011VI 0000000000000"), 3);
    EXPECT_TRUE(s.St_Art_Obso);
    EXPECT_TRUE(s.Escludi_Art_Es_0);
    EXPECT_TRUE(s.St_Qta_x_Pezzatura);
    EXPECT_TRUE(s.Solo_Art_Con_CatVino);
    EXPECT_TRUE(s.Saldi_Da_Mov);
    EXPECT_EQ(stato.Dec_Qta, 0);
    EXPECT_EQ(stato.Riga_Sep, 1);
    EXPECT_FALSE(s.St_a_Scelta);
    EXPECT_EQ(stato.Dec_Prezzi, 2);
    EXPECT_TRUE(s.Ok_Es_Pre);
    EXPECT_TRUE(s.Ord_x_Desc);
    EXPECT_EQ(s.Gruppo, "VI");
    EXPECT_EQ(stato.Data_Da, "20240101");
    EXPECT_EQ(stato.Data_A, "20241231");
    EXPECT_TRUE(s.movimentiAperti);
}

TEST(ApplicaOpzioniStampe, TheDefinitionAppliedAfterTheRecordDecidesThePeriod) {
    struct Caso {
        const char* nome;
        const char* campo07; // positions 2, 6 and 11: exclusion, balances, previous year
        const char* codici;
        bool saldi, escludi, precedente;
    };
    // The record's exclusion survives the master data and stock codes, while its balances tick is
    // lost to both. Code 45 raises both ticks from a record of zeros.
    const Caso casi[] = {
        {"master data over the record", "01000100001000   0000000000000", "000102", false, true,
         false},
        {"stock columns keep the record's boxes but the balances", "01000100001000   0000000000000",
         "000192", false, true, true},
        {"assigned columns tick the balances and the exclusion", "00000000000000   0000000000000",
         "000145", true, true, false},
    };
    for (const Caso& caso : casi) {
        StatoFrmZqQXSTAR stato;
        SelezioniStampa s = selezioniAllApertura();
        applicaOpzioniStampe(stato, s, opzioniDaCampo07(caso.campo07), 1);
        Attiva_Stampa_Scelta(stato, s, definizione(caso.codici));
        EXPECT_EQ(s.Saldi_Da_Mov, caso.saldi) << caso.nome;
        EXPECT_EQ(s.Escludi_Art_Es_0, caso.escludi) << caso.nome;
        EXPECT_EQ(s.Ok_Es_Pre, caso.precedente) << caso.nome;
        // In the first two rows the record's balances tick has already set a period from the year,
        // so the definition must withdraw those dates along with the tick.
        EXPECT_EQ(stato.Data_Da.isEmpty(), !caso.saldi) << caso.nome;
    }
}

} // namespace
