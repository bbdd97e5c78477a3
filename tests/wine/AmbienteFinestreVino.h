/*
 * Prepares everything a wine window needs to run in a test, with recorders in place of the desktop
 * and the printer. SetUp connects the suite state to the test database, installs the printer,
 * writes the settings file and creates the wine tables. A test then passes contesto() to the
 * window and lista() as its lookup list, and afterwards inspects what was recorded.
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

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The suite's state on a company with the wine tables, for the wine windows.
class AmbienteFinestreVino : public testing::Test {
protected:
    // The common archives in the company database, or in their own.
    explicit AmbienteFinestreVino(bool comuneSeparato = false) : a(comuneSeparato) {}

    AmbienteTools a;
    // Declared before cassaforte and stato, whose initialisers build file paths inside this
    // folder.
    QTemporaryDir cartella;
    PasswordVault cassaforte{cartella.filePath(QStringLiteral("password.key"))};
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi parametri;
    StatoSuite stato{a.dialoghi, desktop, cassaforte,
                     cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    QList<RichiestaLista> richieste;
    QString rispostaLista;
    QStringList videoMostrati;

    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = a.nomeComune;
        stato.Testo_Azienda = QStringLiteral("Azienda di prova");
        // The server and database names have to be set before this call. A result other than 0
        // ends the set-up, and the test body is not run.
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        stato.stampa.usaStampante(std::move(stampante));
        stato.stampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile ini(stato.fileImpostazioni);
        // The value joins the name, driver and port of the printer installed above, so the
        // settings point to that same printer.
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        ContestoSuite suite{a.azienda, a.dialoghi};
        Crea_Tabelle_Vino(suite);
        a.esegui("DELETE FROM XX_TAB_CATVINO");
    }

    ContestoFinestra contesto(const Apertura& apertura = {}) {
        return ContestoFinestra(stato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }
    // The answer is read when the list is opened, so a test may set rispostaLista after the window
    // is built. The function captures this and must not outlive the fixture.
    ApriLista lista() {
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        };
    }
    // A failed query marks the test as failed but does not stop it; the caller then gets an
    // invalid QVariant, as it does when there is no value.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};
