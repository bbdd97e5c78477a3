#pragma once

// The demo company as run.sh creates it, opened through the whole menu, for the tests that walk
// the README's roads (one file a group of roads).

#include "app/FinestreSuite.h"
#include "support/AmbienteShell.h"
#include "support/AvvioSenzaParConnESceAzi.h"
#include "support/CartelleProva.h"
#include "support/SqlServerDiProva.h"

#include "cellar/windows/ModelliContenitori.h"
#include "core/ParametriCondivisi.h"
#include "core/SerbatoioVaso.h"
#include "milling/workbench/FrmGDDT.h"
#include "platform/Cp1252.h"
#include "platform/StampanteRegistrata.h"
#include "shell/AttivaModuli.h"
#include "shell/Avvio.h"
#include "shell/Q_QxMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

// Closes, as the user does, each parameter window that a register opens by itself on its
// first use; records their names.
class ParametriAllaPrimaApertura {
public:
    ParametriAllaPrimaApertura() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale || modale->property("chiusa_dalla_prova").toBool())
                return;
            modale->setProperty("chiusa_dalla_prova", true);
            aperte << modale->objectName();
            modale->close();
        });
        timer_.start();
    }
    QStringList aperte;

private:
    QTimer timer_;
};

// The README's roads through the suite on a demo company as run.sh creates it: the program's
// windows from its menu, the wine module brought up at the first start, a printer chosen, and
// the telematic folders of the parameter records in this test's folder. Every message goes
// through the scripted dialogs; what a road may show is listed road by road.
class StradeDemo : public testing::Test {
protected:
    AmbienteShell a;
    AvvioSenzaParConnESceAzi avvio;
    ParametriCondivisi parametri;
    QTemporaryDir uscita;
    std::unique_ptr<Q_QxMenu> menu;

    void SetUp() override {
        a.database.creaAziendaDemo();
        a.impostazioniComplete();
        a.scrivi(QStringLiteral("PATH_FILE_TEMP"), uscita.path() + u'/');
        auto stampante = std::make_unique<StampanteRegistrata>();
        stampante->impostaStampanti({{"Laser", "HP", "LPT1:"}}, 0);
        a.stato.stampa.usaStampante(std::move(stampante));
        a.ini.write(QStringLiteral("STAMPANTE"), QStringLiteral("Printer"),
                    QStringLiteral("Laser,HP,LPT1:"));
        qputenv("QLUTEM_HOME", CartelleProva::risorse().toLocal8Bit());
        menu = std::make_unique<Q_QxMenu>(a.stato, parametri, avvio, controlliModuloVino);
        registraFinestreSuite(menu->registrazione());
        a.dialoghi.rispondi(true); // "Conversione Tabelle q/Lutem alla Rel. 3.0"
        ASSERT_EQ(menu->avvia(), Avvio::Esito::Pronto);
        ASSERT_EQ(a.dialoghi.voci().size(), 2) << messaggi().toStdString();
        EXPECT_TRUE(a.dialoghi.voci()[1].testo.startsWith("Sono state convertite n.<"));
        a.dialoghi.svuota();

        Db& azienda = a.stato.connessioni.azienda();
        for (const char* cartella : {"upload", "accise"})
            ASSERT_TRUE(QDir(uscita.path()).mkpath(QString::fromLatin1(cartella)));
        ASSERT_TRUE(azienda
                        .esegui("UPDATE XX_PAR_EXPORT SET campo_02 = ? WHERE cod_rec IN "
                                "('012', '030')",
                                {cartellaUpload()})
                        .ok());
        ASSERT_TRUE(azienda
                        .esegui("UPDATE XX_PAR_EXPORT SET campo_09 = ? WHERE cod_rec = '004'",
                                {uscita.filePath(QStringLiteral("accise")) + u'/'})
                        .ok());
    }
    void TearDown() override {
        delete menu->finestre().aperta(QStringLiteral("Q_G_PROD"));
        qunsetenv("QLUTEM_HOME");
    }

    QString cartellaUpload() const { return uscita.filePath(QStringLiteral("upload")) + u'/'; }
    QString messaggi() const { return a.dialoghi.testi().join(QStringLiteral(" / ")); }
    // Lines as one text, so that a failure shows them.
    static std::string testo(const QStringList& righe) { return righe.join(u'\n').toStdString(); }
    Db& azienda() { return a.stato.connessioni.azienda(); }
    QStringList righe(const QString& sql) {
        const SqlServerDiProva::DellaProva dellaProva;
        QStringList r;
        const auto letto = azienda().scorri(sql, {}, [&r](const QSqlRecord& riga) {
            QStringList colonne;
            for (int i = 0; i < riga.count(); ++i)
                colonne << riga.value(i).toString();
            r << colonne.join(u'|');
            return true;
        });
        EXPECT_TRUE(letto.ok()) << letto.descrizione.toStdString();
        return r;
    }
    // The lines of a text file the suite wrote, or nullopt when it wrote none.
    static std::optional<QStringList> righeFile(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QStringList r = Cp1252::decode(f.readAll()).split(QStringLiteral("\r\n"));
        r.removeAll(QString());
        return r;
    }
    // The lines of a run log, written in UTF-8.
    static QStringList righeLog(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList r = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        r.removeAll(QString());
        return r;
    }
    // The run logs the suite left in its temporary folder and in the telematic folders.
    QStringList logScritti() const {
        QStringList r;
        QDirIterator it(uscita.path(), {QStringLiteral("*.log")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(uscita.path()).relativeFilePath(it.next());
        r.sort();
        return r;
    }

    QWidget* apri(const char* voce, const QString& nome) {
        QAction* azione = menu->findChild<QAction*>(QString::fromUtf8(voce));
        EXPECT_TRUE(azione && azione->isEnabled()) << voce;
        if (!azione || !azione->isEnabled())
            return nullptr;
        azione->trigger();
        QWidget* finestra = menu->finestre().aperta(nome);
        EXPECT_NE(finestra, nullptr) << voce;
        if (finestra) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(finestra)) << voce;
        }
        return finestra;
    }
    void chiudi(QWidget* finestra, const QString& nome) {
        finestra->close();
        QTRY_VERIFY(menu->finestre().aperta(nome) == nullptr);
    }
    template <typename T> static T* c(QWidget* w, const char* nome) {
        T* figlio = w->findChild<T*>(QString::fromUtf8(nome));
        EXPECT_NE(figlio, nullptr) << nome;
        return figlio;
    }
    // Clicks into the box, types over its text and leaves it for another control.
    static void digita(QWidget* w, const char* nome, const QString& valore,
                       const char* poi = "CmdExit") {
        auto* campo = c<QLineEdit>(w, nome);
        ASSERT_NE(campo, nullptr);
        ASSERT_TRUE(campo->isEnabled()) << nome;
        campo->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        campo->selectAll();
        QTest::keyClicks(campo, valore);
        c<QWidget>(w, poi)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    static void scegliVaso(QWidget* w, const char* nome, const QString& codice) {
        auto* vasi = c<QComboBox>(w, nome);
        int linea = -1;
        for (int i = 0; i < vasi->count(); ++i)
            if (vasi->itemData(i, ModelloContenitori::kRuoloCodice).toString() == codice)
                linea = i;
        ASSERT_GT(linea, 0) << codice.toStdString();
        vasi->setCurrentIndex(linea);
        emit vasi->activated(linea);
    }
    static void clic(QWidget* w, const char* nome) {
        auto* pulsante = c<QAbstractButton>(w, nome);
        ASSERT_NE(pulsante, nullptr);
        ASSERT_TRUE(pulsante->isEnabled()) << nome;
        pulsante->click();
    }

    // The cellar operation window of the wine item on the cellar depot of the demo (the
    // window opens on the host's main depot "000", which the demo does not have).
    QWidget* cantinaVino() {
        QWidget* w = apri("M_G_Pro", QStringLiteral("Q_G_PROD"));
        if (w)
            digita(w, "Cod_Dep", QStringLiteral("001"));
        return w;
    }
    struct Testata {
        const char* tipo;
        const char* data;
        const char* numero;
        const char* ora;
    };
    static void testata(QWidget* w, const Testata& t) {
        digita(w, "Cod_Doc", QString::fromLatin1(t.tipo));
        digita(w, "DT_0", QString::fromLatin1(t.data));
        digita(w, "DT_1", QString::fromLatin1(t.data));
        digita(w, "Num_Doc_0", QString::fromLatin1(t.numero));
        digita(w, "Ora_Reg", QString::fromLatin1(t.ora));
    }
};

const QString kEseguita = QStringLiteral("La Operazione è stata eseguita correttamente.");
const QString kTerminata = QStringLiteral("Elaborazione Terminata");
