/*
 * Opens the template document print window on a test company and drives it as a user would, with
 * its modal windows and lookup lists answered by the fixture. SetUp connects the state, puts in
 * the recorded printer and registers handlers for the two modal windows. A test first inserts the
 * rows it needs and scripts its answers, then calls apri, and works on the controls by name
 * through campo, combo, f6 and clic. The lookup requests pile up in richieste and the database
 * helpers read back what the window stored.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "core/ParametriGenerali.h"
#include "lookup/TastoF6.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "prints/templates/windows/FinestreDocumenti.h"
#include "prints/templates/windows/FrmZqQXSTDO.h"
#include "support/ControlliDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <ostream>

// The suite's state on a company with the suite's tables, for the template document print
// window; the windows it opens modally and its lookup lists are scripted.
class AmbienteStampaDocumenti : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    QList<RichiestaLista> richieste;
    QStringList risposteLista; // the lines chosen, in order; none left cancels
    int par_Sta2 = 0;          // times the parameters window was shown
    // What the parameters window does when shown (by default nothing: closed by its box).
    std::function<void(const Apertura&)> allaPar_Sta2;
    QString rispostaPar_StDo; // the reply of the definitions window
    std::unique_ptr<FrmZqQXSTDO> finestra;
    StampanteRegistrata* stampante = nullptr;
    QTemporaryDir temporanei;

    void SetUp() override {
        // Without this check a fatal failure inside connettiStato would end that function alone,
        // and SetUp would go on with an unconnected state.
        ASSERT_NO_FATAL_FAILURE(
            connettiStato(QStringLiteral("Azienda di prova"), QStringLiteral("001")));
        stampante = usaStampanteLaser();
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), temporanei.path());
        finestre.modali.insert(kFinestraPar_Sta2, [this](const Apertura& apertura) {
            ++par_Sta2;
            if (allaPar_Sta2)
                allaPar_Sta2(apertura);
            return QVariant();
        });
        // Captures the fixture, so the reply is the value rispostaPar_StDo holds at the moment the
        // window is opened.
        finestre.modali.insert(kFinestraPar_StDo,
                               [this](const Apertura&) { return QVariant(rispostaPar_StDo); });
    }
    // The window goes while the state, the scripted windows and the temporary folder still exist;
    // left to the destructors, the folder declared after it would be removed first.
    void TearDown() override { finestra.reset(); }

    void definizione(const QString& famiglia, const QString& nome, const QString& file,
                     const QString& campi = QString()) {
        a.esegui("INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
                 "VALUES (?, ?, ?, '', ?)",
                 {famiglia, nome, campi, file});
    }
    // The old record is deleted first, so one row "008" remains however often a test calls this.
    void record008(const QVariant& campo07) {
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'");
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('008', ?)", {campo07});
    }
    // Gives a marker text when the query yields no value, so that a test can tell this from an
    // empty campo_07.
    QString campo07() {
        const auto v =
            a.azienda.scalare("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '008'");
        return v.valore ? v.valore->toString() : QStringLiteral("(missing)");
    }
    // A record "008" filled in: options "0", no default print, columns widened.
    static QString opzioni(const QString& prime6 = QStringLiteral("000000"),
                           const QString& tipo = QStringLiteral("      ")) {
        // With the default arguments the record is 6 + 14 + 3 + 6 + 1 = 30 characters long, tipo
        // filling positions 24 to 29. Both arguments must be six characters, or what follows them
        // shifts.
        return prime6 + QString(14, u'0') + QStringLiteral("000") + tipo + QStringLiteral("1");
    }
    void tipoDoc(const QString& codice, const QString& descrizione,
                 const QVariant& libero = QVariant()) {
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero2) VALUES "
                 "(?, ?, ?)",
                 {codice, descrizione, libero});
    }
    QString libero2(const QString& codice) {
        const auto v = a.azienda.scalare(
            "SELECT des_campo_libero2 FROM MG_TIPODOC WHERE cod_tipodoc = ?", {codice});
        return v.valore ? v.valore->toString() : QString();
    }

    // Builds the context a window gets when opened from the menu, with the work mode and document
    // key placed in its Apertura.
    ContestoFinestra contesto(const QString& lavoro, const QString& chiave) {
        Apertura apertura;
        apertura.Tipo_Lavoro = lavoro;
        apertura.Chiave_Documento_Stampa = chiave;
        return ContestoFinestra(stato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }
    ApriLista lista() {
        // The request is logged before the answer is taken, so a cancelled lookup is recorded too.
        // An empty text stands for the cancel.
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            return risposteLista.isEmpty() ? QString() : risposteLista.takeFirst();
        };
    }
    // Opens the window; false when it closed as it opened.
    bool apri(const QString& lavoro, const QString& chiave = QString(),
              StampeDocumenti::EsecuzioniDocumenti esecuzioni = {}) {
        finestra =
            std::make_unique<FrmZqQXSTDO>(contesto(lavoro, chiave), std::move(esecuzioni), lista());
        // The unique_ptr owns the window; if closing it also deleted it, the later reset would
        // delete it a second time.
        finestra->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!finestra->caricata())
            return false;
        finestra->show();
        // Key presses and focus need an active window. A timeout is reported as a failure, but
        // apri still returns true.
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        return true;
    }
    // Null until the first apri and after TearDown, so the lookups by name need an opened window.
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QComboBox* combo(const QString& nome) { return c<QComboBox>(nome); }
    QStringList voci(const QString& nome) {
        QStringList r;
        for (int i = 0; i < combo(nome)->count(); ++i)
            r << combo(nome)->itemText(i);
        return r;
    }
    // Asks for visibility relative to the window, so the answer depends on the control and its
    // parents below the window, not on whether the window itself is on screen.
    bool visibile(const QString& nome) { return c<QWidget>(nome)->isVisibleTo(finestra.get()); }
    void f6(const char* nome) {
        QWidget* w = c(QString::fromLatin1(nome));
        // Focus comes first and its events are processed, so that the handlers for entering the
        // field have run before F6 arrives.
        w->setFocus();
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_F6);
    }
    void clic(const char* nome) { c<QPushButton>(QString::fromLatin1(nome))->click(); }
    QStringList testi() const { return a.dialoghi.testi(); }
};
