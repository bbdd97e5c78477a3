/*
 * Prepares the data for tests of the DDT return import and runs the import the way its window
 * does. The constructor sets the parameters and the matching company rows; a test then adds orders
 * with ordine and rigaOrdine, writes the returned files with scriviRitorno and calls elabora, or
 * does the last two steps at once with elaboraStandard. File names and folder are taken from p, so
 * a change to those parameters has to come before the files are written.
 */
#pragma once

// A company with an order to fulfil, the DDT document type and its counters, and the folder
// where the outside order program returns its header and row files.

#include "RecordRitornoDiProva.h"
#include "exchange/ddt_return_import/FileRitornoDdt.h"
#include "exchange/ddt_return_import/ImportRitornoDdt.h"
#include "platform/Percorsi.h"
#include "support/AmbienteAnagrafiche.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The source folder in p lies inside temp, which QTemporaryDir deletes on destruction, so its path
// is valid only as long as this object.
struct AmbienteRitornoDdt {
    AmbienteAnagrafiche a;
    QTemporaryDir temp;
    ParametriImportDdt p;
    QString titolo = QStringLiteral("Import DDT da Programmi Esterni");

    AmbienteRitornoDdt() {
        p.campi[1] = QStringLiteral("Import DDT da Prg Esterni");
        p.campi[2] = QStringLiteral("TESTATE_");
        p.campi[3] = QStringLiteral("RIGHE_");
        // Only the path is set here; the folder itself is created by scriviRitorno.
        p.campi[4] = cartellaConSeparatore(temp.filePath(QStringLiteral("RIT")));
        // The document type, activity, depot and order type have to agree with the rows inserted
        // below and with the defaults of ordine: DDV in MG_TIPODOC, 01 and 001 in the counter, 30
        // in the order head.
        p.campi[5] = QStringLiteral("DDV");
        p.campi[6] = QStringLiteral("01");
        p.campi[8] = QStringLiteral("001");
        p.campi[9] = QStringLiteral("30");
        esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, Cod_Caumag, "
               "cod_gruppo_tipodoc) VALUES ('DDV', 'DDT VENDITA', 'VEN', 'BLV')");
        esegui("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero) VALUES ('MG_MOVMAGT', 700)");
        // The counter belongs to group BLV, the group of DDV, in 2011 and without a series. Its
        // last number is 1000, so the standard DDT 1234 lies beyond it.
        esegui("INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, num_anno, "
               "cod_attivita, cod_dep, sig_serie_doc, num_ult_doc, dat_ult_doc) VALUES "
               "(1, 'BLV', '2011', '01', '001', NULL, 1000, '2011-01-01')");
        esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, flg_riep_bolle) VALUES "
               "('001234', 'C', '1')");
    }

    void esegui(const QString& sql, const Parametri& parametri = {}) {
        AmbienteAnagrafiche::esegui(a.azienda, sql, parametri);
    }
    QVariant valore(const QString& sql, const Parametri& parametri = {}) {
        return AmbienteAnagrafiche::valore(a.azienda, sql, parametri);
    }

    // An order head of customer 001234 at depot 001, type 30, with payment code "01".
    void ordine(int id, const QString& numero, const QString& serie, const QString& data,
                const QVariantMap& altri = {}) {
        // An empty series is stored as NULL, not as an empty text, like the counter without a
        // series above.
        QVariantMap valori{{"prg_ordine", id},
                           {"Num_Doc", numero},
                           {"sig_serie_doc", serie.isEmpty() ? QVariant() : QVariant(serie)},
                           {"Dat_Doc", data},
                           {"cod_tipoord", "30"},
                           {"cod_dep_mov", "001"},
                           {"Cod_Pag", "01"},
                           {"ind_clifor_c", "C"},
                           {"cod_clifor_c", "001234"},
                           {"cod_piacont_c", "0501001"},
                           {"cod_attivita", "01"},
                           {"num_anno", 2011},
                           {"Cod_Valuta", "EUR"},
                           {"cmb_valuta_fisso", 1},
                           {"mlt_base_cambio", 1},
                           {"val_spese_doc", 0},
                           {"cod_anagra_div", "001234"},
                           {"ind_sede_div", "D"},
                           {"cod_utente_cre", "ANNA"},
                           {"cod_utente_mod", "PIERO"},
                           {"ind_stato_evas", "I"}};
        // insert replaces the value of an existing key, so altri can change a default as well as
        // add a column. A null QVariant sets the column to NULL.
        for (auto it = altri.cbegin(); it != altri.cend(); ++it)
            valori.insert(it.key(), it.value());
        inserisci(QStringLiteral("OR_ORDINIT"), valori);
    }
    // An article row of the order; price 2, discount 10 unless told.
    void rigaOrdine(int id, int numeroRiga, const QString& articolo, double quantita,
                    const QVariantMap& altri = {}) {
        // The amounts follow from price 2 less 10 percent, that is 1.8 a piece: a quantity of 10
        // gives 18. They are not recalculated when altri changes the price or the discount, so
        // such a test passes its own amounts too. The user codes differ from those of the order
        // head, which lets a test tell where a copied one came from.
        QVariantMap valori{{"prg_ordine", id},
                           {"num_riga", numeroRiga},
                           {"prg_ordine_riga", numeroRiga},
                           {"ind_tiporiga", "A"},
                           {"Cod_Art", articolo},
                           {"Des_articolo_riga", "ARTICOLO " + articolo},
                           {"Cod_Um_Doc", "PZ"},
                           {"cod_dep_mov", "001"},
                           {"Qta_Merce", quantita},
                           {"Qta_evasa", 0},
                           {"Prz_Merce", 2},
                           {"prc_sconto1", 10},
                           {"prc_sconto2", 0},
                           {"prc_sconto3", 0},
                           {"prc_sconto4", 0},
                           {"prc_provvi", 0},
                           {"prc_provvi_ca", 0},
                           {"Cod_Iva", "22"},
                           {"cod_cpartita", "0801001"},
                           {"Val_Merce", quantita * 1.8},
                           {"val_merce_doc", quantita * 1.8},
                           {"val_importo_doc", quantita * 1.8},
                           {"val_imp_provv", 0},
                           {"dat_evas_riga", "2011-03-20"},
                           {"cod_utente_cre", "LUCA"},
                           {"dat_utente_cre", "2011-03-01"},
                           {"cod_utente_mod", "SARA"},
                           {"dat_utente_mod", "2011-03-02"}};
        for (auto it = altri.cbegin(); it != altri.cend(); ++it)
            valori.insert(it.key(), it.value());
        inserisci(QStringLiteral("OR_ORDINIR"), valori);
    }
    // A QVariantMap gives keys and values in the same key order, so the placeholders line up with
    // the column names. Values are bound, whereas the table and column names go straight into the
    // statement.
    void inserisci(const QString& tabella, const QVariantMap& valori) {
        QVariantList parametri;
        for (const QVariant& v : valori)
            parametri.append(v);
        esegui(QStringLiteral("INSERT INTO ") + tabella + u'(' + valori.keys().join(u',') +
                   QStringLiteral(") VALUES (") +
                   QStringList(valori.size(), QStringLiteral("?")).join(u',') + u')',
               parametri);
    }

    // The header and row files of one return, written into the source folder.
    QString scriviRitorno(const QStringList& testate, const QStringList& righe,
                          const QString& resto = QStringLiteral("1.TXT")) {
        // The folder has to exist before scriviFile opens a file in it; mkpath also succeeds when
        // it is already there.
        QDir().mkpath(temp.filePath(QStringLiteral("RIT")));
        scriviFile(p.campo(2) + resto, testate);
        // An empty list writes no row file at all, which gives a header file without its
        // companion. With the default resto the two names are TESTATE_1.TXT and RIGHE_1.TXT.
        if (!righe.isEmpty())
            scriviFile(p.campo(3) + resto, righe);
        // The bare header name without its folder, in the form elabora expects.
        return p.campo(2) + resto;
    }
    // Returns void because ASSERT_TRUE needs it; a failure leaves this method but not its caller.
    void scriviFile(const QString& nome, const QStringList& righe) {
        QFile f(unisciPercorso(p.campo(4), nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An empty list leaves a file of zero bytes; otherwise the last line ends in CR LF as
        // well. The file is flushed and closed when f goes out of scope, before the import reads
        // it.
        if (!righe.isEmpty())
            f.write((righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }

    // The standard DDT 0001234 of 15/03/2011 answering order "1234/B" of 10/03/2011.
    static QString testataStandard(const QString& ordineCol = QStringLiteral("1234/B")) {
        // The dates are written as year, month and day without separators, unlike the dates with
        // hyphens in the order rows.
        return RecordRitornoDiProva::testata(
            QStringLiteral("1234"), QStringLiteral("0001234"), QStringLiteral("20110315"),
            ordineCol, QStringLiteral("20110310"), QStringLiteral("ALFA SPA"));
    }
    static QString rigaStandard(const QString& numeroRiga, const QString& articolo,
                                const QString& quantita, const QString& lotto = QString()) {
        // Carries the same 1234 and 20110315 as the standard header, so the row belongs to that
        // DDT.
        return RecordRitornoDiProva::riga(QStringLiteral("1234"), QStringLiteral("20110315"),
                                          numeroRiga, articolo, lotto, quantita);
    }

    // segnata is set to true by the callback and otherwise left untouched, so the caller has to
    // start it at false. The result is false both when the preparation yields no DDT and when the
    // posting is not carried out.
    bool elabora(const QString& fileTestate, const QString& linea, bool* segnata = nullptr) {
        // As the window does: the preparation's messages, then the posting's.
        const PreparazioneDdt pronto = Prepara_DDT(a.contesto(), p, fileTestate, linea);
        // Reported before the check on ddt, so that the messages of a refused preparation also
        // reach the dialogs.
        pronto.riporta(a.dialoghi, titolo);
        if (!pronto.ddt)
            return false;
        const ElaborazioneDdt esito = Registra_DDT(a.contesto(), *pronto.ddt);
        esito.riporta(a.dialoghi, titolo, [segnata] {
            if (segnata)
                *segnata = true;
        });
        return esito.elaborato;
    }
    // The header in the file and the line handed over are built from the same ordineCol, so the
    // two agree.
    bool elaboraStandard(const QStringList& righe, const QString& ordineCol = "1234/B") {
        const QString file = scriviRitorno({testataStandard(ordineCol)}, righe);
        return elabora(file, Prepara_Riga(testataStandard(ordineCol)));
    }
};
