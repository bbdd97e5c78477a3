/*
 * Reads and writes the suite's settings in an ini file and loads the general parameters from its
 * AMBIENTE section. The key functions build an IniFile for each call, while
 * leggi_Parametri_Generali uses one for all its keys. Numeric keys go through chiaveNumerica,
 * whose empty result becomes an overflow error.
 */
#include "core/ParametriGenerali.h"

#include "platform/ConversioniNumeriche.h"
#include "platform/PasswordVault.h"
#include "platform/ProgramFolder.h"

#include <QDir>

QString fileImpostazioni() {
    return ProgramFolder::file(QStringLiteral("Q_Lutem.ini"));
}

QString Leggi_Chiave_Ini(const QString& chiave, const QString& predefinito, const QString& sezione,
                         const QString& nomeFile) {
    return IniFile(nomeFile).read(sezione, chiave, predefinito);
}

void Scrive_Chiave_Ini(const QString& sezione, const QString& chiave, const QString& valore,
                       const QString& nomeFile) {
    IniFile(nomeFile).write(sezione, chiave, valore);
}

// An empty or missing key falls back to the user's home folder. The result ends with a slash, so a
// file name can be appended directly.
QString Leggi_Cartella_Windows() {
    QString cartella = Leggi_Chiave_Ini(QStringLiteral("Cartella_Windows"), QString(),
                                        kSezioneAmbiente, fileImpostazioni());
    if (cartella.isEmpty())
        cartella = QDir::homePath();
    if (!cartella.endsWith(u'/'))
        cartella += u'/';
    return cartella;
}

std::optional<qint16> chiaveNumerica(const QString& valore) {
    return ConversioniNumeriche::intero16(ConversioniNumeriche::numeroIniziale(valore));
}

// Fields are filled as they are read, so an error leaves parametri partly updated: if
// Tipo_Connessione fails, the date format and the names before it are already replaced. nullopt
// means that everything was read.
std::optional<ErroreImpostazioni> leggi_Parametri_Generali(ParametriGenerali& parametri,
                                                           const QString& nomeFile,
                                                           const PasswordVault& cassaforte) {
    const IniFile ini(nomeFile);
    const auto chiave = [&ini](const char* nome) {
        return ini.read(kSezioneAmbiente, QString::fromLatin1(nome), QString());
    };

    const auto formato = chiaveNumerica(chiave("Formato_Data"));
    if (!formato)
        return ErroreImpostazioni{ConversioniNumeriche::kErroreOverflow};
    parametri.Formato_Data = *formato;
    parametri.Azienda_Sel = chiave("Azienda_Sel");
    parametri.Nome_Db_Azienda = chiave("Nome_Db_Azienda");
    parametri.Nome_Db_Comune = chiave("Nome_Db_Comune");
    parametri.Nome_Server = chiave("Nome_Server");
    const auto tipo = chiaveNumerica(chiave("Tipo_Connessione"));
    if (!tipo)
        return ErroreImpostazioni{ConversioniNumeriche::kErroreOverflow};
    parametri.Tipo_Connessione = *tipo;
    // With connection type 0 the user and password are not read, and parametri keeps whatever it
    // held in them.
    if (parametri.Tipo_Connessione != 0) {
        parametri.Nome_Utente = chiave("Nome_Utente");
        parametri.PassWord = cassaforte.reveal(chiave("PassWord"));
    }
    const QString driver = chiave("Driver_ODBC");
    // The default driver is set in memory only; the file's empty key is not rewritten here.
    parametri.Driver_ODBC = driver.isEmpty() ? QStringLiteral("FreeTDS") : driver;
    parametri.DSN_ODBC = chiave("DSN_ODBC");
    parametri.Attributi_ODBC = chiave("Attributi_ODBC");
    return std::nullopt;
}
