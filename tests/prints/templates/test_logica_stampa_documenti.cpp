/*
 * Checks the rules behind the document print window as plain functions, without opening a window
 * or a database here. Fixed-width keys, stored records and list lines go in, and small structs or
 * strings come back to be compared with the expected values. Tests that run through a table add
 * the input to the failure message, so the failing case can be found. Attiva_Stampa_Scelta and
 * Azzera_Dati_Documento work by changing a StatoFrmZqQXSTDO; each of their tests builds its own
 * state, so nothing is carried from one test to another.
 */
#include "prints/templates/engine/LogicaFrmZqQXSTDO.h"

#include <gtest/gtest.h>

namespace {

// The key as the cellar posting builds it.
QString chiaveDocumento(const QString& tipo, const QString& movimento, const QString& numero,
                        const QString& serie) {
    // Pads without cutting: the type fills characters 0-9, the movement 10-19 aligned to the
    // right, the number 20-29 and the series 30-32. The digits of 1234 therefore stand at 16-19. A
    // value wider than its column would push the later ones along, so the cases stay within the
    // widths.
    return tipo.leftJustified(10, u' ') + movimento.rightJustified(10, u' ') +
           numero.leftJustified(10, u' ') + serie.leftJustified(3, u' ');
}

// Sets campo07 alone and leaves the other fields at their defaults, so the results depend on this
// string and the other arguments.
ParametriStampaDocumenti record008(const QString& campo07) {
    ParametriStampaDocumenti p;
    p.campo07 = campo07;
    return p;
}

TEST(ChiaveDocumentoStampa, ReadsTypeMovementNumberAndSeries) {
    struct Caso {
        QString chiave;
        QString tipo;
        qint32 movimento;
        QString numero;
        QString serie;
    };
    const Caso casi[] = {
        {chiaveDocumento("DDT", "1234", "45", "A"), "DDT", 1234, "45", "A"},
        {chiaveDocumento("IMBO", "42", "15", "B"), "IMBO", 42, "15", "B"},
        {chiaveDocumento("DDT", "", "45", ""), "DDT", 0, "45", ""},
        // The series runs to the end of the key.
        {chiaveDocumento("DDV", "7", "", "") + "XY", "DDV", 7, "", "XY"},
    };
    // A blank movement column reads as 0. In the last case the key has 33 characters with a blank
    // series, and XY follows at 33-34; reading just the three characters of the series would give
    // an empty text instead of XY.
    for (const Caso& c : casi) {
        const StampeDocumenti::ChiaveDocumento d = StampeDocumenti::leggiChiaveDocumento(c.chiave);
        EXPECT_EQ(d.tipo, c.tipo) << c.chiave.toStdString();
        EXPECT_EQ(d.movimento, c.movimento) << c.chiave.toStdString();
        EXPECT_EQ(d.numero, c.numero) << c.chiave.toStdString();
        EXPECT_EQ(d.serie, c.serie) << c.chiave.toStdString();
    }
}

TEST(ListaStampeDocumenti, SelectsTheLastNameBeginningWithTheFilter) {
    struct Caso {
        QStringList nomi;
        QString filtro;
        QString lavoro;
        QStringList voci;
        int scelta;
    };
    const Caso casi[] = {
        // DDT VINO is the later match of DDT.
        {{"DDT", "DDT VINO", "FATTURA"}, "DDT", "3", {"DDT", "DDT VINO", "FATTURA", ""}, 1},
        {{"DDT", "FATTURA"}, "", "3", {"DDT", "FATTURA", ""}, 0},
        {{"DDT", "FATTURA"}, "NOTA", "1", {"DDT", "FATTURA"}, 0},
        {{"ETICHETTA"}, "ETICHETTA", "2", {"ETICHETTA"}, 0},
        // No prints: no empty entry either.
        {{}, "", "3", {}, -1},
    };
    // An empty filter selects the first print, not the last, although every name begins with an
    // empty text. A filter without a match, such as NOTA, also falls back to index 0, and -1 is
    // left for a list without prints. The blank entry at the end comes with job 3 and not with 1
    // or 2.
    for (const Caso& c : casi) {
        const StampeDocumenti::ListaStampe l =
            StampeDocumenti::listaStampe(c.nomi, c.filtro, c.lavoro);
        EXPECT_EQ(l.voci, c.voci) << c.filtro.toStdString();
        EXPECT_EQ(l.scelta, c.scelta) << c.filtro.toStdString();
        // Counts the prints without the blank entry: three names with job 3 give four entries in
        // voci, but stampe is 3.
        EXPECT_EQ(l.stampe, c.nomi.size());
    }
}

TEST(StampaPredefinitaDocumenti, PositionOfTheFamilyUnlessAPrintIsPreselected) {
    struct Caso {
        QString campo07;
        QString lavoro;
        int stampe;
        QString filtro;
        int scelta;
    };
    // Six leading characters plus the 24 zeros left by mid(6) keep each string at 30 characters.
    const QString zeri = QString(30, u'0');
    const Caso casi[] = {
        {"000230" + zeri.mid(6), "1", 3, "", 1},     // position 4: the second of family 1
        {"000230" + zeri.mid(6), "2", 3, "", 2},     // position 5
        {"000230" + zeri.mid(6), "3", 3, "", -1},    // 0: none
        {"000003" + zeri.mid(6), "3", 2, "", -1},    // beyond the two prints: ignored
        {"000002" + zeri.mid(6), "3", 2, "DDT", -1}, // a linked print wins
        {"000X00" + zeri.mid(6), "1", 3, "", -1},    // no digit
    };
    // Jobs 1, 2 and 3 read positions 4, 5 and 6, counted from 1. The digit counts prints from 1
    // while scelta counts from 0, so 2 becomes 1 and 0 becomes -1. With a filter the answer is -1
    // even though the digit 2 would fit the two prints.
    for (const Caso& c : casi) {
        const StampeDocumenti::StampaPredefinita p =
            StampeDocumenti::stampaPredefinita(record008(c.campo07), c.lavoro, c.stampe, c.filtro);
        EXPECT_EQ(p.scelta, c.scelta) << c.campo07.toStdString() << " " << c.lavoro.toStdString();
    }
}

// A box has three outcomes: 1 ticks it, 0 clears it, and anything else, like the X here, gives no
// value. The optional keeps "clear" apart from "leave alone".
TEST(StampaPredefinitaDocumenti, CheckBoxesFromTheFirstThreePositions) {
    const StampeDocumenti::StampaPredefinita p =
        StampeDocumenti::stampaPredefinita(record008("10X" + QString(27, u'0')), "1", 1, "");
    EXPECT_EQ(p.St_a_Scelta, std::optional<bool>(true));
    EXPECT_EQ(p.Salva_File, std::optional<bool>(false));
    // Another character leaves its box as it is.
    EXPECT_EQ(p.Input_Var_Lib, std::nullopt);
}

TEST(AttivaStampaDocumenti, TemplateKindFromTheLastThreeCharacters) {
    struct Caso {
        std::optional<QString> file;
        qint16 rtfPrima;
        bool impostato;
        qint16 rtf;
    };
    const Caso casi[] = {
        {"LETTERA.rtf", 0, true, 1}, {"LETTERA.RTF", 0, true, 1}, {"ETICHETTA.TXT", 1, true, 0},
        {"ddt.txt", 1, true, 0},     {QString(), 0, false, 0}, // no template: kind unchanged
        {std::nullopt, 1, false, 1},
    };
    // Where a template is named, rtfPrima starts at the opposite of the expected kind, so a call
    // that left it alone would show. Without a template the call returns false, and both starting
    // values, 0 and 1, must come through unchanged.
    for (const Caso& c : casi) {
        StampeDocumenti::StatoFrmZqQXSTDO stato;
        stato.Tipo_Lavoro = StampeDocumenti::kFamigliaArticoli;
        stato.Stampa_Rtf = c.rtfPrima;
        EXPECT_EQ(StampeDocumenti::Attiva_Stampa_Scelta(stato, {"P", "51", "", c.file}),
                  c.impostato);
        EXPECT_EQ(stato.Stampa_Rtf, c.rtf) << c.file.value_or("(null)").toStdString();
    }
}

TEST(AttivaStampaDocumenti, RowMarkCodeOnlyForStockMovements) {
    struct Caso {
        QString lavoro;
        QString campi;
        QString campo999;
    };
    const Caso casi[] = {
        {"3", "51", "51"},
        {"3", "0", ""},
        {"3", "", ""},
        {"1", "51", "prima"},
    };
    // The starting value "prima" tells a cleared code from an untouched one. For job 3 the codes 0
    // and empty both clear Campo_999, while job 1 leaves it alone even with 51.
    for (const Caso& c : casi) {
        StampeDocumenti::StatoFrmZqQXSTDO stato;
        stato.Tipo_Lavoro = c.lavoro;
        stato.Campo_999 = QStringLiteral("prima");
        StampeDocumenti::Attiva_Stampa_Scelta(stato, {"P", c.campi, "", QStringLiteral("ddt.txt")});
        EXPECT_EQ(stato.Campo_999, c.campo999) << c.lavoro.toStdString() << c.campi.toStdString();
    }
}

TEST(AzzeraDatiDocumento, ClearsTheDocumentAndTheExchange) {
    // Each field that must be reset starts with a different value, so one that the call skipped
    // would be seen.
    StampeDocumenti::StatoFrmZqQXSTDO stato;
    stato.Prg_Movimento_Doc = 12;
    stato.PrRiga = 3;
    stato.Numero_Righe_Pagina = 4;
    stato.Indice_Riga_Blocco = 999;
    stato.Righe_Selezionate = {1, 2};
    stato.Righe_Pagina = {"a"};
    stato.Copie_Scambio = 2;
    stato.Non_Richiedere_Scambio = 1;
    stato.Filtro_Lista = QStringLiteral("DDT");
    stato.Testo_Scambio = QStringLiteral("x");
    stato.Valori_Variabili[0] = QStringLiteral("kept");
    stato.CodDepSel = QStringLiteral("001");
    StampeDocumenti::Azzera_Dati_Documento(stato);
    EXPECT_EQ(stato.Prg_Movimento_Doc, 0);
    EXPECT_EQ(stato.PrRiga, 0);
    EXPECT_EQ(stato.Numero_Righe_Pagina, 0);
    EXPECT_EQ(stato.Indice_Riga_Blocco, 0);
    EXPECT_TRUE(stato.Righe_Selezionate.isEmpty());
    EXPECT_TRUE(stato.Righe_Pagina.isEmpty());
    EXPECT_EQ(stato.Copie_Scambio, 0);
    EXPECT_EQ(stato.Non_Richiedere_Scambio, 0);
    EXPECT_EQ(stato.Filtro_Lista, "");
    // The exchange text goes back to the character 0, not to an empty text as the filter does.
    EXPECT_EQ(stato.Testo_Scambio, "0");
    // The answers of the free variables and the depot stay.
    EXPECT_EQ(stato.Valori_Variabili[0], "kept");
    EXPECT_EQ(stato.CodDepSel, "001");
}

TEST(AssociazioneStampa, KeepsAKnownOperationCodeAndCutsThePrintTo40) {
    const QString lunga = QString(45, u'L');
    struct Caso {
        QString campo;
        QString stampa;
        QString valore;
    };
    const Caso casi[] = {
        {"TAGLDDT VECCHIO", "DDT NUOVO", "TAGLDDT NUOVO"},
        {"TAGLDDT VECCHIO", "", "TAGL"},
        {"DDT VECCHIO", "DDT NUOVO", "DDT NUOVO"},
        {"DDT VECCHIO", "", ""},
        {"", "  ETICHETTA ", "ETICHETTA"},
        {"", lunga, QString(40, u'L')},
        {"YYYY", lunga, "YYYY" + QString(40, u'L')},
    };
    // The first four characters of the stored value stay when they are a known operation code, as
    // TAGL and YYYY are; DDT VECCHIO is replaced whole. The print is trimmed and cut without
    // counting the prefix, so YYYY plus 45 letters gives 44 characters. An empty print removes the
    // association but keeps the code.
    for (const Caso& c : casi)
        EXPECT_EQ(StampeDocumenti::valoreAssociazione(c.campo, c.stampa), c.valore)
            << c.campo.toStdString();
}

// The arguments are the list entry, the current print and the chosen one. An empty current print
// asks about a new link, an empty choice about a removal, and two different prints about a change.
// The trailing blank of the entry is dropped before it goes between the angle brackets.
TEST(AssociazioneStampa, QuestionsByCurrentAndChosenPrint) {
    const QString voce = QStringLiteral("DDT | Documento di trasporto ");
    EXPECT_EQ(StampeDocumenti::domandaAssociazione(voce, "", "DDT CLIENTE"),
              "Confermi l'associazione del report di stampa <DDT CLIENTE> al Tipo documento "
              "<DDT | Documento di trasporto> ?");
    EXPECT_EQ(StampeDocumenti::domandaAssociazione(voce, "VECCHIA", "DDT CLIENTE"),
              "Confermi la variazione del report di stampa associato al Tipo documento <DDT | "
              "Documento di trasporto> da <VECCHIA> a <DDT CLIENTE> ?");
    EXPECT_EQ(StampeDocumenti::domandaAssociazione(voce, "VECCHIA", ""),
              "Confermi la rimozione della associazione del Report <VECCHIA> al Tipo documento "
              "<DDT | Documento di trasporto> ?");
    // The same print: written again without a question; nothing to remove: nothing written.
    EXPECT_EQ(StampeDocumenti::domandaAssociazione(voce, "DDT CLIENTE", "DDT CLIENTE "),
              std::nullopt);
    // Having no question does not mean having nothing to write, so this second answer is needed:
    // equal prints are written again, a blank choice over an empty one is not.
    EXPECT_TRUE(StampeDocumenti::associazioneDaScrivere("DDT CLIENTE", "DDT CLIENTE"));
    EXPECT_FALSE(StampeDocumenti::associazioneDaScrivere("", "  "));
    EXPECT_EQ(StampeDocumenti::codiceTipoDocumento(voce), "DDT");
}

// Counted from 0, the first three values stand at 0-1, 2-4 and 5-8, the type starts at 9 and the
// dates fill 20-27 and 28-35. Without the blanks for a missing from-date, the to-date would slide
// into its place.
TEST(FiltroDocumenti, ThirtySixCharactersOfFixedPositions) {
    EXPECT_EQ(StampeDocumenti::filtroDocumenti("01", "000", "2024", "DDT", "20240101", "20241231"),
              "010002024DDT        2024010120241231");
    // An empty from-date leaves blanks; the to-date stays at 29-36.
    const QString senzaInizio =
        StampeDocumenti::filtroDocumenti("01", "000", "2024", "DDT", "", "20241231");
    EXPECT_EQ(senzaInizio.size(), 36);
    EXPECT_EQ(senzaInizio.mid(20, 8), QString(8, u' '));
    EXPECT_EQ(senzaInizio.mid(28), "20241231");
    // Cut to their widths.
    EXPECT_EQ(
        StampeDocumenti::filtroDocumenti("012", "0001", "20245", "DOCUMENTO", "", "").left(14),
        "010002024DOCUM");
}

TEST(DocumentoDallaLista, NumberSeriesAndMovement) {
    const auto d =
        StampeDocumenti::documentoDallaLinea("45        | A  |del 20/04/2024|1234|Cliente");
    // Ends the test when no document was read, since the next lines dereference the optional.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->numero, "45");
    EXPECT_EQ(d->serie, "A");
    EXPECT_EQ(d->movimento, 1234);
    EXPECT_EQ(StampeDocumenti::documentoDallaLinea(""), std::nullopt);
}

// Only a text made of digits changes: 12 gains four zeros, and 1234567 loses its first digit
// because the last six are kept.
TEST(CompletaCodice, DigitsTakeLeadingZerosToSix) {
    const std::pair<QString, QString> casi[] = {
        {"12", "000012"}, {"A12", "A12"}, {"1234567", "234567"}, {"000012", "000012"}, {"", ""},
    };
    for (const auto& [codice, atteso] : casi)
        EXPECT_EQ(StampeDocumenti::completaCodice(codice), atteso) << codice.toStdString();
}

} // namespace
