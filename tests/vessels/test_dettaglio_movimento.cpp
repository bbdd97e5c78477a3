/*
 * Checks the detail text built for a row of the movement list. The tests store movements, build
 * the row as the list would show it and pass it to Visualizza_Movimento, which has to find the
 * movement again from that text. With the oil options on, the detail of some document types also
 * carries a linked movement after a separator line.
 */
#include "support/AmbienteTools.h"

#include "vessels/DettaglioMovimento.h"

namespace {

class DettaglioMovimento : public testing::Test {
protected:
    AmbienteTools a;
    ContestoHost contesto{a.azienda,
                          a.azienda,
                          AmbienteTools::kAzienda,
                          AmbienteTools::kAzienda,
                          QString(),
                          QStringLiteral("01"),
                          a.dialoghi};

    void SetUp() override {
        a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_controparte) VALUES "
                 "('CAR', '+', '2'), ('SCA', '-', NULL)");
        a.esegui("INSERT INTO CA_ANAGRAFICHE (Cod_Anagra, des_ragsoc) VALUES ('000202', 'Rossi')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero1) VALUES "
                 "('TRA', 'Travaso', 'T01+-'), ('SCC', 'Scarico contestuale', 'S01'), "
                 "('CAR', 'Carico', 'C01  ')");
    }
    // Stores a head and a single line, numbered 1. vaso and partita go in the free fields that the
    // detail shows as Recipiente and Partita; a null QVariant leaves the field NULL.
    void movimento(int prg, const QString& tipo, const QString& causale, const QVariant& vaso,
                   const QVariant& partita) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, Dat_Doc, "
                 "ora_movimento, cod_clifor_c) VALUES (?, ?, ?, '2025-03-05', '08:30', '000202')",
                 {prg, tipo, QString::number(prg)});
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, "
                 "Des_articolo_riga, Cod_Um_Doc, Qta_Merce, Prz_Merce, val_merce_doc, "
                 "Cod_Caumag, des_campo_libero4, qta_campo_libero16) VALUES (?, 1, 'ART1', "
                 "'Olio', 'KG', 12.5, 2, 25, ?, ?, ?)",
                 {prg, causale, vaso, partita});
    }
    // The detail's text, as the window shows it: here no read fails.
    QString dettaglio(const QString& riga, const OpzioniDettaglio& o) {
        const DettaglioMostrato d = Visualizza_Movimento(contesto, riga, o);
        EXPECT_TRUE(d.fallimenti.empty());
        return d.testo;
    }
    // Both %1 are replaced by the movement number padded to 8 columns, so 15 ends the row as "|
    // 15|  1|      15". The article, quantity and date are fixed text and need not match the
    // stored movement.
    static QString linea(int prg) {
        return QStringLiteral("|05/03/2025|08:30|ART1         |+|KG|   12,50|%1|  1|%1")
            .arg(prg, 8);
    }
    OpzioniDettaglio olio() const {
        OpzioniDettaglio o;
        o.olio = true;
        o.Tipo_Doc_Scarico_Contestuale = QStringLiteral("SCC");
        return o;
    }
};

TEST_F(DettaglioMovimento, RecipienteEPartitaSullUltimaRiga) {
    movimento(15, QStringLiteral("CAR"), QStringLiteral("CAR"), QStringLiteral("V1"), 7);
    // Default options leave the oil handling off, hence no linked movement at the end.
    const QString d = dettaglio(linea(15), {});
    EXPECT_TRUE(d.startsWith("- Articolo      : ART1 - Olio\r\n")) << d.toStdString();
    EXPECT_TRUE(d.contains("- Fornitore   : 000202 - Rossi\r\n")) << d.toStdString();
    EXPECT_TRUE(d.endsWith("- Recipiente : V1- Partita  : 7")) << d.toStdString();
    EXPECT_FALSE(d.contains("Collegato"));
}

TEST_F(DettaglioMovimento, SaldoPrecedenteNienteEMovimentoCollegatoInOlio) {
    // An opening balance row has asterisks where the movement number would be, so there is nothing
    // to look up and the detail is empty.
    EXPECT_EQ(dettaglio(QStringLiteral("|30/06/2025|00:00|Saldo Preced.|+|KG|  "
                                       "100,00|********"),
                        olio()),
              "");
    // Four consecutive numbers, each with its own vessel, so the vessel shown tells which movement
    // was linked. Number 15 is a transfer and must find the unload before it, 14 with V0; number
    // 16 is of the contextual unload type and must find the load after it, 17 with V3.
    movimento(14, QStringLiteral("CAR"), QStringLiteral("SCA"), QStringLiteral("V0"), QVariant());
    movimento(15, QStringLiteral("TRA"), QStringLiteral("CAR"), QStringLiteral("V1"), QVariant());
    movimento(16, QStringLiteral("SCC"), QStringLiteral("SCA"), QStringLiteral("V2"), QVariant());
    movimento(17, QStringLiteral("CAR"), QStringLiteral("CAR"), QStringLiteral("V3"), QVariant());

    const QString meno = dettaglio(linea(15), olio());
    const QStringList parti = meno.split("*********Movimento Collegato**********");
    // Stops the test if the separator is missing, since parti[1] below would be out of range.
    ASSERT_EQ(parti.size(), 2) << meno.toStdString();
    EXPECT_TRUE(parti[1].contains("- Recipiente : V0")) << meno.toStdString();

    const QString piu = dettaglio(linea(16), olio());
    // value(1) gives an empty string when there is no second part, so a missing link fails the
    // check instead of reading past the list.
    EXPECT_TRUE(
        piu.split("*********Movimento Collegato**********").value(1).contains("- Recipiente : V3"))
        << piu.toStdString();
    // The same movement that had a link above has none once the oil options are off.
    EXPECT_FALSE(dettaglio(linea(15), {}).contains("Collegato"));
}

} // namespace
