/*
 * Sets up everything a document template run needs and reads back what it leaves behind. A test
 * writes a template with modello, names it with stampaScelta, adds articles, parties or a
 * movement, opens a device with apri if the template is a text one, and starts the run with corri.
 * Results are then read from the text file, the documents folder, the recorded desktop and the
 * panel messages. The device must be opened before corri, which hands it to the run only if apri
 * has succeeded.
 */
#pragma once

#include "AmbienteFusioneModelli.h"

#include "core/Dispositivo.h"
#include "hostdb/CacheLetture.h"
#include "platform/Percorsi.h"
#include "prints/templates/engine/EsecuzioniModelli.h"
#include "prints/templates/engine/RisolutoreCampi.h"
#include "suitedb/SchemaSuite.h"
#include "support/AmbienteHost.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

// A company with the suite's tables, a template folder and a documents folder, and one run of
// a work mode over them: the real field resolver, the recorded printer, the viewer or a text
// file as device, the scripted dialogs and free-variable dialog.
class AmbienteEsecuzioniModelli : public AmbienteHost {
protected:
    DesktopRegistrato desktop;
    Desktop* desktopRun = &desktop; // the desktop the run opens its documents with
    // Holds the templates, the documents, the settings file and the text output. Declared before
    // stampa, so it is destroyed after it.
    QTemporaryDir lavoro;
    std::unique_ptr<StatoStampa> stampa;
    // Owned by stampa; this pointer is just for looking at what was printed.
    StampanteRegistrata* stampante = nullptr;
    StampeDocumenti::ContestoFusione run;
    StampeDocumenti::SelezioniModello selezioni;
    InputVariabiliRegistrato variabili;
    QStringList pannello;
    QString img;
    QString documenti;
    bool conDispositivo = false;

    void SetUp() override {
        AmbienteHost::SetUp();
        ASSERT_TRUE(lavoro.isValid());
        ContestoSuite suite{azienda, dialoghi};
        for (const char* tabella : {"XX_PAR_REGLUTEM", "XX_TAB_ORIGINE"})
            ASSERT_EQ(creaTabellaSuite(suite, *tabellaSuite(QLatin1String(tabella)),
                                       QStringLiteral("Crea"))
                          .esito,
                      0);
        img = lavoro.filePath(QStringLiteral("img"));
        documenti = lavoro.filePath(QStringLiteral("documenti"));
        QDir().mkpath(img);
        QDir().mkpath(documenti);
        stampa = std::make_unique<StatoStampa>(dialoghi, desktop,
                                               lavoro.filePath(QStringLiteral("Q_Lutem.ini")));
        auto registrata = std::make_unique<StampanteRegistrata>();
        // Taken before the move, which leaves the unique_ptr empty.
        stampante = registrata.get();
        stampa->usaStampante(std::move(registrata));
        run.Path_File_Img = img;
        run.Path_File_Rtf = documenti;
        run.Sel_Su_Cod_Art = QString(15, u'*');
        run.Dt_Stampa = QStringLiteral("31/12/2024");
    }

    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper but not the
    // test that called it.
    void modello(const QString& nome, const QByteArray& contenuto) {
        QFile f(unisciPercorso(img, nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    // The chosen print: its template and row-block field.
    void stampaScelta(const QString& nome, const QString& campo999 = QString()) {
        run.nomeModello = nome;
        // Looks at the last three letters in any case: "lettera.rtf" gives 1, "lettera.txt" gives
        // 0.
        run.Stampa_Rtf = nome.right(3).toUpper() == u"RTF" ? 1 : 0;
        run.Campo_999 = campo999;
    }
    // Opens the device of a text template: Dispositivo::Stampa, Video or File (testo.txt).
    void apri(qint16 dispositivo) {
        stampa->dispositivo.Dispositivo_Stampa = dispositivo;
        if (dispositivo == Dispositivo::File)
            dialoghi.scegliFile(fileTesto());
        // If this fails the function ends here, conDispositivo stays false and the run gets no
        // device.
        ASSERT_EQ(Init_Dispositivo(*stampa, 132), 0);
        conDispositivo = true;
    }
    QString fileTesto() const { return lavoro.filePath(QStringLiteral("testo.txt")); }
    // The lines of the text file once the device is closed.
    QStringList righeFile() {
        // Closing first makes sure the last lines are on disk.
        chiudi_dispositivo(*stampa);
        QFile f(fileTesto());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString testo = QString::fromLatin1(f.readAll());
        // The last line end is removed so that splitting adds no empty line: "A\r\nB\r\n" gives
        // two. An empty file gives an empty list, and so does one holding a single blank line.
        if (testo.endsWith(QStringLiteral("\r\n")))
            testo.chop(2);
        return testo.isEmpty() ? QStringList() : testo.split(QStringLiteral("\r\n"));
    }
    // A missing document and an empty one both give an empty array.
    QByteArray documento(const QString& nome) const {
        QFile f(unisciPercorso(documenti, nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Names without folders, in the order of opening. It reads the recorded desktop, so documents
    // opened through another desktopRun do not appear.
    QStringList aperti() const {
        QStringList nomi;
        for (const QUrl& url : desktop.aperti)
            nomi.append(QFileInfo(url.toLocalFile()).fileName());
        return nomi;
    }
    // Hidden files are listed too, which shows a temporary file left in the folder.
    QStringList fileDocumenti() const {
        return QDir(documenti).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The run of the work mode over the company; gives Salta.
    qint16 corri(const QString& tipoLavoro) {
        run.Tipo_Lavoro = tipoLavoro;
        // Context, cache and resolver are built again for each run, each on top of the one before.
        // A new cache means that rows changed between two runs are read again.
        host = std::make_unique<ContestoHost>(contesto(tipoLavoro));
        cache = std::make_unique<CacheLetture>(*host);
        risolutore = std::make_unique<ModelliDocumento::RisolutoreCampi>(
            *cache, tipoLavoro, ModelliDocumento::ParametriMvv{});
        StampeDocumenti::AmbienteFusione fusione{
            run,      *risolutore, variabili,
            dialoghi, *desktopRun, conDispositivo ? stampa.get() : nullptr};
        StampeDocumenti::AmbienteModello ambienteRun{fusione, *risolutore, *cache,
                                                     [this](const QString& t) {
                                                         pannello.append(t);
                                                     }};
        // "1" goes through the articles and "2" through the parties; any other mode takes the
        // movement rows.
        if (tipoLavoro == u"1")
            return StampeDocumenti::Esamina_MG_ARTBASE(ambienteRun, selezioni);
        if (tipoLavoro == u"2")
            return StampeDocumenti::Esamina_CA_ANAGRAFICHE(ambienteRun, selezioni);
        return StampeDocumenti::Esamina_MG_MOVMAGR(ambienteRun, selezioni);
    }

    // The names in colonne and the entries of valori must agree in number and order: "x, y" with
    // two values adds two columns and two placeholders after the fixed 'PZ'. The default
    // description is stored as Null.
    void articolo(const QString& codice, const QVariant& descrizione = QVariant(),
                  const QString& colonne = QString(), const Parametri& valori = {}) {
        Parametri tutti{codice, descrizione};
        tutti.append(valori);
        esegui(azienda,
               QStringLiteral("INSERT INTO MG_ARTBASE (cod_art, des_articolo, cod_um") +
                   (colonne.isEmpty() ? QString() : QStringLiteral(", ") + colonne) +
                   QStringLiteral(") VALUES (?, ?, 'PZ'") +
                   QString(QStringLiteral(", ?")).repeated(valori.size()) + u')',
               tutti);
    }
    void parte(const QString& codice, const QString& nome) {
        // Parties go to the common database, while articles and movements go to the company's.
        esegui(comune, "INSERT INTO CA_ANAGRAFICHE (cod_anagra, des_ragsoc) VALUES (?, ?)",
               {codice, nome});
    }
    // Movement 1 and its rows: (article, quantity) each, row kind "A".
    void movimento(const QVariant& cliente, const QList<std::pair<QString, double>>& righe,
                   const QString& causale = QStringLiteral("CAU")) {
        esegui(azienda, "INSERT INTO MG_MOVMAGT (prg_movimento, cod_clifor_c) VALUES (1, ?)",
               {cliente});
        qint32 n = 0;
        for (const auto& [codice, quantita] : righe) {
            ++n;
            // The counter serves both as row key and as row number. The first row takes the given
            // reason code and the later ones "ALTRA", so a test can tell which row a value came
            // from.
            esegui(azienda,
                   "INSERT INTO MG_MOVMAGR (prg_movimento, prg_movimento_riga, num_riga, "
                   "ind_tiporiga, cod_art, des_articolo_riga, qta_merce, cod_caumag) VALUES "
                   "(1, ?, ?, 'A', ?, ?, ?, ?)",
                   {n, n, codice, QStringLiteral("DESCR ") + codice, quantita,
                    n == 1 ? causale : QStringLiteral("ALTRA")});
        }
        // Selects the movement for the run, so a test need not do it.
        selezioni.prgMovimento = QStringLiteral("1");
    }

    // Kept in order of dependence: destruction runs backwards, so the resolver goes before the
    // cache and the cache before the context.
    std::unique_ptr<ContestoHost> host;
    std::unique_ptr<CacheLetture> cache;
    std::unique_ptr<ModelliDocumento::RisolutoreCampi> risolutore;
};
