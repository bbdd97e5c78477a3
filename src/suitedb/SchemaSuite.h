#pragma once

#include "platform/Fallimento.h"
#include "suitedb/ContestoSuite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class SqlDialect;

// One column of a suite table as SQL Server declares it.
struct ColonnaSuite {
    enum class Tipo { Varchar, Int, Numeric, Decimal, DateTime };
    // Predefinita: declared without NULL or NOT NULL, the server's default applies.
    enum class Nulla { NotNull, Null, Predefinita };

    QString nome;
    Tipo tipo = Tipo::Varchar;
    int larghezza = 0; // varchar width, decimal precision
    int scala = 0;     // decimal scale
    Nulla nulla = Nulla::Null;
};

// A suite table (prefix XX_) of the company database; its primary key is XPK + the name.
struct TabellaSuite {
    QString nome;
    QList<ColonnaSuite> colonne;
    QStringList chiave;

    QString nomeChiave() const { return QStringLiteral("XPK") + nome; }
    const ColonnaSuite* colonna(const QString& nomeColonna) const;
};

// Every suite table, those no creator makes (XX_PRO_FASCETTE, XX_PRO_REG1, XX_PRO_REG2)
// included. nullptr for an unknown name.
const TabellaSuite* tabellaSuite(const QString& nome);
const QList<TabellaSuite>& schemaSuite();

QString definizioneColonna(const SqlDialect& dialetto, const ColonnaSuite& colonna);

// What a creation gives back: its esito, and the failure of each statement that failed under
// the creator's routine, in the order they happened, for the caller to show (one report each).
struct CreazioneTabelle {
    qint16 esito = 0;
    std::vector<Fallimento> fallimenti;
};

// Creates one table and then its key, each only when the catalogue says it is missing; a
// failure comes back under `routine`. Esito 0 done, 2 something already there and passed
// over, 1 a failure.
CreazioneTabelle creaTabellaSuite(ContestoSuite& contesto, const TabellaSuite& tabella,
                                  const QString& routine);

// The creators of the suite's areas. Each runs for every one of its tables the creation and
// the key, passing over silently what already exists, and goes on after a failed statement:
// esito 0 when nothing failed, 1 when a statement failed. Crea_Tabelle_Vino gives 0 only when
// both its tables and keys have just been made, 2 when it passed something over, 1 on a
// failure; the value is the one of its last step that was not a plain success.
CreazioneTabelle Crea_Tabelle_Q_Lutem(ContestoSuite& contesto);
CreazioneTabelle Crea_Tabelle_Olio(ContestoSuite& contesto);
CreazioneTabelle Crea_Tabelle_Vino(ContestoSuite& contesto);
CreazioneTabelle Crea_Tabelle_VEXO(ContestoSuite& contesto);
CreazioneTabelle Crea_Tabelle_Import_Export(ContestoSuite& contesto);
CreazioneTabelle Crea_Tabelle_Accise(ContestoSuite& contesto);

// Names of the tables of each creator, in creation order.
QStringList tabelleDi(const QString& routine);
