/*
 * Checks how a vessel's level becomes a drawn height and how the two widgets show it. The free
 * functions clamp a level to the capacity and scale it to pixels. Both widgets keep a red
 * background under a child cover and show an amount by shrinking that cover, so the tests measure
 * the cover, found by its object name.
 */
#include "core/RiempimentoVaso.h"
#include "core/SerbatoioVaso.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RiempimentoVaso, AltezzaRiempitaArrotondataPerDifetto) {
    struct Caso {
        const char* nome;
        double livello;
        double capacita;
        RiempimentoVaso atteso;
    };
    // Heights are cut, not rounded: 500 of 1000 over 2295 gives 1147.5 and so 1147. Out-of-range
    // levels keep their state but have amount and height clamped. A zero capacity must not be
    // divided by: level 5 is over capacity with height 0, level 0 is normal.
    const std::vector<Caso> casi = {
        {"un litro su mille", 1, 1000, {StatoVaso::Normale, 1, 2}},
        {"vuoto", 0, 1000, {StatoVaso::Normale, 0, 0}},
        {"pieno esatto", 1000, 1000, {StatoVaso::Normale, 1000, 2295}},
        {"metà", 500, 1000, {StatoVaso::Normale, 500, 1147}},
        {"un litro oltre", 1001, 1000, {StatoVaso::OltreCapacita, 1000, 2295}},
        {"sotto zero", -100, 1000, {StatoVaso::SottoZero, 0, 0}},
        {"capacità zero e livello", 5, 0, {StatoVaso::OltreCapacita, 0, 0}},
        {"capacità zero vuota", 0, 0, {StatoVaso::Normale, 0, 0}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(riempimentoVaso(caso.livello, caso.capacita, 2295), caso.atteso);
    }
    // The height function clamps by itself too, so a caller that skips the state still gets a
    // value from 0 to 2295.
    EXPECT_EQ(altezzaRiempita(2295, 1, 1000), 2);
    EXPECT_EQ(altezzaRiempita(2295, 5000, 1000), 2295);
    EXPECT_EQ(altezzaRiempita(2295, -1, 1000), 0);
}

TEST(SerbatoioVaso, LaCoperturaLasciaScopertaLAltezzaRiempita) {
    QWidget cornice;
    // The parent frame owns the widget and deletes it, hence no delete here.
    auto* serbatoio = new SerbatoioVaso(1, &cornice);
    ASSERT_EQ(cornice.findChild<SerbatoioVaso*>(QStringLiteral("Rec_Vuo_1")), serbatoio);
    auto* copertura = cornice.findChild<QWidget*>(QStringLiteral("Rec_Pie_1"));
    ASSERT_NE(copertura, nullptr);
    const int piena = serbatoio->altezzaPiena();
    ASSERT_GT(piena, 0);
    EXPECT_EQ(copertura->height(), piena);
    serbatoio->impostaRiempimento(piena / 3);
    // The cover stays at y 0 and loses height from below, so the red rises from the bottom. With a
    // full height of 100, filling 33 leaves a cover of 67.
    EXPECT_EQ(copertura->height(), piena - piena / 3);
    EXPECT_EQ(copertura->y(), 0);
    // An excess must give a cover of height 0, not a negative one.
    serbatoio->impostaRiempimento(piena + 10);
    EXPECT_EQ(copertura->height(), 0);
    serbatoio->svuota();
    EXPECT_EQ(copertura->height(), piena);
    EXPECT_EQ(serbatoio->toolTip(),
              QStringLiteral("Fare un Click per accedere al Recipiente selezionato"));
    EXPECT_EQ(copertura->toolTip(), serbatoio->toolTip());
}

TEST(SerbatoioVaso, IlClicContaSoloQuandoCliccabile) {
    QWidget cornice;
    auto* serbatoio = new SerbatoioVaso(0, &cornice);
    cornice.show();
    QSignalSpy clic(serbatoio, &SerbatoioVaso::cliccato);
    QTest::mouseClick(serbatoio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clic.count(), 0);
    serbatoio->setCliccabile(true);
    // On the cover as well as on the red part.
    QTest::mouseClick(serbatoio, Qt::LeftButton, {}, QPoint(5, 5));
    serbatoio->impostaRiempimento(serbatoio->altezzaPiena());
    QTest::mouseClick(serbatoio, Qt::LeftButton, {}, QPoint(5, serbatoio->height() - 2));
    // The spy keeps counting over the whole test: the click made before enabling adds nothing, the
    // two after it add one each.
    EXPECT_EQ(clic.count(), 2);
}

TEST(StrisciaPerdita, LaStrisciaRossaSiVedeSoloAccorciandoLaCopertura) {
    QWidget cornice;
    auto* striscia = new StrisciaPerdita(2, &cornice);
    ASSERT_EQ(cornice.findChild<StrisciaPerdita*>(QStringLiteral("Per_Vuo_2")), striscia);
    auto* copertura = cornice.findChild<QWidget*>(QStringLiteral("Per_Pie_2"));
    ASSERT_NE(copertura, nullptr);
    const int piena = striscia->larghezzaPiena();
    EXPECT_EQ(copertura->width(), piena);
    striscia->Visualizza_Perdita(piena);
    EXPECT_EQ(copertura->width(), 0);
    // Going from full back to 10 shows that the width is computed from the full width, not from
    // the previous cover.
    striscia->Visualizza_Perdita(10);
    EXPECT_EQ(copertura->width(), piena - 10);
    striscia->Visualizza_Perdita(0);
    EXPECT_EQ(copertura->width(), piena);
}

} // namespace
