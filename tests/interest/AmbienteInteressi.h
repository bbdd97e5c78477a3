/*
 * Builds a company database for the interest tests and gives them the means to change it and read
 * it back. SetUp() connects, creates the suite tables and writes the fixed rows, ending with one
 * document, its instalment and the parameter record. Tests add rows through the same helpers that
 * SetUp() uses, and can rewrite single parameter fields when a case needs other settings. The
 * helpers that read the database all go through one scalar query, which reports a failed query to
 * the running test. The contexts for the code under test are built anew at each call.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "hostdb/ContestoHost.h"
#include "interest/CalcoloInteressi.h"
#include "interest/ParametriInteressi.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <gtest/gtest.h>

// A company with the suite tables, customer 000123 (payment code "BB30") with invoice 45/A of
// 01/03/2024 (cause "FVE", key 501) and one instalment of 1.220,00 due 31/03/2024 (row 1),
// record "016" with rate "8,00", invoice type "FI" (class "FAV", no series), pro-forma type
// "PF" (class "FPV"), interest article "INTMORA" (revenue account, VAT 22), opening cause
// "FVE", collecting cause "INC" and last calculation date 28/02/2024.
class AmbienteInteressi : public StatoSuiteDiProva {
protected:
    void SetUp() override {
        // A fatal assertion in a called function only leaves that function, so the macro is needed
        // to stop SetUp() when the connection fails.
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        ContestoSuite suite{a.azienda, a.dialoghi};
        ASSERT_EQ(Crea_Tabelle_Q_Lutem(suite).esito, 0);
        // BL is the contrast to FI and PF: a purchase type with a class of its own and no VAT
        // register.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                 "cod_gruppo_tipodoc, Cod_Reg_Iva, num_reg_iva, cod_caucon) VALUES "
                 "('FI', 'Fattura interessi', 'VEN', 'FAV', 'V', 1, 'FV1'), "
                 "('PF', 'Pro-forma interessi', 'VEN', 'FPV', NULL, NULL, NULL), "
                 "('BL', 'Bolla acquisto', 'ACQ', 'BLA', NULL, NULL, NULL)");
        // SENZACP has no revenue account, so a test can point the record at an article that lacks
        // one.
        a.esegui("INSERT INTO MG_ARTBASE (cod_art, Des_Articolo, cod_um, cod_iva_ven, "
                 "cod_cpart_ric) VALUES ('INTMORA', 'Interessi di mora', 'NR', '22', '0501003'), "
                 "('SENZACP', 'Senza conto', 'NR', '22', NULL)");
        // The CA_ tables are written through archivi(), while the other inserts use the form of
        // esegui() without a target.
        a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva) VALUES ('22', 22)");
        a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                              "('000123', 'Enoteca Rossi'), ('000124', 'Bar Bianchi')");
        // Customer 000124 has no payment code, unlike 000123; it starts without documents.
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag) VALUES "
                 "('000123', 'C', 'BB30'), ('000124', 'C', NULL)");
        a.esegui("INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) VALUES "
                 "('000123', 'C', '0501001'), ('000124', 'C', '0501002')");
        a.esegui("INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) VALUES "
                 "('1C30', '2601001')");
        a.esegui(a.archivi(), "INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon) VALUES "
                              "('STD', 'FVE'), ('STD', 'INC')");
        a.esegui("INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('BB30'), ('RD')");
        // The document comes first because the instalment below refers to it by key 501.
        documento(501, "000123", "2024-03-01", "45", "A", "FVE", 1220);
        scadenza(9001, 501, 1, "2024-03-31", 1220);
        record016();
    }

    // The customer flag "C" and payment code "BB30" are fixed in the statement, so a document of
    // 000124 also carries "BB30" although that customer has no code of its own.
    void documento(int prg, const QString& cliente, const QString& data, const QVariant& numero,
                   const QVariant& serie, const QString& causale, double valore, double pagato = 0,
                   const QVariant& valuta = QVariant()) {
        a.esegui("INSERT INTO CO_DOCUMENTI (prg_documento, ind_clifor, cod_clifor, Dat_Doc, "
                 "Des_Num_Doc, sig_serie_doc, Cod_Pag, cod_caucon, val_documento, val_pagato, "
                 "Dat_valuta) VALUES (?, 'C', ?, ?, ?, ?, 'BB30', ?, ?, ?, ?)",
                 {prg, cliente, data, numero, serie, causale, valore, pagato, valuta});
    }
    // The due date is a QVariant, unlike the QString date of documento(), so a test can pass an
    // instalment with no date. The document key is written as given, without a lookup.
    void scadenza(int prg, int documento, int riga, const QVariant& data, double daPagare,
                  double pagato = 0, const QVariant& tipoPagamento = QStringLiteral("RB"),
                  const QVariant& storico = QVariant()) {
        a.esegui("INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, dat_scadenza, "
                 "val_da_pagare, val_pagato, cod_tipo_pag, des_campo_libero1) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {prg, documento, riga, data, daPagare, pagato, tipoPagamento, storico});
    }
    // Writes only the link between a collecting document and an instalment. Paid amounts do not
    // change, so a test that needs them passes them to documento() and scadenza().
    void pagamento(int documentoIncasso, int scadenza) {
        a.esegui("INSERT INTO CO_PAGAMENTI (prg_documento_pag, prg_scadenza) VALUES (?, ?)",
                 {documentoIncasso, scadenza});
    }
    // Can be called again in a test to replace the record with another minimum or delay; any
    // earlier impostaCampo() change is then lost.
    void record016(const QString& minimo = QStringLiteral("0"),
                   const QString& ritardo = QString()) {
        // SetUp() has already written a record 016, so without the delete a second call would try
        // to add another one.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'");
        // The order follows the column list below: the record code, then campo_01 to campo_15.
        // Fields that hold two values rely on padding: "FI" is filled to 15 characters so that
        // "PF" starts at offset 15, and in campo_08 the delay starts at offset 10. leftJustified()
        // does not shorten, so a minimum over 10 characters would shift the delay.
        Parametri v{QStringLiteral("016"),
                    QStringLiteral("8,00"),
                    QStringLiteral("FI").leftJustified(15) + QStringLiteral("PF"),
                    QStringLiteral("INTMORA"),
                    QStringLiteral("FVE").leftJustified(24),
                    QStringLiteral("INC").leftJustified(24),
                    QString(24, u' '),
                    QString(),
                    minimo.leftJustified(10) + ritardo.leftJustified(10),
                    QStringLiteral("28/02/2024"),
                    QString(29, u'0') + u'1',
                    QString(),
                    QString(),
                    QString(),
                    QString(),
                    QString()};
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, "
                 "campo_12, campo_13, campo_14, campo_15) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "?, ?, ?, ?, ?, ?)",
                 v);
    }
    // Reads the stored fields at each call, so changes made with impostaCampo() show up in the
    // result. The columns count from 1 and the vector from 0.
    ParametriInteressi parametri016() {
        VettoreParametri v{};
        for (int n = 1; n <= 15; ++n)
            v[n - 1] = campo(n);
        return ParametriInteressi::decodifica(v);
    }
    void impostaCampo(int n, const QString& valore) {
        // A column name cannot be a bound parameter, so the number is put into the text with two
        // digits, 3 giving campo_03; the value itself is bound.
        a.esegui(QStringLiteral("UPDATE XX_PAR_REGLUTEM SET campo_%1 = ? WHERE cod_rec = '016'")
                     .arg(n, 2, 10, QLatin1Char('0')),
                 {valore});
    }

    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QStringLiteral("00"),
                            a.dialoghi};
    }
    ContestoFinestra contestoFinestra() {
        return ContestoFinestra(stato, finestre, parametri, Apertura{},
                                ContestoFinestra::Origine::Menu);
    }
    // A failed query is recorded as a non-fatal failure and the test goes on with an invalid
    // QVariant. conta() then gives 0 and campo() an empty text, so such a result alone does not
    // prove that the row was read.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    int conta(const QString& sql, const Parametri& parametri = {}) {
        return valore(sql, parametri).toInt();
    }
    QString campo(int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = '016'")
                          .arg(n, 2, 10, QLatin1Char('0')))
            .toString();
    }
    QString storico(int prgScadenza) {
        return valore("SELECT des_campo_libero1 FROM CO_SCADENZE WHERE prg_scadenza = ?",
                      {prgScadenza})
            .toString();
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};
