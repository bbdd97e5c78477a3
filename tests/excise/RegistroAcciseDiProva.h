/*
 * Seeds a small company database with one DAA movement and its return, runs the excise register
 * scan over it and records what comes out. SetUp writes the rows before the test body, which can
 * then alter the state, choices or parameters, or add articles and movements, before calling
 * esegui. The scan prints into a StampaRegistrata, while its log lines and its requests about
 * returns gather in the fixture. The starting state and choices come from static functions, so
 * that a program without the fixture can begin from the same values.
 */
#pragma once

#include "InterchangeDiProva.h"
#include "excise/register/ScansioneRegistroAccise.h"
#include "hostdb/CacheLetture.h"
#include "suitedb/AliquoteAccise.h"
#include "support/AmbienteTools.h"
#include "support/SqlServerDiProva.h"

#include <QDir>
#include <QTemporaryDir>

#include <vector>

// The title of the register window and of its messages.
inline const QString kTitoloRegistroAccise = QStringLiteral("Registro di Carico-Scarico ACCISA");
// The rule under each row of the printed register.
inline const QString kRegolaRegistro = QStringLiteral(
    "------|----------|---|-------|----------|------------------------------------|--|----------"
    "--|--------|--------|--------|----------|");
// Register rows 45 and 46: the DAA 41 and its return, movement 42.
inline const QString kRigaRegistro45 = QStringLiteral(
    "    45|12/03/2024|EAD|125    |12/03/2024|WEINHAUS MUELLER GMBH               |DE|22042138    "
    "|    4,50|    4,50|        |    995,50|");
// The return gives back what row 45 charged: six bottles of 0,75 l make 4,50 l, or 0,045 hl, which
// at 100 per hectolitre is 4,50; the balance goes from 995,50 back to 1.000,00. The first date is
// that of the return, but document number and date remain those of the DAA.
inline const QString kRigaRegistro46 = QStringLiteral(
    "    46|13/03/2024|ROR|125    |12/03/2024|WEINHAUS MUELLER GMBH               |DE|22042138    "
    "|    4,50|        |    4,50|  1.000,00|");

// What the scan printed, in order: "S" the opening balance, "-" the day's dashed line, then
// each register row's first line (lines 2 and 3 kept apart).
class StampaRegistrata : public StampaRegistroAccise {
public:
    QStringList righe;
    std::vector<RigheRegistroAccise> registro;
    // Kept apart from righe, so progress texts do not disturb a comparison of the printed order.
    QStringList movimenti;
    void saldoPrecedente(const Importo& saldo) override {
        // The balance is written in cents, without separators: 1.000,00 becomes "S 100000".
        righe << QStringLiteral("S ") + QString::number(saldo.centesimi());
    }
    void rigaRegistro(const RigheRegistroAccise& r) override {
        righe << r.riga1;
        registro.push_back(r);
    }
    void separatoreGiorno() override { righe << QStringLiteral("-"); }
    void movimentoInEsame(const QString& testo) override { movimenti << testo; }
};

// The company "AZI_000900" (party 000900 "CANTINA ESEMPIO SRL") with the DAA 41 of 12/03/2024
// to the German customer 000123 and its return, movement 42 of 13/03/2024: one row each of six
// bottles of 0,75 l of VINO075 (category ROSSO, nomenclature 22042138 "W200"), the rate of
// Germany 100 per hectolitre from 2009. Record "004" of the excise examples, register mode,
// last row 44, balance 1000.
// The end message of a run that delivered the files nomi into cartella/ALCOAV.
inline QString fineConFile(const QString& cartella, const QStringList& nomi) {
    // The text has LF before CR, and a comparison with the real message depends on that order.
    // Several names are joined by a comma and a space.
    return QStringLiteral("Elaborazione Terminata\n\rFile nella cartella <") +
           QDir(cartella).filePath(QStringLiteral("ALCOAV")) + QStringLiteral(">: ") +
           nomi.join(QStringLiteral(", "));
}

// The order of the fields matters, because they are built in the order they are declared: host
// takes its databases and dialogs from a, cache takes host, and parametri needs the path of
// uscita. Moving one above what it uses would hand it an object not yet built.
class RegistroAcciseDiProva : public ::testing::Test {
protected:
    AmbienteTools a;
    // The folder and the files delivered into it are deleted when the fixture is destroyed.
    QTemporaryDir uscita;
    ContestoHost host{a.azienda,    a.archivi(),           AmbienteTools::kAzienda,
                      a.nomeComune, QStringLiteral("001"), QStringLiteral("00"),
                      a.dialoghi};
    CacheLetture cache{host};
    AliquoteAccise aliquote{ContestoSuite{a.azienda, a.dialoghi}};
    // The path of the temporary folder has no final slash, so one is added here.
    ParametriAccise parametri = parametriInterchangeDiProva(uscita.path() + u'/');
    StatoRegistroAccise stato = statoDiProva();
    SceltaRegistroAccise scelta = sceltaDiProva();
    ListaCategorieAccise categorie;
    QStringList log;
    QStringList richiesteRientro;
    // The answer given to every request about a return; it stays empty unless the test sets it.
    QString rispostaRientro;

    static StatoRegistroAccise statoDiProva() {
        StatoRegistroAccise s = statoInterchangeDiProva();
        // The shared interchange state presets the customer's country to "DE"; the register run
        // starts without one.
        s.Iso_Naz_Cliente.clear();
        s.Causale_Uscita_DAA = QStringLiteral("DAA");
        s.Causale_Scarico_Fissa = QStringLiteral("000");
        s.Perc_Accisa = 100;
        // The last row already printed, so the first row of the run is 45.
        s.Ult_Riga = 44;
        s.Cauzione_Ult_Stampa = Importo::daCentesimi(100000);
        return s;
    }
    static SceltaRegistroAccise sceltaDiProva() {
        SceltaRegistroAccise s;
        s.dal = QDate(2024, 3, 12);
        s.al = QDate(2024, 3, 13);
        s.codDepSel = QStringLiteral("001");
        // The categories are read as of the first day of the period; a test that moves dal must
        // move this too if the two are to agree.
        s.riferimentoCategorie = s.dal;
        s.titolo = QStringLiteral("Registro di Carico-Scarico ACCISA");
        s.nomeDbAzienda = QStringLiteral("AZI_000900");
        s.mmggInterchange = QStringLiteral("1215");
        // The user "WXYZ" of the parameters, the "1215" above and ".C01". Nothing derives it here,
        // so a change to either part has to be repeated in this name.
        s.nomeInterchange = QStringLiteral("WXYZ1215.C01");
        return s;
    }

    // Reference data goes in first, then the article, the rate and the movements. The categories
    // are loaded last, since that call reads the table filled here.
    void SetUp() override {
        // Country '004' links the customer to the nation with sign DE and to the rate inserted
        // below; changing it in one place breaks the chain.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, Cod_naz, "
                 "cod_piva, ind_tipo_diciva, des_localita_res, cod_cap_res, des_campo_libero2) "
                 "VALUES ('000123', 'WEINHAUS MUELLER GMBH', 'Hauptstrasse 5', '004', "
                 "'DE123456789', 'E', 'MAINZ', '55116', 'DE00123456789'), ('000900', "
                 "'CANTINA ESEMPIO SRL', 'Via Roma 12', 'IT', '01234567890', NULL, 'ALBA', "
                 "'12051', NULL)");
        a.esegui(a.archivi(),
                 "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) VALUES "
                 "('004', '1', 'GERMANIA', 'DE'), ('IT', '1', 'ITALIA', 'IT'), "
                 "('036', '2', 'SVIZZERA', 'CH'), ('098', '1', 'CROAZIA', 'HR')");
        // The sign gives the direction of the stock: a DAA takes goods out and a return brings
        // them back.
        a.esegui(a.archivi(), "INSERT INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) VALUES "
                              "('DAA', '-'), ('RIE', '+'), ('VEN', '-')");
        // The last column joins the code in the interchange record: "W200" and 22042138 give
        // "W20022042138". The third nomenclature has it empty, for the case without codes.
        a.esegui(a.archivi(), "INSERT INTO CA_NOMEN_COMB (cod_nomen_comb, des_nomen_comb, "
                              "des_unimis_supp) VALUES ('22042138', 'Vini rossi', 'W200'), "
                              "('22042100', 'Spumanti', 'W300'), ('22049999', 'Senza codici', "
                              "'')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
                 "des_campo_libero1) VALUES ('DAA', 'Documento accompagnamento', 'DAA', '024'), "
                 "('RIE', 'Rientro DAA', 'RIE', NULL)");
        a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES ('ROSSO', 'Rosso')");
        articolo(QStringLiteral("VINO075"), QStringLiteral("22042138"), QStringLiteral("0,75"));
        a.esegui("INSERT INTO XX_TAB_ACCISE_2 (Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, "
                 "Val_Iva) VALUES ('004', '00', '2009-01-01', 'GERMANIA', 100, 19)");
        testata(41, QStringLiteral("2024-03-12"), QStringLiteral("DAA"));
        riga(41, 1, QStringLiteral("VINO075"), QStringLiteral("DAA"), QStringLiteral("2024-03-12"),
             QStringLiteral("000000000000000"));
        testata(42, QStringLiteral("2024-03-13"), QStringLiteral("RIE"));
        // These flags differ from those of row 41 only in the seventh of the fifteen positions.
        riga(42, 1, QStringLiteral("VINO075"), QStringLiteral("RIE"), QStringLiteral("2024-03-13"),
             QStringLiteral("000000100000000"));
        // A fatal failure here makes the framework skip the test body, so no test runs with an
        // empty category list.
        ASSERT_EQ(Leggi_Lista_XX_TAB_CATVINO(suite(), scelta.riferimentoCategorie, scelta.titolo,
                                             categorie),
                  std::nullopt);
    }

    ContestoSuite contestoSuite{a.azienda, a.dialoghi};
    ContestoSuite& suite() { return contestoSuite; }

    // An article of the category ROSSO with a one-to-one unit BT.
    void articolo(const QString& codice, const QString& nomenclatura, const QString& formato,
                  const QString& categoria = QStringLiteral("ROSSO")) {
        // An empty nomenclature or category is stored as NULL, not as an empty string.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um, cod_nomen_comb, "
                 "des_campo_libero4, des_campo_libero3) VALUES (?, 'ROSSO DA TAVOLA', 'BT', ?, "
                 "?, ?)",
                 {codice, nomenclatura.isEmpty() ? QVariant() : QVariant(nomenclatura), formato,
                  categoria.isEmpty() ? QVariant() : QVariant(categoria)});
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES (?, 'BT', 1, 1, 1)",
                 {codice});
    }
    // A DAA head of number 125 of 12/03/2024 to customer 000123 from depot 001, with ARC data.
    void testata(int prg, const QString& data, const QString& causale) {
        // The causale serves as both document type and stock reason. The document date is fixed
        // while the movement date varies, which is how movement 42 of 13/03 still refers to the
        // document of 12/03.
        a.esegui(
            "INSERT INTO MG_MOVMAGT (prg_movimento, Des_Num_Doc, sig_serie_doc, "
            "cod_clifor_c, cod_tipodoc, Dat_Doc, Cod_Caumag, cod_dep_mov, dat_movimento, "
            "des_campo_libero1) VALUES (?, '125', 'DAA', '000123', ?, '2024-03-12', ?, "
            "'001', ?, ?)",
            {prg, causale, causale, data,
             datiArcDiProva("24ITA0000000000123456", "DRAFT0001", "1", "12/03/2024", "", "1")});
    }
    // The number n fills both row columns. The flags are a QVariant so that a test can also store
    // NULL.
    void riga(int prg, int n, const QString& articolo, const QString& causale, const QString& data,
              const QVariant& flags, double pezzi = 6) {
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Cod_Um_Doc, Qta_Merce, cod_dep_mov, Cod_Caumag, Dat_Doc, "
                 "dat_movimento, des_campo_libero6) VALUES (?, ?, ?, 'A', ?, 'BT', ?, '001', ?, "
                 "'2024-03-12', ?, ?)",
                 {prg, n, n, articolo, pezzi, causale, data, flags});
    }

    // A failed query is reported as a test failure but does not stop the test: the caller receives
    // a null value, as it does when there is no result. The argument parametri hides the field of
    // the same name.
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = a.azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore.value_or(QVariant());
    }

    // Each call builds a new scan on the fixture's own cache, state and lists, so changes meant
    // for a run must be made before calling it.
    EsitoScansioneAccise esegui(StampaRegistrata& stampa) {
        ScansioneRegistroAccise scansione(
            cache, aliquote, parametri, stato, scelta, categorie, a.dialoghi,
            [this](const QString& riga) { log << riga; }, stampa,
            [this](const DatiRientroFuoriProcedura& dati) {
                // The request is recorded before the answer is given, so a test can check how many
                // were made and with what data.
                richiesteRientro << dati.testo();
                return rispostaRientro;
            });
        return scansione.Esamina_MG_MOVMAGT();
    }
};
