/*
 * Runs host table listings and checks three things together: the lines shown, the link rows kept
 * in XX_TAB_IMPORT and the failures reported. A listing reads the codes of one kind from the host
 * tables, adds the link rows that do not exist yet and shows each code beside its outside code.
 * Rows already stored win over the host data, so several tests list once, edit the link table and
 * list again. The kind, the work mode and the code together pick a link row, and the order of
 * listing and editing matters for that reason.
 */
#include "AmbienteCollegamenti.h"

#include "hostdocs/CodiciCollegamento.h"
#include "hostdocs/ListaTabelleHost.h"

namespace {

class ListaTabelleHost : public AmbienteCollegamenti {
protected:
    ListaCodiciHost leggi(QChar tipo, const QString& tipoLavoro = QStringLiteral("00"),
                          const FiltriListaHost& filtri = {}) {
        return elenco(tipo, tipoLavoro, filtri);
    }
    // Turns the rows into their padded text, so one comparison covers order, column widths and
    // descriptions.
    static QStringList linee(const ListaCodiciHost& lista, bool olio = false) {
        QStringList l;
        for (const RigaCodici& r : lista.righe)
            l << LineaCodici::linea(r, olio);
        return l;
    }
    // Counts the whole link table, across kinds and work modes, so a stray row of another kind
    // would show too.
    int righeCollegamento() { return conta(QStringLiteral("SELECT COUNT(*) FROM XX_TAB_IMPORT")); }
};

TEST_F(ListaTabelleHost, FirstListingLinksEveryCodeToItselfAndASecondOneWritesNothing) {
    comune("INSERT INTO CA_IVA (Cod_Iva, des_iva) VALUES ('22', 'Ordinaria'), ('4', 'Minima')");
    azienda("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES ('001', 0, 'Cantina')");
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000001', 'C')");
    comune("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('000001', 'ROSSI')");
    struct Caso {
        QChar tipo;
        QString codice;
        QString esterno;
        QString linea;
    };
    // Codes sort as text, which puts 22 before 4. Kind N starts with an empty outside code, where
    // the other kinds here start with the host code itself.
    const Caso casi[] = {
        {u'I', "22", "22", "|22        |22        |Ordinaria"},
        {u'I', "4", "4", "|4         |4         |Minima"},
        {u'D', "001", "001", "|001       |001       |Cantina"},
        {u'N', "000001", "", "|000001    |          |ROSSI"},
    };
    for (const QChar tipo : {u'I', u'D', u'N'}) {
        const ListaCodiciHost lista = leggi(tipo);
        EXPECT_EQ(lista.esito, 0);
        QStringList attese;
        for (const Caso& c : casi)
            if (c.tipo == tipo)
                attese << c.linea;
        EXPECT_EQ(linee(lista), attese) << QString(tipo).toStdString();
    }
    for (const Caso& c : casi)
        EXPECT_EQ(codiceEsterno("00", QString(c.tipo), c.codice), c.esterno)
            << c.codice.toStdString();
    // An empty QString equals a null one, so the comparison above cannot prove that the customer
    // has a link row. The count does: two VAT codes, one depot and one customer.
    EXPECT_EQ(righeCollegamento(), 4);

    // Both sides are changed before the second listing. It must show the edited IVA22, and still
    // Ordinaria rather than Cambiata, because the description of a linked code comes from its link
    // row.
    azienda("UPDATE XX_TAB_IMPORT SET Cod_Tab_D = 'IVA22' WHERE Cod_Tab_Q = '22'");
    comune("UPDATE CA_IVA SET des_iva = 'Cambiata' WHERE Cod_Iva = '22'");
    EXPECT_EQ(linee(leggi(u'I')),
              QStringList({"|22        |IVA22     |Ordinaria", "|4         |4         |Minima"}));
    EXPECT_EQ(righeCollegamento(), 4);
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ListaTabelleHost, ALinkThatCouldNotBeWrittenIsListedWithoutAnOutsideCode) {
    comune("INSERT INTO CA_PAGAM_TIPO (cod_tipo_pag, des_tipo_pag, ind_tipo_pag) VALUES "
           "('RB', 'Ricevuta bancaria', 'R'), ('RD', 'Rimessa diretta', 'D')");
    azienda("INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) "
            "VALUES ('00', 'T', 'RD', 'RIM', 'Rimessa diretta')");
    // The trigger has to come after the RD link is stored, since it refuses every later insert.
    // Reading still works, so only the new RB link fails.
    azienda("CREATE TRIGGER rifiuta BEFORE INSERT ON XX_TAB_IMPORT "
            "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END");
    const ListaCodiciHost lista = leggi(u'T');
    // The stored link shows; the one the listing could not store shows no outside code.
    EXPECT_EQ(linee(lista), QStringList({"|RB        |          |Ricevuta bancaria",
                                         "|RD        |RIM       |Rimessa diretta"}));
    // A null result means there is no row at all, as opposed to a row with an empty outside code.
    EXPECT_TRUE(codiceEsterno("00", "T", "RB").isNull());
    EXPECT_FALSE(lista.fallimenti.empty());
}

TEST_F(ListaTabelleHost, ObsoleteRowIsNeitherListedNorLinked) {
    azienda("INSERT INTO PZ_LISTINI (cod_listino, des_listino, dat_obsoleto) VALUES "
            "('001', 'Base', NULL), ('002', 'Vecchio', '2020-01-01')");
    const ListaCodiciHost lista = leggi(u'L');
    EXPECT_EQ(linee(lista), QStringList({"|001       |001       |Base"}));
    EXPECT_TRUE(codiceEsterno("00", "L", "002").isNull());
    EXPECT_EQ(righeCollegamento(), 1);
}

TEST_F(ListaTabelleHost, EmptyHostTableGivesTheHeadingAloneAndEsitoOne) {
    const ListaCodiciHost lista = leggi(u'V');
    EXPECT_EQ(lista.esito, 1);
    EXPECT_TRUE(lista.righe.isEmpty());
    // With no rows the model still has its row 0, made of blank fields 10, 10 and 28 wide.
    ModelloCodici modello(false);
    modello.imposta(lista.righe);
    ASSERT_EQ(modello.rowCount(), 1);
    EXPECT_EQ(modello.linea(0),
              "|" + QString(10, u' ') + "|" + QString(10, u' ') + "|" + QString(28, u' '));
    // An unreadable table also gives esito 1, so the absence of a dialog is what marks an empty
    // one.
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}

TEST_F(ListaTabelleHost, UnreadableHostTableIsReportedOnceAndWritesNothing) {
    azienda("INSERT INTO MG_TIPOOMAG (cod_tipoomag, des_tipoomag) VALUES ('SM', 'Sconto merce')");
    azienda("DROP TABLE MG_TIPOOMAG");
    const ListaCodiciHost lista = leggi(u'O');
    EXPECT_EQ(lista.esito, 1);
    EXPECT_TRUE(lista.righe.isEmpty());
    // Asserted rather than expected, because the next check reads the first entry.
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci()[0].testo.startsWith(
        "Si è verificato il seguente errore nella Sub Leggi_TABELLE_su_Q :"));
    EXPECT_EQ(righeCollegamento(), 0);
}

TEST_F(ListaTabelleHost, UnreadableLinkTableWritesNoLinkRowNorDocumentTypeField) {
    causale("CAR", "+");
    tipoDoc("A1", "CAR");
    // The host tables stay readable and only the links are gone. The listing then gives no rows at
    // all, rather than codes without their outside codes, and leaves the document type's field
    // empty.
    azienda("DROP TABLE XX_TAB_IMPORT");
    const ListaCodiciHost lista = leggi(u'M', "01");
    EXPECT_TRUE(lista.righe.isEmpty());
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_EQ(campoTipoDoc("A1"), "");
}

TEST_F(ListaTabelleHost, EachKindReadsItsTableAndItsMasterNames) {
    // Only 0401001 is to be listed: 0401 is at level 2 and 0401002 belongs to another model.
    comune("INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) "
           "VALUES ('STD', '0401001', 3, 'Clienti Italia'), ('STD', '0401', 2, 'Mastro'), "
           "('ALT', '0401002', 3, 'Altro modello')");
    comune("INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('RD', 'Rimessa diretta')");
    comune("INSERT INTO CA_VALUTE (cod_valuta, des_valuta) VALUES ('EUR', 'Euro')");
    comune("INSERT INTO CA_LINGUA (cod_lingua, des_lingua) VALUES ('IT', 'Italiano')");
    comune("INSERT INTO CA_PAGAM_TIPO (cod_tipo_pag, des_tipo_pag) VALUES ('B', 'Bonifico')");
    comune("INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES ('A01', 'Agente Uno'), "
           "('000201', 'Cantina Fornitrice')");
    comune("INSERT INTO CA_BANCHE (cod_banca, des_banca) VALUES ('0306', 'Banca Toscana')");
    // A02 has no name in CA_ANAGRAFICHE and must still be listed, with an empty description.
    azienda("INSERT INTO CO_AGENTI (cod_agente) VALUES ('A01'), ('A02')");
    // AG2 points to a bank that does not exist, so its description is empty and not a bare
    // "9999-".
    azienda("INSERT INTO CO_AGENZIA_AZI (cod_agenzia_azi, cod_banca) VALUES ('AG1', '0306'), "
            "('AG2', '9999')");
    azienda("INSERT INTO MG_TIPOOMAG (cod_tipoomag, des_tipoomag) VALUES ('SM', 'Sconto merce')");
    // The customer 000101 must stay out of the supplier listing.
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000201', 'F'), "
            "('000101', 'C')");
    struct Caso {
        QChar tipo;
        QString lavoro;
        QStringList linee;
    };
    const Caso casi[] = {
        {u'C', "00", {"|0401001   |0401001   |Clienti Italia"}},
        {u'P', "00", {"|RD        |RD        |Rimessa diretta"}},
        {u'A', "00", {"|A01       |A01       |Agente Uno", "|A02       |A02       |"}},
        {u'O', "00", {"|SM        |SM        |Sconto merce"}},
        {u'B', "00", {"|AG1       |AG1       |0306-Banca Toscana", "|AG2       |AG2       |"}},
        {u'V', "00", {"|EUR       |EUR       |Euro"}},
        {u'G', "00", {"|IT        |IT        |Italiano"}},
        {u'T', "00", {"|B         |B         |Bonifico"}},
        {u'F', "02", {"|000201    |000201    |Cantina Fornitrice"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(linee(leggi(c.tipo, c.lavoro)), c.linee) << QString(c.tipo).toStdString();
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ListaTabelleHost, LongCodesAreKeyedByTheirFirstTenCharactersAndDescriptionsCutToSixty) {
    // The first two codes are both cut to ARTICOLO00 and so share one link row.
    azienda("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('ARTICOLO0001', 'Primo'), "
            "('ARTICOLO0002', 'Gemello'), ('BREVE', ' Breve ')");
    // Both long codes keep their own line, but each shows Primo, the description stored in the
    // shared link row. The spaces around Breve are trimmed.
    const ListaCodiciHost articoli = leggi(u'Z');
    EXPECT_EQ(linee(articoli),
              QStringList({"|ARTICOLO00|ARTICOLO00|Primo", "|ARTICOLO00|ARTICOLO00|Primo",
                           "|BREVE     |BREVE     |Breve"}));
    // Three articles give two link rows, and the repeated key is not reported as a failure.
    EXPECT_EQ(righeCollegamento(), 2);
    EXPECT_EQ(linee(leggi(u'Z')), linee(articoli));

    // The text has 62 characters, so a cut at 60 keeps the 59 d and the e, and drops fg.
    const QString lunga = QString(59, u'd') + QStringLiteral("efg");
    comune("INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('PAGAMENTO30GG', ?)", {lunga});
    EXPECT_EQ(linee(leggi(u'P')),
              QStringList({"|PAGAMENTO3|PAGAMENTO3|" + QString(59, u'd') + QStringLiteral("e")}));
    // The stored description is cut as well, not just the one shown.
    EXPECT_EQ(valore("SELECT Des_Tab_Q FROM XX_TAB_IMPORT WHERE Tipo_Tab = 'P' AND "
                     "Cod_Tab_Q = 'PAGAMENTO3'"),
              QString(59, u'd') + QStringLiteral("e"));
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ListaTabelleHost, CustomerFilterIsALiteralPrefixOfTheOutsideCode) {
    // As a LIKE pattern an unescaped %AB would also match XAB1. Taken literally it matches %AB1
    // and %AB itself, while %A is too short and NULL or empty codes never match. 000006 has the
    // prefix but is a supplier.
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_esterno) VALUES "
            "('000001', 'C', '%AB1'), ('000002', 'C', 'XAB1'), ('000003', 'C', '%A'), "
            "('000004', 'C', NULL), ('000005', 'C', ''), ('000006', 'F', '%AB9'), "
            "('000007', 'C', '%AB')");
    FiltriListaHost filtri;
    filtri.inizioCodiceEsterno = "%AB";
    for (const QChar tipo : {u'X', u'N'}) {
        QStringList codici;
        for (const RigaCodici& r : leggi(tipo, "00", filtri).righe)
            codici << r.codiceHost;
        EXPECT_EQ(codici, QStringList({"000001", "000007"})) << QString(tipo).toStdString();
    }
    QStringList fornitori;
    for (const RigaCodici& r : leggi(u'F', "02", filtri).righe)
        fornitori << r.codiceHost;
    EXPECT_EQ(fornitori, QStringList({"000006"}));
    // An underscore stands for any one character in LIKE, so unescaped it would bring back the
    // customers with a code. No code starts with a real underscore.
    filtri.inizioCodiceEsterno = "_";
    EXPECT_TRUE(leggi(u'X', "00", filtri).righe.isEmpty());
}

TEST_F(ListaTabelleHost, GoodsGroupFilterKeepsTheArticlesOfThatGroup) {
    azienda("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc) VALUES "
            "('EXTRA', 'Olio', 'OLI'), ('ROSSO', 'Vino', 'VIN'), ('SENZA', 'Nessuno', NULL)");
    FiltriListaHost filtri;
    filtri.gruppoMerceologico = "OLI";
    EXPECT_EQ(linee(leggi(u'Z', "00", filtri)), QStringList({"|EXTRA     |EXTRA     |Olio"}));
    // Without the filter the article with a NULL group is listed too.
    EXPECT_EQ(leggi(u'Z').righe.size(), 3);
}

TEST_F(ListaTabelleHost, WorkModeIsPartOfTheKey) {
    comune("INSERT INTO CA_IVA (Cod_Iva, des_iva) VALUES ('22', 'Ordinaria')");
    leggi(u'I', "00");
    // There is no WHERE, so this must run while the work mode 00 row is the only one. The 03
    // listing then creates its own row, starting again from 22.
    azienda("UPDATE XX_TAB_IMPORT SET Cod_Tab_D = 'V22'");
    EXPECT_EQ(linee(leggi(u'I', "03")), QStringList({"|22        |22        |Ordinaria"}));
    EXPECT_EQ(codiceEsterno("00", "I", "22"), "V22");
    EXPECT_EQ(codiceEsterno("03", "I", "22"), "22");
}

TEST_F(ListaTabelleHost, ClassificationCodesKeepTheirSlotsWhenTheFirstIsEmpty) {
    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES ('000001', 'C')");
    leggi(u'N');
    // The value holds four slots of two characters: blank, B2, blank, D4. Trimming it on the left
    // would move B2 into the first slot.
    azienda("UPDATE XX_TAB_IMPORT SET Cod_Tab_D = '  B2  D4'");
    const ListaCodiciHost lista = leggi(u'N');
    ASSERT_EQ(lista.righe.size(), 1);
    EXPECT_EQ(LineaCodici::linea(lista.righe[0], false), "|000001    |  B2  D4  |");
}

TEST_F(ListaTabelleHost, AListingReadsItsRowsWithoutAQueryPerRow) {
    // Statements of a first listing (reading and adding the link rows) and of a second one.
    const auto istruzioni = [this](int clienti) {
        // Both tables are emptied so that the first listing of each run has to add all its links.
        azienda("DELETE FROM CO_CLIFOR");
        azienda("DELETE FROM XX_TAB_IMPORT");
        // One transaction a database: the company's holds the common archives too.
        for (Db* db : {&a.azienda, &a.comune}) {
            Transazione transazione(*db);
            for (int i = 0; i < clienti; ++i) {
                // Client 7 becomes 000007.
                const QString codice = QString::number(i).rightJustified(6, u'0');
                if (db == &a.azienda)
                    azienda("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES (?, 'C')",
                            {codice});
                else
                    comune("INSERT OR IGNORE INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) "
                           "VALUES (?, ?)",
                           {codice, "Cliente " + codice});
            }
            EXPECT_TRUE(transazione.conferma().ok());
        }
        // A listing may query either database, so the two counters are added up.
        const auto contate = [this] {
            return a.azienda.istruzioniEseguite() + a.comune.istruzioniEseguite();
        };
        // The counters only grow, so each listing is measured as a difference. With 100 at the
        // start, 120 after the first and 125 after the second, the pair is 20 and 5.
        const quint64 inizio = contate();
        EXPECT_EQ(leggi(u'X').righe.size(), clienti);
        const quint64 prima = contate() - inizio;
        EXPECT_EQ(leggi(u'X').righe.size(), clienti);
        return std::pair{prima, contate() - inizio - prima};
    };
    const auto [primaPoche, secondaPoche] = istruzioni(3);
    const auto [primaMolte, secondaMolte] = istruzioni(500);
    // Once the links exist, 3 rows and 500 rows must cost exactly the same number of statements.
    // The first listing of 500 is allowed 50 at most.
    EXPECT_EQ(secondaPoche, secondaMolte);
    // The new link rows go in a few at a time: far fewer statements than rows.
    EXPECT_LE(primaMolte * 10, 500u);
    // Shows that the low count was not reached by leaving links unwritten.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM XX_TAB_IMPORT"), 500);
}

} // namespace
