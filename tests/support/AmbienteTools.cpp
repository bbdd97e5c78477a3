/*
 * Prepares databases for the tests of the tools, holding the host's tables and the suite's. An
 * empty template is built on first use for each of two layouts, with the common archives in a
 * database of their own or inside the company one. The constructor copies the template files into
 * the folder of the new environment and opens the copies, so a test's writes never reach the
 * template. riempi() then adds the shared rows, many of them chosen for an edge case such as a
 * missing description or a repeated code.
 */
#include "support/AmbienteTools.h"

#include "suitedb/SchemaSuite.h"
#include "support/CartelleProva.h"

#include <QFile>

#include <memory>

namespace {

const QString kComune = QStringLiteral("QCOMUNE");

// The host's tables and the suite's, built once for each layout of the common archives.
// Creates a database of the folder with the schema sections and, in the company one, the
// suite's tables: all in one transaction, which keeps it quick.
void creaModello(const DatabaseDiProva& cartella, const QString& nome, const QStringList& sezioni,
                 bool tabelleSuite) {
    // The file is created, and emptied if it was there, before the connection opens it.
    QFile vuoto(cartella.cartella() + "/" + nome + ".sqlite"); // an empty file is a database
    EXPECT_TRUE(vuoto.open(QIODevice::WriteOnly));
    vuoto.close();
    Db db = cartella.apri(nome);
    Transazione transazione(db);
    for (const QString& sql : DatabaseDiProva::istruzioni(
             CartelleProva::demo() + QStringLiteral("/host_schema.sql"), sezioni)) {
        const auto r = db.esegui(sql);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    }
    // The suite's tables come from schemaSuite() through the suite's own creation function, so a
    // column added there reaches the tests without a second copy of the schema. The dialogs are
    // local to this block, and an outcome of 1 counts as failure.
    if (tabelleSuite) {
        ScriptedDialoghi dialoghi;
        ContestoSuite contesto{db, dialoghi};
        for (const TabellaSuite& tabella : schemaSuite())
            EXPECT_NE(creaTabellaSuite(contesto, tabella, QStringLiteral("prova")).esito, 1)
                << tabella.nome.toStdString();
    }
    // Must come after the last table, because the schema sections and the suite's tables share
    // this transaction.
    EXPECT_TRUE(transazione.conferma().ok());
}

// The host's tables and the suite's, built once for each layout of the common archives.
const DatabaseDiProva& modello(bool comuneSeparato) {
    // Slot 0 is the joined layout, slot 1 the separate one. Each is built at its first request, so
    // a run that uses one layout does not pay for the other.
    static std::unique_ptr<DatabaseDiProva> modelli[2];
    std::unique_ptr<DatabaseDiProva>& m = modelli[comuneSeparato ? 1 : 0];
    if (!m) {
        m = std::make_unique<DatabaseDiProva>();
        if (comuneSeparato) {
            creaModello(*m, AmbienteTools::kAzienda, {QStringLiteral("azienda")}, true);
            creaModello(*m, kComune, {QStringLiteral("comune")}, false);
        } else {
            // Both sections go into the company database, so the CA_ tables sit next to the
            // company's own.
            creaModello(*m, AmbienteTools::kAzienda,
                        {QStringLiteral("comune"), QStringLiteral("azienda")}, true);
        }
    }
    // The static array owns the template, so the reference stays valid for later environments.
    return *m;
}

} // namespace

// In the joined layout nomeComune is the company's own name, since the archives are in that
// database.
AmbienteTools::AmbienteTools(bool comuneSeparato)
    : nomeComune(comuneSeparato ? kComune : kAzienda) {
    const DatabaseDiProva& origine = modello(comuneSeparato);
    QStringList nomi{kAzienda};
    if (comuneSeparato)
        nomi << kComune;
    // The files are copied before any connection is opened, so each connection starts on a
    // complete database.
    for (const QString& nome : nomi)
        DatabaseDiProva::copia(origine.cartella() + "/" + nome + ".sqlite",
                               database.cartella() + "/" + nome + ".sqlite");
    azienda = database.apri(kAzienda);
    // Only the separate layout has a second database to open and link; in the joined one comune is
    // left unopened. EXPECT is used because ASSERT returns from the function, which a constructor
    // does not allow.
    if (comuneSeparato) {
        comune = database.apri(kComune);
        const DbError errore = azienda.collegaArchivioComune(comune);
        EXPECT_TRUE(errore.ok()) << errore.descrizione.toStdString();
    }
}

void AmbienteTools::riempi() {
    // The tables starting with CA_ are filled through this connection, which lets the same rows
    // serve both layouts.
    Db& ca = archivi();
    // Document types: one lower-case code, one without description, one without operation.
    for (const auto& [codice, descrizione, libero] :
         QList<std::tuple<QVariant, QVariant, QVariant>>{
             {"GIIN", "Giacenza iniziale", "GIIN altro"},
             {"gixx", "minuscolo", "TAGL"},
             {"NODES", QVariant(), QVariant()},
             {"VEND", "Vendita", QVariant()}})
        esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero2) VALUES "
               "(?, ?, ?)",
               {codice, descrizione, libero});

    esegui("INSERT INTO MG_GRUMERC VALUES ('VIN', 'Vini'), ('OLI', 'Oli'), ('ZZZ', NULL)");
    // Subgroup 01 exists under both VIN and OLI, so a subgroup is identified by group and code
    // together. VIN 03 has no description, like group ZZZ above.
    esegui("INSERT INTO MG_SGRUMERC VALUES ('VIN', '01', 'Rossi'), ('VIN', '02', 'Bianchi'), "
           "('OLI', '01', 'Extra'), ('VIN', '03', NULL)");

    // Parties: a full one, one without address and with an apostrophe, one without master
    // data, one with "%" in its name, and two agents.
    esegui(ca,
           "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, des_localita_res, "
           "cod_piva, des_campo_libero15) VALUES (?, ?, ?, ?, ?, ?)",
           {"000001", "ROSSI MARIO", "VIA ROMA 1", " Siena ", "01234567890", QVariant()});
    // The 57 filler characters put "AB" at positions 58 and 59 of the free field, with "z" after
    // it, so a reader that takes the wrong position or length gets something else. Party 000001
    // has the same field NULL.
    esegui(ca,
           "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, des_localita_res, "
           "cod_piva, des_campo_libero15) VALUES (?, ?, ?, ?, ?, ?)",
           {"000002", "BIANCHI L'ENOTECA", QVariant(), "Firenze", "09876543210",
            QString(57, u'x') + "AB" + "z"});
    esegui(ca, "INSERT INTO CA_ANAGRAFICHE (cod_anagra) VALUES ('000003')");
    // In a LIKE pattern "%" stands for any text, so this name shows whether a search treats a
    // typed "%" as a plain character.
    esegui(ca,
           "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, des_localita_res, "
           "cod_piva) VALUES ('000010', 'VERDI 100% OLIO', 'VIA PO', 'Lucca', '0129')");
    esegui(ca,
           "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('A01', ' Agente Uno '), "
           "('A02', 'AGENTE DUE')");
    // A03 is an agent without a row in CA_ANAGRAFICHE, and the name of A01 has blanks around it.
    esegui("INSERT INTO CO_AGENTI (cod_agente) VALUES ('A01'), ('A02'), ('A03')");
    // 000002 appears under both 'C' and 'F', so the code alone does not identify a row. The
    // external code comes as a value, as NULL and as a single blank.
    esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno) VALUES "
           "('000001', 'C', 'EXT1'), ('000002', 'C', NULL), ('000003', 'C', ' '), "
           "('000002', 'F', NULL), ('000010', 'F', NULL)");
    esegui("INSERT INTO CO_GRUCLIFOR VALUES ('C', 'GC1', 'Grossisti'), ('C', 'GC2', NULL), "
           "('F', 'GF1', 'Cantine')");

    // The ISO code FR belongs to two countries, FR and F2, so a search by it finds two rows. The
    // doubled apostrophe is the SQL way to store one.
    esegui(ca, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
               "('IT', '1', 'ITALIA', 'IT'), ('FR', '1', 'FRANCIA', 'FR'), "
               "('CH', '2', 'SVIZZERA', 'CH'), ('F2', '2', 'FRANCIA D''OLTREMARE', 'FR')");
    esegui(ca, "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag) VALUES ('C01', 'Carico'), "
               "('S01', NULL)");

    esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('001', 0, 'Cantina'), "
           "('002', 1, 'Conto terzi'), ('003', 0, 'Frantoio')");
    // rosso2 differs from the other codes in its lower case, VECCHIO has an obsolescence date and
    // SENZA belongs to no group.
    esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
           "dat_obsoleto) VALUES ('ROSSO1', 'Rosso sfuso', 'VIN', '01', NULL), "
           "('BIANCO', 'Bianco', 'VIN', '02', NULL), ('rosso2', 'Rosso minuscolo', 'VIN', "
           "'01', NULL), ('EXTRA', 'Olio extra', 'OLI', '01', NULL), ('VECCHIO', 'Obsoleto', "
           "'VIN', '01', '2020-01-01'), ('SENZA', 'Senza gruppo', NULL, NULL, NULL)");
    esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES ('L01', 'Listino base'), "
           "('L02', NULL)");

    esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Tp_Lav) VALUES "
           "('ITA', 'A', 'BB', 'Italia', 'O'), ('UE', 'C', 'D', 'Comunitario', NULL)");
    // S1 names an origin that exists in XX_TAB_ORIGINE, S2 and V1 have none. S2 has a capacity
    // with decimals, and V1 differs from the two silos in Con_Rec.
    esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec, "
           "Ori_Olio_Rec) VALUES ('S1', 'Silo uno', 1000, '01', '01', 'ITA'), "
           "('S2', 'Silo due', 12.5, '01', '01', NULL), ('V1', 'Vasca', 50, '01', '00', NULL)");
    esegui("INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, cod_ven_ter, "
           "nome_ven_ter) VALUES ('T1', '001', 'AB123', 'V1', 'Mario')");
    esegui("INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS) VALUES ('P1', 'Dop Toscano')");
    esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('CHIANTI', 'Chianti DOCG')");
    // Code A exists in tables 001 and 002 with different signs, so a lookup needs Cod_Tab as well.
    // B has a NULL sign.
    esegui("INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Segno_Opz) VALUES "
           "('001', 'A', 'Carico', '+'), ('001', 'B', 'Scarico', NULL), ('002', 'A', 'Altro', "
           "'-')");
    // The format code is text with a decimal comma, so it has to be matched as written and not as
    // a number.
    esegui("INSERT INTO XX_PRO_FORMATI (cod_for, cod_dep, num_esercizio, qta_carichi, "
           "qta_scarichi, qta_sfridi) VALUES ('000,75000', '001', 2024, 0, 0, 0)");

    // Lots of an article: one with stock in depot 001, one exhausted, one without stock row.
    esegui("INSERT INTO MG_LOTTI (Cod_Art, Cod_Lotto, Des_Lotto, prg_art) VALUES "
           "('EXTRA', 'L2024A', 'Raccolta ottobre', 1), ('EXTRA', 'L2024B', NULL, 1), "
           "('EXTRA', 'L2023', 'Vecchio', 1), ('ROSSO1', 'R1', 'Altro articolo', 1)");
    // L2023 has stock only in depot 002, so a request for depot 001 finds no row for it, while
    // L2024B is found there with quantity 0. R1 belongs to ROSSO1 and must not appear among the
    // lots of EXTRA.
    esegui("INSERT INTO MG_CONARTLOTTI (cod_art, cod_dep, cod_lotto, prg_art, qta_esistenza) "
           "VALUES ('EXTRA', '001', 'L2024A', 1, 120.5), ('EXTRA', '001', 'L2024B', 1, 0), "
           "('EXTRA', '002', 'L2023', 1, 7)");

    // Ageing rows of an article.
    esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
           "qta_campo_libero16, des_campo_libero6, dat_movimento, Des_articolo_riga) VALUES "
           "(1, 1, 'ROSSO1', 12, '000000001', '2024-01-10', 'Rosso in botte'), "
           "(2, 1, 'ROSSO1', 13, '000000007', '2024-03-01', ?), "
           "(3, 1, 'ROSSO1', 14, '000000000', '2024-04-01', 'Fermo'), "
           "(4, 1, 'ROSSO1', 0, '000000001', '2024-05-01', 'Senza partita'), "
           "(5, 1, 'ROSSO1', 15, '00000000x', '2024-06-01', 'Non cifra')",
           {QString(40, u'r')});
}
