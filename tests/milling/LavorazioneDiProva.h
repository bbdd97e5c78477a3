#pragma once

#include "BancoDiProva.h"
#include "FrantoioDiProva.h"

#include "milling/generation/LavorazioneMolitura.h"
#include "milling/workbench/BancoMolitura.h"
#include "milling/workbench/ParametriBanco.h"

// The oil mill ready for a milling run: the charge article with its revenue account, the
// default account of the VAT row, the load's hour and accounting year, its lot "L500" and the
// lot-row counter at 10. run() searches the period, takes the line and confirms.
class LavorazioneDiProva : public FrantoioDiProva {
protected:
    BancoMolitura b;
    SelezioniRicerca sel;

    void SetUp() override {
        FrantoioDiProva::SetUp();
        a.esegui("UPDATE MG_ARTBASE SET cod_cpart_ric = 'R01' WHERE Cod_Art = 'MOLIT'");
        a.esegui("INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) VALUES ('1C30', 'R99')");
        a.esegui("UPDATE MG_MOVMAGT SET ora_movimento = '08:30', cod_attivita_cont = '01', "
                 "num_esercizio = 2024, num_anno = 2024 WHERE prg_movimento = 500");
        lottoCarico(500, "L500");
        a.esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_LOTTI_RIG', 10)");
        b.finestra = f;
        sel = BancoDiProva::novembre2024();
        Carica_Lista_TipiDoc(host(), parametri, b.stato, QStringLiteral("  /  /    "), {});
    }

    // The lot row of an olive load row 1 of 1000 kg.
    void lottoCarico(int prg, const QString& lotto) {
        a.esegui("INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, "
                 "cod_art, Cod_Lotto, qta_lotto, val_lotto, prg_art) VALUES (?, ?, 1, "
                 "'OLIVE01', ?, 1000, 500, 1)",
                 {QStringLiteral("{G-%1}").arg(prg), prg, lotto});
    }

    QString& m(int i) { return b.pannello.Molitura[static_cast<size_t>(i)].testo; }
    void cerca() { b.ricerca(host(), sel); }
    // Searches, takes line riga and fills the milling hour and acidity as a user does.
    void prendi(int riga = 0) {
        cerca();
        ASSERT_GT(b.righe.size(), riga);
        b.clic(host(), riga);
        b.pannello.DT[5].testo = QStringLiteral("05/11/2024");
        m(39) = QStringLiteral("10:00");
        m(34) = QStringLiteral("0,3");
        a.dialoghi.svuota();
    }
    EsitoLavorazione conferma(int rigaCorrente = 0) {
        return Molitura::Conferma_Click(host(), b, rigaCorrente);
    }
    qint64 conta(const QString& sql) { return valore(sql).toLongLong(); }
};
