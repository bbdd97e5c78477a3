/*
 * Fixture for the tests that transfer ledger entries to fixed-length export files. SetUp fills the
 * master data and points the transfer state at a temporary folder. A test then adds code links and
 * entries with the insert helpers, calls esegui to prepare the files and scan the entries, and
 * reads the result back from the files or from the transferred flag. The databases and the state
 * are shared by all these steps, so links and entries must be in place before esegui runs.
 */
#pragma once

#include "core/FileRecordExport.h"
#include "exchange/ledger_transfer/ScansionePrimaNota.h"
#include "hostdb/ContestoHost.h"
#include "support/AmbienteTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A company with the common archives apart, the suite's tables, the company's own master row
// ("001"), two customers, a supplier, ledger causals of model "STD", and a destination folder.
// Entries and link rows are added by each test.
class AmbienteTrasferimento : public ::testing::Test {
protected:
    AmbienteTools a{true};
    // The folder and the files in it are deleted when the fixture is destroyed, so their content
    // must be read within the test.
    QTemporaryDir uscita;
    StatoTrasferimento stato;

    void SetUp() override {
        // Names and tax codes go into the common archives, while the customer or supplier role
        // goes into the company's own table; a party needs a row in both. Codes 12 and 123 share a
        // prefix, and each lacks one of the two tax numbers.
        comune(QStringLiteral("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_cfisc, "
                              "cod_piva) VALUES ('001', 'Cantina Demo', '01234567890', "
                              "'01234567890'), ('000101', 'Enoteca Rossi', 'RSSMRA80A01H501U', "
                              "'09876543210'), ('000201', 'Vetreria Bianchi', '11122233344', "
                              "'11122233344'), ('12', 'Cliente Dodici', 'DDCCLN80A01H501U', "
                              "NULL), ('123', 'Cliente Centoventitre', NULL, '12312312312')"));
        azienda(QStringLiteral("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES "
                               "('000101', 'C'), ('000201', 'F'), ('12', 'C'), ('123', 'C')"));
        comune(QStringLiteral("INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, "
                              "ind_tipo_oper_iva) VALUES ('STD', '001', 'Fattura di vendita', 0), "
                              "('STD', '002', 'Fattura di acquisto', 0), ('STD', '003', "
                              "'Giroconto', NULL)"));
        stato.caselle =
            ParametriTrasferimento::decodifica(parametriPredefiniti(kRecordTrasferimentoCoge));
        // Replaces the folder only after the defaults are decoded, since decoding assigns the
        // whole list of boxes and would overwrite it.
        stato.caselle[ParametriTrasferimento::kCartella] = uscita.path() + QStringLiteral("/");
        // The period covers all of 2026, so an entry needs a date in that year to fall inside it.
        stato.Data_Dal = QStringLiteral("20260101");
        stato.Data_Al = QStringLiteral("20261231");
    }

    ContestoHost contesto() {
        return ContestoHost{
            a.azienda,    a.comune,  AmbienteTools::kAzienda, a.nomeComune, QStringLiteral("001"),
            stato.lavoro, a.dialoghi};
    }
    void azienda(const QString& sql, const Parametri& p = {}) { a.esegui(a.azienda, sql, p); }
    void comune(const QString& sql, const Parametri& p = {}) { a.esegui(a.comune, sql, p); }

    void collega(const char* tipo, const char* codQ, const char* codD, const char* des = "") {
        azienda(QStringLiteral("INSERT INTO XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q, cod_Tab_D, "
                               "Des_Tab_Q) VALUES (?, ?, ?, ?)"),
                {QString::fromLatin1(tipo), QString::fromLatin1(codQ), QString::fromLatin1(codD),
                 QString::fromLatin1(des)});
    }
    // The usual links: accounts, causals, VAT code, parties to themselves.
    void collegaTutto() {
        collega("P", "0148001", "C148");
        collega("P", "0231001", "F231");
        collega("P", "0510001", "R510");
        collega("P", "0610001", "A610");
        collega("P", "0290001", "IVA");
        collega("A", "001", "101");
        collega("A", "002", "201");
        collega("A", "003", "12-34");
        collega("I", "22", "22");
        // Here the destination code differs from the source, while 12 and 123 below keep their
        // own.
        collega("C", "000101", "C101");
        collega("F", "000201", "F201");
        collega("C", "12", "12");
        collega("C", "123", "123");
    }
    // An entry head; the party and register may be Null.
    void testata(int prg, const char* data, int numero, const QVariant& registro,
                 const QVariant& tipoSoggetto, const QVariant& soggetto,
                 const char* causale = "001", int trasferita = 0) {
        // Values are bound by position, and the party code comes before its type, the reverse of
        // the parameter order. One number serves as document, protocol and registration number,
        // and one date as document and registration date. The fiscal year is fixed at 2026, so it
        // does not follow the date passed in.
        azienda(QStringLiteral("INSERT INTO CG_PRINOTAT (prg_prinota, cod_caucon, cod_clifor, "
                               "Cod_Reg_Iva, Dat_Doc, dat_registrazione, Des_Num_Doc, "
                               "flg_trasf_coge, ind_clifor, num_esercizio, num_protocollo, "
                               "num_registrazione, sig_serie_doc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, 2026, ?, ?, NULL)"),
                {prg, QString::fromLatin1(causale), soggetto, registro, QString::fromLatin1(data),
                 QString::fromLatin1(data), QString::number(numero), trasferita, tipoSoggetto,
                 numero, numero});
    }
    void rigaConto(int prg, int riga, const char* conto, const char* lato, double importo,
                   const QVariant& tipoSoggetto = QVariant(), const QVariant& soggetto = QVariant(),
                   const char* causale = "001") {
        // The causal defaults to 001 and is not taken from the head, so rows of an entry with
        // another causal must pass it themselves.
        azienda(QStringLiteral("INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, "
                               "cod_piacont, Ind_Da_Av, val_importo, ind_clifor, cod_clifor, "
                               "cod_caucon) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {prg, riga, QString::fromLatin1(conto), QString::fromLatin1(lato), importo,
                 tipoSoggetto, soggetto, QString::fromLatin1(causale)});
    }
    void rigaIva(int prg, int riga, const char* registro, double imponibile, double iva,
                 const char* causale = "001") {
        // The VAT code is always 22, but the tax is stored as given and not computed from the
        // taxable amount.
        azienda(QStringLiteral("INSERT INTO CG_PRINOTAR_IVA (prg_prinota, prg_prinota_riga, "
                               "Cod_Iva, Cod_Reg_Iva, val_imponibile, Val_Iva, cod_caucon) VALUES "
                               "(?, ?, '22', ?, ?, ?, ?)"),
                {prg, riga, QString::fromLatin1(registro), imponibile, iva,
                 QString::fromLatin1(causale)});
    }
    // A sale to 000101 (VAT register "V") and a purchase from 000201 ("A").
    void dueRegistrazioni() {
        // Both entries balance: 122 debit against 100 + 22 credit, then 61 credit against 50 + 11
        // debit. The code links are not added here; collegaTutto does that.
        testata(1, "2026-03-05", 10, QStringLiteral("V"), QStringLiteral("C"),
                QStringLiteral("000101"));
        rigaIva(1, 1, "V", 100, 22);
        rigaConto(1, 1, "0148001", "D", 122, QStringLiteral("C"), QStringLiteral("000101"));
        rigaConto(1, 2, "0510001", "A", 100);
        rigaConto(1, 3, "0290001", "A", 22);
        testata(2, "2026-03-06", 11, QStringLiteral("A"), QStringLiteral("F"),
                QStringLiteral("000201"), "002");
        rigaIva(2, 1, "A", 50, 11, "002");
        rigaConto(2, 1, "0231001", "A", 61, QStringLiteral("F"), QStringLiteral("000201"), "002");
        rigaConto(2, 2, "0610001", "D", 50, QVariant(), QVariant(), "002");
        rigaConto(2, 3, "0290001", "D", 11, QVariant(), QVariant(), "002");
    }

    // Prepares the files and runs the scan; its result.
    qint16 esegui() {
        FileRecordExport file(fileTrasferimentoCoge());
        const auto casella = [&](int n) {
            return stato.caselle[n];
        };
        // A failed preparation is recorded but does not stop the scan, because the ASSERT macros
        // of GoogleTest cannot be used in a function that returns a value.
        EXPECT_EQ(
            file.verificaEsistenzaFilesExport(stato.caselle[ParametriTrasferimento::kCartella],
                                              casella, a.dialoghi, QStringLiteral("T")),
            0);
        // The scan works on the fixture's own state, so a second call in the same test starts from
        // what the first one left there and in the database.
        ScansionePrimaNota scansione(contesto(), file, stato);
        return scansione.Esamina_CG_PRINOTAT();
    }
    QByteArray contenuto(const char* nome) const {
        QFile f(QDir(uscita.path()).filePath(QString::fromLatin1(nome)));
        // A file that cannot be opened gives the same empty result as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The records of a file of length n.
    QList<QByteArray> records(const char* nome, int n) const {
        const QByteArray b = contenuto(nome);
        QList<QByteArray> r;
        // The length n must be above zero and include any line ending, since the file is read as
        // raw bytes. With 250 bytes and n = 100 the loop returns two records, and the 50 bytes
        // left over fail the check below.
        for (qsizetype i = 0; i + n <= b.size(); i += n)
            r << b.mid(i, n);
        EXPECT_EQ(b.size() % n, 0) << nome;
        return r;
    }
    int trasferite() {
        // Counts entries inserted with the flag already set as well. A query without a value gives
        // -1, which keeps it distinct from zero transferred entries.
        const auto r = a.azienda.scalare(
            QStringLiteral("SELECT COUNT(*) FROM CG_PRINOTAT WHERE flg_trasf_coge = 1"));
        return r.valore ? r.valore->toInt() : -1;
    }
};
