/*
 * Checks which movement heads and rows the excise register selection keeps, drops or stops on. A
 * test changes database rows, options in scelta or run state in stato, then calls testata() or
 * riga(), which read the movement back and pass it through a newly built SelezioneRegistroAccise.
 * The outcome comes back as a code, while warnings land in log and messages in a.dialoghi. Cache,
 * stato, scelta, categorie and rates outlive the filter object, so what one call or update leaves
 * behind is still there for the next. nuovaEsecuzione() clears part of that state between cases.
 */
#include "RegistroAcciseDiProva.h"
#include "excise/register/SelezioneRegistroAccise.h"

#include <memory>

namespace {

class SelezioneRegistroAcciseTest : public RegistroAcciseDiProva {
protected:
    // Reads the movement through the real scan rather than by a direct query, so the tests see
    // heads and rows as the register does. A number that is not found gives back a default
    // MovimentoAccise without failing here; riga() then needs a movement with at least one row,
    // because it takes righe.front().
    MovimentoAccise movimento(int prg) {
        MovimentoAccise trovato;
        EXPECT_TRUE(scorriMovimentiAccise(a.azienda, QDate(2000, 1, 1), QDate(2099, 1, 1),
                                          [&](const MovimentoAccise& m) {
                                              // Column 0 of the head holds the movement number.
                                              if (m.testa.value(0).toInt() == prg)
                                                  trovato = m;
                                              return true;
                                          })
                        .ok());
        return trovato;
    }
    // The rates of the run; a test that changes the rate table starts another run's rates.
    std::unique_ptr<AliquoteAccise> aliquoteEsecuzione;
    AliquoteAccise& aliquoteUsate() { return aliquoteEsecuzione ? *aliquoteEsecuzione : aliquote; }
    // Call it after changing XX_TAB_ACCISE_2 and before the next riga(), since selezione() picks
    // the rates up when it builds the filter.
    void nuoveAliquote() { aliquoteEsecuzione = std::make_unique<AliquoteAccise>(suite()); }

    // Builds a new filter over the fixture's shared objects. Anything that must survive from one
    // row to the next, such as which articles have already been warned about, therefore has to
    // live in those objects and not in the filter.
    SelezioneRegistroAccise selezione() {
        return SelezioneRegistroAccise(cache, aliquoteUsate(), stato, scelta, categorie, a.dialoghi,
                                       [this](const QString& riga) { log << riga; });
    }
    // The two head steps of the scan.
    static qint16 testata(SelezioneRegistroAccise& s, const TestaMovimentoAccise& testa) {
        // The document type is tested first. When it drops or stops, that result is returned as it
        // is and the second step does not run, so its messages cannot appear.
        const qint16 t = s.Filtra_Causale_Testata(testa).valore;
        return t == kTieni ? s.Filtra_Testata_Movimenti(testa).valore : t;
    }
    // The testata() and riga() overloads of this class hide the base class functions of the same
    // name, which is why tests that insert data call RegistroAcciseDiProva::testata and
    // RegistroAcciseDiProva::riga with the class name.
    qint16 testata(int prg) {
        SelezioneRegistroAccise s = selezione();
        return testata(s, movimento(prg).testa);
    }
    // The head filter and then the filter of the movement's first row.
    qint16 riga(int prg, bool* azzerata = nullptr) {
        // A single filter object serves both head and row, as the row step follows the head step
        // on the same movement.
        MovimentoAccise m = movimento(prg);
        SelezioneRegistroAccise s = selezione();
        const qint16 t = testata(s, m.testa);
        // A head that is not kept returns 10 plus its code. A test that expects kScarta or kFerma
        // from the row step thus fails if the head was the one refused.
        if (t != kTieni)
            return static_cast<qint16>(10 + t);
        // Copied to the caller after the row step has run; when the head is refused, *azzerata
        // keeps its old value.
        bool azz = false;
        const qint16 r = s.Filtra_Movimenti(m.testa, m.righe.front(), azz).valore;
        if (azzerata)
            *azzerata = azz;
        return r;
    }
    // The set text goes into the statement as it stands, so it may hold several assignments and
    // must carry its own SQL quotes; the movement number is bound. Changes stay in the table and
    // add up until a test overwrites them or inserts the record again.
    void aggiornaTestata(const QString& set, int prg = 41) {
        a.esegui(QStringLiteral("UPDATE MG_MOVMAGT SET %1 WHERE prg_movimento = ?").arg(set),
                 {prg});
    }
    // There is no row number in the condition, so every row of the movement is changed.
    void aggiornaRiga(const QString& set, int prg = 41) {
        a.esegui(QStringLiteral("UPDATE MG_MOVMAGR SET %1 WHERE prg_movimento = ?").arg(set),
                 {prg});
    }
    // Starts a run with an empty cache, the initial stato and no messages. It leaves scelta,
    // categorie, the rates and the database alone, so tests reset those by hand. Changes to stato
    // must come after this call or they are lost.
    void nuovaEsecuzione() {
        cache.svuota();
        stato = statoDiProva();
        log.clear();
        a.dialoghi.svuota();
    }
};

TEST_F(SelezioneRegistroAcciseTest, TestataDelRegistro) {
    // The first case assigns a column to itself and so tests the unchanged head. Interchange moves
    // the warnings from the log to a dialog: a series such as XYZ still passes, but an empty
    // des_campo_libero1 then drops the head. The last case has both defects and yields one log
    // line, not two.
    const struct {
        const char* set; // change of head 41
        bool interchange;
        bool extraCee;
        qint16 esito;
        int messaggi;
        int righeLog;
    } casi[] = {
        {"cod_tipodoc = cod_tipodoc", false, false, kTieni, 0, 0},
        {"cod_tipodoc = 'VEN'", false, false, kScarta, 0, 0},
        {"cod_clifor_c = NULL", false, false, kScarta, 0, 0},
        {"cod_clifor_c = NULL", false, true, kScarta, 0, 0},
        {"sig_serie_doc = 'XYZ'", false, false, kTieni, 0, 1},
        {"sig_serie_doc = 'XYZ'", true, false, kTieni, 1, 0},
        {"des_campo_libero1 = NULL", false, false, kTieni, 0, 1},
        {"des_campo_libero1 = NULL", true, false, kScarta, 1, 0},
        {"des_campo_libero1 = NULL, sig_serie_doc = 'XYZ'", false, false, kTieni, 0, 1},
    };
    for (const auto& c : casi) {
        nuovaEsecuzione();
        // Inserting the head again undoes the previous case; otherwise the 'VEN' type or a null
        // customer would carry over into the following ones.
        a.esegui("DELETE FROM MG_MOVMAGT WHERE prg_movimento = 41");
        RegistroAcciseDiProva::testata(41, QStringLiteral("2024-03-12"), QStringLiteral("DAA"));
        aggiornaTestata(QString::fromLatin1(c.set));
        scelta.interchange = c.interchange;
        scelta.ancheExtraCee = c.extraCee;
        EXPECT_EQ(testata(41), c.esito) << c.set;
        EXPECT_EQ(a.dialoghi.voci().size(), c.messaggi) << c.set;
        EXPECT_EQ(log.size(), c.righeLog) << c.set;
    }
}

TEST_F(SelezioneRegistroAcciseTest, NazioneCausaleDiScaricoEArc) {
    a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = '098' WHERE cod_anagra = '000123'");
    // Needed after the update, so that the customer is read again with nation 098 and not taken
    // from the cache.
    cache.svuota();
    EXPECT_EQ(testata(41), kTieni);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], QStringLiteral("Attenzione!!, il codice paese <098> indicato sul Cliente del "
                                     "documento <125/DAA del 12/03/2024> non è conosciuto. Non "
                                     "sarà possibile generare il File ALCOAV."));
    // The same unknown nation that was just a log line now stops the run. Nothing is cleared in
    // between, so the newest dialog is read with back().
    scelta.interchange = true;
    EXPECT_EQ(testata(41), kFerma);
    EXPECT_EQ(a.dialoghi.voci().back().testo,
              QStringLiteral("il codice paese <098> indicato sul Cliente del documento <125/DAA "
                             "del 12/03/2024> non è conosciuto; l'elaborazione verrà interrotta."));

    // Outside the Union: dropped unless extra-EU nations are asked for.
    a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = '036' WHERE cod_anagra = '000123'");
    nuovaEsecuzione();
    // nuovaEsecuzione() does not touch scelta, so the option set above has to be switched off
    // here.
    scelta.interchange = false;
    EXPECT_EQ(testata(41), kScarta);
    scelta.ancheExtraCee = true;
    EXPECT_EQ(testata(41), kTieni);
    // Nation 036 is a known code: neither dropping nor keeping it leaves a warning.
    EXPECT_TRUE(log.isEmpty());

    // Unloading reason: free field 1 of the document type, or the fixed one.
    a.esegui(a.archivi(), "UPDATE CA_ANAGRAFICHE SET Cod_naz = '004' WHERE cod_anagra = '000123'");
    a.esegui("UPDATE MG_TIPODOC SET des_campo_libero1 = '099' WHERE cod_tipodoc = 'DAA'");
    nuovaEsecuzione();
    scelta.ancheExtraCee = false;
    scelta.interchange = true;
    EXPECT_EQ(testata(41), kFerma);
    EXPECT_EQ(a.dialoghi.voci().back().testo,
              QStringLiteral("Il documento <125/DAA del 12/03/2024> non ha una Causale di Scarico "
                             "ammessa,(Vedi Campo libero 1 su Tipo documento di q/); "
                             "l'elaborazione verrà interrotta."));
    nuovaEsecuzione();
    // With 0 here the fixed reason is used: 024 is accepted although the document type still
    // carries the 099 that stopped the run above.
    stato.N_Campo_Causale = 0;
    stato.Causale_Scarico_Fissa = QStringLiteral("024");
    EXPECT_EQ(testata(41), kTieni);
    // A return document is never tested for its unloading reason.
    stato.Causale_Scarico_Fissa = QStringLiteral("000");
    EXPECT_EQ(testata(42), kTieni);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());

    // A head without ARC code with the Interchange requested.
    nuovaEsecuzione();
    // Set again because nuovaEsecuzione() restored stato; without it the 099 on the document type
    // would come back into play ahead of the ARC check.
    stato.N_Campo_Causale = 0;
    stato.Causale_Scarico_Fissa = QStringLiteral("024");
    aggiornaTestata(QStringLiteral("des_campo_libero1 = NULL, sig_serie_doc = 'B', Dat_Doc = "
                                   "'2010-03-12'"));
    EXPECT_EQ(testata(41), kScarta);
    // The series message alone does not drop a head, as the XYZ case with Interchange shows, so
    // kScarta comes from the second message.
    ASSERT_EQ(a.dialoghi.voci().size(), 2); // the series "B" first
    EXPECT_EQ(
        a.dialoghi.voci()[1].testo,
        QStringLiteral("Il documento <125/B del 12/03/2010> con tipo documento <DAA> non ha Il "
                       "Codice ARC e verrà scartato."));
}

TEST_F(SelezioneRegistroAcciseTest, RigaDelRegistro) {
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
             "des_campo_libero4) VALUES ('OLIO1', 'Olio', 'BT', 'OLI', '1')");
    // The last three cases differ in the flag string: 1 or 2 in the sixth position drops the row,
    // while 1 in the seventh does not matter for this kind of print.
    const struct {
        const char* set; // change of row 41/1
        qint16 esito;
    } casi[] = {
        {"ind_tiporiga = 'A'", kTieni},
        {"ind_tiporiga = 'C'", kScarta},
        {"Cod_Art = 'OLIO1'", kScarta},
        {"cod_dep_mov = '002'", kScarta},
        {"cod_tipoomag = 'OM'", kScarta},
        {"Cod_Caumag = 'XXX'", kScarta},
        {"des_campo_libero6 = '000001000000000'", kScarta},
        {"des_campo_libero6 = '000002000000000'", kScarta},
        {"des_campo_libero6 = '000000100000000'", kTieni},
    };
    // These two settings give the OLIO1 and 'OM' cases their meaning: the article's group OLI
    // matches the oil group, and gifts are left out of the excise.
    stato.Grp_Mer_Olio = QStringLiteral("OLI");
    stato.No_Accisa_Omaggi = 1;
    for (const auto& c : casi) {
        // A new row per case, so that the flags, depot or reason code of the previous one do not
        // decide the result.
        a.esegui("DELETE FROM MG_MOVMAGR WHERE prg_movimento = 41");
        RegistroAcciseDiProva::riga(41, 1, QStringLiteral("VINO075"), QStringLiteral("DAA"),
                                    QStringLiteral("2024-03-12"),
                                    QStringLiteral("000000000000000"));
        aggiornaRiga(QString::fromLatin1(c.set));
        EXPECT_EQ(riga(41), c.esito) << c.set;
    }
    // Printed again on request.
    aggiornaRiga(QStringLiteral("des_campo_libero6 = '000001000000000'"));
    // The row has 1 in the sixth flag, which dropped it in the table above; RiStampa lets it
    // through.
    stato.RiStampa = 1;
    EXPECT_EQ(riga(41), kTieni);
}

TEST_F(SelezioneRegistroAcciseTest, StampaDiControlloERettifica) {
    scelta.tipoStampa = TipoStampaAccise::Verifica;
    // The control print turns the flag rule round: a row needs 1 in the sixth position and is
    // dropped if the seventh is also 1. Movement 42 with flags at zero, not yet printed, is
    // dropped.
    const struct {
        int prg;
        const char* flags;
        qint16 esito;
    } verifica[] = {{41, "000001000000000", kTieni},
                    {41, "000001100000000", kScarta},
                    {42, "000000000000000", kScarta}};
    for (const auto& c : verifica) {
        aggiornaRiga(QStringLiteral("des_campo_libero6 = '%1'").arg(QLatin1String(c.flags)), c.prg);
        EXPECT_EQ(riga(c.prg), c.esito) << c.prg << " " << c.flags;
    }

    scelta.tipoStampa = TipoStampaAccise::Prova;
    stato.Rettifica = 1;
    // A 2 in the sixth position is refused for a correction too, even though the correction works
    // on rows that were already printed.
    aggiornaRiga(QStringLiteral("des_campo_libero6 = '000002000000000'"));
    EXPECT_EQ(riga(41), kScarta);
    // The flag now qualifies, but a blank des_campo_libero3 gives no register references to
    // cancel, so the row is dropped with a message and no question is asked.
    aggiornaRiga(QStringLiteral("des_campo_libero6 = '000001000000000', des_campo_libero3 = ' '"));
    a.dialoghi.svuota();
    EXPECT_EQ(riga(41), kScarta);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(QStringLiteral("Il Articolo:<VINO075> - ")));
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.endsWith(
        QStringLiteral(" non ha i riferimenti di stampa sul registro e pertanto verrà scartato.")));

    // The references are read by position, so the run of spaces matters: the closing 45 comes back
    // in the question as "Numero riga registro:45".
    aggiornaRiga(QStringLiteral("des_campo_libero3 = '2024PR123          45'"));
    const struct {
        Dialoghi::Risposta risposta;
        qint16 esito;
    } domande[] = {{Dialoghi::Risposta::Si, kTieni},
                   {Dialoghi::Risposta::No, kScarta},
                   {Dialoghi::Risposta::Annulla, kFerma}};
    for (const auto& d : domande) {
        a.dialoghi.svuota();
        // The answer has to be in place before riga(), because the question is put while the row
        // is being filtered.
        a.dialoghi.rispondi(d.risposta);
        EXPECT_EQ(riga(41), d.esito);
        ASSERT_EQ(a.dialoghi.voci().size(), 1);
        EXPECT_EQ(a.dialoghi.voci()[0].titolo,
                  QStringLiteral("Generazione movimenti di Rettifica"));
        EXPECT_TRUE(a.dialoghi.voci()[0].testo.contains(
            QStringLiteral(" - Numero riga registro:45 - Quantità: BT 6\n\rSoddisfa le selezioni "
                           "impostate.  Vuoi generare la scrittura di cancellazione? ")));
    }
}

TEST_F(SelezioneRegistroAcciseTest, AliquotaTipoVinoEAccisaZero) {
    // Sparkling: the rate of wine type "01".
    articolo(QStringLiteral("SPU075"), QStringLiteral("22042100"), QStringLiteral("0,75"));
    // A rate of 136.5 is compared below as 136.5 x 100000 = 13650000 hundred-thousandths, which
    // avoids a floating point comparison.
    a.esegui("INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, "
             "Val_Iva) VALUES ('004', '01', '2009-01-01', 'GERMANIA', 136.5, 19)");
    aggiornaRiga(QStringLiteral("Cod_Art = 'SPU075'"));
    EXPECT_EQ(riga(41), kTieni);
    // The row step leaves the rate in the shared stato, which is why it can be read after riga()
    // has destroyed its filter.
    EXPECT_EQ(stato.Val_Accisa_Mov, AliquotaAccisa::daCentomillesimi(13650000));

    // No rate: the message, also for a row a later step drops; rate 0.
    a.esegui("DELETE FROM XX_TAB_ACCISE_2");
    nuoveAliquote();
    // Depot 002 is what drops this row, yet the message is still expected: the rate is looked up
    // before the depot is tested, and changing that order would lose the warning.
    aggiornaRiga(QStringLiteral("Cod_Art = 'VINO075', cod_dep_mov = '002'"));
    EXPECT_EQ(riga(41), kScarta);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              QStringLiteral("Attenzione! Nella tabella Accise non è presente la Scrittura per il "
                             "Codice Nazione <004>, Tipo Vino <00>. Verrà assunto il valore "
                             "Zero."));
    aggiornaRiga(QStringLiteral("cod_dep_mov = '001'"));
    EXPECT_EQ(riga(41), kTieni);
    EXPECT_TRUE(stato.Val_Accisa_Mov.zero());
    scelta.escludiAccisaZero = true;
    EXPECT_EQ(riga(41), kScarta);
    // One message for each of the three riga() calls since the rates were deleted. Unlike the
    // nomenclature warning, this one is repeated.
    EXPECT_EQ(a.dialoghi.voci().size(), 3);

    // A missing table is a read error, not a missing rate: the run stops instead of going on with
    // zero. The plain kFerma, without the added 10, shows that the row step is what stopped it.
    a.esegui("DROP TABLE XX_TAB_ACCISE_2");
    nuoveAliquote();
    EXPECT_EQ(riga(41), kFerma);
}

TEST_F(SelezioneRegistroAcciseTest, FlagsNulliERegistroUnico) {
    aggiornaRiga(QStringLiteral("des_campo_libero6 = NULL"));
    // Null flags are accepted as an unprinted row, and the filter reports through azzerata that it
    // had to treat them as zeros.
    bool azzerata = false;
    EXPECT_EQ(riga(41, &azzerata), kTieni);
    EXPECT_TRUE(azzerata);
    aggiornaRiga(QStringLiteral("cod_dep_mov = '002'"));
    EXPECT_EQ(riga(41), kScarta);
    // With every depot selected, the row of depot 002 dropped just above is kept, its flags still
    // null.
    scelta.tuttiIDepositi = true;
    scelta.codDepSel = QStringLiteral("000");
    EXPECT_EQ(riga(41), kTieni);
}

TEST_F(SelezioneRegistroAcciseTest, CategorieFormatoENomenclaturaUnaVoltaPerChiave) {
    // An article without category is its own when articles act as categories.
    articolo(QStringLiteral("SENZACAT"), QStringLiteral("22042138"), QStringLiteral("0,75"),
             QString());
    aggiornaRiga(QStringLiteral("Cod_Art = 'SENZACAT'"));
    EXPECT_EQ(riga(41), kScarta);
    // The article is accepted once Cat_Art is "1" and the articles have been added to categorie.
    // Both stay in force for the rest of the test.
    stato.Cat_Art = QStringLiteral("1");
    ASSERT_EQ(Leggi_CATEGORIE_DA_MG_ARTBASE(suite(), scelta.riferimentoCategorie, QString(),
                                            scelta.titolo, categorie),
              std::nullopt);
    EXPECT_EQ(riga(41), kTieni);

    // Without nomenclature: one warning whatever the rows; with Interchange the run stops.
    articolo(QStringLiteral("SENZANOM"), QString(), QStringLiteral("0,75"));
    aggiornaRiga(QStringLiteral("Cod_Art = 'SENZANOM'"));
    for (int volta = 0; volta < 3; ++volta)
        EXPECT_EQ(riga(41), kTieni);
    // The log has not been cleared since the test began, so comparing the whole list also proves
    // that the SENZACAT rows logged nothing.
    EXPECT_EQ(log, QStringList({"Attenzione!!,l'articolo <SENZANOM> non ha la nomenclatura.Non "
                                "sarà possibile generare il File ALCOAV."}));
    scelta.interchange = true;
    // Having warned about SENZANOM already does not spare the run: the once-per-article rule
    // limits the log line, not the stop.
    EXPECT_EQ(riga(41), kFerma);

    // A nomenclature without codes.
    articolo(QStringLiteral("SENZACOD"), QStringLiteral("22049999"), QStringLiteral("0,75"));
    aggiornaRiga(QStringLiteral("Cod_Art = 'SENZACOD'"));
    EXPECT_EQ(riga(41), kFerma);
    EXPECT_EQ(a.dialoghi.voci().back().testo,
              QStringLiteral("l'articolo <SENZACOD> non ha i codici CPA TARIC CADD corretti sulla "
                             "nomenclatura   <22049999>; l'elaborazione verrà interrotta."));
    // The stop with Interchange has not used up the log warning for SENZACOD: without the option
    // the same article is kept and logged once.
    scelta.interchange = false;
    log.clear();
    EXPECT_EQ(riga(41), kTieni);
    EXPECT_EQ(log.size(), 1);

    // An article whose key was used by another warning is not warned again.
    a.esegui("UPDATE MG_ARTBASE SET des_campo_libero4 = 'x' WHERE Cod_Art = 'SENZANOM'");
    // Without this the article could still be served from the cache with its old category. The new
    // one, 'x', is not in the list, so the row is dropped.
    cache.svuota();
    aggiornaRiga(QStringLiteral("Cod_Art = 'SENZANOM'"));
    log.clear();
    EXPECT_EQ(riga(41), kScarta);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(SelezioneRegistroAcciseTest, SenzaCategorieOgniRigaScartataSenzaMessaggi) {
    a.esegui("DELETE FROM XX_TAB_CATVINO");
    // The list has to be loaded again after the delete, because the filter is handed categorie and
    // not the table. An empty table is no error: the result is still std::nullopt.
    ASSERT_EQ(
        Leggi_Lista_XX_TAB_CATVINO(suite(), scelta.riferimentoCategorie, scelta.titolo, categorie),
        std::nullopt);
    EXPECT_EQ(categorie.PCatVin(), 0);
    EXPECT_EQ(riga(41), kScarta);
    EXPECT_EQ(riga(42), kScarta);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(SelezioneRegistroAcciseTest, ListaCategorieAllaDataDiRiferimento) {
    // The two expiry rules differ by a day. At the reference date 2024-03-12 a category that
    // expires on that same day is already out, while an article made obsolete on that day is still
    // in and one from the day before is out.
    a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat, Obs_Cat) VALUES ('VECCHIA', 'x', "
             "'2024-03-12'), ('NUOVA', 'x', '2024-03-13')");
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, dat_obsoleto, cod_grumerc) VALUES "
             "('ART_OGGI', 'x', '2024-03-12', 'VIN'), ('ART_IERI', 'x', '2024-03-11', 'VIN'), "
             "('ART_ALTRO', 'x', NULL, 'BIR')");
    ListaCategorieAccise lista;
    ASSERT_EQ(Leggi_Lista_XX_TAB_CATVINO(suite(), QDate(2024, 3, 12), scelta.titolo, lista),
              std::nullopt);
    // Cerca_CatVino gives 0 for a code that is not in the list and a positive value for one that
    // is.
    EXPECT_EQ(lista.Cerca_CatVino(QStringLiteral("VECCHIA")), 0);
    EXPECT_GT(lista.Cerca_CatVino(QStringLiteral("NUOVA")), 0);
    // The group restricts the articles: ART_ALTRO has no obsolete date but belongs to BIR, so it
    // stays out.
    ASSERT_EQ(Leggi_CATEGORIE_DA_MG_ARTBASE(suite(), QDate(2024, 3, 12), QStringLiteral("VIN"),
                                            scelta.titolo, lista),
              std::nullopt);
    EXPECT_GT(lista.Cerca_CatVino(QStringLiteral("ART_OGGI")), 0);
    EXPECT_EQ(lista.Cerca_CatVino(QStringLiteral("ART_IERI")), 0);
    EXPECT_EQ(lista.Cerca_CatVino(QStringLiteral("ART_ALTRO")), 0);
    EXPECT_EQ(lista.Cerca_CatVino(QStringLiteral("VINO075")), 0);

    ListaCategorieAccise piena;
    // Fills the list to its limit; each of the NCatVin insertions must succeed, so that the next
    // one is the first to find no room.
    for (int i = 0; i < ListaCategorieAccise::NCatVin; ++i)
        ASSERT_TRUE(piena.aggiungi(QStringLiteral("C%1").arg(i)));
    // A full list is reported with a message and not as an error: the load still returns
    // std::nullopt, and the count stays at NCatVin.
    EXPECT_EQ(
        Leggi_CATEGORIE_DA_MG_ARTBASE(suite(), QDate(2024, 3, 12), QString(), scelta.titolo, piena),
        std::nullopt);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(a.dialoghi.voci()[0].testo,
              QStringLiteral("Raggiunto il numero massimo delle Categorie Vino Gestibili"));
    EXPECT_EQ(piena.PCatVin(), ListaCategorieAccise::NCatVin);
}

} // namespace
