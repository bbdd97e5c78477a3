-- Causali di magazzino del modulo <Registri Olio> di q/lutem: una istruzione per riga.
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_controparte, ind_qta_carichiint) VALUES ('CCL', 'Carico Olive/Olio c/Lavorazione', '+', '1', '+')
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_controparte, ind_qta_scar_int) VALUES ('SCL', 'Scarico Olive/Olio c/Lavorazione', '-', '1', '+')
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_controparte, ind_qta_carichiint) VALUES ('CPR', 'Carico di Produzione Olio', '+', NULL, '+')
INSERT INTO CA_CAUMAG (Cod_Caumag, des_caumag, ind_qta_esistenza, ind_controparte, ind_qta_scar_int) VALUES ('SPR', 'Scarico Olive per Produzione', '-', NULL, '+')
