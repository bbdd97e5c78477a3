-- Demo company for the embedded engine: a winery with an oil mill, company 001.
-- One INSERT a line; sections as in host_schema.sql.
-- @database sistema
INSERT INTO TS_AZIENDE (cod_azienda, des_azienda, des_database, des_database_com) VALUES ('001', 'Cantina Demo S.r.l.', 'QAZI001', 'QCOMUNE');
INSERT INTO TS_AZIENDE_INFO (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res) VALUES ('001', 'Cantina Demo S.r.l.', 'Via delle Vigne 1', '12051', 'Alba', 'CN');
-- @database comune
-- Units of measure
INSERT INTO CA_UM (cod_um, des_um) VALUES ('LT', 'Litri');
INSERT INTO CA_UM (cod_um, des_um) VALUES ('KG', 'Chilogrammi');
INSERT INTO CA_UM (cod_um, des_um) VALUES ('BT', 'Bottiglie');
INSERT INTO CA_UM (cod_um, des_um) VALUES ('CT', 'Cartoni');
INSERT INTO CA_UM (cod_um, des_um) VALUES ('QL', 'Quintali');
INSERT INTO CA_UM (cod_um, des_um) VALUES ('NR', 'Numero');

-- VAT codes
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('22', 'Aliquota ordinaria 22%', 22, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('10', 'Aliquota ridotta 10%', 10, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('4', 'Aliquota minima 4%', 4, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('I22', 'Omaggio imponibile 22%', 22, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('I10', 'Omaggio imponibile 10%', 10, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('I4', 'Omaggio imponibile 4%', 4, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('T22', 'Omaggio totale 22%', 22, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('T10', 'Omaggio totale 10%', 10, 0);
INSERT INTO CA_IVA (Cod_Iva, des_iva, Prc_Iva, prc_indetraibile) VALUES ('T4', 'Omaggio totale 4%', 4, 0);

-- Nations: area 0 Italy, 1 European Union, 2 outside it
INSERT INTO CA_NAZIONI (cod_naz, des_naz, ind_area_naz, sig_iso, cod_pae_uic) VALUES ('IT', 'ITALIA', '0', 'IT', '086');
INSERT INTO CA_NAZIONI (cod_naz, des_naz, ind_area_naz, sig_iso, cod_pae_uic) VALUES ('FR', 'FRANCIA', '1', 'FR', '029');
INSERT INTO CA_NAZIONI (cod_naz, des_naz, ind_area_naz, sig_iso, cod_pae_uic) VALUES ('CH', 'SVIZZERA', '2', 'CH', '071');

-- Localities: ISTAT code = province part (1-3) + municipality part (4-6)
INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, flg_provincia, cod_localita_prov, sig_prov, Cod_Cap) VALUES ('004078', 'CUNEO', '078004', 1, '004078', 'CN', '12100');
INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, flg_provincia, cod_localita_prov, sig_prov, Cod_Cap) VALUES ('004003', 'ALBA', '003', 0, '004078', 'CN', '12051');
INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, flg_provincia, cod_localita_prov, sig_prov, Cod_Cap) VALUES ('004029', 'BRA', '029', 0, '004078', 'CN', '12042');
INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, flg_provincia, cod_localita_prov, sig_prov, Cod_Cap) VALUES ('001272', 'TORINO', '272001', 1, '001272', 'TO', '10121');
INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, flg_provincia, cod_localita_prov, sig_prov, Cod_Cap) VALUES ('008031', 'IMPERIA', '031008', 1, '008031', 'IM', '18100');

-- Accounting years of company 001, activity 01
INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES ('001', 2025, '01', '2025-01-01', '2025-12-31', 'C', 'C');
INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, cod_attivita_cont, dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, ind_stato_eserc_mg) VALUES ('001', 2026, '01', '2026-01-01', '2026-12-31', 'A', 'A');

-- Warehouse causes: ind_qta_esistenza "+" loads, "-" unloads; ind_controparte 1 customer, 2 supplier
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_qta_carichiint, ind_val_carichiint) VALUES ('CAR', 'Carico di magazzino', '+', '+', '+');
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_qta_scar_int, ind_val_scar_int) VALUES ('SCA', 'Scarico di magazzino', '-', '+', '+');
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_controparte, ind_qta_carichifor, ind_val_carichifor) VALUES ('ACQ', 'Carico da fornitore', '+', '2', '+', '+');
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_controparte, ind_qta_scar_cli, ind_val_scar_cli) VALUES ('VEN', 'Scarico per vendita', '-', '1', '+', '+');

-- Parties: the company itself, three customers, two suppliers
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('001', 'Cantina Demo S.r.l.', 'Via delle Vigne 1', '12051', 'Alba', 'CN', '004003', 'IT', '01234560041', '01234560041', '0', '0');
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('000101', 'Enoteca Langhe S.n.c.', 'Via Vittorio Emanuele 10', '12042', 'Bra', 'CN', '004029', 'IT', '02345670042', '02345670042', '0', '0');
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('000102', 'Ristorante Il Tartufo S.r.l.', 'Piazza Duomo 3', '12051', 'Alba', 'CN', '004003', 'IT', '03456780042', '03456780042', '0', '0');
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, Cod_naz, cod_piva, flg_pers_fis, flg_piva_ver) VALUES ('000103', 'Vins de Provence SARL', '12 Rue du Port', '13002', 'Marseille', NULL, 'FR', 'FR12345678901', '0', '0');
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('000201', 'Azienda Agricola Bricco Rosso', 'Frazione San Rocco 5', '12100', 'Cuneo', 'CN', '004078', 'IT', '04567890043', '04567890043', '0', '0');
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_cogn, des_nome, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('000202', 'Rossi Mario', 'Rossi', 'Mario', 'Via degli Ulivi 8', '18100', 'Imperia', 'IM', '008031', 'IT', '05678900084', 'RSSMRA60A01E290P', '1', '0');

-- The party that the register headings print as the company: the company database's name after its first "_", the whole name QAZI001 here
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('QAZI001', 'Cantina Demo S.r.l.', 'Via delle Vigne 1', '12051', 'Alba', 'CN', '004003', 'IT', '01234560041', '01234560041', '0', '0');
INSERT INTO CA_PROGNUM (cod_tabella, prg_numero) VALUES ('CA_ANAGRAFICHE', 202);

-- Chart of accounts (standard model)
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '0401001', 3, 'Crediti verso clienti');
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '1401001', 3, 'Debiti verso fornitori');
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '6101001', 3, 'Ricavi vendita prodotti');
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '5101001', 3, 'Acquisti materie prime');
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '2301001', 3, 'Erario c/IVA');

-- Ledger causals of the chart model STD
INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, ind_tipo_oper_iva) VALUES ('STD', '001', 'Fattura di vendita', 0);
INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, ind_tipo_oper_iva) VALUES ('STD', '002', 'Fattura di acquisto', 0);
-- @database azienda
-- Suite tables (XX_), as the suite creates them at its first start; the wine tables are left to the wine module's first start
CREATE TABLE XX_PRO_CATVINO (cod_cat varchar(15) COLLATE NOCASE CHECK (length(cod_cat) <= 15) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, num_esercizio int NOT NULL, qta_carichi decimal(13,5) NOT NULL, qta_scarichi decimal(13,5) NOT NULL);
CREATE UNIQUE INDEX XPKXX_PRO_CATVINO ON XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio);
CREATE TABLE XX_PRO_REGLUTEM (cod_registro varchar(4) COLLATE NOCASE CHECK (length(cod_registro) <= 4) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, num_esercizio int NOT NULL, prg_riga numeric NOT NULL, prg_pag numeric NOT NULL, dat_ult_st datetime NULL);
CREATE UNIQUE INDEX XPKXX_PRO_REGLUTEM ON XX_PRO_REGLUTEM (cod_registro, cod_dep, num_esercizio);
CREATE TABLE XX_PRO_FORMATI (cod_for varchar(15) COLLATE NOCASE CHECK (length(cod_for) <= 15) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, num_esercizio int NOT NULL, qta_carichi decimal(13,5) NOT NULL, qta_scarichi decimal(13,5) NOT NULL, qta_sfridi decimal(13,5) NOT NULL);
CREATE UNIQUE INDEX XPKXX_PRO_FORMATI ON XX_PRO_FORMATI (cod_for, cod_dep, num_esercizio);
CREATE TABLE XX_PAR_REGLUTEM (cod_rec varchar(3) COLLATE NOCASE CHECK (length(cod_rec) <= 3) NOT NULL, campo_01 varchar(256) COLLATE NOCASE CHECK (length(campo_01) <= 256) NULL, campo_02 varchar(256) COLLATE NOCASE CHECK (length(campo_02) <= 256) NULL, campo_03 varchar(256) COLLATE NOCASE CHECK (length(campo_03) <= 256) NULL, campo_04 varchar(256) COLLATE NOCASE CHECK (length(campo_04) <= 256) NULL, campo_05 varchar(256) COLLATE NOCASE CHECK (length(campo_05) <= 256) NULL, campo_06 varchar(256) COLLATE NOCASE CHECK (length(campo_06) <= 256) NULL, campo_07 varchar(256) COLLATE NOCASE CHECK (length(campo_07) <= 256) NULL, campo_08 varchar(256) COLLATE NOCASE CHECK (length(campo_08) <= 256) NULL, campo_09 varchar(256) COLLATE NOCASE CHECK (length(campo_09) <= 256) NULL, campo_10 varchar(256) COLLATE NOCASE CHECK (length(campo_10) <= 256) NULL, campo_11 varchar(256) COLLATE NOCASE CHECK (length(campo_11) <= 256) NULL, campo_12 varchar(256) COLLATE NOCASE CHECK (length(campo_12) <= 256) NULL, campo_13 varchar(256) COLLATE NOCASE CHECK (length(campo_13) <= 256) NULL, campo_14 varchar(256) COLLATE NOCASE CHECK (length(campo_14) <= 256) NULL, campo_15 varchar(256) COLLATE NOCASE CHECK (length(campo_15) <= 256) NULL);
CREATE UNIQUE INDEX XPKXX_PAR_REGLUTEM ON XX_PAR_REGLUTEM (cod_rec);
CREATE TABLE XX_PAR_STAMPE (tip_sta varchar(1) COLLATE NOCASE CHECK (length(tip_sta) <= 1) NOT NULL, des_sta varchar(60) COLLATE NOCASE CHECK (length(des_sta) <= 60) NOT NULL, riga_campi varchar(60) COLLATE NOCASE CHECK (length(riga_campi) <= 60) NOT NULL, len_campi varchar(60) COLLATE NOCASE CHECK (length(len_campi) <= 60) NOT NULL, riga_fil varchar(60) COLLATE NOCASE CHECK (length(riga_fil) <= 60) NULL);
CREATE UNIQUE INDEX XPKXX_PAR_STAMPE ON XX_PAR_STAMPE (tip_sta, des_sta);
CREATE TABLE XX_TAB_ORIGINE (Cod_Ori varchar(15) COLLATE NOCASE CHECK (length(Cod_Ori) <= 15) NOT NULL, Tp_Ori varchar(2) COLLATE NOCASE CHECK (length(Tp_Ori) <= 2) NOT NULL, Ex_Ori varchar(2) COLLATE NOCASE CHECK (length(Ex_Ori) <= 2) NOT NULL, Sp_Ori varchar(10) COLLATE NOCASE CHECK (length(Sp_Ori) <= 10) NULL, Des_Ori varchar(50) COLLATE NOCASE CHECK (length(Des_Ori) <= 50) NOT NULL, Lib_Ori varchar(120) COLLATE NOCASE CHECK (length(Lib_Ori) <= 120) NULL, Obs_Ori datetime NULL, Tp_Lav varchar(1) COLLATE NOCASE CHECK (length(Tp_Lav) <= 1) NULL, Fl_Bio varchar(1) COLLATE NOCASE CHECK (length(Fl_Bio) <= 1) NULL);
CREATE UNIQUE INDEX XPKXX_TAB_ORIGINE ON XX_TAB_ORIGINE (Cod_Ori);
CREATE TABLE XX_TAB_RECIPIENTI (Cod_Rec varchar(15) COLLATE NOCASE CHECK (length(Cod_Rec) <= 15) NOT NULL, Des_Rec varchar(50) COLLATE NOCASE CHECK (length(Des_Rec) <= 50) NOT NULL, Ubi_Rec varchar(120) COLLATE NOCASE CHECK (length(Ubi_Rec) <= 120) NULL, Qta_Rec decimal(19,6) NOT NULL, Tip_Rec varchar(2) COLLATE NOCASE CHECK (length(Tip_Rec) <= 2) NOT NULL, Con_Rec varchar(2) COLLATE NOCASE CHECK (length(Con_Rec) <= 2) NOT NULL, For_Rec varchar(6) COLLATE NOCASE CHECK (length(For_Rec) <= 6) NULL, Dat_Rec datetime NULL, NDoc_Rec varchar(50) COLLATE NOCASE CHECK (length(NDoc_Rec) <= 50) NULL, Nota_Rec varchar(120) COLLATE NOCASE CHECK (length(Nota_Rec) <= 120) NULL, Id_Cantina varchar(10) COLLATE NOCASE CHECK (length(Id_Cantina) <= 10) NULL, Obs_Rec datetime NULL, Clib1_Rec varchar(30) COLLATE NOCASE CHECK (length(Clib1_Rec) <= 30) NULL, Clib2_Rec decimal(19,6) NULL, Ori_Olio_Rec varchar(30) COLLATE NOCASE CHECK (length(Ori_Olio_Rec) <= 30) NULL);
CREATE UNIQUE INDEX XPKXX_TAB_RECIPIENTI ON XX_TAB_RECIPIENTI (Cod_Rec);
CREATE TABLE XX_PRO_CATOLIO (cod_cat varchar(15) COLLATE NOCASE CHECK (length(cod_cat) <= 15) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, num_esercizio int NOT NULL, qta_carichi_sfuso decimal(13,5) NOT NULL, qta_scarichi_sfuso decimal(13,5) NOT NULL, qta_carichi_confe decimal(13,5) NOT NULL, qta_scarichi_confe decimal(13,5) NOT NULL, qta_sfridi_sfuso decimal(13,5) NOT NULL, qta_sfridi_confe decimal(13,5) NOT NULL, qta_carichi_olive decimal(13,5) NOT NULL, qta_scarichi_olive decimal(13,5) NOT NULL, qta_sfridi_olive decimal(13,5));
CREATE UNIQUE INDEX XPKXX_PRO_CATOLIO ON XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio);
CREATE TABLE XX_TAB_ORIGINES (Cod_OriS varchar(3) COLLATE NOCASE CHECK (length(Cod_OriS) <= 3) NOT NULL, Des_OriS varchar(60) COLLATE NOCASE CHECK (length(Des_OriS) <= 60) NOT NULL, Fl1 varchar(1) COLLATE NOCASE CHECK (length(Fl1) <= 1) NULL, Fl2 varchar(1) COLLATE NOCASE CHECK (length(Fl2) <= 1) NULL, Fl3 varchar(1) COLLATE NOCASE CHECK (length(Fl3) <= 1) NULL);
CREATE UNIQUE INDEX XPKXX_TAB_ORIGINES ON XX_TAB_ORIGINES (Cod_OriS);
CREATE TABLE XX_TAB_TERMINALI (cod_ter varchar(3) COLLATE NOCASE CHECK (length(cod_ter) <= 3) NOT NULL, cod_dep_ter varchar(3) COLLATE NOCASE CHECK (length(cod_dep_ter) <= 3) NOT NULL, targa_ter varchar(20) COLLATE NOCASE CHECK (length(targa_ter) <= 20) NOT NULL, cod_ven_ter varchar(10) COLLATE NOCASE CHECK (length(cod_ven_ter) <= 10) NOT NULL, nome_ven_ter varchar(50) COLLATE NOCASE CHECK (length(nome_ven_ter) <= 50) NOT NULL, om_im_20 varchar(3) COLLATE NOCASE CHECK (length(om_im_20) <= 3) NULL, om_im_10 varchar(3) COLLATE NOCASE CHECK (length(om_im_10) <= 3) NULL, om_im_04 varchar(3) COLLATE NOCASE CHECK (length(om_im_04) <= 3) NULL, om_to_20 varchar(3) COLLATE NOCASE CHECK (length(om_to_20) <= 3) NULL, om_to_10 varchar(3) COLLATE NOCASE CHECK (length(om_to_10) <= 3) NULL, om_to_04 varchar(3) COLLATE NOCASE CHECK (length(om_to_04) <= 3) NULL, alfa_1 varchar(3) COLLATE NOCASE CHECK (length(alfa_1) <= 3) NULL, nddt_1 varchar(10) COLLATE NOCASE CHECK (length(nddt_1) <= 10) NULL, dt_1 datetime NULL, alfa_2 varchar(3) COLLATE NOCASE CHECK (length(alfa_2) <= 3) NULL, nddt_2 varchar(10) COLLATE NOCASE CHECK (length(nddt_2) <= 10) NULL, dt_2 datetime NULL, alfa_3 varchar(3) COLLATE NOCASE CHECK (length(alfa_3) <= 3) NULL, nddt_3 varchar(10) COLLATE NOCASE CHECK (length(nddt_3) <= 10) NULL, dt_3 datetime NULL, new_cli_ter varchar(10) COLLATE NOCASE CHECK (length(new_cli_ter) <= 10) NULL, matricola_ter varchar(20) COLLATE NOCASE CHECK (length(matricola_ter) <= 20) NULL, nota_ter varchar(100) COLLATE NOCASE CHECK (length(nota_ter) <= 100) NULL, obs_ter datetime NULL);
CREATE UNIQUE INDEX XPKXX_TAB_TERMINALI ON XX_TAB_TERMINALI (cod_ter);
CREATE TABLE XX_TAB_EXPORT (Tipo_Tab varchar(1) COLLATE NOCASE CHECK (length(Tipo_Tab) <= 1) NOT NULL, Cod_Tab_Q varchar(10) COLLATE NOCASE CHECK (length(Cod_Tab_Q) <= 10) NOT NULL, cod_Tab_D varchar(10) COLLATE NOCASE CHECK (length(cod_Tab_D) <= 10) NOT NULL, Des_Tab_Q varchar(60) COLLATE NOCASE CHECK (length(Des_Tab_Q) <= 60) NOT NULL);
CREATE UNIQUE INDEX XPKXX_TAB_EXPORT ON XX_TAB_EXPORT (Tipo_Tab, Cod_Tab_Q);
CREATE TABLE XX_TAB_IMPORT (Tipo_Imp_Q varchar(2) COLLATE NOCASE CHECK (length(Tipo_Imp_Q) <= 2) NOT NULL, Tipo_Tab varchar(1) COLLATE NOCASE CHECK (length(Tipo_Tab) <= 1) NOT NULL, Cod_Tab_Q varchar(10) COLLATE NOCASE CHECK (length(Cod_Tab_Q) <= 10) NOT NULL, Cod_Tab_D varchar(10) COLLATE NOCASE CHECK (length(Cod_Tab_D) <= 10) NOT NULL, Des_Tab_Q varchar(60) COLLATE NOCASE CHECK (length(Des_Tab_Q) <= 60) NOT NULL);
CREATE UNIQUE INDEX XPKXX_TAB_IMPORT ON XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q);
CREATE TABLE XX_PAR_EXPORT (cod_rec varchar(3) COLLATE NOCASE CHECK (length(cod_rec) <= 3) NOT NULL, campo_01 varchar(30) COLLATE NOCASE CHECK (length(campo_01) <= 30) NULL, campo_02 varchar(30) COLLATE NOCASE CHECK (length(campo_02) <= 30) NULL, campo_03 varchar(30) COLLATE NOCASE CHECK (length(campo_03) <= 30) NULL, campo_04 varchar(30) COLLATE NOCASE CHECK (length(campo_04) <= 30) NULL, campo_05 varchar(30) COLLATE NOCASE CHECK (length(campo_05) <= 30) NULL, campo_06 varchar(30) COLLATE NOCASE CHECK (length(campo_06) <= 30) NULL, campo_07 varchar(30) COLLATE NOCASE CHECK (length(campo_07) <= 30) NULL, campo_08 varchar(30) COLLATE NOCASE CHECK (length(campo_08) <= 30) NULL, campo_09 varchar(30) COLLATE NOCASE CHECK (length(campo_09) <= 30) NULL, campo_10 varchar(30) COLLATE NOCASE CHECK (length(campo_10) <= 30) NULL, campo_11 varchar(30) COLLATE NOCASE CHECK (length(campo_11) <= 30) NULL, campo_12 varchar(30) COLLATE NOCASE CHECK (length(campo_12) <= 30) NULL, campo_13 varchar(30) COLLATE NOCASE CHECK (length(campo_13) <= 30) NULL, campo_14 varchar(30) COLLATE NOCASE CHECK (length(campo_14) <= 30) NULL, campo_15 varchar(30) COLLATE NOCASE CHECK (length(campo_15) <= 30) NULL);
CREATE UNIQUE INDEX XPKXX_PAR_EXPORT ON XX_PAR_EXPORT (cod_rec);
CREATE TABLE XX_TAB_ACCISE_2 (Cod_Naz varchar(3) COLLATE NOCASE CHECK (length(Cod_Naz) <= 3) NOT NULL, Tp_Vino varchar(2) COLLATE NOCASE CHECK (length(Tp_Vino) <= 2) NOT NULL, dat_dec datetime NOT NULL, Des_Naz varchar(30) COLLATE NOCASE CHECK (length(Des_Naz) <= 30) NOT NULL, Val_Accisa decimal(13,5) NOT NULL, Val_Iva decimal(13,5) NOT NULL, Note_Acc varchar(120) COLLATE NOCASE CHECK (length(Note_Acc) <= 120) NULL);
CREATE UNIQUE INDEX XPKXX_TAB_ACCISE_2 ON XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec);
CREATE TABLE XX_PRO_ACCISE (cod_registro varchar(6) COLLATE NOCASE CHECK (length(cod_registro) <= 6) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, val_cau_iniz decimal(19,6) NOT NULL, prg_riga numeric NOT NULL, prg_pag numeric NOT NULL, dat_ult_st datetime NULL, val_cau_ult_stampa decimal(19,6) NOT NULL, val_cau_1 decimal(19,6) NULL, val_cau_2 decimal(19,6) NULL, val_cau_3 decimal(19,6) NULL);
CREATE UNIQUE INDEX XPKXX_PRO_ACCISE ON XX_PRO_ACCISE (cod_registro, cod_dep);
CREATE TABLE XX_PRO_FASCETTE (cod_for varchar(15) COLLATE NOCASE CHECK (length(cod_for) <= 15) NOT NULL, cod_tipo varchar(15) COLLATE NOCASE CHECK (length(cod_tipo) <= 15) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, num_esercizio int NOT NULL, cod_art varchar(15) COLLATE NOCASE CHECK (length(cod_art) <= 15) NOT NULL, ult_serie varchar(3) COLLATE NOCASE CHECK (length(ult_serie) <= 3), ult_numero int, qta_carichi decimal(13,5) NOT NULL, qta_scarichi decimal(13,5) NOT NULL, qta_sfridi decimal(13,5) NOT NULL);
CREATE UNIQUE INDEX XPKXX_PRO_FASCETTE ON XX_PRO_FASCETTE (cod_for, cod_tipo, cod_dep, num_esercizio);
CREATE TABLE XX_PRO_REG1 (cod_for varchar(15) COLLATE NOCASE CHECK (length(cod_for) <= 15) NOT NULL, cod_tipo varchar(15) COLLATE NOCASE CHECK (length(cod_tipo) <= 15) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, num_esercizio int NOT NULL, cod_art varchar(15) COLLATE NOCASE CHECK (length(cod_art) <= 15) NOT NULL, ult_serie varchar(3) COLLATE NOCASE CHECK (length(ult_serie) <= 3), ult_numero int, qta_carichi decimal(13,5) NOT NULL, qta_scarichi decimal(13,5) NOT NULL, qta_sfridi decimal(13,5) NOT NULL);
CREATE UNIQUE INDEX XPKXX_PRO_REG1 ON XX_PRO_REG1 (cod_for, cod_tipo, cod_dep, num_esercizio);
CREATE TABLE XX_PRO_REG2 (cod_for varchar(15) COLLATE NOCASE CHECK (length(cod_for) <= 15) NOT NULL, cod_tipo varchar(15) COLLATE NOCASE CHECK (length(cod_tipo) <= 15) NOT NULL, cod_dep varchar(3) COLLATE NOCASE CHECK (length(cod_dep) <= 3) NOT NULL, num_esercizio int NOT NULL, cod_art varchar(15) COLLATE NOCASE CHECK (length(cod_art) <= 15) NOT NULL, ult_serie varchar(3) COLLATE NOCASE CHECK (length(ult_serie) <= 3), ult_numero int, qta_carichi decimal(13,5) NOT NULL, qta_scarichi decimal(13,5) NOT NULL, qta_sfridi decimal(13,5) NOT NULL);
CREATE UNIQUE INDEX XPKXX_PRO_REG2 ON XX_PRO_REG2 (cod_for, cod_tipo, cod_dep, num_esercizio);

-- Depots
INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce, des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti) VALUES ('001', 'Cantina', 0, 0, 'Via delle Vigne 1', '12051', 'Alba', 'CN', 'IT', 0);
INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce, des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti) VALUES ('002', 'Oleificio', 0, 0, 'Via delle Vigne 3', '12051', 'Alba', 'CN', 'IT', 1);
INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce, sig_fax, des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti) VALUES ('003', 'Cantina conto deposito', 1, 0, '000101', 'Via delle Vigne 5', '12051', 'Alba', 'CN', 'IT', 0);
INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce, des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti) VALUES ('004', 'Magazzino in transito', 2, 0, 'Via delle Vigne 7', '12051', 'Alba', 'CN', 'IT', 0);

-- Production categories: the first start with the wine module turns them into the wine categories that the wine articles name
INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES ('DOC', 'Vino a Denominazione di Origine Controllata');
INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES ('DOCG', 'Vino a Denominazione di Origine Controllata e Garantita');
INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES ('VINO', 'Vino senza denominazione');

-- Goods groups and subgroups
INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini');
INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLI', 'Oli');
INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLV', 'Olive');
INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('IMB', 'Imballaggi');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('VIN', 'SFU', 'Vino sfuso');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('VIN', 'BOT', 'Vino imbottigliato');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('VIN', 'CON', 'Vino confezionato ed etichettato');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('VIN', 'DER', 'Derivati della vinificazione');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'SFU', 'Olio sfuso');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'BOT', 'Olio confezionato');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'SOT', 'Sottoprodotti');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLV', 'OLV', 'Olive da olio');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('IMB', 'IMB', 'Materiale di confezionamento');

-- Articles: des_campo_libero3 wine category, des_campo_libero4 litres a piece with a decimal comma (1 in bulk), des_campo_libero19 oil origin, des_campo_libero20 harvest year
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4) VALUES ('VRS01', 'Nebbiolo d''Alba DOC sfuso', 'LT', 'VIN', 'SFU', '0', 2.8, '22', '22', '6101001', '5101001', 1, '0', 'DOC', '1');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4) VALUES ('VBS01', 'Roero Arneis DOCG sfuso', 'LT', 'VIN', 'SFU', '0', 3.1, '22', '22', '6101001', '5101001', 1, '0', 'DOCG', '1');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4) VALUES ('VTS01', 'Vino rosso sfuso', 'LT', 'VIN', 'SFU', '0', 0.9, '22', '22', '6101001', '5101001', 1, '0', 'VINO', '1');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4, des_campo_libero5) VALUES ('VRB075', 'Nebbiolo d''Alba DOC 0,75 l', 'BT', 'VIN', 'BOT', '0', 4.2, '22', '22', '6101001', '5101001', 1.3, 0.75, '0', 'DOC', '0,75', 'L26NEB01');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4, des_campo_libero5) VALUES ('VRB150', 'Nebbiolo d''Alba DOC Magnum 1,5 l', 'BT', 'VIN', 'BOT', '0', 9.5, '22', '22', '6101001', '5101001', 2.5, 1.5, '0', 'DOC', '1,5', 'L26NEB01');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4, des_campo_libero5) VALUES ('VBB075', 'Roero Arneis DOCG 0,75 l', 'BT', 'VIN', 'BOT', '0', 4.5, '22', '22', '6101001', '5101001', 1.3, 0.75, '0', 'DOCG', '0,75', 'L26ARN01');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4, des_campo_libero5) VALUES ('VBB150', 'Roero Arneis DOCG Magnum 1,5 l', 'BT', 'VIN', 'BOT', '0', 10, '22', '22', '6101001', '5101001', 2.5, 1.5, '0', 'DOCG', '1,5', 'L26ARN01');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf) VALUES ('OLV01', 'Olive da olio Taggiasca', 'KG', 'OLV', 'OLV', '0', 0.9, '4', '4', '6101001', '5101001', 1, '0');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf) VALUES ('OLV02', 'Olive da olio miste', 'KG', 'OLV', 'OLV', '0', 0.7, '4', '4', '6101001', '5101001', 1, '0');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf, des_campo_libero4, des_campo_libero19, des_campo_libero20) VALUES ('OEV01', 'Olio extravergine di oliva sfuso', 'KG', 'OLI', 'SFU', '0', 8.5, '4', '4', '6101001', '5101001', 1, '0', '1', '01', '2026');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, des_campo_libero4, des_campo_libero19, des_campo_libero20, ind_campo_libero14) VALUES ('OEV075', 'Olio extravergine di oliva 0,75 l', 'BT', 'OLI', 'BOT', '1', 7.9, '4', '4', '6101001', '5101001', 1.2, 0.69, '0', '0,75', '01', '2026', 0);
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf) VALUES ('SAN01', 'Sansa di olive', 'KG', 'OLI', 'SOT', '0', 0.05, '22', '22', '6101001', '5101001', 1, '0');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4, des_campo_libero5) VALUES ('VRE075', 'Nebbiolo d''Alba DOC 0,75 l etichettato', 'BT', 'VIN', 'CON', '0', 4.6, '22', '22', '6101001', '5101001', 1.3, 0.75, '0', 'DOC', '0,75', 'L24');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf) VALUES ('VFE01', 'Fecce di vinificazione', 'KG', 'VIN', 'DER', '0', 0.1, '22', '22', '6101001', '5101001', 1, '0');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_lordo_kg, qta_pes_netto_kg, flg_trasf, des_campo_libero3, des_campo_libero4) VALUES ('VRL075', 'Nebbiolo d''Alba DOC 0,75 l a lotti', 'BT', 'VIN', 'BOT', '1', 4.4, '22', '22', '6101001', '5101001', 1.3, 0.75, '0', 'DOC', '0,75');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, flg_trasf) VALUES ('TAP01', 'Tappo in sughero', 'NR', 'IMB', 'IMB', '0', 0.12, '22', '22', '6101001', '5101001', '0');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, flg_trasf) VALUES ('BOT01', 'Bottiglia 0,75 l', 'NR', 'IMB', 'IMB', '0', 0.35, '22', '22', '6101001', '5101001', '0');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf) VALUES ('VAS01', 'Vino bianco sfuso da classificare', 'LT', 'VIN', 'SFU', '0', 0.8, '22', '22', '6101001', '5101001', 1, '0');

-- Variant rows: an article exists for the imports only with its variant 1
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VRS01', 1, 'Nebbiolo d''Alba DOC sfuso', 2.8);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VBS01', 1, 'Roero Arneis DOCG sfuso', 3.1);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VTS01', 1, 'Vino rosso sfuso', 0.9);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 4.2);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VRB150', 1, 'Nebbiolo d''Alba DOC Magnum 1,5 l', 9.5);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VBB075', 1, 'Roero Arneis DOCG 0,75 l', 4.5);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VBB150', 1, 'Roero Arneis DOCG Magnum 1,5 l', 10);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('OLV01', 1, 'Olive da olio Taggiasca', 0.9);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('OLV02', 1, 'Olive da olio miste', 0.7);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('OEV01', 1, 'Olio extravergine di oliva sfuso', 8.5);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('OEV075', 1, 'Olio extravergine di oliva 0,75 l', 7.9);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('SAN01', 1, 'Sansa di olive', 0.05);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VRE075', 1, 'Nebbiolo d''Alba DOC 0,75 l etichettato', 4.6);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VFE01', 1, 'Fecce di vinificazione', 0.1);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VRL075', 1, 'Nebbiolo d''Alba DOC 0,75 l a lotti', 4.4);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('TAP01', 1, 'Tappo in sughero', 0.12);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('BOT01', 1, 'Bottiglia 0,75 l', 0.35);
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('VAS01', 1, 'Vino bianco sfuso da classificare', 0.8);

-- Article units: a quantity in a unit times mlt_unimis_div over mlt_unimis gives the main unit
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRS01', 'LT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VBS01', 'LT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VTS01', 'LT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRB075', 'BT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRB075', 'CT', 0, 1, 6);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRB150', 'BT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRB150', 'CT', 0, 1, 6);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VBB075', 'BT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VBB075', 'CT', 0, 1, 6);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VBB150', 'BT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VBB150', 'CT', 0, 1, 6);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OLV01', 'KG', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OLV02', 'KG', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OEV01', 'KG', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OEV01', 'LT', 0, 1000, 916);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OEV075', 'BT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OEV075', 'CT', 0, 1, 6);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('SAN01', 'KG', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRE075', 'BT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRE075', 'CT', 0, 1, 6);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VFE01', 'KG', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VRL075', 'BT', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('TAP01', 'NR', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('BOT01', 'NR', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('VAS01', 'LT', 1, 1, 1);

-- Lots
INSERT INTO MG_LOTTI (Cod_Lotto, Des_Lotto, Cod_Art, prg_art) VALUES ('L26OEV01', 'Olio EVO raccolta 2026', 'OEV075', 1);
INSERT INTO MG_LOTTI (Cod_Lotto, Des_Lotto, Cod_Art, prg_art) VALUES ('L26NEB02', 'Nebbiolo imbottigliato 2026', 'VRL075', 1);

-- Bill of materials of the lot-managed bottle: the bulk wine (litres a bottle), cork and glass, unloaded at standard cost
INSERT INTO DB_DIBA (cod_art_p, cod_art_f, dat_inizio, dat_fine, qta_comp, flg_fantasma, ind_valorizz_scar, cod_listino_scar, prc_ricarico_scar) VALUES ('VRL075', 'VRS01', '2026-01-01', NULL, 0.75, 0, 'S', NULL, 0);
INSERT INTO DB_DIBA (cod_art_p, cod_art_f, dat_inizio, dat_fine, qta_comp, flg_fantasma, ind_valorizz_scar, cod_listino_scar, prc_ricarico_scar) VALUES ('VRL075', 'TAP01', '2026-01-01', NULL, 1, 0, 'S', NULL, 0);
INSERT INTO DB_DIBA (cod_art_p, cod_art_f, dat_inizio, dat_fine, qta_comp, flg_fantasma, ind_valorizz_scar, cod_listino_scar, prc_ricarico_scar) VALUES ('VRL075', 'BOT01', '2026-01-01', NULL, 1, 0, 'S', NULL, 0);

-- Price list and base prices, at the depot that sells the article (read by the exact depot)
INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES ('001', 'Listino base');
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('001', 'VRB075', '001', 1, 9.5, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2, prc_sconto3) VALUES ('001', 'VBB075', '001', 1, 10.5, 0, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('002', 'OEV075', '001', 1, 12.9, 0, 0);

-- Customers (C) and suppliers (F) with their ledger accounts
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi, prc_sco1, prc_sco2) VALUES ('000101', 'C', '001', '1', '0', '0', '0', '0', 0, 0);
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi, prc_sco1, prc_sco2) VALUES ('000102', 'C', '001', '0', '0', '0', '0', '0', 0, 0);
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi, prc_sco1, prc_sco2) VALUES ('000103', 'C', '001', '0', '0', '0', '0', '0', 0, 0);
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi) VALUES ('000201', 'F', NULL, '0', '0', '0', '0', '0');
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi) VALUES ('000202', 'F', NULL, '0', '0', '0', '0', '0');
INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont, flg_default) VALUES ('000101', 'C', '0401001', '1');
INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont, flg_default) VALUES ('000102', 'C', '0401001', '1');
INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont, flg_default) VALUES ('000103', 'C', '0401001', '1');
INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont, flg_default) VALUES ('000201', 'F', '1401001', '1');
INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont, flg_default) VALUES ('000202', 'F', '1401001', '1');

-- Document types, each on its warehouse cause
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('CAR', 'Carico di magazzino', 'CAR', 'MMM', NULL, '0', '0', 0);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('SCA', 'Scarico di magazzino', 'SCA', 'MMM', NULL, '0', '0', 0);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('DDA', 'DDT di acquisto', 'ACQ', 'BLA', 'F', '1', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('DDV', 'DDT di vendita', 'VEN', 'BLV', 'C', '1', '1', 1, 'USSDDDT CLIENTE');

INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('VT1', 'DDT da terminale tipo 1', 'VEN', 'BLV', 'C', '1', '1', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('VT2', 'DDT da terminale tipo 2', 'VEN', 'BLV', 'C', '1', '1', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('030', 'DDT di reso da terminale', 'CAR', 'BLV', 'C', '1', '1', 1);
-- Document types of the cellar operations (the wine module's first start adds "GIIN" and "APRT"), each with its MIPAAF operation code at the start of des_campo_libero2 as the cellar operation parameters write it: the load of a two-sided operation its own code, its unload "ZZZZ", the lees load of a racking "YYYY", a loss "PERD", the other loads and unloads "CASD" and "USSD"; "ETIC" keeps the name of its document print after its code
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('IMBO', 'Imbottigliamento - carico prodotto imbottigliato', 'CAR', 'MMM', NULL, '0', '0', 0, 'IMBO');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('IMBS', 'Imbottigliamento - scarico vino sfuso', 'SCA', 'MMM', NULL, '0', '0', 0, 'ZZZZ');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('IMBP', 'Imbottigliamento - perdita', 'SCA', 'MMM', NULL, '0', '0', 0, 'PERD');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('ETIC', 'Etichettatura - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'ETICSTAMPAETI');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('ETIS', 'Etichettatura - scarico', 'SCA', 'MMM', NULL, '0', '0', 0, 'ZZZZ');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('ETIP', 'Etichettatura - perdita', 'SCA', 'MMM', NULL, '0', '0', 0, 'PERD');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('CERT', 'Certificazione - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'CERT');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('CERS', 'Certificazione - scarico', 'SCA', 'MMM', NULL, '0', '0', 0, 'ZZZZ');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('TAGL', 'Taglio - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'TAGL');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('TAGS', 'Taglio - scarico', 'SCA', 'MMM', NULL, '0', '0', 0, 'ZZZZ');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('SFEC', 'Sfecciatura - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'SFEC');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('SFES', 'Sfecciatura - scarico', 'SCA', 'MMM', NULL, '0', '0', 0, 'ZZZZ');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('DERI', 'Riclassificazione/declassamento - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'DERI');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('DERS', 'Riclassificazione/declassamento - scarico', 'SCA', 'MMM', NULL, '0', '0', 0, 'ZZZZ');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('SUPE', 'Superi - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'SUPE');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('SFCF', 'Sfecciatura - carico fecce', 'CAR', 'MMM', NULL, '0', '0', 0, 'YYYY');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('LAVC', 'Lavorazione - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'CASD');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('LAVS', 'Lavorazione - scarico', 'SCA', 'MMM', NULL, '0', '0', 0, 'USSD');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('PERD', 'Perdite e cali', 'SCA', 'MMM', NULL, '0', '0', 0, 'PERD');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('TRSO', 'Travaso - carico', 'CAR', 'MMM', NULL, '0', '0', 0, 'TRSO');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('TRSS', 'Travaso - scarico', 'SCA', 'MMM', NULL, '0', '0', 0, 'ZZZZ');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('010', 'Acquisto vino sfuso', 'ACQ', 'BLA', 'F', '1', '0', 1, 'CASD');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('120', 'Vendita vino sfuso', 'VEN', 'BLV', 'C', '1', '1', 1, 'USSD');

-- Document types named by oil operation codes: the oil work mode proposes their operations
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('A1', 'Carico olive da ditta italiana', 'ACQ', 'BLA', 'F', '1', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('S1', 'Vendita olio a ditta italiana', 'VEN', 'BLV', 'C', '1', '1', 1);

-- Movements of 2026
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (1, 'CAR', 'CAR', 'MMM', '1', '2026-01-12', '2026-01-12', '00:00', '01', 2026, 2026, '001', '001', '0', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (2, 'DDA', 'ACQ', 'BLA', '15', '2026-02-20', '2026-02-20', '00:00', '01', 2026, 2026, '001', '001', '0', 'F', '000201', '1401001', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (3, 'CAR', 'CAR', 'MMM', '2', '2026-03-16', '2026-03-16', '00:00', '01', 2026, 2026, '001', '001', '0', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (4, 'DDV', 'VEN', 'BLV', '1', '2026-04-20', '2026-04-20', '00:00', '01', 2026, 2026, '001', '001', '1', 'C', '000101', '0401001', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (5, 'DDA', 'ACQ', 'BLA', '7', '2026-10-20', '2026-10-20', '00:00', '01', 2026, 2026, '002', '002', '0', 'F', '000202', '1401001', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (6, 'CAR', 'CAR', 'MMM', '1', '2026-10-21', '2026-10-21', '00:00', '01', 2026, 2026, '002', '002', '0', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (7, 'DDV', 'VEN', 'BLV', '1', '2026-11-10', '2026-11-10', '00:00', '01', 2026, 2026, '002', '002', '1', 'C', '000102', '0401001', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (1, 1, 1, 'A', 'VRS01', 1, 'Nebbiolo d''Alba DOC sfuso', 'LT', 12000, 1, 1, 2.8, 33600, '22', '001', 'CAR', '2026-01-12', '2026-01-12', '01', 2026, 'I');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (1, 2, 2, 'A', 'VBS01', 1, 'Roero Arneis DOCG sfuso', 'LT', 8000, 1, 1, 3.1, 24800, '22', '001', 'CAR', '2026-01-12', '2026-01-12', '01', 2026, 'I');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov) VALUES (2, 1, 1, 'A', 'VTS01', 1, 'Vino rosso sfuso', 'LT', 2500, 1, 1, 0.9, 2250, '22', '001', 'ACQ', '2026-02-20', '2026-02-20', '01', 2026, 'I', 'F', '000201');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (3, 1, 1, 'A', 'VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 'BT', 1200, 1, 1, 4.2, 5040, '22', '001', 'CAR', '2026-03-16', '2026-03-16', '01', 2026, 'I');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (3, 2, 2, 'A', 'VBB075', 1, 'Roero Arneis DOCG 0,75 l', 'BT', 600, 1, 1, 4.5, 2700, '22', '001', 'CAR', '2026-03-16', '2026-03-16', '01', 2026, 'I');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov) VALUES (4, 1, 1, 'A', 'VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 'CT', 20, 1, 6, 57, 1140, '22', '001', 'VEN', '2026-04-20', '2026-04-20', '01', 2026, 'I', 'C', '000101');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov) VALUES (4, 2, 2, 'A', 'VBB075', 1, 'Roero Arneis DOCG 0,75 l', 'BT', 60, 1, 1, 10.5, 630, '22', '001', 'VEN', '2026-04-20', '2026-04-20', '01', 2026, 'I', 'C', '000101');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov) VALUES (5, 1, 1, 'A', 'OLV01', 1, 'Olive da olio Taggiasca', 'KG', 3500, 1, 1, 0.9, 3150, '4', '002', 'ACQ', '2026-10-20', '2026-10-20', '01', 2026, 'I', 'F', '000202');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (6, 1, 1, 'A', 'OEV01', 1, 'Olio extravergine di oliva sfuso', 'KG', 520, 1, 1, 8.5, 4420, '4', '002', 'CAR', '2026-10-21', '2026-10-21', '01', 2026, 'I');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov) VALUES (7, 1, 1, 'A', 'OEV075', 1, 'Olio extravergine di oliva 0,75 l', 'BT', 240, 1, 1, 12.9, 3096, '4', '002', 'VEN', '2026-11-10', '2026-11-10', '01', 2026, 'I', 'C', '000102');
INSERT INTO MG_LOTTI_RIG (guid_lotto, prg_movimento, prg_movimento_riga, cod_art, prg_art, Cod_Lotto, qta_lotto, val_lotto, cod_um, mlt_unimis, mlt_unimis_div, Cod_Caumag, Dat_Doc, dat_movimento, cod_dep_mov, ind_clifor_c, cod_clifor_c, Des_Num_Doc) VALUES ('{6F1C2A3E-5B7D-4E8F-9A0B-1C2D3E4F5A60}', 7, 1, 'OEV075', 1, 'L26OEV01', 240, 3096, 'BT', 1, 1, 'VEN', '2026-11-10', '2026-11-10', '002', 'C', '000102', '1');

-- Host counters and document series
INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 7);
INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_LOTTI_RIG', 1);
INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('CO_PROGRESSIVI_DOC', 4);
INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('CO_PROGRESSIVI_REG', 1);
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (1, 'MMM', '2026', '01', '001', NULL, 2, '2026-03-16');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (2, 'MMM', '2026', '01', '002', NULL, 1, '2026-10-21');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (3, 'BLV', '2026', '01', '001', NULL, 1, '2026-04-20');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (4, 'BLV', '2026', '01', '002', NULL, 1, '2026-11-10');
INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, Cod_Reg_Iva, num_anno, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (1, 1, 'V', '2026', NULL, 0, NULL);

-- Year stock of the wine articles at the cellar depot and of the bulk oil at the oil mill: what their
-- 2026 movements leave
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, qta_scar_int, val_carichiint, val_scar_int) VALUES ('VRS01', 2026, '001', '01', 1, 2.8, 0, 15100, 0, 16000, 900, 44800, 2520);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, dat_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, qta_scar_cli, val_carichiint, val_scar_cli) VALUES ('VRB075', 2026, '001', '01', 2, 4.2, 9.5, '2026-05-15', 2154, 0, 2400, 246, 10080, 2145);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, qta_scar_int, qta_scar_cli, val_carichiint, val_scar_int) VALUES ('VBS01', 2026, '001', '01', 3, 3.1, 0, 10000, 0, 11500, 1500, 0, 35650, 4650);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, qta_scar_int, qta_scar_cli, val_carichiint, val_scar_int) VALUES ('OEV01', 2026, '002', '01', 4, 8.5, 0, 1260, 0, 1320, 60, 0, 11220, 0);

-- Suite parameter records: "009" oil register, "011" cellar operations of wine (slot k of ten characters is the document type of operation k, "**********" none), export "012" oil telematic files (firm kind 1, oil mill; default depot 002), export "031" goods group and subgroups of the wine articles
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_07) VALUES ('009', '            061061            ', '001                           ', 'OLISFUBOTOLVSOT               ', '00/00/00000,916', '00000000000000000000', '000010000000000000000000000001');
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_15) VALUES ('011', 'IMBO      IMBS      **********', '******************************', '******************************', '******************************', '******************************', '********************LAVC      ', '**********LAVS      **********', '******************************', '********************NRI       ', '00        ???????????????     ', '00        ???????????????     ', '000000000000000000000000000001');
INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_12, campo_13, campo_14, campo_15) VALUES ('012', '01234560041     1 ', '', '002', 'IT00012345', '', '', '', '000000000000000000000000000000', '000000000000000000000000000000');
INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_12, campo_13, campo_14, campo_15) VALUES ('031', 'VINSFUCONBOTDER               ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ', '                              ');

-- Storage vessels: wine vessels of the cellar depot 001, one of depot 002 and an oak barrel without depot; oil silos of depot 002 (capacity in kilograms)
INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Ubi_Rec, Qta_Rec, Tip_Rec, Con_Rec, Id_Cantina, Ori_Olio_Rec) VALUES ('V01', 'Vasca acciaio Nebbiolo', 'Cantina, fila A', 15000, 'A', '00', '001', NULL);
INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Ubi_Rec, Qta_Rec, Tip_Rec, Con_Rec, Id_Cantina, Ori_Olio_Rec) VALUES ('V02', 'Vasca acciaio Arneis', 'Cantina, fila A', 10000, 'A', '00', '001', NULL);
INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Ubi_Rec, Qta_Rec, Tip_Rec, Con_Rec, Id_Cantina, Ori_Olio_Rec) VALUES ('V03', 'Vasca cemento rosso', 'Cantina, fila B', 3000, 'B', '00', '001', NULL);
INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Ubi_Rec, Qta_Rec, Tip_Rec, Con_Rec, Id_Cantina, Ori_Olio_Rec) VALUES ('V10', 'Vasca vetroresina', 'Oleificio', 5000, 'D', '00', '002', NULL);
INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Ubi_Rec, Qta_Rec, Tip_Rec, Con_Rec, Id_Cantina, Ori_Olio_Rec) VALUES ('B01', 'Botte rovere 2000 l', 'Barricaia', 2000, 'C', '00', NULL, NULL);
INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Ubi_Rec, Qta_Rec, Tip_Rec, Con_Rec, Id_Cantina, Ori_Olio_Rec) VALUES ('S01', 'Silo inox olio EVO', 'Oleificio', 916, 'A', '01', '002', '01');
INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Ubi_Rec, Qta_Rec, Tip_Rec, Con_Rec, Id_Cantina, Ori_Olio_Rec) VALUES ('S02', 'Silo inox riserva', 'Oleificio', 1832, 'A', '01', '002', NULL);

-- The vessels of the demo movements of bulk wine and bulk oil
UPDATE MG_MOVMAGR SET des_campo_libero4 = 'V01' WHERE prg_movimento = 1 AND prg_movimento_riga = 1;
UPDATE MG_MOVMAGR SET des_campo_libero4 = 'V02' WHERE prg_movimento = 1 AND prg_movimento_riga = 2;
UPDATE MG_MOVMAGR SET des_campo_libero4 = 'V03' WHERE prg_movimento = 2 AND prg_movimento_riga = 1;
UPDATE MG_MOVMAGR SET des_campo_libero4 = 'S01' WHERE prg_movimento = 6 AND prg_movimento_riga = 1;
-- The vessel table's own data: oil silo types and kinds, an obsolete wine vessel, a barrel bought from a supplier
UPDATE XX_TAB_RECIPIENTI SET Tip_Rec = '01', Clib1_Rec = '0' WHERE Cod_Rec = 'S01';
UPDATE XX_TAB_RECIPIENTI SET Tip_Rec = '03', Clib1_Rec = '14' WHERE Cod_Rec = 'S02';
UPDATE XX_TAB_RECIPIENTI SET Obs_Rec = '2026-06-30', Nota_Rec = 'Dismessa' WHERE Cod_Rec = 'V10';
UPDATE XX_TAB_RECIPIENTI SET For_Rec = '000201', Dat_Rec = '2024-03-15', NDoc_Rec = 'Fatt. 12/2024', Clib1_Rec = '0' WHERE Cod_Rec = 'B01';
-- 2026 movements naming the vessels: Arneis racked from V02 into the oak barrel B01 (V03 holds the red wine
-- bought in February), oil loaded into S02
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (20, 'SCA', 'SCA', 'MMM', '20', '2026-05-15', '2026-05-15', '09:15', '01', 2026, 2026, '001', '001', '0', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4) VALUES (20, 1, 1, 'A', 'VBS01', 1, 'Roero Arneis DOCG sfuso', 'LT', 1500, 1, 1, 3.1, 4650, '22', '001', 'SCA', '2026-05-15', '2026-05-15', '01', 2026, 'I', 'V02');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (21, 'CAR', 'CAR', 'MMM', '21', '2026-05-15', '2026-05-15', '09:20', '01', 2026, 2026, '001', '001', '0', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4) VALUES (21, 1, 1, 'A', 'VBS01', 1, 'Roero Arneis DOCG sfuso', 'LT', 1500, 1, 1, 3.1, 4650, '22', '001', 'CAR', '2026-05-15', '2026-05-15', '01', 2026, 'I', 'B01');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (22, 'CAR', 'CAR', 'MMM', '22', '2026-11-05', '2026-11-05', '16:40', '01', 2026, 2026, '002', '002', '0', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4) VALUES (22, 1, 1, 'A', 'OEV01', 1, 'Olio extravergine di oliva sfuso', 'KG', 800, 1, 1, 8.5, 6800, '4', '002', 'CAR', '2026-11-05', '2026-11-05', '01', 2026, 'I', 'S02');

-- Wine operations ask for a vessel (record "011", campo_15 position 1)
UPDATE XX_PAR_REGLUTEM SET campo_15 = '1' || substr(campo_15, 2) WHERE cod_rec = '011';

-- Stock of the lot of the lot-managed oil article at the oil mill
INSERT INTO MG_CONARTLOTTI (cod_art, cod_dep, cod_lotto, prg_art, qta_esistenza) VALUES ('OEV075', '002', 'L26OEV01', 1, 360);

-- Vessel list window: 2025 movements of the demo vessels (their year-end balances) and the 2026
-- opening movement of type "001" whose bulk rows have no vessel yet (the carry-over spreads them)
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('001', 'Saldi iniziali', 'CAR', 'MMM', 'N', '0', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (8, 'CAR', 'CAR', 'MMM', '31', '2025-06-10', '2025-06-10', '00:00', '01', 2025, 2025, '001', '001', '0', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (9, 'SCA', 'SCA', 'MMM', '32', '2025-11-05', '2025-11-05', '00:00', '01', 2025, 2025, '001', '001', '0', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (10, 'CAR', 'CAR', 'MMM', '33', '2025-11-20', '2025-11-20', '00:00', '01', 2025, 2025, '002', '002', '0', '0', '0');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (11, '001', 'CAR', 'MMM', '1', '2026-01-01', '2026-01-01', '00:00', '01', 2026, 2026, '001', '001', '0', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4) VALUES (8, 1, 1, 'A', 'VRS01', 1, 'Nebbiolo d''Alba DOC sfuso', 'LT', 3000, 1, 1, 2.8, 8400, 8400, '22', '001', 'CAR', '2025-06-10', '2025-06-10', '01', 2025, 'I', 'V01');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4) VALUES (8, 2, 2, 'A', 'VBS01', 1, 'Roero Arneis DOCG sfuso', 'LT', 2000, 1, 1, 3.1, 6200, 6200, '22', '001', 'CAR', '2025-06-10', '2025-06-10', '01', 2025, 'I', 'V02');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4) VALUES (9, 1, 1, 'A', 'VRS01', 1, 'Nebbiolo d''Alba DOC sfuso', 'LT', 500, 1, 1, 2.8, 1400, 1400, '22', '001', 'SCA', '2025-11-05', '2025-11-05', '01', 2025, 'I', 'V01');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4) VALUES (10, 1, 1, 'A', 'OEV01', 1, 'Olio extravergine di oliva sfuso', 'KG', 400, 1, 1, 8.5, 3400, 3400, '4', '002', 'CAR', '2025-11-20', '2025-11-20', '01', 2025, 'I', 'S01');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (11, 1, 1, 'A', 'VRS01', 1, 'Nebbiolo d''Alba DOC sfuso', 'LT', 4000, 1, 1, 2.8, 11200, 11200, '22', '001', 'CAR', '2026-01-01', '2026-01-01', '01', 2026, 'I');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (11, 2, 2, 'A', 'VBS01', 1, 'Roero Arneis DOCG sfuso', 'LT', 2000, 1, 1, 3.1, 6200, 6200, '22', '001', 'CAR', '2026-01-01', '2026-01-01', '01', 2026, 'I');
UPDATE CO_PROGNUM SET prg_numero = 11 WHERE cod_tabella = 'MG_MOVMAGT';

-- The opening document type of the wine sector: characters 26-30 of campo_02 of record "031"
UPDATE XX_PAR_EXPORT SET campo_02 = '                         001  ' WHERE cod_rec = '031';

-- The folder of the oil telematic files (export record "012"; CUAA and the plant of depot 002 are there): upload/ of the program folder, as a relative folder is read
UPDATE XX_PAR_EXPORT SET campo_02 = 'upload/' WHERE cod_rec = '012';

-- Cellar operations to try from the cellar window: a blending of two bulk wines (operation 8 "TAGL", its unload 9 "TAGS"), the bottling of the lot-managed VRL075 unloading its bill of materials (record "011", campo_15 position 2), and the oil "+-" operation "M1" that loads with "M1" and unloads with "MS" (record "013", campo_01)
UPDATE XX_PAR_REGLUTEM SET campo_03 = substr(campo_03, 1, 20) || 'TAGL      ', campo_04 = 'TAGS      ' || substr(campo_04, 11) WHERE cod_rec = '011';
UPDATE XX_PAR_REGLUTEM SET campo_15 = substr(campo_15, 1, 1) || '1' || substr(campo_15, 3) WHERE cod_rec = '011';
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('M1', 'Movimentazione interna olio - carico', 'CAR', 'MMM', NULL, '0', '0', 0);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('MS', 'Movimentazione interna olio - scarico', 'SCA', 'MMM', NULL, '0', '0', 0);
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01) VALUES ('013', 'MS   ');

-- Wine telematic parameters (record "030"): the company's CUAA, the final-consumer customer, the folder of the files, depot 001 and its establishment
INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_12, campo_13, campo_14, campo_15) VALUES ('030', '01234560041     000999  ;', 'upload/', '001', 'IT00054321', '', '00/00/000000/00/000000/00/0000', '00/00/000000/00/000000/00/0000', '000000000000000000000000000000', '00/00/000000/00/000000/00/0000', '00/00/000000/00/000000/00/0000', '000000000000000000000000000000', '00/00/000000/00/000000/00/0000', '00/00/000000/00/000000/00/0000', '000000000000000000000000000000', '000000000000000000000000000000');

-- Wine telematic parameters: the fictitious customer of the sales to final consumers
-- @database comune
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, flg_pers_fis, flg_piva_ver) VALUES ('000999', 'Consumatori Finali', 'Via delle Vigne 1', '12051', 'Alba', 'CN', '004003', 'IT', '1', '0');
-- @database azienda
-- Excise rates of the demo nations, still and sparkling wine, so that the rate table window lists and prints them and the register finds a rate in force
INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, Val_Iva, Note_Acc) VALUES ('FR', '00', '2009-01-01', 'FRANCIA', 3.4, 19.6, '');
INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, Val_Iva, Note_Acc) VALUES ('FR', '01', '2009-01-01', 'FRANCIA', 8.5, 19.6, 'vini spumanti');
INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, Val_Iva, Note_Acc) VALUES ('FR', '00', '2012-07-01', 'FRANCIA', 3.65, 19.6, '');
INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, Val_Iva, Note_Acc) VALUES ('CH', '00', '2009-01-01', 'SVIZZERA', 0, 8, 'fuori CEE');

-- Cellar register of depot 001 in 2026: a comment row on the February purchase and a sale with a series, so the trial register shows every kind of line
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Des_articolo_riga, cod_dep_mov, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (2, 2, 2, 'C', 'Uve da vigneto Colle, vendemmia 2025', '001', '2026-02-20', '2026-02-20', '01', 2026, 'I');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, sig_serie_doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (23, 'DDV', 'VEN', 'BLV', '2', 'A', '2026-05-15', '2026-05-15', '00:00', '01', 2026, 2026, '001', '001', '1', 'C', '000101', '0401001', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov) VALUES (23, 1, 1, 'A', 'VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 'CT', 5, 1, 6, 57, 285, '22', '001', 'VEN', '2026-05-15', '2026-05-15', '01', 2026, 'I', 'C', '000101');

-- Milling parameters: records "012" and "013" (a document type in each of the eight rows, the articles, yields, the milling price list of depot 002 and the members' group)
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('AP', 'Carico olive conto proprio', 'CAR', 'MMM', 'N', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('B0', 'Scarico olive a molitura conto proprio', 'SCA', 'MMM', 'N', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('B1', 'Carico olio di produzione propria', 'CAR', 'MMM', 'N', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('T1', 'Carico olive di soci', 'CAR', 'MMM', 'C', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('T2', 'Scarico olive di soci a molitura', 'SCA', 'MMM', 'C', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('T3', 'Carico olio molito per soci', 'CAR', 'MMM', 'C', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('T4', 'Carico olio di soci preso in carico', 'CAR', 'MMM', 'C', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('CSM', 'Carico sansa di molitura', 'CAR', 'MMM', 'N', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('060', 'Carico acque di vegetazione', 'CAR', 'MMM', 'N', '0', '0', 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('021', 'DDT di lavorazione molitura', 'VEN', 'MMM', 'C', '0', '0', 1);
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, qta_pes_netto_kg, flg_trasf) VALUES ('MOL01', 'Servizio di molitura olive', 'KG', NULL, NULL, '0', 0, '22', '22', '6101001', '5101001', 0, '0');
INSERT INTO MG_ARTICOLI (Cod_Art, prg_art, des_articolo, val_costo_std) VALUES ('MOL01', 1, 'Servizio di molitura olive', 0);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('MOL01', 'KG', 1, 1, 1);
INSERT INTO PZ_LISTINI (cod_listino, des_listino, flg_iva_compresa) VALUES ('MOL', 'Listino molitura', 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('002', 'MOL01', 'MOL', 1, 0.15, 0, 0);
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_12, campo_13, campo_14, campo_15) VALUES ('012', '2026/2027', 'AP   A1             ', 'B0                  ', 'B1                  ', 'T1                  ', 'T2                  ', '000000000000000000000000000001', 'T3             T4   ', 'CSM  060            ', '021            021  ', 'Gramolatura    Estrazione     ', 'Separazione    Stoccaggio     ', '01/10/2026', '0000000000000000            00', '');
UPDATE XX_PAR_REGLUTEM SET campo_01 = 'MS                            ', campo_02 = 'OEV01     OEV01     OEV01     ', campo_03 = 'MOL01     MOL01     MOL01     ', campo_04 = 'SAN01     SAN01     SAN01     ', campo_05 = '                              ', campo_06 = 'MOL                           ', campo_07 = 'SOCI                          ', campo_08 = '40   40   40   ', campo_09 = '10   10   10   ', campo_10 = '15   14   13   ', campo_11 = 'A1S B0S B1S T1S T2S T3S 060 ', campo_12 = '021 T4S ', campo_13 = '                              ', campo_14 = '~                        ', campo_15 = '' WHERE cod_rec = '013';

-- Bottling register of depot 001 in 2026: its parameters (record "001"; "LAVC" is the wine purchase load of record "011", not a bottling type) and a bottling of 5 March, 1200 bottles of VRB075 loaded and 900 litres of VRS01 taken from a cask
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_12, campo_13, campo_14, campo_15) VALUES ('001', 'IMBO', '', 'NRI', 'IMBS                          ', 'IMBP', '', '00', '000102030904050706', '061010402409080907', '00010203090804050706', '06101040200309080907', '0001020304050607', '1530041515151515', '000103040506070809', '153111111111111111');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, sig_serie_doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (24, 'IMBO', 'CAR', 'MMM', '1', NULL, '2026-03-05', '2026-03-05', '10:00', '01', 2026, 2026, '001', '001', '1', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (24, 1, 1, 'A', 'VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 'BT', 1200, 1, 1, 4.2, 5040, '22', '001', 'CAR', '2026-03-05', '2026-03-05', '01', 2026, 'I');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, sig_serie_doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (25, 'IMBS', 'SCA', 'MMM', '1', NULL, '2026-03-05', '2026-03-05', '10:00', '01', 2026, 2026, '001', '001', '1', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga) VALUES (25, 1, 1, 'A', 'VRS01', 1, 'Nebbiolo d''Alba DOC sfuso', 'LT', 900, 1, 1, 2.8, 2520, '22', '001', 'SCA', '2026-03-05', '2026-03-05', '01', 2026, 'I');
UPDATE CO_PROGNUM SET prg_numero = 25 WHERE cod_tabella = 'MG_MOVMAGT';

-- Oil origins: the origin 01 of the demo oil articles, a DOP origin and the built-in specific origins
-- @database azienda
INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori, Lib_Ori, Obs_Ori, Tp_Lav, Fl_Bio) VALUES ('01', '1', '2', '0', 'Olio extravergine italiano', NULL, NULL, '1', '0');
INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori, Lib_Ori, Obs_Ori, Tp_Lav, Fl_Bio) VALUES ('DOP01', '12', '2', '1', 'Extravergine DOP Riviera', NULL, NULL, '2', '1');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('001', 'IT-Italia', '1', '1', '1');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('002', 'ES-Spagna', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('003', 'EL-Grecia', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('004', 'PT-Portogallo', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('005', 'FR-Francia', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('006', 'MT-Malta', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('007', 'CY-Cipro', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('008', 'LR-Penisola Iberica', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('009', 'TN-Tunisia', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('010', 'MA-Marocco', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('011', 'TR-Turchia', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('012', 'EG-Egitto', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('013', 'SY-Siria ', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('014', 'LY-Libia ', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('015', 'LB-Libano', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('016', 'JO-Giordania', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('017', 'DZ-Algeria', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('018', 'PS-Palestina', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('019', 'IL-Isdraele', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('020', 'CL-Cile   ', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('021', 'AR-Argentina', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('022', 'AU-Australia', '0', '0', '0');
INSERT INTO XX_TAB_ORIGINES (Cod_OriS, Des_OriS, Fl1, Fl2, Fl3) VALUES ('023', 'Altro ', '0', '0', '0');

-- Wine telematic export on the demo company: the customers and suppliers not yet sent (flag 0), so that a run with "Genera Files per Export verso MIPAAF" writes them
-- @database comune
UPDATE CA_ANAGRAFICHE SET val_campo_libero9 = 0 WHERE cod_anagra IN ('000101', '000102', '000103', '000201', '000202');
-- @database azienda
-- The March bottling draws its bulk wine from the steel vat V01, so the export's movements file names a vessel on every bulk row
UPDATE MG_MOVMAGR SET des_campo_libero4 = 'V01' WHERE prg_movimento = 25 AND prg_movimento_riga = 1;
-- Oil master data: the olive types of a supplier and the extra heading line of the oil load/unload register
-- @database comune
UPDATE CA_ANAGRAFICHE SET des_campo_libero3 = '01             DOP01          ' WHERE cod_anagra = '000201';
-- @database azienda
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_12, campo_13, campo_14, campo_15) VALUES ('017', '', '', '', '', '', '', 'Cantina Demo S.r.l. - Frantoio di Alba - Registro di carico e scarico delle olive e degli oli', '', '', '', '', '', '', '', '');

-- Milling registers on depot 002, campaign 2026/2027 (movements 30 to 35): olive loads milled on own account (AP) and for the member 000101 (T1, one of DOP olives), the pomace and vegetation water of the milling, and a member's bulk oil withdrawal from silo S01, so that every milling register and the member movements summary print lines
-- @database azienda
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, des_campo_libero19) VALUES ('OLV10', 'Olive da molire', 'KG', 'OLI', 'OLV', '0', '01');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti, des_campo_libero19) VALUES ('OLV11', 'Olive DOP Riviera da molire', 'KG', 'OLI', 'OLV', '0', 'DOP01');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'ACQ', 'Acque di vegetazione');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, cod_sgrumerc, flg_gest_lotti) VALUES ('ACQ01', 'Acque di vegetazione', 'KG', 'OLI', 'ACQ', '0');
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OLV10', 'KG', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('OLV11', 'KG', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('ACQ01', 'KG', 1, 1, 1);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero1) VALUES ('MSO', 'Ritiro olio sfuso soci', 'SCA', 'MMM', 'C', '0', '0', 1, 'S1');
UPDATE XX_PAR_REGLUTEM SET campo_05 = 'ACQ01     ACQ01     ACQ01     ' WHERE cod_rec = '013';
UPDATE CO_CLIFOR SET cod_gruclifor = 'SOCI' WHERE cod_clifor = '000101' AND ind_clifor = 'C';
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07) VALUES ('015', 'T7        S0                  ', '', '', '', '2,5  ', '', '000000000000000000000000000001');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (30, 'AP', 'CAR', 'MMM', '101', '2026-10-15', '2026-10-15', '09:00', '01', 2026, 2026, '002', '002', '1', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero1, des_campo_libero6, qta_campo_libero17) VALUES (30, 1, 1, 'A', 'OLV10', 1, 'Olive da molire', 'KG', 1200, 1, 1, '002', 'CAR', '2026-10-15', '2026-10-15', '01', 2026, 'I', '180       700       27   28   26   25   45     A  021  1510261030   S01         ', '000000000000000', 0.28);
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (31, 'T1', 'CAR', 'MMM', '102', '2026-10-20', '2026-10-20', '10:00', '01', 2026, 2026, '002', '002', '1', 'C', '000101', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero1, des_campo_libero2, des_campo_libero6, qta_campo_libero17) VALUES (31, 1, 1, 'A', 'OLV10', 1, 'Olive da molire', 'KG', 800, 1, 1, '002', 'CAR', '2026-10-20', '2026-10-20', '01', 2026, 'I', '120       460       26   27   25   24   46     A  021  2010261100   S02         ', '                            20', '000000000000000', 0.31);
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Des_articolo_riga, cod_dep_mov, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero6) VALUES (31, 2, 2, 'C', 'Olive raccolte a mano', '002', '2026-10-20', '2026-10-20', '01', 2026, 'I', '000000000000000');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (32, 'T1', 'CAR', 'MMM', '103', '2026-10-22', '2026-10-22', '10:00', '01', 2026, 2026, '002', '002', '1', 'C', '000101', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero1, des_campo_libero2, des_campo_libero6, qta_campo_libero17) VALUES (32, 1, 1, 'A', 'OLV11', 1, 'Olive DOP Riviera da molire', 'KG', 500, 1, 1, '002', 'CAR', '2026-10-22', '2026-10-22', '01', 2026, 'I', '75        290       25   26   24   23   47     A  021  2210261500   S02         ', '                            10', '000000000000000', 0.22);
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (33, 'CSM', 'CAR', 'MMM', '104', '2026-10-15', '2026-10-15', '12:00', '01', 2026, 2026, '002', '002', '1', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero1, des_campo_libero6) VALUES (33, 1, 1, 'A', 'SAN01', 1, 'Sansa di olive', 'KG', 700, 1, 1, '002', 'CAR', '2026-10-15', '2026-10-15', '01', 2026, 'I', '                                        45     A', '000000000000000');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, flg_stornocau, flg_saldi_iniz_aut) VALUES (34, '060', 'CAR', 'MMM', '105', '2026-10-15', '2026-10-15', '12:30', '01', 2026, 2026, '002', '002', '1', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero1, des_campo_libero6) VALUES (34, 1, 1, 'A', 'ACQ01', 1, 'Acque di vegetazione', 'KG', 300, 1, 1, '002', 'CAR', '2026-10-15', '2026-10-15', '01', 2026, 'I', '                                        45     A', '000000000000000');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (35, 'MSO', 'SCA', 'MMM', '106', '2026-11-05', '2026-11-05', '11:00', '01', 2026, 2026, '002', '002', '1', 'C', '000101', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero4, des_campo_libero6) VALUES (35, 1, 1, 'A', 'OEV01', 1, 'Olio extravergine di oliva sfuso', 'KG', 60, 1, 1, '002', 'SCA', '2026-11-05', '2026-11-05', '01', 2026, 'I', 'S01', '000000000000000');
UPDATE CO_PROGNUM SET prg_numero = 35 WHERE cod_tabella = 'MG_MOVMAGT' AND prg_numero < 35;
-- Milling workbench: olives and oil of origin 01 in the oil group, member 000101 of the members' group SOCI and
-- customer 000102 outside it, olive loads of autumn 2026 in depot 002 (members' type T1 and own-account type AP),
-- the first one already processed (175 kg of oil into silo S02 on 04/11/2026 at 09:30)
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'OLV', 'Olive da olio');
UPDATE MG_ARTBASE SET cod_grumerc = 'OLI', des_campo_libero19 = '01' WHERE Cod_Art IN ('OLV01', 'OLV02');
UPDATE CO_CLIFOR SET cod_gruclifor = 'SOCI' WHERE cod_clifor = '000101' AND ind_clifor = 'C';
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c) VALUES (26, 'T1', 'CAR', 'MMM', '31', '2026-11-04', '2026-11-04', '08:30', '01', 2026, 2026, '002', '002', '0', 'C', '000101');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov, des_campo_libero1, des_campo_libero2, des_campo_libero6) VALUES (26, 1, 1, 'A', 'OLV01', 1, 'Olive da olio Taggiasca', 'KG', 1000, 1, 1, 0.5, 500, '4', '002', 'CAR', '2026-11-04', '2026-11-04', '01', 2026, 'I', NULL, NULL, '175       420                           2         021  0411260930111S02         ', '                      0000    ', '000000000000000');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c) VALUES (27, 'T1', 'CAR', 'MMM', '32', '2026-11-10', '2026-11-10', '08:30', '01', 2026, 2026, '002', '002', '0', 'C', '000101');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov, des_campo_libero1, des_campo_libero2, des_campo_libero6) VALUES (27, 1, 1, 'A', 'OLV01', 1, 'Olive da olio Taggiasca', 'KG', 1250, 1, 1, 0.5, 625, '4', '002', 'CAR', '2026-11-10', '2026-11-10', '01', 2026, 'I', NULL, NULL, NULL, NULL, NULL);
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c) VALUES (28, 'T1', 'CAR', 'MMM', '33', '2026-11-12', '2026-11-12', '08:30', '01', 2026, 2026, '002', '002', '0', 'C', '000102');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov, des_campo_libero1, des_campo_libero2, des_campo_libero6) VALUES (28, 1, 1, 'A', 'OLV02', 1, 'Olive da olio miste', 'KG', 800, 1, 1, 0.5, 400, '4', '002', 'CAR', '2026-11-12', '2026-11-12', '01', 2026, 'I', NULL, NULL, NULL, NULL, NULL);
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c) VALUES (29, 'AP', 'CAR', 'MMM', '34', '2026-11-14', '2026-11-14', '08:30', '01', 2026, 2026, '002', '002', '0', 'F', '000201');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov, des_campo_libero1, des_campo_libero2, des_campo_libero6) VALUES (29, 1, 1, 'A', 'OLV01', 1, 'Olive da olio Taggiasca', 'KG', 2400, 1, 1, 0.5, 1200, '4', '002', 'CAR', '2026-11-14', '2026-11-14', '01', 2026, 'I', NULL, NULL, NULL, NULL, NULL);
UPDATE CO_PROGNUM SET prg_numero = 29 WHERE cod_tabella = 'MG_MOVMAGT' AND prg_numero < 29;
-- Excise register of wines under duty suspension: the DAA and DAA-return causes, the nomenclature of the bottled wines with its excise product code, the excise code of the French customer 000103 (free field 2), record "004" (user WXYZ, depot 001 at site 001, register type P, Interchange offered) and two DAA of May 2026 (movements 36 and 37) from depot 001 to that customer, each with its ARC data
-- @database comune
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_controparte, ind_qta_scar_cli, ind_val_scar_cli) VALUES ('DAA', 'Uscita con DAA', '-', '1', '+', '+');
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_qta_carichiint, ind_val_carichiint) VALUES ('RIE', 'Rientro DAA', '+', '+', '+');
INSERT INTO CA_NOMEN_COMB (cod_nomen_comb, des_nomen_comb, des_unimis_supp) VALUES ('22042138', 'Vini in recipienti di capacita'' non superiore a 2 l', 'W200');
UPDATE CA_ANAGRAFICHE SET des_campo_libero2 = 'FR00000123E45' WHERE cod_anagra = '000103';
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero1) VALUES ('DAA', 'Documento amministrativo di accompagnamento', 'DAA', 'BLV', 'C', '1', '1', 1, '024');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('RIE', 'Rientro DAA', 'RIE', 'MMM', NULL, '0', '0', 0);
UPDATE MG_ARTBASE SET cod_nomen_comb = '22042138' WHERE Cod_Art IN ('VRB075', 'VRB150', 'VBB075', 'VBB150');
INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_12, campo_13, campo_14, campo_15) VALUES ('004', 'WXYZ', '01234560041', 'IT00CNA00123Z', 'IT057000', '2026', 'PR001', '001', '001', 'accise/', '02010010000000RIE00001000P0DAA', '', '', '', '', '');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, sig_serie_doc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut, des_campo_libero1) VALUES (36, 'DAA', 'DAA', 'BLV', 'DAA', '1', '2026-05-12', '2026-05-12', '00:00', '01', 2026, 2026, '001', '001', '1', 'C', '000103', '0401001', '0', '0', '26ITA0000000000000001DRAFT2026001          1 12/05/2026        1');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, sig_serie_doc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut, des_campo_libero1) VALUES (37, 'DAA', 'DAA', 'BLV', 'DAA', '2', '2026-05-14', '2026-05-14', '00:00', '01', 2026, 2026, '001', '001', '1', 'C', '000103', '0401001', '0', '0', '26ITA0000000000000002DRAFT2026002          1 14/05/2026        1');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov, num_colli) VALUES (36, 1, 1, 'A', 'VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 'BT', 60, 1, 1, 7.5, 450, '22', '001', 'DAA', '2026-05-12', '2026-05-12', '01', 2026, 'I', 'C', '000103', 10);
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov, num_colli) VALUES (36, 2, 2, 'A', 'VBB075', 1, 'Roero Arneis DOCG 0,75 l', 'BT', 24, 1, 1, 8, 192, '22', '001', 'DAA', '2026-05-12', '2026-05-12', '01', 2026, 'I', 'C', '000103', 4);
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, cod_iva, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, ind_clifor_mov, cod_clifor_mov, num_colli) VALUES (37, 1, 1, 'A', 'VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 'BT', 36, 1, 1, 7.5, 270, '22', '001', 'DAA', '2026-05-14', '2026-05-14', '01', 2026, 'I', 'C', '000103', 6);
UPDATE CO_PROGNUM SET prg_numero = 37 WHERE cod_tabella = 'MG_MOVMAGT' AND prg_numero < 37;
-- Milling run of the demo company ("&Genera Movimenti" on the loads of member 000101 in depot 002): the member's payment code, the members' oil load "T3" that loads and unloads ("+-" at 4-5; its unload "MS" at 67-69, also record "013"), the VAT account of the charge's VAT row (default account "1C30") and the series counter of the processing document "021"
-- @database comune
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '2401001', 3, 'Erario c/IVA vendite');
-- @database azienda
UPDATE CO_CLIFOR SET Cod_Pag = 'RD' WHERE cod_clifor = '000101' AND ind_clifor = 'C';
UPDATE MG_TIPODOC SET des_campo_libero1 = 'T3 +-                                                             MS ' WHERE cod_tipodoc = 'T3';
INSERT INTO CO_DEFPIAC (cod_defpiac_tipo, cod_piacont) VALUES ('1C30', '2401001');

-- Oil load/unload register of depot 002 in 2026 (window "Stampa Registro di Carico e Scarico delle Olive e degli Oli "): the olive articles and the pomace get the format "1" that the register asks beside their origin (the pomace also origin 01), so their rows are printed; the vegetation water ACQ01 is in a goods subgroup of its own, not one of the register's, and is left to the milling registers
-- @database azienda
UPDATE MG_ARTBASE SET des_campo_libero4 = '1' WHERE Cod_Art IN ('OLV01', 'OLV02', 'OLV10', 'OLV11', 'SAN01') AND des_campo_libero4 IS NULL;
UPDATE MG_ARTBASE SET des_campo_libero19 = '01' WHERE Cod_Art = 'SAN01' AND des_campo_libero19 IS NULL;
-- Oil telematic files on the demo company (option "Genera i Files per Upload a SIAN " of the oil register window): the oil operation codes of the document types of the 2026 oil movements of depot 002 (olive purchase A1, sale S1, oil load C0, own olives AP, members' olives T1, pomace of the milling CSM, members' oil withdrawal S1) and the SIAN subject code of the olive supplier 000202; export record "012" already holds the CUAA, depot 002 in slot 1 and its plant
-- @database azienda
UPDATE MG_TIPODOC SET des_campo_libero1 = 'A1 + O050608101718000000000000000000000000000000000000000000000000' WHERE cod_tipodoc = 'DDA';
UPDATE MG_TIPODOC SET des_campo_libero1 = 'S1 - E050608121517182400000000000000050608151718262800000000000000' WHERE cod_tipodoc = 'DDV';
UPDATE MG_TIPODOC SET des_campo_libero1 = 'C0 + E050608121517182300000000000000050608151718252800000000000000' WHERE cod_tipodoc = 'CAR';
UPDATE MG_TIPODOC SET des_campo_libero1 = 'AP + O101718000000000000000000000000000000000000000000000000000000' WHERE cod_tipodoc = 'AP';
UPDATE MG_TIPODOC SET des_campo_libero1 = 'T1 + O081017183000000000000000000000000000000000000000000000000000' WHERE cod_tipodoc = 'T1';
UPDATE MG_TIPODOC SET des_campo_libero1 = 'CSM+ A000000000000000000000000000000000000000000000000000000000000' WHERE cod_tipodoc = 'CSM';
UPDATE MG_TIPODOC SET des_campo_libero1 = 'S1 - E050608121517182400000000000000050608151718262800000000000000' WHERE cod_tipodoc = 'MSO';
-- @database comune
UPDATE CA_ANAGRAFICHE SET sig_tel2_fis = '4455667' WHERE cod_anagra = '000202';

-- Parametric prints: a gift type, an order document type, a customer group and a supplier group each held by a party, an agent with its party, and a usual supplier on an article with its article-supplier link
-- @database azienda
INSERT INTO MG_TIPOOMAG (cod_tipoomag, Cod_Iva, des_tipoomag) VALUES ('OM', '22', 'Omaggio imponibile');
INSERT INTO OR_TIPODOC (cod_tipoord, des_tipoord) VALUES ('OCL', 'Ordine cliente');
INSERT INTO CO_GRUCLIFOR (ind_gruclifor, cod_gruclifor, des_gruclifor) VALUES ('C', 'HRC', 'Ristoranti e alberghi');
INSERT INTO CO_GRUCLIFOR (ind_gruclifor, cod_gruclifor, des_gruclifor) VALUES ('F', 'AGR', 'Aziende agricole');
UPDATE CO_CLIFOR SET cod_gruclifor = 'HRC' WHERE cod_clifor = '000102' AND ind_clifor = 'C';
UPDATE CO_CLIFOR SET cod_gruclifor = 'AGR' WHERE cod_clifor = '000201' AND ind_clifor = 'F';
INSERT INTO CO_AGENTI (cod_agente) VALUES ('000301');
UPDATE MG_ARTBASE SET cod_fornitore = '000201' WHERE cod_art = 'VRS01';
INSERT INTO MG_ARTBASE_FOR (Cod_Art, Cod_Fornitore, ind_fornitore) VALUES ('VRS01', '000201', 'F');
-- @database comune
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, cod_localita_res, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('000301', 'Bianchi Luca', 'Corso Langhe 20', '12051', 'Alba', 'CN', '004003', 'IT', '06789010045', 'BNCLCU70B02A124K', '1', '0');

-- Parametric prints: the 2026 year stock of the other articles moved in 2026, as their movements leave it (loads from suppliers, other loads and sales by the flags of their causes; last purchase and sale prices in the main unit), so that the year and the period figures agree
-- @database azienda
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichifor, val_carichifor) VALUES ('VTS01', 2026, '001', '01', 5, 0.9, 0, 2500, 0, 2500, 2250);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, dat_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, qta_scar_cli, val_carichiint, val_scar_cli) VALUES ('VBB075', 2026, '001', '01', 6, 4.5, 8, '2026-05-12', 516, 0, 600, 84, 2700, 822);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichifor, qta_carichiint, val_carichifor, val_carichiint) VALUES ('OLV01', 2026, '002', '01', 7, 0.9, 0, 8150, 0, 3500, 4650, 3150, 2325);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, val_carichiint) VALUES ('OLV02', 2026, '002', '01', 8, 0.5, 0, 800, 0, 800, 400);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, val_carichiint) VALUES ('OLV10', 2026, '002', '01', 9, 0, 0, 2000, 0, 2000, 0);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, val_carichiint) VALUES ('OLV11', 2026, '002', '01', 10, 0, 0, 500, 0, 500, 0);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, val_carichiint) VALUES ('SAN01', 2026, '002', '01', 11, 0, 0, 700, 0, 700, 0);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, qta_esistenza, qta_giaciniz, qta_carichiint, val_carichiint) VALUES ('ACQ01', 2026, '002', '01', 12, 0, 0, 300, 0, 300, 0);
INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, cod_attivita_cont, prg_conart, val_uca_acquis, val_upv_vendit, dat_upv_vendit, qta_esistenza, qta_giaciniz, qta_scar_cli, val_scar_cli) VALUES ('OEV075', 2026, '002', '01', 13, 0, 12.9, '2026-11-10', -240, 0, 240, 3096);

-- Parametric prints: an order cause that commits stock, and a customer order of the cellar depot with two rows of the Nebbiolo bottle (one in bottles, one in cases of six) with its order stock row
-- @database comune
INSERT INTO CA_CAUORD (cod_cauord, ind_qta_impegnata, ind_val_impegnato) VALUES ('OCL', '+', '+');
-- @database azienda
INSERT INTO OR_ORDINIT (prg_ordine, cod_tipoord, cod_cauord, cod_gruppo_tipodoc, Num_Doc, Dat_Doc, num_anno, cod_attivita, cod_dep_mov, ind_clifor_c, cod_clifor_c, cod_piacont_c, cod_agente, cod_stato_doc) VALUES (1, 'OCL', 'OCL', 'OCL', 1, '2026-11-20', 2026, '01', '001', 'C', '000102', '0401001', '000301', '0');
INSERT INTO OR_ORDINIR (prg_ordine, prg_ordine_riga, num_riga, ind_tiporiga, Cod_Art, Des_articolo_riga, cod_cauord, Cod_Um_Doc, Qta_Merce, Qta_evasa, Prz_Merce, Val_Merce, val_merce_doc, Cod_Iva, cod_dep_mov, Dat_Doc, ind_stato_riga) VALUES (1, 1, 1, 'A', 'VRB075', 'Nebbiolo d''Alba DOC 0,75 l', 'OCL', 'BT', 60, 0, 9.5, 570, 570, '22', '001', '2026-11-20', 'I');
INSERT INTO OR_ORDINIR (prg_ordine, prg_ordine_riga, num_riga, ind_tiporiga, Cod_Art, Des_articolo_riga, cod_cauord, Cod_Um_Doc, Qta_Merce, Qta_evasa, Prz_Merce, Val_Merce, val_merce_doc, Cod_Iva, cod_dep_mov, Dat_Doc, ind_stato_riga) VALUES (1, 2, 2, 'A', 'VRB075', 'Nebbiolo d''Alba DOC 0,75 l', 'OCL', 'CT', 10, 0, 57, 570, 570, '22', '001', '2026-11-20', 'I');
INSERT INTO OR_CONART (Cod_Art, cod_dep, prg_art, qta_impegnata, val_impegnato) VALUES ('VRB075', '001', 1, 120, 1140);

-- Late-payment interest ("Gestione Calcolo e Addebito Interessi di Mora"): the accounting causes of a sales invoice and of a customer collection, the interest invoice type "FIM" (VAT register 1 "V") and its pro-forma "PFI", the interest article with its revenue account and VAT 22, the payment codes, and for customer 000101 invoice 12 of 10/02/2026 with two instalments of 1.220,00: the first, due 10/03/2026, collected on 15/04/2026 (collection 1002), the second, due 10/04/2026, still open; record "016" with rate 8,00
-- @database comune
INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, flg_partscad) VALUES ('STD', 'FVE', 'Fattura di vendita', 1);
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, Cod_Reg_Iva, num_reg_iva, cod_caucon) VALUES ('FIM', 'Fattura interessi di mora', 'VEN', 'FAV', 'C', '1', '1', 0, 'V', 1, 'FVE');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('PFI', 'Fattura pro-forma interessi di mora', 'VEN', 'FPV', 'C', '1', '1', 0);
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, flg_gest_lotti, val_costo_std, cod_iva_ven, cod_iva_acq, cod_cpart_ric, flg_trasf) VALUES ('INTMORA', 'Interessi di mora', 'NR', '0', 0, '22', '22', '6101001', '0');
INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('RD');
INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('RB');
INSERT INTO CO_DOCUMENTI (prg_documento, ind_clifor, cod_clifor, Dat_Doc, Dat_valuta, Des_Num_Doc, sig_serie_doc, Cod_Pag, cod_caucon, val_documento, val_pagato) VALUES (1001, 'C', '000101', '2026-02-10', '2026-02-10', '12', NULL, 'RB', 'FVE', 2440, -1220);
INSERT INTO CO_DOCUMENTI (prg_documento, ind_clifor, cod_clifor, Dat_Doc, Dat_valuta, Des_Num_Doc, sig_serie_doc, Cod_Pag, cod_caucon, val_documento, val_pagato) VALUES (1002, 'C', '000101', '2026-04-15', '2026-04-15', '3', NULL, 'RB', 'INC', 1220, 0);
INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, dat_scadenza, val_da_pagare, val_pagato, cod_tipo_pag) VALUES (2001, 1001, 1, '2026-03-10', 1220, -1220, 'RB');
INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, dat_scadenza, val_da_pagare, val_pagato, cod_tipo_pag) VALUES (2002, 1001, 2, '2026-04-10', 1220, 0, 'RB');
INSERT INTO CO_PAGAMENTI (prg_documento_pag, prg_pagamento_coll, prg_scadenza, prg_pagamento, val_pagato) VALUES (1002, NULL, 2001, 1, -1220);
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, campo_12, campo_13, campo_14, campo_15) VALUES ('016', '8,00', 'FIM            PFI            ', 'INTMORA                       ', 'FVE                     ', 'INC                     ', '                        ', '', '0                   ', '/  /', '000000000000000000000000000001', '', '', '', '', '');

-- Template document prints: the carrier of the DDV of 20/04/2026 (a party, with its plate) and that document's sales footer with its weights, parcels and transport start
-- @database comune
INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res, des_indir_fis, cod_cap_fis, des_localita_fis, sig_prov_fis, Cod_naz, cod_piva, cod_cfisc, flg_pers_fis, flg_piva_ver) VALUES ('000401', 'Trasporti Roero S.n.c.', 'Strada Statale 231 n. 12', '12043', 'Canale', 'CN', 'Strada Statale 231 n. 12', '12043', 'Canale', 'CN', 'IT', '07890120041', '07890120041', '0', '0');
-- @database azienda
INSERT INTO CO_VETTORI (cod_vettore, sig_targa) VALUES ('000401', 'CN 123 AB');
INSERT INTO VN_DOCUMENTO (prg_movimento, cod_vettore_1, qta_peso_lordo_kg, qta_peso_netto_kg, num_tot_colli, des_asp_beni_lib, dat_iniz_trasp, des_ora_iniz_trasp, cod_cau_trasp, des_cau_trasp_lib) VALUES (4, '000401', 262.5, 180, 30, 'Cartoni', '2026-04-20', '08:30', '1', 'C/vendita');

-- Template document prints: record 008 (free variables asked, default print 1 of the articles and of the stock documents, default document type DDV, MVV data of the firm), a DDT of the sales type linked to its print and an article label; the two templates are img/ddt.txt and img/etich.rtf of the program folder
-- @database azienda
INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_07) VALUES ('008', '3         C II                CN/1234             IT00CNA00001Z', 'ICQRF Nord-Ovest - Ufficio di Torino                        Via Cernaia 12                                              10122 Torino TO', '', '', '', '00110100000000000000000DDV   1');
INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) VALUES ('3', 'DDT CLIENTE', '51', '', 'ddt.txt');
INSERT INTO XX_PAR_STAMPE (tip_sta, des_sta, riga_campi, len_campi, riga_fil) VALUES ('1', 'ETICHETTA', '52', '', 'etich.rtf');
-- The milling's processing document (type 021) linked to the DDT print, and the milling document parameters (record 012: options 8 and 10) handing that document to the print window after each milling run
UPDATE MG_TIPODOC SET des_campo_libero2 = 'DDT CLIENTE' WHERE cod_tipodoc = '021';
UPDATE XX_PAR_REGLUTEM SET campo_07 = '000000010600000000000000000001' WHERE cod_rec = '012';

-- Journal entries of 2026: a sale to 000101 and a purchase from 000201, with VAT and account rows
INSERT INTO CG_PRINOTAT (prg_prinota, cod_caucon, cod_clifor, Cod_Reg_Iva, Dat_Doc, dat_registrazione, Des_Num_Doc, flg_trasf_coge, ind_clifor, num_esercizio, num_protocollo, num_registrazione, sig_serie_doc) VALUES (1, '001', '000101', 'V', '2026-03-10', '2026-03-10', '12', 0, 'C', 2026, 12, 12, NULL);
INSERT INTO CG_PRINOTAR_IVA (prg_prinota, prg_prinota_riga, cod_caucon, Cod_Iva, Cod_Reg_Iva, val_imponibile, Val_Iva) VALUES (1, 1, '001', '22', 'V', 1000, 220);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_clifor, cod_piacont, ind_clifor, Ind_Da_Av, val_importo) VALUES (1, 1, '001', '000101', '0401001', 'C', 'D', 1220);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_clifor, cod_piacont, ind_clifor, Ind_Da_Av, val_importo) VALUES (1, 2, '001', NULL, '6101001', NULL, 'A', 1000);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_clifor, cod_piacont, ind_clifor, Ind_Da_Av, val_importo) VALUES (1, 3, '001', NULL, '2301001', NULL, 'A', 220);
INSERT INTO CG_PRINOTAT (prg_prinota, cod_caucon, cod_clifor, Cod_Reg_Iva, Dat_Doc, dat_registrazione, Des_Num_Doc, flg_trasf_coge, ind_clifor, num_esercizio, num_protocollo, num_registrazione, sig_serie_doc) VALUES (2, '002', '000201', 'A', '2026-03-14', '2026-03-15', '45', 0, 'F', 2026, 7, 13, NULL);
INSERT INTO CG_PRINOTAR_IVA (prg_prinota, prg_prinota_riga, cod_caucon, Cod_Iva, Cod_Reg_Iva, val_imponibile, Val_Iva) VALUES (2, 1, '002', '22', 'A', 500, 110);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_clifor, cod_piacont, ind_clifor, Ind_Da_Av, val_importo) VALUES (2, 1, '002', '000201', '1401001', 'F', 'A', 610);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_clifor, cod_piacont, ind_clifor, Ind_Da_Av, val_importo) VALUES (2, 2, '002', NULL, '5101001', NULL, 'D', 500);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_clifor, cod_piacont, ind_clifor, Ind_Da_Av, val_importo) VALUES (2, 3, '002', NULL, '2301001', NULL, 'D', 110);

-- Open-items collection ("&Raccolta dati programma Quenlo"): the payment codes, the causal "INC" of the chart model "STD" that closes a customer's item (the sale's "001" opens it), the invoice of the sale to 000101 above (document 901, due dates on 30/04 and 31/05) and a receipt entry of 2026-04-30 (document 902) paying the first due date into the cash account 0101001
-- @database comune
INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('R30', 'Rimessa diretta 30 gg d.f.');
INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('R60', 'Rimessa diretta 30/60 gg d.f.');
INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('RB6', 'Ricevuta bancaria 60 gg f.m.');
INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, flg_partscad, ind_partscad_clfop, ind_partscad_oper, ind_tipo_oper_iva) VALUES ('STD', 'INC', 'Incasso da cliente', 1, 1, 2, 0);
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '0101001', 3, 'Cassa');
-- @database azienda
UPDATE CO_CLIFOR SET Cod_Pag = 'R60' WHERE cod_clifor = '000101' AND ind_clifor = 'C';
INSERT INTO CG_PRINOTAT (prg_prinota, cod_caucon, cod_clifor, ind_clifor, dat_registrazione, num_registrazione, Des_Num_Doc, Dat_Doc, num_esercizio, flg_trasf_coge) VALUES (902, 'INC', '000101', 'C', '2026-04-30', 52, NULL, '2026-04-30', 2026, 0);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_clifor, ind_clifor, cod_piacont, Ind_Da_Av, val_importo, val_importo_val) VALUES (902, 1, 'INC', '000101', 'C', '0401001', 'A', 610, 610);
INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_caucon, cod_piacont, Ind_Da_Av, val_importo, val_importo_val) VALUES (902, 2, 'INC', '0101001', 'D', 610, 610);
INSERT INTO CO_DOCUMENTI (prg_documento, cod_caucon, cod_clifor, ind_clifor, Cod_Pag, Dat_Doc, Des_Num_Doc, val_documento, val_pagato) VALUES (901, '001', '000101', 'C', 'R60', '2026-03-10', '12', 1220, 610);
INSERT INTO CO_DOCUMENTI (prg_documento, cod_caucon, cod_clifor, ind_clifor, Dat_Doc, Des_Num_Doc, val_documento) VALUES (902, 'INC', '000101', 'C', '2026-04-30', 'INC-12', 610);
INSERT INTO CO_DOCUMENTI_PN (prg_documento, prg_prinota, prg_prinota_riga) VALUES (901, 1, 1);
INSERT INTO CO_DOCUMENTI_PN (prg_documento, prg_prinota, prg_prinota_riga) VALUES (902, 902, 1);
INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, cod_tipo_pag, dat_scadenza, val_da_pagare, val_pagato) VALUES (9011, 901, 1, 'RD', '2026-04-30', 610, 610);
INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, cod_tipo_pag, dat_scadenza, val_da_pagare, val_pagato) VALUES (9012, 901, 2, 'RD', '2026-05-31', 610, 0);
INSERT INTO CO_PAGAMENTI (prg_documento_pag, prg_pagamento, prg_scadenza, val_pagato) VALUES (902, 1, 9011, 610);

-- Archive DDT import (Q_ImpBTz): payment 1 and unit "N." of the synthetic archive demo/talzo (company 01, two DDT of March 2026 of customer 150, whom the host lacks)
-- @database azienda
INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('1');
-- @database comune
INSERT INTO CA_UM (cod_um, des_um) VALUES ('N.', 'Numero pezzi');

-- Handheld terminals ("&Import/Export verso Vexo Mobile "): terminal 001 working from the depot 001, a second agent without master record, the rates of the payments, the places of the customers in their visit routes (external codes; 000102 is in the route of its group HRC) and a discount on a row of price list 001 of the depot 001 (the price list with discounts once set in the exchange parameters).
-- @database comune
INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag, ind_data_scad, num_giorni) VALUES ('R30', 1, 'RD', 1, 30);
INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag, ind_data_scad, num_giorni) VALUES ('R60', 1, 'RD', 1, 30);
INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag, ind_data_scad, num_giorni) VALUES ('R60', 2, 'RD', 1, 60);
INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag, ind_data_scad, num_giorni) VALUES ('RB6', 1, 'RB', 4, 60);
-- @database azienda
INSERT INTO XX_TAB_TERMINALI (cod_ter, cod_dep_ter, targa_ter, cod_ven_ter, nome_ven_ter, om_im_20, om_im_10, om_im_04, om_to_20, om_to_10, om_to_04, alfa_1, nddt_1, alfa_2, nddt_2, new_cli_ter) VALUES ('001', '001', 'CN123AB', '000301', 'Bianchi Luca', 'I22', 'I10', 'I4', 'T22', 'T10', 'T4', 'A', '000000', 'B', '000000', '000999');
INSERT INTO CO_AGENTI (cod_agente) VALUES ('000302');
UPDATE CO_CLIFOR SET cod_esterno = '1' WHERE cod_clifor = '000101' AND ind_clifor = 'C';
UPDATE CO_CLIFOR SET cod_esterno = '2-1' WHERE cod_clifor = '000102' AND ind_clifor = 'C';
UPDATE CO_CLIFOR SET cod_esterno = '3-2' WHERE cod_clifor = '000103' AND ind_clifor = 'C';
UPDATE PZ_PREZZIBASE SET prc_sconto1 = 5 WHERE cod_dep = '001' AND Cod_Art = 'VBB075' AND cod_listino = '001';

-- Consortium DDT import (Q_ImpBCo): the seal and fee document types, their revenue accounts and price list, and the payment of customer 000102, for the file demo/kelvaro/DDT_KELVARO.TXT (DDT 15 of 000101 with two lines, DDT 16 of 000102, March 2026)
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor) VALUES ('DCO', 'DDT contrassegni consorzio', 'VEN', 'BLV', 'C');
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor) VALUES ('DQU', 'DDT quote consorzio', 'VEN', 'BLV', 'C');
INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES ('002', 'Listino consorzio');
UPDATE CO_CLIFOR SET Cod_Pag = 'RB' WHERE cod_clifor = '000102' AND ind_clifor = 'C';
-- @database comune
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '6101002', 3, 'Ricavi contrassegni');
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '6101003', 3, 'Ricavi quote soci');

-- The SYKOT export of the sales DDT: the footers' payment codes, the goods value of their rows,
-- the record type of one customer, record 016 (the folder left to the user) and the links of
-- work mode 00 of the document type, customers, articles, payments and customer classes.
-- @database azienda
UPDATE VN_DOCUMENTO SET Cod_Pag = 'R30' WHERE prg_movimento = 4;
INSERT INTO VN_DOCUMENTO (prg_movimento, Cod_Pag) VALUES (7, 'R60');
INSERT INTO VN_DOCUMENTO (prg_movimento, Cod_Pag) VALUES (23, 'R30');
UPDATE MG_MOVMAGR SET val_merce_doc = val_merce WHERE prg_movimento IN (4, 7, 23) AND val_merce_doc IS NULL;
UPDATE CO_CLIFOR SET cod_titolo = 'C8' WHERE cod_clifor = '000101' AND ind_clifor = 'C';
INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_12, campo_13, campo_14) VALUES ('016', 'Export Documenti x SYKOT', '', 'DDV', '', '', '', 'EXPO', '1234', 'CONC1', '000', '', '', '1');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'M', 'DDV', '1', 'DDT di vendita');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'X', '000101', 'SYK101', 'Cliente 000101');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'X', '000102', 'SYK102', 'Cliente 000102');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'X', '000103', 'SYK103', 'Cliente 000103');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'N', '000101', '01010101', 'Cliente 000101');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'N', '000102', '01010102', 'Cliente 000102');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'N', '000103', '01010103', 'Cliente 000103');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'Z', 'VRB075', '101', 'Nebbiolo d''Alba DOC 0,75 l');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'Z', 'VBB075', '102', 'Roero Arneis DOCG 0,75 l');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'Z', 'OEV075', '201', 'Olio extravergine di oliva 0,75 l');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'P', 'R30', '1', 'Rimessa diretta 30 gg d.f.');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'P', 'R60', '2', 'Rimessa diretta 30/60 gg d.f.');
INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, Des_Tab_Q) VALUES ('00', 'P', 'RD', '3', 'Rimessa diretta');

-- Invoice import from the consortium (Q_ImpFFe) of demo/fatture/FATTURE.TXT: the document types 090 and 093 of record "005", the ledger causes FA and ND, payment RB with its row 1 and payment type, the revenue accounts of the charges
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('090', 'Fattura di vendita da consorzio', 'VEN', 'FAV', 'C', '0', '0', 0);
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('093', 'Nota credito da consorzio', 'VEN', 'NCV', 'C', '0', '0', 0);
-- @database comune
INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, flg_partscad) VALUES ('STD', 'FA', 'Fattura emessa', 1);
INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, flg_partscad) VALUES ('STD', 'ND', 'Nota di credito emessa', 1);
INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES ('RB', 'Ricevuta bancaria 30 gg');
INSERT INTO CA_PAGAMR (Cod_Pag, num_riga, cod_tipo_pag, ind_data_scad, num_giorni) VALUES ('RB', 1, 'RB', 0, 30);
INSERT INTO CA_PAGAM_TIPO (cod_tipo_pag, des_tipo_pag, ind_tipo_pag) VALUES ('RB', 'Ricevuta bancaria', 'R');
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '6101004', 3, 'Ricavi per spese di incasso');
INSERT INTO CA_PIACONT (cod_piacont_mod, cod_piacont, num_livello, des_piacont) VALUES ('STD', '6101005', 3, 'Ricavi per spese di trasporto');

-- Orders export and DDT return import (Q_ExpIMP, Q_ImpDDT): order type "30" and two orders of March 2026 of customer 000101 at depot 001 with payment R60 (order 101 with the lot article OEV075); demo/ordini holds the header and row files by which the outside program returns DDT 501 of 25/03/2026 against order 101
-- @database azienda
INSERT INTO OR_TIPODOC (cod_tipoord, des_tipoord) VALUES ('30', 'Impegno cliente');
INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, sig_serie_doc, Dat_Doc, dat_evasione, cod_tipoord, cod_cauord, cod_dep_mov, Cod_Pag, ind_clifor_c, cod_clifor_c, cod_piacont_c, cod_attivita, num_anno, Cod_Valuta, cmb_valuta_fisso, mlt_base_cambio, val_spese_doc, prc_sco1, prc_sco2, prc_scopag, cod_anagra_div, ind_sede_div, cod_utente, cod_utente_cre, cod_utente_mod, ind_stato_evas, qta_peso_lordo_kg, qta_peso_netto_kg, num_tot_colli, val_lordo_merce, des_riferimento) VALUES (9001, '101', NULL, '2026-03-05', '2026-03-25', '30', '30', '001', 'R60', 'C', '000101', '0401001', '01', 2026, '000', 1, 1, 0, 0, 0, 0, '000101', 'D', 'uxem', 'uxem', 'uxem', 'I', 30.6, 17.88, 3, 250.8, 'Ordine telefonico');
INSERT INTO OR_ORDINIT (prg_ordine, Num_Doc, sig_serie_doc, Dat_Doc, dat_evasione, cod_tipoord, cod_cauord, cod_dep_mov, Cod_Pag, ind_clifor_c, cod_clifor_c, cod_piacont_c, cod_attivita, num_anno, Cod_Valuta, cmb_valuta_fisso, mlt_base_cambio, val_spese_doc, prc_sco1, prc_sco2, prc_scopag, cod_anagra_div, ind_sede_div, cod_utente, cod_utente_cre, cod_utente_mod, ind_stato_evas, qta_peso_lordo_kg, qta_peso_netto_kg, num_tot_colli, val_lordo_merce) VALUES (9002, '102', NULL, '2026-03-06', '2026-03-30', '30', '30', '001', 'R60', 'C', '000101', '0401001', '01', 2026, '000', 1, 1, 0, 0, 0, 0, '000101', 'D', 'uxem', 'uxem', 'uxem', 'I', 9, 4.5, 1, 72);
INSERT INTO OR_ORDINIR (prg_ordine, num_riga, prg_ordine_riga, ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, cod_dep_mov, Dat_Doc, Qta_Merce, Qta_evasa, Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4, prc_provvi, prc_provvi_ca, Cod_Iva, cod_cpartita, Val_Merce, val_merce_doc, val_importo_doc, val_imp_provv, dat_evas_riga, cod_utente_cre, dat_utente_cre, cod_utente_mod, dat_utente_mod) VALUES (9001, 1, 1, 'A', 'OEV075', 'Olio extravergine di oliva 0,75 l', 'BT', '001', '2026-03-05', 12, 0, 7.9, 0, 0, 0, 0, 0, 0, '4', '6101001', 94.8, 94.8, 94.8, 0, '2026-03-25', 'uxem', '2026-03-05', 'uxem', '2026-03-05');
INSERT INTO OR_ORDINIR (prg_ordine, num_riga, prg_ordine_riga, ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, cod_dep_mov, Dat_Doc, Qta_Merce, Qta_evasa, Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4, prc_provvi, prc_provvi_ca, Cod_Iva, cod_cpartita, Val_Merce, val_merce_doc, val_importo_doc, val_imp_provv, dat_evas_riga, cod_utente_cre, dat_utente_cre, cod_utente_mod, dat_utente_mod) VALUES (9001, 2, 2, 'A', 'VBB075', 'Roero Arneis DOCG 0,75 l', 'BT', '001', '2026-03-05', 24, 0, 6.5, 0, 0, 0, 0, 0, 0, '22', '6101001', 156, 156, 156, 0, '2026-03-25', 'uxem', '2026-03-05', 'uxem', '2026-03-05');
INSERT INTO OR_ORDINIR (prg_ordine, num_riga, prg_ordine_riga, ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, cod_dep_mov, Dat_Doc, Qta_Merce, Qta_evasa, Prz_Merce, prc_sconto1, prc_sconto2, prc_sconto3, prc_sconto4, prc_provvi, prc_provvi_ca, Cod_Iva, cod_cpartita, Val_Merce, val_merce_doc, val_importo_doc, val_imp_provv, dat_evas_riga, cod_utente_cre, dat_utente_cre, cod_utente_mod, dat_utente_mod) VALUES (9002, 1, 1, 'A', 'VRB075', 'Nebbiolo d''Alba DOC 0,75 l', 'BT', '001', '2026-03-06', 6, 0, 12, 0, 0, 0, 0, 0, 0, '22', '6101001', 72, 72, 72, 0, '2026-03-30', 'uxem', '2026-03-06', 'uxem', '2026-03-06');

-- Water-haulage DDT (FrmVARDDT): the water DDT type "DTA", four transport articles of statistical groups 1 to 4 and the call-out article "DIRCH" with their prices in list 001 at depot "000", and DDT 41 of 2026 of customer 000101 at depot "000" (movement 19) with a transport row; record "014" is typed into Par_RDDT at the first opening
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('DTA', 'DDT trasporto acqua', 'VEN', 'BLV', 'C', '1', '0', 0);
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, flg_gest_lotti, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, flg_trasf, cod_gruppostat) VALUES ('TRFER', 'Trasporto acqua feriale', 'H', '0', '22', '22', '6101001', '5101001', '0', '1');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, flg_gest_lotti, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, flg_trasf, cod_gruppostat) VALUES ('TRFEN', 'Trasporto acqua feriale notturno', 'H', '0', '22', '22', '6101001', '5101001', '0', '2');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, flg_gest_lotti, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, flg_trasf, cod_gruppostat) VALUES ('TRFES', 'Trasporto acqua festivo', 'H', '0', '22', '22', '6101001', '5101001', '0', '3');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, flg_gest_lotti, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, flg_trasf, cod_gruppostat) VALUES ('TRFSN', 'Trasporto acqua festivo notturno', 'H', '0', '22', '22', '6101001', '5101001', '0', '4');
INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, flg_gest_lotti, cod_iva_ven, cod_iva_acq, cod_cpart_ric, cod_cpart_cos, flg_trasf) VALUES ('DIRCH', 'Diritto di chiamata', 'NR', '0', '22', '22', '6101001', '5101001', '0');
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('000', 'TRFER', '001', 1, 35, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('000', 'TRFEN', '001', 1, 45, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('000', 'TRFES', '001', 1, 40, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('000', 'TRFSN', '001', 1, 50, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('000', 'DIRCH', '001', 1, 25, 0, 0);
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, flg_stornocau, flg_saldi_iniz_aut) VALUES (19, 'DTA', 'VEN', 'BLV', '41', '2026-03-15', '2026-03-15', '00:00', '01', 2026, 2026, '000', '000', '1', 'C', '000101', '0401001', '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, val_importo_doc, val_merce_nosp_doc, cod_iva, cod_cpartita, cod_dep_mov, Cod_Caumag, Dat_Doc, dat_movimento, cod_attivita_cont, num_esercizio, ind_stato_riga, des_campo_libero1, des_campo_libero5, des_campo_libero6, qta_campo_libero14) VALUES (19, 1, 1, 'A', 'TRFES', 1, '15/03/2026-Rif.Vs.Ordine       A123', 'H', 2.5, 1, 1, 40, 100, 100, 100, 100, '22', '6101001', '000', 'VEN', '2026-03-15', '2026-03-15', '01', 2026, 'I', '08:00|10:30|12   |0    |0    |2,5  |0    |NO   ', 'CN123AB', 'Giovanni', 85);
INSERT INTO VN_DOCUMENTO (prg_movimento) VALUES (19);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('TRFER', 'H', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('TRFEN', 'H', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('TRFES', 'H', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('TRFSN', 'H', 1, 1, 1);
INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, mlt_unimis_div) VALUES ('DIRCH', 'NR', 1, 1, 1);
-- @database comune
INSERT INTO CA_UM (cod_um, des_um) VALUES ('H', 'Ore');

-- Kwelo export (ExpKweloE): the invoice type FTV, invoice 15 of 20/03/2026 at depot 001 with two revenue rows, and record "014".
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, ind_tipo_fattura) VALUES ('FTV', 'Fattura di vendita', 'FTV', 'C', '1', '1', 0, '1');
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_caucon_fatt, val_tot_doc_fatt) VALUES (12, 'FTV', 'FTV', '15', '2026-03-20', '2026-03-20', '00:00', '01', 2026, 2026, '001', '001', '1', 'C', '000101', 'FV', 244);
INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr, cod_cpartita, Cod_Iva, val_cpartita) VALUES (12, 1, '0501001', '22', 120);
INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr, cod_cpartita, Cod_Iva, val_cpartita) VALUES (12, 2, '0501002', '22', 80);
INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_12) VALUES ('014', 'Export Documenti x Kwelo Euro', '', 'FTV', '', '', '', 'MOVKWELO', 'ANAKWELO', '12', '000000', '0');

-- Web DDT import (Q_ImOlwka): the document type of the DDT created and the payment R60 of customer 000101 (VAT number 02345670042), whose two DDT of January 2026 are in demo/web
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('DDW', 'DDT di vendita da web', 'VEN', 'BLV', 'C', '0', '0', 0);
INSERT INTO CO_PAGAMT (Cod_Pag) VALUES ('R60');

-- Re-invoicing export (Exp_Fadi): the deferred-invoice type FDI and invoice 5 of 31/05/2026 of customer 000101 at depot 001 re-invoicing the DDT 1 of 20/04/2026 (movement 4); its rows move no stock, so they carry no cause, depot or date of their own
-- @database azienda
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('FDI', 'Fattura differita', 'FAV', 'C', '1', '1', 0);
INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, cod_gruppo_tipodoc, Des_Num_Doc, Dat_Doc, dat_movimento, ora_movimento, cod_attivita_cont, num_esercizio, num_anno, cod_dep_mov, cod_dep_num, ind_testata, ind_clifor_c, cod_clifor_c, cod_piacont_c, val_tot_imp_fatt, flg_stornocau, flg_saldi_iniz_aut) VALUES (16, 'FDI', 'FAV', '5', '2026-05-31', '2026-05-31', '00:00', '01', 2026, 2026, '001', '001', '1', 'C', '000101', '0401001', 1770, '0', '0');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Des_articolo_riga) VALUES (16, 1, 1, 'D', 'Da DDT 1 del 20/04/2026');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva) VALUES (16, 2, 2, 'A', 'VRB075', 1, 'Nebbiolo d''Alba DOC 0,75 l', 'CT', 20, 1, 6, 57, 1140, 1140, '22');
INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, ind_tiporiga, Cod_Art, prg_art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, mlt_unimis, mlt_unimis_div, Prz_Merce, val_merce, val_merce_doc, cod_iva) VALUES (16, 3, 3, 'A', 'VBB075', 1, 'Roero Arneis DOCG 0,75 l', 'BT', 60, 1, 1, 10.5, 630, 630, '22');

-- The counters as the rows above leave them: each series and the sales VAT register hold the greatest number their documents show (the processing documents 45/A to 47/A and 2 of the milled olive loads included), CO_PROGNUM the greatest key of its table and CA_PROGNUM the greatest party code, so that no window proposes a number the demo already holds
-- @database azienda
UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = 21, dat_ult_doc = '2026-05-15' WHERE prg_prog_doc = 1;
UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = 106, dat_ult_doc = '2026-11-05' WHERE prg_prog_doc = 2;
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (5, 'MMM', '2026', '01', '002', 'A', 47, '2026-10-22');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (6, 'MMM', '2025', '01', '001', NULL, 32, '2025-11-05');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (7, 'MMM', '2025', '01', '002', NULL, 33, '2025-11-20');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (8, 'BLA', '2026', '01', '001', NULL, 15, '2026-02-20');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (9, 'BLA', '2026', '01', '002', NULL, 7, '2026-10-20');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (10, 'BLV', '2026', '01', '001', 'A', 2, '2026-05-15');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (11, 'BLV', '2026', '01', '001', 'DAA', 2, '2026-05-14');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (12, 'BLV', '2026', '01', '000', NULL, 41, '2026-03-15');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (13, 'FTV', '2026', '01', '001', NULL, 15, '2026-03-20');
INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES (14, 'FAV', '2026', '01', '001', NULL, 5, '2026-05-31');
UPDATE CO_PROGNUM SET prg_numero = 14 WHERE cod_tabella = 'CO_PROGRESSIVI_DOC';
UPDATE CO_PROGRESSIVI_REG SET num_ult_doc = 12, dat_ult_doc = '2026-03-10' WHERE prg_prog_reg = 1;
-- @database comune
UPDATE CA_PROGNUM SET prg_numero = 999 WHERE cod_tabella = 'CA_ANAGRAFICHE';

-- The fiscal address of the demo's customers, suppliers and agent, where their documents and the party fields (212-215) read it: their address of residence
-- @database comune
UPDATE CA_ANAGRAFICHE SET des_indir_fis = des_indir_res, cod_cap_fis = cod_cap_res, des_localita_fis = des_localita_res, sig_prov_fis = sig_prov_res, cod_localita_fis = cod_localita_res, cod_naz_fis = Cod_naz WHERE cod_anagra IN ('000101', '000102', '000103', '000201', '000202', '000301', '000999') AND des_indir_fis IS NULL;

-- The taxable and document totals of the sales DDT heads as their goods rows give them, VAT at the rows' rates: the re-invoicing export's header and listing ("Importo Lordo DDT") and the document fields 148 and 149 read them
-- @database azienda
UPDATE MG_MOVMAGT SET val_tot_imp_fatt = 1770, val_tot_doc_fatt = 2159.4 WHERE prg_movimento = 4;
UPDATE MG_MOVMAGT SET val_tot_imp_fatt = 3096, val_tot_doc_fatt = 3219.84 WHERE prg_movimento = 7;
UPDATE MG_MOVMAGT SET val_tot_imp_fatt = 100, val_tot_doc_fatt = 122 WHERE prg_movimento = 19;
UPDATE MG_MOVMAGT SET val_tot_imp_fatt = 285, val_tot_doc_fatt = 347.7 WHERE prg_movimento = 23;
UPDATE MG_MOVMAGT SET val_tot_imp_fatt = 642, val_tot_doc_fatt = 783.24 WHERE prg_movimento = 36;
UPDATE MG_MOVMAGT SET val_tot_imp_fatt = 270, val_tot_doc_fatt = 329.4 WHERE prg_movimento = 37;
