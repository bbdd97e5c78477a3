/*
 * Checks the readers that feed the choices of the parametric prints: a group looked up by kind and
 * code, and the lists of document types, gift types and depots. The tests fill the company tables,
 * call a reader and compare the outcome or the finished lines of text. Failures come back inside
 * the result, and a separate call to riporta turns them into a message. The tests therefore also
 * check that the readers themselves leave the dialogs empty.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/ValoriHost.h"
#include "prints/parametric/readers/LettureStampeParametriche.h"

namespace {

using namespace StampeParametriche;

class LettureStampeParametriche : public AmbienteHost {};

TEST_F(LettureStampeParametriche, GroupIsFoundOnlyUnderItsKind) {
    // G02 has no description and is still found: the outcome depends on the row, not on its text.
    esegui(azienda, "INSERT INTO CO_GRUCLIFOR (ind_gruclifor, cod_gruclifor, des_gruclifor) "
                    "VALUES ('F', 'G01', 'Fornitori vino'), ('C', 'G02', NULL)");
    struct Caso {
        const char* tipo;
        const char* gruppo;
        qint16 esito;
    };
    const Caso casi[] = {
        {"F", "G01", Esito::kTrovato},    {"C", "G01", Esito::kNonTrovato},
        {"", "G01", Esito::kNonTrovato},  {"C", "G02", Esito::kTrovato},
        {"C", "G03", Esito::kNonTrovato},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Leggi_CO_GRUCLIFOR(contesto(), c.tipo, c.gruppo).esito, c.esito)
            << c.tipo << "/" << c.gruppo;
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(LettureStampeParametriche, DocumentTypesUnderTheirHeadingsStockByCodeOrdersByName) {
    // The rows go in out of order, so the sorted result can't come from insertion order. A NULL
    // description leaves the separator with nothing after it, as in "NUL | ".
    esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES "
                    "('SCA', 'Scarico'), ('CAR', 'Carico'), ('NUL', NULL)");
    esegui(azienda, "INSERT INTO OR_TIPODOC (cod_tipoord, des_tipoord) VALUES "
                    "('OCL', 'Ordine cliente'), ('IMP', 'Impegno')");
    EXPECT_EQ(
        Leggi_Lista_MG_TIPODOC(contesto()).valore,
        QStringList({"----Per Movimenti Magazzino----", "CAR | Carico", "NUL | ", "SCA | Scarico",
                     "----Per Mov.Impegni/Ordini----", "IMP | Impegno", "OCL | Ordine cliente"}));
}

TEST_F(LettureStampeParametriche, EmptyTablesOfTheLists) {
    // With both tables empty the headings are left out as well. One stock type is enough to bring
    // in the orders heading, even with no order type under it.
    EXPECT_EQ(Leggi_Lista_MG_TIPODOC(contesto()).valore, QStringList());
    esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc) VALUES ('CAR', 'Carico')");
    EXPECT_EQ(Leggi_Lista_MG_TIPODOC(contesto()).valore.last(), "----Per Mov.Impegni/Ordini----");
    // The entry for all types doesn't come from the table, so this list is never empty here.
    EXPECT_EQ(Leggi_Lista_Tipi_Omaggi(contesto()).valore,
              QStringList{"TT - Tutti i tipi di Omaggio"});
    EXPECT_EQ(Leggi_Lista_MG_DEPOSITI(contesto()).valore, QStringList());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(LettureStampeParametriche, GiftTypesAndDepotsByCode) {
    esegui(azienda, "INSERT INTO MG_TIPOOMAG (cod_tipoomag, des_tipoomag) VALUES "
                    "('OM', 'Omaggio imponibile'), ('OI', 'Omaggio con IVA')");
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep) VALUES ('002', 'Oleificio'), "
                    "('001', 'Deposito Centrale')");
    EXPECT_EQ(Leggi_Lista_Tipi_Omaggi(contesto()).valore,
              QStringList({"TT - Tutti i tipi di Omaggio", "OI - Omaggio con IVA",
                           "OM - Omaggio imponibile"}));
    EXPECT_EQ(Leggi_Lista_MG_DEPOSITI(contesto()).valore,
              QStringList({"001 - Deposito Centrale", "002 - Oleificio"}));
}

TEST_F(LettureStampeParametriche, DatabaseErrorsAreReportedUnderTheReadersName) {
    // The readers show nothing: the window reports what they give back.
    const auto gruppo = Leggi_CO_GRUCLIFOR(contestoChiuso(), "C", "G01");
    EXPECT_EQ(gruppo.esito, Esito::kErroreDb);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    riporta(contesto(), gruppo.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_CO_GRUCLIFOR"));
    // Drops the first report so that the next check looks at the second reader's message alone.
    dialoghi.svuota();
    const auto omaggi = Leggi_Lista_Tipi_Omaggi(contestoChiuso());
    // Even on a database error the value holds the fixed entry, so the caller still has a list to
    // show.
    EXPECT_EQ(omaggi.valore, QStringList{kTuttiGliOmaggi});
    riporta(contesto(), omaggi.fallimento);
    EXPECT_TRUE(unErroreDi("Leggi_Lista_Tipi_Omaggi"));
}

} // namespace
