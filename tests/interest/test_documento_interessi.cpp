/*
 * Exercises the posting of late-payment interest documents against a test database, without
 * opening a window. prepara fills campi and modello from a search, and genera hands both to
 * generaDocumentoInteressi, so the order is prepara, then any change a test makes to fields or
 * database, then genera. The tests read back the result, the two objects, the messages shown and
 * the tables. Many expectations rest on the history text of an instalment, a run of 20-character
 * entries holding days charged, document number and date. Refusals and failed writes must leave
 * tables, history and list lines as they were.
 */
#include "AmbienteInteressi.h"

#include "hostdb/Numerazione.h"
#include "interest/DocumentoInteressi.h"
#include "interest/RicercaScadenze.h"
#include "interest/StoricoInteressi.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>

namespace {

// Keeps the field set and the line model as members because prepara fills them and genera both
// reads and updates them. Tests also alter campi between the two calls to stand for what a user
// types.
class DocumentoInteressi : public AmbienteInteressi {
protected:
    CampiInteressi campi;
    ModelloScadenze modello;

    // The window after a search of customer 000123 and a click on each line.
    void prepara(const QString& dataCalcolo = QStringLiteral("30/04/2024"),
                 qint16 tipoPartite = 0) {
        // Starts from empty fields because several tests call prepara again after a first posting;
        // a total or mark left over from the earlier run would otherwise enter the next one. The
        // ASSERT macros below only leave this function, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        campi = CampiInteressi{};
        campi.parametri = parametri016();
        campi.Tipo_Doc_Interessi = campi.parametri.valori[ParametriInteressi::kTipoDocFattura];
        campi.Tipo_Partite = tipoPartite;
        // Open items (type 0) have the calculation date in all four boxes. Any other type leaves
        // the third box blank, as the end date of the delay then comes from the line and not from
        // the user.
        campi.DT = {dataCalcolo, dataCalcolo, tipoPartite == 0 ? dataCalcolo : "  /  /    ",
                    dataCalcolo};
        campi.Cal_Int[0] = QStringLiteral("000123");
        SelezioneScadenze s;
        s.cliente = campi.Cal_Int[0];
        s.tipoPartite = tipoPartite;
        // For open items the search range shrinks to the single calculation date; for collected
        // ones it opens on 01/01/2024, early enough to take in the collections of April that the
        // tests add.
        s.dal = tipoPartite == 0 ? dataCalcolo : QStringLiteral("01/01/2024");
        s.al = dataCalcolo;
        s.parametri = campi.parametri;
        const auto letta = ESAMINA_DOCUMENTI(host(), s);
        ASSERT_TRUE(letta.trovato());
        modello.imposta(letta.valore);
        for (int i = 0; i < modello.conteggio(); ++i) {
            // The days already charged are read from the history first and passed on to the line
            // calculation, which takes them off the delay. A 30-day delay with 3 days in the
            // history is charged for 27.
            const auto st = Controlla_Interessi_Precedenti(host(), modello.riga(i).prgDocumento,
                                                           modello.riga(i).numRiga);
            QString rifiuto;
            ASSERT_EQ(Scorpora_Riga(campi, modello, i, 0, st.valore.giorni, rifiuto), 0);
        }
        // Asks for the next free number for the second date box, since the number depends on the
        // document type and date. Nothing is reserved here: the register counter stays as it was
        // until a document is posted, so another document can take the same number before genera
        // runs.
        RichiestaProposta p{campi.Tipo_Doc_Interessi, QDate::fromString(campi.DT[1], "dd/MM/yyyy"),
                            "", "000"};
        p.registroIvaPerFavScv = true;
        p.creaSerieMancante = true;
        // The proposal travels as text in Cal_Int[8], the box genera takes the number from. Tests
        // that want a typed number overwrite it and pass proposto as false.
        campi.Cal_Int[8] = QString::number(proponiNumeroDocumento(host(), p).valore);
    }

    // proposto tells the posting whether the number came from the program or from the user. A
    // proposed number that is taken meanwhile moves on to the next one; a typed one is refused
    // instead of being changed.
    EsitoDocumentoInteressi genera(bool proForma = false, bool proposto = true) {
        RichiestaDocumentoInteressi r;
        r.proForma = proForma;
        r.numeroProposto = proposto;
        r.oraDocumento = QStringLiteral("10:30");
        return generaDocumentoInteressi(host(), campi, modello, r);
    }

    int movimenti() { return conta("SELECT COUNT(*) FROM MG_MOVMAGT"); }
    int righe(const QString& tabella) {
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella));
    }
    // Reads by row number alone, with no document key, so it gives a definite answer only while
    // the table holds a single document.
    QString descrizioneRiga(int n) {
        return valore("SELECT des_articolo_riga FROM MG_MOVMAGR WHERE num_riga = ?", {n})
            .toString();
    }
    // The last number used in VAT register V. It tells a posting that went through, which moves
    // it, from one that was rolled back, which must leave it alone.
    int ultimoRegistroV() {
        return conta("SELECT num_ult_doc FROM CO_PROGRESSIVI_REG WHERE Cod_Reg_Iva = 'V'");
    }
};

// The base case: 1.220,00 due on 31/03/2024 and calculated at 30/04/2024 is 30 days late, so 1220
// × 30 × 8 / 36500 = 8,02. The document has one article row with the amount, then two description
// rows naming the instalment and the days and rate.
TEST_F(DocumentoInteressi, InvoiceOfOneInstalment) {
    ASSERT_NO_FATAL_FAILURE(prepara());
    EXPECT_EQ(campi.Cal_Int[6], "8,02");
    EXPECT_EQ(campi.Cal_Int[8], "1");
    const auto esito = genera();
    ASSERT_TRUE(esito.generato) << testi().join(" / ").toStdString();
    ASSERT_TRUE(esito.messaggio);
    EXPECT_EQ(esito.messaggio->testo, "E' stato caricato il documento  n. <1> del <30/04/2024>.");
    EXPECT_EQ(esito.messaggio->titolo, kTitoloDocumentoCaricato);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGR WHERE num_riga = 1 AND cod_art = 'INTMORA' "
                    "AND prz_merce = 8.02"),
              1);
    EXPECT_EQ(descrizioneRiga(2), "- Scadenza del 31/03/2024 di Euro 1.220,00 su fattura n. "
                                  "45/A del 01/03/2024");
    EXPECT_EQ(descrizioneRiga(3), "- Numero giorni di ritardato pagamento al 30/04/2024: 30. "
                                  "Tasso di Interesse applicato:8,00%");
    EXPECT_EQ(storico(9001), "  30    1   30042024");
    // The second character of a list line is its mark: '_' while the line can still be charged,
    // 'X' once an invoice has charged it. Other tests check that it stays '_' after a refusal.
    EXPECT_EQ(modello.linea(0).at(1), u'X');
    EXPECT_EQ(campo(9), "30/04/2024");
    EXPECT_EQ(campi.Cal_Int[7], "0");
    EXPECT_EQ(ultimoRegistroV(), 1);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The second instalment, 500 due on 15/04, is 15 days late. Each instalment brings its own article
// row and two description rows, hence A, D, D twice, while header, VAT row and register number are
// shared by the whole document.
TEST_F(DocumentoInteressi, TwoInstalmentsMakeOneDocumentOfSixRows) {
    scadenza(9002, 501, 2, "2024-04-15", 500);
    ASSERT_NO_FATAL_FAILURE(prepara());
    ASSERT_EQ(modello.conteggio(), 2);
    ASSERT_TRUE(genera().generato) << testi().join(" / ").toStdString();
    EXPECT_EQ(movimenti(), 1);
    QStringList tipi;
    const auto r = a.azienda.righe("SELECT ind_tiporiga FROM MG_MOVMAGR ORDER BY num_riga");
    for (const QSqlRecord& riga : r.valore)
        tipi << riga.value(0).toString();
    EXPECT_EQ(tipi, QStringList({"A", "D", "D", "A", "D", "D"}));
    EXPECT_EQ(righe("VN_DOCUMENTO"), 1);
    EXPECT_EQ(righe("VN_DOCUMENTO_CONTR"), 2);
    EXPECT_EQ(righe("VN_DOCUMENTO_IVA"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VN_DOCUMENTO_SCAD WHERE cod_tipo_pag = 'RD' AND "
                    "dat_scadenza = '2024-04-30'"),
              1);
    EXPECT_EQ(ultimoRegistroV(), 1);
    EXPECT_EQ(storico(9002), "  15    1   30042024");
}

// The trigger makes the VAT insert fail, a point at which other rows of the document may already
// be written. Every table touched, the register, the movement counter, the history and the last
// calculation date must come back to their earlier state, which proves they share one transaction.
TEST_F(DocumentoInteressi, AFailedVatRowWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(prepara());
    campi.Cal_Int[8] = QStringLiteral("7");
    a.esegui("CREATE TRIGGER rifiuta_iva BEFORE INSERT ON VN_DOCUMENTO_IVA "
             "BEGIN SELECT RAISE(ABORT, 'iva rifiutata'); END");
    // Taken before the posting so that the text of the whole line can be compared, not just its
    // mark.
    const QString lineaPrima = modello.linea(0);
    const auto esito = genera(false, false);
    EXPECT_FALSE(esito.generato);
    ASSERT_TRUE(esito.messaggio);
    EXPECT_EQ(esito.messaggio->testo, "Il documento n. 7 non è stato generato");
    EXPECT_EQ(esito.messaggio->fuoco, "Cal_Int_8");
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("INSERT_VN_DOCUMENTO_IVA")) << testi()[0].toStdString();
    for (const char* tabella : {"MG_MOVMAGT", "MG_MOVMAGR", "VN_DOCUMENTO", "VN_DOCUMENTO_CONTR",
                                "VN_DOCUMENTO_IVA", "VN_DOCUMENTO_SCAD"})
        EXPECT_EQ(righe(tabella), 0) << tabella;
    EXPECT_EQ(ultimoRegistroV(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CO_PROGNUM WHERE cod_tabella = 'MG_MOVMAGT'"), 0);
    EXPECT_EQ(storico(9001), "");
    EXPECT_EQ(campo(9), "28/02/2024");
    EXPECT_EQ(modello.linea(0), lineaPrima);
}

// These two updates touch existing records instead of adding document rows, so they show that
// history and last calculation date are part of the same transaction as the document. The single
// message must name the routine that failed.
TEST_F(DocumentoInteressi, AFailedHistoryOrDateWriteIsReportedOnceAndWritesNothing) {
    const struct {
        const char* trigger;
        const char* routine;
    } casi[] = {
        {"CREATE TRIGGER rifiuta BEFORE UPDATE ON CO_SCADENZE "
         "BEGIN SELECT RAISE(ABORT, 'storico rifiutato'); END",
         "AGGIORNA_CO_SCADENZE"},
        {"CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_PAR_REGLUTEM "
         "BEGIN SELECT RAISE(ABORT, 'data rifiutata'); END",
         "Scrive_su_XX_PAR_REGLUTEM"},
    };
    for (const auto& caso : casi) {
        ASSERT_NO_FATAL_FAILURE(prepara());
        // Empties the recorded messages so that the count of one below covers this case alone and
        // not what the previous one showed.
        a.dialoghi.svuota();
        campi.Cal_Int[8] = QStringLiteral("7");
        a.esegui(caso.trigger);
        const auto esito = genera(false, false);
        // Dropped before the checks because the next case creates a trigger of the same name, and
        // because its prepara should meet a database without the forced failure.
        a.esegui("DROP TRIGGER rifiuta");
        EXPECT_FALSE(esito.generato) << caso.routine;
        ASSERT_TRUE(esito.messaggio) << caso.routine;
        EXPECT_EQ(esito.messaggio->testo, "Il documento n. 7 non è stato generato");
        ASSERT_EQ(testi().size(), 1) << testi().join(" / ").toStdString();
        EXPECT_TRUE(testi()[0].contains(caso.routine)) << testi()[0].toStdString();
        EXPECT_EQ(movimenti(), 0) << caso.routine;
        EXPECT_EQ(righe("MG_MOVMAGR"), 0) << caso.routine;
        EXPECT_EQ(storico(9001), "") << caso.routine;
        EXPECT_EQ(campo(9), "28/02/2024") << caso.routine;
    }
}

// The failures the row and footer writers leave are shown once, in order, after the rollback
// and before any other; a footer written with a value it could not read still refuses the
// commit.
TEST_F(DocumentoInteressi, TheWritersFailuresAreShownOnceAfterTheRollback) {
    struct Riporto {
        const char* routine;
        const char* testo; // part of the description
    };
    // Pairs the statements that cause a failure with the messages expected, in the order they must
    // appear. With the account table renamed the read fails but posting goes on, so the refusal
    // comes at the commit, under Conferma_Click. If the date write fails as well, that error takes
    // the place of the Conferma_Click one.
    const struct {
        const char* caso;
        QStringList sql;
        std::vector<Riporto> riporti;
    } casi[] = {
        {"a refused row",
         {"CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR WHEN NEW.num_riga = 2 "
          "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"},
         {{"INSERT_MG_MOVMAGR", "riga rifiutata"}}},
        {"an account the footer could not read",
         {"ALTER TABLE CO_DEFPIAC RENAME TO CO_DEFPIAC_ALTRA"},
         {{"Legge_CO_DEFPIAC", "CO_DEFPIAC"},
          {"Conferma_Click", "La transazione è stata annullata."}}},
        {"an account the footer could not read, then a refused date",
         {"ALTER TABLE CO_DEFPIAC RENAME TO CO_DEFPIAC_ALTRA",
          "CREATE TRIGGER rifiuta BEFORE UPDATE ON XX_PAR_REGLUTEM "
          "BEGIN SELECT RAISE(ABORT, 'data rifiutata'); END"},
         {{"Legge_CO_DEFPIAC", "CO_DEFPIAC"}, {"Scrive_su_XX_PAR_REGLUTEM", "data rifiutata"}}},
    };
    for (const auto& caso : casi) {
        ASSERT_NO_FATAL_FAILURE(prepara());
        a.dialoghi.svuota();
        campi.Cal_Int[8] = QStringLiteral("7");
        for (const QString& sql : caso.sql)
            a.esegui(sql);
        // What is written while each message is on screen.
        QList<int> scritti;
        // The callback runs while a message is up and adds the count of headers and rows at that
        // moment. A zero means the rollback came first; a message shown inside the transaction
        // would find rows already written.
        a.dialoghi.allaVoce([&] { scritti << movimenti() + righe("MG_MOVMAGR"); });
        const auto esito = genera(false, false);
        // Removed at once, since the callback refers to the local list scritti and must not
        // outlive this turn of the loop.
        a.dialoghi.allaVoce({});
        a.esegui("DROP TRIGGER IF EXISTS rifiuta");
        // Only the cases that renamed the table rename it back; without this the next prepara and
        // posting would run on a changed schema.
        if (caso.sql.first().contains("CO_DEFPIAC"))
            a.esegui("ALTER TABLE CO_DEFPIAC_ALTRA RENAME TO CO_DEFPIAC");
        EXPECT_FALSE(esito.generato) << caso.caso;
        ASSERT_TRUE(esito.messaggio) << caso.caso;
        EXPECT_EQ(esito.messaggio->testo, "Il documento n. 7 non è stato generato") << caso.caso;
        const QStringList mostrati = testi();
        ASSERT_EQ(mostrati.size(), qsizetype(caso.riporti.size()))
            << caso.caso << ": " << mostrati.join(" / ").toStdString();
        for (std::size_t i = 0; i < caso.riporti.size(); ++i) {
            const QString& testo = mostrati[qsizetype(i)];
            EXPECT_TRUE(testo.startsWith(QStringLiteral("Si è verificato il seguente errore nella "
                                                        "Sub ") +
                                         caso.riporti[i].routine + QStringLiteral(" :\n\r")))
                << caso.caso << ": " << testo.toStdString();
            EXPECT_TRUE(testo.contains(QString::fromUtf8(caso.riporti[i].testo)))
                << caso.caso << ": " << testo.toStdString();
        }
        // Comparing with a list of zeros as long as the messages checks two things together: the
        // callback ran once for each message, and it found no rows in any of them.
        EXPECT_EQ(scritti, QList<int>(mostrati.size(), 0)) << caso.caso;
        EXPECT_EQ(movimenti(), 0) << caso.caso;
        EXPECT_EQ(righe("VN_DOCUMENTO"), 0) << caso.caso;
        EXPECT_EQ(storico(9001), "") << caso.caso;
        EXPECT_EQ(campo(9), "28/02/2024") << caso.caso;
    }
}

// The header and the counter are written by hand after prepara, so the proposal of 1 is out of
// date when genera runs. The new number has to show up in the result, the message, the box and the
// history alike.
TEST_F(DocumentoInteressi, AProposalPostedMeanwhileTakesTheNextNumber) {
    ASSERT_NO_FATAL_FAILURE(prepara());
    ASSERT_EQ(campi.Cal_Int[8], "1");
    // Another workstation posts number 1.
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, num_anno, "
             "cod_gruppo_tipodoc, cod_dep_mov, des_num_doc, ind_clifor_c) "
             "VALUES (50, '01', 2024, 2024, 'FAV', '000', '1', 'C')");
    a.esegui("UPDATE CO_PROGRESSIVI_REG SET num_ult_doc = 1 WHERE Cod_Reg_Iva = 'V'");
    const auto esito = genera();
    ASSERT_TRUE(esito.generato) << testi().join(" / ").toStdString();
    EXPECT_EQ(esito.numero, 2);
    EXPECT_EQ(esito.messaggio->testo, "E' stato caricato il documento  n. <2> del <30/04/2024>.");
    EXPECT_EQ(campi.Cal_Int[8], "2");
    EXPECT_EQ(storico(9001), "  30    2   30042024");
}

// Here a separate process posts for real, for a customer of its own. Customer 000124 gets an
// instalment 30 days late and a payment code, without which the posting is refused. The process
// takes number 1, so this run ends with 2 and the register stands at 2.
TEST_F(DocumentoInteressi, AnotherWorkstationPostsTheProposalMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(prepara());
    ASSERT_EQ(campi.Cal_Int[8], "1");
    documento(502, "000124", "2024-03-05", "46", QVariant(), "FVE", 500);
    scadenza(9002, 502, 1, "2024-03-31", 500);
    a.esegui("UPDATE CO_CLIFOR SET Cod_Pag = 'RD' WHERE cod_clifor = '000124'");
    QProcess altra;
    altra.start(QCoreApplication::applicationDirPath() + "/interessi_worker",
                {a.database.server(), AmbienteTools::kAzienda, "1", "000124"});
    // Waiting for the process to end fixes the order: its posting is complete before genera
    // starts, so the outcome does not depend on timing.
    ASSERT_TRUE(altra.waitForFinished(60000));
    ASSERT_EQ(altra.exitCode(), 0) << altra.readAllStandardError().toStdString();
    ASSERT_EQ(conta("SELECT COUNT(*) FROM MG_MOVMAGT WHERE des_num_doc = '1'"), 1);
    const auto esito = genera();
    ASSERT_TRUE(esito.generato) << testi().join(" / ").toStdString();
    EXPECT_EQ(esito.messaggio->testo, "E' stato caricato il documento  n. <2> del <30/04/2024>.");
    EXPECT_EQ(campi.Cal_Int[8], "2");
    EXPECT_EQ(storico(9001), "  30    2   30042024");
    EXPECT_EQ(storico(9002), "  30    1   30042024");
    EXPECT_EQ(ultimoRegistroV(), 2);
}

// The other process charges the very instalment prepared here. A new number cannot solve that,
// because the 30 days would be charged twice, so the posting is refused and the counts stay at the
// one document of the other process.
TEST_F(DocumentoInteressi, AnotherWorkstationChargesTheSameInstalmentMeanwhile) {
    SALTA_SU_SQLSERVER_DI_PROVA(
        "two workstations at once: the locks here are SQLite's, not the server's");
    ASSERT_NO_FATAL_FAILURE(prepara());
    const QString lineaPrima = modello.linea(0);
    QProcess altra;
    altra.start(QCoreApplication::applicationDirPath() + "/interessi_worker",
                {a.database.server(), AmbienteTools::kAzienda, "1", "000123"});
    ASSERT_TRUE(altra.waitForFinished(60000));
    ASSERT_EQ(altra.exitCode(), 0) << altra.readAllStandardError().toStdString();
    ASSERT_EQ(storico(9001), "  30    1   30042024");
    const auto esito = genera();
    EXPECT_FALSE(esito.generato);
    ASSERT_TRUE(esito.messaggio);
    EXPECT_EQ(esito.messaggio->testo,
              "La scadenza del 31/03/2024 della fattura n. 45/A ha già un addebito di interessi "
              "per gli stessi giorni: ripetere la ricerca e ricalcolare la scadenza. Impossibile "
              "Proseguire.");
    EXPECT_EQ(esito.messaggio->fuoco, "Cal_Int_8");
    EXPECT_EQ(movimenti(), 1);
    EXPECT_EQ(righe("MG_MOVMAGR"), 3);
    EXPECT_EQ(righe("VN_DOCUMENTO"), 1);
    EXPECT_EQ(ultimoRegistroV(), 1);
    EXPECT_EQ(storico(9001), "  30    1   30042024");
    EXPECT_EQ(modello.linea(0), lineaPrima);
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The history read again under the lock against the days the window charges: only days that
// another document charged meanwhile refuse the invoice.
struct CasoStessiGiorni {
    const char* caso;
    qint16 tipoPartite;
    const char* storicoAlCalcolo;    // the history when the window calculates
    const char* giaDigitati;         // days already charged typed over the history's, "" none
    const char* storicoAllaConferma; // left meanwhile by another document, "" unchanged
    const char* storicoFinale;       // "" refused
};

class StessiGiorni : public DocumentoInteressi,
                     public testing::WithParamInterface<CasoStessiGiorni> {};

TEST_P(StessiGiorni, OnlyDaysChargedMeanwhileRefuseTheInvoice) {
    const CasoStessiGiorni& c = GetParam();
    // Runs before prepara because the days already charged are read there. An empty case text is
    // stored as NULL, the state of an instalment that was never charged.
    a.esegui(
        "UPDATE CO_SCADENZE SET des_campo_libero1 = ?",
        {*c.storicoAlCalcolo ? QVariant(QString::fromLatin1(c.storicoAlCalcolo)) : QVariant()});
    if (c.tipoPartite == 1) {
        // Instalment 9001 collected in two parts: two lines of the same instalment.
        documento(601, "000123", "2024-04-10", "I1", QVariant(), "INC", 0, 0, "2024-04-10");
        documento(602, "000123", "2024-04-20", "I2", QVariant(), "INC", 0, 0, "2024-04-20");
        pagamento(601, 9001);
        pagamento(602, 9001);
    }
    ASSERT_NO_FATAL_FAILURE(prepara("30/04/2024", c.tipoPartite));
    // Typing the days in the box is not enough: the line has to be calculated again so that it
    // charges the remaining days. With 10 typed against a delay of 30, it charges 20.
    if (*c.giaDigitati) {
        campi.Cal_Int[3] = c.giaDigitati;
        Calcola_Interessi(campi, modello, 0);
    }
    // Written after the calculation, so the line still holds figures based on the older history.
    // This is the difference the posting must notice when it reads the history again.
    if (*c.storicoAllaConferma)
        a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = ?",
                 {QString::fromLatin1(c.storicoAllaConferma)});
    const QString prima = storico(9001);
    const auto esito = genera();
    ASSERT_TRUE(esito.messaggio) << c.caso;
    EXPECT_TRUE(testi().isEmpty()) << c.caso << ": " << testi().join(" / ").toStdString();
    if (!*c.storicoFinale) {
        EXPECT_FALSE(esito.generato) << c.caso;
        EXPECT_TRUE(esito.messaggio->testo.contains("per gli stessi giorni")) << c.caso;
        EXPECT_EQ(movimenti(), 0) << c.caso;
        EXPECT_EQ(storico(9001), prima) << c.caso;
        EXPECT_EQ(modello.linea(0).at(1), u'_') << c.caso;
        return;
    }
    EXPECT_TRUE(esito.generato) << c.caso << ": " << esito.messaggio->testo.toStdString();
    EXPECT_EQ(storico(9001), c.storicoFinale) << c.caso;
}

// First case: 10 days were known and 20 are to be charged, but the history now holds 10 + 5, so 5
// of them would be charged twice. Second: the 10 days found at posting are the 10 typed by the
// user, so the other 20 go through. Third: collections on 10/04 and 20/04 give lines of 10 and 20
// days, and the entry written for the first must not make the second look charged by another
// document.
INSTANTIATE_TEST_SUITE_P(
    Casi, StessiGiorni,
    testing::Values(CasoStessiGiorni{"part of the days charged meanwhile", 0,
                                     "  10    5   10042024", "",
                                     "  10    5   10042024   5    6   20042024", ""},
                    CasoStessiGiorni{"the days charged meanwhile typed as already charged", 0, "",
                                     "10", "  10    5   10042024",
                                     "  10    5   10042024  20    1   30042024"},
                    CasoStessiGiorni{"two lines of one instalment in the same run", 1, "", "", "",
                                     "  10    1   30042024  20    1   30042024"}));

// Number 7 exists with series A, which does not clash with a 7 that has no series, so the first
// posting succeeds. Once the series is cleared the two are equal and the typed number is refused.
TEST_F(DocumentoInteressi, ATypedNumberAlreadyPostedIsRefused) {
    ASSERT_NO_FATAL_FAILURE(prepara());
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, num_anno, "
             "cod_gruppo_tipodoc, cod_dep_mov, des_num_doc, sig_serie_doc, ind_clifor_c) "
             "VALUES (50, '01', 2024, 2024, 'FAV', '000', '7', 'A', 'C')");
    campi.Cal_Int[8] = QStringLiteral("7");
    ASSERT_TRUE(genera(false, false).generato) << testi().join(" / ").toStdString();
    // Takes away the header just posted and empties the history. Otherwise the second run could be
    // stopped by its own earlier document or by days already charged, and not by record 50.
    a.esegui("DELETE FROM MG_MOVMAGT WHERE prg_movimento <> 50");
    a.esegui("UPDATE MG_MOVMAGT SET sig_serie_doc = NULL");
    a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = NULL");
    ASSERT_NO_FATAL_FAILURE(prepara());
    campi.Cal_Int[8] = QStringLiteral("7");
    const auto esito = genera(false, false);
    EXPECT_FALSE(esito.generato);
    EXPECT_EQ(esito.messaggio->testo,
              "Il Documento n.<7> del <30/04/2024> è già presente su q/.Impossibile Proseguire.");
}

// sql changes the data before the search and numero is typed over the proposal; an empty text
// skips that step. messaggio is the full text expected.
struct CasoControllo {
    const char* sql;
    const char* numero;
    const char* messaggio;
};

class ControlliDocumento : public DocumentoInteressi,
                           public testing::WithParamInterface<CasoControllo> {};

TEST_P(ControlliDocumento, RefusedBeforeAnyWrite) {
    const CasoControllo& c = GetParam();
    if (*c.sql)
        a.esegui(c.sql);
    ASSERT_NO_FATAL_FAILURE(prepara());
    campi.parametri = parametri016();
    if (*c.numero)
        campi.Cal_Int[8] = c.numero;
    const auto esito = genera(false, false);
    EXPECT_FALSE(esito.generato);
    ASSERT_TRUE(esito.messaggio);
    EXPECT_EQ(esito.messaggio->testo, QString::fromUtf8(c.messaggio));
    EXPECT_EQ(esito.messaggio->fuoco, "Cal_Int_8");
    EXPECT_EQ(movimenti(), 0);
    EXPECT_EQ(storico(9001), "");
}

// The cases range from document type and number to payment code, article and VAT code. Both 0 and
// a text that is no number, such as A1, get the message for a missing number. The VAT case puts a
// code on the article that the VAT table does not hold.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlliDocumento,
    testing::Values(
        CasoControllo{"UPDATE MG_TIPODOC SET cod_gruppo_tipodoc = 'BLA' WHERE cod_tipodoc = 'FI'",
                      "", "Il tipo documento n.<FI> non è ammesso.Impossibile Proseguire."},
        CasoControllo{"", "0",
                      "Occorre indicare il numero del Documento sui Movimenti da Generare"},
        CasoControllo{"", "A1",
                      "Occorre indicare il numero del Documento sui Movimenti da Generare"},
        CasoControllo{"UPDATE CO_CLIFOR SET Cod_Pag = NULL", "",
                      "Attenzione il Cliente <000123> non ha il codice di pagamento. Impossibile "
                      "Proseguire."},
        CasoControllo{"UPDATE XX_PAR_REGLUTEM SET campo_03 = 'SENZACP'", "",
                      "l'articolo <SENZACP> non ha la contropartita dei ricavi. Impossibile "
                      "generare il documento"},
        CasoControllo{"UPDATE XX_PAR_REGLUTEM SET campo_03 = ''", "",
                      "non è codificato l'articolo da utilizzare per la generare il documento. "
                      "Impossibile proseguire."},
        CasoControllo{"UPDATE MG_ARTBASE SET cod_iva_ven = '99'", "",
                      "Il codice IVA <99> non è nella tabella IVA.Impossibile Proseguire."}));

// A zero total has a message of its own. Otherwise the limit itself is enough: 8,02 passes against
// a minimum of 8,02 and 8,01 does not. With the minimum cleared even this total is refused, so an
// empty minimum does not mean that there is no limit.
TEST_F(DocumentoInteressi, TheTotalMustReachTheMinimum) {
    ASSERT_NO_FATAL_FAILURE(prepara());
    campi.Cal_Int[7] = QStringLiteral("0");
    auto v = verificaTotaleInteressi(campi);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->testo,
              "Il totale degli interessi calcolato è uguale a <0>; Impossibile Proseguire.");
    EXPECT_EQ(v->titolo, kTitoloTotaleFattura);
    campi.Cal_Int[7] = QStringLiteral("8,02");
    campi.parametri.valori[ParametriInteressi::kValoreMinimo] = QStringLiteral("8,02");
    EXPECT_FALSE(verificaTotaleInteressi(campi));
    campi.Cal_Int[7] = QStringLiteral("8,01");
    v = verificaTotaleInteressi(campi);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->testo, "Il totale degli interessi è minore del valore minimo consentito; "
                        "Impossibile Proseguire.");
    campi.parametri.valori[ParametriInteressi::kValoreMinimo].clear();
    EXPECT_TRUE(verificaTotaleInteressi(campi));
}

// A minimum that cannot be read refuses the document and also fills errore, which is separate from
// the warning text. The text 8,O2 has a letter O in place of the zero. A readable minimum of 8,03
// refuses without an error, and 0 lets the total through.
TEST_F(DocumentoInteressi, AMinimumThatIsNoNumberIsReportedBeforeTheWarning) {
    ASSERT_NO_FATAL_FAILURE(prepara());
    const QString errore = QStringLiteral("Si è verificato il seguente errore nella Sub "
                                          "Conferma_Click :\n\r13-Tipo non corrispondente");
    const struct {
        const char* minimo;
        bool rifiutato;
        QString errore;
    } casi[] = {
        {"", true, errore}, {"   ", true, errore}, {"dieci", true, errore}, {"8,O2", true, errore},
        {"8,03", true, ""}, {"8,02", false, ""},   {"0", false, ""},
    };
    campi.Cal_Int[7] = QStringLiteral("8,02");
    for (const auto& caso : casi) {
        campi.parametri.valori[ParametriInteressi::kValoreMinimo] = QString::fromUtf8(caso.minimo);
        const auto v = verificaTotaleInteressi(campi);
        ASSERT_EQ(v.has_value(), caso.rifiutato) << caso.minimo;
        if (!v)
            continue;
        EXPECT_EQ(v->errore, caso.errore) << caso.minimo;
        EXPECT_EQ(v->testo, "Il totale degli interessi è minore del valore minimo consentito; "
                            "Impossibile Proseguire.")
            << caso.minimo;
        EXPECT_EQ(v->titolo, kTitoloTotaleFattura) << caso.minimo;
    }
}

TEST_F(DocumentoInteressi, AFullHistoryRefusesTheInvoiceButNotTheProForma) {
    // Four entries of 20 characters make 80, and a fifth is not accepted. They add up to 4 days,
    // so the line still has 26 days to charge and the refusal comes from the lack of room, not
    // from a lack of interest.
    const QString pieno = QStringLiteral("   1    3   01012024").repeated(4);
    a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = ?", {pieno});
    ASSERT_EQ(storico(9001).size(), 80);
    ASSERT_NO_FATAL_FAILURE(prepara());
    const auto rifiutato = genera();
    EXPECT_FALSE(rifiutato.generato);
    ASSERT_TRUE(rifiutato.messaggio);
    EXPECT_TRUE(rifiutato.messaggio->testo.startsWith("La scadenza del 31/03/2024 della fattura "
                                                      "n. 45/A"))
        << rifiutato.messaggio->testo.toStdString();
    EXPECT_EQ(movimenti(), 0);
    // The pro-forma is made from the same fields and line after the refusal. It succeeds because
    // it does not write to the history, which the last check finds unchanged.
    campi.Tipo_Doc_Interessi = QStringLiteral("PF");
    const auto proForma = genera(true);
    ASSERT_TRUE(proForma.generato) << testi().join(" / ").toStdString();
    EXPECT_TRUE(
        proForma.messaggio->testo.startsWith("E' stato caricato il documento Pro-Forma n. <"));
    EXPECT_EQ(storico(9001), pieno);
}

// Three entries leave room for one more, so either line alone would fit but not both. Nothing may
// remain of the run, neither the document nor a fourth entry in the history.
TEST_F(DocumentoInteressi, AHistoryFilledByTheRunItselfRollsTheRunBack) {
    // Instalment 9001 collected in two parts: its two lines would add two entries to three.
    const QString tre = QStringLiteral("   1    3   01012024").repeated(3);
    a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = ?", {tre});
    documento(601, "000123", "2024-04-10", "I1", QVariant(), "INC", 0, 0, "2024-04-10");
    documento(602, "000123", "2024-04-20", "I2", QVariant(), "INC", 0, 0, "2024-04-20");
    pagamento(601, 9001);
    pagamento(602, 9001);
    ASSERT_NO_FATAL_FAILURE(prepara("30/04/2024", 1));
    ASSERT_EQ(modello.conteggio(), 2);
    const auto esito = genera();
    EXPECT_FALSE(esito.generato);
    ASSERT_TRUE(esito.messaggio);
    EXPECT_TRUE(esito.messaggio->testo.startsWith("La scadenza del 31/03/2024 della fattura "
                                                  "n. 45/A"))
        << esito.messaggio->testo.toStdString();
    EXPECT_EQ(esito.messaggio->fuoco, "Cal_Int_8");
    EXPECT_EQ(movimenti(), 0);
    EXPECT_EQ(righe("MG_MOVMAGR"), 0);
    EXPECT_EQ(storico(9001), tre);
    EXPECT_EQ(modello.linea(0).at(1), u'_');
    EXPECT_TRUE(testi().isEmpty()) << testi().join(" / ").toStdString();
}

// The three entries of one day each leave 30 - 3 = 27 days to charge. The new entry is appended
// and the earlier ones keep their text.
TEST_F(DocumentoInteressi, AHistoryOfThreeEntriesGetsTheFourth) {
    const QString tre = QStringLiteral("   1    3   01012024").repeated(3);
    a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = ?", {tre});
    ASSERT_NO_FATAL_FAILURE(prepara());
    ASSERT_TRUE(genera().generato);
    EXPECT_EQ(storico(9001), tre + "  27    1   30042024");
}

TEST_F(DocumentoInteressi, TheLastCalculationDateOnlyMovesForward) {
    // At 31/03 instalment 9001 has only just fallen due, so this one, due on 20/03 and 11 days
    // late, gives the run something to charge.
    scadenza(9002, 501, 2, "2024-03-20", 500);
    impostaCampo(11, "altro");
    QStringList prima;
    for (int n = 1; n <= 15; ++n)
        prima << campo(n);
    ASSERT_NO_FATAL_FAILURE(prepara("31/03/2024"));
    ASSERT_TRUE(genera().generato);
    EXPECT_EQ(campo(9), "31/03/2024");
    // Writing field 9 must not disturb the other fields of the record. Field 11 was given a known
    // text beforehand so that at least one of them has content that could be lost.
    for (int n = 1; n <= 15; ++n) {
        if (n != 9) {
            EXPECT_EQ(campo(n), prima[n - 1]) << n;
        }
    }
    // The stored date is now later than the calculation date of the next run. The history is
    // emptied as well, so that the run can charge the same days again and reach the point where
    // the date is decided.
    impostaCampo(9, "30/04/2024");
    a.esegui("UPDATE CO_SCADENZE SET des_campo_libero1 = NULL");
    ASSERT_NO_FATAL_FAILURE(prepara("31/03/2024"));
    ASSERT_TRUE(genera().generato);
    EXPECT_EQ(campo(9), "30/04/2024");
}

// The delay ends on the day of collection, 20/04, and not on the calculation date, hence 20 days
// from 31/03. The stored date stays at 28/02/2024 even though the document is posted.
TEST_F(DocumentoInteressi, CollectedItemsNeverWriteTheDate) {
    documento(601, "000123", "2024-04-20", "I1", QVariant(), "INC", 0, 0, "2024-04-20");
    pagamento(601, 9001);
    ASSERT_NO_FATAL_FAILURE(prepara("30/04/2024", 1));
    ASSERT_EQ(modello.conteggio(), 1);
    ASSERT_TRUE(genera().generato) << testi().join(" / ").toStdString();
    EXPECT_EQ(campo(9), "28/02/2024");
    EXPECT_EQ(descrizioneRiga(3), "- Numero giorni di ritardato pagamento al 20/04/2024: 20. "
                                  "Tasso di Interesse applicato:8,00%");
}

} // namespace
