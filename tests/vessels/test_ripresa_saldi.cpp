/*
 * Checks how year-end vessel balances are carried into the opening movement of the next year:
 * Riprendi_Saldi splits the opening rows of an article and writes the vessel on the parts. Most
 * tests insert opening rows, run the carry-over through the fixture and compare the rows left in
 * the database. The last test reaches the same step through the printed vessel list, which works
 * out the balances itself. Quantity and value must move together, and a failed run must leave the
 * rows as they were.
 */
#include "platform/RiportoFallimenti.h"
#include "support/AmbienteTools.h"

#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ValoriHost.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "support/DesktopRegistrato.h"
#include "vessels/ListaRecipienti.h"
#include "vessels/RipresaSaldi.h"

#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

class RipresaSaldiTest : public testing::Test {
protected:
    AmbienteTools a;
    RichiestaRipresaSaldi richiesta{QStringLiteral("2026"), QStringLiteral("001"),
                                    QStringLiteral("001")};

    void SetUp() override {
        // The head must agree with the request in year, depot and document type, or the opening
        // rows would not be the ones it asks for.
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                 "cod_tipodoc) VALUES (10, '2026-01-01', '001', '001')");
    }
    // An opening row of the head 10.
    void apertura(int prg, int numRiga, const QString& articolo, const QVariant& qta, double prezzo,
                  const QString& recipiente = {}) {
        // The value is quantity by price, so a split can be checked on both. A row without a
        // vessel gets NULL, not an empty text, and the creating user is filled in to show later
        // that a split does not copy it.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, Cod_Art, "
                 "Cod_Um_Doc, Qta_Merce, Prz_Merce, val_merce_doc, Cod_Caumag, dat_movimento, "
                 "Dat_Doc, cod_dep_mov, des_campo_libero4, Des_articolo_riga, cod_utente_cre) "
                 "VALUES (10, ?, ?, ?, 'LT', ?, ?, ?, 'CAR', '2026-01-01', '2026-01-01', '001', "
                 "?, 'Rosso sfuso', 'UTE')",
                 {prg, numRiga, articolo, qta, prezzo, qta.toDouble() * prezzo,
                  recipiente.isEmpty() ? QVariant() : QVariant(recipiente)});
    }
    QList<QSqlRecord> righe() {
        QList<QSqlRecord> r;
        const DbError e = a.azienda.scorri(
            QStringLiteral("SELECT * FROM MG_MOVMAGR WHERE prg_movimento = 10 ORDER BY num_riga"),
            {}, [&](const QSqlRecord& riga) {
                r << riga;
                return true;
            });
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(e.ok());
        return r;
    }
    // num_riga, Qta_Merce, val_merce_doc, vessel of each row.
    QStringList riassunto() {
        // A NULL vessel turns into empty text, so the summary of an unassigned row ends with a
        // blank, as in "1 40 80 ".
        QStringList t;
        for (const QSqlRecord& r : righe())
            t << QStringLiteral("%1 %2 %3 %4")
                     .arg(r.value("num_riga").toInt())
                     .arg(r.value("Qta_Merce").toDouble())
                     .arg(r.value("val_merce_doc").toDouble())
                     .arg(r.value("des_campo_libero4").toString());
        return t;
    }
    // The carry-over as the list run calls it, its failure shown; whether it went through.
    bool riprendi(const std::vector<SaldoDaRiprendere>& saldi,
                  const AvanzamentoRipresa& avanzamento = {}) {
        // The result holds a value only on failure. Reporting it puts a message among the recorded
        // dialogs, which the failure test counts.
        const auto fallimento = Riprendi_Saldi(a.ambiente().host, richiesta, saldi, avanzamento);
        if (fallimento)
            riporta(a.ambiente().host, *fallimento);
        return !fallimento;
    }
};

TEST_F(RipresaSaldiTest, RigaDivisaERigaNuovaDelRecipiente) {
    apertura(1, 1, "ROSSO", 100, 2);
    // 60 of the 100 go to V1: the old row keeps 40, worth 80, and stays without a vessel, while a
    // new row takes 60, worth 120.
    ASSERT_TRUE(riprendi({{"V1", "ROSSO", 60}}));
    const QList<QSqlRecord> r = righe();
    ASSERT_EQ(r.size(), 2);
    EXPECT_DOUBLE_EQ(r[0].value("Qta_Merce").toDouble(), 40);
    EXPECT_DOUBLE_EQ(r[0].value("val_merce_doc").toDouble(), 80);
    EXPECT_DOUBLE_EQ(r[0].value("val_merce_nosp_doc").toDouble(), 80);
    EXPECT_TRUE(r[0].value("des_campo_libero4").isNull());
    const QSqlRecord& n = r[1];
    EXPECT_DOUBLE_EQ(n.value("Qta_Merce").toDouble(), 60);
    EXPECT_DOUBLE_EQ(n.value("val_merce_doc").toDouble(), 120);
    EXPECT_DOUBLE_EQ(n.value("val_merce").toDouble(), 120);
    EXPECT_EQ(n.value("des_campo_libero4").toString(), "V1");
    EXPECT_EQ(n.value("prg_movimento_riga").toInt(), 2);
    EXPECT_EQ(n.value("num_riga").toInt(), 2);
    EXPECT_EQ(n.value("des_campo_libero6").toString(), "000000000000000");
    // The new row takes the movement date as its creation date and leaves the user empty, although
    // the row it was split from has one.
    EXPECT_TRUE(n.value("cod_utente_cre").isNull());
    EXPECT_EQ(Db::data(n.value("dat_utente_cre")), QDate(2026, 1, 1));
    EXPECT_EQ(Db::data(n.value("dat_movimento")), QDate(2026, 1, 1));
    EXPECT_EQ(n.value("ind_stato_riga").toString(), "I");
    EXPECT_EQ(n.value("Cod_Caumag").toString(), "CAR");
}

TEST_F(RipresaSaldiTest, SaldoUgualeDaLaRigaAlRecipiente) {
    apertura(1, 1, "ROSSO", 100, 2);
    // When the balance equals the row's quantity nothing is split: the vessel is written on the
    // row itself, so no row of quantity 0 is left behind.
    ASSERT_TRUE(riprendi({{"V1", "ROSSO", 100}}));
    EXPECT_EQ(riassunto(), QStringList{"1 100 200 V1"});
}

TEST_F(RipresaSaldiTest, DueRecipientiSullaStessaRigaESecondaEsecuzione) {
    apertura(1, 1, "ROSSO", 100, 2);
    const std::vector<SaldoDaRiprendere> saldi{{"V1", "ROSSO", 60}, {"V2", "ROSSO", 40}};
    // V1 splits off 60 into row 2, then V2 finds exactly 40 left and takes row 1 itself. Repeating
    // the run with the same balances must change nothing, so it can be launched again without
    // splitting twice.
    ASSERT_TRUE(riprendi(saldi));
    const QStringList attese{"1 40 80 V2", "2 60 120 V1"};
    EXPECT_EQ(riassunto(), attese);
    ASSERT_TRUE(riprendi(saldi));
    EXPECT_EQ(riassunto(), attese);
}

TEST_F(RipresaSaldiTest, RigheNonInOrdineNessunaCollisione) {
    apertura(4, 1, "BIANCO", 10, 1);
    apertura(3, 2, "ROSSO", 100, 2);
    ASSERT_TRUE(riprendi({{"V1", "ROSSO", 60}}));
    const QList<QSqlRecord> r = righe();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[2].value("prg_movimento_riga").toInt(), 5);
    EXPECT_EQ(r[2].value("num_riga").toInt(), 3);
}

TEST_F(RipresaSaldiTest, InserimentoFallitoLasciaTutto) {
    apertura(1, 1, "ROSSO", 100, 2);
    // The trigger fires on inserts only, so V2 asks for 30 of the 40 left: a balance of 40 would
    // just update the row and pass. V1 has been handled by then, and its split must be undone too.
    a.esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON MG_MOVMAGR WHEN NEW.des_campo_libero4 = "
             "'V2' BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    const QStringList prima = riassunto();
    EXPECT_FALSE(riprendi({{"V1", "ROSSO", 60}, {"V2", "ROSSO", 30}}));
    EXPECT_EQ(riassunto(), prima);
    EXPECT_EQ(a.dialoghi.voci().size(), 1);
}

// The progress text names each balance carried over; a balance of 0 is passed over.
TEST_F(RipresaSaldiTest, AvanzamentoPerOgniSaldoNonNullo) {
    apertura(1, 1, "ROSSO", 100, 2);
    apertura(2, 2, "BIANCO", 50, 1);
    QStringList testi;
    ASSERT_TRUE(riprendi({{"V1", "ROSSO", 60}, {"V2", "ROSSO", 0}, {"V3", "BIANCO", 5}},
                         [&](const QString& testo) { testi << testo; }));
    EXPECT_EQ(testi, (QStringList{"Esame movimenti Art.<ROSSO> su Cont.<V1>",
                                  "Esame movimenti Art.<BIANCO> su Cont.<V3>"}));
}

TEST_F(RipresaSaldiTest, ListaArticoliSfusi) {
    // B is inserted before A to show that the result is sorted by code. C falls out for its
    // subgroup and D for its row type.
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc, cod_sgrumerc, ind_tiporiga) VALUES "
             "('B', 'VIN', 'SFU', 'A'), ('A', 'VIN', 'SFU', 'A'), ('C', 'VIN', 'BOT', 'A'), "
             "('D', 'VIN', 'SFU', 'D')");
    const auto l = Carica_Lista_Articoli_Sfusi(a.ambiente().host, "VIN", "SFU");
    EXPECT_EQ(l.valore, (QStringList{"A", "B"}));
}

// The run of the list window in mode 1: the balances of the year before, without density.
TEST_F(RipresaSaldiTest, DallaScansioneDeiRecipientiOlio) {
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stato{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    auto registrata = std::make_unique<StampanteRegistrata>();
    registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
    // Taken before the move below; the pointer stays good because stato keeps the printer until
    // the end of the test.
    StampanteRegistrata* stampante = registrata.get();
    stato.usaStampante(std::move(registrata));
    IniFile(stato.fileImpostazioni)
        .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());

    a.esegui("INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES ('CAR', '+')");
    a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc, cod_sgrumerc, ind_tiporiga) VALUES "
             "('OLIO', 'OLI', 'SFU', 'A')");
    a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
             "mlt_unimis_div) VALUES ('OLIO', 'KG', 0, 1, 1), ('OLIO', 'LT', 1, 1, 1)");
    a.esegui("INSERT INTO XX_TAB_RECIPIENTI (Cod_Rec, Des_Rec, Qta_Rec, Tip_Rec, Con_Rec) "
             "VALUES ('S1', 'Silo', 1000, '01', '01')");
    a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento) VALUES (1, '2025-05-01')");
    // 60 litres: with the density they would be 54,96 kilograms.
    a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, Cod_Art, Cod_Um_Doc, "
             "Qta_Merce, Cod_Caumag, dat_movimento, cod_dep_mov, des_campo_libero4) VALUES "
             "(1, 1, 'OLIO', 'LT', 60, 'CAR', '2025-05-01', '001', 'S1')");
    // The opening row of 2026 has no vessel yet; the 60 litres above belong to 2025 and supply the
    // balance for S1.
    apertura(1, 1, "OLIO", 100, 2);

    SelezioniListaRecipienti s;
    s.modo = 1;
    s.tipoLavoro = QStringLiteral("01");
    s.deposito = QStringLiteral("001");
    s.esercizio = QStringLiteral("2026");
    s.tipoDocApertura = QStringLiteral("001");
    s.sottogruppoSfuso = QStringLiteral("SFU");
    s.densitaOlio = QStringLiteral("0,916");
    s.articoliSfusi = {QStringLiteral("OLIO")};
    // The period scanned is the year before the one being opened, so the opening row dated
    // 2026-01-01 stays out of the balance.
    s.dataInizio = QStringLiteral("20250101");
    s.dataFine = QStringLiteral("20251231");
    QStringList avanzamento;
    s.avanzamento = [&](const QString& testo) {
        avanzamento << testo;
    };
    stato.dispositivo.Dispositivo_Stampa = Dispositivo::Stampa;
    // The headings come first because the length of one of them gives the device its width; the
    // device must be open before pages are written.
    const RigheIntestazione righeInt = Prepara_Intestazione(s, false);
    ASSERT_EQ(Init_Dispositivo(stato, static_cast<qint16>(righeInt[5].size())), 0);
    PagineRecipienti pagine(stato, righeInt);
    CacheLetture cache(a.ambiente().host);
    const EsitoEsame e = ESAMINA_Record(cache, pagine, s, QStringLiteral("Ripresa"));
    // Closed before the printed rows are read below.
    chiudi_dispositivo(stato);
    EXPECT_FALSE(e.ripresaFallita);
    // The full 60 is split off the 100. Had the density been applied, 54.96 would have moved and
    // 45.04 stayed.
    EXPECT_EQ(riassunto(), (QStringList{"1 40 80 ", "2 60 120 S1"}));
    EXPECT_EQ(avanzamento, QStringList{QStringLiteral("Esame movimenti Art.<OLIO> su Cont.<S1>")});
    bool titolo = false;
    for (const auto& r : stampante->righe())
        titolo = titolo || r.testo.startsWith(QLatin1String(
                               "Brogliaccio Recipienti al 31/12/2025 - Con Ripresa Saldi - "
                               "Deposito: 001"));
    EXPECT_TRUE(titolo);
}

} // namespace
