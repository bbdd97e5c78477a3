/*
 * Opens the real register window on a suite state that is connected as in normal use, so tests can
 * work its controls and check the database afterwards. SetUp works in dependency order: base data,
 * export record, suite state, database connections, then printer and settings. Only after that can
 * apri() build the window, because its context refers to suiteStato. The control helpers find the
 * window through radice(), and valore() reads stored results.
 */
#pragma once

// The oil register window on the oil company of the register tests (RegistroOlioDiProva), with
// export record "012" (folder "sian/" of the test folder, depot 000), the chosen printer
// "Laser" and the suite's state opened on the two databases.

#include "RegistroOlioDiProva.h"

#include "core/ContestoFinestra.h"
#include "core/FiltriTasti.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoSuite.h"
#include "oil/register/FrmZqRegOli.h"
#include "platform/IniFile.h"
#include "platform/PasswordVault.h"
#include "platform/StampanteRegistrata.h"
#include "support/ApriFinestreDiProva.h"
#include "support/ControlliDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

class FinestraRegistroOlio : public RegistroOlioDiProva, protected ControlliDiProva {
protected:
    QTemporaryDir lavoro;
    // Declared after lavoro because its initialiser takes a path from that folder.
    PasswordVault cassaforte{lavoro.filePath(QStringLiteral("password.key"))};
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi parametri;
    std::unique_ptr<StatoSuite> suiteStato;
    StampanteRegistrata* stampante = nullptr;
    // Declared last so that it is destroyed first, while the state and parameters it was opened
    // with still exist.
    std::unique_ptr<FrmZqRegOli> finestra;

    void SetUp() override {
        RegistroOlioDiProva::SetUp();
        ASSERT_TRUE(lavoro.isValid());
        ContestoSuite s = suite();
        // The export tables must exist before record "012" is inserted below.
        ASSERT_EQ(Crea_Tabelle_Import_Export(s).esito, 0);
        esegui(azienda,
               "INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04) "
               "VALUES ('012', 'RSSMRA70A01H501X1', ?, '000', 'IT00000001')",
               {cartellaSian()});
        // The year follows the current date: a run in 2027 adds a year from 2027-01-01 to
        // 2027-12-31 in state "A".
        esegui(comune,
               "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
               "cod_attivita_cont, dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) "
               "VALUES ('000001', ?, '01', ?, ?, 'A')",
               {QDate::currentDate().year(),
                QStringLiteral("%1-01-01").arg(QDate::currentDate().year()),
                QStringLiteral("%1-12-31").arg(QDate::currentDate().year())});
        suiteStato = std::make_unique<StatoSuite>(dialoghi, desktop, cassaforte,
                                                  lavoro.filePath(QStringLiteral("Q_Lutem.ini")));
        // Server, databases and company must be set before Apri_Data_Base_Q, which connects from
        // these parameters. The company code is the one used by the activity rows.
        suiteStato->parametri.Nome_Server = server();
        suiteStato->parametri.Nome_Db_Azienda = kDbAzienda;
        suiteStato->parametri.Nome_Db_Comune = QStringLiteral("QCOMUNE");
        suiteStato->parametri.Azienda_Sel = QStringLiteral("000001");
        suiteStato->Testo_Azienda = QStringLiteral("Azienda di prova");
        ASSERT_EQ(suiteStato->connessioni.Apri_Data_Base_Q(suiteStato->parametri, dialoghi), 0);
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // Kept as a non-owning pointer for the tests; it has to be taken before the move on the
        // next line empties registrata.
        stampante = registrata.get();
        suiteStato->stampa.usaStampante(std::move(registrata));
        IniFile ini(suiteStato->fileImpostazioni);
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), lavoro.path());
    }

    // Composes the path only and does not create the folder. The trailing slash is part of the
    // value stored in the export record.
    QString cartellaSian() const { return lavoro.filePath(QStringLiteral("sian")) + u'/'; }

    ContestoFinestra contestoFinestra(qint16 variante = 0) {
        Apertura apertura;
        apertura.Variante_Menu = variante;
        return ContestoFinestra(*suiteStato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }
    // A second call builds the new window before the old one is destroyed, because the assignment
    // takes effect only after make_unique returns.
    void apri(qint16 variante = 0) {
        finestra = std::make_unique<FrmZqRegOli>(contestoFinestra(variante));
        mostraFinestraDiProva(finestra.get());
    }
    // Null until apri() has run, so looking up controls needs an open window.
    QWidget* radice() const override { return finestra.get(); }
    // Reads through the base fixture's azienda handle and not through the connections opened in
    // suiteStato.
    QVariant valore(const QString& sql, const Parametri& p = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql, p);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }
};
