#pragma once

// The link table of the exports, read once for the work mode of the window that runs:
//
//   auto link = CollegamentiExport::leggi(host.azienda, "00");
//   link.valore.Cerca_Campo_su_TAB_Q('Z', "ART1")   // the outside code, or the message

#include "hostdb/Esito.h"
#include "platform/Db.h"

#include <QChar>
#include <QHash>
#include <QString>

#include <optional>

// The table names of the missing-link message by kind letter ("" for any other letter).
QString nomeTabellaRaccordo(QChar tipo);

// The link rows (XX_TAB_IMPORT) of one work mode, read once: host code to outside code by kind
// letter, codes compared without trailing blanks.
inline const QString kRoutineLeggiCollegamenti = QStringLiteral("Leggi_XX_TAB_IMPORT");
class CollegamentiExport {
public:
    // The failure under kRoutineLeggiCollegamenti, unreported, with the rows read before it.
    static Lettura<CollegamentiExport> leggi(Db& azienda, const QString& tipoLavoro);
    // Leggi_XX_TAB_IMPORT: the outside code trimmed (an empty Cod_Tab_D gives ""); nullopt when
    // the host code has no row.
    std::optional<QString> Leggi_XX_TAB_IMPORT(QChar tipo, const QString& codice) const;
    // Cerca_Campo_su_TAB_Q: the code, or the missing-link message.
    struct Ricerca {
        bool trovato = false;
        QString codice;
        QString messaggio;
    };
    Ricerca Cerca_Campo_su_TAB_Q(QChar tipo, const QString& codice) const;
    void aggiungi(QChar tipo, const QString& codQ, const QString& codD);

private:
    QHash<QString, QString> codici_;
};
