/*
 * Provides the database and the helpers shared by tests on water haulage delivery notes. SetUp
 * connects the state, creates the suite's tables, then fills the master data, the document heads
 * with their footers, the rows and finally parameter record 014. Tests change that starting point
 * through the same insert helpers, build the contexts for the code they call, and read the outcome
 * back from the tables. The seeded values differ where a mix-up would otherwise go unnoticed, as
 * with list price and row price.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "exchange/water_haulage_ddt/DdtTrasportoAcqua.h"
#include "hostdb/ContestoHost.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

// A company with the water DDT type "ACQ" (cause "VEN") in record "014" with the fixed call-out
// amount 50 and no call-out article; transport articles TRASPF, TRASPN, TRASP and TRASP4 of
// groups 1 to 4 (TRASP at 40 in list 001, depot "000"), the call-out article CHIAM (25), VINO a
// goods article without group, NOCP without revenue account, GRP0 without group, GRP5 of group 5;
// customer 000012 (list 001) and 000013 (no list). DDT 7 of 000012 in 2024 (movement 700, head
// dated 15/03/2024, movement 16/03/2024, depot "000") has the transport row 1 (TRASP, 2,5 hours
// at 65, with its haulage data), the goods row 2 (VINO) and the transport row 3 (TRASPF, no
// vehicle data); DDT 8 is of type "DDV" (701), 9 of type "acq" (702), 10 invoiced (703), 11
// without rows (704), 12 at depot "001" (705, one transport row).
class AmbienteDdtAcqua : public StatoSuiteDiProva {
protected:
    // Eight fields of five characters, separated by bars. From 08:00 to 10:30 is 2.5 hours, the
    // same as the sixth field and the quantity of row 1; a test changing one has to keep the
    // others in step.
    static inline const QString kDatiRiga1 =
        QStringLiteral("08:00|10:30|12   |0    |0    |2,5  |0    |SI   ");

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        ContestoSuite suite{a.azienda, a.dialoghi};
        // Runs before the inserts, and a failure here stops the set-up.
        ASSERT_EQ(Crea_Tabelle_Q_Lutem(suite).esito, 0);
        // Both types share cause and group, so the type code alone tells a water document from an
        // ordinary one.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                 "cod_gruppo_tipodoc) VALUES ('ACQ', 'DDT acqua', 'VEN', 'BLV'), "
                 "('DDV', 'DDT vendita', 'VEN', 'BLV')");
        // NOCP, GRP0 and GRP5 each depart from a valid transport article in one point: no revenue
        // account, no group, a group beyond 4. CHIAM has its own VAT code and account, so a row
        // that took them from a transport article would show it.
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um, cod_iva_ven, "
                 "cod_cpart_ric, cod_gruppostat) VALUES "
                 "('TRASPF', 'Trasporto feriale', 'H', '22', '6101010', '1'), "
                 "('TRASPN', 'Trasporto feriale notturno', 'H', '22', '6101010', '2'), "
                 "('TRASP', 'Trasporto festivo', 'H', '22', '6101010', '3'), "
                 "('TRASP4', 'Trasporto festivo notturno', 'H', '22', '6101010', '4'), "
                 "('CHIAM', 'Diritto di chiamata', 'NR', '10', '6101011', NULL), "
                 "('VINO', 'Vino rosso', 'LT', '22', '6101001', NULL), "
                 "('NOCP', 'Senza conto', 'H', '22', NULL, '1'), "
                 "('GRP0', 'Senza gruppo', 'H', '22', '6101010', NULL), "
                 "('GRP5', 'Gruppo 5', 'H', '22', '6101010', '5')");
        // TRASP costs 40 at depot 000 and 99 at 001, so a price looked up for the wrong depot is
        // visible. TRASPN and TRASP4 have no price here.
        a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                 "Prz_Listino) VALUES ('TRASP', '001', '000', 1, 40), "
                 "('TRASPF', '001', '000', 1, 30), ('CHIAM', '001', '000', 1, 25), "
                 "('TRASP', '001', '001', 1, 99)");
        // Names go into the archives database, while the customer's list code goes into the
        // company's own table just below.
        a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                              "('000012', 'Autotrasporti Rossi'), ('000013', 'Bar Senza Listino')");
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino) VALUES "
                 "('000012', 'C', '001'), ('000013', 'C', NULL)");
        testata(700, "ACQ", "7", "000");
        testata(701, "DDV", "8", "000");
        // Differs from the configured type in case alone.
        testata(702, "acq", "9", "000");
        testata(703, "ACQ", "10", "000");
        testata(704, "ACQ", "11", "000");
        testata(705, "ACQ", "12", "001");
        // A value in prg_elab_diff is what makes document 703 an invoiced one; the others have
        // NULL.
        a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, prg_elab_diff) VALUES (700, NULL), "
                 "(701, NULL), (702, NULL), (703, 55), (704, NULL), (705, NULL)");
        // The row price 65 is not the list price 40, so a test can tell whether a price was kept
        // or read again from the list.
        riga(700, 1, 1, "TRASP", "15/03/2024-Rif.Vs.Ordine       A123", 2.5, 65, kDatiRiga1,
             {"Deposito Nord", "Bra", "AB123CD", "Mario"}, {120, 3, 40});
        riga(700, 2, 2, "VINO", "Vino rosso", 10, 5, QVariant(), {}, {0, 0, 0});
        riga(700, 3, 3, "TRASPF", "16/03/2024-Rif.Vs.Ordine           B9", 1, 30,
             QStringLiteral("09:00|10:00|3    |1    |0    |0    |0    |NO   "), {}, {0, 0, 0});
        riga(705, 1, 1, "TRASP", "17/03/2024-Rif.Vs.Ordine           C1", 1, 40, QVariant(), {},
             {0, 0, 0});
        record014(QStringLiteral("ACQ"), QString(), QStringLiteral("50"));
    }

    // Year, cause, group and customer are fixed. The document date is a day before the movement
    // date, so it shows which of the two the code under test has used.
    void testata(int prg, const char* tipo, const char* numero, const char* deposito) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, "
                 "cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, cod_attivita_cont, "
                 "num_esercizio, cod_dep_mov, ind_clifor_c, cod_clifor_c) VALUES (?, ?, 'VEN', "
                 "'BLV', ?, '2024-03-15', '2024-03-16', '01', 2024, ?, 'C', '000012')",
                 {prg, QString::fromLatin1(tipo), QString::fromLatin1(numero),
                  QString::fromLatin1(deposito)});
    }
    // Inserts one row; prgRiga is the key the readers below search by, numRiga the row's number.
    // Discount 10 and depot "000" are fixed for each row, also for movement 705, whose head is at
    // depot "001".
    void riga(int prg, int prgRiga, int numRiga, const char* articolo, const QString& descrizione,
              double quantita, double prezzo, const QVariant& dati, const QStringList& libere,
              const QList<double>& quantitaLibere) {
        // A text missing from the list is stored as NULL, not as an empty string. Missing
        // quantities become 0 instead, through value().
        const auto libera = [&libere](int i) {
            return i < libere.size() ? QVariant(libere.at(i)) : QVariant();
        };
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, Cod_Art, "
                 "Des_articolo_riga, Qta_Merce, Prz_Merce, des_campo_libero1, des_campo_libero3, "
                 "des_campo_libero4, des_campo_libero5, des_campo_libero6, qta_campo_libero14, "
                 "qta_campo_libero15, qta_campo_libero16, ind_clifor_mov, cod_clifor_mov, "
                 "prc_sconto1, cod_dep_mov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "'C', '000012', 10, '000')",
                 {prg, prgRiga, numRiga, QString::fromLatin1(articolo), descrizione, quantita,
                  prezzo, dati, libera(0), libera(1), libera(2), libera(3), quantitaLibere.value(0),
                  quantitaLibere.value(1), quantitaLibere.value(2)});
    }
    // Deletes before inserting, so a test can call it again and still find a single record. Fields
    // 4 to 8 and 15 hold fixed words: code that saves the first three fields can be checked for
    // leaving these as they were. Fields 9 to 14 aren't given.
    void record014(const QString& tipo, const QString& articolo, const QString& importo) {
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'");
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_15) VALUES ('014', ?, ?, ?, "
                 "'quattro', 'cinque', 'sei', 'sette', 'otto', 'quindici')",
                 {tipo, articolo, importo});
    }

    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QStringLiteral("00"),
                            a.dialoghi};
    }
    // Builds a context as for a window opened from the menu, with default opening data.
    ContestoFinestra contestoFinestra() {
        return ContestoFinestra(stato, finestre, parametri, Apertura{},
                                ContestoFinestra::Origine::Menu);
    }
    // Returns the single value of a query. A failed query is reported as a non-fatal failure and
    // gives a null variant, as does a query that finds no row, so the test goes on in both cases.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    // The column name can't be a bound parameter, so it is composed with two digits: 3 gives
    // campo_03 and 15 gives campo_15. NULL comes back as an empty string.
    QString campo014(int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'")
                          .arg(n, 2, 10, QLatin1Char('0')))
            .toString();
    }
    // The row of the movement, all its columns.
    QSqlRecord rigaMovimento(int prg, int prgRiga) {
        // A missing row is a non-fatal failure and yields an empty record, whose fields then read
        // as invalid variants.
        const auto r = a.azienda.primaRiga(
            "SELECT * FROM MG_MOVMAGR WHERE prg_movimento = ? AND prg_movimento_riga = ?",
            {prg, prgRiga});
        EXPECT_TRUE(r.ok() && r.valore) << prg << "/" << prgRiga;
        return r.valore.value_or(QSqlRecord());
    }
    int righeMovimento(int prg) {
        return valore("SELECT COUNT(*) FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg}).toInt();
    }
    // An insert into MG_MOVMAGR of the article fails.
    void insertRifiutato(const QString& articolo) {
        // In SQLite, RAISE(ABORT) undoes the failing statement but leaves an open transaction and
        // its earlier changes in place, so a test can see whether the calling code rolls back. The
        // trigger's name is fixed, so a second call on the same database would fail. The article
        // goes into the text between quotes and must not contain an apostrophe. Rows already
        // stored aren't affected.
        a.esegui(QStringLiteral("CREATE TRIGGER rifiuta_riga BEFORE INSERT ON MG_MOVMAGR WHEN "
                                "NEW.Cod_Art = '%1' BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); "
                                "END")
                     .arg(articolo));
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};
