/*
 * Drives a register run from request to result without opening the window, then reads back what
 * the run left. SetUp adds the print state to the databases of the base fixture, richiesta() fills
 * a request and corri() executes it. The helpers after that turn files, stored totals and dialogs
 * into plain strings and lists that a test can compare directly. Output paths lie under uscita, so
 * the files go away with the fixture.
 */
#pragma once

// The oil company of the register tests with what a run through the register window needs:
// the print state on a recorded printer and a printer section of 66 portrait lines without
// margins, a recording desktop, the telematic folder in the test's folder, and a request for
// depot 000 over March 2025 as the window fills it.

#include "RegistroOlioDiProva.h"

#include "core/Dispositivo.h"
#include "core/ParametriCondivisi.h"
#include "core/ParametriGenerali.h"
#include "core/StatoStampa.h"
#include "oil/register/EsecuzioneRegistroOlio.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"
#include "platform/StampanteRegistrata.h"
#include "suitedb/RecordProgressivi.h"
#include "support/DesktopRegistrato.h"
#include "support/SqlServerDiProva.h"

#include <QFile>
#include <QTemporaryDir>

class EsecuzioneRegistroOlioDiProva : public RegistroOlioDiProva {
protected:
    QTemporaryDir uscita;
    DesktopRegistrato desktop;
    ParametriCondivisi condivisi;
    // Declared after desktop, from which it is built, so it is destroyed before it.
    std::unique_ptr<StatoStampa> statoStampa;
    StampanteRegistrata* stampante = nullptr;
    Olio::StatoRegistroOlio stato;
    // A fixed date keeps results independent of the day the tests run; a test may assign another
    // before corri().
    QDate oggi{2026, 12, 17};

    void SetUp() override {
        RegistroOlioDiProva::SetUp();
        ASSERT_TRUE(uscita.isValid());
        statoStampa = std::make_unique<StatoStampa>(dialoghi, desktop,
                                                    uscita.filePath(QStringLiteral("Q_Lutem.ini")));
        auto s = std::make_unique<StampanteRegistrata>();
        s->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        // The raw pointer is taken before ownership moves to statoStampa, and is valid only as
        // long as statoStampa keeps this printer.
        stampante = s.get();
        statoStampa->usaStampante(std::move(s));
        statoStampa->mostraVideo = [](const QString&) {
        };
        IniFile ini(statoStampa->fileImpostazioni);
        // The setting repeats the name, driver and port registered above, so the chosen printer is
        // one that exists in the list.
        ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                  QStringLiteral("Laser,HP,LPT1:"));
        ini.write(kSezioneAmbiente, QStringLiteral("PATH_FILE_TEMP"), uscita.path() + u'/');
        statoStampa->parametri.Orientamento_Stampa = QStringLiteral("1");
        statoStampa->parametri.Righe_Pagina = 66;
        statoStampa->parametri.Margine_Superiore = 0;
        statoStampa->parametri.Margine_Inferiore = 0;
        // Only the field and width lists come from the window's state; the rest of stato keeps its
        // defaults. The base SetUp must have run, since statoFinestra() reads depots and
        // categories from the database.
        stato.Campi_Stampa = statoFinestra().Campi_Stampa;
        stato.Lunghezze_Stampa = statoFinestra().Lunghezze_Stampa;
    }

    QString cartellaUpload() const { return uscita.filePath(QStringLiteral("upload")); }
    QString fileRegistro() const {
        return uscita.filePath(QStringLiteral("Reg_Olio_20250331.txt"));
    }

    Olio::RichiestaRegistroOlio richiesta(qint16 tipo) {
        Olio::RichiestaRegistroOlio r;
        r.titolo = QStringLiteral("Registro di Carico Scarico degli Oli Vergini e Extra Vergini "
                                  "di Oliva");
        r.Tstampa = tipo;
        r.dstampa = 2;
        // Dates are in day/month/year form here, while the run state uses year, month and day
        // without separators: 01/03/2025 corresponds to 20250301 in statoFinestraOlio().
        r.TData = QStringLiteral("01/03/2025");
        r.TDataF = QStringLiteral("31/03/2025");
        r.Anno_Sel = QStringLiteral("2025");
        r.Deposito_Sel = {QStringLiteral("000 - Deposito Centrale")};
        r.Deposito_Sel_Scelto = 0;
        r.Deposito_Corrente = QStringLiteral("000");
        ContestoSuite s = suite();
        // Read on each call, so changes a test makes to the parameter records beforehand can reach
        // the request.
        const LetturaParametriOlio olio = leggiParametriOlio(s);
        EXPECT_EQ(olio.esito, 0);
        r.parametri = olio.valore;
        r.Tp_Doc_Scarico = QStringLiteral("SCM");
        r.parametriExport.cartella = cartellaUpload() + u'/';
        return r;
    }

    Olio::EsitoRegistroOlio corri(const Olio::RichiestaRegistroOlio& r) {
        Olio::EsecuzioneRegistroOlio esecuzione(host(), *statoStampa, desktop, condivisi, stato);
        // The date is passed as a function that reads oggi at the moment it is called.
        esecuzione.oggi([this] { return oggi; });
        return esecuzione.CmdOK(r);
    }

    // A final print of March 2025 to the file, with its progress read first as the window does.
    Olio::EsitoRegistroOlio definitivaDiMarzo() {
        // The file choice is scripted before the run, because CmdOK has already finished when
        // corri() returns.
        dialoghi.scegliFile(fileRegistro());
        return corri(richiesta(Olio::kElaborazioneDefinitiva));
    }

    // The lines of a register file (Windows-1252) and of a run log (UTF-8).
    static QStringList righeDi(const QString& percorso) {
        return righeDelTesto(percorso, &Cp1252::decode);
    }
    static QStringList righeLogDi(const QString& percorso) {
        return righeDelTesto(percorso, [](const QByteArray& b) { return QString::fromUtf8(b); });
    }
    // The decoder is a plain function pointer, so a lambda passed here must not capture anything.
    static QStringList righeDelTesto(const QString& percorso,
                                     QString (*decodifica)(const QByteArray&)) {
        QFile f(percorso);
        // A file that cannot be opened gives an empty list, whereas an empty file gives a list
        // with one empty string. Opening without text mode keeps the CRLF pairs that the split
        // relies on.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString testo = decodifica(f.readAll());
        // Cutting the last terminator avoids an empty entry at the end: A CRLF B CRLF gives two
        // lines, not three.
        if (testo.endsWith(QStringLiteral("\r\n")))
            testo.chop(2);
        return testo.split(QStringLiteral("\r\n"));
    }
    QStringList righeRegistro() const { return righeDi(fileRegistro()); }

    // Reads a single value without naming a row, which suits the base fixture's movements of one
    // row each.
    QString flags(int prg) {
        return testo("SELECT des_campo_libero6 FROM MG_MOVMAGR WHERE prg_movimento = ?", {prg});
    }
    // Bulk loads and unloads of ITA01, depot 000, 2025.
    QString totaliAnno() {
        return testo("SELECT qta_carichi_sfuso || ' ' || qta_scarichi_sfuso FROM XX_PRO_CATOLIO "
                     "WHERE cod_cat = 'ITA01' AND cod_dep = '000' AND num_esercizio = 2025");
    }
    // Last row, last page and date of the progress row of depot 000, 2025.
    QString progressivo() {
        ContestoSuite s = suite();
        qint32 riga = -1;
        qint16 pagina = -1;
        QString data;
        const qint16 esito = Leggi_XX_PRO_REGLUTEM(s, Olio::kRegistroOlio, QStringLiteral("000"),
                                                   2025, riga, pagina, data)
                                 .esito;
        if (esito != 0)
            return QStringLiteral("assente");
        // Row 3 on page 1, for example, gives "3 1 " followed by the date as read.
        return QStringLiteral("%1 %2 %3").arg(riga).arg(pagina).arg(data);
    }
    QString testo(const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = azienda.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        // The word "assente" marks a query without a value, which keeps it distinct from an empty
        // text.
        return r.valore ? r.valore->toString() : QStringLiteral("assente");
    }
    // Looks through the dialogs recorded so far, so a critical one from an earlier run in the same
    // test still counts.
    bool critico() const {
        const auto& voci = dialoghi.voci();
        return std::any_of(voci.begin(), voci.end(),
                           [](const auto& v) { return v.icona == Dialoghi::Icona::Critico; });
    }
    QStringList testi() const { return dialoghi.testi(); }
};
