/*
 * Prepares a connected company with empty print settings for tests of the parametric print
 * windows. SetUp creates the system database, connects the state and clears the records that the
 * tests want to write themselves. A test then builds a window from contesto() and lista(), drives
 * it through its fields, and reads the outcome back from the tables or from the recorded messages.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "lookup/TastoF6.h"
#include "platform/PasswordVault.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// A company with the host's and the suite's tables, its qSYS, and the suite's state on it,
// for the windows of the parametric prints. No print definitions and no record "007".
class AmbienteParametriStampe : public StatoSuiteDiProva {
protected:
    Db sistema;
    QList<RichiestaLista> richieste;
    QString rispostaLista;

    void SetUp() override {
        a.database.crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")});
        sistema = a.database.apri(QStringLiteral("qSYS"));
        // A fatal failure inside connettiStato leaves only that function; the wrapper also stops
        // SetUp, so the statements below do not run on a state that is not connected.
        ASSERT_NO_FATAL_FAILURE(
            connettiStato(QStringLiteral("Azienda di prova"), QStringLiteral("001")));
        a.esegui("DELETE FROM XX_PAR_STAMPE");
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'");
    }

    ContestoFinestra
    contesto(const Apertura& apertura = {},
             ContestoFinestra::Origine origine = ContestoFinestra::Origine::Modale) {
        return ContestoFinestra(stato, finestre, parametri, apertura, origine);
    }
    // The callback records each request and gives the same answer until the test changes
    // rispostaLista. It holds this, so it must not be called after the fixture is gone.
    ApriLista lista() {
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return rispostaLista;
        };
    }
    // A failed query is reported but does not stop the test. Both a failure and a missing value
    // end as an invalid QVariant, so campo07() gives an empty string for a missing record as well
    // as for an empty field.
    QVariant valore(const QString& sql, const Parametri& valori = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, valori);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
    QString campo07() {
        return valore("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'").toString();
    }
    QStringList testi() const { return a.dialoghi.testi(); }
    void didascalia(const QString& campo, const QString& testo) {
        ASSERT_TRUE(sistema
                        .esegui("INSERT INTO TS_CAMPILIBERI (cod_tabella, cod_campo, des_database, "
                                "des_label) VALUES ('MG_MOVMAGR', ?, ?, ?)",
                                {campo, AmbienteTools::kAzienda, testo})
                        .ok());
    }
    // The INSERT names no columns, so its five values depend on the column order of XX_PAR_STAMPE.
    // The default listini is an invalid QVariant, which Qt binds as NULL.
    void definizione(const QString& nome, const QString& campi, const QString& larghezze,
                     const QVariant& listini = QVariant()) {
        a.esegui("INSERT INTO XX_PAR_STAMPE VALUES ('0', ?, ?, ?, ?)",
                 {nome, campi, larghezze, listini});
    }
    // A column name cannot be a bound parameter, so it is put into the text; the definition's name
    // is bound.
    QVariant colonnaStampa(const QString& colonna, const QString& nome) {
        return valore(QStringLiteral("SELECT %1 FROM XX_PAR_STAMPE WHERE tip_sta = '0' AND "
                                     "des_sta = ?")
                          .arg(colonna),
                      {nome});
    }

    // Types into a field and leaves it for another control, as the user does.
    static void scriviELascia(QWidget& finestra, const QString& nome, const QString& testo,
                              const QString& poi) {
        auto* campo = finestra.findChild<QLineEdit*>(nome);
        ASSERT_NE(campo, nullptr) << nome.toStdString();
        campo->setFocus();
        campo->setText(testo);
        auto* altro = finestra.findChild<QWidget*>(poi);
        ASSERT_NE(altro, nullptr) << poi.toStdString();
        // setText alone does not count as editing by the user; moving the focus away is what runs
        // the checks made on leaving a field.
        altro->setFocus();
    }
};
