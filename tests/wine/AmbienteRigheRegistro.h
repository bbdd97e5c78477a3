/*
 * Sets up the cellar register in two halves. SetUp fills the database with master data, then fills
 * in memory the category list, the window state and the pass, all for depot 001. The static
 * builders make document heads and rows as plain objects and write nothing to the database. A head
 * comes first, because riga and commento copy its movement number and date.
 */
#pragma once

// A small cellar: causes, document types, parties, wine categories and articles, with the
// window state of the cellar register of depot 001 and the rows the register procedures read.

#include "support/AmbienteHost.h"

#include "hostdb/CacheLetture.h"
#include "suitedb/SchemaSuite.h"
#include "wine/register/ListaCategorieVino.h"
#include "wine/register/MovimentoRegistroCantina.h"
#include "wine/register/PassataRegistroCantina.h"
#include "wine/register/StatoRegistroCantina.h"

#include <optional>

class AmbienteRigheRegistro : public AmbienteHost {
protected:
    void SetUp() override {
        // The base set-up runs first, since the statements below already use both databases.
        AmbienteHost::SetUp();
        ContestoSuite suite{azienda, dialoghi};
        // The tables have to exist before the statements below, so a failure here stops the
        // set-up.
        ASSERT_EQ(Crea_Tabelle_Vino(suite).esito, 0);
        esegui(azienda, "DELETE FROM XX_TAB_CATVINO");
        esegui(azienda, "INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES "
                        "('BIANCO', 'Bianco DOC'), ('ROSSO', 'Rosso da tavola')");
        // ind_qta_esistenza, ind_controparte, ind_funz_caumag
        esegui(comune, "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza, ind_controparte, "
                       "ind_funz_caumag) VALUES ('CAR', '+', '0', '1'), ('SCA', '-', '0', '1'), "
                       "('TRA', '+', '0', '3'), ('NUL', NULL, '0', '1'), ('NOT', '*', '1', '1')");
        // Each document type names its stock cause: ACQ loads through CAR and VEN unloads through
        // SCA. APE shares CAR with ACQ, so only the type tells an opening balance from a purchase.
        esegui(azienda, "INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag) VALUES "
                        "('ACQ', 'Acquisto uve', 'CAR'), ('VEN', 'Vendita sfuso', 'SCA'), "
                        "('APE', 'Saldo iniziale', 'CAR')");
        // The third party has no nation, for the case where the lookup of CA_NAZIONI has nothing
        // to start from.
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz) VALUES "
                       "('000123', 'AZIENDA AGRICOLA BIANCHI', 'IT'), "
                       "('000456', 'ENOTECA VERDI', 'DE'), ('000789', 'SENZA NAZIONE', NULL)");
        // The German row has spaces around its name and no cod_pae_uic, so readers meet both
        // untrimmed text and a NULL.
        esegui(comune, "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso, "
                       "cod_pae_uic) VALUES ('IT', '0', 'ITALIA', 'IT', '086'), "
                       "('DE', '1', ' GERMANIA ', 'DE', NULL)");
        // Goods group VIN with subgroups SFU (bulk), CON (packaged), IMB (bottled).
        articolo("VR01", "Rosso fermo", "ROSSO", "1", "VIN", "SFU");
        articolo("VB01", "Bianco fermo", "BIANCO", "1", "VIN", "CON");
        // An invalid QVariant is stored as NULL, so this article and the next have a category but
        // no format.
        articolo("VX01", "Senza formato", "ROSSO", QVariant(), "VIN", "SFU");
        articolo("AVX01", "Senza formato anche lui", "ROSSO", QVariant(), "VIN", "SFU");
        // ROSE is not among the categories inserted above, so this article points to a category
        // that does not exist.
        articolo("VR09", "Rosato", "ROSE", "1", "VIN", "SFU");
        articolo("ARTNOCAT", "Vino sfuso senza categoria", QVariant(), "1", "VIN", "SFU");
        // The category is a valid one but the goods group is OLI, so only the group keeps this
        // article apart from the wines.
        articolo("OLIO", "Olio", "ROSSO", "1", "OLI", "SFU");
        for (const char* codice : {"VR01", "VB01", "VX01", "AVX01", "VR09", "ARTNOCAT", "OLIO"})
            esegui(azienda,
                   "INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, "
                   "mlt_unimis, mlt_unimis_div) VALUES (?, 'LT', 1, 1, 1)",
                   {QString::fromLatin1(codice)});

        // The third entry is the code of the article without a category, not a row of
        // XX_TAB_CATVINO.
        categorie.aggiungi(QStringLiteral("BIANCO"));
        categorie.aggiungi(QStringLiteral("ROSSO"));
        categorie.aggiungi(QStringLiteral("ARTNOCAT"));

        stato.depositi.voci = {QStringLiteral("001 - Cantina"), QStringLiteral("002 - Magazzino")};
        // Only the code is kept here, while the entries of the depot list also carry the
        // description.
        stato.Deposito_Corrente = QStringLiteral("001");
        const auto& predefiniti = ParametriRegistroCantina::layoutPredefiniti();
        for (size_t k = 0; k < 4; ++k) {
            // The default layout is a flat list that alternates field and length, so k = 3 reads
            // entries 6 and 7. It needs at least eight entries.
            stato.Campi_Stampa[k] = predefiniti[2 * k];
            stato.Lunghezze_Stampa[k] = predefiniti[2 * k + 1];
        }
        // The position matters: the goods group comes first and its subgroups follow. The last
        // place is left empty.
        stato.Gruppi_Merc = {QStringLiteral("VIN"), QStringLiteral("SFU"), QStringLiteral("CON"),
                             QStringLiteral("IMB"), QStringLiteral("DER"), QString()};
        stato.TipiDoc_Esclusi[5] = QStringLiteral("APE");

        passata.CodDepSel = QStringLiteral("001");
        passata.Ult_Riga_Def = 120;
    }

    // The category goes into des_campo_libero3 and the format into des_campo_libero4, both taken
    // as QVariant so that a test can leave them NULL.
    void articolo(const QString& codice, const QString& descrizione, const QVariant& categoria,
                  const QVariant& formato, const QString& gruppo, const QString& sottogruppo) {
        esegui(azienda,
               "INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, des_campo_libero3, "
               "des_campo_libero4, cod_grumerc, cod_sgrumerc) VALUES (?, ?, ?, ?, ?, ?)",
               {codice, descrizione, categoria, formato, gruppo, sottogruppo});
    }

    // The heads and rows of the fixture of the register of depot 001.
    static TestataRegistro testata(qint32 prg, const QString& tipo, const QString& numero,
                                   const QString& serie, const QDate& data, const QString& parte,
                                   const QString& deposito = "001") {
        TestataRegistro t;
        t.prg_movimento = prg;
        t.cod_tipodoc = tipo;
        t.Des_Num_Doc = numero;
        t.sig_serie_doc = serie;
        // One date serves as both document and movement date; a test that needs them to differ has
        // to change the head afterwards.
        t.Dat_Doc = data;
        t.dat_movimento = data;
        t.cod_dep_mov = deposito;
        t.cod_clifor_c = parte;
        return t;
    }
    // The depot is not taken from the head. A head built for 002 needs 002 passed here as well,
    // otherwise its rows stay on 001.
    static RigaMovimentoRegistro riga(const TestataRegistro& t, qint16 numero,
                                      const QString& articolo, const QString& causale,
                                      double quantita, const QString& deposito = "001") {
        RigaMovimentoRegistro r;
        r.prg_movimento = t.prg_movimento;
        r.prg_movimento_riga = numero;
        r.num_riga = numero;
        r.ind_tiporiga = QStringLiteral("A");
        r.Cod_Art = articolo;
        r.Cod_Um_Doc = QStringLiteral("LT");
        r.Qta_Merce = quantita;
        r.Cod_Caumag = causale;
        r.cod_dep_mov = deposito;
        // The financial year follows the movement date, so a head of 3 April 2024 gives 2024.
        r.num_esercizio = static_cast<qint16>(t.dat_movimento.year());
        r.dat_movimento = t.dat_movimento;
        return r;
    }
    static RigaMovimentoRegistro commento(const TestataRegistro& t, qint16 numero,
                                          const QString& testo, const QString& deposito = "001") {
        // Starts from an ordinary row with no article, no cause and quantity 0, then changes its
        // type to C. The unit LT set by riga remains.
        RigaMovimentoRegistro r = riga(t, numero, QString(), QString(), 0, deposito);
        r.ind_tiporiga = QStringLiteral("C");
        r.Des_articolo_riga = testo;
        return r;
    }

    const TestataRegistro acquisto = testata(501, "ACQ", "15", "", {2024, 4, 3}, "000123");
    const TestataRegistro vendita = testata(502, "VEN", "7", "A", {2024, 4, 10}, "000456");

    // Built together with the fixture, before SetUp has inserted any row.
    CacheLetture cache{contesto()};
    ListaCategorieVino categorie;
    StatoRegistroCantina stato;
    PassataRegistro passata;
};
