#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "platform/Db.h"
#include "platform/RiportoFallimenti.h"
#include "support/ContestoHostDiProva.h"
#include "support/DatabaseDiProva.h"
#include "support/ScriptedDialoghi.h"
#include "support/SqlServerDiProva.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <ostream>

// Readable QVariant values in the messages of failed expectations.
inline void PrintTo(const QVariant& valore, std::ostream* os) {
    *os << valore.typeName() << "(" << valore.toString().toStdString() << ")";
}

// A company database and a separate common-archives database built from the host schema,
// with no rows: each test inserts the few rows it reads.
class AmbienteHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        copia(QStringLiteral("QAZI001"));
        copia(QStringLiteral("QCOMUNE"));
        azienda = apri(QStringLiteral("QAZI001"));
        comune = apri(QStringLiteral("QCOMUNE"));
        // As the connection opener does: a posting reaches the common archives from here.
        ASSERT_TRUE(azienda.collegaArchivioComune(comune).ok());
    }

    // The empty databases are built from the schema once and copied for each test; their
    // folder goes with the test program.
    static DatabaseDiProva& modelli() {
        static const std::unique_ptr<DatabaseDiProva> database = [] {
            auto d = std::make_unique<DatabaseDiProva>();
            d->crea(QStringLiteral("QAZI001"), {QStringLiteral("azienda")});
            d->crea(QStringLiteral("QCOMUNE"), {QStringLiteral("comune")});
            d->crea(QStringLiteral("QAZICOM"),
                    {QStringLiteral("azienda"), QStringLiteral("comune")});
            return d;
        }();
        return *database;
    }

    // A copy of one of the empty databases (QAZI001, QCOMUNE, QAZICOM) under another name.
    void copia(const QString& modello, const QString& nome = QString()) {
        DatabaseDiProva::copia(
            modelli().cartella() + u'/' + modello + QStringLiteral(".sqlite"),
            cartella.filePath((nome.isEmpty() ? modello : nome) + QStringLiteral(".sqlite")));
    }

    QString server() const { return QStringLiteral("sqlite:") + cartella.path(); }

    Db apri(const QString& nome) const {
        Db db;
        SpecificaConnessione s;
        s.nomeServer = server();
        s.nomeDatabase = nome;
        const DbError e = db.apri(s);
        EXPECT_TRUE(e.ok()) << e.descrizione.toStdString();
        return db;
    }

    ContestoHost contesto(const QString& tipoLavoro = QStringLiteral("00")) {
        return contestoHostDiProva(azienda, comune, dialoghi, tipoLavoro);
    }

    // A context whose connections are closed: every query fails.
    ContestoHost contestoChiuso() {
        return ContestoHost{chiusa,
                            chiusa,
                            QStringLiteral("QAZI001"),
                            QStringLiteral("QCOMUNE"),
                            QStringLiteral("001"),
                            QStringLiteral("00"),
                            dialoghi};
    }

    static void esegui(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.esegui(sql, parametri);
        ASSERT_TRUE(r.ok()) << r.errore.descrizione.toStdString() << " in " << sql.toStdString();
    }

    // A write by another workstation: straight to the file of the database, by a connection
    // of its own, so that nothing in this process counts it.
    void eseguiDaAltraPostazione(const QString& nomeDatabase, const QString& sql) const {
        const QString connessione = QStringLiteral("altra-postazione");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione);
            db.setDatabaseName(Db::fileIncorporato(server(), nomeDatabase));
            const bool aperto = db.open();
            QSqlQuery q(db);
            EXPECT_TRUE(aperto && q.exec(sql))
                << db.lastError().text().toStdString() << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(connessione);
    }

    static int conta(Db& db, const QString& sql, const Parametri& parametri = {}) {
        const SqlServerDiProva::DellaProva dellaProva;
        const auto r = db.scalare(sql, parametri);
        EXPECT_TRUE(r.ok()) << r.errore.descrizione.toStdString();
        return r.valore ? r.valore->toInt() : -1;
    }

    // What a writer left, shown as its caller shows it (riporta); its skip flag.
    qint16 riportato(const EsitoScrittura& esito) {
        riporta(contesto(), esito.Fallimenti);
        return esito.Salta;
    }

    // True when exactly one error report of the routine was shown.
    ::testing::AssertionResult unErroreDi(const QString& routine) const {
        const QString inizio = QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                               routine + QStringLiteral(" :\n\r");
        if (dialoghi.voci().size() != 1)
            return ::testing::AssertionFailure()
                   << dialoghi.voci().size()
                   << " messages: " << dialoghi.testi().join(QStringLiteral(" / ")).toStdString();
        if (!dialoghi.voci().first().testo.startsWith(inizio) ||
            dialoghi.voci().first().icona != Dialoghi::Icona::Critico)
            return ::testing::AssertionFailure() << dialoghi.voci().first().testo.toStdString();
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir cartella;
    Db azienda;
    Db comune;
    Db chiusa;
    ScriptedDialoghi dialoghi;
};
