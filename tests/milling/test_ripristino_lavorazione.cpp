/*
 * Checks the restore of a processed olive load: the generated movements are deleted, the load is
 * freed and its list line is blanked. lavorazione() writes what a milling leaves in the database,
 * linea() builds the list line from it, and doppioClic() calls the handler; this order matters
 * because the line reads the stored milling data. istantanea() copies nine tables as text, so a
 * refused or failed restore can be shown to change nothing. The last fixture repeats the path
 * through the real window, with typed dates and mouse events.
 */
#include "FrantoioDiProva.h"

#include "milling/workbench/FrmGDDT.h"
#include "milling/workbench/RipristinoLavorazione.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

namespace {

// Seven digits for each movement, zero-filled and without separators: 0000501, 0000502, 0000503,
// 0000504, 0000505.
const QString kElenco = QStringLiteral("00005010000502000050300005040000505");

// A milling of load 500 written as the run writes it: oil unload 501 (SCI) and load 502 (T3)
// of OLIOSF with their lot rows, olive unload 503 (T2) with the load's lot, pomace load 504
// (CSM) and the processing document 505 (021) with its footer, revenue, VAT and due-date
// rows; the list on the load's head and the milling data on its row. Movement 700 belongs to
// another load and must survive every restore.
class RipristinoLavorazione : public FrantoioDiProva {
protected:
    // The list lines the handler works on. It blanks columns in place, and linea() appends, so a
    // test that builds the line again has to clear the list first.
    QList<RigaListaDoc> righe;

    void SetUp() override {
        // The updates below act on load 500, which has to be in the database once the base SetUp()
        // returns.
        FrantoioDiProva::SetUp();
        // the load as a restore leaves it, and what a restore never touches
        a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = '' WHERE prg_movimento = 500");
        // Empty strings and zero, not NULL: the snapshot tells NULL from an empty string, so a
        // fresh load must already look like a restored one for the comparison before and after to
        // hold.
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero1 = '', des_campo_libero2 = '', "
                 "des_campo_libero3 = '', qta_campo_libero17 = 0 WHERE prg_movimento = 500");
        a.esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto) VALUES ('OLIOSF', "
                 "'Lcs_OLIOSF', 'Lotto Conv.per Carico/Scarico Immediato art.OLIOSF')");
        // The counters are part of the snapshot, so a restore that changed one of them would be
        // noticed.
        a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES "
                 "('MG_MOVMAGT', 700), ('MG_LOTTI_RIG', 4)");
        testata(700, "2024-11-06", "13", QVariant(), "T3");
        riga(700, 1, "OLIOSF", 90);
        // Movement 700 uses the same article and lot as 501 and 502. A delete by lot instead of by
        // movement would take this row away too.
        lottoRiga("{00000000-0000-0000-0000-000000000700}", 700, "OLIOSF", "Lcs_OLIOSF", 90);
        a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, num_tot_colli) VALUES (700, 1)");
    }

    // The row number is fixed at 1. The callers end the guid with the movement number, which keeps
    // it unique and gives the snapshot a stable order.
    void lottoRiga(const QString& guid, int prg, const QString& articolo, const QString& lotto,
                   double qta) {
        a.esegui("INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
                 "cod_art, Cod_Lotto, qta_lotto) VALUES (?, ?, 1, ?, ?, ?)",
                 {guid, prg, articolo, lotto, qta});
    }

    // What the run writes; flags are the printed flags of row 1 of each generated movement.
    void lavorazione(const QVariant& flag = QVariant()) {
        testata(501, "2024-11-05", "12", QVariant(), "SCI", "000123", "000", "SCA");
        testata(502, "2024-11-05", "12", QVariant(), "T3");
        testata(503, "2024-11-05", "12", QVariant(), "T2", "000123", "000", "SCA");
        testata(504, "2024-11-05", "12", QVariant(), "CSM");
        testata(505, "2024-11-05", "1", QVariant(), "021");
        riga(501, 1, "OLIOSF", 150, QVariant(), QVariant(), flag);
        riga(502, 1, "OLIOSF", 150, QVariant(), QVariant(), flag);
        riga(503, 1, "OLIVE01", 1000, QVariant(), QVariant(), flag);
        riga(504, 1, "SANSA", 400, QVariant(), QVariant(), flag);
        riga(505, 1, "MOLIT", 1000, QVariant(), QVariant(), flag);
        // A second row without article or quantity, so that document 505 has more than one row to
        // delete. It does not get the flag.
        riga(505, 2, "", 0, QVariant(), QVariant(), QVariant(), QVariant(), "D");
        lottoRiga("{00000000-0000-0000-0000-000000000501}", 501, "OLIOSF", "Lcs_OLIOSF", 150);
        lottoRiga("{00000000-0000-0000-0000-000000000502}", 502, "OLIOSF", "Lcs_OLIOSF", 150);
        lottoRiga("{00000000-0000-0000-0000-000000000503}", 503, "OLIVE01", "L500", 1000);
        a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, num_tot_colli) VALUES (505, 1)");
        // The amounts agree with each other: 22% of 150 is 33, and 150 plus 33 is the 183 of the
        // due date.
        a.esegui("INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr, cod_cpartita, "
                 "Cod_Iva, val_cpartita) VALUES (505, 1, 'R01', '22', 150), "
                 "(505, 2, NULL, NULL, 33)");
        a.esegui("INSERT INTO VN_DOCUMENTO_IVA (prg_movimento, prg_riga_iva, Cod_Iva, "
                 "val_tot_imp, val_tot_iva) VALUES (505, 1, '22', 150, 33)");
        a.esegui("INSERT INTO VN_DOCUMENTO_SCAD (prg_movimento, prg_riga_scad, cod_tipo_pag, "
                 "val_scadenza) VALUES (505, 1, 'RD', 183)");
        a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = ? WHERE prg_movimento = 500",
                 {kElenco});
        // Fixed positions: 150 of oil in the first ten characters and 400 of pomace in the next
        // ten, the two figures shown on the list line. The document number 1 starts at offset 40,
        // type 021 at 50 and the date 051124 at 55.
        const QString dati = pad("150", 10) + pad("400", 10) + QString(20, u' ') + pad("1", 7) +
                             QString(3, u' ') + "021  051124" + "1000" + "111";
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero1 = ?, des_campo_libero2 = ?, "
                 "des_campo_libero3 = '', qta_campo_libero17 = 0.3 WHERE prg_movimento = 500",
                 {dati, pad("0", 10) + QString(12, u' ') + "010    0"});
    }

    // The list line of load 500 as the search shows it once processed.
    void linea(qint16 numRiga = 1) {
        CaricoOlive c;
        c.dataMovimento = QDate(2024, 11, 5);
        c.numeroDocumento = QStringLiteral("12");
        c.tipoParte = QStringLiteral("C");
        c.codiceParte = QStringLiteral("000123");
        c.tipoDocumento = QStringLiteral("T1");
        c.ragioneSociale = QStringLiteral("ROSSI MARIO");
        c.qtaMerce = 1000;
        // Read from the database at this moment, so lavorazione() has to run before linea() for
        // the line to show 150,00 and 400,00.
        c.datiFrangitura = libero(500, 1, 1);
        c.movimento = 500;
        c.riga = numRiga;
        c.articolo = QStringLiteral("OLIVE01");
        c.acidita = 0.3;
        righe << Molitura::Prepara_Riga(c, a.dialoghi);
    }

    // Calls the handler without a window, on the first line of righe. The defaults are the case in
    // which a restore is possible; the other values used by the tests must make the handler do
    // nothing.
    EsitoRipristino doppioClic(bool soloNonElaborati = false, qint16 variante = 0) {
        return Molitura::ListaDoc_DblClick(host(), righe, 0, soloNonElaborati, variante, kTitolo);
    }

    // Turns the rows of nine tables into strings that can be compared as one list. The query text
    // goes in front of the values, so a difference shows its table and equal rows of two tables
    // are not confused.
    QStringList istantanea() {
        QStringList s;
        for (const char* sql :
             {"SELECT * FROM MG_MOVMAGT ORDER BY prg_movimento",
              "SELECT * FROM MG_MOVMAGR ORDER BY prg_movimento, prg_movimento_riga",
              "SELECT * FROM MG_LOTTI_RIG ORDER BY guid_lotto", "SELECT * FROM MG_LOTTI",
              "SELECT * FROM VN_DOCUMENTO ORDER BY prg_movimento",
              "SELECT * FROM VN_DOCUMENTO_CONTR ORDER BY 1, 2",
              "SELECT * FROM VN_DOCUMENTO_IVA ORDER BY 1, 2",
              "SELECT * FROM VN_DOCUMENTO_SCAD ORDER BY 1, 2",
              "SELECT * FROM CO_PROGNUM ORDER BY 1"}) {
            const auto r = a.azienda.righe(QString::fromLatin1(sql));
            EXPECT_TRUE(r.ok()) << sql;
            for (const QSqlRecord& record : r.valore) {
                QStringList valori{QString::fromLatin1(sql)};
                // NULL gets its own mark, otherwise a field changed from NULL to an empty string
                // would pass as unchanged.
                for (int n = 0; n < record.count(); ++n)
                    valori << (record.isNull(n) ? QStringLiteral("<null>")
                                                : record.value(n).toString());
                s << valori.join(u'|');
            }
        }
        return s;
    }
    // Five after lavorazione(), zero after a successful restore; movement 700 is outside the
    // range.
    int generati() {
        return valore("SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento BETWEEN 501 AND 505")
            .toInt();
    }
};

TEST_F(RipristinoLavorazione, EntriesOfTheStoredList) {
    // The result is optional: an empty text is a valid list with no entries, while a damaged text
    // gives no value at all.
    EXPECT_EQ(Molitura::movimentiDellElenco(kElenco), (QList<qint32>{501, 502, 503, 504, 505}));
    EXPECT_EQ(Molitura::movimentiDellElenco("1234567"), QList<qint32>{1234567});
    EXPECT_EQ(Molitura::movimentiDellElenco(""), QList<qint32>{});
    // A letter inside an entry, 12 characters instead of a multiple of 7, a space and a minus
    // sign. The last two would get through a plain toInt(), so the digits have to be checked one
    // by one.
    for (const char* rotto : {"00005010000X02", "000050100005", "0000501 000502", "-000501"})
        EXPECT_FALSE(Molitura::movimentiDellElenco(rotto).has_value()) << rotto;
}

TEST_F(RipristinoLavorazione, DeletesEveryGeneratedMovementAndFreesTheLoad) {
    // Taken before the milling is written, unlike in the tests of refusal, so equality at the end
    // means that nothing of the milling is left.
    const QStringList prima = istantanea();
    lavorazione();
    linea();
    const QString testo = righe[0].testo();
    ASSERT_EQ(testo.mid(70, 7), " 150,00");
    a.dialoghi.rispondi(true);

    const EsitoRipristino esito = doppioClic();

    EXPECT_TRUE(esito.ripristinata);
    EXPECT_EQ(esito.movimentiGenerati, kElenco);
    const auto& voci = a.dialoghi.voci();
    ASSERT_EQ(voci.size(), 2);
    EXPECT_EQ(voci[0].testo, Molitura::kDomandaRipristino);
    EXPECT_EQ(voci[0].titolo, "RIPRISTINO LAVORAZIONE");
    EXPECT_TRUE(voci[0].domanda);
    EXPECT_EQ(voci[0].icona, Dialoghi::Icona::Nessuna);
    // Enter does not delete the load's movements.
    EXPECT_EQ(voci[0].predefinita, Dialoghi::Risposta::No);
    EXPECT_EQ(voci[1].testo, "La lavorazione selezionata è stata Ripristinata.");
    EXPECT_EQ(voci[1].titolo, kTitolo);
    // every table as before the milling: movement 700, its lot row and the lot stay
    EXPECT_EQ(istantanea(), prima);
    // The columns blanked are oil at 70 to 76, pomace at 78 to 85 and acidity at 114 to 118. The
    // separators between them and the rest of the line stay.
    QString atteso = testo;
    atteso.replace(70, 7, QString(7, u' '));
    atteso.replace(78, 8, QString(8, u' '));
    atteso.replace(114, 5, QString(5, u' '));
    EXPECT_EQ(righe[0].testo(), atteso);
}

TEST_F(RipristinoLavorazione, PrintedFlagsOfTheGeneratedRowsByLoadType) {
    struct Caso {
        const char* tipo;
        QVariant flag; // on row 1 of movement 502
        bool ripristinata;
    };
    // The eighth character decides for T1, in the short and in the long form. For T0A, T0B and A1
    // the ten-character text with that mark alone is accepted, but the fifteen-character form
    // (tried with T0A) or a further mark in ninth place (tried with A1) refuses the restore.
    const Caso casi[] = {
        {"T1", QVariant(), true},          {"T1", "0000000000", true},
        {"T1", "000000000000100", true}, // another register printed
        {"T1", "000000010000000", false},  {"T1", "0000000100", false},
        {"T0A", "0000000100", true}, // the run's own pre-mark
        {"T0B", "0000000100", true},       {"A1", "0000000100", true},
        {"T0A", "000000010000000", false}, {"A1", "0000000110", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + caso.flag.toString().toStdString());
        lavorazione();
        // linea() still writes T1 on the line, so the different results for the same flag must
        // come from the type stored on the head.
        a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = ? WHERE prg_movimento = 500", {caso.tipo});
        // Only one of the generated movements carries the flag under test; that is enough to
        // refuse the whole restore.
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = ? WHERE prg_movimento = 502",
                 {caso.flag});
        righe.clear();
        linea();
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        const QStringList prima = istantanea();

        const EsitoRipristino esito = doppioClic();

        EXPECT_EQ(esito.ripristinata, caso.ripristinata);
        if (caso.ripristinata) {
            EXPECT_EQ(generati(), 0);
            EXPECT_EQ(valore("SELECT des_campo_libero1 FROM MG_MOVMAGT WHERE prg_movimento = 500")
                          .toString(),
                      "");
            continue;
        }
        // The refusal is the only entry: the flags are looked at before the question, so the user
        // is not asked about something that cannot be done.
        EXPECT_EQ(testi(), QStringList{Molitura::kRipristinoRifiutato});
        EXPECT_EQ(a.dialoghi.voci()[0].titolo, kTitolo);
        EXPECT_EQ(istantanea(), prima);
        EXPECT_EQ(righe[0].testo().mid(70, 7), " 150,00");
        // the next case starts from a load not yet processed
        a.dialoghi.rispondi(true);
        // A refused case leaves movements 501 to 505 in place, and the next lavorazione() would
        // insert the same numbers again. Clearing the flag and going back to T1 gives the first
        // accepted case of the table.
        a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = NULL WHERE prg_movimento = 502");
        a.esegui("UPDATE MG_MOVMAGT SET cod_tipodoc = 'T1' WHERE prg_movimento = 500");
        ASSERT_TRUE(doppioClic().ripristinata);
    }
}

TEST_F(RipristinoLavorazione, NothingHappensOutsideARestorableLoad) {
    struct Caso {
        const char* nome;
        qint16 riga;
        bool soloNonElaborati;
        qint16 variante;
        QVariant elenco;
    };
    // Each case differs in one condition from a load that can be restored. A list made of blanks
    // counts as no list and not as a damaged one.
    const Caso casi[] = {
        {"row 2", 2, false, 0, kElenco},
        {"only unprocessed searched", 1, true, 0, kElenco},
        {"deferred invoicing", 1, false, 1, kElenco},
        {"no list", 1, false, 0, QVariant()},
        {"empty list", 1, false, 0, QStringLiteral("   ")},
    };
    // Written once for the whole loop, because no case may change it; the list on the head is set
    // again by each case.
    lavorazione();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = ? WHERE prg_movimento = 500",
                 {caso.elenco});
        righe.clear();
        linea(caso.riga);
        a.dialoghi.svuota();
        a.dialoghi.rispondi(true);
        const QStringList prima = istantanea();
        const EsitoRipristino esito = doppioClic(caso.soloNonElaborati, caso.variante);
        EXPECT_FALSE(esito.ripristinata);
        // A yes is waiting in the queue, so an empty record of dialogs shows that no question,
        // refusal or error came up.
        EXPECT_TRUE(a.dialoghi.voci().isEmpty());
        EXPECT_EQ(istantanea(), prima);
    }
}

TEST_F(RipristinoLavorazione, NoKeepsEverything) {
    lavorazione();
    linea();
    const QStringList prima = istantanea();
    a.dialoghi.rispondi(false);
    EXPECT_FALSE(doppioClic().ripristinata);
    // After a No there is no closing message, and the line keeps its figures.
    EXPECT_EQ(testi(), QStringList{Molitura::kDomandaRipristino});
    EXPECT_EQ(istantanea(), prima);
    EXPECT_EQ(righe[0].testo().mid(78, 8), "  400,00");
}

TEST_F(RipristinoLavorazione, DamagedListStopsBeforeAnyDelete) {
    lavorazione();
    // The second text has 33 characters: four good entries and then five digits. The good entries
    // must not be deleted, so the whole list has to be read before the first delete.
    for (const char* elenco : {"00005010000X02", "000050100005020000503000050400005"}) {
        SCOPED_TRACE(elenco);
        a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = ? WHERE prg_movimento = 500",
                 {QString::fromLatin1(elenco)});
        righe.clear();
        linea();
        a.dialoghi.svuota();
        const QStringList prima = istantanea();
        EXPECT_FALSE(doppioClic().ripristinata);
        // the error report only: nothing asked
        ASSERT_EQ(a.dialoghi.voci().size(), 1);
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        EXPECT_TRUE(testi()[0].contains("ListaDoc_DblClick"));
        // The report quotes the stored text, which lets the user see what is wrong on the head.
        EXPECT_TRUE(testi()[0].contains(QString::fromLatin1(elenco)));
        EXPECT_EQ(istantanea(), prima);
    }
}

TEST_F(RipristinoLavorazione, ListNamingTheLoadItselfDeletesNothing) {
    lavorazione();
    // The entries 501 and 500 are well formed, so the question is still asked. The load does not
    // count as a movement generated by itself, and the error must leave 501 in place as well.
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = ? WHERE prg_movimento = 500",
             {QStringLiteral("00005010000500")});
    linea();
    const QStringList prima = istantanea();
    a.dialoghi.rispondi(true);
    EXPECT_FALSE(doppioClic().ripristinata);
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(testi()[1].contains("Movimento 500 non trovato"));
    EXPECT_EQ(istantanea(), prima);
}

TEST_F(RipristinoLavorazione, FailureInTheMiddleRollsEverythingBack) {
    lavorazione();
    linea();
    // 503 is the third of five entries. In SQLite RAISE(ABORT) undoes just the failing statement
    // and leaves the transaction open, so bringing back the earlier deletes is up to the restore
    // itself.
    a.esegui("CREATE TRIGGER rifiuta BEFORE DELETE ON MG_MOVMAGT WHEN OLD.prg_movimento = 503 "
             "BEGIN SELECT RAISE(ABORT, 'movimento bloccato'); END");
    const QStringList prima = istantanea();
    a.dialoghi.rispondi(true);

    EXPECT_FALSE(doppioClic().ripristinata);

    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_EQ(a.dialoghi.voci()[1].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(testi()[1].contains("ListaDoc_DblClick"));
    EXPECT_TRUE(testi()[1].contains("movimento bloccato"));
    EXPECT_EQ(istantanea(), prima);
    // The line is still complete: its columns may be blanked only after the database work has
    // succeeded.
    EXPECT_EQ(righe[0].testo().mid(70, 7), " 150,00");

    // The same line is tried again without the trigger. This would fail if the first attempt had
    // left a transaction open or the data half deleted.
    a.esegui("DROP TRIGGER rifiuta");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    EXPECT_TRUE(doppioClic().ripristinata);
    EXPECT_EQ(generati(), 0);
}

TEST_F(RipristinoLavorazione, LoadRowNoLongerThereRollsBack) {
    lavorazione();
    linea();
    // Removed after linea(), which reads this row. The head keeps its list, so the question is
    // asked and the missing row comes to light during the restore.
    a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 500");
    const QStringList prima = istantanea();
    a.dialoghi.rispondi(true);
    EXPECT_FALSE(doppioClic().ripristinata);
    ASSERT_EQ(a.dialoghi.voci().size(), 2);
    EXPECT_TRUE(testi()[1].contains("Riga 1 del movimento 500 non trovata"));
    EXPECT_EQ(istantanea(), prima);
}

TEST_F(RipristinoLavorazione, RegisterPrintedElsewhereWhileAskingRefusesTheRestore) {
    lavorazione();
    linea();
    const QString worker =
        QCoreApplication::applicationDirPath() + QStringLiteral("/segna_registro_olio_worker");
    QStringList prima;
    bool stampata = false;
    // While the question is on screen another workstation prints movement 502 on the oil
    // register in final form.
    a.dialoghi.allaVoce([&] {
        // The callback runs for each dialog entry. The refusal is an entry too, and without this
        // guard it would start the worker a second time.
        if (stampata)
            return;
        stampata = true;
        QProcess altra;
        altra.start(worker, {a.database.server(), AmbienteTools::kAzienda, "1", "502"});
        ASSERT_TRUE(altra.waitForFinished(600000));
        ASSERT_EQ(altra.exitCode(), 0) << altra.readAllStandardError().toStdString();
        // Taken after the worker has ended, so the snapshot holds the new flag and the final
        // comparison covers just what the restore did.
        prima = istantanea();
    });
    a.dialoghi.rispondi(true);

    EXPECT_FALSE(doppioClic().ripristinata);

    ASSERT_TRUE(stampata);
    // The question comes first this time: the flags were clear before it, so they have to be read
    // again after the answer.
    EXPECT_EQ(testi(), (QStringList{Molitura::kDomandaRipristino, Molitura::kRipristinoRifiutato}));
    EXPECT_EQ(a.dialoghi.voci()[1].titolo, kTitolo);
    // The fifteen-character form that the flag table above refuses for T1.
    EXPECT_EQ(
        valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = 502").toString(),
        "000000010000000");
    EXPECT_EQ(istantanea(), prima);
    EXPECT_EQ(generati(), 5);
    EXPECT_EQ(righe[0].testo().mid(70, 7), " 150,00");
}

// Runs the restore through the window, with the database contents of the base fixture. The view
// belongs to the window, so vista is valid only as long as w holds it.
class RipristinoDallaFinestra : public RipristinoLavorazione {
protected:
    std::unique_ptr<FrmGDDT> w;
    QListView* vista = nullptr;

    void apri() {
        Apertura apertura;
        apertura.Tipo_Lavoro = QStringLiteral("01");
        w.reset(new FrmGDDT(contesto(apertura), lista()));
        // The unique_ptr owns the window; if closing also deleted it, it would be destroyed twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        vista = w->findChild<QListView*>("ListaDoc");
    }
    // Types like a user: the old text is deleted and the date goes in as eight digits, 01112024
    // for 01/11/2024. Moving the focus away lets the form take the field as finished.
    void scrivi(const char* nome, const QString& testo) {
        auto* campo = w->findChild<QLineEdit*>(nome);
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
        w->findChild<QWidget*>("Tp_Doc_TA05")->setFocus();
    }
    // Period of November 2024, processed loads too.
    void cerca() {
        scrivi("TData", "01112024");
        scrivi("TDataF", "30112024");
        // A click toggles the box, so calling cerca() twice on one window would turn the choice
        // back. A further search presses the button directly.
        w->findChild<QCheckBox*>("Doc_No_Elab")->click();
        QTest::mouseClick(w->findChild<QPushButton*>("Ricerca_Pesate"), Qt::LeftButton);
    }
    void doppioClicRiga(int riga) {
        // visualRect() gives viewport coordinates, which is why the events go to the viewport and
        // not to the view.
        const QRect r = vista->visualRect(vista->model()->index(riga, 0));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString testoRiga(int riga) { return vista->model()->index(riga, 0).data().toString(); }
};

TEST_F(RipristinoDallaFinestra, DoubleClickOnAProcessedLoadRestoresIt) {
    lavorazione();
    apri();
    cerca();
    // Movements 501 to 505 and 700 are dated in the period too, but the search must list the load
    // alone.
    ASSERT_EQ(w->banco().righe.size(), 1);
    ASSERT_EQ(testoRiga(0), "_05/11/2024|12     |   |C|000123|T1 |ROSSI MARIO            "
                            "|1.000,00| 150,00|  400,00|500   |1  |OLIVE01        | 0,30|_|");
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);

    doppioClicRiga(0);

    const auto& voci = a.dialoghi.voci();
    ASSERT_EQ(voci.size(), 2);
    EXPECT_EQ(voci[0].testo, Molitura::kDomandaRipristino);
    EXPECT_EQ(voci[0].titolo, "RIPRISTINO LAVORAZIONE");
    EXPECT_EQ(voci[1].testo, "La lavorazione selezionata è stata Ripristinata.");
    EXPECT_EQ(voci[1].titolo, w->windowTitle());
    // The line in the view changes at once, without a new search: oil, pomace and acidity are
    // blank, the rest is as before.
    EXPECT_EQ(testoRiga(0), "_05/11/2024|12     |   |C|000123|T1 |ROSSI MARIO            "
                            "|1.000,00|       |        |500   |1  |OLIVE01        |     |_|");
    EXPECT_EQ(generati(), 0);
    EXPECT_EQ(libero(500, 1, 1).toString(), "");

    // searched again, the load is free: its columns show zero
    QTest::mouseClick(w->findChild<QPushButton*>("Ricerca_Pesate"), Qt::LeftButton);
    ASSERT_EQ(w->banco().righe.size(), 1);
    // Seven characters of oil, the separator and eight of pomace. A line built anew from the
    // emptied data shows 0,00, where the restored line was blank.
    EXPECT_EQ(testoRiga(0).mid(70, 16), "   0,00|    0,00");
}

TEST_F(RipristinoDallaFinestra, DoubleClickWhileOnlyUnprocessedLoadsAreSearchedDoesNothing) {
    // Load 510 has not been processed, so it is the one line found when the box is left alone.
    testata(510, "2024-11-07", "14");
    riga(510, 1, "OLIVE01", 500);
    lavorazione();
    apri();
    scrivi("TData", "01112024");
    scrivi("TDataF", "30112024");
    QTest::mouseClick(w->findChild<QPushButton*>("Ricerca_Pesate"), Qt::LeftButton);
    ASSERT_EQ(w->banco().righe.size(), 1);
    // The list is stored after the search, so the load now has movements that could be deleted.
    // What stops the double click is the kind of search, and the five movements must still be
    // there.
    a.esegui("UPDATE MG_MOVMAGT SET des_campo_libero1 = ? WHERE prg_movimento = 510", {kElenco});
    a.dialoghi.svuota();
    a.dialoghi.rispondi(true);
    doppioClicRiga(0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_EQ(generati(), 5);
}

} // namespace
