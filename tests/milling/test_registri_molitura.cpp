/*
 * Runs the milling registers against a test database and compares the printed lines, the row flags
 * and the stored progress with literal values. A typical test stores rows with carico, or with
 * testata and riga, then calls stampa to choose register, period and mode, adjusts richiesta or
 * registro, queues dialog replies and calls esegui. The outcome is read through corpo for register
 * lines, file for the whole output, and flags and progressoSalvato for what was stored. Fixture
 * state survives between runs inside one test, so loops and second runs put back what the previous
 * run changed. The last tests cover opening a register, where progress and parameter records are
 * read or created.
 */
#include "AmbienteRegistriMolitura.h"

#include "registers/RegistroMossoAltrove.h"
#include "support/RigheSuPdf.h"

#include <QRegularExpression>

namespace {

using Molitura::kRegistroAcque;
using Molitura::kRegistroIgp;
using Molitura::kRegistroMolitura;
using Molitura::kRegistroSansa;
using Molitura::kRegistroTemperature;

// Milling data: oil, pomace, the four temperatures, the processing document, the milling
// date and time at 56-65 and the first vessel at 69.
QString dati(const QString& olio, const QString& sansa = QString(),
             const QString& molitura = QString(), const QString& vaso = QString(),
             const QStringList& temperature = {}, const QString& documento = QString(),
             const QString& serie = QString()) {
    // The text is positional, so field widths must add up even when fields are empty: 10 + 10 for
    // oil and pomace, 20 for the temperatures, 7 + 3 for document and series and 5 blanks make 55
    // characters. The milling field therefore starts at position 56.
    QString t = pad(olio, 10) + pad(sansa, 10);
    // Four slots are written however many temperatures are passed. A short or empty list leaves
    // blank slots, so the document that follows stays at position 41.
    for (int i = 0; i < 4; ++i)
        t += pad(i < temperature.size() ? temperature[i] : QString(), 5);
    // Ten milling characters and three blanks bring the text to 68 characters, which puts the
    // vessel at 69.
    t += pad(documento, 7) + pad(serie, 3) + pad(QString(), 5) + pad(molitura, 10) + "   ";
    // Without a vessel the text ends after the three blanks, so rows with a short libero1 are
    // exercised too.
    if (!vaso.isEmpty())
        t += pad(vaso, 12);
    return t;
}

// The milling data's second text with the oil kept by the mill at 26-30.
QString trattenuto(const QString& kg) {
    // Right-justifying in five characters puts "40" at positions 29-30 with blanks at 26-28. A
    // value longer than five characters would not be cut and would run past position 30.
    return QString(25, u' ') + kg.rightJustified(5);
}

class RegistriMolitura : public AmbienteRegistriMolitura {
protected:
    // Prepares a run for November 2024. modo 0 is the trial, 1 the final run that marks rows and
    // stores progress, 2 the verification of rows already marked. The call overwrites the period
    // and Tstampa, so a test that needs another period or a special parameter sets it after this
    // call.
    void stampa(qint16 numero, qint16 modo = 0) {
        definisci(numero);
        periodo("01/11/2024", "30/11/2024");
        richiesta.Tstampa = modo;
    }
};

// Three loads show how oil is split between the two oil columns: a third-party load, an own load,
// and a load whose last flag character is set.
TEST_F(RegistriMolitura, MillingActivityLinesAgainstTheirExamples) {
    progressivo("RMOL", 120, 3, "31/10/2024");
    carico("CTZ", "2008-12-01", nuovaRiga([&](Riga& r) {
               r.quantita = 2000;
               // "0212081430" is read as day, month, two-digit year, hour and minute: 02/12/08 at
               // 14:30. It differs from the registration date of 01/12, so the two date columns
               // can be told apart.
               r.libero1 = dati("500", "800", "0212081430", "S01");
               r.libero2 = trattenuto("40");
               r.libero3 = "S02";
           }));
    carico("CPR", "2008-12-05", nuovaRiga([&](Riga& r) {
               r.quantita = 1500;
               r.libero1 = dati("300");
           }));
    carico("CPR", "2008-12-06", nuovaRiga([&](Riga& r) {
               r.quantita = 900;
               r.libero1 = dati("100");
               // Fourteen zeros and a one set the fifteenth flag. It does not keep the row out of
               // the print; it fills column 8 of its line with asterisks.
               r.flags = QString(14, u'0') + u'1';
           }));
    stampa(kRegistroMolitura);
    // Replaces the November 2024 period that stampa has just set, because these rows are dated
    // December 2008.
    periodo("01/12/2008", "31/12/2008");
    ASSERT_TRUE(esegui().completata);

    const QStringList righe = corpo();
    ASSERT_GE(righe.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(righe[i].size(), 132);
    const QStringList terzi = colonne(righe[0]);
    EXPECT_EQ(terzi[0], "  121");
    EXPECT_EQ(terzi[1], "01/12/08");
    EXPECT_EQ(terzi[3], "02/12/08");
    EXPECT_EQ(terzi[4], "14:30");
    EXPECT_EQ(terzi[5].trimmed(), "ROSSI MARIO");
    EXPECT_EQ(terzi[6], "T");
    EXPECT_EQ(terzi[7], "  2.000,00");
    // The 500 kg of oil are split by the 40 kg in libero2: 500 - 40 = 460 goes to the customer
    // here and 40 stays with the mill in the next column.
    EXPECT_EQ(terzi[8], "  460,00");
    EXPECT_EQ(terzi[9], "   40,00");
    // The first vessel comes from libero1 and the second from libero3, joined by a slash in a
    // field of eight characters.
    EXPECT_EQ(terzi[10], "S01/S02 ");
    EXPECT_EQ(terzi[11], "    800,00");
    const QStringList proprio = colonne(righe[1]);
    EXPECT_EQ(proprio[0], "  122");
    EXPECT_EQ(proprio[6], "P");
    // An own load has no customer share, so this column is blank and the whole 300 kg appears in
    // column 9.
    EXPECT_EQ(proprio[8], "        ");
    EXPECT_EQ(proprio[9], "  300,00");
    EXPECT_EQ(colonne(righe[2])[8], "********");
}

// The time comes from the last four of the ten milling characters. A bare six-digit date leaves
// them blank but still prints the colon, while a date with slashes and an empty field print no
// colon.
TEST_F(RegistriMolitura, MillingTimeColumnFromTheDateSlice) {
    const struct {
        const char* molitura;
        const char* ora;
    } casi[] = {
        {"0511241430", "14:30"},
        {"051124", ":    "},
        {"05/11/2024", "     "},
        {"", "     "},
    };
    // The pre-increment gives the loads the dates 5 to 8 November. Distinct ascending dates keep
    // the printed lines in the order of casi, which the comparison by index relies on.
    int giorno = 4;
    for (const auto& c : casi)
        carico("CPR", QStringLiteral("2024-11-%1").arg(++giorno, 2, 10, QChar(u'0')),
               nuovaRiga([&](Riga& r) {
                   r.quantita = 100;
                   r.libero1 = dati("10", "", QString::fromLatin1(c.molitura));
               }));
    stampa(kRegistroMolitura);
    ASSERT_TRUE(esegui().completata);
    const QStringList righe = corpo();
    // Stops the test before the loop indexes lines that a failed run would not have produced.
    ASSERT_GE(righe.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(colonne(righe[i])[4], casi[i].ora) << casi[i].molitura;
}

// With Stampa_Completa the line grows from 132 to 163 characters and from 14 to 17 columns. The
// totals must follow the same layout, or their amounts would no longer stand under the amounts of
// the lines.
TEST_F(RegistriMolitura, ExtendedMillingLineAndTotalsLine) {
    carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) {
               r.quantita = 1500;
               r.libero1 = dati("300");
           }));
    stampa(kRegistroMolitura);
    richiesta.Stampa_Completa = true;
    ASSERT_TRUE(esegui().completata);
    const QStringList righe = file();
    const QString linea = corpo().first();
    EXPECT_EQ(linea.size(), 163);
    EXPECT_EQ(colonne(linea)[16].trimmed(), "Italia");
    const auto totali = std::find_if(righe.cbegin(), righe.cend(), [](const QString& r) {
        return r.contains("RIEPILOGO DEL PERIODO");
    });
    // The iterator is dereferenced below, so a missing totals line has to end the test here.
    ASSERT_NE(totali, righe.cend());
    EXPECT_EQ(colonne(*totali).size(), 17);
    EXPECT_EQ(colonne(*totali)[7], "  1.500,00");
    EXPECT_EQ(colonne(*totali)[9], "  300,00");
}

// Without the extended line the totals line has the register lines' fourteen columns, within
// the rules that close the table; the heading names the depot.
TEST_F(RegistriMolitura, OrdinaryTotalsLineStaysWithinTheTableUnderTheDepotsName) {
    carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) {
               r.quantita = 1500;
               r.libero1 = dati("300");
           }));
    stampa(kRegistroMolitura);
    ASSERT_TRUE(esegui().completata);
    const QStringList righe = file();
    // The selection line names the depot by its code and name.
    EXPECT_TRUE(righe.contains("Da Data: 01/11/2024 A data: 30/11/2024 - Dep.:002 - Frantoio - "))
        << righe.join(u'\n').toStdString();
    const auto totali = std::find_if(righe.cbegin(), righe.cend(), [](const QString& r) {
        return r.contains("RIEPILOGO DEL PERIODO");
    });
    ASSERT_NE(totali, righe.cend());
    // The line before the totals is read next, so the totals cannot be the first line of the
    // output.
    ASSERT_GT(totali - righe.cbegin(), 0);
    const QString regola = *(totali - 1);
    EXPECT_TRUE(regola.startsWith("-----")) << regola.toStdString();
    EXPECT_EQ(totali->size(), 132);
    // Comparing with the rule as well as with 132 ties the totals to the table actually printed.
    // If the widths change together, only the literal above has to follow.
    EXPECT_EQ(totali->size(), regola.size());
    EXPECT_EQ(corpo().first().size(), totali->size());
    const QStringList c = colonne(*totali);
    EXPECT_EQ(c.size(), 14);
    EXPECT_EQ(c[5].trimmed(), "RIEPILOGO DEL PERIODO");
    EXPECT_EQ(c[7], "  1.500,00");
    EXPECT_EQ(c[9], "  300,00");
}

// Covers blank and zero temperatures, decimal commas in stored text, the notes column and the use
// of a separator other than the default.
TEST_F(RegistriMolitura, TemperatureLinesAndNotes) {
    carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) {
               r.quantita = 850;
               // The four temperatures are chosen to differ in kind: a decimal value, an empty
               // slot, a zero and a whole number. The oil is text with a decimal comma, so it has
               // to be converted before it can be summed.
               r.libero1 = dati("1234,5", "", "", "V1", {"27,5", "", "0", "30"}, "45", "A");
           }));
    carico("CPR", "2024-11-06", nuovaRiga([&](Riga& r) {
               r.quantita = 12500;
               r.libero1 = dati("10", "", "", "", {"20"});
           }));
    stampa(kRegistroTemperature);
    // Columns are split on the tab in the checks below, so colonne needs the same separator as the
    // request.
    richiesta.separatore = u'\t';
    ASSERT_TRUE(esegui().completata);
    const QStringList righe = corpo();
    ASSERT_GE(righe.size(), 2);
    EXPECT_TRUE(righe[0].endsWith(u'\t'));
    const QStringList prima = colonne(righe[0], u'\t');
    EXPECT_EQ(prima[3], "     27,50");
    EXPECT_EQ(prima[4], QString(10, u' '));
    // The third temperature is stored as "0" and prints as ten blanks, exactly like the empty
    // second one, so a zero does not appear as a measured value.
    EXPECT_EQ(prima[5], QString(10, u' '));
    EXPECT_EQ(prima[7].trimmed(), "V1");
    EXPECT_EQ(prima[8], "  1.234,50");
    EXPECT_EQ(prima[9].trimmed(), "Totale Olive = Kg 850");
    EXPECT_EQ(prima[10], "45/A   ");
    EXPECT_EQ(colonne(righe[1], u'\t')[9].trimmed(), "Olive Kg 12500");
    const QString testo = file().join(u'\n');
    // The total adds the oil of both rows, 1.234,50 + 10,00 = 1.244,50, and carries the tab
    // separators too.
    EXPECT_TRUE(testo.contains("Totale Olio Kg \t  1.244,50\t"));
}

// One third-party DOP load is followed from the milling data to the line, the totals and the lines
// for the recipient. The date, the acidity and the oil split each come from a different field of
// the row.
TEST_F(RegistriMolitura, DopIgpLinesTotalsAndReceipt) {
    carico("CTZ", "2024-03-12", nuovaRiga([&](Riga& r) {
               r.articolo = "OLIVEDOP";
               r.quantita = 1250;
               // The load is registered on 12 March but milled on the 15th. Column 1 must show the
               // 15th, which proves that the milling date is preferred to the registration date.
               r.libero1 = dati("200", "", "150324", "C7");
               r.libero2 = trattenuto("50");
               r.acidita = 0.35;
           }));
    stampa(kRegistroIgp);
    periodo("01/03/2024", "31/03/2024");
    ASSERT_TRUE(esegui().completata);
    const QStringList c = colonne(corpo().first());
    EXPECT_EQ(c[1], "15/03/2024");
    EXPECT_EQ(c[3], "    1.250,00");
    EXPECT_EQ(c[4], "    200,00");
    EXPECT_EQ(c[5], " 0,35");
    // From 200 kg of oil the 50 kg kept by the mill are taken off, leaving 150; the kept part has
    // its own column after it.
    EXPECT_EQ(c[6], "    150,00");
    EXPECT_EQ(c[7], "     50,00");
    const QStringList righe = file();
    const int totali =
        static_cast<int>(righe.indexOf(QRegularExpression(".*RIEPILOGO DEL PERIODO.*")));
    ASSERT_GE(totali, 0);
    EXPECT_TRUE(righe[totali].contains("RIEPILOGO DEL PERIODO(01/03/2024-31/03/2024)"));
    // The line at totali + 1 is skipped by the checks, and the receipt block starts two lines
    // below the totals, indented by 100 characters.
    EXPECT_EQ(righe[totali + 2], QString(100, u' ') + "Data di ricevimento __________");
    EXPECT_EQ(righe[totali + 3], QString(100, u' ') + "Timbro  e  Firma del Ricevente");
}

TEST_F(RegistriMolitura, DopIgpVerificationShowsTheWeighingAndNoMillingDate) {
    const int prg = testata("CTZ", "2024-11-05", "000123", "45");
    // The document series is written straight into the header row. The description column joins it
    // to the number, giving 45/A before the customer's name.
    a.esegui("UPDATE MG_MOVMAGT SET sig_serie_doc = 'A' WHERE prg_movimento = ?", {prg});
    riga(prg, 1, nuovaRiga([&](Riga& r) {
             r.articolo = "OLIVEDOP";
             r.quantita = 1250;
         }));
    stampa(kRegistroIgp, 2);
    // The verification needs a year: without it the run stops and sends the focus to Anno_Sel, as
    // ChecksOfThePeriod shows.
    richiesta.Anno_Sel = "2024";
    ASSERT_TRUE(esegui().completata);
    const QStringList c = colonne(corpo().first());
    EXPECT_EQ(c[0], "    1");
    // The row sets no milling data, so the line falls back on the date of the document.
    EXPECT_EQ(c[1], "05/11/2024");
    EXPECT_EQ(c[2].trimmed(), "Doc.n.45/A-ROSSI MARIO");
}

TEST_F(RegistriMolitura, PomaceAndWaterRegisters) {
    progressivo("RSAN", 250, 0, QString());
    for (int i = 0; i < 9; ++i)
        carico("SAN", "2024-11-05", nuovaRiga([&](Riga& r) {
                   r.articolo = "SANSA";
                   r.quantita = 10;
               }));
    // The header carries document 99 while the milling data of row 1 carry 45. The two numbers
    // differ so that the checks show which source each column uses.
    const int prg = testata("SAN", "2024-11-06", "000123", "99");
    riga(prg, 1, nuovaRiga([&](Riga& r) {
             r.articolo = "SANSA";
             r.quantita = 1234.5;
             r.libero1 = dati("", "", "", "", {}, "45");
         }));
    riga(prg, 2, nuovaRiga([&](Riga& r) {
             r.tipo = "C";
             r.descrizione = "Nota sansa";
         }));
    stampa(kRegistroSansa);
    ASSERT_TRUE(esegui().completata);
    const QStringList righe = corpo();
    // Nine loads, one article row and its comment row make eleven lines, which the fixed indexes 9
    // and 10 below depend on.
    ASSERT_EQ(righe.size(), 11);
    EXPECT_EQ(colonne(righe[0])[0], "   251");
    const QStringList decima = colonne(righe[9]);
    EXPECT_EQ(decima[0], "   260");
    EXPECT_EQ(decima[5], "  1.234,50");
    EXPECT_EQ(decima[6], QString(10, u' '));
    EXPECT_EQ(decima[8], "45     ");
    EXPECT_EQ(righe[9].size(), 132);
    const QStringList commento = colonne(righe[10]);
    // A comment row takes no line number: its number column is six blanks, and the progressive
    // count covers the article rows.
    EXPECT_EQ(commento[0], QString(6, u' '));
    EXPECT_EQ(commento[1], "06/11/2024");
    EXPECT_EQ(commento[2].trimmed(), "99");
    EXPECT_EQ(commento[3].trimmed(), "Nota sansa");
    EXPECT_EQ(commento[7].trimmed(), "-");

    // The pomace rows stay in the table for this second run. The first line of the water register
    // must still be this one, which shows that the article decides the register.
    carico("SAN", "2024-11-07", nuovaRiga([&](Riga& r) {
               r.articolo = "ACQUA";
               r.quantita = 300;
               r.causale = "SCA";
               r.libero1 = dati("", "", "", "", {}, "46", "B");
           }));
    stampa(kRegistroAcque);
    ASSERT_TRUE(esegui().completata);
    const QStringList acqua = colonne(corpo().first());
    EXPECT_EQ(acqua[6], "    300,00");
    EXPECT_EQ(acqua[8], "46/B   ");
    EXPECT_TRUE(file().join(u'\n').contains("Kg Acque  "));
}

// A final run marks the printed rows and moves the progress on, and a repeat over the same period
// then finds nothing to print.
TEST_F(RegistriMolitura, FinalRunMarksTheRowsAndStoresTheProgress) {
    progressivo("RMOL", 10, 2, "30/11/2024");
    const int p1 = carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) {
                              r.quantita = 100;
                              r.libero1 = dati("10");
                          }));
    const int p2 = carico("CPR", "2024-11-06", nuovaRiga([&](Riga& r) {
                              r.quantita = 200;
                              // A null flags value must be handled like a string of zeros: the row
                              // is printed and ends up with a full fifteen-character string.
                              r.flags = QVariant();
                          }));
    const int p3 = carico("CTZ", "2024-11-07", nuovaRiga([&](Riga& r) {
                              r.quantita = 300;
                              r.libero1 = dati("20");
                          }));
    stampa(kRegistroMolitura, 1);
    // The final run asks for confirmation before anything is stored, so a reply has to be queued
    // before esegui.
    a.dialoghi.rispondi(true);
    ASSERT_TRUE(esegui().completata);
    EXPECT_EQ(a.dialoghi.voci().first().titolo, "Stampa Definitiva");
    // The milling register marks the ninth of the fifteen characters and leaves the others at
    // zero.
    for (const int prg : {p1, p2, p3})
        EXPECT_EQ(flags(prg).toString(), "000000001000000");
    EXPECT_EQ(progressoSalvato("RMOL"), (QVariantList{13, 3, QDate(2024, 11, 30)}));
    EXPECT_EQ(registro.progressivo.riga, 13);

    // The marked rows are not printed again.
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    esegui();
    EXPECT_TRUE(a.dialoghi.testi().contains(
        "Non Ci Sono Movimenti da trattare per il periodo selezionato"));
    EXPECT_EQ(progressoSalvato("RMOL"), (QVariantList{13, 3, QDate(2024, 11, 30)}));
}

// Another workstation marks the row at another position between the scan and the store. The
// first write of the store (the zeros of a comment row read but not printed) stands for that
// moment.
TEST_F(RegistriMolitura, AMarkSetElsewhereDuringTheRunIsKept) {
    progressivo("RMOL", 0, 0, "31/10/2024");
    const int p0 = carico("CPR", "2024-11-04", nuovaRiga([&](Riga& r) {
                              r.tipo = "C";
                              r.articolo.clear();
                              r.flags = QVariant();
                          }));
    const int p1 = carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) {
                              r.quantita = 100;
                              r.flags = QVariant();
                          }));
    // SQLite runs the trigger inside the update of p0, whose flags go from null to zeros, and it
    // sets the sixth flag of p1. p1 starts null as well, but the test on prg_movimento keeps its
    // own update from firing the trigger.
    a.esegui(QStringLiteral("CREATE TRIGGER altrove AFTER UPDATE ON MG_MOVMAGR WHEN "
                            "OLD.des_campo_libero6 IS NULL AND NEW.prg_movimento = %1 BEGIN "
                            "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000001000000000' WHERE "
                            "prg_movimento = %2; END")
                 .arg(p0)
                 .arg(p1));
    stampa(kRegistroMolitura, 1);
    a.dialoghi.rispondi(true);
    ASSERT_TRUE(esegui().completata);
    EXPECT_EQ(flags(p0).toString(), QString(15, u'0'));
    // Both marks must be present: the sixth from the trigger and the ninth from this run. Flags
    // rebuilt from the value read during the scan would lose the sixth.
    EXPECT_EQ(flags(p1).toString(), "000001001000000");
    EXPECT_EQ(progressoSalvato("RMOL"), (QVariantList{1, 1, QDate(2024, 11, 5)}));
}

// The counterpart of the previous date rule: the printed 08/11 is later than the stored 02/11, so
// the stored date moves forward.
TEST_F(RegistriMolitura, FinalRunStoresTheLastDatePrintedWhenLater) {
    progressivo("RMOL", 0, 0, "02/11/2024");
    carico("CPR", "2024-11-08", nuovaRiga([&](Riga& r) { r.quantita = 100; }));
    stampa(kRegistroMolitura, 1);
    a.dialoghi.rispondi(true);
    ASSERT_TRUE(esegui().completata);
    EXPECT_EQ(progressoSalvato("RMOL"), (QVariantList{1, 1, QDate(2024, 11, 8)}));
}

// Each way a final run can stop leaves rows and progress as they were.
TEST_F(RegistriMolitura, AFinalRunThatDoesNotCompleteStoresNothing) {
    // The cases stop the run at different points: at the confirmation, while storing the progress,
    // at the question on earlier rows, at the printer, and when the stored progress no longer
    // matches the one the run started from.
    enum class Caso { NoAllaDomanda, GuastoProgresso, NoRigheAnteriori, StampanteGuasta, Mosso };
    for (const Caso caso : {Caso::NoAllaDomanda, Caso::GuastoProgresso, Caso::NoRigheAnteriori,
                            Caso::StampanteGuasta, Caso::Mosso}) {
        SCOPED_TRACE(static_cast<int>(caso));
        a.esegui("DELETE FROM MG_MOVMAGT");
        a.esegui("DELETE FROM MG_MOVMAGR");
        a.esegui("DELETE FROM XX_PRO_REGLUTEM");
        // The trigger of GuastoProgresso belongs to the table, so deleting the rows does not
        // remove it and it would make the cases after it fail for the wrong reason.
        a.esegui("DROP TRIGGER IF EXISTS guasto");
        a.dialoghi.svuota();
        progressivo("RMOL", 5, 1, "31/10/2024");
        const int p1 = carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) { r.quantita = 100; }));
        const int p2 = carico("CPR", "2024-11-06", nuovaRiga([&](Riga& r) {
                                  r.quantita = 200;
                                  // One row starts with zeros and one with null, so the checks can
                                  // tell an untouched row from one rewritten with zeros.
                                  r.flags = QVariant();
                              }));
        stampa(kRegistroMolitura, 1);
        // The campaign start makes rows dated before 01/11/2024 count as earlier rows. It matters
        // in NoRigheAnteriori, whose extra row is dated 20/10.
        registro.parametri.Data_Inizio_Campagna = "01/11/2024";
        a.dialoghi.rispondi(caso != Caso::NoAllaDomanda);
        switch (caso) {
        case Caso::GuastoProgresso:
            // RAISE(ABORT) makes the progress update fail. The row marks belong to the same store
            // and must be undone with it, or rows would count as printed without a matching
            // progress.
            a.esegui("CREATE TRIGGER guasto BEFORE UPDATE ON XX_PRO_REGLUTEM BEGIN SELECT "
                     "RAISE(ABORT, 'guasto'); END");
            break;
        case Caso::NoRigheAnteriori:
            riga(p2, 2, nuovaRiga([&](Riga& r) {
                     r.quantita = 50;
                     r.data = "2024-10-20";
                 }));
            a.dialoghi.rispondi(false);
            break;
        case Caso::StampanteGuasta:
            richiesta.dispositivo = Dispositivo::Stampa;
            stampante->fallisciStampa({482, "Stampante non pronta"});
            break;
        // The braces are required: without them the jump to default would cross the initialization
        // of altra, which C++ does not allow. They also close this second connection before the
        // run starts.
        case Caso::Mosso: {
            Db altra = a.database.apri(AmbienteTools::kAzienda);
            // The progress is changed from 5 to 9 after stampa has prepared the register, so the
            // run holds an outdated line number and must refuse to store over the new one.
            ASSERT_TRUE(altra.esegui("UPDATE XX_PRO_REGLUTEM SET prg_riga = 9").ok());
            break;
        }
        default:
            break;
        }
        const auto esito = esegui();
        EXPECT_FALSE(esito.completata);
        EXPECT_EQ(flags(p1).toString(), QString(15, u'0'));
        EXPECT_TRUE(flags(p2).isNull());
        const QVariantList atteso{caso == Caso::Mosso ? 9 : 5, 1, QDate(2024, 10, 31)};
        EXPECT_EQ(progressoSalvato("RMOL"), atteso);
        if (caso == Caso::Mosso) {
            EXPECT_TRUE(a.dialoghi.testi().contains(kRegistroMossoAltrove));
        }
        if (caso == Caso::StampanteGuasta) {
            EXPECT_TRUE(esito.chiudiFinestra);
            // The message is compared by its beginning, so the printer details that may follow it
            // do not matter here.
            EXPECT_TRUE(a.dialoghi.testi().last().startsWith(
                "La elaborazione verrà interrotta per un errore di stampa irreversibile nella "
                "Sub Stampa_Intestazione."));
        }
        // stampa does not reset the device, so without this line the cases after StampanteGuasta
        // would go to the printer instead of the file.
        richiesta.dispositivo = Dispositivo::File;
    }
}

// Both rows are dated in October although their document is of 5 November. The question must come
// once for the two rows, and the closing message must count them as n.0002.
TEST_F(RegistriMolitura, EarlierRowsAskOnceAndAreCountedInTheClosingMessage) {
    const int prg = testata("CPR", "2024-11-05", "000123");
    riga(prg, 1, nuovaRiga([&](Riga& r) {
             r.quantita = 100;
             r.data = "2024-10-20";
         }));
    riga(prg, 2, nuovaRiga([&](Riga& r) {
             r.quantita = 200;
             r.data = "2024-10-21";
         }));
    stampa(kRegistroMolitura);
    registro.parametri.Data_Inizio_Campagna = "01/11/2024";
    a.dialoghi.rispondi(true);
    esegui();
    const QStringList testi = a.dialoghi.testi();
    // Exactly three texts: one question, one result and the end message. A question repeated for
    // the second row would make four.
    ASSERT_EQ(testi.size(), 3);
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, "Attenzione!");
    EXPECT_EQ(testi[0], "Ci sono dei movimenti di magazzino, non stampati sul bollato, con data "
                        "registrazione \r\nminore del 01/11/2024 Prosegui ?");
    EXPECT_EQ(testi[1], "Non Ci Sono Movimenti da trattare per il periodo selezionato ma ci sono "
                        "n.0002 movimenti con data registrazione \r\nminore del 01/11/2024");
    EXPECT_EQ(testi[2], "Elaborazione Terminata");
}

// Three refused requests in one test. Each must name the field that takes the focus, and the
// messages accumulate in the order of the runs.
TEST_F(RegistriMolitura, ChecksOfThePeriod) {
    stampa(kRegistroMolitura);
    periodo("  /  /    ", "30/11/2024");
    // The state holds its own start date beside the one in the text box, so both are emptied to
    // reach the check for a missing period.
    registro.Data_Inizio_Sel.clear();
    EXPECT_EQ(esegui().fuoco, "TData");
    // November 2024 to January 2025 touches two financial years, which the run refuses because
    // progress is kept by year.
    periodo("01/11/2024", "31/01/2025");
    EXPECT_EQ(esegui().fuoco, "TData");
    periodo("01/11/2024", "30/11/2024");
    richiesta.Tstampa = 2;
    EXPECT_EQ(esegui().fuoco, "Anno_Sel");
    EXPECT_EQ(testi(), (QStringList{"Il Periodo di Stampa e' obbligatorio",
                                    "Non è consentita la stampa di un periodo a cavallo di due "
                                    "esercizi",
                                    "Occorre impostare l'esercizio sul quale eseguire la stampa "
                                    "di controllo"}));
}

// Which rows the scan hands to the register.
TEST_F(RegistriMolitura, ScanSelectsTheRowsOfThePrint) {
    // One row of the table is one movement and one request. stampata says whether the movement
    // must appear, and scelte changes the request after the common setup.
    struct Caso {
        const char* nome;
        qint16 stampa;
        qint16 modo;
        QString tipo;
        Riga riga;
        QString dal;
        QString al;
        bool stampata;
        // The default lets most cases leave this member out. It is then an empty function, and
        // calling it would throw, hence the test before the call in the loop.
        std::function<void(Molitura::RichiestaRegistriMolitura&)> scelte = {};
    };
    // The mark the milling register sets in a final run. The same row must be left out of a trial
    // and be the one shown in a verification.
    const QString stampataRMOL = "000000001000000";
    const std::vector<Caso> casi = {
        {"flagged in trial", kRegistroMolitura, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.quantita = 1;
             r.flags = stampataRMOL;
         }),
         "01/11/2024", "30/11/2024", false},
        {"flagged in verification", kRegistroMolitura, 2, "CPR", nuovaRiga([&](Riga& r) {
             r.quantita = 1;
             r.flags = stampataRMOL;
         }),
         "01/11/2024", "30/11/2024", true},
        {"milled in November", kRegistroMolitura, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.quantita = 1;
             r.libero1 = dati("10", "", "1511231030");
         }),
         "01/11/2023", "30/11/2023", true},
        {"milled in November, December printed", kRegistroMolitura, 0, "CPR",
         nuovaRiga([&](Riga& r) {
             r.quantita = 1;
             r.libero1 = dati("10", "", "1511231030");
             r.data = "2023-12-02";
         }),
         "01/12/2023", "31/12/2023", false},
        {"four-digit year", kRegistroMolitura, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.quantita = 1;
             r.libero1 = dati("10", "", "13/01/2009");
             r.data = "2009-01-13";
         }),
         "01/01/2009", "31/01/2009", true},
        {"origin type 11 in DOP/IGP", kRegistroIgp, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.articolo = "OLIVEBIO";
             r.quantita = 1;
         }),
         "01/11/2024", "30/11/2024", false},
        {"origin type 12 in DOP/IGP", kRegistroIgp, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.articolo = "OLIVEDOP";
             r.quantita = 1;
         }),
         "01/11/2024", "30/11/2024", true},
        {"organic only, conventional olives", kRegistroMolitura, 0, "CPR",
         nuovaRiga([&](Riga& r) { r.quantita = 1; }), "01/11/2024", "30/11/2024", false,
         [](auto& r) {
             r.Solo_Bio = true;
         }},
        {"organic only, organic olives", kRegistroMolitura, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.articolo = "OLIVEBIO";
             r.quantita = 1;
         }),
         "01/11/2024", "30/11/2024", true,
         [](auto& r) {
             r.Solo_Bio = true;
         }},
        {"second vessel chosen", kRegistroMolitura, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.quantita = 1;
             r.libero1 = dati("10", "", "", "S01");
             r.libero3 = "S02";
         }),
         "01/11/2024", "30/11/2024", true,
         [](auto& r) {
             r.Cisterna_Sel = 2;
             r.voceCisterna = pad("S02", 15) + "|";
         }},
        {"other vessel chosen", kRegistroMolitura, 0, "CPR", nuovaRiga([&](Riga& r) {
             r.quantita = 1;
             r.libero1 = dati("10", "", "", "S01");
             r.libero3 = "S02";
         }),
         "01/11/2024", "30/11/2024", false,
         [](auto& r) {
             r.Cisterna_Sel = 3;
             r.voceCisterna = pad("S03", 15) + "|";
         }},
        {"seed load of third parties", kRegistroMolitura, 0, "T1S",
         nuovaRiga([&](Riga& r) { r.quantita = 1; }), "01/11/2024", "30/11/2024", true},
        {"not an olive load", kRegistroMolitura, 0, "B1D",
         nuovaRiga([&](Riga& r) { r.quantita = 1; }), "01/11/2024", "30/11/2024", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        a.esegui("DELETE FROM MG_MOVMAGT");
        a.esegui("DELETE FROM MG_MOVMAGR");
        a.dialoghi.svuota();
        // The request is rebuilt from its defaults for each case, so an organic or vessel choice
        // does not leak into the next one. The depot, device and year are then set again because
        // the reset cleared them.
        richiesta = {};
        richiesta.Deposito_Sel = "002 - Frantoio";
        richiesta.dispositivo = Dispositivo::File;
        richiesta.Anno_Sel = "2024";
        // The document date is the 5th of the month in which the period starts: "01/11/2023" gives
        // "2023-11-05". A case can still set another date on the row itself.
        const QString data = caso.dal.mid(6, 4) + u'-' + caso.dal.mid(3, 2) + "-05";
        carico(caso.tipo, data, caso.riga);
        stampa(caso.stampa, caso.modo);
        periodo(caso.dal, caso.al);
        registro.parametri.Data_Inizio_Campagna.clear();
        // The choices come last, after stampa and periodo have written to the request, so nothing
        // overwrites them.
        if (caso.scelte)
            caso.scelte(richiesta);
        esegui();
        const QStringList righe = corpo();
        // A run without rows may give no body or one that begins with the asterisk filler. Either
        // counts as not printed, and the queued texts are added to the failure to show why.
        EXPECT_EQ(!righe.isEmpty() && !righe.first().startsWith(u'*'), caso.stampata)
            << a.dialoghi.testi().join(" / ").toStdString();
        if (caso.stampa == kRegistroMolitura && caso.tipo == "T1S" && !righe.isEmpty()) {
            // The seed load is of type T1S and prints as a third-party line, like CTZ.
            EXPECT_EQ(colonne(righe.first())[6], "T");
        }
    }
}

// A comment is printed under the article row it follows. "prima" stands before any article row of
// the document and must be missing from the whole output, not just from the body.
TEST_F(RegistriMolitura, CommentRowsFollowAPrintedArticleRow) {
    const int prg = testata("CPR", "2024-11-05", "000123");
    riga(prg, 1, nuovaRiga([&](Riga& r) {
             r.tipo = "C";
             r.descrizione = "prima";
         }));
    riga(prg, 2, nuovaRiga([&](Riga& r) { r.quantita = 10; }));
    riga(prg, 3, nuovaRiga([&](Riga& r) {
             r.tipo = "C";
             r.descrizione = "dopo";
         }));
    stampa(kRegistroMolitura);
    ASSERT_TRUE(esegui().completata);
    const QStringList righe = corpo();
    ASSERT_GE(righe.size(), 2);
    EXPECT_EQ(colonne(righe[1])[5].trimmed(), "dopo");
    EXPECT_FALSE(file().join(u'\n').contains("prima"));
}

// Checks the page arithmetic on 60 lines: 55 on the first sheet and 5 on the second, with sheet
// numbers following on from the stored 40.
TEST_F(RegistriMolitura, PagesHeadingsSheetNumbersAndFiller) {
    progressivo("RMOL", 0, 40, QString());
    for (int i = 0; i < 60; ++i)
        carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) { r.quantita = 1; }));
    stampa(kRegistroMolitura);
    ASSERT_TRUE(esegui().completata);
    const QStringList righe = file();
    // 8 heading lines and 55 body lines on the first page.
    EXPECT_TRUE(righe[1].endsWith("Foglio n. 0041 ==="));
    // Index 8 is the first line after the heading, and 8 + 54 = 62 is the 55th. The second sheet
    // then starts at 63 and has its number on the second heading line, at 64.
    EXPECT_EQ(colonne(righe[8])[0], "    1");
    EXPECT_EQ(colonne(righe[62])[0], "   55");
    EXPECT_TRUE(righe[64].endsWith("Foglio n. 0042 ==="));
    // Page 2: 5 rows, the totals block (rule, totals, rule) and the filler.
    const int stelle = static_cast<int>(righe.indexOf(QString(132, u'*')));
    ASSERT_GT(stelle, 0);
    // 47 lines are left on the second page. The row of asterisks takes one, so 46 steps follow it.
    const int libere = 55 - 5 - 3;
    // The second page starts at 63 and has 8 heading lines, 5 rows and 3 totals lines, so the
    // asterisks are at index 79. 79 + 1 + 46 = 126 lines, which is exactly two pages of 63.
    EXPECT_EQ(righe.size(), stelle + 1 + libere - 1);
    EXPECT_EQ(righe[stelle + 1], " ***");
    EXPECT_EQ(righe[stelle + 2], "   ***");
    // Each step moves two characters to the right, so step n has 2n - 1 blanks: 1, then 3, and 91
    // for the 46th and last.
    EXPECT_EQ(righe.last(), QString(2 * (libere - 1) - 1, u' ') + "***");

    // A line 0 takes one more heading line and one body line less.
    record("017", {"Reg. Attività Molitura"});
    stampa(kRegistroMolitura);
    ASSERT_TRUE(esegui().completata);
    const QStringList conRiga0 = file();
    EXPECT_EQ(conRiga0[0], "Reg. Attività Molitura");
    // The page still has 63 lines. Index 62 is its last line as before, but with nine heading
    // lines it holds row 54 instead of 55.
    EXPECT_EQ(colonne(conRiga0[62])[0], "   54");
}

// Two pages are needed so that a page break does occur. The first page must begin with the heading
// rule itself, since a break sent before it would leave an empty sheet.
TEST_F(RegistriMolitura, TheFirstHeadingEjectsNoPageAndTheExtendedRunIsLandscape) {
    for (int i = 0; i < 60; ++i)
        carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) { r.quantita = 1; }));
    stampa(kRegistroMolitura);
    richiesta.dispositivo = Dispositivo::Stampa;
    richiesta.Stampa_Completa = true;
    ASSERT_TRUE(esegui().completata);
    const auto pagine = stampante->pagine(1);
    ASSERT_GE(pagine.size(), 2);
    EXPECT_EQ(pagine[0].first().testo, QString(163, u'='));
    EXPECT_EQ(pagine[0].first().orientamento, Stampante::kOrizzontale);
}

// Prints six registers in ordinary and extended form and measures the lines on a PDF sheet. The
// runs are trials, so no row is marked and the same four movements serve all twelve.
TEST_F(RegistriMolitura, EveryRegisterFitsTheA4PdfSheetAtTheCompressedSize) {
    // A row for each register of November.
    carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) {
               r.quantita = 850;
               r.libero1 = dati("1234,5", "", "", "V1", {"27,5", "", "0", "30"}, "45", "A");
           }));
    carico("SAN", "2024-11-06", nuovaRiga([&](Riga& r) {
               r.articolo = "SANSA";
               r.quantita = 10;
           }));
    carico("SAN", "2024-11-07", nuovaRiga([&](Riga& r) {
               r.articolo = "ACQUA";
               r.quantita = 300;
               r.causale = "SCA";
               r.libero1 = dati("", "", "", "", {}, "46", "B");
           }));
    carico("CTZ", "2024-11-12", nuovaRiga([&](Riga& r) {
               r.articolo = "OLIVEDOP";
               r.quantita = 1250;
               r.libero1 = dati("200", "", "151124", "C7");
               r.libero2 = trattenuto("50");
               r.acidita = 0.35;
           }));
    for (const qint16 numero :
         {Molitura::kRegistroMolitura, Molitura::kRegistroTemperature, Molitura::kRegistroSansa,
          Molitura::kRegistroAcque, Molitura::kRegistroIgp, Molitura::kRiepilogoSoci}) {
        for (const bool completa : {false, true}) {
            SCOPED_TRACE(testing::Message() << numero << (completa ? " completa" : ""));
            // The printer double keeps the lines of earlier runs, so their number is noted before
            // the run and only the lines added after it are measured.
            const qsizetype prima = stampante->righe().size();
            stampa(numero);
            richiesta.dispositivo = Dispositivo::Stampa;
            richiesta.Stampa_Completa = completa;
            ASSERT_TRUE(esegui().completata) << a.dialoghi.testi().join(" / ").toStdString();
            const MisuraSuPdf misura = misuraSuPdf(stampante->righe().mid(prima));
            // Without a fixed-pitch font on the machine the widths mean nothing, so the test is
            // skipped instead of failing.
            if (misura.font.isEmpty())
                GTEST_SKIP() << kSenzaFontPassoFisso;
            // Guards the next check: an empty or very short output would have no cut lines and
            // would pass without proving anything.
            EXPECT_GE(misura.colonne, 100);
            EXPECT_TRUE(misura.tagliate.isEmpty()) << misura.tagliate.join("\n").toStdString();
        }
    }
}

// Follows the proposed first day through its sources: the start of the year, the campaign date
// from the parameters, and the day after the last print.
TEST_F(RegistriMolitura, OpeningCreatesTheProgressAndProposesTheFirstDay) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    const QDate oggi(2024, 6, 15);
    auto aperta = Molitura::apriRegistriMolitura(suite, parametri.Densita_Olio, kRegistroSansa,
                                                 "002", oggi, {}, {});
    EXPECT_EQ(aperta.stato.Codice_Registro, "RSAN");
    EXPECT_EQ(aperta.stato.PosInd, 11);
    EXPECT_EQ(aperta.stato.Anno_Esercizio, 2024);
    registro.Deposito_Corrente = "002";
    EXPECT_EQ(progressoSalvato("RSAN"), (QVariantList{0, 0, QDate()}));
    EXPECT_EQ(aperta.TData, "01/01/2024");
    EXPECT_EQ(aperta.TDataF, "15/06/2024");

    // With a date in campo_13 the proposal moves from 01/01/2024 to that date, and the state keeps
    // it in year-month-day form as 20231001.
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_13 = '01/10/2023' WHERE cod_rec = '012'");
    aperta = Molitura::apriRegistriMolitura(suite, parametri.Densita_Olio, kRegistroSansa, "002",
                                            oggi, {}, {});
    EXPECT_EQ(aperta.TData, "01/10/2023");
    EXPECT_EQ(aperta.stato.Data_Inizio_Sel, "20231001");

    // The record and the state are both moved to 2023 so that they agree on the year. With
    // 31/12/2023 as the last printed date, the proposed start is the next day, 01/01/2024.
    a.esegui("UPDATE XX_PRO_REGLUTEM SET dat_ult_st = '2023-12-31', num_esercizio = 2023");
    aperta.stato.Anno_Esercizio = 2023;
    const auto letto =
        Molitura::Leggi_Progr_Registro(aperta.stato, suite, false, "  /  /    ", oggi);
    EXPECT_EQ(letto.TData, "01/01/2024");
    const auto verifica = Molitura::Leggi_Progr_Registro(aperta.stato, suite, true, "", oggi);
    // In verification the last print does not limit the period, so no start is proposed, but the
    // progress is still read into the state.
    EXPECT_FALSE(verifica.TData.has_value());
    EXPECT_EQ(aperta.stato.progressivo.data, "31/12/2023");

    const auto riepilogo = Molitura::apriRegistriMolitura(
        suite, parametri.Densita_Olio, Molitura::kRiepilogoSoci, "002", oggi, {}, {});
    // The members' summary has no register code and no progress of its own: opening it leaves the
    // single record created earlier.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PRO_REGLUTEM"), 1);
    EXPECT_EQ(riepilogo.stato.Codice_Registro, "");
}

// With no parameter records at all, opening creates the four it needs and shows both windows. The
// new records are empty, and their creation is not reported as an error.
TEST_F(RegistriMolitura, MissingParameterRecordsAreCreatedAndTheirWindowsShown) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM");
    ContestoSuite suite{a.azienda, a.dialoghi};
    QStringList mostrate;
    const auto aperta = Molitura::apriRegistriMolitura(
        suite, parametri.Densita_Olio, kRegistroSansa, "002", QDate(2024, 6, 15),
        [&] { mostrate << "PAR_RMOL"; }, [&] { mostrate << "Par_Riep"; });
    EXPECT_EQ(mostrate, (QStringList{"PAR_RMOL", "Par_Riep"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec IN ('009', '012', "
                    "'013', '015')"),
              4);
    EXPECT_TRUE(aperta.stato.parametri.Gruppi_Olio[0].isEmpty());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

// What the opening shows, in order with the parameter windows: each failure before the next
// record is read and before its window opens.
TEST_F(RegistriMolitura, OpeningShowsEachFailureBeforeTheNextParameterWindow) {
    const QString nonDisponibile = "Il record dei parametri <012> non è disponibile: la stampa "
                                   "procede senza i suoi valori.";
    struct Caso {
        const char* nome;
        QString guasto;        // statement run before the opening
        bool campagnaSvanisce; // PAR_RMOL leaves record "012" missing
        QStringList attesi;    // windows and the start of each message, in order
    };
    const std::vector<Caso> casi{
        {"progress not created",
         "CREATE TRIGGER guasto BEFORE INSERT ON XX_PRO_REGLUTEM BEGIN SELECT "
         "RAISE(ABORT, 'progresso rifiutato'); END",
         false,
         {"Si è verificato il seguente errore nella Sub Scrive_su_XX_PRO_REGLUTEM", "PAR_RMOL",
          "Par_Riep"}},
        {"campaign not created",
         "CREATE TRIGGER guasto BEFORE INSERT ON XX_PAR_REGLUTEM WHEN NEW.cod_rec = '012' "
         "BEGIN SELECT RAISE(ABORT, 'record rifiutato'); END",
         false,
         {"Si è verificato il seguente errore nella Sub Crea_Rec_Vuoto_Su_XX_Par_RegLutem",
          "Par_Riep"}},
        {"campaign still missing after its window",
         QString(),
         true,
         {"PAR_RMOL", nonDisponibile, "Par_Riep"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A trigger left by the previous case would reject this case's records, so it goes before
        // the tables are prepared.
        a.esegui("DROP TRIGGER IF EXISTS guasto");
        // Removing records 012 and 015 makes both parameter windows due, and emptying the progress
        // table forces the insert that the first case blocks.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec IN ('012', '015')");
        a.esegui("DELETE FROM XX_PRO_REGLUTEM");
        if (!caso.guasto.isEmpty())
            a.esegui(caso.guasto);
        a.dialoghi.svuota();
        QStringList visti;
        // Builds one ordered log from two sources: the messages shown so far are moved to visti
        // before the window's name is added. Clearing them stops the next call from listing them
        // again.
        const auto finestra = [&](const QString& nome) {
            visti << a.dialoghi.testi();
            a.dialoghi.svuota();
            visti << nome;
            // Deleting the record while its window is open reproduces a window that closes without
            // leaving one behind.
            if (nome == "PAR_RMOL" && caso.campagnaSvanisce)
                a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '012'");
        };
        ContestoSuite suite{a.azienda, a.dialoghi};
        const auto aperta = Molitura::apriRegistriMolitura(
            suite, parametri.Densita_Olio, kRegistroSansa, "002", QDate(2024, 6, 15),
            [&] { finestra("PAR_RMOL"); }, [&] { finestra("Par_Riep"); });
        // Collects the messages shown after the last window, which no callback would pick up.
        visti << a.dialoghi.testi();
        // The sizes must agree before the loop indexes attesi with positions taken from visti.
        ASSERT_EQ(visti.size(), caso.attesi.size()) << visti.join(" / ").toStdString();
        for (qsizetype i = 0; i < visti.size(); ++i)
            EXPECT_TRUE(visti[i].startsWith(caso.attesi[i])) << visti[i].toStdString();
        EXPECT_TRUE(aperta.stato.parametri.Descrizione_Campagna.isEmpty());
        // Without a campaign date the opening falls back on the first day of the year, so none of
        // these failures keeps the register from opening.
        EXPECT_EQ(aperta.TData, "01/01/2024");
    }
}

// Checks that values from the parameter records land at the right index. A shift by one place
// would send movements to the wrong register without any error.
TEST_F(RegistriMolitura, ParameterValuesOfTheRecords) {
    definisci(kRegistroMolitura);
    const Molitura::ParametriRegistri& p = registro.parametri;
    EXPECT_EQ(p.Gruppi_Olio[0], "OLI");
    EXPECT_EQ(p.Gruppi_Olio[3], "OLV");
    // The text keeps its leading and trailing blanks, so it must not be trimmed on reading.
    EXPECT_EQ(p.Tipi_Doc_Lavorazione, "    T1S ");
    EXPECT_EQ(p.Articoli_Sansa[1], "SANSA");
    EXPECT_EQ(p.Articoli_Acque[1], "ACQUA");
    EXPECT_EQ(p.Gruppo_Soci, "SOC");
    // Index 1 holds the type that the other tests print as an own load (P), and index 5 the one
    // they print as third-party (T).
    EXPECT_EQ(p.Tipi_Doc_Carico_Olive[1], "CPR");
    EXPECT_EQ(p.Tipi_Doc_Carico_Olive[5], "CTZ");
    EXPECT_EQ(p.Descrizione_Campagna, "2024/2025");
    EXPECT_EQ(p.Parametri_Riepilogo[1], "T7");
    EXPECT_EQ(p.Parametri_Riepilogo[13], "2,5");
}

} // namespace

namespace {

// A trial may turn null flags into fifteen zeros, but it sets no mark and advances no line number.
// The same rows can therefore be printed again, in trial or for good.
TEST_F(RegistriMolitura, ATrialRunStoresZerosInANullFlagsStringAndMarksNothing) {
    const int prg = carico("CPR", "2024-11-05", nuovaRiga([&](Riga& r) {
                               r.quantita = 100;
                               r.flags = QVariant();
                           }));
    stampa(kRegistroMolitura);
    ASSERT_TRUE(esegui().completata);
    EXPECT_EQ(flags(prg).toString(), QString(15, u'0'));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PRO_REGLUTEM WHERE prg_riga <> 0"), 0);
}

} // namespace
