/*
 * Checks how oil operation codes are proposed for document types, looked up, and written into the
 * types' free field, all against the test database without a window. Listing the codes is itself a
 * writing step: the first listing stores proposals both as external codes and as cells in
 * MG_TIPODOC, and later listings read back what is stored. The other tests call the lookups, the
 * reading of the unloading types and the refresh of the cells directly. Failures are checked both
 * as returned values and as messages, with attention to whether a transaction is still open.
 */
#include "AmbienteCollegamenti.h"
#include "platform/RiportoFallimenti.h"

#include "hostdocs/ListaTabelleHost.h"
#include "hostdocs/OperazioniOlioTipiDoc.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/TestiSuite.h"

namespace {

// Document types "A1" and "A16" on loading causes, "A2" on an unloading one, and "SCI".
class OperazioniOlioTipiDoc : public AmbienteCollegamenti {
protected:
    // A2 starts with text in its field so that the tests can tell a field left alone from one that
    // was blanked.
    void SetUp() override {
        causale("CAR", "+");
        causale("SCA", "-");
        tipoDoc("A1", "CAR");
        tipoDoc("A16", "CAR");
        tipoDoc("A2", "SCA", "campo di prima");
        tipoDoc("SCI", "SCA");
    }
    ListaCodiciHost leggi() { return elenco(u'M', "01"); }
    // Gives the displayed line of the first row with this code, or an empty string when the list
    // lacks it, which fails a comparison with an expected line.
    static QString lineaDi(const ListaCodiciHost& lista, const QString& codice) {
        for (const RigaCodici& r : lista.righe)
            if (r.codiceHost == codice)
                return LineaCodici::linea(r, true);
        return {};
    }
};

TEST_F(OperazioniOlioTipiDoc, FirstListingProposesTheOperationOfTheTypesOwnCode) {
    const ListaCodiciHost lista = leggi();
    EXPECT_EQ(lineaDi(lista, "A1"), "|A1        |A1        |Tipo A1");
    // The operation code fills five characters and the linked type follows: "A16" and two spaces,
    // then "SCI", padded to the ten of the column.
    EXPECT_EQ(lineaDi(lista, "A16"), "|A16       |A16  SCI  |Tipo A16");
    EXPECT_EQ(lineaDi(lista, "A2"), "|A2        |          |Tipo A2");
    EXPECT_EQ(lineaDi(lista, "SCI"), "|SCI       |          |Tipo SCI");

    EXPECT_EQ(codiceEsterno("01", "M", "A1"), "A1");
    // The proposal is stored without the padding at the end that the list shows.
    EXPECT_EQ(codiceEsterno("01", "M", "A16"), "A16  SCI");
    EXPECT_EQ(codiceEsterno("01", "M", "A2"), "");
    EXPECT_EQ(campoTipoDoc("A1"), cellaDi("A1"));
    EXPECT_EQ(campoTipoDoc("A1").size(), 66);
    // The linked type goes straight after the operation's cell: 66 characters for the cell and 3
    // for "SCI" make 69.
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16") + "SCI");
    EXPECT_EQ(campoTipoDoc("A16").size(), 69);
    // No proposal means no write, so the earlier text survives.
    EXPECT_EQ(campoTipoDoc("A2"), "campo di prima");
    EXPECT_EQ(campoTipoDoc("SCI"), "");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();

    // A second listing proposes nothing more and reads the stored codes.
    azienda("UPDATE MG_TIPODOC SET des_campo_libero1 = NULL");
    // The field was cleared first so that a second proposal would show by filling it again. The
    // line still has its codes because they are read from the stored external codes, not from this
    // field.
    EXPECT_EQ(lineaDi(leggi(), "A16"), "|A16       |A16  SCI  |Tipo A16");
    EXPECT_EQ(campoTipoDoc("A16"), "");
}

// With the type SCI gone there is nothing to link, so A16 gets its operation cell without the
// three extra characters.
TEST_F(OperazioniOlioTipiDoc, LoadAndUnloadOperationWithoutSciIsProposedAlone) {
    azienda("DELETE FROM MG_TIPODOC WHERE cod_tipodoc = 'SCI'");
    EXPECT_EQ(lineaDi(leggi(), "A16"), "|A16       |A16       |Tipo A16");
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16"));
}

// The unloading type cannot be read: the proposals are listed but nothing is written, and the
// listing says it was undone, once its transaction is over.
TEST_F(OperazioniOlioTipiDoc, UnreadableUnloadingTypeWritesNothingAndListsNoProposal) {
    azienda("ALTER TABLE MG_TIPODOC DROP COLUMN Cod_Testo");
    QList<bool> inTransazione;
    // The callback runs at each message and notes whether the transaction is still open at that
    // moment; looking after the listing could not tell.
    a.dialoghi.allaVoce([&] { inTransazione << a.azienda.inTransazione(); });
    const ListaCodiciHost lista = leggi();
    // The list shows what is stored: the proposal was not.
    EXPECT_EQ(lineaDi(lista, "A1"), "|A1        |          |Tipo A1");
    EXPECT_EQ(campoTipoDoc("A1"), "");
    // The external codes are undone together with the type fields, so neither table holds half a
    // proposal.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_IMPORT"), 0);
    const QStringList testi = a.dialoghi.testi();
    // Fatal, because the next checks index the list.
    ASSERT_EQ(testi.size(), 2) << testi.join(" / ").toStdString();
    EXPECT_TRUE(
        testi[0].startsWith("Si è verificato il seguente errore nella Sub Leggi_MG_TIPODOC"));
    EXPECT_TRUE(
        testi[1].startsWith("Si è verificato il seguente errore nella Sub Leggi_TABELLE_su_Q"));
    EXPECT_TRUE(testi[1].endsWith("La transazione è stata annullata.")) << testi[1].toStdString();
    // Both messages, the read failure and the undone listing, come with the transaction already
    // closed.
    EXPECT_EQ(inTransazione, (QList<bool>{false, false}));
}

TEST_F(OperazioniOlioTipiDoc, OnlyATypeNamedByAnOperationCodeGetsAProposal) {
    // "1" is the ordinal number of an operation, not its code; "NOC" has no cause.
    tipoDoc("1", "CAR");
    // A null cause gives no sign to match an operation with.
    tipoDoc("AP", QVariant());
    const ListaCodiciHost lista = leggi();
    EXPECT_EQ(lineaDi(lista, "1"), "|1         |          |Tipo 1");
    EXPECT_EQ(lineaDi(lista, "AP"), "|AP        |          |Tipo AP");
    EXPECT_EQ(campoTipoDoc("1"), "");
}

// The lookup accepts a code or an ordinal number and returns the same kind of cell for both. The
// description ends with the signs of the operation: A16 both loads and unloads, so it ends in
// (+)(-).
TEST_F(OperazioniOlioTipiDoc, OperationLookupGivesTheCellAndTheSignsInBrackets) {
    struct Caso {
        QString codice;
        QString finale;
    };
    for (const Caso& c : {Caso{"A1", " (+)"}, Caso{"A16", " (+)(-)"}, Caso{"S1", " (-)"}}) {
        const RicercaCodice r = cercaOperazioneOlio(c.codice);
        EXPECT_EQ(r.esito, 0);
        EXPECT_EQ(r.cella, cellaDi(c.codice));
        EXPECT_TRUE(r.descrizione.endsWith(c.finale)) << r.descrizione.toStdString();
    }
    // By ordinal number: the cell carries the code.
    QString descrizione;
    QString configurazione;
    Leggi_Lista_Lista_Cod_Operazioni("1", descrizione, configurazione);
    // The cell is the first three characters of the description, which hold the code, followed by
    // the configuration.
    EXPECT_EQ(cercaOperazioneOlio("1").cella, descrizione.left(3) + configurazione);
    const RicercaCodice nessuna = cercaOperazioneOlio("ZZZ9");
    // An unknown code is a normal outcome with result 1 and empty texts.
    EXPECT_EQ(nessuna.esito, 1);
    EXPECT_EQ(nessuna.cella, "");
    EXPECT_EQ(nessuna.descrizione, "");
}

TEST_F(OperazioniOlioTipiDoc, ClassificationLookupOnlyInWorkModeZeroZeroWithKindN) {
    QString riga;
    ASSERT_EQ(Leggi_Lista_Tabelle_Distributore(29, "1", riga), 0);
    // The code is taken from the list's own first entry, so the test does not depend on what table
    // 29 contains.
    const QString codice = riga.left(2);
    const auto trovata = Cerca_Tp_Opz("00", u'N', 29, codice);
    ASSERT_TRUE(trovata.has_value());
    EXPECT_EQ(trovata->esito, 0);
    // The entry comes back after 33 spaces.
    EXPECT_EQ(trovata->descrizione, QString(33, u' ') + riga);
    EXPECT_EQ(Cerca_Tp_Opz("00", u'N', 29, "ZZ")->esito, 1);
    // An empty optional means that no lookup applies to this mode and kind, unlike result 1, where
    // the lookup ran and found nothing.
    EXPECT_FALSE(Cerca_Tp_Opz("03", u'N', 29, codice).has_value());
    EXPECT_FALSE(Cerca_Tp_Opz("00", u'I', 29, codice).has_value());
}

TEST_F(OperazioniOlioTipiDoc, UnloadingTypesComeFromRecordsNineAndThirteen) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    TipiDocScarico t = Tipi_Doc_Scarico(suite);
    // The fixture writes no unloading records, so the first type falls back to "061" and the other
    // two stay empty.
    EXPECT_EQ(t.tipi, (std::array<QString, 3>{"061", "", ""}));
    recordScarichi("SCA", "SCB", "SCM");
    t = Tipi_Doc_Scarico(suite);
    EXPECT_EQ(t.tipi, (std::array<QString, 3>{"SCA", "SCB", "SCM"}));
    EXPECT_EQ(messaggioCollegatoNonAmmesso(t),
              "Attenzione, non è consentito associare un Codice Operazione diverso da <SCA>, "
              "<SCB>, <SCM> per le operazioni di <Scarico> dell'Olio durante la lavorazione");
    EXPECT_EQ(messaggioOperazioneSuScarico(t),
              "Attenzione, non è consentito associare un codice operazione ai tipi documento "
              "<SCA>, <SCB>, <SCM> destinati agli <Scarichi> dell'Olio");
    // Spaces around the code are ignored in the comparison.
    EXPECT_TRUE(t.contiene(" SCB "));
    EXPECT_FALSE(t.contiene("SCI"));

    azienda("UPDATE XX_PAR_REGLUTEM SET campo_01 = ? WHERE cod_rec = '009'",
            {QString(15, u' ') + "SCB"});
    // The 15 spaces blank the part of the field that holds the first type. Only that one takes the
    // default; SCB, which starts at the sixteenth character, and SCM keep their places.
    EXPECT_EQ(Tipi_Doc_Scarico(suite).tipi, (std::array<QString, 3>{"061", "SCB", "SCM"}));

    // A company set up before the parameter table gets it.
    azienda("DROP TABLE XX_PAR_REGLUTEM");
    EXPECT_EQ(Tipi_Doc_Scarico(suite).tipi, (std::array<QString, 3>{"061", "", ""}));
    // The count can only be read if the table exists again: it was created by the call above, and
    // left empty.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_PAR_REGLUTEM"), 0);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

// Records that cannot be read give the default first type and their failures, one for each
// record in the order read, for the window to show.
TEST_F(OperazioniOlioTipiDoc, UnreadableRecordsGiveTheDefaultAndTheirFailures) {
    ContestoSuite suite{a.azienda, a.dialoghi};
    recordScarichi("SCA", "SCB", "SCM");
    // Dropping one column makes the read of both records fail, though the records themselves are
    // still there.
    azienda("ALTER TABLE XX_PAR_REGLUTEM DROP COLUMN campo_15");
    const TipiDocScarico t = Tipi_Doc_Scarico(suite);
    EXPECT_EQ(t.tipi, (std::array<QString, 3>{"061", "", ""}));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    // The reader shows nothing by itself; its failures become messages only when the caller passes
    // them on.
    riporta(suite, t.fallimenti);
    const QStringList testi = a.dialoghi.testi();
    ASSERT_EQ(testi.size(), 2);
    for (const QString& testo : testi)
        EXPECT_TRUE(
            testo.startsWith("Si è verificato il seguente errore nella Sub Leggi_XX_PAR_REGLUTEM"))
            << testo.toStdString();
}

TEST_F(OperazioniOlioTipiDoc,
       RefreshRebuildsTheCellsFromTheFixedListAndNeverLeavesALinkedTypeAlone) {
    // Each row gives the type, its operation, its linked type and the description. The last two
    // are the odd cases: SCI has a link but no operation, and NOC has a link with an operation
    // that is not in the fixed list.
    QList<RigaCodici> righe{
        {"A1", "A1", "", "Tipo A1"},
        {"A16", "A16", "SCI", "Tipo A16"},
        {"A2", "", "", "Tipo A2"},
        {"SCI", "", "SCA", "Tipo SCI"},
        {"NOC", "QQQ", "SCA", "Inesistente"},
    };
    tipoDoc("NOC", "CAR");
    // An empty optional means success; a value would be the failure.
    ASSERT_FALSE(aggiornaOperazioniTipiDoc(contesto("01"), righe).has_value());
    EXPECT_EQ(campoTipoDoc("A1"), cellaDi("A1"));
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16") + "SCI");
    // With neither an operation nor a link in the row, the field is not touched.
    EXPECT_EQ(campoTipoDoc("A2"), "campo di prima");
    // A link without a valid operation is not written alone: the field is overwritten with 150
    // spaces. The unknown operation QQQ ends the same way.
    EXPECT_EQ(campoTipoDoc("SCI"), QString(150, u' '));
    EXPECT_EQ(campoTipoDoc("NOC"), QString(150, u' '));

    // Twice, the same fields.
    ASSERT_FALSE(aggiornaOperazioniTipiDoc(contesto("01"), righe).has_value());
    // The cell is rebuilt, not appended to, so "SCI" is still there once.
    EXPECT_EQ(campoTipoDoc("A16"), cellaDi("A16") + "SCI");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

} // namespace
