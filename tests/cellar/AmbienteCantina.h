/*
 * Fills a company database and the common archives before each test, then gives the tests short
 * helpers to run SQL on either one and to read single values back. SetUp opens the run's state
 * first, then inserts the causes, the document types that point to them and the MIPAAF codes.
 * Reads all pass through valore, which turns a failed query into a test failure and an empty
 * result.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "platform/PasswordVault.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

// A company with the suite's tables, the common archives in their own database, the run's
// state on its connections and a recording window opener; a few causes, document types and
// MIPAAF codes.
class AmbienteCantina : public StatoSuiteDiProva {
protected:
    AmbienteCantina() : StatoSuiteDiProva(true) {}

    void SetUp() override {
        // If the connection fails, this returns from SetUp at once, so the inserts below are not
        // tried without a database.
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        comune("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+'), "
               "('SCA', '-')");
        for (const char* carico : {"IMBO", "ETIC", "TAGL", "CERT", "X1"})
            tipoDoc(carico, "CAR");
        for (const char* scarico : {"IMBS", "ETIS", "PERD"})
            tipoDoc(scarico, "SCA");
        // This update and the next need the rows tipoDoc has just inserted: run earlier they would
        // match nothing and raise no error.
        azienda("UPDATE MG_TIPODOC SET des_campo_libero2 = 'STAMPA1' WHERE cod_tipodoc = 'X1'");
        azienda("UPDATE MG_TIPODOC SET des_campo_libero2 = 'IMBOSTAMPA9' "
                "WHERE cod_tipodoc = 'IMBO'");
        azienda("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Segno_Opz) VALUES "
                "('001', 'IMBO', 'Imbottigliamento', '+-'), ('001', 'TAGL', 'Taglio', '+-'), "
                "('001', 'ZZZZ', 'Scarico', '- '), ('001', 'USSD', 'Uscita', '- '), "
                "('001', 'CASD', 'Carico', '+ '), ('001', 'PERD', 'Perdita', '- ')");
    }

    ContestoHost host(const QString& tipoLavoro = QStringLiteral("00")) {
        return contestoHost(stato, tipoLavoro);
    }
    void azienda(const QString& sql, const Parametri& p = {}) { a.esegui(a.azienda, sql, p); }
    void comune(const QString& sql, const Parametri& p = {}) { a.esegui(a.comune, sql, p); }
    void tipoDoc(const QString& codice, const QString& causale) {
        azienda(QStringLiteral("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) "
                               "VALUES (?, ?, ?)"),
                {codice, QStringLiteral("Tipo ") + codice, causale});
    }
    // The failure is not fatal: after a failed or valueless read the test goes on with an invalid
    // QVariant.
    QVariant valore(const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, p);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    // An invalid QVariant becomes an empty string, so an empty result alone does not tell a blank
    // column from a failed read.
    QString campoLibero2(const QString& tipo) {
        return valore(QStringLiteral("SELECT des_campo_libero2 FROM MG_TIPODOC WHERE "
                                     "cod_tipodoc = ?"),
                      {tipo})
            .toString();
    }
    // A column name cannot be a bound parameter, so n goes into the text, padded to two digits: 3
    // reads campo_03, 12 reads campo_12.
    QString campoRecord(const QString& codRec, int n) {
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = ?")
                          .arg(n, 2, 10, QLatin1Char('0')),
                      {codRec})
            .toString();
    }
};
