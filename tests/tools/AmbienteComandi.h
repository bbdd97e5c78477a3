#pragma once

#include "core/ContestoFinestra.h"
#include "core/ParametriCondivisi.h"
#include "core/StatoSuite.h"
#include "platform/PasswordVault.h"
#include "support/ApriFinestreDiProva.h"
#include "support/CartelleProva.h"
#include "support/DesktopRegistrato.h"
#include "support/ScriptedDialoghi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Small databases of the host's layout (company, common archives, qSYS, the company's history)
// each with one table Prova, and the suite's state connected to them.
struct AmbienteComandi {
    QTemporaryDir cartellaDb;
    QTemporaryDir cartellaComandi;
    PasswordVault cassaforte{cartellaDb.filePath(QStringLiteral("password.key"))};
    ScriptedDialoghi dialoghi;
    DesktopRegistrato desktop;
    ApriFinestreDiProva finestre;
    ParametriCondivisi parametri;
    StatoSuite stato{dialoghi, desktop, cassaforte,
                     cartellaDb.filePath(QStringLiteral("Q_Lutem.ini"))};

    AmbienteComandi() {
        for (const QString nome : {"QAZI001", "QCOMUNE", "qSYS", "AZI_001_STO"}) {
            QFile vuoto(cartellaDb.filePath(nome + QStringLiteral(".sqlite")));
            EXPECT_TRUE(vuoto.open(QIODevice::WriteOnly));
            vuoto.close();
            Db db = apri(nome);
            EXPECT_TRUE(db.esegui(QStringLiteral("CREATE TABLE Prova (codice int PRIMARY KEY, "
                                                 "testo varchar(30))"))
                            .ok());
        }
        stato.parametri.Nome_Server = QStringLiteral("sqlite:") + cartellaDb.path();
        stato.parametri.Nome_Db_Azienda = QStringLiteral("QAZI001");
        stato.parametri.Nome_Db_Comune = QStringLiteral("QCOMUNE");
        stato.parametri.Azienda_Sel = QStringLiteral("001");
        EXPECT_EQ(stato.connessioni.Apri_Data_Base_Q(stato.parametri, dialoghi), 0);
    }

    Db apri(const QString& nome) const {
        Db db;
        SpecificaConnessione s;
        s.nomeServer = QStringLiteral("sqlite:") + cartellaDb.path();
        s.nomeDatabase = nome;
        const DbError errore = db.apri(s);
        EXPECT_TRUE(errore.ok()) << errore.descrizione.toStdString();
        return db;
    }

    // The texts of table Prova of a database, by code.
    QStringList testi(const QString& nome) const {
        Db db = apri(nome);
        QStringList t;
        const auto r = db.righe(QStringLiteral("SELECT testo FROM Prova ORDER BY codice"));
        EXPECT_TRUE(r.ok());
        for (const QSqlRecord& riga : r.valore)
            t << riga.value(0).toString();
        return t;
    }

    // The context of a window opened by the menu with the given work mode.
    ContestoFinestra contesto(const QString& tipoLavoro = QString()) {
        Apertura apertura;
        apertura.Tipo_Lavoro = tipoLavoro;
        return ContestoFinestra(stato, finestre, parametri, apertura,
                                ContestoFinestra::Origine::Menu);
    }

    // The folder of the command files, with its separator.
    QString cartella() const { return cartellaComandi.path() + QDir::separator(); }

    // A fixture command file copied into the folder.
    QString copiaFixture(const QString& nome) {
        const QString destinazione = cartella() + nome;
        EXPECT_TRUE(QFile::copy(CartelleProva::fixture() + QStringLiteral("/comandi_sql/") + nome,
                                destinazione));
        QFile(destinazione).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return nome;
    }

    // A command file of the given lines.
    QString scrivi(const QString& nome, const QStringList& righe) {
        QFile file(cartella() + nome);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(righe.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        return nome;
    }
};
