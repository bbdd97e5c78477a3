/*
 * Drives the print parameters window from the menu to the database: the menu entry opens it, a
 * tick changes it and closing it saves the record. The window is looked up in the menu's register
 * of open windows by its key, which is also how the test sees that a second trigger makes no
 * second window.
 */
#include "support/AvvioSenzaParConnESceAzi.h"
#include "support/MenuDemoDiProva.h"

#include "core/ParametriCondivisi.h"
#include "platform/StampanteRegistrata.h"
#include "prints/FinestreStampe.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ParametriStampeDalMenu : public MenuDemoDiProva {
protected:
    void SetUp() override { avviaMenuDemo(registraFinestreStampe); }
};

TEST_F(ParametriStampeDalMenu, LaVoceApreUnaSolaFinestraCheSalvaIlRecordAllaChiusura) {
    QAction* voce = menu->findChild<QAction*>(QStringLiteral("M_Par_Star"));
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(voce->isEnabled());
    EXPECT_EQ(voce->text(), "Parametri per &Stampe da Articoli e Movimenti di Magazzino");
    voce->trigger();
    QWidget* finestra = menu->finestre().aperta(QStringLiteral("Par_STAR"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    EXPECT_EQ(finestra->windowTitle(), "Parametri per stampe parametriche articoli");
    voce->trigger();
    EXPECT_EQ(menu->finestre().aperta(QStringLiteral("Par_STAR")), finestra);

    finestra->findChild<QCheckBox*>(QStringLiteral("St_Riga_Sep"))->click();
    finestra->close();
    // Read after the close, because that is when the record is saved. The expected text is 30
    // characters: 14 digits with a 1 in eighth place, three blanks and 13 zeros.
    Db db = a.database.apri(QStringLiteral("QAZI001"));
    const auto campo = db.scalare("SELECT campo_07 FROM XX_PAR_REGLUTEM WHERE cod_rec = '007'");
    ASSERT_TRUE(campo.ok() && campo.valore);
    EXPECT_EQ(campo.valore->toString(), "00000001000000   " + QString(13, '0'));
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

} // namespace
