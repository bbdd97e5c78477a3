/*
 * Checks how movements, lot rows and documents get their numbers and how the counters follow.
 * Movement numbers come from the heads already in the table, with the counter set afterwards; lot
 * rows take theirs from the counter itself. For documents, proponiNumeroDocumento gives last
 * number plus one and aggiornaContatoriDocumento later stores the number posted, both on a series
 * row or on a VAT register row. The writing itself is a callback that receives the number and
 * returns a DbError. The remaining tests cover transactions: numbering inside a larger posting,
 * two processes at once, and errors reported while a posting is open.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/SqlServerDiProva.h"

#include "hostdb/Numerazione.h"
#include "hostdb/ValoriHost.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// Helpers build the requests and seed the counter tables; the tests then read the tables back
// instead of trusting the returned number alone.
class Numerazione : public AmbienteHost {
protected:
    RichiestaMovimento movimento(bool creaContatore = true) {
        RichiestaMovimento r;
        r.routine = "Registra_Movimento";
        r.creaContatoreMancante = creaContatore;
        // Called with the number to use; the DbError it returns decides whether that number
        // stands. The lambda holds this, so the request must not outlive the fixture.
        r.scriviTestata = [this](qint32 numero) {
            return testata(numero, "nostro");
        };
        return r;
    }
    // Returns the error instead of asserting, since a number already in use is an outcome that
    // numeraMovimento has to see. chi goes in des_note, to tell our heads from those of another
    // program.
    DbError testata(qint32 numero, const QString& chi) {
        return azienda
            .esegui("INSERT INTO MG_MOVMAGT (prg_movimento, des_note) VALUES (?, ?)", {numero, chi})
            .errore;
    }
    int contatore(const QString& tabella) {
        return conta(azienda, "SELECT prg_numero FROM CO_PROGNUM WHERE cod_tabella = ?", {tabella});
    }
    // Links a document type to its group; a proposal starts from the type, but series and
    // registers are kept by group.
    void tipoDoc(const QString& codice, const QString& gruppo) {
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, cod_gruppo_tipodoc) VALUES (?, ?)",
               {codice, gruppo});
    }
    // ultimo is the last number used, so the next proposal is ultimo + 1. sigla is a QVariant
    // because a default one binds NULL, the mark of a row without series.
    void serie(int chiave, const QString& gruppo, const QString& anno, const QString& deposito,
               const QVariant& sigla, int ultimo) {
        esegui(azienda,
               "INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
               "Cod_Attivita, Cod_Dep, sig_serie_doc, num_ult_doc) VALUES (?, ?, ?, '01', ?, ?, ?)",
               {chiave, gruppo, anno, deposito, sigla, ultimo});
    }
};

TEST_F(Numerazione, FirstMovementOfAnEmptyTableIsOne) {
    const auto n = numeraMovimento(contesto(), movimento());
    EXPECT_EQ(n.esito, Esito::kTrovato);
    EXPECT_EQ(n.valore, 1);
    // Shows that the head was really written through the callback, not just numbered.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE prg_movimento = 1"), 1);
    EXPECT_EQ(contatore(kContatoreMovimenti), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Numerazione, NextMovementFollowsTheGreatestWhateverTheOrder) {
    for (int n : {12, 3, 40, 7})
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (?)", {n});
    // The counter is put at 90 to show that it is not the source: the greatest head is 40, so the
    // number is 41 and the counter is brought down to it.
    esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 90)");
    const auto n = numeraMovimento(contesto(), movimento());
    EXPECT_EQ(n.valore, 41);
    EXPECT_EQ(contatore(kContatoreMovimenti), 41);
}

TEST_F(Numerazione, MissingMovementCounterIsInsertedOnlyWhenAsked) {
    EXPECT_EQ(numeraMovimento(contesto(), movimento(false)).valore, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM"), 0);
    // The second number is 2 although no counter row existed until now, since it follows the head
    // written by the first call.
    EXPECT_EQ(numeraMovimento(contesto(), movimento(true)).valore, 2);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT' "
                             "AND prg_numero = 2 AND prg_net IS NULL"),
              1);
}

TEST_F(Numerazione, NumberTakenMeanwhileByAnotherProgramIsSkipped) {
    esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento) VALUES (4)");
    RichiestaMovimento r = movimento();
    int chiamate = 0;
    // Captures by reference, so chiamate and r must both live until numeraMovimento returns.
    r.scriviTestata = [&](qint32 numero) {
        if (++chiamate == 1) {
            // The host's own program writes 5 and 6 between our read and our insert.
            EXPECT_TRUE(testata(5, "host").ok());
            EXPECT_TRUE(testata(6, "host").ok());
        }
        // On the first call this insert of 5 meets the head just written by the host and fails on
        // the duplicate number, which makes numeraMovimento try again.
        return testata(numero, "nostro");
    };
    const auto n = numeraMovimento(contesto(), r);
    EXPECT_EQ(n.valore, 7);
    // Two calls, not three: after the clash the greatest number is read again, 6, giving 7 at
    // once. Simply adding one would have tried 6 first.
    EXPECT_EQ(chiamate, 2);
    EXPECT_EQ(conta(azienda, "SELECT prg_movimento FROM MG_MOVMAGT WHERE des_note = 'nostro'"), 7);
    EXPECT_EQ(contatore(kContatoreMovimenti), 7);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Numerazione, FailedHeadIsReportedAndLeavesNothing) {
    esegui(azienda, "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 0)");
    RichiestaMovimento r = movimento();
    // Fails for an unknown column rather than a number in use, so the error has to come back to
    // the caller.
    r.scriviTestata = [this](qint32 numero) {
        // The test's own head, wrong on purpose.
        const SqlServerDiProva::DellaProva dellaProva;
        return azienda
            .esegui("INSERT INTO MG_MOVMAGT (prg_movimento, colonna_mancante) "
                    "VALUES (?, 1)",
                    {numero})
            .errore;
    };
    const auto n = numeraMovimento(contesto(), r);
    EXPECT_EQ(n.esito, Esito::kErroreDb);
    riporta(contesto(), n.fallimento);
    EXPECT_TRUE(unErroreDi("Registra_Movimento"));
    // The counter still holds the 0 it was seeded with, so no number was used up.
    EXPECT_EQ(contatore(kContatoreMovimenti), 0);
    // A transaction left open here would swallow the next statements on this connection.
    EXPECT_FALSE(azienda.inTransazione());
}

TEST_F(Numerazione, NumberingJoinsThePostingAndRollsBackWithIt) {
    {
        // The outer transaction is the caller's; numeraMovimento has to work inside it and leave
        // the commit to it.
        Transazione registrazione(azienda);
        ASSERT_TRUE(registrazione.ok());
        EXPECT_EQ(numeraMovimento(contesto(), movimento()).valore, 1);
        // Still open after the numbering: a commit inside numeraMovimento would make the rollback
        // below impossible.
        EXPECT_TRUE(azienda.inTransazione());
        // No commit: the posting fails after the number was taken.
    }
    // Head and counter row vanish together when registrazione is destroyed without conferma.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGNUM"), 0);
    // The rolled-back number is given out again, so no gap is left.
    EXPECT_EQ(numeraMovimento(contesto(), movimento()).valore, 1);
}

// The callback here writes no row at all, yet the second number is 2: lot rows follow the counter,
// not the table they go in.
TEST_F(Numerazione, LotRowNumbers) {
    int scritte = 0;
    // An empty DbError stands for a row written without error.
    RichiestaRigaLotto r{"Inserisci_Lotto", [&](qint32) {
                             ++scritte;
                             return DbError{};
                         }};
    // The first lot row of a company creates the counter at 0 and leaves it at 1.
    EXPECT_EQ(numeraRigaLotto(contesto(), r).valore, 1);
    EXPECT_EQ(contatore(kContatoreRigheLotto), 1);
    EXPECT_EQ(numeraRigaLotto(contesto(), r).valore, 2);
    EXPECT_EQ(contatore(kContatoreRigheLotto), 2);
    EXPECT_EQ(scritte, 2);

    // A lot row that is not written leaves the counter.
    r.scriviRiga = [](qint32) {
        return DbError::di(DbError::Tipo::Altro, "1", "riga rifiutata");
    };
    const auto rifiutata = numeraRigaLotto(contesto(), r);
    EXPECT_EQ(rifiutata.esito, Esito::kErroreDb);
    riporta(contesto(), rifiutata.fallimento);
    EXPECT_TRUE(unErroreDi("Inserisci_Lotto"));
    // The refused row would have been 3; the counter stays at 2, so the next one can still take
    // it.
    EXPECT_EQ(contatore(kContatoreRigheLotto), 2);
}

TEST_F(Numerazione, ProposalFromTheDocumentSeries) {
    tipoDoc("DDT", "BLV");
    tipoDoc("FAT", "FAV");
    serie(1, "BLV", "2024", "001", QVariant(), 15);
    serie(2, "BLV", "2024", "001", "B", 40);
    serie(3, "FAV", "2024", "001", QVariant(), 8);
    // Fields in order: document type, date, series, depot. DocumentoRegistrato, used further down,
    // has the depot before the series, and the strings would swap without a compiler error.
    RichiestaProposta cantina{"DDT", QDate(2024, 6, 1), "", "001"};
    // DDT leads to group BLV and its 2024 row without series: 15 + 1 = 16. With series B the other
    // row counts, 40 + 1 = 41.
    EXPECT_EQ(proponiNumeroDocumento(contesto(), cantina).valore, 16);
    cantina.serie = "B";
    EXPECT_EQ(proponiNumeroDocumento(contesto(), cantina).valore, 41);
    // The cellar window numbers every group on its series, "FAV" included.
    cantina = {"FAT", QDate(2024, 6, 1), "", "001"};
    EXPECT_EQ(proponiNumeroDocumento(contesto(), cantina).valore, 9);
    // A missing series gives 1 and is left to the posting.
    cantina = {"DDT", QDate(2025, 1, 2), "", "001"};
    EXPECT_EQ(proponiNumeroDocumento(contesto(), cantina).valore, 1);
    // Still the three seeded rows: proposing for 2025 inserted nothing.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 3);
    // A type that does not exist proposes nothing.
    EXPECT_EQ(proponiNumeroDocumento(contesto(), {"NONE", QDate(2024, 1, 1), "", "001"}).esito,
              Esito::kNonTrovato);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The group is NDV, neither FAV nor SCV, so the request stays on the document series even with the
// VAT register option on.
TEST_F(Numerazione, InterestWindowCreatesTheSeriesOfANewYear) {
    tipoDoc("NDI", "NDV");
    serie(7, "NDV", "2023", "000", QVariant(), 31);
    // The counter agrees with the greatest key, 7, so the new series row must get 8.
    esegui(azienda,
           "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('CO_PROGRESSIVI_DOC', 7)");
    RichiestaProposta interessi{"NDI", QDate(2024, 1, 10), "", "000"};
    interessi.registroIvaPerFavScv = true;
    interessi.creaSerieMancante = true;
    const auto n = proponiNumeroDocumento(contesto(), interessi);
    EXPECT_EQ(n.esito, Esito::kTrovato);
    EXPECT_EQ(n.valore, 1);
    // The new row starts at 0 and not at 1: the proposal is last plus one, and the number counts
    // as used only once a document is posted.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 8 "
                             "AND cod_gruppo_tipodoc = 'NDV' AND num_anno = '2024' "
                             "AND Cod_Attivita = '01' AND Cod_Dep = '000' "
                             "AND sig_serie_doc IS NULL AND num_ult_doc = 0 "
                             "AND dat_ult_doc = '2024-01-10'"),
              1);
    EXPECT_EQ(contatore(kContatoreProgressiviDoc), 8);
    // Asked again, the row is there: no second row.
    EXPECT_EQ(proponiNumeroDocumento(contesto(), interessi).valore, 1);
    // The 2023 row and the new one; the repeated proposal gave 1 again because proposing does not
    // move num_ult_doc.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 2);
}

TEST_F(Numerazione, MillingAndInterestNumberInvoicesOnTheVatRegister) {
    tipoDoc("FAT", "FAV");
    tipoDoc("SCO", "SCV");
    // A register row but no CO_PROGNUM row: the next key, 6, has to come from the greatest key
    // present, 5.
    esegui(azienda,
           "INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, num_anno, "
           "num_ult_doc) VALUES (5, 1, 'V', '2024', 120)");
    RichiestaProposta molitura{"FAT", QDate(2024, 11, 3), "", "001"};
    // Sends groups FAV and SCV to the VAT register. No document series is seeded here, so the 121
    // can come only from the register's 120.
    molitura.registroIvaPerFavScv = true;
    EXPECT_EQ(proponiNumeroDocumento(contesto(), molitura).valore, 121);

    // "SCV" goes on register kind "C", missing: created with key K + 1 and its counter row.
    molitura.tipoDocumento = "SCO";
    EXPECT_EQ(proponiNumeroDocumento(contesto(), molitura).valore, 1);
    // The register row is created although creaSerieMancante was not set on this request, unlike a
    // missing series, which stays missing without it.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_REG WHERE prg_prog_reg = 6 "
                             "AND num_reg_iva = 1 AND Cod_Reg_Iva = 'C' AND num_anno = '2024' "
                             "AND num_ult_doc = 0 AND dat_ult_doc = '2024-11-03' "
                             "AND sig_serie_doc IS NULL"),
              1);
    EXPECT_EQ(contatore(kContatoreProgressiviReg), 6);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Numerazione, MillingRunNumbersByItsYearAndTheRegisterPathByTheDate) {
    tipoDoc("BOL", "BLV");
    tipoDoc("FAT", "FAV");
    serie(1, "BLV", "2024", "001", QVariant(), 15);
    serie(2, "BLV", "2025", "001", QVariant(), 3);
    esegui(azienda,
           "INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, num_anno, "
           "num_ult_doc) VALUES (5, 1, 'V', '2024', 120), (6, 1, 'V', '2025', 7)");
    // A January date with a run of the year before: 2024 and 2025 rows are both seeded, so a wrong
    // choice of year shows in the number.
    const QDate data(2025, 1, 10);

    RichiestaProposta copia{"BOL", data, "", "001"};
    // Set, it takes the place of the date's year when the series is looked up: 15 + 1 = 16 from
    // the 2024 row instead of 4 from the 2025 one.
    copia.annoSerie = 2024;
    EXPECT_EQ(proponiNumeroDocumento(contesto(), copia).valore, 16);
    DocumentoRegistrato registrata{"BLV", data, "001", "", 16};
    // Must match the year used for the proposal, or the 16 would be stored on the 2025 row and the
    // 2024 series would propose 16 again.
    registrata.annoSerie = 2024;
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), registrata, {}).esito, Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 1"),
              16);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 2"),
              3);

    // The register path keeps the year of the date.
    RichiestaProposta fattura{"FAT", data, "", "001"};
    fattura.registroIvaPerFavScv = true;
    // The 2025 register stands at 7, hence 8; the 2024 one would have given 121.
    EXPECT_EQ(proponiNumeroDocumento(contesto(), fattura).valore, 8);
    AggiornamentoContatori registro;
    // The two switches are separate: with serie off and registroIva on, the register alone is
    // updated and no series row is sought for FAV.
    registro.serie = false;
    registro.registroIva = true;
    registro.tipoRegistro = "V";
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), {"FAV", data, "001", "", 8}, registro).esito,
              Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE prg_prog_reg = 6"),
              8);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE prg_prog_reg = 5"),
              120);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

// The counter takes the posted number as it is, not the greater of the two: 15 goes down to 9 and
// then up to 30. The next proposal therefore follows the last document posted.
TEST_F(Numerazione, PostedDocumentSetsItsCounterWhetherHigherOrLower) {
    serie(1, "BLV", "2024", "001", QVariant(), 15);
    DocumentoRegistrato ddt{"BLV", QDate(2024, 6, 3), "001", "", 9};
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), ddt, {}).esito, Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 1"),
              9);
    // The date is stored along with the number. No WHERE is needed, as there is a single row.
    EXPECT_EQ(azienda.scalare("SELECT dat_ult_doc FROM CO_PROGRESSIVI_DOC").valore->toString(),
              "2024-06-03");
    ddt.numero = 30;
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), ddt, {}).esito, Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 1"),
              30);
}

// Without the exact option a document without series sets the first row of its group; with
// it only the row without series, created when missing, and the series "A" row stays.
TEST_F(Numerazione, EmptySeriesCanSelectOnlyTheRowWithoutSeries) {
    // Only a row of series A at first, so an inexact search for an empty series would land on it.
    serie(1, "BLV", "2024", "001", "A", 8);
    // Matches the single key in use, which makes 2 the key of the row created below.
    esegui(azienda,
           "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('CO_PROGRESSIVI_DOC', 1)");
    const DocumentoRegistrato ddt{"BLV", QDate(2024, 3, 1), "001", "", 5};
    AggiornamentoContatori esatta;
    // Makes an empty series mean "the row whose sig_serie_doc is NULL" instead of "any series of
    // the group".
    esatta.senzaSerieEsatta = true;
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), ddt, esatta).esito, Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 1"),
              8);
    // The new row holds the posted 5 from the start, while series A above keeps its 8.
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 2 "
                             "AND sig_serie_doc IS NULL AND num_anno = '2024'"),
              5);
    // A second document finds that row.
    EXPECT_EQ(
        aggiornaContatoriDocumento(contesto(), {"BLV", QDate(2024, 3, 2), "001", "", 3}, esatta)
            .esito,
        Esito::kTrovato);
    // Still two rows: the NULL series was matched the second time, not inserted again.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 2);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 2"),
              3);
    // The other callers keep the first row of the group.
    EXPECT_EQ(
        aggiornaContatoriDocumento(contesto(), {"BLV", QDate(2024, 3, 3), "001", "", 9}, {}).esito,
        Esito::kTrovato);
    // Without the option the row with no series is the one taken, key 2 before key 1: once both
    // exist, the lower key does not decide.
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 2"),
              9);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(Numerazione, MissingSeriesAfterPostingIsCreatedOrOnlyUpdated) {
    serie(4, "BLV", "2023", "001", QVariant(), 15);
    // Differs from the seeded row both in year, 2024, and in series, B, so that row must not be
    // taken for it.
    const DocumentoRegistrato ddt{"BLV", QDate(2024, 2, 1), "001", "B", 3};
    AggiornamentoContatori soloAggiorna;
    // Turns the call into a plain update: a missing row gives not found and nothing is inserted.
    // Default options, used further down, create the row.
    soloAggiorna.creaSerieMancante = false;
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), ddt, soloAggiorna).esito, Esito::kNonTrovato);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC"), 1);

    esegui(azienda,
           "INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('CO_PROGRESSIVI_DOC', 4)");
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), ddt, {}).esito, Esito::kTrovato);
    // Created after the posting, the row starts from the document's number, 3; a series created by
    // a proposal starts from 0.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_DOC WHERE prg_prog_doc = 5 "
                             "AND num_anno = '2024' AND sig_serie_doc = 'B' AND num_ult_doc = 3 "
                             "AND dat_ult_doc = '2024-02-01'"),
              1);
    EXPECT_EQ(contatore(kContatoreProgressiviDoc), 5);
}

TEST_F(Numerazione, InvoiceImportCreatesAMissingRegisterWithItsNumber) {
    // Neither a register nor its counter is seeded, so this also covers the very first key, 1.
    const DocumentoRegistrato fattura{"FAV", QDate(2024, 3, 4), "001", "", 17};
    AggiornamentoContatori importazione;
    importazione.serie = false;
    importazione.registroIva = true;
    importazione.numeroRegistro = 2;
    importazione.tipoRegistro = "V";
    // Without a register to update, this lets the posting add one that already holds its number,
    // 17.
    importazione.creaRegistroMancante = true;
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), fattura, importazione).esito, Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_REG WHERE prg_prog_reg = 1 "
                             "AND num_reg_iva = 2 AND num_ult_doc = 17"),
              1);
    EXPECT_EQ(contatore(kContatoreProgressiviReg), 1);
    const DocumentoRegistrato seconda{"FAV", QDate(2024, 3, 5), "001", "", 18};
    EXPECT_EQ(aggiornaContatoriDocumento(contesto(), seconda, importazione).esito, Esito::kTrovato);
    EXPECT_EQ(conta(azienda, "SELECT num_ult_doc FROM CO_PROGRESSIVI_REG"), 18);
    // The second invoice found the row by register number, kind and year, and moved it from 17 to
    // 18.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM CO_PROGRESSIVI_REG"), 1);
}

TEST_F(Numerazione, TwoWorkstationsPostingAtTheSameTime) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    // Both connections are closed so that this process holds nothing open while the workers write.
    azienda.chiudi();
    comune.chiudi();
    const QString worker = QCoreApplication::applicationDirPath() + "/numerazione_movimenti_worker";
    QProcess a, b;
    // Started one right after the other, without waiting, so that the two runs overlap. Each is
    // asked for 500 movements and signs them with its letter.
    a.start(worker, {server(), "QAZI001", "500", "A"});
    b.start(worker, {server(), "QAZI001", "500", "B"});
    // The limit is in milliseconds, five minutes; past it the test stops instead of reading
    // half-written tables.
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    // Opened again because the connection was closed above, and the checks below need it.
    azienda = apri("QAZI001");
    // 1000 different numbers for 2 × 500 movements: no number was given to both workers.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(DISTINCT prg_movimento) FROM MG_MOVMAGT"), 1000);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 1000);
    // Ties each row to its own head by the worker's letter, so a row hung on the other worker's
    // movement would lower the count.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT t JOIN MG_MOVMAGR r "
                             "ON r.prg_movimento = t.prg_movimento AND r.Cod_Art = t.des_note"),
              1000);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_note = 'A'"), 500);
    EXPECT_EQ(contatore(kContatoreMovimenti), conta(azienda, "SELECT MAX(prg_movimento) "
                                                             "FROM MG_MOVMAGT"));
    // 1000 different numbers with a greatest of 1000 also means that clashes between the workers
    // left no gaps.
    EXPECT_EQ(contatore(kContatoreMovimenti), 1000);
}

} // namespace

namespace {

// A report made inside an open posting has to wait: shown at once, the dialog would keep the
// transaction and its locks open for as long as the user reads it.
TEST_F(Numerazione, ReaderErrorOfAPostingIsShownAfterTheRollbackWhileAnotherPosts) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    // The reader of the posting fails on a table the database has lost.
    esegui(azienda, "DROP TABLE CO_DEFPIAC");
    const QString worker = QCoreApplication::applicationDirPath() + "/numerazione_movimenti_worker";
    // These three start with values the checks at the end refuse, so the test also fails if the
    // dialog is never shown.
    bool inTransazione = true;
    qint64 movimentiNostri = -1;
    int esitoSeconda = -1;
    // Runs at the moment a message is shown, which is when the state of the transaction matters.
    dialoghi.allaVoce([&] {
        inTransazione = azienda.inTransazione();
        movimentiNostri =
            conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_note = 'nostro'");
        // While the report is on screen another workstation posts a movement.
        QProcess seconda;
        // Asks for one movement from a second process; it can finish only if the first posting has
        // let go of the database.
        seconda.start(worker, {server(), "QAZI001", "1", "B"});
        // After 20 seconds the worker is killed and esitoSeconda stays at -1, so a held lock ends
        // in a failed check, not in a test that hangs.
        if (seconda.waitForFinished(20000))
            esitoSeconda = seconda.exitCode();
        else
            seconda.kill();
    });
    {
        Transazione registrazione(azienda);
        ASSERT_TRUE(registrazione.ok());
        ASSERT_EQ(numeraMovimento(contesto(), movimento()).valore, 1);
        const auto conto = Legge_CO_DEFPIAC(contesto(), "1C30", "");
        EXPECT_EQ(conto.esito, Esito::kErroreDb);
        riporta(contesto(), conto.fallimento);
        // riporta was called, yet nothing is on screen while registrazione is open; the message
        // comes when the block ends and rolls back.
        EXPECT_TRUE(dialoghi.voci().isEmpty());
        // The posting stops here: it is rolled back.
    }
    EXPECT_TRUE(unErroreDi("Legge_CO_DEFPIAC"));
    EXPECT_FALSE(inTransazione);
    // Read while the message was up: our head was already gone.
    EXPECT_EQ(movimentiNostri, 0);
    EXPECT_EQ(esitoSeconda, 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 1);
    // The second workstation got number 1, the one our rolled-back posting had taken for a moment.
    EXPECT_EQ(conta(azienda, "SELECT prg_movimento FROM MG_MOVMAGT WHERE des_note = 'B'"), 1);
}

// The other side of the rule: code that reports an error and carries on to conferma must not save
// half a posting.
TEST_F(Numerazione, PostingThatGoesOnAfterAReportedErrorCannotCommit) {
    esegui(azienda, "DROP TABLE CO_DEFPIAC");
    Transazione registrazione(azienda);
    ASSERT_EQ(numeraMovimento(contesto(), movimento()).valore, 1);
    riporta(contesto(), Legge_CO_DEFPIAC(contesto(), "1C30", "").fallimento);
    // Refused because of the error reported while the transaction was open, though the head itself
    // was written without trouble.
    EXPECT_FALSE(registrazione.conferma().ok());
    // The held report is shown by the failed conferma; registrazione is still in scope here, so
    // its destructor has not run yet.
    EXPECT_TRUE(unErroreDi("Legge_CO_DEFPIAC"));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);
}

} // namespace
