#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "core/ParametriCondivisi.h"
#include "core/SerbatoioVaso.h"
#include "shell/Q_QxMenu.h"
#include "vessels/FinestreRecipienti.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window on the demo company with the vessel windows, started.
class RecipientiDalMenu : public testing::Test {
protected:
    AmbienteShell a;
    FinestreScriptate avvio;
    ParametriCondivisi parametri;
    std::unique_ptr<Q_QxMenu> menu;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio);
        registraFinestreRecipienti(menu->registrazione());
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        a.dialoghi.svuota();
    }
    template <typename T> static T* c(QWidget* finestra, const QString& nome) {
        T* w = finestra->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    static double numero(QString testo) {
        return testo.remove(QStringLiteral("Kg"))
            .remove(QStringLiteral("Lt"))
            .trimmed()
            .replace(u',', u'.')
            .toDouble();
    }
};

TEST_F(RecipientiDalMenu, LaTileApreLaTabellaSulSuoRecipiente) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Vis_Oli"));
    ASSERT_TRUE(voce && voce->isEnabled());
    voce->trigger();
    QWidget* vista = menu->finestre().aperta(QStringLiteral("Q_VIS_CAN"));
    ASSERT_NE(vista, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista));
    c<QPushButton>(vista, QStringLiteral("Elabora"))->click();
    const QString codice = c<QGroupBox>(vista, QStringLiteral("Cnt_0"))->title();
    const double contenuto = numero(c<QLabel>(vista, QStringLiteral("Tot_Litri_0"))->text());
    ASSERT_FALSE(codice.isEmpty());
    const QString dal = c<QLineEdit>(vista, QStringLiteral("DT_0"))->text();
    const QString deposito = c<QLineEdit>(vista, QStringLiteral("Cod_Dep"))->text();

    QString visto;
    QTimer::singleShot(0, [&] {
        QWidget* tabella = QApplication::activeModalWidget();
        if (!tabella || tabella->objectName() != QLatin1String("Q_TB_REC"))
            return;
        visto = c<QPushButton>(tabella, QStringLiteral("CmdExit"))->text() + u'|' +
                c<QLineEdit>(tabella, QStringLiteral("Cod_Rec"))->text() + u'|' +
                c<QLineEdit>(tabella, QStringLiteral("DT_2"))->text() + u'|' +
                c<QLineEdit>(tabella, QStringLiteral("Cod_Dep"))->text() + u'|' +
                QString::number(numero(c<QLabel>(tabella, QStringLiteral("Tot_LT"))->text()));
        c<QPushButton>(tabella, QStringLiteral("CmdExit"))->click();
    });
    QTest::mouseClick(c<SerbatoioVaso>(vista, QStringLiteral("Rec_Vuo_0")), Qt::LeftButton);
    EXPECT_EQ(visto, QStringLiteral("&Ritorno|%1|%2|%3|%4")
                         .arg(codice, dal, deposito, QString::number(contenuto)));
    EXPECT_EQ(c<QGroupBox>(vista, QStringLiteral("Cnt_0"))->title(), codice);
}

} // namespace
