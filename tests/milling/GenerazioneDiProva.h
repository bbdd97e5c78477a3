/*
 * Prepares the database rows and the panel for one milling of load 500, so that a test only has to
 * build a DocumentoMolitura and pass it to genera(). SetUp() first completes the rows of the load,
 * then fills the panel and reads the load into carico last. documento() and lavorazione() build
 * the input, genera() writes it in a transaction of its own, and righe() and descrizioni() read
 * back what was stored. The member generati is shared by the genera() calls of a test and is not
 * cleared between them.
 */
#pragma once

#include "FrantoioDiProva.h"

#include "hostdb/CacheLetture.h"
#include "milling/generation/GeneraMovimenti.h"
#include "milling/workbench/BancoMolitura.h"
#include "support/SqlServerDiProva.h"

// The mill of FrantoioDiProva with load 500 (08:30) in work on the panel as the user leaves it
// before "&Genera Movimenti": 1000 kg of olives, 150 kg of oil, 400 kg of pomace, milled on
// 05/11/2024 at 10:00, the charge of MOLIT (revenue account R01, VAT 22) at 0,15.
class GenerazioneDiProva : public FrantoioDiProva {
protected:
    BancoMolitura banco;
    CaricoMolitura carico;
    QString generati;

    void SetUp() override {
        FrantoioDiProva::SetUp();
        // The base SetUp() must have run: these statements update movement 500 and article MOLIT,
        // and an UPDATE that finds no row is no SQL error.
        a.esegui("UPDATE MG_MOVMAGT SET ora_movimento = '08:30', cod_attivita_cont = '01', "
                 "cod_dep_num = '000', Cod_Area = '000', Cod_Valuta = '000', Cod_Utente = 'u1' "
                 "WHERE prg_movimento = 500");
        a.esegui("UPDATE MG_MOVMAGR SET cod_attivita_cont = '01', num_esercizio = 2024, "
                 "cod_dep_mov = '000' WHERE prg_movimento = 500");
        a.esegui("UPDATE MG_ARTBASE SET cod_cpart_ric = 'R01' WHERE Cod_Art = 'MOLIT'");
        a.esegui("INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) VALUES ('1C30', 'D01')");

        banco.finestra = f;
        banco.stato.Tipo_Conto = 2;
        banco.stato.Cliente_Sel = QStringLiteral("000123");
        banco.stato.Tipo_Doc_Pesata = QStringLiteral("T1");
        banco.stato.Movimento_Sel = 500;
        banco.stato.Riga_Movimento_Sel = 1;
        // The panel holds texts in Italian notation, with a decimal comma. Price 0,15 in field 36
        // and "0" in field 38, a price without VAT, are what lavorazione() takes its totals from.
        auto& m = banco.pannello.Molitura;
        m[0].testo = QStringLiteral("150");
        m[2].testo = QStringLiteral("400");
        m[9].testo = QStringLiteral("0");
        m[10].testo = QStringLiteral("OLIOSF");
        m[11].testo = QStringLiteral("OLIVE01");
        m[12].testo = QStringLiteral("SANSA");
        m[14].testo = QStringLiteral("T3");
        m[30].testo = QStringLiteral("MOLIT");
        m[31].testo = QStringLiteral("021");
        m[34].testo = QStringLiteral("0,3");
        m[36].testo = QStringLiteral("0,15");
        m[38].testo = QStringLiteral("0");
        m[39].testo = QStringLiteral("10:00");
        m[40].testo = QStringLiteral("1");
        banco.pannello.DT[4].testo = QStringLiteral("05/11/2024");
        banco.pannello.DT[5].testo = QStringLiteral("05/11/2024");
        banco.pannello.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata = true;
        banco.pannello.Kg_Olive = QStringLiteral("1000");
        banco.pannello.Lb_Um = {QStringLiteral("KG"), QStringLiteral("KG"), QStringLiteral("KG"),
                                QStringLiteral("KG")};
        // Comes after the updates above, so that carico reflects them. A failed ASSERT leaves only
        // leggiCarico(), but gtest then skips the test body because SetUp() had a fatal failure.
        leggiCarico();
    }

    // A test that changes the load row must call this again, since carico is a copy taken at
    // reading time. When an ASSERT fails, carico keeps its former content.
    void leggiCarico() {
        const auto letti = Leggi_Carichi_Molitura(host(), {{500, 1}});
        ASSERT_TRUE(letti.trovato());
        ASSERT_EQ(letti.valore.size(), 1);
        carico = letti.valore.first();
    }

    // Customer and date equal those on the panel. The totals are not set here; a caller that needs
    // them adds them, as lavorazione() does.
    DocumentoMolitura documento(qint16 op, const QString& tipo, const QString& articolo,
                                const QString& quantita, const QString& numero) {
        DocumentoMolitura d;
        d.Op = op;
        d.Cod_Doc = tipo;
        d.Id_Cli = QStringLiteral("000123");
        d.Dt_D = QStringLiteral("05/11/2024");
        d.N_doc = numero;
        d.Cod_Art = articolo;
        d.Qta_R = quantita;
        return d;
    }
    // The charge of 1000 kg at 0,15 with VAT 22 on the processing document 021.
    DocumentoMolitura lavorazione() {
        DocumentoMolitura d = documento(5, QStringLiteral("021"), QStringLiteral("MOLIT"),
                                        QStringLiteral("1000"), QStringLiteral("1"));
        // 1000 x 0,15 = 150 without VAT; 22 % of it is 33, so the document comes to 183.
        d.Tot_Doc = QStringLiteral("183");
        d.Tot_Imp = QStringLiteral("150");
        return d;
    }

    // One document in a run's transaction, committed when it was written.
    EsitoDocumento genera(DocumentoMolitura d) {
        // Opened before the call so that the writes of Genera_Movimenti fall inside it. With a
        // Fine other than 0 conferma() is not called and the transaction goes out of scope
        // unconfirmed.
        Transazione corsa(a.azienda);
        EXPECT_TRUE(corsa.ok());
        // A new cache for each document, so no reading made for an earlier one is reused after a
        // test has changed the rows.
        CacheLetture cache(host());
        const EsitoDocumento esito = Genera_Movimenti(host(), cache, banco, carico, d, generati);
        if (esito.Fine == 0) {
            EXPECT_TRUE(corsa.conferma().ok());
        }
        return esito;
    }

    // A failed query is reported but does not stop the test, so check the size before taking a
    // row.
    QList<QSqlRecord> righe(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.righe(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore;
    }
    // Sorted by row number, so a position in the list corresponds to the order of the rows in the
    // movement.
    QStringList descrizioni(int movimento) {
        QStringList testi;
        for (const QSqlRecord& r :
             righe("SELECT des_articolo_riga FROM MG_MOVMAGR WHERE prg_movimento = ? ORDER BY "
                   "prg_movimento_riga",
                   {movimento}))
            testi << r.value(0).toString();
        return testi;
    }
};
