/*
 * Tests the export that turns a warehouse movement row into semicolon-separated MV and PR lines.
 * An in-memory reader stands in for the database, and a fixture holds settings, a document header
 * and one row that together give a valid loading of bulk wine. A test changes one or two of these
 * inputs, runs the row through the records object, then splits the lines and compares fields by
 * position. The movement counter, the line list and the log belong to the caller, so tests about
 * numbering keep them, with one records object, across several calls. A few tests call the free
 * formatting and field-list functions directly.
 */
#include "wine/telematic/FileMgMovMag.h"
#include "wine/telematic/RecordMipaaf.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

// Readers over in-memory rows.
class LettureFinte final : public LettureMgMovMag {
public:
    QHash<QString, ArticoloMgMovMag> articoli;
    QHash<QString, VettoreCategoria> categorie;
    QHash<QString, VoceMipaaf> voci; // codTab + "/" + codice
    QSet<QString> vociInErrore;      // read once with a database error
    QSet<QString> vasi;
    QHash<QString, QString> diciva;
    QHash<QString, QString> confezioni;
    // Every code asked of vaso(), in call order, so that a test can prove a vessel was not looked
    // up at all.
    QStringList vasiLetti;

    Lettura<ArticoloMgMovMag> articolo(const QString& codArt) override {
        if (!articoli.contains(codArt))
            return {Esito::kNonTrovato, {}};
        return {Esito::kTrovato, articoli.value(codArt)};
    }
    Lettura<VettoreCategoria> categoria(const QString& codCat) override {
        if (!categorie.contains(codCat))
            return {Esito::kNonTrovato, {}};
        return {Esito::kTrovato, categorie.value(codCat)};
    }
    Lettura<VoceMipaaf> voceMipaaf(const QString& codTab, const QString& codice) override {
        const QString chiave = codTab + u'/' + codice;
        // QSet::remove returns true just when the key was present, so one test of the set both
        // detects the planned error and clears it. It must come before the lookup in voci: the
        // first read fails even if the row exists, and the second finds it.
        if (vociInErrore.remove(chiave)) // fails once
            return {Esito::kErroreDb, {}};
        if (!voci.contains(chiave))
            return {Esito::kNonTrovato, {}};
        return {Esito::kTrovato, voci.value(chiave)};
    }
    Lettura<bool> vaso(const QString& codice) override {
        vasiLetti << codice;
        return {vasi.contains(codice) ? Esito::kTrovato : Esito::kNonTrovato,
                vasi.contains(codice)};
    }
    Lettura<QString> tipoDiciva(const QString& cliente) override {
        // A customer without an entry is still reported as found, with an empty type, so tests
        // fill diciva only when the type matters.
        return {Esito::kTrovato, diciva.value(cliente)};
    }
    Lettura<QString> tipoConfezione(const QString& codArt) override {
        // Articles count as type 1 unless a test says otherwise. The vessel tests treat that type
        // as bulk wine, so the default fixture goes through the vessel check.
        return {Esito::kTrovato, confezioni.value(codArt, QStringLiteral("1"))};
    }
};

// Category attributes by position: 1 vintage, 2 MIPAAF category, 3 practice, 4 zone,
// 5 classification, 6 colour, 9 variety, 14 exemption, 15 organic, 21 IGP share, 23 total
// alcohol.
VettoreCategoria rosso1() {
    // The braces leave unset positions as empty strings. The expected lines depend on this: an
    // empty text attribute gives an empty field, while an empty numeric one is written as zero,
    // such as 0,00.
    VettoreCategoria v{};
    v[1] = QStringLiteral("2023");
    v[2] = QStringLiteral("01");
    v[4] = QStringLiteral("AB");
    v[5] = QStringLiteral("1");
    v[6] = QStringLiteral("2");
    v[9] = QStringLiteral("SANGIOVESE");
    v[23] = QStringLiteral("12,5");
    return v;
}

// Baseline for the tests: unchanged, it yields one MV and one PR1 line with an empty log. Changing
// a default here shifts the literal lines and messages expected further down.
struct Ambiente {
    ImpostazioniMgMovMag imp;
    LettureFinte letture;
    TestataRegistro testa;
    RigaTelematica riga;

    Ambiente() {
        imp.separatore = u';';
        imp.Cod_CUAA = QStringLiteral("01234567890");
        imp.Stabilimento_Corrente = QStringLiteral("IT001");
        imp.Cli_Cons_Finali = QStringLiteral("000999");
        // Last progressive already used. The counter is added to it, so the first operation is
        // numbered 40 + 1 = 41.
        imp.Ultimo_Prg = 40;
        // Indexed by the deposit argument: 0 selects the empty entry and leaves MV field 8 blank,
        // 1 selects 000777.
        imp.Clienti_Depositi = {QString(), QStringLiteral("000777")};
        ArticoloMgMovMag vino;
        vino.categoria = QStringLiteral("ROSSO1");
        letture.articoli.insert(QStringLiteral("VINO1"), vino);
        letture.categorie.insert(QStringLiteral("ROSSO1"), rosso1());
        // Vessels that exist. V9, used by later tests, is left out on purpose to trigger the
        // warning.
        letture.vasi = {QStringLiteral("V1"), QStringLiteral("V2")};

        testa.cod_tipodoc = QStringLiteral("CAR");
        testa.Des_Num_Doc = QStringLiteral("15");
        testa.Dat_Doc = QDate(2024, 3, 4);
        testa.dat_movimento = QDate(2024, 3, 5);
        testa.cod_dep_mov = QStringLiteral("001");
        testa.cod_clifor_c = QStringLiteral("000200");
        testa.ind_clifor_c = QStringLiteral("F");

        riga.tipoRiga = 1;
        riga.numeroRiga = 1;
        riga.articolo = QStringLiteral("VINO1");
        riga.tipoDoc = QStringLiteral("CAR");
        riga.quantita = QStringLiteral("1250,5");
        riga.vaso = QStringLiteral("V1");
        riga.nota = QStringLiteral("Nota libera");
        riga.codiceOperazione = QStringLiteral("CASD");
        // Goes into the log messages as it stands, so the warnings expected below repeat this
        // exact text.
        riga.riferimento = QStringLiteral("N.<15> del <04/03/2024>");
    }

    struct Uscita {
        std::vector<QString> righe;
        QStringList log;
        std::vector<Fallimento> riletture;
        qint16 contatore = 0;
    };
    // Builds a new records object and a zero counter at each call, so nothing carries over:
    // repeated calls in a test all start from progressive 41 and see the current imp and letture.
    // Tests that need continuity between rows call Prepara_Riga_MGMOVMAG themselves.
    Uscita scrivi(std::optional<int> Ind_Dep = 0) {
        Uscita u;
        RecordsMgMovMag records(imp, letture);
        // A false result means no failure. Warnings go to the log and do not change it. EXPECT is
        // used because the ASSERT macros return without a value and so cannot be used in a
        // function that returns Uscita.
        EXPECT_FALSE(records.Prepara_Riga_MGMOVMAG(u.contatore, riga, testa, Ind_Dep, u.righe,
                                                   u.log, u.riletture));
        return u;
    }
};

QStringList campi(const QString& riga) {
    return riga.split(u';');
}

} // namespace

TEST(FormattaCampoMipaaf, NumeriConVirgolaETestiRipuliti) {
    struct Caso {
        qint16 tipo;
        qint16 decimali;
        QString valore;
        QString atteso;
    };
    // Numbers accept a point or a comma and come out with a comma and fixed decimals. Empty input
    // is a formatted zero, 0,000, but unreadable input such as abc or 1,2,3 is a bare 0. The case
    // 1,005 to 1,01 needs decimal rounding, since the nearest double lies just below 1.005 and
    // would round to 1,00. Text loses its outer spaces and keeps the inner ones.
    const Caso casi[] = {
        {2, 3, QStringLiteral("12.5"), QStringLiteral("12,500")},
        {2, 3, QString(), QStringLiteral("0,000")},
        {2, 3, QStringLiteral("-0,4"), QStringLiteral("-0,400")},
        {2, 3, QStringLiteral("abc"), QStringLiteral("0")},
        {2, 2, QStringLiteral("1234567890"), QStringLiteral("1234567890,00")},
        {2, 2, QStringLiteral("1,005"), QStringLiteral("1,01")},
        {2, 4, QStringLiteral(" 0,99995 "), QStringLiteral("1,0000")},
        {2, 2, QStringLiteral("1,2,3"), QStringLiteral("0")},
        {0, 0, QStringLiteral("  a  b  "), QStringLiteral("a  b")},
        {1, 0, QStringLiteral(" 41 "), QStringLiteral("41")},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Formatta_Campo_Mipaaf(c.tipo, 7, c.decimali, c.valore), c.atteso)
            << c.valore.toStdString();
}

TEST(FileMgMovMag, MovimentoSempliceScriveMVePRComeDaTracciato) {
    Ambiente a;
    const auto u = a.scrivi();
    // ASSERT rather than EXPECT, because indexing righe after a wrong size would read past the end
    // of the vector.
    ASSERT_EQ(u.righe.size(), 2u);
    // The movement date goes in field 5 and the document date in field 7. The fixture keeps them
    // one day apart so that a swap would show.
    EXPECT_EQ(u.righe[0], QStringLiteral("MV;01234567890;IT001;CASD;41;20240305;15;20240304;;"
                                         "000200;Nota libera;"));
    // The single variety is written between brackets with a full share, and 1250,5 gains a third
    // decimal.
    EXPECT_EQ(u.righe[1],
              QStringLiteral("PR1;VINO1;1250,500;01;;1;;0,00;;;AB;;;;2;;2023;0,00;0,0000;12,50;"
                             "0,00;0,00;1;;;;;;;;V1;;[SANGIOVESE|100,00];;;;;;;"));
    EXPECT_TRUE(u.log.isEmpty());
    EXPECT_EQ(u.contatore, 1);
}

TEST(FileMgMovMag, ValoriConSeparatoreORitornoACapoNonAggiungonoCampiNeRighe) {
    Ambiente a;
    a.riga.nota = QStringLiteral("Nota; prima riga\r\nseconda");
    const auto u = a.scrivi();
    ASSERT_EQ(u.righe.size(), 2u);
    const QStringList mv = campi(u.righe[0]);
    ASSERT_EQ(mv.size(), 12);
    // Each forbidden character becomes one space, with no merging: the semicolon plus the space
    // after it leave two spaces, and so do the carriage return and line feed. A raw semicolon
    // would have made 13 fields instead of 12.
    EXPECT_EQ(mv[10], QStringLiteral("Nota  prima riga  seconda"));
    EXPECT_EQ(campi(u.righe[1]).size(), 40);
}

TEST(FileMgMovMag, OperazioniAPiuProdottiEProgressivi) {
    struct Prodotto {
        qint16 serie;
        qint16 numero;
    };
    struct Caso {
        QString operazione;
        std::vector<Prodotto> prodotti;
        QStringList attesi; // field 0 of each line
        QStringList progressivi;
    };
    // In TAGL, four products share one MV line. In ACQU, each further product of series 1 opens
    // its own MV with the next progressive, 41, 42, 43, while a product of series 2 joins the MV
    // already open. The series also gives the digit in PR1 or PR2.
    const Caso casi[] = {
        {QStringLiteral("TAGL"),
         {{1, 1}, {1, 2}, {1, 3}, {2, 4}},
         {QStringLiteral("MV"), QStringLiteral("PR1"), QStringLiteral("PR1"), QStringLiteral("PR1"),
          QStringLiteral("PR2")},
         {QStringLiteral("41")}},
        {QStringLiteral("ACQU"),
         {{1, 1}, {1, 2}, {1, 3}},
         {QStringLiteral("MV"), QStringLiteral("PR1"), QStringLiteral("MV"), QStringLiteral("PR1"),
          QStringLiteral("MV"), QStringLiteral("PR1")},
         {QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43")}},
        {QStringLiteral("ACQU"),
         {{1, 1}, {2, 2}},
         {QStringLiteral("MV"), QStringLiteral("PR1"), QStringLiteral("PR2")},
         {QStringLiteral("41")}},
    };
    for (const Caso& c : casi) {
        Ambiente a;
        a.riga.codiceOperazione = c.operazione;
        qint16 contatore = 0;
        std::vector<QString> righe;
        std::vector<Fallimento> riletture;
        QStringList log;
        // Created outside the product loop, like the counter, because whether a row opens a new MV
        // depends on the rows before it.
        RecordsMgMovMag records(a.imp, a.letture);
        for (const Prodotto& p : c.prodotti) {
            a.riga.tipoRiga = p.serie;
            a.riga.numeroRiga = p.numero;
            ASSERT_FALSE(records.Prepara_Riga_MGMOVMAG(contatore, a.riga, a.testa, 0, righe, log,
                                                       riletture));
        }
        QStringList tipi, progressivi;
        for (const QString& r : righe) {
            tipi << campi(r)[0];
            if (campi(r)[0] == u"MV")
                progressivi << campi(r)[4];
        }
        EXPECT_EQ(tipi, c.attesi) << c.operazione.toStdString();
        EXPECT_EQ(progressivi, c.progressivi) << c.operazione.toStdString();
    }
}

TEST(FileMgMovMag, TerzaOperazioneDelDepositoEPrimaDelSuccessivo) {
    Ambiente a;
    a.riga.codiceOperazione = QStringLiteral("ACQU");
    RecordsMgMovMag records(a.imp, a.letture);
    std::vector<QString> righe;
    std::vector<Fallimento> riletture;
    QStringList log;
    qint16 primoDeposito = 0;
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(records.Prepara_Riga_MGMOVMAG(primoDeposito, a.riga, a.testa, 0, righe, log,
                                                   riletture));
    // Each call adds an MV and a PR line, so the MV lines sit at even indexes: index 4 is the
    // third operation, 40 + 3 = 43.
    EXPECT_EQ(campi(righe[4])[4], QStringLiteral("43"));
    // Only the counter is new here; the records object, the deposit index and the line list are
    // the same. Numbering returns to 41, so the running position lives in the caller's counter.
    qint16 secondoDeposito = 0;
    ASSERT_FALSE(
        records.Prepara_Riga_MGMOVMAG(secondoDeposito, a.riga, a.testa, 0, righe, log, riletture));
    EXPECT_EQ(campi(righe[6])[4], QStringLiteral("41"));
}

TEST(FileMgMovMag, NumeroDocumentoEDeroga) {
    Ambiente a;
    // Without a number the series still follows its slash, giving /A. With a number and a blank
    // series neither slash nor space is added.
    a.testa.Des_Num_Doc.reset();
    a.testa.sig_serie_doc = QStringLiteral("A");
    EXPECT_EQ(campi(a.scrivi().righe[0])[6], QStringLiteral("/A"));
    a.testa.Des_Num_Doc = QStringLiteral("15");
    a.testa.sig_serie_doc = QStringLiteral(" ");
    EXPECT_EQ(campi(a.scrivi().righe[0])[6], QStringLiteral("15"));

    a.letture.categorie[QStringLiteral("ROSSO1")][14] = QStringLiteral("05");
    EXPECT_EQ(campi(a.scrivi().righe[0])[11], QStringLiteral("05"));
    // The setting wins over the exemption of the category: 05 is still at position 14, but field
    // 11 becomes 12.
    a.imp.Cod_Esonero = true;
    EXPECT_EQ(campi(a.scrivi().righe[0])[11], QStringLiteral("12"));
}

TEST(FileMgMovMag, VasiDelProdottoSfuso) {
    Ambiente a;
    a.riga.vaso = QStringLiteral("V1|V2");
    auto u = a.scrivi();
    // A value with several vessels is passed through without any lookup, so no warning can arise
    // from it. A single code is looked up.
    EXPECT_TRUE(a.letture.vasiLetti.isEmpty());
    EXPECT_TRUE(u.log.isEmpty());
    EXPECT_EQ(campi(u.righe[1])[30], QStringLiteral("V1|V2"));

    a.riga.vaso = QStringLiteral("V9");
    u = a.scrivi();
    ASSERT_EQ(u.righe.size(), 2u);
    // An unknown vessel is only a warning: both lines are written and field 30 keeps V9.
    EXPECT_EQ(u.log, QStringList{QStringLiteral(
                         "-Attenzione!!, il Vaso Vinario <V9> su operazione <CASD>, articolo "
                         "<VINO1> del documento N.<15> del <04/03/2024> non esiste. Verificare")});
    EXPECT_EQ(campi(u.righe[1])[30], QStringLiteral("V9"));

    a.letture.confezioni.insert(QStringLiteral("VINO1"), QStringLiteral("3"));
    EXPECT_TRUE(a.scrivi().log.isEmpty()); // only bulk wine vessels are checked
}

// Vessels and batches are written part by part between their "|": each part cleaned and trimmed,
// empty parts kept.
TEST(FileMgMovMag, VasiEPartiteParteAParte) {
    const struct {
        const char16_t* testo;
        const char16_t* campo;
    } casi[] = {{u"", u""},   {u"   ", u""},     {u"V1 | V2 ", u"V1|V2"},   {u"V1||V2", u"V1||V2"},
                {u"|", u"|"}, {u" |V2", u"|V2"}, {u"A;B|C\tD", u"A B|C D"}, {u"\t|\t", u"|"}};
    // Vessel and batch get the same text and must give the same result in fields 30 and 31. For
    // example, A;B|C with a tab and D becomes A B|C D: the bar stays, while the semicolon and tab
    // turn into spaces. A lone bar stays a bar, being two empty parts.
    for (const auto& caso : casi) {
        Ambiente a;
        a.letture.confezioni.insert(QStringLiteral("VINO1"), QStringLiteral("3"));
        a.riga.vaso = QString::fromUtf16(caso.testo);
        a.riga.lotto = QString::fromUtf16(caso.testo);
        const QStringList pr = campi(a.scrivi().righe[1]);
        EXPECT_EQ(pr[30], QString::fromUtf16(caso.campo))
            << qPrintable(QString::fromUtf16(caso.testo));
        EXPECT_EQ(pr[31], QString::fromUtf16(caso.campo))
            << qPrintable(QString::fromUtf16(caso.testo));
    }
}

TEST(FileMgMovMag, CategoriaQuindiciLasciaVuotiCertificazioneStatoEPratiche) {
    Ambiente a;
    // A reference into the reader's own hash, so the assignments below reach the next scrivi
    // without inserting the category again.
    VettoreCategoria& c = a.letture.categorie[QStringLiteral("ROSSO1")];
    c[2] = QStringLiteral("15");
    c[3] = QStringLiteral("05");
    c[16] = QStringLiteral("ATT1");
    const QStringList pr = campi(a.scrivi().righe[1]);
    EXPECT_EQ(pr[4], QString());
    EXPECT_EQ(pr[22], QString());
    EXPECT_EQ(pr[29], QString());
    // The alcohol field is numeric, so for category 15 it is written as zero rather than left
    // empty, although position 23 still holds 12,5. The second half restores category 01 and the
    // same data fills all four fields.
    EXPECT_EQ(pr[19], QStringLiteral("0,00"));

    c[2] = QStringLiteral("01");
    const QStringList altra = campi(a.scrivi().righe[1]);
    EXPECT_EQ(altra[4], QStringLiteral("ATT1"));
    EXPECT_EQ(altra[22], QStringLiteral("1"));
    EXPECT_EQ(altra[29], QStringLiteral("05"));
    EXPECT_EQ(altra[19], QStringLiteral("12,50"));
}

TEST(FileMgMovMag, ParteDellOperazioneLasciataVuota) {
    struct Caso {
        const char* nome;
        QString parte;
        QString tipo;
        QString diciva;
        QString confezione;
        int deposito;
        QString atteso;
    };
    // One case for each reason to drop the party from MV field 9. The supplier case has diciva C
    // as well and keeps its code, so that rule does not reach suppliers. The last two differ only
    // in packaging: the final consumer is dropped for type 1 and kept for type 3.
    const Caso casi[] = {
        {"fornitore", QStringLiteral("000200"), QStringLiteral("F"), QStringLiteral("C"),
         QStringLiteral("1"), 0, QStringLiteral("000200")},
        {"parte del deposito",
         QStringLiteral("000777"),
         QStringLiteral("C"),
         {},
         QStringLiteral("1"),
         1,
         QString()},
        {"cliente con diciva C", QStringLiteral("000300"), QStringLiteral("C"), QStringLiteral("C"),
         QStringLiteral("1"), 0, QString()},
        {"confezionato",
         QStringLiteral("000300"),
         QStringLiteral("C"),
         {},
         QStringLiteral("2"),
         0,
         QString()},
        {"sfuso al consumatore finale",
         QStringLiteral("000999"),
         QStringLiteral("C"),
         {},
         QStringLiteral("1"),
         0,
         QString()},
        {"imbottigliato al consumatore finale",
         QStringLiteral("000999"),
         QStringLiteral("C"),
         {},
         QStringLiteral("3"),
         0,
         QStringLiteral("000999")},
    };
    for (const Caso& c : casi) {
        Ambiente a;
        a.testa.cod_clifor_c = c.parte;
        a.testa.ind_clifor_c = c.tipo;
        a.letture.diciva.insert(c.parte, c.diciva);
        a.letture.confezioni.insert(QStringLiteral("VINO1"), c.confezione);
        const QStringList mv = campi(a.scrivi(c.deposito).righe[0]);
        EXPECT_EQ(mv[9], c.atteso) << c.nome;
        // With deposit 1 the customer code moves to field 8, so the same code is not repeated in
        // field 9.
        EXPECT_EQ(mv[8], c.deposito == 1 ? QStringLiteral("000777") : QString()) << c.nome;
    }

    Ambiente confezionato;
    // This setting lets a type 2 article keep its party. The party here is the fixture's supplier
    // 000200.
    confezionato.imp.Includi_Anagrafiche_Confezionato = true;
    confezionato.letture.confezioni.insert(QStringLiteral("VINO1"), QStringLiteral("2"));
    EXPECT_EQ(campi(confezionato.scrivi().righe[0])[9], QStringLiteral("000200"));

    Ambiente fuoriLista;
    // The party is itself in the deposit list, but with no deposit index the list is not applied:
    // field 8 stays empty and field 9 keeps the code.
    fuoriLista.imp.Clienti_Depositi = {QStringLiteral("000200")};
    const QStringList mv = campi(fuoriLista.scrivi(std::nullopt).righe[0]);
    EXPECT_EQ(mv[8], QString());
    EXPECT_EQ(mv[9], QStringLiteral("000200"));
}

TEST(FileMgMovMag, PraticheEnologiche) {
    struct Caso {
        std::optional<QString> partita;
        std::optional<QString> tagli;
        QString pratica;
        QString atteso;
    };
    // tagli starts with two-digit codes, where 00 stands for none: 0102080 gives 01 and 02. Codes
    // found there displace the category practice, so 0100 with 05 gives 01 alone. Without codes, a
    // practice other than 00 is used by itself, even if the article has a batch. LL appears for a
    // batch with codes, or with no usable practice.
    const Caso casi[] = {
        {QStringLiteral("LOTTO1"), QStringLiteral("0102080"), QString(),
         QStringLiteral("LL|01|02")},
        {QStringLiteral("LOTTO1"), std::nullopt, QStringLiteral("00"), QStringLiteral("LL")},
        {std::nullopt, QStringLiteral("0100"), QStringLiteral("05"), QStringLiteral("01")},
        {std::nullopt, std::nullopt, QStringLiteral("05"), QStringLiteral("05")},
        {QStringLiteral("LOTTO1"), QStringLiteral("00"), QStringLiteral("05"),
         QStringLiteral("05")},
    };
    for (const Caso& c : casi) {
        ArticoloMgMovMag a;
        a.partita = c.partita;
        a.tagli = c.tagli;
        EXPECT_EQ(praticheEnologiche(c.pratica, a), c.atteso) << c.atteso.toStdString();
    }
}

TEST(FileMgMovMag, CampiDallArticolo) {
    Ambiente a;
    ArticoloMgMovMag& v = a.letture.articoli[QStringLiteral("VINO1")];
    v.dataCertificato = QStringLiteral("05/03/2021");
    v.numeroCertificato = QStringLiteral("CERT9");
    v.partita = QStringLiteral("P1");
    v.giorni = QStringLiteral("120");
    // One string feeds two fields: the codes 01 and 00 give LL|01 in field 29, and the last three
    // digits, 085, give the share 85,00 in field 17.
    v.tagli = QStringLiteral("0100085");
    const QStringList pr = campi(a.scrivi().righe[1]);
    EXPECT_EQ(pr[25], QStringLiteral("20210305"));
    EXPECT_EQ(pr[26], QStringLiteral("CERT9"));
    EXPECT_EQ(pr[17], QStringLiteral("85,00"));
    EXPECT_EQ(pr[29], QStringLiteral("LL|01"));
    EXPECT_EQ(pr[33], QStringLiteral("P1"));
    EXPECT_EQ(pr[36], QStringLiteral("120"));
}

TEST(FileMgMovMag, CampiObbligatoriDallaMaschera) {
    // The mask is two halves of 40 flags, loading first, then unloading. Flags 1 and 2 stand for
    // MV fields 10 and 11, and from the third on a flag's position is its PR field number. So 1010
    // asks for MV 10 and PR 03, and 0100001 for MV 11 and PR 07.
    const QString carico = QStringLiteral("1010") + QString(36, u'0');
    const QString scarico = QStringLiteral("0100001") + QString(33, u'0');
    const QString maschera = carico + scarico;
    struct Caso {
        QString operazione;
        QString segno;
        qint16 serie;
        QString mv;
        QString pr;
    };
    // With sign +-, series 1 reads the unloading half and series 2 the loading half. SFEC reads
    // the unloading half for series 1 and the loading half for series 3, even with a plain +. Its
    // series 2 ignores the mask: 030510 lists fields 3, 5 and 10, and neither half has flag 5 or
    // 10 set.
    const Caso casi[] = {
        {QStringLiteral("TAGL"), QStringLiteral("+-"), 1, QStringLiteral("11"),
         QStringLiteral("07")},
        {QStringLiteral("TAGL"), QStringLiteral("+-"), 2, QStringLiteral("10"),
         QStringLiteral("03")},
        {QStringLiteral("ACQU"), QStringLiteral("+"), 1, QStringLiteral("10"),
         QStringLiteral("03")},
        {QStringLiteral("SFEC"), QStringLiteral("+"), 1, QStringLiteral("11"),
         QStringLiteral("07")},
        {QStringLiteral("SFEC"), QStringLiteral("+"), 2, QString(), QStringLiteral("030510")},
        {QStringLiteral("SFEC"), QStringLiteral("+"), 3, QStringLiteral("10"),
         QStringLiteral("03")},
    };
    for (const Caso& c : casi) {
        const CampiObbligatori o =
            Elenca_Campi_Obbligatori(maschera, c.segno, c.operazione, c.serie);
        EXPECT_EQ(o.mv, c.mv) << c.operazione.toStdString() << c.serie;
        EXPECT_EQ(o.pr, c.pr) << c.operazione.toStdString() << c.serie;
    }
    // Whether products share one header follows from the operation code, so an empty mask and sign
    // are enough here.
    EXPECT_TRUE(Elenca_Campi_Obbligatori({}, {}, QStringLiteral("SUPE"), 1).testataUnica);
    EXPECT_FALSE(Elenca_Campi_Obbligatori({}, {}, QStringLiteral("ACQU"), 1).testataUnica);
}

TEST(FileMgMovMag, CampiObbligatoriVuotiVannoNelLogERecordScritto) {
    Ambiente a;
    a.letture.categorie.insert(QStringLiteral("VUOTA"), VettoreCategoria{});
    a.letture.articoli[QStringLiteral("VINO1")].categoria = QStringLiteral("VUOTA");
    // Rows are keyed by table and code; table 001 holds the operations, with the required-field
    // mask as second value. This mask sets flags 3 and 7.
    a.letture.voci.insert(QStringLiteral("001/CASD"),
                          {QStringLiteral("Cantina"),
                           QStringLiteral("001000100") + QString(31, u'0'), QStringLiteral("+")});
    const auto u = a.scrivi();
    ASSERT_EQ(u.righe.size(), 2u);
    // A numeric field counts as missing when it is zero, although the line shows 0,00. That is why
    // field 7 appears in the message below.
    EXPECT_EQ(campi(u.righe[1])[7], QStringLiteral("0,00"));
    EXPECT_EQ(u.log, QStringList{QStringLiteral(
                         "Attenzione!! su Doc. N.<15> del <04/03/2024>, Causale <CAR-CASD>, "
                         "Cat.Vino <VUOTA>, Articolo <VINO1>, non sono valorizzati i seguenti "
                         "campi: 3-codice Categoria MIPAAF- 7-Percentuale IGP-")});
}

TEST(FileMgMovMag, GiacenzaInizialeUnaOperazionePerRigaSenzaRiferimento) {
    Ambiente a;
    a.riga.codiceOperazione = QStringLiteral("GIIN");
    // With no reference the messages keep their fixed text around a gap, hence "Doc. ," and the
    // double space after "documento" in the strings below.
    a.riga.riferimento.clear();
    a.riga.vaso = QStringLiteral("V9");
    a.letture.voci.insert(
        QStringLiteral("001/GIIN"),
        {QStringLiteral("Giacenza"), QStringLiteral("1") + QString(39, u'0'), QStringLiteral("+")});
    // The mask sets only its first flag, which is MV field 10, so emptying the note produces the
    // missing-field warning.
    a.riga.nota.clear();
    RecordsMgMovMag records(a.imp, a.letture);
    std::vector<QString> righe;
    std::vector<Fallimento> riletture;
    QStringList log;
    qint16 contatore = 0;
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(
            records.Prepara_Riga_MGMOVMAG(contatore, a.riga, a.testa, 0, righe, log, riletture));
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(campi(righe[2])[3], QStringLiteral("GIIN"));
    // The same row passed twice opens a second operation: index 2 is a new MV line, numbered 40 +
    // 2.
    EXPECT_EQ(campi(righe[2])[4], QStringLiteral("42"));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Attenzione!! su Doc. , Causale <CAR-GIIN>, Cat.Vino <ROSSO1>, Articolo <VINO1>, non "
        "sono valorizzati i seguenti campi: 10-Note-")));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "-Attenzione!!, il Vaso Vinario <V9> su operazione <GIIN>, articolo <VINO1> del "
        "documento  non esiste. Verificare")));
}

// One records object over a run: the fields an article and its category give are the same
// in every product record, the missing ones are those of each operation's own list, and
// another article gives its own.
TEST(FileMgMovMag, ProdottiDellaStessaCorsaPerArticoloEOperazione) {
    Ambiente a;
    a.letture.categorie.insert(QStringLiteral("VUOTA"), VettoreCategoria{});
    ArticoloMgMovMag vuoto;
    vuoto.categoria = QStringLiteral("VUOTA");
    vuoto.partita = QStringLiteral("P7");
    a.letture.articoli.insert(QStringLiteral("VINO2"), vuoto);
    // OPA asks for field 7 (IGP share), OPB for fields 3 (category) and 12 (sub-zone).
    a.letture.voci.insert(
        QStringLiteral("001/OPA"),
        {QStringLiteral("A"), QStringLiteral("0000001") + QString(33, u'0'), QStringLiteral("+")});
    a.letture.voci.insert(QStringLiteral("001/OPB"),
                          {QStringLiteral("B"), QStringLiteral("001000000001") + QString(28, u'0'),
                           QStringLiteral("+")});
    struct Prodotto {
        QString articolo;
        QString operazione;
        QString quantita;
        QString mancanti; // "" for no log line
    };
    // Articles and operations alternate so that a value or a missing-field list reused for the
    // wrong pair would show. VINO1 with OPA comes back in fourth place, after another operation
    // and another article, and must give its first result again.
    const Prodotto prodotti[] = {
        {QStringLiteral("VINO1"), QStringLiteral("OPA"), QStringLiteral("10"),
         QStringLiteral(" 7-Percentuale IGP-")},
        {QStringLiteral("VINO1"), QStringLiteral("OPB"), QStringLiteral("20"),
         QStringLiteral(" 12-Sottozona-")},
        {QStringLiteral("VINO2"), QStringLiteral("OPB"), QStringLiteral("30"),
         QStringLiteral(" 3-codice Categoria MIPAAF- 12-Sottozona-")},
        {QStringLiteral("VINO1"), QStringLiteral("OPA"), QStringLiteral("40"),
         QStringLiteral(" 7-Percentuale IGP-")},
        {QStringLiteral("VINO2"), QStringLiteral("OPA"), QStringLiteral("50"),
         QStringLiteral(" 7-Percentuale IGP-")},
    };
    RecordsMgMovMag records(a.imp, a.letture);
    qint16 contatore = 0;
    QStringList righePr;
    for (const Prodotto& p : prodotti) {
        a.riga.articolo = p.articolo;
        a.riga.codiceOperazione = p.operazione;
        a.riga.quantita = p.quantita;
        // Lines and log start empty for each product, so the comparisons cover that product's
        // output alone; records and counter live on through the run.
        std::vector<QString> righe;
        std::vector<Fallimento> riletture;
        QStringList log;
        ASSERT_FALSE(
            records.Prepara_Riga_MGMOVMAG(contatore, a.riga, a.testa, 0, righe, log, riletture));
        ASSERT_EQ(righe.size(), 2u);
        righePr << righe[1];
        const QString atteso =
            QStringLiteral("Attenzione!! su Doc. N.<15> del <04/03/2024>, "
                           "Causale <CAR-") +
            p.operazione + QStringLiteral(">, Cat.Vino <") +
            a.letture.articoli.value(p.articolo).categoria + QStringLiteral(">, Articolo <") +
            p.articolo + QStringLiteral(">, non sono valorizzati i seguenti campi:") + p.mancanti;
        EXPECT_EQ(log, QStringList{atteso})
            << p.articolo.toStdString() << ' ' << p.operazione.toStdString();
    }
    EXPECT_EQ(righePr[0],
              QStringLiteral("PR1;VINO1;10,000;01;;1;;0,00;;;AB;;;;2;;2023;0,00;0,0000;12,50;"
                             "0,00;0,00;1;;;;;;;;V1;;[SANGIOVESE|100,00];;;;;;;"));
    // An empty category still gives a full line of 40 fields: numbers are zero and texts blank.
    // The article's batch P7 fills field 33 and, with no practice in the category, puts LL in
    // field 29.
    EXPECT_EQ(righePr[2],
              QStringLiteral("PR1;VINO2;30,000;;;;;0,00;;;;;;;;;;0,00;0,0000;0,00;0,00;0,00;1;;;"
                             ";;;;LL;V1;;;P7;;;;;;"));
    // The same article gives the same fields whatever the operation and the quantity.
    const auto dopoLaQuantita = [](const QString& riga) {
        // Drops record type, article code and quantity, leaving fields 3 to 39.
        return campi(riga).mid(3);
    };
    EXPECT_EQ(dopoLaQuantita(righePr[1]), dopoLaQuantita(righePr[0]));
    EXPECT_EQ(dopoLaQuantita(righePr[3]), dopoLaQuantita(righePr[0]));
    EXPECT_EQ(dopoLaQuantita(righePr[4]), dopoLaQuantita(righePr[2]));
    // The quantity belongs to the row and must not be reused with the article's fields: the first
    // VINO1 line had 10,000.
    EXPECT_EQ(campi(righePr[3])[2], QStringLiteral("40,000"));
}

// A MIPAAF row whose read failed leaves its field empty in that product record alone: the next
// record of the same article reads it again.
TEST(FileMgMovMag, UnaVoceNonLettaSiRileggeAlProdottoSeguente) {
    Ambiente a;
    VettoreCategoria dop = rosso1();
    dop[8] = QStringLiteral("X1");
    a.letture.categorie.insert(QStringLiteral("ROSSO1"), dop);
    // In table 008 the second value is the text to be written in PR field 6, not a mask as in
    // table 001.
    a.letture.voci.insert(QStringLiteral("008/X1"),
                          {QStringLiteral("Dop"), QStringLiteral("DOC X1"), QString()});
    a.letture.vociInErrore.insert(QStringLiteral("008/X1"));
    RecordsMgMovMag records(a.imp, a.letture);
    qint16 contatore = 0;
    QStringList campi6;
    // Three rounds are needed: the first meets the planned error, the second shows that the empty
    // result was not kept, and the third that the good value stays.
    for (int i = 0; i < 3; ++i) {
        std::vector<QString> righe;
        std::vector<Fallimento> riletture;
        QStringList log;
        ASSERT_FALSE(
            records.Prepara_Riga_MGMOVMAG(contatore, a.riga, a.testa, 0, righe, log, riletture));
        ASSERT_EQ(righe.size(), 2u);
        campi6 << campi(righe[1])[6];
    }
    EXPECT_EQ(campi6, QStringList({QString(), QStringLiteral("DOC X1"), QStringLiteral("DOC X1")}));
}
