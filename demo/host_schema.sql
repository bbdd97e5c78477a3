-- @database sistema
CREATE TABLE TS_AZIENDE (
    cod_azienda varchar(10) COLLATE NOCASE NOT NULL PRIMARY KEY,
    des_azienda varchar(80) COLLATE NOCASE,
    des_database varchar(128) COLLATE NOCASE,
    des_database_com varchar(128) COLLATE NOCASE
);
CREATE TABLE TS_AZIENDE_INFO (
    cod_anagra varchar(10) COLLATE NOCASE NOT NULL PRIMARY KEY,
    des_ragsoc varchar(80) COLLATE NOCASE,
    des_indir_res varchar(80) COLLATE NOCASE,
    cod_cap_res varchar(10) COLLATE NOCASE,
    des_localita_res varchar(80) COLLATE NOCASE,
    sig_prov_res varchar(2) COLLATE NOCASE
);
-- @database comune
CREATE TABLE CA_UM (
    cod_um varchar(3) COLLATE NOCASE NOT NULL PRIMARY KEY,
    des_um varchar(30) COLLATE NOCASE
);
-- @database azienda
CREATE TABLE MG_DEPOSITI (
    cod_deposito varchar(3) COLLATE NOCASE NOT NULL PRIMARY KEY,
    des_deposito varchar(80) COLLATE NOCASE
);
