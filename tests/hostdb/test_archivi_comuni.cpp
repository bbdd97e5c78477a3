/*
 * Checks that writes to the common archives take part in a posting opened on the company
 * connection. The fixture seeds party 000001 and its counter through a.comune; the tests then read
 * and write through the host context while a Transazione on a.azienda is open, and look again once
 * its scope has ended. The context picks the connection and the table name at each call, so one
 * context object serves both inside and outside a posting. A posting has to be confirmed before
 * its scope closes, or its common rows go back with it.
 */
#include "support/AmbienteAnagrafiche.h"

#include "hostdb/Anagrafiche.h"
#include "hostdb/ContatoriHost.h"
#include "hostdb/NazioniLocalita.h"

namespace {

// The common archives in their own database, attached to the company connection as the
// connection opener leaves them.
struct ArchiviComuni : ::testing::Test {
    AmbienteAnagrafiche a;

    void SetUp() override {
        AmbienteAnagrafiche::esegui(a.comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) "
                                              "VALUES ('000001', 'Cantina Rossi')");
        AmbienteAnagrafiche::esegui(
            a.comune,
            "INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', 1)");
    }

    QVariant sorgenteSullaComune() { return AmbienteAnagrafiche::valore(a.comune, kSorgente); }

    // Read from the common-archives connection while the company's posting is open: the
    // embedded engine gives the committed row; the server makes the read wait for the end of
    // the posting, which on one thread ends only with the lock wait's error 1222.
    void nullaVistoDallEsterno() {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto letta = a.comune.scalare(kSorgente);
        if (SqlServerDiProva::attivo()) {
            EXPECT_EQ(letta.errore.numero, "1222") << letta.errore.descrizione.toStdString();
        } else {
            // A failed ASSERT leaves this helper but not the calling test, which goes on with its
            // remaining checks.
            ASSERT_TRUE(letta.ok()) << letta.errore.descrizione.toStdString();
            EXPECT_TRUE(letta.valore.value_or(QVariant()).isNull());
        }
    }

    static constexpr char kSorgente[] =
        "SELECT cod_sorgente FROM CA_ANAGRAFICHE WHERE cod_anagra = '000001'";
};

TEST_F(ArchiviComuni, PostingSeesItsOwnRowsAndTakesThemBackWithItsRollback) {
    const ContestoHost c = a.contesto();
    {
        Transazione registrazione(a.azienda);
        ASSERT_TRUE(registrazione.ok());
        // A party written inside the posting, as the imports create them.
        const auto nuova = c.archiviComuni().esegui(
            QStringLiteral("INSERT INTO %1 (cod_anagra, des_ragsoc, Cod_naz) VALUES (?, ?, ?)")
                .arg(c.tabellaComune("CA_ANAGRAFICHE")),
            {"000002", "Frantoio Verdi", "IT"});
        ASSERT_TRUE(nuova.ok()) << nuova.errore.descrizione.toStdString();
        EXPECT_TRUE(Aggiorna_CA_ANAGRAFICHE(c, kAggiornaSorgente, "000001", "IMP").valore);

        const auto ragione = Leggi_CA_ANAGRAFICHE(c, "000002", 1);
        EXPECT_EQ(ragione.esito, 0);
        EXPECT_EQ(ragione.valore.toString(), "Frantoio Verdi");
        EXPECT_EQ(Leggi_CA_ANAGRAFICHE(c, "000001", 12).valore.toString(), "IMP");
        // Nothing of it is seen from outside before the end of the posting.
        nullaVistoDallEsterno();
    } // not confirmed
    // The two reads give 1 for different reasons: party 000002 is gone, while 000001 is still
    // there with its cod_sorgente back to NULL.
    EXPECT_EQ(Leggi_CA_ANAGRAFICHE(c, "000002", 1).esito, 1);
    EXPECT_EQ(Leggi_CA_ANAGRAFICHE(c, "000001", 12).esito, 1);
    EXPECT_TRUE(sorgenteSullaComune().isNull());
    EXPECT_TRUE(a.dialoghi.voci().isEmpty()) << a.dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ArchiviComuni, ConfirmedPostingKeepsItsCommonRows) {
    const ContestoHost c = a.contesto();
    {
        Transazione registrazione(a.azienda);
        EXPECT_TRUE(Aggiorna_CA_ANAGRAFICHE(c, kAggiornaSorgente, "000001", "IMP").valore);
        ASSERT_TRUE(registrazione.conferma().ok());
    }
    // Read over the common connection itself, so the value is known to have reached the common
    // database after the posting closed.
    EXPECT_EQ(sorgenteSullaComune().toString(), "IMP");
}

TEST_F(ArchiviComuni, OutsideAPostingTheCommonConnectionIsUsed) {
    const ContestoHost c = a.contesto();
    // Addresses are compared because it must be the very same connection object: a second
    // connection to the same database would stand outside the posting.
    EXPECT_EQ(&c.archiviComuni(), &a.comune);
    EXPECT_EQ(c.tabellaComune("CA_NAZIONI"), "CA_NAZIONI");
    Transazione registrazione(a.azienda);
    EXPECT_EQ(&c.archiviComuni(), &a.azienda);
    // The expected name is asked of the dialect, since the way to name a table of another database
    // depends on the engine the tests run on.
    EXPECT_EQ(c.tabellaComune("CA_NAZIONI"),
              a.azienda.dialetto().tabellaComune("QAZI001", "QCOMUNE", "CA_NAZIONI"));
}

TEST_F(ArchiviComuni, PartyCodeCounterIsReadAndRaisedInsideThePosting) {
    const QString kRoutine = QStringLiteral("Agg_CA_PROGNUM");
    const ContestoHost c = a.contesto();
    {
        Transazione registrazione(a.azienda);
        const auto letto = PassiContatori::contatoreComune(c, kRoutine, "CA_ANAGRAFICHE");
        ASSERT_FALSE(letto.errore()) << letto.fallimento.testo().toStdString();
        ASSERT_TRUE(letto.trovato());
        EXPECT_EQ(letto.valore, 1);
        const auto scritto =
            PassiContatori::aggiornaContatoreComune(c, kRoutine, "CA_ANAGRAFICHE", 7);
        ASSERT_FALSE(scritto.errore());
        EXPECT_TRUE(scritto.trovato());
        EXPECT_EQ(PassiContatori::contatoreComune(c, kRoutine, "CA_ANAGRAFICHE").valore, 7);
        // A counter with no row gives kNonTrovato from the read and from the update alike, so a
        // caller has to look at the outcome to learn that no number was raised.
        EXPECT_EQ(PassiContatori::contatoreComune(c, kRoutine, "MANCANTE").esito,
                  Esito::kNonTrovato);
        EXPECT_EQ(PassiContatori::aggiornaContatoreComune(c, kRoutine, "MANCANTE", 7).esito,
                  Esito::kNonTrovato);
    }
    // The raise from 1 to 7 goes back with the unconfirmed posting, so the next posting starts
    // again from 1.
    EXPECT_EQ(PassiContatori::contatoreComune(c, kRoutine, "CA_ANAGRAFICHE").valore, 1);
}

} // namespace
