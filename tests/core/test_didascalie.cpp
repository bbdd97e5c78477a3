/*
 * Checks how captions and help texts of free fields are read from TS_CAMPILIBERI, a table of the
 * system database. The fixture creates that database, sets the parameters the keys are built from
 * and inserts three rows; the tests then read through Leggi_TS_CAMPILIBERI and look at outcome,
 * text and failure. The reader shows no dialog itself, and it leaves the system connection as it
 * found it, closed or open.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteShell.h"

#include "core/ConnessioneSistema.h"
#include "core/DidascalieCampiLiberi.h"

#include <gtest/gtest.h>

namespace {

using namespace DidascalieCampiLiberi;

struct Didascalie {
    AmbienteShell a;
    Db sistema;

    Didascalie() {
        a.database.crea("qSYS", {"sistema"});
        sistema = a.database.apri("qSYS");
        // With company 001 and two different database names, chiaveAzienda gives AZI_001 and
        // chiaveComune gives COM_001, the keys of the first two rows below.
        ParametriGenerali& p = a.stato.parametri;
        p.Nome_Server = a.database.server();
        p.Azienda_Sel = "001";
        p.Nome_Db_Azienda = "QAZI001";
        p.Nome_Db_Comune = "QCOMUNE";
        aggiungi("MG_MOVMAGR", "des_campo_libero1", "AZI_001", "Lotto Cantina", QVariant());
        aggiungi("CA_ANAGRAFICHE", "des_campo_libero2", "COM_001", "Codice Accisa",
                 QStringLiteral("Codice Accisa del cliente"));
        // Same table and field as the row before, but stored under the company database's name, so
        // a lookup with the wrong key returns a visibly different caption.
        aggiungi("CA_ANAGRAFICHE", "des_campo_libero2", "QAZI001", "Accisa (un database)",
                 QVariant());
    }
    void aggiungi(const char* tabella, const char* campo, const char* chiave, const char* label,
                  const QVariant& aiuto) {
        const auto r =
            sistema.esegui("INSERT INTO TS_CAMPILIBERI (cod_tabella, cod_campo, "
                           "des_database, des_label, des_help) VALUES (?, ?, ?, ?, ?)",
                           {QString::fromLatin1(tabella), QString::fromLatin1(campo),
                            QString::fromLatin1(chiave), QString::fromUtf8(label), aiuto});
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
    }
};

} // namespace

TEST(Leggi_TS_CAMPILIBERI, CaptionAndHelpByTableFieldAndKey) {
    Didascalie d;
    struct Caso {
        const char* tabella;
        qint16 tipo;
        const char* campo;
        QString chiave;
        qint16 esito;
        const char* testo;
    };
    // Found with no text is not the same as missing: a null help and the kind 3 both give kTrovata
    // and an empty text, while a field or a key without a row gives kMancante.
    const Caso casi[] = {
        {"MG_MOVMAGR", kDidascalia, "des_campo_libero1", chiaveAzienda(d.a.stato), kTrovata,
         "Lotto Cantina"},
        {"MG_MOVMAGR", kAiuto, "des_campo_libero1", chiaveAzienda(d.a.stato), kTrovata, ""},
        {"CA_ANAGRAFICHE", kAiuto, "des_campo_libero2", chiaveComune(d.a.stato), kTrovata,
         "Codice Accisa del cliente"},
        {"CA_ANAGRAFICHE", 3, "des_campo_libero2", chiaveComune(d.a.stato), kTrovata, ""},
        {"MG_MOVMAGR", kDidascalia, "des_campo_libero2", chiaveAzienda(d.a.stato), kMancante, ""},
        {"MG_MOVMAGR", kDidascalia, "des_campo_libero1", "AZI_002", kMancante, ""},
    };
    for (const Caso& c : casi) {
        const auto letta = Leggi_TS_CAMPILIBERI(d.a.stato, QString::fromLatin1(c.tabella), c.tipo,
                                                QString::fromLatin1(c.campo), c.chiave);
        EXPECT_EQ(letta.esito, c.esito) << c.campo << " " << c.tipo;
        EXPECT_EQ(letta.testo, QString::fromUtf8(c.testo)) << c.campo << " " << c.tipo;
        EXPECT_FALSE(letta.fallimento.has_value()) << c.campo << " " << c.tipo;
    }
    EXPECT_TRUE(d.a.dialoghi.voci().isEmpty());
    EXPECT_FALSE(d.a.stato.connessioni.terzaAperta());
}

TEST(Leggi_TS_CAMPILIBERI, OneDatabaseLooksCommonTablesUpUnderTheCompanyDatabase) {
    Didascalie d;
    // Both database names are now QAZI001, and chiaveComune must then give that name instead of
    // COM_001, which would find "Codice Accisa".
    d.a.stato.parametri.Nome_Db_Comune = "QAZI001";
    const auto letta = Leggi_TS_CAMPILIBERI(d.a.stato, "CA_ANAGRAFICHE", kDidascalia,
                                            "des_campo_libero2", chiaveComune(d.a.stato));
    EXPECT_EQ(letta.testo, "Accisa (un database)");
}

TEST(Leggi_TS_CAMPILIBERI, DatabaseErrorComesBackAndIsNotAMissingCaption) {
    Didascalie d;
    // Without the table the query itself fails, which must give kErrore and a filled fallimento,
    // not kMancante.
    d.sistema.esegui("DROP TABLE TS_CAMPILIBERI");
    const auto letta = Leggi_TS_CAMPILIBERI(d.a.stato, "MG_MOVMAGR", kDidascalia,
                                            "des_campo_libero1", chiaveAzienda(d.a.stato));
    EXPECT_EQ(letta.esito, kErrore);
    EXPECT_EQ(letta.testo, "");
    EXPECT_TRUE(d.a.dialoghi.voci().isEmpty());
    // Shown as the windows that write the missing captions show it.
    ASSERT_TRUE(letta.fallimento.has_value());
    riporta(d.a.dialoghi, *letta.fallimento);
    ASSERT_EQ(d.a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(d.a.dialoghi.voci()[0].testo.startsWith(
        QString::fromUtf8("Si è verificato il seguente errore nella Sub Leggi_TS_CAMPILIBERI :")));
    EXPECT_FALSE(d.a.stato.connessioni.terzaAperta());
}

TEST(Leggi_TS_CAMPILIBERI, AnOpenSystemConnectionIsUsedAndLeftOpen) {
    Didascalie d;
    // Keeps the system connection open until the test ends; the reader has to borrow it, because
    // closing it would take it away from its holder.
    const ConnessioneSistema finestra(d.a.stato);
    const auto letta = Leggi_TS_CAMPILIBERI(d.a.stato, "MG_MOVMAGR", kDidascalia,
                                            "des_campo_libero1", chiaveAzienda(d.a.stato));
    EXPECT_EQ(letta.testo, "Lotto Cantina");
    EXPECT_TRUE(d.a.dialoghi.voci().isEmpty());
    EXPECT_TRUE(d.a.stato.connessioni.terzaAperta());
}
