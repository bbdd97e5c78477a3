/*
 * Gives tests a company whose tables hold a few known rows, helpers that add entries around them,
 * and runs of the collection scan whose files can be read back record by record. SetUp comes
 * first; a test then inserts entries, links their rows to documents and gives the documents due
 * dates, and only after that runs the scan. Both ways of running prepare the files before scanning
 * and hand back the state the scan was given. Inserts, runs and checks share the connections and
 * the recorded dialogs of one object, so a run sees what was inserted before it.
 */
#pragma once

#include "core/ContestoFinestra.h"
#include "core/ParametriGenerali.h"
#include "exchange/open_items/ScansioneRaccolta.h"
#include "platform/IniFile.h"
#include "support/SqlServerDiProva.h"
#include "support/StatoSuiteDiProva.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <optional>

// The records of a collection file, cut by their length; none where the file is missing.
inline QStringList recordDelFile(const QString& percorso, int lunghezza) {
    // The length must be above zero, or the cutting loop would not advance. An empty file gives
    // the same empty list as a missing one.
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray tutto = f.readAll();
    QStringList r;
    // A last piece shorter than the length is kept: 130 bytes cut by 124 give records of 124 and 6
    // characters, so a broken file shows up in the count. Latin-1 turns each byte into one
    // character, which keeps the columns at their byte offsets.
    for (qsizetype i = 0; i < tutto.size(); i += lunghezza)
        r << QString::fromLatin1(tutto.mid(i, lunghezza));
    return r;
}

// The suite's state on a company without the export tables, with customers, a supplier,
// payment codes and causals, and a destination folder for the collection files.
class AmbienteRaccolta : public StatoSuiteDiProva {
protected:
    // Short enough for the 30 characters of the folder field.
    QTemporaryDir destinazione{QStringLiteral("/tmp/qv-XXXXXX")};
    // Filled by the callback that SetUp installs; an empty list means that a run sent nothing to
    // the screen.
    QStringList videoMostrati;

    void SetUp() override {
        // A fatal failure inside the called function returns from that function only; the wrapper
        // makes SetUp stop too.
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        stato.stampa.mostraVideo = [this](const QString& file) {
            videoMostrati << file;
        };
        // The temporary path points to a folder other than the destination, so working files don't
        // mix with the delivered ones.
        IniFile(stato.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        // Without this table the first opening of the parameters window has to create it, with its
        // record.
        a.esegui("DROP TABLE IF EXISTS XX_PAR_EXPORT");
        // The tables are emptied in two groups because they are reached through two connections,
        // the common archives and the company.
        for (const char* t : {"CA_ANAGRAFICHE", "CA_PAGAMT", "CA_CAUCON"})
            a.esegui(a.archivi(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        for (const char* t : {"CO_CLIFOR", "CG_PRINOTAT", "CG_PRINOTAR_CONT", "CO_DOCUMENTI_PN",
                              "CO_SCADENZE", "CO_PAGAMENTI", "CO_DOCUMENTI"})
            a.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // The rows differ on purpose: one complete, one with almost everything null, one with a
        // letter outside ASCII, an empty postcode and nation 004, and one used as a supplier.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, des_indir_res, cod_cap_res, "
                 "des_localita_res, sig_prov_res, Cod_naz, cod_cfisc, cod_piva) VALUES "
                 "('000101', 'Rossi spa', 'Via Roma 1', '50100', 'Firenze', 'FI', '000', "
                 "'RSSMRA70A01D612X', '01234567890'), "
                 "('C00102', 'Bianchi srl', NULL, NULL, NULL, NULL, '000', NULL, NULL), "
                 "('000103', 'Müller GmbH', NULL, '', NULL, NULL, '004', NULL, NULL), "
                 "('000201', 'Fornitore', NULL, NULL, NULL, NULL, '000', NULL, NULL)");
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, Cod_Pag, flg_scad_sosp, "
                 "ind_bloccato) VALUES ('000101', 'C', 'R30', '0', 'N')");
        a.esegui(a.archivi(), "INSERT INTO CA_PAGAMT (cod_pag, des_pag) VALUES "
                              "('R30', 'Rimessa 30 gg'), ('BB', NULL), ('R60', 'Rimessa 60 gg')");
        // Causal 001 is in two charts with different descriptions and flags, so a lookup that
        // ignores the chart can pick the wrong row.
        a.esegui(a.archivi(),
                 "INSERT INTO CA_CAUCON (cod_piacont_mod, cod_caucon, des_caucon, flg_partscad, "
                 "ind_partscad_clfop, ind_partscad_oper) VALUES "
                 "('STD', '001', 'Fattura di vendita', 1, 1, 1), "
                 "('STD', '020', 'Incasso', 1, 1, 2), ('STD', '099', NULL, NULL, NULL, NULL), "
                 "('ALT', '001', 'Altro piano', 0, 0, 0)");
    }

    // The parameters of a run into the destination folder, causals 001 and 020.
    ParametriRaccolta parametriProva() const {
        ParametriRaccolta p;
        p.cartella = destinazione.path() + QDir::separator();
        p.apertura[0] = QStringLiteral("001");
        p.chiusura[0] = QStringLiteral("020");
        return p;
    }

    // A journal entry with its account rows (side, customer, kind, amount by row number).
    struct RigaConto {
        // Unique within the entry; collega must be given this same number to tie the row to a
        // document.
        int riga;
        QString cliente;
        // "C" for a customer, "F" for a supplier.
        QString tipo;
        QString lato;
        double importo;
    };
    void registrazione(int prg, const QString& data, int numero, const QString& causale,
                       const QList<RigaConto>& righe, const QVariant& numDoc = QVariant()) {
        // The entry starts unmarked, with flag 0, so that marcate counts only what a run has
        // marked. Without numDoc the document number is written as null.
        a.esegui("INSERT INTO CG_PRINOTAT (prg_prinota, dat_registrazione, num_registrazione, "
                 "cod_caucon, flg_trasf_coge, Des_Num_Doc) VALUES (?, ?, ?, ?, 0, ?)",
                 {prg, data, numero, causale, numDoc});
        for (const RigaConto& r : righe)
            a.esegui("INSERT INTO CG_PRINOTAR_CONT (prg_prinota, prg_prinota_riga, cod_clifor, "
                     "ind_clifor, Ind_Da_Av, val_importo_val) VALUES (?, ?, ?, ?, ?, ?)",
                     {prg, r.riga, r.cliente, r.tipo, r.lato, r.importo});
    }
    void collega(int prgDoc, int prg, int riga) {
        // An account row is known by entry and row number together. Due dates hang on the
        // document, so this link is what leads from the row to them.
        a.esegui("INSERT INTO CO_DOCUMENTI_PN (prg_documento, prg_prinota, prg_prinota_riga) "
                 "VALUES (?, ?, ?)",
                 {prgDoc, prg, riga});
    }
    void documento(int prgDoc, const QVariant& numero, const QString& data) {
        a.esegui("INSERT INTO CO_DOCUMENTI (prg_documento, Des_Num_Doc, Dat_Doc) VALUES (?, ?, ?)",
                 {prgDoc, numero, data});
    }
    void scadenza(int prgScad, int prgDoc, int numRiga, const QString& data, double importo) {
        // prgScad is the key that pagamento refers to, so a test gives each due date its own.
        a.esegui("INSERT INTO CO_SCADENZE (prg_scadenza, prg_documento, num_riga, dat_scadenza, "
                 "val_da_pagare) VALUES (?, ?, ?, ?, ?)",
                 {prgScad, prgDoc, numRiga, data, importo});
    }
    void pagamento(int prgDocPag, int prgPag, int prgScad, double importo) {
        a.esegui("INSERT INTO CO_PAGAMENTI (prg_documento_pag, prg_pagamento, prg_scadenza, "
                 "val_pagato) VALUES (?, ?, ?, ?)",
                 {prgDocPag, prgPag, prgScad, importo});
    }

    ContestoHost host() {
        // The two connections may be one and the same, a case that fatture tests for before it
        // opens its transactions.
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QString(),
                            a.dialoghi};
    }

    // Runs the scan over the period into the destination folder, after the preparation.
    StatoRaccolta esegui(const ParametriRaccolta& p, const QString& dal = "20260101",
                         const QString& al = "20261231", bool prova = false, bool escludi = false) {
        // The period is compared in the yyyyMMdd form, and the defaults take in the whole of 2026.
        StatoRaccolta s;
        s.parametri = p;
        s.dataDal = dal;
        s.dataAl = al;
        s.elabProva = prova;
        s.escludi = escludi;
        FileRecordExport file = fileRaccolta();
        // Boxes 5 to 8 stand for the four file names, so box 6 gives nomiFile[1]; other numbers
        // give an empty name.
        const auto nome = [&p](int n) {
            return n >= 5 && n <= 8 ? p.nomiFile[static_cast<size_t>(n - 5)] : QString();
        };
        // A failed preparation is reported but doesn't stop the scan, since this function returns
        // a value and can't use the fatal form.
        EXPECT_EQ(file.verificaEsistenzaFilesExport(p.cartella, nome, a.dialoghi, "Prova"), 0);
        Esamina_CG_PRINOTAT(s, host(), file);
        return s;
    }

    // Entries 1 to n, alGiorno a day from 01/03/2026, number 100 + k: the invoice k of customer
    // K0000k (document k, two due dates).
    void fatture(int n, int alGiorno = 1) {
        const SqlServerDiProva::DellaProva dellaProva;
        Transazione azienda(a.azienda);
        // A second transaction is opened only when the archives have their own connection;
        // otherwise the first one already covers both sets of tables.
        std::optional<Transazione> comune;
        if (&a.archivi() != &a.azienda)
            comune.emplace(a.archivi());
        for (int k = 1; k <= n; ++k) {
            // Padded to five digits: entry 7 belongs to customer K00007.
            const QString cliente = QStringLiteral("K%1").arg(k, 5, 10, QChar(u'0'));
            a.esegui(a.archivi(),
                     "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, Cod_naz) VALUES (?, ?, "
                     "'000')",
                     {cliente, QStringLiteral("Cliente ") + cliente});
            // Whole division groups the entries: with alGiorno 3, entries 1 to 3 fall on 1 March
            // and entry 4 on 2 March. alGiorno must not be zero.
            const QString data =
                QDate(2026, 3, 1).addDays((k - 1) / alGiorno).toString(Qt::ISODate);
            // The amount of 300 equals the sum of the two due dates below, 100 and 200.
            registrazione(k, data, 100 + k, "001", {{1, cliente, "C", "D", 300}});
            collega(k, k, 1);
            documento(k, QStringLiteral("FT/%1").arg(k), data);
            // Ten times k leaves room for both keys: entry 12 gets 121 and 122, which no other
            // entry uses.
            scadenza(10 * k + 1, k, 1, "2026-06-30", 100);
            scadenza(10 * k + 2, k, 2, "2026-07-31", 200);
        }
        // A true result from conferma means an error. The fatal check leaves the function at once,
        // which is why it must return void.
        if (comune) {
            ASSERT_FALSE(comune->conferma());
        }
        ASSERT_FALSE(azienda.conferma());
    }
    // The day of entry k of one a day.
    static QString giorno(int k) {
        // Same form as the run's period, while the tables get ISO dates. It matches fatture only
        // with one entry a day: giorno(32) is 20260401.
        return QDate(2026, 3, 1).addDays(k - 1).toString(QStringLiteral("yyyyMMdd"));
    }
    // A run over the days dal to al into cartella, after the preparation.
    StatoRaccolta eseguiSu(std::shared_ptr<DiscoRecord> disco, const QString& cartella, int dal,
                           int al, bool prova = false) {
        StatoRaccolta s;
        s.parametri = parametriProva();
        s.parametri.cartella = cartella + QDir::separator();
        s.dataDal = giorno(dal);
        s.dataAl = giorno(al);
        s.elabProva = prova;
        // The disk goes to the record files, so a test can put its own in place of the usual one
        // and make writes fail.
        FileRecordExport file = fileRaccolta(std::move(disco));
        // The names are read from the state's own parameters, the same ones that the scan will
        // use.
        const auto nome = [&s](int n) {
            return n >= 5 && n <= 8 ? s.parametri.nomiFile[static_cast<size_t>(n - 5)] : QString();
        };
        EXPECT_EQ(file.verificaEsistenzaFilesExport(s.parametri.cartella, nome, a.dialoghi, "T"),
                  0);
        Esamina_CG_PRINOTAT(s, host(), file);
        return s;
    }

    // The records of a file, cut by its record length.
    QStringList record(const QString& nome, int lunghezza) const {
        // The length depends on the file: the tests cut MOVIME by 124 and PAGAME by 67.
        return recordDelFile(QDir(destinazione.path()).filePath(nome), lunghezza);
    }
    bool esiste(const QString& nome) const {
        // Tells a missing file from an empty one, which record can't do.
        return QFile::exists(QDir(destinazione.path()).filePath(nome));
    }
    int marcate() {
        // Counts over the whole table, not just over the period of the last run.
        return a.azienda.scalare("SELECT COUNT(*) FROM CG_PRINOTAT WHERE flg_trasf_coge = 1")
            .valore->toInt();
    }
};
