/*
 * Lets the oil windows open on a connected test state while what they show or ask for is captured
 * in memory. SetUp connects first and stops there on a fatal failure, so the video hook, the
 * temporary folder setting and the oil tables are added only to a connected state. Tests open a
 * window with contesto() and lista(), then compare richieste, videoMostrati, testi() and valore()
 * with what they expect.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "lookup/TastoF6.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The suite's state on a company with the oil tables, for the oil windows.
class AmbienteFinestreOlio : public StatoSuiteDiProva {
protected:
    QList<RichiestaLista> richieste;
    QString rispostaLista;
    QStringList videoMostrati;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        usaStampanteLaser();
        stato.stampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        ContestoSuite suite{a.azienda, a.dialoghi};
        Crea_Tabelle_Olio(suite);
    }

    ContestoFinestra contesto(const Apertura& apertura = {}) {
        return ContestoFinestra(stato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }
    // The callback reads rispostaLista when it is called, so a test can change the answer after
    // handing it to a window. It captures this, so the fixture must outlive it.
    ApriLista lista() {
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        };
    }
    // A failed query marks the test as failed but lets it go on; without a value the result is an
    // invalid QVariant.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};
