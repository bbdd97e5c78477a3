/*
 * Checks the reset that empties the operation window: what it clears, what it closes and what it
 * must not touch. Pulisci_Campi_Operazione returns a layout, read here control by control, and a
 * stato that applica writes onto a separate object. The configuration in force is an input and
 * comes back cleared in that state, so one reset affects what the next one does. Pulisci_Cli_For
 * and Pulisci_Frm_Dop are checked on their own as smaller layouts.
 */
#include "cellar/layouts/PuliziaOperazione.h"

#include "cellar/TestiCantinaDiProva.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Null means that the reset has no cell for the control and so leaves it alone; several tests
// expect exactly that.
const CellaLayout* cellaTrovata(const LayoutControlli& l, const QString& nome) {
    return l.trova(nome);
}

QString n(const char* nome, int indice) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(indice);
}

// Every text the reset writes, control by control.
TEST(PuliziaOperazione, TextsOfTheControlsItEmpties) {
    struct Atteso {
        QString controllo;
        QString testo;
    };
    // Contr_11 and Prezzo_2 are not in these ranges because the reset must have no cell for them,
    // as the next test checks. Capacities, quantities and prices go back to "0", date boxes to
    // kCasellaDataVuota, the rest to an empty text.
    std::vector<Atteso> attesi;
    for (int i = 0; i <= 5; ++i)
        attesi.push_back({n("Capacita", i), QStringLiteral("0")});
    for (int i = 0; i <= 10; ++i)
        attesi.push_back({n("Contr", i), QString()});
    for (int i = 20; i <= 22; ++i)
        attesi.push_back({n("Contr", i), QString()});
    for (int i = 12; i <= 18; ++i)
        attesi.push_back({n("Contr", i), QString()});
    for (int i = 0; i <= 2; ++i) {
        attesi.push_back({n("Lb_Um", i), QString()});
        attesi.push_back({n("Cod_Art", i), QString()});
        attesi.push_back({n("Des_Art", i), QString()});
        attesi.push_back({n("Qta", i), QStringLiteral("0")});
        attesi.push_back({n("Nota", i), QString()});
    }
    for (int i = 0; i <= 1; ++i)
        attesi.push_back({n("Prezzo", i), QStringLiteral("0")});
    for (const char* nome : {"Cli_For_0", "Cli_For_1", "Des_Cli_For", "Ora_Reg", "Alf_Doc_0",
                             "Num_Doc_0", "Alf_Doc_1", "Num_Doc_1", "Num_Doc_2", "Num_Doc_3"})
        attesi.push_back({QString::fromLatin1(nome), QString()});
    for (const char* data : {"DT_4", "DT_7", "DT_8", "DT_9"})
        attesi.push_back({QString::fromLatin1(data), kCasellaDataVuota});

    // With olio false the article codes are emptied too. With an olive configuration in force in
    // the oil sector they would have no cell, and the loop would stop at Cod_Art_0.
    const LayoutControlli l = Pulisci_Campi_Operazione(false, QString()).layout;
    for (const Atteso& a : attesi) {
        const CellaLayout* c = cellaTrovata(l, a.controllo);
        ASSERT_NE(c, nullptr) << a.controllo.toStdString();
        EXPECT_EQ(c->testo, std::optional<QString>(a.testo)) << a.controllo.toStdString();
    }
}

TEST(PuliziaOperazione, KeepsDatesDepotTypeAnnotationLineBatchAndAgeingTicks) {
    for (const bool olio : {false, true}) {
        const LayoutControlli l = Pulisci_Campi_Operazione(olio, QStringLiteral("A1 + S")).layout;
        for (const char* tenuto :
             {"Contr_11",   "Num_Doc_4",   "DT_0",        "DT_1",        "DT_2",
              "DT_3",       "Cod_Dep",     "Des_Dep",     "Cod_Doc",     "Des_Op",
              "Anno_Sel",   "Ciclo_Inv_0", "Ciclo_Inv_1", "Ciclo_Inv_2", "Ciclo_Inv_3",
              "Inizio_Aff", "Prezzo_2",    "Frm_Car_0",   "Frm_Rec_0",   "Lb_CliFor"})
            EXPECT_EQ(cellaTrovata(l, tenuto), nullptr) << tenuto << " olio " << olio;
    }
}

TEST(PuliziaOperazione, VesselsListsAndGaugesBackToEmpty) {
    // Lists are reset over three slots but gauges over two, so Rec_Pie_2 must have no cell.
    const LayoutControlli l = Pulisci_Campi_Operazione(true, QString()).layout;
    for (int slot = 0; slot <= 2; ++slot) {
        ASSERT_NE(cellaTrovata(l, n("Lista_Rec", slot)), nullptr);
        EXPECT_EQ(cellaTrovata(l, n("Lista_Rec", slot))->voce, 0) << slot;
        ASSERT_NE(cellaTrovata(l, n("List_Mov", slot)), nullptr);
        EXPECT_TRUE(cellaTrovata(l, n("List_Mov", slot))->svuotaRighe) << slot;
    }
    ASSERT_NE(cellaTrovata(l, "List_Note"), nullptr);
    EXPECT_TRUE(cellaTrovata(l, "List_Note")->svuotaRighe);
    for (const char* barra : {"Rec_Pie_0", "Rec_Pie_1", "Per_Pie_0", "Per_Pie_1"}) {
        ASSERT_NE(cellaTrovata(l, barra), nullptr) << barra;
        EXPECT_TRUE(cellaTrovata(l, barra)->barraPiena) << barra;
    }
    EXPECT_EQ(cellaTrovata(l, "Rec_Pie_2"), nullptr);
}

TEST(PuliziaOperazione, ClosesNotesDopFieldsAndCertification) {
    const LayoutControlli l = Pulisci_Campi_Operazione(false, QString()).layout;
    for (const char* nota : {"Nota_0", "Nota_1", "Nota_2"}) {
        EXPECT_EQ(cellaTrovata(l, nota)->abilitato, false) << nota;
        EXPECT_EQ(cellaTrovata(l, nota)->colore, ColoreCampo::FacciaPulsante) << nota;
    }
    for (int i = 12; i <= 18; ++i)
        EXPECT_EQ(cellaTrovata(l, n("Contr", i))->abilitato, false) << i;
    for (int i = 7; i <= 9; ++i)
        EXPECT_EQ(cellaTrovata(l, n("DT", i))->abilitato, false) << i;
    EXPECT_EQ(cellaTrovata(l, "Frm_Dop")->visibile, false);
    EXPECT_EQ(cellaTrovata(l, "Frm_Appr")->abilitato, false);
    // The seal-annotation fields are emptied, not closed.
    EXPECT_EQ(cellaTrovata(l, "Contr_3")->abilitato, std::nullopt);
}

// The codes survive one reset, not two. The first finds olives in force, writes no cell for
// Cod_Art and returns an empty Op_Olio_Corrente; the second is given that empty string and clears
// the codes.
TEST(PuliziaOperazione, OilUnderAnOliveOperationKeepsTheArticleCodesOnce) {
    const PuliziaOperazione prima = Pulisci_Campi_Operazione(true, QStringLiteral("O1 + O"));
    for (int frame = 0; frame <= 2; ++frame) {
        EXPECT_EQ(cellaTrovata(prima.layout, n("Cod_Art", frame)), nullptr) << frame;
        EXPECT_EQ(cellaTrovata(prima.layout, n("Des_Art", frame))->testo, QString()) << frame;
        EXPECT_EQ(cellaTrovata(prima.layout, n("Qta", frame))->testo, QStringLiteral("0")) << frame;
    }
    EXPECT_EQ(prima.stato.Op_Olio_Corrente, QString());
    const PuliziaOperazione seconda = Pulisci_Campi_Operazione(true, prima.stato.Op_Olio_Corrente);
    for (int frame = 0; frame <= 2; ++frame)
        EXPECT_EQ(cellaTrovata(seconda.layout, n("Cod_Art", frame))->testo, QString()) << frame;

    struct Caso {
        bool olio;
        const char* configurazione;
        bool codiciTenuti;
    };
    // The sixth character decides, and only in oil: "O1 +-O" has 'O' there and keeps the codes,
    // "A1 + A" has 'A' and loses them. A lower-case 'o' does not count, nor does the lone "O", a
    // text too short to have a sixth character.
    const Caso casi[] = {{false, "O1 + O", false}, {true, "O1 +-O", true}, {true, "A1 + A", false},
                         {true, "O1 + o", false},  {true, "O", false},     {true, "", false}};
    for (const Caso& c : casi) {
        const LayoutControlli l =
            Pulisci_Campi_Operazione(c.olio, QString::fromLatin1(c.configurazione)).layout;
        EXPECT_EQ(cellaTrovata(l, "Cod_Art_0") == nullptr, c.codiciTenuti) << c.configurazione;
    }
}

// applica writes to members by these names, so they must match. The starting values are neither
// empty nor zero, so a member that the reset skips shows by its old value.
struct StatoDiProva {
    QString Op_Olio_Corrente = QStringLiteral("A1 + S");
    QString Tipo_Cli_For = QStringLiteral("C");
    QString Origine_Cli_For = QStringLiteral("ITA");
    qint32 Prg_Mov_Stampa = 77;
    QString Vasi_Scelti[3] = {QStringLiteral("V1"), QStringLiteral("V2|V3"), QStringLiteral("V4")};
    double Contenuto_Mostrato[3] = {10, 20, 30};
    double Contenuto_Calcolato[3] = {1, 2, 3};
    qint16 Gest_Lotti[3] = {1, 1, 1};
    qint16 Obbligo_Lotto[3] = {1, 1, 1};
};

TEST(PuliziaOperazione, StateResetLeavesTheThirdFrameLotFlags) {
    StatoDiProva s;
    Pulisci_Campi_Operazione(true, s.Op_Olio_Corrente).stato.applica(s);
    EXPECT_EQ(s.Op_Olio_Corrente, QString());
    EXPECT_EQ(s.Tipo_Cli_For, QString());
    EXPECT_EQ(s.Origine_Cli_For, QString());
    EXPECT_EQ(s.Prg_Mov_Stampa, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.Vasi_Scelti[i], QString()) << i;
        EXPECT_EQ(s.Contenuto_Mostrato[i], 0.0) << i;
        // The calculated content is not part of the reset: 1, 2 and 3 must still be there, while
        // the shown content goes to 0.
        EXPECT_EQ(s.Contenuto_Calcolato[i], i + 1.0) << i;
    }
    // Lot flags are cleared for the first two frames only, so index 2 keeps its 1, although
    // Vasi_Scelti is emptied for all three.
    EXPECT_EQ(s.Gest_Lotti[0], 0);
    EXPECT_EQ(s.Gest_Lotti[1], 0);
    EXPECT_EQ(s.Gest_Lotti[2], 1);
    EXPECT_EQ(s.Obbligo_Lotto[0], 0);
    EXPECT_EQ(s.Obbligo_Lotto[1], 0);
    EXPECT_EQ(s.Obbligo_Lotto[2], 1);
}

TEST(PuliziaOperazione, PartiesAndDopFrameOnTheirOwn) {
    // Writes the text of the two party boxes and nothing else, so Cli_For_0 keeps whatever enabled
    // state it had.
    const LayoutControlli parti = Pulisci_Cli_For();
    EXPECT_EQ(parti.celle().size(), 2);
    EXPECT_EQ(parti.trova("Cli_For_0")->testo, QString());
    EXPECT_EQ(parti.trova("Cli_For_1")->testo, QString());
    EXPECT_EQ(parti.trova("Cli_For_0")->abilitato, std::nullopt);

    // This reset stays within its own range: it has no cell for Nota_2, which the full reset does
    // close, and none for Contr_11 or Contr_19, the neighbours of Contr_12 to Contr_18.
    const LayoutControlli dop = Pulisci_Frm_Dop();
    EXPECT_EQ(dop.trova("Nota_2"), nullptr);
    EXPECT_EQ(dop.trova("Contr_11"), nullptr);
    EXPECT_EQ(dop.trova("Contr_19"), nullptr);
    EXPECT_EQ(dop.trova("DT_7")->testo, kCasellaDataVuota);
    EXPECT_EQ(dop.trova("Contr_18")->abilitato, false);
    EXPECT_EQ(dop.trova("Frm_Dop")->visibile, false);
}

} // namespace
