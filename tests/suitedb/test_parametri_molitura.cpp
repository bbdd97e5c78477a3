/*
 * Checks that the oil unloading document type is cut from the start of record 013, both from a
 * vector and from XX_PAR_REGLUTEM.
 */
#include "AmbienteSuite.h"

#include "suitedb/ParametriMolitura.h"
#include "suitedb/SchemaSuite.h"

TEST(ParametriMolitura, UnloadingTypeIsTheFirstFiveCharactersOfFieldOne) {
    VettoreParametri vettore{};
    // Elements count from 0 here, so element 0 is campo_01. The cut comes before the trim: " SCM
    // 1234567890" gives " SCM ", then "SCM".
    vettore[0] = QStringLiteral(" SCM 1234567890");
    EXPECT_EQ(ParametriMolitura::decodifica(vettore).tipoDocScaricoOlio, "SCM");
    vettore[0] = QStringLiteral("MOLIT");
    EXPECT_EQ(ParametriMolitura::decodifica(vettore).tipoDocScaricoOlio, "MOLIT");
    vettore[0].clear();
    EXPECT_EQ(ParametriMolitura::decodifica(vettore).tipoDocScaricoOlio, "");
}

TEST(ParametriMolitura, ReaderGivesTheRecordOrNotFound) {
    AmbienteSuite a;
    ASSERT_EQ(Crea_Tabelle_Q_Lutem(a.contesto).esito, 0);
    EXPECT_EQ(leggiParametriMolitura(a.contesto).esito, Esito::kNonTrovato);
    a.esegui("INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01) VALUES ('013', 'SCM  resto')");
    const LetturaParametriMolitura l = leggiParametriMolitura(a.contesto);
    EXPECT_EQ(l.esito, Esito::kTrovato);
    EXPECT_EQ(l.valore.tipoDocScaricoOlio, "SCM");
    EXPECT_TRUE(a.dialoghi.voci().isEmpty());
}
