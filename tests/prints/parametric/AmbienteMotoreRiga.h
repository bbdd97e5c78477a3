/*
 * Runs the row engine of the parametric print without its window. SetUp wires a recorded printer,
 * an ini file and a print state to one company database and fills in the selections. A test adds
 * an article and its stock row, which are also loaded as the current rows, sets the columns with
 * definizione(), and calls costruisci() to get back the lines that this call added to the output
 * file. The output device is opened on first use unless the test has already opened another.
 */
#pragma once

#include "AmbienteStampeParametriche.h"
#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "prints/parametric/engine/PreparaStampaRiga.h"
#include "prints/parametric/engine/ValoriCampi.h"
#include "prints/parametric/output/RigaParametrica.h"
#include "prints/parametric/state/ContestoStampa.h"
#include "support/AmbienteTools.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// A decimal written as in a field text ("12,5").
inline StampeParametriche::Decimale decimale(const char* testo) {
    // The result is dereferenced without a check, so the text must be one that daTesto can read.
    return *StampeParametriche::Decimale::daTesto(QString::fromUtf8(testo));
}

// A run of the parametric print on a company database, depot 001, year 2024, the printer
// recorded and the text file in a folder of the test.
class AmbienteMotoreRiga : public testing::Test {
protected:
    // The order of declaration matters from here on: the print state is built from the dialogs,
    // the desktop and the folder, and the print context from the three objects before it. Members
    // are initialised in this order, whatever the order of use.
    AmbienteTools a;
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    StampeParametriche::StatoFrmZqQXSTAR stato;
    // One database named after the company's party 000001.
    ContestoHost host{a.azienda,
                      a.archivi(),
                      QStringLiteral("QAZI_000001"),
                      QStringLiteral("QAZI_000001"),
                      QStringLiteral("001"),
                      QStringLiteral("0"),
                      a.dialoghi};
    StampeParametriche::ContestoStampa c{stato, host, stampa};
    // Not owned: it points into the printer handed over to the print state, so that tests can look
    // at what was recorded.
    StampanteRegistrata* stampante = nullptr;

    void SetUp() override {
        auto registrata = std::make_unique<StampanteRegistrata>();
        registrata->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // Taken before the move, since the unique_ptr is empty afterwards.
        stampante = registrata.get();
        stampa.usaStampante(std::move(registrata));
        // Sends temporary files to the test's own folder, which is deleted with the fixture.
        IniFile(stampa.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stato.CodDepSel = QStringLiteral("001");
        stato.Dec_Qta = 2;
        stato.Dec_Prezzi = 2;
        c.sel.Anno_Sel = QStringLiteral("2024");
        c.sel.Deposito_Sel = QStringLiteral("001 - Deposito Centrale");
        c.sel.Dt_Stampa = QStringLiteral("31/12/2024");
    }

    // All columns of the first row of a table with the key.
    QSqlRecord riga(const QString& tabella, const QString& colonna, const QVariant& chiave) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r =
            a.azienda.primaRiga(QStringLiteral("SELECT * FROM ") + tabella +
                                    QStringLiteral(" WHERE ") + colonna + QStringLiteral(" = ?"),
                                {chiave});
        EXPECT_TRUE(r.ok() && r.valore) << tabella.toStdString();
        return r.valore.value_or(QSqlRecord());
    }
    // An article with its unit and the given columns ("col = value" pairs as SQL assignments).
    void articolo(const QString& codice, const QString& assegnazioni = QString()) {
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_um) VALUES (?, ?, 'PZ')",
                 {codice, QStringLiteral("Articolo ") + codice});
        if (!assegnazioni.isEmpty())
            a.esegui(QStringLiteral("UPDATE MG_ARTBASE SET ") + assegnazioni +
                         QStringLiteral(" WHERE Cod_Art = ?"),
                     {codice});
        // Read after the UPDATE, so that the current row holds the assigned columns. It is a
        // snapshot: a later change in the table is not seen until the row is loaded again.
        c.righe.articolo = riga(QStringLiteral("MG_ARTBASE"), QStringLiteral("Cod_Art"), codice);
    }
    // The article's 2024 stock row of depot 001 with the given columns.
    void conart(const QString& codice, const QString& assegnazioni = QString()) {
        a.esegui("INSERT INTO MG_CONART (Cod_Art, num_esercizio, cod_dep, prg_conart) "
                 "VALUES (?, 2024, '001', 1)",
                 {codice});
        if (!assegnazioni.isEmpty())
            a.esegui(QStringLiteral("UPDATE MG_CONART SET ") + assegnazioni +
                         QStringLiteral(" WHERE Cod_Art = ?"),
                     {codice});
        // The row is looked up by article code alone, not by year and depot, so an article should
        // have just this one stock row.
        c.righe.conart = riga(QStringLiteral("MG_CONART"), QStringLiteral("Cod_Art"), codice);
    }
    void definizione(const QString& codici, const QString& larghezze) {
        stato.Campi_Stampa = codici;
        stato.Lunghezze_Stampa = larghezze;
    }

    QString percorso() const { return cartella.filePath(QStringLiteral("stampa.txt")); }
    void apri(qint16 dispositivo = Dispositivo::File) {
        stampa.dispositivo.Dispositivo_Stampa = dispositivo;
        stampa.dispositivo.Nome_File_Stampa = dispositivo == Dispositivo::Excel
                                                  ? QStringLiteral("stampa.xlsx")
                                                  : QStringLiteral("stampa.txt");
        // The answer to the file question is queued before Init_Dispositivo, which would otherwise
        // find none. The other devices need no file, and an answer left unused could be taken by a
        // later question.
        if (dispositivo == Dispositivo::File || dispositivo == Dispositivo::Excel)
            a.dialoghi.scegliFile(dispositivo == Dispositivo::Excel
                                      ? cartella.filePath(QStringLiteral("stampa.xlsx"))
                                      : percorso());
        ASSERT_EQ(Init_Dispositivo(stampa, 132), 0);
    }
    // The lines written so far on the open text file (or on the workbook's text).
    QStringList scritte() {
        // The file is read through a second handle, which sees only what has been flushed.
        stampa.dispositivo.file->flush();
        QFile file(stampa.dispositivo.Path_File_Dispositivo);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        // Each line ends with CR LF, so the split leaves one extra piece: "A\r\nB\r\n" gives A, B
        // and an empty string, which is dropped here. Text still without its line end would be
        // dropped as well.
        righe.removeLast();
        return righe;
    }
    // Builds the line of the current rows with no page heading and gives what was printed.
    QStringList costruisci(qint16 okOrd = 0, const QString& anno = QStringLiteral("2024"),
                           qint16* segnalato = nullptr) {
        // A test that wants another device calls apri() itself beforehand; otherwise the text file
        // is opened here.
        if (!stampa.dispositivo.file)
            apri();
        stato.Cr = 1000;
        // Lines already in the file are counted first and skipped at the end: with 3 before and 5
        // after, the last 2 are returned. Several calls in one test therefore each give only their
        // own lines.
        const qsizetype prima = scritte().size();
        qint16 s = 0;
        // Both branches of the conditional are variables, so the engine is given the caller's own
        // flag when there is one, and otherwise the local one, which is thrown away.
        StampeParametriche::Prepara_Stampa_Riga(c, segnalato ? *segnalato : s, okOrd, anno);
        return scritte().mid(prima);
    }
};
