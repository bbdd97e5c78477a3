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
-- @database azienda
-- Depots
INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce, des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti) VALUES ('001', 'Cantina', 0, 0, 'Via delle Vigne 1', '12051', 'Alba', 'CN', 'IT', 0);
INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep, flg_prop_merce, des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti) VALUES ('002', 'Oleificio', 0, 0, 'Via delle Vigne 3', '12051', 'Alba', 'CN', 'IT', 1);
-- Production categories: the first start with the wine module turns them into the wine categories that the wine articles name
INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES ('DOC', 'Vino a Denominazione di Origine Controllata');
INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES ('DOCG', 'Vino a Denominazione di Origine Controllata e Garantita');
INSERT INTO MG_CATEG_PRODUZ (cod_categ_produz, des_categ_produz) VALUES ('VINO', 'Vino senza denominazione');
-- Goods groups and subgroups
INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('VIN', 'Vini');
INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLI', 'Oli');
INSERT INTO MG_GRUMERC (cod_grumerc, des_grumerc) VALUES ('OLV', 'Olive');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('VIN', 'SFU', 'Vino sfuso');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('VIN', 'BOT', 'Vino imbottigliato');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'SFU', 'Olio sfuso');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'BOT', 'Olio confezionato');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLI', 'SOT', 'Sottoprodotti');
INSERT INTO MG_SGRUMERC (cod_grumerc, cod_sgrumerc, des_sgrumerc) VALUES ('OLV', 'OLV', 'Olive da olio');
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
-- Lots
INSERT INTO MG_LOTTI (Cod_Lotto, Des_Lotto, Cod_Art, prg_art) VALUES ('L26OEV01', 'Olio EVO raccolta 2026', 'OEV075', 1);
-- Price list and base prices, at the depot that sells the article (read by the exact depot)
INSERT INTO PZ_LISTINI (cod_listino, des_listino) VALUES ('001', 'Listino base');
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('001', 'VRB075', '001', 1, 9.5, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('001', 'VBB075', '001', 1, 10.5, 0, 0);
INSERT INTO PZ_PREZZIBASE (cod_dep, Cod_Art, cod_listino, prg_listino, Prz_Listino, prc_sconto1, prc_sconto2) VALUES ('002', 'OEV075', '001', 1, 12.9, 0, 0);
-- Customers (C) and suppliers (F) with their ledger accounts
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi) VALUES ('000101', 'C', '001', '1', '0', '0', '0', '0');
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi) VALUES ('000102', 'C', '001', '0', '0', '0', '0', '0');
INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_listino, flg_riep_bolle, flg_scad_sosp, ind_bloccato, flg_addebito_spese, flg_gest_ultprezzi) VALUES ('000103', 'C', '001', '0', '0', '0', '0', '0');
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
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, Ind_CliFor, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart) VALUES ('DDV', 'DDT di vendita', 'VEN', 'BLV', 'C', '1', '1', 1);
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
