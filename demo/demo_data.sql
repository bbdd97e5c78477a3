-- @database sistema
INSERT INTO TS_AZIENDE (cod_azienda, des_azienda, des_database, des_database_com) VALUES ('001', 'Cantina Demo S.r.l.', 'QAZI001', 'QCOMUNE');
INSERT INTO TS_AZIENDE_INFO (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, des_localita_res, sig_prov_res) VALUES ('001', 'Cantina Demo S.r.l.', 'Via delle Vigne 1', '12051', 'Alba', 'CN');
-- @database comune
INSERT INTO CA_UM (cod_um, des_um) VALUES ('LT', 'Litri');
-- @database azienda
INSERT INTO MG_DEPOSITI (cod_deposito, des_deposito) VALUES ('001', 'Cantina');
