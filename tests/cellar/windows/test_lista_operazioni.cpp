/*
 * Checks how the list of admitted operations is built for oil and for wine, and how a document
 * code is tested against it. For oil, carica() reads the parameter records and passes them on with
 * the firm type, exclusions and flag; the build also writes missing default definitions to
 * MG_TIPODOC. For wine the list and its options come from record 011. Either list then goes to
 * Verifica_Input_Doc, whose rules depend on the sector. Failures travel back in the result and are
 * shown only when the caller hands them to riporta().
 */
#include "cellar/AziendaCantina.h"
#include "platform/RiportoFallimenti.h"

#include "cellar/windows/ListaOperazioni.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "suitedb/ParametriOperazioniCantina.h"

#include <gtest/gtest.h>

namespace {

// Definitions of the fixed list of oil operations, as the firm's register defines them.
QString lista(const QString& numeri) {
    // Fills up with zeros on the right to 30 characters: twelve digits get 18 zeros, an empty text
    // gives 30. Longer text would not be cut.
    return numeri.leftJustified(30, u'0');
}
// Three leading characters and two lists of 30 make 63. In the database the code comes first,
// padded to three, which gives 66 for A5.
const QString kDefA5 = "+ O" + lista("050608101718") + lista("");
const QString kDefZPiu = "+ E" + lista("1215172329") + lista("1517252829");
const QString kDefL = "+-C" + lista("") + lista("121517181920242528");

struct Olio : AziendaCantina {
    // Without a second argument the definition is bound as a null QVariant, a different input from
    // the empty text that one test passes for A5.
    void tipo(const QString& codice, const QVariant& definizione = QVariant()) {
        esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero1) "
               "VALUES (?, ?, ?)",
               {codice, "Tipo " + codice, definizione});
    }
    // The place in the list decides the column: the first text goes to campo_01, the fifteenth to
    // campo_15. Names, placeholders and values grow together so that their numbers agree; columns
    // past the end of the list are left out of the INSERT.
    void record(const QString& codice, const QStringList& campi) {
        QStringList colonne{"cod_rec"};
        QStringList segnaposto{"?"};
        Parametri valori{codice};
        for (int i = 0; i < campi.size(); ++i) {
            colonne << QStringLiteral("campo_%1").arg(i + 1, 2, 10, QChar(u'0'));
            segnaposto << "?";
            valori << campi[i];
        }
        esegui("INSERT INTO XX_PAR_REGLUTEM (" + colonne.join(", ") + ") VALUES (" +
                   segnaposto.join(", ") + ")",
               valori);
    }
    // A NULL definition reads as an empty string here, so the two cannot be told apart by this
    // helper.
    QString definizione(const QString& codice) {
        return valore("SELECT des_campo_libero1 FROM MG_TIPODOC WHERE cod_tipodoc = ?", {codice})
            .toString();
    }
    // The records are read afresh on each call, so a test can change the tables between two calls
    // and see the effect.
    ListaOperazioniOlio carica(qint16 impresa, const QString& esclusi = QString(), qint16 flag = 0,
                               bool collegamento = false) {
        ContestoSuite s = suite();
        const auto record = leggiParametriCantinaOlio(s); // as the window reads it
        return Carica_Lista_Parametri(
            host("01"), RichiestaListaOlio{flag, impresa, esclusi, collegamento, record.valore});
    }
};

// Keeps the order but drops empty entries, so a gap in the array does not show in the result;
// where gaps matter the test looks at the indexes itself.
QStringList voci(const ListaParametri& lista) {
    QStringList v;
    for (const QString& voce : lista)
        if (!voce.isEmpty())
            v << voce;
    return v;
}

TEST(Carica_Lista_Parametri_Olio, FirmTypeOrderThenTheUploadExclusionsWithADefinition) {
    Olio o;
    o.tipo("AP", "AP custom");
    o.tipo("A5");
    o.tipo("Z+");
    o.tipo("T1");
    o.tipo("T3"); // not a code of firm type 7
    o.tipo("001", "001 definita");
    o.tipo("L1", "L1 definita");
    o.tipo("C0"); // upload exclusion without a definition
    // Exclusions come in cells of three characters without separators: "A5 ", "001", "L1 ", "C0 ".
    const ListaOperazioniOlio l = o.carica(7, "A5 001L1 C0 ");
    EXPECT_EQ(l.esito, EsitoListaOlio::Pronta);
    EXPECT_EQ(l.flag, 1);
    // AP, Z+ and T1 follow the order of the admitted codes, not that of the inserts. A5 would
    // stand after AP, but being excluded it moves to the end with L1; C0 has no definition and
    // stays out, and 001 does not appear either.
    EXPECT_EQ(voci(l.Lista_Parametri), QStringList({"AP", "Z+", "T1", "A5", "L1"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(l.Lista_Parametri[i].isEmpty()); // from index 0 on, no gap
    // The codes that are left out in any case come first, in cells of three, and the caller's text
    // follows unchanged.
    EXPECT_EQ(l.Lista_Op_Escluse, "T3 T4 CS G8 TG8A5 001L1 C0 ");
    EXPECT_EQ(l.Lista_Op_Ammesse, "AP A4 A5 A6 A7 A8 A9 A10A11A12A13A14A15Z+ Z- T1 T17T18T19T20T2"
                                  "1T22T23T29T30ZT+ZT-001CSM");
    EXPECT_TRUE(l.messaggio.isEmpty());
    EXPECT_TRUE(o.dialoghi.voci().isEmpty());
}

TEST(Carica_Lista_Parametri_Olio, AdmittedTypeWithoutDefinitionReceivesTheDefaultOnce) {
    Olio o;
    o.tipo("A5", "");
    o.tipo("Z+");
    o.tipo("AP", "AP custom");
    // The cache takes in the empty definition before the load. The same object must give the new
    // one afterwards, so the write has to reach cached reads as well as the table.
    CacheLetture cache(o.host("01"));
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(3, "A5").valore, "");

    o.carica(7);
    EXPECT_EQ(o.definizione("A5"), "A5 " + kDefA5);
    EXPECT_EQ(o.definizione("Z+"), "Z+ " + kDefZPiu);
    EXPECT_EQ(o.definizione("AP"), "AP custom");
    EXPECT_EQ(cache.Leggi_MG_TIPODOC(3, "A5").valore, "A5 " + kDefA5);

    o.esegui("UPDATE MG_TIPODOC SET Des_tipodoc = 'letto' WHERE cod_tipodoc = 'A5'");
    const ListaOperazioniOlio seconda = o.carica(7);
    EXPECT_EQ(o.definizione("A5"), "A5 " + kDefA5);
    // Nothing is excluded this time, so A5 keeps its place between AP and Z+.
    EXPECT_EQ(voci(seconda.Lista_Parametri), QStringList({"AP", "A5", "Z+"}));
}

TEST(Carica_Lista_Parametri_Olio, LoadAndUnloadDefinitionCarriesTheMillingUnloadType) {
    Olio o;
    o.record("013", {"SCO  resto"});
    o.tipo("L");
    o.tipo("L1", "L1 definita");
    const ListaOperazioniOlio l = o.carica(2, "L1 ");
    // Only the start of the field counts: "SCO  resto" gives SCO. It is then added after the
    // default definition of L.
    EXPECT_EQ(l.Tipo_Doc_Scarico_Cont, "SCO");
    EXPECT_EQ(o.definizione("L"), "L  " + kDefL + "SCO");
    // "L1 " leaves out L1 only, not L.
    EXPECT_EQ(voci(l.Lista_Parametri), QStringList({"L", "L1"}));
}

TEST(Carica_Lista_Parametri_Olio, MissingMillingRecordIsCreatedEmpty) {
    Olio o;
    o.tipo("Z+");
    const ListaOperazioniOlio l = o.carica(7);
    EXPECT_EQ(l.Tipo_Doc_Scarico_Cont, "");
    // No row 013 was inserted by the test, so the one counted here was created by the load.
    EXPECT_EQ(o.valore("SELECT COUNT(*) FROM XX_PAR_REGLUTEM WHERE cod_rec = '013'").toInt(), 1);
}

TEST(Carica_Lista_Parametri_Olio, ActivatedRecord010NamesTheAdmittedCodes) {
    Olio o;
    o.tipo("Z+");
    o.tipo("T1");
    o.tipo("C0");
    const QString vuoti(30, u' ');
    // The first field holds the cells "T1 ", blank and "C0 ". Blank cells and the blank second
    // field are skipped, so Z+ from the third field follows at once. The last value lands in
    // campo_15, which activates the record.
    o.record("010", {"T1    C0 ", vuoti, "Z+", "", "", "", "", "", "", "", "", "", "", "", "1"});
    ListaOperazioniOlio l = o.carica(7);
    EXPECT_EQ(l.Lista_Op_Ammesse, "T1 C0 Z+ ");
    EXPECT_EQ(voci(l.Lista_Parametri), QStringList({"T1", "C0", "Z+"}));

    // Flag 1: the firm type's list, the record passed over; the flag comes back 1.
    l = o.carica(7, QString(), 1);
    // C0 came from the record alone and is gone, and Z+ is back before T1, as in the firm type's
    // own order.
    EXPECT_EQ(voci(l.Lista_Parametri), QStringList({"Z+", "T1"}));
    EXPECT_EQ(l.flag, 1);

    // Not activated, or activated with blank cells only: the firm type's list.
    o.esegui("UPDATE XX_PAR_REGLUTEM SET campo_15 = '0' WHERE cod_rec = '010'");
    EXPECT_EQ(voci(o.carica(7).Lista_Parametri), QStringList({"Z+", "T1"}));
    // Three kinds of blank are tried together: spaces, NULL and an empty text.
    o.esegui("UPDATE XX_PAR_REGLUTEM SET campo_15 = '1', campo_01 = ?, campo_02 = NULL, "
             "campo_03 = '' WHERE cod_rec = '010'",
             {vuoti});
    EXPECT_EQ(voci(o.carica(7).Lista_Parametri), QStringList({"Z+", "T1"}));
}

TEST(Carica_Lista_Parametri_Olio, FirmTypeOutsideTheTableAdmitsNothing) {
    Olio o;
    o.tipo("Z+");
    const ListaOperazioniOlio l = o.carica(8);
    EXPECT_EQ(l.Lista_Op_Ammesse, "");
    EXPECT_EQ(l.esito, EsitoListaOlio::NessunTipoDocumento);
}

TEST(Carica_Lista_Parametri_Olio, WithoutAdmittedTypesTheLinkWindowOnceThenTheMessage) {
    Olio o;
    o.tipo("T3"); // exists, but always left out
    // T3 is not admitted, but its row shows that document types exist, so the answer is to open
    // the link window, without a message.
    ListaOperazioniOlio l = o.carica(1);
    EXPECT_EQ(l.esito, EsitoListaOlio::ServeCollegamento);
    EXPECT_EQ(l.flag, 0);
    EXPECT_TRUE(l.messaggio.isEmpty());
    // The last argument says that the link window has already been used. The same data now ends in
    // the message, which keeps the caller from asking for that window again and again.
    l = o.carica(1, QString(), 0, true);
    EXPECT_EQ(l.esito, EsitoListaOlio::NessunTipoDocumento);
    EXPECT_EQ(l.messaggio,
              QString::fromUtf8("Non Esistono i Tipi documenti predefiniti per la gestione delle "
                                "Operazioni di Magazzino o il Rec.10 di <PAR_REGLUTEM> è "
                                "incoerente. Impossibile proseguire"));

    Olio vuota; // no document type of the list at all: the message at once
    l = vuota.carica(1);
    EXPECT_EQ(l.esito, EsitoListaOlio::NessunTipoDocumento);
    EXPECT_FALSE(l.messaggio.isEmpty());
    EXPECT_TRUE(voci(l.Lista_Parametri).isEmpty());
    EXPECT_TRUE(vuota.dialoghi.voci().isEmpty());
}

TEST(Carica_Lista_Parametri_Olio, DocumentTypesAreReadInOneStatement) {
    Olio o;
    // Record 013 and the definition of AP are there beforehand, so the first measurement holds no
    // extra statements for creating the record or writing a default.
    o.record("013", {""});
    o.tipo("AP", "AP definita");
    const auto istruzioni = [&o](const QString& esclusi) {
        // The counter runs on over the life of the connection, so the cost of a load is the
        // difference before and after it.
        const quint64 prima = o.azienda.istruzioniEseguite();
        o.carica(0, esclusi);
        return o.azienda.istruzioniEseguite() - prima;
    };
    const quint64 unTipo = istruzioni(QString());
    for (const char* codice : {"A1", "A2", "A3", "Z+", "T1", "T2", "ZT+"})
        o.tipo(codice, QString(codice) + " definita");
    // Seven more types and two exclusions must cost the same number of statements as one type.
    EXPECT_EQ(istruzioni("A1 A2 "), unTipo);
    EXPECT_EQ(voci(o.carica(0, "A1 A2 ").Lista_Parametri),
              QStringList({"AP", "A3", "Z+", "T1", "T2", "ZT+", "A1", "A2"}));
}

// Record "011" with the 27 document types in slots of ten characters.
QStringList recordVino(const QStringList& slot, const QString& sfridoImbottigliamento,
                       const QString& opzioni) {
    // Cutting and padding keep each slot at exactly ten characters: 27 slots make 270, which fill
    // nine fields of 30 with three slots in each. Slot 16 starts at 160 and so lies in the sixth
    // field.
    QString tipi;
    for (const QString& voce : slot)
        tipi += voce.leftJustified(10, u' ', true);
    QStringList campi;
    for (int f = 0; f < 9; ++f)
        campi << tipi.mid(f * 30, 30);
    // These six values become campo_10 to campo_15; the four empty ones keep the options in
    // campo_15.
    campi << sfridoImbottigliamento << ""
          << ""
          << ""
          << "" << opzioni;
    return campi;
}

QStringList slotVino() {
    // Two codes, 24 slots of stars and NRI make 27, which puts NRI at index 26.
    QStringList slot{"IMBO", "IMBS"};
    for (int i = 2; i < 26; ++i)
        slot << QString(10, u'*');
    slot << "NRI";
    return slot;
}

TEST(Carica_Lista_Parametri_Vino, TheTwentySevenOperationsAndTheOptions) {
    Olio o;
    QStringList slot = slotVino();
    slot[16] = " CAR ";
    o.record("011", recordVino(slot, "1      5,5ART??X              ", "1010"));
    ContestoSuite s = o.suite();
    const ListaOperazioniVino l = Carica_Lista_Parametri(leggiParametriCantinaVino(s).valore);
    EXPECT_EQ(l.flag, 1);
    EXPECT_EQ(l.Lista_Parametri[0], "IMBO");
    EXPECT_EQ(l.Lista_Parametri[1], "IMBS");
    EXPECT_EQ(l.Lista_Parametri[2], "");
    // Read from " CAR ", so the spaces around a code are dropped.
    EXPECT_EQ(l.Lista_Parametri[16], "CAR");
    EXPECT_EQ(l.Lista_Parametri[26], "NRI");
    EXPECT_EQ(l.Lista_Parametri[27], "");
    EXPECT_EQ(l.Calcola_Sfrido, (std::array<qint16, 2>{1, 0}));
    EXPECT_DOUBLE_EQ(l.Perc_Sfrido[0], 5.5);
    EXPECT_DOUBLE_EQ(l.Perc_Sfrido[1], 0.0);
    EXPECT_EQ(l.Art_Scarico[0], "ART??X");
    EXPECT_EQ(l.Art_Scarico[1], "");
    EXPECT_EQ(l.Obbligo_Botte, 1);
    EXPECT_EQ(l.Scarico_Diba, 0);
    EXPECT_EQ(l.Attiva_Stampa_Doc, 1);
    EXPECT_EQ(l.Filtra_X_Dep, 0);
    EXPECT_EQ(l.tipListeVasi, "");

    // Entry 26 is admitted, entry 1 is not.
    VerificaDocumento v = Verifica_Input_Doc(SettoreCantina::Vino, l.Lista_Parametri, "NRI");
    EXPECT_EQ(v.esito, 0);
    EXPECT_EQ(v.indice, 26);
    v = Verifica_Input_Doc(SettoreCantina::Vino, l.Lista_Parametri, "IMBS");
    EXPECT_EQ(v.esito, 1);
}

TEST(Carica_Lista_Parametri_Vino, TenStarsLeaveTheEntryEmpty) {
    Olio o;
    QStringList slot = slotVino();
    slot[0] = QString(10, u'*');
    o.record("011", recordVino(slot, "", ""));
    ContestoSuite s = o.suite();
    ListaOperazioniVino l = Carica_Lista_Parametri(leggiParametriCantinaVino(s).valore);
    EXPECT_EQ(l.Lista_Parametri[0], "");
    EXPECT_EQ(l.flag, 1); // NRI
    EXPECT_EQ(l.Obbligo_Botte, 0);
    // The tip is filled when Obbligo_Botte is 0; with 1, as in the test before, it is empty.
    EXPECT_EQ(l.tipListeVasi, QStringLiteral("Un Click per eliminare il vaso dalla lista; doppio "
                                             "Click per svuoltare la lista"));

    for (QString& voce : slot)
        voce = QString(10, u'*');
    // record() only inserts, so the old row 011 has to go before the new one is written.
    o.esegui("DELETE FROM XX_PAR_REGLUTEM");
    o.record("011", recordVino(slot, "", ""));
    l = Carica_Lista_Parametri(leggiParametriCantinaVino(s).valore);
    // One filled entry is enough for flag 1; with stars in all 27 slots it is 0.
    EXPECT_EQ(l.flag, 0);
}

TEST(Verifica_Input_Doc, WineLooksAtTheOperationsThatOpenAGroup) {
    ListaParametri lista{};
    lista[0] = "IMBO";
    lista[1] = "IMBS";
    lista[6] = "CERT";
    lista[16] = "CAR";
    lista[26] = "NRI";
    struct Caso {
        const char* codice;
        qint16 esito;
        std::optional<qint16> indice;
        std::optional<bool> imb;
        std::optional<bool> inv;
    };
    // An unset optional is not the same as false. A refused code leaves indice and Frm_Inv unset
    // but sets Frm_Imb to false; entries 0 and 16 set Frm_Imb to true and leave Frm_Inv unset;
    // entries 6 and 26 set both to false. Case matters, and an empty code is refused although the
    // list has many empty entries.
    const Caso casi[] = {
        {"NRI", 0, 26, false, false},
        {"IMBS", 1, std::nullopt, false, std::nullopt},
        {"IMBO", 0, 0, true, std::nullopt},
        {"CAR", 0, 16, true, std::nullopt},
        {"CERT", 0, 6, false, false},
        {"imbo", 1, std::nullopt, false, std::nullopt},
        {"", 1, std::nullopt, false, std::nullopt},
    };
    for (const Caso& c : casi) {
        const VerificaDocumento v = Verifica_Input_Doc(SettoreCantina::Vino, lista, c.codice);
        EXPECT_EQ(v.esito, c.esito) << c.codice;
        EXPECT_EQ(v.indice, c.indice) << c.codice;
        EXPECT_EQ(v.Frm_Imb, c.imb) << c.codice;
        EXPECT_EQ(v.Frm_Inv, c.inv) << c.codice;
    }
}

TEST(Verifica_Input_Doc, OilAcceptsOnlyTheCodesOfTheLastBuild) {
    Olio o;
    o.tipo("AP");
    o.tipo("G1");
    o.tipo("Z+");
    // Firm type 7 does not admit G1, so the list is AP at 0 and Z+ at 1.
    const ListaParametri frantoio = o.carica(7).Lista_Parametri;
    VerificaDocumento v = Verifica_Input_Doc(SettoreCantina::Olio, frantoio, "Z+");
    EXPECT_EQ(v.esito, 0);
    EXPECT_EQ(v.indice, 1);
    EXPECT_FALSE(v.Frm_Imb || v.Frm_Inv);
    EXPECT_EQ(Verifica_Input_Doc(SettoreCantina::Olio, frantoio, "AP").indice, 0);
    EXPECT_EQ(Verifica_Input_Doc(SettoreCantina::Olio, frantoio, "G1").esito, 1);

    // From the same three rows firm type 6 admits G1 and not AP. The verdict follows the list
    // passed in, so a caller has to pass the one built last.
    const ListaParametri sansa = o.carica(6, QString(), 1).Lista_Parametri;
    v = Verifica_Input_Doc(SettoreCantina::Olio, sansa, "AP");
    EXPECT_EQ(v.esito, 1);
    EXPECT_FALSE(v.indice);
    EXPECT_EQ(Verifica_Input_Doc(SettoreCantina::Olio, sansa, "G1").indice, 0);
}

TEST(Scrivi_MG_TIPODOC, WritesTheDefinitionAndPassesOverAMissingType) {
    Olio o;
    o.tipo("X", "vecchia");
    EXPECT_TRUE(Scrivi_MG_TIPODOC(o.host("01"), "X", "nuova").ok());
    EXPECT_EQ(o.definizione("X"), "nuova");
    // No matching row is not an error, and the write must not create one: the count stays at 1.
    EXPECT_TRUE(Scrivi_MG_TIPODOC(o.host("01"), "NOPE", "nuova").ok());
    EXPECT_EQ(o.valore("SELECT COUNT(*) FROM MG_TIPODOC").toInt(), 1);
    EXPECT_TRUE(o.dialoghi.voci().isEmpty());
}

TEST(Carica_Lista_Parametri_Olio, UnreadableDocumentTypesAreReportedThenTheMessage) {
    Olio o;
    o.tipo("Z+");
    // Table and row stay, but reading the definition fails. The load then ends as if there were no
    // document types and hands back one failure.
    o.esegui("ALTER TABLE MG_TIPODOC RENAME COLUMN des_campo_libero1 TO altro");
    const ListaOperazioniOlio l = o.carica(7);
    EXPECT_EQ(l.esito, EsitoListaOlio::NessunTipoDocumento);
    EXPECT_TRUE(o.dialoghi.voci().isEmpty()); // the list shows nothing
    for (const Fallimento& f : l.fallimenti)
        riporta(o.host("01"), f); // as the window shows them
    ASSERT_EQ(o.dialoghi.voci().size(), 1);
    EXPECT_TRUE(o.dialoghi.voci().first().testo.contains("Carica_Lista_Parametri"));

    // Emptied so that the failed write below is counted alone.
    o.dialoghi.svuota();
    const DbError scritto = Scrivi_MG_TIPODOC(o.host("01"), "Z+", "Z+ x");
    ASSERT_FALSE(scritto.ok());
    EXPECT_TRUE(o.dialoghi.voci().isEmpty());
    riporta(o.host("01"), Fallimento{kRoutineScriviTipoDoc, scritto});
    ASSERT_EQ(o.dialoghi.voci().size(), 1);
    EXPECT_TRUE(o.dialoghi.voci().first().testo.contains("Scrivi_MG_TIPODOC"));
}

TEST(Carica_Lista_Parametri_Olio, UnreadableMillingRecordLeavesTheLoadAndUnloadDefaultUnwritten) {
    Olio o;
    o.tipo("L");
    o.tipo("Z+");
    o.esegui("DROP TABLE XX_PAR_REGLUTEM");
    const ListaOperazioniOlio l = o.carica(2);
    EXPECT_EQ(l.esito, EsitoListaOlio::Pronta);
    EXPECT_EQ(voci(l.Lista_Parametri), QStringList({"L", "Z+"}));
    // "L" would carry the unload type of record "013", which could not be read.
    EXPECT_EQ(o.definizione("L"), "");
    // This default takes nothing from record 013, so it is written even though that record cannot
    // be read.
    EXPECT_EQ(o.definizione("Z+"), "Z+ " + kDefZPiu);
    ASSERT_EQ(l.fallimenti.size(), 1u);
    EXPECT_EQ(l.fallimenti[0].routine, kRoutineLeggiRegLutem);
    EXPECT_TRUE(o.dialoghi.voci().isEmpty());
}

TEST(Carica_Lista_Parametri_Olio, FailedDefinitionWritesComeBackInOrderAndTheListIsBuilt) {
    Olio o;
    o.tipo("A5");
    o.tipo("Z+");
    // The trigger stops updates only, so the types are still read and it is just the writing of
    // the definitions that fails.
    o.esegui("CREATE TRIGGER nessuna_definizione BEFORE UPDATE ON MG_TIPODOC BEGIN "
             "SELECT RAISE(ABORT, 'definizione rifiutata'); END");
    const ListaOperazioniOlio l = o.carica(7);
    EXPECT_EQ(voci(l.Lista_Parametri), QStringList({"A5", "Z+"}));
    // One failure each for A5 and Z+: the second write is tried although the first was refused,
    // and both types stay in the list.
    ASSERT_EQ(l.fallimenti.size(), 2u);
    for (const Fallimento& f : l.fallimenti)
        EXPECT_EQ(f.routine, kRoutineScriviTipoDoc);
    EXPECT_TRUE(o.dialoghi.voci().isEmpty());
}

TEST(Tp_Op_LostFocus, FreeNoteClosesAndEmptiesTheSeals) {
    const EsitoTp_Op nota = Tp_Op_LostFocus(4);
    EXPECT_EQ(nota.Contr_0, "Nota Libera");
    EXPECT_FALSE(nota.campiAbilitati);
    EXPECT_TRUE(nota.svuotaContrassegni);
    EXPECT_EQ(nota.focus, "Contr_11");
    // The index is the value passed to Tp_Op_LostFocus, so the order matters, and the space at the
    // end of the first text is part of the comparison.
    const char* altre[] = {"Acquisto ", "Carico", "Scarico", "Vendita"};
    for (int i = 0; i < 4; ++i) {
        const EsitoTp_Op a = Tp_Op_LostFocus(i);
        EXPECT_EQ(a.Contr_0, altre[i]);
        EXPECT_TRUE(a.campiAbilitati);
        EXPECT_FALSE(a.svuotaContrassegni);
        EXPECT_EQ(a.focus, "");
    }
}

} // namespace
