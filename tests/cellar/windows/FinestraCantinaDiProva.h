/*
 * Opens a real Q_G_PROD window over test databases and drives it through its controls. SetUp fills
 * the connection parameters and opens the databases; a test then writes the parameter records and
 * document types it needs, queues list answers in risposteLista and calls apri. From then on the
 * window's lookups pass through a callback that logs them in richieste and answers from that
 * queue. The control helpers look widgets up by object name inside finestra, so they need apri to
 * have run first. TearDown deletes the window while the fixture it refers to still exists.
 */
#pragma once

#include "cellar/windows/Q_G_PROD.h"
#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/SerbatoioVaso.h"
#include "core/StatoSuite.h"
#include "platform/PasswordVault.h"
#include "suitedb/ContestoSuite.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/ParametriExportVino.h"
#include "suitedb/ParametriOlio.h"
#include "suitedb/ParametriOperazioniCantina.h"
#include "suitedb/RecordParametri.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/ControlliDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/StatoSuiteDiProva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The cellar operation window on a company with the host's and the suite's tables, the common
// archives in their own database, scripted dialogs, a test window opener and a scripted
// lookup list.
class FinestraCantinaDiProva : public StatoSuiteDiProva {
protected:
    FinestraCantinaDiProva() : StatoSuiteDiProva(true) {}

    // Lookup requests in the order the window made them, logged even when the answer is a cancel.
    QList<RichiestaLista> richieste;
    QStringList risposteLista; // lines chosen, in order; "" (or none left) cancels
    // Becomes null by itself when the window is destroyed, so TearDown cannot delete it a second
    // time.
    QPointer<Q_G_PROD> finestra;

    // The article rows of the movements, in the order they were written.
    QStringList righeArticolo() {
        // Reads the rows back from the database instead of from the window. Each row becomes one
        // line of code, unit, quantity, price and description; numbers carry no padding and use a
        // decimal point, so a quantity of 12.50 reads 12.5.
        QStringList righe;
        const auto scritte = a.azienda.righe(
            QStringLiteral("SELECT cod_art, Cod_Um_Doc, Qta_Merce, Prz_Merce, Des_articolo_riga "
                           "FROM MG_MOVMAGR WHERE cod_art IS NOT NULL AND cod_art <> '' "
                           "ORDER BY prg_movimento, num_riga"),
            {});
        // ASSERT_ macros cannot be used in a function that returns a value, so a failed query is
        // recorded here and the function goes on to return its list.
        EXPECT_TRUE(scritte.ok());
        for (const QSqlRecord& r : scritte.valore)
            righe << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(r.value(0).toString(), r.value(1).toString())
                         .arg(r.value(2).toDouble())
                         .arg(r.value(3).toDouble())
                         .arg(r.value(4).toString());
        return righe;
    }

    void SetUp() override {
        stato.parametri.Nome_Server = a.database.server();
        stato.parametri.Nome_Db_Azienda = AmbienteTools::kAzienda;
        stato.parametri.Nome_Db_Comune = a.nomeComune;
        stato.parametri.Azienda_Sel = QStringLiteral("001");
        stato.Testo_Azienda = QStringLiteral("Azienda di prova");
        // The system database of the free-field captions.
        a.database.crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")});
        // Takes stato.parametri, so the server and database names above have to be set before this
        // call.
        ASSERT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, a.dialoghi), 0);
    }
    void TearDown() override { delete finestra.data(); }

    ContestoSuite suite() { return {a.azienda, a.dialoghi}; }

    // Opens the window in a work mode; shown and active unless it closed itself.
    void apri(const QString& tipoLavoro) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        const ContestoFinestra contesto(stato, finestre, parametri, apertura,
                                        ContestoFinestra::Origine::Menu);
        // The callback captures the fixture and writes to its members for as long as the window
        // lives.
        finestra = new Q_G_PROD(contesto, [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            // Each answer is consumed by one request. Once the queue is empty, further requests
            // get a null string, which stands for a cancel.
            return risposteLista.isEmpty() ? QString() : risposteLista.takeFirst();
        });
        if (!finestra->aperta())
            return;
        finestra->show();
        // Key and focus tests need the active window, because Qt delivers focus events only there.
        // A failed assertion leaves apri alone; the calling test carries on unless it checks for
        // fatal failures itself.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.data()));
    }

    // Parameter records written through their codecs.
    void scriviRegLutem(const QString& codice, const VettoreParametri& vettore) {
        ContestoSuite s = suite();
        ASSERT_TRUE(Scrive_su_XX_PAR_REGLUTEM(s.azienda, 0, codice, vettore).ok())
            << codice.toStdString();
    }
    void scriviExport(const QString& codice, const VettoreParametri& vettore) {
        ContestoSuite s = suite();
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s.azienda, 0, codice, vettore).ok())
            << codice.toStdString();
    }
    void scriviOlio(const ParametriOlio& olio) {
        // Value-initialised, so the entries that codifica does not write have a defined content
        // when the record is stored.
        VettoreParametri v{};
        olio.codifica(v);
        scriviRegLutem(kRecordOlio, v);
    }
    void scriviVino(const ParametriCantinaVino& vino) {
        VettoreParametri v{};
        vino.codifica(v);
        scriviRegLutem(kRecordCantinaVino, v);
    }
    void scriviImpresa(const ParametriExportOlio& impresa) {
        VettoreParametri v{};
        impresa.codifica(v);
        scriviExport(kRecordExportOlio, v);
    }
    void scriviGruppiVino(const ParametriArticoliVino& gruppi) {
        VettoreParametri v{};
        gruppi.codifica(v);
        // Goes to the export records, unlike scriviVino, which writes to the REGLUTEM ones.
        scriviExport(kRecordArticoliVino, v);
    }
    void tipoDocumento(const QString& codice, const QString& descrizione,
                       const QString& causale = QString(), const QString& gruppo = QString()) {
        a.esegui(QStringLiteral("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                                "cod_gruppo_tipodoc) VALUES (?, ?, ?, ?)"),
                 {codice, descrizione, causale, gruppo});
    }

    template <typename T> T* c(const QString& nome) { return controlloDi<T>(finestra.get(), nome); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QString etichetta(const QString& nome) { return c<QLabel>(nome)->text(); }
    // click() does nothing on a disabled button and does not move the focus. Call vaiA first when
    // leaving the previous field is part of the case.
    void clic(const QString& nome) { c<QAbstractButton>(nome)->click(); }
    // Types into a field as the user does: focus, whole text replaced.
    void scrivi(const QString& nome, const QString& testo) {
        QLineEdit* f = campo(nome);
        f->setFocus(Qt::TabFocusReason);
        // Lets work queued by the focus change run before the text is selected, so that it cannot
        // alter the selection afterwards.
        QApplication::processEvents();
        f->selectAll();
        // keyClicks with an empty string sends no key and would leave the old text in place;
        // Delete removes the selection.
        if (testo.isEmpty())
            QTest::keyClick(f, Qt::Key_Delete);
        else
            QTest::keyClicks(f, testo);
    }
    // Moves the focus to another control of the window, as a click on it does.
    void vaiA(const QString& nome) {
        // Only the focus moves: the control is not pressed and emits no clicked signal.
        c<QWidget>(nome)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void f6(const QString& nome) {
        QWidget* w = c<QWidget>(nome);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_F6);
    }
    // The gauges of every vessel slot as drawn: the empty part (tank full, strip whole) shows
    // vuoto; the covered strip shows the frame's colour.
    void controllaIndicatori(const QColor& vuoto) {
        const auto centro = [](QWidget* w) {
            // The centre is computed from the grabbed image, not from the widget, so it stays
            // right when the screen has a scale factor above 1.
            const QImage immagine = w->grab().toImage();
            return immagine.pixelColor(immagine.width() / 2, immagine.height() / 2)
                .name()
                .toStdString();
        };
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            auto* serbatoio = c<SerbatoioVaso>(QStringLiteral("Rec_Vuo_%1").arg(k));
            auto* striscia = c<StrisciaPerdita>(QStringLiteral("Per_Vuo_%1").arg(k));
            serbatoio->impostaRiempimento(serbatoio->altezzaPiena());
            EXPECT_EQ(centro(serbatoio), vuoto.name().toStdString());
            striscia->Visualizza_Perdita(striscia->larghezzaPiena());
            EXPECT_EQ(centro(striscia), vuoto.name().toStdString());
            // The same strip goes from full width to zero, so its centre pixel must change from
            // vuoto to the window colour.
            striscia->Visualizza_Perdita(0);
            EXPECT_EQ(centro(striscia),
                      finestra->palette().color(QPalette::Window).name().toStdString());
        }
    }
};
