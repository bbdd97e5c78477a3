/*
 * Runs the whole transfer against test databases and reads back the files, the dialogs and the
 * transferred marks. A test links the host codes with collegaTutto() where it needs them, adds
 * entries, adjusts stato and queues the answers, and then calls esegui(), because the run asks its
 * questions while it works. stato.trasferite is the count of the last run, while trasferite()
 * tells what is marked in the database; a trial run makes the two differ. Byte offsets here count
 * from 0, so mid(101, 12) starts at column 102.
 */
#include "AmbienteTrasferimento.h"

#include "exchange/ledger_transfer/RecordTrasferimento.h"
#include "exchange/ledger_transfer/TabellaExport.h"

namespace {

class ScansioneTrasferimento : public AmbienteTrasferimento {};

// The normal run from start to end: two entries of three rows fill the movement, VAT, customer and
// supplier files, and both entries are marked as transferred.
TEST_F(ScansioneTrasferimento, DueRegistrazioniScriveIQuattroFileEMarca) {
    collegaTutto();
    dueRegistrazioni();
    EXPECT_EQ(esegui(), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();
    const auto movim = records("MOVIM", kLunghezzaRecordMovim);
    ASSERT_EQ(movim.size(), 6);
    EXPECT_EQ(movim[0].mid(101, 12), "C148  C101  ");
    EXPECT_EQ(movim[0].mid(85, 7), "0000001");
    EXPECT_EQ(movim[3].mid(85, 7), "0000002");
    EXPECT_EQ(movim[3].mid(101, 12), "F231  F201  ");
    // one debit, two credits: "1" on every record of the entry
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(movim[i].at(kPosizioneContropartita - 1), '1');
    // The purchase is the reverse case, two debits against one credit.
    EXPECT_EQ(movim[3].at(kPosizioneContropartita - 1), '2');
    EXPECT_EQ(records("IVAMOV", kLunghezzaRecordIvamov).size(), 2);
    const auto clienti = records("CLIZYMP", kLunghezzaRecordCliFor);
    ASSERT_EQ(clienti.size(), 1);
    EXPECT_EQ(clienti[0].left(6), "C101  ");
    ASSERT_EQ(records("FORZYMP", kLunghezzaRecordCliFor).size(), 1);
    EXPECT_EQ(stato.trasferite, 2);
    EXPECT_EQ(trasferite(), 2);
    // The run writes the date and protocol number of the last entry it took back into the boxes.
    // When a run stops after the first entry, box 3 holds 10 instead of 11.
    EXPECT_EQ(stato.caselle[2], QStringLiteral("06/03/2026"));
    EXPECT_EQ(stato.caselle[3], QStringLiteral("11"));

    // A second run without "Anche Operazioni già trasferite" takes none.
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(stato.trasferite, 0);
    // The second run does not leave the movements of the first in the file, so a stale file cannot
    // be taken for new output.
    EXPECT_TRUE(contenuto("MOVIM").isEmpty());
}

// The company's master row that cannot be read is taken as none and shown; the causals that
// cannot be read stop the run after it.
TEST_F(ScansioneTrasferimento, AnagraficaDellaDittaMostrataPrimaDelGuastoCheFerma) {
    collegaTutto();
    dueRegistrazioni();
    comune("DROP TABLE CA_ANAGRAFICHE");
    comune("DROP TABLE CA_CAUCON");
    // The result is 0 here just as after a good run; 1 is what a No from the user gives. The
    // failure shows in the dialogs and in the zero counts.
    EXPECT_EQ(esegui(), 0);
    const QStringList testi = a.dialoghi.testi();
    ASSERT_EQ(testi.size(), 2) << testi.join(u'|').toStdString();
    EXPECT_TRUE(testi[0].contains(QStringLiteral("Leggi_CA_ANAGRAFICHE_M")));
    EXPECT_TRUE(testi[1].contains(QStringLiteral("Leggi_CA_CAUCON")));
    EXPECT_EQ(stato.trasferite, 0);
    EXPECT_EQ(trasferite(), 0);
}

// A trial run must produce the same bytes as the real one and differ just in not marking the
// entries.
TEST_F(ScansioneTrasferimento, ProvaScriveGliStessiFileENonMarca) {
    collegaTutto();
    dueRegistrazioni();
    stato.Elab_Prova = true;
    EXPECT_EQ(esegui(), 0);
    // The contents are kept in variables because the real run below writes to the same file names.
    const QByteArray movim = contenuto("MOVIM");
    const QByteArray ivamov = contenuto("IVAMOV");
    const QByteArray clienti = contenuto("CLIZYMP");
    EXPECT_EQ(trasferite(), 0);
    EXPECT_EQ(stato.trasferite, 2);
    stato.Elab_Prova = false;
    // This run can take both entries again without asking for transferred ones, because the trial
    // left them unmarked.
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(contenuto("MOVIM"), movim);
    EXPECT_EQ(contenuto("IVAMOV"), ivamov);
    EXPECT_EQ(contenuto("CLIZYMP"), clienti);
    EXPECT_EQ(trasferite(), 2);
}

// Four entries with different numbers of debit and credit rows go through one run, so a flag
// carried over from one entry to the next would show up. The amounts do not balance, as with one
// debit of 1 against three credits of 1, and the run does not object.
TEST_F(ScansioneTrasferimento, FlagDiContropartitaPerRigheDareEAvere) {
    collegaTutto();
    const struct {
        int dare, avere;
        char atteso;
    } casi[] = {{1, 3, '1'}, {2, 2, '3'}, {1, 1, '0'}, {3, 1, '2'}};
    int prg = 0;
    for (const auto& c : casi) {
        ++prg;
        // The counter serves as both entry number and protocol number, which keeps the entries
        // apart and in the order of the cases.
        testata(prg, "2026-04-01", prg, QVariant(), QVariant(), QVariant(), "003");
        int riga = 0;
        for (int i = 0; i < c.dare; ++i)
            rigaConto(prg, ++riga, "0510001", "D", 1, QVariant(), QVariant(), "003");
        for (int i = 0; i < c.avere; ++i)
            rigaConto(prg, ++riga, "0610001", "A", 1, QVariant(), QVariant(), "003");
    }
    EXPECT_EQ(esegui(), 0);
    const auto movim = records("MOVIM", kLunghezzaRecordMovim);
    // Rows per case: 4 + 4 + 2 + 4.
    ASSERT_EQ(movim.size(), 14);
    int n = 0;
    for (const auto& c : casi)
        for (int i = 0; i < c.dare + c.avere; ++i, ++n) {
            // For one debit and one credit flagContropartita() gives no flag, and the record then
            // carries 0.
            EXPECT_EQ(movim[n].at(kPosizioneContropartita - 1), c.atteso) << n;
            // causal 12-34: debit rows 12, credit rows 34
            EXPECT_EQ(movim[n].mid(129, 5), i < c.dare ? "00012" : "00034") << n;
        }
    // These entries have no VAT rows, so nothing goes to the VAT file.
    EXPECT_TRUE(contenuto("IVAMOV").isEmpty());
}

// The link row exists but its destination is empty. After a Yes in a trial run the host code is
// used in its place, cut to the six columns of the account: 0510001 becomes 051000.
TEST_F(ScansioneTrasferimento, CollegamentoVuotoInProvaChiedeEUsaIlCodiceHost) {
    collegaTutto();
    // The row is emptied, not deleted: a missing row leads to another message and another result,
    // as the next test shows.
    azienda(QStringLiteral("UPDATE XX_TAB_EXPORT SET cod_Tab_D = '', Des_Tab_Q = 'Ricavi' "
                           "WHERE Tipo_Tab = 'P' AND Cod_Tab_Q = '0510001'"));
    testata(1, "2026-04-01", 7, QVariant(), QVariant(), QVariant(), "003");
    rigaConto(1, 1, "0510001", "D", 1, QVariant(), QVariant(), "003");
    stato.Elab_Prova = true;
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              QStringLiteral("Non esiste il codice corrispondete sulla Tabella Piano dei Conti. "
                             "<0510001>-Ricavi\n\rVuoi Proseguire con l'elaborazione ?"));
    EXPECT_EQ(a.dialoghi.voci()[0].titolo, QStringLiteral("Export Prima Nota"));
    EXPECT_EQ(records("MOVIM", kLunghezzaRecordMovim).value(0).mid(101, 6), "051000");
}

// Account 0999999 has no link row at all. After a Yes the entry is still written in full, with the
// account and customer columns of that row left blank instead of filled with the host code.
TEST_F(ScansioneTrasferimento, SenzaCollegamentoERispostaSiIlContoRestaVuoto) {
    collegaTutto();
    testata(1, "2026-04-01", 7, QVariant(), QVariant(), QVariant(), "003");
    rigaConto(1, 1, "0510001", "D", 1, QVariant(), QVariant(), "003");
    rigaConto(1, 2, "0999999", "A", 1, QVariant(), QVariant(), "003");
    a.dialoghi.rispondi(true);
    EXPECT_EQ(esegui(), 0);
    ASSERT_EQ(a.dialoghi.testi().size(), 1);
    EXPECT_EQ(a.dialoghi.testi()[0],
              QStringLiteral("Non esiste il record <0999999> nella tabella <Piano dei Conti>\n\r"
                             "Vuoi Proseguire con l'elaborazione ?"));
    const auto movim = records("MOVIM", kLunghezzaRecordMovim);
    ASSERT_EQ(movim.size(), 2);
    EXPECT_EQ(movim[0].mid(101, 6), "R510  ");
    EXPECT_EQ(movim[1].mid(101, 12), QByteArray(12, ' '));
}

// A No stops the run and takes back the entry in progress from all the files, while the entry
// before it stays written and marked.
TEST_F(ScansioneTrasferimento, NoAllaSecondaRegistrazioneLasciaSoloLaPrima) {
    collegaTutto();
    dueRegistrazioni();
    // The purchase's account 0610001 has no link: the question comes at its second row.
    azienda(QStringLiteral("DELETE FROM XX_TAB_EXPORT WHERE Tipo_Tab = 'P' AND Cod_Tab_Q = "
                           "'0610001'"));
    // The expected bytes come from a run whose end date, 5 March, leaves out the purchase of 6
    // March. The marks are then cleared, otherwise the run under test would skip the first entry.
    const QByteArray dopoPrima = [&] {
        AmbienteTrasferimento::stato.Data_Al = QStringLiteral("20260305");
        EXPECT_EQ(esegui(), 0);
        azienda(QStringLiteral("UPDATE CG_PRINOTAT SET flg_trasf_coge = 0"));
        return contenuto("MOVIM") + contenuto("IVAMOV") + contenuto("CLIZYMP") +
               contenuto("FORZYMP");
    }();
    stato.Data_Al = QStringLiteral("20261231");
    a.dialoghi.rispondi(false);
    EXPECT_EQ(esegui(), 1);
    // Comparing all four files shows that no part of the stopped entry remains, including records
    // made before the question came up.
    EXPECT_EQ(contenuto("MOVIM") + contenuto("IVAMOV") + contenuto("CLIZYMP") +
                  contenuto("FORZYMP"),
              dopoPrima);
    EXPECT_TRUE(contenuto("FORZYMP").isEmpty());
    EXPECT_EQ(stato.trasferite, 1);
    EXPECT_EQ(trasferite(), 1);
    EXPECT_EQ(stato.caselle[3], QStringLiteral("10"));
}

// Here the No comes in the very first entry, so there is no earlier output to go back to.
TEST_F(ScansioneTrasferimento, NoAllaPrimaRegistrazioneNonCreaFileVuoti) {
    collegaTutto();
    azienda(QStringLiteral("DELETE FROM XX_TAB_EXPORT WHERE Tipo_Tab = 'P' AND Cod_Tab_Q = "
                           "'0610001'"));
    testata(2, "2026-03-06", 11, QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("000201"),
            "002");
    rigaIva(2, 1, "A", 50, 11, "002");
    // The supplier's credit is the sum of the VAT row: 50 taxable + 11 tax = 61.
    rigaConto(2, 1, "0231001", "A", 61, QStringLiteral("F"), QStringLiteral("000201"), "002");
    rigaConto(2, 2, "0610001", "D", 50, QVariant(), QVariant(), "002");
    a.dialoghi.rispondi(false);
    EXPECT_EQ(esegui(), 1);
    // The stopped entry's supplier and VAT records are taken back; the movements it built
    // were never written, so there is no movements file at all.
    EXPECT_TRUE(contenuto("FORZYMP").isEmpty());
    EXPECT_TRUE(contenuto("IVAMOV").isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(uscita.path()).filePath(QStringLiteral("MOVIM"))));
    EXPECT_EQ(trasferite(), 0);
}

// Code 12 is contained in 123, so a check for customers already written that matched part of a
// code would skip it. The third row repeats 123 and must not add a second record.
TEST_F(ScansioneTrasferimento, IlCliente12DopoIl123HaIlSuoRecord) {
    collegaTutto();
    testata(1, "2026-04-01", 7, QVariant(), QVariant(), QVariant(), "003");
    rigaConto(1, 1, "0148001", "D", 1, QStringLiteral("C"), QStringLiteral("123"), "003");
    rigaConto(1, 2, "0148001", "A", 1, QStringLiteral("C"), QStringLiteral("12"), "003");
    rigaConto(1, 3, "0148001", "A", 1, QStringLiteral("C"), QStringLiteral("123"), "003");
    EXPECT_EQ(esegui(), 0);
    const auto clienti = records("CLIZYMP", kLunghezzaRecordCliFor);
    // Three rows but two customers, in the order of their first appearance.
    ASSERT_EQ(clienti.size(), 2);
    EXPECT_EQ(clienti[0].left(6), "123   ");
    EXPECT_EQ(clienti[1].left(6), "12    ");
    // the natural person looked up by the host code: 12 has a tax code only
    const auto movim = records("MOVIM", kLunghezzaRecordMovim);
    EXPECT_EQ(movim[1].at(193), '2');
    EXPECT_EQ(movim[0].at(193), ' ');
}

// Clearing the file name turns off the customer file but not the translation of the customer code:
// the movements still carry C101.
TEST_F(ScansioneTrasferimento, FileClientiSenzaNomeTraduceComunque) {
    collegaTutto();
    stato.caselle[ParametriTrasferimento::kFileClienti].clear();
    dueRegistrazioni();
    EXPECT_EQ(esegui(), 0);
    EXPECT_TRUE(contenuto("CLIZYMP").isEmpty());
    EXPECT_EQ(records("MOVIM", kLunghezzaRecordMovim).value(0).mid(101, 12), "C148  C101  ");
}

TEST_F(ScansioneTrasferimento, CodiceInMinuscoloTrovaIlSuoCollegamento) {
    collegaTutto();
    comune(QStringLiteral("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_cfisc) VALUES "
                          "('ABC1', 'Cliente Lettere', 'LTTCLN80A01H501U')"));
    azienda(QStringLiteral("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('ABC1', 'C')"));
    collega("C", "ABC1", "CABC");
    // The table's reader finds the link whatever the case of the host code...
    QString codD, desQ;
    ASSERT_EQ(
        Leggi_XX_TAB_EXPORT(contesto(), QStringLiteral("C"), QStringLiteral("abc1"), codD, desQ)
            .valore,
        1);
    EXPECT_EQ(codD, QStringLiteral("CABC"));
    // ...and so does the run, for a journal that writes the code in lower case.
    // A causal of a credit note (VAT operation type 1) named in lower case in the VAT row.
    comune(QStringLiteral("INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, "
                          "ind_tipo_oper_iva) VALUES ('STD', 'NC', 'Nota di credito', 1)"));
    // Linked in upper case, while the VAT row below names the causal as nc.
    collega("A", "NC", "120");
    testata(1, "2026-04-01", 7, QStringLiteral("V"), QStringLiteral("C"), QStringLiteral("abc1"),
            "003");
    rigaIva(1, 1, "V", 10, 2, "nc");
    rigaConto(1, 1, "0148001", "D", 1, QStringLiteral("C"), QStringLiteral("abc1"), "003");
    rigaConto(1, 2, "0510001", "A", 1, QVariant(), QVariant(), "003");
    EXPECT_EQ(esegui(), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(u'|').toStdString();
    const QByteArray iva = records("IVAMOV", kLunghezzaRecordIvamov).value(0);
    // Amounts of 10 and 2 are positive, so N can come just from operation type 1. If the causal
    // were not found in lower case, its type would be missed.
    EXPECT_EQ(iva.mid(86, 1), "N"); // the causal's operation type
    EXPECT_EQ(iva.mid(114, 5), "00120");
    EXPECT_EQ(records("CLIZYMP", kLunghezzaRecordCliFor).value(0).left(6), "CABC  ");
    EXPECT_EQ(records("MOVIM", kLunghezzaRecordMovim).value(0).mid(101, 12), "C148  CABC  ");
}

// Three runs share the same database, and each depends on the marks left by the one before.
TEST_F(ScansioneTrasferimento, PrimaNotaCausaleEsclusaEIntervalloClienti) {
    stato.lavoro = kLavoroPrimaNota;
    stato.caselle = ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordPrimaNota));
    // The folder has to be set after decodifica(), because that assignment replaces all the boxes,
    // the folder included.
    stato.caselle[ParametriTrasferimento::kCartella] = uscita.path();
    stato.caselle[ParametriTrasferimento::kPrimaCausaleEsclusa] = QStringLiteral("002");
    // No links have been made at this point: the journal export writes the host codes 0148001 and
    // 000101 as they are.
    dueRegistrazioni();
    EXPECT_EQ(esegui(), 0);
    const QList<QByteArray> righe = contenuto("MOVCLI.TXT").split('\n');
    ASSERT_EQ(righe.size(), 2); // one line and the empty rest
    EXPECT_TRUE(righe[0].startsWith("0148001;000101;09876543210;RSSMRA80A01H501U;05/03/2026;"));
    EXPECT_EQ(righe[0].size(), 129); // 128 and the CR
    EXPECT_EQ(stato.trasferite, 1);
    EXPECT_EQ(trasferite(), 1);

    // The excluded causal is the journal export's only: the ledger transfer takes it.
    stato.lavoro = kLavoroTrasferimentoCoge;
    collegaTutto();
    stato.caselle =
        ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordTrasferimentoCoge));
    stato.caselle[ParametriTrasferimento::kCartella] = uscita.path();
    stato.caselle[ParametriTrasferimento::kPrimaCausaleEsclusa] = QStringLiteral("002");
    EXPECT_EQ(esegui(), 0);
    // The first run marked the sale, so the purchase with causal 002 is what remains to be taken.
    EXPECT_EQ(stato.trasferite, 1);
    EXPECT_EQ(records("FORZYMP", kLunghezzaRecordCliFor).size(), 1);

    // With a customer range the accounts are not looked at.
    stato.lavoro = kLavoroPrimaNota;
    stato.caselle = ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordPrimaNota));
    stato.caselle[ParametriTrasferimento::kCartella] = uscita.path();
    // Both entries are marked by now, so this run has to ask for transferred ones too.
    stato.Operaz_Trasf = true;
    stato.rangeClienti = 1;
    stato.Cli_0 = QStringLiteral("000200");
    stato.Cli_1 = QStringLiteral("000300");
    EXPECT_EQ(esegui(), 0);
    const QByteArray giornale = contenuto("MOVCLI.TXT");
    // 000201 lies between 000200 and 000300 and is taken although it belongs to a supplier; 000101
    // lies outside.
    EXPECT_TRUE(giornale.startsWith("0231001;000201;")) << giornale.constData();
    EXPECT_EQ(giornale.count('\n'), 1);
}

} // namespace
