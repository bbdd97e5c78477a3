#pragma once

// The oil company of the register tests: company database QAZI_000001 (company 000001,
// "OLEIFICIO DEMO SRL"), depot 000 of type 0, year 2025 of activity "01" in stock state "A",
// records "009" and "013", origin ITA01, the bulk oil articles OLIOSF (KG) and OLIOLT (LT),
// causes CAR and SCA, document types ACO (operation C0) and VEO (S1), supplier 000100 and
// customer 000200, vessel S1, the 2025 totals of ITA01 in depot 000 (1000 bulk loaded), and
// the movements 101 (3 March, ACO, 200 KG), 102 (5 March, VEO, 50 KG) and 103 (7 March, ACO,
// 100 LT). statoFinestra() gives the run state of a trial register run of depot 000 over
// March 2025 as the register window fills it.

#include "support/AmbienteHost.h"

#include "hostdb/CacheLetture.h"
#include "hostdb/OperazioneOlioTipodoc.h"
#include "oil/register/AccumuloTotaliOlio.h"
#include "oil/register/ListeRegistroOlio.h"
#include "oil/register/LogEsecuzioneOlio.h"
#include "oil/register/MovimentoOlio.h"
#include "oil/register/ServiziRegistroOlio.h"
#include "oil/register/StatoRegistroOlio.h"
#include "suitedb/ListeFisse.h"
#include "suitedb/ParametriExportOlio.h"
#include "suitedb/RecordParametri.h"
#include "suitedb/SchemaSuite.h"

#include <QStringList>

// The run log of a test: its lines.
class LogRegistroOlioDiProva final : public Olio::LogEsecuzioneOlio {
public:
    void scrivi(const QString& riga) override { righe << riga; }
    QStringList righe;
};

// The run state of a trial register run of depot 000 over March 2025 as the register window
// fills it, on the company of the register tests (also for its worker).
inline Olio::StatoRegistroOlio statoFinestraOlio(const ContestoHost& host) {
    Olio::StatoRegistroOlio stato;
    const auto depositi = Olio::Leggi_Lista_MG_DEPOSITI(host, QStringLiteral("000"));
    EXPECT_TRUE(depositi.trovato());
    if (depositi.trovato()) {
        stato.Deposito_Sel = depositi.valore.voci;
        stato.Deposito_Sel_Scelto = depositi.valore.scelta;
    }
    stato.Esercizio_Sel = 2025;
    stato.DataIni = QStringLiteral("20250301");
    stato.DataFin = QStringLiteral("20250331");
    stato.Stato_Es_Mag = QStringLiteral("A");
    stato.CodDepSel = QStringLiteral("000");
    stato.Deposito_Corrente = QStringLiteral("000");
    EXPECT_FALSE(Olio::Leggi_Lista_CATEG_OLIO(host, stato.DataIni, stato));
    Olio::Prepara_Totali(stato);
    stato.Gruppi_Olio = {QStringLiteral("OLI"), QStringLiteral("SFU"), QStringLiteral("CON"),
                         QStringLiteral("OLV"), QStringLiteral("SAN")};
    stato.Tp_Doc_Diba = {QStringLiteral("061"), QStringLiteral("061")};
    stato.Tp_Doc_Scarico = QStringLiteral("SCM");
    stato.Densita_Olio = QStringLiteral("0,916");
    stato.Fl_Int_Reg = 1;
    stato.Campi_Stampa = {QStringLiteral("00010203040607080910110512"),
                          QStringLiteral("000203040506070809101101"),
                          QStringLiteral("00020304050607080910111213141516"),
                          QStringLiteral("000102030405060708"), QStringLiteral("0001020304060705")};
    stato.Lunghezze_Stampa = {
        QStringLiteral("06101010041010091010113945"), QStringLiteral("151313131313131313131340"),
        QStringLiteral("12121212121012121212101212121210"), QStringLiteral("154015151515151515"),
        QStringLiteral("1103404005121250")};
    return stato;
}

class RegistroOlioDiProva : public AmbienteHost {
protected:
    static inline const QString kDbAzienda = QStringLiteral("QAZI_000001");
    static inline const QString kCuaa = QStringLiteral("RSSMRA80A01H501U");

    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        copia(QStringLiteral("QAZI001"), kDbAzienda);
        copia(QStringLiteral("QCOMUNE"));
        azienda = apri(kDbAzienda);
        comune = apri(QStringLiteral("QCOMUNE"));
        ASSERT_TRUE(azienda.collegaArchivioComune(comune).ok());
        ContestoSuite suite{azienda, dialoghi};
        ASSERT_EQ(Crea_Tabelle_Q_Lutem(suite).esito, 0);
        ASSERT_EQ(Crea_Tabelle_Olio(suite).esito, 0);
        esegui(azienda, "DELETE FROM XX_TAB_ORIGINE");
        esegui(azienda, "DELETE FROM XX_PAR_REGLUTEM");

        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz, cod_cfisc, "
                       "val_campo_libero9) VALUES "
                       "('000001', 'OLEIFICIO DEMO SRL', 'IT', NULL, 0), "
                       "('000100', 'FRANTOIO ROSSI', 'IT', 'RSSMRA70A01H501X', 0), "
                       "('000200', 'OLEARIA IBERICA SL', 'ES', NULL, 0)");
        esegui(comune, "INSERT INTO CA_ATTIVITA_CONT (Cod_Azienda, num_esercizio, "
                       "cod_attivita_cont, dat_inizio_eser, dat_fine_eser, ind_stato_eserc_mg) "
                       "VALUES ('000001', 2025, '01', '2025-01-01', '2025-12-31', 'A')");
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, des_caumag, "
                       "ind_funz_caumag, ind_tipo_caum) VALUES "
                       "('CAR', '+', 'Carico', '1', 0), ('SCA', '-', 'Scarico', '1', 0)");
        esegui(azienda, "INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                        "('000', 0, 'Deposito Centrale')");
        esegui(azienda,
               "INSERT INTO XX_PAR_REGLUTEM (cod_rec, campo_01, campo_02, campo_03, "
               "campo_04, campo_05, campo_06, campo_07) VALUES "
               "('009', '', '', 'OLISFUCONOLVSAN', '00/00/00000,916', '', '', ?), "
               "('013', 'SCM', '', '', '', '', '', '')",
               {QStringLiteral("0001") + QString(26, u'0')});
        esegui(azienda, "INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Sp_Ori, Des_Ori) "
                        "VALUES ('ITA01', '1', '2', NULL, 'Extra vergine italiano')");
        esegui(azienda, "INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, "
                        "Con_Rec) VALUES ('S1', 'Silo olio', 50000, 'A', '1')");
        esegui(azienda, "INSERT INTO XX_PRO_CATOLIO (cod_cat, cod_dep, num_esercizio, "
                        "qta_carichi_sfuso, qta_scarichi_sfuso, qta_carichi_confe, "
                        "qta_scarichi_confe, qta_sfridi_sfuso, qta_sfridi_confe, "
                        "qta_carichi_olive, qta_scarichi_olive, qta_sfridi_olive) "
                        "VALUES ('ITA01', '000', 2025, 1000, 0, 0, 0, 0, 0, 0, 0, 0)");
        articolo("OLIOSF", "Olio extra vergine sfuso", "KG", "OLI", "SFU", "ITA01");
        articolo("OLIOLT", "Olio extra vergine sfuso", "LT", "OLI", "SFU", "ITA01");
        tipoDocumento("ACO", "Acquisto Olio", "CAR", "C0");
        tipoDocumento("VEO", "Vendita Olio", "SCA", "S1");

        testata(101, "ACO", "2025-03-03", "08:30", "F", "000100", "15", "", "CAR");
        rigaArticolo(101, 1, "OLIOSF", 200, "KG", "CAR");
        testata(102, "VEO", "2025-03-05", "10:00", "C", "000200", "27", "A", "SCA");
        rigaArticolo(102, 1, "OLIOSF", 50, "KG", "SCA");
        testata(103, "ACO", "2025-03-07", "09:15", "F", "000100", "16", "", "CAR");
        rigaArticolo(103, 1, "OLIOLT", 100, "LT", "CAR");
    }

    // What the upload files need: export record "012" (CUAA RSSMRA80A01H501U, the folder given,
    // slot 1 for depot 000 with plant 1234567, slot 2 for depot 001 with plant 7654321 and sends
    // 15/01/2025 00004, the option on), nations IT (area "0"), ES (area "1") and US (area "2"),
    // the town 00123 ("045") of the province 00100 ("091058"); supplier 000100 with VAT number,
    // address and residence; customer 000200 with SIAN code 98765, VAT number and address.
    void preparaUpload(const QString& cartella) {
        ContestoSuite s = suite();
        ASSERT_EQ(Crea_Tabelle_Import_Export(s).esito, 0);
        esegui(azienda, "DELETE FROM XX_PAR_EXPORT WHERE cod_rec = '012'");
        ParametriExportOlio p;
        p.cuaa = kCuaa;
        p.cartella = cartella;
        p.depositi = {QStringLiteral("000"), QStringLiteral("001")};
        p.stabilimenti = {QStringLiteral("1234567"), QStringLiteral("7654321")};
        p.dateInvioOperazioni[1] = QStringLiteral("15/01/2025");
        p.progressiviOperazioni[1] = 4;
        p.dateInvioAnagrafiche[1] = QStringLiteral("15/01/2025");
        p.progressiviAnagrafiche[1] = 4;
        p.generazioneAttiva = true;
        VettoreParametri v{};
        p.codificaTutto(v);
        ASSERT_TRUE(Scrive_su_XX_PAR_EXPORT(s.azienda, 0, kRecordExportOlio, v).ok());

        esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                       "('IT', '0', 'ITALIA', 'IT'), ('ES', '1', 'SPAGNA', 'ES'), "
                       "('US', '2', 'STATI UNITI', 'US')");
        esegui(comune, "INSERT INTO CA_LOCALITA (cod_localita, des_localita, sig_istat_loc, "
                       "flg_provincia, cod_localita_prov) VALUES "
                       "('00123', 'TIVOLI', '045', 0, '00100'), "
                       "('00100', 'ROMA', '091058', 1, NULL)");
        esegui(comune, "UPDATE CA_ANAGRAFICHE SET cod_piva = '01234567890', "
                       "des_indir_res = 'VIA ROMA 1', cod_localita_res = '00123' "
                       "WHERE cod_anagra = '000100'");
        esegui(comune, "UPDATE CA_ANAGRAFICHE SET sig_tel2_fis = '98765', cod_piva = 'B12345678', "
                       "des_indir_res = 'CALLE MAYOR 1', ind_tipo_diciva = '' "
                       "WHERE cod_anagra = '000200'");
    }

    // Export record "012" as stored.
    ParametriExportOlio exportOlio() {
        ContestoSuite s = suite();
        const auto l = leggiParametriExportOlio(s);
        EXPECT_EQ(l.esito, Esito::kTrovato);
        return l.valore;
    }
    VettoreParametri vettoreExport() {
        ContestoSuite s = suite();
        VettoreParametri v{};
        EXPECT_EQ(Leggi_XX_PAR_EXPORT(s, kRecordExportOlio, v).esito, Esito::kTrovato);
        return v;
    }
    // A party's sent state as stored.
    QVariant statoInviato(const QString& parte) {
        const auto r = comune.scalare(
            "SELECT val_campo_libero9 FROM CA_ANAGRAFICHE WHERE cod_anagra = ?", {parte});
        return r.valore.value_or(QVariant());
    }

    // A movement row with its head as the register scan reads it.
    Olio::MovimentoOlio movimento(qint32 prg, qint16 riga = 1) {
        Olio::MovimentoOlio letto;
        Olio::DivisoreMovimentoOlio divisore;
        bool trovato = false;
        const DbError errore = azienda.scorri(
            QStringLiteral("SELECT ") + Olio::selezioneMovimentoOlio() +
                " FROM MG_MOVMAGT T JOIN MG_MOVMAGR R ON R.prg_movimento = T.prg_movimento "
                "WHERE T.prg_movimento = ? AND R.prg_movimento_riga = ?",
            {prg, riga}, [&](const QSqlRecord& r) {
                letto = divisore.dividi(r);
                trovato = true;
                return false;
            });
        EXPECT_TRUE(errore.ok() && trovato) << prg;
        return letto;
    }

    ContestoHost host() {
        return ContestoHost{azienda,
                            comune,
                            kDbAzienda,
                            QStringLiteral("QCOMUNE"),
                            QStringLiteral("000001"),
                            QStringLiteral("00"),
                            dialoghi};
    }
    ContestoSuite suite() { return ContestoSuite{azienda, dialoghi}; }

    // An oil article: its main unit, goods group and subgroup, format "1" and origin (the
    // origin and vessel free field, vessel blank).
    void articolo(const QString& codice, const QString& descrizione, const QString& um,
                  const QString& gruppo, const QVariant& sottogruppo, const QVariant& origine,
                  const QVariant& formato = QStringLiteral("1")) {
        const QVariant campo19 =
            origine.isNull() ? QVariant() : QVariant(origine.toString().leftJustified(30, u' '));
        esegui(azienda,
               "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_grumerc, "
               "cod_sgrumerc, des_campo_libero4, des_campo_libero19) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               {codice, descrizione, um, gruppo, sottogruppo, formato, campo19});
        esegui(azienda,
               "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
               "mlt_unimis_div) VALUES (?, ?, 1, 1, 1)",
               {codice, um});
    }

    // A document type whose oil operation is a code of the fixed list, with its linked type.
    void tipoDocumento(const QString& codice, const QString& descrizione, const QString& causale,
                       const QString& operazione, const QString& collegato = QString()) {
        QString campo;
        if (!operazione.isEmpty()) {
            QString testo;
            QString configurazione;
            Leggi_Lista_Lista_Cod_Operazioni(operazione, testo, configurazione);
            campo = CodOpOlioTipodoc::campo(CodOpOlioTipodoc::cella(operazione, configurazione),
                                            collegato);
        }
        esegui(azienda,
               "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, des_campo_libero1) "
               "VALUES (?, ?, ?, ?)",
               {codice, descrizione, causale, campo.isEmpty() ? QVariant() : QVariant(campo)});
    }

    void testata(qint32 prg, const QString& tipo, const QString& data, const QString& ora,
                 const QString& tipoParte, const QVariant& parte, const QString& numero,
                 const QString& serie, const QString& causale, const QString& deposito = "000",
                 const QVariant& nota = QVariant()) {
        esegui(azienda,
               "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, ind_clifor_c, "
               "cod_clifor_c, cod_tipodoc, Dat_Doc, ora_movimento, cod_attivita_cont, "
               "num_esercizio, cod_dep_mov, dat_movimento, Cod_Caumag, des_campo_libero1) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '01', ?, ?, ?, ?, ?)",
               {prg, numero, serie, tipoParte, parte, tipo, data, ora, data.left(4).toInt(),
                deposito, data, causale, nota});
    }

    // An article row of a movement (date and year from its head), described as its article.
    void rigaArticolo(qint32 prg, qint16 riga, const QString& articolo, double quantita,
                      const QString& um, const QString& causale, const QString& deposito = "000",
                      const QVariant& flags = QString(15, u'0'),
                      const QVariant& recipiente = QStringLiteral("S1"),
                      const QString& tipoRiga = QStringLiteral("A")) {
        esegui(azienda,
               "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, Cod_Art, "
               "Cod_Um_Doc, Qta_Merce, ind_tiporiga, cod_dep_mov, Cod_Caumag, des_campo_libero4, "
               "des_campo_libero6, dat_movimento, Dat_Doc, num_esercizio, cod_attivita_cont, "
               "Des_articolo_riga) "
               "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, dat_movimento, Dat_Doc, num_esercizio, "
               "'01', (SELECT Des_Articolo FROM MG_ARTBASE WHERE Cod_Art = ?) "
               "FROM MG_MOVMAGT WHERE prg_movimento = ?",
               {prg, riga, riga, articolo, um, quantita, tipoRiga, deposito, causale, recipiente,
                flags, articolo, prg});
    }

    // The run state of a trial register run of depot 000 from 01/03/2025 to 31/03/2025, scan
    // by date and time, as the register window fills it.
    Olio::StatoRegistroOlio statoFinestra() { return statoFinestraOlio(host()); }

    Olio::ServiziRegistroOlio servizi() { return Olio::ServiziRegistroOlio{host(), cache, log}; }

    CacheLetture cache{ContestoHost{azienda, comune, kDbAzienda, QStringLiteral("QCOMUNE"),
                                    QStringLiteral("000001"), QStringLiteral("00"), dialoghi}};
    LogRegistroOlioDiProva log;
};
