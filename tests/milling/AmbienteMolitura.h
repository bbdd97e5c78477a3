/*
 * Prepares a connected company with the suite tables created, then hands out the contexts that
 * milling windows and routines run on. SetUp must finish before a derived fixture inserts rows,
 * because the tables exist only after it. Contexts and SQL helpers share the same company, so a
 * test can seed records, run the code and read the result back.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "hostdb/ContestoHost.h"
#include "lookup/TastoF6.h"
#include "platform/PasswordVault.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The suite's state on a company with the suite tables, for the milling windows and routines.
class AmbienteMolitura : public StatoSuiteDiProva {
protected:
    QList<RichiestaLista> richieste;
    QString rispostaLista;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato());
        ContestoSuite suite{a.azienda, a.dialoghi};
        ASSERT_EQ(Crea_Tabelle_Q_Lutem(suite).esito, 0);
    }

    ContestoFinestra contesto(const Apertura& apertura = {}) {
        return ContestoFinestra(stato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }
    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QStringLiteral("01"),
                            a.dialoghi};
    }
    // The answer is read at each call, so a test can set rispostaLista after opening a window. The
    // function captures this and must not outlive the fixture.
    ApriLista lista() {
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        };
    }
    // A failed query marks the test as failed but still returns a null QVariant, as does a result
    // without a value.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    // A field of a record of XX_PAR_REGLUTEM.
    QString campo(const QString& codRec, int n) {
        // The number is padded to two digits: 3 reads campo_03, 12 reads campo_12.
        return valore(QStringLiteral("SELECT campo_%1 FROM XX_PAR_REGLUTEM WHERE cod_rec = ?")
                          .arg(n, 2, 10, QLatin1Char('0')),
                      {codRec})
            .toString();
    }
    // Inserts a record with the fields given from campo_01 on; the others empty.
    void record(const QString& codRec, const QStringList& campi) {
        Parametri valori{codRec};
        // Fifteen values are bound whatever the length of campi, to match the placeholders after
        // the key; entries past the fifteenth are ignored.
        for (int n = 0; n < 15; ++n)
            valori << (n < campi.size() ? campi[n] : QString());
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, "
                 "campo_12, campo_13, campo_14, campo_15) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "?, ?, ?, ?, ?, ?)",
                 valori);
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};
