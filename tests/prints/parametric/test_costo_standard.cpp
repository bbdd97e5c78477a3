/*
 * Checks how Funzioni_Speciali_Su_Articoli replaces an article's standard cost with its last
 * purchase cost. The operation number and the fallback price list go in through stato, and the
 * article row through c.righe.articolo, which must be loaded before each call. The cost is taken
 * from MG_CONART, or from PZ_PREZZIBASE when it is zero and a list is named, and must end up the
 * same in MG_ARTBASE, in the variant and in the loaded row. The last two tests make a write and a
 * read fail, and expect unchanged costs and one dialog.
 */
#include "AmbienteMotoreRiga.h"

#include "prints/parametric/engine/CostoStandard.h"

using namespace StampeParametriche;

namespace {

// The two cost readers query the tables again, so the checks see what was stored and not the row
// held in memory.
class CostoStandardTest : public AmbienteMotoreRiga {
protected:
    // ART1 with its standard cost, variant 1 at the same cost, and a 2024 stock row of depot
    // 001 with the last purchase cost (no row when ultimoCosto is an invalid QVariant).
    void prepara(const QVariant& standard, const QVariant& ultimoCosto, bool variante = true) {
        // Clearing these tables lets one test call prepara once per case. PZ_PREZZIBASE is left
        // alone, so list prices inserted beforehand survive each call.
        a.esegui("DELETE FROM MG_ARTBASE");
        a.esegui("DELETE FROM MG_ARTICOLI");
        a.esegui("DELETE FROM MG_CONART");
        if (variante)
            a.esegui("INSERT INTO MG_ARTICOLI (cod_art, prg_art, val_costo_std) "
                     "VALUES ('ART1', 1, ?)",
                     {standard});
        if (ultimoCosto.isValid())
            conart("ART1", QStringLiteral("val_uca_acquis = %1").arg(ultimoCosto.toString()));
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um) VALUES ('ART1', 'A', "
                 "'PZ')");
        // No WHERE clause is needed because ART1 is the only row left. The article row is loaded
        // after this update so that it carries the cost under test.
        a.esegui("UPDATE MG_ARTBASE SET val_costo_std = ?", {standard});
        c.righe.articolo = riga("MG_ARTBASE", "cod_art", "ART1");
    }
    QVariant costoArticolo(const char* codice = "ART1") {
        return riga("MG_ARTBASE", "cod_art", codice).value("val_costo_std");
    }
    QVariant costoVariante(const char* codice = "ART1") {
        const auto r = a.azienda.scalare(
            "SELECT val_costo_std FROM MG_ARTICOLI WHERE cod_art = ? AND prg_art = 1", {codice});
        return r.valore.value_or(QVariant());
    }
};

TEST_F(CostoStandardTest, CostoStandardDallUltimoCostoDAcquisto) {
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('ART1', 'L9', '001', 1, 9.9), ('ART1', 'L7', '001', 1, NULL)");
    const QVariant nullo(QMetaType(QMetaType::Double));
    // Operation 4 writes only over a standard cost of 0, operation 5 only over a nonzero one,
    // negative included; a null cost is left alone by both, and operation 8 writes nothing. With a
    // last cost of 0, list L9 supplies 9.9, while L8 (no row) and L7 (null price) leave the cost
    // as it was.
    const struct {
        qint16 operazione;
        QVariant standard;
        QVariant ultimoCosto;
        const char* listino;
        bool variante;
        QVariant atteso; // Null: the standard cost stays
    } casi[] = {
        {4, 0, 12.5, "", true, 12.5},        {5, 0, 12.5, "", true, nullo},
        {5, 8, 12.5, "", true, 12.5},        {4, 8, 12.5, "", true, nullo},
        {5, -3, 12.5, "", true, 12.5},       {4, nullo, 12.5, "", true, nullo},
        {5, nullo, 12.5, "", true, nullo},   {4, 0, 0, "", true, nullo},
        {4, 0, QVariant(), "", true, nullo}, {4, 0, 0, "L9", true, 9.9},
        {4, 0, 0, "L8", true, nullo},        {4, 0, 0, "L7", true, nullo},
        {4, 0, 12.5, "", false, 12.5},       {8, 0, 12.5, "", true, nullo},
    };
    for (const auto& caso : casi) {
        const std::string nome = std::to_string(caso.operazione) + " " +
                                 caso.standard.toString().toStdString() + " " +
                                 caso.ultimoCosto.toString().toStdString() + " " + caso.listino;
        prepara(caso.standard, caso.ultimoCosto, caso.variante);
        stato.Lav_Scelta = caso.operazione;
        stato.Lis_Ult_Costo = QString::fromLatin1(caso.listino);
        Funzioni_Speciali_Su_Articoli(c);
        const QVariant atteso = caso.atteso.isNull() ? caso.standard : caso.atteso;
        EXPECT_EQ(costoArticolo().isNull(), atteso.isNull()) << nome;
        EXPECT_DOUBLE_EQ(costoArticolo().toDouble(), atteso.toDouble()) << nome;
        EXPECT_DOUBLE_EQ(c.righe.articolo->value("val_costo_std").toDouble(), atteso.toDouble())
            << nome;
        // The variant follows the article's cost; where there was no variant row, none may be
        // created.
        if (caso.variante)
            EXPECT_DOUBLE_EQ(costoVariante().toDouble(), atteso.toDouble()) << nome;
        else
            EXPECT_FALSE(costoVariante().isValid()) << nome;
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty()) << a.dialoghi.testi().join("|").toStdString();
}

TEST_F(CostoStandardTest, UnaScritturaFallitaLasciaEntrambiICosti) {
    // In SQLite, ABORT undoes the failing statement but not earlier ones in the same transaction.
    // An article cost already written would therefore survive unless it is rolled back, which is
    // why both ART1 costs are checked for 0.
    a.esegui("CREATE TRIGGER blocca_art1 BEFORE UPDATE ON MG_ARTICOLI WHEN NEW.cod_art = 'ART1' "
             "BEGIN SELECT RAISE(ABORT, 'variante bloccata'); END");
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, val_costo_std) VALUES "
             "('ART1', 'A', 'PZ', 0), ('ART2', 'B', 'PZ', 0)");
    a.esegui("INSERT INTO MG_ARTICOLI (cod_art, prg_art, val_costo_std) VALUES ('ART1', 1, 0), "
             "('ART2', 1, 0)");
    a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, prg_conart, val_uca_acquis) "
             "VALUES ('ART1', 2024, '001', 1, 12.5), ('ART2', 2024, '001', 1, 7)");
    stato.Lav_Scelta = 4;
    // ART1 fails first, so the 7 stored for ART2 shows that one failed article does not stop the
    // next from being written.
    for (const char* codice : {"ART1", "ART2"}) {
        c.righe.articolo = riga("MG_ARTBASE", "cod_art", codice);
        Funzioni_Speciali_Su_Articoli(c);
    }
    EXPECT_DOUBLE_EQ(costoArticolo("ART1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(costoVariante("ART1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(costoArticolo("ART2").toDouble(), 7);
    EXPECT_DOUBLE_EQ(costoVariante("ART2").toDouble(), 7);
    ASSERT_EQ(a.dialoghi.voci().size(), 1);
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("variante bloccata"))
        << a.dialoghi.voci().first().testo.toStdString();
}

TEST_F(CostoStandardTest, UnUltimoCostoIlleggibileSegnalaENonScrive) {
    // The list would give a price: a stock row that cannot be read writes nothing all the same.
    a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, Prz_Listino) "
             "VALUES ('ART1', 'L9', '001', 1, 9.9)");
    prepara(0, 12.5);
    // Renaming comes after prepara, which still needs the table. It makes the read itself fail,
    // unlike a missing stock row, so the cost must stay 0 and not become 9.9.
    a.esegui("ALTER TABLE MG_CONART RENAME TO MG_CONART_ALTRE");
    stato.Lav_Scelta = 4;
    stato.Lis_Ult_Costo = QStringLiteral("L9");
    Funzioni_Speciali_Su_Articoli(c);
    EXPECT_DOUBLE_EQ(costoArticolo().toDouble(), 0);
    EXPECT_DOUBLE_EQ(costoVariante().toDouble(), 0);
    ASSERT_EQ(a.dialoghi.voci().size(), 1) << a.dialoghi.testi().join("|").toStdString();
    EXPECT_TRUE(a.dialoghi.voci().first().testo.contains("Leggi_MG_CONART"))
        << a.dialoghi.voci().first().testo.toStdString();
}

} // namespace
