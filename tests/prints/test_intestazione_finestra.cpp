/*
 * Opens the window on a print definition, runs the heading code on a copy of the window's state
 * and compares the finished heading lines. The definition is inserted and the setting written
 * before the window opens; choosing the definition in the combo box then brings it into the state
 * that is copied.
 */
#include "AmbienteStampeParametriche.h"

#include "core/StatoStampa.h"
#include "prints/parametric/ContestoStampa.h"
#include "prints/parametric/RigaParametrica.h"

namespace {

class IntestazioneDallaFinestra : public AmbienteStampeParametriche {
protected:
    // The heading of the window's chosen definition, on a copy of its state.
    StampeParametriche::StatoFrmZqQXSTAR intestazione() {
        StampeParametriche::StatoFrmZqQXSTAR copia = finestra->stato();
        // The context is built on the copy, so the heading lines land in copia.
        StampeParametriche::ContestoStampa c(copia, contestoHost(contesto()), stato.stampa);
        StampeParametriche::Prepara_Intestazione(c);
        return copia;
    }
};

TEST_F(IntestazioneDallaFinestra, ListinoConScontiERicaricoDellaStampaScelta) {
    definizioniEOpzioni();
    a.esegui("INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) "
             "VALUES ('0', 'LISTINO', '303536', '100607', '001000000000000')");
    const struct {
        const char* ricavo;
        const char* riga6;
        const char* riga7;
    } casi[] = {
        {"0", "Listino   |Sconto|Sconto|% Margi|", "001       |  01  |  02  |Presunt|"},
        {"1", "Listino   |Sconto|Sconto|Provv.n|", "001       |  01  |  02  |Maturat|"},
    };
    for (const auto& caso : casi) {
        IniFile(stato.fileImpostazioni)
            .write(QStringLiteral("AMBIENTE"), QStringLiteral("Ricavo_da_Perc_Margine"),
                   QString::fromUtf8(caso.ricavo));
        apri();
        c<QComboBox>("Stampa_Sel")->setCurrentText("LISTINO");
        ASSERT_EQ(finestra->stato().Campi_Stampa, "303536");
        const StampeParametriche::StatoFrmZqQXSTAR s = intestazione();
        // The widths 10, 6 and 7 give four columns here, with 6 used for both discounts: 10 + 6 +
        // 6 + 7 plus four bars makes 33.
        EXPECT_EQ(s.Intesta[5].size(), 33);
        EXPECT_EQ(s.Intesta[5], "----------|------|------|-------|");
        EXPECT_EQ(s.Intesta[6], caso.riga6) << caso.ricavo;
        EXPECT_EQ(s.Intesta[7], caso.riga7) << caso.ricavo;
        // Dropping the window makes the next pass open a new one, after its own value of the
        // setting is written.
        finestra.reset();
    }
}

} // namespace
