#include "support/AmbienteShell.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct Aziendali {
    AmbienteShell a;
    Aziendali() {
        a.database.crea("QAZI001", {"azienda"});
        ParametriGenerali& p = a.stato.parametri;
        p.Nome_Server = a.database.server();
        p.Nome_Db_Azienda = "QAZI001";
        p.Nome_Db_Comune = "QCOMUNE";
    }
    int apri() { return a.stato.connessioni.Apri_Data_Base_Q(a.stato.parametri, a.dialoghi); }
};

} // namespace

// Whatever the reason the common archives fail, the company connection opened before them is
// closed again, so that the next attempt can open both.
TEST(Apri_Data_Base_Q, FailedCommonArchivesLeaveNothingOpenAndTheNextAttemptOpens) {
    struct Caso {
        const char* guasto;
        int esito;
        const char* inizio;
    };
    const Caso casi[] = {
        {"mancante", Connessioni::kNonTrovato, "Il database della azienda (QCOMUNE) sul Server <"},
        {"non un database", Connessioni::kErrore,
         "Si è verificato il seguente errore alla riga 200 nella Sub Apri_Data_Base_Q :"},
    };
    for (const Caso& caso : casi) {
        Aziendali z;
        const QString file = z.a.database.cartella() + "/QCOMUNE.sqlite";
        if (caso.esito == Connessioni::kErrore) {
            QFile rotto(file);
            ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
            rotto.write(QByteArray(4096, 'x'));
        }
        EXPECT_EQ(z.apri(), caso.esito) << caso.guasto;
        EXPECT_FALSE(z.a.stato.connessioni.azienda().aperta()) << caso.guasto;
        EXPECT_FALSE(z.a.stato.connessioni.comuneSeparato()) << caso.guasto;
        ASSERT_EQ(z.a.dialoghi.voci().size(), 1) << caso.guasto;
        EXPECT_TRUE(z.a.dialoghi.voci()[0].testo.startsWith(QString::fromUtf8(caso.inizio)))
            << z.a.dialoghi.voci()[0].testo.toStdString();

        QFile::remove(file);
        z.a.database.crea("QCOMUNE", {"comune"});
        EXPECT_EQ(z.apri(), Connessioni::kAperta) << caso.guasto;
        EXPECT_TRUE(z.a.stato.connessioni.azienda().aperta());
        EXPECT_TRUE(z.a.stato.connessioni.comune().aperta());
        EXPECT_TRUE(z.a.stato.connessioni.comuneSeparato());
        EXPECT_EQ(z.a.dialoghi.voci().size(), 1) << caso.guasto;
    }
}
