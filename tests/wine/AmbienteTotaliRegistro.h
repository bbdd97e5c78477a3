/*
 * Sets up the database, print state and layouts for checking totals by wine category, and prints a
 * section to a text file so that its lines can be compared. SetUp fills the tables and puts the
 * layouts in stato. A test can then store yearly totals with memorizza, print with stampaSezione
 * and look at the outcome through corpo or tabella. The settings file and the printed file share
 * one temporary folder, which goes away with the fixture.
 */
#pragma once

#include "core/Dispositivo.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "hostdb/CacheLetture.h"
#include "platform/IniFile.h"
#include "registers/CorniceRegistro.h"
#include "registers/TotaliCatVino.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteTools.h"
#include "support/DesktopRegistrato.h"
#include "wine/register/CorniceRegistroCantina.h"
#include "wine/register/ListaCategorieVino.h"
#include "wine/register/ProgressiviCategorie.h"
#include "wine/register/StatoRegistroCantina.h"

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <functional>

// Year 2024 of depots 001 and 002 with the wine categories BIANCO, ROSSO, the article VR99
// taken as a category and NULLA; each section printed on a text file of one page.
class AmbienteTotaliRegistro : public testing::Test {
protected:
    static constexpr int kRigheIntestazione = 8; // seven heading lines and the closing rule

    AmbienteTools a;
    // Declared before stampa, whose initializer asks it for the path of the settings file; it is
    // also destroyed after stampa for the same reason.
    QTemporaryDir cartella;
    DesktopRegistrato desktop;
    StatoStampa stampa{a.dialoghi, desktop, cartella.filePath(QStringLiteral("Q_Lutem.ini"))};
    CacheLetture cache{a.ambiente().host};
    StatoRegistroCantina stato;
    ListaCategorieVino lista;
    ProgressiviCategorie progressivi{{"001 - Cantina", "002 - Magazzino"}};
    ArchivioCatVino archivio{a.azienda};

    void SetUp() override {
        ContestoSuite suite{a.azienda, a.dialoghi};
        Crea_Tabelle_Vino(suite);
        // Leaves the table with just the three rows inserted next, whatever the table creation put
        // there.
        a.esegui("DELETE FROM XX_TAB_CATVINO");
        // The first entry fixes the element type as a pair of C strings; the bare braces after it
        // convert to that type.
        for (const auto& [codice, descrizione] :
             {std::pair{"BIANCO", "Bianco DOC"}, {"ROSSO", "Rosso da tavola"}, {"NULLA", "Nulla"}})
            a.esegui("INSERT INTO XX_TAB_CATVINO (Cod_Cat, Des_Cat) VALUES (?, ?)",
                     {codice, descrizione});
        // VR99 is in the article table and not in the category table, so its description can only
        // come from the article.
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo) VALUES ('VR99', 'Rosso sfuso')");
        for (const char* codice : {"BIANCO", "ROSSO", "VR99", "NULLA"})
            lista.aggiungi(codice);
        stato.Anno_Reg = 2024;
        // Two digits name each column and two give its width, matched by position: 15, 40, 04 and
        // four times 17 make 127 characters, and seven separators bring the line to 134.
        stato.Campi_Stampa[2] = "00010203040506";
        stato.Lunghezze_Stampa[2] = "15400417171717";
        // Seven columns again, without 02 and with 07 added: 15, 40 and five times 14 are 125
        // characters, 132 with the separators.
        stato.Campi_Stampa[3] = "00010304050607";
        stato.Lunghezze_Stampa[3] = "15401414141414";
        IniFile(stampa.fileImpostazioni)
            .write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());
        stampa.parametri.Righe_Pagina = 66;
    }

    void memorizza(const QString& cat, const QString& dep, int anno, double car, double sca) {
        a.esegui("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, qta_carichi, "
                 "qta_scarichi) VALUES (?, ?, ?, ?, ?)",
                 {cat, dep, anno, car, sca});
    }

    // The lines a section writes on a text file, headings included.
    QStringList stampaSezione(OpzioniCorniceCantina opzioni,
                              const std::function<void(CorniceRegistro&)>& sezione) {
        const QString nome = cartella.filePath(QStringLiteral("registro.txt"));
        // The name is the same at every call, so a second section printed in one test must not
        // find the lines of the first.
        QFile::remove(nome);
        a.dialoghi.scegliFile(nome);
        stampa.dispositivo.Dispositivo_Stampa = Dispositivo::File;
        stampa.dispositivo.Nome_File_Stampa = QStringLiteral("registro.txt");
        // The function returns a value, which rules out the ASSERT macros; a failure here is
        // recorded and the function goes on.
        EXPECT_EQ(Init_Dispositivo(stampa, 0), 0);
        RegoleRegistroCantina regole(opzioni);
        CorniceRegistro cornice(stampa, regole);
        // Taken from stato at each call, so a test that changes a layout there before calling sees
        // it in the printed lines.
        cornice.Campi_Stampa = stato.Campi_Stampa;
        cornice.Lunghezze_Stampa = stato.Lunghezze_Stampa;
        cornice.iniziaScansione();
        sezione(cornice);
        // The device is closed before the file is read back, so that the text is complete on disk.
        EXPECT_TRUE(chiudi_dispositivo(stampa));
        QFile file(nome);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList righe = QString::fromLatin1(file.readAll()).remove(u'\r').split(u'\n');
        // Text that ends with a line break splits into one empty extra item: "a\nb\n" gives "a",
        // "b" and "". Only that last one is dropped; blank lines inside the page stay.
        if (!righe.isEmpty() && righe.last().isEmpty())
            righe.removeLast();
        return righe;
    }
    // The body lines only.
    static QStringList corpo(const QStringList& righe) { return righe.mid(kRigheIntestazione); }

    // The stored rows as "cat/dep/year=loads-unloads", in key order.
    QStringList tabella() {
        QStringList righe;
        const auto r = a.azienda.righe(
            QStringLiteral("SELECT cod_cat, cod_dep, num_esercizio, qta_carichi, qta_scarichi "
                           "FROM XX_PRO_CATVINO ORDER BY cod_cat, cod_dep, num_esercizio"));
        EXPECT_TRUE(r.ok());
        // QString::number keeps six significant digits: 1234.5 stays as it is, while 1234567 would
        // read 1.23457e+06, so expected texts need small quantities.
        for (const QSqlRecord& x : r.valore)
            righe << QStringLiteral("%1/%2/%3=%4-%5")
                         .arg(x.value(0).toString(), x.value(1).toString(), x.value(2).toString(),
                              QString::number(x.value(3).toDouble()),
                              QString::number(x.value(4).toDouble()));
        return righe;
    }
};

// A number column as the register prints it: "." thousands, three decimals, right-aligned.
inline QString numero(const QString& testo, int larghezza) {
    // Pads on the left and never cuts: "1.234,500" in a width of 17 gets eight blanks, while a
    // text longer than the width comes back whole.
    return testo.rightJustified(larghezza);
}
