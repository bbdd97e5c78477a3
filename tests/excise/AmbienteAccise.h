/*
 * Sets up the suite's state for window tests and replaces what would need a user or a device with
 * recorders. Files sent to the screen end up in videoMostrati, list requests in richieste, and
 * dialogs are read through testi. SetUp connects first, since the later steps write to the
 * connected databases and to the settings file; derived fixtures must run it before adding their
 * own data.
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
#include "suitedb/ContestoSuite.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The suite's state on a company without the excise and export tables, with three depots
// and three nations, for the excise windows.
class AmbienteAccise : public StatoSuiteDiProva {
protected:
    StampanteRegistrata* stampante = nullptr;
    QList<RichiestaLista> richieste;
    // The answer to every list request; a test sets it before the window asks.
    QString rispostaLista;
    QStringList videoMostrati;

    void SetUp() override {
        // A fatal failure in the called function would end only that function; the macro ends
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        stampante = usaStampanteLaser();
        stato.stampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        // The windows must meet a company where these tables do not exist yet; IF EXISTS accepts a
        // database that already lacks them.
        for (const char* tabella : {"XX_PAR_EXPORT", "XX_TAB_ACCISE_2", "XX_PRO_ACCISE"})
            a.esegui(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QString::fromLatin1(tabella)));
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                 "('001', 0, 'Cantina'), ('002', 1, 'Conto terzi'), ('ZZ9', 2, 'Altro')");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                 "('004', '1', 'GERMANIA', 'DE'), ('001', '1', 'FRANCIA', 'FR'), "
                 "('036', '2', 'SVIZZERA', 'CH')");
    }

    ContestoFinestra contesto(ContestoFinestra::Origine origine = ContestoFinestra::Origine::Menu) {
        return ContestoFinestra(stato, finestre, parametri, Apertura{}, origine);
    }
    ContestoSuite suite() { return {a.azienda, a.dialoghi}; }
    // The answer is read when the list is asked for, so rispostaLista may change after this
    // function was handed over. It captures the fixture and must not outlive it.
    ApriLista lista() {
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        };
    }
    // A failed query is reported as a test failure and yields a null value, the same as a NULL
    // column, so callers converting it get 0 or an empty text.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    // A query that fails counts as a missing table and reports nothing.
    bool tabellaEsiste(const QString& tabella) {
        const auto r = a.azienda.scalare(a.azienda.dialetto().queryTabellaEsiste(), {tabella});
        return r.ok() && r.valore && r.valore->toInt() > 0;
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};

// Types into the focused field through its key filters.
inline void digita(QWidget* campo, const QString& testo) {
    campo->setFocus();
    QTest::keyClicks(campo, testo);
}

// Today as the date boxes show it.
inline QString testoOggi() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
