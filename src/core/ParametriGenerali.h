#pragma once

#include "platform/IniFile.h"

#include <QString>
#include <QtGlobal>

class PasswordVault;

// The general settings of section AMBIENTE, held in memory after leggi_Parametri_Generali.
struct ParametriGenerali {
    qint16 Formato_Data = 0;
    QString Azienda_Sel;
    QString Nome_Db_Azienda;
    QString Nome_Db_Comune;
    QString Nome_Server;
    qint16 Tipo_Connessione = 0;
    QString Nome_Utente;
    QString PassWord;
    // Driver of the SQL Server connections (key Driver_ODBC), FreeTDS when missing.
    QString Driver_ODBC = QStringLiteral("FreeTDS");
    // A data source of odbc.ini that names driver and server in place of Driver_ODBC and
    // Nome_Server (key DSN_ODBC); Nome_Server still names the server in messages.
    QString DSN_ODBC;
    // Further attributes of the connection string, as the administrator wrote them (key
    // Attributi_ODBC, "Port=1433;TDS_Version=7.4"); read by the connections.
    QString Attributi_ODBC;

    bool comuneSeparato() const { return Nome_Db_Comune != Nome_Db_Azienda; }
};

inline const QString kSezioneAmbiente = QStringLiteral("AMBIENTE");

// The settings file: the program folder followed by Q_Lutem.ini.
QString fileImpostazioni();

QString Leggi_Chiave_Ini(const QString& chiave, const QString& predefinito, const QString& sezione,
                         const QString& nomeFile);
void Scrive_Chiave_Ini(const QString& sezione, const QString& chiave, const QString& valore,
                       const QString& nomeFile);

// The folder that stands for the Windows folder (key Cartella_Windows, else the user's home),
// followed by "/".
QString Leggi_Cartella_Windows();

// Reads a numeric key: the leading number, rounded half to even, into 16 bits.
// nullopt on overflow.
std::optional<qint16> chiaveNumerica(const QString& valore);

struct ErroreImpostazioni {
    int numero = 0;
    QString testo() const {
        return QStringLiteral("Si è verificato l'errore%1 in leggi_Parametri_Generali").arg(numero);
    }
};

// Loads the general settings from section AMBIENTE of the given file. User and password are
// read unless Tipo_Connessione is 0; otherwise they keep what parametri holds.
std::optional<ErroreImpostazioni> leggi_Parametri_Generali(ParametriGenerali& parametri,
                                                           const QString& nomeFile,
                                                           const PasswordVault& cassaforte);
