-- Tabelle MIPAAF del modulo Registri Vino (rel. 3.x): Altre Pratiche Enologiche.
-- Tipo documento marcatore: APRT.
INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, cod_gruppo_tipodoc, flg_val_obbl, flg_ctrl_numdoppia, ind_proponi_desart, des_campo_libero2) VALUES ('APRT', 'Altre Pratiche Enologiche', NULL, 'MMM', '0', '0', 0, 'APRT')
INSERT INTO XX_TAB_MIPAAF (Cod_Tab, Codice, Des_Tab1, Des_Tab2, Des_Tab3, Segno_Opz, Fl1, Fl2) VALUES ('001', 'APRT', 'Altre Pratiche Enologiche', '00101000000000000000010000001100000000000010100000000000000001000000010000000000', NULL, '+-', NULL, NULL)
