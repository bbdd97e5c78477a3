/*
 * Checks how a print of the excise register leaves its marks on the movement rows: first the two
 * functions that build the flag string and the register reference, then the update of MG_MOVMAGR.
 * Aggiorna_Stato_movimento receives a row as read, with the print state and the parameters, and
 * scrivi carries the marks to the database. Rows are read again before each round, so a reprint
 * starts from the flags the print before it left.
 */
#include "RegistroAcciseDiProva.h"
#include "excise/register/MarcheRegistroAccise.h"

namespace {

// Counting from 1, character 6 is the print flag and character 7 the return flag: a first print
// writes 1, a later one 2. Without a return, character 7 stays as it was, so 000000100000000
// becomes 000001100000000. The other characters are kept, and a short string is filled with zeros
// to 15.
TEST(MarcheRegistroAccise, FlagsDopoLaStampa) {
    const struct {
        const char* prima;
        bool primaStampa;
        bool rientro;
        const char* dopo;
    } casi[] = {
        {"000000000000000", true, false, "000001000000000"},
        {"000000000000000", true, true, "000001100000000"},
        {"000000100000000", true, false, "000001100000000"},
        {"000001000000000", false, false, "000002000000000"},
        {"000001100000000", false, true, "000002200000000"},
        {"900000000000009", true, false, "900001000000009"},
        {"0000", true, false, "000001000000000"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(flagsMarcati(QString::fromLatin1(c.prima), c.primaStampa, c.rientro),
                  QString::fromLatin1(c.dopo))
            << c.prima;
}

// The reference has 21 characters: the year in 4, filled with zeros on the left, the protocol
// number in 10, padded or cut on the right, and the row number right-aligned in 7. So 18,
// ABCDEFGHIJKL and 7 lose the K and L.
TEST(MarcheRegistroAccise, RiferimentoDelRegistro) {
    ParametriAccise p;
    p.annoProtocollo = QStringLiteral("2024");
    p.numeroProtocollo = QStringLiteral("PR123");
    EXPECT_EQ(Rif_Registro_Accise(p, 45), QStringLiteral("2024PR123          45"));
    EXPECT_EQ(Rif_Registro_Accise(p, 1234567), QStringLiteral("2024PR123     1234567"));
    p.annoProtocollo = QStringLiteral("18");
    p.numeroProtocollo = QStringLiteral("ABCDEFGHIJKL");
    EXPECT_EQ(Rif_Registro_Accise(p, 7), QStringLiteral("0018ABCDEFGHIJ      7"));
}

class MarcheTest : public RegistroAcciseDiProva {
protected:
    // The queries select by movement alone while the row number is fixed at 1, so this suits
    // movements with a single row.
    RigaMovimentoAccise rigaLetta(int prg) {
        RigaMovimentoAccise r;
        r.prg_movimento = prg;
        r.prg_movimento_riga = 1;
        r.Cod_Caumag =
            valore("SELECT Cod_Caumag FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg}).toString();
        const QVariant f =
            valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg});
        // A null column leaves the member as constructed, not overwritten with an empty string.
        if (!f.isNull())
            r.des_campo_libero6 = f.toString();
        return r;
    }
    // The column name goes into the SQL text because a placeholder can bind only a value.
    QString colonna(const char* nome, int prg) {
        return valore(QStringLiteral("SELECT %1 FROM MG_MOVMAGR WHERE prg_movimento = ?")
                          .arg(QString::fromLatin1(nome)),
                      {prg})
            .toString();
    }
};

TEST_F(MarcheTest, PrimaStampaRistampaERettifica) {
    MarcheRegistroAccise prima;
    stato.PMovMag = 1;
    prima.Aggiorna_Stato_movimento(rigaLetta(41), stato, parametri);
    stato.PMovMag = 2;
    prima.Aggiorna_Stato_movimento(rigaLetta(42), stato, parametri);
    ASSERT_TRUE(prima.scrivi(a.azienda).ok());
    EXPECT_EQ(colonna("des_campo_libero6", 41), QStringLiteral("000001000000000"));
    // PMovMag 1 is stored as row 45 and PMovMag 2 as 46, so numbering starts 44 higher; the 16
    // used below would be row 60.
    EXPECT_EQ(colonna("des_campo_libero3", 41), QStringLiteral("2024PR123          45"));
    EXPECT_EQ(colonna("des_campo_libero6", 42), QStringLiteral("000001100000000"));
    EXPECT_EQ(colonna("des_campo_libero3", 42), QStringLiteral("2024PR123          46"));

    // Printed again as row 60: "2", the first reference kept.
    MarcheRegistroAccise ristampa;
    stato.RiStampa = 1;
    stato.PMovMag = 16;
    ristampa.Aggiorna_Stato_movimento(rigaLetta(41), stato, parametri);
    ristampa.Aggiorna_Stato_movimento(rigaLetta(42), stato, parametri);
    ASSERT_TRUE(ristampa.scrivi(a.azienda).ok());
    EXPECT_EQ(colonna("des_campo_libero6", 41), QStringLiteral("000002000000000"));
    EXPECT_EQ(colonna("des_campo_libero3", 41), QStringLiteral("2024PR123          45"));
    EXPECT_EQ(colonna("des_campo_libero6", 42), QStringLiteral("000002200000000"));

    // A rectification of a row never printed still marks "2" and writes no reference.
    a.esegui("UPDATE MG_MOVMAGR SET des_campo_libero6 = '000000000000000', des_campo_libero3 = "
             "NULL WHERE prg_movimento = 41");
    MarcheRegistroAccise rettifica;
    // stato still carries RiStampa = 1 and PMovMag = 16 from the reprint, so the rectification is
    // tried on top of both.
    stato.Rettifica = 1;
    rettifica.Aggiorna_Stato_movimento(rigaLetta(41), stato, parametri);
    ASSERT_TRUE(rettifica.scrivi(a.azienda).ok());
    EXPECT_EQ(colonna("des_campo_libero6", 41), QStringLiteral("000002000000000"));
    EXPECT_TRUE(
        valore("SELECT des_campo_libero3 FROM MG_MOVMAGR WHERE prg_movimento = 41").isNull());
}

TEST_F(MarcheTest, UnoScrittoFallitoSiFermaAlPrimoErrore) {
    MarcheRegistroAccise marche;
    marche.Aggiorna_Stato_movimento(rigaLetta(41), stato, parametri);
    // Created only after the row has been read and marked, the trigger makes the update itself
    // fail, and its text must come back in the error description.
    a.esegui("CREATE TRIGGER no_marche BEFORE UPDATE ON MG_MOVMAGR BEGIN SELECT RAISE(ABORT, "
             "'bloccato'); END");
    Transazione t(a.azienda);
    const DbError e = marche.scrivi(a.azienda);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.descrizione.contains(QStringLiteral("bloccato")));
}

} // namespace
