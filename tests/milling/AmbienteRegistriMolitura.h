/*
 * Seeds a company for the milling registers, runs a print and takes its text output apart for
 * checking. A test normally adds movements with testata() and riga(), or with carico(), then calls
 * definisci() and periodo() to fill the shared registro and richiesta, and finally esegui(). The
 * print receives that same registro, so what the earlier calls stored there is what it works from.
 * Afterwards file(), corpo() and colonne() narrow the output down to lines and columns, while
 * flags() and progressoSalvato() read back what the database holds.
 */
#pragma once

#include "AmbienteMolitura.h"

#include "core/Dispositivo.h"
#include "milling/register/EsecuzioneRegistriMolitura.h"
#include "milling/register/StampeMolitura.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/RecordProgressivi.h"

#include <QFile>

#include <functional>

// A company with the milling parameters, articles, causes, document types and parties that
// the milling registers read; each test adds its own movements and runs a print.
class AmbienteRegistriMolitura : public AmbienteMolitura {
protected:
    // Not an owner: the print state takes the printer over in SetUp, and this pointer is valid
    // only while that state keeps it.
    StampanteRegistrata* stampante = nullptr;
    Molitura::StatoRegistriMolitura registro;
    Molitura::RichiestaRegistriMolitura richiesta;
    // Number of the next movement head. The test framework builds a new fixture for each test, so
    // numbering restarts at 1 every time.
    int prossimo = 1;

    void SetUp() override {
        AmbienteMolitura::SetUp();
        auto s = std::make_unique<StampanteRegistrata>();
        s->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // The raw pointer has to be taken before the move on the next line, which leaves s empty.
        stampante = s.get();
        stato.stampa.usaStampante(std::move(s));
        // An empty callback, so a print sent to video has nothing to open during the tests.
        stato.stampa.mostraVideo = [](const QString&) {
        };
        IniFile ini(stato.fileImpostazioni);
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), cartella.path());

        // Clears the depots first, so that 000 and 002 are the only ones whatever the table held
        // before.
        a.esegui("DELETE FROM MG_DEPOSITI");
        a.esegui("INSERT INTO MG_DEPOSITI (cod_dep, Des_Dep, ind_tipodep) VALUES "
                 "('000', 'Sede', 0), ('002', 'Frantoio', 0)");
        // The common archives may already hold these keys; OR REPLACE overwrites such rows instead
        // of failing on them.
        a.esegui(a.archivi(), "INSERT OR REPLACE INTO CA_CAUMAG (Cod_Caumag, ind_qta_esistenza) "
                              "VALUES ('CAR', '+'), ('SCA', '-')");
        a.esegui(a.archivi(), "INSERT OR REPLACE INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) "
                              "VALUES ('000001', 'FRANTOIO DEMO SRL'), ('000123', "
                              "'ROSSI MARIO'), ('000200', 'BIANCHI LUCA')");
        a.esegui("INSERT INTO CO_CLIFOR (cod_clifor, ind_clifor, cod_gruclifor) VALUES "
                 "('000123', 'C', 'SOC'), ('000200', 'C', 'ALT')");
        a.esegui("INSERT INTO MG_ARTBASE (Cod_Art, Des_Articolo, cod_grumerc, cod_sgrumerc, "
                 "des_campo_libero19) VALUES ('OLIVE01', 'Olive', 'OLI', 'OLV', 'IT01'), "
                 "('OLIOSF', 'Olio sfuso', 'OLI', 'SFU', 'IT01'), ('OLIVEDOP', 'Olive DOP', "
                 "'OLI', 'OLV', 'DOP1'), ('OLIVEBIO', 'Olive bio', 'OLI', 'OLV', 'BIO1'), "
                 "('SANSA', 'Sansa', 'OLI', 'SAN', ''), ('ACQUA', 'Acque', 'OLI', 'SAN', '')");
        a.esegui("INSERT INTO MG_ARTBASEUM (cod_art, cod_um, flg_principale, mlt_unimis, "
                 "mlt_unimis_div) VALUES ('OLIVE01', 'KG', 1, 1, 1), ('OLIOSF', 'KG', 1, 1, 1)");
        a.esegui("INSERT INTO XX_TAB_ORIGINE (Cod_Ori, Tp_Ori, Ex_Ori, Des_Ori, Fl_Bio) VALUES "
                 "('IT01', '1', '2', 'Italia', '0'), ('DOP1', '12', '2', 'Dop', '0'), "
                 "('BIO1', '11', '2', 'Bio', '1')");
        a.esegui("INSERT INTO MG_TIPODOC (cod_tipodoc, Des_tipodoc, des_campo_libero1) VALUES "
                 "('A1D', 'Carico olive', 'A1'), ('T3D', 'Restituzione', 'T3'), ('B1D', "
                 "'Produzione', 'B1'), ('B0D', 'Scarico olive', 'B0'), ('T7D', 'Scarico sfuso', "
                 "'T7'), ('CPR', 'Carico proprio', ''), ('CTZ', 'Carico terzi', ''), ('T1S', "
                 "'Semi terzi', ''), ('SAN', 'Sansa prodotta', '')");
        record("009", {"", "", "OLISFUCONOLVSAN"});
        record("012", {"2024/2025", "CPR", "", "", "CTZ"});
        // The eleventh field is positional: 4 and 8 spaces put T1S at offset 12, and its trailing
        // space brings the field to 16 characters. Changing the padding moves the code to another
        // position.
        record("013", {"", "", "", "SANSA", "ACQUA", "", "SOC", "", "", "",
                       QStringLiteral("    ") + QString(8, u' ') + QStringLiteral("T1S ")});
        // The seventh field is a string of thirty flags with only the last one set: 29 zeros, then
        // a 1 at index 29.
        record("015", {"T7", "", "", "", "2,5", "", QString(29, u'0') + u'1'});

        registro.Deposito_Corrente = QStringLiteral("002");
        registro.Anno_Esercizio = 2024;
        richiesta.Deposito_Sel = QStringLiteral("002 - Frantoio");
        richiesta.dispositivo = Dispositivo::File;
        richiesta.titolo = Molitura::kTitoloFinestra;
    }

    // The company database named Q_000001 (the common archives in the same database), so that
    // the headings name party 000001.
    ContestoHost hostDemo() {
        ContestoHost h = host();
        h.nomeDbAzienda = QStringLiteral("Q_000001");
        h.nomeDbComune = h.nomeDbAzienda;
        return h;
    }

    // Reads the parameters and defines the register of the print, as the window's opening.
    void definisci(qint16 stampa) {
        // The parameters are reset before the four records are read, so a second call in the same
        // test keeps nothing from the first. Definisce_Registro comes last because it receives
        // registro with those parameters already in it. The local record() reads a record and
        // hides the inherited method of that name, which writes one. A record that is not found
        // fails the test, but the remaining steps still run.
        ContestoSuite suite{a.azienda, a.dialoghi};
        const auto record = [&](const QString& codRec) {
            const auto letto =
                Molitura::leggiRecordParametri(suite, codRec, parametri.Densita_Olio);
            EXPECT_TRUE(letto.trovato()) << codRec.toStdString();
            return letto.valore;
        };
        Molitura::ParametriRegistri& p = registro.parametri;
        p = {};
        p.assegnaGruppi(record(Molitura::kRecordGruppi));
        p.assegnaLavorazioni(record(Molitura::kRecordLavorazioni));
        p.Assegna_Valori_a_Form(record(Molitura::kRecordCampagna));
        p.Assegna_Valori_x_Riepilogo(record(Molitura::kRecordRiepilogo));
        Molitura::Definisce_Registro(registro, suite, stampa);
    }
    // Sets the period twice, as the text of the request and as the register's selection dates.
    // Both arguments must be dd/mm/yyyy, since the parts are cut by position: 05/11/2024 gives
    // 2024, 11 and 05, joined as 20241105.
    void periodo(const QString& dal, const QString& al) {
        richiesta.TData = dal;
        richiesta.TDataF = al;
        registro.Data_Inizio_Sel = dal.mid(6, 4) + dal.mid(3, 2) + dal.left(2);
        registro.Data_Fine_Sel = al.mid(6, 4) + al.mid(3, 2) + al.left(2);
    }
    // Stores the last printed position both in the table and in registro, so the two agree before
    // a print starts. If the write fails, the assertion returns early and registro keeps its old
    // value. The year is fixed at 2024, the one SetUp gives to Anno_Esercizio.
    void progressivo(const QString& codice, qint32 riga, qint16 pagina, const QString& data) {
        ContestoSuite s{a.azienda, a.dialoghi};
        ASSERT_TRUE(Scrive_su_XX_PRO_REGLUTEM(s.azienda, 0, codice, registro.Deposito_Corrente,
                                              2024, riga, pagina, data)
                        .ok());
        registro.progressivo = {riga, pagina, data};
    }
    // Returns row, page and date in that order, or an empty list when the register has no record
    // for the current depot in 2024.
    QVariantList progressoSalvato(const QString& codice) {
        const auto r = a.azienda.primaRiga(
            "SELECT prg_riga, prg_pag, dat_ult_st FROM XX_PRO_REGLUTEM WHERE cod_registro = ? "
            "AND cod_dep = ? AND num_esercizio = 2024",
            {codice, registro.Deposito_Corrente});
        if (!r.valore)
            return {};
        return {r.valore->value(0).toInt(), r.valore->value(1).toInt(),
                Db::data(r.valore->value(2))};
    }

    // A movement head; its number.
    int testata(const QString& tipo, const QString& data, const QVariant& cliente,
                const QString& numero = "12", const QString& deposito = "002") {
        // The number is taken and advanced before the insert, and returned so that rows can be
        // attached to this head. The one date given serves as both document and movement date.
        const int prg = prossimo++;
        a.esegui("INSERT INTO MG_MOVMAGT (prg_movimento, cod_tipodoc, Des_Num_Doc, Dat_Doc, "
                 "dat_movimento, cod_clifor_c, cod_dep_mov, num_esercizio) VALUES (?, ?, ?, ?, ?, "
                 "?, ?, 2024)",
                 {prg, tipo, numero, data, data, cliente, deposito});
        return prg;
    }
    // Values for one movement row. The QVariant fields left unset are written as NULL, while flags
    // starts as fifteen zeros, so a test that needs a NULL there must assign an empty QVariant.
    struct Riga {
        QString articolo = "OLIVE01";
        double quantita = 0;
        QString causale = "CAR";
        QVariant libero1;
        QVariant libero2;
        QVariant libero3;
        QVariant flags = QString(15, u'0');
        QString tipo = "A";
        QString descrizione;
        QString data; // the head's when empty
        QVariant acidita;
    };
    // A row with the fields the function sets, the others as declared.
    static Riga nuovaRiga(const std::function<void(Riga&)>& imposta) {
        Riga r;
        imposta(r);
        return r;
    }
    int conta(const QString& sql) { return valore(sql).toInt(); }
    void riga(int prg, int n, const Riga& r, const QString& deposito = "002") {
        // Without a date of its own the row takes the movement date of its head, which must
        // therefore have been inserted already.
        const QVariant data = r.data.isEmpty()
                                  ? valore("SELECT dat_movimento FROM MG_MOVMAGT WHERE "
                                           "prg_movimento = ?",
                                           {prg})
                                  : QVariant(r.data);
        // The argument n is written as both the row key and the row number, and the unit is fixed
        // to KG. The depot is not read from the head: a head created in a depot other than 002
        // needs the same depot passed here.
        a.esegui("INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                 "ind_tiporiga, Cod_Art, Des_articolo_riga, Cod_Um_Doc, Qta_Merce, cod_dep_mov, "
                 "Cod_Caumag, dat_movimento, Dat_Doc, num_esercizio, des_campo_libero1, "
                 "des_campo_libero2, des_campo_libero3, des_campo_libero6, qta_campo_libero17) "
                 "VALUES (?, ?, ?, ?, ?, ?, 'KG', ?, ?, ?, ?, ?, 2024, ?, ?, ?, ?, ?)",
                 {prg, n, n, r.tipo, r.articolo, r.descrizione, r.quantita, deposito, r.causale,
                  data, data, r.libero1, r.libero2, r.libero3, r.flags, r.acidita});
    }
    // A load of one row; its number.
    int carico(const QString& tipo, const QString& data, const Riga& r,
               const QVariant& cliente = QStringLiteral("000123")) {
        const int prg = testata(tipo, data, cliente);
        riga(prg, 1, r);
        return prg;
    }
    // Reads the column that riga() fills from Riga::flags, so a test can compare the flags before
    // and after a print.
    QVariant flags(int prg, int n = 1) {
        return valore("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ? AND "
                      "prg_movimento_riga = ?",
                      {prg, n});
    }

    // Runs the print; the text file chosen in the save dialog when the device is File.
    Molitura::EsitoRegistriMolitura esegui(const ContestoHost& h) {
        // The file choice must be in place before CmdOK runs, as the print asks for it along the
        // way. It is the same path that file() reads afterwards.
        if (richiesta.dispositivo == Dispositivo::File)
            a.dialoghi.scegliFile(cartella.filePath(QStringLiteral("stampa.txt")));
        Molitura::EsecuzioneRegistriMolitura esecuzione(h, stato.stampa, registro,
                                                        parametri.Densita_Olio);
        return esecuzione.CmdOK(richiesta);
    }
    Molitura::EsitoRegistriMolitura esegui() { return esegui(hostDemo()); }
    QStringList file() {
        // Returns an empty list when the file can't be opened, for example because nothing was
        // printed. Latin-1 maps each byte to one character, which keeps column positions intact.
        // Line ends are unified and one final newline is dropped, so "a\r\nb\r\n" gives two lines
        // and not a third empty one.
        QFile f(cartella.filePath(QStringLiteral("stampa.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString testo = QString::fromLatin1(f.readAll());
        testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (testo.endsWith(u'\n'))
            testo.chop(1);
        return testo.split(u'\n');
    }
    // The body lines of the file: those after the heading's closing rule, up to the next rule.
    QStringList corpo() {
        const QStringList righe = file();
        QStringList corpo;
        // Any line starting with a dash counts as a rule and is left out. With rule, heading,
        // rule, rows, rule, the rows are met while the count is 2 and are kept. The count is never
        // reset, so the lines of later pages are not returned.
        int regole = 0;
        for (const QString& r : righe) {
            if (r.startsWith(u'-')) {
                ++regole;
                continue;
            }
            if (regole == 2)
                corpo << r;
        }
        return corpo;
    }
    // The columns of a line split at the separator.
    static QStringList colonne(const QString& riga, QChar separatore = u'|') {
        QStringList c = riga.split(separatore);
        // Drops what follows the last separator: "a|b|" splits into a, b and an empty text, and
        // gives a and b. A line must therefore end with the separator, or its last column is lost.
        c.removeLast();
        return c;
    }
};
