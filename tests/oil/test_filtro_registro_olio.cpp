#include "ConsumatoreRegistrazioneOlio.h"
#include "RegistroOlioDiProva.h"

#include "oil/register/ClassificazioneOlio.h"
#include "oil/register/FiltroRegistroOlio.h"
#include "oil/register/ScansioniRegistroOlio.h"
#include "support/SqlServerDiProva.h"

#include <functional>

namespace {

class FiltroRegistroOlioTest : public RegistroOlioDiProva {
protected:
    qint16 filtra(Olio::StatoRegistroOlio& stato, qint32 prg, qint16 riga = 1) {
        auto mov = movimento(prg, riga);
        auto s = servizi();
        return Olio::Filtra_Riga(filtro, stato, s, mov, valori);
    }

    QStringList avvisi() const {
        QStringList testi;
        for (const auto& voce : dialoghi.voci()) {
            EXPECT_EQ(voce.icona, Dialoghi::Icona::Avviso);
            testi << voce.testo;
        }
        return testi;
    }

    void origine(const QString& codice, const QString& tp, const QString& ex,
                 const QVariant& bio = QVariant()) {
        esegui(azienda,
               "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Fl_Bio) "
               "VALUES (?, ?, ?, ?, ?)",
               {codice, tp, ex, codice, bio});
    }

    static QString testo(Db& db, const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.scalare(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore ? r.valore->toString() : QString();
    }

    Olio::FiltroRegistroOlio filtro;
    Olio::ValoriScansioneOlio valori;
};

TEST_F(FiltroRegistroOlioTest, SelectionRulesKeepOrSkipTheRow) {
    esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                    "('001', 0, 'Deposito Nord')");
    esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag, "
                   "ind_funz_caumag, ind_tipo_caum) VALUES ('CF3', '+', 'Rettifica', "
                   "'3', 0)");
    origine("DOP01", "12", "2");
    origine("SEM01", "1", "10");
    origine("BIO01", "1", "2", "1");
    articolo("OLIOXX", "Olio altro", "KG", "OLI", "ZZZ", "ITA01");
    articolo("OLIODP", "Olio DOP", "KG", "OLI", "SFU", "DOP01");
    articolo("OLIOSM", "Olio di semi", "KG", "OLI", "SFU", "SEM01");
    articolo("OLIOBI", "Olio bio", "KG", "OLI", "SFU", "BIO01");
    articolo("VINO", "Vino", "KG", "VIN", "SFU", "ITA01");
    testata(110, "ACO", "2025-03-04", "08:00", "F", "000100", "40", "", "CAR", "001");
    rigaArticolo(110, 1, "OLIOSF", 10, "KG", "CAR", "001");
    testata(111, "ACO", "2025-03-04", "08:10", "F", "000100", "41", "", "CAR");
    rigaArticolo(111, 1, "OLIOSF", 10, "KG", "CF3");
    rigaArticolo(111, 2, "OLIOXX", 10, "KG", "CAR");
    rigaArticolo(111, 3, "OLIODP", 10, "KG", "CAR");
    rigaArticolo(111, 4, "OLIOSM", 10, "KG", "CAR");
    rigaArticolo(111, 5, "OLIOBI", 10, "KG", "CAR");
    rigaArticolo(111, 6, "VINO", 10, "KG", "CAR");

    struct Caso {
        const char* nome;
        qint32 prg;
        qint16 riga;
        std::function<void(Olio::StatoRegistroOlio&)> scelte;
        qint16 atteso;
    };
    const auto nulla = [](Olio::StatoRegistroOlio&) {
    };
    const Caso casi[] = {
        {"another depot", 110, 1, nulla, 1},
        {"another depot, all depots", 110, 1,
         [](Olio::StatoRegistroOlio& s) { s.TuttiIDepositi = true; }, 0},
        {"cause function 3", 111, 1, nulla, 1},
        {"subgroup none of the four", 111, 2, nulla, 1},
        {"article outside the oil group", 111, 6, nulla, 1},
        {"DOP/IGP with all origins", 111, 3, nulla, 1},
        {"DOP/IGP with all origins and the box", 111, 3,
         [](Olio::StatoRegistroOlio& s) { s.Stampa_Dop_Igt = true; }, 0},
        {"DOP/IGP chosen", 111, 3, [](Olio::StatoRegistroOlio& s) { s.Origine_Sel = 12; }, 0},
        {"another origin chosen", 101, 1, [](Olio::StatoRegistroOlio& s) { s.Origine_Sel = 12; },
         1},
        {"seed oil with all categories", 111, 4, nulla, 1},
        {"seed oil chosen", 111, 4, [](Olio::StatoRegistroOlio& s) { s.Categ_Sel = 10; }, 0},
        {"organic only, organic row", 111, 5, [](Olio::StatoRegistroOlio& s) { s.Solo_Bio = true; },
         0},
        {"organic only, other row", 101, 1, [](Olio::StatoRegistroOlio& s) { s.Solo_Bio = true; },
         1},
        {"in conversion only", 111, 5, [](Olio::StatoRegistroOlio& s) { s.Solo_Conv = true; }, 1},
        {"plain row", 101, 1, nulla, 0},
    };
    for (const Caso& caso : casi) {
        Olio::StatoRegistroOlio stato = statoFinestra();
        caso.scelte(stato);
        EXPECT_EQ(filtra(stato, caso.prg, caso.riga), caso.atteso) << caso.nome;
    }
    EXPECT_TRUE(log.righe.isEmpty()) << log.righe.join(u'\n').toStdString();
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(FiltroRegistroOlioTest, AcceptedRowGivesKindDocumentTypeOperationAndLastDate) {
    Olio::StatoRegistroOlio stato = statoFinestra();
    ASSERT_EQ(filtra(stato, 102), 0);
    EXPECT_EQ(valori.St, 1);
    EXPECT_EQ(valori.Tp_Doc, "VEO");
    EXPECT_EQ(valori.Lib_Doc.left(6), "S1 - E");
    EXPECT_EQ(stato.Ind_Cat, 1);
    EXPECT_EQ(stato.UltimaData, "20250305");
    ASSERT_EQ(filtra(stato, 101), 0);
    EXPECT_EQ(stato.UltimaData, "20250305");
}

TEST_F(FiltroRegistroOlioTest, ArticleWithoutOriginIsReportedOnceAndSkipped) {
    articolo("OLIONO", "Olio senza origine", "KG", "OLI", "SFU", QVariant());
    articolo("OLIONF", "Olio senza formato", "KG", "OLI", "SFU", "ITA01", QVariant());
    testata(120, "ACO", "2025-03-04", "08:00", "F", "000100", "50", "", "CAR");
    rigaArticolo(120, 1, "OLIONO", 10, "KG", "CAR");
    rigaArticolo(120, 2, "OLIONO", 20, "KG", "CAR");
    rigaArticolo(120, 3, "OLIONF", 20, "KG", "CAR");
    rigaArticolo(120, 4, "OLIONF", 20, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    for (qint16 riga = 1; riga <= 4; ++riga)
        EXPECT_EQ(filtra(stato, 120, riga), 1) << riga;
    EXPECT_EQ(log.righe,
              QStringList({"Attenzione!!,l'articolo <OLIONO> non ha L'Origine o il formato. I "
                           "movimenti ad esso associato non sono stati trattati.",
                           "Attenzione!!,l'articolo <OLIONF> non ha l'origine o il formato. I "
                           "movimenti ad esso associato non sono stati trattati."}));
    EXPECT_EQ(stato.Art_Segnalati, "OLIONO|OLIONF|");
    EXPECT_EQ(stato.Ok_Errori, 0);
}

TEST_F(FiltroRegistroOlioTest, UnprocessedOliveLoadIsLoggedAndSkipped) {
    articolo("OLIVE1", "Olive", "KG", "OLI", "OLV", "ITA01");
    testata(130, "T0A", "2025-03-04", "11:00", "F", "000100", "20", "", "CAR");
    rigaArticolo(130, 1, "OLIVE1", 500, "KG", "CAR");
    testata(131, "T0B", "2025-03-04", "11:30", "F", "000100", "21", "", "CAR", "000",
            QStringLiteral("0000000"));
    rigaArticolo(131, 1, "OLIVE1", 500, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    EXPECT_EQ(filtra(stato, 130), 1);
    EXPECT_EQ(filtra(stato, 131), 1);
    EXPECT_EQ(log.righe,
              QStringList({"Attenzione!!,l' Articolo <OLIVE1>. Doc.n. 20 del 04/03/2025 Tipo "
                           "Doc "
                           "T0A con Tipo documento <T0A> risulta non lavorato e pertanto verrà "
                           "scartato. Controllare.",
                           "Attenziote!!,l' Articolo <OLIVE1>. Doc.n. 21 del 04/03/2025 Tipo "
                           "Doc "
                           "T0B con Tipo documento <T0B> risulta non lavoratO e pertanto verrà "
                           "scartato. Controllare."}));
    EXPECT_EQ(stato.Ok_Errori, 1);
}

TEST_F(FiltroRegistroOlioTest, NullFlagsBecomeFifteenZerosAndANewYearGetsItsZeroTotalsRow) {
    esegui(comune, "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                   "cod_attivita_cont, dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) "
                   "VALUES ('000001', 2026, '01', '2026-01-01', '2026-12-31', 'A')");
    testata(140, "ACO", "2026-01-10", "08:00", "F", "000100", "1", "", "CAR");
    rigaArticolo(140, 1, "OLIOSF", 10, "KG", "CAR", "000", QVariant());
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Esercizio_Sel = 2026;
    stato.DataIni = QStringLiteral("20260101");
    stato.DataFin = QStringLiteral("20260131");
    ASSERT_EQ(filtra(stato, 140), 0);
    EXPECT_EQ(testo(azienda, "SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = 140"),
              QString(15, u'0'));
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM XX_PRO_CATOLIO WHERE cod_cat = 'ITA01' AND "
                             "cod_dep = '000' AND num_esercizio = 2026 AND "
                             "qta_carichi_sfuso = 0 AND qta_scarichi_olive = 0"),
              1);
    EXPECT_TRUE(stato.cambiamenti.vuoto());
}

TEST_F(FiltroRegistroOlioTest, TelematicChecksOfTheOperation) {
    articolo("OLIVE1", "Olive", "KG", "OLI", "OLV", "ITA01");
    tipoDocumento("ACX", "Acquisto senza operazione", "CAR", QString());
    tipoDocumento("VEX", "Vendita con segno errato", "CAR", "S1");
    testata(150, "ACX", "2025-03-04", "08:00", "F", "000100", "30", "", "CAR");
    rigaArticolo(150, 1, "OLIOSF", 10, "KG", "CAR");
    testata(151, "VEX", "2025-03-04", "09:00", "C", "000200", "31", "", "CAR");
    rigaArticolo(151, 1, "OLIOSF", 10, "KG", "CAR");
    testata(152, "ACO", "2025-03-04", "10:00", "F", "000100", "32", "", "CAR");
    rigaArticolo(152, 1, "OLIVE1", 10, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Genera_File_UpLoad = true;

    EXPECT_EQ(filtra(stato, 150), 1);
    EXPECT_EQ(stato.Prg_Mov_Scartato, 150);
    EXPECT_EQ(filtra(stato, 151), 0);
    EXPECT_EQ(filtra(stato, 152), 0);
    EXPECT_EQ(filtra(stato, 101), 0);
    EXPECT_EQ(avvisi(),
              QStringList({"IL Tipo Documento <ACX> indicato sul doc.n.30 del "
                           "04/03/2025 Tipo Doc ACX non ha "
                           "associato il <codice operazione> per la generazione del "
                           "file Upload. Il documento "
                           "verrà scartato.",
                           " Articolo <OLIOSF>. Doc.n. 31 del 04/03/2025 Tipo Doc VEX" + kACapo +
                               "Attenzione !!!.Il segno di movimentazione(+) "
                               "dell'art.<OLIOSF> sul doc. in "
                               "esame è diverso dal segno previsto sul Codice "
                               "Operazione (S1 -). Controllare.",
                           " Articolo <OLIVE1>. Doc.n. 32 del 04/03/2025 Tipo Doc ACO" + kACapo +
                               "Attenzione !!!.Il tipo Operazione in esame <C0 > per "
                               "l'art.<OLIVE1> è "
                               "incongruente con il tipo di articolo. Controllare."}));

    // A trial run skips the discarded movement's later rows without asking again.
    EXPECT_EQ(filtra(stato, 150), 1);
    EXPECT_EQ(avvisi().size(), 3);
}

// The read of the bill-of-materials unloads fails for a packaging load that then gets the
// warning of its missing note: the failure is shown first, once, then the warning; the next
// load of the run does not read again.
TEST_F(FiltroRegistroOlioTest, AFailedReadOfTheRowIsShownBeforeItsWarnings) {
    articolo("OLIOCF", "Olio in bottiglia", "LT", "OLI", "CON", "ITA01");
    tipoDocumento("CNF", "Confezionamento", "CAR", "L", "061");
    esegui(azienda, "UPDATE MG_TIPODOC SET des_campo_libero1 = 'G9 ' || substr(des_campo_libero1, "
                    "4) WHERE cod_tipodoc = 'CNF'");
    testata(130, "CNF", "2025-03-10", "10:00", "F", QVariant(), "30", "", "CAR");
    rigaArticolo(130, 1, "OLIOCF", 1000, "LT", "CAR");
    testata(132, "CNF", "2025-03-11", "10:00", "F", QVariant(), "32", "", "CAR");
    rigaArticolo(132, 1, "OLIOCF", 10, "LT", "CAR");
    auto primo = movimento(130, 1);
    auto secondo = movimento(132, 1);
    esegui(azienda, "ALTER TABLE MG_MOVMAGT RENAME TO MG_MOVMAGT_ALTROVE");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Genera_File_UpLoad = true;
    auto s = servizi();
    EXPECT_EQ(Olio::Filtra_Riga(filtro, stato, s, primo, valori), 1);
    EXPECT_EQ(Olio::Filtra_Riga(filtro, stato, s, secondo, valori), 1);
    const auto voci = dialoghi.voci();
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci[0].icona, Dialoghi::Icona::Critico);
    EXPECT_TRUE(voci[0].testo.contains(QStringLiteral("Esamina_MG_MOVMAGR_X_Scarico_Sfuso")))
        << voci[0].testo.toStdString();
    const QStringList documenti{"30", "32"};
    for (qsizetype i = 0; i < documenti.size(); ++i) {
        const QString& documento = documenti[i];
        const auto& voce = voci[i + 1];
        EXPECT_EQ(voce.icona, Dialoghi::Icona::Avviso);
        EXPECT_TRUE(voce.testo.startsWith(QStringLiteral("Il doc.n.") + documento +
                                          QStringLiteral(" del ")))
            << voce.testo.toStdString();
        EXPECT_TRUE(voce.testo.endsWith(QStringLiteral("non ha la Annotazione <obbligatoria> per "
                                                       "la generazione del file Upload e "
                                                       "pertanto verrà scartato.")))
            << voce.testo.toStdString();
    }
}

TEST_F(FiltroRegistroOlioTest, ExcludedTypeWithoutOperationIsSkippedWithoutBox) {
    tipoDocumento("SAI", "Saldi iniziali", "CAR", QString());
    testata(160, "SAI", "2025-03-01", "07:00", "F", "000100", "1", "", "CAR");
    rigaArticolo(160, 1, "OLIOSF", 10, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Genera_File_UpLoad = true;
    stato.Tp_Doc_No_UpLoad = {"SAI", "", "", "", "", ""};
    EXPECT_EQ(filtra(stato, 160), 1);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
    stato.Genera_File_UpLoad = false;
    stato.Prg_Mov_Scartato = 0;
    EXPECT_EQ(filtra(stato, 160), 0);
}

TEST_F(FiltroRegistroOlioTest, PrintedRowsAreSkippedUnlessReprintControlOrSummary) {
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000010000000' "
                    "WHERE prg_movimento = 101");
    struct Caso {
        const char* nome;
        std::function<void(Olio::StatoRegistroOlio&)> scelte;
        qint16 atteso;
        qint32 numero; // Num_Op_UpLoad after the row, 0 when not numbered
    };
    const Caso casi[] = {
        {"trial", [](Olio::StatoRegistroOlio&) {}, 1, 0},
        {"final", [](Olio::StatoRegistroOlio& s) { s.Tstampa = Olio::kElaborazioneDefinitiva; }, 1,
         0},
        {"reprint", [](Olio::StatoRegistroOlio& s) { s.RiStampa = 1; }, 0, 1},
        {"control", [](Olio::StatoRegistroOlio& s) { s.Tstampa = Olio::kElaborazioneVerifica; }, 0,
         1},
        {"summary only", [](Olio::StatoRegistroOlio& s) { s.Solo_Riepilogo = true; }, 0, 0},
    };
    for (const Caso& caso : casi) {
        Olio::StatoRegistroOlio stato = statoFinestra();
        caso.scelte(stato);
        EXPECT_EQ(filtra(stato, 101), caso.atteso) << caso.nome;
        EXPECT_EQ(stato.Num_Op_UpLoad, caso.numero) << caso.nome;
    }
}

TEST_F(FiltroRegistroOlioTest, ControlPrintReportsUnprintedRowsAndForcesPartiesSent) {
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000010000000' "
                    "WHERE prg_movimento = 101");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Tstampa = Olio::kElaborazioneVerifica;
    stato.Ok_Verifica_Sian = 1;
    EXPECT_EQ(filtra(stato, 101), 0);
    EXPECT_EQ(filtra(stato, 102), 0);
    EXPECT_EQ(log.righe,
              QStringList({"Attenzione!!,l'Anagrafica con codice <000100>, collegata all' "
                           "Articolo <OLIOSF>. Doc.n. 15 del 03/03/2025 Tipo Doc ACO è stata "
                           "forzata nello stato <già trasmessa al SIAN>.",
                           "Attenzione!!,l' Articolo <OLIOSF>. Doc.n. 27/A del 05/03/2025 Tipo "
                           "Doc VEO risulta non stampato in definitiva sul "
                           "registro.Controllare."}));
    EXPECT_EQ(stato.cambiamenti.statoInviato("000100"), std::optional<qint16>(2));
    EXPECT_EQ(stato.Ok_Errori, 1);
    // Nothing written before the run records its change set.
    EXPECT_EQ(conta(comune, "SELECT val_campo_libero9 FROM CA_ANAGRAFICHE WHERE cod_anagra = "
                            "'000100'"),
              0);
}

TEST_F(FiltroRegistroOlioTest, ArticlesAreClassifiedByGroupAndSubgroup) {
    articolo("OLIOCF", "Olio confezionato", "LT", "OLI", "CON", "ITA01");
    articolo("OLIVE1", "Olive", "KG", "OLI", "OLV", "ITA01");
    articolo("SANSA1", "Sansa", "KG", "OLI", "SAN", "ITA01");
    articolo("OLIONS", "Olio senza sottogruppo", "KG", "OLI", QVariant(), "ITA01");
    articolo("VINO", "Vino", "KG", "VIN", "SFU", "ITA01");
    struct Caso {
        QString articolo;
        std::array<QString, 5> gruppi;
        int No;
        int St;
        QString lettera;
    };
    const std::array<QString, 5> gruppi{"OLI", "SFU", "CON", "OLV", "SAN"};
    const Caso casi[] = {
        {"OLIOSF", gruppi, 0, 1, "S"}, {"OLIOCF", gruppi, 0, 2, "C"},
        {"OLIVE1", gruppi, 0, 3, "O"}, {"SANSA1", gruppi, 0, 4, "A"},
        {"VINO", gruppi, 1, 0, ""},    {"MANCANTE", gruppi, 1, 0, ""},
        {"OLIONS", gruppi, 1, 0, ""},  {"OLIONS", {"OLI", "SFU", "CON", "", "SAN"}, 0, 3, "O"},
    };
    for (const Caso& caso : casi) {
        const auto c = Olio::Controlla_Appartenenza_Gruppo_Olio(cache, caso.gruppi, caso.articolo);
        EXPECT_EQ(c.No, caso.No) << caso.articolo.toStdString();
        EXPECT_EQ(c.St_Olio, caso.St) << caso.articolo.toStdString();
        EXPECT_EQ(c.Tipo_Su_L, caso.lettera) << caso.articolo.toStdString();
    }
}

} // namespace

namespace {

TEST_F(FiltroRegistroOlioTest, OperationNeedingANoteIsDiscardedWithoutOne) {
    tipoDocumento("ZPI", "Variazione", "SCA", "Z+");
    testata(170, "ZPI", "2025-03-04", "08:00", "F", "000100", "80", "", "SCA");
    rigaArticolo(170, 1, "OLIOSF", 10, "KG", "SCA");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Genera_File_UpLoad = true;
    EXPECT_EQ(filtra(stato, 170), 1);
    EXPECT_EQ(avvisi(), QStringList({"Il doc.n.80 del 04/03/2025 Tipo Doc ZPI non ha la "
                                     "Annotazione <obbligatoria> per la generazione del file "
                                     "Upload e pertanto verrà scartato."}));
    // With the window's note the row is taken, and its sign is not checked.
    dialoghi.svuota();
    stato.Prg_Mov_Scartato = 0;
    stato.Nota = QStringLiteral("Variazione di inventario");
    EXPECT_EQ(filtra(stato, 170), 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

} // namespace

namespace {

TEST_F(FiltroRegistroOlioTest, SummaryOnlyRunCountsPrintedRowsReversedApart) {
    esegui(azienda, "UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000010000000' "
                    "WHERE prg_movimento IN (101, 102)");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Solo_Riepilogo = true;
    EXPECT_EQ(filtra(stato, 101), 0);
    EXPECT_EQ(filtra(stato, 102), 0);
    EXPECT_EQ(filtra(stato, 103), 0);
    using T = Olio::TabellaTotaliOlio;
    const int c = stato.totali.colonnaDi("000");
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_T_Sfuso, c, 1), -200 + 50);
    EXPECT_DOUBLE_EQ(stato.totali.valore(T::Tot_Car_Sfuso, c, 1), 0);
    EXPECT_EQ(stato.Num_Op_UpLoad, 0) << "a summary-only run numbers nothing";
}

} // namespace

namespace {

TEST_F(FiltroRegistroOlioTest, AnOriginObsoleteAtTheReferenceDateDropsItsRowsSilently) {
    esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Obs_Ori) "
                    "VALUES ('OBS01', '1', '2', 'Origine scaduta', '2025-02-28')");
    articolo("OLIOOB", "Olio di origine scaduta", "KG", "OLI", "SFU", "OBS01");
    testata(170, "ACO", "2025-03-04", "08:00", "F", "000100", "70", "", "CAR");
    rigaArticolo(170, 1, "OLIOOB", 10, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    EXPECT_EQ(filtra(stato, 170), 1);
    EXPECT_EQ(stato.Ind_Cat, 0);
    EXPECT_TRUE(log.righe.isEmpty());
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(FiltroRegistroOlioTest, AHeadCauseOfTypeTwoGivesC5OnlyInTheScanByDateAndTime) {
    esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag, "
                   "ind_funz_caumag, ind_tipo_caum) VALUES ('CT2', '+', 'Conto terzi', '1', 2)");
    testata(171, "ACO", "2025-03-04", "08:00", "F", "000100", "71", "", "CT2");
    rigaArticolo(171, 1, "OLIOSF", 10, "KG", "CAR");
    for (const qint16 ordinamento : {0, 1}) {
        Olio::StatoRegistroOlio stato = statoFinestra();
        stato.Tipo_Ordinamento = ordinamento;
        ASSERT_EQ(filtra(stato, 171), 0) << ordinamento;
        EXPECT_EQ(valori.Tp_Doc, ordinamento == 0 ? "C5" : "ACO") << ordinamento;
    }
}

TEST_F(FiltroRegistroOlioTest, TheSummariesAlsoWriteTheZeroTotalsRowOfANewYear) {
    testata(172, "ACO", "2026-01-10", "08:00", "F", "000100", "72", "", "CAR");
    rigaArticolo(172, 1, "OLIOSF", 10, "KG", "CAR");
    Olio::StatoRegistroOlio stato = statoFinestra();
    stato.Sc_St = Olio::kStampaRiepilogoMovimenti;
    stato.DataIni = QStringLiteral("20260101");
    stato.DataFin = QStringLiteral("20260131");
    ASSERT_EQ(filtra(stato, 172), 0);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM XX_PRO_CATOLIO WHERE cod_cat = 'ITA01' AND "
                             "cod_dep = '000' AND num_esercizio = 2026"),
              1);
}

} // namespace
