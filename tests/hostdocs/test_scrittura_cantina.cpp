/*
 * Checks the three writers of a cellar operation: the head in MG_MOVMAGT, the article rows in
 * MG_MOVMAGR and the footer in VN_DOCUMENTO. Each layout test fills an input structure, calls the
 * writer, reads the row back and compares it with a full expected row, so a changed column shows
 * up at once. Further tests vary one input at a time to pin down defaults, Nulls, cuts and
 * refusals. The writers show no dialog: they return Salta and a list of Fallimenti, and the caller
 * passes that list to riporta, which is where dialogs appear.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteHost.h"
#include "support/RigaAttesa.h"

#include "cellar/posting/ScrittureHostCantina.h"

#include <QDate>
#include <QSqlRecord>

namespace {

// The head of a cellar operation, 90 columns.
RigaAttesa testataAttesa() {
    // Expected result for the input of testata(), so the two must be changed together. The
    // document number "00125" loses its zeros and lands both as the text "125" and as the number
    // 125, and dates turn from day/month/year into ISO text. The party "000123" and the depot
    // customer "CL0001" go to different columns. Zero, the text "0" and Null are kept distinct on
    // purpose: a column moved from one group to another changes what the host table receives.
    RigaAttesa r;
    r.con("prg_movimento", numero(42))
        .con("cod_attivita_cont", testo("01"))
        .con("num_esercizio", numero(2023))
        .con("num_reg_iva", nullo())
        .con("cod_gruppo_tipodoc", testo("BLV"))
        .con("num_anno", numero(2023))
        .con("cod_reg_iva", nullo())
        .con("cod_dep_num", testo("000"))
        .con("sig_serie_doc", testo("B"))
        .con("des_num_doc", testo("125"))
        .con("ind_doc_bis", nullo())
        .con("cod_area", testo("000"))
        .con("dat_doc", testo("2023-05-09"))
        .con("dat_movimento", testo("2023-05-10"))
        .con("ora_movimento", testo("10:30"))
        .con("sig_serie_prot", testo("B"))
        .con("num_protocollo", numero(125))
        .con("ind_prot_bis", nullo())
        .con("ind_clifor_c", testo("C"))
        .con("cod_clifor_c", testo("000123"))
        .con("cod_piacont_c", testo("0501001"))
        .con("ind_testata", testo("1"))
        .con("cod_testo", nullo())
        .con("cod_tipodoc", testo("DDTV"))
        .con("cod_caumag", testo("VEN"))
        .con("cod_dep_mov", testo("001"))
        .con("ind_clifor_mov", testo("C"))
        .con("cod_clifor_mov", testo("CL0001"))
        .con("cod_dep_c", nullo())
        .con("cod_valuta", testo("000"))
        .con({"cmb_valuta", "mlt_base_cambio", "cmb_valuta_fisso"}, numero(1))
        .con("dat_valuta", testo("2023-05-10"))
        .con("flg_indir_valuta", testo("1"))
        .con({"cmb_vl_vd", "mlt_base_vl_vd"}, numero(1))
        .con("cod_agente", nullo())
        .con("cmb_vl_vd_fisso", numero(1))
        .con("dat_vl_vd", testo("2023-05-10"))
        .con("flg_indir_vl_vd", testo("1"))
        .con({"cod_agente_ca", "cod_szona", "cod_listino"}, nullo())
        .con("val_spese", numero(0))
        .con({"prc_sco1", "prc_sco2"}, numero(0))
        .con("prc_scopag", numero(0))
        .con("cod_utente", testo("uxem"))
        .con("cod_commesso", nullo())
        .con({"flg_stornocau", "flg_saldi_iniz_aut"}, testo("0"))
        .con({"cod_stato_doc", "des_note", "cod_zona"}, nullo())
        .con("des_campo_libero1", testo("Nota di testata"))
        .con({"des_campo_libero2", "des_campo_libero3", "des_campo_libero4", "des_campo_libero5",
              "des_campo_libero6"},
             nullo())
        .con({"val_campo_libero7", "val_campo_libero8", "val_campo_libero9", "val_campo_libero10",
              "val_campo_libero11"},
             numero(0))
        .con({"dat_campo_libero12", "dat_campo_libero13", "prg_movimento_r"}, nullo())
        .con("cod_anagra_div", testo("000123"))
        .con("ind_sede_div", testo("D"))
        .con({"cdn_sede_div", "des_movimento", "cod_utente_cre", "dat_utente_cre", "cod_utente_mod",
              "dat_utente_mod", "sig_commessa_ser", "cod_commessa_num", "cod_vocecr",
              "cod_centrocr", "cod_flusso_stato", "cod_punto_vendita", "cod_cassa",
              "cod_collezione", "guid_document", "dat_inizio_rari", "dat_fine_rari", "cod_agg_doc",
              "ind_agg_prod"},
             nullo());
    return r;
}

// An article row of a cellar operation, 99 columns.
RigaAttesa rigaAttesa() {
    // Expected result for the input of riga(). Num_Riga 3 fills both prg_movimento_riga and
    // num_riga, and Valore 125.63 fills four amount columns. The free fields carry the cellar
    // data: container V1, lot L2023, the printed flags, harvest and milling dates and hours, and
    // the batch 7 as a quantity. des_campo_libero3 packs series, first and last number into three
    // parts of ten characters each, 30 in all, with the trailing blanks included.
    RigaAttesa r;
    r.con("prg_movimento", numero(42))
        .con("prg_movimento_riga", numero(3))
        .con("cod_art", testo("VINO1"))
        .con("prg_art", numero(1))
        .con("num_riga", numero(3))
        .con("ind_tiporiga", testo("A"))
        .con("cod_dep_mov", testo("001"))
        .con("ind_clifor_mov", testo("C"))
        .con("cod_clifor_mov", testo("CL0001"))
        .con("cod_um_doc", testo("LT"))
        .con("des_articolo_riga", testo("Vino rosso  Riserva "))
        .con("qta_merce", numero(100.5))
        .con("prz_merce", numero(1.25))
        .con({"mlt_unimis", "mlt_unimis_div"}, numero(1))
        .con({"prc_magg1", "prc_magg2", "prc_sconto1", "prc_sconto2", "prc_sconto3", "prc_sconto4"},
             numero(0))
        .con("val_merce_doc", numero(125.63))
        .con("val_spese_rip_doc", numero(0))
        .con({"val_merce", "val_importo_doc"}, numero(125.63))
        .con({"prc_provvi", "prc_provvi_ca"}, numero(0))
        .con("cod_tipoomag", nullo())
        .con("cod_iva", testo("22"))
        .con("cod_cpartita", testo("0501003"))
        .con("num_colli", numero(0))
        .con("cod_reparto", nullo())
        .con({"flg_statistiche", "flg_st_schede", "flg_trasf"}, numero(0))
        .con("ind_stato_riga", testo("I"))
        .con({"dat_evas_riga", "sig_commessa"}, nullo())
        .con("prz_prezzo_acq", numero(0))
        .con("des_campo_libero1", testo("Nota di riga"))
        .con("des_campo_libero2", nullo())
        .con("des_campo_libero3", testo("A         1         600       "))
        .con("des_campo_libero4", testo("V1"))
        .con("des_campo_libero5", testo("L2023"))
        .con("des_campo_libero6", testo("000000001000000"))
        .con({"val_campo_libero7", "val_campo_libero8", "val_campo_libero9"}, numero(0))
        .con("val_campo_libero10", numero(9.3))
        .con("val_campo_libero11", numero(14))
        .con("dat_campo_libero12", testo("2022-10-03"))
        .con("dat_campo_libero13", testo("2022-10-04"))
        .con({"qta_campo_libero14", "qta_campo_libero15"}, numero(0))
        .con("qta_campo_libero16", numero(7))
        .con("qta_campo_libero17", numero(0))
        .con({"flg_spese_doc", "flg_prezzo_con_iva", "val_imp_provv"}, numero(0))
        .con("val_merce_nosp_doc", numero(125.63))
        .con("prg_net", nullo())
        .con("cod_caumag", testo("SCA"))
        .con("dat_doc", testo("2023-05-09"))
        .con("dat_movimento", testo("2023-05-10"))
        .con(
            {"cod_stato_doc", "sig_commessa_ser", "cod_commessa_num", "cod_vocecr", "cod_centrocr"},
            nullo())
        .con("cod_attivita_cont", testo("01"))
        .con("num_esercizio", numero(2023))
        .con("prg_promozione", numero(0))
        .con({"cod_agg", "cod_collezione", "prg_conf_articolo", "prg_riga_kit", "prg_mov_db",
              "prg_mov_riga_db", "prg_ordine_db", "prg_ordine_riga_db"},
             nullo())
        .con("qta_prodotta_imp", numero(0))
        .con({"ind_tipo_merce", "ind_diba_mg", "prg_ordine_diba_db", "dat_inizio_rari",
              "dat_fine_rari"},
             nullo())
        .con({"flg_art_ritenute", "qta_merce_comm"}, numero(0))
        .con({"cod_tipo_contrib", "cod_cat_contrib", "cod_scat_contrib", "des_contrib",
              "cod_utente_cre"},
             nullo())
        .con("dat_utente_cre", testo("2023-05-10"))
        .con("cod_utente_mod", nullo())
        .con("dat_utente_mod", testo("2023-05-10"))
        .con({"prz_contrib_doc", "val_contrib", "val_contrib_mag"}, numero(0));
    return r;
}

// The footer of a delivery note of supplier "F00001", 106 columns.
RigaAttesa piedeAtteso() {
    // The payment code, the bank data and flg_riep_bolle are those of the CO_CLIFOR row that the
    // footer test inserts, so a change there has to be repeated here. The footer's own input
    // supplies only the movement number, the party and the date, which lands in dat_diversa_pag.
    // The totals are expected as zero, not Null.
    RigaAttesa r;
    r.con("prg_movimento", numero(42))
        .con({"cod_caucon", "cod_iva"}, nullo())
        .con("cod_lingua", testo("000"))
        .con("dat_comp_iva", nullo())
        .con("cod_pag", testo("RB60"))
        .con("dat_diversa_pag", testo("2023-05-09"))
        .con("cod_banca", testo("03069"))
        .con("cod_agenzia", testo("01234"))
        .con("sig_ccbanc", testo("CC99"))
        .con("ind_cal_provv", testo("3"))
        .con("cod_agenzia_azi", testo("AZ1"))
        .con({"cod_anagra_ced", "cod_catprovvi"}, nullo())
        .con({"val_lordo_merce",  "val_netto_merce",  "val_spese_inc",    "val_spese_tra",
              "val_spese_acc",    "val_bollo_art15",  "val_bollo_ese",    "val_reso",
              "val_contrassegno", "val_omaggio_imp",  "val_omaggio_iva",  "val_acconto",
              "val_tot_imp",      "val_tot_iva",      "val_tot_doc",      "val_imp_provv",
              "val_provv",        "val_provv_ca",     "val_tot_dapag",    "val_spese_doc",
              "val_spese_doc_st", "val_spese_acc_st", "val_spese_tra_st", "val_spese_inc_st",
              "val_abbuono"},
             numero(0))
        .con({"des_riferimento", "des_annotazioni"}, nullo())
        .con({"qta_peso_lordo_kg", "qta_peso_netto_kg", "qta_totale"}, numero(0))
        .con("num_tot_colli", nullo())
        .con("ind_elaborato_pn", testo("0"))
        .con("dat_iniz_trasp", nullo())
        .con("des_ora_iniz_trasp", testo("00:00"))
        .con("ind_elaborato_acc", testo("0"))
        .con("cod_anagra_amm", testo("F00001"))
        .con("ind_sede_amm", testo("A"))
        .con({"cdn_sede_amm", "cod_mezzo_trasp", "cod_asp_beni", "des_asp_beni_lib"}, nullo())
        .con("cod_cau_trasp", testo("1"))
        .con("des_cau_trasp_lib", testo("C/vendita"))
        .con({"cod_vettore_1", "des_vettore1_lib", "cod_vettore_2", "des_vettore2_lib", "cod_porto",
              "des_porto_lib"},
             nullo())
        .con({"flg_stampato", "ind_elaborato_prov"}, testo("0"))
        .con("flg_riep_bolle", numero(1))
        .con({"flg_bolli", "flg_acconto_dacont"}, testo("0"))
        .con("flg_spese_inc", testo("1"))
        .con({"flg_scorporo", "flg_trasf"}, testo("0"))
        .con({"des_campo_lib1_pi", "des_campo_lib2_pi", "des_campo_lib3_pi", "des_campo_lib4_pi",
              "des_campo_lib5_pi", "des_campo_lib6_pi"},
             nullo())
        .con({"val_campo_lib7_pi", "val_campo_lib8_pi", "val_campo_lib9_pi", "val_campo_lib10_pi",
              "val_campo_lib11_pi"},
             numero(0))
        .con({"dat_campo_lib12_pi", "dat_campo_lib13_pi", "prg_documento"}, nullo())
        .con("flg_modifica_tot", testo("0"))
        .con({"prg_elab_diff", "prg_elab_cont", "prg_elab_prov"}, nullo())
        .con("val_tot_doc_azi", numero(0))
        .con("ind_modo_trasp", nullo())
        .con({"val_sp_intra", "val_sp_intra_adog"}, numero(0))
        .con({"prg_distinta_rsm", "cod_spedizione", "num_priorita_evas"}, nullo())
        .con("flg_in_elenco_rsm", testo("0"))
        .con({"prg_rescassa", "cod_fidelity"}, nullo())
        .con("num_punti", testo("0"))
        .con("prg_prinota", nullo())
        .con("flg_export_pam", testo("0"))
        .con("cod_caurit", nullo())
        .con({"val_imp_ritenuta", "val_ritenuta"}, numero(0))
        .con("flg_imp_ritenuta", testo("0"));
    return r;
}

// testata() and riga() give complete inputs that the writers accept. A test takes a copy and
// changes only the field it is about, so a different outcome can be traced to that field.
class ScritturaCantina : public AmbienteHost {
protected:
    void SetUp() override {
        AmbienteHost::SetUp();
        // The column lists come from the expected rows themselves, so a column added to one of
        // them is covered here without a second list to maintain.
        conMarcaturaNonScritte(azienda, "MG_MOVMAGT", testataAttesa().colonne());
        conMarcaturaNonScritte(azienda, "MG_MOVMAGR", rigaAttesa().colonne());
        conMarcaturaNonScritte(azienda, "VN_DOCUMENTO", piedeAtteso().colonne());
    }

    // Cod_Destinatario is not set here, and the writer fills it from Cod_CliFor. Tests that need
    // another destination set it themselves.
    static TestataCantina testata() {
        TestataCantina t;
        t.Prg_Movimento = 42;
        t.Cod_Tipodoc = "DDTV";
        t.Cod_Caumag = "VEN";
        t.Gruppo = "BLV";
        t.Tipo_CliFor = "C";
        t.Cod_CliFor = "000123";
        t.Conto = "0501001";
        t.Anno = "2023";
        t.Nota = "Nota di testata";
        t.Attivita = "01";
        // Dates are text in day/month/year order: this one is 10 May and is expected in the table
        // as 2023-05-10.
        t.Data_Reg = "10/05/2023";
        t.Data_Doc = "09/05/2023";
        // The leading zeros are there to show that the number is read as an integer before it is
        // written as text.
        t.Num_Doc = "00125";
        t.Serie = "B";
        t.Ora = "10:30";
        t.Deposito = "001";
        t.Cliente_Deposito = "CL0001";
        return t;
    }

    // Quantities, prices, amounts and hours are text with a decimal point. A comma or a colon in
    // them makes the writer refuse the row.
    static RigaCantina riga() {
        RigaCantina r;
        r.Prg_Movimento = 42;
        r.Num_Riga = 3;
        r.Tipo_Riga = "A";
        r.Cod_Art = "VINO1";
        r.Cod_Um = "LT";
        // Each double quote is replaced by one blank, which gives the two blanks before Riserva
        // and the one after it in the expected text.
        r.Descrizione = "Vino rosso \"Riserva\"";
        r.Quantita = "100.5";
        r.Prezzo = "1.25";
        r.Valore = "125.63";
        r.Cod_Iva = "22";
        r.Cod_Caumag = "SCA";
        r.Anno = "2023";
        r.Attivita = "01";
        r.Recipiente = "V1";
        r.Partita = "7";
        r.Lotto = "L2023";
        r.Stato_Stampato = "000000001000000";
        r.Contropartita = "0501003";
        r.Data_Raccolta = "03/10/2022";
        r.Data_Molitura = "04/10/2022";
        // This is a plain decimal number and not a clock time: "9.3" is stored as 9.3, while
        // "9:30" is refused.
        r.Ora_Raccolta = "9.3";
        r.Ora_Molitura = "14";
        r.Serie_Fascette = "A";
        r.Primo_Contrassegno = "1";
        r.Ultimo_Contrassegno = "600";
        r.Nota = "Nota di riga";
        r.Data_Reg = "10/05/2023";
        r.Data_Doc = "09/05/2023";
        r.Deposito = "001";
        r.Cliente_Deposito = "CL0001";
        return r;
    }

    // Reads one row back, with a default filter that is true for every row. That suits tests that
    // write a single row; the others must pass a filter that picks out theirs.
    QSqlRecord letta(const QString& tabella, const QString& filtro = "1 = 1") {
        const QSqlRecord r = rigaSulFile(azienda, "SELECT * FROM " + tabella + " WHERE " + filtro);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. An empty record is therefore still returned, and the caller's
        // comparisons run on it.
        EXPECT_FALSE(r.isEmpty()) << tabella.toStdString();
        return r;
    }
    QVariant colonna(const QString& tabella, const QString& nome, const QString& filtro = "1 = 1") {
        return letta(tabella, filtro).value(nome);
    }
};

TEST_F(ScritturaCantina, HeadIsTheLayoutOfTheCellar) {
    // The head is passed as a variable because the writer changes it: the destination left empty
    // comes back as the party code "000123".
    TestataCantina t = testata();
    ASSERT_EQ(Cantina::INSERT_MG_MOVMAGT(contesto(), t).Salta, 0);
    EXPECT_EQ(t.Cod_Destinatario, "000123");
    EXPECT_TRUE(rigaUguale(letta("MG_MOVMAGT"), testataAttesa()));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ScritturaCantina, HeadCounterpartDestinationAndOptionalValues) {
    // An empty tipo means a head without counterpart. indTestata and anagraDiv are the two columns
    // whose value depends on the combination of the first three members.
    struct Caso {
        const char* gruppo;
        const char* tipo;
        const char* destinatario;
        const char* indTestata;
        const char* anagraDiv; // nullptr: Null
    };
    // With a party, BLV and BLA give ind_testata "1" but SCV gives "0", and the destination is
    // written in all three. Without a party it is "0" and cod_anagra_div is Null, even when a
    // destination such as "D00009" was given.
    const Caso casi[] = {
        {"BLV", "", "", "0", nullptr},         {"BLV", "C", "", "1", "000123"},
        {"BLA", "F", "D00009", "1", "D00009"}, {"SCV", "C", "", "0", "000123"},
        {"BLV", "", "D00009", "0", nullptr},
    };
    qint32 movimento = 0;
    for (const Caso& caso : casi) {
        TestataCantina t = testata();
        // Every head needs its own movement number, since a repeated one is refused as a duplicate
        // key. The same number then selects the row to read back.
        t.Prg_Movimento = ++movimento;
        t.Gruppo = caso.gruppo;
        t.Tipo_CliFor = caso.tipo;
        t.Cod_Destinatario = caso.destinatario;
        ASSERT_EQ(Cantina::INSERT_MG_MOVMAGT(contesto(), t).Salta, 0);
        // The first character tells whether a destination was given. The fallback to the party
        // code is made in the structure even when the head has no party type and the column stays
        // Null.
        EXPECT_EQ(t.Cod_Destinatario, QString(*caso.destinatario ? caso.destinatario : "000123"));
        const QSqlRecord r = letta("MG_MOVMAGT", QString("prg_movimento = %1").arg(movimento));
        const bool parte = *caso.tipo != 0;
        EXPECT_EQ(r.value("ind_testata").toString(), caso.indTestata) << caso.gruppo << caso.tipo;
        // These three stand or fall together: without a party type the code and the account are
        // left Null, although testata() still supplies both.
        for (const char* c : {"ind_clifor_c", "cod_clifor_c", "cod_piacont_c"})
            EXPECT_EQ(r.isNull(c), !parte) << c;
        if (parte) {
            EXPECT_EQ(r.value("ind_clifor_c").toString(), caso.tipo);
        }
        // A null pointer in the case stands for a Null column, so the text is compared only when
        // there is one.
        EXPECT_EQ(r.isNull("cod_anagra_div"), caso.anagraDiv == nullptr);
        if (caso.anagraDiv) {
            EXPECT_EQ(r.value("cod_anagra_div").toString(), caso.anagraDiv);
        }
    }

    // No number, series, note or depot customer.
    TestataCantina t = testata();
    // 50 lies beyond the numbers used in the loop, so this head cannot collide with them.
    t.Prg_Movimento = 50;
    t.Num_Doc = "";
    t.Serie = "";
    t.Nota = "";
    t.Cliente_Deposito = "";
    ASSERT_EQ(Cantina::INSERT_MG_MOVMAGT(contesto(), t).Salta, 0);
    const QSqlRecord r = letta("MG_MOVMAGT", "prg_movimento = 50");
    // An empty document number is not an error and not a Null: it becomes 0, as text here and as a
    // number in num_protocollo. An empty series, note or depot customer does become Null, and the
    // depot customer takes its type column with it.
    EXPECT_EQ(r.value("des_num_doc").toString(), "0");
    EXPECT_EQ(r.value("num_protocollo").toInt(), 0);
    for (const char* c : {"sig_serie_doc", "sig_serie_prot", "des_campo_libero1", "ind_clifor_mov",
                          "cod_clifor_mov"})
        EXPECT_TRUE(r.isNull(c)) << c;
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ScritturaCantina, HeadErrorComesBackUnreported) {
    // A document number or a date that cannot be read, and a movement number already taken.
    const auto numeroNonIntero = [](TestataCantina& t) {
        t.Num_Doc = "12a";
    };
    const auto dataNonValida = [](TestataCantina& t) {
        // Well formed, but February has no day 31, so the date has to be checked against the
        // calendar and not only by its shape.
        t.Data_Reg = "31/02/2023";
    };
    const auto annoNonNumero = [](TestataCantina& t) {
        t.Anno = "duemila";
    };
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and a braced list in a for loop needs one common type.
    for (const auto& guasto : {+numeroNonIntero, +dataNonValida, +annoNonNumero}) {
        TestataCantina t = testata();
        guasto(t);
        const EsitoScrittura rifiutata = Cantina::INSERT_MG_MOVMAGT(contesto(), t);
        EXPECT_EQ(rifiutata.Salta, 1);
        // Fatal on purpose: the next line reads the first element, which must exist.
        ASSERT_EQ(rifiutata.Fallimenti.size(), 1u);
        EXPECT_EQ(rifiutata.Fallimenti[0].routine, "INSERT_MG_MOVMAGT");
    }
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGT"), 0);

    TestataCantina t = testata();
    ASSERT_EQ(Cantina::INSERT_MG_MOVMAGT(contesto(), t).Salta, 0);
    // The same head a second time: its movement number 42 is already in the table, so this failure
    // comes from the database and not from reading the input.
    const EsitoScrittura doppia = Cantina::INSERT_MG_MOVMAGT(contesto(), t);
    EXPECT_EQ(doppia.Salta, 1);
    ASSERT_EQ(doppia.Fallimenti.size(), 1u);
    // The kind of error survives the way back, so a caller can tell a number already taken from
    // other failures.
    EXPECT_EQ(doppia.Fallimenti[0].errore.tipo, DbError::Tipo::ChiaveDuplicata);
    EXPECT_TRUE(dialoghi.voci().isEmpty()) << dialoghi.testi().join(" / ").toStdString();
}

TEST_F(ScritturaCantina, ArticleRowIsTheLayoutOfTheCellar) {
    RigaCantina r = riga();
    ASSERT_EQ(Cantina::INSERT_MG_MOVMAGR(contesto(), r).Salta, 0);
    EXPECT_TRUE(rigaUguale(letta("MG_MOVMAGR"), rigaAttesa()));
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ScritturaCantina, CellarRowFreeFields) {
    // One change to the valid row and the single column it should affect. prepara is a plain
    // function pointer, so the lambdas in the table cannot capture anything.
    struct Caso {
        const char* nome;
        void (*prepara)(RigaCantina&);
        const char* colonna;
        ValoreAtteso atteso;
    };
    // Empty input does not have one meaning: a missing unit becomes "KG", a missing hour or batch
    // becomes 0, and missing texts and dates become Null. A date holding only the separators of an
    // entry mask counts as missing too. A lot of 20 characters is cut to 15, from A to O. In a
    // description the apostrophe and the degree sign each turn into one blank, so the length is
    // unchanged.
    const Caso casi[] = {
        {"unità vuota", [](RigaCantina& r) { r.Cod_Um = ""; }, "cod_um_doc", testo("KG")},
        {"lotto di 20", [](RigaCantina& r) { r.Lotto = "ABCDEFGHIJKLMNOPQRST"; },
         "des_campo_libero5", testo("ABCDEFGHIJKLMNO")},
        {"serie e primo numero",
         [](RigaCantina& r) {
             r.Serie_Fascette = "A";
             r.Primo_Contrassegno = "1";
             // The missing last number still takes up its ten blanks, so the text keeps its full
             // 30 characters.
             r.Ultimo_Contrassegno = "";
         },
         "des_campo_libero3", testo("A         1                   ")},
        {"serie senza numeri",
         [](RigaCantina& r) {
             // With both numbers empty the column is Null, although the series "A" from riga() is
             // still set: a series alone is not written.
             r.Primo_Contrassegno = "";
             r.Ultimo_Contrassegno = "";
         },
         "des_campo_libero3", nullo()},
        {"numero di 12 caratteri",
         [](RigaCantina& r) {
             // The opposite case: no series and no first number leave 20 blanks, so the last
             // number stays in its position. Its 12 characters are cut to the 10 that the part can
             // hold.
             r.Serie_Fascette = "";
             r.Primo_Contrassegno = "";
             r.Ultimo_Contrassegno = "123456789012";
         },
         "des_campo_libero3", testo("                    1234567890")},
        {"data di raccolta vuota", [](RigaCantina& r) { r.Data_Raccolta = "  /  /    "; },
         "dat_campo_libero12", nullo()},
        {"data di molitura assente", [](RigaCantina& r) { r.Data_Molitura = ""; },
         "dat_campo_libero13", nullo()},
        {"ora di raccolta vuota", [](RigaCantina& r) { r.Ora_Raccolta = ""; }, "val_campo_libero10",
         numero(0)},
        {"ora di molitura vuota", [](RigaCantina& r) { r.Ora_Molitura = ""; }, "val_campo_libero11",
         numero(0)},
        {"partita vuota", [](RigaCantina& r) { r.Partita = ""; }, "qta_campo_libero16", numero(0)},
        {"partita 12", [](RigaCantina& r) { r.Partita = "12"; }, "qta_campo_libero16", numero(12)},
        {"nessun recipiente", [](RigaCantina& r) { r.Recipiente = ""; }, "des_campo_libero4",
         nullo()},
        {"nessun flag", [](RigaCantina& r) { r.Stato_Stampato = ""; }, "des_campo_libero6",
         nullo()},
        {"nessuna nota", [](RigaCantina& r) { r.Nota = ""; }, "des_campo_libero1", nullo()},
        {"nessuna iva", [](RigaCantina& r) { r.Cod_Iva = ""; }, "cod_iva", nullo()},
        {"nessuna contropartita", [](RigaCantina& r) { r.Contropartita = ""; }, "cod_cpartita",
         nullo()},
        {"nessun cliente del deposito", [](RigaCantina& r) { r.Cliente_Deposito = ""; },
         "cod_clifor_mov", nullo()},
        {"descrizione pulita", [](RigaCantina& r) { r.Descrizione = "Vino dell'anno°"; },
         "des_articolo_riga", testo("Vino dell anno ")},
    };
    // Each case gets its own row number because all rows share movement 42, and the number is what
    // finds the row again.
    qint16 numeroRiga = 0;
    for (const Caso& caso : casi) {
        RigaCantina r = riga();
        r.Num_Riga = ++numeroRiga;
        caso.prepara(r);
        ASSERT_EQ(Cantina::INSERT_MG_MOVMAGR(contesto(), r).Salta, 0) << caso.nome;
        RigaAttesa attesa;
        attesa.con(caso.colonna, caso.atteso);
        const QSqlRecord letto = letta("MG_MOVMAGR", QString("num_riga = %1").arg(numeroRiga));
        // The record is reduced to the one column under test, to match an expected row that names
        // only that column.
        QSqlRecord sola;
        sola.append(letto.field(caso.colonna));
        EXPECT_TRUE(rigaUguale(sola, attesa)) << caso.nome;
    }
    RigaCantina vuota = riga();
    vuota.Cod_Um = "";
    // A number well above those used in the loop, so this row stands apart from the cases before
    // it.
    vuota.Num_Riga = 99;
    ASSERT_EQ(Cantina::INSERT_MG_MOVMAGR(contesto(), vuota).Salta, 0);
    EXPECT_EQ(vuota.Cod_Um, "KG"); // the lot row of the same row takes it
}

TEST_F(ScritturaCantina, CommentRowLeavesTheArticleDataNull) {
    RigaCantina r = riga();
    // The rest of the input is still that of a full article row, so each Null below is due to the
    // row type and not to a missing value.
    r.Tipo_Riga = "C";
    ASSERT_EQ(Cantina::INSERT_MG_MOVMAGR(contesto(), r).Salta, 0);
    const QSqlRecord letto = letta("MG_MOVMAGR");
    for (const char* c : {"cod_art", "prg_art", "cod_um_doc", "cod_iva", "cod_cpartita",
                          "des_campo_libero4", "des_campo_libero5", "des_campo_libero6"})
        EXPECT_TRUE(letto.isNull(c)) << c;
    // The rest of the row is written as for an article: the cleaned description, the packed series
    // and numbers, the note, the harvest hour and date, and the batch quantity.
    EXPECT_EQ(letto.value("ind_tiporiga").toString(), "C");
    EXPECT_EQ(letto.value("des_articolo_riga").toString(), "Vino rosso  Riserva ");
    EXPECT_EQ(letto.value("des_campo_libero3").toString(), "A         1         600       ");
    EXPECT_EQ(letto.value("des_campo_libero1").toString(), "Nota di riga");
    EXPECT_DOUBLE_EQ(letto.value("val_campo_libero10").toDouble(), 9.3);
    EXPECT_EQ(letto.value("dat_campo_libero12").toString(), "2022-10-03");
    EXPECT_DOUBLE_EQ(letto.value("qta_campo_libero16").toDouble(), 7);
}

TEST_F(ScritturaCantina, RowThatCannotBeWrittenIsReportedOnce) {
    const auto quantitaConVirgola = [](RigaCantina& r) {
        r.Quantita = "4,16";
    };
    const auto prezzoVuoto = [](RigaCantina& r) {
        // An empty price is refused, unlike an empty hour, which is taken as 0.
        r.Prezzo = "";
    };
    const auto oraNonNumero = [](RigaCantina& r) {
        r.Ora_Raccolta = "9:30";
    };
    const auto dataNonValida = [](RigaCantina& r) {
        // There is no month 13. A harvest date may be empty, but one that is present has to be
        // valid.
        r.Data_Raccolta = "31/13/2022";
    };
    const auto registrazioneNonValida = [](RigaCantina& r) {
        // The posting date is required: empty is a failure here, where an empty harvest or milling
        // date would give Null.
        r.Data_Reg = "";
    };
    for (const auto& guasto : {+quantitaConVirgola, +prezzoVuoto, +oraNonNumero, +dataNonValida,
                               +registrazioneNonValida}) {
        // The previous round ended by reporting its failure, so its dialog has to be cleared
        // before this round checks that the writer shows none.
        dialoghi.svuota();
        RigaCantina r = riga();
        guasto(r);
        const EsitoScrittura esito = Cantina::INSERT_MG_MOVMAGR(contesto(), r);
        EXPECT_EQ(esito.Salta, 1);
        EXPECT_TRUE(dialoghi.voci().isEmpty()) << "the writer shows nothing";
        // Only this call produces the dialog. It comes after the check for silence, and the error
        // it shows must carry the name of the writer.
        riporta(contesto(), esito.Fallimenti);
        EXPECT_TRUE(unErroreDi("INSERT_MG_MOVMAGR"));
    }
    // None of the refused rows left anything behind, not even partly filled.
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM MG_MOVMAGR"), 0);
}

TEST_F(ScritturaCantina, FooterOfAKnownAndOfAMissingParty) {
    // Two parties share the code F00001 and differ only in type. The customer row holds X values,
    // so a lookup by code alone could pick it and the comparison with the expected footer would
    // fail.
    esegui(azienda,
           "INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_banca1, cod_agenzia1, sig_ccbanc1, "
           "Cod_agenzia_azi, flg_riep_bolle, Cod_Pag) VALUES "
           "('F00001', 'F', '03069', '01234', 'CC99', 'AZ1', '1', 'RB60'), "
           "('F00001', 'C', 'X', 'X', 'X', 'X', '0', 'XX')");
    // The members are, in order, the movement number, the party code, the party type and the date.
    const PiedeCantina fornitore{42, "F00001", "F", QDate(2023, 5, 9)};
    ASSERT_EQ(Cantina::INSERT_VN_DOCUMENTO(contesto(), fornitore).Salta, 0);
    EXPECT_TRUE(rigaUguale(letta("VN_DOCUMENTO"), piedeAtteso()));

    // A party that is not in CO_CLIFOR does not stop the footer: the row is written with the given
    // code and without bank data.
    const PiedeCantina mancante{43, "C99999", "C", QDate(2023, 5, 9)};
    ASSERT_EQ(Cantina::INSERT_VN_DOCUMENTO(contesto(), mancante).Salta, 0);
    const QSqlRecord r = letta("VN_DOCUMENTO", "prg_movimento = 43");
    EXPECT_EQ(r.value("cod_pag").toString(), "");
    // Reading a Null as a string also gives an empty text, so the line above cannot tell the two
    // apart. The payment code must be an empty text, while the bank columns are Null.
    EXPECT_FALSE(r.isNull("cod_pag"));
    for (const char* c : {"cod_banca", "cod_agenzia", "sig_ccbanc", "cod_agenzia_azi"})
        EXPECT_TRUE(r.isNull(c)) << c;
    EXPECT_EQ(r.value("flg_riep_bolle").toInt(), 0);
    EXPECT_EQ(r.value("cod_anagra_amm").toString(), "C99999");
    EXPECT_TRUE(dialoghi.voci().isEmpty());
}

TEST_F(ScritturaCantina, FooterThatCannotBeWrittenComesBack) {
    const PiedeCantina piede{42, "F00001", "F", QDate(2023, 5, 9)};
    ASSERT_EQ(Cantina::INSERT_VN_DOCUMENTO(contesto(), piede).Salta, 0);
    // The second write repeats movement 42 and fails on it. The result is kept so that the silence
    // of the writer can be checked before riporta is called.
    const EsitoScrittura rifiutato = Cantina::INSERT_VN_DOCUMENTO(contesto(), piede);
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    riporta(contesto(), rifiutato.Fallimenti);
    EXPECT_NE(rifiutato.Salta, 0);
    EXPECT_TRUE(unErroreDi("INSERT_VN_DOCUMENTO"));

    // A party that cannot be read: its reader's failure comes back, nothing is written.
    dialoghi.svuota();
    // Without the table the read of the party fails, which is not the same as a party that is not
    // found: that one still gets its footer.
    esegui(azienda, "DROP TABLE CO_CLIFOR");
    // A new movement number, so that this failure cannot come from the footer already written for
    // 42.
    const PiedeCantina altro{43, "F00001", "F", QDate(2023, 5, 9)};
    const EsitoScrittura senzaParte = Cantina::INSERT_VN_DOCUMENTO(contesto(), altro);
    EXPECT_EQ(senzaParte.Salta, 1);
    EXPECT_EQ(conta(azienda, "SELECT COUNT(*) FROM VN_DOCUMENTO WHERE prg_movimento = 43"), 0);
    EXPECT_TRUE(dialoghi.voci().isEmpty()); // the writer shows nothing, its caller does
    riporta(contesto(), senzaParte.Fallimenti);
    // One dialog for the whole operation: the failed read is reported once, with no second error
    // from an insert.
    EXPECT_EQ(dialoghi.voci().size(), 1);
}

} // namespace
