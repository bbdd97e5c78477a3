/*
 * Prepares the database and the destination folder for the tests of the Kwelo export, and composes
 * the files that its standard invoice must produce. SetUp empties and refills the tables, then a
 * test adds documents with testata and ricavo, or fatturaDorata for both. The run takes its inputs
 * from selezione, which reads the stored record, and its results are read back from the files and
 * from the record. The golden functions repeat the seeded values as literals, so a change to the
 * seed has to be made there too.
 */
#pragma once

#include "core/ConsegnaFile.h"
#include "exchange/kwelo/EsportazioneKwelo.h"
#include "exchange/kwelo/ParametriKwelo.h"
#include "suitedb/RecordParametri.h"
#include "support/RigheFile.h"
#include "support/StatoSuiteDiProva.h"

#include <QDir>
#include <QFile>

// The company of a Kwelo export: record "014" (invoice type FKW and credit-note type NKW,
// files MOVIM and ANAGR, company code 12), a VAT code at 22 %, the customer C001 with account
// 1010001 and country IT, and the period March 2010 written on 31/03/2010 into a destination
// folder of its own.
class AmbienteKwelo : public StatoSuiteDiProva {
protected:
    // The framework builds a new fixture for each test, so each one gets its own folder, and
    // QTemporaryDir removes it with its files when the fixture is destroyed.
    QTemporaryDir destinazione{QStringLiteral("/tmp/kw-XXXXXX")};

    void SetUp() override {
        // A fatal failure inside the helper would not stop SetUp by itself; the macro returns from
        // here, so no DELETE runs without a connection.
        ASSERT_NO_FATAL_FAILURE(connettiStato(QStringLiteral("Azienda di prova")));
        for (const char* t : {"CA_ANAGRAFICHE", "CA_IVA", "CA_NAZIONI"})
            a.esegui(a.archivi(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        for (const char* t : {"CO_CLIFOR", "CO_CLIFOR_PIACONT", "MG_MOVMAGT", "VN_DOCUMENTO_CONTR",
                              "XX_PAR_EXPORT", "MG_DEPOSITI"})
            a.esegui(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, ind_tipodep, Des_Dep) VALUES "
                 "('001', 0, 'Sede'), ('002', 0, 'Magazzino')");
        // Only the three types inserted next are removed; the other document types stay in the
        // table.
        a.esegui("DELETE FROM MG_TIPODOC WHERE cod_tipodoc IN ('FKW', 'NKW', 'DKW')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, ind_tipo_fattura) VALUES "
                 "('FKW', 'Fattura', '1'), ('NKW', 'Nota di credito', '4'), ('DKW', 'DDT', '')");
        a.esegui(a.archivi(), "INSERT INTO CA_IVA (Cod_Iva, Prc_Iva, prc_indetraibile) VALUES "
                              "('22', 22, 0), ('00', 0, 0)");
        // SM has no ISO code and CH no area, so a customer of either country brings a Null into
        // the export.
        a.esegui(a.archivi(), "INSERT INTO CA_NAZIONI (cod_naz, ind_area_naz, des_naz, sig_iso) "
                              "VALUES ('IT', '1', 'Italia', 'IT'), ('SM', '2', 'San Marino', "
                              "NULL), ('CH', NULL, 'Svizzera', 'CH')");
        cliente("C001", "Cliente Uno Srl", "IT", "1010001");
        // The progressive 000041 is the last one sent, so the next run must store 000042. RESTA
        // sits in a field that the export does not change, to show that saving the parameters
        // leaves it alone.
        a.esegui("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, campo_04, "
                 "campo_05, campo_06, campo_07, campo_08, campo_09, campo_10, campo_11, "
                 "campo_12, campo_13) VALUES ('014', 'Export Documenti x Kwelo Euro', ?, "
                 "'FKW', 'NKW', '', '', 'MOVIM', 'ANAGR', '12', '000041', '28/02/2010', '0', "
                 "'RESTA')",
                 {cartellaDestinazione()});
    }

    QString cartellaDestinazione() const { return destinazione.path() + QDir::separator(); }

    // A customer with its master record (no master record when nome is Null) and account.
    void cliente(const QString& codice, const QVariant& nome, const QVariant& nazione,
                 const QString& conto = QString()) {
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor) VALUES (?, 'C')", {codice});
        if (!nome.isNull())
            a.esegui(a.archivi(),
                     "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc, cod_piva, cod_cfisc, "
                     "des_indir_res, des_localita_res, cod_cap_res, sig_prov_res, sig_tel_fis, "
                     "sig_fax_res, Cod_naz, dat_ult_modif) VALUES (?, ?, '01234567890', "
                     "'RSSMRA80A01H501U', 'Via Roma 1', 'Siena', '53100', 'SI', '0577123456', "
                     "'0577654321', ?, '2009-06-30')",
                     {codice, nome, nazione});
        if (!conto.isEmpty())
            a.esegui("INSERT INTO CO_CLIFOR_PIACONT (cod_clifor, ind_clifor, cod_piacont) "
                     "VALUES (?, 'C', ?)",
                     {codice, conto});
    }
    // The one date serves as both movement and document date. The default total of 122 suits
    // revenue rows of 100 at 22 %; other rows need their own total if the document is to balance.
    void testata(int prg, const QString& data, const QVariant& numero, const QVariant& serie,
                 const QString& cliente = QStringLiteral("C001"),
                 const QString& tipo = QStringLiteral("FKW"), const QVariant& totale = 122,
                 const QString& deposito = QStringLiteral("001")) {
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, dat_movimento, cod_dep_mov, "
                 "cod_tipodoc, cod_clifor_c, Des_Num_Doc, sig_serie_doc, Dat_Doc, "
                 "cod_caucon_fatt, cod_attivita_cont, val_tot_doc_fatt) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'FV', '01', ?)",
                 {prg, data, deposito, tipo, cliente, numero, serie, data, totale});
    }
    void ricavo(int prg, int n, const QString& conto, const QVariant& valore,
                const QVariant& iva = QStringLiteral("22")) {
        a.esegui("INSERT INTO VN_DOCUMENTO_CONTR (prg_movimento, prg_riga_contr, cod_cpartita, "
                 "val_cpartita, Cod_Iva) VALUES (?, ?, ?, ?, ?)",
                 {prg, n, conto, valore, iva});
    }
    // The invoice 123/A of 15/03/2010: total 122, revenue 60 and 40 at 22 %.
    void fatturaDorata() {
        // The figures balance: 60 + 13.20 VAT and 40 + 8.80 VAT make 122.
        testata(1, "2010-03-15", "123", "A");
        ricavo(1, 1, "4010001", 60);
        ricavo(1, 2, "4010002", 40);
    }

    // The window's inputs of a run on the stored record, the period March 2010.
    Kwelo::SelezioneKwelo selezione() {
        Kwelo::SelezioneKwelo s;
        VettoreParametri v{};
        ContestoSuite suite{a.azienda, a.dialoghi};
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one. A failed read is therefore reported, but the run goes on with
        // the boxes as they are.
        EXPECT_EQ(Leggi_XX_PAR_EXPORT(suite, Kwelo::kRecordKwelo, v).esito, 0);
        s.caselle = v;
        s.ultimoInvio = v[CampoKwelo::kProgressivo];
        s.tutteAnagrafiche = v[CampoKwelo::kTutteAnagrafiche] == QLatin1String("1");
        s.dataIniziale = QStringLiteral("20100301");
        s.dataFinale = QStringLiteral("20100331");
        s.dataCreazione = QStringLiteral("20100331");
        s.testoDataCreazione = QStringLiteral("31/03/2010");
        s.deposito = QStringLiteral("001");
        return s;
    }

    Kwelo::EsitoKwelo esegui(const Kwelo::SelezioneKwelo& s) {
        return Kwelo::eseguiKwelo(s, host(), {});
    }

    ContestoHost host() {
        return ContestoHost{a.azienda,    a.archivi(), AmbienteTools::kAzienda,
                            a.nomeComune, QString(),   QStringLiteral("00"),
                            a.dialoghi};
    }

    QByteArray contenuto(const QString& percorso) const { return contenutoFile(percorso); }
    // The lines of a file ended by CR LF; each line must end so.
    QStringList righe(const QString& percorso) const { return righeCrLf(percorso); }
    QString file(const QString& nome) const { return QDir(destinazione.path()).filePath(nome); }
    QString movimenti() const { return file(QStringLiteral("MOVIM")); }
    QString anagrafiche() const { return file(QStringLiteral("ANAGR")); }
    // The line of the finish message that names the two files delivered.
    QString consegnati() const {
        return ConsegnaFile::rigaConsegnati({movimenti(), anagrafiche()});
    }
    // The first two characters of a line are its record type, so this gives the sequence of
    // records in a file.
    QStringList tipi(const QString& percorso) const {
        QStringList t;
        for (const QString& r : righe(percorso))
            t << r.left(2);
        return t;
    }
    // Fields are numbered with two digits, so 7 reads campo_07. An empty string and a Null come
    // back as different texts, and <Null> also stands for a query that gave no value.
    QString campo(int n) {
        const auto v = a.azienda.scalare(
            QStringLiteral("SELECT campo_%1 FROM XX_PAR_EXPORT WHERE cod_rec = '014'")
                .arg(n, 2, 10, QLatin1Char('0')));
        return v.valore && !v.valore->isNull() ? v.valore->toString() : QStringLiteral("<Null>");
    }
};

// Text left-aligned and blank-filled to the width.
inline QString sxKwelo(const QString& testo, int larghezza) {
    // The last argument cuts a longer text to the width, so a long value cannot shift the fields
    // after it.
    return testo.leftJustified(larghezza, u' ', true);
}

// The golden invoice's records, composed field by field from the layouts.
inline QStringList movimentiDorati() {
    // Amounts are twelve digits in cents followed by the sign: 122.00 is written 000000012200+.
    const QString zero = QStringLiteral("000000000000+");
    // Every movement record is 300 characters long, the final blanks filling what its fields
    // leave: here 2 + 8 + 290. A field that changes width needs the filler changed by as much.
    const QString r00 = QStringLiteral("00") + "20100331" + QString(290, u' ');
    const QString r01 = QStringLiteral("01") + sxKwelo("12", 6) + "V" + "20100315" + "20100315" +
                        "20100315" + "20100301" + sxKwelo("FV", 4) + "0000123A" + "000123" + " " +
                        "01" + QString(8, u' ') + "00000000" + "000000012200+" + " " + zero +
                        sxKwelo("1010001", 16) + sxKwelo("C001", 8) + "E" + " " +
                        QString(169, u' ');
    const QString r02 = QStringLiteral("02") + "FATT.N." + "   123" + "/A" + " DEL " +
                        "15/03/2010" + QString(30, u' ') + QString(238, u' ');
    // The customer row carries the whole 122.00 with D and names the first revenue account as its
    // counterpart. The revenue rows carry A, each with its net amount and its VAT apart, and name
    // the customer's account.
    const QString r03c = QStringLiteral("03") + sxKwelo("1010001", 16) + sxKwelo("C001", 8) + "D" +
                         "000000012200+" + QString(4, u' ') + zero + "000" +
                         sxKwelo("4010001", 16) + QString(8, u' ') + zero + zero +
                         QString(190, u' ');
    const auto ricavo = [&zero](const char* conto, const char* valore, const char* iva) {
        return QStringLiteral("03") + sxKwelo(QString::fromLatin1(conto), 16) + QString(8, u' ') +
               "A" + QString::fromLatin1(valore) + sxKwelo("22", 4) + QString::fromLatin1(iva) +
               "000" + sxKwelo("1010001", 16) + sxKwelo("C001", 8) + zero + zero +
               QString(190, u' ');
    };
    // The four counters agree with the records listed below: one 01, one 02, three 03 and no 04.
    // The 8 in the next record counts all the lines, first and last included, so an extra revenue
    // row changes both.
    const QString r05 = QStringLiteral("05") + "001" + "001" + "003" + "000" + QString(286, u' ');
    const QString r06 = QStringLiteral("06") + "00008" + QString(293, u' ');
    return {r00,
            r01,
            r02,
            r03c,
            ricavo("4010001", "000000006000+", "000000001320+"),
            ricavo("4010002", "000000004000+", "000000000880+"),
            r05,
            r06};
}

// The company code is zero-filled to six here, 000012, while the movements write it left-aligned
// with blanks. The values are those that cliente() stores for C001. The blank run of 40 + 40 + 2 +
// 5 + 7 repeats the widths of the address block above it, which leaves a second address empty.
inline QString clienteDorato() {
    return QStringLiteral("000012") + "C" + sxKwelo("C001", 8) + sxKwelo("01234567890", 12) + "IT" +
           sxKwelo("Cliente Uno Srl", 30) + QString(30, u' ') + "RSSMRA80A01H501U" +
           sxKwelo("Via Roma 1", 40) + sxKwelo("Siena", 40) + "SI" + "53100" + QString(7, u' ') +
           sxKwelo("0577123456", 12) + sxKwelo("0577654321", 12) +
           QString(40 + 40 + 2 + 5 + 7, u' ') + QString(24, u' ') + "F" + " " + "00000000" +
           QString(40, u' ') + "  ";
}

inline QByteArray conCrLf(const QStringList& righe) {
    // The last line gets its CR LF too, so a file that ends without one does not compare equal.
    QByteArray b;
    for (const QString& r : righe)
        b += r.toLatin1() + "\r\n";
    return b;
}
