/*
 * Runs the writers that add rows to MG_LOTTI_RIG, OR_EVASIONI and TS_CAMPILIBERI, then selects the
 * stored rows to see how each input text became a column value. The first two give each row a new
 * GUID key, so the same data can be inserted twice, while a repeated caption is refused as an
 * integrity error. The points that matter most are which empty inputs become NULL, which stay
 * empty strings and which stop the write. Errors are returned to the caller, and riporta turns
 * them into a dialog entry.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteAnagrafiche.h"
#include "support/RigaAttesa.h"
#include "support/SqlServerDiProva.h"

#include "hostdb/ScritturaCampiLiberi.h"
#include "hostdb/ScrittureGuid.h"
#include "hostdb/ValoriHost.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace {

// A valid row that the tests copy and alter one field at a time. The counterpart kind is empty
// while its code is filled, which is the combination that must leave both columns NULL.
RigaLottoMovimento rigaLotto() {
    RigaLottoMovimento r;
    r.codiceArticolo = "VINO1";
    r.codiceLotto = "L2024/1";
    r.numeroRigaLotto = 77;
    r.prgMovimento = 1200;
    r.prgMovimentoRiga = 3;
    r.codiceUm = "LT";
    r.quantita = "150.5";
    r.tipoDocumento = "IMB";
    r.causale = "CAR";
    r.tipoControparte = "";
    r.codiceControparte = "C00001";
    r.valore = "300.25";
    r.descrizioneLotto = "";
    r.dataMovimento = "15/03/2024";
    r.dataDocumento = "14/03/2024";
    r.numeroDocumento = "";
    r.serieDocumento = "";
    r.deposito = "001";
    return r;
}

// Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
// returns a value. After a failed query the caller still gets a list, so check its size before
// indexing it.
QList<QSqlRecord> righe(Db& db, const QString& sql) {
    const SqlServerDiProva::DellaProva dellaProva;
    const auto r = db.righe(sql);
    EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    return r.valore;
}

// Braces and capital hexadecimal digits are both part of the stored form; a lower-case GUID or one
// without braces does not match.
const QRegularExpression
    kGuid("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");

TEST(InsertLottiRig, EmptyCounterpartKindWritesBothColumnsNull) {
    AmbienteAnagrafiche a;
    EXPECT_TRUE(INSERT_MG_LOTTI_RIG(a.contesto(), rigaLotto()).ok());
    // The identical row goes in again to show that the key comes from the writer and not from the
    // data. The select below needs no ordering, since the two rows differ only in their GUID.
    EXPECT_TRUE(INSERT_MG_LOTTI_RIG(a.contesto(), rigaLotto()).ok());
    const auto tutte = righe(a.azienda, "SELECT * FROM MG_LOTTI_RIG");
    ASSERT_EQ(tutte.size(), 2);
    const QString g0 = tutte[0].value("guid_lotto").toString();
    const QString g1 = tutte[1].value("guid_lotto").toString();
    EXPECT_TRUE(kGuid.match(g0).hasMatch()) << g0.toStdString();
    EXPECT_TRUE(kGuid.match(g1).hasMatch()) << g1.toStdString();
    EXPECT_NE(g0, g1);

    const QSqlRecord& r = tutte[0];
    EXPECT_TRUE(r.value("ind_clifor_c").isNull());
    EXPECT_TRUE(r.value("cod_clifor_c").isNull());
    EXPECT_TRUE(r.value("des_num_doc").isNull());
    EXPECT_TRUE(r.value("sig_serie_doc").isNull());
    // Both checks are needed: a NULL column also converts to "", so only isNull() tells an empty
    // lot description from a missing one. The empty document number and series above do become
    // NULL.
    EXPECT_FALSE(r.value("des_lotto").isNull());
    EXPECT_EQ(r.value("des_lotto").toString(), "");
    EXPECT_EQ(r.value("cod_caumag").toString(), "CAR");
    EXPECT_EQ(r.value("cod_lotto").toString(), "L2024/1");
    EXPECT_EQ(r.value("prg_movimento").toInt(), 1200);
    EXPECT_EQ(r.value("prg_movimento_riga").toInt(), 3);
    EXPECT_DOUBLE_EQ(r.value("qta_lotto").toDouble(), 150.5);
    EXPECT_DOUBLE_EQ(r.value("val_lotto").toDouble(), 300.25);
    EXPECT_EQ(r.value("prg_art").toInt(), 1);
    EXPECT_EQ(r.value("mlt_unimis").toInt(), 1);
    EXPECT_EQ(r.value("flg_manuale").toInt(), 0);
    // The input dates are day first: "14/03/2024" must be stored as 14 March 2024.
    EXPECT_EQ(Db::data(r.value("dat_doc")), QDate(2024, 3, 14));
    EXPECT_EQ(Db::data(r.value("dat_movimento")), QDate(2024, 3, 15));
    EXPECT_TRUE(r.value("cod_utente_cre").isNull());
    EXPECT_TRUE(r.value("des_campo_libero1").isNull());
    EXPECT_EQ(r.value("qta_campo_libero14").toInt(), 0);
}

TEST(InsertLottiRig, CounterpartAndDocumentAreWrittenWhenGiven) {
    AmbienteAnagrafiche a;
    RigaLottoMovimento riga = rigaLotto();
    riga.tipoControparte = "C";
    riga.numeroDocumento = "12";
    riga.serieDocumento = "A";
    riga.descrizioneLotto = "Lotto d'annata";
    ASSERT_TRUE(INSERT_MG_LOTTI_RIG(a.contesto(), riga).ok());
    const auto r = righe(a.azienda, "SELECT * FROM MG_LOTTI_RIG")[0];
    EXPECT_EQ(r.value("ind_clifor_c").toString(), "C");
    EXPECT_EQ(r.value("cod_clifor_c").toString(), "C00001");
    EXPECT_EQ(r.value("des_num_doc").toString(), "12");
    EXPECT_EQ(r.value("sig_serie_doc").toString(), "A");
    EXPECT_EQ(r.value("des_lotto").toString(), "Lotto d'annata");
}

TEST(InsertLottiRig, UnreadableDateOrFailedGuidWritesNothing) {
    AmbienteAnagrafiche a;
    RigaLottoMovimento riga = rigaLotto();
    // An empty document date is an error here, unlike the empty dates of INSERT_OR_EVASIONI, which
    // are stored as NULL. The error text has to name the column.
    riga.dataDocumento = "";
    const DbError data = INSERT_MG_LOTTI_RIG(a.contesto(), riga);
    EXPECT_FALSE(data.ok());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    EXPECT_TRUE(data.descrizione.contains("dat_doc")) << data.descrizione.toStdString();

    // A default QUuid is the null one, so this generator stands for a failed GUID creation. The
    // count of 0 afterwards covers both this refusal and the date refusal before it.
    cCreateGUID guasto([] { return QUuid(); });
    EXPECT_FALSE(INSERT_MG_LOTTI_RIG(a.contesto(), rigaLotto(), guasto).ok());
    EXPECT_EQ(AmbienteAnagrafiche::valore(a.azienda, "SELECT COUNT(*) FROM MG_LOTTI_RIG").toInt(),
              0);
}

TEST(InsertOrEvasioni, CommaQuantityEmptyReferenceAndDistinctKeys) {
    AmbienteAnagrafiche a;
    EvasioneOrdine e;
    e.prgOrdine = 50;
    e.prgOrdineRiga = 2;
    // A decimal comma is accepted as well as a point: "12,5" is stored as 12.5, just as "150.5" is
    // read in the lot rows.
    e.quantita = "12,5";
    e.prgMovimento = 900;
    e.prgMovimentoRiga = 1;
    e.dataEvasione = "2024-05-31";
    e.riferimento = "";
    e.utenteCreazione = "uxem";
    e.dataCreazione = "2024-05-31 10:20:30";
    e.utenteModifica = "uxem";
    e.dataModifica = "";
    ASSERT_TRUE(INSERT_OR_EVASIONI(a.contesto(), e).ok());
    ASSERT_TRUE(INSERT_OR_EVASIONI(a.contesto(), e).ok());
    const auto tutte = righe(a.azienda, "SELECT * FROM OR_EVASIONI");
    ASSERT_EQ(tutte.size(), 2);
    EXPECT_NE(tutte[0].value("guid_ordinir_evas"), tutte[1].value("guid_ordinir_evas"));
    const QSqlRecord& r = tutte[0];
    EXPECT_TRUE(kGuid.match(r.value("guid_ordinir_evas").toString()).hasMatch());
    EXPECT_DOUBLE_EQ(r.value("qta_evasione").toDouble(), 12.5);
    EXPECT_TRUE(r.value("des_riferimento").isNull());
    // The group type "D" and the flag 1 are not set in this test's input; they are what the row
    // must hold when the caller says nothing about them.
    EXPECT_EQ(r.value("ind_tipo_gruppo").toString(), "D");
    EXPECT_EQ(r.value("flg_evadi").toInt(), 1);
    EXPECT_EQ(Db::data(r.value("dat_evasione")), QDate(2024, 5, 31));
    EXPECT_EQ(testoComeNelFile(r.value("dat_utente_cre")), "2024-05-31 10:20:30");
    EXPECT_TRUE(r.value("dat_utente_mod").isNull());
    EXPECT_TRUE(r.value("prg_ordine_or").isNull());
}

TEST(InsertOrEvasioni, AMissingDateOrUserIsWrittenNullAndAnEmptyUserStaysEmpty) {
    AmbienteAnagrafiche a;
    EvasioneOrdine e;
    e.prgOrdine = 51;
    e.prgOrdineRiga = 1;
    e.quantita = "4";
    e.prgMovimento = 901;
    e.prgMovimentoRiga = 2;
    // QStringLiteral("") is empty but not null, whereas utenteCreazione is left unset. The writer
    // keeps that difference: an unset user becomes NULL and an empty one stays "".
    e.utenteModifica = QStringLiteral("");
    ASSERT_TRUE(INSERT_OR_EVASIONI(a.contesto(), e).ok());
    const auto tutte = righe(a.azienda, "SELECT * FROM OR_EVASIONI");
    ASSERT_EQ(tutte.size(), 1);
    EXPECT_TRUE(tutte[0].value("dat_evasione").isNull());
    EXPECT_TRUE(tutte[0].value("cod_utente_cre").isNull());
    EXPECT_FALSE(tutte[0].value("cod_utente_mod").isNull());
    EXPECT_EQ(tutte[0].value("cod_utente_mod").toString(), "");
    // A date that is missing is accepted, but one that is given and does not exist, such as 31
    // February, makes the insert fail.
    e.dataEvasione = "31/02/2024";
    EXPECT_FALSE(INSERT_OR_EVASIONI(a.contesto(), e).ok());
}

TEST(ScriviCampiLiberi, SameDatabaseWritesTheCompanyDatabaseName) {
    AmbienteAnagrafiche a;
    const DidascaliaCampo d{"CA_ANAGRAFICHE", "val_campo_libero9", "COM_001",
                            "Flag Inviato a MIPAAF", "1=Inviato 0=No"};
    // With two equal database names the row is stored under that name, "QAZI001", in place of the
    // "COM_001" held in the caption. With different names, as in the next call, "COM_001" is kept.
    // That is why one caption gives two rows.
    EXPECT_TRUE(scriviDidascalia(a.sistema, "QAZI001", "QAZI001", d).ok());
    EXPECT_TRUE(scriviDidascalia(a.sistema, "QAZI001", "QCOMUNE", d).ok());
    const auto tutte =
        righe(a.sistema, "SELECT des_database, des_label FROM TS_CAMPILIBERI ORDER BY 1");
    ASSERT_EQ(tutte.size(), 2);
    EXPECT_EQ(tutte[0].value(0).toString(), "COM_001");
    EXPECT_EQ(tutte[1].value(0).toString(), "QAZI001");
    EXPECT_EQ(tutte[1].value(1).toString(), "Flag Inviato a MIPAAF");

    // A caption already there is refused, and reported by the caller.
    const DbError doppia = scriviDidascalia(a.sistema, "QAZI001", "QCOMUNE", d);
    // The arguments repeat the second call, so the row would again be the "COM_001" one.
    // integrita() lets the caller tell this duplicate from other database errors.
    EXPECT_TRUE(doppia.integrita()) << doppia.descrizione.toStdString();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riporta(DestinoRiporto{a.sistema, a.dialoghi},
            Fallimento{kRoutineScrivi_TS_CAMPILIBERI, doppia});
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains("Scrivi_TS_CAMPILIBERI"));
}

} // namespace
