/*
 * Checks how a vessel request becomes a drawing, and how the vessel table is opened and its answer
 * used. Two builders make requests with the same dimensions and code, and Visualizza_Botte turns
 * each into labels, a fill height, a spill width and a message. The later tests follow a second
 * path: a filter string is composed, passed with the opening to a fake window opener, and the code
 * that comes back decides whether the list reloads. The fake answers through handlers registered
 * by window name and keeps the openings for inspection.
 */
#include "cellar/windows/VisualizzaBotte.h"

#include "cellar/TestiCantinaDiProva.h"
#include "support/ApriFinestreDiProva.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The full size 2295 by 4215 is the scale of the expected fill and spill figures, and V1 is the
// code quoted in the messages. A case has to pass 0 as obbligo to silence the warning.
RichiestaBotte richiestaVino(double base, double variazione, double capacita, qint16 obbligo = 1) {
    RichiestaBotte r;
    r.settore = SettoreCantina::Vino;
    r.Obbligo_Botte = obbligo;
    r.base = base;
    r.variazione = variazione;
    r.capacita = capacita;
    r.altezzaPiena = 2295;
    r.larghezzaPiena = 4215;
    r.codice = k("V1");
    return r;
}

// Starts from the wine request and then overrides the sector, so size and code stay the same while
// Obbligo_Botte is 0. The amounts are kilograms with either value of visInKg.
RichiestaBotte richiestaOlio(qint16 visInKg, double base, double variazione, double capacita) {
    RichiestaBotte r = richiestaVino(base, variazione, capacita, 0);
    r.settore = SettoreCantina::Olio;
    r.Vis_in_Kg = visInKg;
    r.Densita_Olio = 0.916;
    return r;
}

// Compared in full with the drawing's message, so wording, spelling and the code in angle brackets
// have to match character by character.
const QString kSupera = k("Attenzione, la quantità inserita supera la capità del Contenitore <V1>");
const QString kPrelevata =
    k("Attenzione, la quantità prelevata è maggiore di quella presente nel Contenitore <V1>");

TEST(VisualizzaBotte, DisegnoEMessaggiDelVino) {
    struct Caso {
        const char* nome;
        RichiestaBotte richiesta;
        QString Capacita;
        QString Contenuto;
        // Filled height, cut down to a whole number: 2295 x 250.456 / 1000.5 is about 574.51 and
        // is expected as 574.
        int riempita;
        int perdita;
        QString messaggio;
    };
    // The content is base plus change, so 600 + 401 is 1001 against a capacity of 1000. Over
    // capacity the fill stops at 2295 and the spill takes the full width; below zero the fill
    // stops at 0 though the label still shows -100. Clearing obbligo changes the message alone.
    // With a capacity of zero there is no ratio to take, and the fill is expected to be 0.
    const std::vector<Caso> casi = {
        {"vuoto", richiestaVino(0, 0, 1000), k("    1000"), k("       0"), 0, 0, QString()},
        {"un litro", richiestaVino(0, 1, 1000), k("    1000"), k("       1"), 2, 0, QString()},
        {"pieno", richiestaVino(600, 400, 1000), k("    1000"), k("    1000"), 2295, 0, QString()},
        {"un litro oltre", richiestaVino(600, 401, 1000), k("    1000"), k("    1001"), 2295, 4215,
         kSupera},
        {"un litro oltre senza obbligo", richiestaVino(600, 401, 1000, 0), k("    1000"),
         k("    1001"), 2295, 4215, QString()},
        {"sotto zero", richiestaVino(600, -700, 1000), k("    1000"), k("    -100"), 0, 0,
         kPrelevata},
        {"sotto zero senza obbligo", richiestaVino(600, -700, 1000, 0), k("    1000"),
         k("    -100"), 0, 0, QString()},
        {"decimali", richiestaVino(0, 250.456, 1000.5), k("  1000,5"), k("  250,46"), 574, 0,
         QString()},
        {"capacità zero", richiestaVino(0, 5, 0), k("       0"), k("       5"), 0, 4215, kSupera},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const DisegnoBotte d = Visualizza_Botte(caso.richiesta);
        EXPECT_EQ(d.Capacita, caso.Capacita);
        EXPECT_EQ(d.Contenuto, caso.Contenuto);
        EXPECT_FALSE(d.tooltipCapacita);
        EXPECT_FALSE(d.tooltipContenuto);
        EXPECT_EQ(d.riempimento.altezzaRiempita, caso.riempita);
        // Cover and filled height add up to 2295, as cover width and spill add up to 4215 below.
        EXPECT_EQ(d.altezzaCopertura, 2295 - caso.riempita);
        EXPECT_EQ(d.livelloPerdita, caso.perdita);
        EXPECT_EQ(d.larghezzaCopertura, 4215 - caso.perdita);
        EXPECT_EQ(d.messaggio, caso.messaggio);
    }
}

TEST(VisualizzaBotte, OlioInChiliEInLitri) {
    // In kilogram display the tooltips give litres, dividing by the density: 916 / 0.916 = 1000.
    const DisegnoBotte chili = Visualizza_Botte(richiestaOlio(1, 0, 916, 916));
    EXPECT_EQ(chili.Capacita, k("     916"));
    EXPECT_EQ(chili.tooltipCapacita, k("Pari a Lt 1000"));
    EXPECT_EQ(chili.Contenuto, k("     916"));
    EXPECT_EQ(chili.tooltipContenuto, k("Pari a Lt 1000"));
    EXPECT_EQ(chili.valoreContenuto, 916);
    EXPECT_EQ(chili.riempimento.altezzaRiempita, 2295);

    // Litre display: base, change and capacity stay kilograms; only the labels are litres.
    const DisegnoBotte litri = Visualizza_Botte(richiestaOlio(0, 458, 91.6, 916));
    EXPECT_EQ(litri.Capacita, k("    1000"));
    EXPECT_EQ(litri.tooltipCapacita, k("Pari a Kg 916"));
    EXPECT_EQ(litri.Contenuto, k("     600"));
    EXPECT_EQ(litri.tooltipContenuto, k("Pari a Kg 549,6"));
    // valoreContenuto follows the unit of the label, 549.6 / 0.916 = 600 litres, while livello
    // stays in kilograms. Carrying valoreContenuto on as the next base would mix litres with
    // kilograms.
    EXPECT_EQ(litri.valoreContenuto, 600);
    EXPECT_DOUBLE_EQ(litri.livello, 549.6);
    EXPECT_EQ(litri.riempimento.altezzaRiempita, 1377); // 2295 x 549,6 / 916

    // Oil never warns: the flag of mandatory vessels is wine's.
    const DisegnoBotte oltre = Visualizza_Botte(richiestaOlio(1, 916, 1, 916));
    EXPECT_TRUE(oltre.messaggio.isEmpty());
    EXPECT_EQ(oltre.livelloPerdita, 4215);
}

TEST(VisualizzaBotte, UltimoLottoSullaCapacitaLasciaLEtichetta) {
    RichiestaBotte r = richiestaOlio(1, 0, 100, 916);
    r.Vis_Lot_su_Cap = 1;
    const DisegnoBotte d = Visualizza_Botte(r);
    // Capacita holds no value here, so there is no new text for the label; the tooltip is still
    // worked out from the capacity.
    EXPECT_FALSE(d.Capacita);
    EXPECT_EQ(d.tooltipCapacita, k("Pari a Lt 1000"));
    EXPECT_EQ(d.Contenuto, k("     100"));
}

TEST(VisualizzaBotte, UnContenutoLungoRestaUnNumeroIntero) {
    const DisegnoBotte carico = Visualizza_Botte(richiestaVino(0, 1234567.89, 2000000));
    // Ten characters, where shorter numbers are padded to eight: a long one widens the text
    // instead of losing digits.
    EXPECT_EQ(carico.Contenuto, k("1234567,89"));
    EXPECT_DOUBLE_EQ(carico.livello, 1234567.89);
    // The window keeps the level as the base; an unload of 0,89 then leaves 1234567.
    const DisegnoBotte scarico = Visualizza_Botte(richiestaVino(carico.livello, -0.89, 2000000));
    EXPECT_DOUBLE_EQ(scarico.livello, 1234567);
    EXPECT_EQ(scarico.Contenuto, k(" 1234567"));
    EXPECT_EQ(scarico.riempimento.altezzaRiempita, 1416); // 2295 x 1234567 / 2000000
}

TEST(VisualizzaBotte, EtichetteDegliSlot) {
    EXPECT_EQ(etichettaCapacita(0), k("Capacita_0"));
    EXPECT_EQ(etichettaCapacita(1), k("Capacita_1"));
    // The numbers do not simply follow the slot: 2, 3 and 4 belong to the contents, so the third
    // capacity is Capacita_5.
    EXPECT_EQ(etichettaCapacita(2), k("Capacita_5"));
    EXPECT_EQ(etichettaContenuto(0), k("Capacita_2"));
    EXPECT_EQ(etichettaContenuto(1), k("Capacita_3"));
    EXPECT_EQ(etichettaContenuto(2), k("Capacita_4"));
}

TEST(VisualizzaBotte, RichiestaERispostaDellaTabellaRecipienti) {
    const QString richiesta =
        richiestaQ_TB_REC(k("2025"), k("01/01/2025"), k("31/12/2025"), k("000"), k(" V1  "));
    // The parts are joined without separators and the blanks around the vessel code are dropped,
    // so a change of width in one part would shift those after it.
    EXPECT_EQ(richiesta, k("202501/01/202531/12/2025000V1"));
    EXPECT_EQ(richiestaQ_TB_REC(k("2025"), k("01/01/2025"), k("31/12/2025"), k("1"), QString()),
              k("202501/01/202531/12/20251  "));
    const Apertura a = aperturaQ_TB_REC(k("01"), richiesta);
    EXPECT_EQ(a.Tipo_Lista, 9999);
    EXPECT_EQ(a.Filtro_Lista, richiesta);
    EXPECT_EQ(a.Tipo_Lavoro, k("01"));

    // A trailing blank does not make a different vessel, so the list is not reloaded.
    EXPECT_FALSE(ricaricaDopoQ_TB_REC(k("V1"), k("V1 ")));
    EXPECT_TRUE(ricaricaDopoQ_TB_REC(k("V1"), k("V2")));
    EXPECT_TRUE(ricaricaDopoQ_TB_REC(k("V1"), QString()));
    const QStringList codici = {k("V1"), k("V2"), k("V3")};
    // Positions count from 1, and 0 means no line. An empty code falls back to the first line if
    // there is one, an unknown code does not.
    EXPECT_EQ(lineaDopoQ_TB_REC(k("V3"), codici), 3);
    EXPECT_EQ(lineaDopoQ_TB_REC(QString(), codici), 1);
    EXPECT_EQ(lineaDopoQ_TB_REC(k("ALTRO"), codici), 0);
    EXPECT_EQ(lineaDopoQ_TB_REC(QString(), {}), 0);
}

TEST(VisualizzaBotte, LaTabellaRecipientiSiApreSoloSeRegistrata) {
    ApriFinestreDiProva finestre;
    EXPECT_EQ(apriQ_TB_REC(finestre, k("00"), k("richiesta")), std::nullopt);
    finestre.modali[k("Q_TB_REC")] = [](const Apertura&) {
        return QVariant(k(" V2 "));
    };
    EXPECT_EQ(apriQ_TB_REC(finestre, k("00"), k("richiesta")), k("V2"));
    // The earlier attempt, made with no handler registered, left no opening behind. The assertion
    // also protects the indexing below.
    ASSERT_EQ(finestre.aperture.size(), 1);
    EXPECT_EQ(finestre.aperture[0].Filtro_Lista, k("richiesta"));
    EXPECT_EQ(finestre.aperture[0].Tipo_Lista, 9999);
}

TEST(VisualizzaBotte, IlClicSulSerbatoioApreLaTabellaSulVasoEDiceSeRicaricare) {
    ApriFinestreDiProva finestre;
    RichiestaContenitore r{k("00"),         k("2025"), k("01/01/2025"),
                           k("31/12/2025"), k("000"),  k("V1 ")};
    EXPECT_FALSE(Click_Su_Contenitore(finestre, r));

    // Captured by reference in the handler, so assigning it later changes the next answer without
    // registering again.
    QString risposta = k("V1");
    finestre.modali[k("Q_TB_REC")] = [&](const Apertura&) {
        return QVariant(risposta);
    };
    const auto stesso = Click_Su_Contenitore(finestre, r);
    ASSERT_TRUE(stesso);
    EXPECT_FALSE(stesso->ricaricaLista);
    EXPECT_EQ(finestre.aperture.last().Filtro_Lista, k("202501/01/202531/12/2025000V1"));
    EXPECT_EQ(finestre.aperture.last().Tipo_Lavoro, k("00"));

    risposta = k("V2");
    const auto altro = Click_Su_Contenitore(finestre, r);
    ASSERT_TRUE(altro);
    EXPECT_TRUE(altro->ricaricaLista);
    EXPECT_EQ(altro->codice, k("V2"));

    risposta = QString();
    r.codiceVaso = QString();
    const auto nessuno = Click_Su_Contenitore(finestre, r);
    // A window closed without a choice still gives a result, unlike a window that could not be
    // opened.
    ASSERT_TRUE(nessuno);
    EXPECT_FALSE(nessuno->ricaricaLista); // closed with no vessel on a slot without one
}

} // namespace
