/*
 * Prepares a small company database and a destination folder for tests that run the SYKOT export
 * from start to end. SetUp connects the test state, empties the tables involved and inserts the
 * base data. A test then adds its documents with testata and riga, takes the inputs from
 * selezione, changes what it needs and passes them to esegui. The remaining helpers read back the
 * files written and the stored parameter record. Data must be inserted before esegui, and links
 * and host must use the same work mode.
 */
#pragma once

#include "core/ConsegnaFile.h"
#include "core/ParametriGenerali.h"
#include "exchange/sykot/EsportazioneSykot.h"
#include "platform/IniFile.h"
#include "suitedb/RecordParametri.h"
#include "support/RigheFile.h"
#include "support/StatoSuiteDiProva.h"

#include <QDir>
#include <QFile>

// The company of a SYKOT export: record "016", the links of work mode "00", a VAT rate of 22 %,
// a customer linked to SYK77 and one document of a DDT type linked to class 1, and the period
// March 2016 written on 01/04/2016 at 0905 into a destination folder of its own.
class AmbienteSykot : public StatoSuiteDiProva {
protected:
    // The X's are replaced by a unique name, and the folder is deleted with its content when the
    // fixture is destroyed. GoogleTest creates a new fixture for each test, so files do not carry
    // over.
    QTemporaryDir destinazione{QStringLiteral("/tmp/sy-XXXXXX")};
    QStringList video; // the viewer's records of the last run shown

    void SetUp() override {
        // A fatal failure inside a called function ends that function alone; the macro makes SetUp
        // stop as well, before it works on a state that is not connected.
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        // In place of a viewer, the print file is cut into records of 132 characters and kept in
        // video.
        stato.stampa.mostraVideo = [this](const QString& file) {
            video = righeFisse(file, 132);
        };
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        // These two tables are in the common archive, those of the next loop in the company's
        // database. Both groups are emptied first, so that the tests see just the rows inserted
        // here.
        for (const char* t : {"CA_ANAGRAFICHE", "CA_IVA"})
            a.esegui(a.archivi(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        for (const char* t : {"CO_CLIFOR", "MG_MOVMAGT", "MG_MOVMAGR", "VN_DOCUMENTO", "MG_ARTBASE",
                              "XX_TAB_IMPORT", "XX_PAR_EXPORT"})
            a.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                 "('002', 1, 'Conto terzi'), ('001', 0, 'Sede'), ('003', 0, 'Magazzino')");
        a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES "
                              "('22', 22, 0), ('04', 4, 0)");
        cliente("000001", "SYK77", QVariant(), "R30");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, cod_grumerc) VALUES ('ART1', 'AB'), "
                 "('ART2', 'CD')");
        // The first element spells out its type so that the braced ones after it can take the
        // same. Each link goes from the suite's code to the external one, such as ART1 to 123.
        for (const auto& [tipo, q, d] : {std::tuple{"M", "DDV", "1"},
                                         {"P", "R30", "5"},
                                         {"Z", "ART1", "123"},
                                         {"Z", "ART2", "124"}})
            collega(tipo, q, d);
        // Fields 07, 08 and 10 hold the parts of the file name: EXPO, 1234 and the last
        // progressive, 007. The folder is bound as a parameter because it changes with each test.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_07, "
                 "campo_08, campo_09, campo_10) VALUES ('016', 'Export Documenti x SYKOT', ?, "
                 "'DDV', 'EXPO', '1234', 'CONC1', '007')",
                 {cartellaDestinazione()});
    }

    // The stored folder ends with a separator, unlike the path that QTemporaryDir returns.
    QString cartellaDestinazione() const { return destinazione.path() + QDir::separator(); }

    // A customer with its master record, linked under "X" (no link when esterno is empty) and
    // under "N" to "CLASSE01".
    void cliente(const QString& codice, const QString& sykot, const QVariant& titolo,
                 const QString& pagamento, const QVariant& esterno = QVariant()) {
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag, cod_titolo, "
                 "cod_esterno) VALUES (?, 'C', ?, ?, ?)",
                 {codice, pagamento, titolo, esterno});
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, "
                 "des_localita_res, dat_ult_modif) VALUES (?, ?, '01234567890', 'Siena', "
                 "'2015-06-30')",
                 {codice, QStringLiteral("Cliente ") + codice});
        // An empty sykot leaves the customer without both links, "X" and "N"; esterno just fills
        // the column cod_esterno.
        if (!sykot.isEmpty()) {
            collega("X", codice, sykot);
            collega("N", codice, "CLASSE01");
        }
    }
    // Stores a link from code q to code d. Passing another lavoro files it under a different work
    // mode, which host can be given too.
    void collega(const QString& tipo, const QString& q, const QString& d,
                 const QString& lavoro = QStringLiteral("00")) {
        a.esegui("INSERT INTO XX_TAB_IMPORT (Tipo_Imp_Q, Tipo_Tab, Cod_Tab_Q, Cod_Tab_D, "
                 "Des_Tab_Q) VALUES (?, ?, ?, ?, '')",
                 {lavoro, tipo, q, d});
    }
    // Writes the movement and, under the same prg, the document row that carries the payment code.
    // Movement date and document date are separate arguments, so a test can set them apart.
    void testata(int prg, const QString& datMov, const QVariant& numero, const QVariant& serie,
                 const QString& datDoc, const QString& cliente = QStringLiteral("000001"),
                 const QString& tipo = QStringLiteral("DDV"),
                 const QString& pagamento = QStringLiteral("R30")) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                 "cod_tipodoc, cod_clifor_c, Des_Num_Doc, sig_serie_doc, Dat_Doc, "
                 "cod_anagra_div) VALUES (?, ?, '001', ?, ?, ?, ?, ?, '000123')",
                 {prg, datMov, tipo, cliente, numero, serie, datDoc});
        a.esegui("INSERT INTO VN_DOCUMENTO (prg_movimento, Cod_Pag) VALUES (?, ?)",
                 {prg, pagamento});
    }
    // The number n serves as both row key and row number, so it must differ within a document, and
    // prg must be the one given to testata. Quantity, price and value are QVariant so that a test
    // can store NULL.
    void riga(int prg, int n, const QString& art, const QVariant& qta, const QVariant& prz,
              const QVariant& val, const QString& iva = QStringLiteral("22"),
              const QString& tipo = QStringLiteral("A")) {
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Qta_Merce, Prz_Merce, val_merce_doc, cod_iva) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {prg, n, n, tipo, art, qta, prz, val, iva});
    }
    // The document 125/B of 14/03/2016 with one row: 2 x 10, goods value 18, VAT 22 %.
    void documentoDorato() {
        testata(1, "2016-03-14", "125", "B", "2016-03-14");
        // The value of 18 is less than 2 x 10 = 20, so a result shows whether it came from the
        // goods value or from quantity times price.
        riga(1, 1, "ART1", 2, 10, 18);
    }

    // The window's inputs of a run on the stored record, the period March 2016.
    Sykot::SelezioneSykot selezione() {
        Sykot::SelezioneSykot s;
        VettoreParametri v{};
        ContestoSuite suite{a.azienda, a.dialoghi};
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(Leggi_XX_PAR_EXPORT(suite, kRecordSykot, v).esito, 0);
        s.caselle = v;
        // From EXPO, 1234 and the stored 007 the next file name is EXPO1234.008. The stored
        // progressive itself goes into ultimoInvio.
        const NomeFileSykot nome = Crea_Nome_File(v[7], v[8], v[10]);
        s.nomeFile = nome.nome;
        s.progressivo = nome.progressivo;
        s.ultimoInvio = v[CampoSykot::kProgressivo];
        s.dataIniziale = QStringLiteral("20160301");
        s.dataFinale = QStringLiteral("20160331");
        // The same day is given twice, as yyyymmdd and as displayed text; a test that changes one
        // must change the other.
        s.dataCreazione = QStringLiteral("20160401");
        s.testoDataCreazione = QStringLiteral("01/04/2016");
        s.ora = QStringLiteral("0905");
        s.deposito = QStringLiteral("001");
        s.dispositivo = 2;
        return s;
    }

    // Uses the print state prepared in SetUp, so a listing that is shown ends up in video.
    Sykot::EsitoSykot esegui(const Sykot::SelezioneSykot& s) {
        return Sykot::eseguiSykot(s, host(), stato.stampa, {});
    }

    // The default work mode is the one under which collega stores its links.
    ContestoHost host(const QString& lavoro = QStringLiteral("00")) {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   lavoro,
                            a.dialoghi};
    }

    QByteArray contenuto(const QString& percorso) const { return contenutoFile(percorso); }
    // The lines of a file ended by CR LF; each line must end so.
    QStringList righe(const QString& percorso) const { return righeCrLf(percorso); }
    // The default name follows from the stored progressive 007; a test with another progressive
    // passes its own.
    QString esportazione(const QString& nome = QStringLiteral("EXPO1234.008")) const {
        return QDir(destinazione.path()).filePath(nome);
    }
    // The line of the finish message that names the export file delivered.
    QString consegnato(const QString& nome = QStringLiteral("EXPO1234.008")) const {
        // The expected line is built with the same ConsegnaFile function, so its wording is not
        // repeated in the tests.
        return ConsegnaFile::rigaConsegnati({esportazione(nome)});
    }
    // Path of a work file in the TMP folder below the destination.
    QString lavoro(const QString& nome) const {
        return QDir(destinazione.path()).filePath(QStringLiteral("TMP/") + nome);
    }
    // The first two characters of each line, in file order and with repeats, so a test can compare
    // the whole sequence of records.
    QStringList tipi(const QString& percorso) const {
        QStringList t;
        for (const QString& r : righe(percorso))
            t << r.left(2);
        return t;
    }
    // The number is padded to two digits to form the column name: 8 reads campo_08.
    QString campo(int n) {
        const auto v = a.azienda.scalare(
            QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = '016'")
                .arg(n, 2, 10, QLatin1Char('0')));
        // Both NULL and a read without a value give "<Null>", which keeps them apart from an empty
        // text.
        return v.valore && !v.valore->isNull() ? v.valore->toString() : QStringLiteral("<Null>");
    }
};
