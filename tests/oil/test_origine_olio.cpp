/*
 * Checks the rules for an oil origin and the reading, writing, widening and deleting of its row in
 * XX_TAB_ORIGINE, with no window involved. The input starts as a CampiOrigine from campi, which
 * either goes through the verification or becomes a record with recordDa and is stored. The writer
 * takes 0 to insert and 1 to update, and it returns a failure without showing it; a separate call
 * reports it, so the tests look at the dialogs before and after that call. Database tests build
 * their own AmbienteOlio and share no rows.
 */
#include "oil/OrigineOlio.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"
#include "support/SqlServerDiProva.h"

#include "AmbienteOlio.h"
#include "core/DateVuote.h"

#include <QSqlRecord>

namespace {

// The row over the record passed, in the record; the reader's Esito.
qint16 leggiOrigine(ContestoSuite& contesto, const QString& codice, RecordOrigineOlio& record) {
    const Lettura<RecordOrigineOlio> letta = Leggi_Leggi_XX_TAB_OLIO(contesto, codice, record);
    record = letta.valore;
    return letta.esito;
}

// The code and description are valid and the date is the empty mask, so the outcome of the
// verification depends on the three numbers alone.
CampiOrigine campi(int categoria, int macroArea, int specifica) {
    CampiOrigine c;
    c.codice = QStringLiteral("ORI1");
    c.descrizione = QStringLiteral("Olio di prova");
    c.dataObs = kMascheraDataVuota;
    c.categoria = categoria;
    c.macroArea = macroArea;
    c.specifica = specifica;
    return c;
}

TEST(VerificaOrigine, RegoleNellOrdineDellaFinestra) {
    struct Caso {
        int categoria, macroArea, specifica;
        qint16 risultato;
        const char* messaggio; // "" when the record is stored
    };
    // In these cases areas 2, 8 and 11 ask for a specific origin, while 1, 3 and 9 do not. Areas
    // 12 and 14 are refused for categories 3 and 1, and area 13 for category 1. Categories 4 and 5
    // pass without an area, category 1 does not: {1, 0, 0} gives 4.
    const Caso casi[] = {
        {5, 0, 0, 1, ""},
        {1, 0, 0, 4, "L'Origine per Macroarea è Obbligatoria."},
        {4, 0, 0, 1, ""},
        {1, 3, 0, 1, ""},
        {2, 1, 0, 1, ""},
        {1, 9, 0, 1, ""},
        {1, 2, 0, 5, "La descrizione specifica dell'Origine è obbligatoria"},
        {1, 8, 0, 5, "La descrizione specifica dell'Origine è obbligatoria"},
        {1, 11, 0, 5, "La descrizione specifica dell'Origine è obbligatoria"},
        {3, 12, 1, 3, "L'origine DOP/IGP può essere associata solo all'Olio Extravergine di Oliva"},
        {1, 14, 1, 3, "L'origine DOP/IGP può essere associata solo all'Olio Extravergine di Oliva"},
        {2, 14, 1, 1, ""},
        {3, 13, 1, 1, ""},
        {1, 13, 1, 3,
         "All'Olio Atto a Divenire DOP/IGP può essere associato solo l'Olio Extravergine di "
         "Oliva o in attesa di classificazione"},
        {0, 1, 0, 3, "La Categoria di Olio di Appartenenza è Obbligatoria."},
    };
    for (const Caso& c : casi) {
        const VerificaOrigine v =
            Verifica_Salva_Origine(campi(c.categoria, c.macroArea, c.specifica));
        const QString atteso = QString::fromUtf8(c.messaggio);
        EXPECT_EQ(v.valida, atteso.isEmpty()) << c.categoria << "/" << c.macroArea;
        EXPECT_EQ(v.messaggio, atteso) << c.categoria << "/" << c.macroArea;
        // A valid record gives 1, but so does a missing code, so risultato has a meaning only
        // together with valida.
        EXPECT_EQ(v.risultato, c.risultato) << c.categoria << "/" << c.macroArea;
    }
}

TEST(VerificaOrigine, CodiceEDescrizioneVuoti_SoloIlCodice) {
    CampiOrigine c = campi(0, 0, 0);
    // Blanks alone count as an empty code. Description and category are missing too, yet only the
    // first failure is reported; once the code is set, the description (2) comes up before the
    // category (3).
    c.codice = QStringLiteral("   ");
    c.descrizione.clear();
    const VerificaOrigine v = Verifica_Salva_Origine(c);
    EXPECT_FALSE(v.valida);
    EXPECT_EQ(v.risultato, 1);
    EXPECT_EQ(v.messaggio, "Il codice della Record non può essere nullo.");

    c.codice = QStringLiteral("X");
    EXPECT_EQ(Verifica_Salva_Origine(c).risultato, 2);
    EXPECT_EQ(Verifica_Salva_Origine(c).messaggio,
              "La descrizione della Tabella non può essere nulla.");
}

TEST(VerificaOrigine, ValoreDellaVoceSpecifica) {
    // The number in front of the item is the value, without leading zeros. An empty text or one
    // that does not start with a number gives 0, the same value as no specific origin.
    EXPECT_EQ(valoreProvenienzaOlio("007 CY-Cipro"), 7);
    EXPECT_EQ(valoreProvenienzaOlio("024 HR-Croazia"), 24);
    EXPECT_EQ(valoreProvenienzaOlio(""), 0);
    EXPECT_EQ(valoreProvenienzaOlio("AB1 Altrove"), 0);
}

TEST(RecordOrigine, PosizioniSenzaZeriNotaEDataVuoteNulle) {
    AmbienteOlio a;
    CampiOrigine c = campi(2, 12, 7);
    c.lavorazione = 1;
    c.bio = 2;
    ASSERT_TRUE(Scrive_su_XX_TAB_OLIO(a.db, 0, recordDa(c)).ok());
    const auto riga = a.db.primaRiga("SELECT * FROM XX_TAB_ORIGINE WHERE Cod_Ori = 'ORI1'");
    ASSERT_TRUE(riga.ok() && riga.valore);
    const QSqlRecord& r = *riga.valore;
    // The arguments of campi are category, area and specific origin, so 12 lands in Tp_Ori, 2 in
    // Ex_Ori and 7 in Sp_Ori.
    EXPECT_EQ(r.value("Tp_Ori").toString(), "12");
    EXPECT_EQ(r.value("Ex_Ori").toString(), "2");
    EXPECT_EQ(r.value("Sp_Ori").toString(), "7");
    EXPECT_EQ(r.value("Tp_Lav").toString(), "1");
    EXPECT_EQ(r.value("Fl_Bio").toString(), "2");
    // An empty note and the empty date mask are stored as NULL, and below they read back as empty
    // texts.
    EXPECT_TRUE(r.isNull("Lib_Ori"));
    EXPECT_TRUE(r.isNull("Obs_Ori"));

    RecordOrigineOlio letto;
    EXPECT_EQ(leggiOrigine(a.contesto, "ORI1", letto), Esito::kTrovato);
    EXPECT_EQ(letto.Lib_Ori, "");
    EXPECT_EQ(letto.Obs_Ori, "");
    EXPECT_EQ(letto.Des_Ori, "Olio di prova");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(RecordOrigine, AggiornaDataNotaELavorazioneMenoUno) {
    AmbienteOlio a;
    ASSERT_TRUE(Scrive_su_XX_TAB_OLIO(a.db, 0, recordDa(campi(5, 0, 0))).ok());
    RecordOrigineOlio r = recordDa(campi(5, 0, 0));
    r.Des_Ori = QStringLiteral("Nuova ");
    r.Obs_Ori = QStringLiteral("31/01/2025");
    r.Lib_Ori = QStringLiteral(" una nota ");
    // A negative choice is stored as "0", as the read of the column below shows.
    r.Tp_Lav = QStringLiteral("-1");
    ASSERT_TRUE(Scrive_su_XX_TAB_OLIO(a.db, 1, r).ok());
    // Still one row: mode 1 changed the existing origin instead of adding another.
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_ORIGINE").toInt(), 1);
    EXPECT_EQ(a.valore("SELECT Tp_Lav FROM XX_TAB_ORIGINE").toString(), "0");

    RecordOrigineOlio letto;
    ASSERT_EQ(leggiOrigine(a.contesto, "ORI1", letto), Esito::kTrovato);
    // The blanks around the description and the note are gone, while the date comes back in the
    // form in which it was given.
    EXPECT_EQ(letto.Des_Ori, "Nuova");
    EXPECT_EQ(letto.Lib_Ori, "una nota");
    EXPECT_EQ(letto.Obs_Ori, "31/01/2025");
}

TEST(RecordOrigine, ColonnaNullaLasciaIlValorePassato_CodiceAssenteEsitoUno) {
    AmbienteOlio a;
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
             "('N1', '0', '5', 'Solo descr')");
    RecordOrigineOlio r;
    // The INSERT above leaves these three columns NULL. Reading keeps the caller's value for a
    // NULL column and overwrites only those that hold something, such as Ex_Ori.
    r.Sp_Ori = r.Tp_Lav = r.Fl_Bio = QStringLiteral("passato");
    ASSERT_EQ(leggiOrigine(a.contesto, "N1", r), Esito::kTrovato);
    EXPECT_EQ(r.Sp_Ori + r.Tp_Lav + r.Fl_Bio, "passatopassatopassato");
    EXPECT_EQ(r.Ex_Ori, "5");

    RecordOrigineOlio nessuno;
    nessuno.Des_Ori = QStringLiteral("x");
    EXPECT_EQ(leggiOrigine(a.contesto, "ALTRO", nessuno), Esito::kNonTrovato);
    // A code that is not found leaves the passed record untouched and shows no message; only the
    // returned Esito tells the caller.
    EXPECT_EQ(nessuno.Des_Ori, "x");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(RecordOrigine, ScritturaRifiutataNonLasciaRigheERiporta) {
    AmbienteOlio a;
    RecordOrigineOlio r = recordDa(campi(2, 1, 0));
    r.Des_Ori = QString(51, u'D'); // wider than the column
    const DbError largo = Scrive_su_XX_TAB_OLIO(a.db, 0, r);
    EXPECT_FALSE(largo.ok());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    // The routine name goes in with the error, and the text shown must contain it.
    riporta(a.contesto, Fallimento{kRoutineScriveOrigine, largo});
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_ORIGINE").toInt(), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Scrive_su_XX_TAB_OLIO"));
}

TEST(RecordOrigine, ColonneStretteAllargateUnaVoltaPoiCodiciDueCifre) {
    // With false the environment comes without the origins table, so the test can create it with
    // the narrow columns.
    AmbienteOlio a(false);
    // SQLite does not enforce the declared length of a varchar, so the CHECK clauses are what
    // limits Tp_Ori and Ex_Ori to one character there.
    a.esegui("CREATE TABLE XX_TAB_ORIGINE (Cod_Ori varchar(15) NOT NULL PRIMARY KEY, Tp_Ori "
             "varchar(1) CHECK (length(Tp_Ori) <= 1) NOT NULL, Ex_Ori varchar(1) CHECK "
             "(length(Ex_Ori) <= 1) NOT NULL, Sp_Ori varchar(10) NULL, Des_Ori varchar(50) NOT "
             "NULL, Lib_Ori varchar(120) NULL, Obs_Ori datetime NULL, Tp_Lav varchar(1) NULL, "
             "Fl_Bio varchar(1) NULL)");
    a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori) VALUES "
             "('OLD', '1', '2', 'Vecchia')");
    RecordOrigineOlio dop = recordDa(campi(2, 12, 1));
    dop.Cod_Ori = QStringLiteral("DOP");
    // Area 12 needs two characters in Tp_Ori, so the insert must fail before the widening and
    // succeed after it.
    EXPECT_FALSE(Scrive_su_XX_TAB_OLIO(a.db, 0, dop).ok());
    a.dialoghi.svuota();

    if (SqlServerDiProva::attivo()) {
        // The server's ALTER COLUMN reaches the trace as the upgrade sends it; SQLite refuses it.
        EXPECT_TRUE(allargaColonneOrigine(a.db, "Form_Load").has_value());
        SALTA_SU_SQLSERVER_DI_PROVA(
            "SQLite cannot change a column's declared width (ALTER COLUMN)");
    }
    // The optional holds a failure, so an empty one means success.
    ASSERT_FALSE(allargaColonneOrigine(a.db, "Form_Load").has_value());
    ASSERT_TRUE(Scrive_su_XX_TAB_OLIO(a.db, 0, dop).ok());
    RecordOrigineOlio letto;
    ASSERT_EQ(leggiOrigine(a.contesto, "DOP", letto), Esito::kTrovato);
    EXPECT_EQ(letto.Tp_Ori, "12");
    EXPECT_EQ(a.valore("SELECT Des_Ori FROM XX_TAB_ORIGINE WHERE Cod_Ori = 'OLD'").toString(),
              "Vecchia");
    // A second call on columns already widened must succeed as well and show nothing.
    EXPECT_FALSE(allargaColonneOrigine(a.db, "Form_Load").has_value());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST(RecordOrigine, CancellazioneERifiutoPerRiferimento) {
    AmbienteOlio a;
    ASSERT_TRUE(Scrive_su_XX_TAB_OLIO(a.db, 0, recordDa(campi(5, 0, 0))).ok());
    RecordOrigineOlio altra = recordDa(campi(5, 0, 0));
    altra.Cod_Ori = QStringLiteral("LEGATA");
    ASSERT_TRUE(Scrive_su_XX_TAB_OLIO(a.db, 0, altra).ok());
    // The foreign key makes the database itself refuse to delete LEGATA, while ORI1, which no row
    // refers to, can go.
    a.esegui("CREATE TABLE USA_ORIGINE (id int PRIMARY KEY, ori varchar(15) REFERENCES "
             "XX_TAB_ORIGINE (Cod_Ori))");
    a.esegui("INSERT INTO USA_ORIGINE VALUES (1, 'LEGATA')");

    EXPECT_TRUE(Delete_Su_XX_TAB_ORIGINE(a.db, "ORI1").ok());
    const DbError legata = Delete_Su_XX_TAB_ORIGINE(a.db, "LEGATA");
    // The refusal comes back as its own kind of error, and no dialog appears until
    // riportaCancellazioneOrigine is called with it.
    EXPECT_EQ(legata.tipo, DbError::Tipo::RiferimentoViolato);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    riportaCancellazioneOrigine(a.contesto, "LEGATA", legata);
    EXPECT_EQ(a.valore("SELECT COUNT(*) FROM XX_TAB_ORIGINE").toInt(), 1);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    // Only the beginning is compared, up to the dash that opens the rest of the message.
    EXPECT_TRUE(a.dialoghi.voci().first().testo.startsWith(
        "Il Record <LEGATA> non può essere cancellata perchè collegata ad altre tabelle:\n-"));
}

} // namespace
