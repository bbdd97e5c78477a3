/*
 * Builds a small but coherent oil mill in the database and fills the workbench settings to match
 * it. SetUp writes the parameter records first and then the articles, document types, parties and
 * prices whose codes those records name, so a code changed in one place must be changed in the
 * other. It ends with one load movement that falls inside the search period. Tests add further
 * movements with testata() and riga() and check the rows through libero().
 */
#pragma once

#include "AmbienteMolitura.h"

#include "milling/workbench/FinestraBanco.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/StatoMolitura.h"
#include "suitedb/ParametriDocumentiMolitura.h"
#include "suitedb/ParametriMolitura.h"

// A small oil mill: depot 000 keeping lots, the oil groups, the milling parameters, olive,
// oil, pomace and charge articles of origin IT01, the document types of the milling, member
// 000123 and the load movement 500 of 05/11/2024 (1000 kg of OLIVE01, number 12, type T1).
class FrantoioDiProva : public AmbienteMolitura {
protected:
    static inline const QString kTitolo = QStringLiteral("Gestione della Attività di Molitura");

    StatoMolitura s;
    PannelloMolitura p;
    FinestraBanco f;

    void SetUp() override {
        AmbienteMolitura::SetUp();
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep, flg_gest_lotti) VALUES "
                 "('000', 0, 'Frantoio', '1'), ('002', 0, 'Secondo', '0'), "
                 "('900', 1, 'Conto lavoro', '0')");
        record("009", {"", "", "OLISFUCONOLVSAN"});
        ParametriDocumentiMolitura d;
        // The position in tipiDoc decides the role of a type, and cells not set here keep their
        // default. Codes such as T1, T3 and CSM are those inserted into MG_TIPODOC further down.
        d.tipiDoc[0][0] = QStringLiteral("A1");
        d.tipiDoc[3][0] = QStringLiteral("T1");
        d.tipiDoc[4][0] = QStringLiteral("T2");
        d.tipiDoc[5][0] = QStringLiteral("T3");
        d.tipiDoc[5][3] = QStringLiteral("T4");
        d.tipiDoc[6][0] = QStringLiteral("CSM");
        d.tipiDoc[7] = {QStringLiteral("021"), QStringLiteral("FT1"), QString(),
                        QStringLiteral("029")};
        d.opzioni = QString(30, u'0');
        scriviRecord("012", d);
        ParametriMolitura m;
        // The codes must exist in the tables filled below: SCI among the document types, OLIOSF,
        // SANSA and MOLIT among the articles, L01 among the price lists.
        m.tipoDocScaricoOlio = QStringLiteral("SCI");
        m.articoliOlio[0] = QStringLiteral("OLIOSF");
        m.articoliAddebito[0] = QStringLiteral("MOLIT");
        m.articoliSansa[0] = QStringLiteral("SANSA");
        m.resaOlio[0] = QStringLiteral("15");
        m.percSansa[0] = QStringLiteral("40");
        m.percAcquaNaturale[0] = QStringLiteral("10");
        m.listinoMolitura = QStringLiteral("L01");
        m.gruppoSoci = QStringLiteral("SOC");
        scriviRecord("013", m);

        // Only OLIVE01 and OLIOSF are kept by lot and carry the origin IT01. MOLIT is the only
        // article with a VAT code, 22, which is added to CA_IVA below, and OLIOSF the only one
        // with a standard cost.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
                 "des_campo_libero19, flg_gest_lotti, cod_um, val_costo_std, cod_iva_ven) VALUES "
                 "('OLIVE01', 'OLIVE DA OLIO', 'OLI', 'OLV', 'IT01', '1', 'KG', NULL, NULL), "
                 "('OLIOSF', 'OLIO EXTRA VERGINE', 'OLI', 'SFU', 'IT01', '1', 'KG', 4, NULL), "
                 "('SANSA', 'SANSA', 'OLI', 'SAN', NULL, '0', 'KG', NULL, NULL), "
                 "('MOLIT', 'MOLITURA', 'SER', 'SER', NULL, '0', 'KG', NULL, '22')");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Tp_Lav) VALUES "
                 "('IT01', '02', '02', 'Extravergine Italia', NULL)");
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza) "
                              "VALUES ('CAR', 'Carico', '+'), ('SCA', 'Scarico', '-')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero1, "
                 "cod_gruppo_tipodoc, sig_serie_doc, Ind_CliFor) VALUES "
                 "('T1', 'Carico olive', NULL, 'MOV', NULL, 'C'), "
                 "('A1', 'Carico olive proprie', NULL, 'MOV', NULL, 'F'), "
                 "('T2', 'Scarico olive', NULL, 'MOV', NULL, 'C'), "
                 "('SCI', 'Scarico olio', NULL, 'MOV', NULL, 'C'), "
                 "('T3', 'Carico olio soci', 'T3 +-', 'MOV', NULL, NULL), "
                 "('T4', 'Carico olio presa', 'T4 + ', 'MOV', NULL, NULL), "
                 "('CSM', 'Carico sansa', NULL, 'MOV', NULL, NULL), "
                 "('021', 'DDT lavorazione', NULL, 'BLV', NULL, NULL), "
                 "('FT1', 'Fattura molitura', NULL, 'FAV', 'A', NULL)");
        a.esegui(a.archivi(), "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES "
                              "('000123', 'ROSSI MARIO'), ('000200', 'BIANCHI LUCIA')");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES ('22', 22, 0)");
        // Party 000200 is in group SOC, the one record 013 gives as gruppoSoci, while 000123 is in
        // CLI, so tests can cover both cases. Neither has a price list of its own.
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, cod_gruclifor, "
                 "Cod_Pag) VALUES ('000123', 'C', NULL, 'CLI', 'R30'), "
                 "('000200', 'C', NULL, 'SOC', 'R30')");
        a.esegui("INSERT INTO PZ_LISTINI (cod_listino, des_listino, flg_iva_compresa) VALUES "
                 "('L01', 'Molitura', 0)");
        // Prices the charge article MOLIT at 0.15 on list L01 for depot 000, the list that record
        // 013 gives as listinoMolitura.
        a.esegui("INSERT INTO PZ_PREZZIBASE (Cod_Art, cod_listino, cod_dep, prg_listino, "
                 "Prz_Listino) VALUES ('MOLIT', 'L01', '000', 1, 0.15)");
        // Head and row share the number 500, which is how the row is tied to its movement. Tests
        // that add movements should use other numbers.
        testata(500, "2024-11-05", "12");
        riga(500, 1, "OLIVE01", 1000);

        // Depot, year and dates are chosen to take in movement 500: its date, 20241105, lies
        // between 20241101 and 20241130.
        f.variante = 0;
        f.deposito = QStringLiteral("000");
        f.titolo = kTitolo;
        f.Anno_Lavoro = 2024;
        f.Densita_Olio = QStringLiteral("0,916");
        f.Data_Iniziale_Sel = QStringLiteral("20241101");
        f.Data_Finale_Sel = QStringLiteral("20241130");
        // Takes the request alone, unlike the function from lista(), which also receives a widget.
        // Both record into richieste and answer with rispostaLista, so a test checks them in the
        // same way.
        f.lista = [this](const RichiestaLista& r) {
            richieste << r;
            return rispostaLista;
        };
    }

    // Lets the parameter type encode itself, so that tests set named fields instead of counting
    // positions. Only the first fifteen values are passed on, as record() writes campo_01 to
    // campo_15. Within this method the template parameter hides the Parametri type used for SQL
    // values.
    template <class Parametri> void scriviRecord(const QString& codRec, const Parametri& p) {
        VettoreParametri v{};
        p.codifica(v);
        record(codRec, QStringList(v.begin(), v.begin() + 15));
    }

    // A load head of depot 000, cause CAR, party C 000123.
    void testata(int prg, const QString& data, const QVariant& numero,
                 const QVariant& serie = QVariant(), const QString& tipo = QStringLiteral("T1"),
                 const QString& parte = QStringLiteral("000123"),
                 const QString& deposito = QStringLiteral("000"),
                 const QString& causale = QStringLiteral("CAR"), const QVariant& bis = QVariant()) {
        // The caller chooses the number, and the date given is stored as both document and
        // movement date. Series and bis are written as NULL unless passed. The party kind is fixed
        // to C, even for a type such as A1 that is set up with F.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, "
                 "ind_clifor_c, cod_clifor_c, cod_tipodoc, Dat_Doc, cod_dep_mov, dat_movimento, "
                 "Cod_Caumag, ind_doc_bis) VALUES (?, ?, ?, 'C', ?, ?, ?, ?, ?, ?, ?)",
                 {prg, numero, serie, parte, tipo, data, deposito, data, causale, bis});
    }
    void riga(int prg, int numRiga, const QString& articolo, const QVariant& kg,
              const QVariant& libero1 = QVariant(), const QVariant& libero3 = QVariant(),
              const QVariant& libero6 = QVariant(), const QVariant& acidita = QVariant(),
              const QString& tipoRiga = QStringLiteral("A")) {
        // The price is fixed at 0.5, and numRiga is written as both the row key and the row
        // number. Depot, cause and date are not set on the row, only on the head. Optional fields
        // that are not passed become NULL.
        a.esegui(
            "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
            "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, des_campo_libero1, "
            "des_campo_libero3, des_campo_libero6, qta_campo_libero17) VALUES "
            "(?, ?, ?, ?, ?, ?, 0.5, ?, ?, ?, ?)",
            {prg, numRiga, numRiga, tipoRiga, articolo, kg, libero1, libero3, libero6, acidita});
    }
    // The field number goes into the column name without padding, so 3 reads des_campo_libero3.
    // The columns that riga() can fill are 1, 3 and 6.
    QVariant libero(int prg, int numRiga, int campo) {
        return valore(QStringLiteral("SELECT des_campo_libero%1 FROM MG_MOVMAGR WHERE "
                                     "prg_movimento = ? AND prg_movimento_riga = ?")
                          .arg(campo),
                      {prg, numRiga});
    }
};
