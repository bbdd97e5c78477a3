/*
 * Checks the filter that accepts or drops a movement head for the wine register, and the text that
 * identifies its document in messages. The fixture fills the databases with causes, document types
 * and MIPAAF operation codes, and replaces the search for linked movements with a recorder that
 * answers from collegati. Tests set stato, opzioni and collegati first, then call the filter and
 * compare its outcome, operation code, message, warnings and linked lines. A message goes with a
 * dropped head, while a warning goes with one that is still accepted.
 */
#include "hostdb/CacheLetture.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteTools.h"
#include "wine/register/FiltroTestataRegistro.h"

#include <gtest/gtest.h>

namespace {

// A recorded call of the linked-movement search.
struct Ricerca {
    qint16 tipoRiga;
    QString tipoDoc, data, numero, serie;
    // Compares all fields, so matching two vectors of searches checks the arguments and also the
    // order of the calls.
    bool operator==(const Ricerca&) const = default;
};

class FiltroTestataRegistroTest : public ::testing::Test {
protected:
    // Must stay ahead of host, and host ahead of cache: members are built in declaration order and
    // each one is initialised from the one before.
    AmbienteTools a;
    ContestoHost host{a.azienda, a.archivi(), AmbienteTools::kAzienda, a.nomeComune, QString(),
                      QString(), a.dialoghi};
    CacheLetture cache{host};
    StatoRegistroCantina stato;
    OpzioniFiltroTestata opzioni;
    std::vector<Ricerca> ricerche;
    // Lines and movement number each search gives, by document type.
    QHash<QString, std::pair<QStringList, qint32>> collegati;

    void SetUp() override {
        ContestoSuite suite{a.azienda, a.dialoghi};
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the wine tables.
        ASSERT_NE(Crea_Tabelle_Vino(suite).esito, 1);
        // CAR loads and SCA unloads. NUL has no stock sign and FUN has function 3, both grounds
        // for dropping a head. RSC and RCA have ind_tipo_caum 2, the reversing causes of the
        // operation checks.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_funz_caumag, "
                 "ind_tipo_caum) VALUES ('CAR', '+', '', 0), ('SCA', '-', NULL, 0), "
                 "('NUL', NULL, '', 0), ('FUN', '+', '3', 0), ('RSC', '-', '', 2), "
                 "('RCA', '+', '', 2)");
        // The operation code sits in des_campo_libero2. ACQ has none, and ETI carries ETIC, which
        // is left out of the MIPAAF table below, so both count as lacking a valid operation.
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero2) VALUES "
                 "('ACQ', 'Acquisto', NULL), ('GIA', 'Giacenza', 'GIIN'), "
                 "('CAS', 'Carico sfuso', 'CASD'), ('ETI', 'Etichettatura', 'ETIC'), "
                 "('TAG', 'Taglio', 'TAGL'), ('TGS', 'Scarico taglio', 'ZZZZ'), "
                 "('SFE', 'Sfecciatura', 'SFEC'), ('SFS', 'Scarico sfecc.', 'ZZZZ'), "
                 "('SFF', 'Feccia', 'YYYY'), ('PER', 'Perdita', 'PERD'), ('SUP', 'Sup', 'SUPE')");
        // Segno_Opz is the sign a cause is checked against; "+-" marks operations made of a load
        // and an unload. USSD belongs to no document type here and is reached only by reversing
        // CASD.
        a.esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Segno_Opz) VALUES "
                 "('001', 'GIIN', 'Giacenza', '+'), ('001', 'CASD', 'Carico', '+'), "
                 "('001', 'USSD', 'Uscita', '-'), ('001', 'TAGL', 'Taglio', '+-'), "
                 "('001', 'SFEC', 'Sfecciatura', '+-'), ('001', 'ZZZZ', 'Scarico', '-'), "
                 "('001', 'YYYY', 'Feccia', '+'), ('001', 'PERD', 'Perdita', '-'), "
                 "('001', 'SUPE', 'Sup', ' +-')");
        const QString nessuno = TipiDocProduzione::kNessuno;
        // The three lists are read by position: slot 0 pairs TAG with TGS and needs no lees, slot
        // 1 pairs SFE with SFS and SFF. Codes are padded to ten characters. In the lees list
        // kNessuno means that none is expected, while a blank means the parameter is missing.
        stato.tipiProduzione.TipiDoc_Op_Multiple = {"TAG       ", "SFE       ", "ETI       "};
        stato.tipiProduzione.TipiDoc_Scarico_Op_Multiple = {"TGS       ", "SFS       ",
                                                            "          "};
        stato.tipiProduzione.TipiDoc_Carico_Feccia = {nessuno, "SFF       ", nessuno};
        // Starts at 3 because the first three slots are assigned above; the others are made blank
        // or set to none.
        for (int i = 3; i < TipiDocProduzione::kSlot; ++i) {
            stato.tipiProduzione.TipiDoc_Op_Multiple[i] = QString(10, u' ');
            stato.tipiProduzione.TipiDoc_Scarico_Op_Multiple[i] = QString(10, u' ');
            stato.tipiProduzione.TipiDoc_Carico_Feccia[i] = nessuno;
        }
    }

    static TestataRegistro testa(const QString& tipoDoc, const QString& causale,
                                 const QString& deposito = QStringLiteral("001"),
                                 const QDate& data = QDate(2024, 4, 3)) {
        TestataRegistro t;
        // This number appears as <Id 501> at the end of the expected messages.
        t.prg_movimento = 501;
        t.Des_Num_Doc = QStringLiteral("15");
        t.Dat_Doc = data;
        t.dat_movimento = data;
        t.cod_dep_mov = deposito;
        t.cod_tipodoc = tipoDoc;
        t.Cod_Caumag = causale;
        return t;
    }

    RicercaMovimentiCollegati ricerca() {
        // Captures the fixture by pointer, so a filter holding this function must not outlive the
        // test.
        return [this](qint16 tipoRiga, const QString& tipoDoc, const QDate& data,
                      const QString& numero, const QString& serie,
                      std::vector<LineaTelematica>& righe) {
            // Recorded before the lookup, so a search that finds nothing is still counted.
            ricerche.push_back({tipoRiga, tipoDoc, data.toString("yyyyMMdd"), numero, serie});
            EsitoRicercaCollegati r;
            const auto trovato = collegati.constFind(tipoDoc);
            // A type absent from collegati returns the default result and leaves righe untouched,
            // which the filter takes as no linked movement.
            if (trovato == collegati.cend())
                return r;
            for (const QString& articolo : trovato->first) {
                LineaTelematica linea;
                linea.Cod_Art = articolo;
                linea.Tipo_Riga = tipoRiga;
                // Appended to the caller's vector, so the unload lines and then the lees lines end
                // up in one list in search order.
                righe.push_back(linea);
            }
            r.esito = Esito::kTrovato;
            r.prg_movimento = trovato->second;
            return r;
        };
    }

    EsitoFiltroTestata filtra(const TestataRegistro& t, QSet<qint32>* lista = nullptr) {
        QSet<qint32> propria;
        // A new filter, day and counter for each call, so nothing carries over between cases
        // except stato, opzioni and the cache. Tests that follow the day change keep their own
        // variables instead.
        FiltroTestataRegistro filtro(cache, {a.azienda, a.dialoghi}, stato, opzioni, ricerca());
        QString ultima;
        qint16 prg = 7;
        return filtro.filtra(t, ultima, prg, lista ? *lista : propria);
    }
};

// Number and series are trimmed and joined by a slash: "7" with "A " gives 7/A, and a series of
// blanks adds nothing. A null number reads Mancante while an empty one stays empty, and an invalid
// date leaves empty brackets.
TEST_F(FiltroTestataRegistroTest, RiferimentoDelDocumento) {
    const struct {
        const char* numero;
        bool nullo;
        const char* serie;
        QDate data;
        const char* atteso;
    } casi[] = {
        {" 15 ", false, "", QDate(2024, 4, 3), "N.<15> del <03/04/2024>"},
        {"7", false, "A ", QDate(2024, 4, 10), "N.<7/A> del <10/04/2024>"},
        {"7", false, "  ", QDate(2024, 4, 10), "N.<7> del <10/04/2024>"},
        {"", true, "B", QDate(2024, 4, 10), "N.<Mancante/B> del <10/04/2024>"},
        {"", false, "", QDate(2024, 4, 10), "N.<> del <10/04/2024>"},
        {"9", false, "", QDate(), "N.<9> del <>"},
    };
    for (const auto& c : casi) {
        TestataRegistro t;
        // Leaving the number unset is what makes it null; assigning "" would give the empty case.
        if (!c.nullo)
            t.Des_Num_Doc = c.numero;
        t.sig_serie_doc = c.serie;
        t.Dat_Doc = c.data;
        EXPECT_EQ(t.riferimentoDocumento(), c.atteso);
    }
}

TEST_F(FiltroTestataRegistroTest, TestateSaltateSenzaMessaggio) {
    stato.TipiDoc_Imbottigliamento = {"IMB", "", "", "", ""};
    // ESC in the fifth slot excludes its type, but SAL in the sixth does not.
    stato.TipiDoc_Esclusi = {"", "", "", "", "ESC", "SAL"};
    stato.telematici.Dep_Export = {"   ", "002", "", "", "", ""};
    // One depot is counted although 002 stands in the second slot, after a blank. A scan limited
    // to the first N_Dep_Export slots would miss it.
    stato.telematici.N_Dep_Export = 1;
    const struct {
        const char* tipo;
        const char* causale;
        const char* deposito;
        bool tuttiDep;
        // With 0 a bottling type is skipped, with 1 it is accepted.
        qint16 opImb;
        bool saltata;
    } casi[] = {
        {"ACQ", "CAR", "001", false, 0, false},
        {"ACQ", "CAR", "001", true, 0, true},  // not a configured depot
        {"ACQ", "CAR", "002", true, 0, false}, // configured after a blank slot
        {"IMB", "CAR", "001", false, 0, true}, // bottling register's
        {"IMB", "CAR", "001", false, 1, false},
        {"ESC", "CAR", "001", false, 0, true},
        {"SAL", "CAR", "001", false, 0, false}, // the opening-balance type is not excluded
        {"ACQ", "MAN", "001", false, 0, true},  // missing cause
        {"ACQ", "NUL", "001", false, 0, true},  // cause without stock sign
        {"ACQ", "FUN", "001", false, 0, true},  // cause function 3
    };
    for (const auto& c : casi) {
        opzioni.Stampa_Tutti_Dep = c.tuttiDep;
        stato.Par_Stampa_Op_Imb = c.opImb;
        const auto e = filtra(testa(c.tipo, c.causale, c.deposito));
        EXPECT_EQ(e.esito, c.saltata ? Esito::kNonTrovato : Esito::kTrovato)
            << c.tipo << " " << c.causale << " " << c.deposito;
        // These heads are dropped without a word, so only esito tells a caller that they were
        // skipped.
        EXPECT_EQ(e.messaggio, "");
        EXPECT_TRUE(e.avvisi.isEmpty());
    }
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(FiltroTestataRegistroTest, CambioDiGiornoSoloPerLeTestateAccolte) {
    // One filter with the same ultima and prg serves all the calls, because the day change depends
    // on the head accepted before.
    FiltroTestataRegistro filtro(cache, {a.azienda, a.dialoghi}, stato, opzioni, ricerca());
    QString ultima;
    qint16 prg = 5;
    QSet<qint32> lista;
    filtro.filtra(testa("ACQ", "CAR", "001", QDate(2024, 4, 3)), ultima, prg, lista);
    EXPECT_EQ(ultima, "20240403");
    // The first accepted head sets the day as yyyyMMdd and restarts the counter, here from 5 to 0.
    EXPECT_EQ(prg, 0);

    prg = 4;
    filtro.filtra(testa("ACQ", "CAR", "001", QDate(2024, 4, 3)), ultima, prg, lista);
    EXPECT_EQ(prg, 4); // same day
    // A later date, but the cause MAN does not exist: a dropped head must change neither the day
    // nor the counter.
    filtro.filtra(testa("ACQ", "MAN", "001", QDate(2024, 4, 9)), ultima, prg, lista);
    EXPECT_EQ(ultima, "20240403"); // skipped head
    EXPECT_EQ(prg, 4);
    // The head is dated one day before the stored one; ultima moves only forward, so it stays at 3
    // April.
    filtro.filtra(testa("ACQ", "CAR", "001", QDate(2024, 4, 2)), ultima, prg, lista);
    EXPECT_EQ(ultima, "20240403"); // earlier day
    filtro.filtra(testa("ACQ", "CAR", "001", QDate(2024, 4, 9)), ultima, prg, lista);
    EXPECT_EQ(ultima, "20240409");
    EXPECT_EQ(prg, 0);
}

TEST_F(FiltroTestataRegistroTest, ControlliDellOperazione) {
    // Turns the operation checks on. Without it a purchase head with no operation code is
    // accepted, as the silent-skip cases show.
    opzioni.Genera_Files = true;
    const QString coda = QStringLiteral(" e pertanto verrà scartato. <Id 501>");
    const QString rif = QStringLiteral("N.<15> del <03/04/2024>");
    // The sign of the cause must agree with that of the operation. GIA with SCA fails because GIIN
    // wants "+", and TAG with SCA fails because a "+-" operation has to start from its load. CAS
    // with the reversing cause RSC passes as USSD, but PERD has no such counterpart, so PER with
    // RCA is refused.
    const struct {
        const char* tipo;
        const char* causale;
        qint16 esito;
        const char* codice;
        QString messaggio;
    } casi[] = {
        {"ACQ", "CAR", Esito::kNonTrovato, "",
         "-Attenzione!!, il documento " + rif +
             " non ha un codice Operazione MIPAAF valido sul tipo doc. <ACQ>" + coda},
        {"GIA", "CAR", Esito::kTrovato, "GIIN", ""},
        {"GIA", "SCA", Esito::kNonTrovato, "GIIN",
         "-Attenzione!!, il segno della operazione <GIA> sul documento " + rif +
             " è diverso da quello della causale MIPAAF <GIIN-+>" + coda},
        // a reversing cause turns a load of bulk wine into an unload, and back
        {"CAS", "RSC", Esito::kTrovato, "USSD", ""},
        {"PER", "RCA", Esito::kNonTrovato, "PERD",
         "-Attenzione!!, l'operazione <PER> su causale richiamata <RCA> sul documento " + rif +
             " non è ammessa per la causale MIPAAF <PERD>" + coda},
        {"PER", "SCA", Esito::kTrovato, "PERD", ""},
        {"TAG", "SCA", Esito::kNonTrovato, "TAGL",
         "-Attenzione!!, il segno della operazione <TAG> sul documento " + rif +
             " è diverso da quello della causale MIPAAF <TAGL-+->" + coda},
        {"SUP", "CAR", Esito::kNonTrovato, "SUPE",
         "-Attenzione!!, il documento " + rif +
             " ha il Codice Tipo Doc <SUP> destinato a operazioni multiple non compreso fra "
             "quelle riconosciute dalla procedura" +
             coda},
        {"ETI", "CAR", Esito::kNonTrovato, "ETIC",
         "-Attenzione!!, il documento " + rif +
             " non ha un codice Operazione MIPAAF valido sul tipo doc. <ETI>" + coda},
    };
    for (const auto& c : casi) {
        const auto e = filtra(testa(c.tipo, c.causale));
        EXPECT_EQ(e.esito, c.esito) << c.tipo << " " << c.causale;
        // The code is returned even when the head is dropped for its sign; it is empty only when
        // the type has none.
        EXPECT_EQ(e.codiceOperazione, c.codice) << c.tipo << " " << c.causale;
        EXPECT_EQ(e.messaggio, c.messaggio) << c.tipo << " " << c.causale;
    }
    // The multiple operations in the table fail before any linked movement is looked for.
    EXPECT_TRUE(ricerche.empty());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(FiltroTestataRegistroTest, SoloGiacenzeInizialiSaltaLeAltreInSilenzio) {
    opzioni.Genera_Files = true;
    opzioni.Solo_GIIN = true;
    EXPECT_EQ(filtra(testa("GIA", "CAR")).esito, Esito::kTrovato);
    // PER with SCA passes the operation checks on its own, so the silent skip comes from
    // Solo_GIIN.
    const auto e = filtra(testa("PER", "SCA"));
    EXPECT_EQ(e.esito, Esito::kNonTrovato);
    EXPECT_EQ(e.messaggio, "");
}

TEST_F(FiltroTestataRegistroTest, OperazioneMultiplaConScaricoEFeccia) {
    opzioni.Genera_Files = true;
    collegati.insert("SFS", {{"SCARICO"}, 610});
    collegati.insert("SFF", {{"FECCIA"}, 611});
    TestataRegistro t = testa("SFE", "CAR");
    t.sig_serie_doc = QStringLiteral("A");
    // Starts with an unrelated number to show that the filter adds to the caller's list and does
    // not replace it.
    QSet<qint32> lista{42};
    const auto e = filtra(t, &lista);
    EXPECT_EQ(e.esito, Esito::kTrovato);
    EXPECT_EQ(e.codiceOperazione, "SFEC");
    // The unload is searched first, as row type 1, then the lees as row type 2. Both searches use
    // the date, number and series of the load head.
    EXPECT_EQ(ricerche, (std::vector<Ricerca>{{1, "SFS", "20240403", "15", "A"},
                                              {2, "SFF", "20240403", "15", "A"}}));
    ASSERT_EQ(e.collegate.size(), 2u);
    EXPECT_EQ(e.collegate[0].Cod_Art, "SCARICO");
    EXPECT_EQ(e.collegate[0].Tipo_Riga, 1);
    EXPECT_EQ(e.collegate[1].Cod_Art, "FECCIA");
    EXPECT_EQ(e.collegate[1].Tipo_Riga, 2);
    EXPECT_EQ(lista, (QSet<qint32>{42, 610, 611}));
    EXPECT_TRUE(e.avvisi.isEmpty());
}

TEST_F(FiltroTestataRegistroTest, OperazioneMultiplaSenzaMovimentiDiScarico) {
    opzioni.Genera_Files = true;
    QSet<qint32> lista;
    // TAG has its unload type in slot 0 but collegati is empty, so the search runs and finds
    // nothing. That only adds a warning, whereas a missing type in the parameters drops the head.
    const auto e = filtra(testa("TAG", "CAR"), &lista);
    EXPECT_EQ(e.esito, Esito::kTrovato); // printed and exported on its own
    EXPECT_EQ(e.avvisi, QStringList{"-Attenzione!!, l'operazione di Carico <TAG> con documento "
                                    "N.<15> del <03/04/2024> non ha i corrispondenti movimenti di "
                                    "Scarico. Verificare. <Id 501>"});
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(ricerche.size(), 1u); // no lees slot
}

TEST_F(FiltroTestataRegistroTest, OperazioneMultiplaSenzaTipiInParametri) {
    opzioni.Genera_Files = true;
    const QString inizio = QStringLiteral(
        "-Attenzione!!, il tipo doc. <%1> sul documento N.<15> del <03/04/2024> non ha il "
        "corrispondente <");
    const QString fine = QStringLiteral(" e pertanto verrà scartato. <Id 501>");

    // Puts in the unload slot a type that exists but has no operation code, which counts as no
    // unload type at all.
    stato.tipiProduzione.TipiDoc_Scarico_Op_Multiple[0] = "ACQ       "; // no ZZZZ code
    auto e = filtra(testa("TAG", "CAR"));
    EXPECT_EQ(e.esito, Esito::kNonTrovato);
    EXPECT_EQ(e.messaggio,
              inizio.arg("TAG") + "Tipo documento per lo Scarico> in Parametri" + fine);

    stato.tipiProduzione.TipiDoc_Carico_Feccia[1] = "          "; // a blank lees slot
    // Gives SFE its unload, so the blank lees slot is the one thing left to fail. Slot 0, altered
    // above, plays no part because SFE uses slot 1.
    collegati.insert("SFS", {{"SCARICO"}, 610});
    e = filtra(testa("SFE", "CAR"));
    EXPECT_EQ(e.esito, Esito::kNonTrovato);
    EXPECT_EQ(e.messaggio,
              inizio.arg("SFE") + "Tipo documento per il carico della Feccia> in Parametri" + fine);
}

// An unload or lees document can reach the filter without its load. It is still accepted, with a
// warning that names the type and the operation code, such as TGS-ZZZZ, and the missing
// counterpart.
TEST_F(FiltroTestataRegistroTest, MetaDiOperazioniMultipleIncontrateDaSole) {
    opzioni.Genera_Files = true;
    auto e = filtra(testa("TGS", "SCA"));
    EXPECT_EQ(e.esito, Esito::kTrovato);
    EXPECT_EQ(e.avvisi, QStringList{"-Attenzione!!, l'operazione di Scarico <TGS-ZZZZ> con "
                                    "documento N.<15> del <03/04/2024> non ha il corrispondente "
                                    "movimento di Carico. Verificare. <Id 501>"});
    e = filtra(testa("SFF", "CAR"));
    EXPECT_EQ(e.esito, Esito::kTrovato);
    EXPECT_EQ(e.avvisi, QStringList{"-Attenzione!!, l'operazione di Carico <SFF-YYYY> con "
                                    "documento N.<15> del <03/04/2024> non ha il corrispondente "
                                    "movimento di Scarico. Verificare. <Id 501>"});
}

TEST_F(FiltroTestataRegistroTest, SoloOperazioniIntrastat) {
    opzioni.Solo_Intra = true;
    // Only area 1 is accepted, so FR passes and US, in area 3, does not.
    a.esegui(a.archivi(), "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz) VALUES ('FR', '1'), "
                          "('US', '3')");
    a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz) VALUES "
                          "('000010', 'Francese', 'FR'), ('000011', 'Americano', 'US'), "
                          "('000012', 'Senza nazione', NULL)");
    // Besides the wrong area, a customer without a nation, an unknown customer and a head with no
    // customer are all dropped as not found.
    const struct {
        std::optional<QString> cliente;
        bool accolta;
    } casi[] = {
        {QStringLiteral("000010"), true},
        {QStringLiteral("000011"), false},
        {QStringLiteral("000012"), false},
        {QStringLiteral("000099"), false},
        {std::nullopt, false},
    };
    for (const auto& c : casi) {
        TestataRegistro t = testa("ACQ", "CAR");
        t.cod_clifor_c = c.cliente;
        EXPECT_EQ(filtra(t).esito, c.accolta ? Esito::kTrovato : Esito::kNonTrovato)
            << c.cliente.value_or("Null").toStdString();
    }
    // An unknown customer is an ordinary skip and must not show a dialog as a database error
    // would.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(FiltroTestataRegistroTest, ErroreDelDatabaseFermaIlFiltro) {
    // A missing cause gives kNonTrovato, but a missing table has to give kErroreDb, so that a
    // database failure is not taken for a skipped head.
    a.esegui(a.archivi(), "DROP TABLE CA_CAUMAG");
    const auto e = filtra(testa("ACQ", "CAR"));
    EXPECT_EQ(e.esito, Esito::kErroreDb);
    riporta(a.dialoghi, e.fallimento);         // as the run shows it
    EXPECT_FALSE(a.dialoghi.voci().isEmpty()); // reported
}

} // namespace
