#include "shell/MenuPrincipale.h"

#include "core/Apertura.h"

#include <array>

namespace MenuPrincipale {

namespace {

constexpr std::array kBarra = {
    ElementoBarra{"M_Sce_Azi", nullptr},
    ElementoBarra{"M_St_Reg", "&Registri Vino"},
    ElementoBarra{"M_ST_OLI", "&Registri Olio"},
    ElementoBarra{"M_Stampe", "&Gestione Stampe"},
    ElementoBarra{"M_Export", "&Export/Import"},
    ElementoBarra{"M_Amici", "&Altre Procedure "},
    ElementoBarra{"M_Utilità", "&Utilità"},
    ElementoBarra{"Help", "&Manuali ?"},
    ElementoBarra{"Uscita", nullptr},
};

// clang-format off
constexpr std::array kVoci = {
    Voce{.nome = "M_Sce_Azi", .didascalia = "&Scelta Azienda", .azione = Azione::SceltaAzienda},
    Voce{.nome = "Uscita", .didascalia = "&Uscita", .azione = Azione::Uscita},
    // M_St_Reg "&Registri Vino"
    Voce{.menu = "M_St_Reg", .nome = "M_G_Pro", .didascalia = "&Gestione Operazioni  di Cantina (carico/scarico)", .tipoLavoro = "00", .azione = Azione::Finestra, .destinazione = "Q_G_PROD"},
    Voce{.menu = "M_St_Reg", .nome = "M_Reg_Com", .didascalia = "Registro delle &Operazioni di Cantina", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmRegcom"},
    Voce{.menu = "M_St_Reg", .nome = "M_Reg_Imb", .didascalia = "Registro di &Imbottigliamento", .azione = Azione::Finestra, .destinazione = "FrmZqRegImb"},
    Voce{.menu = "M_St_Reg", .nome = "N_Line6", .separatore = true},
    Voce{.menu = "M_St_Reg", .nome = "M_Reg_Intr", .didascalia = "Registro &Operazioni Intrastat", .variante = 1, .azione = Azione::Finestra, .destinazione = "FrmRegcom"},
    Voce{.menu = "M_St_Reg", .nome = "M_Reg_Acc", .didascalia = "Registro di Carico &Scarico Accisa Vini", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmTrCom"},
    Voce{.menu = "M_St_Reg", .nome = "M_Rie_DAA", .didascalia = "Registrazione  Rientri Terza Copia DAA o Doc. Equivalenti", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmRIEDAA"},
    Voce{.menu = "M_St_Reg", .nome = "M_RIEDAA", .didascalia = "Attribuzione Codice ARC e Numero Draft ai DAA", .variante = 1, .azione = Azione::Finestra, .destinazione = "FrmRIEDAA"},
    Voce{.menu = "M_St_Reg", .nome = "M_Par_Acc", .didascalia = "Parametri per Registro Carico Scarico Accise e File Interchange", .variante = 0, .azione = Azione::Finestra, .destinazione = "Par_Exp1"},
    Voce{.menu = "M_St_Reg", .nome = "M_Tab_Acc", .didascalia = "Tabella Accise Vini Tranquilli e Frizzanti", .variante = 0, .azione = Azione::Finestra, .destinazione = "TbAccise"},
    Voce{.menu = "M_St_Reg", .nome = "M_Line3", .separatore = true, .abilitata = false},
    Voce{.menu = "M_St_Reg", .nome = "M_Vis_Bott", .didascalia = "&Analisi recipienti di Stoccaggio (Vasi Vinari)", .tipoLavoro = "00", .azione = Azione::Finestra, .destinazione = "Q_VIS_CAN"},
    Voce{.menu = "M_St_Reg", .nome = "M_Line4", .separatore = true, .abilitata = false},
    Voce{.menu = "M_St_Reg", .nome = "M_TabCa2", .didascalia = "Tabella delle Designazioni (Categorie Vino)", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_TB_VIN"},
    Voce{.menu = "M_St_Reg", .nome = "M_Tab_MIPAAF", .didascalia = "Tabelle MIPAAF", .variante = 0, .azione = Azione::Finestra, .destinazione = "TB_MIPAAF"},
    Voce{.menu = "M_St_Reg", .nome = "M_Tab_Bot", .didascalia = "Tabella dei Recipienti di Stoccaggio (Vasi Vinari)", .tipoLavoro = "00", .azione = Azione::Finestra, .destinazione = "Q_TB_REC"},
    Voce{.menu = "M_St_Reg", .nome = "M_QxPro2", .didascalia = "Associazione Designazioni (Categorie Vino)  e Formati ai Vini", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmZqQXPROD"},
    Voce{.menu = "M_St_Reg", .nome = "M_line_U1", .separatore = true, .abilitata = false},
    Voce{.menu = "M_St_Reg", .nome = "M_Par_RImb", .didascalia = "Parametri per Registro di &Imbottigliamento", .azione = Azione::Finestra, .destinazione = "Par_RImb"},
    Voce{.menu = "M_St_Reg", .nome = "M_Par_RCom", .didascalia = "Parametri per Registro delle &Operazioni di Cantina", .azione = Azione::Finestra, .destinazione = "Par_RCom"},
    Voce{.menu = "M_St_Reg", .nome = "M_Par_MIPAAF", .didascalia = "Parametri per Export Dati verso SIAN - MIPAAF", .variante = 0, .azione = Azione::Finestra, .destinazione = "PvMIPAAF"},
    Voce{.menu = "M_St_Reg", .nome = "INT_CAMPI", .didascalia = "&Intesta Campi Liberi", .azione = Azione::IntestaCampiLiberi},
    // M_ST_OLI "&Registri Olio"
    Voce{.menu = "M_ST_OLI", .nome = "M_G_Pro1", .didascalia = "&Gestione delle Operazioni  di Carico e Scarico delle Olive e degli Oli", .tipoLavoro = "01", .azione = Azione::Finestra, .destinazione = "Q_G_PROD"},
    Voce{.menu = "M_ST_OLI", .nome = "M_RegOli1", .didascalia = "Stampa Registro di Carico e Scarico delle Olive e degli Oli ", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmZqRegOli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_RegOli2", .didascalia = "Riepilogo Semestrale della movimentazione degli Oli ", .variante = 1, .azione = Azione::Finestra, .destinazione = "FrmZqRegOli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_RegOli3", .didascalia = "Riepilogo Semestrale degli Oli Sfusi raggr.per Fornitore/Cliente ", .variante = 2, .azione = Azione::Finestra, .destinazione = "FrmZqRegOli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Vis_Oli", .didascalia = "&Analisi dei Recipienti di Stoccaggio degli Olio", .tipoLavoro = "01", .azione = Azione::Finestra, .destinazione = "Q_VIS_CAN"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Line7", .separatore = true, .abilitata = false},
    Voce{.menu = "M_ST_OLI", .nome = "M_Tab_Oli1", .didascalia = "Tabella delle Designazione d'Origine delle Olive e degli Oli", .tipoLavoro = "01", .azione = Azione::Finestra, .destinazione = "Q_TB_OLI"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Tab_Oli10", .didascalia = "Associazione Tipi di Olive a Clienti/Fornitori", .tipoLavoro = "01", .azione = Azione::Finestra, .destinazione = "FrmZqOLANAG"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Tab_Oli2", .didascalia = "Tabella dei Recipienti di Stoccaggio degli Oli", .tipoLavoro = "01", .azione = Azione::Finestra, .destinazione = "Q_TB_REC"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Par_Cop", .didascalia = "Associazione Codici Operazioni DM 8087 a Tipi Documento di Q/", .tipoLavoro = "01", .variante = 0, .azione = Azione::Finestra, .destinazione = "Tb_Ex_Fe"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Pro_Oli", .didascalia = "Associazione Origine alle Olive e Formato  agli Oli ", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmZqOLPROD"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Par_Oli", .didascalia = "Parametri del Registro Carico e Scarico delle Olive e degli Oli", .variante = 0, .azione = Azione::Finestra, .destinazione = "Par_ROli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Line8", .separatore = true, .abilitata = false},
    Voce{.menu = "M_ST_OLI", .nome = "M_GesAM", .didascalia = "Gestione delle Attività di Molitura", .tipoLavoro = "01", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmGDDT"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Reg_AM1", .didascalia = "Registro Dell'Attività di Molitura", .tipoLavoro = "01", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmRegMoli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Reg_AM2", .didascalia = "Registro delle Temperature di Lavorazione", .tipoLavoro = "01", .variante = 1, .azione = Azione::Finestra, .destinazione = "FrmRegMoli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Reg_AM3", .didascalia = "Registro di Carico e Scarico della Sansa", .tipoLavoro = "01", .variante = 2, .azione = Azione::Finestra, .destinazione = "FrmRegMoli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Reg_AM4", .didascalia = "Registro di Carico e Scarico delle Acque di Vegetazione", .tipoLavoro = "01", .variante = 3, .azione = Azione::Finestra, .destinazione = "FrmRegMoli"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Par_AM", .didascalia = "Parametri per le Attività di Molitura", .tipoLavoro = "01", .azione = Azione::Finestra, .destinazione = "PAR_RMOL"},
    Voce{.menu = "M_ST_OLI", .nome = "Int_Agg_Stampe", .didascalia = "Intestazione Aggiuntiva Registri e Stampe", .tipoLavoro = "01", .azione = Azione::Finestra, .destinazione = "Qx_OlInS"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Line9", .separatore = true, .abilitata = false},
    Voce{.menu = "M_ST_OLI", .nome = "M_FatAM", .didascalia = "Fatturazione/Bollettazione  Differita della Molitura ai Soci", .tipoLavoro = "01", .variante = 1, .azione = Azione::Finestra, .destinazione = "FrmGDDT"},
    Voce{.menu = "M_ST_OLI", .nome = "M_Reg_AM5", .didascalia = "Riepilogo Movimenti di Magazzino Per Clienti/Soci", .tipoLavoro = "01", .variante = 5, .azione = Azione::Finestra, .destinazione = "FrmRegMoli"},
    // M_Stampe "&Gestione Stampe"
    Voce{.menu = "M_Stampe", .nome = "M_Star_3", .didascalia = "Stampe Parametriche da Articoli  e Movimenti di Magazzino", .azzeraFiltroLista = true, .tipoLavoro = "0", .azione = Azione::Finestra, .destinazione = "FrmZqQXSTAR"},
    Voce{.menu = "M_Stampe", .nome = "M_St_Doc1", .didascalia = "Stampa Documenti da &Anagrafe Articoli", .azzeraFiltroLista = true, .tipoLavoro = "1", .azione = Azione::Finestra, .destinazione = "FrmZqQXSTDO"},
    Voce{.menu = "M_Stampe", .nome = "M_St_Doc2", .didascalia = "Stampa Documenti da Anagrafiche &Comuni", .azzeraFiltroLista = true, .tipoLavoro = "2", .azione = Azione::Finestra, .destinazione = "FrmZqQXSTDO"},
    Voce{.menu = "M_Stampe", .nome = "M_St_Doc3", .didascalia = "Stampa Documenti da &Movimenti di Magazzino", .azzeraFiltroLista = true, .azzeraChiaveDocumento = true, .tipoLavoro = "3", .azione = Azione::Finestra, .destinazione = "FrmZqQXSTDO"},
    Voce{.menu = "M_Stampe", .nome = "M_Line1", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Stampe", .nome = "M_Par_Star", .didascalia = "Parametri per &Stampe da Articoli e Movimenti di Magazzino", .tipoLavoro = "0", .azione = Azione::Finestra, .destinazione = "Par_STAR"},
    Voce{.menu = "M_Stampe", .nome = "M_Par_Sta2", .didascalia = "Parametri per Stampa &Documenti ", .tipoLavoro = "0", .azione = Azione::Finestra, .destinazione = "Par_Sta2"},
    Voce{.menu = "M_Stampe", .nome = "M_Line2", .separatore = true},
    Voce{.menu = "M_Stampe", .nome = "M_ImpLis", .didascalia = "Importazione Listini da file CSV", .azione = Azione::Finestra, .destinazione = "q_ImpLis"},
    // M_Export "&Export/Import"
    Voce{.menu = "M_Export", .nome = "M_ExpoCG", .didascalia = "&Trasferimento Coge ", .tipoLavoro = "00", .variante = 0, .azione = Azione::Finestra, .destinazione = "Expo_Dat"},
    Voce{.menu = "M_Export", .nome = "M_TabExpo", .didascalia = "&Gestione Tabelle di collegamento", .tipoLavoro = "00", .variante = 0, .azione = Azione::Finestra, .destinazione = "Tab_Expo"},
    Voce{.menu = "M_Export", .nome = "M_Ex_L1", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Export", .nome = "M_ExVaspe", .didascalia = "&Raccolta dati programma Quenlo", .variante = 0, .azione = Azione::Finestra, .destinazione = "Ex_Vaspe"},
    Voce{.menu = "M_Export", .nome = "M_Ex_L2", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Export", .nome = "M_ExTlc3", .didascalia = "&Import DDT su q/ da Talzo-Nx ", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImpBTz"},
    Voce{.menu = "M_Export", .nome = "M_Ex_L3", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Export", .nome = "M_Imp_Co", .didascalia = "&Import DDT di Vendita   su q/  da Consorzio ", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImpBCo"},
    Voce{.menu = "M_Export", .nome = "F_IMP_CO", .didascalia = "&Import Fatture Vendita  su q/  da Consorzio", .tipoLavoro = "03", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImpFFe"},
    Voce{.menu = "M_Export", .nome = "M_Ex_L4", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Export", .nome = "M_Imp_VE", .didascalia = "&Import/Export verso Vexo Mobile ", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_V_IMEX"},
    Voce{.menu = "M_Export", .nome = "M_TAB_VE", .didascalia = "Tabella Terminali/Depositi", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_V_TB_P"},
    Voce{.menu = "M_Export", .nome = "M_Ex_L5", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Export", .nome = "M_Imp_Ow", .didascalia = "&Import DDT su q/ da Ostraweb", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImOlwka"},
    Voce{.menu = "M_Export", .nome = "Ow_Imp_F", .didascalia = "&Import Fatture Vendita  su q/  da Ostraweb", .tipoLavoro = "00", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImpFFe"},
    Voce{.menu = "M_Export", .nome = "Ow_Imp_FA", .didascalia = "&Import Fatture Acquisto su q/  da Ostraweb", .tipoLavoro = "02", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImpFFe"},
    Voce{.menu = "M_Export", .nome = "Ow_Exp_P", .didascalia = "&Export Movimenti Prima Nota per Ostraweb", .tipoLavoro = "01", .variante = 0, .azione = Azione::Finestra, .destinazione = "Expo_Dat"},
    Voce{.menu = "M_Export", .nome = "M_Ex_L6", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Export", .nome = "M_Ex_SYKOT", .didascalia = "&Export Documenti Programma SYKOT", .tipoLavoro = "00", .variante = 0, .azione = Azione::Finestra, .destinazione = "ExpSykot"},
    Voce{.menu = "M_Export", .nome = "M_Ex_Fadi", .didascalia = "&Export Fatture Differite (con dettaglio da DDT) ", .variante = 1, .azione = Azione::Finestra, .destinazione = "Exp_Fadi"},
    Voce{.menu = "M_Export", .nome = "T_Ex_SYKOT", .didascalia = "&Gestione Tabelle di Collegamento", .variante = 0, .azione = Azione::Finestra, .destinazione = "Tb_Ex_Fe"},
    Voce{.menu = "M_Export", .nome = "M_Ex_L7", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Export", .nome = "M_Ex_Kwelo", .didascalia = "&Export Documenti Programma Kwelo Euro", .variante = 0, .azione = Azione::Finestra, .destinazione = "ExpKweloE"},
    // M_Amici "&Altre Procedure "
    Voce{.menu = "M_Amici", .nome = "Am_Imp_F", .didascalia = "&Import Fatture su q/  ", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImpFFe"},
    Voce{.menu = "M_Amici", .nome = "AM_Imp_T", .didascalia = "&Import DDT/Articoli/Clienti/Fornitori/Movimenti", .variante = 0},
    Voce{.menu = "M_Amici", .nome = "AM_Exp_T", .didascalia = "&Export DDT verso i Negozi", .variante = 0},
    Voce{.menu = "M_Amici", .nome = "Am_Tb_Ex", .didascalia = "&Gestione Tabelle di Collegamento", .tipoLavoro = "00", .variante = 0, .azione = Azione::Finestra, .destinazione = "Tb_Ex_Fe"},
    Voce{.menu = "M_Amici", .nome = "Rg_Sep_01", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Amici", .nome = "Tras_100", .didascalia = "&Caricamento DDT Trasporto Acqua", .variante = 0, .azione = Azione::Finestra, .destinazione = "FrmVARDDT"},
    Voce{.menu = "M_Amici", .nome = "Rg_Sep_02", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Amici", .nome = "M_ExpDDT", .didascalia = "&Export DDT ", .variante = 0},
    Voce{.menu = "M_Amici", .nome = "M_ExpIMP", .didascalia = "&Export Ordini/Impegni", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ExpIMP"},
    Voce{.menu = "M_Amici", .nome = "M_ImpDDT", .didascalia = "&Import  DDT", .variante = 0, .azione = Azione::Finestra, .destinazione = "Q_ImpDDT"},
    Voce{.menu = "M_Amici", .nome = "Rg_Sep_03", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Amici", .nome = "EXP_FA2", .didascalia = "Export Per Rifatturazione Velkura", .variante = 2, .azione = Azione::Finestra, .destinazione = "Exp_Fadi"},
    Voce{.menu = "M_Amici", .nome = "EXP_FA3", .didascalia = "Export Per Rifatturazione MOXX", .variante = 3, .azione = Azione::Finestra, .destinazione = "Exp_Fadi"},
    Voce{.menu = "M_Amici", .nome = "EXP_FA4", .didascalia = "Export Per Rifatturazione Zanvettoni", .variante = 4, .azione = Azione::Finestra, .destinazione = "Exp_Fadi"},
    Voce{.menu = "M_Amici", .nome = "Rg_Sep_04", .separatore = true, .abilitata = false},
    Voce{.menu = "M_Amici", .nome = "M_CALINT", .didascalia = "Gestione Calcolo e Addebito Interessi di Mora", .azione = Azione::Finestra, .destinazione = "FrmCINT"},
    // M_Utilità "&Utilità"
    Voce{.menu = "M_Utilità", .nome = "M_LineU4", .separatore = true},
    Voce{.menu = "M_Utilità", .nome = "M_Path_Es", .didascalia = "Percorsi Programmi Esterni", .tipoLavoro = "", .azione = Azione::Finestra, .destinazione = "Path_Est"},
    Voce{.menu = "M_Utilità", .nome = "M_lineU1", .separatore = true},
    Voce{.menu = "M_Utilità", .nome = "M_Cmd_SQL", .didascalia = "&Esecuzione Comandi SQL", .azione = Azione::Finestra, .destinazione = "Q_CMDSQL"},
    Voce{.menu = "M_Utilità", .nome = "M_lineU2", .separatore = true},
    Voce{.menu = "M_Utilità", .nome = "M_Par_Conn", .didascalia = "&Parametri di Connessione", .azione = Azione::ParametriConnessione},
    Voce{.menu = "M_Utilità", .nome = "M_lineU3", .separatore = true},
    Voce{.menu = "M_Utilità", .nome = "M_Ripri_St", .didascalia = "&Ripristino Stampa Registri", .azione = Azione::Finestra, .destinazione = "Ripri_St"},
    Voce{.menu = "M_Utilità", .nome = "M_LineU5", .separatore = true},
    // Help "&Manuali ?"
    Voce{.menu = "Help", .nome = "M_Novità", .didascalia = "&Novità", .azione = Azione::Manuale, .destinazione = "Leggimi.pdf"},
    Voce{.menu = "Help", .nome = "M_Primo_Acc", .didascalia = "&Primo Accesso alla Procedura", .azione = Azione::Manuale, .destinazione = "Pr_Acces.pdf"},
    Voce{.menu = "Help", .nome = "M_Avv_RCan", .didascalia = "&Avviamento della Procedura  per Registri di Cantina", .azione = Azione::Manuale, .destinazione = "Avv_RCan.pdf"},
    Voce{.menu = "Help", .nome = "M_Avv_RAcc", .didascalia = "&Avviamento della Procedura  per Registro Carico/Scarico &Accise", .azione = Azione::Manuale, .destinazione = "Avv_RAcc.pdf"},
    Voce{.menu = "Help", .nome = "M_Avv_ROli", .didascalia = "Avviamento della Procedura  per Registro Carico/Scarico &Olio", .azione = Azione::Manuale, .destinazione = "Avv_ROli.pdf"},
    Voce{.menu = "Help", .nome = "M_Avv_Rutf", .didascalia = "Avviamento della &procedura per Registri UTF", .azione = Azione::Manuale, .destinazione = "Avv_RUtf.pdf"},
    Voce{.menu = "Help", .nome = "M_Opz_Imb", .didascalia = "Operazioni di Imbottigliamento con q/", .azione = Azione::Manuale, .destinazione = "imb_cant.pdf"},
    Voce{.menu = "Help", .nome = "M_Ass_Age", .didascalia = "Gestione Assegnazioni Agenti con q/", .azione = Azione::Manuale, .destinazione = "Ass_Agen.pdf"},
    Voce{.menu = "Help", .nome = "M_Par_Doc", .didascalia = "Lista &Parametri su stampa documenti", .azione = Azione::Manuale, .destinazione = "Lista_Pa.pdf"},
    Voce{.menu = "Help", .nome = "M_InfoSu", .didascalia = "&Informazioni su q/_lutem", .azione = Azione::InfoSu},
};
// clang-format on

} // namespace

QString Voce::testo() const {
    return separatore ? QString() : QString::fromUtf8(didascalia);
}

std::span<const ElementoBarra> barra() {
    return kBarra;
}

std::span<const Voce> voci() {
    return kVoci;
}

const Voce* voce(const QString& nome) {
    for (const Voce& v : kVoci) {
        if (QString::fromUtf8(v.nome) == nome)
            return &v;
    }
    return nullptr;
}

void applicaValori(const Voce& voce, Apertura& ultimi) {
    if (voce.azzeraFiltroLista)
        ultimi.Filtro_Lista.clear();
    if (voce.azzeraChiaveDocumento)
        ultimi.Chiave_Documento_Stampa.clear();
    if (voce.tipoLavoro)
        ultimi.Tipo_Lavoro = QString::fromUtf8(voce.tipoLavoro);
    if (voce.variante >= 0)
        ultimi.Variante_Menu = static_cast<qint16>(voce.variante);
}

} // namespace MenuPrincipale
