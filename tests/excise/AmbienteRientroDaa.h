/*
 * Adds to the excise fixture what a DAA return needs: the suite's tables and parameters, rates,
 * customer, causes and articles, and then one complete DAA movement. Tests read the outcome back
 * through statoRiga and conta, which both go through valore and so report failed queries. The
 * order in SetUp matters, because each step relies on rows or tables of the earlier ones, and
 * primaDeiMovimenti lets a derived fixture step in just before the movement.
 */
#pragma once

#include "AmbienteAccise.h"

#include "excise/daa/DatiArcTestata.h"
#include "excise/daa/ParametriRientroDaa.h"
#include "hostdb/CacheLetture.h"
#include "suitedb/ParametriAccise.h"
#include "suitedb/SchemaSuite.h"

// The ARC code of the DAA of the examples.
inline const QString kArcDiProva = QStringLiteral("24ITA0000000000123456");

// DAA movement 41 of 12/03/2024 to the German customer "000123", series "DAA" number "125",
// depot "001": three rows of the wine VINO075 and a comment row; record "004" with the
// return cause "RIE" and the DAA cause "DAA"; no counter row of the movements.
class AmbienteRientroDaa : public AmbienteAccise {
protected:
    ParametriRientroDaa parametriDaa;

    void SetUp() override {
        // Has to come first: it connects the databases and drops the tables that are created again
        // below.
        AmbienteAccise::SetUp();
        ContestoSuite s = suite();
        ASSERT_EQ(Crea_Tabelle_Accise(s).esito, 0);
        ASSERT_EQ(Crea_Tabelle_Import_Export(s).esito, 0);
        // The parameter record is created empty and then filled by the save.
        ASSERT_TRUE(creaParametriAcciseVuoti(s.azienda).ok());
        ParametriAccise p;
        p.causaleRientri = QStringLiteral("RIE");
        p.causaleDaa = QStringLiteral("DAA");
        ASSERT_TRUE(salvaParametriAccise(s.azienda, p).ok());
        // Germany has zero excise and France 3.4, so both cases are at hand; Switzerland, the
        // third nation, has no rate at all.
        a.esegui("INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, "
                 "Val_Iva) VALUES ('004', '00', '2009-01-01', 'GERMANIA', 0, 19), "
                 "('001', '00', '2009-01-01', 'FRANCIA', 3.4, 20)");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, "
                 "des_localita_res, Cod_naz) VALUES ('000123', 'WEINHAUS MUELLER GMBH', "
                 "'HAUPTSTRASSE 5', 'MAINZ', '004')");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza) VALUES "
                 "('DAA', 'Uscita DAA', '-'), ('RIE', 'Rientro DAA', '+')");
        // OLIO050 differs from the wine in group and has no des_campo_libero3; no row of movement
        // 41 uses it.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, des_campo_libero3, "
                 "cod_grumerc) VALUES ('VINO075', 'ROSSO DA TAVOLA', 'BT', 'A0', 'VIN'), "
                 "('OLIO050', 'OLIO EXTRA', 'BT', NULL, 'OLI')");
        // Tables, parameters and articles exist by now, but no movement does, so an override can
        // add rows that must precede movement 41.
        primaDeiMovimenti();
        // The date appears twice, as the movement's date and as text inside the first free field;
        // keep the two equal.
        inserisciDaa(41, QDate(2024, 3, 12),
                     DatiArcTestata::campo1(kArcDiProva, "DRAFT0001", "1", "12/03/2024", "", "1"));
        // The same causes as in the saved record, so code given this structure and code reading
        // the table agree.
        parametriDaa.Cau_Rientri = QStringLiteral("RIE");
        parametriDaa.Cau_DAA = QStringLiteral("DAA");
    }

    // Runs before the DAA is inserted.
    virtual void primaDeiMovimenti() {}

    // A DAA head with its three wine rows (flags Null, "11", Null) and a comment row.
    void inserisciDaa(qint32 movimento, const QDate& data, const QVariant& campo1,
                      const QString& cliente = QStringLiteral("000123")) {
        // The customer is bound twice, as cod_clifor_c and as cod_anagra_div. Series, number 125
        // and year 2024 are fixed, so a second call makes another movement with the same document
        // number, and its date should fall in 2024.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_attivita_cont, num_esercizio, "
                 "num_anno, cod_dep_num, sig_serie_doc, Des_Num_Doc, cod_area, Dat_Doc, "
                 "dat_movimento, ora_movimento, sig_serie_prot, num_protocollo, ind_clifor_c, "
                 "cod_clifor_c, cod_piacont_c, cod_tipodoc, Cod_Caumag, cod_dep_mov, "
                 "cod_valuta, prc_sco1, prc_sco2, cod_utente, des_campo_libero1, "
                 "cod_anagra_div, cod_gruppo_tipodoc, ind_doc_bis, cod_utente_cre, "
                 "des_campo_libero2, des_campo_libero3) VALUES "
                 "(?, '01', 2024, 2024, '000', 'DAA', '125', '000', ?, ?, '10:30', 'DAA', 125, "
                 "'C', ?, '1501001', 'DAA', 'DAA', '001', '000', 2.5, NULL, 'mrossi', ?, ?, "
                 "'BLV', 0, 'mrossi', NULL, NULL)",
                 {movimento, data, data, cliente, campo1, cliente});
        // The rows cover the cases that matter to a return: a Null and a set flag, a comment
        // without an article, whose code is stored as NULL, and a negative quantity.
        const struct {
            int riga;
            const char* tipo;
            const char* articolo;
            const char* descrizione;
            double quantita;
            QVariant stato;
        } righe[] = {
            {1, "A", "VINO075", "ROSSO DELL'ANNO", 6, QVariant()},
            {2, "A", "VINO075", "ROSSO DA TAVOLA", 12, QStringLiteral("11")},
            {3, "C", nullptr, "CONSEGNA AL PIANO", 0, QVariant()},
            {4, "A", "VINO075", "ROSSO RISERVA", -3.5, QVariant()},
        };
        for (const auto& r : righe)
            a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                     "ind_tiporiga, cod_art, cod_dep_mov, cod_um_doc, des_articolo_riga, "
                     "qta_merce, prz_merce, prc_sconto1, prc_sconto2, val_merce_doc, val_merce, "
                     "val_importo_doc, cod_tipoomag, cod_iva, cod_cpartita, val_merce_nosp_doc, "
                     "Cod_Caumag, dat_doc, dat_movimento, cod_attivita_cont, num_esercizio, "
                     "des_campo_libero6, num_colli, prg_art) VALUES (?, ?, ?, ?, ?, '001', "
                     "'BT', ?, ?, 4.25, 10, NULL, ?, ?, ?, NULL, '22', '4010001', ?, 'DAA', ?, "
                     "?, '01', 2024, ?, 2, 7)",
                     {movimento, r.riga, r.riga * 10, QString::fromLatin1(r.tipo),
                      r.articolo ? QVariant(QString::fromLatin1(r.articolo)) : QVariant(),
                      QString::fromUtf8(r.descrizione), r.quantita, r.quantita * 3.825,
                      r.quantita * 3.825, r.quantita * 3.825, r.quantita * 3.825, data, data,
                      r.stato});
    }

    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QStringLiteral("00"),
                            a.dialoghi};
    }
    // Gives an empty text both for a Null flag and for a row that does not exist, so a test that
    // expects no flag should know the row is there.
    QString statoRiga(qint32 movimento, int riga) {
        return valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ? AND "
                      "prg_movimento_riga = ?",
                      {movimento, riga})
            .toString();
    }
    int conta(const QString& sql, const Parametri& parametri = {}) {
        return valore(sql, parametri).toInt();
    }
};
