/*
 * Exercises the water DDT logic without a window, directly against the fixture database. The tests
 * follow the order of real use: the parameter record is opened, checked and saved, a document is
 * requested and accepted or refused, the article is checked, and rows are then listed, loaded,
 * added or rewritten. Failures come back inside the result and are turned into a dialog text by
 * riporta, which is why the failure tests call it before counting messages. Several tests change
 * the tables or add refusing triggers first, and the row context must be built after a change to
 * the head because it carries a copy of it.
 */
#include "AmbienteDdtAcqua.h"
#include "platform/RiportoFallimenti.h"

#include "hostdb/MovimentiDocumenti.h"

namespace {

using namespace DdtAcqua;

class DdtTrasportoAcqua : public AmbienteDdtAcqua {
protected:
    // Serves two heads only: 705 is looked up by document number 12, and any other movement gives
    // the head of number 7. The price list is fixed at 001. With chiamata left null the context
    // has no call-out article.
    ContestoRigaAcqua contestoRiga(int movimento = 700, const QString& chiamata = QString()) {
        const auto t =
            Leggi_MG_MOVMAGT(host(), "2024", movimento == 705 ? "12" : "7", "", "000012");
        EXPECT_TRUE(t.trovato());
        return {t.valore, QStringLiteral("001"), chiamata};
    }
    // 12 cubic metres loaded at 08:00 and unloaded at 10:30, group 3, call-out, 2,5 hours at 65.
    static CampiRigaAcqua campiTrasporto() {
        // The values are placed by position. Slots 9 to 12 hold the hours by statistical group 1
        // to 4, so the 2,5 hours of a group 3 article are repeated in slot 11 and the other three
        // stay at 0.
        CampiRigaAcqua c;
        const char* valori[kCampiRigaAcqua] = {
            "TRASP", "15/03/2024", "A123", "12", "SI", "08:00", "10:30", "2,5", "65", "0",
            "0",     "2,5",        "0",    "",   "",   "",      "",      "",    "",   ""};
        for (int i = 0; i < kCampiRigaAcqua; ++i)
            c[std::size_t(i)] = QString::fromLatin1(valori[i]);
        return c;
    }
};

TEST_F(DdtTrasportoAcqua, RecordOpenedCreatesItEmptyOnce) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'");
    ContestoSuite suite{a.azienda, a.dialoghi};
    // With the row deleted, apriRecord has to insert it and still report it as found. The count of
    // 1 shows that a single row was made, and the empty dialog list that creating it is not
    // treated as an error.
    const auto letto = apriRecord(suite);
    ASSERT_TRUE(letto.trovato());
    EXPECT_EQ(letto.valore[0], "");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'").toInt(), 1);
    EXPECT_EQ(campo014(3), "");
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(DdtTrasportoAcqua, RecordThatCannotBeInsertedIsReportedOnce) {
    a.esegui("DELETE FROM XX_PAR_REGLUTEM WHERE cod_rec = '014'");
    // The trigger makes the insert fail inside the database, so apriRecord can neither find the
    // record nor create it.
    a.esegui("CREATE TRIGGER niente_record BEFORE INSERT ON XX_PAR_REGLUTEM BEGIN SELECT "
             "RAISE(ABORT, 'record rifiutato'); END");
    ContestoSuite suite{a.azienda, a.dialoghi};
    const auto letto = apriRecord(suite);
    EXPECT_FALSE(letto.trovato());
    // Exactly one text is expected after this call, so the failure must not be shown once by
    // apriRecord and again here.
    riporta(a.dialoghi, letto.fallimento);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("Crea_Rec_Vuoto_Su_XX_Par_RegLutem"))
        << testi().join("/").toStdString();
}

TEST_F(DdtTrasportoAcqua, SaveWritesTheFirstSevenFieldsOnly) {
    VettoreParametri letto{};
    ContestoSuite suite{a.azienda, a.dialoghi};
    ASSERT_EQ(leggiRecord(suite, letto).esito, 0);
    // Changes the record behind the copy already read. The two columns lie on either side of the
    // limit: campo_04 is among the seven written, campo_08 is not.
    a.esegui("UPDATE XX_PAR_REGLUTEM SET campo_08 = 'altro', campo_04 = 'cambiato' WHERE "
             "cod_rec = '014'");
    // The result is false on success. The first three fields come from the list given here and the
    // fourth to the seventh from the copy in letto, so 'cambiato' goes back to "quattro", while
    // 'altro' in campo_08 survives.
    ASSERT_FALSE(salvaRecord(a.azienda, letto, {"ACQ", "", "25,50"}));
    EXPECT_EQ(campo014(1), "ACQ");
    EXPECT_EQ(campo014(2), "");
    EXPECT_EQ(campo014(3), "25,50");
    EXPECT_EQ(campo014(4), "quattro");
    EXPECT_EQ(campo014(6), "sei");
    EXPECT_EQ(campo014(7), QString(29, u'0') + "1");
    EXPECT_EQ(campo014(8), "altro");
    EXPECT_EQ(campo014(15), "quindici");
}

TEST_F(DdtTrasportoAcqua, ChecksOfTheParameters) {
    const QString tipo = QStringLiteral(
        "Inserire il codice del <Tipo Documento> relativo ai tipi documento da trattare.");
    const QString nessuno = QStringLiteral("Inserire il codice Articolo per l'addebito del "
                                           "diritto di chiamata o l'importo fisso da addebitare.");
    const QString entrambi = QStringLiteral(
        "Scegliere una delle soluzioni seguenti per l'addebito del diritto di chiamata: il "
        "<codice articolo> o <l'importo da addebitare> .");
    const struct {
        std::array<QString, 3> campi;
        QString messaggio;
        // Blanks count as content: an article of one space next to an amount of 50 is refused as
        // both being given, and a type of three spaces is accepted. A field of -1 with a null
        // message means no refusal; otherwise it is the index of the field at fault.
        int campo;
    } casi[] = {
        {{"", "CHIAM", ""}, tipo, 0},          {{"ACQ", "", ""}, nessuno, 1},
        {{"ACQ", "CHIAM", "50"}, entrambi, 1}, {{"ACQ", " ", "50"}, entrambi, 1},
        {{"ACQ", "CHIAM", ""}, QString(), -1}, {{"   ", "", "50"}, QString(), -1},
    };
    for (const auto& c : casi) {
        const RifiutoParametri r = controllaParametri(c.campi);
        EXPECT_EQ(r.messaggio, c.messaggio) << c.campi[0].toStdString() << c.campi[1].toStdString();
        EXPECT_EQ(r.campo, c.campo);
    }
}

TEST_F(DdtTrasportoAcqua, DocumentRequestAndChosenLine) {
    const RichiestaLista r = richiestaDocumenti("2024", "ACQ", "000012");
    EXPECT_EQ(r.Tipo_Lista, 8);
    // The tail of the filter is positional: the year 2024, the type padded to five characters as
    // "ACQ  ", then the six-digit customer code.
    EXPECT_EQ(r.Filtro_Lista, "010002024ACQ  000012");
    const auto righe = a.righe(r);
    ASSERT_EQ(righe.size(), 4) << righe.join("\n").toStdString();
    // The line is cut back into its parts; the date keeps its leading "del", and the movement
    // number is what identifies the document in the tables.
    const DocumentoScelto d = documentoDaLinea(righe.first());
    EXPECT_EQ(d.numero, "10");
    EXPECT_EQ(d.data, "del 15/03/2024");
    EXPECT_EQ(d.movimento, 703);
}

TEST_F(DdtTrasportoAcqua, InvoicedDocumentsAreTheOnesOfADeferredRun) {
    // Movement 700 has a document under 1 but none under 19, and its DDT, number 7, is accepted
    // below. Only a document found under 19, as for movement 703, makes a DDT count as invoiced.
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), 19, 703).valore, "55");
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), 19, 700).esito, Esito::kNonTrovato);
    EXPECT_EQ(Leggi_VN_DOCUMENTO(host(), 1, 700).esito, Esito::kTrovato);
    const struct {
        const char* numero;
        RifiutoDdt atteso;
    } casi[] = {{"7", RifiutoDdt::Nessuno},
                {"8", RifiutoDdt::TipoDiverso},
                {"9", RifiutoDdt::TipoDiverso},
                {"10", RifiutoDdt::Fatturato}};
    for (const auto& c : casi) {
        const auto t = Leggi_MG_MOVMAGT(host(), "2024", c.numero, "", "000012");
        ASSERT_TRUE(t.trovato()) << c.numero;
        EXPECT_EQ(controllaDdt(host(), t.valore, "ACQ").valore, c.atteso) << c.numero;
    }
    // Starting from the key that finds number 7, these change the year, the suffix and the
    // customer one at a time; each must be enough to miss the head.
    EXPECT_FALSE(Leggi_MG_MOVMAGT(host(), "2025", "7", "", "000012").trovato());
    EXPECT_FALSE(Leggi_MG_MOVMAGT(host(), "2024", "7", "B", "000012").trovato());
    EXPECT_FALSE(Leggi_MG_MOVMAGT(host(), "2024", "7", "", "000013").trovato());
}

TEST_F(DdtTrasportoAcqua, ArticleChecks) {
    const QString chiamata = QStringLiteral("CHIAM");
    const struct {
        const char* articolo;
        bool esiste;
        int gruppo;
        const char* prezzo;
        const char* messaggio;
    } casi[] = {
        {"TRASP", true, 3, "40", ""},
        {"TRASP4", true, 4, "0", ""},
        {"NOPE", false, 0, "", "L'Articolo Digitato non esiste."},
        {"CHIAM", true, 0, "25",
         "La riga si riferisce al diritto di chimata. Si può modificare solo da gestione DDT."},
        {"NOCP", true, 0, "0",
         "L'Articolo Digitato non ha la contropartita del ricavo.Impossibile proseguire."},
        {"GRP0", true, 0, "0",
         "L'Articolo Digitato non ha il Gruppo statistico (1=Feriale 2=Fer.Notturno 3=Festivo "
         "4=Fes.Notturno.Impossibile proseguire."},
        {"GRP5", true, 5, "0",
         "L'Articolo Digitato appartiene a un Gruppo statistico non gestito.Impossibile "
         "proseguire."},
    };
    for (const auto& c : casi) {
        const ControlloArticolo r =
            controllaArticolo(host(), QString::fromLatin1(c.articolo), "001", chiamata);
        EXPECT_EQ(r.esiste, c.esiste) << c.articolo;
        EXPECT_EQ(r.gruppo, c.gruppo) << c.articolo;
        EXPECT_EQ(r.prezzoListino, QString::fromLatin1(c.prezzo)) << c.articolo;
        // The messages hold accented letters and need fromUtf8; the codes and prices are plain
        // ASCII, for which fromLatin1 is enough.
        EXPECT_EQ(r.messaggio, QString::fromUtf8(c.messaggio)) << c.articolo;
    }
}

TEST_F(DdtTrasportoAcqua, RowsListedAndLoaded) {
    const auto righe = Leggi_MOV_MAGAZZINO(host(), 700);
    ASSERT_TRUE(righe.trovato());
    ASSERT_EQ(righe.valore.size(), 3);
    EXPECT_EQ(righe.valore.at(0).linea,
              "1  |TRASP        |15/03/2024-Rif.Vs.Ordine       A123|    2,50|65,000000|1  |");
    // The listing includes rows that are not water transports, so a caller cannot take a listed
    // row to be one it may edit.
    EXPECT_EQ(righe.valore.at(1).articolo, "VINO");
    // Loading goes by the row's progressive within the movement. Numbers come back as text with a
    // decimal comma and without padding, "2,5" where the list line has "    2,50".
    const auto caricata = caricaRiga(host(), 700, 1);
    ASSERT_TRUE(caricata.trovato());
    const char* attesi[kCampiRigaAcqua] = {
        "TRASP", "15/03/2024", "A123", "12",  "SI", "08:00",   "10:30", "2,5",
        "65",    "0",          "0",    "2,5", "0",  "AB123CD", "Mario", "Deposito Nord",
        "Bra",   "120",        "3",    "40"};
    for (int i = 0; i < kCampiRigaAcqua; ++i)
        EXPECT_EQ(caricata.valore.campi[std::size_t(i)], QString::fromLatin1(attesi[i])) << i;
    // Row 3 has no plate, driver, unloading depot or town; these must load as empty strings so
    // that nothing of another row stays in the fields.
    const auto senzaMezzo = caricaRiga(host(), 700, 3);
    ASSERT_TRUE(senzaMezzo.trovato());
    for (const int i :
         {CampoAcqua::Targa, CampoAcqua::Autista, CampoAcqua::DepositoScarico, CampoAcqua::Comune})
        EXPECT_EQ(senzaMezzo.valore.campi[std::size_t(i)], "") << i;
    EXPECT_FALSE(caricaRiga(host(), 700, 9).trovato());
}

TEST_F(DdtTrasportoAcqua, NewTransportRowTakesTheFieldsArticleAndHead) {
    // Movement 700 starts with three rows, so the new one takes 4 both as progressive and as row
    // number.
    const auto scritte = aggiungiRighe(host(), contestoRiga(), campiTrasporto(), false);
    ASSERT_TRUE(scritte.trovato()) << testi().join("/").toStdString();
    EXPECT_EQ(scritte.valore.prgRiga, 4);
    EXPECT_EQ(scritte.valore.numRiga, 4);
    ASSERT_EQ(scritte.valore.righe.size(), 1);
    // The list line has fixed widths: 3, 13, 35, 8, 9 and 3 characters with six bars give 77.
    EXPECT_EQ(scritte.valore.righe[0].linea.size(), 77);
    const QSqlRecord r = rigaMovimento(700, 4);
    EXPECT_EQ(r.value("des_campo_libero1").toString(), kDatiRiga1);
    EXPECT_EQ(r.value("Des_articolo_riga").toString(), "15/03/2024-Rif.Vs.Ordine       A123");
    EXPECT_DOUBLE_EQ(r.value("Qta_Merce").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(r.value("Prz_Merce").toDouble(), 65);
    // The four amounts all hold 2,5 hours at 65, that is 162,50.
    for (const char* c : {"val_merce_doc", "val_merce", "val_importo_doc", "val_merce_nosp_doc"})
        EXPECT_DOUBLE_EQ(r.value(c).toDouble(), 162.5) << c;
    EXPECT_EQ(r.value("Cod_Um_Doc").toString(), "H");
    EXPECT_EQ(r.value("cod_iva").toString(), "22");
    EXPECT_EQ(r.value("cod_cpartita").toString(), "6101010");
    EXPECT_EQ(r.value("cod_dep_mov").toString(), "000");
    EXPECT_EQ(r.value("Cod_Caumag").toString(), "VEN");
    // The document date is copied from the head, while the dates checked next are a day later; the
    // two differ so that a mix-up would be noticed.
    EXPECT_EQ(Db::data(r.value("Dat_Doc")), QDate(2024, 3, 15));
    for (const char* c : {"dat_movimento", "dat_utente_cre", "dat_utente_mod"})
        EXPECT_EQ(Db::data(r.value(c)), QDate(2024, 3, 16)) << c;
    EXPECT_EQ(r.value("cod_attivita_cont").toString(), "01");
    EXPECT_EQ(r.value("num_esercizio").toInt(), 2024);
    // Fields left empty are stored as NULL when the column is text and as 0 when it is a number,
    // as the next loop checks.
    for (const char* c :
         {"cod_utente_cre", "cod_utente_mod", "des_campo_libero3", "des_campo_libero4",
          "des_campo_libero5", "des_campo_libero6", "ind_clifor_mov", "cod_clifor_mov"})
        EXPECT_TRUE(r.isNull(c)) << c;
    for (const char* c :
         {"qta_campo_libero14", "qta_campo_libero15", "qta_campo_libero16", "prc_sconto1"})
        EXPECT_EQ(r.value(c).toDouble(), 0) << c;
    EXPECT_EQ(r.value("ind_tiporiga").toString(), "A");
    EXPECT_EQ(r.value("ind_stato_riga").toString(), "I");
    EXPECT_TRUE(testi().isEmpty()) << testi().join("/").toStdString();
}

TEST_F(DdtTrasportoAcqua, CallOutRowFollowsTheTransportRow) {
    CampiRigaAcqua campi = campiTrasporto();
    campi[CampoAcqua::Targa] = QStringLiteral("AB123CD");
    // A decimal comma in the text has to reach the numeric column as 120.5.
    campi[CampoAcqua::Km] = QStringLiteral("120,5");
    const auto scritte = aggiungiRighe(host(), contestoRiga(700, "CHIAM"), campi, true);
    ASSERT_TRUE(scritte.trovato());
    // With two rows written, prgRiga is that of the last one, the call-out row; the transport row
    // is 4.
    EXPECT_EQ(scritte.valore.prgRiga, 5);
    EXPECT_EQ(scritte.valore.righe.size(), 2);
    const QSqlRecord trasporto = rigaMovimento(700, 4);
    EXPECT_EQ(trasporto.value("des_campo_libero5").toString(), "AB123CD");
    EXPECT_DOUBLE_EQ(trasporto.value("qta_campo_libero14").toDouble(), 120.5);
    // The call-out row takes description, VAT code, unit and price from its own article: quantity
    // 1 at 25, the list 001 price of CHIAM. Plate, kilometres and the packed times belong to the
    // transport row and must not be repeated here.
    const QSqlRecord chiamata = rigaMovimento(700, 5);
    EXPECT_EQ(chiamata.value("Cod_Art").toString(), "CHIAM");
    EXPECT_EQ(chiamata.value("num_riga").toInt(), 5);
    EXPECT_EQ(chiamata.value("Des_articolo_riga").toString(), "Diritto di chiamata");
    EXPECT_DOUBLE_EQ(chiamata.value("Qta_Merce").toDouble(), 1);
    EXPECT_DOUBLE_EQ(chiamata.value("Prz_Merce").toDouble(), 25);
    EXPECT_DOUBLE_EQ(chiamata.value("val_merce").toDouble(), 25);
    EXPECT_EQ(chiamata.value("cod_iva").toString(), "10");
    EXPECT_EQ(chiamata.value("Cod_Um_Doc").toString(), "NR");
    for (const char* c : {"des_campo_libero1", "des_campo_libero3", "des_campo_libero4",
                          "des_campo_libero5", "des_campo_libero6"})
        EXPECT_TRUE(chiamata.isNull(c)) << c;
    for (const char* c : {"qta_campo_libero14", "qta_campo_libero15", "qta_campo_libero16"})
        EXPECT_EQ(chiamata.value(c).toDouble(), 0) << c;
}

TEST_F(DdtTrasportoAcqua, RewriteKeepsTheNumbersAndDropsWhatTheOldRowHeld) {
    // Makes the row number differ from the progressive, so that keeping 8 cannot be confused with
    // keeping 1.
    a.esegui("UPDATE MG_MOVMAGR SET num_riga = 8 WHERE prg_movimento = 700 AND "
             "prg_movimento_riga = 1");
    // Has to come before contestoRiga() is called, since the context carries the head as read at
    // that moment; the rewritten row must then show VE2 and 20/03.
    a.esegui("UPDATE MG_MOVMAGT SET Cod_Caumag = 'VE2', Dat_Doc = '2024-03-20' WHERE "
             "prg_movimento = 700");
    CampiRigaAcqua campi = campiTrasporto();
    campi[CampoAcqua::OraScarico] = QStringLiteral("11:00");
    campi[CampoAcqua::Ore] = QStringLiteral("3");
    // "0,0" must be read as zero: the amount becomes 0 and the price column of the list line is
    // left blank.
    campi[CampoAcqua::PrezzoOrario] = QStringLiteral("0,0");
    const auto scritte = riscriviRiga(host(), contestoRiga(), campi, 1, 8);
    ASSERT_TRUE(scritte.trovato());
    EXPECT_EQ(righeMovimento(700), 3);
    const QSqlRecord r = rigaMovimento(700, 1);
    EXPECT_EQ(r.value("num_riga").toInt(), 8);
    EXPECT_EQ(r.value("Cod_Caumag").toString(), "VE2");
    EXPECT_EQ(Db::data(r.value("Dat_Doc")), QDate(2024, 3, 20));
    // The customer columns and the discount are not among the fields given, so they end up NULL
    // and 0 instead of keeping what the old row had.
    EXPECT_TRUE(r.isNull("ind_clifor_mov"));
    EXPECT_TRUE(r.isNull("cod_clifor_mov"));
    EXPECT_EQ(r.value("prc_sconto1").toDouble(), 0);
    EXPECT_EQ(r.value("val_merce").toDouble(), 0);
    // The packed text begins with "08:00|", six characters, so the unloading time starts at
    // position 6.
    EXPECT_EQ(r.value("des_campo_libero1").toString().mid(6, 5), "11:00");
    ASSERT_EQ(scritte.valore.righe.size(), 1);
    EXPECT_EQ(scritte.valore.righe[0].linea, "8  |TRASP        |15/03/2024-Rif.Vs.Ordine       "
                                             "A123|    3,00|         |1  |");
}

TEST_F(DdtTrasportoAcqua, FailedRewriteLeavesTheOldRow) {
    // Rewriting inserts the row again, so refusing inserts for this article makes the operation
    // fail after it has begun. The row already in the table is not affected by the refusal itself.
    insertRifiutato("TRASP");
    const auto prima = rigaMovimento(700, 1);
    const auto scritte = riscriviRiga(host(), contestoRiga(), campiTrasporto(), 1, 1);
    EXPECT_FALSE(scritte.trovato());
    riporta(a.dialoghi, scritte.fallimento);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(
        testi()[0].startsWith("Si è verificato il seguente errore nella Sub INSERT_MG_MOVMAGR :"))
        << testi()[0].toStdString();
    // The values: the ODBC driver's column details may differ from one read to the next.
    const QSqlRecord dopo = rigaMovimento(700, 1);
    // The whole row is compared, column by column, to prove that the old one is back as it was.
    // The connection must also be out of its transaction, or later writes would join the failed
    // one.
    ASSERT_EQ(dopo.count(), prima.count());
    for (int i = 0; i < dopo.count(); ++i)
        EXPECT_EQ(dopo.value(i), prima.value(i)) << dopo.fieldName(i).toStdString();
    EXPECT_FALSE(a.azienda.inTransazione());
}

TEST_F(DdtTrasportoAcqua, FailedCallOutRowLeavesNeitherRow) {
    // Only the second insert is refused: the transport row is accepted first and has to disappear
    // together with the failed call-out row, leaving the initial three.
    insertRifiutato("CHIAM");
    const auto scritte = aggiungiRighe(host(), contestoRiga(700, "CHIAM"), campiTrasporto(), true);
    EXPECT_FALSE(scritte.trovato());
    riporta(a.dialoghi, scritte.fallimento);
    EXPECT_EQ(righeMovimento(700), 3);
    EXPECT_EQ(testi().size(), 1);
}

TEST_F(DdtTrasportoAcqua, NewRowsFollowRowsAddedByOthers) {
    // The extra row has progressive 9 and row number 12. The new rows continue from the highest
    // value of each, 10 and 11 against 13 and 14, and not from the count of rows, which is only 4.
    riga(700, 9, 12, "VINO", "Aggiunta altrove", 1, 1, QVariant(), {}, {0, 0, 0});
    const auto scritte = aggiungiRighe(host(), contestoRiga(700, "CHIAM"), campiTrasporto(), true);
    ASSERT_TRUE(scritte.trovato());
    EXPECT_EQ(rigaMovimento(700, 10).value("num_riga").toInt(), 13);
    EXPECT_EQ(rigaMovimento(700, 11).value("num_riga").toInt(), 14);
    EXPECT_EQ(rigaMovimento(700, 11).value("Cod_Art").toString(), "CHIAM");
}

TEST_F(DdtTrasportoAcqua, RowsOfAHeadOfAnotherDepotAreWrittenAtDepot000) {
    const auto scritte = aggiungiRighe(host(), contestoRiga(705), campiTrasporto(), false);
    ASSERT_TRUE(scritte.trovato());
    // The movement has one row beforehand, so the new one is 2; its depot is the fixed 000 and is
    // not taken from the head.
    EXPECT_EQ(rigaMovimento(705, 2).value("cod_dep_mov").toString(), "000");
}

} // namespace
