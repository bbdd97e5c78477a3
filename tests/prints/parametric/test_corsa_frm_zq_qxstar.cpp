#include "AmbienteStampeParametriche.h"

#include "support/DatabaseDiProva.h"

#include <QFile>
#include <QRadioButton>

namespace {

// The print window's "&Ok" to the text file, on article A1 (unit PZ, factors 1 and 1) with one
// order row of 1 June 2024 under the cause ORD ("+" at 67).
class CorsaFrmZqQXSTAR : public AmbienteStampeParametriche {
protected:
    QTemporaryDir uscite;
    int corse = 0;

    void SetUp() override {
        AmbienteStampeParametriche::SetUp();
        record007(campo07Vuoto());
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um) VALUES ('A1', "
                 "'Articolo A1', 'PZ')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, mlt_unimis, mlt_unimis_div) VALUES "
                 "('A1', 'PZ', 1, 1)");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_CAUORD (cod_cauord, ind_qta_ordinata) VALUES ('ORD', '+')");
        a.esegui("INSERT INTO OR_ORDINIT (prg_ordine, cod_dep_mov, ind_clifor_c, cod_clifor_c) "
                 "VALUES (1, '001', 'C', '000001')");
        a.esegui("INSERT INTO OR_ORDINIR (prg_ordine, prg_ordine_riga, Cod_Art, Cod_Um_Doc, "
                 "Dat_Doc, cod_cauord, Qta_Merce, Qta_evasa, Prz_Merce) VALUES (1, 1, 'A1', "
                 "'PZ', '2024-06-01', 'ORD', 10, 4, 2.5)");
    }
    // The window on the only definition, for 2024 in period mode.
    void apriSulPeriodo(bool annoPrecedente) {
        apri();
        scrivi("Anno_Sel", "2024", "Dt_Stampa");
        if (!spunta("Saldi_Da_Mov")->isChecked())
            spunta("Saldi_Da_Mov")->click();
        if (spunta("Ok_Es_Pre")->isChecked() != annoPrecedente)
            spunta("Ok_Es_Pre")->click();
    }
    // The lines the run writes to the text file.
    QStringList corsa() {
        c<QRadioButton>("dstampa_2")->click();
        const QString file = uscite.filePath(QStringLiteral("stampa%1.txt").arg(++corse));
        a.dialoghi.scegliFile(file);
        a.dialoghi.svuota();
        c<QPushButton>("CmdOK")->click();
        EXPECT_EQ(testi(), QStringList{"Elaborazione Terminata"});
        QFile stampato(file);
        if (!stampato.open(QIODevice::ReadOnly))
            return {};
        QStringList righe = QString::fromLatin1(stampato.readAll()).split("\r\n");
        righe.removeLast();
        return righe;
    }
    static QStringList righeArticolo(const QStringList& righe) {
        return righe.filter(QStringLiteral("|A1    |"));
    }
};

// Both passes read the orders of the period as chosen: the line of 2023 shows the order of
// June 2024 too, and the assigned quantity keeps that line in a print that excludes the
// articles without one.
TEST_F(CorsaFrmZqQXSTAR, LaRigaDellAnnoPrecedenteLeggeGliOrdiniDelPeriodo) {
    const struct {
        const char* nome;
        const char* codici;
        const char* larghezze;
        bool annoPrecedente;
        QStringList righe;
    } casi[] = {
        {"ORDINATO",
         "00017167",
         "04060408",
         true,
         {"   1|A1    |2024|      10|", "   2|A1    |2023|      10|"}},
        {"ORDINATO", "00017167", "04060408", false, {"   1|A1    |2024|      10|"}},
        {"DA EVADERE",
         "0001714867",
         "0406040808",
         true,
         {"   1|A1    |2024|       6|      10|", "   2|A1    |2023|       6|      10|"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.nome) + (caso.annoPrecedente ? " with 2023" : ""));
        a.esegui("DELETE FROM XX_PAR_STAMPE");
        definizione(caso.nome, caso.codici, caso.larghezze);
        apriSulPeriodo(caso.annoPrecedente);
        ASSERT_EQ(finestra->stato().Data_Da, "20240101");
        ASSERT_EQ(finestra->stato().Data_A, "20241231");
        EXPECT_EQ(righeArticolo(corsa()), caso.righe);
        finestra.reset();
    }
}

// The captions of the free-field columns are those the host keeps for the company's movement
// rows, cut to the width; a field without one, or with an empty one, keeps the default.
TEST_F(CorsaFrmZqQXSTAR, IntestazioneConLeDidascalieDeiCampiLiberi) {
    a.database.crea(QStringLiteral("qSYS"), {QStringLiteral("sistema")});
    Db sistema = a.database.apri(QStringLiteral("qSYS"));
    for (const auto& [campo, testo] :
         {std::pair{"des_campo_libero1", "Data raccolta"}, std::pair{"qta_campo_libero14", ""},
          std::pair{"des_campo_libero5", "Vigneto"}})
        ASSERT_TRUE(sistema
                        .esegui("INSERT INTO TS_CAMPILIBERI (cod_tabella, cod_campo, "
                                "des_database, des_label) VALUES ('MG_MOVMAGR', ?, ?, ?)",
                                {QString::fromLatin1(campo), AmbienteTools::kAzienda,
                                 QString::fromLatin1(testo)})
                        .ok());
    // Another company's caption is not this one's.
    ASSERT_TRUE(sistema
                    .esegui("INSERT INTO TS_CAMPILIBERI (cod_tabella, cod_campo, des_database, "
                            "des_label) VALUES ('MG_MOVMAGR', 'des_campo_libero2', 'QAZI002', "
                            "'Altra')")
                    .ok());
    a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (cod_caumag, ind_qta_esistenza) VALUES "
                          "('CAR', '+')");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (1, '2024-09-20')");
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
             "cod_dep_mov, dat_movimento, Cod_Caumag, Qta_Merce, Prz_Merce, Val_Merce, "
             "qta_campo_libero14) VALUES (1, 1, 'A1', 'PZ', '001', '2024-09-20', 'CAR', 5, 0, 0, "
             "3)");
    definizione("LIBERI", "0137384395", "0612101008");
    apriSulPeriodo(false);
    const QStringList righe = corsa();
    ASSERT_GE(righe.size(), 7);
    EXPECT_EQ(righe[5], "Cod.Ar|Data raccolt|Campo libe|Vigneto   |Quantità|");
    EXPECT_EQ(righe[6], "      |Campo 1     |Campo 2   |Campo 5   |Campo 14|");
}

} // namespace
