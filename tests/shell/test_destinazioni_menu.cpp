/*
 * Checks that each main menu item that opens a window names a destination the main window can
 * open. destinazioniNonRegistrate walks the items and returns one readable line for each
 * destination without a registered window. The table in casi() feeds one parameterised test: the
 * real menu must give no lines, while two cases with known mistakes prove that the check notices
 * them. Every run builds its own MenuDellaSuite, so a case that alters the registrations does not
 * affect the next.
 */
#include "FinestreScriptate.h"
#include "support/AmbienteShell.h"

#include "app/FinestreSuite.h"
#include "core/ParametriCondivisi.h"
#include "shell/MenuPrincipale.h"
#include "shell/Q_QxMenu.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

namespace {

using MenuPrincipale::Azione;
using MenuPrincipale::Voce;

// The window items among `voci` whose destination `finestre` cannot open, one line each with
// the values the item opens it with.
QStringList destinazioniNonRegistrate(std::span<const Voce> voci, const ApriFinestre& finestre) {
    QStringList mancanti;
    for (const Voce& voce : voci) {
        // Items with another action use destinazione for something else: "Leggimi" below belongs
        // to a Manuale item and must not be listed as a missing window.
        if (voce.azione != Azione::Finestra)
            continue;
        if (finestre.registrata(QString::fromUtf8(voce.destinazione)))
            continue;
        // The destination is put in quotes so that a stray space can be seen, as in "FrmRegMoli ".
        // An item without a tipoLavoro shows a dash, which also avoids reading a null pointer.
        mancanti << QStringLiteral("%1 (variante %2, tipo lavoro %3) -> \"%4\"")
                        .arg(QString::fromUtf8(voce.nome))
                        .arg(voce.variante)
                        .arg(voce.tipoLavoro ? QString::fromUtf8(voce.tipoLavoro)
                                             : QStringLiteral("-"))
                        .arg(QString::fromUtf8(voce.destinazione));
    }
    return mancanti;
}

// A menu of the main window's shape, with one item written as a caller could misspell it.
// clang-format off
constexpr Voce kVociConRefuso[] = {
    Voce{.menu = "M_St_Reg", .nome = "M_Reg_Com", .didascalia = "Registro delle &Operazioni di Cantina", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmRegcom"},
    Voce{.menu = "M_St_Reg", .nome = "M_Reg_Intr", .didascalia = "Registro &Operazioni Intrastat", .variante = 1, .azione = Azione::Finestra, .destinazione = "FrmRegCom"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Reg_AM3", .didascalia = "Registro di Carico e Scarico della Sansa", .tipoLavoro = "01", .variante = 2, .azione = Azione::Finestra, .destinazione = "FrmRegMoli "},
    Voce{.menu = "Help", .nome = "M_Novità", .didascalia = "&Novità", .azione = Azione::Manuale, .destinazione = "Leggimi"},
};
// clang-format on

// The main window with every window of the suite registered, as the program builds it.
struct MenuDellaSuite {
    // The order matters: menu is constructed from the three members above it, so they must be
    // declared first.
    AmbienteShell a;
    FinestreScriptate avvio;
    ParametriCondivisi parametri;
    Q_QxMenu menu{a.stato, parametri, avvio};

    MenuDellaSuite() { registraFinestreSuite(menu.registrazione()); }
};

// The test calls ritocca before voci, and attese lists the expected lines in menu order.
struct Caso {
    const char* nome;
    std::function<std::span<const Voce>()> voci;
    // What the case does to the registrations before the check.
    std::function<void(Q_QxMenu&)> ritocca;
    QStringList attese;
};

void nienteDaRitoccare(Q_QxMenu&) {}

const std::vector<Caso>& casi() {
    // The last case registers an existing name again with an empty factory. That name must then
    // count as not registered, because there is nothing to open.
    static const std::vector<Caso> elenco = {
        {"TheMainMenu", MenuPrincipale::voci, nienteDaRitoccare, {}},
        {"MisspelledDestinations",
         [] { return std::span<const Voce>(kVociConRefuso); },
         nienteDaRitoccare,
         {"M_Reg_Intr (variante 1, tipo lavoro -) -> \"FrmRegCom\"",
          "M_Reg_AM3 (variante 2, tipo lavoro 01) -> \"FrmRegMoli \""}},
        {"ANameRegisteredWithoutItsFactory",
         MenuPrincipale::voci,
         [](Q_QxMenu& menu) { menu.registraFinestra(QStringLiteral("Q_ImpDDT"), {}); },
         {"M_ImpDDT (variante 0, tipo lavoro -) -> \"Q_ImpDDT\""}},
    };
    return elenco;
}

class DestinazioniMenu : public testing::TestWithParam<size_t> {};

TEST_P(DestinazioniMenu, EveryWindowItemNamesARegisteredWindow) {
    const Caso& caso = casi()[GetParam()];
    MenuDellaSuite m;
    caso.ritocca(m.menu);
    const QStringList mancanti = destinazioniNonRegistrate(caso.voci(), m.menu.finestre());
    // Joined into one text, so that a failure prints the full lists; two empty lists both give an
    // empty string.
    EXPECT_EQ(mancanti.join(u'\n').toStdString(), caso.attese.join(u'\n').toStdString());
}

// The parameter is an index into casi(), which is already called while tests are being registered.
// Its table is a static inside the function, so it is built on first use. GoogleTest needs the
// case names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Casi, DestinazioniMenu, testing::Range<size_t>(0, casi().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return std::string(casi()[info.param].nome);
                         });

} // namespace
