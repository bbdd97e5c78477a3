/*
 * Checks the text kept in des_campo_libero1 of MG_TIPODOC, first as plain strings and then through
 * the database. CodOpOlioTipodoc::cella joins a document code to a configuration, campo adds a
 * linked type or blanks the field, and AGGIORNA_MG_TIPODOC stores the result, which CacheLetture
 * reads back. A failed write comes back as a DbError and reaches the dialogs only when the caller
 * hands it to riporta.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/OperazioneOlioTipodoc.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"

namespace {

// 63 characters: the sign, the product letter and thirty two-digit field numbers.
QString configurazione(const QString& segno) {
    // The length holds only for a two-character sign such as "+ " or "+-": 2 + 1 + 30 * 2 = 63.
    return segno + QStringLiteral("O") + QStringLiteral("05").repeated(30);
}

class OperazioneOlioTipodoc : public AmbienteHost {};

TEST(CodOpOlioTipodoc, CellIsTheCodeInThreeThenTheConfiguration) {
    EXPECT_EQ(CodOpOlioTipodoc::cella("A1", configurazione("+ ")),
              QStringLiteral("A1 ") + configurazione("+ "));
    EXPECT_EQ(CodOpOlioTipodoc::cella("TG1", configurazione("- ")).size(), 66);
    EXPECT_EQ(CodOpOlioTipodoc::cella("ABCD", configurazione("- ")).left(3), "ABC");
}

TEST(CodOpOlioTipodoc, FieldCarriesTheLinkedTypeOnlyAfterALoadAndUnloadCell) {
    const QString caricoScarico = CodOpOlioTipodoc::cella("A16", configurazione("+-"));
    const QString carico = CodOpOlioTipodoc::cella("A1", configurazione("+ "));
    struct Caso {
        QString cella;
        QString collegato;
        QString atteso;
    };
    // The linked type is trimmed and appended only when the sign is "+-", giving 66 + 3 = 69
    // characters. An empty cell gives 150 blanks, whatever the linked type.
    const Caso casi[] = {
        {caricoScarico, " SCI ", caricoScarico + "SCI"},
        {caricoScarico, "", caricoScarico},
        {carico, "SCI", carico},
        {"", "SCI", QString(150, u' ')},
        {"", "", QString(150, u' ')},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CodOpOlioTipodoc::campo(c.cella, c.collegato), c.atteso)
            << c.cella.toStdString() << "/" << c.collegato.toStdString();
    EXPECT_EQ(CodOpOlioTipodoc::campo(caricoScarico, "SCI").size(), 69);
    EXPECT_EQ(CodOpOlioTipodoc::segno(caricoScarico), "+");
    EXPECT_EQ(CodOpOlioTipodoc::segno(CodOpOlioTipodoc::cella("S1", configurazione("- "))), "-");
    EXPECT_TRUE(CodOpOlioTipodoc::caricoEScarico(caricoScarico));
    EXPECT_FALSE(CodOpOlioTipodoc::caricoEScarico(carico));
    EXPECT_FALSE(CodOpOlioTipodoc::caricoEScarico(""));
}

TEST_F(OperazioneOlioTipodoc, WriterSetsTheFieldOrBlanksAndPassesOverAMissingType) {
    esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero1) "
                    "VALUES ('A1', 'Carico', 'vecchio')");
    CacheLetture cache(contesto());
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(3, "A1").valore, "vecchio");
    const QString campo = CodOpOlioTipodoc::cella("A1", configurazione("+ "));
    EXPECT_TRUE(AGGIORNA_MG_TIPODOC(contesto(), "A1", campo).ok());
    // The same cache object has already read "vecchio", so this fails if the old value is still
    // served after a write.
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(3, "A1").valore, campo);
    EXPECT_TRUE(AGGIORNA_MG_TIPODOC(contesto(), "A1", "").ok());
    // Read straight from the table because selector 3 trims, which would make the 150 blanks look
    // like an empty string.
    const auto r = azienda.scalare("SELECT des_campo_libero1 FROM MG_TIPODOC");
    EXPECT_EQ(r.valore->toString(), QString(150, u' '));
    // An update that matches no row counts as success, so ok() does not prove that the type
    // exists.
    EXPECT_TRUE(AGGIORNA_MG_TIPODOC(contesto(), "ZZ", campo).ok());
    EXPECT_TRUE(dialoghi.voci().isEmpty());

    const DbError chiuso = AGGIORNA_MG_TIPODOC(contestoChiuso(), "A1", campo);
    EXPECT_FALSE(chiuso.ok());
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    riporta(contestoChiuso(), Fallimento{kRoutineAggiornaTipoDoc, chiuso});
    EXPECT_TRUE(unErroreDi("AGGIORNA_MG_TIPODOC"));
}

} // namespace
