/*
 * Checks how the two causale readers turn the indicator columns of a row into one fixed-width text
 * of flags, 93 characters for stock and 92 for orders. Each test inserts rows, reads the codes in
 * turn and compares both the outcome and the whole text, so a flag written at a wrong position
 * fails too. An unknown code gives kNonTrovato with a text of zeros.
 */
#include "AmbienteMotoreRiga.h"

#include "prints/parametric/readers/LettureCausali.h"

using namespace StampeParametriche;

namespace {

class LettureCausaliTest : public AmbienteMotoreRiga {};

// The flag text with the given characters at their positions (1-based) over a run of "0".
QString flagAtteso(int lunghezza, std::initializer_list<std::pair<int, const char*>> segni) {
    QString flag(lunghezza, u'0');
    for (const auto& [posizione, testo] : segni)
        flag.replace(posizione - 1, static_cast<qsizetype>(qstrlen(testo)),
                     QString::fromLatin1(testo));
    return flag;
}

TEST_F(LettureCausaliTest, CausaleDiMagazzino) {
    // NULL and the empty string leave the "0" in place, while a blank is copied: BLK gives " x" at
    // 76 and 77 and keeps "0" at 92.
    a.esegui(a.archivi(),
             "INSERT INTO CA_CAUMAG (cod_caumag, ind_qta_carichifor, ind_val_carichifor, "
             "ind_qta_esistenza, ind_funz_caumag) VALUES ('ACQ', '+', '+', '+', '1'), "
             "('VEN', NULL, NULL, '-', NULL), ('BLK', ' ', 'x', '', '3')");
    const struct {
        const char* causale;
        qint16 esito;
        QString flag;
    } casi[] = {
        {"ACQ", Esito::kTrovato, flagAtteso(93, {{76, "++"}, {92, "+"}, {93, "1"}})},
        {"VEN", Esito::kTrovato, flagAtteso(93, {{92, "-"}})},
        {"BLK", Esito::kTrovato, flagAtteso(93, {{76, " x"}, {93, "3"}})},
        {"XXX", Esito::kNonTrovato, flagAtteso(93, {})},
    };
    for (const auto& caso : casi) {
        const Lettura<QString> flag = Leggi_CA_CAUMAG(host, caso.causale);
        EXPECT_EQ(flag.esito, caso.esito) << caso.causale;
        EXPECT_EQ(flag.valore, caso.flag) << caso.causale;
    }
    EXPECT_TRUE(a.dialoghi.testi().isEmpty());
}

TEST_F(LettureCausaliTest, CausaleDiOrdine) {
    // With its indicators left NULL the row still gives "+" from 44 to 49.
    a.esegui(a.archivi(), "INSERT INTO CA_CAUORD (cod_cauord) VALUES ('NUL')");
    // The "-" of the two-character "+-" must not show in the result: 67 and 68 both read "+".
    a.esegui(a.archivi(),
             "INSERT INTO CA_CAUORD (cod_cauord, ind_qta_fabbprod, ind_val_impegnato, "
             "ind_qta_ordinata, ind_val_ordinato) VALUES ('ORD', '+', '-', '+-', '+')");
    const struct {
        const char* causale;
        qint16 esito;
        QString flag;
    } casi[] = {
        {"NUL", Esito::kTrovato, flagAtteso(92, {{44, "++++++"}})},
        {"ORD", Esito::kTrovato,
         flagAtteso(92, {{44, "++++++"}, {60, "+"}, {66, "-"}, {67, "++"}})},
        {"XXX", Esito::kNonTrovato, flagAtteso(92, {})},
    };
    for (const auto& caso : casi) {
        const Lettura<QString> flag = Leggi_OR_CAUMAG(host, caso.causale);
        EXPECT_EQ(flag.esito, caso.esito) << caso.causale;
        EXPECT_EQ(flag.valore, caso.flag) << caso.causale;
    }
}

} // namespace
