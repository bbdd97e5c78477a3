/*
 * Opens the real parametric print window on a test company and drives it as a user would. SetUp
 * connects the state and scripts the windows that it may open modally; the test then writes
 * definitions and options and calls apri(). Fields are changed by moving the focus, so that the
 * checks made on leaving them run. Lookup lists are answered from a queue, and each request is
 * kept for the test to inspect.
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
#include "prints/parametric/windows/FrmZqQXSTAR.h"
#include "prints/parametric/windows/Par_STAR.h"
#include "prints/parametric/windows/Par_Stam.h"
#include "support/AmbienteTools.h"
#include "support/ApriFinestreDiProva.h"
#include "support/ControlliDiProva.h"
#include "support/DesktopRegistrato.h"
#include "support/StatoSuiteDiProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <ostream>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << '"' << testo.toStdString() << '"';
}
// GoogleTest finds these overloads by argument type, so they must stay in the global namespace,
// where QString and QStringList are declared. An empty list prints as {""}, the same as a list
// holding one empty string.
inline void PrintTo(const QStringList& testi, std::ostream* os) {
    *os << "{\"" << testi.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}

// An options record as the options window writes it: blanks for the group at 15-17.
inline QString campo07Vuoto() {
    // 14 zeros, 3 blanks and 13 zeros make 30 characters; the blanks fall on positions 15 to 17
    // counted from 1.
    return QString(14, u'0') + QStringLiteral("   ") + QString(13, u'0');
}

// The suite's state on a company with the suite's tables, for the parametric print window;
// the windows it opens modally and its lookup lists are scripted.
class AmbienteStampeParametriche : public StatoSuiteDiProva, protected ControlliDiProva {
protected:
    QList<RichiestaLista> richieste;
    QStringList risposteLista; // the lines chosen, in order; none left cancels
    std::unique_ptr<FrmZqQXSTAR> finestra;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            connettiStato(QStringLiteral("Azienda di prova"), QStringLiteral("001")));
        usaStampanteLaser();
        // Each of these windows answers at once with an invalid QVariant, so no test stops at a
        // modal window that nobody closes.
        for (const QString& nome : {kFinestraPar_STAR, kFinestraPar_Stam, kFinestraCambioAzienda})
            finestre.modali.insert(nome, [](const Apertura&) { return QVariant(); });
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep) VALUES ('001', 'Deposito Centrale'), "
                 "('002', 'Oleificio')");
    }
    // The window goes first, while the lists that its lookup callback writes to, and the state it
    // was built on, are still whole.
    void TearDown() override { finestra.reset(); }

    void definizione(const QString& nome, const QString& codici, const QString& larghezze) {
        a.esegui("INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi) VALUES "
                 "('0', ?, ?, ?)",
                 {nome, codici, larghezze});
    }
    void record007(const QString& campo07) {
        // Removing the old record first lets a test call this again to replace the options, with
        // no second '007' row.
        a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'");
        a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_07) VALUES ('007', ?)", {campo07});
    }
    // The four built-in definitions' names with two of their columns, and an options record.
    void definizioniEOpzioni(const QString& campo07 = campo07Vuoto()) {
        // Codes and widths must stay in step: the two strings have the same length in each
        // definition, 24 digits here, then 30 and 20. A column added to one string needs its width
        // in the other.
        definizione("ANAGRAFICA ARTICOLI PRIMA PARTE", "000102030708091516242617",
                    "031545020304040808150606");
        definizione("DATI CONTABILI DA ARTICOLI", "000103927172227475767788899091",
                    "031502080403100810081008100810");
        definizione("DATI CONTABILI DA ORDINI E IMPEGNI", "00010203926566676869",
                    "04154003080810081008");
        record007(campo07);
    }

    ContestoFinestra contesto() {
        Apertura apertura;
        // The same value that definizione() stores in tip_sta.
        apertura.Tipo_Lavoro = QStringLiteral("0");
        return ContestoFinestra(stato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }
    ApriLista lista() {
        return [this](const RichiestaLista& r, QWidget*) {
            richieste << r;
            // Answers are used up in order. An empty string stands for a cancelled list, so a
            // request that the test did not foresee changes nothing by accident and still shows up
            // in richieste.
            return risposteLista.isEmpty() ? QString() : risposteLista.takeFirst();
        };
    }
    void apri() {
        // On a second call the new window is built before the old one is destroyed, because the
        // assignment takes place last.
        finestra = std::make_unique<FrmZqQXSTAR>(contesto(), lista());
        mostraFinestraDiProva(finestra.get());
    }
    QWidget* radice() const override { return finestra.get(); }
    QLineEdit* campo(const QString& nome) { return c<QLineEdit>(nome); }
    QCheckBox* spunta(const QString& nome) { return c<QCheckBox>(nome); }
    QString testo(const QString& nome) { return campo(nome)->text(); }
    // Types into a field and leaves it for another control.
    void scrivi(const QString& nome, const QString& t, const QString& poi) {
        QLineEdit* w = campo(nome);
        w->setFocus();
        // Lets the arrival in the field be handled before the text changes, as it would be with a
        // user.
        QApplication::processEvents();
        w->setText(t);
        // The target must be enabled: Qt gives no focus to a disabled widget, so the field would
        // not be left and its checks would not run.
        c<QWidget>(poi)->setFocus();
        QApplication::processEvents();
    }
    void f6(const QString& nome) {
        campo(nome)->setFocus();
        // The key is sent after the focus has moved but without leaving the field, so the lookup
        // starts from the text as it stands, before any check made on leaving.
        QTest::keyClick(campo(nome), Qt::Key_F6);
    }
    QStringList righe(const QString& combo) {
        QStringList r;
        auto* box = c<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i)
            r << box->itemText(i);
        return r;
    }
    QStringList testi() const { return a.dialoghi.testi(); }
};
