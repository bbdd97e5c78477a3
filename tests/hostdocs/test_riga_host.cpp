#include "support/AmbienteHost.h"

#include "hostdocs/RigaHost.h"

#include <QDate>

namespace {

// A table whose columns have no declared type: each keeps the type it was bound with.
struct RigheHost : AmbienteHost {
    void SetUp() override {
        AmbienteHost::SetUp();
        esegui(azienda, "CREATE TABLE PROVA (t, i, d, g, f, n)");
    }
    const QList<Colonna> colonne{
        dalProfilo("t", TipoColonna::Testo),    dalProfilo("i", TipoColonna::Intero),
        dalProfilo("d", TipoColonna::Decimale), dalProfilo("g", TipoColonna::Data),
        fissa("f", TipoColonna::Testo, "0"),    fissa("n", TipoColonna::Data),
    };
    QString tipi() {
        const auto r = azienda.primaRiga("SELECT typeof(t) || ' ' || typeof(i) || ' ' || "
                                         "typeof(d) || ' ' || typeof(g) || ' ' || typeof(f) "
                                         "|| ' ' || typeof(n) FROM PROVA");
        return r.valore ? r.valore->value(0).toString() : QString();
    }
};

TEST_F(RigheHost, EveryValueGoesInItsColumnsType) {
    const auto scritta = RigaHost(colonne)
                             .imposta("t", 12)
                             .imposta("i", "0")
                             .imposta("d", "1.5")
                             .imposta("g", QDate(2011, 3, 1))
                             .inserisci(azienda, "PROVA");
    ASSERT_TRUE(scritta.ok()) << scritta.errore.descrizione.toStdString();
    EXPECT_EQ(tipi(), "text integer real text text null");
    const auto r = azienda.primaRiga("SELECT t, i, d, g, f FROM PROVA");
    EXPECT_EQ(r.valore->value(0).toString(), "12");
    EXPECT_EQ(r.valore->value(2).toDouble(), 1.5);
    EXPECT_EQ(r.valore->value(3).toString(), "2011-03-01");
    EXPECT_EQ(r.valore->value(4).toString(), "0");
}

TEST_F(RigheHost, NullsAndEmptyTextsStayApart) {
    ASSERT_TRUE(RigaHost(colonne)
                    .imposta("t", QString(""))
                    .imposta("i", QVariant())
                    .imposta("d", QVariant())
                    .imposta("g", QVariant())
                    .inserisci(azienda, "PROVA")
                    .ok());
    EXPECT_EQ(tipi(), "text null null null text null");
}

TEST_F(RigheHost, AValueItsColumnCannotTakeRunsNothing) {
    const struct {
        const char* caso;
        const char* colonna;
        QVariant valore;
    } casi[] = {
        {"date as text", "g", "2011-03-01"},     {"invalid date", "g", QDate(2011, 2, 30)},
        {"word as number", "i", "uno"},          {"word as decimal", "d", "1,5x"},
        {"column not of the profile", "f", "1"}, {"unknown column", "z", "1"},
    };
    for (const auto& c : casi) {
        RigaHost riga(colonne);
        riga.imposta("t", "x").imposta("i", 1).imposta("d", 1).imposta("g", QDate(2011, 3, 1));
        riga.imposta(c.colonna, c.valore);
        EXPECT_FALSE(riga.inserisci(azienda, "PROVA").ok()) << c.caso;
    }
    // A profile column left without value.
    EXPECT_FALSE(RigaHost(colonne).imposta("t", "x").inserisci(azienda, "PROVA").ok());
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM PROVA"), 0);
}

} // namespace
