/*
 * Checks writing, updating, deleting and browsing vessel records on a test company database. The
 * fixture's AmbienteTools holds that database and the recorded dialogs, so a test can read back
 * both the stored row and what the user would have been told. The write and delete functions hand
 * back a DbError without showing anything, and a second call turns that error into a message. The
 * refusal tests therefore check that no dialog exists before the reporting call and exactly one
 * after it.
 */
#include "support/AmbienteTools.h"

#include "suitedb/TestiSuite.h"
#include "vessels/ArchivioRecipienti.h"

#include <QSqlRecord>

namespace {

// contesto is built from members of a, so a must stay declared before it.
class ArchivioRecipienti : public testing::Test {
protected:
    AmbienteTools a;
    ContestoSuite contesto{a.azienda, a.dialoghi};

    // A vessel whose fields cover the different conversions: a decimal with a comma, a day-first
    // date, and a date mask with no digits in Obs_Rec. Fields not set here keep their defaults,
    // and the first test relies on that to see what an untouched field becomes in the table.
    static DatiRecipiente dati() {
        DatiRecipiente d;
        d.Cod_Rec = QStringLiteral("S9");
        d.Des_Rec = QStringLiteral("Autocisterna");
        d.Qta_Rec = QStringLiteral("0,00");
        d.Tip_Rec = QStringLiteral("01");
        d.Con_Rec = QStringLiteral("01");
        d.Dat_Rec = QStringLiteral("15/02/2025");
        d.Obs_Rec = QStringLiteral("  /  /    ");
        d.Clib1_Rec = QStringLiteral("2AB123CD");
        return d;
    }
    QSqlRecord riga(const QString& codice) {
        const auto r = a.azienda.primaRiga(
            QStringLiteral("SELECT * FROM XX_TAB_RECIPIENTI WHERE Cod_Rec = ?"), {codice});
        // A missing row fails here, and the empty record returned instead lets the test go on to
        // its own checks rather than read an absent optional.
        EXPECT_TRUE(r.ok() && r.valore);
        return r.valore.value_or(QSqlRecord());
    }
};

TEST_F(ArchivioRecipienti, NuovoConNulliTestoVuotoEDate) {
    // The flag chooses the statement: false inserts a new row, true updates the one with the same
    // Cod_Rec.
    ASSERT_TRUE(Scrive_XX_TAB_RECIPIENTI(a.azienda, false, dati()).ok());
    const QSqlRecord r = riga(QStringLiteral("S9"));
    EXPECT_EQ(r.value("Clib1_Rec").toString(), "2AB123CD");
    EXPECT_EQ(r.value("Qta_Rec").toDouble(), 0);
    EXPECT_EQ(r.value("Ubi_Rec").toString(), "");
    // toString gives "" for NULL too, so the line above cannot tell the two apart; this one proves
    // that Ubi_Rec holds an empty text.
    EXPECT_FALSE(r.value("Ubi_Rec").isNull());
    // Unlike Ubi_Rec these become NULL when left blank, and Obs_Rec does so although its mask
    // still contains the slashes.
    for (const char* nullo :
         {"For_Rec", "NDoc_Rec", "Nota_Rec", "Id_Cantina", "Ori_Olio_Rec", "Obs_Rec", "Clib2_Rec"})
        EXPECT_TRUE(r.value(nullo).isNull()) << nullo;
    EXPECT_EQ(Db::data(r.value("Dat_Rec")), QDate(2025, 2, 15));
}

TEST_F(ArchivioRecipienti, AggiornamentoLasciaIlSaldoSalvato) {
    ASSERT_TRUE(Scrive_XX_TAB_RECIPIENTI(a.azienda, false, dati()).ok());
    // The balance is put in the row behind the writer's back, while d leaves Clib2_Rec unset. An
    // update that wrote that column would turn the 250 into NULL.
    a.esegui("UPDATE XX_TAB_RECIPIENTI SET Clib2_Rec = 250 WHERE Cod_Rec = 'S9'");
    DatiRecipiente d = dati();
    d.Nota_Rec = QStringLiteral("nuova nota");
    ASSERT_TRUE(Scrive_XX_TAB_RECIPIENTI(a.azienda, true, d).ok());
    const QSqlRecord r = riga(QStringLiteral("S9"));
    EXPECT_EQ(r.value("Clib2_Rec").toDouble(), 250);
    EXPECT_EQ(r.value("Nota_Rec").toString(), "nuova nota");
}

TEST_F(ArchivioRecipienti, ScritturaRifiutataRiportataENienteScritto) {
    DatiRecipiente d = dati();
    d.Id_Cantina = QStringLiteral("TROPPO LUNGO PER LA COLONNA");
    const DbError rifiuto = Scrive_XX_TAB_RECIPIENTI(a.azienda, false, d);
    EXPECT_FALSE(rifiuto.ok());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    riportaScritturaRecipiente(contesto, d.Cod_Rec, rifiuto);
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    const auto n = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_TAB_RECIPIENTI"));
    EXPECT_EQ(n.valore->toInt(), 0);
}

TEST_F(ArchivioRecipienti, AggiornamentoDiUnRecipienteTolto) {
    const DbError tolto = Scrive_XX_TAB_RECIPIENTI(a.azienda, true, dati());
    // An update that matches no row comes back as an error of its own kind, not as success, and
    // does not fall back to inserting the vessel, as the final count of 0 shows.
    EXPECT_EQ(tolto.tipo, DbError::Tipo::NessunaRiga);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riportaScritturaRecipiente(contesto, QStringLiteral("S9"), tolto);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              "Il Record <S9> non esiste più: nessuna modifica salvata.");
    const auto n = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_TAB_RECIPIENTI"));
    EXPECT_EQ(n.valore->toInt(), 0);
}

TEST_F(ArchivioRecipienti, CancellazioneDelSoloRecipiente) {
    ASSERT_TRUE(Scrive_XX_TAB_RECIPIENTI(a.azienda, false, dati()).ok());
    // A second vessel makes the count meaningful: 1 left out of 2 shows that the delete is limited
    // to the code given.
    DatiRecipiente altro = dati();
    altro.Cod_Rec = QStringLiteral("S8");
    ASSERT_TRUE(Scrive_XX_TAB_RECIPIENTI(a.azienda, false, altro).ok());
    EXPECT_TRUE(Delete_Su_XX_TAB_OLIO(a.azienda, QStringLiteral("S9")).ok());
    const auto n = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_TAB_RECIPIENTI"));
    EXPECT_EQ(n.valore->toInt(), 1);
}

TEST_F(ArchivioRecipienti, CancellazioneRifiutataPerRiferimentiOPerAltraCausa) {
    ASSERT_TRUE(Scrive_XX_TAB_RECIPIENTI(a.azienda, false, dati()).ok());
    // The cases depend on their order. The first adds a table with a row referring to S9; the
    // second has to drop that table, or the reference would go on refusing the delete and the
    // trigger's message would never be seen.
    const struct {
        QStringList rifiuto;
        const char* inizio;
    } casi[] = {
        {{"CREATE TABLE USA_RECIPIENTE (id int PRIMARY KEY, rec varchar(10) REFERENCES "
          "XX_TAB_RECIPIENTI (Cod_Rec))",
          "INSERT INTO USA_RECIPIENTE VALUES (1, 'S9')"},
         "Il Record <S9> non può essere cancellata perchè collegata ad altre tabelle:\n\r-"},
        {{"DROP TABLE USA_RECIPIENTE",
          "CREATE TRIGGER no_delete BEFORE DELETE ON XX_TAB_RECIPIENTI "
          "BEGIN SELECT RAISE(ABORT, 'bloccato'); END"},
         "Si è verificato il seguente errore nella Sub Delete_Su_XX_TAB_OLIO :"},
    };
    for (const auto& c : casi) {
        for (const QString& sql : c.rifiuto)
            a.esegui(sql);
        // Clears the message of the previous case, so the checks for none and then for one count
        // this case alone.
        a.dialoghi.svuota();
        const DbError rifiuto = Delete_Su_XX_TAB_OLIO(a.azienda, QStringLiteral("S9"));
        EXPECT_FALSE(rifiuto.ok());
        EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << c.inizio;
        TestiSuite::riportaCancellazione(contesto, kRoutineCancellazione, "S9", rifiuto);
        ASSERT_EQ(a.dialoghi.voci().size(), 1) << c.inizio;
        EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(QString::fromUtf8(c.inizio)))
            << a.dialoghi.voci()[0].testo.toStdString();
        EXPECT_EQ(a.dialoghi.voci()[0].icona, Dialoghi::Icona::Critico);
        const auto n = a.azienda.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_TAB_RECIPIENTI"));
        // The vessel must survive the refusal, also because the next case tries to delete the same
        // row.
        EXPECT_EQ(n.valore->toInt(), 1) << c.inizio;
    }
}

TEST_F(ArchivioRecipienti, ScorrimentoNelSettore) {
    // Con_Rec is the sector browsed: A1 and C1 are in 00, with B1 of sector 01 between them in
    // code order.
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
             "VALUES ('A1', 'x', 1, 'A', '00'), ('B1', 'x', 1, '01', '01'), "
             "('C1', 'x', 1, 'A', '00')");
    const auto vicino = [this](const char* settore, const char* codice,
                               Verso verso) -> std::optional<QString> {
        // A failed read and the end of the list would both give no code, so the failure is
        // excluded before the result becomes nullopt.
        const Lettura<QString> l = recipienteVicino(contesto, settore, codice, verso);
        EXPECT_FALSE(l.errore());
        return l.trovato() ? std::optional<QString>(l.valore) : std::nullopt;
    };
    EXPECT_EQ(vicino("00", "", Verso::Successivo), "A1");
    // The step from A1 passes over B1, which belongs to the other sector.
    EXPECT_EQ(vicino("00", "A1", Verso::Successivo), "C1");
    EXPECT_EQ(vicino("00", "A1", Verso::Precedente), std::nullopt);
    EXPECT_EQ(vicino("00", "C1", Verso::Successivo), std::nullopt);
    EXPECT_EQ(vicino("01", "", Verso::Successivo), "B1");
}

} // namespace
