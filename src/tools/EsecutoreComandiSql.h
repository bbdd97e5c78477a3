#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

struct StatoSuite;

// One line of a command file, trimmed of its leading and trailing blanks and classified.
struct RigaComandi {
    enum class Tipo { Vuota, Rimuovi, Database, Commento, Copia, Istruzione };

    Tipo tipo = Tipo::Vuota;
    QString testo;        // the trimmed line
    QString codice;       // Database: AZI, COM, SYS, SES, CON or STO
    QString sorgente;     // Copia: the text before the first blank
    QString destinazione; // Copia: the rest, trimmed; "" when the line has none
};

RigaComandi classificaRigaComandi(const QString& riga);

// The host database that a code names; "" for the company (AZI, or no code yet) and for the
// common archives (COM), which run on the suite's own connections.
QString databaseDelCodice(const QString& codice, const QString& aziendaSel);

// Runs command files (Q_CMDSQL): SQL statements on the database chosen by the last
// "DATABASE=" directive, COPY lines, and the removal of the file after the run. The database
// code carries over from one run to the next for as long as the runner lives.
class EsecutoreComandiSql {
public:
    struct Esito {
        enum class Fine { FileMancante, Annullata, Terminata, Interrotta };
        Fine fine = Fine::FileMancante;
        qint64 righe = 0;       // lines read
        qint64 eseguite = 0;    // statements and COPY lines, whether or not they succeeded
        qint64 giaPresenti = 0; // statements refused by a constraint
        bool rimuovi = false;
    };
    using Pannello = std::function<void(const QString&)>;

    EsecutoreComandiSql(StatoSuite& stato, QString titolo);

    // Tasto_Esecuzione_Comando: checks the file, asks for confirmation, runs it and shows the
    // closing message. cartella ends with a separator; nomeFile is the whole file name.
    Esito esegui(const QString& cartella, const QString& nomeFile, const Pannello& pannello = {});

    const QString& codiceDatabase() const { return codice_; }

private:
    enum class EsitoRiga { Avanti, Interrompi };
    EsitoRiga eseguiIstruzione(const RigaComandi& riga, qint64 numeroRiga, Esito& esito);
    EsitoRiga eseguiCopia(const RigaComandi& riga, qint64 numeroRiga);
    void erroreRiga(const QString& numero, const QString& descrizione, qint64 numeroRiga,
                    const QString& riga);
    void erroreBreve(const QString& numero, const QString& descrizione);

    StatoSuite& stato_;
    QString titolo_;
    QString codice_;
};
